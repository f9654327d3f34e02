#pragma once
// A report window (frame, view) made for a document the test owns, shown and updated.
#include "editor/CDocChildFrame.h"
#include "editor/CRelatorioView.h"

#include <gtest/gtest.h>

inline CDocChildFrame* AbrirJanelaRelatorio(CDocument& doc) {
    doc.m_bAutoDelete = false;
    CCreateContext ctx;
    ctx.m_pNewViewClass = RUNTIME_CLASS(CRelatorioView);
    ctx.m_pCurrentDoc = &doc;
    auto* frame = new CDocChildFrame;
    if (!frame->LoadFrame(259, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx)) {
        ADD_FAILURE() << "the report window could not be made";
        return nullptr;
    }
    frame->InitialUpdateFrame(&doc, true);
    return frame;
}
