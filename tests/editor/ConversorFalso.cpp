// A converter module for the handshake tests. What ForeignToRtf32 does is the first word of
// the file it is given:
//   dados N     delivers N bytes ('a' + i % 26) in chunks of the buffer's size
//   erro        fails before the first chunk
//   cedo        succeeds without delivering anything
//   sem-fim     delivers chunks until the program stops it
//   ocupado MS  works MS milliseconds away from any callback, then delivers a chunk
//   caminho     delivers the path it was given
// RtfToForeign32 writes "<chunk sizes, space-separated>\n<the RTF>" to its path, except when
// the path contains "falha" (fails after the first chunk) or "cedo" (returns success after
// the first chunk without asking for the rest).
#include "converters/InterfaceConversor.h"
#include "converters/comum/ModuloConversor.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

// Busy conversions that have returned (the tests wait for it).
extern "C" {
__attribute__((visibility("default"))) std::atomic<int> g_nOcupadosConcluidos{0};
}

QRX_EXPORTAR_CONVERSOR int InitConverter32(void*, const char*) { return 0; }

QRX_EXPORTAR_CONVERSOR int IsFormatCorrect32(char* pBlocoArquivo, char*) {
    return pBlocoArquivo && std::strstr(pBlocoArquivo, "falso") ? QRX_CONVERSOR_RECONHECIDO : 0;
}

QRX_EXPORTAR_CONVERSOR int ForeignToRtf32(char* pBlocoArquivo, void*, char* pBuffer, char*, char*, QrxFuncaoSaida pfnSaida) {
    std::ifstream f(pBlocoArquivo, std::ios::binary);
    std::string comando;
    long long n = 0;
    f >> comando >> n;
    if (comando == "dados") {
        std::string rtf(static_cast<std::size_t>(n), '\0');
        for (long long i = 0; i < n; ++i) rtf[static_cast<std::size_t>(i)] = static_cast<char>('a' + i % 26);
        return conversor::EntregarRtf(rtf, pBuffer, pfnSaida);
    }
    if (comando == "erro") return QRX_CONVERSOR_ERRO;
    if (comando == "cedo") return QRX_CONVERSOR_OK;
    if (comando == "caminho") return conversor::EntregarRtf(pBlocoArquivo, pBuffer, pfnSaida);
    if (comando == "sem-fim") {
        for (;;) {
            std::memset(pBuffer, 'x', QRX_CONVERSOR_TAMANHO_BUFFER);
            if (const int r = pfnSaida(QRX_CONVERSOR_TAMANHO_BUFFER, 50)) return r;
        }
    }
    if (comando == "ocupado") {
        std::this_thread::sleep_for(std::chrono::milliseconds(n));
        std::memset(pBuffer, 'x', 10);
        const int r = pfnSaida(10, 1);
        ++g_nOcupadosConcluidos;
        return r;
    }
    return QRX_CONVERSOR_ERRO;
}

QRX_EXPORTAR_CONVERSOR int RtfToForeign32(char* pBlocoArquivo, void*, char* pBuffer, char*, QrxFuncaoEntrada pfnEntrada) {
    const bool bFalha = std::strstr(pBlocoArquivo, "falha") != nullptr;
    const bool bCedo = std::strstr(pBlocoArquivo, "cedo") != nullptr;
    std::ostringstream tamanhos;
    std::string rtf;
    for (int nChunks = 0;; ++nChunks) {
        if (nChunks == 1 && bFalha) return QRX_CONVERSOR_ERRO;
        if (nChunks == 1 && bCedo) break;
        const int n = pfnEntrada(0, 0);
        if (n < 0) return n;
        if (n == 0) break;
        tamanhos << (nChunks ? " " : "") << n;
        rtf.append(pBuffer, static_cast<std::size_t>(n));
    }
    std::ofstream f(pBlocoArquivo, std::ios::binary | std::ios::trunc);
    f << tamanhos.str() << '\n' << rtf;
    return f ? QRX_CONVERSOR_OK : QRX_CONVERSOR_ERRO;
}
