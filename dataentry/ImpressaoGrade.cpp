/*
 * Cuts a grid into printed pages and draws them one at a time. Iniciar has to run first: it
 * measures the line height and the widths, then fixes the rows per page and the number of column
 * bands. Imprimir sets the page number and calls Desenhar, which turns it into a band and a row
 * page. Iniciar and CalcularFaixaColunas walk the columns by the same two helpers, so the page
 * count and the drawn bands agree while the grid's widths stay unchanged.
 */
#include "dataentry/ImpressaoGrade.h"

#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "platform/core/Cp1252.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "results/LayoutPagina.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

void CImpressaoGrade::Iniciar(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade,
                              int nLinhas, int nUltimaColuna) {
    // Only the address is kept: the grid has to outlive the print job, because
    // CalcularFaixaColunas reads its widths again for each page.
    m_pGrade = &grade;
    // Only rows the grid has are printed: the page count never follows a larger count.
    m_nLinhas = std::clamp<long>(nLinhas, 0, std::max(0L, grade.GetRows() - 1));
    m_nUltimaColunaGrade = std::min<int>(nUltimaColuna, int(grade.GetCols()) - 1);

    CriarFontes(pDC);

    int nModo = pDC->SetMapMode(MM_LOMETRIC);
    CFont* pAntes = pDC->SelectObject(&m_fonte8);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    m_nAlturaLinha = std::max(1, AlturaLinha(tm));
    Retangulo r = GetAreaImpressao(pDoc, pDC);
    // A printable height below seven lines still prints one row on each page.
    m_nLinhasPagina = std::max(1, std::abs(r.top - r.bottom) / m_nAlturaLinha - LINHAS_TITULO);
    // Rounds up, so a partly filled last page counts: with 65 rows a page, 130 rows take 2 pages
    // and 131 take 3.
    m_nPaginasLinhas = std::max(1, m_nLinhas / m_nLinhasPagina + (m_nLinhas % m_nLinhasPagina ? 1 : 0));

    Retangulo t = GetAreaImpressao(pDoc, pDC, true);
    // Has to be set before the first LarguraColuna call below, which uses it as the ceiling for a
    // column.
    m_nLarguraImpressao = t.right - t.left;
    m_nLarguraFixa = 0;
    for (long c = 0; c < COLUNAS_FIXAS && c < grade.GetCols(); ++c) m_nLarguraFixa += LarguraColuna(grade, c);
    m_nFaixasColunas = 1;
    int nCorrente = m_nLarguraFixa;
    bool bComColunas = false;
    // With a width of 9000, fixed columns of 3000 and three columns of 2500, the running width
    // goes 5500, 8000, then 10500: the third opens band two at 5500.
    for (int c = COLUNAS_FIXAS; c <= m_nUltimaColunaGrade; ++c) {
        if (NovaFaixa(nCorrente, LarguraColuna(grade, c), bComColunas)) ++m_nFaixasColunas;
        bComColunas = true;
    }
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(unsigned(Paginas()));
    }
    pDC->SelectObject(pAntes);
    pDC->SetMapMode(nModo);
}

int CImpressaoGrade::LarguraColuna(const CMSHFlexGrid& grade, long c) const {
    // Past the printable width a column bands alone whatever its width, and the page shows no
    // more of it: the study file's widths are cut there, so their sums stay far inside int.
    const long nTeto = std::max(m_nLarguraImpressao, 0) + 1L;
    // For a printable width of 9000, a stored width of 50000 counts as 9001, and a negative one as
    // 0.
    return int(std::clamp(grade.GetColWidth(c), 0L, nTeto));
}

// nCorrente is the caller's running width and is updated on both paths. A new band starts from the
// fixed columns' width, since these are repeated on each page.
bool CImpressaoGrade::NovaFaixa(int& nCorrente, int nLargura, bool bFaixaComColunas) const {
    // A column wider than the whole page still gets a band of its own, never an empty one.
    if (nCorrente + nLargura > m_nLarguraImpressao && bFaixaComColunas) {
        nCorrente = m_nLarguraFixa + nLargura;
        return true;
    }
    nCorrente += nLargura;
    return false;
}

void CImpressaoGrade::CalcularFaixaColunas(int nFaixa, int& nPrimeira, int& nUltima) const {
    nPrimeira = COLUNAS_FIXAS;
    // Last before first means an empty band, which is what the caller gets if no column qualifies.
    nUltima = COLUNAS_FIXAS - 1;
    if (!m_pGrade) return;
    int nBanda = 0, nCorrente = m_nLarguraFixa;
    bool bComColunas = false;
    for (int c = COLUNAS_FIXAS; c <= m_nUltimaColunaGrade; ++c) {
        if (NovaFaixa(nCorrente, LarguraColuna(*m_pGrade, c), bComColunas)) {
            // The next band is about to start, so the one asked for is complete and nUltima
            // already holds its last column.
            if (nBanda == nFaixa) return;
            ++nBanda;
            nPrimeira = c;
        }
        bComColunas = true;
        if (nBanda == nFaixa) nUltima = c;
    }
    // A band number past the last one comes back empty, not as the last band.
    if (nBanda != nFaixa) nUltima = nPrimeira - 1;
}

void CImpressaoGrade::Imprimir(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade,
                               const char* szSubtitulo) {
    Ponto antes = IniciarPaginaEstudo(pDoc, pDC, pInfo);
    // m_nCurPage counts from 1, m_nPagina from 0.
    m_nPagina = pInfo ? int(pInfo->m_nCurPage) - 1 : 0;
    Desenhar(pDoc, pDC, grade, szSubtitulo);
    pDC->SetWindowOrg(antes);
}

void CImpressaoGrade::Desenhar(CQuorimexDoc* pDoc, CDC* pDC, const CMSHFlexGrid& grade, const char* szSubtitulo) {
    if (!pDC->IsPrinting() || !m_fonte8.Criada() || !pDoc || !pDoc->m_pEstudo) return;
    const int h = m_nAlturaLinha;
    // Row pages run out before the band changes: with 3 row pages, page 7 is band 2, row page 1.
    // The divisor is 0 until Iniciar has run.
    const int nFaixa = m_nPagina / m_nPaginasLinhas;
    const int nPaginaLinhas = m_nPagina % m_nPaginasLinhas;
    CalcularFaixaColunas(nFaixa, m_nPrimeiraColuna, m_nUltimaColuna);

    // Grid twips to device pixels, then to logical units.
    const int ppx = pDC->GetDeviceCaps(LOGPIXELSX);
    auto largura = [&](long c) {
        Ponto p[2] = {{0, 0}, {MulDiv(LarguraColuna(grade, c), ppx, 1440), 0}};
        pDC->DPtoLP(p, 2);
        // Taking the difference of two converted points cancels the window origin, leaving a pure
        // width.
        return p[1].x - p[0].x;
    };
    std::vector<long> colunas;
    for (long c = 0; c < COLUNAS_FIXAS && c < grade.GetCols(); ++c) colunas.push_back(c);
    for (long c = m_nPrimeiraColuna; c <= m_nUltimaColuna; ++c) colunas.push_back(c);
    // x holds the column edges, one more than there are columns; equal neighbours mark a column
    // with no width.
    std::vector<int> x(colunas.size() + 1, 0);
    for (std::size_t i = 0; i < colunas.size(); ++i) x[i + 1] = x[i] + largura(colunas[i]);

    CFont* pAntes = pDC->SelectObject(&m_fonte85Negrito);
    unsigned nAlinhamento = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    int nModoFundo = pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(0, -h, "Empreendimento: " + cp1252::paraUtf8(pDoc->m_pEstudo->szNomeEmpreendimento));
    if (szSubtitulo) pDC->TextOut(0, -2 * h, szSubtitulo);

    pDC->SelectObject(&m_fonte8);
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (x[i + 1] == x[i]) continue; // hidden column
        Retangulo r{x[i], -3 * h, x[i + 1], -5 * h};
        unsigned nFormato = (colunas[i] < COLUNAS_FIXAS ? DT_LEFT : DT_RIGHT) | DT_WORDBREAK | DT_NOPREFIX;
        pDC->DrawText(grade.GetCellText(0, colunas[i]), &r, nFormato);
    }

    CPen caneta(PS_SOLID, 3, RGB(0, 0, 0));
    CPen* pCanetaAntes = pDC->SelectObject(&caneta);
    // The upper rule sits a little above the header text: with h = 40 the text starts at -120 and
    // the rule is at -109.
    pDC->MoveTo(0, int(-3 * h / 1.1));
    pDC->LineTo(x.back(), int(-3 * h / 1.1));
    pDC->MoveTo(0, -5 * h);
    pDC->LineTo(x.back(), -5 * h);
    // The pen leaves the device context before the local object is destroyed.
    pDC->SelectObject(pCanetaAntes);

    const int nPrimeiraLinha = nPaginaLinhas * m_nLinhasPagina;
    for (int k = 0; k < m_nLinhasPagina && nPrimeiraLinha + k < m_nLinhas; ++k) {
        // Grid row 0 is the header, so data row 0 is grid row 1.
        const long nLinha = nPrimeiraLinha + k + 1;
        if (nLinha >= grade.GetRows()) break;
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            if (x[i + 1] == x[i]) continue;
            // The first data row starts six lines down, matching LINHAS_TITULO in the
            // rows-per-page sum. The rectangle is two lines high, but single-line text stays at
            // its top, so rows advance by one line.
            Retangulo r{x[i], -(6 + k) * h, x[i + 1], -(8 + k) * h};
            unsigned nFormato = (colunas[i] < COLUNAS_FIXAS ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_NOPREFIX;
            pDC->DrawText(grade.GetCellText(nLinha, colunas[i]), &r, nFormato);
        }
    }
    pDC->SetBkMode(nModoFundo);
    pDC->SetTextAlign(nAlinhamento);
    pDC->SelectObject(pAntes);
}

void CImpressaoGrade::Terminar() {
    ApagarFontes();
}
