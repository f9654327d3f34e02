// Template 249: the study's page header lines, its header and footer switches and the way to
// its margins.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Shared by both header lines, so that they scroll and tab alike; a style added here reaches both.
constexpr unsigned kEdicao = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
ModeloDialogo Modelo249() {
    ModeloDialogo m;
    m.nId = 249;
    m.titulo = "Configurar Página";
    m.cx = 250;
    m.cy = 130;
    // The default button is Margens, while id 1, the one Windows sends for OK, belongs to the
    // plain Fechar. Labels and frames share id 0, so code can't tell them apart by id; only the
    // fields, switches and buttons have their own.
    m.controles = {
        {0, T::Grupo, "Cabeçalho", 7, 7, 236, 52},
        {0, T::Texto, "1o. Linha", 15, 22, 36, 8},
        {1001, T::Edicao, "", 55, 20, 180, 12, kEdicao},
        {0, T::Texto, "2o. Linha", 15, 40, 36, 8},
        {1005, T::Edicao, "", 55, 38, 180, 12, kEdicao},
        {0, T::Grupo, "Opções", 7, 64, 236, 40},
        {1106, T::Caixa, "Não utilizar cabeçalho", 15, 76, 105, 10, WS_TABSTOP},
        {1030, T::Caixa, "Não utilizar rodapé", 130, 76, 105, 10, WS_TABSTOP},
        {1059, T::Caixa, "Imprimir Data do Sistema", 15, 89, 105, 10, WS_TABSTOP},
        {1058, T::Caixa, "Numerar Página", 130, 89, 105, 10, WS_TABSTOP},
        {1144, T::BotaoPadrao, "&Margens", 137, 110, 50, 14, WS_TABSTOP},
        {1, T::Botao, "&Fechar", 193, 110, 50, 14, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo249());
} // namespace
