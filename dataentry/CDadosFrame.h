#pragma once
// The data-entry window: an MDI child whose top edge carries the edit bar and whose view is
// the grid editor. Closing it keeps the column widths the user set and asks the study's save
// question when the grid was edited.
#include "dataentry/CBarraEdicao.h"
#include "platform/Afx.h"

class CQuorimexDoc;

// An MDI child whose top edge carries the edit bar (the data grid's and the mass balance's).
class CMolduraBarraEdicao : public CMDIChildWnd {
public:
    // The frame's creation: the edit bar at the top; a bar that cannot be made fails it.
    int OnCreate() override;

    CBarraEdicao m_barraEdicaoDados;
};

class CDadosFrame : public CMolduraBarraEdicao {
public:
    CDadosFrame();

    void OnClose() override;
};

// The close of a data-entry or mass-balance window. Nothing edited: it closes with no
// question and the results stay. Otherwise the study's save question: Sim clears the
// results (when values changed) before the study is saved, so the file carries it; Não drops
// the window's edits and keeps the results, which still match the file; Cancelar, or a save
// that failed, changes nothing and keeps the window open. True: the window may close.
bool PerguntarFechamentoEdicao(CQuorimexDoc& doc, bool bModificado, bool bValoresAlterados, bool bEconomico,
                               bool bReedicao);
