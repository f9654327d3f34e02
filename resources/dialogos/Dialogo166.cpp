// Template 166: the maintenance cost incurred against the ideal one.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Places a list view over two buttons and returns the model for registration. The list's columns
// and rows are not part of the template, which gives only its frame.
ModeloDialogo Modelo166() {
    ModeloDialogo m;
    m.nId = 166;
    m.titulo = "Custo de Manutenção";
    m.cx = 274;
    m.cy = 100;
    m.controles = {
        {1000, T::ListaView, "", 7, 7, 260, 62, WS_BORDER | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 137, 76, 62, 18, WS_TABSTOP},
        {1, T::BotaoPadrao, "Fechar", 205, 76, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo166());
} // namespace
