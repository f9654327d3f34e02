/*
 * Makes and drops the fonts of a print job and derives the printed line height from font metrics.
 */
#include "results/FontesImpressao.h"

void CriarFontesGrade(CDC* pDC, CFont& texto, CFont& negrito) {
    texto.CreatePointFont(80, "Arial", pDC);
    LOGFONT lf;
    lf.lfFaceName = "Arial";
    lf.lfWeight = FW_BOLD;
    // Tenths of a point: 85 gives 8.5 points.
    lf.lfHeight = 85;
    negrito.CreatePointFontIndirect(&lf, pDC);
}

void FontesImpressao::CriarFontes(CDC* pDC) {
    CriarFontesGrade(pDC, m_fonte8, m_fonte85Negrito);
    m_fonte10.CreatePointFont(100, "Arial", pDC);
    LOGFONT lf;
    lf.lfFaceName = "Arial";
    lf.lfWeight = FW_BOLD;
    lf.lfHeight = 100;
    m_fonte10Negrito.CreatePointFontIndirect(&lf, pDC);
    m_fonteSymbol.CreatePointFont(100, "Symbol", pDC);
}

void FontesImpressao::ApagarFontes() {
    for (CFont* f : {&m_fonte8, &m_fonte85Negrito, &m_fonte10, &m_fonte10Negrito, &m_fonteSymbol}) f->DeleteObject();
}

int FontesImpressao::AlturaLinha(const TEXTMETRIC& tm) {
    // The product is truncated: a height of 30 with leadings of 1 and 5 gives 36 * 1.2 = 43.2, so
    // 43.
    return int((tm.tmHeight + tm.tmExternalLeading + tm.tmInternalLeading) * 1.2);
}
