#pragma once
// The program's grid: a painted table of text cells with fixed header rows and columns,
// a current cell and a rectangular selection, per-cell styles and colours, merged header
// cells and user-resizable columns. Indices count from 0 with the fixed rows and columns
// included; sizes and positions are twips (1440 per inch, at the screen's logical DPI);
// colours are Windows RGB values (0x00BBGGRR); texts are UTF-8.
//
// Events are Qt signals. CellLeft / CellEntered fire around every change of the current
// cell, whether the user or the code moved it (as the windows expect when they move it);
// they do not fire when the current cell is only clamped because rows or columns went away.
// Connect CompareRows directly (the default for a grid on the GUI thread): the handler
// writes -1, 0 or 1 through the pointer.
#include "platform/grid/COleFont.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CMSHFlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Fill styles: format puts hit the current cell, or the whole selection.
    enum : short { FILL_SINGLE = 0, FILL_REPEAT = 1 };
    // Column alignments (the control's numbering): 0-8 left/centre/right x top/centre/bottom,
    // 9 general (numbers right, other texts left, centred vertically).
    enum : short {
        ALIGN_LEFT_TOP = 0, ALIGN_LEFT_CENTER, ALIGN_LEFT_BOTTOM,
        ALIGN_CENTER_TOP, ALIGN_CENTER_CENTER, ALIGN_CENTER_BOTTOM,
        ALIGN_RIGHT_TOP, ALIGN_RIGHT_CENTER, ALIGN_RIGHT_BOTTOM, ALIGN_GENERAL
    };
    // Merge modes: 0 never, 1 free, 2 rows only (restricted by the rows above),
    // 3 columns only (restricted by the columns to the left), 4 both, restricted.
    enum : short { MERGE_NEVER = 0, MERGE_FREE, MERGE_RESTRICT_ROWS, MERGE_RESTRICT_COLUMNS, MERGE_RESTRICT_ALL };
    // Sort orders: 1/2 generic, 3/4 numeric, 5/6 text ignoring case, 7/8 text (asc/desc), 9 custom.
    enum : short { SORT_NONE = 0, SORT_CUSTOM = 9 };
    // User resizing (option 52): 0 none, 1 columns, 2 rows, 3 both.
    enum : long { RESIZE_NONE = 0, RESIZE_COLUMNS = 1, RESIZE_ROWS = 2, RESIZE_BOTH = 3 };

    explicit CMSHFlexGrid(QWidget* pai = nullptr);
    ~CMSHFlexGrid() override;

    // Shape.
    long GetRows() const { return long(m_linhas.size()); }
    void SetRows(long nLinhas);
    long GetCols() const { return m_nColunas; }
    void SetCols(long nColunas);
    long GetFixedRows() const { return m_nFixasLinhas; }
    void SetFixedRows(long n);
    long GetFixedCols() const { return m_nFixasColunas; }
    void SetFixedCols(long n);

    // Current cell (anchor of the selection, target of the format puts) and selection.
    // Setting Row or Col collapses the selection onto the new current cell.
    long GetRow() const { return m_nLinha; }
    void SetRow(long nLinha);
    long GetCol() const { return m_nColuna; }
    void SetCol(long nColuna);
    long GetRowSel() const { return m_nLinhaSel; }
    void SetRowSel(long nLinha);
    long GetColSel() const { return m_nColunaSel; }
    void SetColSel(long nColuna);

    // Scroll position: the first scrollable row and column shown.
    long GetTopRow() const { return m_nLinhaTopo; }
    void SetTopRow(long nLinha);
    long GetLeftCol() const { return m_nColunaEsquerda; }
    void SetLeftCol(long nColuna);

    // Texts. SetText follows the fill style, as the format puts do.
    std::string GetText() const;
    void SetText(std::string_view texto);
    void SetText(const QString& texto) { SetText(std::string_view(texto.toStdString())); }
    void SetText(const char* texto) { SetText(std::string_view(texto ? texto : "")); }
    std::string GetCellText(long nLinha, long nColuna) const;
    void SetCellText(long nLinha, long nColuna, std::string_view texto);
    void SetCellText(long nLinha, long nColuna, const QString& texto) { SetCellText(nLinha, nColuna, std::string_view(texto.toStdString())); }
    void SetCellText(long nLinha, long nColuna, const char* texto) { SetCellText(nLinha, nColuna, std::string_view(texto ? texto : "")); }

    // Format puts on the current cell or, with fill style 1, on the selection.
    short GetFillStyle() const { return m_nEstiloPreenchimento; }
    void SetFillStyle(short nEstilo) { m_nEstiloPreenchimento = nEstilo == FILL_REPEAT ? FILL_REPEAT : FILL_SINGLE; }
    bool GetCellBold() const { return GetCellBold(m_nLinha, m_nColuna); }
    void SetCellBold(bool b);
    bool GetCellItalic() const { return GetCellItalic(m_nLinha, m_nColuna); }
    void SetCellItalic(bool b);
    bool GetCellUnderline() const { return GetCellUnderline(m_nLinha, m_nColuna); }
    void SetCellUnderline(bool b);
    std::uint32_t GetCellForeColor() const { return GetCellForeColor(m_nLinha, m_nColuna); }
    void SetCellForeColor(std::uint32_t cor);
    std::uint32_t GetCellBackColor() const { return GetCellBackColor(m_nLinha, m_nColuna); }
    void SetCellBackColor(std::uint32_t cor);

    // The same formats on one cell without moving the current cell (fast fills).
    bool GetCellBold(long nLinha, long nColuna) const;
    void SetCellBold(long nLinha, long nColuna, bool b);
    bool GetCellItalic(long nLinha, long nColuna) const;
    void SetCellItalic(long nLinha, long nColuna, bool b);
    bool GetCellUnderline(long nLinha, long nColuna) const;
    void SetCellUnderline(long nLinha, long nColuna, bool b);
    // The colour the cell shows (its own, else the grid's for its kind of cell).
    std::uint32_t GetCellForeColor(long nLinha, long nColuna) const;
    void SetCellForeColor(long nLinha, long nColuna, std::uint32_t cor);
    std::uint32_t GetCellBackColor(long nLinha, long nColuna) const;
    void SetCellBackColor(long nLinha, long nColuna, std::uint32_t cor);

    // Sizes in twips. A width or height of 0 hides the column or row. A width past
    // LARGURA_MAXIMA (far wider than any screen) is taken as LARGURA_MAXIMA, so the columns'
    // pixel edges stay within int whatever width a file stored.
    enum : long { LARGURA_MAXIMA = 1L << 20 };
    long GetColWidth(long nColuna) const;
    void SetColWidth(long nColuna, long nTwips);
    long GetRowHeight(long nLinha) const;
    void SetRowHeight(long nLinha, long nTwips);
    long GetRowHeightMin() const { return m_nAlturaMinima; }
    void SetRowHeightMin(long nTwips);

    // The current cell's rectangle in twips, from the grid's top-left corner.
    long GetCellLeft() const;
    long GetCellTop() const;
    long GetCellWidth() const;
    long GetCellHeight() const;

    // No repaint (nor scroll-bar update) while off; switching it on repaints once.
    bool GetRedraw() const { return m_bRedesenhar; }
    void SetRedraw(bool b);

    // Colours: lines between scrollable cells, colour 18 (the area beyond the last cell),
    // fixed cells, and the scrollable cells' default background and text.
    std::uint32_t GetGridColor() const { return m_corLinhas; }
    void SetGridColor(std::uint32_t cor);
    std::uint32_t GetColor18() const { return m_corFundoVazio; }
    void SetColor18(std::uint32_t cor);
    std::uint32_t GetFixedBackColor() const { return m_corFundoFixas; }
    void SetFixedBackColor(std::uint32_t cor);
    std::uint32_t GetBackColor() const { return m_corFundo; }
    void SetBackColor(std::uint32_t cor);
    std::uint32_t GetForeColor() const { return m_corTexto; }
    void SetForeColor(std::uint32_t cor);

    // Option 52: whether the user may drag the column (1), row (2) or both (3) borders.
    long GetOption52() const { return m_nRedimensionar; }
    void SetOption52(long n);

    bool GetWordWrap() const { return m_bQuebrarLinhas; }
    void SetWordWrap(bool b);
    short GetColAlignment(long nColuna) const;
    void SetColAlignment(long nColuna, short nAlinhamento);
    short GetMergeCells() const { return m_nModoMesclar; }
    void SetMergeCells(short nModo);
    // Merging allowed in a column (its equal neighbours above and below join).
    bool GetMergeAllowed(long nColuna) const { return GetMergeCol(nColuna); }
    void SetMergeAllowed(long nColuna, bool b) { SetMergeCol(nColuna, b); }
    bool GetMergeCol(long nColuna) const;
    void SetMergeCol(long nColuna, bool b);
    bool GetMergeRow(long nLinha) const;
    void SetMergeRow(long nLinha, bool b);
    // The block of cells (first and last row and column) shown as one with the given cell.
    void GetMergedRange(long nLinha, long nColuna, long& nLinha0, long& nColuna0, long& nLinha1, long& nColuna1) const;

    // The selection as text: tab between cells, CR LF between rows, nothing after the last.
    std::string GetClip() const;

    // Orders the selected scrollable rows (whole rows move); 9 asks CompareRows.
    void SetSort(short nOrdem);

    // Inserts a row at nIndice (-1 or past the end: at the end) from tab-separated texts
    // for the columns 0, 1, 2, ...
    void AddRow(std::string_view textos, long nIndice = -1);
    void AddRow(const char* textos, long nIndice = -1) { AddRow(std::string_view(textos ? textos : ""), nIndice); }
    void AddRow(const QString& textos, long nIndice = -1) { AddRow(std::string_view(textos.toStdString()), nIndice); }
    // Removes a scrollable row; the following rows move up.
    bool RemoveRow(long nLinha);
    // Empties every cell's text and format; shape, sizes and colours stay.
    void ClearCells();

    COleFont GetFont() const { return COleFont(font()); }
    void SetFont(const COleFont& fonte) { setFont(fonte.fonte()); }

    // Where a cell's text goes inside the cell's rectangle (pixels), clear of the lines at its
    // right and bottom edges.
    static QRect RetanguloTexto(const QRect& celula) { return celula.adjusted(2, 1, -3, -1); }
    // Twips a row needs to show each visible cell's text whole in its column (a merged block in
    // its block's width) with the cell's own font, wrapped when word wrap is on; 0 for a row
    // without text.
    long AlturaTextoLinha(long nLinha) const;

    // Twips and pixels at this grid's logical DPI.
    int TwipsParaPixelsX(long nTwips) const;
    int TwipsParaPixelsY(long nTwips) const;
    long PixelsParaTwipsX(int nPixels) const;
    long PixelsParaTwipsY(int nPixels) const;
    // The cell under a point of the grid (pixels from its top-left corner); false outside.
    bool CelulaEm(const QPoint& ponto, long& nLinha, long& nColuna) const;

signals:
    void CellEntered();
    void CellLeft();
    void Scrolled();
    void Click();
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in grid pixels.
    void MouseDown(short nBotao, short nShift, long x, long y);
    void CompareRows(long nLinha1, long nLinha2, short* pComparacao);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* evento) override;

private:
    static constexpr std::uint32_t COR_PADRAO = 0xFFFFFFFFu;
    enum : std::uint8_t { ESTILO_NEGRITO = 1, ESTILO_ITALICO = 2, ESTILO_SUBLINHADO = 4 };

    struct Celula {
        std::string texto;
        std::uint32_t corTexto = COR_PADRAO;
        std::uint32_t corFundo = COR_PADRAO;
        std::uint8_t estilo = 0;
    };
    struct Linha {
        std::vector<Celula> celulas;
        long nAltura = -1; // twips; -1 the default height
        bool bMesclar = false;
    };
    struct Intervalo { long r0, c0, r1, c1; };
    enum class Arrasto { Nenhum, Selecao, SelecaoColunas, SelecaoLinhas, LarguraColuna, AlturaLinha };

    bool Valida(long r, long c) const { return r >= 0 && c >= 0 && r < GetRows() && c < m_nColunas; }
    Celula* CelulaPtr(long r, long c) { return Valida(r, c) ? &m_linhas[size_t(r)].celulas[size_t(c)] : nullptr; }
    const Celula* CelulaPtr(long r, long c) const { return Valida(r, c) ? &m_linhas[size_t(r)].celulas[size_t(c)] : nullptr; }
    Intervalo Selecao() const;
    template <class F> void AplicarFormato(F&& f);
    void DefinirEstilo(long r, long c, std::uint8_t bit, bool b);

    void MudarCelulaAtual(long r, long c);   // with CellLeft / CellEntered
    void MudarSelecao(long rSel, long cSel);
    void AjustarLimites();                   // clamps current cell, selection, scroll silently
    void MudarRolagem(long topo, long esquerda); // clamps, emits Scrolled on change
    void GarantirVisivel(long r, long c);

    // Layout in pixels, recomputed lazily.
    void Invalidar(bool bGeometria = false);
    void CalcularGeometria() const;
    int LarguraPx(long c) const;
    int AlturaPx(long r) const;
    long AlturaPadraoTwips() const;
    int XColuna(long c) const; // viewport x of the column's left edge
    int YLinha(long r) const;
    // Viewport x (y) just past the column's (row's) far edge. A fixed one ends inside the fixed
    // band whatever the scrolling; the left edge of the next column would not, once scrolled.
    int XFimColuna(long c) const;
    int YFimLinha(long r) const;
    int LarguraFixasPx() const;
    int AlturaFixasPx() const;
    long TopoMaximo() const;
    long EsquerdaMaxima() const;
    void AtualizarBarras();
    long UltimaLinhaVisivel() const;
    long UltimaColunaVisivel() const;

    bool MesclaVertical(long r, long c) const;   // (r, c) joins (r - 1, c)
    bool MesclaHorizontal(long r, long c) const; // (r, c) joins (r, c - 1)
    bool MesclaHorizontalDireta(long r, long c) const;
    void DesenharRegiao(QPainter& p, long r0, long r1, long c0, long c1, const QRect& recorte);
    void DesenharBloco(QPainter& p, const Intervalo& bloco, const QRect& retangulo);
    bool Selecionada(long r, long c) const;
    int AlinhamentoQt(long c, const std::string& texto) const;
    // The grid's font with the cell's bold, italic and underline.
    QFont FonteCelula(const Celula& cel) const;

    long ProximaLinhaVisivel(long r, int passo) const;
    long ProximaColunaVisivel(long c, int passo) const;
    bool BordaColunaEm(const QPoint& p, long& nColuna) const;
    bool BordaLinhaEm(const QPoint& p, long& nLinha) const;
    void ComCelulaSobMouse(const QPoint& pViewport, bool bEstender);

    std::vector<Linha> m_linhas;
    long m_nColunas = 0;
    std::vector<long> m_larguras;      // twips; -1 the default width
    std::vector<short> m_alinhamentos;
    std::vector<char> m_mesclarColunas;
    long m_nFixasLinhas = 0;
    long m_nFixasColunas = 0;
    long m_nLinha = 0, m_nColuna = 0, m_nLinhaSel = 0, m_nColunaSel = 0;
    long m_nLinhaTopo = 0, m_nColunaEsquerda = 0;
    short m_nEstiloPreenchimento = FILL_SINGLE;
    long m_nAlturaMinima = 0;
    bool m_bRedesenhar = true;
    bool m_bQuebrarLinhas = false;
    short m_nModoMesclar = MERGE_NEVER;
    long m_nRedimensionar = RESIZE_NONE;
    std::uint32_t m_corLinhas;
    std::uint32_t m_corLinhasFixas;
    std::uint32_t m_corFundoVazio;
    std::uint32_t m_corFundoFixas;
    std::uint32_t m_corTextoFixas;
    std::uint32_t m_corFundo;
    std::uint32_t m_corTexto;

    // Cached pixel geometry.
    mutable bool m_bGeometriaValida = false;
    mutable std::vector<int> m_xColunas; // prefix sums: left edge of column c before scrolling
    mutable std::vector<int> m_yLinhas;
    mutable int m_nAlturaPadraoPx = 0;
    bool m_bBarrasPendentes = false;
    bool m_bAjustandoBarras = false;
    bool m_bPinturaPendente = false;

    Arrasto m_arrasto = Arrasto::Nenhum;
    long m_nIndiceArrasto = -1;
    int m_nOrigemArrasto = 0;
    bool m_bPressionadoNaGrade = false;
};
