#pragma once
// Small helpers of the Word converter: bounded little-endian reads over a byte buffer, and
// the Windows-1252 code page of the text (through the RTF library's tables).
#include "platform/core/rtf/PaginasCodigo.h"
#include "platform/core/rtf/TextoSimples.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace word {

// A read-only view of bytes whose every read is checked: out of range reads give 0 and
// mark the view as overrun, so a damaged offset never reads outside the buffer.
class Bytes {
public:
    Bytes() = default;
    Bytes(const std::uint8_t* p, std::size_t n) : m_p(p), m_n(n) {}
    explicit Bytes(const std::vector<std::uint8_t>& v) : m_p(v.data()), m_n(v.size()) {}

    std::size_t Tamanho() const { return m_n; }
    const std::uint8_t* Dados() const { return m_p; }
    bool Contem(std::uint64_t pos, std::uint64_t n) const { return pos <= m_n && n <= m_n - pos; }
    std::uint8_t U8(std::uint64_t pos) const { return Contem(pos, 1) ? m_p[pos] : 0; }
    std::uint16_t U16(std::uint64_t pos) const {
        return Contem(pos, 2) ? std::uint16_t(m_p[pos] | (m_p[pos + 1] << 8)) : 0;
    }
    std::int16_t S16(std::uint64_t pos) const { return std::int16_t(U16(pos)); }
    std::uint32_t U32(std::uint64_t pos) const {
        return Contem(pos, 4) ? std::uint32_t(m_p[pos]) | (std::uint32_t(m_p[pos + 1]) << 8) |
                                    (std::uint32_t(m_p[pos + 2]) << 16) | (std::uint32_t(m_p[pos + 3]) << 24)
                              : 0;
    }
    // The part [pos, pos + n), cut to what exists.
    Bytes Parte(std::uint64_t pos, std::uint64_t n) const {
        if (pos >= m_n) return {};
        return Bytes(m_p + pos, std::size_t(std::min<std::uint64_t>(n, m_n - pos)));
    }

private:
    const std::uint8_t* m_p = nullptr;
    std::size_t m_n = 0;
};

// Appends little-endian values.
inline void Poe8(std::vector<std::uint8_t>& b, unsigned v) { b.push_back(std::uint8_t(v)); }
inline void Poe16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void Poe32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
inline void Grava16(std::vector<std::uint8_t>& b, std::size_t pos, unsigned v) {
    b[pos] = std::uint8_t(v);
    b[pos + 1] = std::uint8_t(v >> 8);
}
inline void Grava32(std::vector<std::uint8_t>& b, std::size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = std::uint8_t(v >> (8 * i));
}

inline char16_t DeCp1252(std::uint8_t c) { return rtf::DecodificarByte(1252, c); }
// '?' for a character the code page lacks.
inline std::uint8_t ParaCp1252(char16_t c) {
    const int b = rtf::CodificarCaractere(1252, c);
    return b < 0 ? std::uint8_t('?') : std::uint8_t(b);
}
inline std::string Utf8(std::u16string_view texto) { return rtf::Utf16ParaUtf8(texto); }
inline std::u16string Utf16(std::string_view utf8) { return rtf::Utf8ParaUtf16(utf8); }

} // namespace word
