// Typed text into the number reader and any value into the number text: no overrun, and
// the text always has the mask's shape.
#include "model/NumeroTexto.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    if (n < 10) return 0;
    double v;
    std::memcpy(&v, dados, sizeof v);
    int decimais = dados[8] % 10;
    std::string t = FormatarValor(v, decimais);
    if (t.size() > MascaraValor(decimais).size()) std::abort();

    size_t tamanho = 1 + dados[9] % 64;
    std::string texto(reinterpret_cast<const char*>(dados + 10), n - 10);
    char* buf = static_cast<char*>(std::malloc(tamanho));
    std::memset(buf, 0, tamanho);
    std::memcpy(buf, texto.data(), std::min(texto.size(), tamanho - 1));
    double lido;
    LerValor(buf, tamanho, lido);
    if (std::strlen(buf) >= tamanho) std::abort();
    std::free(buf);
    LerValorCString(texto, lido);
    return 0;
}
