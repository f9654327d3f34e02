/*
 * Builds the mass-balance frame and its view through a create context, and lets the view's two
 * edit flags take part in deciding whether a close goes ahead.
 */
#include "dataentry/CBMassaFrame.h"

#include "dataentry/CBMassaView.h"
#include "dataentry/CDadosFrame.h"
#include "model/CQuorimexDoc.h"

CBMassaFrame::CBMassaFrame() = default;

void CBMassaFrame::OnClose() {
    auto* pView = dynamic_cast<CBMassaView*>(GetActiveView());
    CQuorimexDoc* pDoc = pView ? pView->Documento() : nullptr;
    // With no active balance view, or no document behind it, nothing is asked and the window
    // closes at once.
    if (pView && pDoc &&
        !PerguntarFechamentoEdicao(*pDoc, pView->m_bModificado, pView->m_bValoresAlterados, true, false))
        return;
    DestroyWindow();
}

CBMassaFrame* CBMassaFrame::Abrir(CQuorimexDoc* pDoc) {
    if (!pDoc) return nullptr;
    CCreateContext ctx;
    ctx.m_pNewViewClass = RUNTIME_CLASS(CBMassaView);
    ctx.m_pCurrentDoc = pDoc;
    auto* f = new CBMassaFrame;
    if (!f->LoadFrame(IDR_ESTUDO, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx)) {
        f->DestroyWindow();
        return nullptr;
    }
    pDoc->m_pFrameBalancoMassa = f;
    f->InitialUpdateFrame(pDoc, true);
    return f;
}
