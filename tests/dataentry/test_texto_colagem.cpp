/*
 * Runs LerTextoColagem over a table of pasted texts, comparing the rows of fields it returns, then
 * checks how CortarCampoColagem shortens one field. A tab parts two fields, and CRLF, LF or CR
 * alone ends a row. A final line end adds no extra row, while an empty line between rows gives a
 * row with one empty field.
 */
#include "dataentry/TextoColagem.h"

#include <gtest/gtest.h>

namespace {

using Linhas = std::vector<LinhaColagem>;

struct CasoColagem {
    const char* nome;
    std::string_view texto;
    Linhas esperado;
};

class TextoColagemTeste : public ::testing::TestWithParam<CasoColagem> {};

TEST_P(TextoColagemTeste, RowsAndFields)
{
    EXPECT_EQ(LerTextoColagem(GetParam().texto), GetParam().esperado) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoColagemTeste,
    ::testing::Values(
        CasoColagem{"crlf", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        CasoColagem{"lf", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        CasoColagem{"cr", "a\tb\rc\td\r", {{"a", "b"}, {"c", "d"}}},
        CasoColagem{"no final line end", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
        CasoColagem{"empty fields kept", "\t\tx\n\ty\n", {{"", "", "x"}, {"", "y"}}},
        CasoColagem{"trailing tab is an empty field", "a\t\n", {{"a", ""}}},
        CasoColagem{"empty line in the middle", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        CasoColagem{"mixed line ends", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        CasoColagem{"single field", "1.234,5", {{"1.234,5"}}},
        CasoColagem{"empty text", "", {}}));

TEST(CortarCampoColagem, CutsCharactersNotBytes)
{
    EXPECT_EQ(CortarCampoColagem("abcdef", 3), "abc");
    // In UTF-8 the Ó takes two bytes, so a limit counted in bytes would return it alone.
    EXPECT_EQ(CortarCampoColagem("Ótimo", 2), "Ót");
    EXPECT_EQ(CortarCampoColagem("ab", 49), "ab");
    EXPECT_EQ(CortarCampoColagem("", 3), "");
}

} // namespace
