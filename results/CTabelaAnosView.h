#pragma once
// What the working-capital and cash-flow views share: one of the engine's year tables of the
// view's scenario in a grid of labelled lines, one column per year of the scenario's horizon,
// rebuilt for each scenario the spin steps to. A derived view gives its lines, its grey cells
// and its table.
#include "results/CResultadosView.h"

class CTabelaAnosView : public CResultadosView {
public:
    ~CTabelaAnosView() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnDestroy() override;

    CTabelaPeriodos m_tabela; // the engine's table of m_nCenario
    int m_nCenario = 0;
    int m_nAnos = 0;          // horizon of m_nCenario
    // The item lists could not be read: the grid keeps its headers, never figures.
    bool m_bSemListas = false;

protected:
    // szTitulo: the title before the scenario's name; nLinhasTabela rows of the engine's table
    // shown on nLinhas lines; pSlot: the document's frame slot of the window.
    CTabelaAnosView(const char* szTitulo, int nLinhasTabela, int nLinhas, CFrameWnd* CQuorimexDoc::*pSlot);

    int* CenarioSpin() override { return &m_nCenario; }
    void OnCenarioMudou(int nCenario) override;

    // The line labels: before the lists are read (bListasLidas false) or once they are.
    virtual void Rotulos(bool bListasLidas) = 0;
    // The grey cells over the current horizon.
    virtual void PintarCinza() = 0;
    // The engine's table of m_nCenario into m_tabela; false when it cannot be computed.
    virtual bool CalcularTabela() = 0;
    // The figures of m_tabela into the grid.
    virtual void Preencher() = 0;

private:
    void Disposicao();
    void Calcular();

    const char* m_szTitulo;
    int m_nLinhasTabela;
    int m_nLinhas;
    CFrameWnd* CQuorimexDoc::*m_pSlot;
};
