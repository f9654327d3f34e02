/*
 * Fills a new study record with its defaults, checks the identification bytes at the start of
 * stored data, and maps data kinds to the list and record section that hold them. The two mappings
 * are read together: the list says which records, the section which part of each.
 */
#include "model/RegistroEstudo.h"

#include "model/TiposDado.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"
#include "resources/Strings.h"
#include "resources/ids.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr char kIdentificacao[] = "Quorimex 1.5";
constexpr char kCodigoFormato[] = "61352";
} // namespace

const char* const g_szNomesCenarios[7] = {
    "Cenário Básico",     "Cenário Otimista",        "Cenário Mais Otimista",     "Cenário Otimista Máximo",
    "Cenário Pessimista", "Cenário Mais Pessimista", "Cenário Pessimista Máximo",
};

void InicializarRegistroEstudo(RegistroEstudo& r, const MargensPagina& m) {
    // Must come first: it wipes the whole record, and fields not set below rely on it for their
    // zero.
    std::memset(&r, 0, sizeof r);
    // Copies the twelve characters without a terminator; IdentificacaoValida looks for the format
    // code right after them, at byte 12.
    std::memcpy(r.szIdentificacao, kIdentificacao, 12);
    std::memcpy(r.szCodigoFormato, kCodigoFormato, 6); // with its zero byte

    r.dParetoCustos = 95.0;
    r.dParetoReceitas = 90.0;
    r.bValorizacaoFinanceira = 1;
    r.nVidaEdificacoes = 13;
    r.nVidaMaquinas = 5;
    r.bManutencaoCriticidade = 1;
    r.bMetodoCaires = 0;
    r.dAliquotaIR = 15.0;
    r.dAliquotaIRAdicional = 25.0;
    r.dAliquotaReservada = 25.0;
    r.dAliquotaCS = 9.0;
    r.dLimiteIR = 240000.0;
    r.nReservado3 = 5;
    r.dPercEdificacoes = 90.0;
    r.dFatorValorAdotado = 1.0;

    r.bCabecalho = r.bRodape = r.bNumerarPaginas = r.bDataSistema = 1;
    r.nMargemEsquerda = m.nEsquerda;
    r.nMargemDireita = m.nDireita;
    r.nMargemSuperior = m.nSuperior;
    r.nMargemInferior = m.nInferior;

    std::tm hoje = relogio::agoraLocal();
    std::strftime(r.szDataCriacao, sizeof r.szDataCriacao, "%d/%m/%Y", &hoje);

    for (int k = 0; k < NUM_TIPOS_TABELA; ++k) {
        r.anLarguraNome[k] = 2552;
        r.anLarguraUnidade[k] = 1134;
        for (int c = 0; c < NUM_COLUNAS_DADOS; ++c) {
            r.anCasasDecimais[c][k] = 2;
            r.anLarguraColuna[c][k] = 1134;
        }
    }
    r.bPeriodoPelaTMA = 1;
    // Has to follow the loop, which sets every column to 2 decimals and would overwrite this 4.
    r.anCasasDecimais[0][TIPO_DADO_CUSTOS_VARIAVEIS] = 4;

    cp1252::deUtf8(CarregarString(IDS_TITULO1_PADRAO), r.szTitulo1);
    cp1252::deUtf8(CarregarString(IDS_TITULO2_PADRAO), r.szTitulo2);
}

bool IdentificacaoValida(const unsigned char* p, std::size_t n) {
    // Comes before the comparisons because they read as far as byte 17.
    if (n < TAMANHO_IDENTIFICACAO) return false;
    bool bIdentificacao = std::memcmp(p, kIdentificacao, 7) == 0 || p[7] == '1';
    bool bFormato = std::memcmp(p + 12, kCodigoFormato, 5) == 0 || p[17] == 0;
    return bIdentificacao && bFormato;
}

// Kinds 1-20 each have a list; others give -1, which must not be used as an index.
int ListaDoTipoDado(int k) {
    switch (k) {
    case 1: case 4: case 11: case 16: return QTD_PRODUTOS;
    case 2: case 5: case 12: case 17: return QTD_INSUMOS_PRINCIPAIS;
    case 3: case 6: case 13: case 18: return QTD_DEMAIS_INSUMOS;
    case 7: return QTD_BENFEITORIAS;
    case 8: case 9: return QTD_EQUIPAMENTOS;
    case 10: return QTD_ITENS_CAIRES;
    case 14: case 19: return QTD_CUSTOS_FIXOS;
    case 15: case 20: return QTD_CUSTOS_VARIAVEIS;
    default: return -1;
    }
}

// Products, for example, are kinds 1, 4, 11 and 16, giving sections 0, 1, 2 and 3. Valid kinds not
// listed fall to section 0, others to -1.
int SecaoDoTipoDado(int k) {
    switch (k) {
    case 4: case 5: case 6: case 9: return 1;
    case 11: case 12: case 13: return 2;
    case 16: case 17: case 18: case 19: case 20: return 3;
    default: return (k >= 1 && k <= 20) ? 0 : -1;
    }
}

// Does not validate i: an unknown list, even -1, also gets 1000.
int MaximoLinhasLista(int i) {
    return (i == QTD_PRODUTOS || i == QTD_INSUMOS_PRINCIPAIS || i == QTD_DEMAIS_INSUMOS) ? 500 : 1000;
}
