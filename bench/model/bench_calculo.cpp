// The first press of the calculation on the largest study: 500 products, 500 main inputs,
// 500 other inputs, a full mass balance, a 120-year horizon, and 1 000 improvements,
// equipment and Caires items.
#include "model/CModuloCalculo.h"
#include "model/EstudoTeste.h"
#include "model/TitulosMotor.h"
#include "platform/core/Relogio.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int N_PRINCIPAIS = 500;
constexpr int N_OUTRAS = 1000;

// Values spread by position, so every run builds the same study.
double Faixa(int i, double dDe, double dAte) { return dDe + (dAte - dDe) * ((i * 7919) % 1000) / 1000.0; }

void MontarEstudoMaximo(EstudoTeste& e) {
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
        for (int j = 0; j < N_PRINCIPAIS; ++j) mb.adCoeficiente[j] = Faixa(p + j, 0, 0.004);
    }
    for (int i = 0; i < N_OUTRAS; ++i) {
        e.AdicionarCustoFixo({50, Faixa(i, 200, 2000)});
        e.AdicionarCustoVariavel({Faixa(i, 0, 0.02)});
        e.AdicionarBenfeitoria({Faixa(i, 0, 40), 50, double(i % 9), 10, Faixa(i, 10, 200), Faixa(i + 3, 200, 900)});
        RegistroItem& eq = e.AdicionarEquipamento({2000 + double(i % 26), 1, 2, 1, 0, 1, 1, Faixa(i, 500, 20000)});
        EstudoTeste::Preencher(eq.adVariacao, {30, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        e.AdicionarItemCaires({Faixa(i, 0, 30), 25, Faixa(i, 1, 5), Faixa(i + 1, 1, 5), 10, Faixa(i, 500, 20000)});
    }
}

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
