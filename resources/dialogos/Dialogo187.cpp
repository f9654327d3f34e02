// Template 187: the four page margins, when the system's page setup cannot run.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Holds the style common to the four margin fields, which the function below combines with their
// labels and two buttons into a model that is registered at static initialization.
constexpr unsigned kEdicao = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
ModeloDialogo Modelo187() {
    ModeloDialogo m;
    m.nId = 187;
    m.titulo = "Configurar Página";
    m.cx = 182;
    m.cy = 94;
    // The labels' Alt keys S, I, E and D are distinct, and each leads to the field listed right
    // after its label, so the pairs must stay together. Rows are 16 units apart, from y = 20 to
    // 68.
    m.controles = {
        {0, T::Grupo, "Margens", 7, 7, 114, 80},
        {0, T::Texto, "&Superior:", 15, 22, 42, 8},
        {1012, T::Edicao, "", 60, 20, 52, 12, kEdicao},
        {0, T::Texto, "&Inferior:", 15, 38, 42, 8},
        {1003, T::Edicao, "", 60, 36, 52, 12, kEdicao},
        {0, T::Texto, "&Esquerda:", 15, 54, 42, 8},
        {1005, T::Edicao, "", 60, 52, 52, 12, kEdicao},
        {0, T::Texto, "&Direita:", 15, 70, 42, 8},
        {1007, T::Edicao, "", 60, 68, 52, 12, kEdicao},
        {1, T::BotaoPadrao, "OK", 127, 7, 48, 14, WS_TABSTOP},
        {2, T::Botao, "Cancelar", 127, 24, 48, 14, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo187());
} // namespace
