#pragma once
// The MS-DOS (OEM, code page 850) and Windows (ANSI, code page 1252) byte forms of plain
// text. Characters the other page lacks become their closest look (box drawing as
// "+", "-", "|", shades as "#") or "?".
#include <cstddef>

void OemParaAnsi(char* p, std::size_t n);
void AnsiParaOem(char* p, std::size_t n);
