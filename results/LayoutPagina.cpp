#include "results/LayoutPagina.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

// The margins in twips relative to the printable area, from the physical page of the DC's
// attribute device (a DC without one has no physical page: every figure reads 0). The
// margins come from the study file: they are taken in 64 bits and the edges kept to what a
// page can hold, so no margin can carry the arithmetic after it out of int.
Retangulo AreaTwips(const RegistroEstudo& e, const CDC& dc) {
    int ppx = dc.GetDeviceCaps(LOGPIXELSX), ppy = dc.GetDeviceCaps(LOGPIXELSY);
    const std::int64_t W = MulDiv(dc.GetDeviceCaps(PHYSICALWIDTH), 1440, ppx);
    const std::int64_t H = MulDiv(dc.GetDeviceCaps(PHYSICALHEIGHT), 1440, ppy);
    const std::int64_t X0 = MulDiv(dc.GetDeviceCaps(PHYSICALOFFSETX), 1440, ppx);
    const std::int64_t Y0 = MulDiv(dc.GetDeviceCaps(PHYSICALOFFSETY), 1440, ppy);
    auto naPagina = [](std::int64_t v) {
        return int(std::clamp<std::int64_t>(v, -kTwipsMaximoPagina, kTwipsMaximoPagina));
    };
    return {naPagina(e.nMargemEsquerda - X0), naPagina(e.nMargemSuperior - Y0),
            naPagina(W - e.nMargemDireita - X0), naPagina(H - e.nMargemInferior - Y0)};
}

// Twips to device pixels, then to the DC's logical units. The platform's DC reads the
// resolution from the output device when it has no attribute device.
Retangulo ParaLogico(const Retangulo& t, const CDC& dc) {
    int ppx = dc.GetDeviceCaps(LOGPIXELSX), ppy = dc.GetDeviceCaps(LOGPIXELSY);
    Retangulo r{MulDiv(t.left, ppx, 1440), MulDiv(t.top, ppy, 1440), MulDiv(t.right, ppx, 1440),
                MulDiv(t.bottom, ppy, 1440)};
    dc.DPtoLP(&r);
    return r;
}

} // namespace

Retangulo GetAreaImpressao(CQuorimexDoc* pDoc, CDC* pDC, bool bSomenteTwips) {
    Retangulo t = AreaTwips(*pDoc->m_pEstudo, *pDC);
    return bSomenteTwips ? t : ParaLogico(t, *pDC);
}

void DesenharMargens(CQuorimexDoc* pDoc, CDC* pDC) {
    if (!pDC->TemAtributos()) return;
    Retangulo r = ParaLogico(AreaTwips(*pDoc->m_pEstudo, *pDC), *pDC);
    CPen pontilhada(PS_DOT, 0, pDC->GetTextColor());
    CPen* pAnterior = pDC->SelectObject(&pontilhada);
    // One metre in 0.1 mm: across any page.
    pDC->MoveTo(0, r.top);
    pDC->LineTo(10000, r.top);
    pDC->MoveTo(r.left, 0);
    pDC->LineTo(r.left, -10000);
    pDC->MoveTo(0, r.bottom);
    pDC->LineTo(10000, r.bottom);
    pDC->MoveTo(r.right, 0);
    pDC->LineTo(r.right, -10000);
    pDC->SelectObject(pAnterior);
}

void DesenharCabecalhoRodape(CQuorimexDoc* pDoc, CDC* pDC, int nPagina, const Retangulo& rArea) {
    const RegistroEstudo& e = *pDoc->m_pEstudo;
    CPen grossa(PS_SOLID, 7, RGB(0, 0, 0));
    CPen fina(PS_SOLID, 1, RGB(0, 0, 0));
    LOGFONT lf;
    lf.lfHeight = 100; // tenths of a point
    lf.lfFaceName = "Arial";
    lf.lfWeight = FW_NORMAL;
    CFont normal;
    normal.CreatePointFontIndirect(&lf, pDC);
    lf.lfWeight = FW_BOLD;
    CFont negrito;
    negrito.CreatePointFontIndirect(&lf, pDC);

    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    CFont* pFonteAnterior = pDC->SelectObject(&negrito);
    CPen* pCanetaAnterior = pDC->SelectObject(&fina);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight + tm.tmExternalLeading + tm.tmInternalLeading;

    if (e.bCabecalho) {
        pDC->TextOut(rArea.left, -h, cp1252::paraUtf8(e.szTitulo1));
        pDC->SelectObject(&normal);
        pDC->TextOut(rArea.left, -2 * h, cp1252::paraUtf8(e.szTitulo2));
        // Room for any locale's abbreviated month; a date that does not fit prints nothing
        // rather than whatever the buffer held.
        char szData[64];
        std::tm agora = relogio::agoraLocal();
        if (std::strftime(szData, sizeof szData, "%d %b %Y", &agora) == 0) szData[0] = '\0';
        pDC->SetTextAlign(TA_RIGHT | TA_TOP);
        if (e.bDataSistema) pDC->TextOut(rArea.right, -h, szData);
        pDC->SelectObject(&grossa);
        pDC->MoveTo(rArea.left, -3 * h - 1);
        pDC->LineTo(rArea.right, -3 * h - 1);
        pDC->SelectObject(&fina);
        pDC->MoveTo(rArea.left, -3 * h - 9);
        pDC->LineTo(rArea.right, -3 * h - 9);
    }
    if (e.bRodape) {
        char szPagina[16];
        std::snprintf(szPagina, sizeof szPagina, "%d", nPagina);
        pDC->SelectObject(&fina);
        pDC->MoveTo(rArea.left, rArea.bottom - 2);
        pDC->LineTo(rArea.right, rArea.bottom - 2);
        pDC->SetTextAlign(TA_CENTER | TA_TOP);
        pDC->SelectObject(&normal);
        pDC->TextOut(rArea.left + (rArea.right - rArea.left) / 2, rArea.bottom - 6, szPagina);
    }
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->SelectObject(pFonteAnterior);
    pDC->SelectObject(pCanetaAnterior);
}

Ponto IniciarPaginaEstudo(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo) {
    if (pInfo->m_bPreview) DesenharMargens(pDoc, pDC);
    Retangulo r = GetAreaImpressao(pDoc, pDC, false);
    if (pDoc->m_pEstudo->bCabecalho) DesenharCabecalhoRodape(pDoc, pDC, int(pInfo->m_nCurPage), r);
    pInfo->m_rectDraw = r;
    return pDC->SetWindowOrg(-r.left, -r.top);
}
