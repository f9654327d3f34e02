#pragma once
// A small generator of Word 6/95 documents for the tests, independent of the converter's
// writer: the text in one piece or fast-saved in two pieces stored out of order (with a
// piece table and a piece modifier list), character and paragraph runs by character
// position, a style sheet with base styles, a font table, extra bytes in the main stream
// (pictures) and extra streams (an object pool).
#include "editor/GravadorComposto.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gerador {

using Bytes = std::vector<std::uint8_t>;

inline void P16(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void P32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
inline void G16(Bytes& b, std::size_t p, unsigned v) {
    b[p] = std::uint8_t(v);
    b[p + 1] = std::uint8_t(v >> 8);
}
inline void G32(Bytes& b, std::size_t p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[p + i] = std::uint8_t(v >> (8 * i));
}

struct Estilo {
    std::string nome;
    unsigned nBase = 0xFFF;
    Bytes papx, chpx; // grpprls
    bool bCaracteres = false; // a character style: no paragraph part
};

struct Execucao {
    std::uint32_t cpFim; // the run ends before this character position
    Bytes grpprl;
    std::uint16_t istd = 0; // paragraph runs
};

struct Documento {
    std::uint16_t nFib = 101;
    std::string texto; // Windows-1252, in reading order
    std::uint32_t nCorteRapido = 0; // > 0: fast-saved, second piece from here stored first
    Bytes prcRapido;                // the modifiers of the second piece (a grpprl), when fast-saved
    std::vector<Execucao> chpx, papx;
    std::vector<Estilo> estilos = {{"Normal", 0xFFF, {}, {}}};
    std::vector<std::string> fontes = {"Times New Roman", "Arial"};
    Bytes extra;                    // appended to the main stream at the returned offset
    std::vector<std::pair<std::u16string, Bytes>> fluxos; // other streams, by path
    bool bResumo = false;           // a summary-information stream, as Word writes
};

inline constexpr std::uint32_t kFcTexto = 0x400;

// The offset in the main stream where `extra` lands.
inline std::uint32_t PosicaoExtra(const Documento& d) {
    return std::uint32_t(kFcTexto + d.texto.size() + 16) & ~1u;
}

inline Bytes Gerar(const Documento& d) {
    Bytes m(kFcTexto, 0);
    // The text: one piece, or the tail first and the head after it.
    const std::uint32_t n = std::uint32_t(d.texto.size());
    const std::uint32_t corte = d.nCorteRapido && d.nCorteRapido < n ? d.nCorteRapido : 0;
    std::uint32_t fcCabeca = kFcTexto, fcCauda = kFcTexto;
    if (corte) {
        fcCauda = kFcTexto;
        m.insert(m.end(), d.texto.begin() + corte, d.texto.end());
        fcCabeca = std::uint32_t(m.size());
        m.insert(m.end(), d.texto.begin(), d.texto.begin() + corte);
    } else {
        m.insert(m.end(), d.texto.begin(), d.texto.end());
    }
    auto fcDe = [&](std::uint32_t cp) { return corte == 0 ? kFcTexto + cp : cp < corte ? fcCabeca + cp : fcCauda + (cp - corte); };
    m.resize(PosicaoExtra(d), 0);
    m.insert(m.end(), d.extra.begin(), d.extra.end());
    while (m.size() % 512) m.push_back(0);

    // Runs by file position: a run crossing the cut becomes two.
    struct R {
        std::uint32_t fcIni, fcFim;
        const Execucao* e;
    };
    auto emFc = [&](const std::vector<Execucao>& v) {
        std::vector<R> r;
        std::uint32_t cp = 0;
        for (const Execucao& e : v) {
            const std::uint32_t fim = std::min(e.cpFim, n);
            if (corte && cp < corte && fim > corte) {
                r.push_back({fcDe(cp), fcDe(corte - 1) + 1, &e});
                r.push_back({fcDe(corte), fcDe(fim - 1) + 1, &e});
            } else if (fim > cp) {
                r.push_back({fcDe(cp), fcDe(fim - 1) + 1, &e});
            }
            cp = fim;
        }
        std::sort(r.begin(), r.end(), [](const R& a, const R& b) { return a.fcIni < b.fcIni; });
        return r;
    };
    // One page per property kind (the tests' documents are small).
    auto pagina = [&](const std::vector<R>& runs, bool bPap) {
        Bytes pag(512, 0);
        const std::size_t crun = runs.size(), nBx = bPap ? 7 : 1;
        std::size_t livre = 511;
        for (std::size_t i = 0; i < crun; ++i) {
            Bytes dados;
            if (bPap) {
                dados.push_back(0);
                P16(dados, runs[i].e->istd);
                dados.insert(dados.end(), runs[i].e->grpprl.begin(), runs[i].e->grpprl.end());
                if (dados.size() % 2 == 0) dados.push_back(0);
                dados[0] = std::uint8_t((dados.size() - 1) / 2);
            } else {
                dados.push_back(std::uint8_t(runs[i].e->grpprl.size()));
                dados.insert(dados.end(), runs[i].e->grpprl.begin(), runs[i].e->grpprl.end());
            }
            livre = (livre - dados.size()) & ~std::size_t(1);
            std::copy(dados.begin(), dados.end(), pag.begin() + std::ptrdiff_t(livre));
            G32(pag, 4 * i, runs[i].fcIni);
            pag[4 * (crun + 1) + nBx * i] = std::uint8_t(livre / 2);
        }
        G32(pag, 4 * crun, runs.empty() ? kFcTexto : runs.back().fcFim);
        pag[511] = std::uint8_t(crun);
        const std::uint16_t pn = std::uint16_t(m.size() / 512);
        m.insert(m.end(), pag.begin(), pag.end());
        Bytes bte;
        P32(bte, runs.empty() ? kFcTexto : runs.front().fcIni);
        P32(bte, runs.empty() ? kFcTexto : runs.back().fcFim);
        P16(bte, pn);
        return bte;
    };
    const Bytes bteChpx = pagina(emFc(d.chpx), false);
    const Bytes btePapx = pagina(emFc(d.papx), true);

    std::vector<std::pair<int, Bytes>> tabelas;
    {
        Bytes s;
        P16(s, 14);
        P16(s, unsigned(d.estilos.size()));
        P16(s, 8);
        for (int i = 0; i < 5; ++i) P16(s, 0);
        for (const Estilo& e : d.estilos) {
            Bytes st;
            P16(st, 0);
            P16(st, (e.bCaracteres ? 2 : 1) | (e.nBase << 4));
            P16(st, e.bCaracteres ? 1 : 2);
            P16(st, 0);
            st.push_back(std::uint8_t(e.nome.size()));
            st.insert(st.end(), e.nome.begin(), e.nome.end());
            st.push_back(0);
            if (st.size() % 2) st.push_back(0);
            if (!e.bCaracteres) {
                P16(st, unsigned(2 + e.papx.size()));
                P16(st, 0);
                st.insert(st.end(), e.papx.begin(), e.papx.end());
                if (st.size() % 2) st.push_back(0);
            }
            P16(st, unsigned(e.chpx.size()));
            st.insert(st.end(), e.chpx.begin(), e.chpx.end());
            P16(s, unsigned(st.size()));
            s.insert(s.end(), st.begin(), st.end());
        }
        tabelas.push_back({1, s});
    }
    tabelas.push_back({12, bteChpx});
    tabelas.push_back({13, btePapx});
    {
        Bytes f(2, 0);
        for (const std::string& nome : d.fontes) {
            f.push_back(std::uint8_t(5 + nome.size() + 1));
            f.push_back(0x16);
            P16(f, 400);
            f.push_back(0);
            f.push_back(0);
            f.insert(f.end(), nome.begin(), nome.end());
            f.push_back(0);
        }
        G16(f, 0, unsigned(f.size()));
        tabelas.push_back({15, f});
    }
    {
        // The field marks' table: where each begins, separates and ends.
        Bytes cps, flds;
        for (std::uint32_t cp = 0; cp < n; ++cp) {
            const unsigned char c = static_cast<unsigned char>(d.texto[cp]);
            if (c < 0x13 || c > 0x15) continue;
            P32(cps, cp);
            flds.push_back(c);
            // The field's type, from its code's first word: an embedded object or a hyperlink.
            const bool bEmbed = d.texto.compare(cp + 1, 7, " EMBED ") == 0;
            flds.push_back(c == 0x13 ? (bEmbed ? 58 : 88) : 0);
        }
        if (!flds.empty()) {
            P32(cps, n);
            cps.insert(cps.end(), flds.begin(), flds.end());
            tabelas.push_back({16, cps});
        }
    }
    if (corte) {
        Bytes clx;
        clx.push_back(1);
        P16(clx, unsigned(d.prcRapido.size()));
        clx.insert(clx.end(), d.prcRapido.begin(), d.prcRapido.end());
        clx.push_back(2);
        Bytes plc;
        P32(plc, 0);
        P32(plc, corte);
        P32(plc, n);
        for (int i = 0; i < 2; ++i) {
            P16(plc, 0);
            P32(plc, i == 0 ? fcCabeca : fcCauda);
            P16(plc, i == 0 || d.prcRapido.empty() ? 0 : 1); // the second piece: modifier list 0
        }
        P32(clx, std::uint32_t(plc.size()));
        clx.insert(clx.end(), plc.begin(), plc.end());
        tabelas.push_back({33, clx});
    }
    for (const auto& [nPar, bytes] : tabelas) {
        while (m.size() % 2) m.push_back(0);
        G32(m, 0x58 + 8 * std::size_t(nPar), std::uint32_t(m.size()));
        G32(m, 0x58 + 8 * std::size_t(nPar) + 4, std::uint32_t(bytes.size()));
        m.insert(m.end(), bytes.begin(), bytes.end());
    }
    G16(m, 0, 0xA5DC);
    G16(m, 2, d.nFib);
    G16(m, 10, corte ? 0x0004 | (1 << 4) : 0); // complex, one quick save
    G32(m, 0x18, kFcTexto);
    G32(m, 0x1C, kFcTexto + n);
    G32(m, 0x20, std::uint32_t(m.size()));
    G32(m, 0x34, n);

    CGravadorComposto g;
    g.AdicionarFluxo(u"WordDocument", m);
    for (const auto& [caminho, bytes] : d.fluxos) g.AdicionarFluxo(caminho, bytes);
    if (d.bResumo) g.AdicionarFluxo(u"\x0005SummaryInformation", Bytes(48, 0));
    return g.Gerar();
}

} // namespace gerador
