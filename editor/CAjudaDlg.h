#pragma once
// Context help of the report editor's dialogs: the caption's "?" button, F1 / Shift+F1 on the
// focused control and a right click on a control hand that control's help context (from the
// dialog's table of pairs) to the application's help. Without an installed help file nothing
// happens.
#include "platform/Dialogo.h"

#include <functional>
#include <string>

class QWidget;

// Commands of the help call: help for one control, and the right-click variant.
enum : unsigned { HELP_CONTEXTMENU = 0x000A, HELP_WM_HELP = 0x000C };

// A help-id table is an array of pairs (control id, help context id) ended by the pair (0, 0):
//   static const unsigned kAjuda[] = {1000, 1020, 1001, 1021, 0, 0};

// The pair of a control in a table; 0 when the table has none (or there is no table).
unsigned ContextoAjuda(const unsigned* pTabela, unsigned nIdControle);

// Sends the help of one control to the application: the control's own pair as a table of one
// when it has one, else the whole table. Nothing without an application or a help file.
void PedirAjuda(const unsigned* pTabela, unsigned nIdControle, unsigned nComando);

// Hooks the help keys, the "?" mode and right clicks of a window and all its controls to
// PedirAjuda with the table the getter returns at that moment. Dialogs, pages and sheets of the
// editor share it.
void InstalarAjudaContexto(QWidget* pRaiz, std::function<const unsigned*()> tabela);

class CAjudaDlg : public CDialog {
public:
    CAjudaDlg() : CDialog(0, nullptr) {}
    explicit CAjudaDlg(unsigned nIDTemplate, CWnd* pParent = nullptr) : CDialog(nIDTemplate, pParent) {}
    // A template named by its id's digits ("183").
    CAjudaDlg(const std::string& nomeModelo, CWnd* pParent = nullptr);

    bool OnInitDialog() override;
    // The dialog's help-id table (null: none).
    virtual const unsigned* ObterIdsAjuda() const { return nullptr; }
};
