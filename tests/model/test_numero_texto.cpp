/*
 * Checks the conversion between numbers and Brazilian-style text, with a dot for grouping and a
 * comma for decimals, in both directions. Tables of examples drive the formatting and reading
 * tests, and separate tests cover values too wide for the mask, values that are not finite, and
 * short buffers. Reading also rewrites the caller's buffer in a normal form, so those tests check
 * the value, the result flag and the text left behind. The last test covers the integer rounding
 * used on rectangles.
 */
#include "model/NumeroTexto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

struct CasoFormato {
    double valor;
    int decimais;
    const char* texto;
};

class FormatarValorTeste : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatarValorTeste, MostraOTexto) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatarValor(c.valor, c.decimais), c.texto) << c.valor << " with " << c.decimais;
}

INSTANTIATE_TEST_SUITE_P(Exemplos, FormatarValorTeste,
                         ::testing::Values(CasoFormato{0, 2, "0,00"}, CasoFormato{1234.5, 2, "1.234,50"},
                                           CasoFormato{1234.567, 2, "1.234,56"}, CasoFormato{1.999, 0, "1"},
                                           CasoFormato{0.001, 4, "0,0010"}, CasoFormato{-1234.5, 2, "-1.234,50"},
                                           CasoFormato{-0.5, 2, "-0,50"}, CasoFormato{-0.5, 0, "-0"},
                                           CasoFormato{-0.004, 2, "-0,00"}, CasoFormato{-123456789, 0, "-123.456.789"},
                                           CasoFormato{9999999999.5, 2, "9.999.999.999,50"},
                                           CasoFormato{12345678901, 2, "[.345.678.901,0]"},
                                           CasoFormato{-1234567890, 0, "[.234.567.89]"},
                                           // edge cases
                                           CasoFormato{9999999999, 0, "9.999.999.999"},
                                           CasoFormato{10000000000, 0, "[.000.000.00]"},
                                           CasoFormato{0.004, 2, "0,00"}, CasoFormato{0.004, 3, "0,004"},
                                           CasoFormato{-123.4, 2, "-123,40"}, CasoFormato{-999999999, 0, "-999.999.999"},
                                           CasoFormato{1234567.891, 2, "1.234.567,89"}, CasoFormato{0.5, 0, "0"},
                                           CasoFormato{7, 9, "7,000000000"}, CasoFormato{100, 1, "100,0"},
                                           CasoFormato{1000, 0, "1.000"}, CasoFormato{-1000, 0, "-1.000"},
                                           CasoFormato{0.1234567891, 9, "0,123456789"},
                                           // nine-decimal rounding happens before the cut
                                           CasoFormato{0.9999999999, 2, "1,00"}));

TEST(FormatarValor, ValoresEnormesTransbordamSemPassarDaMascara) {
    for (double v : {1e100, -1e100, 1e300, -1.7e308}) {
        std::string t = FormatarValor(v, 2);
        // Two decimals make a mask of 16 characters: ten digits, three dots, a comma and two
        // decimals. The assertion stops the test before front and back could touch an empty
        // string.
        ASSERT_EQ(t.size(), 16u) << v;
        EXPECT_EQ(t.front(), '[');
        EXPECT_EQ(t.back(), ']');
    }
}

TEST(FormatarValor, NaoNumeroEInfinitoTransbordamSemDigitos) {
    // No digit of such a value fits the mask: the overflow's brackets around what the mask
    // shows with no digit placed, never "nan" or "inf".
    std::uint64_t nBits = ~0ull;  // a NaN with every bit set, as a damaged file holds it
    double dNanFF;
    std::memcpy(&dNanFF, &nBits, sizeof dNanFF);
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(), dNanFF, inf, -inf}) {
        // With no decimals the closing bracket covers the units zero, so only blanks remain
        // between the brackets.
        EXPECT_EQ(FormatarValor(v, 0), "[           ]") << v;
        EXPECT_EQ(FormatarValor(v, 2), "[           0,0]") << v;
        EXPECT_EQ(FormatarValor(v, 9), "[           0,00000000]") << v;
        EXPECT_EQ(FormatarValorPercentual(v, 2, 1), "[           0,0]%") << v;
        EXPECT_EQ(FormatarValor(v, 2).size(), FormatarValor(1e300, 2).size()) << v;
    }
}

// The last argument is compared with 1, not tested for being nonzero: 2 adds no sign.
TEST(FormatarValorPercentual, AcrescentaPorCentoSoComUm) {
    EXPECT_EQ(FormatarValorPercentual(12.5, 2, 1), "12,50%");
    EXPECT_EQ(FormatarValorPercentual(12.5, 2, 0), "12,50");
    EXPECT_EQ(FormatarValorPercentual(12.5, 2, 2), "12,50");
}

TEST(AplicarMascara, ResultadoTemOTamanhoDaMascara) {
    char r[32];
    // The filler makes a missing terminator show, since the result takes 16 characters plus a zero
    // at r[16].
    std::memset(r, 'x', sizeof r);
    const char mascara[] = "#.###.###.##@,@@";
    AplicarMascara("12,5", 4, mascara, 16, r);
    EXPECT_STREQ(r, "           12,50");
    AplicarMascara("", 0, mascara, 16, r);
    EXPECT_STREQ(r, "            0,00");
}

struct CasoLeitura {
    const char* texto;
    double valor;
    bool ok;
    // What the buffer holds after reading: four decimals and no grouping dots.
    const char* reescrito;
};

class LerValorTeste : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LerValorTeste, LeEReescreve) {
    const auto& c = GetParam();
    char buf[64] = {};
    std::strncpy(buf, c.texto, sizeof buf - 1);
    // A start value that no case expects proves that v is written even for empty text or a false
    // result.
    double v = -99;
    EXPECT_EQ(LerValor(buf, v), c.ok) << c.texto;
    EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    EXPECT_STREQ(buf, c.reescrito) << c.texto;

    // This reader takes constant text, so it must give the same value and flag without the
    // rewrite.
    double v2 = -99;
    EXPECT_EQ(LerValorCString(c.texto, v2), c.ok);
    EXPECT_DOUBLE_EQ(v2, c.valor);
}

// Dots are skipped, so "12.5" reads as 125, while a second comma or a minus after digits ends the
// number. Text without digits is a valid zero. A positive 1e12 is refused and comes back as 1e13,
// yet -1e12 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Exemplos, LerValorTeste,
    ::testing::Values(CasoLeitura{"1.234,56", 1234.56, true, "1234,5600"}, CasoLeitura{"R$ 12", 12, true, "12,0000"},
                      CasoLeitura{"12.5", 125, true, "125,0000"}, CasoLeitura{"1,2,3", 1.2, true, "1,2000"},
                      CasoLeitura{"12-3", 12, true, "12,0000"}, CasoLeitura{"", 0, true, "0,0000"},
                      CasoLeitura{"abc", 0, true, "0,0000"}, CasoLeitura{"-", 0, true, "0,0000"},
                      CasoLeitura{",5", 0.5, true, "0,5000"}, CasoLeitura{"-7,25", -7.25, true, "-7,2500"},
                      CasoLeitura{"+3", 3, true, "3,0000"}, CasoLeitura{"1000000000000", 1e13, false, "10000000000000,0000"},
                      CasoLeitura{"999999999999,9999", 999999999999.9999, true, "999999999999,9999"},
                      CasoLeitura{"-1000000000000", -1e12, true, "-1000000000000,0000"}));

TEST(LerValor, OlhaSoOs49PrimeirosCaracteres) {
    char buf[80];
    std::string t = std::string(48, '1') + "2" + "999";
    std::strcpy(buf, t.c_str());
    double v = 0;
    EXPECT_FALSE(LerValor(buf, v));
    EXPECT_EQ(v, 1e13);
}

TEST(LerValor, ReescritaNaoPassaDoBuffer) {
    // -1e46 with four decimals needs 52 characters; the field holds 19 and a terminator.
    const std::string grande = "-1" + std::string(46, '0');
    // The zeroed last byte terminates the 19 copied characters, which read as -1e17. Its full
    // rewrite would take 24 characters, so it is cut to 19.
    char pequeno[20] = {};
    char guarda[8];
    std::memset(guarda, '#', sizeof guarda);
    grande.copy(pequeno, sizeof pequeno - 1);
    double v = 0;
    EXPECT_TRUE(LerValor(pequeno, sizeof pequeno, v));
    EXPECT_EQ(std::strlen(pequeno), 19u);
    EXPECT_EQ(std::string(guarda, 8), "########");

    std::vector<char> largo(80, 0);
    grande.copy(largo.data(), grande.size());
    EXPECT_TRUE(LerValor(largo.data(), largo.size(), v));
    EXPECT_DOUBLE_EQ(v, -1e46);
    // The nearest double to 1e46 lies just below it and prints with 46 digits, not 47. Sign,
    // digits, comma and four decimals make 52.
    EXPECT_EQ(std::strlen(largo.data()), 52u);
    EXPECT_EQ(std::string(largo.data()).substr(47), ",0000");
}

TEST(Arredondamentos, DezenaERetangulos) {
    // Halves go away from zero: 15 gives 20 and -15 gives -20.
    struct {
        int n, r;
    } casos[] = {{14, 10}, {15, 20}, {-14, -10}, {-15, -20}, {0, 0}, {5, 10}, {-5, -10}, {1439, 1440}, {1700, 1700}};
    for (auto c : casos) EXPECT_EQ(ArredondarDezena(c.n), c.r) << c.n;

    Retangulo r{1704, 1435, -1706, 1444};
    ArredondarRetangulo(r);
    EXPECT_EQ(r, (Retangulo{1700, 1440, -1710, 1440}));

    Retangulo d;
    // Each side is multiplied by 254 and divided by 1440, rounding to nearest: 3 gives 0.53, hence
    // 1.
    EscalarRetangulo(d, Retangulo{1440, 720, -1440, 3}, 254, 1440); // twips to 0.1 mm
    EXPECT_EQ(d, (Retangulo{254, 127, -254, 1}));
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    // The product 4000000000 does not fit a 32-bit int, which gives -1, the same result as a zero
    // divisor.
    EXPECT_EQ(MulDiv(2000000000, 2, 1), -1);
}

} // namespace
