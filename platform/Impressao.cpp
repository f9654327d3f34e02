/*
 * Draws in logical coordinates on a QPainter and runs the printing of views on top of that. CDC
 * converts each coordinate to device pixels at the moment of the call, from the mapping mode and
 * two origins, so changing these affects only later drawing. Fonts stay descriptions until
 * CFont::Realizar sizes them for a given context. The view's commands go through
 * OnPreparePrinting, which may cancel, and then ImprimirPaginas calls the view back for each page.
 * Dialogs are reached through a replaceable service, and the commands share one printer.
 */
#include "platform/Impressao.h"

#include "platform/Fontes.h"
#include "platform/Molduras.h"
#include "platform/Servico.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
QColor CorQt(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Logical units per inch of a mapping mode (0: device pixels).
int UnidadesPolegada(int nModo) {
    // An inch is 25.4 mm, so tenths of a millimetre give 254. The 0 for other modes makes EscalaX
    // and EscalaY answer 1.
    switch (nModo) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
    }
}

// Coordinates far off any page still come out as ints: a value beyond int (or not a number)
// saturates instead of converting out of range.
int Arredondar(double v) {
    // NaN has to go first: its comparisons are all false, so clamp would let it through to the
    // cast.
    if (std::isnan(v)) return 0;
    return int(std::clamp(std::round(v), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
} // namespace

// ====================================================================== CFont
bool CFont::CreatePointFont(int nPointSize, const std::string& face, CDC*) {
    // The size is in tenths of a point (80 is 8 points) and is kept apart from lfHeight. Pixels
    // are worked out only in Realizar, so the same font suits contexts of different resolution.
    m_lf = {};
    m_lf.lfFaceName = face;
    m_nDecimosPonto = nPointSize;
    m_bCriada = true;
    return true;
}

// Here lfHeight is read as tenths of a point and its sign is dropped.
bool CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC*) {
    m_lf = *lf;
    m_nDecimosPonto = std::abs(lf->lfHeight);
    m_bCriada = true;
    return true;
}

// Zero tenths tells Realizar to use lfHeight in logical units, and clears a point size left by an
// earlier creation.
bool CFont::CreateFontIndirect(const LOGFONT* lf) {
    m_lf = *lf;
    m_nDecimosPonto = 0;
    m_bCriada = true;
    return true;
}

// The unnamed parameters are ignored, and weight 0 becomes normal.
bool CFont::CreateFont(int nHeight, int nWidth, int, int, int nWeight, bool bItalic, bool bUnderline, bool bStrikeOut,
                       int nCharSet, int, int, int, int, const std::string& face) {
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfWeight = nWeight ? nWeight : FW_NORMAL;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = bStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfFaceName = face;
    return CreateFontIndirect(&lf);
}

// Sizes the font in pixels for this context. A point size depends on resolution alone: 80 tenths
// at 600 dpi is 8 * 600 / 72, or 67 pixels. A logical height also follows the mapping mode, so the
// result must be recomputed when the mode changes.
QFont CFont::Realizar(const CDC& dc) const {
    InstalarSubstituicoesFontes();
    QFont f(QString::fromStdString(m_lf.lfFaceName.empty() ? "MS Sans Serif" : m_lf.lfFaceName));
    double px;
    if (m_nDecimosPonto) {
        px = m_nDecimosPonto / 10.0 * dc.GetDeviceCaps(LOGPIXELSY) / 72.0;
    } else {
        // At scale 1, a height of 40 gives an em of 35 pixels and -40 gives 40.
        double h = std::abs(m_lf.lfHeight) * dc.EscalaY();
        // A positive height is the cell (with internal leading); the em is about 7/8 of it.
        px = m_lf.lfHeight > 0 ? h * 0.875 : h;
        // Height 0 asks for a default, taken as 8 points.
        if (m_lf.lfHeight == 0) px = 8.0 * dc.GetDeviceCaps(LOGPIXELSY) / 72.0;
    }
    // Qt does not accept a pixel size of zero or less, which a tiny scaled height could round to.
    f.setPixelSize(std::max(1, Arredondar(px)));
    f.setWeight(m_lf.lfWeight >= 700 ? QFont::Bold : m_lf.lfWeight >= 600 ? QFont::DemiBold : QFont::Normal);
    f.setItalic(m_lf.lfItalic);
    f.setUnderline(m_lf.lfUnderline);
    f.setStrikeOut(m_lf.lfStrikeOut);
    return f;
}

// ====================================================================== CDC
CDC::CDC(QPainter* p, QPaintDevice* pDispositivo, bool bImprimindo, bool bAtributos)
    : m_p(p), m_pDisp(pDispositivo), m_bImprimindo(bImprimindo), m_bAtributos(bAtributos) {
    // The selected font, pen and brush start at these members and SelectObject(nullptr) returns to
    // them, so the three pointers are never null and the drawing code uses them unchecked.
    m_fontePadrao.CreatePointFont(80, "MS Sans Serif");
    m_pFonte = &m_fontePadrao;
    m_pCaneta = &m_canetaPadrao;
    m_pPincel = &m_pincelPadrao;
}

int CDC::SetMapMode(int nModo) {
    int antes = m_nModo;
    m_nModo = nModo;
    return antes;
}

// The window origin is in logical units; the viewport origin below is in device pixels.
Ponto CDC::SetWindowOrg(int x, int y) {
    Ponto antes = m_origemJanela;
    m_origemJanela = {x, y};
    return antes;
}

Ponto CDC::SetViewportOrg(int x, int y) {
    Ponto antes = m_origemVisor;
    m_origemVisor = {x, y};
    return antes;
}

// Device pixels per logical unit: in MM_TWIPS at 600 dpi it is 600 / 1440, about 0.417.
double CDC::EscalaX() const {
    int u = UnidadesPolegada(m_nModo);
    return u ? double(GetDeviceCaps(LOGPIXELSX)) / u : 1.0;
}

double CDC::EscalaY() const {
    int u = UnidadesPolegada(m_nModo);
    return u ? double(GetDeviceCaps(LOGPIXELSY)) / u : 1.0;
}

// Results stay fractional so that drawing loses no precision; LPtoDP does the rounding. In
// MM_TWIPS at 600 dpi with both origins at zero, (1440, -1440) becomes (600, 600).
QPointF CDC::ParaDispositivo(int x, int y) const {
    // Every mode but pixels has y pointing up; the painter itself is never flipped.
    double sinal = m_nModo == MM_TEXT ? 1.0 : -1.0;
    return {(x - m_origemJanela.x) * EscalaX() + m_origemVisor.x,
            (y - m_origemJanela.y) * EscalaY() * sinal + m_origemVisor.y};
}

void CDC::LPtoDP(Ponto* p, int n) const {
    for (int i = 0; i < n; ++i) {
        QPointF d = ParaDispositivo(p[i].x, p[i].y);
        p[i] = {Arredondar(d.x()), Arredondar(d.y())};
    }
}

// Inverse of ParaDispositivo, rounded to whole logical units: the pixel (600, 600) of that example
// returns to (1440, -1440). The origins are undone in reverse order, viewport before scaling and
// window after.
void CDC::DPtoLP(Ponto* p, int n) const {
    double sinal = m_nModo == MM_TEXT ? 1.0 : -1.0;
    for (int i = 0; i < n; ++i)
        p[i] = {Arredondar((p[i].x - m_origemVisor.x) / EscalaX() + m_origemJanela.x),
                Arredondar((p[i].y - m_origemVisor.y) / (EscalaY() * sinal) + m_origemJanela.y)};
}

// Converts two corners without reordering them, so in a mode with y pointing up the result has top
// greater than bottom.
void CDC::DPtoLP(Retangulo* r) const {
    Ponto p[2] = {{r->left, r->top}, {r->right, r->bottom}};
    DPtoLP(p, 2);
    *r = {p[0].x, p[0].y, p[1].x, p[1].y};
}

void CDC::LPtoDP(Retangulo* r) const {
    Ponto p[2] = {{r->left, r->top}, {r->right, r->bottom}};
    LPtoDP(p, 2);
    *r = {p[0].x, p[0].y, p[1].x, p[1].y};
}

// Page measures come from the printer's layout only when the context has attributes. Otherwise the
// general device answers, and the pixel sizes are then 0. An unknown index or no device also gives
// 0.
int CDC::GetDeviceCaps(int nIndex) const {
    if (!m_pDisp) return 0;
    auto* pr = dynamic_cast<QPrinter*>(m_pDisp);
    if (pr && m_bAtributos) {
        int res = pr->resolution();
        // The full rectangle is the whole sheet and the paint rectangle is the part inside the
        // margins; their difference gives the physical offsets.
        QRect cheio = pr->pageLayout().fullRectPixels(res);
        QRect util = pr->pageLayout().paintRectPixels(res);
        switch (nIndex) {
        case LOGPIXELSX: case LOGPIXELSY: return res;
        case HORZRES: return util.width();
        case VERTRES: return util.height();
        case PHYSICALWIDTH: return cheio.width();
        case PHYSICALHEIGHT: return cheio.height();
        case PHYSICALOFFSETX: return util.left() - cheio.left();
        case PHYSICALOFFSETY: return util.top() - cheio.top();
        // Pixels to millimetres: 4800 at 600 dpi is 8 inches, 203.2 mm, returned as 203.
        case HORZSIZE: return Arredondar(util.width() * 25.4 / res);
        case VERTSIZE: return Arredondar(util.height() * 25.4 / res);
        default: return 0;
        }
    }
    switch (nIndex) {
    case LOGPIXELSX: return m_pDisp->logicalDpiX();
    case LOGPIXELSY: return m_pDisp->logicalDpiY();
    case HORZRES: case PHYSICALWIDTH: return m_bAtributos ? m_pDisp->width() : 0;
    case VERTRES: case PHYSICALHEIGHT: return m_bAtributos ? m_pDisp->height() : 0;
    case HORZSIZE: return m_pDisp->widthMM();
    case VERTSIZE: return m_pDisp->heightMM();
    default: return 0;
    }
}

// Returns the previous selection so that the caller can put it back. The object is borrowed, not
// copied, and must live as long as it stays selected; the same holds for pens and brushes.
CFont* CDC::SelectObject(CFont* f) {
    CFont* antes = m_pFonte;
    m_pFonte = f ? f : &m_fontePadrao;
    return antes;
}
CPen* CDC::SelectObject(CPen* p) {
    CPen* antes = m_pCaneta;
    m_pCaneta = p ? p : &m_canetaPadrao;
    return antes;
}
CBrush* CDC::SelectObject(CBrush* b) {
    CBrush* antes = m_pPincel;
    m_pPincel = b ? b : &m_pincelPadrao;
    return antes;
}
// The swap leaves the old value in the parameter, which is then returned.
COLORREF CDC::SetTextColor(COLORREF c) { std::swap(c, m_corTexto); return c; }
COLORREF CDC::SetBkColor(COLORREF c) { std::swap(c, m_corFundo); return c; }
int CDC::SetBkMode(int n) { std::swap(n, m_nModoFundo); return n; }
unsigned CDC::SetTextAlign(unsigned n) { std::swap(n, m_nAlinhamento); return n; }

QFont CDC::FonteAtual() const { return QFont(m_pFonte->Realizar(*this), m_pDisp); }

// Measures in device pixels and divides by the scale to answer in logical units. Height is the sum
// of the two rounded parts, so it always equals ascent plus descent.
bool CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    QFont f = FonteAtual();
    QFontMetricsF m(f, m_pDisp);
    double sy = EscalaY();
    double em = f.pixelSize() > 0 ? f.pixelSize() : m.ascent();
    tm->tmAscent = Arredondar(m.ascent() / sy);
    tm->tmDescent = Arredondar(m.descent() / sy);
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    // Internal leading is what the line height has beyond the em; a font whose em is taller would
    // go negative and is held at 0.
    tm->tmInternalLeading = std::max(0, Arredondar((m.ascent() + m.descent() - em) / sy));
    tm->tmExternalLeading = std::max(0, Arredondar(m.leading() / sy));
    // The average width as fonts have long defined it: lower-case letters and the space
    // weighted by their frequency in text. Qt's averageCharWidth() is the mean over all the
    // font's glyphs, far wider, and would push column layouts built on it off the page.
    static const int kPesos[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                   56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
    double dSoma = 0.0;
    // The weights add up to 1000, hence the division below; entry 26 is the space. If every glyph
    // were 10 pixels wide, the average would be 10 before scaling.
    for (int i = 0; i < 27; ++i) dSoma += m.horizontalAdvance(QChar(i < 26 ? 'a' + i : ' ')) * kPesos[i];
    tm->tmAveCharWidth = Arredondar(dSoma / 1000.0 / EscalaX());
    tm->tmMaxCharWidth = Arredondar(m.maxWidth() / EscalaX());
    return true;
}

// The height is that of the font's line, so an empty text has width 0 but a full height.
Tamanho CDC::GetTextExtent(const std::string& texto) const {
    QFontMetricsF m(FonteAtual(), m_pDisp);
    return {Arredondar(m.horizontalAdvance(QString::fromStdString(texto)) / EscalaX()),
            Arredondar(m.height() / EscalaY())};
}

bool CDC::TextOut(int x, int y, const std::string& texto) {
    if (!m_p) return false;
    QFont f = FonteAtual();
    QFontMetricsF m(f, m_pDisp);
    QString s = QString::fromStdString(texto);
    QPointF d = ParaDispositivo(x, y);
    double w = m.horizontalAdvance(s);
    double px = d.x();
    // TA_CENTER includes the TA_RIGHT bit, so it must be compared whole and before it; the same
    // goes for TA_BASELINE and TA_BOTTOM.
    if ((m_nAlinhamento & TA_CENTER) == TA_CENTER) px -= w / 2;
    else if (m_nAlinhamento & TA_RIGHT) px -= w;
    // Qt draws from the baseline. With y at pixel 100, ascent 12 and descent 3, the baseline is
    // 112 by default, 100 for TA_BASELINE and 97 for TA_BOTTOM.
    double base = d.y() + m.ascent();
    if ((m_nAlinhamento & TA_BASELINE) == TA_BASELINE) base = d.y();
    else if (m_nAlinhamento & TA_BOTTOM) base = d.y() - m.descent();
    if (m_nModoFundo == OPAQUE)
        m_p->fillRect(QRectF(px, base - m.ascent(), w, m.ascent() + m.descent()), CorQt(m_corFundo));
    m_p->setFont(f);
    m_p->setPen(CorQt(m_corTexto));
    m_p->drawText(QPointF(px, base), s);
    return true;
}

// Lays the text out in device pixels and returns its height in logical units. With DT_CALCRECT it
// only resizes the rectangle, which needs no painter.
int CDC::DrawText(const std::string& texto, Retangulo* r, unsigned nFormato) {
    QFont f = FonteAtual();
    QPointF a = ParaDispositivo(r->left, r->top), b = ParaDispositivo(r->right, r->bottom);
    QRectF ret = QRectF(a, b).normalized();
    int flags = 0;
    flags |= (nFormato & DT_CENTER) ? Qt::AlignHCenter : (nFormato & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (nFormato & DT_VCENTER) ? Qt::AlignVCenter : (nFormato & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (nFormato & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    if (nFormato & DT_SINGLELINE) flags |= Qt::TextSingleLine;
    QString s = QString::fromStdString(texto);
    if (!(nFormato & DT_NOPREFIX)) {
        // A doubled ampersand is parked in a private-use character while the single ones are
        // removed: "A && &B" becomes "A & B".
        s.replace("&&", QChar(0xE000));
        s.remove('&');
        s.replace(QChar(0xE000), "&");
    }
    QFontMetricsF m(f, m_pDisp);
    QRectF usado = m.boundingRect(ret, flags, s);
    if (nFormato & DT_CALCRECT) {
        // Left and top stay fixed. Where y points up, the bottom lies below the top by
        // subtraction: top 0 and height 300 give -300.
        r->right = r->left + Arredondar(usado.width() / EscalaX());
        int alt = Arredondar(usado.height() / EscalaY());
        r->bottom = m_nModo == MM_TEXT ? r->top + alt : r->top - alt;
        return alt;
    }
    if (!m_p) return 0;
    m_p->save();
    // Intersecting keeps a clip the painter already had; the save and restore around it stop this
    // one from reaching later drawing.
    if (!(nFormato & DT_NOCLIP)) m_p->setClipRect(ret, Qt::IntersectClip);
    if (m_nModoFundo == OPAQUE) m_p->fillRect(usado, CorQt(m_corFundo));
    m_p->setFont(f);
    m_p->setPen(CorQt(m_corTexto));
    m_p->drawText(ret, flags, s);
    m_p->restore();
    return Arredondar(usado.height() / EscalaY());
}

// A width of 0 or less gives a cosmetic line that ignores scaling. Other widths are scaled but
// never thinner than a pixel: 1 twip at 600 dpi is 0.42 and becomes 1. Styles not listed draw
// solid.
QPen CDC::PenQt() const {
    QPen p(CorQt(m_pCaneta->m_cor));
    double w = m_pCaneta->m_nLargura * EscalaX();
    p.setWidthF(m_pCaneta->m_nLargura <= 0 ? 0.0 : std::max(1.0, w));
    p.setCosmetic(m_pCaneta->m_nLargura <= 0);
    switch (m_pCaneta->m_nEstilo) {
    case PS_DASH: p.setStyle(Qt::DashLine); break;
    case PS_DOT: p.setStyle(Qt::DotLine); break;
    case PS_NULL: p.setStyle(Qt::NoPen); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

Ponto CDC::MoveTo(int x, int y) {
    Ponto antes = m_atual;
    m_atual = {x, y};
    return antes;
}

bool CDC::LineTo(int x, int y) {
    if (m_p) {
        m_p->setPen(PenQt());
        m_p->drawLine(ParaDispositivo(m_atual.x, m_atual.y), ParaDispositivo(x, y));
    }
    // The current point advances even without a painter, so a chain of LineTo calls stays
    // consistent.
    m_atual = {x, y};
    return true;
}

void CDC::FillSolidRect(const Retangulo& r, COLORREF c) {
    if (!m_p) return;
    // Normalizing accepts corners in either order, as y may point up; the selected pen and brush
    // play no part.
    m_p->fillRect(QRectF(ParaDispositivo(r.left, r.top), ParaDispositivo(r.right, r.bottom)).normalized(), CorQt(c));
}

bool CDC::Rectangle(int l, int t, int r, int b) {
    if (!m_p) return false;
    m_p->setPen(PenQt());
    // A null brush leaves the interior as it was and only the outline is drawn.
    m_p->setBrush(m_pPincel->m_bNulo ? QBrush(Qt::NoBrush) : QBrush(CorQt(m_pPincel->m_cor)));
    m_p->drawRect(QRectF(ParaDispositivo(l, t), ParaDispositivo(r, b)).normalized());
    return true;
}

// ====================================================================== service
bool ServicoImpressao::DialogoImprimir(QPrinter& impressora, CPrintInfo& info) {
    if (SemTela("print dialog")) return false;
    QPrintDialog d(&impressora, JanelaPrincipal());
    // The dialog takes ints, so the unsigned maximum is capped at 9999 before the conversion.
    d.setMinMax(int(info.GetMinPage()), int(std::min(info.GetMaxPage(), 9999u)));
    if (d.exec() != QDialog::Accepted) return false;
    // The range is copied only when the user chose one; otherwise info keeps the pages it came
    // with.
    if (impressora.printRange() == QPrinter::PageRange) {
        info.m_nFromPage = unsigned(impressora.fromPage());
        info.m_nToPage = unsigned(impressora.toPage());
    }
    return true;
}

// The preview may ask for painting more than once, so desenhar must be repeatable. Capturing it by
// reference works because exec returns only after the window closes.
void ServicoImpressao::Visualizar(QPrinter& impressora, const std::function<void(QPrinter*)>& desenhar) {
    if (SemTela("print preview")) return;
    QPrintPreviewDialog d(&impressora, JanelaPrincipal());
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&](QPrinter* p) { desenhar(p); });
    d.exec();
}

bool ServicoImpressao::ConfigurarImpressora(QPrinter& impressora) {
    if (SemTela("printer setup")) return false;
    QPrintDialog d(&impressora, JanelaPrincipal());
    return d.exec() == QDialog::Accepted;
}

// Margins enter and leave in hundredths of a millimetre or thousandths of an inch: 2540 is 25.4 mm
// and 1000 is 1 inch. They are rewritten only on Ok. Having no printer is reported as Falhou,
// distinct from a cancelled dialog.
ServicoImpressao::RespostaPagina ServicoImpressao::ConfigurarPagina(QPrinter& impressora, Retangulo& margens,
                                                                  bool bMilimetros) {
    if (QPrinterInfo::availablePrinters().isEmpty()) return RespostaPagina::Falhou;
    if (SemTela("page setup")) return RespostaPagina::Cancelada;
    const QPageLayout::Unit u = bMilimetros ? QPageLayout::Millimeter : QPageLayout::Inch;
    const double nPorUnidade = bMilimetros ? 100.0 : 1000.0;
    impressora.setPageMargins(QMarginsF(margens.left / nPorUnidade, margens.top / nPorUnidade,
                                        margens.right / nPorUnidade, margens.bottom / nPorUnidade), u);
    QPageSetupDialog d(&impressora, JanelaPrincipal());
    if (d.exec() != QDialog::Accepted) return RespostaPagina::Cancelada;
    const QMarginsF m = impressora.pageLayout().margins(u);
    // The clamp keeps the rounded value within an int.
    auto inteiro = [&](double v) { return int(std::lround(std::clamp(v * nPorUnidade, -1e9, 1e9))); };
    margens = {inteiro(m.left()), inteiro(m.top()), inteiro(m.right()), inteiro(m.bottom())};
    return RespostaPagina::Ok;
}

namespace impressao {
namespace {
PontoServico<ServicoImpressao>& Ponto() {
    static PontoServico<ServicoImpressao> p;
    return p;
}
} // namespace

ServicoImpressao* instalar(ServicoImpressao* s) { return Ponto().instalar(s); }
ServicoImpressao& atual() { return Ponto().atual(); }

// Created on first use and kept for the whole run, so settings chosen in one dialog carry over to
// the next job.
QPrinter& Impressora() {
    static std::unique_ptr<QPrinter> p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *p;
}

// Nothing is called on the view if the painter cannot start. Otherwise OnBeginPrinting comes
// first, then OnPrepareDC and OnPrint for each page, and OnEndPrinting last, even when the view
// stops early.
void ImprimirPaginas(CView* pView, QPrinter* pImpressora, CPrintInfo& info) {
    QPainter p;
    if (!p.begin(pImpressora)) return;
    CDC dc(&p, pImpressora, true, true);
    pView->OnBeginPrinting(&dc, &info);
    bool bPrimeira = true;
    // The range is read after OnBeginPrinting, and its end again on each pass, so the view can set
    // the page count there.
    for (unsigned pg = info.GetFromPage(); pg <= info.GetToPage(); ++pg) {
        info.m_nCurPage = pg;
        info.m_bContinuePrinting = true;
        // Mode and origins start afresh so that OnPrepareDC does not build on the previous page's;
        // selected objects and colours do carry over.
        dc.SetMapMode(MM_TEXT);
        dc.SetWindowOrg(0, 0);
        dc.SetViewportOrg(0, 0);
        pView->OnPrepareDC(&dc, &info);
        // The view ends the job by clearing the flag in OnPrepareDC. Testing it before newPage
        // avoids a blank last sheet.
        if (!info.m_bContinuePrinting) break;
        // Starting the painter already opened the first page.
        if (!bPrimeira) pImpressora->newPage();
        bPrimeira = false;
        Retangulo r{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
        // Has to follow OnPrepareDC, since the printable area is converted with the mode and
        // origins the view has just set.
        dc.DPtoLP(&r);
        info.m_rectDraw = r;
        pView->OnPrint(&dc, &info);
    }
    pView->OnEndPrinting(&dc, &info);
    p.end();
}
} // namespace impressao

// ====================================================================== the view's printing
bool CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

// Preview and direct printing go ahead without the dialog; otherwise a refusal there cancels the
// job.
bool CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo->m_bPreview || pInfo->m_bDirect) return true;
    return impressao::atual().DialogoImprimir(impressao::Impressora(), *pInfo);
}

// Paper gets the same drawing as OnDraw unless a view overrides this.
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
void CView::OnEndPrintPreview(CDC*, CPrintInfo*, CView*) {}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info)) return;
    impressao::ImprimirPaginas(this, &impressao::Impressora(), info);
}

void CView::OnFilePrintDirect() {
    CPrintInfo info;
    info.m_bDirect = true;
    if (!OnPreparePrinting(&info)) return;
    impressao::ImprimirPaginas(this, &impressao::Impressora(), info);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = true;
    if (!OnPreparePrinting(&info)) return;
    impressao::atual().Visualizar(impressao::Impressora(), [this, &info](QPrinter* p) {
        // Each repaint works on its own copy, so the current page and other changes of one pass do
        // not leak into the next.
        CPrintInfo pagina = info;
        impressao::ImprimirPaginas(this, p, pagina);
    });
    // There is no drawing context by now, so an override receives a null one.
    OnEndPrintPreview(nullptr, &info, this);
}
