#include "shell/CQuorimexApp.h"

#include "editor/CDocChildFrame.h"
#include "editor/CRelatorioDoc.h"
#include "editor/CRelatorioView.h"
#include "editor/TiposDocumento.h"
#include "model/CQuorimexDoc.h"
#include "model/RegistroEstudo.h"
#include "platform/core/TextoDecimal.h"
#include "platform/controles/CBotaoImagem.h"
#include "shell/CDadosEmpreendimentoDlg.h"
#include "shell/CDicaDiaDlg.h"
#include "shell/CJanelaAbertura.h"
#include "shell/CMainFrame.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <locale.h>
#include <map>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------- static objects
// Made before the application object, in this order: registered messages, unit table.
char g_szPastaPrograma[260] = {};

unsigned RegistrarMensagemJanela(const std::string& nome) {
    static std::map<std::string, unsigned> registrados;
    auto [it, novo] = registrados.emplace(nome, 0xC000u + unsigned(registrados.size()));
    return it->second;
}

unsigned g_nMsgAbrirArquivo = RegistrarMensagemJanela("QuorimexOpenMessage");
unsigned g_nMsgImpressoraMudou = RegistrarMensagemJanela("QuorimexPrinterChanged");
unsigned short g_cfObjetoEmbutido = 0;
unsigned short g_cfRTF = 0;
unsigned short g_cfRichEditObjetos = 0;

namespace {
constexpr const char* kSecaoOpcoes = "Options";

std::string CaminhoCompleto(const std::string& arquivo) {
    std::error_code ec;
    auto p = std::filesystem::absolute(arquivo, ec);
    return ec ? arquivo : p.lexically_normal().string();
}
} // namespace

CQuorimexApp* AppQuorimex() { return dynamic_cast<CQuorimexApp*>(AfxGetApp()); }

namespace {
// The application's look at every event before it is delivered (the program's own message
// filter): installed on the Qt application while a start-up's application object runs.
class FiltroAplicacao : public QObject {
public:
    static void Instalar(CQuorimexApp* pApp) {
        Filtro().m_pApp = pApp;
        if (QCoreApplication* q = QCoreApplication::instance()) q->installEventFilter(&Filtro());
    }
    // Once the application object ends its run (or goes), nothing is filtered for it.
    static void Retirar(CQuorimexApp* pApp) {
        if (Filtro().m_pApp != pApp) return;
        Filtro().m_pApp = nullptr;
        if (QCoreApplication* q = QCoreApplication::instance()) q->removeEventFilter(&Filtro());
    }

protected:
    bool eventFilter(QObject*, QEvent* pEvento) override { return m_pApp && m_pApp->PreTranslateMessage(pEvento); }

private:
    static FiltroAplicacao& Filtro() {
        static FiltroAplicacao* s_pFiltro = new FiltroAplicacao; // lives as long as the process
        return *s_pFiltro;
    }
    CQuorimexApp* m_pApp = nullptr;
};
} // namespace

CQuorimexApp::Ganchos& CQuorimexApp::ganchos() {
    static Ganchos g;
    return g;
}

// ---------------------------------------------------------------------- rectangles
bool LerRetangulo(const std::vector<unsigned char>& b, RECT& r) {
    if (b.size() < 16) return false;
    auto le = [&b](std::size_t i) {
        return std::int32_t(std::uint32_t(b[i]) | std::uint32_t(b[i + 1]) << 8 | std::uint32_t(b[i + 2]) << 16 |
                            std::uint32_t(b[i + 3]) << 24);
    };
    r = {le(0), le(4), le(8), le(12)};
    return true;
}

std::vector<unsigned char> BytesRetangulo(const RECT& r) {
    std::vector<unsigned char> b;
    for (int v : {r.left, r.top, r.right, r.bottom})
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>(std::uint32_t(v) >> (8 * k)));
    return b;
}

// ---------------------------------------------------------------------- single instance
// The running copy's side of the hand-off: a per-user local socket, one request per
// connection: a letter, the complete path, a line feed; the answer is a digit and a line feed.
class CServidorInstancia {
public:
    explicit CServidorInstancia(CQuorimexApp* pApp) : m_pApp(pApp) {}

    bool Iniciar(const std::string& nome) {
        m_servidor.setSocketOptions(QLocalServer::UserAccessOption);
        QString n = QString::fromStdString(nome);
        if (!m_servidor.listen(n)) {
            // A socket left by a copy that ended without removing it answers nobody.
            if (PerguntarInstancia(nome, 'Q', "/", 200) >= 0) return false;
            QLocalServer::removeServer(n);
            if (!m_servidor.listen(n)) return false;
        }
        QObject::connect(&m_servidor, &QLocalServer::newConnection, &m_servidor, [this] { Aceitar(); });
        return true;
    }

private:
    void Aceitar() {
        while (QLocalSocket* s = m_servidor.nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] { Ler(s); });
            if (s->bytesAvailable()) Ler(s);
        }
    }

    void Ler(QLocalSocket* s) {
        QByteArray recebido = s->property("qrxPedido").toByteArray() + s->readAll();
        const PedidoInstancia pedido = LerPedidoInstancia(std::string_view(recebido.constData(), recebido.size()));
        if (pedido.estado == PedidoInstancia::Excessivo) {
            s->abort();
            return;
        }
        if (pedido.estado == PedidoInstancia::Incompleto) {
            s->setProperty("qrxPedido", recebido);
            return;
        }
        if (pedido.bAbrir) {
            s->write("1\n");
            CQuorimexApp* app = m_pApp;
            QTimer::singleShot(0, &m_servidor, [app, caminho = pedido.caminho] { app->AbrirPedidoShell(caminho); });
        } else {
            // Only report windows answer the open-file question, and they are no top-level
            // windows: a running copy never says it holds the file.
            s->write("0\n");
        }
        s->flush();
        s->disconnectFromServer();
    }

    CQuorimexApp* m_pApp;
    QLocalServer m_servidor;
};

PedidoInstancia LerPedidoInstancia(std::string_view recebido) {
    PedidoInstancia p;
    const std::size_t fim = recebido.find('\n');
    if (recebido.size() > MAX_PEDIDO_INSTANCIA) p.estado = PedidoInstancia::Excessivo;
    if (p.estado == PedidoInstancia::Excessivo || fim == std::string_view::npos) return p;
    p.estado = PedidoInstancia::Completo;
    p.cPedido = recebido[0];
    if (fim > 1) p.caminho = std::string(recebido.substr(1, fim - 1));
    p.bAbrir = p.cPedido == 'O' && !p.caminho.empty();
    return p;
}

int PerguntarInstancia(const std::string& nomeServidor, char cPedido, const std::string& caminho, int nEspera) {
    if (caminho.find('\n') != std::string::npos || caminho.find('\0') != std::string::npos) return -1;
    // Only a socket of this user is a copy of ours (another user may have made the name
    // in the shared temporary folder).
    std::string arquivo = nomeServidor.find('/') == std::string::npos
                              ? QDir::tempPath().toStdString() + "/" + nomeServidor : nomeServidor;
    struct stat st {};
    if (::lstat(arquivo.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid()) return -1;
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(nomeServidor));
    if (!s.waitForConnected(nEspera)) return -1;
    QByteArray pedido(1, cPedido);
    pedido += QByteArray::fromStdString(caminho) + '\n';
    s.write(pedido);
    if (!s.waitForBytesWritten(nEspera)) return -1;
    QByteArray resposta;
    while (!resposta.contains('\n') && resposta.size() < 16) {
        if (!s.bytesAvailable() && !s.waitForReadyRead(nEspera)) break;
        resposta += s.readAll();
    }
    if (!resposta.contains('\n')) return -1;
    return resposta.startsWith('1') ? 1 : 0;
}

std::string CQuorimexApp::NomeServidorInstancia() {
    // In the user's runtime folder when there is one (user-only by definition), else by uid.
    const char* pasta = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (pasta && *pasta && std::filesystem::is_directory(pasta, ec)) return std::string(pasta) + "/quorimex.sock";
    return "quorimex-" + std::to_string(unsigned(getuid()));
}

bool CQuorimexApp::DocumentoAberto(const std::string& arquivo) {
    if (arquivo.empty()) return false;
    // The copy that holds it brings itself to the front before it answers yes.
    return PerguntarInstancia(NomeServidorInstancia(), 'Q', CaminhoCompleto(arquivo)) == 1;
}

void CQuorimexApp::AbrirPedidoShell(const std::string& arquivo) {
    if (QWidget* w = m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr) {
        w->raise();
        w->activateWindow();
    }
    OpenDocumentFile(arquivo);
}

// ---------------------------------------------------------------------- About
namespace {
class CSobreDlg : public CDialog {
public:
    CSobreDlg() : CDialog(IDD_SOBRE) {}
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        if (auto* b = qobject_cast<QPushButton*>(ControleFilho(IDOK))) {
            m_botaoOK.SubclassWindow(b);
            m_botaoOK.DefinirIcones(IDI_BOTAO_OK, ICONE_CINZA);
        }
        return true;
    }

private:
    CBotaoImagem m_botaoOK;
};
} // namespace

// ---------------------------------------------------------------------- the application
CQuorimexApp::CQuorimexApp() : CWinApp(nullptr) {
    // The whole locale from the user's environment; the numeric part is reset at start-up.
    std::setlocale(LC_ALL, "");
    // Every system this runs on is of the fourth generation's kind: the GUI font.
    m_bWindows4 = 1;
    m_nFontePadrao = 17;
    if (QScreen* s = QGuiApplication::primaryScreen()) m_nLogPixelsX = int(std::lround(s->logicalDotsPerInchX()));
    m_bIconesGrandes = m_nLogPixelsX >= 120;
    m_bForcarOEM = 0;
    m_rectMargemPagina = {1700, 1440, 1700, 1440};
    MapaDe(this)
        .Comando(ID_DICA_DO_DIA, &CQuorimexApp::OnDicaDoDia)
        .Comando(ID_APP_ABOUT, &CQuorimexApp::OnAjudaSobre)
        .Comando(ID_FILE_NEW, &CQuorimexApp::OnArquivoNovo)
        .Comando(ID_FILE_OPEN, &CQuorimexApp::OnArquivoAbrir)
        .Comando(ID_FILE_PRINT_SETUP, &CQuorimexApp::OnConfigurarImpressora);
}

CQuorimexApp::~CQuorimexApp() { FiltroAplicacao::Retirar(this); }

bool CQuorimexApp::InitInstance() {
    // 1. The command line.
    m_infoLinhaComando = CLinhaComandoInfo();
    ParseCommandLine(m_infoLinhaComando);

    // 2. Single-instance hand-off. Files the desktop passed go to the running copy as
    // shell open requests; what it does not take, this copy opens once its window is up.
    if (DocumentoAberto(m_infoLinhaComando.m_strFileName)) return false;
    std::vector<std::string> pedidos;
    bool bEntregues = !m_infoLinhaComando.m_pedidosAbrir.empty();
    for (const std::string& a : m_infoLinhaComando.m_pedidosAbrir)
        if (PerguntarInstancia(NomeServidorInstancia(), 'O', CaminhoCompleto(a)) != 1) {
            pedidos.push_back(a);
            bEntregues = false;
        }
    if (bEntregues) return false;

    // 3. The program folder and the converter libraries in it.
    std::string pasta = PastaPrograma();
    std::snprintf(g_szPastaPrograma, sizeof g_szPastaPrograma, "%s", pasta.c_str());
    // From the whole folder: the fixed buffer would cut a long one.
    g_strConversorWord6 = pasta + "/" + kArquivoConversorWord6;
    g_strConversorWrite = pasta + "/" + kArquivoConversorWrite;

    // 4. The splash window, as the command line allows; it sees every event first.
    CJanelaAbertura::HabilitarAbertura(m_infoLinhaComando.m_bShowSplash);
    FiltroAplicacao::Instalar(this);

    // 5. Number text writes and reads ',' itself; the C library's numeric part stays "C"
    // so that nothing depends on the user's environment.
    std::setlocale(LC_NUMERIC, "C");

    // 6-9. OLE, control containment, the rich-edit library and the 3-D look need no set-up
    // here (Qt's rich text is built in); messages 101 and 113 stay for their failures.

    // 10-12. Settings, options, units and the five recent files.
    SetRegistryKey("Quorimex Software");
    CarregarOpcoes();
    CarregarUnidades();
    LoadStdProfileSettings(5);
    m_bOpcoesCarregadas = true;

    // 13. The study template. Its window and view take the study window's place when a
    // later step gives them.
    const Ganchos& g = ganchos();
    // A new study copies the application's last page margins.
    CQuorimexDoc::s_pfnMargensPagina = [] {
        MargensPagina m;
        if (CQuorimexApp* app = AppQuorimex()) {
            m.nEsquerda = app->m_rectMargemPagina.left;
            m.nSuperior = app->m_rectMargemPagina.top;
            m.nDireita = app->m_rectMargemPagina.right;
            m.nInferior = app->m_rectMargemPagina.bottom;
        }
        return m;
    };
    // A new study asks for its enterprise data: dialog 154 on the record, without a parent.
    CQuorimexDoc::s_pfnDadosEmpreendimento = [](RegistroEstudo& r) {
        CDadosEmpreendimentoDlg dlg(&r, nullptr);
        return dlg.DoModal() == IDOK;
    };
    AddDocTemplate(new CMultiDocTemplate(IDR_ESTUDO, RUNTIME_CLASS(CQuorimexDoc),
                                         g.pFrameEstudo ? g.pFrameEstudo : RUNTIME_CLASS(CMDIChildWnd),
                                         g.pViewEstudo ? g.pViewEstudo : RUNTIME_CLASS(CView)));
    // 14. The report template, with the menu of an object active in place.
    auto* pModeloRelatorio = new CMultiDocTemplate(IDR_RELATORIO, RUNTIME_CLASS(CRelatorioDoc),
                                                   RUNTIME_CLASS(CDocChildFrame), RUNTIME_CLASS(CRelatorioView));
    pModeloRelatorio->SetContainerInfo(IDR_RELATORIO_CONTAINER);
    m_pModeloRelatorio = pModeloRelatorio;
    AddDocTemplate(pModeloRelatorio);

    // 15. The main frame.
    auto* pFrame = new CMainFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete pFrame;
        return false;
    }
    m_pMainWnd = pFrame;

    // 16. Dropped files.
    pFrame->DragAcceptFiles();

    // 17. Shell open requests: the desktop entry and the mime type are installed with the
    // program; a running copy listens for them here.
    m_pServidor = std::make_unique<CServidorInstancia>(this);
    if (!m_pServidor->Iniciar(NomeServidorInstancia())) m_pServidor.reset();

    // 18. Clipboard formats.
    RegistrarFormatosClipboard();

    // 19. The command line never opens, creates or prints a document.
    CLinhaComandoInfo info;
    ParseCommandLine(info);
    info.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(info)) return false;

    // 20. Always maximised; the saved state only says how it was left.
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    pFrame->UpdateWindow();
    pFrame->GarantirMaximizada();

    for (const std::string& a : pedidos) AbrirPedidoShell(a);

    // 21. First run: the tip (modal), then File New.
    if (m_infoLinhaComando.m_bVazia) {
        MostrarDicaInicio();
        pFrame->PostMessage(WM_COMMAND, ID_FILE_NEW, 0);
    }
    return true;
}

int CQuorimexApp::ExitInstance() {
    FiltroAplicacao::Retirar(this);
    m_pServidor.reset();
    // A start-up that ended before the settings were read (a file handed to the running
    // copy) writes nothing: it would put defaults over the user's options and recent files.
    if (!m_bOpcoesCarregadas) return 0;
    // The rich-edit library has nothing to release; then the options, then the base
    // (which saves the recent files).
    GravarOpcoes();
    return CWinApp::ExitInstance();
}

void CQuorimexApp::CarregarOpcoes() {
    m_lfPadrao = LOGFONT();
    QFont f = QGuiApplication::font();
    m_lfPadrao.lfFaceName = f.family().toStdString();
    m_lfPadrao.lfHeight = -int(std::lround(f.pointSizeF() * m_nLogPixelsX / 72.0));

    m_bSelecaoPalavra = perfil::LerInteiro(kSecaoOpcoes, "WordSel", 1);
    DefinirUnidade(perfil::LerInteiro(kSecaoOpcoes, "Units", UnidadePadrao()));
    m_bMaximizada = perfil::LerInteiro(kSecaoOpcoes, "Maximized", 0);

    m_rectJanela = {};
    if (auto b = perfil::LerBinario(kSecaoOpcoes, "FrameRect")) LerRetangulo(*b, m_rectJanela);
    int cxTela = 0, cyTela = 0;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        cxTela = s->geometry().width();
        cyTela = s->geometry().height();
    }
    // The intersection with the screen in 64 bits: a damaged value of any four ints gives its
    // true size and, when that is below 10 pixels, the default placement.
    const RECT& j = m_rectJanela;
    const std::int64_t cx = std::int64_t(std::min(j.right, cxTela)) - std::max(j.left, 0);
    const std::int64_t cy = std::int64_t(std::min(j.bottom, cyTela)) - std::max(j.top, 0);
    if (cx < 10 || cy < 10) m_rectJanela = {};

    m_rectMargemPagina = {1700, 1440, 1700, 1440};
    // Margins that no page could have are a damaged value: the default stands.
    RECT m{};
    auto naPagina = [](int v) { return v >= -kTwipsMaximoPagina && v <= kTwipsMaximoPagina; };
    if (auto b = perfil::LerBinario(kSecaoOpcoes, "PageMargin");
        b && LerRetangulo(*b, m) && naPagina(m.left) && naPagina(m.top) && naPagina(m.right) && naPagina(m.bottom))
        m_rectMargemPagina = m;

    m_opcoesTexto.CarregarOpcoes("Text");
    m_opcoesRTF.CarregarOpcoes("RTF");
    m_opcoesWord.CarregarOpcoes("Word6");
    m_opcoesWrite.CarregarOpcoes("Write");
}

void CQuorimexApp::GravarOpcoes() {
    perfil::GravarInteiro(kSecaoOpcoes, "WordSel", m_bSelecaoPalavra);
    perfil::GravarInteiro(kSecaoOpcoes, "Units", m_nUnidade);
    perfil::GravarInteiro(kSecaoOpcoes, "Maximized", m_bMaximizada);
    auto r = BytesRetangulo(m_rectJanela);
    perfil::GravarBinario(kSecaoOpcoes, "FrameRect", r.data(), r.size());
    auto m = BytesRetangulo(m_rectMargemPagina);
    perfil::GravarBinario(kSecaoOpcoes, "PageMargin", m.data(), m.size());
    m_opcoesTexto.GravarOpcoes("Text");
    m_opcoesRTF.GravarOpcoes("RTF");
    m_opcoesWord.GravarOpcoes("Word6");
    m_opcoesWrite.GravarOpcoes("Write");
    perfil::Gravar();
}

void CQuorimexApp::RegistrarFormatosClipboard() {
    g_cfObjetoEmbutido = static_cast<unsigned short>(RegistrarMensagemJanela("Embedded Object"));
    g_cfRTF = static_cast<unsigned short>(RegistrarMensagemJanela("Rich Text Format"));
    g_cfRichEditObjetos = static_cast<unsigned short>(RegistrarMensagemJanela("RichEdit Text and Objects"));
}

void CQuorimexApp::OnConfigurarImpressora() {
    // No system-wide notice on this platform: the program's own setup tells its windows.
    if (impressao::atual().ConfigurarImpressora(impressao::Impressora())) NotificarMudancaImpressora(false);
}

bool CQuorimexApp::PreTranslateMessage(QEvent* pEvento) {
    if (pEvento->type() == QEvent::Paint) return false;
    return CJanelaAbertura::PreTranslateAppMessage(pEvento);
}

void CQuorimexApp::MostrarDicaInicio() {
    CLinhaComandoInfo info;
    ParseCommandLine(info);
    if (!info.m_bShowSplash) return;
    // One dialog reads one tip: switched off, it is made and not shown, so the position
    // still moves on by one tip.
    CDicaDiaDlg dlg(m_pMainWnd);
    if (dlg.m_bMostrar) dlg.DoModal();
}

void CQuorimexApp::OnDicaDoDia() {
    CDicaDiaDlg dlg(m_pMainWnd);
    dlg.DoModal();
}

void CQuorimexApp::OnArquivoNovo() {
    // Until the New Study dialog exists, its one entry (index 0) is taken.
    int nIndice = 0;
    if (ganchos().novoEstudo) {
        auto [nResultado, n] = ganchos().novoEstudo();
        if (nResultado != IDOK) return;
        nIndice = n;
    }
    static const char* const kNomes[] = {"Estudo1-", "Estudo2-", "Estudo3-"};
    if (nIndice < 0 || nIndice > 2) return;
    for (const auto& t : Templates()) {
        std::string nome;
        t->GetDocString(nome, CDocument::docName);
        if (nome == kNomes[nIndice]) {
            t->OpenDocumentFile(std::string(), true);
            return;
        }
    }
}

void CQuorimexApp::OnArquivoAbrir() {
    PedidoArquivo p;
    p.bAbrir = true;
    p.titulo = CarregarString(IDS_ABRIR);
    std::string filtroEstudo;
    for (const auto& t : Templates())
        if (t.get() != m_pModeloRelatorio && t->GetDocString(filtroEstudo, CDocument::filterName)) {
            t->GetDocString(p.extensaoPadrao, CDocument::filterExt);
            break;
        }
    // The report types come from the editor's table, which ends with every document.
    if (m_pModeloRelatorio) ProcurarConversores();
    const std::string filtrosRelatorio = m_pModeloRelatorio ? ObterFiltrosQt(true) : CarregarString(IDS_TODOS_ARQUIVOS);
    p.filtro = filtroEstudo.empty() ? filtrosRelatorio : filtroEstudo + ";;" + filtrosRelatorio;
    if (auto escolhido = prompts::atual().nomeArquivo(p)) OpenDocumentFile(*escolhido);
}

CDocTemplate* CQuorimexApp::ModeloParaArquivo(const std::string& caminho) {
    CDocTemplate* pEstudo = nullptr;
    for (const auto& t : Templates())
        if (t.get() != m_pModeloRelatorio) {
            pEstudo = t.get();
            break;
        }
    if (!m_pModeloRelatorio || !pEstudo) return CWinApp::ModeloParaArquivo(caminho);
    std::string ext;
    pEstudo->GetDocString(ext, CDocument::filterExt);
    const std::string extArquivo = std::filesystem::path(caminho).extension().string();
    if (!ext.empty() && strcasecmp(ext.c_str(), extArquivo.c_str()) == 0) return pEstudo;
    unsigned char cabeca[18] = {};
    std::size_t n = 0;
    if (std::FILE* f = std::fopen(caminho.c_str(), "rb")) {
        n = std::fread(cabeca, 1, sizeof cabeca, f);
        std::fclose(f);
    }
    return IdentificacaoValida(cabeca, n) ? pEstudo : m_pModeloRelatorio;
}

void CQuorimexApp::OnAjudaSobre() {
    CSobreDlg dlg;
    dlg.DoModal();
}

std::string CQuorimexApp::ArquivoAjuda() {
    std::string s = std::string(g_szPastaPrograma[0] ? g_szPastaPrograma : PastaPrograma().c_str()) + "/ajuda/index.html";
    std::error_code ec;
    return std::filesystem::is_regular_file(s, ec) ? s : std::string();
}

void CQuorimexApp::WinHelp(std::uintptr_t, unsigned nCmd) {
    if (nCmd == HELP_CONTENTS) nCmd = HELP_FINDER;
    // The finder and the contents are the help's first page.
    std::string s = ArquivoAjuda();
    if (!s.empty()) QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(s)));
}
