// Template 153: the New Study dialog of File New (the kinds of study and their description).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo153() {
    ModeloDialogo m;
    m.nId = 153;
    m.titulo = "Avaliação de Empreendimentos de base industrial";
    m.cx = 260;
    m.cy = 126;
    m.controles = {
        {1000, T::Lista, "", 7, 7, 246, 44, WS_BORDER | WS_TABSTOP},
        {1001, T::Edicao, "", 7, 56, 246, 38, ES_MULTILINE | ES_READONLY | WS_BORDER},
        {1, T::BotaoPadrao, "&Criar", 189, 101, 64, 18, WS_GROUP | WS_TABSTOP},
        {1111, T::Botao, "&Abrir", 119, 101, 64, 18, WS_TABSTOP},
        {2, T::Botao, "&Fechar", 7, 101, 64, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo153());
} // namespace
