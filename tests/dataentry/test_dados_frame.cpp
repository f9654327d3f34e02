// The data-entry frame and its edit bar: the bar's place and controls, Enter from the bar
// back to the grid after the commit, the label texts, the Enter-direction pictures, and the
// close with its save question (unchanged, widths, Sim, Não, Cancelar, a failed save).
#include "dataentry/CDadosFrame.h"

#include "JanelaEdicaoTeste.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "support/PromptsRoteirizados.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The log is a function-local static, so it outlives the view and OnDestroy can still write to it.
// It also outlives a test, which is why SetUp clears it before opening the frame.
std::vector<std::string>& Eventos() {
    static std::vector<std::string> v;
    return v;
}

// Stands in for the grid editor: a grid with the kind's stored widths, the edit flags the
// study's save reads, and a log of the commit and of the keys the grid receives.
class ViewGradeTeste : public CView, public CEdicaoPendente {
public:
    // The view filters the grid's events to see keys arriving there, and maps the bar editor's
    // kill-focus notification to OnCommit. Both write to the same log, so the order of commit and
    // key can be compared.
    ViewGradeTeste() {
        m_pGrade = new CMSHFlexGrid(this);
        m_pGrade->installEventFilter(this);
        MapaDe(this).Notificacao(EN_KILLFOCUS, CBarraEdicao::IDC_EDICAO, &ViewGradeTeste::OnCommit);
    }
    void OnInitialUpdate() override {
        auto* doc = static_cast<CQuorimexDoc*>(GetDocument());
        const RegistroEstudo& r = *doc->m_pEstudo;
        const int k = r.nTipoDado;
        // Four leading columns come before the 16 values, so value i sits in grid column i + 4.
        // The column numbers in the tests below rest on this shift.
        m_pGrade->SetCols(4 + 16);
        m_pGrade->SetRows(3);
        m_pGrade->SetColWidth(2, r.anLarguraNome[k]);
        m_pGrade->SetColWidth(3, r.anLarguraUnidade[k]);
        // Widths start from the stored ones of the current kind, so a test that touches no column
        // leaves nothing for the close to find changed.
        for (int i = 0; i < 16; ++i) m_pGrade->SetColWidth(i + 4, r.anLarguraColuna[i][k]);
        // Registers the view as the pending edit of the document, where the study's save and the
        // close can ask it for its flags and counts.
        doc->m_pEdicaoPendente = this;
        m_pGrade->resize(400, 200);
        if (auto* b = dynamic_cast<CDadosFrame*>(GetParentFrame())) b->m_barraEdicaoDados.DefinirGrade(m_pGrade);
    }
    void OnDestroy() override {
        auto* doc = static_cast<CQuorimexDoc*>(GetDocument());
        // The pointer is cleared just when it still names this view, so a later view's
        // registration would survive and the document is not left with a pointer to a destroyed
        // one.
        if (doc && doc->m_pEdicaoPendente == this) doc->m_pEdicaoPendente = nullptr;
        Eventos().push_back("destroy");
    }
    void OnCommit() {
        auto* f = dynamic_cast<CDadosFrame*>(GetParentFrame());
        // The text is read from the editor at the moment focus leaves it, so the log entry holds
        // what was typed and not what the bar shows afterwards.
        Eventos().push_back("commit " + f->m_barraEdicaoDados.Editor()->text().toStdString());
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Return is logged and not consumed here: the event goes on to the base class filter,
        // whose answer is returned.
        if (o == m_pGrade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            Eventos().push_back("grid enter");
        return CView::eventFilter(o, e);
    }
    bool EdicaoModificada() const override { return m_bModificado; }
    int LinhasEdicao() const override { return m_nLinhas; }
    // Included and total rows are the same number, so the view behaves like a grid with no
    // excluded rows.
    int IncluidosEdicao() const override { return m_nLinhas; }
    bool ValoresAlteradosEdicao() const override { return m_bValoresAlterados; }
    // Nothing is reset after a save, so the flags stay as the test set them.
    void EdicaoGravada() override {}
    CViewBase* VisaoEdicao() override { return this; }

    CMSHFlexGrid* m_pGrade;
    bool m_bModificado = false;
    bool m_bValoresAlterados = false;
    // Two rows match the two products the fixture adds, so the default count agrees with the file.
    // The failed-save test raises it to make a disagreement visible.
    int m_nLinhas = 2;
};

class DadosFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Eventos().clear();
        // The kind must be in the record before the frame opens, because OnInitialUpdate uses it
        // to pick which stored widths to load.
        Registro().nTipoDado = TIPO_DADO_PRODUTOS_VARIACAO;
        ASSERT_TRUE(estudo.Doc().CarregarListas());
        frame = AbrirMoldura<CDadosFrame>(estudo.Doc(), RUNTIME_CLASS(ViewGradeTeste));
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<ViewGradeTeste*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // A frame that closed itself in Fechar is already being destroyed, so it is destroyed here
        // only when the close was refused or never tried.
        if (!bFechada) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
    }
    RegistroEstudo& Registro() { return estudo.Registro(); }
    // Runs the close handler directly and reads its outcome from IsDestroying, before TearDown
    // drains the events. A refused close leaves bFechada false, so the window is still torn down
    // later.
    bool Fechar() {
        frame->OnClose();
        bFechada = frame->IsDestroying();
        return bFechada;
    }

    // Declared before the study so that it is built first and destroyed last: members go in
    // reverse order, and the study's windows need the environment.
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo{[](EstudoTeste& e) {
        e.AdicionarProduto({1, 2});
        e.AdicionarProduto({3, 4});
        e.AdicionarInsumoPrincipal({100});
        // A calculated flag and a recognisable value, 1234, let the close tests tell results that
        // were kept from results that were cleared to 0.
        e.Estudo().bCalculado = 1;
        e.Estudo().adValorEconomico[0] = 1234;
    }};
    CDadosFrame* frame = nullptr;
    ViewGradeTeste* view = nullptr;
    bool bFechada = false;
};

TEST_F(DadosFrame, TheBarSitsOnTopWithItsControlsAndTheViewBelow) {
    CBarraEdicao& b = frame->m_barraEdicaoDados;
    EXPECT_EQ(IdControle(&b), 0xE805u);
    EXPECT_EQ(b.parentWidget(), static_cast<QWidget*>(frame));
    EXPECT_EQ(b.geometry().top(), 0);
    // QRect::bottom is the last row inside the rectangle, so a view placed directly under the bar
    // has a top one greater than this value.
    EXPECT_GE(view->geometry().top(), b.geometry().bottom());
    for (unsigned id : {1104u, 1111u, 1001u, 1138u, 1112u, 1113u, 1101u}) EXPECT_NE(b.ControleFilho(id), nullptr) << id;
    // Control 1138 must exist in the bar, yet starts both hidden and disabled.
    EXPECT_TRUE(b.ControleFilho(1138)->isHidden());
    EXPECT_FALSE(b.ControleFilho(1138)->isEnabled());
    EXPECT_EQ(b.Rotulo()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(b.CarregarBotoes());
}

TEST_F(DadosFrame, EnterInTheEditorCommitsThenTheGridMovesOn) {
    CBarraEdicao& b = frame->m_barraEdicaoDados;
    // Qt gives keyboard focus only within the active window, so without this the focus checks and
    // the typed keys below would mean nothing.
    ASSERT_TRUE(AtivarJanela(frame));
    b.MostrarCelula(CBarraEdicao::RotuloCelula(1, "Produtos"), CBarraEdicao::LIMITE_NOME, "Leite");
    b.Editor()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(b.Editor()->hasFocus());
    // Focus in selects the whole text, so a typed character replaces it.
    EXPECT_EQ(b.Editor()->selectedText(), "Leite");
    QTest::keyClicks(b.Editor(), "Queijo");
    QTest::keyClick(b.Editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(view->m_pGrade->hasFocus());
    // The commit has to come first: Return moves focus to the grid, which makes the editor lose it
    // and store the text, and then the key itself reaches the grid. The other order would let the
    // grid leave the cell before its value was taken.
    EXPECT_EQ(Eventos(), (std::vector<std::string>{"commit Queijo", "grid enter"}));
    // Without a grid the key stays in the bar.
    Eventos().clear();
    b.DefinirGrade(nullptr);
    b.Editor()->setFocus();
    QTest::keyClick(b.Editor(), Qt::Key_Return);
    QApplication::processEvents();
    // No commit is logged either, because focus never left the editor.
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(DadosFrame, LabelsAndEditorLimits) {
    // The row number is padded with zeros to four digits, so 7 gives 0007, and a longer number
    // such as 12345 is written whole.
    EXPECT_EQ(CBarraEdicao::RotuloCelula(7, "Produtos"), "0007/Produtos");
    EXPECT_EQ(CBarraEdicao::RotuloCelula(12345, "Unidade"), "12345/Unidade");
    // 25 characters of the title, accents counted as one.
    EXPECT_EQ(CBarraEdicao::RotuloCelulaCortado(3, "Participação no mercado interno (%)"), "0003/Participação no mercado i");
    EXPECT_EQ(CBarraEdicao::RotuloCelulaCortado(3, "Preço"), "0003/Preço");
    CBarraEdicao& b = frame->m_barraEdicaoDados;
    b.MostrarCelula("0001/Unidade", CBarraEdicao::LIMITE_UNIDADE, "kg");
    EXPECT_EQ(b.Rotulo()->text(), "0001/Unidade");
    EXPECT_EQ(b.Editor()->maxLength(), 3);
    EXPECT_EQ(b.Editor()->text(), "kg");
}

TEST_F(DadosFrame, EnterDirectionButtonShowsItsTwoSetsOfPictures) {
    CBarraEdicao& b = frame->m_barraEdicaoDados;
    auto* botao = dynamic_cast<BotaoBitmap*>(b.ControleFilho(CBarraEdicao::IDC_DIRECAO_ENTER));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(b.MostrarDirecaoEnter(false));
    // The pictures are compared as QImage, which compares pixels; QPixmap offers no such
    // comparison.
    EXPECT_EQ(botao->ImagemAtual().toImage(), QPixmap(":/bitmaps/IDB_ENTER2U.png").toImage());
    ASSERT_TRUE(b.MostrarDirecaoEnter(true));
    EXPECT_EQ(botao->ImagemAtual().toImage(), QPixmap(":/bitmaps/IDB_ENTER1U.png").toImage());
}

TEST_F(DadosFrame, UnchangedGridWithHiddenColumnsClosesWithoutAQuestion) {
    // Kind 4 hides two of its columns; their stored widths are not the grid's 0.
    view->m_pGrade->SetColWidth(10, 0);
    view->m_pGrade->SetColWidth(14, 0);
    // Column 10 holds value 6, as 10 - 4 = 6. A stored width other than 0 proves that the hidden
    // column really differs from the record, so the close must disregard that difference.
    ASSERT_NE(Registro().anLarguraColuna[6][TIPO_DADO_PRODUTOS_VARIACAO], 0);
    // No message is scripted, since closing an unchanged grid should ask nothing.
    PromptsRoteirizados prompts;
    EXPECT_TRUE(Fechar());
    EXPECT_FALSE(estudo.Doc().IsModified());
    EXPECT_EQ(Registro().bCalculado, 1);
    EXPECT_EQ(Registro().adValorEconomico[0], 1234);
}

TEST_F(DadosFrame, WidenedColumnIsKeptAndAsksTheQuestion) {
    // Column 5 is value 1 and column 2 is the name, so the two changes end up in
    // anLarguraColuna[1] and anLarguraNome of this kind.
    view->m_pGrade->SetColWidth(5, 2222);
    view->m_pGrade->SetColWidth(2, 3333);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES);
    EXPECT_TRUE(Fechar());
    // The record is read back from the file, which shows that answering yes wrote the widths and
    // did not just copy them to memory.
    RegistroEstudo noArquivo = estudo.RegistroNoArquivo();
    EXPECT_EQ(noArquivo.anLarguraColuna[1][TIPO_DADO_PRODUTOS_VARIACAO], 2222);
    EXPECT_EQ(noArquivo.anLarguraNome[TIPO_DADO_PRODUTOS_VARIACAO], 3333);
    // Widths are no values: the results stay.
    EXPECT_EQ(noArquivo.bCalculado, 1);
    EXPECT_FALSE(estudo.Doc().IsModified());
}

struct CasoFechamento {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores,
    // hence "Nao" without its accent.
    const char* nome;
    int nResposta;
    bool bFecha;
    // Expected flag in the record in memory. It also selects the expected economic value: 1234
    // while the results stand, 0 once they are cleared.
    int bCalculadoMemoria;
    int bCalculadoArquivo;
    bool bModificadoDepois;
};

class FechamentoEditado : public DadosFrame, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(FechamentoEditado, AnswerDecidesWhatHappens) {
    const CasoFechamento& c = GetParam();
    // Both flags are needed: the first says there is an edit to save, the second that it touched
    // values, which is what makes a save clear the results.
    view->m_bModificado = view->m_bValoresAlterados = true;
    estudo.Doc().SetModifiedFlag(true);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, c.nResposta);
    EXPECT_EQ(Fechar(), c.bFecha);
    EXPECT_EQ(Registro().bCalculado, c.bCalculadoMemoria);
    EXPECT_EQ(Registro().adValorEconomico[0], c.bCalculadoMemoria ? 1234 : 0);
    EXPECT_EQ(estudo.RegistroNoArquivo().bCalculado, c.bCalculadoArquivo);
    EXPECT_EQ(estudo.Doc().IsModified(), c.bModificadoDepois);
}

INSTANTIATE_TEST_SUITE_P(Respostas, FechamentoEditado,
                         ::testing::Values(
                             // Sim: the cleared results are in the saved file too.
                             CasoFechamento{"Sim", IDYES, true, 0, 0, false},
                             // Não: the edits go, the results still describe the file; the
                             // study keeps whatever else it had not saved.
                             CasoFechamento{"Nao", IDNO, true, 1, 1, true},
                             // Cancelar: nothing changes, the window stays.
                             CasoFechamento{"Cancelar", IDCANCEL, false, 1, 1, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DadosFrame, FailedSaveKeepsTheWindowAndTheRecordAsOnDisk) {
    view->m_bModificado = view->m_bValoresAlterados = true;
    view->m_nLinhas = 7; // counts the file does not have
    estudo.Doc().SetModifiedFlag(true);
    // The study's path is now a folder: the save cannot replace it.
    std::filesystem::remove(estudo.Caminho());
    // The file is removed first because a folder cannot be created under a name a file still
    // holds.
    std::filesystem::create_directory(estudo.Caminho());
    PromptsRoteirizados prompts;
    // The order is part of the check: the question comes first, and the failure is reported after
    // the answer yes.
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    EXPECT_FALSE(Fechar());
    // The save had 7 rows to write, but after the failure the record must again say 2, the number
    // the study was built with, and its results must still count as calculated.
    EXPECT_EQ(Registro().anQuantidade[QTD_PRODUTOS], 2);
    EXPECT_EQ(Registro().bCalculado, 1);
    EXPECT_TRUE(estudo.Doc().IsModified());
}

} // namespace
