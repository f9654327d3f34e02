#pragma once
// The fonts of the study's printouts (the summary and the data grids), made when a print
// job begins and dropped when it ends.
#include "platform/Impressao.h"

struct FontesImpressao {
    // Arial 8, 8.5 bold, 10 and 10 bold, and Symbol 10, for pDC.
    void CriarFontes(CDC* pDC);
    void ApagarFontes();
    // A printed line: 1.2 times the full height of the 8-point font.
    static int AlturaLinha(const TEXTMETRIC& tm);

    CFont m_fonte8, m_fonte85Negrito, m_fonte10, m_fonte10Negrito, m_fonteSymbol;
};

// The grid printouts' two fonts for pDC: Arial 8 (cells) and Arial 8.5 bold (heading lines).
void CriarFontesGrade(CDC* pDC, CFont& texto, CFont& negrito);
