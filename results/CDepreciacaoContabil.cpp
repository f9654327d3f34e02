/*
 * Shows one scenario's yearly accounting depreciation as a grid, with a year label beside its
 * amount. Setting the window up fixes the scenario, horizon and headings once, then hands over to
 * the filling routine, which a scenario step reuses. The amounts are computed afresh on each
 * filling and are not kept, so the scenario and horizon fields must be current before it runs.
 */
#include "results/CDepreciacaoContabil.h"

#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "results/GradeAnos.h"

namespace {

constexpr const char* kTitulo = "Depreciação Contábil - ";
constexpr long kLarguraAnos = 1600;
constexpr long kLarguraValores = 3200;

} // namespace

CDepreciacaoContabil::CDepreciacaoContabil() = default;
CDepreciacaoContabil::~CDepreciacaoContabil() = default;

void CDepreciacaoContabil::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

// The base set-up comes first because the guard below reads m_pDoc. Without a study the method
// stops there, leaving the grid unbuilt.
void CDepreciacaoContabil::OnInitialUpdate() {
    CResultadosView::OnInitialUpdate();
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    m_nCenario = grade_anos::CenarioInicial(*m_pDoc);
    m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
    m_nLinhasDados = m_nAnos;
    m_nColunasDados = 1;
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, m_nCenario));
    IniciarSpinCenario(m_nCenario);
    m_grade.SetRows(m_nAnos + 1);
    m_grade.SetCols(3);
    m_grade.SetFixedRows(1);
    m_grade.SetFixedCols(2);
    m_grade.SetFixedBackColor(kCorFixas);
    m_grade.SetCellText(0, 1, "Ano");
    m_grade.SetCellText(0, 2, "Depreciação");
    m_grade.SetCellBold(0, 1, true);
    m_grade.SetCellBold(0, 2, true);
    m_grade.SetColWidth(0, grade_anos::kLarguraMargem);
    m_grade.SetColWidth(1, kLarguraAnos);
    m_grade.SetColWidth(2, kLarguraValores);
    Preencher();
}

// The year rows and their amounts: the engine's yearly depreciation of the scenario, the one
// the cash flow deducts.
void CDepreciacaoContabil::Preencher() {
    m_grade.SetRedraw(false);
    m_grade.SetRows(m_nAnos + 1);
    m_grade.SetCols(3);
    const DepreciacaoContabil dep = CalcularDepreciacaoContabil(*m_pDoc->m_pEstudo, m_nCenario);
    std::string texto;
    // Row 0 holds the headings, so year index y lands in row y + 1: a horizon of 10 fills rows 1
    // to 10 of 11.
    for (int y = 0; y < m_nAnos; ++y) {
        m_grade.SetCellText(y + 1, 1, grade_anos::TituloAno(y));
        m_grade.SetCellBold(y + 1, 1, true);
        FormatarValor(texto, dep.Ano(y), 2);
        m_grade.SetCellText(y + 1, 2, texto);
    }
    m_grade.SetLeftCol(2);
    // With a horizon of zero there is no data row to select, so the current cell is left alone.
    if (m_nAnos > 0) {
        m_grade.SetRow(1);
        m_grade.SetCol(2);
    }
    m_grade.SetRedraw(true);
}

// The horizon and title come from the argument, but Preencher computes from m_nCenario, so that
// field must already hold the same scenario.
void CDepreciacaoContabil::OnCenarioMudou(int nCenario) {
    m_nAnos = m_pDoc->GetNumAnos(nCenario);
    m_nLinhasDados = m_nAnos;
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, nCenario));
    Preencher();
}

void CDepreciacaoContabil::OnDestroy() {
    CResultadosView::OnDestroy();
    // Nothing here loads the lists; another window may have left them loaded.
    if (m_pDoc && m_pDoc->m_bListasCarregadas) m_pDoc->LiberarListas();
    // The document's pointer is cleared only if it still names this window's frame, so another
    // frame registered there is kept.
    if (m_pDoc && m_pDoc->m_pFrameDepreciacao == GetParentFrame()) m_pDoc->m_pFrameDepreciacao = nullptr;
}
