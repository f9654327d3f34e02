/*
 * Builds a Write document as one byte string laid out in 128-byte pages. Gerar puts down the
 * header page, the text, the character pages, the paragraph pages and the font table in that
 * order, then fills in the header once the positions are known. Chp and Pap encode the properties
 * of one run, and Fkps packs the runs into pages by the file offset where each ends. The picture
 * and object builders return a 40-byte header with its data, ready to be a paragraph's strImagem.
 */
#include "GeradorWrite.h"

#include <algorithm>
#include <map>

namespace gerador_write {

namespace {

constexpr std::size_t kPagina = 128;

// P16 and P32 overwrite bytes at an offset, low byte first, so the string must already reach that
// far; A16 and A32 append instead.
void P16(std::string& s, std::size_t i, unsigned v) {
    s[i] = static_cast<char>(v & 0xFF);
    s[i + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void P32(std::string& s, std::size_t i, std::uint32_t v) {
    P16(s, i, v & 0xFFFF);
    P16(s, i + 2, v >> 16);
}
void A16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void A32(std::string& s, std::uint32_t v) {
    A16(s, v & 0xFFFF);
    A16(s, v >> 16);
}

std::string Chp(const Caracteres& c) {
    std::string b(6, '\0');
    b[0] = 1;
    // The font number is split: its six low bits sit above bold and italic, the next three go to
    // byte 4. Font 70 puts 6 here and 1 there.
    b[1] = static_cast<char>((c.bNegrito ? 1 : 0) | (c.bItalico ? 2 : 0) | ((c.nFonte & 0x3F) << 2));
    b[2] = static_cast<char>(c.nMeiosPontos);
    b[3] = static_cast<char>(c.bSublinhado ? 1 : 0);
    b[4] = static_cast<char>((c.nFonte >> 6) & 7);
    b[5] = static_cast<char>(static_cast<signed char>(c.nPosicao));
    return b;
}

std::string Pap(const FormatoParagrafo& p, bool bGrafico) {
    std::string b(22 + 4 * p.tabulacoes.size(), '\0');
    b[0] = 61;
    b[1] = static_cast<char>(p.nJustificacao);
    P16(b, 4, static_cast<unsigned>(p.nDireito));
    P16(b, 6, static_cast<unsigned>(p.nEsquerdo));
    // A negative first-line indent keeps its low 16 bits in two's complement, so -360 is stored as
    // 0xFE98.
    P16(b, 8, static_cast<unsigned>(p.nPrimeira));
    P16(b, 10, 240);
    b[16] = static_cast<char>(bGrafico ? 0x10 : 0);
    for (std::size_t i = 0; i < p.tabulacoes.size(); ++i) {
        P16(b, 22 + 4 * i, static_cast<unsigned>(p.tabulacoes[i].nPosicao));
        b[24 + 4 * i] = static_cast<char>(p.tabulacoes[i].bDecimal ? 3 : 0);
    }
    return b;
}

// Formatted disk pages for runs (fcLim, property bytes), from byte 128 on.
std::string Fkps(const std::vector<std::pair<std::uint32_t, std::string>>& runs) {
    std::string paginas;
    std::size_t i = 0;
    // Text starts right after the header page, so the first run begins at offset 128.
    std::uint32_t fcPrimeiro = kPagina;
    while (i < runs.size()) {
        std::string pag(kPagina, '\0');
        P32(pag, 0, fcPrimeiro);
        std::size_t fimProps = 127; // properties grow down from here
        // Runs with equal properties share one copy, but only within a page, because the stored
        // offsets are relative to it.
        std::map<std::string, std::size_t> ja;
        unsigned cfod = 0;
        for (; i < runs.size(); ++i) {
            const std::string& prop = runs[i].second;
            std::size_t pos;
            auto it = ja.find(prop);
            // Bytes taken from the page start once this run's 6-byte entry is added. The entries
            // grow up towards the properties; when they would meet, the run is left for the next
            // page. Nine runs with distinct 6-byte properties fit, as 4 + 9 * 13 = 121.
            const std::size_t nFods = 4 + 6 * (cfod + 1);
            if (it != ja.end()) {
                if (nFods > fimProps) break;
                pos = it->second;
            } else {
                if (nFods + 1 + prop.size() > fimProps) break;
                // One byte is kept for the length ahead of the properties: the first 6-byte set
                // has its length at 120 and its data at 121 to 126.
                pos = fimProps - 1 - prop.size();
                pag[pos] = static_cast<char>(prop.size());
                std::copy(prop.begin(), prop.end(), pag.begin() + static_cast<std::ptrdiff_t>(pos + 1));
                fimProps = pos;
                ja[prop] = pos;
            }
            P32(pag, 4 + 6 * cfod, runs[i].first);
            // The offset counts from the first entry at byte 4, so position 120 is stored as 116.
            P16(pag, 8 + 6 * cfod, static_cast<unsigned>(pos - 4));
            ++cfod;
            // If the page fills up here, the next one opens at the offset where this run ended.
            fcPrimeiro = runs[i].first;
        }
        pag[127] = static_cast<char>(cfod);
        paginas += pag;
    }
    return paginas;
}

// Pads with zeros up to a whole page: 300 bytes become 384, and 256 stay as they are.
void Completar(std::string& s) { s.resize((s.size() + kPagina - 1) / kPagina * kPagina, '\0'); }

std::string CabecalhoImagem(unsigned mm, int xExt, int yExt, int nDesloc, int nLargura, int nAltura, std::uint32_t nDados,
                            int mx, int my) {
    std::string h(40, '\0');
    P16(h, 0, mm);
    P16(h, 2, static_cast<unsigned>(xExt));
    P16(h, 4, static_cast<unsigned>(yExt));
    P16(h, 8, static_cast<unsigned>(nDesloc));
    P16(h, 10, static_cast<unsigned>(nLargura));
    P16(h, 12, static_cast<unsigned>(nAltura));
    P16(h, 30, 40);
    P32(h, 32, nDados);
    P16(h, 36, static_cast<unsigned>(mx));
    P16(h, 38, static_cast<unsigned>(my));
    return h;
}

void Texto(std::string& s, const std::string& t) {
    // The length counts the closing zero byte, so the 12 letters of METAFILEPICT are stored as 13.
    A32(s, static_cast<std::uint32_t>(t.size() + 1));
    s += t;
    s += '\0';
}

} // namespace

std::string ImagemMetafile(const std::string& bits, int nLargura, int nAltura, int xExt, int yExt, int nDesloc, int mx,
                           int my) {
    std::string h = CabecalhoImagem(8, xExt, yExt, nDesloc, nLargura, nAltura, static_cast<std::uint32_t>(bits.size()), mx, my);
    return h + bits;
}

std::string ImagemBitmap(int nLarguraPx, int nAlturaPx, int nBytesLinha, const std::string& bits, int nLargura,
                         int nAltura) {
    std::string h = CabecalhoImagem(0xE3, 0, 0, 0, nLargura, nAltura, static_cast<std::uint32_t>(bits.size()), 1000, 1000);
    // These fields lie in bytes that CabecalhoImagem leaves at zero.
    P16(h, 18, static_cast<unsigned>(nLarguraPx));
    P16(h, 20, static_cast<unsigned>(nAlturaPx));
    P16(h, 22, static_cast<unsigned>(nBytesLinha));
    h[24] = 1;
    h[25] = 1;
    return h + bits;
}

std::string FluxoOle(const std::string& strClasse, const std::string& nativo, const std::string& metafile) {
    std::string s;
    A32(s, 0x0501);
    A32(s, 2);
    Texto(s, strClasse);
    Texto(s, "");
    Texto(s, "");
    A32(s, static_cast<std::uint32_t>(nativo.size()));
    s += nativo;
    A32(s, 0x0501);
    A32(s, 5);
    Texto(s, "METAFILEPICT");
    A32(s, 2540); // one inch by half an inch, himetric
    A32(s, static_cast<std::uint32_t>(-1270));
    // The size covers the 8-byte block built below as well as the metafile.
    A32(s, static_cast<std::uint32_t>(8 + metafile.size()));
    std::string mfp(8, '\0');
    P16(mfp, 0, 8);
    P16(mfp, 2, 2540);
    P16(mfp, 4, 1270);
    s += mfp + metafile;
    return s;
}

std::string ObjetoOle(const std::string& strClasse, const std::string& nativo, const std::string& metafile,
                      int nLargura, int nAltura) {
    const std::string fluxo = FluxoOle(strClasse, nativo, metafile);
    std::string h(40, '\0');
    P16(h, 0, 0xE4);
    P16(h, 6, 2); // embedded
    P16(h, 10, static_cast<unsigned>(nLargura));
    P16(h, 12, static_cast<unsigned>(nAltura));
    // The stream is built before the header because its length is recorded here.
    P32(h, 16, static_cast<std::uint32_t>(fluxo.size()));
    P32(h, 24, 1);
    P16(h, 30, 40);
    P16(h, 36, 1000);
    P16(h, 38, 1000);
    return h + fluxo;
}

std::string Gerar(const Arquivo& a) {
    std::string texto;
    std::vector<std::pair<std::uint32_t, std::string>> chps, paps;
    for (const Paragrafo& p : a.paragrafos) {
        // A picture paragraph takes only strImagem: its trechos are not written and no line end is
        // added.
        if (!p.strImagem.empty()) {
            texto += p.strImagem;
            chps.push_back({static_cast<std::uint32_t>(kPagina + texto.size()), Chp({})});
        } else {
            for (std::size_t i = 0; i < p.trechos.size(); ++i) {
                texto += p.trechos[i].texto;
                // The line end belongs to the last run, so character and paragraph runs end at the
                // same offset. A lone "abc" ends at 128 + 3 + 2 = 133.
                if (i + 1 == p.trechos.size()) texto += "\r\n";
                chps.push_back({static_cast<std::uint32_t>(kPagina + texto.size()), Chp(p.trechos[i].c)});
            }
            // A paragraph without trechos still needs its line end and a run to cover it.
            if (p.trechos.empty()) {
                texto += "\r\n";
                chps.push_back({static_cast<std::uint32_t>(kPagina + texto.size()), Chp({})});
            }
        }
        paps.push_back({static_cast<std::uint32_t>(kPagina + texto.size()), Pap(p.p, !p.strImagem.empty())});
    }
    // Taken before the padding, so the end of the text excludes the zeros that fill its last page.
    const std::uint32_t fcMac = static_cast<std::uint32_t>(kPagina + texto.size());
    std::string arq(kPagina, '\0');
    arq += texto;
    Completar(arq);
    arq += Fkps(chps);
    // The division is exact, since the text was padded and Fkps returns whole pages.
    const std::size_t pnPara = arq.size() / kPagina;
    arq += Fkps(paps);
    const std::size_t pnFfntb = arq.size() / kPagina;
    std::string fontes;
    A16(fontes, static_cast<unsigned>(a.fontes.size()));
    for (const Fonte& f : a.fontes) {
        // The two extra bytes are the family and the closing zero: "Arial" gives 7.
        A16(fontes, static_cast<unsigned>(f.strNome.size() + 2));
        fontes += static_cast<char>(f.nFamilia);
        fontes += f.strNome;
        fontes += '\0';
    }
    A16(fontes, 0);
    arq += fontes;
    Completar(arq);
    const std::size_t pnMac = arq.size() / kPagina;
    P16(arq, 0, a.bOle ? 0xBE32 : 0xBE31);
    P16(arq, 4, 0xAB00);
    P32(arq, 14, fcMac);
    P16(arq, 18, static_cast<unsigned>(pnPara));
    // Nothing is written between the paragraph pages and the font table, so these five words all
    // hold the table's page.
    for (std::size_t k = 20; k <= 28; k += 2) P16(arq, k, static_cast<unsigned>(pnFfntb));
    P16(arq, 96, static_cast<unsigned>(pnMac));
    return arq;
}

} // namespace gerador_write
