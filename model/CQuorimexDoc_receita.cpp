// Growth, quantity sold, revenues and input costs of the applied scenario, and the
// per-scenario cache that computes each of them once per year.
#include "model/CQuorimexDoc_motor.h"
#include "model/Impostos.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace motor {

// Gives the number of rows that can be read from both the list and the scenario table: the
// smallest of the study's count, the list's size and MAX_LINHAS_CENARIO, and 0 for a null list or
// a negative count. With a count of 12 and a list of 9 the result is 9. The loops further down
// index lists and tables up to this number without checking again, so none of the limits can be
// dropped.
int ContagemItens(const RegistroEstudo& r, const CListaItens* pLista, int nIndiceQuantidade) {
    if (!pLista) return 0;
    int n = std::min(r.anQuantidade[nIndiceQuantidade], pLista->GetSize());
    n = std::min(n, MAX_LINHAS_CENARIO);
    return n < 0 ? 0 : n;
}

// Returns dBase to the power nExpoente from a table filled on the first use of each base with the
// powers 0..m_nMaior. Exponents outside that range go straight to std::pow and are not stored.
double Potencias::operator()(double dBase, int nExpoente) {
    if (nExpoente < 0 || nExpoente > m_nMaior) return std::pow(dBase, double(nExpoente));
    // The bit pattern is the key, so a NaN base finds its own entry again, which it would not do
    // under ==, and 0.0 and -0.0 keep separate rows.
    std::uint64_t nBits;
    std::memcpy(&nBits, &dBase, sizeof nBits);
    // The two bases used last are tried before the index is searched. They hold a position in
    // m_adPotencias and not a pointer, because the vector may move when a new base is appended.
    for (const std::optional<Ultima>& u : m_ultimas)
        if (u && u->nBits == nBits) return m_adPotencias[u->nIndice + std::size_t(nExpoente)];
    // The size before the append is where the new base's row starts, so power k sits at that
    // position plus k. The row has to be appended whole, before another base is added.
    auto [it, bNova] = m_indice.try_emplace(nBits, m_adPotencias.size());
    if (bNova)
        for (int k = 0; k <= m_nMaior; ++k) m_adPotencias.push_back(std::pow(dBase, double(k)));
    m_ultimas[1] = m_ultimas[0];
    m_ultimas[0] = Ultima{nBits, it->second};
    return m_adPotencias[it->second + std::size_t(nExpoente)];
}

// Turns a table column into the year in which growth stops. Anything below 1, and NaN, means no
// limit of its own and gives nAnos; fractions are cut, so 7.9 gives 7. Huge values are capped
// first because converting an out-of-range double to int is undefined.
int AnoLimite(double dColuna, int nAnos) {
    constexpr double dMaior = 1000000.0; // far beyond any horizon
    if (!(dColuna >= 1.0)) return nAnos;
    return dColuna > dMaior ? int(dMaior) : int(dColuna);
}

// Growth accumulated from year 0 to nAno. Columns 1 to 4 are the percentage rates of the first
// four years, and column 5 is compounded from year 5 until the limit in column 6. With rates of 10
// and 5, year 2 gives 1.10 * 1.05 = 1.155.
double FatorCrescimento(const LinhaCenario& P, int nAno, int nAnos, Potencias& pot) {
    const double* c = P.adValor;
    if (nAno <= 0) return 1.0;
    double F = 1.0;
    const int nPrimeiros = nAno < 4 ? nAno : 4;
    for (int k = 1; k <= nPrimeiros; ++k) F *= 1.0 + c[k] / 100.0;
    if (nAno < 5) return F;
    // Growth stops at year L, which repeats the level of year L - 1. With L = 8, year 7 uses
    // exponent 3 and so do year 8 and later ones. A limit below 5 is raised to 5, giving exponent
    // 0: the rates of years 1 to 4 still apply, and the level of year 4 is then kept.
    int L = AnoLimite(c[6], nAnos);
    if (L < 5) L = 5;
    const int nExpoente = nAno < L ? nAno - 4 : L - 5;
    return F * pot(1.0 + c[5] / 100.0, nExpoente);
}

// Output that the critical input allows: its column 0 times the yield and the maximum percentage,
// both in percent. With 1000 of input, a yield of 80 and a maximum of 50 the result is 400. A
// missing balance or a critical input outside the list gives 0, so the table is never read past
// its rows.
double CapacidadeProduto(const RegistroBalancoMassa* pBalanco, const LinhaCenario* aInsumos, int nInsumos) {
    if (!pBalanco) return 0.0;
    const int j = pBalanco->nInsumoCritico;
    if (j < 0 || j >= nInsumos) return 0.0;
    return (pBalanco->dRendimento / 100.0) * (pBalanco->dPercMaximo / 100.0) * aInsumos[j].adValor[0];
}

// Price index of a product, 1 in year 0 and compounded by column 9 from year 1. The limit in
// column 10 works as in the growth factor: with a rate of 10 and L = 3, year 1 gives 1.1, year 2
// gives 1.21 and later years stay at 1.21. L = 1 keeps the price flat.
double FatorPreco(const LinhaCenario& P, int nAno, int nAnos, Potencias& pot) {
    if (nAno <= 0) return 1.0;
    const int L = AnoLimite(P.adValor[10], nAnos);
    const int nExpoente = nAno < L ? nAno : L - 1;
    return pot(1.0 + P.adValor[9] / 100.0, nExpoente);
}

// Splits the revenue of quantity q at price index h. Both domestic markets use the price in column
// 7, with the shares in columns 12 and 13; export uses column 8 and the share in column 11. For q
// = 100, h = 1.1, a price of 20 and a share of 60 the result is 1320. The shares are percentages
// and are not normalised here, so they need not add up to 100.
void ReceitaMercados(const LinhaCenario& P, double q, double h, double& dEstado, double& dOutrosEstados,
                     double& dExportacao) {
    const double* c = P.adValor;
    dEstado = q * h * c[7] * c[12] / 100.0;
    dOutrosEstados = q * h * c[7] * c[13] / 100.0;
    dExportacao = q * h * c[8] * c[11] / 100.0;
}

// Same compounding as FatorPreco but with columns 4 and 5. There is no special case for year 0:
// its exponent is 0, which already gives 1.
double FatorCusto(const LinhaCenario& I, int nAno, int nAnos, Potencias& pot) {
    const int L = AnoLimite(I.adValor[5], nAnos);
    const int nExpoente = nAno < L ? nAno : L - 1;
    return pot(1.0 + I.adValor[4] / 100.0, nExpoente);
}

double CustoInsumoPrincipal(const LinhaCenario& I, double dConsumo, int nAno, int nAnos, Potencias& pot) {
    const double* c = I.adValor;
    // Mean unit price, weighting the prices in columns 1 to 3 by the percentages in columns 6 to
    // 8. Prices 10, 12 and 15 with shares 50, 30 and 20 give 5 + 3.6 + 3 = 11.6.
    const double A = (c[1] * c[6] + c[2] * c[7] + c[3] * c[8]) / 100.0;
    return dConsumo * A * FatorCusto(I, nAno, nAnos, pot);
}

// Cost of an input that follows total volume and not the mass balance. The base cost is the
// quantity in column 0 times the weighted mean price; later years scale it by dVolume /
// dVolumeBase and then by the cost index. A base cost of 500 with volume up from 1000 to 1100
// becomes 550 before the index. With a base volume of zero the ratio is skipped, which avoids the
// division and leaves the cost unscaled.
double CustoDemaisInsumos(const LinhaCenario& O, int nAno, int nAnos, double dVolume, double dVolumeBase,
                          Potencias& pot) {
    const double* c = O.adValor;
    double dCusto = c[0] * (c[1] * c[6] + c[2] * c[7] + c[3] * c[8]) / 100.0;
    if (nAno == 0) return dCusto;
    if (dVolumeBase > 0.0) dCusto *= dVolume / dVolumeBase;
    return dCusto * FatorCusto(O, nAno, nAnos, pot);
}

// On x86-64 built also for AVX2 processors (wider vectors, the same operations in the same
// order: no fused multiply-add), chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__)
#define QRX_TAMBEM_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define QRX_TAMBEM_AVX2
#endif
namespace {

// Matrix product: consumption of year n and input j is the sum over products of quantity (n, p)
// times coefficient (p, j). Quantities are stored year by year with a stride of nProdutos,
// coefficients product by product. Whole blocks go through the packed panels adQ and adK, and what
// does not fill a block goes through celula. Keeping the product order in both paths makes a
// cell's result independent of which path computed it.
QRX_TAMBEM_AVX2
void ConsumoEmBlocos(double* adConsumo, const double* adQuantidade, const double* adCoeficiente, int nAnos,
                     int nBalancos, int nProdutos, int nInsumos, std::vector<double>& adQ, std::vector<double>& adK) {
    // Each cell is summed over the products in list order starting from 0, as the plain sum
    // is. Blocks of BA years x BI inputs keep their sums in registers; the quantities and the
    // coefficients of a block are first laid out product after product, so they are read in
    // a row.
    constexpr int BA = 4, BI = 8;
    // Plain sum of one cell, used for the years and inputs left over at the edges of the blocks.
    auto celula = [&](int n, int j) {
        double dSoma = 0.0;
        for (int p = 0; p < nBalancos; ++p)
            dSoma += adQuantidade[std::size_t(n) * nProdutos + p] * adCoeficiente[std::size_t(p) * nInsumos + j];
        adConsumo[std::size_t(n) * nInsumos + j] = dSoma;
    };
    // With 10 years and 19 inputs the blocks cover 8 years and 16 inputs.
    const int nAnosBloco = nAnos - nAnos % BA, nInsumosBloco = nInsumos - nInsumos % BI;
    const std::size_t nPainelQ = std::size_t(nBalancos) * BA, nPainelK = std::size_t(nBalancos) * BI;
    // The buffers come from the caller and are reused. Old contents may survive the resize, but
    // the two packing loops write every element that is read afterwards.
    adQ.resize(std::size_t(nAnosBloco / BA) * nPainelQ);
    adK.resize(std::size_t(nInsumosBloco / BI) * nPainelK);
    // Within a block of years the four quantities of a product are adjacent. With 5 products a
    // panel has 20 values, so year 6 of product 2 goes to 1 * 20 + 2 * 4 + 2 = 30.
    for (int n = 0; n < nAnosBloco; ++n)
        for (int p = 0; p < nBalancos; ++p)
            adQ[std::size_t(n / BA) * nPainelQ + std::size_t(p) * BA + n % BA] = adQuantidade[std::size_t(n) * nProdutos + p];
    for (int p = 0; p < nBalancos; ++p)
        for (int j = 0; j < nInsumosBloco; ++j)
            adK[std::size_t(j / BI) * nPainelK + std::size_t(p) * BI + j % BI] = adCoeficiente[std::size_t(p) * nInsumos + j];

    // Inputs form the outer loop so that one coefficient panel serves all the year blocks before
    // the next one is read.
    for (int j0 = 0; j0 < nInsumosBloco; j0 += BI) {
        const double* kPainel = adK.data() + std::size_t(j0 / BI) * nPainelK;
        for (int n0 = 0; n0 < nAnosBloco; n0 += BA) {
            const double* q = adQ.data() + std::size_t(n0 / BA) * nPainelQ;
            const double* k = kPainel;
            // The sums start at zero for each block and are stored only after the last product, so
            // adConsumo needs no clearing beforehand.
            double s[BA][BI] = {};
            for (int p = 0; p < nBalancos; ++p, q += BA, k += BI)
                for (int a = 0; a < BA; ++a)
                    for (int b = 0; b < BI; ++b) s[a][b] += q[a] * k[b];
            for (int a = 0; a < BA; ++a)
                for (int b = 0; b < BI; ++b) adConsumo[std::size_t(n0 + a) * nInsumos + j0 + b] = s[a][b];
        }
    }
    // A year inside the blocks still lacks the inputs from nInsumosBloco on; a year after them
    // lacks its whole row. In the example of 10 years and 19 inputs that is inputs 16 to 18 for
    // years 0 to 7 and all 19 for years 8 and 9.
    for (int n = 0; n < nAnos; ++n)
        for (int j = n < nAnosBloco ? nInsumosBloco : 0; j < nInsumos; ++j) celula(n, j);
}

} // namespace

// The arrays have different layouts: adQuantidade runs by year within each product, adCoeficiente
// by input within each product and adConsumo by year within each input. The distinct years are
// gathered into rows for ConsumoEmBlocos, and the result is spread back at the end. The four work
// vectors hold, in order, the distinct quantities, their consumption and the two panels.
void CalcularConsumo(double* adConsumo, const double* adQuantidade, const double* adCoeficiente, int nAnos,
                     int nBalancos, int nInsumos, std::vector<double> adTrabalho[4]) {
    // Once growth has stopped the quantities repeat year after year; a year whose quantities
    // are those of the year before has that year's consumption, so only the years with new
    // quantities are summed.
    std::vector<double>& adQ = adTrabalho[0];
    std::vector<double>& adC = adTrabalho[1];
    // For each year, the row of adC that holds its consumption. Quantities 10, 12, 12, 12 of a
    // single product give two rows and the origins 0, 1, 1, 1.
    std::vector<int> anOrigem(std::size_t(nAnos), 0);
    adQ.clear();
    int nDistintos = 0;
    for (int n = 0; n < nAnos; ++n) {
        // Year 0 has no predecessor and always opens a row. With no balances the later years count
        // as repeats, leaving one row of zeros.
        bool bRepete = n > 0;
        for (int p = 0; bRepete && p < nBalancos; ++p) {
            const double* q = adQuantidade + std::size_t(p) * nAnos + n;
            // q - 1 is the previous year of the same product because years are adjacent. Comparing
            // bits means a row is shared only when its sum would have been identical.
            bRepete = std::memcmp(q, q - 1, sizeof(double)) == 0;
        }
        if (bRepete) {
            anOrigem[std::size_t(n)] = nDistintos - 1;
            continue;
        }
        for (int p = 0; p < nBalancos; ++p) adQ.push_back(adQuantidade[std::size_t(p) * nAnos + n]);
        anOrigem[std::size_t(n)] = nDistintos++;
    }
    adC.resize(std::size_t(nDistintos) * std::size_t(nInsumos));
    // The gathered rows hold just the nBalancos products that have a balance, so the stride
    // between years is nBalancos too, and not the full number of products.
    ConsumoEmBlocos(adC.data(), adQ.data(), adCoeficiente, nDistintos, nBalancos, nBalancos, nInsumos, adTrabalho[2],
                    adTrabalho[3]);
    for (int j = 0; j < nInsumos; ++j)
        for (int n = 0; n < nAnos; ++n)
            adConsumo[std::size_t(j) * nAnos + n] = adC[std::size_t(anOrigem[std::size_t(n)]) * nInsumos + j];
}

} // namespace motor

// delete needs the complete EstadoMotor type, which is also what PrepararCache needs to create it.
void CQuorimexDoc::ApagarEstadoMotor::operator()(EstadoMotor* p) const { delete p; }

// Drops the results of every scenario by clearing both flags. The vectors keep their storage for
// the next computation, and nothing happens if no state was created yet.
void CQuorimexDoc::InvalidarCacheMotor() {
    if (m_pEstadoMotor)
        for (CacheMotor& c : m_pEstadoMotor->aCenarios) c.bValido = c.bInsumosProntos = false;
}

namespace {

// Snapshot of the three scenario tables in one row, compared later byte by byte. The borders
// between the tables are not recorded, so two snapshots can be compared only after the counts of
// each table were found equal.
void CopiarTabelas(const LinhaCenario* aProdutos, int nProdutos, const LinhaCenario* aInsumos, int nInsumos,
                   const LinhaCenario* aDemais, int nDemais, std::vector<LinhaCenario>& aTabelas) {
    aTabelas.assign(aProdutos, aProdutos + nProdutos);
    aTabelas.insert(aTabelas.end(), aInsumos, aInsumos + nInsumos);
    aTabelas.insert(aTabelas.end(), aDemais, aDemais + nDemais);
}

// Copies the three balance fields that CapacidadeProduto depends on. The index of the critical
// input is kept as a double, which represents an int exactly. With no balances the list is not
// touched and may be null.
void CopiarOrigemBalancos(const CListaBalancoMassa* pBalancos, int nBalancos, std::vector<double>& adOrigem) {
    adOrigem.resize(std::size_t(nBalancos) * 3);
    for (int p = 0; p < nBalancos; ++p) {
        const RegistroBalancoMassa& mb = *(*pBalancos)[p];
        adOrigem[std::size_t(p) * 3] = mb.nInsumoCritico;
        adOrigem[std::size_t(p) * 3 + 1] = mb.dPercMaximo;
        adOrigem[std::size_t(p) * 3 + 2] = mb.dRendimento;
    }
}

// Tax rates of products, main inputs and other inputs in that order, NUM_COLUNAS_DADOS values per
// item. A list may be null as long as its count is 0, which is what ContagemItens returns for it.
void CopiarAliquotas(const CListaItens* const aListas[3], const int anItens[3], std::vector<double>& adAliquotas) {
    adAliquotas.clear();
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < anItens[l]; ++i) {
            const double* a = (*aListas[l])[i]->adImpostos;
            adAliquotas.insert(adAliquotas.end(), a, a + NUM_COLUNAS_DADOS);
        }
}

// Stores the coefficients as motor::Coeficiente gives them, one row per product, in the layout
// CalcularConsumo expects. The same array later serves CoeficientesIguais as the reference.
void CopiarCoeficientes(const CListaBalancoMassa* pBalancos, int nBalancos, int nInsumos, std::vector<double>& adCoef) {
    adCoef.resize(std::size_t(nBalancos) * std::size_t(nInsumos));
    for (int p = 0; p < nBalancos; ++p) {
        const RegistroBalancoMassa* mb = (*pBalancos)[p];
        for (int j = 0; j < nInsumos; ++j) adCoef[std::size_t(p) * nInsumos + j] = motor::Coeficiente(mb, j);
    }
}

// Compares the current coefficients with those of the last consumption without building a second
// array. Rows with a co-product have to go through motor::Coeficiente cell by cell, since that is
// how the stored values were obtained.
bool CoeficientesIguais(const CListaBalancoMassa* pBalancos, int nBalancos, int nInsumos, const std::vector<double>& adCoef) {
    if (adCoef.size() != std::size_t(nBalancos) * std::size_t(nInsumos)) return false;
    for (int p = 0; p < nBalancos; ++p) {
        const RegistroBalancoMassa* mb = (*pBalancos)[p];
        const double* k = adCoef.data() + std::size_t(p) * nInsumos;
        // without co-products the row is the record's own coefficients
        if (std::find_if(mb->abCoproduto, mb->abCoproduto + nInsumos, [](BYTE b) { return b != 0; }) == mb->abCoproduto + nInsumos) {
            if (nInsumos > 0 && std::memcmp(mb->adCoeficiente, k, sizeof(double) * std::size_t(nInsumos)) != 0) return false;
            continue;
        }
        for (int j = 0; j < nInsumos; ++j) {
            const double v = motor::Coeficiente(mb, j);
            if (std::memcmp(&v, k + j, sizeof v) != 0) return false;
        }
    }
    return true;
}

// Bitwise, so that a value that did not change is never taken for a new one.
bool Iguais(const std::vector<double>& a, const std::vector<double>& b) {
    // The test for empty comes first because data() of an empty vector may be null, which memcmp
    // does not accept.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0);
}

} // namespace

// Decides whether a scenario's cache can survive, by comparing its snapshots with the current
// data; it clears flags but computes nothing. The scenario tables in memory must already be those
// of nCenario, which must be a valid index, and m_pEstudo must be set. The number of years is not
// compared here: PrepararCache does that on the next request.
void CQuorimexDoc::RevalidarCacheMotor(int nCenario) {
    if (!m_pEstadoMotor) return;
    CacheMotor& c = m_pEstadoMotor->aCenarios[nCenario];
    if (!c.bValido) return;
    const CListaItens* const aListas[3] = {m_pProdutos, m_pInsumosPrincipais, m_pDemaisInsumos};
    // The lists as they are now: a count or a list may have shrunk since the cache was built.
    const int anItens[3] = {motor::ContagemItens(*m_pEstudo, m_pProdutos, QTD_PRODUTOS),
                            motor::ContagemItens(*m_pEstudo, m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS),
                            motor::ContagemItens(*m_pEstudo, m_pDemaisInsumos, QTD_DEMAIS_INSUMOS)};
    // The counts must be settled first, because the copies below index tables and lists by the
    // cached counts. The scenario is checked as well since slot 0 can also hold a scenario outside
    // the normal range.
    if (c.nCenario != nCenario || !m_pBalancoMassa || anItens[0] != c.nProdutos || anItens[1] != c.nInsumos ||
        anItens[2] != c.nDemais || c.nBalancos != std::min(m_pBalancoMassa->GetSize(), c.nProdutos)) {
        c.bValido = c.bInsumosProntos = false;
        return;
    }
    std::vector<LinhaCenario> aTabelas;
    CopiarTabelas(m_aCenarioProdutos, c.nProdutos, m_aCenarioInsumosPrincipais, c.nInsumos, m_aCenarioDemaisInsumos,
                  c.nDemais, aTabelas);
    if (aTabelas.size() != c.aTabelas.size() ||
        (!aTabelas.empty() && std::memcmp(aTabelas.data(), c.aTabelas.data(), sizeof(LinhaCenario) * aTabelas.size()) != 0)) {
        c.bValido = c.bInsumosProntos = false;
        return;
    }
    std::vector<double> ad;
    CopiarOrigemBalancos(m_pBalancoMassa, c.nBalancos, ad);
    bool bIgual = Iguais(ad, c.adOrigemBalancos);
    if (bIgual) {
        CopiarAliquotas(aListas, anItens, ad);
        bIgual = Iguais(ad, c.adAliquotas);
    }
    if (!bIgual) {
        c.bValido = c.bInsumosProntos = false;
        return;
    }
    // New coefficients leave the products' values as they are and only call for the
    // consumption again.
    if (c.bInsumosProntos && !CoeficientesIguais(m_pBalancoMassa, c.nBalancos, c.nInsumos, c.adCoeficientes))
        c.bInsumosProntos = false;
}

// Entry point of the getters: returns the cache of the current scenario, filling what is missing.
// The first stage covers products, revenues and other inputs; the second, run only when bInsumos
// is true, adds consumption, main input costs and taxes. The second can run alone when
// RevalidarCacheMotor found only new coefficients.
CQuorimexDoc::CacheMotor& CQuorimexDoc::PrepararCache(bool bInsumos) {
    if (!m_pEstadoMotor) m_pEstadoMotor.reset(new EstadoMotor);
    // The tables always hold a scenario 0-6; anything else is rebuilt on every call.
    const int nCache = (m_nCenarioTabelas >= 0 && m_nCenarioTabelas < NUM_CENARIOS) ? m_nCenarioTabelas : 0;
    CacheMotor& c = m_pEstadoMotor->aCenarios[nCache];
    const int nAnos = GetNumAnos(m_nCenarioTabelas);
    m_nAnosTabelas = nAnos;

    // With no study or lists loaded the counts are 0, so the item loops below do nothing and no
    // list is dereferenced.
    const bool bCarregado = m_bListasCarregadas && m_pEstudo;
    const int nProdutos = bCarregado ? motor::ContagemItens(*m_pEstudo, m_pProdutos, QTD_PRODUTOS) : 0;
    const int nInsumos = bCarregado ? motor::ContagemItens(*m_pEstudo, m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS) : 0;
    const int nDemais = bCarregado ? motor::ContagemItens(*m_pEstudo, m_pDemaisInsumos, QTD_DEMAIS_INSUMOS) : 0;
    const int nBalancos = (bCarregado && m_pBalancoMassa) ? std::min(m_pBalancoMassa->GetSize(), nProdutos) : 0;
    // The rates, the counts or the scenario may have changed since the cache was built.
    if (c.bValido && (c.nAnos != nAnos || c.nCenario != m_nCenarioTabelas || c.nProdutos != nProdutos ||
                      c.nInsumos != nInsumos || c.nDemais != nDemais || c.nBalancos != nBalancos))
        c.bValido = c.bInsumosProntos = false;
    if (c.bValido && (!bInsumos || c.bInsumosProntos)) return c;
    // One table of powers serves all the items, so items with equal rates share their powers.
    motor::Potencias pot(nAnos);

    if (!c.bValido) {
        // The dimensions are recorded before the fill because they also describe the layout and
        // are what the next call is compared with.
        c.nAnos = nAnos;
        c.nCenario = m_nCenarioTabelas;
        c.nProdutos = nProdutos;
        c.nInsumos = nInsumos;
        c.nDemais = nDemais;
        c.nBalancos = nBalancos;
        c.bInsumosProntos = false;
        const CListaItens* const aListas[3] = {m_pProdutos, m_pInsumosPrincipais, m_pDemaisInsumos};
        const int anItens[3] = {nProdutos, nInsumos, nDemais};
        // The snapshots are taken together with the values computed from them. Any further data
        // that the first stage comes to read must be added here and to RevalidarCacheMotor, or a
        // change in it would go unnoticed.
        CopiarTabelas(m_aCenarioProdutos, nProdutos, m_aCenarioInsumosPrincipais, nInsumos, m_aCenarioDemaisInsumos, nDemais,
                      c.aTabelas);
        CopiarOrigemBalancos(m_pBalancoMassa, nBalancos, c.adOrigemBalancos);
        CopiarAliquotas(aListas, anItens, c.adAliquotas);
        // The rates are prepared once per item, since they do not depend on the year.
        c.aAliquotasProdutos.resize(std::size_t(nProdutos));
        for (int p = 0; p < nProdutos; ++p) c.aAliquotasProdutos[std::size_t(p)] = PrepararAliquotasVenda((*m_pProdutos)[p]->adImpostos);
        c.aAliquotasInsumos.resize(std::size_t(nInsumos));
        for (int j = 0; j < nInsumos; ++j)
            c.aAliquotasInsumos[std::size_t(j)] = PrepararAliquotasCompra((*m_pInsumosPrincipais)[j]->adImpostos);
        c.aAliquotasDemais.resize(std::size_t(nDemais));
        for (int o = 0; o < nDemais; ++o) c.aAliquotasDemais[std::size_t(o)] = PrepararAliquotasCompra((*m_pDemaisInsumos)[o]->adImpostos);

        // Every cell below is written.
        const std::size_t nCelulas = std::size_t(nAnos) * std::size_t(nProdutos);
        for (std::vector<double>* v : {&c.adFator, &c.adQuantidade, &c.adEstado, &c.adOutrosEstados, &c.adExportacao, &c.adReceita})
            v->resize(nCelulas);
        // These two are filled with zeros and not just resized, because the product loop adds to
        // them.
        c.adVolume.assign(std::size_t(nAnos), 0.0);
        c.adReceitaTotal.assign(std::size_t(nAnos), 0.0);
        c.dVolumeBase = 0.0;
        for (int p = 0; p < nProdutos; ++p) {
            const LinhaCenario& P = m_aCenarioProdutos[p];
            // The volume that drives the other inputs is the growth factor times column 0, not the
            // quantity sold. As the factor is 1 in year 0, dVolumeBase equals the volume of that
            // year.
            c.dVolumeBase += P.adValor[0];
            // A product beyond the end of the balance list has no balance and gets a capacity of
            // 0.
            const double dCapacidade = motor::CapacidadeProduto(p < nBalancos ? (*m_pBalancoMassa)[p] : nullptr,
                                                                m_aCenarioInsumosPrincipais, nInsumos);
            for (int n = 0; n < nAnos; ++n) {
                const std::size_t i = c.Indice(p, n);
                const double F = motor::FatorCrescimento(P, n, nAnos, pot);
                const double q = motor::QuantidadeVendida(F, P, dCapacidade);
                c.adFator[i] = F;
                c.adQuantidade[i] = q;
                motor::ReceitaMercados(P, q, motor::FatorPreco(P, n, nAnos, pot), c.adEstado[i], c.adOutrosEstados[i],
                                       c.adExportacao[i]);
                c.adReceita[i] = c.adEstado[i] + c.adOutrosEstados[i] + c.adExportacao[i];
                // each year's sums run over the products in list order, as the direct path's
                c.adVolume[std::size_t(n)] += F * P.adValor[0];
                c.adReceitaTotal[std::size_t(n)] += c.adReceita[i];
            }
        }
        // This has to follow the whole product loop: the cost of each year needs the volume summed
        // over all products and the complete base volume.
        c.adCustoDemais.resize(std::size_t(nAnos) * std::size_t(nDemais));
        for (int o = 0; o < nDemais; ++o)
            for (int n = 0; n < nAnos; ++n)
                c.adCustoDemais[c.Indice(o, n)] =
                    motor::CustoDemaisInsumos(m_aCenarioDemaisInsumos[o], n, nAnos, c.adVolume[std::size_t(n)], c.dVolumeBase, pot);
        c.bValido = true;
    }

    if (bInsumos && !c.bInsumosProntos) {
        CopiarCoeficientes(m_pBalancoMassa, nBalancos, nInsumos, c.adCoeficientes);
        c.adConsumo.resize(std::size_t(nAnos) * std::size_t(nInsumos));
        // CalcularConsumo writes input j, year n at j * nAnos + n, and the getters read the same
        // array through Indice, so both must keep one layout.
        motor::CalcularConsumo(c.adConsumo.data(), c.adQuantidade.data(), c.adCoeficientes.data(), nAnos, nBalancos,
                               nInsumos, m_pEstadoMotor->adTrabalho);
        c.adCustoPrincipal.resize(c.adConsumo.size());
        for (int j = 0; j < nInsumos; ++j)
            for (int n = 0; n < nAnos; ++n) {
                const std::size_t i = c.Indice(j, n);
                c.adCustoPrincipal[i] = motor::CustoInsumoPrincipal(m_aCenarioInsumosPrincipais[j], c.adConsumo[i], n, nAnos, pot);
            }
        // Set before the taxes are summed, because SomarImpostos calls PrepararCache(true) itself:
        // with the flag still false it would come back here without end. The costs it reads are
        // complete at this point.
        c.bInsumosProntos = true;
        c.adImpostosFluxo.resize(std::size_t(nAnos));
        c.adImpostosCapitalGiro.resize(std::size_t(nAnos));
        SomarImpostos(0, nAnos, c.adImpostosFluxo.data(), c.adImpostosCapitalGiro.data());
    }
    return c;
}

// Years past the horizon (which a caller may still ask for) take the direct formulas.

double CQuorimexDoc::GetFatorCrescimento(int nAno, int nProduto) {
    // The cache is prepared before the arguments are checked because the number of products comes
    // from it. An index out of range or a negative year gives 0, as in the other getters.
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return 0.0;
    if (nAno < c.nAnos) return c.adFator[c.Indice(nProduto, nAno)];
    // A product without a growth limit takes nAnos as its limit, so a year past a horizon of at
    // least five years repeats the level of the last one.
    motor::Potencias pot;
    return motor::FatorCrescimento(m_aCenarioProdutos[nProduto], nAno, c.nAnos, pot);
}

double CQuorimexDoc::GetQuantidadeVendida(int nAno, int nProduto) {
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return 0.0;
    if (nAno < c.nAnos) return c.adQuantidade[c.Indice(nProduto, nAno)];
    const LinhaCenario& P = m_aCenarioProdutos[nProduto];
    motor::Potencias pot;
    return motor::QuantidadeVendida(
        motor::FatorCrescimento(P, nAno, c.nAnos, pot), P,
        motor::CapacidadeProduto(nProduto < c.nBalancos ? (*m_pBalancoMassa)[nProduto] : nullptr,
                                 m_aCenarioInsumosPrincipais, c.nInsumos));
}

double CQuorimexDoc::GetConsumoInsumoPrincipal(int nAno, int nInsumo) {
    const CacheMotor& c = PrepararCache(true);
    if (nAno < 0 || nInsumo < 0 || nInsumo >= c.nInsumos) return 0.0;
    if (nAno < c.nAnos) return c.adConsumo[c.Indice(nInsumo, nAno)];
    double C = 0.0;
    // The same sum as CalcularConsumo, over the same products in the same order. The nested calls
    // ask for the first stage, which is already valid, so c stays usable throughout.
    for (int p = 0; p < c.nBalancos; ++p)
        C += GetQuantidadeVendida(nAno, p) * motor::Coeficiente((*m_pBalancoMassa)[p], nInsumo);
    return C;
}

void CQuorimexDoc::GetReceitaMercados(int nAno, int nProduto, double& dEstado, double& dOutrosEstados,
                                      double& dExportacao) {
    // Cleared first so that the outputs are defined even when the arguments are rejected.
    dEstado = dOutrosEstados = dExportacao = 0.0;
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return;
    if (nAno < c.nAnos) {
        const std::size_t i = c.Indice(nProduto, nAno);
        dEstado = c.adEstado[i];
        dOutrosEstados = c.adOutrosEstados[i];
        dExportacao = c.adExportacao[i];
        return;
    }
    const LinhaCenario& P = m_aCenarioProdutos[nProduto];
    motor::Potencias pot;
    motor::ReceitaMercados(P, GetQuantidadeVendida(nAno, nProduto), motor::FatorPreco(P, nAno, c.nAnos, pot), dEstado,
                           dOutrosEstados, dExportacao);
}

void CQuorimexDoc::GetQuantidadeMercados(int nAno, int nProduto, double& dEstado, double& dOutrosEstados,
                                         double& dExportacao) {
    dEstado = dOutrosEstados = dExportacao = 0.0;
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return;
    // The split by market is not cached; it is derived on each call from the quantity sold,
    // whether that came from the cache or from the direct formula.
    motor::QuantidadeMercados(m_aCenarioProdutos[nProduto], GetQuantidadeVendida(nAno, nProduto), dEstado,
                              dOutrosEstados, dExportacao);
}

double CQuorimexDoc::GetReceitaProduto(int nAno, int nProduto) {
    const CacheMotor& c = PrepararCache(false);
    // Arguments outside the cache fall through to GetReceitaMercados, which sorts out invalid ones
    // (three zeros) from years past the horizon (direct formulas).
    if (nAno >= 0 && nAno < c.nAnos && nProduto >= 0 && nProduto < c.nProdutos) return c.adReceita[c.Indice(nProduto, nAno)];
    double U, V, W;
    GetReceitaMercados(nAno, nProduto, U, V, W);
    return U + V + W;
}

double CQuorimexDoc::GetReceitaTotal(int nAno) {
    const CacheMotor& c = PrepararCache(false);
    if (nAno >= 0 && nAno < c.nAnos) return c.adReceitaTotal[std::size_t(nAno)];
    double R = 0.0;
    for (int p = 0; p < c.nProdutos; ++p) R += GetReceitaProduto(nAno, p);
    return R;
}

double CQuorimexDoc::GetCustoInsumoPrincipal(int nAno, int nInsumo) {
    const CacheMotor& c = PrepararCache(true);
    if (nAno < 0 || nInsumo < 0 || nInsumo >= c.nInsumos) return 0.0;
    if (nAno < c.nAnos) return c.adCustoPrincipal[c.Indice(nInsumo, nAno)];
    motor::Potencias pot;
    return motor::CustoInsumoPrincipal(m_aCenarioInsumosPrincipais[nInsumo], GetConsumoInsumoPrincipal(nAno, nInsumo),
                                       nAno, c.nAnos, pot);
}

// The first stage is enough here, since these costs follow volume and not consumption. nInsumo
// counts from 0 within the list of other inputs.
double CQuorimexDoc::GetCustoDemaisInsumos(int nAno, int nInsumo) {
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nInsumo < 0 || nInsumo >= c.nDemais) return 0.0;
    if (nAno < c.nAnos) return c.adCustoDemais[c.Indice(nInsumo, nAno)];
    double S = 0.0;
    // Rebuilds the year's volume as adVolume does, from growth factors and column 0.
    for (int p = 0; p < c.nProdutos; ++p) S += GetFatorCrescimento(nAno, p) * m_aCenarioProdutos[p].adValor[0];
    motor::Potencias pot;
    return motor::CustoDemaisInsumos(m_aCenarioDemaisInsumos[nInsumo], nAno, c.nAnos, S, c.dVolumeBase, pot);
}

double CQuorimexDoc::GetImpostosLiquidos(int nAno, bool bFluxoCaixa) {
    const CacheMotor& c = PrepararCache(true);
    if (nAno < 0) return 0.0;
    if (nAno < c.nAnos) return bFluxoCaixa ? c.adImpostosFluxo[std::size_t(nAno)] : c.adImpostosCapitalGiro[std::size_t(nAno)];
    double dFluxo, dCapitalGiro;
    // A range of a single year past the horizon, which makes SomarImpostos take its direct
    // branches.
    SomarImpostos(nAno, nAno + 1, &dFluxo, &dCapitalGiro);
    return bFluxoCaixa ? dFluxo : dCapitalGiro;
}

// Sales taxes of every product plus the import duty less the credits of every input, in
// the cash-flow form (every credit) and the working-capital form (ICMS and IPI credits),
// for the years nDe..nAte - 1. Each year sums the products, then the main inputs, then
// the other inputs, each in list order.
void CQuorimexDoc::SomarImpostos(int nDe, int nAte, double* adFluxo, double* adCapitalGiro) {
    // Returns at once when called from PrepararCache, which has set both flags by then.
    const CacheMotor& c = PrepararCache(true);
    const int nAnos = nAte - nDe;
    for (int k = 0; k < nAnos; ++k) adFluxo[k] = adCapitalGiro[k] = 0.0;
    for (int p = 0; p < c.nProdutos; ++p)
        for (int n = nDe; n < nAte; ++n) {
            double U, V, W;
            if (n < c.nAnos) {
                const std::size_t i = c.Indice(p, n);
                U = c.adEstado[i];
                V = c.adOutrosEstados[i];
                W = c.adExportacao[i];
            } else {
                GetReceitaMercados(n, p, U, V, W);
            }
            // Sales taxes enter both forms in full; the two differ only in the input credits.
            const double dVenda = CalcularImpostosVenda(c.aAliquotasProdutos[std::size_t(p)], U, V, W).Total();
            adFluxo[n - nDe] += dVenda;
            adCapitalGiro[n - nDe] += dVenda;
        }
    // Shared by both kinds of input. The rates and the table must belong to the same list, because
    // item j is looked up in both, and bPrincipal selects the matching costs.
    auto somarInsumos = [&](const std::vector<AliquotasCompra>& aAliquotas, const LinhaCenario* aTabela, int nItens,
                            bool bPrincipal) {
        for (int j = 0; j < nItens; ++j) {
            const double* s = aTabela[j].adValor;
            for (int n = nDe; n < nAte; ++n) {
                double C;
                if (n < c.nAnos)
                    C = bPrincipal ? c.adCustoPrincipal[c.Indice(j, n)] : c.adCustoDemais[c.Indice(j, n)];
                else
                    C = bPrincipal ? GetCustoInsumoPrincipal(n, j) : GetCustoDemaisInsumos(n, j);
                // Columns 6 to 8 are the percentages that also weight the price in the cost
                // formulas.
                const ImpostosCompra t = CalcularImpostosCompra(aAliquotas[std::size_t(j)], C, s[6], s[7], s[8]);
                adFluxo[n - nDe] += t.LiquidoFluxoCaixa();
                adCapitalGiro[n - nDe] += t.LiquidoCapitalGiro();
            }
        }
    };
    somarInsumos(c.aAliquotasInsumos, m_aCenarioInsumosPrincipais, c.nInsumos, true);
    somarInsumos(c.aAliquotasDemais, m_aCenarioDemaisInsumos, c.nDemais, false);
}

// Keeps the sales taxes itemised for one year, where the cache holds only net totals, so it is
// summed anew on each call. A negative year has zero revenue in every market.
ImpostosVenda CQuorimexDoc::GetImpostosVendaAno(int nAno) {
    const CacheMotor& c = PrepararCache(false);
    ImpostosVenda t;
    for (int p = 0; p < c.nProdutos; ++p) {
        double U, V, W;
        GetReceitaMercados(nAno, p, U, V, W);
        t += CalcularImpostosVenda(c.aAliquotasProdutos[std::size_t(p)], U, V, W);
    }
    return t;
}

// Itemised purchase taxes on costs supplied by the caller, which must list the main inputs first
// and then the others. With 5 main inputs and 3 others, position 6 is row 1 of the others.
ImpostosCompra CQuorimexDoc::GetImpostosCompraAno(const std::vector<double>& adCustos) {
    const CacheMotor& c = PrepararCache(false);
    ImpostosCompra t;
    // Surplus costs are ignored and a shorter vector covers just the first items. The size is
    // limited before the conversion to int, so it cannot overflow.
    const int n = std::min(int(std::min<std::size_t>(adCustos.size(), std::size_t(MAX_LINHAS_CENARIO))), c.nInsumos + c.nDemais);
    for (int i = 0; i < n; ++i) {
        const bool bPrincipal = i < c.nInsumos;
        const double* s = bPrincipal ? m_aCenarioInsumosPrincipais[i].adValor : m_aCenarioDemaisInsumos[i - c.nInsumos].adValor;
        const AliquotasCompra& a = bPrincipal ? c.aAliquotasInsumos[std::size_t(i)] : c.aAliquotasDemais[std::size_t(i - c.nInsumos)];
        t += CalcularImpostosCompra(a, adCustos[std::size_t(i)], s[6], s[7], s[8]);
    }
    return t;
}
