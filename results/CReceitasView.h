#pragma once
// Revenues of one scenario: for every product the quantity sold and the revenue in each of its
// three markets, year by year, and the total revenue of each year; the spin steps through the
// seven scenarios.
#include "results/CResultadosView.h"

class CReceitasView : public CResultadosView {
public:
    CReceitasView();
    ~CReceitasView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    // Grid places: the first row of product p, the total row, the quantity and value columns
    // of year y.
    static long LinhaProduto(int p) { return 3L * p + 2; }
    long LinhaTotal() const { return 3L * m_nProdutos + 2; }
    static long ColunaQuantidade(int y) { return 2L * y + 4; }
    static long ColunaValor(int y) { return 2L * y + 5; }

    int m_nCenario = 0;
    int m_nAnos = 0;     // horizon of m_nCenario
    int m_nProdutos = 0; // the products read from the study file
    // The item lists could not be read: headers only, never products or figures.
    bool m_bSemListas = false;

protected:
    int* CenarioSpin() override { return &m_nCenario; }
    void OnCenarioMudou(int nCenario) override;

private:
    void Disposicao();
    void Calcular();
};
