#pragma once
// The module side of the converter interface: delivering RTF to the program and
// collecting the RTF the program writes, over the shared buffer and its callbacks.
#include "converters/InterfaceConversor.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace conversor {

// Delivers `rtf` through `pfnSaida`, chunk by chunk (at most QRX_CONVERSOR_TAMANHO_BUFFER
// bytes each) copied to the start of `pBuffer`, with the percentage of `rtf` delivered so
// far. Stops at the first non-zero answer and returns it; QRX_CONVERSOR_OK when every
// chunk went through. An empty `rtf` calls nothing. A null buffer or function is
// QRX_CONVERSOR_ERRO.
int EntregarRtf(std::string_view rtf, char* pBuffer, QrxFuncaoSaida pfnSaida);

// Percentage of `feito` out of `total`, 0-100, in 64-bit arithmetic (100 for total 0).
int Percentual(std::size_t feito, std::size_t total);

// Collects the RTF the program writes: calls `pfnEntrada` until it answers 0, appending
// each chunk's bytes from `pBuffer` to `rtf`. A negative answer (the buffer is gone, the
// program abandoned the conversion) stops at once and is returned; an answer above
// QRX_CONVERSOR_TAMANHO_BUFFER is QRX_CONVERSOR_ERRO. QRX_CONVERSOR_OK at the end of
// input. `nLimite` bounds the total collected (QRX_CONVERSOR_ERRO beyond it).
int ColetarRtf(std::string& rtf, const char* pBuffer, QrxFuncaoEntrada pfnEntrada,
               std::size_t nLimite = std::size_t(1) << 31);

// The path in a block the program handed over (NUL-terminated), or empty for null.
std::string CaminhoDoBloco(const char* pBloco);

} // namespace conversor
