/*
 * Combines percent rates, discounts yearly rows and turns a rate into a horizon, keeping no state
 * between calls.
 */
#include "model/Taxas.h"

#include "model/TiposDado.h"

#include <cmath>

double CalcularTaxaComposta(double dTaxaRemuneracao, double dTaxaRisco, double dVariacaoRisco, int nCenario) {
    const double m = MultiplicadorCenario(nCenario);
    // Rates 10 and 5 with variation 1 in scenario 1 give 1.10 x 1.06 - 1, or 16.6 percent.
    return ((1.0 + dTaxaRemuneracao / 100.0) * (1.0 + dTaxaRisco / 100.0 + m * dVariacaoRisco / 100.0) - 1.0) * 100.0;
}

double CalcularTaxaCenario(double dTaxa, double dVariacao, int nCenario) {
    return dTaxa + MultiplicadorCenario(nCenario) * dVariacao;
}

double CalcularValorPresente(const CTabelaPeriodos& tabela, double dTaxa, int nPrimeiro, int nUltimo, int nLinha) {
    if (nLinha < 0 || nLinha >= tabela.GetSize()) return 0.0;
    const LinhaPeriodos& linha = tabela[nLinha];
    const double dBase = 1.0 + dTaxa / 100.0;
    const int nDe = nPrimeiro < 0 ? 0 : nPrimeiro;
    const int nAte = nUltimo >= MAX_ANOS ? MAX_ANOS - 1 : nUltimo;
    double dSoma = 0.0;
    // The exponent counts from nPrimeiro, not the clamped nDe: with nPrimeiro -1, year 0 is
    // discounted two periods.
    for (int i = nDe; i <= nAte; ++i) dSoma += linha[i] / std::pow(dBase, double(i - nPrimeiro + 1));
    return dSoma;
}

int HorizontePelaTaxa(double dTaxaPercentual) {
    // No finite horizon for a rate of zero or below (or not a number): the longest one.
    if (!(dTaxaPercentual > 0.0)) return MAX_ANOS;
    // At 10 percent the quotient is about 48.3, giving 49 years.
    const double dAnos = std::ceil(std::log(100.0) / std::log(1.0 + dTaxaPercentual / 100.0));
    if (!(dAnos <= MAX_ANOS)) return MAX_ANOS;
    return dAnos < 1.0 ? 1 : int(dAnos);
}
