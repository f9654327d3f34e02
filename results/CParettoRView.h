#pragma once
// The Pareto of a scenario's first-year revenues: each product in each of its three markets,
// ranked by revenue and charted (revenue and quantity) until the cumulative share passes the
// study's revenue threshold.
#include "results/CParettoView.h"

class CParettoRView : public CParettoView {
public:
    enum : int { COLUNA_QUANTIDADE = 4, COLUNA_VALOR = 5 };
    enum : unsigned { CONTEXTO_AJUDA = 0x10000 + 32900 };

    CParettoRView();
    ~CParettoRView() override;

    void OnInitialUpdate() override;
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    void MontarTabela() override;
    // Quantities, revenues, their total and the Pareto pass, for the applied scenario.
    void PreencherReceitas();

    int m_nProdutos = 0; // products when the view was set up: the total row is 3 × m_nProdutos + 1
    int m_nColunas = 8;

protected:
    std::string Titulo() const override;
};
