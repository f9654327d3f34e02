// The rich-text control with report-sized content: 1 MB of formatted text (5 000 paragraphs)
// read and written as RTF, a 20 MB RTF with pictures read (with the resident memory it costs),
// and a 1 000-paragraph selection copied and pasted.
#include "platform/core/rtf/Rtf.h"
#include "platform/richtext/CRichEditCtrl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Every paragraph has the same four runs, while the indent cycles through 0, 360 and 720 and every
// tenth paragraph, from the first, is a bullet. No embedded objects are added, which RtfImagens
// relies on when it numbers its pictures from 0.
rtf::Documento Texto(int nParagrafos) {
    rtf::Documento d;
    rtf::FormatoCaracteres normal, negrito, cor;
    normal.strFace = "Arial";
    normal.nAltura = 200;
    // Copied only after the face and height of normal are set, so that bold differs from it in
    // weight alone.
    negrito = normal;
    negrito.bNegrito = true;
    cor = normal;
    cor.bCorAutomatica = false;
    cor.cor = 0x0000C0;
    cor.nAltura = 240;
    const std::u16string frase = u"Avaliação econômica do empreendimento industrial com fluxo de caixa, ";
    for (int i = 0; i < nParagrafos; ++i) {
        rtf::Paragrafo p;
        p.fp.nRecuoInicial = 360 * (i % 3);
        p.fp.bMarcador = i % 10 == 0;
        p.fp.tabulacoes = {283, 2834};
        const auto trecho = [&](const rtf::FormatoCaracteres& fc, std::u16string t) {
            // The last member is an index into the document's embutidos; -1 marks a run of plain
            // text.
            p.trechos.push_back(rtf::Trecho{fc, std::move(t), -1});
        };
        // The digit is built as a single character, so it has to stay within 0 to 9: paragraph 37
        // reads "Item 7:".
        trecho(negrito, u"Item " + std::u16string(1, char16_t(u'0' + i % 10)) + u":\t");
        trecho(normal, frase + frase);
        trecho(cor, u"valor 1.234.567,89\t");
        trecho(normal, frase);
        d.paragrafos.push_back(std::move(p));
    }
    return d;
}

// Built on the first call and kept for the process. The benchmarks call it before their loops, so
// the generation is not timed.
const std::string& RtfTexto() {
    static const std::string s = rtf::EscreverRtf(Texto(5000));
    return s;
}

// Pictures of noise, so that their PNG bytes do not shrink: about 20 MB of RTF.
const std::string& RtfImagens() {
    static const std::string s = [] {
        rtf::Documento d = Texto(500);
        QImage img(160, 160, QImage::Format_RGB32);
        // The fixed seed gives the same noise, and so the same RTF, on every run.
        QRandomGenerator g(7);
        for (int i = 0; i < 128; ++i) {
            // Each pixel carries 24 random bits under an opaque alpha. That is 160 * 160 * 3 = 76
            // 800 bytes a picture and about 9.8 MB for the 128, which roughly doubles when written
            // as hexadecimal digits.
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, g.generate() | 0xFF000000u);
            QByteArray b;
            QBuffer buf(&b);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            rtf::Embutido e;
            e.imagem.formato = rtf::Imagem::Formato::Png;
            e.imagem.dados.assign(b.begin(), b.end());
            e.imagem.nLargura = e.imagem.nAltura = 160;
            e.imagem.nLarguraMeta = e.imagem.nAlturaMeta = 2400;
            d.embutidos.push_back(std::move(e));
            // Picture i was just pushed at position i of embutidos, and its placeholder character
            // U+FFFC points to it by that index. Pictures sit three paragraphs apart, so the last
            // goes into paragraph 127 * 3 = 381 and the 500 paragraphs are enough.
            d.paragrafos[std::size_t(i) * 3].trechos.push_back(rtf::Trecho{{}, std::u16string(1, u'\uFFFC'), i});
        }
        return rtf::EscreverRtf(d);
    }();
    return s;
}

// Reads one field of the Linux process status, in kB. The colon in the prefix keeps a name from
// matching a longer one, and stol skips the blanks before the number and stops at the unit. A
// missing field or an unreadable file gives 0.
long Kb(const char* campo) {
    std::ifstream f("/proc/self/status");
    std::string linha;
    const std::string nome = std::string(campo) + ":";
    while (std::getline(f, linha))
        if (linha.rfind(nome, 0) == 0) return std::stol(linha.substr(nome.size()));
    return 0;
}

void BM_StreamInRtf1MB(benchmark::State& st) {
    const std::string& rtf = RtfTexto();
    CRichEditCtrl ctrl;
    ctrl.resize(800, 600);
    ctrl.show(); // the visible page is laid out as part of the read
    for (auto _ : st) {
        ctrl.StreamIn(SF_RTF, rtf);
        QCoreApplication::processEvents();
    }
    st.counters["MB"] = double(rtf.size()) / 1e6;
    st.counters["caracteres"] = double(ctrl.GetTextLength());
}
BENCHMARK(BM_StreamInRtf1MB)->Unit(benchmark::kMillisecond);

void BM_StreamOutRtf1MB(benchmark::State& st) {
    CRichEditCtrl ctrl;
    ctrl.StreamIn(SF_RTF, RtfTexto());
    std::size_t n = 0;
    for (auto _ : st) n = ctrl.StreamOut(SF_RTF).size();
    st.counters["MB"] = double(n) / 1e6;
}
BENCHMARK(BM_StreamOutRtf1MB)->Unit(benchmark::kMillisecond);

void BM_StreamInRtfImagens20MB(benchmark::State& st) {
    const std::string& rtf = RtfImagens();
    double crescimento = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto ctrl = std::make_unique<CRichEditCtrl>();
        ctrl->resize(800, 600);
        ctrl->show();
        { std::ofstream("/proc/self/clear_refs") << "5"; } // the peak starts again from here
        // Taken after the control is shown and the peak is reset, so the window's own memory is
        // not counted as growth of the read.
        const long antes = Kb("VmRSS");
        st.ResumeTiming();
        ctrl->StreamIn(SF_RTF, rtf);
        QCoreApplication::processEvents(); // the first page drawn: its pictures decoded
        st.PauseTiming();
        // Keeps the worst pass, since memory the allocator retains from one pass can make the next
        // seem to grow less. With 100 000 kB before and a peak of 160 000 kB, the growth is 60 000
        // * 1024 = 61.4 million bytes, about 3 times a 20 MB file.
        crescimento = std::max(crescimento, double(Kb("VmHWM") - antes) * 1024);
        ctrl.reset();
        st.ResumeTiming();
    }
    st.counters["MB"] = double(rtf.size()) / 1e6;
    st.counters["picoRSS/tamanho"] = crescimento / double(rtf.size());
}
BENCHMARK(BM_StreamInRtfImagens20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopiarColar1000Paragrafos(benchmark::State& st) {
    CRichEditCtrl origem, destino;
    origem.resize(800, 600);
    destino.resize(800, 600);
    origem.show();
    destino.show();
    origem.StreamIn(SF_RTF, RtfTexto());
    QCoreApplication::processEvents();
    const long inicio = origem.document()->findBlockByNumber(1000).position();
    // The selection ends where block 2000 begins, so it takes in blocks 1000 to 1999 with their
    // paragraph breaks.
    const long fim = origem.document()->findBlockByNumber(2000).position();
    origem.SetSel(inicio, fim); // the source laid out down to the selection: part of its reading
    QCoreApplication::processEvents();
    for (auto _ : st) {
        origem.SetSel(inicio, fim);
        origem.Copy();
        // Selecting everything makes the paste replace the previous pass's text; otherwise the
        // destination would grow with each pass.
        destino.SetSel(0, -1);
        destino.Paste();
        QCoreApplication::processEvents();
    }
    // The pasted text ends in a paragraph break, which leaves an empty last block that is not
    // counted.
    st.counters["paragrafos"] = destino.document()->blockCount() - 1;
}
BENCHMARK(BM_CopiarColar1000Paragrafos)->Unit(benchmark::kMillisecond);

} // namespace
