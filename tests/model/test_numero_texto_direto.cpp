// Number text written straight out gives, for every value the mask holds, what the picture
// mask gives: signs, zeros, grouping, the ninth decimal's rounding and the cut decimals.
#include "model/NumeroTexto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string PelaMascara(double d, int nDecimais) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 9);
    std::string origem(buf, res.ptr);
    std::replace(origem.begin(), origem.end(), '.', ',');
    std::string mascara = MascaraValor(nDecimais);
    std::string r(mascara.size() + 1, char(0));
    AplicarMascara(origem.data(), int(origem.size()), mascara.data(), int(mascara.size()), r.data());
    r.resize(mascara.size());
    std::size_t a = r.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return r.substr(a, r.find_last_not_of(' ') - a + 1);
}

TEST(FormatarValorDireto, GivesWhatTheMaskGives) {
    const double valores[] = {0, -0.0, 0.5, -0.5, 1, -1, 0.1234567, 0.9999999999, 0.0000000004, -0.0000000004,
                              12, 123, 1234, -1234, 12345.678, -123456.5, 999999.9999999, 1000000, -9999999.25,
                              123456789.123456789, -123456789.987654321, 999999999.9, 0.25, 2.0 / 3, -1e-7, 50, 1600,
                              // nine decimals that round up into the next unit, and ones that do not
                              2.9999999996, -2.9999999996, 2.9999999994, 2.999999999, 189230.7692307692,
                              -179670.7692307692, 999999999.9999999, 0.9999999995, 1e-300, -1e-300};
    for (double d : valores)
        for (int n : {0, 1, 2, 4, 6, 9})
            EXPECT_EQ(FormatarValor(d, n), PelaMascara(d, n)) << d << " with " << n;
    // A sweep over the scales.
    for (double base = 1e-9; base < 1e9; base *= 7.3)
        for (double d : {base, -base, base * 1.000000001, base + 0.5})
            for (int n : {0, 2, 6})
                EXPECT_EQ(FormatarValor(d, n), PelaMascara(d, n)) << d << " with " << n;
}

// Whole numbers take the integer part without writing the decimals: the fraction's bound of
// 0,9999999995 (and the doubles on either side of it) at every scale and sign.
TEST(FormatarValorDireto, WholeNumbersRoundUpAtTheNinthDecimalAsTheMaskDoes) {
    for (double a : {0.0, 1.0, 7.0, 1234.0, 65535.0, 999999.0, 12345678.0, 999999998.0}) {
        const double limite = a + 0.9999999995;
        for (double d : {limite, std::nextafter(limite, 0.0), std::nextafter(limite, 2e9), a + 0.99999999949,
                         a + 0.99999999951, a + 0.9999999999999, a + 0.5, a})
            for (double v : {d, -d}) EXPECT_EQ(FormatarValor(v, 0), PelaMascara(v, 0)) << std::to_string(v);
    }
}

} // namespace
