// Template 183: the report editor's paragraph indents and alignment.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Gives the three indent fields one shared style, builds the template around them and registers it
// at static initialization. The constant has internal linkage, so another template can use the
// same name.
constexpr unsigned kEdicao = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
ModeloDialogo Modelo183() {
    ModeloDialogo m;
    m.nId = 183;
    m.titulo = "Parágrafo";
    m.cx = 196;
    m.cy = 104;
    // Each label with a "&" stands directly before its field: a label can't take the focus, so its
    // Alt key moves to the next control that can. Reordering the entries would send the key
    // elsewhere.
    m.controles = {
        {1019, T::Grupo, "Recuos", 7, 7, 124, 66},
        {0, T::Texto, "&Esquerda:", 15, 22, 54, 8},
        {1000, T::Edicao, "", 72, 20, 52, 12, kEdicao},
        {0, T::Texto, "&Direita:", 15, 38, 54, 8},
        {1001, T::Edicao, "", 72, 36, 52, 12, kEdicao},
        {0, T::Texto, "&Primeira Linha:", 15, 54, 56, 8},
        {1002, T::Edicao, "", 72, 52, 52, 12, kEdicao},
        {1013, T::Texto, "&Alinhamento:", 7, 84, 48, 8},
        {116, T::ComboLista, "", 58, 82, 73, 60, WS_TABSTOP},
        {1, T::BotaoPadrao, "OK", 139, 7, 50, 14, WS_TABSTOP},
        {2, T::Botao, "Cancelar", 139, 24, 50, 14, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo183());
} // namespace
