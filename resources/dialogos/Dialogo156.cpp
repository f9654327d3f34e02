// Template 156: the navigation bar on the left of the main window (its tree, hidden until a
// study window builds it).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo156() {
    ModeloDialogo m;
    m.nId = 156;
    m.cx = 92;
    m.cy = 131;
    m.bFilho = true;
    m.controles = {
        {1093, T::Arvore, "Tree1", 13, 31, 60, 73, CTL_OCULTO | WS_BORDER | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo156());
} // namespace
