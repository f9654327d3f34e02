/*
 * Answers the data grid's questions about a data kind from constant tables and switches. Descricao
 * ties a kind to its column count and titles, and Dentro uses that count to bound the title and
 * percent lookups. The hidden, derived and row rules are separate tests on the kind number, so a
 * new kind or a moved column has to be carried through each of them. No state is kept; only
 * CasasDecimaisColuna reads the study.
 */
#include "model/TabelasTipoDado.h"

// Indexed directly by kind, so the empty first entry keeps the kinds at 1-20.
const char* const g_szTitulosTipoDado[NUM_TIPOS_DADO + 1] = {
    "",
    "Produtos",
    "Insumos Principais",
    "Demais Insumos",
    "Produtos: Variação entre Cenários",
    "Insumos Principais: Variação entre Cenários",
    "Demais Insumos: Variação entre Cenários",
    "Benfeitorias",
    "Equipamentos",
    "Equipamentos - Obsoletismo",
    "Equipamentos - Método de Caires",
    "Impostos - Produtos",
    "Impostos - Insumos Principais",
    "Impostos - Demais Insumos",
    "Custos Fixos",
    "Custos Variáveis",
    "Produtos - Capital de Giro",
    "Insumos Principais - Capital de Giro",
    "Demais Insumos - Capital de Giro",
    "Custos Fixos - Capital de Giro",
    "Custos Variáveis - Capital de Giro",
};

// Shared by kinds 1 and 4. The position is the data column number, so reordering titles would also
// require changes to ColunaOculta, which hides the two limit years, 6 and 10, in kind 4.
const char* const g_szColunasProdutos[14] = {
    "Produção 1o. ano",    "Variação 2o. ano",     "Variação 3o. ano",      "Variação 4o. ano",
    "Variação 5o. ano",    "Variação demais anos", "Ano Limite Variação",   "Preço Merc. Interno",
    "Preço Merc. Externo", "Variação Preço Fluxo", "Ano Limite Variação Preço", "% Vendas Merc. Externo",
    "% Vendas na UF",      "% Vendas fora da UF",
};
const char* const g_szColunasInsumosPrincipais[9] = {
    "Cap. Processar",      "Custo Merc. Externo",     "Custo na UF",     "Custo fora da UF",
    "Variação Custo Fluxo", "Ano Limite Variação",    "% Compras Merc. Externo", "% Compras na UF",
    "% Compras fora da UF",
};
const char* const g_szColunasDemaisInsumos[9] = {
    "Quant.",         "Custo Merc. Externo", "Custo na UF",             "Custo fora da UF", "Variação Fluxo",
    "Ano Limite Variação", "% Compras Merc. Externo", "% Compras na UF", "% Compras fora da UF",
};
// Titles 6-8 are the derived columns of FaixaDerivadas, and title 2 is the one ColunaEstado picks
// out.
const char* const g_szColunasBenfeitorias[9] = {
    "Idade", "Vida", "Estado", "Residual", "Área", "Unitário", "Valor Novo", "Depreciação", "Valor Depreciado",
};
const char* const g_szColunasEquipamentos[13] = {
    "Ano", "a", "b", "c", "d", "e", "f", "Custo de Novo", "CF", "GFD", "Valor Depreciado", "Obsoletismo",
    "Valor Atual",
};
const char* const g_szColunasObsoletismo[12] = {
    "Obs. Máx.(%)", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "Depreciação %",
};
const char* const g_szColunasCaires[8] = {
    "Idade (anos)", "Vida Útil (anos)", "CM", "CT", "Residual (%)", "Valor de Novo", "Valor Depreciado",
    "Depreciação",
};
const char* const g_szColunasImpostosProdutos[12] = {
    "ICMS na UF",           "ICMS fora UF",         "ICMS Merc. Externo",      "PIS no Merc. Interno",
    "PIS no Merc. Externo", "COFINS no Merc. Interno", "COFINS no Merc. Externo", "CPMF",
    "ISS",                  "IPI na UF",            "IPI fora da UF",          "IPI no Merc. Externo",
};
const char* const g_szColunasImpostosInsumos[9] = {
    "ICMS na UF", "ICMS fora da UF", "IPI na UF", "IPI fora da UF", "Importação", "PIS no Merc. Interno",
    "PIS no Merc. Externo", "COFINS no Merc. Interno", "COFINS no Merc. Externo",
};
// Two kinds share this array: kind 14 takes the first two titles and kind 15 only the last.
const char* const g_szColunasCustos[3] = {"% do Custo", "Custo", "% da Receita Bruta"};
const char* const g_szColunasCGProdutos[3] = {"Dias no Estoque", "Prazo Recebimento", "% Vendas a Prazo"};
const char* const g_szColunasCGInsumosPrincipais[5] = {
    "Dias no Estoque", "Dias no Processo", "Dias de processamento no ano", "% Compras a Prazo", "Prazo de Pagamento",
};
const char* const g_szColunasCGDemaisInsumos[5] = {
    "Dias no Estoque", "dias no Processo", "Dias de processamento no ano", "% Compras a Prazo", "Prazo de Pagamento",
};
const char* const g_szColunasCGCustosFixos[2] = {"% Pagamento a Prazo", "Prazo de Pagamento"};
const char* const g_szColunasCGCustosVariaveis[2] = {"% Pagamento a Prazo", "Prazo de Pagamento"};

// Kinds that share titles still need their own rows: column 0 of products is a quantity in kind 1
// but a percentage variation in kind 4.
const int g_bColunaPercentual[NUM_TIPOS_DADO + 1][NUM_COLUNAS_DADOS] = {
    /* 0 */ {0},
    /* 1 */ {0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0},
    /* 2 */ {0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    /* 3 */ {0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    /* 4 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    /* 5 */ {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    /* 6 */ {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    /* 7 */ {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 8 */ {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0},
    /* 9 */ {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    /* 10 */ {0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 11 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    /* 12 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    /* 13 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    /* 14 */ {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 15 */ {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 16 */ {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 17 */ {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 18 */ {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 19 */ {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* 20 */ {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

namespace {

struct DescricaoTipo {
    // Must not exceed the entries behind titulos, since Dentro checks an index against this count
    // alone.
    int nColunas;
    const char* const* titulos;
};

// The counts are written by hand, so a title added to an array stays unseen until the count here
// is raised too.
DescricaoTipo Descricao(int k) {
    switch (k) {
    case 1: case 4: return {14, g_szColunasProdutos};
    case 2: case 5: return {9, g_szColunasInsumosPrincipais};
    case 3: case 6: return {9, g_szColunasDemaisInsumos};
    case 7: return {9, g_szColunasBenfeitorias};
    case 8: return {13, g_szColunasEquipamentos};
    case 9: return {12, g_szColunasObsoletismo};
    case 10: return {8, g_szColunasCaires};
    case 11: return {12, g_szColunasImpostosProdutos};
    case 12: case 13: return {9, g_szColunasImpostosInsumos};
    case 14: return {2, g_szColunasCustos};
    // The shifted pointer makes the third title column 0 of kind 15, matching the flag at index 0
    // of its percent row.
    case 15: return {1, g_szColunasCustos + 2}; // kind 15: its own title
    case 16: return {3, g_szColunasCGProdutos};
    case 17: return {5, g_szColunasCGInsumosPrincipais};
    case 18: return {5, g_szColunasCGDemaisInsumos};
    case 19: return {2, g_szColunasCGCustosFixos};
    case 20: return {2, g_szColunasCGCustosVariaveis};
    // With a count of 0, Dentro rejects each index, so the null title pointer is not dereferenced.
    default: return {0, nullptr};
    }
}

// An unknown kind has no columns and fails here, so this one test bounds both k and i.
bool Dentro(int k, int i) { return i >= 0 && i < ColunasTipoDado(k); }

} // namespace

int ColunasTipoDado(int k) { return Descricao(k).nColunas; }

const char* TituloColunaTipoDado(int k, int i) { return Dentro(k, i) ? Descricao(k).titulos[i] : ""; }

// Dentro must come first: it keeps k and i inside the table before the table is read.
bool ColunaPercentual(int k, int i) { return Dentro(k, i) && g_bColunaPercentual[k][i] != 0; }

// A hidden column keeps its number and title, so the columns after it do not shift.
bool ColunaOculta(int k, int i) {
    if (k == TIPO_DADO_PRODUTOS_VARIACAO) return i == 6 || i == 10;
    if (k == TIPO_DADO_INSUMOS_PRINCIPAIS_VARIACAO || k == TIPO_DADO_DEMAIS_INSUMOS_VARIACAO) return i == 0 || i == 5;
    return false;
}

// Both ends are inclusive. When the result is false the two outputs are left as the caller set
// them.
bool FaixaDerivadas(int k, int& nPrimeira, int& nUltima) {
    switch (k) {
    case TIPO_DADO_BENFEITORIAS: nPrimeira = 6; nUltima = 8; return true;
    case TIPO_DADO_EQUIPAMENTOS: nPrimeira = 8; nUltima = 12; return true;
    case TIPO_DADO_OBSOLETISMO: nPrimeira = 11; nUltima = 11; return true;
    case TIPO_DADO_CAIRES: nPrimeira = 6; nUltima = 7; return true;
    default: return false;
    }
}

// For kind 7 the range is 6-8, so column 7 is derived and column 5 is not.
bool ColunaDerivada(int k, int i) {
    int a = 0, b = -1;
    return FaixaDerivadas(k, a, b) && i >= a && i <= b;
}

bool ColunaEstado(int k, int i) { return k == TIPO_DADO_BENFEITORIAS && i == 2; }

// The variation, tax and working capital kinds are the ones that cannot add rows.
bool TipoAdicionaLinhas(int k) {
    switch (k) {
    case 1: case 2: case 3: case 7: case 8: case 9: case 10: case 14: case 15: return true;
    default: return false;
    }
}

// Kind 9 is the one kind that can add rows but not delete them.
bool TipoExcluiLinhas(int k) { return TipoAdicionaLinhas(k) && k != TIPO_DADO_OBSOLETISMO; }

// Follows the deletion rule, so a change there also shows or hides the buttons.
bool TipoMostraBotoesLinhas(int k) { return TipoExcluiLinhas(k); }

// The 500 is a literal that has to stay in step with MAX_LINHAS_CENARIO.
int LimiteLinhasTipo(int k) { return (k >= 1 && k <= 3) ? 500 : 1000; }

// The default serves kinds 1-3, 10 and 14-20, and also numbers that are no kind.
unsigned ContextoAjudaTipoDado(int k) {
    switch (k) {
    case 4: case 5: case 6: return 0x1801F;
    case 7: return 0x1806D;
    case 8: case 9: return 0x18073;
    case 11: case 12: case 13: return 0x18074;
    default: return 0x1801C;
    }
}

// The fixed cases come before the study's settings, so a saved value cannot override them.
int CasasDecimaisColuna(const RegistroEstudo& r, int k, int i) {
    if (k == TIPO_DADO_BENFEITORIAS) return 2;
    if (k == TIPO_DADO_OBSOLETISMO && (i == 0 || i == 11)) return 2;
    // Keeps both indexes inside the record's 16 x 30 table, with 2 as the fallback.
    if (k < 0 || k >= NUM_TIPOS_TABELA || i < 0 || i >= NUM_COLUNAS_DADOS) return 2;
    return r.anCasasDecimais[i][k];
}
