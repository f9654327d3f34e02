/*
 * Prints a study's grid over several pages. Iniciar makes the fonts and cuts the grid into pages,
 * Imprimir then sets up each page and draws its part, and Terminar deletes the fonts.
 * CortarGradeEstudo does the same cut for callers that hold their own CorteGrade and font.
 */
#include "results/ImpressaoGrade.h"

#include "model/CQuorimexDoc.h"
#include "platform/core/Cp1252.h"
#include "results/LayoutPagina.h"

void CImpressaoGrade::Iniciar(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade,
                              int nLinhas, int nUltimaColuna) {
    CriarFontes(pDC);
    // Set before measuring, so the font metrics and the page height both come in 0.1 mm; the
    // previous mode and font are put back at the end.
    int nModo = pDC->SetMapMode(MM_LOMETRIC);
    CFont* pAntes = pDC->SelectObject(&m_fonte8);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const Retangulo r = GetAreaImpressao(pDoc, pDC);
    const Retangulo t = GetAreaImpressao(pDoc, pDC, true);
    // Height is in logical units, width in twips. With y pointing up, top minus bottom is
    // positive: -200 and -2700 give 2500, or 250 mm.
    Cortar(grade, nLinhas, nUltimaColuna, AlturaLinha(tm), r.top - r.bottom, t.right - t.left);
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(unsigned(Paginas()));
    }
    pDC->SelectObject(pAntes);
    pDC->SetMapMode(nModo);
}

void CImpressaoGrade::Imprimir(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade,
                               const char* szSubtitulo) {
    Ponto antes = IniciarPaginaEstudo(pDoc, pDC, pInfo);
    // Printing counts pages from 1 and the cut from 0, so page 1 draws index 0.
    m_nPagina = pInfo ? int(pInfo->m_nCurPage) - 1 : 0;
    Desenhar(pDoc, pDC, grade, szSubtitulo);
    // Undoes the origin shift of the page start once the body is drawn.
    pDC->SetWindowOrg(antes);
}

void CImpressaoGrade::Desenhar(CQuorimexDoc* pDoc, CDC* pDC, const CMSHFlexGrid& grade, const char* szSubtitulo) {
    // The font test holds drawing back until Iniciar has made the fonts.
    if (!pDC->IsPrinting() || !m_fonte8.Criada() || !pDoc || !pDoc->m_pEstudo) return;
    CorteGrade::Desenhar(pDC, grade, m_nPagina, m_fonte8, m_fonte85Negrito,
                         "Empreendimento: " + cp1252::paraUtf8(pDoc->m_pEstudo->szNomeEmpreendimento), szSubtitulo);
}

void CImpressaoGrade::Terminar() {
    ApagarFontes();
}

Retangulo CortarGradeEstudo(CorteGrade& corte, CQuorimexDoc* pDoc, CDC* pDC, CFont& fonteTexto,
                            const CMSHFlexGrid& grade, int nLinhas, int nUltimaColuna) {
    CFont* pAntes = pDC->SelectObject(&fonteTexto);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    Retangulo r{};
    if (pDoc && pDoc->m_pEstudo) {
        r = GetAreaImpressao(pDoc, pDC);
        const Retangulo t = GetAreaImpressao(pDoc, pDC, true);
        corte.Cortar(grade, nLinhas, nUltimaColuna, FontesImpressao::AlturaLinha(tm), r.top - r.bottom, t.right - t.left);
    } else {
        // Zero rows and a zero area stand in for the page, and the rectangle returned is all
        // zeros.
        corte.Cortar(grade, 0, 1, FontesImpressao::AlturaLinha(tm), 0, 0);
    }
    pDC->SelectObject(pAntes);
    return r;
}
