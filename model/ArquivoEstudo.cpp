/*
 * Stores a study as raw in-memory records, so the record layouts are the file format. Saving and
 * loading walk the same block order and take each block's length from anQuantidade in the
 * document's study record, which must therefore agree with the lists before either starts. Writing
 * goes through GravacaoSegura and counts as done only when Concluir succeeds.
 */
#include "model/ArquivoEstudo.h"

#include "model/CQuorimexDoc.h"
#include "platform/core/Documento.h"
#include "platform/core/GravacaoSegura.h"

#include <cstdio>
#include <memory>

namespace {

// The item blocks in file order (which is not the order of the counts).
constexpr int kOrdemBlocos[] = {
    QTD_PRODUTOS, QTD_INSUMOS_PRINCIPAIS, QTD_DEMAIS_INSUMOS, QTD_BENFEITORIAS,
    QTD_EQUIPAMENTOS, QTD_ITENS_CAIRES, QTD_CUSTOS_FIXOS, QTD_CUSTOS_VARIAVEIS,
};

// unique_ptr skips its deleter for a null pointer, so a failed open never reaches fclose.
struct FecharArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Arquivo = std::unique_ptr<std::FILE, FecharArquivo>;

template <class Lista>
bool GravarLista(GravacaoSegura& g, const Lista* pLista, int nContagem) {
    if (!pLista) return true;
    // The record's count decides how many records the file holds; a list that does not
    // match it would make a file that reads back wrong.
    if (pLista->GetSize() != nContagem) return false;
    for (int i = 0; i < nContagem; ++i)
        if (!g.Escrever(pLista->GetAt(i), sizeof(*pLista->GetAt(i)))) return false;
    return true;
}

template <class Lista>
bool LerLista(std::FILE* f, Lista* pLista, int nContagem) {
    // Unlike in GravarLista, a missing list passes only when its count is zero; otherwise its
    // records would be taken for the next block.
    if (!pLista) return nContagem == 0;
    if (pLista->GetSize() < nContagem) return false;
    for (int i = 0; i < nContagem; ++i) {
        auto* p = pLista->GetAt(i);
        // Records read before a failure stay overwritten; CarregarListas then frees all the lists.
        if (std::fread(p, sizeof *p, 1, f) != 1) return false;
    }
    return true;
}

} // namespace

bool ContagensValidas(const RegistroEstudo& r) {
    for (int i = 0; i < NUM_LISTAS_ITENS; ++i)
        if (r.anQuantidade[i] < 0 || r.anQuantidade[i] > MaximoLinhasLista(i)) return false;
    return true;
}

std::uint64_t TamanhoArquivoEstudo(const RegistroEstudo& r) {
    std::uint64_t n = sizeof(RegistroEstudo);
    // The unsigned cast turns a negative count into a huge size: -1 counts as 4294967295 records,
    // so no real file seems long enough.
    for (int i = 0; i < NUM_LISTAS_ITENS; ++i) n += std::uint64_t(std::uint32_t(r.anQuantidade[i])) * sizeof(RegistroItem);
    // The mass balance has no count of its own: it holds one record per product.
    n += std::uint64_t(std::uint32_t(r.anQuantidade[QTD_PRODUTOS])) * sizeof(RegistroBalancoMassa);
    return n;
}

int GravarArquivoEstudo(const std::string& caminho, const CQuorimexDoc* pDoc) {
    if (!pDoc || !pDoc->m_pEstudo) return 0;
    const RegistroEstudo& r = *pDoc->m_pEstudo;
    GravacaoSegura g(caminho);
    if (!g.Aberta() || !g.Escrever(&r, sizeof r)) return 0;
    for (int i : kOrdemBlocos)
        if (!GravarLista(g, pDoc->GetLista(i), r.anQuantidade[i])) return 0;
    if (!GravarLista(g, pDoc->m_pBalancoMassa, r.anQuantidade[QTD_PRODUTOS])) return 0;
    return g.Concluir() ? 1 : 0;
}

int LerListasEstudo(const std::string& caminho, CQuorimexDoc* pDoc) {
    if (!pDoc || !pDoc->m_pEstudo) return 0;
    const RegistroEstudo& r = *pDoc->m_pEstudo;
    Arquivo f(AbrirArquivoLeitura(caminho));
    // The counts come from the record in memory; the file's own copy is skipped.
    if (!f || std::fseek(f.get(), long(sizeof(RegistroEstudo)), SEEK_SET) != 0) return 0;
    for (int i : kOrdemBlocos)
        if (!LerLista(f.get(), pDoc->GetLista(i), r.anQuantidade[i])) return 0;
    return LerLista(f.get(), pDoc->m_pBalancoMassa, r.anQuantidade[QTD_PRODUTOS]) ? 1 : 0;
}

int GravarCabecalhoEstudo(const std::string& caminho, const RegistroEstudo& r) {
    // Everything after the head is copied as it stands, without holding it in memory.
    Arquivo f(AbrirArquivoLeitura(caminho));
    if (!f) return 0;
    GravacaoSegura g(caminho);
    // The tail is copied from the old file at the same path, starting just past the record, so f
    // must stay open until here.
    if (!g.Aberta() || !g.Escrever(&r, sizeof r) || !g.CopiarDe(fileno(f.get()), sizeof r)) return 0;
    f.reset();
    return g.Concluir() ? 1 : 0;
}
