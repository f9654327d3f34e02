// Template 168: the parts of the replacement cost and their shares, with the total below.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo168() {
    ModeloDialogo m;
    m.nId = 168;
    m.titulo = "Custo de Reedição";
    m.cx = 258;
    m.cy = 130;
    m.controles = {
        {1000, T::ListaView, "", 7, 7, 244, 74, WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Custo de Reedição:", 7, 90, 70, 8},
        {1017, T::TextoDireita, "", 80, 88, 110, 12, SS_SUNKEN},
        {1, T::BotaoPadrao, "&Fechar", 189, 105, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo168());
} // namespace
