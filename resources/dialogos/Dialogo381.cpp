// Template 381: "Incluir Dados", how many rows the data grid adds.
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo381() {
    ModeloDialogo m;
    m.nId = 381;
    m.titulo = "Incluir Dados";
    m.cx = 154;
    m.cy = 62;
    // UDS_AUTOBUDDY ties the spin to the control created just before it, so the edit box must stay
    // directly above it in this list. UDS_NOTHOUSANDS keeps the count plain digits, 1000 with no
    // separator.
    m.controles = {
        {IDC_STATIC, T::Texto, "Dados a Incluir", 10, 12, 60, 9, 0},
        {1001, T::Edicao, "", 74, 10, 40, 12, ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {1013, T::UpDown, "", 114, 10, 10, 12,
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
        {1, T::BotaoPadrao, "&Adicionar", 10, 34, 64, 20, WS_TABSTOP},
        {2, T::Botao, "&Cancelar", 80, 34, 64, 20, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo381());
} // namespace
