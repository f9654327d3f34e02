#pragma once
// The data grid: the one view that edits all twenty data kinds. At its initial update it
// loads the study's item lists, builds the grid for the kind written in nTipoDado and fills
// it from the records; from then on every edit goes straight into those records and marks
// the study modified, and a save rewrites the whole study file. While it is open the study's
// save takes the row counts and change flags from it (CEdicaoPendente).
#include "dataentry/ImpressaoGrade.h"
#include "model/CQuorimexDoc.h"
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"
#include "platform/grid/CMSHFlexGrid.h"

#include <QComboBox>
#include <QPointer>

#include <string>

class CBarraEdicao;
class QLineEdit;

class CExibirDados : public CFormView, public CEdicaoPendente {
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
        ID_FORMATACAO = 32839, // the format bar, sender of the format notifications
    };

    CExibirDados();
    ~CExibirDados() override;

    void OnInitialUpdate() override;
    void OnUpdate(CViewBase* pSender, long lHint, void* pHint) override;
    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDestroy() override;
    void OnSize(unsigned nType, int cx, int cy) override;
    unsigned OnHelpHitTest() const;

    // ---- printing: rows in pages, columns in bands ----
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDraw(CDC* pDC) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override;
    CImpressaoGrade m_impressao;

    // ---- display and loading ----
    void PreencherGrade();
    // The derived columns of row nLinha (1-based) of kinds 7-10, into the records and cells.
    void CalcularColunasDerivadas(int nLinha);

    // ---- editing ----
    void OnEnterCellGrid();
    void OnKillfocusEdicao();
    void OnSelchangeEstado();
    void OnClickGrid();
    void OnScrollGrid();
    void OnMouseDownGrid(short nBotao, short nShift, long x, long y);
    void MostrarComboEstado();
    void AdicionarLinha();
    void ExcluirLinha();
    void OnDadosAdicionar();
    void OnEditCopy();
    void OnEditPaste();
    // Pastes text at the current cell as the clipboard's text would be.
    void ColarTexto(const std::string& texto);
    void OnFormatarNegrito();
    void OnFormatarItalico();
    void OnFormatarSublinhado();
    void OnFormatarCor();
    void OnFileSave();
    void OnCalcular();
    void OnResultados();
    void OnFechar();
    void OnDirecaoEnter();
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);
    // The format bar's Enter: the next Enter in the grid moves on, even from the last cell.
    void OnRetornoFormatacao();
    void OnRetornoFormatacaoBarra(NMHDR* pNotificacao, long* pResultado);

    // The study is read-only here (protected, without unrestricted access).
    bool Protegido() const;

    // ---- CEdicaoPendente ----
    bool EdicaoModificada() const override { return m_bModificado != 0; }
    int LinhasEdicao() const override { return m_nLinhas; }
    int IncluidosEdicao() const override { return m_nIncluidos; }
    bool ValoresAlteradosEdicao() const override { return m_bValoresAlterados != 0; }
    void EdicaoGravada() override;
    CViewBase* VisaoEdicao() override { return this; }

    CQuorimexDoc* Documento() const;
    CMSHFlexGrid& Grade() { return m_wndGrade; }
    QComboBox* Estado() const { return m_wndEstado; }
    CBarraEdicao* Barra() const { return m_pBarra; }
    QLineEdit* Editor() const;

    // ---- data ----
    CMSHFlexGrid m_wndGrade;
    QPointer<QComboBox> m_wndEstado;
    CBarraEdicao* m_pBarra = nullptr;
    CListaItens* m_pLista = nullptr;
    int m_nTipoDado = 0;
    int m_nLinhas = 0;
    int m_nIncluidos = 0;
    int m_nColunas = 0;
    int m_nLinhaAtual = 0;
    int m_nColunaAtual = 0;
    BYTE m_bModificado = 0;
    BYTE m_bValoresAlterados = 0;
    BYTE m_bEnterFormatacao = 0;
    BYTE m_bEnterDireita = 1;
    BYTE m_bVisualizando = 0;
    // The lists could not be loaded: the grid shows nothing and touches no record.
    BYTE m_bSemListas = 0;
    CHARFORMAT m_formatoCaracteres;
    std::string m_strFonte;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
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
    void Modificado(bool bValores);
    void RenumerarBalancoMassa(int nInsumoExcluido, int nInsumosAntes);
    bool GravarEstudo();
    void AtualizarFormato(CCmdUI* pCmdUI, int nEstilo);
    void HabilitarEstilo(CCmdUI* pCmdUI);

    // The study's modified flag apart from this grid's edits (kept through a No at closing).
    bool m_bOutrasAlteracoes = false;
    bool m_bPreenchendo = false;
};

// Makes the study window's data commands open this grid in its frame (CDadosFrame).
void LigarJanelaDados();
