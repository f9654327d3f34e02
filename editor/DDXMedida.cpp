/*
 * Moves a length between an edit field and a twips value, using the application object to parse
 * and format it in the current unit. DDX_Medida converts and DDV_MinMaxMedida then checks the
 * range, in that order on the same exchange. Both return at once if the exchange has already
 * failed, so one bad field does not bring a second message.
 */
#include "editor/DDXMedida.h"

#include "editor/CAplicacaoEditor.h"
#include "platform/core/Prompt.h"
#include "resources/ids.h"

#include <QString>

namespace {
// The field's text as a fixed buffer of 64 characters would hold it.
std::string Primeiros63(const std::string& s) { return QString::fromStdString(s).left(63).toStdString(); }
} // namespace

void DDX_Medida(CDataExchange* pDX, unsigned nId, int& nTwips) {
    if (pDX->m_bFalhou) return;
    pDX->PrepareEditCtrl(nId);
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    CWnd* c = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(nId) : nullptr;
    if (!app || !c) return;
    if (pDX->m_bSaveAndValidate) {
        std::string texto = Primeiros63(c->GetWindowText());
        if (texto.empty()) {
            nTwips = kSemMedida;
            return;
        }
        int n = 0;
        if (!app->LerMedida(texto, n)) {
            AfxMessageBox(IDP_MEDIDA_INVALIDA, MB_OK | MB_ICONINFORMATION);
            pDX->Fail();
            return;
        }
        // What the field would show, so that the twips kept are those of the shown text.
        int nMostrado = n;
        // In inches, a typed 1.234 is shown as 1.23, and the twips of 1.23 are kept. If the shown
        // text cannot be read back, n stays as first read.
        if (app->LerMedida(app->FormatarMedida(n, 2), nMostrado)) n = nMostrado;
        nTwips = n;
    } else if (nTwips != kSemMedida) {
        c->SetWindowText(app->FormatarMedida(nTwips, 2));
    }
}

void DDV_MinMaxMedida(CDataExchange* pDX, int nTwips, int nMin, int nMax) {
    if (pDX->m_bFalhou || !pDX->m_bSaveAndValidate) return;
    // Both bounds are themselves valid.
    if (nTwips >= nMin && nTwips <= nMax) return;
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (!app) {
        pDX->Fail();
        return;
    }
    AfxFormatMessageBox(IDP_MEDIDA_FAIXA, app->FormatarMedida(nMin, 2), app->FormatarMedida(nMax, 2),
                        MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
