/*
 * Assembles the main window and keeps it in step with the application object. The constructor
 * binds commands to handlers; PreCreateWindow takes the restored rectangle from CQuorimexApp;
 * OnCreate builds the bars, the navigation tree and the hidden calculator in an order its later
 * steps depend on. Size and move events write the rectangle back to the same field. Documents and
 * the printer list reach the window through a static hook and a registered listener, both
 * withdrawn in the destructor. Handlers that need the application object fetch it on each call and
 * cope with null.
 */
#include "shell/CMainFrame.h"

#include "shell/CJanelaAbertura.h"
#include "shell/CQuorimexApp.h"

#include "model/CQuorimexDoc.h"
#include "results/CTabelaRossDlg.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>
#include <QWindowStateChangeEvent>

#include <cstring>

namespace {
// Asked again at each command update, so the help items follow the help file's presence without
// any state kept here.
bool TemAjuda() { return !CQuorimexApp::ArquivoAjuda().empty(); }
} // namespace

CMainFrame::CMainFrame() {
    MapaDe(this)
        .Comando(ID_CALCULADORA, &CMainFrame::OnCalculadora)
        .Atualizar(ID_CALCULADORA, &CMainFrame::OnUpdateCalculadora)
        .Comando(ID_TABELA_ROSS, &CMainFrame::OnTabelaRossHeidecke)
        .Comando(ID_HELP, &CMainFrame::OnAjuda)
        .Comando(ID_HELP_INDEX, &CMainFrame::OnAjuda)
        .Comando(ID_HELP_FINDER, &CMainFrame::OnAjuda)
        .Comando(ID_DEFAULT_HELP, &CMainFrame::OnAjuda)
        .Comando(ID_CONTEXT_HELP, &CMainFrame::OnModoAjudaContexto)
        .NotificacaoDados(NF_OBTER_FORMATO, ID_BARRA_FORMATACAO, &CMainFrame::OnObterFormato)
        .NotificacaoDados(NF_APLICAR_FORMATO, ID_BARRA_FORMATACAO, &CMainFrame::OnAplicarFormato);
    for (unsigned id : {ID_HELP, ID_HELP_INDEX, ID_HELP_FINDER, ID_DEFAULT_HELP})
        MapaDe(this).Atualizar(id, [](CCmdUI* ui) { ui->Enable(TemAjuda()); });
}

// The hook is static and the printer listener captures this window, so both must go before the
// bars they lead to are destroyed.
CMainFrame::~CMainFrame() {
    CQuorimexDoc::s_pfnSemEstudosAbertos = nullptr;
    if (CQuorimexApp* app = AppQuorimex()) app->RemoverJanelaImpressora(&m_wndFormatacao);
}

bool CMainFrame::PreCreateWindow(unsigned& dwStyle) {
    // The class a second copy looks for.
    setObjectName("QuorimexClass");
    // Without an application object there is no saved rectangle, and the window keeps its default
    // placement.
    CQuorimexApp* app = AppQuorimex();
    if (!app) return true;
    const RECT& r = app->m_rectJanela;
    // With no primary screen the rectangle is empty, its width is 0, no corner passes the test
    // below and the saved placement is ignored.
    QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    auto dentro = [&tela](int x, int y) { return x >= 0 && y >= 0 && x < tela.width() && y < tela.height(); };
    // Corners first: once both lie on the screen the size cannot overflow, whatever the
    // setting held.
    if (dentro(r.left, r.top) && dentro(r.right, r.bottom) && r.right > r.left && r.bottom > r.top)
        setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return true;
}

// Returns -1 at the first bar that cannot be made. The order matters: the loop over the five bars
// uses each one without a null test, and the toolbar break needs the format bar, so all of them
// must exist by then.
int CMainFrame::OnCreate() {
    CJanelaAbertura::MostrarAbertura(this);
    if (!CriarBarra(ID_BARRA_PADRAO, 131, "Padrão")) return -1;
    if (!(m_wndBarraEdicao = CriarBarra(ID_BARRA_EDICAO, 198, "Edição"))) return -1;
    if (!CriarBarra(ID_BARRA_CALCULO, 188, "Ferramentas")) return -1;
    if (!CriarBarraFormatacao()) return -1;
    if (!CriarBarra(ID_BARRA_OPCOES, 265, "Opções")) return -1;
    if (!CriarBarraStatus()) return -1;
    for (unsigned id : {ID_BARRA_PADRAO, ID_BARRA_EDICAO, ID_BARRA_CALCULO, ID_BARRA_FORMATACAO, ID_BARRA_OPCOES}) {
        QToolBar* b = Barra(id);
        b->setMovable(true);
        b->setFloatable(true);
        b->setAllowedAreas(Qt::AllToolBarAreas);
    }
    // The bars the "Exibir" menu shows and hides ("Padrão" and the status bar have the
    // framework's toggles). "Opções" has none: 32843 is the study window's Pareto command.
    for (unsigned id : {ID_BARRA_EDICAO, ID_BARRA_CALCULO, ID_BARRA_FORMATACAO}) RegistrarAlternanciaBarra(id);
    // "Padrão", "Edição" and "Ferramentas" side by side; the format bar and "Opções" on a
    // second row.
    insertToolBarBreak(m_wndFormatacao.Barra());
    // A template without the tree control also ends here, since Create then returns false.
    if (!m_wndNavegacao.Create(this)) return -1;
    // The last study closing empties the tree.
    CQuorimexDoc::s_pfnSemEstudosAbertos = [] {
        // Looked up through the main window at each call rather than captured, so the hook holds
        // no pointer and a null bar is simply skipped.
        if (CNavegacaoBar* b = ::BarraNavegacao()) b->Esvaziar();
    };
    // The format bar's boxes wait for a view that edits text.
    m_wndFormatacao.m_comboNome.EnableWindow(false);
    m_wndFormatacao.m_comboTamanho.EnableWindow(false);
    MapaDe(this)
        .Comando(ID_BARRA_NAVEGACAO, [this] { m_wndNavegacao.Mostrar(!m_wndNavegacao.Visivel()); })
        .Atualizar(ID_BARRA_NAVEGACAO, [this](CCmdUI* ui) {
            ui->Enable(true);
            ui->SetCheck(m_wndNavegacao.Visivel() ? 1 : 0);
        });
    // Made once, hidden, owned by the main window; it keeps its display while hidden.
    m_pCalculadora = std::make_unique<CCalculadoraDlg>(this);
    // A calculator that cannot be created does not stop the window: the pointer goes back to null,
    // which greys its command in OnUpdateCalculadora and makes OnCalculadora return at once.
    if (!m_pCalculadora->Create(IDD_CALCULADORA, this)) m_pCalculadora.reset();
    m_estadoBarras.Clear();
    return 0;
}

bool CMainFrame::CriarBarraFormatacao() {
    CQuorimexApp* app = AppQuorimex();
    // Without an application object the bar gets the small icons (bitmap 174) and the extended
    // font enumeration.
    bool bGrandes = app && app->m_bIconesGrandes;
    CComboNomeFonte::s_bEnumeracaoEstendida = !app || app->m_bWindows4;
    QToolBar* pBarra = CriarBarra(ID_BARRA_FORMATACAO, bGrandes ? 179 : 174, CarregarString(IDS_FORMATAR));
    // Listening to the printer starts after this succeeds, so a bar that failed to build is not
    // registered.
    if (!pBarra || m_wndFormatacao.OnCreate(this, pBarra) != 0) return false;
    // The bar's font list follows the printer.
    if (app) app->AdicionarJanelaImpressora(&m_wndFormatacao, [this] { m_wndFormatacao.OnImpressoraMudou(); });
    m_wndFormatacao.PosicionarCombos();
    return true;
}

bool CMainFrame::CriarBarraStatus() {
    CMDIFrameWnd::CriarBarraStatus({ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL});
    return true;
}

void CMainFrame::ActivateFrame(int nCmdShow) {
    CMDIFrameWnd::ActivateFrame(nCmdShow);
    AtualizarBarras();
    update();
}

void CMainFrame::GarantirMaximizada() {
    // The half second gives a window manager time to act first. If it did, the frame already
    // covers the free area and nothing changes; if the frame is 1280 by 720 on a free area of 1920
    // by 1040, it is stretched. Being tied to this window, the timer dies with it.
    QTimer::singleShot(500, this, [this] {
        QScreen* s = screen();
        if (!s || !isMaximized()) return;
        QRect livre = s->availableGeometry();
        if (frameGeometry().width() < livre.width() || frameGeometry().height() < livre.height()) setGeometry(livre);
    });
}

// Can run any number of times without adding the tip twice. The help popup is recognised by its
// menu text, and a tip already at its head means there is nothing to do. A menu bar with no such
// popup gets the frame's own, which later calls then find like any other.
void CMainFrame::OnInitMenu() {
    const std::string ajuda = CarregarString(IDS_MENU_AJUDA);
    const QString dica = QString::fromStdString(CarregarString(IDS_DICA_DO_DIA));
    QMenu* pAjuda = nullptr;
    for (QAction* a : menuBar()->actions())
        if (a->menu() && a->text().toStdString() == ajuda) pAjuda = a->menu();
    QAction* pDica = Acao(ID_DICA_DO_DIA);
    if (pAjuda) {
        QList<QAction*> itens = pAjuda->actions();
        if (itens.isEmpty() || itens.front()->text() != dica) {
            // Both insertions go before the old first item, giving tip, separator, old items. In
            // an empty menu the null position appends them in the same order.
            QAction* pPrimeiro = itens.isEmpty() ? nullptr : itens.front();
            pDica->setText(dica);
            pAjuda->insertAction(pPrimeiro, pDica);
            pAjuda->insertSeparator(pPrimeiro);
        }
        return;
    }
    // Built once and reused; the test further down puts it back when the menu bar has lost it.
    if (!m_pAjudaPropria) {
        m_pAjudaPropria = new QMenu(QString::fromStdString(ajuda), this);
        pDica->setText(dica);
        m_pAjudaPropria->addAction(pDica);
    }
    if (!menuBar()->actions().contains(m_pAjudaPropria->menuAction())) menuBar()->addMenu(m_pAjudaPropria);
}

void CMainFrame::OnDropFiles(const std::vector<std::string>& arquivos) {
    // Only the first file of a drop is opened.
    if (arquivos.empty()) return;
    if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(arquivos.front());
}

void CMainFrame::OnSize(bool bMaximizada, bool bMinimizada) {
    CQuorimexApp* app = AppQuorimex();
    if (!app) return;
    app->m_bMaximizada = bMaximizada;
    // A maximised or minimised size must not replace the rectangle the window returns to.
    if (!bMaximizada && !bMinimizada) {
        QRect g = geometry();
        // Right and bottom are left plus width and top plus height, as PreCreateWindow subtracts
        // them again. QRect's own right() is one less: left 100 and width 1400 store 1500, not
        // 1499, so the size does not shrink at each save.
        app->m_rectJanela = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
}

void CMainFrame::OnMove() {
    CQuorimexApp* app = AppQuorimex();
    if (!app) return;
    // The normal geometry is preferred, with the current one as the fallback while Qt has none
    // recorded.
    QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    app->m_rectJanela = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Runs when activation is gained and when it is lost. While the window is not minimised each
// change takes a fresh copy of the bar layout; while it is minimised the last copy is applied.
void CMainFrame::OnActivate(bool bMinimizada) {
    if (bMinimizada) SetDockState(m_estadoBarras);
    else GetDockState(m_estadoBarras);
}

void CMainFrame::OnFontChange() {
    // The format bar hears of new fonts as of a printer change.
    CQuorimexApp* app = AppQuorimex();
    if (!app) return;
    // The loop walks a copy, so a listener that adds or removes an entry does not disturb it.
    auto lista = app->m_listaJanelasImpressora;
    for (auto& [pJanela, ouvir] : lista)
        if (pJanela && pJanela->GetDlgCtrlID() == ID_BARRA_FORMATACAO && ouvir) ouvir();
}

void CMainFrame::OnDevModeChange() {
    if (CQuorimexApp* app = AppQuorimex()) app->NotificarMudancaImpressora(false);
}

void CMainFrame::MostrarBarraNavegacao(bool bMostrar) {
    m_wndNavegacao.Mostrar(bMostrar);
    RecalcLayout();
}

void CMainFrame::OnCalculadora() {
    if (!m_pCalculadora) return;
    // Visibility is read from the dialog itself, so the toggle stays right when the calculator was
    // hidden by other means.
    const bool bMostrar = !m_pCalculadora->IsWindowVisible();
    m_pCalculadora->ShowWindow(bMostrar ? SW_SHOW : SW_HIDE);
    // Shown, it takes the keyboard, as a window shown by its command does.
    if (bMostrar) {
        m_pCalculadora->raise();
        m_pCalculadora->activateWindow();
    }
}

void CMainFrame::OnTabelaRossHeidecke() {
    CTabelaRossDlg dlg;
    dlg.DoModal();
}

void CMainFrame::OnUpdateCalculadora(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pCalculadora != nullptr);
    pCmdUI->SetCheck(m_pCalculadora && m_pCalculadora->IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnAjuda() {
    if (CQuorimexApp* app = AppQuorimex()) app->WinHelp(0, HELP_FINDER);
}

void CMainFrame::OnModoAjudaContexto() { QWhatsThis::enterWhatsThisMode(); }

// The sender must pass a whole NMFORMATACAO, of which pNotificacao is the leading header: the
// format is copied into its cf member. A null notification still refreshes m_formatoCaracteres.
void CMainFrame::OnObterFormato(NMHDR* pNotificacao, long* pResultado) {
    CHARFORMAT& cf = m_formatoCaracteres;
    CQuorimexApp* app = AppQuorimex();
    cf = FormatoCaracteresPadrao(app ? app->m_lfPadrao.lfFaceName : std::string());
    if (pNotificacao) std::memcpy(&reinterpret_cast<NMFORMATACAO*>(pNotificacao)->cf, &cf, sizeof cf);
    if (pResultado) *pResultado = 1;
}

// Answers 1 like the request above but applies nothing: the frame has no text of its own to
// format.
void CMainFrame::OnAplicarFormato(NMHDR*, long* pResultado) {
    if (pResultado) *pResultado = 1;
}

void CMainFrame::changeEvent(QEvent* e) {
    // Restoring may report the new state before the new size. OnSize then stores the old geometry
    // for a moment, and the resize event that follows corrects it.
    CMDIFrameWnd::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) OnActivate(isMinimized());
    else if (e->type() == QEvent::WindowStateChange) OnSize(isMaximized(), isMinimized());
    else if (e->type() == QEvent::FontChange) {
        OnFontChange();
    }
}

void CMainFrame::resizeEvent(QResizeEvent* e) {
    CMDIFrameWnd::resizeEvent(e);
    OnSize(isMaximized(), isMinimized());
}

void CMainFrame::moveEvent(QMoveEvent* e) {
    CMDIFrameWnd::moveEvent(e);
    // The position of a maximised or minimised window is kept out of the restored rectangle.
    if (!isMaximized() && !isMinimized()) OnMove();
}
