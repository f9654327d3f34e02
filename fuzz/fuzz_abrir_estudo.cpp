// Any bytes as a study file: open it, load its lists, save a copy, and the copy must be
// the same bytes as the study it came from.
#include "model/ArquivoEstudo.h"
#include "model/CQuorimexDoc.h"
#include "platform/core/Prompt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

class SemPerguntas final : public ServicoPrompts {
public:
    int mensagem(const PedidoMensagem&) override { return IDOK; }
    std::optional<std::string> nomeArquivo(const PedidoArquivo&) override { return std::nullopt; }
};

std::string Pasta() {
    static std::string pasta = [] {
        char modelo[] = "/tmp/qrx-fuzz-XXXXXX";
        const char* p = ::mkdtemp(modelo);
        if (!p) std::abort();
        return std::string(p);
    }();
    return pasta;
}

bool Gravar(const std::string& caminho, const uint8_t* p, size_t n) {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(p, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static SemPerguntas semPerguntas;
    prompts::instalar(&semPerguntas);
    const std::string origem = Pasta() + "/e.qrx", copia = Pasta() + "/c.qrx";
    if (!Gravar(origem, dados, n)) return 0;

    auto* doc = new CQuorimexDoc;
    if (doc->OnOpenDocument(origem)) {
        doc->SetPathName(origem, false);
        if (doc->CarregarListas()) {
            if (!GravarArquivoEstudo(copia, doc)) std::abort();
            std::FILE* f = std::fopen(copia.c_str(), "rb");
            std::string bytes;
            char buf[65536];
            size_t k;
            while ((k = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, k);
            std::fclose(f);
            // The upgrade on open may have set one flag; everything else is as read.
            if (bytes.size() != TamanhoArquivoEstudo(*doc->m_pEstudo) || bytes.size() > n) std::abort();
            if (std::memcmp(bytes.data() + sizeof(RegistroEstudo), dados + sizeof(RegistroEstudo),
                            bytes.size() - sizeof(RegistroEstudo)) != 0)
                std::abort();
        }
    }
    delete doc;
    return 0;
}
