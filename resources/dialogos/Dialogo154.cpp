// Template 154: the enterprise data of a study (name and address, rates, economic period).
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// Describes the study's address fields, a grid, the economic period and two buttons as a list of
// controls, which the namespace-scope object below registers at static initialization. Ids are
// unique among the controls that hold data, while the plain labels and the group share id 0.
ModeloDialogo Modelo154() {
    ModeloDialogo m;
    m.nId = 154;
    m.titulo = "Dados do Empreendimento";
    m.cx = 312;
    m.cy = 206;
    // Rows end at x = 305, which leaves a margin of 7 in the width of 312: 80 + 225 for the long
    // fields, 7 + 298 for the grid, 243 + 62 for the last button. Edit 1009 starts hidden and has
    // no tab stop, so the Tab key passes it by. Neither button is a BotaoPadrao, so the template
    // marks no default one.
    m.controles = {
        {1001, T::Edicao, "", 80, 7, 225, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Empreendimento", 7, 9, 72, 8},
        {1005, T::Edicao, "", 80, 23, 225, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Logradouro", 7, 25, 72, 8},
        {1006, T::Edicao, "", 80, 39, 82, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Núm./Complemento", 7, 41, 72, 8},
        {1007, T::Edicao, "", 195, 39, 110, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Bairro", 168, 41, 25, 8},
        {1008, T::Edicao, "", 80, 55, 162, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "Cidade", 7, 57, 72, 8},
        {1010, T::Edicao, "", 275, 55, 30, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {0, T::Texto, "UF", 260, 57, 12, 8},
        {1004, T::Personalizado, "", 7, 73, 298, 60, WS_TABSTOP, "MSHFlexGrid"},
        {1106, T::Caixa, "Coef. Valorização Financeira", 7, 142, 130, 10, WS_TABSTOP},
        {0, T::Grupo, "Período econômicamente ativo", 150, 137, 155, 40},
        {1058, T::Caixa, "Com base na TMA", 158, 149, 90, 10, WS_TABSTOP},
        {0, T::Texto, "Anos:", 158, 163, 22, 8},
        {1002, T::Edicao, "", 182, 161, 30, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {2, T::Botao, "Cancelar", 175, 182, 62, 18, WS_TABSTOP},
        {1, T::Botao, "&Aplicar", 243, 182, 62, 18, WS_TABSTOP},
        {1009, T::Edicao, "", 7, 185, 40, 12, ES_AUTOHSCROLL | WS_BORDER | CTL_OCULTO},
    };
    return m;
}
RegistroRecurso g_registro(Modelo154());
} // namespace
