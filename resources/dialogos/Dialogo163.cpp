// Template 163: the calculation dialog (its log, the two presses and the scenarios' progress).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo163() {
    ModeloDialogo m;
    m.nId = 163;
    m.titulo = "Módulo de Cálculo";
    m.cx = 250;
    m.cy = 129;
    m.controles = {
        {1026, T::Edicao, "", 7, 7, 236, 92, ES_MULTILINE | ES_READONLY | WS_BORDER | WS_TABSTOP},
        {1, T::BotaoPadrao, "&Calcular", 179, 104, 64, 18, WS_TABSTOP},
        {2, T::Botao, "&Fechar", 109, 104, 64, 18, WS_TABSTOP},
        {1031, T::Progresso, "Progress1", 7, 107, 92, 12, CTL_OCULTO | WS_BORDER},
    };
    return m;
}
RegistroRecurso g_registro(Modelo163());
} // namespace
