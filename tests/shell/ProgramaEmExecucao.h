#pragma once
// The program started as a user starts it, for tests and benchmarks: settings emptied, the
// study windows wired in, the application's start-up run with a command line of its own
// (no first-run File New), the splash gone; and ended with whatever is still open closed
// without questions.
#include "shell/CChildFrame.h"
#include "shell/CJanelaAbertura.h"
#include "shell/CQuorimexApp.h"

#include "platform/Perfil.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>
#include <string>
#include <vector>

// Null when start-up failed.
inline std::unique_ptr<CQuorimexApp> IniciarPrograma(std::vector<std::string> linhaComando = {"/t"}) {
    perfil::Abrir("Quorimex Software", "Quorimex");
    perfil::Configuracao().clear();
    CQuorimexApp::ganchos() = {};
    LigarJanelasEstudo();
    auto pApp = std::make_unique<CQuorimexApp>();
    pApp->DefinirLinhaComando(std::move(linhaComando));
    if (!pApp->InitInstance()) return nullptr;
    // The splash would take the first key or click: it goes as a user's key would.
    if (CJanelaAbertura* a = CJanelaAbertura::Atual()) a->Esconder();
    QCoreApplication::processEvents();
    return pApp;
}

inline void EncerrarPrograma(std::unique_ptr<CQuorimexApp>& pApp) {
    if (!pApp) return;
    for (auto& t : pApp->Templates())
        for (CDocument* d : t->GetDocuments()) d->SetModifiedFlag(false);
    if (CWnd* w = pApp->m_pMainWnd) w->DestroyWindow();
    pApp->ExitInstance();
    QCoreApplication::processEvents();
    pApp.reset();
    CQuorimexApp::ganchos() = {};
}
