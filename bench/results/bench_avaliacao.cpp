// The statistics view of the largest study: from the command's frame to the filled grid and
// the window shown. It reads the study record only, so the lists' size does not weigh.
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "results/CAvaliacaoView.h"
#include "support/qt/JanelasTeste.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_AbrirAvaliacao(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoTeste e;
    e.Doc().m_bAutoDelete = false;
    RegistroEstudo& r = e.Estudo();
    r.bCalculado = 1;
    for (int s = 0; s < NUM_CENARIOS; ++s) r.adValorEconomico[s] = 1.0e9 + 12345.678 * s;
    r.dValorReedicao = 9.5e8;
    r.bPeriodoPelaTMA = 1; // the horizons come from the rates, as a calculated study's do
    for (auto _ : state) {
        CCreateContext ctx;
        ctx.m_pNewViewClass = RUNTIME_CLASS(CAvaliacaoView);
        ctx.m_pCurrentDoc = &e.Doc();
        auto* f = new CMDIChildWnd;
        f->LoadFrame(176, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx);
        f->InitialUpdateFrame(&e.Doc(), true);
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->GetActiveView());
        state.PauseTiming();
        f->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirAvaliacao)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
