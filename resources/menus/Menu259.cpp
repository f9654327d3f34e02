// Menu 259: the menu bar of a report window. The study's popups are the study window's, item
// for item; File's page setup is the report's own (32770).
#include "resources/menus/PopupsComuns.h"

namespace {
using I = ItemMenu;
// Starts from the shared popups and changes its own copies. Exibir comes before Inserir and
// Formatar here, while menu 176 puts it after them, so positions in one bar don't hold for the
// other.
Menu Menu259() {
    std::vector<ItemMenu> arquivo = popups::Arquivo();
    // The entry is found by its id, not its position, so File can be reordered freely; its text
    // stays and only the command changes.
    for (ItemMenu& item : arquivo)
        if (item.nId == ID_FILE_PAGE_SETUP) item.nId = ID_RELATORIO_CONFIGURAR_PAGINA;

    std::vector<ItemMenu> editar = popups::Editar();
    // Relies on the last record of Editar being the one that closes it. If that record stayed, the
    // object items would fall outside the popup.
    editar.pop_back(); // FimPopup: the object items follow
    // Closes the popup again after the new items: 14 shared records less one, plus these five,
    // gives 18.
    editar.insert(editar.end(), {
        {I::Separador},
        {I::Item, ID_OLE_EDIT_LINKS, "&Vinculos..."},
        {I::Item, ID_OLE_EDIT_PROPERTIES, "&Propriedades Objeto\tAlt+Enter"},
        {I::Item, ID_OLE_VERB_FIRST, "&Objeto"},
        {I::FimPopup},
    });

    // Has the split command, which menu 176's window popup lacks.
    const std::vector<ItemMenu> janela = {
        {I::Popup, 0, "&Janela"},
        {I::Item, ID_WINDOW_CASCADE, "&Cascata"},
        {I::Item, ID_WINDOW_TILE_HORZ, "&Lado a Lado"},
        {I::Item, ID_WINDOW_ARRANGE, "&Ordenar Ïcones"},
        {I::Item, ID_WINDOW_SPLIT, "&Dividir"},
        {I::FimPopup},
    };
    return {259, popups::Juntar({arquivo, editar, popups::Exibir(), popups::Inserir(), popups::Formatar(),
                                 popups::Estudo(), janela, popups::Ajuda()})};
}

// Menu 192: the container menu while an object is active in place (texts as stored).
Menu Menu192() {
    // A bar with a single popup, written out in full because its texts are English; it shares
    // command ids with the Portuguese menus, so the same handlers serve both.
    return {192,
            {
                {I::Popup, 0, "&File"},
                {I::Item, ID_FILE_NEW, "&New\tCtrl+N"},
                {I::Item, ID_FILE_OPEN, "&Open...\tCtrl+O"},
                {I::Item, ID_FILE_SAVE, "&Save\tCtrl+S"},
                {I::Item, ID_FILE_SAVE_AS, "Save &As..."},
                {I::Separador},
                {I::Item, ID_FILE_PRINT, "&Print...\tCtrl+P"},
                {I::Item, ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
                {I::Item, ID_RELATORIO_CONFIGURAR_PAGINA, "Page Set&up..."},
                {I::Separador},
                {I::Item, ID_FILE_MRU_FILE1, "Recent File"},
                {I::Separador},
                {I::Item, ID_FILE_SEND_MAIL, "Sen&d..."},
                {I::Separador},
                {I::Item, ID_APP_EXIT, "E&xit"},
                {I::FimPopup},
            }};
}

// Menu 191: the report view's context menu (its one popup).
Menu Menu191() {
    // The FimPopup right after "Insert Keystrokes" closes only that inner popup, which has no
    // items here; the last one closes "Contexto".
    return {191,
            {
                {I::Popup, 0, "Contexto"},
                {I::Item, ID_EDIT_CUT, "Cu&t"},
                {I::Item, ID_EDIT_COPY, "&Copy"},
                {I::Item, ID_EDIT_PASTE, "&Paste"},
                {I::Separador},
                {I::Item, ID_FORMAT_FONT, "&Font..."},
                {I::Item, ID_BULLET, "&Bullet Style"},
                {I::Item, ID_FORMATAR_PARAGRAFO, "P&aragraph..."},
                {I::Separador},
                {I::Item, ID_OLE_EDIT_PROPERTIES, "Object P&roperties"},
                {I::Item, ID_OBJETO_VERBO_CONTEXTO, "&Object"},
                {I::Separador},
                {I::Popup, 0, "Insert &Keystrokes"},
                {I::FimPopup},
                {I::Item, ID_EDITAR_TEXTO_CANETA, "E&dit Text..."},
                {I::FimPopup},
            }};
}
// Three menus live in this source, so each registration needs its own name. They are constructed
// in the order written: 259, 192, 191.
RegistroRecurso g_registro259(Menu259());
RegistroRecurso g_registro192(Menu192());
RegistroRecurso g_registro191(Menu191());
} // namespace
