// The engine against the literal formulas, on random studies.
#include "model/EstudoTeste.h"
#include "model/TitulosMotor.h"
#include "model/referencia/ReferenciaMotor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Draws everything from one seeded generator, so a run can be repeated. Adding, removing or moving
// a draw changes the studies drawn after it, and another standard library may turn the same seed
// into other values.
class Sorteio {
public:
    explicit Sorteio(unsigned semente) : m_g(semente) {}
    double Real(double de, double ate) { return std::uniform_real_distribution<double>(de, ate)(m_g); }
    int Inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(m_g); }
    bool Chance(double p) { return Real(0, 1) < p; }

private:
    std::mt19937 m_g;
};

// Fills a study with values wide enough to reach the special branches of the formulas as well as
// the ordinary ones: zero lives, missing last years, zero divisors and products without capacity.
void Sortear(EstudoTeste& e, Sorteio& s) {
    RegistroEstudo& r = e.Estudo();
    r.bPeriodoPelaTMA = s.Chance(0.5);
    // Includes 0 and 1, which the reference replaces by 2 when the period is not taken from the
    // rate.
    r.nAnosPeriodo = s.Inteiro(0, 40);
    r.dTaxaRemuneracao = s.Real(5, 30);
    r.dTaxaRisco = s.Real(0, 10);
    r.dVariacaoRisco = s.Real(0, 2);
    r.nDiasCaixaMinimo = s.Inteiro(0, 60);
    r.nDiasPagamentoImpostos = s.Inteiro(0, 60);
    r.bCalculado = s.Chance(0.6);
    r.bManutencaoCriticidade = s.Chance(0.5);
    r.dCustoManutencaoPredeterminado = s.Real(0, 1000);
    r.dCoefValorizacao = s.Real(0, 5);
    // Negative, below dValorReedicao and above it: the three cases of the depreciation scale.
    for (double& v : r.adValorEconomico) v = s.Real(-1000, 30000);
    r.dValorReedicao = s.Real(0, 20000);
    r.dValorBenfeitorias = s.Real(0, 5000);
    r.dPercEdificacoes = s.Real(0, 100);
    r.dValorEquipamentos = s.Real(0, 5000);
    r.dValorEnxoval = s.Real(0, 500);
    r.nVidaEdificacoes = s.Inteiro(0, 30);
    r.nVidaMaquinas = s.Inteiro(0, 15);

    auto impostos = [&](RegistroItem& it, int n) {
        for (int k = 0; k < n; ++k) it.adImpostos[k] = s.Chance(0.8) ? s.Real(0, 20) : 0;
    };
    auto capital = [&](RegistroItem& it, int n) {
        for (int k = 0; k < n; ++k) it.adCapitalGiro[k] = s.Chance(0.8) ? s.Real(0, 100) : 0;
        // For inputs this value is a divisor, and the formula leaves its row out when it is zero.
        // A random real would hardly ever hit exactly zero by itself.
        if (s.Chance(0.2)) it.adCapitalGiro[2] = 0;
    };
    // quantity, costs, cost change and its last year, purchase shares, increments, rates, terms
    auto insumo = [&](RegistroItem& it, double dQuantidade) {
        EstudoTeste::Preencher(it.adBase, {dQuantidade, s.Real(1, 10), s.Real(1, 10), s.Real(1, 10), s.Real(-5, 10),
                                           double(s.Inteiro(0, 30)), s.Real(0, 60), s.Real(0, 60), s.Real(0, 60)});
        for (int k = 0; k < 9; ++k) it.adVariacao[k] = s.Real(-10, 10);
        impostos(it, 9);
        capital(it, 5);
    };
    const int nI = s.Inteiro(1, 6);
    for (int j = 0; j < nI; ++j) insumo(e.AdicionarInsumoPrincipal(), s.Real(100, 5000));
    const int nP = s.Inteiro(1, 8);
    for (int p = 0; p < nP; ++p) {
        RegistroItem& it = e.AdicionarProduto({s.Real(10, 500), s.Real(-5, 15), s.Real(-5, 15), s.Real(-5, 15),
                                               s.Real(-5, 15), s.Real(-5, 15), double(s.Inteiro(0, 30)),
                                               s.Real(1, 50), s.Real(1, 50), s.Real(-5, 10), double(s.Inteiro(0, 30)),
                                               s.Real(0, 50), s.Real(0, 80), s.Real(0, 50)});
        for (int k = 0; k < 14; ++k) it.adVariacao[k] = s.Real(-10, 10);
        impostos(it, 12);
        capital(it, 3);
        RegistroBalancoMassa& mb = e.Balanco(p);
        // About one product in ten points past the loaded inputs, which makes its capacity, and so
        // its sales, zero.
        mb.nInsumoCritico = s.Chance(0.9) ? s.Inteiro(0, nI - 1) : s.Inteiro(nI, 600);
        mb.dRendimento = s.Real(50, 150);
        mb.dPercMaximo = s.Real(10, 100);
        for (int j = 0; j < nI; ++j) {
            mb.adCoeficiente[j] = s.Real(0, 3);
            mb.abCoproduto[j] = s.Chance(0.15);
        }
    }
    // Only the last product loses its record, so the others keep theirs at the same index. With a
    // single product the list becomes empty.
    if (s.Chance(0.2)) e.Doc().m_pBalancoMassa->SetSize(nP - 1);  // a product without its record
    for (int o = s.Inteiro(0, 5); o > 0; --o) insumo(e.AdicionarDemaisInsumo(), s.Real(1, 100));
    for (int i = s.Inteiro(0, 3); i > 0; --i) EstudoTeste::Preencher(e.AdicionarCustoFixo({s.Real(0, 100), s.Real(0, 2000)}).adCapitalGiro, {s.Real(0, 100), s.Real(0, 90)});
    for (int i = s.Inteiro(0, 3); i > 0; --i) EstudoTeste::Preencher(e.AdicionarCustoVariavel({s.Real(0, 10)}).adCapitalGiro, {s.Real(0, 100), s.Real(0, 90)});
    for (int i = s.Inteiro(0, 2); i > 0; --i) {
        RegistroItem& b = e.AdicionarBenfeitoria();
        b.adBase[1] = s.Inteiro(0, 50);
        b.adBase[6] = s.Real(0, 10000);
    }
    for (int i = s.Inteiro(0, 2); i > 0; --i) EstudoTeste::Preencher(e.AdicionarEquipamento().adBase, {s.Real(0, 5000), s.Real(0, 20)}, 7);
}

// One edit of what the engine remembers: a product, a mass balance or a tax rate.
void Editar(EstudoTeste& e, Sorteio& s) {
    // At least one product and one main input are drawn for every study, so this range and
    // InsumoPrincipal(0) hold. The mass balance cases check the size because the last product may
    // have no record; the edit then does nothing.
    const int p = s.Inteiro(0, e.Doc().m_pProdutos->GetSize() - 1);
    switch (s.Inteiro(0, 3)) {
    case 0: e.Produto(p).adBase[0] *= 1.5; break;
    case 1:
        if (p < e.Doc().m_pBalancoMassa->GetSize()) e.Balanco(p).adCoeficiente[0] += 1;
        break;
    case 2:
        if (p < e.Doc().m_pBalancoMassa->GetSize()) e.Balanco(p).dRendimento *= 0.5;
        break;
    default: e.InsumoPrincipal(0).adImpostos[4] += 5; break;
    }
}

// The tolerance is relative for large values and absolute near zero: 1e6 may differ by about
// 0.001, and 0 by 1e-9. A fatal assertion leaves only this function, so the caller wraps it to
// stop the test too.
void Comparar(const CTabelaPeriodos& a, const CTabelaPeriodos& b, int nLinhas, int nAnos, const char* nome) {
    for (int l = 0; l < nLinhas; ++l)
        for (int y = 0; y < nAnos; ++y) {
            const double esperado = b[l][y];
            ASSERT_NEAR(a[l][y], esperado, 1e-9 * (1 + std::fabs(esperado))) << nome << " row " << l << " year " << y;
        }
}

// Runs 60 studies through the seven scenarios twice and compares both tables, the adjusted item
// values and the single-year operations with the reference.
TEST(Referencia, MotorIgualAsFormulasLiterais) {
    Sorteio s(20260318);
    for (int caso = 0; caso < 60; ++caso) {
        SCOPED_TRACE(caso);
        EstudoTeste e;
        Sortear(e, s);
        CQuorimexDoc& doc = e.Doc();
        // A second pass after an edit: what the engine kept of each scenario must follow it.
        for (int passo = 0; passo < 2; ++passo)
        for (int cenario = 0; cenario < 7; ++cenario) {
            SCOPED_TRACE(cenario);
            // The edit waits until the first pass has calculated all seven scenarios, so results
            // kept from any of them would show up as differences in the second.
            if (passo == 1 && cenario == 0) Editar(e, s);
            // Built after the edit, because the reference copies the item values in its
            // constructor.
            ReferenciaMotor ref(doc, cenario);
            CTabelaPeriodos cg, cgRef, fc, fcRef;
            cg.SetSize(NUM_LINHAS_CAPITAL_GIRO);
            fc.SetSize(NUM_LINHAS_FLUXO_CAIXA);
            ASSERT_TRUE(doc.CalcularFluxoCaixa(cenario, fc));
            ASSERT_EQ(doc.m_nAnosTabelas, ref.Anos());
            ref.FluxoCaixa(fcRef);
            ASSERT_NO_FATAL_FAILURE(Comparar(fc, fcRef, NUM_LINHAS_FLUXO_CAIXA, ref.Anos(), "cash flow"));
            ASSERT_TRUE(doc.CalcularCapitalGiro(cenario, cg));
            ref.CapitalGiro(cgRef);
            ASSERT_NO_FATAL_FAILURE(Comparar(cg, cgRef, NUM_LINHAS_CAPITAL_GIRO, ref.Anos(), "working capital"));
            // This figure is read from the study record, not from the table, so it has to follow
            // the working capital calculation of the same scenario.
            EXPECT_NEAR(e.Estudo().dValorPresenteCapitalGiro, cgRef[CG_VALOR_PRESENTE][0],
                        1e-9 * (1 + std::fabs(cgRef[CG_VALOR_PRESENTE][0])));
            for (int k = 0; k < 14; ++k)
                for (int p = 0; p < doc.m_pProdutos->GetSize(); ++p)
                    ASSERT_DOUBLE_EQ(doc.m_aCenarioProdutos[p].adValor[k], ref.Produto(p)[k]);
            for (int k = 0; k < 9; ++k)
                for (int o = 0; o < doc.m_pDemaisInsumos->GetSize(); ++o)
                    ASSERT_DOUBLE_EQ(doc.m_aCenarioDemaisInsumos[o].adValor[k], ref.Demais(o)[k]);
            // the year operations on their own, also past the horizon
            for (int n : {0, 1, 4, 5, ref.Anos() - 1, ref.Anos() + 3}) {
                for (int p = 0; p < doc.m_pProdutos->GetSize(); ++p) {
                    ASSERT_NEAR(doc.GetQuantidadeVendida(n, p), ref.Quantidade(n, p), 1e-9 * (1 + std::fabs(ref.Quantidade(n, p))));
                    ASSERT_NEAR(doc.GetReceitaProduto(n, p), ref.Receita(n, p), 1e-9 * (1 + std::fabs(ref.Receita(n, p))));
                }
                for (int j = 0; j < doc.m_pInsumosPrincipais->GetSize(); ++j)
                    ASSERT_NEAR(doc.GetCustoInsumoPrincipal(n, j), ref.CustoPrincipal(n, j), 1e-9 * (1 + std::fabs(ref.CustoPrincipal(n, j))));
                for (int o = 0; o < doc.m_pDemaisInsumos->GetSize(); ++o)
                    ASSERT_NEAR(doc.GetCustoDemaisInsumos(n, o), ref.CustoDemais(n, o), 1e-9 * (1 + std::fabs(ref.CustoDemais(n, o))));
            }
        }
    }
}

} // namespace
