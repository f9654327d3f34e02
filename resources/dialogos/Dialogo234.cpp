// Template 234: the calculator. Every key button's id is the character it enters; the
// display is the right-aligned static 400.
#include "resources/Recursos.h"

namespace {
using T = TipoControle;
// The key ids are character codes: 55 is "7", 44 the comma, 8 the backspace for "<-", and "+/-"
// uses 95, the underscore, as it has no character of its own. None is 1 or 2, the ids Windows
// gives to OK and Cancel.
ModeloDialogo Modelo234() {
    ModeloDialogo m;
    m.nId = 234;
    m.titulo = "Calculadora";
    m.fonte = "Arial";
    m.nPontos = 10;
    m.cx = 128;
    m.cy = 150;
    // Four columns of keys, 24 x 18 dialog units, under the display.
    constexpr int x[] = {8, 37, 66, 96};
    // Rows step by 22, which leaves 4 units between keys 18 high. The "5" at x[1], y[2] lands at
    // 37, 78; the last row ends at 122 + 18 = 140, inside the height of 150.
    constexpr int y[] = {34, 56, 78, 100, 122};
    constexpr int cx = 24, cy = 18;
    // The last column ends at 96 + 24 = 120, level with the display's right edge, 8 + 112.
    m.controles = {
        {400, T::TextoDireita, "0", 8, 8, 112, 18},
        {67, T::Botao, "C", x[0], y[0], cx, cy, WS_GROUP | WS_TABSTOP},
        {8, T::Botao, "<-", x[1], y[0], cx, cy, WS_TABSTOP},
        {95, T::Botao, "+/-", x[2], y[0], cx, cy, WS_TABSTOP},
        {47, T::Botao, "/", x[3], y[0], cx, cy, WS_TABSTOP},
        {55, T::Botao, "7", x[0], y[1], cx, cy, WS_TABSTOP},
        {56, T::Botao, "8", x[1], y[1], cx, cy, WS_TABSTOP},
        {57, T::Botao, "9", x[2], y[1], cx, cy, WS_TABSTOP},
        {42, T::Botao, "*", x[3], y[1], cx, cy, WS_TABSTOP},
        {52, T::Botao, "4", x[0], y[2], cx, cy, WS_TABSTOP},
        {53, T::Botao, "5", x[1], y[2], cx, cy, WS_TABSTOP},
        {54, T::Botao, "6", x[2], y[2], cx, cy, WS_TABSTOP},
        {45, T::Botao, "-", x[3], y[2], cx, cy, WS_TABSTOP},
        {49, T::Botao, "1", x[0], y[3], cx, cy, WS_TABSTOP},
        {50, T::Botao, "2", x[1], y[3], cx, cy, WS_TABSTOP},
        {51, T::Botao, "3", x[2], y[3], cx, cy, WS_TABSTOP},
        {43, T::Botao, "+", x[3], y[3], cx, cy, WS_TABSTOP},
        {48, T::Botao, "0", x[0], y[4], cx, cy, WS_TABSTOP},
        {44, T::Botao, ",", x[1], y[4], cx, cy, WS_TABSTOP},
        {37, T::Botao, "%", x[2], y[4], cx, cy, WS_TABSTOP},
        {61, T::Botao, "=", x[3], y[4], cx, cy, WS_TABSTOP},
    };
    return m;
}
RegistroRecurso g_registro(Modelo234());
} // namespace
