/*
 * Reads a compound file: a container whose sectors hold a tree of storages and streams. Abrir and
 * AbrirBytes choose a byte source, and Carregar checks the header and loads the sector table, the
 * directory and the tables for small streams. Stream contents are read from the source only when
 * LerFluxo asks, so the source is kept after loading. Paths are resolved through Procurar, and
 * LerCadeia follows the chains for stream data and the mini-FAT. Numbers taken from the input are
 * checked before they are used as an index or a size.
 */
#include "editor/ArquivoComposto.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {

// Values above this one are marks in the tables, such as the end of a chain, and not sector
// numbers.
constexpr std::uint32_t kMaxSetorRegular = 0xFFFFFFFA;
constexpr std::uint32_t kFimCadeia = 0xFFFFFFFE;
constexpr std::uint32_t kSemEntrada = 0xFFFFFFFF;
constexpr std::size_t kTamanhoCabecalho = 512;
constexpr std::size_t kTamanhoEntrada = 128;
constexpr std::size_t kMiniSetor = 64;
constexpr int kDifatNoCabecalho = 109;

// The numbers are assembled byte by byte, low byte first, so neither the host's byte order nor the
// alignment of p matters: bytes FE FF give 0xFFFE.
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t Le64(const unsigned char* p) { return std::uint64_t(Le32(p)) | (std::uint64_t(Le32(p + 4)) << 32); }

// Folds a to z only; an accented letter has to match exactly.
char16_t Maiuscula(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

} // namespace

bool NomesCompostosIguais(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Maiuscula(a[i]) != Maiuscula(b[i])) return false;
    return true;
}

// The byte source behind the reader. Ler is all or nothing: a range that does not fit inside
// Tamanho fails, and a caller does not get a short count.
class CArquivoComposto::Fonte {
public:
    virtual ~Fonte() = default;
    virtual std::uint64_t Tamanho() const = 0;
    // Exactly n bytes at an offset inside the source.
    virtual bool Ler(std::uint64_t nPosicao, unsigned char* p, std::size_t n) const = 0;
};

namespace {

// Reads from an open descriptor that the object owns, which is why it cannot be copied. If opening
// fails or the path is not a regular file, the size stays 0 and the header read in Carregar fails,
// so the constructor needs no error result.
class FonteArquivo final : public CArquivoComposto::Fonte {
public:
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; such a path is then
    // turned away by the S_ISREG test.
    explicit FonteArquivo(const std::string& caminho) : m_fd(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat st;
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode)) m_nTamanho = std::uint64_t(st.st_size);
    }
    ~FonteArquivo() override {
        if (m_fd >= 0) ::close(m_fd);
    }
    FonteArquivo(const FonteArquivo&) = delete;
    FonteArquivo& operator=(const FonteArquivo&) = delete;

    std::uint64_t Tamanho() const override { return m_nTamanho; }
    bool Ler(std::uint64_t nPosicao, unsigned char* p, std::size_t n) const override {
        // The position is compared first, so the subtraction cannot wrap below zero.
        if (m_fd < 0 || nPosicao > m_nTamanho || n > m_nTamanho - nPosicao) return false;
        std::size_t lidos = 0;
        while (lidos < n) {
            // pread may deliver fewer bytes than asked, hence the loop. A result of 0 means the
            // file is now shorter than when it was measured, and counts as a failure.
            ssize_t r = ::pread(m_fd, p + lidos, n - lidos, off_t(nPosicao + lidos));
            if (r <= 0) return false;
            lidos += std::size_t(r);
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_nTamanho = 0;
};

// Holds its own copy of the bytes, so the caller's buffer may go away once AbrirBytes returns.
class FonteMemoria final : public CArquivoComposto::Fonte {
public:
    FonteMemoria(const std::uint8_t* p, std::size_t n) : m_bytes(p, p + n) {}
    std::uint64_t Tamanho() const override { return m_bytes.size(); }
    bool Ler(std::uint64_t nPosicao, unsigned char* p, std::size_t n) const override {
        if (nPosicao > m_bytes.size() || n > m_bytes.size() - nPosicao) return false;
        if (n) std::memcpy(p, m_bytes.data() + nPosicao, n);
        return true;
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

CArquivoComposto::CArquivoComposto() = default;
CArquivoComposto::~CArquivoComposto() = default;

// Opening again replaces the earlier source, and Carregar discards what was loaded from it. Entry
// numbers obtained before then no longer apply.
bool CArquivoComposto::Abrir(const std::string& caminho) {
    m_fonte = std::make_unique<FonteArquivo>(caminho);
    return Carregar();
}

bool CArquivoComposto::AbrirBytes(const std::uint8_t* p, std::size_t n) {
    m_fonte = std::make_unique<FonteMemoria>(p, n);
    return Carregar();
}

bool CArquivoComposto::LerSetor(std::uint32_t n, std::uint8_t* p) const {
    // A last sector cut short by the file's end still counts, read as zero-padded.
    if (n >= m_nSetoresArquivo) return false;
    // The header takes the place of one whole sector, so sector 0 starts at m_nSetor. With
    // 512-byte sectors and a file of 1300 bytes, sector 1 starts at 1024, has 276 bytes and gets
    // 236 zeros.
    const std::uint64_t pos = (std::uint64_t(n) + 1) * m_nSetor;
    const std::size_t k = std::size_t(std::min<std::uint64_t>(m_nSetor, m_fonte->Tamanho() - pos));
    std::memset(p + k, 0, m_nSetor - k);
    return m_fonte->Ler(pos, p, k);
}

bool CArquivoComposto::Carregar() {
    m_entradas.clear();
    m_filhosRaiz.clear();
    m_fat.clear();
    m_miniFat.clear();
    m_setoresMini.clear();
    m_bMiniValido = false;
    // From here on, failures after the directory is filled go through recusar, so a refused file
    // leaves no entries for Procurar to find. Earlier failures can return directly, since the
    // entries are still empty.
    auto recusar = [this] {
        m_entradas.clear();
        m_filhosRaiz.clear();
        return false;
    };
    unsigned char cab[kTamanhoCabecalho];
    if (!m_fonte->Ler(0, cab, sizeof cab)) return false;
    if (std::memcmp(cab, kAssinaturaArquivoComposto, 8) != 0) return false;
    if (Le16(cab + 28) != 0xFFFE) return false; // byte order mark
    const std::uint16_t nVersao = Le16(cab + 26);
    const std::uint16_t nDeslocSetor = Le16(cab + 30);
    // The version and the sector size have to agree: version 3 goes with 512 bytes (1 << 9),
    // version 4 with 4096 (1 << 12).
    if (!((nVersao == 3 && nDeslocSetor == 9) || (nVersao == 4 && nDeslocSetor == 12))) return false;
    if (Le16(cab + 32) != 6) return false; // mini sectors of 64 bytes
    m_nSetor = std::size_t(1) << nDeslocSetor;
    const std::uint32_t nPorSetor = std::uint32_t(m_nSetor / 4);

    // Sectors that lie in the file; a chain or table naming any other is malformed.
    const std::uint64_t nTamanho = m_fonte->Tamanho();
    if (nTamanho <= m_nSetor) return false;
    // Rounds up so that a partial last sector counts: 1300 bytes with 512-byte sectors give 1299 /
    // 512 = 2 sectors after the header.
    m_nSetoresArquivo = (nTamanho - m_nSetor + m_nSetor - 1) / m_nSetor;

    // FAT sectors: 109 in the header, the rest in the DIFAT chain.
    const std::uint32_t nSetoresFat = Le32(cab + 44);
    // The count is held to the sectors present before it sizes the reservations below.
    if (nSetoresFat == 0 || nSetoresFat > m_nSetoresArquivo) return false;
    std::vector<std::uint32_t> setoresFat;
    setoresFat.reserve(nSetoresFat);
    for (int i = 0; i < kDifatNoCabecalho && setoresFat.size() < nSetoresFat; ++i)
        setoresFat.push_back(Le32(cab + 76 + 4 * i));
    std::vector<unsigned char> setor(m_nSetor);
    std::uint32_t nDifat = Le32(cab + 68);
    const std::uint32_t nSetoresDifat = Le32(cab + 72);
    std::unordered_set<std::uint32_t> difatVistos;
    for (std::uint32_t k = 0; setoresFat.size() < nSetoresFat; ++k) {
        // Each DIFAT sector adds nPorSetor - 1 entries, so the count bounds the walk.
        if (k >= nSetoresDifat || !difatVistos.insert(nDifat).second || !LerSetor(nDifat, setor.data())) return false;
        // The last four bytes of a DIFAT sector are the link to the next one, not an entry. With
        // 512-byte sectors, 200 FAT sectors take 109 from the header and 91 of the 127 entries in
        // the first DIFAT sector.
        for (std::uint32_t i = 0; i + 1 < nPorSetor && setoresFat.size() < nSetoresFat; ++i)
            setoresFat.push_back(Le32(setor.data() + 4 * i));
        nDifat = Le32(setor.data() + m_nSetor - 4);
    }

    m_fat.reserve(std::size_t(nSetoresFat) * nPorSetor);
    for (std::uint32_t s : setoresFat) {
        if (!LerSetor(s, setor.data())) return false;
        // The sectors are joined in table order, so m_fat[s] is the sector that follows s in its
        // chain.
        for (std::uint32_t i = 0; i < nPorSetor; ++i) m_fat.push_back(Le32(setor.data() + 4 * i));
    }

    // Directory chain: every link inside the FAT and the file, no sector twice.
    std::vector<bool> visitado(m_fat.size(), false);
    std::vector<unsigned char> diretorio;
    for (std::uint32_t s = Le32(cab + 48); s != kFimCadeia;) {
        if (s > kMaxSetorRegular || s >= m_fat.size() || visitado[s]) return false;
        visitado[s] = true;
        if (!LerSetor(s, setor.data())) return false;
        diretorio.insert(diretorio.end(), setor.begin(), setor.end());
        s = m_fat[s];
    }
    const std::size_t nEntradas = diretorio.size() / kTamanhoEntrada;
    if (nEntradas == 0) return false;
    m_entradas.resize(nEntradas);
    for (std::size_t i = 0; i < nEntradas; ++i) {
        const unsigned char* p = diretorio.data() + i * kTamanhoEntrada;
        Entrada& e = m_entradas[i];
        e.nTipo = p[66];
        const std::uint16_t nBytesNome = Le16(p + 64);
        if (e.nTipo != ENTRADA_VAZIA) {
            // Length in bytes with the terminating zero: at most the field's 32 characters.
            if (nBytesNome < 2 || nBytesNome > 64 || nBytesNome % 2 != 0) return recusar();
            // The stored length includes the terminating zero: 10 bytes are 5 units, of which 4
            // are the name.
            for (int c = 0; c < nBytesNome / 2 - 1; ++c) e.strNome += char16_t(Le16(p + 2 * c));
        }
        // The three links are stored unchecked; Filhos tests them when it walks the tree.
        e.nEsquerda = Le32(p + 68);
        e.nDireita = Le32(p + 72);
        e.nFilho = Le32(p + 76);
        std::memcpy(e.clsid, p + 80, 16);
        e.nInicio = Le32(p + 116);
        e.nTamanho = Le64(p + 120);
        // Version 3 keeps only the low 32 bits of a size; the high ones may hold garbage.
        if (nVersao == 3) e.nTamanho &= 0xFFFFFFFFu;
    }
    if (m_entradas[0].nTipo != ENTRADA_RAIZ) return recusar();

    m_filhosRaiz = Filhos(0);
    // Filhos returns an empty list both for a storage without children and for a damaged tree. A
    // child link that is present tells them apart, and here the damaged tree refuses the file.
    if (m_filhosRaiz.empty() && m_entradas[0].nFilho != kSemEntrada) return recusar();

    // The mini-FAT and the mini-stream's sectors. A broken one only makes the small
    // streams unreadable: the directory stays usable.
    m_nCorteMini = Le32(cab + 56);
    const std::uint32_t nSetoresMiniFat = Le32(cab + 64);
    std::vector<std::uint8_t> bytesMiniFat;
    // The count is checked first, so the byte size passed to LerCadeia stays in proportion to the
    // file.
    if (nSetoresMiniFat <= m_nSetoresArquivo &&
        LerCadeia(m_fat, Le32(cab + 60), std::uint64_t(nSetoresMiniFat) * m_nSetor, m_nSetor, bytesMiniFat, false)) {
        m_miniFat.resize(bytesMiniFat.size() / 4);
        for (std::size_t i = 0; i < m_miniFat.size(); ++i) m_miniFat[i] = Le32(bytesMiniFat.data() + 4 * i);
        const Entrada& raiz = m_entradas[0];
        // The root entry's own chain holds the mini-stream, whose sectors are listed here so that
        // a mini sector can be located by its index.
        const std::uint64_t nSetoresMini = (raiz.nTamanho + m_nSetor - 1) / m_nSetor;
        if (nSetoresMini <= m_nSetoresArquivo) {
            std::vector<bool> visto(m_fat.size(), false);
            std::uint32_t s = raiz.nInicio;
            for (std::uint64_t k = 0; k < nSetoresMini; ++k) {
                if (s >= m_fat.size() || s >= m_nSetoresArquivo || visto[s]) break;
                visto[s] = true;
                m_setoresMini.push_back(s);
                s = m_fat[s];
            }
            // A chain that broke off early leaves the list short, and LerFluxo then refuses small
            // streams that are not empty. A mini-stream of size 0 needs no sectors and counts as
            // valid.
            m_bMiniValido = m_setoresMini.size() == nSetoresMini;
        }
    }
    return true;
}

// Lists the direct children of a storage by walking the sibling links with an explicit stack, so a
// deep tree cannot exhaust the call stack. The order follows the walk, not the names. An entry
// that is not a storage has no children.
std::vector<std::uint32_t> CArquivoComposto::Filhos(std::uint32_t nArmazenamento) const {
    std::vector<std::uint32_t> filhos;
    if (nArmazenamento >= m_entradas.size()) return filhos;
    const Entrada& pai = m_entradas[nArmazenamento];
    if (pai.nTipo != ENTRADA_RAIZ && pai.nTipo != ENTRADA_ARMAZENAMENTO) return filhos;
    // The tree under the child link, each entry reached once.
    const std::size_t nEntradas = m_entradas.size();
    std::vector<bool> alcancada(nEntradas, false);
    std::vector<std::uint32_t> pilha;
    if (pai.nFilho != kSemEntrada) pilha.push_back(pai.nFilho);
    while (!pilha.empty()) {
        const std::uint32_t n = pilha.back();
        pilha.pop_back();
        // One bad link drops the whole list: a number outside the directory, the root, the storage
        // itself, an entry already reached or an empty entry.
        if (n >= nEntradas || n == 0 || n == nArmazenamento || alcancada[n] || m_entradas[n].nTipo == ENTRADA_VAZIA)
            return {};
        alcancada[n] = true;
        filhos.push_back(n);
        for (std::uint32_t lado : {m_entradas[n].nEsquerda, m_entradas[n].nDireita})
            if (lado != kSemEntrada) pilha.push_back(lado);
    }
    return filhos;
}

// Compares each child in turn and does not rely on the tree being sorted. The root's list was kept
// by Carregar; for other storages it is built again on each call.
int CArquivoComposto::Filho(std::uint32_t nArmazenamento, std::u16string_view nome) const {
    for (std::uint32_t n : (nArmazenamento == 0 ? m_filhosRaiz : Filhos(nArmazenamento)))
        if (NomesCompostosIguais(m_entradas[n].strNome, nome)) return int(n);
    return -1;
}

// Takes one name per step: "A/B" finds A under the root, then B under A. The path gets shorter
// each time, so the loop ends even if storages link back to each other. An empty path gives 0, the
// root, and -1 means not found or nothing loaded.
int CArquivoComposto::Procurar(std::u16string_view caminho) const {
    if (m_entradas.empty()) return -1;
    std::uint32_t n = 0;
    while (!caminho.empty()) {
        const std::size_t barra = caminho.find(u'/');
        const int filho = Filho(n, caminho.substr(0, barra));
        if (filho < 0) return -1;
        n = std::uint32_t(filho);
        caminho = barra == std::u16string_view::npos ? std::u16string_view() : caminho.substr(barra + 1);
    }
    return int(n);
}

bool CArquivoComposto::TemFluxoNaRaiz(std::u16string_view nome) const {
    for (std::uint32_t n : m_filhosRaiz) {
        const Entrada& e = m_entradas[n];
        // A storage with the same name does not count; the search goes on past it.
        if (e.nTipo == ENTRADA_FLUXO && NomesCompostosIguais(e.strNome, nome)) return true;
    }
    return false;
}

// Follows a chain of `tabela` (the FAT or the mini-FAT) from nInicio for nTamanho bytes in
// units of nUnidade. The walk stops after the units the size needs, so a cycle cannot
// hold it; a unit visited twice, a link out of the table or a short chain fails.
bool CArquivoComposto::LerCadeia(const std::vector<std::uint32_t>& tabela, std::uint32_t nInicio,
                                 std::uint64_t nTamanho, std::size_t nUnidade, std::vector<std::uint8_t>& dados,
                                 bool bMini) const {
    dados.clear();
    if (nTamanho == 0) return true;
    // Callers hold nTamanho to about the file's size first, so this rounding up cannot wrap. For
    // 1000 bytes in units of 64 it gives 16 units.
    const std::uint64_t nUnidades = (nTamanho + nUnidade - 1) / nUnidade;
    if (nUnidades > tabela.size()) return false;
    // Whole units are reserved because LerSetor fills a full sector; the excess is cut off after
    // the loop, here from 1024 bytes back to 1000.
    dados.resize(std::size_t(nUnidades * nUnidade));
    std::vector<bool> visto(tabela.size(), false);
    std::vector<std::uint8_t> setor(m_nSetor);
    std::uint32_t s = nInicio;
    for (std::uint64_t k = 0; k < nUnidades; ++k) {
        if (s >= tabela.size() || visto[s]) {
            dados.clear();
            return false;
        }
        visto[s] = true;
        std::uint8_t* destino = dados.data() + k * nUnidade;
        if (bMini) {
            // A mini sector's number is a position in the mini-stream, not in the file. With
            // 512-byte sectors, number 20 is at 1280: the third listed sector (index 2), offset
            // 256.
            const std::uint64_t pos = std::uint64_t(s) * kMiniSetor;
            const std::uint64_t nSetorMini = pos / m_nSetor;
            if (nSetorMini >= m_setoresMini.size() || !LerSetor(m_setoresMini[std::size_t(nSetorMini)], setor.data())) {
                dados.clear();
                return false;
            }
            std::memcpy(destino, setor.data() + pos % m_nSetor, kMiniSetor);
        } else if (!LerSetor(s, destino)) {
            dados.clear();
            return false;
        }
        s = tabela[s];
    }
    dados.resize(std::size_t(nTamanho));
    return true;
}

// Fails for an entry that is not a stream and for one larger than nMaximo, before any memory is
// reserved for it. dados is left empty on each failure.
bool CArquivoComposto::LerFluxo(std::uint32_t nEntrada, std::vector<std::uint8_t>& dados, std::uint64_t nMaximo) const {
    dados.clear();
    if (nEntrada >= m_entradas.size()) return false;
    const Entrada& e = m_entradas[nEntrada];
    if (e.nTipo != ENTRADA_FLUXO || e.nTamanho > nMaximo) return false;
    // A stream cannot be larger than the file that holds it.
    if (e.nTamanho > m_fonte->Tamanho()) return false;
    // The size alone decides where a stream lives: with a cutoff of 4096, one of 4095 bytes is in
    // the mini-stream and one of 4096 in ordinary sectors.
    if (e.nTamanho < m_nCorteMini) {
        // An empty stream has nothing to fetch, so it still reads when the small-stream tables are
        // broken.
        if (!m_bMiniValido) return e.nTamanho == 0;
        return LerCadeia(m_miniFat, e.nInicio, e.nTamanho, kMiniSetor, dados, true);
    }
    return LerCadeia(m_fat, e.nInicio, e.nTamanho, m_nSetor, dados, false);
}

bool CArquivoComposto::LerFluxo(std::u16string_view caminho, std::vector<std::uint8_t>& dados, std::uint64_t nMaximo) const {
    const int n = Procurar(caminho);
    if (n < 0) {
        // Cleared here too, so a path that is not found does not leave the caller with the
        // previous stream's bytes.
        dados.clear();
        return false;
    }
    return LerFluxo(std::uint32_t(n), dados, nMaximo);
}
