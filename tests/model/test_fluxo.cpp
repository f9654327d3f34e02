/*
 * Checks the cash-flow table that CalcularFluxoCaixa writes, from revenue and costs through
 * depreciation and taxes to the net present value, with one row per FC_ index and one column per
 * year. The calculation also works out the working capital, whose yearly investment is one of its
 * rows and whose present value it leaves in the study. A whole study is compared with figures
 * worked by hand, and the fixture FluxoSimples reduces the study to one revenue so that taxes,
 * depreciation, maintenance and costs can be tested one at a time. CompletarFluxoCaixa redoes part
 * of a table that a full calculation has already filled, so it is tested after one.
 */
#include "EstudoTeste.h"
#include "TabelaEsperada.h"
#include "model/Taxas.h"
#include "model/TitulosMotor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Worked by hand for EstudoTeste::MontarEstudoComImpostos, years 1-3 (scenario 0, 400 %):
// net taxes with every credit 627.52, 711.85, 879.81; depreciation (economic value half
// the replacement cost) 3 600 x 0.5 / 13 + 3 000 x 0.5 / 5; investment in working capital
// from the working-capital table.
const double kFC[23][3] = {
  {2272.475064935065, 2637.646821428572, 3340.5553902857137},
  {2900.0, 3349.5000000000005, 4220.369999999999},
  {627.5249350649351, 711.8531785714287, 879.8146097142853},
  {1115.0, 1337.8750000000005, 1751.9865},
  {940.0, 1137.4000000000003, 1501.3680000000002},
  {30, 33.0, 39.6},
  {145.0, 167.47500000000002, 211.01849999999996},
  {120, 120, 120},
  {600.0, 600.0, 600.0},
  {437.4750649350649, 579.7718214285715, 868.5688902857137},
  {8.749501298701297, 11.595436428571428, 17.371377805714275},
  {8.749501298701297, 11.595436428571428, 17.371377805714275},
  {446.2245662337662, 591.3672578571429, 885.9402680914279},
  {438.46153846153845, 438.46153846153845, 438.46153846153845},
  {7.763027772227758, 152.90571939560448, 447.4787296298895},
  {1.8631266653346619, 36.69737265494508, 107.39489511117347},
  {1.1644541658341636, 22.935857909340672, 67.12180944448342},
  {0.6986724995004983, 13.761514745604403, 40.27308566669005},
  {444.36143956843154, 554.6698852021979, 778.5453729802545},
  {500.5436753246753, 84.22422634199154, 158.9394092333331},
  {-56.182235756243756, 470.4456588602063, 619.6059637469214},
  {15.322808260980397, 16.55978161523206, 18.447325068187258},
  {88.8722879136863, 111.05908332177422, 117.28744630561626},
};

TEST(FluxoCaixa, EstudoComImpostosCalculadoAMao) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    CTabelaPeriodos t;
    t.SetSize(NUM_LINHAS_FLUXO_CAIXA);
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    // The lower rows can be followed by hand: the first year's result after tax less the
    // working-capital investment is 444.36 - 500.54 = -56.18, its margin is 444.36 / 2 900 = 15.32
    // % and its present value at 400 % is 444.36 / 5 = 88.87.
    EsperarTabela<3>(t, kFC, NUM_LINHAS_FLUXO_CAIXA);
    EXPECT_EQ(e.Doc().m_nAnosTabelas, 3);
    EXPECT_NEAR(e.Estudo().dValorPresenteCapitalGiro, 228.4904210742579, 1e-9);
    // the same study over a fixed horizon of three years
    e.Estudo().bPeriodoPelaTMA = 0;
    e.Estudo().nAnosPeriodo = 3;
    // The horizon found through the rate was also three years, so fixing it must reproduce the
    // same figures in the same table.
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EsperarTabela<3>(t, kFC, NUM_LINHAS_FLUXO_CAIXA);
}

TEST(FluxoCaixa, SemListasFalha) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    e.Doc().m_bListasCarregadas = 0;
    CTabelaPeriodos t;
    EXPECT_FALSE(e.Doc().CalcularFluxoCaixa(0, t));
    e.Doc().m_bListasCarregadas = 1;
    // Scenarios run from 0 to 6. After both refusals the table, never sized here, must still come
    // out of a good call with all its rows.
    EXPECT_FALSE(e.Doc().CalcularFluxoCaixa(7, t));
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EXPECT_EQ(t.GetSize(), NUM_LINHAS_FLUXO_CAIXA);
}

// A study whose taxable result is the revenue of one product: no costs, taxes or depreciation.
class FluxoSimples : public ::testing::Test {
protected:
    FluxoSimples() {
        RegistroEstudo& r = e.Estudo();
        // Sixteen fixed years reach beyond the longest life used below, 13, so the tests can see
        // the depreciation stop.
        r.bPeriodoPelaTMA = 0;
        r.nAnosPeriodo = 16;
        r.dTaxaRemuneracao = 10;
        r.dTaxaRisco = 0;
        r.dVariacaoRisco = 0;
        r.bCalculado = 0;
        r.dCoefValorizacao = 0;
        r.dLimiteIR = 240000;
        r.dAliquotaIR = 15;
        r.dAliquotaIRAdicional = 25;
        r.dAliquotaCS = 9;
        // A quantity this large keeps the main input from ever limiting production, and its costs
        // are left at 0.
        e.AdicionarInsumoPrincipal({1e12});
        // One unit a year without growth, with a share of 100. The price in column 7 is left for
        // Receita to set.
        e.AdicionarProduto({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
        t.SetSize(NUM_LINHAS_FLUXO_CAIXA);
    }
    // Since production is 1, the price is also the yearly revenue. Call it before calculating.
    void Receita(double v) { e.Produto(0).adBase[7] = v; }
    EstudoTeste e;
    CTabelaPeriodos t;
};

TEST_F(FluxoSimples, ImpostoDeRendaEContribuicaoSocial) {
    struct Caso { double lucro, ir, cs; };
    // The higher rate applies only above the limit: 240 000 x 15 % + 60 000 x 25 % = 36 000 + 15
    // 000 = 51 000. A profit of exactly 240 000 stays at 15 %, and a loss pays neither tax.
    for (Caso c : {Caso{300000, 51000, 27000}, Caso{240000, 36000, 21600}, Caso{100000, 15000, 9000}, Caso{-5, 0, 0},
                   Caso{0, 0, 0}}) {
        Receita(c.lucro);
        ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
        EXPECT_NEAR(t[FC_LUCRO_TRIBUTAVEL][0], c.lucro, 1e-9);
        EXPECT_NEAR(t[FC_IMPOSTO_RENDA][0], c.ir, 1e-9) << c.lucro;
        EXPECT_NEAR(t[FC_CONTRIBUICAO_SOCIAL][0], c.cs, 1e-9) << c.lucro;
        EXPECT_NEAR(t[FC_RESULTADO_APOS_TRIBUTACAO][0], c.lucro - c.ir - c.cs, 1e-9);
    }
    // The last case left a revenue of 0, where the margin would divide by zero.
    EXPECT_EQ(t[FC_MARGEM_LIQUIDA][0], 0);  // no revenue
    Receita(1000);
    e.Estudo().dCoefValorizacao = 10;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    // The financial gain is 10 % of the 1 000 and is taxed with it: 1 100 less 15 % and 9 % leaves
    // 836. The margin is still taken over the revenue alone, 83.6 %.
    EXPECT_NEAR(t[FC_VALORIZACAO_FINANCEIRA][0], 100, 1e-9);
    EXPECT_NEAR(t[FC_LUCRO_TRIBUTAVEL][0], 1100, 1e-9);
    EXPECT_NEAR(t[FC_MARGEM_LIQUIDA][0], (1100 - 1100 * 0.24) / 1000 * 100, 1e-9);
}

TEST_F(FluxoSimples, DepreciacaoPelasVidas) {
    RegistroEstudo& r = e.Estudo();
    // Far above the replacement cost, so the bases are depreciated whole.
    r.adValorEconomico[0] = 1e6;
    r.dValorReedicao = 1000;
    r.dValorBenfeitorias = 1300;
    r.dPercEdificacoes = 100;  // all buildings
    r.dValorEquipamentos = 500;
    r.dValorEnxoval = 0;
    struct Caso { int maquinas, edificacoes; double ate5, ate13, depois; };
    // The buildings give 1 300 / 13 = 100 and the equipment 500 / 5 = 100. When the buildings'
    // life of 3 is the shorter one, their 433.33 still runs through all five machine years and
    // then stops.
    for (Caso c : {Caso{5, 13, 100 + 100, 100, 0}, Caso{5, 3, 1300.0 / 3 + 100, 0, 0}}) {
        r.nVidaMaquinas = c.maquinas;
        r.nVidaEdificacoes = c.edificacoes;
        ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
        for (int y = 0; y < 16; ++y) {
            const double esperado = y < 5 ? c.ate5 : y < 13 ? c.ate13 : c.depois;
            EXPECT_NEAR(t[FC_DEPRECIACAO][y], esperado, 1e-9) << c.edificacoes << " year " << y;
        }
    }
    r.nVidaMaquinas = 0;  // no life: no rate
    r.nVidaEdificacoes = 0;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EXPECT_EQ(t[FC_DEPRECIACAO][0], 0);
}

TEST_F(FluxoSimples, DepreciacaoPeloValorEconomico) {
    RegistroEstudo& r = e.Estudo();
    r.nVidaMaquinas = 5;
    r.nVidaEdificacoes = 10;
    r.dValorReedicao = 1000;
    r.dValorBenfeitorias = 1000;
    r.dPercEdificacoes = 50;  // buildings 500, installations 500 with the machines
    r.dValorEquipamentos = 400;
    r.dValorEnxoval = 100;
    // No positive value, no depreciation, whatever the replacement cost: a negative one (a
    // negative land value, say) leaves every value above it, and only a positive one takes
    // the whole bases.
    struct Caso { double valor, reedicao, fator; };
    for (Caso c : {Caso{0, 1000, 0}, Caso{-10, 1000, 0}, Caso{250, 1000, 0.25}, Caso{1000, 1000, 1},
                   Caso{5000, 1000, 1}, Caso{0, -100, 0}, Caso{-10, -100, 0}, Caso{-1000, -100, 0},
                   Caso{250, -100, 1}, Caso{0, 0, 0}, Caso{250, 0, 1}}) {
        r.adValorEconomico[4] = c.valor;
        r.dValorReedicao = c.reedicao;
        ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(4, t));
        // The full yearly amount is 50 + 200 = 250, so a value of 250 against a replacement cost
        // of 1 000 gives 62.5. By index 7 the machines' five years are over and 12.5 of the
        // buildings remains.
        EXPECT_NEAR(t[FC_DEPRECIACAO][0], (500.0 / 10 + 1000.0 / 5) * c.fator, 1e-9) << c.valor << " " << c.reedicao;
        EXPECT_NEAR(t[FC_DEPRECIACAO][7], 500.0 / 10 * c.fator, 1e-9) << c.valor << " " << c.reedicao;
    }
}

TEST(FluxoCaixa, CompletarComNovoValorDaOMesmoQueOFluxoInteiro) {
    // What the repetition of the economic value relies on: after a new value only the
    // depreciation and the rows below it change, to the last bit.
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    RegistroEstudo& r = e.Estudo();
    CTabelaPeriodos completado, inteiro;
    for (int s : {0, 4}) {
        r.adValorEconomico[s] = 5000;
        ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(s, completado));
        // CompletarFluxoCaixa is told the number of years, so it is read after the full
        // calculation that sets it.
        const int N = e.Doc().m_nAnosTabelas;
        for (double v : {7000.0, 12000.0, -3.0, 0.0, 2500.0}) {
            r.adValorEconomico[s] = v;
            // Works in place on the table left by the previous value, so nothing may build up from
            // one pass to the next. Going through -3 and 0 and back to 2 500 shows that the
            // depreciation returns after having been 0.
            e.Doc().CompletarFluxoCaixa(s, completado, N);
            ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(s, inteiro));
            for (int l = 0; l < NUM_LINHAS_FLUXO_CAIXA; ++l)
                for (int y = 0; y < MAX_ANOS; ++y)
                    ASSERT_EQ(completado[l][y], inteiro[l][y]) << "scenario " << s << " value " << v << " row " << l << " year " << y;
        }
    }
}

TEST_F(FluxoSimples, ManutencaoSoNoEstudoCalculado) {
    RegistroItem& b = e.AdicionarBenfeitoria();
    b.adBase[1] = 25;
    b.adBase[6] = 1000;  // 40 a year
    EstudoTeste::Preencher(e.AdicionarEquipamento().adBase, {300, 10}, 7);
    e.Estudo().bManutencaoCriticidade = 1;
    // Set from the start so that it would show if it were used while maintenance goes by
    // criticality.
    e.Estudo().dCustoManutencaoPredeterminado = 77;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    for (int y = 0; y < 16; ++y) EXPECT_EQ(t[FC_MANUTENCAO][y], 0);
    e.Estudo().bCalculado = 1;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    // 1 000 / 25 = 40 for the improvements and 10 % of 300 = 30 for the equipment, the same in
    // each of the sixteen years.
    for (int y = 0; y < 16; ++y) EXPECT_NEAR(t[FC_MANUTENCAO][y], 40 + 30, 1e-12);
    e.Estudo().bManutencaoCriticidade = 0;
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EXPECT_NEAR(t[FC_MANUTENCAO][3], 40 + 77, 1e-12);
    // by criticality, new costs adding up to 0 give no equipment part
    e.Estudo().bManutencaoCriticidade = 1;
    // Row by row the equipment would give 30 - 60 = -30, so a result of 40 shows that the sum of
    // the new costs is what decides.
    EstudoTeste::Preencher(e.AdicionarEquipamento().adBase, {-300, 20}, 7);
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EXPECT_NEAR(t[FC_MANUTENCAO][3], 40, 1e-12);
}

TEST_F(FluxoSimples, VplDoUltimoAnoEOValorPresenteDaColuna) {
    e.Produto(0).adBase[1] = 10;
    e.Produto(0).adBase[5] = 3;
    Receita(1000);
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    // The row accumulates: year y holds the present value of the results from year 0 to y at 10 %,
    // so its last year is the figure for the whole horizon. Column 16 lies past that horizon and
    // stays at 0.
    for (int y = 0; y < 16; ++y)
        EXPECT_NEAR(t[FC_VPL][y], CalcularValorPresente(t, 10, 0, y, FC_RESULTADO_APOS_TRIBUTACAO), 1e-9) << y;
    EXPECT_NEAR(t[FC_VPL][15], CalcularValorPresente(t, 10, 0, 15, FC_RESULTADO_APOS_TRIBUTACAO), 1e-9);
    EXPECT_EQ(t[FC_VPL][16], 0);
}

TEST_F(FluxoSimples, CustosFixosInteirosEVariaveisSobreAReceita) {
    Receita(1000);
    e.AdicionarCustoFixo({25, 120});  // the cash flow takes the whole yearly cost
    // A percentage of 0 does not remove the cost, so the two fixed costs add up to 120 + 80 = 200.
    e.AdicionarCustoFixo({0, 80});
    e.AdicionarCustoVariavel({5});
    ASSERT_TRUE(e.Doc().CalcularFluxoCaixa(0, t));
    EXPECT_NEAR(t[FC_CUSTOS_FIXOS][9], 200, 1e-12);
    // 5 % of the revenue of 1 000, so EBITDA is 1 000 - 200 - 50 = 750.
    EXPECT_NEAR(t[FC_DEMAIS_CUSTOS_VARIAVEIS][9], 50, 1e-12);
    EXPECT_NEAR(t[FC_EBITDA][9], 1000 - 250, 1e-9);
}

} // namespace
