// Template 166: the maintenance cost incurred against the ideal one.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo166() {
    ModeloDialogo m;
    m.nId = 166;
    m.titulo = "Custo de Manutenção";
    m.cx = 250;
    m.cy = 100;
    m.controles = {
        {1000, T::ListaView, "", 7, 7, 236, 62, WS_BORDER | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 113, 76, 62, 18, WS_TABSTOP},
        {1, T::BotaoPadrao, "Fechar", 181, 76, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo166());
} // namespace
