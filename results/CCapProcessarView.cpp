#include "results/CCapProcessarView.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <cstdio>
#include <string>

CCapProcessarView::CCapProcessarView() = default;

CCapProcessarView::~CCapProcessarView() = default;

void CCapProcessarView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

void CCapProcessarView::OnInitialUpdate() {
    CResultadosView::OnInitialUpdate();
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    // The study's scenario (a damaged file's out-of-range one shows the basic scenario); its
    // horizon is the one GetNumAnosAtual gives for it.
    m_nCenario = std::clamp(m_pDoc->m_pEstudo->nCenario, 0, int(kUltimoCenario));
    {
        CWaitCursor espera;
        m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
        MostrarTitulo();
        IniciarSpinCenario(m_nCenario);

        // The lists first, through the document's checked load, and the rows sized from what
        // it read: a count in the file's head that no list can have never sizes anything.
        m_bListas = m_pDoc->CarregarListas();
        const CListaItens* pInsumos = m_bListas ? m_pDoc->m_pInsumosPrincipais : nullptr;
        m_nInsumos = pInsumos ? std::clamp(pInsumos->GetSize(), 0, MAX_LINHAS_CENARIO) : 0;
        m_nLinhasDados = m_nInsumos;
        m_nColunasDados = m_nAnos + 1;

        m_grade.SetRedraw(false);
        PassoLayout();
        m_grade.SetColAlignment(COLUNA_NOME, CMSHFlexGrid::ALIGN_LEFT_CENTER);
        m_grade.SetWordWrap(true);
        m_grade.SetColWidth(0, 200);
        m_grade.SetColWidth(COLUNA_NOME, 2853);
        m_grade.SetColWidth(COLUNA_UNIDADE, 1000);
        m_grade.SetRowHeight(0, 2 * m_grade.GetRowHeight(0));
        m_grade.SetGridColor(GetSysColor(COLOR_INACTIVEBORDER));
        m_grade.SetColor18(GetSysColor(COLOR_WINDOW));
        for (int q = 0; q < m_nInsumos; ++q) {
            const RegistroItem& it = *(*pInsumos)[q];
            m_grade.SetCellText(q + 1, COLUNA_NOME, cp1252::paraUtf8(it.szNome));
            m_grade.SetCellText(q + 1, COLUNA_UNIDADE, cp1252::paraUtf8(it.szUnidade));
        }
        if (m_bListas && m_pDoc->AplicarCenario(m_nCenario)) PassoNecessidade();
        m_grade.SetRedraw(true);
    }
    if (!m_bListas) AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
}

void CCapProcessarView::MostrarTitulo() {
    DefinirTitulo(std::string("Necessidade de Insumos Principais - ") + g_szNomesCenarios[m_nCenario]);
}

void CCapProcessarView::PassoLayout() {
    m_grade.SetRows(m_nInsumos + 1);
    m_grade.SetCols(m_nAnos + PRIMEIRA_COLUNA_ANO);
    if (m_grade.GetRows() > 1) m_grade.SetFixedRows(1);
    m_grade.SetFixedCols(2);
    m_grade.SetFixedBackColor(kCorFixas);
    m_grade.SetOption52(CMSHFlexGrid::RESIZE_COLUMNS);
    m_grade.SetCellText(0, COLUNA_NOME, "Insumos Principais");
    m_grade.SetCellText(0, COLUNA_UNIDADE, "Unid.");
    char szAno[16];
    for (int y = 0; y < m_nAnos; ++y) {
        std::snprintf(szAno, sizeof szAno, "ano %i", y + 1);
        m_grade.SetCellText(0, y + PRIMEIRA_COLUNA_ANO, szAno);
        m_grade.SetColWidth(y + PRIMEIRA_COLUNA_ANO, 1000);
    }
    for (long c = 1; c < m_grade.GetCols(); ++c) m_grade.SetCellBold(0, c, true);
    m_grade.SetLeftCol(COLUNA_UNIDADE);
    if (m_grade.GetRows() > 1) {
        m_grade.SetRow(1);
        m_grade.SetCol(COLUNA_UNIDADE);
    }
}

void CCapProcessarView::PassoNecessidade() {
    // What the products consume is the engine's: each sells its demand up to its share of
    // its critical input's capacity (none when that input is not one of the main inputs),
    // and a co-product input is not consumed.
    std::string texto;
    const std::uint32_t corNormal = m_grade.GetForeColor();
    for (int q = 0; q < m_nInsumos; ++q) {
        const double dCapacidade = m_pDoc->m_aCenarioInsumosPrincipais[q].adValor[0];
        for (int y = 0; y < m_nAnos; ++y) {
            const double dNecessidade = m_pDoc->GetConsumoInsumoPrincipal(y, q);
            FormatarValor(texto, dNecessidade, 0);
            const long c = y + PRIMEIRA_COLUNA_ANO;
            m_grade.SetCellText(q + 1, c, texto);
            m_grade.SetCellForeColor(q + 1, c, dNecessidade > dCapacidade ? kCorExcede : corNormal);
        }
    }
}

void CCapProcessarView::OnCenarioMudou(int) {
    m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
    m_nColunasDados = m_nAnos + 1;
    MostrarTitulo();
    m_pDoc->AplicarCenario(m_nCenario);
    m_grade.SetRedraw(false);
    PassoLayout();
    PassoNecessidade();
    m_grade.SetRedraw(true);
}

void CCapProcessarView::OnDestroy() {
    CResultadosView::OnDestroy();
    if (!m_pDoc) return;
    if (m_pDoc->m_bListasCarregadas) m_pDoc->LiberarListas();
    if (m_pDoc->m_pFrameNecessidade == GetParentFrame()) m_pDoc->m_pFrameNecessidade = nullptr;
}
