#pragma once
// The working capital of one scenario (the engine's 17 rows as 20 lines in three sections),
// one column per year of the scenario's horizon; the spin steps through the seven scenarios.
#include "results/CTabelaAnosView.h"

class CCalculoCGView : public CTabelaAnosView {
public:
    CCalculoCGView();
    ~CCalculoCGView() override;

    // Grid lines of the view and the grid row of a row of the engine's table.
    static constexpr int kLinhas = 20;
    static long LinhaGrade(int nLinhaTabela);

protected:
    void Rotulos(bool bListasLidas) override;
    void PintarCinza() override;
    bool CalcularTabela() override;
    void Preencher() override;
};
