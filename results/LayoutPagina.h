#pragma once
// The page layout every printing window of a study shares: the printable rectangle from the
// study's margins and the printer's physical page, the margin lines of print preview, and
// the study's page header and footer. All of it works in the views' MM_LOMETRIC (0.1 mm,
// y up), with the origin at the top-left corner of the printer's printable area.
#include "platform/Impressao.h"
#include "platform/core/Tipos.h"

class CQuorimexDoc;

// The printable rectangle: margins measured from the physical page's edges, relative to the
// printable area. bSomenteTwips: in twips, whatever the DC's mapping mode; otherwise in the
// DC's logical units (top and bottom negative in MM_LOMETRIC). Whatever the margins, each edge
// lies within kTwipsMaximoPagina twips of the printable area's corner.
Retangulo GetAreaImpressao(CQuorimexDoc* pDoc, CDC* pDC, bool bSomenteTwips = false);

// The four margins as dotted lines across the page, in the DC's text colour (print preview).
void DesenharMargens(CQuorimexDoc* pDoc, CDC* pDC);

// The header (titles, date, two rules) in the top margin when bCabecalho is set, and the
// footer (a rule and the page number) just below the bottom margin when bRodape is set.
// rArea: the printable rectangle in logical units.
void DesenharCabecalhoRodape(CQuorimexDoc* pDoc, CDC* pDC, int nPagina, const Retangulo& rArea);

// The start of a study page's OnPrint: the margin lines in preview, the header and footer
// when bCabecalho is set (so the page number needs both switches), the printable rectangle
// as the page's drawing rectangle and the window origin on its top-left corner. Returns the
// previous window origin, for the view to restore once the page body is drawn.
Ponto IniciarPaginaEstudo(CQuorimexDoc* pDoc, CDC* pDC, CPrintInfo* pInfo);
