#pragma once
// Results and statistics (command 32895): the economic value of each of the seven scenarios
// with its horizon and its difference to the replacement cost, and below them the mean, the
// sample standard deviation and the 80 % confidence limits of the mean. It reads only what
// the calculation stored in the study record; the scenario spin is off.
#include "results/CResultadosView.h"

class CAvaliacaoView : public CResultadosView {
public:
    // Grid rows of the values and of the statistics.
    enum : int {
        LINHA_VALOR = 1, LINHA_PERIODO = 2, LINHA_DIFERENCIAL = 3, LINHA_ESTATISTICA = 5, LINHA_MEDIA = 6,
        LINHA_DESVIO = 7, LINHA_LIMITE_INFERIOR = 8, LINHA_LIMITE_SUPERIOR = 9, LINHA_VALOR_ECONOMICO = 11,
        LINHA_REEDICAO = 12, NUM_LINHAS = 13
    };
    // Student's t for 6 degrees of freedom at a two-sided 80 % (its 0.90 quantile).
    static constexpr double kStudent80 = 1.43975512;

    CAvaliacaoView();
    ~CAvaliacaoView() override;

    void OnInitialUpdate() override;
    void OnDestroy() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
