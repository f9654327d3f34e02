#pragma once
// The single-byte code pages that RTF files and MS-DOS text use: Windows 1250, 1251, 1252,
// 1253, 1254, 1257 and the MS-DOS pages 850 and 437. Bytes below 0x80 are ASCII in all of them.
#include <cstdint>
#include <string>

namespace rtf {

// True when the code page has a table here.
bool PaginaSuportada(int nPagina);

// The character of one byte; a code page without a table reads as 1252.
char16_t DecodificarByte(int nPagina, unsigned char byte);

// The byte of one character, or -1 when the code page cannot hold it (or has no table).
int CodificarCaractere(int nPagina, char16_t c);

// The code page of a font's \fcharsetN: 0 for the document's own (ANSI, default), or when
// the character set has no single-byte table here (the symbol set reads as 1252).
int PaginaDoCharSet(int nCharSet);

// Appends one code point as UTF-8.
void AnexarUtf8(std::string& s, char32_t c);

} // namespace rtf
