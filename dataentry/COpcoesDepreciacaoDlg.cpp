// The physical-depreciation and maintenance options of the study's equipment.
#include "dataentry/COpcoesDepreciacaoDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"

namespace {
// Edits two maintenance costs and two either-or choices of the study. The costs are held in
// doubles with a string for each field, while the choices have no member: the radio buttons
// themselves are the state, read again for enabling and for storing. Each choice decides whether
// one cost field can be edited. On OK the texts are exchanged first and Armazenar is then passed
// to Confirmar.
constexpr int kDecimais = 2;
constexpr int kCaracteres = 20;
} // namespace

COpcoesDepreciacaoDlg::COpcoesDepreciacaoDlg(CWnd* pParent) : CDialogoParametros(IDD, pParent) {
    CampoNumerico(this, IDC_CUSTO_REALIZADO, &COpcoesDepreciacaoDlg::OnKillfocusCustoRealizado, kCaracteres);
    CampoNumerico(this, IDC_CUSTO_PREDETERMINADO, &COpcoesDepreciacaoDlg::OnKillfocusCustoPredeterminado,
                  kCaracteres);
    // Both buttons of a pair share one handler, which need not know which was clicked because
    // HabilitarCampos asks the buttons.
    MapaDe(this)
        .Notificacao(BN_CLICKED, IDC_METODO_CAIRES, &COpcoesDepreciacaoDlg::OnMetodoDepreciacao)
        .Notificacao(BN_CLICKED, IDC_METODO_CRITICIDADE, &COpcoesDepreciacaoDlg::OnMetodoDepreciacao)
        .Notificacao(BN_CLICKED, IDC_MANUTENCAO_CRITICIDADE, &COpcoesDepreciacaoDlg::OnOrigemManutencao)
        .Notificacao(BN_CLICKED, IDC_MANUTENCAO_PREDETERMINADA, &COpcoesDepreciacaoDlg::OnOrigemManutencao);
}

void COpcoesDepreciacaoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CUSTO_REALIZADO, m_strCustoRealizado);
    DDX_Text(pDX, IDC_CUSTO_PREDETERMINADO, m_strCustoPredeterminado);
}

bool COpcoesDepreciacaoDlg::OnInitDialog() {
    CDialogoParametros::OnInitDialog();
    LimitarCampos();
    // Used when no study is loaded: criticality is then selected in both pairs, which leaves the
    // realised cost enabled and the predetermined one disabled.
    int bCaires = 0, bCriticidade = 1;
    if (m_pDocumento && m_pDocumento->m_pEstudo) {
        const RegistroEstudo& r = *m_pDocumento->m_pEstudo;
        m_dCustoManutencaoRealizado = r.dCustoManutencaoRealizado;
        m_dCustoManutencaoPredeterminado = r.dCustoManutencaoPredeterminado;
        bCaires = r.bMetodoCaires;
        bCriticidade = r.bManutencaoCriticidade;
    }
    CheckDlgButton(bCaires ? IDC_METODO_CAIRES : IDC_METODO_CRITICIDADE, 1);
    CheckDlgButton(bCriticidade ? IDC_MANUTENCAO_CRITICIDADE : IDC_MANUTENCAO_PREDETERMINADA, 1);
    m_strCustoRealizado = FormatarValor(m_dCustoManutencaoRealizado, kDecimais);
    m_strCustoPredeterminado = FormatarValor(m_dCustoManutencaoPredeterminado, kDecimais);
    // Cleared after the loading, so that merely opening the dialog does not count as a change.
    m_bAlterado = 0;
    Reexibir();
    // Must follow the CheckDlgButton calls, since the enabling is worked out from the checked
    // buttons.
    HabilitarCampos();
    return true;
}

// The realised cost is open unless Caires is checked, the predetermined one unless maintenance
// comes from criticality. Disabling a field leaves its double alone, so the number is back in use
// if the choice is reversed.
void COpcoesDepreciacaoDlg::HabilitarCampos() {
    if (CWnd* e = GetDlgItem(IDC_CUSTO_REALIZADO)) e->EnableWindow(!IsDlgButtonChecked(IDC_METODO_CAIRES));
    if (CWnd* e = GetDlgItem(IDC_CUSTO_PREDETERMINADO)) e->EnableWindow(!IsDlgButtonChecked(IDC_MANUTENCAO_CRITICIDADE));
}

// A click marks a change even if it lands on the button already chosen, because the old choice is
// not compared.
void COpcoesDepreciacaoDlg::OnMetodoDepreciacao() {
    m_bAlterado = 1;
    UpdateData(true);
    HabilitarCampos();
}

void COpcoesDepreciacaoDlg::OnOrigemManutencao() {
    m_bAlterado = 1;
    UpdateData(true);
    HabilitarCampos();
}

void COpcoesDepreciacaoDlg::OnKillfocusCustoRealizado() {
    if (TomarValor(IDC_CUSTO_REALIZADO, m_strCustoRealizado, m_dCustoManutencaoRealizado, kDecimais, 0)) Reexibir();
}

void COpcoesDepreciacaoDlg::OnKillfocusCustoPredeterminado() {
    if (TomarValor(IDC_CUSTO_PREDETERMINADO, m_strCustoPredeterminado, m_dCustoManutencaoPredeterminado, kDecimais, 0))
        Reexibir();
}

// Both costs are written whatever the choices, so a cost whose field is disabled is still kept in
// the record. The buttons are read at this point, so their windows must still exist.
void COpcoesDepreciacaoDlg::Armazenar() {
    RegistroEstudo& r = *m_pDocumento->m_pEstudo;
    r.dCustoManutencaoRealizado = m_dCustoManutencaoRealizado;
    r.dCustoManutencaoPredeterminado = m_dCustoManutencaoPredeterminado;
    r.bMetodoCaires = IsDlgButtonChecked(IDC_METODO_CAIRES) ? 1 : 0;
    r.bManutencaoCriticidade = IsDlgButtonChecked(IDC_MANUTENCAO_CRITICIDADE) ? 1 : 0;
}

void COpcoesDepreciacaoDlg::OnOK() {
    UpdateData(true);
    Confirmar([this] { Armazenar(); }, InvalidacaoResultados::DepoisDeArmazenar);
}
