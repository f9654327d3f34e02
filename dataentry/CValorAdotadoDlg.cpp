// The adopted-value dialog: three radios for the mode, the factor field that only the
// replacement cost uses, and the save question of Aplicar.
#include "dataentry/CValorAdotadoDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"

#include <QRadioButton>

CValorAdotadoDlg::CValorAdotadoDlg(CWnd* pParent) : CDialogoParametros(IDD, pParent) {
    MapaDe(this)
        .Notificacao(BN_CLICKED, IDC_VALOR_CENARIO, &CValorAdotadoDlg::OnValorCenario)
        .Notificacao(BN_CLICKED, IDC_VALOR_MEDIO, &CValorAdotadoDlg::OnValorMedio)
        .Notificacao(BN_CLICKED, IDC_CUSTO_REEDICAO, &CValorAdotadoDlg::OnCustoReedicao);
    CampoNumerico(this, IDC_FATOR, &CValorAdotadoDlg::OnKillfocusFator, 0);
}

void CValorAdotadoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogoParametros::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FATOR, m_strFator);
}

bool CValorAdotadoDlg::OnInitDialog() {
    CDialogoParametros::OnInitDialog();
    RegistroEstudo* pEstudo = m_pDocumento ? m_pDocumento->m_pEstudo : nullptr;
    m_dFator = pEstudo ? pEstudo->dFatorValorAdotado : 1.0;
    m_strFator = FormatarValor(m_dFator, DECIMAIS_FATOR);
    Reexibir();
    m_bAlterado = 0;
    m_nModoInicial = pEstudo ? pEstudo->nModoValorAdotado : MODO_CENARIO;
    const unsigned anRadios[] = {IDC_VALOR_CENARIO, IDC_VALOR_MEDIO, IDC_CUSTO_REEDICAO};
    // A mode outside 0..2 checks no radio and leaves the factor enabled.
    for (int m = 0; m < 3; ++m)
        if (auto* r = qobject_cast<QRadioButton*>(ControleFilho(anRadios[m]))) {
            r->setAutoExclusive(false);
            r->setChecked(m == m_nModoInicial);
            r->setAutoExclusive(true);
        }
    const bool bFatorHabilitado = m_nModoInicial == MODO_REEDICAO || m_nModoInicial < 0 || m_nModoInicial > 2;
    if (CWnd* f = GetDlgItem(IDC_FATOR)) f->EnableWindow(bFatorHabilitado);
    return true;
}

void CValorAdotadoDlg::DefinirModo(int nModo) {
    if (m_pDocumento && m_pDocumento->m_pEstudo) m_pDocumento->m_pEstudo->nModoValorAdotado = nModo;
    m_bAlterado = 1;
}

void CValorAdotadoDlg::RestaurarModo() {
    if (m_pDocumento && m_pDocumento->m_pEstudo) m_pDocumento->m_pEstudo->nModoValorAdotado = m_nModoInicial;
}

void CValorAdotadoDlg::OnValorCenario() {
    DefinirModo(MODO_CENARIO);
    if (CWnd* f = GetDlgItem(IDC_FATOR)) f->EnableWindow(false);
}

void CValorAdotadoDlg::OnValorMedio() {
    DefinirModo(MODO_MEDIO);
    if (CWnd* f = GetDlgItem(IDC_FATOR)) f->EnableWindow(false);
}

void CValorAdotadoDlg::OnCustoReedicao() {
    DefinirModo(MODO_REEDICAO);
    if (auto* f = Controle<CEdit>(IDC_FATOR)) {
        f->EnableWindow(true);
        f->SetFocus();
        f->SetSel(0, -1);
    }
}

void CValorAdotadoDlg::OnKillfocusFator() {
    // A factor below zero would adopt a negative value: refused, as a value number text
    // cannot show.
    if (TomarValor(IDC_FATOR, m_strFator, m_dFator, DECIMAIS_FATOR, 0)) Reexibir();
}

void CValorAdotadoDlg::OnAplicar() {
    bool bArmazenado = false;
    Confirmar(
        [this, &bArmazenado] {
            m_pDocumento->m_pEstudo->dFatorValorAdotado = m_dFator;
            bArmazenado = true;
        },
        InvalidacaoResultados::Nenhuma);
    // Não: the mode clicked goes back with the factor.
    if (Resultado() == IDOK && !bArmazenado) RestaurarModo();
}

void CValorAdotadoDlg::OnCancel() {
    RestaurarModo();
    CDialogoParametros::OnCancel();
}
