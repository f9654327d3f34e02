/*
 * Runs a window holding one scenario's figures, a column per year. Opening it sizes the table and
 * builds the grid once, then lets the derived class label, shade, compute and fill it. A scenario
 * change repeats only the column layout, shading and figures, for the new horizon.
 */
#include "results/CTabelaAnosView.h"

#include "results/GradeAnos.h"

CTabelaAnosView::CTabelaAnosView(const char* szTitulo, int nLinhasTabela, int nLinhas,
                                 CFrameWnd* CQuorimexDoc::*pSlot)
    : m_szTitulo(szTitulo), m_nLinhasTabela(nLinhasTabela), m_nLinhas(nLinhas), m_pSlot(pSlot) {}

CTabelaAnosView::~CTabelaAnosView() = default;

void CTabelaAnosView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

void CTabelaAnosView::OnInitialUpdate() {
    m_tabela.SetSize(m_nLinhasTabela);
    CResultadosView::OnInitialUpdate();
    // Without a study the grid is never built and the scenario and horizon stay 0.
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    m_nCenario = grade_anos::CenarioInicial(*m_pDoc);
    m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
    DefinirTitulo(grade_anos::TituloCenario(m_szTitulo, m_nCenario));
    IniciarSpinCenario(m_nCenario);
    m_nLinhasDados = m_nLinhas;
    m_nColunasDados = m_nAnos;
    {
        CWaitCursor espera;
        grade_anos::MontarGrade(m_grade, m_nLinhas);
        Rotulos(false);
    }
    if (!m_pDoc->CarregarListas()) {
        // Headers only; the spin then moves the title and the year columns alone.
        m_bSemListas = true;
        Disposicao();
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    } else {
        Rotulos(true);
        m_grade.SetRedraw(false);
        // Columns come before figures: the rows are written into year columns that must already
        // exist.
        Disposicao();
        Calcular();
        m_grade.SetRedraw(true);
    }
    m_grade.SetRow(1);
    m_grade.SetCol(2);
}

void CTabelaAnosView::Disposicao() {
    grade_anos::DisporAnos(m_grade, m_nAnos);
    PintarCinza();
}

void CTabelaAnosView::Calcular() {
    // The flag is tested first, so the engine is not asked for a table whose lists failed to load;
    // a false result leaves Preencher uncalled.
    if (!m_bSemListas && CalcularTabela()) Preencher();
}

void CTabelaAnosView::OnCenarioMudou(int nCenario) {
    m_nAnos = m_pDoc->GetNumAnos(nCenario);
    m_nColunasDados = m_nAnos;
    DefinirTitulo(grade_anos::TituloCenario(m_szTitulo, nCenario));
    m_grade.SetRedraw(false);
    Disposicao();
    Calcular();
    m_grade.SetRedraw(true);
}

void CTabelaAnosView::OnDestroy() {
    m_tabela.RemoveAll();
    CResultadosView::OnDestroy();
    // The item lists stay loaded for the study's next window.
    if (m_pDoc && m_pDoc->*m_pSlot == GetParentFrame()) m_pDoc->*m_pSlot = nullptr;
}
