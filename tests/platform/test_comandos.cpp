// Command routing (view, document, child frame, main frame, application), update handlers
// run when a menu opens and on idle for toolbars, prompts and tips from the string table,
// the menu bar per active child, accelerators and posted commands.
#include "support/qt/JanelasTeste.h"

#include "resources/Recursos.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace janelas_teste;

namespace {

// A menu of its own for documents of resource 9176, so the swap can be seen.
RegistroRecurso g_menu9176(Menu{9176,
                                {{ItemMenu::Popup, 0, "&Arquivo"},
                                 {ItemMenu::Item, ID_FILE_SAVE, "&Salvar"},
                                 {ItemMenu::Item, 40005, "Marcado"},
                                 {ItemMenu::FimPopup},
                                 {ItemMenu::Popup, 0, "&Documento"},
                                 {ItemMenu::Item, 40001, "Doc"},
                                 {ItemMenu::FimPopup},
                                 {ItemMenu::Popup, 0, "&Janela"},
                                 {ItemMenu::Item, ID_WINDOW_CASCADE, "&Cascata"},
                                 {ItemMenu::Item, ID_WINDOW_TILE_HORZ, "&Lado a Lado"},
                                 {ItemMenu::Item, ID_WINDOW_ARRANGE, "&Ordenar Ícones"},
                                 {ItemMenu::FimPopup}}});

// Each test builds its own application and main frame for resource 9176. The handlers write the
// name of their level to the shared Registro(), which is how a test sees who answered a command.
class Rotas : public ::testing::Test {
protected:
    Ambiente amb{9176};
    CMDIFrameWnd& principal() { return *amb.m_pPrincipal; }
    // Clears the log first, so an empty answer means that nothing ran for this id. It returns the
    // last entry alone.
    std::string Executar(unsigned id) {
        Registro().clear();
        principal().OnCommand(id);
        return Registro().empty() ? "" : Registro().back();
    }
};

TEST_F(Rotas, EachLevelAnswersInOrderViewDocumentChildMainApplication) {
    CDocument* d = amb.m_app.OpenDocumentFile("");
    ASSERT_NE(d, nullptr);
    auto* filho = principal().MDIGetActive();
    ASSERT_NE(filho, nullptr);
    CView* v = filho->GetActiveView();

    // The same id answered at every level: the first level in the order wins.
    const unsigned kComum = 40100;
    std::vector<std::string> niveis = {"view", "doc", "child", "main", "app"};
    std::vector<CCmdTarget*> alvos = {v, d, filho, &principal(), &amb.m_app};
    // Registered from the application back to the view, against the expected order, so the view
    // cannot win merely by having been registered first.
    for (std::size_t i = alvos.size(); i-- > 0;) {
        // A copy for each turn, captured by value, because the handlers run after the loop has
        // ended.
        std::string nome = niveis[i];
        MapaDe(alvos[i]).Comando(kComum + 0, [nome] { Registro().push_back(nome); });
    }
    EXPECT_EQ(Executar(kComum), "view");

    struct Caso {
        unsigned id;
        const char* quem;
    } casos[] = {
        {ViewTeste::kIdView, "view"},     {DocTeste::kIdDoc, "doc"},     {FilhoTeste::kIdFilho, "child"},
        {PrincipalTeste::kIdPrincipal, "main"}, {AppTeste::kIdApp, "app"},
    };
    // Each of these ids is known to one level alone, so the command must pass through the levels
    // before it without being stopped.
    for (const Caso& c : casos) EXPECT_EQ(Executar(c.id), c.quem) << c.id;

    // Nobody answers 40999: nothing runs and the update question disables it.
    EXPECT_EQ(Executar(40999), "");
    CCmdUI ui;
    ui.m_nID = 40999;
    // Set to true beforehand, so that the false checked below must come from DoUpdate.
    ui.m_bEnabled = true;
    EXPECT_FALSE(ui.DoUpdate(&principal()));
    EXPECT_FALSE(ui.m_bEnabled);
    // A handler anywhere on the route enables it.
    for (const Caso& c : casos) {
        CCmdUI u;
        u.m_nID = c.id;
        // These commands need no update handler of their own: having a command handler on the
        // route is enough to be enabled.
        EXPECT_TRUE(u.DoUpdate(&principal())) << c.id;
        EXPECT_TRUE(u.m_bEnabled) << c.id;
    }
}

TEST_F(Rotas, WithoutChildOnlyMainAndApplicationAnswer) {
    // The view and document ids have handlers in their classes, but with no active child there is
    // no object to route them to.
    EXPECT_EQ(Executar(ViewTeste::kIdView), "");
    EXPECT_EQ(Executar(DocTeste::kIdDoc), "");
    EXPECT_EQ(Executar(PrincipalTeste::kIdPrincipal), "main");
    EXPECT_EQ(Executar(AppTeste::kIdApp), "app");
}

TEST_F(Rotas, MenuOpenRunsUpdateHandlersAndUnhandledItemsAreDisabled) {
    // Menu 131 while no document is open: New is the application's, Save nobody's.
    QMenu* arquivo = principal().Popup("&Arquivo");
    ASSERT_NE(arquivo, nullptr);
    // Runs the update handlers of the menu without opening it on the screen.
    principal().AtualizarMenu(arquivo);
    EXPECT_TRUE(principal().Acao(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(principal().Acao(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(principal().Acao(ID_FILE_SEND_MAIL)->isEnabled());
    QMenu* exibir = principal().Popup("E&xibir");
    principal().AtualizarMenu(exibir);
    EXPECT_FALSE(principal().Acao(32854)->isEnabled()) << "no handler anywhere";

    // With a document active its own menu comes, and its update handler checks an item.
    CDocument* d = amb.m_app.OpenDocumentFile("");
    ASSERT_NE(d, nullptr);
    // Opening the document has replaced menu 131 by the one registered for 9176 at the top.
    EXPECT_EQ(principal().MenuAtual(), 9176u);
    int nChamadas = 0;
    // Placed on the view, the first stop of the route. The handler refers to the local counter, so
    // it must not be called after this test ends.
    MapaDe(principal().MDIGetActive()->GetActiveView()).Atualizar(40005, [&](CCmdUI* ui) {
        ++nChamadas;
        ui->Enable(true);
        ui->SetCheck(1);
    });
    // Looked up again because the menu bar was swapped: the earlier pointer belongs to menu 131.
    QMenu* menuDoc = principal().Popup("&Arquivo");
    ASSERT_NE(menuDoc, nullptr);
    principal().AtualizarMenu(menuDoc);
    EXPECT_EQ(nChamadas, 1);
    EXPECT_TRUE(principal().Acao(ID_FILE_SAVE)->isEnabled()) << "the document saves";
    EXPECT_TRUE(principal().Acao(40005)->isChecked());

    // Opening the menu for real runs the same handlers.
    menuDoc->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    menuDoc->hide();
    // One call came from AtualizarMenu above and one from the real opening.
    EXPECT_EQ(nChamadas, 2);

    // The last document window gone: menu 131 is back.
    d->OnCloseDocument();
    // The closed child's window has to be gone before the frame is asked for its menu. From
    // OnCloseDocument on, d is not used again.
    Ambiente::Esvaziar();
    EXPECT_EQ(principal().MenuAtual(), 131u);
}

TEST_F(Rotas, ToolbarButtonsFollowUpdateHandlersOnIdle) {
    QToolBar* barra = principal().CriarBarra(59392, 131, "Padrão");
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->windowTitle(), "Padrão");
    // 10 pictures and 6 separators; the first button's picture comes from the strip.
    int nBotoes = 0;
    // Adds 1 for each action that is not a separator, since a bool counts as 0 or 1.
    for (QAction* a : barra->actions()) nBotoes += !a->isSeparator();
    EXPECT_EQ(nBotoes, 10);
    EXPECT_FALSE(principal().Acao(ID_FILE_NEW)->icon().isNull());

    // A toolbar has no moment of opening as a menu has, so its buttons are brought up to date on
    // idle.
    amb.m_app.OnIdle(0);
    EXPECT_TRUE(principal().Acao(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(principal().Acao(ID_EDIT_COPY)->isEnabled());
    amb.m_app.OpenDocumentFile("");
    MapaDe(principal().MDIGetActive()->GetActiveView()).Comando(ID_EDIT_COPY, [] {});
    // The new handler shows on the button after another idle pass, so the pass is run again before
    // the check.
    amb.m_app.OnIdle(0);
    EXPECT_TRUE(principal().Acao(ID_EDIT_COPY)->isEnabled());

    // The bar toggle has a check mark while the bar shows.
    CCmdUI ui;
    ui.m_nID = 59392;
    ui.DoUpdate(&principal());
    EXPECT_EQ(ui.m_nCheck, 1);
    // The bar's own id doubles as the command that shows and hides it.
    principal().OnCommand(59392);
    // isHidden tells whether the bar itself was hidden. isVisible would also be false whenever the
    // main frame is not shown.
    EXPECT_TRUE(barra->isHidden());
    // The same object is asked again, so the 1 left by the first call must be overwritten with 0.
    ui.DoUpdate(&principal());
    EXPECT_EQ(ui.m_nCheck, 0);
}

TEST_F(Rotas, PromptAndTipComeFromTheStringTable) {
    QAction* novo = principal().Acao(ID_FILE_NEW);
    // The status bar prompt and the tip are two separate texts of one command. The label further
    // down keeps its shortcut after a tab, as menus show it.
    EXPECT_EQ(novo->statusTip().toStdString(), "Cria um novo documento");
    EXPECT_EQ(novo->toolTip().toStdString(), "Novo");
    EXPECT_EQ(novo->text().toStdString(), "&Novo...\tCtrl+N");
}

TEST_F(Rotas, AcceleratorRunsOnlyAnEnabledCommand) {
    amb.m_app.OpenDocumentFile("");
    QCoreApplication::processEvents();
    int nSalvar = 0;
    // The view comes before the document on the route, so this handler takes the command and the
    // document's own save does not run.
    MapaDe(principal().MDIGetActive()->GetActiveView()).Comando(ID_FILE_SAVE, [&] { ++nSalvar; });
    principal().activateWindow();
    QTest::keyClick(&principal(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(nSalvar, 1);
    // Ctrl+C: no handler, so nothing runs (and nothing breaks).
    QTest::keyClick(&principal(), Qt::Key_C, Qt::ControlModifier);
}

TEST_F(Rotas, PostedCommandRunsFromTheEventLoop) {
    Registro().clear();
    amb.m_app.PostCommand(AppTeste::kIdApp);
    // Posting must not run the command at once. It waits for the event loop, which the next line
    // turns.
    EXPECT_TRUE(Registro().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(Registro().size(), 1u);
    EXPECT_EQ(Registro().back(), "app");
}

TEST_F(Rotas, UpdateAllViewsSkipsTheSenderAndKeepsCreationOrder) {
    CDocument* d = amb.m_app.OpenDocumentFile("");
    auto* filho = principal().MDIGetActive();
    // Makes a second view of the same document in the same child frame. The first one stays the
    // active view, which the two checks on GetViews confirm.
    CCreateContext ctx;
    ctx.m_pCurrentDoc = d;
    ctx.m_pNewViewClass = RUNTIME_CLASS(ViewTeste);
    auto* segunda = static_cast<ViewTeste*>(filho->CreateView(&ctx));
    auto* primeira = static_cast<ViewTeste*>(filho->GetActiveView());
    ASSERT_EQ(d->GetViews().size(), 2u);
    EXPECT_EQ(d->GetViews()[0], primeira);
    EXPECT_EQ(d->GetViews()[1], segunda);
    // The view passed as sender is left out, because it made the change itself. The hint 7 reaches
    // the second view, while the first keeps the 0 of its initial update.
    d->UpdateAllViews(primeira, 7);
    EXPECT_EQ(primeira->m_nUltimaDica, 0) << "the initial update only";
    EXPECT_EQ(segunda->m_nUltimaDica, 7);
}

} // namespace

namespace {

TEST_F(Rotas, PopupMenuAsksItsTargetAndSendsTheChoice) {
    amb.m_app.OpenDocumentFile("");
    CFrameWnd* filho = principal().MDIGetActive();
    std::vector<std::pair<unsigned, bool>> visto;
    // AbrirMenuPopup calls this in place of showing a menu. It gets each item's id and whether it
    // is enabled, and the id it returns counts as the user's choice.
    auto antes = InstalarEscolhaPopup([&](const std::vector<std::pair<unsigned, bool>>& itens) {
        visto = itens;
        return DocTeste::kIdDoc;
    });
    std::vector<ItemMenu> itens = {{ItemMenu::Item, DocTeste::kIdDoc, "Doc"},
                                   {ItemMenu::Separador},
                                   {ItemMenu::Item, 40999, "Ninguém"}};
    Registro().clear();
    EXPECT_EQ(AbrirMenuPopup(itens, 10, 10, filho), DocTeste::kIdDoc);
    // The handler refers to the local visto, so the previous one is put back before this test
    // ends.
    InstalarEscolhaPopup(antes);
    // The separator is not among the items offered, and 40999 is there but disabled, because
    // nobody on the route from the child answers it.
    std::vector<std::pair<unsigned, bool>> esperado = {{DocTeste::kIdDoc, true}, {40999u, false}};
    EXPECT_EQ(visto, esperado);
    ASSERT_EQ(Registro().size(), 1u);
    EXPECT_EQ(Registro().back(), "doc");
}

TEST_F(Rotas, ToolbarButtonRectangleIsOnTheScreen) {
    principal().CriarBarra(32853, 198, "Edição");
    // The bar must be laid out first, or its buttons have no real size yet.
    QCoreApplication::processEvents();
    Retangulo r = principal().RetanguloBotao(32853, 32882);
    EXPECT_GT(r.right - r.left, 10);
    EXPECT_GT(r.bottom - r.top, 10);
    // A command without a button on the bar gives an empty rectangle.
    EXPECT_EQ(principal().RetanguloBotao(32853, 40999), Retangulo{});
}

// Handles its own switch and passes the rest on, as a program does that adds switches to the
// framework's.
class LinhaTeste : public CCommandLineInfo {
public:
    void ParseParam(const char* p, bool bFlag, bool bLast) override {
        // The prefix has already been removed, so /t and -t both arrive as "t" with bFlag set. The
        // comparison is exact: /T is not taken and goes on to the base class.
        if (bFlag && std::string(p) == "t") {
            m_bForcarTexto = true;
            // Returning here keeps the base class from seeing a switch that is not its own.
            return;
        }
        CCommandLineInfo::ParseParam(p, bFlag, bLast);
    }
    bool m_bForcarTexto = false;
};

TEST(LinhaComando, OwnSwitchesFirstThenTheFrameworks) {
    // A file name alone turns FileNew into FileOpen, while /p before it gives FilePrint with the
    // same name kept. With no arguments the command is FileNew and m_bVazia stays true.
    struct Caso {
        std::vector<std::string> args;
        bool bTexto;
        std::string arquivo;
        int nComando;
        bool bVazia;
    } casos[] = {
        {{}, false, "", CCommandLineInfo::FileNew, true},
        {{"/t"}, true, "", CCommandLineInfo::FileNew, false},
        {{"-t", "estudo.qrx"}, true, "estudo.qrx", CCommandLineInfo::FileOpen, false},
        {{"/T"}, false, "", CCommandLineInfo::FileNew, false},
        {{"/p", "a.qrx"}, false, "a.qrx", CCommandLineInfo::FilePrint, false},
    };
    for (const Caso& c : casos) {
        // A new application and a new info for each case, so no switch carries over to the next.
        CWinApp app("Teste");
        app.DefinirLinhaComando(c.args);
        LinhaTeste info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_bForcarTexto, c.bTexto) << c.args.size();
        EXPECT_EQ(info.m_strFileName, c.arquivo);
        EXPECT_EQ(info.m_nShellCommand, c.nComando);
        EXPECT_EQ(info.m_bVazia, c.bVazia) << "any parameter, the program's own switches too";
    }
    EXPECT_FALSE(CWinApp::PastaPrograma().empty());
}

} // namespace

namespace {

TEST_F(Rotas, EveryToolbarStripHoldsOnePicturePerButton) {
    for (unsigned id : {131u, 198u, 188u, 265u, 174u, 179u}) {
        const BarraFerramentas* b = recursos::Barra(id);
        // Stops the test on an unknown bar, since b is dereferenced right after.
        ASSERT_NE(b, nullptr) << id;
        QPixmap tira(QString::fromStdString(b->imagem));
        ASSERT_FALSE(tira.isNull()) << id;
        // A 0 among the buttons is a separator and has no picture. Bar 131 has ten buttons, so its
        // strip must be ten pictures wide, however many separators it has.
        int nBotoes = int(std::count_if(b->botoes.begin(), b->botoes.end(), [](unsigned c) { return c != 0; }));
        EXPECT_EQ(tira.width(), nBotoes * b->cxImagem) << id;
        EXPECT_EQ(tira.height(), b->cyImagem) << id;
    }
    EXPECT_FALSE(QPixmap(":/icones/131.png").isNull());
    EXPECT_FALSE(QPixmap(":/icones/176.png").isNull());
}

} // namespace

namespace {

TEST_F(Rotas, BarLayoutIsSavedAndRestored) {
    QToolBar* padrao = principal().CriarBarra(59392, 131, "Padrão");
    QToolBar* edicao = principal().CriarBarra(32853, 198, "Edição");
    principal().CriarBarraStatus({59137});
    CDockState vazio;
    principal().SetDockState(vazio); // nothing to restore: nothing changes
    EXPECT_FALSE(padrao->isHidden());
    CDockState estado;
    // Taken while everything shows. Both bars are hidden after this, so their return must come
    // from the saved state.
    principal().GetDockState(estado);
    ASSERT_FALSE(estado.IsEmpty());
    principal().OnCommand(59392);
    principal().OnCommand(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(padrao->isHidden());
    principal().SetDockState(estado);
    EXPECT_FALSE(padrao->isHidden());
    EXPECT_FALSE(edicao->isHidden());
    EXPECT_FALSE(principal().statusBar()->isHidden());
}

TEST_F(Rotas, ALayoutFromOutsideChangesOnlyTheBarsItNamesAndTheWindowHas) {
    QToolBar* padrao = principal().CriarBarra(59392, 131, "Padrão");
    QToolBar* edicao = principal().CriarBarra(32853, 198, "Edição");
    principal().CriarBarraStatus({59137});
    CDockState estado;
    principal().GetDockState(estado);
    // The state knows the toolbar and the status bar before it is altered, so both ids used below
    // are ones that a real state holds.
    ASSERT_NE(estado.Encontrar(59392), nullptr);
    ASSERT_NE(estado.Encontrar(ID_VIEW_STATUS_BAR), nullptr);
    // The placement bytes are damaged, a bar of another program is named, the status bar is
    // hidden and the edit bar is not named at all.
    estado.m_disposicao.assign(40, 0xAB);
    // The second value says whether the bar shows. 59392 and the status bar are hidden in spite of
    // the damaged placement, 4242 has no bar here and is passed over, and the edit bar keeps its
    // state.
    estado.m_barras = {{59392, false, 4}, {4242, true, 4}, {ID_VIEW_STATUS_BAR, false, 0}};
    principal().SetDockState(estado);
    EXPECT_TRUE(padrao->isHidden());
    EXPECT_FALSE(edicao->isHidden());
    EXPECT_TRUE(principal().statusBar()->isHidden());
}

} // namespace

namespace {

TEST_F(Rotas, WindowMenuListsTheOpenChildrenAndActivatesTheChosenOne) {
    CDocument* a = amb.m_app.OpenDocumentFile("");
    amb.m_app.OpenDocumentFile("");
    QMenu* janela = principal().Popup("&Janela");
    ASSERT_NE(janela, nullptr);
    principal().AtualizarMenu(janela);
    principal().AtualizarMenu(janela); // opening twice does not list twice
    std::vector<std::string> itens;
    QAction* primeira = nullptr;
    // The window entries are told apart by a property, so the menu's fixed items, such as Cascata,
    // and the separators are not counted.
    for (QAction* x : janela->actions())
        if (x->property("qrxListaJanelas").toBool() && !x->isSeparator()) {
            itens.push_back(x->text().toStdString());
            if (!primeira) primeira = x;
        }
    // The entries follow the order of opening and are numbered from 1, with the number as the
    // mnemonic.
    EXPECT_EQ(itens, (std::vector<std::string>{"&1 Sem título1", "&2 Sem título2"}));
    EXPECT_TRUE(principal().Acao(ID_WINDOW_ARRANGE)->isEnabled());
    // The second document was opened last, so choosing the first entry has to bring the other
    // child to the front.
    primeira->trigger();
    EXPECT_EQ(principal().GetActiveDocument(), a);
}

} // namespace
