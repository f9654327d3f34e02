// Growth, quantity sold, revenues and input costs of the applied scenario, and the
// per-scenario cache that computes each of them once per year.
#include "model/CQuorimexDoc_motor.h"
#include "model/Impostos.h"

#include <algorithm>
#include <cmath>

namespace motor {

int ContagemItens(const RegistroEstudo& r, const CListaItens* pLista, int nIndiceQuantidade) {
    if (!pLista) return 0;
    int n = std::min(r.anQuantidade[nIndiceQuantidade], pLista->GetSize());
    n = std::min(n, MAX_LINHAS_CENARIO);
    return n < 0 ? 0 : n;
}

int AnoLimite(double dColuna, int nAnos) {
    constexpr double dMaior = 1000000.0; // far beyond any horizon
    if (!(dColuna >= 1.0)) return nAnos;
    return dColuna > dMaior ? int(dMaior) : int(dColuna);
}

double FatorCrescimento(const LinhaCenario& P, int nAno, int nAnos) {
    const double* c = P.adValor;
    if (nAno <= 0) return 1.0;
    double F = 1.0;
    const int nPrimeiros = nAno < 4 ? nAno : 4;
    for (int k = 1; k <= nPrimeiros; ++k) F *= 1.0 + c[k] / 100.0;
    if (nAno < 5) return F;
    int L = AnoLimite(c[6], nAnos);
    if (L < 5) L = 5;
    const int nExpoente = nAno < L ? nAno - 4 : L - 5;
    return F * std::pow(1.0 + c[5] / 100.0, double(nExpoente));
}

double CapacidadeProduto(const RegistroBalancoMassa* pBalanco, const LinhaCenario* aInsumos, int nInsumos) {
    if (!pBalanco) return 0.0;
    const int j = pBalanco->nInsumoCritico;
    if (j < 0 || j >= nInsumos) return 0.0;
    return (pBalanco->dRendimento / 100.0) * (pBalanco->dPercMaximo / 100.0) * aInsumos[j].adValor[0];
}

double FatorPreco(const LinhaCenario& P, int nAno, int nAnos) {
    if (nAno <= 0) return 1.0;
    const int L = AnoLimite(P.adValor[10], nAnos);
    const int nExpoente = nAno < L ? nAno : L - 1;
    return std::pow(1.0 + P.adValor[9] / 100.0, double(nExpoente));
}

void ReceitaMercados(const LinhaCenario& P, double q, double h, double& dEstado, double& dOutrosEstados,
                     double& dExportacao) {
    const double* c = P.adValor;
    dEstado = q * h * c[7] * c[12] / 100.0;
    dOutrosEstados = q * h * c[7] * c[13] / 100.0;
    dExportacao = q * h * c[8] * c[11] / 100.0;
}

double FatorCusto(const LinhaCenario& I, int nAno, int nAnos) {
    const int L = AnoLimite(I.adValor[5], nAnos);
    const int nExpoente = nAno < L ? nAno : L - 1;
    return std::pow(1.0 + I.adValor[4] / 100.0, double(nExpoente));
}

double CustoInsumoPrincipal(const LinhaCenario& I, double dConsumo, int nAno, int nAnos) {
    const double* c = I.adValor;
    const double A = (c[1] * c[6] + c[2] * c[7] + c[3] * c[8]) / 100.0;
    return dConsumo * A * FatorCusto(I, nAno, nAnos);
}

double CustoDemaisInsumos(const LinhaCenario& O, int nAno, int nAnos, double dVolume, double dVolumeBase) {
    const double* c = O.adValor;
    double dCusto = c[0] * (c[1] * c[6] + c[2] * c[7] + c[3] * c[8]) / 100.0;
    if (nAno == 0) return dCusto;
    if (dVolumeBase > 0.0) dCusto *= dVolume / dVolumeBase;
    return dCusto * FatorCusto(O, nAno, nAnos);
}

} // namespace motor

void CQuorimexDoc::ApagarCacheMotor::operator()(CacheMotor* p) const { delete p; }

void CQuorimexDoc::InvalidarCacheMotor() {
    if (m_pCacheMotor) m_pCacheMotor->bValido = m_pCacheMotor->bInsumosProntos = false;
}

CQuorimexDoc::CacheMotor& CQuorimexDoc::PrepararCache(bool bInsumos) {
    if (!m_pCacheMotor) m_pCacheMotor.reset(new CacheMotor);
    CacheMotor& c = *m_pCacheMotor;
    const int nAnos = GetNumAnos(m_nCenarioTabelas);
    m_nAnosTabelas = nAnos;

    const bool bCarregado = m_bListasCarregadas && m_pEstudo;
    const int nProdutos = bCarregado ? motor::ContagemItens(*m_pEstudo, m_pProdutos, QTD_PRODUTOS) : 0;
    const int nInsumos = bCarregado ? motor::ContagemItens(*m_pEstudo, m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS) : 0;
    const int nDemais = bCarregado ? motor::ContagemItens(*m_pEstudo, m_pDemaisInsumos, QTD_DEMAIS_INSUMOS) : 0;
    const int nBalancos = (bCarregado && m_pBalancoMassa) ? std::min(m_pBalancoMassa->GetSize(), nProdutos) : 0;
    // The rates, the counts or the scenario may have changed since the cache was built.
    if (c.bValido && (c.nAnos != nAnos || c.nCenario != m_nCenarioTabelas || c.nProdutos != nProdutos ||
                      c.nInsumos != nInsumos || c.nDemais != nDemais || c.nBalancos != nBalancos))
        c.bValido = c.bInsumosProntos = false;

    if (!c.bValido) {
        c.nAnos = nAnos;
        c.nCenario = m_nCenarioTabelas;
        c.nProdutos = nProdutos;
        c.nInsumos = nInsumos;
        c.nDemais = nDemais;
        c.nBalancos = nBalancos;
        c.bInsumosProntos = false;
        const std::size_t nCelulas = std::size_t(nAnos) * std::size_t(nProdutos);
        c.adFator.assign(nCelulas, 0.0);
        c.adQuantidade.assign(nCelulas, 0.0);
        c.adEstado.assign(nCelulas, 0.0);
        c.adOutrosEstados.assign(nCelulas, 0.0);
        c.adExportacao.assign(nCelulas, 0.0);
        c.adVolume.assign(std::size_t(nAnos), 0.0);
        c.dVolumeBase = 0.0;
        for (int p = 0; p < nProdutos; ++p) {
            const LinhaCenario& P = m_aCenarioProdutos[p];
            c.dVolumeBase += P.adValor[0];
            const double dCapacidade = motor::CapacidadeProduto(p < nBalancos ? (*m_pBalancoMassa)[p] : nullptr,
                                                                m_aCenarioInsumosPrincipais, nInsumos);
            for (int n = 0; n < nAnos; ++n) {
                const std::size_t i = std::size_t(n) * nProdutos + p;
                const double F = motor::FatorCrescimento(P, n, nAnos);
                const double q = motor::QuantidadeVendida(F, P, dCapacidade);
                c.adFator[i] = F;
                c.adQuantidade[i] = q;
                motor::ReceitaMercados(P, q, motor::FatorPreco(P, n, nAnos), c.adEstado[i], c.adOutrosEstados[i],
                                       c.adExportacao[i]);
            }
        }
        // Summed over the products in list order for each year, as the direct path does.
        for (int n = 0; n < nAnos; ++n) {
            double S = 0.0;
            for (int p = 0; p < nProdutos; ++p) S += c.adFator[std::size_t(n) * nProdutos + p] * m_aCenarioProdutos[p].adValor[0];
            c.adVolume[std::size_t(n)] = S;
        }
        c.adCustoDemais.assign(std::size_t(nAnos) * std::size_t(nDemais), 0.0);
        for (int o = 0; o < nDemais; ++o)
            for (int n = 0; n < nAnos; ++n)
                c.adCustoDemais[std::size_t(n) * nDemais + o] =
                    motor::CustoDemaisInsumos(m_aCenarioDemaisInsumos[o], n, nAnos, c.adVolume[std::size_t(n)], c.dVolumeBase);
        c.bValido = true;
    }

    if (bInsumos && !c.bInsumosProntos) {
        c.adConsumo.assign(std::size_t(nAnos) * std::size_t(nInsumos), 0.0);
        std::vector<double> adCoef(std::size_t(nInsumos), 0.0);
        // Product by product, so each year's sum over the products keeps the list order.
        for (int p = 0; p < nBalancos; ++p) {
            const RegistroBalancoMassa* mb = (*m_pBalancoMassa)[p];
            for (int j = 0; j < nInsumos; ++j) adCoef[std::size_t(j)] = motor::Coeficiente(mb, j);
            for (int n = 0; n < nAnos; ++n) {
                const double q = c.adQuantidade[std::size_t(n) * nProdutos + p];
                double* pLinha = c.adConsumo.data() + std::size_t(n) * nInsumos;
                const double* pCoef = adCoef.data();
                for (int j = 0; j < nInsumos; ++j) pLinha[j] += q * pCoef[j];
            }
        }
        c.adCustoPrincipal.assign(c.adConsumo.size(), 0.0);
        for (int j = 0; j < nInsumos; ++j)
            for (int n = 0; n < nAnos; ++n) {
                const std::size_t i = std::size_t(n) * nInsumos + j;
                c.adCustoPrincipal[i] = motor::CustoInsumoPrincipal(m_aCenarioInsumosPrincipais[j], c.adConsumo[i], n, nAnos);
            }
        c.bInsumosProntos = true;
    }
    return c;
}

// Years past the horizon (which a caller may still ask for) take the direct formulas.

double CQuorimexDoc::GetFatorCrescimento(int nAno, int nProduto) {
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return 0.0;
    if (nAno < c.nAnos) return c.adFator[std::size_t(nAno) * c.nProdutos + nProduto];
    return motor::FatorCrescimento(m_aCenarioProdutos[nProduto], nAno, c.nAnos);
}

double CQuorimexDoc::GetQuantidadeVendida(int nAno, int nProduto) {
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return 0.0;
    if (nAno < c.nAnos) return c.adQuantidade[std::size_t(nAno) * c.nProdutos + nProduto];
    const LinhaCenario& P = m_aCenarioProdutos[nProduto];
    return motor::QuantidadeVendida(
        motor::FatorCrescimento(P, nAno, c.nAnos), P,
        motor::CapacidadeProduto(nProduto < c.nBalancos ? (*m_pBalancoMassa)[nProduto] : nullptr,
                                 m_aCenarioInsumosPrincipais, c.nInsumos));
}

double CQuorimexDoc::GetConsumoInsumoPrincipal(int nAno, int nInsumo) {
    const CacheMotor& c = PrepararCache(true);
    if (nAno < 0 || nInsumo < 0 || nInsumo >= c.nInsumos) return 0.0;
    if (nAno < c.nAnos) return c.adConsumo[std::size_t(nAno) * c.nInsumos + nInsumo];
    double C = 0.0;
    for (int p = 0; p < c.nBalancos; ++p)
        C += GetQuantidadeVendida(nAno, p) * motor::Coeficiente((*m_pBalancoMassa)[p], nInsumo);
    return C;
}

void CQuorimexDoc::GetReceitaMercados(int nAno, int nProduto, double& dEstado, double& dOutrosEstados,
                                      double& dExportacao) {
    dEstado = dOutrosEstados = dExportacao = 0.0;
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nProduto < 0 || nProduto >= c.nProdutos) return;
    if (nAno < c.nAnos) {
        const std::size_t i = std::size_t(nAno) * c.nProdutos + nProduto;
        dEstado = c.adEstado[i];
        dOutrosEstados = c.adOutrosEstados[i];
        dExportacao = c.adExportacao[i];
        return;
    }
    const LinhaCenario& P = m_aCenarioProdutos[nProduto];
    motor::ReceitaMercados(P, GetQuantidadeVendida(nAno, nProduto), motor::FatorPreco(P, nAno, c.nAnos), dEstado,
                           dOutrosEstados, dExportacao);
}

double CQuorimexDoc::GetReceitaProduto(int nAno, int nProduto) {
    double U, V, W;
    GetReceitaMercados(nAno, nProduto, U, V, W);
    return U + V + W;
}

double CQuorimexDoc::GetReceitaTotal(int nAno) {
    const int nProdutos = PrepararCache(false).nProdutos;
    double R = 0.0;
    for (int p = 0; p < nProdutos; ++p) R += GetReceitaProduto(nAno, p);
    return R;
}

double CQuorimexDoc::GetCustoInsumoPrincipal(int nAno, int nInsumo) {
    const CacheMotor& c = PrepararCache(true);
    if (nAno < 0 || nInsumo < 0 || nInsumo >= c.nInsumos) return 0.0;
    if (nAno < c.nAnos) return c.adCustoPrincipal[std::size_t(nAno) * c.nInsumos + nInsumo];
    return motor::CustoInsumoPrincipal(m_aCenarioInsumosPrincipais[nInsumo], GetConsumoInsumoPrincipal(nAno, nInsumo),
                                       nAno, c.nAnos);
}

double CQuorimexDoc::GetCustoDemaisInsumos(int nAno, int nInsumo) {
    const CacheMotor& c = PrepararCache(false);
    if (nAno < 0 || nInsumo < 0 || nInsumo >= c.nDemais) return 0.0;
    if (nAno < c.nAnos) return c.adCustoDemais[std::size_t(nAno) * c.nDemais + nInsumo];
    double S = 0.0;
    for (int p = 0; p < c.nProdutos; ++p) S += GetFatorCrescimento(nAno, p) * m_aCenarioProdutos[p].adValor[0];
    return motor::CustoDemaisInsumos(m_aCenarioDemaisInsumos[nInsumo], nAno, c.nAnos, S, c.dVolumeBase);
}

double CQuorimexDoc::GetImpostosLiquidos(int nAno, bool bFluxoCaixa) {
    const CacheMotor& c = PrepararCache(true);
    if (nAno < 0) return 0.0;
    double dTotal = 0.0;
    for (int p = 0; p < c.nProdutos; ++p) {
        double U, V, W;
        GetReceitaMercados(nAno, p, U, V, W);
        dTotal += CalcularImpostosVenda((*m_pProdutos)[p]->adImpostos, U, V, W).Total();
    }
    auto somarInsumos = [&](const CListaItens& lista, const LinhaCenario* aTabela, int nItens, bool bPrincipal) {
        for (int j = 0; j < nItens; ++j) {
            const double C = bPrincipal ? GetCustoInsumoPrincipal(nAno, j) : GetCustoDemaisInsumos(nAno, j);
            const double* s = aTabela[j].adValor;
            const ImpostosCompra t = CalcularImpostosCompra(lista[j]->adImpostos, C, s[6], s[7], s[8]);
            dTotal += bFluxoCaixa ? t.LiquidoFluxoCaixa() : t.LiquidoCapitalGiro();
        }
    };
    somarInsumos(*m_pInsumosPrincipais, m_aCenarioInsumosPrincipais, c.nInsumos, true);
    somarInsumos(*m_pDemaisInsumos, m_aCenarioDemaisInsumos, c.nDemais, false);
    return dTotal;
}
