#pragma once
// The report editor's options sheet: the measurement unit and the automatic selection of
// words, then, per report type (text, RTF, Word 6, Write), the word wrap and the bars shown
// while a report of that type is active.
#include "editor/CAjudaPropriedades.h"

struct CDockState;

// Page 0: the unit and the word selection.
class COpcoesUnidadesPage : public CAjudaPropPage {
public:
    COpcoesUnidadesPage();
    void DoDataExchange(CDataExchange* pDX) override;
    const unsigned* ObterIdsAjuda() const override;

    int m_nUnidade = -1;          // 0 inches, 1 centimetres, 2 points, 3 picas
    int m_bSelecaoAutomatica = 0;
};

// Pages 1 to 4: one report type.
class COpcoesTipoDocPage : public CAjudaPropPage {
public:
    explicit COpcoesTipoDocPage(unsigned nIdTitulo);
    void DoDataExchange(CDataExchange* pDX) override;
    const unsigned* ObterIdsAjuda() const override;

    // The checks from a layout: one that records no bar ticks all three;
    // otherwise a box is ticked when the layout shows its bar in any of its entries.
    void LerBarras(const CDockState& estado);
    // The checks into a layout: only the entries of the three bars change; a bar the layout
    // does not record is not added.
    void GravarBarras(CDockState& estado) const;

    int m_nQuebra = -1; // 0 none, 1 to the window, 2 to the ruler
    int m_bBarraFormatacao = 0;
    int m_bBarraStatus = 0;
    int m_bBarraFerramentas = 0;
};

class COpcoesSheet : public CAjudaPropSheet {
public:
    // Filled from the application's settings.
    COpcoesSheet(unsigned nIdTitulo, CWnd* pParent = nullptr, unsigned iSelectPage = 0);
    // On OK the pages' choices become the application's settings; any other result changes nothing.
    int DoModal() override;

    // The page a report of a type opens the sheet on: Texto for text (MS-DOS text too),
    // Texto Rich for RTF, Write for Write, Word 6 for every other type.
    static unsigned PaginaInicial(int nTipoDocumento);

    COpcoesUnidadesPage m_paginaUnidades;
    COpcoesTipoDocPage m_paginaTexto;
    COpcoesTipoDocPage m_paginaRTF;
    COpcoesTipoDocPage m_paginaWord;
    COpcoesTipoDocPage m_paginaWrite;

private:
    // Each type page with the report type whose options it shows.
    struct PaginaTipo {
        COpcoesTipoDocPage* pPagina;
        int nTipo;
    };
    PaginaTipo m_tipos[4];
};
