#pragma once
// What the study's two editing grids share (the data grid and the mass balance): the grid
// and the edit bar above it, the edit flags, the bar's enabling, the navigation bar hidden
// while the grid is active, Enter and typed keys, copy and paste, the format bar's answers
// and the printout's frame. Each view keeps its own columns, records and lists.
#include "results/ImpressaoGrade.h"
#include "dataentry/TextoColagem.h"
#include "model/CQuorimexDoc.h"
#include "platform/Afx.h"
#include "platform/FormatoCaracteres.h"
#include "platform/grid/CMSHFlexGrid.h"

#include <initializer_list>
#include <string>
#include <string_view>

class CBarraEdicao;
class QKeyEvent;
class QLineEdit;

class CGradeDadosView : public CFormView {
public:
    enum : unsigned { ID_FORMATACAO = ID_BARRA_FORMATACAO }; // sender of the format notifications
    enum : int { COLUNA_NOME = 2, COLUNA_UNIDADE = 3 };

    explicit CGradeDadosView(unsigned nIDD);
    ~CGradeDadosView() override;

    void OnUpdate(CViewBase* pSender, long lHint, void* pHint) override;
    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnSize(unsigned nType, int cx, int cy) override;

    virtual void OnEnterCellGrid() {}
    virtual void OnClickGrid() {}
    virtual void OnScrollGrid() {}

    void OnEditCopy();
    void OnEditPaste();
    // Pastes text at the current cell as the clipboard's text would be: a protected study
    // answers 139; row by row from the current cell, while the grid has rows.
    void ColarTexto(const std::string& texto);
    void OnDirecaoEnter();
    // The bar's Fechar: the window is asked to close.
    void OnFechar();
    void OnObterFormato(NMHDR* pNotificacao, long* pResultado);
    void OnAplicarFormato(NMHDR* pNotificacao, long* pResultado);

    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDraw(CDC* pDC) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override;
    void OnVisualizarImpressao();

    // The study is read-only here (protected, without unrestricted access).
    bool Protegido() const;
    CQuorimexDoc* Documento() const;
    CMSHFlexGrid& Grade() { return m_wndGrade; }
    CBarraEdicao* Barra() const { return m_pBarra; }
    QLineEdit* Editor() const;

    CMSHFlexGrid m_wndGrade;
    CBarraEdicao* m_pBarra = nullptr;
    int m_nLinhas = 0;
    int m_nIncluidos = 0;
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
    // The records a paste writes into are there.
    virtual bool ColagemPossivel() const = 0;
    // One pasted row's fields into grid row r from column c0 on; bAlterou and bValores say
    // whether the row's records (and their values) changed.
    virtual void ColarLinha(long r, long c0, const LinhaColagem& campos, bool& bAlterou, bool& bValores) = 0;
    // After the last row, before the grid is drawn again.
    virtual void ColagemTerminada() {}
    // A second bold title line of the printout (none by default).
    virtual const char* SubtituloImpressao() const { return nullptr; }
    // The study's slot that records this view's window.
    virtual CFrameWnd*& MolduraNoEstudo(CQuorimexDoc& d) const = 0;
    // The window goes: the study's slot no longer names it and the lists it loaded go.
    void SoltarEstudo(CQuorimexDoc& d);
    // Buttons of the bar this view has no use for.
    void EsconderBotoesBarra(std::initializer_list<unsigned> ids);
    // The grid takes the bar as its editor, and the bar's keys come here.
    void LigarBarra();
    void Modificado(bool bValores);
    // The cell just entered: its text into the bar's editor, its place kept. False while the
    // grid is being filled, without the bar, and on the header row or the marks column.
    bool EntrarCelula(int& r, int& c, std::string& texto);
    // The bar's label and limit for cell (r, c): the name's, the unit's or a value's.
    void MostrarCelulaNaBarra(int r, int c, const std::string& texto, const std::string& tituloNome,
                              const std::string& tituloValor);
    // Text of a name or unit cell into its record, cut to what the record holds, and the
    // cell shows what was stored. False for any other column.
    bool GravarNomeUnidade(RegistroItem& it, long r, long c, std::string_view texto);
    // Enter's move: the next cell to the right or below, shown in the bar's editor.
    void AvancarComEnter();
    // A printable key without Ctrl, Alt or Meta.
    static bool Caractere(const QKeyEvent& k);
    // A character typed on the grid starts the bar's editor afresh with it.
    void DigitarNoEditor(const QKeyEvent& k);
    // A list that rides over the current cell, on its place.
    void ColocarSobreCelula(QWidget* w);
    // "   n": the row number of the second column.
    static std::string NumeroLinha(int n);
    // Row numbers into grid rows 1 ... nLinhas.
    void NumerarLinhas(int nLinhas);
    // The fixed columns' header, "Dado", the name's title and "Unid." in bold, and the widths
    // of the first two; then the name's and unit's widths the study keeps for kind nTipo
    // (none when nTipo is below 0).
    void CabecalhoColunasFixas(const std::string& tituloNome, const RegistroEstudo& r, int nTipo);
    // Columns the user may resize, and the grid's lines and background in the system's colours.
    void EstiloGrade();
    // The header row two lines tall, its titles wrapping into it.
    void CabecalhoDuasLinhas();
    // Once the titles and widths are in: where two lines do not hold a title in the grid's
    // font, the header row is as tall as its longest title.
    void AcomodarTitulos();

    bool m_bPreenchendo = false;
    // The study's modified flag apart from this grid's edits (kept through a No at closing).
    bool m_bOutrasAlteracoes = false;
};
