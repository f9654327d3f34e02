/*
 * Carries a document/view window framework on Qt: views that draw documents, frames that hold
 * views, child frames inside a QMdiArea, and the main frame with its menus, toolbars, status bar
 * and shortcuts. A frame is brought up by LoadFrame, which creates the window and then the first
 * view, and InitialUpdateFrame and ActivateFrame then fill and show it. Commands travel from the
 * main frame to its active child, that child's active view and the view's document, then back out
 * to the frames and the application. The same path answers enable and check queries for menu items
 * and buttons. Closing goes through OnClose, which may ask about saving, while DestroyWindow tears
 * down without asking and relies on m_bDestruindo to run just once per window. The frame list and
 * the main-window pointer are shared by the whole program.
 */
#include "platform/Molduras.h"

#include "platform/Aplicacao.h"
#include "platform/Impressao.h"
#include "resources/Recursos.h"
#include "resources/Strings.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// A function-local static is built on first use, so a frame constructed during static
// initialisation still finds a valid list. The list does not own the frames: constructor and
// destructor add and remove them.
std::vector<CFrameWnd*>& ListaFrames() {
    static std::vector<CFrameWnd*> l;
    return l;
}
CMDIFrameWnd* g_pPrincipal = nullptr;

// The menu-item state behind a QAction.
class CCmdUIAcao : public CCmdUI {
public:
    // The command id travels in the action's data, so an action must have its data set before it
    // is wrapped here; without it toUInt gives 0.
    explicit CCmdUIAcao(QAction* a) : m_pAcao(a) { m_nID = a->data().toUInt(); }
    void Enable(bool bOn) override { CCmdUI::Enable(bOn); m_pAcao->setEnabled(bOn); }
    void SetCheck(int n) override {
        CCmdUI::SetCheck(n);
        // An action becomes checkable the first time a handler sets a check, even to 0, because Qt
        // ignores setChecked on an action that is not checkable.
        m_pAcao->setCheckable(true);
        m_pAcao->setChecked(n != 0);
    }
    void SetText(const std::string& t) override { CCmdUI::SetText(t); m_pAcao->setText(QString::fromStdString(t)); }

private:
    QAction* m_pAcao;
};
} // namespace

CMDIFrameWnd* JanelaPrincipal() { return g_pPrincipal; }
void DefinirJanelaPrincipal(CMDIFrameWnd* p) { g_pPrincipal = p; }

// ====================================================================== CView
CView::CView() {
    Attach(this);
    RegistrarJanela(this, this);
    setFocusPolicy(Qt::StrongFocus);
}

CView::~CView() {
    // Both sides drop their pointer here too, for a view deleted directly, for instance by its Qt
    // parent, without passing through DestroyWindow.
    if (m_pFrame) m_pFrame->RemoverView(this);
    if (CDocument* d = GetDocument()) d->RemoveView(this);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
void CView::OnUpdate(CViewBase*, long, void*) { update(); }
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    // Without a page count only the first page prints.
    if (pInfo && pInfo->GetMaxPage() == CPrintInfo::kPaginasDesconhecidas)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}
void CView::OnActivateView(bool bActivate, CView* pActivateView, CView*) {
    // Both conditions matter: the view being left also gets this call, with bActivate false, and
    // must not pull the focus back.
    if (bActivate && pActivateView == this) setFocus(Qt::OtherFocusReason);
}

void CView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The device context borrows the painter. Being declared after it, it is destroyed first, so
    // the painter outlives it.
    CDC dc(&p, this);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

void CView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    OnSize(0, width(), height());
}

bool CView::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    // The view has the first say and its document the second. The frame is not asked from here,
    // since CFrameWnd::OnCmdMsg calls this and goes on to its own handlers when it gets false.
    if (DespacharProprio(nID, nCode, pExtra, pResult, pCmdUI)) return true;
    CDocument* d = GetDocument();
    return d && d->OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI);
}

CFrameWnd* CView::GetParentFrame() const { return m_pFrame ? m_pFrame : CWnd::GetParentFrame(); }

bool CView::DestroyWindow() {
    // Closing the document below can lead back to this view through its frame, so a second call
    // must stop here.
    if (m_bDestruindo) return false;
    m_bDestruindo = true;
    OnDestroy();
    if (m_pFrame) m_pFrame->RemoverView(this);
    // Cleared so that the destructor, which runs later from the event loop, does not call into a
    // frame that may be gone by then.
    m_pFrame = nullptr;
    // A document whose last view goes is closed with it (unless it is closing already).
    if (CDocument* d = GetDocument()) {
        d->RemoveView(this);
        if (d->GetViews().empty() && d->m_bAutoDelete) d->OnCloseDocument();
    }
    hide();
    // Deletion waits for the event loop because this call may come from inside one of the view's
    // own handlers, which must be able to return into a live object.
    deleteLater();
    return true;
}

// ====================================================================== CFrameWnd
CFrameWnd::CFrameWnd() {
    ListaFrames().push_back(this);
    // Close of a frame with no document of its own: just close the window. The main frame
    // has nothing to close with it (leaving the program is Sair), so there it is disabled.
    auto ehPrincipal = [this] { return dynamic_cast<CMDIFrameWnd*>(this) != nullptr; };
    MapaDe(this)
        .Comando(ID_FILE_CLOSE, [this, ehPrincipal] {
            if (!ehPrincipal()) OnClose();
        })
        .Atualizar(ID_FILE_CLOSE, [ehPrincipal](CCmdUI* pCmdUI) { pCmdUI->Enable(!ehPrincipal()); });
}

CFrameWnd::~CFrameWnd() {
    auto& l = ListaFrames();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // Views can outlive the frame for a while, and their destructor calls RemoverView on any frame
    // they still point to.
    for (CView* v : m_views) v->m_pFrame = nullptr;
}

const std::vector<CFrameWnd*>& CFrameWnd::Frames() { return ListaFrames(); }

bool CFrameWnd::LoadFrame(unsigned nIDResource, unsigned dwStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    // The resource id and style must be stored before CriarJanela, which takes the icon, and in
    // the main frame also the menu and shortcuts, from m_nIDHelp. Any step that fails ends the
    // load with false and leaves what was already created to the caller.
    m_nIDHelp = nIDResource;
    m_dwStyle = dwStyle;
    if (!PreCreateWindow(m_dwStyle)) return false;
    if (!CriarJanela(pParentWnd)) return false;
    // Gives the frame a document even before it has an active view; DocumentoProprio falls back on
    // this pointer.
    if (pContext) m_pDocumentoContexto = pContext->m_pCurrentDoc;
    // The title is the first sub-string of the resource's string.
    std::string titulo = SubString(CarregarString(nIDResource), 0);
    if (!titulo.empty()) GetWidget()->setWindowTitle(QString::fromStdString(titulo));
    if (OnCreate() == -1) return false;
    if (!OnCreateClient(pContext)) return false;
    return true;
}

bool CFrameWnd::OnCreateClient(CCreateContext* pContext) {
    // A frame without a view class is valid and loads with an empty client area. Only a view that
    // was asked for and could not be made counts as failure.
    if (!pContext || !pContext->m_pNewViewClass) return true;
    CView* v = CreateView(pContext);
    if (!v) return false;
    // Activated silently, because the view has not had its initial update yet.
    SetActiveView(v, false);
    return true;
}

// Makes a view with the factory of the class in the context and ties it to the client area, this
// frame and the document. The context must not be null; OnCreateClient checks that before calling.
CView* CFrameWnd::CreateView(CCreateContext* pContext) {
    if (!pContext->m_pNewViewClass || !pContext->m_pNewViewClass->criarView) return nullptr;
    CView* v = pContext->m_pNewViewClass->criarView();
    if (!v) return nullptr;
    QWidget* area = AreaCliente();
    v->setParent(area);
    if (area->layout()) area->layout()->addWidget(v);
    // The id comes from the number of views already held, so it must be set before the push_back:
    // the first view gets AFX_IDW_PANE_FIRST, the second AFX_IDW_PANE_FIRST + 1.
    DefinirIdControle(v, AFX_IDW_PANE_FIRST + unsigned(m_views.size()));
    v->m_pFrame = this;
    m_views.push_back(v);
    if (pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(v);
    v->show();
    return v;
}

// Forgets the view without deleting it. No other view is made active in its place, so
// m_pViewActive may stay null while views remain. Calling it for a view already removed does
// nothing.
void CFrameWnd::RemoverView(CView* pView) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    if (m_pViewActive == pView) m_pViewActive = nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible) {
    if (!m_pViewActive && !m_views.empty()) SetActiveView(m_views.front(), false);
    // Works on a copy, since an initial update is free to create or remove views, which would
    // invalidate iterators into m_views.
    std::vector<CView*> views = m_views;
    for (CView* v : views) v->OnInitialUpdate();
    OnUpdateFrameTitle(true);
    if (bMakeVisible) ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (QWidget* w = GetWidget()) {
        if (nCmdShow == SW_SHOWMAXIMIZED) w->showMaximized();
        else w->show();
    }
}

void CFrameWnd::OnUpdateFrameTitle(bool bAddToTitle) {
    CDocument* d = GetActiveDocument();
    // The document's title replaces the window title only for frames with the FWS_ADDTOTITLE
    // style; the others keep the one LoadFrame took from the resource.
    if (!(m_dwStyle & FWS_ADDTOTITLE) || !bAddToTitle || !d || !GetWidget()) return;
    GetWidget()->setWindowTitle(QString::fromStdString(d->GetTitle()));
}

void CFrameWnd::SetActiveView(CView* pView, bool bNotify) {
    CView* antes = m_pViewActive;
    if (antes == pView) return;
    // The new view is stored before either one is notified, so a handler that asks the frame for
    // its active view already gets the new one. The view being left hears first.
    m_pViewActive = pView;
    if (!bNotify) return;
    if (antes) antes->OnActivateView(false, pView, antes);
    if (pView) pView->OnActivateView(true, pView, antes);
}

CDocument* CFrameWnd::GetActiveDocument() { return DocumentoProprio(); }

CDocument* CFrameWnd::DocumentoProprio() const {
    // The active view's document wins over the one the frame was loaded with.
    if (m_pViewActive && m_pViewActive->GetDocument()) return m_pViewActive->GetDocument();
    return m_pDocumentoContexto;
}

bool CFrameWnd::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI)) return true;
    return DespacharProprio(nID, nCode, pExtra, pResult, pCmdUI);
}

// Closes on request of the user. With other frames still showing the document only this one goes;
// the last one first offers to save, and a refusal there leaves everything open.
void CFrameWnd::OnClose() {
    CDocument* d = GetActiveDocument();
    if (d) {
        bool bUltima = true;
        // DocumentoProprio is asked rather than GetActiveDocument, because the main frame answers
        // the latter with its active child's document and would then count as one more frame on
        // it.
        for (CFrameWnd* f : Frames())
            if (f != this && !f->IsDestroying() && f->DocumentoProprio() == d) bUltima = false;
        if (bUltima) {
            if (!d->SaveModified()) return;
            d->PreCloseFrame(this);
            d->OnCloseDocument(); // destroys this frame with the others of the document
            return;
        }
        d->PreCloseFrame(this);
    }
    DestroyWindow();
}

bool CFrameWnd::DestroyWindow() {
    if (m_bDestruindo) return false;
    m_bDestruindo = true;
    // The views first, while the frame still exists; no close message, no save question.
    std::vector<CView*> views = m_views;
    for (CView* v : views) v->DestroyWindow();
    OnDestroy();
    if (QWidget* w = GetWidget()) {
        w->hide();
        w->deleteLater();
    }
    return true;
}

// ====================================================================== CMDIChildWnd
CMDIChildWnd::CMDIChildWnd() {
    Attach(this);
    RegistrarJanela(this, this);
    auto* l = new QVBoxLayout(this);
    // No margins or spacing, so the view fills the child window to its edges.
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
}

CMDIChildWnd::~CMDIChildWnd() = default;

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return JanelaPrincipal(); }

bool CMDIChildWnd::CriarJanela(CWnd*) {
    CMDIFrameWnd* pai = JanelaPrincipal();
    // A child can live only inside the main window's area, so creation fails until there is a main
    // frame.
    if (!pai) return false;
    m_pSub = pai->AreaMDI()->addSubWindow(this);
    // DestroyWindow disposes of the sub-window itself; Qt deleting it on close would leave m_pSub
    // dangling.
    m_pSub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pSub->installEventFilter(this);
    if (QFileInfo(QString(":/icones/%1.png").arg(m_nIDHelp)).exists())
        m_pSub->setWindowIcon(QIcon(QString(":/icones/%1.png").arg(m_nIDHelp)));
    return true;
}

bool CMDIChildWnd::eventFilter(QObject* o, QEvent* e) {
    // The close button acts on the surrounding QMdiSubWindow, not on this widget. The event is
    // stopped there and turned into OnClose, so the save question comes first and a refusal leaves
    // the window open. During destruction the event passes through.
    if (o == m_pSub && e->type() == QEvent::Close && !m_bDestruindo) {
        e->ignore();
        OnClose();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void CMDIChildWnd::closeEvent(QCloseEvent* e) {
    // A close event arrives accepted, so returning here lets the close go ahead once destruction
    // has begun; otherwise OnClose decides.
    if (m_bDestruindo) return;
    e->ignore();
    OnClose();
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    if (!m_pSub) { CFrameWnd::ActivateFrame(nCmdShow); return; }
    show();
    // Only the first showing sets a position, so a child the user has moved keeps its place when
    // activated again. A maximised one is left as it is.
    if (!m_bJaMostrada && !m_pSub->isMaximized()) {
        // A new child takes the platform's default place: cascaded, two thirds of the area.
        QMdiArea* area = GetMDIFrame()->AreaMDI();
        // The list already contains this child, hence the minus 1. In an area of 1200 by 900 the
        // fourth child has n = 3 and lands at (72, 72) with size 800 by 600; the ninth has n = 8
        // and starts again at (0, 0). The size never falls below 200 by 150.
        int n = int(area->subWindowList().size()) - 1;
        QSize t(std::max(200, area->width() * 2 / 3), std::max(150, area->height() * 2 / 3));
        m_pSub->setGeometry(QRect(QPoint(24 * (n % 8), 24 * (n % 8)), t));
    }
    m_bJaMostrada = true;
    if (nCmdShow == SW_SHOWMAXIMIZED) m_pSub->showMaximized();
    else if (nCmdShow == SW_SHOWMINIMIZED) m_pSub->showMinimized();
    else if (nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_RESTORE) m_pSub->showNormal();
    else m_pSub->show();
    MDIActivate();
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* f = GetMDIFrame()) f->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize() { if (m_pSub) m_pSub->showMaximized(); }

void CMDIChildWnd::OnUpdateFrameTitle(bool bAddToTitle) {
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    // The title the user sees belongs to the sub-window, and the window list reads it there too,
    // so it is copied from this widget after the base class has set it.
    if (m_pSub) m_pSub->setWindowTitle(windowTitle());
}

// Removes the child and passes activation on. What depends on the current state (was it active,
// was it maximised, who came before) is read first, because the base call hides the window and
// changes the answers.
bool CMDIChildWnd::DestroyWindow() {
    if (m_bDestruindo) return false;
    CMDIFrameWnd* f = GetMDIFrame();
    QMdiArea* area = f ? f->AreaMDI() : nullptr;
    const bool bAtiva = f && (f->m_pAtivo == this || (m_pSub && area->activeSubWindow() == m_pSub));
    // The children share the maximised state: the one activated after a maximised child goes
    // takes it over.
    const bool bMaximizada = m_pSub && m_pSub->isMaximized();
    // An active child that goes hands the activation back along the history: the window
    // active before it, whatever was made before or after it.
    QMdiSubWindow* pAnterior = bAtiva && m_pSub ? AnteriorNoHistorico() : nullptr;
    CFrameWnd::DestroyWindow();
    if (pAnterior) {
        if (bMaximizada && !pAnterior->isMinimized()) pAnterior->showMaximized();
        // Before this child leaves the area, or the area would pick the next one itself.
        area->setActiveSubWindow(pAnterior);
    }
    // Reached with this child still recorded as active when no other took over. The frame is then
    // left without an active child, and AoAtivarFilho puts the main frame's own menu back.
    if (f && f->m_pAtivo == this) {
        f->m_pAtivo = nullptr;
        f->AoAtivarFilho();
    }
    if (m_pSub) {
        // The filter goes first, so that later events of the sub-window no longer reach a child on
        // its way out.
        m_pSub->removeEventFilter(this);
        if (area) area->removeSubWindow(m_pSub);
        m_pSub->hide();
        m_pSub->deleteLater();
    }
    return true;
}

QMdiSubWindow* CMDIChildWnd::AnteriorNoHistorico() const {
    CMDIFrameWnd* f = GetMDIFrame();
    if (!f || !m_pSub) return nullptr;
    const auto historico = f->AreaMDI()->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The history runs from the longest unused window to the latest, so it is walked backwards.
    // With activations A, B, C and C closing, C itself is skipped and B is returned, unless B is
    // hidden or being destroyed, in which case A is next.
    for (auto it = historico.rbegin(); it != historico.rend(); ++it) {
        if (*it == m_pSub || (*it)->isHidden()) continue;
        auto* c = dynamic_cast<CMDIChildWnd*>(JanelaDe((*it)->widget()));
        if (c && !c->IsDestroying()) return *it;
    }
    return nullptr;
}

// ====================================================================== CMDIFrameWnd
CMDIFrameWnd::CMDIFrameWnd() {
    Attach(this);
    RegistrarJanela(this, this);
    // These handlers read m_pArea when they run, not now: the area is made later, in CriarJanela.
    MapaDe(this)
        .Comando(ID_WINDOW_CASCADE, [this] { m_pArea->cascadeSubWindows(); })
        .Comando(ID_WINDOW_TILE_HORZ, [this] { m_pArea->tileSubWindows(); })
        .Comando(ID_WINDOW_TILE_VERT, [this] { m_pArea->tileSubWindows(); })
        .Comando(ID_WINDOW_ARRANGE, [this] { OrdenarIcones(); })
        .Comando(ID_NEXT_PANE, [this] { m_pArea->activateNextSubWindow(); })
        .Comando(ID_PREV_PANE, [this] { m_pArea->activatePreviousSubWindow(); });
    // The framework's own toggles: the standard toolbar and the status bar.
    RegistrarAlternanciaBarra(ID_VIEW_TOOLBAR);
    RegistrarAlternanciaBarra(ID_VIEW_STATUS_BAR);
}

CMDIFrameWnd::~CMDIFrameWnd() {
    if (g_pPrincipal == this) g_pPrincipal = nullptr;
}

bool CMDIFrameWnd::CriarJanela(CWnd*) {
    // The area and its signal connection are made once, so a second call cannot connect the
    // handler twice.
    if (!m_pArea) {
        m_pArea = new QMdiArea(this);
        m_pArea->setViewMode(QMdiArea::SubWindowView);
        setCentralWidget(m_pArea);
        QObject::connect(m_pArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
            CMDIChildWnd* c = s ? dynamic_cast<CMDIChildWnd*>(JanelaDe(s->widget())) : nullptr;
            // Qt can still report a child that is being destroyed; treating it as none keeps
            // m_pAtivo from pointing to a window about to be deleted.
            if (c && c->IsDestroying()) c = nullptr;
            if (!s) return; // the area loses focus; the last active child stays active
            if (c != m_pAtivo) {
                m_pAtivo = c;
                AoAtivarFilho();
            }
        });
    }
    // The first main frame created takes the role by itself, and children need it to find their
    // area. One set earlier with DefinirJanelaPrincipal is kept.
    if (!g_pPrincipal) g_pPrincipal = this;
    if (QFileInfo(QString(":/icones/%1.png").arg(m_nIDHelp)).exists())
        setWindowIcon(QIcon(QString(":/icones/%1.png").arg(m_nIDHelp)));
    DefinirMenu(m_nIDHelp);
    if (const TabelaAceleradores* t = recursos::Aceleradores(m_nIDHelp))
        for (const Acelerador& a : t->teclas) {
            auto* s = new QShortcut(QKeySequence(QString::fromStdString(a.tecla)), this);
            unsigned id = a.nId;
            QObject::connect(s, &QShortcut::activated, this, [this, id] {
                // A key runs its command only when the command is enabled now.
                CCmdUI ui;
                ui.m_nID = id;
                ui.DoUpdate(this, true);
                if (ui.m_bEnabled) OnCommand(id);
            });
        }
    return true;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* p) {
    if (p && p->SubJanela()) m_pArea->setActiveSubWindow(p->SubJanela());
    // Activating the sub-window may already have updated m_pAtivo through subWindowActivated. The
    // test avoids telling the views twice, and still covers the case where Qt sends no signal
    // because that sub-window was active in the area already.
    if (p != m_pAtivo) {
        m_pAtivo = p;
        AoAtivarFilho();
    }
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const { return m_pAtivo; }

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    if (m_pAtivo) return m_pAtivo;
    return this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    return m_pAtivo ? m_pAtivo->GetActiveDocument() : nullptr;
}

// Brings menu, views and toolbars in line with m_pAtivo, which callers must have set beforehand.
void CMDIFrameWnd::AoAtivarFilho() {
    // The menu bar follows the active child's resource.
    unsigned nMenu = m_nIDHelp;
    // A child whose resource has no menu uses the main frame's. Comparing with m_nMenuAtual spares
    // a rebuild when switching between children of the same kind.
    if (m_pAtivo && recursos::MenuDe(m_pAtivo->GetResourceId())) nMenu = m_pAtivo->GetResourceId();
    if (nMenu != m_nMenuAtual) DefinirMenu(nMenu);
    // The view that was active hears it is left, then the new one that it is active.
    CView* nova = m_pAtivo ? m_pAtivo->GetActiveView() : nullptr;
    CView* antiga = m_pViewAtiva ? static_cast<CView*>(m_pViewAtiva.data()) : nullptr;
    if (antiga != nova) {
        // A view being destroyed is not told that it lost activation, since its OnDestroy may
        // already have run.
        if (antiga && !antiga->IsDestroying()) antiga->OnActivateView(false, nova, antiga);
        if (nova) nova->OnActivateView(true, nova, antiga);
        m_pViewAtiva = nova;
    }
    AtualizarBarras();
}

namespace {
// Which building of the menu bar an action was last placed by (a command may stand twice).
int g_nMontagemMenu = 0;
} // namespace

QAction* CMDIFrameWnd::Acao(unsigned nId) {
    // One action serves each command in menus and toolbars alike, so enabling or checking it shows
    // in both. The reference points into the map, so filling a null entry stores the new action.
    QAction*& a = m_acoes[nId];
    if (!a) {
        a = new QAction(this);
        a->setData(nId);
        // Status-bar prompt and tool tip: the command's string, "prompt\ntip".
        std::string s = CarregarString(nId);
        a->setStatusTip(QString::fromStdString(SubString(s, 0)));
        std::string dica = SubString(s, 1);
        if (!dica.empty()) a->setToolTip(QString::fromStdString(dica));
        QObject::connect(a, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
    }
    return a;
}

// Fills one menu from the flat item list, calling itself for each nested popup. The index is
// shared by reference: a nested call stops on its FimPopup and the caller's ++i steps past it. For
// Popup, Item, FimPopup, Item the nested call starts at 1 and returns at 2, and the outer loop
// goes on at 3.
void CMDIFrameWnd::MontarMenu(QMenu* pMenu, const std::vector<ItemMenu>& itens, std::size_t& i) {
    for (; i < itens.size(); ++i) {
        const ItemMenu& it = itens[i];
        switch (it.tipo) {
        case ItemMenu::FimPopup: return;
        case ItemMenu::Separador: pMenu->addSeparator(); break;
        case ItemMenu::Popup: {
            QMenu* sub = pMenu->addMenu(QString::fromStdString(it.texto));
            // States are refreshed just before the menu appears, so commands need no update while
            // it is closed.
            QObject::connect(sub, &QMenu::aboutToShow, this, [this, sub] { AtualizarMenu(sub); });
            ++i;
            MontarMenu(sub, itens, i);
            break;
        }
        case ItemMenu::Item: {
            if (it.nId == ID_FILE_MRU_FILE1) {
                // The recent-file list's place: an item of this menu alone, never one of the
                // entries, shown (disabled) only while the list is empty.
                QAction* marca = pMenu->addAction(QString::fromStdString(it.texto));
                marca->setProperty("qrxRecentes", true);
                marca->setEnabled(false);
                break;
            }
            QAction* a = Acao(it.nId);
            QString texto = QString::fromStdString(it.texto);
            // The stamp tells whether the shared action was already placed in this build. The
            // counter is at least 1 by the time a menu is built, so an action never placed, whose
            // property reads as 0, does not match. Without the separate item, the second text
            // would overwrite the first in both places.
            if (a->property("qrxMontagem").toInt() == g_nMontagemMenu && a->text() != texto) {
                // The same command a second time under another text: an item of its own.
                QAction* b = new QAction(texto, pMenu);
                // Carrying the same command id lets AtualizarMenu enable and check this copy like
                // the shared action.
                b->setData(it.nId);
                b->setStatusTip(a->statusTip());
                unsigned nId = it.nId;
                QObject::connect(b, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
                pMenu->addAction(b);
                break;
            }
            a->setProperty("qrxMontagem", g_nMontagemMenu);
            a->setText(texto);
            pMenu->addAction(a);
            break;
        }
        }
    }
}

void CMDIFrameWnd::DefinirMenu(unsigned nIdMenu) {
    // A new number makes all stamps from earlier builds stale, so texts from the previous menu do
    // not count as duplicates.
    ++g_nMontagemMenu;
    const Menu* m = recursos::MenuDe(nIdMenu);
    // Recorded even if the resource has no menu; the bar is then left empty.
    m_nMenuAtual = nIdMenu;
    QMenuBar* barra = menuBar();
    barra->clear();
    if (!m) return;
    for (std::size_t i = 0; i < m->itens.size(); ++i) {
        const ItemMenu& it = m->itens[i];
        if (it.tipo == ItemMenu::Popup) {
            QMenu* sub = barra->addMenu(QString::fromStdString(it.texto));
            QObject::connect(sub, &QMenu::aboutToShow, this, [this, sub] { AtualizarMenu(sub); });
            ++i;
            MontarMenu(sub, m->itens, i);
        } else if (it.tipo == ItemMenu::Item) {
            barra->addAction(Acao(it.nId));
        }
    }
}

QMenu* CMDIFrameWnd::Popup(const std::string& texto) const {
    QMenu* achado = nullptr;
    // Looks at the top level only and compares the whole text as the menu holds it. The loop does
    // not stop at a hit, so of two equal titles the last is returned; with no match the result is
    // null.
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->text().toStdString() == texto) achado = a->menu();
    return achado;
}

void CMDIFrameWnd::MontarArquivosRecentes(QMenu* pMenu) {
    // The recent-file placeholder becomes one item per file, "&1 path".
    QAction* marca = nullptr;
    for (QAction* a : pMenu->actions())
        if (a->property("qrxRecentes").toBool()) marca = a;
    if (!marca) return;
    // The old entries must be gone before the insertion point is looked up, or it could be one of
    // them. The actions stay in m_acoes for reuse.
    for (QAction* a : m_acoesRecentes) pMenu->removeAction(a);
    m_acoesRecentes.clear();
    CWinApp* app = AfxGetApp();
    const auto arquivos = app ? app->ArquivosRecentes() : std::vector<std::string>{};
    marca->setVisible(arquivos.empty());
    // The entries go right after their place, so the list stays where the menu has it.
    const auto lista = pMenu->actions();
    const auto pos = lista.indexOf(marca);
    // Null when the placeholder is the last item, and insertAction then appends. Inserting each
    // entry before this same action keeps them in list order.
    QAction* depois = pos + 1 < lista.size() ? lista[pos + 1] : nullptr;
    for (std::size_t k = 0; k < arquivos.size(); ++k) {
        // The position in the list is the offset of the command id: the first file has
        // ID_FILE_MRU_FILE1, the third ID_FILE_MRU_FILE1 + 2. The path is substituted last, so a
        // percent sign in it is not taken for a placeholder.
        QAction* a = Acao(ID_FILE_MRU_FILE1 + unsigned(k));
        a->setText(QString("&%1 %2").arg(k + 1).arg(QString::fromStdString(arquivos[k])));
        a->setVisible(true);
        pMenu->insertAction(depois, a);
        m_acoesRecentes.push_back(a);
    }
}

void CMDIFrameWnd::AtualizarMenu(QMenu* pMenu) {
    // OnInitMenu is for menus hanging directly on the bar; OnInitMenuPopup runs for nested ones as
    // well.
    if (pMenu->parent() == menuBar() || pMenu->parentWidget() == menuBar()) OnInitMenu();
    OnInitMenuPopup(pMenu);
    // Both lists are rebuilt before the loop, so that fresh recent-file entries get their state in
    // the same pass.
    MontarArquivosRecentes(pMenu);
    MontarListaJanelas(pMenu);
    for (QAction* a : pMenu->actions()) {
        if (a->isSeparator() || a->menu() || !a->isVisible()) continue;
        // The placeholder and the window list carry no command id, so there is no handler to ask
        // about them.
        if (a->property("qrxRecentes").toBool() || a->property("qrxListaJanelas").toBool()) continue;
        CCmdUIAcao ui(a);
        ui.DoUpdate(this, true);
    }
}

void CMDIFrameWnd::AtualizarBarras() {
    for (auto& [id, barra] : m_barras)
        for (QAction* a : barra->actions()) {
            if (a->isSeparator()) continue;
            CCmdUIAcao ui(a);
            ui.DoUpdate(this, true);
        }
}

QToolBar* CMDIFrameWnd::CriarBarra(unsigned nIdBarra, unsigned nIdRecurso, const std::string& titulo) {
    const BarraFerramentas* r = recursos::Barra(nIdRecurso);
    if (!r) return nullptr;
    QPixmap tira(QString::fromStdString(r->imagem));
    auto* barra = addToolBar(QString::fromStdString(titulo));
    // Qt's saveState and restoreState recognise a toolbar by its object name, so it must be set,
    // and stay the same between runs, for the layout to be restored.
    barra->setObjectName(QString("barra%1").arg(nIdBarra));
    barra->setIconSize(QSize(r->cxImagem, r->cyImagem));
    DefinirIdControle(barra, nIdBarra);
    int nImagem = 0;
    for (unsigned id : r->botoes) {
        // Id 0 marks a separator and takes no picture from the strip.
        if (id == 0) { barra->addSeparator(); continue; }
        QAction* a = Acao(id);
        // Pictures stand side by side in the strip: with a width of 16 the third button's is cut
        // from x = 32. An action that already has an icon from another bar keeps it, but nImagem
        // still advances, or the buttons after it would get the wrong picture.
        if (!tira.isNull() && a->icon().isNull())
            a->setIcon(QIcon(tira.copy(nImagem * r->cxImagem, 0, r->cxImagem, r->cyImagem)));
        ++nImagem;
        barra->addAction(a);
    }
    barra->setVisible(true);
    m_barras[nIdBarra] = barra;
    return barra;
}

void CMDIFrameWnd::RegistrarAlternanciaBarra(unsigned nIdBarra) {
    MapaDe(this)
        .Comando(nIdBarra, [this, nIdBarra] { OnBarCheck(nIdBarra); })
        .Atualizar(nIdBarra, [this](CCmdUI* ui) { OnUpdateControlBarMenu(ui); });
}

QToolBar* CMDIFrameWnd::Barra(unsigned nIdBarra) const {
    // find is used rather than operator[], which would add a null entry, and GetDockState
    // dereferences every entry.
    auto it = m_barras.find(nIdBarra);
    return it == m_barras.end() ? nullptr : it->second;
}

void CMDIFrameWnd::CriarBarraStatus(const std::vector<unsigned>& indicadores) {
    QStatusBar* s = statusBar();
    m_bBarraStatus = true;
    DefinirIdControle(s, ID_VIEW_STATUS_BAR);
    m_pMensagem = new QLabel(QString::fromStdString(CarregarString(IDS_MENSAGEM_OCIOSA)), s);
    // Stretch 1 gives the message the free width, and the indicators sit at the right as permanent
    // widgets.
    s->addWidget(m_pMensagem, 1);
    for (unsigned id : indicadores) {
        auto* l = new QLabel(QString::fromStdString(SubString(CarregarString(id), 0)), s);
        DefinirIdControle(l, id);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        s->addPermanentWidget(l);
    }
    s->setVisible(true);
}

void CMDIFrameWnd::SetMessageText(const std::string& texto) {
    if (m_pMensagem) m_pMensagem->setText(QString::fromStdString(texto));
    else statusBar()->showMessage(QString::fromStdString(texto));
}

void CMDIFrameWnd::OnBarCheck(unsigned nIdBarra) {
    QWidget* w = nIdBarra == ID_VIEW_STATUS_BAR ? static_cast<QWidget*>(statusBar()) : Barra(nIdBarra);
    // isHidden tells whether the bar itself was hidden, while isVisible is also false when just
    // the main window is not shown. Toggling by the latter would go wrong before the window
    // appears.
    if (w) w->setVisible(w->isHidden());
}

void CMDIFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    QWidget* w = pCmdUI->m_nID == ID_VIEW_STATUS_BAR ? static_cast<QWidget*>(statusBar()) : Barra(pCmdUI->m_nID);
    pCmdUI->Enable(w != nullptr);
    pCmdUI->SetCheck(w && !w->isHidden() ? 1 : 0);
}

// Offers the command to the active child, then to this frame's own map, then to the application,
// and stops at the first that handles it. A document can thus override a command the application
// also has.
bool CMDIFrameWnd::OnCmdMsg(unsigned nID, int nCode, void* pExtra, long* pResult, CCmdUI* pCmdUI) {
    if (m_pAtivo && !m_pAtivo->IsDestroying() && m_pAtivo->OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI))
        return true;
    if (DespacharProprio(nID, nCode, pExtra, pResult, pCmdUI)) return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pResult, pCmdUI);
}

void CMDIFrameWnd::OnDropFiles(const std::vector<std::string>& arquivos) {
    if (CWinApp* app = AfxGetApp())
        for (const auto& a : arquivos) app->OpenDocumentFile(a);
}

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* e) {
    // Any URL is welcome while dragging; which ones are local files is sorted out at the drop.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent* e) {
    if (SoltarArquivos(e->mimeData())) e->acceptProposedAction();
}

bool CMDIFrameWnd::SoltarArquivos(const QMimeData* dados) {
    std::vector<std::string> arquivos;
    for (const QUrl& u : dados->urls())
        if (u.isLocalFile()) arquivos.push_back(u.toLocalFile().toStdString());
    // A drop with nothing but remote URLs yields an empty list and is not accepted. In a mixed
    // drop the local files are opened and the rest ignored.
    if (arquivos.empty()) return false;
    OnDropFiles(arquivos);
    return true;
}

void CMDIFrameWnd::OnClose() {
    CWinApp* app = AfxGetApp();
    // A refused save cancels the whole exit before any document is closed.
    if (app && !app->SaveAllModified()) return;
    if (app) app->CloseAllDocuments(false);
    DestroyWindow();
}

bool CMDIFrameWnd::DestroyWindow() {
    if (m_bDestruindo) return false;
    // The children first, each without its close message.
    std::vector<CFrameWnd*> filhos;
    for (CFrameWnd* f : Frames())
        if (f != this && dynamic_cast<CMDIChildWnd*>(f)) filhos.push_back(f);
    for (CFrameWnd* f : filhos) f->DestroyWindow();
    m_pAtivo = nullptr;
    CFrameWnd::DestroyWindow();
    if (g_pPrincipal == this) {
        // The main window gone, the program ends (once its loop runs).
        g_pPrincipal = nullptr;
        // The frame is deleted once the event loop gets to it, so the application must not keep a
        // pointer to it.
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
        QCoreApplication::exit(0);
    }
    return true;
}

void CMDIFrameWnd::closeEvent(QCloseEvent* e) {
    if (m_bDestruindo) return;
    e->ignore();
    OnClose();
}

// Gives the button's rectangle in screen coordinates, with right and bottom just past the edge: a
// button at x = 100 with width 24 ends at 124. A missing bar, or a command with no button on it,
// gives a default rectangle.
Retangulo CMDIFrameWnd::RetanguloBotao(unsigned nIdBarra, unsigned nComando) const {
    QToolBar* b = Barra(nIdBarra);
    auto it = m_acoes.find(nComando);
    QWidget* w = (b && it != m_acoes.end()) ? b->widgetForAction(it->second) : nullptr;
    if (!w) return {};
    QPoint p = w->mapToGlobal(QPoint(0, 0));
    return {p.x(), p.y(), p.x() + w->width(), p.y() + w->height()};
}

namespace {
EscolhaPopup g_escolhaPopup;
} // namespace

EscolhaPopup InstalarEscolhaPopup(EscolhaPopup f) {
    // The swap hands back the chooser that was installed before, so a caller can put it back
    // afterwards.
    std::swap(f, g_escolhaPopup);
    return f;
}

unsigned AbrirMenuPopup(const std::vector<ItemMenu>& itens, int x, int y, CWnd* pDestino) {
    QMenu menu(pDestino ? pDestino->GetWidget() : nullptr);
    std::vector<std::pair<unsigned, bool>> estado;
    for (const ItemMenu& it : itens) {
        if (it.tipo == ItemMenu::Separador) {
            menu.addSeparator();
            continue;
        }
        if (it.tipo != ItemMenu::Item) continue;
        QAction* a = menu.addAction(QString::fromStdString(it.texto));
        a->setData(it.nId);
        CCmdUIAcao ui(a);
        ui.DoUpdate(pDestino, true);
        // Id and enabled state are noted after the update, so a chooser function sees what the
        // user would see in the menu.
        estado.emplace_back(it.nId, a->isEnabled());
    }
    return ExecutarMenuPopup(menu, estado, x, y, pDestino);
}

// Returns the chosen command, or 0 for none. An installed chooser takes precedence over showing
// the menu. The choice has already been sent to pDestino when this returns, so a caller that
// passes a target must not run it again.
unsigned ExecutarMenuPopup(QMenu& menu, const std::vector<std::pair<unsigned, bool>>& estado, int x, int y,
                           CWnd* pDestino) {
    unsigned nEscolhido = 0;
    if (g_escolhaPopup) {
        nEscolhido = g_escolhaPopup(estado);
    } else if (SemTela("popup menu")) {
        nEscolhido = 0;
    } else if (QAction* a = menu.exec(QPoint(x, y))) {
        nEscolhido = a->data().toUInt();
    }
    if (nEscolhido && pDestino) pDestino->SendMessage(WM_COMMAND, nEscolhido);
    return nEscolhido;
}

void CMDIFrameWnd::GetDockState(CDockState& estado) const {
    estado.Clear();
    for (const auto& [nId, pBarra] : m_barras)
        estado.m_barras.push_back({nId, !pBarra->isHidden(), int(toolBarArea(pBarra))});
    if (m_bBarraStatus) estado.m_barras.push_back({ID_VIEW_STATUS_BAR, !statusBar()->isHidden(), 0});
    QByteArray b = saveState();
    // A Qt record above the limit is left out whole, since a truncated one could not be restored.
    // SetDockState then works from each bar's stored area.
    if (std::size_t(b.size()) <= CDockState::kMaxDisposicao) estado.m_disposicao.assign(b.begin(), b.end());
}

void CMDIFrameWnd::SetDockState(const CDockState& estado) {
    if (estado.IsEmpty()) return;
    // Qt checks its own record and refuses one it cannot read; the entries then set what is shown.
    if (!estado.m_disposicao.empty())
        restoreState(QByteArray(reinterpret_cast<const char*>(estado.m_disposicao.data()),
                                qsizetype(estado.m_disposicao.size())));
    for (const CDockState::Barra& e : estado.m_barras) {
        // The entries come after restoreState so that their visibility wins over the one in Qt's
        // record.
        if (e.nId == ID_VIEW_STATUS_BAR && m_bBarraStatus) {
            statusBar()->setVisible(e.bVisivel);
        } else if (QToolBar* pBarra = Barra(e.nId)) {
            const auto area = Qt::ToolBarArea(e.nArea);
            // Without Qt's record a bar is at least put back on its side of the window. The number
            // must be one of the four real areas, and a bar already there is not moved, because
            // addToolBar would put it at the end of its row.
            if (estado.m_disposicao.empty() &&
                (area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea || area == Qt::LeftToolBarArea ||
                 area == Qt::RightToolBarArea) && toolBarArea(pBarra) != area)
                addToolBar(area, pBarra);
            pBarra->setVisible(e.bVisivel);
        }
    }
}

void CMDIFrameWnd::OrdenarIcones() {
    // Minimised children in a row along the bottom of the area.
    int x = 0;
    for (QMdiSubWindow* s : m_pArea->subWindowList())
        if (s->isMinimized()) {
            s->move(x, m_pArea->viewport()->height() - s->height());
            x += s->width();
        }
}

void CMDIFrameWnd::MontarListaJanelas(QMenu* pMenu) {
    // The window menu (the one with Cascade) ends with the list of the open children.
    bool bJanela = false;
    for (QAction* a : pMenu->actions())
        if (!a->menu() && (a->data().toUInt() == ID_WINDOW_CASCADE || a->data().toUInt() == ID_WINDOW_ARRANGE))
            bJanela = true;
    if (!bJanela) return;
    for (QAction* a : pMenu->actions())
        if (a->property("qrxListaJanelas").toBool()) {
            // removeAction only detaches the item, so the old entries must also be deleted or they
            // would pile up with each opening of the menu.
            pMenu->removeAction(a);
            a->deleteLater();
        }
    std::vector<CMDIChildWnd*> filhos;
    for (QMdiSubWindow* s : m_pArea->subWindowList())
        if (auto* c = dynamic_cast<CMDIChildWnd*>(JanelaDe(s->widget())); c && !c->IsDestroying()) filhos.push_back(c);
    if (filhos.empty()) return;
    QAction* sep = pMenu->addSeparator();
    sep->setProperty("qrxListaJanelas", true);
    for (std::size_t i = 0; i < filhos.size(); ++i) {
        CMDIChildWnd* c = filhos[i];
        QAction* a = pMenu->addAction(QString("&%1 %2").arg(i + 1).arg(c->SubJanela()->windowTitle()));
        a->setProperty("qrxListaJanelas", true);
        a->setCheckable(true);
        a->setChecked(c == m_pAtivo);
        // The item may outlive the child it names, for example when the child is closed before the
        // next rebuild. The guarded pointer turns null then, and the click does nothing.
        QPointer<QWidget> alvo(c);
        QObject::connect(a, &QAction::triggered, this, [this, alvo] {
            if (alvo) MDIActivate(static_cast<CMDIChildWnd*>(alvo.data()));
        });
    }
}
