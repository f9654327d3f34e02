/*
 * Splits a product's revenue or an input's cost into separate taxes and credits, working on
 * domestic prices that already contain IPI. Percentages are first prepared as fractions and IPI
 * divisors; most amounts are then divided by their market's divisor before a rate applies. The
 * overloads that take raw percentages only prepare them and forward, so both routes give the same
 * figures. Nothing is kept between calls, and results can be accumulated with += over several
 * products or inputs.
 */
#include "model/Impostos.h"

// All twelve amounts are taxes due, so they add with the same sign. A new tax has to be added both
// here and in operator+=, or it drops out of the totals without any error.
double ImpostosVenda::Total() const {
    return dIcmsEstado + dIcmsOutrosEstados + dIcmsExportacao + dIpiEstado + dIpiOutrosEstados + dIpiExportacao +
           dPisInterno + dPisExportacao + dCofinsInterno + dCofinsExportacao + dCpmf + dIss;
}

ImpostosVenda& ImpostosVenda::operator+=(const ImpostosVenda& t) {
    dIcmsEstado += t.dIcmsEstado;
    dIcmsOutrosEstados += t.dIcmsOutrosEstados;
    dIcmsExportacao += t.dIcmsExportacao;
    dIpiEstado += t.dIpiEstado;
    dIpiOutrosEstados += t.dIpiOutrosEstados;
    dIpiExportacao += t.dIpiExportacao;
    dPisInterno += t.dPisInterno;
    dPisExportacao += t.dPisExportacao;
    dCofinsInterno += t.dCofinsInterno;
    dCofinsExportacao += t.dCofinsExportacao;
    dCpmf += t.dCpmf;
    dIss += t.dIss;
    return *this;
}

// adAliquotas must hold twelve percentages in AliquotaProduto order. An IPI rate of 10 becomes the
// fraction 0.1 and the divisor 1.1; a rate of 0 gives the divisor 1, which leaves the price as it
// is.
AliquotasVenda PrepararAliquotasVenda(const double* adAliquotas) {
    AliquotasVenda a;
    for (int k = 0; k < 12; ++k) a.e[k] = adAliquotas[k] / 100.0;
    a.dIpiEstado = 1.0 + a.e[ALIQ_IPI_ESTADO];
    a.dIpiOutros = 1.0 + a.e[ALIQ_IPI_OUTROS_ESTADOS];
    a.dIpiExportacao = 1.0 + a.e[ALIQ_IPI_EXPORTACAO];
    return a;
}

ImpostosVenda CalcularImpostosVenda(const double* adAliquotas, double U, double V, double W) {
    return CalcularImpostosVenda(PrepararAliquotasVenda(adAliquotas), U, V, W);
}

ImpostosVenda CalcularImpostosVenda(const AliquotasVenda& a, double U, double V, double W) {
    const double* e = a.e;
    // Revenue net of IPI per market: the price includes it.
    const double dInterno = U / a.dIpiEstado + V / a.dIpiOutros;
    // CPMF and ISS are charged on this gross revenue, with IPI still in it.
    const double R = U + V + W;
    ImpostosVenda t;
    // With U = 110, IPI of 10% and ICMS of 18%, the net revenue is 100, so ICMS is 18 and IPI is
    // 10.
    t.dIcmsEstado = U * e[ALIQ_ICMS_ESTADO] / a.dIpiEstado;
    t.dIcmsOutrosEstados = V * e[ALIQ_ICMS_OUTROS_ESTADOS] / a.dIpiOutros;
    t.dIcmsExportacao = W * e[ALIQ_ICMS_EXPORTACAO] / a.dIpiExportacao;
    t.dIpiEstado = U * e[ALIQ_IPI_ESTADO] / a.dIpiEstado;
    t.dIpiOutrosEstados = V * e[ALIQ_IPI_OUTROS_ESTADOS] / a.dIpiOutros;
    t.dIpiExportacao = W * e[ALIQ_IPI_EXPORTACAO] / a.dIpiExportacao;
    t.dPisInterno = dInterno * e[ALIQ_PIS_INTERNO];
    t.dPisExportacao = W * e[ALIQ_PIS_EXPORTACAO] / a.dIpiExportacao;
    t.dCofinsInterno = dInterno * e[ALIQ_COFINS_INTERNO];
    t.dCofinsExportacao = W * e[ALIQ_COFINS_EXPORTACAO] / a.dIpiExportacao;
    t.dCpmf = R * e[ALIQ_CPMF];
    t.dIss = R * e[ALIQ_ISS];
    return t;
}

// The import duty is left out because it is an expense: the Liquido methods start from it and
// subtract this sum.
double ImpostosCompra::CreditosIcmsIpi() const {
    return dCreditoIcmsEstado + dCreditoIcmsOutrosEstados + dCreditoIpiEstado + dCreditoIpiOutrosEstados;
}

double ImpostosCompra::CreditosPisCofins() const {
    return dCreditoPisInterno + dCreditoPisImportacao + dCreditoCofinsInterno + dCreditoCofinsImportacao;
}

ImpostosCompra& ImpostosCompra::operator+=(const ImpostosCompra& t) {
    dCreditoIcmsEstado += t.dCreditoIcmsEstado;
    dCreditoIcmsOutrosEstados += t.dCreditoIcmsOutrosEstados;
    dCreditoIpiEstado += t.dCreditoIpiEstado;
    dCreditoIpiOutrosEstados += t.dCreditoIpiOutrosEstados;
    dImpostoImportacao += t.dImpostoImportacao;
    dCreditoPisInterno += t.dCreditoPisInterno;
    dCreditoPisImportacao += t.dCreditoPisImportacao;
    dCreditoCofinsInterno += t.dCreditoCofinsInterno;
    dCreditoCofinsImportacao += t.dCreditoCofinsImportacao;
    return *this;
}

AliquotasCompra PrepararAliquotasCompra(const double* adAliquotas) {
    AliquotasCompra a;
    for (int k = 0; k < 9; ++k) a.f[k] = adAliquotas[k] / 100.0;
    a.dIpiEstado = 1.0 + a.f[ALIQ_INSUMO_IPI_ESTADO];
    a.dIpiOutros = 1.0 + a.f[ALIQ_INSUMO_IPI_OUTROS_ESTADOS];
    return a;
}

ImpostosCompra CalcularImpostosCompra(const double* adAliquotas, double C, double dPercImportado, double dPercEstado,
                                      double dPercOutrosEstados) {
    return CalcularImpostosCompra(PrepararAliquotasCompra(adAliquotas), C, dPercImportado, dPercEstado, dPercOutrosEstados);
}

ImpostosCompra CalcularImpostosCompra(const AliquotasCompra& a, double C, double dPercImportado, double dPercEstado,
                                      double dPercOutrosEstados) {
    const double* f = a.f;
    // The shares are used as given, not scaled to add up to 100. With C = 1000 and shares of 60,
    // 30 and 0, the remaining 100 produces neither duty nor credit.
    const double A = C * (dPercEstado / 100.0);
    const double B = C * (dPercOutrosEstados / 100.0);
    const double M = C * (dPercImportado / 100.0);
    ImpostosCompra t;
    t.dCreditoIcmsEstado = A * f[ALIQ_INSUMO_ICMS_ESTADO] / a.dIpiEstado;
    t.dCreditoIcmsOutrosEstados = B * f[ALIQ_INSUMO_ICMS_OUTROS_ESTADOS] / a.dIpiOutros;
    t.dCreditoIpiEstado = A * f[ALIQ_INSUMO_IPI_ESTADO] / a.dIpiEstado;
    t.dCreditoIpiOutrosEstados = B * f[ALIQ_INSUMO_IPI_OUTROS_ESTADOS] / a.dIpiOutros;
    t.dImpostoImportacao = M * f[ALIQ_INSUMO_IMPORTACAO];
    // One domestic rate serves both origins, but each part needs its own divisor: A = 600 at 20%
    // IPI is 500 net and B = 330 at 10% is 300 net, so the rate falls on 800.
    t.dCreditoPisInterno = A * f[ALIQ_INSUMO_PIS_INTERNO] / a.dIpiEstado + B * f[ALIQ_INSUMO_PIS_INTERNO] / a.dIpiOutros;
    t.dCreditoPisImportacao = M * f[ALIQ_INSUMO_PIS_IMPORTACAO];
    t.dCreditoCofinsInterno = A * f[ALIQ_INSUMO_COFINS_INTERNO] / a.dIpiEstado + B * f[ALIQ_INSUMO_COFINS_INTERNO] / a.dIpiOutros;
    t.dCreditoCofinsImportacao = M * f[ALIQ_INSUMO_COFINS_IMPORTACAO];
    return t;
}
