// The converter handshake's cost: a module's 10 MB conversion read through the converter
// file (worker thread, two events, 4 096-byte chunks) against the same module called
// directly with a callback that only takes the bytes.
#include "editor/CConversorArquivo.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

const std::string kModulo = QRX_CONVERSOR_BENCH;

std::string* g_pDestino = nullptr;
char g_buffer[QRX_CONVERSOR_TAMANHO_BUFFER];

int Receber(int nBytes, int) {
    g_pDestino->append(g_buffer, static_cast<std::size_t>(nBytes));
    return 0;
}

std::string ArquivoQualquer(const std::string& sufixo = "") {
    const std::string caminho = "/tmp/qrx-bench-conversor-" + std::to_string(::getpid()) + sufixo;
    std::ofstream(caminho) << "x";
    return caminho;
}

// Argument 1: the delivery alone (an RTF the module made once), to isolate the handshake.
void BM_ModuloSemHandshake(benchmark::State& estado) {
    void* h = ::dlopen(kModulo.c_str(), RTLD_NOW);
    auto pfn = reinterpret_cast<QrxForeignToRtf32>(::dlsym(h, QRX_NOME_FOREIGN_TO_RTF));
    std::string strCaminho = estado.range(0) ? "x-entrega" : "x";
    char* caminho = strCaminho.data();
    char vazio[] = "";
    std::size_t nBytes = 0;
    for (auto _ : estado) {
        std::string rtf;
        rtf.reserve(16 << 20);
        g_pDestino = &rtf;
        if (pfn(caminho, nullptr, g_buffer, vazio, vazio, &Receber) != 0) estado.SkipWithError("conversion failed");
        nBytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    estado.counters["MB"] = static_cast<double>(nBytes) / 1e6;
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * nBytes));
    ::dlclose(h);
}
BENCHMARK(BM_ModuloSemHandshake)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on a thread of its own, as the converter file runs it: a new thread's heap
// starts cold, and that is no cost of the handshake.
void BM_ModuloSemHandshakeEmOutraThread(benchmark::State& estado) {
    void* h = ::dlopen(kModulo.c_str(), RTLD_NOW);
    auto pfn = reinterpret_cast<QrxForeignToRtf32>(::dlsym(h, QRX_NOME_FOREIGN_TO_RTF));
    std::size_t nBytes = 0;
    for (auto _ : estado) {
        std::string rtf;
        rtf.reserve(16 << 20);
        g_pDestino = &rtf;
        std::thread t([&] {
            char caminho[] = "x", vazio[] = "";
            if (pfn(caminho, nullptr, g_buffer, vazio, vazio, &Receber) != 0) estado.SkipWithError("conversion failed");
        });
        t.join();
        nBytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    estado.counters["MB"] = static_cast<double>(nBytes) / 1e6;
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * nBytes));
    ::dlclose(h);
}
BENCHMARK(BM_ModuloSemHandshakeEmOutraThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ModuloPeloArquivoConversor(benchmark::State& estado) {
    // Kept loaded for the whole run, as the direct call keeps it: the RTF made once stays made.
    void* h = ::dlopen(kModulo.c_str(), RTLD_NOW);
    const std::string arquivo = ArquivoQualquer(estado.range(1) ? "-entrega" : "");
    const unsigned nPedido = static_cast<unsigned>(estado.range(0));
    std::size_t nBytes = 0;
    for (auto _ : estado) {
        std::string rtf;
        rtf.reserve(16 << 20);
        CConversorArquivo f(kModulo, nullptr);
        if (!f.Open(arquivo, CFile::modeRead)) estado.SkipWithError("open failed");
        std::string bloco(nPedido, '\0');
        for (unsigned n; (n = f.Read(bloco.data(), nPedido)) > 0;) rtf.append(bloco.data(), n);
        nBytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    estado.counters["MB"] = static_cast<double>(nBytes) / 1e6;
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * nBytes));
    ::unlink(arquivo.c_str());
    ::dlclose(h);
}
// The rich-text archive reads 4 096 bytes at a time; larger reads for comparison. Second
// argument: the delivery alone, as above.
BENCHMARK(BM_ModuloPeloArquivoConversor)->Args({4096, 0})->Args({65536, 0})->Args({4096, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
