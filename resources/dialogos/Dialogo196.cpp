// Template 196: the units page of the report editor's options sheet.
#include "resources/Recursos.h"
#include "resources/ids.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo196() {
    ModeloDialogo m;
    m.nId = IDD_OPCOES_UNIDADES;
    m.titulo = "Opções";
    m.cx = 230;
    m.cy = 88;
    m.bFilho = true;
    // WS_GROUP on Polegadas and again on the check box bounds the four radios, so the arrow keys
    // move among them alone. Put another WS_GROUP between them, or drop the check box's, and the
    // set they form changes.
    m.controles = {
        {1019, T::Grupo, "Unidade de medida", 7, 7, 216, 50, 0},
        {1021, T::Radio, "&Polegadas", 17, 21, 80, 10, WS_GROUP | WS_TABSTOP},
        {1022, T::Radio, "&Centímetros", 17, 37, 80, 10, 0},
        {1024, T::Radio, "&Pontos", 117, 21, 80, 10, 0},
        {1026, T::Radio, "Pic&as", 117, 37, 80, 10, 0},
        {1030, T::Caixa, "&Seleção automática de palavras", 7, 68, 216, 10, WS_GROUP | WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo196());
} // namespace
