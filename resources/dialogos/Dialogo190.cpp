// Template 190: the date and time texts the report editor can insert.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo190() {
    ModeloDialogo m;
    m.nId = 190;
    m.titulo = "Data e Hora";
    m.cx = 214;
    m.cy = 122;
    m.controles = {
        {1009, T::Texto, "&Formatos Disponíveis:", 7, 7, 140, 8},
        {1015, T::Lista, "", 7, 18, 144, 97, WS_BORDER | WS_TABSTOP},
        {1, T::BotaoPadrao, "OK", 157, 18, 50, 14, WS_TABSTOP},
        {2, T::Botao, "Cancelar", 157, 35, 50, 14, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo190());
} // namespace
