// Typing in a 200-page report: one key pressed in the middle of the text and the window
// repainted, with the view's own reaction to every change (the delayed item update) and the
// ruler following the selection. The goal is under 16 ms a key.
#include "editor/CAplicacaoEditor.h"
#include "editor/CReguaBar.h"
#include "editor/CRelatorioView.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_DigitarRelatorio200Paginas(benchmark::State& state) {
    CAplicacaoEditor app;
    CAplicacaoEditor::CarregarUnidades();
    auto* view = new CRelatorioView;
    view->resize(1000, 700);
    view->show();
    CRichEditCtrl& ctrl = view->GetRichEditCtrl();
    view->AplicarFormatacaoPadrao(false);
    // 200 pages of about 50 lines: 10 000 paragraphs of one printed line each.
    std::string texto;
    for (int i = 0; i < 10000; ++i)
        texto += "Linha " + std::to_string(i) + " do relatório de avaliação do empreendimento industrial.\r\n";
    ctrl.ReplaceSel(texto, false);
    ctrl.SetSel(long(texto.size() / 2), long(texto.size() / 2));
    CReguaBar regua;
    regua.Create(nullptr);
    regua.DefinirFonteVista([view] { return static_cast<CVistaRegua*>(view); });
    QApplication::processEvents();

    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&ctrl, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&ctrl, &release);
        regua.OnUpdateCmdUI();
        ctrl.viewport()->repaint();
    }
    state.counters["paragrafos"] = double(ctrl.document()->blockCount());
    delete view;
}
BENCHMARK(BM_DigitarRelatorio200Paginas)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
