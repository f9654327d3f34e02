#pragma once
// One data row of any item list, and the mass-balance record of a product: both written raw.
#include "model/RegistroEstudo.h"

// Sections of an item record, as the data kinds address them.
enum SecaoItem { SECAO_BASE = 0, SECAO_VARIACAO = 1, SECAO_IMPOSTOS = 2, SECAO_CAPITAL_GIRO = 3, NUM_SECOES = 4 };

struct RegistroItem {
    double adBase[NUM_COLUNAS_DADOS];        // section 0
    double adVariacao[NUM_COLUNAS_DADOS];    // section 1
    double adImpostos[NUM_COLUNAS_DADOS];    // section 2, percent
    double adCapitalGiro[NUM_COLUNAS_DADOS]; // section 3
    char szNome[51];
    char szUnidade[11];
    BYTE bExcluido;
    BYTE bReservado575;
    int nReservado;                          // copied into the scenario rows, never interpreted
    int nCorNome;                            // RGB, 0 = the grid's default
    BYTE abReservado584[4];
    BYTE abEstiloNome[3];                    // bold, italic, underline
    BYTE bReservado591;
    int nCorUnidade;
    BYTE abReservado596[4];
    BYTE abEstiloUnidade[3];
    BYTE bReservado603;
    int anCorCelula[NUM_COLUNAS_DADOS][NUM_SECOES];   // [column][section]
    BYTE abReservado860[256];
    BYTE abNegrito[NUM_COLUNAS_DADOS][NUM_SECOES];
    BYTE abItalico[NUM_COLUNAS_DADOS][NUM_SECOES];
    BYTE abSublinhado[NUM_COLUNAS_DADOS][NUM_SECOES];
    BYTE abReservado1308[4];

    // Section s (0-3) as an array of 16 values.
    double* Secao(int s) { return s == 0 ? adBase : s == 1 ? adVariacao : s == 2 ? adImpostos : adCapitalGiro; }
    const double* Secao(int s) const { return const_cast<RegistroItem*>(this)->Secao(s); }
};

static_assert(sizeof(RegistroItem) == 1312);
static_assert(std::is_standard_layout_v<RegistroItem> && std::is_trivially_copyable_v<RegistroItem>);
static_assert(offsetof(RegistroItem, adVariacao) == 128);
static_assert(offsetof(RegistroItem, adImpostos) == 256);
static_assert(offsetof(RegistroItem, adCapitalGiro) == 384);
static_assert(offsetof(RegistroItem, szNome) == 512);
static_assert(offsetof(RegistroItem, szUnidade) == 563);
static_assert(offsetof(RegistroItem, bExcluido) == 574);
static_assert(offsetof(RegistroItem, bReservado575) == 575);
static_assert(offsetof(RegistroItem, nReservado) == 576);
static_assert(offsetof(RegistroItem, nCorNome) == 580);
static_assert(offsetof(RegistroItem, abReservado584) == 584);
static_assert(offsetof(RegistroItem, abEstiloNome) == 588);
static_assert(offsetof(RegistroItem, bReservado591) == 591);
static_assert(offsetof(RegistroItem, nCorUnidade) == 592);
static_assert(offsetof(RegistroItem, abReservado596) == 596);
static_assert(offsetof(RegistroItem, abEstiloUnidade) == 600);
static_assert(offsetof(RegistroItem, bReservado603) == 603);
static_assert(offsetof(RegistroItem, anCorCelula) == 604);
static_assert(offsetof(RegistroItem, abReservado860) == 860);
static_assert(offsetof(RegistroItem, abNegrito) == 1116);
static_assert(offsetof(RegistroItem, abItalico) == 1180);
static_assert(offsetof(RegistroItem, abSublinhado) == 1244);
static_assert(offsetof(RegistroItem, abReservado1308) == 1308);

constexpr int MAX_INSUMOS_BALANCO = 500;     // main inputs a mass-balance record can tie
constexpr int NUM_COLUNAS_BALANCO = 505;     // styled data columns of the mass-balance grid

struct RegistroBalancoMassa {
    double adCoeficiente[MAX_INSUMOS_BALANCO];   // main input j consumed per unit of product
    BYTE abCoproduto[MAX_INSUMOS_BALANCO];       // main input j is a co-product: coefficient counts as 0
    BYTE abReservado4500[4];
    int nInsumoCritico;                          // 0-based main input that limits the output
    BYTE abReservado4508[4];
    double dPercMaximo;                          // percent of the critical input's capacity
    double dRendimento;                          // percent: output per 100 units of the critical input
    double dCapacidade;                          // shown by the mass-balance view only
    int anCorCoeficiente[1010];                  // grid data column j, 0 = default; 0-504 used
    BYTE abNegritoCoeficiente[NUM_COLUNAS_BALANCO];
    BYTE abItalicoCoeficiente[NUM_COLUNAS_BALANCO];
    BYTE abSublinhadoCoeficiente[NUM_COLUNAS_BALANCO];
    BYTE abReservado10091[5];
};

static_assert(sizeof(RegistroBalancoMassa) == 10096);
static_assert(std::is_standard_layout_v<RegistroBalancoMassa> && std::is_trivially_copyable_v<RegistroBalancoMassa>);
static_assert(offsetof(RegistroBalancoMassa, abCoproduto) == 4000);
static_assert(offsetof(RegistroBalancoMassa, abReservado4500) == 4500);
static_assert(offsetof(RegistroBalancoMassa, nInsumoCritico) == 4504);
static_assert(offsetof(RegistroBalancoMassa, abReservado4508) == 4508);
static_assert(offsetof(RegistroBalancoMassa, dPercMaximo) == 4512);
static_assert(offsetof(RegistroBalancoMassa, dRendimento) == 4520);
static_assert(offsetof(RegistroBalancoMassa, dCapacidade) == 4528);
static_assert(offsetof(RegistroBalancoMassa, anCorCoeficiente) == 4536);
static_assert(offsetof(RegistroBalancoMassa, abNegritoCoeficiente) == 8576);
static_assert(offsetof(RegistroBalancoMassa, abItalicoCoeficiente) == 9081);
static_assert(offsetof(RegistroBalancoMassa, abSublinhadoCoeficiente) == 9586);
static_assert(offsetof(RegistroBalancoMassa, abReservado10091) == 10091);

// One scenario-adjusted row, in memory only.
struct LinhaCenario {
    double adValor[20];   // products 0-13, main and other inputs 0-8
    BYTE bExcluido;
    int nReservado;
};
static_assert(sizeof(LinhaCenario) == 168);
static_assert(offsetof(LinhaCenario, bExcluido) == 160 && offsetof(LinhaCenario, nReservado) == 164);

constexpr int MAX_LINHAS_CENARIO = 500;
