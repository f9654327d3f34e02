// The data grid with the largest study: opening the products (500 rows, filled grid) and
// pasting a 500 x 16 block into the equipment grid (every row's derived columns recomputed).
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "dataentry/JanelaEdicaoTeste.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Passed to EstudoParaJanela as its setup function. Names count from 1, so i = 0 gives "Produto 1"
// and the last row is "Produto 500".
void Produtos(EstudoTeste& e) {
    for (int i = 0; i < 500; ++i) {
        RegistroItem& p = e.AdicionarProduto({1000.0 + i, 5, 5, 5, 5, 5, 2030, 12.5, 14, 1, 2031, 10, 60, 30});
        std::snprintf(p.szNome, sizeof p.szNome, "Produto %d", i + 1);
        std::snprintf(p.szUnidade, sizeof p.szUnidade, "kg");
    }
    e.AdicionarInsumoPrincipal({1000});
}

void Equipamentos(EstudoTeste& e) {
    for (int i = 0; i < 500; ++i) e.AdicionarEquipamento({2000.0 + i % 20, 1, 2, 3, 4, 5, 6, 1000.0 + i});
}

// The data kind k goes into the study's record before the frame is created, so it is already there
// when the view opens. The result is null if no frame opened or its active view is of another
// class; frame comes back separately because the caller has to destroy it.
CExibirDados* Abrir(EstudoParaJanela& estudo, int k, CDadosFrame*& frame) {
    estudo.Registro().nTipoDado = k;
    frame = AbrirMoldura<CDadosFrame>(estudo.Doc(), RUNTIME_CLASS(CExibirDados));
    return frame ? dynamic_cast<CExibirDados*>(frame->GetActiveView()) : nullptr;
}

void BM_AbrirProdutos(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(Produtos);
    for (auto _ : state) {
        CDadosFrame* frame = nullptr;
        CExibirDados* v = Abrir(estudo, TIPO_DADO_PRODUTOS, frame);
        // The 500 products and one more row make 501. SkipWithError does not leave the loop body,
        // so the cleanup below still runs.
        if (!v || v->Grade().GetRows() != 501) state.SkipWithError("grid not filled");
        QApplication::processEvents(); // the first paint
        state.PauseTiming();
        if (frame) frame->DestroyWindow();
        janelas_teste::Ambiente::Esvaziar();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirProdutos)->Unit(benchmark::kMillisecond);

void BM_Colar500x16(benchmark::State& state) {
    janelas_teste::Ambiente amb;
    EstudoParaJanela estudo(Equipamentos);
    CDadosFrame* frame = nullptr;
    CExibirDados* v = Abrir(estudo, TIPO_DADO_EQUIPAMENTOS, frame);
    std::string texto;
    for (int r = 0; r < 500; ++r) {
        for (int c = 0; c < 16; ++c) {
            char campo[32];
            // Each field has a value of its own: row 2, column 3 gives 2 * 16 + 3 = 35 and the
            // text "35,03".
            std::snprintf(campo, sizeof campo, "%d,%02d", r * 16 + c, c);
            texto += campo;
            texto += c < 15 ? '\t' : '\n';
        }
    }
    for (auto _ : state) {
        // The current cell goes back to the same corner before each paste, wherever the previous
        // one left it.
        v->Grade().SetRow(1);
        v->Grade().SetCol(2);
        v->ColarTexto(texto);
    }
    if (frame) frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
}
BENCHMARK(BM_Colar500x16)->Unit(benchmark::kMillisecond);

} // namespace
