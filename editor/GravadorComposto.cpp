/*
 * Collects streams and storages as a tree of nodes in memory and turns the tree into the bytes of
 * a compound file. Adding a stream and setting a class id both find or create their node through
 * Garantir. Gerar then works in two passes: it first gives every chain its sector numbers and
 * settles the size of the FAT, and only then allocates the buffer and fills it. It leaves the tree
 * unchanged, so more can be added and the file generated again.
 */
#include "editor/GravadorComposto.h"

#include "editor/ArquivoComposto.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kFimCadeia = 0xFFFFFFFE;
constexpr std::uint32_t kSetorFat = 0xFFFFFFFD;
constexpr std::uint32_t kSetorDifat = 0xFFFFFFFC;
constexpr std::uint32_t kLivre = 0xFFFFFFFF;
// The same bits as kLivre, but used for a missing link between directory entries, not for a
// sector.
constexpr std::uint32_t kSemEntrada = 0xFFFFFFFF;
// kPorSetor is the number of 32-bit entries in a sector, 512 / 4 = 128.
constexpr std::size_t kSetor = 512, kMini = 64, kCorteMini = 4096, kPorSetor = kSetor / 4;
constexpr std::size_t kDifatNoCabecalho = 109;

// Writes the low byte first whatever the host's byte order, as Poe32 does.
void Poe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void Poe32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
// Only a to z are folded; other characters compare by their own code.
char16_t Maiuscula(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

// The order of siblings in a directory tree: shorter names first, then by upper-cased
// UTF-16 code units.
bool AntesNoDiretorio(const std::u16string& a, const std::u16string& b) {
    // Length decides before spelling, so "Zz" comes before "abc".
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Maiuscula(a[i]) != Maiuscula(b[i])) return Maiuscula(a[i]) < Maiuscula(b[i]);
    return false;
}

// Rounds up: 513 bytes need 2 sectors of 512, and 0 bytes need none.
std::uint32_t Setores(std::size_t nBytes, std::size_t nUnidade) { return std::uint32_t((nBytes + nUnidade - 1) / nUnidade); }

} // namespace

CGravadorComposto::CGravadorComposto() {
    // The root has to be node 0: paths start there, and Gerar treats index 0 as the root entry.
    m_nos.push_back({u"Root Entry", true, {}, {}, {}});
}

// Walks the path one name at a time from the root and returns the last node's index, or 0 for an
// empty path. For "A/B" with a stream at the end, A becomes a storage and B a stream.
std::size_t CGravadorComposto::Garantir(std::u16string_view caminho, bool bArmazenamentoFinal) {
    std::size_t n = 0;
    while (!caminho.empty()) {
        const std::size_t barra = caminho.find(u'/');
        std::u16string nome(caminho.substr(0, std::min<std::size_t>(barra, caminho.size())));
        // Cut before the search, so a long name finds the node its shortened form created earlier.
        // Names that agree in their first 31 characters share one node.
        if (nome.size() > 31) nome.resize(31);
        caminho = barra == std::u16string_view::npos ? std::u16string_view() : caminho.substr(barra + 1);
        const bool bArmazenamento = !caminho.empty() || bArmazenamentoFinal;
        // The current size means "not found" and is also the index a new node will receive.
        std::size_t achado = m_nos.size();
        for (std::size_t f : m_nos[n].filhos)
            if (NomesCompostosIguais(m_nos[f].nome, nome)) achado = f;
        if (achado == m_nos.size()) {
            No no;
            no.nome = std::move(nome);
            no.bArmazenamento = bArmazenamento;
            m_nos.push_back(std::move(no));
            // Goes through the index again because push_back may have moved the nodes, which would
            // invalidate a reference.
            m_nos[n].filhos.push_back(achado);
        }
        m_nos[achado].bArmazenamento = bArmazenamento;
        n = achado;
    }
    return n;
}

void CGravadorComposto::AdicionarFluxo(std::u16string_view caminho, std::vector<std::uint8_t> dados) {
    const std::size_t n = Garantir(caminho, false);
    // Index 0 comes from an empty path; the root takes no stream data, so it is dropped.
    if (n != 0) m_nos[n].dados = std::move(dados);
}

void CGravadorComposto::DefinirClasse(std::u16string_view caminho, const std::uint8_t clsid[16]) {
    std::memcpy(m_nos[Garantir(caminho, true)].clsid, clsid, 16);
}

std::vector<std::uint8_t> CGravadorComposto::Gerar() const {
    // Directory order: the root, then the nodes as added. Each storage's children form a
    // balanced tree of their sorted names; the nodes on its lowest level, when that level
    // is not full, are red and the rest black, so every path holds the same black count.
    const std::size_t nNos = m_nos.size();
    std::vector<std::uint32_t> esquerda(nNos, kSemEntrada), direita(nNos, kSemEntrada), filho(nNos, kSemEntrada);
    std::vector<std::uint8_t> cor(nNos, 1);
    for (std::size_t n = 0; n < nNos; ++n) {
        std::vector<std::size_t> irmaos = m_nos[n].filhos;
        if (irmaos.empty()) continue;
        std::sort(irmaos.begin(), irmaos.end(),
                  [&](std::size_t a, std::size_t b) { return AntesNoDiretorio(m_nos[a].nome, m_nos[b].nome); });
        // With 5 children the level is 2 and the tree is incomplete: one node on level 0 and two
        // on level 1 are black, the two on level 2 red. With 3 children every level is full and
        // all are black.
        int nNivelVermelho = 0; // floor(log2(count + 1)): the first level that may be incomplete
        while ((std::size_t(2) << nNivelVermelho) <= irmaos.size() + 1) ++nNivelVermelho;
        const bool bCompleta = (std::size_t(1) << nNivelVermelho) == irmaos.size() + 1;
        // Takes the middle name of the range as the subtree's root and builds each half below it,
        // returning the root's index or kSemEntrada for an empty range. The lambda receives itself
        // as an argument in order to recurse.
        auto montar = [&](auto&& self, std::size_t ini, std::size_t fim, int nivel) -> std::uint32_t {
            if (ini >= fim) return kSemEntrada;
            const std::size_t meio = ini + (fim - ini) / 2;
            const std::size_t no = irmaos[meio];
            cor[no] = (!bCompleta && nivel == nNivelVermelho) ? 0 : 1;
            esquerda[no] = self(self, ini, meio, nivel + 1);
            direita[no] = self(self, meio + 1, fim, nivel + 1);
            return std::uint32_t(no);
        };
        filho[n] = montar(montar, 0, irmaos.size(), 0);
    }

    // Sector layout: large streams, the mini-stream, the mini-FAT, the directory, the FAT,
    // the DIFAT.
    std::vector<std::uint32_t> inicio(nNos, kFimCadeia);
    std::vector<std::uint32_t> fat;
    std::uint32_t nProximo = 0;
    // Reserves consecutive sectors and appends their chain to the FAT, so nProximo always equals
    // fat.size() here. Three sectors from 5 on add the entries 6, 7 and kFimCadeia, and 5 is
    // returned.
    auto cadeia = [&](std::uint32_t nSetores) -> std::uint32_t {
        if (nSetores == 0) return kFimCadeia;
        const std::uint32_t primeiro = nProximo;
        for (std::uint32_t i = 0; i < nSetores; ++i) fat.push_back(i + 1 == nSetores ? kFimCadeia : nProximo + i + 1);
        nProximo += nSetores;
        return primeiro;
    };
    std::vector<std::uint8_t> miniStream;
    std::vector<std::uint32_t> miniFat;
    for (std::size_t n = 1; n < nNos; ++n) {
        const No& no = m_nos[n];
        if (no.bArmazenamento) continue;
        if (no.dados.size() >= kCorteMini) {
            inicio[n] = cadeia(Setores(no.dados.size(), kSetor));
        } else if (!no.dados.empty()) {
            const std::uint32_t k = Setores(no.dados.size(), kMini);
            // For a small stream this is a mini-sector number, not a sector number.
            inicio[n] = std::uint32_t(miniFat.size());
            for (std::uint32_t i = 0; i < k; ++i)
                miniFat.push_back(i + 1 == k ? kFimCadeia : std::uint32_t(miniFat.size()) + 1);
            miniStream.insert(miniStream.end(), no.dados.begin(), no.dados.end());
            // Pads to a whole mini-sector so that the next stream starts on a boundary: 100 bytes
            // take 2 mini-sectors, 128 bytes.
            miniStream.resize(std::size_t(miniFat.size()) * kMini, 0);
        }
    }
    // The mini-stream belongs to the root entry, and its length is final only after the loop.
    inicio[0] = cadeia(Setores(miniStream.size(), kSetor));
    const std::uint32_t nSetoresMiniFat = Setores(miniFat.size() * 4, kSetor);
    const std::uint32_t nInicioMiniFat = cadeia(nSetoresMiniFat);
    const std::uint32_t nInicioDiretorio = cadeia(Setores(nNos * 128, kSetor));
    // FAT and DIFAT sizes: the FAT must also map its own sectors and the DIFAT's.
    std::uint32_t nFat = 1, nDifat = 0;
    for (;;) {
        // A DIFAT sector lists 127 FAT sectors and uses its last entry as a link. 110 to 236 FAT
        // sectors need one DIFAT sector, 237 need two.
        nDifat = nFat > kDifatNoCabecalho ? std::uint32_t((nFat - kDifatNoCabecalho + kPorSetor - 2) / (kPorSetor - 1)) : 0;
        // One FAT sector maps 128 sectors, itself included: 127 content sectors still fit, 128
        // require a second FAT sector.
        if (std::size_t(nProximo) + nFat + nDifat <= std::size_t(nFat) * kPorSetor) break;
        ++nFat;
    }
    const std::uint32_t nPrimeiroFat = nProximo;
    for (std::uint32_t i = 0; i < nFat; ++i) fat.push_back(kSetorFat);
    const std::uint32_t nPrimeiroDifat = nPrimeiroFat + nFat;
    for (std::uint32_t i = 0; i < nDifat; ++i) fat.push_back(kSetorDifat);
    const std::uint32_t nSetores = nPrimeiroDifat + nDifat;
    fat.resize(std::size_t(nFat) * kPorSetor, kLivre);

    std::vector<std::uint8_t> b((std::size_t(nSetores) + 1) * kSetor, 0);
    // The header takes the first 512 bytes, so sector 0 starts at byte 512.
    auto setor = [&](std::uint32_t s) { return b.data() + (std::size_t(s) + 1) * kSetor; };
    // Header.
    std::memcpy(b.data(), kAssinaturaArquivoComposto, 8);
    Poe16(b.data() + 24, 0x3E);
    Poe16(b.data() + 26, 3);
    Poe16(b.data() + 28, 0xFFFE);
    // Sector sizes as powers of two: 2^9 is kSetor and 2^6 is kMini, so these must change together
    // with the constants.
    Poe16(b.data() + 30, 9);
    Poe16(b.data() + 32, 6);
    Poe32(b.data() + 44, nFat);
    Poe32(b.data() + 48, nInicioDiretorio);
    Poe32(b.data() + 56, kCorteMini);
    Poe32(b.data() + 60, nSetoresMiniFat ? nInicioMiniFat : kFimCadeia);
    Poe32(b.data() + 64, nSetoresMiniFat);
    Poe32(b.data() + 68, nDifat ? nPrimeiroDifat : kFimCadeia);
    Poe32(b.data() + 72, nDifat);
    for (std::size_t i = 0; i < kDifatNoCabecalho; ++i)
        Poe32(b.data() + 76 + 4 * i, i < nFat ? nPrimeiroFat + std::uint32_t(i) : kLivre);
    for (std::uint32_t d = 0; d < nDifat; ++d) {
        std::uint8_t* p = setor(nPrimeiroDifat + d);
        for (std::size_t i = 0; i + 1 < kPorSetor; ++i) {
            // Continues where the header's list ends: the first DIFAT sector starts at FAT sector
            // 109, the second at 109 + 127 = 236.
            const std::size_t k = kDifatNoCabecalho + d * (kPorSetor - 1) + i;
            Poe32(p + 4 * i, k < nFat ? nPrimeiroFat + std::uint32_t(k) : kLivre);
        }
        Poe32(p + kSetor - 4, d + 1 < nDifat ? nPrimeiroDifat + d + 1 : kFimCadeia);
    }
    // The FAT sectors are consecutive, so the table can be written across them as one run.
    for (std::size_t i = 0; i < fat.size(); ++i) Poe32(setor(nPrimeiroFat) + 4 * i, fat[i]);
    // Contents.
    for (std::size_t n = 1; n < nNos; ++n)
        if (!m_nos[n].bArmazenamento && m_nos[n].dados.size() >= kCorteMini)
            std::memcpy(setor(inicio[n]), m_nos[n].dados.data(), m_nos[n].dados.size());
    if (!miniStream.empty()) std::memcpy(setor(inicio[0]), miniStream.data(), miniStream.size());
    // Filling with 0xFF makes the entries past the last mini-sector equal to kLivre.
    std::vector<std::uint8_t> bytesMiniFat(std::size_t(nSetoresMiniFat) * kSetor, 0xFF);
    for (std::size_t i = 0; i < miniFat.size(); ++i) Poe32(bytesMiniFat.data() + 4 * i, miniFat[i]);
    if (nSetoresMiniFat) std::memcpy(setor(nInicioMiniFat), bytesMiniFat.data(), bytesMiniFat.size());
    // Directory: unused slots of the last sector are empty entries with no links.
    std::uint8_t* dir = setor(nInicioDiretorio);
    const std::size_t nSlots = std::size_t(Setores(nNos * 128, kSetor)) * (kSetor / 128);
    for (std::size_t n = 0; n < nSlots; ++n) {
        std::uint8_t* p = dir + 128 * n;
        Poe32(p + 68, kSemEntrada);
        Poe32(p + 72, kSemEntrada);
        Poe32(p + 76, kSemEntrada);
        if (n >= nNos) continue;
        const No& no = m_nos[n];
        for (std::size_t c = 0; c < no.nome.size(); ++c) Poe16(p + 2 * c, no.nome[c]);
        // Length in bytes with the terminator, 22 for "Root Entry". A name of 31 characters fills
        // exactly the 64 bytes before this field, its terminator being the buffer's zeros.
        Poe16(p + 64, std::uint16_t((no.nome.size() + 1) * 2));
        p[66] = n == 0 ? 5 : (no.bArmazenamento ? 1 : 2);
        p[67] = cor[n];
        Poe32(p + 68, esquerda[n]);
        Poe32(p + 72, direita[n]);
        Poe32(p + 76, filho[n]);
        std::memcpy(p + 80, no.clsid, 16);
        const std::size_t nTamanho = n == 0 ? miniStream.size() : (no.bArmazenamento ? 0 : no.dados.size());
        // A stream's start counts in sectors or mini-sectors, and a reader tells which by
        // comparing the size below with the header's kCorteMini. The root gives the start and size
        // of the mini-stream.
        Poe32(p + 116, n == 0 || !no.bArmazenamento ? inicio[n] : 0);
        Poe32(p + 120, std::uint32_t(nTamanho));
        if (n != 0 && !no.bArmazenamento && no.dados.empty()) Poe32(p + 116, kFimCadeia);
    }
    return b;
}
