#pragma once
// Dialog 160, "Imposto de Renda / Contribuição Social": the income-tax rate up to the profit
// limit and above it, the limit, and the social-contribution rate; stored and saved only
// after a change and Sim.
#include "dataentry/CDialogoParametros.h"
#include "platform/controles/CBotaoImagem.h"

#include <string>

class CImpostoRendaDlg : public CDialogoParametros {
public:
    enum : unsigned {
        IDD = 160,
        IDC_ALIQUOTA_CS = 1001,
        IDC_ALIQUOTA_IR = 1005,
        IDC_ALIQUOTA_IR_ADICIONAL = 1006,
        IDC_LIMITE_IR = 1007,
        IDC_LIMITE_IR_ACIMA = 1008,
    };
    explicit CImpostoRendaDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    double m_dAliquotaIR = 0;
    double m_dLimiteIR = 0;
    double m_dAliquotaIRAdicional = 0;
    double m_dAliquotaCS = 0;
    std::string m_strAliquotaIR;
    std::string m_strLimiteIR;
    std::string m_strAliquotaIRAdicional;
    std::string m_strLimiteIRAcima;
    std::string m_strAliquotaCS;
    CBotaoImagem m_btnAplicar;  // IDOK
    CBotaoImagem m_btnCancelar; // IDCANCEL

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKillfocusAliquotaIR();
    void OnKillfocusLimiteIR();
    void OnKillfocusAliquotaIRAdicional();
    void OnKillfocusAliquotaCS();
    void Armazenar();
};
