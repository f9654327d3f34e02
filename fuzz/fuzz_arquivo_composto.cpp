// Any bytes as a compound file: the directory reader answers, never reads out of bounds,
// never loops.
#include "editor/ArquivoComposto.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static const std::string caminho = [] {
        char modelo[] = "/tmp/qrx-fuzz-ole-XXXXXX";
        int fd = ::mkstemp(modelo);
        if (fd < 0) std::abort();
        ::close(fd);
        return std::string(modelo);
    }();
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(dados, 1, n, f);
    std::fclose(f);
    CArquivoComposto arquivo;
    if (arquivo.Abrir(caminho)) arquivo.TemFluxoNaRaiz(u"\u0005SummaryInformation");
    return 0;
}
