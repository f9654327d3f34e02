// The working-capital, cash-flow, revenue and accounting-depreciation views on the largest
// study (120 years; 500 products make a revenue grid of 1 503 rows x 244 columns): opening
// each, its lists read from the file included, one step of each one's scenario spin, and the
// 120-year cash flow printed to PDF.
#include "bench/results/AberturaVista.h"
#include "support/ImpressaoPdfTeste.h"
#include "results/CCalculoCGView.h"
#include "results/CDepreciacaoContabil.h"
#include "results/CFluxoView.h"
#include "results/CReceitasView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using bench_vistas::Abrir;
using bench_vistas::AbrirVista;
using bench_vistas::PassoCenario;

constexpr long kColunasAnos = MAX_ANOS + 2;
constexpr long kLinhasReceitas = 3 * estudo_maximo::N_PRINCIPAIS + 3;
constexpr long kColunasReceitas = 2 * MAX_ANOS + 4;

void BM_AbrirFluxoCaixa(benchmark::State& state) { AbrirVista<CFluxoView>(state, 24, kColunasAnos); }
BENCHMARK(BM_AbrirFluxoCaixa)->Unit(benchmark::kMillisecond);
void BM_PassoCenarioFluxoCaixa(benchmark::State& state) { PassoCenario<CFluxoView>(state); }
BENCHMARK(BM_PassoCenarioFluxoCaixa)->Unit(benchmark::kMillisecond);

void BM_AbrirCapitalGiro(benchmark::State& state) { AbrirVista<CCalculoCGView>(state, 21, kColunasAnos); }
BENCHMARK(BM_AbrirCapitalGiro)->Unit(benchmark::kMillisecond);
void BM_PassoCenarioCapitalGiro(benchmark::State& state) { PassoCenario<CCalculoCGView>(state); }
BENCHMARK(BM_PassoCenarioCapitalGiro)->Unit(benchmark::kMillisecond);

void BM_AbrirReceitas(benchmark::State& state) { AbrirVista<CReceitasView>(state, kLinhasReceitas, kColunasReceitas); }
BENCHMARK(BM_AbrirReceitas)->Unit(benchmark::kMillisecond);
void BM_PassoCenarioReceitas(benchmark::State& state) { PassoCenario<CReceitasView>(state); }
BENCHMARK(BM_PassoCenarioReceitas)->Unit(benchmark::kMillisecond);

void BM_AbrirDepreciacao(benchmark::State& state) { AbrirVista<CDepreciacaoContabil>(state, MAX_ANOS + 1, 3); }
BENCHMARK(BM_AbrirDepreciacao)->Unit(benchmark::kMillisecond);
void BM_PassoCenarioDepreciacao(benchmark::State& state) { PassoCenario<CDepreciacaoContabil>(state); }
BENCHMARK(BM_PassoCenarioDepreciacao)->Unit(benchmark::kMillisecond);

// The print command on the open 120-year cash flow, to an A4 PDF file.
void BM_ImprimirFluxoCaixaPdf(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    CMDIChildWnd* frame = nullptr;
    CFluxoView* v = Abrir<CFluxoView>(estudo, frame);
    if (!v) state.SkipWithError("no view");
    ImpressaoPdfTeste servico(estudo.m_pasta / "fluxo.pdf");
    ImpressaoInstalada instalada(&servico);
    for (auto _ : state) {
        if (!v) break;
        v->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    if (v) state.counters["pages"] = double(v->m_nPaginasLinhas) * v->m_nFaixas;
    if (frame) frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
}
BENCHMARK(BM_ImprimirFluxoCaixaPdf)->Unit(benchmark::kMillisecond);

} // namespace
