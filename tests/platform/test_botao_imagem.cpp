// The image button: what it draws in each state, its icons and grey copy, hover tracking,
// and the focus it takes before its owner sees the click.
#include "platform/controles/CBotaoImagem.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// PorEstado puts the button into one of these. Ocioso is merely the lack of the other three, so
// going back to it from a hover also takes a Leave event.
enum class Estado { Ocioso, Sobre, Pressionado, Desabilitado };
// What BordaDe reads back from two corner pixels of the drawn button.
enum class Borda { Nenhuma, Elevada, Afundada };

// Each test gets a new dialog. The edit, the button under test and Cancelar are created in that
// order as children of dlg, which owns them and takes its focus chain from the order of creation.
// Creating them in another order would change which control gets the focus when ok is disabled.
class BotaoImagem : public ::testing::Test {
protected:
    void SetUp() override {
        dlg.resize(300, 120);
        edit = new QLineEdit(&dlg);
        edit->setGeometry(10, 10, 120, 24);
        ok = new QPushButton("&Aplicar", &dlg);
        ok->setGeometry(10, 50, 120, 40);
        // Made the default before SubclassWindow, and IconsLoadReplaceAndFail expects m_bPadrao to
        // be set from it.
        ok->setDefault(true);
        cancelar = new QPushButton("Cancelar", &dlg);
        cancelar->setGeometry(150, 50, 120, 40);
        botao.SubclassWindow(ok);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        // Qt gives the keyboard focus to widgets of the active window, so the focus tests would
        // fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    // Sends the event straight to the button without moving the real cursor. A point outside the
    // button, such as x = 500 on a width of 120, therefore still arrives there.
    void MoverMouse(QPoint p, Qt::MouseButtons botoes = Qt::NoButton) {
        QMouseEvent ev(QEvent::MouseMove, p, ok->mapToGlobal(p), Qt::NoButton, botoes, {});
        QApplication::sendEvent(ok, &ev);
    }
    // Enabling and pressing are set on every call, but a hover left by an earlier call is not
    // cleared here.
    void PorEstado(Estado e) {
        ok->setEnabled(e != Estado::Desabilitado);
        ok->setDown(e == Estado::Pressionado);
        if (e == Estado::Sobre) MoverMouse(QPoint(20, 20));
    }
    // A pixel of the icon's disc (clear of its mark), drawn left of the caption.
    QColor PixelIcone(const QImage& img, bool bDeslocado) const {
        // A pressed button draws its icon one pixel further right and down.
        const int d = bDeslocado ? 1 : 0;
        // The icon starts 3 pixels from the left and is centred in the height of 40: (40 - 32) / 2
        // = 4. Pixel (16, 6) of the icon is thus at (19, 10), or (20, 11) when pressed.
        return img.pixelColor(3 + 16 + d, (40 - 32) / 2 + 6 + d);
    }
    // Call it while the button is still in the state that was drawn: Qt's palette() answers with
    // the colour group of the widget's present state, so a later change could compare against
    // other colours.
    Borda BordaDe(const QImage& img) const {
        const QRgb sombra = Cor(QPalette::Dark), realce = Cor(QPalette::Light);
        // The first pixel belongs to the top and left edges, the last to the bottom and right
        // ones. Light above and dark below is raised, the reverse is sunken.
        QRgb a = img.pixel(0, 0), b = img.pixel(img.width() - 1, img.height() - 1);
        if (a == realce && b == sombra) return Borda::Elevada;
        if (a == sombra && b == realce) return Borda::Afundada;
        // Corners that match neither pair must show the plain button face, so a half-drawn border
        // fails here instead of passing as none.
        EXPECT_EQ(a, Cor(QPalette::Button));
        return Borda::Nenhuma;
    }
    // Palette colours compared as the 8-bit pixels they paint.
    QRgb Cor(QPalette::ColorRole papel) const { return ok->palette().color(papel).rgb(); }
    static bool Cinza(const QColor& c) { return c.red() == c.green() && c.green() == c.blue(); }

    QDialog dlg;
    QLineEdit* edit = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancelar = nullptr;
    // Declared after dlg and so destroyed before it, while the button it is attached to still
    // exists.
    CBotaoImagem botao;
};

struct CasoEstado {
    // With 0 the idle button keeps the coloured icon. With ICONE_CINZA it shows the grey copy when
    // idle and the coloured one when hovered or pressed.
    int nSegundo;   // second argument of DefinirIcones
    Estado estado;
    bool bColorido; // icon drawn in colour (else grey)
    Borda borda;
};

TEST_F(BotaoImagem, DrawsIconAndBorderOfEachState) {
    const CasoEstado casos[] = {
        {0, Estado::Ocioso, true, Borda::Nenhuma},
        {0, Estado::Sobre, true, Borda::Elevada},
        {0, Estado::Pressionado, true, Borda::Afundada},
        {0, Estado::Desabilitado, false, Borda::Nenhuma},
        {ICONE_CINZA, Estado::Ocioso, false, Borda::Nenhuma},
        {ICONE_CINZA, Estado::Sobre, true, Borda::Elevada},
        {ICONE_CINZA, Estado::Pressionado, true, Borda::Afundada},
        {ICONE_CINZA, Estado::Desabilitado, false, Borda::Nenhuma},
    };
    // Pixel (16, 6) is the one PixelIcone finds in the drawn button. Taking it from the icon
    // itself keeps the test free of a fixed colour.
    const QColor verde = CBotaoImagem::CarregarIcone(IDI_BOTAO_OK).toImage().pixelColor(16, 6);
    for (const CasoEstado& k : casos) {
        SCOPED_TRACE(std::to_string(k.nSegundo) + " state " + std::to_string(int(k.estado)));
        ASSERT_EQ(botao.DefinirIcones(IDI_BOTAO_OK, k.nSegundo), 0);
        PorEstado(k.estado);
        QImage img = ok->grab().toImage();
        EXPECT_EQ(BordaDe(img), k.borda);
        QColor px = PixelIcone(img, k.estado == Estado::Pressionado);
        if (k.bColorido) { EXPECT_EQ(px.rgb(), verde.rgb()); }
        else EXPECT_TRUE(Cinza(px)) << px.name().toStdString();
        if (k.estado == Estado::Desabilitado) {
            EXPECT_EQ(px.rgb(), Cor(QPalette::Dark)) << "embossed in the shadow colour";
            EXPECT_FALSE(botao.m_bMouseSobre);
        }
        // Back to idle for the following case.
        ok->setDown(false);
        ok->setEnabled(true);
        // The hover came from a synthetic event, so no real cursor will leave the button. Without
        // this the next case would start highlighted.
        QEvent sair(QEvent::Leave);
        QApplication::sendEvent(ok, &sair);
        EXPECT_FALSE(botao.m_bMouseSobre);
    }
}

TEST_F(BotaoImagem, HoverStartsOverTheButtonAndEndsOnLeaveFocusLossOrDisable) {
    ASSERT_EQ(botao.DefinirIcones(IDI_BOTAO_OK), 0);
    // The same point is used with and without the button held, so the held button is all that
    // makes the difference.
    MoverMouse(QPoint(20, 20), Qt::LeftButton);
    EXPECT_FALSE(botao.m_bMouseSobre) << "dragging in with the button held does not highlight";
    MoverMouse(QPoint(20, 20));
    EXPECT_TRUE(botao.m_bMouseSobre);
    MoverMouse(QPoint(500, 20));
    EXPECT_FALSE(botao.m_bMouseSobre) << "the cursor over another window ends it";

    MoverMouse(QPoint(20, 20));
    // The button needs the focus first, or moving it to the edit would not be a loss for the
    // button.
    ok->setFocus();
    edit->setFocus();
    EXPECT_FALSE(botao.m_bMouseSobre) << "losing the focus ends it";

    MoverMouse(QPoint(20, 20));
    ok->setFocus();
    // Qt moves the focus along the chain when the focused widget is disabled, and Cancelar was
    // created right after this button.
    ok->setEnabled(false);
    EXPECT_FALSE(botao.m_bMouseSobre);
    EXPECT_EQ(QApplication::focusWidget(), cancelar) << "the focus goes on to the following control";

    botao.m_bPlano = false;
    ok->setEnabled(true);
    MoverMouse(QPoint(20, 20));
    EXPECT_FALSE(botao.m_bMouseSobre) << "only flat buttons track the mouse";
}

TEST_F(BotaoImagem, IconsLoadReplaceAndFail) {
    EXPECT_TRUE(botao.m_bPadrao) << "the template's default button";
    for (int id : {IDI_BOTAO_ABRIR, IDI_BOTAO_OK, IDI_BOTAO_CANCELAR, IDI_BOTAO_PROXIMA}) {
        ASSERT_EQ(botao.DefinirIcones(id), 0) << id;
        EXPECT_EQ(botao.m_aIcones[0].nLargura, 32);
        EXPECT_EQ(botao.m_aIcones[0].nAltura, 32);
        // With a single argument the second slot stays empty, also after an earlier call of the
        // loop.
        EXPECT_TRUE(botao.m_aIcones[1].imagem.isNull());
    }
    ASSERT_EQ(botao.DefinirIcones(IDI_BOTAO_OK, IDI_BOTAO_CANCELAR), 0);
    EXPECT_FALSE(botao.m_aIcones[1].imagem.isNull());
    // 999 names no icon. The call returns 1 and also drops the icon loaded by the call before, so
    // a failed load does not leave the old picture.
    EXPECT_EQ(botao.DefinirIcones(999), 1);
    EXPECT_TRUE(botao.m_aIcones[0].imagem.isNull());
    EXPECT_EQ(botao.DefinirIcones(IDI_BOTAO_OK, 999), 1) << "a missing second icon releases both";
    EXPECT_TRUE(botao.m_aIcones[0].imagem.isNull());
    EXPECT_TRUE(botao.m_aIcones[1].imagem.isNull());
    // Without icons the caption is still drawn.
    QImage img = ok->grab().toImage();
    // Looks along the middle row for one pixel darker than half grey, which relies on a dark
    // caption over a light face.
    bool bTexto = false;
    for (int x = 0; x < img.width() && !bTexto; ++x)
        bTexto = qGray(img.pixel(x, img.height() / 2)) < 128;
    EXPECT_TRUE(bTexto);
}

TEST_F(BotaoImagem, GreyCopyKeepsBlackAndTransparency) {
    // One opaque black pixel, one opaque green and one fully transparent.
    QImage img(3, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(0, 0, 0, 255));
    img.setPixel(1, 0, qRgba(30, 150, 50, 255));
    img.setPixel(2, 0, qRgba(0, 0, 0, 0));
    // A pixmap may hold its pixels in another format, so they are brought back to plain ARGB
    // before the exact comparison.
    QImage cinza = CBotaoImagem::CopiaCinza(QPixmap::fromImage(img)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(cinza.pixel(0, 0), qRgba(0, 0, 0, 255));
    // For (30, 150, 50) the sum is 8.97 + 88.05 + 5.7 = 102.72, which gives 102 where rounding
    // would give 103.
    EXPECT_EQ(cinza.pixel(1, 0), qRgba(102, 102, 102, 255)) << "0.299 R + 0.587 G + 0.114 B, truncated";
    // Just the alpha is compared, since the colour under a fully transparent pixel need not
    // survive the conversions.
    EXPECT_EQ(qAlpha(cinza.pixel(2, 0)), 0);
}

TEST_F(BotaoImagem, WithoutCaptionTheIconIsCentred) {
    ok->setText("");
    ASSERT_EQ(botao.DefinirIcones(IDI_BOTAO_CANCELAR), 0);
    QImage img = ok->grab().toImage();
    const QColor vermelho = CBotaoImagem::CarregarIcone(IDI_BOTAO_CANCELAR).toImage().pixelColor(16, 6);
    // The icon starts at (120 - 32) / 2 = 44, so its pixel (16, 6) is at (60, 10). The check after
    // it makes sure that the place used beside a caption, (19, 10), is not red as well.
    EXPECT_EQ(img.pixel((120 - 32) / 2 + 16, 4 + 6), vermelho.rgb());
    EXPECT_NE(img.pixel(3 + 16, 4 + 6), vermelho.rgb());
}

TEST_F(BotaoImagem, TheEditCommitsBeforeTheClickIsHandled) {
    std::vector<std::string> ordem;
    QObject::connect(edit, &QLineEdit::editingFinished, [&] { ordem.push_back("commit"); });
    QObject::connect(ok, &QPushButton::clicked, [&] { ordem.push_back("click"); });
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "12");
    // Qt's click() does not move the focus by itself, so the button has to take it. That makes the
    // edit lose it and emit editingFinished before clicked goes out.
    ok->click(); // the dialog's Enter
    EXPECT_EQ(ordem, (std::vector<std::string>{"commit", "click"}));
    EXPECT_TRUE(ok->hasFocus());

    ordem.clear();
    edit->setFocus();
    QTest::keyClicks(edit, "3");
    QTest::keyClick(&dlg, Qt::Key_A, Qt::AltModifier); // the mnemonic
    // Qt answers a button's mnemonic with an animated click that releases on a timer, so the click
    // arrives some time after the key.
    QTest::qWait(300);
    EXPECT_EQ(ordem, (std::vector<std::string>{"commit", "click"}));
}

TEST_F(BotaoImagem, TwoFastClicksAreTwoClicks) {
    int nCliques = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++nCliques; });
    const QPoint p(20, 20);
    // Qt delivers the second press of a fast pair as a double-click event in place of a press. A
    // button that ignored it would count one click.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: none on a release, the left one still
        // down otherwise.
        QMouseEvent ev(t, p, ok->mapToGlobal(p), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(ok, &ev);
    }
    EXPECT_EQ(nCliques, 2);
}

TEST_F(BotaoImagem, ColoursFollowTheSystemColours) {
    QPalette pal = ok->palette();
    pal.setColor(QPalette::Button, QColor(10, 200, 10));
    ok->setPalette(pal);
    // Setting the palette is enough: the button picks up the new colours with no further call.
    EXPECT_EQ(botao.m_acrCores[2], QColor(10, 200, 10));
    // (60, 2) lies above the caption, where just the face is painted.
    EXPECT_EQ(ok->grab().toImage().pixel(60, 2), qRgb(10, 200, 10));
}

} // namespace
