// Template 343: the chart gallery (the chart choice and the title line with the scenario spin
// at the top, the chart below; the view lays them out again on every size).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo343() {
    ModeloDialogo m;
    m.nId = 343;
    m.cx = 400;
    m.cy = 260;
    m.bFilho = true;
    m.controles = {
        {1016, T::ComboLista, "", 0, 0, 150, 120, WS_TABSTOP},
        {1014, T::TextoCentro, "Renda Líquida - Cenário Básico", 150, 0, 238, 12},
        {1013, T::UpDown, "", 388, 0, 11, 12, UDS_ARROWKEYS},
        {1028, T::Personalizado, "", 0, 12, 400, 248, WS_TABSTOP, "Grafico"},
    };
    return m;
}
RegistroRecurso g_registro(Modelo343());
} // namespace
