// The mass balance: the grid as it opens, yield and capacity, the co-product check list and
// the critical-input list, typing through the edit bar, paste (CR LF and LF lines, past the
// last column and row, a protected study), copy, the close with Sim / Não / Cancelar (a
// balance only viewed closes with no question), a failed list load, the format bar's answer,
// printing, and a save read back byte for byte.
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"

#include "support/ImpressaoPdfTeste.h"
#include "JanelaEdicaoTeste.h"
#include "platform/core/Cp1252.h"
#include "support/PromptsRoteirizados.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Capacities of the two main inputs, Leite and Creme. The expected texts below derive from them: a
// yield of 100 % and a maximum share of 80 % on 1000 give the capacity of 800 seen in the grid.
constexpr double kCapacidade0 = 1000, kCapacidade1 = 500;

// Two products by two main inputs, built before the study is saved. The second product is
// excluded, coloured, bold and has no unit, so row 2 shows the marks that row 1 must not have.
void MontarBalanco(EstudoTeste& e) {
    cp1252::deUtf8("Laticínio Vale", e.Estudo().szNomeEmpreendimento);
    cp1252::deUtf8("Queijo", e.AdicionarProduto({10}).szNome);
    cp1252::deUtf8("kg", e.Produto(0).szUnidade);
    cp1252::deUtf8("Manteiga", e.AdicionarProduto({20}).szNome);
    e.Produto(1).bExcluido = 1;
    e.Produto(1).nCorNome = int(RGB(200, 0, 0));
    e.Produto(1).abEstiloNome[0] = 1;
    cp1252::deUtf8("Leite", e.AdicionarInsumoPrincipal({kCapacidade0}).szNome);
    cp1252::deUtf8("Creme", e.AdicionarInsumoPrincipal({kCapacidade1}).szNome);
    // Stored yields and capacities that match the coefficients: opening changes nothing.
    for (int p = 0; p < 2; ++p) {
        RegistroBalancoMassa& b = e.Balanco(p);
        b.adCoeficiente[0] = 1;
        b.adCoeficiente[1] = 0.25;
        b.dPercMaximo = 80;
        b.dRendimento = 100;
        // This must equal what the view computes, 100 / 1 = 100 % yield, times 80 %, times 1000 =
        // 800. A different stored number could make merely opening the balance look like an edit.
        b.dCapacidade = kCapacidade0 * 0.8;
    }
    e.Balanco(1).abCoproduto[1] = 1;
    e.Balanco(1).abItalicoCoeficiente[1] = 1;
    // A calculated study with a recognisable result, 777: the close tests look at both fields to
    // tell whether the results were cleared or kept.
    e.Estudo().bCalculado = 1;
    e.Estudo().adValorEconomico[0] = 777;
}

// Opens the balance on a saved copy of the study above. Members are built in declaration order and
// destroyed in reverse, so amb exists before the document and outlives it, and TearDown takes the
// frame down while the document still exists.
class BMassa : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Abrir()); }
    void TearDown() override {
        // The frame can be null, if a close already ran its deletions, or on its way out; only a
        // live one is destroyed here. Esvaziar then runs before the document goes.
        if (frame && !frame->IsDestroying()) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
    }
    // Also called by tests that reopen the balance after a close. It replaces both frame and view;
    // view is a plain pointer, so it must not be used once its frame is gone.
    bool Abrir() {
        frame = CBMassaFrame::Abrir(&estudo.Doc());
        if (!frame) return false;
        view = dynamic_cast<CBMassaView*>(frame->GetActiveView());
        return view != nullptr;
    }
    CMSHFlexGrid& Grade() { return view->m_wndGrade; }
    std::string Celula(long r, long c) { return Grade().GetCellText(r, c); }
    // Needs the lists loaded, which holds while the balance is open. Once a close has gone through
    // they are unloaded, so a test that compares records afterwards has to copy them first.
    RegistroBalancoMassa& Balanco(int p) { return *(*estudo.Doc().m_pBalancoMassa)[p]; }
    CBarraEdicao& Barra() { return frame->m_barraEdicaoDados; }
    // Moving the current cell is what reloads the bar's label and editor and shows or hides the
    // lists over the cells; the tests depend on that effect and not only on the position.
    void Ir(long r, long c) {
        Grade().SetRow(r);
        Grade().SetCol(c);
    }
    // Types into the bar's editor at the cell and commits as leaving the editor does.
    void Digitar(long r, long c, const char* texto) {
        // The move comes first because it loads the cell's own text into the editor and would
        // overwrite what was typed.
        Ir(r, c);
        Barra().Editor()->setText(QString::fromUtf8(texto));
        // The focus-loss notification is handed straight to the frame, so the commit runs without
        // the window having to be active.
        frame->OnCmdMsg(CBarraEdicao::IDC_EDICAO, EN_KILLFOCUS, nullptr, nullptr, nullptr);
    }
    bool Fechar() {
        frame->OnClose();
        // False means the close was cancelled. The frame can still be asked here because its
        // deletion waits until later events are processed.
        return frame->IsDestroying();
    }

    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo{MontarBalanco};
    QPointer<CBMassaFrame> frame; // gone once a close has run its deletions
    CBMassaView* view = nullptr;
};

TEST_F(BMassa, OpensWithTheProductsInputsAndTrailingColumns) {
    EXPECT_EQ(estudo.Doc().m_pFrameBalancoMassa, frame.data());
    // Nine columns do not depend on the inputs: mark, number, name and unit on the left, and the
    // five from the maximum share to the capacity on the right. The two inputs sit between them as
    // columns 4 and 5.
    ASSERT_EQ(Grade().GetCols(), 2 + 9);
    ASSERT_EQ(Grade().GetRows(), 3);
    EXPECT_EQ(Grade().GetFixedRows(), 1);
    EXPECT_EQ(Grade().GetFixedCols(), 2);
    const char* titulos[] = {"", "Dado", "Produto", "Unid.", "Leite", "Creme", "% máx. insumo princ.crítico",
                             "coproduto", "Insumo Principal Crítico", "Rendimento", "Capac. Produção"};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(Celula(0, c), titulos[c]) << c;
        if (c > 0) { EXPECT_TRUE(Grade().GetCellBold(0, c)) << c; }
    }
    for (int c = 6; c <= 10; ++c) EXPECT_EQ(Grade().GetColWidth(c), 1000) << c;
    EXPECT_EQ(Grade().GetColWidth(0), 200);
    EXPECT_EQ(Grade().GetColWidth(1), 566);
    EXPECT_EQ(Grade().GetColWidth(2), estudo.Registro().anLarguraNome[TIPO_DADO_PRODUTOS]);
    // Numbers read from the file show the maximum share with two decimals, while a typed or pasted
    // one shows six. The yield of 100 % is shown as the ratio 1,0000.
    const char* linha1[] = {" ", "   1", "Queijo", "kg", "1,000000", "0,250000", "80,00", "não", "Leite", "1,0000", "800"};
    // The asterisk marks the excluded product, and "sim" comes from the one co-product flag set
    // for it.
    const char* linha2[] = {"*", "   2", "Manteiga", "", "1,000000", "0,250000", "80,00", "sim", "Leite", "1,0000", "800"};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(Celula(1, c), linha1[c]) << c;
        EXPECT_EQ(Celula(2, c), linha2[c]) << c;
    }
    for (int r = 1; r <= 2; ++r)
        for (int c : {9, 10}) EXPECT_EQ(Grade().GetCellBackColor(r, c), RGB(100, 179, 255));
    EXPECT_EQ(Grade().GetCellForeColor(2, 2), RGB(200, 0, 0));
    EXPECT_TRUE(Grade().GetCellBold(2, 2));
    EXPECT_TRUE(Grade().GetCellItalic(2, 5));
    EXPECT_FALSE(Grade().GetCellItalic(1, 5));
    // The bar: current cell (1, 2), the product label, add, delete and include hidden.
    EXPECT_EQ(Barra().Rotulo()->text(), "0001/Produtos");
    EXPECT_EQ(Barra().Editor()->text(), "Queijo");
    EXPECT_EQ(Barra().Editor()->maxLength(), 50);
    for (unsigned id : {CBarraEdicao::IDC_ADICIONAR, CBarraEdicao::IDC_EXCLUIR, CBarraEdicao::IDC_INCLUIR})
        EXPECT_TRUE(Barra().ControleFilho(id)->isHidden()) << id;
    // Only viewed: nothing counts as changed.
    EXPECT_EQ(view->m_bModificado, 0);
    EXPECT_FALSE(estudo.Doc().IsModified());
    EXPECT_EQ(view->OnHelpHitTest(), 0x1807Cu);
}

// Columns 7 and 9 leave the editor disabled: the co-product is chosen in its check list and the
// yield is computed. Column 6 shows a long title being cut, with 25 characters of it kept after
// "0002/".
TEST_F(BMassa, LabelsAndEditorFollowTheColumn) {
    struct Caso {
        long c;
        const char* rotulo;
        int nLimite;
        bool bHabilitado;
    } casos[] = {{3, "0002/Unidade", 3, true},
                 {4, "0002/Leite", 18, true},
                 {6, "0002/% máx. insumo princ.críti", 18, true},
                 {7, "0002/coproduto", 18, false},
                 {9, "0002/Rendimento", 18, false}};
    for (const Caso& c : casos) {
        Ir(2, c.c);
        EXPECT_EQ(Barra().Rotulo()->text().toStdString(), c.rotulo) << c.c;
        EXPECT_EQ(Barra().Editor()->maxLength(), c.nLimite) << c.c;
        EXPECT_EQ(Barra().Editor()->isEnabled(), c.bHabilitado) << c.c;
    }
}

// One typed coefficient and what must follow from it. The cell shows the yield as a ratio while
// the record holds it in percent, so 200 in dRendimento reads "2,0000".
struct CasoRendimento {
    const char* coeficiente; // typed for the critical input (Leite)
    int nCritico;
    const char* rendimento;
    const char* capacidade;
    double dRendimento;
};

class Rendimento : public BMassa, public ::testing::WithParamInterface<CasoRendimento> {};

TEST_P(Rendimento, YieldAndCapacityFollowTheCriticalCoefficient) {
    const CasoRendimento& c = GetParam();
    // Set directly in the record before typing, so that the recalculation run by the commit
    // already uses this critical input.
    Balanco(0).nInsumoCritico = c.nCritico;
    Digitar(1, 4, c.coeficiente);
    EXPECT_EQ(Celula(1, 9), c.rendimento);
    EXPECT_EQ(Celula(1, 10), c.capacidade);
    EXPECT_DOUBLE_EQ(Balanco(0).dRendimento, c.dRendimento);
    EXPECT_EQ(view->m_bValoresAlterados, 1);
    EXPECT_TRUE(estudo.Doc().IsModified());
}

// Worked cases with a share of 80 % of 1000: a coefficient of 2 gives 100 / 2 = 50 % and 0,5 × 800
// = 400. Zero gives a yield of zero instead of a division. For 1.000,5 the ratio is 0,00099950 and
// the capacity 0,7996, and the cells cut them to "0,0009" and "0" without rounding.
INSTANTIATE_TEST_SUITE_P(Casos, Rendimento,
                         ::testing::Values(
                             // 0,5 per unit: yield 200 %, capacity 2 × 80 % × 1 000.
                             CasoRendimento{"0,5", 0, "2,0000", "1.600", 200},
                             CasoRendimento{"2", 0, "0,5000", "400", 50},
                             CasoRendimento{"0", 0, "0,0000", "0", 0},
                             CasoRendimento{"1.000,5", 0, "0,0009", "0", 100 / 1000.5},
                             // A critical input beyond the main inputs is none.
                             CasoRendimento{"0,5", 7, "0,0000", "0", 0},
                             CasoRendimento{"0,5", -1, "0,0000", "0", 0}));

// Numbers go to the balance record, but name and unit go to the product list, stored in code page
// 1252 and therefore converted before they are compared.
TEST_F(BMassa, TypedValuesShowSixDecimalsAndNamesGoToTheProduct) {
    Digitar(1, 6, "50");
    EXPECT_EQ(Celula(1, 6), "50,000000");
    EXPECT_EQ(Barra().Editor()->text(), "50,000000");
    EXPECT_EQ(Balanco(0).dPercMaximo, 50);
    // The share alone also changes the capacity: yield 100 %, 50 % of 1000 = 500.
    EXPECT_EQ(Celula(1, 10), "500");
    // The number typed is kept; only the cell cuts it to six decimals.
    Digitar(1, 5, "0,1234567");
    EXPECT_EQ(Celula(1, 5), "0,123456");
    // Exact equality on purpose: the record must hold the number as parsed, not one read back from
    // the cell's shortened text.
    EXPECT_EQ(Balanco(0).adCoeficiente[1], 0.1234567);
    Digitar(1, 2, "Queijo Minas");
    Digitar(1, 3, "pç");
    EXPECT_EQ(cp1252::paraUtf8((*estudo.Doc().m_pProdutos)[0]->szNome), "Queijo Minas");
    EXPECT_EQ(cp1252::paraUtf8((*estudo.Doc().m_pProdutos)[0]->szUnidade), "pç");
    EXPECT_EQ(Celula(1, 3), "pç");
}

TEST_F(BMassa, EnterCommitsAndMovesRightOrDownAsTheBarSays) {
    // Real key events and focus changes are used here, unlike in Digitar, so the window has to be
    // active first.
    ASSERT_TRUE(AtivarJanela(frame));
    Ir(1, 4);
    Barra().Editor()->setFocus();
    QApplication::processEvents();
    // The key has to replace the loaded "1,000000" as a whole; if it were inserted into that text,
    // the cell could not end up as "3,000000".
    QTest::keyClicks(Barra().Editor(), "3");
    QTest::keyClick(Barra().Editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Celula(1, 4), "3,000000");
    EXPECT_EQ(Balanco(0).adCoeficiente[0], 3);
    EXPECT_EQ(Celula(1, 9), "0,3333");
    EXPECT_EQ(Grade().GetRow(), 1);
    EXPECT_EQ(Grade().GetCol(), 5);
    // After the commit the grid has the focus, which is why the next Enter is sent to the grid and
    // not to the editor.
    EXPECT_TRUE(Grade().hasFocus());
    // The direction button: down from now on, with the second set of pictures.
    auto* botao = dynamic_cast<BotaoBitmap*>(Barra().ControleFilho(CBarraEdicao::IDC_DIRECAO_ENTER));
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->ImagemAtual().toImage(), QPixmap(":/bitmaps/IDB_ENTER1U.png").toImage());
    botao->click();
    EXPECT_EQ(view->m_bEnterDireita, 0);
    EXPECT_EQ(botao->ImagemAtual().toImage(), QPixmap(":/bitmaps/IDB_ENTER2U.png").toImage());
    // With the direction switched, the same key goes from (1, 5) to (2, 5) and the editor loads
    // the second product's coefficient for Creme.
    QTest::keyClick(&Grade(), Qt::Key_Return);
    EXPECT_EQ(Grade().GetRow(), 2);
    EXPECT_EQ(Grade().GetCol(), 5);
    EXPECT_EQ(Barra().Editor()->text(), "0,250000");
    botao->click();
    EXPECT_EQ(view->m_bEnterDireita, 1);
}

TEST_F(BMassa, FecharClosesTheWindowThroughItsSlot) {
    PromptsRoteirizados prompts;
    qobject_cast<QPushButton*>(Barra().ControleFilho(CBarraEdicao::IDC_FECHAR))->click();
    QApplication::processEvents();
    // Both outcomes count as closed: the deletion may already have run during processEvents, which
    // empties the QPointer, or may still be pending.
    EXPECT_TRUE(!frame || frame->IsDestroying());
    EXPECT_EQ(estudo.Doc().m_pFrameBalancoMassa, nullptr);
}

// The commit compares with the text already in the cell, so leaving a field untouched neither
// marks the study as modified nor leads to a question on closing.
TEST_F(BMassa, UnchangedCommitIsNoEdit) {
    Digitar(1, 4, "1,000000");
    Digitar(1, 2, "Queijo");
    EXPECT_EQ(view->m_bModificado, 0);
    EXPECT_FALSE(estudo.Doc().IsModified());
}

TEST_F(BMassa, CoProductListTicksAndStoresWhatItShows) {
    Ir(2, 7);
    QComboBox* lista = view->m_wndCoproduto.Combo();
    ASSERT_TRUE(lista->isVisible());
    EXPECT_FALSE(view->m_wndInsumoCritico->isVisible());
    EXPECT_EQ(view->m_wndCoproduto.ItemMarcado(0), 0);
    EXPECT_EQ(view->m_wndCoproduto.ItemMarcado(1), 1);
    EXPECT_EQ(view->m_wndCoproduto.Texto(), view->m_wndCoproduto.GetLBText(1));
    // Unticking the last ticked one shows "não".
    lista->showPopup();
    QApplication::processEvents();
    QAbstractItemView* v = view->m_wndCoproduto.Lista();
    // Clicks the middle of item i in the popup's viewport. The popup must be shown and its events
    // processed before this, so that the items have a position.
    auto clicar = [&](int i, Qt::MouseButton b) {
        QTest::mouseClick(v->viewport(), b, {}, v->visualRect(v->model()->index(i, 0)).center());
    };
    clicar(1, Qt::LeftButton);
    EXPECT_EQ(Balanco(1).abCoproduto[1], 0);
    EXPECT_EQ(Celula(2, 7), "não");
    // The cell summarises the flags: "sim" as soon as one of them is set, "não" when none is,
    // whichever item was clicked.
    clicar(0, Qt::LeftButton);
    EXPECT_EQ(Balanco(1).abCoproduto[0], 1);
    EXPECT_EQ(Celula(2, 7), "sim");
    // A right-click ticks both, and both are stored.
    clicar(0, Qt::RightButton);
    EXPECT_EQ(Balanco(1).abCoproduto[0], 1);
    EXPECT_EQ(Balanco(1).abCoproduto[1], 1);
    // With everything ticked, the right-click works the other way round and clears both flags.
    clicar(0, Qt::RightButton);
    EXPECT_EQ(Balanco(1).abCoproduto[0], 0);
    EXPECT_EQ(Balanco(1).abCoproduto[1], 0);
    EXPECT_EQ(Celula(2, 7), "não");
    EXPECT_EQ(view->m_bValoresAlterados, 1);
    lista->hidePopup();
    // Another column hides it.
    Ir(2, 4);
    EXPECT_FALSE(lista->isVisible());
}

TEST_F(BMassa, CriticalInputListChoosesAndRecomputes) {
    Ir(1, 8);
    QComboBox* lista = view->m_wndInsumoCritico;
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->currentIndex(), 0);
    lista->setCurrentIndex(1);
    // Changing the index from code does not make Qt send activated, which it keeps for choices by
    // the user, so the signal is emitted by hand.
    emit lista->activated(1);
    EXPECT_EQ(Balanco(0).nInsumoCritico, 1);
    EXPECT_EQ(Celula(1, 8), "Creme");
    // 0,25 of cream per unit: yield 400 %, capacity 4 × 80 % × 500.
    EXPECT_EQ(Celula(1, 9), "4,0000");
    EXPECT_EQ(Celula(1, 10), "1.600");
    EXPECT_EQ(view->m_bValoresAlterados, 1);
    Ir(1, 9);
    EXPECT_FALSE(lista->isVisible());
    // The arrows choose in the list shown over the cell.
    Ir(2, 8);
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Down);
    // The key was taken by the list: the choice changed and the grid's current row did not.
    EXPECT_EQ(Grade().GetRow(), 2);
    EXPECT_EQ(Balanco(1).nInsumoCritico, 1);
    EXPECT_EQ(Celula(2, 8), "Creme");
}

// Pasting starts at the current cell and fills to the right and down. From (1, 4) the five fields
// meet columns 4 to 8, of which only 4 to 6 take text, and the third line has no product to land
// on. The two cases differ only in line ends and must give the same result.
TEST_F(BMassa, PasteTakesCrLfAndLfLinesAndStopsAtTheEdges) {
    struct Caso {
        const char* texto;
    } casos[] = {{"0,5\t3\t90\tsim\tCreme\r\n2\t4\t70\r\n9\t9\t9\r\n"}, {"0,5\t3\t90\tsim\tCreme\n2\t4\t70\n9\t9\t9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Ir(1, 4);
        view->ColarTexto(c.texto);
        EXPECT_EQ(Balanco(0).adCoeficiente[0], 0.5);
        EXPECT_EQ(Balanco(0).adCoeficiente[1], 3);
        EXPECT_EQ(Balanco(0).dPercMaximo, 90);
        EXPECT_EQ(Balanco(1).adCoeficiente[0], 2);
        EXPECT_EQ(Balanco(1).dPercMaximo, 70);
        // Nothing lands on the co-product and critical columns, nor past the last row.
        EXPECT_EQ(Celula(1, 7), "não");
        EXPECT_EQ(Celula(1, 8), "Leite");
        EXPECT_EQ(Celula(1, 4), "0,500000");
        EXPECT_EQ(Celula(1, 6), "90,000000");
        EXPECT_EQ(Celula(1, 9), "2,0000");
        EXPECT_EQ(Celula(2, 9), "0,5000");
        // Second row: 100 / 2 = 50 % yield, times 70 %, times 1000 = 350.
        EXPECT_EQ(Celula(2, 10), "350");
        EXPECT_EQ(view->m_bValoresAlterados, 1);
    }
    Ir(2, 2);
    view->ColarTexto("Requeijão cremoso\tpote grande\r\n");
    EXPECT_EQ(cp1252::paraUtf8((*estudo.Doc().m_pProdutos)[1]->szNome), "Requeijão cremoso");
    // A pasted unit is cut to ten characters, which is a different limit from the three the editor
    // lets a user type.
    EXPECT_EQ(cp1252::paraUtf8((*estudo.Doc().m_pProdutos)[1]->szUnidade), "pote grand");
    EXPECT_EQ(Celula(2, 3), "pote grand");
}

TEST_F(BMassa, PastedNumbersAreKeptAsReadNotAsShown) {
    // Coefficient of the critical input and maximum share with more decimals than the cells show.
    Ir(1, 4);
    view->ColarTexto("0,1234567\t1.000,25\t12,3456789\r\n");
    EXPECT_EQ(Balanco(0).adCoeficiente[0], 0.1234567);
    // In the text the point separates thousands and the comma decimals, so "1.000,25" is read as
    // 1000.25.
    EXPECT_EQ(Balanco(0).adCoeficiente[1], 1000.25);
    EXPECT_EQ(Balanco(0).dPercMaximo, 12.3456789);
    EXPECT_EQ(Celula(1, 4), "0,123456");
    EXPECT_EQ(Celula(1, 5), "1.000,250000");
    EXPECT_EQ(Celula(1, 6), "12,345678");
    // The yield and capacity follow the numbers kept.
    EXPECT_DOUBLE_EQ(Balanco(0).dRendimento, 100 / 0.1234567);
    // Computed from the full numbers, about 810 % times 12,3456789 % of 1000. The shortened cell
    // texts would give a slightly different product and fail this comparison.
    EXPECT_DOUBLE_EQ(Balanco(0).dCapacidade, 100 / 0.1234567 / 100 * 12.3456789 / 100 * 1000);
}

TEST_F(BMassa, ProtectedStudyRefusesPasteAndEditing) {
    // The refusal needs both fields: the study is protected and the user lacks full access. They
    // are changed in memory after the view opened, so the views must be told before they act on
    // them.
    estudo.Registro().bProtegido = 1;
    estudo.Registro().bAcessoTotal = 0;
    estudo.Doc().UpdateAllViews(nullptr, HINT_DADOS_ALTERADOS);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_MODELO_PROTEGIDO);
    Ir(1, 4);
    view->ColarTexto("5\t5\r\n");
    EXPECT_EQ(Balanco(0).adCoeficiente[0], 1);
    EXPECT_FALSE(Barra().Editor()->isEnabled());
    // Setting text from code works on a disabled editor. It shows that the commit itself refuses
    // the change and does not rely on the editor being disabled.
    Barra().Editor()->setText("9");
    frame->OnCmdMsg(CBarraEdicao::IDC_EDICAO, EN_KILLFOCUS, nullptr, nullptr, nullptr);
    EXPECT_EQ(Balanco(0).adCoeficiente[0], 1);
    Ir(1, 7);
    EXPECT_FALSE(view->m_wndCoproduto.Combo()->isVisible());
    EXPECT_EQ(view->m_bModificado, 0);
}

TEST_F(BMassa, CopyGivesTheSelectionAsTabbedText) {
    Ir(1, 2);
    // The selection stretches from the current cell, so the corner is set after Ir. It covers rows
    // 1 and 2, columns 2 to 4.
    Grade().SetRowSel(2);
    Grade().SetColSel(4);
    view->OnEditCopy();
    // Lines are joined by CR LF with none after the last, and the missing unit of Manteiga stays
    // as an empty field between two tabs.
    EXPECT_EQ(area_transferencia::LerTexto().value_or(""), "Queijo\tkg\t1,000000\r\nManteiga\t\t1,000000");
}

TEST_F(BMassa, OnlyViewedClosesWithoutQuestionAndKeepsTheResults) {
    const auto antes = LerBytes(estudo.Caminho());
    PromptsRoteirizados prompts;
    EXPECT_TRUE(Fechar());
    EXPECT_EQ(estudo.Registro().bCalculado, 1);
    EXPECT_EQ(estudo.Registro().adValorEconomico[0], 777);
    EXPECT_EQ(estudo.Doc().m_pFrameBalancoMassa, nullptr);
    // The lists are released only when the pending deletions run, so m_bListasCarregadas is
    // checked after this call.
    janelas_teste::Ambiente::Esvaziar();
    EXPECT_FALSE(estudo.Doc().m_bListasCarregadas);
    EXPECT_EQ(LerBytes(estudo.Caminho()), antes);
}

TEST_F(BMassa, SimSavesTheBalanceAndItReadsBackByteForByte) {
    Digitar(1, 4, "0,5");
    Ir(2, 8);
    view->m_wndInsumoCritico->setCurrentIndex(1);
    emit view->m_wndInsumoCritico->activated(1);
    // Copied now because the close unloads the lists these records live in.
    RegistroBalancoMassa esperado[2] = {Balanco(0), Balanco(1)};
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES);
    ASSERT_TRUE(Fechar());
    janelas_teste::Ambiente::Esvaziar();
    EXPECT_FALSE(estudo.Doc().IsModified());
    // The economic results were cleared before the save, so the file carries it.
    EXPECT_EQ(estudo.RegistroNoArquivo().bCalculado, 0);
    EXPECT_EQ(estudo.RegistroNoArquivo().adValorEconomico[0], 0);
    // A second document reads the file afresh, so the comparison is with what was written and not
    // with what the first one has in memory.
    CQuorimexDoc outro;
    ASSERT_TRUE(outro.OnOpenDocument(estudo.Caminho()));
    outro.SetPathName(estudo.Caminho(), false);
    ASSERT_TRUE(outro.CarregarListas());
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(std::memcmp(&esperado[p], (*outro.m_pBalancoMassa)[p], sizeof(RegistroBalancoMassa)), 0) << p;
    EXPECT_EQ((*outro.m_pBalancoMassa)[1]->nInsumoCritico, 1);
    EXPECT_DOUBLE_EQ((*outro.m_pBalancoMassa)[0]->dRendimento, 200);
    // Opened again and closed untouched: no question, the file stays as it is.
    const auto bytes = LerBytes(estudo.Caminho());
    // The close left the document usable, so the balance can be opened on it again; the stored
    // yield must match the recalculated one or this untouched window would ask to save.
    ASSERT_TRUE(Abrir());
    EXPECT_EQ(Celula(1, 9), "2,0000");
    EXPECT_TRUE(Fechar());
    EXPECT_EQ(LerBytes(estudo.Caminho()), bytes);
}

// Editing alone does not clear the economic results; that belongs to the save. They are therefore
// still there after Cancelar, while the edit is kept, and also after Não, which drops the edit.
TEST_F(BMassa, NaoDropsTheEditsAndKeepsTheResultsCancelarKeepsTheWindow) {
    const auto antes = LerBytes(estudo.Caminho());
    Digitar(1, 4, "0,5");
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDCANCEL);
        EXPECT_FALSE(Fechar());
        EXPECT_EQ(estudo.Registro().bCalculado, 1);
        EXPECT_EQ(Balanco(0).adCoeficiente[0], 0.5);
    }
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDNO);
    EXPECT_TRUE(Fechar());
    janelas_teste::Ambiente::Esvaziar();
    EXPECT_EQ(estudo.Registro().bCalculado, 1);
    EXPECT_EQ(estudo.Registro().adValorEconomico[0], 777);
    EXPECT_FALSE(estudo.Doc().IsModified());
    EXPECT_EQ(LerBytes(estudo.Caminho()), antes);
}

TEST_F(BMassa, NaoKeepsTheStudysOtherUnsavedChanges) {
    // The balance opened by SetUp is removed first: the other change has to exist before the
    // window opens, so that it counts as the study's and not as the balance's.
    frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
    cp1252::deUtf8("Outro nome", estudo.Registro().szNomeEmpreendimento);
    estudo.Doc().SetModifiedFlag(true);
    ASSERT_TRUE(Abrir());
    Digitar(1, 4, "3");
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDNO);
    EXPECT_TRUE(Fechar());
    janelas_teste::Ambiente::Esvaziar();
    // Não undoes only what was done in the balance. The study was already modified when the window
    // opened, so it must stay modified, whereas in the previous test it was unmodified and went
    // back to that.
    EXPECT_TRUE(estudo.Doc().IsModified());
    EXPECT_EQ(cp1252::paraUtf8(estudo.Registro().szNomeEmpreendimento), "Outro nome");
}

TEST_F(BMassa, FormatBarGetsTheGridsFace) {
    NMFORMATACAO nm;
    long n = 0;
    ASSERT_TRUE(view->OnCmdMsg(CBMassaView::ID_FORMATACAO, NF_OBTER_FORMATO, &nm, &n, nullptr));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(nm.cf.yHeight, 200);
    EXPECT_EQ(nm.cf.dwMask, 0xD800001Fu | 0x20000000u);
    // The face name field has room for 32 characters with its terminator, so a longer font name
    // arrives cut to 31.
    EXPECT_EQ(std::string(nm.cf.szFaceName), Grade().GetFont().GetName().substr(0, 31));
    // Reset so that the 1 checked next can only come from the second request, which sends back the
    // format just received.
    n = 0;
    ASSERT_TRUE(view->OnCmdMsg(CBMassaView::ID_FORMATACAO, NF_APLICAR_FORMATO, &nm, &n, nullptr));
    EXPECT_EQ(n, 1);
}

TEST_F(BMassa, PrintsTheBalanceUnderItsTitles) {
    ImpressaoPdfTeste servico(estudo.m_pasta / "balanco.pdf");
    ImpressaoInstalada inst(&servico);
    estudo.Registro().bCabecalho = 0;
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    // The trailing columns do not fit beside the inputs: a second band.
    EXPECT_EQ(view->m_impressao.Paginas(), 2);
    // Only the page texts need the external tools; the number of pages has already been checked
    // without them.
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    // The product names come again on page 2, so its rows can be read alone. "Leite" there is the
    // critical input's cell and not a column title as on page 1.
    struct Pagina {
        int n;
        std::vector<const char*> textos;
    } paginas[] = {{1, {"Empreendimento: Laticínio Vale", "Balanço de Massa", "Produto", "Leite", "coproduto", "Queijo",
                        "1,000000", "não", "Manteiga", "sim"}},
                   {2, {"Empreendimento: Laticínio Vale", "Balanço de Massa", "Produto", "Rendimento", "Queijo",
                        "Leite", "1,0000", "800"}}};
    for (const Pagina& pg : paginas) {
        std::string t = servico.Pagina(pg.n);
        std::size_t pos = 0;
        for (const char* s : pg.textos) {
            // Each text is searched from the previous match onward, so the page must contain them
            // in the order listed and not merely somewhere.
            std::size_t p = t.find(s, pos);
            ASSERT_NE(p, std::string::npos) << pg.n << ": " << s << "\n" << t;
            pos = p;
        }
    }
}

// Stands outside the fixture because the file has to be damaged before the balance opens, and the
// fixture opens it in SetUp.
TEST(BMassaSemListas, FailedLoadShowsTheMessageAndTouchesNothing) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo{MontarBalanco};
    // The file lost its lists: only the record is left.
    auto bytes = LerBytes(estudo.Caminho());
    bytes.resize(sizeof(RegistroEstudo));
    GravarBytes(estudo.Caminho(), bytes);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    CBMassaFrame* frame = CBMassaFrame::Abrir(&estudo.Doc());
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CBMassaView*>(frame->GetActiveView());
    EXPECT_EQ(view->m_bSemListas, 1);
    EXPECT_FALSE(estudo.Doc().m_bListasCarregadas);
    // The window opens even without lists, so paste and cell moves still reach the view; they must
    // change nothing and leave the editor disabled.
    view->ColarTexto("1\t2\r\n");
    EXPECT_EQ(view->m_bModificado, 0);
    view->m_wndGrade.SetRow(1);
    view->m_wndGrade.SetCol(4);
    EXPECT_FALSE(frame->m_barraEdicaoDados.Editor()->isEnabled());
    frame->OnClose();
    EXPECT_TRUE(frame->IsDestroying());
    janelas_teste::Ambiente::Esvaziar();
}

// Counts in the head that no list can have, in a file of a few records: the balance answers
// with the access message, sizes neither rows nor input columns from them, leaves its editor off
// and prints nothing.
class BMassaContagemDanificada : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BMassaContagemDanificada, TheAccessMessageAndNoGridSizedFromTheCount) {
    const auto [nLista, n] = GetParam();
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo{MontarBalanco};
    // Shows that the count is impossible: a file under 40 000 bytes cannot hold five million
    // records.
    ASSERT_LT(std::filesystem::file_size(estudo.Caminho()), 40'000u);
    ASSERT_TRUE(estudo.ContagemNoArquivo(nLista, n));
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    CBMassaFrame* frame = CBMassaFrame::Abrir(&estudo.Doc());
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CBMassaView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_wndGrade.GetRows(), 1);
    // Only the heading row and the nine columns that do not depend on the inputs remain, as for a
    // study with no products and no inputs.
    EXPECT_EQ(view->m_wndGrade.GetCols(), 9);
    EXPECT_EQ(view->m_nLinhas, 0);
    EXPECT_EQ(view->m_nInsumos, 0);
    EXPECT_FALSE(estudo.Doc().m_bListasCarregadas);
    EXPECT_FALSE(frame->m_barraEdicaoDados.Editor()->isEnabled());
    ImpressaoPdfTeste servico(estudo.m_pasta / "balanco.pdf");
    ImpressaoInstalada inst(&servico);
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    // The print command is given with a working PDF service installed, so a missing file means the
    // view printed nothing.
    EXPECT_FALSE(std::filesystem::exists(servico.m_pdf));
    frame->OnClose();
    EXPECT_TRUE(frame->IsDestroying());
    janelas_teste::Ambiente::Esvaziar();
}

// Four cases, each list with each count. INT_MAX overflows an int as soon as one heading row is
// added, while 5 000 000 fits and would simply ask for an enormous grid.
INSTANTIATE_TEST_SUITE_P(Contagens, BMassaContagemDanificada,
                         ::testing::Combine(::testing::Values(QTD_PRODUTOS, QTD_INSUMOS_PRINCIPAIS),
                                            ::testing::Values(INT_MAX, 5'000'000)),
                         [](const auto& info) {
                             // Names each case from letters, digits and an underscore, such as
                             // produtos_5000000, so that a failure tells which list and count it
                             // came from.
                             return std::string(std::get<0>(info.param) == QTD_PRODUTOS ? "produtos_" : "insumos_") +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
