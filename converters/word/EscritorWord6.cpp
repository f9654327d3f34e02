/*
 * Turns a rich-text document into a Word 6 binary file held in memory. Gerar reserves room for the
 * header, appends the text, the property pages, the pictures, the section and the tables to one
 * stream, and at the end goes back to fill in the header with their offsets. Caracteres and
 * Paragrafo encode formats as property bytes, Acrescentar gathers them into runs and Paginas packs
 * the runs into pages. They share the stream, whose size is the next free offset, and the font
 * list, which grows while formats are encoded and so has to be written after them.
 */
#include "converters/word/EscritorWord6.h"

#include "converters/word/ImagemWord.h"
#include "converters/word/SprmsWord.h"
#include "converters/word/TextoWord.h"
#include "editor/GravadorComposto.h"

#include <algorithm>
#include <map>

namespace word {

namespace {

// Property pages have this size and start at a multiple of it, because the bin tables name them by
// page number and not by offset.
constexpr std::size_t kPagina = 512;
// The text starts here, right after the header. The highest header entry written, table 31, ends
// at 0x58 + 8 * 32 = 344, well inside these 768 bytes.
constexpr std::uint32_t kFcMin = 0x300;
constexpr std::uint16_t kNFib = 101;
constexpr std::uint8_t kClsidWord6[16] = {0x00, 0x09, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Word 6 sprm codes written here.
enum : std::uint8_t {
    // A reader learns the operand's size from the code alone, so each code has to be written with
    // the matching form: one byte, two bytes, or a count byte followed by the data.
    sprmPJc = 5, sprmPAnld = 12, sprmPNLvlAnm = 13, sprmPChgTabsPapx = 15, sprmPDxaRight = 16, sprmPDxaLeft = 17,
    sprmPDxaLeft1 = 19, sprmCPicLocation = 68, sprmCFBold = 85, sprmCFItalic = 86, sprmCFStrike = 87, sprmCFtc = 93,
    sprmCKul = 94, sprmCIco = 98, sprmCHps = 99, sprmCHpsPos = 101, sprmCFSpec = 117,
    sprmSXaPage = 164, sprmSYaPage = 165, sprmSDxaLeft = 166, sprmSDxaRight = 167, sprmSDyaTop = 168, sprmSDyaBottom = 169,
};

using Grpprl = std::vector<std::uint8_t>;

void Sprm8(Grpprl& g, std::uint8_t s, unsigned v) {
    g.push_back(s);
    g.push_back(std::uint8_t(v));
}
void Sprm16(Grpprl& g, std::uint8_t s, int v) {
    g.push_back(s);
    // Out-of-range values stop at the limit instead of changing sign: 40000 becomes 32767, not
    // -25536. Negative values go out in two's complement, -360 as 0xFE98.
    Poe16(g, unsigned(std::clamp(v, -32768, 32767)) & 0xFFFF);
}

// A run of the text with one set of properties: [fcIni, fcFim).
struct Execucao {
    // Offsets in the stream, so they include kFcMin; the first character is at 0x300.
    std::uint32_t fcIni, fcFim;
    Grpprl grpprl;
};

// Good for one document and one call: Gerar moves the stream out at the end, and the document is
// held by reference, so it must outlive the writer.
class Escritor {
public:
    explicit Escritor(const rtf::Documento& doc) : m_doc(doc) {}
    std::vector<std::uint8_t> Gerar();

private:
    int Fonte(const rtf::FormatoCaracteres& f);
    Grpprl Caracteres(const rtf::FormatoCaracteres& f, int nFcPic);
    Grpprl Paragrafo(const rtf::FormatoParagrafo& fp);
    void Acrescentar(std::vector<Execucao>& v, std::uint32_t fcIni, std::uint32_t fcFim, Grpprl g);
    // Property pages from `execucoes`, appended to the stream; returns the bin table.
    std::vector<std::uint8_t> Paginas(const std::vector<Execucao>& execucoes, bool bPap);

    const rtf::Documento& m_doc;
    std::vector<std::uint8_t> m_fluxo;
    // The position in this list is the font number that the properties store, so entries may be
    // added at the end but not reordered or removed.
    std::vector<rtf::Fonte> m_fontes;
    std::map<std::pair<std::string, int>, int> m_indiceFontes;
};

// Returns the font's number, adding it on first use. An empty face counts as Times New Roman.
// Pitch and family are not part of the key, so the first format seen with a given name and
// character set decides them.
int Escritor::Fonte(const rtf::FormatoCaracteres& f) {
    const std::string nome = f.strFace.empty() ? std::string("Times New Roman") : f.strFace;
    const auto chave = std::make_pair(nome, int(f.nCharSet));
    if (auto it = m_indiceFontes.find(chave); it != m_indiceFontes.end()) return it->second;
    rtf::Fonte fonte{nome, f.nCharSet, f.nPitchFamilia};
    if (f.strFace.empty()) fonte.nPitchFamilia = 0x12; // roman, variable pitch
    m_fontes.push_back(fonte);
    return m_indiceFontes[chave] = int(m_fontes.size() - 1);
}

// Properties go out in a fixed order, so equal formats give equal bytes, which Acrescentar and
// Paginas rely on when they compare them. The font and size are written for any format, so the
// result is not empty. A non-negative `nFcPic` makes the character a picture whose data is at that
// offset.
Grpprl Escritor::Caracteres(const rtf::FormatoCaracteres& f, int nFcPic) {
    Grpprl g;
    if (f.bNegrito) Sprm8(g, sprmCFBold, 1);
    if (f.bItalico) Sprm8(g, sprmCFItalic, 1);
    if (f.bTachado) Sprm8(g, sprmCFStrike, 1);
    if (f.bSublinhado) Sprm8(g, sprmCKul, 1);
    Sprm16(g, sprmCFtc, Fonte(f));
    // From twips to half-points, rounded: 240 gives 24 (12 points), and 235 gives 24 as well. The
    // lower limit is one point.
    Sprm16(g, sprmCHps, std::clamp((f.nAltura + 5) / 10, 2, 3276));
    if (f.nDeslocamento != 0) Sprm16(g, sprmCHpsPos, f.nDeslocamento / 10);
    if (!f.bCorAutomatica) Sprm8(g, sprmCIco, unsigned(IcoMaisProximo(f.cor)));
    if (nFcPic >= 0) {
        Sprm8(g, sprmCFSpec, 1);
        g.push_back(sprmCPicLocation);
        // This property has a variable length, so a count byte precedes the four-byte offset.
        g.push_back(4);
        Poe32(g, std::uint32_t(nFcPic));
    }
    return g;
}

Grpprl Escritor::Paragrafo(const rtf::FormatoParagrafo& fp) {
    Grpprl g;
    switch (fp.alinhamento) {
    case rtf::Alinhamento::Centro: Sprm8(g, sprmPJc, 1); break;
    case rtf::Alinhamento::Direita: Sprm8(g, sprmPJc, 2); break;
    case rtf::Alinhamento::Justificado: Sprm8(g, sprmPJc, 3); break;
    default: break;
    }
    // The first line starts at nRecuoInicial, the others nDeslocamento further.
    const int nEsquerda = fp.nRecuoInicial + fp.nDeslocamento;
    // Word measures the first line from the left indent. With nRecuoInicial 0 and nDeslocamento
    // 360, the left indent is 360 and the first line is at -360 from it, back at 0.
    if (nEsquerda) Sprm16(g, sprmPDxaLeft, nEsquerda);
    if (fp.nDeslocamento) Sprm16(g, sprmPDxaLeft1, -fp.nDeslocamento);
    if (fp.nRecuoDireito) Sprm16(g, sprmPDxaRight, fp.nRecuoDireito);
    if (!fp.tabulacoes.empty()) {
        const std::size_t n = std::min<std::size_t>(fp.tabulacoes.size(), rtf::kMaxTabulacoes);
        g.push_back(sprmPChgTabsPapx);
        // Bytes that follow: the two counts, then two for the position and one for the kind of
        // each tab. Three tabs give 11. The value fits its byte up to 84 tabs, which bounds
        // kMaxTabulacoes.
        g.push_back(std::uint8_t(2 + 3 * n));
        g.push_back(0); // nothing deleted
        g.push_back(std::uint8_t(n));
        for (std::size_t i = 0; i < n; ++i) Poe16(g, unsigned(std::clamp(fp.tabulacoes[i], 0, 31680)));
        for (std::size_t i = 0; i < n; ++i) g.push_back(0); // left tabs, no leader
    }
    if (fp.bMarcador) {
        // A bulleted list: the bullet of the Symbol font before the text.
        Sprm8(g, sprmPNLvlAnm, 11);
        g.push_back(sprmPAnld);
        g.push_back(84);
        std::vector<std::uint8_t> anld(84, 0);
        anld[0] = 23;   // bullet
        anld[1] = 1;    // one character before the number
        anld[2] = 1;
        anld[3] = 0x08; // hanging
        // Asking for the font here also puts Symbol in the font table, so a document without
        // bullets does not list it.
        Grava16(anld, 6, unsigned(Fonte({.nCharSet = 2, .strFace = "Symbol"})));
        Grava16(anld, 8, 0);
        Grava16(anld, 10, 1);
        Grava16(anld, 12, 360);
        // The bullet's code in the Symbol font.
        Grava16(anld, 20, 0xB7);
        g.insert(g.end(), anld.begin(), anld.end());
    }
    return g;
}

// Appends a run, or extends the last one when it ends where this one starts and has the same
// properties: bold [0x300, 0x305) and bold [0x305, 0x309) become [0x300, 0x309). Empty runs are
// dropped. Calls have to come in text order, since the last run is the one compared.
void Escritor::Acrescentar(std::vector<Execucao>& v, std::uint32_t fcIni, std::uint32_t fcFim, Grpprl g) {
    if (fcFim <= fcIni) return;
    if (!v.empty() && v.back().grpprl == g && v.back().fcFim == fcIni) v.back().fcFim = fcFim;
    else v.push_back({fcIni, fcFim, std::move(g)});
}

// A page holds the run offsets and then one entry per run at its start, the properties stacked
// downwards from its end, and the run count in its last byte. It is full when the two areas would
// meet. The runs must adjoin, because a page stores their starts and just one end.
std::vector<std::uint8_t> Escritor::Paginas(const std::vector<Execucao>& execucoes, bool bPap) {
    while (m_fluxo.size() % kPagina) m_fluxo.push_back(0);
    std::vector<std::uint32_t> fcs;
    std::vector<std::uint16_t> pns;
    // Size of a run's entry: the place of its properties in one byte, followed for paragraphs by
    // six bytes left at zero.
    const std::size_t nBx = bPap ? 7 : 1;
    std::size_t i = 0;
    while (i < execucoes.size()) {
        std::vector<std::uint8_t> pag(kPagina, 0);
        std::vector<std::size_t> idx; // runs in this page
        std::vector<std::size_t> offs;
        std::size_t fimLivre = kPagina - 1; // grpprls are placed downwards from here
        // Properties already on the page, by their bytes: a repeat points at the same place.
        std::map<std::string, std::size_t> repetidos;
        while (i < execucoes.size()) {
            const Execucao& e = execucoes[i];
            // What a page stores for the run: the count byte (and, for paragraphs, the
            // two-byte style, 0) and the grpprl.
            const std::size_t nCabecalho = bPap ? 3 : 1;
            std::string dados(nCabecalho + e.grpprl.size(), '\0');
            std::copy(e.grpprl.begin(), e.grpprl.end(), dados.begin() + std::ptrdiff_t(nCabecalho));
            // Characters count bytes, paragraphs count the words after this byte: a six-byte
            // grpprl with its style gives (9 - 1) / 2 = 4. An odd paragraph grpprl would lose its
            // last byte, hence the padding in Gerar.
            dados[0] = char(bPap ? (dados.size() - 1) / 2 : e.grpprl.size());
            // Room the two arrays need once this run is added: one offset more than there are
            // runs, and one entry for each. The first character run needs 4 * 2 + 1 = 9 bytes.
            const std::size_t nFixos = 4 * (idx.size() + 2) + nBx * (idx.size() + 1);
            std::size_t off = 0;
            if (auto it = repetidos.find(dados); it != repetidos.end()) {
                off = it->second;
                // A repeat takes no new property bytes, but its offset and entry still need room.
                if (nFixos > fimLivre) break;
            } else {
                // Tested first because the subtraction below is unsigned and would wrap.
                if (dados.size() > fimLivre) break;
                // Rounded down to an even place, as the page stores half of it in one byte. Ten
                // bytes under 511 go to 500, stored as 250.
                const std::size_t pos = (fimLivre - dados.size()) & ~std::size_t(1);
                if (pos < nFixos) break;
                std::copy(dados.begin(), dados.end(), pag.begin() + std::ptrdiff_t(pos));
                fimLivre = pos;
                off = pos;
                repetidos[dados] = pos;
            }
            idx.push_back(i);
            offs.push_back(off);
            ++i;
        }
        if (idx.empty()) break; // a single run larger than a page cannot happen: grpprls are small
        const std::size_t crun = idx.size();
        for (std::size_t r = 0; r < crun; ++r) {
            Grava32(pag, 4 * r, execucoes[idx[r]].fcIni);
            pag[4 * (crun + 1) + nBx * r] = std::uint8_t(offs[r] / 2);
        }
        Grava32(pag, 4 * crun, execucoes[idx.back()].fcFim);
        pag[kPagina - 1] = std::uint8_t(crun);
        fcs.push_back(execucoes[idx.front()].fcIni);
        // Taken before the page is appended, while the stream's size is exactly the start of the
        // page.
        pns.push_back(std::uint16_t(m_fluxo.size() / kPagina));
        m_fluxo.insert(m_fluxo.end(), pag.begin(), pag.end());
    }
    // The bin table: the first offset of each page, the end of the last run, then the page
    // numbers.
    std::vector<std::uint8_t> bte;
    for (std::uint32_t fc : fcs) Poe32(bte, fc);
    Poe32(bte, execucoes.empty() ? kFcMin : execucoes.back().fcFim);
    for (std::uint16_t pn : pns) Poe16(bte, pn);
    return bte;
}

std::vector<std::uint8_t> Escritor::Gerar() {
    m_fluxo.assign(kFcMin, 0);
    Fonte({}); // the default font is font 0
    // The text, and the runs of character and paragraph properties.
    std::vector<Execucao> chpx, papx;
    std::vector<std::pair<std::size_t, const rtf::Imagem*>> imagens; // character run, picture
    // Runs parallel to `imagens`, and so does `picfs` below: the same index means the same picture
    // in all three.
    std::vector<rtf::FormatoCaracteres> formatosImagem;
    bool bImagens = false;
    std::vector<std::uint8_t> texto;
    for (const rtf::Paragrafo& par : m_doc.paragrafos) {
        const std::uint32_t fcPar = kFcMin + std::uint32_t(texto.size());
        // A paragraph without runs keeps this default format for its mark.
        rtf::FormatoCaracteres ultimo;
        for (const rtf::Trecho& t : par.trechos) {
            ultimo = t.fc;
            const std::uint32_t fcIni = kFcMin + std::uint32_t(texto.size());
            if (t.nEmbutido >= 0) {
                if (std::size_t(t.nEmbutido) >= m_doc.embutidos.size()) continue;
                // The character that a picture replaces on the page; its properties say where the
                // picture is.
                texto.push_back(0x01);
                imagens.push_back({chpx.size(), &m_doc.embutidos[std::size_t(t.nEmbutido)].imagem});
                formatosImagem.push_back(t.fc);
                // Added directly with empty properties, to be filled in below. No text run has
                // empty properties, so Acrescentar cannot merge into this one, and the index kept
                // in `imagens` stays right.
                chpx.push_back({fcIni, fcIni + 1, {}});
                bImagens = true;
                continue;
            }
            // Each UTF-16 unit gives at most one byte. Line separators, non-breaking hyphens and
            // soft hyphens have their own Word codes. A line end inside a run becomes a space,
            // since 0x0D would end the paragraph, and so do the remaining control characters
            // except the tab.
            for (char16_t c : t.texto) {
                switch (c) {
                case u'\u2028': texto.push_back(0x0B); break;
                case u'\u2011': texto.push_back(0x1E); break;
                case u'\u00AD': texto.push_back(0x1F); break;
                case u'\uFFFC': break;
                case u'\r':
                case u'\n': texto.push_back(' '); break;
                default: texto.push_back(c < 0x20 && c != '\t' ? std::uint8_t(' ') : ParaCp1252(c));
                }
            }
            Acrescentar(chpx, fcIni, kFcMin + std::uint32_t(texto.size()), Caracteres(t.fc, -1));
        }
        // The paragraph mark carries the format of the paragraph's last run.
        texto.push_back(0x0D);
        const std::uint32_t fcFim = kFcMin + std::uint32_t(texto.size());
        Acrescentar(chpx, fcFim - 1, fcFim, Caracteres(ultimo, -1));
        Grpprl g = Paragrafo(par.fp);
        // The style and the grpprl fill whole words: a repeated right indent pads an odd
        // grpprl without changing anything.
        if (g.size() % 2) Sprm16(g, sprmPDxaRight, par.fp.nRecuoDireito);
        Acrescentar(papx, fcPar, fcFim, std::move(g));
    }
    // Even an empty document gets one paragraph mark, so both run lists have an entry.
    if (m_doc.paragrafos.empty()) {
        texto.push_back(0x0D);
        Acrescentar(chpx, kFcMin, kFcMin + 1, Caracteres({}, -1));
        Acrescentar(papx, kFcMin, kFcMin + 1, {});
    }
    m_fluxo.insert(m_fluxo.end(), texto.begin(), texto.end());
    // Taken before Paginas pads the stream, so the padding does not count as text.
    const std::uint32_t fcMac = std::uint32_t(m_fluxo.size());
    // Pictures go after the property pages, whose page numbers (16 bits) must stay small.
    // The pages are laid out once with a different stand-in for each picture's position (so
    // that the layout cannot change), then again with the positions that layout gives.
    std::vector<std::vector<std::uint8_t>> picfs;
    for (std::size_t k = 0; k < imagens.size(); ++k) {
        picfs.push_back(PicfWord6(*imagens[k].second));
        // The positions differ from one another so that Paginas does not share their bytes, just
        // as it will not share the real ones.
        const int nLugar = picfs.back().empty() ? -1 : int(0x70000000 + k); // -1: a plain character
        chpx[imagens[k].first].grpprl = Caracteres(formatosImagem[k], nLugar);
    }
    const std::size_t nInicioPaginas = m_fluxo.size();
    // Called for the growth of the stream alone; the tables returned are those of the trial
    // layout.
    Paginas(chpx, false);
    Paginas(papx, true);
    std::size_t nPos = m_fluxo.size();
    std::vector<std::size_t> posicoes;
    for (const auto& picf : picfs) {
        // Must match the padding in the loop that writes the pictures: 101 bytes at 2048 end at
        // 2149, and the next picture starts at 2150.
        nPos += nPos % 2;
        posicoes.push_back(nPos);
        nPos += picf.size();
    }
    // Drops the trial pages so that the second layout starts from the same offset as the first.
    m_fluxo.resize(nInicioPaginas);
    for (std::size_t k = 0; k < imagens.size(); ++k)
        if (!picfs[k].empty()) chpx[imagens[k].first].grpprl = Caracteres(formatosImagem[k], int(posicoes[k]));
    const std::vector<std::uint8_t> bteChpx = Paginas(chpx, false);
    const std::vector<std::uint8_t> btePapx = Paginas(papx, true);
    for (const auto& picf : picfs) {
        while (m_fluxo.size() % 2) m_fluxo.push_back(0);
        m_fluxo.insert(m_fluxo.end(), picf.begin(), picf.end());
    }

    // Tables.
    struct Par {
        // Which offset-and-length pair of the header, counted from 0x58, describes this table.
        int n;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Par> tabelas;
    // Style sheet: "Normal" only.
    {
        std::vector<std::uint8_t> s;
        // Length of the seven words that follow.
        Poe16(s, 14);
        Poe16(s, 1);  // one style
        Poe16(s, 8);  // bytes of a style's fixed part
        Poe16(s, 0);
        Poe16(s, 0);
        Poe16(s, 0);
        Poe16(s, 0);
        Poe16(s, 0);  // default font
        std::vector<std::uint8_t> st;
        Poe16(st, 0);      // sti 0
        Poe16(st, 0xFFF1); // paragraph style, no base
        Poe16(st, 0x0002); // two exceptions, next style 0
        Poe16(st, 0);
        const char kNome[] = "Normal";
        st.push_back(std::uint8_t(sizeof kNome - 1));
        st.insert(st.end(), kNome, kNome + sizeof kNome); // with its terminator
        if (st.size() % 2) st.push_back(0);
        Poe16(st, 2);
        Poe16(st, 0); // paragraph exception: style 0, no sprms
        Poe16(st, 0); // character exception: none
        // Overwrites the fourth word with the whole size of the style, 22 bytes here, known once
        // both exceptions are in.
        Grava16(st, 6, unsigned(st.size()));
        Poe16(s, unsigned(st.size()));
        s.insert(s.end(), st.begin(), st.end());
        tabelas.push_back({1, s}); // stylesheet (the original copy is index 0, written too)
        tabelas.push_back({0, s});
    }
    tabelas.push_back({12, bteChpx});
    tabelas.push_back({13, btePapx});
    {
        std::vector<std::uint8_t> f(2, 0);
        for (const rtf::Fonte& fonte : m_fontes) {
            const std::string nome = [&] {
                std::string b;
                for (char16_t c : Utf16(fonte.strNome)) b += char(ParaCp1252(c));
                // The limit keeps the entry's count byte in range: 5 + 200 + 1 = 206.
                return b.substr(0, 200);
            }();
            // Bytes after this one: five fixed ones, the name and its terminator. Symbol gives 12.
            f.push_back(std::uint8_t(5 + nome.size() + 1));
            // The mask keeps the pitch and the family, and the added bit marks a TrueType font:
            // 0x12 becomes 0x16.
            f.push_back(std::uint8_t((fonte.nPitchFamilia & 0x73) | 0x04));
            Poe16(f, 400);
            f.push_back(fonte.nCharSet);
            f.push_back(0);
            f.insert(f.end(), nome.begin(), nome.end());
            f.push_back(0);
        }
        // The table's first word is its own size, including that word.
        Grava16(f, 0, unsigned(f.size()));
        tabelas.push_back({15, f});
    }
    {
        std::vector<std::uint8_t> dop(84, 0);
        Grava16(dop, 10, 720); // default tab stop
        tabelas.push_back({31, dop});
    }
    // One section: page size and margins.
    std::uint32_t fcSepx = 0;
    {
        Grpprl g;
        Sprm16(g, sprmSXaPage, m_doc.nLarguraPapel);
        Sprm16(g, sprmSYaPage, m_doc.nAlturaPapel);
        Sprm16(g, sprmSDxaLeft, m_doc.nMargemEsquerda);
        Sprm16(g, sprmSDxaRight, m_doc.nMargemDireita);
        Sprm16(g, sprmSDyaTop, m_doc.nMargemSuperior);
        Sprm16(g, sprmSDyaBottom, m_doc.nMargemInferior);
        while (m_fluxo.size() % 2) m_fluxo.push_back(0);
        fcSepx = std::uint32_t(m_fluxo.size());
        Poe16(m_fluxo, unsigned(g.size()));
        m_fluxo.insert(m_fluxo.end(), g.begin(), g.end());
        std::vector<std::uint8_t> sed;
        // The section's bounds are character positions counted from 0, unlike the offsets above,
        // which start at kFcMin.
        Poe32(sed, 0);
        Poe32(sed, std::uint32_t(texto.size()));
        Poe16(sed, 0);
        Poe32(sed, fcSepx);
        Poe16(sed, 0);
        Poe32(sed, 0xFFFFFFFF);
        tabelas.push_back({6, sed});
    }
    for (const Par& t : tabelas) {
        while (m_fluxo.size() % 2) m_fluxo.push_back(0);
        const std::size_t pos = 0x58 + 8 * std::size_t(t.n);
        // The header space already exists, so this writes in place, before the append moves the
        // end of the stream.
        Grava32(m_fluxo, pos, std::uint32_t(m_fluxo.size()));
        Grava32(m_fluxo, pos + 4, std::uint32_t(t.bytes.size()));
        m_fluxo.insert(m_fluxo.end(), t.bytes.begin(), t.bytes.end());
    }

    // The file information block.
    Grava16(m_fluxo, 0, 0xA5DC);
    Grava16(m_fluxo, 2, kNFib);
    Grava16(m_fluxo, 6, 0x0416); // Portuguese (Brazil)
    Grava16(m_fluxo, 10, bImagens ? 0x0008 : 0);
    Grava16(m_fluxo, 12, kNFib);
    Grava32(m_fluxo, 0x18, kFcMin);
    Grava32(m_fluxo, 0x1C, fcMac);
    // The stream's full size, so nothing may be appended after this.
    Grava32(m_fluxo, 0x20, std::uint32_t(m_fluxo.size()));
    // One byte per character, so the byte count is also the character count.
    Grava32(m_fluxo, 0x34, std::uint32_t(texto.size()));

    CGravadorComposto g;
    g.DefinirClasse(u"", kClsidWord6);
    g.AdicionarFluxo(u"WordDocument", std::move(m_fluxo));
    return g.Gerar();
}

} // namespace

std::vector<std::uint8_t> EscreverWord6(const rtf::Documento& doc) { return Escritor(doc).Gerar(); }

} // namespace word
