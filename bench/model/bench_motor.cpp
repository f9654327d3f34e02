// The valuation engine on studies of three sizes: the cash flow and working capital of the
// seven scenarios, as the calculation dialog asks for them.
#include "model/EstudoTeste.h"
#include "model/TitulosMotor.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// n products, n main inputs, n other inputs, a full mass balance, a 120-year horizon.
void MontarEstudo(EstudoTeste& e, int n) {
    std::mt19937 g(7);
    auto real = [&](double de, double ate) { return std::uniform_real_distribution<double>(de, ate)(g); };
    RegistroEstudo& r = e.Estudo();
    r.bPeriodoPelaTMA = 0;
    r.nAnosPeriodo = MAX_ANOS;
    r.dTaxaRemuneracao = 10;
    r.dTaxaRisco = 5;
    r.dVariacaoRisco = 1;
    r.bCalculado = 1;
    r.nDiasCaixaMinimo = 30;
    r.nDiasPagamentoImpostos = 30;
    for (double& v : r.adValorEconomico) v = 1e6;
    r.dValorReedicao = 2e6;
    for (int j = 0; j < n; ++j) {
        RegistroItem& i = e.AdicionarInsumoPrincipal({1e9, real(1, 9), real(1, 9), real(1, 9), 2, 30, 20, 50, 30});
        EstudoTeste::Preencher(i.adVariacao, {0, 5, 5, 5, 1, 0, 5, 5, 5});
        EstudoTeste::Preencher(i.adImpostos, {18, 12, 5, 5, 14, 1.65, 2.1, 7.6, 9.65});
        EstudoTeste::Preencher(i.adCapitalGiro, {30, 5, 300, 50, 30});
        RegistroItem& o = e.AdicionarDemaisInsumo({real(1, 100), real(1, 9), real(1, 9), real(1, 9), 2, 0, 20, 50, 30});
        EstudoTeste::Preencher(o.adImpostos, {18, 12, 5, 5, 14, 1.65, 2.1, 7.6, 9.65});
        EstudoTeste::Preencher(o.adCapitalGiro, {30, 5, 300, 50, 30});
    }
    for (int p = 0; p < n; ++p) {
        RegistroItem& it = e.AdicionarProduto({real(10, 1000), 5, 5, 4, 3, 2, 40, real(10, 50), real(10, 50), 1, 60, 20, 50, 30});
        EstudoTeste::Preencher(it.adVariacao, {5, 1, 1, 1, 1, 1, 0, 5, 5, 1, 0, 5, 5, 5});
        EstudoTeste::Preencher(it.adImpostos, {18, 12, 0, 1.65, 0, 7.6, 0, 0.38, 0, 10, 10, 0});
        EstudoTeste::Preencher(it.adCapitalGiro, {15, 30, 80});
        RegistroBalancoMassa& mb = e.Balanco(p);
        mb.nInsumoCritico = p % n;
        for (int j = 0; j < n; ++j) mb.adCoeficiente[j] = real(0, 2);
    }
    for (int i = 0; i < 20; ++i) {
        e.AdicionarCustoFixo({50, real(100, 10000)});
        e.AdicionarCustoVariavel({real(0, 2)});
        RegistroItem& b = e.AdicionarBenfeitoria();
        b.adBase[1] = 25;
        b.adBase[6] = real(1000, 100000);
        EstudoTeste::Preencher(e.AdicionarEquipamento().adBase, {real(1000, 50000), 5}, 7);
    }
}

// bFrio: every scenario computed from scratch, as after an edit of the study; otherwise what
// the engine kept of each scenario serves again.
void SeteCenarios(benchmark::State& state, bool bFrio) {
    EstudoTeste e;
    MontarEstudo(e, int(state.range(0)));
    CTabelaPeriodos fc, cg;
    fc.SetSize(NUM_LINHAS_FLUXO_CAIXA);
    cg.SetSize(NUM_LINHAS_CAPITAL_GIRO);
    for (auto _ : state) {
        if (bFrio) e.Doc().InvalidarCacheMotor();
        for (int s = 0; s < 7; ++s) {
            e.Doc().CalcularFluxoCaixa(s, fc);
            e.Doc().CalcularCapitalGiro(s, cg);
        }
        benchmark::DoNotOptimize(fc[FC_VPL][MAX_ANOS - 1]);
        benchmark::DoNotOptimize(cg[CG_VALOR_PRESENTE][0]);
    }
}
void BM_SeteCenarios(benchmark::State& state) { SeteCenarios(state, true); }
void BM_SeteCenariosDeNovo(benchmark::State& state) { SeteCenarios(state, false); }
BENCHMARK(BM_SeteCenarios)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeteCenariosDeNovo)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The calculation dialog's repetitions: the cash flow of one scenario again, data unchanged.
void BM_FluxoCaixaRepetido(benchmark::State& state) {
    EstudoTeste e;
    MontarEstudo(e, int(state.range(0)));
    CTabelaPeriodos fc;
    fc.SetSize(NUM_LINHAS_FLUXO_CAIXA);
    e.Doc().CalcularFluxoCaixa(0, fc);
    for (auto _ : state) {
        e.Doc().CalcularFluxoCaixa(0, fc);
        benchmark::DoNotOptimize(fc[FC_VPL][MAX_ANOS - 1]);
    }
}
BENCHMARK(BM_FluxoCaixaRepetido)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
