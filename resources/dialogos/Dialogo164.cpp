// Template 164: the land of the improvements, the furnishings and the installations' share.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Lays out the land figures in a group, with the furnishings and the installations' percentage
// below it, and passes the model to the registration object at the end.
ModeloDialogo Modelo164() {
    ModeloDialogo m;
    m.nId = 164;
    m.titulo = "Parâmetros - Benfeitorias";
    m.cx = 222;
    m.cy = 142;
    // Total 1006 is disabled, right-aligned and without a tab stop, unlike the area and unit value
    // above it, which the user can edit. Spin 1013 must stay directly after field 1008, since
    // UDS_AUTOBUDDY takes the preceding control as its partner; a control put between them would
    // become the partner instead.
    m.controles = {
        {0, T::Grupo, "Terreno ", 7, 7, 208, 64},
        {0, T::Texto, "Área total", 15, 21, 90, 8},
        {1001, T::Edicao, "", 110, 19, 96, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Unitário (R$/m2)", 15, 37, 90, 8},
        {1005, T::Edicao, "", 110, 35, 96, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Valor Total (R$)", 15, 53, 90, 8},
        {1006, T::Edicao, "", 110, 51, 96, 12, ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED},
        {0, T::Texto, "Enxoval", 7, 82, 98, 8},
        {1007, T::Edicao, "", 110, 80, 96, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "% Instalações / Benfeitorias", 7, 98, 102, 8},
        {1008, T::Edicao, "", 110, 96, 44, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {1013, T::UpDown, "", 154, 96, 10, 12, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {2, T::Botao, "Cancelar", 85, 118, 62, 18, WS_TABSTOP},
        {1, T::BotaoPadrao, "&Aplicar", 153, 118, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo164());
} // namespace
