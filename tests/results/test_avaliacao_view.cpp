// The statistics view: the seven scenarios' values, horizons and differences to the
// replacement cost, the mean, sample deviation and 80 % limits, on a calculated study and on
// one never calculated.
#include "JanelaResultadoTeste.h"

#include "model/TiposDado.h"
#include "results/CAvaliacaoView.h"

#include <string>

using namespace resultados_teste;

namespace {

// Opens the statistics view on an in-memory study and checks its grid cell by cell. Each test
// writes its figures into the study record first, then opens the view through the shared helper,
// which also records the frame in the document's slot, and reads the grid back as text. Scenario s
// stands in column s + 2, after the two fixed columns.
class AvaliacaoView : public JanelaResultado {
protected:
    // Callers still assert the pointer before using it: a gtest ASSERT needs a void function, so
    // the check here reports a null view without stopping the test.
    CAvaliacaoView* AbrirAvaliacao() {
        CAvaliacaoView* v = Abrir<CAvaliacaoView>(&CQuorimexDoc::m_pFrameAvaliacao);
        EXPECT_NE(v, nullptr);
        return v;
    }
    std::string Celula(CAvaliacaoView* v, long r, long c) { return v->m_grade.GetCellText(r, c); }
};

TEST_F(AvaliacaoView, SevenValuesAndTheirStatistics) {
    RegistroEstudo& r = estudo.Estudo();
    const double V[7] = {100, 110, 120, 130, 90, 80, 70};
    for (int s = 0; s < 7; ++s) r.adValorEconomico[s] = V[s];
    r.dValorReedicao = 125;
    r.bCalculado = 1;
    // With the rate-driven horizon off, the 12 years set below apply to all seven scenarios alike.
    r.bPeriodoPelaTMA = 0;
    r.nAnosPeriodo = 12;
    CAvaliacaoView* v = AbrirAvaliacao();
    ASSERT_NE(v, nullptr);
    CMSHFlexGrid& g = v->m_grade;
    ASSERT_EQ(g.GetRows(), 13);
    ASSERT_EQ(g.GetCols(), 9);
    EXPECT_EQ(g.GetFixedRows(), 1);
    EXPECT_EQ(g.GetFixedCols(), 2);

    for (int s = 0; s < 7; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Celula(v, 0, s + 2), g_szNomesCenarios[s]);
        EXPECT_EQ(Celula(v, 2, s + 2), "12 anos");
    }
    EXPECT_EQ(Celula(v, 1, 2), "100,00");
    EXPECT_EQ(Celula(v, 1, 5), "130,00");
    // (130 − 125) / 125 × 100 and (70 − 125) / 125 × 100.
    EXPECT_EQ(Celula(v, 3, 5), "4,00 %");
    EXPECT_EQ(Celula(v, 3, 8), "-44,00 %");
    EXPECT_EQ(Celula(v, 3, 2), "-20,00 %");

    // The seven values sum to 700, so the mean is 100. Their squared deviations sum to 2 800;
    // divided by 6, not 7, that gives 466,67, whose root is 21,60. The limits lie 11,7554 either
    // side of the mean, so the lower one, 88,2446, shows as 88,24.
    struct Linha {
        long r;
        const char* rotulo;
        const char* valor;
    } linhas[] = {
        {6, "Média Aritmética", "100,00"},
        {7, "Desvio Padrão", "21,60"},
        {8, "Limite Inferior", "88,24"},
        // 111,7554...: number text cuts, so 111,75 (a rounded figure would read 111,76).
        {9, "Limite Superior", "111,75"},
        {11, "Valor Econômico", "100,00"},
        {12, "Valor Reedição", "125,00"},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.rotulo);
        EXPECT_EQ(Celula(v, l.r, 1), l.rotulo);
        EXPECT_EQ(Celula(v, l.r, 2), l.valor);
        // A statistic is one figure for all the scenarios, so it fills column 2 and leaves the
        // rest of its row empty.
        for (long c = 3; c <= 8; ++c) EXPECT_EQ(Celula(v, l.r, c), "");
    }
    for (auto [nLinha, rotulo] : {std::pair{0L, "Cenários"}, std::pair{1L, "Valor para vida econômica"},
                                  std::pair{2L, "Período economicamente ativo"},
                                  std::pair{3L, "Diferencial para o Investimento Total"}, std::pair{4L, " "},
                                  std::pair{5L, "Estatística"}, std::pair{10L, " "}})
        EXPECT_EQ(Celula(v, nLinha, 1), rotulo);
}

TEST_F(AvaliacaoView, GridShapeColoursAndPrintExtent) {
    CAvaliacaoView* v = AbrirAvaliacao();
    ASSERT_NE(v, nullptr);
    CMSHFlexGrid& g = v->m_grade;
    EXPECT_EQ(g.GetFixedBackColor(), RGB(192, 216, 192));
    EXPECT_EQ(g.GetColWidth(0), 200);
    EXPECT_EQ(g.GetColWidth(1), 3200);
    for (long c = 2; c <= 8; ++c) EXPECT_EQ(g.GetColWidth(c), 1200);
    EXPECT_EQ(g.GetColAlignment(1), 1);
    EXPECT_TRUE(g.GetWordWrap());
    EXPECT_EQ(g.GetRowHeight(0), 3 * g.GetRowHeight(1));
    // The print extent leaves out the fixed cells: 13 rows less 1, and 9 columns less 2.
    EXPECT_EQ(v->m_nLinhasDados, 12);
    EXPECT_EQ(v->m_nColunasDados, 7);
    // The title keeps the form's text, and the spin cannot be used.
    EXPECT_EQ(v->m_wndTitulo.GetWindowText(), "Resultados");
    EXPECT_FALSE(v->m_spinCenario.IsWindowEnabled());
    ASSERT_NE(m_pResultado, nullptr);
    EXPECT_EQ(estudo.Doc().m_pFrameAvaliacao, m_pResultado);
    m_pResultado->DestroyWindow();
    // TearDown destroys whatever frame this member still holds, so it must be cleared once the
    // window is closed here.
    m_pResultado = nullptr;
    EXPECT_EQ(estudo.Doc().m_pFrameAvaliacao, nullptr);
}

TEST_F(AvaliacaoView, NeverCalculatedStudyShowsZeros) {
    RegistroEstudo& r = estudo.Estudo();
    r.bCalculado = 0;
    for (double& d : r.adValorEconomico) d = 0;
    // A zero replacement cost would be the divisor of the difference row, which must then read "0
    // %", without the decimals a computed percentage carries.
    r.dValorReedicao = 0;
    CAvaliacaoView* v = AbrirAvaliacao();
    ASSERT_NE(v, nullptr);
    for (long c = 2; c <= 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Celula(v, 1, c), "0,00");
        EXPECT_EQ(Celula(v, 3, c), "0 %");
    }
    for (long l : {6L, 7L, 8L, 9L, 11L, 12L}) EXPECT_EQ(Celula(v, l, 2), "0,00");
}

} // namespace
