// Template 155: the two thresholds of the Pareto diagrams, in a small grid.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo155() {
    ModeloDialogo m;
    m.nId = 155;
    m.titulo = "Diagrama de Paretto";
    m.cx = 223;
    m.cy = 86;
    m.controles = {
        {1006, T::Personalizado, "", 7, 7, 209, 36, WS_TABSTOP, "MSHFlexGrid"},
        {2, T::Botao, "Cancelar", 86, 61, 62, 18, WS_TABSTOP},
        {1, T::BotaoPadrao, "&Aplicar", 154, 61, 62, 18, WS_TABSTOP},
        {1001, T::Edicao, "", 7, 64, 40, 12, ES_AUTOHSCROLL | WS_BORDER | CTL_OCULTO},
    };
    return m;
}
RegistroRecurso g_registro(Modelo155());
} // namespace
