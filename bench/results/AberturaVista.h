// What the result windows' benchmarks time, on the largest study: a window opened afresh from
// a document without its lists (as the study window's command finds it) until its first
// paint, and its scenario spin stepped back and forth.
#pragma once

#include "bench/model/EstudoMaximo.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "platform/Dialogo.h"
#include "results/CResultadosView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace bench_vistas {

template <class V>
V* Abrir(EstudoParaJanela& estudo, CMDIChildWnd*& frame) {
    frame = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(V));
    return frame ? dynamic_cast<V*>(frame->GetActiveView()) : nullptr;
}

// Each round opens the window and checks its grid's size; the lists the window leaves loaded
// are freed between rounds, so every opening reads them from the file.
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
        estudo.Doc().LiberarListas();
        state.ResumeTiming();
    }
}

// Basic and optimistic scenarios in turn, through the spin control: every step rebuilds what
// the scenario changes.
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

} // namespace bench_vistas
