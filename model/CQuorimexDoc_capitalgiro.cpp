// Working capital of a scenario.
#include "model/CQuorimexDoc_motor.h"
#include "model/Taxas.h"
#include "model/TitulosMotor.h"

#include <algorithm>
#include <cmath>

namespace motor {

// Builds the working-capital table of one scenario, one row per need or source of funds and one
// column per year. The scenario is applied first, then the engine cache supplies yearly revenue,
// input costs and taxes, and each cost block adds both to its own row and to a running yearly
// total. That total later drives the finished-product stock and the minimum cash, so the blocks
// must run before them. Subtotals, yearly investment and present value close the table. The item
// count and maintenance helpers also serve the cash flow; the count treats a null list or a
// negative quantity as no items.
int ContagemItensLista(const RegistroEstudo& r, const CListaItens* pLista, int nIndiceQuantidade) {
    if (!pLista) return 0;
    const int n = std::min(r.anQuantidade[nIndiceQuantidade], pLista->GetSize());
    return n < 0 ? 0 : n;
}

// The improvements' share of the maintenance: their new value over their mean life
// weighted by new value (0 without value or life).
double ManutencaoBenfeitorias(const RegistroEstudo& r, const CListaItens* pBenfeitorias) {
    const int n = ContagemItensLista(r, pBenfeitorias, QTD_BENFEITORIAS);
    double V = 0.0, dVidaValor = 0.0;
    for (int i = 0; i < n; ++i) {
        const RegistroItem& b = *(*pBenfeitorias)[i];
        V += b.adBase[6];
        dVidaValor += b.adBase[1] * b.adBase[6];
    }
    // Weighting by value lets costly items dominate the mean life: 100 over 10 years and 300 over
    // 20 give L = 7000 / 400 = 17.5, so the yearly share is 400 / 17.5, about 22.86.
    const double L = V != 0.0 ? dVidaValor / V : 0.0;
    return L != 0.0 ? V / L : 0.0;
}

double ManutencaoCriticidade(const RegistroEstudo& r, const CListaItens* pEquipamentos, double& dCustoNovo) {
    const int n = ContagemItensLista(r, pEquipamentos, QTD_EQUIPAMENTOS);
    double E = 0.0;
    // Cleared before the loop because callers pass an uninitialised variable; with no equipment
    // both results are 0.
    dCustoNovo = 0.0;
    for (int i = 0; i < n; ++i) {
        const RegistroItem& e = *(*pEquipamentos)[i];
        // Column 8 is a percentage of the new cost in column 7: 200 at 5 adds 10 to E and 200 to
        // dCustoNovo.
        E += e.adBase[7] * e.adBase[8] / 100.0;
        dCustoNovo += e.adBase[7];
    }
    return E;
}

} // namespace motor

bool CQuorimexDoc::CalcularCapitalGiro(int nCenario, CTabelaPeriodos& t) {
    if (!AplicarCenario(nCenario)) return false;
    if (t.GetSize() < NUM_LINHAS_CAPITAL_GIRO) t.SetSize(NUM_LINHAS_CAPITAL_GIRO);
    // The stored table is reused only while the lists are fixed and both the scenario and
    // bCalculado match, since bCalculado decides whether maintenance enters the costs.
    if (m_bListasFixas && m_nCenarioCapitalGiroFixo == nCenario && m_bCalculadoCapitalGiroFixo == m_pEstudo->bCalculado) {
        for (int l = 0; l < NUM_LINHAS_CAPITAL_GIRO; ++l) t[l] = m_capitalGiroFixo[l];
        // This path returns before the cache is prepared, so the year count and the study's
        // present value are set here as well.
        m_nAnosTabelas = GetNumAnos(nCenario);
        m_pEstudo->dValorPresenteCapitalGiro = t[CG_VALOR_PRESENTE][0];
        return true;
    }
    const CacheMotor& c = PrepararCache(true);
    const RegistroEstudo& r = *m_pEstudo;
    const int N = c.nAnos;
    // Rows are accumulated with += below, so the first N years must start at zero; columns past N
    // are left as they were.
    for (int l = 0; l < NUM_LINHAS_CAPITAL_GIRO; ++l)
        for (int y = 0; y < N; ++y) t[l][y] = 0.0;

    // T gathers the whole cost of each year: fixed, variable, inputs, taxes and finally
    // maintenance.
    double T[MAX_ANOS] = {};
    double R[MAX_ANOS] = {};
    for (int y = 0; y < N; ++y) R[y] = c.adReceitaTotal[std::size_t(y)];

    // Fixed costs at their working-capital percentage; variable costs on the revenue.
    const int nFixos = motor::ContagemItensLista(r, m_pCustosFixos, QTD_CUSTOS_FIXOS);
    for (int i = 0; i < nFixos; ++i) {
        const RegistroItem& f = *(*m_pCustosFixos)[i];
        // A fixed cost of 1200 at 50 percent gives k = 600 each year; with 60 percent of it paid
        // 30 days later, costs payable rise by 600 * 0.6 * 30 / 360 = 30.
        const double k = f.adBase[1] * f.adBase[0] / 100.0;
        const double dAPagar = k * f.adCapitalGiro[0] / 100.0 * f.adCapitalGiro[1] / 360.0;
        for (int y = 0; y < N; ++y) {
            T[y] += k;
            t[CG_CUSTOS_A_PAGAR][y] += dAPagar;
        }
    }
    const int nVariaveis = motor::ContagemItensLista(r, m_pCustosVariaveis, QTD_CUSTOS_VARIAVEIS);
    for (int i = 0; i < nVariaveis; ++i) {
        const RegistroItem& v = *(*m_pCustosVariaveis)[i];
        for (int y = 0; y < N; ++y) {
            // The cost is a percentage of revenue, so unlike a fixed cost it has to be worked out
            // again for each year.
            const double k = v.adBase[0] / 100.0 * R[y];
            T[y] += k;
            t[CG_CUSTOS_A_PAGAR][y] += k * v.adCapitalGiro[0] / 100.0 * v.adCapitalGiro[1] / 360.0;
        }
    }

    // Inputs: stock, process and purchases paid later.
    auto insumos = [&](const CListaItens& lista, int nItens, bool bPrincipal, int nEstoque, int nProcesso, int nCompra) {
        // The __restrict pointers promise that the three rows and T do not overlap, so each call
        // must pass three different row numbers.
        double* __restrict pEstoque = t[nEstoque].adValor;
        double* __restrict pProcesso = t[nProcesso].adValor;
        double* __restrict pCompra = t[nCompra].adValor;
        double* __restrict pTotal = T;
        for (int j = 0; j < nItens; ++j) {
            const double* g = lista[j]->adCapitalGiro;
            const double g0 = g[0], g1 = g[1], g2 = g[2], g3 = g[3], g4 = g[4];
            const double* __restrict pCusto = (bPrincipal ? c.adCustoPrincipal : c.adCustoDemais).data() + c.Indice(j, 0);
            for (int y = 0; y < N; ++y) pEstoque[y] += pCusto[y] * g0 / 360.0;
            // A zero divisor means the item adds nothing to the process row; its stock, purchases
            // and total cost still count.
            if (g2 != 0.0)
                for (int y = 0; y < N; ++y) pProcesso[y] += pCusto[y] * g1 / g2;
            // With a yearly cost of 3600, g3 = 50 and g4 = 45, the purchases paid later are 3600 *
            // 0.5 * 45 / 360 = 225.
            for (int y = 0; y < N; ++y) pCompra[y] += pCusto[y] * g3 / 100.0 * g4 / 360.0;
            for (int y = 0; y < N; ++y) pTotal[y] += pCusto[y];
        }
    };
    insumos(*m_pInsumosPrincipais, c.nInsumos, true, CG_INSUMOS_PRINCIPAIS_ESTOQUE, CG_INSUMOS_PRINCIPAIS_PROCESSO,
            CG_COMPRA_INSUMOS_PRINCIPAIS);
    insumos(*m_pDemaisInsumos, c.nDemais, false, CG_DEMAIS_INSUMOS_ESTOQUE, CG_DEMAIS_INSUMOS_PROCESSO,
            CG_COMPRA_DEMAIS_INSUMOS);

    // Taxes paid later, and the receivables (each year summing the products in list order).
    for (int y = 0; y < N; ++y) {
        const double dImpostos = c.adImpostosCapitalGiro[std::size_t(y)];
        T[y] += dImpostos;
        t[CG_IMPOSTOS][y] = r.nDiasPagamentoImpostos * dImpostos / 360.0;
    }
    double* __restrict pVenda = t[CG_VENDA_PRODUTOS].adValor;
    for (int p = 0; p < c.nProdutos; ++p) {
        const double* g = (*m_pProdutos)[p]->adCapitalGiro;
        const double g1 = g[1], g2 = g[2];
        const double* __restrict pReceita = c.adReceita.data() + c.Indice(p, 0);
        // Revenue of 3600 with g1 = 60 and g2 = 50 leaves 3600 * 60 / 360 * 0.5 = 300 receivable.
        for (int y = 0; y < N; ++y) pVenda[y] += pReceita[y] * g1 / 360.0 * g2 / 100.0;
    }

    // Maintenance, always by criticality here, and only once the study has equipment.
    double M = 0.0;
    // Without equipment M stays 0 even if there are improvements. The equipment's total new cost
    // is not needed here and is dropped.
    if (r.bCalculado && motor::ContagemItensLista(r, m_pEquipamentos, QTD_EQUIPAMENTOS) >= 1) {
        double dCustoNovo;
        M = motor::ManutencaoBenfeitorias(r, m_pBenfeitorias) +
            motor::ManutencaoCriticidade(r, m_pEquipamentos, dCustoNovo);
    }
    for (int y = 0; y < N; ++y) T[y] += M;

    // Finished products: the sums run on over the years.
    double dSomaR = 0.0, dSomaD = 0.0;
    // The sums are not reset, so year y uses the revenue-weighted mean of years 0 to y. If year 0
    // sells 100 of a 36-day product and year 1 sells 100 of a 72-day one, the factors are 10 / 100
    // = 0.1 and 30 / 200 = 0.15.
    for (int y = 0; y < N; ++y) {
        for (int p = 0; p < c.nProdutos; ++p) {
            const double Rp = c.adReceita[c.Indice(p, y)];
            dSomaR += Rp;
            dSomaD += Rp * (*m_pProdutos)[p]->adCapitalGiro[0] / 360.0;
        }
        // Maintenance is taken back out of T, so it weighs on the minimum cash but not on finished
        // products.
        t[CG_PRODUTOS_ACABADOS][y] = dSomaR != 0.0 ? (T[y] - M) * dSomaD / dSomaR : 0.0;
    }

    for (int y = 0; y < N; ++y) {
        t[CG_CAIXA_MINIMO][y] = r.nDiasCaixaMinimo / 360.0 * T[y];
        double dNec = 0.0;
        // Both subtotals run over consecutive row constants, so their order matters: a row placed
        // inside a range is summed with it. Minimum cash is the last need and must be written
        // before this loop.
        for (int l = CG_INSUMOS_PRINCIPAIS_ESTOQUE; l <= CG_CAIXA_MINIMO; ++l) dNec += t[l][y];
        t[CG_SUBTOTAL_NECESSIDADES][y] = dNec;
        double dDisp = 0.0;
        for (int l = CG_COMPRA_INSUMOS_PRINCIPAIS; l <= CG_CUSTOS_A_PAGAR; ++l) dDisp += t[l][y];
        t[CG_SUBTOTAL_DISPONIBILIDADES][y] = dDisp;
        t[CG_NECESSARIO_ANUAL][y] = dNec - dDisp;
        // Only the change in need is invested: needs of 100, 130 and 120 give 100, 30 and -10, the
        // last being a release of funds.
        t[CG_INVESTIMENTO][y] = y == 0 ? t[CG_NECESSARIO_ANUAL][0] : t[CG_NECESSARIO_ANUAL][y] - t[CG_NECESSARIO_ANUAL][y - 1];
    }

    // The first year's investment is discounted half a year, year y's y + 1 years.
    const double dTaxa = CalcularTaxaComposta(r.dTaxaRemuneracao, r.dTaxaRisco, r.dVariacaoRisco, nCenario);
    const double dBase = 1.0 + dTaxa / 100.0;
    // At a rate of 21 the first divisor is the square root of 1.21, so a first investment of 110
    // counts as 100.
    const double dVP = t[CG_INVESTIMENTO][0] / std::pow(dBase, 0.5) +
                       CalcularValorPresente(t, dTaxa, 1, N - 1, CG_INVESTIMENTO) / dBase;
    t[CG_VALOR_PRESENTE][0] = dVP;
    m_pEstudo->dValorPresenteCapitalGiro = dVP;
    // The copy is taken after the last row is written, along with the two values that the shortcut
    // at the top compares.
    if (m_bListasFixas) {
        m_capitalGiroFixo.SetSize(NUM_LINHAS_CAPITAL_GIRO);
        for (int l = 0; l < NUM_LINHAS_CAPITAL_GIRO; ++l) m_capitalGiroFixo[l] = t[l];
        m_nCenarioCapitalGiroFixo = nCenario;
        m_bCalculadoCapitalGiroFixo = m_pEstudo->bCalculado;
    }
    return true;
}
