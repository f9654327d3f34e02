// Menu 131: the menu bar while no document window is open.
#include "resources/menus/PopupsComuns.h"

namespace {
using I = ItemMenu;
Menu Menu131() {
    // Built here because it differs from popups::Exibir: it offers bar 32854 instead of 32903 and
    // has no options entry. A change to the entries both share must be made in both places.
    const std::vector<ItemMenu> exibir = {
        {I::Popup, 0, "E&xibir"},
        {I::Item, ID_VIEW_TOOLBAR, "Barra de &Ferramentas Padrão"},
        {I::Item, 32853, "Barra de Ferramentas &Edição"},
        {I::Item, 32854, "&Barra de Ferramentas Es&tatísticas"},
        {I::Item, 32839, "&Barra de Ferramentas Formatação"},
        {I::Item, ID_VIEW_STATUS_BAR, "Barra de &Status"},
        {I::Separador},
        {I::Item, 32901, "Controle de Navegação"},
        {I::FimPopup},
    };
    return {131, popups::Juntar({popups::Arquivo(), popups::Editar(), exibir, popups::Ajuda()})};
}
// Nothing else names this object; constructing it is what hands the menu over.
RegistroRecurso g_registro(Menu131());
} // namespace
