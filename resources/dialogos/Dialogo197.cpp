// Template 197: a document-type page of the report editor's options sheet (word wrap and the
// bars shown while a report of the type is active).
#include "resources/Recursos.h"
#include "resources/ids.h"

namespace {
using T = TipoControle;
ModeloDialogo Modelo197() {
    ModeloDialogo m;
    m.nId = IDD_OPCOES_TIPO_DOC;
    m.cx = 230;
    m.cy = 88;
    m.bFilho = true;
    m.controles = {
        {1019, T::Grupo, "Ajuste do texto", 7, 7, 105, 66, 0},
        {1027, T::Radio, "&Sem quebra", 16, 21, 90, 10, WS_GROUP | WS_TABSTOP},
        {1025, T::Radio, "&Ajusta na janela", 16, 37, 90, 10, 0},
        {1023, T::Radio, "Ajusta na &regua", 16, 53, 90, 10, 0},
        {1033, T::Grupo, "Barra de ferramentas", 118, 7, 105, 66, 0},
        {1028, T::Caixa, "&Ferramentas", 127, 21, 90, 10, WS_GROUP | WS_TABSTOP},
        {1029, T::Caixa, "F&ormatação", 127, 37, 90, 10, WS_TABSTOP},
        {1032, T::Caixa, "&Barra de Estatus", 127, 53, 90, 10, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo197());
} // namespace
