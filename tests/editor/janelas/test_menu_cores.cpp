// The colour menu: its items, their colours (the automatic one following the window-text
// colour of the moment), their drawing and the command it sends.
#include "editor/CMenuCores.h"
#include "platform/Molduras.h"
#include "resources/Strings.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// The colour menu is checked through its QMenu actions, its id-to-colour lookup, its drawing calls
// and the command it sends. Item ids run without gaps from 32779 to 32795, the last being the
// automatic colour, which follows the application palette. The palette and the popup chooser are
// global, so the tests that replace them put the earlier value back.
TEST(MenuCores, SeventeenItemsInTableOrderWithTheirColours) {
    CMenuCores menu;
    const QList<QAction*> acoes = menu.Menu()->actions();
    ASSERT_EQ(acoes.size(), 17);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(acoes[i]->data().toUInt(), 32779u + unsigned(i));
        EXPECT_EQ(acoes[i]->text().toStdString(), CarregarString(32779u + unsigned(i)));
    }
    EXPECT_EQ(acoes[0]->text().toStdString(), "Preto");
    EXPECT_EQ(acoes[16]->text().toStdString(), "Automático");

    // The sixteen fixed colours; 32795 is left out because its colour depends on the palette.
    const std::pair<unsigned, COLORREF> cores[] = {
        {32779, RGB(0, 0, 0)},       {32780, RGB(128, 0, 0)},   {32781, RGB(0, 128, 0)},
        {32782, RGB(128, 128, 0)},   {32783, RGB(0, 0, 128)},   {32784, RGB(128, 0, 128)},
        {32785, RGB(0, 128, 128)},   {32786, RGB(128, 128, 128)}, {32787, RGB(192, 192, 192)},
        {32788, RGB(255, 0, 0)},     {32789, RGB(0, 255, 0)},   {32790, RGB(255, 255, 0)},
        {32791, RGB(0, 0, 255)},     {32792, RGB(255, 0, 255)}, {32793, RGB(0, 255, 255)},
        {32794, RGB(255, 255, 255)},
    };
    for (auto [nId, cor] : cores) EXPECT_EQ(CMenuCores::GetColor(nId), cor) << nId;
}

TEST(MenuCores, AutomaticIsTheWindowTextColourOfTheMoment) {
    const QPalette antes = QApplication::palette();
    // Two colours in turn show that the answer is not kept from the first call.
    for (QColor c : {QColor(200, 10, 20), QColor(5, 6, 7)}) {
        QPalette p = antes;
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::WindowText, c);
        QApplication::setPalette(p);
        EXPECT_EQ(CMenuCores::GetColor(32795), RGB(c.red(), c.green(), c.blue()));
        // 32778 is one below the first item and falls back to the window-text colour.
        EXPECT_EQ(CMenuCores::GetColor(32778), RGB(c.red(), c.green(), c.blue())) << "outside the menu";
    }
    QApplication::setPalette(antes);
}

TEST(MenuCores, AnItemIsItsLabelAfterASwatchOfItsColour) {
    CMenuCores menu;
    int cx = 0, cy = 0;
    menu.MeasureItem(32788, cx, cy);
    const QFontMetrics m(menu.Menu()->font());
    EXPECT_EQ(cx, m.horizontalAdvance(QStringLiteral("Vermelho")) + 50);
    EXPECT_EQ(cy, m.height());

    for (bool bSelecionado : {false, true}) {
        QImage img(cx, cy, QImage::Format_RGB32);
        // Magenta is not a colour the item should draw, so an untouched pixel fails the
        // comparisons.
        img.fill(Qt::magenta);
        {
            // The painter ends with this block, before the pixels are read.
            QPainter p(&img);
            menu.DrawItem(p, QRect(0, 0, cx, cy), 32788, bSelecionado, false);
        }
        // x = 25 falls inside the swatch, while x = 2 lies left of it and shows the item's
        // background.
        EXPECT_EQ(img.pixelColor(25, cy / 2), QColor(255, 0, 0)) << "swatch";
        const QPalette& pal = menu.Menu()->palette();
        EXPECT_EQ(img.pixelColor(2, cy / 2), bSelecionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window));
    }
}

class Destino : public CWnd {
public:
    bool OnCommand(unsigned nId, int) override {
        m_comandos.push_back(nId);
        return true;
    }
    std::vector<unsigned> m_comandos;
};

TEST(MenuCores, TheChosenColourGoesToTheWindow) {
    CMenuCores menu;
    Destino destino;
    std::size_t nItens = 0;
    // Plays the user's pick without showing a menu. TrackPopupMenu must both return the id and
    // send it to the window, once.
    EscolhaPopup anterior = InstalarEscolhaPopup([&](const std::vector<std::pair<unsigned, bool>>& itens) {
        nItens = itens.size();
        return 32791u;
    });
    EXPECT_EQ(menu.TrackPopupMenu(10, 10, &destino), 32791u);
    InstalarEscolhaPopup(anterior);
    EXPECT_EQ(nItens, 17u);
    EXPECT_EQ(destino.m_comandos, (std::vector<unsigned>{32791}));
}

} // namespace
