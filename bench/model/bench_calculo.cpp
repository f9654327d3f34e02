// The first press of the calculation on the largest study: 500 products, 500 main inputs,
// 500 other inputs, a full mass balance, a 120-year horizon, and 1 000 improvements,
// equipment and Caires items.
#include "model/CModuloCalculo.h"
#include "bench/model/EstudoMaximo.h"
#include "model/EstudoTeste.h"
#include "model/TitulosMotor.h"
#include "platform/core/Relogio.h"

#include <benchmark/benchmark.h>

namespace {

using estudo_maximo::MontarEstudoMaximo;

// The study, with the clock fixed so the equipment's age is the same on every run.
struct CalculoMaximo {
    CalculoMaximo() {
        relogio::fixar(1781524800);
        MontarEstudoMaximo(e);
        calculo.m_pDoc = &e.Doc();
    }
    ~CalculoMaximo() { relogio::fixar(0); }
    EstudoTeste e;
    CModuloCalculo calculo;
};

void BM_CalculoPrimeiroPressionar(benchmark::State& state) {
    CalculoMaximo c;
    for (auto _ : state) {
        c.calculo.ExecutarCalculo();
        benchmark::DoNotOptimize(c.e.Estudo().adValorEconomico[0]);
    }
    state.counters["valor0"] = c.e.Estudo().adValorEconomico[0];
}
BENCHMARK(BM_CalculoPrimeiroPressionar)->Unit(benchmark::kMillisecond);

// The same study at a combined marginal tax of 99 % (90 % income tax above a limit of 0,
// 9 % social contribution). For the value to start positive and stay below the replacement
// cost, so that the depreciation follows it and the repetition runs, the working capital
// is left out and the furnishings raised to 2 000 000 000. Arguments: the machines' life
// in years and the remuneration rate in percent (0: the study's 8 % + 4 % risk); the
// nearer the value's gain per round is to the tax, the more rounds ("rodadas", all seven
// scenarios) it takes before one no longer grows.
void BM_CalculoImpostoMarginal99(benchmark::State& state) {
    CalculoMaximo c;
    RegistroEstudo& r = c.e.Estudo();
    r.dLimiteIR = 0;
    r.dAliquotaIRAdicional = 90;
    r.dAliquotaCS = 9;
    r.nDiasCaixaMinimo = r.nDiasPagamentoImpostos = 0;
    CQuorimexDoc& doc = c.e.Doc();
    for (CListaItens* l : {doc.m_pProdutos, doc.m_pInsumosPrincipais, doc.m_pDemaisInsumos})
        for (int i = 0; i < l->GetSize(); ++i)
            for (double& d : (*l)[i]->adCapitalGiro) d = 0;
    r.dValorEnxoval = 2e9;
    r.nVidaMaquinas = int(state.range(0));
    if (state.range(1) > 0) {
        r.dTaxaRemuneracao = double(state.range(1));
        r.dTaxaRisco = r.dVariacaoRisco = 0;
    }
    for (auto _ : state) {
        c.calculo.ExecutarCalculo();
        benchmark::DoNotOptimize(r.adValorEconomico[0]);
    }
    int nRodadas = 0;
    for (int n : c.calculo.m_anRepeticoes) nRodadas += n;
    state.counters["rodadas"] = nRodadas;
    state.counters["valor0"] = r.adValorEconomico[0];
    state.counters["reedicao"] = r.dValorReedicao;
}
BENCHMARK(BM_CalculoImpostoMarginal99)->Args({10, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The replacement cost alone (1 000 improvements, equipment and Caires items).
void BM_CustoReedicao(benchmark::State& state) {
    CalculoMaximo c;
    for (auto _ : state) {
        c.calculo.CalcularCustoReedicao();
        benchmark::DoNotOptimize(c.e.Estudo().dValorReedicao);
    }
}
BENCHMARK(BM_CustoReedicao)->Unit(benchmark::kMillisecond);

void BM_VerificarCapacidade(benchmark::State& state) {
    CalculoMaximo c;
    for (auto _ : state) benchmark::DoNotOptimize(c.calculo.VerificarCapacidade());
}
BENCHMARK(BM_VerificarCapacidade)->Unit(benchmark::kMillisecond);

// The economic values of a calculated study: 7 first values and their repetitions.
void BM_CalcularValorEconomico(benchmark::State& state) {
    CalculoMaximo c;
    c.calculo.ExecutarCalculo();
    for (auto _ : state) {
        for (double& v : c.e.Estudo().adValorEconomico) v = 0;
        c.calculo.CalcularValorEconomico();
        benchmark::DoNotOptimize(c.e.Estudo().adValorEconomico[6]);
    }
}
BENCHMARK(BM_CalcularValorEconomico)->Unit(benchmark::kMillisecond);

} // namespace
