#pragma once
// Colours travel through the program as Windows RGB values (0x00BBGGRR); Qt wants QColor.
#include <QColor>

#include <cstdint>

namespace cores {

constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) | (std::uint32_t(b & 0xFF) << 16);
}

inline QColor paraQt(std::uint32_t cor) {
    return QColor(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
}

inline std::uint32_t deQt(const QColor& cor) {
    return rgb(cor.red(), cor.green(), cor.blue());
}

} // namespace cores
