// The navigation bar: its nodes in order with the command each leaf posts to the main window
// (by selection, by keyboard and by clicking the selected row again), the tree built by the
// first study summary, kept while a study stays open and emptied when the last one closes,
// and the bar shown while a summary is active.
#include "shell/CNavegacaoBar.h"

#include "ProgramaEstudo.h"
#include "shell/CEstudo1View.h"
#include "platform/Impressao.h"

#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// One row of the expected tree. The level counts ancestors, so 0 is a top-level node, and the text
// is UTF-8, compared with what toStdString gives for column 0.
struct NoEsperado {
    int nNivel;
    const char* texto;
    unsigned nComando; // 0: a group
};
// The rows stand in depth-first order, so a row's position here is also the index given to the
// bar's Item(): 1 is "Dados Cenário Básico", 12 is "Cenários" and 57 is "Fluxo de Caixa". The
// tests below use those numbers directly, and a row added or removed above them shifts the
// numbers.
const NoEsperado kArvore[] = {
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

// Counts the steps up to the root: a top-level item has no parent and gives 0, while
// "Obsoletismo", under "Criticidade" and "Equipamentos", gives 2.
int Nivel(QTreeWidgetItem* item) {
    int n = 0;
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++n;
    return n;
}

// The tree's items in order, depth first.
std::vector<QTreeWidgetItem*> EmOrdem(QTreeWidget* t) {
    std::vector<QTreeWidgetItem*> v;
    // The iterator yields null once the tree is exhausted, which ends the loop. It takes no filter
    // flags, so items inside collapsed groups are visited too.
    for (QTreeWidgetItemIterator it(t); *it; ++it) v.push_back(*it);
    return v;
}

// A bar on a main window of its own; the frame hears every command a leaf can post.
class Navegacao : public ProgramaEstudo {
protected:
    void SetUp() override {
        // The base set-up comes first, since the next line already asks the main window for its
        // bar.
        ProgramaEstudo::SetUp();
        m_pBarra = Principal()->BarraNavegacao();
        // Groups carry 0 and are skipped, so a handler exists just for the leaves. The id is
        // captured by value, as each handler outlives its turn of the loop and must report its own
        // number.
        for (const NoEsperado& no : kArvore)
            if (unsigned id = no.nComando)
                MapaDe(static_cast<CMDIFrameWnd*>(Principal())).Comando(id, [this, id] { m_postados.push_back(id); });
    }
    // The commands the event loop delivered since the last call.
    std::vector<unsigned> Postados() {
        // Two passes, so that an event queued while the first one runs is delivered as well before
        // the list is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        std::vector<unsigned> p;
        // The swap hands over the collected ids and leaves m_postados empty, so each check sees
        // just what arrived since the one before.
        p.swap(m_postados);
        return p;
    }
    QTreeWidget* Arvore() const { return m_pBarra->Arvore(); }
    QTreeWidgetItem* Selecionado() const {
        // Gives null when nothing is selected, and otherwise the first selected item.
        auto s = Arvore()->selectedItems();
        return s.isEmpty() ? nullptr : s.front();
    }
    // The bar built and shown without a study window.
    void Construir() {
        m_pBarra->ConstruirArvore(0);
        // The bar has to be visible and laid out before keys and clicks are sent to it, hence the
        // event pass after this call.
        m_pBarra->Mostrar();
        QCoreApplication::processEvents();
    }

    // Borrowed from the main window in SetUp; the fixture never deletes it.
    CNavegacaoBar* m_pBarra = nullptr;
    std::vector<unsigned> m_postados;
};

TEST_F(Navegacao, EveryNodeInOrderAndEachLeafPostsItsCommandOnce) {
    Construir();
    std::vector<QTreeWidgetItem*> itens = EmOrdem(Arvore());
    // An assertion that stops the test, because the loops below index kArvore by the tree's own
    // size and would run past the table if the tree had more nodes.
    ASSERT_EQ(itens.size(), std::size(kArvore));
    for (std::size_t i = 0; i < itens.size(); ++i) {
        SCOPED_TRACE(kArvore[i].texto);
        EXPECT_EQ(itens[i]->text(0).toStdString(), kArvore[i].texto);
        EXPECT_EQ(Nivel(itens[i]), kArvore[i].nNivel);
        EXPECT_EQ(itens[i]->childCount() == 0, kArvore[i].nComando != 0) << "leaves post, groups hold";
        EXPECT_EQ(m_pBarra->Item(i), itens[i]);
    }
    // The freshly built tree starts on row 1. That is a group, so building the bar must not send
    // the user anywhere.
    EXPECT_EQ(Selecionado(), itens[1]) << "Dados Cenário Básico";
    EXPECT_TRUE(Postados().empty()) << "selecting a group posts nothing";

    for (std::size_t i = 0; i < itens.size(); ++i) {
        SCOPED_TRACE(kArvore[i].texto);
        // Row 1 is selected at this point, so even the first step, to row 0, is a real change of
        // selection and must post 32905.
        Arvore()->setCurrentItem(itens[i]);
        // Stays empty for a group. For a leaf it holds one id, so a command posted twice fails the
        // comparison just as a missing one does.
        std::vector<unsigned> esperado;
        if (kArvore[i].nComando) esperado.push_back(kArvore[i].nComando);
        EXPECT_EQ(Postados(), esperado);
    }
    // The loop ended on the last leaf, so this removes a live selection; the change to no item at
    // all must be handled without posting.
    Arvore()->clearSelection();
    EXPECT_TRUE(Postados().empty()) << "no item selected";
}

TEST_F(Navegacao, KeyboardAndClickingTheSelectedRowAgainPost) {
    Construir();
    Arvore()->setFocus();
    // The selection starts on row 1, so Up lands on row 0, a leaf, and the later Down returns to
    // the group.
    QTest::keyClick(Arvore(), Qt::Key_Up);
    EXPECT_EQ(Selecionado(), m_pBarra->Item(0));
    EXPECT_EQ(Postados(), std::vector<unsigned>{32905});
    QTest::keyClick(Arvore(), Qt::Key_Down);
    EXPECT_TRUE(Postados().empty()) << "back on a group";

    // "Fluxo de Caixa": chosen once, then clicked again on its row.
    QTreeWidgetItem* fluxo = m_pBarra->Item(57);
    // Guards the literal index 57: if the table shifts, the test stops here instead of clicking
    // some other row.
    ASSERT_EQ(fluxo->text(0).toStdString(), "Fluxo de Caixa");
    // The row has a usable rectangle only when its parent is open and it is scrolled into view, so
    // both happen, and events run, before visualItemRect is read.
    Arvore()->expandItem(fluxo->parent());
    Arvore()->scrollToItem(fluxo);
    QCoreApplication::processEvents();
    const QRect r = Arvore()->visualItemRect(fluxo);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // tree widget itself.
    QTest::mouseClick(Arvore()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(Selecionado(), fluxo);
    EXPECT_EQ(Postados(), std::vector<unsigned>{32894}) << "a click on another row posts through the selection only";
    // The selection does not change this time, so the command has to come from the click handling.
    QTest::mouseClick(Arvore()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(Postados(), std::vector<unsigned>{32894}) << "the selected row clicked again";
    // Anywhere on the row counts, even left of the text.
    const QPoint esquerda = Arvore()->viewport()->mapToGlobal(QPoint(1, r.center().y()));
    // The handler is given screen coordinates, which is why both points go through mapToGlobal
    // first.
    m_pBarra->OnClickArvore(esquerda.x(), esquerda.y());
    EXPECT_EQ(Postados(), std::vector<unsigned>{32894});
    // One row further down: with a row 20 high starting at y 100, bottom() is 119 and the point is
    // at 139, the last pixel of the following row.
    const QPoint fora = Arvore()->viewport()->mapToGlobal(QPoint(1, r.bottom() + r.height()));
    m_pBarra->OnClickArvore(fora.x(), fora.y());
    EXPECT_TRUE(Postados().empty()) << "a click away from the selected row";
    EXPECT_EQ(m_pBarra->OnHelpHitTest(), 0x2009Cu);
}

TEST_F(Navegacao, BuiltByTheFirstSummaryKeptWhileAStudyStaysOpenEmptiedWithTheLast) {
    // Before any study the state is -1 and the tree is empty and hidden; the same three facts are
    // checked again after the last study closes.
    EXPECT_EQ(m_pBarra->m_estadoNavegacao, -1);
    EXPECT_EQ(Arvore()->topLevelItemCount(), 0);
    EXPECT_TRUE(Arvore()->isHidden());

    CChildFrame* a = NovoEstudo("a.qrx");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m_pBarra->m_estadoNavegacao, 0);
    EXPECT_EQ(EmOrdem(Arvore()).size(), std::size(kArvore));
    EXPECT_FALSE(Arvore()->isHidden());
    EXPECT_TRUE(m_pBarra->Visivel()) << "the summary is active";
    EXPECT_EQ(Selecionado(), m_pBarra->Item(1));
    EXPECT_TRUE(Postados().empty());

    // A second study keeps the tree as the user left it.
    Arvore()->setCurrentItem(m_pBarra->Item(12));
    QTreeWidgetItem* primeiro = m_pBarra->Item(0);
    CChildFrame* b = NovoEstudo("b.qrx");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(m_pBarra->Item(0), primeiro) << "not rebuilt";
    EXPECT_EQ(Selecionado(), m_pBarra->Item(12));

    // The toggle of the View menu hides and shows the bar.
    Principal()->SendMessage(WM_COMMAND, 32901);
    EXPECT_FALSE(m_pBarra->Visivel());
    Principal()->SendMessage(WM_COMMAND, 32901);
    EXPECT_TRUE(m_pBarra->Visivel());

    // The frame pointer is not used again after its document closes; what follows looks at the bar
    // alone.
    b->GetActiveDocument()->OnCloseDocument();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pBarra->m_estadoNavegacao, 0) << "a study is still open";
    EXPECT_EQ(EmOrdem(Arvore()).size(), std::size(kArvore));

    a->GetActiveDocument()->OnCloseDocument();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pBarra->m_estadoNavegacao, -1);
    EXPECT_EQ(Arvore()->topLevelItemCount(), 0);
    EXPECT_TRUE(Arvore()->isHidden());
    EXPECT_FALSE(m_pBarra->Visivel());

    // Starting again from the emptied tree, the selection is back on row 1 and not on row 12,
    // where the earlier tree was left.
    ASSERT_NE(NovoEstudo("c.qrx"), nullptr);
    EXPECT_EQ(EmOrdem(Arvore()).size(), std::size(kArvore)) << "rebuilt";
    EXPECT_EQ(Selecionado(), m_pBarra->Item(1));
    EXPECT_TRUE(m_pBarra->Visivel());
    EXPECT_TRUE(Postados().empty());
}

// A preview that notes whether the navigation bar showed while it was open.
class PreviaObservada : public ServicoImpressao {
public:
    explicit PreviaObservada(CNavegacaoBar* b) : m_pBarra(b) {}
    // Notes the bar's state at the moment of the call and returns without painting or opening
    // anything, so the test runs on with no preview window.
    void Visualizar(QPrinter&, const std::function<void(QPrinter*)>&) override { m_nVisivelDurante = m_pBarra->Visivel(); }
    CNavegacaoBar* m_pBarra;
    // Starts at -1 so that a preview which was never requested is told apart from one that found
    // the bar hidden, 0.
    int m_nVisivelDurante = -1;
};

TEST_F(Navegacao, TheSummaryShowsTheBarUnlessItsPreviewIsOpen) {
    CChildFrame* a = NovoEstudo();
    ASSERT_NE(a, nullptr);
    auto* v = dynamic_cast<CEstudo1View*>(a->GetActiveView());
    ASSERT_NE(v, nullptr);
    // Hidden by hand first, so that the visible bar below can be credited to the activation.
    m_pBarra->Ocultar();
    v->OnActivateView(true, v, nullptr);
    EXPECT_TRUE(m_pBarra->Visivel());
    // Sets the view's preview flag directly: the same activation that shows the bar must hide it
    // while the flag is 1. Clearing the flag and activating again restores the bar before the real
    // preview command is tried.
    v->m_bVisualizando = 1;
    v->OnActivateView(true, v, nullptr);
    EXPECT_FALSE(m_pBarra->Visivel());
    v->m_bVisualizando = 0;
    v->OnActivateView(true, v, nullptr);

    PreviaObservada previa(m_pBarra);
    // The service is a local object, so it is uninstalled again before the test ends and the
    // pointer would dangle.
    impressao::instalar(&previa);
    v->OnVisualizarImpressao();
    impressao::instalar(nullptr);
    EXPECT_EQ(previa.m_nVisivelDurante, 0) << "hidden while the preview is open";
    EXPECT_TRUE(m_pBarra->Visivel()) << "back with the summary";
}

} // namespace
