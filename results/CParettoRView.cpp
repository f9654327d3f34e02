/*
 * Ranks the first-year revenue of each product in three markets. The grid gives every product
 * three consecutive rows, and MontarTabela and PreencherReceitas compute the same row number from
 * product and market, so names and figures meet. The base view's pass then sorts the rows, which
 * breaks that numbering until MontarTabela fills the grid again.
 */
#include "results/CParettoRView.h"

#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"

#include <string>

namespace {

const CParettoView::Coluna kColunas[] = {
    {"", 200},        {"Produtos", 2853}, {"Unid.", 1000},   {"Vendas", 1712},
    {"Quant.", 1000}, {"Valor", 1712},    {"% Calc.", 1000}, {"% Acum.", 1000},
};

// Same order as the quantity and revenue arrays in PreencherReceitas; change them together.
const char* const kMercados[3] = {"Mercado Externo", "Dentro da UF", "Fora da UF"};

} // namespace

CParettoRView::CParettoRView() : CParettoView(&CQuorimexDoc::m_pFrameParettoReceitas) {}

CParettoRView::~CParettoRView() = default;

std::string CParettoRView::Titulo() const {
    return std::string("Diagrama de Paretto Receitas - ") + g_szNomesCenarios[m_nCenario];
}

void CParettoRView::OnInitialUpdate() {
    CParettoView::OnInitialUpdate();
    m_nColunaOrdem = COLUNA_VALOR;
    m_nProdutos = CarregarListas() ? Itens(m_pDoc->m_pProdutos, true) : 0;
    IniciarTabela(kColunas, m_nColunas, 3L * m_nProdutos);
}

void CParettoRView::MontarTabela() {
    IniciarMontagem(kColunas, m_nColunas, "Receita Total");
    for (int p = 0; p < m_nProdutos; ++p) {
        const RegistroItem& it = *(*m_pDoc->m_pProdutos)[p];
        const std::string nome = cp1252::paraUtf8(it.szNome), unidade = cp1252::paraUtf8(it.szUnidade);
        for (int m = 0; m < 3; ++m) {
            // Row 0 holds the headings: product 2 in market 1 goes to row 3 * 2 + 1 + 1 = 8.
            const long r = 3L * p + m + 1;
            m_grade.SetCellText(r, 1, nome);
            m_grade.SetCellText(r, 2, unidade);
            m_grade.SetCellText(r, 3, kMercados[m]);
        }
    }
    if (m_pDoc->AplicarCenario(m_nCenario)) PreencherReceitas();
    m_grade.SetRedraw(true);
}

void CParettoRView::PreencherReceitas() {
    LimparGraficos();
    CQuorimexDoc& d = *m_pDoc;
    m_grade.SetRedraw(false);
    double dTotal = 0.0;
    std::string texto;
    for (int p = 0; p < m_nProdutos; ++p) {
        // The engine's first-year quantities and revenues, per market: inside the state, to
        // other states, exported; the rows show them exported first.
        double qE, qO, qX, vE, vO, vX;
        d.GetQuantidadeMercados(0, p, qE, qO, qX);
        d.GetReceitaMercados(0, p, vE, vO, vX);
        const double aq[3] = {qX, qE, qO}, av[3] = {vX, vE, vO};
        for (int m = 0; m < 3; ++m) {
            const long r = 3L * p + m + 1;
            FormatarValor(texto, aq[m], 0);
            m_grade.SetCellText(r, COLUNA_QUANTIDADE, texto);
            FormatarValor(texto, av[m], 0);
            m_grade.SetCellText(r, COLUNA_VALOR, texto);
            // Adds the unrounded revenue, while the pass reads back the rounded text for the
            // shares.
            dTotal += av[m];
        }
    }
    const double dLimite = d.m_pEstudo ? d.m_pEstudo->dParetoReceitas : 90.0;
    // The pass asks for the quantity after sorting, when the row number no longer tells product
    // and market, so it is read from the sorted row itself.
    ExecutarPareto(3L * m_nProdutos, COLUNA_VALOR, dTotal, dLimite, [this](long r, double) {
        return LerNumeroGrade(m_grade.GetCellText(r, COLUNA_QUANTIDADE));
    });
}
