#include "model/Impostos.h"

double ImpostosVenda::Total() const {
    return dIcmsEstado + dIcmsOutrosEstados + dIcmsExportacao + dIpiEstado + dIpiOutrosEstados + dIpiExportacao +
           dPisInterno + dPisExportacao + dCofinsInterno + dCofinsExportacao + dCpmf + dIss;
}

ImpostosVenda CalcularImpostosVenda(const double* e, double U, double V, double W) {
    // Revenue net of IPI per market: the price includes it.
    const double dIpiU = 1.0 + e[ALIQ_IPI_ESTADO] / 100.0;
    const double dIpiV = 1.0 + e[ALIQ_IPI_OUTROS_ESTADOS] / 100.0;
    const double dIpiW = 1.0 + e[ALIQ_IPI_EXPORTACAO] / 100.0;
    const double dInterno = U / dIpiU + V / dIpiV;
    const double R = U + V + W;
    ImpostosVenda t;
    t.dIcmsEstado = U * (e[ALIQ_ICMS_ESTADO] / 100.0) / dIpiU;
    t.dIcmsOutrosEstados = V * (e[ALIQ_ICMS_OUTROS_ESTADOS] / 100.0) / dIpiV;
    t.dIcmsExportacao = W * (e[ALIQ_ICMS_EXPORTACAO] / 100.0) / dIpiW;
    t.dIpiEstado = U * (e[ALIQ_IPI_ESTADO] / 100.0) / dIpiU;
    t.dIpiOutrosEstados = V * (e[ALIQ_IPI_OUTROS_ESTADOS] / 100.0) / dIpiV;
    t.dIpiExportacao = W * (e[ALIQ_IPI_EXPORTACAO] / 100.0) / dIpiW;
    t.dPisInterno = dInterno * (e[ALIQ_PIS_INTERNO] / 100.0);
    t.dPisExportacao = W * (e[ALIQ_PIS_EXPORTACAO] / 100.0) / dIpiW;
    t.dCofinsInterno = dInterno * (e[ALIQ_COFINS_INTERNO] / 100.0);
    t.dCofinsExportacao = W * (e[ALIQ_COFINS_EXPORTACAO] / 100.0) / dIpiW;
    t.dCpmf = R * (e[ALIQ_CPMF] / 100.0);
    t.dIss = R * (e[ALIQ_ISS] / 100.0);
    return t;
}

double ImpostosCompra::CreditosIcmsIpi() const {
    return dCreditoIcmsEstado + dCreditoIcmsOutrosEstados + dCreditoIpiEstado + dCreditoIpiOutrosEstados;
}

double ImpostosCompra::CreditosPisCofins() const {
    return dCreditoPisInterno + dCreditoPisImportacao + dCreditoCofinsInterno + dCreditoCofinsImportacao;
}

ImpostosCompra CalcularImpostosCompra(const double* f, double C, double dPercImportado, double dPercEstado,
                                      double dPercOutrosEstados) {
    const double A = C * (dPercEstado / 100.0);
    const double B = C * (dPercOutrosEstados / 100.0);
    const double M = C * (dPercImportado / 100.0);
    const double dIpiA = 1.0 + f[ALIQ_INSUMO_IPI_ESTADO] / 100.0;
    const double dIpiB = 1.0 + f[ALIQ_INSUMO_IPI_OUTROS_ESTADOS] / 100.0;
    ImpostosCompra t;
    t.dCreditoIcmsEstado = A * (f[ALIQ_INSUMO_ICMS_ESTADO] / 100.0) / dIpiA;
    t.dCreditoIcmsOutrosEstados = B * (f[ALIQ_INSUMO_ICMS_OUTROS_ESTADOS] / 100.0) / dIpiB;
    t.dCreditoIpiEstado = A * (f[ALIQ_INSUMO_IPI_ESTADO] / 100.0) / dIpiA;
    t.dCreditoIpiOutrosEstados = B * (f[ALIQ_INSUMO_IPI_OUTROS_ESTADOS] / 100.0) / dIpiB;
    t.dImpostoImportacao = M * (f[ALIQ_INSUMO_IMPORTACAO] / 100.0);
    t.dCreditoPisInterno = A * (f[ALIQ_INSUMO_PIS_INTERNO] / 100.0) / dIpiA + B * (f[ALIQ_INSUMO_PIS_INTERNO] / 100.0) / dIpiB;
    t.dCreditoPisImportacao = M * (f[ALIQ_INSUMO_PIS_IMPORTACAO] / 100.0);
    t.dCreditoCofinsInterno =
        A * (f[ALIQ_INSUMO_COFINS_INTERNO] / 100.0) / dIpiA + B * (f[ALIQ_INSUMO_COFINS_INTERNO] / 100.0) / dIpiB;
    t.dCreditoCofinsImportacao = M * (f[ALIQ_INSUMO_COFINS_IMPORTACAO] / 100.0);
    return t;
}
