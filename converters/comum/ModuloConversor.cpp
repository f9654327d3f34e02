/*
 * Moves RTF through one shared buffer in both directions: EntregarRtf fills the buffer and then
 * calls the program, while ColetarRtf calls the program and then empties the buffer.
 */
#include "converters/comum/ModuloConversor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace conversor {

int Percentual(std::size_t feito, std::size_t total) {
    if (total == 0) return 100;
    // The cap keeps the result at 100 or less, and the division rounds down, so 199 of 200 gives
    // 99.
    const std::uint64_t p = static_cast<std::uint64_t>(std::min(feito, total)) * 100u / total;
    return static_cast<int>(p);
}

int EntregarRtf(std::string_view rtf, char* pBuffer, QrxFuncaoSaida pfnSaida) {
    if (!pBuffer || !pfnSaida) return QRX_CONVERSOR_ERRO;
    std::size_t feito = 0;
    while (feito < rtf.size()) {
        const std::size_t k = std::min<std::size_t>(rtf.size() - feito, QRX_CONVERSOR_TAMANHO_BUFFER);
        std::memcpy(pBuffer, rtf.data() + feito, k);
        feito += k;
        // `feito` already counts this chunk, so the last call reports 100.
        const int r = pfnSaida(static_cast<int>(k), Percentual(feito, rtf.size()));
        if (r != QRX_CONVERSOR_OK) return r;
    }
    return QRX_CONVERSOR_OK;
}

int ColetarRtf(std::string& rtf, const char* pBuffer, QrxFuncaoEntrada pfnEntrada, std::size_t nLimite) {
    if (!pBuffer || !pfnEntrada) return QRX_CONVERSOR_ERRO;
    for (;;) {
        const int n = pfnEntrada(0, 0);
        if (n == 0) return QRX_CONVERSOR_OK;
        if (n < 0) return n;
        // Tested before the append; `nLimite` also counts what `rtf` held on entry.
        if (n > QRX_CONVERSOR_TAMANHO_BUFFER || rtf.size() + static_cast<std::size_t>(n) > nLimite)
            return QRX_CONVERSOR_ERRO;
        rtf.append(pBuffer, static_cast<std::size_t>(n));
    }
}

std::string CaminhoDoBloco(const char* pBloco) { return pBloco ? std::string(pBloco) : std::string(); }

} // namespace conversor
