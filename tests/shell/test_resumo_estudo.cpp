// The summary "Resultados" writes into a report: the blocks in order with their formats and
// figures, the adopted value rule, an uncalculated study, and creation dates good and damaged.
#include "model/CModuloCalculo.h"
#include "model/EstudoTeste.h"
#include "model/NumeroTexto.h"
#include "model/Taxas.h"
#include "platform/core/TextoDecimal.h"
#include "platform/richtext/CRichEditCtrl.h"
#include "shell/ResumoEstudo.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// What a target was asked, in order: "C" character format, "P" paragraph format, "T" text.
struct Pedido {
    // Says which other member counts: cf for 'C', pf for 'P', texto for 'T'. The remaining ones
    // are value-initialised and carry no meaning.
    char tipo;
    CHARFORMAT cf;
    PARAFORMAT pf;
    std::string texto;
};

// Records the calls instead of formatting anything, so a test can check their order and contents.
// The text is copied into a std::string because a string_view does not keep its characters alive
// after the call.
class DestinoGravado : public CDestinoResumo {
public:
    void DefinirFormatoCaracteres(const CHARFORMAT& cf) override { m_pedidos.push_back({'C', cf, {}, {}}); }
    void DefinirFormatoParagrafo(const PARAFORMAT& pf) override { m_pedidos.push_back({'P', {}, pf, {}}); }
    void SubstituirSelecao(std::string_view s) override { m_pedidos.push_back({'T', {}, {}, std::string(s)}); }
    std::vector<Pedido> m_pedidos;
};

// Six products, one main input, 12 equipment items and 3 improvements, in scenario 1.
void MontarEstudo(EstudoTeste& e) {
    RegistroEstudo& r = e.Estudo();
    // The record holds single-byte Latin-1 text (\xED is í), while the summary is expected in
    // UTF-8. A name with accents therefore also tests the conversion.
    std::strcpy(r.szNomeEmpreendimento, "Latic\xEDnio S\xE3o Jos\xE9");
    std::strcpy(r.szDataCriacao, "05/11/2013");
    for (int i = 0; i < 6; ++i) e.AdicionarProduto({100});
    e.AdicionarInsumoPrincipal({10});
    for (int i = 0; i < 12; ++i) e.AdicionarEquipamento({1});
    for (int i = 0; i < 3; ++i) e.AdicionarBenfeitoria({1});
    r.bPeriodoPelaTMA = 1;
    r.dTaxaRemuneracao = 12.3456;
    r.dTaxaRisco = 2;
    r.dVariacaoRisco = 0.5;
    r.nCenario = 1;
    r.bCalculado = 1;
    // The mean takes scenarios 0, 1, 2, 4 and 5: 15000000.5 / 5 = 3000000.1. The huge values at 3
    // and 6 would spoil that figure visibly if either were counted.
    const double valores[NUM_CENARIOS] = {1000000.5, 2000000, 3000000, 9e9, 4000000, 5000000, -9e9};
    std::memcpy(r.adValorEconomico, valores, sizeof valores);
    r.dValorReedicao = 2500000.25;
    // A marker that differs from every expected result, so a test can tell that writing the
    // summary replaced it.
    r.dValorAdotado = 17;
}

// The width of 6 pads on the left: 2.5 becomes "  2,50 %", with two spaces before the digit.
std::string Taxa(double d) { return FormatarComVirgula("%6.2f", d) + " %"; }

class ResumoEstudo : public ::testing::Test {
protected:
    void SetUp() override { MontarEstudo(m_estudo); }
    RegistroEstudo& R() { return m_estudo.Estudo(); }
    // Each call records into a fresh target, so indices in the result start at the first request
    // of that one summary. The record in m_estudo is shared with the test and may be changed by
    // the call.
    std::vector<Pedido> Escrever() {
        DestinoGravado d;
        EscreverResumoEstudo(m_estudo.Doc(), d);
        return d.m_pedidos;
    }
    EstudoTeste m_estudo;
};

TEST_F(ResumoEstudo, WritesTheBlocksInOrderWithTheirFormatsAndFigures) {
    const std::vector<Pedido> p = Escrever();
    const RegistroEstudo& r = R();
    // Built with the same default QLocale that the summary is expected to use, so the comparison
    // holds whatever locale the machine runs in.
    const std::string data = QLocale().toString(QDate(2013, 11, 5), QLocale::LongFormat).toStdString();
    const std::string anos = std::to_string(m_estudo.Doc().GetNumAnosAtual()) + " anos";
    // The expected text has the plural "anos", so the fixture must span more than one year.
    ASSERT_GT(m_estudo.Doc().GetNumAnosAtual(), 1);
    struct Bloco {
        bool bCabecalho;
        int nTabs; // -1: no bullets; else bullets with this many tab stops
        std::string texto;
    };
    // Headings and bodies alternate, ten blocks in all. The mixed "\r\n" and "\n" endings are part
    // of the expected text and are compared exactly.
    const Bloco esperado[] = {
        {true, -1, "\r\n\r\n\r\n\r\nEmpreendimento:\r\n\r\n"},
        {false, -1, "Laticínio São José\r\n\n\n"},
        {true, -1, "Data de criação:\r\n\n"},
        {false, -1, data + "\r\n"},
        {true, -1, "\r\n\r\nInformações Complementares:\r\n\r\n"},
        {false, 0,
         "Total de Produtos:  6\r\nTotal de Insumos Principais:  1\r\nTotal de Demais Insumos:    0\r\n"
         "Total de Equipamentos:   12\r\nTotal de Benfeitorias:    3\r\n"},
        {true, -1, "\r\n\r\nTaxas Adotadas:\r\n\r\n"},
        {false, 2,
         "\tTaxa de Remuneração:  12,35 %\r\n\tTaxa de Risco: " + Taxa(CalcularTaxaCenario(2, 0.5, 1)) +
             "\r\n\tTaxa de Atratividade: " + Taxa(CalcularTaxaComposta(12.3456, 2, 0.5, 1)) +
             "\r\n\tPerído econômicamente ativo: " + anos + "\r\n\tCenário em estudo: Cenário Otimista\r\n"},
        {true, -1, "\r\n\r\nAvaliação do Empreendimento:\r\n\r\n"},
        {false, 2,
         // Mean of scenarios 0, 1, 2, 4, 5: 3 000 000,1; the replacement cost is below it.
         "\tValor Econômico do Empreendimento: 2.000.000,00\r\n\tValor Econômico Médio: 3.000.000,10\r\n"
         "\tValor de Reedição: 2.500.000,25\r\n\tValor Adotado: 2.500.000,25\r\n"},
    };
    // The table above computes its risk rate with the same function as the model, so an error
    // there could pass unnoticed. This literal pins the figure for scenario 1.
    EXPECT_EQ(Taxa(CalcularTaxaCenario(2, 0.5, 1)), "  2,50 %");

    // The insertion point's format first: bold underlined Arial of 10 points in black, left aligned.
    ASSERT_GE(p.size(), 2u);
    ASSERT_EQ(p[0].tipo, 'C');
    EXPECT_EQ(p[0].cf.dwMask, CFM_BOLD | CFM_UNDERLINE | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET);
    EXPECT_EQ(p[0].cf.dwEffects, CFE_BOLD | CFE_UNDERLINE);
    // Character heights are in twips, twenty to a point, so 200 is 10 points.
    EXPECT_EQ(p[0].cf.yHeight, 200);
    EXPECT_EQ(p[0].cf.crTextColor, 0u);
    EXPECT_STREQ(p[0].cf.szFaceName, "Arial");
    ASSERT_EQ(p[1].tipo, 'P');
    EXPECT_EQ(p[1].pf.dwMask, PFM_ALIGNMENT);
    EXPECT_EQ(p[1].pf.wAlignment, PFA_LEFT);

    // The two requests checked above come before the blocks. A plain block then takes two requests
    // (C, T) and a bulleted one four (C, P, T, P), so seven plain and three bulleted blocks end at
    // 2 + 14 + 12 = 28.
    std::size_t i = 2;
    for (const Bloco& b : esperado) {
        SCOPED_TRACE(b.texto);
        ASSERT_LT(i, p.size());
        ASSERT_EQ(p[i].tipo, 'C');
        EXPECT_EQ(p[i].cf.dwMask, CFM_BOLD | CFM_UNDERLINE); // face, size and colour stay
        EXPECT_EQ(p[i].cf.dwEffects, b.bCabecalho ? CFE_BOLD | CFE_UNDERLINE : 0u);
        ++i;
        // Tab stops enter the mask just for blocks that have them. The totals block, with none,
        // must change the numbering alone.
        const std::uint32_t nMascara = PFM_NUMBERING | (b.nTabs > 0 ? PFM_TABSTOPS : 0u);
        if (b.nTabs >= 0) {
            ASSERT_EQ(p[i].tipo, 'P');
            EXPECT_EQ(p[i].pf.dwMask, nMascara);
            EXPECT_EQ(p[i].pf.wNumbering, PFN_BULLET);
            ASSERT_EQ(p[i].pf.cTabCount, b.nTabs);
            if (b.nTabs == 2) {
                EXPECT_EQ(p[i].pf.rgxTabs[0], 283);
                EXPECT_EQ(p[i].pf.rgxTabs[1], 2834);
            }
            ++i;
        }
        ASSERT_EQ(p[i].tipo, 'T');
        EXPECT_EQ(p[i].texto, b.texto);
        ++i;
        if (b.nTabs >= 0) { // bullets off, and no tab stops where there were some
            ASSERT_EQ(p[i].tipo, 'P');
            EXPECT_EQ(p[i].pf.dwMask, nMascara);
            EXPECT_EQ(p[i].pf.wNumbering, 0);
            EXPECT_EQ(p[i].pf.cTabCount, 0);
            ++i;
        }
    }
    // Nothing may follow the last block, so an extra trailing request fails here.
    EXPECT_EQ(i, p.size());
    // Writing the summary also stores the adopted value, here the replacement cost because it is
    // below the mean of 3000000.1. The document must still not count as modified.
    EXPECT_EQ(r.dValorAdotado, 2500000.25);
    EXPECT_FALSE(m_estudo.Doc().IsModified());
}

TEST(ResumoEstudoCalculado, TheValuesAreTheEnginesAsShownText) {
    // A study the engine values (three years, taxes, costs, depreciation), as the calculation
    // dialog leaves it before it saves.
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    CModuloCalculo calculo;
    // The engine reads its study through m_pDoc, so this is set before PrepararCalculo, which in
    // turn has to succeed before ExecutarCalculo.
    calculo.m_pDoc = &e.Doc();
    ASSERT_TRUE(calculo.PrepararCalculo());
    ASSERT_TRUE(calculo.ExecutarCalculo());
    RegistroEstudo& r = e.Estudo();
    r.bCalculado = 1;
    r.nCenario = 4;
    const double* v = r.adValorEconomico;
    // With a zero here the expected "0,00" would also match a summary that failed to pick up the
    // engine's value.
    ASSERT_NE(v[4], 0.0);
    // Scenarios 3 and 6 stay out, as in the model's mean. The stored adopted value is compared for
    // exact equality below, so this expression must round to the same double.
    const double m = (v[0] + v[1] + v[2] + v[4] + v[5]) / 5.0;
    // One unit on either side of the mean makes each branch of the rule win once: m - 1 adopts the
    // replacement cost, m + 1 the mean.
    for (double dReedicao : {m - 1, m + 1}) {
        r.dValorReedicao = dReedicao;
        DestinoGravado d;
        EscreverResumoEstudo(e.Doc(), d);
        ASSERT_GE(d.m_pedidos.size(), 2u);
        // The last block is bulleted, so its four requests end with the one that turns bullets
        // off, and its text is second from the end.
        EXPECT_EQ(d.m_pedidos[d.m_pedidos.size() - 2].texto,
                  "\tValor Econômico do Empreendimento: " + FormatarValor(v[4], 2) + "\r\n\tValor Econômico Médio: " +
                      FormatarValor(m, 2) + "\r\n\tValor de Reedição: " + FormatarValor(dReedicao, 2) +
                      "\r\n\tValor Adotado: " + FormatarValor(std::min(m, dReedicao), 2) + "\r\n");
        EXPECT_EQ(r.dValorAdotado, std::min(m, dReedicao));
        const std::string anos = "\tPerído econômicamente ativo: " + std::to_string(e.Doc().GetNumAnosAtual()) + " anos\r\n";
        // Counting back from the end, the values block takes four requests and its heading two.
        // The rates block fills the four before those, with its text at size - 8.
        EXPECT_NE(d.m_pedidos[d.m_pedidos.size() - 8].texto.find(anos), std::string::npos);
        EXPECT_NE(d.m_pedidos[d.m_pedidos.size() - 8].texto.find("\tCenário em estudo: Cenário Pessimista\r\n"),
                  std::string::npos);
    }
}

// Covers a cost below, equal to and above the mean, and a negative one, which is adopted as it
// stands because it is the smaller.
TEST_F(ResumoEstudo, AdoptsTheSmallerOfTheReplacementCostAndTheMean) {
    const double m = 3000000.1; // the mean of the fixture's five scenarios
    struct Caso {
        double dReedicao, dAdotado;
    } const casos[] = {{2500000.25, 2500000.25}, {m, m}, {4e6, m}, {-1, -1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dReedicao);
        R().dValorReedicao = c.dReedicao;
        EXPECT_DOUBLE_EQ(CalcularValorEconomicoMedio(R()), m);
        AdotarValor(R());
        // Exact equality works with the literal m: the five values add up to exactly 15000000.5,
        // and dividing by 5 rounds to the same double as 3000000.1.
        EXPECT_EQ(R().dValorAdotado, c.dAdotado);
    }
}

// Without a calculation the mean shows as 0,00 and must not enter the rule, or the smaller-of-two
// choice would replace the stored value with zero. The chosen scenario's value and the replacement
// cost are still printed.
TEST_F(ResumoEstudo, AnUncalculatedStudyShowsAZeroMeanAndKeepsTheStoredAdoptedValue) {
    R().bCalculado = 0;
    R().dValorAdotado = 1234567.891;
    const std::vector<Pedido> p = Escrever();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[p.size() - 2].texto,
              "\tValor Econômico do Empreendimento: 2.000.000,00\r\n\tValor Econômico Médio: 0,00\r\n"
              "\tValor de Reedição: 2.500.000,25\r\n\tValor Adotado: 1.234.567,89\r\n");
    EXPECT_EQ(R().dValorAdotado, 1234567.891);
}

// Only a real date at the fixed positions turns into the long form. Anything else comes back as
// typed, converted to UTF-8, including a day the month lacks (31/02) and the year 1600, which
// QDate itself would accept.
TEST_F(ResumoEstudo, ACreationDateThatIsNoDatePrintsAsItStands) {
    struct Caso {
        const char* campo; // up to 11 bytes
        std::string texto;
    } const casos[] = {
        {"05/11/2013", QLocale().toString(QDate(2013, 11, 5), QLocale::LongFormat).toStdString()},
        {"5/11/2013", "5/11/2013"}, // the fields out of place: month 1, year 13
        {"05/11/1600", "05/11/1600"},
        {"", ""},
        {"00/00/0000", "00/00/0000"},
        {"31/02/2013", "31/02/2013"},
        {"ab/cd/efgh", "ab/cd/efgh"},
        {"05/11/\xE9\xE9", "05/11/éé"},
        {"99999999999", "99999999999"}, // no terminator: the field's 11 bytes, not beyond
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // Clearing the whole field first leaves a zero after the shorter cases and removes what
        // the previous case left behind.
        std::memset(R().szDataCriacao, 0, sizeof R().szDataCriacao);
        // memcpy limited to the field's size, not strcpy, because the eleven-character case fills
        // the field and leaves no room for a terminator.
        std::memcpy(R().szDataCriacao, c.campo, std::min(std::strlen(c.campo), sizeof R().szDataCriacao));
        EXPECT_EQ(TextoDataCriacao(R()), c.texto);
    }
}

// Index 9 lies beyond the seven scenario values. The name must come out empty and the value as
// 0,00, without reading past the array.
TEST_F(ResumoEstudo, AScenarioOutOfRangeNamesNoneAndShowsNoValue) {
    R().nCenario = 9;
    const std::vector<BlocoResumo> b = MontarBlocosResumo(R(), 5);
    ASSERT_EQ(b.size(), 10u);
    // Headings sit at even indices and bodies at odd ones, so 7 is the rates body and 9 the values
    // body.
    EXPECT_NE(b[7].texto.find("\tCenário em estudo: \r\n"), std::string::npos);
    EXPECT_NE(b[9].texto.find("\tValor Econômico do Empreendimento: 0,00\r\n"), std::string::npos);
}

// Runs the same summary into the real control and reads the formats back, which shows that the
// requests recorded in the other tests have their effect on actual text.
TEST_F(ResumoEstudo, TheRichTextControlReceivesTheSummaryWithItsFormats) {
    CRichEditCtrl controle;
    CDestinoControle destino(controle);
    EscreverResumoEstudo(m_estudo.Doc(), destino);
    const QString texto = controle.toPlainText();
    EXPECT_TRUE(texto.contains("Total de Benfeitorias:    3")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("\tValor Adotado: 2.500.000,25"));
    // Finds the first occurrence, the opening heading. "Avaliação do Empreendimento:" further down
    // contains the same word.
    const long nTitulo = texto.indexOf("Empreendimento:");
    const long nNome = texto.indexOf("Laticínio");
    ASSERT_GE(nTitulo, 0);
    ASSERT_GE(nNome, 0);
    CHARFORMAT cf;
    controle.SetSel(nTitulo, nTitulo + 5);
    controle.GetSelectionCharFormat(cf);
    // Masked to the two bits under test, since the control may report other effects as well.
    EXPECT_EQ(cf.dwEffects & (CFE_BOLD | CFE_UNDERLINE), CFE_BOLD | CFE_UNDERLINE);
    EXPECT_STREQ(cf.szFaceName, "Arial");
    EXPECT_EQ(cf.yHeight, 200);
    controle.SetSel(nNome, nNome + 5);
    controle.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.dwEffects & (CFE_BOLD | CFE_UNDERLINE), 0u);
    PARAFORMAT pf;
    const long nTaxa = texto.indexOf("\tTaxa de Risco");
    // An empty selection just past the tab is enough, as paragraph format belongs to the whole
    // paragraph. Bullets and tab stops found here also show that turning them off after the block
    // left its paragraphs alone.
    controle.SetSel(nTaxa + 1, nTaxa + 1);
    controle.GetParaFormat(pf);
    EXPECT_EQ(pf.wNumbering, PFN_BULLET);
    EXPECT_EQ(pf.cTabCount, 2);
}

} // namespace
