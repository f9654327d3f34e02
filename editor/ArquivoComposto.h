#pragma once
// Reader of structured-storage (compound) files: the header, the FAT (with the DIFAT chain
// beyond the header's 109 entries), the directory, the mini-FAT and the streams' bytes,
// from a file or from memory. Every sector index, chain and tree link is checked against
// the file, so a malformed file is refused (or a damaged stream is not read) and never read
// out of bounds or walked forever. Qt-free: the converter modules use it too.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Signature of a compound file: its first eight bytes.
inline constexpr unsigned char kAssinaturaArquivoComposto[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

class CArquivoComposto {
public:
    enum TipoEntrada : std::uint8_t { ENTRADA_VAZIA = 0, ENTRADA_ARMAZENAMENTO = 1, ENTRADA_FLUXO = 2, ENTRADA_RAIZ = 5 };

    struct Entrada {
        std::u16string strNome;
        std::uint8_t nTipo = ENTRADA_VAZIA;
        std::uint32_t nEsquerda = 0, nDireita = 0, nFilho = 0;
        std::uint32_t nInicio = 0; // first sector (regular or mini) of a stream
        std::uint64_t nTamanho = 0;
        std::uint8_t clsid[16] = {};
    };

    // Limit of a stream read unless the caller gives another: no document the program
    // handles comes near it, and a damaged size cannot make it allocate more.
    static constexpr std::uint64_t kMaxFluxo = std::uint64_t(1) << 30;

    CArquivoComposto();
    ~CArquivoComposto();
    CArquivoComposto(const CArquivoComposto&) = delete;
    CArquivoComposto& operator=(const CArquivoComposto&) = delete;

    // Reads the header, the FAT and the directory of the file at `caminho` (read-only; the
    // file stays open for the stream reads). false when the file cannot be read or is not
    // a well-formed compound file.
    bool Abrir(const std::string& caminho);
    // The same over bytes in memory (copied).
    bool AbrirBytes(const std::uint8_t* p, std::size_t n);

    // Whether the root storage holds a stream of that name (compared as the format does:
    // same length, letters without regard to case).
    bool TemFluxoNaRaiz(std::u16string_view nome) const;

    const std::vector<Entrada>& Entradas() const { return m_entradas; }

    // The entries of a storage's child tree (0 = the root), each once; empty when the
    // storage has none or its tree is malformed.
    std::vector<std::uint32_t> Filhos(std::uint32_t nArmazenamento) const;
    // The child of a storage with that name (compared as above), or -1.
    int Filho(std::uint32_t nArmazenamento, std::u16string_view nome) const;
    // The entry at a path of names separated by '/' from the root, or -1.
    int Procurar(std::u16string_view caminho) const;

    // The bytes of a stream: through the FAT or, below the mini-stream cutoff, through the
    // mini-FAT. false (and `dados` empty) when the entry is no stream, is larger than
    // `nMaximo`, or its chain is broken, cyclic or leaves the file.
    bool LerFluxo(std::uint32_t nEntrada, std::vector<std::uint8_t>& dados, std::uint64_t nMaximo = kMaxFluxo) const;
    bool LerFluxo(std::u16string_view caminho, std::vector<std::uint8_t>& dados, std::uint64_t nMaximo = kMaxFluxo) const;

    class Fonte; // where the bytes come from (a file or memory)

private:
    bool Carregar();
    bool LerCadeia(const std::vector<std::uint32_t>& tabela, std::uint32_t nInicio, std::uint64_t nTamanho,
                   std::size_t nUnidade, std::vector<std::uint8_t>& dados, bool bMini) const;
    bool LerSetor(std::uint32_t n, std::uint8_t* p) const;

    std::unique_ptr<Fonte> m_fonte;
    std::size_t m_nSetor = 512;
    std::uint64_t m_nSetoresArquivo = 0;
    std::uint32_t m_nCorteMini = 4096;
    std::vector<std::uint32_t> m_fat, m_miniFat;
    std::vector<std::uint32_t> m_setoresMini; // the mini-stream's sectors in order (root chain)
    bool m_bMiniValido = false;
    std::vector<Entrada> m_entradas;
    std::vector<std::uint32_t> m_filhosRaiz; // entries reached from the root's child tree
};

// Compares two entry names as the format does (same length, ASCII letters without case).
bool NomesCompostosIguais(std::u16string_view a, std::u16string_view b);
