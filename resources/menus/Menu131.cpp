// Menu 131: the menu bar while no document window is open.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
using I = ItemMenu;
Menu Menu131() {
    return {131,
            {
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
                {I::Item, 32879, "Proprie&dades ..."},
                {I::Separador},
                {I::Item, ID_FILE_SEND_MAIL, "&Enviar..."},
                {I::Separador},
                {I::Item, ID_FILE_MRU_FILE1, "Arquivo Recente"},
                {I::Separador},
                {I::Item, ID_APP_EXIT, "Sai&r"},
                {I::FimPopup},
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
                {I::Popup, 0, "E&xibir"},
                {I::Item, ID_VIEW_TOOLBAR, "Barra de &Ferramentas Padrão"},
                {I::Item, 32853, "Barra de Ferramentas &Edição"},
                {I::Item, 32854, "&Barra de Ferramentas Es&tatísticas"},
                {I::Item, 32839, "&Barra de Ferramentas Formatação"},
                {I::Item, ID_VIEW_STATUS_BAR, "Barra de &Status"},
                {I::Separador},
                {I::Item, 32901, "Controle de Navegação"},
                {I::FimPopup},
                {I::Popup, 0, "&Ajuda"},
                {I::Item, ID_HELP_FINDER, "&Tópicos da Ajuda"},
                {I::Separador},
                {I::Item, ID_APP_ABOUT, "&Sobre Quorimex ..."},
                {I::FimPopup},
            }};
}
RegistroRecurso g_registro(Menu131());
} // namespace
