/*
 * Builds one grid in a single pass when the view opens and never recalculates it. The values come
 * from the study record and the horizons from the document; the mean, deviation and limits are
 * worked out here from the seven values. The base class's update runs first, since the code after
 * it relies on m_pDoc. Closing the view clears the document's pointer to its frame.
 */
#include "results/CAvaliacaoView.h"

#include "model/NumeroTexto.h"
#include "model/TiposDado.h"

#include <cmath>
#include <cstdio>

namespace {
// Indexed by grid row, so the order must match the LINHA_ constants; the blanks at 4 and 10 are
// spacer rows.
constexpr const char* kRotulos[CAvaliacaoView::NUM_LINHAS] = {
    "Cenários",
    "Valor para vida econômica",
    "Período economicamente ativo",
    "Diferencial para o Investimento Total",
    " ",
    "Estatística",
    "Média Aritmética",
    "Desvio Padrão",
    "Limite Inferior",
    "Limite Superior",
    " ",
    "Valor Econômico",
    "Valor Reedição",
};
constexpr int kColunaCenario0 = 2;
constexpr long kLarguraCenario = 1200;
} // namespace

CAvaliacaoView::CAvaliacaoView() = default;
CAvaliacaoView::~CAvaliacaoView() = default;

void CAvaliacaoView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

void CAvaliacaoView::OnInitialUpdate() {
    CResultadosView::OnInitialUpdate();
    m_spinCenario.EnableWindow(false);

    m_grade.SetRedraw(false);
    m_grade.SetRows(NUM_LINHAS);
    m_grade.SetCols(kColunaCenario0 + NUM_CENARIOS);
    m_grade.SetFixedRows(1);
    m_grade.SetFixedCols(kColunasFixas);
    m_grade.SetFixedBackColor(kCorFixas);
    m_grade.SetColWidth(0, 200);
    m_grade.SetColWidth(1, 3200);
    m_grade.SetColAlignment(1, CMSHFlexGrid::ALIGN_LEFT_CENTER);
    for (int s = 0; s < NUM_CENARIOS; ++s) m_grade.SetColWidth(kColunaCenario0 + s, kLarguraCenario);
    m_grade.SetWordWrap(true);
    m_grade.SetRowHeight(0, 3 * m_grade.GetRowHeight(0));
    for (int l = 0; l < NUM_LINHAS; ++l) m_grade.SetCellText(l, 1, kRotulos[l]);

    // Without a document or study the values stay 0 and the grid is still filled, with zeros.
    const RegistroEstudo* pEstudo = m_pDoc ? m_pDoc->m_pEstudo : nullptr;
    double V[NUM_CENARIOS] = {};
    double R = 0;
    if (pEstudo) {
        for (int s = 0; s < NUM_CENARIOS; ++s) V[s] = pEstudo->adValorEconomico[s];
        R = pEstudo->dValorReedicao;
    }
    double S = 0;
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        const long c = kColunaCenario0 + s;
        m_grade.SetCellText(0, c, g_szNomesCenarios[s]);
        m_grade.SetCellText(LINHA_VALOR, c, FormatarValor(V[s], 2));
        // With a value of 120 against a replacement cost of 100 this shows 20 %; a cost of zero or
        // less shows "0 %" instead of dividing.
        m_grade.SetCellText(LINHA_DIFERENCIAL, c, (R <= 0 ? std::string("0") : FormatarValor((V[s] - R) / R * 100, 2)) + " %");
        char anos[32];
        std::snprintf(anos, sizeof anos, "%i anos", m_pDoc ? m_pDoc->GetNumAnos(s) : 0);
        m_grade.SetCellText(LINHA_PERIODO, c, anos);
        S += V[s];
    }
    const double m = S / NUM_CENARIOS;
    double q = 0;
    for (double v : V) q += (v - m) * (v - m);
    // Dividing by 6 matches the 6 degrees of freedom of kStudent80. Values 1 to 7 give mean 4, q =
    // 28, sd = 2.16 and e = 1.18, so the limits are 2.82 and 5.18.
    const double sd = std::sqrt(q / (NUM_CENARIOS - 1));
    const double e = kStudent80 * sd / std::sqrt(double(NUM_CENARIOS));
    m_grade.SetCellText(LINHA_MEDIA, kColunaCenario0, FormatarValor(m, 2));
    m_grade.SetCellText(LINHA_VALOR_ECONOMICO, kColunaCenario0, FormatarValor(m, 2));
    m_grade.SetCellText(LINHA_DESVIO, kColunaCenario0, FormatarValor(sd, 2));
    m_grade.SetCellText(LINHA_REEDICAO, kColunaCenario0, FormatarValor(R, 2));
    m_grade.SetCellText(LINHA_LIMITE_INFERIOR, kColunaCenario0, FormatarValor(m - e, 2));
    m_grade.SetCellText(LINHA_LIMITE_SUPERIOR, kColunaCenario0, FormatarValor(m + e, 2));
    m_grade.SetRedraw(true);

    m_nLinhasDados = NUM_LINHAS - 1;
    m_nColunasDados = NUM_CENARIOS;
}

void CAvaliacaoView::OnDestroy() {
    CResultadosView::OnDestroy();
    // Clears the pointer only while it still names this view's frame.
    if (m_pDoc && m_pDoc->m_pFrameAvaliacao == GetParentFrame()) m_pDoc->m_pFrameAvaliacao = nullptr;
}
