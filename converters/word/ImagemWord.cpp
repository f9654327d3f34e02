/*
 * Converts pictures and embedded objects between Word's storage and the document model. When
 * reading, ImagemDePicf takes a picture behind its header and recognises it by signature or, for
 * Word 97, searches drawing records with ProcurarBlip; ObjetoDoArmazenamento rebuilds an object
 * from its storage, with its class, data and result picture. When writing, PicfWord6 wraps a
 * picture in the same kind of header: PngParaDib expands a PNG to a bitmap, bitmaps go inside a
 * metafile, and what cannot be expanded is kept as raw bytes for the signature test to recognise
 * later.
 */
#include "converters/word/ImagemWord.h"

#include "editor/GravadorComposto.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace word {

namespace {

// Bounds, at 64 MB, each stream read, each metafile inflated and the expanded lines of a PNG,
// whatever size the input declares.
constexpr std::uint64_t kMaxImagem = 64u << 20;
constexpr std::uint8_t kAssinaturaPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// PNG stores its numbers with the high byte first, the reverse of what U16 and U32 read.
std::uint32_t Be32(Bytes b, std::uint64_t p) {
    return (std::uint32_t(b.U8(p)) << 24) | (std::uint32_t(b.U8(p + 1)) << 16) | (std::uint32_t(b.U8(p + 2)) << 8) | b.U8(p + 3);
}

// The constants are the leading bytes read low byte first: FF D8 of a JPEG is 0xD8FF, and \"BM\"
// is 0x4D42. A bare DIB is known by the size of its header. A metafile without the extra header
// has no signature, so WMF is the answer when nothing else matches.
rtf::Imagem::Formato FormatoPorAssinatura(Bytes d) {
    if (d.Tamanho() >= 8 && std::memcmp(d.Dados(), kAssinaturaPng, 8) == 0) return rtf::Imagem::Formato::Png;
    if (d.U16(0) == 0xD8FF) return rtf::Imagem::Formato::Jpeg;
    if (d.U16(0) == 0x4D42) return rtf::Imagem::Formato::Bmp;
    if (d.U32(0) == 40 || d.U32(0) == 108 || d.U32(0) == 124) return rtf::Imagem::Formato::Dib;
    if (d.U32(0) == 1 && d.U32(40) == 0x464D4520) return rtf::Imagem::Formato::Emf;
    return rtf::Imagem::Formato::Wmf;
}

// Reads the size in pixels from the picture's own header. Formats not listed keep the values they
// had.
void Dimensoes(rtf::Imagem& img) {
    const Bytes d(img.dados);
    switch (img.formato) {
    case rtf::Imagem::Formato::Png:
        // The width follows the 8-byte signature and the 8 bytes that open the first chunk.
        img.nLargura = std::int32_t(Be32(d, 16));
        img.nAltura = std::int32_t(Be32(d, 20));
        break;
    case rtf::Imagem::Formato::Dib:
        img.nLargura = std::int32_t(d.U32(4));
        // A negative height marks a bitmap stored top row first, so the sign is dropped.
        img.nAltura = std::abs(std::int32_t(d.U32(8)));
        break;
    case rtf::Imagem::Formato::Bmp:
        // The same fields as in a DIB, 14 bytes further on because of the file header.
        img.nLargura = std::int32_t(d.U32(18));
        img.nAltura = std::abs(std::int32_t(d.U32(22)));
        break;
    default: break;
    }
}

// The first picture record inside OfficeArt records; depth-bounded.
bool ProcurarBlip(Bytes d, int nProfundidade, rtf::Imagem& img) {
    // Containers nest by recursion, so the depth has to be bounded against damaged data. When the
    // search fails, `img` may be left partly filled.
    if (nProfundidade > 8) return false;
    std::uint64_t p = 0;
    while (d.Contem(p, 8)) {
        const unsigned verInst = d.U16(p), fbt = d.U16(p + 2);
        const std::uint32_t len = d.U32(p + 4);
        const Bytes corpo = d.Parte(p + 8, len);
        // Moves on before the record is handled, so that a `continue` below reaches the next one.
        // The sum is in 64 bits, so a huge length cannot wrap it.
        p += 8 + std::uint64_t(len);
        const unsigned inst = verInst >> 4;
        // These four bits all set mark a container, whose body is a list of records.
        if ((verInst & 0xF) == 0xF) {
            if (ProcurarBlip(corpo, nProfundidade + 1, img)) return true;
        } else if (fbt == 0xF007) { // a picture store entry with its picture inside
            // The entry has 36 fixed bytes and then a name, whose length is in byte 33; a ten-byte
            // name puts the picture at 46.
            if (ProcurarBlip(corpo.Parte(36 + corpo.U8(33), corpo.Tamanho()), nProfundidade + 1, img)) return true;
        } else if (fbt >= 0xF018 && fbt <= 0xF117) {
            // An odd instance number means that two 16-byte identifiers precede the picture
            // instead of one.
            const std::uint64_t nUid = (inst & 1) ? 32 : 16;
            img.dados.clear();
            if (fbt == 0xF01A || fbt == 0xF01B) {
                const Bytes cab = corpo.Parte(nUid, 34);
                const Bytes dados = corpo.Parte(nUid + 34, corpo.Tamanho());
                if (cab.Tamanho() < 34) return false;
                img.formato = fbt == 0xF01A ? rtf::Imagem::Formato::Emf : rtf::Imagem::Formato::Wmf;
                // Zero means deflated data; any other value means the bytes are stored as they
                // are.
                if (cab.U8(32) == 0) {
                    // The declared size, within the limit, is the room given to zlib. Data that
                    // needs more makes uncompress fail, and on success `n` is the real size.
                    uLongf n = std::min<std::uint64_t>(cab.U32(0), kMaxImagem);
                    img.dados.resize(n);
                    if (uncompress(img.dados.data(), &n, dados.Dados(), uLong(dados.Tamanho())) != Z_OK) return false;
                    img.dados.resize(n);
                } else {
                    img.dados.assign(dados.Dados(), dados.Dados() + dados.Tamanho());
                }
                img.nLargura = std::int32_t(cab.U32(20)); // size in EMUs is in ptSize; keep the bounds
                img.nAltura = std::int32_t(cab.U32(24));
                return !img.dados.empty();
            }
            // Bitmaps have a single byte between the identifiers and the data, where metafiles
            // have the 34-byte header.
            const Bytes dados = corpo.Parte(nUid + 1, corpo.Tamanho());
            switch (fbt) {
            case 0xF01D:
            case 0xF02A: img.formato = rtf::Imagem::Formato::Jpeg; break;
            case 0xF01E: img.formato = rtf::Imagem::Formato::Png; break;
            case 0xF01F: img.formato = rtf::Imagem::Formato::Dib; break;
            // Leaves this record and goes on with the search, as the loop's `continue`.
            default: continue;
            }
            img.dados.assign(dados.Dados(), dados.Dados() + dados.Tamanho());
            Dimensoes(img);
            return !img.dados.empty();
        }
    }
    return false;
}

// A missing stream gives an empty vector, so callers need no separate test for it.
std::vector<std::uint8_t> Fluxo(const CArquivoComposto& arq, std::uint32_t nPai, std::u16string_view nome) {
    std::vector<std::uint8_t> b;
    const int n = arq.Filho(nPai, nome);
    if (n >= 0) arq.LerFluxo(std::uint32_t(n), b, kMaxImagem);
    return b;
}

// A length-prefixed string of a CompObj stream; false past the end.
bool LerTextoComprimento(Bytes b, std::uint64_t& p, std::string& s) {
    const std::uint32_t n = b.U32(p);
    if (!b.Contem(p + 4, n) || n > 4096) return false;
    s.assign(reinterpret_cast<const char*>(b.Dados()) + p + 4, n);
    while (!s.empty() && s.back() == '\0') s.pop_back();
    p += 4 + std::uint64_t(n);
    return true;
}

// Copies streams and nested storages into `g`, with slash-separated paths built from `prefixo`. A
// stream that cannot be read is left out, as is what lies more than eight storages down.
void CopiarArmazenamento(const CArquivoComposto& arq, std::uint32_t n, const std::u16string& prefixo, int nProfundidade,
                         CGravadorComposto& g) {
    if (nProfundidade > 8) return;
    for (std::uint32_t f : arq.Filhos(n)) {
        const CArquivoComposto::Entrada& e = arq.Entradas()[f];
        const std::u16string caminho = prefixo.empty() ? e.strNome : prefixo + u"/" + e.strNome;
        if (e.nTipo == CArquivoComposto::ENTRADA_FLUXO) {
            std::vector<std::uint8_t> b;
            if (arq.LerFluxo(f, b, kMaxImagem)) g.AdicionarFluxo(caminho, std::move(b));
        } else if (e.nTipo == CArquivoComposto::ENTRADA_ARMAZENAMENTO) {
            // Each nested storage keeps its own class identifier.
            g.DefinirClasse(caminho, e.clsid);
            CopiarArmazenamento(arq, f, caminho, nProfundidade + 1, g);
        }
    }
}

} // namespace

// `fc` is the offset of the picture header in `fonte`. A header that fails the first test returns
// false with `img` untouched; after that test `img` is reset, and a false answer may leave it
// partly filled.
bool ImagemDePicf(Bytes fonte, std::uint64_t fc, bool bWord97, rtf::Imagem& img) {
    const std::uint32_t lcb = fonte.U32(fc);
    const std::uint16_t cbCab = fonte.U16(fc + 4);
    // The header must cover the fields read below, and lcb, which includes it, may not be smaller,
    // or the subtraction below would wrap.
    if (cbCab < 0x3A || lcb < cbCab || !fonte.Contem(fc, lcb)) return false;
    const Bytes picf = fonte.Parte(fc, lcb);
    const unsigned mm = picf.U16(6);
    Bytes dados = picf.Parte(cbCab, lcb - cbCab);
    img = rtf::Imagem();
    // The size shown: the goal scaled by mx and my (thousandths), kept as the goal.
    const unsigned mx = picf.U16(32) ? picf.U16(32) : 1000, my = picf.U16(34) ? picf.U16(34) : 1000;
    img.nLarguraMeta = std::int32_t(std::max<std::int64_t>(0, std::int64_t(picf.S16(28)) * mx / 1000));
    img.nAlturaMeta = std::int32_t(std::max<std::int64_t>(0, std::int64_t(picf.S16(30)) * my / 1000));
    // In Word 97 these two modes mean drawing records. Elsewhere 0x64 can be the raw picture that
    // PicfWord6 writes, so it goes on to the signature test.
    if (bWord97 && (mm == 0x64 || mm == 0x66)) {
        // In this mode a name precedes the records, with its length in the first byte.
        if (mm == 0x66) dados = dados.Parte(1 + std::uint64_t(dados.U8(0)), dados.Tamanho());
        return ProcurarBlip(dados, 0, img);
    }
    if (dados.Tamanho() == 0) return false;
    img.formato = FormatoPorAssinatura(dados);
    img.dados.assign(dados.Dados(), dados.Dados() + dados.Tamanho());
    if (img.formato == rtf::Imagem::Formato::Wmf) {
        // The metafile is stored without a size of its own, so the extents in the picture header
        // are used.
        img.nLargura = picf.U16(8);
        img.nAltura = picf.U16(10);
    } else {
        Dimensoes(img);
    }
    return true;
}

// Returns false just when `caminho` is not a storage. An object without a class or a result
// picture still gives true, with those fields empty.
bool ObjetoDoArmazenamento(const CArquivoComposto& arq, std::u16string_view caminho, const std::u16string& codigoCampo,
                           rtf::Embutido& obj) {
    const int n = arq.Procurar(caminho);
    if (n < 0 || arq.Entradas()[std::size_t(n)].nTipo != CArquivoComposto::ENTRADA_ARMAZENAMENTO) return false;
    const std::uint32_t nArm = std::uint32_t(n);
    obj = rtf::Embutido();
    obj.tipo = rtf::Embutido::Tipo::Objeto;
    // The class: the program id of the CompObj stream, else the field's second word.
    const std::vector<std::uint8_t> compObj = Fluxo(arq, nArm, u"\x0001" u"CompObj");
    {
        const Bytes b(compObj);
        // The first string, the user type, comes after a 28-byte header.
        std::uint64_t p = 28;
        std::string tipoUsuario, formato, progId;
        if (LerTextoComprimento(b, p, tipoUsuario)) {
            // The clipboard format takes one of three forms: a marker and a four-byte number, a
            // zero for none, or a string whose length is this very value, so `p` stays on it for
            // the string reader. If that string is bad, the next read fails at the same place and
            // the class comes from the field.
            const std::uint32_t marca = b.U32(p);
            if (marca == 0xFFFFFFFF || marca == 0xFFFFFFFE) p += 8;
            else if (marca == 0) p += 4;
            else LerTextoComprimento(b, p, formato);
            if (LerTextoComprimento(b, p, progId)) obj.strClasse = progId;
        }
    }
    if (obj.strClasse.empty()) {
        std::string codigo = Utf8(codigoCampo);
        const std::size_t i = codigo.find("EMBED");
        if (i != std::string::npos) {
            // Takes the word after EMBED: \" EMBED Equation.3 \\s\" gives \"Equation.3\". With no
            // space after it, the word runs to the end of the code.
            std::size_t a = codigo.find_first_not_of(' ', i + 5), b = a == std::string::npos ? a : codigo.find(' ', a);
            if (a != std::string::npos) obj.strClasse = codigo.substr(a, b == std::string::npos ? std::string::npos : b - a);
        }
    }
    // The data: the storage as a compound file, in the OLE 1 wrapper of embedded objects.
    CGravadorComposto g;
    // The root of the new file takes the storage's class.
    g.DefinirClasse(u"", arq.Entradas()[nArm].clsid);
    CopiarArmazenamento(arq, nArm, u"", 0, g);
    const std::vector<std::uint8_t> nativo = g.Gerar();
    std::vector<std::uint8_t>& d = obj.dadosObjeto;
    // The wrapper in order: version, 2 for an embedded object, the class with its length counting
    // the terminator, two empty names, then the size and bytes of the data.
    Poe32(d, 0x00000501);
    Poe32(d, 2);
    Poe32(d, std::uint32_t(obj.strClasse.size() + 1));
    d.insert(d.end(), obj.strClasse.begin(), obj.strClasse.end());
    d.push_back(0);
    Poe32(d, 0);
    Poe32(d, 0);
    Poe32(d, std::uint32_t(nativo.size()));
    d.insert(d.end(), nativo.begin(), nativo.end());
    // The result picture: the presentation stream (a metafile or a DIB).
    const std::vector<std::uint8_t> apres = Fluxo(arq, nArm, u"\x0002OlePres000");
    const Bytes a(apres);
    std::uint64_t p = 0;
    std::uint32_t nFormato = 0;
    // The same kind of marker as above. When a name stands in its place it is skipped, nFormato
    // stays 0 and no picture is taken.
    const std::uint32_t marca = a.U32(p);
    if (marca == 0xFFFFFFFF || marca == 0xFFFFFFFE) {
        nFormato = a.U32(p + 4);
        p += 8;
    } else {
        p += 4 + std::uint64_t(marca);
    }
    const std::uint32_t nDispositivo = a.U32(p);
    // The device block's length includes its own four bytes, so at least those are skipped.
    p += std::max<std::uint64_t>(4, nDispositivo);
    const std::uint32_t nLargura = a.U32(p + 16), nAltura = a.U32(p + 20), nTamanho = a.U32(p + 24);
    const Bytes dados = a.Parte(p + 28, nTamanho);
    // Format 3 is a metafile and 8 a DIB. Data cut short is refused, and the object then has no
    // picture.
    if ((nFormato == 3 || nFormato == 8) && dados.Tamanho() == nTamanho && nTamanho > 0) {
        obj.imagem.formato = nFormato == 3 ? rtf::Imagem::Formato::Wmf : rtf::Imagem::Formato::Dib;
        obj.imagem.dados.assign(dados.Dados(), dados.Dados() + dados.Tamanho());
        // HIMETRIC (1/100 mm) to twips.
        obj.imagem.nLarguraMeta = std::int32_t(std::min<std::uint64_t>(std::uint64_t(nLargura) * 1440 / 2540, 0x7FFFFFF));
        obj.imagem.nAlturaMeta = std::int32_t(std::min<std::uint64_t>(std::uint64_t(nAltura) * 1440 / 2540, 0x7FFFFFF));
        obj.imagem.nLargura = std::int32_t(std::min<std::uint32_t>(nLargura, 0x7FFFFFF));
        obj.imagem.nAltura = std::int32_t(std::min<std::uint32_t>(nAltura, 0x7FFFFFF));
        // A DIB knows its size in pixels, which replaces the measures set above.
        if (nFormato == 8) Dimensoes(obj.imagem);
        obj.nLarguraObjeto = obj.imagem.nLarguraMeta;
        obj.nAlturaObjeto = obj.imagem.nAlturaMeta;
    }
    return true;
}

// Expands a PNG to a 24-bit DIB. It takes eight-bit samples without interlacing and returns an
// empty vector for other kinds and for damaged data, which PicfWord6 answers by storing the PNG
// itself.
std::vector<std::uint8_t> PngParaDib(Bytes png) {
    if (png.Tamanho() < 8 || std::memcmp(png.Dados(), kAssinaturaPng, 8) != 0) return {};
    std::uint32_t w = 0, h = 0;
    unsigned prof = 0, tipo = 0, entrelacado = 0;
    std::vector<std::uint8_t> idat, paleta;
    // A chunk has 12 bytes besides its data: length, type and a checksum, which is stepped over.
    for (std::uint64_t p = 8; png.Contem(p, 12);) {
        const std::uint32_t n = Be32(png, p);
        const std::uint32_t t = Be32(png, p + 4);
        const Bytes c = png.Parte(p + 8, n);
        if (c.Tamanho() != n) return {};
        if (t == 0x49484452) { // IHDR
            w = Be32(c, 0);
            h = Be32(c, 4);
            prof = c.U8(8);
            tipo = c.U8(9);
            entrelacado = c.U8(12);
        } else if (t == 0x504C5445) {
            paleta.assign(c.Dados(), c.Dados() + c.Tamanho());
        } else if (t == 0x49444154) {
            if (idat.size() + n > kMaxImagem) return {};
            // The data chunks are pieces of one zlib stream and have to be joined before
            // inflating.
            idat.insert(idat.end(), c.Dados(), c.Dados() + c.Tamanho());
        } else if (t == 0x49454E44) {
            break;
        }
        p += 12 + std::uint64_t(n);
    }
    // Samples per pixel for each colour type; 0 marks the types PNG does not define. The test
    // below checks the type's range before using it as an index.
    static const unsigned kCanais[7] = {1, 0, 3, 1, 2, 0, 4};
    if (prof != 8 || tipo > 6 || kCanais[tipo] == 0 || entrelacado || w == 0 || h == 0) return {};
    const std::uint64_t canais = kCanais[tipo];
    const std::uint64_t linha = std::uint64_t(w) * canais;
    // Both limits are checked in 64 bits before anything is allocated. The extra byte in each line
    // holds its filter.
    if (linha > (1u << 20) || std::uint64_t(h) * (linha + 1) > kMaxImagem) return {};
    std::vector<std::uint8_t> cru(std::size_t(h * (linha + 1)));
    uLongf nCru = uLongf(cru.size());
    if (uncompress(cru.data(), &nCru, idat.data(), uLong(idat.size())) != Z_OK || nCru != cru.size()) return {};
    // Undo the filters, line by line.
    std::vector<std::uint8_t> pix(std::size_t(h * linha));
    // Filters predict a byte from its neighbours to the left, above and above left, taking 0
    // outside the picture. The neighbours must already be restored, so the order has to be top to
    // bottom and left to right.
    for (std::uint64_t y = 0; y < h; ++y) {
        const std::uint8_t f = cru[y * (linha + 1)];
        const std::uint8_t* src = &cru[y * (linha + 1) + 1];
        std::uint8_t* dst = &pix[y * linha];
        const std::uint8_t* acima = y ? &pix[(y - 1) * linha] : nullptr;
        for (std::uint64_t x = 0; x < linha; ++x) {
            const int a = x >= canais ? dst[x - canais] : 0, b = acima ? acima[x] : 0,
                      c = (acima && x >= canais) ? acima[x - canais] : 0;
            int v = src[x];
            switch (f) {
            case 1: v += a; break;
            case 2: v += b; break;
            case 3: v += (a + b) / 2; break;
            case 4: {
                // Picks the neighbour closest to a + b - c, preferring a, then b, on a tie. With a
                // 100, b 120 and c 110 the estimate is 110, so c is taken.
                const int pp = a + b - c, pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
                v += (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                break;
            }
            default: break;
            }
            // The sum is kept modulo 256, as the filters require: 250 + 10 gives 4.
            dst[x] = std::uint8_t(v);
        }
    }
    // DIB lines fill whole groups of four bytes: five pixels take 15 bytes, stored as 16.
    const std::uint64_t linhaDib = (std::uint64_t(w) * 3 + 3) & ~std::uint64_t(3);
    std::vector<std::uint8_t> dib;
    dib.reserve(std::size_t(40 + linhaDib * h));
    Poe32(dib, 40);
    Poe32(dib, w);
    Poe32(dib, h);
    Poe16(dib, 1);
    Poe16(dib, 24);
    Poe32(dib, 0);
    Poe32(dib, std::uint32_t(linhaDib * h));
    Poe32(dib, 2835);
    Poe32(dib, 2835);
    Poe32(dib, 0);
    Poe32(dib, 0);
    // A positive height means the bottom line comes first, so the lines are taken in reverse.
    for (std::uint64_t yy = h; yy-- > 0;) {
        const std::uint8_t* s = &pix[yy * linha];
        for (std::uint64_t x = 0; x < w; ++x) {
            int r, g, b, alfa = 255;
            const std::uint8_t* q = s + x * canais;
            switch (tipo) {
            case 0: r = g = b = q[0]; break;
            case 4: r = g = b = q[0]; alfa = q[1]; break;
            case 3: {
                const std::size_t i = std::size_t(q[0]) * 3;
                // An index beyond the palette gives black.
                r = i + 2 < paleta.size() ? paleta[i] : 0;
                g = i + 2 < paleta.size() ? paleta[i + 1] : 0;
                b = i + 2 < paleta.size() ? paleta[i + 2] : 0;
                break;
            }
            case 6: alfa = q[3]; [[fallthrough]];
            default: r = q[0]; g = q[1]; b = q[2];
            }
            // Transparency over white, as the page shows it.
            auto sobreBranco = [alfa](int v) { return std::uint8_t((v * alfa + 255 * (255 - alfa)) / 255); };
            // A DIB stores blue first.
            dib.push_back(sobreBranco(b));
            dib.push_back(sobreBranco(g));
            dib.push_back(sobreBranco(r));
        }
        for (std::uint64_t k = std::uint64_t(w) * 3; k < linhaDib; ++k) dib.push_back(0);
    }
    return dib;
}

// Builds the header and data that ImagemDePicf reads back. An empty result means there is nothing
// to write, and the Word 6 writer then leaves a plain character in the picture's place.
std::vector<std::uint8_t> PicfWord6(const rtf::Imagem& img) {
    std::vector<std::uint8_t> wmf;
    std::int32_t nLargura = img.nLargura, nAltura = img.nAltura;
    const Bytes d(img.dados);
    std::vector<std::uint8_t> dib;
    switch (img.formato) {
    case rtf::Imagem::Formato::Wmf:
        // Without the placeable header, as the picture header takes its place.
        if (d.U32(0) == 0x9AC6CDD7) wmf.assign(img.dados.begin() + std::min<std::size_t>(22, img.dados.size()), img.dados.end());
        else wmf = img.dados;
        break;
    case rtf::Imagem::Formato::Png: dib = PngParaDib(d); break;
    case rtf::Imagem::Formato::Dib: dib = img.dados; break;
    case rtf::Imagem::Formato::Bmp:
        // Without its 14-byte file header a BMP is a DIB.
        if (img.dados.size() > 14) dib.assign(img.dados.begin() + 14, img.dados.end());
        break;
    default: break;
    }
    if (!dib.empty()) {
        // The bitmap inside a metafile: window origin and extent, one stretched DIB, end.
        const Bytes b(dib);
        const std::int32_t w = std::int32_t(b.U32(4)), h = std::abs(std::int32_t(b.U32(8)));
        // Metafile coordinates are signed 16-bit numbers, so larger bitmaps are refused.
        if (w <= 0 || h <= 0 || w > 0x7FFF || h > 0x7FFF) return {};
        nLargura = w;
        nAltura = h;
        std::vector<std::uint8_t> r;
        auto registro = [&](unsigned func, const std::vector<std::uint8_t>& params) {
            // Record sizes count 16-bit words, including three for the size and the function: four
            // bytes of parameters give 5.
            Poe32(r, std::uint32_t(3 + (params.size() + 1) / 2));
            Poe16(r, func);
            r.insert(r.end(), params.begin(), params.end());
            if (params.size() % 2) r.push_back(0);
        };
        registro(0x020B, {0, 0, 0, 0});
        // Metafile parameters go in reverse order, the height before the width.
        registro(0x020C, {std::uint8_t(h), std::uint8_t(h >> 8), std::uint8_t(w), std::uint8_t(w >> 8)});
        std::vector<std::uint8_t> p;
        Poe32(p, 0x00CC0020); // SRCCOPY
        Poe16(p, 0);          // DIB_RGB_COLORS
        // Also reversed: the source's height, width, y and x, then the same for the destination.
        for (unsigned v : {unsigned(h), unsigned(w), 0u, 0u, unsigned(h), unsigned(w), 0u, 0u}) Poe16(p, v);
        p.insert(p.end(), dib.begin(), dib.end());
        registro(0x0F43, p);
        registro(0x0000, {});
        // The metafile header wants the size of its largest record, in words. The smallest record
        // is three words, so this walk moves forward at each step.
        std::size_t nMaior = 0;
        for (std::size_t k = 0; k < r.size();) {
            const std::size_t n = Bytes(r).U32(k);
            nMaior = std::max(nMaior, n);
            k += 2 * n;
        }
        Poe16(wmf, 1);
        Poe16(wmf, 9);
        Poe16(wmf, 0x0300);
        // The whole file in words, with the 18 bytes of this header.
        Poe32(wmf, std::uint32_t((18 + r.size()) / 2));
        Poe16(wmf, 0);
        Poe32(wmf, std::uint32_t(nMaior));
        Poe16(wmf, 0);
        wmf.insert(wmf.end(), r.begin(), r.end());
    }
    // What no metafile holds (JPEG, EMF, a PNG too large to expand) is kept as it is, so
    // that the picture survives a round trip through this converter; the reader knows it
    // by its signature.
    bool bBruto = false;
    if (wmf.empty()) {
        if (img.dados.empty() || img.formato == rtf::Imagem::Formato::Nenhum) return {};
        wmf = img.dados;
        bBruto = true;
    }
    // Size shown: the goal in twips, else the pixels at 96 per inch.
    const std::int32_t dxaGoal = img.nLarguraMeta > 0 ? img.nLarguraMeta : nLargura * 15;
    const std::int32_t dyaGoal = img.nAlturaMeta > 0 ? img.nAlturaMeta : nAltura * 15;
    std::vector<std::uint8_t> picf;
    const std::uint32_t cbCab = 0x3A;
    Poe32(picf, std::uint32_t(cbCab + wmf.size()));
    Poe16(picf, cbCab);
    Poe16(picf, bBruto ? 0x64 : 8); // a bitmap of its own, or MM_ANISOTROPIC
    // The extents are in hundredths of a millimetre: 1440 twips give 2540.
    Poe16(picf, unsigned(std::clamp<std::int64_t>(std::int64_t(dxaGoal) * 2540 / 1440, 0, 0x7FFF)));
    Poe16(picf, unsigned(std::clamp<std::int64_t>(std::int64_t(dyaGoal) * 2540 / 1440, 0, 0x7FFF)));
    Poe16(picf, 0);
    // Brings the header to offset 28, where the goal size has to be; the scales follow at 32 and
    // 34.
    picf.resize(28, 0); // the bitmap header, unused for a metafile
    Poe16(picf, unsigned(std::clamp(dxaGoal, 0, 0x7FFF)));
    Poe16(picf, unsigned(std::clamp(dyaGoal, 0, 0x7FFF)));
    // From percent to the thousandths that the reader divides by: 50 becomes 500, half the goal
    // size.
    Poe16(picf, unsigned(std::clamp(img.nEscalaX, 1, 1000) * 10));
    Poe16(picf, unsigned(std::clamp(img.nEscalaY, 1, 1000) * 10));
    picf.resize(cbCab, 0); // crops, borders, origin
    picf.insert(picf.end(), wmf.begin(), wmf.end());
    return picf;
}

} // namespace word
