#pragma once
// Plain text files of the report editor: UTF-8 or Windows-1252 text, and MS-DOS text in code
// page 850. A report keeps the encoding it was read in, so the reader says which one it found.
#include "platform/core/rtf/DocumentoRico.h"

#include <string>
#include <string_view>

namespace rtf {

enum class Codificacao : std::uint8_t {
    Utf8,        // valid UTF-8 (plain ASCII is this too)
    Utf8ComBom,  // valid UTF-8 that began with the byte-order mark
    Windows1252, // anything else
    Dos850,      // MS-DOS text; chosen by the caller, never detected
};

// Valid UTF-8 (with or without its mark) or else Windows-1252.
Codificacao DetectarCodificacao(std::string_view bytes);

// Bytes to UTF-16 in the given encoding (the mark of Utf8ComBom is dropped when present).
// Malformed UTF-8 bytes read as U+FFFD.
std::u16string DecodificarTexto(std::string_view bytes, Codificacao cod);

// UTF-16 to bytes (Utf8ComBom writes the mark first). A character the code page cannot hold,
// or an unpaired surrogate, becomes '?'; *pCompleto (when given) then turns false.
std::string CodificarTexto(std::u16string_view texto, Codificacao cod, bool* pCompleto = nullptr);

// UTF-16 and UTF-8, the model's two text forms. Unpaired surrogates and malformed bytes
// become U+FFFD.
std::string Utf16ParaUtf8(std::u16string_view texto);
std::u16string Utf8ParaUtf16(std::string_view texto);

// The MS-DOS file's byte conversion between code page 850 and Windows-1252, one byte for one
// byte, into a new buffer. Characters the other page lacks take a look-alike ('+', '-', '|'
// for box drawing, plain quotes and dashes) or '?'.
std::string Oem850ParaAnsi(std::string_view bytes);
std::string AnsiParaOem850(std::string_view bytes);

// A text as a document: CR LF, LF and CR each end a paragraph; tabs stay tabs; every run in
// the default format. The reverse joins paragraphs with CR LF (N paragraphs, N - 1 line ends,
// as the rich-edit control writes text), writes a line break inside a paragraph as CR LF too
// and leaves out embedded items.
Documento DocumentoDeTexto(std::u16string_view texto);
std::u16string TextoDeDocumento(const Documento& doc);

} // namespace rtf
