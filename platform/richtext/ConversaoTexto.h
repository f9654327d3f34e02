#pragma once
// The meeting point of the rich-text model (rtf::Documento) and Qt's QTextDocument.
//
// Formats keep their exact values in user properties: a character height or an indent in twips
// is stored as read and never recomputed from points or pixels; what Qt draws with (point size,
// margins, tab positions in pixels) is derived from those twips for the resolution the document
// is laid out at (`AjustarResolucao`). Embedded pictures and objects are single object
// characters whose format carries the item itself (`ItemEmbutido`), so their bytes go back out
// exactly as they came in; they are drawn at their own size, and anything Qt cannot decode as a
// framed placeholder of that size. Bullets are drawn by `DesenharMarcadores` at the first
// line's start indent, the text beginning at start + offset.
#include "platform/core/rtf/DocumentoRico.h"

#include <QImage>
#include <QTextCharFormat>
#include <QTextFormat>

#include <memory>

class QPainter;
class QColor;
class QRectF;
class QTextCursor;
class QTextBlock;
class QTextDocument;

namespace richtext {

// One embedded picture or object, shared by the formats that show it; the image is decoded
// the first time it is drawn.
struct ItemEmbutido {
    rtf::Embutido dados;
    QImage Imagem() const;
    // Size to draw, in twips: the goal size scaled, or the object's size, or the picture's
    // pixels at 96 per inch; never zero, bounded to a page.
    std::int32_t LarguraTwips() const;
    std::int32_t AlturaTwips() const;

private:
    std::int32_t Medida(std::int32_t nObjeto, std::int32_t nMeta, std::int32_t nPixels, std::int32_t nEscala,
                        bool bLargura) const;
    mutable QImage m_imagem;
    mutable bool m_bDecodificada = false;
};
using PtrItem = std::shared_ptr<const ItemEmbutido>;

// Properties of our formats.
enum Propriedade : int {
    kPropAltura = QTextFormat::UserProperty + 1,      // twips
    kPropDeslocamento,                                // twips, up positive
    kPropCharSet,                                     // int
    kPropPitchFamilia,                                // int
    kPropProtegido,                                   // bool
    kPropItem,                                        // PtrItem
    kPropMarcador = QTextFormat::UserProperty + 20,   // bool, block
    kPropRecuoInicial,                                // twips, block
    kPropRecuoDireito,                                // twips, block
    kPropDeslocamentoPar,                             // twips, block
    kPropTabulacoes,                                  // QList<int> twips, block
};
inline constexpr int kTipoObjetoEmbutido = QTextFormat::UserObject + 1;
inline constexpr std::int32_t kTabulacaoPadrao = 720; // twips between default tab stops

// Character format <-> model. A format without our properties (text from elsewhere) reads
// from its font as well as it can.
rtf::FormatoCaracteres FormatoDe(const QTextCharFormat& f);
QTextCharFormat FormatoQt(const rtf::FormatoCaracteres& fc);
rtf::FormatoParagrafo FormatoDe(const QTextBlockFormat& f);
// Pixel values for `dpi` dots per inch are derived from the twips.
QTextBlockFormat FormatoQt(const rtf::FormatoParagrafo& fp, int dpi);
// The format of an embedded item's character.
QTextCharFormat FormatoItem(const rtf::FormatoCaracteres& fc, PtrItem item);
PtrItem ItemDe(const QTextCharFormat& f);

// Prepares a document for our content: no margin of its own, the default tab distance and the
// resolution the pixel values are derived for. It creates no layout, so a document filled
// after it and before `RegistrarDesenho` is laid out once, when it is first shown or measured.
void PrepararDocumento(QTextDocument& doc, int dpi);
// The drawer of the embedded items, on the document's layout (created here when missing, or
// made again after the layout was replaced).
void RegistrarDesenho(QTextDocument& doc);
// Recomputes every paragraph's pixel values (and the default tab distance) for another
// resolution, from the twips kept in the formats.
void AjustarResolucao(QTextDocument& doc, int dpi);
int ResolucaoDe(const QTextDocument& doc);

// The model into the document, replacing its content (one edit block, no layout while filling).
void PreencherDocumento(QTextDocument& doc, rtf::Documento modelo);
// The model inserted at a cursor (replacing its selection): the first paragraph joins the
// paragraph of the cursor and takes its format only when the model has more than one.
void InserirDocumento(QTextCursor& cursor, rtf::Documento modelo);
// The characters [inicio, fim) of the document as a model (fim -1: to the end).
rtf::Documento ExtrairDocumento(const QTextDocument& doc, int inicio = 0, int fim = -1);

// Draws the bullets of the paragraphs whose first line starts inside `area` (document
// coordinates, the painter already translated to the document's origin); automatic colour is
// `corTexto`.
void DesenharMarcadores(QPainter& p, const QTextDocument& doc, const QRectF& area, const QColor& corTexto);
// A bulleted paragraph's text starts at least this far after the bullet's place.
inline constexpr std::int32_t kEspacoMarcador = 240;

inline int TwipsParaPixels(std::int64_t twips, int dpi) {
    return static_cast<int>((twips * dpi + (twips >= 0 ? 720 : -720)) / 1440);
}

} // namespace richtext

Q_DECLARE_METATYPE(richtext::PtrItem)
