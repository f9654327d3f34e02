#pragma once
// The mass balance: one row per product and one column per main input holding the
// consumption coefficient, then the critical input's maximum share, the co-products (a
// check-box list of the main inputs), the critical main input (a list), and the derived
// yield and production capacity. Every edit goes straight into the loaded records.
#include "dataentry/ImpressaoGrade.h"
#include "model/CQuorimexDoc.h"
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "shell/CCheckComboBox.h"

#include <QPointer>

#include <string>

class CBarraEdicao;
class QComboBox;
class QLineEdit;

// Titles of the five columns after the main inputs.
extern const char* const g_szColunasBalancoMassa[5];

class CBMassaView : public CFormView {
public:
    enum : unsigned { IDD = 159, IDC_GRADE = 1004, IDC_COPRODUTO = 1016, IDC_INSUMO_CRITICO = 1025 };
    enum : unsigned { CONTEXTO_AJUDA = 0x1807C, ID_FORMATACAO = 32839 };

    CBMassaView();
    ~CBMassaView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CViewBase* pSender, long lHint, void* pHint) override;
    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDestroy() override;
    void OnSize(unsigned nType, int cx, int cy) override;
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    void PreencherGrade();
    // Yield and capacity of row nLinha (1-based) into its record and cells; true when they
    // changed.
    bool CalcularRendimento(int nLinha);

    void OnEnterCellGrid();
    void OnLeaveCellGrid();
    void OnScrollGrid();
    void OnClickGrid();
    void OnKillfocusEdicao();
    void OnSelchangeInsumoCritico();
    void OnSelchangeCoproduto();
    void OnKillfocusCoproduto();
    void MostrarCombo(bool bCoproduto);
    void OnEditCopy();
    void OnEditPaste();
    void ColarTexto(const std::string& texto);
    void OnDirecaoEnter();
    void OnFechar();
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);

    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDraw(CDC* pDC) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override;
    void OnVisualizarImpressao();

    // The study is read-only here (protected, without unrestricted access).
    bool Protegido() const;
    CQuorimexDoc* Documento() const;
    QLineEdit* Editor() const;
    // Grid columns: the first main input's, and each trailing one's.
    int ColunaPercMaximo() const { return m_nInsumos + 4; }
    int ColunaCoproduto() const { return m_nInsumos + 5; }
    int ColunaInsumoCritico() const { return m_nInsumos + 6; }
    int ColunaRendimento() const { return m_nInsumos + 7; }
    int ColunaCapacidade() const { return m_nInsumos + 8; }

    CMSHFlexGrid m_wndGrade;
    CCheckComboBox m_wndCoproduto;
    QPointer<QComboBox> m_wndInsumoCritico;
    CBarraEdicao* m_pBarra = nullptr;
    CListaItens* m_pProdutosBalanco = nullptr;
    int m_nLinhas = 0;
    int m_nIncluidos = 0;
    int m_nInsumos = 0;
    int m_nLinhaAtual = 0;
    int m_nColunaAtual = 0;
    BYTE m_bModificado = 0;
    BYTE m_bValoresAlterados = 0;
    BYTE m_bEnterDireita = 1;
    BYTE m_bVisualizando = 0;
    // The lists could not be loaded: nothing is shown and no record is touched.
    BYTE m_bSemListas = 0;
    CHARFORMAT m_formatoCaracteres;
    CImpressaoGrade m_impressao;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Keys of the grid, the editor and the lists (the view's PreTranslateMessage).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    RegistroItem* Produto(int nLinha) const;
    RegistroBalancoMassa* Balanco(int nLinha) const;
    RegistroItem* InsumoCritico(const RegistroBalancoMassa& b) const;
    std::string NomeInsumoCritico(const RegistroBalancoMassa& b) const;
    void Modificado(bool bValores);
    void PosicionarCombo(QWidget* w);
    void EstiloCelula(long r, long c, int nCor, BYTE bNegrito, BYTE bItalico, BYTE bSublinhado);
    void GravarNumero(int nLinha, int nColuna, double d);
    void EsconderListas();

    bool m_bPreenchendo = false;
    bool m_bOutrasAlteracoes = false; // the study had unsaved changes before this window opened
};
