// Scenario application and horizon.
#include "model/CQuorimexDoc_motor.h"
#include "model/Taxas.h"


namespace {

// Turns the study's base data into the rows of one scenario and decides how many years it spans.
// Each column of a product or input has a rule saying how the scenario's multiplier and the item's
// variation move its base value. Applying a scenario overwrites the shared scenario tables, so
// they hold one scenario at a time, and the engine cache is revalidated once the rows are final.
enum class Regra { Fixa, Participacao, Pontos, Percentual };

Regra RegraProduto(int k) {
    if (k == 6 || k == 10) return Regra::Fixa;          // last year of growth / of price change
    if (k >= 11 && k <= 13) return Regra::Participacao; // market shares
    if (k >= 1 && k <= 5) return Regra::Pontos;         // growth rates
    return Regra::Percentual;                           // production, prices, price change
}

Regra RegraInsumo(int k) {
    if (k == 0 || k == 5) return Regra::Fixa;           // quantity / last year of cost change
    if (k >= 6 && k <= 8) return Regra::Participacao;   // purchase shares
    return Regra::Percentual;                           // costs and cost change
}

// With d = 5 and m = 2, a base of 200 becomes 210 under Pontos and 220 under Percentual; a share
// of 95 would reach 105 and is held at 100.
double ValorCenario(Regra regra, double b, double d, int m) {
    switch (regra) {
    case Regra::Fixa: return b;
    case Regra::Participacao: {
        double v = b + m * d;
        if (v > 100.0) v = 100.0;
        if (v < 0.0) v = 0.0;
        return v;
    }
    case Regra::Pontos: return b + m * d;
    case Regra::Percentual: break;
    }
    return b * (1.0 + m * d / 100.0);
}

void AplicarLista(const CListaItens& lista, int nItens, LinhaCenario* aTabela, int nColunas, Regra (*regra)(int),
                  int nCenario) {
    // Scenario 0 copies the base values without going through the rules, so even a share outside 0
    // to 100 stays as entered there.
    const int m = MultiplicadorCenario(nCenario);
    for (int i = 0; i < nItens; ++i) {
        const RegistroItem& item = *lista[i];
        LinhaCenario& linha = aTabela[i];
        for (int k = 0; k < nColunas; ++k)
            linha.adValor[k] = nCenario == 0 ? item.adBase[k] : ValorCenario(regra(k), item.adBase[k], item.adVariacao[k], m);
        linha.bExcluido = item.bExcluido;
        linha.nReservado = item.nReservado;
    }
}

} // namespace

bool CQuorimexDoc::AplicarCenario(int nCenario) {
    if (!m_bListasCarregadas || !m_pEstudo || !m_pProdutos || !m_pInsumosPrincipais || !m_pDemaisInsumos) return false;
    if (nCenario < 0 || nCenario >= NUM_CENARIOS) return false;
    // Both numbers must match: the tables may since have been filled for another scenario, and
    // then the rows have to be rebuilt.
    if (m_bListasFixas && m_nCenarioFixo == nCenario && m_nCenarioTabelas == nCenario) return true;

    const RegistroEstudo& r = *m_pEstudo;
    const int nProdutos = motor::ContagemItens(r, m_pProdutos, QTD_PRODUTOS);
    const int nInsumos = motor::ContagemItens(r, m_pInsumosPrincipais, QTD_INSUMOS_PRINCIPAIS);
    const int nDemais = motor::ContagemItens(r, m_pDemaisInsumos, QTD_DEMAIS_INSUMOS);

    m_nCenarioTabelas = nCenario;

    AplicarLista(*m_pProdutos, nProdutos, m_aCenarioProdutos, 14, RegraProduto, nCenario);
    AplicarLista(*m_pInsumosPrincipais, nInsumos, m_aCenarioInsumosPrincipais, 9, RegraInsumo, nCenario);
    AplicarLista(*m_pDemaisInsumos, nDemais, m_aCenarioDemaisInsumos, 9, RegraInsumo, nCenario);

    // The other inputs' quantity follows the products' total first-year volume.
    if (nCenario != 0) {
        double V = 0.0, B = 0.0;
        for (int p = 0; p < nProdutos; ++p) {
            V += m_aCenarioProdutos[p].adValor[0];
            B += (*m_pProdutos)[p]->adBase[0];
        }
        // This replaces the quantity that RegraInsumo left fixed, so it must follow AplicarLista.
        // If production goes from 1000 to 1100, a quantity of 50 becomes 55; with no positive base
        // volume it stays as entered.
        if (B > 0.0)
            for (int o = 0; o < nDemais; ++o) m_aCenarioDemaisInsumos[o].adValor[0] = (*m_pDemaisInsumos)[o]->adBase[0] * V / B;
    }

    // Must come after the quantity adjustment, because the cache is judged against the finished
    // rows.
    RevalidarCacheMotor(nCenario);
    if (m_bListasFixas) m_nCenarioFixo = nCenario;
    return true;
}

int CQuorimexDoc::GetNumAnos(int nCenario) const {
    if (!m_pEstudo) return 2;
    const RegistroEstudo& r = *m_pEstudo;
    // Only this branch depends on the scenario, through its compound rate.
    if (r.bPeriodoPelaTMA)
        return HorizontePelaTaxa(CalcularTaxaComposta(r.dTaxaRemuneracao, r.dTaxaRisco, r.dVariacaoRisco, nCenario));
    // A period outside the range is not clamped to the nearest bound: 1 and MAX_ANOS + 1 both give
    // 2.
    return (r.nAnosPeriodo >= 2 && r.nAnosPeriodo <= MAX_ANOS) ? r.nAnosPeriodo : 2;
}

int CQuorimexDoc::GetNumAnosAtual() const { return GetNumAnos(m_pEstudo ? m_pEstudo->nCenario : 0); }
