#pragma once
// A range of a report's text as one item: what a copy of report text carries as the report's
// own object (its RTF, byte for byte) and what measures or draws that text at its size.
#include "platform/Impressao.h"
#include "platform/richtext/CRichEditDoc.h"

#include <string>

class CDocument;
class CRelatorioView;
class QMimeData;
class QPainter;

class CEmbeddedItem : public CDocItem {
public:
    // A range of pDoc's text: nFim -1 is the end of the text.
    CEmbeddedItem(CDocument* pDoc, int nInicio, int nFim);
    ~CEmbeddedItem() override;

    // The bytes the item stands for: the RTF of the copied range as the copy holds it (exactly
    // its length; nothing when the copy holds no RTF), or without a copy the whole report.
    std::string Serialize() const;
    // Draws the range at its size (pDC's painter), or only measures it; the size in hundredths
    // of a millimetre. False without a view: nothing laid out.
    bool DesenharTexto(QPainter* pDC, Tamanho& tamanho, bool bDesenhar) const;
    bool OnDraw(QPainter* pDC, Tamanho& tamanho) const { return DesenharTexto(pDC, tamanho, true); }
    bool OnGetExtent(Tamanho& tamanho) const { return DesenharTexto(nullptr, tamanho, false); }

    int m_nInicio;
    int m_nFim;
    const QMimeData* m_pDadosRich = nullptr; // the copy's data, not owned

private:
    CRelatorioView* View() const;
    CDocument* m_pDoc;
};
