// Message boxes by string id or text, answered by the test; the boxes the program shows,
// with their Portuguese buttons, icons and default button; colour and font dialogs through
// their service; the clipboard's text of cells.
#include "platform/AreaTransferencia.h"
#include "platform/Prompts.h"

#include "resources/Strings.h"
#include "resources/ids.h"
#include "support/PromptsRoteirizados.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Mensagens, BoxesByIdOrTextAreAnsweredByTheTest) {
    PromptsRoteirizados prompts;
    // Expectations are used up in the order they are queued, so they must follow the order of the
    // calls below. A box given by text has no string id, and its expectation carries 0 instead.
    prompts.EsperarMensagem(IDP_PRODUTO_NECESSARIO, IDOK).EsperarMensagem(0, IDNO).EsperarMensagem(IDP_PERGUNTA_SALVAR, IDCANCEL);
    EXPECT_EQ(AfxMessageBox(IDP_PRODUTO_NECESSARIO, MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(AfxMessageBox("Continuar?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxFormatMessageBox(IDP_PERGUNTA_SALVAR, "a.qrx", MB_YESNOCANCEL), IDCANCEL);
    ASSERT_EQ(prompts.m_mensagens.size(), 3u);
    EXPECT_EQ(prompts.m_mensagens[0].texto, "É necessário definir pelo menos um produto!");
    EXPECT_EQ(prompts.m_mensagens[1].texto, "Continuar?");
    // The argument takes its place inside the string loaded by id before the box is asked, so the
    // recorded text already holds the file name.
    EXPECT_EQ(prompts.m_mensagens[2].texto, "Deseja salvar as alterações em a.qrx?");
}

// As the framework shows them: a box with only an OK button that names no icon gets the warning
// icon, whichever way it is asked; any other box keeps what it names (a question none).
TEST(Mensagens, AnOkOnlyBoxWithoutAnIconGetsTheWarningIcon) {
    // Each row pairs the type a caller passes with the type that must reach the prompt service.
    // Only the first row differs: the others name an icon or have more than one button.
    const struct {
        unsigned nPedido, nMostrado;
    } casos[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
        {MB_OK | MB_ICONSTOP, MB_OK | MB_ICONSTOP},
        {MB_OKCANCEL, MB_OKCANCEL},
        {MB_YESNO, MB_YESNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, MB_YESNOCANCEL | MB_DEFBUTTON2},
    };
    for (const auto& c : casos) {
        PromptsRoteirizados prompts;
        // The answers are left at their default because only the recorded type matters here. The
        // three expectations cover the three ways to ask: by id, by text and by id with an
        // argument.
        prompts.EsperarMensagem(IDP_PRODUTO_NECESSARIO).EsperarMensagem(0).EsperarMensagem(IDP_PERGUNTA_SALVAR);
        AfxMessageBox(IDP_PRODUTO_NECESSARIO, c.nPedido);
        AfxMessageBox("Deseja excluir o dado 0002 ?", c.nPedido);
        AfxFormatMessageBox(IDP_PERGUNTA_SALVAR, "a.qrx", c.nPedido);
        ASSERT_EQ(prompts.m_mensagens.size(), 3u);
        for (const PedidoMensagem& p : prompts.m_mensagens) EXPECT_EQ(p.nTipo, c.nMostrado) << c.nPedido;
    }
}

// botoes and respostas run in parallel: the button at index i must give the answer at index i.
// nPadrao counts in this order too, not in the order Qt lays the buttons out.
struct CasoCaixa {
    unsigned nTipo;
    std::vector<std::string> botoes;
    std::vector<int> respostas;
    QMessageBox::Icon icone;
    int nPadrao; // index of the default button
};

class Caixas : public ::testing::TestWithParam<CasoCaixa> {};

TEST_P(Caixas, ButtonsIconAndDefaultAreThePlatforms) {
    const CasoCaixa& c = GetParam();
    PedidoMensagem p;
    p.texto = "Texto";
    p.nTipo = c.nTipo;
    auto caixa = CriarCaixaMensagem(p);
    EXPECT_EQ(caixa->windowTitle(), "Quorimex");
    EXPECT_EQ(caixa->icon(), c.icone);
    QList<QAbstractButton*> botoes = caixa->buttons();
    // The loops below look up every expected button, so a wrong count ends the test here before
    // anything is indexed.
    ASSERT_EQ(botoes.size(), qsizetype(c.botoes.size()));
    std::vector<std::string> textos;
    std::vector<int> respostas;
    for (QAbstractButton* b : botoes) {
        textos.push_back(b->text().toStdString());
        // The answer travels with the button as a dynamic property, which lets it be checked
        // without pressing anything.
        respostas.push_back(b->property("qrxResposta").toInt());
    }
    // Qt orders buttons by role; compare as sets of (text, answer).
    for (std::size_t i = 0; i < c.botoes.size(); ++i) {
        // textos, respostas and botoes were filled in one pass over the same list, so the position
        // found in textos is valid in all of them.
        auto it = std::find(textos.begin(), textos.end(), c.botoes[i]);
        ASSERT_NE(it, textos.end()) << c.botoes[i];
        EXPECT_EQ(respostas[std::size_t(it - textos.begin())], c.respostas[i]) << c.botoes[i];
    }
    ASSERT_NE(caixa->defaultButton(), nullptr);
    EXPECT_EQ(caixa->defaultButton()->text().toStdString(), c.botoes[std::size_t(c.nPadrao)]);
    // Pressing a button gives its answer.
    caixa->show();
    // One box serves for every answer. The first click already closes it, but click() still works
    // on a hidden button that is enabled, and RespostaDe must follow the latest one pressed.
    for (std::size_t i = 0; i < c.botoes.size(); ++i) {
        auto it = std::find(textos.begin(), textos.end(), c.botoes[i]);
        botoes[it - textos.begin()]->click();
        EXPECT_EQ(RespostaDe(*caixa), c.respostas[i]);
    }
}

// Without a default flag the first button is the default; MB_DEFBUTTON2 gives index 1, "&Não", and
// MB_DEFBUTTON3 index 2, "&Ignorar". Plain MB_OK has no icon at this level: the warning icon is
// added earlier, before the request reaches the service.
INSTANTIATE_TEST_SUITE_P(
    Tipos, Caixas,
    ::testing::Values(
        CasoCaixa{MB_OK, {"OK"}, {IDOK}, QMessageBox::NoIcon, 0},
        CasoCaixa{MB_OK | MB_ICONEXCLAMATION, {"OK"}, {IDOK}, QMessageBox::Warning, 0},
        CasoCaixa{MB_YESNOCANCEL | MB_ICONQUESTION, {"&Sim", "&Não", "Cancelar"}, {IDYES, IDNO, IDCANCEL}, QMessageBox::Question, 0},
        CasoCaixa{MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2, {"&Sim", "&Não"}, {IDYES, IDNO}, QMessageBox::Critical, 1},
        CasoCaixa{MB_OKCANCEL | MB_ICONINFORMATION, {"OK", "Cancelar"}, {IDOK, IDCANCEL}, QMessageBox::Information, 0},
        CasoCaixa{MB_RETRYCANCEL, {"&Repetir", "Cancelar"}, {IDRETRY, IDCANCEL}, QMessageBox::NoIcon, 0},
        CasoCaixa{MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {"&Anular", "&Repetir", "&Ignorar"}, {IDABORT, IDRETRY, IDIGNORE},
                  QMessageBox::NoIcon, 2}));

// Stands in for the colour and font dialogs: it records the value each dialog starts from and
// returns the prepared answer. An empty optional means the user cancelled, which is the state
// until a test sets one.
class DialogosRoteirizados : public ServicoDialogosComuns {
public:
    std::optional<COLORREF> cor(COLORREF inicial) override {
        m_corPedida = inicial;
        return m_cor;
    }
    std::optional<RegistroFonte> fonte(const RegistroFonte& inicial) override {
        m_fontePedida = inicial;
        return m_fonte;
    }
    std::optional<COLORREF> m_cor;
    std::optional<RegistroFonte> m_fonte;
    COLORREF m_corPedida = 0;
    RegistroFonte m_fontePedida;
};

TEST(DialogosComuns, ColourAndFontAreAnsweredByTheService) {
    DialogosRoteirizados s;
    // instalar returns the service that was there before. It has to be put back at the end, since
    // s lives on this test's stack.
    auto* antes = dialogos_comuns::instalar(&s);
    CColorDialog cd(RGB(1, 2, 3));
    EXPECT_EQ(cd.DoModal(), IDCANCEL);
    EXPECT_EQ(s.m_corPedida, RGB(1, 2, 3));
    s.m_cor = RGB(250, 250, 219);
    EXPECT_EQ(cd.DoModal(), IDOK);
    EXPECT_EQ(cd.GetColor(), RGB(250, 250, 219));

    RegistroFonte f{"Arial", 200, true, false, true, RGB(255, 0, 0)};
    s.m_fonte = RegistroFonte{"MS Sans Serif", 160, false, true, false, RGB(0, 0, 255)};
    CFontDialog fd(f);
    EXPECT_EQ(fd.DoModal(), IDOK);
    EXPECT_EQ(s.m_fontePedida, f);
    EXPECT_EQ(fd.GetFaceName(), "MS Sans Serif");
    // The record holds the size in twentieths of a point and the dialog reports tenths: 160 is 8
    // points, which GetSize gives as 80.
    EXPECT_EQ(fd.GetSize(), 80);
    dialogos_comuns::instalar(antes);
}

TEST(Fontes, NamesMapToMetricCompatibleFontsAndRecordsRoundTrip) {
    EXPECT_EQ(FamiliaReal("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(FamiliaReal("Arial"), "Liberation Sans");
    EXPECT_EQ(FamiliaReal("Symbol"), "DejaVu Sans");
    RegistroFonte r{"Arial", 170, true, true, true, RGB(9, 8, 7)};
    QFont q = FonteQt(r);
    // 170 twentieths of a point are 8.5 points, so the half point must survive the conversion.
    EXPECT_DOUBLE_EQ(q.pointSizeF(), 8.5);
    EXPECT_TRUE(q.bold() && q.italic() && q.underline());
    // A QFont has no colour, so it is passed separately. The face must come back as "Arial", the
    // name asked for, and not as the family that replaces it on screen.
    EXPECT_EQ(RegistroDeFonte(q, r.cor), r);
}

struct CasoCelulas {
    const char* nome;
    std::string texto;
    std::vector<std::vector<std::string>> celulas;
};

TEST(AreaTransferencia, PastedRowsEndWithCrLfCrOrLf) {
    using V = std::vector<std::vector<std::string>>;
    // A line with n tabs gives n + 1 cells, so a lone tab is two empty cells and a blank line one.
    // A line end after the last row starts no further row, and empty text has no rows at all.
    const CasoCelulas casos[] = {
        {"crlf", "a\tb\r\nc\td", V{{"a", "b"}, {"c", "d"}}},
        {"lf", "a\tb\nc\td\n", V{{"a", "b"}, {"c", "d"}}},
        {"cr", "a\tb\rc\td\r", V{{"a", "b"}, {"c", "d"}}},
        {"empty cells", "\t\r\n1,5\t", V{{"", ""}, {"1,5", ""}}},
        {"blank row", "a\r\n\r\nb", V{{"a"}, {""}, {"b"}}},
        {"nothing", "", V{}},
    };
    for (const auto& c : casos) EXPECT_EQ(area_transferencia::DividirCelulas(c.texto), c.celulas) << c.nome;
    // Joining puts CR LF between rows but none after the last.
    EXPECT_EQ(area_transferencia::JuntarCelulas({{"Produto", "1.234,50"}, {"Insumo", "0,00"}}),
              "Produto\t1.234,50\r\nInsumo\t0,00");
}

TEST(AreaTransferencia, TextGoesOnTheClipboardAndBack) {
    ASSERT_TRUE(area_transferencia::DefinirTexto("Receita\t12,5\r\nCusto\t3"));
    ASSERT_TRUE(area_transferencia::TemTexto());
    auto t = area_transferencia::LerTexto();
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(area_transferencia::DividirCelulas(*t).size(), 2u);
}

} // namespace

namespace {

TEST(SemTela, ModalWindowsWithoutAnAnswerCancelAtOnce) {
    // Nothing installed: the program's own services would show Qt's windows, which here
    // answer Cancel instead of waiting.
    ServicoPromptsQt s;
    PedidoMensagem p;
    p.texto = "Deseja salvar?";
    p.nTipo = MB_YESNOCANCEL;
    EXPECT_EQ(s.mensagem(p), IDCANCEL);
    EXPECT_EQ(s.nomeArquivo(PedidoArquivo{}), std::nullopt);
    // This dialog uses whichever common-dialog service is installed at the moment, so it relies on
    // other tests having restored the former one.
    CColorDialog c;
    EXPECT_EQ(c.DoModal(), IDCANCEL);
}

} // namespace

#include "platform/Janela.h"

#include <QApplication>
#include <QPalette>

namespace {

TEST(Sistema, ColoursMetricsAndTheWaitCursor) {
    QColor base = QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(base.red(), base.green(), base.blue()));
    // The three channels differ, so a swap of red and blue would show.
    EXPECT_EQ(GetRValue(RGB(157, 201, 236)), 157);
    EXPECT_EQ(GetGValue(RGB(157, 201, 236)), 201);
    EXPECT_EQ(GetBValue(RGB(157, 201, 236)), 236);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);

    // Nested waits show the cursor once and take it away with the last.
    std::vector<bool> mudancas;
    // The callback holds a reference to mudancas and must be removed before that vector goes out
    // of scope.
    CCmdTarget::InstalarCursorEspera([&](bool b) { mudancas.push_back(b); });
    {
        // externo raises the count to 1 and reports true, interno to 2 in silence. They are
        // destroyed in reverse order: interno brings it back to 1, and externo to 0, which reports
        // false.
        CWaitCursor externo;
        CWaitCursor interno;
    }
    CCmdTarget::InstalarCursorEspera(nullptr);
    EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
}

} // namespace
