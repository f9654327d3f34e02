/*
 * Converts plain text between bytes, UTF-16 and the paragraph model of the editor. Detection walks
 * the bytes as UTF-8 and falls back to Windows-1252; decoding and encoding then either go through
 * the UTF-8 helpers or look up one byte per character in the code page tables. The MS-DOS
 * conversions skip UTF-16 strings and map byte to byte in a copy. The document functions split
 * text into paragraphs at line ends and join them again, so they work on text that is already
 * decoded.
 */
#include "platform/core/rtf/TextoSimples.h"

#include "platform/core/rtf/PaginasCodigo.h"

namespace rtf {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the valid UTF-8 sequence at s[i] and its code point, or 0 when malformed
// (overlong forms, surrogates and values beyond U+10FFFF are malformed).
std::size_t sequenciaUtf8(std::string_view s, std::size_t i, char32_t& c) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) { c = b; return 1; }
    std::size_t n;
    char32_t minimo;
    // Lead bytes C0 and C1 are left out because they could only start overlong forms; `minimo`
    // catches the remaining overlong forms once the value is known.
    if (b >= 0xC2 && b < 0xE0) { n = 2; c = b & 0x1F; minimo = 0x80; }
    else if (b >= 0xE0 && b < 0xF0) { n = 3; c = b & 0x0F; minimo = 0x800; }
    else if (b >= 0xF0 && b < 0xF5) { n = 4; c = b & 0x07; minimo = 0x10000; }
    else return 0;
    // The caller keeps i below s.size(), so the subtraction cannot wrap; a sequence cut off by the
    // end of the text counts as malformed.
    if (s.size() - i < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        c = (c << 6) | (t & 0x3F);
    }
    // E0 80 80, for example, decodes to 0, which is below the 0x800 minimum for three bytes, and
    // is refused.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
    return n;
}

void anexarUtf16(std::u16string& s, char32_t c) {
    if (c < 0x10000) {
        s += char16_t(c);
    } else {
        // U+1F600 leaves 0xF600 here: the top ten bits give D83D and the low ten DE00.
        c -= 0x10000;
        s += char16_t(0xD800 + (c >> 10));
        s += char16_t(0xDC00 + (c & 0x3FF));
    }
}

// Next code point of UTF-16 text; an unpaired surrogate yields -1.
long proximoUtf16(std::u16string_view s, std::size_t& i) {
    // The index moves on before the unit is judged, so a caller's loop advances past an unpaired
    // surrogate too. Needs i < s.size().
    char16_t u = s[i++];
    if (u < 0xD800 || u >= 0xE000) return u;
    if (u < 0xDC00 && i < s.size() && s[i] >= 0xDC00 && s[i] < 0xE000)
        return 0x10000 + ((long(u) - 0xD800) << 10) + (long(s[i++]) - 0xDC00);
    return -1;
}


int paginaDe(Codificacao cod) { return cod == Codificacao::Dos850 ? 850 : 1252; }

// A look-alike in the other page for a character it lacks, or '?'.
char semelhante(char16_t c) {
    switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0x2039: case 0x203A: return '\'';
    case 0x201C: case 0x201D: case 0x201E: return '"';
    case 0x2013: case 0x2014: case 0x2500: case 0x2550: return '-';
    case 0x2502: case 0x2551: return '|';
    case 0x2022: case 0x2026: return '.';
    case 0x02C6: return '^';
    case 0x02DC: return '~';
    default: break;
    }
    if (c >= 0x2500 && c < 0x2580) return '+'; // corners, crossings, tees
    return '?';
}

// Works on a copy of the same length and replaces bytes in place, which keeps the one byte for one
// byte rule; even a character without a counterpart yields a single byte.
std::string converterBytes(std::string_view bytes, int nDe, int nPara) {
    std::string out(bytes);
    for (char& ch : out) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) continue;
        char16_t c = DecodificarByte(nDe, b);
        int novo = CodificarCaractere(nPara, c);
        ch = novo >= 0 ? char(novo) : semelhante(c);
    }
    return out;
}

} // namespace

Codificacao DetectarCodificacao(std::string_view bytes) {
    bool bBom = bytes.starts_with(kBom);
    for (std::size_t i = bBom ? kBom.size() : 0; i < bytes.size();) {
        // ASCII stretches are most of any text: skip them eight bytes at a time.
        while (i + 8 <= bytes.size()) {
            bool ascii = true;
            for (std::size_t k = 0; k < 8; ++k) ascii &= static_cast<unsigned char>(bytes[i + k]) < 0x80;
            if (!ascii) break;
            i += 8;
        }
        // The eight-byte strides can end exactly at the end of the text, where sequenciaUtf8 would
        // have no byte to read.
        if (i >= bytes.size()) break;
        char32_t c;
        std::size_t n = sequenciaUtf8(bytes, i, c);
        // A single malformed sequence anywhere decides for Windows-1252, even after a byte-order
        // mark. Empty input gets through as Utf8.
        if (n == 0) return Codificacao::Windows1252;
        i += n;
    }
    return bBom ? Codificacao::Utf8ComBom : Codificacao::Utf8;
}

std::u16string DecodificarTexto(std::string_view bytes, Codificacao cod) {
    std::u16string s;
    s.reserve(bytes.size());
    if (cod == Codificacao::Utf8 || cod == Codificacao::Utf8ComBom) {
        if (cod == Codificacao::Utf8ComBom && bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
        for (std::size_t i = 0; i < bytes.size();) {
            char32_t c;
            std::size_t n = sequenciaUtf8(bytes, i, c);
            // Only one byte is skipped, so decoding picks up again at the next possible lead byte:
            // E2 82 41 gives U+FFFD, U+FFFD, 'A'.
            if (n == 0) { c = 0xFFFD; n = 1; }
            anexarUtf16(s, c);
            i += n;
        }
        return s;
    }
    int nPagina = paginaDe(cod);
    for (char ch : bytes) s += DecodificarByte(nPagina, static_cast<unsigned char>(ch));
    return s;
}

std::string CodificarTexto(std::u16string_view texto, Codificacao cod, bool* pCompleto) {
    std::string out;
    bool completo = true;
    if (cod == Codificacao::Utf8 || cod == Codificacao::Utf8ComBom) {
        out.reserve(texto.size() + 3);
        if (cod == Codificacao::Utf8ComBom) out += kBom;
        for (std::size_t i = 0; i < texto.size();) {
            long c = proximoUtf16(texto, i);
            if (c < 0) { out += '?'; completo = false; }
            else AnexarUtf8(out, char32_t(c));
        }
    } else {
        int nPagina = paginaDe(cod);
        out.reserve(texto.size());
        // Goes unit by unit, so a character beyond U+FFFF is looked up as two separate surrogates.
        for (char16_t c : texto) {
            int b = CodificarCaractere(nPagina, c);
            if (b < 0) { b = '?'; completo = false; }
            out += char(b);
        }
    }
    if (pCompleto) *pCompleto = completo;
    return out;
}

std::string Utf16ParaUtf8(std::u16string_view texto) {
    std::string out;
    out.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        long c = proximoUtf16(texto, i);
        AnexarUtf8(out, c < 0 ? char32_t(0xFFFD) : char32_t(c));
    }
    return out;
}

std::u16string Utf8ParaUtf16(std::string_view texto) { return DecodificarTexto(texto, Codificacao::Utf8); }

std::string Oem850ParaAnsi(std::string_view bytes) { return converterBytes(bytes, 850, 1252); }
std::string AnsiParaOem850(std::string_view bytes) { return converterBytes(bytes, 1252, 850); }

Documento DocumentoDeTexto(std::u16string_view texto) {
    Documento doc;
    Paragrafo par;
    std::size_t inicio = 0;
    auto fechar = [&](std::size_t fim) {
        // An empty line becomes a paragraph without runs, not one with an empty run.
        if (fim > inicio) {
            Trecho& t = par.trechos.emplace_back();
            t.texto.assign(texto.substr(inicio, fim - inicio));
        }
        doc.paragrafos.push_back(std::move(par));
        par = Paragrafo{};
    };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'\r' && texto[i] != u'\n') continue;
        fechar(i);
        // CR LF counts as one end, while LF CR counts as two.
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        inicio = i + 1;
    }
    // Closes the text after the last line end, so empty text gives one empty paragraph and "a\r\n"
    // gives two paragraphs.
    fechar(texto.size());
    return doc;
}

std::u16string TextoDeDocumento(const Documento& doc) {
    std::u16string out;
    for (std::size_t p = 0; p < doc.paragrafos.size(); ++p) {
        if (p) out += u"\r\n";
        for (const Trecho& t : doc.paragrafos[p].trechos) {
            if (t.nEmbutido >= 0) continue;
            for (char16_t c : t.texto) {
                if (c == u'\u2028') out += u"\r\n";
                else if (c != u'\uFFFC') out += c;
            }
        }
    }
    return out;
}

} // namespace rtf
