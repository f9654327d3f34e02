#pragma once
// A dialog with a small grid edited through its in-cell editor (m_editCelula; the editor's
// keys are in EditorCelulaGrade.h): every key of the grid and of the editor passes through
// PreTranslateMessage first, and Esc never closes the dialog.
#include "platform/Dialogo.h"

class CMSHFlexGrid;
class QKeyEvent;
class QLineEdit;

class CDialogoEditorCelula : public CDialog {
public:
    using CDialog::CDialog;

    // Every key of the grid and of its in-cell editor passes here first; true when taken.
    bool PreTranslateMessage(QObject* pAlvo, QKeyEvent* pTecla);
    bool EditorAberto() const;

    CEdit m_editCelula;

protected:
    // The grid the editor rides over.
    virtual CMSHFlexGrid& GradeEditada() = 0;
    virtual bool CelulaEditavelEm(long nLinha, long nColuna) const = 0;
    // Enter in the editor: its text goes back into the cell.
    virtual void FecharEditor() = 0;
    QLineEdit* EditorCelula() const;

    bool eventFilter(QObject* pAlvo, QEvent* pEvento) override;
    void keyPressEvent(QKeyEvent* pTecla) override;
};
