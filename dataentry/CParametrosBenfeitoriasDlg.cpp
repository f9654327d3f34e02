// The land, furnishings and installations' share of the study's improvements.
#include "dataentry/CParametrosBenfeitoriasDlg.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"

#include <algorithm>

namespace {
// Edits the land, the furnishings and the installations' share, with the land's total derived from
// area and price. The doubles are the working copies; the strings are formatted from them and
// exchanged with the fields. The share is turned round at both ends: the record holds the
// buildings' part and the dialog holds 100 minus it. It can be typed or stepped with the spin
// button, and both ways change the same double. OnOK goes through OnAplicar, which gives Armazenar
// to Confirmar.
constexpr int kDecimaisArea = 4;
constexpr int kDecimaisPreco = 2;
constexpr int kDecimaisTotal = 2;
constexpr int kDecimaisPercentual = 1;
constexpr int kCaracteres = 18;
constexpr int kCaracteresPercentual = 6;
} // namespace

CParametrosBenfeitoriasDlg::CParametrosBenfeitoriasDlg(CWnd* pParent) : CDialogoParametros(IDD, pParent) {
    CampoNumerico(this, IDC_AREA_TERRENO, &CParametrosBenfeitoriasDlg::OnKillfocusAreaTerreno, kCaracteres);
    CampoNumerico(this, IDC_PRECO_TERRENO, &CParametrosBenfeitoriasDlg::OnKillfocusPrecoTerreno, kCaracteres);
    CampoNumerico(this, IDC_ENXOVAL, &CParametrosBenfeitoriasDlg::OnKillfocusEnxoval, 0);
    CampoNumerico(this, IDC_PERC_INSTALACOES, &CParametrosBenfeitoriasDlg::OnKillfocusPercInstalacoes,
                  kCaracteresPercentual);
    MapaDe(this).NotificacaoDados(UDN_DELTAPOS, IDC_SPIN_PERC_INSTALACOES,
                                  &CParametrosBenfeitoriasDlg::OnDeltaposPercentual);
}

void CParametrosBenfeitoriasDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AREA_TERRENO, m_strAreaTerreno);
    DDX_Text(pDX, IDC_PRECO_TERRENO, m_strPrecoTerreno);
    // The total has no handler and no double: whatever this reads back is never stored, and the
    // next recalculation replaces it.
    DDX_Text(pDX, IDC_VALOR_TERRENO, m_strValorTerreno);
    DDX_Text(pDX, IDC_ENXOVAL, m_strEnxoval);
    DDX_Text(pDX, IDC_PERC_INSTALACOES, m_strPercInstalacoes);
}

bool CParametrosBenfeitoriasDlg::OnInitDialog() {
    CDialogoParametros::OnInitDialog();
    LimitarCampos();
    if (m_pDocumento && m_pDocumento->m_pEstudo) {
        const RegistroEstudo& r = *m_pDocumento->m_pEstudo;
        m_dAreaTerreno = r.dAreaTerreno;
        m_dPrecoTerreno = r.dPrecoTerreno;
        m_dValorEnxoval = r.dValorEnxoval;
        // A record with 70 for the buildings opens here as 30; Armazenar makes the reverse
        // subtraction.
        m_dPercInstalacoes = 100.0 - r.dPercEdificacoes;
    }
    // Must be set before AtualizarCampos, which formats the furnishings with it.
    m_nDecimaisEnxoval = 2;
    m_bAlterado = 0;
    AtualizarCampos();
    return true;
}

void CParametrosBenfeitoriasDlg::AtualizarCampos() {
    m_strAreaTerreno = FormatarValor(m_dAreaTerreno, kDecimaisArea);
    m_strPrecoTerreno = FormatarValor(m_dPrecoTerreno, kDecimaisPreco);
    // Multiplies the doubles, not the rounded texts, so the total may differ from the product of
    // what is shown: an area of 2.00004 appears with four decimals as 2.0000, yet at a price of
    // 100000 it gives 200004.
    m_strValorTerreno = FormatarValor(m_dPrecoTerreno * m_dAreaTerreno, kDecimaisTotal);
    m_strEnxoval = FormatarValor(m_dValorEnxoval, m_nDecimaisEnxoval);
    m_strPercInstalacoes = FormatarValor(m_dPercInstalacoes, kDecimaisPercentual);
    Reexibir();
}

void CParametrosBenfeitoriasDlg::OnKillfocusAreaTerreno() {
    // A false return leaves the total as it was; otherwise it is recomputed here, since the area
    // is one of its two factors.
    if (!TomarValor(IDC_AREA_TERRENO, m_strAreaTerreno, m_dAreaTerreno, kDecimaisArea, 0)) return;
    m_strValorTerreno = FormatarValor(m_dPrecoTerreno * m_dAreaTerreno, kDecimaisTotal);
    Reexibir();
}

void CParametrosBenfeitoriasDlg::OnKillfocusPrecoTerreno() {
    if (!TomarValor(IDC_PRECO_TERRENO, m_strPrecoTerreno, m_dPrecoTerreno, kDecimaisPreco, 0)) return;
    m_strValorTerreno = FormatarValor(m_dPrecoTerreno * m_dAreaTerreno, kDecimaisTotal);
    Reexibir();
}

void CParametrosBenfeitoriasDlg::OnKillfocusEnxoval() {
    // Needed ahead of the line that raises the decimals: without it, just passing through the
    // field would switch it to four.
    if (!Modificado(IDC_ENXOVAL)) return;
    // Once edited, the furnishings show four decimals (a refused value too).
    m_nDecimaisEnxoval = 4;
    if (TomarValor(IDC_ENXOVAL, m_strEnxoval, m_dValorEnxoval, m_nDecimaisEnxoval, 0)) Reexibir();
}

void CParametrosBenfeitoriasDlg::OnKillfocusPercInstalacoes() {
    // The buildings' share is 100 minus this one: both must be percentages.
    if (TomarValor(IDC_PERC_INSTALACOES, m_strPercInstalacoes, m_dPercInstalacoes, kDecimaisPercentual, 0, 100))
        Reexibir();
}

// Only the sign of iDelta counts, so a delta of 5 still moves the share by one point.
void CParametrosBenfeitoriasDlg::OnDeltaposPercentual(NMHDR* pNMHDR, long* pResult) {
    // Zero lets the spin control go ahead with its own position change; the share itself is kept
    // in the double.
    if (pResult) *pResult = 0;
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    if (!pUpDown) return;
    // A share still being typed is taken first, so the step starts from what the field shows.
    if (Modificado(IDC_PERC_INSTALACOES)) OnKillfocusPercInstalacoes();
    bool bMudou = false;
    if (pUpDown->iDelta > 0 && m_dPercInstalacoes < 100) {
        // Never past 100: the buildings' share would go below 0.
        m_dPercInstalacoes = std::min(m_dPercInstalacoes + 1, 100.0);
        // Set only when the share really moves, so pressing up at 100 does not mark the dialog as
        // changed.
        bMudou = true;
    } else if (pUpDown->iDelta < 0 && m_dPercInstalacoes > 1) {
        // Going down needs more than 1: 1.5 becomes 0.5 and stops there, while 1 stays at 1.
        // Smaller shares, 0 included, can still be typed.
        m_dPercInstalacoes -= 1;
        bMudou = true;
    }
    if (!bMudou) return;
    m_bAlterado = 1;
    m_strPercInstalacoes = FormatarValor(m_dPercInstalacoes, kDecimaisPercentual);
    Reexibir();
}

// Needs a document with a study. The land's total is not written, as it follows from area and
// price; a share of 30 is stored as 70 for the buildings.
void CParametrosBenfeitoriasDlg::Armazenar() {
    RegistroEstudo& r = *m_pDocumento->m_pEstudo;
    r.dAreaTerreno = m_dAreaTerreno;
    r.dPrecoTerreno = m_dPrecoTerreno;
    r.dValorEnxoval = m_dValorEnxoval;
    r.dPercEdificacoes = 100.0 - m_dPercInstalacoes;
}

void CParametrosBenfeitoriasDlg::OnAplicar() {
    // Asks for the invalidation before storing, where the tax and depreciation dialogs ask for it
    // after.
    Confirmar([this] { Armazenar(); }, InvalidacaoResultados::AntesDeArmazenar);
}
