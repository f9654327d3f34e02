#pragma once
// Per main input and year, the quantity the products of one scenario require, in red where
// it exceeds what the plant can process (command 32897).
#include "results/CResultadosView.h"

class CCapProcessarView : public CResultadosView {
public:
    // Grid columns: 0 margin, 1 name, 2 unit, year y at y + 3.
    enum : int { COLUNA_NOME = 1, COLUNA_UNIDADE = 2, PRIMEIRA_COLUNA_ANO = 3 };
    // A requirement above the input's capacity.
    static constexpr COLORREF kCorExcede = RGB(255, 0, 0);

    CCapProcessarView();
    ~CCapProcessarView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    int m_nCenario = 0;
    int m_nAnos = 0;    // horizon of the scenario shown
    int m_nInsumos = 0; // main inputs

protected:
    // The spin moves the scenario only once the lists were loaded: without them there is
    // nothing to rebuild.
    int* CenarioSpin() override { return m_bListas ? &m_nCenario : nullptr; }
    void OnCenarioMudou(int nCenario) override;

private:
    void MostrarTitulo();
    void PassoLayout();
    void PassoNecessidade();

    bool m_bListas = false; // the lists were loaded when the view opened
};
