// Template 257: the edit bar of the data-entry and mass-balance windows (a one-line strip).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo257() {
    ModeloDialogo m;
    m.nId = 257;
    m.cx = 387;
    m.cy = 16;
    m.bFilho = true;
    // The drawn buttons carry IDB_ names where other buttons carry captions, so these texts are
    // not for translation. The check box starts hidden and disabled but keeps its place, 312 to
    // 320, between the edit box and the button at 324.
    m.controles = {
        {1104, T::TextoCentro, "", 4, 2, 102, 12, SS_SUNKEN},
        {1111, T::BotaoDesenhado, "IDB_ENTER1", 109, 1, 12, 12, WS_TABSTOP},
        {1001, T::Edicao, "", 124, 1, 183, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {1138, T::Caixa, "Check1", 312, 2, 8, 9, CTL_OCULTO | WS_DISABLED | WS_TABSTOP},
        {1112, T::BotaoDesenhado, "IDB_ADICIONAR", 324, 1, 12, 12, WS_TABSTOP},
        {1113, T::BotaoDesenhado, "IDB_EXCLUIR", 338, 1, 12, 12, WS_TABSTOP},
        {1101, T::Botao, "Fechar", 354, 2, 34, 11, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo257());
} // namespace
