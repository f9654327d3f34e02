// MSWD6_32.WPC: the Word for Windows 6.0 converter module. Reads Word 6/95 and Word
// 97-2003 documents; writes Word 6.
#include "converters/InterfaceConversor.h"
#include "converters/comum/ModuloConversor.h"
#include "converters/word/EscritorWord6.h"
#include "converters/word/LeitorWord.h"
#include "platform/core/rtf/Rtf.h"

#include <cstdio>
#include <cstring>
#include <string>

// C linkage keeps the entry-point names unmangled; default visibility exports them even from a
// build that hides its symbols.
#define EXPORTADO extern "C" __attribute__((visibility("default")))

EXPORTADO int InitConverter32(void*, const char*) { return QRX_CONVERSOR_OK; }

// Answers 0 for a null path, a file that does not open as a compound file and one the reader
// cannot read. pBlocoClasse may be null when only the answer is wanted.
EXPORTADO int IsFormatCorrect32(char* pBlocoArquivo, char* pBlocoClasse) {
    if (!pBlocoArquivo) return 0;
    try {
        CArquivoComposto arquivo;
        if (!arquivo.Abrir(conversor::CaminhoDoBloco(pBlocoArquivo)) || !word::EhWordLegivel(arquivo)) return 0;
        if (pBlocoClasse) std::strncpy(pBlocoClasse, "MSWord6", QRX_CONVERSOR_TAMANHO_CLASSE - 1);
        return QRX_CONVERSOR_RECONHECIDO;
    } catch (...) { // out of memory: never across the C boundary
        return 0;
    }
}

// Goes through the document model: LerWord fills doc, EscreverRtf turns it into RTF and
// EntregarRtf hands that to the caller. The text in strErro goes no further than here.
EXPORTADO int ForeignToRtf32(char* pBlocoArquivo, void*, char* pBuffer, char*, char*, QrxFuncaoSaida pfnSaida) {
    if (!pBlocoArquivo) return QRX_CONVERSOR_ERRO;
    try {
        CArquivoComposto arquivo;
        if (!arquivo.Abrir(conversor::CaminhoDoBloco(pBlocoArquivo))) return QRX_CONVERSOR_ERRO;
        rtf::Documento doc;
        std::string strErro;
        // A damaged document is delivered as far as it could be read.
        if (word::LerWord(arquivo, doc, strErro) == word::Resultado::Recusado) return QRX_CONVERSOR_ERRO;
        return conversor::EntregarRtf(rtf::EscreverRtf(doc), pBuffer, pfnSaida);
    } catch (...) {
        return QRX_CONVERSOR_ERRO;
    }
}

EXPORTADO int RtfToForeign32(char* pBlocoArquivo, void*, char* pBuffer, char*, QrxFuncaoEntrada pfnEntrada) {
    if (!pBlocoArquivo) return QRX_CONVERSOR_ERRO;
    try {
        std::string rtfTexto;
        const int r = conversor::ColetarRtf(rtfTexto, pBuffer, pfnEntrada);
        if (r != QRX_CONVERSOR_OK) return r;
        rtf::Documento doc;
        std::string strErro;
        if (rtf::LerRtf(rtfTexto, doc, strErro) == rtf::ResultadoLeitura::Recusado) return QRX_CONVERSOR_ERRO;
        const std::vector<std::uint8_t> bytes = word::EscreverWord6(doc);
        // Opened only once the whole output is in memory, so refused RTF or a failed build leaves
        // an existing file as it was.
        std::FILE* f = std::fopen(pBlocoArquivo, "wb");
        if (!f) return QRX_CONVERSOR_ERRO;
        const bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // fclose runs even after a short write, and its result counts because buffered bytes may
        // fail only when flushed.
        return (std::fclose(f) == 0 && bOk) ? QRX_CONVERSOR_OK : QRX_CONVERSOR_ERRO;
    } catch (...) {
        return QRX_CONVERSOR_ERRO;
    }
}
