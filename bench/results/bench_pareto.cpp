// The Pareto windows on the largest study: the cost Pareto of 500 products and 500 + 500
// inputs with 1 000 fixed and 1 000 variable costs (3 007 item rows), and the revenue Pareto
// (1 500 product-market rows). Each opening reads the lists, as the view frees them when it
// closes.
#include "bench/model/EstudoMaximo.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "results/CParettoCView.h"
#include "results/CParettoRView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

template <class V>
void AbrirPareto(benchmark::State& state, long nLinhas) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    for (auto _ : state) {
        CMDIChildWnd* frame = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(V));
        V* v = frame ? dynamic_cast<V*>(frame->GetActiveView()) : nullptr;
        if (!v || v->m_grade.GetRows() != nLinhas + 2 || v->m_nLinhasDados == 0 || v->m_grafico1.GetSeries(0).GetCount() == 0)
        {
            state.SkipWithError("grid not filled");
            break;
        }
        QApplication::processEvents(); // the first paint
        state.PauseTiming();
        if (frame) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
        state.ResumeTiming();
    }
}
void BM_AbrirParetoCustos(benchmark::State& state) { AbrirPareto<CParettoCView>(state, 3007); }
void BM_AbrirParetoReceitas(benchmark::State& state) { AbrirPareto<CParettoRView>(state, 1500); }
BENCHMARK(BM_AbrirParetoCustos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirParetoReceitas)->Unit(benchmark::kMillisecond);

} // namespace
