// The costs and taxes view on the largest study (500 main and 500 other inputs, 1 000 fixed
// and 1 000 variable costs, 120 years: 3 037 rows of 123 columns): opening it, and one step
// of its scenario spin.
#include "bench/results/AberturaVista.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "platform/Dialogo.h"
#include "results/CCustosTView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using bench_vistas::Abrir;

// bLer: the view reads the lists from the file (the study's first result window); otherwise
// they are loaded already, as the view leaves them when it closes.
void AbrirCustos(benchmark::State& state, bool bLer) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    estudo.Doc().CarregarListas();
    for (auto _ : state) {
        CMDIChildWnd* frame = nullptr;
        CCustosTView* v = Abrir<CCustosTView>(estudo, frame);
        if (!v || v->m_grade.GetRows() != 3037 || v->m_grade.GetCols() != 123) state.SkipWithError("grid not filled");
        QApplication::processEvents(); // the first paint
        state.PauseTiming();
        if (frame) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
        if (bLer) estudo.Doc().LiberarListas();
        state.ResumeTiming();
    }
}
void BM_AbrirCustos(benchmark::State& state) { AbrirCustos(state, false); }
void BM_AbrirCustosLendoListas(benchmark::State& state) { AbrirCustos(state, true); }
BENCHMARK(BM_AbrirCustos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirCustosLendoListas)->Unit(benchmark::kMillisecond);

// Basic and optimistic scenarios in turn: every step recomputes the whole table.
void BM_PassoCenarioCustos(benchmark::State& state) { bench_vistas::PassoCenario<CCustosTView>(state); }
BENCHMARK(BM_PassoCenarioCustos)->Unit(benchmark::kMillisecond);

} // namespace
