// Toolbar 265 ("Opções"): one 16×16 picture per button, separators take none.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
RegistroRecurso g_registro(BarraFerramentas{265, ":/barras/barra265.png", 16, 16,
                                            {ID_CONTEXT_HELP, 0, 32776, 0, 32867, 0, ID_APP_EXIT}});
} // namespace
