/*
 * Builds a miniature multi-document application in which each routing level answers its own
 * command id by adding a word to one shared log. Tests send commands or close windows and then
 * compare the log, which shows who handled what and in which order. The environment object creates
 * the main frame and template, and on destruction closes documents and windows before the
 * application object goes.
 */
#pragma once
// A small application for the window tests: a main frame (menu 131), a document with one
// handler per routing level and a view, all made by a template whose string the test gives.
#include "platform/Aplicacao.h"
#include "platform/Molduras.h"
#include "resources/idsComandos.h"

#include <QCoreApplication>
#include <QEvent>

#include <string>
#include <vector>

namespace janelas_teste {

// What happened, in order, across documents, views and frames.
inline std::vector<std::string>& Registro() {
    // A static inside an inline function is one object for the whole program, so all the classes
    // here write to the same log.
    static std::vector<std::string> r;
    return r;
}

class DocTeste : public CDocument {
public:
    DocTeste() {
        ++Vivos();
        MapaDe(this).Comando(kIdDoc, [] { Registro().push_back("doc"); });
    }
    ~DocTeste() override {
        --Vivos();
        Registro().push_back("~doc");
    }
    bool OnSaveDocument(const std::string& caminho) override {
        Registro().push_back("save " + caminho);
        // The modified flag is cleared only when the save succeeds, so a failed save leaves the
        // document still needing one.
        if (!s_bGravacaoFalha) SetModifiedFlag(false);
        return !s_bGravacaoFalha;
    }
    bool OnOpenDocument(const std::string&) override { return !s_bAberturaFalha; }
    // Static, so a value set by one test lasts into the next unless it is put back.
    static inline bool s_bAberturaFalha = false;
    // Number of documents alive, raised in the constructor and lowered in the destructor; it lets
    // a test detect a leaked document.
    static int& Vivos() {
        static int n = 0;
        return n;
    }
    static inline bool s_bGravacaoFalha = false;
    static constexpr unsigned kIdDoc = 40001;
};

class ViewTeste : public CView {
public:
    ViewTeste() { MapaDe(this).Comando(kIdView, [] { Registro().push_back("view"); }); }
    void OnDestroy() override { Registro().push_back("view destroy"); }
    void OnUpdate(CViewBase*, long lHint, void*) override { m_nUltimaDica = lHint; }
    void OnActivateView(bool bActivate, CView* pAtiva, CView* pDesativada) override {
        // Records the activation, then passes it on so that the base class still does its part.
        m_ativacoes.push_back(bActivate);
        CView::OnActivateView(bActivate, pAtiva, pDesativada);
    }
    std::vector<bool> m_ativacoes;
    long m_nUltimaDica = -1;
    static constexpr unsigned kIdView = 40000;
};

class FilhoTeste : public CMDIChildWnd {
public:
    FilhoTeste() { MapaDe(this).Comando(kIdFilho, [] { Registro().push_back("child"); }); }
    void OnDestroy() override { Registro().push_back("frame destroy"); }
    static constexpr unsigned kIdFilho = 40002;
};

class PrincipalTeste : public CMDIFrameWnd {
public:
    PrincipalTeste() { MapaDe(this).Comando(kIdPrincipal, [] { Registro().push_back("main"); }); }
    static constexpr unsigned kIdPrincipal = 40003;
};

class AppTeste : public CWinApp {
public:
    AppTeste() : CWinApp("Teste") {
        MapaDe(this).Comando(kIdApp, [] { Registro().push_back("app"); });
    }
    static constexpr unsigned kIdApp = 40004;
};

// The application with its main frame (resource 131) and one template (resource id given).
class Ambiente {
public:
    explicit Ambiente(unsigned nIdTemplate = 176) {
        // The log outlives each test, so it starts empty here.
        Registro().clear();
        m_app.m_pMainWnd = m_pPrincipal = new PrincipalTeste;
        m_pPrincipal->LoadFrame(131);
        m_pPrincipal->resize(800, 600);
        m_pPrincipal->show();
        m_app.AddDocTemplate(new CMultiDocTemplate(nIdTemplate, RUNTIME_CLASS(DocTeste), RUNTIME_CLASS(FilhoTeste),
                                                   RUNTIME_CLASS(ViewTeste)));
    }
    ~Ambiente() {
        // Documents close while the main frame still exists, and the deletions this posts are run
        // last.
        m_app.CloseAllDocuments(true);
        delete m_pPrincipal;
        Esvaziar();
    }
    // Runs the deletions the windows asked for.
    static void Esvaziar() {
        // Deferred deletions are requested by name because processEvents alone does not carry them
        // out when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    AppTeste m_app;
    PrincipalTeste* m_pPrincipal;
};

} // namespace janelas_teste
