#pragma once
// Clipboard text of the grids: a tab between cells, CR LF between rows. Pasted text may
// end its rows with CR LF, a bare CR or a bare LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace area_transferencia {
bool DefinirTexto(const std::string& texto); // false: the clipboard could not be opened
std::optional<std::string> LerTexto();       // nothing: no text on it
bool TemTexto();

std::string JuntarCelulas(const std::vector<std::vector<std::string>>& linhas);
// A last row break does not make an empty row.
std::vector<std::vector<std::string>> DividirCelulas(std::string_view texto);
} // namespace area_transferencia
