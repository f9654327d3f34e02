/*
 * Converts text between UTF-8 and Windows-1252 bytes, taking the mapping of single characters from
 * the rtf code-page functions. Towards UTF-8 each byte becomes one code point. The other way,
 * proximo decodes a code point and byteDe finds its byte, or '?' stands in and the result is
 * marked incomplete.
 */
#include "platform/core/Cp1252.h"

#include "platform/core/rtf/PaginasCodigo.h"

#include <cstring>

namespace cp1252 {
namespace {

char32_t codigo(unsigned char b) { return rtf::DecodificarByte(1252, b); }

// Windows-1252 byte for a code point, or -1.
int byteDe(char32_t c) { return c > 0xFFFF ? -1 : rtf::CodificarCaractere(1252, char16_t(c)); }

// Next code point of a UTF-8 text; a malformed sequence yields U+FFFD and one byte.
char32_t proximo(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) { ++i; return b; }
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so they
    // count as malformed.
    int n = (b >= 0xC2 && b < 0xE0) ? 1 : (b >= 0xE0 && b < 0xF0) ? 2 : (b >= 0xF0 && b < 0xF5) ? 3 : -1;
    if (n < 0 || i + n >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask is 0x1F, 0x0F or 0x07 for one, two or three following bytes: C3 A9 gives 3, then (3
    // << 6) | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        c = (c << 6) | (t & 0x3F);
    }
    i += n + 1;
    return c;
}

} // namespace

std::string paraUtf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size());
    for (char ch : bytes) rtf::AnexarUtf8(s, codigo(static_cast<unsigned char>(ch)));
    return s;
}

std::string paraUtf8(const char* campo, std::size_t largura) {
    const void* fim = std::memchr(campo, 0, largura);
    std::size_t n = fim ? static_cast<const char*>(fim) - campo : largura;
    return paraUtf8(std::string_view(campo, n));
}

std::string bytesDeUtf8(std::string_view utf8, bool* pCompleto) {
    std::string out;
    bool completo = true;
    for (std::size_t i = 0; i < utf8.size();) {
        int b = byteDe(proximo(utf8, i));
        if (b < 0) { b = '?'; completo = false; }
        out += char(b);
    }
    if (pCompleto) *pCompleto = completo;
    return out;
}

bool deUtf8(std::string_view utf8, char* campo, std::size_t largura) {
    if (largura == 0) return utf8.empty();
    bool completo = true;
    std::string bytes = bytesDeUtf8(utf8, &completo);
    // One byte is kept for the zero: five characters for a field of four leave three and return
    // false.
    if (bytes.size() > largura - 1) { bytes.resize(largura - 1); completo = false; }
    std::memcpy(campo, bytes.data(), bytes.size());
    campo[bytes.size()] = 0;
    return completo;
}

} // namespace cp1252
