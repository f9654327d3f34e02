// Any bytes into the RTF reader: no crash, no hang, and what we write of what was read is a
// fixed point (reading our own RTF and writing it again gives the same bytes). The same
// bytes go through the plain-text decoding too.
#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    std::string_view bytes(reinterpret_cast<const char*>(dados), n);

    rtf::Documento doc;
    std::string erro;
    rtf::ResultadoLeitura r = rtf::LerRtf(bytes, doc, erro);
    if (doc.paragrafos.empty()) std::abort();
    if ((r == rtf::ResultadoLeitura::Ok) != erro.empty()) std::abort();
    for (const rtf::Paragrafo& p : doc.paragrafos) {
        if (p.fp.tabulacoes.size() > std::size_t(rtf::kMaxTabulacoes)) std::abort();
        for (const rtf::Trecho& t : p.trechos)
            if (t.nEmbutido >= int(doc.embutidos.size())) std::abort();
    }
    if (r != rtf::ResultadoLeitura::Recusado) {
        std::string escrito = rtf::EscreverRtf(doc);
        rtf::Documento relido;
        if (rtf::LerRtf(escrito, relido, erro) != rtf::ResultadoLeitura::Ok) std::abort();
        if (rtf::EscreverRtf(relido) != escrito) std::abort();
    }

    rtf::Codificacao cod = rtf::DetectarCodificacao(bytes);
    std::u16string texto = rtf::DecodificarTexto(bytes, cod);
    bool completo = false;
    if (rtf::CodificarTexto(texto, cod, &completo) != bytes && completo) std::abort();
    rtf::Documento comoTexto = rtf::DocumentoDeTexto(texto);
    (void)rtf::TextoDeDocumento(comoTexto);
    (void)rtf::Oem850ParaAnsi(bytes);
    (void)rtf::AnsiParaOem850(bytes);
    return 0;
}
