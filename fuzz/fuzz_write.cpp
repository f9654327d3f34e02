// The Windows Write reader on any bytes, then the RTF writer on what it read.
#include "converters/write/LeitorWrite.h"
#include "platform/core/rtf/Rtf.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n) {
    rtf::Documento doc;
    const std::string_view bytes(reinterpret_cast<const char*>(dados), n);
    if (formato_write::LerWrite(bytes, doc) != formato_write::Resultado::Recusado) {
        const std::string rtf = rtf::EscreverRtf(doc);
        if (rtf.empty()) __builtin_trap();
    }
    return 0;
}
