// C formats with the program's decimal comma: rounded as printf rounds, no thousands
// separator, and the variant without the field width's leading blanks.
#include "platform/core/TextoDecimal.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatarComVirgula, ArredondaComoPrintfSemSeparadorDeMilhares) {
    const struct {
        const char* formato;
        double valor;
        const char *texto, *semBrancos;
    } casos[] = {
        {"%6.2f", 2.4695076595959931, "  2,47", "2,47"},  // (sqrt(1,05) - 1) x 100
        {"%6.2f", 12.345, " 12,35", "12,35"},           // 12,3450000000000006 in binary
        {"%6.2f", 7.255, "  7,25", "7,25"},             // 7,2549999999999999 in binary
        {"%6.2f", 1234.5, "1234,50", "1234,50"},
        {"%6.2f", -0.004, " -0,00", "-0,00"},
        {"%2.2f%%", 100.0 / 6, "16,67%", "16,67%"},
        {"%6.2f %%", 12.5, " 12,50 %", "12,50 %"},
        {"%4.4f", 1234.56, "1234,5600", "1234,5600"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarComVirgula(c.formato, c.valor), c.texto) << c.formato << " " << c.valor;
        EXPECT_EQ(FormatarComVirgulaSemBrancos(c.formato, c.valor), c.semBrancos) << c.formato << " " << c.valor;
    }
    EXPECT_EQ(FormatarComVirgulaSemBrancos("%6.2i", 5), "05");
}

} // namespace
