// The Word converter: our Word 6 files read back with their text and formats, Word 6/95
// files from the test generator, a Word 97 file made by LibreOffice, damaged files, the
// module's entry points, and our files as LibreOffice reads them.
#include "converters/InterfaceConversor.h"
#include "converters/word/EscritorWord6.h"
#include "converters/word/ImagemWord.h"
#include "converters/word/LeitorWord.h"
#include "converters/word/TextoWord.h"
#include "editor/ArquivoComposto.h"
#include "editor/GeradorWord6.h"
#include "editor/GravadorComposto.h"
#include "editor/TiposDocumento.h"
#include "platform/core/rtf/Rtf.h"
#include "support/LibreOffice.h"
#include "support/PastaTemporaria.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <gtest/gtest.h>

namespace {

using rtf::Alinhamento;
using rtf::Documento;
using rtf::FormatoCaracteres;
using rtf::FormatoParagrafo;

const std::string kFixtures = QRX_FIXTURES_WORD;

// A file that can't be opened gives an empty vector and no error, so the callers find out from a
// failed assertion or a refused read.
std::vector<std::uint8_t> LerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Bytes that don't even open as a compound file count as refused, and the document is emptied
// first, because LerDanificado expects a refusal to leave no paragraphs behind. The error text is
// dropped; the tests look only at the result and the document.
word::Resultado Ler(const std::vector<std::uint8_t>& bytes, Documento& doc) {
    CArquivoComposto arq;
    if (!arq.AbrirBytes(bytes.data(), bytes.size())) {
        doc = Documento();
        return word::Resultado::Recusado;
    }
    std::string erro;
    return word::LerWord(arq, doc, erro);
}

// Heights are in twips, twenty to a point, so the default of 240 is 12 points.
FormatoCaracteres Fc(const char* face = "Arial", int nAltura = 240) {
    FormatoCaracteres f;
    f.strFace = face;
    f.nAltura = nAltura;
    f.nPitchFamilia = 0x22;
    return f;
}

// Joins the runs, for checks where the text matters and the places where the formats change don't.
std::u16string TextoDe(const rtf::Paragrafo& p) {
    std::u16string t;
    for (const rtf::Trecho& r : p.trechos) t += r.texto;
    return t;
}

// Writes paragraph and run formats out as text, so that one comparison covers them and a failure
// prints a readable difference. An automatic colour is written as -1 and its stored value is
// ignored. Page size, margins, the pitch and family of the font and the contents of pictures
// aren't included; tests that need them check them separately.
std::string Descrever(const Documento& d) {
    std::ostringstream s;
    for (const rtf::Paragrafo& p : d.paragrafos) {
        s << "P al" << int(p.fp.alinhamento) << " li" << p.fp.nRecuoInicial << " d" << p.fp.nDeslocamento << " ri"
          << p.fp.nRecuoDireito << " b" << p.fp.bMarcador << " tabs";
        for (int t : p.fp.tabulacoes) s << ',' << t;
        s << ':';
        for (const rtf::Trecho& r : p.trechos)
            s << " [" << word::Utf8(r.texto) << "|" << r.fc.strFace << ' ' << r.fc.nAltura << (r.fc.bNegrito ? " b" : "")
              << (r.fc.bItalico ? " i" : "") << (r.fc.bSublinhado ? " u" : "") << (r.fc.bTachado ? " s" : "") << " o"
              << r.fc.nDeslocamento << " c" << (r.fc.bCorAutomatica ? -1 : int(r.fc.cor)) << " e" << r.nEmbutido << "]";
        s << '\n';
    }
    return s.str();
}

// Declared ahead of the definitions below because the test with many property pages already takes
// a file apart and rebuilds it.
std::vector<std::pair<std::u16string, std::vector<std::uint8_t>>> Fluxos(const std::vector<std::uint8_t>& arquivo);
std::vector<std::uint8_t> Remontar(const std::vector<std::pair<std::u16string, std::vector<std::uint8_t>>>& fluxos);

// ---- our Word 6 files through our reader -----------------------------------------

struct CasoIdaVolta {
    const char* nome;
    // Starts from an empty Documento, so page fields it doesn't touch keep their defaults on both
    // sides of the comparison.
    std::function<void(Documento&)> montar;
    std::function<void(Documento&)> esperado; // changes the written document into what reads back; none = equal
};

// The number at the end of each run is an index into d.embutidos, or -1 for plain text. The
// paragraph format is taken by value, so a caller can change its own copy and use it for the next
// paragraph.
void Par(Documento& d, std::vector<rtf::Trecho> trechos, FormatoParagrafo fp = {}) {
    d.paragrafos.push_back({std::move(fp), std::move(trechos)});
}

// Each case goes from a document to Word 6 bytes and back, and the two documents are compared as
// text. Where the format can't hold what was written, the case says what comes back instead.
TEST(Word6, IdaEVoltaPeloNossoLeitor) {
    // Starts from the default font and lets the case change just the fields it is about. The cases
    // capture this by reference, so it has to stay in scope until the loop has run.
    auto com = [](std::function<void(FormatoCaracteres&)> f, const char* face = "Arial") {
        FormatoCaracteres c = Fc(face);
        f(c);
        return c;
    };
    const CasoIdaVolta casos[] = {
        {"texto acentuado", [](Documento& d) { Par(d, {{Fc(), u"Avaliação do preço — R$ 1.000,00 € «ok»", -1}}); }, {}},
        {"negrito, itálico, sublinhado, tachado",
         [&](Documento& d) {
             // Neighbouring runs have different formats on purpose: runs that were equal would
             // come back as one. The last run has two attributes at once.
             Par(d, {{com([](auto& c) { c.bNegrito = true; }), u"negrito ", -1},
                     {com([](auto& c) { c.bItalico = true; }), u"itálico ", -1},
                     {com([](auto& c) { c.bSublinhado = true; }), u"sublinhado ", -1},
                     {com([](auto& c) { c.bTachado = true; c.bNegrito = true; }), u"tachado", -1}});
         },
         {}},
        {"tamanhos e faces",
         [](Documento& d) { Par(d, {{Fc("Courier New", 160), u"oito ", -1}, {Fc("Arial", 720), u"trinta e seis", -1}}); }, {}},
        {"cores",
         [&](Documento& d) {
             // Red is in the low byte: 0x0000FF is red and 0xFF0000 is blue. These three are among
             // the sixteen colours of Word 6 and come back exactly, unlike the one in the next
             // case.
             Par(d, {{com([](auto& c) { c.bCorAutomatica = false; c.cor = 0x0000FF; }), u"vermelho", -1},
                     {com([](auto& c) { c.bCorAutomatica = false; c.cor = 0xFF0000; }), u"azul", -1},
                     {com([](auto& c) { c.bCorAutomatica = false; c.cor = 0x008000; }), u"verde", -1}});
         },
         {}},
        {"cor fora das dezesseis vai à mais próxima",
         [&](Documento& d) { Par(d, {{com([](auto& c) { c.bCorAutomatica = false; c.cor = 0x1010F0; }), u"quase", -1}}); },
         [](Documento& d) { d.paragrafos[0].trechos[0].fc.cor = 0x0000FF; }},
        {"deslocamentos",
         [&](Documento& d) {
             // Positive values raise the text and negative ones lower it.
             Par(d, {{Fc(), u"x", -1}, {com([](auto& c) { c.nDeslocamento = 60; }), u"2", -1},
                     {com([](auto& c) { c.nDeslocamento = -40; }), u"i", -1}});
         },
         {}},
        {"alinhamentos",
         [](Documento& d) {
             // One paragraph for each alignment, so a value that leaks into the following
             // paragraph also shows.
             for (Alinhamento a : {Alinhamento::Esquerda, Alinhamento::Centro, Alinhamento::Direita, Alinhamento::Justificado}) {
                 FormatoParagrafo fp;
                 fp.alinhamento = a;
                 Par(d, {{Fc(), u"linha", -1}}, fp);
             }
         },
         {}},
        {"recuos",
         [](Documento& d) {
             // The first line starts at nRecuoInicial and the others at nRecuoInicial +
             // nDeslocamento. Here that is 1440 and 2160, a hanging indent.
             FormatoParagrafo fp;
             fp.nRecuoInicial = 1440;
             fp.nDeslocamento = 720;
             fp.nRecuoDireito = 360;
             Par(d, {{Fc(), u"pendente", -1}}, fp);
             // The opposite sign: the first line at 1080 and the others at 1080 - 360 = 720, so
             // the first line is indented. The right indent goes back to zero to show that it
             // isn't carried over.
             fp.nRecuoInicial = 1080;
             fp.nDeslocamento = -360;
             fp.nRecuoDireito = 0;
             Par(d, {{Fc(), u"primeira linha para dentro", -1}}, fp);
         },
         {}},
        {"tabulações",
         [](Documento& d) {
             // Three tab characters for three stops, so the stops and the text come back together.
             FormatoParagrafo fp;
             fp.tabulacoes = {720, 2880, 5040};
             Par(d, {{Fc(), u"a\tb\tc\td", -1}}, fp);
         },
         {}},
        {"marcadores",
         [](Documento& d) {
             // Two bulleted paragraphs, then one with the default format, which must not pick up
             // the bullet or its indents.
             FormatoParagrafo fp;
             fp.bMarcador = true;
             fp.nRecuoInicial = 360;
             fp.nDeslocamento = 360;
             Par(d, {{Fc(), u"um", -1}}, fp);
             Par(d, {{Fc(), u"dois", -1}}, fp);
             Par(d, {{Fc(), u"fora", -1}});
         },
         {}},
        {"quebra de linha e hífens",
         [](Documento& d) { Par(d, {{Fc(), u"a\u2028b\u2011c\u00ADd", -1}}); }, {}},
        {"parágrafos vazios", [](Documento& d) { Par(d, {}); Par(d, {{Fc(), u"meio", -1}}); Par(d, {}); }, {}},
        {"documento vazio", [](Documento&) {}, [](Documento& d) { Par(d, {}); }},
        {"fora da página de código",
         [](Documento& d) { Par(d, {{Fc(), u"日本", -1}}); },
         [](Documento& d) { d.paragrafos[0].trechos[0].texto = u"??"; }},
        {"página e margens",
         [](Documento& d) {
             // A4 in twips. The values differ from one another, so a margin stored in another
             // one's place would be noticed.
             d.nLarguraPapel = 11906;
             d.nAlturaPapel = 16838;
             d.nMargemEsquerda = 1701;
             d.nMargemDireita = 1134;
             d.nMargemSuperior = 1417;
             d.nMargemInferior = 1000;
             Par(d, {{Fc(), u"A4", -1}});
         },
         {}},
    };
    for (const CasoIdaVolta& c : casos) {
        SCOPED_TRACE(c.nome);
        Documento escrito;
        c.montar(escrito);
        // The expectation starts as a copy of what was written, so a case without the second
        // function demands an exact round trip.
        Documento esperado = escrito;
        if (c.esperado) c.esperado(esperado);
        Documento lido;
        // An assertion leaves the whole test, so the cases after a file that can't be read aren't
        // run.
        ASSERT_EQ(Ler(word::EscreverWord6(escrito), lido), word::Resultado::Ok);
        EXPECT_EQ(Descrever(lido), Descrever(esperado));
        // Descrever leaves the page out, so one size and two margins are checked here.
        EXPECT_EQ(lido.nLarguraPapel, esperado.nLarguraPapel);
        EXPECT_EQ(lido.nMargemEsquerda, esperado.nMargemEsquerda);
        EXPECT_EQ(lido.nMargemInferior, esperado.nMargemInferior);
    }
}

// Many paragraphs and runs: the property pages continue over several pages.
TEST(Word6, MuitasPaginasDePropriedades) {
    using gerador::Bytes;
    // 600 paragraphs of two runs each, far more formats than one 512-byte property page can hold.
    Documento d;
    for (int i = 0; i < 600; ++i) {
        // Three, seven and two are the cycles of font, height and bold, so neighbouring paragraphs
        // seldom share a format and the pages can't stay small by sharing entries.
        FormatoCaracteres a = Fc(i % 3 ? "Arial" : "Courier New", 200 + 20 * (i % 7));
        a.bNegrito = i % 2;
        a.bItalico = true; // never equal to the following run, which would merge with it
        FormatoParagrafo fp;
        // The indent is different in each paragraph, from 0 to 5990, so a page that is skipped or
        // read out of order gives a visible difference.
        fp.nRecuoInicial = 10 * i;
        fp.alinhamento = i % 4 ? Alinhamento::Esquerda : Alinhamento::Centro;
        Par(d, {{a, u"parágrafo " + word::Utf16(std::to_string(i)), -1}, {Fc(), u" fim", -1}}, fp);
    }
    Documento lido;
    const Bytes bytes = word::EscreverWord6(d);
    ASSERT_EQ(Ler(bytes, lido), word::Resultado::Ok);
    EXPECT_EQ(Descrever(lido), Descrever(d));

    // Word 6 may list only the first pages in its tables; the others follow them.
    auto f = Fluxos(bytes);
    // The main stream comes first in the files our writer makes. This is a reference, so the
    // changes below go into the list that is rebuilt.
    Bytes& m = f[0].second;
    // Pairs 12 and 13 of the information block locate the page tables for character and paragraph
    // formats.
    for (std::size_t par : {12, 13}) {
        // The pairs start at 0x58 and take eight bytes each, an offset and then a length: pair 12
        // is at 0xB8 and pair 13 at 0xC0.
        const std::size_t pos = 0x58 + 8 * par;
        const word::Bytes b(m);
        const std::uint32_t fc = b.U32(pos), lcb = b.U32(pos + 4);
        // A table of n pages holds n + 1 positions of four bytes and then n page numbers of two,
        // so its length is 6n + 4.
        const std::size_t n = (lcb - 4) / 6;
        // With fewer pages the shortened table would leave little or nothing for the reader to
        // find by itself.
        ASSERT_GT(n, 2u);
        const std::uint32_t fcFim = b.U32(fc + 4 * n);
        const std::uint16_t pn0 = b.U16(fc + 4 * (n + 1));
        // The table shrinks to one entry: the first position stays, the old last position becomes
        // the second, and the first page number follows at offset 8. That makes 4 + 4 + 2 = 10
        // bytes, the length written to the pair. The single entry now claims the text of all the
        // pages.
        gerador::G32(m, fc + 4, fcFim);
        gerador::G16(m, fc + 8, pn0);
        gerador::G32(m, pos + 4, 10);
    }
    // The result must equal that of the full table, which is possible only if the reader goes on
    // to the pages that follow the listed one.
    ASSERT_EQ(Ler(Remontar(f), lido), word::Resultado::Ok);
    EXPECT_EQ(Descrever(lido), Descrever(d));
}

// Pictures: metafiles stay metafiles, bitmaps and PNG go into a metafile, with the shown
// size; a JPEG, which no metafile holds, is kept as it is.
TEST(Word6, ImagensIdaEVolta) {
    const std::vector<std::uint8_t> png = LerArquivo(kFixtures + "/pixel.png");
    // A missing fixture stops the test here instead of failing later as a strange picture.
    ASSERT_FALSE(png.empty());
    Documento d;
    // Adds the picture first and then a paragraph that shows it between two pieces of text, so the
    // index of the last picture is the right one. The shown size is 1440 by 720 twips, one inch by
    // half an inch.
    auto imagem = [&](rtf::Imagem::Formato f, std::vector<std::uint8_t> dados) {
        rtf::Embutido e;
        e.imagem.formato = f;
        e.imagem.dados = std::move(dados);
        e.imagem.nLarguraMeta = 1440;
        e.imagem.nAlturaMeta = 720;
        d.embutidos.push_back(e);
        Par(d, {{Fc(), u"antes ", -1}, {Fc(), u"\uFFFC", int(d.embutidos.size() - 1)}, {Fc(), u" depois", -1}});
    };
    imagem(rtf::Imagem::Formato::Png, png);
    const std::vector<std::uint8_t> dib = word::PngParaDib(word::Bytes(png));
    // A 40-byte header and two rows of 12 bytes, each padded to a multiple of four: 64 bytes in
    // all.
    ASSERT_EQ(dib.size(), 40u + 2 * 12);
    EXPECT_EQ(dib[40], 0);   // bottom-up, blue first: the lower-left pixel is red
    EXPECT_EQ(dib[42], 255);
    // The bitmap made from the PNG is also stored as a picture of its own, so both ways into a
    // metafile are covered.
    imagem(rtf::Imagem::Formato::Dib, dib);
    std::vector<std::uint8_t> wmf = {1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};
    // Already a metafile, so it must come back byte for byte and not wrapped in another one.
    imagem(rtf::Imagem::Formato::Wmf, wmf);
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 0xFF, 0xD9};
    imagem(rtf::Imagem::Formato::Jpeg, jpeg);

    Documento lido;
    ASSERT_EQ(Ler(word::EscreverWord6(d), lido), word::Resultado::Ok);
    ASSERT_EQ(lido.paragrafos.size(), 4u);
    ASSERT_EQ(lido.embutidos.size(), 4u);
    // Only the first three pictures become or stay metafiles; the JPEG is checked separately at
    // the end.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextoDe(lido.paragrafos[std::size_t(i)]), u"antes \uFFFC depois");
        const rtf::Imagem& img = lido.embutidos[std::size_t(i)].imagem;
        EXPECT_EQ(img.formato, rtf::Imagem::Formato::Wmf);
        EXPECT_EQ(img.nLarguraMeta, 1440);
        EXPECT_EQ(img.nAlturaMeta, 720);
    }
    EXPECT_EQ(lido.embutidos[2].imagem.dados, wmf);
    // The bitmap is inside the metafile whole.
    const auto& m = lido.embutidos[0].imagem.dados;
    // Looks for the header and pixels as one piece, so a bitmap that was cut, split or converted
    // again inside the metafile fails.
    EXPECT_NE(std::search(m.begin(), m.end(), dib.begin(), dib.end()), m.end());
    // A JPEG is kept as it is.
    EXPECT_EQ(TextoDe(lido.paragrafos[3]), u"antes \uFFFC depois");
    EXPECT_EQ(lido.embutidos[3].imagem.formato, rtf::Imagem::Formato::Jpeg);
    EXPECT_EQ(lido.embutidos[3].imagem.dados, jpeg);
    EXPECT_EQ(lido.embutidos[3].imagem.nLarguraMeta, 1440);
}

// Pictures larger than the 32 MB that 16-bit page numbers reach: the property pages come
// before them and still hold every paragraph's formats.
TEST(Word6, ImagensGrandesDepoisDasPaginas) {
    Documento d;
    rtf::Embutido e;
    e.imagem.formato = rtf::Imagem::Formato::Dib;
    // A row is 6000 * 3 = 18000 bytes, already a multiple of four, so one picture has 36,000,000
    // bytes of pixels. A 16-bit number of 512-byte pages reaches 33,554,432 bytes, less than a
    // single picture.
    const std::uint32_t w = 6000, h = 2000;
    word::Poe32(e.imagem.dados, 40);
    word::Poe32(e.imagem.dados, w);
    word::Poe32(e.imagem.dados, h);
    word::Poe16(e.imagem.dados, 1);
    word::Poe16(e.imagem.dados, 24);
    e.imagem.dados.resize(40 + std::size_t(w) * 3 * h, 0x80);
    d.embutidos = {e, e};
    FormatoCaracteres n = Fc();
    n.bNegrito = true;
    // The pictures are in the first paragraph and the bold ones after them in reading order, so
    // formats stored after the picture data would be out of reach.
    Par(d, {{Fc(), u"\uFFFC", 0}, {Fc(), u"\uFFFC", 1}});
    for (int i = 0; i < 50; ++i) Par(d, {{n, u"depois das imagens", -1}});
    Documento lido;
    ASSERT_EQ(Ler(word::EscreverWord6(d), lido), word::Resultado::Ok);
    ASSERT_EQ(lido.embutidos.size(), 2u);
    // Larger than the pixels alone, so the second picture wasn't cut short.
    EXPECT_GT(lido.embutidos[1].imagem.dados.size(), std::size_t(w) * 3 * h);
    ASSERT_EQ(lido.paragrafos.size(), 51u);
    // The last paragraph written, number 49 of the bold ones, after the picture paragraph at index
    // 0. Its format would be the first to get lost.
    EXPECT_TRUE(lido.paragrafos[50].trechos[0].fc.bNegrito);
}

// ---- Word 6/95 files from the generator ---------------------------------------------

using gerador::Bytes;

// Takes the bytes of a property list as plain numbers, so that the callers need no casts; just the
// low byte of each value is kept.
Bytes Sprm(std::initializer_list<unsigned> v) {
    Bytes b;
    for (unsigned x : v) b.push_back(std::uint8_t(x));
    return b;
}

// A PICF with a metafile, as Word 6 stores a picture in the main stream.
Bytes PicfWmf(const Bytes& wmf, unsigned dxaGoal, unsigned dyaGoal) {
    Bytes p;
    // The total length counts the 0x3A bytes of the header as well as the metafile, and the
    // header's own length comes next.
    gerador::P32(p, std::uint32_t(0x3A + wmf.size()));
    gerador::P16(p, 0x3A);
    gerador::P16(p, 8);
    // Fills up to offset 28, where the intended width and height go.
    p.resize(28, 0);
    gerador::P16(p, dxaGoal);
    gerador::P16(p, dyaGoal);
    // Scales in thousandths: 1000 leaves the intended size as it is, so a picture of 2880 by 1440
    // twips is read back with that size.
    gerador::P16(p, 1000);
    gerador::P16(p, 1000);
    // The metafile has to start exactly at 0x3A, the header length given above.
    p.resize(0x3A, 0);
    p.insert(p.end(), wmf.begin(), wmf.end());
    return p;
}

const Bytes kWmf = {1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};

// The generator's documents of the tests below, by name; QRX_GRAVAR_WORD6=<folder> writes
// them out (to open them in another word processor).
std::vector<std::pair<std::string, gerador::Documento>> DocumentosGerados() {
    std::vector<std::pair<std::string, gerador::Documento>> v;
    {
        // Fast-saved: the second piece is stored first and carries italic in its modifiers;
        // a paragraph style based on Normal adds bold and centring; a toggle undoes the bold.
        gerador::Documento d;
        // A character style adds underlining over the paragraph style.
        d.texto = "T\xedtulo forte\rCorpo comum e fim r\xe1pido.\r\xeanfase\r";
        // The first paragraph takes 13 characters with its end, and "Corpo comum " another 12, so
        // the cut at 25 falls in the middle of the second paragraph, just before "e fim".
        d.nCorteRapido = 25;
        d.prcRapido = Sprm({86, 1});
        // Style 1, based on style 0. Its paragraph part centres; its character part turns on bold
        // and sets a size of 28 half-points, which is 280 twips.
        d.estilos.push_back({"Titulo", 0, Sprm({5, 1}), Sprm({85, 1, 99, 28, 0})});
        // Style 2, a character style with no base, marked by 0xFFF. It only underlines.
        d.estilos.push_back({"Sublinhado", 0xFFF, {}, Sprm({94, 1}), true});
        // Each entry gives the end of a run, and the run starts where the previous one ended.
        // Characters 0 to 6 have nothing of their own; 7 to 11, "forte", have bold as 0x81, the
        // opposite of the style's value. Up to 39 the font is number 1, Arial, and the rest uses
        // character style 2.
        d.chpx = {{7, {}}, {12, Sprm({85, 0x81})}, {39, Sprm({93, 1, 0})}, {std::uint32_t(d.texto.size()), Sprm({80, 2, 0})}};
        // Paragraph runs work the same way, with the style number last. The first and third
        // paragraphs use style 1; the second has only a left indent of 0x05A0, which is 1440
        // twips.
        d.papx = {{13, {}, 1}, {39, Sprm({17, 0xA0, 0x05})}, {std::uint32_t(d.texto.size()), {}, 1}};
        v.push_back({"rapido", d});
    }
    {
        // A field's code is skipped and its result kept; a table row of two cells; a page
        // break ends a paragraph; a line break and hyphens.
        gerador::Documento d;
        // The literals are split after some escapes because a hexadecimal escape takes in as many
        // hexadecimal digits as follow it: written as one, \x07 and c2 would be a different
        // character.
        d.texto = std::string("Ver \x13 HYPERLINK \"x\" \x14resultado\x15 aqui\r") + "c1\x07" "c2\x07\x07" +
                  "antes\x0c" "depois\x0b" "linha\x1e" "x\x1fy\r";
        // Two cell marks in a row: the first ends the cell c2 and the second ends the table row.
        // Adding 2 gives the position just after both.
        const std::uint32_t fimLinha = std::uint32_t(d.texto.find("\x07\x07") + 2);
        // The field marks are special characters.
        for (std::uint32_t cp = 0; cp < d.texto.size(); ++cp) {
            // 0x13 opens a field, 0x14 separates its code from its result and 0x15 closes it. Each
            // character gets its own run, which is the simplest way to flag just the marks.
            const bool bMarca = d.texto[cp] >= 0x13 && d.texto[cp] <= 0x15;
            d.chpx.push_back({cp + 1, bMarca ? Sprm({117, 1}) : Bytes{}});
        }
        // The row's end carries the row: two cells of 2 000 twips.
        Bytes fimDeLinha = Sprm({24, 1, 25, 1, 190, 27, 0, 2, 0, 0, 0xD0, 0x07, 0xA0, 0x0F});
        // Room for two cell descriptions of ten zero bytes. With them the length of 27 given in
        // the list holds: one byte for the number of cells, six for the edges 0, 2000 and 4000,
        // and these twenty.
        fimDeLinha.resize(fimDeLinha.size() + 20, 0);
        d.papx = {{std::uint32_t(d.texto.find('\r') + 1), {}},
                  {std::uint32_t(d.texto.find('\x07') + 1), Sprm({24, 1})}, // each cell ends a paragraph run
                  {fimLinha - 1, Sprm({24, 1})},
                  {fimLinha, fimDeLinha},
                  {std::uint32_t(d.texto.size()), {}}};
        d.nFib = 104; // Word 95
        v.push_back({"campos", d});
    }
    {
        // A picture in the main stream and an object in the object pool.
        gerador::Documento d;
        d.texto = "Figura \x01 e objeto \x13 EMBED Package \x14\x01\x15.\r";
        const std::uint32_t fcPic = gerador::PosicaoExtra(d);
        d.extra = PicfWmf(kWmf, 2880, 1440);
        // The text has two picture characters: the first stands for the picture and the last for
        // the object inside the field.
        const std::uint32_t cpPic = std::uint32_t(d.texto.find('\x01')), cpObj = std::uint32_t(d.texto.rfind('\x01'));
        // Here the picture's run gives its position in the main stream as four bytes, lowest
        // first. The object's run uses the same property for a number instead: 0x39, 0x30 is
        // 0x3039, or 12345, the name of its storage in the pool.
        d.chpx = {{cpPic, {}},
                  {cpPic + 1, Sprm({117, 1, 68, 4, fcPic & 0xFF, (fcPic >> 8) & 0xFF, (fcPic >> 16) & 0xFF, fcPic >> 24})},
                  {cpObj, {}},
                  {cpObj + 1, Sprm({117, 1, 75, 1, 68, 4, 0x39, 0x30, 0, 0})}, // object 12345
                  {cpObj + 2, Sprm({117, 1})},
                  {std::uint32_t(d.texto.size()), {}}};
        const std::uint32_t cpCampo = std::uint32_t(d.texto.find('\x13'));
        // Runs are listed in the order of their ends, so the marks of the field go in after the
        // picture's run and before those of the object. They flag the opening mark and the
        // separator and leave the field code plain.
        d.chpx.insert(d.chpx.begin() + 2, {{cpCampo, {}}, {cpCampo + 1, Sprm({117, 1})}, {cpObj - 1, {}}, {cpObj, Sprm({117, 1})}});
        d.papx = {{std::uint32_t(d.texto.size()), {}}};
        Bytes compObj(28, 0);
        const char kTipo[] = "Pacote";
        // Strings here carry their length first, and it counts the terminator: 7 for Pacote and 8
        // for Package.
        gerador::P32(compObj, sizeof kTipo);
        compObj.insert(compObj.end(), kTipo, kTipo + sizeof kTipo);
        gerador::P32(compObj, 0); // no clipboard format
        gerador::P32(compObj, 8);
        const char kProgId[] = "Package";
        compObj.insert(compObj.end(), kProgId, kProgId + 8);
        Bytes apres;
        gerador::P32(apres, 0xFFFFFFFF);
        gerador::P32(apres, 3); // metafile picture
        gerador::P32(apres, 4); // no target device
        // The last two numbers are the width and height in hundredths of a millimetre: 5080 is two
        // inches, or 2880 twips, the object width expected when it is read.
        for (std::uint32_t v : {1u, 0xFFFFFFFFu, 2u, 0u, 5080u, 2540u}) gerador::P32(apres, v);
        gerador::P32(apres, std::uint32_t(kWmf.size()));
        apres.insert(apres.end(), kWmf.begin(), kWmf.end());
        // The names are paths inside the compound file, and the middle part matches the number in
        // the object's run. The first name is split so that the C of CompObj isn't taken as part
        // of the escape.
        d.fluxos = {{u"ObjectPool/_12345/\x0001" u"CompObj", compObj},
                    {u"ObjectPool/_12345/\x0002OlePres000", apres},
                    {u"ObjectPool/_12345/\x0001Ole10Native", Bytes{4, 0, 0, 0, 'd', 'a', 'd', 'o'}}};
        // Adds the summary stream, which ReconheceSoOQueLe later uses to tell such files from our
        // own.
        d.bResumo = true;
        v.push_back({"objetos", d});
    }
    // The folder must already exist: a stream that can't open its file writes nothing and gives no
    // error.
    if (const char* pasta = std::getenv("QRX_GRAVAR_WORD6")) {
        for (const auto& [nome, d] : v) {
            const Bytes b = gerador::Gerar(d);
            std::ofstream(std::string(pasta) + "/" + nome + ".doc", std::ios::binary)
                .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        }
    }
    return v;
}

// The documents are built at the first call and shared afterwards, so a test that wants to change
// one has to copy it. An unknown name throws, which gtest reports as a failure of the test.
const gerador::Documento& Gerado(const std::string& nome) {
    static const auto docs = DocumentosGerados();
    for (const auto& [n, d] : docs)
        if (n == nome) return d;
    throw std::runtime_error(nome);
}

// The second piece is stored before the first, so the text comes out right only if the reader
// follows the piece table and not the order of the bytes.
TEST(Word6Gerado, PecasDeGravacaoRapidaEEstilos) {
    Documento lido;
    ASSERT_EQ(Ler(gerador::Gerar(Gerado("rapido")), lido), word::Resultado::Ok);
    ASSERT_EQ(lido.paragrafos.size(), 3u);
    EXPECT_EQ(TextoDe(lido.paragrafos[0]), u"Título forte");
    EXPECT_EQ(TextoDe(lido.paragrafos[1]), u"Corpo comum e fim rápido.");
    const auto& titulo = lido.paragrafos[0];
    EXPECT_EQ(titulo.fp.alinhamento, Alinhamento::Centro); // from the style
    // The style gives the same format to the whole title; only the toggle on "forte" splits it
    // into two runs.
    ASSERT_EQ(titulo.trechos.size(), 2u);
    EXPECT_TRUE(titulo.trechos[0].fc.bNegrito);            // from the style
    // 28 half-points in the style, at ten twips each.
    EXPECT_EQ(titulo.trechos[0].fc.nAltura, 280);
    EXPECT_EQ(titulo.trechos[0].fc.strFace, "Times New Roman");
    EXPECT_FALSE(titulo.trechos[1].fc.bNegrito);           // the toggle: the opposite of the style
    const auto& corpo = lido.paragrafos[1];
    // The second paragraph has its own indent and none of the title style, so it isn't centred.
    EXPECT_EQ(corpo.fp.nRecuoInicial, 1440);
    EXPECT_EQ(corpo.fp.alinhamento, Alinhamento::Esquerda);
    // One character run covers this whole paragraph, so the split comes from the piece alone: the
    // italic in its modifier starts at the cut.
    ASSERT_EQ(corpo.trechos.size(), 2u);
    EXPECT_EQ(corpo.trechos[0].texto, u"Corpo comum ");     // the first piece
    EXPECT_FALSE(corpo.trechos[0].fc.bItalico);
    EXPECT_EQ(corpo.trechos[1].texto, u"e fim rápido.");    // the second, with its modifier
    EXPECT_TRUE(corpo.trechos[1].fc.bItalico);
    // The piece's modifier is added to the run's own properties and doesn't replace them.
    EXPECT_EQ(corpo.trechos[1].fc.strFace, "Arial");
    ASSERT_EQ(lido.paragrafos[2].trechos.size(), 1u);
    const FormatoCaracteres& enfase = lido.paragrafos[2].trechos[0].fc;
    // Three sources must add up here: bold from the paragraph style, underline from the character
    // style and italic from the second piece, which reaches to the end of the text.
    EXPECT_TRUE(enfase.bNegrito && enfase.bSublinhado && enfase.bItalico); // paragraph style, character style, piece
    EXPECT_EQ(lido.paragrafos[2].fp.alinhamento, Alinhamento::Centro);
}

TEST(Word6Gerado, CamposTabelasECaracteresEspeciais) {
    Documento lido;
    ASSERT_EQ(Ler(gerador::Gerar(Gerado("campos")), lido), word::Resultado::Ok);
    std::vector<std::u16string> textos;
    for (const auto& p : lido.paragrafos) textos.push_back(TextoDe(p));
    // The row's cells become one paragraph with a tab after each cell. The page break ends a
    // paragraph but leaves no character; the line break becomes U+2028, the non-breaking hyphen
    // U+2011 and the optional hyphen U+00AD.
    const std::vector<std::u16string> esperado = {u"Ver resultado aqui", u"c1\tc2\t", u"antes",
                                                  u"depois\u2028linha\u2011x\u00ADy"};
    EXPECT_EQ(textos, esperado);
}

TEST(Word6Gerado, ImagemEObjeto) {
    const Bytes bytes = gerador::Gerar(Gerado("objetos"));
    Documento lido;
    ASSERT_EQ(Ler(bytes, lido), word::Resultado::Ok);
    ASSERT_EQ(lido.paragrafos.size(), 1u);
    // The object is the result of its field, so it stays, while the EMBED code before it
    // disappears.
    EXPECT_EQ(TextoDe(lido.paragrafos[0]), u"Figura \uFFFC e objeto \uFFFC.");
    ASSERT_EQ(lido.embutidos.size(), 2u);
    const rtf::Embutido& img = lido.embutidos[0];
    EXPECT_EQ(img.tipo, rtf::Embutido::Tipo::Imagem);
    EXPECT_EQ(img.imagem.formato, rtf::Imagem::Formato::Wmf);
    EXPECT_EQ(img.imagem.dados, kWmf);
    EXPECT_EQ(img.imagem.nLarguraMeta, 2880);
    EXPECT_EQ(img.imagem.nAlturaMeta, 1440);
    const rtf::Embutido& obj = lido.embutidos[1];
    EXPECT_EQ(obj.tipo, rtf::Embutido::Tipo::Objeto);
    EXPECT_EQ(obj.strClasse, "Package");
    EXPECT_EQ(obj.imagem.formato, rtf::Imagem::Formato::Wmf);
    EXPECT_EQ(obj.imagem.dados, kWmf);
    // The number comes from the presentation stream: 5080 * 1440 / 2540 = 2880 twips.
    EXPECT_EQ(obj.nLarguraObjeto, 2880); // 5080 hundredths of a millimetre
    // The data: the OLE 1 header, then the object's storage as a compound file that holds
    // its streams.
    const word::Bytes d(obj.dadosObjeto);
    ASSERT_EQ(d.U32(0), 0x501u);
    ASSERT_EQ(d.U32(8), 8u);
    // Twelve bytes for the version, the kind and the length of the name; eight for Package with
    // its terminator; eight for the lengths of two empty names; four for the length of the data.
    // The object's storage therefore starts at 32.
    const std::size_t posNativo = 12 + 8 + 8 + 4;
    // The stated length reaches exactly to the end, so nothing follows the storage.
    ASSERT_EQ(d.U32(posNativo - 4), obj.dadosObjeto.size() - posNativo);
    CArquivoComposto interno;
    ASSERT_TRUE(interno.AbrirBytes(obj.dadosObjeto.data() + posNativo, obj.dadosObjeto.size() - posNativo));
    std::vector<std::uint8_t> nativo;
    // Inside the object the stream sits at the root, without the pool and number that were part of
    // its path in the document.
    ASSERT_TRUE(interno.LerFluxo(u"\x0001Ole10Native", nativo));
    EXPECT_EQ(nativo, (std::vector<std::uint8_t>{4, 0, 0, 0, 'd', 'a', 'd', 'o'}));
    // In RTF: an object with its class and data, and the picture as its result.
    const std::string rtfTexto = rtf::EscreverRtf(lido);
    EXPECT_NE(rtfTexto.find("{\\*\\objclass Package}"), std::string::npos);
    EXPECT_NE(rtfTexto.find("\\objdata"), std::string::npos);
    EXPECT_NE(rtfTexto.find("\\wmetafile"), std::string::npos);
}

// ---- the Word 97 file LibreOffice made from fonte.rtf -------------------------------

TEST(Word97, ArquivoDoLibreOffice) {
    Documento d;
    ASSERT_EQ(Ler(LerArquivo(kFixtures + "/lo-word97.doc"), d), word::Resultado::Ok);
    ASSERT_EQ(d.paragrafos.size(), 14u);
    // Finds a run by its exact text, so it also checks where the runs begin and end. On a miss it
    // records a failure and returns the first run of the paragraph, because it has to return a
    // reference to something; the checks that follow may then fail as well.
    auto trecho = [&](std::size_t p, std::u16string_view texto) -> const rtf::Trecho& {
        for (const rtf::Trecho& t : d.paragrafos[p].trechos)
            if (t.texto == texto) return t;
        ADD_FAILURE() << word::Utf8(texto);
        return d.paragrafos[p].trechos[0];
    };
    EXPECT_EQ(TextoDe(d.paragrafos[0]), u"Relatório de avaliação: ação, informação e preço.");
    EXPECT_EQ(trecho(0, u"Relatório de avaliação: ação, informação e preço.").fc.strFace, "Times New Roman");
    EXPECT_TRUE(trecho(1, u"negrito").fc.bNegrito);
    EXPECT_TRUE(trecho(1, u"itálico").fc.bItalico);
    EXPECT_TRUE(trecho(1, u"sublinhado").fc.bSublinhado);
    EXPECT_TRUE(trecho(1, u"tachado").fc.bTachado);
    EXPECT_EQ(trecho(1, u"Texto ").fc.strFace, "Arial");
    // 18 points are 360 twips, and the 10 points of the next run are 200.
    EXPECT_EQ(trecho(2, u"Tamanho 18 ").fc.nAltura, 360);
    EXPECT_EQ(trecho(2, u"Courier 10").fc.nAltura, 200);
    EXPECT_EQ(trecho(2, u"Courier 10").fc.strFace, "Courier New");
    EXPECT_EQ(trecho(2, u"vermelho").fc.cor, 0x0000FFu);
    EXPECT_EQ(trecho(2, u"azul").fc.cor, 0xFF0000u);
    EXPECT_EQ(trecho(2, u"verde").fc.cor, 0x008000u);
    // Text without a colour of its own must stay automatic and not become a fixed black.
    EXPECT_TRUE(trecho(2, u"Tamanho 18 ").fc.bCorAutomatica);
    EXPECT_EQ(d.paragrafos[3].fp.alinhamento, Alinhamento::Centro);
    EXPECT_EQ(d.paragrafos[4].fp.alinhamento, Alinhamento::Direita);
    EXPECT_EQ(d.paragrafos[5].fp.alinhamento, Alinhamento::Justificado);
    EXPECT_EQ(d.paragrafos[6].fp.nRecuoInicial, 720);  // \li1440\fi-720: the first line at 720
    EXPECT_EQ(d.paragrafos[6].fp.nDeslocamento, 720);  // the others at 1440
    EXPECT_EQ(d.paragrafos[6].fp.nRecuoDireito, 720);
    // The tab stops are absolute positions in twips, two and four inches.
    EXPECT_EQ(d.paragrafos[7].fp.tabulacoes, (std::vector<std::int32_t>{2880, 5760}));
    EXPECT_EQ(TextoDe(d.paragrafos[7]), u"A\tB\tC");
    EXPECT_TRUE(d.paragrafos[8].fp.bMarcador);
    EXPECT_TRUE(d.paragrafos[9].fp.bMarcador);
    EXPECT_FALSE(d.paragrafos[10].fp.bMarcador);
    EXPECT_GT(trecho(10, u"sobrescrito").fc.nDeslocamento, 0);
    EXPECT_LT(trecho(10, u"subscrito").fc.nDeslocamento, 0);
    // Table cells are joined as in the Word 6 test, with a tab after each one.
    EXPECT_EQ(TextoDe(d.paragrafos[11]), u"Célula 1\tCélula 2\t");
    EXPECT_EQ(TextoDe(d.paragrafos[12]), u"Imagem: \uFFFC");
    ASSERT_EQ(d.embutidos.size(), 1u);
    EXPECT_EQ(d.embutidos[0].imagem.formato, rtf::Imagem::Formato::Png);
    // A Word 97 file can hold a PNG as such, so it comes back byte for byte; our Word 6 files have
    // to put it into a metafile.
    EXPECT_EQ(d.embutidos[0].imagem.dados, LerArquivo(kFixtures + "/pixel.png"));
    EXPECT_EQ(d.embutidos[0].imagem.nLarguraMeta, 1440);
    EXPECT_EQ(d.embutidos[0].imagem.nAlturaMeta, 720);
    EXPECT_EQ(TextoDe(d.paragrafos[13]), u"Fim.");
    EXPECT_EQ(d.nLarguraPapel, 11906);
    EXPECT_EQ(d.nMargemEsquerda, 1701);
}

// ---- damaged files ---------------------------------------------------------------------

// Every stream of a compound file, to rebuild it with one stream changed.
std::vector<std::pair<std::u16string, Bytes>> Fluxos(const Bytes& arquivo) {
    CArquivoComposto arq;
    EXPECT_TRUE(arq.AbrirBytes(arquivo.data(), arquivo.size()));
    std::vector<std::pair<std::u16string, Bytes>> v;
    // Walks the storages from the root and gives each stream its full path, such as
    // ObjectPool/_12345/ and the name. It is a std::function so that it can call itself.
    std::function<void(std::uint32_t, std::u16string)> andar = [&](std::uint32_t n, std::u16string prefixo) {
        for (std::uint32_t f : arq.Filhos(n)) {
            const auto& e = arq.Entradas()[f];
            const std::u16string c = prefixo + e.strNome;
            if (e.nTipo == CArquivoComposto::ENTRADA_FLUXO) {
                Bytes b;
                arq.LerFluxo(f, b);
                v.push_back({c, b});
            } else {
                andar(f, c + u"/");
            }
        }
    };
    // Entry 0 is the root storage, whose own name isn't part of the paths.
    andar(0, u"");
    return v;
}

// The inverse of Fluxos: it takes the same paths and rebuilds the storages from them, so a test
// can change one stream and leave the others as they were.
Bytes Remontar(const std::vector<std::pair<std::u16string, Bytes>>& fluxos) {
    CGravadorComposto g;
    for (const auto& [c, b] : fluxos) g.AdicionarFluxo(c, b);
    return g.Gerar();
}

// A damaged document is refused or read in part: the reader always answers, and what it
// read is bounded by the file.
void LerDanificado(const Bytes& bytes) {
    Documento d;
    const word::Resultado r = Ler(bytes, d);
    if (r == word::Resultado::Recusado) {
        // A refusal must not leave half-read paragraphs behind.
        EXPECT_TRUE(d.paragrafos.empty());
        return;
    }
    // A character takes at least one byte in the file, so more characters than bytes would mean
    // that damaged tables made the reader go over the same text again and again.
    std::size_t n = 0;
    for (const auto& p : d.paragrafos)
        for (const auto& t : p.trechos) n += t.texto.size();
    EXPECT_LE(n, bytes.size());
}

// Four files that take different ways through the reader: ours with bullets, tabs and a picture,
// the Word 97 one, the fast-saved one with styles, and the one with an embedded object.
std::vector<Bytes> Amostras() {
    Documento d;
    FormatoParagrafo fp;
    fp.tabulacoes = {720};
    fp.bMarcador = true;
    FormatoCaracteres n = Fc();
    n.bNegrito = true;
    for (int i = 0; i < 30; ++i) Par(d, {{Fc(), u"texto com ação\t", -1}, {n, u"negrito", -1}}, fp);
    rtf::Embutido e;
    e.imagem.formato = rtf::Imagem::Formato::Wmf;
    e.imagem.dados = kWmf;
    d.embutidos.push_back(e);
    Par(d, {{Fc(), u"\uFFFC", 0}});
    return {word::EscreverWord6(d), LerArquivo(kFixtures + "/lo-word97.doc"), gerador::Gerar(Gerado("rapido")),
            gerador::Gerar(Gerado("objetos"))};
}

TEST(WordDanificado, CortadoEmMuitosPontos) {
    for (const Bytes& original : Amostras()) {
        auto fluxos = Fluxos(original);
        for (std::size_t i = 0; i < fluxos.size(); ++i) {
            // The original length is needed for the whole loop, so it is taken from an untouched
            // copy of the stream.
            const Bytes inteiro = fluxos[i].second;
            // The step grows with the stream, which limits it to about 150 cuts: 6000 bytes give
            // steps of 41. Streams shorter than 150 bytes are cut at every length, zero included.
            for (std::size_t n = 0; n < inteiro.size(); n += 1 + inteiro.size() / 150) {
                // Each cut starts from the whole set of streams again, so only one of them is
                // damaged at a time.
                auto f = fluxos;
                f[i].second.resize(n);
                LerDanificado(Remontar(f));
            }
        }
        // The compound file itself cut short.
        for (std::size_t n = 0; n < original.size(); n += 509) LerDanificado(Bytes(original.begin(), original.begin() + std::ptrdiff_t(n)));
    }
}

TEST(WordDanificado, BytesAleatorios) {
    // A fixed seed, and only the raw numbers with a remainder, so each run damages the same bytes
    // and a failure can be repeated. The variable has the same name as the namespace, but before
    // :: only the namespace is found.
    std::mt19937 gerador(20261219);
    for (const Bytes& original : Amostras()) {
        const auto fluxos = Fluxos(original);
        for (int k = 0; k < 300; ++k) {
            auto f = fluxos;
            auto& alvo = f[gerador() % f.size()].second;
            // An empty stream has no byte to change, and the remainder by its size would divide by
            // zero.
            if (alvo.empty()) continue;
            const int nDanos = 1 + int(gerador() % 8);
            // Limits of one, two and four bytes, with signs and without: values that tend to upset
            // counts, offsets and sums.
            static const std::uint32_t kValores[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF, 0x40000000};
            for (int i = 0; i < nDanos; ++i) {
                const std::size_t pos = gerador() % alvo.size();
                // About half of the changes write four bytes, and only where they fit before the
                // end; the others change a single byte.
                if (gerador() % 2 && pos + 4 <= alvo.size()) gerador::G32(alvo, pos, kValores[gerador() % std::size(kValores)]);
                else alvo[pos] = std::uint8_t(gerador());
            }
            LerDanificado(Remontar(f));
        }
    }
}

// Named damage to the file's counts and links.
TEST(WordDanificado, ContagensEnormesELacos) {
    using Estrago = std::function<void(gerador::Documento&)>;
    // Each change breaks one thing in the fast-saved document. Style 1 is already based on style
    // 0, so basing 0 on 1 closes a circle. The field marks open 5000 fields that never close. The
    // cut property lacks the two bytes of its value, and the one of variable size announces 250
    // bytes but has one.
    const std::pair<const char*, Estrago> casos[] = {
        {"estilo base de si mesmo", [](auto& d) { d.estilos[1].nBase = 1; }},
        {"estilos em ciclo", [](auto& d) { d.estilos[0].nBase = 1; }},
        {"campos abertos sem fim", [](auto& d) { d.texto = std::string(5000, '\x13') + d.texto; }},
        {"tabulações demais", [](auto& d) { d.papx[1].grpprl = Sprm({15, 255, 0, 200}); }},
        {"sprm cortado", [](auto& d) { d.chpx[1].grpprl = Sprm({93}); }},
        {"sprm de tamanho variável além do fim", [](auto& d) { d.chpx[1].grpprl = Sprm({12, 250, 1}); }},
        {"execuções além do texto", [](auto& d) { d.chpx.push_back({0xFFFFFFF0u, Sprm({85, 1})}); }},
    };
    for (const auto& [nome, estragar] : casos) {
        SCOPED_TRACE(nome);
        // A copy, because Gerado hands out a shared document that the other tests use too.
        gerador::Documento d = Gerado("rapido");
        estragar(d);
        LerDanificado(gerador::Gerar(d));
    }
    // The information block's counts.
    const Bytes original = gerador::Gerar(Gerado("rapido"));
    // Offsets of the form 0x58 + 8 * n are the start of pair n, and 4 more is its length: 12 is
    // the character page table and 33 the piece table. Offset 2 holds the version number and
    // offset 10 the flags, where 0x0100 marks an encrypted file.
    const std::pair<std::size_t, std::uint32_t> campos[] = {
        {0x34, 0xFFFFFFFF}, {0x18, 0xFFFFFFF0}, {0x58 + 8 * 33 + 4, 0x7FFFFFFF}, {0x58 + 8 * 33, 0xFFFFFF00},
        {0x58 + 8 * 12 + 4, 0xFFFFFFFF}, {0x58 + 8 * 1 + 4, 0xFFFF}, {0x58 + 8 * 15 + 4, 0x10000}, {2, 0xFFFF}, {10, 0x0100}};
    for (const auto& [pos, valor] : campos) {
        SCOPED_TRACE(pos);
        auto f = Fluxos(original);
        // Each value is written in four bytes, so at offsets 2 and 10 the two bytes after the
        // field are overwritten with zeros as well.
        gerador::G32(f[0].second, pos, valor);
        LerDanificado(Remontar(f));
    }
}

// ---- the module ---------------------------------------------------------------------

class ModuloWord6 : public ::testing::Test {
protected:
    // Loads the converter as the program does, through its entry points. RTLD_NOW makes missing
    // symbols fail here and not in the middle of a test, and RTLD_LOCAL keeps the module's symbols
    // apart from the same converter code linked into the tests.
    void SetUp() override {
        m_h = ::dlopen(QRX_MODULO_WORD6, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_h, nullptr) << ::dlerror();
        m_pfnFormato = reinterpret_cast<QrxIsFormatCorrect32>(::dlsym(m_h, QRX_NOME_IS_FORMAT_CORRECT));
        m_pfnLer = reinterpret_cast<QrxForeignToRtf32>(::dlsym(m_h, QRX_NOME_FOREIGN_TO_RTF));
        m_pfnGravar = reinterpret_cast<QrxRtfToForeign32>(::dlsym(m_h, QRX_NOME_RTF_TO_FOREIGN));
        // The initialisation entry has to exist, but these tests don't call it.
        ASSERT_TRUE(m_pfnFormato && m_pfnLer && m_pfnGravar && ::dlsym(m_h, QRX_NOME_INIT_CONVERTER));
    }
    // Runs even when SetUp stopped at an assertion, so the handle may still be null.
    void TearDown() override {
        if (m_h) ::dlclose(m_h);
    }
    // The stream is a temporary that ends with its statement, so the file is written and closed
    // before the path is returned.
    std::string Gravar(const std::string& nome, const Bytes& b) {
        const std::string c = m_pasta / nome;
        std::ofstream(c, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        return c;
    }
    // Takes the path by value because the entry point wants characters it could write to.
    int Formato(std::string caminho) {
        char classe[QRX_CONVERSOR_TAMANHO_CLASSE] = {};
        return m_pfnFormato(caminho.data(), classe);
    }

    // The callbacks are plain function pointers with no argument for a context, so their data has
    // to be static. It outlives a test, and whoever starts a conversion resets it first.
    static inline std::string s_saida, s_entrada;
    static inline std::size_t s_posEntrada = 0, s_maiorBloco = 0;
    // Both directions use this one buffer: the module fills it before calling Saida, and Entrada
    // fills it for the module.
    static inline char s_buffer[QRX_CONVERSOR_TAMANHO_BUFFER];
    // Copies the block right away, since the module reuses the buffer for the next one. Returning
    // 0 tells it to go on.
    static int Saida(int n, int) {
        s_maiorBloco = std::max(s_maiorBloco, std::size_t(n));
        s_saida.append(s_buffer, std::size_t(n));
        return 0;
    }
    // Hands over at most 1000 bytes a call, so that longer RTF arrives in pieces cut at arbitrary
    // places. At the end it returns 0, which the module takes as the end of the input.
    static int Entrada(int, int) {
        const std::size_t k = std::min<std::size_t>(1000, s_entrada.size() - s_posEntrada);
        std::memcpy(s_buffer, s_entrada.data() + s_posEntrada, k);
        s_posEntrada += k;
        return int(k);
    }

    PastaTemporaria m_pasta;
    void* m_h = nullptr;
    QrxIsFormatCorrect32 m_pfnFormato = nullptr;
    QrxForeignToRtf32 m_pfnLer = nullptr;
    QrxRtfToForeign32 m_pfnGravar = nullptr;
};

TEST_F(ModuloWord6, ReconheceSoOQueLe) {
    Documento d;
    Par(d, {{Fc(), u"x", -1}});
    EXPECT_EQ(Formato(Gravar("nosso.doc", word::EscreverWord6(d))), QRX_CONVERSOR_RECONHECIDO);
    EXPECT_EQ(Formato(kFixtures + "/lo-word97.doc"), QRX_CONVERSOR_RECONHECIDO);
    EXPECT_EQ(Formato(Gravar("w95.doc", gerador::Gerar(Gerado("campos")))), QRX_CONVERSOR_RECONHECIDO);
    CGravadorComposto planilha;
    // A valid compound file without a Word stream, so the container alone isn't enough.
    planilha.AdicionarFluxo(u"Workbook", Bytes(5000, 9));
    EXPECT_NE(Formato(Gravar("planilha.xls", planilha.Gerar())), QRX_CONVERSOR_RECONHECIDO);
    auto f = Fluxos(word::EscreverWord6(d));
    gerador::G16(f[0].second, 10, 0x0100); // encrypted
    EXPECT_NE(Formato(Gravar("cifrado.doc", Remontar(f))), QRX_CONVERSOR_RECONHECIDO);
    // The flag is cleared again, so the next refusal can come only from the version number.
    gerador::G16(f[0].second, 10, 0);
    gerador::G16(f[0].second, 2, 53); // Word 2-era number
    EXPECT_NE(Formato(Gravar("velho.doc", Remontar(f))), QRX_CONVERSOR_RECONHECIDO);
    auto sem = Fluxos(LerArquivo(kFixtures + "/lo-word97.doc"));
    // Looks the stream up by name, because the order of the streams in a file we didn't write
    // isn't to be relied on.
    for (auto& [nome, b] : sem)
        if (nome == u"WordDocument") gerador::G32(b, 0x1A2 + 4, 0); // no piece table
    EXPECT_NE(Formato(Gravar("sem-pecas.doc", Remontar(sem))), QRX_CONVERSOR_RECONHECIDO);
    EXPECT_NE(Formato(Gravar("texto.doc", Bytes{'o', 'i'})), QRX_CONVERSOR_RECONHECIDO);
    // The path was never written: a missing file is an answer other than recognised, and not a
    // crash.
    EXPECT_NE(Formato(m_pasta / "nao-existe.doc"), QRX_CONVERSOR_RECONHECIDO);
    // A file Word itself wrote (with the summary stream) is typed read-only by the editor.
    const std::string comResumo = Gravar("resumo.doc", gerador::Gerar(Gerado("objetos")));
    EXPECT_EQ(Formato(comResumo), QRX_CONVERSOR_RECONHECIDO);
    // The converter recognises both files, so only the summary stream separates what another
    // program wrote from our own. The next line needs nosso.doc, written at the start of this
    // test.
    EXPECT_TRUE(TemResumoOLE(comResumo));
    EXPECT_FALSE(TemResumoOLE(m_pasta / "nosso.doc")); // ours reopen as read-write Word 6
}

// RTF goes in through one entry point, becomes a Word 6 file, and comes out as RTF through the
// other. The comparison is between documents, since the two RTF texts may be worded differently.
TEST_F(ModuloWord6, RtfParaWord6EDeVolta) {
    Documento d;
    FormatoCaracteres n = Fc();
    n.bNegrito = true;
    FormatoParagrafo fp;
    fp.alinhamento = Alinhamento::Centro;
    // 400 paragraphs make the RTF many times longer than the 1000 bytes of one call, so the input
    // has to be put together from pieces.
    for (int i = 0; i < 400; ++i) Par(d, {{Fc(), u"Relatório de avaliação, parágrafo ", -1}, {n, word::Utf16(std::to_string(i)), -1}}, fp);
    s_entrada = rtf::EscreverRtf(d);
    s_posEntrada = 0;
    std::string caminho = m_pasta / "saida.doc";
    std::memset(s_buffer, 0, sizeof s_buffer);
    char classe[1] = {};
    ASSERT_EQ(m_pfnGravar(caminho.data(), nullptr, s_buffer, classe, &Entrada), QRX_CONVERSOR_OK);
    EXPECT_EQ(Formato(caminho), QRX_CONVERSOR_RECONHECIDO);
    s_saida.clear();
    s_maiorBloco = 0;
    char vazio[1] = {};
    ASSERT_EQ(m_pfnLer(caminho.data(), nullptr, s_buffer, vazio, vazio, &Saida), QRX_CONVERSOR_OK);
    // A larger block would mean that the module wrote past the end of the buffer it was given.
    EXPECT_LE(s_maiorBloco, std::size_t(QRX_CONVERSOR_TAMANHO_BUFFER));
    Documento lido;
    std::string erro;
    ASSERT_EQ(rtf::LerRtf(s_saida, lido, erro), rtf::ResultadoLeitura::Ok) << erro;
    // The expectation is read from the RTF that went in and not taken from d, so both sides have
    // been through the same RTF reader and a difference points to the converter.
    Documento esperado;
    ASSERT_EQ(rtf::LerRtf(s_entrada, esperado, erro), rtf::ResultadoLeitura::Ok);
    EXPECT_EQ(Descrever(lido), Descrever(esperado));
    // What is not Word is an error, never a crash.
    std::string texto = Gravar("texto.doc", Bytes{'o', 'i'});
    EXPECT_NE(m_pfnLer(texto.data(), nullptr, s_buffer, vazio, vazio, &Saida), QRX_CONVERSOR_OK);
    s_entrada = "isto não é RTF";
    // The position has to go back as well: it stands at the end of the earlier RTF, which is
    // longer than this text.
    s_posEntrada = 0;
    EXPECT_NE(m_pfnGravar(caminho.data(), nullptr, s_buffer, classe, &Entrada), QRX_CONVERSOR_OK);
}

// ---- our files in LibreOffice -----------------------------------------------------

TEST(Word6LibreOffice, AbreComOMesmoTextoEFormatos) {
    // Skipped and not failed, because the other tests don't need the program.
    if (!LibreOfficeDisponivel()) GTEST_SKIP() << "LibreOffice (soffice) is not installed; tools/libreoffice.sh installs it";
    PastaTemporaria pasta;
    Documento d;
    // Like the helper of the round-trip test, with the font as a second argument for the run in
    // Courier New.
    auto com = [](std::function<void(FormatoCaracteres&)> f, const char* face = "Arial") {
        FormatoCaracteres c = Fc(face);
        f(c);
        return c;
    };
    Par(d, {{Fc(), u"Relatório de avaliação: ação e preço", -1}});
    // Plain spaces between the words keep each format to its own word, so the HTML can be searched
    // word by word.
    Par(d, {{com([](auto& c) { c.bNegrito = true; }), u"negrito", -1}, {Fc(), u" ", -1},
            {com([](auto& c) { c.bItalico = true; }), u"itálico", -1}, {Fc(), u" ", -1},
            {com([](auto& c) { c.bSublinhado = true; }), u"sublinhado", -1}, {Fc(), u" ", -1},
            {com([](auto& c) { c.bTachado = true; }), u"tachado", -1}});
    Par(d, {{com([](auto& c) { c.nAltura = 360; }, "Courier New"), u"dezoito", -1}, {Fc(), u" ", -1},
            {com([](auto& c) { c.bCorAutomatica = false; c.cor = 0x0000FF; }), u"vermelho", -1}, {Fc(), u" ", -1},
            {com([](auto& c) { c.nDeslocamento = 60; }), u"alto", -1}});
    FormatoParagrafo centro;
    centro.alinhamento = Alinhamento::Centro;
    Par(d, {{Fc(), u"centro", -1}}, centro);
    FormatoParagrafo recuo;
    recuo.nRecuoInicial = 1440;
    recuo.nRecuoDireito = 720;
    recuo.tabulacoes = {2880};
    Par(d, {{Fc(), u"recuo\ttab", -1}}, recuo);
    FormatoParagrafo marcador;
    marcador.bMarcador = true;
    Par(d, {{Fc(), u"item", -1}}, marcador);
    rtf::Embutido e;
    e.imagem.formato = rtf::Imagem::Formato::Png;
    e.imagem.dados = LerArquivo(kFixtures + "/pixel.png");
    e.imagem.nLarguraMeta = 1440;
    e.imagem.nAlturaMeta = 720;
    d.embutidos.push_back(e);
    Par(d, {{Fc(), u"imagem ", -1}, {Fc(), u"\uFFFC", 0}});
    const Bytes b = word::EscreverWord6(d);
    const std::string arquivo = pasta / "nosso.doc";
    std::ofstream(arquivo, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));

    // The output takes the name of the input with a new extension, in the same folder: nosso.txt
    // here and nosso.html below.
    ASSERT_TRUE(ConverterComLibreOffice(arquivo, "txt:Text", pasta.caminho().string()));
    const Bytes txt = LerArquivo(pasta / "nosso.txt");
    std::string texto(txt.begin(), txt.end());
    // Takes off the three bytes of the UTF-8 mark when they are there, so the comparison holds
    // with and without it.
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
    // The picture leaves nothing in plain text, so its line ends with the space that came before
    // it.
    EXPECT_EQ(texto, "Relatório de avaliação: ação e preço\nnegrito itálico sublinhado tachado\ndezoito vermelho alto\n"
                     "centro\nrecuo\ttab\n    • item\nimagem \n"); // LibreOffice indents a list item with spaces

    ASSERT_TRUE(ConverterComLibreOffice(arquivo, "html", pasta.caminho().string()));
    const Bytes htmlBytes = LerArquivo(pasta / "nosso.html");
    const std::string html(htmlBytes.begin(), htmlBytes.end());
    // A word inside an element, whatever else LibreOffice nests around it.
    auto marcado = [&](const std::string& tag, const std::string& palavra) {
        // Matches a tag only when it has no attributes, and looks no further than the first
        // closing tag of that name. It tries each occurrence in turn, since a tag such as b may be
        // used several times.
        for (std::size_t p = html.find("<" + tag + ">"); p != std::string::npos; p = html.find("<" + tag + ">", p + 1)) {
            const std::size_t fim = html.find("</" + tag + ">", p);
            if (fim != std::string::npos && html.substr(p, fim - p).find(palavra) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(marcado("b", "negrito"));
    EXPECT_TRUE(marcado("i", "itálico"));
    EXPECT_TRUE(marcado("u", "sublinhado"));
    EXPECT_TRUE(marcado("strike", "tachado"));
    EXPECT_TRUE(marcado("sup", "alto"));
    // The counter-check: bold must end with its own word and not run on into the next one.
    EXPECT_FALSE(marcado("b", "itálico"));
    // The values as HTML shows them: 360 twips are 18 points, 1440 and 720 are 1 and 0.5 inch, and
    // the picture of 1440 by 720 twips is 96 by 48 pixels at 96 to the inch. The colour 0x0000FF
    // has red in its low byte and so becomes ff0000.
    for (const char* s : {"face=\"Courier New", "font-size: 18pt\">dezoito", "color=\"#ff0000\"", "align=\"center\"",
                          "margin-left: 1in", "margin-right: 0.5in", "<ul>", "<img", "width=\"96\" height=\"48\""})
        EXPECT_NE(html.find(s), std::string::npos) << s;
}

} // namespace
