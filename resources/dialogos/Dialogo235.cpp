// Template 235: the study's Properties (reference name, author, creation date, other information).
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo235() {
    ModeloDialogo m;
    m.nId = 235;
    m.titulo = "Propriedades";
    m.cx = 232;
    m.cy = 196;
    m.controles = {
        {IDC_STATIC, T::Texto, "Nome de referência para o arquivo", 7, 7, 218, 8},
        {1001, T::Edicao, "", 7, 17, 218, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_STATIC, T::Texto, "Autor", 7, 35, 92, 8},
        {1005, T::Edicao, "", 7, 45, 92, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_STATIC, T::Texto, "Data de criação", 105, 35, 120, 8},
        {1032, T::Personalizado, "", 105, 45, 120, 12, WS_TABSTOP, "SysDateTimePick32"},
        {IDC_STATIC, T::Texto, "Outras Informações", 7, 63, 218, 8},
        {1006, T::Edicao, "", 7, 73, 218, 92, ES_MULTILINE | WS_BORDER | WS_TABSTOP},
        {1, T::BotaoPadrao, "&Fechar", 161, 171, 64, 18, WS_GROUP | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 91, 171, 64, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo235());
} // namespace
