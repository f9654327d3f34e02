// The format bar: the font list from a device's fonts (scripts, kinds, what is skipped), the
// size texts and the size box's reading, the question asked of the owner on idle and what the
// boxes show of its answer, the font name or size applied when a box is left, and the main
// frame's and the summary view's answers through the running program.
#include "editor/CFormatacaoBar.h"

#include "ProgramaEstudo.h"
#include "shell/CEstudo1View.h"
#include "support/PastaTemporaria.h"

#include <QAction>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinter>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The bar's owner: answers the format question as the test says and notes every notice.
class Dono : public CCmdTarget {
public:
    Dono() {
        MapaDe(this)
            .NotificacaoDados(NF_OBTER_FORMATO, CFormatacaoBar::ID_BARRA, &Dono::OnObter)
            .NotificacaoDados(NF_APLICAR_FORMATO, CFormatacaoBar::ID_BARRA, &Dono::OnAplicar)
            .NotificacaoDados(NM_SETFOCUS, CFormatacaoBar::ID_BARRA, &Dono::OnOutro)
            .NotificacaoDados(NM_KILLFOCUS, CFormatacaoBar::ID_BARRA, &Dono::OnOutro)
            .NotificacaoDados(NM_RETURN, CFormatacaoBar::ID_BARRA, &Dono::OnOutro);
    }
    void OnObter(NMHDR* n, long* r) {
        ++m_nPerguntas;
        auto* nm = reinterpret_cast<NMFORMATACAO*>(n);
        EXPECT_EQ(nm->cf.cbSize, 60u);
        if (!m_bResponder) return;
        nm->cf = m_resposta;
        *r = 1;
    }
    void OnAplicar(NMHDR* n, long* r) {
        m_aplicados.push_back(reinterpret_cast<NMFORMATACAO*>(n)->cf);
        *r = 1;
    }
    void OnOutro(NMHDR* n, long*) { m_codigos.push_back(n->code); }

    bool m_bResponder = true;
    CHARFORMAT m_resposta = FormatoCaracteresPadrao("Arial");
    int m_nPerguntas = 0;
    std::vector<CHARFORMAT> m_aplicados;
    std::vector<int> m_codigos;
};

FonteEnumerada Fonte(const char* face, const char* script, BYTE cs, bool bTrueType, bool bRaster = false,
                     std::vector<int> tamanhos = {}) {
    FonteEnumerada f;
    f.face = face;
    f.script = script;
    f.nCharSet = cs;
    f.nPitchFamily = 2;
    f.bTrueType = bTrueType;
    f.bRaster = bRaster;
    f.tamanhosPontos = std::move(tamanhos);
    return f;
}

// A bar on a toolbar of its own, over a known list of fonts.
class FormatacaoBar : public ::testing::Test {
protected:
    void SetUp() override {
        m_anterior = FonteDeFontes();
        FonteDeFontes() = [](bool) {
            return std::vector<FonteEnumerada>{
                Fonte("Times New Roman", "Ocidental", 0, true),
                Fonte("Arial", "Ocidental", 0, true),
                Fonte("Arial", "Grego", 161, true),
                Fonte("Courier New", "Ocidental", 0, true),
                Fonte("Fixed", "Ocidental", 0, false, true, {8, 10, 12}),
                Fonte("Helvetica", "", DEFAULT_CHARSET, false),
                Fonte("@Vertical", "Ocidental", 0, true),
                Fonte("Chicago", "Mac", MAC_CHARSET, true),
            };
        };
        m_pFora = new QLineEdit(&m_janela);
        m_janela.setCentralWidget(m_pFora);
        m_pToolbar = m_janela.addToolBar("Formatar");
        m_pToolbar->addAction("N");
        ASSERT_EQ(m_barra.OnCreate(&m_dono, m_pToolbar), 0);
        m_barra.PosicionarCombos();
        m_janela.show();
        m_pFora->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override { FonteDeFontes() = m_anterior; }
    std::vector<std::string> Itens(const QComboBox& c) const {
        std::vector<std::string> v;
        for (int i = 0; i < c.count(); ++i) v.push_back(c.itemText(i).toStdString());
        return v;
    }
    // The user leaves a box after typing into it.
    void SairDoNome(const char* texto) {
        m_barra.m_comboNome.setEditText(QString::fromUtf8(texto));
        m_barra.OnKillFocusNome();
    }
    void SairDoTamanho(const char* texto) {
        m_barra.m_comboTamanho.setEditText(QString::fromUtf8(texto));
        m_barra.OnKillFocusTamanho();
    }

    EnumeracaoFontes m_anterior;
    PromptsRoteirizados m_prompts;
    QMainWindow m_janela;
    QToolBar* m_pToolbar = nullptr;
    QLineEdit* m_pFora = nullptr; // where the focus is when no box has it
    Dono m_dono;
    CFormatacaoBar m_barra;
};

TEST_F(FormatacaoBar, TheScreenListNamesEachFaceOnceOrWithItsScriptsAndSkipsWhatItCannotShow) {
    EXPECT_EQ(Itens(m_barra.m_comboNome),
              (std::vector<std::string>{"Arial (Grego)", "Arial (Ocidental)", "Courier New", "Helvetica", "Times New Roman"}));
    auto tipo = [this](const char* t) { return m_barra.m_comboNome.Descricao(m_barra.m_comboNome.findText(t))->m_nTipo; };
    EXPECT_EQ(tipo("Courier New"), FONTE_TRUETYPE);
    EXPECT_EQ(tipo("Helvetica"), 0);
    EXPECT_EQ(m_barra.m_comboNome.Descricao(0)->m_nCharSet, 161);
    EXPECT_EQ(m_barra.m_comboNome.Descricao(0)->m_strScript, "Grego");
    // Order, placement and limits of the boxes in the bar.
    QList<QAction*> acoes = m_pToolbar->actions();
    ASSERT_GE(acoes.size(), 5);
    EXPECT_EQ(m_pToolbar->widgetForAction(acoes[0]), &m_barra.m_comboNome);
    EXPECT_TRUE(acoes[1]->isSeparator());
    EXPECT_EQ(m_pToolbar->widgetForAction(acoes[2]), &m_barra.m_comboTamanho);
    EXPECT_TRUE(acoes[3]->isSeparator());
    EXPECT_EQ(acoes[4]->text(), "N");
    EXPECT_EQ(m_barra.m_comboNome.width(), 48 * m_barra.m_tamBase.width());
    EXPECT_EQ(m_barra.m_comboTamanho.width(), 10 * m_barra.m_tamBase.width());
    EXPECT_EQ(m_barra.m_comboNome.lineEdit()->maxLength(), 32);
    EXPECT_EQ(m_barra.m_comboTamanho.lineEdit()->maxLength(), 4);
    EXPECT_EQ(m_barra.m_comboNome.toolTip().toStdString(), "Fonte");
    EXPECT_EQ(m_barra.m_comboTamanho.toolTip().toStdString(), "Tamanho da Fonte");
}

TEST_F(FormatacaoBar, TheClassicEnumerationNamesEachFamilyOnce) {
    CComboNomeFonte::s_bEnumeracaoEstendida = false;
    m_barra.m_comboNome.EnumerarFontes(nullptr, DEFAULT_CHARSET);
    CComboNomeFonte::s_bEnumeracaoEstendida = true;
    EXPECT_EQ(Itens(m_barra.m_comboNome), (std::vector<std::string>{"Arial", "Courier New", "Helvetica", "Times New Roman"}));
    EXPECT_EQ(m_barra.m_comboNome.Descricao(0)->m_strScript, "");
}

TEST_F(FormatacaoBar, APrinterChangeListsThePrintersFontsAndKeepsTheText) {
    m_barra.m_comboNome.setEditText("Cour");
    m_barra.OnImpressoraMudou();
    ASSERT_NE(m_barra.m_dcImpressora, nullptr);
    EXPECT_EQ(Itens(m_barra.m_comboNome), (std::vector<std::string>{"Arial (Grego)", "Arial (Ocidental)", "Courier New", "Fixed",
                                                                     "Helvetica", "Times New Roman"}));
    EXPECT_EQ(m_barra.m_comboNome.currentText().toStdString(), "Courier New") << "the text kept selects its first match";
    auto tipo = [this](const char* t) { return m_barra.m_comboNome.Descricao(m_barra.m_comboNome.findText(t))->m_nTipo; };
    EXPECT_EQ(tipo("Courier New"), 0x300);
    EXPECT_EQ(tipo("Fixed"), 0x100);
}

TEST_F(FormatacaoBar, SizeTextsAndTheSizeBoxsReading) {
    struct {
        int nTwips;
        const char* texto;
    } const textos[] = {{210, "10,5"}, {200, "10"}, {205, "10,5"}, {195, "10"}, {240, "12"}, {-1, ""}, {0, "0"}};
    for (const auto& c : textos) EXPECT_EQ(CComboTamanhoFonte::TwipsParaTexto(c.nTwips), c.texto) << c.nTwips;

    struct {
        const char* texto;
        int nTwips;
    } const leituras[] = {{"12", 240},  {"10,5", 210}, {" 12\t", 240}, {"10.5", -2}, {"0,5", 10}, {"-3", 0},
                          {"1638", 32760}, {"", -1},     {" \t ", -1},  {"abc", -2}, {"12a", -2}};
    for (const auto& c : leituras) {
        m_barra.m_comboTamanho.setEditText(c.texto);
        EXPECT_EQ(m_barra.m_comboTamanho.LerTamanho(), c.nTwips) << c.texto;
    }
}

TEST_F(FormatacaoBar, LeavingTheSizeBoxAppliesAValidSizeOnly) {
    struct {
        const char* texto;
        unsigned nMensagem; // 0: none
        int nAplicado;      // 0: nothing applied
    } const casos[] = {
        {"12", 0, 240}, {"10,5", 0, 210}, {"10.5", IDP_TAMANHO_INVALIDO, 0}, {"0,5", IDP_TAMANHO_FORA_FAIXA, 0},
        {"-3", IDP_TAMANHO_FORA_FAIXA, 0}, {"1638", 0, 32760}, {"1639", IDP_TAMANHO_FORA_FAIXA, 0}, {"  ", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        m_dono.m_aplicados.clear();
        m_dono.m_codigos.clear();
        if (c.nMensagem) m_prompts.EsperarMensagem(c.nMensagem, IDOK);
        const std::size_t nAntes = m_prompts.m_mensagens.size();
        SairDoTamanho(c.texto);
        EXPECT_EQ(m_dono.m_codigos, std::vector<int>{NM_KILLFOCUS});
        if (c.nMensagem) {
            ASSERT_EQ(m_prompts.m_mensagens.size(), nAntes + 1);
            EXPECT_NE(m_prompts.m_mensagens.back().nTipo & MB_ICONINFORMATION, 0u);
        }
        if (c.nAplicado) {
            ASSERT_EQ(m_dono.m_aplicados.size(), 1u);
            EXPECT_EQ(m_dono.m_aplicados[0].dwMask, CFM_SIZE);
            EXPECT_EQ(m_dono.m_aplicados[0].yHeight, c.nAplicado);
            EXPECT_EQ(m_dono.m_aplicados[0].cbSize, 60u);
        } else {
            EXPECT_TRUE(m_dono.m_aplicados.empty());
        }
    }
}

TEST_F(FormatacaoBar, LeavingTheNameBoxAppliesTheListedFaceOrTheTypedOne) {
    struct {
        const char* texto;
        const char* face; // null: nothing applied
        BYTE nCharSet;
        const char* mostrado;
    } const casos[] = {
        {"cour", "Courier New", 0, "Courier New"},
        {"arial (ocidental)", "Arial", 0, "Arial (Ocidental)"},
        {"Minha Fonte", "Minha Fonte", DEFAULT_CHARSET, "Minha Fonte"},
        {"", nullptr, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        m_dono.m_aplicados.clear();
        SairDoNome(c.texto);
        EXPECT_EQ(m_barra.m_comboNome.currentText().toStdString(), c.mostrado);
        if (!c.face) {
            EXPECT_TRUE(m_dono.m_aplicados.empty());
            continue;
        }
        ASSERT_EQ(m_dono.m_aplicados.size(), 1u);
        const CHARFORMAT& cf = m_dono.m_aplicados[0];
        EXPECT_EQ(cf.dwMask, CFM_FACE | CFM_CHARSET);
        EXPECT_STREQ(cf.szFaceName, c.face);
        EXPECT_EQ(cf.bCharSet, c.nCharSet);
    }
    // A typed name longer than the record's face goes in cut to 31 characters.
    m_dono.m_aplicados.clear();
    m_barra.m_comboNome.lineEdit()->setMaxLength(100);
    SairDoNome("Uma Fonte Com Um Nome Muito Comprido Demais");
    ASSERT_EQ(m_dono.m_aplicados.size(), 1u);
    EXPECT_EQ(std::strlen(m_dono.m_aplicados[0].szFaceName), 31u);
    // ... and never in the middle of a character.
    m_dono.m_aplicados.clear();
    SairDoNome("Fonte de trinta letras exatasXé");
    ASSERT_EQ(m_dono.m_aplicados.size(), 1u);
    EXPECT_STREQ(m_dono.m_aplicados[0].szFaceName, "Fonte de trinta letras exatasX");
}

TEST_F(FormatacaoBar, TheIdleQuestionSetsTheBoxesFromTheAnswer) {
    m_dono.m_resposta = FormatoCaracteresPadrao("Arial");
    m_dono.m_resposta.bCharSet = 161;
    m_dono.m_resposta.yHeight = 210;
    m_barra.OnUpdateCmdUI();
    EXPECT_EQ(m_dono.m_nPerguntas, 1);
    EXPECT_EQ(m_barra.m_comboNome.currentText().toStdString(), "Arial (Grego)");
    EXPECT_EQ(m_barra.m_comboTamanho.currentText().toStdString(), "10,5");
    EXPECT_EQ(m_barra.m_comboTamanho.m_nTwipsUltimo, 210);

    m_dono.m_resposta.bCharSet = 0;
    m_barra.OnUpdateCmdUI();
    EXPECT_EQ(m_barra.m_comboNome.currentText().toStdString(), "Arial (Ocidental)");

    // Mixed fonts and mixed sizes: both boxes empty.
    m_dono.m_resposta.dwMask &= ~(CFM_FACE | CFM_SIZE);
    m_barra.OnUpdateCmdUI();
    EXPECT_EQ(m_barra.m_comboNome.currentText().toStdString(), "");
    EXPECT_EQ(m_barra.m_comboTamanho.currentText().toStdString(), "");
    EXPECT_EQ(m_barra.m_comboTamanho.m_nTwipsUltimo, -1);

    // A face not in the list shows as it is; no answer leaves the boxes alone.
    m_dono.m_resposta = FormatoCaracteresPadrao("Desconhecida");
    m_barra.OnUpdateCmdUI();
    EXPECT_EQ(m_barra.m_comboNome.currentText().toStdString(), "Desconhecida");
    m_dono.m_bResponder = false;
    m_barra.m_comboTamanho.setEditText("7");
    m_barra.OnUpdateCmdUI();
    EXPECT_EQ(m_barra.m_comboTamanho.currentText().toStdString(), "7");

    // While a box has the focus the bar does not ask.
    m_dono.m_bResponder = true;
    const int n = m_dono.m_nPerguntas;
    m_janela.activateWindow();
    m_barra.m_comboTamanho.setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &m_barra.m_comboTamanho);
    m_barra.OnUpdateCmdUI();
    EXPECT_EQ(m_dono.m_nPerguntas, n);
}

// Buttons no window sets the check of show the answer's effects (bold, italic, underline) or
// stand unpressed; a button a window updates keeps that window's check.
TEST_F(FormatacaoBar, ButtonsWithoutAnUpdaterShowTheAnswersEffects) {
    std::map<unsigned, QAction*> botoes;
    for (unsigned nId : {32823u, 32824u, 32825u, 32827u}) {
        QAction* a = m_pToolbar->addAction(QString::number(nId));
        a->setData(nId);
        a->setCheckable(true);
        a->setChecked(true); // as the window before left them
        botoes[nId] = a;
    }
    // The italic button has a window of its own that presses it.
    MapaDe(&m_dono).Atualizar(32824, [](CCmdUI* ui) { ui->SetCheck(1); });
    m_dono.m_resposta.dwEffects = CFE_AUTOCOLOR | CFM_BOLD;
    m_barra.OnUpdateCmdUI();
    const std::map<unsigned, bool> esperado = {{32823, true}, {32824, true}, {32825, false}, {32827, false}};
    for (auto [nId, b] : esperado) EXPECT_EQ(botoes[nId]->isChecked(), b) << nId;

    // Bold in the effects counts only where the mask says so; no answer presses nothing.
    m_dono.m_resposta.dwMask &= ~CFM_BOLD;
    m_barra.OnUpdateCmdUI();
    EXPECT_FALSE(botoes[32823]->isChecked());
    m_dono.m_resposta.dwMask |= CFM_BOLD | CFM_UNDERLINE;
    m_dono.m_resposta.dwEffects = CFM_BOLD | CFM_UNDERLINE;
    m_dono.m_bResponder = false;
    m_barra.OnUpdateCmdUI();
    for (unsigned nId : {32823u, 32825u, 32827u}) EXPECT_FALSE(botoes[nId]->isChecked()) << nId;
    EXPECT_TRUE(botoes[32824]->isChecked());
}

TEST_F(FormatacaoBar, OpeningTheSizeListListsTheFacesSizes) {
    m_barra.m_comboNome.setEditText("Courier New");
    m_barra.m_comboTamanho.setEditText("11");
    m_barra.OnDropdownTamanho();
    EXPECT_EQ(Itens(m_barra.m_comboTamanho), (std::vector<std::string>{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22",
                                                                       "24", "26", "28", "36", "48", "72"}));
    EXPECT_EQ(m_barra.m_comboTamanho.currentText().toStdString(), "11");
    // A bitmap font (printer list) lists its own sizes; a refused size goes back to the last shown.
    m_barra.OnImpressoraMudou();
    m_barra.m_comboNome.setEditText("Fixed");
    m_barra.m_comboTamanho.m_nTwipsUltimo = 250;
    m_barra.m_comboTamanho.setEditText("x");
    m_prompts.EsperarMensagem(IDP_TAMANHO_INVALIDO, IDOK);
    m_barra.OnDropdownTamanho();
    // Each size as the device's pixel height, back in twips.
    const int dpi = m_barra.m_dcImpressora->logicalDpiY();
    std::vector<std::string> esperados;
    for (int p : {8, 10, 12})
        esperados.push_back(CComboTamanhoFonte::TwipsParaTexto(int(std::lround(std::lround(p * dpi / 72.0) * 1440.0 / dpi))));
    EXPECT_EQ(Itens(m_barra.m_comboTamanho), esperados);
    EXPECT_EQ(m_barra.m_comboTamanho.currentText().toStdString(), "12,5");
    // A name not in the list: no sizes.
    m_barra.m_comboNome.setEditText("Nenhuma");
    m_barra.OnDropdownTamanho();
    EXPECT_EQ(m_barra.m_comboTamanho.count(), 0);
}

TEST_F(FormatacaoBar, KeysInABox) {
    m_barra.m_comboNome.setFocus();
    m_dono.m_codigos.clear();
    QTest::keyClick(&m_barra.m_comboNome, Qt::Key_Return);
    EXPECT_EQ(m_dono.m_codigos, std::vector<int>{NM_RETURN});
    const int n = m_dono.m_nPerguntas;
    m_dono.m_codigos.clear();
    QTest::keyClick(&m_barra.m_comboNome, Qt::Key_Escape);
    EXPECT_EQ(m_dono.m_nPerguntas, n + 1) << "Escape resynchronises";
    EXPECT_EQ(m_dono.m_codigos, std::vector<int>{NM_RETURN});

    // Down with the list closed opens it; Tab goes on to the size box.
    QTest::keyClick(&m_barra.m_comboNome, Qt::Key_Down);
    EXPECT_TRUE(m_barra.m_comboNome.view()->isVisible());
    m_barra.m_comboNome.hidePopup();
    m_janela.activateWindow();
    m_barra.m_comboNome.setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &m_barra.m_comboNome);
    m_dono.m_codigos.clear();
    m_dono.m_aplicados.clear();
    QTest::keyClick(&m_barra.m_comboNome, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &m_barra.m_comboTamanho);
    EXPECT_EQ(m_dono.m_codigos, (std::vector<int>{NM_KILLFOCUS, NM_SETFOCUS}));
    EXPECT_EQ(m_dono.m_aplicados.size(), 1u) << "leaving the name box applies its face";
}

// The running program: the main frame answers for every view without an answer of its own,
// the summary view with its stored format; the boxes stay disabled.
class FormatacaoPrograma : public ProgramaEstudo {};

TEST_F(FormatacaoPrograma, TheIdleUpdateShowsTheMainFramesDefaultThenTheSummarysFormat) {
    CFormatacaoBar& barra = Principal()->m_wndFormatacao;
    EXPECT_FALSE(barra.m_comboNome.isEnabled());
    EXPECT_FALSE(barra.m_comboTamanho.isEnabled());
    m_pApp->OnIdle(0);
    EXPECT_EQ(barra.m_comboNome.currentText().toStdString(), m_pApp->m_lfPadrao.lfFaceName.substr(0, 31));
    EXPECT_EQ(barra.m_comboTamanho.currentText().toStdString(), "10");

    CChildFrame* a = NovoEstudo();
    ASSERT_NE(a, nullptr);
    auto* v = dynamic_cast<CEstudo1View*>(a->GetActiveView());
    ASSERT_NE(v, nullptr);
    v->m_formatoCaracteres.yHeight = 280;
    m_pApp->OnIdle(0);
    EXPECT_EQ(barra.m_comboTamanho.currentText().toStdString(), "14");
    EXPECT_FALSE(barra.m_comboNome.isEnabled()) << "the idle update leaves the boxes as they are";

    // A size chosen reaches the summary, which applies nothing and answers 1.
    barra.m_comboTamanho.setEditText("9");
    barra.OnKillFocusTamanho();
    EXPECT_EQ(v->m_formatoCaracteres.yHeight, 280);
    CHARFORMAT cf;
    cf.dwMask = CFM_SIZE;
    cf.yHeight = 180;
    EXPECT_EQ(barra.AplicarFormato(cf), 1);

    // New fonts installed: the bar alone hears it, as a printer change.
    EXPECT_EQ(barra.m_dcImpressora, nullptr);
    Principal()->OnFontChange();
    EXPECT_NE(barra.m_dcImpressora, nullptr);
    EXPECT_GT(barra.m_comboNome.count(), 0);
}

// A data window whose lists cannot be read closes; the summary view is active again and the
// bar shows its format: no character button stays pressed from the window that went.
TEST_F(FormatacaoPrograma, AfterAFailedLoadClosesTheBarShowsTheActiveViewsFormat) {
    const char* fixtures = std::getenv("QRX_FIXTURES");
    const std::string caminho = m_pasta / "itens.qrx";
    GravarBytes(caminho, LerBytes(std::string(fixtures ? fixtures : "tests/fixtures") + "/estudo_2p_1i.qrx"));
    auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(caminho));
    ASSERT_NE(doc, nullptr);
    CChildFrame* janela = JanelasEstudo().back();
    std::filesystem::resize_file(caminho, sizeof(RegistroEstudo) + 100); // the lists are gone
    m_prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    janela->SendMessage(WM_COMMAND, ID_DADOS_PRODUTOS);
    CFrameWnd* dados = doc->m_pFrameDados;
    ASSERT_NE(dados, nullptr);
    m_pApp->OnIdle(0);
    for (unsigned nId : {32823u, 32824u, 32825u}) { // whatever the window leaves pressed
        Principal()->Acao(nId)->setCheckable(true);
        Principal()->Acao(nId)->setChecked(true);
    }
    dados->SendMessage(WM_CLOSE);
    QCoreApplication::processEvents();
    ASSERT_EQ(doc->m_pFrameDados, nullptr);
    ASSERT_NE(Principal()->MDIGetActive(), nullptr);
    ASSERT_NE(dynamic_cast<CEstudo1View*>(Principal()->MDIGetActive()->GetActiveView()), nullptr);
    m_pApp->OnIdle(0);
    for (unsigned nId : {32823u, 32824u, 32825u})
        EXPECT_FALSE(Principal()->Acao(nId)->isChecked()) << nId;
    EXPECT_EQ(Principal()->m_wndFormatacao.m_comboTamanho.currentText().toStdString(), "10");
}

} // namespace
