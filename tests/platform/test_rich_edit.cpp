// The rich-text control: formats through the rich-edit records (twips exact, masks over mixed
// selections), paragraph layout (offset, bullets, tabs), the model round trip with embedded
// items byte for byte, plain text in its three encodings, searching, the limit and the undo
// state, and the printing layout page by page.
#include "platform/richtext/CRichEditCtrl.h"
#include "platform/richtext/ConversaoTexto.h"
#include "support/ExecutarComando.h"
#include "support/PastaTemporaria.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// Builds a run from text and format alone; the item index keeps its default, so runs that stand
// for a picture or object set it themselves. The parameters are taken by value and moved in, which
// lets callers pass temporaries without a copy.
rtf::Trecho Trecho(std::u16string texto, rtf::FormatoCaracteres fc = {}) {
    rtf::Trecho t;
    t.fc = std::move(fc);
    t.texto = std::move(texto);
    return t;
}

// Wraps runs and a paragraph format into one paragraph, so that the tests can write a document as
// nested lists.
rtf::Paragrafo Paragrafo(std::vector<rtf::Trecho> trechos, rtf::FormatoParagrafo fp = {}) {
    rtf::Paragrafo p;
    p.fp = std::move(fp);
    p.trechos = std::move(trechos);
    return p;
}

// Encodes a plain image of one colour as real PNG bytes through an in-memory buffer. The tests
// need data that decodes, because some of them look for the picture's colour in what is drawn.
std::vector<std::uint8_t> Png(int w, int h, QColor cor) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return {b.begin(), b.end()};
}

// Every test starts with a fresh control, sized and shown, because line wrapping, caret positions
// and grabbed images depend on a real viewport width.
class RichEdit : public ::testing::Test {
protected:
    void SetUp() override {
        ctrl.resize(600, 400);
        ctrl.show();
    }
    // Replaces the whole content: the range 0 to -1 selects everything, and the new text takes its
    // place through the same call the tests use for typing over a selection.
    void Texto(const std::string& s) {
        ctrl.SetSel(0, -1);
        ctrl.ReplaceSel(s);
    }
    CRichEditCtrl ctrl;
};

// Runs one case for each member of the character format: set it on "abc" alone, read it back, and
// compare with the earlier format in which just that member was changed by hand.
TEST_F(RichEdit, CadaMembroDoFormatoDeCaracteresVoltaComoFoiDado) {
    struct Caso {
        const char* nome;
        CHARFORMAT cf;
    };
    // Fills in the mask and effects and leaves the other members at their defaults, so a member
    // the mask does not name could be noticed if it leaked into the text.
    const auto cf = [](std::uint32_t mask, std::uint32_t efeitos) {
        CHARFORMAT c;
        c.dwMask = mask;
        c.dwEffects = efeitos;
        return c;
    };
    std::vector<Caso> casos = {
        {"negrito", cf(CFM_BOLD, CFE_BOLD)},
        {"italico", cf(CFM_ITALIC, CFE_ITALIC)},
        {"sublinhado", cf(CFM_UNDERLINE, CFE_UNDERLINE)},
        {"tachado", cf(CFM_STRIKEOUT, CFE_STRIKEOUT)},
        {"protegido", cf(CFM_PROTECTED, CFE_PROTECTED)},
    };
    CHARFORMAT c = cf(CFM_SIZE, 0);
    c.yHeight = 245; // not a whole half point: must not be rounded through points
    casos.push_back({"altura", c});
    c = cf(CFM_OFFSET, 0);
    // A negative offset lowers the text, so the case also shows that the sign survives.
    c.yOffset = -37;
    casos.push_back({"deslocamento", c});
    c = cf(CFM_COLOR, 0);
    // The colour holds red in its low byte: 0x10 red, 0x22 green, 0x38 blue. Three different bytes
    // make a swapped channel visible.
    c.crTextColor = 0x00382210;
    casos.push_back({"cor", c});
    c = cf(CFM_COLOR, CFE_AUTOCOLOR);
    casos.push_back({"cor automatica", c});
    c = cf(CFM_CHARSET, 0);
    c.bCharSet = SYMBOL_CHARSET;
    casos.push_back({"conjunto", c});
    c = cf(CFM_FACE, 0);
    CopiarFaceFormato(c.szFaceName, "Courier New");
    // Pitch and family travel under the face mask, so they are set here together with the name and
    // checked together below.
    c.bPitchAndFamily = 0x31;
    casos.push_back({"face", c});

    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Texto("abc def");
        ctrl.SetSel(0, 3);
        // The starting format is read anew for each case and not assumed, since the replaced text
        // may take over a format left by the case before.
        CHARFORMAT antes;
        ctrl.GetSelectionCharFormat(antes);
        ASSERT_TRUE(ctrl.SetSelectionCharFormat(k.cf));
        ctrl.SetSel(0, 3);
        CHARFORMAT depois;
        // The three characters share one format, so the returned mask must name every member.
        EXPECT_EQ(ctrl.GetSelectionCharFormat(depois), CFM_ALL_QRX);
        // The masked member changed as asked, every other member stayed.
        CHARFORMAT esperado = antes;
        const std::uint32_t m = k.cf.dwMask;
        // The low five bits hold the simple effects, with a member's mask bit equal to its effect
        // bit. For italic, the first half clears the italic bit of the old effects and the second
        // half takes it from the request; bold and the others pass through.
        esperado.dwEffects = (antes.dwEffects & ~(m & 0x1F)) | (k.cf.dwEffects & m & 0x1F);
        // The automatic colour flag lies outside those five bits and is governed by the colour
        // mask. Setting a plain colour therefore has to clear the flag, and asking for the
        // automatic colour has to set it.
        if (m & CFM_COLOR) {
            esperado.dwEffects = (esperado.dwEffects & ~CFE_AUTOCOLOR) | (k.cf.dwEffects & CFE_AUTOCOLOR);
            esperado.crTextColor = k.cf.crTextColor;
        }
        if (m & CFM_SIZE) esperado.yHeight = k.cf.yHeight;
        if (m & CFM_OFFSET) esperado.yOffset = k.cf.yOffset;
        if (m & CFM_CHARSET) esperado.bCharSet = k.cf.bCharSet;
        if (m & CFM_FACE) {
            std::memcpy(esperado.szFaceName, k.cf.szFaceName, sizeof esperado.szFaceName);
            esperado.bPitchAndFamily = k.cf.bPitchAndFamily;
        }
        EXPECT_EQ(depois.dwEffects, esperado.dwEffects);
        EXPECT_EQ(depois.yHeight, esperado.yHeight);
        EXPECT_EQ(depois.yOffset, esperado.yOffset);
        EXPECT_EQ(depois.crTextColor, esperado.crTextColor);
        EXPECT_EQ(depois.bCharSet, esperado.bCharSet);
        EXPECT_EQ(depois.bPitchAndFamily, esperado.bPitchAndFamily);
        EXPECT_STREQ(depois.szFaceName, esperado.szFaceName);
        // The rest of the text kept its format.
        ctrl.SetSel(4, 7);
        CHARFORMAT resto;
        ctrl.GetSelectionCharFormat(resto);
        EXPECT_EQ(resto.yHeight, antes.yHeight);
        EXPECT_EQ(resto.dwEffects, antes.dwEffects);
    }
}

// Checks one height on both sides: the document model must give back the exact twips, and the Qt
// font must get the matching size in points.
TEST_F(RichEdit, AlturaEmTwipsFicaExataEDaOTamanhoDaFonte) {
    Texto("abc");
    ctrl.SetSel(0, -1);
    CHARFORMAT cf;
    cf.dwMask = CFM_SIZE;
    cf.yHeight = 245;
    ctrl.SetSelectionCharFormat(cf);
    const rtf::Documento d = ctrl.ObterDocumento();
    ASSERT_EQ(d.paragrafos.size(), 1u);
    EXPECT_EQ(d.paragrafos[0].trechos.at(0).fc.nAltura, 245);
    QTextCursor c(ctrl.document());
    // A cursor answers with the format of the character before it, so position 1 reads the first
    // letter.
    c.setPosition(1);
    // A point is 20 twips, so 245 twips are 12.25 points.
    EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 12.25);
}

// Prepares three groups of letters: "aaa" bold and coloured, "bbb" larger with the same colour,
// "ccc" untouched. Selections over different groups then show which members stay in the returned
// mask.
TEST_F(RichEdit, SelecaoMistaTiraDaMascaraOQueVaria) {
    Texto("aaabbbccc");
    CHARFORMAT cf;
    ctrl.SetSel(0, 3);
    cf.dwMask = CFM_BOLD | CFM_COLOR;
    cf.dwEffects = CFE_BOLD;
    cf.crTextColor = 0xFF;
    ctrl.SetSelectionCharFormat(cf);
    ctrl.SetSel(3, 6);
    // Clearing the record drops the bold effect and the old mask, so the second group receives
    // just a size and a colour.
    cf = {};
    cf.dwMask = CFM_SIZE | CFM_COLOR;
    cf.yHeight = 300;
    cf.crTextColor = 0xFF;
    ctrl.SetSelectionCharFormat(cf);

    ctrl.SetSel(0, 9);
    CHARFORMAT r;
    // Across the nine letters bold, size and colour each take more than one value, so those three
    // leave the mask.
    EXPECT_EQ(ctrl.GetSelectionCharFormat(r), CFM_ALL_QRX & ~(CFM_BOLD | CFM_SIZE | CFM_COLOR));
    // Without "ccc" the colour is the same throughout and comes back into the mask, while bold and
    // size still vary.
    ctrl.SetSel(0, 6);
    EXPECT_EQ(ctrl.GetSelectionCharFormat(r), CFM_ALL_QRX & ~(CFM_BOLD | CFM_SIZE));
    EXPECT_EQ(r.crTextColor, 0xFFu);
    EXPECT_EQ(r.dwEffects & CFE_BOLD, CFE_BOLD); // the effects of the first character
    // An empty selection answers the character before the caret, all of it.
    ctrl.SetSel(5, 5);
    EXPECT_EQ(ctrl.GetSelectionCharFormat(r), CFM_ALL_QRX);
    EXPECT_EQ(r.yHeight, 300);
    // Position 2 follows the second "a", so here the answer is bold.
    ctrl.SetSel(2, 2);
    ctrl.GetSelectionCharFormat(r);
    EXPECT_EQ(r.dwEffects & CFE_BOLD, CFE_BOLD);
}

// A format set with nothing selected must be kept for the text inserted next. A second, narrower
// mask then changes part of it, and the rest must carry on.
TEST_F(RichEdit, FormatoDoPontoDeInsercaoValeParaOTextoInserido) {
    Texto("");
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_UNDERLINE | CFM_SIZE | CFM_FACE;
    cf.dwEffects = CFE_BOLD | CFE_UNDERLINE;
    cf.yHeight = 200;
    CopiarFaceFormato(cf.szFaceName, "Arial");
    ctrl.SetSelectionCharFormat(cf);
    ctrl.ReplaceSel("Empreendimento:\r\n\r\n");
    cf.dwEffects = 0;
    // The record still holds face and height, but the mask names just bold and underline, so
    // "Nome" keeps Arial and 200 twips.
    cf.dwMask = CFM_BOLD | CFM_UNDERLINE;
    ctrl.SetSelectionCharFormat(cf);
    ctrl.ReplaceSel("Nome\r\n\n\n");
    const rtf::Documento d = ctrl.ObterDocumento();
    // The first insertion brings two paragraph ends and the second brings three. Five ends make
    // six paragraphs, with "Nome" in the third.
    ASSERT_EQ(d.paragrafos.size(), 6u); // CR LF and a lone LF each end a paragraph
    EXPECT_EQ(d.paragrafos[0].trechos.at(0).texto, u"Empreendimento:");
    EXPECT_TRUE(d.paragrafos[0].trechos[0].fc.bNegrito);
    EXPECT_EQ(d.paragrafos[0].trechos[0].fc.strFace, "Arial");
    EXPECT_EQ(d.paragrafos[2].trechos.at(0).texto, u"Nome");
    EXPECT_FALSE(d.paragrafos[2].trechos[0].fc.bNegrito);
    EXPECT_EQ(d.paragrafos[2].trechos[0].fc.strFace, "Arial");
    EXPECT_EQ(d.paragrafos[2].trechos[0].fc.nAltura, 200);
}

// The fixed array of the record holds 31 bytes and a terminator, while the document keeps names of
// any length. Reading a format and setting it again must not shorten the name kept in the
// document.
TEST_F(RichEdit, FaceLongaFicaInteiraNoDocumento) {
    rtf::Documento d;
    rtf::FormatoCaracteres fc;
    fc.strFace = "Uma Fonte Com Um Nome Bem Comprido Demais"; // 41 bytes
    d.paragrafos.push_back(Paragrafo({Trecho(u"texto", fc)}));
    ctrl.DefinirDocumento(d);
    ctrl.SetSel(0, -1);
    CHARFORMAT cf;
    ctrl.GetSelectionCharFormat(cf);
    EXPECT_EQ(std::string(cf.szFaceName), fc.strFace.substr(0, 31));
    ctrl.SetSelectionCharFormat(cf); // giving the cut name back keeps the whole one
    EXPECT_EQ(ctrl.ObterDocumento().paragrafos[0].trechos[0].fc.strFace, fc.strFace);
    // A name that differs from the cut one is a real change and replaces the long name.
    CopiarFaceFormato(cf.szFaceName, "Arial");
    cf.dwMask = CFM_FACE;
    ctrl.SetSelectionCharFormat(cf);
    EXPECT_EQ(ctrl.ObterDocumento().paragrafos[0].trechos[0].fc.strFace, "Arial");
}

// Left edge of each line of the first block, in pixels from the text's left edge.
std::vector<qreal> Linhas(CRichEditCtrl& ctrl, int bloco = 0) {
    // Asking for the document's size makes a pending layout finish; without it the block could
    // report no lines or old ones.
    ctrl.document()->documentLayout()->documentSize();
    const QTextBlock b = ctrl.document()->findBlockByNumber(bloco);
    std::vector<qreal> x;
    for (int i = 0; i < b.layout()->lineCount(); ++i) x.push_back(b.layout()->lineAt(i).x());
    return x;
}

// The first line starts at the start indent and the following ones at start indent plus offset,
// whatever the sign of the offset.
TEST_F(RichEdit, DeslocamentoPoeAPrimeiraLinhaNoInicioEAsOutrasDepois) {
    // Yields words of 30, 30, 50, 69 and 79 letters, long enough to wrap in the 600-pixel control
    // and with spaces to wrap at.
    Texto(std::string(60, 'x').insert(30, " ") + " " + std::string(200, 'y').replace(50, 1, " ").replace(120, 1, " "));
    // A caret without a selection is enough to format the paragraph it stands in.
    ctrl.SetSel(0, 0);
    PARAFORMAT pf;
    pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_ALIGNMENT;
    pf.dxStartIndent = 1440;
    pf.dxOffset = 720;
    pf.dxRightIndent = 245;
    pf.wAlignment = PFA_JUSTIFY;
    ASSERT_TRUE(ctrl.SetParaFormat(pf));
    PARAFORMAT r;
    EXPECT_EQ(ctrl.GetParaFormat(r), PFM_ALL_QRX);
    EXPECT_EQ(r.dxStartIndent, 1440);
    EXPECT_EQ(r.dxOffset, 720);
    EXPECT_EQ(r.dxRightIndent, 245);
    EXPECT_EQ(r.wAlignment, PFA_JUSTIFY);
    const int dpi = richtext::ResolucaoDe(*ctrl.document());
    const auto x = Linhas(ctrl);
    ASSERT_GE(x.size(), 2u);
    // Twips become pixels by dpi / 1440. At 96 dpi the first line starts at 96 pixels and the
    // others, at 1440 + 720 = 2160 twips, at 144.
    EXPECT_NEAR(x[0], 1440.0 * dpi / 1440, 1);
    EXPECT_NEAR(x[1], 2160.0 * dpi / 1440, 1);
    // A negative offset: the first line hangs to the right of the others.
    pf.dwMask = PFM_OFFSET;
    pf.dxOffset = -720;
    ctrl.SetParaFormat(pf);
    const auto y = Linhas(ctrl);
    EXPECT_NEAR(y[0], 1440.0 * dpi / 1440, 1);
    EXPECT_NEAR(y[1], 720.0 * dpi / 1440, 1);
}

// With a bullet the first line also starts its text at start indent plus offset, here 360 + 360 =
// 720 twips, because the bullet takes the space before it.
TEST_F(RichEdit, MarcadorNoRecuoETextoEmInicioMaisDeslocamento) {
    Texto("primeiro\r\nsegundo");
    ctrl.SetSel(0, -1);
    PARAFORMAT pf;
    pf.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
    pf.wNumbering = PFN_BULLET;
    pf.dxStartIndent = 360;
    pf.dxOffset = 360;
    ctrl.SetParaFormat(pf);
    PARAFORMAT r;
    EXPECT_EQ(ctrl.GetParaFormat(r), PFM_ALL_QRX);
    EXPECT_EQ(r.wNumbering, PFN_BULLET);
    const int dpi = richtext::ResolucaoDe(*ctrl.document());
    EXPECT_NEAR(Linhas(ctrl, 0).at(0), 720.0 * dpi / 1440, 1);
    EXPECT_NEAR(Linhas(ctrl, 1).at(0), 720.0 * dpi / 1440, 1);
    // The bullet is drawn left of the text, at the start indent.
    const QImage img = ctrl.viewport()->grab().toImage();
    bool bTinta = false;
    // The strip searched runs from the start indent to two pixels short of the text, which keeps
    // the edge of the first letter from counting as the bullet.
    const int x0 = 360 * dpi / 1440, x1 = 720 * dpi / 1440 - 2;
    for (int y = 0; y < 20 && !bTinta; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(img.pixel(x, y)) < 128) bTinta = true;
    EXPECT_TRUE(bTinta);
    // Masks over paragraphs that differ.
    ctrl.SetSel(0, 0);
    // A cleared record with the numbering mask takes the bullet off the first paragraph alone, so
    // the two paragraphs now differ in that member.
    pf = {};
    pf.dwMask = PFM_NUMBERING;
    ctrl.SetParaFormat(pf);
    ctrl.SetSel(0, -1);
    EXPECT_EQ(ctrl.GetParaFormat(r), PFM_ALL_QRX & ~PFM_NUMBERING);
    // A selection that ends right after a paragraph mark leaves the next paragraph out.
    ctrl.SetSel(0, 9);
    EXPECT_EQ(ctrl.GetParaFormat(r), PFM_ALL_QRX);
}

// Follows tab stops through the record, the drawn position of the text after the tab, and the
// limit on their number.
TEST_F(RichEdit, TabulacoesEmTwipsTrintaEDuasNoMaximo) {
    Texto("a\tb");
    PARAFORMAT pf;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = 2;
    pf.rgxTabs[0] = 283;
    pf.rgxTabs[1] = 2834;
    ctrl.SetParaFormat(pf);
    PARAFORMAT r;
    ctrl.GetParaFormat(r);
    ASSERT_EQ(r.cTabCount, 2);
    EXPECT_EQ(r.rgxTabs[0], 283);
    EXPECT_EQ(r.rgxTabs[1], 2834);
    // 'b' starts at the first stop past 'a'.
    ctrl.SetSel(2, 2);
    const int dpi = richtext::ResolucaoDe(*ctrl.document());
    QRect rc;
    ctrl.GetRect(rc);
    // The caret is given in viewport coordinates, so the left edge of the formatting rectangle is
    // taken off first. At 96 dpi the stop at 283 twips lies about 19 pixels in.
    EXPECT_NEAR(ctrl.cursorRect().left() - rc.left(), 283.0 * dpi / 1440, 2);
    // Stops are measured from the text's left edge, not from the indent; the default stops
    // follow every 720 twips.
    pf.dwMask = PFM_STARTINDENT;
    pf.dxStartIndent = 100;
    ctrl.SetParaFormat(pf);
    ctrl.SetSel(2, 2);
    // An indent of 100 twips leaves the stop at 283; measured from the indent it would have been
    // at 383.
    EXPECT_NEAR(ctrl.cursorRect().left() - rc.left(), 283.0 * dpi / 1440, 2);
    pf.dwMask = PFM_TABSTOPS;
    // A count of zero under the tab mask removes the paragraph's own stops and brings the default
    // ones back.
    pf.cTabCount = 0;
    ctrl.SetParaFormat(pf);
    ctrl.SetSel(2, 2);
    EXPECT_NEAR(ctrl.cursorRect().left() - rc.left(), 720.0 * dpi / 1440, 2);

    rtf::Documento d;
    rtf::FormatoParagrafo fp;
    // Makes 33 stops at 100, 200 and so on up to 3300. The last one is dropped, which leaves 3200
    // at index 31, and the document read back holds 32 as well.
    for (int i = 1; i <= 33; ++i) fp.tabulacoes.push_back(i * 100);
    d.paragrafos.push_back(Paragrafo({Trecho(u"x")}, fp));
    ctrl.DefinirDocumento(d);
    ctrl.GetParaFormat(r);
    EXPECT_EQ(r.cTabCount, 32);
    EXPECT_EQ(r.rgxTabs[31], 3200);
    EXPECT_EQ(ctrl.ObterDocumento().paragrafos[0].fp.tabulacoes.size(), 32u);
}

// The sample document shared by several tests. It has a centred paragraph with two runs, a
// bulleted paragraph with a picture and an object between letters, and an empty paragraph. Tests
// rely on its exact positions, colours and sizes, so a change here moves their expected numbers.
rtf::Documento DocumentoCompleto() {
    rtf::Documento d;
    rtf::FormatoCaracteres a;
    a.strFace = "Arial";
    a.nAltura = 245;
    a.bNegrito = true;
    a.bSublinhado = true;
    rtf::FormatoCaracteres b = a;
    b.bNegrito = false;
    // An explicit colour needs the automatic flag off. The value is red with an intensity of 192,
    // which the drawing tests can tell from the pure red picture.
    b.bCorAutomatica = false;
    b.cor = 0x0000C0;
    b.nDeslocamento = 60;
    b.nCharSet = 0;
    b.nPitchFamilia = 0x22;
    rtf::FormatoParagrafo fp;
    fp.nRecuoInicial = 283;
    fp.nDeslocamento = -100;
    fp.nRecuoDireito = 57;
    fp.alinhamento = rtf::Alinhamento::Centro;
    fp.tabulacoes = {283, 2834};
    // A tab and a line separator lie inside the second run; neither may split the paragraph or the
    // run.
    d.paragrafos.push_back(Paragrafo({Trecho(u"Avaliação ", a), Trecho(u"do\tEmpreendimento\u2028linha", b)}, fp));
    rtf::FormatoParagrafo marcador;
    marcador.bMarcador = true;
    marcador.nDeslocamento = 360;
    rtf::Trecho img;
    img.fc = b;
    // An item takes one character of text, the object replacement character, and its index points
    // into the document's list of items.
    img.texto = std::u16string(1, u'\uFFFC');
    img.nEmbutido = 0;
    rtf::Trecho obj = img;
    obj.nEmbutido = 1;
    d.paragrafos.push_back(Paragrafo({Trecho(u"x", a), img, Trecho(u"y", a), obj}, marcador));
    d.paragrafos.push_back(Paragrafo({Trecho(u"", b)})); // an empty paragraph keeps its format
    rtf::Embutido e;
    e.strRtfOriginal = "{\\pict\\pngblip ...}";
    e.imagem.formato = rtf::Imagem::Formato::Png;
    // The image is 30 x 20 pixels but its goal is 1500 x 1000 twips, about 100 x 67 pixels at 96
    // dpi. The gap lets a test see which of the two sizes was used.
    e.imagem.dados = Png(30, 20, Qt::red);
    e.imagem.nLargura = 30;
    e.imagem.nAltura = 20;
    e.imagem.nLarguraMeta = 1500;
    e.imagem.nAlturaMeta = 1000;
    d.embutidos.push_back(e);
    rtf::Embutido o;
    o.tipo = rtf::Embutido::Tipo::Objeto;
    o.strRtfOriginal = "{\\object\\objemb ...}";
    o.strClasse = "Equation.3";
    // Zero bytes and values above 0x7F show damage if the data is ever handled as text.
    o.dadosObjeto = {0, 1, 2, 0xFF, 0xFE, 0};
    o.nLarguraObjeto = 900;
    o.nAlturaObjeto = 450;
    o.imagem.formato = rtf::Imagem::Formato::Wmf;
    o.imagem.dados = {1, 0, 9, 0, 0, 3};
    // The order of insertion must match the indexes given above: the picture is item 0 and the
    // object item 1.
    d.embutidos.push_back(o);
    d.nMargemEsquerda = 1134;
    d.nLarguraPapel = 11906;
    return d;
}

// Compares paragraphs, runs and items one by one. The sizes are asserted first so that the
// indexing stays in range; a failed assertion leaves this helper but not the calling test. Page
// margins and paper width are not compared here.
void EsperarIguais(const rtf::Documento& a, const rtf::Documento& b) {
    ASSERT_EQ(a.paragrafos.size(), b.paragrafos.size());
    for (std::size_t i = 0; i < a.paragrafos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.paragrafos[i].fp, b.paragrafos[i].fp);
        ASSERT_EQ(a.paragrafos[i].trechos.size(), b.paragrafos[i].trechos.size());
        for (std::size_t j = 0; j < a.paragrafos[i].trechos.size(); ++j) {
            EXPECT_EQ(a.paragrafos[i].trechos[j].fc, b.paragrafos[i].trechos[j].fc);
            EXPECT_EQ(a.paragrafos[i].trechos[j].texto, b.paragrafos[i].trechos[j].texto);
            EXPECT_EQ(a.paragrafos[i].trechos[j].nEmbutido, b.paragrafos[i].trechos[j].nEmbutido);
        }
    }
    ASSERT_EQ(a.embutidos.size(), b.embutidos.size());
    for (std::size_t i = 0; i < a.embutidos.size(); ++i) {
        EXPECT_EQ(a.embutidos[i].strRtfOriginal, b.embutidos[i].strRtfOriginal);
        EXPECT_EQ(a.embutidos[i].imagem.dados, b.embutidos[i].imagem.dados);
        EXPECT_EQ(a.embutidos[i].dadosObjeto, b.embutidos[i].dadosObjeto);
        EXPECT_EQ(a.embutidos[i].strClasse, b.embutidos[i].strClasse);
    }
}

// Puts the sample document into the control and takes it out again, then looks at the picture's
// line height, the kinds of selection and the extraction of a selected part.
TEST_F(RichEdit, ModeloVaiEVoltaPeloControleComItensByteAByte) {
    const rtf::Documento d = DocumentoCompleto();
    ctrl.DefinirDocumento(d);
    const rtf::Documento r = ctrl.ObterDocumento();
    EsperarIguais(d, r);
    // The comparison above leaves the page values out, so they are checked on their own.
    EXPECT_EQ(r.nMargemEsquerda, 1134);
    EXPECT_EQ(r.nLarguraPapel, 11906);
    // The picture is drawn at its goal size, the metafile as a frame of the object's size.
    const int dpi = richtext::ResolucaoDe(*ctrl.document());
    QTextCursor c(ctrl.document());
    c.setPosition(ctrl.document()->findBlockByNumber(1).position() + 2);
    EXPECT_NEAR(ctrl.cursorRect(c).left() - ctrl.cursorRect(QTextCursor(ctrl.document()->findBlockByNumber(1))).left(),
                0, 1000); // laid out (positions exist)
    const QTextBlock b = ctrl.document()->findBlockByNumber(1);
    const QTextLine linha = b.layout()->lineAt(0);
    // The line must be at least as high as the picture's goal of 1000 twips, less one pixel for
    // rounding.
    EXPECT_GE(linha.height(), 1000.0 * dpi / 1440 - 1);
    // What a selection holds.
    struct Tipo {
        long de, ate;
        unsigned tipo;
    };
    // The block reads letter, picture, letter, object. One item alone gives SEL_OBJECT without
    // SEL_TEXT, two items with a letter give SEL_MULTIOBJECT, and SEL_MULTICHAR appears for the
    // three letters of the last range.
    const Tipo tipos[] = {{b.position() + 1, b.position() + 1, SEL_EMPTY},
                          {b.position() + 1, b.position() + 2, SEL_OBJECT},
                          {b.position() + 1, b.position() + 4, SEL_TEXT | SEL_MULTIOBJECT},
                          {b.position(), b.position() + 2, SEL_TEXT | SEL_OBJECT},
                          {0, 3, SEL_TEXT | SEL_MULTICHAR}};
    for (const Tipo& t : tipos) {
        ctrl.SetSel(t.de, t.ate);
        EXPECT_EQ(ctrl.GetSelectionType(), t.tipo) << t.de << "-" << t.ate;
    }
    EXPECT_GT(ctrl.GetCharPos(b.position()).y(), ctrl.GetCharPos(0).y());
    // A part of the text: the selection's paragraphs with their items.
    ctrl.SetSel(b.position() + 1, b.position() + 2);
    const rtf::Documento s = ctrl.ObterDocumento(true);
    ASSERT_EQ(s.paragrafos.size(), 1u);
    // The extracted document carries just the item its own text refers to, not the two of the
    // whole document.
    ASSERT_EQ(s.embutidos.size(), 1u);
    EXPECT_EQ(s.embutidos[0].imagem.dados, d.embutidos[0].imagem.dados);
}

// Reads the same kind of text in three encodings and expects the same bytes back, then covers
// characters a code page lacks, mixed line ends, and text read into a selection.
TEST_F(RichEdit, TextoSimplesNaCodificacaoEmQueFoiLido) {
    struct Caso {
        rtf::Codificacao cod;
        std::string bytes;
    };
    // The final line end opens an empty third paragraph, which must exist for the bytes to come
    // back with their last CR LF.
    const Caso casos[] = {
        {rtf::Codificacao::Utf8, "A\xC3\xA7\xC3\xA3o\tfim\r\n\xE2\x82\xAC 2\r\n"},
        {rtf::Codificacao::Windows1252, "A\xE7\xE3o\tfim\r\n\x80 2\r\n"},
        {rtf::Codificacao::Dos850, "A\x87\xC6o\tfim\r\n\x9C 2\r\n"}, // 0x9C: pound sign
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(static_cast<int>(k.cod));
        ctrl.StreamIn(SF_TEXT, k.bytes, k.cod);
        EXPECT_EQ(ctrl.ObterDocumento().paragrafos.size(), 3u);
        EXPECT_EQ(ctrl.ObterDocumento().paragrafos[0].trechos.at(0).texto, u"Ação\tfim");
        EXPECT_EQ(ctrl.StreamOut(SF_TEXT, k.cod), k.bytes);
        // Reading a whole text leaves the control unmodified, whereas reading into a selection
        // further down marks it as modified.
        EXPECT_FALSE(ctrl.GetModify());
    }
    EXPECT_EQ(rtf::DetectarCodificacao(casos[0].bytes), rtf::Codificacao::Utf8);
    EXPECT_EQ(rtf::DetectarCodificacao(casos[1].bytes), rtf::Codificacao::Windows1252);
    // A character the code page lacks is written as '?'; lone CR and LF read as paragraph ends.
    ctrl.StreamIn(SF_TEXT, "\xE2\x82\xAC\ra\nb", rtf::Codificacao::Utf8);
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT, rtf::Codificacao::Dos850), "?\r\na\r\nb");
    // Text into the selection takes the selection's place and the format there.
    ctrl.SetSel(2, 3);
    ctrl.StreamIn(SF_TEXT | SFF_SELECTION, "X\r\nY", rtf::Codificacao::Utf8);
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "\xE2\x82\xAC\r\nX\r\nY\r\nb");
    EXPECT_TRUE(ctrl.GetModify());
    // Five positions cover the euro sign, a mark, "X", a mark and "Y".
    ctrl.SetSel(0, 5);
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT | SFF_SELECTION), "\xE2\x82\xAC\r\nX\r\nY");
}

// The words start at 0, 5, 15 and 20 and the text is 24 long. A range that ends at -1 runs to the
// end of the text, and without FR_DOWN the search goes from the higher position down to the lower.
TEST_F(RichEdit, ProcuraComCaixaPalavraInteiraEDirecao) {
    Texto("Casa casamento casa CASA");
    struct Caso {
        unsigned flags;
        long de, ate;
        long esperado;
    };
    const Caso casos[] = {
        {FR_DOWN, 0, -1, 0},
        {FR_DOWN, 1, -1, 5},
        {FR_DOWN | FR_MATCHCASE, 1, -1, 5},
        {FR_DOWN | FR_WHOLEWORD, 1, -1, 15},
        {FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE, 16, -1, -1},
        {FR_DOWN, 1, 8, -1}, // the match must end inside the range
        {0, 24, 0, 20},      // backwards
        {FR_MATCHCASE, 20, 0, 15},
        {FR_WHOLEWORD, 15, 1, -1},
    };
    for (const Caso& k : casos) {
        FINDTEXTEX ft;
        ft.chrg = {k.de, k.ate};
        ft.lpstrText = "casa";
        EXPECT_EQ(ctrl.FindText(k.flags, ft), k.esperado) << k.flags << " " << k.de;
        if (k.esperado >= 0) {
            // The found range ends four characters after its start, the length of "casa"; after a
            // failed search the range is not looked at.
            EXPECT_EQ(ft.chrgText.cpMax, k.esperado + 4);
        }
    }
}

// Works through the length limit for inserted, typed and pasted text, together with the undo,
// modified and read-only states those edits leave.
TEST_F(RichEdit, LimiteDesfazerEModificado) {
    Texto("");
    // Forgets what filling in the text has left in the undo and modified states, so the checks
    // below see just the edits made here.
    ctrl.EmptyUndoBuffer();
    ctrl.SetModify(false);
    ctrl.LimitText(5);
    ctrl.ReplaceSel("abcdefg");
    EXPECT_EQ(ctrl.GetTextLength(), 5);
    EXPECT_TRUE(ctrl.GetModify());
    EXPECT_FALSE(ctrl.CanUndo()); // a replacement without undo
    ctrl.SetSel(0, 1);
    // The second argument asks for an undoable replacement. The letter stays the same, so the text
    // remains full at five characters.
    ctrl.ReplaceSel("a", true);
    EXPECT_TRUE(ctrl.CanUndo());
    // The caret stands after "a" with the text at its limit, so the key must insert nothing.
    QTest::keyClick(&ctrl, Qt::Key_X);
    EXPECT_EQ(ctrl.GetTextLength(), 5);
    ctrl.SetSel(0, 2);
    QTest::keyClick(&ctrl, Qt::Key_X); // replacing a selection fits
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "xcde");
    EXPECT_TRUE(ctrl.CanUndo());
    EXPECT_TRUE(ctrl.Undo());
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "abcde");
    EXPECT_TRUE(ctrl.Redo());
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "xcde");
    // Pasted RTF is cut to what fits, paragraph marks counted.
    ctrl.LimitText(9);
    ctrl.SetSel(4, 4);
    ctrl.StreamIn(SF_RTF | SFF_SELECTION, "{\\rtf1 AB\\par CDEF}");
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "xcdeAB\r\nCD");
    ASSERT_TRUE(ctrl.Undo());
    // Zero does not mean an empty text here: it restores the default limit.
    ctrl.LimitText(0);
    EXPECT_EQ(ctrl.GetLimitText(), 64000);
    ctrl.SetReadOnly(true);
    EXPECT_TRUE(ctrl.GetOptions() & ECO_READONLY);
    QTest::keyClick(&ctrl, Qt::Key_Y);
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "xcde");
    // The AND operation with the inverted flag clears read-only and leaves the other options as
    // they are.
    ctrl.SetOptions(ECOOP_AND, ~ECO_READONLY);
    EXPECT_FALSE(ctrl.isReadOnly());
}

// Counts the two notifications. A selection that really moves notifies once, and setting the same
// range again notifies no more.
TEST_F(RichEdit, SelecaoEMudancasAvisam) {
    int nSel = 0, nMuda = 0;
    QObject::connect(&ctrl, &CRichEditCtrl::SelChange, [&] { ++nSel; });
    QObject::connect(&ctrl, &CRichEditCtrl::Change, [&] { ++nMuda; });
    Texto("abc");
    EXPECT_GT(nMuda, 0);
    // Filling in the text may itself move the selection, so the count is taken as a baseline and
    // not expected to be zero.
    const int sel = nSel;
    ctrl.SetSel(1, 2);
    EXPECT_EQ(nSel, sel + 1);
    ctrl.SetSel(1, 2);
    EXPECT_EQ(nSel, sel + 1);
}

// Pagination: every character on exactly one page, no page past the text, lines whole.
TEST_F(RichEdit, FormatRangePaginaSemPerderNemRepetirLinhas) {
    std::string texto;
    // Each seventh line is long enough to wrap, so page ends may also fall inside a paragraph,
    // between its lines.
    for (int i = 1; i <= 400; ++i) texto += "Linha " + std::to_string(i) + (i % 7 ? "" : " com mais texto para quebrar a linha em duas ou tres partes na largura da pagina impressa") + "\r\n";
    Texto(texto);
    PastaTemporaria pasta;
    const std::string pdf = pasta / "paginas.pdf";
    QPdfWriter w(QString::fromStdString(pdf));
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    FORMATRANGE fr;
    fr.hdc = &p;
    fr.hdcTarget = &w;
    // The page is A4 in twips, 11906 x 16838, with an inch of 1440 twips left free on each side.
    // The writer's own margins are set to zero so that they are not added to these.
    fr.rc = {1440, 1440, 11906 - 1440, 16838 - 1440};
    fr.rcPage = {0, 0, 11906, 16838};
    fr.chrg = {0, -1};
    const long n = ctrl.GetTextLength();
    std::vector<long> inicios;
    // The call returns the first character that did not fit, which becomes the start of the next
    // page, until the end of the text is reached.
    while (fr.chrg.cpMin < n) {
        inicios.push_back(fr.chrg.cpMin);
        // Measuring moves the bottom of the rectangle up to the height really used, so it is done
        // on a copy. It must find the same page end as the drawing call that follows.
        FORMATRANGE medida = fr;
        const long proximoMedido = ctrl.FormatRange(&medida, false);
        EXPECT_LE(medida.rc.bottom, fr.rc.bottom);
        EXPECT_GT(medida.rc.bottom, fr.rc.top);
        const long proximo = ctrl.FormatRange(&fr, true);
        EXPECT_EQ(proximo, proximoMedido);
        // Without progress the loop would not end, so this stops the test at once; the limit on
        // the number of pages below serves the same purpose.
        ASSERT_GT(proximo, fr.chrg.cpMin);
        fr.chrg.cpMin = proximo;
        // A new page is opened just when text remains, which avoids a blank page at the end.
        if (proximo < n) w.newPage();
        ASSERT_LT(inicios.size(), 100u);
    }
    // Ending the painter completes the PDF, which has to be whole before pdftotext reads it.
    p.end();
    EXPECT_GT(inicios.size(), 3u);
    // Each page starts at the start of a line.
    for (long i : inicios) {
        QTextCursor c(ctrl.document());
        c.setPosition(int(i));
        // A page may begin at a paragraph, or after a space where a long paragraph was wrapped.
        EXPECT_TRUE(c.atBlockStart() || c.block().text().at(c.positionInBlock() - 1) == u' ') << i;
    }
    // The pagination checks above have already run by now; what is skipped without the tool is the
    // reading back of the text.
    if (!TemPoppler()) GTEST_SKIP() << "pdftotext is not installed: the printed text was not read back";
    const std::string lido = Executar("pdftotext '" + pdf + "' -");
    for (int i = 1; i <= 400; ++i) {
        const std::string linha = "Linha " + std::to_string(i);
        std::size_t k = 0, vezes = 0;
        // The character after the number keeps "Linha 1" from matching "Linha 10". Short lines end
        // there with a line feed, while the long ones go on with a space.
        while ((k = lido.find(linha + (i % 7 ? "\n" : " "), k)) != std::string::npos) {
            ++vezes;
            ++k;
        }
        // Zero hits would be a line lost at a page end, two a line printed on both pages.
        EXPECT_EQ(vezes, 1u) << linha;
    }
}

// Measures without drawing: no painter is given, just a target whose resolution decides the line
// widths and heights.
TEST_F(RichEdit, FormatRangeMedeUmaFaixaENadaQuandoVazio) {
    Texto("um\r\ndois\r\ntres");
    QImage tela(10, 10, QImage::Format_RGB32);
    tela.setDotsPerMeterX(3780); // 96 dpi
    tela.setDotsPerMeterY(3780);
    FORMATRANGE fr;
    fr.hdcTarget = &tela;
    fr.rc = {0, 0, 5760, 32767};
    // The range covers "um" alone. The call returns the end of the range, and the bottom comes
    // back as the height of one line because the rectangle starts at 0.
    fr.chrg = {0, 2};
    EXPECT_EQ(ctrl.FormatRange(&fr, false), 2);
    const long umaLinha = fr.rc.bottom;
    EXPECT_GT(umaLinha, 100);
    // The previous call has overwritten the bottom, so it is set again before measuring more text.
    fr.rc.bottom = 32767;
    fr.chrg = {0, -1};
    EXPECT_EQ(ctrl.FormatRange(&fr, false), ctrl.GetTextLength());
    // The tolerance of 45 twips is three pixels at 96 dpi, one for rounding in each line.
    EXPECT_NEAR(fr.rc.bottom, 3 * umaLinha, 45);
    // A page lower than one line still takes a line, so printing moves on.
    fr.rc.bottom = 10;
    // One line is taken in spite of the low page: "um" and its mark fill positions 0 to 2, so the
    // next page would start at 3.
    EXPECT_EQ(ctrl.FormatRange(&fr, false), 3);
}

// What is printed shows the pictures and the bullets, at the device's resolution.
TEST_F(RichEdit, FormatRangeDesenhaImagensEMarcadores) {
    ctrl.DefinirDocumento(DocumentoCompleto());
    QImage pagina(1700, 1100, QImage::Format_RGB32); // 200 dpi
    pagina.setDotsPerMeterX(7874);
    pagina.setDotsPerMeterY(7874);
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    FORMATRANGE fr;
    fr.hdc = &p;
    // The same area in twips: 1700 dots at 200 dpi are 8.5 inches or 12240 twips, and 1100 dots
    // are 5.5 inches or 7920 twips.
    fr.rc = {0, 0, 12240, 7920};
    fr.chrg = {0, -1};
    EXPECT_EQ(ctrl.FormatRange(&fr), ctrl.GetTextLength());
    p.end();
    // The red picture is 1500 x 1000 twips: about 208 x 139 dots at 200 dpi.
    int vermelhos = 0, escurosAEsquerda = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            // The limit of 200 leaves out the red text, whose intensity is 192, so the count
            // covers the picture alone.
            vermelhos += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            // The strip is 33 dots wide, while the text beside the bullet starts at 360 twips or
            // 50 dots, so dark dots here come from the bullet.
            if (x < 240 * 200 / 1440 && c.lightness() < 100) ++escurosAEsquerda; // the bullet, before the text
        }
    EXPECT_NEAR(vermelhos, 208 * 139, 208 * 139 / 10);
    EXPECT_GT(escurosAEsquerda, 10);
}

} // namespace

namespace {

// Writes two lower-case digits per byte, high half first. The result is placed in the source RTF
// and later searched for in the output, where the item must appear exactly as it was given.
std::string Hex(const std::vector<std::uint8_t>& b) {
    static const char h[] = "0123456789abcdef";
    std::string s;
    for (std::uint8_t x : b) {
        s += h[x >> 4];
        s += h[x & 15];
    }
    return s;
}

// Sends a picture and an object with a metafile result through the control and expects both groups
// unchanged in the written RTF, with their data still readable by the parser.
TEST_F(RichEdit, ImagensEObjetosSaemComoEntraram) {
    const std::vector<std::uint8_t> png = Png(8, 6, Qt::blue);
    // The goal of 240 x 180 twips is 16 x 12 pixels at 96 dpi, twice the 8 x 6 pixels of the
    // image, so the size check at the end can tell them apart.
    const std::string pict = "{\\pict\\pngblip\\picw8\\pich6\\picwgoal240\\pichgoal180 " + Hex(png) + "}";
    const std::string objeto = "{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw600\\objh300{\\*\\objdata 0102ff00}"
                               "{\\result{\\pict\\wmetafile8\\picw100\\pich50 010009000003}}}";
    const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Antes " + pict + " meio " + objeto +
                            " depois\\par}";
    ASSERT_EQ(ctrl.StreamIn(SF_RTF, rtf), rtf::ResultadoLeitura::Ok);
    const std::string saida = ctrl.StreamOut(SF_RTF);
    EXPECT_NE(saida.find(pict), std::string::npos);
    EXPECT_NE(saida.find(objeto), std::string::npos);
    rtf::Documento d;
    std::string erro;
    ASSERT_EQ(rtf::LerRtf(saida, d, erro), rtf::ResultadoLeitura::Ok);
    ASSERT_EQ(d.embutidos.size(), 2u);
    EXPECT_EQ(d.embutidos[0].imagem.dados, png);
    EXPECT_EQ(d.embutidos[1].tipo, rtf::Embutido::Tipo::Objeto);
    EXPECT_EQ(d.embutidos[1].strClasse, "Paint.Picture");
    // The hex digits 0102ff00 of the object data, decoded.
    EXPECT_EQ(d.embutidos[1].dadosObjeto, (std::vector<std::uint8_t>{1, 2, 0xFF, 0}));
    // Once more through the control: the same bytes.
    ctrl.StreamIn(SF_RTF, saida);
    // The first output may differ from the hand-written source in its header, but reading it again
    // must produce exactly the same bytes.
    EXPECT_EQ(ctrl.StreamOut(SF_RTF), saida);
    // The picture takes its goal size on the screen.
    const int dpi = richtext::ResolucaoDe(*ctrl.document());
    // The search starts at the beginning of the document, so it finds the picture and not the
    // object that follows it.
    QTextCursor c = ctrl.document()->find(QString(QChar::ObjectReplacementCharacter));
    ASSERT_FALSE(c.isNull());
    // The size is asked from the handler registered for embedded items, the one the layout itself
    // uses to reserve their space.
    const QSizeF tam = ctrl.document()->documentLayout()->handlerForObject(richtext::kTipoObjetoEmbutido)
                           ->intrinsicSize(ctrl.document(), c.selectionStart(), c.charFormat());
    EXPECT_NEAR(tam.width(), 240.0 * dpi / 1440, 1);
    EXPECT_NEAR(tam.height(), 180.0 * dpi / 1440, 1);
}

// Writes part of a paragraph as RTF and parses it again: the second run must be cut at the
// selection's end, with run formats and tab stops kept.
TEST_F(RichEdit, SelecaoEscritaSoComOQueEstaSelecionado) {
    ctrl.DefinirDocumento(DocumentoCompleto());
    // The first run has 10 characters, so 14 leaves four of the second: "do", the tab and "E".
    ctrl.SetSel(0, 14); // "Avaliação do\tE"
    rtf::Documento d;
    std::string erro;
    ASSERT_EQ(rtf::LerRtf(ctrl.StreamOut(SF_RTF | SFF_SELECTION), d, erro), rtf::ResultadoLeitura::Ok);
    ASSERT_EQ(d.paragrafos.size(), 1u);
    ASSERT_EQ(d.paragrafos[0].trechos.size(), 2u);
    EXPECT_EQ(d.paragrafos[0].trechos[0].texto, u"Avaliação ");
    EXPECT_TRUE(d.paragrafos[0].trechos[0].fc.bNegrito);
    EXPECT_EQ(d.paragrafos[0].trechos[1].texto, u"do\tE");
    EXPECT_EQ(d.paragrafos[0].trechos[1].fc.cor, 0x0000C0u);
    EXPECT_EQ(d.paragrafos[0].fp.tabulacoes, (std::vector<std::int32_t>{283, 2834}));
}

// RTF read into a selection brings its own formats and paragraphs, while the text on both sides
// stays. What followed the selection ends up in the last inserted paragraph.
TEST_F(RichEdit, SelecaoLidaSubstituiASelecaoComSeusFormatos) {
    Texto("um dois tres");
    ctrl.SetSel(3, 7);
    ASSERT_EQ(ctrl.StreamIn(SF_RTF | SFF_SELECTION, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs30\\b DOIS\\b0\\par novo}"),
              rtf::ResultadoLeitura::Ok);
    const rtf::Documento d = ctrl.ObterDocumento();
    ASSERT_EQ(d.paragrafos.size(), 2u);
    EXPECT_EQ(d.paragrafos[0].trechos.at(0).texto, u"um ");
    EXPECT_EQ(d.paragrafos[0].trechos.at(1).texto, u"DOIS");
    EXPECT_TRUE(d.paragrafos[0].trechos[1].fc.bNegrito);
    // The RTF size is in half points: 30 is 15 points, or 300 twips.
    EXPECT_EQ(d.paragrafos[0].trechos[1].fc.nAltura, 300);
    EXPECT_EQ(d.paragrafos[1].trechos.at(0).texto, u"novo");
    EXPECT_EQ(d.paragrafos[1].trechos.back().texto, u" tres");
    // Bytes that are not RTF change nothing.
    EXPECT_EQ(ctrl.StreamIn(SF_RTF | SFF_SELECTION, "nada disso"), rtf::ResultadoLeitura::Recusado);
    // Seven characters in the first paragraph, one mark and nine in the second make 17, the length
    // before the refused call.
    EXPECT_EQ(ctrl.GetTextLength(), 17);
}

// Copies between two controls through the clipboard, first as RTF with its formats and then as
// plain text, which has to take the format of its surroundings.
TEST_F(RichEdit, CopiarEColarLevamOsFormatos) {
    ctrl.DefinirDocumento(DocumentoCompleto());
    ctrl.SetSel(0, 12);
    ctrl.Copy();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->hasFormat("text/rtf"));
    EXPECT_TRUE(m->hasFormat("application/rtf"));
    EXPECT_EQ(m->text(), QString::fromUtf8("Avaliação do"));
    EXPECT_TRUE(ctrl.CanPaste());

    CRichEditCtrl outro;
    outro.ReplaceSel("[]");
    outro.SetSel(1, 1);
    outro.Paste();
    const rtf::Documento d = outro.ObterDocumento();
    ASSERT_EQ(d.paragrafos.size(), 1u);
    // The paste splits the brackets: "[" is run 0, the two pasted runs are 1 and 2, and "]" comes
    // after them.
    ASSERT_GE(d.paragrafos[0].trechos.size(), 4u);
    EXPECT_EQ(d.paragrafos[0].trechos[1].texto, u"Avaliação ");
    EXPECT_TRUE(d.paragrafos[0].trechos[1].fc.bNegrito);
    EXPECT_EQ(d.paragrafos[0].trechos[2].texto, u"do");
    EXPECT_FALSE(d.paragrafos[0].trechos[2].fc.bCorAutomatica);
    EXPECT_EQ(outro.StreamOut(SF_TEXT), "[Avaliação do]");

    // Plain text pastes in the format at the caret.
    QGuiApplication::clipboard()->setText("linha 1\nlinha 2");
    // The paste replaces this selection, and the italic set on it must pass to the new text.
    outro.SetSel(0, -1);
    CHARFORMAT cf;
    cf.dwMask = CFM_ITALIC;
    cf.dwEffects = CFE_ITALIC;
    outro.SetSelectionCharFormat(cf);
    outro.Paste();
    EXPECT_EQ(outro.StreamOut(SF_TEXT), "linha 1\r\nlinha 2");
    outro.SetSel(0, -1);
    outro.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_ITALIC);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(outro.CanPaste());
}

} // namespace

namespace {

// A paste too big to lay out line by line goes in without a layout and is laid out afresh:
// the text, its pictures' sizes, the drawing and the undo step must all be as for a small one.
TEST_F(RichEdit, ColagemGrandeFicaComoAPequena) {
    rtf::Documento grande = DocumentoCompleto();
    // Adds 400 paragraphs of 80 letters to the three of the sample, enough text to count as a
    // large paste.
    for (int i = 0; i < 400; ++i) grande.paragrafos.push_back(Paragrafo({Trecho(std::u16string(80, u'z'))}));
    CRichEditCtrl origem;
    origem.DefinirDocumento(grande);
    origem.SetSel(0, -1);
    origem.Copy();
    Texto("[]");
    // Empties the undo list, so that the single undo at the end can be checked against the state
    // before the paste.
    ctrl.EmptyUndoBuffer();
    ctrl.SetSel(1, 1);
    ctrl.Paste();
    // The two brackets around the pasted text account for the difference.
    EXPECT_EQ(ctrl.GetTextLength(), origem.GetTextLength() + 2);
    EsperarIguais(grande, origem.ObterDocumento());
    // The pasted text starts after "[" in block 0, so the sample's second paragraph, the one with
    // the picture, is still block 1.
    const QTextBlock b = ctrl.document()->findBlockByNumber(1);
    ctrl.document()->documentLayout()->documentSize();
    const int dpi = richtext::ResolucaoDe(*ctrl.document());
    EXPECT_GE(b.layout()->lineAt(0).height(), 1000.0 * dpi / 1440 - 1); // the picture's height
    // The 403 paragraphs give that many lines at least, the line separator in the first adds one,
    // and wrapping supplies the rest.
    EXPECT_GE(ctrl.GetLineCount(), 405);
    const QImage img = ctrl.viewport()->grab().toImage();
    int escuros = 0;
    // Looking at every second pixel in both directions is enough to tell drawn text from a blank
    // view.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) escuros += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(escuros, 50);
    // The whole paste must be one undo step, however it was carried out.
    ASSERT_TRUE(ctrl.Undo());
    EXPECT_EQ(ctrl.StreamOut(SF_TEXT), "[]");
}

} // namespace

namespace {

// The control as the user sees it: bullets, tabs, indents, colours and a picture. With
// QRX_CAPTURAS set to a folder the picture is written there to be looked at.
TEST_F(RichEdit, CapturaDoControle) {
    rtf::Documento d;
    rtf::FormatoCaracteres titulo;
    titulo.strFace = "DejaVu Sans";
    titulo.nAltura = 280;
    titulo.bNegrito = true;
    titulo.bSublinhado = true;
    // The later formats start as copies and change what differs, so they share the title's font.
    rtf::FormatoCaracteres corpo = titulo;
    corpo.nAltura = 200;
    corpo.bNegrito = corpo.bSublinhado = false;
    rtf::FormatoCaracteres vermelho = corpo;
    vermelho.bCorAutomatica = false;
    vermelho.cor = 0x0000C0;
    rtf::FormatoCaracteres azul = corpo;
    azul.bCorAutomatica = false;
    azul.cor = 0xC00000;
    azul.bItalico = true;
    rtf::FormatoParagrafo centro;
    centro.alinhamento = rtf::Alinhamento::Centro;
    d.paragrafos.push_back(Paragrafo({Trecho(u"Avaliação do Empreendimento", titulo)}, centro));
    rtf::FormatoParagrafo marcador;
    marcador.bMarcador = true;
    marcador.nRecuoInicial = 360;
    marcador.nDeslocamento = 360;
    marcador.tabulacoes = {283, 2834};
    d.paragrafos.push_back(Paragrafo({Trecho(u"\tTaxa de Remuneração:\t 12,00 %", corpo)}, marcador));
    d.paragrafos.push_back(Paragrafo({Trecho(u"\tTaxa de Risco:\t", corpo), Trecho(u"  3,50 %", vermelho)}, marcador));
    d.paragrafos.push_back(Paragrafo({Trecho(u"\tValor Adotado:\t", corpo), Trecho(u"1.234.567,89", azul)}, marcador));
    rtf::FormatoParagrafo recuo;
    recuo.nRecuoInicial = 720;
    recuo.nDeslocamento = 720;
    recuo.nRecuoDireito = 1440;
    recuo.alinhamento = rtf::Alinhamento::Justificado;
    d.paragrafos.push_back(Paragrafo({Trecho(u"Um parágrafo com recuo: a primeira linha começa no recuo inicial e as "
                                             u"outras linhas começam no recuo inicial mais o deslocamento, com o texto "
                                             u"justificado entre as margens e um recuo à direita de uma polegada.",
                                             corpo)},
                                     recuo));
    rtf::Trecho img;
    img.fc = corpo;
    img.texto = std::u16string(1, u'\uFFFC');
    img.nEmbutido = 0;
    rtf::Trecho meta = img;
    meta.nEmbutido = 1;
    d.paragrafos.push_back(Paragrafo({Trecho(u"Figura: ", corpo), img, Trecho(u"  metarquivo: ", corpo), meta}));
    rtf::Embutido e;
    QImage figura(60, 40, QImage::Format_RGB32);
    figura.fill(QColor(40, 120, 200));
    {
        // The painter has to be gone before the image is encoded, hence the inner block.
        QPainter p(&figura);
        // This yellow is the one looked for in the grab. The surrounding blue has a green value of
        // 120, so it does not pass for the blue text, which must stay below 80.
        p.fillRect(10, 10, 20, 20, QColor(250, 200, 0));
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    figura.save(&buf, "PNG");
    e.imagem.formato = rtf::Imagem::Formato::Png;
    e.imagem.dados.assign(b.begin(), b.end());
    e.imagem.nLarguraMeta = 1350;
    e.imagem.nAlturaMeta = 900;
    d.embutidos.push_back(e);
    rtf::Embutido wmf;
    wmf.imagem.formato = rtf::Imagem::Formato::Wmf;
    wmf.imagem.dados = {1, 0, 9, 0};
    wmf.imagem.nLarguraMeta = 1200;
    wmf.imagem.nAlturaMeta = 600;
    d.embutidos.push_back(wmf);
    ctrl.resize(560, 330);
    ctrl.SetRect(QRect(15, 5, 10000, 10000));
    ctrl.DefinirDocumento(d);
    ctrl.SetRect(QRect(QPoint(15, 5), ctrl.viewport()->rect().bottomRight()));
    // Lets pending layout and paint events run before the control is grabbed.
    QCoreApplication::processEvents();
    const QImage tela = ctrl.grab().toImage();
    // Red and blue text, the picture's yellow square.
    bool bVermelho = false, bAzul = false, bAmarelo = false;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x) {
            const QColor c = tela.pixelColor(x, y);
            // One matching pixel is enough for each colour, and the wide limits allow for smoothed
            // letter edges.
            bVermelho |= c.red() > 150 && c.green() < 80 && c.blue() < 80;
            bAzul |= c.blue() > 150 && c.red() < 80 && c.green() < 80;
            bAmarelo |= c.red() > 220 && c.green() > 170 && c.blue() < 60;
        }
    EXPECT_TRUE(bVermelho);
    EXPECT_TRUE(bAzul);
    EXPECT_TRUE(bAmarelo);
    // The picture is written just when the variable is set; the checks above do not depend on it.
    if (const char* pasta = std::getenv("QRX_CAPTURAS")) tela.save(QString::fromLocal8Bit(pasta) + "/rich_edit.png");
}

} // namespace

namespace {

// Reads a fixture from the folder in QRX_FIXTURES or, without it, from a path relative to the
// working directory. Binary mode keeps the line ends. A file that cannot be opened gives an empty
// string, which the caller has to check.
std::string LerFixture(const std::string& nome) {
    const char* f = std::getenv("QRX_FIXTURES");
    std::ifstream in(std::string(f ? f : "tests/fixtures") + "/" + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// RTF another word processor wrote (LibreOffice, committed fixture) opens in the control with
// its text, formats and picture, goes back out and in again unchanged.
TEST_F(RichEdit, ArquivoDeOutroProcessadorAbreNoControle) {
    const std::string rtf = LerFixture("rtf/relatorio.rtf");
    ASSERT_FALSE(rtf.empty());
    // Anything but a refusal will do, since a foreign file may hold things the reader does not
    // fully take in.
    ASSERT_NE(ctrl.StreamIn(SF_RTF, rtf), rtf::ResultadoLeitura::Recusado);
    FINDTEXTEX ft;
    ft.chrg = {0, -1};
    ft.lpstrText = "coração";
    EXPECT_GE(ctrl.FindText(FR_DOWN, ft), 0);
    // The range to search stays the whole text from one search to the next, because the result is
    // returned in a separate range.
    ft.lpstrText = "Primeiro item";
    ASSERT_GE(ctrl.FindText(FR_DOWN, ft), 0);
    ctrl.SetSel(ft.chrgText);
    PARAFORMAT pf;
    ctrl.GetParaFormat(pf);
    EXPECT_EQ(pf.wNumbering, PFN_BULLET);
    ft.lpstrText = "vermelho";
    ASSERT_GE(ctrl.FindText(FR_DOWN, ft), 0);
    ctrl.SetSel(ft.chrgText);
    CHARFORMAT cf;
    // The colour is in the mask just when the whole word has a single colour, which makes the
    // value below meaningful.
    EXPECT_TRUE(ctrl.GetSelectionCharFormat(cf) & CFM_COLOR);
    EXPECT_EQ(cf.crTextColor, 0x0000FFu);
    const std::string nosso = ctrl.StreamOut(SF_RTF);
    // What is compared is our own output before and after one more pass, not the foreign file
    // itself.
    ctrl.StreamIn(SF_RTF, nosso);
    EXPECT_EQ(ctrl.StreamOut(SF_RTF), nosso);
    ctrl.resize(640, 520);
    ctrl.SetSel(0, 0);
    QCoreApplication::processEvents();
    if (const char* pasta = std::getenv("QRX_CAPTURAS"))
        ctrl.grab().save(QString::fromLocal8Bit(pasta) + "/rich_edit_libreoffice.png");
}

} // namespace

namespace {

// Dragging across words selects whole words when automatic word selection is on.
TEST_F(RichEdit, SelecaoAutomaticaDePalavras) {
    Texto("alpha beta gamma");
    QCoreApplication::processEvents();
    // Turns a text position into a point for the mouse, in viewport coordinates. The extra pixel
    // puts the point just past the boundary between two characters.
    const auto ponto = [&](long n) {
        QTextCursor c(ctrl.document());
        c.setPosition(int(n));
        return ctrl.cursorRect(c).center() + QPoint(1, 0);
    };
    // Presses at one position, moves and releases at another, then returns the resulting
    // selection, as a user dragging the mouse would get it.
    const auto arrastar = [&](long de, long ate) {
        ctrl.SetSel(16, 16); // a press inside a selection would drag it
        QTest::mousePress(ctrl.viewport(), Qt::LeftButton, {}, ponto(de));
        QTest::mouseMove(ctrl.viewport(), ponto(ate));
        QTest::mouseRelease(ctrl.viewport(), Qt::LeftButton, {}, ponto(ate));
        return ctrl.GetSel();
    };
    CHARRANGE r = arrastar(1, 8);
    EXPECT_EQ(r.cpMin, 1);
    EXPECT_EQ(r.cpMax, 8);
    // The OR operation adds this option and leaves the others on as they were.
    ctrl.SetOptions(ECOOP_OR, ECO_AUTOWORDSELECTION);
    r = arrastar(1, 8);
    // The drag starts inside "alpha", from 0 to 5, and ends inside "beta", from 6 to 10, so the
    // selection grows to 0 and 10 without the space after "beta".
    EXPECT_EQ(r.cpMin, 0);
    EXPECT_EQ(r.cpMax, 10);
    r = arrastar(2, 3); // inside the first word the selection goes by characters
    EXPECT_EQ(r.cpMin, 2);
    EXPECT_EQ(r.cpMax, 3);
}

} // namespace
