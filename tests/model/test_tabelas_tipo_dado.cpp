// The twenty data kinds: titles, columns, flags, rows and help, one row of the table per kind.
#include "model/TabelasTipoDado.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Expected answers for one data kind. The three sets hold zero-based column indexes, and a column
// missing from a set is expected to answer false.
struct Tipo {
    int k;
    const char* titulo;
    int nColunas;
    // Several kinds can show the same list: kinds 1, 4, 11 and 16 all take their rows from
    // QTD_PRODUTOS.
    int nLista;
    // Tells apart the kinds that share a list. The product kinds 1, 4, 11 and 16 have sections 0,
    // 1, 2 and 3, so list and section together point to one kind.
    int nSecao;
    // The two flags are separate because kind 9 adds rows but does not delete them; in the other
    // rows of the table they agree.
    bool bAdiciona, bExclui;
    std::set<int> percentuais, ocultas, derivadas;
    unsigned nAjuda;
    const char* primeiraColuna;
    const char* ultimaColuna;
};

// Builds the set 0 to n - 1 for kinds whose columns are all percentages: kTodas(14) holds 0 to 13.
const std::set<int> kTodas(int n) {
    std::set<int> s;
    for (int i = 0; i < n; ++i) s.insert(i);
    return s;
}

// The first and last titles are listed even where the column is hidden. Kinds 5 and 6 hide column
// 0, for example, yet its title is still expected. Hidden columns also count in nColunas, so the
// indexes in the sets do not shift.
const Tipo kTipos[] = {
    {1, "Produtos", 14, QTD_PRODUTOS, 0, true, true, {1, 2, 3, 4, 5, 9, 11, 12, 13}, {}, {}, 0x1801C,
     "Produção 1o. ano", "% Vendas fora da UF"},
    {2, "Insumos Principais", 9, QTD_INSUMOS_PRINCIPAIS, 0, true, true, {4, 6, 7, 8}, {}, {}, 0x1801C,
     "Cap. Processar", "% Compras fora da UF"},
    {3, "Demais Insumos", 9, QTD_DEMAIS_INSUMOS, 0, true, true, {4, 6, 7, 8}, {}, {}, 0x1801C, "Quant.",
     "% Compras fora da UF"},
    {4, "Produtos: Variação entre Cenários", 14, QTD_PRODUTOS, 1, false, false, kTodas(14), {6, 10}, {}, 0x1801F,
     "Produção 1o. ano", "% Vendas fora da UF"},
    {5, "Insumos Principais: Variação entre Cenários", 9, QTD_INSUMOS_PRINCIPAIS, 1, false, false,
     {1, 2, 3, 4, 5, 6, 7, 8}, {0, 5}, {}, 0x1801F, "Cap. Processar", "% Compras fora da UF"},
    {6, "Demais Insumos: Variação entre Cenários", 9, QTD_DEMAIS_INSUMOS, 1, false, false, {1, 2, 3, 4, 5, 6, 7, 8},
     {0, 5}, {}, 0x1801F, "Quant.", "% Compras fora da UF"},
    {7, "Benfeitorias", 9, QTD_BENFEITORIAS, 0, true, true, {3, 7}, {}, {6, 7, 8}, 0x1806D, "Idade",
     "Valor Depreciado"},
    {8, "Equipamentos", 13, QTD_EQUIPAMENTOS, 0, true, true, {8, 9, 11}, {}, {8, 9, 10, 11, 12}, 0x18073, "Ano",
     "Valor Atual"},
    {9, "Equipamentos - Obsoletismo", 12, QTD_EQUIPAMENTOS, 1, true, false, {0, 11}, {}, {11}, 0x18073,
     "Obs. Máx.(%)", "Depreciação %"},
    {10, "Equipamentos - Método de Caires", 8, QTD_ITENS_CAIRES, 0, true, true, {4, 7}, {}, {6, 7}, 0x1801C,
     "Idade (anos)", "Depreciação"},
    {11, "Impostos - Produtos", 12, QTD_PRODUTOS, 2, false, false, kTodas(12), {}, {}, 0x18074, "ICMS na UF",
     "IPI no Merc. Externo"},
    {12, "Impostos - Insumos Principais", 9, QTD_INSUMOS_PRINCIPAIS, 2, false, false, kTodas(9), {}, {}, 0x18074,
     "ICMS na UF", "COFINS no Merc. Externo"},
    {13, "Impostos - Demais Insumos", 9, QTD_DEMAIS_INSUMOS, 2, false, false, kTodas(9), {}, {}, 0x18074,
     "ICMS na UF", "COFINS no Merc. Externo"},
    {14, "Custos Fixos", 2, QTD_CUSTOS_FIXOS, 0, true, true, {0}, {}, {}, 0x1801C, "% do Custo", "Custo"},
    {15, "Custos Variáveis", 1, QTD_CUSTOS_VARIAVEIS, 0, true, true, {0}, {}, {}, 0x1801C, "% da Receita Bruta",
     "% da Receita Bruta"},
    {16, "Produtos - Capital de Giro", 3, QTD_PRODUTOS, 3, false, false, {2}, {}, {}, 0x1801C, "Dias no Estoque",
     "% Vendas a Prazo"},
    {17, "Insumos Principais - Capital de Giro", 5, QTD_INSUMOS_PRINCIPAIS, 3, false, false, {3}, {}, {}, 0x1801C,
     "Dias no Estoque", "Prazo de Pagamento"},
    {18, "Demais Insumos - Capital de Giro", 5, QTD_DEMAIS_INSUMOS, 3, false, false, {3}, {}, {}, 0x1801C,
     "Dias no Estoque", "Prazo de Pagamento"},
    {19, "Custos Fixos - Capital de Giro", 2, QTD_CUSTOS_FIXOS, 3, false, false, {0}, {}, {}, 0x1801C,
     "% Pagamento a Prazo", "Prazo de Pagamento"},
    {20, "Custos Variáveis - Capital de Giro", 2, QTD_CUSTOS_VARIAVEIS, 3, false, false, {0}, {}, {}, 0x1801C,
     "% Pagamento a Prazo", "Prazo de Pagamento"},
};

TEST(TabelasTipoDado, EveryKindAsDescribed) {
    // Kinds are numbered from 1, and entry 0 of the title table is an empty title that keeps the
    // kind usable as a direct index.
    EXPECT_STREQ(g_szTitulosTipoDado[0], "");
    for (const Tipo& t : kTipos) {
        SCOPED_TRACE(t.k);
        EXPECT_STREQ(g_szTitulosTipoDado[t.k], t.titulo);
        // Fatal, unlike the checks around it, because the column count sets the index of the last
        // title and the bounds of the loop below. A failure here ends the test, so later kinds go
        // unchecked.
        ASSERT_EQ(ColunasTipoDado(t.k), t.nColunas);
        EXPECT_EQ(ListaDoTipoDado(t.k), t.nLista);
        EXPECT_EQ(SecaoDoTipoDado(t.k), t.nSecao);
        EXPECT_EQ(TipoAdicionaLinhas(t.k), t.bAdiciona);
        EXPECT_EQ(TipoExcluiLinhas(t.k), t.bExclui);
        EXPECT_EQ(TipoMostraBotoesLinhas(t.k), t.bExclui); // kind 9 adds rows without a button
        EXPECT_EQ(ContextoAjudaTipoDado(t.k), t.nAjuda);
        // Kinds 1 to 3 stop at 500 rows. Kinds 4 to 6 use the same lists as they do, but still
        // report 1000.
        EXPECT_EQ(LimiteLinhasTipo(t.k), t.k <= 3 ? 500 : 1000);
        EXPECT_STREQ(TituloColunaTipoDado(t.k, 0), t.primeiraColuna);
        EXPECT_STREQ(TituloColunaTipoDado(t.k, t.nColunas - 1), t.ultimaColuna);
        // Asking for the column just past the last gives an empty string, not null, so the result
        // can be compared as text.
        EXPECT_STREQ(TituloColunaTipoDado(t.k, t.nColunas), "");
        for (int i = 0; i < t.nColunas; ++i) {
            SCOPED_TRACE(i);
            // An empty title inside the range would look the same as the end of the columns.
            EXPECT_NE(std::string(TituloColunaTipoDado(t.k, i)), "");
            EXPECT_EQ(ColunaPercentual(t.k, i), t.percentuais.count(i) == 1);
            EXPECT_EQ(ColunaOculta(t.k, i), t.ocultas.count(i) == 1);
            EXPECT_EQ(ColunaDerivada(t.k, i), t.derivadas.count(i) == 1);
            // Column 2 of kind 7 is the one state column among all twenty kinds.
            EXPECT_EQ(ColunaEstado(t.k, i), t.k == 7 && i == 2);
        }
    }
}

TEST(TabelasTipoDado, PercentRowsMarkColumnsNoGridReaches) {
    // Row 0 belongs to no kind, so none of its columns may be marked.
    for (int i = 0; i < NUM_COLUNAS_DADOS; ++i) EXPECT_EQ(g_bColunaPercentual[0][i], 0);
    for (int k : {5, 6}) {
        // Kinds 5 and 6 have 9 columns, indexes 0 to 8, so marks 9 and 10 lie beyond what their
        // grids show. They are pinned as table contents, and a loop over the table must be bounded
        // by ColunasTipoDado, not by the marks.
        EXPECT_EQ(g_bColunaPercentual[k][9], 1);
        EXPECT_EQ(g_bColunaPercentual[k][10], 1);
    }
    for (int k : {12, 13})
        for (int i = 9; i <= 12; ++i) EXPECT_EQ(g_bColunaPercentual[k][i], 1);
    // These titles are pinned letter for letter, including the lower-case first letter of this
    // one, so tidying the wording fails the test.
    EXPECT_STREQ(g_szColunasCGDemaisInsumos[1], "dias no Processo");
    EXPECT_STREQ(g_szColunasDemaisInsumos[4], "Variação Fluxo");
    EXPECT_STREQ(g_szColunasImpostosProdutos[1], "ICMS fora UF");
}

TEST(TabelasTipoDado, DecimalsOfKindsSevenAndNineAreFixed) {
    RegistroEstudo r{};
    InicializarRegistroEstudo(r, MargensPagina{});
    EXPECT_EQ(CasasDecimaisColuna(r, 15, 0), 4);
    EXPECT_EQ(CasasDecimaisColuna(r, 14, 0), 2);
    // Column first, then kind: this is column 3 of kind 7. The three stored values are set to 5 so
    // that a fixed answer of 2 can be told from one read out of the record.
    r.anCasasDecimais[3][7] = 5;
    r.anCasasDecimais[0][9] = 5;
    r.anCasasDecimais[1][9] = 5;
    EXPECT_EQ(CasasDecimaisColuna(r, 7, 3), 2);
    // In kind 9 the fixed value is shown for column 0 only; column 1 follows the 5 stored in the
    // record.
    EXPECT_EQ(CasasDecimaisColuna(r, 9, 0), 2);
    EXPECT_EQ(CasasDecimaisColuna(r, 9, 1), 5);
}

} // namespace
