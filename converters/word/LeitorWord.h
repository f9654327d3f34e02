#pragma once
// Reader of Word for Windows 6.0/95 (nFib 101-105) and Word 97-2003 (nFib 193 and later)
// documents into the rich-text document model: the text through the piece table, the
// character and paragraph properties with their styles, the fonts, field results, pictures
// and embedded objects. Every offset and count of the file is checked: a damaged file is
// refused or read in part, never read out of bounds.
#include "editor/ArquivoComposto.h"
#include "platform/core/rtf/DocumentoRico.h"

#include <string>

namespace word {

enum class Resultado {
    Ok,       // read whole
    Parcial,  // damaged: what could be read is in the document
    Recusado, // not a Word document this reader reads
};

// Whether the compound file holds a Word document of a version the reader reads (and not
// encrypted).
bool EhWordLegivel(const CArquivoComposto& arquivo);

// Reads the document (`doc` is cleared first). `strErro` says, in Portuguese, what was
// wrong when the result is not Ok.
Resultado LerWord(const CArquivoComposto& arquivo, rtf::Documento& doc, std::string& strErro);

} // namespace word
