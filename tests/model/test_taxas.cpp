/*
 * Checks the rates, present values and horizons of a study, then the taxes on sales and the
 * credits on purchases, using amounts that can be worked by hand. Rates are percentages
 * throughout, and a scenario number moves the risk rate by whole steps up or down. The composite
 * rate that results decides how many years the document reports when the horizon follows the rate.
 * The tax cases fill a 16-entry rate array and compare each amount, or the net totals built from
 * them.
 */
#include "EstudoTeste.h"
#include "model/Impostos.h"
#include "model/Taxas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Taxas, TaxaCompostaDosCenarios) {
    struct Caso { int s; double esperado; };
    // The two rates are compounded, not added: 1.10 * 1.05 gives 15.5 %. The scenario shifts only
    // the 5, so scenario 3 is 1.10 * 1.08 = 18.8 % and scenario 6 is 1.10 * 1.02 = 12.2 %.
    for (Caso c : {Caso{0, 15.5}, Caso{1, 16.6}, Caso{3, 18.8}, Caso{4, 14.4}, Caso{6, 12.2}})
        EXPECT_NEAR(CalcularTaxaComposta(10, 5, 1, c.s), c.esperado, 1e-12) << "scenario " << c.s;
}

TEST(Taxas, TaxaCenarioMoveOsPassos) {
    // Scenario 6 has multiplier -3, so 5 - 3 * 1 = 2.
    EXPECT_DOUBLE_EQ(CalcularTaxaCenario(5, 1, 6), 2);
    EXPECT_DOUBLE_EQ(CalcularTaxaCenario(5, 1, 3), 8);
    EXPECT_DOUBLE_EQ(CalcularTaxaCenario(5, 1, 0), 5);
}

TEST(Taxas, ValorPresenteDescontaAPrimeiraColunaUmPeriodo) {
    CTabelaPeriodos t;
    t.SetSize(2);
    t[1][0] = 110;
    // After the rate come the first column, the last column and the row. Column 0 is already one
    // period away: 110 / 1.1 = 100.
    EXPECT_NEAR(CalcularValorPresente(t, 10, 0, 0, 1), 100, 1e-12);
    t[1][1] = 121;
    t[1][2] = 133.1;
    EXPECT_NEAR(CalcularValorPresente(t, 10, 0, 2, 1), 300, 1e-9);
    // Periods are counted from the first column asked for, not from column 0: 121 / 1.1 + 133.1 /
    // 1.21.
    EXPECT_NEAR(CalcularValorPresente(t, 10, 1, 2, 1), 110 + 110, 1e-9);  // column 1 one period, column 2 two
    EXPECT_EQ(CalcularValorPresente(t, 10, 2, 1, 1), 0);                  // last before first
}

TEST(Taxas, ValorPresenteNaoSaiDaLinha) {
    CTabelaPeriodos t;
    t.SetSize(1);
    // With ones in the row and a rate of 0, the present value is simply the number of columns
    // visited.
    for (int i = 0; i < MAX_ANOS; ++i) t[0][i] = 1;
    EXPECT_NEAR(CalcularValorPresente(t, 0, 0, 500, 0), MAX_ANOS, 1e-9);  // stops at column 119
    EXPECT_NEAR(CalcularValorPresente(t, 0, -5, 0, 0), 1, 1e-12);        // no column below 0
    EXPECT_EQ(CalcularValorPresente(t, 10, 0, 3, 1), 0);                 // no such row
    EXPECT_EQ(CalcularValorPresente(t, 10, 0, 3, -1), 0);
}

// The horizon by the rate, limited to the 120 columns of a period row.
TEST(Taxas, HorizontePelaTaxa) {
    // The horizon is ln(100) / ln(1 + rate / 100) rounded up, the years it takes a discounted
    // amount to fall to a hundredth. At 10 % that is 48.3, so 49; at 9900 % it is exactly 1 and
    // stays 1.
    struct Caso { double taxa; int anos; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (Caso c : {Caso{10, 49}, Caso{12, 41}, Caso{5, 95}, Caso{15.5, 32}, Caso{400, 3}, Caso{9900, 1}, Caso{1e9, 1},
                   Caso{3.9123, 120}, Caso{3.912230, 120},
                   // the formula gives 121 here (the threshold is 3.912230 %): limited to 120
                   Caso{3.9122, 120}, Caso{3.91, 120}, Caso{1, 120},
                   // no finite horizon
                   Caso{0, 120}, Caso{-5, 120}, Caso{nan, 120}})
        EXPECT_EQ(HorizontePelaTaxa(c.taxa), c.anos) << c.taxa;
    EXPECT_GT(std::log(100.0) / std::log(1 + 3.9122 / 100), 120.0);  // the case the limit handles
}

TEST(Taxas, HorizonteDoEstudo) {
    EstudoTeste e;
    RegistroEstudo& r = e.Estudo();
    r.bPeriodoPelaTMA = 0;
    struct Caso { int periodo; int anos; };
    // A typed period is used from 2 to 120. Anything outside falls back to 2, so 121 gives 2 and
    // is not cut to 120.
    for (Caso c : {Caso{0, 2}, Caso{1, 2}, Caso{2, 2}, Caso{37, 37}, Caso{120, 120}, Caso{121, 2}, Caso{-3, 2}}) {
        r.nAnosPeriodo = c.periodo;
        EXPECT_EQ(e.Doc().GetNumAnos(3), c.anos) << c.periodo;
    }
    r.bPeriodoPelaTMA = 1;
    r.dTaxaRemuneracao = 10;
    r.dTaxaRisco = 5;
    r.dVariacaoRisco = 1;
    EXPECT_EQ(e.Doc().GetNumAnos(0), 32);   // 15.5 %
    EXPECT_EQ(e.Doc().GetNumAnos(3), 27);   // 18.8 %
    EXPECT_EQ(e.Doc().GetNumAnos(6), 41);   // 12.2 %
    r.nCenario = 6;
    EXPECT_EQ(e.Doc().GetNumAnosAtual(), 41);
    // The variation of 1 set above still applies: three steps down from a risk of 1 leave -2, and
    // with no remuneration the composite rate is -2 %.
    r.dTaxaRemuneracao = 0;
    r.dTaxaRisco = 1;
    EXPECT_EQ(e.Doc().GetNumAnos(6), 120);  // -2 %: no finite horizon
}

// Sales taxes and purchase credits on their amounts.
TEST(Impostos, VendaNoEstadoComIpiNoPreco) {
    double e[16] = {};
    e[ALIQ_ICMS_ESTADO] = 18;
    e[ALIQ_IPI_ESTADO] = 10;
    e[ALIQ_PIS_INTERNO] = 1.65;
    e[ALIQ_COFINS_INTERNO] = 7.6;
    // The 110 already contains 10 % IPI, so the other taxes are taken on 110 / 1.10 = 100.
    const ImpostosVenda t = CalcularImpostosVenda(e, 110, 0, 0);
    EXPECT_NEAR(t.dIcmsEstado, 18, 1e-12);
    EXPECT_NEAR(t.dIpiEstado, 10, 1e-12);
    EXPECT_NEAR(t.dPisInterno, 1.65, 1e-12);
    EXPECT_NEAR(t.dCofinsInterno, 7.6, 1e-12);
    EXPECT_NEAR(t.Total(), 37.25, 1e-12);
}

TEST(Impostos, VendaPorMercado) {
    // Filled by position, so this case also depends on the order of the ALIQ_ indexes. Without IPI
    // the three sales are 500, 300 and 200.
    double e[16] = {18, 12, 1, 1.65, 1, 7.6, 2, 0.38, 2, 10, 10, 5};
    const ImpostosVenda t = CalcularImpostosVenda(e, 550, 330, 210);
    EXPECT_NEAR(t.dIcmsOutrosEstados, 36, 1e-12);
    EXPECT_NEAR(t.dIpiOutrosEstados, 30, 1e-12);
    EXPECT_NEAR(t.dIcmsExportacao, 2, 1e-12);
    EXPECT_NEAR(t.dIpiExportacao, 10, 1e-12);
    // Domestic PIS is charged on both home markets without IPI, 500 + 300 = 800.
    EXPECT_NEAR(t.dPisInterno, 800 * 0.0165, 1e-12);
    EXPECT_NEAR(t.dPisExportacao, 2, 1e-12);
    EXPECT_NEAR(t.dCofinsExportacao, 4, 1e-12);
    // CPMF is taken on the full 550 + 330 + 210 = 1090, IPI included, and so is ISS.
    EXPECT_NEAR(t.dCpmf, 1090 * 0.0038, 1e-12);
    EXPECT_NEAR(t.dIss, 21.8, 1e-12);
}

TEST(Impostos, SemVendaNadaAPagar) {
    double e[16] = {18, 12, 1, 1.65, 1, 7.6, 2, 0.38, 2, 10, 10, 5};
    EXPECT_EQ(CalcularImpostosVenda(e, 0, 0, 0).Total(), 0);
    // CPMF and ISS on the whole revenue, whatever the market
    double s[16] = {};
    s[ALIQ_CPMF] = 1;
    s[ALIQ_ISS] = 5;
    EXPECT_NEAR(CalcularImpostosVenda(s, 100, 0, 0).Total(), 6, 1e-12);
    EXPECT_NEAR(CalcularImpostosVenda(s, 0, 0, 100).Total(), 6, 1e-12);
}

TEST(Impostos, CreditosDeCompraDeOutrosEstados) {
    double f[16] = {};
    f[ALIQ_INSUMO_ICMS_OUTROS_ESTADOS] = 12;
    f[ALIQ_INSUMO_IPI_OUTROS_ESTADOS] = 10;
    // After the amount come the percentages bought by import, inside the state and from other
    // states. Here all 110 comes from other states, 100 of it without IPI.
    const ImpostosCompra t = CalcularImpostosCompra(f, 110, 0, 0, 100);
    EXPECT_NEAR(t.dCreditoIcmsOutrosEstados, 12, 1e-12);
    EXPECT_NEAR(t.dCreditoIpiOutrosEstados, 10, 1e-12);
    // Credits lower the net amount, so a purchase with nothing but credits is negative: -(12 +
    // 10).
    EXPECT_NEAR(t.LiquidoCapitalGiro(), -22, 1e-12);
    EXPECT_NEAR(t.LiquidoFluxoCaixa(), -22, 1e-12);
}

TEST(Impostos, ImportacaoCreditaPisCofinsSoNoFluxoDeCaixa) {
    double f[16] = {};
    f[ALIQ_INSUMO_IMPORTACAO] = 14;
    f[ALIQ_INSUMO_PIS_IMPORTACAO] = 2.1;
    f[ALIQ_INSUMO_COFINS_IMPORTACAO] = 9.65;
    const ImpostosCompra t = CalcularImpostosCompra(f, 100, 100, 0, 0);
    EXPECT_NEAR(t.dImpostoImportacao, 14, 1e-12);
    EXPECT_NEAR(t.CreditosPisCofins(), 11.75, 1e-12);
    EXPECT_NEAR(t.LiquidoCapitalGiro(), 14, 1e-12);
    // The cash flow deducts the PIS and COFINS credits, 14 - 11.75 = 2.25, while working capital
    // above keeps the full 14.
    EXPECT_NEAR(t.LiquidoFluxoCaixa(), 2.25, 1e-12);
}

TEST(Impostos, PisCofinsDomesticosSobreACompraSemIpi) {
    double f[16] = {};
    f[ALIQ_INSUMO_IPI_ESTADO] = 10;
    f[ALIQ_INSUMO_IPI_OUTROS_ESTADOS] = 5;
    f[ALIQ_INSUMO_PIS_INTERNO] = 1;
    f[ALIQ_INSUMO_COFINS_INTERNO] = 2;
    // 110 inside the state (100 without IPI), 105 from other states (100 without IPI)
    const ImpostosCompra t = CalcularImpostosCompra(f, 215, 0, 110.0 / 215 * 100, 105.0 / 215 * 100);
    // 1 % on the two purchases without IPI, 100 + 100 = 200.
    EXPECT_NEAR(t.dCreditoPisInterno, 2, 1e-12);
    EXPECT_NEAR(t.dCreditoCofinsInterno, 4, 1e-12);
    EXPECT_NEAR(t.dCreditoIpiEstado, 10, 1e-12);
    EXPECT_NEAR(t.dCreditoIpiOutrosEstados, 5, 1e-12);
}

} // namespace
