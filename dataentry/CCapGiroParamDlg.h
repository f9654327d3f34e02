#pragma once
// Dialog 333, "Capital de Giro - Parâmetros Adicionais": the minimum cash and the tax payment
// term in days, both entering the working capital. Aplicar with a change stores them,
// clears the results and saves the study at once, without asking.
#include "platform/Dialogo.h"

#include <string>

class CQuorimexDoc;

class CCapGiroParamDlg : public CDialog {
public:
    enum : unsigned { IDD = 333, IDC_CAIXA_MINIMO = 1001, IDC_PAGAMENTO_IMPOSTOS = 1005 };
    // The fields take digits only, and no more than three.
    static constexpr int MAX_DIGITOS = 3;

    explicit CCapGiroParamDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override { OnAplicar(); }
    void OnAplicar();

    CQuorimexDoc* m_pDocumento = nullptr;
    std::string m_strCaixaMinimo;        // 1001
    std::string m_strPagamentoImpostos;  // 1005

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The last Aplicar stored the days but could not write the file.
    bool m_bGravacaoPendente = false;
};
