// Frames: destroy (no close message, views first) versus close (the save question for the
// last frame of a document, with its three answers), a failed save, maximised children,
// documents by path or new through the template, and the recent-file list.
#include "support/qt/JanelasTeste.h"

#include "resources/ids.h"
#include "support/PastaTemporaria.h"
#include "platform/Perfil.h"
#include "support/PromptsRoteirizados.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

using namespace janelas_teste;

namespace {

class Molduras : public ::testing::Test {
protected:
    // The failure flags are static and the tests that set them do not clear them, so each test
    // starts by resetting both.
    void SetUp() override { DocTeste::s_bGravacaoFalha = DocTeste::s_bAberturaFalha = false; }
    Ambiente amb{9176};
    PastaTemporaria pasta;
    // A modified document with a path (so Sim saves without a file question).
    CDocument* DocModificado() {
        CDocument* d = amb.m_app.OpenDocumentFile("");
        // The second argument keeps the path out of the recent-file list, as in MFC.
        d->SetPathName(pasta / "estudo.qrx", false);
        { std::FILE* f = std::fopen((pasta / "estudo.qrx").c_str(), "wb"); std::fclose(f); }
        // The flag is what makes closing ask the save question; without it the document would
        // close in silence.
        d->SetModifiedFlag(true);
        return d;
    }
    // Null when no child is open, which the tests use to see that a window has gone.
    CMDIChildWnd* Ativo() { return amb.m_pPrincipal->MDIGetActive(); }
};

TEST_F(Molduras, DestroyAsksNothingAndTakesTheViewFirstThenTheDocument) {
    PromptsRoteirizados prompts; // nothing expected: a question would fail the test
    CDocument* d = DocModificado();
    ASSERT_EQ(DocTeste::Vivos(), 1);
    // Creating the window may have left entries, so the log is emptied to hold only what the
    // destruction adds.
    Registro().clear();
    Ativo()->DestroyWindow();
    // The document goes in the middle: the frame takes down its view first, the loss of the last
    // view deletes the document, and only then does the frame finish. From here on d points to a
    // deleted object.
    std::vector<std::string> esperado = {"view destroy", "~doc", "frame destroy"};
    EXPECT_EQ(Registro(), esperado);
    EXPECT_EQ(DocTeste::Vivos(), 0);
    Ambiente::Esvaziar();
    EXPECT_EQ(Ativo(), nullptr);
    EXPECT_TRUE(amb.m_app.Templates().front()->GetDocuments().empty());
    (void)d;
}

// bFechou and bGravou are the expected results for each answer: whether the window and its
// document went, and whether the document was written.
struct CasoFechar {
    const char* nome;
    int nResposta;
    bool bFechou;
    bool bGravou;
};

// The fixture already derives from ::testing::Test through Molduras, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class Fechar : public Molduras, public ::testing::WithParamInterface<CasoFechar> {};

TEST_P(Fechar, TheSaveQuestionDecides) {
    const CasoFechar& c = GetParam();
    CDocument* d = DocModificado();
    CMDIChildWnd* f = Ativo();
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, c.nResposta);
        Registro().clear();
        f->OnClose();
        ASSERT_EQ(prompts.m_mensagens.size(), 1u);
        // The mask leaves only the button set, so the icon and default button are free to vary.
        EXPECT_EQ(prompts.m_mensagens[0].nTipo & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
        EXPECT_EQ(prompts.m_mensagens[0].texto, "Deseja salvar as alterações em estudo.qrx?");
    }
    // rfind with position 0 tests for a prefix. The log was cleared just before OnClose and saving
    // comes before any destruction, so a save must be its first entry.
    bool bGravou = !Registro().empty() && Registro().front().rfind("save ", 0) == 0;
    EXPECT_EQ(bGravou, c.bGravou);
    EXPECT_EQ(DocTeste::Vivos(), c.bFechou ? 0 : 1);
    Ambiente::Esvaziar();
    EXPECT_EQ(Ativo() != nullptr, !c.bFechou);
    // d may be read only in the cancelled case; after the other two answers the document has been
    // deleted.
    if (!c.bFechou) { EXPECT_TRUE(d->IsModified()); }
}

// The last argument names each case after nome. Test names take only ASCII letters, digits and
// underscores, hence "Nao" without its accent.
INSTANTIATE_TEST_SUITE_P(TresRespostas, Fechar,
                         ::testing::Values(CasoFechar{"Sim", IDYES, true, true}, CasoFechar{"Nao", IDNO, true, false},
                                           CasoFechar{"Cancelar", IDCANCEL, false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Molduras, FailedSaveIsReportedAndTheWindowAndFlagStay) {
    CDocument* d = DocModificado();
    DocTeste::s_bGravacaoFalha = true;
    {
        PromptsRoteirizados prompts;
        // Two boxes come in this order: the save question, answered Sim, and then the report that
        // the write failed. The failed save stops the close just as Cancelar would.
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDYES).EsperarMensagem(IDP_FALHA_GRAVAR_ARQUIVO, IDOK);
        Ativo()->OnClose();
    }
    Ambiente::Esvaziar();
    EXPECT_NE(Ativo(), nullptr);
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(DocTeste::Vivos(), 1);
}

TEST_F(Molduras, ClosingOneOfTwoFramesOfADocumentAsksNothing) {
    CDocument* d = DocModificado();
    CMDIChildWnd* primeira = Ativo();
    // A second window on the same document, as a data-entry window is.
    auto* segunda = new FilhoTeste;
    // The context tells the new frame which document to attach to and which view class to create.
    // Without m_pCurrentDoc the second window would not belong to d.
    CCreateContext ctx;
    ctx.m_pCurrentDoc = d;
    ctx.m_pNewViewClass = RUNTIME_CLASS(ViewTeste);
    ASSERT_TRUE(segunda->LoadFrame(9176, WS_OVERLAPPEDWINDOW, nullptr, &ctx));
    segunda->InitialUpdateFrame(d, true);
    {
        // No box is expected although the document is modified: the first frame still shows it, so
        // closing this one loses nothing.
        PromptsRoteirizados prompts;
        segunda->OnClose();
    }
    Ambiente::Esvaziar();
    EXPECT_EQ(DocTeste::Vivos(), 1);
    EXPECT_EQ(Ativo(), primeira);
    // Closing the document closes its every window.
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDNO);
        // The command goes straight to the document, as the menu's Close would reach it by
        // routing. Only the first frame is left by now, and one question settles the whole
        // document.
        d->OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    Ambiente::Esvaziar();
    EXPECT_EQ(DocTeste::Vivos(), 0);
    EXPECT_EQ(Ativo(), nullptr);
}

TEST_F(Molduras, ChildShowsMaximisedAndMainFrameTracksActiveChildViewAndDocument) {
    CDocument* d = amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* f = Ativo();
    ASSERT_NE(f, nullptr);
    // Maximising is asked of the frame but checked on the Qt subwindow that carries it.
    f->ActivateFrame(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(f->SubJanela()->isMaximized());
    EXPECT_EQ(amb.m_pPrincipal->GetActiveFrame(), f);
    EXPECT_EQ(amb.m_pPrincipal->GetActiveDocument(), d);
    EXPECT_EQ(f->GetActiveView()->GetParentFrame(), f);
    // New documents take the template's document name (none here) and a number.
    EXPECT_EQ(d->GetTitle(), "Sem título1");
}

TEST_F(Molduras, OpeningAPathTwiceGivesTheSameDocumentAndRecentFilesKeepFive) {
    std::vector<std::string> caminhos;
    for (int i = 0; i < 6; ++i) {
        caminhos.push_back(pasta / ("e" + std::to_string(i) + ".qrx"));
        // Empty files are enough here: DocTeste opens them, and the test looks only at paths and
        // documents.
        std::FILE* f = std::fopen(caminhos.back().c_str(), "wb");
        std::fclose(f);
    }
    amb.m_app.LoadStdProfileSettings(5);
    CDocument* a = amb.m_app.OpenDocumentFile(caminhos[0]);
    ASSERT_NE(a, nullptr);
    // A path that is already open returns its document instead of loading a second one, so the
    // count of live documents stays at 1.
    EXPECT_EQ(amb.m_app.OpenDocumentFile(caminhos[0]), a);
    EXPECT_EQ(DocTeste::Vivos(), 1);
    // With e0 already in the list, opening e1 to e5 makes six entries for five places. The newest
    // stands first and the oldest, e0, drops out, leaving e5 down to e1.
    for (int i = 1; i < 6; ++i) amb.m_app.OpenDocumentFile(caminhos[i]);
    const auto& r = amb.m_app.ArquivosRecentes();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(std::filesystem::path(r.front()).filename(), "e5.qrx");
    EXPECT_EQ(std::filesystem::path(r.back()).filename(), "e1.qrx");
}

} // namespace

#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

TEST_F(Molduras, DroppedFilesOpenAsDocuments) {
    std::vector<std::string> caminhos = {pasta / "d1.qrx", pasta / "d2.qrx"};
    QMimeData dados;
    QList<QUrl> urls;
    for (const auto& c : caminhos) {
        std::FILE* f = std::fopen(c.c_str(), "wb");
        std::fclose(f);
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(c)));
    }
    dados.setUrls(urls);
    amb.m_pPrincipal->DragAcceptFiles();
    EXPECT_TRUE(amb.m_pPrincipal->acceptDrops());
    // The dropped data is handed over directly, with no drag events simulated. The files travel as
    // local file URLs, the form in which a file manager offers them.
    EXPECT_TRUE(amb.m_pPrincipal->SoltarArquivos(&dados));
    EXPECT_EQ(DocTeste::Vivos(), 2) << "the framework opens every file; a frame may take only the first";
}

// Records each timer id it receives and kills the timer from inside its own handler on the second
// call, which must be allowed while that timer is firing.
class VisaoRelogio : public ViewTeste {
public:
    void OnTimer(unsigned nId) override {
        m_disparos.push_back(nId);
        if (m_disparos.size() == 2) KillTimer(nId);
    }
    std::vector<unsigned> m_disparos;
};

TEST_F(Molduras, TimersCallOnTimerUntilKilled) {
    VisaoRelogio v;
    // The interval is 1 ms, and SetTimer returns the id it was given.
    EXPECT_EQ(v.SetTimer(7, 1), 7u);
    // The wait ends as soon as two calls have come and gives up after about 400 ms, so a timer
    // that does not fire fails the test instead of hanging it.
    for (int i = 0; i < 200 && v.m_disparos.size() < 2; ++i) QTest::qWait(2);
    // Ten more milliseconds are room for several further calls of a 1 ms timer, so one that was
    // not really killed would show up in the list.
    QTest::qWait(10);
    EXPECT_EQ(v.m_disparos, (std::vector<unsigned>{7, 7}));
    EXPECT_FALSE(v.KillTimer(7)) << "already gone";
}

TEST_F(Molduras, PostedCloseWaitsForTheLoopAndSkipsAGoneWindow) {
    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* f = Ativo();
    // Posting only queues the message: the document is still alive on the next line and goes once
    // the events are processed.
    f->PostMessage(WM_CLOSE);
    EXPECT_EQ(DocTeste::Vivos(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(DocTeste::Vivos(), 0) << "an unmodified document closes without a question";
    Ambiente::Esvaziar();
    // A command posted to a window destroyed before the loop runs goes nowhere.
    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* g = Ativo();
    Registro().clear();
    // The command is still waiting when the window is destroyed. It must be dropped then, since
    // delivering it would reach a deleted object; a delivery would leave "child" in the log.
    g->PostMessage(WM_COMMAND, FilhoTeste::kIdFilho);
    g->DestroyWindow();
    Ambiente::Esvaziar();
    EXPECT_EQ(std::count(Registro().begin(), Registro().end(), "child"), 0);
}

} // namespace

namespace {

TEST_F(Molduras, AFailedOpenLeavesNoWindowAndNoDocument) {
    // Makes DocTeste refuse to open. By then the attempt may already have created a document and a
    // frame, and the checks below look for traces of either.
    DocTeste::s_bAberturaFalha = true;
    EXPECT_EQ(amb.m_app.OpenDocumentFile(pasta / "ruim.qrx"), nullptr);
    Ambiente::Esvaziar();
    EXPECT_EQ(DocTeste::Vivos(), 0);
    EXPECT_EQ(Ativo(), nullptr);
    EXPECT_TRUE(amb.m_app.Templates().front()->GetDocuments().empty());
    EXPECT_TRUE(amb.m_app.ArquivosRecentes().empty()) << "a file that did not open is no recent file";
}

TEST_F(Molduras, TheFrameTitleFollowsTheDocumentOnIdle) {
    CDocument* d = amb.m_app.OpenDocumentFile("");
    d->SetTitle("usina.qrx");
    // No event loop runs here, so the idle step that copies the document's title to the window is
    // called by hand.
    amb.m_app.OnIdle(0);
    EXPECT_EQ(Ativo()->SubJanela()->windowTitle(), "usina.qrx");
}

} // namespace

namespace {

// The MDI children share the maximised state, as users of MDI programs expect: a child opened
// while the active one is maximised opens maximised, and when the maximised child goes, the one
// activated next is maximised in its place, whether it is closed or destroyed.
TEST_F(Molduras, MaximisedStatePassesToTheNextChild) {
    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* primeiro = Ativo();
    primeiro->ActivateFrame(SW_SHOWMAXIMIZED);
    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* segundo = Ativo();
    ASSERT_NE(segundo, primeiro);
    segundo->ActivateFrame(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(segundo->SubJanela()->isMaximized());
    // The first round removes the maximised child with DestroyWindow; the second, below, uses
    // OnClose. Both must hand the maximised state to the child that becomes active.
    segundo->DestroyWindow();
    Ambiente::Esvaziar();
    ASSERT_EQ(Ativo(), primeiro);
    EXPECT_TRUE(primeiro->SubJanela()->isMaximized());

    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* terceiro = Ativo();
    terceiro->ActivateFrame(SW_SHOWMAXIMIZED);
    // The document is unmodified, so no save question needs to be scripted.
    terceiro->OnClose();
    Ambiente::Esvaziar();
    ASSERT_EQ(Ativo(), primeiro);
    EXPECT_TRUE(primeiro->SubJanela()->isMaximized());
}

// The child active before the closed one takes its place, along the activation history and
// not the creation order, maximised or not; a child closed while another is active changes
// nothing.
TEST_F(Molduras, ClosingTheActiveChildActivatesTheOneActiveBeforeIt) {
    // Both rounds share one environment. Each ends with no child open, so the second starts as
    // clean as the first.
    for (bool bMaximizadas : {false, true}) {
        SCOPED_TRACE(bMaximizadas ? "maximised" : "normal");
        std::vector<CMDIChildWnd*> filhos;
        for (int i = 0; i < 4; ++i) {
            amb.m_app.OpenDocumentFile("");
            filhos.push_back(Ativo());
            if (bMaximizadas) Ativo()->ActivateFrame(SW_SHOWMAXIMIZED);
        }
        CMDIChildWnd *a = filhos[0], *b = filhos[1], *c = filhos[2], *d = filhos[3];
        // Opening leaves the history a, b, c, d. Activating c gives a, b, d, c; then a gives b, d,
        // c, a; then b gives d, c, a, b. With b destroyed the next in line is a, and after d and a
        // have gone it is c.
        for (CMDIChildWnd* f : {c, a, b}) amb.m_pPrincipal->MDIActivate(f); // history: d, c, a, b
        b->DestroyWindow();
        Ambiente::Esvaziar();
        ASSERT_EQ(Ativo(), a) << "the one active before, not c or a made next to b";
        // Qt keeps its own idea of the active subwindow, which must agree with the frame's.
        EXPECT_EQ(amb.m_pPrincipal->AreaMDI()->activeSubWindow(), a->SubJanela());
        EXPECT_EQ(a->SubJanela()->isMaximized(), bMaximizadas);
        d->OnClose();
        Ambiente::Esvaziar();
        EXPECT_EQ(Ativo(), a) << "another child closed: the active one stays";
        a->OnClose();
        Ambiente::Esvaziar();
        EXPECT_EQ(Ativo(), c);
        c->OnClose();
        Ambiente::Esvaziar();
        EXPECT_EQ(Ativo(), nullptr);
    }
}

// The recent-file list stands between "&Enviar..." and "Sai&r" however often the menu opens;
// each entry is enabled and opens its own file; with no file the list's place shows, greyed.
TEST_F(Molduras, RecentFilesStayInTheirPlaceEnabledAndEachOpensItsFile) {
    amb.m_app.LoadStdProfileSettings(5);
    // The menu is really popped up, since its recent-file entries are brought up to date when it
    // opens. popup returns at once where exec would wait for a choice. Checks in here use EXPECT
    // because ASSERT cannot stand in a lambda that returns a value.
    auto abrirArquivo = [this] {
        QMenu* m = amb.m_pPrincipal->Popup("&Arquivo");
        EXPECT_NE(m, nullptr);
        m->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        m->hide();
        // The visible items from "&Enviar..." to "Sai&r".
        QList<QAction*> trecho;
        // The flag is set before the item is added and the loop leaves after adding "Sai&r", so
        // both ends are part of the stretch.
        bool bDentro = false;
        for (QAction* a : m->actions()) {
            if (a->text() == "&Enviar...") bDentro = true;
            if (bDentro && a->isVisible()) trecho.push_back(a);
            if (a->text() == "Sai&r") break;
        }
        return trecho;
    };
    QList<QAction*> vazio = abrirArquivo();
    // "&Enviar...", a separator, the placeholder at index 2, another separator and "Sai&r".
    ASSERT_EQ(vazio.size(), 5);
    EXPECT_EQ(vazio[2]->text(), "Arquivo Recente");
    EXPECT_FALSE(vazio[2]->isEnabled());

    for (const char* nome : {"r1.qrx", "r2.qrx"}) {
        std::FILE* f = std::fopen((pasta / nome).c_str(), "wb");
        std::fclose(f);
        amb.m_app.AddToRecentFileList(pasta / nome);
    }
    // The same menu opened three times.
    QMenu* pArquivo = amb.m_pPrincipal->Popup("&Arquivo");
    auto conferir = [&](const QList<QAction*>& trecho, const std::vector<std::string>& recentes) {
        // Two files take the place of the one placeholder: indices 2 and 3 are the entries,
        // between the separators at 1 and 4.
        ASSERT_EQ(trecho.size(), 6);
        EXPECT_EQ(trecho.front()->text(), "&Enviar...");
        EXPECT_TRUE(trecho[1]->isSeparator());
        EXPECT_TRUE(trecho[4]->isSeparator());
        EXPECT_EQ(trecho.back()->text(), "Sai&r");
        for (int k = 0; k < 2; ++k) {
            // The label is the position as a mnemonic, a space and the path as listed, so the
            // first entry begins with "&1 ".
            EXPECT_EQ(trecho[2 + k]->text().toStdString(), "&" + std::to_string(k + 1) + " " + recentes[k]);
            EXPECT_TRUE(trecho[2 + k]->isEnabled()) << "entry " << k + 1;
        }
    };
    const std::vector<std::string> recentes = amb.m_app.ArquivosRecentes();
    ASSERT_EQ(recentes.size(), 2u);
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE("opening " + std::to_string(vez + 1));
        conferir(abrirArquivo(), recentes);
        EXPECT_EQ(amb.m_pPrincipal->Popup("&Arquivo"), pArquivo);
    }
    // Each entry opens its file, which then heads the list; closed again, the menu bar is the
    // main frame's once more.
    for (int k = 1; k >= 0; --k) {
        // Copied before the entry is triggered, because opening a file reorders the list and
        // agora[k] must still name the one that was chosen. The list starts as r2, r1; k = 1 opens
        // r1 and moves it to the head, and k = 0 then takes that head.
        const std::vector<std::string> agora = amb.m_app.ArquivosRecentes();
        QList<QAction*> trecho = abrirArquivo();
        conferir(trecho, agora);
        // A failed ASSERT inside conferir leaves only the lambda, so the size is tested again
        // before indexing.
        if (trecho.size() != 6) return;
        trecho[2 + k]->trigger();
        // Looks the document up by its path in the template, which shows that the entry opened its
        // own file.
        CDocument* d = amb.m_app.Templates().front()->DocumentoAberto(agora[k]);
        ASSERT_NE(d, nullptr) << agora[k];
        EXPECT_EQ(amb.m_app.ArquivosRecentes().front(), agora[k]);
        d->OnCloseDocument();
        Ambiente::Esvaziar();
    }
}

TEST_F(Molduras, ActivatingAnotherChildTellsBothViews) {
    amb.m_app.OpenDocumentFile("");
    // The views are kept as ViewTeste to read m_ativacoes, where each activation adds true and
    // each deactivation false.
    auto* v1 = static_cast<ViewTeste*>(Ativo()->GetActiveView());
    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* segundo = Ativo();
    auto* v2 = static_cast<ViewTeste*>(segundo->GetActiveView());
    EXPECT_EQ(v1->m_ativacoes, (std::vector<bool>{true, false}));
    EXPECT_EQ(v2->m_ativacoes, (std::vector<bool>{true}));
    // Going back to the first child must tell v2 that it lost the activation as well as v1 that it
    // gained it.
    amb.m_pPrincipal->MDIActivate(static_cast<CMDIChildWnd*>(v1->GetParentFrame()));
    EXPECT_EQ(v1->m_ativacoes, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(v2->m_ativacoes, (std::vector<bool>{true, false}));
    // A view being destroyed hears nothing more.
    segundo->DestroyWindow();
    Ambiente::Esvaziar();
    // v2 went with its frame and may no longer be read; only v1 is used here.
    EXPECT_EQ(Ativo(), v1->GetParentFrame());
}

} // namespace

namespace {

TEST_F(Molduras, ClosingTheMainWindowAsksForEveryModifiedDocumentAndCanBeCancelled) {
    DocModificado();
    {
        PromptsRoteirizados prompts;
        // A single Cancelar abandons the closing of the whole program: the document, the frame and
        // its place as main window all stay.
        prompts.EsperarMensagem(IDP_PERGUNTA_SALVAR, IDCANCEL);
        amb.m_pPrincipal->OnClose();
    }
    EXPECT_EQ(DocTeste::Vivos(), 1);
    EXPECT_FALSE(amb.m_pPrincipal->IsDestroying());
    EXPECT_EQ(JanelaPrincipal(), amb.m_pPrincipal);
}

} // namespace

namespace {

// Runs a whole program life inside a test: InitInstance opens the main window and queues the exit
// command, so the loop ends by itself. The log shows that start and exit each ran once, in that
// order.
class AppCiclo : public AppTeste {
public:
    bool InitInstance() override {
        Registro().push_back("init");
        LoadStdProfileSettings(5);
        auto* f = new PrincipalTeste;
        m_pMainWnd = f;
        if (!f->LoadFrame(131)) return false;
        f->show();
        // Gives the list something to save on exit; the test later reads this path back from the
        // settings file.
        AddToRecentFileList("/tmp/um.qrx");
        PostCommand(ID_APP_EXIT); // runs once the loop is going
        return true;
    }
    int ExitInstance() override {
        Registro().push_back("exit");
        // The base class writes the recent-file list to the settings and supplies the exit code,
        // so leaving this call out would lose both.
        return CWinApp::ExitInstance();
    }
};

TEST(Ciclo, StartUpRunsTheLoopUntilExitThenSavesTheSettings) {
    PastaTemporaria pasta;
    // Sends the settings to a file in the temporary folder before the application exists, so the
    // run neither reads nor changes the user's own.
    perfil::UsarArquivo(pasta / "perfil.ini");
    Registro().clear();
    int nCodigo;
    {
        // The application lives in its own block, so it is destroyed before the log and the saved
        // settings are checked.
        AppCiclo app;
        nCodigo = ExecutarAplicacao(app);
        EXPECT_EQ(JanelaPrincipal(), nullptr);
        Ambiente::Esvaziar();
    }
    EXPECT_EQ(nCodigo, 0);
    EXPECT_EQ(Registro(), (std::vector<std::string>{"init", "exit"}));
    EXPECT_EQ(perfil::LerTexto("Recent File List", "File1"), "/tmp/um.qrx");
    // Closes the settings file while its folder still exists; pasta is destroyed when the test
    // returns.
    perfil::Fechar();
}

} // namespace
