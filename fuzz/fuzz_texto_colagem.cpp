// Any bytes as the clipboard's text: the paste reader splits it into rows and fields, every
// field cut as a paste cuts it keeps whole characters, and every field reads as a number.
#include "dataentry/TextoColagem.h"
#include "model/NumeroTexto.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), n);
    std::size_t nCampos = 0, nCaracteres = 0;
    for (const LinhaColagem& linha : LerTextoColagem(texto)) {
        if (linha.empty()) std::abort(); // every row has at least one field
        for (const std::string& campo : linha) {
            ++nCampos;
            nCaracteres += campo.size();
            if (campo.find_first_of("\t\r\n") != std::string::npos) std::abort();
            for (std::size_t nMaximo : {std::size_t(0), std::size_t(3), std::size_t(10), std::size_t(49)}) {
                const std::string cortado = CortarCampoColagem(campo, nMaximo);
                if (cortado.size() > campo.size() || campo.compare(0, cortado.size(), cortado) != 0) std::abort();
                if (cortado.size() > 4 * nMaximo) std::abort();
            }
            double d = 0;
            LerValorCString(CortarCampoColagem(campo, 49), d);
        }
    }
    // Separators aside, nothing of the text is lost or made up.
    std::size_t nSeparadores = 0;
    for (char c : texto) nSeparadores += (c == '\t' || c == '\r' || c == '\n') ? 1 : 0;
    if (nCaracteres != n - nSeparadores || nCampos > n + 1) std::abort();
    return 0;
}
