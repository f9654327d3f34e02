/*
 * Works out a study's yearly sales, costs, taxes, working capital and cash flow from the
 * document's lists, evaluating the formulas afresh on every call. The constructor copies the item
 * values, adjusted for one scenario, into three tables; later calls take prices, growth and shares
 * from these, but tax rates and payment terms from the document itself. The cash flow builds the
 * working capital table, and both add up revenue, costs and taxes, which rest on the quantity
 * sold. The scenario tables are filled only at construction, so an edit of the items needs a new
 * object.
 */
#include "model/referencia/ReferenciaMotor.h"

#include "model/TiposDado.h"

#include <algorithm>
#include <cmath>

namespace {

// Scenario 0 is the base, 1 to 3 add that many steps of an item's variation and 4 to 6 subtract
// them. A price of 50 with a variation of 10 becomes 60 in scenario 2 and 35 in scenario 6.
const int kMult[7] = {0, 1, 2, 3, -1, -2, -3};

// Compounds the two rates instead of adding them: 10 and 5 give 1.10 * 1.05, so 15.5 percent. The
// scenario shifts only the risk rate, in percentage points.
double TaxaComposta(const RegistroEstudo& r, int s) {
    return ((1 + r.dTaxaRemuneracao / 100) * (1 + r.dTaxaRisco / 100 + kMult[s] * r.dVariacaoRisco / 100) - 1) * 100;
}

int Horizonte(const RegistroEstudo& r, int s) {
    // A typed period outside 2 to 120 becomes 2, not the nearest limit, so 121 also gives 2.
    if (!r.bPeriodoPelaTMA) return (r.nAnosPeriodo >= 2 && r.nAnosPeriodo <= 120) ? r.nAnosPeriodo : 2;
    double t = TaxaComposta(r, s);
    // The logarithm below would be zero, negative or undefined here, so the longest horizon is
    // taken.
    if (t <= 0) return 120;
    // The first whole year by which money at this rate grows a hundredfold: at 15.5 percent, 4.605
    // / 0.1441 = 31.96, so 32 years.
    int n = int(std::ceil(std::log(100.0) / std::log(1 + t / 100)));
    return n > 120 ? 120 : n;
}

// Takes the smallest of the record's count, the loaded list and the table limit, so that a loop
// over the result stays inside all three. A negative count or a null list gives 0.
int Contar(const RegistroEstudo& r, const CListaItens* l, int k, int nMax) {
    if (!l) return 0;
    return std::max(0, std::min({r.anQuantidade[k], l->GetSize(), nMax}));
}

// A "last year" column: whole years, the horizon when below one year.
int Limite(double c, int N) { return c >= 1 ? int(std::min(c, 1e6)) : N; }

} // namespace

// The document and its record are kept by reference and must outlive this object. The horizon and
// the counts are set first because the adjustment below loops over the counts.
ReferenciaMotor::ReferenciaMotor(const CQuorimexDoc& doc, int s) : m_doc(doc), m_r(*doc.m_pEstudo), m_nCenario(s) {
    m_nAnos = Horizonte(m_r, s);
    m_nP = Contar(m_r, doc.m_pProdutos, QTD_PRODUTOS, 500);
    m_nI = Contar(m_r, doc.m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS, 500);
    m_nO = Contar(m_r, doc.m_pDemaisInsumos, QTD_DEMAIS_INSUMOS, 500);
    const int m = kMult[s];
    auto aplicar = [&](const CListaItens& lista, int n, LinhaCenario* tab, bool bProduto) {
        for (int i = 0; i < n; ++i) {
            const RegistroItem& it = *lista[i];
            for (int k = 0; k < (bProduto ? 14 : 9); ++k) {
                double b = it.adBase[k], d = it.adVariacao[k], v;
                // Last-year columns are years, not amounts, so the scenario leaves them alone. An
                // input's quantity in column 0 is held too; only the other inputs get theirs
                // rescaled further down.
                bool fixa = bProduto ? (k == 6 || k == 10) : (k == 0 || k == 5);
                // Shares move in percentage points and stay within 0 and 100: 95 with a variation
                // of 10 gives 100 in scenario 1, not 105.
                bool part = bProduto ? (k >= 11 && k <= 13) : (k >= 6 && k <= 8);
                // Growth rates move in points as well, without limits: 5 with a variation of 2
                // gives 11 in scenario 3, where a price of 5 would give 5.3.
                bool pontos = bProduto && k >= 1 && k <= 5;
                if (s == 0 || fixa) v = b;
                else if (part) v = std::clamp(b + m * d, 0.0, 100.0);
                else if (pontos) v = b + m * d;
                else v = b * (1 + m * d / 100);
                tab[i].adValor[k] = v;
            }
        }
    };
    aplicar(*doc.m_pProdutos, m_nP, m_aProdutos, true);
    aplicar(*doc.m_pInsumosPrincipais, m_nI, m_aInsumos, false);
    aplicar(*doc.m_pDemaisInsumos, m_nO, m_aDemais, false);
    if (s != 0) {
        // Other inputs follow the total product quantity, not their own variation. If the products
        // go from 400 to 440 in all, a quantity of 20 becomes 22; with no base quantity it stays
        // as it was.
        double V = 0, B = 0;
        for (int p = 0; p < m_nP; ++p) {
            V += m_aProdutos[p].adValor[0];
            B += (*doc.m_pProdutos)[p]->adBase[0];
        }
        if (B > 0)
            for (int o = 0; o < m_nO; ++o) m_aDemais[o].adValor[0] = (*doc.m_pDemaisInsumos)[o]->adBase[0] * V / B;
    }
}

// Demand growth since year 0. Years 1 to 4 have their own rates; from year 5 the fifth rate
// repeats until its last year.
double ReferenciaMotor::Fator(int n, int p) const {
    const double* c = m_aProdutos[p].adValor;
    if (n == 0) return 1;
    double F = 1;
    if (n <= 4) {
        for (int k = 1; k <= n; ++k) F *= 1 + c[k] / 100;
        return F;
    }
    int L = Limite(c[6], m_nAnos);
    // Keeps the exponent below from going negative when the last year comes before the fifth.
    if (L < 5) L = 5;
    // With a last year of 8, year 7 uses exponent 3 and year 8 onwards keeps 3, so growth stops
    // after year 7.
    int e = n < L ? n - 4 : L - 5;
    return (1 + c[1] / 100) * (1 + c[2] / 100) * (1 + c[3] / 100) * (1 + c[4] / 100) * std::pow(1 + c[5] / 100, e);
}

// Sells the lesser of demand and what the critical input can yield. A product with no mass
// balance, or whose critical input is out of range, has capacity 0 and so sells nothing.
double ReferenciaMotor::Quantidade(int n, int p) const {
    double dem = Fator(n, p) * m_aProdutos[p].adValor[0];
    double cap = 0;
    if (p < m_doc.m_pBalancoMassa->GetSize()) {
        const RegistroBalancoMassa& mb = *(*m_doc.m_pBalancoMassa)[p];
        if (mb.nInsumoCritico >= 0 && mb.nInsumoCritico < m_nI)
            cap = (mb.dRendimento / 100) * (mb.dPercMaximo / 100) * m_aInsumos[mb.nInsumoCritico].adValor[0];
    }
    return dem < cap ? dem : cap;
}

// Splits revenue into three markets: U and V share the price in column 7, W uses column 8. The
// shares are not scaled to 100, so a lower sum means lower revenue.
void ReferenciaMotor::Mercados(int n, int p, double& U, double& V, double& W) const {
    const double* c = m_aProdutos[p].adValor;
    int L = Limite(c[10], m_nAnos);
    // With a last year of 3, years 0, 1 and 2 use powers 0, 1 and 2, and later years keep power 2.
    double h = n == 0 ? 1 : (n < L ? std::pow(1 + c[9] / 100, n) : std::pow(1 + c[9] / 100, L - 1));
    double q = Quantidade(n, p);
    U = q * h * c[7] * c[12] / 100;
    V = q * h * c[7] * c[13] / 100;
    W = q * h * c[8] * c[11] / 100;
}

double ReferenciaMotor::Receita(int n, int p) const {
    double U, V, W;
    Mercados(n, p, U, V, W);
    return U + V + W;
}

double ReferenciaMotor::CustoPrincipal(int n, int j) const {
    double C = 0;
    for (int p = 0; p < m_nP; ++p) {
        if (p >= m_doc.m_pBalancoMassa->GetSize()) continue;
        const RegistroBalancoMassa& mb = *(*m_doc.m_pBalancoMassa)[p];
        // An input marked as a by-product of this product costs nothing for it.
        C += Quantidade(n, p) * (mb.abCoproduto[j] ? 0 : mb.adCoeficiente[j]);
    }
    const double* c = m_aInsumos[j].adValor;
    // Average unit cost weighted by purchase shares: costs 10, 12 and 20 at 50, 30 and 20 percent
    // give 12.6.
    double A = (c[1] * c[6] + c[2] * c[7] + c[3] * c[8]) / 100;
    int L = Limite(c[5], m_nAnos);
    int e = n < L ? n : L - 1;
    return C * A * std::pow(1 + c[4] / 100, e);
}

// Follows demand through Fator, not the quantity sold, so a capacity limit does not lower this
// cost. Base quantities weigh the growth: 100 at factor 1.1 and 300 at 1.3 give 500 / 400 = 1.25.
double ReferenciaMotor::CustoDemais(int n, int o) const {
    const double* c = m_aDemais[o].adValor;
    double base = c[0] * (c[1] * c[6] + c[2] * c[7] + c[3] * c[8]) / 100;
    if (n == 0) return base;
    double T = 0, S = 0;
    for (int p = 0; p < m_nP; ++p) {
        T += m_aProdutos[p].adValor[0];
        S += Fator(n, p) * m_aProdutos[p].adValor[0];
    }
    if (T > 0) base *= S / T;
    int L = Limite(c[5], m_nAnos);
    int e = n < L ? n : L - 1;
    return base * std::pow(1 + c[4] / 100, e);
}

// Taxes on sales less credits on purchases, so the total may be negative.
double ReferenciaMotor::Impostos(int n, bool bFluxo) const {
    double tot = 0;
    for (int p = 0; p < m_nP; ++p) {
        const double* e = (*m_doc.m_pProdutos)[p]->adImpostos;
        double U, V, W;
        Mercados(n, p, U, V, W);
        double R = U + V + W;
        // Prices carry these rates on top, so dividing recovers the net base: 110 at 10 percent is
        // a base of 100 and a tax of 10.
        double i9 = 1 + e[9] / 100, i10 = 1 + e[10] / 100, i11 = 1 + e[11] / 100;
        tot += U * e[0] / 100 / i9 + V * e[1] / 100 / i10 + W * e[2] / 100 / i11;
        tot += U * e[9] / 100 / i9 + V * e[10] / 100 / i10 + W * e[11] / 100 / i11;
        tot += (U / i9 + V / i10) * e[3] / 100 + W * e[4] / 100 / i11;
        tot += (U / i9 + V / i10) * e[5] / 100 + W * e[6] / 100 / i11;
        tot += R * e[7] / 100 + R * e[8] / 100;
    }
    auto insumo = [&](const double* f, const double* sc, double C) {
        // Purchases are split by their shares: the M part adds tax, while A and B give credits on
        // their net value.
        double A = C * sc[7] / 100, B = C * sc[8] / 100, M = C * sc[6] / 100;
        double i2 = 1 + f[2] / 100, i3 = 1 + f[3] / 100;
        tot += M * f[4] / 100;
        tot -= A * f[0] / 100 / i2 + B * f[1] / 100 / i3 + A * f[2] / 100 / i2 + B * f[3] / 100 / i3;
        // These further credits count only in the cash flow; the working capital passes false.
        if (bFluxo) {
            tot -= A * f[5] / 100 / i2 + B * f[5] / 100 / i3 + M * f[6] / 100;
            tot -= A * f[7] / 100 / i2 + B * f[7] / 100 / i3 + M * f[8] / 100;
        }
    };
    for (int j = 0; j < m_nI; ++j) insumo((*m_doc.m_pInsumosPrincipais)[j]->adImpostos, m_aInsumos[j].adValor, CustoPrincipal(n, j));
    for (int o = 0; o < m_nO; ++o) insumo((*m_doc.m_pDemaisInsumos)[o]->adImpostos, m_aDemais[o].adValor, CustoDemais(n, o));
    return tot;
}

double ReferenciaMotor::Manutencao(bool bFluxo) const {
    if (!m_r.bCalculado) return 0;
    const CListaItens& benf = *m_doc.m_pBenfeitorias;
    const CListaItens& eq = *m_doc.m_pEquipamentos;
    int nB = Contar(m_r, &benf, QTD_BENFEITORIAS, 1000), nE = Contar(m_r, &eq, QTD_EQUIPAMENTOS, 1000);
    // Without equipment the working capital drops the buildings' part too, while the cash flow
    // keeps it.
    if (!bFluxo && nE < 1) return 0;
    double V = 0, VL = 0;
    for (int i = 0; i < nB; ++i) {
        V += benf[i]->adBase[6];
        VL += benf[i]->adBase[1] * benf[i]->adBase[6];
    }
    // The mean is weighted by value before dividing: 1000 at 10 and 3000 at 30 average 25, giving
    // 4000 / 25 = 160, not 100 + 100.
    double L = V != 0 ? VL / V : 0;
    double parte = L != 0 ? V / L : 0;
    double E = 0, novo = 0;
    for (int i = 0; i < nE; ++i) {
        E += eq[i]->adBase[7] * eq[i]->adBase[8] / 100;
        novo += eq[i]->adBase[7];
    }
    if (!bFluxo) return parte + E;
    if (!m_r.bManutencaoCriticidade) return parte + m_r.dCustoManutencaoPredeterminado;
    return parte + (novo != 0 ? E : 0);
}

void ReferenciaMotor::CapitalGiro(CTabelaPeriodos& t) const {
    t.SetSize(17);
    const int N = m_nAnos;
    for (int l = 0; l < 17; ++l)
        for (int y = 0; y < 120; ++y) t[l][y] = 0;
    // Collects each year's total spending across the loops below. Rows 4 and 7 depend on it, so
    // they come after costs, taxes and maintenance are in.
    double T[120] = {};
    const CListaItens& fixos = *m_doc.m_pCustosFixos;
    const CListaItens& vars = *m_doc.m_pCustosVariaveis;
    int nF = Contar(m_r, &fixos, QTD_CUSTOS_FIXOS, 1000), nV = Contar(m_r, &vars, QTD_CUSTOS_VARIAVEIS, 1000);
    for (int i = 0; i < nF; ++i)
        for (int y = 0; y < N; ++y) {
            double k = fixos[i]->adBase[1] * fixos[i]->adBase[0] / 100;
            T[y] += k;
            t[12][y] += k * fixos[i]->adCapitalGiro[0] / 100 * fixos[i]->adCapitalGiro[1] / 360;
        }
    for (int i = 0; i < nV; ++i)
        for (int y = 0; y < N; ++y) {
            double Ry = 0;
            for (int p = 0; p < m_nP; ++p) Ry += Receita(y, p);
            double k = vars[i]->adBase[0] / 100 * Ry;
            T[y] += k;
            t[12][y] += k * vars[i]->adCapitalGiro[0] / 100 * vars[i]->adCapitalGiro[1] / 360;
        }
    for (int j = 0; j < m_nI; ++j)
        for (int y = 0; y < N; ++y) {
            const double* g = (*m_doc.m_pInsumosPrincipais)[j]->adCapitalGiro;
            double c = CustoPrincipal(y, j);
            t[0][y] += c * g[0] / 360;
            if (g[2] != 0) t[2][y] += c * g[1] / g[2];
            t[9][y] += c * g[3] / 100 * g[4] / 360;
            T[y] += c;
        }
    for (int o = 0; o < m_nO; ++o)
        for (int y = 0; y < N; ++y) {
            const double* g = (*m_doc.m_pDemaisInsumos)[o]->adCapitalGiro;
            double c = CustoDemais(y, o);
            t[1][y] += c * g[0] / 360;
            if (g[2] != 0) t[3][y] += c * g[1] / g[2];
            t[10][y] += c * g[3] / 100 * g[4] / 360;
            T[y] += c;
        }
    for (int y = 0; y < N; ++y) {
        double imp = Impostos(y, false);
        T[y] += imp;
        t[11][y] = m_r.nDiasPagamentoImpostos * imp / 360;
        for (int p = 0; p < m_nP; ++p) {
            const double* g = (*m_doc.m_pProdutos)[p]->adCapitalGiro;
            t[5][y] += Receita(y, p) * g[1] / 360 * g[2] / 100;
        }
    }
    double M = Manutencao(false);
    for (int y = 0; y < N; ++y) T[y] += M;
    // These sums are not reset between years, so the mean term of year y weighs all revenue from
    // year 0 to y. Maintenance is taken back out of the spending it multiplies.
    double SR = 0, SD = 0;
    for (int y = 0; y < N; ++y) {
        for (int p = 0; p < m_nP; ++p) {
            SR += Receita(y, p);
            SD += Receita(y, p) * (*m_doc.m_pProdutos)[p]->adCapitalGiro[0] / 360;
        }
        t[4][y] = SR != 0 ? (T[y] - M) * SD / SR : 0;
    }
    for (int y = 0; y < N; ++y) {
        t[7][y] = m_r.nDiasCaixaMinimo / 360.0 * T[y];
        // Row 7 must be set before this sum of needs; rows 9 to 12 are the sources set against
        // them.
        for (int l = 0; l <= 7; ++l) t[8][y] += t[l][y];
        for (int l = 9; l <= 12; ++l) t[13][y] += t[l][y];
        t[14][y] = t[8][y] - t[13][y];
        t[15][y] = y == 0 ? t[14][0] : t[14][y] - t[14][y - 1];
    }
    double r = TaxaComposta(m_r, m_nCenario);
    // Year 0 is discounted by half a year and year i by i + 1 years: at 21 percent the divisors
    // start 1.1, 1.4641.
    double vp = t[15][0] / std::pow(1 + r / 100, 0.5);
    for (int i = 1; i <= N - 1; ++i) vp += t[15][i] / std::pow(1 + r / 100, i - 1 + 1) / (1 + r / 100);
    t[16][0] = vp;
}

void ReferenciaMotor::FluxoCaixa(CTabelaPeriodos& t) const {
    CTabelaPeriodos cg;
    CapitalGiro(cg);
    t.SetSize(23);
    const int N = m_nAnos;
    for (int l = 0; l < 23; ++l)
        for (int y = 0; y < 120; ++y) t[l][y] = 0;
    const CListaItens& fixos = *m_doc.m_pCustosFixos;
    const CListaItens& vars = *m_doc.m_pCustosVariaveis;
    int nF = Contar(m_r, &fixos, QTD_CUSTOS_FIXOS, 1000), nV = Contar(m_r, &vars, QTD_CUSTOS_VARIAVEIS, 1000);
    double v = m_r.adValorEconomico[m_nCenario], R = m_r.dValorReedicao;
    // The part of the buildings' value outside dPercEdificacoes is depreciated with the machines:
    // 10000 at 60 percent leaves 6000 in B and moves 4000 to Q.
    double I = (1 - m_r.dPercEdificacoes / 100) * m_r.dValorBenfeitorias, B = m_r.dValorBenfeitorias - I;
    double Q = m_r.dValorEquipamentos + m_r.dValorEnxoval + I;
    double te = m_r.nVidaEdificacoes ? 1.0 / m_r.nVidaEdificacoes : 0, tm = m_r.nVidaMaquinas ? 1.0 / m_r.nVidaMaquinas : 0;
    double de = 0, dm = 0;
    // Depreciation is full when the economic value exceeds R, proportional below it (half for 3000
    // against 6000) and nil at zero or less.
    if (v > R) { de = B * te; dm = Q * tm; }
    else if (v > 0) { de = B * v / R * te; dm = Q * v / R * tm; }
    double r = TaxaComposta(m_r, m_nCenario);
    for (int y = 0; y < N; ++y) {
        t[19][y] = cg[15][y];
        for (int i = 0; i < nF; ++i) t[7][y] += fixos[i]->adBase[1];
        double Ry = 0;
        for (int p = 0; p < m_nP; ++p) Ry += Receita(y, p);
        for (int i = 0; i < nV; ++i) t[6][y] += vars[i]->adBase[0] / 100 * Ry;
        for (int j = 0; j < m_nI; ++j) t[4][y] += CustoPrincipal(y, j);
        for (int o = 0; o < m_nO; ++o) t[5][y] += CustoDemais(y, o);
        t[1][y] = Ry;
        t[2][y] = Impostos(y, true);
        t[8][y] = Manutencao(true);
        t[13][y] = y < m_r.nVidaMaquinas ? de + dm : (y < m_r.nVidaEdificacoes ? de : 0);
        t[0][y] = t[1][y] - t[2][y];
        t[3][y] = t[4][y] + t[5][y] + t[6][y];
        t[9][y] = t[0][y] - t[3][y] - t[7][y] - t[8][y];
        // Both rows show the same amount, but row 12 adds it only once.
        t[10][y] = t[11][y] = t[9][y] * m_r.dCoefValorizacao / 100;
        t[12][y] = t[9][y] + t[10][y];
        t[14][y] = t[12][y] - t[13][y];
        double C = t[14][y];
        // The additional rate applies only above the limit: with limit 240 and rates 15 and 25, a
        // base of 300 pays 36 + 15 = 51, and a loss pays nothing.
        t[16][y] = C <= 0 ? 0
                   : C <= m_r.dLimiteIR ? C * m_r.dAliquotaIR / 100
                                        : m_r.dLimiteIR * m_r.dAliquotaIR / 100 + (C - m_r.dLimiteIR) * m_r.dAliquotaIRAdicional / 100;
        t[17][y] = C > 0 ? C * m_r.dAliquotaCS / 100 : 0;
        t[15][y] = t[16][y] + t[17][y];
        t[18][y] = t[12][y] - t[15][y];
        t[20][y] = t[18][y] - t[19][y];
        t[21][y] = t[1][y] != 0 ? t[18][y] / t[1][y] * 100 : 0;
        double vp = 0;
        // Row 22 accumulates: year y holds the present value of all flows up to it, with year 0
        // discounted by a full year.
        for (int i = 0; i <= y; ++i) vp += t[18][i] / std::pow(1 + r / 100, i + 1);
        t[22][y] = vp;
    }
}
