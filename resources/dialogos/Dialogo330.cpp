// Template 330: the result views' form (the title line, the scenario spin beside it and the
// grid below; the view lays them out again on every size).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo330() {
    ModeloDialogo m;
    m.nId = 330;
    m.cx = 320;
    m.cy = 200;
    m.bFilho = true;
    m.controles = {
        {1014, T::TextoCentro, "Resultados", 0, 0, 308, 10},
        {1013, T::UpDown, "", 308, 0, 11, 10, UDS_ARROWKEYS},
        {1006, T::Personalizado, "", 0, 10, 320, 190, WS_TABSTOP, "MSHFlexGrid"},
    };
    return m;
}
RegistroRecurso g_registro(Modelo330());
} // namespace
