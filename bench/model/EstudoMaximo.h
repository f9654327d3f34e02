/*
 * Fills an EstudoTeste owned by the caller with a study of fixed size. MontarEstudoMaximo sets the
 * general record first, then adds the inputs, then the products with their mass balances, and last
 * the costs and assets. The balances are fetched by product position, so it expects a study that
 * has no products yet. The varying numbers are worked out from the loop index alone, with no
 * random generator or other state.
 */
#pragma once
// The largest study: 500 products, 500 main inputs, 500 other inputs, a full mass balance, a
// 120-year horizon, and 1 000 fixed and variable costs, improvements, equipment and Caires
// items. The engine's and the windows' benchmarks start from it.
#include "model/EstudoTeste.h"

namespace estudo_maximo {

// Also the number of other inputs and of products, which makes the mass balance square and lets
// product p take input p as its critical one.
constexpr int N_PRINCIPAIS = 500;
constexpr int N_OUTRAS = 1000;

// Values spread by position, so every run builds the same study.
inline double Faixa(int i, double dDe, double dAte) { return dDe + (dAte - dDe) * ((i * 7919) % 1000) / 1000.0; }

inline void MontarEstudoMaximo(EstudoTeste& e) {
    RegistroEstudo& r = e.Estudo();
    r.bPeriodoPelaTMA = 0;
    r.nAnosPeriodo = MAX_ANOS;
    r.dTaxaRemuneracao = 8;
    r.dTaxaRisco = 4;
    r.dVariacaoRisco = 1;
    r.nDiasCaixaMinimo = 20;
    r.nDiasPagamentoImpostos = 30;
    r.dAreaTerreno = 50000;
    r.dPrecoTerreno = 30;
    r.dValorEnxoval = 250000;
    r.dCustoManutencaoRealizado = 150000;
    for (int j = 0; j < N_PRINCIPAIS; ++j) {
        // The shifted indexes give one item three different values: for j = 0 they are 1, 4.676
        // and 4.352.
        RegistroItem& i = e.AdicionarInsumoPrincipal({1e9, Faixa(j, 1, 5), Faixa(j + 1, 1, 5), Faixa(j + 2, 1, 5), 1, 40, 60, 30, 10});
        EstudoTeste::Preencher(i.adVariacao, {0, 4, 4, 4, 1});
        EstudoTeste::Preencher(i.adImpostos, {17, 12, 4, 3, 10, 1.65, 1, 7.6, 5});
        EstudoTeste::Preencher(i.adCapitalGiro, {20, 3, 200, 40, 20});
        RegistroItem& o = e.AdicionarDemaisInsumo({Faixa(j, 5, 80), 2, 3, 4, 1, 0, 30, 40, 30});
        EstudoTeste::Preencher(o.adImpostos, {12, 0, 0, 0, 0, 1.65, 0, 7.6, 0});
        EstudoTeste::Preencher(o.adCapitalGiro, {15, 0, 0, 80, 30});
    }
    for (int p = 0; p < N_PRINCIPAIS; ++p) {
        RegistroItem& it = e.AdicionarProduto({Faixa(p, 50, 800), 4, 4, 3, 3, 2, 50, Faixa(p, 40, 90), Faixa(p, 40, 90), 1, 80, 10, 60, 30});
        EstudoTeste::Preencher(it.adVariacao, {4, 1, 1, 1, 1, 1, 0, 4, 4, 1, 0, 4, 4, 4});
        EstudoTeste::Preencher(it.adImpostos, {17, 10, 0, 1.65, 0, 7.6, 0, 0.38, 0, 8, 8, 0});
        EstudoTeste::Preencher(it.adCapitalGiro, {20, 30, 70});
        RegistroBalancoMassa& mb = e.Balanco(p);
        mb.nInsumoCritico = p;
        // The coefficient depends only on p + j, so each product's row is the previous one shifted
        // by one input; p + j = 1 gives 0.004 * 0.919 = 0.003676.
        for (int j = 0; j < N_PRINCIPAIS; ++j) mb.adCoeficiente[j] = Faixa(p + j, 0, 0.004);
    }
    for (int i = 0; i < N_OUTRAS; ++i) {
        e.AdicionarCustoFixo({50, Faixa(i, 200, 2000)});
        e.AdicionarCustoVariavel({Faixa(i, 0, 0.02)});
        e.AdicionarBenfeitoria({Faixa(i, 0, 40), 50, double(i % 9), 10, Faixa(i, 10, 200), Faixa(i + 3, 200, 900)});
        // The first value cycles from 2000 to 2025, so i = 27 gives 2001.
        RegistroItem& eq = e.AdicionarEquipamento({2000 + double(i % 26), 1, 2, 1, 0, 1, 1, Faixa(i, 500, 20000)});
        EstudoTeste::Preencher(eq.adVariacao, {30, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        e.AdicionarItemCaires({Faixa(i, 0, 30), 25, Faixa(i, 1, 5), Faixa(i + 1, 1, 5), 10, Faixa(i, 500, 20000)});
    }
}

} // namespace estudo_maximo
