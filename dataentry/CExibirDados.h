#pragma once
// The data grid: the one view that edits all twenty data kinds. At its initial update it
// loads the study's item lists, builds the grid for the kind written in nTipoDado and fills
// it from the records; from then on every edit goes straight into those records and marks
// the study modified, and a save rewrites the whole study file. While it is open the study's
// save takes the row counts and change flags from it (CEdicaoPendente).
#include "dataentry/CGradeDadosView.h"

#include <QComboBox>
#include <QPointer>

#include <string>

class CExibirDados : public CGradeDadosView, public CEdicaoPendente {
public:
    enum : unsigned { IDD = 157, IDC_GRADE = 1006, IDC_ESTADO = 1016 };
    // Commands of the grid beyond the framework's.
    enum : unsigned {
        ID_CALCULAR = 32807,
        ID_RESULTADOS = 32817,
        ID_FORMATAR_NEGRITO = 32823,
        ID_FORMATAR_ITALICO = 32824,
        ID_FORMATAR_SUBLINHADO = 32825,
        ID_FORMATAR_COR = 32826,
        ID_DADOS_ADICIONAR = 32931,
    };

    CExibirDados();
    ~CExibirDados() override;

    void OnInitialUpdate() override;
    void OnDestroy() override;
    unsigned OnHelpHitTest() const;

    // ---- printing: rows in pages, columns in bands ----
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // ---- display and loading ----
    void PreencherGrade();
    // The derived columns of row nLinha (1-based) of kinds 7-10, into the records and cells.
    void CalcularColunasDerivadas(int nLinha);

    // ---- editing ----
    void OnEnterCellGrid() override;
    void OnKillfocusEdicao();
    void OnSelchangeEstado();
    void OnClickGrid() override;
    void OnScrollGrid() override;
    void OnMouseDownGrid(short nBotao, short nShift, long x, long y);
    void MostrarComboEstado();
    void AdicionarLinha();
    void ExcluirLinha();
    void OnDadosAdicionar();
    void OnFormatarNegrito();
    void OnFormatarItalico();
    void OnFormatarSublinhado();
    void OnFormatarCor();
    void OnFileSave();
    void OnCalcular();
    void OnResultados();
    // The format bar's Enter: the next Enter in the grid moves on, even from the last cell.
    void OnRetornoFormatacao();
    void OnRetornoFormatacaoBarra(NMHDR* pNotificacao, long* pResultado);

    // ---- CEdicaoPendente ----
    bool EdicaoModificada() const override { return m_bModificado != 0; }
    int LinhasEdicao() const override { return m_nLinhas; }
    int IncluidosEdicao() const override { return m_nIncluidos; }
    bool ValoresAlteradosEdicao() const override { return m_bValoresAlterados != 0; }
    void EdicaoGravada() override;
    CViewBase* VisaoEdicao() override { return this; }

    QComboBox* Estado() const { return m_wndEstado; }

    // ---- data ----
    QPointer<QComboBox> m_wndEstado;
    CListaItens* m_pLista = nullptr;
    int m_nTipoDado = 0;
    int m_nColunas = 0;
    BYTE m_bEnterFormatacao = 0;
    std::string m_strFonte;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    CFrameWnd*& MolduraNoEstudo(CQuorimexDoc& d) const override { return d.m_pFrameDados; }
    bool ColagemPossivel() const override;
    void ColarLinha(long r, long c0, const LinhaColagem& campos, bool& bAlterou, bool& bValores) override;
    void ColagemTerminada() override;
    // Keys of the grid, the editor and the state list (the view's PreTranslateMessage).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int Secao() const;
    RegistroEstudo& Estudo() const;
    RegistroItem* ItemDaLinha(int nLinha) const;
    // Writes a number into a data cell's record and shows it in the kind's format.
    void GravarValor(int nLinha, int nColuna, double dValor);
    std::string TextoValor(int nColuna, double dValor) const;
    void PintarDerivadas(int nLinhaInicial, int nLinhaFinal);
    void MostrarDerivadas(int nLinha);
    // The derived columns of every row (a paste, the opening of the equipment).
    void RecalcularTodasDerivadas();
    void ColocarComboEstado();
    void EstiloCelula(int nEstilo); // 0 bold, 1 italic, 2 underline
    void GuardarEstilo(int nLinha, int nColuna, int nEstilo, bool b);
    void GuardarCor(int nLinha, int nColuna, COLORREF cor);
    void RenumerarBalancoMassa(int nInsumoExcluido, int nInsumosAntes);
    bool GravarEstudo();
    void AtualizarFormato(CCmdUI* pCmdUI, int nEstilo);
    void HabilitarEstilo(CCmdUI* pCmdUI);
};
