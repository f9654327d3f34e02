// The button message box: its answers through the prompt service and on the real dialog, its
// help table, and its layout.
#include "editor/CCaixaMensagemDlg.h"
#include "editor/janelas/AmbienteEditor.h"
#include "platform/Prompts.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"
#include "support/PromptsRoteirizados.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using CaixaMensagem = AmbienteEditor;

// The box is driven in two ways: with a scripted prompt service that records the request and
// answers without a window, and with the Qt service, under which Mostrar runs the real dialog
// while a lambda plays the user. Both paths start at CCaixaMensagemDlg::ExibirMensagem, which
// answers with a button's index or the cancel index. The installed prompt service is shared state,
// so code that replaces it puts the earlier one back. The layout tests read geometry inside the
// lambda, while the dialog is still up.
const char* const kTres = "&Rich Text\n&Texto\nCancelar";

// The real box on the offscreen screen: the Qt prompt service shows it, and `agir` plays the
// user once it is up; the result is what the box answered.
int Mostrar(const TextoOuRecurso& texto, const TextoOuRecurso& botoes, int nPadrao, int nCancelar,
            const std::function<void(CCaixaMensagemDlg&)>& agir, const unsigned* pAjuda = nullptr) {
    ServicoPromptsQt qt;
    ServicoPrompts* pAnterior = prompts::instalar(&qt);
    int nResposta = -100;
    {
        // exec is destroyed at the end of this block, before the earlier service is installed
        // again.
        ExecucaoRoteirizada exec([&](CDialog& d) {
            // The reference cast throws if another kind of dialog runs, so a wrong dialog cannot
            // pass for the box.
            auto& caixa = dynamic_cast<CCaixaMensagemDlg&>(d);
            caixa.show();
            agir(caixa);
            // Read after agir has acted, so it holds what the click, key or close left in the
            // dialog.
            return caixa.Resultado();
        });
        nResposta = CCaixaMensagemDlg::ExibirMensagem(texto, "Salvar", botoes, MB_ICONQUESTION, nPadrao, nCancelar,
                                                      pAjuda);
    }
    // qt is a local object: leaving it installed past this function would leave the service
    // pointer dangling.
    prompts::instalar(pAnterior);
    return nResposta;
}

TEST_F(CaixaMensagem, TheScriptedServiceIsAskedWithTheLabels) {
    PromptsRoteirizados roteiro;
    // The script answers 1 while the default and cancel indexes are both 2, so the 1 cannot have
    // come from either of them.
    roteiro.EsperarMensagem(IDS_OPCOES, 1);
    EXPECT_EQ(CCaixaMensagemDlg::ExibirMensagem(IDS_OPCOES, "Salvar", kTres, MB_ICONQUESTION, 2, 2), 1);
    ASSERT_EQ(roteiro.m_mensagens.size(), 1u);
    const PedidoMensagem& p = roteiro.m_mensagens[0];
    EXPECT_EQ(p.texto, "Opções");
    EXPECT_EQ(p.titulo, "Salvar");
    EXPECT_EQ(p.botoes, (std::vector<std::string>{"&Rich Text", "&Texto", "Cancelar"}));
    EXPECT_EQ(p.nPadrao, 2);
    EXPECT_EQ(p.nCancelar, 2);
    EXPECT_EQ(p.nTipo, unsigned(MB_ICONQUESTION));

    // Labels: empty ones between newlines count, a closing newline adds none.
    roteiro.EsperarMensagem(0, 0);
    CCaixaMensagemDlg::ExibirMensagem("?", "", "A\n\nB\n", 0);
    EXPECT_EQ(roteiro.m_mensagens[1].botoes, (std::vector<std::string>{"A", "", "B"}));
}

TEST_F(CaixaMensagem, WithoutLabelsItAnswersAtOnce) {
    PromptsRoteirizados roteiro; // nothing may be asked
    // A null label list and an empty string both mean no buttons. The answer is then the cancel
    // index, or 0 when that is -1; the third call gives 2, not its default index 1.
    EXPECT_EQ(CCaixaMensagemDlg::ExibirMensagem("Texto", "Título", nullptr, 0, 0, 3), 3);
    EXPECT_EQ(CCaixaMensagemDlg::ExibirMensagem("Texto", "Título", nullptr, 0, 0, -1), 0);
    EXPECT_EQ(CCaixaMensagemDlg::ExibirMensagem("Texto", "Título", "", 0, 1, 2), 2);
}

TEST_F(CaixaMensagem, ButtonsAnswerTheirIndexAndEscapeTheCancelIndex) {
    // The cancel index 3 lies outside the buttons' 0 to 2, so an answer of 3 cannot be confused
    // with a click on the third button.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Mostrar("Salvar em que formato?", kTres, 0, 3,
                          [i](CCaixaMensagemDlg& c) { QTest::mouseClick(c.Botao(i), Qt::LeftButton); }),
                  i);
    EXPECT_EQ(Mostrar("?", kTres, 0, 3, [](CCaixaMensagemDlg& c) { QTest::keyClick(&c, Qt::Key_Escape); }), 3);
    EXPECT_EQ(Mostrar("?", kTres, 0, 3, [](CCaixaMensagemDlg& c) { c.close(); }), 3);
    // Enter presses the default button.
    EXPECT_EQ(Mostrar("?", kTres, 1, 3, [](CCaixaMensagemDlg& c) { QTest::keyClick(&c, Qt::Key_Return); }), 1);
}

TEST_F(CaixaMensagem, WithoutACancelIndexEscapeAndTheCloseBoxDoNothing) {
    EXPECT_EQ(Mostrar("?", kTres, 0, -1,
                      [](CCaixaMensagemDlg& c) {
                          QTest::keyClick(&c, Qt::Key_Escape);
                          EXPECT_TRUE(c.isVisible());
                          c.close();
                          EXPECT_TRUE(c.isVisible());
                          // A click on a button still ends the box. The answer 2 is that button's
                          // index, which shows that neither Escape nor close() had settled the
                          // result before.
                          QTest::mouseClick(c.Botao(2), Qt::LeftButton);
                      }),
              2);
}

TEST_F(CaixaMensagem, ABoxLeftUnansweredNeverGivesAButtonsIndex) {
    // Closed by the program, not the user: the cancel index, or -1 without one (the framework's
    // own answer would be 2, the third button's).
    EXPECT_EQ(Mostrar("?", kTres, 0, 3, [](CCaixaMensagemDlg& c) { c.hide(); }), 3);
    EXPECT_EQ(Mostrar("?", kTres, 0, -1, [](CCaixaMensagemDlg& c) { c.hide(); }), -1);
}

TEST_F(CaixaMensagem, HelpTableIsCopiedAndRemappedOnlyWhilePairsRemain) {
    // Each pair is an id and its help value, and 0, 0 ends the table. The buttons' ids, 10 plus
    // the index, replace the ids in order, so 501, 9001, 502, 9002 becomes 10, 9001, 11, 9002. The
    // end comes before the third button, which gets no pair.
    const unsigned tabela[] = {501, 9001, 502, 9002, 0, 0, 777, 777};
    const unsigned copia[] = {501, 9001, 502, 9002, 0, 0, 777, 777};
    Mostrar("?", kTres, 0, 3,
            [&](CCaixaMensagemDlg& c) {
                const unsigned* p = c.ObterIdsAjuda();
                ASSERT_NE(p, nullptr);
                // The dialog renumbers a copy; the caller's array is compared with copia once the
                // box has closed.
                EXPECT_NE(p, tabela);
                EXPECT_EQ(std::vector<unsigned>(p, p + 6), (std::vector<unsigned>{10, 9001, 11, 9002, 0, 0}));
                EXPECT_TRUE(c.windowFlags() & Qt::WindowContextHelpButtonHint);
                c.close();
            },
            tabela);
    EXPECT_TRUE(std::equal(std::begin(tabela), std::end(tabela), std::begin(copia)));

    Mostrar("?", kTres, 0, 3, [](CCaixaMensagemDlg& c) {
        EXPECT_EQ(c.ObterIdsAjuda(), nullptr);
        EXPECT_FALSE(c.windowFlags() & Qt::WindowContextHelpButtonHint);
        c.close();
    });
}

// ---------------------------------------------------------------- layout
struct Medidas {
    int W, H, g, cxMaisLargo;
};
Medidas Medir(CCaixaMensagemDlg& c) {
    // g is half an icon's width and serves as both margin and gap. The width limit multiplies
    // before dividing to keep whole pixels: a screen 1024 wide gives 1024 * 5 / 8 = 640.
    return {c.width(), c.height(), GetSystemMetrics(SM_CXICON) / 2, GetSystemMetrics(SM_CXSCREEN) * 5 / 8};
}

TEST_F(CaixaMensagem, ControlsFollowTheLayoutRules) {
    Mostrar("Salvar em que formato?", kTres, 1, 3, [](CCaixaMensagemDlg& c) {
        const Medidas m = Medir(c);
        EXPECT_EQ(c.Icone()->geometry(), QRect(m.g, m.g, 32, 32));
        EXPECT_FALSE(c.Icone()->pixmap().isNull());
        EXPECT_EQ(c.Mensagem()->geometry().left(), 32 + 2 * m.g);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(IdControle(c.Botao(i)), unsigned(10 + i));
            EXPECT_EQ(c.Botao(i)->isDefault(), i == 1);
            // The row starts one gap below the taller of icon and text, so a one-line message does
            // not pull the buttons up beside the icon.
            EXPECT_EQ(c.Botao(i)->geometry().top(), m.g + std::max(32, c.Mensagem()->height()) + m.g);
            if (i > 0) {
                // QRect::right() is the last pixel inside the rectangle, hence the + 1 before the
                // gap is added.
                EXPECT_EQ(c.Botao(i)->geometry().left(), c.Botao(i - 1)->geometry().right() + 1 + m.g);
            }
        }
        EXPECT_EQ(c.height(), c.Botao(0)->geometry().bottom() + 1 + m.g);
        // The row is centred.
        EXPECT_NEAR(c.Botao(0)->geometry().left(), m.W - 1 - c.Botao(2)->geometry().right(), 1);
        c.close();
    });
}

TEST_F(CaixaMensagem, ALongMessageWrapsAtFiveEighthsOfTheScreen) {
    std::string longo;
    // 960 characters without a newline, so any line break comes from wrapping.
    for (int i = 0; i < 120; ++i) longo += "palavra ";
    Mostrar(longo, kTres, 0, 3, [](CCaixaMensagemDlg& c) {
        const Medidas m = Medir(c);
        EXPECT_EQ(m.W, m.cxMaisLargo);
        EXPECT_TRUE(c.Mensagem()->wordWrap());
        EXPECT_EQ(c.Mensagem()->geometry().right() + 1, m.W - m.g);
        EXPECT_GT(c.Mensagem()->height(), 3 * QFontMetrics(c.Mensagem()->font()).height());
        // The text is now taller than the icon, so its height alone places the row.
        EXPECT_EQ(c.Botao(0)->geometry().top(), m.g + c.Mensagem()->height() + m.g);
        c.close();
    });
}

TEST_F(CaixaMensagem, ALongCaptionOrRowOfButtonsWidensTheBox) {
    std::string botoes;
    // The closing newline adds no label, which makes 13 the last index.
    for (int i = 0; i < 14; ++i) botoes += "Formato número " + std::to_string(i) + "\n";
    Mostrar("Curto", botoes, 0, 3, [](CCaixaMensagemDlg& c) {
        const Medidas m = Medir(c);
        // The five-eighths limit holds for the text; a row of buttons may push the box past it.
        EXPECT_GT(m.W, m.cxMaisLargo);
        EXPECT_EQ(c.Botao(0)->geometry().left(), m.g);
        EXPECT_EQ(c.Botao(13)->geometry().right() + 1, m.W - m.g);
        c.close();
    });

    const std::string titulo(300, 'T');
    ServicoPromptsQt qt;
    ServicoPrompts* pAnterior = prompts::instalar(&qt);
    {
        ExecucaoRoteirizada exec([&](CDialog& d) {
            auto& c = dynamic_cast<CCaixaMensagemDlg&>(d);
            const int cxTitulo = QFontMetrics(c.Mensagem()->font(), &c).horizontalAdvance(QString::fromStdString(titulo));
            // The caption's width, measured in the message's font, becomes the box's width when it
            // exceeds what the content needs.
            EXPECT_EQ(c.width(), cxTitulo);
            EXPECT_EQ(c.windowTitle().toStdString(), titulo);
            return IDCANCEL;
        });
        CCaixaMensagemDlg::ExibirMensagem("Curto", titulo, "OK", 0, 0, 0);
    }
    prompts::instalar(pAnterior);
}

} // namespace
