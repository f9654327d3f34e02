// The scenario-data view (1 500 items: 1 507 rows of 18 columns) and the main-input
// requirement view (500 inputs x 120 years) on the largest study: opening each, lists read
// from the file included, and one step of each one's scenario spin.
#include "bench/model/EstudoMaximo.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "platform/Dialogo.h"
#include "results/CCapProcessarView.h"
#include "results/CCenariosView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

template <class V>
V* Abrir(EstudoParaJanela& estudo, CMDIChildWnd*& frame) {
    frame = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(V));
    return frame ? dynamic_cast<V*>(frame->GetActiveView()) : nullptr;
}

// Opens the view afresh each round (its lists read from the file, as the study window's
// command does) until the first paint.
template <class V>
void AbrirVista(benchmark::State& state, long nLinhas, long nColunas) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    for (auto _ : state) {
        CMDIChildWnd* frame = nullptr;
        V* v = Abrir<V>(estudo, frame);
        if (!v || v->m_grade.GetRows() != nLinhas || v->m_grade.GetCols() != nColunas)
            state.SkipWithError("grid not filled");
        QApplication::processEvents(); // the first paint
        state.PauseTiming();
        if (frame) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
        state.ResumeTiming();
    }
}

// Basic and optimistic scenarios in turn: every step rebuilds what the scenario changes.
template <class V>
void PassoCenario(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    estudo.Doc().m_nCenarioTabelas = 0;
    CMDIChildWnd* frame = nullptr;
    V* v = Abrir<V>(estudo, frame);
    auto* spin = v ? dynamic_cast<ControleUpDown*>(v->ControleFilho(CResultadosView::IDC_SPIN_CENARIO)) : nullptr;
    if (!spin) state.SkipWithError("no view");
    int nDelta = 1;
    for (auto _ : state) {
        if (!spin) break;
        spin->Passo(nDelta);
        nDelta = -nDelta;
        QApplication::processEvents();
    }
    if (frame) frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
}

void BM_AbrirCenarios(benchmark::State& state) { AbrirVista<CCenariosView>(state, 3 * 500 + 7, 18); }
BENCHMARK(BM_AbrirCenarios)->Unit(benchmark::kMillisecond);

void BM_PassoCenarioCenarios(benchmark::State& state) { PassoCenario<CCenariosView>(state); }
BENCHMARK(BM_PassoCenarioCenarios)->Unit(benchmark::kMillisecond);

void BM_AbrirNecessidade(benchmark::State& state) { AbrirVista<CCapProcessarView>(state, 500 + 1, MAX_ANOS + 3); }
BENCHMARK(BM_AbrirNecessidade)->Unit(benchmark::kMillisecond);

void BM_PassoCenarioNecessidade(benchmark::State& state) { PassoCenario<CCapProcessarView>(state); }
BENCHMARK(BM_PassoCenarioNecessidade)->Unit(benchmark::kMillisecond);

} // namespace
