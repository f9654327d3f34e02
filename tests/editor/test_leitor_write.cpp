// The Windows Write reader and the WRITE32.WPC module, on files the test generator builds.
#include "GeradorWrite.h"
#include "converters/write/LeitorWrite.h"
#include "editor/CConversorArquivo.h"
#include "editor/TiposDocumento.h"
#include "platform/core/rtf/Rtf.h"
#include "platform/core/rtf/TextoSimples.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

using namespace gerador_write;

namespace {

// Builds Windows Write files in memory and checks what the reader makes of them. Most tests fill
// an Arquivo, let Gerar turn it into bytes, pass those to LerWrite and compare the resulting
// rtf::Documento with literal values. Other tests send the same bytes through CConversorArquivo,
// whose RTF output is parsed back, or through ObterTipoDocumento. Exemplo supplies the sample
// document for several tests, so a change to its paragraphs, runs or fonts also changes the
// indexes and numbers they expect. Runs are joined and converted to UTF-8 here, so text checks do
// not depend on where runs are split.
std::string TextoDe(const rtf::Paragrafo& p) {
    std::u16string s;
    for (const auto& t : p.trechos) s += t.texto;
    return rtf::Utf16ParaUtf8(s);
}

// A report as the program's users write them: fonts, formats, tabs, a picture.
Arquivo Exemplo() {
    Arquivo a;
    // A run's nFonte is an index into this list. Runs that leave it unset are expected to come out
    // in entry 0, Times New Roman.
    a.fontes = {{"Times New Roman", 0x10}, {"Arial", 0x20}, {"Courier New", 0x30}};
    Caracteres negrito;
    negrito.bNegrito = true;
    negrito.nFonte = 1;
    // Sizes are in half points here and in twips in the document read, ten to one: 32 half points
    // are 16 points, expected back as nAltura 320.
    negrito.nMeiosPontos = 32;
    Caracteres italico;
    italico.bItalico = true;
    italico.bSublinhado = true;
    Caracteres expoente;
    // Also half points, positive for raised text: 6 becomes an nDeslocamento of 60 twips, and the
    // -6 below becomes -60.
    expoente.nPosicao = 6;
    expoente.nMeiosPontos = 16;
    Caracteres indice;
    indice.nPosicao = -6;
    indice.nFonte = 2;
    FormatoParagrafo centro;
    centro.nJustificacao = 1;
    FormatoParagrafo recuado;
    recuado.nEsquerdo = 720;
    // Relative to the left indent, so a negative value makes a hanging indent: the first line
    // starts at 720 - 360 = 360 twips.
    recuado.nPrimeira = -360;
    recuado.nDireito = 1440;
    recuado.nJustificacao = 3;
    // The second stop carries an extra flag, but the reader's result is compared by position
    // alone: 1440 and 2880.
    recuado.tabulacoes = {{1440}, {2880, true}};
    a.paragrafos.push_back({{{"Relat\xF3rio de avalia\xE7\xE3o", negrito}}, centro, {}});
    // Seven runs with a format change at each boundary. ParagraphFormats and TextFormatsAndFonts
    // find this paragraph at index 1 and its runs by position, so keep the order.
    a.paragrafos.push_back({{{"Valor ", {}}, {"adotado", italico}, {": 10", {}}, {"3", expoente}, {" m", {}},
                             {"2", indice}, {"\tfim", {}}},
                            recuado,
                            {}});
    a.paragrafos.push_back({{}, {}, {}});
    // The literal is split after \x93 because a hex escape takes every hex digit that follows, and
    // the a of "aspas" is one. The bytes are Windows-1252: curly quotes and the euro sign, which
    // must not come out as control characters.
    a.paragrafos.push_back({{{"\x93" "aspas\x94 \x80 ok", {}}}, {}, {}});
    return a;
}

// Returns 24 bytes, 18 and then 6. The explicit lengths are needed because the literals contain
// zero bytes, at which a plain conversion to std::string would stop.
std::string MetafileMinimo() {
    // A header record and an end record are all a player needs.
    std::string m = std::string("\x01\x00\x09\x00\x00\x03\x0C\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00", 18);
    m += std::string("\x03\x00\x00\x00\x00\x00", 6);
    return m;
}

} // namespace

TEST(LeitorWrite, TextFormatsAndFonts) {
    // Text, fonts and formats must come out the same whether or not the file is marked as holding
    // OLE objects.
    for (bool bOle : {false, true}) {
        Arquivo a = Exemplo();
        a.bOle = bOle;
        rtf::Documento doc;
        ASSERT_EQ(formato_write::LerWrite(Gerar(a), doc), formato_write::Resultado::Ok);
        ASSERT_EQ(doc.paragrafos.size(), 5u); // the last paragraph mark leaves an empty paragraph
        EXPECT_EQ(TextoDe(doc.paragrafos[0]), "Relatório de avaliação");
        EXPECT_EQ(TextoDe(doc.paragrafos[1]), "Valor adotado: 103 m2\tfim");
        EXPECT_EQ(TextoDe(doc.paragrafos[2]), "");
        EXPECT_EQ(TextoDe(doc.paragrafos[3]), "“aspas” € ok");
        EXPECT_EQ(TextoDe(doc.paragrafos[4]), "");
        ASSERT_EQ(doc.fontes.size(), 3u);
        EXPECT_EQ(doc.fontes[1].strNome, "Arial");
        EXPECT_EQ(doc.fontes[1].nPitchFamilia, 0x20);

        const auto& t0 = doc.paragrafos[0].trechos.at(0).fc;
        EXPECT_TRUE(t0.bNegrito);
        EXPECT_FALSE(t0.bItalico);
        EXPECT_EQ(t0.nAltura, 320);
        EXPECT_EQ(t0.strFace, "Arial");
        const auto& p1 = doc.paragrafos[1].trechos;
        // Stops the test before the indexing below could run past the end, and shows that no runs
        // were merged or split.
        ASSERT_EQ(p1.size(), 7u);
        EXPECT_TRUE(p1[1].fc.bItalico);
        EXPECT_TRUE(p1[1].fc.bSublinhado);
        EXPECT_FALSE(p1[1].fc.bNegrito);
        EXPECT_EQ(p1[0].fc.strFace, "Times New Roman");
        EXPECT_EQ(p1[0].fc.nAltura, 240);
        EXPECT_EQ(p1[3].fc.nDeslocamento, 60);
        EXPECT_EQ(p1[3].fc.nAltura, 160);
        EXPECT_EQ(p1[5].fc.nDeslocamento, -60);
        EXPECT_EQ(p1[5].fc.strFace, "Courier New");
        // Both runs use the default format with an italic one between them, so nothing of the
        // italic run may leak into the next.
        EXPECT_EQ(p1[0].fc, p1[2].fc);
    }
}

TEST(LeitorWrite, ParagraphFormats) {
    rtf::Documento doc;
    ASSERT_EQ(formato_write::LerWrite(Gerar(Exemplo()), doc), formato_write::Resultado::Ok);
    EXPECT_EQ(doc.paragrafos[0].fp.alinhamento, rtf::Alinhamento::Centro);
    const rtf::FormatoParagrafo& fp = doc.paragrafos[1].fp;
    EXPECT_EQ(fp.alinhamento, rtf::Alinhamento::Justificado);
    // First line at 720 - 360, the others at 720.
    EXPECT_EQ(fp.nRecuoInicial, 360);
    // The two sides measure from different origins: the file gives the first line relative to the
    // left indent, the document gives the other lines relative to the first. Here 360 + 360 = 720.
    EXPECT_EQ(fp.nRecuoInicial + fp.nDeslocamento, 720);
    EXPECT_EQ(fp.nRecuoDireito, 1440);
    EXPECT_EQ(fp.tabulacoes, (std::vector<std::int32_t>{1440, 2880}));
    // A paragraph with no settings must equal a default-built format, even though it follows one
    // with indents and tabs.
    EXPECT_EQ(doc.paragrafos[3].fp, rtf::FormatoParagrafo());
}

TEST(LeitorWrite, ManyRunsAndPagesOfText) {
    // Enough runs for several property pages and enough text for many text pages.
    Arquivo a;
    a.fontes = {{"Arial", 0x20}};
    std::string esperado;
    for (int i = 0; i < 300; ++i) {
        Paragrafo p;
        for (int k = 0; k < 3; ++k) {
            Caracteres c;
            // Only the middle run is bold, so neighbouring runs always differ and three separate
            // runs can be expected back.
            c.bNegrito = k == 1;
            // Cycles through 20, 22, 24, 26 and 28 half points, read back as 200 to 280 twips.
            c.nMeiosPontos = 20 + 2 * (i % 5);
            p.trechos.push_back({"par " + std::to_string(i) + " trecho " + std::to_string(k) + ". ", c});
        }
        p.p.nJustificacao = i % 4;
        a.paragrafos.push_back(p);
    }
    rtf::Documento doc;
    ASSERT_EQ(formato_write::LerWrite(Gerar(a), doc), formato_write::Resultado::Ok);
    ASSERT_EQ(doc.paragrafos.size(), 301u);
    // The step of 37 shares no factor with 4 or 5, so the nine paragraphs sampled (0, 37, up to
    // 296) cover every alignment and every size.
    for (int i = 0; i < 300; i += 37) {
        const auto& p = doc.paragrafos[static_cast<std::size_t>(i)];
        EXPECT_EQ(TextoDe(p), "par " + std::to_string(i) + " trecho 0. par " + std::to_string(i) + " trecho 1. par " +
                                  std::to_string(i) + " trecho 2. ");
        ASSERT_EQ(p.trechos.size(), 3u);
        EXPECT_TRUE(p.trechos[1].fc.bNegrito);
        EXPECT_EQ(p.trechos[0].fc.nAltura, (20 + 2 * (i % 5)) * 10);
        constexpr rtf::Alinhamento kPorJustificacao[4] = {rtf::Alinhamento::Esquerda, rtf::Alinhamento::Centro,
                                                          rtf::Alinhamento::Direita, rtf::Alinhamento::Justificado};
        EXPECT_EQ(p.fp.alinhamento, kPorJustificacao[i % 4]);
    }
}

TEST(LeitorWrite, PicturesAndObjects) {
    Arquivo a;
    a.bOle = true;
    a.paragrafos.push_back({{{"antes", {}}}, {}, {}});
    Paragrafo mf;
    // The last two arguments are scales in thousandths, read back as percentages: 500 gives 50 and
    // 2000 gives 200. The 720 before them is the picture's indent, expected on its paragraph.
    mf.strImagem = ImagemMetafile(MetafileMinimo(), 2880, 1440, 5080, 2540, 720, 500, 2000);
    a.paragrafos.push_back(mf);
    Paragrafo bm;
    // 10 x 2 pixels, rows of 2 bytes padded to 4 in the file's own rows.
    bm.strImagem = ImagemBitmap(10, 2, 4, std::string("\xF0\x0F\x00\x00\xAA\x55\x00\x00", 8), 150, 30);
    a.paragrafos.push_back(bm);
    Paragrafo ole;
    ole.strImagem = ObjetoOle("Paint.Picture", "NATIVO", MetafileMinimo(), 1440, 720);
    a.paragrafos.push_back(ole);
    a.paragrafos.push_back({{{"depois", {}}}, {}, {}});
    rtf::Documento doc;
    ASSERT_EQ(formato_write::LerWrite(Gerar(a), doc), formato_write::Resultado::Ok);
    ASSERT_EQ(doc.embutidos.size(), 3u);
    // Five paragraphs were added; the sixth is the empty one after the last paragraph mark.
    ASSERT_EQ(doc.paragrafos.size(), 6u);
    EXPECT_EQ(TextoDe(doc.paragrafos[0]), "antes");
    EXPECT_EQ(TextoDe(doc.paragrafos[4]), "depois");
    for (int i = 0; i < 3; ++i) {
        const auto& t = doc.paragrafos[static_cast<std::size_t>(i + 1)].trechos;
        ASSERT_EQ(t.size(), 1u);
        // Each picture or object is a run holding one placeholder character, and nEmbutido is its
        // index in doc.embutidos. The paragraph index is one higher because "antes" comes first.
        EXPECT_EQ(t[0].nEmbutido, i);
        EXPECT_EQ(t[0].texto, u"\uFFFC");
    }
    const rtf::Imagem& m = doc.embutidos[0].imagem;
    EXPECT_EQ(doc.embutidos[0].tipo, rtf::Embutido::Tipo::Imagem);
    EXPECT_EQ(m.formato, rtf::Imagem::Formato::Wmf);
    EXPECT_EQ(std::string(m.dados.begin(), m.dados.end()), MetafileMinimo());
    EXPECT_EQ(m.nLargura, 5080);
    EXPECT_EQ(m.nAlturaMeta, 1440);
    EXPECT_EQ(m.nLarguraMeta, 2880);
    EXPECT_EQ(m.nEscalaX, 50);
    EXPECT_EQ(m.nEscalaY, 200);
    EXPECT_EQ(doc.paragrafos[1].fp.nRecuoInicial, 720);

    const rtf::Imagem& b = doc.embutidos[1].imagem;
    EXPECT_EQ(b.formato, rtf::Imagem::Formato::Dib);
    EXPECT_EQ(b.nLargura, 10);
    EXPECT_EQ(b.nAltura, 2);
    // Header, two palette entries, two rows of 4 bytes, bottom row first.
    ASSERT_EQ(b.dados.size(), 40u + 8 + 8);
    EXPECT_EQ(b.dados[14], 1); // bits per pixel
    // Pixel data starts at 40 + 8 = 48. A DIB stores its bottom row first, so the file's second
    // row, AA 55, comes before F0 0F.
    EXPECT_EQ(std::vector<std::uint8_t>(b.dados.begin() + 48, b.dados.end()),
              (std::vector<std::uint8_t>{0xAA, 0x55, 0, 0, 0xF0, 0x0F, 0, 0}));

    const rtf::Embutido& o = doc.embutidos[2];
    EXPECT_EQ(o.tipo, rtf::Embutido::Tipo::Objeto);
    EXPECT_EQ(o.strClasse, "Paint.Picture");
    EXPECT_EQ(o.nLarguraObjeto, 1440);
    EXPECT_EQ(o.nAlturaObjeto, 720);
    // Built from the same arguments as the object in the file, so equality means the reader hands
    // the OLE stream on byte for byte. The metafile inside it is also extracted, as the object's
    // picture.
    const std::string fluxo = FluxoOle("Paint.Picture", "NATIVO", MetafileMinimo());
    EXPECT_EQ(std::string(o.dadosObjeto.begin(), o.dadosObjeto.end()), fluxo);
    EXPECT_EQ(o.imagem.formato, rtf::Imagem::Formato::Wmf);
    EXPECT_EQ(std::string(o.imagem.dados.begin(), o.imagem.dados.end()), MetafileMinimo());
    EXPECT_EQ(o.imagem.nLarguraMeta, 1440);
    EXPECT_EQ(o.imagem.nAlturaMeta, 720);
}

TEST(LeitorWrite, RefusesWhatIsNotAWriteFile) {
    const std::string bom = Gerar(Exemplo());
    formato_write::Cabecalho cab;
    // The unchanged file must be accepted first; otherwise the refusals below could come from
    // something other than the altered value.
    EXPECT_TRUE(formato_write::LerCabecalho(bom, bom.size(), cab));
    struct Caso {
        const char* nome;
        std::size_t nPos;
        unsigned nValor; // 16 bits put at nPos
    } casos[] = {
        {"other signature", 0, 0xBE33},
        {"other tool", 4, 0xAB01},
        {"Word for MS-DOS (no page count)", 96, 0},
        {"text end inside the header", 14, 100},
        {"paragraph pages before the text's end", 18, 1},
        {"font table past the end", 28, 0xFFFF},
    };
    for (const Caso& c : casos) {
        std::string s = bom;
        // Low byte first, as the file stores its numbers: 0xBE33 at position 0 is written as 33
        // BE.
        s[c.nPos] = static_cast<char>(c.nValor & 0xFF);
        s[c.nPos + 1] = static_cast<char>(c.nValor >> 8);
        rtf::Documento doc;
        EXPECT_EQ(formato_write::LerWrite(s, doc), formato_write::Resultado::Recusado) << c.nome;
    }
    rtf::Documento doc;
    // 128 bytes are the header with no text after it. The cutting loop in the next test therefore
    // starts at 129.
    EXPECT_EQ(formato_write::LerWrite(bom.substr(0, 128), doc), formato_write::Resultado::Recusado);
    EXPECT_EQ(formato_write::LerWrite("", doc), formato_write::Resultado::Recusado);
    EXPECT_EQ(formato_write::LerWrite("{\\rtf1 }", doc), formato_write::Resultado::Recusado);
}

TEST(LeitorWrite, DamagedFilesAreReadInPartNeverOutOfBounds) {
    Arquivo a = Exemplo();
    Paragrafo ole;
    // Adds an object so that the cuts and changed bytes also reach the code that reads OLE data.
    ole.strImagem = ObjetoOle("Paint.Picture", "NATIVO", MetafileMinimo(), 1440, 720);
    a.paragrafos.push_back(ole);
    a.bOle = true;
    const std::string bom = Gerar(a);
    rtf::Documento inteiro;
    ASSERT_EQ(formato_write::LerWrite(bom, inteiro), formato_write::Resultado::Ok);
    // Cut at every length: what reads as whole is whole (a cut in the last page's padding);
    // otherwise the start of the text survives once its page is there.
    for (std::size_t n = 129; n < bom.size(); ++n) {
        rtf::Documento doc;
        const auto r = formato_write::LerWrite(bom.substr(0, n), doc);
        if (r == formato_write::Resultado::Ok) {
            ASSERT_EQ(doc.paragrafos.size(), inteiro.paragrafos.size()) << n;
            for (std::size_t i = 0; i < doc.paragrafos.size(); ++i)
                EXPECT_EQ(TextoDe(doc.paragrafos[i]), TextoDe(inteiro.paragrafos[i])) << n;
            EXPECT_EQ(doc.embutidos.size(), inteiro.embutidos.size()) << n;
            EXPECT_EQ(doc.fontes.size(), inteiro.fontes.size()) << n;
        }
        // Text starts at byte 128 in pages of 128, so from 256 on the whole first page is present.
        // A partial result with no paragraphs is also accepted.
        if (r == formato_write::Resultado::Parcial && n >= 256 && !doc.paragrafos.empty()) {
            // rfind with position 0 only tests for a prefix. "Relat" ends before the first
            // accented letter.
            EXPECT_EQ(TextoDe(doc.paragrafos[0]).rfind("Relat", 0), 0u) << n;
        }
    }
    // Every byte of the property pages and the font table changed, one at a time.
    const std::size_t nTexto = 128 * ((static_cast<unsigned char>(bom[14]) | (static_cast<unsigned char>(bom[15]) << 8)) / 128 + 1);
    for (std::size_t i = nTexto; i < bom.size(); ++i)
        for (unsigned v : {0x00u, 0x7Fu, 0xFFu}) {
            std::string s = bom;
            s[i] = static_cast<char>(v);
            rtf::Documento doc;
            // The result is ignored on purpose: any answer will do, as long as the call returns
            // without crashing.
            formato_write::LerWrite(s, doc);
        }
    // Random damage everywhere, the same every run.
    std::mt19937 gerador(1234);
    for (int k = 0; k < 2000; ++k) {
        std::string s = bom;
        // Up to eight bytes per round, since positions can repeat. Unlike the loop above, this
        // also hits the header and the text.
        for (int j = 0; j < 8; ++j) s[gerador() % s.size()] = static_cast<char>(gerador());
        rtf::Documento doc;
        formato_write::LerWrite(s, doc);
    }
}

TEST(ModuloWrite, ReadsThroughTheConverterFileAndWritesNothing) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta / "relatório.wri";
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the converter opens it.
    std::ofstream(arquivo, std::ios::binary) << Gerar(Exemplo());
    std::ofstream(pasta / "texto.wri", std::ios::binary) << "not a Write file";
    std::string rtfLido;
    {
        CConversorArquivo f(QRX_CONVERSOR_WRITE, nullptr);
        EXPECT_TRUE(f.FormatoCorreto(arquivo));
        EXPECT_FALSE(f.FormatoCorreto(pasta / "texto.wri"));
        // A missing file must answer false rather than throw.
        EXPECT_FALSE(f.FormatoCorreto(pasta / "nada.wri"));
        ASSERT_TRUE(f.Open(arquivo, CFile::modeRead));
        char buf[1000];
        // Collects the RTF in pieces of up to 1000 bytes until Read returns 0.
        for (unsigned n; (n = f.Read(buf, sizeof buf)) > 0;) rtfLido.append(buf, n);
    }
    rtf::Documento doc;
    std::string strErro;
    ASSERT_EQ(rtf::LerRtf(rtfLido, doc, strErro), rtf::ResultadoLeitura::Ok) << strErro;
    // At least four, not exactly five: the empty last paragraph is not required to survive the
    // trip through RTF.
    ASSERT_GE(doc.paragrafos.size(), 4u);
    EXPECT_EQ(TextoDe(doc.paragrafos[0]), "Relatório de avaliação");
    EXPECT_TRUE(doc.paragrafos[0].trechos.at(0).fc.bNegrito);
    EXPECT_EQ(doc.paragrafos[0].trechos.at(0).fc.strFace, "Arial");
    EXPECT_EQ(TextoDe(doc.paragrafos[3]), "“aspas” € ok");

    // Read-only: a save through it fails and leaves the file as it was.
    CConversorArquivo f(QRX_CONVERSOR_WRITE, nullptr);
    // Opening for writing is expected to succeed; the refusal comes later. Write and Close share
    // the block below, so either may be the one that throws.
    ASSERT_TRUE(f.Open(arquivo, CFile::modeReadWrite));
    EXPECT_THROW(
        {
            f.Write("{\\rtf1 x}", 8);
            f.Close();
        },
        CFileException);
    std::ifstream g(arquivo, std::ios::binary);
    // Compares with a freshly generated file, which relies on Gerar giving the same bytes for the
    // same input.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), Gerar(Exemplo()));
}

// Writes the generated files to $QRX_AMOSTRAS_WRITE, for a look in other programs.
TEST(LeitorWrite, SamplesForOtherPrograms) {
    const char* pasta = std::getenv("QRX_AMOSTRAS_WRITE");
    if (!pasta) GTEST_SKIP() << "QRX_AMOSTRAS_WRITE not set";
    std::ofstream(std::string(pasta) + "/exemplo.wri", std::ios::binary) << Gerar(Exemplo());
    Arquivo a = Exemplo();
    a.bOle = true;
    Paragrafo bm;
    std::string bits;
    // 32 rows of 4 bytes, 32 pixels each, with alternating bits shifted by one on every other row:
    // a checkerboard.
    for (int y = 0; y < 32; ++y) bits += std::string(y % 2 ? "\xAA\xAA\xAA\xAA" : "\x55\x55\x55\x55", 4);
    bm.strImagem = ImagemBitmap(32, 32, 4, bits, 1440, 1440);
    a.paragrafos.insert(a.paragrafos.begin() + 1, bm);
    a.paragrafos.push_back({{{"fim do texto", {}}}, {}, {}});
    std::ofstream(std::string(pasta) + "/imagem.wri", std::ios::binary) << Gerar(a);
    Paragrafo mf, ole;
    mf.strImagem = ImagemMetafile(MetafileMinimo(), 2880, 1440, 5080, 2540, 720);
    ole.strImagem = ObjetoOle("Paint.Picture", "NATIVO", MetafileMinimo(), 1440, 720);
    a.paragrafos.push_back(mf);
    a.paragrafos.push_back(ole);
    // The same Arquivo keeps growing, so this file holds everything in imagem.wri plus the
    // metafile and the object.
    std::ofstream(std::string(pasta) + "/objetos.wri", std::ios::binary) << Gerar(a);
}

TEST(ModuloWrite, TypeDetectionTakesWhatTheModuleReads) {
    PastaTemporaria pasta;
    std::ofstream(pasta / "r.wri", std::ios::binary) << Gerar(Exemplo());
    // Write's signature on something else: plain text.
    std::string falso = Gerar(Exemplo());
    // Clears the page count but keeps the signature, the same change that LerWrite refuses as Word
    // for MS-DOS.
    falso[96] = falso[97] = 0;
    std::ofstream(pasta / "falso.wri", std::ios::binary) << falso;
    // The converter path is a global, so it is put back at the end for later tests. The checks in
    // between are EXPECT, not ASSERT, because a failed ASSERT would return before the restore.
    const std::string anterior = g_strConversorWrite;
    g_strConversorWrite = QRX_CONVERSOR_WRITE;
    EXPECT_EQ(ObterTipoDocumento(pasta / "r.wri", nullptr), TIPO_DOC_WRITE);
    EXPECT_EQ(ObterTipoDocumento(pasta / "falso.wri", nullptr), TIPO_DOC_TEXTO);
    g_strConversorWrite = anterior;
}
