#pragma once
// A drop-down list whose items carry check boxes. Ticking an item never closes the list, so
// several can be set in one opening; a right-click ticks every item, or unticks them all
// when all were ticked; the closed field shows the ticked items' names joined by the user's
// list separator. Every toggle is told to the owner as CBN_SELCHANGE.
#include "platform/Afx.h"

#include <QPointer>

#include <optional>
#include <string>

#include <QAbstractItemView>
class QComboBox;

class CCheckComboBox : public CComboBox {
public:
    CCheckComboBox();
    ~CCheckComboBox() override;

    // Creates the combo as a child of pParent: a drop-down list with owner-drawn items that
    // keep their strings, whatever list style the caller gives.
    bool Create(unsigned nEstilo, const Retangulo& r, CWnd* pParent, unsigned nId);
    // Takes over a drop-down list made elsewhere (a form's template control).
    bool Subclassificar(QWidget* pCombo);

    int AddString(const std::string& s);
    // The tick is the item's data; CB_ERR (-1) for an index that is not an item.
    int MarcarItem(int nIndice, bool bMarcado);
    int ItemMarcado(int nIndice) const;
    void MarcarTodos(bool bMarcado);

    // The closed field's text, rebuilt when needed: WM_GETTEXT copies at most nTamanho
    // bytes with the terminating zero and returns the length; WM_GETTEXTLENGTH.
    int OnGetText(char* pBuffer, int nTamanho);
    int OnGetTextLength();
    std::string Texto();

    // The list separator of the user's settings (the closed field's), before the rule that
    // trims it and adds one blank. Tests set it.
    static std::optional<std::string> s_separadorUsuario;
    static std::string SeparadorLista();

    QComboBox* Combo() const;
    QAbstractItemView* Lista() const { return m_hListBox.data(); }

    std::string m_strTexto;
    BYTE m_bTextoAtualizado = 0;
    QPointer<QAbstractItemView> m_hListBox;
    int m_nUltimoItem = -1;
    BYTE m_bAlturaDefinida = 0;
    // The check combo whose list dropped down last.
    static CCheckComboBox* s_pComboAtivo;

    // What the list does with the mouse and keys while this combo is active (true: the
    // event is swallowed).
    bool ListBoxProc(QObject* o, QEvent* e);
    void OnDropDown();
    // Item height of the combo's font: height + external leading + 2.
    int MeasureItem();

private:
    class Filtro;
    class Desenho;
    void AtualizarTexto();
    void Alternar(int nIndice);
    void Notificar();
    void MostrarTexto();

    Filtro* m_pFiltro = nullptr;
};
