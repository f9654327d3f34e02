#pragma once
// The printout of a data grid (the data-entry grid and the mass balance): the grid's rows in
// pages of rows and its columns in bands that fit the page's width, every row page of a band
// before the next band, under the enterprise's name and the grid's header row, with the
// study's page layout, header and footer.
#include "platform/Impressao.h"
#include "results/FontesImpressao.h"

#include <string>

class CMSHFlexGrid;
class CQuorimexDoc;

class CImpressaoGrade : public FontesImpressao {
public:
    // Grid columns 0, 1 and 2 print on every page; the banded columns follow them.
    enum : int { COLUNAS_FIXAS = 3, LINHAS_TITULO = 6 };

    // OnBeginPrinting: the five fonts, the line height, rows per page and the column bands
    // of grid columns 3 ... nUltimaColuna, and the page count (row pages × bands).
    // nLinhas: the grid's data rows (grid rows 1 ... nLinhas).
    void Iniciar(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade, int nLinhas,
                 int nUltimaColuna);
    // OnPrint: the study's page start (margins in preview, header and footer), then the page.
    void Imprimir(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade,
                  const char* szSubtitulo = nullptr);
    // OnDraw of the current page (printer only). szSubtitulo: a second bold title line.
    void Desenhar(CQuorimexDoc* pDoc, CDC* pDC, const CMSHFlexGrid& grade, const char* szSubtitulo = nullptr);
    // OnEndPrinting: the fonts go.
    void Terminar();

    // The banded columns of band b: from nPrimeira up to nUltima (inclusive; nUltima <
    // nPrimeira when the band is empty).
    void CalcularFaixaColunas(int nFaixa, int& nPrimeira, int& nUltima) const;
    int Paginas() const { return m_nPaginasLinhas * m_nFaixasColunas; }

    int m_nAlturaLinha = 0;     // logical units
    int m_nLinhasPagina = 0;    // data rows per page, at least 1
    int m_nPaginasLinhas = 0;   // row pages, at least 1
    int m_nFaixasColunas = 0;   // column bands, at least 1
    int m_nLarguraImpressao = 0; // twips
    int m_nLarguraFixa = 0;      // twips: grid columns 0 + 1 + 2
    int m_nPagina = 0;           // 0-based page being printed
    int m_nPrimeiraColuna = 0, m_nUltimaColuna = -1; // the page's band
    int m_nLinhas = 0;
    int m_nUltimaColunaGrade = 0;

private:
    // Grid column c's width in twips as the printout counts it (never past the page).
    int LarguraColuna(const CMSHFlexGrid& grade, long c) const;
    // Starts a new band at column c (true) under the running-width rule.
    bool NovaFaixa(int& nCorrente, int nLargura, bool bFaixaComColunas) const;
    const CMSHFlexGrid* m_pGrade = nullptr;
};
