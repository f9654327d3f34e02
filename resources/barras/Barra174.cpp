// Bitmaps 174 (16×16) and 179 (24×24, for screens of 120 dpi or more) of the format bar
// "Formatar": the pictures of its buttons; the font and size boxes stand before them.
#include "resources/Recursos.h"

namespace {
const std::vector<unsigned> kBotoes = {32823, 32824, 32825, 32826, 0, 32827, 32828, 32829, 0, 32775};
RegistroRecurso g_registro174(BarraFerramentas{174, ":/barras/barra174.png", 16, 16, kBotoes});
RegistroRecurso g_registro179(BarraFerramentas{179, ":/barras/barra179.png", 24, 24, kBotoes});
} // namespace
