// The report in the running program: Resultados on a calculated study through its window, a
// 200-page report opened from its file (RTF and Word 6) and repaginated for printing.
#include "editor/CRelatorioDoc.h"
#include "editor/CRelatorioView.h"
#include "editor/TiposDocumento.h"
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/richtext/CRichEditCtrl.h"
#include "shell/CChildFrame.h"
#include "shell/ProgramaEmExecucao.h"
#include "support/PastaTemporaria.h"

#include <QApplication>
#include <QPdfWriter>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The program started as the tests start it (settings in Qt's test folder, no first-run
// File New), with the Word 6 module the tree builds.
class Programa {
public:
    Programa() {
        // Set before the start, so that what the program looks up through QStandardPaths while
        // starting already points to the test folder.
        QStandardPaths::setTestModeEnabled(true);
        m_pApp = IniciarPrograma();
        g_strConversorWord6 = QRX_MODULO_WORD6;
        ReiniciarTiposDocumento();
    }
    ~Programa() { EncerrarPrograma(m_pApp); }
    // App() dereferences m_pApp unchecked, so the benchmarks ask this first; it is false when
    // IniciarPrograma gave no program.
    bool Iniciado() const { return m_pApp != nullptr; }
    CQuorimexApp& App() { return *m_pApp; }
    static void Fechar(CDocument* d) {
        d->SetModifiedFlag(false);
        d->OnCloseDocument();
        // Events left over by the closing are handled here, so they do not fall into the next
        // timed round.
        QApplication::processEvents();
    }

private:
    std::unique_ptr<CQuorimexApp> m_pApp;
};

// A study with its values as the calculation leaves them, on disk.
void GravarEstudoCalculado(const std::string& caminho) {
    EstudoTeste e;
    e.MontarEstudoComImpostos();
    RegistroEstudo& r = e.Estudo();
    // The escapes are single Latin-1 bytes, í and ã. A hex escape runs on for as long as hex
    // digits follow; here the letters n and o end it.
    std::strcpy(r.szNomeEmpreendimento, "Latic\xEDnios S\xE3o Jo\xE3o");
    std::strcpy(r.szDataCriacao, "05/11/2013");
    r.bCalculado = 1;
    for (int i = 0; i < NUM_CENARIOS; ++i) r.adValorEconomico[i] = 1e6 * (i + 1);
    r.dValorReedicao = 2.5e6;
    e.Doc().OnSaveDocument(caminho);
}

// About 200 Letter pages of Arial 10 with the default margins: paragraphs of two lines.
constexpr int kParagrafos = 5800;
void GravarRtf200Paginas(const std::string& caminho) {
    std::ofstream f(caminho, std::ios::binary);
    // \fs counts half-points, so 20 means 10 points. At two lines each, 5 800 paragraphs are 11
    // 600 lines, or 58 on each of 200 pages. The group opened here is closed after the loop.
    f << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    // Every 40th paragraph starts with a bold label, 145 in all; the inner group ends the bold
    // right after the number.
    for (int i = 0; i < kParagrafos; ++i)
        f << (i % 40 == 0 ? "{\\b Se\\'e7\\'e3o " : "{Par\\'e1grafo ") << i
          << "}: avalia\\'e7\\'e3o econ\\'f4mica do empreendimento, fluxo de caixa, capital de giro, "
             "custo de reedi\\'e7\\'e3o e valor adotado para o cen\\'e1rio em estudo, linha a linha.\\par\n";
    f << "}";
}

void BM_ResultadosPelaJanela(benchmark::State& estado) {
    PastaTemporaria pasta;
    // Declared after pasta and so destroyed first: the program ends while the folder object still
    // exists.
    Programa p;
    const std::string caminho = pasta / "calculado.qrx";
    GravarEstudoCalculado(caminho);
    if (!p.Iniciado() || !p.App().OpenDocumentFile(caminho)) {
        estado.SkipWithError("no study");
        return;
    }
    QApplication::processEvents();
    CChildFrame* pJanela = nullptr;
    for (CFrameWnd* f : CFrameWnd::Frames())
        if (auto* c = dynamic_cast<CChildFrame*>(f)) pJanela = c;
    CDocTemplate* pModelo = p.App().m_pModeloRelatorio;
    for (auto _ : estado) {
        pJanela->SendMessage(WM_COMMAND, ID_FERRAMENTAS_RESULTADOS);
        QApplication::processEvents();
        estado.PauseTiming();
        if (pModelo->GetDocuments().size() != 1) estado.SkipWithError("no report");
        // The list is copied, since closing a document takes it out of the template's list while
        // the loop runs. The next round's check for exactly one report relies on that removal.
        for (CDocument* d : std::vector<CDocument*>(pModelo->GetDocuments())) Programa::Fechar(d);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_ResultadosPelaJanela)->Unit(benchmark::kMillisecond);

// The 200-page report as RTF (0) or Word 6 (1), written once.
std::string Relatorio200Paginas(Programa& p, PastaTemporaria& pasta, bool bWord6) {
    const std::string rtf = pasta / "relatorio200.rtf";
    GravarRtf200Paginas(rtf);
    if (!bWord6) return rtf;
    auto* d = dynamic_cast<CRelatorioDoc*>(p.App().OpenDocumentFile(rtf));
    if (!d) return {};
    const std::string doc = pasta / "relatorio200.doc";
    d->DefinirTipoDocumento(TIPO_DOC_WORD6, true);
    const bool ok = d->OnSaveDocument(doc);
    Programa::Fechar(d);
    return ok ? doc : std::string();
}

void BM_AbrirRelatorio200Paginas(benchmark::State& estado) {
    PastaTemporaria pasta;
    Programa p;
    const std::string caminho = p.Iniciado() ? Relatorio200Paginas(p, pasta, estado.range(0) != 0) : std::string();
    if (caminho.empty()) {
        estado.SkipWithError("no report file");
        return;
    }
    long nCaracteres = 0;
    for (auto _ : estado) {
        auto* d = dynamic_cast<CRelatorioDoc*>(p.App().OpenDocumentFile(caminho));
        QApplication::processEvents();
        estado.PauseTiming();
        if (!d) {
            estado.SkipWithError("not opened");
            break;
        }
        nCaracteres = d->ObterView()->GetRichEditCtrl().GetTextLength();
        Programa::Fechar(d);
        estado.ResumeTiming();
    }
    estado.counters["caracteres"] = double(nCaracteres);
}
BENCHMARK(BM_AbrirRelatorio200Paginas)->Arg(0)->Arg(1)->ArgName("word6")->Unit(benchmark::kMillisecond);

// Every page laid out at a 600 dpi printer's resolution in the view's printed area, as a
// printout does before it draws.
void BM_RepaginarRelatorio200Paginas(benchmark::State& estado) {
    PastaTemporaria pasta;
    Programa p;
    const std::string caminho = p.Iniciado() ? Relatorio200Paginas(p, pasta, false) : std::string();
    auto* d = caminho.empty() ? nullptr : dynamic_cast<CRelatorioDoc*>(p.App().OpenDocumentFile(caminho));
    if (!d) {
        estado.SkipWithError("no report");
        return;
    }
    CRelatorioView* v = d->ObterView();
    CRichEditCtrl& c = v->GetRichEditCtrl();
    // It only supplies the printer's measures: FormatRange is called with false below, which lays
    // the text out without drawing it.
    QPdfWriter impressora(QString::fromStdString(pasta / "pagina.pdf"));
    impressora.setResolution(600);
    long nPaginas = 0;
    for (auto _ : estado) {
        FORMATRANGE fr;
        fr.hdcTarget = &impressora;
        fr.rcPage = v->GetPageRect();
        const long nFim = c.GetTextLength();
        // Reset each round, so the counter gives the pages of one pass, not their sum.
        nPaginas = 0;
        for (long nInicio = 0; nInicio < nFim; ++nPaginas) {
            // Set again for every page, because FormatRange gets the structure by pointer and may
            // change the rectangle.
            fr.rc = v->GetPrintRect();
            fr.chrg = {nInicio, -1};
            // The result is the position where the next page starts. If the page from 0 returns
            // 3000, the next range is 3000 to -1, the end of the text, and the loop stops once
            // nFim is reached.
            const long nProximo = c.FormatRange(&fr, false);
            // Without progress the loop would never end; such a page is not counted, as the break
            // skips the increment.
            if (nProximo <= nInicio) break;
            nInicio = nProximo;
        }
        // A null range tells a rich edit control to drop the layout data it cached, so the rounds
        // do not build on each other.
        c.FormatRange(nullptr, false);
    }
    estado.counters["paginas"] = double(nPaginas);
    Programa::Fechar(d);
}
BENCHMARK(BM_RepaginarRelatorio200Paginas)->Unit(benchmark::kMillisecond);

} // namespace
