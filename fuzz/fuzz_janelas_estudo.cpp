// Any bytes as a study file, opened in the windows that show it, offscreen: every data-entry
// grid and the mass balance (the bytes after the file's last record are pasted into each),
// closed through their save question, and the summary; one of them printed to PDF.
#include "fuzz/ApoioFuzz.h"
#include "fuzz/ApoioFuzzQt.h"
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"
#include "model/ArquivoEstudo.h"
#include "model/CQuorimexDoc.h"
#include "platform/Impressao.h"
#include "platform/core/Relogio.h"
#include "resources/ids.h"
#include "resources/idsComandos.h"
#include "shell/CEstudo1View.h"
#include "support/qt/JanelasTeste.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The print dialog answered with a PDF file in the memory folder.
class ImpressaoPdf final : public ServicoImpressao {
public:
    bool DialogoImprimir(QPrinter& impressora, CPrintInfo&) override {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(fuzz::Pasta() + "/p.pdf"));
        impressora.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
};

// Runs the deletions the windows asked for.
void Esvaziar() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Imprimir(CView* pView) {
    pView->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
}

void Colar(CGradeDadosView* pView, const std::string& texto) {
    if (!pView || texto.empty()) return;
    pView->Grade().SetRow(std::min(1L, pView->Grade().GetRows() - 1));
    pView->Grade().SetCol(std::min(2L, pView->Grade().GetCols() - 1));
    pView->ColarTexto(texto);
}

// Closes a data-entry or mass-balance window as its close box does, and runs the deletions.
void Fechar(CFrameWnd* f) {
    if (!f) return;
    f->OnClose();
    if (!f->IsDestroying()) f->DestroyWindow();
    Esvaziar();
}


} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::IniciarQt(*argv);
    static ImpressaoPdf impressaoPdf;
    impressao::instalar(&impressaoPdf);
    relogio::fixar(1781524800); // 2026-06-15
    // The main frame the windows open in, never shown, with the study's menu: the menu bar
    // follows the active window's resource, and rebuilding it at every open and close
    // would be most of what a run measures.
    auto* app = new janelas_teste::AppTeste;
    auto* principal = new janelas_teste::PrincipalTeste;
    app->m_pMainWnd = principal;
    principal->LoadFrame(IDR_ESTUDO);
    principal->resize(800, 600);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static const std::string caminho = fuzz::Pasta() + "/e.qrx";
    if (!fuzz::Gravar(caminho, dados, n)) return 0;

    auto doc = std::make_unique<CQuorimexDoc>();
    doc->m_bAutoDelete = false;
    if (!doc->OnOpenDocument(caminho)) return 0;
    doc->SetPathName(caminho, false);
    doc->SetTitle("e.qrx");
    RegistroEstudo& r = *doc->m_pEstudo;
    const std::uint64_t nArquivo = TamanhoArquivoEstudo(r);
    const std::string colagem = n > nArquivo ? std::string(reinterpret_cast<const char*>(dados) + nArquivo, n - nArquivo)
                                             : std::string();
    // One printout per input, in turn: a grid of each kind, the mass balance, the summary.
    const int nImprimir = TIPO_DADO_PRODUTOS + int(n % (TIPO_DADO_CG_CUSTOS_VARIAVEIS + 2));

    for (int k = TIPO_DADO_PRODUTOS; k <= TIPO_DADO_CG_CUSTOS_VARIAVEIS; ++k) {
        r.nTipoDado = k;
        CCreateContext ctx;
        ctx.m_pNewViewClass = RUNTIME_CLASS(CExibirDados);
        ctx.m_pCurrentDoc = doc.get();
        auto* f = new CDadosFrame;
        if (!f->LoadFrame(IDR_ESTUDO, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &ctx)) {
            f->DestroyWindow();
            Esvaziar();
            continue;
        }
        f->InitialUpdateFrame(doc.get(), true);
        doc->m_pFrameDados = f;
        auto* view = dynamic_cast<CExibirDados*>(f->GetActiveView());
        Colar(view, colagem);
        if (view && k == nImprimir) Imprimir(view);
        Fechar(f);
        }

    if (r.anQuantidade[QTD_PRODUTOS] > 0 && r.anQuantidade[QTD_INSUMOS_PRINCIPAIS] > 0) {
        if (CBMassaFrame* f = CBMassaFrame::Abrir(doc.get())) {
            auto* view = dynamic_cast<CBMassaView*>(f->GetActiveView());
            Colar(view, colagem);
            if (view && nImprimir == TIPO_DADO_CG_CUSTOS_VARIAVEIS + 1) Imprimir(view);
            Fechar(f);
        }
    }

    {
        CEstudo1View resumo;
        doc->AddView(&resumo);
        resumo.OnInitialUpdate();
        if (nImprimir == TIPO_DADO_CG_CUSTOS_VARIAVEIS + 2) Imprimir(&resumo);
        doc->RemoveView(&resumo);
    }
    doc->OnCloseDocument();
    Esvaziar();
    return 0;
}
