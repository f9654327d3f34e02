#pragma once
// Sales taxes and purchase credits as functions of the amounts they apply to, so that the
// engine and the cost and tax views share one rule.

// Rates of a product (section 2 of its record), in percent.
enum AliquotaProduto {
    ALIQ_ICMS_ESTADO = 0,
    ALIQ_ICMS_OUTROS_ESTADOS = 1,
    ALIQ_ICMS_EXPORTACAO = 2,
    ALIQ_PIS_INTERNO = 3,
    ALIQ_PIS_EXPORTACAO = 4,
    ALIQ_COFINS_INTERNO = 5,
    ALIQ_COFINS_EXPORTACAO = 6,
    ALIQ_CPMF = 7,
    ALIQ_ISS = 8,
    ALIQ_IPI_ESTADO = 9,
    ALIQ_IPI_OUTROS_ESTADOS = 10,
    ALIQ_IPI_EXPORTACAO = 11,
};

// Rates of a main or other input (section 2 of its record), in percent.
enum AliquotaInsumo {
    ALIQ_INSUMO_ICMS_ESTADO = 0,
    ALIQ_INSUMO_ICMS_OUTROS_ESTADOS = 1,
    ALIQ_INSUMO_IPI_ESTADO = 2,
    ALIQ_INSUMO_IPI_OUTROS_ESTADOS = 3,
    ALIQ_INSUMO_IMPORTACAO = 4,
    ALIQ_INSUMO_PIS_INTERNO = 5,
    ALIQ_INSUMO_PIS_IMPORTACAO = 6,
    ALIQ_INSUMO_COFINS_INTERNO = 7,
    ALIQ_INSUMO_COFINS_IMPORTACAO = 8,
};

// The twelve sales taxes of one product in one year. Prices include IPI, so ICMS, PIS
// and COFINS are charged on the revenue net of IPI.
struct ImpostosVenda {
    double dIcmsEstado = 0, dIcmsOutrosEstados = 0, dIcmsExportacao = 0;
    double dIpiEstado = 0, dIpiOutrosEstados = 0, dIpiExportacao = 0;
    double dPisInterno = 0, dPisExportacao = 0;
    double dCofinsInterno = 0, dCofinsExportacao = 0;
    double dCpmf = 0, dIss = 0;

    double Total() const;
    // Tax by tax: the taxes of several products (the cost and tax views show each one).
    ImpostosVenda& operator+=(const ImpostosVenda& t);
};

// A product's rates as fractions, with the IPI divisors of each market, for computing its
// taxes year after year.
struct AliquotasVenda {
    double e[12];                          // rate / 100, indexed by AliquotaProduto
    double dIpiEstado, dIpiOutros, dIpiExportacao;   // 1 + IPI rate / 100
};
AliquotasVenda PrepararAliquotasVenda(const double* adAliquotas);

// dEstado, dOutrosEstados, dExportacao: the product's revenue inside the state, to other
// states and exported; adAliquotas: the product's section 2.
ImpostosVenda CalcularImpostosVenda(const double* adAliquotas, double dEstado, double dOutrosEstados,
                                    double dExportacao);
ImpostosVenda CalcularImpostosVenda(const AliquotasVenda& a, double dEstado, double dOutrosEstados, double dExportacao);

// The import duty and the eight purchase credits of one input in one year.
struct ImpostosCompra {
    double dCreditoIcmsEstado = 0, dCreditoIcmsOutrosEstados = 0;
    double dCreditoIpiEstado = 0, dCreditoIpiOutrosEstados = 0;
    double dImpostoImportacao = 0;
    double dCreditoPisInterno = 0, dCreditoPisImportacao = 0;
    double dCreditoCofinsInterno = 0, dCreditoCofinsImportacao = 0;

    double CreditosIcmsIpi() const;      // the four ICMS and IPI credits
    double CreditosPisCofins() const;    // the four PIS and COFINS credits
    // What the input adds to the year's net taxes: in the cash flow every credit counts,
    // in the working capital only the ICMS and IPI credits.
    double LiquidoFluxoCaixa() const { return dImpostoImportacao - CreditosIcmsIpi() - CreditosPisCofins(); }
    double LiquidoCapitalGiro() const { return dImpostoImportacao - CreditosIcmsIpi(); }
    // Amount by amount: the credits and duty of several inputs.
    ImpostosCompra& operator+=(const ImpostosCompra& t);
};

// An input's rates as fractions, with the IPI divisors of its purchases.
struct AliquotasCompra {
    double f[9];                 // rate / 100, indexed by AliquotaInsumo
    double dIpiEstado, dIpiOutros;   // 1 + IPI rate / 100
};
AliquotasCompra PrepararAliquotasCompra(const double* adAliquotas);

// dCusto: the input's cost of the year; the shares (percent) are the scenario's columns
// 6 (imported), 7 (inside the state) and 8 (other states); adAliquotas: its section 2.
ImpostosCompra CalcularImpostosCompra(const double* adAliquotas, double dCusto, double dPercImportado,
                                      double dPercEstado, double dPercOutrosEstados);
ImpostosCompra CalcularImpostosCompra(const AliquotasCompra& a, double dCusto, double dPercImportado,
                                      double dPercEstado, double dPercOutrosEstados);
