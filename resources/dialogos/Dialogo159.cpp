// Template 159: the mass balance's form (the grid, the co-product check list and the
// critical-input list over it).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo159() {
    ModeloDialogo m;
    m.nId = 159;
    m.cx = 165;
    m.cy = 88;
    m.bFilho = true;
    m.controles = {
        {1004, T::Personalizado, "", 26, 17, 113, 54, WS_TABSTOP, "MSHFlexGrid"},
        {1016, T::ComboLista, "", 26, 4, 60, 80, CTL_OCULTO | WS_TABSTOP},
        {1025, T::ComboLista, "", 90, 4, 60, 80, CTL_OCULTO | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo159());
} // namespace
