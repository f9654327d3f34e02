/*
 * Keeps a report window's surroundings in step with its document type. Creation puts the ruler in
 * the layout and gives it a way to find the active view. OnEstadoBarras either saves the main
 * window's bars and the ruler into the layout the application holds for a type, or applies that
 * layout together with the type's icon. The other handlers refresh the ruler, compare a path with
 * the open document's and open the colour popup.
 */
#include "editor/CDocChildFrame.h"

#include "editor/CAplicacaoEditor.h"
#include "editor/CMenuCores.h"
#include "editor/TiposDocumento.h"

#include <QBoxLayout>
#include <QMdiSubWindow>
#include <QToolBar>

namespace {
constexpr unsigned kBarraFormatacao = 32839;
constexpr std::size_t kMaxCaminho = 256; // the longest text the question carries
} // namespace

CDocChildFrame::CDocChildFrame() {
    // The order matters: OnEstadoBarras takes index 0 for rich, 1 for text and 2 for Write.
    const unsigned ids[] = {ID_ICONE_RICO, ID_ICONE_TEXTO, ID_ICONE_WRITE};
    for (std::size_t i = 0; i < m_icones.size(); ++i)
        m_icones[i] = QIcon(QString(":/icones/%1.png").arg(ids[i]));
    MapaDe(this).Comando(ID_COR, &CDocChildFrame::OnFormatarCor);
}

CDocChildFrame::~CDocChildFrame() = default;

bool CDocChildFrame::PreCreateWindow(unsigned& dwStyle) {
    if (!CMDIChildWnd::PreCreateWindow(dwStyle)) return false;
    // Replaces the whole style, so whatever the base class chose is dropped; the base call matters
    // for its refusal.
    dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return true;
}

int CDocChildFrame::OnCreate() {
    if (CMDIChildWnd::OnCreate() == -1) return -1;
    if (!m_wndRegua.Create(this, 0, CReguaBar::ID_BARRA)) return -1;
    // The ruler asks for the view at each use, since none exists yet at this point; a view that is
    // no CVistaRegua comes back as null.
    m_wndRegua.DefinirFonteVista([this] { return dynamic_cast<CVistaRegua*>(GetActiveView()); });
    // The ruler sits above the view the client step adds after it.
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertWidget(0, &m_wndRegua);
    return 0;
}

void CDocChildFrame::ActivateFrame(int) {
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
    OnIdleUpdateCmdUI();
    if (CMDIFrameWnd* f = GetMDIFrame()) f->AtualizarBarras();
    update();
}

void CDocChildFrame::OnIdleUpdateCmdUI() {
    if (m_wndRegua.isVisible()) m_wndRegua.OnUpdateCmdUI();
}

unsigned CDocChildFrame::IconeTipo(int nTipo) {
    if (nTipo == TIPO_DOC_WRITE) return ID_ICONE_WRITE;
    if (EhTipoTexto(nTipo)) return ID_ICONE_TEXTO;
    return ID_ICONE_RICO;
}

long CDocChildFrame::OnEstadoBarras(std::uintptr_t w, std::intptr_t t) {
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (t == -1 || !app || t < TIPO_DOC_WORD2 || t > TIPO_DOC_EMBUTIDO) return 0;
    const int nTipo = int(t);
    CDockState& estado = app->ObterEstadoBarras(nTipo, true);
    CMDIFrameWnd* principal = GetMDIFrame();
    if (w == 0) {
        // The save starts from an empty layout, and the ruler's entry is added after the main
        // window's bars have been collected.
        estado.Clear();
        if (principal) principal->GetDockState(estado);
        // The ruler is this window's own bar: its visibility travels with the type's layout.
        if (CDockState::Barra* b = estado.Encontrar(CReguaBar::ID_BARRA)) b->bVisivel = !m_wndRegua.isHidden();
        else estado.m_barras.push_back({CReguaBar::ID_BARRA, !m_wndRegua.isHidden(), 0});
        return 0;
    }
    QToolBar* barraFormatacao = principal ? principal->Barra(kBarraFormatacao) : nullptr;
    const bool bTexto = EhTipoTexto(nTipo);
    // Hidden before the layout is applied. The ruler's saved entry is read in the rich branch
    // further down, not for text types.
    if (bTexto) {
        if (barraFormatacao) barraFormatacao->hide();
        m_wndRegua.hide();
    }
    m_nIconeAtual = IconeTipo(nTipo);
    const QIcon& icone = m_icones[m_nIconeAtual == ID_ICONE_RICO ? 0 : m_nIconeAtual == ID_ICONE_TEXTO ? 1 : 2];
    setWindowIcon(icone);
    if (QMdiSubWindow* sub = SubJanela()) sub->setWindowIcon(icone);
    if (principal) principal->SetDockState(estado);
    if (!bTexto) {
        // A rich type with no layout of its own yet shows the format bar and the ruler (a text
        // report opened first must not leave them hidden for every later rich report).
        const CDockState::Barra* regua = estado.Encontrar(CReguaBar::ID_BARRA);
        m_wndRegua.setVisible(regua ? regua->bVisivel : true);
        // Runs after SetDockState, so it settles the format bar just for a layout that has no
        // entry for it.
        if (barraFormatacao && !estado.Encontrar(kBarraFormatacao)) barraFormatacao->show();
    }
    return 0;
}

long CDocChildFrame::OnMensagemAbrirArquivo(const std::string& caminho) {
    QString texto = QString::fromStdString(caminho.substr(0, kMaxCaminho));
    CDocument* doc = GetActiveDocument();
    // An empty path answers 0 at once; otherwise it would equal the empty path name of a document
    // not yet saved.
    if (texto.isEmpty() || !doc) return 0;
    return texto.compare(QString::fromStdString(doc->GetPathName()), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

void CDocChildFrame::OnFormatarCor() {
    CMDIFrameWnd* principal = GetMDIFrame();
    if (!principal) return;
    CMenuCores menu;
    // The button's rectangle places the popup: its left edge and bottom give the corner where the
    // menu opens.
    const Retangulo r = principal->RetanguloBotao(kBarraFormatacao, ID_COR);
    menu.TrackPopupMenu(r.left, r.bottom, this);
}
