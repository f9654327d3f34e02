/*
 * Builds a combo box out of a line edit and a list widget that are siblings under one parent.
 * Because the list is no child of the field, the field's event handlers pass on its position,
 * visibility and enabled state. Typing clears the list's choice and notifies the dialog, while a
 * new current row goes through Escolher, which fills the field first. CComboSimples reaches both
 * widgets from the dialog's side and blocks the list's signals when the program itself changes the
 * selection or clears the list.
 */
#include "editor/ComboSimples.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

ComboSimples::ComboSimples(QWidget* pai) : QLineEdit(pai), m_pLista(new QListWidget(pai)) {
    // Clicking an item leaves the keyboard focus in the field.
    m_pLista->setFocusPolicy(Qt::NoFocus);
    // textEdited reports only the user's edits, so the setText in Escolher does not come back here
    // and undo the choice.
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Typing leaves the list without a chosen item, as the field no longer shows one.
        QSignalBlocker b(m_pLista);
        m_pLista->setCurrentRow(-1);
        m_pLista->clearSelection();
        CWnd::Notificar(this, CBN_EDITCHANGE);
    });
    connect(m_pLista, &QListWidget::currentRowChanged, this, [this](int n) {
        // Row -1 means no current item, and there is nothing to copy.
        if (n >= 0) Escolher(n);
    });
}

void ComboSimples::Registrar() {
    // The initialiser of a local static runs once, so later calls register nothing.
    static const bool registrado = [] {
        RegistrarFabricaControle("ComboSimples", [](QWidget* pai, const ControleModelo&) -> QWidget* {
            return new ComboSimples(pai);
        });
        return true;
    }();
    (void)registrado;
}

void ComboSimples::Escolher(int nLinha) {
    if (QListWidgetItem* item = m_pLista->item(nLinha)) {
        setText(item->text());
        selectAll();
    }
    CWnd::Notificar(this, CBN_SELCHANGE);
}

void ComboSimples::Acomodar() {
    // The resize below raises resizeEvent, which calls this method again.
    if (m_bAcomodando) return;
    m_bAcomodando = true;
    // With a height of 100 and a hint of 22, the field keeps 22 and the list gets the 78 beneath
    // it. Later moves find the field at one line already and take the other branch, which keeps
    // the list's height.
    const int nLinha = std::min(height(), sizeHint().height());
    if (height() > nLinha) {
        // The template's place holds the field and the list: the field keeps one line.
        m_pLista->setGeometry(x(), y() + nLinha, width(), height() - nLinha);
        resize(width(), nLinha);
    } else {
        m_pLista->move(x(), y() + height());
        m_pLista->resize(width(), m_pLista->height());
    }
    m_bAcomodando = false;
}

void ComboSimples::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    Acomodar();
}
void ComboSimples::moveEvent(QMoveEvent* e) {
    QLineEdit::moveEvent(e);
    Acomodar();
}
void ComboSimples::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) m_pLista->setEnabled(isEnabled());
}
void ComboSimples::showEvent(QShowEvent* e) {
    QLineEdit::showEvent(e);
    m_pLista->show();
}
void ComboSimples::hideEvent(QHideEvent* e) {
    QLineEdit::hideEvent(e);
    m_pLista->hide();
}

void ComboSimples::keyPressEvent(QKeyEvent* e) {
    // The arrows walk the list from the field.
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && m_pLista->count() > 0) {
        // With no current row n is -1, and either arrow leads to row 0. At the ends the row stays
        // put, and setCurrentRow is skipped.
        int n = m_pLista->currentRow();
        n = e->key() == Qt::Key_Up ? std::max(n - 1, 0) : std::min(n + 1, m_pLista->count() - 1);
        if (n != m_pLista->currentRow()) m_pLista->setCurrentRow(n);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------------- wrapper
ComboSimples* CComboSimples::Combo() const { return dynamic_cast<ComboSimples*>(GetWidget()); }

int CComboSimples::AddString(const std::string& s) {
    ComboSimples* c = Combo();
    if (!c) return -1;
    c->Lista()->addItem(QString::fromStdString(s));
    return c->Lista()->count() - 1;
}
int CComboSimples::GetCount() const { ComboSimples* c = Combo(); return c ? c->Lista()->count() : 0; }
int CComboSimples::GetCurSel() const {
    ComboSimples* c = Combo();
    // A list widget can have a current item that is not selected, so both are checked.
    if (!c || !c->Lista()->currentItem() || !c->Lista()->currentItem()->isSelected()) return -1;
    return c->Lista()->currentRow();
}
int CComboSimples::SetCurSel(int n) {
    ComboSimples* c = Combo();
    if (!c || n < -1 || n >= c->Lista()->count()) return -1;
    // Blocking the signal keeps Escolher from running, so no CBN_SELCHANGE is sent and the text is
    // copied here. With -1 the field keeps its text.
    QSignalBlocker b(c->Lista());
    c->Lista()->setCurrentRow(n);
    if (n >= 0) c->setText(c->Lista()->item(n)->text());
    return n;
}
std::string CComboSimples::GetLBText(int n) const {
    ComboSimples* c = Combo();
    QListWidgetItem* item = c ? c->Lista()->item(n) : nullptr;
    return item ? item->text().toStdString() : std::string();
}
void CComboSimples::ResetContent() {
    ComboSimples* c = Combo();
    if (!c) return;
    // Clearing must not look like a choice by the user; the dialog gets no notification and
    // updates its own state.
    QSignalBlocker b(c->Lista());
    c->Lista()->clear();
    c->clear();
}
