#pragma once
// Rich Text Format reader and writer, to and from the document model.
#include "platform/core/rtf/DocumentoRico.h"

#include <string>
#include <string_view>

namespace rtf {

enum class ResultadoLeitura {
    Ok,        // read whole
    Parcial,   // damaged (truncated, unbalanced, over a bound): what could be read is in the document
    Recusado,  // not RTF at all, or nothing could be read
};

// Reads RTF bytes into `doc` (cleared first). `strErro` says what was wrong when the result is
// not Ok, in Portuguese, for the user. Nesting depth, \bin lengths, numbers and group counts are
// bounded: no input makes it crash, hang or allocate beyond a small multiple of its size.
ResultadoLeitura LerRtf(std::string_view bytes, Documento& doc, std::string& strErro);

// Writes the document as RTF (code page 1252 with \'hh, other characters as \uN with \uc1).
// Equal documents give equal bytes, and what it writes reads back equal.
std::string EscreverRtf(const Documento& doc);

} // namespace rtf
