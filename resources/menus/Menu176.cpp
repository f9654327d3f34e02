// Menu 176: the menu bar of a study window (and of the data-entry and result windows, which
// are loaded from the same resource).
#include "resources/menus/PopupsComuns.h"

namespace {
using I = ItemMenu;
Menu Menu176() {
    const std::vector<ItemMenu> janela = {
        {I::Popup, 0, "&Janela"},
        {I::Item, ID_WINDOW_CASCADE, "&Cascata"},
        {I::Item, ID_WINDOW_TILE_HORZ, "&Lado a Lado"},
        {I::Item, ID_WINDOW_ARRANGE, "&Ordenar Ïcones"},
        {I::FimPopup},
    };
    return {176, popups::Juntar({popups::Arquivo(), popups::Editar(), popups::Inserir(), popups::Formatar(), popups::Exibir(),
                                 popups::Estudo(), janela, popups::Ajuda()})};
}
RegistroRecurso g_registro(Menu176());
} // namespace
