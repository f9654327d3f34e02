// Text pasted into the data grids and the mass balance: tab-separated fields, one row per line.
// Lines may end in CR, LF or CRLF (spreadsheets on either platform), so no field is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>


using LinhaColagem = std::vector<std::string>;

// Rows of fields of the text. A line end at the very end of the text does not make an empty row;
// an empty line in the middle is a row with one empty field (it still moves the paste down).
std::vector<LinhaColagem> LerTextoColagem(std::string_view texto);

// The first nMaximo characters of a UTF-8 field (a character is never cut in half).
std::string CortarCampoColagem(std::string_view campo, std::size_t nMaximo);

