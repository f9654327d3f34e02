#pragma once
// Dialog 165, "Cenário em Estudo": the scenario the study's views show. A radio click writes
// the scenario into the record at once; Fechar keeps it and marks the study modified, Esc
// (or closing the window) puts back the scenario the dialog opened with.
#include "platform/Dialogo.h"

class CQuorimexDoc;

class CCenarioEstudoDlg : public CDialog {
public:
    enum : unsigned {
        IDD = 165,
        IDC_BASICO = 1043,
        IDC_OTIMISTA = 1044,
        IDC_MAIS_OTIMISTA = 1045,
        IDC_OTIMISTA_MAXIMO = 1060,
        IDC_PESSIMISTA = 1061,
        IDC_MAIS_PESSIMISTA = 1048,
        IDC_PESSIMISTA_MAXIMO = 1049,
    };
    // The radio of each scenario, in scenario order (0-6).
    static const unsigned s_anRadios[7];

    explicit CCenarioEstudoDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;     // Fechar
    void OnCancel() override; // Esc, the close box
    // One handler per radio; each calls OnCenario with its scenario.
    void OnBasico() { OnCenario(0); }
    void OnOtimista() { OnCenario(1); }
    void OnMaisOtimista() { OnCenario(2); }
    void OnOtimistaMaximo() { OnCenario(3); }
    void OnPessimista() { OnCenario(4); }
    void OnMaisPessimista() { OnCenario(5); }
    void OnPessimistaMaximo() { OnCenario(6); }
    void OnCenario(int nCenario);

    CQuorimexDoc* m_pDocumento = nullptr;
    unsigned char m_bAlterado = 0;

private:
    int m_nCenarioInicial = 0;
};
