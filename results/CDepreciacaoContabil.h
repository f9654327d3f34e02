#pragma once
// The yearly accounting depreciation of one scenario, from the replacement-cost figures of the
// study record (no item list is read); the spin steps through the seven scenarios.
#include "results/CResultadosView.h"

class CDepreciacaoContabil : public CResultadosView {
public:
    CDepreciacaoContabil();
    ~CDepreciacaoContabil() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    int m_nCenario = 0;
    int m_nAnos = 0; // horizon of m_nCenario

protected:
    int* CenarioSpin() override { return &m_nCenario; }
    void OnCenarioMudou(int nCenario) override;

private:
    void Preencher();
};
