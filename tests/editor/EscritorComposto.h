#pragma once
// A tiny writer of compound files for the tests: a header, one FAT sector, the directory
// in the sectors after it. Offsets are returned so a test can break the file on purpose.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace composto {

inline constexpr std::uint32_t kSemEntrada = 0xFFFFFFFF;
inline constexpr std::uint32_t kFimCadeia = 0xFFFFFFFE;
inline constexpr std::uint32_t kSetorFat = 0xFFFFFFFD;
inline constexpr std::uint32_t kSetorDifat = 0xFFFFFFFC;
inline constexpr std::uint32_t kLivre = 0xFFFFFFFF;

struct Entrada {
    std::u16string nome;
    std::uint8_t tipo; // 1 storage, 2 stream, 5 root
    std::uint32_t esquerda = kSemEntrada, direita = kSemEntrada, filho = kSemEntrada;
};

inline void Poe16(std::vector<unsigned char>& b, std::size_t pos, std::uint16_t v) {
    b[pos] = std::uint8_t(v);
    b[pos + 1] = std::uint8_t(v >> 8);
}
inline void Poe32(std::vector<unsigned char>& b, std::size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = std::uint8_t(v >> (8 * i));
}

// Header fields a test may overwrite.
inline constexpr std::size_t kPosVersao = 26, kPosOrdem = 28, kPosDeslocSetor = 30, kPosSetoresFat = 44,
                             kPosInicioDiretorio = 48, kPosInicioDifat = 68, kPosSetoresDifat = 72, kPosDifat = 76;

inline void Cabecalho(std::vector<unsigned char>& b, std::uint16_t nVersao, std::uint16_t nDesloc) {
    static const unsigned char kAssinatura[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(b.data(), kAssinatura, 8);
    Poe16(b, 24, 0x3E);
    Poe16(b, kPosVersao, nVersao);
    Poe16(b, kPosOrdem, 0xFFFE);
    Poe16(b, kPosDeslocSetor, nDesloc);
    Poe16(b, 32, 6);
    Poe32(b, 56, 4096);
    Poe32(b, 60, kFimCadeia);
    Poe32(b, kPosInicioDifat, kFimCadeia);
    for (int i = 0; i < 109; ++i) Poe32(b, kPosDifat + 4 * i, kLivre);
}

inline void EscreverEntrada(std::vector<unsigned char>& b, std::size_t pos, const Entrada& e) {
    for (std::size_t c = 0; c < e.nome.size() && c < 31; ++c) Poe16(b, pos + 2 * c, e.nome[c]);
    Poe16(b, pos + 64, std::uint16_t((e.nome.size() + 1) * 2));
    b[pos + 66] = e.tipo;
    b[pos + 67] = 1;
    Poe32(b, pos + 68, e.esquerda);
    Poe32(b, pos + 72, e.direita);
    Poe32(b, pos + 76, e.filho);
    Poe32(b, pos + 116, kFimCadeia);
}

struct Arquivo {
    std::vector<unsigned char> bytes;
    std::size_t nSetor = 512;
    std::size_t PosSetor(std::uint32_t n) const { return (n + 1) * nSetor; }
    std::size_t PosFat(std::uint32_t n) const { return PosSetor(0) + 4 * n; }          // FAT entry of sector n
    std::size_t PosEntrada(std::uint32_t n) const { return PosSetor(1) + 128 * n; }    // directory entry n
};

// Entry 0 must be the root. Sector 0 holds the FAT, sectors 1.. the directory.
inline Arquivo Montar(const std::vector<Entrada>& entradas, std::uint16_t nDesloc = 9) {
    Arquivo a;
    a.nSetor = std::size_t(1) << nDesloc;
    const std::size_t nPorSetor = a.nSetor / 128;
    const std::uint32_t nSetoresDir = std::uint32_t((entradas.size() + nPorSetor - 1) / nPorSetor);
    a.bytes.assign(a.PosSetor(1 + nSetoresDir), 0);
    Cabecalho(a.bytes, nDesloc == 9 ? 3 : 4, nDesloc);
    Poe32(a.bytes, kPosSetoresFat, 1);
    Poe32(a.bytes, kPosInicioDiretorio, 1);
    Poe32(a.bytes, kPosDifat, 0);
    for (std::uint32_t i = 0; i < a.nSetor / 4; ++i) Poe32(a.bytes, a.PosFat(i), kLivre);
    Poe32(a.bytes, a.PosFat(0), kSetorFat);
    for (std::uint32_t s = 1; s <= nSetoresDir; ++s) Poe32(a.bytes, a.PosFat(s), s == nSetoresDir ? kFimCadeia : s + 1);
    for (std::size_t i = 0; i < entradas.size(); ++i) EscreverEntrada(a.bytes, a.PosEntrada(std::uint32_t(i)), entradas[i]);
    return a;
}

inline const std::u16string kResumo = u"\x0005SummaryInformation";

// A Word-like file: the root with "WordDocument" and, when asked, the summary stream.
inline Arquivo DocumentoWord(bool bComResumo) {
    std::vector<Entrada> e = {{u"Root Entry", 5}, {u"WordDocument", 2}};
    e[0].filho = 1;
    if (bComResumo) {
        e.push_back({kResumo, 2});
        e[1].direita = 2;
    }
    e.push_back({u"\x0001" u"CompObj", 2});
    e[1].esquerda = std::uint32_t(e.size() - 1);
    return Montar(e);
}

} // namespace composto
