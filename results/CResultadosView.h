#pragma once
// The base of the study's tabular result views: form 330 with a title line, a scenario spin
// beside it and the grid below. A derived view only fills the grid, writes the title and says
// how many data rows and columns to print; the base gives each of them the same colours and
// fonts, the format bar's answer, copying of the selection, printing in row pages and column
// bands under the study's page header, print preview, and the study commands re-posted to
// the study window.
#include "model/CQuorimexDoc.h"
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "platform/grid/CorteGrade.h"

#include <string>

class CResultadosView : public CFormView {
public:
    enum : unsigned { IDD = 330, IDC_TITULO = 1014, IDC_SPIN_CENARIO = 1013, IDC_GRADE = 1006 };
    enum : unsigned { ID_FORMATACAO = 32839 }; // the format bar, sender of the format notifications
    // The scenarios a spin steps through: 0 .. kUltimoCenario.
    enum : int { kUltimoCenario = 6 };
    // Grid columns 0 (a narrow margin) and 1 (the labels) are fixed and repeat on every band.
    enum : int { kColunasFixas = 2 };
    // Colours of every result grid: title line, the base's fixed cells, the derived views'
    // fixed cells, section and subtotal rows.
    static constexpr COLORREF kCorTitulo = RGB(250, 250, 219);
    static constexpr COLORREF kCorFixasBase = RGB(157, 201, 236);
    static constexpr COLORREF kCorFixas = RGB(192, 216, 192);
    static constexpr COLORREF kCorSecao = RGB(230, 230, 230);

    CResultadosView();
    ~CResultadosView() override;

    // The seventeen study commands a result view hands to the study window.
    static const unsigned kComandosReenviados[17];
    // Four of them whose update question is answered with the state left as it is.
    static const unsigned kComandosEstadoMantido[4];
    // A study command posted to the study window (the parent frame of the document's first view).
    static void ReenviarAoEstudo(CQuorimexDoc* pDoc, unsigned nId);
    // The title line of a result window: Arial bold, 12 pixels high, on the pale yellow brush.
    static void PrepararTitulo(CStatic& titulo, CBrush& brTitulo, CFont& fontTitulo);
    // The format bar's question answered with cf (answer 1).
    static void ResponderFormato(const CHARFORMAT& cf, NMHDR* pNotificacao, long* pResultado);

    // The scenario rule of the spin: one step down for iDelta <= 0 while s > 0, one step up for
    // iDelta > 0 while s < 6, otherwise nothing. True when s changed.
    static bool PassoCenario(int iDelta, int& s);

    CQuorimexDoc* Documento() const { return m_pDoc; }

    // ---- members, in the order the window keeps them
    CHARFORMAT m_cfFormato;         // the format reported to the format bar
    std::string m_strFonteGrade;    // face of the grid's font
    CQuorimexDoc* m_pDoc = nullptr; // bound in OnInitialUpdate
    CStatic m_wndTitulo;            // 1014
    CSpinButtonCtrl m_spinCenario;  // 1013
    CMSHFlexGrid m_grade;           // 1006
    CBrush m_brTitulo;
    CFont m_fontTitulo;
    int m_nColunasDados = 0;        // data columns to print: grid columns 2 .. m_nColunasDados + 1
    int m_nLinhasDados = 0;         // data rows to print: grid rows 1 .. m_nLinhasDados
    BYTE m_bVisualizando = 0;       // a print preview of this view is open
    int m_nPagina = 0;              // page being printed, from 0
    int m_nLinhasPorPagina = 0;
    int m_nPrimeiraLinha = 0, m_nFimLinha = 0;   // data rows of the page (0 = grid row 1)
    int m_nPrimeiraColuna = 0, m_nFimColuna = 0; // data columns of the band (0 = grid column 2)
    int m_nPaginasLinhas = 0;
    int m_nFaixas = 0;
    int m_nAlturaLinha = 0;         // printed line height, logical units
    int m_nLarguraUtil = 0;         // printable width, twips
    int m_nLarguraFixas = 0;        // grid columns 0 and 1 together, twips
    CFont m_fontTexto;              // header and data cells on paper
    CFont m_fontNegrito;            // the two heading lines on paper
    CFont* m_pFonteAnterior = nullptr;
    // The printout's cut into row pages and column bands, made when printing begins.
    CorteGrade m_corte{kColunasFixas};

    // ---- what differs from the form view
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override;
    void OnSize(unsigned nType, int cx, int cy) override;

    // ---- handlers
    void OnVisualizarImpressao(); // 57609
    void OnEditCopy();            // 57634
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);
    // A study command posted to the study window (the parent frame of the document's first view).
    void ReenviarComando(unsigned nId);
    // 32799, 32868, 32869 and 32877: the update question is answered, the state left as it is.
    void OnAtualizarSemMudar(CCmdUI* pCmdUI);
    void OnDeltaposSpinCenario(NMHDR* pNotificacao, long* pResultado);

protected:
    // The scenario the spin moves (null: the view has no spin handler).
    virtual int* CenarioSpin() { return nullptr; }
    // The spin moved the view's scenario to nCenario: rebuild title and grid for it.
    virtual void OnCenarioMudou(int nCenario) {}
    // The spin's range 0..6 at position nCenario.
    void IniciarSpinCenario(int nCenario);
    // What every derived grid starts from: nLinhas × nColunas cells, the header row and the two
    // label columns fixed in the derived views' green, column 0 a 200-twip margin and column 1
    // the 3200-twip labels (column alignment setting 1).
    void IniciarGrade(long nLinhas, long nColunas);
    // A section or subtotal row: grey from the label column to the last column.
    void SombrearLinha(long nLinha);
    // The window's title line.
    void DefinirTitulo(const std::string& titulo) { m_wndTitulo.SetWindowText(titulo); }
};
