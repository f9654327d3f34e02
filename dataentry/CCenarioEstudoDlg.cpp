// The scenario dialog: radios that write the record's scenario as they are clicked.
#include "dataentry/CCenarioEstudoDlg.h"

#include "model/CQuorimexDoc.h"

#include <QRadioButton>

const unsigned CCenarioEstudoDlg::s_anRadios[7] = {
    IDC_BASICO, IDC_OTIMISTA, IDC_MAIS_OTIMISTA, IDC_OTIMISTA_MAXIMO,
    IDC_PESSIMISTA, IDC_MAIS_PESSIMISTA, IDC_PESSIMISTA_MAXIMO,
};

CCenarioEstudoDlg::CCenarioEstudoDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    MapaDe(this)
        .Notificacao(BN_CLICKED, IDC_BASICO, &CCenarioEstudoDlg::OnBasico)
        .Notificacao(BN_CLICKED, IDC_OTIMISTA, &CCenarioEstudoDlg::OnOtimista)
        .Notificacao(BN_CLICKED, IDC_MAIS_OTIMISTA, &CCenarioEstudoDlg::OnMaisOtimista)
        .Notificacao(BN_CLICKED, IDC_OTIMISTA_MAXIMO, &CCenarioEstudoDlg::OnOtimistaMaximo)
        .Notificacao(BN_CLICKED, IDC_PESSIMISTA, &CCenarioEstudoDlg::OnPessimista)
        .Notificacao(BN_CLICKED, IDC_MAIS_PESSIMISTA, &CCenarioEstudoDlg::OnMaisPessimista)
        .Notificacao(BN_CLICKED, IDC_PESSIMISTA_MAXIMO, &CCenarioEstudoDlg::OnPessimistaMaximo);
}

bool CCenarioEstudoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The dialog has no close box: Fechar or Esc end it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_bAlterado = 0;
    const int nCenario = m_pDocumento && m_pDocumento->m_pEstudo ? m_pDocumento->m_pEstudo->nCenario : -1;
    m_nCenarioInicial = nCenario;
    // A scenario outside 0..6 checks no radio.
    for (int s = 0; s < 7; ++s)
        if (auto* r = qobject_cast<QRadioButton*>(ControleFilho(s_anRadios[s]))) {
            r->setAutoExclusive(false);
            r->setChecked(s == nCenario);
            r->setAutoExclusive(true);
        }
    return true;
}

void CCenarioEstudoDlg::OnCenario(int nCenario) {
    if (m_pDocumento && m_pDocumento->m_pEstudo) m_pDocumento->m_pEstudo->nCenario = nCenario;
    // The radio already checked counts as well.
    m_bAlterado = 1;
}

void CCenarioEstudoDlg::OnOK() {
    if (m_bAlterado && m_pDocumento) {
        m_pDocumento->SetModifiedFlag(true);
        m_pDocumento->UpdateAllViews(nullptr);
    }
    EndDialog(IDOK);
}

void CCenarioEstudoDlg::OnCancel() {
    // Leaving without Fechar changes nothing: the scenario clicked last is not kept.
    if (m_bAlterado && m_pDocumento && m_pDocumento->m_pEstudo) m_pDocumento->m_pEstudo->nCenario = m_nCenarioInicial;
    m_bAlterado = 0;
    EndDialog(IDCANCEL);
}
