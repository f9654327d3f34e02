// The check-box combo: clicks tick and untick without closing the list, a click below the
// last item does nothing, a right-click ticks all or unticks all, the space bar toggles the
// current item, the owner hears every toggle, and the closed field joins the ticked names.
#include "platform/controles/CCheckComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The combo's owner, both a Qt widget and a CWnd. It is registered under its own widget so that
// the combo's notifications reach its message map, and it logs each one for the tests to compare.
class DonoTeste : public QWidget, public CWnd {
public:
    DonoTeste() {
        Attach(this);
        RegistrarJanela(this, this);
        // The id must be the one SetUp passes to Create, or the notification finds no handler.
        MapaDe(this).Notificacao(CBN_SELCHANGE, kId, &DonoTeste::OnSelchange);
        resize(300, 200);
    }
    // Reads the item during the notification, so the combo has to set m_nUltimoItem before it
    // tells the owner. The value -1 stands for a change of all items.
    void OnSelchange() { m_ultimos.push_back(m_combo.m_nUltimoItem); }
    static constexpr unsigned kId = 1016;
    CCheckComboBox m_combo;
    std::vector<int> m_ultimos; // m_nUltimoItem at each notification
};

class CheckCombo : public ::testing::Test {
protected:
    void SetUp() override {
        // The separator is static and so shared by all combos. It is fixed here to make the
        // expected texts independent of any other value, and TearDown resets it for later tests.
        CCheckComboBox::s_separadorUsuario = ";";
        ASSERT_TRUE(dono.m_combo.Create(0, Retangulo{10, 10, 210, 30}, &dono, DonoTeste::kId));
        for (const char* n : {"Leite", "Soro", "Creme", "Manteiga"}) dono.m_combo.AddString(n);
        dono.show();
    }
    void TearDown() override { CCheckComboBox::s_separadorUsuario.reset(); }
    CCheckComboBox& Combo() { return dono.m_combo; }
    QAbstractItemView* Lista() { return Combo().Lista(); }
    void Abrir() {
        Combo().Combo()->showPopup();
        // Lets the popup be laid out, since the click positions come from the list's visual
        // rectangles.
        QApplication::processEvents();
        ASSERT_TRUE(Lista()->isVisible());
    }
    QPoint Centro(int i) { return Lista()->visualRect(Lista()->model()->index(i, 0)).center(); }
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    void Clicar(int i, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(Lista()->viewport(), b, {}, Centro(i)); }

    DonoTeste dono;
};

TEST_F(CheckCombo, ClosedFieldJoinsTheTickedNames) {
    EXPECT_EQ(Combo().Texto(), "");
    EXPECT_EQ(Combo().OnGetTextLength(), 0);
    Combo().MarcarItem(0, true);
    Combo().MarcarItem(2, true);
    Combo().MarcarItem(3, true);
    EXPECT_EQ(Combo().Texto(), "Leite; Creme; Manteiga");
    // Qt shows the placeholder while no item is current. The joined names are therefore visible
    // just as long as currentIndex stays at -1.
    EXPECT_EQ(Combo().Combo()->placeholderText(), "Leite; Creme; Manteiga");
    EXPECT_EQ(Combo().Combo()->currentIndex(), -1);
    // The separator loses its trailing blanks and gets one; an empty one is ";".
    struct Caso {
        const char* sep;
        const char* texto;
    } casos[] = {{",   ", "Leite, Creme, Manteiga"}, {" /", "Leite / Creme / Manteiga"}, {"", "Leite; Creme; Manteiga"}};
    for (const Caso& c : casos) {
        CCheckComboBox::s_separadorUsuario = c.sep;
        // The joined text is cached and a change of the static separator does not reach that
        // cache, so the flag is cleared to have Texto build it again.
        Combo().m_bTextoAtualizado = 0;
        EXPECT_EQ(Combo().Texto(), c.texto) << "'" << c.sep << "'";
    }
    char buf[8];
    // Eight bytes hold seven characters and the closing zero: "Leite" is five, the separator and
    // its blank make seven. The return value counts the characters without the zero.
    EXPECT_EQ(Combo().OnGetText(buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "Leite; ");
    EXPECT_EQ(Combo().OnGetText(nullptr, 10), 0);
    // The valid items are 0 to 3, so one past the end and one before the start both answer -1,
    // which differs from the 0 of an unticked item.
    EXPECT_EQ(Combo().MarcarItem(4, true), -1);
    EXPECT_EQ(Combo().ItemMarcado(-1), -1);
}

TEST_F(CheckCombo, ClicksToggleWithoutClosingAndOnlyOnItems) {
    Abrir();
    Clicar(1);
    EXPECT_TRUE(Lista()->isVisible()) << "ticking never closes the list";
    EXPECT_EQ(Combo().ItemMarcado(1), 1);
    EXPECT_EQ(Combo().m_nUltimoItem, 1);
    EXPECT_EQ(CCheckComboBox::s_pComboAtivo, &Combo());
    Clicar(3);
    Clicar(1);
    EXPECT_EQ(Combo().ItemMarcado(1), 0);
    EXPECT_EQ(Combo().ItemMarcado(3), 1);
    // Unticking is told as well: item 1 appears twice, once for each click on it.
    EXPECT_EQ(dono.m_ultimos, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(Combo().Texto(), "Manteiga");
    // Below the last item: nothing toggles, nothing is told.
    QRect ultimo = Lista()->visualRect(Lista()->model()->index(3, 0));
    // The popup may be just as high as its items. There is then no room below the last one and
    // this check is skipped.
    if (ultimo.bottom() + 3 < Lista()->viewport()->height()) {
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, QPoint(ultimo.center().x(), ultimo.bottom() + 3));
        EXPECT_EQ(dono.m_ultimos.size(), 3u);
    }
    // The space bar toggles the current item.
    Lista()->setCurrentIndex(Lista()->model()->index(0, 0));
    QTest::keyClick(Lista(), Qt::Key_Space);
    EXPECT_EQ(Combo().ItemMarcado(0), 1);
    EXPECT_EQ(dono.m_ultimos.back(), 0);
    // The space bar works on the list's current item, and the combo itself must still have none,
    // or the field would show that item in place of the joined names.
    EXPECT_EQ(Combo().Combo()->currentIndex(), -1);
    Combo().Combo()->hidePopup();
}

TEST_F(CheckCombo, RightClickTicksAllThenUnticksAll) {
    // Starting with one ticked item shows that the first right-click ticks all: inverting each
    // item would leave this one unticked.
    Combo().MarcarItem(2, true);
    Abrir();
    // The click lands on item 0 but acts on the whole list.
    Clicar(0, Qt::RightButton);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Combo().ItemMarcado(i), 1) << i;
    EXPECT_EQ(Combo().Texto(), "Leite; Soro; Creme; Manteiga");
    Clicar(0, Qt::RightButton);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Combo().ItemMarcado(i), 0) << i;
    EXPECT_EQ(Combo().Texto(), "");
    // The owner hears both, and no item counts as toggled singly.
    EXPECT_EQ(dono.m_ultimos, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(Lista()->isVisible());
    Combo().Combo()->hidePopup();
}

TEST_F(CheckCombo, ItemsAreAsHighAsTheFontWithRoomForTheBox) {
    QFontMetrics fm(Combo().Combo()->font());
    // With a font height of 15 and a leading of 0, for example, an item is 17 pixels high.
    EXPECT_EQ(Combo().MeasureItem(), fm.height() + fm.leading() + 2);
    EXPECT_EQ(Combo().m_bAlturaDefinida, 1);
    QStyleOptionViewItem o;
    o.font = Combo().Combo()->font();
    // The rows of the open list take their height from the delegate, which has to agree with
    // MeasureItem.
    EXPECT_EQ(Combo().Combo()->itemDelegate()->sizeHint(o, Combo().Combo()->model()->index(0, 0)).height(),
              Combo().MeasureItem());
}

} // namespace
