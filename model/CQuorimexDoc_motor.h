#pragma once
// Inside the engine only: the per-item formulas of growth, quantity sold, price and input
// cost, shared by the engine's per-scenario cache and its direct path, and the cache.
#include "model/CQuorimexDoc.h"
#include "model/Impostos.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace motor {

// Whole powers of a base exactly as std::pow gives them. Within one scenario many items
// share a growth or price rate, so the powers of a base already asked for are kept
// (exponents 0..nMaior); a table built with nMaior < 0 keeps nothing.
class Potencias {
public:
    explicit Potencias(int nMaior = -1) : m_nMaior(nMaior) {}
    double operator()(double dBase, int nExpoente);

private:
    int m_nMaior;
    std::unordered_map<std::uint64_t, std::size_t> m_indice;  // base's bits -> first power
    std::vector<double> m_adPotencias;
    // The two bases asked for last: an item asks for its own bases year after year. Empty
    // until a base was asked for: every bit pattern, NaNs included, is a base a damaged
    // study can hold, so none can mark "no base yet".
    struct Ultima {
        std::uint64_t nBits;
        std::size_t nIndice;
    };
    std::optional<Ultima> m_ultimas[2];
};

// Items the engine reads: the record's count, cut to the list and to the scenario table.
int ContagemItens(const RegistroEstudo& r, const CListaItens* pLista, int nIndiceQuantidade);

// The same for the lists without a scenario table (improvements, equipment, costs).
int ContagemItensLista(const RegistroEstudo& r, const CListaItens* pLista, int nIndiceQuantidade);

// Yearly maintenance: the improvements' new value over their mean life weighted by new
// value (0 without value or life), and the equipment's sum of new cost x CF (its total new
// cost returned in dCustoNovo).
double ManutencaoBenfeitorias(const RegistroEstudo& r, const CListaItens* pBenfeitorias);
double ManutencaoCriticidade(const RegistroEstudo& r, const CListaItens* pEquipamentos, double& dCustoNovo);

// A "last year" column (growth, price or cost change) as a whole year: itself when it is
// one year or more, else the horizon N. Very large values are held at a bound no horizon
// reaches, so no conversion overflows.
int AnoLimite(double dColuna, int nAnos);

// Production of year n relative to the first year (product row P).
double FatorCrescimento(const LinhaCenario& P, int nAno, int nAnos, Potencias& pot);

// How much product the critical main input's capacity allows. A product without a mass
// balance, or whose critical input is not one of the study's main inputs, has no capacity
// to draw on: its capacity side is 0.
double CapacidadeProduto(const RegistroBalancoMassa* pBalanco, const LinhaCenario* aInsumos, int nInsumos);

// Quantity sold: the demand side when it is smaller than the capacity side, else the capacity.
inline double QuantidadeVendida(double dFator, const LinhaCenario& P, double dCapacidade) {
    double dDemanda = dFator * P.adValor[0];
    return dDemanda < dCapacidade ? dDemanda : dCapacidade;
}

// Price of year n relative to the first year.
double FatorPreco(const LinhaCenario& P, int nAno, int nAnos, Potencias& pot);

// Revenue by market from the quantity sold and the price factor.
void ReceitaMercados(const LinhaCenario& P, double dQuantidade, double dPreco, double& dEstado,
                     double& dOutrosEstados, double& dExportacao);

// The quantity sold split by the market shares, as the revenue splits it.
inline void QuantidadeMercados(const LinhaCenario& P, double dQuantidade, double& dEstado, double& dOutrosEstados,
                               double& dExportacao) {
    dEstado = dQuantidade * P.adValor[12] / 100.0;
    dOutrosEstados = dQuantidade * P.adValor[13] / 100.0;
    dExportacao = dQuantidade * P.adValor[11] / 100.0;
}

// The consumption coefficient of main input j for a product (0 for a co-product).
inline double Coeficiente(const RegistroBalancoMassa* pBalanco, int j) {
    return (!pBalanco || pBalanco->abCoproduto[j]) ? 0.0 : pBalanco->adCoeficiente[j];
}

// Consumption [input][year] = the sum over the first nBalancos products of quantity sold
// [product][year] x coefficient [product][input]; adTrabalho: working space kept between calls.
void CalcularConsumo(double* adConsumo, const double* adQuantidade, const double* adCoeficiente, int nAnos,
                     int nBalancos, int nInsumos, std::vector<double> adTrabalho[4]);

// Cost growth of an input (columns 4 and 5) in year n.
double FatorCusto(const LinhaCenario& I, int nAno, int nAnos, Potencias& pot);

// Cost of a main input from its consumption.
double CustoInsumoPrincipal(const LinhaCenario& I, double dConsumo, int nAno, int nAnos, Potencias& pot);

// Cost of an other input; dVolume = sum of F(n, p) x first-year production, dVolumeBase =
// sum of first-year production.
double CustoDemaisInsumos(const LinhaCenario& O, int nAno, int nAnos, double dVolume, double dVolumeBase,
                          Potencias& pot);

} // namespace motor

// What the engine computed once for the applied scenario. Item arrays hold one row of years
// per item ([item * nAnos + year]); per-year arrays one value per year.
struct CQuorimexDoc::CacheMotor {
    bool bValido = false;         // products and other inputs
    bool bInsumosProntos = false; // consumption, main-input costs and taxes
    int nCenario = -1;
    int nAnos = 0;
    int nProdutos = 0, nInsumos = 0, nDemais = 0;
    int nBalancos = 0;

    std::size_t Indice(int nItem, int nAno) const { return std::size_t(nItem) * std::size_t(nAnos) + std::size_t(nAno); }

    // products
    std::vector<double> adFator, adQuantidade;
    std::vector<double> adEstado, adOutrosEstados, adExportacao, adReceita;
    // per year
    std::vector<double> adVolume, adReceitaTotal;
    double dVolumeBase = 0;
    // inputs
    std::vector<double> adCustoDemais;
    std::vector<double> adConsumo, adCustoPrincipal;
    // per year, net
    std::vector<double> adImpostosFluxo, adImpostosCapitalGiro;

    std::vector<AliquotasVenda> aAliquotasProdutos;
    std::vector<AliquotasCompra> aAliquotasInsumos, aAliquotasDemais;

    // What the cache was built from, so that applying the same scenario to unchanged data
    // keeps it: the scenario rows, each mass balance's critical input, maximum share and
    // yield, the items' tax rates, and (with the consumption) the consumption coefficients
    // [product * nInsumos + input].
    std::vector<LinhaCenario> aTabelas;  // products, main inputs, other inputs
    std::vector<double> adOrigemBalancos;
    std::vector<double> adAliquotas;
    std::vector<double> adCoeficientes;
};

struct CQuorimexDoc::EstadoMotor {
    CacheMotor aCenarios[NUM_CENARIOS];
    // Working space of the consumption, shared by the scenarios.
    std::vector<double> adTrabalho[4];
};
