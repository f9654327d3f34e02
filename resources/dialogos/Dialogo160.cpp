// Template 160: the income-tax rates with their profit limit, and the social contribution.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Lays out two income-tax rows, each a rate beside a profit limit, and one social contribution
// rate under the group; the finished model goes to the registration object below.
ModeloDialogo Modelo160() {
    ModeloDialogo m;
    m.nId = 160;
    m.titulo = "Imposto de Renda / Contribuição Social";
    m.cx = 206;
    m.cy = 128;
    // Field 1008, the limit of the second row, is disabled and has no tab stop, so the user can't
    // type in it. The group ends at y = 7 + 62 = 69, which keeps the contribution row at 78
    // outside the income-tax frame.
    m.controles = {
        {0, T::Grupo, "Imposto de Renda ", 7, 7, 192, 62},
        {0, T::Texto, "Alíquota (%)", 15, 19, 50, 8},
        {1005, T::Edicao, "", 15, 30, 44, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "lucro até R$", 66, 32, 50, 8},
        {1007, T::Edicao, "", 118, 30, 72, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {1006, T::Edicao, "", 15, 48, 44, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "acima de R$", 66, 50, 50, 8},
        {1008, T::Edicao, "", 118, 48, 72, 12, ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED},
        {0, T::Texto, "Contribuição Social", 66, 80, 100, 8},
        {1001, T::Edicao, "", 15, 78, 44, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 67, 100, 64, 20, WS_TABSTOP},
        {1, T::BotaoPadrao, "&Fechar", 135, 100, 64, 20, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo160());
} // namespace
