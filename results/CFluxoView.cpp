#include "results/CFluxoView.h"

#include "model/TitulosMotor.h"
#include "results/GradeAnos.h"

namespace {

constexpr const char* kTitulo = "Fluxo de Caixa - ";
constexpr int kLinhas = NUM_LINHAS_FLUXO_CAIXA;

// Grid rows of the headings and totals, grey across the label and year columns.
bool LinhaCinza(long r) { return r == 1 || r == 4 || (r >= 8 && r <= 11) || (r >= 13 && r <= 16) || r >= 19; }

} // namespace

CFluxoView::CFluxoView() = default;
CFluxoView::~CFluxoView() = default;

void CFluxoView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

void CFluxoView::OnInitialUpdate() {
    m_tabela.SetSize(kLinhas);
    CResultadosView::OnInitialUpdate();
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    m_nCenario = grade_anos::CenarioInicial(*m_pDoc);
    m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, m_nCenario));
    IniciarSpinCenario(m_nCenario);
    m_nLinhasDados = kLinhas;
    m_nColunasDados = m_nAnos;
    {
        CWaitCursor espera;
        grade_anos::MontarGrade(m_grade, kLinhas);
        for (int i = 0; i < kLinhas; ++i) m_grade.SetCellText(i + 1, 1, g_szTitulosFluxoCaixa[i]);
    }
    if (!m_pDoc->CarregarListas()) {
        // Headers and labels only; the spin then moves the title and the year columns alone.
        m_bSemListas = true;
        Disposicao();
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    } else {
        m_grade.SetRedraw(false);
        Disposicao();
        Calcular();
        m_grade.SetRedraw(true);
    }
    m_grade.SetRow(1);
    m_grade.SetCol(2);
}

void CFluxoView::Disposicao() {
    grade_anos::DisporAnos(m_grade, m_nAnos);
    for (long r = 1; r <= kLinhas; ++r)
        if (LinhaCinza(r)) grade_anos::Pintar(m_grade, r, 1, m_nAnos + 1, kCorSecao);
}

void CFluxoView::Calcular() {
    if (m_bSemListas || !m_pDoc->CalcularFluxoCaixa(m_nCenario, m_tabela)) return;
    for (int i = 0; i < kLinhas; ++i) {
        const bool bMargem = i == FC_MARGEM_LIQUIDA;
        grade_anos::PreencherLinha(m_grade, i + 1, m_tabela[i], m_nAnos, bMargem ? 2 : 0, bMargem);
    }
}

void CFluxoView::OnCenarioMudou(int nCenario) {
    m_nAnos = m_pDoc->GetNumAnos(nCenario);
    m_nColunasDados = m_nAnos;
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, nCenario));
    m_grade.SetRedraw(false);
    Disposicao();
    Calcular();
    m_grade.SetRedraw(true);
}

void CFluxoView::OnDestroy() {
    m_tabela.RemoveAll();
    CResultadosView::OnDestroy();
    // The item lists stay loaded for the study's next window.
    if (m_pDoc && m_pDoc->m_pFrameFluxoCaixa == GetParentFrame()) m_pDoc->m_pFrameFluxoCaixa = nullptr;
}
