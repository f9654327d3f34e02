#pragma once
// Row counts and row titles of the engine's yearly tables, as the result views show them.

constexpr int NUM_LINHAS_CAPITAL_GIRO = 17;
constexpr int NUM_LINHAS_FLUXO_CAIXA = 23;

// Rows of the working-capital table.
enum LinhaCapitalGiro {
    CG_INSUMOS_PRINCIPAIS_ESTOQUE = 0,
    CG_DEMAIS_INSUMOS_ESTOQUE = 1,
    CG_INSUMOS_PRINCIPAIS_PROCESSO = 2,
    CG_DEMAIS_INSUMOS_PROCESSO = 3,
    CG_PRODUTOS_ACABADOS = 4,
    CG_VENDA_PRODUTOS = 5,
    CG_MANUTENCAO = 6,
    CG_CAIXA_MINIMO = 7,
    CG_SUBTOTAL_NECESSIDADES = 8,
    CG_COMPRA_INSUMOS_PRINCIPAIS = 9,
    CG_COMPRA_DEMAIS_INSUMOS = 10,
    CG_IMPOSTOS = 11,
    CG_CUSTOS_A_PAGAR = 12,
    CG_SUBTOTAL_DISPONIBILIDADES = 13,
    CG_NECESSARIO_ANUAL = 14,
    CG_INVESTIMENTO = 15,
    CG_VALOR_PRESENTE = 16,
};

// Rows of the cash flow.
enum LinhaFluxoCaixa {
    FC_RECEITA_LIQUIDA = 0,
    FC_RECEITA_BRUTA = 1,
    FC_IMPOSTOS = 2,
    FC_CUSTOS_VARIAVEIS = 3,
    FC_INSUMOS_PRINCIPAIS = 4,
    FC_DEMAIS_INSUMOS = 5,
    FC_DEMAIS_CUSTOS_VARIAVEIS = 6,
    FC_CUSTOS_FIXOS = 7,
    FC_MANUTENCAO = 8,
    FC_EBITDA = 9,
    FC_RESULTADO_NAO_OPERACIONAL = 10,
    FC_VALORIZACAO_FINANCEIRA = 11,
    FC_RESULTADO_ANTES_DEPRECIACAO = 12,
    FC_DEPRECIACAO = 13,
    FC_LUCRO_TRIBUTAVEL = 14,
    FC_IMPOSTOS_CONTRIBUICOES = 15,
    FC_IMPOSTO_RENDA = 16,
    FC_CONTRIBUICAO_SOCIAL = 17,
    FC_RESULTADO_APOS_TRIBUTACAO = 18,
    FC_CAPITAL_GIRO = 19,
    FC_RENDA_LIQUIDA = 20,
    FC_MARGEM_LIQUIDA = 21,
    FC_VPL = 22,
};

// Titles (UTF-8) of the working-capital rows, indexed by LinhaCapitalGiro, and the three
// section titles the working-capital view groups them under (rows 0-8, 9-13, 14-16).
extern const char* const g_szTitulosCapitalGiro[NUM_LINHAS_CAPITAL_GIRO];
extern const char* const g_szSecoesCapitalGiro[3];

// Titles (UTF-8) of the cash-flow rows, indexed by LinhaFluxoCaixa.
extern const char* const g_szTitulosFluxoCaixa[NUM_LINHAS_FLUXO_CAIXA];
