/*
 * Turns a CDockState, its bars and a block of layout bytes it does not interpret, into one byte
 * record and back. The record holds signature, version, bar count, the bars, the layout's length
 * and the layout, with every word little-endian. Desserializar reads it through Leitor and fills a
 * separate list, so a refused record leaves no bars half loaded. An empty state is written as no
 * bytes at all, and no bytes read back as an empty state.
 */
#include "platform/core/EstadoBarras.h"

#include <algorithm>
#include <cstdint>

namespace {

// "QRXB" and the record's version.
constexpr std::uint32_t kAssinatura = 0x42585251;
// Desserializar accepts this number alone, so changing it makes records already stored unreadable.
constexpr std::uint32_t kVersao = 1;
// Id, visibility byte and side. It must match what Serializar writes for each bar, because the
// count check on reading divides by it.
constexpr std::size_t kBytesBarra = 4 + 1 + 4;

void Gravar32(std::vector<unsigned char>& b, std::uint32_t v) {
    // Low byte first on any machine: 0x00000102 is written as 02 01 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Reads little-endian words from a bounded buffer; once a read runs past the end every later
// one fails as well.
class Leitor {
public:
    Leitor(const unsigned char* p, std::size_t n) : m_p(p), m_n(n) {}
    bool Ler32(std::uint32_t& v) {
        // Compares with what is left instead of adding to m_i; the unsigned subtraction relies on
        // m_i never passing m_n.
        if (m_n - m_i < 4) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) v |= std::uint32_t(m_p[m_i + k]) << (8 * k);
        m_i += 4;
        return true;
    }
    bool Ler8(unsigned char& v) {
        if (m_i >= m_n) return false;
        v = m_p[m_i++];
        return true;
    }
    std::size_t Restante() const { return m_n - m_i; }
    const unsigned char* Atual() const { return m_p + m_i; }
    void Avancar(std::size_t k) { m_i += k; }

private:
    const unsigned char* m_p;
    std::size_t m_n;
    std::size_t m_i = 0;
};

} // namespace

CDockState::Barra* CDockState::Encontrar(unsigned nId) {
    auto it = std::find_if(m_barras.begin(), m_barras.end(), [nId](const Barra& b) { return b.nId == nId; });
    return it == m_barras.end() ? nullptr : &*it;
}

const CDockState::Barra* CDockState::Encontrar(unsigned nId) const {
    return const_cast<CDockState*>(this)->Encontrar(nId);
}

std::vector<unsigned char> CDockState::Serializar() const {
    std::vector<unsigned char> b;
    if (IsEmpty()) return b;
    const std::size_t nBarras = std::min(m_barras.size(), kMaxBarras);
    // A layout over the limit is dropped whole, while surplus bars are cut from the end of the
    // list.
    const std::size_t nDisposicao = m_disposicao.size() <= kMaxDisposicao ? m_disposicao.size() : 0;
    // The 16 covers the four single words: signature, version, bar count and layout length.
    b.reserve(16 + nBarras * kBytesBarra + nDisposicao);
    Gravar32(b, kAssinatura);
    Gravar32(b, kVersao);
    Gravar32(b, std::uint32_t(nBarras));
    for (std::size_t i = 0; i < nBarras; ++i) {
        Gravar32(b, m_barras[i].nId);
        b.push_back(m_barras[i].bVisivel ? 1 : 0);
        Gravar32(b, std::uint32_t(m_barras[i].nArea));
    }
    Gravar32(b, std::uint32_t(nDisposicao));
    b.insert(b.end(), m_disposicao.begin(), m_disposicao.begin() + std::ptrdiff_t(nDisposicao));
    return b;
}

bool CDockState::Desserializar(const unsigned char* p, std::size_t n) {
    Clear();
    if (n == 0) return true; // nothing stored: an empty layout
    Leitor l(p, n);
    std::uint32_t nAssinatura = 0, nVersao = 0, nBarras = 0;
    // The count is held against the bytes left before the list is allocated: with 30 bytes left,
    // 30 / 9 allows at most 3 bars.
    if (!l.Ler32(nAssinatura) || nAssinatura != kAssinatura || !l.Ler32(nVersao) || nVersao != kVersao ||
        !l.Ler32(nBarras) || nBarras > kMaxBarras || nBarras > l.Restante() / kBytesBarra)
        return false;
    std::vector<Barra> barras(nBarras);
    for (Barra& b : barras) {
        std::uint32_t nId = 0, nArea = 0;
        unsigned char bVisivel = 0;
        // These three results need no test, since the count check has already shown nine bytes to
        // be there for each bar.
        l.Ler32(nId);
        l.Ler8(bVisivel);
        l.Ler32(nArea);
        b.nId = nId;
        b.bVisivel = bVisivel != 0;
        b.nArea = nArea <= 0xFF ? int(nArea) : 0; // a side no window has: unknown
    }
    std::uint32_t nDisposicao = 0;
    // The layout must use up the rest exactly, so both a cut record and one with extra bytes are
    // refused.
    if (!l.Ler32(nDisposicao) || nDisposicao > kMaxDisposicao || nDisposicao != l.Restante()) return false;
    m_barras = std::move(barras);
    m_disposicao.assign(l.Atual(), l.Atual() + nDisposicao);
    return true;
}
