/*
 * Reads a Write file into the rich-text document model. LerWrite cuts the input to the size limit
 * and hands it to Leitor, which checks the header, loads the fonts and then the runs of character
 * and paragraph properties, and walks the paragraph runs in file order, sending each to the text
 * or the picture reader. Both build the current paragraph and close it into the document. Text
 * must be read at rising offsets, because the search for character properties only moves forward.
 * Damage found after the header does not refuse the file: it sets one shared flag that turns the
 * result into Parcial.
 */
#include "converters/write/LeitorWrite.h"

#include "platform/core/rtf/PaginasCodigo.h"
#include "platform/core/rtf/TextoSimples.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace formato_write {

namespace {

char16_t DeCp1252(unsigned char b) { return rtf::DecodificarByte(1252, b); }

std::string Utf8DeCp1252(std::string_view s) {
    std::u16string u;
    // The loop variable is unsigned so that bytes from 0x80 up do not turn negative before
    // decoding.
    for (unsigned char b : s) u += DeCp1252(b);
    return rtf::Utf16ParaUtf8(u);
}

// Little-endian reads that answer 0 past the end of the view.
struct Bytes {
    // Only a view: the file's bytes must outlive it.
    std::string_view s;
    std::size_t size() const { return s.size(); }
    std::uint8_t U8(std::size_t i) const { return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0; }
    std::uint16_t U16(std::size_t i) const { return static_cast<std::uint16_t>(U8(i) | (U8(i + 1) << 8)); }
    std::int16_t S16(std::size_t i) const { return static_cast<std::int16_t>(U16(i)); }
    std::uint32_t U32(std::size_t i) const { return U16(i) | (static_cast<std::uint32_t>(U16(i + 2)) << 16); }
    // Compares by subtraction, so a huge length from the file cannot wrap round and seem to fit.
    bool Tem(std::size_t i, std::size_t n) const { return i <= s.size() && n <= s.size() - i; }
    // All or nothing: a part that does not fit whole comes back empty.
    std::string_view Sub(std::size_t i, std::size_t n) const { return Tem(i, n) ? s.substr(i, n) : std::string_view(); }
};

// Character properties as the file holds them (defaults where a property is shorter).
struct Chp {
    // Without a stored property the text is 24 half points, or 12 points, in font 0. A short
    // property overwrites only the first bytes and the rest keep these values.
    std::array<std::uint8_t, 6> b{1, 0, 24, 0, 0, 0};
    bool Negrito() const { return b[1] & 0x01; }
    bool Italico() const { return b[1] & 0x02; }
    // The font number is split: six low bits above the two style bits of b[1], three high bits in
    // b[4]. b[1] = 0x0D and b[4] = 1 give 3 + 64 = 67, in bold.
    int Fonte() const { return (b[1] >> 2) | ((b[4] & 0x07) << 6); }
    int MeiosPontos() const { return b[2]; }
    bool Sublinhado() const { return b[3] & 0x01; }
    bool Especial() const { return b[3] & 0x40; } // a page-number placeholder
    // A signed byte in half points: 0xFA is -6, three points below the baseline.
    int Posicao() const { return static_cast<std::int8_t>(b[5]); }
};

// Twenty-two fixed bytes, then fourteen tab entries of four bytes each.
inline constexpr std::size_t kMaxPap = 22 + 14 * 4;

// The paragraph properties as raw little-endian bytes. Those left at zero mean left aligned, no
// indents, no tabs and body text.
struct Pap {
    std::array<std::uint8_t, kMaxPap> b{};
    Pap() {
        b[0] = 61;
        b[10] = 240; // single line spacing
    }
    int Justificacao() const { return b[1] & 0x03; }
    int RecuoDireito() const { return static_cast<std::int16_t>(b[4] | (b[5] << 8)); }
    int RecuoEsquerdo() const { return static_cast<std::int16_t>(b[6] | (b[7] << 8)); }
    // Signed, because a hanging first line starts to the left of the others.
    int RecuoPrimeira() const { return static_cast<std::int16_t>(b[8] | (b[9] << 8)); }
    bool Grafico() const { return b[16] & 0x10; }
    bool Cabecalho() const { return b[16] & 0x06; } // running head or foot
};

template <class Prop>
struct Trecho {
    // Offset of the first byte after the run; the run begins where the previous one ends.
    std::uint32_t fcLim;
    Prop prop;
};

// Reads the formatted-disk-pages from page `pnPrimeira` up to (not including) `pnFim`:
// runs in file order, each ending at fcLim. Pages out of order or out of the file are where
// the reading stops (and `bDanificado` is set).
template <class Prop>
std::vector<Trecho<Prop>> LerFkps(const Bytes& arq, std::size_t pnPrimeira, std::size_t pnFim, std::uint32_t fcMac,
                                 bool& bDanificado) {
    std::vector<Trecho<Prop>> trechos;
    // The text begins right after the header page, so the first run has to start there.
    std::uint32_t fcAnterior = static_cast<std::uint32_t>(kTamanhoPagina);
    for (std::size_t pn = pnPrimeira; pn < pnFim && fcAnterior < fcMac; ++pn) {
        const std::size_t base = pn * kTamanhoPagina;
        if (!arq.Tem(base, kTamanhoPagina)) {
            bDanificado = true;
            break;
        }
        const Bytes pag{arq.Sub(base, kTamanhoPagina)};
        const std::uint32_t fcPrimeiro = pag.U32(0);
        const unsigned cfod = pag.U8(127);
        // A page must go on exactly where the last one ended, or text would get the wrong
        // properties. The page holds a four-byte start, six-byte entries and the count in its last
        // byte, so 128 bytes have room for (128 - 5) / 6 = 20 entries.
        if (fcPrimeiro != fcAnterior || cfod == 0 || cfod > (kTamanhoPagina - 5) / 6) {
            bDanificado = true;
            break;
        }
        for (unsigned i = 0; i < cfod; ++i) {
            const std::uint32_t fcLim = pag.U32(4 + 6 * i);
            const std::uint16_t bfprop = pag.U16(8 + 6 * i);
            // Every run must hold at least one byte; the runs gathered so far are still returned.
            if (fcLim <= fcAnterior) {
                bDanificado = true;
                return trechos;
            }
            Prop prop;
            // 0xFFFF says that no property is stored and the run has the defaults.
            if (bfprop != 0xFFFF) {
                // The offset counts from byte 4 of the page and leads to a length byte with the
                // data after it: 110 means the length at 114 and the data from 115.
                const std::size_t pos = 4u + bfprop;
                const unsigned cch = pag.U8(pos);
                // The data must end before the count in the last byte. The test of pos comes first
                // because the subtraction would wrap without it; with pos at 114 at most 12 bytes
                // fit.
                if (pos >= kTamanhoPagina - 1 || cch > kTamanhoPagina - 1 - pos - 1) {
                    bDanificado = true;
                    return trechos;
                }
                // Bytes beyond what the property carries keep their defaults.
                for (unsigned k = 0; k < cch && k < prop.b.size(); ++k) prop.b[k] = pag.U8(pos + 1 + k);
            }
            trechos.push_back({fcLim, prop});
            fcAnterior = fcLim;
            // The last run may end beyond fcMac; Ler cuts it.
            if (fcLim >= fcMac) break;
        }
    }
    return trechos;
}

std::vector<rtf::Fonte> LerFontes(const Bytes& arq, const Cabecalho& cab, bool& bDanificado) {
    std::vector<rtf::Fonte> fontes;
    // A table starting at the end page means the file has no fonts, which is not damage.
    if (cab.pnFfntb >= cab.pnMac) return fontes;
    std::size_t pos = std::size_t(cab.pnFfntb) * kTamanhoPagina;
    if (!arq.Tem(pos, 2)) {
        bDanificado = true;
        return fontes;
    }
    const unsigned cffn = arq.U16(pos);
    pos += 2;
    while (fontes.size() < cffn) {
        if (!arq.Tem(pos, 2)) {
            bDanificado = true;
            break;
        }
        const unsigned cb = arq.U16(pos);
        // A zero size ends the table early, even when fewer fonts were read than the count says.
        if (cb == 0) break;
        if (cb == 0xFFFF) { // continues at the start of the next page
            // From offset 300 with 128-byte pages this goes to 384. The position always moves
            // forward, so repeated marks run off the file and end the loop.
            pos = (pos / kTamanhoPagina + 1) * kTamanhoPagina;
            continue;
        }
        // The size covers the family byte and the name, so less than 2 leaves no room for a name.
        if (!arq.Tem(pos + 2, cb) || cb < 2) {
            bDanificado = true;
            break;
        }
        rtf::Fonte f;
        f.nPitchFamilia = arq.U8(pos + 2);
        std::string_view nome = arq.Sub(pos + 3, cb - 1);
        nome = nome.substr(0, std::min(nome.find('\0'), nome.size()));
        f.strNome = Utf8DeCp1252(nome);
        // Character set 2 is the Windows symbol set: the bytes pick glyphs, not letters.
        if (f.strNome == "Symbol" || f.strNome == "Wingdings") f.nCharSet = 2;
        // The place in this vector is the font number the character properties use, so no entry
        // may be skipped.
        fontes.push_back(std::move(f));
        pos += 2u + cb;
    }
    return fontes;
}

rtf::FormatoCaracteres Formato(const Chp& chp, const std::vector<rtf::Fonte>& fontes) {
    rtf::FormatoCaracteres fc;
    fc.bNegrito = chp.Negrito();
    fc.bItalico = chp.Italico();
    fc.bSublinhado = chp.Sublinhado();
    // Half points to twips: 24 becomes 240. A size of 0 is raised to 1 so that the height is never
    // zero.
    fc.nAltura = std::max(chp.MeiosPontos(), 1) * 10;
    fc.nDeslocamento = chp.Posicao() * 10;
    const int nFonte = chp.Fonte();
    // A font number outside the table leaves the default face, as happens when the table was cut
    // short.
    if (nFonte >= 0 && static_cast<std::size_t>(nFonte) < fontes.size()) {
        const rtf::Fonte& f = fontes[static_cast<std::size_t>(nFonte)];
        fc.strFace = f.strNome;
        fc.nCharSet = f.nCharSet;
        fc.nPitchFamilia = f.nPitchFamilia;
    }
    return fc;
}

rtf::FormatoParagrafo FormatoPar(const Pap& pap) {
    rtf::FormatoParagrafo fp;
    static constexpr rtf::Alinhamento kAlinhamentos[4] = {rtf::Alinhamento::Esquerda, rtf::Alinhamento::Centro,
                                                          rtf::Alinhamento::Direita, rtf::Alinhamento::Justificado};
    fp.alinhamento = kAlinhamentos[pap.Justificacao()];
    // The first line starts at left + first; the others at left.
    fp.nRecuoInicial = pap.RecuoEsquerdo() + pap.RecuoPrimeira();
    // The offset is counted from the first line to the others, hence the sign: left 720 and first
    // -360 give a start of 360 and an offset of 360.
    fp.nDeslocamento = -pap.RecuoPrimeira();
    fp.nRecuoDireito = pap.RecuoDireito();
    for (int i = 0; i < 14; ++i) {
        const std::size_t k = 22 + 4 * static_cast<std::size_t>(i);
        const int dxa = pap.b[k] | (pap.b[k + 1] << 8);
        // The first zero position ends the list. Positions that do not rise are dropped, which
        // keeps the tabs ascending and without repeats.
        if (dxa == 0) break;
        if (fp.tabulacoes.empty() || dxa > fp.tabulacoes.back()) fp.tabulacoes.push_back(dxa);
    }
    return fp;
}

// A device-dependent bitmap (rows top-down, word-aligned) as a device-independent one
// (header, palette, rows bottom-up, dword-aligned). Only what a palette can be guessed for.
std::optional<std::vector<std::uint8_t>> DibDeDdb(const Bytes& bm, std::string_view bits) {
    const int nLargura = bm.U16(2), nAltura = bm.U16(4), nBytesLinha = bm.U16(6);
    const int nPlanos = bm.U8(8), nBits = bm.U8(9);
    if (nLargura <= 0 || nAltura <= 0 || nPlanos != 1 || (nBits != 1 && nBits != 4 && nBits != 8 && nBits != 24))
        return std::nullopt;
    const std::uint64_t nMinLinha = (std::uint64_t(nLargura) * nBits + 7) / 8;
    // The arithmetic is 64-bit so that large sizes cannot wrap. Requiring all rows to be in the
    // data also keeps the output close to the input in size, however large the header's numbers
    // are.
    if (std::uint64_t(nBytesLinha) < nMinLinha || std::uint64_t(nBytesLinha) * nAltura > bits.size()) return std::nullopt;
    // Rounds a row up to four bytes: 100 pixels at 4 bits take 50 bytes and are stored in 52.
    const std::size_t nLinhaDib = static_cast<std::size_t>((nMinLinha + 3) / 4 * 4);
    const std::size_t nCores = nBits == 24 ? 0 : std::size_t(1) << nBits;
    // Zero-filled, so header fields not set below stay 0, compression among them, and so does the
    // padding of each row.
    std::vector<std::uint8_t> dib(40 + 4 * nCores + nLinhaDib * static_cast<std::size_t>(nAltura), 0);
    auto p32 = [&](std::size_t i, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) dib[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    p32(0, 40);
    p32(4, static_cast<std::uint32_t>(nLargura));
    p32(8, static_cast<std::uint32_t>(nAltura));
    dib[12] = 1;
    dib[14] = static_cast<std::uint8_t>(nBits);
    p32(20, static_cast<std::uint32_t>(nLinhaDib * static_cast<std::size_t>(nAltura)));
    p32(32, static_cast<std::uint32_t>(nCores));
    // 1 bit: black and white; 4 bits: the 16 standard colours; 8 bits: a 3-3-2 cube.
    static constexpr std::uint32_t kVga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                               0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // The source bitmap carries no palette, so one is made up by depth. In the 8-bit cube, index
    // 0xE0 has the three red bits set and gives 0xFF0000.
    for (std::size_t i = 0; i < nCores; ++i) {
        std::uint32_t rgb; // 0xRRGGBB
        if (nBits == 1) rgb = i ? 0xFFFFFF : 0;
        else if (nBits == 4) rgb = kVga[i];
        else rgb = ((i >> 5) * 255 / 7) << 16 | (((i >> 2) & 7) * 255 / 7) << 8 | ((i & 3) * 255 / 3);
        p32(40 + 4 * i, rgb); // stored as blue, green, red, 0
    }
    const std::size_t base = 40 + 4 * nCores;
    for (int y = 0; y < nAltura; ++y) {
        const std::size_t origem = static_cast<std::size_t>(y) * static_cast<std::size_t>(nBytesLinha);
        // Row 0 of the source is the top and goes last in the output, where a positive height
        // means bottom-up.
        const std::size_t destino = base + static_cast<std::size_t>(nAltura - 1 - y) * nLinhaDib;
        std::copy_n(bits.data() + origem, static_cast<std::size_t>(nMinLinha), dib.begin() + static_cast<std::ptrdiff_t>(destino));
    }
    return dib;
}

// An OLE 1 object stream: version, format, class name, topic, item, native data, then the
// presentation (a metafile or a bitmap). Fills the class and, where the presentation is one
// we draw, the result picture. False when the stream is not well formed.
bool LerObjetoOle(std::string_view dados, rtf::Embutido& emb) {
    const Bytes b{dados};
    std::size_t pos = 0;
    // A string is a four-byte length and that many bytes. The text stops at the first zero, but
    // pos passes the whole length so that the next field is read from the right place.
    auto texto = [&](std::string& s) {
        if (!b.Tem(pos, 4)) return false;
        const std::uint32_t n = b.U32(pos);
        pos += 4;
        if (!b.Tem(pos, n)) return false;
        std::string_view v = b.Sub(pos, n);
        s = std::string(v.substr(0, std::min(v.find('\0'), v.size())));
        pos += n;
        return true;
    };
    if (!b.Tem(0, 8)) return false;
    const std::uint32_t nFormato = b.U32(4);
    pos = 8;
    std::string strClasse, strTopico, strItem, strClasseApres;
    if (!texto(strClasse)) return false;
    // Stored at once, so the object keeps its class even when the rest of the stream proves
    // damaged.
    emb.strClasse = Utf8DeCp1252(strClasse);
    if (nFormato == 1 || nFormato == 2) { // linked or embedded
        if (!texto(strTopico) || !texto(strItem)) return false;
        // Only an embedded object has native data here. It is just stepped over, since the caller
        // has already kept the whole stream.
        if (nFormato == 2) {
            if (!b.Tem(pos, 4)) return false;
            const std::uint32_t n = b.U32(pos);
            if (!b.Tem(pos + 4, n)) return false;
            pos += 4u + n;
        }
        // The presentation object follows (none is allowed): version, format 5, class.
        if (!b.Tem(pos, 8) || b.U32(pos + 4) != 5) return true;
        pos += 8;
        if (!texto(strClasseApres)) return false;
    } else if (nFormato == 5) { // static: the object is its picture
        // A static object has no separate presentation header: its own class says what kind of
        // picture follows.
        strClasseApres = strClasse;
    } else {
        return false;
    }
    // Presentation: width, height (himetric), size, data.
    if (!b.Tem(pos, 12)) return true;
    const std::int32_t nLargura = static_cast<std::int32_t>(b.U32(pos));
    const std::int32_t nAltura = static_cast<std::int32_t>(b.U32(pos + 4));
    const std::uint32_t nTamanho = b.U32(pos + 8);
    pos += 12;
    // From here on a presentation that is cut short or of another kind only means an object
    // without a picture, not a damaged stream.
    if (!b.Tem(pos, nTamanho)) return true;
    const std::string_view apres = b.Sub(pos, nTamanho);
    // Himetric (0.01 mm) to twips.
    auto twips = [](std::int32_t h) { return static_cast<std::int32_t>(std::int64_t(h < 0 ? -h : h) * 1440 / 2540); };
    // Eight bytes of header come before the metafile itself; its extents are at offsets 2 and 4.
    if (strClasseApres == "METAFILEPICT" && apres.size() > 8) {
        emb.imagem.formato = rtf::Imagem::Formato::Wmf;
        const Bytes mfp{apres};
        emb.imagem.nLargura = mfp.S16(2);
        emb.imagem.nAltura = mfp.S16(4);
        emb.imagem.dados.assign(apres.begin() + 8, apres.end());
    } else if (strClasseApres == "DIB" && apres.size() > 40) {
        emb.imagem.formato = rtf::Imagem::Formato::Dib;
        const Bytes dib{apres};
        emb.imagem.nLargura = static_cast<std::int32_t>(dib.U32(4));
        emb.imagem.nAltura = static_cast<std::int32_t>(dib.U32(8));
        emb.imagem.dados.assign(apres.begin(), apres.end());
    } else {
        return true;
    }
    // The sign is dropped, as extents may be negative: both 2540 and -2540 himetric, one inch,
    // give 1440 twips.
    emb.imagem.nLarguraMeta = twips(nLargura);
    emb.imagem.nAlturaMeta = twips(nAltura);
    return true;
}

// The picture header that starts every picture paragraph.
inline constexpr std::size_t kCabecalhoImagem = 40;
// The first word of a picture header chooses its layout: these two values mean a bitmap and an
// object, and anything else is read as a metafile.
inline constexpr std::uint16_t kMmBitmap = 0xE3;
inline constexpr std::uint16_t kMmObjeto = 0xE4;

// Serves one reading: Ler moves the run cursor and fills the document, so a second file needs a
// new object.
class Leitor {
public:
    Leitor(std::string_view bytes, rtf::Documento& doc) : m_arq{bytes}, m_doc(doc) {}

    Resultado Ler() {
        if (!LerCabecalho(m_arq.s, m_arq.size(), m_cab)) return Resultado::Recusado;
        std::uint32_t fcMac = m_cab.fcMac;
        if (fcMac > m_arq.size()) {
            // Text the header promises beyond the end of the file is cut and counted as damage;
            // what is there is still read.
            fcMac = static_cast<std::uint32_t>(m_arq.size());
            m_bDanificado = true;
        }
        // Must come before the text, whose font numbers are turned into names from this table.
        m_doc.fontes = LerFontes(m_arq, m_cab, m_bDanificado);
        // The character pages start at the first page boundary after the text: an end of 300 gives
        // page 3. The header's own end is used, not the cut one, since the page layout follows
        // from it.
        const std::size_t pnChar = (std::size_t(m_cab.fcMac) + kTamanhoPagina - 1) / kTamanhoPagina;
        m_chps = LerFkps<Chp>(m_arq, pnChar, m_cab.pnPara, fcMac, m_bDanificado);
        m_paps = LerFkps<Pap>(m_arq, m_cab.pnPara, std::min(m_cab.pnFntb, m_cab.pnMac), fcMac, m_bDanificado);

        std::uint32_t fc = static_cast<std::uint32_t>(kTamanhoPagina);
        for (const auto& t : m_paps) {
            const std::uint32_t fim = std::min(t.fcLim, fcMac);
            if (fim <= fc) break;
            if (t.prop.Cabecalho()) {
                // Running heads and feet are not part of the body text.
            } else if (t.prop.Grafico()) {
                LerImagens(fc, fim, t.prop);
            } else {
                LerTexto(fc, fim, t.prop);
            }
            fc = fim;
        }
        // Text left without a paragraph run, as after a damaged page, is kept with default
        // properties.
        if (fc < fcMac) LerTexto(fc, fcMac, Pap());
        // Closes a last paragraph that has no mark. Text that ends with a mark gets an empty
        // paragraph here.
        FecharParagrafo(Pap());
        return m_bDanificado ? Resultado::Parcial : Resultado::Ok;
    }

private:
    // Moves a cursor that never goes back, so offsets must be asked for in rising order. Past the
    // last run the answer is one fixed default object, whose address LerTexto can compare like any
    // other.
    const Chp& ChpEm(std::uint32_t fc) {
        static const Chp kPadrao;
        while (m_nChp < m_chps.size() && m_chps[m_nChp].fcLim <= fc) ++m_nChp;
        return m_nChp < m_chps.size() ? m_chps[m_nChp].prop : kPadrao;
    }

    void Acrescentar(const rtf::FormatoCaracteres& fc, char16_t c) {
        auto& trechos = m_atual.trechos;
        // Starts a new piece when the format changes or the last one holds a picture or object
        // (nEmbutido from 0 up); otherwise neighbouring runs with equal formats join.
        if (trechos.empty() || trechos.back().nEmbutido >= 0 || !(trechos.back().fc == fc)) trechos.push_back({fc, {}, -1});
        trechos.back().texto += c;
    }

    // The paragraph takes its properties only when it closes; m_atual is then replaced, because it
    // has been moved from.
    void FecharParagrafo(const Pap& pap) {
        m_atual.fp = FormatoPar(pap);
        m_doc.paragrafos.push_back(std::move(m_atual));
        m_atual = rtf::Paragrafo();
    }

    void LerTexto(std::uint32_t inicio, std::uint32_t fim, const Pap& pap) {
        const Chp* pUltimo = nullptr;
        rtf::FormatoCaracteres fc;
        for (std::uint32_t i = inicio; i < fim; ++i) {
            const unsigned char b = m_arq.U8(i);
            const Chp& chp = ChpEm(i);
            // Comparing addresses is enough to see a new run, and it avoids rebuilding the format,
            // font name included, for every character.
            if (&chp != pUltimo) {
                fc = Formato(chp, m_doc.fontes);
                pUltimo = &chp;
            }
            switch (b) {
            // Dropped so that a CR LF pair closes one paragraph, not two.
            case '\r': break;
            case '\n':
            case 0x0C: // a page break ends its paragraph
                FecharParagrafo(pap);
                break;
            case '\t': Acrescentar(fc, u'\t'); break;
            case 0x1F: Acrescentar(fc, u'\u00AD'); break; // optional hyphen
            // A line break inside the paragraph becomes the Unicode line separator.
            case 0x0B: Acrescentar(fc, u'\u2028'); break;
            default:
                // Other control bytes are left out, and with them the 0x01 that stands for a page
                // number.
                if (b >= 0x20 && !(chp.Especial() && b == 0x01)) Acrescentar(fc, DeCp1252(b));
                break;
            }
        }
    }

    // One picture or object: its header, then its data. Both kinds keep the horizontal
    // offset, width and height (twips) at the same places, and the header's own size.
    void LerImagens(std::uint32_t inicio, std::uint32_t fim, const Pap& pap) {
        std::uint32_t pos = inicio;
        // One run may hold several pictures in a row; the loop goes on while a whole header still
        // fits.
        while (pos < fim && fim - pos >= kCabecalhoImagem) {
            const Bytes cab{m_arq.Sub(pos, kCabecalhoImagem)};
            const std::uint16_t mm = cab.U16(0);
            const std::uint16_t cbCab = cab.U16(30);
            // The data size is at a different offset in an object's header.
            const std::uint32_t nDados = cab.U32(mm == kMmObjeto ? 16 : 32);
            // Checked in this order so that the last subtraction cannot wrap. The minimum header
            // size also makes sure that pos moves on.
            if (cbCab < kCabecalhoImagem || cbCab > fim - pos || nDados > fim - pos - cbCab) {
                m_bDanificado = true;
                return;
            }
            const std::string_view dados = m_arq.Sub(pos + cbCab, nDados);
            // Limited because the offset is later stored as a signed 16-bit indent, where a larger
            // value would turn negative.
            const int nDesloc = std::min<int>(cab.U16(8), 0x7FFF);
            const int nLargura = cab.U16(10), nAltura = cab.U16(12);
            rtf::Embutido emb;
            rtf::Imagem& img = emb.imagem;
            if (mm == kMmObjeto) {
                emb.tipo = rtf::Embutido::Tipo::Objeto;
                // The stream is kept whole, so an object whose contents cannot be parsed still
                // reaches the document with its bytes.
                emb.dadosObjeto.assign(dados.begin(), dados.end());
                emb.nLarguraObjeto = nLargura;
                emb.nAlturaObjeto = nAltura;
                if (!LerObjetoOle(dados, emb)) m_bDanificado = true;
            } else {
                if (mm == kMmBitmap) {
                    // The bitmap's own header sits at offset 16 of the picture header, so its
                    // width and height, at 2 and 4, are the words at 18 and 20.
                    if (auto dib = DibDeDdb(Bytes{cab.Sub(16, 14)}, dados)) {
                        img.formato = rtf::Imagem::Formato::Dib;
                        img.nLargura = cab.U16(18);
                        img.nAltura = cab.U16(20);
                        img.dados = std::move(*dib);
                    } else {
                        m_bDanificado = true;
                    }
                } else {
                    img.formato = rtf::Imagem::Formato::Wmf;
                    img.nLargura = cab.U16(2);
                    img.nAltura = cab.U16(4);
                    img.dados.assign(dados.begin(), dados.end());
                }
                img.nLarguraMeta = nLargura;
                img.nAlturaMeta = nAltura;
                // Scales are in thousandths; 0 is the file's way of saying "as is".
                const int mx = cab.U16(36), my = cab.U16(38);
                // Thousandths to percent: 1500 gives 150, and 5 would round down to 0 but is
                // raised to 1.
                img.nEscalaX = mx ? std::clamp(mx / 10, 1, 1000) : 100;
                img.nEscalaY = my ? std::clamp(my / 10, 1, 1000) : 100;
            }
            // A bitmap that could not be converted has no data and is left out; objects are added
            // even without a picture.
            if (emb.tipo == rtf::Embutido::Tipo::Objeto || !img.dados.empty()) AcrescentarEmbutido(std::move(emb), pos, nDesloc, pap);
            pos += cbCab + nDados;
            // The picture's paragraph mark, when the file has one.
            while (pos < fim && (m_arq.U8(pos) == '\r' || m_arq.U8(pos) == '\n')) ++pos;
        }
    }

    // A paragraph of its own, indented by the picture's offset.
    void AcrescentarEmbutido(rtf::Embutido emb, std::uint32_t fc, int nDesloc, const Pap& pap) {
        // Text still open is closed first, so that the picture does not land in its paragraph.
        if (!m_atual.trechos.empty()) FecharParagrafo(pap);
        rtf::Trecho t;
        t.fc = Formato(ChpEm(fc), m_doc.fontes);
        // One object replacement character holds the picture's place in the text, and nEmbutido
        // points to its entry in the document. The index is taken before the entry is appended.
        t.texto.assign(1, u'\uFFFC');
        t.nEmbutido = static_cast<int>(m_doc.embutidos.size());
        m_doc.embutidos.push_back(std::move(emb));
        m_atual.trechos.push_back(std::move(t));
        Pap papImagem = pap;
        // Writes the offset over the raw left indent, low byte first, for FormatoPar to read back:
        // 720 is 0x02D0, stored as D0 02. The first-line indent is cleared so that it does not
        // shift the picture.
        papImagem.b[6] = static_cast<std::uint8_t>(nDesloc);
        papImagem.b[7] = static_cast<std::uint8_t>(nDesloc >> 8);
        papImagem.b[8] = papImagem.b[9] = 0;
        FecharParagrafo(papImagem);
    }

    Bytes m_arq;
    rtf::Documento& m_doc;
    Cabecalho m_cab;
    std::vector<Trecho<Chp>> m_chps;
    std::vector<Trecho<Pap>> m_paps;
    // Index of the character run last used, moved only by ChpEm.
    std::size_t m_nChp = 0;
    // The paragraph being built. It outlasts a single LerTexto call, so text without a mark
    // continues into the next run.
    rtf::Paragrafo m_atual;
    bool m_bDanificado = false;
};

} // namespace

// Needs only the first page in inicio, with the file's full size given apart. The fields of cab
// are already filled when the final checks fail, so they count only after true.
bool LerCabecalho(std::string_view inicio, std::uint64_t nTamanhoArquivo, Cabecalho& cab) {
    const Bytes b{inicio};
    if (!b.Tem(0, kTamanhoPagina)) return false;
    cab.wIdent = b.U16(0);
    if ((cab.wIdent != kIdentificacao && cab.wIdent != kIdentificacaoOle) || b.U16(2) != 0 || b.U16(4) != kFerramenta)
        return false;
    cab.fcMac = b.U32(14);
    cab.pnPara = b.U16(18);
    cab.pnFntb = b.U16(20);
    cab.pnSep = b.U16(22);
    cab.pnSetb = b.U16(24);
    cab.pnPgtb = b.U16(26);
    cab.pnFfntb = b.U16(28);
    cab.pnMac = b.U16(96);
    // In 64 bits, because rounding up an end near the 32-bit limit would wrap to a small page
    // number.
    const std::uint64_t pnChar = (std::uint64_t(cab.fcMac) + kTamanhoPagina - 1) / kTamanhoPagina;
    // The sections must follow one another in page order; two equal page numbers mean an empty
    // section. A text end beyond the file is not refused here, since Ler can still read part of
    // it.
    return cab.pnMac != 0 && cab.fcMac >= kTamanhoPagina && pnChar <= cab.pnPara && cab.pnPara <= cab.pnFntb &&
           cab.pnFntb <= cab.pnSep && cab.pnSep <= cab.pnSetb && cab.pnSetb <= cab.pnPgtb &&
           cab.pnPgtb <= cab.pnFfntb && cab.pnFfntb <= cab.pnMac && nTamanhoArquivo > kTamanhoPagina;
}

Resultado LerWrite(std::string_view bytes, rtf::Documento& doc) {
    // Cleared before anything is checked, so a refused file leaves an empty document.
    doc = rtf::Documento();
    if (bytes.size() > kTamanhoMaximo) bytes = bytes.substr(0, kTamanhoMaximo);
    return Leitor(bytes, doc).Ler();
}

} // namespace formato_write
