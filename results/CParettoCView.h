#pragma once
// The Pareto of a scenario's first-year costs: every fixed cost, variable cost, main input and
// other input, and the seven net taxes, ranked by amount and charted (amount and share) until
// the cumulative share passes the study's cost threshold.
#include "results/CParettoView.h"

#include <vector>

class CParettoCView : public CParettoView {
public:
    enum : int { COLUNA_VALOR = 3, NUM_TRIBUTOS = 7 };
    enum : unsigned { CONTEXTO_AJUDA = 0x10000 + 32912 };

    CParettoCView();
    ~CParettoCView() override;

    void OnInitialUpdate() override;
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    void MontarTabela() override;
    // The amounts, their total and the Pareto pass, for the applied scenario.
    void PreencherCustos();

    int m_nLinhaTotal = 0; // grid row of the total: item rows + 1
    int m_nColunas = 6;

protected:
    std::string Titulo() const override;

private:
    int m_nFixos = 0, m_nVariaveis = 0, m_nInsumos = 0, m_nDemais = 0;
    std::vector<double> m_adCustosInsumos; // the input costs as shown, main then other
};
