#pragma once
// Reader of the directory of a structured-storage (compound) file: the header, the FAT
// (with the DIFAT chain beyond the header's 109 entries), the directory chain and its
// entries. Only what the report editor needs to type a Word file: which streams the root
// storage holds. Every sector index, chain and tree link is checked against the file, so
// a malformed file is refused and never read out of bounds or walked forever.
#include <cstdint>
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
        std::uint64_t nTamanho = 0;
    };

    // Reads the header, the FAT and the directory of the file at `caminho` (read-only).
    // false when the file cannot be read or is not a well-formed compound file.
    bool Abrir(const std::string& caminho);

    // Whether the root storage holds a stream of that name (compared as the format does:
    // same length, letters without regard to case).
    bool TemFluxoNaRaiz(std::u16string_view nome) const;

    const std::vector<Entrada>& Entradas() const { return m_entradas; }

private:
    std::vector<Entrada> m_entradas;
    std::vector<std::uint32_t> m_filhosRaiz; // entries reached from the root's child tree
};
