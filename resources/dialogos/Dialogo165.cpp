// Template 165: the scenario the study's views show, one radio per scenario.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Lists seven scenario radios and a closing button, then returns the model for registration.
ModeloDialogo Modelo165() {
    ModeloDialogo m;
    m.nId = 165;
    m.titulo = "Cenário em Estudo";
    m.cx = 130;
    m.cy = 135;
    // WS_GROUP on the first radio opens the exclusive set and WS_GROUP on the button ends it. The
    // ids don't run in order (1045 is followed by 1060, 1061, then 1048), so a scenario's position
    // can't be had by subtracting 1043.
    m.controles = {
        {1043, T::Radio, "Básico", 20, 10, 95, 10, WS_GROUP | WS_TABSTOP},
        {1044, T::Radio, "Otimista", 20, 24, 95, 10},
        {1045, T::Radio, "Mais Otimista", 20, 38, 95, 10},
        {1060, T::Radio, "Otimista Máximo", 20, 52, 95, 10},
        {1061, T::Radio, "Pessimista", 20, 66, 95, 10},
        {1048, T::Radio, "Mais Pessimista", 20, 80, 95, 10},
        {1049, T::Radio, "Pessimista Máximo", 20, 94, 95, 10},
        {1, T::BotaoPadrao, "Fechar", 34, 111, 62, 18, WS_GROUP | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo165());
} // namespace
