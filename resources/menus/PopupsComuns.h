#pragma once
// Popups that several menu bars carry item for item: "&Arquivo", "&Editar" and "&Ajuda".
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

#include <initializer_list>
#include <vector>

namespace popups {
using I = ItemMenu;

inline std::vector<ItemMenu> Arquivo() {
    return {
        {I::Popup, 0, "&Arquivo"},
        {I::Item, ID_FILE_NEW, "&Novo...\tCtrl+N"},
        {I::Item, ID_FILE_OPEN, "&Abrir...\tCtrl+A"},
        {I::Item, ID_FILE_CLOSE, "&Fechar"},
        {I::Item, ID_FILE_SAVE, "&Salvar\tCtrl+S"},
        {I::Item, ID_FILE_SAVE_AS, "Salvar &Como ..."},
        {I::Separador},
        {I::Item, ID_FILE_PRINT, "&Imprimir...\tCtrl+P"},
        {I::Item, ID_FILE_PRINT_PREVIEW, "&Visualizar Impressão ..."},
        {I::Item, ID_FILE_PRINT_SETUP, "C&onfigurar Impressora ..."},
        {I::Item, ID_FILE_PAGE_SETUP, "Configurar Pá&gina ..."},
        {I::Separador},
        {I::Item, ID_ARQUIVO_PROPRIEDADES, "Proprie&dades ..."},
        {I::Separador},
        {I::Item, ID_FILE_SEND_MAIL, "&Enviar..."},
        {I::Separador},
        {I::Item, ID_FILE_MRU_FILE1, "Arquivo Recente"},
        {I::Separador},
        {I::Item, ID_APP_EXIT, "Sai&r"},
        {I::FimPopup},
    };
}

inline std::vector<ItemMenu> Editar() {
    return {
        {I::Popup, 0, "&Editar"},
        {I::Item, ID_EDIT_UNDO, "&Desfazer\tCtrl+Z"},
        {I::Separador},
        {I::Item, ID_EDIT_CUT, "Recor&tar\tCtrl+X"},
        {I::Item, ID_EDIT_COPY, "&Copiar\tCtrl+C"},
        {I::Item, ID_EDIT_PASTE, "C&olar\tCtrl+V"},
        {I::Item, ID_EDIT_PASTE_SPECIAL, "Col&ar Especial..."},
        {I::Item, ID_EDIT_CLEAR, "&Limpar\tDel"},
        {I::Item, ID_EDIT_SELECT_ALL, "&Selecionar Tudo\tCtrl+T"},
        {I::Separador},
        {I::Item, ID_EDIT_FIND, "&Localizar...\tCtrl+F"},
        {I::Item, ID_EDIT_REPEAT, "Localizar Próximo\tF3"},
        {I::Item, ID_EDIT_REPLACE, "S&ubstituir...\tCtrl+H"},
        {I::FimPopup},
    };
}

inline std::vector<ItemMenu> Ajuda() {
    return {
        {I::Popup, 0, "&Ajuda"},
        {I::Item, ID_HELP_FINDER, "&Tópicos da Ajuda"},
        {I::Separador},
        {I::Item, ID_APP_ABOUT, "&Sobre Quorimex ..."},
        {I::FimPopup},
    };
}

// A menu bar from its popups, in order.
inline std::vector<ItemMenu> Juntar(std::initializer_list<std::vector<ItemMenu>> partes) {
    std::vector<ItemMenu> itens;
    for (const auto& p : partes) itens.insert(itens.end(), p.begin(), p.end());
    return itens;
}
} // namespace popups
