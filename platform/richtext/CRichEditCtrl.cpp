/*
 * Gives a QTextEdit the interface of a Windows rich-edit control: character positions, CHARFORMAT
 * and PARAFORMAT records with masks, RTF and text streaming, option flags and page-by-page
 * printing. Between Qt's document and the outside stands rtf::Documento: reading fills one, which
 * replaces the whole QTextDocument or goes in at the selection, and writing and copying extract
 * one again. Format calls turn a Qt format into the rtf record, apply the masked members and turn
 * it back. m_nRevisao rises when the document changes and tells FormatRange that its laid-out copy
 * is stale. A new document goes through NovoDocumento and then TrocarDocumento, which prepare it
 * and connect its signals.
 */
#include "platform/richtext/CRichEditCtrl.h"

#include "platform/richtext/ConversaoTexto.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>

namespace {

using richtext::FormatoDe;
using richtext::FormatoQt;
using richtext::TwipsParaPixels;

// The clipboard's names for RTF: the MIME types and the name the other programs register.
const char* const kFormatosRtf[] = {"text/rtf", "application/rtf", "Rich Text Format"};
// Counted in characters, as GetTextLength counts them; LimitText falls back to it.
constexpr long kLimitePadrao = 64000;

// Calls f(fragment, first, end) for the pieces of the fragments inside [a, b).
template <class F>
void ParaCadaFragmento(const QTextDocument& doc, int a, int b, F&& f) {
    for (QTextBlock bl = doc.findBlock(a); bl.isValid() && bl.position() < b; bl = bl.next())
        for (QTextBlock::iterator it = bl.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Clips the fragment to the range: for [5, 12) and a fragment at 8 of length 10, f
            // gets 8 and 12. Paragraph marks belong to no fragment, so f does not see them and
            // callers deal with them on their own.
            const int i = std::max(a, fr.position()), z = std::min(b, fr.position() + fr.length());
            if (i < z) f(fr, i, z);
        }
}

// The paragraphs a selection touches: a selection that ends right after a paragraph mark
// does not take the following paragraph.
std::pair<QTextBlock, QTextBlock> BlocosDe(const QTextCursor& c) {
    // With "Hello", a mark and "World", the selection 0 to 6 ends at the start of the second
    // paragraph; looking up 5, the mark itself, keeps the result to the first. A bare caret has a
    // == b and gives its own paragraph twice.
    const int a = c.selectionStart(), b = c.selectionEnd();
    const QTextDocument* d = c.document();
    return {d->findBlock(a), d->findBlock(b > a ? b - 1 : b)};
}

// What a document says of its page, and its code page, from one document to another.
void CopiarPagina(const rtf::Documento& de, rtf::Documento& para) {
    para.nCodePage = de.nCodePage;
    para.nLarguraPapel = de.nLarguraPapel;
    para.nAlturaPapel = de.nAlturaPapel;
    para.nMargemEsquerda = de.nMargemEsquerda;
    para.nMargemDireita = de.nMargemDireita;
    para.nMargemSuperior = de.nMargemSuperior;
    para.nMargemInferior = de.nMargemInferior;
}

// A name that fills the whole array has no terminating zero, so the length search stops at the
// array's size.
std::string Face(const CHARFORMAT& cf) {
    return std::string(cf.szFaceName, strnlen(cf.szFaceName, sizeof cf.szFaceName));
}

// Returns the CFM_ bits of the members that differ. GetSelectionCharFormat clears these bits from
// its mask, so a bit left standing there means the member is the same over the whole selection.
std::uint32_t Diferencas(const rtf::FormatoCaracteres& a, const rtf::FormatoCaracteres& b) {
    std::uint32_t m = 0;
    if (a.bNegrito != b.bNegrito) m |= CFM_BOLD;
    if (a.bItalico != b.bItalico) m |= CFM_ITALIC;
    if (a.bSublinhado != b.bSublinhado) m |= CFM_UNDERLINE;
    if (a.bTachado != b.bTachado) m |= CFM_STRIKEOUT;
    if (a.bProtegido != b.bProtegido) m |= CFM_PROTECTED;
    if (a.nAltura != b.nAltura) m |= CFM_SIZE;
    if (a.nDeslocamento != b.nDeslocamento) m |= CFM_OFFSET;
    // Two automatic colours are equal whatever cor holds; the values are compared only when both
    // are explicit.
    if (a.bCorAutomatica != b.bCorAutomatica || (!a.bCorAutomatica && a.cor != b.cor)) m |= CFM_COLOR;
    if (a.nCharSet != b.nCharSet) m |= CFM_CHARSET;
    if (a.strFace != b.strFace || a.nPitchFamilia != b.nPitchFamilia) m |= CFM_FACE;
    return m;
}

// Fills every member whatever the mask says; the mask only tells the caller which of them hold for
// the whole range. A run without a face of its own reports facePadrao, so the record names the
// font in effect.
CHARFORMAT ParaCharFormat(const rtf::FormatoCaracteres& fc, std::uint32_t mascara, const std::string& facePadrao) {
    CHARFORMAT cf;
    cf.dwMask = mascara;
    const auto bit = [](bool b, std::uint32_t m) { return b ? m : 0u; };
    cf.dwEffects = bit(fc.bNegrito, CFE_BOLD) | bit(fc.bItalico, CFE_ITALIC) | bit(fc.bSublinhado, CFE_UNDERLINE) |
                   bit(fc.bTachado, CFE_STRIKEOUT) | bit(fc.bProtegido, CFE_PROTECTED) |
                   bit(fc.bCorAutomatica, CFE_AUTOCOLOR);
    cf.yHeight = fc.nAltura;
    cf.yOffset = fc.nDeslocamento;
    cf.crTextColor = fc.bCorAutomatica ? 0 : fc.cor;
    cf.bCharSet = fc.nCharSet;
    cf.bPitchAndFamily = fc.nPitchFamilia;
    CopiarFaceFormato(cf.szFaceName, fc.strFace.empty() ? facePadrao : fc.strFace);
    return cf;
}

// The masked members of cf into fc.
void Aplicar(rtf::FormatoCaracteres& fc, const CHARFORMAT& cf) {
    // One constant serves as mask bit and as effect bit, which relies on each CFM_ value passed
    // here being equal to its CFE_ counterpart. An effect whose mask bit is clear keeps its old
    // state.
    const auto efeito = [&](std::uint32_t m, bool& b) {
        if (cf.dwMask & m) b = (cf.dwEffects & m) != 0;
    };
    efeito(CFM_BOLD, fc.bNegrito);
    efeito(CFM_ITALIC, fc.bItalico);
    efeito(CFM_UNDERLINE, fc.bSublinhado);
    efeito(CFM_STRIKEOUT, fc.bTachado);
    efeito(CFM_PROTECTED, fc.bProtegido);
    // A height of zero or less is ignored even when the mask asks for it, so a run keeps a usable
    // size.
    if ((cf.dwMask & CFM_SIZE) && cf.yHeight > 0) fc.nAltura = cf.yHeight;
    if (cf.dwMask & CFM_OFFSET) fc.nDeslocamento = cf.yOffset;
    if (cf.dwMask & CFM_COLOR) {
        fc.bCorAutomatica = (cf.dwEffects & CFE_AUTOCOLOR) != 0;
        // An automatic colour is stored with cor at 0, and an explicit one loses its high byte, so
        // that only the three colour bytes are kept and compared.
        fc.cor = fc.bCorAutomatica ? 0 : (cf.crTextColor & 0x00FFFFFF);
    }
    if (cf.dwMask & CFM_CHARSET) fc.nCharSet = cf.bCharSet;
    if (cf.dwMask & CFM_FACE) {
        // A face longer than the record holds stays whole when the record names it cut.
        const std::string face = Face(cf);
        // The current name is cut the same way before comparing. A caller that reads the format,
        // changes only the size and writes everything back therefore does not replace a long face
        // name by its cut form.
        char cortada[32] = {};
        CopiarFaceFormato(cortada, fc.strFace);
        if (face != cortada) fc.strFace = face;
        fc.nPitchFamilia = cf.bPitchAndFamily;
    }
}

std::uint32_t Diferencas(const rtf::FormatoParagrafo& a, const rtf::FormatoParagrafo& b) {
    std::uint32_t m = 0;
    if (a.bMarcador != b.bMarcador) m |= PFM_NUMBERING;
    if (a.nRecuoInicial != b.nRecuoInicial) m |= PFM_STARTINDENT;
    if (a.nRecuoDireito != b.nRecuoDireito) m |= PFM_RIGHTINDENT;
    if (a.nDeslocamento != b.nDeslocamento) m |= PFM_OFFSET;
    if (a.alinhamento != b.alinhamento) m |= PFM_ALIGNMENT;
    if (a.tabulacoes != b.tabulacoes) m |= PFM_TABSTOPS;
    return m;
}

PARAFORMAT ParaParaFormat(const rtf::FormatoParagrafo& fp, std::uint32_t mascara) {
    PARAFORMAT pf;
    pf.dwMask = mascara;
    pf.wNumbering = fp.bMarcador ? PFN_BULLET : 0;
    pf.dxStartIndent = fp.nRecuoInicial;
    pf.dxRightIndent = fp.nRecuoDireito;
    pf.dxOffset = fp.nDeslocamento;
    // The cast here and the one back in Aplicar rely on the enumerators of rtf::Alinhamento having
    // the values of the PFA_ constants.
    pf.wAlignment = static_cast<std::uint16_t>(fp.alinhamento);
    // The record has room for MAX_TAB_STOPS stops; those beyond it are left out of the copy.
    const std::size_t n = std::min<std::size_t>(fp.tabulacoes.size(), MAX_TAB_STOPS);
    pf.cTabCount = static_cast<std::int16_t>(n);
    for (std::size_t i = 0; i < n; ++i) pf.rgxTabs[i] = fp.tabulacoes[i];
    return pf;
}

void Aplicar(rtf::FormatoParagrafo& fp, const PARAFORMAT& pf) {
    if (pf.dwMask & PFM_NUMBERING) fp.bMarcador = pf.wNumbering == PFN_BULLET;
    // An absolute indent wins when both bits are set. The relative one is added in 64 bits and
    // clamped, so extreme values cannot overflow: an indent of 720 with dxStartIndent of -360
    // becomes 360.
    if (pf.dwMask & PFM_STARTINDENT) fp.nRecuoInicial = pf.dxStartIndent;
    else if (pf.dwMask & PFM_OFFSETINDENT) // relative start indent
        fp.nRecuoInicial = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t(fp.nRecuoInicial) + pf.dxStartIndent, INT32_MIN, INT32_MAX));
    if (pf.dwMask & PFM_RIGHTINDENT) fp.nRecuoDireito = pf.dxRightIndent;
    if (pf.dwMask & PFM_OFFSET) fp.nDeslocamento = pf.dxOffset;
    // A value outside the PFA_ range leaves the paragraph's alignment as it was, instead of
    // putting a number in the enumeration that it does not name.
    if ((pf.dwMask & PFM_ALIGNMENT) && pf.wAlignment >= PFA_LEFT && pf.wAlignment <= PFA_JUSTIFY)
        fp.alinhamento = static_cast<rtf::Alinhamento>(pf.wAlignment);
    if (pf.dwMask & PFM_TABSTOPS) {
        fp.tabulacoes.clear();
        // The count is signed and comes from the caller, so it is held to the array's bounds. As
        // the old stops are already cleared, a count of zero or less removes them all.
        const int n = std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS);
        for (int i = 0; i < n; ++i) fp.tabulacoes.push_back(pf.rgxTabs[i] & 0x00FFFFFF); // high byte: the kind
    }
}

} // namespace

// The copy of the text laid out for a device, kept while the text, the device's resolution
// and the width stay the same, so that printing page after page lays it out once.
struct CRichEditCtrl::Impressao {
    QTextDocument doc;
    // A single pixel is enough: the layout takes only the resolution from this image, and the page
    // itself is drawn on the caller's painter.
    QImage dispositivo{1, 1, QImage::Format_RGB32};
    // Value of m_nRevisao when the copy was made; a different value now means the text has changed
    // since.
    quint64 revisao = 0;
    int dpiX = 0, dpiY = 0;
    int largura = 0; // pixels
    // The range copied, in positions of the control's document. A position pos there is pos - base
    // in doc.
    long base = 0, fim = 0;
};

CRichEditCtrl::CRichEditCtrl(QWidget* pai) : QTextEdit(pai) {
    m_nDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // In twips, twentieths of a point: 200 is 10 points.
    m_fcPadrao.nAltura = 200;
    m_fcPadrao.strFace = font().family().toStdString();
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // m_nDpi and m_fcPadrao have to be set by now, because NovoDocumento reads both. The cursor
    // signals are connected afterwards, so setting up the first document sends no SelChange.
    TrocarDocumento(NovoDocumento());
    setCurrentCharFormat(FormatoQt(m_fcPadrao));
    connect(this, &QTextEdit::cursorPositionChanged, this, &CRichEditCtrl::AoMudarCursor);
    connect(this, &QTextEdit::selectionChanged, this, &CRichEditCtrl::AoMudarCursor);
}

CRichEditCtrl::~CRichEditCtrl() = default;

QTextDocument* CRichEditCtrl::NovoDocumento() const {
    // The control becomes the parent, which is how TrocarDocumento later recognises a document
    // that it has to delete. The const_cast is there because a parent must be non-const while this
    // method is const.
    auto* d = new QTextDocument(const_cast<CRichEditCtrl*>(this));
    richtext::PrepararDocumento(*d, m_nDpi);
    d->setDefaultFont(FormatoQt(m_fcPadrao).font());
    QTextOption o = d->defaultTextOption();
    o.setWrapMode(wordWrapMode());
    d->setDefaultTextOption(o);
    AplicarRetangulo(*d);
    return d;
}

// A whole new text goes into a document of its own, filled before the control shows it, so
// that it is laid out once and lazily instead of paragraph by paragraph.
void CRichEditCtrl::TrocarDocumento(QTextDocument* novo) {
    richtext::RegistrarDesenho(*novo);
    // setDocument may already delete the document it replaces, and the QPointer then turns null.
    // One that is still alive and is a child of this control is deleted here, so that replaced
    // documents do not pile up.
    QPointer<QTextDocument> velho = document();
    setDocument(novo);
    if (velho && velho != novo && velho->parent() == this) delete velho;
    // The connection belongs to this one document, so each new document needs its own. Without it
    // edits would neither reach the listeners of Change nor make FormatRange drop its copy.
    connect(novo, &QTextDocument::contentsChanged, this, [this] {
        ++m_nRevisao;
        emit Change();
    });
    // Filling took place before the connection existed, so the new text is counted here. Change is
    // left to the caller, as DefinirDocumento does.
    ++m_nRevisao;
    // In the fixed-width mode the wrap width includes the root frame's margins, which belong to
    // the document just put in.
    AplicarQuebra();
}

// ---- selection and text

void CRichEditCtrl::GetSel(long& nInicio, long& nFim) const {
    const QTextCursor c = textCursor();
    nInicio = c.selectionStart();
    nFim = c.selectionEnd();
}

CHARRANGE CRichEditCtrl::GetSel() const {
    CHARRANGE cr;
    GetSel(cr.cpMin, cr.cpMax);
    return cr;
}

void CRichEditCtrl::SetSel(long nInicio, long nFim) {
    const long n = GetTextLength();
    QTextCursor c = textCursor();
    if (nInicio < 0) { // no selection: the caret stays where the selection ended
        c.clearSelection();
    } else {
        // A negative end or one past the text means the end of the text: with 10 characters, (0,
        // -1) selects everything and (4, 99) selects 4 to 10. The caret goes to nFim, so an end
        // before the start gives a selection with the caret in front.
        if (nFim < 0 || nFim > n) nFim = n;
        nInicio = std::min(nInicio, n);
        c.setPosition(static_cast<int>(nInicio));
        c.setPosition(static_cast<int>(nFim), QTextCursor::KeepAnchor);
    }
    setTextCursor(c);
}

std::string CRichEditCtrl::GetSelText() const {
    return rtf::Utf16ParaUtf8(rtf::TextoDeDocumento(ObterDocumento(true)));
}

void CRichEditCtrl::ReplaceSel(std::string_view utf8, bool bCanUndo) {
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The pair has to go first; replacing the lone \r before it would turn one line break into two
    // paragraph marks. A vertical tab becomes a line break inside the paragraph.
    s.replace(u"\r\n"_qs, u"\n"_qs);
    s.replace(u'\r', u'\n');
    s.replace(u'\v', QChar::LineSeparator);
    // Counted after the line breaks are reduced, so each costs one character of the limit. What
    // does not fit is cut from the end, with a beep, and the rest still goes in.
    const long n = Espaco(s.size());
    if (n < s.size()) {
        s.truncate(n);
        QApplication::beep();
    }
    QTextCursor c = textCursor();
    // A replacement that cannot be undone leaves nothing earlier to undo either.
    if (!bCanUndo) document()->setUndoRedoEnabled(false);
    // Turning undo off has cleared the stacks, and the insertion itself is not recorded. Undo is
    // turned on again right after it, so later edits start a fresh history.
    c.insertText(s);
    document()->setUndoRedoEnabled(true);
    setTextCursor(c);
}

// Qt counts a closing paragraph mark even in an empty document, which is taken off here; the marks
// between paragraphs count one each.
long CRichEditCtrl::GetTextLength() const { return document()->characterCount() - 1; }

int CRichEditCtrl::GetLineCount() const {
    document()->documentLayout()->blockBoundingRect(document()->lastBlock()); // lays it all out
    int n = 0;
    // A block without laid-out lines still counts as one, so an empty control has one line.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        n += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    return n;
}

void CRichEditCtrl::HideSelection(bool bOcultar) {
    // Hiding twice must not save the palette again: the second copy would already have the hidden
    // colours, and showing the selection could no longer bring back the real ones.
    if (bOcultar == m_bSelecaoOculta) return;
    m_bSelecaoOculta = bOcultar;
    QPalette p = palette();
    if (bOcultar) {
        m_paletaSelecao = p;
        p.setColor(QPalette::Highlight, p.color(QPalette::Base));
        p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    } else {
        p = m_paletaSelecao;
    }
    setPalette(p);
}

unsigned CRichEditCtrl::GetSelectionType() const {
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return SEL_EMPTY;
    int nObjetos = 0, nTexto = 0;
    ParaCadaFragmento(*document(), c.selectionStart(), c.selectionEnd(), [&](const QTextFragment& fr, int a, int z) {
        (richtext::ItemDe(fr.charFormat()) ? nObjetos : nTexto) += z - a;
    });
    // What is neither object nor fragment text must be paragraph marks, which count as text. Two
    // letters, a mark and one object have length 4: nObjetos is 1, nTexto goes from 2 to 3, and
    // the result is text, several characters and one object.
    nTexto += static_cast<int>(c.selectionEnd() - c.selectionStart()) - nObjetos - nTexto; // paragraph marks
    unsigned t = 0;
    if (nTexto > 0) t |= SEL_TEXT | (nTexto > 1 ? SEL_MULTICHAR : 0u);
    if (nObjetos == 1) t |= SEL_OBJECT;
    else if (nObjetos > 1) t |= SEL_MULTIOBJECT;
    return t;
}

QPoint CRichEditCtrl::GetCharPos(long nCaractere) const {
    QTextCursor c(document());
    // A position outside the text is moved to its nearest end. The point is in viewport
    // coordinates, so it changes as the control scrolls.
    c.setPosition(static_cast<int>(std::clamp(nCaractere, 0L, GetTextLength())));
    return cursorRect(c).topLeft();
}

long CRichEditCtrl::Espaco(long nInserir) const {
    const QTextCursor c = textCursor();
    // The selection is about to be replaced, so its characters count as free. With a limit of 100,
    // 98 characters and 5 selected there is room for 7; a request for 10 gets 7. Text already over
    // the limit, which DefinirDocumento does not check, leaves a negative figure that the clamp
    // turns into 0.
    const long livre = m_nLimite - (GetTextLength() - (c.selectionEnd() - c.selectionStart()));
    return std::clamp(livre, 0L, nInserir);
}

// ---- formats

std::uint32_t CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const {
    const QTextCursor c = textCursor();
    rtf::FormatoCaracteres ref;
    // Starts with all bits and loses those in which some fragment differs from the first one.
    // Comparing with the first is enough: members equal to it everywhere are equal to each other.
    std::uint32_t mascara = CFM_ALL_QRX;
    if (!c.hasSelection()) {
        ref = FormatoDe(c.charFormat());
    } else {
        bool bPrimeiro = true;
        // Fragments with the same index share one format, so a long selection with few formats
        // needs few conversions and comparisons.
        std::vector<int> vistos; // format indices already compared
        ParaCadaFragmento(*document(), c.selectionStart(), c.selectionEnd(), [&](const QTextFragment& fr, int, int) {
            const int idx = fr.charFormatIndex();
            if (std::find(vistos.begin(), vistos.end(), idx) != vistos.end()) return;
            vistos.push_back(idx);
            const rtf::FormatoCaracteres fc = FormatoDe(fr.charFormat());
            if (bPrimeiro) {
                ref = fc;
                bPrimeiro = false;
            } else {
                mascara &= ~Diferencas(ref, fc);
            }
        });
        if (bPrimeiro) ref = FormatoDe(c.charFormat()); // only paragraph marks
    }
    // Members whose bit was cleared still carry the first fragment's value; callers have to go by
    // the mask.
    cf = ParaCharFormat(ref, mascara, m_fcPadrao.strFace);
    return mascara;
}

bool CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& cf) {
    QTextCursor c = textCursor();
    if (!c.hasSelection()) {
        // With only a caret there is no text to change, so the format is set for what is typed
        // next.
        rtf::FormatoCaracteres fc = FormatoDe(c.charFormat());
        Aplicar(fc, cf);
        const QTextCharFormat f = FormatoQt(fc);
        if (c.block().length() == 1) c.setBlockCharFormat(f); // an empty paragraph's mark
        setCurrentCharFormat(f);
        return true;
    }
    struct Pedaco {
        int a, z, idx;
    };
    // The pieces are gathered before anything is written, because setting a format can split or
    // join the fragments being walked. The positions stay good, since formatting does not change
    // the length of the text.
    std::vector<Pedaco> pedacos;
    // One new format for each old format index. Each starts from its own old format, so members
    // outside the mask stay different from run to run.
    std::map<int, QTextCharFormat> novos;
    ParaCadaFragmento(*document(), c.selectionStart(), c.selectionEnd(), [&](const QTextFragment& fr, int a, int z) {
        const int idx = fr.charFormatIndex();
        pedacos.push_back({a, z, idx});
        if (novos.count(idx)) return;
        const QTextCharFormat antigo = fr.charFormat();
        rtf::FormatoCaracteres fc = FormatoDe(antigo);
        Aplicar(fc, cf);
        const richtext::PtrItem item = richtext::ItemDe(antigo);
        // An embedded item lives in its character format. FormatoQt is given only fc and could not
        // carry it over, so the item's format is built again with the item in it.
        novos[idx] = item ? richtext::FormatoItem(fc, item) : FormatoQt(fc);
    });
    QTextCursor w(document());
    // Everything up to endEditBlock is one step for undo, the text and the empty paragraphs
    // together.
    w.beginEditBlock();
    for (const Pedaco& p : pedacos) {
        w.setPosition(p.a);
        w.setPosition(p.z, QTextCursor::KeepAnchor);
        w.setCharFormat(novos[p.idx]);
    }
    // Empty paragraphs inside the selection take the format too.
    const auto [primeiro, ultimo] = BlocosDe(c);
    for (QTextBlock b = primeiro; b.isValid(); b = b.next()) {
        if (b.length() == 1) {
            rtf::FormatoCaracteres fc = FormatoDe(b.charFormat());
            Aplicar(fc, cf);
            w.setPosition(b.position());
            w.setBlockCharFormat(FormatoQt(fc));
        }
        if (b == ultimo) break;
    }
    w.endEditBlock();
    return true;
}

std::uint32_t CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const {
    cf = ParaCharFormat(m_fcPadrao, CFM_ALL_QRX, m_fcPadrao.strFace);
    return CFM_ALL_QRX;
}

bool CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT& cf) {
    // Kept beside the document as well, since NovoDocumento gives these values to the documents
    // that later replace this one.
    Aplicar(m_fcPadrao, cf);
    const QTextCharFormat f = FormatoQt(m_fcPadrao);
    document()->setDefaultFont(f.font());
    if (GetTextLength() == 0) { // an empty control types in the default format
        QTextCursor c(document());
        c.setBlockCharFormat(f);
        setCurrentCharFormat(f);
    }
    return true;
}

std::uint32_t CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const {
    const auto [primeiro, ultimo] = BlocosDe(textCursor());
    const rtf::FormatoParagrafo ref = richtext::FormatoDe(primeiro.blockFormat());
    // Bits are only cleared from here on, so the loop stops as soon as none is left. The values
    // returned are the first paragraph's.
    std::uint32_t mascara = PFM_ALL_QRX;
    if (primeiro != ultimo)
        for (QTextBlock b = primeiro.next(); b.isValid() && mascara; b = b.next()) {
            mascara &= ~Diferencas(ref, richtext::FormatoDe(b.blockFormat()));
            if (b == ultimo) break;
        }
    pf = ParaParaFormat(ref, mascara);
    return mascara;
}

bool CRichEditCtrl::SetParaFormat(const PARAFORMAT& pf) {
    const auto [primeiro, ultimo] = BlocosDe(textCursor());
    QTextCursor w(document());
    w.beginEditBlock();
    for (QTextBlock b = primeiro; b.isValid(); b = b.next()) {
        // Each paragraph starts from its own format: centring two paragraphs indented by 0 and 720
        // keeps both indents. Writing a block format adds and removes no blocks, so walking on
        // with next() still works.
        rtf::FormatoParagrafo fp = richtext::FormatoDe(b.blockFormat());
        Aplicar(fp, pf);
        w.setPosition(b.position());
        w.setBlockFormat(richtext::FormatoQt(fp, richtext::ResolucaoDe(*document())));
        if (b == ultimo) break;
    }
    w.endEditBlock();
    return true;
}

// ---- the model

rtf::Documento CRichEditCtrl::ObterDocumento(bool bSelecao) const {
    const QTextCursor c = textCursor();
    rtf::Documento d = bSelecao ? richtext::ExtrairDocumento(*document(), c.selectionStart(), c.selectionEnd())
                                : richtext::ExtrairDocumento(*document());
    // The page and code page are kept in m_pagina and not in the QTextDocument, so they are added
    // to every extract; that is how the values of an RTF that was read come out again when
    // writing.
    CopiarPagina(m_pagina, d);
    return d;
}

void CRichEditCtrl::DefinirDocumento(rtf::Documento doc) {
    // Has to come before the document is moved into PreencherDocumento.
    CopiarPagina(doc, m_pagina);
    QTextDocument* novo = NovoDocumento();
    novo->setUndoRedoEnabled(false); // a text read is not an edit to undo
    richtext::PreencherDocumento(*novo, std::move(doc));
    novo->setUndoRedoEnabled(true);
    novo->setModified(false);
    TrocarDocumento(novo);
    // GetSel cannot return this pair, so the call below reports the new selection even when its
    // numbers equal those of the old text.
    m_selAnterior = {-1, -1};
    AoMudarCursor();
    // The text went in before TrocarDocumento connected contentsChanged, so the change is
    // announced here.
    emit Change();
}

// ---- streaming

namespace {
// Past this many characters an insertion is laid out afresh, lazily, instead of line by line.
constexpr std::size_t kInsercaoGrande = 20000;
// Counts a mark for every paragraph, the last one included: "ab" and "c" give 2 + 3 = 5. The
// inserted text has one less, which InserirNaSelecao takes off.
std::size_t Caracteres(const rtf::Documento& d) {
    std::size_t n = d.paragrafos.size();
    for (const auto& p : d.paragrafos)
        for (const auto& t : p.trechos) n += t.texto.size();
    return n;
}
// Keeps the first n characters (a paragraph mark counts one).
void Truncar(rtf::Documento& d, std::size_t n) {
    for (std::size_t i = 0; i < d.paragrafos.size(); ++i) {
        auto& trechos = d.paragrafos[i].trechos;
        for (std::size_t j = 0; j < trechos.size(); ++j) {
            // Traced for "abc" and "de" with n = 4: "abc" leaves 1, its mark leaves 0, and "de" is
            // cut to nothing, so "abc" and its mark remain. With n = 3 the first run is not
            // shorter than n, and the text ends after "abc" without a mark.
            if (trechos[j].texto.size() < n) {
                n -= trechos[j].texto.size();
                continue;
            }
            trechos[j].texto.resize(n);
            trechos.resize(j + 1);
            d.paragrafos.resize(i + 1);
            return;
        }
        // A run passed over leaves at least 1 of n, so n is 0 here only for a paragraph without
        // runs.
        if (n == 0 || i + 1 == d.paragrafos.size()) { // no room for the mark: the paragraph ends the text
            d.paragrafos.resize(i + 1);
            return;
        }
        --n;
    }
}

} // namespace

void CRichEditCtrl::InserirNaSelecao(rtf::Documento d) {
    QTextCursor c = textCursor();
    QTextDocument* doc = document();
    // The text limit holds for what is pasted too: the part that fits goes in.
    const std::size_t nTotal = Caracteres(d) - 1; // the last paragraph has no mark
    // The cap keeps the count within long, which is narrower than size_t on some platforms.
    const std::size_t nCabe = static_cast<std::size_t>(Espaco(static_cast<long>(std::min<std::size_t>(nTotal, LONG_MAX))));
    if (nCabe < nTotal) {
        Truncar(d, nCabe);
        QApplication::beep();
    }
    if (Caracteres(d) < kInsercaoGrande) {
        richtext::InserirDocumento(c, std::move(d));
        setTextCursor(c);
        return;
    }
    // Qt lays an insertion out at once, every line of it; without a layout the text goes in
    // (and onto the undo stack) at once, and the new layout lays it out as it is shown.
    const bool bSinais = doc->blockSignals(true);
    doc->setDocumentLayout(nullptr);
    richtext::InserirDocumento(c, std::move(d));
    doc->blockSignals(bSinais);
    richtext::RegistrarDesenho(*doc); // a new layout, of the whole text, lazily
    setTextCursor(c);
    // Stands in for the contentsChanged that was blocked, and comes after the layout and caret are
    // in place, so that a listener of Change finds the control complete.
    ++m_nRevisao;
    emit Change();
}

rtf::ResultadoLeitura CRichEditCtrl::StreamIn(int nFormato, std::string_view dados, rtf::Codificacao cod,
                                              std::string* pErro) {
    const bool bSelecao = (nFormato & SFF_SELECTION) != 0;
    rtf::Documento d;
    rtf::ResultadoLeitura r = rtf::ResultadoLeitura::Ok;
    if (nFormato & SF_RTF) {
        std::string erro;
        r = rtf::LerRtf(dados, d, erro);
        if (pErro) *pErro = erro;
        // A refused RTF returns before anything in the control is touched, which
        // insertFromMimeData counts on to try another format. Any other result goes on with what
        // was read.
        if (r == rtf::ResultadoLeitura::Recusado) return r;
    } else {
        // Text takes the format of where it goes.
        const QTextCursor c = bSelecao ? textCursor() : QTextCursor(document());
        // Read before the insertion or replacement, while the old formats still exist. When the
        // whole text is replaced, the formats at its start are taken.
        const rtf::FormatoCaracteres fc = FormatoDe(c.charFormat());
        const rtf::FormatoParagrafo fp = richtext::FormatoDe(c.blockFormat());
        d = rtf::DocumentoDeTexto(rtf::DecodificarTexto(dados, cod));
        for (rtf::Paragrafo& p : d.paragrafos) {
            p.fp = fp;
            // An empty paragraph gets an empty run, so that it too has something to carry the
            // character format.
            if (p.trechos.empty()) p.trechos.emplace_back();
            for (rtf::Trecho& t : p.trechos) t.fc = fc;
        }
    }
    if (bSelecao) {
        // An insertion leaves m_pagina alone: the page of a pasted RTF does not become the
        // control's page.
        InserirNaSelecao(std::move(d));
    } else {
        if (!(nFormato & SF_RTF)) { // text keeps the page of the document it replaces
            // DefinirDocumento copies the page of d into m_pagina, so d must first hold the
            // current one.
            CopiarPagina(m_pagina, d);
        }
        DefinirDocumento(std::move(d));
    }
    return r;
}

std::string CRichEditCtrl::StreamOut(int nFormato, rtf::Codificacao cod) const {
    const bool bSelecao = (nFormato & SFF_SELECTION) != 0;
    // cod has a part only in plain text; the RTF writer gets the code page inside the document.
    if (nFormato & SF_RTF) return rtf::EscreverRtf(ObterDocumento(bSelecao));
    return rtf::CodificarTexto(rtf::TextoDeDocumento(ObterDocumento(bSelecao)), cod);
}

// ---- clipboard

QMimeData* CRichEditCtrl::createMimeDataFromSelection() const {
    // A hook that returns null declines, and the usual formats are built. The caller takes
    // ownership of what is returned here, the hook's object included.
    if (m_ganchoCopia)
        if (QMimeData* dados = m_ganchoCopia(GetSel())) return dados;
    auto* m = new QMimeData;
    const QByteArray rtf = QByteArray::fromStdString(StreamOut(SF_RTF | SFF_SELECTION));
    // The same bytes go under each name, since a receiving program may look for just one of them.
    for (const char* f : kFormatosRtf) m->setData(QString::fromLatin1(f), rtf);
    m->setText(QString::fromStdString(GetSelText()));
    return m;
}

bool CRichEditCtrl::canInsertFromMimeData(const QMimeData* dados) const {
    if (!dados || isReadOnly()) return false;
    for (const char* f : kFormatosRtf)
        if (dados->hasFormat(QString::fromLatin1(f))) return true;
    return dados->hasText();
}

void CRichEditCtrl::insertFromMimeData(const QMimeData* dados) {
    if (!dados || isReadOnly()) return;
    // A hook that returns true has dealt with the data itself, and nothing more is inserted.
    if (m_ganchoColagem && m_ganchoColagem(dados)) return;
    for (const char* f : kFormatosRtf) {
        if (!dados->hasFormat(QString::fromLatin1(f))) continue;
        const QByteArray rtf = dados->data(QString::fromLatin1(f));
        // A refusal leaves the text as it was, so the next name is tried and in the end the plain
        // text.
        if (StreamIn(SF_RTF | SFF_SELECTION, std::string_view(rtf.constData(), rtf.size())) !=
            rtf::ResultadoLeitura::Recusado)
            return;
    }
    if (dados->hasText()) ReplaceSel(dados->text().toStdString(), true);
}

void CRichEditCtrl::Copy() { copy(); }
void CRichEditCtrl::Cut() { cut(); }
void CRichEditCtrl::Paste() { paste(); }
void CRichEditCtrl::Clear() {
    QTextCursor c = textCursor();
    c.removeSelectedText();
    setTextCursor(c);
}
bool CRichEditCtrl::CanPaste() const {
    const QClipboard* c = QGuiApplication::clipboard();
    // Read-only control and clipboard content are judged together by canInsertFromMimeData, so
    // this agrees with what a paste would accept.
    return c && canInsertFromMimeData(c->mimeData());
}

// ---- editing state

bool CRichEditCtrl::CanUndo() const { return document()->isUndoAvailable(); }
bool CRichEditCtrl::CanRedo() const { return document()->isRedoAvailable(); }
bool CRichEditCtrl::Undo() {
    if (!CanUndo()) return false;
    undo();
    return true;
}
bool CRichEditCtrl::Redo() {
    if (!CanRedo()) return false;
    redo();
    return true;
}
void CRichEditCtrl::EmptyUndoBuffer() { document()->clearUndoRedoStacks(); }
bool CRichEditCtrl::GetModify() const { return document()->isModified(); }
void CRichEditCtrl::SetModify(bool b) { document()->setModified(b); }
// Text already longer than the new limit stays; only later insertions meet it, through Espaco.
void CRichEditCtrl::LimitText(long n) { m_nLimite = n > 0 ? n : kLimitePadrao; }

bool CRichEditCtrl::SetReadOnly(bool b) {
    setReadOnly(b);
    // The flag and the widget's state are set together, so that GetOptions reports what the
    // control does; SetOptions keeps the same rule from the other side.
    m_nOpcoes = b ? (m_nOpcoes | ECO_READONLY) : (m_nOpcoes & ~ECO_READONLY);
    return true;
}

unsigned CRichEditCtrl::GetOptions() const { return m_nOpcoes; }

void CRichEditCtrl::SetOptions(int nOperacao, unsigned n) {
    unsigned o = m_nOpcoes;
    // For example, ECOOP_AND with ~ECO_READONLY clears that bit alone and makes the control
    // editable. An unknown operation returns before anything is changed.
    switch (nOperacao) {
    case ECOOP_SET: o = n; break;
    case ECOOP_OR: o |= n; break;
    case ECOOP_AND: o &= n; break;
    case ECOOP_XOR: o ^= n; break;
    default: return;
    }
    m_nOpcoes = o;
    setReadOnly((o & ECO_READONLY) != 0);
}

long CRichEditCtrl::FindText(unsigned nFlags, FINDTEXTEX& ft) const {
    const QString s = QString::fromUtf8(ft.lpstrText.data(), static_cast<qsizetype>(ft.lpstrText.size()));
    // Set before the first return, so every failed search leaves this pair.
    ft.chrgText = {-1, -1};
    if (s.isEmpty()) return -1;
    QTextDocument::FindFlags f;
    if (nFlags & FR_MATCHCASE) f |= QTextDocument::FindCaseSensitively;
    if (nFlags & FR_WHOLEWORD) f |= QTextDocument::FindWholeWords;
    const long n = GetTextLength();
    const long inicio = std::clamp(ft.chrg.cpMin, 0L, n);
    // cpMin is where the search starts and cpMax where it must stop, so searching upwards cpMax is
    // the smaller one. A negative cpMax leaves the search open to the end of the text, or to its
    // beginning when going up.
    const long limite = ft.chrg.cpMax < 0 ? (nFlags & FR_DOWN ? n : 0) : std::min(ft.chrg.cpMax, n);
    if (!(nFlags & FR_DOWN)) f |= QTextDocument::FindBackward;
    const QTextCursor c = document()->find(s, static_cast<int>(inicio), f);
    if (c.isNull()) return -1;
    const long a = c.selectionStart(), z = c.selectionEnd();
    // find gives the match nearest to the start, so when that one crosses the limit there is none
    // in range. Searching up from 50 to 20, a match at 15 to 18 is refused.
    if ((nFlags & FR_DOWN) ? z > limite : a < limite) return -1;
    ft.chrgText = {a, z};
    return a;
}

// ---- layout

bool CRichEditCtrl::SetTargetDevice(QPaintDevice*, long nLarguraLinha) {
    // 0 wraps at the window, 1 turns wrapping off and a larger number is a line width in twips.
    // The upper bound keeps the conversion to pixels within int.
    m_nLarguraLinha = std::clamp(nLarguraLinha, 0L, long(1) << 20);
    AplicarQuebra();
    return true;
}

void CRichEditCtrl::AplicarQuebra() {
    if (m_nLarguraLinha == 1) {
        setLineWrapMode(NoWrap);
    } else if (m_nLarguraLinha == 0) {
        setLineWrapMode(WidgetWidth);
    } else {
        const QTextFrameFormat f = document()->rootFrame()->frameFormat();
        setLineWrapMode(FixedPixelWidth);
        // Qt's width includes the frame's margins, so they are added for the text itself to get
        // the width asked for: 1440 twips at 96 dpi are 96 pixels, and with margins of 10 and 10
        // the setting is 116.
        setLineWrapColumnOrWidth(TwipsParaPixels(m_nLarguraLinha, m_nDpi) + int(f.leftMargin() + f.rightMargin()));
    }
}

void CRichEditCtrl::GetRect(QRect& r) const {
    const QRect v = viewport()->rect();
    // Worked out from the margins in force, the reverse of AplicarRetangulo, so it gives a usable
    // rectangle even when SetRect was not called.
    const QTextFrameFormat f = document()->rootFrame()->frameFormat();
    r = QRect(QPoint(int(f.leftMargin()), int(f.topMargin())),
              QPoint(v.right() - int(f.rightMargin()), v.bottom() - int(f.bottomMargin())));
}

void CRichEditCtrl::SetRect(const QRect& r) {
    m_rectFormatacao = r;
    AplicarRetangulo();
}

void CRichEditCtrl::AplicarRetangulo() {
    AplicarRetangulo(*document());
    // The wrap width is computed from the margins just set, so this order matters.
    AplicarQuebra();
}

void CRichEditCtrl::AplicarRetangulo(QTextDocument& doc) const {
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    const QRect v = viewport()->rect();
    const QRect& r = m_rectFormatacao;
    // A null rectangle means the whole viewport, with no margins. Otherwise a viewport ending at
    // 399 and a rectangle ending at 379 give a right margin of 20; a rectangle reaching past the
    // viewport gives 0, not a negative margin.
    const auto limitar = [&](int x) { return r.isNull() ? 0 : std::clamp(x, 0, 1 << 14); };
    f.setLeftMargin(limitar(r.left()));
    f.setTopMargin(limitar(r.top()));
    f.setRightMargin(limitar(v.right() - r.right()));
    f.setBottomMargin(limitar(v.bottom() - r.bottom()));
    // Setting a frame format counts as a change to the document and lays it out again, so an equal
    // one is not set; resizing comes through here often.
    if (f != doc.rootFrame()->frameFormat()) doc.rootFrame()->setFrameFormat(f);
}

// Handles one page from cpMin on and returns the position where the next one begins, which the
// caller passes as the next cpMin until the end is reached. Without bExibir it only measures and
// writes the height used into rc.bottom.
long CRichEditCtrl::FormatRange(FORMATRANGE* pfr, bool bExibir) {
    if (!pfr) { // the rich-edit way of freeing the cached layout
        m_pImpressao.reset();
        return 0;
    }
    // Lines are broken for the target device, or for the painter's own device when no target is
    // given, or else at the control's resolution.
    QPaintDevice* alvo = pfr->hdcTarget ? pfr->hdcTarget : (pfr->hdc ? pfr->hdc->device() : nullptr);
    const int dpiX = alvo && alvo->logicalDpiX() > 0 ? alvo->logicalDpiX() : m_nDpi;
    const int dpiY = alvo && alvo->logicalDpiY() > 0 ? alvo->logicalDpiY() : m_nDpi;
    const long total = GetTextLength();
    const long fim = pfr->chrg.cpMax < 0 || pfr->chrg.cpMax > total ? total : pfr->chrg.cpMax;
    const long inicio = std::clamp(pfr->chrg.cpMin, 0L, fim);
    const auto px = [](std::int64_t twips, int dpi) {
        // At least one pixel, so an empty or inverted rectangle still gives the layout a width.
        // 1440 twips at 600 dpi are 600 pixels.
        return static_cast<int>(std::clamp<std::int64_t>(TwipsParaPixels(twips, dpi), 1, 1 << 22));
    };
    const int largura = px(std::int64_t(pfr->rc.right) - pfr->rc.left, dpiX);
    const int altura = px(std::int64_t(pfr->rc.bottom) - pfr->rc.top, dpiY);

    // The laid-out copy: reused while it holds the range from a line start on.
    Impressao* I = m_pImpressao.get();
    // Tells whether pos begins a line in the copy. A page that starts in the middle of a line
    // needs other line breaks, hence a new copy laid out from that point.
    const auto inicioDeLinha = [&](long pos) {
        const QTextBlock b = I->doc.findBlock(static_cast<int>(pos - I->base));
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() == 0) return false;
        return l->lineForTextPosition(static_cast<int>(pos - I->base) - b.position()).textStart() ==
               static_cast<int>(pos - I->base) - b.position();
    };
    // The order of the tests matters: the copy must exist before its members are read, and inicio
    // must not lie before base when inicioDeLinha subtracts it. A caller that keeps cpMax and the
    // width the same from page to page gets the copy reused.
    if (!I || I->revisao != m_nRevisao || I->dpiX != dpiX || I->dpiY != dpiY || I->largura != largura ||
        I->fim != fim || inicio < I->base || !inicioDeLinha(inicio)) {
        m_pImpressao = std::make_unique<Impressao>();
        I = m_pImpressao.get();
        I->revisao = m_nRevisao;
        I->dpiX = dpiX;
        I->dpiY = dpiY;
        I->largura = largura;
        I->base = inicio;
        I->fim = fim;
        // QImage takes dots per metre, and an inch is 0.0254 m: 600 dpi become 23622.
        I->dispositivo.setDotsPerMeterX(qRound(dpiX / 0.0254));
        I->dispositivo.setDotsPerMeterY(qRound(dpiY / 0.0254));
        I->doc.setUndoRedoEnabled(false);
        richtext::PrepararDocumento(I->doc, dpiX);
        I->doc.setDefaultFont(document()->defaultFont());
        QTextOption o = I->doc.defaultTextOption();
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        I->doc.setDefaultTextOption(o);
        I->doc.setTextWidth(largura);
        richtext::RegistrarDesenho(I->doc);
        // The paint device belongs to the layout, so it is set once RegistrarDesenho has run, and
        // before the text goes in, so that lines are measured at the target's resolution.
        I->doc.documentLayout()->setPaintDevice(&I->dispositivo);
        richtext::PreencherDocumento(I->doc, richtext::ExtrairDocumento(*document(), int(inicio), int(fim)));
        I->doc.documentLayout()->blockBoundingRect(I->doc.lastBlock()); // lay it all out now
    }
    QTextDocument& doc = I->doc;
    const int rel = static_cast<int>(inicio - I->base);
    const int relFim = static_cast<int>(fim - I->base);

    // Whole lines from the first one on while they fit; at least one, so a page always moves on.
    QTextBlock b = doc.findBlock(rel);
    const QTextLayout* l = b.layout();
    int nLinha = l && l->lineCount() ? l->lineForTextPosition(rel - b.position()).lineNumber() : 0;
    if (nLinha < 0) nLinha = 0;
    const auto topo = [](const QTextBlock& bl, int n) {
        return bl.layout()->position().y() + bl.layout()->lineAt(n).y();
    };
    // Top of the page's first line in the copy; heights on this page are measured from here, since
    // later pages begin far down the same layout.
    const qreal y0 = l && l->lineCount() ? topo(b, nLinha) : 0;
    qreal yFim = y0;
    // Stands when the loop runs out of lines, that is, when all the rest fits on this page.
    long proximo = fim;
    bool bAlguma = false;
    std::vector<std::pair<const QTextLayout*, int>> linhas; // what this page shows
    for (; b.isValid() && b.position() <= relFim; b = b.next(), nLinha = 0) {
        const QTextLayout* tl = b.layout();
        if (!tl) continue;
        for (; nLinha < tl->lineCount(); ++nLinha) {
            const QTextLine linha = tl->lineAt(nLinha);
            const int pos = b.position() + linha.textStart();
            // A line that starts at relFim holds nothing of the range, such as the empty paragraph
            // after a final mark. It is taken only when the page has no line yet, so an empty
            // range still measures one line.
            if (pos >= relFim && bAlguma) break;
            const qreal fundo = tl->position().y() + linha.y() + linha.height();
            // With y0 at 3000 and altura 1000, a line whose bottom is at 4010 begins the next
            // page. The first line is exempt, or a line taller than the page would return the same
            // position for ever.
            if (bAlguma && fundo - y0 > altura) {
                proximo = I->base + pos;
                goto fora;
            }
            yFim = fundo;
            bAlguma = true;
            linhas.emplace_back(tl, nLinha);
        }
    }
fora:
    if (bExibir && pfr->hdc) {
        QPainter& p = *pfr->hdc;
        p.save();
        // Laid out at the target's resolution, drawn on the painter's (a preview draws smaller).
        const QPaintDevice* d = p.device();
        p.scale(d && d->logicalDpiX() > 0 ? qreal(d->logicalDpiX()) / dpiX : 1.0,
                d && d->logicalDpiY() > 0 ? qreal(d->logicalDpiY()) / dpiY : 1.0);
        // After the scaling, so these offsets are in pixels of the layout. Taking off y0 brings
        // the page's first line to the top of the rectangle.
        p.translate(TwipsParaPixels(pfr->rc.left, dpiX), TwipsParaPixels(pfr->rc.top, dpiY) - y0);
        // Line by line: a line of the next page is not drawn clipped, it is not drawn at all.
        p.setPen(Qt::black);
        for (const auto& [tl, n] : linhas) tl->lineAt(n).draw(&p, tl->position());
        // Covers just the lines of this page, so that bullets of other pages in the same copy are
        // not drawn.
        const QRectF area(0, y0, largura, yFim - y0);
        richtext::DesenharMarcadores(p, doc, area, Qt::black);
        p.restore();
    } else {
        // Back to twips and rounded up, so the reported height is not less than the lines need:
        // 500 pixels at 600 dpi are 1200 twips.
        pfr->rc.bottom = pfr->rc.top + static_cast<long>(std::ceil((yFim - y0) * 1440.0 / dpiY));
    }
    return proximo;
}

// ---- events

void CRichEditCtrl::AoMudarCursor() {
    const CHARRANGE cr = GetSel();
    // Two Qt signals lead here and one caret move may raise both; comparing with the last reported
    // range sends SelChange once.
    if (cr.cpMin == m_selAnterior.cpMin && cr.cpMax == m_selAnterior.cpMax) return;
    m_selAnterior = cr;
    emit SelChange();
}

void CRichEditCtrl::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Only keys that put in text are stopped at the limit; arrows, deletion and shortcuts go on to
    // QTextEdit. Espaco counts the selection as free, so typing over selected text still works
    // when the control is full.
    const bool bInsere = (!t.isEmpty() && t.front().isPrint()) || e->key() == Qt::Key_Return ||
                         e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab;
    if (bInsere && !isReadOnly() && Espaco(1) < 1) {
        QApplication::beep();
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void CRichEditCtrl::inputMethodEvent(QInputMethodEvent* e) {
    // A composed text goes in whole or not at all, unlike ReplaceSel, which cuts. Events that only
    // update the composition have an empty commit string and pass.
    if (!e->commitString().isEmpty() && Espaco(e->commitString().size()) < e->commitString().size()) {
        QApplication::beep();
        e->accept();
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

void CRichEditCtrl::mousePressEvent(QMouseEvent* e) {
    const QTextFrameFormat f = document()->rootFrame()->frameFormat();
    if ((m_nOpcoes & ECO_SELECTIONBAR) && e->button() == Qt::LeftButton && e->position().x() < f.leftMargin()) {
        // A click in the selection bar selects the line beside it.
        QTextCursor c = cursorForPosition(QPoint(int(f.leftMargin()) + 1, int(e->position().y())));
        c.movePosition(QTextCursor::StartOfLine);
        c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        setTextCursor(c);
        e->accept();
        return;
    }
    QTextEdit::mousePressEvent(e);
}

void CRichEditCtrl::mouseMoveEvent(QMouseEvent* e) {
    // QTextEdit first makes the ordinary character selection, which the rest then widens to whole
    // words.
    QTextEdit::mouseMoveEvent(e);
    if (!(m_nOpcoes & ECO_AUTOWORDSELECTION) || !(e->buttons() & Qt::LeftButton)) return;
    QTextCursor c = textCursor();
    if (!c.hasSelection()) return;
    const int ancora = c.anchor(), pos = c.position();
    QTextCursor palavra(document());
    palavra.setPosition(ancora);
    palavra.select(QTextCursor::WordUnderCursor);
    if (pos >= palavra.selectionStart() && pos <= palavra.selectionEnd()) return; // still inside the first word
    // Past the first word the selection grows by whole words.
    QTextCursor fimPalavra(document());
    fimPalavra.setPosition(pos);
    fimPalavra.movePosition(pos > ancora ? QTextCursor::EndOfWord : QTextCursor::StartOfWord);
    // The anchor moves to the far side of the first word, so that word stays selected whole. In
    // "one two three", dragging from 5 to 10 selects 4 to 13; dragging from 5 back to 1 puts the
    // anchor at 7 and the caret at 0.
    c.setPosition(pos > ancora ? palavra.selectionStart() : palavra.selectionEnd());
    c.setPosition(fimPalavra.position(), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void CRichEditCtrl::paintEvent(QPaintEvent* e) {
    QTextEdit::paintEvent(e);
    QPainter p(viewport());
    const QPoint rolagem(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Bullets are placed in document coordinates, so the painter is shifted by the scroll
    // position, and the repainted area below is moved by the same amount.
    p.translate(-rolagem);
    // Bullets of lines that begin above the repainted band still reach into it.
    const QRectF area = QRectF(e->rect().translated(rolagem)).adjusted(0, -viewport()->height(), 0, 0);
    richtext::DesenharMarcadores(p, *document(), area, palette().color(QPalette::Text));
}

void CRichEditCtrl::resizeEvent(QResizeEvent* e) {
    QTextEdit::resizeEvent(e);
    // The right and bottom margins are measured from the viewport's edges, so they are computed
    // again for the rectangle to stay where it was set. Without a rectangle the margins are 0 at
    // any size.
    if (!m_rectFormatacao.isNull()) AplicarRetangulo();
}
