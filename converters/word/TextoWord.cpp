/*
 * Converts text between Windows-1252, UTF-16 and UTF-8. No conversion fails: what cannot be
 * represented becomes '?' in Windows-1252 and U+FFFD in the Unicode forms. The functions keep no
 * state between calls.
 */
#include "converters/word/TextoWord.h"

namespace word {

namespace {
// 0x80-0x9F of Windows-1252; the undefined ones keep their own value.
constexpr char16_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

char16_t DeCp1252(std::uint8_t c) { return (c >= 0x80 && c < 0xA0) ? kAltos[c - 0x80] : char16_t(c); }

// Reverses the table by search: U+2022 is entry 21 and gives 0x95.
std::uint8_t ParaCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return std::uint8_t(c);
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] == c) return std::uint8_t(0x80 + i);
    return '?';
}

std::string Utf8(std::u16string_view t) {
    std::string s;
    s.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        // A pair is joined and its second half consumed here: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. A half on its own becomes U+FFFD.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (t[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            s += char(c);
        } else if (c < 0x800) {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xF0 | (c >> 18));
            s += char(0x80 | ((c >> 12) & 0x3F));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
    }
    return s;
}

std::u16string Utf16(std::string_view s) {
    std::u16string t;
    t.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte says how many continuation bytes follow, -1 marking a byte that cannot
        // lead.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + std::size_t(n) >= s.size() + (n == 0 ? 1 : 0)) {
            if (n != 0) {
                // Only one byte is skipped after an error, so a valid character right behind it is
                // still read.
                t += u'\uFFFD';
                ++i;
                continue;
            }
        }
        // The mask keeps the lead byte's payload, 0x1F, 0x0F or 0x07 for one to three continuation
        // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t v = n == 0 ? c : (c & (0x3F >> n));
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            if (i + std::size_t(k) >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            t += u'\uFFFD';
            ++i;
            continue;
        }
        i += std::size_t(n) + 1;
        // Beyond the 16-bit range the value is split into a surrogate pair of ten bits each.
        if (v >= 0x10000) {
            v -= 0x10000;
            t += char16_t(0xD800 + (v >> 10));
            t += char16_t(0xDC00 + (v & 0x3FF));
        } else {
            t += char16_t(v);
        }
    }
    return t;
}

} // namespace word
