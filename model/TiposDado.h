#pragma once
// Data kinds (what a data grid edits) and scenarios (how the engine adjusts the base values).

enum TipoDado {
    TIPO_DADO_PRODUTOS = 1,
    TIPO_DADO_INSUMOS_PRINCIPAIS = 2,
    TIPO_DADO_DEMAIS_INSUMOS = 3,
    TIPO_DADO_PRODUTOS_VARIACAO = 4,
    TIPO_DADO_INSUMOS_PRINCIPAIS_VARIACAO = 5,
    TIPO_DADO_DEMAIS_INSUMOS_VARIACAO = 6,
    TIPO_DADO_BENFEITORIAS = 7,
    TIPO_DADO_EQUIPAMENTOS = 8,
    TIPO_DADO_OBSOLETISMO = 9,
    TIPO_DADO_CAIRES = 10,
    TIPO_DADO_IMPOSTOS_PRODUTOS = 11,
    TIPO_DADO_IMPOSTOS_INSUMOS_PRINCIPAIS = 12,
    TIPO_DADO_IMPOSTOS_DEMAIS_INSUMOS = 13,
    TIPO_DADO_CUSTOS_FIXOS = 14,
    TIPO_DADO_CUSTOS_VARIAVEIS = 15,
    TIPO_DADO_CG_PRODUTOS = 16,
    TIPO_DADO_CG_INSUMOS_PRINCIPAIS = 17,
    TIPO_DADO_CG_DEMAIS_INSUMOS = 18,
    TIPO_DADO_CG_CUSTOS_FIXOS = 19,
    TIPO_DADO_CG_CUSTOS_VARIAVEIS = 20,
};

enum Cenario {
    CENARIO_BASICO = 0,
    CENARIO_OTIMISTA = 1,
    CENARIO_MAIS_OTIMISTA = 2,
    CENARIO_OTIMISTA_MAXIMO = 3,
    CENARIO_PESSIMISTA = 4,
    CENARIO_MAIS_PESSIMISTA = 5,
    CENARIO_PESSIMISTA_MAXIMO = 6,
};

// Names every window shows for the scenarios (UTF-8), indexed 0-6.
extern const char* const g_szNomesCenarios[7];

// The multiplier of the scenario increments: 0, 1, 2, 3, -1, -2, -3.
constexpr int MultiplicadorCenario(int nCenario) {
    constexpr int k[7] = {0, 1, 2, 3, -1, -2, -3};
    return (nCenario >= 0 && nCenario < 7) ? k[nCenario] : 0;
}

// The item list a data kind edits (IndiceQuantidade), its record section, and whether
// its grid changes the list's row count.
int ListaDoTipoDado(int nTipoDado);
int SecaoDoTipoDado(int nTipoDado);

// The most rows a list may hold: 500 for products and inputs (their scenario tables
// hold 500 rows), 1 000 for the others.
int MaximoLinhasLista(int nIndiceQuantidade);
