/*
 * Moves page settings between a study record and the dialog's controls. m_pDoc has to be set
 * before the dialog opens, because OnInitDialog loads from it; without a document or study the
 * handlers write nothing to a record. Check boxes and accepted margins raise both change flags,
 * while typing in a line raises m_bAlterado alone and its text reaches the record in OnOK.
 * OnCancel looks only at m_bRegistroMudou, so abandoned typing does not by itself mark the study
 * as changed.
 */
#include "editor/CConfigurarPaginaDlg.h"

#include "editor/CMargensDlg.h"
#include "model/CQuorimexDoc.h"
#include "model/RegistroEstudo.h"
#include "platform/core/Cp1252.h"

namespace {
constexpr int kMaximoLinha = 50;
} // namespace

CConfigurarPaginaDlg::CConfigurarPaginaDlg(CWnd* pParent) : CDialog(249, pParent) {
    MapaDe(this)
        .Notificacao(BN_CLICKED, 1106, &CConfigurarPaginaDlg::OnSemCabecalho)
        .Notificacao(BN_CLICKED, 1030, &CConfigurarPaginaDlg::OnSemRodape)
        .Notificacao(BN_CLICKED, 1058, &CConfigurarPaginaDlg::OnNumerarPagina)
        .Notificacao(BN_CLICKED, 1059, &CConfigurarPaginaDlg::OnDataSistema)
        .Notificacao(EN_CHANGE, 1001, &CConfigurarPaginaDlg::OnMudouLinha)
        .Notificacao(EN_CHANGE, 1005, &CConfigurarPaginaDlg::OnMudouLinha)
        .Comando(1144, &CConfigurarPaginaDlg::OnMargens);
}

void CConfigurarPaginaDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1030, m_chkSemRodape);
    DDX_Control(pDX, 1059, m_chkDataSistema);
    DDX_Control(pDX, 1058, m_chkNumerarPagina);
    DDX_Control(pDX, 1106, m_chkSemCabecalho);
    DDX_Text(pDX, 1005, m_strLinha2);
    DDV_MaxChars(pDX, m_strLinha2, kMaximoLinha);
    DDX_Text(pDX, 1001, m_strLinha1);
    DDV_MaxChars(pDX, m_strLinha1, kMaximoLinha);
}

// The lines are loaded before the base call, whose data exchange fills the edit controls and
// attaches the check boxes; the SetCheck calls therefore come after it.
bool CConfigurarPaginaDlg::OnInitDialog() {
    RegistroEstudo* e = m_pDoc ? m_pDoc->m_pEstudo : nullptr;
    if (e) {
        m_strLinha1 = cp1252::paraUtf8(e->szTitulo1);
        m_strLinha2 = cp1252::paraUtf8(e->szTitulo2);
    }
    CDialog::OnInitDialog();
    if (e) {
        m_chkDataSistema.SetCheck(e->bDataSistema ? 1 : 0);
        m_chkNumerarPagina.SetCheck(e->bNumerarPaginas ? 1 : 0);
        // The record says whether there is a header, the box that there is none: bCabecalho 1
        // shows unticked.
        m_chkSemCabecalho.SetCheck(e->bCabecalho ? 0 : 1);
        m_chkSemRodape.SetCheck(e->bRodape ? 0 : 1);
        if (e->bProtegido && !e->bAcessoTotal)
            for (unsigned nId : {1106u, 1058u, 1059u, 1030u, 1001u, 1005u})
                if (CWnd* c = GetDlgItem(nId)) c->EnableWindow(false);
    }
    // Cleared last, since filling the edit controls can itself raise EN_CHANGE and would count as
    // a user's change.
    m_bAlterado = 0;
    m_bRegistroMudou = false;
    return true;
}

void CConfigurarPaginaDlg::RegistroMudou() {
    m_bAlterado = 1;
    m_bRegistroMudou = true;
}

void CConfigurarPaginaDlg::Interruptor(CButton& caixa, unsigned char RegistroEstudo::*pCampo, bool bInvertido) {
    if (!m_pDoc || !m_pDoc->m_pEstudo) return;
    const bool bMarcada = caixa.GetCheck() != 0;
    // Ticking an inverted box gives true != true, so 0 is stored; ticking a plain one gives true
    // != false, so 1.
    m_pDoc->m_pEstudo->*pCampo = (bMarcada != bInvertido) ? 1 : 0;
    RegistroMudou();
}

void CConfigurarPaginaDlg::OnSemCabecalho() { Interruptor(m_chkSemCabecalho, &RegistroEstudo::bCabecalho, true); }
void CConfigurarPaginaDlg::OnSemRodape() { Interruptor(m_chkSemRodape, &RegistroEstudo::bRodape, true); }
void CConfigurarPaginaDlg::OnNumerarPagina() { Interruptor(m_chkNumerarPagina, &RegistroEstudo::bNumerarPaginas, false); }
void CConfigurarPaginaDlg::OnDataSistema() { Interruptor(m_chkDataSistema, &RegistroEstudo::bDataSistema, false); }

void CConfigurarPaginaDlg::OnMudouLinha() { m_bAlterado = 1; }

void CConfigurarPaginaDlg::OnMargens() {
    RegistroEstudo* e = m_pDoc ? m_pDoc->m_pEstudo : nullptr;
    if (!e) return;
    // The initialiser goes left, top, right, bottom.
    Retangulo r{e->nMargemEsquerda, e->nMargemSuperior, e->nMargemDireita, e->nMargemInferior};
    const bool bAceitas = ConfigurarMargensPagina(r, this, [e](const Retangulo& m) {
        e->nMargemEsquerda = m.left;
        e->nMargemDireita = m.right;
        e->nMargemSuperior = m.top;
        e->nMargemInferior = m.bottom;
    });
    if (bAceitas) RegistroMudou();
}

void CConfigurarPaginaDlg::OnOK() {
    if (m_bAlterado && m_pDoc && m_pDoc->m_pEstudo) {
        // A line over kMaximoLinha fails the exchange, and the dialog stays open with the record's
        // lines untouched.
        if (!UpdateData(true)) return;
        // Set before SaveModified, which asks only about a document marked as modified.
        m_pDoc->SetModifiedFlag(true);
        cp1252::deUtf8(m_strLinha1, m_pDoc->m_pEstudo->szTitulo1);
        cp1252::deUtf8(m_strLinha2, m_pDoc->m_pEstudo->szTitulo2);
        m_pDoc->SaveModified();
    }
    EndDialog(IDOK);
}

void CConfigurarPaginaDlg::OnCancel() {
    // The switches and margins are in the record already: the study must count as changed, so
    // that closing it asks to save them.
    if (m_bRegistroMudou && m_pDoc) m_pDoc->SetModifiedFlag(true);
    CDialog::OnCancel();
}
