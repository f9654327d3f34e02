/*
 * Runs one line edit as the editor of whichever grid cell is current. PrepararEditorCelula comes
 * first, making the edit a hidden child of the grid; after that TeclaEditorCelula decides for each
 * key whether to open the editor, move its caret, call the dialog's closing function or let the
 * key pass.
 */
#include "platform/controles/EditorCelulaGrade.h"

#include "platform/grid/CMSHFlexGrid.h"

#include <QKeyEvent>
#include <QLineEdit>

void PrepararEditorCelula(CMSHFlexGrid& g, QLineEdit* e, int nLimite, QObject* pFiltro) {
    g.installEventFilter(pFiltro);
    if (!e) return;
    e->hide();
    e->setMaxLength(nLimite);
    // As a child of the grid the edit is placed in grid coordinates, which AbrirEditorCelula
    // relies on.
    e->setParent(&g);
    e->installEventFilter(pFiltro);
}

// Hiding does not clear the edit, so its text can still be read afterwards. A null editor gives an
// empty string.
std::string FecharEditorCelula(QLineEdit* e) {
    if (!e) return {};
    e->hide();
    return e->text().toStdString();
}

void AbrirEditorCelula(CMSHFlexGrid& g, QLineEdit* e, const QString& textoDigitado, bool bComTexto) {
    if (!e) return;
    const int x = g.TwipsParaPixelsX(g.GetCellLeft());
    const int y = g.TwipsParaPixelsY(g.GetCellTop());
    const int cx = g.TwipsParaPixelsX(g.GetCellWidth());
    const int cy = g.TwipsParaPixelsY(g.GetCellHeight());
    e->setText(QString::fromStdString(g.GetText()));
    e->show();
    e->setGeometry(x, y, cx, cy);
    e->raise();
    e->setFocus(Qt::OtherFocusReason);
    // The selection is what insert replaces: typing 7 on a cell holding 12 leaves 7, while F2
    // leaves 12 selected.
    e->selectAll();
    // The typed character replaces the selected text, as if typed into the editor.
    if (bComTexto) e->insert(textoDigitado);
}

bool TeclaEditorCelula(CMSHFlexGrid& g, QLineEdit* e, QObject* pAlvo, QKeyEvent* t, bool bEditavel,
                       const std::function<void()>& fechar) {
    const int k = t->key();
    // Esc never closes the dialog nor leaves the editor.
    if (k == Qt::Key_Escape) return true;
    if (pAlvo == &g) {
        if (k == Qt::Key_F2) {
            if (bEditavel) AbrirEditorCelula(g, e, {}, false);
            return true;
        }
        const QString texto = t->text();
        // Keys without printable text, such as the arrows or Enter, and Ctrl or Alt combinations
        // go on to the grid.
        const bool bCaractere = !texto.isEmpty() && texto[0].isPrint() &&
                                !(t->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (bCaractere) {
            if (bEditavel) AbrirEditorCelula(g, e, texto, true);
            return true;
        }
        return false;
    }
    if (e && pAlvo == e) {
        // With Shift held, the caret keys extend the selection instead of dropping it.
        const bool bMarcar = t->modifiers() & Qt::ShiftModifier;
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (fechar) fechar();
            return true;
        }
        // The caret keys stay in the editor: they never move the grid's cell or the focus.
        switch (k) {
        case Qt::Key_Left: e->cursorBackward(bMarcar); return true;
        case Qt::Key_Right: e->cursorForward(bMarcar); return true;
        case Qt::Key_Home: e->home(bMarcar); return true;
        case Qt::Key_End: e->end(bMarcar); return true;
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Tab: case Qt::Key_Backtab: return true;
        default: return false;
        }
    }
    return false;
}
