#pragma once
// Reader of Windows Write files (.wri): text in 128-byte pages, character and paragraph
// property pages, the font face table, pictures (metafiles and bitmaps) and OLE objects,
// into the rich-text document model. Every offset, count and size in the file is checked
// against the file: a damaged file is refused or read in part, never read out of bounds.
#include "platform/core/rtf/DocumentoRico.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace formato_write {

inline constexpr std::size_t kTamanhoPagina = 128;
inline constexpr std::uint16_t kIdentificacao = 0xBE31;      // text only
inline constexpr std::uint16_t kIdentificacaoOle = 0xBE32;   // may carry OLE objects
inline constexpr std::uint16_t kFerramenta = 0xAB00;
// Page numbers are 16-bit: no Write file is larger.
inline constexpr std::size_t kTamanhoMaximo = std::size_t(0x10000) * kTamanhoPagina;

// The header's fields (the first page of the file).
struct Cabecalho {
    std::uint16_t wIdent = 0;
    std::uint32_t fcMac = 0;   // end of the text (the text starts at byte 128)
    std::uint16_t pnPara = 0;  // first paragraph-property page
    std::uint16_t pnFntb = 0;  // footnote table (ends the paragraph pages)
    std::uint16_t pnSep = 0;
    std::uint16_t pnSetb = 0;
    std::uint16_t pnPgtb = 0;
    std::uint16_t pnFfntb = 0; // font face name table
    std::uint16_t pnMac = 0;   // pages in the file
};

// Whether the first bytes of a file (at least its first page) are a Write header this
// reader takes: either signature, the tool word, a text end past the header, and page
// numbers in order. Word for MS-DOS files, which share the signature, have no page count
// and are not taken. `nTamanhoArquivo` is the whole file's length.
bool LerCabecalho(std::string_view inicio, std::uint64_t nTamanhoArquivo, Cabecalho& cab);

enum class Resultado {
    Ok,       // read whole
    Parcial,  // damaged: what could be read is in the document
    Recusado, // not a Write file this reader takes
};

// Reads the whole file's bytes into `doc` (cleared first).
Resultado LerWrite(std::string_view bytes, rtf::Documento& doc);

} // namespace formato_write
