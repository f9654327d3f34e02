// RTF writer: code page 1252, fonts and colours in first-use order, only what changes from one
// run to the next. What it writes reads back equal through LerRtf.
#include "platform/core/rtf/PaginasCodigo.h"
#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <tuple>

namespace rtf {
namespace {

// Rounding can leave the 32-bit range: a height of 2147483647 twips becomes 214748365 half-points,
// which is 2147483650 twips, and is held at the maximum.
std::int32_t limitar(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// A length in twips as half-points (\fs, \up, \dn), rounded to the nearest.
std::int64_t meiosPontos(std::int32_t twips) {
    // Widened first, so that negating the lowest int32 is defined. Halves go away from zero: 245
    // gives 25 and -245 gives -25.
    std::int64_t t = twips;
    return t >= 0 ? (t + 5) / 10 : -((-t + 5) / 10);
}

using ChaveFonte = std::tuple<std::string, std::uint8_t, std::uint8_t>;

ChaveFonte chaveDe(const FormatoCaracteres& fc) { return {fc.strFace, fc.nCharSet, fc.nPitchFamilia}; }

// The code page of a run's text, or 0 when every character beyond ASCII goes as \uN.
int paginaDaFonte(std::uint8_t nCharSet) {
    // Charsets 0 and 1 take the page that the header declares with \ansicpg.
    if (nCharSet == 0 || nCharSet == 1) return 1252;
    return PaginaDoCharSet(nCharSet);
}

const char kHex[] = "0123456789abcdef";

// True when the group is one balanced group from its first byte to its last; \bin data and
// escaped braces are stepped over.
bool grupoEquilibrado(std::string_view s) {
    if (s.size() < 2 || s.front() != '{' || s.back() != '}') return false;
    int nivel = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '{') ++nivel;
        else if (c == '}') {
            // The level may return to zero at the last byte alone: "{a}{b}" fails at its first
            // closing brace.
            if (--nivel == 0) return i + 1 == s.size();
        } else if (c == '\\' && i + 1 < s.size()) {
            if (s.compare(i + 1, 3, "bin") == 0) {
                std::size_t j = i + 4;
                // The digit loop stops once n reaches the size of the text, so a long number
                // cannot overflow; such an n then fails the length check below.
                std::uint64_t n = 0;
                while (j < s.size() && s[j] >= '0' && s[j] <= '9' && n < s.size()) n = n * 10 + std::uint64_t(s[j++] - '0');
                // One blank after the number is its delimiter and does not count as data.
                if (j < s.size() && s[j] == ' ') ++j;
                if (n > s.size() - j) return false;
                // Stops one byte short because the loop's ++i follows. In "{\bin3 }}}}" the data
                // starts at 7, i becomes 9, and the scan resumes at the real closing brace at 10.
                i = j + std::size_t(n) - 1;
            } else {
                // Steps over the escaped character, so \{ and \} do not change the level.
                ++i;
            }
        }
    }
    // Reached when the group stays open, as in "{a\}", whose last brace is escaped.
    return false;
}

// Builds the RTF text in one pass over the document, after recolher has numbered the fonts and
// colours that the header tables list. formato compares each run with m_atual and writes the
// differences, while m_bDelimitar tells caractere when a blank must end the previous control word.
class Escritor {
public:
    explicit Escritor(const Documento& doc) : m_doc(doc) {}
    std::string escrever();

private:
    void recolher();
    void palavra(std::string_view p);
    void palavra(std::string_view p, std::int64_t n);
    // Takes ready-made RTF and assumes that its end needs no delimiter. A caller whose text ends
    // in a control word must see to what follows it.
    void grupo(std::string_view s) { m_out += s; m_bDelimitar = false; }
    void caractere(char16_t c, int nPagina);
    void texto(std::u16string_view s, int nPagina);
    void formato(const FormatoCaracteres& fc);
    void paragrafo(const FormatoParagrafo& fp);
    void embutido(const Embutido& e);
    void imagem(const Imagem& im);
    void hex(const std::vector<std::uint8_t>& dados);

    // Held by reference: the document must outlive the writer.
    const Documento& m_doc;
    std::string m_out;
    bool m_bDelimitar = false; // the last thing written is a control word
    std::map<ChaveFonte, int> m_fontes;
    // Points at keys inside m_fontes; a std::map does not move its nodes when others are inserted,
    // so the pointers stay good.
    std::vector<const ChaveFonte*> m_ordemFontes;
    std::map<Cor, int> m_cores;
    std::vector<Cor> m_ordemCores;
    int m_nSimbolo = -1;        // the Symbol font of the bullets
    FormatoCaracteres m_atual;  // the format as the reader has it at this point
};

// The closing blank is left to caractere, since a backslash, brace or line break that follows ends
// the word by itself.
void Escritor::palavra(std::string_view p) {
    m_out += '\\';
    m_out += p;
    m_bDelimitar = true;
}

void Escritor::palavra(std::string_view p, std::int64_t n) {
    // Room for the longest 64-bit number: a sign, 19 digits and the null.
    char buf[24];
    int k = std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
    m_out += '\\';
    m_out += p;
    m_out.append(buf, std::size_t(k));
    m_bDelimitar = true;
}

void Escritor::caractere(char16_t c, int nPagina) {
    if (c == '\\' || c == '{' || c == '}') {
        m_out += '\\';
        m_out += char(c);
        m_bDelimitar = false;
        return;
    }
    if (c >= 0x20 && c < 0x80) {
        // Without this blank, the text "old" after \b would read as the control word \bold.
        if (m_bDelimitar) m_out += ' ';
        m_out += char(c);
        m_bDelimitar = false;
        return;
    }
    int b = c < 0x20 ? int(c) : nPagina ? CodificarCaractere(nPagina, c) : -1;
    if (b >= 0) {
        m_out += "\\'";
        // Two digits hold one byte: é in page 1252 is 0xE9 and comes out as \'e9.
        m_out += kHex[b >> 4];
        m_out += kHex[b & 15];
        m_bDelimitar = false;
        return;
    }
    palavra("u", std::int16_t(c));
    m_out += '?';
    m_bDelimitar = false;
}

void Escritor::texto(std::u16string_view s, int nPagina) {
    m_out.reserve(m_out.size() + s.size());
    for (char16_t c : s) {
        if (c == u'\t') palavra("tab");
        else if (c == u'\u2028') palavra("line");
        else caractere(c, nPagina);
    }
}

// Must run before anything is written: the tables precede the text, and formato looks its numbers
// up with at(), which throws for a missing key. Runs that escrever later skips are gathered too,
// so a table may list a font that no written text uses.
void Escritor::recolher() {
    auto fonte = [&](ChaveFonte&& k) {
        // emplace leaves a known font with its old number, so the next number is used up only by a
        // new one.
        auto [it, novo] = m_fontes.emplace(std::move(k), int(m_ordemFontes.size()));
        if (novo) m_ordemFontes.push_back(&it->first);
        return it->second;
    };
    bool bMarcadores = false;
    const ChaveFonte* ultima = nullptr;
    for (const Paragrafo& p : m_doc.paragrafos) {
        bMarcadores |= p.fp.bMarcador;
        for (const Trecho& t : p.trechos) {
            if (ultima && std::get<0>(*ultima) == t.fc.strFace && std::get<1>(*ultima) == t.fc.nCharSet &&
                std::get<2>(*ultima) == t.fc.nPitchFamilia) {
                // same font as the run before: nothing to look up
            } else {
                int n = fonte(chaveDe(t.fc));
                ultima = m_ordemFontes[std::size_t(n)];
            }
            // Colours count from 1, because entry 0 of the table is the automatic colour.
            if (!t.fc.bCorAutomatica && m_cores.emplace(t.fc.cor, int(m_ordemCores.size()) + 1).second)
                m_ordemCores.push_back(t.fc.cor);
        }
    }
    if (bMarcadores) {
        // Any Symbol font with charset 2 will do, whatever its pitch and family; otherwise one is
        // added at the end of the table.
        for (const auto& [k, n] : m_fontes)
            if (std::get<0>(k) == "Symbol" && std::get<1>(k) == 2) m_nSimbolo = n;
        if (m_nSimbolo < 0) m_nSimbolo = fonte(ChaveFonte{"Symbol", 2, 0x52});
    }
}

// Brings the reader from m_atual to fc. The state carries over from one paragraph to the next,
// since \pard resets paragraph formats and leaves character formats alone.
void Escritor::formato(const FormatoCaracteres& fc) {
    FormatoCaracteres& a = m_atual;
    if (chaveDe(fc) != chaveDe(a)) {
        palavra("f", m_fontes.at(chaveDe(fc)));
        a.strFace = fc.strFace;
        a.nCharSet = fc.nCharSet;
        a.nPitchFamilia = fc.nPitchFamilia;
    }
    if (fc.bNegrito != a.bNegrito) fc.bNegrito ? palavra("b") : palavra("b0");
    if (fc.bItalico != a.bItalico) fc.bItalico ? palavra("i") : palavra("i0");
    if (fc.bSublinhado != a.bSublinhado) fc.bSublinhado ? palavra("ul") : palavra("ulnone");
    if (fc.bTachado != a.bTachado) fc.bTachado ? palavra("strike") : palavra("strike0");
    if (fc.bProtegido != a.bProtegido) fc.bProtegido ? palavra("protect") : palavra("protect0");
    a.bNegrito = fc.bNegrito;
    a.bItalico = fc.bItalico;
    a.bSublinhado = fc.bSublinhado;
    a.bTachado = fc.bTachado;
    a.bProtegido = fc.bProtegido;
    std::int64_t fs = meiosPontos(fc.nAltura);
    // Compares what the reader will hold after rounding, not the raw height: 244 twips rounds to
    // 24 half-points, or 240 twips, so after a 240 run nothing is written.
    std::int32_t altura = limitar(fs * 10);
    if (altura != a.nAltura) {
        palavra("fs", fs);
        a.nAltura = altura;
    }
    std::int64_t up = meiosPontos(fc.nDeslocamento);
    std::int32_t desl = limitar(up * 10);
    if (desl != a.nDeslocamento) {
        up >= 0 ? palavra("up", up) : palavra("dn", -up);
        a.nDeslocamento = desl;
    }
    // The stored colour means nothing when automatic; taking it as 0 avoids a needless \cf0
    // between two automatic runs.
    Cor cor = fc.bCorAutomatica ? 0 : fc.cor;
    if (fc.bCorAutomatica != a.bCorAutomatica || cor != a.cor) {
        palavra("cf", fc.bCorAutomatica ? 0 : m_cores.at(fc.cor));
        a.bCorAutomatica = fc.bCorAutomatica;
        a.cor = cor;
    }
}

// Starts from \pard, so values equal to the defaults can be left out and no paragraph state has to
// be tracked.
void Escritor::paragrafo(const FormatoParagrafo& fp) {
    palavra("pard");
    if (fp.bMarcador) {
        // Bullets as word processors of every age read them: the bullet's text for those that
        // do not number, then the numbering itself.
        char buf[96];
        // m_nSimbolo is set here, because recolher looked for the same bMarcador. Byte b7 is the
        // bullet in Symbol.
        std::snprintf(buf, sizeof buf, "{\\pntext\\f%d\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf%d\\pnindent0{\\pntxtb\\'b7}}",
                      m_nSimbolo, m_nSimbolo);
        grupo(buf);
    }
    switch (fp.alinhamento) {
    case Alinhamento::Direita: palavra("qr"); break;
    case Alinhamento::Centro: palavra("qc"); break;
    case Alinhamento::Justificado: palavra("qj"); break;
    // Left alignment is what \pard already gives.
    default: break;
    }
    // Summed in 64 bits, then clamped. A start of 0 with an offset of 360 gives \li360 and
    // \fi-360: the first line at 0, the others at 360.
    std::int64_t li = std::int64_t(fp.nRecuoInicial) + fp.nDeslocamento;
    if (li) palavra("li", limitar(li));
    if (fp.nRecuoDireito) palavra("ri", fp.nRecuoDireito);
    if (fp.nDeslocamento) palavra("fi", limitar(-std::int64_t(fp.nDeslocamento)));
    for (std::int32_t t : fp.tabulacoes) palavra("tx", t);
}

void Escritor::hex(const std::vector<std::uint8_t>& dados) {
    m_out.reserve(m_out.size() + dados.size() * 2 + dados.size() / 32 + 4);
    for (std::size_t i = 0; i < dados.size(); ++i) {
        // Breaks before each 64 bytes, that is 128 digits. The first break also separates the
        // digits from the control word before them.
        if (i % 64 == 0) m_out += "\r\n";
        m_out += kHex[dados[i] >> 4];
        m_out += kHex[dados[i] & 15];
    }
    m_bDelimitar = false;
}

void Escritor::imagem(const Imagem& im) {
    grupo("{");
    palavra("pict");
    switch (im.formato) {
    case Imagem::Formato::Png: palavra("pngblip"); break;
    case Imagem::Formato::Jpeg: palavra("jpegblip"); break;
    case Imagem::Formato::Dib: palavra("dibitmap0"); break;
    case Imagem::Formato::Bmp: palavra("wbitmap0"); break;
    case Imagem::Formato::Wmf: palavra("wmetafile8"); break;
    case Imagem::Formato::Emf: palavra("emfblip"); break;
    case Imagem::Formato::Outro: palavra("macpict"); break;
    // Formato::Nenhum gets no format word; sizes and data are still written.
    default: break;
    }
    palavra("picw", im.nLargura);
    palavra("pich", im.nAltura);
    palavra("picwgoal", im.nLarguraMeta);
    palavra("pichgoal", im.nAlturaMeta);
    if (im.nEscalaX != 100) palavra("picscalex", im.nEscalaX);
    if (im.nEscalaY != 100) palavra("picscaley", im.nEscalaY);
    hex(im.dados);
    grupo("}");
}

// Prefers the group as read. An unbalanced one would close the document's own group early or leave
// it open, so the item is rebuilt from its decoded parts instead.
void Escritor::embutido(const Embutido& e) {
    if (!e.strRtfOriginal.empty() && grupoEquilibrado(e.strRtfOriginal)) {
        grupo(e.strRtfOriginal);
        return;
    }
    if (e.tipo == Embutido::Tipo::Imagem) {
        imagem(e.imagem);
        return;
    }
    grupo("{");
    palavra("object");
    palavra("objemb");
    // The blank here already ends \objclass; a second one would become part of the class name.
    grupo("{\\*\\objclass ");
    std::u16string classe = Utf8ParaUtf16(e.strClasse);
    for (char16_t c : classe) caractere(c, 1252);
    grupo("}");
    palavra("objw", e.nLarguraObjeto);
    palavra("objh", e.nAlturaObjeto);
    grupo("{\\*\\objdata");
    hex(e.dadosObjeto);
    grupo("}");
    if (e.imagem.formato != Imagem::Formato::Nenhum || !e.imagem.dados.empty()) {
        grupo("{\\result");
        // The text just written ends in a control word; the brace that imagem opens next delimits
        // it and clears the flag.
        m_bDelimitar = true;
        imagem(e.imagem);
        grupo("}");
    }
    grupo("}");
}

std::string Escritor::escrever() {
    recolher();
    m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    static const char* const kFamilias[] = {"fnil", "froman", "fswiss", "fmodern", "fscript", "fdecor"};
    for (std::size_t n = 0; n < m_ordemFontes.size(); ++n) {
        const auto& [nome, charset, pf] = *m_ordemFontes[n];
        grupo("{");
        palavra("f", std::int64_t(n));
        int familia = pf >> 4;
        // The high nibble picks the family: 0x52 gives \fdecor, and its low nibble gives \fprq2.
        palavra(familia < 6 ? kFamilias[familia] : "fnil");
        if (pf & 0x0F) palavra("fprq", pf & 0x0F);
        palavra("fcharset", charset);
        // A ';' inside the name goes escaped, or it would end the entry.
        int pagina = paginaDaFonte(charset);
        for (char16_t c : Utf8ParaUtf16(nome)) {
            if (c == u';') grupo("\\'3b");
            else caractere(c, pagina);
        }
        grupo(";}");
    }
    // The lone ';' is the empty entry 0, the automatic colour that \cf0 selects.
    grupo("}\r\n{\\colortbl ;");
    for (Cor c : m_ordemCores) {
        // Red is the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
        palavra("red", c & 0xFF);
        palavra("green", (c >> 8) & 0xFF);
        palavra("blue", (c >> 16) & 0xFF);
        grupo(";");
    }
    grupo("}\r\n");
    palavra("paperw", m_doc.nLarguraPapel);
    palavra("paperh", m_doc.nAlturaPapel);
    palavra("margl", m_doc.nMargemEsquerda);
    palavra("margr", m_doc.nMargemDireita);
    palavra("margt", m_doc.nMargemSuperior);
    palavra("margb", m_doc.nMargemInferior);
    palavra("viewkind4");
    palavra("uc1");
    grupo("\r\n");

    // What the reader starts with: the default format in the first font of the table.
    m_atual = FormatoCaracteres{};
    if (!m_ordemFontes.empty()) {
        // Agrees with \deff0 in the header, so a first run in font 0 needs no \f.
        std::tie(m_atual.strFace, m_atual.nCharSet, m_atual.nPitchFamilia) = *m_ordemFontes[0];
    }
    // A document has at least one paragraph, if only an empty one.
    static const std::vector<Paragrafo> kVazio(1);
    const std::vector<Paragrafo>& paragrafos = m_doc.paragrafos.empty() ? kVazio : m_doc.paragrafos;
    for (std::size_t p = 0; p < paragrafos.size(); ++p) {
        const Paragrafo& par = paragrafos[p];
        // Written between paragraphs and not after the last, where it would add an empty one on
        // reading.
        if (p) {
            palavra("par");
            grupo("\r\n");
        }
        paragrafo(par.fp);
        for (const Trecho& t : par.trechos) {
            if (t.nEmbutido >= 0) {
                // Skipped before formato, so a bad index leaves no stray control words.
                if (std::size_t(t.nEmbutido) >= m_doc.embutidos.size()) continue;
                // Set outside the item's braces: what its group changes ends with it, and m_atual
                // stays true.
                formato(t.fc);
                embutido(m_doc.embutidos[std::size_t(t.nEmbutido)]);
                continue;
            }
            if (t.texto.empty()) continue;
            formato(t.fc);
            texto(t.texto, paginaDaFonte(t.fc.nCharSet));
        }
    }
    grupo("}");
    // Moves the text out, so a writer serves for one call.
    return std::move(m_out);
}

} // namespace

std::string EscreverRtf(const Documento& doc) {
    Escritor e(doc);
    return e.escrever();
}

} // namespace rtf
