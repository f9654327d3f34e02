/*
 * Converts a rich-text model, measured in twips, to a QTextDocument and back, and draws what Qt
 * does not: embedded items and bullets. The formats carry the twips as custom properties beside
 * the pixel values Qt lays out with, so extraction reads the properties and a change of resolution
 * derives the pixels again without adding rounding. The resolution is kept on the document itself
 * and filling or inserting reads it, so PrepararDocumento comes first; until then 96 is assumed.
 * Embedded items travel inside character formats as shared pointers, and RegistrarDesenho has to
 * give the document's layout the object that measures and paints them.
 */
#include "platform/richtext/ConversaoTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>

#include <algorithm>
#include <cstring>

namespace richtext {

namespace {

constexpr std::int32_t kTwipsMaximoItem = 1 << 16; // about 45 inches: no picture is drawn larger
constexpr char kPropDpi[] = "qrx_dpi";
// That is 31680 twips, so the loop that adds default stops ends after 44 of them at most.
constexpr std::int64_t kLarguraMaximaTabulacoes = 22 * 1440; // the widest paper's line

// Keeps a drawn side between 15 twips (one pixel at 96 per inch) and the maximum. The argument is
// 64-bit so that a product of size and scale reaches the clamp without overflowing.
std::int32_t Limitar(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 15, kTwipsMaximoItem));
}

// Little-endian read. The caller guarantees that i + 3 is inside the vector. The top byte is
// widened before its shift, since a byte of 128 or more shifted by 24 would not fit a signed int.
std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return d[i] | (d[i + 1] << 8) | (d[i + 2] << 16) | (std::uint32_t(d[i + 3]) << 24);
}

// A DIB is a bitmap file without its 14-byte file header: put one in front so QImage reads it.
QImage DecodificarDib(const std::vector<std::uint8_t>& dib) {
    // The fixed offsets read below go up to byte 35, so this check keeps all of them in bounds.
    if (dib.size() < 40) return {};
    const std::uint32_t biSize = Le32(dib, 0);
    if (biSize < 12 || biSize > dib.size()) return {};
    std::uint64_t nPaleta = 0;
    if (biSize >= 40) {
        const std::uint32_t bits = dib[14] | (dib[15] << 8);
        const std::uint32_t compressao = Le32(dib, 16);
        const std::uint32_t usadas = Le32(dib, 32);
        // A colour count of zero means the full palette for the depth: 8 bits give 256 * 4 = 1024
        // bytes, so the pixels start at 14 + 40 + 1024 = 1078. Above 8 bits there is no palette by
        // default, and a 24-bit image starts at 54.
        nPaleta = usadas ? std::uint64_t(usadas) * 4 : (bits <= 8 ? (std::uint64_t(1) << bits) * 4 : 0);
        // Headers longer than 40 bytes hold these masks inside themselves, so they are already
        // counted in biSize.
        if (compressao == 3 && biSize == 40) nPaleta += 12; // the three bit-field masks
    }
    const std::uint64_t deslocamento = 14 + std::uint64_t(biSize) + nPaleta;
    // The sum is 64-bit, so a huge colour count cannot wrap round to a small offset and pass this
    // test.
    if (deslocamento > dib.size() + 14) return {};
    QByteArray bmp;
    bmp.reserve(static_cast<qsizetype>(dib.size() + 14));
    const std::uint32_t total = static_cast<std::uint32_t>(dib.size() + 14);
    const std::uint32_t off = static_cast<std::uint32_t>(deslocamento);
    // File header, low byte first: the signature, the total size, four reserved zero bytes and the
    // offset of the pixels.
    const char cab[14] = {'B', 'M',
                          char(total), char(total >> 8), char(total >> 16), char(total >> 24),
                          0, 0, 0, 0,
                          char(off), char(off >> 8), char(off >> 16), char(off >> 24)};
    bmp.append(cab, 14);
    bmp.append(reinterpret_cast<const char*>(dib.data()), static_cast<qsizetype>(dib.size()));
    return QImage::fromData(bmp, "BMP");
}

// Draws the embedded items at their size in twips, for the resolution of the document.
class DesenhoEmbutido : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    // The size is worked out from the twips on each call, so a new layout after a change of
    // resolution gives the item its new pixel size. A format without an item takes no room.
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& f) override {
        const PtrItem item = ItemDe(f.toCharFormat());
        if (!item) return {};
        const int dpi = ResolucaoDe(*doc);
        return QSizeF(TwipsParaPixels(item->LarguraTwips(), dpi), TwipsParaPixels(item->AlturaTwips(), dpi));
    }
    void drawObject(QPainter* p, const QRectF& r, QTextDocument*, int, const QTextFormat& f) override {
        const PtrItem item = ItemDe(f.toCharFormat());
        if (!item) return;
        const QImage img = item->Imagem();
        if (!img.isNull()) {
            p->drawImage(r, img);
            return;
        }
        // What Qt cannot draw (metafiles, objects without a picture) keeps its place, framed.
        p->save();
        // A pen of width 0 is cosmetic: it stays one pixel wide however the painter is scaled.
        p->setPen(QPen(Qt::darkGray, 0));
        p->setBrush(QColor(240, 240, 240));
        // The outline falls one pixel beyond the rectangle's right and bottom, so the rectangle is
        // shrunk to keep the frame inside the item's place.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        // The label is the object's class name if it has one, else the metafile kind; with
        // neither, the frame stays empty.
        const QString nome = !item->dados.strClasse.empty() ? QString::fromStdString(item->dados.strClasse)
                           : item->dados.imagem.formato == rtf::Imagem::Formato::Wmf ? QStringLiteral("WMF")
                           : item->dados.imagem.formato == rtf::Imagem::Formato::Emf ? QStringLiteral("EMF")
                                                                                      : QString();
        if (!nome.isEmpty()) p->drawText(r, Qt::AlignCenter | Qt::TextWrapAnywhere, nome);
        p->restore();
    }
};

// Red is in the lowest byte, then green, then blue: 0x0000FF is pure red. Higher bits are ignored.
QColor CorQt(rtf::Cor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
rtf::Cor CorModelo(const QColor& c) {
    return rtf::Cor(c.red()) | (rtf::Cor(c.green()) << 8) | (rtf::Cor(c.blue()) << 16);
}

// AlignAbsolute keeps left and right as they are in right-to-left paragraphs, where Qt would
// otherwise swap them.
Qt::Alignment AlinhamentoQt(rtf::Alinhamento a) {
    switch (a) {
    case rtf::Alinhamento::Direita: return Qt::AlignRight | Qt::AlignAbsolute;
    case rtf::Alinhamento::Centro: return Qt::AlignHCenter;
    case rtf::Alinhamento::Justificado: return Qt::AlignJustify;
    default: return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

// The pixel values Qt lays the paragraph out with, from its twips.
void DerivarPixels(QTextBlockFormat& f, const rtf::FormatoParagrafo& fp, int dpi) {
    // The offset is that of the later lines from the first. With a first indent of 720, an offset
    // of 360 and no bullet, the margin is 1080 twips and the text indent -360: 72 and -24 pixels
    // at 96 dpi. With a bullet all lines start at the margin, and the bullet itself is drawn at
    // the first indent by DesenharMarcadores.
    std::int64_t deslocamento = fp.nDeslocamento;
    if (fp.bMarcador) deslocamento = std::max<std::int64_t>(deslocamento, kEspacoMarcador);
    const std::int64_t esquerda = std::max<std::int64_t>(0, std::int64_t(fp.nRecuoInicial) + deslocamento);
    const std::int64_t primeira = fp.bMarcador ? esquerda : std::max<std::int64_t>(0, fp.nRecuoInicial);
    f.setLeftMargin(TwipsParaPixels(esquerda, dpi));
    // Both ends are converted before subtracting, so margin plus indent lands on the very pixel
    // that xLinha uses for the tab stops.
    f.setTextIndent(TwipsParaPixels(primeira, dpi) - TwipsParaPixels(esquerda, dpi));
    f.setRightMargin(TwipsParaPixels(std::max<std::int32_t>(0, fp.nRecuoDireito), dpi));
    // Qt measures tab stops from the start of the line, in units of 1/96 inch that it scales to
    // the device; ours are measured from the text's left edge. The first line decides.
    const int xLinha = TwipsParaPixels(primeira, dpi);
    QList<QTextOption::Tab> tabs;
    // Stops at or before the first line's start are dropped. With a first line at 720, a stop at
    // 1440 gives 96 - 48 = 48 pixels at 96 dpi and 192 - 96 = 96 at 192 dpi; both come to 48
    // units.
    const auto parada = [&](std::int64_t t) {
        const qreal relativo = qreal(t) * dpi / 1440 - xLinha;
        if (relativo > 0) tabs.append(QTextOption::Tab(relativo * 96 / dpi, QTextOption::LeftTab));
    };
    // The farthest stop of the paragraph's own; default stops begin at the next multiple after it
    // and after the first line's start. A stop at 1000 with the first line at 360 gives (1000 /
    // 720 + 1) * 720 = 1440.
    std::int64_t ultima = 0;
    for (std::int32_t t : fp.tabulacoes) {
        parada(t);
        ultima = std::max<std::int64_t>(ultima, t);
    }
    // The default stops stand every 720 twips from the left edge too; Qt would count them from
    // an indented line's start.
    if (primeira % kTabulacaoPadrao != 0)
        for (std::int64_t t = (std::max(ultima, primeira) / kTabulacaoPadrao + 1) * kTabulacaoPadrao;
             t <= kLarguraMaximaTabulacoes; t += kTabulacaoPadrao)
            parada(t);
    // Set even when the list is empty, because the format may still hold stops derived for another
    // resolution.
    f.setTabPositions(tabs);
}

} // namespace

// Decodes on the first call and keeps the result. The flag is set before decoding, so a picture
// that fails, or a metafile, stays a null image and is not tried again; later changes to the data
// are not seen.
QImage ItemEmbutido::Imagem() const {
    if (!m_bDecodificada) {
        m_bDecodificada = true;
        const auto& im = dados.imagem;
        const auto* p = reinterpret_cast<const uchar*>(im.dados.data());
        const int n = static_cast<int>(std::min<std::size_t>(im.dados.size(), INT32_MAX));
        switch (im.formato) {
        case rtf::Imagem::Formato::Png: m_imagem = QImage::fromData(p, n, "PNG"); break;
        case rtf::Imagem::Formato::Jpeg: m_imagem = QImage::fromData(p, n, "JPG"); break;
        case rtf::Imagem::Formato::Bmp: m_imagem = QImage::fromData(p, n, "BMP"); break;
        case rtf::Imagem::Formato::Dib: m_imagem = DecodificarDib(im.dados); break;
        default: break;
        }
    }
    return m_imagem;
}

// One side of the drawn size: an object's own size, else the picture's goal size scaled, else
// its pixels (or the decoded image's) at 96 per inch.
std::int32_t ItemEmbutido::Medida(std::int32_t nObjeto, std::int32_t nMeta, std::int32_t nPixels, std::int32_t nEscala,
                                  bool bLargura) const {
    // An object's own size is taken as it stands, without the picture's scale.
    if (dados.tipo == rtf::Embutido::Tipo::Objeto && nObjeto > 0) return Limitar(nObjeto);
    const std::int64_t escala = nEscala > 0 ? nEscala : 100;
    // A goal of 2880 twips at 50 percent gives 1440. A scale of zero or less was taken as 100.
    if (nMeta > 0) return Limitar(std::int64_t(nMeta) * escala / 100);
    // At 96 per inch a pixel is 1440 / 96 = 15 twips, so 200 pixels at full scale give 3000.
    if (nPixels > 0) return Limitar(std::int64_t(nPixels) * 15 * escala / 100);
    // The picture is decoded for its size just when nothing else states one; if that fails too,
    // the side is one inch.
    const QImage img = Imagem();
    return Limitar(img.isNull() ? 1440 : std::int64_t(bLargura ? img.width() : img.height()) * 15 * escala / 100);
}

std::int32_t ItemEmbutido::LarguraTwips() const {
    const auto& im = dados.imagem;
    return Medida(dados.nLarguraObjeto, im.nLarguraMeta, im.nLargura, im.nEscalaX, true);
}

std::int32_t ItemEmbutido::AlturaTwips() const {
    const auto& im = dados.imagem;
    return Medida(dados.nAlturaObjeto, im.nAlturaMeta, im.nAltura, im.nEscalaY, false);
}

rtf::FormatoCaracteres FormatoDe(const QTextCharFormat& f) {
    rtf::FormatoCaracteres fc;
    fc.bNegrito = f.fontWeight() >= QFont::DemiBold;
    fc.bItalico = f.fontItalic();
    fc.bSublinhado = f.fontUnderline();
    fc.bTachado = f.fontStrikeOut();
    fc.bProtegido = f.boolProperty(kPropProtegido);
    // The stored height is exact, while the point size was clamped. Formats not built by FormatoQt
    // have only points: 12.5 points become 250 twips. With neither, the model's default height
    // stays.
    if (f.hasProperty(kPropAltura)) fc.nAltura = f.intProperty(kPropAltura);
    else if (f.fontPointSize() > 0) fc.nAltura = static_cast<std::int32_t>(f.fontPointSize() * 20 + 0.5);
    fc.nDeslocamento = f.intProperty(kPropDeslocamento);
    // FormatoQt sets no foreground for the automatic colour, so a missing brush is what marks it
    // here.
    fc.bCorAutomatica = !f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush;
    fc.cor = fc.bCorAutomatica ? 0 : CorModelo(f.foreground().color());
    fc.nCharSet = static_cast<std::uint8_t>(f.intProperty(kPropCharSet));
    fc.nPitchFamilia = static_cast<std::uint8_t>(f.intProperty(kPropPitchFamilia));
    const QStringList faces = f.fontFamilies().toStringList();
    if (!faces.isEmpty()) fc.strFace = faces.front().toStdString();
    return fc;
}

// Inverse of FormatoDe. Zero or false values are mostly left unset, since an absent property reads
// back as zero or false.
QTextCharFormat FormatoQt(const rtf::FormatoCaracteres& fc) {
    QTextCharFormat f;
    f.setFontWeight(fc.bNegrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(fc.bItalico);
    f.setFontUnderline(fc.bSublinhado);
    f.setFontStrikeOut(fc.bTachado);
    if (fc.bProtegido) f.setProperty(kPropProtegido, true);
    f.setProperty(kPropAltura, fc.nAltura);
    // Twips are twentieths of a point, so 240 gives 12 points. The clamp keeps the size at one
    // point or more, as Qt refuses sizes of zero or less; the property above keeps the unclamped
    // value.
    f.setFontPointSize(std::clamp(fc.nAltura, 20, 32760) / 20.0);
    if (fc.nDeslocamento) {
        f.setProperty(kPropDeslocamento, fc.nDeslocamento);
        // Qt wants the shift as a percentage of the font height: 120 twips on a height of 240 is
        // 50. The clamp also rules out a division by zero.
        f.setBaselineOffset(100.0 * fc.nDeslocamento / std::clamp(fc.nAltura, 20, 32760));
    }
    if (!fc.bCorAutomatica) f.setForeground(CorQt(fc.cor));
    if (fc.nCharSet) f.setProperty(kPropCharSet, int(fc.nCharSet));
    if (fc.nPitchFamilia) f.setProperty(kPropPitchFamilia, int(fc.nPitchFamilia));
    if (!fc.strFace.empty()) f.setFontFamilies(QStringList{QString::fromStdString(fc.strFace)});
    return f;
}

// Indents and tab stops come from the twips properties and not from the pixel margins, which are
// rounded for one resolution.
rtf::FormatoParagrafo FormatoDe(const QTextBlockFormat& f) {
    rtf::FormatoParagrafo fp;
    fp.bMarcador = f.boolProperty(kPropMarcador);
    fp.nRecuoInicial = f.intProperty(kPropRecuoInicial);
    fp.nRecuoDireito = f.intProperty(kPropRecuoDireito);
    fp.nDeslocamento = f.intProperty(kPropDeslocamentoPar);
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    fp.alinhamento = (a & Qt::AlignJustify) ? rtf::Alinhamento::Justificado
                   : (a & Qt::AlignHCenter) ? rtf::Alinhamento::Centro
                   : (a & Qt::AlignRight)   ? rtf::Alinhamento::Direita
                                            : rtf::Alinhamento::Esquerda;
    const QVariant tabs = f.property(kPropTabulacoes);
    for (int t : tabs.value<QList<int>>()) fp.tabulacoes.push_back(t);
    return fp;
}

QTextBlockFormat FormatoQt(const rtf::FormatoParagrafo& fp, int dpi) {
    QTextBlockFormat f;
    if (fp.bMarcador) f.setProperty(kPropMarcador, true);
    f.setProperty(kPropRecuoInicial, fp.nRecuoInicial);
    f.setProperty(kPropRecuoDireito, fp.nRecuoDireito);
    f.setProperty(kPropDeslocamentoPar, fp.nDeslocamento);
    f.setAlignment(AlinhamentoQt(fp.alinhamento));
    if (!fp.tabulacoes.empty()) {
        QList<int> tabs;
        for (std::size_t i = 0; i < fp.tabulacoes.size() && i < std::size_t(rtf::kMaxTabulacoes); ++i)
            tabs.append(fp.tabulacoes[i]);
        f.setProperty(kPropTabulacoes, QVariant::fromValue(tabs));
    }
    // The pixels are derived from the same shortened list of stops that the property stores;
    // otherwise the next change of resolution, which starts from the property, would alter the
    // layout.
    rtf::FormatoParagrafo limitado = fp;
    if (limitado.tabulacoes.size() > std::size_t(rtf::kMaxTabulacoes)) limitado.tabulacoes.resize(rtf::kMaxTabulacoes);
    DerivarPixels(f, limitado, dpi);
    return f;
}

// The item goes in as a shared pointer, so copies of the format share one item and its decoded
// image.
QTextCharFormat FormatoItem(const rtf::FormatoCaracteres& fc, PtrItem item) {
    QTextCharFormat f = FormatoQt(fc);
    f.setObjectType(kTipoObjetoEmbutido);
    f.setProperty(kPropItem, QVariant::fromValue(std::move(item)));
    return f;
}

// Null for ordinary text; callers use that to tell text from items.
PtrItem ItemDe(const QTextCharFormat& f) {
    if (f.objectType() != kTipoObjetoEmbutido) return {};
    return f.property(kPropItem).value<PtrItem>();
}

int ResolucaoDe(const QTextDocument& doc) {
    const int dpi = doc.property(kPropDpi).toInt();
    return dpi > 0 ? dpi : 96;
}

void PrepararDocumento(QTextDocument& doc, int dpi) {
    // A document margin would add to each paragraph's own, moving text away from the edge the
    // twips are measured from.
    doc.setDocumentMargin(0);
    AjustarResolucao(doc, dpi);
}

void RegistrarDesenho(QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    if (layout->handlerForObject(kTipoObjetoEmbutido)) return;
    // The handler is registered per layout but the drawing object is a child of the document,
    // which destroys it. When the document gets a new layout, the existing object is found and
    // registered again.
    auto* desenho = doc.findChild<DesenhoEmbutido*>(QString(), Qt::FindDirectChildrenOnly);
    layout->registerHandler(kTipoObjetoEmbutido, desenho ? desenho : new DesenhoEmbutido(&doc));
    // A layout made for a filled document laid its first lines out before it knew the items.
    if (doc.characterCount() > 1) doc.markContentsDirty(0, std::min(doc.characterCount(), 4096));
}

// Derives the pixel values of all paragraphs again from their twips. The first call on a document
// always does the work, since no resolution is stored yet; later calls with the same value return
// at once.
void AjustarResolucao(QTextDocument& doc, int dpi) {
    if (dpi <= 0) dpi = 96;
    if (doc.property(kPropDpi).toInt() == dpi) return;
    doc.setProperty(kPropDpi, dpi);
    QTextOption opcao = doc.defaultTextOption();
    opcao.setTabStopDistance(kTabulacaoPadrao * 96.0 / 1440); // Qt scales it to the device
    doc.setDefaultTextOption(opcao);
    // The new pixel values are not an edit the user could undo. Turning undo off also empties Qt's
    // undo stack, so the history starts afresh after a change of resolution.
    const bool bDesfazer = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Starting from the block's present format keeps the twips properties and alignment; just
        // the pixel values are overwritten.
        QTextBlockFormat f = b.blockFormat();
        DerivarPixels(f, FormatoDe(f), dpi);
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(bDesfazer);
    // Items take their size from the resolution as well, so the whole text is laid out again, not
    // just paragraphs whose format changed.
    doc.markContentsDirty(0, doc.characterCount());
}

namespace {

// Fills paragraphs at a cursor; consecutive runs of one format share one Qt format.
class Preenchimento {
public:
    // Moves the embedded items out of the model, in order, so a run's index into the model's list
    // is also its index here. The cursor and model are held by reference and must outlive this
    // object.
    Preenchimento(QTextCursor& c, rtf::Documento& m, int dpi) : m_c(c), m_modelo(m), m_dpi(dpi) {
        m_itens.reserve(m.embutidos.size());
        for (auto& e : m.embutidos) {
            auto item = std::make_shared<ItemEmbutido>();
            item->dados = std::move(e);
            m_itens.push_back(std::move(item));
        }
    }
    // The returned reference holds until a call with another format. The flag is needed because a
    // first format equal to the default one would otherwise match m_ultimo and return a Qt format
    // never filled in.
    const QTextCharFormat& Formato(const rtf::FormatoCaracteres& fc) {
        if (!m_bTemUltimo || !(fc == m_ultimo)) {
            m_ultimo = fc;
            m_ultimoQt = FormatoQt(fc);
            m_bTemUltimo = true;
        }
        return m_ultimoQt;
    }
    void Trechos(const rtf::Paragrafo& p) {
        for (const rtf::Trecho& t : p.trechos) {
            // A run with an index is one item, whatever its text says; an index beyond the list
            // inserts nothing.
            if (t.nEmbutido >= 0) {
                if (std::size_t(t.nEmbutido) < m_itens.size())
                    m_c.insertText(QString(QChar::ObjectReplacementCharacter), FormatoItem(t.fc, m_itens[t.nEmbutido]));
                continue;
            }
            if (t.texto.empty()) continue;
            // Each stray character is replaced by one space, so the run keeps its length.
            QString s = QString::fromUtf16(t.texto.data(), static_cast<qsizetype>(t.texto.size()));
            // Paragraph marks are the model's own; stray ones inside a run would split it.
            for (QChar& ch : s)
                if (ch == u'\n' || ch == u'\r' || ch == QChar::ParagraphSeparator || ch == QChar::ObjectReplacementCharacter)
                    ch = u' ';
            m_c.insertText(s, Formato(t.fc));
        }
    }
    // An empty paragraph takes its character format from its first run, even one without text.
    // ExtrairDocumento writes such a run for an empty block, so the format survives a round trip.
    QTextCharFormat FormatoVazio(const rtf::Paragrafo& p) {
        return p.trechos.empty() ? QTextCharFormat() : Formato(p.trechos.front().fc);
    }
    int Dpi() const { return m_dpi; }

private:
    QTextCursor& m_c;
    rtf::Documento& m_modelo;
    int m_dpi;
    std::vector<PtrItem> m_itens;
    rtf::FormatoCaracteres m_ultimo;
    QTextCharFormat m_ultimoQt;
    bool m_bTemUltimo = false;
};

} // namespace

// Replaces the whole content. The model is taken by value because its items are moved out.
void PreencherDocumento(QTextDocument& doc, rtf::Documento modelo) {
    const int dpi = ResolucaoDe(doc);
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    Preenchimento p(c, modelo, dpi);
    // A document has at least one block, so an empty model becomes one default paragraph.
    if (modelo.paragrafos.empty()) modelo.paragrafos.emplace_back();
    for (std::size_t i = 0; i < modelo.paragrafos.size(); ++i) {
        const rtf::Paragrafo& par = modelo.paragrafos[i];
        const QTextBlockFormat bf = FormatoQt(par.fp, dpi);
        const QTextCharFormat cf = p.FormatoVazio(par);
        // The cleared document already has its first block; inserting another would leave an empty
        // paragraph at the top.
        if (i == 0) {
            c.setBlockFormat(bf);
            c.setBlockCharFormat(cf);
        } else {
            c.insertBlock(bf, cf);
        }
        p.Trechos(par);
    }
    c.endEditBlock();
}

// Replaces the cursor's selection. The edit block joins removal and insertion into one undo step;
// an empty model just removes the selection.
void InserirDocumento(QTextCursor& c, rtf::Documento modelo) {
    const int dpi = ResolucaoDe(*c.document());
    c.beginEditBlock();
    c.removeSelectedText();
    Preenchimento p(c, modelo, dpi);
    for (std::size_t i = 0; i < modelo.paragrafos.size(); ++i) {
        const rtf::Paragrafo& par = modelo.paragrafos[i];
        const QTextBlockFormat bf = FormatoQt(par.fp, dpi);
        if (i == 0) {
            // A single paragraph goes in as text and leaves the surrounding paragraph's format
            // alone. With more, the text after the cursor moves into the last one: inserting X and
            // Y between ab and cd gives abX and Ycd.
            if (modelo.paragrafos.size() > 1) c.setBlockFormat(bf);
        } else {
            c.insertBlock(bf, p.FormatoVazio(par));
        }
        p.Trechos(par);
    }
    c.endEditBlock();
}

rtf::Documento ExtrairDocumento(const QTextDocument& doc, int inicio, int fim) {
    rtf::Documento m;
    const int total = doc.characterCount() - 1; // the last block's mark is not text
    // A negative or too large end means the end of the text, and a start beyond the end gives an
    // empty range there.
    if (fim < 0 || fim > total) fim = total;
    inicio = std::clamp(inicio, 0, fim);
    // A block starting exactly at the end still counts, so a range that ends after a paragraph
    // mark keeps it: positions 0 to 3 of ab, mark, cd give ab and an empty paragraph.
    for (QTextBlock b = doc.findBlock(inicio); b.isValid() && b.position() <= fim; b = b.next()) {
        rtf::Paragrafo par;
        par.fp = FormatoDe(b.blockFormat());
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int a = std::max(inicio, fr.position());
            const int z = std::min(fim, fr.position() + fr.length());
            if (a >= z) continue;
            const QTextCharFormat cf = fr.charFormat();
            const rtf::FormatoCaracteres fc = FormatoDe(cf);
            const QString texto = fr.text().mid(a - fr.position(), z - a);
            if (const PtrItem item = ItemDe(cf)) {
                // Neighbouring characters with the same item share one fragment, so each character
                // gets its own run and its own copy of the data.
                for (int k = 0; k < texto.size(); ++k) {
                    rtf::Trecho t;
                    t.fc = fc;
                    t.texto.assign(1, u'\uFFFC');
                    t.nEmbutido = static_cast<int>(m.embutidos.size());
                    m.embutidos.push_back(item->dados);
                    par.trechos.push_back(std::move(t));
                }
                continue;
            }
            // Fragments that differ only in what the model does not hold are joined into one run.
            // A run with an item is not extended, as it stands for a single character.
            if (!par.trechos.empty() && par.trechos.back().nEmbutido < 0 && par.trechos.back().fc == fc) {
                par.trechos.back().texto.append(reinterpret_cast<const char16_t*>(texto.utf16()), texto.size());
            } else {
                rtf::Trecho t;
                t.fc = fc;
                t.texto.assign(reinterpret_cast<const char16_t*>(texto.utf16()), texto.size());
                par.trechos.push_back(std::move(t));
            }
        }
        // The stored height shows that the format came from FormatoQt; a textless run then carries
        // it for the empty paragraph.
        if (par.trechos.empty() && b.charFormat().hasProperty(kPropAltura)) {
            rtf::Trecho t;
            t.fc = FormatoDe(b.charFormat());
            par.trechos.push_back(std::move(t));
        }
        m.paragrafos.push_back(std::move(par));
    }
    return m;
}

// Bullets are not part of the text, so they are painted separately. The area and the painter use
// the document's layout coordinates.
void DesenharMarcadores(QPainter& p, const QTextDocument& doc, const QRectF& area, const QColor& corTexto) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const int dpi = ResolucaoDe(doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().boolProperty(kPropMarcador)) continue;
        const QRectF r = layout->blockBoundingRect(b);
        if (r.bottom() < area.top()) continue;
        // Blocks run from top to bottom, so nothing further down can reach the area.
        if (r.top() > area.bottom()) break;
        const QTextLayout* tl = b.layout();
        if (!tl || tl->lineCount() == 0) continue;
        const QTextLine linha = tl->lineAt(0);
        const qreal yLinha = tl->position().y() + linha.y();
        // A paragraph may continue from the page before. The bottom edge is excluded, so a line
        // starting exactly there gets its bullet with the next area.
        if (yLinha < area.top() - 0.5 || yLinha >= area.bottom()) continue; // the first line is elsewhere
        // The bullet takes the font and colour of the first fragment, or of the block itself when
        // it is empty.
        QTextCharFormat cf = b.begin().atEnd() ? b.charFormat() : b.begin().fragment().charFormat();
        QFont fonte = cf.font();
        fonte.setUnderline(false);
        fonte.setStrikeOut(false);
        p.save();
        p.setFont(fonte);
        p.setPen(cf.hasProperty(QTextFormat::ForegroundBrush) ? cf.foreground().color() : corTexto);
        const int x = TwipsParaPixels(std::max(0, b.blockFormat().intProperty(kPropRecuoInicial)), dpi);
        // drawText places the baseline at the given point, so adding the line's ascent sets the
        // bullet on the same baseline as the text.
        p.drawText(QPointF(r.left() + x, yLinha + linha.ascent()), QString(QChar(0x2022)));
        p.restore();
    }
}

} // namespace richtext

#include "ConversaoTexto.moc"
