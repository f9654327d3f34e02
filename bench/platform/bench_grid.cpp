// Filling and painting the largest grids the program builds (500 rows x 509 columns:
// a 120-year result table with its label columns, or the widest data grid).
#include "platform/grid/CMSHFlexGrid.h"
#include "platform/grid/CoresWindows.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr long LINHAS = 500, COLUNAS = 509;

const std::vector<std::string>& Textos() {
    static const std::vector<std::string> textos = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 997; ++i) {
            char s[32];
            std::snprintf(s, sizeof s, "%d.%03d,%02d", i % 1000, (i * 37) % 1000, i % 100);
            v.emplace_back(s);
        }
        return v;
    }();
    return textos;
}

void Preparar(CMSHFlexGrid& g) {
    g.resize(1024, 768);
    g.SetCols(COLUNAS);
    g.SetRows(LINHAS);
    g.SetFixedRows(1);
    g.SetFixedCols(2);
}

// As the windows fill: redraw off, every cell's text by row and column, redraw on.
void BM_PreencherCelulaACelula(benchmark::State& state) {
    CMSHFlexGrid g;
    Preparar(g);
    if (state.range(0)) g.show();
    const auto& textos = Textos();
    for (auto _ : state) {
        g.SetRedraw(false);
        size_t k = 0;
        for (long r = 1; r < LINHAS; ++r)
            for (long c = 2; c < COLUNAS; ++c) g.SetCellText(r, c, textos[k++ % textos.size()]);
        g.SetRedraw(true);
        benchmark::DoNotOptimize(g.GetCellText(LINHAS - 1, COLUNAS - 1));
    }
    state.SetItemsProcessed(state.iterations() * (LINHAS - 1) * (COLUNAS - 2));
}
BENCHMARK(BM_PreencherCelulaACelula)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same through the current cell (Row, Col, Text), with a style on every tenth cell,
// and with the repaint left on while the grid is shown.
void BM_PreencherPelaCelulaAtual(benchmark::State& state) {
    CMSHFlexGrid g;
    Preparar(g);
    g.show();
    const auto& textos = Textos();
    for (auto _ : state) {
        size_t k = 0;
        for (long r = 1; r < LINHAS; ++r) {
            g.SetRow(r);
            for (long c = 2; c < COLUNAS; ++c) {
                g.SetCol(c);
                g.SetText(textos[k++ % textos.size()]);
                if (k % 10 == 0) {
                    g.SetCellBold(true);
                    g.SetCellForeColor(cores::rgb(0, 0, 200));
                }
            }
        }
        benchmark::DoNotOptimize(g.GetText());
    }
    state.SetItemsProcessed(state.iterations() * (LINHAS - 1) * (COLUNAS - 2));
}
BENCHMARK(BM_PreencherPelaCelulaAtual)->Unit(benchmark::kMillisecond);

// One full repaint of a filled 1024 x 768 grid, scrolled to its middle.
void BM_Pintar(benchmark::State& state) {
    CMSHFlexGrid g;
    Preparar(g);
    const auto& textos = Textos();
    for (long r = 0; r < LINHAS; ++r)
        for (long c = 0; c < COLUNAS; ++c) g.SetCellText(r, c, textos[size_t(r * COLUNAS + c) % textos.size()]);
    g.SetTopRow(250);
    g.SetLeftCol(250);
    for (auto _ : state) {
        QPixmap p = g.grab();
        benchmark::DoNotOptimize(p.width());
    }
}
BENCHMARK(BM_Pintar)->Unit(benchmark::kMillisecond);

// The selection of the whole table as clipboard text.
void BM_Clip(benchmark::State& state) {
    CMSHFlexGrid g;
    Preparar(g);
    const auto& textos = Textos();
    for (long r = 1; r < LINHAS; ++r)
        for (long c = 2; c < COLUNAS; ++c) g.SetCellText(r, c, textos[size_t(r + c) % textos.size()]);
    g.SetRow(1);
    g.SetCol(2);
    g.SetRowSel(LINHAS - 1);
    g.SetColSel(COLUNAS - 1);
    for (auto _ : state) benchmark::DoNotOptimize(g.GetClip().size());
}
BENCHMARK(BM_Clip)->Unit(benchmark::kMillisecond);

} // namespace
