// The summary of a study written into a fresh rich-text control, as "Resultados" does it.
#include "model/EstudoTeste.h"
#include "platform/richtext/CRichEditCtrl.h"
#include "shell/ResumoEstudo.h"

#include <benchmark/benchmark.h>

#include <cstring>

// Times the writing of a study's summary as rich text. The study is filled in and marked as
// calculated once, outside the loop; each round makes its own control, so text never piles up and
// the control's construction is timed too.
static void BM_ResumoNoControle(benchmark::State& estado) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    RegistroEstudo& r = e.Estudo();
    std::strcpy(r.szNomeEmpreendimento, "Latic\xEDnio");
    std::strcpy(r.szDataCriacao, "05/11/2013");
    r.bCalculado = 1;
    for (int i = 0; i < NUM_CENARIOS; ++i) r.adValorEconomico[i] = 1e6 * (i + 1);
    for (auto _ : estado) {
        CRichEditCtrl controle;
        CDestinoControle destino(controle);
        EscreverResumoEstudo(e.Doc(), destino);
        benchmark::DoNotOptimize(controle.GetTextLength());
    }
}
BENCHMARK(BM_ResumoNoControle)->Unit(benchmark::kMillisecond);
