// Toolbar 198 ("Edição"): one 16×16 picture per button, separators take none.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
RegistroRecurso g_registro(BarraFerramentas{198, ":/barras/barra198.png", 16, 16,
                                            {32882, 32902, 0, 32891, 32877, 32889, 32888, 0, 32924}});
} // namespace
