#pragma once
// Dialog 345, "Valor a ser adotado": whether the study adopts the economic value of the
// scenario under study, the mean economic value, or the replacement cost times a factor.
// A radio click writes the mode at once; Aplicar after a change asks the save question and
// on Sim stores the factor and saves the study. Não, Cancelar and Esc put the mode back.
#include "dataentry/CDialogoParametros.h"

#include <string>

class CValorAdotadoDlg : public CDialogoParametros {
public:
    enum : unsigned {
        IDD = 345,
        IDC_FATOR = 1001,
        IDC_VALOR_CENARIO = 1043,
        IDC_VALOR_MEDIO = 1044,
        IDC_CUSTO_REEDICAO = 1045,
    };
    // Modes of nModoValorAdotado.
    enum : int { MODO_CENARIO = 0, MODO_MEDIO = 1, MODO_REEDICAO = 2 };
    static constexpr int DECIMAIS_FATOR = 4;

    explicit CValorAdotadoDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override { OnAplicar(); }
    void OnCancel() override;
    void OnAplicar();
    void OnValorCenario();
    void OnValorMedio();
    void OnCustoReedicao();
    void OnKillfocusFator();

    std::string m_strFator;     // 1001
    double m_dFator = 0;        // the factor as typed, stored on Sim

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void DefinirModo(int nModo);
    void RestaurarModo();
    int m_nModoInicial = 0;
};
