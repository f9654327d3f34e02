// The calculator: key sequences and what the display shows, as one table (operations, percent,
// the length limits, the sign, clear, backspace and the error state), then the keyboard (Enter,
// Esc, typed characters) and the buttons.
#include "shell/CCalculadoraDlg.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Caso {
    const char* teclas; // '\b' is backspace, '_' the "+/-" button
    const char* visor;
};

const Caso kCasos[] = {
    {"2+3=", "5"},
    {"1/3=", "0,3333333"},
    {"1/7=", "0,1428571"},
    {"2/3=", "0,6666667"}, // seven decimals, rounded
    {"1/0=", "Erro"},
    {"200+10%", "220"},
    {"200-10%", "180"},
    {"200*10%", "20"},
    {"200/10%", "2000"},
    {"100000*1000000000=", "100000000000000"},
    {"1000000*1000000000=", "Erro"},
    {"123456789,123456789", "123456789,12345"}, // typing stops at 15 characters
    {"1234567890/7=", "176366841,428571"},      // a longer result is cut to 16
    {"0,1+0,2=", "0,3"},
    {"2-5=", "-3"},
    {"2-5=*2=", "-6"},
    {"2++3=", "5"},   // a second operator only replaces the pending one
    {"2+3==", "5"},   // = after a result repeats nothing
    {"5*=", "5"},
    {"5_", "-5"},
    {"5__", "5"},
    {"_5", "5"},      // the digit starts a new, positive number
    {"5_+2=", "-3"},
    {"12c", "0"},     // lower-case c clears
    {"12+3C4=", "4"}, // clearing drops the pending operator
    {"1.5", "15"},    // '.' is no key
    {"1,,5", "1,5"},
    {",5+1=", "1,5"},
    {"00012", "12"},
    {"123\b", "12"},
    {"1\b", "0"},
    {"5+3=\b", "0"},
    {"1/0=5+\b_", "Erro"}, // only C leaves the error
    {"1/0=C", "0"},
    {"1/0=C2+2=", "4"},
    {"7\r", "7"},
};

class Calculadora : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dlg.Create(IDD_CALCULADORA)); }
    std::string Visor() { return m_dlg.GetDlgItemText(IDC_VISOR_CALCULADORA); }
    CCalculadoraDlg m_dlg;
};

TEST_F(Calculadora, KeySequencesAndTheirDisplay) {
    EXPECT_EQ(Visor(), "0");
    for (const Caso& c : kCasos) {
        m_dlg.ProcessarTecla('C');
        for (const char* p = c.teclas; *p; ++p) m_dlg.ProcessarTecla(*p);
        EXPECT_EQ(Visor(), c.visor) << c.teclas;
    }
    // The error state and how it ends.
    for (char k : std::string("C1/0=")) m_dlg.ProcessarTecla(k);
    EXPECT_EQ(m_dlg.m_nEstado, 2);
    m_dlg.ProcessarTecla('C');
    EXPECT_EQ(m_dlg.m_nEstado, 0);
    EXPECT_EQ(m_dlg.m_cOperador, '=');
}

TEST_F(Calculadora, TheKeyboardEnterIsEqualsAndEscClears) {
    QTest::keyClicks(&m_dlg, "12+3");
    EXPECT_EQ(Visor(), "3");
    QTest::keyClick(&m_dlg, Qt::Key_Return);
    QCoreApplication::processEvents(); // Enter is posted as '='
    EXPECT_EQ(Visor(), "15");
    QTest::keyClick(&m_dlg, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Visor(), "0");
    QTest::keyClicks(&m_dlg, "9,5");
    QTest::keyClick(&m_dlg, Qt::Key_Backspace);
    EXPECT_EQ(Visor(), "9,");
    QTest::keyClick(&m_dlg, Qt::Key_C);
    EXPECT_EQ(Visor(), "0");
    // Keys reach it through the button that has the focus, too.
    auto* sete = qobject_cast<QPushButton*>(m_dlg.ControleFilho('7'));
    ASSERT_NE(sete, nullptr);
    QTest::keyClicks(sete, "8*2");
    QTest::keyClick(sete, Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(Visor(), "16");
}

TEST_F(Calculadora, TheButtonsEnterTheirCharacters) {
    for (unsigned nId : {unsigned('7'), unsigned('_'), unsigned('*'), unsigned('3'), unsigned('=')}) {
        auto* b = qobject_cast<QPushButton*>(m_dlg.ControleFilho(nId));
        ASSERT_NE(b, nullptr) << nId;
        b->click();
    }
    EXPECT_EQ(Visor(), "-21");
    // The close box hides the window and keeps the display.
    m_dlg.show();
    m_dlg.reject();
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(Visor(), "-21");
}

} // namespace
