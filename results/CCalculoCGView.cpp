#include "results/CCalculoCGView.h"

#include "model/TitulosMotor.h"
#include "results/GradeAnos.h"

namespace {

constexpr const char* kTitulo = "Capital de Giro - ";
// Grid rows of the three section headings: needs, sources, results.
constexpr long kLinhasSecao[3] = {1, 11, 17};

} // namespace

CCalculoCGView::CCalculoCGView() = default;
CCalculoCGView::~CCalculoCGView() = default;

void CCalculoCGView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

long CCalculoCGView::LinhaGrade(int t) { return t + 2 + (t >= CG_COMPRA_INSUMOS_PRINCIPAIS) + (t >= CG_NECESSARIO_ANUAL); }

void CCalculoCGView::OnInitialUpdate() {
    m_tabela.SetSize(NUM_LINHAS_CAPITAL_GIRO);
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
    }
    if (!m_pDoc->CarregarListas()) {
        // Headers only; the spin then moves the title and the year columns alone.
        m_bSemListas = true;
        Disposicao();
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    } else {
        for (int k = 0; k < 3; ++k) m_grade.SetCellText(kLinhasSecao[k], 1, g_szSecoesCapitalGiro[k]);
        for (int t = 0; t < NUM_LINHAS_CAPITAL_GIRO; ++t) m_grade.SetCellText(LinhaGrade(t), 1, g_szTitulosCapitalGiro[t]);
        m_grade.SetRedraw(false);
        Disposicao();
        Calcular();
        m_grade.SetRedraw(true);
    }
    m_grade.SetRow(1);
    m_grade.SetCol(2);
}

void CCalculoCGView::Disposicao() {
    grade_anos::DisporAnos(m_grade, m_nAnos);
    for (long r : kLinhasSecao) m_grade.SetCellBackColor(r, 1, kCorSecao);
    for (int t : {CG_SUBTOTAL_NECESSIDADES, CG_SUBTOTAL_DISPONIBILIDADES})
        grade_anos::Pintar(m_grade, LinhaGrade(t), 1, m_nAnos + 1, kCorSecao);
    // The present value is one figure, under the first year.
    m_grade.SetCellBackColor(LinhaGrade(CG_VALOR_PRESENTE), 2, kCorSecao);
}

void CCalculoCGView::Calcular() {
    if (m_bSemListas || !m_pDoc->CalcularCapitalGiro(m_nCenario, m_tabela)) return;
    for (int t = 0; t < NUM_LINHAS_CAPITAL_GIRO; ++t)
        grade_anos::PreencherLinha(m_grade, LinhaGrade(t), m_tabela[t], t == CG_VALOR_PRESENTE ? 1 : m_nAnos, 0);
}

void CCalculoCGView::OnCenarioMudou(int nCenario) {
    m_nAnos = m_pDoc->GetNumAnos(nCenario);
    m_nColunasDados = m_nAnos;
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, nCenario));
    m_grade.SetRedraw(false);
    Disposicao();
    Calcular();
    m_grade.SetRedraw(true);
}

void CCalculoCGView::OnDestroy() {
    m_tabela.RemoveAll();
    CResultadosView::OnDestroy();
    // The item lists stay loaded for the study's next window.
    if (m_pDoc && m_pDoc->m_pFrameCapitalGiro == GetParentFrame()) m_pDoc->m_pFrameCapitalGiro = nullptr;
}
