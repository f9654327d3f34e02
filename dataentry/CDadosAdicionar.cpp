/*
 * Asks how many items to add, from 1 by default. m_nQuantidade works both ways: the caller sets it
 * to the maximum before the dialog opens, and after OK it holds the number entered.
 */
#include "dataentry/CDadosAdicionar.h"

#include "platform/core/Prompt.h"
#include "resources/ids.h"

#include <QLineEdit>

#include <cstdlib>

CDadosAdicionar::CDadosAdicionar(CWnd* pParent) : CDialog(IDD, pParent) {}

void CDadosAdicionar::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The buttons are wrapped on the loading pass only; the saving pass must not wrap them again.
    if (!pDX->m_bSaveAndValidate) {
        m_btnAdicionar.SubclassDlgItem(IDOK, this);
        m_btnCancelar.SubclassDlgItem(IDCANCEL, this);
    }
}

bool CDadosAdicionar::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* giro = Controle<CSpinButtonCtrl>(IDC_GIRO)) {
        giro->SetBuddy(GetDlgItem(IDC_QUANTIDADE));
        giro->SetRange(1, m_nQuantidade);
    }
    // Needs the buttons already wrapped by DoDataExchange.
    m_btnAdicionar.DefinirIcones(IDI_BOTAO_OK, 0);
    m_btnCancelar.DefinirIcones(IDI_BOTAO_CANCELAR, 0);
    if (auto* e = Controle<CEdit>(IDC_QUANTIDADE)) {
        e->LimitText(4);
        e->SetWindowText("1");
    }
    if (auto* giro = Controle<CSpinButtonCtrl>(IDC_GIRO)) giro->SetPos(1);
    return true;
}

void CDadosAdicionar::OnOK() {
    // The edit's signed number, as the platform reads a dialog's number.
    const std::string texto = GetDlgItemText(IDC_QUANTIDADE);
    const long n = std::strtol(texto.c_str(), nullptr, 10);
    // With a maximum of 10, "10" is stored and closes the dialog, while "11" shows the message and
    // leaves the maximum untouched for the next try.
    if (n <= m_nQuantidade) {
        m_nQuantidade = int(n);
        CDialog::OnOK();
        return;
    }
    AfxMessageBox(IDP_NUMERO_INVALIDO, MB_OK | MB_ICONSTOP);
    if (CWnd* e = GetDlgItem(IDC_QUANTIDADE)) e->SetFocus();
}
