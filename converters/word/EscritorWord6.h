#pragma once
// Writer of Word for Windows 6.0 documents (nFib 101, 8-bit text in one run from the
// start of the text, no piece table) from the rich-text document model: character and
// paragraph property pages, the font table, a minimal style sheet, the section's page
// size and margins, and pictures (an object is written as its result picture). The file
// carries no summary-information stream.
#include "platform/core/rtf/DocumentoRico.h"

#include <cstdint>
#include <vector>

namespace word {

// The whole compound file.
std::vector<std::uint8_t> EscreverWord6(const rtf::Documento& doc);

} // namespace word
