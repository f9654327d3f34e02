#pragma once
// The printout of a grid cut into pages: its data rows in pages of rows and its columns in
// bands that fit the printable width, the fixed columns repeated on every band, every row page
// of a band before the next band. One cut serves the page count and every page drawn, so the
// two never disagree.
#include "platform/Impressao.h"

#include <string>
#include <vector>

class CMSHFlexGrid;

class CorteGrade {
public:
    // Lines above the first data row: two heading lines, the header row (two lines) and a gap.
    enum : int { LINHAS_TITULO = 6 };

    // Grid columns 0 ... nColunasFixas - 1 print on every page; the banded columns follow them.
    explicit CorteGrade(int nColunasFixas) : m_nColunasFixas(nColunasFixas < 0 ? 0 : nColunasFixas) {}
    int ColunasFixas() const { return m_nColunasFixas; }

    // Cuts grid rows 1 ... nLinhas and banded columns nColunasFixas ... nUltimaColuna (both
    // kept within the grid). nAlturaLinha and nAlturaUtil: line height and printable height in
    // logical units (the height's sign does not matter); nLarguraUtil: printable width, twips.
    // A height below seven lines still takes one row a page; no rows still make one page of
    // headings; a column wider than the page takes a band of its own.
    void Cortar(const CMSHFlexGrid& grade, int nLinhas, int nUltimaColuna, int nAlturaLinha, int nAlturaUtil,
                int nLarguraUtil);

    // Row pages × bands, at least 1.
    int Paginas() const { return m_nPaginasLinhas * m_nFaixasColunas; }
    // The banded columns of band b: from nPrimeira up to nUltima (inclusive; nUltima <
    // nPrimeira when the band is empty, which only the grid without banded columns has).
    void CalcularFaixaColunas(int nFaixa, int& nPrimeira, int& nUltima) const;

    // Page nPagina (0-based) of the cut grid, from the window origin down (y negative): the
    // two heading lines in fonteNegrito (szLinha2 may be null), then in fonteTexto the header
    // row between two rules and the page's rows; fixed columns left-aligned, banded ones
    // right-aligned, hidden (zero-width) columns left out.
    void Desenhar(CDC* pDC, const CMSHFlexGrid& grade, int nPagina, CFont& fonteTexto, CFont& fonteNegrito,
                  const std::string& linha1, const char* szLinha2);

    int m_nAlturaLinha = 0;      // logical units
    int m_nLinhasPagina = 0;     // data rows per page, at least 1
    int m_nPaginasLinhas = 0;    // row pages, at least 1
    int m_nFaixasColunas = 0;    // column bands, at least 1
    int m_nLarguraImpressao = 0; // twips
    int m_nLarguraFixa = 0;      // twips: the fixed columns together
    int m_nPagina = 0;           // 0-based page being drawn
    int m_nPrimeiraColuna = 0, m_nUltimaColuna = -1; // the drawn page's band
    int m_nLinhas = 0;
    int m_nUltimaColunaGrade = 0;

private:
    // Grid column c's width in twips as the printout counts it (never past the page).
    int LarguraColuna(const CMSHFlexGrid& grade, long c) const;

    int m_nColunasFixas;
    std::vector<int> m_inicioFaixas; // first banded column of each band
};
