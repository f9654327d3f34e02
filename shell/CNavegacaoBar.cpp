/*
 * Shows the study's sections as a tree docked at the left of the main window and turns a selected
 * node into a menu command. One static table drives it: ConstruirArvore makes one item per row in
 * table order, and OnSelchangedArvore finds the command by the item's position. Create must come
 * first and leaves the tree hidden; ConstruirArvore fills and shows it, and Esvaziar clears it
 * again. While m_bConstruindo is set, selection changes are ignored. A press on the node already
 * selected goes through the event filter, because the tree reports no change for it.
 */
#include "shell/CNavegacaoBar.h"

#include "shell/CMainFrame.h"

#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTreeWidget>

#include <algorithm>

// Rows are in display order, and each belongs to the nearest row above it that is one level lower.
// A row may be at most one level deeper than the row before it. Command 0 marks a group, which
// posts nothing; a top-level row may carry a command too, as 32843 does. Inserting a row above the
// second one also moves kNoSelecionadoInicial.
const std::vector<CNavegacaoBar::No>& CNavegacaoBar::Nos() {
    static const std::vector<No> nos = {
        {0, "Dados Empreendimento", 32905},
        {0, "Dados Cenário Básico", 0},
        {1, "Produtos", 32796},
        {1, "Insumos Principais", 32797},
        {1, "Demais Insumos", 32798},
        {0, "Demais Cenários", 0},
        {1, "Produtos", 32799},
        {1, "Insumos Principais", 32868},
        {1, "Demais Insumos", 32869},
        {0, "Rendimentos e Consumos", 0},
        {1, "Balanço de Massa", 32892},
        {1, "Necessidade Insumos Principais", 32897},
        {0, "Cenários", 0},
        {1, "Básico", 32870},
        {1, "Otimista", 32871},
        {1, "Mais Otimista", 32872},
        {1, "Otimista Máximo", 32873},
        {1, "Pessimista", 32874},
        {1, "Mais Pessimista", 32875},
        {1, "Pessimista Máximo", 32876},
        {0, "Diagrama de Paretto", 32843},
        {0, "Receitas", 0},
        {1, "Sobre Produtos", 32899},
        {1, "Diagrama de Paretto", 32900},
        {0, "Alíquotas", 0},
        {1, "Produtos", 32884},
        {1, "Insumos Principais", 32885},
        {1, "Demais Insumos", 32886},
        {1, "IR / Constribuição Social", 32890},
        {0, "Custos", 0},
        {1, "Custos Variáveis", 32914},
        {1, "Custos Fixos", 32910},
        {1, "Custo Total", 32915},
        {1, "Diagrama de Paretto", 32912},
        {0, "Capital de Giro", 0},
        {1, "Parâmetros e Prazos", 0},
        {2, "Produtos", 32917},
        {2, "Insumos Principais", 32918},
        {2, "Demais Insumos", 32919},
        {2, "Custos Variáveis", 32926},
        {2, "Custos Fixos", 32927},
        {1, "Parâmetros Adicionais", 32921},
        {1, "Cálculo do Capital de Giro", 32923},
        {0, "Custo Reedição", 0},
        {1, "Benfeitorias Existentes", 32877},
        {1, "Parâmetros adicionais", 32891},
        {1, "Dados para Depreciação Contábil", 32887},
        {1, "Depreciação Contábil", 32888},
        {1, "Resultados de Reedição", 32889},
        {0, "Equipamentos", 0},
        {1, "Depreciação Física/Manutenção", 32924},
        {1, "Criticidade - Depreciação Física/Manutenção", 0},
        {2, "Equipamentos", 32883},
        {2, "Obsoletismo", 32800},
        {2, "Custo de Manutenção", 32898},
        {1, "Depreciação Caires", 32925},
        {0, "Avaliação do Empreendimento", 0},
        {1, "Fluxo de Caixa", 32894},
        {1, "Resultados e Estatísticas", 32895},
        {1, "Valor a ser adotado", 32930},
    };
    return nos;
}

namespace {
// An index into Nos(). It must point to a row with command 0, since the selection made after
// building is handled like the user's.
constexpr std::size_t kNoSelecionadoInicial = 1; // "Dados Cenário Básico"

// The classic tree look: dotted lines between the nodes and boxed plus and minus buttons.
QStyle* EstiloArvore() {
    // Setting a style on a widget does not hand over ownership, so one shared object is kept here.
    // The QPointer turns null if that object is destroyed, and the next call makes another.
    static QPointer<QStyle> estilo;
    if (!estilo) estilo = QStyleFactory::create("Windows");
    return estilo;
}
// The bar has no caption: an empty title of no size.
class SemTitulo : public QWidget {
public:
    using QWidget::QWidget;
    // Both hints are needed: the dock would otherwise reserve a strip for the title widget.
    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};
} // namespace

CNavegacaoBar::CNavegacaoBar() = default;

CNavegacaoBar::~CNavegacaoBar() {
    // Taken off first, so that no late event of the tree reaches a bar already being destroyed.
    if (m_arvore) m_arvore->viewport()->removeEventFilter(this);
}

bool CNavegacaoBar::Create(CMDIFrameWnd* pPrincipal) {
    if (!pPrincipal) return false;
    m_pDoca = new QDockWidget(pPrincipal);
    m_pDoca->setObjectName(QString("barra%1").arg(ID_BARRA));
    m_pDoca->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_pDoca->setAllowedAreas(Qt::LeftDockWidgetArea);
    m_pDoca->setTitleBarWidget(new SemTitulo(m_pDoca));
    // The bar's template lays it out; its height then follows the frame.
    if (!CDialogBar::Create(pPrincipal, IDD, CBRS_LEFT, ID_BARRA)) return false;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    // The template's width becomes the lower limit that the size hints and AjustarLargura use from
    // here on.
    setMinimumWidth(width());
    // The dock becomes the bar's Qt parent. The bar is a member of CMainFrame, destroyed before
    // the frame's child widgets, and leaves the dock at that point, so it is not deleted twice.
    m_pDoca->setWidget(this);
    pPrincipal->addDockWidget(Qt::LeftDockWidgetArea, m_pDoca);

    m_arvore = qobject_cast<QTreeWidget*>(ControleFilho(IDC_ARVORE));
    if (!m_arvore) return false;
    m_arvore->setStyle(EstiloArvore());
    m_arvore->setHeaderHidden(true);
    m_arvore->setColumnCount(1);
    m_arvore->setRootIsDecorated(true);
    m_arvore->setItemsExpandable(true);
    m_arvore->setSelectionMode(QAbstractItemView::SingleSelection);
    m_arvore->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_arvore->setAllColumnsShowFocus(true);
    m_arvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_arvore->setExpandsOnDoubleClick(true);
    m_arvore->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_arvore->header()->setStretchLastSection(false);
    QObject::connect(m_arvore, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelchangedArvore(); });
    // Mouse presses arrive at the viewport, not at the tree widget, so the filter has to sit
    // there.
    m_arvore->viewport()->installEventFilter(this);
    m_arvore->hide();
    return true;
}

void CNavegacaoBar::ConstruirArvore(int nEstado) {
    m_estadoNavegacao = nEstado;
    if (!m_arvore) m_arvore = qobject_cast<QTreeWidget*>(ControleFilho(IDC_ARVORE));
    if (!m_arvore) return;
    // Clearing the old items can change the selection; the flag keeps that from being looked up in
    // lists that are half rebuilt.
    m_bConstruindo = true;
    m_arvore->clear();
    m_itens.clear();
    if (m_arvore->isHidden()) {
        OnSize();
        m_arvore->show();
    }
    // Holds the open branch, one item per level. For the level 2 "Produtos" (32917) it is "Capital
    // de Giro", "Parâmetros e Prazos", and the parent is entry 1. When "Parâmetros Adicionais"
    // follows at level 1, entry 0 is the parent and the deeper entries are cut off.
    std::vector<QTreeWidgetItem*> pais;
    for (const No& no : Nos()) {
        QTreeWidgetItem* item = no.nNivel == 0 || pais.size() < std::size_t(no.nNivel)
                                    ? new QTreeWidgetItem(m_arvore)
                                    : new QTreeWidgetItem(pais[no.nNivel - 1]);
        const QString texto = QString::fromUtf8(no.texto);
        item->setText(0, texto);
        item->setToolTip(0, texto);
        pais.resize(no.nNivel);
        pais.push_back(item);
        // Keeps m_itens[i] matched to Nos()[i], which the command lookup and the width measuring
        // rely on.
        m_itens.push_back(item);
    }
    m_bConstruindo = false;
    AjustarLargura();
    // Selecting a group posts nothing.
    m_arvore->setCurrentItem(m_itens[kNoSelecionadoInicial]);
}

void CNavegacaoBar::AjustarLargura() {
    // Wide enough for the texts of the first two levels, within a quarter of the frame; the
    // deeper and longer texts scroll and show in full as tips.
    auto* pPrincipal = qobject_cast<QMainWindow*>(m_pDoca ? m_pDoca->parentWidget() : nullptr);
    if (!pPrincipal || !m_arvore) return;
    // Each level is indented once more than its number, because the root nodes have their own
    // button column: at an indentation of 20, a level 1 text starts at 40.
    QFontMetrics fm(m_arvore->font());
    int nTexto = 0;
    for (std::size_t i = 0; i < m_itens.size(); ++i)
        if (Nos()[i].nNivel <= 1)
            nTexto = std::max(nTexto, fm.horizontalAdvance(m_itens[i]->text(0)) + m_arvore->indentation() * (Nos()[i].nNivel + 1));
    const int nBarra = m_arvore->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a minimum of 180, texts of 250 and a scroll bar of 17 this gives 279. A frame 1000 wide
    // limits it to 250; in one 600 wide the quarter is 150, below the minimum, so 180 stands.
    int nLargura = std::max(minimumWidth(), nTexto + nBarra + 12);
    nLargura = std::min(nLargura, std::max(minimumWidth(), pPrincipal->width() / 4));
    pPrincipal->resizeDocks({m_pDoca}, {nLargura}, Qt::Horizontal);
}

// Clearing the tree deletes its items, so m_itens must be emptied with it or it would hold
// dangling pointers. The state -1 is set even when there is no tree.
void CNavegacaoBar::Esvaziar() {
    m_estadoNavegacao = -1;
    if (!m_arvore) return;
    m_bConstruindo = true;
    m_arvore->hide();
    m_arvore->clear();
    m_itens.clear();
    m_bConstruindo = false;
    Ocultar();
}

void CNavegacaoBar::OnSelchangedArvore() {
    if (m_bConstruindo || !m_arvore) return;
    const QList<QTreeWidgetItem*> sel = m_arvore->selectedItems();
    if (sel.isEmpty()) return;
    for (std::size_t i = 0; i < m_itens.size(); ++i)
        if (m_itens[i] == sel.front()) {
            // Posted rather than called, so the command runs after the tree has finished handling
            // the click or key that changed the selection.
            if (unsigned nComando = Nos()[i].nComando)
                if (CMDIFrameWnd* f = JanelaPrincipal()) f->PostMessage(WM_COMMAND, nComando, 0);
            return;
        }
}

void CNavegacaoBar::OnClickArvore(int xTela, int yTela) {
    if (!m_arvore) return;
    // At this moment the current item is still the one from before the press. A press on another
    // node therefore fails the rectangle test below and is left to the ordinary selection change,
    // so one click posts one command.
    QTreeWidgetItem* item = m_arvore->currentItem();
    if (!item || !item->isSelected()) return;
    QRect r = m_arvore->visualItemRect(item);
    // The row counts over its full width, including the area of the plus and minus buttons. The
    // right edge is inclusive: a viewport 200 wide ends at 199.
    r.setLeft(0);
    r.setRight(m_arvore->viewport()->width() - 1);
    const QRect tela(m_arvore->viewport()->mapToGlobal(r.topLeft()), r.size());
    if (!tela.contains(xTela, yTela)) return;
    // Clearing raises a selection change with nothing selected, which OnSelchangedArvore ignores;
    // selecting the item again raises a second one, which posts its command anew.
    m_arvore->clearSelection();
    m_arvore->setCurrentItem(item);
}

void CNavegacaoBar::OnSize() {
    if (!m_arvore) return;
    // The tree's own border goes outside the bar, so the bar's edge is the tree's. Only the
    // frame's width: moving it further would hide part of the first and last rows.
    const int b = m_arvore->frameWidth();
    // With a border of 2, a bar 200 wide gets a tree from -2 with a width of 204, so both side
    // borders fall outside.
    m_arvore->setGeometry(-b, -b, width() + 2 * b, height() + 2 * b);
    m_arvore->update();
}

// A height of 0 leaves the dock free to follow the frame; the width stays at the template's.
QSize CNavegacaoBar::minimumSizeHint() const { return {minimumWidth(), 0}; }
QSize CNavegacaoBar::sizeHint() const { return {minimumWidth(), 0}; }

void CNavegacaoBar::resizeEvent(QResizeEvent* e) {
    CDialogBar::resizeEvent(e);
    OnSize();
}

bool CNavegacaoBar::eventFilter(QObject* o, QEvent* e) {
    // The click is heard before the tree moves its selection, as the tree's own click notice is.
    if (m_arvore && o == m_arvore->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
            const QPoint p = m->globalPosition().toPoint();
            OnClickArvore(p.x(), p.y());
        }
    }
    // The press is passed on, so the tree still selects, expands and scrolls as usual.
    return CDialogBar::eventFilter(o, e);
}

void CNavegacaoBar::Mostrar(bool bMostrar) {
    // Once docked, the dock is what shows or hides; hiding the bar alone would leave an empty dock
    // in the frame.
    if (m_pDoca) m_pDoca->setVisible(bMostrar);
    else setVisible(bMostrar);
}

// Tests the explicit hidden flag rather than visibility on the screen, so the answer holds while
// the main window itself is not shown yet.
bool CNavegacaoBar::Visivel() const { return m_pDoca ? !m_pDoca->isHidden() : !isHidden(); }

CNavegacaoBar* BarraNavegacao() {
    // Null when there is no main window or it is of another class; callers must test for it.
    auto* f = dynamic_cast<CMainFrame*>(JanelaPrincipal());
    return f ? f->BarraNavegacao() : nullptr;
}
