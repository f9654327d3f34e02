#pragma once
// Pictures and embedded objects of Word files: the picture header (PICF) with its data, the
// picture records of Word 97 and later, the objects' storages, and the metafile a Word 6
// file carries for a picture.
#include "converters/word/TextoWord.h"
#include "editor/ArquivoComposto.h"
#include "platform/core/rtf/DocumentoRico.h"

#include <string>
#include <vector>

namespace word {

// The picture whose PICF starts at `fc` of `fonte`; false when it is damaged or holds no
// picture this reader knows (PNG, JPEG, WMF, EMF, DIB).
bool ImagemDePicf(Bytes fonte, std::uint64_t fc, bool bWord97, rtf::Imagem& imagem);

// The object in the storage at `caminho` (class, data as the OLE 1 wrapper of the storage
// written as a compound file, and its result picture). `codigoCampo` is the code of the
// field around it, where the class is named when the storage does not name it.
bool ObjetoDoArmazenamento(const CArquivoComposto& arq, std::u16string_view caminho,
                           const std::u16string& codigoCampo, rtf::Embutido& objeto);

// The picture as a Word 6 PICF followed by a metafile (bitmaps and PNG inside a metafile);
// JPEG, EMF and a PNG too large to expand follow the PICF as they are (other programs may
// not show those). Empty when there is no picture.
std::vector<std::uint8_t> PicfWord6(const rtf::Imagem& imagem);

// A PNG decoded to a bottom-up 24-bit DIB (header and pixels); empty when the PNG is of a
// kind not handled (interlaced, 16-bit, bit depths below 8) or damaged.
std::vector<std::uint8_t> PngParaDib(Bytes png);

} // namespace word
