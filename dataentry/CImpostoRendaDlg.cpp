// The income-tax and social-contribution rates of the study.
#include "dataentry/CImpostoRendaDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"

#include <QPushButton>

namespace {
// Edits the study's tax figures as text fields backed by doubles. Opening copies the record into
// the doubles and formats those into the strings; leaving a field takes its text back into its
// double; confirming hands Armazenar to Confirmar as the step that writes the record. Until that
// step runs, edits live only in the dialog. The limit is one number shown in two fields, so both
// strings have to change together.
constexpr int kDecimais = 2;
// Room for the largest rate: 100 with two decimals is three digits, the separator and two more,
// six characters.
constexpr int kCaracteresAliquota = 6;
constexpr int kCaracteresLimite = 14;
} // namespace

CImpostoRendaDlg::CImpostoRendaDlg(CWnd* pParent) : CDialogoParametros(IDD, pParent) {
    CampoNumerico(this, IDC_ALIQUOTA_IR, &CImpostoRendaDlg::OnKillfocusAliquotaIR, kCaracteresAliquota);
    CampoNumerico(this, IDC_LIMITE_IR, &CImpostoRendaDlg::OnKillfocusLimiteIR, kCaracteresLimite);
    CampoNumerico(this, IDC_ALIQUOTA_IR_ADICIONAL, &CImpostoRendaDlg::OnKillfocusAliquotaIRAdicional,
                  kCaracteresAliquota);
    CampoNumerico(this, IDC_ALIQUOTA_CS, &CImpostoRendaDlg::OnKillfocusAliquotaCS, kCaracteresAliquota);
}

void CImpostoRendaDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ALIQUOTA_IR, m_strAliquotaIR);
    DDX_Text(pDX, IDC_LIMITE_IR, m_strLimiteIR);
    DDX_Text(pDX, IDC_ALIQUOTA_IR_ADICIONAL, m_strAliquotaIRAdicional);
    DDX_Text(pDX, IDC_LIMITE_IR_ACIMA, m_strLimiteIRAcima);
    DDX_Text(pDX, IDC_ALIQUOTA_CS, m_strAliquotaCS);
    // Binding the buttons belongs to the load direction; a save pass only reads the field texts.
    if (!pDX->m_bSaveAndValidate) {
        m_btnAplicar.SubclassDlgItem(IDOK, this);
        m_btnCancelar.SubclassDlgItem(IDCANCEL, this);
    }
}

bool CImpostoRendaDlg::OnInitDialog() {
    CDialogoParametros::OnInitDialog();
    m_btnAplicar.DefinirIcones(IDI_BOTAO_OK);
    m_btnCancelar.DefinirIcones(IDI_BOTAO_CANCELAR);
    LimitarCampos();
    // Without a study the doubles keep their initial zeros, and the fields still open with those.
    if (m_pDocumento && m_pDocumento->m_pEstudo) {
        const RegistroEstudo& r = *m_pDocumento->m_pEstudo;
        m_dAliquotaIR = r.dAliquotaIR;
        m_dLimiteIR = r.dLimiteIR;
        m_dAliquotaIRAdicional = r.dAliquotaIRAdicional;
        m_dAliquotaCS = r.dAliquotaCS;
    }
    m_strAliquotaIR = FormatarValor(m_dAliquotaIR, kDecimais);
    m_strLimiteIR = m_strLimiteIRAcima = FormatarValor(m_dLimiteIR, kDecimais);
    m_strAliquotaIRAdicional = FormatarValor(m_dAliquotaIRAdicional, kDecimais);
    m_strAliquotaCS = FormatarValor(m_dAliquotaCS, kDecimais);
    m_bAlterado = 0;
    Reexibir();
    return true;
}

void CImpostoRendaDlg::OnKillfocusAliquotaIR() {
    if (TomarValor(IDC_ALIQUOTA_IR, m_strAliquotaIR, m_dAliquotaIR, kDecimais, 0, 100)) Reexibir();
}

// Zero is the only bound passed here, while the rates also pass 100 as a ceiling. The second limit
// field has no handler of its own: it follows this text, and its own text never reaches the
// record.
void CImpostoRendaDlg::OnKillfocusLimiteIR() {
    if (!TomarValor(IDC_LIMITE_IR, m_strLimiteIR, m_dLimiteIR, kDecimais, 0)) return;
    m_strLimiteIRAcima = m_strLimiteIR;
    Reexibir();
}

void CImpostoRendaDlg::OnKillfocusAliquotaIRAdicional() {
    if (TomarValor(IDC_ALIQUOTA_IR_ADICIONAL, m_strAliquotaIRAdicional, m_dAliquotaIRAdicional, kDecimais, 0, 100))
        Reexibir();
}

void CImpostoRendaDlg::OnKillfocusAliquotaCS() {
    if (TomarValor(IDC_ALIQUOTA_CS, m_strAliquotaCS, m_dAliquotaCS, kDecimais, 0, 100)) Reexibir();
}

// The document and its study must both exist by now, as neither pointer is tested here.
void CImpostoRendaDlg::Armazenar() {
    RegistroEstudo& r = *m_pDocumento->m_pEstudo;
    r.dLimiteIR = m_dLimiteIR;
    r.dAliquotaIR = m_dAliquotaIR;
    r.dAliquotaIRAdicional = m_dAliquotaIRAdicional;
    r.dAliquotaCS = m_dAliquotaCS;
}

void CImpostoRendaDlg::OnOK() { Confirmar([this] { Armazenar(); }, InvalidacaoResultados::DepoisDeArmazenar); }
