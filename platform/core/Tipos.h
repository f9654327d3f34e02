#pragma once
// Plain types shared by the records and the windows.
#include <cstdint>

using BYTE = std::uint8_t;

// The study file is little-endian by definition; the records are written as they lie in memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the study file format needs a little-endian host");
static_assert(sizeof(int) == 4 && sizeof(double) == 8, "records need 32-bit int and 64-bit double");

// A rectangle in integer coordinates (twips, 0.1 mm or pixels, as the caller says).
struct Retangulo {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Retangulo&, const Retangulo&) = default;
};
