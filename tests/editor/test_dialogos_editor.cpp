// The editor's dialogs: length fields in every unit, paragraph, tab stops, date and time,
// and the context help they share.
#include "AplicacaoTeste.h"
#include "editor/CDataHoraDlg.h"
#include "editor/CMargensDlg.h"
#include "editor/CParagrafoDlg.h"
#include "editor/CTabulacaoDlg.h"
#include "editor/ComboSimples.h"
#include "editor/DDXMedida.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace {

QLineEdit* Edicao(CDialog& d, unsigned nId) { return qobject_cast<QLineEdit*>(d.ControleFilho(nId)); }
QPushButton* Botao(CDialog& d, unsigned nId) { return qobject_cast<QPushButton*>(d.ControleFilho(nId)); }

// ------------------------------------------------------------------ length fields
TEST(DDXMedida, ReadsChecksAndShowsLengthsInTheCurrentUnit) {
    struct Caso {
        int nUnidade;
        const char* texto;
        // On a refusal for range the value read is in the member all the same: 56 cm gives 31808
        // with the message, an empty field INT_MAX.
        int nTwips;           // expected value (INT_MAX: none)
        unsigned nMensagem;   // 0: accepted
        const char* mensagem; // expected text of the message (nullptr: not checked)
    };
    // One centimetre counts as 568 twips and one inch as 1440, and the value is rounded to what
    // two decimals show. So 2,5 cm is 1420 in centimetres, but 1420 / 1440 shows as 0,99 in inches
    // and 0.99 * 1440 gives 1426. The limit of 22 inches is 31680 twips, shown as 55,77 cm.
    const Caso casos[] = {
        {1, "2,5", 1420, 0, nullptr},
        {1, "2,5 cm", 1420, 0, nullptr},
        {0, "2,5 cm", 1426, 0, nullptr}, // shown in inches as 0,99"
        {0, "1\"", 1440, 0, nullptr},
        {0, "1 inch", 1440, 0, nullptr},
        // kept as the field would show it: 2,547 cm is shown as 2,55 cm
        {1, "2,547", 1448, 0, nullptr},
        {1, "-55,77", -31677, 0, nullptr},
        {1, "", INT_MAX, IDP_MEDIDA_FAIXA, "Valores deverão estar entre  -55,77 cm e 55,77 cm."},
        {0, "", INT_MAX, IDP_MEDIDA_FAIXA, "Valores deverão estar entre  -22\" e 22\"."},
        {1, "56", 31808, IDP_MEDIDA_FAIXA, "Valores deverão estar entre  -55,77 cm e 55,77 cm."},
        {1, "abc", 0, IDP_MEDIDA_INVALIDA, "Esta não é uma medida válida."},
        {1, "2 furlongs", 0, IDP_MEDIDA_INVALIDA, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        AplicacaoTeste app(c.nUnidade);
        PromptsRoteirizados prompts;
        if (c.nMensagem) prompts.EsperarMensagem(c.nMensagem);
        int nLido = 0;
        bool bOk = false;
        ExecucaoRoteirizada exec([&](CDialog& d) {
            // The other three fields get a valid value, so that only field 1012 can cause the
            // refusal and the single message expected.
            for (unsigned nId : {1007u, 1005u, 1003u}) Edicao(d, nId)->setText("1");
            Edicao(d, 1012)->setText(QString::fromUtf8(c.texto));
            bOk = d.UpdateData(true);
            nLido = static_cast<CMargensDlg&>(d).m_nSuperior;
            return IDCANCEL;
        });
        CMargensDlg dlg;
        dlg.DoModal();
        EXPECT_EQ(bOk, c.nMensagem == 0);
        // For a text that is no measure the member's value is left open, so the 0 in those rows is
        // not compared.
        if (c.nMensagem != IDP_MEDIDA_INVALIDA) {
            EXPECT_EQ(nLido, c.nTwips);
        }
        if (c.nMensagem) {
            ASSERT_EQ(prompts.m_mensagens.size(), 1u);
            const PedidoMensagem& m = prompts.m_mensagens[0];
            if (c.mensagem) {
                EXPECT_EQ(m.texto, c.mensagem);
            }
            // The icon tells the two refusals apart: information for a text that is no measure,
            // exclamation for a value out of range.
            EXPECT_EQ(m.nTipo & MB_ICONMASK,
                      c.nMensagem == IDP_MEDIDA_INVALIDA ? unsigned(MB_ICONINFORMATION) : unsigned(MB_ICONEXCLAMATION));
        }
    }
}

TEST(DDXMedida, LoadingShowsTwoDecimalsAndLeavesAFieldWithoutValueAlone) {
    AplicacaoTeste app(1);
    // 1420 / 568 is 2.5, shown without a trailing zero, and 1440 / 568 = 2.535 becomes 2,54.
    // Loading a member equal to kSemMedida writes nothing into its field, so the "x" survives
    // UpdateData(false).
    ExecucaoRoteirizada exec([&](CDialog& d) {
        EXPECT_EQ(Edicao(d, 1012)->text().toStdString(), "2,5 cm");
        EXPECT_EQ(Edicao(d, 1007)->text().toStdString(), "2,54 cm");
        EXPECT_EQ(Edicao(d, 1005)->text().toStdString(), "");
        Edicao(d, 1005)->setText("x");
        d.UpdateData(false);
        EXPECT_EQ(Edicao(d, 1005)->text().toStdString(), "x");
        return IDCANCEL;
    });
    CMargensDlg dlg;
    dlg.m_nSuperior = 1420;
    dlg.m_nDireita = 1440;
    dlg.m_nEsquerda = kSemMedida;
    dlg.DoModal();
}

// ------------------------------------------------------------------ paragraph
PARAFORMAT Formato(std::uint32_t mascara, std::uint16_t alinhamento = PFA_LEFT, int inicio = 0, int direita = 0,
                   int deslocamento = 0) {
    PARAFORMAT pf;
    // The mask says which fields count; a value may be given without its bit, as Formato(0,
    // PFA_CENTER) does, and the dialog then ignores it.
    pf.dwMask = mascara;
    pf.wAlignment = alinhamento;
    pf.dxStartIndent = inicio;
    pf.dxRightIndent = direita;
    pf.dxOffset = deslocamento;
    return pf;
}

TEST(Paragrafo, AlignmentIndexFromTheFormat) {
    constexpr std::uint32_t A = PFM_ALIGNMENT;
    EXPECT_EQ(CParagrafoDlg::IndiceAlinhamento(Formato(A, PFA_LEFT)), 0);
    EXPECT_EQ(CParagrafoDlg::IndiceAlinhamento(Formato(A, PFA_RIGHT)), 1);
    EXPECT_EQ(CParagrafoDlg::IndiceAlinhamento(Formato(A, PFA_CENTER)), 2);
    // -1 is the combo without a choice: justified has no entry in it, and without the mask bit the
    // alignment in the record says nothing.
    EXPECT_EQ(CParagrafoDlg::IndiceAlinhamento(Formato(A, PFA_JUSTIFY)), -1);
    EXPECT_EQ(CParagrafoDlg::IndiceAlinhamento(Formato(0, PFA_CENTER)), -1);
}

TEST(Paragrafo, ShowsTheIndentsAndGivesThemBackWithTheChosenAlignment) {
    AplicacaoTeste app(0);
    PromptsRoteirizados prompts;
    ExecucaoRoteirizada exec([&](CDialog& d) {
        auto* combo = qobject_cast<QComboBox*>(d.ControleFilho(116));
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(0).toStdString(), "Esquerda");
        EXPECT_EQ(combo->itemText(1).toStdString(), "Direita");
        EXPECT_EQ(combo->itemText(2).toStdString(), "Centro");
        EXPECT_EQ(combo->currentIndex(), 1);
        EXPECT_TRUE(combo->isEnabled());
        EXPECT_EQ(Edicao(d, 1000)->text().toStdString(), "1\"");   // start 2160 + offset -720
        EXPECT_EQ(Edicao(d, 1002)->text().toStdString(), "0,5\""); // first line: -offset
        EXPECT_EQ(Edicao(d, 1001)->text().toStdString(), "0,25\"");
        combo->setCurrentIndex(2);
        d.OnOK();
        return d.Resultado();
    });
    CParagrafoDlg dlg(Formato(PFM_ALIGNMENT | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET, PFA_RIGHT, 2160, 360, -720));
    dlg.m_nQuebra = 1;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pf.dwMask, PFM_ALIGNMENT | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET);
    EXPECT_EQ(dlg.m_pf.wAlignment, PFA_CENTER);
    EXPECT_EQ(dlg.m_pf.dxStartIndent, 2160);
    EXPECT_EQ(dlg.m_pf.dxOffset, -720);
    EXPECT_EQ(dlg.m_pf.dxRightIndent, 360);
}

TEST(Paragrafo, MixedIndentsOpenEmptyAndOkRefusesEachEmptyFieldInTurn) {
    AplicacaoTeste app(1);
    PromptsRoteirizados prompts;
    // One message for each OK that is refused: checking stops at the first empty field, so three
    // empty fields take three attempts before the fourth OK closes.
    prompts.EsperarMensagem(IDP_MEDIDA_FAIXA).EsperarMensagem(IDP_MEDIDA_FAIXA).EsperarMensagem(IDP_MEDIDA_FAIXA);
    ExecucaoRoteirizada exec([&](CDialog& d) {
        for (unsigned nId : {1000u, 1001u, 1002u}) EXPECT_TRUE(Edicao(d, nId)->text().isEmpty()) << nId;
        d.OnOK();
        // IDCANCEL is what Resultado() gives while the dialog has not been accepted, so here it
        // means the dialog is still open.
        EXPECT_EQ(d.Resultado(), IDCANCEL);
        Edicao(d, 1002)->setText("0");
        d.OnOK();
        Edicao(d, 1000)->setText("1");
        d.OnOK();
        EXPECT_EQ(d.Resultado(), IDCANCEL) << "the right indent is still empty";
        Edicao(d, 1001)->setText("2");
        d.OnOK();
        return d.Resultado();
    });
    // Without the indent bits in the mask the indents are mixed, and their values in the record
    // must not be shown as if they held for the whole selection.
    CParagrafoDlg dlg(Formato(PFM_ALIGNMENT, PFA_LEFT));
    dlg.m_nQuebra = 2;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pf.dxStartIndent, 568);
    EXPECT_EQ(dlg.m_pf.dxOffset, 0);
    EXPECT_EQ(dlg.m_pf.dxRightIndent, 1136);
}

TEST(Paragrafo, WithoutWordWrapTheAlignmentIsShownButDisabledAndJustifiedStaysJustified) {
    AplicacaoTeste app(1);
    ExecucaoRoteirizada exec([&](CDialog& d) {
        EXPECT_FALSE(d.ControleFilho(116)->isEnabled());
        EXPECT_FALSE(d.ControleFilho(1013)->isEnabled());
        EXPECT_EQ(qobject_cast<QComboBox*>(d.ControleFilho(116))->currentIndex(), -1);
        d.OnOK();
        return d.Resultado();
    });
    CParagrafoDlg dlg(Formato(PFM_ALIGNMENT | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET, PFA_JUSTIFY));
    dlg.m_nQuebra = 0;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // With the bit taken out, applying m_pf leaves the paragraphs' alignment as it is; wAlignment
    // itself is not touched by the empty combo.
    EXPECT_FALSE(dlg.m_pf.dwMask & PFM_ALIGNMENT);
    EXPECT_EQ(dlg.m_pf.wAlignment, PFA_JUSTIFY);
}

// ------------------------------------------------------------------ tab stops
struct Tabulacoes : ::testing::Test {
    AplicacaoTeste app{1};
    PromptsRoteirizados prompts;

    static ComboSimples* Caixa(CDialog& d) { return dynamic_cast<ComboSimples*>(d.ControleFilho(1016)); }
    static std::vector<std::string> Itens(CDialog& d) {
        std::vector<std::string> v;
        for (int i = 0; i < Caixa(d)->Lista()->count(); ++i) v.push_back(Caixa(d)->Lista()->item(i)->text().toStdString());
        return v;
    }
    // Types by key events, the way a user does, instead of setting the text; the earlier text is
    // cleared first because typing would add to it.
    static void Digitar(CDialog& d, const char* texto) {
        Caixa(d)->clear();
        QTest::keyClicks(Caixa(d), QString::fromUtf8(texto));
    }
    static PARAFORMAT ComTabulacoes(std::initializer_list<int> posicoes) {
        PARAFORMAT pf;
        pf.dwMask = PFM_TABSTOPS;
        // cTabCount is index and count at once and relies on PARAFORMAT starting it at 0. Order
        // and repeats are kept as given, for the tests that need them.
        for (int p : posicoes) pf.rgxTabs[pf.cTabCount++] = p;
        return pf;
    }
};

TEST_F(Tabulacoes, EnterAddsThroughTheDefaultButtonAndARepeatChangesNothing) {
    ExecucaoRoteirizada exec([&](CDialog& d) {
        d.show();
        EXPECT_FALSE(Botao(d, 1003)->isEnabled());
        EXPECT_FALSE(Botao(d, 1007)->isEnabled());
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        // While the field has text the add button 1003 is the default one, and OK when it is
        // empty: this is how Return adds a tab stop first and closes the dialog only from an empty
        // field.
        Digitar(d, "2,5");
        EXPECT_TRUE(Botao(d, 1003)->isEnabled());
        EXPECT_TRUE(Botao(d, 1003)->isDefault());
        QTest::keyClick(Caixa(d), Qt::Key_Return);
        EXPECT_EQ(Itens(d), std::vector<std::string>{"2,5 cm"});
        EXPECT_TRUE(Caixa(d)->text().isEmpty());
        EXPECT_TRUE(Botao(d, IDOK)->isDefault());
        EXPECT_TRUE(Botao(d, 1007)->isEnabled());
        // A position already in the list is not added again; the text stays, selected, so that the
        // next typing replaces it.
        Digitar(d, "2,5 cm");
        QTest::keyClick(Caixa(d), Qt::Key_Return);
        EXPECT_EQ(Itens(d), std::vector<std::string>{"2,5 cm"});
        EXPECT_EQ(Caixa(d)->selectedText().toStdString(), "2,5 cm");
        Digitar(d, "1");
        QTest::keyClick(Caixa(d), Qt::Key_Return);
        EXPECT_EQ(Itens(d), (std::vector<std::string>{"1 cm", "2,5 cm"}));
        QTest::keyClick(Caixa(d), Qt::Key_Return); // empty field: OK is the default
        return d.Resultado();
    });
    CTabulacaoDlg dlg(PARAFORMAT{});
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pf.dwMask, PFM_TABSTOPS);
    ASSERT_EQ(dlg.m_pf.cTabCount, 2);
    EXPECT_EQ(dlg.m_pf.rgxTabs[0], 568);
    EXPECT_EQ(dlg.m_pf.rgxTabs[1], 1420);
}

TEST_F(Tabulacoes, TheThirtyThirdIsRefusedWithAPlainBox) {
    PARAFORMAT pf;
    pf.dwMask = PFM_TABSTOPS;
    // Fills the record with 100, 200 and so on to 3200, all different. The typed 10 cm is 5680
    // twips, not among them, so the refusal can only come from the limit.
    for (int i = 0; i < MAX_TAB_STOPS; ++i) pf.rgxTabs[pf.cTabCount++] = 100 * (i + 1);
    prompts.EsperarMensagem(IDP_MUITAS_TABULACOES);
    ExecucaoRoteirizada exec([&](CDialog& d) {
        auto& t = static_cast<CTabulacaoDlg&>(d);
        Digitar(d, "10");
        EXPECT_FALSE(t.AdicionarDaCaixa());
        EXPECT_EQ(t.m_nTabulacoes, MAX_TAB_STOPS);
        EXPECT_EQ(Itens(d).size(), std::size_t(MAX_TAB_STOPS));
        return IDCANCEL;
    });
    CTabulacaoDlg dlg(pf);
    dlg.DoModal();
    ASSERT_EQ(prompts.m_mensagens.size(), 1u);
    EXPECT_EQ(prompts.m_mensagens[0].nTipo, unsigned(MB_OK));
    EXPECT_EQ(prompts.m_mensagens[0].texto, "Existem muitas tabulações definidas neste parágrafo.");
}

TEST_F(Tabulacoes, RemoveByTypedValueOnlyOnAnExactMatchOrByTheChosenItem) {
    ExecucaoRoteirizada exec([&](CDialog& d) {
        d.show();
        EXPECT_EQ(Itens(d), (std::vector<std::string>{"1 cm", "2,5 cm", "5 cm"}));
        // 2,51 cm is 1426 twips against the stored 1420: near is not enough, and nothing is
        // removed.
        Digitar(d, "2,51");
        QTest::mouseClick(Botao(d, 1005), Qt::LeftButton);
        EXPECT_EQ(Itens(d).size(), 3u);
        Digitar(d, "2,5");
        QTest::mouseClick(Botao(d, 1005), Qt::LeftButton);
        EXPECT_EQ(Itens(d), (std::vector<std::string>{"1 cm", "5 cm"}));
        Caixa(d)->Lista()->setCurrentRow(1); // the user picks "5 cm"
        EXPECT_EQ(Caixa(d)->text().toStdString(), "5 cm");
        EXPECT_TRUE(Botao(d, 1005)->isEnabled());
        QTest::mouseClick(Botao(d, 1005), Qt::LeftButton);
        EXPECT_EQ(Itens(d), std::vector<std::string>{"1 cm"});
        QTest::mouseClick(Botao(d, 1007), Qt::LeftButton);
        EXPECT_TRUE(Itens(d).empty());
        EXPECT_FALSE(Botao(d, 1007)->isEnabled());
        // Text left in the field is added by OK.
        Digitar(d, "3");
        d.OnOK();
        return d.Resultado();
    });
    CTabulacaoDlg dlg(ComTabulacoes({568, 1420, 2840}));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(dlg.m_pf.cTabCount, 1);
    EXPECT_EQ(dlg.m_pf.rgxTabs[0], 1704);
}

TEST_F(Tabulacoes, ACountBeyondTheRecordIsCutAndThePositionsPutInOrder) {
    PARAFORMAT pf = ComTabulacoes({300, 100, 300, 200});
    CTabulacaoDlg ordem(pf);
    ASSERT_EQ(ordem.m_nTabulacoes, 3);
    EXPECT_EQ(std::vector<int>(ordem.m_anTabulacoes.get(), ordem.m_anTabulacoes.get() + 3), (std::vector<int>{100, 200, 300}));
    // The count is cut to the MAX_TAB_STOPS entries the array has: 32 are read, namely 300, 100,
    // 300, 200 and 28 zeros, which leave 0, 100, 200 and 300. A negative count reads none.
    pf.cTabCount = 500;
    CTabulacaoDlg dlg(pf);
    EXPECT_EQ(dlg.m_nTabulacoes, 4) << "32 read, the zeros among them counted once";
    pf.cTabCount = -3;
    CTabulacaoDlg dlg2(pf);
    EXPECT_EQ(dlg2.m_nTabulacoes, 0);
}

// ------------------------------------------------------------------ date and time
TEST(DataHora, ListsTheDateAndTimeOnceEachShortDatesFirst) {
    AplicacaoTeste app;
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 11 is December; tm_isdst = -1 lets
    // mktime work out daylight saving time for itself.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    t.tm_isdst = -1;
    // The clock is fixed before DoModal, since the list is made from the current time; a day, an
    // hour, a minute and a second below 10 bring out the leading zeros.
    relogio::fixar(std::mktime(&t));
    std::vector<std::string> itens;
    ExecucaoRoteirizada exec([&](CDialog& d) {
        auto* l = qobject_cast<QListWidget*>(d.ControleFilho(1015));
        for (int i = 0; i < l->count(); ++i) itens.push_back(l->item(i)->text().toStdString());
        EXPECT_EQ(l->currentRow(), 0);
        l->setCurrentRow(2);
        // The signal is emitted by hand, in place of a real double click; row 2 was made current
        // first, so the selection OK reads is that item.
        emit l->itemDoubleClicked(l->item(2)); // a double click is OK
        return d.Resultado();
    });
    CDataHoraDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Done before the first ASSERT, which leaves the function on failure and would skip it, so the
    // fixed time would last into the next tests.
    relogio::fixar(0);
    ASSERT_GE(itens.size(), 8u);
    EXPECT_EQ(std::set<std::string>(itens.begin(), itens.end()).size(), itens.size()) << "no text twice";
    EXPECT_LT(itens.size(), CDataHoraDlg::Formatos().size()) << "formats giving the same text are listed once";
    EXPECT_EQ(itens[0], "05/12/2026");
    // A text that is missing gives itens.size(), beyond the position of every item. On the left of
    // EXPECT_LT it therefore fails, and the last comparison, with itens.size() on the right, shows
    // that "09:07:03" is in the list.
    auto posicao = [&](const std::string& s) { return std::find(itens.begin(), itens.end(), s) - itens.begin(); };
    EXPECT_LT(posicao("05/12/26"), posicao("5 de dezembro de 2026"));
    EXPECT_LT(posicao("sábado, 5 de dezembro de 2026"), posicao("09:07"));
    EXPECT_LT(posicao("dezembro de 2026"), posicao("09:07:03"));
    EXPECT_LT(posicao("09:07:03"), std::ptrdiff_t(itens.size()));
    EXPECT_EQ(dlg.m_strSelecao, itens[2]);
}

// ------------------------------------------------------------------ context help
TEST(AjudaContexto, KeysHelpModeAndRightClickGiveTheControlsPair) {
    AplicacaoTeste app;
    ExecucaoRoteirizada exec([&](CDialog& d) {
        d.show();
        QWidget* esquerda = d.ControleFilho(1000);
        esquerda->setFocus();
        QTest::keyClick(esquerda, Qt::Key_F1, Qt::ShiftModifier);
        QHelpEvent oQue(QEvent::WhatsThis, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(d.ControleFilho(116), &oQue);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(d.ControleFilho(1013), &menu);
        QHelpEvent semPar(QEvent::WhatsThis, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(d.ControleFilho(IDOK), &semPar);
        // With help switched off in the application the fifth request is dropped, which is why 4
        // are counted below.
        app.m_bAjuda = false;
        QApplication::sendEvent(d.ControleFilho(116), &oQue);
        return IDCANCEL;
    });
    CParagrafoDlg dlg(PARAFORMAT{});
    dlg.m_nQuebra = 1;
    dlg.DoModal();
    ASSERT_EQ(app.m_ajuda.size(), 4u);
    EXPECT_EQ(app.m_ajuda[0].nComando, unsigned(HELP_WM_HELP));
    // A pair is the control's id followed by its help number; 116 and 1013 share 1003.
    EXPECT_EQ(app.m_ajuda[0].pares, (std::vector<unsigned>{1000, 1020}));
    EXPECT_EQ(app.m_ajuda[1].pares, (std::vector<unsigned>{116, 1003}));
    EXPECT_EQ(app.m_ajuda[2].nComando, unsigned(HELP_CONTEXTMENU));
    EXPECT_EQ(app.m_ajuda[2].pares, (std::vector<unsigned>{1013, 1003}));
    // A control without a pair: the whole table.
    EXPECT_EQ(app.m_ajuda[3].pares.size(), 12u);
}

TEST(AjudaContexto, NoApplicationNoHelp) {
    // Pairs of control and help number closed by 0, 0. An id that is absent and a null table both
    // give 0, so 0 is no usable help number.
    static const unsigned kTabela[] = {5, 6, 0, 0};
    EXPECT_EQ(ContextoAjuda(kTabela, 5), 6u);
    EXPECT_EQ(ContextoAjuda(kTabela, 7), 0u);
    EXPECT_EQ(ContextoAjuda(nullptr, 5), 0u);
    PedirAjuda(kTabela, 5, HELP_WM_HELP); // nothing to call, nothing happens
}

} // namespace
