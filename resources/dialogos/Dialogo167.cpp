// Template 167: the Pareto views' form (the title line with the scenario spin, the grid of
// items and the two charts below it; the view lays them out again on every size).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo167() {
    ModeloDialogo m;
    m.nId = 167;
    m.cx = 320;
    m.cy = 240;
    m.bFilho = true;
    m.controles = {
        {1014, T::TextoCentro, "Diagrama de Paretto", 0, 0, 308, 10},
        {1013, T::UpDown, "", 308, 0, 11, 10, UDS_ARROWKEYS},
        {1004, T::Personalizado, "", 0, 10, 320, 115, WS_TABSTOP, "MSHFlexGrid"},
        {1028, T::Personalizado, "", 0, 127, 159, 111, WS_TABSTOP, "Grafico"},
        {1029, T::Personalizado, "", 161, 127, 159, 111, WS_TABSTOP, "Grafico"},
    };
    return m;
}
RegistroRecurso g_registro(Modelo167());
} // namespace
