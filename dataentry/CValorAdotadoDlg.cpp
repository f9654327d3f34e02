// The adopted-value dialog: three radios for the mode, the factor field that only the
// replacement cost uses, and the save question of Aplicar.
#include "dataentry/CValorAdotadoDlg.h"

#include "dataentry/PerguntaGravar.h"
#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "platform/core/Prompt.h"
#include "platform/core/TextoDecimal.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>

namespace {

const char* const kValorInconsistente = "Valor Inconsistente !";

// The factor as typed: the thousands dots dropped, then read as far as it is a number with
// the decimal comma; 0 when it is none (words such as "inf" or "nan" are none either).
double LerFator(const std::string& texto) {
    std::string s;
    for (char c : texto) {
        if (c == '.') continue;
        s += c == ',' ? '.' : c;
    }
    const double d = strtod_l(s.c_str(), nullptr, LocaleNumericoC());
    return std::isfinite(d) ? d : 0.0;
}

} // namespace

CValorAdotadoDlg::CValorAdotadoDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    MapaDe(this)
        .Notificacao(BN_CLICKED, IDC_VALOR_CENARIO, &CValorAdotadoDlg::OnValorCenario)
        .Notificacao(BN_CLICKED, IDC_VALOR_MEDIO, &CValorAdotadoDlg::OnValorMedio)
        .Notificacao(BN_CLICKED, IDC_CUSTO_REEDICAO, &CValorAdotadoDlg::OnCustoReedicao)
        .Notificacao(EN_KILLFOCUS, IDC_FATOR, &CValorAdotadoDlg::OnKillfocusFator);
}

void CValorAdotadoDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FATOR, m_strFator);
}

bool CValorAdotadoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    RegistroEstudo* pEstudo = m_pDocumento ? m_pDocumento->m_pEstudo : nullptr;
    m_dFator = pEstudo ? pEstudo->dFatorValorAdotado : 1.0;
    m_strFator = FormatarValor(m_dFator, DECIMAIS_FATOR);
    UpdateData(false);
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
    auto* e = qobject_cast<QLineEdit*>(ControleFilho(IDC_FATOR));
    if (IsDestroying() || !e || !e->isModified()) return;
    UpdateData(true);
    m_dFator = LerFator(m_strFator);
    m_bAlterado = 1;
    m_strFator = FormatarValor(m_dFator, DECIMAIS_FATOR);
    UpdateData(false);
    e->setModified(false);
}

void CValorAdotadoDlg::OnAplicar() {
    // Enter in the factor field presses Aplicar before the field loses the focus: what was
    // typed counts all the same.
    OnKillfocusFator();
    if (!m_bAlterado || !m_pDocumento) {
        EndDialog(IDOK);
        return;
    }
    // A factor below zero would adopt a negative value.
    if (!(m_dFator >= 0)) {
        AfxMessageBox(kValorInconsistente, MB_OK | MB_ICONEXCLAMATION);
        if (auto* f = Controle<CEdit>(IDC_FATOR)) {
            f->EnableWindow(true);
            f->SetFocus();
            f->SetSel(0, -1);
        }
        return;
    }
    const double dFator = m_dFator;
    const RespostaGravar r = PerguntarGravar(
        *m_pDocumento, [this, dFator] { m_pDocumento->m_pEstudo->dFatorValorAdotado = dFator; },
        InvalidacaoResultados::Nenhuma);
    if (r == RespostaGravar::Cancelado) return;
    if (r == RespostaGravar::Descartado) RestaurarModo();
    EndDialog(IDOK);
}

void CValorAdotadoDlg::OnCancel() {
    RestaurarModo();
    EndDialog(IDCANCEL);
}
