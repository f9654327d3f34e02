#include "EstudoTeste.h"
#include "model/CQuorimexDoc_motor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

double DeBits(std::uint64_t n) {
    double d;
    std::memcpy(&d, &n, sizeof d);
    return d;
}

TEST(Potencias, NenhumaBaseSeConfundeComOVazio) {
    // A NaN with every bit set (bytes FF, as a damaged file holds them) is a base like any
    // other: asked first, or after other bases, it gives its own powers.
    const double dNanFF = DeBits(~0ull);
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    const struct { double adAntes[2]; } casos[] = {{{dNanFF, dNanFF}}, {{2.0, dNanFF}}, {{dNanFF, 2.0}}, {{2.0, 3.0}},
                                                   {{dNan, 2.0}}};
    for (const auto& c : casos) {
        motor::Potencias pot(10);
        for (double b : c.adAntes)
            for (int k : {0, 3, 10}) {
                const double d = pot(b, k);
                if (std::isnan(b) && k > 0) {
                    EXPECT_TRUE(std::isnan(d)) << k;
                } else {
                    EXPECT_EQ(d, std::pow(b, double(k))) << b << "^" << k;
                }
            }
        EXPECT_EQ(pot(2.0, 5), 32.0);
        EXPECT_TRUE(std::isnan(pot(dNanFF, 5)));
        EXPECT_EQ(pot(1.5, 11), std::pow(1.5, 11.0));  // beyond the table: straight from pow
    }
}

class Receita : public ::testing::Test {
protected:
    Receita() {
        e.Estudo().bPeriodoPelaTMA = 0;
        e.Estudo().nAnosPeriodo = 20;
    }
    // A main input whose capacity never limits.
    RegistroItem& InsumoFolgado(std::initializer_list<double> resto = {}) {
        RegistroItem& i = e.AdicionarInsumoPrincipal({1e12});
        EstudoTeste::Preencher(i.adBase, resto, 1);
        return i;
    }
    EstudoTeste e;
    CQuorimexDoc& doc = e.Doc();
};

TEST_F(Receita, CrescimentoParaNoUltimoAno) {
    InsumoFolgado();
    e.AdicionarProduto({1000, 10, 10, 0, 0, 5, 7});
    ASSERT_TRUE(doc.AplicarCenario(0));
    const double esperado[] = {1000, 1100, 1210, 1210, 1210, 1270.5, 1334.025, 1334.025, 1334.025, 1334.025};
    for (int n = 0; n < 10; ++n) {
        EXPECT_NEAR(doc.GetFatorCrescimento(n, 0) * 1000, esperado[n], 1e-9) << n;
        EXPECT_NEAR(doc.GetQuantidadeVendida(n, 0), esperado[n], 1e-9) << n;
    }
    EXPECT_NEAR(doc.GetQuantidadeVendida(19, 0), 1334.025, 1e-9);
    EXPECT_NEAR(doc.GetQuantidadeVendida(60, 0), 1334.025, 1e-9);  // past the horizon
    EXPECT_EQ(doc.m_nAnosTabelas, 20);
}

TEST_F(Receita, UltimoAnoAbaixoDeCincoCongelaNoAnoCinco) {
    InsumoFolgado();
    e.AdicionarProduto({1000, 10, 10, 10, 10, 50, 3});  // last year 3 counts as 5
    e.AdicionarProduto({1000, 10, 10, 10, 10, 50, 0});  // none: the horizon, here 4
    e.Estudo().nAnosPeriodo = 4;
    ASSERT_TRUE(doc.AplicarCenario(0));
    const double quatro = 1.1 * 1.1 * 1.1 * 1.1;
    for (int p = 0; p < 2; ++p)
        for (int n : {4, 5, 6, 30}) EXPECT_NEAR(doc.GetFatorCrescimento(n, p), quatro, 1e-12) << p << " " << n;
    // with no last year the horizon stops growth
    e.Estudo().nAnosPeriodo = 8;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_NEAR(doc.GetFatorCrescimento(7, 1), quatro * 1.5 * 1.5 * 1.5, 1e-12);
    EXPECT_NEAR(doc.GetFatorCrescimento(9, 1), quatro * 1.5 * 1.5 * 1.5, 1e-12);
}

TEST_F(Receita, ReceitaPorMercadoComFatorDePreco) {
    InsumoFolgado();
    // production 10, prices 20 domestic and 30 export, price change 10 % up to year 3,
    // shares: export 10, state 50, other states 20 (they need not add to 100)
    e.AdicionarProduto({10, 0, 0, 0, 0, 0, 0, 20, 30, 10, 3, 10, 50, 20});
    ASSERT_TRUE(doc.AplicarCenario(0));
    const double h[] = {1, 1.1, 1.21, 1.21, 1.21};
    for (int n = 0; n < 5; ++n) {
        double U, V, W;
        doc.GetReceitaMercados(n, 0, U, V, W);
        EXPECT_NEAR(U, 100 * h[n], 1e-9) << n;
        EXPECT_NEAR(V, 40 * h[n], 1e-9) << n;
        EXPECT_NEAR(W, 30 * h[n], 1e-9) << n;
        EXPECT_NEAR(doc.GetReceitaProduto(n, 0), 170 * h[n], 1e-9) << n;
    }
    e.AdicionarProduto({10, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100, 0});
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_NEAR(doc.GetReceitaTotal(1), 187 + 10, 1e-9);
}

// The quantity sold goes to the markets by the same shares as the revenue, whatever the
// shares add up to; a year or product outside the tables sells nothing.
TEST_F(Receita, QuantidadePorMercado) {
    e.AdicionarInsumoPrincipal({300});
    e.AdicionarProduto({1000, 0, 0, 0, 0, 0, 0, 10, 12, 0, 0, 20, 50, 40});
    ASSERT_TRUE(doc.AplicarCenario(0));
    const struct { int nAno, nProduto; double dEstado, dOutros, dExportacao; } casos[] = {
        {0, 0, 150, 120, 60},  // the capacity, 300, not the demand
        {19, 0, 150, 120, 60},
        {25, 0, 150, 120, 60}, // past the horizon: the direct formulas
        {-1, 0, 0, 0, 0},
        {0, 1, 0, 0, 0},
    };
    for (const auto& c : casos) {
        double U = -1, V = -1, W = -1;
        doc.GetQuantidadeMercados(c.nAno, c.nProduto, U, V, W);
        EXPECT_DOUBLE_EQ(U, c.dEstado) << c.nAno << " " << c.nProduto;
        EXPECT_DOUBLE_EQ(V, c.dOutros) << c.nAno << " " << c.nProduto;
        EXPECT_DOUBLE_EQ(W, c.dExportacao) << c.nAno << " " << c.nProduto;
    }
}

// The critical input's capacity limits what the product sells and what it consumes.
TEST_F(Receita, CapacidadeDoInsumoCriticoLimitaAVenda) {
    e.AdicionarInsumoPrincipal({1e12, 1, 0, 0, 0, 0, 100});
    e.AdicionarInsumoPrincipal({400, 2, 0, 0, 0, 0, 100});  // the critical one
    e.AdicionarProduto({1000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100});
    RegistroBalancoMassa& mb = e.Balanco(0);
    mb.nInsumoCritico = 1;
    mb.dRendimento = 80;
    mb.dPercMaximo = 50;
    mb.adCoeficiente[0] = 3;
    mb.adCoeficiente[1] = 1.25;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 160);  // 0.8 x 0.5 x 400
    EXPECT_DOUBLE_EQ(doc.GetReceitaProduto(0, 0), 160);
    EXPECT_DOUBLE_EQ(doc.GetConsumoInsumoPrincipal(0, 0), 480);
    EXPECT_DOUBLE_EQ(doc.GetConsumoInsumoPrincipal(0, 1), 200);
    EXPECT_DOUBLE_EQ(doc.GetCustoInsumoPrincipal(0, 0), 480);
    EXPECT_DOUBLE_EQ(doc.GetCustoInsumoPrincipal(0, 1), 400);
    // a demand below the capacity sells the demand
    mb.dPercMaximo = 100;
    e.Produto(0).adBase[0] = 300;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 300);
}

// A critical input outside the main inputs, or no mass-balance record: no capacity, nothing sold.
TEST_F(Receita, InsumoCriticoForaDosInsumosNaoVendeNada) {
    InsumoFolgado({1, 0, 0, 0, 0, 100});
    e.AdicionarProduto({100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100});
    e.Balanco(0).adCoeficiente[0] = 1;
    for (int critico : {1, 499, 500, 100000, -1}) {
        e.Balanco(0).nInsumoCritico = critico;
        ASSERT_TRUE(doc.AplicarCenario(0));
        EXPECT_EQ(doc.GetQuantidadeVendida(0, 0), 0) << critico;
        EXPECT_EQ(doc.GetReceitaTotal(0), 0) << critico;
        EXPECT_EQ(doc.GetCustoInsumoPrincipal(0, 0), 0) << critico;
    }
    e.Balanco(0).nInsumoCritico = 0;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_EQ(doc.GetQuantidadeVendida(0, 0), 100);
    doc.m_pBalancoMassa->SetSize(0);  // a product without its record
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_EQ(doc.GetQuantidadeVendida(0, 0), 0);
    EXPECT_EQ(doc.GetCustoInsumoPrincipal(0, 0), 0);
}

TEST_F(Receita, CoprodutoNaoCusta) {
    InsumoFolgado({10, 0, 0, 0, 0, 100});
    e.AdicionarProduto({100});
    e.Balanco(0).adCoeficiente[0] = 5;
    e.Balanco(0).abCoproduto[0] = 1;
    e.AdicionarProduto({100});
    e.Balanco(1).adCoeficiente[0] = 2;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_DOUBLE_EQ(doc.GetConsumoInsumoPrincipal(0, 0), 200);
    EXPECT_DOUBLE_EQ(doc.GetCustoInsumoPrincipal(0, 0), 2000);
}

TEST_F(Receita, CustoDoInsumoPrincipal) {
    // costs: import 10, state 20, other states 30; change 10 % up to year 3; shares 50/30/20
    InsumoFolgado({10, 20, 30, 10, 3, 50, 30, 20});
    e.AdicionarProduto({100, 100});  // production doubles in year 1
    e.Balanco(0).adCoeficiente[0] = 1;
    ASSERT_TRUE(doc.AplicarCenario(0));
    const double A = (10 * 50 + 20 * 30 + 30 * 20) / 100.0;  // 17
    EXPECT_NEAR(doc.GetCustoInsumoPrincipal(0, 0), 100 * A, 1e-9);
    EXPECT_NEAR(doc.GetCustoInsumoPrincipal(1, 0), 200 * A * 1.1, 1e-9);
    EXPECT_NEAR(doc.GetCustoInsumoPrincipal(2, 0), 200 * A * 1.21, 1e-9);
    EXPECT_NEAR(doc.GetCustoInsumoPrincipal(5, 0), 200 * A * 1.21, 1e-9);
}

TEST_F(Receita, CustoDosDemaisInsumos) {
    InsumoFolgado();
    e.AdicionarProduto({100, 50});  // 150 from year 1
    e.AdicionarProduto({300});
    // quantity 2, costs 10/20/30 with shares 50/30/20, change 10 % up to year 2
    e.AdicionarDemaisInsumo({2, 10, 20, 30, 10, 2, 50, 30, 20});
    ASSERT_TRUE(doc.AplicarCenario(0));
    const double base = 2 * 17.0;
    EXPECT_NEAR(doc.GetCustoDemaisInsumos(0, 0), base, 1e-9);  // no growth, no price change
    EXPECT_NEAR(doc.GetCustoDemaisInsumos(1, 0), base * 450 / 400 * 1.1, 1e-9);
    EXPECT_NEAR(doc.GetCustoDemaisInsumos(4, 0), base * 450 / 400 * 1.1, 1e-9);
    // with no products it never follows growth
    doc.m_pProdutos->SetSize(0);
    e.Estudo().anQuantidade[QTD_PRODUTOS] = 0;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_NEAR(doc.GetCustoDemaisInsumos(3, 0), base * 1.1, 1e-9);
}

TEST_F(Receita, ForaDaTabelaDaZero) {
    InsumoFolgado();
    e.AdicionarProduto({100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100});
    e.AdicionarDemaisInsumo({1, 1, 0, 0, 0, 0, 100});
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_EQ(doc.GetReceitaProduto(0, 1), 0);
    EXPECT_EQ(doc.GetReceitaProduto(0, -1), 0);
    EXPECT_EQ(doc.GetReceitaProduto(-1, 0), 0);
    EXPECT_EQ(doc.GetCustoInsumoPrincipal(0, 1), 0);
    EXPECT_EQ(doc.GetCustoDemaisInsumos(0, 1), 0);
    EXPECT_EQ(doc.GetConsumoInsumoPrincipal(0, 600), 0);
    EXPECT_EQ(doc.GetReceitaProduto(500, 0), 100);  // past the horizon: the formulas go on
}

// The remembered values follow a new scenario, new rates and new counts.
TEST_F(Receita, CacheSegueCenarioTaxasEContagens) {
    InsumoFolgado({1, 0, 0, 0, 0, 100});
    RegistroItem& p = e.AdicionarProduto({100, 0, 0, 0, 0, 10, 0, 1, 0, 0, 0, 0, 100});
    p.adVariacao[0] = 10;
    e.Balanco(0).adCoeficiente[0] = 1;
    ASSERT_TRUE(doc.AplicarCenario(0));
    EXPECT_DOUBLE_EQ(doc.GetReceitaProduto(0, 0), 100);
    ASSERT_TRUE(doc.AplicarCenario(1));
    EXPECT_DOUBLE_EQ(doc.GetReceitaProduto(0, 0), 110);
    EXPECT_DOUBLE_EQ(doc.GetCustoInsumoPrincipal(0, 0), 110);
    // growth without a last year stops at the horizon, which the rates decide
    const double antes = doc.GetFatorCrescimento(15, 0);
    e.Estudo().nAnosPeriodo = 10;
    EXPECT_NEAR(doc.GetFatorCrescimento(15, 0), 1.1 * 1.1 * 1.1 * 1.1 * 1.1, 1e-12);
    EXPECT_GT(antes, doc.GetFatorCrescimento(15, 0));
    EXPECT_EQ(doc.m_nAnosTabelas, 10);
    e.AdicionarProduto({50, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100});
    ASSERT_TRUE(doc.AplicarCenario(1));
    EXPECT_DOUBLE_EQ(doc.GetReceitaTotal(0), 160);
}

// Applying the same scenario again keeps the remembered values only while the mass
// balance, the tax rates and the items are as they were.
TEST_F(Receita, CacheSegueEdicoesDoBalancoEDosImpostos) {
    InsumoFolgado({1, 0, 0, 0, 0, 100});
    e.AdicionarProduto({100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 100});
    e.Balanco(0).adCoeficiente[0] = 1;
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_DOUBLE_EQ(doc.GetCustoInsumoPrincipal(0, 0), 100);
    EXPECT_EQ(doc.GetImpostosLiquidos(0, true), 0);
    e.Balanco(0).adCoeficiente[0] = 3;
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_DOUBLE_EQ(doc.GetCustoInsumoPrincipal(0, 0), 300);
    e.Balanco(0).abCoproduto[0] = 1;
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_EQ(doc.GetCustoInsumoPrincipal(0, 0), 0);
    e.Produto(0).adImpostos[8] = 10;  // ISS
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_NEAR(doc.GetImpostosLiquidos(0, true), 10, 1e-12);
    e.Produto(0).adBase[7] = 2;
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_DOUBLE_EQ(doc.GetReceitaProduto(0, 0), 200);
    e.Balanco(0).dRendimento = 50;  // capacity 0.5 x 1e12: still no limit
    e.InsumoPrincipal(0).adBase[0] = 100;  // capacity 50
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 50);
    // what was kept of another scenario follows the edits made meanwhile
    ASSERT_TRUE(doc.AplicarCenario(5));
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 50);
    e.InsumoPrincipal(0).adBase[0] = 40;  // capacity 20
    ASSERT_TRUE(doc.AplicarCenario(2));
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 20);
    e.Balanco(0).dRendimento = 25;  // capacity 10, an edit of the mass balance alone
    ASSERT_TRUE(doc.AplicarCenario(5));
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 10);
    e.Balanco(0).dRendimento = 50;
    ASSERT_TRUE(doc.AplicarCenario(2));
    // an edit without applying again needs the explicit invalidation
    e.Balanco(0).dPercMaximo = 50;
    doc.InvalidarCacheMotor();
    EXPECT_DOUBLE_EQ(doc.GetQuantidadeVendida(0, 0), 10);
}

} // namespace
