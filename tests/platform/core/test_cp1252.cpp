/*
 * Checks conversion between UTF-8 and code page 1252 in both directions, including characters the
 * code page lacks, broken sequences and fixed-size fields.
 */
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Cp1252, TodoByteVoltaIgual) {
    std::string bytes;
    // Starts at 1, leaving out the zero byte, and includes values such as 0x81 that code page 1252
    // leaves unassigned.
    for (int b = 1; b < 256; ++b) bytes += char(b);
    bool completo = false;
    EXPECT_EQ(cp1252::bytesDeUtf8(cp1252::paraUtf8(bytes), &completo), bytes);
    EXPECT_TRUE(completo);
}

TEST(Cp1252, TextosDoSistema) {
    struct {
        const char* utf8;
        // Some literals are split after an escape because a following letter such as e would be
        // read as another hex digit.
        const char* bytes;
    } casos[] = {
        {"Avaliações Econômicas", "Avalia\xE7\xF5" "es Econ\xF4micas"},
        {"Cenário Pessimista Máximo", "Cen\xE1rio Pessimista M\xE1ximo"},
        {"€ “aspas” – ‰", "\x80 \x93" "aspas\x94 \x96 \x89"},
    };
    for (auto c : casos) {
        EXPECT_EQ(cp1252::bytesDeUtf8(c.utf8), c.bytes);
        EXPECT_EQ(cp1252::paraUtf8(std::string_view(c.bytes)), c.utf8);
    }
}

TEST(Cp1252, ForaDoCodigoViraInterrogacao) {
    bool completo = true;
    // One question mark per character, not per byte: the arrow takes three bytes and the emoji
    // four.
    EXPECT_EQ(cp1252::bytesDeUtf8("a→b😀c", &completo), "a?b?c");
    EXPECT_FALSE(completo);
    EXPECT_EQ(cp1252::bytesDeUtf8("x\xC3", &completo), "x?"); // cut sequence
    EXPECT_EQ(cp1252::bytesDeUtf8("\xFF\xFEz", &completo), "??z");
}

TEST(Cp1252, CampoLimitadoETerminado) {
    char campo[6];
    std::memset(campo, 'z', sizeof campo);
    EXPECT_TRUE(cp1252::deUtf8("Ação", campo));
    EXPECT_EQ(std::memcmp(campo, "A\xE7\xE3o\0", 5), 0);
    EXPECT_EQ(campo[5], 'z'); // bytes after the terminator are left alone
    // Six characters do not fit in six bytes with a terminator, so the last is dropped.
    EXPECT_FALSE(cp1252::deUtf8("Ações!", campo));
    EXPECT_EQ(std::string(campo), "A\xE7\xF5" "es");
    char semZero[4] = {'a', 'b', 'c', 'd'};
    // The array has no terminator, so its size must bound the read.
    EXPECT_EQ(cp1252::paraUtf8(semZero), "abcd");
}

} // namespace
