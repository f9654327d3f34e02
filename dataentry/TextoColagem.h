// Text pasted into the data grids and the mass balance: tab-separated fields, one row per line.
// Lines may end in CR, LF or CRLF (spreadsheets on either platform), so no field is lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>


class CMSHFlexGrid;

using LinhaColagem = std::vector<std::string>;

// Rows of fields of the text (the clipboard's own reader). A line end at the very end of the text does not make an empty row;
// an empty line in the middle is a row with one empty field (it still moves the paste down).
std::vector<LinhaColagem> LerTextoColagem(std::string_view texto);

// The first nMaximo characters of a UTF-8 field (a character is never cut in half).
std::string CortarCampoColagem(std::string_view campo, std::size_t nMaximo);


// Edit › Copiar of a grid: its selection's text on the clipboard (message 242 when the
// clipboard cannot be opened).
void CopiarSelecaoGrade(const CMSHFlexGrid& grade);
// Edit › Colar of a grid, up to the text: a protected study answers 139; the grid gets the
// focus; no text on the clipboard answers 243. Nothing when the paste stops there.
std::optional<std::string> TextoParaColar(bool bProtegido, CMSHFlexGrid& grade);
