#pragma once
// The mass balance: one row per product and one column per main input holding the
// consumption coefficient, then the critical input's maximum share, the co-products (a
// check-box list of the main inputs), the critical main input (a list), and the derived
// yield and production capacity. Every edit goes straight into the loaded records.
#include "dataentry/CGradeDadosView.h"
#include "platform/controles/CCheckComboBox.h"

#include <QPointer>

#include <string>

class QComboBox;

// Titles of the five columns after the main inputs.
extern const char* const g_szColunasBalancoMassa[5];

class CBMassaView : public CGradeDadosView {
public:
    enum : unsigned { IDD = 159, IDC_GRADE = 1004, IDC_COPRODUTO = 1016, IDC_INSUMO_CRITICO = 1025 };
    enum : unsigned { CONTEXTO_AJUDA = 0x1807C };

    CBMassaView();
    ~CBMassaView() override;

    void OnInitialUpdate() override;
    void OnDestroy() override;
    unsigned OnHelpHitTest() const { return CONTEXTO_AJUDA; }

    void PreencherGrade();
    // Yield and capacity of row nLinha (1-based) into its record and cells; true when they
    // changed.
    bool CalcularRendimento(int nLinha);

    void OnEnterCellGrid() override;
    void OnLeaveCellGrid();
    void OnScrollGrid() override;
    void OnClickGrid() override;
    void OnKillfocusEdicao();
    void OnSelchangeInsumoCritico();
    void OnSelchangeCoproduto();
    void OnKillfocusCoproduto();
    void MostrarCombo(bool bCoproduto);

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // Grid columns: the first main input's, and each trailing one's.
    int ColunaPercMaximo() const { return m_nInsumos + 4; }
    int ColunaCoproduto() const { return m_nInsumos + 5; }
    int ColunaInsumoCritico() const { return m_nInsumos + 6; }
    int ColunaRendimento() const { return m_nInsumos + 7; }
    int ColunaCapacidade() const { return m_nInsumos + 8; }

    CCheckComboBox m_wndCoproduto;
    QPointer<QComboBox> m_wndInsumoCritico;
    CListaItens* m_pProdutosBalanco = nullptr;
    int m_nInsumos = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const char* SubtituloImpressao() const override { return "Balanço de Massa"; }
    CFrameWnd*& MolduraNoEstudo(CQuorimexDoc& d) const override { return d.m_pFrameBalancoMassa; }
    bool ColagemPossivel() const override;
    void ColarLinha(long r, long c0, const LinhaColagem& campos, bool& bAlterou, bool& bValores) override;
    // Keys of the grid, the editor and the lists (the view's PreTranslateMessage).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    RegistroItem* Produto(int nLinha) const;
    RegistroBalancoMassa* Balanco(int nLinha) const;
    RegistroItem* InsumoCritico(const RegistroBalancoMassa& b) const;
    std::string NomeInsumoCritico(const RegistroBalancoMassa& b) const;
    void EstiloCelula(long r, long c, int nCor, BYTE bNegrito, BYTE bItalico, BYTE bSublinhado);
    void GravarNumero(int nLinha, int nColuna, double d);
    void EsconderListas();
};
