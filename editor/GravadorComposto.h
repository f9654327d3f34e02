#pragma once
// Writer of structured-storage (compound) files, version 3: 512-byte sectors, the FAT (with
// DIFAT sectors once it passes the header's 109), the directory as one red-black tree per
// storage, and the mini-stream for streams below 4 096 bytes. Streams are added by path;
// the storages on the way are created. Qt-free, so the converter modules use it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CGravadorComposto {
public:
    CGravadorComposto();

    // Adds (or replaces) the stream at a path of names separated by '/' from the root.
    // Names longer than 31 characters are cut, as the format allows no more.
    void AdicionarFluxo(std::u16string_view caminho, std::vector<std::uint8_t> dados);
    // The class id of a storage (the root is the empty path); created when missing.
    void DefinirClasse(std::u16string_view caminhoArmazenamento, const std::uint8_t clsid[16]);

    // The whole file.
    std::vector<std::uint8_t> Gerar() const;

private:
    struct No {
        std::u16string nome;
        bool bArmazenamento = false;
        std::vector<std::uint8_t> dados;
        std::uint8_t clsid[16] = {};
        std::vector<std::size_t> filhos; // indices into m_nos
    };
    std::size_t Garantir(std::u16string_view caminho, bool bArmazenamentoFinal);
    std::vector<No> m_nos; // 0 is the root
};
