/*
 * Checks an RTF reader and writer, and a plain-text converter between UTF-8, Windows-1252 and DOS
 * 850, against one in-memory model of paragraphs, runs and embedded items. Most reader checks are
 * tables of small RTF strings: `ler` turns a string into a `Documento`, then `textos` flattens it
 * or `trechoCom` picks a run whose format is examined. The writer is checked by going round: a
 * model is written, read back and compared by `esperarIguais`, or the written bytes are searched
 * for exact pieces. Further tests feed cut, oversized and deeply nested input, and two use
 * LibreOffice, one through a fixture file and one by running it. Tests share no mutable state, so
 * their order is free.
 */
#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"
#include "support/LibreOffice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace rtf;

// Each call is itself a check of the read result, `Ok` unless the caller says otherwise. The check
// is an EXPECT, so after a failure the caller still gets whatever was read and goes on; the
// message carries the whole RTF and the reader's error text.
Documento ler(std::string_view s, ResultadoLeitura esperado = ResultadoLeitura::Ok) {
    Documento d;
    std::string erro;
    EXPECT_EQ(LerRtf(s, d, erro), esperado) << s << "\n" << erro;
    return d;
}

// The runs are joined as UTF-16 before the conversion, because a surrogate pair split between two
// runs would turn into replacement characters if each run were converted alone.
std::string texto(const Paragrafo& p) {
    std::u16string s;
    for (const Trecho& t : p.trechos) s += t.texto;
    return Utf16ParaUtf8(s);
}

// The paragraphs' texts joined by '|'.
std::string textos(const Documento& d) {
    // The bar stands between paragraphs, so "a|" means two paragraphs with the second empty. No
    // paragraphs and one empty paragraph both give "", so a test that cares about the difference
    // has to check `paragrafos.size()` too.
    std::string s;
    for (std::size_t i = 0; i < d.paragrafos.size(); ++i) s += (i ? "|" : "") + texto(d.paragrafos[i]);
    return s;
}

// The run holding `trecho` in the first paragraph that has it.
const Trecho& trechoCom(const Documento& d, std::u16string_view trecho) {
    // The result is a reference into `d`, so the document must be a named object that outlives it.
    // The search is inside one run at a time: a text divided between two runs is not found.
    for (const Paragrafo& p : d.paragrafos)
        for (const Trecho& t : p.trechos)
            if (t.texto.find(trecho) != std::u16string::npos) return t;
    ADD_FAILURE() << "no run holds " << Utf16ParaUtf8(trecho);
    // Static, so the reference stays valid after the return. The failure is already recorded, and
    // the caller goes on with a default format instead of a dangling one.
    static const Trecho vazio;
    return vazio;
}

// A path that cannot be opened gives an empty string and no error, so a caller that needs the file
// must check for emptiness first. Binary mode keeps the line ends as they are on disk.
std::string lerArquivo(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(LeitorRtf, TextoDeCadaRecurso) {
    struct {
        const char* rtf;
        // UTF-8, with '|' between paragraphs as `textos` writes it. U+2028 stands for a line break
        // inside a paragraph and U+FFFC for an embedded picture or object.
        const char* esperado;
    } casos[] = {
        {R"({\rtf1\ansi \'e1\'e7\'80\'93x\'94})", "áç€“x”"},
        {R"({\rtf1\ansi\ansicpg1250 \'b9\'e8})", "ąč"},
        {R"({\rtf1\ansi\ansicpg850 \'87\'c6\'e4})", "çãõ"},
        {R"({\rtf1\pca \'87\'85})", "çà"},
        {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 A;}{\f1\fcharset238 B;}{\f2\fcharset204 C;}}\f1\'b9\f2\'c0\f0\'e1})", "ąАá"},
        {R"({\rtf1 a\u225?b\u-3?c})", "aáb\uFFFDc"},
        {R"({\rtf1 \uc0\u225 b})", "áb"},
        {R"({\rtf1 \uc2\u225\'e1\'e1b})", "áb"},
        {R"({\rtf1 {\uc2\u225 xx}\u233?y})", "áéy"},
        {R"({\rtf1 \uc3\u225{x}y})", "áxy"},
        {R"({\rtf1 \u-10179?\u-8704?!})", "😀!"},
        {R"({\rtf1 \u-10179?x\u-8704?})", "\uFFFDx\uFFFD"},
        {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~\_})", "—–•‘’“”\u00A0\u2011"},
        {R"({\rtf1 \\\{\} a\line b\tab c	d})", "\\{} a\u2028b\tc\td"},
        {"{\\rtf1 a\r\nb\\\nc}", "ab|c"},
        {R"({\rtf1 a\par\par b\par})", "a||b|"},
        {R"({\rtf1 a\page b\sect c})", "a|b|c"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt {\ul liga\'e7\'e3o}}} fim})", "ligação fim"},
        {R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 3}}})", "3"},
        {R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\header H}{\footer F}{\*\foo bar}{\footnote n}a\foo b})", "ab"},
        {R"({\rtf1{\*\generator x;}{\*\pgdsctbl{\pgdsc0 P;}}{\upr{a\'e1}{\*\ud{\u225?}}}})", "á"},
        {R"({\rtf1 a\bin3 }{}b})", "ab"},
        {R"({\rtf1 {\*\bkmkstart m}x{\*\bkmkend m}})", "x"},
        {R"({\rtf1 a}junk{\b b})", "a"},
        // Tables: one paragraph per row, tabs between the cells.
        {R"({\rtf1\trowd\cellx100\cellx200\pard\intbl A\cell B\cell\row\pard C})", "A\tB|C"},
        {R"({\rtf1\trowd\pard\intbl\cell B\cell\cell\row})", "\tB|"},
        {R"({\rtf1\pard\intbl A\par B\cell C\cell\row})", "A\u2028B\tC|"},
        {R"({\rtf1\pard\intbl {A}\cell {\trowd\cellx1 \row}x})", "A|x"},
        // The bullet's own text is dropped; a number stays.
        {R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}x\par y})", "x|y"},
        {R"({\rtf1{\pntext 1.\tab}{\*\pn\pnlvldec\pnstart1}x})", "1.\tx"},
        {R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}}\listid7}{\list{\listlevel\levelnfc0}\listid8}})"
         R"({\*\listoverridetable{\listoverride\listid7\ls1}{\listoverride\listid8\ls2}})"
         R"({\listtext \'95\tab}\ls1 um\par\pard{\listtext 1.\tab}\ls2 dois})",
         "um|1.\tdois"},
        // Pictures and objects are one character of their own.
        {R"({\rtf1 a{\pict\pngblip 89504e47}b{\*\shppict{\pict\jpegblip ff}}{\nonshppict{\pict\wmetafile8 00}}c})", "a\uFFFCb\uFFFCc"},
        {R"({\rtf1 {\object\objemb{\*\objclass Paint}{\*\objdata 0102}{\result{\pict\dibitmap0 00}x}}})", "\uFFFC"},
        // A destination is named at its group's start, and only where it can be.
        {R"({\rtf1 {\{x\pict 00}{1{\pict 00}}y})", "{x001\uFFFCy"},
        {R"({\rtf1 {\object{\fldrslt r}{\shp s}{\*\objclass X}}})", "\uFFFC"},
        {R"({\rtf1 {\shp{\*\shpinst{\sp{\sn pib}{\sv {\pict\pngblip 00}}}}{\shprslt {\pict\wmetafile8 00}}}})", "\uFFFC"},
        {R"({\rtf1 {\shp{\*\shpinst{\sp{\sn fillBlip}{\sv {\pict\pngblip 00}}}}{\shprslt r}}})", "r"},
    };
    for (const auto& c : casos) EXPECT_EQ(textos(ler(c.rtf)), c.esperado) << c.rtf;
}

TEST(LeitorRtf, FormatosDeCaracteres) {
    using Verifica = std::function<void(const FormatoCaracteres&)>;
    struct {
        const char* rtf;
        // Receives the format of the first run that holds "x", so every row needs an "x" in its
        // body text, placed after the control words under test.
        Verifica verifica;
    } casos[] = {
        {R"({\rtf1 \b\i\strike\protect x})", [](auto& f) { EXPECT_TRUE(f.bNegrito && f.bItalico && f.bTachado && f.bProtegido); }},
        {R"({\rtf1 \b\i\strike\protect\b0\i0\strike0\protect0 x})", [](auto& f) { EXPECT_FALSE(f.bNegrito || f.bItalico || f.bTachado || f.bProtegido); }},
        {R"({\rtf1 \striked1 x})", [](auto& f) { EXPECT_TRUE(f.bTachado); }},
        {R"({\rtf1 \ul x})", [](auto& f) { EXPECT_TRUE(f.bSublinhado); }},
        {R"({\rtf1 \uldb x})", [](auto& f) { EXPECT_TRUE(f.bSublinhado); }},
        {R"({\rtf1 \ulwave x})", [](auto& f) { EXPECT_TRUE(f.bSublinhado); }},
        {R"({\rtf1 \ulthdashdd x})", [](auto& f) { EXPECT_TRUE(f.bSublinhado); }},
        {R"({\rtf1 \ul\ulnone x})", [](auto& f) { EXPECT_FALSE(f.bSublinhado); }},
        {R"({\rtf1 \ul\ul0 x})", [](auto& f) { EXPECT_FALSE(f.bSublinhado); }},
        {R"({\rtf1 \ulc3 x})", [](auto& f) { EXPECT_FALSE(f.bSublinhado); }},
        {R"({\rtf1 \fs17 x})", [](auto& f) { EXPECT_EQ(f.nAltura, 170); }},
        {R"({\rtf1 \up4 x})", [](auto& f) { EXPECT_EQ(f.nDeslocamento, 40); }},
        {R"({\rtf1 \dn3 x})", [](auto& f) { EXPECT_EQ(f.nDeslocamento, -30); }},
        {R"({\rtf1 \fs20\super x})", [](auto& f) { EXPECT_EQ(f.nDeslocamento, 100); EXPECT_EQ(f.nAltura, 200); }},
        {R"({\rtf1 \fs20\sub x})", [](auto& f) { EXPECT_EQ(f.nDeslocamento, -100); }},
        {R"({\rtf1 \super\nosupersub x})", [](auto& f) { EXPECT_EQ(f.nDeslocamento, 0); }},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;\red1\green2\blue3;}\cf2 x})",
         [](auto& f) { EXPECT_FALSE(f.bCorAutomatica); EXPECT_EQ(f.cor, 0x030201u); }},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1\cf0 x})", [](auto& f) { EXPECT_TRUE(f.bCorAutomatica); EXPECT_EQ(f.cor, 0u); }},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf9 x})", [](auto& f) { EXPECT_TRUE(f.bCorAutomatica); }},
        {R"({\rtf1{\colortbl\red9\green9\blue9;;}\cf0 x})", [](auto& f) { EXPECT_TRUE(f.bCorAutomatica); }},
        {R"({\rtf1\deff1{\fonttbl{\f0\froman T;}{\f1\fswiss\fprq2\fcharset0 Arial;}} x})",
         [](auto& f) { EXPECT_EQ(f.strFace, "Arial"); EXPECT_EQ(f.nPitchFamilia, 0x22); }},
        {R"({\rtf1{\fonttbl\f0\fmodern\fprq1 Courier New;\f1\fscript S;} x})",
         [](auto& f) { EXPECT_EQ(f.strFace, "Courier New"); EXPECT_EQ(f.nPitchFamilia, 0x31); }},
        {R"({\rtf1{\fonttbl{\f0 A;}{\f3\ftech\fcharset2 Symbol;}}\f3 x})",
         [](auto& f) { EXPECT_EQ(f.strFace, "Symbol"); EXPECT_EQ(f.nCharSet, 2); EXPECT_EQ(f.nPitchFamilia, 0x50); }},
        {R"({\rtf1{\fonttbl{\f0{\*\panose 0}Liberation Serif{\*\falt Times};}} x})", [](auto& f) { EXPECT_EQ(f.strFace, "Liberation Serif"); }},
        {R"({\rtf1{\fonttbl{\f0 Ar\'e9al;}} x})", [](auto& f) { EXPECT_EQ(f.strFace, "Aréal"); }},
        {R"({\rtf1{\fonttbl{\f0 A;}} \f7 x})", [](auto& f) { EXPECT_EQ(f.strFace, ""); }},
        {R"({\rtf1{\fonttbl{\f0 A;}{\f1 B;}}\deff1 x})", [](auto& f) { EXPECT_EQ(f.strFace, "B"); }},
        {R"({\rtf1{\fonttbl{\f0 A;}{\f1 B;}}\f1\b\fs40\cf1\up2\plain x})",
         [](auto& f) {
             // The whole struct is compared, so bold, size, colour and shift must all be back at
             // their defaults after `\plain`. The face is the one exception: it returns to font 0
             // of the table, here "A", and not to an empty name.
             FormatoCaracteres p;
             p.strFace = "A";
             EXPECT_EQ(f, p);
         }},
        {R"({\rtf1 {\b a}x})", [](auto& f) { EXPECT_FALSE(f.bNegrito); }},
    };
    // The document is kept in a local because `trechoCom` returns a reference into it. The trace
    // can come after the read, since `ler` prints the RTF itself when it fails.
    for (const auto& c : casos) {
        Documento d = ler(c.rtf);
        SCOPED_TRACE(c.rtf);
        c.verifica(trechoCom(d, u"x").fc);
    }
}

// The model stores the first line's indent and how far the other lines sit from it, while RTF
// stores the left indent and a first-line offset. So the first is `\li` + `\fi` and the second is
// -`\fi`: `\li1440\fi-360` gives 1440 - 360 = 1080 and 360, and `\li0\fi567` gives 567 and -567.
// Tab stops come out sorted, with the repeated 500 kept once and the negative one dropped.
TEST(LeitorRtf, FormatosDeParagrafo) {
    using Verifica = std::function<void(const FormatoParagrafo&)>;
    // Forty stops in falling order, 4000 down to 100, which puts both the limit and the sorting to
    // the test. The first 32 read are 4000 to 900, so the smallest one kept must be 900; keeping
    // the 32 smallest would give 100 instead.
    std::string muitas = "{\\rtf1\\pard";
    for (int i = 40; i > 0; --i) muitas += "\\tx" + std::to_string(i * 100);
    muitas += " x}";
    struct {
        // A `std::string` and not a `const char*`, because one row is put together at run time.
        std::string rtf;
        Verifica verifica;
    } casos[] = {
        {R"({\rtf1\li1440\fi-360\ri720 x})", [](auto& p) { EXPECT_EQ(p.nRecuoInicial, 1080); EXPECT_EQ(p.nDeslocamento, 360); EXPECT_EQ(p.nRecuoDireito, 720); }},
        {R"({\rtf1\li0\fi567 x})", [](auto& p) { EXPECT_EQ(p.nRecuoInicial, 567); EXPECT_EQ(p.nDeslocamento, -567); }},
        {R"({\rtf1\qc x})", [](auto& p) { EXPECT_EQ(p.alinhamento, Alinhamento::Centro); }},
        {R"({\rtf1\qr x})", [](auto& p) { EXPECT_EQ(p.alinhamento, Alinhamento::Direita); }},
        {R"({\rtf1\qj x})", [](auto& p) { EXPECT_EQ(p.alinhamento, Alinhamento::Justificado); }},
        {R"({\rtf1\qc\ql x})", [](auto& p) { EXPECT_EQ(p.alinhamento, Alinhamento::Esquerda); }},
        {R"({\rtf1\tx2000\tqr\tx500\tqc\tldot\tx1000\tx500\tx-4 x})",
         [](auto& p) { EXPECT_EQ(p.tabulacoes, (std::vector<std::int32_t>{500, 1000, 2000})); }},
        {muitas, [](auto& p) {
             // An ASSERT, so that `front()` is not reached on an empty list.
             ASSERT_EQ(p.tabulacoes.size(), std::size_t(kMaxTabulacoes));
             EXPECT_EQ(p.tabulacoes.front(), 900); // the first 32 read, kept in order
             EXPECT_TRUE(std::is_sorted(p.tabulacoes.begin(), p.tabulacoes.end()));
         }},
        {R"({\rtf1\qc\li100\fi100\tx100{\*\pn\pnlvlblt}\pard x})", [](auto& p) { EXPECT_EQ(p, FormatoParagrafo{}); }},
        {R"({\rtf1{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}x})", [](auto& p) { EXPECT_TRUE(p.bMarcador); }},
        {R"({\rtf1{\*\pn\pnlvlbody\pndec}x})", [](auto& p) { EXPECT_FALSE(p.bMarcador); }},
        {R"({\rtf1{\*\pnseclvl1\pnlvlblt}x})", [](auto& p) { EXPECT_FALSE(p.bMarcador); }},
        {R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0}{\listlevel\levelnfc23}\listid5}}{\listoverridetable{\listoverride\listid5\ls3}}\ls3\ilvl1 x})",
         [](auto& p) { EXPECT_TRUE(p.bMarcador); }},
        {R"({\rtf1{\*\listtable{\list{\listlevel\levelnfc0}{\listlevel\levelnfc23}\listid5}}{\listoverridetable{\listoverride\listid5\ls3}}\ls3\ilvl0 x})",
         [](auto& p) { EXPECT_FALSE(p.bMarcador); }},
        {R"({\rtf1\ls4 x})", [](auto& p) { EXPECT_FALSE(p.bMarcador); }},
    };
    for (const auto& c : casos) {
        Documento d = ler(c.rtf);
        SCOPED_TRACE(c.rtf);
        // `back()` on an empty vector is undefined, so this has to stop the test. The last
        // paragraph is the one examined, which for these rows is the one holding "x".
        ASSERT_FALSE(d.paragrafos.empty());
        c.verifica(d.paragrafos.back().fp);
    }
}

// Each `\pard` clears the alignment before the next one is set, so no paragraph may show its
// neighbour's. What follows the last `\par` is a paragraph too: it has no runs, yet it must carry
// the `\qj` in force when the document ends.
TEST(LeitorRtf, ParagrafoTomaOFormatoDaSuaMarca) {
    Documento d = ler(R"({\rtf1\pard\qc um\par\pard\qr dois\par\pard\qj})");
    ASSERT_EQ(d.paragrafos.size(), 3u);
    EXPECT_EQ(d.paragrafos[0].fp.alinhamento, Alinhamento::Centro);
    EXPECT_EQ(d.paragrafos[1].fp.alinhamento, Alinhamento::Direita);
    EXPECT_EQ(d.paragrafos[2].fp.alinhamento, Alinhamento::Justificado);
    EXPECT_TRUE(d.paragrafos[2].trechos.empty());
}

TEST(LeitorRtf, DocumentoPaginaEMargens) {
    // The negative `\margl` and the zero `\paperw` come last on purpose of the check: they must be
    // ignored and leave the earlier 1134 and 11906 standing, not replace them or bring back the
    // defaults.
    Documento d = ler(R"({\rtf1\ansi\ansicpg1251\paperw11906\paperh16838\margl1134\margr567\margt850\margb1701\margl-5\paperw0 x})");
    EXPECT_EQ(d.nCodePage, 1251);
    EXPECT_EQ(d.nLarguraPapel, 11906);
    EXPECT_EQ(d.nAlturaPapel, 16838);
    EXPECT_EQ(d.nMargemEsquerda, 1134);
    EXPECT_EQ(d.nMargemDireita, 567);
    EXPECT_EQ(d.nMargemSuperior, 850);
    EXPECT_EQ(d.nMargemInferior, 1701);
    // With no page words the defaults hold: code page 1252 and a width of 12240 twips, which is
    // 8.5 inches at 1440 to the inch.
    Documento p = ler(R"({\rtf1 x})");
    EXPECT_EQ(p.nCodePage, 1252);
    EXPECT_EQ(p.nLarguraPapel, 12240);
}

TEST(LeitorRtf, ImagensEObjetos) {
    // The hex digits are broken up by spaces and a line end, which must not reach the data, and
    // neither must the `00ff` of the nested group. The same string is compared later with
    // `strRtfOriginal`, so its exact spacing counts.
    const std::string pict = R"({\pict\pngblip\picw16\pich8\picwgoal567\pichgoal283\picscalex50\picscaley75{\*\blipuid 00ff}89 50 4E
47})";
    // The object's result holds two pictures, an EMF under `\shppict` and a WMF under
    // `\nonshppict`. The preview must be the EMF, and the WMF must not become an item of its own.
    const std::string objeto = R"({\object\objemb{\*\objclass Paint.Picture}\objw1000\objh500{\*\objdata 01020304}{\result{\*\shppict{\pict\emfblip 0a0b}}{\nonshppict{\pict\wmetafile8 ff}}}})";
    // `\bin3` makes the next three bytes raw data: 0xff, '{' and '}'. The braces among them open
    // and close nothing; only the two that follow close the picture and the document. The `\b`
    // between the first two items lets the end of the test tell their formats apart.
    const std::string rtf = "{\\rtf1 " + pict + "\\b " + objeto + "{\\pict\\jpegblip\\bin3 \xff{}}}";
    Documento d = ler(rtf);
    // The references and indices below depend on this count, so it is an ASSERT.
    ASSERT_EQ(d.embutidos.size(), 3u);
    const Embutido& a = d.embutidos[0];
    EXPECT_EQ(a.tipo, Embutido::Tipo::Imagem);
    // The group is kept exactly as it stood in the input, outer braces included, which is what
    // lets the writer put it back unchanged.
    EXPECT_EQ(a.strRtfOriginal, pict);
    EXPECT_EQ(a.imagem.formato, Imagem::Formato::Png);
    EXPECT_EQ(a.imagem.dados, (std::vector<std::uint8_t>{0x89, 0x50, 0x4E, 0x47}));
    EXPECT_EQ(a.imagem.nLargura, 16);
    EXPECT_EQ(a.imagem.nAltura, 8);
    EXPECT_EQ(a.imagem.nLarguraMeta, 567);
    EXPECT_EQ(a.imagem.nAlturaMeta, 283);
    EXPECT_EQ(a.imagem.nEscalaX, 50);
    EXPECT_EQ(a.imagem.nEscalaY, 75);
    const Embutido& o = d.embutidos[1];
    EXPECT_EQ(o.tipo, Embutido::Tipo::Objeto);
    EXPECT_EQ(o.strRtfOriginal, objeto);
    EXPECT_EQ(o.strClasse, "Paint.Picture");
    EXPECT_EQ(o.dadosObjeto, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(o.nLarguraObjeto, 1000);
    EXPECT_EQ(o.nAlturaObjeto, 500);
    EXPECT_EQ(o.imagem.formato, Imagem::Formato::Emf);
    EXPECT_EQ(o.imagem.dados, (std::vector<std::uint8_t>{0x0a, 0x0b}));
    const Embutido& b = d.embutidos[2];
    EXPECT_EQ(b.imagem.formato, Imagem::Formato::Jpeg);
    EXPECT_EQ(b.imagem.dados, (std::vector<std::uint8_t>{0xff, '{', '}'}));
    // Each is a run of its own, in the format of its place.
    const auto& t = d.paragrafos[0].trechos;
    ASSERT_EQ(t.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // `nEmbutido` is the position in `d.embutidos`; plain text runs carry -1 instead.
        EXPECT_EQ(t[i].nEmbutido, i);
        EXPECT_EQ(t[i].texto, u"\uFFFC");
    }
    EXPECT_FALSE(t[0].fc.bNegrito);
    EXPECT_TRUE(t[1].fc.bNegrito);
}

// Three outcomes are told apart. `Recusado` is input that does not begin as RTF, though a byte
// order mark and white space before the first brace are allowed. `Parcial` is RTF that ends too
// early, and the text read so far is kept. `Ok` covers oddities that can be read past, such as
// extra closing braces, `\'zz` left as the text "zz", or a negative `\bin` length, after which
// reading goes on with the next character. A `\bin` longer than the input is `Parcial` and its
// picture is dropped.
TEST(LeitorRtf, EntradaDanificada) {
    struct {
        std::string rtf;
        ResultadoLeitura resultado;
        const char* texto;
    } casos[] = {
        {"", ResultadoLeitura::Recusado, ""},
        {"Relatório", ResultadoLeitura::Recusado, ""},
        {"{\\rt", ResultadoLeitura::Recusado, ""},
        {"\xEF\xBB\xBF \r\n{\\rtf1 a}", ResultadoLeitura::Ok, "a"},
        {"{\\rtf", ResultadoLeitura::Parcial, ""},
        {"{\\rtf1 {\\b a", ResultadoLeitura::Parcial, "a"},
        {"{\\rtf1 a}}}}", ResultadoLeitura::Ok, "a"},
        {"{\\rtf1 a\\par b\\", ResultadoLeitura::Parcial, "a|b"},
        {"{\\rtf1 a\\'e", ResultadoLeitura::Parcial, "ae"},
        {"{\\rtf1 a\\'zzb}", ResultadoLeitura::Ok, "azzb"},
        {"{\\rtf1 a{\\pict\\bin99999999999999 ab}}", ResultadoLeitura::Parcial, "a"},
        {"{\\rtf1 a{\\pict\\bin-5 ab}c}", ResultadoLeitura::Ok, "a\uFFFCc"},
        {"{\\rtf1 a{\\*\\x\\bin2147483647 ab}}", ResultadoLeitura::Parcial, "a"},
        {"{\\rtf1 \\fs99999999999999999999 a\\fs-99999999999 b\\u99999999999 \\u-99999999999 \\uc99999999 c}", ResultadoLeitura::Ok, "ab\uFFFFc"},
        {"{\\rtf1 \\li2147483647\\fi-2147483648\\tx99999999999 a}", ResultadoLeitura::Ok, "a"},
        {"{\\rtf1 \\" + std::string(5000, 'a') + "1 x}", ResultadoLeitura::Ok, "x"},
    };
    for (const auto& c : casos) {
        Documento d;
        std::string erro;
        // Cut to 80 characters because one row holds a control word of 5000 letters.
        SCOPED_TRACE(c.rtf.substr(0, 80));
        EXPECT_EQ(LerRtf(c.rtf, d, erro), c.resultado);
        // The error text and the result must agree: a message for both `Parcial` and `Recusado`,
        // none for `Ok`.
        EXPECT_EQ(erro.empty(), c.resultado == ResultadoLeitura::Ok) << erro;
        EXPECT_EQ(textos(d), c.texto);
    }
    // Numbers clamp to 32 bits.
    Documento d = ler("{\\rtf1 \\fs99999999999 a\\li2147483647\\fi-2147483648 x}");
    // Two clamps in a row: the number itself becomes 2147483647, and ten times that is held at the
    // same maximum instead of wrapping round.
    EXPECT_EQ(d.paragrafos[0].trechos[0].fc.nAltura, std::numeric_limits<std::int32_t>::max());
    // The offset is the negation of -2147483648, which is 2147483648 and one too many for 32 bits,
    // so it is held at the maximum. The indent below is the plain sum 2147483647 - 2147483648 = -1
    // and needs no clamp.
    EXPECT_EQ(d.paragrafos[0].fp.nDeslocamento, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(d.paragrafos[0].fp.nRecuoInicial, -1);
}

// The "x" lies 100000 groups deep and is given up, which makes the read `Parcial`, but the reader
// must still find its way back out to " b" and the italic "c". The `\bin1 }` at the bottom is a
// trap: its brace is data. If it were counted as a closing one, the document's own group would end
// one brace too soon and " b" would be lost.
TEST(LeitorRtf, AninhamentoProfundo) {
    const int n = 100000;
    std::string rtf = "{\\rtf1 a" + std::string(n, '{') + "x\\bin1 }" + std::string(n, '}') + " b{\\i c}}";
    Documento d;
    std::string erro;
    EXPECT_EQ(LerRtf(rtf, d, erro), ResultadoLeitura::Parcial);
    EXPECT_FALSE(erro.empty());
    EXPECT_EQ(textos(d), "a bc");
    EXPECT_TRUE(trechoCom(d, u"c").fc.bItalico);
    // Only opening braces: read to the end, refused nothing, nothing left open by mistake.
    EXPECT_EQ(LerRtf("{\\rtf1 a" + std::string(n, '{'), d, erro), ResultadoLeitura::Parcial);
    // The same `d` held "a bc" from the read before, so this also shows that `LerRtf` replaces
    // what the document held and does not add to it.
    EXPECT_EQ(textos(d), "a");
}

// A file built to cost far more memory than its size (a picture group in seven bytes) is read
// only up to a bound in proportion to its size; an ordinary one of the same size reads whole.
TEST(LeitorRtf, MemoriaProporcionalAoArquivo) {
    // The header is seven bytes and so is each `{\pict}`, which the count of groups below relies
    // on. The final brace is added only in the call, so `rtf.size()` does not include it.
    std::string rtf = "{\\rtf1 ";
    while (rtf.size() < (std::size_t(4) << 20)) rtf += "{\\pict}";
    Documento d;
    std::string erro;
    EXPECT_EQ(LerRtf(rtf + "}", d, erro), ResultadoLeitura::Parcial);
    EXPECT_FALSE(erro.empty());
    // Takes off the header and divides by the group's length: the loop stops at 4194309 bytes, and
    // (4194309 - 7) / 7 = 599186 groups. Some pictures must have been kept, but fewer than that,
    // which shows that reading stopped at the bound.
    const std::size_t grupos = (rtf.size() - 7) / 7;
    EXPECT_GT(d.embutidos.size(), 0u);
    EXPECT_LT(d.embutidos.size(), grupos);
    // Inside this test the name hides the `texto` helper above. Its size matches the first input,
    // so the difference in result comes from the content and not from the length.
    std::string texto = "{\\rtf1 ";
    while (texto.size() < (std::size_t(4) << 20)) texto += "{\\b negrito} normal\\par\r\n";
    EXPECT_EQ(LerRtf(texto + "}", d, erro), ResultadoLeitura::Ok);
}

// A small file with every feature, cut at every byte: never a crash, and every cut short of the
// end is reported.
TEST(LeitorRtf, TruncadoEmCadaByte) {
    // The pieces cover tables, lists, bullets, pictures with hex and with raw data, an object, a
    // field and a surrogate pair, so that cuts also fall inside escapes, numbers and `\bin` data.
    // A feature added to the reader can be covered here by adding it to this string.
    const std::string rtf =
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\ftech\fcharset2 Symbol;}})"
        R"({\colortbl ;\red255\green0\blue0;}{\*\listtable{\list{\listlevel\levelnfc23}\listid1}})"
        R"({\listoverridetable{\listoverride\listid1\ls1}}\paperw11906\margl1134)"
        R"(\pard\qc\li720\fi-360\tx500 Ol\'e1 {\b\cf1 negr\u237?to}\tab x\line y\par)"
        R"(\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1}item\par\ls1 lista\par)"
        R"(\trowd\cellx1\pard\intbl A\cell B\cell\row)"
        R"(\pard{\pict\pngblip\picw1\pich1 8950}{\pict\bin2 {}}{\object{\*\objclass X}{\*\objdata 01}{\result{\pict 00}}})"
        R"({\field{\*\fldinst X}{\fldrslt r}}\u-10179?\u-8704?})";
    Documento completo = ler(rtf);
    for (std::size_t n = 0; n < rtf.size(); ++n) {
        Documento d;
        std::string erro;
        ResultadoLeitura r = LerRtf(std::string_view(rtf).substr(0, n), d, erro);
        // The five characters `{\rtf` are what makes input acceptable, so lengths 0 to 4 are
        // refused and every longer cut is partial. The loop stops one short of the full length,
        // which `completo` has already been checked with.
        EXPECT_EQ(r, n < 5 ? ResultadoLeitura::Recusado : ResultadoLeitura::Parcial) << n;
        // Even refused input leaves one paragraph behind, so callers can count on `paragrafos` not
        // being empty after a read.
        EXPECT_FALSE(d.paragrafos.empty());
        EXPECT_LE(d.paragrafos.size(), completo.paragrafos.size());
        EXPECT_LE(d.embutidos.size(), completo.embutidos.size());
        // what we write of whatever was read reads back to the same bytes
        std::string escrito = EscreverRtf(d);
        // Compares written text with written text, not model with model, since the first writing
        // may settle values that the cut left odd. The inner `ler` also requires that our own
        // output reads as `Ok`, however damaged the source was.
        EXPECT_EQ(EscreverRtf(ler(escrito)), escrito) << n;
    }
}

// A document that sets every field of the model to something other than its default.
Documento documentoCompleto() {
    Documento d;
    d.nLarguraPapel = 11906;
    d.nAlturaPapel = 16838;
    d.nMargemEsquerda = 1134;
    d.nMargemDireita = 850;
    d.nMargemSuperior = 567;
    d.nMargemInferior = 1701;
    FormatoCaracteres a;
    a.strFace = "Arial";
    a.nPitchFamilia = 0x22;
    FormatoCaracteres b = a;
    b.bNegrito = b.bItalico = b.bSublinhado = b.bTachado = b.bProtegido = true;
    // Heights and shifts here are multiples of ten, because RTF stores half-points: 330 goes out
    // as `\fs33` and comes back whole, while 335 could not.
    b.nAltura = 330;
    b.nDeslocamento = -60;
    b.bCorAutomatica = false;
    b.cor = 0x0000FF;
    FormatoCaracteres c;
    // The ';' ends an entry in RTF's font table, so it has to be escaped in the name, and the last
    // letter is outside ASCII. Together they check that a face name is encoded and not copied as
    // it is.
    c.strFace = "Times; Nova Româ";
    // Charset 238 is Central European, so this font's text is written in code page 1250 bytes, not
    // in the document's 1252.
    c.nCharSet = 238;
    c.nPitchFamilia = 0x11;
    c.nDeslocamento = 70;
    c.bCorAutomatica = false;
    c.cor = 0x123456;
    FormatoCaracteres e; // no face: the document's default
    e.nAltura = 160;
    FormatoCaracteres s;
    s.strFace = "Symbol";
    s.nCharSet = 2;
    s.nPitchFamilia = 0x52;

    Paragrafo p1;
    // Written as `\li` = 720 + 360 = 1080 and `\fi` = -360, which `FormaDoQueEscreve` looks for
    // literally; changing these numbers means changing that test.
    p1.fp.alinhamento = Alinhamento::Centro;
    p1.fp.nRecuoInicial = 720;
    p1.fp.nDeslocamento = 360;
    p1.fp.nRecuoDireito = 144;
    p1.fp.tabulacoes = {283, 2834, 9000};
    // Holds what the writer has to escape or rename: braces, a backslash, a tab, and characters
    // that Windows-1252 keeps in its 0x80 to 0x9F range. The next runs add a line break inside the
    // paragraph, a letter outside the font's code page, a surrogate pair and a control character.
    p1.trechos = {{a, u"Avaliação Econômica: {x} \\ € – ‰\t", -1},
                  {b, u"negrito «itálico»\u2028linha", -1},
                  {c, u"ąčĘ Ω 😀 \u00A0\x01", -1},
                  {e, u"padrão", -1},
                  {s, u"\u00B7", -1}};
    Paragrafo p2;
    p2.fp.bMarcador = true;
    p2.fp.alinhamento = Alinhamento::Justificado;
    // The reverse of a hanging indent: `\li` becomes 0 - 567 = -567 and `\fi` 567, so the left
    // indent must survive being negative.
    p2.fp.nRecuoInicial = 0;
    p2.fp.nDeslocamento = -567;
    // The last number of each run indexes `d.embutidos`, so 0 is the picture and 1 the object, in
    // the order they are listed at the end. The picture's run uses format `b` to show that
    // embedded items keep a character format as well.
    p2.trechos = {{a, u"Total de Produtos: 12", -1}, {b, u"\uFFFC", 0}, {a, u"\uFFFC", 1}};
    Paragrafo p3;
    p3.fp.alinhamento = Alinhamento::Direita;
    // Given an alignment but no runs, so an empty paragraph between two others must survive with
    // its format.
    Paragrafo p4;
    p4.fp.bMarcador = true;
    p4.trechos = {{a, u"último", -1}};
    d.paragrafos = {p1, p2, p3, p4};

    Embutido img;
    img.imagem.formato = Imagem::Formato::Png;
    // 300 bytes are 600 hex digits, enough to fill the 128-digit lines that `FormaDoQueEscreve`
    // measures. As 7 and 256 share no factor, the first 256 products already cover every byte
    // value.
    for (int i = 0; i < 300; ++i) img.imagem.dados.push_back(std::uint8_t(i * 7));
    img.imagem.nLargura = 16;
    img.imagem.nAltura = 9;
    img.imagem.nLarguraMeta = 567;
    img.imagem.nAlturaMeta = 319;
    img.imagem.nEscalaX = 50;
    img.imagem.nEscalaY = 200;
    Embutido obj;
    obj.tipo = Embutido::Tipo::Objeto;
    obj.strClasse = "Paint.Picture";
    obj.dadosObjeto = {0, 1, 2, 0xfe, 0xff};
    obj.nLarguraObjeto = 2000;
    obj.nAlturaObjeto = 1000;
    obj.imagem.formato = Imagem::Formato::Wmf;
    obj.imagem.dados = {9, 8, 7};
    d.embutidos = {img, obj};
    return d;
}

// Goes field by field so that a failure names the field. `strRtfOriginal` is left out on purpose:
// a document built in memory does not set it, while one that was read does. It returns void
// because the ASSERT macros need that, and they leave only this function, so the calling test
// continues.
void esperarIguais(const Documento& a, const Documento& b) {
    EXPECT_EQ(a.nCodePage, b.nCodePage);
    EXPECT_EQ(a.nLarguraPapel, b.nLarguraPapel);
    EXPECT_EQ(a.nAlturaPapel, b.nAlturaPapel);
    EXPECT_EQ(a.nMargemEsquerda, b.nMargemEsquerda);
    EXPECT_EQ(a.nMargemDireita, b.nMargemDireita);
    EXPECT_EQ(a.nMargemSuperior, b.nMargemSuperior);
    EXPECT_EQ(a.nMargemInferior, b.nMargemInferior);
    // The loops index both documents by the sizes of `a`, so the counts have to match before going
    // in.
    ASSERT_EQ(a.paragrafos.size(), b.paragrafos.size());
    for (std::size_t p = 0; p < a.paragrafos.size(); ++p) {
        SCOPED_TRACE("paragraph " + std::to_string(p));
        EXPECT_EQ(a.paragrafos[p].fp, b.paragrafos[p].fp);
        const auto& ta = a.paragrafos[p].trechos;
        const auto& tb = b.paragrafos[p].trechos;
        ASSERT_EQ(ta.size(), tb.size());
        for (std::size_t t = 0; t < ta.size(); ++t) {
            EXPECT_EQ(ta[t].fc, tb[t].fc) << t;
            EXPECT_EQ(ta[t].texto, tb[t].texto) << t;
            EXPECT_EQ(ta[t].nEmbutido, tb[t].nEmbutido) << t;
        }
    }
    ASSERT_EQ(a.embutidos.size(), b.embutidos.size());
    for (std::size_t e = 0; e < a.embutidos.size(); ++e) {
        const Embutido& x = a.embutidos[e];
        const Embutido& y = b.embutidos[e];
        EXPECT_EQ(x.tipo, y.tipo);
        EXPECT_EQ(x.strClasse, y.strClasse);
        EXPECT_EQ(x.dadosObjeto, y.dadosObjeto);
        EXPECT_EQ(x.nLarguraObjeto, y.nLarguraObjeto);
        EXPECT_EQ(x.nAlturaObjeto, y.nAlturaObjeto);
        EXPECT_EQ(x.imagem.formato, y.imagem.formato);
        EXPECT_EQ(x.imagem.dados, y.imagem.dados);
        EXPECT_EQ(x.imagem.nLargura, y.imagem.nLargura);
        EXPECT_EQ(x.imagem.nAltura, y.imagem.nAltura);
        EXPECT_EQ(x.imagem.nLarguraMeta, y.imagem.nLarguraMeta);
        EXPECT_EQ(x.imagem.nAlturaMeta, y.imagem.nAlturaMeta);
        EXPECT_EQ(x.imagem.nEscalaX, y.imagem.nEscalaX);
        EXPECT_EQ(x.imagem.nEscalaY, y.imagem.nEscalaY);
    }
}

TEST(EscritorRtf, CadaCampoVoltaIgual) {
    Documento d = documentoCompleto();
    std::string rtf = EscreverRtf(d);
    Documento r = ler(rtf);
    esperarIguais(d, r);
    // What was built in memory is now what was read: written back as read, byte for byte.
    EXPECT_EQ(r.embutidos[0].strRtfOriginal.substr(0, 6), "{\\pict");
    EXPECT_EQ(r.embutidos[1].strRtfOriginal.substr(0, 8), "{\\object");
    // `r` carries the original text of its embedded groups and `d` does not, so equal bytes mean
    // that copying a group and building it from its decoded fields give the same output.
    EXPECT_EQ(EscreverRtf(r), rtf);
    EXPECT_EQ(EscreverRtf(d), rtf);
}

// Pins the exact bytes, which a round trip cannot do: a reader and a writer sharing the same
// mistake would still agree with each other. The strings depend on the values and the run order in
// `documentoCompleto`, font numbers included.
TEST(EscritorRtf, FormaDoQueEscreve) {
    Documento d = documentoCompleto();
    std::string rtf = EscreverRtf(d);
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"));
    EXPECT_NE(rtf.find("{\\f1\\froman\\fprq1\\fcharset238 Times\\'3b Nova Rom\\'e2;}"), std::string::npos) << rtf;
    // The entry before the first ';' is empty and stands for the automatic colour, so red is index
    // 1. The second colour is 0x123456 with red in the low byte: 0x56 = 86, 0x34 = 52, 0x12 = 18.
    EXPECT_NE(rtf.find("{\\colortbl ;\\red255\\green0\\blue0;\\red86\\green52\\blue18;}"), std::string::npos);
    EXPECT_NE(rtf.find("\\viewkind4\\uc1"), std::string::npos);
    EXPECT_NE(rtf.find("\\pard\\qc\\li1080\\ri144\\fi-360\\tx283\\tx2834\\tx9000 Avalia\\'e7\\'e3o Econ\\'f4mica: \\{x\\} \\\\ \\'80 \\'96 \\'89\\tab"),
              std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\'b9\\'e8\\'ca \\u937?"), std::string::npos) << "1250 bytes under the 1250 font";
    EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos);
    // The bullet is written twice, as literal text in `\pntext` and as a description in `\pn`. Our
    // reader drops the first and sets `bMarcador` from the second, so the character does not turn
    // up in the paragraph's text.
    EXPECT_NE(rtf.find("{\\pntext\\f3\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf3\\pnindent0{\\pntxtb\\'b7}}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\line linha"), std::string::npos);
    // 128 hex digits a line
    std::size_t h = rtf.find("\\pngblip");
    ASSERT_NE(h, std::string::npos);
    // The +2 steps over the line end itself, so the length below covers only the digits of the
    // first data line.
    std::size_t linha = rtf.find("\r\n", h) + 2;
    EXPECT_EQ(rtf.find("\r\n", linha) - linha, 128u);
    // Four paragraphs, three marks.
    std::size_t marcas = 0;
    // The last paragraph gets no `\par`, because the reader takes a final one as the start of
    // another, empty paragraph. Including the line end in the search keeps `\pard` from being
    // counted.
    for (std::size_t i = rtf.find("\\par\r\n"); i != std::string::npos; i = rtf.find("\\par\r\n", i + 1)) ++marcas;
    EXPECT_EQ(marcas, 3u);
    EXPECT_EQ(rtf.back(), '}');
}

// Groups that were read go back out with their own line breaks and raw `\bin` data, although the
// writer would lay out the same content differently if it built it anew.
TEST(EscritorRtf, EmbutidosLidosVoltamComoEram) {
    const std::string rtf =
        "{\\rtf1 x{\\pict\\wmetafile8\\picw10\\pich10 0102\r\n0304}y{\\object\\objlink{\\*\\objclass A}{\\*\\objdata 0a}"
        "{\\result{\\pict\\bin2 }{}}}z}";
    Documento d = ler(rtf);
    std::string escrito = EscreverRtf(d);
    EXPECT_NE(escrito.find("x{\\pict\\wmetafile8\\picw10\\pich10 0102\r\n0304}y{\\object\\objlink"), std::string::npos) << escrito;
    EXPECT_NE(escrito.find("{\\result{\\pict\\bin2 }{}}}z"), std::string::npos);
    // A group damaged in memory is built again from what is decoded.
    d.embutidos[0].strRtfOriginal = "{\\pict}}{\\b";
    escrito = EscreverRtf(d);
    Documento r = ler(escrito);
    EXPECT_EQ(textos(r), "x\uFFFCy\uFFFCz");
    EXPECT_EQ(r.embutidos[0].imagem.dados, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(r.paragrafos[0].trechos.back().fc.bNegrito);
    // An index beyond the list writes nothing.
    d.paragrafos[0].trechos[1].nEmbutido = 9;
    EXPECT_EQ(textos(ler(EscreverRtf(d))), "xy\uFFFCz");
}

TEST(EscritorRtf, AlturasEmMeiosPontos) {
    // \fs counts half-points: a height between two is written as the nearer one.
    Documento d;
    d.paragrafos.resize(1);
    FormatoCaracteres fc;
    // 246 is 24.6 half-points, written as `\fs25` and read back as 250; 244 is 24.4, written as
    // `\fs24` and read back as 240. The results differ, so the two runs remain separate.
    fc.nAltura = 246;
    d.paragrafos[0].trechos.push_back({fc, u"a", -1});
    fc.nAltura = 244;
    d.paragrafos[0].trechos.push_back({fc, u"b", -1});
    Documento r = ler(EscreverRtf(d));
    ASSERT_EQ(r.paragrafos[0].trechos.size(), 2u);
    EXPECT_EQ(r.paragrafos[0].trechos[0].fc.nAltura, 250);
    EXPECT_EQ(r.paragrafos[0].trechos[1].fc.nAltura, 240);
}

// A document without paragraphs and one with a single empty paragraph are written identically, and
// both read back as the latter.
TEST(EscritorRtf, DocumentoVazio) {
    Documento d;
    std::string rtf = EscreverRtf(d);
    Documento r = ler(rtf);
    ASSERT_EQ(r.paragrafos.size(), 1u);
    EXPECT_TRUE(r.paragrafos[0].trechos.empty());
    d.paragrafos.resize(1);
    EXPECT_EQ(EscreverRtf(d), rtf);
}

std::filesystem::path fixtures() {
    // The fallback is relative to the current directory, so without the variable the tests must be
    // started from the folder that contains `tests`.
    const char* f = std::getenv("QRX_FIXTURES");
    return f ? std::filesystem::path(f) : std::filesystem::path("tests/fixtures");
}

// RTF that LibreOffice wrote from tests/fixtures/rtf/relatorio.fodt.
TEST(LeitorRtf, ArquivoDoLibreOffice) {
    std::string rtf = lerArquivo(fixtures() / "rtf" / "relatorio.rtf");
    // `lerArquivo` gives an empty string for a file it cannot open, so this stops the test before
    // the reader is blamed for it.
    ASSERT_FALSE(rtf.empty());
    Documento d = ler(rtf);
    // The paragraph numbers used below follow this list, counted from 0: the tabbed line is 2, the
    // list items are 7 and 8, and the first table row is 9. The closing '|' is the empty paragraph
    // after the last mark.
    EXPECT_EQ(textos(d),
              "Relatório de Avaliação|"
              "Acentuação: ação, coração, pão, você, à, güe. negrito itálico sublinhado vermelho azul Fonte fixa pequeno|"
              "Produto\tQuantidade\tValor|"
              "Parágrafo com recuo à esquerda de 2 cm, à direita de 3 cm e primeira linha de 1 cm.|"
              "Parágrafo com recuo pendente: esquerda 2 cm, primeira linha −1 cm.|"
              "À direita|Justificado|Primeiro item|Segundo item|Célula A1\tCélula B1|A2\tB2|Figura: \uFFFC|Fim.|");
    const auto& p = d.paragrafos;
    EXPECT_EQ(p[0].fp.alinhamento, Alinhamento::Centro);
    const FormatoCaracteres& titulo = trechoCom(d, u"Relatório").fc;
    EXPECT_TRUE(titulo.bNegrito);
    // In twentieths of a point: 320 is 16 points, and the 240 and 160 further down are 12 and 8.
    EXPECT_EQ(titulo.nAltura, 320);
    EXPECT_EQ(titulo.strFace, "Liberation Sans");
    EXPECT_EQ(trechoCom(d, u"Acentuação").fc.strFace, "Liberation Serif");
    EXPECT_EQ(trechoCom(d, u"Acentuação").fc.nAltura, 240);
    EXPECT_TRUE(trechoCom(d, u"negrito").fc.bNegrito);
    EXPECT_TRUE(trechoCom(d, u"itálico").fc.bItalico);
    EXPECT_TRUE(trechoCom(d, u"sublinhado").fc.bSublinhado);
    EXPECT_FALSE(trechoCom(d, u"vermelho").fc.bCorAutomatica);
    EXPECT_EQ(trechoCom(d, u"vermelho").fc.cor, 0x0000FFu);
    EXPECT_EQ(trechoCom(d, u"azul").fc.cor, 0xFF0000u);
    EXPECT_TRUE(trechoCom(d, u"azul").fc.bNegrito);
    EXPECT_EQ(trechoCom(d, u"Fonte fixa").fc.strFace, "Liberation Mono");
    EXPECT_EQ(trechoCom(d, u"Fonte fixa").fc.nPitchFamilia, 0x31);
    EXPECT_EQ(trechoCom(d, u"pequeno").fc.nAltura, 160);
    // One centimetre is about 567 twips, so these are stops at 2 cm and 8 cm.
    EXPECT_EQ(p[2].fp.tabulacoes, (std::vector<std::int32_t>{1134, 4535}));
    // 2 cm left, 3 cm right, first line 1 cm further in
    EXPECT_EQ(p[3].fp.nRecuoInicial, 1701);
    // The left indent of 2 cm is 1134 and the first line adds 567, giving 1701 for the first line;
    // the other lines start 567 to its left, hence the minus sign.
    EXPECT_EQ(p[3].fp.nDeslocamento, -567);
    EXPECT_EQ(p[3].fp.nRecuoDireito, 1701);
    // hanging: first line at 1 cm, the others at 2 cm
    EXPECT_EQ(p[4].fp.nRecuoInicial, 567);
    EXPECT_EQ(p[4].fp.nDeslocamento, 567);
    EXPECT_EQ(p[5].fp.alinhamento, Alinhamento::Direita);
    EXPECT_EQ(p[6].fp.alinhamento, Alinhamento::Justificado);
    EXPECT_TRUE(p[7].fp.bMarcador);
    EXPECT_TRUE(p[8].fp.bMarcador);
    // The table row right after the list must not inherit its bullet.
    EXPECT_FALSE(p[9].fp.bMarcador);
    ASSERT_EQ(d.embutidos.size(), 1u);
    const Imagem& im = d.embutidos[0].imagem;
    EXPECT_EQ(im.formato, Imagem::Formato::Png);
    EXPECT_EQ(im.nLargura, 16);
    ASSERT_GE(im.dados.size(), 8u);
    // A PNG file starts with the byte 0x89 and then these three letters, so the picture data was
    // decoded from hex at the right place.
    EXPECT_EQ(std::string(im.dados.begin() + 1, im.dados.begin() + 4), "PNG");
    EXPECT_EQ(d.nLarguraPapel, 11906);
    EXPECT_EQ(d.nMargemEsquerda, 1134);
    // and what we write of it reads back the same
    esperarIguais(d, ler(EscreverRtf(d)));
}

// Our RTF opened by LibreOffice: its text export and its HTML show the same text and formats.
TEST(EscritorRtf, LibreOfficeLeONossoRtf) {
    if (!LibreOfficeDisponivel()) GTEST_SKIP() << "LibreOffice (soffice) is not installed; tools/libreoffice.sh installs it";
    namespace fs = std::filesystem;
    // `mkdtemp` replaces the six X's in the string it is given, so this must be a writable string,
    // and the path is taken from it only after the call.
    std::string modelo = (fs::temp_directory_path() / "qrx-rtf-XXXXXX").string();
    ASSERT_NE(mkdtemp(modelo.data()), nullptr);
    fs::path pasta = modelo;

    Documento d;
    FormatoCaracteres fc;
    fc.strFace = "Liberation Sans";
    fc.nPitchFamilia = 0x22;
    Paragrafo titulo;
    titulo.fp.alinhamento = Alinhamento::Centro;
    FormatoCaracteres neg = fc;
    neg.bNegrito = true;
    titulo.trechos = {{neg, u"Avaliação do Empreendimento", -1}};
    Paragrafo corpo;
    // One inch in twips, which the exported HTML has to show as `margin-left: 1in`.
    corpo.fp.nRecuoInicial = 1440;
    FormatoCaracteres ita = fc;
    ita.bItalico = true;
    FormatoCaracteres verm = fc;
    verm.bCorAutomatica = false;
    verm.cor = 0x0000FF;
    corpo.trechos = {{fc, u"Valor Econômico: ", -1}, {ita, u"itálico", -1}, {fc, u" e ", -1}, {verm, u"vermelho", -1}};
    Paragrafo item;
    item.fp.bMarcador = true;
    item.fp.nRecuoInicial = 0;
    item.fp.nDeslocamento = 360;
    item.trechos = {{fc, u"Taxa de Remuneração", -1}};
    d.paragrafos = {titulo, corpo, item};
    {
        // The inner block closes the file, and so flushes it, before LibreOffice opens it.
        std::ofstream f(pasta / "nosso.rtf", std::ios::binary);
        f << EscreverRtf(d);
    }
    auto converter = [&](const std::string& formato) {
        return ConverterComLibreOffice((pasta / "nosso.rtf").string(), formato, pasta.string());
    };
    // The part before the first colon becomes the extension of the output, hence `nosso.txt`; the
    // rest names LibreOffice's text filter and its encoding. An ASSERT, because without the
    // conversion there is nothing to read.
    ASSERT_TRUE(converter("txt:Text (encoded):UTF8"));
    std::string txt = lerArquivo(pasta / "nosso.txt");
    EXPECT_NE(txt.find("Avaliação do Empreendimento"), std::string::npos) << txt;
    // This line is built from four runs in three formats, so the check also shows that no space is
    // lost or added where they meet.
    EXPECT_NE(txt.find("Valor Econômico: itálico e vermelho"), std::string::npos) << txt;
    EXPECT_NE(txt.find("Taxa de Remuneração"), std::string::npos) << txt;
    EXPECT_NE(txt.find("•"), std::string::npos) << "the bullet is shown\n" << txt;
    ASSERT_TRUE(converter("html"));
    std::string html = lerArquivo(pasta / "nosso.html");
    auto tem = [&](const char* s) { EXPECT_NE(html.find(s), std::string::npos) << s << "\n" << html; };
    tem("align=\"center\"");
    tem("<b>Avaliação do Empreendimento</b>");
    tem("<i>");
    tem("itálico");
    tem("color=\"#ff0000\"");
    tem("margin-left: 1in");
    tem("<ul>");
    tem("Liberation Sans");
    fs::remove_all(pasta);
}

// Text counts as UTF-8 only when every sequence is well formed; otherwise it is taken as
// Windows-1252, where each byte has a meaning. Pure ASCII and empty input are reported as UTF-8.
// The byte order mark is not part of the decoded text, but it is written again when encoding, so
// each row must return to its own bytes.
TEST(TextoSimples, Codificacoes) {
    struct {
        // Some literals are split in two because a `\x` escape takes in every hex digit after it:
        // "\xBF" followed directly by "a" would be read as a single number.
        std::string bytes;
        Codificacao cod;
        std::u16string texto;
    } casos[] = {
        {"Quorimex\r\n", Codificacao::Utf8, u"Quorimex\r\n"},
        {"avalia\xC3\xA7\xC3\xA3o \xE2\x82\xAC \xF0\x9F\x98\x80", Codificacao::Utf8, u"avaliação € 😀"},
        {"\xEF\xBB\xBF" "a\xC3\xA1", Codificacao::Utf8ComBom, u"aá"},
        {"avalia\xE7\xE3o \x80", Codificacao::Windows1252, u"avaliação €"},
        {"\xC0\xAF", Codificacao::Windows1252, u"À¯"},         // overlong
        {"\xED\xA0\x80", Codificacao::Windows1252, u"í\u00A0€"}, // an encoded surrogate
        {"ab\xC3", Codificacao::Windows1252, u"abÃ"},           // cut sequence
        {"\xF4\x90\x80\x80", Codificacao::Windows1252, u"ô\u0090€€"}, // beyond U+10FFFF
        {"", Codificacao::Utf8, u""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DetectarCodificacao(c.bytes), c.cod);
        EXPECT_EQ(DecodificarTexto(c.bytes, c.cod), c.texto);
        // Starts at the opposite of what is expected, so the check passes only if the call really
        // sets it. The block after the loop does the same with `true`.
        bool completo = false;
        EXPECT_EQ(CodificarTexto(c.texto, c.cod, &completo), c.bytes);
        EXPECT_TRUE(completo);
    }
    bool completo = true;
    // Windows-1252 has no place for the omega, so it becomes '?' and the flag reports the loss,
    // while the euro sign does have one, 0x80.
    EXPECT_EQ(CodificarTexto(u"aΩ€", Codificacao::Windows1252, &completo), "a?\x80");
    EXPECT_FALSE(completo);
    EXPECT_EQ(CodificarTexto(u"a\xD800" "b", Codificacao::Utf8, &completo), "a?b");
    EXPECT_FALSE(completo);
    EXPECT_EQ(DecodificarTexto("a\xFF" "b", Codificacao::Utf8), u"a\uFFFDb");
    // A half surrogate turns into U+FFFD here, the bytes EF BF BD, whereas `CodificarTexto` above
    // writes '?' for one and clears its flag.
    EXPECT_EQ(Utf16ParaUtf8(u"ç😀\xDC00"), "ç😀\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ParaUtf16("ç😀"), u"ç😀");
}

TEST(TextoSimples, PaginasDeUmByteVoltamIguais) {
    std::string todos;
    // All 256 values, including zero and the bytes to which Windows-1252 assigns no character. To
    // come back unchanged, each must decode to a character of its own, with no two sharing one.
    for (int b = 0; b < 256; ++b) todos += char(b);
    for (Codificacao c : {Codificacao::Windows1252, Codificacao::Dos850}) {
        bool completo = false;
        EXPECT_EQ(CodificarTexto(DecodificarTexto(todos, c), c, &completo), todos);
        EXPECT_TRUE(completo);
    }
}

TEST(TextoSimples, Dos850) {
    // The letters of Portuguese in MS-DOS text, and the lines of its tables.
    EXPECT_EQ(DecodificarTexto("\x87\xC6\xE4\xB5\x80\x90\xA0\x82\xA2\xA3\x85\xE0\xC7\xE5\xD2\x93", Codificacao::Dos850),
              u"çãõÁÇÉáéóúàÓÃÕÊô");
    EXPECT_EQ(DecodificarTexto("\xC4\xB3\xDA\xBF\xC0\xD9\xC5\xCD\xBA", Codificacao::Dos850), u"─│┌┐└┘┼═║");
    // Windows-1252 has no line-drawing characters, so they are replaced by look-alikes: corners by
    // '+', the horizontal line by '-' and the vertical one by '|'. The other direction does
    // likewise with curly quotes and the dash, and gives '?' for the euro sign.
    EXPECT_EQ(Oem850ParaAnsi("Cora\x87\xC6o \xDA\xC4\xBF\xB3"), "Cora\xE7\xE3o +-+|");
    EXPECT_EQ(AnsiParaOem850("Cora\xE7\xE3o \x93x\x94 \x96 \x80"), "Cora\x87\xC6o \"x\" - ?");
    // Every character both pages hold survives the crossing both ways.
    for (int b = 0x80; b < 256; ++b) {
        std::string oem(1, char(b));
        std::string ansi = Oem850ParaAnsi(oem);
        // True when the conversion kept the character instead of approximating it. 0x87 becomes
        // 0xE7, both are "ç", and it must come back as 0x87. 0xC4 becomes '-', which is a
        // different character, so no return is expected of it.
        if (DecodificarTexto(ansi, Codificacao::Windows1252) == DecodificarTexto(oem, Codificacao::Dos850)) {
            EXPECT_EQ(AnsiParaOem850(ansi), oem) << b;
        }
    }
    // The caller's buffer is read, never written.
    const std::string original = "\x87\xC6";
    std::string copia = original;
    (void)Oem850ParaAnsi(copia);
    EXPECT_EQ(copia, original);
}

// `\r\n`, a lone `\n` and a lone `\r` each end one line, and a pair is not counted twice:
// "\r\r\n\n" is `\r`, `\r\n`, `\n`, three breaks and so four empty paragraphs.
TEST(TextoSimples, LinhasEParagrafos) {
    struct {
        std::u16string texto;
        const char* paragrafos;
    } casos[] = {
        {u"a\r\nb\nc\rd", "a|b|c|d"},
        {u"a\r\n", "a|"},
        {u"", ""},
        {u"\r\r\n\n", "|||"},
        {u"x\ty\r\n\r\nz", "x\ty||z"},
    };
    for (const auto& c : casos) {
        Documento d = DocumentoDeTexto(c.texto);
        EXPECT_EQ(textos(d), c.paragrafos);
        for (const Paragrafo& p : d.paragrafos)
            for (const Trecho& t : p.trechos) EXPECT_EQ(t.fc, FormatoCaracteres{});
    }
    // Three paragraphs, the last one empty. Line ends are written between paragraphs and not after
    // each, so the empty last one is what brings back the final `\r\n`.
    Documento d = DocumentoDeTexto(u"um\r\ndois\r\n");
    EXPECT_EQ(TextoDeDocumento(d), u"um\r\ndois\r\n");
    // Both runs join "um". The U+2028 comes out as `\r\n`, so "x" starts a line of its own, and
    // the run with an embedded index adds nothing to the text.
    d.paragrafos[0].trechos.push_back({{}, u"\u2028x", -1});
    d.paragrafos[0].trechos.push_back({{}, u"\uFFFC", 0});
    EXPECT_EQ(TextoDeDocumento(d), u"um\r\nx\r\ndois\r\n");
}

} // namespace
