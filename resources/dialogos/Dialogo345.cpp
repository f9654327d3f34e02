// Template 345: how the value to adopt is formed, and the factor of the replacement cost.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo345() {
    ModeloDialogo m;
    m.nId = 345;
    m.titulo = "Valor a ser adotado";
    m.cx = 253;
    m.cy = 118;
    // The label's WS_GROUP ends the set of three radios, keeping the factor's box out of it. Ids
    // 1043 to 1045 also occur in template 339 with other meanings, so they identify a control only
    // within its own dialog.
    m.controles = {
        {1043, T::Radio, "Valor econômico - Cenário em estudo", 14, 12, 225, 10, WS_GROUP | WS_TABSTOP},
        {1044, T::Radio, "Valor econômico médio", 14, 28, 225, 10},
        {1045, T::Radio, "Custo de reedição", 14, 44, 225, 10},
        {0, T::Texto, "Fator Comercialização ", 28, 64, 84, 8, WS_GROUP},
        {1001, T::Edicao, "", 114, 62, 60, 12, ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP},
        {1, T::BotaoPadrao, "Aplicar", 184, 92, 62, 18, WS_TABSTOP},
        {2, T::Botao, "Cancelar", 115, 92, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo345());
} // namespace
