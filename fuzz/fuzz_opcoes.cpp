// Any bytes as the configuration file: the options load with their rules (a unit the program
// knows, a window rectangle on the screen or none), the bar layouts they carry are handed to
// a main frame, and what the options save reads back the same.
#include "fuzz/ApoioFuzz.h"
#include "fuzz/ApoioFuzzQt.h"
#include "platform/Molduras.h"
#include "platform/Perfil.h"
#include "shell/CQuorimexApp.h"

#include <QCoreApplication>
#include <QEvent>


#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

CQuorimexApp* g_pApp = nullptr;
CMDIFrameWnd* g_pMoldura = nullptr;

struct Opcoes {
    RECT margem, janela;
    int nUnidade, bSelecao, bMaximizada;
    CDockState barras[8];
    int anQuebra[4];
    bool operator==(const Opcoes&) const = default;
};

Opcoes Copiar(CQuorimexApp& a) {
    Opcoes o{a.m_rectMargemPagina, a.m_rectJanela, a.m_nUnidade, a.m_bSelecaoPalavra, a.m_bMaximizada, {}, {}};
    COpcoesDocumento* tipos[] = {&a.m_opcoesTexto, &a.m_opcoesRTF, &a.m_opcoesWord, &a.m_opcoesWrite};
    for (int i = 0; i < 4; ++i) {
        o.barras[2 * i] = tipos[i]->m_estadoBarras;
        o.barras[2 * i + 1] = tipos[i]->m_estadoBarrasAux;
        o.anQuebra[i] = tipos[i]->m_nQuebra;
    }
    return o;
}

// The main frame the bar layouts are handed to.
void NovaMoldura() {
    if (g_pMoldura) g_pMoldura->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_pApp->m_pMainWnd = g_pMoldura = new CMDIFrameWnd;
    g_pMoldura->LoadFrame(131);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::IniciarQt(*argv);
    g_pApp = new CQuorimexApp;
    g_pApp->CarregarUnidades();
    NovaMoldura();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static const std::string arquivo = fuzz::Pasta() + "/opcoes.ini", gravado = fuzz::Pasta() + "/gravado.ini";
    if (!fuzz::Gravar(arquivo, dados, n)) return 0;
    std::remove(gravado.c_str());
    perfil::UsarArquivo(arquivo);
    CQuorimexApp& a = *g_pApp;
    a.CarregarOpcoes();
    if (a.m_nUnidade < 0 || a.m_nUnidade > 3) std::abort();
    const RECT& j = a.m_rectJanela;
    // A kept window rectangle is at least 10 pixels each way (its corners may lie anywhere
    // an int reaches: the frame checks them against the screen).
    const auto largura = std::int64_t(j.right) - j.left, altura = std::int64_t(j.bottom) - j.top;
    if (!(j == RECT{}) && (largura < 10 || altura < 10)) std::abort();

    // The margins as the page-setup fields show and read them.
    const RECT& m = a.m_rectMargemPagina;
    for (int v : {m.left, m.top, m.right, m.bottom}) {
        int nLido = 0;
        (void)a.LerMedida(a.FormatarMedida(v, 2), nLido);
    }
    // A main window keeps something of every layout it was given: over a run that would
    // slow every input down, so the frame is made afresh now and then.
    static int nEntradas = 0;
    if (++nEntradas % 500 == 0) NovaMoldura();
    for (int nTipo = 0; nTipo < 10; ++nTipo)
        for (bool bPrimario : {true, false}) g_pMoldura->SetDockState(a.ObterEstadoBarras(nTipo, bPrimario));

    const Opcoes lidas = Copiar(a);
    perfil::UsarArquivo(gravado);
    a.GravarOpcoes();
    perfil::UsarArquivo(gravado);
    a.CarregarOpcoes();
    if (!(Copiar(a) == lidas)) std::abort();
    perfil::Fechar();
    return 0;
}
