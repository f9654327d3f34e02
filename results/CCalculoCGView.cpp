#include "results/CCalculoCGView.h"

#include "model/TitulosMotor.h"
#include "results/GradeAnos.h"

namespace {

// Grid rows of the three section headings: needs, sources, results.
constexpr long kLinhasSecao[3] = {1, 11, 17};

} // namespace

CCalculoCGView::CCalculoCGView()
    : CTabelaAnosView("Capital de Giro - ", NUM_LINHAS_CAPITAL_GIRO, kLinhas, &CQuorimexDoc::m_pFrameCapitalGiro) {}
CCalculoCGView::~CCalculoCGView() = default;

long CCalculoCGView::LinhaGrade(int t) { return t + 2 + (t >= CG_COMPRA_INSUMOS_PRINCIPAIS) + (t >= CG_NECESSARIO_ANUAL); }

// The labels only once the lists are read: a view without them shows its headers alone.
void CCalculoCGView::Rotulos(bool bListasLidas) {
    if (!bListasLidas) return;
    for (int k = 0; k < 3; ++k) m_grade.SetCellText(kLinhasSecao[k], 1, g_szSecoesCapitalGiro[k]);
    for (int t = 0; t < NUM_LINHAS_CAPITAL_GIRO; ++t) m_grade.SetCellText(LinhaGrade(t), 1, g_szTitulosCapitalGiro[t]);
}

void CCalculoCGView::PintarCinza() {
    for (long r : kLinhasSecao) m_grade.SetCellBackColor(r, 1, kCorSecao);
    for (int t : {CG_SUBTOTAL_NECESSIDADES, CG_SUBTOTAL_DISPONIBILIDADES})
        grade_anos::Pintar(m_grade, LinhaGrade(t), 1, m_nAnos + 1, kCorSecao);
    // The present value is one figure, under the first year.
    m_grade.SetCellBackColor(LinhaGrade(CG_VALOR_PRESENTE), 2, kCorSecao);
}

bool CCalculoCGView::CalcularTabela() { return m_pDoc->CalcularCapitalGiro(m_nCenario, m_tabela); }

void CCalculoCGView::Preencher() {
    for (int t = 0; t < NUM_LINHAS_CAPITAL_GIRO; ++t)
        grade_anos::PreencherLinha(m_grade, LinhaGrade(t), m_tabela[t], t == CG_VALOR_PRESENTE ? 1 : m_nAnos, 0);
}
