// The tip of the day: the tips file's reader (line pieces, skipped lines, wrap-around, a
// stored position checked before it is used) and the dialog that shows one tip at a time.
#include "shell/CDicaDiaDlg.h"

#include "platform/Aplicacao.h"
#include "platform/Perfil.h"
#include "platform/core/Cp1252.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "shell/CQuorimexApp.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

#ifndef QRX_DADOS_RELATIVOS
// Joined to the program's folder by string-literal concatenation in CaminhoArquivoDicas, so a
// value set by the build must be a quoted string as well.
#define QRX_DADOS_RELATIVOS "../share/quorimex"
#endif

namespace {
// Holds the keys StartUp, FilePos and TimeStamp; under another name the stored position and the
// start-up choice would no longer be found.
constexpr const char* kSecaoDica = "Tip";

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool Utf8Valido(const std::string& s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t k;
        unsigned minimo, cp;
        if (c < 0x80) { ++i; continue; }
        // C0 and C1 could only begin overlong two-byte forms, so leads start at C2; a continuation
        // byte in the lead's place falls through to the final else.
        if (c >= 0xC2 && c <= 0xDF) { k = 1; cp = c & 0x1F; minimo = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { k = 2; cp = c & 0x0F; minimo = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { k = 3; cp = c & 0x07; minimo = 0x10000; }
        else return false;
        // The lead needs k bytes after it: with two bytes left and k = 2 the character is cut
        // short and the whole text counts as not UTF-8.
        if (n - i <= k) return false;
        for (std::size_t j = 1; j <= k; ++j) {
            const unsigned char d = static_cast<unsigned char>(s[i + j]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // The minimum catches overlong forms the lead byte does not show: E0 80 80 decodes to 0,
        // below 0x800. F4 90 80 80 gives 0x110000, past the upper limit.
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += k + 1;
    }
    return true;
}

// Judges a line by its first character alone: blank lines, indented lines and lines opening with
// ';' are not tips.
bool LinhaIgnorada(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';'; }

// The file's modification time as ctime text, without the trailing line end.
std::string TextoDataArquivo(const std::string& caminho) {
    struct stat st {};
    // A failed stat gives empty text, which the constructor compares with the stored stamp like
    // any other value.
    if (::stat(caminho.c_str(), &st) != 0) return {};
    char buf[64] = {};
    std::time_t t = st.st_mtime;
    if (!::ctime_r(&t, buf)) return {};
    std::string s(buf);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

// The white surface that touches the top-left pixel, filled with a colour (4-connected).
void PreencherFundo(QImage& img, QRgb cor) {
    // A picture that failed to load has no pixel (0, 0) to read.
    if (img.isNull()) return;
    const QRgb alvo = img.pixel(0, 0);
    // Pixels already painted would still match the target colour, and the loop below would never
    // end.
    if (alvo == cor) return;
    std::vector<QPoint> pilha{QPoint(0, 0)};
    while (!pilha.empty()) {
        QPoint p = pilha.back();
        pilha.pop_back();
        // Neighbours are pushed unchecked, so the bounds and the colour are tested here. A pixel
        // pushed twice is dropped the second time, since it no longer has the old colour.
        if (!img.rect().contains(p) || img.pixel(p) != alvo) continue;
        img.setPixel(p, cor);
        pilha.insert(pilha.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}
} // namespace

// ====================================================================== the tips file
std::unique_ptr<ArquivoDicas> ArquivoDicas::Abrir(const std::string& caminho, bool* pbIlegivel) {
    // Cleared first, so that a null result with false here means the file could not be opened at
    // all.
    if (pbIlegivel) *pbIlegivel = false;
    // Binary mode keeps the line ends as they are stored; positions are byte offsets into exactly
    // these bytes.
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return nullptr;
    std::string bytes;
    char buf[8192];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    // The error state must be taken before fclose, after which the stream may not be used.
    const bool bFalhou = std::ferror(f) != 0;
    std::fclose(f);
    if (bFalhou) {
        if (pbIlegivel) *pbIlegivel = true;
        return nullptr;
    }
    return std::make_unique<ArquivoDicas>(std::move(bytes));
}

// Validity is tested on the member because the parameter has already been moved from; this relies
// on m_bytes being declared before m_bUtf8.
ArquivoDicas::ArquivoDicas(std::string bytes) : m_bytes(std::move(bytes)), m_bUtf8(Utf8Valido(m_bytes)) {}

std::size_t ArquivoDicas::TamanhoCaractere(std::size_t i) const {
    if (!m_bUtf8) return 1;
    const unsigned char c = static_cast<unsigned char>(m_bytes[i]);
    // The whole text passed Utf8Valido, so the lead byte alone tells the length: 0xC3 gives 2,
    // 0xE2 gives 3. The index must be at the start of a character.
    return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

bool ArquivoDicas::Posicionar(std::size_t p) {
    if (p > m_bytes.size()) return false;
    // Both ends are accepted without a walk. From the end, the next LerPeca returns false and
    // LerProximaDica goes on at the top.
    if (p == 0 || p == m_bytes.size()) {
        m_nPosicao = p;
        return true;
    }
    // The start of p's line, then its pieces: p must fall on the start of one of them.
    const std::size_t nl = m_bytes.rfind('\n', p - 1);
    std::size_t i = nl == std::string::npos ? 0 : nl + 1;
    std::size_t nCaracteres = 0;
    // Counts characters the way LerPeca does, CR LF as one, so both must change together. In a
    // line of 1500 ASCII characters starting at 0 with no byte-order mark, 999 is accepted and 500
    // refused; an offset inside a character or between CR and LF is stepped over and fails i != p.
    while (i < p) {
        i += (m_bytes[i] == '\r' && i + 1 < m_bytes.size() && m_bytes[i + 1] == '\n') ? 2 : TamanhoCaractere(i);
        ++nCaracteres;
    }
    if (i != p || nCaracteres % kMaxPeca != 0) return false;
    m_nPosicao = p;
    return true;
}

bool ArquivoDicas::LerPeca(std::string& peca) {
    // A byte-order mark opens the file, not its first line.
    if (m_nPosicao == 0 && m_bUtf8 && m_bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) m_nPosicao = 3;
    if (m_nPosicao >= m_bytes.size()) return false;
    std::string bruto;
    // The limit is in characters, not bytes, so a multi-byte character is never split between two
    // pieces.
    for (std::size_t nCaracteres = 0; nCaracteres < kMaxPeca && m_nPosicao < m_bytes.size(); ++nCaracteres) {
        const char c = m_bytes[m_nPosicao];
        // CR LF is one line end, as text reading gives it.
        if (c == '\r' && m_nPosicao + 1 < m_bytes.size() && m_bytes[m_nPosicao + 1] == '\n') {
            bruto += '\n';
            m_nPosicao += 2;
            break;
        }
        const std::size_t n = std::min(TamanhoCaractere(m_nPosicao), m_bytes.size() - m_nPosicao);
        bruto.append(m_bytes, m_nPosicao, n);
        m_nPosicao += n;
        if (c == '\n') break;
    }
    // Conversion comes after the cut, so m_nPosicao keeps counting bytes of the file and not of
    // the converted text.
    peca = m_bUtf8 ? std::move(bruto) : cp1252::paraUtf8(bruto);
    return true;
}

bool ArquivoDicas::LerProximaDica(std::string& dica) {
    // The end of the file the second time in one reading: a whole pass found no tip.
    for (int nFins = 0; nFins < 2;) {
        std::string peca;
        if (!LerPeca(peca)) {
            ++nFins;
            // A reading that starts midway meets the end once, then goes through the file from the
            // top; only the second end proves that no line is a tip.
            m_nPosicao = 0;
            continue;
        }
        // LerPeca returns true only after reading at least one character, so front() has something
        // to look at.
        if (!LinhaIgnorada(peca.front())) {
            dica = std::move(peca);
            return true;
        }
    }
    return false;
}

// ====================================================================== the dialog
std::string CDicaDiaDlg::CaminhoArquivoDicas() {
    const std::string pasta = g_szPastaPrograma[0] ? std::string(g_szPastaPrograma) : CWinApp::PastaPrograma();
    const std::string aoLado = pasta + "/tips.txt";
    const std::string instalado = pasta + "/" QRX_DADOS_RELATIVOS "/tips.txt";
    std::error_code ec;
    // The installed copy is chosen only when it exists and the one beside the program does not.
    // With neither, the path beside the program is returned and Abrir then fails on it. The
    // error_code forms keep a failed lookup from throwing.
    if (!std::filesystem::exists(aoLado, ec) && std::filesystem::exists(instalado, ec)) return instalado;
    return aoLado;
}

CDicaDiaDlg::CDicaDiaDlg(CWnd* pParent) : CDialog(IDD_DICA_DIA, pParent) {
    MapaDe(this).Comando(IDC_PROXIMA_DICA, &CDicaDiaDlg::OnProximaDica);

    // Stored inverted: 0 means show at start-up, so with no stored value the tip is shown.
    m_bMostrar = perfil::LerInteiro(kSecaoDica, "StartUp", 0) == 0;
    const int nPosicao = perfil::LerInteiro(kSecaoDica, "FilePos", 0);

    const std::string caminho = CaminhoArquivoDicas();
    bool bIlegivel = false;
    m_pArquivo = ArquivoDicas::Abrir(caminho, &bIlegivel);
    if (bIlegivel) {
        // Opened but unreadable (a folder of that name ...): nothing to show, and the stored
        // position stays as it was.
        AfxMessageBox(IDS_DICAS_ILEGIVEIS);
        return;
    }
    // The missing file is reported in the tip's own text area, not in a message box.
    if (!m_pArquivo) {
        m_strDica = CarregarString(IDS_DICAS_INEXISTENTE);
        return;
    }
    bool bInicio = false;
    const std::string data = TextoDataArquivo(caminho);
    // A changed file time makes the old offset meaningless, so reading restarts at the top and the
    // new stamp is kept for the next opening.
    if (data != perfil::LerTexto(kSecaoDica, "TimeStamp")) {
        bInicio = true;
        perfil::GravarTexto(kSecaoDica, "TimeStamp", data);
    }
    // The stored position comes from outside: one that is no line's (or piece's) start in
    // this file, or lies past its end, starts again at the top.
    if (bInicio || nPosicao < 0 || !m_pArquivo->Posicionar(std::size_t(nPosicao))) m_pArquivo->Posicionar(0);
    // Read here so that m_strDica is ready for the first data exchange; the position already
    // stands after this tip.
    LerProximaDica(m_strDica);
}

CDicaDiaDlg::~CDicaDiaDlg() {
    // Written however the dialog is closed, so the next opening goes on with the tip after the
    // last one shown. An offset that does not fit an int is stored as 0, the top.
    if (m_pArquivo) {
        const std::size_t p = m_pArquivo->Posicao();
        perfil::GravarInteiro(kSecaoDica, "FilePos", p > std::size_t(INT_MAX) ? 0 : int(p));
    }
}

void CDicaDiaDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        m_btnProxima.SubclassDlgItem(IDC_PROXIMA_DICA, this);
        m_btnFechar.SubclassDlgItem(IDOK, this);
    }
    DDX_Check(pDX, IDC_MOSTRAR_DICA, m_bMostrar);
    DDX_Text(pDX, IDC_TEXTO_DICA, m_strDica);
}

bool CDicaDiaDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnProxima.DefinirIcones(IDI_BOTAO_PROXIMA);
    m_btnFechar.DefinirIcones(IDI_BOTAO_OK);
    // Without a file there is nothing to advance to, and the message in the text area stays.
    if (!m_pArquivo) GetDlgItem(IDC_PROXIMA_DICA)->EnableWindow(false);
    if (auto* l = qobject_cast<QLabel*>(ControleFilho(IDC_TEXTO_DICA))) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(16);
        f.setWeight(QFont::Normal);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        // A QLabel does not paint its palette's Window colour by itself; without this the white
        // would not show.
        l->setAutoFillBackground(true);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // With the label's default automatic format, a tip containing something like a tag could
        // be shown as rich text.
        l->setTextFormat(Qt::PlainText);
    }
    return true;
}

void CDicaDiaDlg::LerProximaDica(std::string& dica) {
    // A file without a single tip line shows nothing.
    if (m_pArquivo && !m_pArquivo->LerProximaDica(dica)) dica.clear();
}

void CDicaDiaDlg::OnProximaDica() {
    LerProximaDica(m_strDica);
    UpdateData(false);
}

void CDicaDiaDlg::OnOK() {
    CDialog::OnOK();
    // Read after the base call, so that the check box has reached m_bMostrar by then; ticked is
    // stored as 0.
    perfil::GravarInteiro(kSecaoDica, "StartUp", m_bMostrar ? 0 : 1);
}

void CDicaDiaDlg::paintEvent(QPaintEvent*) {
    QWidget* pMoldura = ControleFilho(IDC_MOLDURA_DICA);
    QWidget* pTexto = ControleFilho(IDC_TEXTO_DICA);
    QWidget* pFigura = ControleFilho(IDC_PICTURE_DICA);
    // The three controls serve only as places: their geometry sets where the band, the picture and
    // the title are drawn.
    if (!pMoldura || !pTexto || !pFigura) return;
    QPainter dc(this);
    const QColor sombra = palette().color(QPalette::Mid);
    const QRect moldura = pMoldura->geometry();
    const QRect texto = pTexto->geometry();
    dc.fillRect(moldura, palette().color(QPalette::Base));
    // A QRect built from two points includes both, hence the extra 1: with the text at x = 100 the
    // band ends at 89, leaving ten pixels free.
    dc.fillRect(QRect(QPoint(moldura.left(), moldura.top()), QPoint(texto.left() - 10 - 1, moldura.bottom())), sombra);

    QImage lampada(QStringLiteral(":/bitmaps/185.png"));
    // In an indexed image setPixel takes a palette index, so the picture must hold real colours
    // before the fill writes one.
    lampada = lampada.convertToFormat(QImage::Format_ARGB32);
    PreencherFundo(lampada, sombra.rgba());
    const QPoint origem = pFigura->geometry().topLeft();
    dc.drawImage(origem, lampada);
    const int yLinha = origem.y() + lampada.height() + 6;
    dc.fillRect(QRect(moldura.left(), yLinha, moldura.width(), 1), sombra);

    QFont titulo(QStringLiteral("Arial"));
    titulo.setPixelSize(22);
    titulo.setWeight(QFont::Bold);
    titulo.setStyleHint(QFont::SansSerif);
    dc.setFont(titulo);
    dc.setPen(palette().color(QPalette::WindowText));
    // The title starts level with the picture and shares the tip text's left edge.
    const QRect rTitulo(texto.left(), origem.y(), moldura.right() - texto.left(), lampada.height());
    dc.drawText(rTitulo, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(CarregarString(IDS_VOCE_SABIA)));
}
