#include "platform/core/Cp1252.h"

#include <cstring>

namespace cp1252 {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr char32_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codigo(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kAlto[b - 0x80] : char32_t(b);
}

void anexarUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Windows-1252 byte for a code point, or -1.
int byteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == c) return 0x80 + i;
    return -1;
}

// Next code point of a UTF-8 text; a malformed sequence yields U+FFFD and one byte.
char32_t proximo(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) { ++i; return b; }
    int n = (b >= 0xC2 && b < 0xE0) ? 1 : (b >= 0xE0 && b < 0xF0) ? 2 : (b >= 0xF0 && b < 0xF5) ? 3 : -1;
    if (n < 0 || i + n >= s.size()) {
        ++i;
        return 0xFFFD;
    }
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
    for (char ch : bytes) anexarUtf8(s, codigo(static_cast<unsigned char>(ch)));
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
    if (bytes.size() > largura - 1) { bytes.resize(largura - 1); completo = false; }
    std::memcpy(campo, bytes.data(), bytes.size());
    campo[bytes.size()] = 0;
    return completo;
}

} // namespace cp1252
