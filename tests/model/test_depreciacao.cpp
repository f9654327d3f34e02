// Derived depreciation columns: Ross–Heidecke, obsolescence, criticality and Caires.
#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "model/TiposDado.h"
#include "platform/core/Relogio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// A row whose section 0 starts with the values given.
RegistroItem Item(std::initializer_list<double> base) {
    // The braces set the whole row to zero, so columns beyond the given values are 0. The list of
    // values must fit in adBase.
    RegistroItem item{};
    int k = 0;
    for (double v : base) item.adBase[k++] = v;
    return item;
}

// ---- improvements, Ross–Heidecke ----

TEST(EstadosConservacao, NomesECoeficientesDaTabela) {
    const char* nomes[] = {"Ótimo", "Muito Bom", "Bom", "Intermédio", "Regular", "Deficiente", "Mau", "Muito mau", "Demolição"};
    const double coef[] = {0, 0.32, 2.52, 8.09, 18.1, 33.2, 52.6, 75.2, 100};
    // Name and coefficient are paired by index alone: index 4 is "Regular" with 18.1, used as c =
    // 0.181 in the depreciation factor.
    for (int i = 0; i < NUM_ESTADOS_CONSERVACAO; ++i) {
        EXPECT_STREQ(g_szEstadosConservacao[i], nomes[i]) << i;
        EXPECT_EQ(g_adCoeficientesHeidecke[i], coef[i]) << i;
    }
}

TEST(EstadosConservacao, ForaDaTabelaFicaNosExtremos) {
    // The state is cut to a whole number and held between 0 and 8. NaN, the infinities and 1e300
    // are here because converting a double that does not fit in an int is undefined in C++, so the
    // limits have to be applied before the conversion.
    const struct { double dEstado; int nIndice; } casos[] = {
        {0, 0}, {4, 4}, {4.9, 4}, {8, 8}, {8.5, 8}, {9, 8}, {1e300, 8},
        {-0.5, 0}, {-3, 0}, {-1e300, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 8},
    };
    for (const auto& c : casos) EXPECT_EQ(IndiceEstadoConservacao(c.dEstado), c.nIndice) << c.dEstado;
}

// One improvement and the share of its value that is left. Age and life are in years, the state is
// an index into the conservation table and the residual is a percentage.
struct CasoRoss {
    double dIdade, dVida, dEstado, dResidual;
    double dFator;  // percent that remains
    const char* szCaso;
};

class RossHeidecke : public ::testing::TestWithParam<CasoRoss> {};

// For age 10, life 50, state 2 and residual 10 the last step is (1 - 0.9 x 0.142176) x 100 =
// 87.20416. At demolition c is 1, so K = a + (1 - a) = 1 whatever the age, and just the residual
// remains. A life of 0 cannot divide the age and gives factor 0.
TEST_P(RossHeidecke, FatorDeDepreciacao) {
    const CasoRoss& c = GetParam();
    EXPECT_NEAR(FatorDepreciacaoBenfeitoria(c.dIdade, c.dVida, c.dEstado, c.dResidual), c.dFator, 1e-9) << c.szCaso;
}

// x = age/life, a = (x + x²)/2, K = a + (1 - a)c, D = (1 - (1 - res)K) x 100.
INSTANTIATE_TEST_SUITE_P(Casos, RossHeidecke, ::testing::Values(
    CasoRoss{0, 50, 0, 20, 100, "new, state 0: the whole value"},
    CasoRoss{50, 50, 0, 20, 20, "age = life, state 0: the residual"},
    CasoRoss{10, 50, 8, 20, 20, "demolition keeps the residual"},
    CasoRoss{0, 50, 8, 35, 35, "demolition, new"},
    CasoRoss{80, 50, 8, 35, 35, "demolition, past its life"},
    CasoRoss{10, 0, 3, 20, 0, "no life: factor 0"},
    CasoRoss{10, 50, 2, 10, 87.20416, "x 0.2, a 0.12, c 0.0252, K 0.142176"},
    CasoRoss{25, 50, 4.9, 0, 51.1875, "state cut to 4: x 0.5, a 0.375, K 0.488125"},
    CasoRoss{25, 50, 12, 10, 10, "state above 8 counts as demolition"},
    CasoRoss{25, 50, -2, 0, 62.5, "state below 0 counts as state 0"}));

TEST(Benfeitoria, ColunasDerivadasNoRegistro) {
    // Columns 0 to 5 are age, life, state, residual, area and unit value. The calculation fills 6
    // with the new value, 7 with the percentage that remains and 8 with the depreciated value, 5
    // 000 x 0.8720416 = 4 360.208.
    RegistroItem item = Item({10, 50, 2, 10, 100, 50});
    CalcularBenfeitoria(item);
    EXPECT_DOUBLE_EQ(item.adBase[6], 5000);
    EXPECT_NEAR(item.adBase[7], 87.20416, 1e-9);
    EXPECT_NEAR(item.adBase[8], 4360.208, 1e-9);
    // no life: depreciation 0 and depreciated value 0, new value still area x unit value
    item.adBase[1] = 0;
    // The same row is calculated again, so columns 7 and 8 must be overwritten with 0 and not keep
    // the earlier result.
    CalcularBenfeitoria(item);
    EXPECT_EQ(item.adBase[6], 5000);
    EXPECT_EQ(item.adBase[7], 0);
    EXPECT_EQ(item.adBase[8], 0);
    EXPECT_EQ(FormatarValorPercentual(item.adBase[7], 2, 1), "0,00%");
}

// ---- obsolescence ----

TEST(Obsoletismo, MaximoReduzidoPelosFatores) {
    // The sum of the ten factors is a percentage taken off the maximum, not points: five times 5
    // gives 40 x (1 - 0.25) = 30, and ten times 10 leaves 0.
    const struct { double dMaximo; double adFatores[10]; double dEsperado; } casos[] = {
        {40, {5, 5, 5, 5, 5}, 30},
        {40, {}, 40},
        {40, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0},
        {25, {2, 0, 0, 0, 0, 0, 0, 0, 0, 18}, 20},
    };
    for (const auto& c : casos) {
        RegistroItem item{};
        item.adVariacao[0] = c.dMaximo;
        // The factors occupy columns 1 to 10 of adVariacao, between the maximum in 0 and the
        // result in 11.
        std::memcpy(item.adVariacao + 1, c.adFatores, sizeof c.adFatores);
        CalcularObsoletismo(item);
        EXPECT_DOUBLE_EQ(item.adVariacao[11], c.dEsperado);
        EXPECT_DOUBLE_EQ(item.adBase[11], c.dEsperado);  // what the equipment's current value reads
    }
}

// ---- equipment, criticality ----

class Criticidade : public ::testing::Test {
protected:
    // Puts an equipment row in the list: year of purchase in column 0, up to six criticality
    // factors from column 1, new cost in 7 and obsolescence in 11. The reference returned lets a
    // test mark the row afterwards.
    RegistroItem& Adicionar(double dAno, std::initializer_list<double> fatores, double dCusto, double dObsoletismo = 0) {
        RegistroItem* p = lista.Adicionar();
        p->adBase[0] = dAno;
        int k = 1;
        for (double f : fatores) p->adBase[k++] = f;
        p->adBase[7] = dCusto;
        p->adBase[11] = dObsoletismo;
        return *p;
    }
    // Calculates the rows one after the other, numbered from 1, while lista and Linha count from
    // 0. The year is fixed at 2026 by default so that ages do not depend on the day the tests run.
    void CalcularTudo(double dRealizado, int nAno = 2026) {
        for (int i = 1; i <= lista.GetSize(); ++i)
            CalcularColunasDepreciacao(lista, lista.GetSize(), i, TIPO_DADO_EQUIPAMENTOS, dRealizado, nAno);
    }
    const double* Linha(int i) { return lista[i]->adBase; }
    CListaItens lista;
};

TEST_F(Criticidade, ExemploCalculadoAMao) {
    // CF 10 and 20; S = 4 000, W = 70 000, mean CF 0,175, P = 700; realised 210 gives f = 0,3
    Adicionar(2020, {2, 3, 1, 0, 0, 4}, 1000, 20);
    Adicionar(2024, {5, 5, 5, 5, 0, 0}, 3000);
    // CF is the sum of a row's factors. W is the sum of new cost x CF, 1 000 x 10 + 3 000 x 20 =
    // 70 000, and P = 4 000 x 0.175 = 700 is the ideal maintenance. With f = 210 / 700 = 0.3 the
    // columns at index 9 become 0.7 x 10 = 7 and 0.7 x 20 = 14, the yearly loss in percent.
    CalcularTudo(210);
    EXPECT_DOUBLE_EQ(Linha(0)[8], 10);
    EXPECT_DOUBLE_EQ(Linha(1)[8], 20);
    EXPECT_NEAR(Linha(0)[9], 7, 1e-12);
    EXPECT_NEAR(Linha(1)[9], 14, 1e-12);
    EXPECT_NEAR(Linha(0)[10], 646.990183449, 1e-8);  // 1 000 x 0,93^6
    EXPECT_NEAR(Linha(0)[12], 517.5921467592, 1e-8); // less 20 % obsolescence
    EXPECT_NEAR(Linha(1)[10], 2218.8, 1e-9);         // 3 000 x 0,86^2
    EXPECT_NEAR(Linha(1)[12], 2218.8, 1e-9);
}

TEST_F(Criticidade, SemManutencaoRealizadaGfdIgualCf) {
    Adicionar(2020, {2, 3, 1, 0, 0, 4}, 1000);
    Adicionar(2010, {1, 1, 1, 1, 1, 1}, 500);
    CalcularTudo(0);
    // With nothing realised f is 0, so the loss must equal CF exactly. The second row has CF 6 and
    // is 16 years old, hence 0.94^16.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Linha(i)[9], Linha(i)[8]) << i;
    EXPECT_NEAR(Linha(1)[10], 500 * std::pow(0.94, 16), 1e-9);
}

TEST_F(Criticidade, ManutencaoIdealRealizadaNaoDeprecia) {
    Adicionar(2020, {2, 3, 1, 0, 0, 4}, 1000);
    Adicionar(2001, {5, 5, 5, 5, 0, 0}, 3000);
    // 100 + 600 = 700 is the whole ideal maintenance, so f is 1, the yearly loss falls to 0 and
    // the cost stays intact even after 25 years.
    CalcularTudo(1000 * 10 / 100.0 + 3000 * 20 / 100.0);  // the sum of new cost x CF / 100
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Linha(i)[9], 0, 1e-12) << i;
        EXPECT_NEAR(Linha(i)[10], Linha(i)[7], 1e-9) << i;
    }
}

TEST_F(Criticidade, CompradoNoAnoCorrenteMantemOCusto) {
    Adicionar(2026, {10, 10, 10, 10, 10, 10}, 1234.5);
    CalcularTudo(0);
    // Age 0 makes the power 1, so the cost must come back exactly even with a CF of 60.
    EXPECT_EQ(Linha(0)[10], 1234.5);
}

TEST_F(Criticidade, UmaLinhaAlteradaMudaTodasELinhasExcluidasContam) {
    Adicionar(2020, {2, 3, 1, 0, 0, 4}, 1000, 20);
    Adicionar(2024, {5, 5, 5, 5, 0, 0}, 3000).bExcluido = 1;
    CalcularTudo(210);
    const double dAntes = Linha(1)[9];
    EXPECT_NEAR(dAntes, 14, 1e-12);  // the excluded row weighs in as in the hand example
    lista[0]->adBase[1] = 12;       // row 1's CF becomes 20: mean CF 0,2, f = 0,2625
    // Only row 1 is asked for, but its CF moves the mean that the rows share, so row 2 has to be
    // rewritten as well: P = 4 000 x 0.2 = 800, f = 210 / 800 = 0.2625 and the loss is 14.75 %.
    CalcularColunasDepreciacao(lista, 2, 1, TIPO_DADO_EQUIPAMENTOS, 210, 2026);
    EXPECT_NEAR(Linha(0)[9], 0.7375 * 20, 1e-12);
    EXPECT_NEAR(Linha(1)[9], 0.7375 * 20, 1e-12);
    EXPECT_NEAR(Linha(1)[10], 3000 * std::pow(1 - 0.1475, 2), 1e-9);
}

TEST(AnoAtual, DoRelogioDoPrograma) {
    relogio::fixar(1781524800);  // 2026-06-15 12:00 UTC: the same year in every time zone
    EXPECT_EQ(AnoAtual(), 2026);
    relogio::fixar(1939291200);  // 2031-06-15
    EXPECT_EQ(AnoAtual(), 2031);
    relogio::fixar(0);
}

// ---- Caires ----

struct CasoCaires {
    // One asset and the fraction of its new value that is left. CM and CT enter the exponent t,
    // and the residual is a percentage.
    double dIdade, dVida, dCM, dCT, dResidual;
    double dFracao;
};

class Caires : public ::testing::TestWithParam<CasoCaires> {};

TEST_P(Caires, ValorDepreciadoEPercentual) {
    const CasoCaires& c = GetParam();
    // The new value goes in column 5. The first case gives 0.1 + 0.9 x 0.518049 = 0.566244, so
    // column 6 is 1 132.49 and column 7 is 43.38. Column 7 holds the part lost here, while for
    // improvements it holds the part that remains.
    RegistroItem item = Item({c.dIdade, c.dVida, c.dCM, c.dCT, c.dResidual, 2000});
    CalcularCaires(item);
    EXPECT_NEAR(item.adBase[6], 2000 * c.dFracao, 1e-8);
    EXPECT_NEAR(item.adBase[7], (1 - c.dFracao) * 100, 1e-8);
}

// t = exp(0,067348748 CT - 0,041679277 CM - 0,00102286 CT CM), u = 0,85308171 x 3,579760093 x t,
// z = 1,347961431 / (1 + 0,347961431 e^u), q = R + (1 - R) z.
INSTANTIATE_TEST_SUITE_P(Casos, Caires, ::testing::Values(
    CasoCaires{10, 20, 0, 0, 10, 0.566244118105},  // t 1, u 1,526913930763, z 0,518049020117
    CasoCaires{5, 20, 3, 4, 20, 0.788758168106},   // t 1,141202853737, z 0,735947710133
    CasoCaires{20, 20, 0, 0, 0, 0.160940935210},
    CasoCaires{30, 10, 2, 1, 5, 0.050455122341},
    CasoCaires{0, 20, 3, 4, 20, 1},
    CasoCaires{7, 0, 3, 4, 20, 1}));               // no life counts as new

TEST(CairesNovo, ValorIntactoEDepreciacaoExatamenteZero) {
    // Residuals whose R + (1 - R) is not 1 in floating point must still give exactly 0.
    for (double dResidual : {0.0, 10.0, 33.3, 70.0, 99.9}) {
        RegistroItem item = Item({0, 12, 3, 4, dResidual, 1234.56});
        CalcularCaires(item);
        // At age 0 u is 0 and z is 1, so q should be 1, but rounding in R + (1 - R) can miss it by
        // a last bit. Exact comparisons are used because such a bit would show as a tiny
        // depreciation.
        EXPECT_EQ(item.adBase[6], 1234.56) << dResidual;
        EXPECT_EQ(item.adBase[7], 0.0) << dResidual;
        // -0.0 compares equal to 0.0, so the line above cannot tell them apart; the sign has to be
        // tested by itself to keep a minus out of the text.
        EXPECT_FALSE(std::signbit(item.adBase[7])) << dResidual;
        EXPECT_EQ(FormatarValor(item.adBase[7], 2), "0,00");
    }
}

TEST(CairesNovo, SemValorDeNovoDepreciacaoZero) {
    // Half the life has passed, but with a new value of 0 a percentage taken from the two values
    // would be 0 / 0. The result must be a plain 0.
    RegistroItem item = Item({10, 20, 0, 0, 10, 0});
    CalcularCaires(item);
    EXPECT_EQ(item.adBase[6], 0);
    EXPECT_EQ(item.adBase[7], 0);
}

// ---- dispatch by kind ----

TEST(ColunasDepreciacao, OutrosTiposELinhasForaDaListaNadaFazem) {
    CListaItens lista;
    lista.SetSize(2);
    for (int i = 0; i < 2; ++i) {
        // Values that would give 10 x 3 = 30 in column 6 if the row were calculated as an
        // improvement, so a call that should do nothing cannot pass unnoticed.
        lista[i]->adBase[4] = 10;  // area
        lista[i]->adBase[5] = 3;   // unit value
    }
    const RegistroItem antes = *lista[0];
    for (int k : {int(TIPO_DADO_PRODUTOS), int(TIPO_DADO_INSUMOS_PRINCIPAIS), int(TIPO_DADO_IMPOSTOS_PRODUTOS), int(TIPO_DADO_CUSTOS_FIXOS), 0, 21})
        CalcularColunasDepreciacao(lista, 2, 1, k, 0, 2026);
    // Rows are numbered from 1, so 0 and -1 fall before the list of two and 3 and 1000 after it.
    for (int nLinha : {0, -1, 3, 1000}) CalcularColunasDepreciacao(lista, 2, nLinha, TIPO_DADO_BENFEITORIAS, 0, 2026);
    CalcularColunasDepreciacao(lista, 1, 2, TIPO_DADO_BENFEITORIAS, 0, 2026);  // past the count
    EXPECT_EQ(std::memcmp(lista[0], &antes, sizeof antes), 0);
    EXPECT_EQ(lista[1]->adBase[6], 0);
    // a count beyond the list is held to the list
    CalcularColunasDepreciacao(lista, 50, 2, TIPO_DADO_BENFEITORIAS, 0, 2026);
    EXPECT_EQ(lista[1]->adBase[6], 30);
    // The same row read as equipment: CF is 10 + 3 = 13, and with nothing realised the loss is 13
    // too. The new costs add up to 0, which must not spoil the weighted mean.
    CalcularColunasDepreciacao(lista, 50, 1, TIPO_DADO_EQUIPAMENTOS, 0, 2026);
    EXPECT_EQ(lista[0]->adBase[8], 13);  // columns 4 and 5 are the factors d and e here
    EXPECT_EQ(lista[0]->adBase[9], 13);
}


// Accounting depreciation of a scenario: buildings 900 000 over 13 years, machines 100 000 of
// installations plus 500 000 of equipment over 5 years.
TEST(DepreciacaoContabil, VidasValorEconomicoEReedicao) {
    RegistroEstudo r{};
    r.dValorBenfeitorias = 1000000;
    // The remaining 10 % of the improvements, 100 000, are the installations and depreciate with
    // the machines.
    r.dPercEdificacoes = 90;
    r.dValorEquipamentos = 500000;
    r.dValorEnxoval = 0;
    r.dValorReedicao = 2000000;
    struct Caso { int maquinas, edificacoes; double valor; const char* szAte5; const char* szAte13; const char* szDepois; };
    // The full amounts are 900 000 / 13 + 600 000 / 5 = 189 230.77 a year while both lives run and
    // 69 230.77 after the machines. They are scaled by economic value over replacement cost, held
    // to 1, so 5 000 000 gives no more than 2 000 000.
    const Caso casos[] = {
        // 189 230,769... and 69 230,769...: number text cuts the decimals
        {5, 13, 2000000, "189.230,76", "69.230,76", "0,00"},
        {5, 13, 5000000, "189.230,76", "69.230,76", "0,00"},
        {5, 13, 1000000, "94.615,38", "34.615,38", "0,00"},  // half the replacement cost: half the amounts
        {5, 3, 2000000, "420.000,00", "0,00", "0,00"},       // buildings at their own rate during the machine life
        {5, 13, 0, "0,00", "0,00", "0,00"},                  // not valued yet
        {5, 13, -1, "0,00", "0,00", "0,00"},
        {0, 0, 2000000, "0,00", "0,00", "0,00"},             // no lives, no rates
    };
    for (const Caso& c : casos) {
        r.nVidaMaquinas = c.maquinas;
        r.nVidaEdificacoes = c.edificacoes;
        r.adValorEconomico[2] = c.valor;
        const DepreciacaoContabil d = CalcularDepreciacaoContabil(r, 2);
        for (int y = 0; y < 20; ++y) {
            // With lives 5 and 13, years 0 to 4 carry both parts, 5 to 12 just the buildings and
            // the rest nothing.
            const char* esperado = y < 5 ? c.szAte5 : y < 13 ? c.szAte13 : c.szDepois;
            EXPECT_EQ(FormatarValor(d.Ano(y), 2), esperado) << c.maquinas << "/" << c.edificacoes << " " << c.valor
                                                             << " year " << y;
        }
    }
    // Scenario 0 now has a value and the machines a life, so a scenario outside 0 to 6 that was
    // taken for 0 would give 120 000 and not 0.
    r.adValorEconomico[0] = 2000000;
    r.nVidaMaquinas = 5;
    for (int s : {-1, 7}) EXPECT_EQ(CalcularDepreciacaoContabil(r, s).Ano(0), 0.0) << s;
}

} // namespace
