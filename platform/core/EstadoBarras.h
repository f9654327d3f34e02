#pragma once
// The layout of the main window's bars (which are shown, where they are docked), kept per
// report type in the settings. Each bar the window had is one entry; where the toolbars sit
// among themselves travels as the window's own bytes. A stored layout comes from outside:
// it is read with every count checked, and a damaged one leaves the state empty.
#include <cstddef>
#include <vector>

struct CDockState {
    struct Barra {
        unsigned nId = 0;     // the bar's id (59392 standard toolbar, 59393 status bar ...)
        bool bVisivel = true;
        int nArea = 0;        // the side it is docked on, as the window numbers it (0: unknown)
        friend bool operator==(const Barra&, const Barra&) = default;
    };

    std::vector<Barra> m_barras;
    std::vector<unsigned char> m_disposicao; // the window's own record of where the toolbars sit

    // No window has that many bars, and no sane record of their places is that long.
    static constexpr std::size_t kMaxBarras = 64;
    static constexpr std::size_t kMaxDisposicao = 64 * 1024;

    void Clear() {
        m_barras.clear();
        m_disposicao.clear();
    }
    bool IsEmpty() const { return m_barras.empty() && m_disposicao.empty(); }
    // The first entry of a bar (null when the state does not record it).
    Barra* Encontrar(unsigned nId);
    const Barra* Encontrar(unsigned nId) const;

    // The bytes stored in the settings, and back: false (and the state empty) for bytes that
    // are not such a record or whose counts do not fit in them.
    std::vector<unsigned char> Serializar() const;
    bool Desserializar(const unsigned char* p, std::size_t n);
    bool Desserializar(const std::vector<unsigned char>& b) { return Desserializar(b.data(), b.size()); }

    friend bool operator==(const CDockState&, const CDockState&) = default;
};
