#pragma once
// The cash flow of one scenario (23 rows of the engine's table), one column per year of the
// scenario's horizon; the spin steps through the seven scenarios.
#include "results/CResultadosView.h"

class CFluxoView : public CResultadosView {
public:
    CFluxoView();
    ~CFluxoView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    CTabelaPeriodos m_tabela; // the engine's cash flow of m_nCenario
    int m_nCenario = 0;
    int m_nAnos = 0;          // horizon of m_nCenario
    // The item lists could not be read: the grid keeps its headers and labels, never values.
    bool m_bSemListas = false;

protected:
    int* CenarioSpin() override { return &m_nCenario; }
    void OnCenarioMudou(int nCenario) override;

private:
    void Disposicao();
    void Calcular();
};
