/*
 * Checks how AplicarCenario turns the base values of products, main inputs and other inputs into
 * the rows that a scenario works with. Scenario 0 is the base, 1 to 3 apply the increments in
 * adVariacao one to three times upwards, and 4 to 6 do the same downwards. The tests fill the
 * lists through EstudoTeste, apply a scenario and read the document's scenario rows, which keep
 * the last result until another call succeeds. They also pin down what a refused call leaves alone
 * and how row counts and list sizes limit each other.
 */
#include "EstudoTeste.h"

#include <gtest/gtest.h>

namespace {

class Cenario : public ::testing::Test {
protected:
    EstudoTeste e;
    // Bound to the document inside e, so e has to stay declared first: members are initialised in
    // the order of their declaration.
    CQuorimexDoc& doc = e.Doc();
    // The three readers look straight into the document's scenario rows, so they show the result
    // of the latest AplicarCenario and not the base lists.
    const double* Produto(int i) const { return doc.m_aCenarioProdutos[i].adValor; }
    const double* Insumo(int i) const { return doc.m_aCenarioInsumosPrincipais[i].adValor; }
    const double* Demais(int i) const { return doc.m_aCenarioDemaisInsumos[i].adValor; }
};

TEST_F(Cenario, BasicoIgualABaseQuaisquerQueSejamOsIncrementos) {
    RegistroItem& p = e.AdicionarProduto({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    EstudoTeste::Preencher(p.adVariacao, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
    RegistroItem& i = e.AdicionarInsumoPrincipal({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EstudoTeste::Preencher(i.adVariacao, {50, 50, 50, 50, 50, 50, 50, 50, 50});
    RegistroItem& o = e.AdicionarDemaisInsumo({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EstudoTeste::Preencher(o.adVariacao, {50, 50, 50, 50, 50, 50, 50, 50, 50});
    // Scenario 3 runs first to fill the rows with changed values; scenario 0 must then overwrite
    // them with the exact base, which is why the comparison has no tolerance.
    ASSERT_TRUE(doc.AplicarCenario(3));
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_EQ(doc.m_nCenarioTabelas, 0);
    for (int k = 0; k < 14; ++k) EXPECT_EQ(Produto(0)[k], k + 1) << k;
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(Insumo(0)[k], k + 1) << k;
        EXPECT_EQ(Demais(0)[k], k + 1) << k;
    }
}

// Every column rule, products and inputs, in all seven scenarios.
TEST_F(Cenario, RegrasPorColuna) {
    // products: 0 production, 1-5 growth, 6 last year, 7-8 prices, 9 price change, 10 last year, 11-13 shares
    RegistroItem& p = e.AdicionarProduto({1000, 5, 5, 5, 5, 5, 8, 100, 100, 4, 9, 60, 60, 60});
    // Production and price change take their increment as a percentage, growth and shares as
    // points. In scenario 2 production is 1 000 x 1.2 = 1 200, growth 5 + 2 x 2 = 9 and price
    // change 4 x 1.5 = 6.
    EstudoTeste::Preencher(p.adVariacao, {10, 2, 2, 2, 2, 2, 3, 10, 10, 25, 3, 20, 20, 20});
    // inputs: 0 quantity, 1-3 costs, 4 cost change, 5 last year, 6-8 shares
    RegistroItem& i = e.AdicionarInsumoPrincipal({500, 100, 100, 100, 4, 7, 60, 60, 60});
    EstudoTeste::Preencher(i.adVariacao, {10, 10, 10, 10, 25, 3, 20, 20, 20});

    struct Caso { int s; double producao, crescimento, preco, variacaoPreco, participacao; };
    // Shares stop at 100: scenario 3 would reach 60 + 3 x 20 = 120. Growth has no floor at 0 and
    // falls to 5 - 3 x 2 = -1 in scenario 6.
    const Caso casos[] = {
        {0, 1000, 5, 100, 4, 60}, {1, 1100, 7, 110, 5, 80},  {2, 1200, 9, 120, 6, 100}, {3, 1300, 11, 130, 7, 100},
        {4, 900, 3, 90, 3, 40},   {5, 800, 1, 80, 2, 20},    {6, 700, -1, 70, 1, 0},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(doc.AplicarCenario(c.s));
        const double* P = Produto(0);
        const double* I = Insumo(0);
        SCOPED_TRACE(c.s);
        EXPECT_DOUBLE_EQ(P[0], c.producao);
        for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(P[k], c.crescimento);
        // The last-year columns have an increment of 3 here, which must be ignored.
        EXPECT_EQ(P[6], 8);
        EXPECT_DOUBLE_EQ(P[7], c.preco);
        EXPECT_DOUBLE_EQ(P[8], c.preco);
        EXPECT_DOUBLE_EQ(P[9], c.variacaoPreco);
        EXPECT_EQ(P[10], 9);
        for (int k = 11; k <= 13; ++k) EXPECT_DOUBLE_EQ(P[k], c.participacao);
        EXPECT_EQ(I[0], 500);  // a main input's capacity never changes
        for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(I[k], c.preco);
        EXPECT_DOUBLE_EQ(I[4], c.variacaoPreco);
        EXPECT_EQ(I[5], 7);
        for (int k = 6; k <= 8; ++k) EXPECT_DOUBLE_EQ(I[k], c.participacao);
    }
}

TEST_F(Cenario, DemaisInsumosSeguemOVolumeDosProdutos) {
    e.AdicionarProduto({100}).adVariacao[0] = 10;
    e.AdicionarProduto({300});
    RegistroItem& o = e.AdicionarDemaisInsumo({40, 1, 1, 1});
    o.adVariacao[0] = 50;  // the quantity's own increment plays no part
    ASSERT_TRUE(doc.AplicarCenario(1));
    // Production goes from 100 + 300 = 400 to 110 + 300 = 410, so the quantity becomes 41; in
    // scenario 6 it is 70 + 300 = 370 and 37.
    EXPECT_DOUBLE_EQ(Demais(0)[0], 40.0 * 410 / 400);
    ASSERT_TRUE(doc.AplicarCenario(6));
    EXPECT_DOUBLE_EQ(Demais(0)[0], 40.0 * 370 / 400);
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_EQ(Demais(0)[0], 40);
}

TEST_F(Cenario, SemProducaoOsDemaisInsumosGuardamAQuantidade) {
    e.AdicionarDemaisInsumo({40});
    for (int s = 0; s < 7; ++s) {
        ASSERT_TRUE(doc.AplicarCenario(s));
        EXPECT_EQ(Demais(0)[0], 40) << s;
    }
    // A product that makes 0 stays at 0 under a percentage increment, so the volume ratio would be
    // 0 / 0. The quantity must stay at its base, just as with no product at all.
    e.AdicionarProduto({0}).adVariacao[0] = 10;
    for (int s = 0; s < 7; ++s) {
        ASSERT_TRUE(doc.AplicarCenario(s));
        EXPECT_EQ(Demais(0)[0], 40) << s;
    }
}

// The scenario row is used in place of the list row, so the exclusion mark and the reserved
// integer have to travel with the values.
TEST_F(Cenario, CopiaExclusaoEInteiroReservado) {
    RegistroItem& p = e.AdicionarProduto({1});
    p.bExcluido = 1;
    p.nReservado = 77;
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_EQ(doc.m_aCenarioProdutos[0].bExcluido, 1);
    EXPECT_EQ(doc.m_aCenarioProdutos[0].nReservado, 77);
}

TEST_F(Cenario, SemListasCarregadasNadaMuda) {
    e.AdicionarProduto({100}).adVariacao[0] = 10;
    ASSERT_TRUE(doc.AplicarCenario(1));
    doc.m_bListasCarregadas = 0;
    // A refused call must leave both the rows and the scenario number of the last success, here
    // 110 and 1. Valid scenarios run from 0 to 6.
    EXPECT_FALSE(doc.AplicarCenario(3));
    EXPECT_EQ(doc.m_nCenarioTabelas, 1);
    EXPECT_DOUBLE_EQ(Produto(0)[0], 110);
    doc.m_bListasCarregadas = 1;
    EXPECT_FALSE(doc.AplicarCenario(7));
    EXPECT_FALSE(doc.AplicarCenario(-1));
    EXPECT_EQ(doc.m_nCenarioTabelas, 1);
}

// Rows past the count keep what they held; a count larger than the list reads only the list.
TEST_F(Cenario, ContagensLimitadasALista) {
    e.AdicionarProduto({100});
    e.AdicionarProduto({200});
    ASSERT_TRUE(doc.AplicarCenario(0));
    e.Estudo().anQuantidade[QTD_PRODUTOS] = 1;
    (*doc.m_pProdutos)[1]->adBase[0] = 999;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_EQ(Produto(1)[0], 200);
    // Counts far above the list sizes, one of them over an empty list, must not read past the end.
    // The second product is now reached and brings its 999, unchanged because it has no increment.
    e.Estudo().anQuantidade[QTD_PRODUTOS] = 5000;
    e.Estudo().anQuantidade[QTD_DEMAIS_INSUMOS] = 5000;
    ASSERT_TRUE(doc.AplicarCenario(1));
    EXPECT_EQ(Produto(1)[0], 999);
}

} // namespace
