#pragma once
// The study's page setup (template 249): the two header lines, the header and footer
// switches and, through "&Margens", the page margins. Switches and margins are written into
// the study record the moment they change; the lines wait for "&Fechar", which asks to save.
#include "platform/Dialogo.h"

#include <string>

class CQuorimexDoc;
struct RegistroEstudo;

class CConfigurarPaginaDlg : public CDialog {
public:
    explicit CConfigurarPaginaDlg(CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    CQuorimexDoc* m_pDoc = nullptr;
    unsigned char m_bAlterado = 0;
    CButton m_chkSemRodape;
    CButton m_chkDataSistema;
    CButton m_chkNumerarPagina;
    CButton m_chkSemCabecalho;
    std::string m_strLinha2;
    std::string m_strLinha1;

private:
    void OnSemCabecalho();
    void OnSemRodape();
    void OnNumerarPagina();
    void OnDataSistema();
    void OnMudouLinha();
    void OnMargens();
    // A check box's state into its field of the record (inverted: ticked is 0).
    void Interruptor(CButton& caixa, unsigned char RegistroEstudo::*pCampo, bool bInvertido);
    // A switch or a margin went into the record (closing without "&Fechar" must not lose it).
    void RegistroMudou();
    bool m_bRegistroMudou = false;
};
