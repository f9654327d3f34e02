// Any bytes as a Word document: the compound-file reader and the Word reader answer, never
// read out of bounds, never loop; what they read is written back as RTF and as Word 6 and
// read again.
#include "converters/word/EscritorWord6.h"
#include "converters/word/LeitorWord.h"
#include "editor/ArquivoComposto.h"
#include "platform/core/rtf/Rtf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    CArquivoComposto arquivo;
    if (!arquivo.AbrirBytes(dados, n)) return 0;
    word::EhWordLegivel(arquivo);
    rtf::Documento doc;
    std::string erro;
    if (word::LerWord(arquivo, doc, erro) == word::Resultado::Recusado) return 0;
    rtf::EscreverRtf(doc);
    const std::vector<std::uint8_t> word6 = word::EscreverWord6(doc);
    CArquivoComposto nosso;
    rtf::Documento relido;
    // Our own file must always open and read whole.
    if (!nosso.AbrirBytes(word6.data(), word6.size()) || word::LerWord(nosso, relido, erro) != word::Resultado::Ok)
        std::abort();
    return 0;
}
