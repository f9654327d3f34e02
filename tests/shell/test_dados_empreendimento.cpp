// The enterprise data dialog on a study record: what it shows, what Aplicar stores, its
// checks in order, the horizon limit per scenario, Cancel, and the rates grid's keys.
#include "shell/CDadosEmpreendimentoDlg.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Documento.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// The tests edit est through the real dialog and compare it with original, a byte copy taken
// before the dialog runs. The dialog works on the record by pointer, so its effect is read
// straight from est.
class DadosEmpreendimento : public ::testing::Test {
protected:
    void SetUp() override {
        InicializarRegistroEstudo(est, MargensPagina{});
        // Copied as bytes, not by assignment, so that padding is equal too and memcmp in
        // RegistroIntacto() reports just real changes.
        std::memcpy(&original, &est, sizeof est);
    }
    // Runs the dialog on the record; the action plays the user's part and its result ends it.
    int Executar(const std::function<void(CDadosEmpreendimentoDlg&)>& acao, CDocument* pDoc = nullptr) {
        // DoModal calls this function instead of waiting for a user. The cast relies on the dialog
        // below being the one that is run while the hook exists. An action that leaves the dialog
        // unfinished gives IDCANCEL, as a refused OnOK does.
        ExecucaoRoteirizada hook([&](CDialog& d) {
            acao(static_cast<CDadosEmpreendimentoDlg&>(d));
            return d.Resultado();
        });
        CDadosEmpreendimentoDlg dlg(&est, pDoc);
        return dlg.DoModal();
    }
    static std::string Texto(CDadosEmpreendimentoDlg& d, unsigned id) { return d.GetDlgItemText(id); }
    static void Digitar(CDadosEmpreendimentoDlg& d, unsigned id, const std::string& s) { d.SetDlgItemText(id, s); }
    static std::string Celula(CDadosEmpreendimentoDlg& d, long r, long c) { return d.m_gradeTaxas.GetCellText(r, c); }
    // Writes the cells directly, past the cell editor, so Enter's recalculation and cursor
    // movement do not take place. Column 1 holds the rate and column 2 its variation.
    static void Taxas(CDadosEmpreendimentoDlg& d, const char* rem, const char* risco, const char* var) {
        d.m_gradeTaxas.SetCellText(1, 1, rem);
        d.m_gradeTaxas.SetCellText(2, 1, risco);
        d.m_gradeTaxas.SetCellText(2, 2, var);
    }
    // Useful where the test itself leaves est alone before the dialog runs; a field set beforehand
    // already makes it differ from original.
    bool RegistroIntacto() const { return std::memcmp(&est, &original, sizeof est) == 0; }

    RegistroEstudo est{};
    RegistroEstudo original{};
};

TEST_F(DadosEmpreendimento, NovoEstudoMostraCabecalhosECelulasVazias) {
    // The years are shown with two digits, so 5 appears as "05".
    est.nAnosPeriodo = 5;
    // With the period not taken from the TMA the years field must be enabled.
    est.bPeriodoPelaTMA = 0;
    Executar([&](CDadosEmpreendimentoDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Dados do Empreendimento");
        EXPECT_EQ(d.m_gradeTaxas.GetRows(), 5);
        EXPECT_EQ(d.m_gradeTaxas.GetCols(), 3);
        // Row 0 and column 0 are headings; the remaining cells are blank because a new study has
        // no rates yet.
        const char* cab[5][3] = {{"Taxas", "% a.a.", "% Variação"}, {"Remuneração", "", ""}, {"Risco", "", ""},
                                 {"TMA", "", ""}, {"Coef. Valorização Financeira", "", ""}};
        for (long r = 0; r < 5; ++r)
            for (long c = 0; c < 3; ++c) EXPECT_EQ(Celula(d, r, c), cab[r][c]) << r << "," << c;
        EXPECT_EQ(d.m_gradeTaxas.GetColWidth(0), 3000);
        EXPECT_EQ(d.m_gradeTaxas.GetColWidth(1), 1500);
        EXPECT_EQ(d.m_gradeTaxas.GetCellBackColor(1, 1), GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(d.m_gradeTaxas.GetRow(), 1);
        EXPECT_EQ(d.m_gradeTaxas.GetCol(), 1);
        // The record holds its texts in code page 1252 and the dialog gives UTF-8, so one side has
        // to be converted.
        EXPECT_EQ(Texto(d, IDC_NOME_EMPREENDIMENTO), cp1252::paraUtf8(est.szNomeEmpreendimento));
        EXPECT_EQ(Texto(d, IDC_ANOS_PERIODO), "05");
        EXPECT_TRUE(d.GetDlgItem(IDC_ANOS_PERIODO)->IsWindowEnabled());
        EXPECT_FALSE(d.EditorAberto());
        const std::pair<unsigned, int> limites[] = {{IDC_NOME_EMPREENDIMENTO, 50}, {IDC_LOGRADOURO, 50}, {IDC_NUMERO, 50},
                                                    {IDC_BAIRRO, 30}, {IDC_CIDADE, 50}, {IDC_UF, 2}};
        for (auto [id, n] : limites)
            EXPECT_EQ(qobject_cast<QLineEdit*>(d.GetDlgItem(id)->GetWidget())->maxLength(), n) << id;
    });
}

// A rate that is zero or negative counts as not filled in and opens as a blank cell: 0 for the
// coefficient and -1 for the variation are both shown so.
TEST_F(DadosEmpreendimento, TaxasGuardadasAbremComDuasDecimaisEAsNaoPositivasVazias) {
    est.dTaxaRemuneracao = 12.5;
    est.dTaxaRisco = 3;
    est.dTMA = 15.875;
    // Financial appreciation is switched on below, so a recalculation on opening would turn this 0
    // into (sqrt(1,125) - 1) x 100 = 6,07. The blank cell shows that none took place.
    est.dCoefValorizacao = 0;
    est.dVariacaoRisco = -1;
    est.bPeriodoPelaTMA = 1;
    est.bValorizacaoFinanceira = 1;
    Executar([&](CDadosEmpreendimentoDlg& d) {
        EXPECT_EQ(Celula(d, 1, 1), "12,50");
        EXPECT_EQ(Celula(d, 2, 1), "3,00");
        EXPECT_EQ(Celula(d, 3, 1), "15,88"); // opening does not recompute; "%6.2f" rounds
        EXPECT_EQ(Celula(d, 4, 1), "");
        EXPECT_EQ(Celula(d, 2, 2), "");
        EXPECT_FALSE(d.GetDlgItem(IDC_ANOS_PERIODO)->IsWindowEnabled());
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_PERIODO_PELA_TMA), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_VALORIZACAO_FINANCEIRA), 1);
    });
}

// Each field gets a value of its own, so two fields stored in each other's place would be noticed.
// The accents check the conversion to code page 1252 and back.
TEST_F(DadosEmpreendimento, AplicarGuardaCadaCampoEMarcaOEstudoModificado) {
    CDocument doc;
    // Cleared first, so that the flag checked at the end can have been set just by the dialog.
    doc.SetModifiedFlag(false);
    PromptsRoteirizados prompts;
    int r = Executar(
        [&](CDadosEmpreendimentoDlg& d) {
            Digitar(d, IDC_NOME_EMPREENDIMENTO, "Laticínios São João");
            Digitar(d, IDC_LOGRADOURO, "Rua das Acácias");
            Digitar(d, IDC_NUMERO, "120 - fundos");
            Digitar(d, IDC_BAIRRO, "Centro");
            Digitar(d, IDC_CIDADE, "Maringá");
            Digitar(d, IDC_UF, "PR");
            Digitar(d, IDC_ANOS_PERIODO, "30");
            d.CheckDlgButton(IDC_VALORIZACAO_FINANCEIRA, 1);
            d.CheckDlgButton(IDC_PERIODO_PELA_TMA, 1);
            Taxas(d, "10,00", "5,00", "1,00");
            // CheckDlgButton changes the box without running its handler, and Taxas() recalculates
            // nothing. This call fills the derived cells: TMA = (1,10 x 1,05 - 1) x 100 = 15,50,
            // and the coefficient comes from the remuneration alone, (sqrt(1,10) - 1) x 100.
            d.OnValorizacaoFinanceira();
            d.OnOK();
        },
        &doc);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(cp1252::paraUtf8(est.szNomeEmpreendimento), "Laticínios São João");
    EXPECT_EQ(cp1252::paraUtf8(est.szLogradouro), "Rua das Acácias");
    EXPECT_EQ(cp1252::paraUtf8(est.szNumero), "120 - fundos");
    EXPECT_EQ(cp1252::paraUtf8(est.szBairro), "Centro");
    EXPECT_EQ(cp1252::paraUtf8(est.szCidade), "Maringá");
    EXPECT_EQ(cp1252::paraUtf8(est.szUF), "PR");
    // The years are stored even though the period is taken from the TMA.
    EXPECT_EQ(est.nAnosPeriodo, 30);
    EXPECT_EQ(est.bValorizacaoFinanceira, 1);
    EXPECT_EQ(est.bPeriodoPelaTMA, 1);
    EXPECT_DOUBLE_EQ(est.dTaxaRemuneracao, 10);
    EXPECT_DOUBLE_EQ(est.dTaxaRisco, 5);
    EXPECT_DOUBLE_EQ(est.dVariacaoRisco, 1);
    // Stored as the cells show them: 15,50 and the coefficient 4,8808... as 4,88.
    EXPECT_DOUBLE_EQ(est.dTMA, 15.5);
    EXPECT_DOUBLE_EQ(est.dCoefValorizacao, 4.88);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DadosEmpreendimento, CelulasArredondamComoPrintfEGuardamAsDuasDecimais) {
    // Each typed or derived rate is rounded to two decimals where cutting would differ:
    // (sqrt(1,05) - 1) x 100 = 2,4695...; 12,345 is 12,3450000000000006 in binary, so every
    // rounding gives 12,35; then TMA = (1,05 x 1,1235 - 1) x 100 = 17,9675000000000011.
    est.bValorizacaoFinanceira = 1;
    int r = Executar([&](CDadosEmpreendimentoDlg& d) {
        Digitar(d, IDC_NOME_EMPREENDIMENTO, "E");
        // The grid uses one editor for all its cells, so the pointer obtained here serves both
        // steps.
        auto* editor = qobject_cast<QLineEdit*>(d.m_editCelula.GetWidget());
        ASSERT_NE(editor, nullptr);
        // Each step gives the text typed, the cell it goes into and what the three cells then
        // show. The TMA is worked out from the rounded risk: with 12,345 itself it would be
        // 17,96225 and show 17,96, not 17,97. The coefficient stays at 2,47 because the risk does
        // not enter into it.
        const struct { const char* szDigitado; long nLinha, nColuna; const char* szCelula, *szTMA, *szCoef; } passos[] = {
            {"5", 1, 1, "5,00", "5,00", "2,47"},
            {"12,345", 2, 1, "12,35", "17,97", "2,47"},
        };
        for (const auto& p : passos) {
            // The cursor is checked and not set: Enter in the first step must have moved it from
            // the remuneration to the risk.
            ASSERT_EQ(d.m_gradeTaxas.GetRow(), p.nLinha);
            ASSERT_EQ(d.m_gradeTaxas.GetCol(), p.nColuna);
            QTest::keyClick(&d.m_gradeTaxas, Qt::Key_F2);
            ASSERT_TRUE(d.EditorAberto());
            editor->setText(p.szDigitado);
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_EQ(Celula(d, p.nLinha, p.nColuna), p.szCelula) << p.szDigitado;
            EXPECT_EQ(Celula(d, 3, 1), p.szTMA) << p.szDigitado;
            EXPECT_EQ(Celula(d, 4, 1), p.szCoef) << p.szDigitado;
        }
        d.OnOK();
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_DOUBLE_EQ(est.dTaxaRemuneracao, 5);
    EXPECT_DOUBLE_EQ(est.dTaxaRisco, 12.35);
    EXPECT_DOUBLE_EQ(est.dTMA, 17.97);
    EXPECT_DOUBLE_EQ(est.dCoefValorizacao, 2.47);
}

// Each OnOK stops at the first failed check and shows one message. The first call has three things
// wrong and reports just the years; each later call mends one and reaches the next check. Nothing
// may be stored before the last check has passed.
TEST_F(DadosEmpreendimento, VerificacoesEmOrdemDeixamORegistroIntacto) {
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_DDX_INTEIRO_FAIXA)
        .EsperarMensagem(IDP_NOME_EMPREENDIMENTO_INVALIDO)
        .EsperarMensagem(IDP_TAXA_REMUNERACAO_NECESSARIA);
    int r = Executar([&](CDadosEmpreendimentoDlg& d) {
        Digitar(d, IDC_NOME_EMPREENDIMENTO, "");
        Digitar(d, IDC_ANOS_PERIODO, "150");
        d.OnOK(); // the years field first
        Digitar(d, IDC_ANOS_PERIODO, "12");
        d.OnOK(); // then the name, before the empty remuneration
        Digitar(d, IDC_NOME_EMPREENDIMENTO, "Fábrica");
        d.OnOK(); // then the remuneration
        // A refusal leaves the user's entries in the dialog to be corrected.
        EXPECT_EQ(Texto(d, IDC_NOME_EMPREENDIMENTO), "Fábrica");
        EXPECT_EQ(Texto(d, IDC_ANOS_PERIODO), "12");
    });
    // No OnOK succeeded and nothing closed the dialog, so its result is still IDCANCEL.
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(RegistroIntacto());
    // Plain OK boxes: the framework gives them its warning icon.
    ASSERT_EQ(prompts.m_mensagens.size(), 3u);
    for (const PedidoMensagem& p : prompts.m_mensagens)
        EXPECT_EQ(p.nTipo, unsigned(MB_OK | MB_ICONEXCLAMATION)) << p.nIdTexto;
}

// The rates as typed in the grid, an empty text leaving the cell blank, and whether Aplicar should
// accept them.
struct CasoHorizonte {
    const char* rem;
    const char* risco;
    const char* var;
    bool bAceito;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in Test a second time.
class HorizonteTaxas : public DadosEmpreendimento, public ::testing::WithParamInterface<CasoHorizonte> {};

// One scenario over the limit is enough to refuse all the rates. The second row, at most 119
// years, is the accepted case closest to it. Rates below zero bring the same message.
TEST_P(HorizonteTaxas, RecusaQuandoAlgumCenarioPassaDe120Anos) {
    const CasoHorizonte& c = GetParam();
    PromptsRoteirizados prompts;
    if (!c.bAceito) prompts.EsperarMensagem(IDP_PERIODO_EXCEDIDO);
    int r = Executar([&](CDadosEmpreendimentoDlg& d) {
        Digitar(d, IDC_NOME_EMPREENDIMENTO, "E");
        Taxas(d, c.rem, c.risco, c.var);
        d.OnOK();
    });
    EXPECT_EQ(r, c.bAceito ? IDOK : IDCANCEL);
    // An accepted dialog must have changed the record and a refused one must have left every byte
    // as it was.
    EXPECT_EQ(RegistroIntacto(), !c.bAceito);
    for (const PedidoMensagem& p : prompts.m_mensagens) EXPECT_EQ(p.nTipo, unsigned(MB_OK | MB_ICONEXCLAMATION));
}

INSTANTIATE_TEST_SUITE_P(Casos, HorizonteTaxas,
                         ::testing::Values(CasoHorizonte{"10,00", "5,00", "1,00", true},    // 27 to 41 years
                                           CasoHorizonte{"5,00", "2,00", "1,00", true},     // at most 119
                                           CasoHorizonte{"3,00", "1,00", "1,00", false},    // 156 and 493
                                           CasoHorizonte{"2,00", "", "", false},            // 233 everywhere
                                           CasoHorizonte{"-10,00", "5,00", "1,00", false},  // rate below zero
                                           CasoHorizonte{"-4,00", "", "", false}));

// Text, rates and a check box are all changed first, so this shows that the dialog keeps its edits
// to itself until OnOK stores them.
TEST_F(DadosEmpreendimento, CancelarNaoMudaNada) {
    CDocument doc;
    doc.SetModifiedFlag(false);
    int r = Executar(
        [&](CDadosEmpreendimentoDlg& d) {
            Digitar(d, IDC_NOME_EMPREENDIMENTO, "Outro");
            Taxas(d, "10,00", "5,00", "1,00");
            d.CheckDlgButton(IDC_PERIODO_PELA_TMA, 1);
            d.OnCancel();
        },
        &doc);
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(RegistroIntacto());
    EXPECT_FALSE(doc.IsModified());
}

// Follows the user's path through the grid: remuneration, risk, variation. Enter closes the
// editor, writes the number with two decimals, recalculates and moves to the next cell that can be
// edited.
TEST_F(DadosEmpreendimento, DigitarNaCelulaAbreOEditorEEnterRecalcula) {
    est.bValorizacaoFinanceira = 0;
    Executar([&](CDadosEmpreendimentoDlg& d) {
        auto* editor = qobject_cast<QLineEdit*>(d.m_editCelula.GetWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->maxLength(), 6);
        // An old value is put in the cell, so that the check below can tell replacing it from
        // adding to it.
        d.m_gradeTaxas.SetCellText(1, 1, "7,00");
        QTest::keyClick(&d.m_gradeTaxas, Qt::Key_5);
        ASSERT_TRUE(d.EditorAberto());
        EXPECT_EQ(editor->text(), "5"); // the key replaced the old text
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(d.EditorAberto()); // Esc leaves the editor alone
        QTest::keyClick(editor, Qt::Key_Left);
        EXPECT_EQ(d.m_gradeTaxas.GetCol(), 1); // caret keys stay in the editor
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(d.EditorAberto());
        EXPECT_EQ(Celula(d, 1, 1), "5,00");
        // With the risk blank the TMA equals the remuneration.
        EXPECT_EQ(Celula(d, 3, 1), "5,00");
        // With financial appreciation off the coefficient is written as 0,00 and not left blank.
        EXPECT_EQ(Celula(d, 4, 1), "0,00");
        EXPECT_EQ(d.m_gradeTaxas.GetRow(), 2);
        EXPECT_EQ(d.m_gradeTaxas.GetCol(), 1);

        d.CheckDlgButton(IDC_VALORIZACAO_FINANCEIRA, 1);
        // The handler is called by hand, as setting the box does not run it. It recalculates from
        // the cells, with no need to edit a rate again.
        d.OnValorizacaoFinanceira();
        EXPECT_EQ(Celula(d, 4, 1), "2,47"); // (sqrt(1,05) - 1) x 100 = 2,4695..., rounded

        // F2 on the risk cell edits it; Enter moves to its variation, then stays there.
        QTest::keyClick(&d.m_gradeTaxas, Qt::Key_F2);
        ASSERT_TRUE(d.EditorAberto());
        editor->setText("2");
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(Celula(d, 2, 1), "2,00");
        // (1,05 x 1,02 - 1) x 100 = 7,10.
        EXPECT_EQ(Celula(d, 3, 1), "7,10");
        EXPECT_EQ(d.m_gradeTaxas.GetCol(), 2);
        QTest::keyClick(&d.m_gradeTaxas, Qt::Key_1);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(Celula(d, 2, 2), "1,00");
        // The variation is the last cell that can be edited, so Enter has nowhere further to go.
        EXPECT_EQ(d.m_gradeTaxas.GetRow(), 2);
        EXPECT_EQ(d.m_gradeTaxas.GetCol(), 2);

        // The derived cells take no key.
        d.m_gradeTaxas.SetRow(3);
        d.m_gradeTaxas.SetCol(1);
        QTest::keyClick(&d.m_gradeTaxas, Qt::Key_F2);
        QTest::keyClick(&d.m_gradeTaxas, Qt::Key_A);
        EXPECT_FALSE(d.EditorAberto());
        // Still the value from before the variation was typed: the variation does not change the
        // TMA shown.
        EXPECT_EQ(Celula(d, 3, 1), "7,10");
    });
}

TEST_F(DadosEmpreendimento, EscNaoFechaEnterAplicaEPeriodoPelaTMADesabilitaOsAnos) {
    PromptsRoteirizados prompts;
    // The empty name makes Aplicar observable: this message comes up just if Enter in the field
    // reached the checks.
    prompts.EsperarMensagem(IDP_NOME_EMPREENDIMENTO_INVALIDO);
    int r = Executar([&](CDadosEmpreendimentoDlg& d) {
        Digitar(d, IDC_NOME_EMPREENDIMENTO, "");
        QTest::keyClick(d.GetDlgItem(IDC_NOME_EMPREENDIMENTO)->GetWidget(), Qt::Key_Return); // Aplicar
        QTest::keyClick(d.GetDlgItem(IDC_NOME_EMPREENDIMENTO)->GetWidget(), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(d.Resultado(), IDCANCEL);
        d.CheckDlgButton(IDC_PERIODO_PELA_TMA, 1);
        // The handler reads the box and switches the years field, so it is tried in both
        // directions.
        d.OnPeriodoPelaTMA();
        EXPECT_FALSE(d.GetDlgItem(IDC_ANOS_PERIODO)->IsWindowEnabled());
        d.CheckDlgButton(IDC_PERIODO_PELA_TMA, 0);
        d.OnPeriodoPelaTMA();
        EXPECT_TRUE(d.GetDlgItem(IDC_ANOS_PERIODO)->IsWindowEnabled());
        Digitar(d, IDC_ANOS_PERIODO, "007");
        // Leaving the field rewrites its number without leading zeros, unlike opening, which pads
        // to two digits.
        d.OnKillfocusAnos();
        EXPECT_EQ(Texto(d, IDC_ANOS_PERIODO), "7");
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(RegistroIntacto());
}

} // namespace
