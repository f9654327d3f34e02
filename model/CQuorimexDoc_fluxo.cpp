// Cash flow of a scenario.
#include "model/CQuorimexDoc_motor.h"
#include "model/Depreciacao.h"
#include "model/Taxas.h"
#include "model/TitulosMotor.h"

#include <cmath>

// Builds the yearly cash flow of a scenario, from gross revenue down to net present value. The
// working capital is calculated first, into a local table, because that call also applies the
// scenario and its failure ends this one. Cached revenue, taxes and input costs are then combined
// with fixed costs and maintenance up to the result before depreciation. CompletarFluxoCaixa
// finishes the table from those rows, so they must be filled before it runs.
bool CQuorimexDoc::CalcularFluxoCaixa(int nCenario, CTabelaPeriodos& t) {
    CTabelaPeriodos cg;
    cg.SetSize(NUM_LINHAS_CAPITAL_GIRO);
    if (!CalcularCapitalGiro(nCenario, cg)) return false;
    if (t.GetSize() < NUM_LINHAS_FLUXO_CAIXA) t.SetSize(NUM_LINHAS_FLUXO_CAIXA);
    const CacheMotor& c = PrepararCache(true);
    const RegistroEstudo& r = *m_pEstudo;
    const int N = c.nAnos;
    for (int l = 0; l < NUM_LINHAS_FLUXO_CAIXA; ++l)
        for (int y = 0; y < N; ++y) t[l][y] = 0.0;

    double dFixos = 0.0;
    const int nFixos = motor::ContagemItensLista(r, m_pCustosFixos, QTD_CUSTOS_FIXOS);
    // The full yearly cost is taken here, without the percentage in column 0 that the working
    // capital applies.
    for (int i = 0; i < nFixos; ++i) dFixos += (*m_pCustosFixos)[i]->adBase[1];
    const int nVariaveis = motor::ContagemItensLista(r, m_pCustosVariaveis, QTD_CUSTOS_VARIAVEIS);

    for (int y = 0; y < N; ++y) {
        t[FC_CAPITAL_GIRO][y] = cg[CG_INVESTIMENTO][y];
        t[FC_CUSTOS_FIXOS][y] = dFixos;
        const double R = c.adReceitaTotal[std::size_t(y)];
        for (int i = 0; i < nVariaveis; ++i) t[FC_DEMAIS_CUSTOS_VARIAVEIS][y] += (*m_pCustosVariaveis)[i]->adBase[0] / 100.0 * R;
        t[FC_RECEITA_BRUTA][y] = R;
        t[FC_IMPOSTOS][y] = c.adImpostosFluxo[std::size_t(y)];
    }

    // Each year sums the inputs in list order.
    for (int j = 0; j < c.nInsumos; ++j)
        for (int y = 0; y < N; ++y) t[FC_INSUMOS_PRINCIPAIS][y] += c.adCustoPrincipal[c.Indice(j, y)];
    for (int o = 0; o < c.nDemais; ++o)
        for (int y = 0; y < N; ++y) t[FC_DEMAIS_INSUMOS][y] += c.adCustoDemais[c.Indice(o, y)];

    // Maintenance enters only once the study is calculated.
    double dManutencao = 0.0;
    if (r.bCalculado) {
        double dCustoNovo;
        const double E = motor::ManutencaoCriticidade(r, m_pEquipamentos, dCustoNovo);
        // The improvements' share enters under either option; the flag only chooses between the
        // equipment's criticality sum and the predetermined amount.
        dManutencao = motor::ManutencaoBenfeitorias(r, m_pBenfeitorias) +
                      (r.bManutencaoCriticidade ? (dCustoNovo != 0.0 ? E : 0.0) : r.dCustoManutencaoPredeterminado);
    }

    for (int y = 0; y < N; ++y) {
        auto at = [&](int l) -> double& { return t[l][y]; };
        at(FC_MANUTENCAO) = dManutencao;
        at(FC_RECEITA_LIQUIDA) = at(FC_RECEITA_BRUTA) - at(FC_IMPOSTOS);
        // Each row reads rows set above it or in the earlier loops, so the order of these
        // assignments matters.
        at(FC_CUSTOS_VARIAVEIS) = at(FC_INSUMOS_PRINCIPAIS) + at(FC_DEMAIS_INSUMOS) + at(FC_DEMAIS_CUSTOS_VARIAVEIS);
        at(FC_EBITDA) = at(FC_RECEITA_LIQUIDA) - at(FC_CUSTOS_VARIAVEIS) - at(FC_CUSTOS_FIXOS) - at(FC_MANUTENCAO);
        // An EBITDA of 1000 with a coefficient of 2 gives 20, and a result before depreciation of
        // 1020. The financial appreciation row repeats the 20 but is not added again.
        at(FC_RESULTADO_NAO_OPERACIONAL) = at(FC_EBITDA) * r.dCoefValorizacao / 100.0;
        at(FC_VALORIZACAO_FINANCEIRA) = at(FC_RESULTADO_NAO_OPERACIONAL);
        at(FC_RESULTADO_ANTES_DEPRECIACAO) = at(FC_EBITDA) + at(FC_RESULTADO_NAO_OPERACIONAL);
    }
    CompletarFluxoCaixa(nCenario, t, N);
    return true;
}

// Reads the gross revenue, working capital and result before depreciation already in the table. On
// a bad scenario, a missing study or a short table it returns without changing anything.
void CQuorimexDoc::CompletarFluxoCaixa(int nCenario, CTabelaPeriodos& t, int nAnos) const {
    if (!m_pEstudo || nCenario < 0 || nCenario >= NUM_CENARIOS || t.GetSize() < NUM_LINHAS_FLUXO_CAIXA) return;
    const RegistroEstudo& r = *m_pEstudo;
    const int N = nAnos < 0 ? 0 : nAnos > MAX_ANOS ? MAX_ANOS : nAnos;

    const DepreciacaoContabil dep = CalcularDepreciacaoContabil(r, nCenario);

    const double dTaxa = CalcularTaxaComposta(r.dTaxaRemuneracao, r.dTaxaRisco, r.dVariacaoRisco, nCenario);
    const double dBase = 1.0 + dTaxa / 100.0;
    double dVPL = 0.0;
    for (int y = 0; y < N; ++y) {
        auto at = [&](int l) -> double& { return t[l][y]; };
        at(FC_DEPRECIACAO) = dep.Ano(y);
        at(FC_LUCRO_TRIBUTAVEL) = at(FC_RESULTADO_ANTES_DEPRECIACAO) - at(FC_DEPRECIACAO);
        const double C = at(FC_LUCRO_TRIBUTAVEL);
        // Income tax has two bands: with a limit of 240 and rates of 15 and 25, a profit of 300
        // pays 36 + 15 = 51. A loss pays nothing and is not carried into later years.
        double dIR = 0.0;
        if (C > 0.0)
            dIR = C <= r.dLimiteIR ? C * r.dAliquotaIR / 100.0
                                   : r.dLimiteIR * r.dAliquotaIR / 100.0 + (C - r.dLimiteIR) * r.dAliquotaIRAdicional / 100.0;
        at(FC_IMPOSTO_RENDA) = dIR;
        at(FC_CONTRIBUICAO_SOCIAL) = C > 0.0 ? C * r.dAliquotaCS / 100.0 : 0.0;
        at(FC_IMPOSTOS_CONTRIBUICOES) = at(FC_IMPOSTO_RENDA) + at(FC_CONTRIBUICAO_SOCIAL);
        // Taxes come off the result before depreciation, so depreciation only lowers the tax and
        // is not itself deducted as an outflow.
        at(FC_RESULTADO_APOS_TRIBUTACAO) = at(FC_RESULTADO_ANTES_DEPRECIACAO) - at(FC_IMPOSTOS_CONTRIBUICOES);
        at(FC_RENDA_LIQUIDA) = at(FC_RESULTADO_APOS_TRIBUTACAO) - at(FC_CAPITAL_GIRO);
        at(FC_MARGEM_LIQUIDA) = at(FC_RECEITA_BRUTA) != 0.0 ? at(FC_RESULTADO_APOS_TRIBUTACAO) / at(FC_RECEITA_BRUTA) * 100.0 : 0.0;
        // The present value from year 0 to y, year i discounted i + 1 years: the same sum,
        // term by term, as CalcularValorPresente over 0..y.
        dVPL += at(FC_RESULTADO_APOS_TRIBUTACAO) / std::pow(dBase, double(y + 1));
        at(FC_VPL) = dVPL;
    }
}
