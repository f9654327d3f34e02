// A report of 1 MB of text converted from RTF to Word 6 and back, as the Word converter
// module does it (without the program's chunk handshake).
#include "converters/word/EscritorWord6.h"
#include "converters/word/LeitorWord.h"
#include "editor/ArquivoComposto.h"
#include "platform/core/rtf/Rtf.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Paragraphs of about 100 characters with a bold figure and an italic note in each, in
// alternating alignments and indents, until the text reaches 1 MB.
rtf::Documento Relatorio() {
    rtf::Documento d;
    rtf::FormatoCaracteres normal;
    normal.strFace = "Arial";
    normal.nAltura = 220;
    rtf::FormatoCaracteres negrito = normal, italico = normal;
    negrito.bNegrito = true;
    italico.bItalico = true;
    italico.strFace = "Times New Roman";
    std::size_t n = 0;
    for (int i = 0; n < 1000000; ++i) {
        rtf::Paragrafo p;
        p.fp.alinhamento = i % 3 ? rtf::Alinhamento::Justificado : rtf::Alinhamento::Esquerda;
        p.fp.nRecuoInicial = (i % 4) * 360;
        p.fp.tabulacoes = {2880, 5760};
        p.trechos.push_back({normal, u"Receita líquida do exercício, após impostos e devoluções:\t", -1});
        p.trechos.push_back({negrito, u"R$ " + std::u16string(1, char16_t(u'1' + i % 9)) + u".234.567,89", -1});
        p.trechos.push_back({italico, u"\t(ver nota explicativa de avaliação)", -1});
        for (const auto& t : p.trechos) n += t.texto.size();
        d.paragrafos.push_back(std::move(p));
    }
    return d;
}

const std::string& RtfRelatorio() {
    static const std::string rtf = rtf::EscreverRtf(Relatorio());
    return rtf;
}

void RtfParaWord6(benchmark::State& estado) {
    const std::string& rtf = RtfRelatorio();
    for (auto _ : estado) {
        rtf::Documento doc;
        std::string erro;
        rtf::LerRtf(rtf, doc, erro);
        benchmark::DoNotOptimize(word::EscreverWord6(doc));
    }
    estado.SetBytesProcessed(std::int64_t(estado.iterations() * rtf.size()));
}
BENCHMARK(RtfParaWord6)->Unit(benchmark::kMillisecond);

void Word6ParaRtf(benchmark::State& estado) {
    const std::vector<std::uint8_t> word6 = word::EscreverWord6(Relatorio());
    for (auto _ : estado) {
        CArquivoComposto arq;
        arq.AbrirBytes(word6.data(), word6.size());
        rtf::Documento doc;
        std::string erro;
        word::LerWord(arq, doc, erro);
        benchmark::DoNotOptimize(rtf::EscreverRtf(doc));
    }
    estado.SetBytesProcessed(std::int64_t(estado.iterations() * word6.size()));
}
BENCHMARK(Word6ParaRtf)->Unit(benchmark::kMillisecond);

} // namespace
