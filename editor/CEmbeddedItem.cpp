/*
 * Turns a range of report text into RTF bytes or into a measured, optionally drawn block.
 * Serialize prefers the copy's data and otherwise streams the report from its first view.
 * DesenharTexto lays the range out for the screen, draws it if asked and returns the size in
 * hundredths of a millimetre.
 */
#include "editor/CEmbeddedItem.h"

#include "editor/CRelatorioView.h"
#include "platform/ContextoTela.h"

#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

CEmbeddedItem::CEmbeddedItem(CDocument* pDoc, int nInicio, int nFim) : m_nInicio(nInicio), m_nFim(nFim), m_pDoc(pDoc) {}

CEmbeddedItem::~CEmbeddedItem() = default;

CRelatorioView* CEmbeddedItem::View() const {
    if (!m_pDoc || m_pDoc->GetViews().empty()) return nullptr;
    return dynamic_cast<CRelatorioView*>(m_pDoc->GetViews().front());
}

std::string CEmbeddedItem::Serialize() const {
    if (m_pDadosRich) {
        // The RTF as the copy holds it, its own length: never the size of a block around it.
        for (const char* formato : {"text/rtf", "application/rtf"})
            if (m_pDadosRich->hasFormat(formato)) {
                const QByteArray b = m_pDadosRich->data(formato);
                return std::string(b.constData(), std::size_t(b.size()));
            }
        return {};
    }
    CRelatorioView* v = View();
    return v ? v->GetRichEditCtrl().StreamOut(SF_RTF) : std::string();
}

bool CEmbeddedItem::DesenharTexto(QPainter* pDC, Tamanho& tamanho, bool bDesenhar) const {
    CContextoTela tela;
    const int nDpiX = std::max(1, tela.GetDeviceCaps(LOGPIXELSX));
    CRelatorioView* v = View();
    if (!v) return false;
    CRichEditCtrl& ctrl = v->GetRichEditCtrl();

    FORMATRANGE fr;
    fr.rc = {0, 0, 32767, 32767};
    if (v->m_nWordWrap == 1) {
        // Wrapping to the window: pixels become twips. A viewport of 815 pixels at 96 dpi gives
        // 800 * 1440 / 96 = 12000.
        fr.rc.right = long(std::max(0, ctrl.viewport()->width() - 15)) * 1440 / nDpiX;
    } else if (v->m_nWordWrap == 2) {
        fr.rc.right = std::max<long>(0, v->GetPrintWidth());
    }
    fr.rcPage = fr.rc;
    fr.chrg = {m_nInicio, m_nFim};
    QPixmap telaMedida(1, 1); // lays the text out at the display's resolution
    fr.hdc = nullptr;
    fr.hdcTarget = &telaMedida;
    const long nPrimeiro = ctrl.FormatRange(&fr, false);
    if (nPrimeiro <= m_nInicio) { // nothing laid out
        // Gives an empty range a visible size: 5760 twips wide, four inches.
        fr.rc.right = fr.rc.left + 5760;
        fr.rc.bottom = fr.rc.top + 241;
    }
    // Three pixels of room below the text, 45 twips at 96 dpi.
    fr.rc.bottom += 3 * (1440 / nDpiX);
    if (bDesenhar && pDC) {
        pDC->setBackgroundMode(Qt::TransparentMode);
        // Drawing works on a copy, so fr keeps the measured rectangle for the size below.
        FORMATRANGE desenho = fr;
        desenho.hdc = pDC;
        ctrl.FormatRange(&desenho, true);
    }
    // The null call ends the series and releases what the control cached for it.
    ctrl.FormatRange(nullptr);
    if (ctrl.horizontalScrollBar() && ctrl.horizontalScrollBar()->isVisible()) fr.rc.bottom += 1;
    // Twips to hundredths of a millimetre, rounded by adding half the divisor: 5760 twips give
    // 10160.
    tamanho.cx = int((std::int64_t(fr.rc.right - fr.rc.left) * 2540 + 720) / 1440);
    tamanho.cy = int((std::int64_t(fr.rc.bottom - fr.rc.top) * 2540 + 720) / 1440);
    return true;
}
