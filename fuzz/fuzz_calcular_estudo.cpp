// Any bytes as a study file, and then what uses its contents without a window: the lists,
// the working capital and cash flow of every scenario, and the whole calculation with its
// save. What the calculation saved must open again with its lists.
#include "fuzz/ApoioFuzz.h"
#include "model/CModuloCalculo.h"
#include "model/CQuorimexDoc.h"
#include "platform/core/Relogio.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    fuzz::SemPerguntas();
    relogio::fixar(1781524800); // 2026-06-15: the equipment's depreciation reads the year
    static const std::string caminho = fuzz::Pasta() + "/e.qrx";
    if (!fuzz::Gravar(caminho, dados, n)) return 0;

    auto doc = std::make_unique<CQuorimexDoc>();
    if (!doc->OnOpenDocument(caminho)) return 0;
    doc->SetPathName(caminho, false);
    if (!doc->CarregarListas()) return 0;

    auto tabela = std::make_unique<CTabelaPeriodos>();
    for (int s = 0; s < NUM_CENARIOS; ++s) {
        if (!doc->CalcularCapitalGiro(s, *tabela) || !doc->CalcularFluxoCaixa(s, *tabela)) std::abort();
        const int nAnos = doc->GetNumAnosAtual();
        if (nAnos < 1 || nAnos > MAX_ANOS) std::abort();
    }

    CModuloCalculo calculo;
    calculo.m_pDoc = doc.get();
    if (!calculo.PrepararCalculo() || !calculo.ExecutarCalculo()) std::abort();
    if (calculo.ConcluirCalculo()) {
        auto outro = std::make_unique<CQuorimexDoc>();
        if (!outro->OnOpenDocument(caminho)) std::abort();
        outro->SetPathName(caminho, false);
        if (!outro->CarregarListas() || !outro->m_pEstudo->bCalculado) std::abort();
    }
    return 0;
}
