// The application: the command line's switches, the first-run flow and what the command line
// does not do, the options with their defaults, the measurement texts, File New, the report
// Save As prompt, the printer notice, dropped files and the single-instance hand-off.
#include "shell/CMainFrame.h"
#include "shell/CQuorimexApp.h"

#include "editor/TiposDocumento.h"
#include "model/CQuorimexDoc.h"
#include "platform/Perfil.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The path is built from QRX_FIXTURES when that is set. Otherwise it is relative, so the program
// must then be started from the folder that holds tests/fixtures.
std::string Fixture(const char* nome) {
    const char* d = std::getenv("QRX_FIXTURES");
    return std::string(d ? d : "tests/fixtures") + "/" + nome;
}

// ---------------------------------------------------------------- command line
struct CasoLinha {
    // One row: the arguments without a program name, then the values expected in
    // CLinhaComandoInfo. bVazia is true just for the row with no arguments; an unknown switch such
    // as "/tt" already makes the line count as not empty.
    std::vector<std::string> args;
    int bForcarTexto;
    std::string arquivo;
    std::vector<std::string> pedidos;
    bool bVazia;
};

// A plain name goes to m_strFileName, while the names after -dde go to m_pedidosAbrir and leave
// m_strFileName empty. The two kinds of switch combine: "/t -dde a.qrx" sets m_bForcarTexto to 1
// and still gives one open request.
TEST(LinhaComando, SwitchesFileNameAndShellOpenRequests) {
    const CasoLinha casos[] = {
        {{}, 0, "", {}, true},
        {{"/t"}, 1, "", {}, false},
        {{"-t"}, 1, "", {}, false},
        {{"/T"}, 0, "", {}, false}, // upper case: the framework's, and unknown to it
        {{"-T", "a.qrx"}, 0, "a.qrx", {}, false},
        {{"/t", "a.qrx"}, 1, "a.qrx", {}, false},
        {{"t"}, 0, "t", {}, false}, // no flag sign: a file name
        {{"/tt"}, 0, "", {}, false},
        {{"-dde", "a.qrx", "b c.qrx"}, 0, "", {"a.qrx", "b c.qrx"}, false},
        {{"/t", "-dde", "a.qrx"}, 1, "", {"a.qrx"}, false},
        {{"/home/u/a.qrx"}, 0, "/home/u/a.qrx", {}, false}, // an absolute path, not a switch
        {{"-dde", "/home/u/a.qrx"}, 0, "", {"/home/u/a.qrx"}, false},
    };
    for (const CasoLinha& c : casos) {
        // A new application and a new info for each row, so that no switch or request from one row
        // can carry over into the next.
        CQuorimexApp app;
        app.DefinirLinhaComando(c.args);
        CLinhaComandoInfo info;
        app.ParseCommandLine(info);
        // front() on an empty vector is undefined, so the empty row gets a label of its own. Rows
        // that begin with the same switch share a label in the failure text.
        std::string nome = c.args.empty() ? "(vazia)" : c.args.front();
        EXPECT_EQ(info.m_bForcarTexto, c.bForcarTexto) << nome;
        EXPECT_EQ(info.m_strFileName, c.arquivo) << nome;
        EXPECT_EQ(info.m_pedidosAbrir, c.pedidos) << nome;
        EXPECT_EQ(info.m_bVazia, c.bVazia) << nome;
    }
}

// ---------------------------------------------------------------- the running program
class Aplicacao : public ::testing::Test {
protected:
    // Each test starts from an empty profile, so the options begin at their defaults. The
    // novoEstudo hook stands in for the File New dialog: it logs "novo" and reads the two reply
    // members at the moment of the call, so a test can change the reply between commands.
    void SetUp() override {
        perfil::Abrir("Quorimex Software", "Quorimex");
        perfil::Configuracao().clear();
        CQuorimexApp::ganchos() = {};
        CQuorimexApp::ganchos().novoEstudo = [this] {
            m_eventos.push_back("novo");
            return std::pair{m_nRespostaNovo, m_nIndiceNovo};
        };
    }
    // The application is ended while the hook is still installed. After that the hook must go,
    // because it captures this fixture and the hooks are shared by all CQuorimexApp objects. The
    // default locale is process-wide too and would otherwise change the unit that a later test
    // gets by default.
    void TearDown() override {
        Encerrar();
        CQuorimexApp::ganchos() = {};
        QLocale::setDefault(QLocale::c());
    }
    // Start-up with a command line; the posted commands run.
    bool Iniciar(std::vector<std::string> args) {
        // The assignment builds the new application before it destroys the one held, so a test
        // that starts several times calls Encerrar() in between; two applications would otherwise
        // exist for a moment.
        m_pApp = std::make_unique<CQuorimexApp>();
        m_pApp->DefinirLinhaComando(std::move(args));
        bool ok = m_pApp->InitInstance();
        // Two passes: a command handled in the first may post another, and the second delivers it
        // before the caller looks at m_eventos or the documents.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return ok;
    }
    // Without an application this does nothing, so TearDown can call it after a test that has
    // already ended its run or started none. The order matters: the window goes first, then
    // ExitInstance, and the events still queued are delivered while the application object exists.
    void Encerrar() {
        if (!m_pApp) return;
        if (CWnd* w = m_pApp->m_pMainWnd) w->DestroyWindow();
        m_pApp->ExitInstance();
        QCoreApplication::processEvents();
        m_pApp.reset();
    }
    // Valid just between Iniciar() and Encerrar(), since m_pApp is dereferenced unchecked. The
    // result is null when there is no main window or it is of another class.
    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(m_pApp->m_pMainWnd); }
    // Gathers the open documents of all templates in one list, in template order. It is a snapshot
    // of plain pointers: call it again after a command that opens or closes a study.
    std::vector<CDocument*> Documentos() const {
        std::vector<CDocument*> d;
        for (auto& t : m_pApp->Templates())
            for (CDocument* p : t->GetDocuments()) d.push_back(p);
        return d;
    }

    // Declared before m_pApp so that it is destroyed after it: members go in reverse order.
    PromptsRoteirizados m_prompts;
    std::unique_ptr<CQuorimexApp> m_pApp;
    std::vector<std::string> m_eventos;
    // The default reply is a cancel, so the File New that comes with an empty command line opens
    // no study unless a test asks for one.
    int m_nRespostaNovo = IDCANCEL;
    int m_nIndiceNovo = 0;
};

// Three kinds of start are compared through m_eventos: an empty profile gives the tip and then
// File New, the tip switched off leaves File New alone, and an argument of whatever kind
// suppresses both.
TEST_F(Aplicacao, FirstRunShowsTheTipThenFileNewAndAnyArgumentSuppressesBoth) {
    // The tip of the day is dialog 237; it answers Fechar as it comes.
    ExecucaoRoteirizada dica([this](CDialog& d) {
        // Another dialog would be logged as "outro" and so break the comparison of the whole list,
        // instead of passing unnoticed.
        m_eventos.push_back(d.IdModelo() == 237 ? "dica" : "outro");
        return IDCANCEL;
    });
    ASSERT_TRUE(Iniciar({}));
    EXPECT_EQ(m_eventos, (std::vector<std::string>{"dica", "novo"}));
    Encerrar();

    m_eventos.clear();
    // The value reads the opposite way to its name: 1 keeps the tip away at start-up and 0 lets it
    // come.
    perfil::GravarInteiro("Tip", "StartUp", 1);
    ASSERT_TRUE(Iniciar({}));
    EXPECT_EQ(m_eventos, std::vector<std::string>{"novo"}) << "the tip switched off, File New still comes";
    // The tip command works even when the tip is off for start-up.
    Frame()->SendMessage(WM_COMMAND, ID_DICA_DO_DIA);
    EXPECT_EQ(m_eventos.back(), "dica");
    Encerrar();

    // The tip is switched on again, so that the empty log below is due to the argument and not to
    // this setting.
    perfil::GravarInteiro("Tip", "StartUp", 0);
    // A known switch, a switch that means nothing to the program and a plain file name: what
    // counts is that the command line is not empty.
    for (const char* arg : {"/t", "-T", "qualquer"}) {
        m_eventos.clear();
        ASSERT_TRUE(Iniciar({arg}));
        EXPECT_TRUE(m_eventos.empty()) << arg;
        Encerrar();
    }
}

TEST_F(Aplicacao, AStudyNamedOnTheCommandLineOpensNothingAndTheWindowComesUpMaximised) {
    // The stored setting says not maximised, so the maximised window checked below cannot come
    // from it.
    perfil::GravarInteiro("Options", "Maximized", 0);
    ASSERT_TRUE(Iniciar({Fixture("estudo_2p_1i.qrx")}));
    // The name is parsed and kept in m_infoLinhaComando, but start-up does not act on it; compare
    // the -dde start in the last but one test, which does open the same study.
    EXPECT_EQ(m_pApp->m_infoLinhaComando.m_strFileName, Fixture("estudo_2p_1i.qrx"));
    EXPECT_TRUE(Documentos().empty());
    EXPECT_TRUE(m_eventos.empty());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->isMaximized());
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "Quorimex");
    EXPECT_EQ(Frame()->objectName().toStdString(), "QuorimexClass");
    for (unsigned id : {ID_BARRA_PADRAO, ID_BARRA_EDICAO, ID_BARRA_CALCULO, ID_BARRA_FORMATACAO, ID_BARRA_OPCOES})
        EXPECT_NE(Frame()->Barra(id), nullptr) << id;
    // A name that was not opened does not enter the recent file list either.
    EXPECT_EQ(m_pApp->ArquivosRecentes().size(), 0u);
    // The converter paths are the program folder's.
    EXPECT_EQ(g_strConversorWord6, std::string(g_szPastaPrograma) + "/MSWD6_32.WPC");
    EXPECT_EQ(g_strConversorWrite, std::string(g_szPastaPrograma) + "/WRITE32.WPC");
}

// Both parts of the hook's reply count. IDOK with index 1 or 2 opens nothing, index 0 with
// IDCANCEL opens nothing, and just IDOK with index 0 creates a study. The "/t" keeps the start-up
// File New away, so each call comes from the test.
TEST_F(Aplicacao, FileNewOpensAStudyOnlyForTheFirstIndex) {
    ASSERT_TRUE(Iniciar({"/t"}));
    for (int n : {1, 2}) {
        m_nRespostaNovo = IDOK;
        m_nIndiceNovo = n;
        Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
        EXPECT_TRUE(Documentos().empty()) << n;
    }
    m_nRespostaNovo = IDCANCEL;
    m_nIndiceNovo = 0;
    Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_TRUE(Documentos().empty()) << "cancelled";
    // m_nIndiceNovo is still 0 from the cancelled round, so this is the one combination that opens
    // a study.
    m_nRespostaNovo = IDOK;
    // The new study's enterprise data accepted as they come, then saved at once.
    ExecucaoRoteirizada dados([](CDialog&) { return IDOK; });
    PastaTemporaria pasta;
    // The answers are queued before the command is sent, because the questions come up while
    // SendMessage is still running: first yes to saving, then the file's name.
    m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarArquivo(pasta / "novo.qrx");
    Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    ASSERT_EQ(Documentos().size(), 1u);
    EXPECT_NE(dynamic_cast<CQuorimexDoc*>(Documentos().front()), nullptr);
    // The title follows the name under which the study was just saved, which shows that the save
    // went through.
    EXPECT_EQ(Documentos().front()->GetTitle(), "novo.qrx");
}

// The test runs in four stages: the defaults on an empty profile, a save, a load into a second
// object, and a load of damaged values. No stage calls InitInstance; the options are loaded and
// saved directly.
TEST_F(Aplicacao, OptionsHaveTheirDefaultsAndRoundTrip) {
    // The default unit comes from the default locale, so it must be set before CarregarOpcoes().
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    CQuorimexApp a;
    a.CarregarOpcoes();
    EXPECT_EQ(a.m_bSelecaoPalavra, 1);
    EXPECT_EQ(a.ObterUnidade(), 1) << "metric locale: centimetres";
    EXPECT_EQ(a.m_bMaximizada, 0);
    EXPECT_EQ(a.m_rectJanela, (RECT{0, 0, 0, 0}));
    // The sides are in twips, 1440 to the inch: the top and bottom margins are one inch, and left
    // and right about 1,18 inches.
    EXPECT_EQ(a.m_rectMargemPagina, (RECT{1700, 1440, 1700, 1440}));
    EXPECT_EQ(a.m_opcoesRTF.m_nQuebra, 1);
    EXPECT_EQ(a.m_opcoesWord.m_nQuebra, 2);

    // Nothing has been saved yet, so the same object loaded again still takes its unit from the
    // locale and changes from 1 to 0.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    a.CarregarOpcoes();
    EXPECT_EQ(a.ObterUnidade(), 0) << "US locale: inches";

    // The values set here differ from the defaults, so a field that was not saved or not loaded
    // would show up as its default. The negative bottom margin checks that the sign survives.
    a.m_bSelecaoPalavra = 0;
    a.DefinirUnidade(3);
    a.m_bMaximizada = 1;
    a.m_rectJanela = {10, 20, 410, 320};
    a.m_rectMargemPagina = {1000, 900, 800, -700};
    a.m_opcoesTexto.m_nQuebra = 2;
    a.m_opcoesWrite.m_estadoBarras.m_barras = {{59392, false, 4}, {59393, true, 0}};
    a.m_opcoesWrite.m_estadoBarras.m_disposicao = {1, 2, 3};
    a.GravarOpcoes();
    // The stored form: four 32-bit little-endian integers.
    auto bytes = perfil::LerBinario("Options", "PageMargin");
    ASSERT_TRUE(bytes);
    // The order is left, top, right, bottom. 1000 is 0x03E8 and is stored as E8 03 00 00; -700 is
    // 0xFFFFFD44 in two's complement and is stored as 44 FD FF FF.
    EXPECT_EQ(*bytes, (std::vector<unsigned char>{0xE8, 3, 0, 0, 0x84, 3, 0, 0, 0x20, 3, 0, 0, 0x44, 0xFD, 0xFF, 0xFF}));

    // A second object, so that the values can have come from nowhere but the profile.
    CQuorimexApp b;
    b.CarregarOpcoes();
    EXPECT_EQ(b.m_bSelecaoPalavra, 0);
    EXPECT_EQ(b.ObterUnidade(), 3);
    EXPECT_EQ(b.m_bMaximizada, 1);
    EXPECT_EQ(b.m_rectJanela, (RECT{10, 20, 410, 320}));
    EXPECT_EQ(b.m_rectMargemPagina, (RECT{1000, 900, 800, -700}));
    EXPECT_EQ(b.m_opcoesTexto.m_nQuebra, 2);
    EXPECT_EQ(b.m_opcoesWrite.m_estadoBarras, a.m_opcoesWrite.m_estadoBarras);

    // Almost off the screen: discarded. Too short a value: the default stands.
    auto fora = BytesRetangulo({-100, 0, 5, 600});
    perfil::GravarBinario("Options", "FrameRect", fora.data(), fora.size());
    // Three bytes where a rectangle takes sixteen. The length is passed explicitly, so the
    // literal's closing zero is not stored.
    perfil::GravarBinario("Options", "PageMargin", "\1\2\3", 3);
    b.CarregarOpcoes();
    // b held {10, 20, 410, 320} before this load, so a refused value puts the default back and
    // does not just leave the old one standing.
    EXPECT_EQ(b.m_rectJanela, (RECT{0, 0, 0, 0}));
    EXPECT_EQ(b.m_rectMargemPagina, (RECT{1700, 1440, 1700, 1440}));
}

// Page margins that no page could have are a damaged setting: new studies get the default
// margins. Margins within a page's reach, negative ones included, are kept as stored.
TEST_F(Aplicacao, DamagedPageMarginsFallBackToTheDefault) {
    // One stored rectangle and whether it survives loading; where it does not, the default margins
    // are expected.
    struct Caso {
        RECT r;
        bool bMantido;
    };
    // kTwipsMaximoPagina itself is still accepted with either sign, and one twip more is refused.
    // One side out of range is enough. INT_MIN is the case that a test on the absolute value would
    // get wrong, since its positive counterpart does not fit an int.
    const Caso casos[] = {
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, false},
        {{1700, 1440, 1700, INT_MAX}, false},
        {{1700, 1440, kTwipsMaximoPagina + 1, 1440}, false},
        {{1700, -kTwipsMaximoPagina - 1, 1700, 1440}, false},
        {{-kTwipsMaximoPagina, 0, kTwipsMaximoPagina, 720}, true},
    };
    // The same object loads all the rows, so each load has to replace what the row before left in
    // m_rectMargemPagina.
    CQuorimexApp a;
    for (const Caso& c : casos) {
        const auto bytes = BytesRetangulo(c.r);
        perfil::GravarBinario("Options", "PageMargin", bytes.data(), bytes.size());
        a.CarregarOpcoes();
        const RECT esperado = c.bMantido ? c.r : RECT{1700, 1440, 1700, 1440};
        EXPECT_EQ(a.m_rectMargemPagina, esperado)
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }
}

// The options in an application that has not loaded them are not the user's. If ExitInstance saved
// them regardless, the unit and the recent files in the profile would be lost.
TEST_F(Aplicacao, AStartUpEndedBeforeTheSettingsWereReadWritesNoneOfThem) {
    // 3 is the default unit of neither locale tried above, so finding it again means that the
    // stored value was left alone.
    perfil::GravarInteiro("Options", "Units", 3);
    perfil::GravarTexto("Recent File List", "File1", "/estudos/a.qrx");
    {
        CQuorimexApp a; // as a copy that handed its file over and ended
        a.ExitInstance();
    }
    // Opened again before each direct read, so that the check does not depend on the state in
    // which ExitInstance leaves the profile.
    perfil::Abrir("Quorimex Software", "Quorimex");
    // The fallback -1 is no unit used here, so a deleted key could not pass for the stored value.
    EXPECT_EQ(perfil::LerInteiro("Options", "Units", -1), 3);
    EXPECT_EQ(perfil::LerTexto("Recent File List", "File1"), "/estudos/a.qrx");
    // A full run writes them back as they were read.
    ASSERT_TRUE(Iniciar({"/t"}));
    EXPECT_EQ(m_pApp->ObterUnidade(), 3);
    // The entry is listed although this test creates no file at that path.
    ASSERT_EQ(m_pApp->ArquivosRecentes().size(), 1u);
    Encerrar();
    perfil::Abrir("Quorimex Software", "Quorimex");
    EXPECT_EQ(perfil::LerInteiro("Options", "Units", -1), 3);
    EXPECT_EQ(perfil::LerTexto("Recent File List", "File1"), "/estudos/a.qrx");
}

// Types 1 and 2 share the Word options and 5 and 6 the text options; types without options of
// their own, and values out of range such as -1, get m_opcoesOutros.
TEST_F(Aplicacao, DocumentOptionsByType) {
    CQuorimexApp a;
    const std::pair<int, COpcoesDocumento*> casos[] = {
        {0, &a.m_opcoesOutros}, {1, &a.m_opcoesWord}, {2, &a.m_opcoesWord}, {3, &a.m_opcoesWrite},
        {4, &a.m_opcoesRTF},    {5, &a.m_opcoesTexto}, {6, &a.m_opcoesTexto}, {7, &a.m_opcoesOutros},
        {8, &a.m_opcoesOutros}, {9, &a.m_opcoesOutros}, {-1, &a.m_opcoesOutros},
    };
    // Addresses are compared, not values: the caller must get the application's own object, or its
    // changes would be lost to GravarOpcoes().
    for (auto [nTipo, p] : casos) EXPECT_EQ(&a.ObterOpcoesDocumento(nTipo), p) << nTipo;
    // The flag chooses between the two bar states kept for the same document type.
    EXPECT_EQ(&a.ObterEstadoBarras(4, true), &a.m_opcoesRTF.m_estadoBarras);
    EXPECT_EQ(&a.ObterEstadoBarras(4, false), &a.m_opcoesRTF.m_estadoBarrasAux);
}

// Reading turns a text into twips and writing does the reverse. The current unit applies to a text
// that names none, and a unit in the text wins over it: with unit 0, "2,5" is 3600 but "2,5 cm" is
// 1420.
TEST_F(Aplicacao, MeasurementTextsReadAndWritten) {
    CQuorimexApp a;
    // The units are loaded by hand, because InitInstance does not run in this test.
    a.CarregarUnidades();
    struct Leitura {
        int nUnidade;
        const char* texto;
        bool ok;
        int nTwips;
    };
    // One inch is 1440 twips, one centimetre 568, one point 20 and one pica 240: 2,5 x 568 = 1420
    // and 3 x 240 = 720. Blanks read as 0, but an empty text is refused. 0,0003 inch is 0,432
    // twips and gives 0. 9999999 cm would be over five thousand million twips, too many for an
    // int, whereas a million picas still fit.
    const Leitura leituras[] = {
        {1, "2,5", true, 1420},       {0, "2,5", true, 3600},     {1, "   ", true, 0},
        {1, "", false, 0},            {1, "2 metros", false, 0},  {0, "2,5 cm", true, 1420},
        {2, "2,5 cm", true, 1420},    {1, "1 inch", true, 1440},  {1, "1 INCH", true, 1440},
        {1, "1\"", true, 1440},       {1, "3 pi", true, 720},     {1, "10pt", true, 200},
        {1, "-1,5", true, -852},      {1, "1.5", false, 0}, // '.' is no decimal separator
        {0, "0,0003", true, 0},       {1, "1 inches", true, 1440},
        // Beyond what the twips can hold, or no number at all, reads as nothing.
        {1, "9999999 cm", false, 0},  {1, "-9999999 cm", false, 0}, {1, "inf", false, 0},
        {1, "nan pt", false, 0},      {3, "1000000", true, 240000000},
    };
    for (const Leitura& l : leituras) {
        a.DefinirUnidade(l.nUnidade);
        // No row expects -99, so a call that returned true without storing a result would be
        // caught.
        int n = -99;
        EXPECT_EQ(a.LerMedida(l.texto, n), l.ok) << l.texto;
        // After a refusal the output value is left unchecked, so callers should look at the result
        // first.
        if (l.ok) {
            EXPECT_EQ(n, l.nTwips) << l.texto;
        }
    }
    struct Escrita {
        int nUnidade;
        int nTwips;
        int nDecimais;
        const char* texto;
    };
    // Trailing zeros and a bare comma are dropped after rounding: 1439 / 1440 = 0,9993 becomes
    // 1,00 and is written as 1. With 568 twips to the centimetre, 1700 gives 2,99 and 1440 gives
    // 2,54, or 3 when no decimals are asked for.
    const Escrita escritas[] = {
        {0, 1440, 2, "1\""},     {1, 1440, 2, "2,54 cm"}, {1, 568, 2, "1 cm"},    {2, 30, 2, "1,5 pt"},
        {1, 1700, 2, "2,99 cm"}, {0, 1439, 2, "1\""},     {1, -1440, 2, "-2,54 cm"}, {3, 0, 2, "0 pi"},
        {1, 1440, 0, "3 cm"},
    };
    for (const Escrita& e : escritas) {
        a.DefinirUnidade(e.nUnidade);
        EXPECT_EQ(a.FormatarMedida(e.nTwips, e.nDecimais), e.texto) << e.nTwips << " in unit " << e.nUnidade;
    }
}

// A save dialog that chooses a filter of its own.
class EscolhaFiltro : public ServicoPrompts {
public:
    int mensagem(const PedidoMensagem&) override { return IDOK; }
    // The request is copied before the choice is written, so m_pedido keeps the index that the
    // application preselected. The chosen index goes back through the request itself, which is why
    // a member of a const object is assigned here.
    std::optional<std::string> nomeArquivo(const PedidoArquivo& p) override {
        m_pedido = p;
        if (m_nEscolha < 0) return std::nullopt;
        p.nIndiceFiltro = m_nEscolha;
        // No extension in the name: the caller gets it back exactly so, which shows that
        // PedirNomeArquivo adds none.
        return std::string("/tmp/relatorio");
    }
    // A negative value stands for a cancelled dialog; any other is the filter the user picks.
    int m_nEscolha = -1;
    PedidoArquivo m_pedido;
};

// The first call is cancelled and shows what the dialog was offered; the second is accepted with
// another filter and shows what comes back. Name and type are both in-out parameters.
TEST_F(Aplicacao, SaveAsPromptPreselectsTheTypeAndReturnsTheChosenOne) {
    // The table of document types is shared, so it is reset here and again at the end; the filter
    // indexes below depend on its state.
    ReiniciarTiposDocumento();
    EscolhaFiltro servico;
    // The service is a local object, so the previous one has to be put back before this function
    // ends.
    ServicoPrompts* anterior = prompts::instalar(&servico);
    CQuorimexApp a;
    std::string nome = "relatorio.rtf";
    int nTipo = TIPO_DOC_NENHUM;
    // No converter ships: Word 6 is not in the save list, so RTF is preselected.
    EXPECT_FALSE(a.PedirNomeArquivo(nome, IDS_SALVAR_COMO, 0, nTipo));
    // A cancelled prompt leaves the caller's type as it was, even though the dialog had RTF
    // preselected.
    EXPECT_EQ(nTipo, TIPO_DOC_NENHUM);
    EXPECT_EQ(servico.m_pedido.nIndiceFiltro, ObterIndicePorTipo(TIPO_DOC_RTF, false));
    EXPECT_EQ(servico.m_pedido.extensaoPadrao, ".rtf");
    EXPECT_EQ(servico.m_pedido.filtro, ObterFiltrosQt(false));
    EXPECT_EQ(servico.m_pedido.nomeInicial, "relatorio.rtf");
    EXPECT_FALSE(servico.m_pedido.bAbrir);

    // The type passed in and the one picked differ. The default extension ".txt" follows the type
    // passed in, and nTipo then takes the type of the chosen filter.
    nTipo = TIPO_DOC_TEXTO;
    servico.m_nEscolha = ObterIndicePorTipo(TIPO_DOC_TEXTO_DOS, false);
    // ObterIndicePorTipo gives a negative index for a type that is not in the list, and the
    // service above would take that for a cancel.
    ASSERT_GE(servico.m_nEscolha, 0);
    EXPECT_TRUE(a.PedirNomeArquivo(nome, IDS_SALVAR_COMO, 0, nTipo));
    EXPECT_EQ(servico.m_pedido.extensaoPadrao, ".txt");
    EXPECT_EQ(nTipo, TIPO_DOC_TEXTO_DOS);
    EXPECT_EQ(nome, "/tmp/relatorio");
    prompts::instalar(anterior);
    ReiniciarTiposDocumento();
}

// The notice is tried by both routes, the application's own method and the frame's
// OnDevModeChange, which end in the same list of registered windows.
TEST_F(Aplicacao, PrinterNoticeReachesEveryRegisteredWindowInOrder) {
    ASSERT_TRUE(Iniciar({"/t"}));
    std::vector<int> ouvidos;
    // Both windows are locals and their callbacks refer to ouvidos, while the application lives on
    // until TearDown. Each must be removed before this function returns, or a later notice would
    // call into dead objects.
    CWnd a, b;
    m_pApp->AdicionarJanelaImpressora(&a, [&] { ouvidos.push_back(1); });
    m_pApp->AdicionarJanelaImpressora(&b, [&] { ouvidos.push_back(2); });
    m_pApp->NotificarMudancaImpressora(false);
    EXPECT_EQ(ouvidos, (std::vector<int>{1, 2}));
    m_pApp->RemoverJanelaImpressora(&a);
    Frame()->OnDevModeChange();
    // After a is removed just b hears the second notice, which adds a single 2.
    EXPECT_EQ(ouvidos, (std::vector<int>{1, 2, 2}));
    m_pApp->RemoverJanelaImpressora(&b);
    EXPECT_NE(g_nMsgAbrirArquivo, g_nMsgImpressoraMudou);
    // Registering the same text again gives the same number; this is how separate copies of the
    // program agree on a message.
    EXPECT_EQ(RegistrarMensagemJanela("QuorimexPrinterChanged"), g_nMsgImpressoraMudou);
    // Registered clipboard formats are numbered from 0xC000 upwards.
    EXPECT_GE(g_cfRTF, 0xC000);
}

// Three files are dropped and one document results. The path that does not exist comes last and is
// not reached, so it brings up no error message.
TEST_F(Aplicacao, ADroppedStudyOpensAndOnlyTheFirstOfSeveral) {
    ASSERT_TRUE(Iniciar({"/t"}));
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(QString::fromStdString(Fixture("estudo_2p_1i.qrx"))),
                   QUrl::fromLocalFile(QString::fromStdString(Fixture("estudo_novo.qrx"))),
                   QUrl::fromLocalFile("/nao/existe.qrx")});
    EXPECT_TRUE(Frame()->SoltarArquivos(&dados));
    auto docs = Documentos();
    ASSERT_EQ(docs.size(), 1u);
    // Just the file's name is looked for, since the fixture path may be relative and the
    // document's path need not be spelt the same way.
    EXPECT_NE(docs.front()->GetPathName().find("estudo_2p_1i.qrx"), std::string::npos);
}

// 'Q' asks whether a study is open and 'O' asks for it to be opened. The reply is 1 for yes, 0 for
// no and -1 when nothing was asked.
TEST_F(Aplicacao, AShellOpenRequestReachesTheRunningCopyWhichNeverHoldsAFile) {
    ASSERT_TRUE(Iniciar({"/t"}));
    const std::string nome = CQuorimexApp::NomeServidorInstancia();
    const std::string estudo = Fixture("estudo_2p_1i.qrx");
    // The second copy's side runs on a thread of its own: this one answers from its loop.
    auto perguntar = [&](char c, const std::string& caminho) {
        // -2 is none of the replies, so it marks the question as still pending. The variable is
        // atomic because the other thread writes it while the loop below reads it.
        std::atomic<int> resposta{-2};
        // The call waits for its reply, up to 2000 ms. Made on this thread it would keep the event
        // loop from running, and the loop is what answers.
        std::thread t([&] { resposta = PerguntarInstancia(nome, c, caminho, 2000); });
        while (resposta == -2) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        t.join();
        // One more pass, so that work queued by the request is done before the documents are
        // counted.
        QCoreApplication::processEvents();
        return int(resposta);
    };
    EXPECT_EQ(perguntar('Q', estudo), 0);
    EXPECT_TRUE(Documentos().empty());
    EXPECT_EQ(perguntar('O', estudo), 1);
    ASSERT_EQ(Documentos().size(), 1u);
    EXPECT_NE(Documentos().front()->GetPathName().find("estudo_2p_1i.qrx"), std::string::npos);
    // Even now that it holds the file, the question is answered no.
    EXPECT_EQ(perguntar('Q', estudo), 0);
    // Called on this thread without running the loop: the path is refused before anything is sent,
    // because the line feed would end the request early.
    EXPECT_EQ(PerguntarInstancia(nome, 'O', "a\nb"), -1) << "a path with a line feed is not sent";
}

// The parser works on the bytes received so far, so it needs no connection. Without a line feed
// the request is incomplete until it exceeds MAX_PEDIDO_INSTANCIA, and past that size a line feed
// no longer rescues it. In both of those states the letter is 0 and the path empty. bAbrir needs
// the letter 'O' and a path that is not empty.
TEST(PedidoInstancia, ARequestIsItsLetterAndPathUpToTheLineFeed) {
    using E = PedidoInstancia::Estado;
    struct Caso {
        std::string recebido;
        E estado;
        char cPedido;
        std::string caminho;
        bool bAbrir;
    } casos[] = {
        {"O/a/b.qrx\n", E::Completo, 'O', "/a/b.qrx", true},
        {"Q/a/b.qrx\nO/c\n", E::Completo, 'Q', "/a/b.qrx", false}, // one request per connection
        {"O\n", E::Completo, 'O', "", false},                     // nothing to open
        {"\nO/x\n", E::Completo, '\n', "", false},
        {"O/a/b.qrx", E::Incompleto, 0, "", false},
        {"", E::Incompleto, 0, "", false},
        {"O" + std::string(MAX_PEDIDO_INSTANCIA, 'x'), E::Excessivo, 0, "", false},
        {"O" + std::string(MAX_PEDIDO_INSTANCIA, 'x') + "\n", E::Excessivo, 0, "", false},
    };
    for (const Caso& c : casos) {
        const PedidoInstancia p = LerPedidoInstancia(c.recebido);
        // The oversized rows would fill the output, so the label is cut to 20 characters;
        // substr(0, 20) is valid for the empty row too.
        const std::string rotulo = c.recebido.substr(0, 20);
        EXPECT_EQ(p.estado, c.estado) << rotulo;
        EXPECT_EQ(p.cPedido, c.cPedido) << rotulo;
        EXPECT_EQ(p.caminho, c.caminho) << rotulo;
        EXPECT_EQ(p.bAbrir, c.bAbrir) << rotulo;
    }
}

// -1 means that no copy could be asked, which is different from a running copy's 0. With nobody to
// hand the file to, the -dde request is carried out by this process.
TEST_F(Aplicacao, WithoutARunningCopyTheQuestionIsNoAndShellRequestsOpenHere) {
    EXPECT_FALSE(CQuorimexApp().DocumentoAberto(""));
    EXPECT_EQ(PerguntarInstancia(CQuorimexApp::NomeServidorInstancia(), 'Q', "/x.qrx", 100), -1);
    PastaTemporaria pasta;
    { std::ofstream(pasta / "falso.sock") << "x"; }
    EXPECT_EQ(PerguntarInstancia(pasta / "falso.sock", 'Q', "/x.qrx", 100), -1) << "not a socket: nobody asked";
    // The same study given without -dde opens nothing; here the switch makes it an open request.
    ASSERT_TRUE(Iniciar({"-dde", Fixture("estudo_2p_1i.qrx")}));
    ASSERT_EQ(Documentos().size(), 1u);
    EXPECT_TRUE(m_eventos.empty()) << "a shell request is no empty command line";
}

TEST_F(Aplicacao, AboutShowsDialog100WithItsImageButton) {
    ASSERT_TRUE(Iniciar({"/t"}));
    unsigned nModelo = 0;
    bool bBotao = false;
    // The handler replaces the modal loop, so the dialog must be looked at inside it: by the time
    // SendMessage returns it has ended. nModelo stays 0 if no dialog came up.
    auto anterior = CDialog::InstalarExecucaoModal([&](CDialog& d) {
        nModelo = d.IdModelo();
        bBotao = d.ControleFilho(IDOK) != nullptr;
        return IDOK;
    });
    Frame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    // The handler refers to locals of this test and has to be taken out before they go.
    CDialog::InstalarExecucaoModal(anterior);
    EXPECT_EQ(nModelo, 100u);
    EXPECT_TRUE(bBotao);
}

} // namespace
