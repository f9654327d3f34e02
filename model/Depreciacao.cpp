// Derived depreciation columns of kinds 7-10.
#include "model/Depreciacao.h"
#include "model/TiposDado.h"
#include "platform/core/Relogio.h"

#include <algorithm>
#include <cmath>

// In the same order as g_adCoeficientesHeidecke; the position is the number stored in the state
// column.
const char* const g_szEstadosConservacao[NUM_ESTADOS_CONSERVACAO] = {
    "Ótimo", "Muito Bom", "Bom", "Intermédio", "Regular", "Deficiente", "Mau", "Muito mau", "Demolição",
};

// Percentage lost through the state of conservation alone, from 0 for the best state to 100 for
// the last.
const double g_adCoeficientesHeidecke[NUM_ESTADOS_CONSERVACAO] = {0, 0.32, 2.52, 8.09, 18.1, 33.2, 52.6, 75.2, 100};

namespace {

// Columns of section 0 (obsolescence: section 1 as well).
enum {
    // These positions index adBase directly, so they must follow the column order of the stored
    // records.
    BF_IDADE = 0, BF_VIDA = 1, BF_ESTADO = 2, BF_RESIDUAL = 3, BF_AREA = 4, BF_UNITARIO = 5,
    BF_VALOR_NOVO = 6, BF_DEPRECIACAO = 7, BF_VALOR_DEPRECIADO = 8,
};
enum {
    EQ_ANO = 0, EQ_FATOR_A = 1, EQ_FATOR_F = 6, EQ_CUSTO_NOVO = 7, EQ_CF = 8, EQ_GFD = 9,
    EQ_VALOR_DEPRECIADO = 10, EQ_OBSOLETISMO = 11, EQ_VALOR_ATUAL = 12,
};
enum { OB_MAXIMO = 0, OB_FATOR_A = 1, OB_FATOR_J = 10, OB_OBSOLETISMO = 11 };
enum {
    CA_IDADE = 0, CA_VIDA = 1, CA_CM = 2, CA_CT = 3, CA_RESIDUAL = 4, CA_VALOR_NOVO = 5,
    CA_VALOR_DEPRECIADO = 6, CA_DEPRECIACAO = 7,
};

} // namespace

int IndiceEstadoConservacao(double dEstado) {
    // Compared as doubles first: a huge or NaN value has no int conversion.
    if (!(dEstado >= 0.0)) return 0;
    // Values past the last state use the last one, so the result is always a valid index. A value
    // of 3.7 gives 3.
    if (dEstado >= NUM_ESTADOS_CONSERVACAO - 1) return NUM_ESTADOS_CONSERVACAO - 1;
    return int(dEstado);
}

int AnoAtual() { return relogio::agoraLocal().tm_year + 1900; }

// Ross-Heidecke: returns the percentage of value that remains, not the loss. Age 10 of 50 gives a
// = 0.12; state 2 raises the loss to K = 0.12 + 0.88 * 0.0252 = 0.1422, and with a residual of 20
// about 88.63 remains. A life of zero returns 0.
double FatorDepreciacaoBenfeitoria(double dIdade, double dVida, double dEstado, double dResidual) {
    if (dVida == 0.0) return 0.0;
    const double x = dIdade / dVida;
    const double a = (x + x * x) / 2.0;
    const double c = g_adCoeficientesHeidecke[IndiceEstadoConservacao(dEstado)] / 100.0;
    const double K = a + (1.0 - a) * c;
    return (1.0 - (1.0 - dResidual / 100.0) * K) * 100.0;
}

double FracaoRemanescenteCaires(double dIdade, double dVida, double dCM, double dCT, double dResidual) {
    const double x = dVida != 0.0 ? dIdade / dVida : 0.0;
    // A new item keeps its whole value; the general formula would leave rounding dust.
    if (x == 0.0) return 1.0;
    const double t = std::exp(0.067348748 * dCT - 0.041679277 * dCM - 0.00102286 * dCT * dCM);
    const double u = 0.85308171 * 3.579760093 * x * t;
    // With u = 0 this is 1, and it falls towards 0 as u grows, so the result moves from the full
    // value down to the residual share R.
    const double z = 1.347961431 / (1.0 + 0.347961431 * std::exp(u));
    const double R = dResidual / 100.0;
    return R + (1.0 - R) * z;
}

void CalcularBenfeitoria(RegistroItem& item) {
    double* b = item.adBase;
    b[BF_VALOR_NOVO] = b[BF_AREA] * b[BF_UNITARIO];
    const double D = FatorDepreciacaoBenfeitoria(b[BF_IDADE], b[BF_VIDA], b[BF_ESTADO], b[BF_RESIDUAL]);
    b[BF_DEPRECIACAO] = D;
    b[BF_VALOR_DEPRECIADO] = D / 100.0 * b[BF_AREA] * b[BF_UNITARIO];
}

// The ten factors are percentages taken off the maximum: a maximum of 40 and a sum of 25 give 30.
// The result is also copied to adBase, where CalcularEquipamentos reads it.
void CalcularObsoletismo(RegistroItem& item) {
    double dSoma = 0.0;
    for (int k = OB_FATOR_A; k <= OB_FATOR_J; ++k) dSoma += item.adVariacao[k];
    const double O = item.adVariacao[OB_MAXIMO] * (1.0 - dSoma / 100.0);
    item.adVariacao[OB_OBSOLETISMO] = O;
    item.adBase[EQ_OBSOLETISMO] = O;
}

void CalcularCriticidade(RegistroItem& item) {
    double CF = 0.0;
    for (int k = EQ_FATOR_A; k <= EQ_FATOR_F; ++k) CF += item.adBase[k];
    item.adBase[EQ_CF] = CF;
}

void CalcularCaires(RegistroItem& item) {
    double* b = item.adBase;
    const double q = FracaoRemanescenteCaires(b[CA_IDADE], b[CA_VIDA], b[CA_CM], b[CA_CT], b[CA_RESIDUAL]);
    const double dNovo = b[CA_VALOR_NOVO];
    b[CA_VALOR_DEPRECIADO] = q * dNovo;
    // Percentage lost, the complement of the fraction kept; a new value of zero gives 0 instead of
    // a division by zero.
    b[CA_DEPRECIACAO] = dNovo != 0.0 ? (1.0 - b[CA_VALOR_DEPRECIADO] / dNovo) * 100.0 : 0.0;
}

// Works in two passes because each row depends on totals of the whole list. Costs 1000 and 3000
// with criticality 10 and 20 give a weighted mean of 0.175 and expected maintenance of 700. If 350
// was spent, f = 0.5 and the yearly rates drop to 5 and 10.
void CalcularEquipamentos(CListaItens& lista, int nItens, double dCustoManutencaoRealizado, int nAnoAtual) {
    const int n = std::min(nItens, lista.GetSize());
    double S = 0.0, W = 0.0;
    for (int i = 0; i < n; ++i) {
        const double* b = lista[i]->adBase;
        S += b[EQ_CUSTO_NOVO];
        W += b[EQ_CF] * b[EQ_CUSTO_NOVO];
    }
    const double dCFMedio = S != 0.0 ? W / S / 100.0 : 0.0;
    const double P = S * dCFMedio;
    // With no expected maintenance f is 0 and each item keeps its full criticality as its rate.
    const double f = P != 0.0 ? dCustoManutencaoRealizado / P : 0.0;
    for (int i = 0; i < n; ++i) {
        double* b = lista[i]->adBase;
        b[EQ_GFD] = (1.0 - f) * b[EQ_CF];
        // Compound loss over the years since EQ_ANO: 1000 at a rate of 5 for 3 years leaves
        // 857.375.
        b[EQ_VALOR_DEPRECIADO] = b[EQ_CUSTO_NOVO] * std::pow(1.0 - b[EQ_GFD] / 100.0, double(nAnoAtual) - b[EQ_ANO]);
        b[EQ_VALOR_ATUAL] = (1.0 - b[EQ_OBSOLETISMO] / 100.0) * b[EQ_VALOR_DEPRECIADO];
    }
}

// Recalculates after a change in row nLinha, counted from 1. Equipment needs the row's criticality
// first and then the whole list, since one row shifts the weighted mean for all the others.
void CalcularColunasDepreciacao(CListaItens& lista, int nItens, int nLinha, int nTipoDado,
                                double dCustoManutencaoRealizado, int nAnoAtual) {
    const int n = std::min(nItens, lista.GetSize());
    if (nLinha < 1 || nLinha > n) return;
    RegistroItem& item = *lista[nLinha - 1];
    switch (nTipoDado) {
    case TIPO_DADO_BENFEITORIAS: CalcularBenfeitoria(item); break;
    case TIPO_DADO_EQUIPAMENTOS:
        CalcularCriticidade(item);
        CalcularEquipamentos(lista, n, dCustoManutencaoRealizado, nAnoAtual);
        break;
    case TIPO_DADO_OBSOLETISMO: CalcularObsoletismo(item); break;
    case TIPO_DADO_CAIRES: CalcularCaires(item); break;
    default: break;
    }
}

// Yearly straight-line depreciation for one scenario. The part of the improvements that is not
// buildings is depreciated with the machines: 1000 with 80 percent buildings gives B = 800 and I =
// 200. The lives are returned even when the scenario is invalid.
DepreciacaoContabil CalcularDepreciacaoContabil(const RegistroEstudo& r, int nCenario) {
    DepreciacaoContabil d;
    d.nVidaEdificacoes = r.nVidaEdificacoes;
    d.nVidaMaquinas = r.nVidaMaquinas;
    if (nCenario < 0 || nCenario >= NUM_CENARIOS) return d;
    const double v = r.adValorEconomico[nCenario];
    const double R = r.dValorReedicao;
    const double I = (1.0 - r.dPercEdificacoes / 100.0) * r.dValorBenfeitorias;
    const double B = r.dValorBenfeitorias - I;
    const double Q = r.dValorEquipamentos + r.dValorEnxoval + I;
    const double dTaxaEdif = r.nVidaEdificacoes != 0 ? 1.0 / r.nVidaEdificacoes : 0.0;
    const double dTaxaMaq = r.nVidaMaquinas != 0 ? 1.0 / r.nVidaMaquinas : 0.0;
    // Also rejects NaN. Past this test v is positive, so in the branch where v does not exceed R
    // the divisor R is positive too.
    if (!(v > 0.0)) return d;
    if (v > R) {
        d.dEdificacoes = B * dTaxaEdif;
        d.dMaquinas = Q * dTaxaMaq;
    } else {
        d.dEdificacoes = B * v / R * dTaxaEdif;
        d.dMaquinas = Q * v / R * dTaxaMaq;
    }
    return d;
}
