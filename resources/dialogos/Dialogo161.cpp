// Template 161: the accounting depreciation of the improvements and equipment, and the two
// depreciation lives.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Lays out a list view over two numeric fields for the lives in years, each with a spin control,
// and hands the model to the registration below.
ModeloDialogo Modelo161() {
    ModeloDialogo m;
    m.nId = 161;
    m.titulo = "Dados para depreciação";
    m.cx = 236;
    m.cy = 136;
    // UDS_AUTOBUDDY ties a spin to the control just before it, so 1013 must directly follow 1001,
    // and 1014 must follow 1002. UDS_ALIGNRIGHT then places the spin inside the right edge of its
    // field, which ends at x = 102 + 34 = 136, clear of the "anos" label at 140.
    m.controles = {
        {1000, T::ListaView, "", 7, 7, 222, 66, WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Máquinas e Equipamentos", 7, 84, 92, 8},
        {1001, T::Edicao, "", 102, 82, 34, 12, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {1013, T::UpDown, "", 136, 82, 10, 12, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {0, T::Texto, "anos", 140, 84, 20, 8},
        {0, T::Texto, "Edificações", 7, 100, 92, 8},
        {1002, T::Edicao, "", 102, 98, 34, 12, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {1014, T::UpDown, "", 136, 98, 10, 12, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {0, T::Texto, "anos", 140, 100, 20, 8},
        {2, T::Botao, "Cancelar", 167, 96, 62, 16, WS_TABSTOP},
        {1, T::BotaoPadrao, "Fechar", 167, 114, 62, 16, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo161());
} // namespace
