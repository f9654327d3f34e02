#pragma once
// The cash flow of one scenario (23 rows of the engine's table), one column per year of the
// scenario's horizon; the spin steps through the seven scenarios.
#include "results/CTabelaAnosView.h"

class CFluxoView : public CTabelaAnosView {
public:
    CFluxoView();
    ~CFluxoView() override;

protected:
    void Rotulos(bool bListasLidas) override;
    void PintarCinza() override;
    bool CalcularTabela() override;
    void Preencher() override;
};
