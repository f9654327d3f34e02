#include "converters/word/LeitorWord.h"

#include "converters/word/ImagemWord.h"
#include "converters/word/SprmsWord.h"
#include "converters/word/TextoWord.h"
#include "editor/GravadorComposto.h"

#include <algorithm>
#include <map>
#include <optional>

namespace word {

namespace {

// The magic number of Word 6/95 and of Word 97 and later.
constexpr std::uint16_t kIdentWord6 = 0xA5DC, kIdentWord97 = 0xA5EC;
constexpr std::size_t kPagina = 512;
// Bounds on what a damaged count can ask for.
constexpr std::uint32_t kMaxCaracteres = 64u << 20;
constexpr int kMaxProfundidadeEstilo = 16;
constexpr int kMaxProfundidadeCampo = 64;

// Indices of the fc/lcb pairs used here.
enum Par { kStshf = 1, kPlcfsed = 6, kPlcfbteChpx = 12, kPlcfbtePapx = 13, kSttbfFfn = 15, kClx = 33 };

struct Fib {
    Versao versao = Versao::Word6;
    std::uint32_t fcMin = 0, ccpText = 0;
    std::uint64_t posPares = 0;   // offset of the fc/lcb pairs
    std::uint32_t nPares = 0;     // how many the file holds
    bool bTabela1 = false;
};

std::optional<Fib> LerFib(Bytes m) {
    if (m.Tamanho() < 0x60 || (m.U16(0) != kIdentWord6 && m.U16(0) != kIdentWord97)) return std::nullopt;
    const unsigned nFib = m.U16(2);
    const unsigned flags = m.U16(10);
    if (flags & 0x0100) return std::nullopt; // encrypted
    Fib f;
    if (nFib >= 101 && nFib <= 105) {
        f.versao = Versao::Word6;
        f.fcMin = m.U32(0x18);
        f.ccpText = m.U32(0x34);
        f.posPares = 0x58;
        f.nPares = m.Tamanho() > 0x58 ? std::uint32_t((m.Tamanho() - 0x58) / 8) : 0;
        f.nPares = std::min<std::uint32_t>(f.nPares, 60);
    } else if (nFib >= 193) {
        if (flags & 0x8000) return std::nullopt; // obfuscated
        f.versao = Versao::Word97;
        f.bTabela1 = (flags & 0x0200) != 0;
        const std::uint64_t csw = m.U16(32);
        const std::uint64_t posLw = 34 + 2 * csw;
        const std::uint64_t cslw = m.U16(posLw);
        if (cslw < 4) return std::nullopt;
        f.ccpText = m.U32(posLw + 2 + 12);
        const std::uint64_t posCb = posLw + 2 + 4 * cslw;
        f.nPares = m.U16(posCb);
        f.posPares = posCb + 2;
        if (!m.Contem(f.posPares, std::uint64_t(f.nPares) * 8)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (f.nPares <= kClx && f.versao == Versao::Word97) return std::nullopt;
    return f;
}

struct Peca {
    std::uint32_t cpIni, cpFim, fc;
    bool bCompacta;
    std::uint16_t prm;
};

struct Execucao { // one run of an FKP
    std::uint32_t fcIni, fcFim;
    Bytes grpprl;
    std::uint16_t istd = 0;
};

struct Estilo {
    int nBase = -1;
    int nTipo = 0; // 1 paragraph, 2 character
    Bytes papx, chpx;
};

class Leitor {
public:
    Leitor(const CArquivoComposto& arq, rtf::Documento& doc) : m_arq(arq), m_doc(doc) {}
    Resultado Preparar(std::string& strErro);
    Resultado Ler(std::string& strErro);

private:
    Bytes Tabela(int par) const {
        const std::uint64_t pos = m_fib.posPares + 8 * std::uint64_t(par);
        if (std::uint32_t(par) >= m_fib.nPares) return {};
        const std::uint32_t fc = m_principal.U32(pos), lcb = m_principal.U32(pos + 4);
        if (lcb == 0 || !m_tabela.Contem(fc, lcb)) return {};
        return m_tabela.Parte(fc, lcb);
    }
    bool LerPecas();
    void LerExecucoes(Bytes plcf, bool bPap, std::vector<Execucao>& saida);
    void LerEstilos();
    void LerFontes();
    void LerSecao();
    std::vector<int> Cadeia(int istd) const;
    const Chp& ChpEstilo(int istd);
    const Pap& PapEstilo(int istd);
    const Execucao* Procurar(const std::vector<Execucao>& v, std::uint32_t fc) const;
    void Montar();
    rtf::FormatoCaracteres Formato(const Chp& c) const;
    int Embutir(const Chp& c, bool bObjeto, const std::u16string& codigoCampo);

    const CArquivoComposto& m_arq;
    rtf::Documento& m_doc;
    std::vector<std::uint8_t> m_bytesPrincipal, m_bytesTabela, m_bytesDados;
    Bytes m_principal, m_tabela, m_dados;
    Fib m_fib;
    std::vector<Peca> m_pecas;
    std::vector<Bytes> m_prcs;
    std::vector<Execucao> m_chpx, m_papx;
    std::vector<Estilo> m_estilos;
    std::uint16_t m_nFtcPadrao = 0;
    std::map<int, Chp> m_chpEstilos;
    std::map<int, Pap> m_papEstilos;
    bool m_bParcial = false;
};

bool Leitor::LerPecas() {
    const Bytes clx = Tabela(kClx);
    const std::uint32_t nCcp = std::min(m_fib.ccpText, kMaxCaracteres);
    if (clx.Tamanho() == 0) {
        if (m_fib.versao == Versao::Word97) return false;
        // A Word 6 file saved whole: the text lies in one piece from fcMin.
        m_pecas.push_back({0, nCcp, m_fib.fcMin, true, 0});
        return true;
    }
    std::size_t pos = 0;
    while (pos < clx.Tamanho()) {
        const std::uint8_t clxt = clx.U8(pos);
        if (clxt == 1) {
            const std::uint16_t cb = clx.U16(pos + 1);
            m_prcs.push_back(clx.Parte(pos + 3, cb));
            pos += 3 + std::size_t(cb);
        } else if (clxt == 2) {
            const std::uint32_t lcb = clx.U32(pos + 1);
            const Bytes plc = clx.Parte(pos + 5, lcb);
            if (plc.Tamanho() < 4 + 8) return false;
            const std::size_t n = (plc.Tamanho() - 4) / 12;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t cpIni = plc.U32(4 * i), cpFim = plc.U32(4 * (i + 1));
                const std::size_t posPcd = 4 * (n + 1) + 8 * i;
                std::uint32_t fc = plc.U32(posPcd + 2);
                bool bCompacta = true;
                if (m_fib.versao == Versao::Word97) {
                    bCompacta = (fc & 0x40000000u) != 0;
                    if (bCompacta) fc = (fc & ~0x40000000u) / 2;
                }
                if (cpFim <= cpIni) continue;
                m_pecas.push_back({cpIni, cpFim, fc, bCompacta, plc.U16(posPcd + 6)});
            }
            return !m_pecas.empty();
        } else {
            return false;
        }
    }
    return false;
}

void Leitor::LerExecucoes(Bytes plcf, bool bPap, std::vector<Execucao>& saida) {
    const std::size_t nPn = m_fib.versao == Versao::Word6 ? 2 : 4;
    if (plcf.Tamanho() < 4 + nPn) return;
    const std::size_t n = (plcf.Tamanho() - 4) / (4 + nPn);
    const std::size_t nBx = bPap ? (m_fib.versao == Versao::Word6 ? 7 : 13) : 1;
    // The runs of one page; false when it is no property page.
    auto lerPagina = [&](std::uint32_t pn) {
        if (!m_principal.Contem(std::uint64_t(pn) * kPagina, kPagina)) return false;
        const Bytes pag = m_principal.Parte(std::uint64_t(pn) * kPagina, kPagina);
        const unsigned crun = pag.U8(kPagina - 1);
        if (crun == 0 || 4 * (crun + 1) + nBx * crun > kPagina - 1) return false;
        for (unsigned r = 0; r < crun; ++r) {
            Execucao e{pag.U32(4 * r), pag.U32(4 * (r + 1)), {}, 0};
            if (e.fcFim <= e.fcIni) continue;
            const std::size_t off = std::size_t(pag.U8(4 * (crun + 1) + nBx * r)) * 2;
            if (off != 0) {
                if (!bPap) {
                    e.grpprl = pag.Parte(off + 1, pag.U8(off));
                } else if (m_fib.versao == Versao::Word6) {
                    // A count of words, then the style (two bytes) and the grpprl.
                    const std::size_t nLen = 2 * std::size_t(pag.U8(off));
                    const Bytes papx = pag.Parte(off + 1, nLen);
                    e.istd = papx.U16(0);
                    e.grpprl = papx.Parte(2, nLen >= 2 ? nLen - 2 : 0);
                } else {
                    std::size_t ini = off + 1, nLen = 2 * std::size_t(pag.U8(off));
                    if (nLen == 0) {
                        nLen = 2 * std::size_t(pag.U8(off + 1));
                        ini = off + 2;
                    } else {
                        nLen -= 1;
                    }
                    const Bytes papx = pag.Parte(ini, nLen);
                    e.istd = papx.U16(0);
                    e.grpprl = papx.Parte(2, nLen >= 2 ? nLen - 2 : 0);
                }
            }
            saida.push_back(e);
        }
        return true;
    };
    std::uint32_t pnUltima = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t posPn = 4 * (n + 1) + nPn * i;
        const std::uint32_t pn = (nPn == 2 ? plcf.U16(posPn) : plcf.U32(posPn)) & 0x3FFFFF;
        if (lerPagina(pn)) pnUltima = std::max(pnUltima, pn);
        else m_bParcial = true;
    }
    // Word 6 may leave the last pages out of the table when the text is stored whole: they
    // follow the last one listed, each starting where the one before ended.
    if (m_fib.versao == Versao::Word6 && m_pecas.size() == 1 && !saida.empty()) {
        const std::uint32_t fcFimTexto = m_pecas[0].fc + (m_pecas[0].cpFim - m_pecas[0].cpIni);
        for (std::uint32_t pn = pnUltima + 1; saida.back().fcFim < fcFimTexto; ++pn) {
            const std::uint32_t fcAntes = saida.back().fcFim;
            const Bytes pag = m_principal.Parte(std::uint64_t(pn) * kPagina, kPagina);
            if (pag.Tamanho() < kPagina || pag.U32(0) != fcAntes || !lerPagina(pn)) break;
        }
    }
    std::stable_sort(saida.begin(), saida.end(), [](const Execucao& a, const Execucao& b) { return a.fcIni < b.fcIni; });
}

const Execucao* Leitor::Procurar(const std::vector<Execucao>& v, std::uint32_t fc) const {
    auto it = std::upper_bound(v.begin(), v.end(), fc, [](std::uint32_t f, const Execucao& e) { return f < e.fcIni; });
    if (it == v.begin()) return nullptr;
    --it;
    return fc < it->fcFim ? &*it : nullptr;
}

void Leitor::LerEstilos() {
    const Bytes s = Tabela(kStshf);
    if (s.Tamanho() < 4) return;
    const std::uint16_t cbStshi = s.U16(0);
    const Bytes stshi = s.Parte(2, cbStshi);
    const unsigned cstd = std::min<unsigned>(stshi.U16(0), 4096);
    const unsigned cbBase = stshi.U16(2);
    if (stshi.Contem(14, 2)) m_nFtcPadrao = stshi.U16(14);
    std::uint64_t pos = 2 + std::uint64_t(cbStshi);
    m_estilos.resize(cstd);
    for (unsigned i = 0; i < cstd && s.Contem(pos, 2); ++i) {
        const std::uint16_t cbStd = s.U16(pos);
        const Bytes std_ = s.Parte(pos + 2, cbStd);
        pos += 2 + std::uint64_t(cbStd);
        if (cbStd == 0 || std_.Tamanho() < cbBase || cbBase < 8) continue;
        Estilo& e = m_estilos[i];
        e.nTipo = std_.U16(2) & 0xF;
        const unsigned base = std_.U16(2) >> 4;
        e.nBase = base == 0xFFF ? -1 : int(base);
        const unsigned cupx = std_.U16(4) & 0xF;
        std::uint64_t p = cbBase;
        if (m_fib.versao == Versao::Word97) p += 2 + 2 * std::uint64_t(std_.U16(p)) + 2;
        else p += 1 + std::uint64_t(std_.U8(p)) + 1;
        Bytes upx[2];
        for (unsigned k = 0; k < cupx && k < 2; ++k) {
            p = (p + 1) & ~std::uint64_t(1);
            const std::uint16_t cb = std_.U16(p);
            upx[k] = std_.Parte(p + 2, cb);
            p += 2 + std::uint64_t(cb);
        }
        if (e.nTipo == 1) {
            e.papx = upx[0].Parte(2, upx[0].Tamanho() >= 2 ? upx[0].Tamanho() - 2 : 0);
            e.chpx = upx[1];
        } else if (e.nTipo == 2) {
            e.chpx = upx[0];
        }
    }
}

// A style and its bases, the farthest base first; a cycle or a chain deeper than any real
// one stops the walk.
std::vector<int> Leitor::Cadeia(int istd) const {
    std::vector<int> cadeia;
    for (int i = istd; i >= 0 && i < int(m_estilos.size()) && cadeia.size() < kMaxProfundidadeEstilo; i = m_estilos[std::size_t(i)].nBase) {
        if (std::find(cadeia.begin(), cadeia.end(), i) != cadeia.end()) break;
        cadeia.push_back(i);
    }
    std::reverse(cadeia.begin(), cadeia.end());
    return cadeia;
}

const Chp& Leitor::ChpEstilo(int istd) {
    if (auto it = m_chpEstilos.find(istd); it != m_chpEstilos.end()) return it->second;
    Chp c;
    c.nFtc = m_nFtcPadrao;
    for (int i : Cadeia(istd)) {
        const Chp base = c;
        AplicarChp(m_fib.versao, m_estilos[std::size_t(i)].chpx, c, base);
    }
    c.bEspecial = c.bOle2 = c.bDados = c.bObjeto = c.bTemFcPic = false;
    return m_chpEstilos[istd] = c;
}

const Pap& Leitor::PapEstilo(int istd) {
    if (auto it = m_papEstilos.find(istd); it != m_papEstilos.end()) return it->second;
    Pap p;
    for (int i : Cadeia(istd)) AplicarPap(m_fib.versao, m_estilos[std::size_t(i)].papx, p);
    p.nIstd = std::uint16_t(istd);
    return m_papEstilos[istd] = p;
}

void Leitor::LerFontes() {
    const Bytes t = Tabela(kSttbfFfn);
    if (t.Tamanho() < 4) return;
    std::uint64_t pos;
    std::size_t nFontes;
    if (m_fib.versao == Versao::Word6) {
        pos = 2; // total length, then the fonts
        nFontes = t.Tamanho();
    } else if (t.U16(0) == 0xFFFF) {
        nFontes = t.U16(2);
        pos = 6;
    } else {
        nFontes = t.U16(0);
        pos = 4;
    }
    for (std::size_t i = 0; i < nFontes && t.Contem(pos, 1); ++i) {
        const std::size_t cb = std::size_t(t.U8(pos)) + 1;
        const Bytes ffn = t.Parte(pos + 1, cb - 1);
        pos += cb;
        rtf::Fonte f;
        f.nPitchFamilia = ffn.U8(0) & 0x73;
        f.nCharSet = ffn.U8(3);
        std::u16string nome;
        if (m_fib.versao == Versao::Word6) {
            for (std::size_t k = 5; k < ffn.Tamanho() && ffn.U8(k); ++k) nome += DeCp1252(ffn.U8(k));
        } else {
            for (std::size_t k = 39; k + 1 < ffn.Tamanho() && ffn.U16(k); k += 2) nome += char16_t(ffn.U16(k));
        }
        f.strNome = Utf8(nome);
        m_doc.fontes.push_back(std::move(f));
    }
}

// The page size and margins of the first section.
void Leitor::LerSecao() {
    const Bytes plc = Tabela(kPlcfsed);
    if (plc.Tamanho() < 8 + 12) return;
    const std::uint32_t fcSepx = plc.U32(8 + 2);
    if (fcSepx == 0xFFFFFFFF || !m_principal.Contem(fcSepx, 2)) return;
    const Bytes g = m_principal.Parte(std::uint64_t(fcSepx) + 2, m_principal.U16(fcSepx));
    const bool b6 = m_fib.versao == Versao::Word6;
    for (std::size_t pos = 0;;) {
        const std::size_t n = TamanhoSprm(m_fib.versao, g, pos);
        if (n == 0) break;
        const unsigned sprm = b6 ? g.U8(pos) : g.U16(pos);
        const std::int32_t v = b6 ? g.U16(pos + 1) : g.U16(pos + 2);
        pos += n;
        // Lengths of a page are unsigned; nothing beyond 22 inches is a page.
        if (v <= 0 || v > 31680) continue;
        switch (sprm) {
        case 164: case 0xB01F: m_doc.nLarguraPapel = v; break;
        case 165: case 0xB020: m_doc.nAlturaPapel = v; break;
        case 166: case 0xB021: m_doc.nMargemEsquerda = v; break;
        case 167: case 0xB022: m_doc.nMargemDireita = v; break;
        case 168: case 0x9023: m_doc.nMargemSuperior = v; break;
        case 169: case 0x9024: m_doc.nMargemInferior = v; break;
        default: break;
        }
    }
}

rtf::FormatoCaracteres Leitor::Formato(const Chp& c) const {
    rtf::FormatoCaracteres f;
    f.bNegrito = c.bNegrito;
    f.bItalico = c.bItalico;
    f.bSublinhado = c.nSublinhado != 0;
    f.bTachado = c.bTachado;
    f.nAltura = c.nHps * 10;
    f.nDeslocamento = c.nHpsPos * 10;
    if (c.nIss == 1) f.nDeslocamento += f.nAltura / 3;
    else if (c.nIss == 2) f.nDeslocamento -= f.nAltura / 3;
    if (c.bCv) {
        f.bCorAutomatica = false;
        f.cor = c.cv;
    } else if (c.nIco > 0 && c.nIco <= 16) {
        f.bCorAutomatica = false;
        f.cor = CorIco(c.nIco);
    }
    if (c.nFtc < m_doc.fontes.size()) {
        const rtf::Fonte& fonte = m_doc.fontes[c.nFtc];
        f.strFace = fonte.strNome;
        f.nCharSet = fonte.nCharSet;
        f.nPitchFamilia = fonte.nPitchFamilia;
    }
    return f;
}

// The picture or object of a 0x01 character, as an embedded item; -1 when it cannot be read.
int Leitor::Embutir(const Chp& c, bool bObjeto, const std::u16string& codigoCampo) {
    if (!c.bTemFcPic) return -1;
    rtf::Embutido e;
    if (bObjeto) {
        std::u16string nome = u"ObjectPool/_";
        for (char ch : std::to_string(c.nFcPic)) nome += char16_t(ch);
        if (!ObjetoDoArmazenamento(m_arq, nome, codigoCampo, e)) return -1;
    } else {
        const Bytes fonte = m_fib.versao == Versao::Word97 ? m_dados : m_principal;
        if (!ImagemDePicf(fonte, c.nFcPic, m_fib.versao == Versao::Word97, e.imagem)) return -1;
        e.tipo = rtf::Embutido::Tipo::Imagem;
    }
    m_doc.embutidos.push_back(std::move(e));
    return int(m_doc.embutidos.size() - 1);
}

void Leitor::Montar() {
    struct Caractere {
        char16_t c;
        std::uint32_t fc;
        std::uint16_t prm;
    };
    // The main text in order, with the file position of each character.
    std::vector<Caractere> texto;
    const std::uint32_t nCcp = std::min(m_fib.ccpText, kMaxCaracteres);
    // Each character takes at least a byte of the stream: a count beyond that is damage.
    const std::size_t nMaximo = std::min<std::size_t>(nCcp, m_principal.Tamanho());
    texto.reserve(nMaximo);
    for (const Peca& p : m_pecas) {
        if (p.cpIni >= nCcp || texto.size() >= nMaximo) continue;
        const std::uint32_t fim = std::min(p.cpFim, nCcp);
        for (std::uint32_t cp = p.cpIni; cp < fim; ++cp) {
            const std::uint64_t fc = std::uint64_t(p.fc) + std::uint64_t(cp - p.cpIni) * (p.bCompacta ? 1 : 2);
            if (fc > 0xFFFFFFFFu || !m_principal.Contem(fc, p.bCompacta ? 1 : 2) || texto.size() >= nMaximo) {
                m_bParcial = true;
                break;
            }
            const char16_t ch = p.bCompacta ? DeCp1252(m_principal.U8(fc)) : char16_t(m_principal.U16(fc));
            texto.push_back({ch, std::uint32_t(fc), p.prm});
        }
    }
    if (texto.size() < nCcp) m_bParcial = true;

    // Fields: the code (0x13 .. 0x14) is skipped, the result (0x14 .. 0x15) kept.
    struct Campo {
        bool bNoCodigo = true;
        std::u16string codigo;
    };
    std::vector<Campo> campos;
    auto noCodigo = [&] {
        return std::any_of(campos.begin(), campos.end(), [](const Campo& c) { return c.bNoCodigo; });
    };

    std::vector<std::size_t> paragrafo; // indices into texto of the visible characters
    auto fechar = [&](std::size_t iMarca, bool bUltimo) {
        const Execucao* px = iMarca < texto.size() ? Procurar(m_papx, texto[iMarca].fc) : nullptr;
        const int istd = px ? px->istd : 0;
        Pap pap = PapEstilo(istd);
        if (px) AplicarPap(m_fib.versao, px->grpprl, pap);
        rtf::Paragrafo par;
        par.fp.alinhamento = pap.nJc == 1 ? rtf::Alinhamento::Centro
                             : pap.nJc == 2 ? rtf::Alinhamento::Direita
                             : pap.nJc >= 3 ? rtf::Alinhamento::Justificado
                                            : rtf::Alinhamento::Esquerda;
        par.fp.nRecuoInicial = pap.nDxaEsquerda + pap.nDxaPrimeira;
        par.fp.nDeslocamento = -pap.nDxaPrimeira;
        par.fp.nRecuoDireito = pap.nDxaDireita;
        par.fp.bMarcador = pap.bLista;
        for (std::int32_t t : pap.tabulacoes)
            if (t > 0 && int(par.fp.tabulacoes.size()) < rtf::kMaxTabulacoes) par.fp.tabulacoes.push_back(t);
        const Chp& chpEstilo = ChpEstilo(istd);
        // Neighbouring characters share their run and piece: their properties are worked
        // out once.
        const Execucao* cxAnterior = nullptr;
        int prmAnterior = -1;
        Chp chp;
        rtf::FormatoCaracteres fc;
        for (std::size_t i : paragrafo) {
            const Caractere& ch = texto[i];
            const Execucao* cx = Procurar(m_chpx, ch.fc);
            if (cx != cxAnterior || int(ch.prm) != prmAnterior) {
                cxAnterior = cx;
                prmAnterior = ch.prm;
                chp = chpEstilo;
                if (cx) {
                    // A character style applies over the paragraph's style.
                    const int istdC = IstdCaracteres(m_fib.versao, cx->grpprl);
                    if (istdC > 0 && std::size_t(istdC) < m_estilos.size() && m_estilos[std::size_t(istdC)].nTipo == 2)
                        for (int e : Cadeia(istdC)) {
                            const Chp base = chp;
                            AplicarChp(m_fib.versao, m_estilos[std::size_t(e)].chpx, chp, base);
                        }
                    const Chp base = chp;
                    AplicarChp(m_fib.versao, cx->grpprl, chp, base);
                }
                // A piece's own modifiers: a list of them, or one sprm in the prm itself.
                if (ch.prm & 1) {
                    if ((ch.prm >> 1) < m_prcs.size()) AplicarChp(m_fib.versao, m_prcs[ch.prm >> 1], chp, chpEstilo);
                } else if (m_fib.versao == Versao::Word6 && (ch.prm >> 1) != 0) {
                    const std::uint8_t sprm[2] = {std::uint8_t((ch.prm >> 1) & 0x7F), std::uint8_t(ch.prm >> 8)};
                    AplicarChp(m_fib.versao, Bytes(sprm, 2), chp, chpEstilo);
                }
                fc = Formato(chp);
            }
            std::u16string trecho;
            int nEmbutido = -1;
            switch (ch.c) {
            case 0x01:
                if (!chp.bEspecial) continue;
                nEmbutido = Embutir(chp, chp.bOle2, campos.empty() ? std::u16string() : campos.back().codigo);
                if (nEmbutido < 0) continue;
                trecho = u"\uFFFC";
                break;
            case 0x07: trecho = u"\t"; break; // a cell's end
            case 0x09: trecho = u"\t"; break;
            case 0x0B: trecho = u"\u2028"; break;
            case 0x1E: trecho = u"\u2011"; break;
            case 0x1F: trecho = u"\u00AD"; break;
            default:
                if (ch.c < 0x20 || chp.bOculto || (chp.bEspecial && ch.c < 0x20)) continue;
                trecho = std::u16string(1, ch.c);
            }
            if (nEmbutido < 0 && !par.trechos.empty() && par.trechos.back().nEmbutido < 0 && par.trechos.back().fc == fc)
                par.trechos.back().texto += trecho;
            else
                par.trechos.push_back({fc, trecho, nEmbutido});
        }
        paragrafo.clear();
        m_doc.paragrafos.push_back(std::move(par));
        (void)bUltimo;
    };

    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].c;
        if (c == 0x13) {
            if (campos.size() < kMaxProfundidadeCampo) campos.push_back({});
            continue;
        }
        if (c == 0x14) {
            if (!campos.empty()) campos.back().bNoCodigo = false;
            continue;
        }
        if (c == 0x15) {
            if (!campos.empty()) campos.pop_back();
            continue;
        }
        if (noCodigo()) {
            if (!campos.empty() && campos.back().bNoCodigo && campos.back().codigo.size() < 256) campos.back().codigo += c;
            continue;
        }
        bool bFim = c == 0x0D || c == 0x0C || c == 0x0E;
        if (c == 0x07) {
            const Execucao* px = Procurar(m_papx, texto[i].fc);
            Pap pap = PapEstilo(px ? px->istd : 0);
            if (px) AplicarPap(m_fib.versao, px->grpprl, pap);
            bFim = pap.bFimLinha;
        }
        if (bFim) fechar(i, i + 1 == texto.size());
        else paragrafo.push_back(i);
    }
    // Text cut short of its last paragraph mark (a damaged file) still ends a paragraph.
    if (!paragrafo.empty() || m_doc.paragrafos.empty()) fechar(texto.empty() ? 0 : texto.size() - 1, true);
}

// The information block, the streams and the piece table: what decides whether the file
// can be read at all.
Resultado Leitor::Preparar(std::string& strErro) {
    if (!m_arq.LerFluxo(u"WordDocument", m_bytesPrincipal)) {
        strErro = "O arquivo não contém um documento do Word legível.";
        return Resultado::Recusado;
    }
    m_principal = Bytes(m_bytesPrincipal);
    const std::optional<Fib> fib = LerFib(m_principal);
    if (!fib) {
        strErro = "Versão do Word não suportada ou documento protegido.";
        return Resultado::Recusado;
    }
    m_fib = *fib;
    if (m_fib.versao == Versao::Word97) {
        if (!m_arq.LerFluxo(m_fib.bTabela1 ? u"1Table" : u"0Table", m_bytesTabela)) {
            strErro = "O documento do Word está danificado (tabelas ausentes).";
            return Resultado::Recusado;
        }
        m_tabela = Bytes(m_bytesTabela);
        if (m_arq.LerFluxo(u"Data", m_bytesDados)) m_dados = Bytes(m_bytesDados);
    } else {
        m_tabela = m_principal;
    }
    if (!LerPecas()) {
        strErro = "O documento do Word está danificado (tabela de peças).";
        return Resultado::Recusado;
    }
    return Resultado::Ok;
}

Resultado Leitor::Ler(std::string& strErro) {
    if (const Resultado r = Preparar(strErro); r != Resultado::Ok) return r;
    LerFontes();
    LerSecao();
    LerEstilos();
    LerExecucoes(Tabela(kPlcfbteChpx), false, m_chpx);
    LerExecucoes(Tabela(kPlcfbtePapx), true, m_papx);
    Montar();
    if (m_bParcial) {
        strErro = "O documento do Word está danificado; parte dele pode não ter sido lida.";
        return Resultado::Parcial;
    }
    return Resultado::Ok;
}

} // namespace

bool EhWordLegivel(const CArquivoComposto& arquivo) {
    rtf::Documento doc;
    std::string strErro;
    return Leitor(arquivo, doc).Preparar(strErro) == Resultado::Ok;
}

Resultado LerWord(const CArquivoComposto& arquivo, rtf::Documento& doc, std::string& strErro) {
    doc = rtf::Documento();
    strErro.clear();
    Leitor leitor(arquivo, doc);
    const Resultado r = leitor.Ler(strErro);
    if (r == Resultado::Recusado) doc = rtf::Documento();
    return r;
}

} // namespace word
