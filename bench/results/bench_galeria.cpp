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

CGaleriaGraficos* Abrir(EstudoParaJanela& estudo, CMDIChildWnd*& frame) {
    frame = AbrirMoldura<CMDIChildWnd>(estudo.Doc(), RUNTIME_CLASS(CGaleriaGraficos));
    CGaleriaGraficos* v = frame ? dynamic_cast<CGaleriaGraficos*>(frame->GetActiveView()) : nullptr;
    if (v) {
        v->resize(1000, 620);
        QApplication::processEvents();
    }
    return v;
}

// Until the chart is drawn on screen.
void Desenhar(CGaleriaGraficos& v) {
    QApplication::processEvents();
    v.m_grafico.viewport()->repaint();
}

// The first chart (four series) and the working-capital needs (seven series) in turn.
void BM_TrocaGrafico(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    CMDIChildWnd* frame = nullptr;
    CGaleriaGraficos* v = Abrir(estudo, frame);
    if (!v) state.SkipWithError("no view");
    int n = 4;
    for (auto _ : state) {
        if (!v) break;
        v->m_comboGrafico.SetCurSel(n);
        v->OnSelchangeGrafico();
        Desenhar(*v);
        n = 4 - n;
    }
    if (v) state.counters["points"] = double(v->m_grafico.GetSeries(0).GetCount());
    if (frame) frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
}
BENCHMARK(BM_TrocaGrafico)->Unit(benchmark::kMillisecond);

// Basic and optimistic scenarios in turn through the spin control, on the first chart.
void BM_PassoCenarioGaleria(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    CMDIChildWnd* frame = nullptr;
    CGaleriaGraficos* v = Abrir(estudo, frame);
    auto* spin = v ? dynamic_cast<ControleUpDown*>(v->ControleFilho(CGaleriaGraficos::IDC_SPIN_CENARIO)) : nullptr;
    if (!spin) state.SkipWithError("no view");
    int nDelta = 1;
    for (auto _ : state) {
        if (!spin) break;
        spin->Passo(nDelta);
        nDelta = -nDelta;
        Desenhar(*v);
    }
    if (frame) frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
}
BENCHMARK(BM_PassoCenarioGaleria)->Unit(benchmark::kMillisecond);

// The working capital needed, 120 yearly points, printed on its page to an A4 PDF file.
void BM_ImprimirGraficoPdf(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(estudo_maximo::MontarEstudoMaximo);
    CMDIChildWnd* frame = nullptr;
    CGaleriaGraficos* v = Abrir(estudo, frame);
    if (!v) state.SkipWithError("no view");
    ImpressaoPdfTeste servico(estudo.m_pasta / "galeria.pdf");
    ImpressaoInstalada instalada(&servico);
    if (v) {
        v->m_comboGrafico.SetCurSel(2);
        v->OnSelchangeGrafico();
        state.counters["points"] = double(v->m_grafico.GetSeries(0).GetCount());
    }
    for (auto _ : state) {
        if (!v) break;
        v->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    if (frame) frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
}
BENCHMARK(BM_ImprimirGraficoPdf)->Unit(benchmark::kMillisecond);

} // namespace
