#include "editor/ArquivoComposto.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {

constexpr std::uint32_t kMaxSetorRegular = 0xFFFFFFFA;
constexpr std::uint32_t kFimCadeia = 0xFFFFFFFE;
constexpr std::uint32_t kSemEntrada = 0xFFFFFFFF;
constexpr std::size_t kTamanhoCabecalho = 512;
constexpr std::size_t kTamanhoEntrada = 128;
constexpr int kDifatNoCabecalho = 109;

std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t Le64(const unsigned char* p) { return std::uint64_t(Le32(p)) | (std::uint64_t(Le32(p + 4)) << 32); }

char16_t Maiuscula(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

class Leitor {
public:
    explicit Leitor(const std::string& caminho) : m_fd(::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat st;
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode)) m_nTamanho = std::uint64_t(st.st_size);
    }
    ~Leitor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Leitor(const Leitor&) = delete;
    Leitor& operator=(const Leitor&) = delete;

    std::uint64_t Tamanho() const { return m_nTamanho; }

    // Exactly n bytes at an offset inside the file.
    bool Ler(std::uint64_t nPosicao, unsigned char* p, std::size_t n) const {
        if (m_fd < 0 || nPosicao > m_nTamanho || n > m_nTamanho - nPosicao) return false;
        std::size_t lidos = 0;
        while (lidos < n) {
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

} // namespace

bool CArquivoComposto::Abrir(const std::string& caminho) {
    m_entradas.clear();
    m_filhosRaiz.clear();
    Leitor leitor(caminho);
    unsigned char cab[kTamanhoCabecalho];
    if (!leitor.Ler(0, cab, sizeof cab)) return false;
    if (std::memcmp(cab, kAssinaturaArquivoComposto, 8) != 0) return false;
    if (Le16(cab + 28) != 0xFFFE) return false; // byte order mark
    const std::uint16_t nVersao = Le16(cab + 26);
    const std::uint16_t nDeslocSetor = Le16(cab + 30);
    if (!((nVersao == 3 && nDeslocSetor == 9) || (nVersao == 4 && nDeslocSetor == 12))) return false;
    if (Le16(cab + 32) != 6) return false; // mini sectors of 64 bytes
    const std::size_t nSetor = std::size_t(1) << nDeslocSetor;
    const std::uint32_t nPorSetor = std::uint32_t(nSetor / 4);

    // Sectors that lie in the file; a chain or table naming any other is malformed. A
    // last sector cut short by the file's end still counts, read as zero-padded.
    const std::uint64_t nTamanho = leitor.Tamanho();
    if (nTamanho <= nSetor) return false;
    const std::uint64_t nSetoresArquivo = (nTamanho - nSetor + nSetor - 1) / nSetor;
    auto lerSetor = [&](std::uint32_t n, unsigned char* p) {
        if (n >= nSetoresArquivo) return false;
        const std::uint64_t pos = (std::uint64_t(n) + 1) * nSetor;
        const std::size_t k = std::size_t(std::min<std::uint64_t>(nSetor, nTamanho - pos));
        std::memset(p + k, 0, nSetor - k);
        return leitor.Ler(pos, p, k);
    };

    // FAT sectors: 109 in the header, the rest in the DIFAT chain.
    const std::uint32_t nSetoresFat = Le32(cab + 44);
    if (nSetoresFat == 0 || nSetoresFat > nSetoresArquivo) return false;
    std::vector<std::uint32_t> setoresFat;
    setoresFat.reserve(nSetoresFat);
    for (int i = 0; i < kDifatNoCabecalho && setoresFat.size() < nSetoresFat; ++i)
        setoresFat.push_back(Le32(cab + 76 + 4 * i));
    std::vector<unsigned char> setor(nSetor);
    std::uint32_t nDifat = Le32(cab + 68);
    const std::uint32_t nSetoresDifat = Le32(cab + 72);
    std::unordered_set<std::uint32_t> difatVistos;
    for (std::uint32_t k = 0; setoresFat.size() < nSetoresFat; ++k) {
        // Each DIFAT sector adds nPorSetor - 1 entries, so the count bounds the walk.
        if (k >= nSetoresDifat || !difatVistos.insert(nDifat).second || !lerSetor(nDifat, setor.data())) return false;
        for (std::uint32_t i = 0; i + 1 < nPorSetor && setoresFat.size() < nSetoresFat; ++i)
            setoresFat.push_back(Le32(setor.data() + 4 * i));
        nDifat = Le32(setor.data() + nSetor - 4);
    }

    std::vector<std::uint32_t> fat;
    fat.reserve(std::size_t(nSetoresFat) * nPorSetor);
    for (std::uint32_t s : setoresFat) {
        if (!lerSetor(s, setor.data())) return false;
        for (std::uint32_t i = 0; i < nPorSetor; ++i) fat.push_back(Le32(setor.data() + 4 * i));
    }

    // Directory chain: every link inside the FAT and the file, no sector twice.
    std::vector<bool> visitado(fat.size(), false);
    std::vector<unsigned char> diretorio;
    for (std::uint32_t s = Le32(cab + 48); s != kFimCadeia;) {
        if (s > kMaxSetorRegular || s >= fat.size() || visitado[s]) return false;
        visitado[s] = true;
        if (!lerSetor(s, setor.data())) return false;
        diretorio.insert(diretorio.end(), setor.begin(), setor.end());
        s = fat[s];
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
            if (nBytesNome < 2 || nBytesNome > 64 || nBytesNome % 2 != 0) {
                m_entradas.clear();
                return false;
            }
            for (int c = 0; c < nBytesNome / 2 - 1; ++c) e.strNome += char16_t(Le16(p + 2 * c));
        }
        e.nEsquerda = Le32(p + 68);
        e.nDireita = Le32(p + 72);
        e.nFilho = Le32(p + 76);
        e.nTamanho = Le64(p + 120);
    }
    if (m_entradas[0].nTipo != ENTRADA_RAIZ) {
        m_entradas.clear();
        return false;
    }

    // The root's children: the tree under its child link, each entry reached once.
    std::vector<bool> alcancada(nEntradas, false);
    std::vector<std::uint32_t> pilha;
    if (m_entradas[0].nFilho != kSemEntrada) pilha.push_back(m_entradas[0].nFilho);
    while (!pilha.empty()) {
        const std::uint32_t n = pilha.back();
        pilha.pop_back();
        if (n >= nEntradas || n == 0 || alcancada[n] || m_entradas[n].nTipo == ENTRADA_VAZIA) {
            m_entradas.clear();
            m_filhosRaiz.clear();
            return false;
        }
        alcancada[n] = true;
        m_filhosRaiz.push_back(n);
        for (std::uint32_t lado : {m_entradas[n].nEsquerda, m_entradas[n].nDireita})
            if (lado != kSemEntrada) pilha.push_back(lado);
    }
    return true;
}

bool CArquivoComposto::TemFluxoNaRaiz(std::u16string_view nome) const {
    for (std::uint32_t n : m_filhosRaiz) {
        const Entrada& e = m_entradas[n];
        if (e.nTipo != ENTRADA_FLUXO || e.strNome.size() != nome.size()) continue;
        bool igual = true;
        for (std::size_t i = 0; i < nome.size() && igual; ++i) igual = Maiuscula(e.strNome[i]) == Maiuscula(nome[i]);
        if (igual) return true;
    }
    return false;
}
