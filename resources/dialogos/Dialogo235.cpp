// Template 235: the study's Properties (reference name, author, creation date, other information).
#include "resources/Recursos.h"
#include "resources/idsComandos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo235() {
    ModeloDialogo m;
    m.nId = 235;
    m.titulo = "Propriedades";
    // Wide enough for the longest creation date in the long format ("segunda-feira, 16 de
    // novembro de 2026") beside an author of 30 characters.
    m.cx = 292;
    m.cy = 196;
    m.controles = {
        {IDC_STATIC, T::Texto, "Nome de referência para o arquivo", 7, 7, 278, 8},
        {1001, T::Edicao, "", 7, 17, 278, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_STATIC, T::Texto, "Autor", 7, 35, 112, 8},
        {1005, T::Edicao, "", 7, 45, 112, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_STATIC, T::Texto, "Data de criação", 125, 35, 160, 8},
        {1032, T::Personalizado, "", 125, 45, 160, 12, WS_TABSTOP, "SysDateTimePick32"},
        {IDC_STATIC, T::Texto, "Outras Informações", 7, 63, 278, 8},
        {1006, T::Edicao, "", 7, 73, 278, 92, ES_MULTILINE | WS_BORDER | WS_TABSTOP},
        {1, T::BotaoPadrao, "&Fechar", 221, 171, 64, 18, WS_GROUP | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 151, 171, 64, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo235());
} // namespace
