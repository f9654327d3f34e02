/*
 * Passes key presses on the grid or its in-cell editor to TeclaEditorCelula, asking each time
 * whether the grid's current cell may be edited and giving FecharEditor as the action for Enter.
 */
#include "platform/controles/CDialogoEditorCelula.h"

#include "platform/grid/CMSHFlexGrid.h"
#include "platform/controles/EditorCelulaGrade.h"

#include <QKeyEvent>
#include <QLineEdit>

QLineEdit* CDialogoEditorCelula::EditorCelula() const { return qobject_cast<QLineEdit*>(m_editCelula.GetWidget()); }

bool CDialogoEditorCelula::EditorAberto() const {
    // isHidden reflects the editor's own state, so an opened editor counts as open even while the
    // dialog around it is not visible.
    QWidget* e = m_editCelula.GetWidget();
    return e && !e->isHidden();
}

bool CDialogoEditorCelula::PreTranslateMessage(QObject* pAlvo, QKeyEvent* t) {
    CMSHFlexGrid& g = GradeEditada();
    return TeclaEditorCelula(g, EditorCelula(), pAlvo, t, CelulaEditavelEm(g.GetRow(), g.GetCol()),
                             [this] { FecharEditor(); });
}

bool CDialogoEditorCelula::eventFilter(QObject* pAlvo, QEvent* pEvento) {
    // Only objects this dialog was installed on as a filter get here; PrepararEditorCelula does
    // that when given the dialog as pFiltro.
    if (pEvento->type() == QEvent::KeyPress && (pAlvo == &GradeEditada() || pAlvo == m_editCelula.GetWidget()))
        return PreTranslateMessage(pAlvo, static_cast<QKeyEvent*>(pEvento));
    return CDialog::eventFilter(pAlvo, pEvento);
}

void CDialogoEditorCelula::keyPressEvent(QKeyEvent* t) {
    if (t->key() == Qt::Key_Escape) {
        t->accept();
        return;
    }
    CDialog::keyPressEvent(t);
}
