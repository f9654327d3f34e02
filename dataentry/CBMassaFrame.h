#pragma once
// The mass-balance window: an MDI child with the data-entry edit bar at its top and the mass
// balance view below. Closing it asks the study's save question when the balance was edited.
#include "dataentry/CDadosFrame.h"

class CQuorimexDoc;

class CBMassaFrame : public CMolduraBarraEdicao {
public:
    CBMassaFrame();

    void OnClose() override;

    // What the study window does on its mass-balance command: the frame from the study's
    // resource with a CBMassaView on the document, recorded in m_pFrameBalancoMassa and
    // shown. Null when it cannot be made.
    static CBMassaFrame* Abrir(CQuorimexDoc* pDoc);
};
