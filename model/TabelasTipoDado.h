#pragma once
// What each of the twenty data kinds shows in the data grid: title, column titles, which
// columns are hidden, derived (computed, not editable) or shown with "%", the state column of
// the improvements, whether rows can be added and deleted, the row limit and the help context.
// Grid layout of every kind: column 0 the inclusion marker, 1 the row number, 2 the name,
// 3 the unit, data column i at grid column i + 4. Qt-free: the scenario-data view shows the
// titles and "%" flags of kinds 1-3 too.
#include "model/RegistroEstudo.h"
#include "model/TiposDado.h"

constexpr int NUM_TIPOS_DADO = 20;
constexpr int COLUNAS_FIXAS_GRADE = 4; // marker, row number, name, unit

// Titles of the kinds (entry 0 empty), UTF-8.
extern const char* const g_szTitulosTipoDado[NUM_TIPOS_DADO + 1];

// Column titles per group of kinds.
extern const char* const g_szColunasProdutos[14];
extern const char* const g_szColunasInsumosPrincipais[9];
extern const char* const g_szColunasDemaisInsumos[9];
extern const char* const g_szColunasBenfeitorias[9];
extern const char* const g_szColunasEquipamentos[13];
extern const char* const g_szColunasObsoletismo[12];
extern const char* const g_szColunasCaires[8];
extern const char* const g_szColunasImpostosProdutos[12];
extern const char* const g_szColunasImpostosInsumos[9];
// Kind 14: 0 and 1; kind 15: 2.
extern const char* const g_szColunasCustos[3];
extern const char* const g_szColunasCGProdutos[3];
extern const char* const g_szColunasCGInsumosPrincipais[5];
extern const char* const g_szColunasCGDemaisInsumos[5];
extern const char* const g_szColunasCGCustosFixos[2];
extern const char* const g_szColunasCGCustosVariaveis[2];

// 1: the value of data column i of kind k is shown with a trailing "%". Row 0 is all zero;
// some rows mark columns beyond their kind's count, which no grid reaches.
extern const int g_bColunaPercentual[NUM_TIPOS_DADO + 1][NUM_COLUNAS_DADOS];

// Data columns of a kind (0 for a kind outside 1-20).
int ColunasTipoDado(int k);
// Title of data column i of kind k ("" outside the kind's columns).
const char* TituloColunaTipoDado(int k, int i);
bool ColunaPercentual(int k, int i);
// Hidden: shown with width 0 (kind 4: 6 and 10; kinds 5 and 6: 0 and 5).
bool ColunaOculta(int k, int i);
// Derived: computed from the row's other columns, tinted and not editable.
bool ColunaDerivada(int k, int i);
// The state of conservation of the improvements (kind 7, data column 2), chosen from a list.
bool ColunaEstado(int k, int i);
// The first and last derived data column of kinds 7-10 (false for the other kinds).
bool FaixaDerivadas(int k, int& nPrimeira, int& nUltima);

// Rows can be added (kind 9 too, without a bar button) and deleted.
bool TipoAdicionaLinhas(int k);
bool TipoExcluiLinhas(int k);
// Kinds 4-6, 9, 11-13 and 16-20 hide the bar's add and delete buttons.
bool TipoMostraBotoesLinhas(int k);
// The most rows a kind's grid may hold: 500 for kinds 1-3 (their scenario tables hold 500
// rows), 1 000 for the others.
int LimiteLinhasTipo(int k);
// The help context of the grid of a kind.
unsigned ContextoAjudaTipoDado(int k);
// Decimals data column i of kind k shows: 2 for every column of kind 7 and for columns 0
// and 11 of kind 9, else the study's anCasasDecimais.
int CasasDecimaisColuna(const RegistroEstudo& r, int k, int i);
// Decimals of the derived values (always 2).
constexpr int CASAS_DERIVADAS = 2;
// Background of the derived cells.
constexpr unsigned COR_DERIVADA = 0xFFB364; // RGB(100,179,255)
