/*
 * Walks lists of property modifiers (sprms) and applies them to character and paragraph
 * properties. Everything rests on knowing each sprm's length: TamanhoSprm measures it, Proximo
 * cuts out code and operand and moves on, and the appliers loop until Proximo fails. A sprm of
 * unknown length or one cut short therefore ends the walk, and the changes made before it stay.
 * Sprms of known length that have no case are stepped over. The colour functions at the end stand
 * apart and translate between the sixteen-colour index and 24-bit values.
 */
#include "converters/word/SprmsWord.h"

#include <algorithm>
#include <array>

namespace word {

namespace {

// Operand lengths of the one-byte sprms of Word 6/95. kVar: a count byte follows the code;
// kVar2: a two-byte count; kDesconhecido: not a sprm.
constexpr int kVar = -1, kVar2 = -2, kDesconhecido = -3;

// Starts with every code unknown and then marks the known ranges. A code left unmarked stops the
// walk, since nothing tells where the next sprm would begin; a wrong length here would make all
// later sprms of the list be misread.
constexpr std::array<int, 256> TabelaWord6() {
    std::array<int, 256> t{};
    for (int& v : t) v = kDesconhecido;
    // Both ends are included: poe(4, 11, 1) marks eight codes as having a one-byte operand.
    auto poe = [&](int de, int ate, int n) {
        for (int i = de; i <= ate; ++i) t[std::size_t(i)] = n;
    };
    // paragraphs
    poe(2, 2, 1);   // istd
    poe(3, 3, kVar);
    poe(4, 11, 1);  // inclv, jc, side by side, keep, keep follow, page break before, brcl, brcp
    poe(12, 12, kVar); // anld
    poe(13, 14, 1);
    poe(15, 15, kVar); // tabs
    poe(16, 19, 2);   // dxaRight, dxaLeft, nest, dxaLeft1
    poe(20, 20, 4);   // line spacing
    poe(21, 22, 2);
    poe(23, 23, kVar); // tabs with close range
    poe(24, 25, 1);   // in table, row end
    poe(26, 28, 2);
    poe(29, 29, 1);
    poe(30, 36, 2);
    poe(37, 37, 1);
    poe(38, 43, 2);
    poe(44, 44, 1);
    poe(45, 49, 2);
    poe(50, 51, 1);
    poe(52, 52, kVar);
    // characters
    poe(65, 67, 1);
    poe(68, 68, kVar); // picture location
    poe(69, 69, 2);
    poe(70, 70, 4);
    poe(71, 71, 1);
    poe(72, 72, 2);
    poe(73, 73, 3);
    poe(74, 74, kVar);
    poe(75, 75, 1);
    poe(80, 80, 2);   // character style
    poe(81, 82, kVar);
    poe(83, 83, 0);   // plain
    poe(85, 92, 1);   // bold ... vanish
    poe(93, 93, 2);   // font
    poe(94, 94, 1);   // underline
    poe(95, 95, 3);
    poe(96, 97, 2);
    poe(98, 98, 1);   // colour
    poe(99, 99, 2);   // size
    poe(100, 100, 1);
    poe(101, 101, 2); // position
    poe(102, 102, 1);
    poe(103, 103, kVar);
    poe(104, 104, 1); // super/subscript
    poe(105, 106, kVar);
    poe(107, 107, 2);
    poe(108, 108, kVar);
    poe(109, 110, 2);
    poe(117, 119, 1);
    poe(120, 120, kVar);
    poe(121, 124, 2);
    // sections
    poe(131, 132, 1);
    poe(133, 133, kVar);
    poe(136, 137, 3);
    poe(138, 139, 1);
    poe(140, 141, 2);
    poe(142, 143, 1);
    poe(144, 145, 2);
    poe(146, 147, 1);
    poe(148, 149, 2);
    poe(150, 153, 1);
    poe(154, 157, 2);
    poe(158, 159, 1);
    poe(160, 161, 2);
    poe(162, 163, 1);
    poe(164, 171, 2);
    // tables
    poe(182, 184, 2);
    poe(185, 186, 1);
    poe(187, 187, 12);
    poe(188, 188, kVar2);
    poe(189, 189, 2);
    poe(190, 190, kVar2);
    poe(191, 191, kVar);
    poe(192, 192, 4);
    poe(193, 193, 5);
    poe(194, 194, 4);
    poe(195, 195, 2);
    poe(196, 196, 4);
    poe(197, 198, 2);
    poe(199, 199, 5);
    poe(200, 200, 4);
    return t;
}
// Built at compile time; with 256 entries any byte is a valid index.
constexpr std::array<int, 256> kTamanhoWord6 = TabelaWord6();

// The operand of the sprm at pos (after its code) and its length.
struct Sprm {
    // For variable-length sprms the operand still begins with its count, so their readers start
    // after it.
    unsigned nCodigo = 0;
    Bytes operando;
};

// Moves pos only on success; false means the end of the list or a sprm that cannot be measured.
// The operand is a view into g, so g's bytes must outlive s.
bool Proximo(Versao v, Bytes g, std::size_t& pos, Sprm& s) {
    const std::size_t n = TamanhoSprm(v, g, pos);
    if (n == 0) return false;
    const std::size_t nCodigo = v == Versao::Word6 ? 1 : 2;
    s.nCodigo = v == Versao::Word6 ? g.U8(pos) : g.U16(pos);
    s.operando = g.Parte(pos + nCodigo, n - nCodigo);
    pos += n;
    return true;
}

// With 0x81 a run in a bold style comes out not bold, and in a plain style bold. Any other value
// sets the property whatever the style says: 0 is off, the rest on.
bool Alternar(std::uint8_t op, bool atual, bool base) {
    if (op == 0x80) return base;
    if (op == 0x81) return !base;
    return op != 0;
}

// Tab changes: deleted positions, then added ones (positions are signed twips).
void MudarTabulacoes(Bytes op, bool bComFaixa, std::vector<std::int32_t>& tabs) {
    std::size_t p = 1; // after the count byte
    const unsigned nDel = op.U8(p++);
    std::vector<std::int32_t> del, tol;
    // The counts come from the file and may promise more than the operand holds; reads past its
    // end give 0, and a count of one byte keeps the loops short.
    for (unsigned i = 0; i < nDel; ++i) del.push_back(op.S16(p + 2 * i));
    p += 2 * nDel;
    if (bComFaixa) {
        for (unsigned i = 0; i < nDel; ++i) tol.push_back(op.S16(p + 2 * i));
        p += 2 * nDel;
    }
    for (std::size_t i = 0; i < del.size(); ++i) {
        // A position of 1440 with a tolerance of 25 deletes the tabs from 1415 to 1465. Without
        // tolerances, or with a negative one, only the exact position goes.
        const std::int32_t faixa = bComFaixa ? std::max<std::int32_t>(0, tol[i]) : 0;
        std::erase_if(tabs, [&](std::int32_t t) { return t >= del[i] - faixa && t <= del[i] + faixa; });
    }
    const unsigned nAdd = op.U8(p++);
    // Deletions are done before this, so a tab both deleted and added ends up present. Bytes after
    // the added positions are not read.
    for (unsigned i = 0; i < nAdd && op.Contem(p + 2 * i, 2); ++i) {
        const std::int32_t t = op.S16(p + 2 * i);
        if (std::find(tabs.begin(), tabs.end(), t) == tabs.end()) tabs.push_back(t);
    }
    // Keeps the ascending order promised for Pap::tabulacoes; past 64 tabs, the rightmost are
    // dropped.
    std::sort(tabs.begin(), tabs.end());
    if (tabs.size() > 64) tabs.resize(64);
}

} // namespace

// Word 6 takes the length from the table: code 99 takes 1 + 2 = 3 bytes, and code 3 with a count
// of 5 takes 2 + 5 = 7.
std::size_t TamanhoSprm(Versao v, Bytes g, std::size_t pos) {
    if (v == Versao::Word6) {
        if (!g.Contem(pos, 1)) return 0;
        const int t = kTamanhoWord6[g.U8(pos)];
        std::size_t n = 0;
        if (t == kDesconhecido) return 0;
        if (t == kVar) n = 2 + std::size_t(g.U8(pos + 1));
        else if (t == kVar2) n = 3 + std::size_t(g.U16(pos + 1));
        else n = 1 + std::size_t(t);
        // The count was read above, where a missing one reads as 0; this test keeps that 0 from
        // passing as a real count.
        if (t < 0 && !g.Contem(pos + 1, t == kVar2 ? 2 : 1)) return 0;
        return g.Contem(pos, n) ? n : 0;
    }
    if (!g.Contem(pos, 2)) return 0;
    const unsigned sprm = g.U16(pos);
    std::size_t n = 0;
    // The top three bits of a Word 97 code give the operand size: 0x4A43 >> 13 is 2, so two bytes
    // of code and two of operand make 4.
    switch (sprm >> 13) {
    case 0:
    case 1: n = 3; break;
    case 2:
    case 4:
    case 5: n = 4; break;
    case 3: n = 6; break;
    case 7: n = 5; break;
    default: // variable
        if (!g.Contem(pos + 2, 1)) return 0;
        // These two carry a two-byte count that is one more than the bytes after it: a count of 10
        // gives 4 + 9 = 13 bytes in all. A count of 0 is kept from going negative.
        if (sprm == 0xD608 || sprm == 0xD606) {
            const unsigned cb = g.U16(pos + 2);
            n = 4 + (cb ? cb - 1 : 0);
        } else if (sprm == 0xC615 && g.U8(pos + 2) == 255) {
            // A count of 255 does not give the length, so it is worked out from the contents: four
            // bytes for each deleted tab, three for each added one. Two deleted and one added give
            // 2 + 1 + 1 + 8 + 1 + 3 = 16.
            const unsigned nDel = g.U8(pos + 3);
            const unsigned nAdd = g.U8(pos + 4 + 4 * nDel);
            n = 2 + 1 + 1 + 4 * nDel + 1 + 3 * nAdd;
        } else {
            n = 3 + g.U8(pos + 2);
        }
    }
    return g.Contem(pos, n) ? n : 0;
}

// Sprms apply in list order, so a later one wins. base must not be the same object as c: the
// toggles would then refer to values that earlier sprms had already changed.
void AplicarChp(Versao v, Bytes g, Chp& c, const Chp& base) {
    Sprm s;
    for (std::size_t pos = 0; Proximo(v, g, pos, s);) {
        const Bytes& o = s.operando;
        const std::uint8_t b = o.U8(0);
        unsigned k = s.nCodigo;
        if (v == Versao::Word6) {
            switch (k) {
            case 85: c.bNegrito = Alternar(b, c.bNegrito, base.bNegrito); break;
            case 86: c.bItalico = Alternar(b, c.bItalico, base.bItalico); break;
            case 87: c.bTachado = Alternar(b, c.bTachado, base.bTachado); break;
            case 92: c.bOculto = Alternar(b, c.bOculto, base.bOculto); break;
            case 93: c.nFtc = o.U16(0); break;
            case 94: c.nSublinhado = b; break;
            // Also clears bCv, or an earlier 24-bit colour would go on overriding the index.
            case 98: c.nIco = b & 0x1F; c.bCv = false; break;
            // Half points, so sizes are held between 1 and 1638 points.
            case 99: c.nHps = std::clamp<std::int32_t>(o.U16(0), 2, 3276); break;
            case 101: c.nHpsPos = o.S16(0); break;
            case 104: c.nIss = b; break;
            case 117: c.bEspecial = b != 0; break;
            case 118: c.bObjeto = b != 0; break;
            case 71: c.bDados = b != 0; break;
            case 75: c.bOle2 = b != 0; break;
            case 68:
                // The operand is a count byte and then the four-byte location, hence offset 1; a
                // shorter one leaves the location as it was.
                if (o.Tamanho() >= 5) {
                    c.nFcPic = o.U32(1);
                    c.bTemFcPic = true;
                }
                break;
            // Resets everything to the style, the special flags and picture location included;
            // sprms after this one build on the style again.
            case 83: c = base; break;
            default: break;
            }
            continue;
        }
        switch (k) {
        case 0x0835: c.bNegrito = Alternar(b, c.bNegrito, base.bNegrito); break;
        case 0x0836: c.bItalico = Alternar(b, c.bItalico, base.bItalico); break;
        case 0x0837: c.bTachado = Alternar(b, c.bTachado, base.bTachado); break;
        // Can only set strikeout: a 0 here leaves what an earlier sprm or the style gave.
        case 0x2A53: c.bTachado = b != 0 || c.bTachado; break;
        case 0x083C: c.bOculto = Alternar(b, c.bOculto, base.bOculto); break;
        case 0x4A4F: c.nFtc = o.U16(0); break;
        case 0x2A3E: c.nSublinhado = b; break;
        case 0x2A42: c.nIco = b & 0x1F; c.bCv = false; break;
        case 0x6870:
            // The top byte marks the automatic colour: 0xFF000000 returns to index 0, while
            // 0x000000FF is plain red.
            if (o.U8(3) == 0xFF) { // automatic
                c.bCv = false;
                c.nIco = 0;
            } else {
                c.cv = o.U32(0) & 0xFFFFFF;
                c.bCv = true;
            }
            break;
        case 0x4A43: c.nHps = std::clamp<std::int32_t>(o.U16(0), 2, 3276); break;
        case 0x4845: c.nHpsPos = o.S16(0); break;
        case 0x2A48: c.nIss = b; break;
        case 0x0855: c.bEspecial = b != 0; break;
        case 0x0856: c.bObjeto = b != 0; break;
        case 0x0806: c.bDados = b != 0; break;
        case 0x080A: c.bOle2 = b != 0; break;
        case 0x6A03: c.nFcPic = o.U32(0); c.bTemFcPic = true; break;
        case 0x2A33: c = base; break;
        default: break;
        }
    }
}

// Takes no style value because none of these properties is a toggle: each operand replaces the
// field, except that tab changes edit the list already in p.
void AplicarPap(Versao v, Bytes g, Pap& p) {
    Sprm s;
    for (std::size_t pos = 0; Proximo(v, g, pos, s);) {
        const Bytes& o = s.operando;
        if (v == Versao::Word6) {
            switch (s.nCodigo) {
            case 2: p.nIstd = o.U8(0); break;
            case 5: p.nJc = o.U8(0); break;
            case 16: p.nDxaDireita = o.S16(0); break;
            case 17: p.nDxaEsquerda = o.S16(0); break;
            case 19: p.nDxaPrimeira = o.S16(0); break;
            case 15: MudarTabulacoes(o, false, p.tabulacoes); break;
            case 23: MudarTabulacoes(o, true, p.tabulacoes); break;
            case 12: p.bLista = true; break;
            case 13: p.bLista = o.U8(0) != 0; break;
            case 24: p.bNaTabela = o.U8(0) != 0; break;
            case 25: p.bFimLinha = o.U8(0) != 0; break;
            default: break;
            }
            continue;
        }
        switch (s.nCodigo) {
        case 0x4600: p.nIstd = o.U16(0); break;
        // Where two codes lead to one field, the later one in the list wins.
        case 0x2403:
        case 0x2461: p.nJc = o.U8(0); break;
        case 0x840E:
        case 0x845D: p.nDxaDireita = o.S16(0); break;
        case 0x840F:
        case 0x845E: p.nDxaEsquerda = o.S16(0); break;
        case 0x8411:
        case 0x8460: p.nDxaPrimeira = o.S16(0); break;
        case 0xC60D: MudarTabulacoes(o, false, p.tabulacoes); break;
        case 0xC615:
            if (o.U8(0) != 255) MudarTabulacoes(o, true, p.tabulacoes);
            break;
        case 0x460B: p.bLista = o.U16(0) != 0; break;
        case 0xC63E: p.bLista = true; break;
        case 0x2416: p.bNaTabela = o.U8(0) != 0; break;
        case 0x2417: p.bFimLinha = o.U8(0) != 0; break;
        default: break;
        }
    }
}

// Walks the whole list, so the last style named wins; a style placed after a sprm that cannot be
// measured is not found.
int IstdCaracteres(Versao v, Bytes g) {
    Sprm s;
    int istd = -1;
    for (std::size_t pos = 0; Proximo(v, g, pos, s);)
        if (s.nCodigo == (v == Versao::Word6 ? 80u : 0x4A30u)) istd = s.operando.U16(0);
    return istd;
}

namespace {
// Indexed directly by ico. Entry 0 only fills the place of automatic; entry 2, 0xFF0000, is blue
// because blue is the high byte.
constexpr std::uint32_t kIco[17] = {0x000000, 0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF, 0x00FFFF, 0xFFFFFF,
                                    0x800000, 0x808000, 0x008000, 0x800080, 0x000080, 0x008080, 0x808080, 0xC0C0C0};
}

// Automatic and any index above 16 give black, so an index straight from a file needs no check
// first.
std::uint32_t CorIco(int n) { return (n >= 1 && n <= 16) ? kIco[n] : 0; }

// Least sum of squared differences over the three colour bytes; a tie goes to the lower index.
// 0x0000F0 is 15 away from entry 6 in red alone, distance 225, and gives 6.
int IcoMaisProximo(std::uint32_t cor) {
    int melhor = 1;
    long menor = -1;
    for (int i = 1; i <= 16; ++i) {
        long d = 0;
        for (int k = 0; k < 3; ++k) {
            const long a = long((cor >> (8 * k)) & 0xFF), b = long((kIco[i] >> (8 * k)) & 0xFF);
            d += (a - b) * (a - b);
        }
        if (menor < 0 || d < menor) {
            menor = d;
            melhor = i;
        }
    }
    return melhor;
}

} // namespace word
