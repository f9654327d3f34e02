#pragma once
// Derived depreciation columns of improvements (Ross–Heidecke), equipment (criticality and
// obsolescence) and Caires-method items. The calculation and the data grids both call
// CalcularColunasDepreciacao, so the two always agree.
#include "model/ListaItens.h"
#include "model/RegistroEstudo.h"

constexpr int NUM_ESTADOS_CONSERVACAO = 9;

// Names of the states of conservation (UTF-8) and their Ross–Heidecke coefficients in
// percent, indexed 0-8.
extern const char* const g_szEstadosConservacao[NUM_ESTADOS_CONSERVACAO];
extern const double g_adCoeficientesHeidecke[NUM_ESTADOS_CONSERVACAO];

// The table index of a stored state: truncated to a whole number and held to 0-8 (below 0,
// or not a number, is "Ótimo"; above 8 is "Demolição"), so no state reads outside the
// table. Grids show the name of this index.
int IndiceEstadoConservacao(double dEstado);

// The current calendar year of the program's clock.
int AnoAtual();

// Improvements: the percentage of the new value that remains (0 when the life is 0).
double FatorDepreciacaoBenfeitoria(double dIdade, double dVida, double dEstado, double dResidual);

// Caires method: the fraction of the new value that remains (exactly 1 for age 0).
double FracaoRemanescenteCaires(double dIdade, double dVida, double dCM, double dCT, double dResidual);

// One row of a kind: improvements (kind 7), obsolescence (kind 9), the criticality factor
// of an equipment row (first part of kind 8), Caires (kind 10).
void CalcularBenfeitoria(RegistroItem& item);
void CalcularObsoletismo(RegistroItem& item);
void CalcularCriticidade(RegistroItem& item);
void CalcularCaires(RegistroItem& item);

// Every equipment row of the first nItens: GFD, depreciated value and current value, from
// the weighted criticality of the whole list (excluded rows included).
void CalcularEquipamentos(CListaItens& lista, int nItens, double dCustoManutencaoRealizado, int nAnoAtual);

// The derived columns that a change of row nLinha (1-based) of a list of nItens rows
// asks for, by data kind; kinds other than 7-10 and rows outside the list do nothing.
// Kind 8 recomputes every row of the list after the CF of row nLinha.
void CalcularColunasDepreciacao(CListaItens& lista, int nItens, int nLinha, int nTipoDado,
                                double dCustoManutencaoRealizado, int nAnoAtual);

// Yearly straight-line accounting depreciation of a scenario, from the replacement-cost
// figures of the study record scaled by the scenario's economic value: the cash flow's
// depreciation row and the accounting-depreciation view both take it from here.
struct DepreciacaoContabil {
    double dEdificacoes = 0.0; // buildings, each year of their life
    double dMaquinas = 0.0;    // installations, equipment and furnishings, each year of theirs
    int nVidaEdificacoes = 0;
    int nVidaMaquinas = 0;
    // Year nAno (0-based): both amounts during the machine life; after it the buildings'
    // alone while their own life lasts (so they keep depreciating during the machine life
    // even when their life is shorter), then 0.
    double Ano(int nAno) const {
        if (nAno < nVidaMaquinas) return dEdificacoes + dMaquinas;
        return nAno < nVidaEdificacoes ? dEdificacoes : 0.0;
    }
};

// No depreciation without a positive economic value (whatever the replacement cost, even a
// negative one), the full amounts above the replacement cost, scaled down by value / cost up
// to it; a life of 0 years depreciates nothing. A scenario outside 0-6 depreciates nothing.
DepreciacaoContabil CalcularDepreciacaoContabil(const RegistroEstudo& r, int nCenario);
