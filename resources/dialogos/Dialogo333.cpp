// Template 333: the working capital's two day counts.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo333() {
    ModeloDialogo m;
    m.nId = 333;
    m.titulo = "Capital de Giro - Parâmetros Adicionais";
    m.cx = 224;
    m.cy = 87;
    // ES_NUMBER refuses typed signs, commas and letters, so the counts are entered as whole days;
    // Windows does not filter pasted text this way. Aplicar has id 1 and is the default; Fechar
    // has id 2, which Esc also sends.
    m.controles = {
        {0, T::Texto, "Eventuais - caixa mínimo necessário (dias)", 10, 12, 165, 8},
        {1001, T::Edicao, "", 180, 10, 34, 12, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Impostos - prazo médio de pagamento (dias)", 10, 32, 165, 8},
        {1005, T::Edicao, "", 180, 30, 34, 12, ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {1, T::BotaoPadrao, "Aplicar", 152, 62, 62, 18, WS_TABSTOP},
        {2, T::Botao, "&Fechar", 84, 62, 62, 18, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo333());
} // namespace
