#pragma once
// The working capital of one scenario (the engine's 17 rows as 20 lines in three sections),
// one column per year of the scenario's horizon; the spin steps through the seven scenarios.
#include "results/CResultadosView.h"

class CCalculoCGView : public CResultadosView {
public:
    CCalculoCGView();
    ~CCalculoCGView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    // Grid lines of the view and the grid row of a row of the engine's table.
    static constexpr int kLinhas = 20;
    static long LinhaGrade(int nLinhaTabela);

    CTabelaPeriodos m_tabela; // the engine's working capital of m_nCenario
    int m_nCenario = 0;
    int m_nAnos = 0;          // horizon of m_nCenario
    // The item lists could not be read: the grid keeps its headers, never labels or values.
    bool m_bSemListas = false;

protected:
    int* CenarioSpin() override { return &m_nCenario; }
    void OnCenarioMudou(int nCenario) override;

private:
    void Disposicao();
    void Calcular();
};
