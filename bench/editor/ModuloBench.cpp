// A converter module for the handshake benchmark: its conversion is a real one (a document
// of about 10 MB of text in formatted runs, written as RTF) delivered through the glue.
#include "converters/InterfaceConversor.h"
#include "converters/comum/ModuloConversor.h"
#include "platform/core/rtf/Rtf.h"

#include <string>
#include <string_view>

namespace {
std::string GerarRtf() {
    rtf::Documento doc;
    const std::u16string frase = u"Valor presente l\u00edquido do fluxo de caixa descontado, ano ";
    std::size_t nTexto = 0;
    for (int i = 0; nTexto < 10'000'000; ++i) {
        rtf::Paragrafo p;
        for (int k = 0; k < 4; ++k) {
            rtf::Trecho t;
            t.fc.bNegrito = k == 1;
            t.fc.bItalico = k == 2;
            t.fc.strFace = k == 3 ? "Arial" : "Times New Roman";
            t.texto = frase + std::u16string(1, char16_t(u'0' + k)) + u". ";
            nTexto += t.texto.size();
            p.trechos.push_back(std::move(t));
        }
        p.fp.alinhamento = i % 2 ? rtf::Alinhamento::Justificado : rtf::Alinhamento::Esquerda;
        doc.paragrafos.push_back(std::move(p));
    }
    return rtf::EscreverRtf(doc);
}
} // namespace

QRX_EXPORTAR_CONVERSOR int InitConverter32(void*, const char*) { return 0; }
QRX_EXPORTAR_CONVERSOR int IsFormatCorrect32(char*, char*) { return QRX_CONVERSOR_RECONHECIDO; }
// A path ending in "entrega" delivers an RTF made once: the delivery alone.
QRX_EXPORTAR_CONVERSOR int ForeignToRtf32(char* pBlocoArquivo, void*, char* pBuffer, char*, char*, QrxFuncaoSaida pfnSaida) {
    const std::string_view caminho(pBlocoArquivo);
    if (caminho.size() >= 7 && caminho.substr(caminho.size() - 7) == "entrega") {
        static const std::string pronto = GerarRtf();
        return conversor::EntregarRtf(pronto, pBuffer, pfnSaida);
    }
    return conversor::EntregarRtf(GerarRtf(), pBuffer, pfnSaida);
}
QRX_EXPORTAR_CONVERSOR int RtfToForeign32(char*, void*, char* pBuffer, char*, QrxFuncaoEntrada pfnEntrada) {
    std::string rtf;
    return conversor::ColetarRtf(rtf, pBuffer, pfnEntrada);
}
