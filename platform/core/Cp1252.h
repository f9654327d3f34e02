#pragma once
// Texts in study files are Windows-1252 bytes in fixed, zero-terminated fields.
// The windows work in UTF-8; these two functions are the only crossing point.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp1252 {

// Bytes of a field up to its first zero (or the whole field) as UTF-8.
// The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 controls of the same value, so every byte survives a round trip.
std::string paraUtf8(const char* campo, std::size_t largura);
std::string paraUtf8(std::string_view bytes);

// UTF-8 text into a field of `largura` bytes: at most largura - 1 characters, then a
// zero byte; the rest of the field is left as it was. A character Windows-1252 cannot
// hold becomes '?'; malformed UTF-8 bytes become '?' too. Returns false when something
// was replaced or cut.
bool deUtf8(std::string_view utf8, char* campo, std::size_t largura);

// UTF-8 text as Windows-1252 bytes (no terminator), with the same replacement rule.
std::string bytesDeUtf8(std::string_view utf8, bool* pCompleto = nullptr);

template <std::size_t N>
inline std::string paraUtf8(const char (&campo)[N]) { return paraUtf8(campo, N); }
template <std::size_t N>
inline bool deUtf8(std::string_view utf8, char (&campo)[N]) { return deUtf8(utf8, campo, N); }

} // namespace cp1252
