// The calculation: replacement cost, capacity check and economic values.
#include "model/CModuloCalculo.h"
#include "model/CQuorimexDoc_motor.h"
#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "model/Taxas.h"
#include "model/TitulosMotor.h"

#include <algorithm>
#include <cmath>

const char* const g_szTituloCalculosConcluidos = "Cálculos Concluídos!";

namespace {

double SomarColuna(const CListaItens* pLista, int nItens, int nColuna) {
    double S = 0.0;
    for (int i = 0; i < nItens; ++i) S += (*pLista)[i]->adBase[nColuna];
    return S;
}

} // namespace

bool CModuloCalculo::ListasProntas() const {
    return m_pDoc && m_pDoc->m_pEstudo && m_pDoc->m_bListasCarregadas;
}

bool CModuloCalculo::PrepararCalculo() {
    if (!m_pDoc || !m_pDoc->m_pEstudo || !m_pDoc->CarregarListas()) return false;
    m_bCalcular = 1;
    return true;
}

void CModuloCalculo::EscreverAbertura() { EscreverLog("Para iniciar os cálculos, pressione o botão Calcular ..."); }

bool CModuloCalculo::ExecutarCalculo() {
    if (!ListasProntas()) return false;
    LimparLog();
    m_pDoc->InvalidarResultados(true, true);
    CalcularCustoReedicao();
    if (VerificarCapacidade()) CalcularValorEconomico();
    m_pDoc->SetModifiedFlag();
    m_bCalcular = 0;
    return true;
}

bool CModuloCalculo::ConcluirCalculo() {
    if (!m_pDoc || !m_pDoc->m_pEstudo) return false;
    m_pDoc->m_pEstudo->bCalculado = 1;
    const bool bGravado = m_pDoc->OnSaveDocument(m_pDoc->GetPathName());
    m_pDoc->UpdateAllViews(nullptr);
    if (bGravado && m_pDoc->m_bListasCarregadas) m_pDoc->LiberarListas();
    return bGravado;
}

void CModuloCalculo::CalcularItem(int nLinha, int nTipoDado) {
    if (!m_pLista) return;
    const double dRealizado = (m_pDoc && m_pDoc->m_pEstudo) ? m_pDoc->m_pEstudo->dCustoManutencaoRealizado : 0.0;
    CalcularColunasDepreciacao(*m_pLista, m_nItens, nLinha, nTipoDado, dRealizado, AnoAtual());
}

int CModuloCalculo::ProcessarLista(CListaItens* pLista, int nIndiceQuantidade, int nTipoDado) {
    m_pLista = pLista;
    m_nItens = pLista ? std::clamp(m_pDoc->m_pEstudo->anQuantidade[nIndiceQuantidade], 0, pLista->GetSize()) : 0;
    if (nTipoDado == TIPO_DADO_EQUIPAMENTOS && m_nItens > 0) {
        // Row by row, each call recomputes the whole list and only the last pass, with every
        // CF in place, survives: the same values from one pass after the CFs.
        for (int i = 0; i < m_nItens; ++i) CalcularCriticidade(*(*pLista)[i]);
        CalcularItem(m_nItens, nTipoDado);
        return m_nItens;
    }
    for (int i = 1; i <= m_nItens; ++i) CalcularItem(i, nTipoDado);
    return m_nItens;
}

void CModuloCalculo::CalcularCustoReedicao() {
    if (!ListasProntas()) return;
    CQuorimexDoc& doc = *m_pDoc;
    RegistroEstudo& r = *doc.m_pEstudo;
    EscreverLog("\r\nCalculando Custo de Reedição ...\r\n");

    const int nBenfeitorias = ProcessarLista(doc.m_pBenfeitorias, QTD_BENFEITORIAS, TIPO_DADO_BENFEITORIAS);
    r.dValorBenfeitorias = SomarColuna(doc.m_pBenfeitorias, nBenfeitorias, 8);

    // Obsolescence first: the equipment's current value reads it.
    ProcessarLista(doc.m_pEquipamentos, QTD_EQUIPAMENTOS, TIPO_DADO_OBSOLETISMO);
    const int nEquipamentos = ProcessarLista(doc.m_pEquipamentos, QTD_EQUIPAMENTOS, TIPO_DADO_EQUIPAMENTOS);
    const int nCaires = ProcessarLista(doc.m_pItensCaires, QTD_ITENS_CAIRES, TIPO_DADO_CAIRES);

    r.dValorEquipamentos = r.bMetodoCaires ? SomarColuna(doc.m_pItensCaires, nCaires, 6)
                                           : SomarColuna(doc.m_pEquipamentos, nEquipamentos, 12);

    const double R = r.dAreaTerreno * r.dPrecoTerreno + r.dValorEnxoval + r.dValorEquipamentos + r.dValorBenfeitorias;
    EscreverLog("Custo de Reedição calculado - R$ " + FormatarValor(R, 2) + "\r\n\n");
    r.dValorReedicao = R;
}

bool CModuloCalculo::VerificarCapacidade() {
    if (!ListasProntas()) return false;
    CQuorimexDoc& doc = *m_pDoc;
    EscreverLog("Verificando a Necessidade de Insumos Principais ...");
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        if (!doc.AplicarCenario(s)) return false;
        const int N = doc.GetNumAnos(s);
        // The same count and the same consumption as the engine's input costs.
        const int nInsumos = motor::ContagemItens(*doc.m_pEstudo, doc.m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS);
        for (int j = 0; j < nInsumos; ++j) {
            const double dCapacidade = doc.m_aCenarioInsumosPrincipais[j].adValor[0];
            for (int y = 0; y < N; ++y) {
                if (doc.GetConsumoInsumoPrincipal(y, j) > dCapacidade) {
                    EscreverLog("\r\nExtrapolada a capacidade no ano " + std::to_string(y + 1) + " para o insumo " +
                                std::to_string(j + 1) + ".\r\n");
                    EscreverLog(std::string("Cenário em estudo: ") + g_szNomesCenarios[s] + ".\r\n");
                    return false;
                }
            }
        }
    }
    EscreverLog("OK!\r\n\n");
    return true;
}

double CModuloCalculo::ValorEconomicoTabela(double dTaxa, int nAnos) const {
    double dCapitalGiro = 0.0;
    for (int y = 0; y < nAnos; ++y) dCapitalGiro += m_tabela[FC_CAPITAL_GIRO][y];
    // The working capital leaves at its present value and comes back, undiscounted in
    // amount, at the end of the horizon.
    return m_tabela[FC_VPL][nAnos - 1] - m_pDoc->m_pEstudo->dValorPresenteCapitalGiro +
           dCapitalGiro / std::pow(1.0 + dTaxa / 100.0, double(nAnos));
}

void CModuloCalculo::CalcularValorEconomico() {
    if (!ListasProntas()) return;
    RegistroEstudo& r = *m_pDoc->m_pEstudo;
    EscreverLog("Calculando Valor Econômico ...\r\n");
    // Only the stored values change from one cash flow to the next.
    CQuorimexDoc::CListasFixas fixas(*m_pDoc);
    m_tabela.SetSize(NUM_LINHAS_FLUXO_CAIXA);
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        DefinirProgresso(s);
        const double dTaxa = CalcularTaxaComposta(r.dTaxaRemuneracao, r.dTaxaRisco, r.dVariacaoRisco, s);
        const int N = m_pDoc->GetNumAnos(s);
        r.adValorEconomico[s] = 0.0;
        bool bFluxo = m_pDoc->CalcularFluxoCaixa(s, m_tabela);
        r.adValorEconomico[s] = bFluxo ? ValorEconomicoTabela(dTaxa, N) : 0.0;
        // From here on maintenance enters the cash flow.
        const bool bComManutencao = r.bCalculado != 0;
        r.bCalculado = 1;
        // The depreciation follows the value stored, so the value is recomputed while it
        // grows; the last one computed stays even when it fell. Once maintenance is in, a
        // new value changes only the depreciation and the rows below it.
        double dAnterior = 0.0;
        int& k = m_anRepeticoes[s];
        for (k = 0; k < MAX_REPETICOES_VALOR_ECONOMICO && r.adValorEconomico[s] > dAnterior; ++k) {
            dAnterior = r.adValorEconomico[s];
            if (k == 0 && !bComManutencao) bFluxo = m_pDoc->CalcularFluxoCaixa(s, m_tabela);
            else m_pDoc->CompletarFluxoCaixa(s, m_tabela, N);
            r.adValorEconomico[s] = bFluxo ? ValorEconomicoTabela(dTaxa, N) : 0.0;
        }
    }
    m_tabela.RemoveAll();
    EscreverLog("Cálculos Conluídos!");
}
