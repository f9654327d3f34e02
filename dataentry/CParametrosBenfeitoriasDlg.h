#pragma once
// Dialog 164, "Parâmetros - Benfeitorias": the land's area and unit price with their total,
// the furnishings, and the installations' share of the improvements (the record keeps the
// buildings' share); stored and saved only after a change and Sim.
#include "dataentry/CDialogoParametros.h"

#include <string>

class CParametrosBenfeitoriasDlg : public CDialogoParametros {
public:
    enum : unsigned {
        IDD = 164,
        IDC_AREA_TERRENO = 1001,
        IDC_PRECO_TERRENO = 1005,
        IDC_VALOR_TERRENO = 1006,
        IDC_ENXOVAL = 1007,
        IDC_PERC_INSTALACOES = 1008,
        IDC_SPIN_PERC_INSTALACOES = 1013,
    };
    explicit CParametrosBenfeitoriasDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override { OnAplicar(); }
    void OnAplicar();
    void OnDeltaposPercentual(NMHDR* pNMHDR, long* pResult);
    // Every field rewritten from the copies.
    void AtualizarCampos();

    double m_dAreaTerreno = 0;
    double m_dPrecoTerreno = 0;
    double m_dValorEnxoval = 0;
    double m_dPercInstalacoes = 0; // 100 - the buildings' share
    int m_nDecimaisEnxoval = 2;    // 4 once the field was edited
    std::string m_strAreaTerreno;
    std::string m_strPrecoTerreno;
    std::string m_strValorTerreno;
    std::string m_strEnxoval;
    std::string m_strPercInstalacoes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKillfocusAreaTerreno();
    void OnKillfocusPrecoTerreno();
    void OnKillfocusEnxoval();
    void OnKillfocusPercInstalacoes();
    void Armazenar();
};
