#pragma once
// The application object: start-up and exit, the options kept in the settings, the
// registered messages (single-instance question, printer-change notice), the clipboard
// formats, File New, About, the tip of the day, the report editor's Save As prompt and
// measurement texts, and the per-type editor options.
#include "editor/CAplicacaoEditor.h"
#include "platform/Afx.h"
#include "shell/CLinhaComandoInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CServidorInstancia;
class QEvent;

enum : unsigned { HELP_CONTEXT = 0x0001, HELP_CONTENTS = 0x0003, HELP_FINDER = 0x000B };

// Set by start-up: the program's folder (no trailing separator).
extern char g_szPastaPrograma[260];

// Registered window messages and clipboard formats (ids fixed for the process).
extern unsigned g_nMsgAbrirArquivo;    // "QuorimexOpenMessage"
extern unsigned g_nMsgImpressoraMudou; // "QuorimexPrinterChanged"
extern unsigned short g_cfObjetoEmbutido;
extern unsigned short g_cfRTF;
extern unsigned short g_cfRichEditObjetos;
// The id of a registered message name: the same name gives the same id (0xC000 up).
unsigned RegistrarMensagemJanela(const std::string& nome);

class CQuorimexApp : public CWinApp, public CAplicacaoEditor {
public:
    CQuorimexApp();
    ~CQuorimexApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    // Options.
    void CarregarOpcoes();
    void GravarOpcoes();

    // The single-instance question: true when a running copy holds the file open and was
    // brought to the front.
    bool DocumentoAberto(const std::string& arquivo);
    void RegistrarFormatosClipboard();

    bool ForcarTexto() const override { return m_infoLinhaComando.m_bForcarTexto != 0; }

    // The splash window sees every event first; true: it took the event.
    bool PreTranslateMessage(QEvent* pEvento);
    void MostrarDicaInicio();
    void OnArquivoNovo();
    // File Open: studies and, once the report template exists, every report type it reads.
    void OnArquivoAbrir();
    // A study file (by its identification, or its extension when it is too damaged to show
    // one) opens in the study template; any other file is a report.
    CDocTemplate* ModeloParaArquivo(const std::string& caminho) override;
    void OnAjudaSobre();
    void OnDicaDoDia();
    void OnConfigurarImpressora();
    // Help: the help finder in place of the contents. The help is a page set beside the
    // program (empty path: none installed, and the help commands stay disabled).
    void WinHelp(std::uintptr_t dwData, unsigned nCmd) override;
    bool TemAjuda() const override { return !ArquivoAjuda().empty(); }
    static std::string ArquivoAjuda();

    // Windows built apart plug in here; while one is missing its command stays disabled.
    struct Ganchos {
        // The New Study dialog 153: IDOK with the study-type index, or another answer.
        std::function<std::pair<int, int>()> novoEstudo;
        // The study template's frame and view (the study window and its summary view).
        const CRuntimeClass* pFrameEstudo = nullptr;
        const CRuntimeClass* pViewEstudo = nullptr;
    };
    static Ganchos& ganchos();

    // The files a shell open request brought (a running copy receives them here).
    void AbrirPedidoShell(const std::string& arquivo);
    // The per-user socket name of the single-instance hand-off.
    static std::string NomeServidorInstancia();

    CLinhaComandoInfo m_infoLinhaComando;
    int m_nLogPixelsX = 96; // of the screen, measured by the constructor
    LOGFONT m_lfPadrao;
    int m_nFontePadrao = 17;
    RECT m_rectJanela;
    int m_bMaximizada = 0;
    int m_bWindows4 = 1;
    int m_bIconesGrandes = 0;
    CDocTemplate* m_pModeloRelatorio = nullptr;

private:
    std::unique_ptr<CServidorInstancia> m_pServidor;
    bool m_bOpcoesCarregadas = false;
};

CQuorimexApp* AppQuorimex();

// What a running copy is asked over the per-user socket: whether it holds a file ('Q',
// answered 0 or 1), or to open one as a shell open request ('O', answered 1 once taken).
// Returns the answer, or -1 when no copy answered within the time-out (ms).
int PerguntarInstancia(const std::string& nomeServidor, char cPedido, const std::string& caminho, int nEspera = 500);
// The running copy's reading of one request from the bytes received so far: still
// incomplete (no line feed yet), too long (the connection is dropped), or complete with its
// letter and path; bAbrir when it asks to open a file (answered 1), else answered 0.
struct PedidoInstancia {
    enum Estado { Incompleto, Excessivo, Completo } estado = Incompleto;
    char cPedido = 0;
    std::string caminho;
    bool bAbrir = false;
};
inline constexpr std::size_t MAX_PEDIDO_INSTANCIA = 16 * 1024;
PedidoInstancia LerPedidoInstancia(std::string_view recebido);
// Reads the 16-byte rectangle form; false (r unchanged) when shorter.
bool LerRetangulo(const std::vector<unsigned char>& bytes, RECT& r);
std::vector<unsigned char> BytesRetangulo(const RECT& r);
