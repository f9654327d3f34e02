// Template 157: the data grid's form (the grid and the improvements' state list over it).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo157() {
    ModeloDialogo m;
    m.nId = 157;
    m.cx = 165;
    m.cy = 88;
    m.bFilho = true;
    m.controles = {
        {1006, T::Personalizado, "", 26, 17, 113, 54, WS_TABSTOP, "MSHFlexGrid"},
        {1016, T::ComboLista, "", 26, 4, 48, 80, CTL_OCULTO | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo157());
} // namespace
