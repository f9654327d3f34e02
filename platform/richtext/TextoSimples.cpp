/*
 * Converts plain text between raw bytes and QString for the three encodings of CodificacaoTexto.
 * DetectarCodificacao can pick the encoding from the bytes, and its answer is then handed to
 * DecodificarTexto and later to CodificarTexto. Windows-1252 goes through the cp1252 helpers by
 * way of UTF-8, while code page 850 uses kCp850 here in both directions.
 */
#include "platform/richtext/TextoSimples.h"

#include "platform/core/Cp1252.h"

#include <QStringDecoder>

#include <array>

namespace {

// Code page 850 (MS-DOS Latin 1), bytes 0x80-0xFF.
constexpr std::array<char16_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Each byte yields exactly one UTF-16 unit, so the string is sized once and filled in place. Bytes
// below 0x80 are ASCII; byte 0xB0 reads kCp850[0x30], which is 0x2591. The unsigned char loop
// variable keeps high bytes from becoming negative indexes.
QString DeCp850(std::string_view b) {
    QString s;
    s.resize(static_cast<qsizetype>(b.size()));
    QChar* d = s.data();
    for (unsigned char c : b) *d++ = QChar(c < 0x80 ? char16_t(c) : kCp850[c - 0x80]);
    return s;
}

std::string ParaCp850(const QString& s) {
    std::string r;
    r.reserve(static_cast<std::size_t>(s.size()));
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            r += char(u);
            continue;
        }
        // Stays '?' when the search finds nothing. U+00E9 sits at index 2 and becomes byte 0x82.
        char c = '?';
        for (std::size_t i = 0; i < kCp850.size(); ++i)
            if (kCp850[i] == u) {
                c = char(0x80 + i);
                break;
            }
        r += c;
    }
    return r;
}

} // namespace

CodificacaoTexto DetectarCodificacao(std::string_view bytes) {
    // The decoder converts lazily: only turning the result into a QString runs it, so hasError()
    // means nothing before that. Empty or pure ASCII input counts as UTF-8, and Cp850 is never
    // returned, so a caller must choose it.
    QStringDecoder d(QStringDecoder::Utf8);
    (void)d.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))).operator QString();
    return d.hasError() ? CodificacaoTexto::Cp1252 : CodificacaoTexto::Utf8;
}

QString DecodificarTexto(std::string_view bytes, CodificacaoTexto cod) {
    switch (cod) {
    case CodificacaoTexto::Cp1252: return QString::fromStdString(cp1252::paraUtf8(bytes));
    case CodificacaoTexto::Cp850: return DeCp850(bytes);
    default: break;
    }
    // Drops the byte-order mark so that it does not count as text; CodificarTexto does not write
    // one back.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string CodificarTexto(const QString& texto, CodificacaoTexto cod) {
    switch (cod) {
    case CodificacaoTexto::Cp1252: return cp1252::bytesDeUtf8(texto.toStdString());
    case CodificacaoTexto::Cp850: return ParaCp850(texto);
    default: return texto.toStdString();
    }
}
