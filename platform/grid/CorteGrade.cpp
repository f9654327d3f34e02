/*
 * Splits a grid into printable pages and draws one page at a time on a device context. Cortar has
 * to run first: it stores the row pages and the first column of each band, and Desenhar turns a
 * page number back into a band and a block of rows from those stored values. Both take column
 * widths through LarguraColuna, so the bands and the drawn columns rest on the same capped widths.
 */
#include "platform/grid/CorteGrade.h"

#include "platform/core/MulDiv.h"
#include "platform/grid/CMSHFlexGrid.h"

#include <algorithm>
#include <cstdlib>

void CorteGrade::Cortar(const CMSHFlexGrid& grade, int nLinhas, int nUltimaColuna, int nAlturaLinha, int nAlturaUtil,
                        int nLarguraUtil) {
    // Only rows and columns the grid has are printed: the page count never follows a larger count.
    m_nLinhas = int(std::clamp<long>(nLinhas, 0, std::max(0L, grade.GetRows() - 1)));
    m_nUltimaColunaGrade = int(std::min<long>(nUltimaColuna, grade.GetCols() - 1));

    m_nAlturaLinha = std::max(1, nAlturaLinha);
    const long nAltura = std::labs(long(nAlturaUtil));
    // With a height of 1000 or -1000 and lines of 100, 10 - 6 leaves 4 data rows a page.
    m_nLinhasPagina = int(std::max(1L, nAltura / m_nAlturaLinha - LINHAS_TITULO));
    // Rounds up: 9 rows at 4 a page make 3 pages, and 0 rows still make 1.
    m_nPaginasLinhas = std::max(1, m_nLinhas / m_nLinhasPagina + (m_nLinhas % m_nLinhasPagina ? 1 : 0));

    // Must be set before the first LarguraColuna call, which caps widths by it.
    m_nLarguraImpressao = nLarguraUtil;
    m_nLarguraFixa = 0;
    for (long c = 0; c < m_nColunasFixas && c < grade.GetCols(); ++c) m_nLarguraFixa += LarguraColuna(grade, c);

    // A band takes its first column whatever its width, then each further column while the
    // fixed columns and the band's columns stay within the printable width.
    m_inicioFaixas.assign(1, m_nColunasFixas);
    int nCorrente = m_nLarguraFixa;
    for (int c = m_nColunasFixas; c <= m_nUltimaColunaGrade; ++c) {
        const int nLargura = LarguraColuna(grade, c);
        // The first test keeps a band from closing before it holds a column. With 1000 printable,
        // one fixed column of 200 and banded columns of 500, 400 and 900, the bands start at
        // columns 1, 2 and 3; the last one overflows alone.
        if (c > m_inicioFaixas.back() && nCorrente + nLargura > m_nLarguraImpressao) {
            m_inicioFaixas.push_back(c);
            nCorrente = m_nLarguraFixa;
        }
        nCorrente += nLargura;
    }
    m_nFaixasColunas = int(m_inicioFaixas.size());
}

int CorteGrade::LarguraColuna(const CMSHFlexGrid& grade, long c) const {
    // Past the printable width a column bands alone whatever its width, and the page shows no
    // more of it: widths are cut there, so their sums stay far inside int.
    const long nTeto = std::max(m_nLarguraImpressao, 0) + 1L;
    // The cap is one twip past the printable width, so a capped column still fails the fit test in
    // Cortar. Negative widths count as 0.
    return int(std::clamp(grade.GetColWidth(c), 0L, nTeto));
}

void CorteGrade::CalcularFaixaColunas(int nFaixa, int& nPrimeira, int& nUltima) const {
    // An unknown band leaves this empty range, so a loop from nPrimeira to nUltima does nothing.
    nPrimeira = m_nColunasFixas;
    nUltima = m_nColunasFixas - 1;
    if (nFaixa < 0 || nFaixa >= int(m_inicioFaixas.size())) return;
    nPrimeira = m_inicioFaixas[std::size_t(nFaixa)];
    nUltima = nFaixa + 1 < int(m_inicioFaixas.size()) ? m_inicioFaixas[std::size_t(nFaixa) + 1] - 1
                                                       : m_nUltimaColunaGrade;
}

void CorteGrade::Desenhar(CDC* pDC, const CMSHFlexGrid& grade, int nPagina, CFont& fonteTexto, CFont& fonteNegrito,
                          const std::string& linha1, const char* szLinha2) {
    // The row page count is 0 until Cortar runs, and it is the divisor below.
    if (m_nPaginasLinhas < 1) return; // not cut
    m_nPagina = nPagina;
    const int h = m_nAlturaLinha;
    // With 3 row pages, page 4 is band 1, row page 1.
    const int nFaixa = m_nPagina / m_nPaginasLinhas;
    const int nPaginaLinhas = m_nPagina % m_nPaginasLinhas;
    CalcularFaixaColunas(nFaixa, m_nPrimeiraColuna, m_nUltimaColuna);

    // Grid twips to device pixels, then to logical units.
    const int ppx = pDC->GetDeviceCaps(LOGPIXELSX);
    auto largura = [&](long c) {
        // Converting two points and subtracting them cancels any origin offset in the mapping.
        Ponto p[2] = {{0, 0}, {MulDiv(LarguraColuna(grade, c), ppx, 1440), 0}};
        pDC->DPtoLP(p, 2);
        return p[1].x - p[0].x;
    };
    std::vector<long> colunas;
    for (long c = 0; c < m_nColunasFixas && c < grade.GetCols(); ++c) colunas.push_back(c);
    for (long c = m_nPrimeiraColuna; c <= m_nUltimaColuna; ++c) colunas.push_back(c);
    // Running left edges: column i spans x[i] to x[i + 1], and the last entry is the table's right
    // edge.
    std::vector<int> x(colunas.size() + 1, 0);
    for (std::size_t i = 0; i < colunas.size(); ++i) x[i + 1] = x[i] + largura(colunas[i]);

    CFont* pAntes = pDC->SelectObject(&fonteNegrito);
    unsigned nAlinhamento = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    int nModoFundo = pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(0, -h, linha1);
    if (szLinha2) pDC->TextOut(0, -2 * h, szLinha2);

    pDC->SelectObject(&fonteTexto);
    auto celula = [&](long nLinha, std::size_t i, int yTopo, int yBase, unsigned nQuebra) {
        if (x[i + 1] == x[i]) return; // hidden column
        Retangulo r{x[i], yTopo, x[i + 1], yBase};
        const unsigned nLado = colunas[i] < m_nColunasFixas ? DT_LEFT : DT_RIGHT;
        pDC->DrawText(grade.GetCellText(nLinha, colunas[i]), &r, nLado | nQuebra | DT_NOPREFIX);
    };
    for (std::size_t i = 0; i < colunas.size(); ++i) celula(0, i, -3 * h, -5 * h, DT_WORDBREAK);

    CPen caneta(PS_SOLID, 3, RGB(0, 0, 0));
    CPen* pCanetaAntes = pDC->SelectObject(&caneta);
    pDC->MoveTo(0, int(-3 * h / 1.1));
    pDC->LineTo(x.back(), int(-3 * h / 1.1));
    pDC->MoveTo(0, -5 * h);
    pDC->LineTo(x.back(), -5 * h);
    // The pen is local, so the earlier one goes back before it is destroyed.
    pDC->SelectObject(pCanetaAntes);

    const int nPrimeiraLinha = nPaginaLinhas * m_nLinhasPagina;
    for (int k = 0; k < m_nLinhasPagina && nPrimeiraLinha + k < m_nLinhas; ++k) {
        // Grid row 0 is the header, hence the + 1: at 4 rows a page, row page 1 starts at grid row
        // 5.
        const long nLinha = nPrimeiraLinha + k + 1;
        if (nLinha >= grade.GetRows()) break;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            celula(nLinha, i, -(LINHAS_TITULO + k) * h, -(LINHAS_TITULO + 2 + k) * h, DT_SINGLELINE);
    }
    pDC->SetBkMode(nModoFundo);
    pDC->SetTextAlign(nAlinhamento);
    pDC->SelectObject(pAntes);
}
