/*
 * Checks the working-capital table that CalcularCapitalGiro writes into a CTabelaPeriodos, one row
 * per CG_ index and one column per year. EstudoTeste supplies a document with its study and lists;
 * a test fills these, runs the calculation for scenario 0 and reads back the table and the present
 * value kept in the study. One study is compared whole with figures worked by hand, while the
 * fixture below uses round inputs so that single rows can be recomputed inside the test. The lists
 * must be marked as loaded before the calculation, or it returns false. The last test covers the
 * row titles, which share the CG_ and FC_ indices with the tables.
 */
#include "EstudoTeste.h"
#include "TabelaEsperada.h"
#include "model/Taxas.h"
#include "model/TitulosMotor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Worked by hand for EstudoTeste::MontarEstudoComImpostos, years 1-3 (scenario 0, 400 %):
// revenue 2 900, 3 349.5, 4 220.37; main input 940, 1 137.4, 1 501.368; other input 30,
// 33, 39.6; net taxes without PIS/COFINS credits 715.87, 818.45, 1 020.16; maintenance 600.
const double kCG[17][3] = {
  {94.0, 113.74000000000002, 150.13680000000002},
  {1.5, 1.65, 1.9800000000000002},
  {31.333333333333332, 37.91333333333335, 50.04560000000001},
  {0.0, 0.0, 0.0},
  {189.08735064935064, 221.63247000000007, 283.21422179999996},
  {193.33333333333331, 223.30000000000004, 281.35799999999995},
  {0.0, 0.0, 0.0},
  {124.54367532467532, 140.81623500000003, 171.60711089999998},
  {633.7976926406926, 739.0520383333335, 938.3417326999999},
  {39.166666666666664, 47.39166666666668, 62.55700000000001},
  {3.0, 3.3, 3.9600000000000004},
  {71.58735064935065, 81.84497000000002, 102.01557179999996},
  {19.5, 21.747500000000002, 26.101849999999995},
  {133.25401731601733, 154.2841366666667, 194.63442179999996},
  {500.5436753246753, 584.7679016666668, 743.7073108999999},
  {500.5436753246753, 84.22422634199154, 158.9394092333331},
  {228.4904210742579, 0.0, 0.0},
};

TEST(CapitalGiro, EstudoComImpostosCalculadoAMao) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    CTabelaPeriodos t;
    t.SetSize(NUM_LINHAS_CAPITAL_GIRO);
    // The hand table has 0 in row 3 for its three years, so a calculation that skipped the row or
    // only added to it would leave the 7s showing.
    for (int y = 0; y < MAX_ANOS; ++y) t[3][y] = 7;  // stale values
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_EQ(e.Doc().m_nAnosTabelas, 3);
    EXPECT_EQ(e.Doc().m_nCenarioTabelas, 0);
    // The last row ties the others together at 400 %: 500.54 / sqrt(5) + 84.22 / 5^2 + 158.94 /
    // 5^3 = 223.85 + 3.37 + 1.27 = 228.49, kept in the first column alone.
    EsperarTabela<3>(t, kCG, NUM_LINHAS_CAPITAL_GIRO);
    EXPECT_EQ(t[3][3], 7);  // past the horizon nothing is written
    EXPECT_DOUBLE_EQ(e.Estudo().dValorPresenteCapitalGiro, t[CG_VALOR_PRESENTE][0]);
}

// The table starts without a size and must come back with all its rows. The -1 is a marker: a call
// that fails has to return before it stores a present value.
TEST(CapitalGiro, SemListasFalhaETabelaCurtaCresce) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    CTabelaPeriodos t;
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_EQ(t.GetSize(), NUM_LINHAS_CAPITAL_GIRO);
    e.Doc().m_bListasCarregadas = 0;
    e.Estudo().dValorPresenteCapitalGiro = -1;
    EXPECT_FALSE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_EQ(e.Estudo().dValorPresenteCapitalGiro, -1);
}

class CapitalGiroSimples : public ::testing::Test {
protected:
    // Two-year study with round yearly costs: 50 units x coefficient 2 x price 10 = 1 000 of main
    // input, then 60 x 2 x 10 = 1 200 after 20 % growth. The other input follows production, 30
    // and then 36. With bCalculado at 0 no maintenance enters.
    CapitalGiroSimples() {
        RegistroEstudo& r = e.Estudo();
        // With this flag at 0 the horizon is nAnosPeriodo itself, so the tests can count on two
        // years whatever the rates.
        r.bPeriodoPelaTMA = 0;
        r.nAnosPeriodo = 2;
        r.dTaxaRemuneracao = 10;
        r.dTaxaRisco = 0;
        r.dVariacaoRisco = 0;
        r.nDiasCaixaMinimo = 45;
        r.bCalculado = 0;
        e.AdicionarInsumoPrincipal({1000, 10, 0, 0, 0, 0, 100});       // imported at 10
        e.AdicionarProduto({50, 20, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 100});  // 50 then 60
        e.Balanco(0).adCoeficiente[0] = 2;
        e.AdicionarDemaisInsumo({3, 0, 10, 0, 0, 0, 0, 100});           // 30 a year before growth
        t.SetSize(NUM_LINHAS_CAPITAL_GIRO);
    }
    EstudoTeste e;
    CTabelaPeriodos t;
};

// No costs, taxes or maintenance: the minimum cash is the inputs' cost x days / 360.
TEST_F(CapitalGiroSimples, CaixaMinimoSobreOCustoDosInsumos) {
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    // 1 030 x 45 / 360 = 128.75 in the first year and 1 236 x 45 / 360 = 154.5 in the second.
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], (1000 + 30) * 45 / 360.0, 1e-9);
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][1], (1200 + 36) * 45 / 360.0, 1e-9);
    e.Estudo().nDiasCaixaMinimo = 1;  // a day is a fraction of a year, not zero
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], 1030 / 360.0, 1e-12);
}

TEST_F(CapitalGiroSimples, DiasDeProcessamentoZeroNaoEntram) {
    // The third value divides the second. A 0 there must give a row of 0, not a division by zero,
    // while the other input still gets 30 x 10 / 200 = 1.5.
    EstudoTeste::Preencher(e.InsumoPrincipal(0).adCapitalGiro, {0, 10, 0});
    EstudoTeste::Preencher(e.DemaisInsumo(0).adCapitalGiro, {0, 10, 200});
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_EQ(t[CG_INSUMOS_PRINCIPAIS_PROCESSO][0], 0);
    EXPECT_NEAR(t[CG_DEMAIS_INSUMOS_PROCESSO][0], 30 * 10 / 200.0, 1e-12);
}

TEST_F(CapitalGiroSimples, ValorPresenteEmDoisAnos) {
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    const double r = 0.10;
    // The first year's investment is discounted by half a year, hence the square root, and the
    // second by two full years. From the second year on the investment is only the increase in the
    // yearly need.
    EXPECT_NEAR(t[CG_VALOR_PRESENTE][0], t[CG_INVESTIMENTO][0] / std::sqrt(1 + r) + t[CG_INVESTIMENTO][1] / std::pow(1 + r, 2), 1e-9);
    EXPECT_NEAR(t[CG_INVESTIMENTO][1], t[CG_NECESSARIO_ANUAL][1] - t[CG_NECESSARIO_ANUAL][0], 1e-12);
    EXPECT_EQ(t[CG_VALOR_PRESENTE][1], 0);
}

// Finished products: the whole cost when not calculated, the cost without maintenance after.
TEST_F(CapitalGiroSimples, ManutencaoSoDepoisDeCalculadoEComEquipamento) {
    e.Produto(0).adCapitalGiro[0] = 36;  // days in stock
    RegistroItem& b = e.AdicionarBenfeitoria();
    b.adBase[1] = 10;
    // New value 5 000 over a life of 10 years makes 500 of maintenance a year, but only once the
    // study is calculated and has equipment.
    b.adBase[6] = 5000;
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    const double custo0 = 1030;
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], custo0 * 45 / 360.0, 1e-9);
    // 36 days of 360 are a tenth of a year, so the stock is worth 103.
    EXPECT_NEAR(t[CG_PRODUTOS_ACABADOS][0], custo0 * 0.1, 1e-9);
    e.Estudo().bCalculado = 1;  // but no equipment yet: still no maintenance
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], custo0 * 45 / 360.0, 1e-9);
    // The values go in from column 7: new cost 1 000 and criticality 10 %, which adds 100 a year
    // to the 500 of the improvements.
    EstudoTeste::Preencher(e.AdicionarEquipamento().adBase, {1000, 10}, 7);
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    const double M = 500 + 100;
    // Maintenance raises the minimum cash to (1 030 + 600) x 45 / 360 = 203.75, yet the finished
    // products stay at 103 and the maintenance row itself at 0.
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], (custo0 + M) * 45 / 360.0, 1e-9);
    EXPECT_NEAR(t[CG_PRODUTOS_ACABADOS][0], custo0 * 0.1, 1e-9);
    EXPECT_EQ(t[CG_MANUTENCAO][0], 0);
    // The list and its count in the study are emptied together so that they agree.
    e.Doc().m_pBenfeitorias->SetSize(0);  // no improvements: the equipment part alone
    e.Estudo().anQuantidade[QTD_BENFEITORIAS] = 0;
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], (custo0 + 100) * 45 / 360.0, 1e-9);
}

TEST_F(CapitalGiroSimples, CustosFixosEVariaveisAPagar) {
    EstudoTeste::Preencher(e.AdicionarCustoFixo({25, 4000}).adCapitalGiro, {50, 36});
    EstudoTeste::Preencher(e.AdicionarCustoVariavel({10}).adCapitalGiro, {100, 18});
    ASSERT_TRUE(e.Doc().CalcularCapitalGiro(0, t));
    // fixed: 1 000 a year, half paid 36 days later; variable: 10 % of 500, all 18 days later
    EXPECT_NEAR(t[CG_CUSTOS_A_PAGAR][0], 1000 * 0.5 * 0.1 + 50 * 0.05, 1e-9);
    // The minimum cash takes the costs whole, however late they are paid: 2 080 x 45 / 360 = 260.
    EXPECT_NEAR(t[CG_CAIXA_MINIMO][0], (1030 + 1000 + 50) * 45 / 360.0, 1e-9);
}

// The titles are compared to the letter, including leading blanks and the double space in the
// variable costs. The loops then look for null entries, which a title array shorter than its
// declared size would have at the end.
TEST(TitulosMotor, TitulosComoAsVisoesMostram) {
    EXPECT_STREQ(g_szTitulosCapitalGiro[CG_MANUTENCAO], " . Despesas com Manutenção");
    EXPECT_STREQ(g_szTitulosCapitalGiro[CG_VALOR_PRESENTE], "3. Valor Presente do Capital de Giro");
    EXPECT_STREQ(g_szTitulosFluxoCaixa[FC_CUSTOS_VARIAVEIS], "2. Custos  Variáveis (-)");
    EXPECT_STREQ(g_szTitulosFluxoCaixa[FC_VPL], "15. VPL - Valor líquido atual do Empreendimento");
    for (const char* s : g_szTitulosCapitalGiro) EXPECT_NE(s, nullptr);
    for (const char* s : g_szTitulosFluxoCaixa) EXPECT_NE(s, nullptr);
}

} // namespace
