/*
 * Fixes the binary layout of a study's header record and declares the routines that fill a new one
 * and recognise a file by its first bytes. The constants size the record's arrays, so they belong
 * to the file format and are not free limits. The assertions after the struct pin its size and
 * field offsets, so an edit that moves a field stops the build instead of misreading saved
 * studies. MargensPagina carries the page margins into InicializarRegistroEstudo.
 */
#pragma once
// The study record: the head of every study file, written and read byte for byte.
#include "platform/core/Tipos.h"

#include <cstddef>
#include <type_traits>

// Entries of anQuantidade and anIncluidos, in record order.
enum IndiceQuantidade {
    // The values are array positions inside the saved record, so renumbering them would attach
    // saved counts to the wrong lists.
    QTD_PRODUTOS = 0,
    QTD_INSUMOS_PRINCIPAIS = 1,
    QTD_DEMAIS_INSUMOS = 2,
    QTD_EQUIPAMENTOS = 3,
    QTD_BENFEITORIAS = 4,
    QTD_CUSTOS_FIXOS = 5,
    QTD_CUSTOS_VARIAVEIS = 6,
    QTD_ITENS_CAIRES = 7,
    // A count, not a list. Raising it by one lengthens anQuantidade and anIncluidos by 4 bytes
    // each, which the offset assertions reject.
    NUM_LISTAS_ITENS = 8,
};

// Also the width of each section in RegistroItem, so a change alters both file records. The widest
// kind, products, uses 14 of the 16.
constexpr int NUM_COLUNAS_DADOS = 16;   // data columns per item section
// Kinds are numbered 1-20 and index these tables directly, without subtracting one.
constexpr int NUM_TIPOS_TABELA = 30;    // kind index of the per-kind display tables
// The basic scenario, three optimistic and three pessimistic ones, numbered as in the Cenario
// enum.
constexpr int NUM_CENARIOS = 7;
// The 12 bytes of szIdentificacao plus the 6 of szCodigoFormato, so szNomeEmpreendimento starts
// right after them.
constexpr std::size_t TAMANHO_IDENTIFICACAO = 18;

// The reserved arrays fill the gaps where the compiler would otherwise pad, so the record has no
// hidden bytes. Those with a number in their name carry their own offset: abReservado499 starts at
// byte 499. Keep both name and length in step when a reserved stretch is split to make room for a
// new field.
struct RegistroEstudo {
    // All 12 bytes are text, so compare it by length: read as a C string it runs on into
    // szCodigoFormato.
    char szIdentificacao[12];        // "Quorimex 1.5", no terminator
    char szCodigoFormato[6];         // "61352" and a zero byte
    char szNomeEmpreendimento[51];
    char szAutor[31];
    char szInformacoes[201];
    // Ten characters and the terminating zero.
    char szDataCriacao[11];          // dd/mm/yyyy
    char szLogradouro[51];
    char szNumero[51];
    char szBairro[31];
    char szCidade[51];
    char szUF[3];
    BYTE abReservado499[13];
    char szTitulo1[51];
    char szTitulo2[51];
    BYTE abReservado614[102];
    int nMargemEsquerda;             // twips
    int nMargemDireita;
    int nMargemSuperior;
    int nMargemInferior;
    int nReservado1;
    int nReservado2;
    BYTE bCabecalho;
    BYTE bRodape;
    BYTE bDataSistema;
    BYTE bNumerarPaginas;
    // The column comes first, so one kind's settings are not contiguous. Column 2 of kind 8 is
    // element 2 x 30 + 8 = 68, at byte 744 + 68 x 4 = 1016.
    int anCasasDecimais[NUM_COLUNAS_DADOS][NUM_TIPOS_TABELA];   // [column][kind]
    int anLarguraColuna[NUM_COLUNAS_DADOS][NUM_TIPOS_TABELA];   // [column][kind], twips
    int anLarguraNome[NUM_TIPOS_TABELA];
    int anLarguraUnidade[NUM_TIPOS_TABELA];
    BYTE abReservado4824[8093];
    BYTE bProtegido;
    BYTE abReservado12918[6];
    BYTE bAcessoTotal;
    BYTE abReservado12925[3];
    // Four bytes wide, unlike the BYTE flags above. Narrowing it to BYTE would leave the later
    // offsets unchanged, because padding would fill the gap, so the assertions would not notice
    // the change.
    int bCalculado;
    int nTipoDado;
    int nCenario;
    BYTE abReservado12940[4];
    int nAnosPeriodo;
    int nReservadoPeriodo;
    BYTE abReservado12952[8];
    int anQuantidade[NUM_LISTAS_ITENS];   // IndiceQuantidade
    // Parallel to anQuantidade, with the same index 32 bytes further on: the equipment entries are
    // at bytes 12972 and 13004.
    int anIncluidos[NUM_LISTAS_ITENS];
    double dTaxaRemuneracao;
    double dTaxaRisco;
    double dTMA;
    double dCoefValorizacao;
    double dVariacaoRisco;
    double dParetoCustos;
    double dParetoReceitas;
    // One value per scenario, 56 bytes in all, so NUM_CENARIOS also fixes where dValorReedicao
    // begins.
    double adValorEconomico[NUM_CENARIOS];
    double dValorReedicao;
    double dValorAdotado;
    double adReservado[NUM_CENARIOS];
    double dValorBenfeitorias;
    double dValorEquipamentos;
    double dValorEnxoval;
    double dLimiteIR;
    double dAliquotaCS;
    double dAliquotaIR;
    double dAliquotaIRAdicional;
    double dAliquotaReservada;
    BYTE bManutencaoCriticidade;
    BYTE bValorizacaoFinanceira;
    BYTE bMetodoCaires;
    BYTE abReservado13275[5];
    double dPrecoTerreno;
    double dAreaTerreno;
    double dFatorValorAdotado;
    int nVidaEdificacoes;
    int nVidaMaquinas;
    BYTE abReservado13312[16];
    double dPercEdificacoes;
    double dCustoManutencaoRealizado;
    double dCustoManutencaoPredeterminado;
    double dValorPresenteCapitalGiro;
    BYTE abReservado13360[8];
    int nDiasCaixaMinimo;
    int nDiasPagamentoImpostos;
    int nReservado3;
    int nModoValorAdotado;
    BYTE abReservado13384[120];
    BYTE bPeriodoPelaTMA;
    BYTE abReservado13505[15];
};

// Catches a change after the last checked offset, such as a longer abReservado13505, which the
// offset checks alone would miss.
static_assert(sizeof(RegistroEstudo) == 13520);
// Trivial copyability is what allows the record to be copied as raw bytes, and standard layout is
// what makes offsetof well defined. A virtual method or a std::string member would break this.
static_assert(std::is_standard_layout_v<RegistroEstudo> && std::is_trivially_copyable_v<RegistroEstudo>);
static_assert(offsetof(RegistroEstudo, szCodigoFormato) == 12);
static_assert(offsetof(RegistroEstudo, szNomeEmpreendimento) == 18);
static_assert(offsetof(RegistroEstudo, szAutor) == 69);
static_assert(offsetof(RegistroEstudo, szInformacoes) == 100);
static_assert(offsetof(RegistroEstudo, szDataCriacao) == 301);
static_assert(offsetof(RegistroEstudo, szLogradouro) == 312);
static_assert(offsetof(RegistroEstudo, szNumero) == 363);
static_assert(offsetof(RegistroEstudo, szBairro) == 414);
static_assert(offsetof(RegistroEstudo, szCidade) == 445);
static_assert(offsetof(RegistroEstudo, szUF) == 496);
static_assert(offsetof(RegistroEstudo, abReservado499) == 499);
static_assert(offsetof(RegistroEstudo, szTitulo1) == 512);
static_assert(offsetof(RegistroEstudo, szTitulo2) == 563);
static_assert(offsetof(RegistroEstudo, abReservado614) == 614);
static_assert(offsetof(RegistroEstudo, nMargemEsquerda) == 716);
static_assert(offsetof(RegistroEstudo, nMargemDireita) == 720);
static_assert(offsetof(RegistroEstudo, nMargemSuperior) == 724);
static_assert(offsetof(RegistroEstudo, nMargemInferior) == 728);
static_assert(offsetof(RegistroEstudo, nReservado1) == 732);
static_assert(offsetof(RegistroEstudo, nReservado2) == 736);
static_assert(offsetof(RegistroEstudo, bCabecalho) == 740);
static_assert(offsetof(RegistroEstudo, bRodape) == 741);
static_assert(offsetof(RegistroEstudo, bDataSistema) == 742);
static_assert(offsetof(RegistroEstudo, bNumerarPaginas) == 743);
static_assert(offsetof(RegistroEstudo, anCasasDecimais) == 744);
static_assert(offsetof(RegistroEstudo, anLarguraColuna) == 2664);
static_assert(offsetof(RegistroEstudo, anLarguraNome) == 4584);
static_assert(offsetof(RegistroEstudo, anLarguraUnidade) == 4704);
static_assert(offsetof(RegistroEstudo, abReservado4824) == 4824);
// The large reserved block ends here: 4824 + 8093 = 12917.
static_assert(offsetof(RegistroEstudo, bProtegido) == 12917);
static_assert(offsetof(RegistroEstudo, abReservado12918) == 12918);
static_assert(offsetof(RegistroEstudo, bAcessoTotal) == 12924);
static_assert(offsetof(RegistroEstudo, abReservado12925) == 12925);
static_assert(offsetof(RegistroEstudo, bCalculado) == 12928);
static_assert(offsetof(RegistroEstudo, nTipoDado) == 12932);
static_assert(offsetof(RegistroEstudo, nCenario) == 12936);
static_assert(offsetof(RegistroEstudo, abReservado12940) == 12940);
static_assert(offsetof(RegistroEstudo, nAnosPeriodo) == 12944);
static_assert(offsetof(RegistroEstudo, nReservadoPeriodo) == 12948);
static_assert(offsetof(RegistroEstudo, abReservado12952) == 12952);
static_assert(offsetof(RegistroEstudo, anQuantidade) == 12960);
static_assert(offsetof(RegistroEstudo, anIncluidos) == 12992);
// The doubles start on a multiple of 8 (13024 = 8 x 1628), so no padding is inserted before them.
static_assert(offsetof(RegistroEstudo, dTaxaRemuneracao) == 13024);
static_assert(offsetof(RegistroEstudo, dTaxaRisco) == 13032);
static_assert(offsetof(RegistroEstudo, dTMA) == 13040);
static_assert(offsetof(RegistroEstudo, dCoefValorizacao) == 13048);
static_assert(offsetof(RegistroEstudo, dVariacaoRisco) == 13056);
static_assert(offsetof(RegistroEstudo, dParetoCustos) == 13064);
static_assert(offsetof(RegistroEstudo, dParetoReceitas) == 13072);
static_assert(offsetof(RegistroEstudo, adValorEconomico) == 13080);
static_assert(offsetof(RegistroEstudo, dValorReedicao) == 13136);
static_assert(offsetof(RegistroEstudo, dValorAdotado) == 13144);
static_assert(offsetof(RegistroEstudo, adReservado) == 13152);
static_assert(offsetof(RegistroEstudo, dValorBenfeitorias) == 13208);
static_assert(offsetof(RegistroEstudo, dValorEquipamentos) == 13216);
static_assert(offsetof(RegistroEstudo, dValorEnxoval) == 13224);
static_assert(offsetof(RegistroEstudo, dLimiteIR) == 13232);
static_assert(offsetof(RegistroEstudo, dAliquotaCS) == 13240);
static_assert(offsetof(RegistroEstudo, dAliquotaIR) == 13248);
static_assert(offsetof(RegistroEstudo, dAliquotaIRAdicional) == 13256);
static_assert(offsetof(RegistroEstudo, dAliquotaReservada) == 13264);
static_assert(offsetof(RegistroEstudo, bManutencaoCriticidade) == 13272);
static_assert(offsetof(RegistroEstudo, bValorizacaoFinanceira) == 13273);
static_assert(offsetof(RegistroEstudo, bMetodoCaires) == 13274);
static_assert(offsetof(RegistroEstudo, abReservado13275) == 13275);
static_assert(offsetof(RegistroEstudo, dPrecoTerreno) == 13280);
static_assert(offsetof(RegistroEstudo, dAreaTerreno) == 13288);
static_assert(offsetof(RegistroEstudo, dFatorValorAdotado) == 13296);
static_assert(offsetof(RegistroEstudo, nVidaEdificacoes) == 13304);
static_assert(offsetof(RegistroEstudo, nVidaMaquinas) == 13308);
static_assert(offsetof(RegistroEstudo, abReservado13312) == 13312);
static_assert(offsetof(RegistroEstudo, dPercEdificacoes) == 13328);
static_assert(offsetof(RegistroEstudo, dCustoManutencaoRealizado) == 13336);
static_assert(offsetof(RegistroEstudo, dCustoManutencaoPredeterminado) == 13344);
static_assert(offsetof(RegistroEstudo, dValorPresenteCapitalGiro) == 13352);
static_assert(offsetof(RegistroEstudo, abReservado13360) == 13360);
static_assert(offsetof(RegistroEstudo, nDiasCaixaMinimo) == 13368);
static_assert(offsetof(RegistroEstudo, nDiasPagamentoImpostos) == 13372);
static_assert(offsetof(RegistroEstudo, nReservado3) == 13376);
static_assert(offsetof(RegistroEstudo, nModoValorAdotado) == 13380);
static_assert(offsetof(RegistroEstudo, abReservado13384) == 13384);
static_assert(offsetof(RegistroEstudo, bPeriodoPelaTMA) == 13504);
static_assert(offsetof(RegistroEstudo, abReservado13505) == 13505);

// The page margins a new study copies (twips).
struct MargensPagina {
    // The order here is left, top, right, bottom, while the record holds left, right, top, bottom.
    // Copy field by field: a block copy would swap the top and right margins. A twip is 1/1440
    // inch, so 1700 is about 3 cm and 1440 is one inch.
    int nEsquerda = 1700;
    int nSuperior = 1440;
    int nDireita = 1700;
    int nInferior = 1440;
};

// Fills a record with the defaults of a new study: zeros, identification, rates, display
// tables, print settings, the given margins and the creation date from the program's clock.
void InicializarRegistroEstudo(RegistroEstudo& r, const MargensPagina& margens);

// The identification test of the first 18 bytes of a file.
bool IdentificacaoValida(const unsigned char* pBytes, std::size_t nBytes);
