#include "results/CFluxoView.h"

#include "model/TitulosMotor.h"
#include "results/GradeAnos.h"

namespace {

// Grid rows of the headings and totals, grey across the label and year columns.
bool LinhaCinza(long r) { return r == 1 || r == 4 || (r >= 8 && r <= 11) || (r >= 13 && r <= 16) || r >= 19; }

} // namespace

CFluxoView::CFluxoView()
    : CTabelaAnosView("Fluxo de Caixa - ", NUM_LINHAS_FLUXO_CAIXA, NUM_LINHAS_FLUXO_CAIXA,
                      &CQuorimexDoc::m_pFrameFluxoCaixa) {}
CFluxoView::~CFluxoView() = default;

// One line per table row, labelled whether or not the lists can be read.
void CFluxoView::Rotulos(bool bListasLidas) {
    if (bListasLidas) return;
    for (int i = 0; i < NUM_LINHAS_FLUXO_CAIXA; ++i) m_grade.SetCellText(i + 1, 1, g_szTitulosFluxoCaixa[i]);
}

void CFluxoView::PintarCinza() {
    for (long r = 1; r <= NUM_LINHAS_FLUXO_CAIXA; ++r)
        if (LinhaCinza(r)) grade_anos::Pintar(m_grade, r, 1, m_nAnos + 1, kCorSecao);
}

bool CFluxoView::CalcularTabela() { return m_pDoc->CalcularFluxoCaixa(m_nCenario, m_tabela); }

void CFluxoView::Preencher() {
    for (int i = 0; i < NUM_LINHAS_FLUXO_CAIXA; ++i) {
        const bool bMargem = i == FC_MARGEM_LIQUIDA;
        grade_anos::PreencherLinha(m_grade, i + 1, m_tabela[i], m_nAnos, bMargem ? 2 : 0, bMargem);
    }
}
