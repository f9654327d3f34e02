#include "fuzz/ApoioFuzz.h"

#include "platform/core/Prompt.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fuzz {
namespace {

class Respostas final : public ServicoPrompts {
public:
    // The first button: OK, or Yes to a question (so saves and deletions run too).
    int mensagem(const PedidoMensagem& p) override {
        switch (p.nTipo & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL: return IDYES;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        case MB_RETRYCANCEL: return IDCANCEL;
        default: return IDOK;
        }
    }
    std::optional<std::string> nomeArquivo(const PedidoArquivo&) override { return std::nullopt; }
};

std::string g_pasta;

void RemoverPasta() {
    std::error_code ec;
    if (!g_pasta.empty()) std::filesystem::remove_all(g_pasta, ec);
}

// A run ended by a signal (an interrupted or crashed fuzzer) never reaches its exit
// handlers: the folders of processes that are gone are removed by the next run.
void RemoverPastasOrfas(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
        const std::string nome = e.path().filename().string();
        unsigned long nPid = 0;
        if (std::sscanf(nome.c_str(), "qrx-fuzz-%lu-", &nPid) != 1 || nPid == 0) continue;
        if (::kill(pid_t(nPid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(e.path(), ec);
    }
}

} // namespace

void SemPerguntas() {
    static Respostas respostas;
    prompts::instalar(&respostas);
}

const std::string& Pasta() {
    if (g_pasta.empty()) {
        std::error_code ec;
        std::string base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                               ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        RemoverPastasOrfas(base);
        std::string modelo = base + "/qrx-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(modelo.data())) std::abort();
        g_pasta = modelo;
        std::atexit(RemoverPasta);
    }
    return g_pasta;
}

bool Gravar(const std::string& caminho, const uint8_t* p, std::size_t n) {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(p, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

} // namespace fuzz
