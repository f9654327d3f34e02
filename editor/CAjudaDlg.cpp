/*
 * Turns help gestures on a window's widgets into calls to the application's help. One filter, a
 * child object of the window, is installed on it and on the descendant widgets that exist at that
 * moment; widgets created later are not hooked. For a help event the filter climbs from the widget
 * to the nearest control id, gets the table from the getter and hands both to PedirAjuda, which
 * chooses between one pair and the whole table.
 */
#include "editor/CAjudaDlg.h"

#include "editor/CAplicacaoEditor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

unsigned ContextoAjuda(const unsigned* pTabela, unsigned nIdControle) {
    if (!pTabela || nIdControle == 0) return 0;
    // Both halves must be zero to end the table, so a pair such as (1000, 0) does not stop the
    // search.
    for (const unsigned* p = pTabela; p[0] != 0 || p[1] != 0; p += 2)
        if (p[0] == nIdControle) return p[1];
    return 0;
}

void PedirAjuda(const unsigned* pTabela, unsigned nIdControle, unsigned nComando) {
    CAplicacaoEditor* app = CAplicacaoEditor::Atual();
    if (!app || !app->TemAjuda() || !pTabela) return;
    if (unsigned nContexto = ContextoAjuda(pTabela, nIdControle)) {
        // One pair plus its (0, 0) end. The array lives on the stack, so the pointer is valid only
        // during the call.
        const unsigned par[4] = {nIdControle, nContexto, 0, 0};
        app->WinHelp(reinterpret_cast<std::uintptr_t>(par), nComando);
    } else {
        app->WinHelp(reinterpret_cast<std::uintptr_t>(pTabela), nComando);
    }
}

namespace {
// The control a widget belongs to: the nearest one with a template id, up to the root (an
// editable combo's line edit, a list's viewport ...).
unsigned ControleDe(QWidget* w, QWidget* pRaiz) {
    // The root's own id is not used: a click on bare background gives 0, and PedirAjuda then sends
    // the whole table.
    for (; w && w != pRaiz; w = w->parentWidget())
        if (unsigned n = IdControle(w)) return n;
    return 0;
}

bool EditaTexto(QObject* o) {
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o);
}

class FiltroAjuda : public QObject {
public:
    FiltroAjuda(QWidget* pRaiz, std::function<const unsigned*()> tabela)
        : QObject(pRaiz), m_pRaiz(pRaiz), m_tabela(std::move(tabela)) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Shift is masked out, so F1 and Shift+F1 pass, while Ctrl+F1 goes on to the widget.
            if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
            QWidget* foco = QApplication::focusWidget();
            // With the focus outside this window, or nowhere, the widget that got the key stands
            // in.
            if (!foco || (foco != m_pRaiz && !m_pRaiz->isAncestorOf(foco))) foco = w;
            PedirAjuda(m_tabela(), ControleDe(foco, m_pRaiz), HELP_WM_HELP);
            return true;
        }
        case QEvent::QueryWhatsThis: // every control answers the "?" mode
            e->accept();
            return true;
        case QEvent::WhatsThis:
            PedirAjuda(m_tabela(), ControleDe(w, m_pRaiz), HELP_WM_HELP);
            e->accept();
            return true;
        case QEvent::ContextMenu:
            // Text fields keep their own edit menu.
            if (EditaTexto(o)) return false;
            PedirAjuda(m_tabela(), ControleDe(w, m_pRaiz), HELP_CONTEXTMENU);
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* m_pRaiz;
    std::function<const unsigned*()> m_tabela;
};
} // namespace

void InstalarAjudaContexto(QWidget* pRaiz, std::function<const unsigned*()> tabela) {
    if (!pRaiz) return;
    auto* f = new FiltroAjuda(pRaiz, std::move(tabela));
    pRaiz->installEventFilter(f);
    for (QWidget* w : pRaiz->findChildren<QWidget*>()) w->installEventFilter(f);
}

// Without leading digits strtoul gives 0, the id the default constructor passes.
CAjudaDlg::CAjudaDlg(const std::string& nomeModelo, CWnd* pParent)
    : CDialog(unsigned(std::strtoul(nomeModelo.c_str(), nullptr, 10)), pParent) {}

bool CAjudaDlg::OnInitDialog() {
    bool r = CDialog::OnInitDialog();
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    InstalarAjudaContexto(this, [this] { return ObterIdsAjuda(); });
    return r;
}
