#pragma once
// The base of the two Pareto windows of a study: form 167 with a title line, a scenario spin,
// a grid of items ordered by descending value and two charts. The base owns the layout, the
// ordering, the Pareto pass (shares, cumulative shares, and the charted rows up to a
// threshold, each coloured as its chart point), printing (grid pages, then one page with both
// charts), print preview and copy. A derived view writes the rows and their values, names the
// sort column and the threshold. Unlike the tabular result views it re-posts no study command
// and leaves the format bar to the main frame.
#include "model/CQuorimexDoc.h"
#include "platform/Afx.h"
#include "platform/chart/CTChart.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "platform/grid/CorteGrade.h"

#include <functional>
#include <string>
#include <string_view>

class CParettoView : public CFormView {
public:
    enum : unsigned {
        IDD = 167,
        IDC_TITULO = 1014,
        IDC_SPIN_CENARIO = 1013,
        IDC_GRADE = 1004,
        IDC_GRAFICO1 = 1028,
        IDC_GRAFICO2 = 1029,
    };
    enum : int { kUltimoCenario = 6 };
    // Grid columns 0 (the point colour) and 1 (the item) repeat on every printed band.
    enum : int { kColunasFixas = 2 };
    static constexpr COLORREF kCorTitulo = RGB(250, 250, 219);
    static constexpr COLORREF kCorFixas = RGB(157, 201, 236);
    static constexpr COLORREF kCorTotal = RGB(230, 230, 230);
    // The size of each chart on the chart page, twips.
    enum : int { kLarguraGraficoTwips = 5102, kAlturaGraficoTwips = 3401 };

    // pSlot: the document's slot of this window, cleared when it goes.
    using SlotJanela = CFrameWnd* CQuorimexDoc::*;
    explicit CParettoView(SlotJanela pSlot);
    // A column of the derived grid: its bold header and its width in twips.
    struct Coluna {
        const char* szCabecalho;
        long nLargura;
    };
    ~CParettoView() override;

    // A grid number as the ordering reads it: every '.' dropped, ',' the decimal separator;
    // a text that is no number reads 0.
    static double LerNumeroGrade(std::string_view texto);

    // ---- members, in the order the window keeps them
    CQuorimexDoc* m_pDoc = nullptr;
    CBrush m_brTitulo;
    int m_nColunasDados = 0;  // data columns printed: grid columns 2 .. m_nColunasDados + 1
    int m_nLinhasDados = 0;   // data rows printed: grid rows 1 .. m_nLinhasDados (the positive ones)
    BYTE m_bVisualizando = 0; // a print preview of this view is open
    int m_nPagina = 0;
    int m_nTotalPaginas = 0;
    int m_nLinhasPorPagina = 0;
    int m_nPrimeiraLinha = 0, m_nFimLinha = 0;
    int m_nPrimeiraColuna = 0, m_nFimColuna = 0;
    int m_nLarguraLogica = 0;
    int m_nPaginasLinhas = 0;
    int m_nFaixas = 0;
    int m_nAlturaLinha = 0;
    int m_nLarguraUtil = 0;
    int m_nLarguraFixas = 0;
    BYTE m_bDesenhoTela = 0;  // the page is drawn for the preview
    CFont m_fontTituloVista;
    CFont m_fontTexto, m_fontNegrito, m_fontTituloGraficos;
    CFont* m_pFonteAnterior = nullptr;
    CSpinButtonCtrl m_spinCenario; // 1013
    CStatic m_wndTitulo;           // 1014
    CMSHFlexGrid m_grade;          // 1004
    CTChart m_grafico1;            // 1028: the values
    CTChart m_grafico2;            // 1029: shares or quantities
    int m_nCenario = 0;            // 0..6; starts at the study's and is never written back
    int m_nColunaOrdem = 0;        // the column whose values order the rows
    long m_nAlturaLinhaGrade = 0;  // twips: the normal row height, read at set-up
    double m_dTotal = 0.0;         // the total of the last pass, before its text cuts it
    // The printout's cut into row pages and column bands (the chart page follows them).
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
    void OnCompareGrid(long nLinha1, long nLinha2, short* pResultado);
    void OnEditCopy();            // 57634
    void OnVisualizarImpressao(); // 57609

    // The Pareto pass over grid rows 1 .. nUltima whose column nColuna holds the values:
    // sorted by descending value, the total in row nUltima + 1, each positive row's share and
    // cumulative share in the two columns after nColuna, non-positive rows hidden, and the
    // positive rows charted (chart 1028 the value, chart 1029 valorGrafico2(row, share)) and
    // coloured as their points until the cumulative share first exceeds dLimite.
    void ExecutarPareto(long nUltima, long nColuna, double dTotal, double dLimite,
                        const std::function<double(long nLinha, double dParcela)>& valorGrafico2);

    // UDN_DELTAPOS of the spin: the neighbouring scenario, its table rebuilt; without the
    // lists only the title follows.
    void OnDeltaposSpin(NMHDR* pNotificacao, long* pResultado);
    // WM_DESTROY: the study's lists freed when this view loaded them, the window's slot cleared.
    void OnDestroy() override;

    // The study's item lists could be read at set-up.
    bool m_bListas = false;

protected:
    // Title, headers, labels, the scenario applied and the fill (lists loaded only).
    virtual void MontarTabela() = 0;
    // The title for scenario m_nCenario.
    virtual std::string Titulo() const = 0;
    // The study's lists through the document's checked load (m_bListas): what sizes the grid
    // is counted in what was loaded, never in the file's head.
    bool CarregarListas();
    // A loaded list's items (none without the list); bCenario: a list with scenario rows
    // (products, inputs), of which the engine keeps no more than its scenario tables hold.
    static int Itens(const CListaItens* pLista, bool bCenario);
    // The rest of a derived view's set-up: the grid sized for nItens item rows and the total
    // row, the table built, or (lists not loaded) the access message once and no rows.
    void IniciarTabela(const Coluna* aColunas, int nColunas, long nItens);
    // MontarTabela's start: the title, the cells emptied (texts, colours), the headers bold
    // and the total row's grey and label.
    void IniciarMontagem(const Coluna* aColunas, int nColunas, const char* szTotal);

    // The scenario spin: one step down for iDelta <= 0 while above 0, one up for iDelta > 0
    // while below 6. True when m_nCenario changed.
    bool PassoCenario(int iDelta);
    // The title line.
    void DefinirTitulo(const std::string& titulo) { m_wndTitulo.SetWindowText(titulo); }
    // Both charts' series 0 emptied and every row's point colour removed, before a refill.
    void LimparGraficos();
    // A chart's title: one line of nPontos points.
    static void TituloGrafico(CTChart& grafico, const std::string& texto, int nPontos, bool bNegrito = true);

private:
    void PrepararGrafico(CTChart& grafico);
    void DesenharPaginaGraficos(CDC* pDC);
    SlotJanela m_pSlot;
    // The chart that has the keyboard focus, or null.
    CTChart* GraficoComFoco();
};
