/*
 * Turns a study record into a formatted text summary and writes it at the insertion point of a
 * rich-text target. The writing routine first settles the adopted value in the record, then asks
 * for a list of blocks built from that same record, so the order matters: the blocks only read
 * what is stored. Each block carries its text and a layout kind, which the writer translates into
 * character and paragraph formats sent just before the text. Bulleted layouts are switched on and
 * off again around their own block.
 */
#include "shell/ResumoEstudo.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "model/Taxas.h"
#include "model/TiposDado.h"
#include "platform/core/Cp1252.h"
#include "platform/core/TextoDecimal.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

#include <cctype>

namespace {

// The integer at a position of a fixed field, read up to the first non-digit (leading blanks
// and a sign allowed, as atoi takes them); never past the field.
template <std::size_t N>
int InteiroNoCampo(const char (&campo)[N], std::size_t nPos) {
    // A field with no digits here gives 0, which as a day, month or year makes the date invalid.
    std::size_t i = nPos;
    while (i < N && campo[i] == ' ') ++i;
    bool bNegativo = false;
    if (i < N && (campo[i] == '-' || campo[i] == '+')) bNegativo = campo[i++] == '-';
    long long n = 0;
    // The limit is tested before each digit is added, so at most 999999 comes out and the cast to
    // int cannot overflow. The unsigned char cast is needed because isdigit is undefined for
    // negative values, which accented bytes can be.
    for (; i < N && std::isdigit(static_cast<unsigned char>(campo[i])) && n < 100000; ++i) n = n * 10 + (campo[i] - '0');
    return static_cast<int>(bNegativo ? -n : n);
}

// Guards the lookups by scenario number into the names and the economic values.
bool CenarioValido(int n) { return n >= 0 && n < NUM_CENARIOS; }

// The width of six pads short numbers on the left: 7.5 takes two leading blanks.
std::string Taxa(double d) { return FormatarComVirgula("%6.2f", d) + " %"; }

// Paragraph formats for the insertion point: alignment, bullets on or off, tab stops.
PARAFORMAT FormatoAlinhamento() {
    PARAFORMAT pf;
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = PFA_LEFT;
    return pf;
}
// The tab stops are named in the mask both when switching on and when switching off, so the second
// call addresses the same properties as the first.
PARAFORMAT FormatoMarcadores(bool bLigados, bool bTabulacoes) {
    PARAFORMAT pf;
    pf.dwMask = PFM_NUMBERING | (bTabulacoes ? PFM_TABSTOPS : 0u);
    pf.wNumbering = bLigados ? PFN_BULLET : 0;
    if (bTabulacoes && bLigados) {
        pf.cTabCount = 2;
        pf.rgxTabs[0] = 283;
        pf.rgxTabs[1] = 2834;
    }
    return pf;
}

// Holds the wait cursor for a scope. Qt stacks override cursors, so each set needs exactly one
// restore; a copy would restore twice, hence no copying.
class CCursorEspera {
public:
    CCursorEspera() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CCursorEspera() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
    CCursorEspera(const CCursorEspera&) = delete;
    CCursorEspera& operator=(const CCursorEspera&) = delete;
};

} // namespace

double CalcularValorEconomicoMedio(const RegistroEstudo& r) {
    if (!r.bCalculado) return 0;
    const double* v = r.adValorEconomico;
    // Index 3 is skipped, so the divisor is 5: values 10, 20, 30, 40 and 50 give 30.
    return (v[0] + v[1] + v[2] + v[4] + v[5]) / 5.0;
}

void AdotarValor(RegistroEstudo& r) {
    if (!r.bCalculado) return;
    const double m = CalcularValorEconomicoMedio(r);
    // With a replacement cost of 80 and a mean of 100, 80 is adopted; with 120 it is 100.
    r.dValorAdotado = r.dValorReedicao < m ? r.dValorReedicao : m;
}

// Reads day, month and year at offsets 0, 3 and 6, so "11/05/2026" gives 11, 5 and 2026; the
// separators themselves are not checked.
std::string TextoDataCriacao(const RegistroEstudo& r) {
    const QDate data(InteiroNoCampo(r.szDataCriacao, 6), InteiroNoCampo(r.szDataCriacao, 3),
                     InteiroNoCampo(r.szDataCriacao, 0));
    // The years the system's date call takes; anything else is a damaged field, shown as it is.
    if (!data.isValid() || data.year() < 1601 || data.year() > 30827) return cp1252::paraUtf8(r.szDataCriacao);
    return QLocale().toString(data, QLocale::LongFormat).left(256).toStdString();
}

std::vector<BlocoResumo> MontarBlocosResumo(const RegistroEstudo& r, int nAnos) {
    using P = BlocoResumo::Paragrafos;
    // With a scenario out of range the summary is still built, showing an empty scenario name and
    // an economic value of 0.
    const bool bCenario = CenarioValido(r.nCenario);
    const std::string nome = cp1252::paraUtf8(r.szNomeEmpreendimento);
    const int* q = r.anQuantidade;
    const std::string contagens = "Total de Produtos: " + FormatarComVirgula("%2d", q[QTD_PRODUTOS]) + "\r\n" +
                                  "Total de Insumos Principais: " + FormatarComVirgula("%2d", q[QTD_INSUMOS_PRINCIPAIS]) +
                                  "\r\n" + "Total de Demais Insumos: " + FormatarComVirgula("%4d", q[QTD_DEMAIS_INSUMOS]) +
                                  "\r\n" + "Total de Equipamentos: " + FormatarComVirgula("%4d", q[QTD_EQUIPAMENTOS]) +
                                  "\r\n" + "Total de Benfeitorias: " + FormatarComVirgula("%4d", q[QTD_BENFEITORIAS]) +
                                  "\r\n";
    const std::string taxas =
        "\tTaxa de Remuneração: " + Taxa(r.dTaxaRemuneracao) + "\r\n" +
        "\tTaxa de Risco: " + Taxa(CalcularTaxaCenario(r.dTaxaRisco, r.dVariacaoRisco, r.nCenario)) + "\r\n" +
        "\tTaxa de Atratividade: " +
        Taxa(CalcularTaxaComposta(r.dTaxaRemuneracao, r.dTaxaRisco, r.dVariacaoRisco, r.nCenario)) + "\r\n" +
        "\tPerído econômicamente ativo: " + FormatarComVirgula("%i anos", nAnos) + "\r\n" +
        "\tCenário em estudo: " + (bCenario ? g_szNomesCenarios[r.nCenario] : "") + "\r\n";
    // The mean is computed afresh here, but the adopted value is read from the record, so
    // AdotarValor must have run first.
    const std::string valores =
        "\tValor Econômico do Empreendimento: " + FormatarValor(bCenario ? r.adValorEconomico[r.nCenario] : 0.0, 2) +
        "\r\n" + "\tValor Econômico Médio: " + FormatarValor(CalcularValorEconomicoMedio(r), 2) + "\r\n" +
        "\tValor de Reedição: " + FormatarValor(r.dValorReedicao, 2) + "\r\n" +
        "\tValor Adotado: " + FormatarValor(r.dValorAdotado, 2) + "\r\n";
    // Every text ends in a line break, so the next block starts in a paragraph of its own.
    return {
        {true, P::Simples, "\r\n\r\n\r\n\r\nEmpreendimento:\r\n\r\n"},
        {false, P::Simples, nome + "\r\n\n\n"},
        {true, P::Simples, "Data de criação:\r\n\n"},
        {false, P::Simples, TextoDataCriacao(r) + "\r\n"},
        {true, P::Simples, "\r\n\r\nInformações Complementares:\r\n\r\n"},
        {false, P::Marcadores, contagens},
        {true, P::Simples, "\r\n\r\nTaxas Adotadas:\r\n\r\n"},
        {false, P::MarcadoresTabulacoes, taxas},
        {true, P::Simples, "\r\n\r\nAvaliação do Empreendimento:\r\n\r\n"},
        {false, P::MarcadoresTabulacoes, valores},
    };
}

CHARFORMAT FormatoInicialResumo() {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_UNDERLINE | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET;
    cf.dwEffects = CFE_BOLD | CFE_UNDERLINE;
    cf.yHeight = 200;
    cf.yOffset = 0;
    cf.crTextColor = 0;
    cf.bCharSet = 0;
    cf.bPitchAndFamily = 0;
    CopiarFaceFormato(cf.szFaceName, "Arial");
    return cf;
}

CHARFORMAT FormatoCabecalhoResumo() {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_UNDERLINE;
    cf.dwEffects = CFE_BOLD | CFE_UNDERLINE;
    return cf;
}

CHARFORMAT FormatoCorpoResumo() {
    CHARFORMAT cf;
    // Naming bold and underline in the mask with no effects set turns both off; font, size and
    // colour stay as the initial format left them.
    cf.dwMask = CFM_BOLD | CFM_UNDERLINE;
    cf.dwEffects = 0;
    return cf;
}

void EscreverResumoEstudo(CQuorimexDoc& doc, CDestinoResumo& destino) {
    if (!doc.m_pEstudo) return;
    RegistroEstudo& r = *doc.m_pEstudo;
    destino.DefinirFormatoCaracteres(FormatoInicialResumo());
    destino.DefinirFormatoParagrafo(FormatoAlinhamento());
    const CCursorEspera espera;
    AdotarValor(r);
    for (const BlocoResumo& b : MontarBlocosResumo(r, doc.GetNumAnosAtual())) {
        destino.DefinirFormatoCaracteres(b.bCabecalho ? FormatoCabecalhoResumo() : FormatoCorpoResumo());
        const bool bMarcadores = b.paragrafos != BlocoResumo::Paragrafos::Simples;
        const bool bTabulacoes = b.paragrafos == BlocoResumo::Paragrafos::MarcadoresTabulacoes;
        if (bMarcadores) destino.DefinirFormatoParagrafo(FormatoMarcadores(true, bTabulacoes));
        destino.SubstituirSelecao(b.texto);
        // The block's final line break has already moved the insertion point to a new paragraph,
        // so this ends the list there and the bullets above remain.
        if (bMarcadores) destino.DefinirFormatoParagrafo(FormatoMarcadores(false, bTabulacoes));
    }
}
