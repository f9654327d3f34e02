// Toolbar 188 ("Ferramentas"): one 16×16 picture per button, separators take none.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
RegistroRecurso g_registro(BarraFerramentas{188, ":/barras/barra188.png", 16, 16,
                                            {32807, 32895, 0, 32905, 0, 32894, 32899, 32915}});
} // namespace
