/*
 * Hooks property pages and their sheet to the shared context help; each getter runs when help is
 * asked, so the sheet follows a change of page.
 */
#include "editor/CAjudaPropriedades.h"

#include "editor/CAjudaDlg.h"

#include <cstdlib>

CAjudaPropPage::CAjudaPropPage(const std::string& nomeModelo, unsigned nIdTitulo)
    : CPropertyPage(unsigned(std::strtoul(nomeModelo.c_str(), nullptr, 10)), nIdTitulo) {}

bool CAjudaPropPage::OnInitDialog() {
    bool r = CPropertyPage::OnInitDialog();
    InstalarAjudaContexto(this, [this] { return ObterIdsAjuda(); });
    return r;
}

bool CAjudaPropSheet::OnInitDialog() {
    bool r = CPropertySheet::OnInitDialog();
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    // Installed after the pages' own hooks, so it answers first, with the active page's table.
    InstalarAjudaContexto(this, [this] { return ObterIdsAjuda(); });
    return r;
}

const unsigned* CAjudaPropSheet::ObterIdsAjuda() const {
    // No active page, or one of another class, gives null, and PedirAjuda then sends nothing.
    auto* p = dynamic_cast<const CAjudaPropPage*>(GetActivePage());
    return p ? p->ObterIdsAjuda() : nullptr;
}
