#pragma once
// The chart gallery of a study: one of six charts of a scenario's yearly figures, taken from
// the engine's cash flow or working-capital table, chosen in a combo box; a spin beside the
// title steps through the seven scenarios. The chart is copied as a picture and printed on
// one page under the study's page header.
#include "model/CQuorimexDoc.h"
#include "model/TabelaPeriodos.h"
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"
#include "platform/chart/CTChart.h"
#include "results/FontesImpressao.h"

#include <string>

class CGaleriaGraficos : public CFormView {
public:
    enum : unsigned { IDD = 343, IDC_COMBO_GRAFICO = 1016, IDC_TITULO = 1014, IDC_SPIN_CENARIO = 1013, IDC_GRAFICO = 1028 };
    enum : int { kGraficos = 6 };

    // One series of a chart: its legend and the table rows whose values, added, give a point.
    struct SerieGaleria {
        const char* szTitulo; // null: the chart's name
        int anLinhas[4];
        int nLinhas;
    };
    struct Grafico {
        const char* szNome;
        bool bFluxoCaixa;      // cash flow (23 rows), else working capital (17 rows)
        const char* szLegendaEixo;
        int nPrimeiroAno;      // first year index charted
        int nDeslocamentoX;    // x = year index + this
        SerieGaleria series[7];
        int nSeries;
    };
    static const Grafico kGraficosGaleria[kGraficos];

    CGaleriaGraficos();
    ~CGaleriaGraficos() override;

    // Rebuilds the chart for the combo's choice and m_nCenario.
    void MontarGrafico();
    // "<chart> - <scenario>" of the title line.
    std::string TextoTitulo() const;

    // ---- members, in the order the window keeps them
    CComboBox m_comboGrafico;          // 1016
    CStatic m_wndTitulo;               // 1014
    CSpinButtonCtrl m_spinCenario;     // 1013
    CTChart m_grafico;                 // 1028
    CHARFORMAT m_cfFormato;            // the format reported to the format bar
    CQuorimexDoc* m_pDocumento = nullptr;
    BYTE m_bVisualizando = 0;          // print preview is open
    CBrush m_brTitulo;
    CFont m_fontTitulo;
    int m_nLarguraPagina = 0;          // printable width, logical units
    int m_nAlturaLinha = 0;            // printed line height, logical units
    BYTE m_bDesenhoVisualizacao = 0;   // the page being drawn is a preview page
    FontesImpressao m_fontesImpressao; // Arial 8, 8.5 bold, 10, 10 bold, Symbol 10 ...
    CFont m_fonteTituloImpressao;      // ... and Arial 18 underlined, the page's title
    CFont* m_pFonteAnterior = nullptr;
    CTabelaPeriodos m_tabela;          // the engine's table of the chart being built
    int m_nAnos = 0;                   // horizon of the scenario shown
    int m_nCenario = 0;                // the scenario shown, 0..6; never written back
    // The study's lists could not be read: the charts stay empty and the engine is not asked.
    bool m_bSemListas = false;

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
    void OnDestroy() override;

    // ---- handlers
    void OnSelchangeGrafico();
    void OnDeltaposSpinCenario(NMHDR* pNotificacao, long* pResultado);
    void OnEditCopy();            // 57634
    void OnVisualizarImpressao(); // 57609
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);
};
