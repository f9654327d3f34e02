// The mass balance of 500 products × 500 main inputs: from the command to the filled grid
// (lists loaded from the file, every cell written, yields computed, the window shown).
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "support/PastaTemporaria.h"
#include "support/qt/JanelasTeste.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// state.range(0): 1, every coefficient a value of its own (the worst case); 0, ten inputs per
// product, the others 0 (as studies are).
void BM_AbrirBalancoMassa500x500(benchmark::State& state) {
    const bool bDenso = state.range(0) != 0;
    janelas_teste::Ambiente amb;
    PastaTemporaria pasta;
    const std::string caminho = pasta / "grande.qrx";
    {
        EstudoTeste e;
        for (int j = 0; j < 500; ++j) e.AdicionarInsumoPrincipal({1000.0 + j});
        for (int p = 0; p < 500; ++p) {
            e.AdicionarProduto({10});
            RegistroBalancoMassa& b = e.Balanco(p);
            for (int j = 0; j < 500; ++j)
                b.adCoeficiente[j] = bDenso ? 0.000001 * (p * 500 + j + 1) : ((p + j) % 50 == 0 ? 0.25 * (j + 1) : 0);
            b.nInsumoCritico = p % 500;
        }
        e.Doc().OnSaveDocument(caminho);
    }
    CQuorimexDoc doc;
    doc.m_bAutoDelete = false;
    doc.OnOpenDocument(caminho);
    doc.SetPathName(caminho, false);
    for (auto _ : state) {
        CBMassaFrame* f = CBMassaFrame::Abrir(&doc);
        QApplication::processEvents();
        benchmark::DoNotOptimize(f);
        state.PauseTiming();
        f->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirBalancoMassa500x500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
