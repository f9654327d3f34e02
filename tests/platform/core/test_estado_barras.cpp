// The stored bar layout: what is written reads back, and bytes from outside that are not such
// a record, or whose counts do not fit in them, leave the layout empty.
#include "platform/core/EstadoBarras.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

CDockState Exemplo() {
    CDockState e;
    e.m_barras = {{59392, true, 4}, {32839, false, 4}, {59393, true, 0}};
    e.m_disposicao = {0xFF, 0, 7};
    return e;
}

void Por32(std::vector<unsigned char>& b, std::size_t i, std::uint32_t v) {
    for (std::size_t k = 0; k < 4; ++k) b.at(i + k) = static_cast<unsigned char>(v >> (8 * k));
}

TEST(EstadoBarras, WhatIsWrittenReadsBackAndEmptyIsNoBytes) {
    const CDockState e = Exemplo();
    CDockState lido;
    ASSERT_TRUE(lido.Desserializar(e.Serializar()));
    EXPECT_EQ(lido, e);
    EXPECT_EQ(lido.Encontrar(32839)->bVisivel, false);
    EXPECT_EQ(lido.Encontrar(1234), nullptr);

    EXPECT_TRUE(CDockState().Serializar().empty());
    EXPECT_TRUE(lido.Desserializar(std::vector<unsigned char>{}));
    EXPECT_TRUE(lido.IsEmpty());
}

TEST(EstadoBarras, DamagedBytesLeaveTheLayoutEmpty) {
    const std::vector<unsigned char> bom = Exemplo().Serializar();
    struct Caso {
        const char* nome;
        std::vector<unsigned char> bytes;
    };
    std::vector<Caso> casos;
    auto com = [&](const char* nome, auto mudar) {
        std::vector<unsigned char> b = bom;
        mudar(b);
        casos.push_back({nome, b});
    };
    com("other signature", [](auto& b) { b[0] ^= 1; });
    com("later version", [](auto& b) { Por32(b, 4, 2); });
    com("huge bar count", [](auto& b) { Por32(b, 8, 0xFFFFFFFF); });
    com("more bars than the bound", [](auto& b) { Por32(b, 8, std::uint32_t(CDockState::kMaxBarras + 1)); });
    com("more bars than bytes", [](auto& b) { Por32(b, 8, 4); });
    com("placement longer than the bytes", [](auto& b) { Por32(b, 12 + 3 * 9, 1000); });
    com("bytes after the placement", [](auto& b) { b.push_back(0); });
    com("cut short", [](auto& b) { b.resize(b.size() - 5); });
    com("old window-only form", [](auto& b) { b = {0, 0, 0, 0xFF, 1}; });
    for (const Caso& c : casos) {
        CDockState e = Exemplo();
        EXPECT_FALSE(e.Desserializar(c.bytes)) << c.nome;
        EXPECT_TRUE(e.IsEmpty()) << c.nome;
    }
}

TEST(EstadoBarras, UnknownBarsAndSidesAreKeptAsData) {
    // A bar no window of this program has is carried (the frame ignores it); a side beyond any
    // a window numbers reads as unknown.
    CDockState e;
    e.m_barras = {{4242, true, 2}};
    std::vector<unsigned char> b = e.Serializar();
    Por32(b, 12 + 5, 0x10000);
    CDockState lido;
    ASSERT_TRUE(lido.Desserializar(b));
    ASSERT_EQ(lido.m_barras.size(), 1u);
    EXPECT_EQ(lido.m_barras[0].nId, 4242u);
    EXPECT_EQ(lido.m_barras[0].nArea, 0);
}

} // namespace
