#pragma once
// Rates and present value of the engine, also used by the summary, report and result views.
#include "model/TabelaPeriodos.h"

// The scenario's discount rate, in percent: the remuneration compounded with the risk
// rate moved by the scenario's multiplier steps of the risk variation.
double CalcularTaxaComposta(double dTaxaRemuneracao, double dTaxaRisco, double dVariacaoRisco, int nCenario);

// dTaxa + m(s) x dVariacao: the risk rate of a scenario.
double CalcularTaxaCenario(double dTaxa, double dVariacao, int nCenario);

// Sum of row nLinha's columns nPrimeiro..nUltimo, column i discounted (i - nPrimeiro + 1)
// periods at dTaxa percent. Columns outside the row and a missing row count as nothing.
double CalcularValorPresente(const CTabelaPeriodos& tabela, double dTaxa, int nPrimeiro, int nUltimo, int nLinha);

// The horizon a rule-of-the-rate gives for a scenario rate (percent): the smallest N with
// (1 + r)^N >= 100, limited to MAX_ANOS; a rate of zero or below (no finite horizon) gets
// MAX_ANOS too, so no table is ever read or written past its last column.
int HorizontePelaTaxa(double dTaxaPercentual);
