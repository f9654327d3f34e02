// Toolbar 131 ("Padrão"): one 16×16 picture per button, separators take none.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
RegistroRecurso g_registro(BarraFerramentas{131, ":/barras/barra131.png", 16, 16,
                                            {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_SAVE, 0, ID_EDIT_FIND, 0, ID_EDIT_UNDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT_PREVIEW, 0, ID_FILE_PRINT}});
} // namespace
