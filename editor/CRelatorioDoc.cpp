/*
 * Ties a report to a document type, which selects the file class, the settings of the view and the
 * prompts shown on saving. Opening works out the pending type first, because GetFile reads by it;
 * saving goes by the current type, so a save in another format changes the type before writing and
 * puts it back on failure. GetFile and ReleaseFile form a pair around one transfer and share the
 * temporary in m_pGravacao. View settings are stored under the old type and loaded for the new one
 * when the type changes in full.
 */
#include "editor/CRelatorioDoc.h"

#include "editor/CAplicacaoEditor.h"
#include "editor/CArquivoOEM.h"
#include "editor/CCaixaMensagemDlg.h"
#include "editor/CConversorArquivo.h"
#include "editor/CDocChildFrame.h"
#include "editor/COpcoesSheet.h"
#include "editor/CRelatorioView.h"
#include "editor/TiposDocumento.h"
#include "platform/core/GravacaoSegura.h"
#include "platform/core/Prompt.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

namespace {

enum : unsigned {
    ID_OPCOES = 32774,
    // Help of the three format buttons of message 118.
    HID_SALVAR_WORD6 = 1017,
    HID_SALVAR_RTF = 1009,
    HID_SALVAR_TEXTO = 1008,
};

// Guards each index into g_tiposDocumento; the -1 a new document starts with is rejected here.
bool TipoValido(int nTipo) { return nTipo >= 0 && nTipo < NUM_TIPOS_DOCUMENTO; }

// A target whose write permission the user took away (the mode is read too: the superuser
// may write anything).
bool SomenteLeitura(const std::string& caminho) {
    struct stat st {};
    // A target that does not exist yet is not read-only, so a failure to create it keeps its own
    // system error.
    if (::stat(caminho.c_str(), &st) != 0) return false;
    // 0222 covers the write bits of owner, group and others: mode 0444 counts as read-only even
    // for a user whom access() would let write.
    return (st.st_mode & 0222) == 0 || ::access(caminho.c_str(), W_OK) != 0;
}

// Holds the one runner shared by all documents, returned by reference so that
// InstalarExecutorEmail can replace it. The default one starts the program detached: true means it
// started, not that a message was sent.
CRelatorioDoc::ExecutorEmail& Executor() {
    static CRelatorioDoc::ExecutorEmail f = [](const std::string& programa, const std::vector<std::string>& args) {
        if (programa.empty()) return false;
        QStringList l;
        for (const std::string& a : args) l << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(programa), l);
    };
    return f;
}

// Where the save dialog starts for a type: its own entry, else Word 6, else RTF (as the
// dialog preselects them).
int TipoPreselecionado(int nTipo) {
    // The first of these that has an entry in the list wins; with none, the type itself is
    // returned.
    for (int t : {nTipo, int(TIPO_DOC_WORD6), int(TIPO_DOC_RTF)})
        if (ObterIndicePorTipo(t, false) >= 0) return t;
    return nTipo;
}

} // namespace

CRelatorioDoc::CRelatorioDoc() {
    MapaDe(this)
        .Comando(ID_OPCOES, &CRelatorioDoc::OnExibirOpcoes)
        .Atualizar(ID_OPCOES, [](CCmdUI* ui) { ui->Enable(true); })
        .Comando(ID_FILE_SEND_MAIL, &CRelatorioDoc::OnArquivoEnviar)
        .Atualizar(ID_FILE_SEND_MAIL, &CRelatorioDoc::OnUpdateArquivoEnviar);
    // Not while embedded (never, here): the file commands stay enabled.
    for (unsigned id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        MapaDe(this).Atualizar(id, [this](CCmdUI* ui) { ui->Enable(!IsEmbedded()); });
}

CRelatorioDoc::~CRelatorioDoc() = default;

// ---------------------------------------------------------------------- type and settings
void CRelatorioDoc::DefinirTipoDocumento(int nTipo, bool bSomenteTipo) {
    // Asking for the current type does nothing, even when the settings are wanted too. DoSave has
    // to step back to the initial type for that reason.
    if (nTipo == m_nTipoDocumento) return;
    m_bRTF = !EhTipoTexto(nTipo);
    if (bSomenteTipo) {
        m_nTipoDocumento = nTipo;
        return;
    }
    // The old type's settings must be stored before the restore, which overwrites the same fields
    // of the view.
    GravarOpcoesTipo(m_nTipoDocumento);
    m_nTipoDocumento = nTipo;
    RestaurarOpcoesTipo(m_nTipoDocumento);
}

// Gives the first report view, or null when none is attached; callers have to check.
CRelatorioView* CRelatorioDoc::ObterView() const {
    for (CViewBase* v : GetViews())
        if (auto* p = dynamic_cast<CRelatorioView*>(v)) return p;
    return nullptr;
}

int CRelatorioDoc::ObterTipoOpcoes(int nTipo) const {
    if (nTipo == TIPO_DOC_TEXTO_DOS) return TIPO_DOC_TEXTO;
    if (nTipo == TIPO_DOC_EMBUTIDO) return TIPO_DOC_RTF; // never active in place here
    return nTipo;
}

// Copies the bar state and the word wrap from the live view to the settings of the type. Without a
// view there is nothing to copy, so it must run while the view is still attached.
void CRelatorioDoc::GravarOpcoesTipo(int nTipo) {
    if (nTipo == TIPO_DOC_NENHUM) return;
    const int t = ObterTipoOpcoes(nTipo);
    CRelatorioView* v = ObterView();
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (!v) return;
    if (auto* f = dynamic_cast<CDocChildFrame*>(v->GetParentFrame())) f->OnEstadoBarras(0, t);
    if (app) app->ObterOpcoesDocumento(t).m_nQuebra = v->m_nWordWrap;
}

void CRelatorioDoc::RestaurarOpcoesTipo(int nTipo) {
    CRelatorioView* v = ObterView();
    if (nTipo == TIPO_DOC_NENHUM || !v) return;
    const int t = ObterTipoOpcoes(nTipo);
    if (auto* f = dynamic_cast<CDocChildFrame*>(v->GetParentFrame())) f->OnEstadoBarras(1, t);
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (!app) return;
    const int nQuebra = app->ObterOpcoesDocumento(t).m_nQuebra;
    // The view is rewrapped only when the stored mode differs from the one it already has.
    if (nQuebra != v->m_nWordWrap) {
        v->m_nWordWrap = nQuebra;
        v->WrapChanged();
    }
}

void CRelatorioDoc::OnExibirOpcoes() {
    const int t = ObterTipoOpcoes(m_nTipoDocumento);
    // Stores what the view shows now before the sheet opens; otherwise the restore after OK would
    // bring back an older word wrap.
    GravarOpcoesTipo(t);
    CRelatorioView* v = ObterView();
    COpcoesSheet sheet(IDS_OPCOES, v, COpcoesSheet::PaginaInicial(t));
    if (sheet.DoModal() != IDOK) return;
    if (CAplicacaoEditor* app = CAplicacaoEditor::Atual(); app && v) {
        // OR sets the one option bit, and AND with its complement clears just that bit, so the
        // control's other options stay as they are.
        if (app->m_bSelecaoPalavra)
            v->GetRichEditCtrl().SetOptions(ECOOP_OR, ECO_AUTOWORDSELECTION);
        else
            v->GetRichEditCtrl().SetOptions(ECOOP_AND, ~unsigned(ECO_AUTOWORDSELECTION));
    }
    RestaurarOpcoesTipo(t);
}

// ---------------------------------------------------------------------- mail
CRelatorioDoc::ExecutorEmail CRelatorioDoc::InstalarExecutorEmail(ExecutorEmail f) {
    // The previous runner is returned so that the caller can install it again afterwards.
    ExecutorEmail anterior = Executor();
    Executor() = std::move(f);
    return anterior;
}

std::string CRelatorioDoc::ProgramaEmail() {
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email")).toStdString();
}

bool CRelatorioDoc::EnviarArquivoPorEmail(const std::string& caminho) {
    // An empty path fails before the runner is called. A missing mail program is passed on as an
    // empty name, which the default runner refuses.
    if (caminho.empty()) return false;
    return Executor()(ProgramaEmail(), {"--attach", caminho});
}

void CRelatorioDoc::OnUpdateArquivoEnviar(CCmdUI* pCmdUI) { pCmdUI->Enable(!ProgramaEmail().empty()); }

void CRelatorioDoc::OnArquivoEnviar() {
    // A report saved and unchanged goes as its file. Otherwise a copy of the text as it stands
    // goes, named after the title (with the type's extension when the title has none), and
    // the report itself keeps its name, type and modified flag.
    if (!GetPathName().empty() && !IsModified()) {
        EnviarArquivoPorEmail(GetPathName());
        return;
    }
    const int nTipoInicial = m_nTipoDocumento;
    const bool bModificado = IsModified();
    // A type that cannot be written is sent as RTF. Only the type changes, so the view keeps its
    // settings during the detour.
    if (!PodeGravar(m_nTipoDocumento)) DefinirTipoDocumento(TIPO_DOC_RTF, true);
    std::string nome = GetTitle().empty() ? CarregarString(IDS_SEM_TITULO) : GetTitle();
    if (nome.find('.') == std::string::npos && TipoValido(m_nTipoDocumento)) nome += ObterExtensaoTipo(m_nTipoDocumento);
    // A slash in the title would otherwise be taken as a folder: "Vendas 1/2" becomes "Vendas
    // 1_2".
    for (char& c : nome)
        if (c == '/' || c == '\\') c = '_';
    const std::filesystem::path pasta =
        std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString()) / "envio";
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    const std::string copia = (pasta / nome).string();
    // If the folder could not be created, the save is not attempted.
    const bool ok = !ec && OnSaveDocument(copia);
    // Type and modified flag go back whether or not the copy was written, and before the mail
    // program is started. The copy is not deleted here, as the detached program may still have to
    // read it.
    DefinirTipoDocumento(nTipoInicial, true);
    SetModifiedFlag(bModificado);
    if (ok) EnviarArquivoPorEmail(copia);
}

// ---------------------------------------------------------------------- new, open, close
bool CRelatorioDoc::OnNewDocument() {
    if (!CRichEditDoc::OnNewDocument()) return false;
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    // An embedded document has its own type; otherwise the application's choice for new documents
    // applies, or Word 6 when there is no application object.
    const int nTipo = IsEmbedded() ? int(TIPO_DOC_EMBUTIDO) : app ? app->m_nTipoNovoDocumento : int(TIPO_DOC_WORD6);
    if (CRelatorioView* v = ObterView()) v->AplicarFormatacaoPadrao(EhTipoTexto(nTipo));
    DefinirTipoDocumento(nTipo, false);
    return true;
}

// Settles the pending type, checks that it can be read and makes it current, all before the base
// class opens the file, because GetFile picks the file class by m_nTipoPendente. Forced text skips
// the detection, so a file of any content is then read as text.
bool CRelatorioDoc::OnOpenDocument(const std::string& caminho) {
    if (TemArmazenamentoRaiz()) return false;
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (app && app->ForcarTexto()) {
        m_nTipoPendente = TIPO_DOC_TEXTO;
    } else {
        CFileException fe;
        m_nTipoPendente = ObterTipoDocumento(caminho, &fe);
        if (m_nTipoPendente == TIPO_DOC_NENHUM) {
            ReportSaveLoadException(caminho, &fe, false, IDP_FALHA_ABRIR_DOCUMENTO);
            return false;
        }
    }
    // The OEM switch affects only plain text; files detected as another type keep it.
    if (m_nTipoPendente == TIPO_DOC_TEXTO && app && app->m_bForcarOEM) m_nTipoPendente = TIPO_DOC_TEXTO_DOS;
    ProcurarConversores();
    // The converters are looked up first, since the check that follows depends on the type table's
    // read flag.
    if (!TipoValido(m_nTipoPendente) || !g_tiposDocumento[m_nTipoPendente].bLeitura) {
        const std::string nome = TipoValido(m_nTipoPendente)
                                     ? g_tiposDocumento[m_nTipoPendente].ObterTexto(TEXTO_TIPO_NOME_GRAVAR)
                                     : std::string();
        AfxFormatMessageBox(IDP_TIPO_ILEGIVEL, nome, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    DefinirTipoDocumento(m_nTipoPendente, false);
    return CRichEditDoc::OnOpenDocument(caminho);
}

void CRelatorioDoc::OnCloseDocument() {
    // Runs before the base class closes the document, while ObterView can still find the view.
    GravarOpcoesTipo(m_nTipoDocumento);
    CRichEditDoc::OnCloseDocument();
}

void CRelatorioDoc::PreCloseFrame(CFrameWnd* pFrame) {
    CRichEditDoc::PreCloseFrame(pFrame);
    GravarOpcoesTipo(m_nTipoDocumento);
}

void CRelatorioDoc::OnDeactivateUI(bool bUndoable) {
    GravarOpcoesTipo(m_nTipoDocumento);
    CRichEditDoc::OnDeactivateUI(bUndoable);
}

// ---------------------------------------------------------------------- reading and writing
void CRelatorioDoc::Serialize(CArchive& ar) {
    // After OnOpenDocument the type is already the pending one, and this call changes nothing.
    if (ar.IsLoading()) DefinirTipoDocumento(m_nTipoPendente, false);
    // MS-DOS text reaches the view as Windows-1252 (its file converts both ways).
    if (CRelatorioView* v = ObterView())
        v->DefinirCodificacaoTexto(m_nTipoDocumento == TIPO_DOC_TEXTO_DOS
                                       ? std::optional<rtf::Codificacao>(rtf::Codificacao::Windows1252)
                                       : std::nullopt);
    CRichEditDoc::Serialize(ar);
}

// Chooses the file class by type: a converter where the type names one, the OEM class for MS-DOS
// text, otherwise the plain class. When writing without a converter, the file is opened on a
// temporary that stays in m_pGravacao until ReleaseFile. On failure it returns null and fills
// pError if given; on success the file object passes to the caller.
CFile* CRelatorioDoc::GetFile(const std::string& caminho, unsigned nOpenFlags, CFileException* pError) {
    CRelatorioView* v = ObterView();
    CFrameWnd* pFrame = v ? v->GetParentFrame() : nullptr;
    ProcurarConversores();
    const bool bGravar = (nOpenFlags & (CFile::modeReadWrite | CFile::modeWrite)) != 0;
    // Writing goes by the report's current type, reading by the type found for the file being
    // opened.
    const int t = bGravar ? m_nTipoDocumento : m_nTipoPendente;
    const std::string* pConversor = TipoValido(t) ? g_tiposDocumento[t].pstrConversor : nullptr;
    std::unique_ptr<CArquivoProgresso> f;
    if (pConversor && !pConversor->empty())
        f = std::make_unique<CConversorArquivo>(*pConversor, pFrame);
    else if (t == TIPO_DOC_TEXTO_DOS)
        f = std::make_unique<CArquivoOEM>(pFrame);
    else
        f = std::make_unique<CArquivoProgresso>(pFrame);

    std::string alvo = caminho;
    // Drops a temporary left from an earlier transfer, so ReleaseFile cannot finish the wrong one.
    m_pGravacao.reset();
    if (bGravar && !dynamic_cast<CConversorArquivo*>(f.get())) {
        // The bytes go to a temporary beside the target; ReleaseFile puts it in place.
        auto g = std::make_unique<GravacaoSegura>(caminho);
        if (!g->Aberta()) {
            // errno is copied at once, because the stat and access calls in SomenteLeitura may
            // change it. If it is zero, EIO stands in, so that the exception carries an error.
            const int nErro = errno;
            if (pError)
                *pError = SomenteLeitura(caminho) ? CFileException(CFileException::accessDenied, EACCES, caminho)
                                                  : CFileException(CFileException::OsErrorToException(nErro ? nErro : EIO),
                                                                   nErro ? nErro : EIO, caminho);
            return nullptr;
        }
        alvo = g->Temporario();
        m_pGravacao = std::move(g);
    }
    if (!f->Open(alvo, nOpenFlags, pError)) {
        // The message has to name the file the user asked for, not the temporary that was actually
        // opened.
        if (pError) pError->m_strFileName = caminho;
        m_pGravacao.reset();
        return nullptr;
    }
    f->m_nTamanho = bGravar ? 0 : f->GetLength();
    // Ownership leaves the unique_ptr here; the file must come back through ReleaseFile, or the
    // temporary is not put in place.
    return f.release();
}

void CRelatorioDoc::ReleaseFile(CFile* pFile, bool bAbortar) {
    // Moved into a local so that the member is empty on every way out. If the base call throws, g
    // is destroyed without Concluir and the target is not replaced.
    std::unique_ptr<GravacaoSegura> g = std::move(m_pGravacao);
    CRichEditDoc::ReleaseFile(pFile, bAbortar); // a converter's Close puts its file in place
    // Comes after the base class has released the file, so that the temporary is complete when it
    // takes the target's place. An aborted save skips it. A failure here is thrown, so the caller
    // does not take the save for a success.
    if (!bAbortar && g && !g->Concluir()) {
        const int nErro = errno;
        CFileException::ThrowOsError(nErro ? nErro : EIO);
    }
}

// ---------------------------------------------------------------------- saving
bool CRelatorioDoc::PodeGravar(int nTipo) const { return TipoValido(nTipo) && g_tiposDocumento[nTipo].bGravacao; }

// "Vendas #2" gives "Vendas" plus the extension, cut at the space. A title without any of these
// characters is used whole; one that starts with such a character leaves only the extension.
std::string CRelatorioDoc::NomeProposto(const std::string& titulo, int nTipo) {
    std::string nome = titulo.substr(0, titulo.find_first_of(" #%;/\\"));
    return nome + ObterExtensaoTipo(nTipo);
}

// Saves in up to four steps: settle a type that can be written, ask about formatting that text
// would lose, ask for a name if needed, then write. The type is changed without its settings along
// the way, so that a cancelled dialog or failed write can go back to nTipoInicial. With bReplace
// clear it writes a copy, and the report keeps its name, type and modified flag.
bool CRelatorioDoc::DoSave(const std::string& caminho, bool bReplace) {
    const int nTipoInicial = m_nTipoDocumento;
    const bool bModificado = IsModified();
    std::string novo = caminho;
    ProcurarConversores();
    // An empty path asks for the name dialog; the questions below may also turn a plain save into
    // one.
    bool bSalvarComo = novo.empty();

    if (!bSalvarComo && !PodeGravar(m_nTipoDocumento)) {
        if (m_nTipoDocumento == TIPO_DOC_WORD6_EXTERNO) {
            switch (CCaixaMensagemDlg::ExibirMensagem(IDP_DOCUMENTO_WORD6, IDS_TITULO_APLICACAO, IDS_BOTOES_WORD6,
                                                      MB_ICONQUESTION, 1, 2)) {
            // The first button switches to Word 6 and keeps the path, so the same file is written
            // over; the second asks for a name, and any other answer cancels.
            case 0: DefinirTipoDocumento(TIPO_DOC_WORD6, true); break;
            case 1: bSalvarComo = true; break;
            default: return false;
            }
        } else {
            if (AfxMessageBox(IDP_SALVAR_OUTRO_FORMATO, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
            bSalvarComo = true;
        }
    }

    CRelatorioView* v = ObterView();
    if (!TemArmazenamentoRaiz() && EhTipoTexto(m_nTipoDocumento) && v && !v->EhTextoSimples()) {
        // Pairs of button number and help id, closed by 0, 0. The buttons count from 1 here, while
        // the answer in nBotao counts from 0.
        static const unsigned kAjuda[] = {1, HID_SALVAR_WORD6, 2, HID_SALVAR_RTF, 3, HID_SALVAR_TEXTO, 0, 0};
        std::string texto = CarregarString(IDP_SALVAR_COMO_TEXTO);
        if (auto p = texto.find("%1"); p != std::string::npos) texto.replace(p, 2, GetTitle());
        const int nBotao = CCaixaMensagemDlg::ExibirMensagem(texto, IDS_TITULO_APLICACAO, IDS_BOTOES_SALVAR_TEXTO,
                                                             MB_ICONQUESTION, 0, 3, kAjuda);
        if (nBotao < 0 || nBotao > 2) return false;
        const int nEscolhido = nBotao == 0 ? TIPO_DOC_WORD6 : nBotao == 1 ? TIPO_DOC_RTF : TIPO_DOC_TEXTO;
        // Choosing text keeps the type and path as they are: whichever text type the report had is
        // written, without the formatting. The other two choices need a new name.
        if (nEscolhido != TIPO_DOC_TEXTO) {
            DefinirTipoDocumento(nEscolhido, true);
            bSalvarComo = true;
        }
    }

    if (v)
        if (CFrameWnd* f = v->GetParentFrame()) f->RecalcLayout();

    if (bSalvarComo) {
        // The report's own path is the starting name. Only an untitled Save As gets a proposal
        // from the title; a copy starts empty.
        novo = GetPathName();
        if (bReplace && novo.empty()) novo = NomeProposto(GetTitle(), m_nTipoDocumento);
        // A name kept from the file proposes the extension of the format it is saved in now
        // (a text report turned RTF is offered as .rtf, not over its .txt).
        const std::string ext = ObterExtensaoTipo(TipoPreselecionado(m_nTipoDocumento));
        // Types whose extension is empty, a lone dot or ".*" have nothing to propose, and the name
        // is left alone.
        if (!novo.empty() && ext.size() > 1 && ext != ".*") {
            std::filesystem::path p(novo);
            if (p.has_extension() && p.extension().string() != ext) novo = p.replace_extension(ext).string();
        }
        // Starts as the current type; after the dialog, its value becomes the type to write.
        int nTipo = m_nTipoDocumento;
        CAplicacaoEditor* app = CAplicacaoEditor::Atual();
        if (!app || !app->PedirNomeArquivo(novo, bReplace ? IDS_TITULO_SALVAR_COMO : IDS_TITULO_SALVAR_COPIA, 0, nTipo)) {
            // Cancelling also undoes a type chosen in the questions above.
            DefinirTipoDocumento(nTipoInicial, true);
            return false;
        }
        DefinirTipoDocumento(nTipo, true);
    }

    CCmdTarget::BeginWaitCursor();
    const bool ok = OnSaveDocument(novo);
    CCmdTarget::EndWaitCursor();
    if (!ok) {
        // Nothing to delete: a failed save never put anything at the new name (and a Save As
        // over an existing file leaves that file as it was).
        DefinirTipoDocumento(nTipoInicial, true);
        return false;
    }
    if (bReplace) {
        // The type was switched without settings so far, and asking for it again would do nothing.
        // Going back first makes the second call a real change: for text saved as RTF, the view's
        // settings are stored under text and those of RTF are loaded.
        const int t = m_nTipoDocumento;
        DefinirTipoDocumento(nTipoInicial, true);
        DefinirTipoDocumento(t, false);
        SetPathName(novo);
    } else {
        // A copy in another format must not change the report that stays open, nor make its
        // unsaved edits count as saved.
        DefinirTipoDocumento(nTipoInicial, true);
        SetModifiedFlag(bModificado);
    }
    return true;
}

// ---------------------------------------------------------------------- failures
unsigned CRelatorioDoc::PromptCausa(const CFileException& e, bool bGravando) {
    // Only causes with a message of their own are handled here; the rest go to the standard
    // choice, which may give 0.
    switch (e.m_cause) {
    case CFileException::tooManyOpenFiles: return IDP_MUITOS_ARQUIVOS_ABERTOS;
    // A write-protected medium (a read-only file system here).
    case CFileException::accessDenied:
        return e.m_lOsError == EROFS ? unsigned(IDP_DISCO_PROTEGIDO) : PromptPadraoCausa(e.m_cause, bGravando);
    case CFileException::directoryFull: return IDP_PASTA_CHEIA;
    case CFileException::sharingViolation: return IDP_DOCUMENTO_EM_USO;
    default: return PromptPadraoCausa(e.m_cause, bGravando);
    }
}

void CRelatorioDoc::ReportSaveLoadException(const std::string& caminho, const std::exception* e, bool bGravando,
                                            unsigned nIdPadrao) {
    const auto* fe = dynamic_cast<const CFileException*>(e);
    // Deferred errors and exceptions that are not file exceptions, a null one included, are left
    // to the base class.
    if (m_bDeferErrors || !fe) {
        CRichEditDoc::ReportSaveLoadException(caminho, e, bGravando, nIdPadrao);
        return;
    }
    unsigned nId = PromptCausa(*fe, bGravando);
    if (nId == 0) nId = nIdPadrao;
    // The message takes a name as its argument, so the title fills in when there is no path.
    AfxFormatMessageBox(nId, caminho.empty() ? GetTitle() : caminho, MB_OK | MB_ICONEXCLAMATION);
}
