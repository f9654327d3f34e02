// The working capital's day counts: two digit fields, stored and saved by Aplicar.
#include "dataentry/CCapGiroParamDlg.h"

#include "dataentry/PerguntaGravar.h"
#include "model/CQuorimexDoc.h"

#include <cstdlib>

CCapGiroParamDlg::CCapGiroParamDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CCapGiroParamDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CAIXA_MINIMO, m_strCaixaMinimo);
    DDV_MaxChars(pDX, m_strCaixaMinimo, MAX_DIGITOS);
    DDX_Text(pDX, IDC_PAGAMENTO_IMPOSTOS, m_strPagamentoImpostos);
    DDV_MaxChars(pDX, m_strPagamentoImpostos, MAX_DIGITOS);
}

bool CCapGiroParamDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (unsigned nId : {IDC_CAIXA_MINIMO, IDC_PAGAMENTO_IMPOSTOS})
        if (auto* e = Controle<CEdit>(nId)) e->LimitText(MAX_DIGITOS);
    if (m_pDocumento && m_pDocumento->m_pEstudo) {
        m_strCaixaMinimo = std::to_string(m_pDocumento->m_pEstudo->nDiasCaixaMinimo);
        m_strPagamentoImpostos = std::to_string(m_pDocumento->m_pEstudo->nDiasPagamentoImpostos);
    }
    UpdateData(false);
    return true;
}

void CCapGiroParamDlg::OnAplicar() {
    if (!UpdateData(true)) return;
    if (!m_pDocumento || !m_pDocumento->m_pEstudo) {
        EndDialog(IDOK);
        return;
    }
    RegistroEstudo& r = *m_pDocumento->m_pEstudo;
    // Text that is no number counts as 0 days.
    const int nCaixa = std::atoi(m_strCaixaMinimo.c_str());
    const int nImpostos = std::atoi(m_strPagamentoImpostos.c_str());
    // Unchanged days leave the results and the file as they are (unless a save failed).
    if (!m_bGravacaoPendente && nCaixa == r.nDiasCaixaMinimo && nImpostos == r.nDiasPagamentoImpostos) {
        EndDialog(IDOK);
        return;
    }
    r.nDiasCaixaMinimo = nCaixa;
    r.nDiasPagamentoImpostos = nImpostos;
    m_pDocumento->InvalidarResultados(true, true);
    m_pDocumento->UpdateAllViews(nullptr);
    // A save that fails keeps the dialog open: Aplicar tries again, Fechar leaves the study
    // modified with the new days.
    // A study never saved has no file yet: it stays modified and the dialog closes.
    m_bGravacaoPendente =
        GravarEstudoAgora(*m_pDocumento) == RespostaGravar::NaoGravado && !m_pDocumento->GetPathName().empty();
    if (m_bGravacaoPendente) return;
    EndDialog(IDOK);
}
