// The chart gallery on the largest study (120 years): a switch between two charts, one step
// of the scenario spin (each rebuilds the chart from the engine and draws it), and a chart of
// 120 points printed to PDF.
#include "bench/model/EstudoMaximo.h"
#include "support/ImpressaoPdfTeste.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "platform/Dialogo.h"
#include "results/CGaleriaGraficos.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The gallery open on the largest study, its chart on screen.
struct GaleriaAberta {
    GaleriaAberta() : estudo(estudo_maximo::MontarEstudoMaximo) {
        frame = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(CGaleriaGraficos));
        v = frame ? dynamic_cast<CGaleriaGraficos*>(frame->GetActiveView()) : nullptr;
        if (!v) return;
        v->resize(1000, 620);
        QApplication::processEvents();
    }
    ~GaleriaAberta() {
        if (frame) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
    }
    void Escolher(int n) {
        v->m_comboGrafico.SetCurSel(n);
        v->OnSelchangeGrafico();
    }
    // Until the chart is drawn on screen.
    void Desenhar() {
        QApplication::processEvents();
        v->m_grafico.viewport()->repaint();
    }
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo;
    CMDIChildWnd* frame = nullptr;
    CGaleriaGraficos* v = nullptr;
};

// The first chart (four series) and the working-capital needs (seven series) in turn.
void BM_TrocaGrafico(benchmark::State& state) {
    GaleriaAberta g;
    if (!g.v) state.SkipWithError("no view");
    int n = 4;
    for (auto _ : state) {
        if (!g.v) break;
        g.Escolher(n);
        g.Desenhar();
        n = 4 - n;
    }
    if (g.v) state.counters["points"] = double(g.v->m_grafico.GetSeries(0).GetCount());
}
BENCHMARK(BM_TrocaGrafico)->Unit(benchmark::kMillisecond);

// Basic and optimistic scenarios in turn through the spin control, on the first chart.
void BM_PassoCenarioGaleria(benchmark::State& state) {
    GaleriaAberta g;
    auto* spin = g.v ? dynamic_cast<ControleUpDown*>(g.v->ControleFilho(CGaleriaGraficos::IDC_SPIN_CENARIO)) : nullptr;
    if (!spin) state.SkipWithError("no view");
    int nDelta = 1;
    for (auto _ : state) {
        if (!spin) break;
        spin->Passo(nDelta);
        nDelta = -nDelta;
        g.Desenhar();
    }
}
BENCHMARK(BM_PassoCenarioGaleria)->Unit(benchmark::kMillisecond);

// The working capital needed, 120 yearly points, printed on its page to an A4 PDF file.
void BM_ImprimirGraficoPdf(benchmark::State& state) {
    GaleriaAberta g;
    if (!g.v) state.SkipWithError("no view");
    ImpressaoPdfTeste servico(g.estudo.m_pasta / "galeria.pdf");
    ImpressaoInstalada instalada(&servico);
    if (g.v) {
        g.Escolher(2);
        state.counters["points"] = double(g.v->m_grafico.GetSeries(0).GetCount());
    }
    for (auto _ : state) {
        if (!g.v) break;
        g.v->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_ImprimirGraficoPdf)->Unit(benchmark::kMillisecond);

} // namespace
