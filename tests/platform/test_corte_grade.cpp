// The grid printout's cut: row pages and column bands from the printable height and width,
// with two fixed columns (the result views) and three (the data grids); too short a page, no
// rows and columns wider than the page; and the drawn pages running down the row pages of a
// band before the next band, with the same bands the count gave.
#include "platform/grid/CorteGrade.h"

#include "platform/grid/CMSHFlexGrid.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kAlturaLinha = 40; // logical units

struct CasoCorte {
    const char* nome;
    int nFixas;
    std::vector<long> larguras; // every grid column, twips
    int nLinhas;                // data rows in the grid and to print
    int nLinhasUteis;           // printable height in line heights
    int nLarguraUtil;           // twips
    int nLinhasPagina;
    int nPaginasLinhas;
    std::vector<std::pair<int, int>> faixas; // each band's first and last grid column
};

void Montar(CMSHFlexGrid& g, const std::vector<long>& larguras, int nLinhas) {
    g.SetCols(long(larguras.size()));
    g.SetRows(nLinhas + 1);
    for (std::size_t c = 0; c < larguras.size(); ++c) g.SetColWidth(long(c), larguras[c]);
}

std::vector<long> Colunas(std::vector<long> fixas, int n, long nLargura) {
    fixas.insert(fixas.end(), std::size_t(n), nLargura);
    return fixas;
}

class Corte : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(Corte, CutsRowPagesAndColumnBands) {
    const CasoCorte& c = GetParam();
    CMSHFlexGrid g;
    Montar(g, c.larguras, c.nLinhas);
    CorteGrade corte(c.nFixas);
    corte.Cortar(g, c.nLinhas, int(c.larguras.size()) - 1, kAlturaLinha, -c.nLinhasUteis * kAlturaLinha,
                 c.nLarguraUtil);
    EXPECT_EQ(corte.m_nLinhasPagina, c.nLinhasPagina);
    EXPECT_EQ(corte.m_nPaginasLinhas, c.nPaginasLinhas);
    ASSERT_EQ(corte.m_nFaixasColunas, int(c.faixas.size()));
    EXPECT_EQ(corte.Paginas(), c.nPaginasLinhas * int(c.faixas.size()));
    for (std::size_t b = 0; b < c.faixas.size(); ++b) {
        int a = 0, z = 0;
        corte.CalcularFaixaColunas(int(b), a, z);
        EXPECT_EQ(std::make_pair(a, z), c.faixas[b]) << "band " << b;
    }
    // Past the last band: nothing.
    int a = 0, z = 0;
    corte.CalcularFaixaColunas(int(c.faixas.size()), a, z);
    EXPECT_LT(z, a);
}

// A4 (11 906 twips) less 1 700 twips each side leaves 8 506 twips: fixed columns of 200 + 3 200
// and year columns of 1 000 give bands of five years.
const std::vector<long> kVinteAnos = Colunas({200, 3200}, 20, 1000);

INSTANTIATE_TEST_SUITE_P(
    Casos, Corte,
    ::testing::Values(
        CasoCorte{"vinte_anos_em_quatro_faixas", 2, kVinteAnos, 23, 54, 8506, 48, 1,
                  {{2, 6}, {7, 11}, {12, 16}, {17, 21}}},
        CasoCorte{"dez_linhas_por_pagina", 2, Colunas({200, 3200}, 10, 1000), 23, 16, 8506, 10, 3,
                  {{2, 6}, {7, 11}}},
        CasoCorte{"linhas_exatas", 2, Colunas({200, 3200}, 3, 1000), 20, 16, 8506, 10, 2, {{2, 4}}},
        // Fewer than seven lines still print one row on each page.
        CasoCorte{"altura_de_cinco_linhas", 2, Colunas({200, 3200}, 3, 1000), 3, 5, 8506, 1, 3, {{2, 4}}},
        CasoCorte{"altura_nula", 2, Colunas({200, 3200}, 3, 1000), 2, 0, 8506, 1, 2, {{2, 4}}},
        // No rows: one page of headings.
        CasoCorte{"sem_linhas", 2, Colunas({200, 3200}, 3, 1000), 0, 54, 8506, 48, 1, {{2, 4}}},
        // No banded columns: one band of the fixed columns only.
        CasoCorte{"sem_colunas_de_dados", 2, {200, 3200}, 4, 54, 8506, 48, 1, {{2, 1}}},
        // A column wider than the page takes a band of its own, first or not.
        CasoCorte{"primeira_coluna_larga", 2, {200, 3200, 9000, 1000, 1000}, 1, 54, 8506, 48, 1, {{2, 2}, {3, 4}}},
        CasoCorte{"coluna_larga_no_meio", 2, {200, 3200, 1000, 9000, 1000}, 1, 54, 8506, 48, 1,
                  {{2, 2}, {3, 3}, {4, 4}}},
        // Fixed columns alone wider than the page: one banded column a band.
        CasoCorte{"fixas_mais_largas_que_a_pagina", 2, {200, 9000, 1000, 1000}, 1, 54, 8506, 48, 1,
                  {{2, 2}, {3, 3}}},
        // Hidden columns add nothing to a band.
        CasoCorte{"colunas_ocultas", 3, {200, 566, 2000, 2000, 0, 2000, 2000}, 2, 54, 8000, 48, 1,
                  {{3, 5}, {6, 6}}},
        // The data grids' three fixed columns.
        CasoCorte{"tres_fixas", 3, Colunas({200, 566, 2000}, 6, 2000), 120, 60, 9026, 54, 3, {{3, 5}, {6, 8}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Corte, NeverPrintsRowsOrColumnsTheGridDoesNotHave) {
    CMSHFlexGrid g;
    Montar(g, Colunas({200, 3200}, 3, 1000), 5);
    CorteGrade corte(2);
    corte.Cortar(g, 500, 40, kAlturaLinha, 12 * kAlturaLinha, 8506);
    EXPECT_EQ(corte.m_nLinhas, 5);
    EXPECT_EQ(corte.m_nPaginasLinhas, 1);
    int a = 0, z = 0;
    corte.CalcularFaixaColunas(0, a, z);
    EXPECT_EQ(std::make_pair(a, z), std::make_pair(2, 4));
}

// Drawing every page of a cut (page index in order) gives the pages' bands and rows in the
// print order: all row pages of band 0, then of band 1, and so on, with the bands the count
// gave.
TEST(Corte, DrawnPagesRunDownTheRowPagesOfEachBandInTurn) {
    CMSHFlexGrid g;
    Montar(g, Colunas({200, 3200}, 10, 1000), 23);
    for (int r = 0; r <= 23; ++r)
        for (int c = 0; c < 12; ++c) g.SetCellText(r, c, std::to_string(r) + ":" + std::to_string(c));
    CorteGrade corte(2);
    corte.Cortar(g, 23, 11, kAlturaLinha, -16 * kAlturaLinha, 8506);
    ASSERT_EQ(corte.Paginas(), 6);

    QImage img(800, 1100, QImage::Format_RGB32);
    img.setDotsPerMeterX(10000);
    img.setDotsPerMeterY(10000);
    img.fill(Qt::white);
    QPainter p(&img);
    CDC dc(&p, &img, true);
    dc.SetMapMode(MM_LOMETRIC);
    CFont texto, negrito;
    texto.CreatePointFont(80, "Arial", &dc);
    negrito.CreatePointFont(85, "Arial", &dc);
    const std::pair<int, int> esperadas[] = {{2, 6}, {2, 6}, {2, 6}, {7, 11}, {7, 11}, {7, 11}};
    for (int n = 0; n < corte.Paginas(); ++n) {
        corte.Desenhar(&dc, g, n, texto, negrito, "Empreendimento: X", "Fluxo de caixa");
        EXPECT_EQ(std::make_pair(corte.m_nPrimeiraColuna, corte.m_nUltimaColuna), esperadas[n]) << "page " << n;
        int a = 0, z = 0;
        corte.CalcularFaixaColunas(n / corte.m_nPaginasLinhas, a, z);
        EXPECT_EQ(std::make_pair(a, z), esperadas[n]);
    }
}

} // namespace
