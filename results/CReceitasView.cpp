/*
 * Fills the result grid with the quantities and revenues of one scenario, three market rows to a
 * product and a pair of columns to a year. Set-up loads the lists, fixes the rows and writes the
 * labels; Disposicao then lays out the year columns and Calcular writes the figures. A spin step
 * repeats only the last two, because the horizon depends on the scenario and the products do not.
 * The layout has to come before the figures, which go into columns that Disposicao creates.
 */
#include "results/CReceitasView.h"

#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"
#include "results/GradeAnos.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr const char* kTitulo = "Receita sobre Produtos - ";
constexpr const char* kMercados[3] = {"Mercado Externo", "Dentro da UF", "Fora da UF"};
constexpr long kLarguraProdutos = 2853;
constexpr long kLarguraUnidade = 1000;

} // namespace

CReceitasView::CReceitasView() = default;
CReceitasView::~CReceitasView() = default;

void CReceitasView::DoDataExchange(CDataExchange* pDX) { CResultadosView::DoDataExchange(pDX); }

void CReceitasView::OnInitialUpdate() {
    CResultadosView::OnInitialUpdate();
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    m_nCenario = grade_anos::CenarioInicial(*m_pDoc);
    m_nAnos = m_pDoc->GetNumAnos(m_nCenario);
    IniciarSpinCenario(m_nCenario);
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, m_nCenario));

    // The products come from the list the document's checked load read, never from the
    // file's head alone: a count no list can have sizes nothing.
    CWaitCursor espera;
    m_bSemListas = !m_pDoc->CarregarListas();
    // At most MAX_LINHAS_CENARIO products get rows. With no list the count is 0, leaving the two
    // header rows and an empty total row.
    m_nProdutos = m_bSemListas || !m_pDoc->m_pProdutos ? 0 : std::min(m_pDoc->m_pProdutos->GetSize(), MAX_LINHAS_CENARIO);

    m_grade.SetRedraw(false);
    // Two header rows, three rows per product and the total: 4 products take 15 rows, with
    // products in rows 2 to 13 and the total in row 14.
    m_grade.SetRows(3L * m_nProdutos + 3);
    m_grade.SetCols(4);
    m_grade.SetFixedRows(2);
    m_grade.SetFixedCols(2);
    m_grade.SetFixedBackColor(kCorFixas);
    m_grade.SetWordWrap(true);
    m_grade.SetColAlignment(1, CMSHFlexGrid::ALIGN_LEFT_CENTER);
    m_grade.SetMergeCells(CMSHFlexGrid::MERGE_RESTRICT_COLUMNS);
    // The product name is written in all three of its rows, so merging equal cells can show it as
    // one block.
    m_grade.SetMergeAllowed(1, true);
    const char* const cabecalho[] = {"Produtos", "Unid.", "Vendas"};
    for (int c = 1; c <= 3; ++c) {
        m_grade.SetCellText(0, c, cabecalho[c - 1]);
        m_grade.SetCellBold(0, c, true);
    }
    m_grade.SetColWidth(0, grade_anos::kLarguraMargem);
    m_grade.SetColWidth(1, kLarguraProdutos);
    // The market column keeps the grid's default width unless that would cut its labels.
    const QFontMetrics medidas(m_grade.font());
    int nLargura = 0;
    for (const char* s : kMercados) nLargura = std::max(nLargura, medidas.horizontalAdvance(QString::fromUtf8(s)));
    m_grade.SetColWidth(3, std::max(m_grade.GetColWidth(3), m_grade.PixelsParaTwipsX(nLargura + 8)));
    Disposicao();
    m_grade.SetRedraw(true);
    // The second header row counts as data, since the base prints from grid row 1: 4 products give
    // rows 1 to 14.
    m_nLinhasDados = 3 * m_nProdutos + 2;

    if (m_bSemListas) {
        AfxMessageBox(IDP_ACESSO_NEGADO, MB_OK);
    } else {
        for (int p = 0; p < m_nProdutos; ++p) {
            const RegistroItem& it = *(*m_pDoc->m_pProdutos)[p];
            const std::string nome = cp1252::paraUtf8(it.szNome), unidade = cp1252::paraUtf8(it.szUnidade);
            for (int k = 0; k < 3; ++k) {
                m_grade.SetCellText(LinhaProduto(p) + k, 1, nome);
                m_grade.SetCellText(LinhaProduto(p) + k, 2, unidade);
                m_grade.SetCellText(LinhaProduto(p) + k, 3, kMercados[k]);
            }
        }
        m_grade.SetCellText(LinhaTotal(), 1, "Total");
        Calcular();
    }
    if (m_grade.GetRows() > 2 && m_grade.GetCols() > 2) {
        m_grade.SetRow(2);
        m_grade.SetCol(2);
    }
}

// Sizes the grid for m_nAnos. Unit and market count as data columns, as the base fixes only
// columns 0 and 1: 10 years give 24 grid columns, 22 of them data, with the last pair in 22 and
// 23.
void CReceitasView::Disposicao() {
    m_nColunasDados = 2 * m_nAnos + 2;
    m_grade.SetCols(2L * m_nAnos + 4);
    m_grade.SetColWidth(2, kLarguraUnidade);
    for (int y = 0; y < m_nAnos; ++y) {
        m_grade.SetCellText(0, ColunaValor(y), grade_anos::TituloAno(y));
        m_grade.SetCellText(1, ColunaQuantidade(y), "Quant.");
        m_grade.SetCellText(1, ColunaValor(y), "Valor");
        m_grade.SetColWidth(ColunaQuantidade(y), grade_anos::kLarguraAno);
        m_grade.SetColWidth(ColunaValor(y), grade_anos::kLarguraAno);
    }
    grade_anos::Pintar(m_grade, LinhaTotal(), 1, 2L * m_nAnos + 3, kCorSecao);
}

// The document's getters take a year and a product but no scenario, so the scenario must be
// applied first; if that fails, the cells stay as they were.
void CReceitasView::Calcular() {
    if (m_bSemListas || !m_pDoc->AplicarCenario(m_nCenario)) return;
    CWaitCursor espera;
    // The earlier redraw state is restored at the end, so a caller that had switched drawing off
    // keeps it off.
    const bool bRedesenhar = m_grade.GetRedraw();
    m_grade.SetRedraw(false);
    std::string texto;
    auto escrever = [&](long r, long c, double v) {
        FormatarValor(texto, v, 0);
        m_grade.SetCellText(r, c, texto);
    };
    // Product by product (the grid keeps its cells row by row), rows by market: export,
    // inside the state, other states.
    for (int p = 0; p < m_nProdutos; ++p)
        for (int y = 0; y < m_nAnos; ++y) {
            double q[3], v[3];
            // Export is the last output of both getters but goes to index 0, to match the order of
            // kMercados.
            m_pDoc->GetQuantidadeMercados(y, p, q[1], q[2], q[0]);
            m_pDoc->GetReceitaMercados(y, p, v[1], v[2], v[0]);
            for (int k = 0; k < 3; ++k) {
                escrever(LinhaProduto(p) + k, ColunaQuantidade(y), q[k]);
                escrever(LinhaProduto(p) + k, ColunaValor(y), v[k]);
            }
        }
    for (int y = 0; y < m_nAnos; ++y) escrever(LinhaTotal(), ColunaValor(y), m_pDoc->GetReceitaTotal(y));
    m_grade.SetRedraw(bRedesenhar);
}

// The spin has already changed m_nCenario through CenarioSpin, so Calcular reads the new scenario.
// Product rows and labels are kept.
void CReceitasView::OnCenarioMudou(int nCenario) {
    DefinirTitulo(grade_anos::TituloCenario(kTitulo, nCenario));
    m_nAnos = m_pDoc->GetNumAnos(nCenario);
    m_grade.SetRedraw(false);
    Disposicao();
    m_grade.SetRedraw(true);
    if (m_grade.GetRows() > 2) {
        m_grade.SetRow(2);
        m_grade.SetCol(2);
    }
    Calcular();
}

void CReceitasView::OnDestroy() {
    CResultadosView::OnDestroy();
    if (m_pDoc && m_pDoc->m_bListasCarregadas) m_pDoc->LiberarListas();
    // The slot is cleared only while it still holds this view's frame.
    if (m_pDoc && m_pDoc->m_pFrameReceitas == GetParentFrame()) m_pDoc->m_pFrameReceitas = nullptr;
}
