/*
 * Runs a document-based Qt program from start to exit. ExecutarAplicacao installs translations,
 * prompts and the wait cursor, then takes the CWinApp through InitInstance, the event loop and
 * ExitInstance. A path from the command line, the open dialog or the recent list goes to
 * CWinApp::OpenDocumentFile, which looks among the open documents, then picks a template that
 * creates the document, its frame and its content in that order. Templates own their documents and
 * the application owns the templates. The rest of the program reaches the application through one
 * global pointer set by its constructor.
 */
#include "platform/Aplicacao.h"

#include "platform/Fontes.h"
#include "platform/Impressao.h"
#include "platform/Perfil.h"
#include "platform/Prompts.h"
#include "platform/core/Prompt.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <filesystem>

// Q_INIT_RESOURCE declares a function of the generated resource code, so it has to be expanded at
// global scope; inside a namespace it would not link.
static void InicializarRecursosQtGlobal() { Q_INIT_RESOURCE(recursos); }

void InicializarRecursosQt() {
    static bool feito = false;
    if (feito) return;
    feito = true;
    InicializarRecursosQtGlobal();
}

namespace {
// Set by the CWinApp constructor and cleared by its destructor; not owned.
CWinApp* g_pApp = nullptr;

// Gives two spellings of one path the same text, so paths can be compared as strings: with plain
// folders, "/a/b/../c.x" and "/a/c.x" both become "/a/c.x". The file need not exist. If the path
// cannot be resolved it comes back unchanged.
std::string Normalizado(const std::string& caminho) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(caminho, ec), ec);
    return ec ? caminho : p.string();
}
} // namespace

CWinApp* AfxGetApp() { return g_pApp; }
// Null while no application object exists and also until the program has set m_pMainWnd, so
// callers test the result.
CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

// ====================================================================== CCommandLineInfo
void CCommandLineInfo::ParseParam(const char* pszParam, bool bFlag, bool bLast) {
    // Called once per parameter, in order, with state kept in the members. For "/pt a.x P1" the
    // flag selects FilePrintTo, "a.x" becomes the file name and leaves the command alone, and "P1"
    // becomes the printer name.
    std::string p = pszParam;
    if (bFlag) {
        std::string s = p;
        // The cast to unsigned char keeps std::tolower within its valid range for accented bytes,
        // which are negative in a signed char.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (s == "p") m_nShellCommand = FilePrint;
        else if (s == "pt") m_nShellCommand = FilePrintTo;
        else if (s == "dde") m_nShellCommand = FileDDE;
        else if (s == "unregister" || s == "unregserver") m_nShellCommand = AppUnregister;
        else if (s == "embedding") { m_bShowSplash = false; m_bRunEmbedded = true; }
        else if (s == "automation") { m_bShowSplash = false; m_bRunAutomated = true; }
    } else if (m_strFileName.empty()) {
        m_strFileName = p;
        // A bare file name turns the default command into an open; after a switch such as /p the
        // chosen command stays.
        if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty()) {
        m_strPrinterName = p;
    }
    // Covers a file name that was stored by some other route than the branch above, such as a
    // derived ParseParam.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.empty()) m_nShellCommand = FileOpen;
}

// ====================================================================== CDocTemplate
CDocTemplate::CDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_strDocString(CarregarString(nIDResource)) {}

CDocTemplate::~CDocTemplate() {
    // Documents still open at exit go with their template.
    std::vector<CDocument*> docs = m_docs;
    // The list is emptied before the deletes, so a document that is removed from the template
    // while it is being destroyed cannot disturb the loop over the copy.
    m_docs.clear();
    for (CDocument* d : docs) delete d;
}

// s is overwritten in either case; false means that the sub-string is empty or absent.
bool CDocTemplate::GetDocString(std::string& s, CDocument::DocStringIndex i) const {
    s = SubString(m_strDocString, int(i));
    return !s.empty();
}

// Null when the template has no document class or the class has no factory. The new document is
// entered in m_docs, which makes the template its owner until RemoveDocument.
CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass || !m_pDocClass->criarDocumento) return nullptr;
    CDocument* d = m_pDocClass->criarDocumento();
    d->SetDocString(m_strDocString);
    AddDocument(d);
    return d;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*) {
    if (!m_pFrameClass || !m_pFrameClass->criarFrame) return nullptr;
    // The context hands LoadFrame the document, the view class and the template, so that the frame
    // can create its view already tied to the document.
    CCreateContext ctx;
    ctx.m_pCurrentDoc = pDoc;
    ctx.m_pNewViewClass = m_pViewClass;
    ctx.m_pNewDocTemplate = this;
    CFrameWnd* f = m_pFrameClass->criarFrame();
    if (!f->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx)) {
        f->DestroyWindow();
        return nullptr;
    }
    return f;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, bool bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// The counter belongs to the template and does not go back when a document closes: the first
// untitled document gets the name followed by 1, the next one 2, even if the first is gone.
void CDocTemplate::SetDefaultTitle(CDocument* pDoc) {
    std::string nome = SubString(m_strDocString, CDocument::docName);
    if (nome.empty()) nome = CarregarString(IDS_SEM_TITULO);
    pDoc->SetTitle(nome + std::to_string(++m_nSemTitulo));
}

// Document and frame are made first, then the content is loaded, and the views get their initial
// update last, when there is something to show. Each failure undoes what was built up to that
// point and returns null.
CDocument* CDocTemplate::OpenDocumentFile(const std::string& caminho, bool bMakeVisible) {
    CDocument* d = CreateNewDocument();
    if (!d) return nullptr;
    CFrameWnd* f = CreateNewFrame(d, nullptr);
    if (!f) {
        RemoveDocument(d);
        delete d;
        return nullptr;
    }
    bool ok;
    if (caminho.empty()) {
        SetDefaultTitle(d);
        ok = d->OnNewDocument();
    } else {
        ok = d->OnOpenDocument(caminho);
        // The path is stored only after a successful load, so a failed file does not become the
        // document's name.
        if (ok) d->SetPathName(caminho);
    }
    if (!ok) {
        // The frame takes the document with it (its last view goes).
        bool bTemViews = !d->GetViews().empty();
        // bTemViews has to be read before this call: when the frame had views, the document goes
        // with them and d may no longer be touched. Without views nothing else would free it, so
        // it is removed and deleted here.
        f->DestroyWindow();
        if (!bTemViews) {
            RemoveDocument(d);
            delete d;
        }
        return nullptr;
    }
    InitialUpdateFrame(f, d, bMakeVisible);
    return d;
}

void CDocTemplate::AddDocument(CDocument* pDoc) { m_docs.push_back(pDoc); }
// A document that is not in the list is ignored, so removing it twice does no harm.
void CDocTemplate::RemoveDocument(CDocument* pDoc) { m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), pDoc), m_docs.end()); }

// Both sides are normalised before the comparison, so a relative path finds a document opened by
// its full path. Untitled documents have no path and are skipped.
CDocument* CDocTemplate::DocumentoAberto(const std::string& caminho) const {
    std::string alvo = Normalizado(caminho);
    for (CDocument* d : m_docs)
        if (!d->GetPathName().empty() && Normalizado(d->GetPathName()) == alvo) return d;
    return nullptr;
}

// ====================================================================== CWinApp
CWinApp::CWinApp(const char* pszAppName) {
    // Set first, so that code reached from the rest of the constructor already finds the
    // application through AfxGetApp.
    g_pApp = this;
    InicializarRecursosQt();
    static const std::string s_titulo = CarregarString(IDS_TITULO_APLICACAO);
    m_pszAppName = pszAppName ? pszAppName : s_titulo.c_str();
    // From here on documents call back into this object to enter recent files, close their windows
    // and ask whether documents are open.
    CDocument::InstalarHospedeiro(this);
    MapaDe(this)
        .Comando(ID_FILE_NEW, &CWinApp::OnFileNew)
        .Comando(ID_FILE_OPEN, &CWinApp::OnFileOpen)
        .Comando(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
        .Comando(ID_APP_EXIT, &CWinApp::OnAppExit)
        .ComandoFaixa(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
        .AtualizarFaixa(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnUpdateRecentFileMenu);
}

// The templates go first because they delete the documents still open, and those may still need
// the host and the global pointer. The pointer is cleared only if it still refers to this object.
CWinApp::~CWinApp() {
    m_templates.clear();
    CDocument::InstalarHospedeiro(nullptr);
    if (g_pApp == this) g_pApp = nullptr;
}

// The recent list is put into the profile before perfil::Gravar, so that it is part of what gets
// written. ExecutarAplicacao also calls this after a failed InitInstance.
int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    perfil::Gravar();
    return 0;
}

// Called by the timer in Run rather than by a true idle state, so the work here should stay short.
// Frames being destroyed and frames without a document of their own are passed over.
bool CWinApp::OnIdle(long) {
    if (CMDIFrameWnd* f = JanelaPrincipal()) f->AtualizarBarras();
    // Frame titles follow their documents' (a save under a new name changes it).
    for (CFrameWnd* f : CFrameWnd::Frames())
        if (!f->IsDestroying() && f->DocumentoProprio()) {
            f->OnUpdateFrameTitle(true);
            f->OnIdleUpdateCmdUI();
        }
    return false;
}

int CWinApp::Run() {
    // Idle processing: the toolbars follow their update handlers.
    QTimer ocioso;
    // The timer is local to Run, so these calls end with the event loop. At 150 ms a changed
    // command state reaches the toolbars within a fraction of a second.
    QObject::connect(&ocioso, &QTimer::timeout, [this] { OnIdle(0); });
    ocioso.start(150);
    return QApplication::exec();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    std::vector<std::string> args = m_args;
    if (!m_bArgsProprios) {
        QStringList l = QCoreApplication::arguments();
        // Starts at 1 to leave out the program's own name. A list given through
        // DefinirLinhaComando is used whole, so it must not contain that name.
        for (qsizetype i = 1; i < l.size(); ++i) args.push_back(l[i].toStdString());
    }
    // Any parameter at all makes the command line non-empty, the program's own switches too.
    info.m_bVazia = args.empty();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool bFlag = !a.empty() && (a[0] == '/' || a[0] == '-');
        // The sign is cut off and reported through bFlag: "-pt" reaches ParseParam as "pt" with
        // true.
        std::string p = bFlag ? a.substr(1) : a;
        info.ParseParam(p.c_str(), bFlag, i + 1 == args.size());
    }
}

// A new document counts as success whatever OnFileNew achieves, while an open reports whether a
// document came out of it. The print, DDE and unregister commands return true with nothing done
// here, so a program that supports them handles them before this call.
bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew: OnFileNew(); return true;
    case CCommandLineInfo::FileOpen: return OpenDocumentFile(info.m_strFileName) != nullptr;
    default: return true;
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

CDocument* CWinApp::OpenDocumentFile(const std::string& caminho) {
    if (m_templates.empty()) return nullptr;
    // A file already open is brought to the front, not opened twice.
    for (auto& t : m_templates)
        if (CDocument* d = t->DocumentoAberto(caminho)) {
            // Only the first live frame of the document is activated. The document is returned
            // even if no such frame is found, so that it is not loaded a second time.
            for (CFrameWnd* f : CFrameWnd::Frames())
                if (!f->IsDestroying() && f->DocumentoProprio() == d) {
                    f->ActivateFrame();
                    break;
                }
            return d;
        }
    CDocTemplate* escolhido = ModeloParaArquivo(caminho);
    return escolhido ? escolhido->OpenDocumentFile(caminho) : nullptr;
}

// The extension taken from the path includes its dot, so a template's filterExt must be written as
// ".abc" to match. Case is ignored. A path without an extension, or with an unknown one, goes to
// the first template added, which makes the order of AddDocTemplate matter.
CDocTemplate* CWinApp::ModeloParaArquivo(const std::string& caminho) {
    if (m_templates.empty()) return nullptr;
    std::string ext = std::filesystem::path(caminho).extension().string();
    for (auto& t : m_templates) {
        std::string e;
        t->GetDocString(e, CDocument::filterExt);
        if (!e.empty() && !ext.empty() && strcasecmp(e.c_str(), ext.c_str()) == 0) return t.get();
    }
    return m_templates.front().get();
}

// Stops at the first document that refuses, for instance because the user cancels; documents
// handled before it stay saved.
bool CWinApp::SaveAllModified() {
    for (auto& t : m_templates) {
        std::vector<CDocument*> docs = t->GetDocuments();
        for (CDocument* d : docs)
            if (!d->SaveModified()) return false;
    }
    return true;
}

void CWinApp::CloseAllDocuments(bool) {
    for (auto& t : m_templates) {
        // A copy is walked because closing a document takes it out of the template's own list
        // through FecharJanelasDocumento.
        std::vector<CDocument*> docs = t->GetDocuments();
        for (CDocument* d : docs) d->OnCloseDocument();
    }
}

void CWinApp::FecharJanelasDocumento(CDocument* pDoc) {
    // The document is closing: it leaves its template, and its frames are destroyed.
    for (auto& t : m_templates) t->RemoveDocument(pDoc);
    // The frames are gathered first and destroyed afterwards, since destroying one can change the
    // list being walked. A frame counts if the document is its own or if one of its views shows
    // it.
    std::vector<CFrameWnd*> frames;
    for (CFrameWnd* f : CFrameWnd::Frames()) {
        if (f->IsDestroying()) continue;
        bool bMostra = f->DocumentoProprio() == pDoc;
        for (CView* v : f->GetViews())
            if (v->GetDocument() == pDoc) bMostra = true;
        if (bMostra) frames.push_back(f);
    }
    for (CFrameWnd* f : frames) f->DestroyWindow();
}

bool CWinApp::HaDocumentosAbertos() const {
    for (const auto& t : m_templates)
        if (!t->GetDocuments().empty()) return true;
    return false;
}

// Empty slots are skipped and the rest closes up: with File1 and File3 filled, the list has two
// entries.
void CWinApp::LoadStdProfileSettings(unsigned nMaxMRU) {
    m_nMaxRecentes = nMaxMRU;
    m_recentes.clear();
    for (unsigned i = 1; i <= nMaxMRU; ++i) {
        std::string s = perfil::LerTexto("Recent File List", "File" + std::to_string(i));
        if (!s.empty()) m_recentes.push_back(s);
    }
}

// Slots past the end of the list are removed, otherwise old entries would return at the next
// start. With a maximum of 4 and two files, File1 and File2 are written and File3 and File4
// removed.
void CWinApp::SaveStdProfileSettings() {
    for (unsigned i = 1; i <= m_nMaxRecentes; ++i) {
        std::string nome = "File" + std::to_string(i);
        if (i <= m_recentes.size()) perfil::GravarTexto("Recent File List", nome, m_recentes[i - 1]);
        else perfil::Remover("Recent File List", nome);
    }
}

void CWinApp::AddToRecentFileList(const std::string& caminho) {
    if (caminho.empty() || m_nMaxRecentes == 0) return;
    // The normalised path makes the same file reached by another spelling one entry. It is taken
    // out of its old place, put in front, and the oldest entry falls off when the list exceeds the
    // maximum.
    std::string p = Normalizado(caminho);
    m_recentes.erase(std::remove(m_recentes.begin(), m_recentes.end(), p), m_recentes.end());
    m_recentes.insert(m_recentes.begin(), p);
    if (m_recentes.size() > m_nMaxRecentes) m_recentes.resize(m_nMaxRecentes);
}

// The profile is opened under both the company and the application name, so m_pszAppName must have
// its final value by now. Call this before LoadStdProfileSettings if the recent list is to come
// from that profile.
void CWinApp::SetRegistryKey(const std::string& empresa) {
    m_pszRegistryKey = empresa;
    perfil::Abrir(empresa, m_pszAppName);
}

int CWinApp::GetProfileInt(const std::string& s, const std::string& v, int n) { return perfil::LerInteiro(s, v, n); }
bool CWinApp::WriteProfileInt(const std::string& s, const std::string& v, int n) { return perfil::GravarInteiro(s, v, n); }
std::string CWinApp::GetProfileString(const std::string& s, const std::string& v, const std::string& p) {
    return perfil::LerTexto(s, v, p);
}
bool CWinApp::WriteProfileString(const std::string& s, const std::string& v, const std::string& t) {
    return perfil::GravarTexto(s, v, t);
}
// dados is left untouched when the value is not there, so a caller can fill it with a default
// beforehand.
bool CWinApp::GetProfileBinary(const std::string& s, const std::string& v, std::vector<unsigned char>& dados) {
    auto b = perfil::LerBinario(s, v);
    if (!b) return false;
    dados = std::move(*b);
    return true;
}
bool CWinApp::WriteProfileBinary(const std::string& s, const std::string& v, const void* p, std::size_t n) {
    return perfil::GravarBinario(s, v, p, n);
}

std::string CWinApp::PastaPrograma() { return QCoreApplication::applicationDirPath().toStdString(); }

// In both cases the handler runs later from the event loop, not inside the caller. Without a main
// window the command goes to the application's own map by a zero timer, which keeps a pointer to
// this object.
void CWinApp::PostCommand(unsigned nId) {
    if (CWnd* w = AfxGetMainWnd()) {
        w->PostMessage(WM_COMMAND, nId, 0);
        return;
    }
    QTimer::singleShot(0, qApp, [this, nId] { OnCmdMsg(nId, CN_COMMAND, nullptr, nullptr, nullptr); });
}

void CWinApp::OnFileNew() {
    // An empty path makes the template create an untitled document; the first template added is
    // the one used for new files.
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(std::string());
}

void CWinApp::OnFileOpen() {
    PedidoArquivo p;
    p.bAbrir = true;
    p.titulo = CarregarString(IDS_ABRIR);
    std::vector<std::string> filtros;
    for (auto& t : m_templates) {
        std::string nome, ext;
        t->GetDocString(nome, CDocument::filterName);
        t->GetDocString(ext, CDocument::filterExt);
        if (!nome.empty()) filtros.push_back(nome);
        // The default extension comes from the first template that has one.
        if (p.extensaoPadrao.empty()) p.extensaoPadrao = ext;
    }
    filtros.push_back(CarregarString(IDS_TODOS_ARQUIVOS));
    // Qt separates file filters with ";;", so two templates give "A;;B;;" followed by the entry
    // for all files.
    for (std::size_t i = 0; i < filtros.size(); ++i) p.filtro += (i ? ";;" : "") + filtros[i];
    auto escolhido = prompts::atual().nomeArquivo(p);
    // A cancelled dialog gives no value and nothing is opened.
    if (escolhido) OpenDocumentFile(*escolhido);
}

void CWinApp::OnFilePrintSetup() { impressao::atual().ConfigurarImpressora(impressao::Impressora()); }

// With a main window the exit takes the window's own closing route; otherwise the event loop is
// ended directly.
void CWinApp::OnAppExit() {
    if (CWnd* w = AfxGetMainWnd()) w->OnClose();
    else QCoreApplication::quit();
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    // The command number gives the index: the third menu item has index 2 and is enabled from
    // three entries on.
    pCmdUI->Enable(pCmdUI->m_nID - ID_FILE_MRU_FILE1 < m_recentes.size());
}

void CWinApp::OnOpenRecentFile(unsigned nId) {
    std::size_t i = nId - ID_FILE_MRU_FILE1;
    if (i >= m_recentes.size()) return;
    // The path is copied because a successful open can reorder m_recentes through
    // AddToRecentFileList, after which the index would name another file. A file that cannot be
    // opened is dropped from the list.
    std::string caminho = m_recentes[i];
    if (!OpenDocumentFile(caminho))
        m_recentes.erase(std::remove(m_recentes.begin(), m_recentes.end(), caminho), m_recentes.end());
}

bool CarregarTraducoesQt() {
    // The translator is a child of the Qt application and dies with it; the QPointer then turns
    // null, so a later application in the same process loads the texts again.
    static QPointer<QTranslator> s_pTradutor;
    if (s_pTradutor) return true;
    if (!QCoreApplication::instance()) return false;
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_pt_BR"), pasta)) {
        delete t;
        std::fprintf(stderr, "Qt's Portuguese translations (qtbase_pt_BR.qm) are missing from %s\n", qPrintable(pasta));
        return false;
    }
    QCoreApplication::installTranslator(t);
    s_pTradutor = t;
    return true;
}

// Order matters: resources, texts, fonts and the prompt service have to be in place before
// InitInstance, which may already create windows or show messages. The earlier prompt service is
// put back at the end. The exit code is that of ExitInstance and stays 0 if InitInstance fails.
int ExecutarAplicacao(CWinApp& app) {
    InicializarRecursosQt();
    CarregarTraducoesQt();
    InstalarSubstituicoesFontes();
    static ServicoPromptsQt servico;
    ServicoPrompts* anterior = prompts::instalar(&servico);
    // Qt keeps override cursors on a stack, so every call with true needs one with false to bring
    // the normal cursor back.
    CCmdTarget::InstalarCursorEspera([](bool b) {
        if (b) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    });
    int nCodigo = 0;
    if (app.InitInstance()) {
        app.Run();
        nCodigo = app.ExitInstance();
    } else {
        app.ExitInstance();
    }
    prompts::instalar(anterior);
    CCmdTarget::InstalarCursorEspera(nullptr);
    return nCodigo;
}
