// The study window: its guards and their messages, which commands close the study's windows,
// the data-entry and result windows it opens into the document's aSlots, the initial-parameters
// popup, the gallery's enabling, the save question of its close and its closing of the
// study's windows.
#include "ProgramaEstudo.h"

#include "model/RegistroEstudo.h"
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "dataentry/CCapGiroParamDlg.h"
#include "dataentry/CCenarioEstudoDlg.h"
#include "dataentry/CDadosDepreciacaoDlg.h"
#include "dataentry/CDialogoParametros.h"
#include "dataentry/CParettoParamDlg.h"
#include "dataentry/CValorAdotadoDlg.h"
#include "results/CCapProcessarView.h"
#include "results/CCenariosView.h"
#include "shell/CModuloCalculoDlg.h"
#include "shell/CPropriedadesDlg.h"
#include "editor/CConfigurarPaginaDlg.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include <map>
#include <string>
#include <utility>

namespace {

// A window registered in one of the study's aSlots; it notes whether it was asked to close
// (its own save question) rather than destroyed.
class JanelaSubstituta : public CMDIChildWnd {
public:
    // It counts and does not call the base class, so a window that is sent WM_CLOSE stays alive
    // and leaves the counter above zero. DestroyWindow does not pass through here, which is how
    // the tests tell the two ways of going apart.
    void OnClose() override { ++s_nPerguntadas; }
    static inline int s_nPerguntadas = 0;
};

// Whether a window is gone or going (it is deleted from the event loop).
bool Destruida(const QPointer<QWidget>& p) {
    // A QPointer turns null once its widget has been deleted, so this must be tested before the
    // pointer is used to find the window.
    if (p.isNull()) return true;
    // Between DestroyWindow and the event loop's deletion the widget still exists, and only the
    // window's own flag tells that it is going. A widget with no window behind it counts as still
    // there.
    CWnd* w = JanelaDe(p);
    return w && w->IsDestroying();
}

// A view class whose view cannot be made: its frame fails to open.
const CRuntimeClass* ClasseViewImpossivel() {
    // Built once by the lambda and kept for the rest of the program, so the address returned stays
    // valid for whoever holds the class pointer.
    static const CRuntimeClass c = [] {
        CRuntimeClass r;
        r.m_lpszClassName = "ViewImpossivel";
        r.criarView = []() -> CView* { return nullptr; };
        return r;
    }();
    return &c;
}

// The fixture gives each test a new, empty study and its window. The command actions and window
// classes are static members of CChildFrame, shared by every study window, so whatever a test
// replaces there has to be put back in TearDown or it would leak into the next test.
class EstudoJanela : public ProgramaEstudo {
protected:
    void SetUp() override {
        ProgramaEstudo::SetUp();
        JanelaSubstituta::s_nPerguntadas = 0;
        // The class settings are saved before the first assertion that can end SetUp. GoogleTest
        // still runs TearDown after a failed SetUp, and it would otherwise restore empty values.
        m_classesDados = CChildFrame::classesDados();
        m_pClasseCenarios = CChildFrame::classeCenarios();
        m_pJanela = NovoEstudo();
        // A fatal failure here keeps the test body from running, so the tests use m_pJanela and
        // m_pDoc without checking them again.
        ASSERT_NE(m_pJanela, nullptr);
        m_pDoc = m_pJanela->Documento();
        ASSERT_NE(m_pDoc, nullptr);
    }
    void TearDown() override {
        for (auto& [nId, acao] : m_substituidas) CChildFrame::InstalarAcao(nId, std::move(acao));
        CChildFrame::classesDados() = m_classesDados;
        CChildFrame::classeCenarios() = m_pClasseCenarios;
        ProgramaEstudo::TearDown();
    }
    // A stand-in action for a command: it counts its runs.
    void Substituir(unsigned nId) {
        m_substituidas.emplace(nId, CChildFrame::InstalarAcao(nId, [this, nId](CChildFrame&) { ++m_execucoes[nId]; }));
    }
    // Looked up through m_pDoc at each call, so after AbrirEstudoComItens it gives the record of
    // the newly opened study.
    RegistroEstudo& Estudo() { return *m_pDoc->m_pEstudo; }
    void Contagens(int nProdutos, int nInsumos, int nDemais, int nFixos, int nVariaveis) {
        // Only the counts change and no items are created. That is enough for the guards, but a
        // command that really opened a window would find counts without matching data, so tests
        // that do so use AbrirEstudoComItens.
        Estudo().anQuantidade[QTD_PRODUTOS] = nProdutos;
        Estudo().anQuantidade[QTD_INSUMOS_PRINCIPAIS] = nInsumos;
        Estudo().anQuantidade[QTD_DEMAIS_INSUMOS] = nDemais;
        Estudo().anQuantidade[QTD_CUSTOS_FIXOS] = nFixos;
        Estudo().anQuantidade[QTD_CUSTOS_VARIAVEIS] = nVariaveis;
    }
    // A stand-in window in a slot of the document.
    QPointer<QWidget> Registrar(CFrameWnd* CQuorimexDoc::*pSlot) {
        auto* f = new JanelaSubstituta;
        // EXPECT and not ASSERT: GoogleTest's fatal assertions need a function returning void, and
        // this one returns the pointer.
        EXPECT_TRUE(f->LoadFrame(IDR_ESTUDO, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, Principal(), nullptr));
        // The slot is overwritten without looking at what it held, so it should be empty. A window
        // already there would stay open with no slot pointing to it.
        m_pDoc->*pSlot = f;
        // Returned as a QPointer because the tests look at the window after the command that may
        // have deleted it. A plain pointer could dangle by then.
        return QPointer<QWidget>(f);
    }
    // What the menu item of a command shows, asked as the menu asks.
    bool Habilitado(unsigned nId) {
        // Both conditions count: DoUpdate must report that the command was handled, and the
        // handler must have left it enabled. The question goes to m_pJanela, the window made in
        // SetUp, even after AbrirEstudoComItens has moved m_pDoc to another study.
        CCmdUI ui;
        ui.m_nID = nId;
        return ui.DoUpdate(m_pJanela, true) && ui.m_bEnabled;
    }
    // Sent straight to the study window, so a disabled menu item does not stop it. Like Habilitado
    // it uses the window from SetUp; tests on a second study must send the message to the window
    // that AbrirEstudoComItens returned.
    void Comando(unsigned nId) { m_pJanela->SendMessage(WM_COMMAND, nId); }
    // A study with two products and one main input, in a file of the test's own; it becomes
    // the study the helpers work on. Its window.
    CChildFrame* AbrirEstudoComItens() {
        // Without the environment variable the path is relative, so the tests must then be started
        // from a directory that contains tests/fixtures.
        const char* pasta = std::getenv("QRX_FIXTURES");
        std::string origem = std::string(pasta ? pasta : "tests/fixtures") + "/estudo_2p_1i.qrx";
        // The study is opened from a copy in the test's folder, so nothing a test does to the open
        // document can reach the shared fixture.
        GravarBytes(m_pasta / "itens.qrx", LerBytes(origem));
        auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(m_pasta / "itens.qrx"));
        // Covers both a failed opening and a document of another class. m_pDoc then still points
        // to the first study, and the callers stop on the null window.
        if (!doc) return nullptr;
        // The newest study window is taken to be the last in the list; the check that follows
        // confirms that it belongs to the document just opened.
        CChildFrame* janela = JanelasEstudo().back();
        EXPECT_EQ(janela->Documento(), doc);
        // From here Estudo, Contagens and Registrar work on the new study, while m_pJanela still
        // names the window of the first one.
        m_pDoc = doc;
        return janela;
    }

    // The window of the study made in SetUp; nothing in the fixture moves it to another study.
    CChildFrame* m_pJanela = nullptr;
    // The document the helpers work on: the first study's at the start, the second one's after
    // AbrirEstudoComItens.
    CQuorimexDoc* m_pDoc = nullptr;
    // Runs per command id. Reading with [] creates a missing entry at 0, so a command that never
    // ran compares as zero.
    std::map<unsigned, int> m_execucoes;
    // The real actions displaced by Substituir, by command id, waiting for TearDown.
    std::map<unsigned, CChildFrame::Acao> m_substituidas;
    CChildFrame::ClassesJanela m_classesDados;
    const CRuntimeClass* m_pClasseCenarios = nullptr;
};

// ---------------------------------------------------------------- guards
struct CasoGuarda {
    // The same id may stand in several rows, one for each state of its guards.
    unsigned nId;
    // The counts: products, main inputs, other inputs, fixed costs, variable costs.
    int anContagens[5];
    unsigned nMensagem; // 0: the guards pass and the action runs
};

// Each row sets the counts, sends the command and expects either one warning and no run, or one
// run and no warning. The rows with two guards fix their order: the mass balance with all counts
// at 0 warns with 267 alone, and with one main input but no product it passes the first guard and
// warns with 266.
TEST_F(EstudoJanela, GuardsAreTestedInOrderWithTheirWarnings) {
    const CasoGuarda casos[] = {
        {ID_VARIACAO_PRODUTOS, {0, 1, 1, 1, 1}, 266},
        {ID_VARIACAO_INSUMOS_PRINCIPAIS, {1, 0, 1, 1, 1}, 267},
        {ID_VARIACAO_DEMAIS_INSUMOS, {1, 1, 0, 1, 1}, 268},
        {ID_ALIQUOTAS_PRODUTOS, {0, 1, 1, 1, 1}, 266},
        {ID_ALIQUOTAS_INSUMOS_PRINCIPAIS, {1, 0, 1, 1, 1}, 267},
        {ID_ALIQUOTAS_DEMAIS_INSUMOS, {1, 1, 0, 1, 1}, 268},
        {ID_CAPITAL_GIRO_PRODUTOS, {0, 1, 1, 1, 1}, 266},
        {ID_CAPITAL_GIRO_INSUMOS_PRINCIPAIS, {1, 0, 1, 1, 1}, 267},
        {ID_CAPITAL_GIRO_DEMAIS_INSUMOS, {1, 1, 0, 1, 1}, 268},
        {ID_CAPITAL_GIRO_CUSTOS_VARIAVEIS, {1, 1, 1, 1, 0}, 294},
        {ID_CAPITAL_GIRO_CUSTOS_FIXOS, {1, 1, 1, 0, 1}, 293},
        // Fixed costs without variable ones: the fixed-cost terms open.
        {ID_CAPITAL_GIRO_CUSTOS_FIXOS, {0, 0, 0, 1, 0}, 0},
        {ID_CAPITAL_GIRO_CUSTOS_VARIAVEIS, {0, 0, 0, 1, 0}, 294},
        // Two guards: main inputs first, then products.
        {ID_DADOS_BALANCO_MASSA, {0, 0, 0, 0, 0}, 267},
        {ID_DADOS_BALANCO_MASSA, {0, 1, 0, 0, 0}, 266},
        {ID_DADOS_BALANCO_MASSA, {1, 0, 0, 0, 0}, 267},
        {ID_DADOS_BALANCO_MASSA, {1, 1, 0, 0, 0}, 0},
        {ID_DADOS_NECESSIDADE_INSUMOS, {0, 0, 0, 0, 0}, 267},
        {ID_DADOS_NECESSIDADE_INSUMOS, {0, 1, 0, 0, 0}, 266},
        {ID_DADOS_NECESSIDADE_INSUMOS, {1, 1, 0, 0, 0}, 0},
        {ID_FERRAMENTAS_CALCULAR, {0, 0, 0, 0, 0}, 267},
        {ID_FERRAMENTAS_CALCULAR, {0, 1, 0, 0, 0}, 266},
        {ID_FERRAMENTAS_CALCULAR, {1, 1, 0, 0, 0}, 0},
        {ID_VARIACAO_PRODUTOS, {1, 0, 0, 0, 0}, 0},
        {ID_ALIQUOTAS_DEMAIS_INSUMOS, {0, 0, 1, 0, 0}, 0},
    };
    for (const CasoGuarda& c : casos) Substituir(c.nId);
    for (const CasoGuarda& c : casos) {
        const int* n = c.anContagens;
        Contagens(n[0], n[1], n[2], n[3], n[4]);
        // Compared as a difference because the counter adds up over rows. ID_DADOS_BALANCO_MASSA
        // has four rows, for instance, and only the last of them runs its action.
        int nAntes = m_execucoes[c.nId];
        std::size_t nMensagens = m_prompts.m_mensagens.size();
        // The answer has to be ready before the command is sent, because the message is put up and
        // answered while the command is still running.
        if (c.nMensagem) m_prompts.EsperarMensagem(c.nMensagem, IDOK);
        Comando(c.nId);
        std::string nome = std::to_string(c.nId) + " / " + std::to_string(c.nMensagem);
        if (c.nMensagem) {
            EXPECT_EQ(m_execucoes[c.nId], nAntes) << nome << ": nothing more after a failed guard";
            // Fatal, so that the next line can safely take the last message. One more than before
            // also shows that the second guard stays silent once the first has failed.
            ASSERT_EQ(m_prompts.m_mensagens.size(), nMensagens + 1) << nome;
            EXPECT_EQ(m_prompts.m_mensagens.back().nTipo, unsigned(MB_OK | MB_ICONWARNING)) << nome;
        } else {
            EXPECT_EQ(m_execucoes[c.nId], nAntes + 1) << nome;
            EXPECT_EQ(m_prompts.m_mensagens.size(), nMensagens) << nome;
        }
    }
}

// The texts are compared exactly, accents included, so a change in the string resource or in its
// encoding shows up here.
TEST_F(EstudoJanela, GuardMessagesHaveTheirTexts) {
    const std::pair<unsigned, const char*> textos[] = {
        {266, "É necessário definir pelo menos um produto!"},
        {267, "É necessário definir pelo menos uma metéria prima!"},
        {268, "É necessário definir pelo menos um insumo!"},
        {293, "É necessário definir os Custos Fixos!"},
        {294, "É necessário definir os Custos Variáveis!"},
    };
    for (auto [nId, texto] : textos) EXPECT_EQ(CarregarString(nId), texto) << nId;
    // A guarded command whose window does not exist yet still answers its guard.
    m_prompts.EsperarMensagem(266, IDOK);
    // The new study has no products, so the products guard fails without any counts being set.
    Comando(ID_VARIACAO_PRODUTOS);
    // Ties the two halves together: the text shown to the user is the one stored under the
    // message's id.
    EXPECT_EQ(m_prompts.m_mensagens.back().texto, textos[0].second);
}

// ---------------------------------------------------------------- enabling
TEST_F(EstudoJanela, CommandsWithoutTheirWindowAreDisabledAndTheBuiltOnesEnabled) {
    // Asked on a new study with no items. The mass balance and the requirement are enabled here
    // although their guards would fail, because enabling looks at whether a command can be carried
    // out and not at the counts.
    for (unsigned nId : {ID_ARQUIVO_PROPRIEDADES, ID_FERRAMENTAS_CALCULAR, ID_DADOS_EMPREENDIMENTO, ID_PARAMETROS_INICIAIS,
                         ID_PARETTO_PARAMETROS, ID_CAPITAL_GIRO_PARAMETROS, ID_AVALIACAO_VALOR_ADOTADO, ID_CENARIO_EM_ESTUDO,
                         ID_ALIQUOTAS_IR_CS, ID_REEDICAO_DADOS_DEPRECIACAO, ID_REEDICAO_PARAMETROS, ID_EQUIPAMENTOS_OPCOES,
                         ID_DADOS_PRODUTOS, ID_CUSTOS_FIXOS, ID_EQUIPAMENTOS_CAIRES, ID_DADOS_BALANCO_MASSA,
                         ID_REEDICAO_RESULTADOS, ID_EQUIPAMENTOS_MANUTENCAO, ID_AVALIACAO_RESULTADOS,
                         ID_CENARIO_OTIMISTA, ID_DADOS_NECESSIDADE_INSUMOS, ID_FILE_PAGE_SETUP,
                         ID_FERRAMENTAS_RESULTADOS})
        EXPECT_TRUE(Habilitado(nId)) << nId;
    for (unsigned nId : {ID_AVALIACAO_FLUXO_CAIXA, ID_CAPITAL_GIRO_CALCULO, ID_FERRAMENTAS_RECEITAS,
                         ID_REEDICAO_DEPRECIACAO_CONTABIL, ID_PARETTO_CUSTOS, ID_PARETTO_RECEITAS})
        EXPECT_TRUE(Habilitado(nId)) << nId;
    // The gallery waits for the calculation.
    EXPECT_FALSE(Habilitado(ID_GRAFICOS_GALERIA));
    // Without the data-entry window's classes, the data kinds are disabled.
    CChildFrame::classesDados() = {};
    // With both classes empty there is no window to open, and this holds for a guarded data
    // command as much as for an unguarded one.
    EXPECT_FALSE(Habilitado(ID_DADOS_PRODUTOS));
    EXPECT_FALSE(Habilitado(ID_VARIACAO_PRODUTOS));
    // Any frame and view class will do to enable the commands again; the plain base classes show
    // that only their presence matters. TearDown restores the real ones.
    CChildFrame::classesDados() = {RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView)};
    EXPECT_TRUE(Habilitado(ID_VARIACAO_PRODUTOS)) << "a guard does not disable: it answers when chosen";
    // Every command of the table has its status-bar prompt, but the four without one.
    for (const CChildFrame::Comando& c : CChildFrame::Tabela()) {
        bool bSemPrompt = c.nId == ID_EQUIPAMENTOS_MANUTENCAO || c.nId == ID_EQUIPAMENTOS_CAIRES ||
                          c.nId == ID_CAPITAL_GIRO_CUSTOS_VARIAVEIS || c.nId == ID_CAPITAL_GIRO_CUSTOS_FIXOS;
        // Comparing emptiness with the expectation catches both directions: a command that lost
        // its prompt, and one of the four that gained one.
        EXPECT_EQ(CarregarString(c.nId).empty(), bSemPrompt) << c.nId;
    }
    // One resource string holds two texts in the usual MFC form: the status-bar prompt before the
    // line break and the short tooltip after it.
    EXPECT_EQ(CarregarString(ID_DADOS_EMPREENDIMENTO), "Definir Taxas Financeiras do Empreendimento\nTaxas");
}

// A plain TEST, since it reads the menu resource alone and needs neither a study nor the fixture.
// The menu is walked as a flat list in which each popup has a matching end mark.
TEST(Menu176, CarriesEveryStudyCommandButTheToolbarOnes) {
    const Menu* m = recursos::MenuDe(176);
    ASSERT_NE(m, nullptr);
    std::map<unsigned, int> vezes;
    int nProfundidade = 0;
    std::vector<std::string> topo;
    for (const ItemMenu& it : m->itens) {
        // The depth rises only for a popup, because && skips the increment for other items, and
        // the text is kept only when the depth was 0. A popup inside \"&Dados\" would find depth
        // 1, raise it to 2 and not be listed as a top-level menu.
        if (it.tipo == ItemMenu::Popup && nProfundidade++ == 0) topo.push_back(it.texto);
        if (it.tipo == ItemMenu::FimPopup) --nProfundidade;
        if (it.tipo == ItemMenu::Item) ++vezes[it.nId];
    }
    // Back at 0, each popup opened was closed; otherwise the list of top-level texts below could
    // not be relied on.
    EXPECT_EQ(nProfundidade, 0);
    EXPECT_EQ(topo, (std::vector<std::string>{"&Arquivo", "&Editar", "&Inserir", "F&ormatar", "E&xibir", "&Dados",
                                              "&Ferramentas", "&Tabelas", "&Gráficos", "&Janela", "&Ajuda"}));
    for (const CChildFrame::Comando& c : CChildFrame::Tabela()) {
        // These three have no item in the menu at all, so their expected count is 0.
        bool bSoBarra = c.nId == ID_PARAMETROS_INICIAIS || c.nId == ID_CENARIO_EM_ESTUDO || c.nId == ID_DADOS_EMPREENDIMENTO;
        // The two diagrams are reached from two different popups, so their ids are counted twice.
        bool bDuasVezes = c.nId == ID_PARETTO_RECEITAS || c.nId == ID_PARETTO_CUSTOS;
        EXPECT_EQ(vezes[c.nId], bSoBarra ? 0 : bDuasVezes ? 2 : 1) << c.nId;
    }
}

TEST_F(EstudoJanela, TheMenuBarIsMenu176WithBothTextsOfACommandThatStandsTwice) {
    ASSERT_EQ(Principal()->MenuAtual(), 176u);
    // Collects the texts of the actions that carry the command id in their data. A popup that was
    // not found gives an empty list, so the comparisons below fail instead of dereferencing null.
    auto textos = [](QMenu* m, unsigned nId) {
        QStringList t;
        if (!m) return t;
        for (QAction* a : m->actions())
            if (a->data().toUInt() == nId) t << a->text();
        return t;
    };
    QMenu* ferramentas = Principal()->Popup("&Ferramentas");
    QMenu* graficos = Principal()->Popup("&Gráficos");
    EXPECT_EQ(textos(ferramentas, ID_PARETTO_RECEITAS), QStringList{"Diagrama &Paretto sobre Receitas"});
    EXPECT_EQ(textos(graficos, ID_PARETTO_RECEITAS), QStringList{"Diagrama de Paretto - &Receitas"});
    EXPECT_EQ(textos(ferramentas, ID_PARETTO_CUSTOS), QStringList{"Diagrama Paretto sobre Cu&stos"});
    EXPECT_EQ(textos(graficos, ID_PARETTO_CUSTOS), QStringList{"Diagrama de Paretto - &Custos"});
    // Both items run the command.
    Substituir(ID_PARETTO_RECEITAS);
    // Triggered through the menu action, not through Comando, so the path from each item to the
    // study window is covered as well.
    for (QAction* a : graficos->actions())
        if (a->data().toUInt() == ID_PARETTO_RECEITAS) a->trigger();
    for (QAction* a : ferramentas->actions())
        if (a->data().toUInt() == ID_PARETTO_RECEITAS) a->trigger();
    EXPECT_EQ(m_execucoes[ID_PARETTO_RECEITAS], 2);
}

TEST_F(EstudoJanela, TheGalleryWaitsForTheCalculation) {
    Substituir(ID_GRAFICOS_GALERIA);
    Estudo().bCalculado = 0;
    EXPECT_FALSE(Habilitado(ID_GRAFICOS_GALERIA));
    // Comando goes round the disabled menu item, so this shows that the command itself refuses to
    // run and does not depend on the menu to hold it back.
    Comando(ID_GRAFICOS_GALERIA);
    EXPECT_EQ(m_execucoes[ID_GRAFICOS_GALERIA], 0) << "not calculated: the command does nothing";
    Estudo().bCalculado = 1;
    EXPECT_TRUE(Habilitado(ID_GRAFICOS_GALERIA));
    Comando(ID_GRAFICOS_GALERIA);
    EXPECT_EQ(m_execucoes[ID_GRAFICOS_GALERIA], 1);
}

// ---------------------------------------------------------------- the study's windows
TEST_F(EstudoJanela, SomeCommandsLeaveTheOpenWindowsOpenAndTheOthersCloseThemFirst) {
    struct Caso {
        unsigned nId;
        // Whether the command must close the study's windows before it runs.
        bool bFecha;
    };
    const Caso casos[] = {
        {ID_AVALIACAO_VALOR_ADOTADO, false}, {ID_ARQUIVO_PROPRIEDADES, false}, {ID_FILE_PAGE_SETUP, false},
        {ID_PARAMETROS_INICIAIS, false},     {ID_PARETTO_PARAMETROS, true},    {ID_ALIQUOTAS_IR_CS, true},
        {ID_CAPITAL_GIRO_PARAMETROS, true},  {ID_REEDICAO_DADOS_DEPRECIACAO, true},
        {ID_REEDICAO_PARAMETROS, true},      {ID_REEDICAO_RESULTADOS, true},   {ID_EQUIPAMENTOS_OPCOES, true},
        {ID_EQUIPAMENTOS_MANUTENCAO, true},  {ID_CENARIO_EM_ESTUDO, true},     {ID_DADOS_EMPREENDIMENTO, true},
        {ID_FERRAMENTAS_RESULTADOS, true},
    };
    // Properties, the popup and the enterprise data run themselves here, answered with Cancel.
    ExecucaoRoteirizada cancelar([](CDialog&) { return IDCANCEL; });
    // Returning 0 stands for leaving the popup without a choice, so no further command is sent.
    // The previous chooser is kept because this setting is global and must be put back at the end.
    auto anterior = InstalarEscolhaPopup([](const auto&) { return 0u; });
    for (const Caso& c : casos) {
        if (c.nId != ID_ARQUIVO_PROPRIEDADES && c.nId != ID_PARAMETROS_INICIAIS && c.nId != ID_DADOS_EMPREENDIMENTO)
            Substituir(c.nId);
        // One result slot and the data-entry slot stand for all the others here; the test that
        // follows covers every slot.
        QPointer<QWidget> receitas = Registrar(&CQuorimexDoc::m_pFrameReceitas);
        QPointer<QWidget> dados = Registrar(&CQuorimexDoc::m_pFrameDados);
        Comando(c.nId);
        EXPECT_EQ(Destruida(receitas), c.bFecha) << c.nId;
        EXPECT_EQ(Destruida(dados), c.bFecha) << c.nId;
        // The slot must be cleared together with its window, or the document would keep a pointer
        // to a window about to be deleted.
        EXPECT_EQ(m_pDoc->m_pFrameReceitas == nullptr, c.bFecha) << c.nId;
        EXPECT_EQ(JanelaSubstituta::s_nPerguntadas, 0) << c.nId << ": destroyed, not asked";
        // The three commands that run for real have no counter. For the rest the count is 1, since
        // each id appears once in the table.
        if (m_substituidas.count(c.nId)) {
            EXPECT_EQ(m_execucoes[c.nId], 1) << c.nId;
        }
        m_pJanela->FecharJanelasResultado();
    }
    InstalarEscolhaPopup(anterior);
}

TEST_F(EstudoJanela, ClosingTheWindowsDestroysAllThirteenSlots) {
    using Slot = CFrameWnd* CQuorimexDoc::*;
    // A window slot added to the document has to be added here as well as to
    // FecharJanelasResultado, since nothing in this test would notice that it is missing.
    const Slot aSlots[] = {
        &CQuorimexDoc::m_pFrameDados,           &CQuorimexDoc::m_pFrameBalancoMassa,
        &CQuorimexDoc::m_pFrameCenarios,        &CQuorimexDoc::m_pFrameFluxoCaixa,
        &CQuorimexDoc::m_pFrameNecessidade,     &CQuorimexDoc::m_pFrameCapitalGiro,
        &CQuorimexDoc::m_pFrameParettoReceitas, &CQuorimexDoc::m_pFrameParettoCustos,
        &CQuorimexDoc::m_pFrameReceitas,        &CQuorimexDoc::m_pFrameCustoTotal,
        &CQuorimexDoc::m_pFrameAvaliacao,       &CQuorimexDoc::m_pFrameDepreciacao,
        &CQuorimexDoc::m_pFrameGaleria,
    };
    std::vector<QPointer<QWidget>> janelas;
    // All the slots are filled before the single closing call, so the test also covers windows
    // that go while others are still open. The order is kept, so janelas[i] is the window of
    // aSlots[i].
    for (auto slot : aSlots) janelas.push_back(Registrar(slot));
    m_pJanela->FecharJanelasResultado();
    for (std::size_t i = 0; i < janelas.size(); ++i) {
        EXPECT_TRUE(Destruida(janelas[i])) << i;
        EXPECT_EQ(m_pDoc->*aSlots[i], nullptr) << i;
    }
    EXPECT_EQ(JanelaSubstituta::s_nPerguntadas, 0);
    // Only the windows opened from the study go; the study's own window is not among the slots.
    EXPECT_FALSE(m_pJanela->IsDestroying());
}

TEST_F(EstudoJanela, ADataKindIsWrittenThenTheDataEntryWindowOpensInItsSlot) {
    // Plain base classes keep the real data grid out of this test, which is about the kind, the
    // slot and the order of closing.
    CChildFrame::classesDados() = {RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CView)};
    // Each command with the value it must leave in nTipoDado. Choosing ID_DADOS_PRODUTOS leaves 1;
    // ID_CUSTOS_FIXOS leaves 14.
    const std::pair<unsigned, int> casos[] = {
        {ID_DADOS_PRODUTOS, 1},         {ID_DADOS_DEMAIS_INSUMOS, 3},  {ID_REEDICAO_EXISTENTES, 7},
        {ID_EQUIPAMENTOS_CRITICIDADE, 8}, {ID_EQUIPAMENTOS_OBSOLETISMO, 9}, {ID_EQUIPAMENTOS_CAIRES, 10},
        {ID_CUSTOS_FIXOS, 14},          {ID_CUSTOS_VARIAVEIS, 15},
    };
    for (auto [nId, k] : casos) {
        // Null in the first round, afterwards the window opened by the round before. Its widget
        // goes into a QPointer before the command runs, because the command destroys that window.
        CFrameWnd* pAnterior = m_pDoc->m_pFrameDados;
        QPointer<QWidget> anterior(pAnterior ? pAnterior->GetWidget() : nullptr);
        QPointer<QWidget> fluxo = Registrar(&CQuorimexDoc::m_pFrameFluxoCaixa);
        Comando(nId);
        EXPECT_EQ(Estudo().nTipoDado, k) << nId;
        ASSERT_NE(m_pDoc->m_pFrameDados, nullptr) << nId;
        // A new window each time: the old one is not reused for another kind of data, even though
        // both belong in the same slot.
        EXPECT_NE(m_pDoc->m_pFrameDados, pAnterior) << nId;
        EXPECT_EQ(m_pDoc->m_pFrameDados->DocumentoProprio(), m_pDoc) << nId;
        EXPECT_EQ(m_pDoc->m_pFrameDados->GetResourceId(), 176u) << nId;
        EXPECT_TRUE(Destruida(fluxo)) << nId << ": the study's windows close first";
        // Skipped in the first round, when there was no window to replace.
        if (pAnterior) {
            EXPECT_TRUE(Destruida(anterior)) << nId;
        }
    }
}

// Here the real window classes are used, on a study whose items get it past the guards. The
// command goes to the window of that study, since Comando would reach the empty one.
TEST_F(EstudoJanela, TheDataEntryAndMassBalanceWindowsOpenInTheirSlots) {
    CChildFrame* janela = AbrirEstudoComItens();
    ASSERT_NE(janela, nullptr);
    CQuorimexDoc* doc = m_pDoc;
    QPointer<QWidget> receitas = Registrar(&CQuorimexDoc::m_pFrameReceitas);
    janela->SendMessage(WM_COMMAND, ID_DADOS_BALANCO_MASSA);
    EXPECT_TRUE(Destruida(receitas));
    // The cast gives null for an empty slot as well as for a frame of another class, so this one
    // check covers both.
    ASSERT_NE(dynamic_cast<CBMassaFrame*>(doc->m_pFrameBalancoMassa), nullptr);
    EXPECT_EQ(doc->m_pFrameBalancoMassa->GetResourceId(), 176u);
    // Taken while the window is open, because the next command closes it and clears the slot.
    QPointer<QWidget> balanco(doc->m_pFrameBalancoMassa->GetWidget());

    janela->SendMessage(WM_COMMAND, ID_DADOS_INSUMOS_PRINCIPAIS);
    EXPECT_TRUE(Destruida(balanco));
    EXPECT_EQ(doc->m_pFrameBalancoMassa, nullptr);
    EXPECT_EQ(doc->m_pEstudo->nTipoDado, TIPO_DADO_INSUMOS_PRINCIPAIS);
    ASSERT_NE(dynamic_cast<CDadosFrame*>(doc->m_pFrameDados), nullptr);
    EXPECT_NE(dynamic_cast<CExibirDados*>(doc->m_pFrameDados->GetActiveView()), nullptr);
    EXPECT_EQ(JanelaSubstituta::s_nPerguntadas, 0);
}

// The scenario-data and requirement commands open their views on the study in their slots,
// each closing the other.
TEST_F(EstudoJanela, TheScenarioAndRequirementCommandsOpenTheirViews) {
    CChildFrame* janela = AbrirEstudoComItens();
    ASSERT_NE(janela, nullptr);
    CQuorimexDoc* doc = m_pDoc;
    // The real view classes are used here, so the titles and row counts checked below come from
    // the loaded study.
    janela->SendMessage(WM_COMMAND, ID_CENARIO_PESSIMISTA);
    ASSERT_NE(doc->m_pFrameCenarios, nullptr);
    auto* cenarios = dynamic_cast<CCenariosView*>(doc->m_pFrameCenarios->GetActiveView());
    ASSERT_NE(cenarios, nullptr);
    EXPECT_EQ(cenarios->m_wndTitulo.GetWindowText(), "Cenário Pessimista");
    EXPECT_EQ(cenarios->m_nCenario, CENARIO_PESSIMISTA);
    // One row for each product, main input and other input, plus seven that do not depend on the
    // counts. With the fixture's two products and one main input that makes 10 rows, plus one for
    // each other input.
    EXPECT_EQ(cenarios->m_grade.GetRows(), doc->m_pEstudo->anQuantidade[QTD_PRODUTOS] +
                                               doc->m_pEstudo->anQuantidade[QTD_INSUMOS_PRINCIPAIS] +
                                               doc->m_pEstudo->anQuantidade[QTD_DEMAIS_INSUMOS] + 7);
    QPointer<QWidget> janelaCenarios(doc->m_pFrameCenarios->GetWidget());

    janela->SendMessage(WM_COMMAND, ID_DADOS_NECESSIDADE_INSUMOS);
    EXPECT_TRUE(Destruida(janelaCenarios));
    EXPECT_EQ(doc->m_pFrameCenarios, nullptr);
    ASSERT_NE(doc->m_pFrameNecessidade, nullptr);
    auto* necessidade = dynamic_cast<CCapProcessarView*>(doc->m_pFrameNecessidade->GetActiveView());
    ASSERT_NE(necessidade, nullptr);
    // The title follows nCenario, the scenario stored in the study, and not the pessimistic one
    // chosen just before for the scenario tables.
    EXPECT_EQ(necessidade->m_wndTitulo.GetWindowText(), std::string("Necessidade de Insumos Principais - ") +
                                                            g_szNomesCenarios[doc->m_pEstudo->nCenario]);
    // A header row and one row for each main input, so two rows with this fixture.
    EXPECT_EQ(necessidade->m_grade.GetRows(), doc->m_pEstudo->anQuantidade[QTD_INSUMOS_PRINCIPAIS] + 1);
    EXPECT_TRUE(doc->m_bListasCarregadas);
    // Destroying the window must do two things for the document: empty the slot and drop the
    // loaded-lists flag, which is true only while the requirement view is open here.
    doc->m_pFrameNecessidade->DestroyWindow();
    EXPECT_EQ(doc->m_pFrameNecessidade, nullptr);
    EXPECT_FALSE(doc->m_bListasCarregadas);
}

// 32843 is the Pareto-parameters command of the study window only: the id of the "Opções"
// toolbar is no bar toggle, so while a data window is active it is disabled like every other
// study command the data window does not re-post, and choosing it leaves the toolbar alone.
TEST_F(EstudoJanela, TheParetoParametersCommandIsNoToolbarToggleAndWaitsForTheStudyWindow) {
    CChildFrame* janela = AbrirEstudoComItens();
    ASSERT_NE(janela, nullptr);
    Substituir(ID_PARETTO_PARAMETROS);
    CMainFrame* f = Principal();
    // Asks the main frame, as its menu bar does, so the answer depends on which child window is
    // active. Habilitado would ask the study window directly and miss that difference.
    auto habilitadoNaMoldura = [f](unsigned nId) {
        CCmdUI ui;
        ui.m_nID = nId;
        ui.DoUpdate(f, true);
        return ui.m_bEnabled;
    };
    ASSERT_EQ(f->MDIGetActive(), janela);
    EXPECT_TRUE(habilitadoNaMoldura(ID_PARETTO_PARAMETROS)) << "the study window's own command";

    janela->SendMessage(WM_COMMAND, ID_DADOS_PRODUTOS);
    ASSERT_NE(m_pDoc->m_pFrameDados, nullptr);
    // The precondition for the checks below: the data window, not the study window, now receives
    // the frame's commands.
    ASSERT_EQ(f->MDIGetActive(), m_pDoc->m_pFrameDados);
    for (unsigned nId : {unsigned(ID_PARETTO_PARAMETROS), unsigned(ID_ALIQUOTAS_IR_CS), unsigned(ID_CAPITAL_GIRO_PARAMETROS)})
        EXPECT_FALSE(habilitadoNaMoldura(nId)) << nId;
    f->SendMessage(WM_COMMAND, ID_PARETTO_PARAMETROS);
    // Had the id been taken for a toolbar toggle, this command would have hidden the bar.
    EXPECT_TRUE(f->Barra(ID_BARRA_OPCOES)->isVisibleTo(f));
    EXPECT_EQ(m_execucoes[ID_PARETTO_PARAMETROS], 0);
    // The menu item shows no check mark either.
    f->AtualizarMenu(f->Popup("&Ferramentas"));
    EXPECT_FALSE(f->Acao(ID_PARETTO_PARAMETROS)->isChecked());
}

// With studies A and B open, closing B's data window hands the activation back to B's study
// window (the one active before it), maximised as the children are, never to study A.
TEST_F(EstudoJanela, ClosingAStudysDataWindowActivatesThatStudysWindow) {
    CChildFrame* a = m_pJanela;
    // This also moves m_pDoc to study B, so the slot and the active document below are B's.
    CChildFrame* b = AbrirEstudoComItens();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    CMainFrame* f = Principal();
    for (unsigned nDados : {unsigned(ID_DADOS_PRODUTOS), unsigned(ID_DADOS_INSUMOS_PRINCIPAIS)}) {
        b->SendMessage(WM_COMMAND, nDados);
        CFrameWnd* pGrade = m_pDoc->m_pFrameDados;
        ASSERT_NE(pGrade, nullptr) << nDados;
        ASSERT_EQ(f->MDIGetActive(), pGrade) << nDados;
        // Closed by message, as a user would close it, so the frame's own closing code runs,
        // including the hand-over of the activation.
        pGrade->SendMessage(WM_CLOSE);
        // Lets the pending activation and window-state events run, so that what follows sees the
        // settled state.
        QCoreApplication::processEvents();
        ASSERT_EQ(f->MDIGetActive(), b) << nDados;
        // The framework's idea of the active window and Qt's are kept separately, so both are
        // checked.
        EXPECT_EQ(f->AreaMDI()->activeSubWindow(), b->SubJanela()) << nDados;
        EXPECT_TRUE(b->SubJanela()->isMaximized()) << nDados;
        EXPECT_EQ(f->GetActiveDocument(), m_pDoc) << nDados;
    }
}

TEST_F(EstudoJanela, ScenarioCommandsSetTheScenarioThenOpenItsView) {
    CChildFrame::classeCenarios() = RUNTIME_CLASS(CView);
    // The scenario ids must be consecutive, because the scenario number is the distance from
    // ID_CENARIO_BASICO. Inserting another command between them would shift the numbers after it.
    for (unsigned nId = ID_CENARIO_BASICO; nId <= ID_CENARIO_PESSIMISTA_MAXIMO; ++nId) {
        Comando(nId);
        EXPECT_EQ(m_pDoc->m_nCenarioTabelas, int(nId - ID_CENARIO_BASICO)) << nId;
        ASSERT_NE(m_pDoc->m_pFrameCenarios, nullptr) << nId;
    }
    Comando(ID_CENARIO_OTIMISTA_MAXIMO);
    EXPECT_EQ(m_pDoc->m_nCenarioTabelas, 3) << "Otimista Máximo is scenario 3";
}

TEST_F(EstudoJanela, AWindowThatCannotBeMadeLeavesItsSlotEmpty) {
    QPointer<QWidget> receitas = Registrar(&CQuorimexDoc::m_pFrameReceitas);
    // The runtime class is valid but its factory returns null, so the failure comes while the
    // window is being made and not from a missing class.
    EXPECT_EQ(m_pJanela->AbrirJanela(&CQuorimexDoc::m_pFrameFluxoCaixa, ClasseViewImpossivel()), nullptr);
    EXPECT_EQ(m_pDoc->m_pFrameFluxoCaixa, nullptr);
    // The other windows are closed before the new one is tried, so they stay closed even though
    // nothing took their place.
    EXPECT_TRUE(Destruida(receitas));
    // A result window that opens takes its slot, and gives it back when it goes.
    CFrameWnd* f = m_pJanela->AbrirJanela(&CQuorimexDoc::m_pFrameFluxoCaixa, RUNTIME_CLASS(CView));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m_pDoc->m_pFrameFluxoCaixa, f);
    // Destroyed directly, without the study window's help: the slot must be cleared whichever way
    // the window goes, and the view must leave the document's list.
    f->DestroyWindow();
    EXPECT_EQ(m_pDoc->m_pFrameFluxoCaixa, nullptr);
    EXPECT_EQ(m_pDoc->GetViews().size(), 1u) << "the summary alone";
}

// ---------------------------------------------------------------- popup and dialogs
TEST_F(EstudoJanela, TheInitialParametersPopupSendsTheChosenCommand) {
    // Only the stand-in's item can be chosen: the data-entry window is out of the way.
    CChildFrame::classesDados() = {};
    Substituir(ID_DADOS_DEMAIS_INSUMOS);
    std::vector<std::pair<unsigned, bool>> itens;
    // Stands in for the user: it records the items offered, each with its enabled state, and
    // answers with a command id.
    auto anterior = InstalarEscolhaPopup([&](const std::vector<std::pair<unsigned, bool>>& e) {
        itens = e;
        return unsigned(ID_DADOS_DEMAIS_INSUMOS);
    });
    QPointer<QWidget> receitas = Registrar(&CQuorimexDoc::m_pFrameReceitas);
    Comando(ID_PARAMETROS_INICIAIS);
    // Put back at once, because the chooser refers to the local list and must not remain installed
    // after the test returns.
    InstalarEscolhaPopup(anterior);
    EXPECT_EQ(m_execucoes[ID_DADOS_DEMAIS_INSUMOS], 1);
    // Only the replaced command is true. The others would need the data-entry classes that were
    // emptied above, which shows that the popup asks each command for its own state.
    const std::vector<std::pair<unsigned, bool>> esperados = {
        {ID_DADOS_PRODUTOS, false},    {ID_DADOS_INSUMOS_PRINCIPAIS, false},    {ID_DADOS_DEMAIS_INSUMOS, true},
        {ID_VARIACAO_PRODUTOS, false}, {ID_VARIACAO_INSUMOS_PRINCIPAIS, false}, {ID_VARIACAO_DEMAIS_INSUMOS, false},
    };
    EXPECT_EQ(itens, esperados) << "the items in order, each as its own command's state";
    EXPECT_FALSE(Destruida(receitas)) << "the stand-in does not close; the popup itself closes nothing";
}

TEST_F(EstudoJanela, EnterpriseDataClearsTheResultsAndUpdatesTheViewsUnlessCancelled) {
    // The same values are set again before each answer, so the Cancel round shows them untouched
    // and the OK round shows which ones are cleared.
    for (int nResposta : {IDCANCEL, IDOK}) {
        Estudo().bCalculado = 1;
        Estudo().adValorEconomico[2] = 55;
        Estudo().dValorReedicao = 77;
        Estudo().dValorEquipamentos = 99;
        ExecucaoRoteirizada execucao([&](CDialog& d) {
            EXPECT_EQ(d.IdModelo(), unsigned(IDD_DADOS_EMPREENDIMENTO));
            // On OK the dialog needs valid fields, which the helper fills in. On Cancel it is left
            // as it opened.
            if (nResposta == IDOK) DadosValidos(static_cast<CDadosEmpreendimentoDlg&>(d));
            return d.Resultado();
        });
        // Cleared just before the command, so a modified document afterwards can only come from
        // the command itself.
        m_pDoc->SetModifiedFlag(false);
        Comando(ID_DADOS_EMPREENDIMENTO);
        bool bAplicou = nResposta == IDOK;
        EXPECT_EQ(Estudo().bCalculado, bAplicou ? 0 : 1) << nResposta;
        EXPECT_EQ(Estudo().adValorEconomico[2], bAplicou ? 0.0 : 55.0) << nResposta;
        EXPECT_EQ(Estudo().dValorReedicao, bAplicou ? 0.0 : 77.0) << nResposta;
        // Kept in both rounds: applying the enterprise data clears the results but leaves this
        // equipment value alone.
        EXPECT_EQ(Estudo().dValorEquipamentos, 99.0) << nResposta;
        EXPECT_EQ(m_pDoc->IsModified(), bAplicou) << nResposta;
    }
}

TEST_F(EstudoJanela, TheBuiltDialogsRunOnTheStudy) {
    // Each dialog tells which document (and record) it was given.
    auto documento = [](CDialog& d) -> std::pair<CDocument*, RegistroEstudo*> {
        if (auto* p = dynamic_cast<CPropriedadesDlg*>(&d)) return {p->m_pDoc, p->m_pEstudo};
        if (auto* p = dynamic_cast<CParettoParamDlg*>(&d)) return {p->m_pDocumento, p->m_pEstudo};
        if (auto* p = dynamic_cast<CCapGiroParamDlg*>(&d)) return {p->m_pDocumento, nullptr};
        if (auto* p = dynamic_cast<CValorAdotadoDlg*>(&d)) return {p->m_pDocumento, nullptr};
        if (auto* p = dynamic_cast<CCenarioEstudoDlg*>(&d)) return {p->m_pDocumento, nullptr};
        if (auto* p = dynamic_cast<CDadosEmpreendimentoDlg*>(&d)) return {nullptr, p->m_pEstudo};
        if (auto* p = dynamic_cast<CDadosDepreciacaoDlg*>(&d)) return {p->m_pDocumento, p->m_pEstudo};
        if (auto* p = dynamic_cast<CDialogoParametros*>(&d)) return {p->m_pDocumento, nullptr};
        if (auto* p = dynamic_cast<CConfigurarPaginaDlg*>(&d)) return {p->m_pDoc, nullptr};
        return {nullptr, nullptr};
    };
    struct Caso {
        unsigned nId, nDialogo;
        bool bDocumento, bRegistro;
    };
    // Each command with the template id of its dialog, then whether the dialog holds the document
    // and whether it holds the record. The enterprise-data dialog is the one with a record but no
    // document.
    const Caso casos[] = {
        {ID_ARQUIVO_PROPRIEDADES, IDD_PROPRIEDADES, true, true},
        {ID_PARETTO_PARAMETROS, CParettoParamDlg::IDD, true, true},
        {ID_CAPITAL_GIRO_PARAMETROS, 333, true, false},
        {ID_AVALIACAO_VALOR_ADOTADO, 345, true, false},
        {ID_CENARIO_EM_ESTUDO, 165, true, false},
        {ID_DADOS_EMPREENDIMENTO, IDD_DADOS_EMPREENDIMENTO, false, true},
        {ID_ALIQUOTAS_IR_CS, 160, true, false},
        {ID_REEDICAO_DADOS_DEPRECIACAO, 161, true, true},
        {ID_REEDICAO_PARAMETROS, 164, true, false},
        {ID_EQUIPAMENTOS_OPCOES, 339, true, false},
        {ID_FILE_PAGE_SETUP, 249, true, false},
    };
    for (const Caso& c : casos) {
        std::vector<unsigned> dialogos;
        // The checks run inside the callback because the dialog exists only while its command is
        // running. Cancel then keeps the study unchanged for the next row.
        ExecucaoRoteirizada execucao([&](CDialog& d) {
            dialogos.push_back(d.IdModelo());
            auto [pDoc, pEstudo] = documento(d);
            if (c.bDocumento) {
                EXPECT_EQ(pDoc, m_pDoc) << c.nId;
            }
            if (c.bRegistro) {
                EXPECT_EQ(pEstudo, m_pDoc->m_pEstudo) << c.nId;
            }
            EXPECT_EQ(d.parentWidget(), static_cast<QWidget*>(Principal())) << c.nId << ": no parent of its own";
            return IDCANCEL;
        });
        Comando(c.nId);
        // Comparing the whole list shows that exactly one dialog ran, and so also fails when the
        // command opened none and the checks above never took place.
        EXPECT_EQ(dialogos, std::vector<unsigned>{c.nDialogo}) << c.nId;
    }
}

TEST_F(EstudoJanela, CalculateClosesTheStudysWindowsThenRunsTheCalculationDialog) {
    // The calculation is not replaced here, so its two guards are live and the study needs a
    // product and a main input for the dialog to appear.
    CChildFrame* janela = AbrirEstudoComItens();
    ASSERT_NE(janela, nullptr);
    QPointer<QWidget> fluxo = Registrar(&CQuorimexDoc::m_pFrameFluxoCaixa);
    std::vector<unsigned> dialogos;
    ExecucaoRoteirizada execucao([&](CDialog& d) {
        dialogos.push_back(d.IdModelo());
        // Checked from inside the dialog, since afterwards it could not be told whether the window
        // closed before the dialog or after it.
        EXPECT_TRUE(Destruida(fluxo)) << "closed before the dialog runs";
        auto* p = dynamic_cast<CModuloCalculoDlg*>(&d);
        EXPECT_TRUE(p && p->m_pDoc == m_pDoc);
        return IDCANCEL;
    });
    janela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_CALCULAR);
    EXPECT_EQ(dialogos, std::vector<unsigned>{IDD_MODULO_CALCULO});
}

// ---------------------------------------------------------------- closing the study window
TEST_F(EstudoJanela, CloseAsksToSaveCancelKeepsItAndItsWindowsGoWithoutTheirQuestion) {
    // An unmodified study would close without the question, and the expected messages would never
    // come.
    m_pDoc->SetModifiedFlag(true);
    QPointer<QWidget> dados = Registrar(&CQuorimexDoc::m_pFrameDados);
    // Keeps watch on the study window itself, which is deleted by the second close.
    QPointer<QWidget> janela(m_pJanela);
    m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDCANCEL);
    m_pJanela->SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_pJanela->IsDestroying());
    EXPECT_FALSE(Destruida(dados));
    // Cancel must leave everything as it was: the study window, its data window and the document.
    // The second close starts from that same state.
    ASSERT_EQ(Documentos().size(), 1u);

    m_prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDNO);
    m_pJanela->SendMessage(WM_CLOSE);
    EXPECT_TRUE(Destruida(dados));
    EXPECT_EQ(JanelaSubstituta::s_nPerguntadas, 0) << "the data-entry frame's own question is not asked";
    EXPECT_TRUE(Documentos().empty());
    QCoreApplication::processEvents();
    // Qt keeps deleteLater requests as DeferredDelete events, which processEvents alone need not
    // deliver here. Sending them explicitly makes the deletion happen now, so the pointer can be
    // expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
}

TEST_F(EstudoJanela, AStudyWindowShowsMaximisedWhateverItIsTold) {
    // SW_SHOWNORMAL asks for a restored window, the opposite of what is expected, so the check
    // fails if the argument is simply obeyed.
    m_pJanela->ActivateFrame(SW_SHOWNORMAL);
    EXPECT_TRUE(m_pJanela->SubJanela()->isMaximized());
}

} // namespace
