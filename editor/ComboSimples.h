#pragma once
// A "simple" combo box: an edit field over an always-open list. The edit is the control (its
// id, text, selection and focus); the list takes the rest of the control's place beneath it.
// Typing sends CBN_EDITCHANGE, choosing an item in the list copies its text into the field
// and sends CBN_SELCHANGE. Templates name it with the class "ComboSimples".
#include "platform/Dialogo.h"

#include <QLineEdit>

class QListWidget;

class ComboSimples : public QLineEdit {
public:
    explicit ComboSimples(QWidget* pai);
    QListWidget* Lista() const { return m_pLista; }
    // Registers the template class (once; every dialog that uses it calls it first).
    static void Registrar();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Acomodar();
    void Escolher(int nLinha);
    QListWidget* m_pLista;
    bool m_bAcomodando = false;
};

// The framework's combo wrapper over it.
class CComboSimples : public CEdit {
public:
    int AddString(const std::string& s);
    int GetCount() const;
    int GetCurSel() const; // -1: no item selected
    int SetCurSel(int n);
    std::string GetLBText(int n) const;
    // Empties the list and the edit field.
    void ResetContent();
    // The edit field's text selection (0, -1: all).
    void SetEditSel(int nInicio, int nFim) { SetSel(nInicio, nFim); }

private:
    ComboSimples* Combo() const;
};
