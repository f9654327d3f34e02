// WRITE32.WPC: the Windows Write converter module. Reads only: a Write report is saved in
// another format.
#include "converters/InterfaceConversor.h"
#include "converters/comum/ModuloConversor.h"
#include "converters/write/LeitorWrite.h"
#include "platform/core/rtf/Rtf.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The file's first page and length, or false when it cannot be read.
bool LerInicio(const char* pszCaminho, std::string& inicio, std::uint64_t& nTamanho) {
    std::FILE* f = std::fopen(pszCaminho, "rb");
    if (!f) return false;
    inicio.resize(formato_write::kTamanhoPagina);
    inicio.resize(std::fread(inicio.data(), 1, inicio.size(), f));
    bool bOk = std::fseek(f, 0, SEEK_END) == 0;
    const long n = bOk ? std::ftell(f) : -1;
    std::fclose(f);
    if (n < 0) return false;
    nTamanho = static_cast<std::uint64_t>(n);
    return true;
}

// The whole file, up to the largest a Write file can be.
bool LerArquivo(const char* pszCaminho, std::string& bytes) {
    std::FILE* f = std::fopen(pszCaminho, "rb");
    if (!f) return false;
    bytes.clear();
    char bloco[65536];
    std::size_t n;
    while (bytes.size() < formato_write::kTamanhoMaximo && (n = std::fread(bloco, 1, sizeof bloco, f)) > 0) bytes.append(bloco, n);
    const bool bErro = std::ferror(f) != 0;
    std::fclose(f);
    return !bErro;
}

} // namespace

QRX_EXPORTAR_CONVERSOR int InitConverter32(void*, const char*) { return QRX_CONVERSOR_OK; }

QRX_EXPORTAR_CONVERSOR int IsFormatCorrect32(char* pBlocoArquivo, char* pBlocoClasse) {
    if (!pBlocoArquivo) return 0;
    std::string inicio;
    std::uint64_t nTamanho = 0;
    formato_write::Cabecalho cab;
    if (!LerInicio(pBlocoArquivo, inicio, nTamanho) || !formato_write::LerCabecalho(inicio, nTamanho, cab)) return 0;
    if (pBlocoClasse) std::strncpy(pBlocoClasse, "MSWrite", QRX_CONVERSOR_TAMANHO_CLASSE - 1);
    return QRX_CONVERSOR_RECONHECIDO;
}

QRX_EXPORTAR_CONVERSOR int ForeignToRtf32(char* pBlocoArquivo, void*, char* pBuffer, char*, char*, QrxFuncaoSaida pfnSaida) {
    if (!pBlocoArquivo) return QRX_CONVERSOR_ERRO;
    try {
        std::string bytes;
        if (!LerArquivo(pBlocoArquivo, bytes)) return QRX_CONVERSOR_ERRO;
        rtf::Documento doc;
        if (formato_write::LerWrite(bytes, doc) == formato_write::Resultado::Recusado) return QRX_CONVERSOR_ERRO;
        return conversor::EntregarRtf(rtf::EscreverRtf(doc), pBuffer, pfnSaida);
    } catch (...) { // out of memory: never across the C boundary
        return QRX_CONVERSOR_ERRO;
    }
}

// Write files are not written.
QRX_EXPORTAR_CONVERSOR int RtfToForeign32(char*, void*, char*, char*, QrxFuncaoEntrada) { return QRX_CONVERSOR_ERRO; }
