// The RTF reader and writer on the report sizes the editor must open and save quickly: 1 MB
// of formatted text in 5 000 paragraphs, and 20 MB with pictures. Peak memory of a read is
// counted by the allocator below and reported against the file's size.
#include "platform/core/rtf/Rtf.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Counts the heap memory taken through operator new while it times reads and writes of generated
// documents. The two counters are shared by the whole program: alocar raises the bytes in use and
// the peak, liberar lowers only the bytes in use. ler sets the peak back to the present use before
// its loop, so the reported figure leaves out what was allocated and freed earlier.
std::atomic<std::size_t> g_nEmUso{0}, g_nPico{0};

void* alocar(std::size_t n) {
    // A request for zero bytes must still give a non-null pointer; malloc(0) may return null,
    // which the next line would take for exhausted memory.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    // The block's usable size is counted, not n, because liberar can ask for the same figure again
    // without a header of its own.
    std::size_t agora = g_nEmUso += malloc_usable_size(p);
    std::size_t pico = g_nPico.load();
    // A failed exchange reloads pico, so the loop ends once this total is stored or another thread
    // has stored one at least as high.
    while (agora > pico && !g_nPico.compare_exchange_weak(pico, agora)) {}
    return p;
}

void liberar(void* p) {
    if (!p) return;
    g_nEmUso -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t n) { return alocar(n); }
void* operator new[](std::size_t n) { return alocar(n); }
void operator delete(void* p) noexcept { liberar(p); }
void operator delete[](void* p) noexcept { liberar(p); }
void operator delete(void* p, std::size_t) noexcept { liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { liberar(p); }

namespace {

using namespace rtf;

// 5 000 paragraphs of about 200 characters: Portuguese text with accents, a bold, an
// italic and a coloured run in two faces, tabs, and a bullet list every tenth paragraph.
Documento textoFormatado() {
    Documento d;
    FormatoCaracteres normal;
    normal.strFace = "Liberation Serif";
    normal.nPitchFamilia = 0x12;
    FormatoCaracteres negrito = normal;
    negrito.bNegrito = true;
    FormatoCaracteres italico = normal;
    italico.bItalico = true;
    italico.strFace = "Liberation Sans";
    FormatoCaracteres cor = normal;
    cor.bCorAutomatica = false;
    cor.cor = 0x0000C0;
    cor.nAltura = 280;
    for (int i = 0; i < 5000; ++i) {
        Paragrafo p;
        p.fp.bMarcador = i % 10 == 9;
        p.fp.tabulacoes = {283, 2834};
        p.fp.nRecuoInicial = (i % 3) * 360;
        p.trechos = {
            {normal, u"\tAvaliação econômica do empreendimento industrial, com ", -1},
            {negrito, u"receitas líquidas", -1},
            {normal, u" e custos de reposição calculados sob as regras tributárias; ", -1},
            {italico, u"depreciação acelerada", -1},
            {cor, u" – R$ 1.234.567,89 –", -1},
            {normal, u" no cenário pessimista.", -1},
        };
        d.paragrafos.push_back(std::move(p));
    }
    return d;
}

// 40 pictures of 256 KB (written as hex: 20 MB) between short paragraphs.
Documento comImagens() {
    Documento d;
    for (int i = 0; i < 40; ++i) {
        Embutido e;
        e.imagem.formato = Imagem::Formato::Png;
        e.imagem.nLargura = e.imagem.nAltura = 512;
        e.imagem.nLarguraMeta = e.imagem.nAlturaMeta = 2880;
        // 262 144 bytes become 524 288 hex digits, and 40 pictures about 21 million.
        e.imagem.dados.resize(256 * 1024);
        // 131 is odd, so 256 successive bytes take all 256 values, and i shifts the pattern from
        // picture to picture. Byte 2 of picture 1 is 263, stored as 7.
        for (std::size_t k = 0; k < e.imagem.dados.size(); ++k) e.imagem.dados[k] = std::uint8_t(k * 131 + i);
        d.embutidos.push_back(std::move(e));
        Paragrafo p;
        // The run's last value is the picture's index in embutidos, the same i because both lists
        // grow together; -1 marks plain text.
        p.trechos = {{{}, u"Figura " + std::u16string(1, char16_t(u'A' + i % 26)) + u": ", -1}, {{}, u"\uFFFC", i}};
        d.paragrafos.push_back(std::move(p));
    }
    return d;
}

void ler(benchmark::State& state, const std::string& rtf) {
    Documento d;
    std::string erro;
    g_nPico = g_nEmUso.load();
    // The base already holds the RTF string, built by the caller, so it drops out of the
    // difference.
    std::size_t base = g_nEmUso.load();
    for (auto _ : state) {
        // Freed at the end of each round, so documents do not pile up and raise the peak with the
        // number of rounds.
        Documento lido;
        if (LerRtf(rtf, lido, erro) != ResultadoLeitura::Ok) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(lido.paragrafos.data());
    }
    state.counters["MB"] = double(rtf.size()) / 1e6;
    state.counters["pico_MB"] = double(g_nPico.load() - base) / 1e6;
    state.counters["pico_x"] = double(g_nPico.load() - base) / double(rtf.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
}

void escrever(benchmark::State& state, const Documento& d) {
    std::size_t n = 0;
    for (auto _ : state) {
        std::string rtf = EscreverRtf(d);
        n = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["MB"] = double(n) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
}

void BM_LerTexto1MB(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count.
    static const std::string rtf = EscreverRtf(textoFormatado());
    ler(state, rtf);
}
BENCHMARK(BM_LerTexto1MB)->Unit(benchmark::kMillisecond);

void BM_EscreverTexto1MB(benchmark::State& state) {
    static const Documento d = textoFormatado();
    escrever(state, d);
}
BENCHMARK(BM_EscreverTexto1MB)->Unit(benchmark::kMillisecond);

void BM_LerImagens20MB(benchmark::State& state) {
    static const std::string rtf = EscreverRtf(comImagens());
    ler(state, rtf);
}
BENCHMARK(BM_LerImagens20MB)->Unit(benchmark::kMillisecond);

// As read: the pictures go back out verbatim.
void BM_EscreverImagens20MB(benchmark::State& state) {
    static const Documento d = [] {
        Documento lido;
        std::string erro;
        LerRtf(EscreverRtf(comImagens()), lido, erro);
        return lido;
    }();
    escrever(state, d);
}
BENCHMARK(BM_EscreverImagens20MB)->Unit(benchmark::kMillisecond);

} // namespace
