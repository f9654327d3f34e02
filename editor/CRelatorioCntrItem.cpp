/*
 * Lists the pictures and objects embedded in a stretch of the control's text, and puts a picture
 * file into it. Listing walks the text document's blocks and fragments and turns each embedded
 * item found into a summary with its position, drawn size and data size. Insertion goes the other
 * way: the file's bytes are wrapped in a one-paragraph RTF document, which is streamed over the
 * selection.
 */
#include "editor/CRelatorioCntrItem.h"

#include "platform/richtext/CRichEditCtrl.h"
#include "platform/richtext/ConversaoTexto.h"

#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// An unlisted format gives an empty name, which Descricao turns into plain "Imagem".
const char* NomeFormato(rtf::Imagem::Formato f) {
    using F = rtf::Imagem::Formato;
    switch (f) {
    case F::Png: return "PNG";
    case F::Jpeg: return "JPEG";
    case F::Dib: return "DIB";
    case F::Bmp: return "BMP";
    case F::Wmf: return "WMF";
    case F::Emf: return "EMF";
    default: return "";
    }
}

// A picture file's format from its first bytes (the name may say anything).
rtf::Imagem::Formato FormatoArquivo(const QByteArray& b) {
    using F = rtf::Imagem::Formato;
    if (b.startsWith("\x89PNG\r\n\x1a\n")) return F::Png;
    if (b.startsWith("\xFF\xD8\xFF")) return F::Jpeg;
    if (b.startsWith("BM")) return F::Bmp;
    return F::Nenhum;
}

// No picture file worth inserting is larger (a page of 600 dpi, 32 bits, uncompressed).
constexpr qint64 kMaxBytesImagem = 256LL * 1024 * 1024;
} // namespace

// A null item leaves the defaults of the header. Only an object's size is taken here; Listar
// overwrites the size of both kinds with the one drawn.
CRelatorioCntrItem::CRelatorioCntrItem(const rtf::Embutido* pItem) {
    if (!pItem) return;
    m_tipo = pItem->tipo == rtf::Embutido::Tipo::Objeto ? Tipo::Objeto : Tipo::Imagem;
    m_strClasse = pItem->strClasse;
    m_strFormato = NomeFormato(pItem->imagem.formato);
    m_nBytes = m_tipo == Tipo::Objeto ? pItem->dadosObjeto.size() : pItem->imagem.dados.size();
    if (m_tipo == Tipo::Objeto) {
        m_nLargura = pItem->nLarguraObjeto;
        m_nAltura = pItem->nAlturaObjeto;
    }
}

std::vector<CRelatorioCntrItem> CRelatorioCntrItem::Listar(const CRichEditCtrl& ctrl, long nInicio, long nFim) {
    std::vector<CRelatorioCntrItem> itens;
    const QTextDocument* doc = ctrl.document();
    const long nTotal = long(doc->characterCount());
    // A negative or too large end means the end of the text. A start beyond the text finds no
    // valid block, so the list comes back empty.
    if (nFim < 0 || nFim > nTotal) nFim = nTotal;
    for (QTextBlock b = doc->findBlock(int(std::max(0L, nInicio))); b.isValid() && b.position() < nFim; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            richtext::PtrItem item = richtext::ItemDe(f.charFormat());
            // The walk begins with the whole block that holds nInicio, so earlier fragments of it
            // are skipped here. The end is exclusive: 5 to 6 accepts only a fragment that starts
            // at 5.
            if (!item || f.position() < nInicio || f.position() >= nFim) continue;
            CRelatorioCntrItem c(&item->dados);
            c.m_nPosicao = f.position();
            c.m_nLargura = item->LarguraTwips();
            c.m_nAltura = item->AlturaTwips();
            itens.push_back(std::move(c));
        }
    return itens;
}

bool CRelatorioCntrItem::InserirImagem(CRichEditCtrl& ctrl, const std::string& caminho) {
    QFile f(QString::fromStdString(caminho));
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0 || f.size() > kMaxBytesImagem) return false;
    const QByteArray bytes = f.readAll();
    const rtf::Imagem::Formato formato = FormatoArquivo(bytes);
    QImage imagem;
    // A known signature is not enough: the bytes must also decode, since the decoded image
    // supplies the dimensions below.
    if (formato == rtf::Imagem::Formato::Nenhum || !imagem.loadFromData(bytes) || imagem.isNull()) return false;

    rtf::Documento doc;
    rtf::Embutido e;
    e.tipo = rtf::Embutido::Tipo::Imagem;
    e.imagem.formato = formato;
    // The file's own bytes are embedded, not a re-encoding of the decoded image.
    e.imagem.dados.assign(bytes.begin(), bytes.end());
    e.imagem.nLargura = imagem.width();
    e.imagem.nAltura = imagem.height();
    // Drawn at its own size: its pixels at its own resolution, or at 96 per inch.
    const double dpmX = imagem.dotsPerMeterX() > 0 ? imagem.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = imagem.dotsPerMeterY() > 0 ? imagem.dotsPerMeterY() : 96 / 0.0254;
    // Pixels over dots per metre give metres, then inches, then twips: 192 pixels at 96 per inch
    // are 2 inches, or 2880 twips. The cap of 1e6 keeps an absurd resolution from overflowing the
    // 32-bit integer.
    e.imagem.nLarguraMeta = std::int32_t(std::min(imagem.width() / dpmX / 0.0254 * 1440, 1e6));
    e.imagem.nAlturaMeta = std::int32_t(std::min(imagem.height() / dpmY / 0.0254 * 1440, 1e6));
    doc.embutidos.push_back(std::move(e));
    rtf::Paragrafo p;
    rtf::Trecho t;
    // U+FFFC is the placeholder character for the item; nEmbutido is its index in doc.embutidos,
    // where it is the only entry.
    t.texto = u"\uFFFC";
    t.nEmbutido = 0;
    p.trechos.push_back(std::move(t));
    doc.paragrafos.push_back(std::move(p));
    ctrl.StreamIn(SF_RTF | SFF_SELECTION, rtf::EscreverRtf(doc));
    return true;
}

std::string CRelatorioCntrItem::Descricao() const {
    if (m_tipo == Tipo::Objeto) return m_strClasse.empty() ? std::string("Objeto") : m_strClasse;
    return m_strFormato.empty() ? std::string("Imagem") : "Imagem " + m_strFormato;
}
