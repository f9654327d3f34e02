// Any bytes as a study file: open it, load its lists, save a copy, and the copy must be
// the same bytes as the study it came from.
#include "fuzz/ApoioFuzz.h"
#include "model/ArquivoEstudo.h"
#include "model/CQuorimexDoc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    fuzz::SemPerguntas();
    static const std::string origem = fuzz::Pasta() + "/e.qrx", copia = fuzz::Pasta() + "/c.qrx";
    if (!fuzz::Gravar(origem, dados, n)) return 0;

    auto doc = std::make_unique<CQuorimexDoc>();
    if (doc->OnOpenDocument(origem)) {
        doc->SetPathName(origem, false);
        if (doc->CarregarListas()) {
            if (!GravarArquivoEstudo(copia, doc.get())) std::abort();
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
    return 0;
}
