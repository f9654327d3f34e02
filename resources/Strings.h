#pragma once
// The string table: texts by id, in UTF-8.
#include <string>
#include <string_view>

// The text of an id; empty when the table has none.
std::string CarregarString(unsigned nId);
// The text of an id with "%1" replaced by the argument.
std::string FormatarString(unsigned nId, std::string_view arg1);
// The same with "%2" replaced by the second argument.
std::string FormatarString(unsigned nId, std::string_view arg1, std::string_view arg2);
// Sub-string i (0-based) of a text whose parts are separated by '\n'.
std::string SubString(std::string_view texto, int i);
