// Template 162: the Ross–Heidecke table of physical conditions and coefficients.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo162() {
    ModeloDialogo m;
    m.nId = 162;
    m.titulo = "Tabela de Ross & Reideck";
    m.cx = 278;
    m.cy = 138;
    m.controles = {
        {1004, T::Personalizado, "", 7, 7, 264, 100, WS_TABSTOP, "MSHFlexGrid"},
        {1, T::BotaoPadrao, "Fechar", 209, 113, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo162());
} // namespace
