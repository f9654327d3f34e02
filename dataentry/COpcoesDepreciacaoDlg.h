#pragma once
// Dialog 339, "Opções - Depreciação Física / Manutenção": the physical-depreciation method
// (criticality with the maintenance cost realised, or Helio de Caires) and where the
// maintenance cost comes from (criticality, or a predetermined cost); stored and saved only
// after a change and Sim.
#include "dataentry/CDialogoParametros.h"

#include <string>

class COpcoesDepreciacaoDlg : public CDialogoParametros {
public:
    enum : unsigned {
        IDD = 339,
        IDC_CUSTO_REALIZADO = 1001,
        IDC_CUSTO_PREDETERMINADO = 1005,
        IDC_METODO_CAIRES = 1043,
        IDC_METODO_CRITICIDADE = 1044,
        IDC_MANUTENCAO_CRITICIDADE = 1045,
        IDC_MANUTENCAO_PREDETERMINADA = 1060,
    };
    explicit COpcoesDepreciacaoDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnMetodoDepreciacao();
    void OnOrigemManutencao();

    double m_dCustoManutencaoRealizado = 0;
    double m_dCustoManutencaoPredeterminado = 0;
    std::string m_strCustoRealizado;
    std::string m_strCustoPredeterminado;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKillfocusCustoRealizado();
    void OnKillfocusCustoPredeterminado();
    void HabilitarCampos();
    void Armazenar();
};
