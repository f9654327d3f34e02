// Template 237: the tip of the day. The frame 1014 and the picture's place 1088 are drawn by
// the dialog itself (the bulb, the band and the heading), so they are never shown as controls.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo237() {
    ModeloDialogo m;
    m.nId = 237;
    m.titulo = "Dica do Dia";
    // The tip area holds the longest tips (seven lines) without cutting them.
    m.cx = 260;
    m.cy = 174;
    m.controles = {
        {1014, T::Moldura, "", 8, 8, 244, 130, CTL_OCULTO},
        {1088, T::Texto, "", 16, 14, 27, 33, CTL_OCULTO},
        {1092, T::Texto, "", 58, 54, 186, 78},
        {1090, T::Caixa, "&Exibir esta Tela Novamente", 8, 149, 116, 10, WS_TABSTOP},
        {1091, T::Botao, "&Próxima Dica", 128, 144, 72, 22, WS_TABSTOP},
        {1, T::BotaoPadrao, "&Fechar", 204, 144, 48, 22, WS_GROUP | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo237());
} // namespace
