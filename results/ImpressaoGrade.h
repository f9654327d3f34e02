#pragma once
// The printout of a study's grid (the data-entry grid, the mass balance, the result views):
// the grid cut into row pages and column bands, under the enterprise's name and a second
// heading line, with the study's page layout, header and footer.
#include "platform/Impressao.h"
#include "platform/grid/CorteGrade.h"
#include "results/FontesImpressao.h"

class CMSHFlexGrid;
class CQuorimexDoc;

// A result view's print start: the cut of grid rows 1 .. nLinhas and banded columns up to
// nUltimaColuna into the study's printable area (no study: headings alone), measured with
// fonteTexto selected in pDC. Returns the printable rectangle in logical units.
Retangulo CortarGradeEstudo(CorteGrade& corte, CQuorimexDoc* pDoc, CDC* pDC, CFont& fonteTexto,
                            const CMSHFlexGrid& grade, int nLinhas, int nUltimaColuna);

class CImpressaoGrade : public CorteGrade, public FontesImpressao {
public:
    // The data grids keep their marker, number and name columns on every page.
    enum : int { COLUNAS_FIXAS_DADOS = 3 };
    explicit CImpressaoGrade(int nColunasFixas = COLUNAS_FIXAS_DADOS) : CorteGrade(nColunasFixas) {}

    // OnBeginPrinting: the five fonts, the line height, and the cut of grid rows 1 ... nLinhas
    // and banded columns up to nUltimaColuna into the study's printable area; the page count
    // goes to pInfo.
    void Iniciar(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade, int nLinhas,
                 int nUltimaColuna);
    // OnPrint: the study's page start (margins in preview, header and footer), then the page.
    void Imprimir(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo, const CMSHFlexGrid& grade,
                  const char* szSubtitulo = nullptr);
    // OnDraw of the current page (printer only). szSubtitulo: the second heading line.
    void Desenhar(CQuorimexDoc* pDoc, CDC* pDC, const CMSHFlexGrid& grade, const char* szSubtitulo = nullptr);
    // OnEndPrinting: the fonts go.
    void Terminar();
};
