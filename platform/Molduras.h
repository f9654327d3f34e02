#pragma once
// Document/view/frame: views, frames, MDI child and main frames, run-time classes and the
// creation context. Commands reach the active view, its document, the child frame, the main
// frame, then the application. A frame's destroy (no close message; views go first) is kept
// apart from its close (the save question for the last frame of a document).
#include "platform/Janela.h"
#include "platform/core/Documento.h"
#include "platform/core/EstadoBarras.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class CDC;
class CPrintInfo;
class CView;
class CFrameWnd;
class CDocTemplate;
class QMdiArea;
class QMdiSubWindow;
class QAction;
class QMenu;
class QToolBar;
class QLabel;

// What a template needs to make an object of a class by itself.
struct CRuntimeClass {
    std::string m_lpszClassName;
    std::function<CDocument*()> criarDocumento;
    std::function<CFrameWnd*()> criarFrame;
    std::function<CView*()> criarView;
};

template <class T>
const CRuntimeClass* ClasseExecucao(const char* nome) {
    static const CRuntimeClass c = [nome] {
        CRuntimeClass r;
        r.m_lpszClassName = nome;
        if constexpr (std::is_base_of_v<CDocument, T>) r.criarDocumento = [] { return static_cast<CDocument*>(new T); };
        if constexpr (std::is_base_of_v<CFrameWnd, T>) r.criarFrame = [] { return static_cast<CFrameWnd*>(new T); };
        if constexpr (std::is_base_of_v<CView, T>) r.criarView = [] { return static_cast<CView*>(new T); };
        return r;
    }();
    return &c;
}
#define RUNTIME_CLASS(T) (::ClasseExecucao<T>(#T))

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// Frame styles the Parts give (kept for the record; Qt frames have their own decorations).
enum : unsigned {
    WS_OVERLAPPEDWINDOW = 0x00CF0000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_CAPTION = 0x00C00000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
    FWS_ADDTOTITLE = 0x00008000,
};

// ------------------------------------------------------------------ view
class CView : public QWidget, public CWnd, public CViewBase {
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return CViewBase::GetDocument(); }
    virtual void OnInitialUpdate();
    void OnUpdate(CViewBase* pSender, long lHint, void* pHint) override;
    virtual void OnDraw(CDC* pDC) {}
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(int nState, CFrameWnd* pFrame) {}
    // The view's new client size (pixels).
    virtual void OnSize(unsigned nType, int cx, int cy) {}

    // Printing: the framework's print and preview commands run these.
    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    bool DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView);
    void OnFilePrint();        // 57607 with the print dialog, 57608 without
    void OnFilePrintDirect();
    void OnFilePrintPreview(); // 57609

    bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) override;
    bool DestroyWindow() override;
    CFrameWnd* GetParentFrame() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class CFrameWnd;
    CFrameWnd* m_pFrame = nullptr;
};

// ------------------------------------------------------------------ frames
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame's window from a resource id (menu, icon, title) with its views.
    virtual bool LoadFrame(unsigned nIDResource, unsigned dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual bool PreCreateWindow(unsigned& dwStyle) { return true; }
    virtual int OnCreate() { return 0; }
    virtual bool OnCreateClient(CCreateContext* pContext);
    CView* CreateView(CCreateContext* pContext);
    void InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(bool bAddToTitle);
    // Idle time: a frame's own bars follow their views here.
    virtual void OnIdleUpdateCmdUI() {}

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView, bool bNotify = true);
    virtual CDocument* GetActiveDocument();
    // The document of this frame's own views (a main frame has none of its own).
    CDocument* DocumentoProprio() const;
    virtual CFrameWnd* GetActiveFrame() { return this; }
    const std::vector<CView*>& GetViews() const { return m_views; }
    unsigned GetResourceId() const { return m_nIDHelp; }
    void RecalcLayout() {}

    bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) override;
    // Close: the document's save question when this is its last frame; then close or destroy.
    void OnClose() override;
    // Destroy: no close message; the views are destroyed first, then the frame.
    bool DestroyWindow() override;
    CFrameWnd* GetParentFrame() const override { return nullptr; }

    // Every frame alive, in creation order.
    static const std::vector<CFrameWnd*>& Frames();

protected:
    // The widget the views go into.
    virtual QWidget* AreaCliente() { return GetWidget(); }
    // Where the frame's widget is made; LoadFrame calls it once.
    virtual bool CriarJanela(CWnd* pParentWnd) = 0;
    void RemoverView(CView* pView);

    unsigned m_nIDHelp = 0;
    unsigned m_dwStyle = 0;
    CDocument* m_pDocumentoContexto = nullptr;

private:
    friend class CView;
    CView* m_pViewActive = nullptr;
    std::vector<CView*> m_views;
};

class CMDIFrameWnd;

class CMDIChildWnd : public QWidget, public CFrameWnd {
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIMaximize();
    void ActivateFrame(int nCmdShow = -1) override;
    bool DestroyWindow() override;
    void OnUpdateFrameTitle(bool bAddToTitle) override;
    QMdiSubWindow* SubJanela() const { return m_pSub; }

protected:
    bool CriarJanela(CWnd* pParentWnd) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The most recently active other child still open (null when none).
    QMdiSubWindow* AnteriorNoHistorico() const;
    QMdiSubWindow* m_pSub = nullptr;
    bool m_bJaMostrada = false;
};

// The one main window: MDI area, menu bar per active child, toolbars, status bar.
class CMDIFrameWnd : public QMainWindow, public CFrameWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    CMDIChildWnd* MDIGetActive() const;
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    QMdiArea* AreaMDI() const { return m_pArea; }
    void MDIActivate(CMDIChildWnd* p);

    // Toolbars and status bar.
    QToolBar* CriarBarra(unsigned nIdBarra, unsigned nIdRecurso, const std::string& titulo);
    QToolBar* Barra(unsigned nIdBarra) const;
    // The bar's id becomes a command that shows or hides it (checked while it shows). The
    // standard toolbar and the status bar have theirs; any other bar only when its frame asks,
    // since a bar's id may also be a command of its own.
    void RegistrarAlternanciaBarra(unsigned nIdBarra);
    void CriarBarraStatus(const std::vector<unsigned>& indicadores);
    void SetMessageText(const std::string& texto);
    void OnBarCheck(unsigned nIdBarra);
    // Every bar (toolbars by id, then the status bar) with its visibility and side.
    void GetDockState(CDockState& estado) const;
    // An empty state changes nothing; entries of bars this window lacks are ignored, and a bar
    // the state does not record keeps its visibility.
    void SetDockState(const CDockState& estado);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    // The command shared by menus, toolbars and accelerators.
    QAction* Acao(unsigned nId);
    // Update handlers: menus when they open, toolbars on idle.
    void AtualizarMenu(QMenu* pMenu);
    // A popup of the menu bar opens (the menu bar may be changed here), then each popup.
    virtual void OnInitMenu() {}
    virtual void OnInitMenuPopup(QMenu* pPopup) {}
    void AtualizarBarras();
    // The menu bar in use (a child's resource, else the frame's).
    unsigned MenuAtual() const { return m_nMenuAtual; }
    void DefinirMenu(unsigned nIdMenu);
    QMenu* Popup(const std::string& texto) const; // a top-level popup by its text

    // A toolbar button's rectangle in screen coordinates (all zero when there is none).
    Retangulo RetanguloBotao(unsigned nIdBarra, unsigned nComando) const;
    // The program's navigation bar beside the MDI area: a view that wants it out of the way
    // while it is active says so here, and the frame's layout follows. A frame without one
    // has nothing to show or hide.
    virtual void MostrarBarraNavegacao(bool bMostrar) {}

    void DragAcceptFiles(bool bAccept = true) { setAcceptDrops(bAccept); }
    virtual void OnDropFiles(const std::vector<std::string>& arquivos);
    // What a drop brings: its local files go to OnDropFiles; false when it has none.
    bool SoltarArquivos(const class QMimeData* dados);

    bool OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) override;
    void OnClose() override;
    bool DestroyWindow() override;

protected:
    bool CriarJanela(CWnd* pParentWnd) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void AoAtivarFilho();
    // Builds a menu of the resource table into a QMenu (popups nested).
    void MontarMenu(QMenu* pMenu, const std::vector<struct ItemMenu>& itens, std::size_t& i);
    void MontarArquivosRecentes(QMenu* pMenu);
    void MontarListaJanelas(QMenu* pMenu);
    void OrdenarIcones();

private:
    friend class CMDIChildWnd;
    QMdiArea* m_pArea = nullptr;
    std::map<unsigned, QAction*> m_acoes;
    std::map<unsigned, QToolBar*> m_barras;
    bool m_bBarraStatus = false; // CriarBarraStatus made the status bar
    std::vector<QAction*> m_acoesRecentes;
    QLabel* m_pMensagem = nullptr;
    unsigned m_nMenuAtual = 0;
    CMDIChildWnd* m_pAtivo = nullptr;
    QPointer<QWidget> m_pViewAtiva; // the active child's view last told it is active
};

// A popup menu at a screen point: its items' update handlers ask pDestino's routing, and the
// chosen command is sent to pDestino. Returns the command (0: none chosen). A test answers
// through the hook instead of a menu on the screen.
unsigned AbrirMenuPopup(const std::vector<struct ItemMenu>& itens, int x, int y, CWnd* pDestino);
using EscolhaPopup = std::function<unsigned(const std::vector<std::pair<unsigned, bool>>& itensHabilitados)>;
EscolhaPopup InstalarEscolhaPopup(EscolhaPopup f);
// A menu of the caller's own (its actions' data: their command ids) run the same way: the
// test's hook answers when there is one; the chosen command goes to pDestino.
unsigned ExecutarMenuPopup(QMenu& menu, const std::vector<std::pair<unsigned, bool>>& itensHabilitados, int x, int y,
                           CWnd* pDestino);

// The main window, as the application knows it.
CMDIFrameWnd* JanelaPrincipal();
void DefinirJanelaPrincipal(CMDIFrameWnd* p);
