// The splash window at start-up: shown over the frame as the command line allows, gone at its
// time (on a clock the test sets) or at the first key or mouse button, which it eats; and the
// pictures of the splash, the tip of the day and the calculator (written to QRX_CAPTURAS).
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
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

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

class JanelaAbertura : public ::testing::Test {
protected:
    void SetUp() override {
        perfil::Abrir("Quorimex Software", "Quorimex");
        perfil::Configuracao().clear();
        CQuorimexApp::ganchos() = {};
        relogio::fixarMilissegundos(kInicio);
    }
    void TearDown() override {
        if (m_pApp) {
            if (CWnd* w = m_pApp->m_pMainWnd) w->DestroyWindow();
            m_pApp->ExitInstance();
        }
        QCoreApplication::processEvents();
        m_pApp.reset();
        relogio::fixarMilissegundos(0);
        CJanelaAbertura::HabilitarAbertura(false);
    }
    CMainFrame* Iniciar(std::vector<std::string> args) {
        m_pApp = std::make_unique<CQuorimexApp>();
        m_pApp->DefinirLinhaComando(std::move(args));
        if (!m_pApp->InitInstance()) return nullptr;
        QCoreApplication::processEvents();
        return dynamic_cast<CMainFrame*>(m_pApp->m_pMainWnd);
    }

    static constexpr std::int64_t kInicio = 1000000;
    PromptsRoteirizados m_prompts;
    std::unique_ptr<CQuorimexApp> m_pApp;
};

TEST_F(JanelaAbertura, TheKeyOrButtonThatClosesItDoesNothingElse) {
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

TEST_F(JanelaAbertura, GoesAfterItsTime) {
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

TEST_F(JanelaAbertura, NoneWhenStartedAsAnEmbeddedServer) {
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

TEST_F(JanelaAbertura, PicturesOfTheSplashTheTipAndTheCalculator) {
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
