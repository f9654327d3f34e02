// Template 339: the physical-depreciation method and where the maintenance cost comes from.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo339() {
    ModeloDialogo m;
    m.nId = 339;
    m.titulo = "Opções - Depreciação Física / Manutenção";
    m.cx = 302;
    m.cy = 132;
    // Two independent radio sets: 1044 with 1043, and 1045 with 1060. Each begins at a WS_GROUP,
    // and Cancelar's WS_GROUP ends the second. The edit box 1001 stands between the radios of the
    // first set, so giving it WS_GROUP would cut 1043 off from 1044 and both could be selected at
    // once.
    m.controles = {
        {0, T::Grupo, " Depreciação Física ", 7, 7, 288, 44},
        {1044, T::Radio, "Criticidade - Informar Custo de Manutenção realizada", 15, 20, 196, 10, WS_GROUP | WS_TABSTOP},
        {1001, T::Edicao, "", 214, 19, 74, 12, ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {1043, T::Radio, "Helio de Caires", 15, 35, 196, 10},
        {0, T::Grupo, " Custo de Manutenção ", 7, 56, 288, 44},
        {1045, T::Radio, "por Criticidade", 15, 69, 196, 10, WS_GROUP | WS_TABSTOP},
        {1060, T::Radio, "pré-determinado - Informar", 15, 84, 196, 10},
        {1005, T::Edicao, "", 214, 83, 74, 12, ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 165, 108, 62, 18, WS_TABSTOP | WS_GROUP},
        {1, T::BotaoPadrao, "Aplicar", 233, 108, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo339());
} // namespace
