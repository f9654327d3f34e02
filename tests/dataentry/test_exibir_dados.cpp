// The data grid on real windows: a study on disk opened in its document, the data-entry frame
// with the grid editor as the study window opens it, and the user's edits through the view's
// own handlers.
#include "dataentry/CExibirDados.h"

#include "support/ImpressaoPdfTeste.h"
#include "JanelaEdicaoTeste.h"
#include "dataentry/CBarraEdicao.h"
#include "dataentry/CDadosAdicionar.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/TabelasTipoDado.h"
#include "shell/CChildFrame.h"
#include "model/CModuloCalculo.h"
#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"
#include "platform/AreaTransferencia.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Montagem = std::function<void(EstudoTeste&)>;

// The usual study of these tests: one product with its 14 values filled, one with just its first,
// and one main input. The calculated flag and the value 1234 show later whether an edit or a save
// cleared the results.
void DoisProdutos(EstudoTeste& e) {
    RegistroItem& a = e.AdicionarProduto({1000, 5, 5, 5, 5, 5, 2030, 12.5, 14, 1, 2031, 10, 60, 30});
    std::strcpy(a.szNome, "Leite");
    std::strcpy(a.szUnidade, "l");
    RegistroItem& b = e.AdicionarProduto({2000});
    std::strcpy(b.szNome, "Queijo");
    std::strcpy(b.szUnidade, "kg");
    e.AdicionarInsumoPrincipal({5000});
    e.Estudo().bCalculado = 1;
    e.Estudo().adValorEconomico[0] = 1234;
}

class Grade : public ::testing::Test {
protected:
    // The window goes before the study it shows: Fechar destroys it and drains the events while
    // the document still exists.
    void TearDown() override {
        Fechar();
        janelas_teste::Ambiente::Esvaziar();
    }
    // Opens the grid of kind k on a study built by monta (none: two products, one input).
    CExibirDados* Abrir(int k, const Montagem& monta = DoisProdutos) {
        // This assignment destroys the previous study. A window still open on it would be left
        // with a dead document, so tests that open twice call Fechar in between.
        estudo = std::make_unique<EstudoParaJanela>([&](EstudoTeste& e) {
            monta(e);
            // Every row not excluded is included, as a saved study counts them.
            for (int i = 0; i < NUM_LISTAS_ITENS; ++i) {
                // A list the document does not have comes back null and counts as 0 rows.
                const CListaItens* l = e.Doc().GetLista(i);
                int n = 0;
                for (int j = 0; l && j < l->GetSize(); ++j) n += (*l)[j]->bExcluido ? 0 : 1;
                e.Estudo().anIncluidos[i] = n;
            }
        });
        return Reabrir(k);
    }
    // Opens a grid on the study as it now stands, without rebuilding it, so a test can save, close
    // and look at what was kept. The kind goes into the record first because the view takes it
    // from there.
    CExibirDados* Reabrir(int k) {
        Registro().nTipoDado = k;
        frame = AbrirMoldura<CDadosFrame>(Doc(), RUNTIME_CLASS(CExibirDados));
        if (!frame) return nullptr;
        // The frame is opened directly here and not by the study window's command, so the test
        // itself tells the document which frame is its data window.
        Doc().m_pFrameDados = frame;
        view = dynamic_cast<CExibirDados*>(frame->GetActiveView());
        return view;
    }
    // Destroys the window without going through OnClose, so no save question is asked. A frame
    // already being destroyed is left alone, and calling this twice does no harm because the
    // pointers are cleared.
    void Fechar() {
        if (frame && !frame->IsDestroying()) frame->DestroyWindow();
        frame = nullptr;
        view = nullptr;
        janelas_teste::Ambiente::Esvaziar();
    }
    CQuorimexDoc& Doc() { return estudo->Doc(); }
    RegistroEstudo& Registro() { return estudo->Registro(); }
    CMSHFlexGrid& G() { return view->Grade(); }
    RegistroItem& Item(int nLista, int i) { return *(*Doc().GetLista(nLista))[i]; }
    // Types text into the editor of cell (r, c) and leaves it: the commit.
    void Digitar(long r, long c, const std::string& texto) {
        G().SetRow(r);
        G().SetCol(c);
        view->Editor()->setText(QString::fromStdString(texto));
        view->OnKillfocusEdicao();
    }

    // The print command on the grid, answered with a PDF in the study's folder.
    std::unique_ptr<ImpressaoPdfTeste> Imprimir() {
        // The service is returned to the caller, who can then read the PDF path and pages; its
        // installation is a local object and ends with this method.
        auto servico = std::make_unique<ImpressaoPdfTeste>(estudo->m_pasta / "grade.pdf");
        ImpressaoInstalada instalada(servico.get());
        view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
        return servico;
    }

    // Comes first among the members so that it is destroyed last, after the study and its windows.
    janelas_teste::Ambiente amb;
    std::unique_ptr<EstudoParaJanela> estudo;
    CDadosFrame* frame = nullptr;
    CExibirDados* view = nullptr;
};

// ---------------------------------------------------------------- display
TEST_F(Grade, ProductsShowTitlesRowsNamesAndValuesInTheKindsFormat) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    // Four leading columns plus the 14 values of this kind make 18; the three rows are the title
    // row and two products.
    EXPECT_EQ(G().GetCols(), 18);
    EXPECT_EQ(G().GetRows(), 3);
    EXPECT_EQ(G().GetFixedRows(), 1);
    EXPECT_EQ(G().GetFixedCols(), 2);
    EXPECT_EQ(G().GetCellText(0, 1), "Dado");
    EXPECT_EQ(G().GetCellText(0, 2), "Produtos");
    EXPECT_EQ(G().GetCellText(0, 3), "Unid.");
    EXPECT_EQ(G().GetCellText(0, 4), "Produção 1o. ano");
    EXPECT_EQ(G().GetCellText(0, 17), "% Vendas fora da UF");
    EXPECT_TRUE(G().GetCellBold(0, 4));
    // Column 0 marks excluded rows with "*" and holds a blank for included ones; column 1 holds
    // the row number right-aligned to four places.
    EXPECT_EQ(G().GetCellText(1, 0), " ");
    EXPECT_EQ(G().GetCellText(2, 1), "   2");
    EXPECT_EQ(G().GetCellText(1, 2), "Leite");
    EXPECT_EQ(G().GetCellText(1, 3), "l");
    EXPECT_EQ(G().GetCellText(1, 4), FormatarValorPercentual(1000, 2, 0));
    EXPECT_EQ(G().GetCellText(1, 5), "5,00%");
    // Column 11 is value 7 (11 - 4), stored as 12.5. Some columns of the kind carry a percent
    // sign, as column 5 does, and others do not.
    EXPECT_EQ(G().GetCellText(1, 11), "12,50");
    EXPECT_EQ(G().GetColWidth(0), 200);
    EXPECT_EQ(G().GetColWidth(1), 566);
    EXPECT_EQ(G().GetColWidth(2), Registro().anLarguraNome[1]);
    EXPECT_EQ(G().GetColWidth(4), Registro().anLarguraColuna[0][1]);
    EXPECT_EQ(G().GetRow(), 1);
    EXPECT_EQ(G().GetCol(), 2);
    // Opening registers the view as the document's pending edit but must not mark the study as
    // modified.
    EXPECT_EQ(Doc().m_pEdicaoPendente, view);
    EXPECT_FALSE(Doc().IsModified());
    // The edit bar shows the current cell.
    EXPECT_EQ(view->Barra()->Rotulo()->text().toStdString(), "0001/Produtos");
    EXPECT_EQ(view->Editor()->text().toStdString(), "Leite");
    EXPECT_EQ(view->Editor()->maxLength(), 50);
}

TEST_F(Grade, HiddenColumnsHaveNoWidthAndTheButtonsFollowTheKind) {
    struct Caso {
        int k;
        std::vector<long> ocultas;
        bool bBotoes;
    };
    for (const Caso& c : {Caso{4, {10, 14}, false}, Caso{5, {4, 9}, false}, Caso{6, {4, 9}, false},
                          Caso{1, {}, true}, Caso{9, {}, false}}) {
        SCOPED_TRACE(c.k);
        ASSERT_NE(Abrir(c.k), nullptr);
        for (long col = 4; col < G().GetCols(); ++col) {
            const bool bOculta = std::find(c.ocultas.begin(), c.ocultas.end(), col) != c.ocultas.end();
            // The comparison works both ways: a listed column must have width 0, and a column not
            // listed must have some width.
            EXPECT_EQ(G().GetColWidth(col) == 0, bOculta) << col;
        }
        // isHidden reports the control's own state, while isVisible would also depend on whether
        // its parent windows are shown.
        EXPECT_EQ(view->Barra()->ControleFilho(CBarraEdicao::IDC_ADICIONAR)->isHidden(), !c.bBotoes);
        EXPECT_EQ(view->Barra()->ControleFilho(CBarraEdicao::IDC_EXCLUIR)->isHidden(), !c.bBotoes);
        Fechar();
    }
}

TEST_F(Grade, StoredStylesShowInTheirCellsForTheKindsSectionOnly) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  RegistroItem& p = e.Produto(0);
                  // Style arrays are indexed by value and section: value 1 is column 5. In the
                  // name and unit styles, slot 0 is bold and slot 2 is underline.
                  p.abNegrito[1][SECAO_BASE] = 1;
                  p.abItalico[2][SECAO_BASE] = 1;
                  p.abSublinhado[3][SECAO_VARIACAO] = 1; // kind 4's
                  p.anCorCelula[0][SECAO_BASE] = int(RGB(200, 0, 0));
                  p.nCorNome = int(RGB(0, 0, 200));
                  p.abEstiloNome[0] = 1;
                  p.abEstiloUnidade[2] = 1;
              }),
              nullptr);
    EXPECT_TRUE(G().GetCellBold(1, 5));
    EXPECT_TRUE(G().GetCellItalic(1, 6));
    EXPECT_FALSE(G().GetCellUnderline(1, 7));
    EXPECT_EQ(G().GetCellForeColor(1, 4), RGB(200, 0, 0));
    EXPECT_EQ(G().GetCellForeColor(1, 2), RGB(0, 0, 200));
    EXPECT_TRUE(G().GetCellBold(1, 2));
    EXPECT_TRUE(G().GetCellUnderline(1, 3));
    EXPECT_FALSE(G().GetCellBold(2, 5));
    Fechar();
    // The same records opened as kind 4 use the variation section, so the underline at value 3
    // appears in column 7 and the bold of the base section goes away.
    ASSERT_NE(Reabrir(TIPO_DADO_PRODUTOS_VARIACAO), nullptr);
    EXPECT_TRUE(G().GetCellUnderline(1, 7));
    EXPECT_FALSE(G().GetCellBold(1, 5));
}

TEST_F(Grade, AnEmptyListGetsOneBlankRowAndTheStudyIsModified) {
    for (int k : {1, 2, 3, 7, 8, 9, 10, 14, 15}) {
        SCOPED_TRACE(k);
        ASSERT_NE(Abrir(k, [](EstudoTeste&) {}), nullptr);
        EXPECT_EQ(G().GetRows(), 2);
        // The blank row counts as a row of the list, and the cursor stands on its name, ready for
        // typing.
        EXPECT_EQ(view->m_nLinhas, 1);
        EXPECT_EQ(G().GetCellText(1, 1), "   1");
        EXPECT_EQ(G().GetRow(), 1);
        EXPECT_EQ(G().GetCol(), 2);
        EXPECT_TRUE(Doc().IsModified());
        Fechar();
    }
    // Kinds that add no rows stay empty.
    ASSERT_NE(Abrir(TIPO_DADO_IMPOSTOS_PRODUTOS, [](EstudoTeste&) {}), nullptr);
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Grade, AStudyWhoseListsCannotBeReadShowsNothingAndTouchesNoRecord) {
    estudo = std::make_unique<EstudoParaJanela>(DoisProdutos);
    // The cut leaves the head whole and just 100 bytes of what follows, so the study record can be
    // read but its lists cannot.
    std::filesystem::resize_file(estudo->Caminho(), sizeof(RegistroEstudo) + 100);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    ASSERT_NE(Reabrir(TIPO_DADO_PRODUTOS), nullptr);
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_EQ(view->m_pLista, nullptr);
    EXPECT_FALSE(Doc().m_bListasCarregadas);
    // With no list loaded, adding, pasting and saving must return without effect. One message was
    // scripted, for the opening, so these calls are not expected to show another.
    view->AdicionarLinha();
    view->ColarTexto("1\t2\r\n");
    view->OnFileSave();
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_FALSE(Doc().IsModified());
}

// A head whose count for the kind's list is more than a list holds, in a file of a few
// records (two products, one input: 37 KB): the window answers with the access message, sizes
// nothing from the count, leaves its editor off and has nothing to print.
class ContagemDanificada : public Grade, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ContagemDanificada, TheAccessMessageAndNoGridSizedFromTheCount) {
    const auto [k, n] = GetParam();
    estudo = std::make_unique<EstudoParaJanela>(DoisProdutos);
    // The size bound makes the count plainly false: a file below 40,000 bytes cannot hold millions
    // of records.
    ASSERT_LT(std::filesystem::file_size(estudo->Caminho()), 40'000u);
    // The count is damaged before the window opens, so that opening the grid is what meets it.
    ASSERT_TRUE(estudo->ContagemNoArquivo(ListaDoTipoDado(k), n));
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    ASSERT_NE(Reabrir(k), nullptr);
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_EQ(view->m_nLinhas, 0);
    EXPECT_EQ(view->m_pLista, nullptr);
    EXPECT_FALSE(Doc().m_bListasCarregadas);
    EXPECT_FALSE(view->Editor()->isEnabled());
    const auto servico = Imprimir();
    // The print command ran with the PDF service installed, yet no file was made, which shows that
    // the grid declined to print.
    EXPECT_FALSE(std::filesystem::exists(servico->m_pdf));
}

// Range excludes its end, hence the + 1 to reach the last kind. Combine pairs each kind with both
// counts, giving names such as tipo3_5000000.
INSTANTIATE_TEST_SUITE_P(TodosOsTipos, ContagemDanificada,
                         ::testing::Combine(::testing::Range(1, NUM_TIPOS_DADO + 1),
                                            ::testing::Values(INT_MAX, 5'000'000)),
                         [](const auto& info) {
                             return "tipo" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- commit
struct CasoCommit {
    const char* nome;
    int k;
    long c;
    const char* digitado;
    // The stored number and the shown text are checked apart because display can drop digits that
    // storage keeps.
    double dGuardado;
    const char* mostrado;
};

class Commit : public Grade, public ::testing::WithParamInterface<CasoCommit> {};

TEST_P(Commit, TypedTextBecomesTheStoredValueAndItsShownText) {
    const CasoCommit& p = GetParam();
    // The extra variable cost gives kind 15 a row to edit; without it that case would have just
    // the blank row the grid adds.
    ASSERT_NE(Abrir(p.k, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  e.AdicionarCustoVariavel({1});
              }),
              nullptr);
    Digitar(1, p.c, p.digitado);
    const RegistroItem& it = Item(ListaDoTipoDado(p.k), 0);
    // The kind selects both the list and the section of the record, so the same column number can
    // reach different arrays: column 4 of kind 4 is value 0 of the variation section.
    EXPECT_DOUBLE_EQ(it.Secao(SecaoDoTipoDado(p.k))[p.c - 4], p.dGuardado);
    EXPECT_EQ(G().GetCellText(1, p.c), p.mostrado);
    // The commit also writes the formatted text back to the editor, so "12x" becomes "12,00" in
    // both places.
    EXPECT_EQ(view->Editor()->text().toStdString(), p.mostrado);
    EXPECT_TRUE(view->m_bModificado);
    EXPECT_TRUE(view->m_bValoresAlterados);
    EXPECT_TRUE(Doc().IsModified());
}

// The four-decimal case shows that the display cuts and does not round: 0.123456 is stored whole
// and shown as 0,1234%, where rounding would give 0,1235%. Text with no leading number is stored
// as 0.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Commit,
    ::testing::Values(CasoCommit{"thousands and decimal comma", 1, 4, "1.234,5", 1234.5, "1.234,50"},
                      CasoCommit{"percent column", 1, 5, "12,5", 12.5, "12,50%"},
                      CasoCommit{"letters alone", 1, 4, "abc", 0, "0,00"},
                      CasoCommit{"number then letters", 1, 4, "12x", 12, "12,00"},
                      CasoCommit{"negative", 1, 12, "-3,25", -3.25, "-3,25"},
                      CasoCommit{"four decimals cut", 15, 4, "0,123456", 0.123456, "0,1234%"},
                      CasoCommit{"variation section", 4, 4, "7", 7, "7,00%"},
                      CasoCommit{"tax section", 11, 6, "18", 18, "18,00%"},
                      CasoCommit{"working-capital section", 16, 4, "30", 30, "30,00"}),
    [](const auto& i) {
        // Case names contain spaces, which GoogleTest does not accept, so other characters become
        // underscores. The cast matters because isalnum is undefined for negative char values.
        std::string n = i.param.nome;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(Grade, NameAndUnitCommitsKeepTheirLimitsAndAreNoValueChange) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    Digitar(2, 2, "Queijo Minas Frescal");
    EXPECT_STREQ(Item(QTD_PRODUTOS, 1).szNome, "Queijo Minas Frescal");
    // Three characters but five bytes in UTF-8. The record keeps text in code page 1252, one byte
    // for each of them, so the comparison converts back.
    Digitar(2, 3, "Ção");
    EXPECT_EQ(cp1252::paraUtf8(Item(QTD_PRODUTOS, 1).szUnidade), "Ção");
    EXPECT_TRUE(view->m_bModificado);
    // Names and units do not enter the calculation, so the edit needs saving but the calculated
    // results may stay.
    EXPECT_FALSE(view->m_bValoresAlterados);
}

TEST_F(Grade, LeavingTheEditorWithoutAChangeIsNoEdit) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    // The text is just what the cells already show, "5,00%" for the stored 5, so the commit must
    // find nothing to store.
    Digitar(1, 5, "5,00%");
    Digitar(1, 2, "Leite");
    EXPECT_FALSE(view->m_bModificado);
    EXPECT_FALSE(view->m_bValoresAlterados);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Grade, DerivedAndStateCellsCannotBeTypedIn) {
    ASSERT_NE(Abrir(TIPO_DADO_BENFEITORIAS, [](EstudoTeste& e) { e.AdicionarBenfeitoria({10, 50, 2, 10, 100, 20}); }),
              nullptr);
    G().SetRow(1);
    // Column 6 is the conservation state, which is chosen from a list, and columns 10 to 12 are
    // computed from the others, so the text editor is off in these four.
    for (long c : {6L, 10L, 11L, 12L}) {
        G().SetCol(c);
        EXPECT_FALSE(view->Editor()->isEnabled()) << c;
    }
    G().SetCol(4);
    EXPECT_TRUE(view->Editor()->isEnabled());
    EXPECT_TRUE(view->Estado()->isHidden());
    G().SetCol(6);
    // On the state column the list box appears in the bar; on the value column just before, it was
    // hidden.
    EXPECT_FALSE(view->Estado()->isHidden());
}

TEST_F(Grade, ImprovementsRecomputeTheirRowOnACommitAndOnAState) {
    ASSERT_NE(Abrir(TIPO_DADO_BENFEITORIAS, [](EstudoTeste& e) {
                  e.AdicionarBenfeitoria({10, 50, 0, 10, 100, 20});
                  e.AdicionarBenfeitoria({0, 0, 0, 0, 1, 1});
              }),
              nullptr);
    // Opening recomputes nothing: the stored (zero) values show.
    EXPECT_EQ(G().GetCellText(1, 10), "0,00");
    EXPECT_EQ(G().GetCellText(1, 6), "Ótimo");
    EXPECT_EQ(G().GetCellBackColor(1, 10), COR_DERIVADA);
    Digitar(1, 8, "200");
    // The expected texts come from running the model's own calculation on a copy of the record, so
    // the cells are checked against the formula without repeating it here.
    RegistroItem esperado = Item(QTD_BENFEITORIAS, 0);
    CalcularBenfeitoria(esperado);
    // Column 8 is value 4, now 200, and value 5 is 20; their product 4000 is stored in value 6,
    // which column 10 shows.
    EXPECT_DOUBLE_EQ(Item(QTD_BENFEITORIAS, 0).adBase[6], 4000);
    EXPECT_EQ(G().GetCellText(1, 10), "4.000,00");
    EXPECT_EQ(G().GetCellText(1, 11), FormatarValorPercentual(esperado.adBase[7], 2, 1));
    EXPECT_EQ(G().GetCellText(1, 12), FormatarValor(esperado.adBase[8], 2));
    // A state chosen in the list.
    G().SetRow(2);
    G().SetCol(6);
    ASSERT_FALSE(view->Estado()->isHidden());
    view->Estado()->setCurrentIndex(4);
    // Setting the index in code stands in for no user action, so the selection handler is called
    // by hand. The index itself is what gets stored: 4, shown as "Regular".
    view->OnSelchangeEstado();
    EXPECT_EQ(Item(QTD_BENFEITORIAS, 1).adBase[2], 4);
    EXPECT_EQ(G().GetCellText(2, 6), "Regular");
    EXPECT_EQ(G().GetCellText(2, 10), "1,00");
    EXPECT_EQ(G().GetCellText(2, 11), "0,00%"); // Vida 0
    EXPECT_TRUE(view->m_bValoresAlterados);
}

TEST_F(Grade, OneEquipmentChangeRecomputesEveryRowAndOpeningSavesAtOnce) {
    ASSERT_NE(Abrir(TIPO_DADO_EQUIPAMENTOS, [](EstudoTeste& e) {
                  e.AdicionarEquipamento({2010, 10, 10, 10, 10, 10, 10, 1000});
                  e.AdicionarEquipamento({2015, 5, 5, 5, 5, 5, 5, 3000});
                  e.Estudo().dCustoManutencaoRealizado = 100;
              }),
              nullptr);
    // The opening computed and saved the values.
    const RegistroEstudo noArquivo = estudo->RegistroNoArquivo();
    // The two records are compared byte for byte, which shows that the opening wrote its computed
    // state to the file and left nothing pending.
    EXPECT_EQ(std::memcmp(&noArquivo, &Registro(), sizeof noArquivo), 0);
    EXPECT_FALSE(Doc().IsModified());
    // Value 8 is the sum of values 1 to 6: six tens make 60. Typing 40 over the first of them
    // gives 40 + 50 = 90.
    EXPECT_DOUBLE_EQ(Item(QTD_EQUIPAMENTOS, 0).adBase[8], 60);
    const double gfd2 = Item(QTD_EQUIPAMENTOS, 1).adBase[9];
    Digitar(1, 5, "40");
    EXPECT_DOUBLE_EQ(Item(QTD_EQUIPAMENTOS, 0).adBase[8], 90);
    // Row 2 was not edited, yet its value 9 moves, because it depends on the other equipment too.
    // Recomputing just the edited row would leave this one stale.
    EXPECT_NE(Item(QTD_EQUIPAMENTOS, 1).adBase[9], gfd2);
    EXPECT_EQ(G().GetCellText(2, 13), FormatarValorPercentual(Item(QTD_EQUIPAMENTOS, 1).adBase[9], 2, 1));
    EXPECT_EQ(G().GetCellText(2, 16), FormatarValor(Item(QTD_EQUIPAMENTOS, 1).adBase[12], 2));
}

// ---------------------------------------------------------------- paste
struct CasoColar {
    const char* nome;
    int k;
    long r0, c0;
    const char* texto;
    // Row, column and text of the cells to check afterwards, written as the grid shows them.
    std::vector<std::tuple<long, long, const char*>> celulas;
};

class Colar : public Grade, public ::testing::WithParamInterface<CasoColar> {};

TEST_P(Colar, FieldsLandFromTheCurrentCell) {
    const CasoColar& p = GetParam();
    ASSERT_NE(Abrir(p.k, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  e.AdicionarBenfeitoria({10, 50, 0, 10, 100, 20});
              }),
              nullptr);
    // The current cell is the top left corner of the paste: fields run right from it and lines run
    // down.
    G().SetRow(p.r0);
    G().SetCol(p.c0);
    view->ColarTexto(p.texto);
    for (const auto& [r, c, t] : p.celulas) EXPECT_EQ(G().GetCellText(r, c), t) << r << "," << c;
    EXPECT_TRUE(view->m_bModificado);
}

// A field aimed at a hidden or derived column uses up its position but is not stored: in kind 4,
// "1 2 3" from column 9 puts 3 in column 11 and leaves 10 at 0. Over kind 7 the 99s are ignored
// and column 10 shows 200 × 20 = 4.000,00. A state above the table becomes its last entry.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Colar,
    ::testing::Values(
        CasoColar{"crlf", 1, 1, 2, "A\tu1\r\nB\tu2\r\n", {{1, 2, "A"}, {1, 3, "u1"}, {2, 2, "B"}, {2, 3, "u2"}}},
        CasoColar{"lf", 1, 1, 2, "A\tu1\nB\tu2\n", {{1, 2, "A"}, {1, 3, "u1"}, {2, 2, "B"}, {2, 3, "u2"}}},
        CasoColar{"numbers", 1, 1, 4, "1.000,5\t7\n", {{1, 4, "1.000,50"}, {1, 5, "7,00%"}}},
        CasoColar{"past the last row and column", 1, 2, 16, "1\t2\t3\n4\t5\t6\n", {{2, 16, "1,00%"}, {2, 17, "2,00%"}}},
        CasoColar{"long unit cut to ten", 1, 1, 3, "abcdefghijklmno", {{1, 3, "abcdefghij"}}},
        CasoColar{"hidden column of kind 4 dropped", 4, 1, 9, "1\t2\t3", {{1, 9, "1,00%"}, {1, 10, "0,00%"}, {1, 11, "3,00%"}}},
        CasoColar{"over derived columns of kind 7", 7, 1, 8, "200\t20\t99\t99\t99",
                  {{1, 8, "200,00"}, {1, 10, "4.000,00"}, {1, 11, "89,20%"}}},
        CasoColar{"state by number and by name, held to the table", 7, 1, 6, "4\n", {{1, 6, "Regular"}}},
        CasoColar{"state above the table", 7, 1, 6, "42", {{1, 6, "Demolição"}}}),
    [](const auto& i) {
        std::string n = i.param.nome;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(Grade, PasteStoresWhatItShowsAndSkipsWhatFallsOutside) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    G().SetRow(2);
    G().SetCol(16);
    view->ColarTexto("1\t2\t3\n4\t5\t6\n");
    // Columns 16 and 17 are values 12 and 13, the last ones shown. The third field must not spill
    // into value 14 of the record, and the second line must not add a row.
    EXPECT_DOUBLE_EQ(Item(QTD_PRODUTOS, 1).adBase[12], 1);
    EXPECT_DOUBLE_EQ(Item(QTD_PRODUTOS, 1).adBase[13], 2);
    EXPECT_DOUBLE_EQ(Item(QTD_PRODUTOS, 1).adBase[14], 0);
    EXPECT_EQ(Doc().GetLista(QTD_PRODUTOS)->GetSize(), 2);
    EXPECT_TRUE(view->m_bValoresAlterados);
    // Names only: no value changed.
    Fechar();
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    // A freshly opened grid has its cursor on the first name, so the text lands there without
    // choosing a cell.
    view->ColarTexto("Manteiga\n");
    EXPECT_STREQ(Item(QTD_PRODUTOS, 0).szNome, "Manteiga");
    EXPECT_FALSE(view->m_bValoresAlterados);
    // A state pasted by name.
    Fechar();
    ASSERT_NE(Abrir(TIPO_DADO_BENFEITORIAS, [](EstudoTeste& e) { e.AdicionarBenfeitoria({1, 2, 0, 0, 1, 1}); }),
              nullptr);
    G().SetRow(1);
    G().SetCol(6);
    view->ColarTexto("Mau");
    EXPECT_EQ(Item(QTD_BENFEITORIAS, 0).adBase[2], 6);
    // A state below the table is held to its first entry, 0.
    view->ColarTexto("-5");
    EXPECT_EQ(Item(QTD_BENFEITORIAS, 0).adBase[2], 0);
}

// ---------------------------------------------------------------- protection
TEST_F(Grade, AProtectedStudyRefusesEveryChange) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  e.Estudo().bProtegido = 1;
              }),
              nullptr);
    EXPECT_FALSE(view->Editor()->isEnabled());
    {
        PromptsRoteirizados prompts;
        // One message for each of the four calls below. The typed commit and the bold further down
        // are refused silently, so they run after this block with no message scripted.
        prompts.EsperarMensagem(IDP_MODELO_PROTEGIDO)
            .EsperarMensagem(IDP_MODELO_PROTEGIDO)
            .EsperarMensagem(IDP_MODELO_PROTEGIDO)
            .EsperarMensagem(IDP_MODELO_PROTEGIDO);
        view->ColarTexto("X\n");
        view->AdicionarLinha();
        view->ExcluirLinha();
        view->OnEditPaste();
    }
    G().SetCol(4);
    view->Editor()->setText("9");
    view->OnKillfocusEdicao();
    view->OnFormatarNegrito();
    EXPECT_STREQ(Item(QTD_PRODUTOS, 0).szNome, "Leite");
    EXPECT_EQ(Item(QTD_PRODUTOS, 0).adBase[0], 1000);
    EXPECT_FALSE(G().GetCellBold(1, 4));
    EXPECT_EQ(G().GetRows(), 3);
    EXPECT_FALSE(Doc().IsModified());
    // Unrestricted access lifts it.
    Fechar();
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  e.Estudo().bProtegido = 1;
                  // The study is still marked protected; the second flag alone gives editing back.
                  e.Estudo().bAcessoTotal = 1;
              }),
              nullptr);
    EXPECT_TRUE(view->Editor()->isEnabled());
    view->AdicionarLinha();
    EXPECT_EQ(G().GetRows(), 4);
}

// ---------------------------------------------------------------- rows
TEST_F(Grade, RowsAreAddedToTheLimitAndNoneBeyond) {
    struct Caso {
        int k;
        int nLimite;
        int nLista;
    };
    for (const Caso& c : {Caso{1, 500, QTD_PRODUTOS}, Caso{14, 1000, QTD_CUSTOS_FIXOS}}) {
        SCOPED_TRACE(c.k);
        ASSERT_NE(Abrir(c.k, [&](EstudoTeste& e) {
                      // Filled to one row short of the limit, so a single addition reaches it and
                      // the next must be refused.
                      for (int i = 0; i < c.nLimite - 1; ++i)
                          c.k == 1 ? e.AdicionarProduto() : e.AdicionarCustoFixo();
                  }),
                  nullptr);
        view->AdicionarLinha();
        EXPECT_EQ(view->m_nLinhas, c.nLimite);
        EXPECT_EQ(view->m_nIncluidos, c.nLimite);
        // One more than the rows of data, for the title row.
        EXPECT_EQ(G().GetRows(), c.nLimite + 1);
        EXPECT_EQ(G().GetCellText(c.nLimite, 1), c.nLimite == 500 ? " 500" : "1000");
        EXPECT_EQ(G().GetCellText(c.nLimite, 0), " ");
        EXPECT_EQ(G().GetRow(), c.nLimite);
        EXPECT_EQ(G().GetCol(), 2);
        EXPECT_EQ(Doc().GetLista(c.nLista)->GetSize(), c.nLimite);
        // Products and mass-balance records are matched by position, so adding a product has to
        // add its balance record as well.
        if (c.k == 1) { EXPECT_EQ(Doc().m_pBalancoMassa->GetSize(), c.nLimite); }
        {
            PromptsRoteirizados prompts;
            prompts.EsperarMensagem(IDP_MAXIMO_DADOS);
            view->AdicionarLinha();
            EXPECT_EQ(prompts.m_mensagens.back().nTipo, unsigned(MB_OK | MB_ICONEXCLAMATION));
        }
        // The refused addition leaves the count as it was.
        EXPECT_EQ(view->m_nLinhas, c.nLimite);
        Fechar();
    }
}

TEST_F(Grade, EnterOnTheLastCellAddsARowOnlyWhereRowsCanBeAdded) {
    ASSERT_NE(Abrir(TIPO_DADO_CUSTOS_FIXOS, [](EstudoTeste& e) { e.AdicionarCustoFixo({5, 10}); }), nullptr);
    G().SetRow(1);
    // Fixed costs have two values, so column 5 is the last cell of the row.
    G().SetCol(5);
    // sendEvent does not take ownership, so one key event on the stack can be sent again and
    // again.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&G(), &enter);
    EXPECT_EQ(view->m_nLinhas, 2);
    EXPECT_EQ(G().GetRow(), 2);
    EXPECT_EQ(G().GetCol(), 2);
    // Elsewhere Enter moves right, or down once the direction is toggled.
    QCoreApplication::sendEvent(&G(), &enter);
    EXPECT_EQ(G().GetCol(), 3);
    view->OnDirecaoEnter();
    QCoreApplication::sendEvent(&G(), &enter);
    // With the direction set to down there is no row below row 2, so the cursor stays and, away
    // from the last column, no row is added.
    EXPECT_EQ(G().GetCol(), 3);
    EXPECT_EQ(G().GetRow(), 2);
    // An Enter from the format bar moves instead, once.
    view->OnDirecaoEnter();
    G().SetCol(5);
    NMHDR hdr;
    hdr.code = NM_RETURN;
    // The notification sets a flag that makes the next Enter in the grid a plain move. Even on the
    // last cell, where Enter would otherwise add a row, the count stays at 2.
    view->OnCmdMsg(CExibirDados::ID_FORMATACAO, NM_RETURN, &hdr, nullptr, nullptr);
    EXPECT_TRUE(view->m_bEnterFormatacao);
    QCoreApplication::sendEvent(&G(), &enter);
    EXPECT_EQ(view->m_nLinhas, 2);
    Fechar();
    ASSERT_NE(Abrir(TIPO_DADO_IMPOSTOS_PRODUTOS), nullptr);
    G().SetRow(2);
    // Column 15 is the last one of the tax kind, whose rows belong to the products, so Enter there
    // adds nothing.
    G().SetCol(15);
    QCoreApplication::sendEvent(&G(), &enter);
    EXPECT_EQ(view->m_nLinhas, 2);
    EXPECT_EQ(G().GetRows(), 3);
}

TEST_F(Grade, DeletingAProductTakesItsMassBalanceRecordAndTheLastRowStays) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  e.AdicionarProduto({3000});
                  // Distinct yields of 11, 22 and 33 make it possible to see which balance record
                  // was removed.
                  e.Balanco(0).dRendimento = 11;
                  e.Balanco(1).dRendimento = 22;
                  e.Balanco(2).dRendimento = 33;
                  e.Produto(1).bExcluido = 1;
              }),
              nullptr);
    EXPECT_EQ(G().GetCellText(2, 0), "*");
    G().SetRow(2);
    {
        PromptsRoteirizados prompts;
        // The question is built with the row number and has no message id to match, so it is
        // scripted as 0 and its text is read from the log.
        prompts.EsperarMensagem(0, IDNO);
        view->ExcluirLinha();
        EXPECT_EQ(prompts.m_mensagens.back().texto, "Deseja excluir o dado 0002 ?");
        EXPECT_EQ(prompts.m_mensagens.back().nTipo, unsigned(MB_YESNO)) << "a question without an icon";
    }
    EXPECT_EQ(view->m_nLinhas, 3);
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(0, IDYES);
        view->ExcluirLinha();
    }
    // The excluded row goes without touching the results.
    EXPECT_EQ(view->m_nLinhas, 2);
    // The deleted row was already out of the included count, so that stays at 2 while the rows
    // drop from 3 to 2.
    EXPECT_EQ(view->m_nIncluidos, 2);
    EXPECT_FALSE(view->m_bValoresAlterados);
    EXPECT_TRUE(view->m_bModificado);
    EXPECT_EQ(Doc().m_pBalancoMassa->GetSize(), 2);
    // The record with 33 moved up to position 1, so the one with 22 went together with its
    // product.
    EXPECT_EQ((*Doc().m_pBalancoMassa)[1]->dRendimento, 33);
    EXPECT_EQ(G().GetCellText(2, 1), "   2");
    EXPECT_EQ(G().GetCellText(2, 2), "");
    EXPECT_EQ(G().GetRow(), 1);
    G().SetRow(1);
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(0, IDYES);
        view->ExcluirLinha();
    }
    // This row was included in the calculation, so deleting it does count as a change of values.
    EXPECT_TRUE(view->m_bValoresAlterados);
    EXPECT_EQ(view->m_nIncluidos, 1);
    EXPECT_EQ(G().GetRow(), 1);
    {
        PromptsRoteirizados prompts;
        // The last row cannot be deleted: instead of the question, a message says that one is
        // needed.
        prompts.EsperarMensagem(IDP_DADO_NECESSARIO);
        view->ExcluirLinha();
    }
    EXPECT_EQ(view->m_nLinhas, 1);
}

TEST_F(Grade, DeletingAMainInputShiftsWhatProductsSayOfTheInputsAfterIt) {
    ASSERT_NE(Abrir(TIPO_DADO_INSUMOS_PRINCIPAIS, [](EstudoTeste& e) {
                  e.AdicionarProduto();
                  e.AdicionarProduto();
                  e.AdicionarProduto();
                  for (int i = 0; i < 3; ++i) e.AdicionarInsumoPrincipal({100.0 * (i + 1)});
                  for (int p = 0; p < 3; ++p) {
                      RegistroBalancoMassa& b = e.Balanco(p);
                      // The coefficients tell product and input apart: product 1 has 11, 12 and
                      // 13. Deleting the second input must leave 11, 13 and 0.
                      for (int j = 0; j < 3; ++j) b.adCoeficiente[j] = 10 * p + j + 1;
                      b.abCoproduto[2] = 1;
                      b.abNegritoCoeficiente[2] = 1;
                      b.abNegritoCoeficiente[3] = 1; // first column after the inputs
                      b.anCorCoeficiente[2] = 77;
                      // Product p names input p as critical, which covers an input before the
                      // deleted one, the deleted one itself and one after it: 0, 1 and 2 become 0,
                      // -1 and 1.
                      b.nInsumoCritico = p;
                  }
              }),
              nullptr);
    G().SetRow(2);
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(0, IDYES);
        view->ExcluirLinha();
    }
    const CListaBalancoMassa& bm = *Doc().m_pBalancoMassa;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const RegistroBalancoMassa& b = *bm[p];
        EXPECT_EQ(b.adCoeficiente[0], 10 * p + 1);
        EXPECT_EQ(b.adCoeficiente[1], 10 * p + 3);
        EXPECT_EQ(b.adCoeficiente[2], 0);
        EXPECT_EQ(b.abCoproduto[1], 1);
        EXPECT_EQ(b.abCoproduto[2], 0);
        EXPECT_EQ(b.abNegritoCoeficiente[1], 1);
        // This bold came from index 3, the first column past the inputs. Its style has to shift
        // left along with the inputs' own, or it would end up on the wrong column.
        EXPECT_EQ(b.abNegritoCoeficiente[2], 1);
        EXPECT_EQ(b.anCorCoeficiente[1], 77);
        EXPECT_EQ(b.anCorCoeficiente[2], 0);
    }
    EXPECT_EQ(bm[0]->nInsumoCritico, 0);
    EXPECT_EQ(bm[1]->nInsumoCritico, -1); // pointed at the deleted input: none
    EXPECT_EQ(bm[2]->nInsumoCritico, 1);
}

TEST_F(Grade, TheAddRowsDialogAddsTheCountAcceptedUpToItsMaximum) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    int nMaximo = -1;
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_NUMERO_INVALIDO);
        ExecucaoRoteirizada exec([&](CDialog& d) {
            auto& dlg = dynamic_cast<CDadosAdicionar&>(d);
            // When the dialog opens, m_nQuantidade carries the largest count it will accept.
            nMaximo = dlg.m_nQuantidade;
            EXPECT_EQ(dlg.GetDlgItemText(CDadosAdicionar::IDC_QUANTIDADE), "1");
            EXPECT_EQ(dlg.GetWindowText(), "Incluir Dados");
            // 498 is one above the maximum of 497, so OnOK shows the message and the dialog stays
            // open, its result still IDCANCEL. The second try, with 5, is accepted.
            dlg.SetDlgItemText(CDadosAdicionar::IDC_QUANTIDADE, "498");
            dlg.OnOK();
            EXPECT_EQ(dlg.Resultado(), IDCANCEL);
            EXPECT_EQ(prompts.m_mensagens.back().nTipo, unsigned(MB_OK | MB_ICONSTOP));
            dlg.SetDlgItemText(CDadosAdicionar::IDC_QUANTIDADE, "5");
            dlg.OnOK();
            return dlg.Resultado();
        });
        view->OnDadosAdicionar();
    }
    EXPECT_EQ(nMaximo, 497);
    // The two products of the study plus the five accepted rows; the grid has one row more for the
    // titles.
    EXPECT_EQ(view->m_nLinhas, 7);
    EXPECT_EQ(G().GetRows(), 8);
    EXPECT_EQ(Doc().m_pBalancoMassa->GetSize(), 7);
    // Redrawing must be on again after the rows were added, or the grid would stay frozen on
    // screen.
    EXPECT_TRUE(G().GetRedraw());
    // Cancel adds nothing.
    ExecucaoRoteirizada cancelar([](CDialog&) { return IDCANCEL; });
    view->OnDadosAdicionar();
    EXPECT_EQ(view->m_nLinhas, 7);
}

// ---------------------------------------------------------------- styles
TEST_F(Grade, StylesOfASelectionAreStoredForEveryCellThatShowsThem) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    G().SetRow(1);
    G().SetCol(4);
    // The selection runs from the current cell to this row and column, here two rows by two
    // columns.
    G().SetRowSel(2);
    G().SetColSel(5);
    view->OnFormatarNegrito();
    for (long r : {1L, 2L})
        for (long c : {4L, 5L}) {
            EXPECT_TRUE(G().GetCellBold(r, c));
            EXPECT_EQ(Item(QTD_PRODUTOS, int(r) - 1).abNegrito[c - 4][SECAO_BASE], 1);
        }
    EXPECT_TRUE(view->m_bModificado);
    EXPECT_FALSE(view->m_bValoresAlterados);
    view->OnFormatarItalico();
    EXPECT_TRUE(G().GetCellItalic(1, 4));
    // After the bold, the italic reaches the current cell but not the far corner of the earlier
    // selection, in the grid and in the records alike.
    EXPECT_FALSE(G().GetCellItalic(2, 5));
    EXPECT_EQ(Item(QTD_PRODUTOS, 0).abItalico[0][SECAO_BASE], 1);
    EXPECT_EQ(Item(QTD_PRODUTOS, 1).abItalico[1][SECAO_BASE], 0);
    G().SetRow(2);
    G().SetCol(2);
    view->OnFormatarSublinhado();
    EXPECT_EQ(Item(QTD_PRODUTOS, 1).abEstiloNome[2], 1);
    G().SetRow(1);
    G().SetCol(3);
    G().SetRowSel(2);
    // Answers the colour dialog with a fixed colour. It is a local object, so the previous service
    // is put back as soon as the command has run.
    struct CorFixa : ServicoDialogosComuns {
        std::optional<COLORREF> cor(COLORREF) override { return RGB(1, 2, 3); }
    } cor;
    auto* anterior = dialogos_comuns::instalar(&cor);
    view->OnFormatarCor();
    dialogos_comuns::instalar(anterior);
    EXPECT_EQ(Item(QTD_PRODUTOS, 0).nCorUnidade, int(RGB(1, 2, 3)));
    EXPECT_EQ(Item(QTD_PRODUTOS, 1).nCorUnidade, int(RGB(1, 2, 3)));
    // Saved and reopened, every cell shows what it showed.
    {
        PromptsRoteirizados prompts;
        view->OnFileSave();
    }
    Fechar();
    ASSERT_NE(Reabrir(TIPO_DADO_PRODUTOS), nullptr);
    EXPECT_TRUE(G().GetCellBold(2, 5));
    EXPECT_TRUE(G().GetCellItalic(1, 4));
    EXPECT_TRUE(G().GetCellUnderline(2, 2));
    EXPECT_EQ(G().GetCellForeColor(2, 3), RGB(1, 2, 3));
}

// ---------------------------------------------------------------- save and close
TEST_F(Grade, SaveAndReopenGiveTheSameRowsByteForByte) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    Digitar(1, 4, "1.500");
    view->AdicionarLinha();
    Digitar(3, 2, "Requeijão");
    Digitar(3, 6, "3,5");
    G().SetColWidth(5, 2000);
    std::vector<RegistroItem> antes;
    // The records are copied whole before the save, since reopening loads the lists afresh and the
    // originals are gone by then.
    for (int i = 0; i < 3; ++i) antes.push_back(Item(QTD_PRODUTOS, i));
    view->OnFileSave();
    EXPECT_FALSE(view->m_bModificado);
    // The save clears the flag for unsaved edits but not the one that says values were altered.
    EXPECT_TRUE(view->m_bValoresAlterados);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Registro().anQuantidade[QTD_PRODUTOS], 3);
    EXPECT_EQ(Registro().anIncluidos[QTD_PRODUTOS], 3);
    // A value was typed, so the save drops the old results: the flag and the economic value both
    // go to 0, in memory and in the file.
    EXPECT_EQ(Registro().bCalculado, 0);
    EXPECT_EQ(Registro().adValorEconomico[0], 0);
    EXPECT_EQ(Registro().anLarguraColuna[1][1], 2000);
    const RegistroEstudo noArquivo = estudo->RegistroNoArquivo();
    EXPECT_EQ(std::memcmp(&noArquivo, &Registro(), sizeof noArquivo), 0);
    Fechar();
    ASSERT_NE(Reabrir(TIPO_DADO_PRODUTOS), nullptr);
    ASSERT_EQ(view->m_nLinhas, 3);
    // Comparing bytes also covers styles, colours and flags that the cell texts would not show.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(&antes[i], &Item(QTD_PRODUTOS, i), sizeof(RegistroItem)), 0) << i;
    EXPECT_EQ(Doc().m_pBalancoMassa->GetSize(), 3);
    EXPECT_EQ(G().GetCellText(3, 2), "Requeijão");
    EXPECT_EQ(G().GetColWidth(5), 2000);
}

TEST_F(Grade, AFailedSaveIsReportedAndTheCountsStayThoseOfTheFile) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    view->AdicionarLinha();
    // The folder of this path does not exist, so the save has nowhere to write.
    Doc().SetPathName(estudo->m_pasta / "sumiu/estudo.qrx", false);
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
        view->OnFileSave();
    }
    // The grid now has three rows, but the record must go back to the two that are on disk;
    // keeping 3 would make head and lists disagree.
    EXPECT_EQ(Registro().anQuantidade[QTD_PRODUTOS], 2);
    EXPECT_EQ(Registro().anIncluidos[QTD_PRODUTOS], 2);
    EXPECT_TRUE(view->m_bModificado);
    EXPECT_TRUE(Doc().IsModified());
    // The same through the study's own save (its question at closing, Sim).
    {
        PromptsRoteirizados prompts;
        // The file is gone, so the save asks for a name: one that cannot be written either.
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES)
            .EsperarArquivo(estudo->m_pasta / "sumiu/outro.qrx")
            .EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
        frame->OnClose();
    }
    // With the save failed, the window stays open and the edits are still there to be saved
    // elsewhere.
    EXPECT_FALSE(frame->IsDestroying());
    EXPECT_EQ(Registro().anQuantidade[QTD_PRODUTOS], 2);
    EXPECT_TRUE(view->m_bModificado);
}

struct CasoFechar {
    const char* nome;
    int nResposta;
    bool bFecha;
};

class FecharGrade : public Grade, public ::testing::WithParamInterface<CasoFechar> {};

TEST_P(FecharGrade, TheAnswerDecidesWhatHappensToTheEditsAndTheStudy) {
    const CasoFechar& p = GetParam();
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    // A change of the study made before the grid opened, not saved yet.
    std::strcpy(Registro().szAutor, "Ana");
    Doc().SetModifiedFlag(true);
    // Closing and reopening puts the author's change before this grid's session, so the test can
    // tell it apart from the edit typed next.
    Fechar();
    ASSERT_NE(Reabrir(TIPO_DADO_PRODUTOS), nullptr);
    Digitar(1, 4, "77");
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, p.nResposta);
        frame->OnClose();
    }
    EXPECT_EQ(frame->IsDestroying(), p.bFecha);
    const RegistroEstudo noArquivo = estudo->RegistroNoArquivo();
    switch (p.nResposta) {
    case IDYES:
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(noArquivo.bCalculado, 0);
        EXPECT_STREQ(noArquivo.szAutor, "Ana");
        break;
    case IDNO:
        // The grid's edit is gone, the study's other change and its results stay.
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_STREQ(Registro().szAutor, "Ana");
        EXPECT_EQ(Registro().bCalculado, 1);
        EXPECT_EQ(noArquivo.bCalculado, 1);
        break;
    default:
        EXPECT_EQ(Registro().bCalculado, 1);
        EXPECT_TRUE(view->m_bModificado);
        // Cancelling keeps the edit in the record as well as the window, so 77 is still there.
        EXPECT_EQ(Item(QTD_PRODUTOS, 0).adBase[0], 77);
        break;
    }
    // When the close succeeded, the next line frees the frame, so the pointer is cleared first and
    // TearDown will not touch it.
    frame = p.bFecha ? nullptr : frame;
    janelas_teste::Ambiente::Esvaziar();
    if (p.nResposta == IDNO) {
        // The close released the lists, so they are loaded again from the file to show that the
        // value is back to 1000 and the typed 77 is gone.
        ASSERT_TRUE(Doc().CarregarListas());
        EXPECT_EQ(Item(QTD_PRODUTOS, 0).adBase[0], 1000);
        Doc().LiberarListas();
    }
}

INSTANTIATE_TEST_SUITE_P(Respostas, FecharGrade,
                         ::testing::Values(CasoFechar{"Sim", IDYES, true}, CasoFechar{"Nao", IDNO, true},
                                           CasoFechar{"Cancelar", IDCANCEL, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Grade, AnUnchangedGridClosesWithoutAQuestionAndKeepsTheResults) {
    // Kind 1 has no hidden columns, while 4, 5 and 6 do: the latter show that a hidden column's
    // width of 0 is not taken for a change.
    for (int k : {1, 4, 5, 6}) {
        SCOPED_TRACE(k);
        ASSERT_NE(Abrir(k), nullptr);
        // Moving between cells runs the editor through its loading of texts, which must not count
        // as an edit.
        G().SetCol(5);
        G().SetCol(2);
        {
            PromptsRoteirizados prompts;
            frame->OnClose();
        }
        EXPECT_TRUE(frame->IsDestroying());
        frame = nullptr;
        janelas_teste::Ambiente::Esvaziar();
        EXPECT_EQ(Registro().bCalculado, 1);
        EXPECT_EQ(Registro().adValorEconomico[0], 1234);
        EXPECT_FALSE(Doc().IsModified());
        // A finished close leaves the document with no lists in memory and no pointer to the frame
        // or the view.
        EXPECT_FALSE(Doc().m_bListasCarregadas);
        EXPECT_EQ(Doc().m_pFrameDados, nullptr);
        EXPECT_EQ(Doc().m_pEdicaoPendente, nullptr);
    }
}

// ---------------------------------------------------------------- commands
TEST_F(Grade, FormatBarAnswerAndReposts) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    NMFORMATACAO nm{};
    long nResultado = 0;
    EXPECT_TRUE(view->OnCmdMsg(CExibirDados::ID_FORMATACAO, NF_OBTER_FORMATO, &nm, &nResultado, nullptr));
    // The view answers the query itself by filling in the structure and returning 1.
    EXPECT_EQ(nResultado, 1);
    EXPECT_EQ(nm.cf.dwMask, 0xD800001Fu | 0x20000000u);
    EXPECT_EQ(nm.cf.dwEffects, unsigned(CFE_AUTOCOLOR));
    // The height is in twips, twenty to a point, so 200 is 10 points.
    EXPECT_EQ(nm.cf.yHeight, 200);
    EXPECT_EQ(nm.cf.bCharSet, 1);
    // The face name field holds 32 characters with the terminator, so a longer font name is cut at
    // 31.
    EXPECT_EQ(std::string(nm.cf.szFaceName), G().GetFont().GetName().substr(0, 31));
    CCmdUI ui;
    ui.m_nID = CExibirDados::ID_RESULTADOS;
    ui.DoUpdate(view, true);
    EXPECT_TRUE(ui.m_bEnabled);
    // The results command follows the calculated flag at the time of the update, so clearing it
    // disables the command without reopening the grid.
    Registro().bCalculado = 0;
    ui.DoUpdate(view, true);
    EXPECT_FALSE(ui.m_bEnabled);
    EXPECT_EQ(view->OnHelpHitTest(), 0x1801Cu);
}

} // namespace

namespace {

TEST_F(Grade, CopyPutsTheSelectionOnTheClipboardAndPasteReadsItBack) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    G().SetRow(1);
    G().SetCol(2);
    G().SetRowSel(2);
    G().SetColSel(3);
    view->OnEditCopy();
    // Cells are separated by tabs and rows by CR LF, with no line end after the last row.
    EXPECT_EQ(area_transferencia::LerTexto().value_or(""), "Leite\tl\r\nQueijo\tkg");
    // The clipboard is emptied through both the program's own function and Qt, so the paste finds
    // no text and has to report it.
    area_transferencia::DefinirTexto("");
    QApplication::clipboard()->clear();
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_LER_AREA_TRANSFERENCIA);
        view->OnEditPaste();
    }
    EXPECT_FALSE(view->m_bModificado);
    // Bare line feeds this time, unlike the CR LF the copy wrote, and the paste must split the
    // rows just the same.
    area_transferencia::DefinirTexto("Nata\tg\nSoro\tl\n");
    G().SetRow(1);
    G().SetCol(2);
    view->OnEditPaste();
    EXPECT_STREQ(Item(QTD_PRODUTOS, 1).szNome, "Soro");
    EXPECT_STREQ(Item(QTD_PRODUTOS, 0).szUnidade, "g");
    EXPECT_TRUE(view->m_bModificado);
}

} // namespace

namespace {

TEST_F(Grade, PrintsItsRowsUnderTheEnterpriseInColumnBands) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS, [](EstudoTeste& e) {
                  DoisProdutos(e);
                  std::strcpy(e.Estudo().szNomeEmpreendimento, "Usina Boa Vista");
              }),
              nullptr);
    const auto servico = Imprimir();
    const CImpressaoGrade& imp = view->m_impressao;
    // 14 data columns of 2 cm do not fit one A4 width: more than one band, one row page.
    EXPECT_EQ(imp.m_nPaginasLinhas, 1);
    EXPECT_GT(imp.m_nFaixasColunas, 1);
    // The band counts above need no outside tool, so they are checked before the test can be
    // skipped.
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    // With a single page of rows, there is one printed page for each band of columns.
    ASSERT_EQ(servico->Paginas(), imp.m_nFaixasColunas);
    const std::string p1 = servico->Pagina(1);
    for (const char* s : {"Empreendimento: Usina Boa Vista", "Produtos", "Leite", "Queijo", "Unid."})
        EXPECT_NE(p1.find(s), std::string::npos) << s << "\n" << p1;
    const std::string pn = servico->Pagina(imp.m_nFaixasColunas);
    EXPECT_NE(pn.find("Vendas fora"), std::string::npos) << pn;
    EXPECT_EQ(p1.find("Vendas fora"), std::string::npos);
}

} // namespace

namespace {

// Widths and margins from a damaged head: the grid caps the widths it shows, and the printout
// of columns 1,5e9 and INT_MAX twips wide under margins of INT_MIN and INT_MAX gives each
// banded column a band of its own, on one row page, without leaving int.
TEST_F(Grade, DamagedWidthsAndMarginsOpenAndPrintInBandsOfOneColumn) {
    for (int nMargem : {INT_MIN, INT_MAX}) {
        SCOPED_TRACE(nMargem);
        ASSERT_NE(Abrir(TIPO_DADO_CUSTOS_FIXOS,
                        [nMargem](EstudoTeste& e) {
                            e.AdicionarCustoFixo({10, 20});
                            RegistroEstudo& r = e.Estudo();
                            r.anLarguraColuna[0][TIPO_DADO_CUSTOS_FIXOS] = 1'500'000'000;
                            r.anLarguraColuna[1][TIPO_DADO_CUSTOS_FIXOS] = INT_MAX;
                            r.anLarguraNome[TIPO_DADO_CUSTOS_FIXOS] = 1'500'000'000;
                            r.nMargemEsquerda = r.nMargemSuperior = r.nMargemDireita = r.nMargemInferior = nMargem;
                            r.bCabecalho = r.bRodape = 1;
                        }),
                  nullptr);
        // The stored widths go as high as INT_MAX, but no column of the grid may be wider than the
        // grid's own maximum.
        for (long c = 0; c < G().GetCols(); ++c) EXPECT_LE(G().GetColWidth(c), CMSHFlexGrid::LARGURA_MAXIMA) << c;
        const auto servico = Imprimir();
        const CImpressaoGrade& imp = view->m_impressao;
        EXPECT_EQ(imp.m_nPaginasLinhas, 1);
        // Unit, "% do Custo" and "Custo": wider than the page, or no page at all.
        EXPECT_EQ(imp.m_nFaixasColunas, 3);
        if (TemPoppler()) {
            EXPECT_EQ(servico->Paginas(), 3);
        }
        Fechar();
    }
}

TEST_F(Grade, TheStudyWindowsDataCommandsOpenTheGridForTheirKind) {
    estudo = std::make_unique<EstudoParaJanela>(DoisProdutos);
    // Here the real route is used: the study window receives the command, opens the data frame and
    // registers it in the document, which Reabrir does by hand elsewhere.
    auto* estudoJanela = AbrirMoldura<CChildFrame>(Doc(), RUNTIME_CLASS(CView));
    ASSERT_NE(estudoJanela, nullptr);
    estudoJanela->Executar(ID_VARIACAO_PRODUTOS);
    frame = dynamic_cast<CDadosFrame*>(Doc().m_pFrameDados);
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CExibirDados*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nTipoDado, TIPO_DADO_PRODUTOS_VARIACAO);
    EXPECT_EQ(G().GetCellText(0, 2), "Produtos: Variação entre Cenários");
    Fechar();
    EXPECT_EQ(Doc().m_pFrameDados, nullptr);
    // The fixture knows only the data frame, so the study window has to be destroyed here.
    estudoJanela->DestroyWindow();
}

} // namespace

namespace {

TEST_F(Grade, ACharacterTypedInTheGridGoesToTheEditorAndEnterCommitsAndMovesOn) {
    ASSERT_NE(Abrir(TIPO_DADO_PRODUTOS), nullptr);
    ASSERT_TRUE(AtivarJanela(frame));
    G().SetRow(1);
    G().SetCol(4);
    G().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(G().hasFocus());
    // The grid passes the character to the editor together with the focus. It replaces the cell's
    // text, so the next digit gives "75" and not something added to "1.000,00".
    QTest::keyClick(&G(), '7');
    EXPECT_TRUE(view->Editor()->hasFocus());
    QTest::keyClick(view->Editor(), '5');
    EXPECT_EQ(view->Editor()->text().toStdString(), "75");
    EXPECT_TRUE(view->m_bModificado);
    QTest::keyClick(view->Editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Item(QTD_PRODUTOS, 0).adBase[0], 75);
    EXPECT_EQ(G().GetCellText(1, 4), "75,00");
    // One Enter does the whole round: the value is committed, focus returns to the grid and the
    // cursor moves right, where the editor loads the next cell's text.
    EXPECT_EQ(G().GetCol(), 5);
    EXPECT_TRUE(G().hasFocus());
    EXPECT_EQ(view->Editor()->text().toStdString(), "5,00%");
    // A derived cell takes no typing.
    Fechar();
    ASSERT_NE(Abrir(TIPO_DADO_CAIRES, [](EstudoTeste& e) { e.AdicionarItemCaires({1, 10, 0, 0, 10, 100}); }),
              nullptr);
    ASSERT_TRUE(AtivarJanela(frame));
    G().SetRow(1);
    // Column 10 is value 6 of this kind, a derived one, so the typed digit must change neither the
    // record nor the modified flag.
    G().SetCol(10);
    G().setFocus();
    QApplication::processEvents();
    QTest::keyClicks(&G(), "9");
    EXPECT_FALSE(view->m_bModificado);
    EXPECT_EQ(Item(QTD_ITENS_CAIRES, 0).adBase[6], 0);
}

TEST_F(Grade, TheEquipmentsSaveAtOpeningIsReportedWhenItFails) {
    estudo = std::make_unique<EstudoParaJanela>([](EstudoTeste& e) { e.AdicionarEquipamento({2010, 1, 1, 1, 1, 1, 1, 500}); });
    // The lists are loaded while the path is still good; after it is changed, the save at opening
    // is what fails and not the reading.
    ASSERT_TRUE(Doc().CarregarListas());
    Doc().SetPathName(estudo->m_pasta / "sumiu/estudo.qrx", false);
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO);
    ASSERT_NE(Reabrir(TIPO_DADO_EQUIPAMENTOS), nullptr);
    // The row was computed even though it could not be saved: six ones add up to 6.
    EXPECT_DOUBLE_EQ(Item(QTD_EQUIPAMENTOS, 0).adBase[8], 6);
    EXPECT_EQ(Registro().anQuantidade[QTD_EQUIPAMENTOS], 1);
}

} // namespace

namespace {

TEST_F(Grade, TheRightButtonOpensTheGridsMenuAndItsChoiceRuns) {
    ASSERT_NE(Abrir(TIPO_DADO_CUSTOS_FIXOS, [](EstudoTeste& e) { e.AdicionarCustoFixo({5, 10}); }), nullptr);
    std::vector<std::pair<unsigned, bool>> itens;
    // Takes the place of the popup menu: it keeps the offered items with their enabled state and
    // answers as if the user had chosen to add a row.
    EscolhaPopup anterior = InstalarEscolhaPopup([&](const std::vector<std::pair<unsigned, bool>>& v) {
        itens = v;
        return unsigned(CBarraEdicao::IDC_ADICIONAR);
    });
    // An empty clipboard is what makes the paste item come out disabled in the list below.
    QApplication::clipboard()->clear();
    view->OnMouseDownGrid(1, 0, 10, 10); // the left button opens nothing
    EXPECT_TRUE(itens.empty());
    view->OnMouseDownGrid(2, 0, 10, 10);
    // The installed choice refers to local variables of this test, so the previous one is put back
    // before they go out of scope.
    InstalarEscolhaPopup(anterior);
    const std::vector<std::pair<unsigned, bool>> esperado = {{ID_EDIT_COPY, true},
                                                             {ID_EDIT_PASTE, false},
                                                             {CBarraEdicao::IDC_ADICIONAR, true},
                                                             {CBarraEdicao::IDC_EXCLUIR, true},
                                                             {ID_FILE_SAVE, true}};
    EXPECT_EQ(itens, esperado);
    EXPECT_EQ(view->m_nLinhas, 2);
}

} // namespace

namespace {

// A whole study typed into the grids (names, units and every section's values pasted as a
// spreadsheet would hand them over), saved, calculated and reopened gives the economic values
// the engine computes on the same records built in memory.
TEST_F(Grade, AStudyFilledThroughTheGridsValuesAsTheSameStudyInMemory) {
    EstudoTeste ref;
    ref.MontarEstudoComImpostos();
    std::strcpy(ref.Produto(0).szNome, "Leite");
    std::strcpy(ref.Produto(0).szUnidade, "l");
    CModuloCalculo calculoRef;
    calculoRef.m_pDoc = &ref.Doc();
    ASSERT_TRUE(calculoRef.PrepararCalculo());
    ASSERT_TRUE(calculoRef.ExecutarCalculo());

    // The same study on disk with every row blank but the products' mass balance.
    estudo = std::make_unique<EstudoParaJanela>([](EstudoTeste& e) {
        // The study is built in full and its item records are then blanked in place. The row
        // counts and the mass balance stay, so the pastes below have rows to fill.
        e.MontarEstudoComImpostos();
        for (int l = 0; l < NUM_LISTAS_ITENS; ++l)
            for (int i = 0; i < e.Doc().GetLista(l)->GetSize(); ++i) *(*e.Doc().GetLista(l))[i] = RegistroItem{};
    });
    Doc().SetModifiedFlag(false);
    auto texto = [&](int k) {
        const CListaItens& lista = *ref.Doc().GetLista(ListaDoTipoDado(k));
        std::string t;
        for (int i = 0; i < lista.GetSize(); ++i) {
            const RegistroItem& it = *lista[i];
            t += std::string(it.szNome) + "\t" + it.szUnidade;
            for (int c = 0; c < ColunasTipoDado(k); ++c) {
                const double v = it.Secao(SecaoDoTipoDado(k))[c];
                // States are written by name and the rest as formatted numbers with six decimals,
                // so the paste has to read both back to the same values.
                t += "\t" + (ColunaEstado(k, c) ? std::string(g_szEstadosConservacao[IndiceEstadoConservacao(v)])
                                                : FormatarValorPercentual(v, 6, ColunaPercentual(k, c)));
            }
            t += "\r\n";
        }
        return t;
    };
    for (int k = 1; k <= NUM_TIPOS_DADO; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(Reabrir(k), nullptr);
        G().SetRow(1);
        G().SetCol(2);
        view->ColarTexto(texto(k));
        // Each kind is saved before its window closes, since Fechar destroys the window without
        // asking and the next kind reads the study again.
        view->OnFileSave();
        EXPECT_FALSE(Doc().IsModified());
        Fechar();
    }
    CModuloCalculo calculo;
    calculo.m_pDoc = &Doc();
    ASSERT_TRUE(calculo.PrepararCalculo());
    ASSERT_TRUE(calculo.ExecutarCalculo());
    // This further step is taken for the study on disk and not for the one in memory: the study is
    // reopened from its file next, where the results must be found.
    ASSERT_TRUE(calculo.ConcluirCalculo());
    EstudoParaJanela reaberto([](EstudoTeste&) {});
    ASSERT_TRUE(reaberto.Doc().OnOpenDocument(estudo->Caminho()));
    const RegistroEstudo& r = *reaberto.Doc().m_pEstudo;
    EXPECT_EQ(r.bCalculado, 1);
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        SCOPED_TRACE(s);
        // Without this, two studies that both came out as 0 would pass as equal.
        EXPECT_NE(ref.Estudo().adValorEconomico[s], 0);
        EXPECT_DOUBLE_EQ(r.adValorEconomico[s], ref.Estudo().adValorEconomico[s]);
    }
    EXPECT_DOUBLE_EQ(r.dValorReedicao, ref.Estudo().dValorReedicao);
}

} // namespace

namespace {

TEST_F(Grade, ObsolescenceRowsAreEquipmentRowsTheEquipmentGridShows) {
    ASSERT_NE(Abrir(TIPO_DADO_OBSOLETISMO, [](EstudoTeste& e) { e.AdicionarEquipamento({2010, 1, 1, 1, 1, 1, 1, 500}); }),
              nullptr);
    view->AdicionarLinha();
    // The new row goes into the equipment list, which the obsolescence grid shares; that is why it
    // can be checked there under QTD_EQUIPAMENTOS.
    EXPECT_EQ(view->m_nLinhas, 2);
    G().SetRow(2);
    G().SetCol(2);
    view->ColarTexto("Prensa\tun\t40\t10\t10");
    // Obs. Máx. 40 % less a and b: 40 × (1 − 20 %) = 32 %.
    EXPECT_EQ(G().GetCellText(2, 15), "32,00%");
    EXPECT_DOUBLE_EQ(Item(QTD_EQUIPAMENTOS, 1).adBase[11], 32);
    view->ExcluirLinha(); // the obsolescence grid deletes nothing
    EXPECT_EQ(view->m_nLinhas, 2);
    view->OnFileSave();
    Fechar();
    // Opened as equipment, the same record shows the pasted name and, in column 15 (value 11), the
    // 32 computed in the other grid.
    ASSERT_NE(Reabrir(TIPO_DADO_EQUIPAMENTOS), nullptr);
    EXPECT_EQ(view->m_nLinhas, 2);
    EXPECT_EQ(G().GetCellText(2, 2), "Prensa");
    EXPECT_EQ(G().GetCellText(2, 15), "32,00%");
}

} // namespace
