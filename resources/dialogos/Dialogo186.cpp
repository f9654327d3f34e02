// Template 186: the report editor's tab stops of the selected paragraphs.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo186() {
    ModeloDialogo m;
    m.nId = 186;
    m.titulo = "Tabulações";
    m.cx = 186;
    m.cy = 122;
    m.controles = {
        {1019, T::Texto, "&Posição das tabulações:", 7, 7, 110, 8},
        // An edit field over an always-open list.
        {1016, T::Personalizado, "", 7, 18, 110, 97, WS_TABSTOP, "ComboSimples"},
        {1003, T::Botao, "&Adicionar", 129, 52, 50, 14, WS_TABSTOP},
        {1005, T::Botao, "&Remover", 129, 69, 50, 14, WS_TABSTOP},
        {1007, T::Botao, "&Limpar Todas", 129, 86, 50, 14, WS_TABSTOP},
        {1, T::BotaoPadrao, "OK", 129, 18, 50, 14, WS_TABSTOP},
        {2, T::Botao, "Cancelar", 129, 35, 50, 14, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo186());
} // namespace
