/*
 * Ranks the costs of a scenario's first year in a grid and passes them to the base view's Pareto
 * pass. OnInitialUpdate counts the items and sizes the grid, which calls MontarTabela; that writes
 * names and units, applies the scenario and goes on to PreencherCustos for the amounts. Both walk
 * the rows in the same order (fixed costs, variable costs, main inputs, other inputs, taxes), and
 * only that agreement ties an amount to its name. The pass then sorts the rows, so a scenario
 * change has to start again from MontarTabela.
 */
#include "results/CParettoCView.h"

#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <string>

namespace {

const CParettoView::Coluna kColunas[] = {
    {"", 200}, {"Item", 2853}, {"Unid.", 1000}, {"Custo do Item", 2282}, {"% Calc.", 1000}, {"% Acum.", 1000},
};

const char* const kTributos[CParettoCView::NUM_TRIBUTOS] = {"ICMS", "PIS", "COFINS", "CPMF", "ISS", "IPI", "IMPORTAÇÃO"};

// The year's seven net taxes in the order of the rows; a tax whose credits exceed it is 0.
void TributosLiquidos(const ImpostosVenda& v, const ImpostosCompra& c, double (&ad)[CParettoCView::NUM_TRIBUTOS]) {
    // Taxes of 120 against credits of 150 give 0, not -30, so excess credits do not lower the
    // total cost.
    auto liquido = [](double d) { return d > 0.0 ? d : 0.0; };
    ad[0] = liquido(v.dIcmsEstado + v.dIcmsOutrosEstados + v.dIcmsExportacao - c.dCreditoIcmsEstado -
                    c.dCreditoIcmsOutrosEstados);
    ad[1] = liquido(v.dPisInterno + v.dPisExportacao - c.dCreditoPisInterno - c.dCreditoPisImportacao);
    ad[2] = liquido(v.dCofinsInterno + v.dCofinsExportacao - c.dCreditoCofinsInterno - c.dCreditoCofinsImportacao);
    ad[3] = v.dCpmf;
    ad[4] = v.dIss;
    ad[5] = liquido(v.dIpiEstado + v.dIpiOutrosEstados + v.dIpiExportacao - c.dCreditoIpiEstado -
                    c.dCreditoIpiOutrosEstados);
    ad[6] = c.dImpostoImportacao;
}

} // namespace

CParettoCView::CParettoCView() : CParettoView(&CQuorimexDoc::m_pFrameParettoCustos) {}

CParettoCView::~CParettoCView() = default;

std::string CParettoCView::Titulo() const {
    return std::string("Diagrama de Paretto Custos - ") + g_szNomesCenarios[m_nCenario];
}

void CParettoCView::OnInitialUpdate() {
    CParettoView::OnInitialUpdate();
    TituloGrafico(m_grafico1, "Custos", 8);
    TituloGrafico(m_grafico2, "Percentuais", 8);
    // Set before IniciarTabela, which already leads to the first sort; the row comparison reads
    // this column.
    m_nColunaOrdem = COLUNA_VALOR;
    if (CarregarListas()) {
        m_nFixos = Itens(m_pDoc->m_pCustosFixos, false);
        m_nVariaveis = Itens(m_pDoc->m_pCustosVariaveis, false);
        m_nInsumos = Itens(m_pDoc->m_pInsumosPrincipais, true);
        m_nDemais = Itens(m_pDoc->m_pDemaisInsumos, true);
    }
    // With 3 fixed costs, 2 variable costs, 4 main inputs and 1 other input, the items and taxes
    // fill rows 1 to 17 and the total is row 18.
    m_nLinhaTotal = m_bListas ? m_nFixos + m_nVariaveis + m_nInsumos + m_nDemais + NUM_TRIBUTOS + 1 : 0;
    IniciarTabela(kColunas, m_nColunas, m_nLinhaTotal - 1);
}

void CParettoCView::MontarTabela() {
    IniciarMontagem(kColunas, m_nColunas, "Custo Total");
    long r = 1;
    // The row counter runs on through the four calls and the taxes; a null unit means the item's
    // own.
    auto itens = [&](const CListaItens* pLista, int n, const char* szUnidade) {
        for (int i = 0; i < n; ++i, ++r) {
            const RegistroItem& it = *(*pLista)[i];
            m_grade.SetCellText(r, 1, cp1252::paraUtf8(it.szNome));
            m_grade.SetCellText(r, 2, szUnidade ? std::string(szUnidade) : cp1252::paraUtf8(it.szUnidade));
        }
    };
    itens(m_pDoc->m_pCustosFixos, m_nFixos, "Custo Fixo");
    itens(m_pDoc->m_pCustosVariaveis, m_nVariaveis, "Custo Variável");
    itens(m_pDoc->m_pInsumosPrincipais, m_nInsumos, nullptr);
    itens(m_pDoc->m_pDemaisInsumos, m_nDemais, nullptr);
    for (const char* szTributo : kTributos) {
        m_grade.SetCellText(r, 1, szTributo);
        m_grade.SetCellText(r++, 2, "Imposto");
    }
    if (m_pDoc->AplicarCenario(m_nCenario)) PreencherCustos();
    // Needed when the scenario could not be applied: the pass, which also turns drawing back on,
    // has not run then.
    m_grade.SetRedraw(true);
}

void CParettoCView::PreencherCustos() {
    LimparGraficos();
    CQuorimexDoc& d = *m_pDoc;
    double dTotal = 0.0;
    std::string texto;
    {
        CWaitCursor espera;
        m_grade.SetRedraw(false);
        long r = 1;
        // Writes an amount with 0 decimals and returns the value its text shows.
        auto escrever = [&](double dValor) {
            FormatarValor(texto, dValor, 0);
            m_grade.SetCellText(r++, COLUNA_VALOR, texto);
            // The total adds the unrounded amount: 1234.6 is returned as 1235 but adds 1234.6.
            dTotal += dValor;
            double dMostrado = 0.0;
            LerValorCString(texto, dMostrado);
            return dMostrado;
        };
        // This view's fixed cost is the share "% do Custo" of the cost, as in the costs view.
        for (int f = 0; f < m_nFixos; ++f) {
            const double* b = (*d.m_pCustosFixos)[f]->adBase;
            escrever(b[0] / 100.0 * b[1]);
        }
        const double dReceita = d.GetReceitaTotal(0);
        // A variable cost is a percentage of the first year's revenue: 5 % of 200000 gives 10000.
        for (int v = 0; v < m_nVariaveis; ++v) escrever((*d.m_pCustosVariaveis)[v]->adBase[0] / 100.0 * dReceita);
        // The credits and import duty start from the input costs in whole reais, as shown.
        m_adCustosInsumos.resize(std::size_t(m_nInsumos + m_nDemais));
        for (int j = 0; j < m_nInsumos; ++j) m_adCustosInsumos[std::size_t(j)] = escrever(d.GetCustoInsumoPrincipal(0, j));
        for (int o = 0; o < m_nDemais; ++o)
            m_adCustosInsumos[std::size_t(m_nInsumos + o)] = escrever(d.GetCustoDemaisInsumos(0, o));
        double adTributos[NUM_TRIBUTOS];
        // Comes after both input loops, because the purchase taxes are worked out from the vector
        // they fill.
        TributosLiquidos(d.GetImpostosVendaAno(0), d.GetImpostosCompraAno(m_adCustosInsumos), adTributos);
        for (double dTributo : adTributos) escrever(dTributo);
    }
    const double dLimite = d.m_pEstudo ? d.m_pEstudo->dParetoCustos : 95.0;
    ExecutarPareto(m_nLinhaTotal - 1, COLUNA_VALOR, dTotal, dLimite, [](long, double p) { return p; });
}
