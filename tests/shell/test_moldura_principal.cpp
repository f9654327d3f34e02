// The main frame: its bars and status bar, the tip item of the help menu, the saved
// rectangle's rule, the bar layout kept across minimising, the format bar's default answer,
// the calculator's toggle and the large format-bar pictures; the splash window over it (gone
// at its time, on a clock the test sets, or at the first key or button, which it eats); and
// the pictures of the splash, the tip of the day and the calculator (written to QRX_CAPTURAS).
#include "shell/CCalculadoraDlg.h"
#include "shell/CDicaDiaDlg.h"
#include "shell/CJanelaAbertura.h"
#include "shell/CMainFrame.h"
#include "shell/CQuorimexApp.h"

#include "platform/Perfil.h"
#include "platform/core/Relogio.h"
#include "support/PastaTemporaria.h"
#include "support/PromptsRoteirizados.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QLabel>
#include <QSettings>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Counts the keys and mouse buttons that reach a widget.
class Contador : public QObject {
public:
    int m_nEventos = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) ++m_nEventos;
        return false;
    }
};

class MolduraPrincipal : public ::testing::Test {
protected:
    void SetUp() override {
        perfil::Abrir("Quorimex Software", "Quorimex");
        perfil::Configuracao().clear();
        CQuorimexApp::ganchos() = {};
        CQuorimexApp::ganchos().novoEstudo = [] { return std::pair{IDCANCEL, 0}; };
        relogio::fixarMilissegundos(kInicio);
    }
    void TearDown() override {
        if (m_pApp) {
            if (CWnd* w = m_pApp->m_pMainWnd) w->DestroyWindow();
            m_pApp->ExitInstance();
        }
        QCoreApplication::processEvents();
        m_pApp.reset();
        CQuorimexApp::ganchos() = {};
        relogio::fixarMilissegundos(0);
        CJanelaAbertura::HabilitarAbertura(false);
    }
    CMainFrame* Iniciar(std::vector<std::string> args = {"/t"}) {
        m_pApp = std::make_unique<CQuorimexApp>();
        m_pApp->DefinirLinhaComando(std::move(args));
        if (!m_pApp->InitInstance()) return nullptr;
        QCoreApplication::processEvents();
        return dynamic_cast<CMainFrame*>(m_pApp->m_pMainWnd);
    }
    // Whether a command is enabled now, as a menu item would be shown.
    static bool Habilitado(CMainFrame* f, unsigned nId) {
        CCmdUI ui;
        ui.m_nID = nId;
        ui.DoUpdate(f, true);
        return ui.m_bEnabled;
    }

    // The splash's clock, set by the test.
    static constexpr std::int64_t kInicio = 1000000;
    PromptsRoteirizados m_prompts;
    std::unique_ptr<CQuorimexApp> m_pApp;
};

TEST_F(MolduraPrincipal, BarsStatusBarAndTheCommandsEnabledWithNoDocument) {
    CMainFrame* f = Iniciar();
    ASSERT_NE(f, nullptr);
    const std::pair<unsigned, const char*> barras[] = {
        {ID_BARRA_PADRAO, "Padrão"}, {ID_BARRA_EDICAO, "Edição"}, {ID_BARRA_CALCULO, "Ferramentas"},
        {ID_BARRA_FORMATACAO, "Formatar"}, {ID_BARRA_OPCOES, "Opções"}};
    for (auto [id, titulo] : barras) {
        QToolBar* b = f->Barra(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->windowTitle().toStdString(), titulo);
        EXPECT_TRUE(b->isVisibleTo(f));
    }
    EXPECT_EQ(f->m_wndBarraEdicao, f->Barra(ID_BARRA_EDICAO));
    // The format bar and "Opções" start the second row.
    EXPECT_TRUE(f->toolBarBreak(f->Barra(ID_BARRA_FORMATACAO)));
    EXPECT_FALSE(f->toolBarBreak(f->Barra(ID_BARRA_EDICAO)));
    QStatusBar* s = f->statusBar();
    for (const char* painel : {"CAP", "NUM", "SCRL"}) {
        bool bAchou = false;
        for (QLabel* l : s->findChildren<QLabel*>()) bAchou |= l->text() == painel;
        EXPECT_TRUE(bAchou) << painel;
    }
    for (unsigned id : std::initializer_list<unsigned>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_APP_ABOUT, ID_APP_EXIT, ID_BARRA_PADRAO,
                        ID_VIEW_STATUS_BAR, ID_CONTEXT_HELP, ID_BARRA_NAVEGACAO, ID_TABELA_ROSS, ID_CALCULADORA,
                        ID_DICA_DO_DIA})
        EXPECT_TRUE(Habilitado(f, id)) << id;
    // Commands of a document: disabled.
    for (unsigned id : std::initializer_list<unsigned>{ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_PRINT, ID_BARRA_ESTATISTICAS,
                        32807u})
        EXPECT_FALSE(Habilitado(f, id)) << id;
    // With no study open, Fechar has nothing to close: the program stays.
    f->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_TRUE(f->isVisible());
    // A bar toggle hides and shows its bar.
    f->SendMessage(WM_COMMAND, ID_BARRA_EDICAO);
    EXPECT_FALSE(f->Barra(ID_BARRA_EDICAO)->isVisibleTo(f));
    f->SendMessage(WM_COMMAND, ID_BARRA_EDICAO);
    EXPECT_TRUE(f->Barra(ID_BARRA_EDICAO)->isVisibleTo(f));
}

// The bars of the "Exibir" menu show and hide by their ids, checked while they show; 32843,
// the id of "Opções", is a study command and no toggle: with no study it is disabled and
// leaves its bar alone.
TEST_F(MolduraPrincipal, OnlyTheBarsOfTheViewMenuHaveToggles) {
    CMainFrame* f = Iniciar();
    ASSERT_NE(f, nullptr);
    auto marcado = [f](unsigned nId) {
        CCmdUI ui;
        ui.m_nID = nId;
        ui.DoUpdate(f, true);
        return ui.m_bEnabled && ui.m_nCheck == 1;
    };
    for (unsigned id : std::initializer_list<unsigned>{ID_BARRA_PADRAO, ID_BARRA_EDICAO, ID_BARRA_CALCULO, ID_BARRA_FORMATACAO, ID_VIEW_STATUS_BAR}) {
        QWidget* b = id == ID_VIEW_STATUS_BAR ? static_cast<QWidget*>(f->statusBar()) : f->Barra(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_TRUE(marcado(id)) << id;
        f->SendMessage(WM_COMMAND, id);
        EXPECT_FALSE(b->isVisibleTo(f)) << id;
        EXPECT_FALSE(marcado(id)) << id;
        f->SendMessage(WM_COMMAND, id);
        EXPECT_TRUE(b->isVisibleTo(f)) << id;
    }
    EXPECT_FALSE(Habilitado(f, ID_BARRA_OPCOES));
    f->SendMessage(WM_COMMAND, ID_BARRA_OPCOES);
    EXPECT_TRUE(f->Barra(ID_BARRA_OPCOES)->isVisibleTo(f));
}

TEST_F(MolduraPrincipal, TheHelpMenuGetsTheTipItemOnceAndAMenuWithoutOneGetsItsOwn) {
    CMainFrame* f = Iniciar();
    ASSERT_NE(f, nullptr);
    for (int vez = 0; vez < 2; ++vez) {
        f->OnInitMenu();
        QMenu* ajuda = f->Popup("&Ajuda");
        ASSERT_NE(ajuda, nullptr);
        QList<QAction*> itens = ajuda->actions();
        ASSERT_GE(itens.size(), 5);
        EXPECT_EQ(itens[0]->text().toStdString(), "&Dica do dia...");
        EXPECT_EQ(itens[0]->data().toUInt(), unsigned(ID_DICA_DO_DIA));
        EXPECT_TRUE(itens[1]->isSeparator());
        EXPECT_EQ(itens.size(), 5) << "tip, separator, topics, separator, about; opened again adds nothing";
    }
    // A menu bar without "&Ajuda" receives the one popup made for the run, once.
    f->DefinirMenu(9999);
    f->OnInitMenu();
    f->OnInitMenu();
    int nAjuda = 0;
    for (QAction* a : f->menuBar()->actions()) nAjuda += a->text() == "&Ajuda";
    EXPECT_EQ(nAjuda, 1);
    ASSERT_NE(f->Popup("&Ajuda"), nullptr);
    EXPECT_EQ(f->Popup("&Ajuda")->actions().size(), 1);
}

TEST_F(MolduraPrincipal, TheSavedRectangleIsUsedOnlyWhenBothCornersLieInsideTheScreen) {
    m_pApp = std::make_unique<CQuorimexApp>();
    QRect tela = QGuiApplication::primaryScreen()->geometry();
    const int W = tela.width(), H = tela.height();
    struct Caso {
        RECT r;
        bool bUsado;
    };
    const Caso casos[] = {
        {{10, 20, 410, 320}, true},
        {{0, 0, W - 1, H - 1}, true},
        {{0, 0, W, H - 1}, false}, // the right edge is outside
        {{0, 0, W - 1, H}, false},
        {{-1, 0, 300, 300}, false},
        {{100, 100, 100, 300}, false}, // no width
        {{0, 0, 0, 0}, false},
    };
    for (const Caso& c : casos) {
        m_pApp->m_rectJanela = c.r;
        auto* f = new CMainFrame;
        f->setGeometry(1, 2, 33, 44);
        unsigned estilo = 0;
        EXPECT_TRUE(f->PreCreateWindow(estilo));
        QRect g = f->geometry();
        QRect esperado = c.bUsado ? QRect(c.r.left, c.r.top, c.r.right - c.r.left, c.r.bottom - c.r.top) : QRect(1, 2, 33, 44);
        EXPECT_EQ(g, esperado) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
        delete f;
    }
}

// A damaged "FrameRect": the screen rule is worked out in 64 bits (a rectangle that only
// overflow put on the screen is dropped at once), and no rectangle whose corners are not both
// on the screen places the window, so it keeps the default placement.
TEST_F(MolduraPrincipal, ADamagedSavedRectangleLeavesTheDefaultPlacement) {
    m_pApp = std::make_unique<CQuorimexApp>();
    struct Caso {
        RECT r;
        bool bMantido; // survives the 10-pixel rule (it covers the screen) but is not used
    };
    const Caso casos[] = {
        {{INT_MAX, 0, INT_MIN, 600}, false},
        {{0, INT_MAX, 600, INT_MIN}, false},
        {{INT_MIN, 0, INT_MIN + 500, 600}, false},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, false},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true},
        {{INT_MIN, 0, 500, 600}, true},
        {{0, 0, INT_MAX, 600}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.r.left) + "," + std::to_string(c.r.top) + "," + std::to_string(c.r.right) + "," +
                     std::to_string(c.r.bottom));
        const auto bytes = BytesRetangulo(c.r);
        perfil::GravarBinario("Options", "FrameRect", bytes.data(), bytes.size());
        m_pApp->CarregarOpcoes();
        const RECT esperado = c.bMantido ? c.r : RECT{};
        EXPECT_EQ(m_pApp->m_rectJanela, esperado);
        auto* f = new CMainFrame;
        f->setGeometry(1, 2, 33, 44);
        unsigned estilo = 0;
        EXPECT_TRUE(f->PreCreateWindow(estilo));
        EXPECT_EQ(f->geometry(), QRect(1, 2, 33, 44));
        delete f;
    }
}

TEST_F(MolduraPrincipal, SizeAndPositionFollowTheWindowAndTheBarLayoutComesBackAfterMinimising) {
    CMainFrame* f = Iniciar();
    ASSERT_NE(f, nullptr);
    f->showNormal();
    f->setGeometry(30, 40, 500, 400);
    f->OnSize(false, false);
    EXPECT_EQ(m_pApp->m_bMaximizada, 0);
    EXPECT_EQ(m_pApp->m_rectJanela, (RECT{30, 40, 530, 440}));
    f->OnSize(true, false);
    EXPECT_EQ(m_pApp->m_bMaximizada, 1);
    EXPECT_EQ(m_pApp->m_rectJanela, (RECT{30, 40, 530, 440})) << "maximised: the restored rectangle stays";

    f->OnActivate(false);
    f->Barra(ID_BARRA_OPCOES)->setVisible(false);
    f->OnActivate(true);
    EXPECT_TRUE(f->Barra(ID_BARRA_OPCOES)->isVisibleTo(f));
}

TEST_F(MolduraPrincipal, TheFormatBarIsAnsweredWithTheDefaultFormat) {
    CMainFrame* f = Iniciar();
    ASSERT_NE(f, nullptr);
    NMFORMATACAO n;
    n.cf.yHeight = -1;
    n.cf.bCharSet = 0x5A;
    std::fill(std::begin(n.cf.szFaceName), std::end(n.cf.szFaceName), 'x');
    long nResultado = 0;
    EXPECT_TRUE(f->OnCmdMsg(ID_BARRA_FORMATACAO, NF_OBTER_FORMATO, &n, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
    EXPECT_EQ(n.cf.yHeight, 200);
    EXPECT_EQ(n.cf.yOffset, 0);
    EXPECT_EQ(n.cf.crTextColor, 0u);
    EXPECT_EQ(n.cf.dwEffects, CFE_AUTOCOLOR);
    EXPECT_EQ(n.cf.bCharSet, 1);
    EXPECT_EQ(n.cf.bPitchAndFamily, 0);
    EXPECT_EQ(n.cf.dwMask & (CFM_BOLD | CFM_SIZE | CFM_FACE | CFM_COLOR), CFM_BOLD | CFM_SIZE | CFM_FACE | CFM_COLOR);
    EXPECT_EQ(std::string(n.cf.szFaceName), m_pApp->m_lfPadrao.lfFaceName.substr(0, 31));
    nResultado = 0;
    EXPECT_TRUE(f->OnCmdMsg(ID_BARRA_FORMATACAO, NF_APLICAR_FORMATO, &n, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
}

TEST_F(MolduraPrincipal, TheCalculatorToggles) {
    CMainFrame* f = Iniciar();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Calculadora(), nullptr);
    EXPECT_FALSE(f->Calculadora()->IsWindowVisible()) << "made hidden";
    EXPECT_TRUE(Habilitado(f, ID_CALCULADORA));
    f->SendMessage(WM_COMMAND, ID_CALCULADORA);
    EXPECT_TRUE(f->Calculadora()->IsWindowVisible());
    CCmdUI ui;
    ui.m_nID = ID_CALCULADORA;
    ui.DoUpdate(f, true);
    EXPECT_EQ(ui.m_nCheck, 1);
    f->SendMessage(WM_COMMAND, ID_CALCULADORA);
    EXPECT_FALSE(f->Calculadora()->IsWindowVisible());
}

TEST_F(MolduraPrincipal, LargeScreensGiveTheLargeFormatBarPictures) {
    for (int bGrandes : {0, 1}) {
        m_pApp = std::make_unique<CQuorimexApp>();
        m_pApp->m_bIconesGrandes = bGrandes;
        auto* f = new CMainFrame;
        ASSERT_TRUE(f->LoadFrame(IDR_MAINFRAME));
        EXPECT_EQ(f->Barra(ID_BARRA_FORMATACAO)->iconSize(), bGrandes ? QSize(24, 24) : QSize(16, 16));
        f->DestroyWindow();
        QCoreApplication::processEvents();
        m_pApp.reset();
    }
}

TEST_F(MolduraPrincipal, SplashTheKeyOrButtonThatClosesItDoesNothingElse) {
    CMainFrame* f = Iniciar({"/t"});
    ASSERT_NE(f, nullptr);
    CJanelaAbertura* a = CJanelaAbertura::Atual();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->size(), QSize(442, 282));
    Contador c;
    f->installEventFilter(&c);
    // A mouse move leaves it.
    QMouseEvent mov(QEvent::MouseMove, QPointF(5, 5), f->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(f, &mov);
    EXPECT_EQ(CJanelaAbertura::Atual(), a);
    // The first key takes it away and goes no further; the following one arrives.
    QTest::keyClick(f, Qt::Key_A);
    EXPECT_EQ(CJanelaAbertura::Atual(), nullptr);
    EXPECT_EQ(c.m_nEventos, 0);
    QCoreApplication::processEvents();
    QTest::keyClick(f, Qt::Key_A);
    EXPECT_EQ(c.m_nEventos, 1);
    // Shown once per run.
    CJanelaAbertura::MostrarAbertura(f);
    ASSERT_NE(CJanelaAbertura::Atual(), nullptr) << "enabled and none shown: a later call may show it";
    QTest::mouseClick(f, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(CJanelaAbertura::Atual(), nullptr);
    EXPECT_EQ(c.m_nEventos, 1) << "the click that closed it was eaten";
    f->removeEventFilter(&c);
}

TEST_F(MolduraPrincipal, SplashGoesAfterItsTime) {
    CMainFrame* f = Iniciar({"/t"});
    ASSERT_NE(f, nullptr);
    CJanelaAbertura* a = CJanelaAbertura::Atual();
    ASSERT_NE(a, nullptr);
    // A timer that comes early leaves it up for the rest of its time.
    relogio::fixarMilissegundos(kInicio + CJanelaAbertura::kTempoMs - 1);
    a->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(CJanelaAbertura::Atual(), a);
    relogio::fixarMilissegundos(kInicio + CJanelaAbertura::kTempoMs);
    a->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(CJanelaAbertura::Atual(), nullptr);
    EXPECT_FALSE(a->isVisible());
}

TEST_F(MolduraPrincipal, NoSplashWhenStartedAsAnEmbeddedServer) {
    CMainFrame* f = Iniciar({"-embedding"});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(CJanelaAbertura::Atual(), nullptr);
    CJanelaAbertura::MostrarAbertura(f);
    EXPECT_EQ(CJanelaAbertura::Atual(), nullptr);
}

// Whether a picture holds anything but one colour.
bool TemDesenho(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, 0)) return true;
    return false;
}

void Salvar(const QImage& img, const char* nome) {
    QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

TEST_F(MolduraPrincipal, PicturesOfTheSplashTheTipAndTheCalculator) {
    CMainFrame* f = Iniciar({"/t"});
    ASSERT_NE(f, nullptr);
    ASSERT_NE(CJanelaAbertura::Atual(), nullptr);
    QImage abertura = CJanelaAbertura::Atual()->grab().toImage();
    EXPECT_TRUE(TemDesenho(abertura));
    Salvar(abertura, "splash.png");

    PastaTemporaria pasta;
    char szAnterior[260];
    std::memcpy(szAnterior, g_szPastaPrograma, sizeof szAnterior);
    std::snprintf(g_szPastaPrograma, sizeof g_szPastaPrograma, "%s", pasta.caminho().c_str());
    // The longest tip of the installed file, to see that it fits.
    std::ofstream(pasta / "tips.txt")
        << "Selecione células de uma grade e use Editar > Copiar (Ctrl+C) para levá-las a uma planilha: as colunas "
           "vão separadas por tabulação. Texto copiado de uma planilha pode ser colado nas grades de dados.\n";
    {
        CDicaDiaDlg dica(f);
        dica.DoModal(); // offscreen: laid out and initialised, answered at once
        dica.show();
        QImage img = dica.grab().toImage();
        dica.hide();
        // The band left of the tip is the shadow colour, the tip area white.
        const QRect texto = dica.ControleFilho(IDC_TEXTO_DICA)->geometry();
        EXPECT_EQ(img.pixel(texto.left() - 12, texto.center().y()), dica.palette().color(QPalette::Mid).rgb());
        EXPECT_EQ(img.pixel(texto.right() - 2, texto.bottom() - 2), QColor(Qt::white).rgb());
        Salvar(img, "dica.png");
    }
    std::memcpy(g_szPastaPrograma, szAnterior, sizeof szAnterior);

    CCalculadoraDlg* c = f->Calculadora();
    ASSERT_NE(c, nullptr);
    for (char k : std::string("1234,5*2=")) c->ProcessarTecla(k);
    c->show();
    QImage calc = c->grab().toImage();
    c->hide();
    EXPECT_EQ(calc.pixel(calc.width() - 2, calc.height() - 2), qRgb(0, 0, 255)) << "the blue face";
    EXPECT_EQ(calc.pixel(2, calc.height() / 2), qRgb(0, 255, 255)) << "the ellipse in the corner";
    Salvar(calc, "calculadora.png");
}

} // namespace
