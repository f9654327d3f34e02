#pragma once
// The application object: start-up and exit sequence, the command line with a hook for the
// program's own switches, the program folder, the document templates, opening a document by
// path or new, the recent-file list, profile settings and the queued command post.
#include "platform/Molduras.h"
#include "platform/core/Documento.h"

#include <memory>
#include <string>
#include <vector>

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };
    virtual ~CCommandLineInfo() = default;
    // One parameter: bFlag when it began with '/' or '-' (given without that sign).
    virtual void ParseParam(const char* pszParam, bool bFlag, bool bLast);

    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    int m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    bool m_bVazia = true; // no parameter at all (set by CWinApp::ParseCommandLine)
};

class CDocTemplate {
public:
    CDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    virtual ~CDocTemplate();

    unsigned GetResourceId() const { return m_nIDResource; }
    // Sub-string of the template's document string (string nIDResource).
    bool GetDocString(std::string& s, CDocument::DocStringIndex i) const;
    const std::string& DocString() const { return m_strDocString; }
    void SetContainerInfo(unsigned nIDOleInPlaceContainer) { m_nIdContainer = nIDOleInPlaceContainer; }

    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, bool bMakeVisible = true);
    // Empty path: a new document. Null when it could not be made or opened.
    virtual CDocument* OpenDocumentFile(const std::string& caminho, bool bMakeVisible = true);
    void SetDefaultTitle(CDocument* pDoc);

    const std::vector<CDocument*>& GetDocuments() const { return m_docs; }
    void AddDocument(CDocument* pDoc);
    void RemoveDocument(CDocument* pDoc);
    // The document already open under a path (null when none).
    CDocument* DocumentoAberto(const std::string& caminho) const;

protected:
    unsigned m_nIDResource;
    unsigned m_nIdContainer = 0;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::string m_strDocString;
    std::vector<CDocument*> m_docs;
    int m_nSemTitulo = 0;
};

class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
};

class CWinApp : public CCmdTarget, public HospedeiroDocumentos {
public:
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance();
    // The message loop with idle processing; returns the exit code.
    virtual int Run();
    virtual bool OnIdle(long lCount);

    void ParseCommandLine(CCommandLineInfo& info);
    // The command line as a list (tests give their own; default: the process's).
    void DefinirLinhaComando(std::vector<std::string> args) { m_args = std::move(args); m_bArgsProprios = true; }
    bool ProcessShellCommand(CCommandLineInfo& info);

    void AddDocTemplate(CDocTemplate* pTemplate); // takes it
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }
    virtual CDocument* OpenDocumentFile(const std::string& caminho);
    // The template that opens a file not open yet: the one whose extension it has, else the
    // first. A program with several kinds of document that share extensions decides here.
    virtual CDocTemplate* ModeloParaArquivo(const std::string& caminho);
    bool SaveAllModified();
    void CloseAllDocuments(bool bEndSession);

    // Recent files.
    void LoadStdProfileSettings(unsigned nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(const std::string& caminho);
    const std::vector<std::string>& ArquivosRecentes() const { return m_recentes; }

    // Profile: the registry key, then values by section and name.
    void SetRegistryKey(const std::string& empresa);
    int GetProfileInt(const std::string& secao, const std::string& valor, int nPadrao);
    bool WriteProfileInt(const std::string& secao, const std::string& valor, int n);
    std::string GetProfileString(const std::string& secao, const std::string& valor, const std::string& padrao = {});
    bool WriteProfileString(const std::string& secao, const std::string& valor, const std::string& s);
    bool GetProfileBinary(const std::string& secao, const std::string& valor, std::vector<unsigned char>& dados);
    bool WriteProfileBinary(const std::string& secao, const std::string& valor, const void* p, std::size_t n);

    // The folder of the program file (no trailing separator).
    static std::string PastaPrograma();
    // Posts a command to the main window, run from the event loop.
    void PostCommand(unsigned nId);

    // Commands of the framework the program maps.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(unsigned nId);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // HospedeiroDocumentos
    void AdicionarArquivoRecente(const std::string& caminho) override { AddToRecentFileList(caminho); }
    void FecharJanelasDocumento(CDocument* pDoc) override;
    bool HaDocumentosAbertos() const override;

    std::string m_pszAppName;
    std::string m_pszRegistryKey;
    CWnd* m_pMainWnd = nullptr;

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<std::string> m_recentes;
    unsigned m_nMaxRecentes = 4;
    std::vector<std::string> m_args;
    bool m_bArgsProprios = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Qt's own dialogs and windows (file, print, preview, page setup, colour, font) in Brazilian
// Portuguese, the language of the whole interface, whatever the user's locale: Qt's
// translations are installed from Qt's translations folder. False when they are not there
// (Qt's texts then stay in English); loading again changes nothing.
bool CarregarTraducoesQt();
// Runs an application object: Qt's translations, prompt and print services of Qt,
// InitInstance, the loop, ExitInstance.
int ExecutarAplicacao(CWinApp& app);
// The resource bundle (pictures, icons) registered with Qt; once, from whoever needs it first.
void InicializarRecursosQt();
