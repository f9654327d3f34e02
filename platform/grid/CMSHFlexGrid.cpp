/*
 * Draws and operates a grid of text cells with fixed header rows and columns, merging, sorting,
 * selection and resizing by mouse. Setters change the cell model and call Invalidar, which marks
 * the cached pixel positions stale, refreshes the scroll bars and asks for one repaint.
 * CalcularGeometria rebuilds the positions on demand, and painting, hit testing and scrolling read
 * them through XColuna, YLinha and their companions. Keyboard and mouse handlers end in
 * MudarCelulaAtual, MudarSelecao or MudarRolagem, which hold the signals and early exits. Sizes
 * are kept in twips and turned into pixels only for geometry, and changes to the grid's shape must
 * pass through AjustarLimites before indices are used again.
 */
#include "platform/grid/CMSHFlexGrid.h"

#include "platform/grid/CoresWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <numeric>

namespace {

constexpr long LARGURA_PADRAO = 960; // twips
constexpr int MARGEM_BORDA = 3;      // pixels either side of a border that start a resize

// Number text of the grid cells ("1.234,56", "-12,5 %"), or plain C numbers.
bool LerNumero(const std::string& texto, double& valor) {
    std::string s;
    // A comma anywhere makes the dots thousands separators: "1.234,56" becomes 1234.56, while
    // "1.234" without a comma stays 1.234.
    bool bVirgula = texto.find(',') != std::string::npos;
    bool bDigito = false;
    for (char ch : texto) {
        if (ch == ' ' || ch == '%') continue;
        if (ch == '.' && bVirgula) continue; // thousands separator
        if (ch == ',') ch = '.';
        if (std::isdigit(static_cast<unsigned char>(ch))) bDigito = true;
        else if (ch != '.' && ch != '-' && ch != '+') return false;
        s += ch;
    }
    // Signs and dots pass the loop, so a text such as "-" has to be refused here for lack of a
    // digit.
    if (!bDigito) return false;
    char* fim = nullptr;
    valor = std::strtod(s.c_str(), &fim);
    // strtod must use up the whole string: "1,2,3" turns into "1.2.3", stops at the second dot and
    // is no number. `valor` may have been written even then.
    return fim && *fim == '\0';
}

int CompararTexto(const std::string& a, const std::string& b, bool bIgnorarCaixa) {
    // The case-sensitive order compares raw bytes; the other one goes through QString, so letters
    // beyond ASCII fold their case as well.
    if (!bIgnorarCaixa) return a < b ? -1 : (b < a ? 1 : 0);
    int n = QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

bool Numerico(const std::string& texto) {
    double d;
    return LerNumero(texto, d);
}

} // namespace

CMSHFlexGrid::CMSHFlexGrid(QWidget* pai) : QAbstractScrollArea(pai) {
    const QPalette& pal = palette();
    m_corLinhas = cores::rgb(192, 192, 192);
    m_corLinhasFixas = cores::rgb(128, 128, 128);
    m_corFundoVazio = cores::rgb(128, 128, 128);
    m_corFundoFixas = cores::deQt(pal.color(QPalette::Button));
    m_corTextoFixas = cores::deQt(pal.color(QPalette::ButtonText));
    m_corFundo = cores::deQt(pal.color(QPalette::Base));
    m_corTexto = cores::deQt(pal.color(QPalette::Text));
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a pressed button must arrive too, or mouseMoveEvent could not show the resize
    // cursor over a border.
    viewport()->setMouseTracking(true);
    // paintEvent fills the whole viewport itself, so a background fill by Qt beforehand would be
    // wasted.
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_KeyCompression, false);
    // The control starts as 2 x 2 with one fixed row and column.
    SetCols(2);
    SetRows(2);
    // Fixed counts are cut to the current size, so the rows and columns must exist before these
    // two calls.
    SetFixedRows(1);
    SetFixedCols(1);
    // Moves the current cell to the first scrollable one, where the selection starts as that
    // single cell.
    m_nLinha = m_nLinhaSel = 1;
    m_nColuna = m_nColunaSel = 1;
}

CMSHFlexGrid::~CMSHFlexGrid() = default;

// ---- shape -------------------------------------------------------------------------------

void CMSHFlexGrid::SetRows(long nLinhas) {
    if (nLinhas < 0) return;
    // New rows are copies of a row that already has m_nColunas cells. Drawing and merging index
    // the cells without checking, so each row must keep that length.
    Linha modelo;
    modelo.celulas.resize(size_t(m_nColunas));
    m_linhas.resize(size_t(nLinhas), modelo);
    // Must be cut before AjustarLimites, which uses the fixed count as an index into the row
    // positions.
    m_nFixasLinhas = std::min(m_nFixasLinhas, nLinhas);
    AjustarLimites();
    Invalidar(true);
}

void CMSHFlexGrid::SetCols(long nColunas) {
    if (nColunas < 0) return;
    m_nColunas = nColunas;
    for (Linha& l : m_linhas) l.celulas.resize(size_t(nColunas));
    // The per-column vectors grow and shrink together with the cells; -1 stands for the default
    // width.
    m_larguras.resize(size_t(nColunas), -1);
    m_alinhamentos.resize(size_t(nColunas), ALIGN_GENERAL);
    m_mesclarColunas.resize(size_t(nColunas), 0);
    m_nFixasColunas = std::min(m_nFixasColunas, nColunas);
    AjustarLimites();
    Invalidar(true);
}

void CMSHFlexGrid::SetFixedRows(long n) {
    if (n < 0) return;
    m_nFixasLinhas = std::min(n, GetRows());
    // A fixed row is never current: the current cell moves below the fixed ones.
    if (m_nLinha < m_nFixasLinhas && m_nFixasLinhas < GetRows()) m_nLinha = m_nLinhaSel = m_nFixasLinhas;
    // The first scrolled row cannot lie inside the fixed band, so it moves down along with a
    // growing band.
    m_nLinhaTopo = std::max(m_nLinhaTopo, m_nFixasLinhas);
    AjustarLimites();
    Invalidar(true);
}

void CMSHFlexGrid::SetFixedCols(long n) {
    if (n < 0) return;
    m_nFixasColunas = std::min(n, m_nColunas);
    // Leaves the column alone when all columns are fixed, since there is then no scrollable one to
    // move to.
    if (m_nColuna < m_nFixasColunas && m_nFixasColunas < m_nColunas) m_nColuna = m_nColunaSel = m_nFixasColunas;
    m_nColunaEsquerda = std::max(m_nColunaEsquerda, m_nFixasColunas);
    AjustarLimites();
    Invalidar(true);
}

// ---- current cell, selection, scrolling ----------------------------------------------------

void CMSHFlexGrid::SetRow(long nLinha) {
    if (nLinha < 0 || nLinha >= GetRows()) return;
    MudarCelulaAtual(nLinha, m_nColuna);
}

void CMSHFlexGrid::SetCol(long nColuna) {
    if (nColuna < 0 || nColuna >= m_nColunas) return;
    MudarCelulaAtual(m_nLinha, nColuna);
}

void CMSHFlexGrid::SetRowSel(long nLinha) {
    if (nLinha < 0 || nLinha >= GetRows()) return;
    MudarSelecao(nLinha, m_nColunaSel);
}

void CMSHFlexGrid::SetColSel(long nColuna) {
    if (nColuna < 0 || nColuna >= m_nColunas) return;
    MudarSelecao(m_nLinhaSel, nColuna);
}

// Moves the current cell and collapses the selection onto it. CellLeft goes out while the old cell
// is still current, CellEntered once the new one is. Choosing the cell that is already current
// only collapses the selection and sends neither signal.
void CMSHFlexGrid::MudarCelulaAtual(long r, long c) {
    if (r == m_nLinha && c == m_nColuna) {
        MudarSelecao(r, c);
        return;
    }
    emit CellLeft();
    m_nLinha = m_nLinhaSel = r;
    m_nColuna = m_nColunaSel = c;
    Invalidar();
    emit CellEntered();
}

// Moves only the free end of the selection; the current cell is the anchor and stays, and no
// signal is sent.
void CMSHFlexGrid::MudarSelecao(long rSel, long cSel) {
    if (rSel == m_nLinhaSel && cSel == m_nColunaSel) return;
    m_nLinhaSel = rSel;
    m_nColunaSel = cSel;
    Invalidar();
}

void CMSHFlexGrid::AjustarLimites() {
    // Has to come first: TopoMaximo and EsquerdaMaxima below read the positions, which would
    // otherwise still have the length of the old shape.
    m_bGeometriaValida = false; // callers changed the shape just before
    // The inner max keeps the upper bound at 0 for an empty grid, so the indices become 0 there
    // rather than -1.
    auto limitar = [](long& v, long n) { v = std::clamp(v, 0L, std::max(0L, n - 1)); };
    limitar(m_nLinha, GetRows());
    limitar(m_nLinhaSel, GetRows());
    limitar(m_nColuna, m_nColunas);
    limitar(m_nColunaSel, m_nColunas);
    m_nLinhaTopo = std::clamp(m_nLinhaTopo, m_nFixasLinhas, std::max(m_nFixasLinhas, TopoMaximo()));
    m_nColunaEsquerda = std::clamp(m_nColunaEsquerda, m_nFixasColunas, std::max(m_nFixasColunas, EsquerdaMaxima()));
}

void CMSHFlexGrid::SetTopRow(long nLinha) { MudarRolagem(nLinha, m_nColunaEsquerda); }
void CMSHFlexGrid::SetLeftCol(long nColuna) { MudarRolagem(m_nLinhaTopo, nColuna); }

// The one way to scroll, used by code, keyboard, scroll bars and resizing. Both positions are
// clamped first, and an unchanged result returns early, so Scrolled is sent only for a real move.
void CMSHFlexGrid::MudarRolagem(long topo, long esquerda) {
    topo = std::clamp(topo, m_nFixasLinhas, std::max(m_nFixasLinhas, TopoMaximo()));
    esquerda = std::clamp(esquerda, m_nFixasColunas, std::max(m_nFixasColunas, EsquerdaMaxima()));
    if (topo == m_nLinhaTopo && esquerda == m_nColunaEsquerda) return;
    m_nLinhaTopo = topo;
    m_nColunaEsquerda = esquerda;
    m_bBarrasPendentes = true;
    AtualizarBarras();
    Invalidar();
    emit Scrolled();
}

// Scrolls by as little as needed to show the cell. With 20 pixel rows, 100 pixels of room, row 1
// on top and r = 8, the top advances to 4, where rows 4 to 8 fill the room exactly.
void CMSHFlexGrid::GarantirVisivel(long r, long c) {
    CalcularGeometria();
    long topo = m_nLinhaTopo, esquerda = m_nColunaEsquerda;
    const int altura = viewport()->height() - AlturaFixasPx();
    const int largura = viewport()->width() - LarguraFixasPx();
    if (r >= m_nFixasLinhas && r < GetRows()) {
        // A row above the top becomes the top. The loop after it stops at r itself, so a row
        // taller than the room is shown from its upper edge.
        if (r < topo) topo = r;
        while (topo < r && m_yLinhas[size_t(r + 1)] - m_yLinhas[size_t(topo)] > altura) ++topo;
    }
    // Fixed columns are in view wherever the grid is scrolled to, so they ask for no scrolling.
    if (c >= m_nFixasColunas && c < m_nColunas) {
        if (c < esquerda) esquerda = c;
        while (esquerda < c && m_xColunas[size_t(c + 1)] - m_xColunas[size_t(esquerda)] > largura) ++esquerda;
    }
    MudarRolagem(topo, esquerda);
}

CMSHFlexGrid::Intervalo CMSHFlexGrid::Selecao() const {
    // The free end may lie above or left of the current cell, so the corners are put in order
    // here; loops over the selection rely on r0 <= r1 and c0 <= c1.
    return {std::min(m_nLinha, m_nLinhaSel), std::min(m_nColuna, m_nColunaSel),
            std::max(m_nLinha, m_nLinhaSel), std::max(m_nColuna, m_nColunaSel)};
}

bool CMSHFlexGrid::Selecionada(long r, long c) const {
    Intervalo s = Selecao();
    return r >= s.r0 && r <= s.r1 && c >= s.c0 && c <= s.c1;
}

// ---- texts and formats ---------------------------------------------------------------------

std::string CMSHFlexGrid::GetText() const { return GetCellText(m_nLinha, m_nColuna); }

std::string CMSHFlexGrid::GetCellText(long nLinha, long nColuna) const {
    const Celula* p = CelulaPtr(nLinha, nColuna);
    return p ? p->texto : std::string();
}

void CMSHFlexGrid::SetCellText(long nLinha, long nColuna, std::string_view texto) {
    if (Celula* p = CelulaPtr(nLinha, nColuna)) {
        p->texto.assign(texto);
        Invalidar();
    }
}

// Shared path of the setters that take no cell position: with FILL_REPEAT the change reaches each
// cell of the selection, otherwise just the current cell. Invalidar runs once after the loop, not
// per cell.
template <class F>
void CMSHFlexGrid::AplicarFormato(F&& f) {
    if (m_nEstiloPreenchimento == FILL_REPEAT) {
        Intervalo s = Selecao();
        for (long r = s.r0; r <= s.r1; ++r)
            for (long c = s.c0; c <= s.c1; ++c)
                if (Celula* p = CelulaPtr(r, c)) f(*p);
    } else if (Celula* p = CelulaPtr(m_nLinha, m_nColuna)) {
        f(*p);
    }
    Invalidar();
}

void CMSHFlexGrid::SetText(std::string_view texto) {
    AplicarFormato([&](Celula& cel) { cel.texto.assign(texto); });
}

// Sets or clears one style bit and keeps the others, so bold, italic and underline stay
// independent.
static void MudarBit(std::uint8_t& estilo, std::uint8_t bit, bool b) {
    estilo = b ? std::uint8_t(estilo | bit) : std::uint8_t(estilo & ~bit);
}

void CMSHFlexGrid::SetCellBold(bool b) { AplicarFormato([&](Celula& c) { MudarBit(c.estilo, ESTILO_NEGRITO, b); }); }
void CMSHFlexGrid::SetCellItalic(bool b) { AplicarFormato([&](Celula& c) { MudarBit(c.estilo, ESTILO_ITALICO, b); }); }
void CMSHFlexGrid::SetCellUnderline(bool b) { AplicarFormato([&](Celula& c) { MudarBit(c.estilo, ESTILO_SUBLINHADO, b); }); }
// Only the low 24 bits of a colour are kept, here and in the other colour setters.
void CMSHFlexGrid::SetCellForeColor(std::uint32_t cor) { AplicarFormato([&](Celula& c) { c.corTexto = cor & 0xFFFFFF; }); }
void CMSHFlexGrid::SetCellBackColor(std::uint32_t cor) { AplicarFormato([&](Celula& c) { c.corFundo = cor & 0xFFFFFF; }); }

void CMSHFlexGrid::DefinirEstilo(long r, long c, std::uint8_t bit, bool b) {
    if (Celula* p = CelulaPtr(r, c)) {
        MudarBit(p->estilo, bit, b);
        Invalidar();
    }
}

bool CMSHFlexGrid::GetCellBold(long r, long c) const { const Celula* p = CelulaPtr(r, c); return p && (p->estilo & ESTILO_NEGRITO); }
bool CMSHFlexGrid::GetCellItalic(long r, long c) const { const Celula* p = CelulaPtr(r, c); return p && (p->estilo & ESTILO_ITALICO); }
bool CMSHFlexGrid::GetCellUnderline(long r, long c) const { const Celula* p = CelulaPtr(r, c); return p && (p->estilo & ESTILO_SUBLINHADO); }
void CMSHFlexGrid::SetCellBold(long r, long c, bool b) { DefinirEstilo(r, c, ESTILO_NEGRITO, b); }
void CMSHFlexGrid::SetCellItalic(long r, long c, bool b) { DefinirEstilo(r, c, ESTILO_ITALICO, b); }
void CMSHFlexGrid::SetCellUnderline(long r, long c, bool b) { DefinirEstilo(r, c, ESTILO_SUBLINHADO, b); }

// Looks for a colour in order: the cell's own, then the fixed band's if the row or the column is
// fixed, then the grid's. A cell still at COR_PADRAO therefore follows later changes of the grid
// colours.
std::uint32_t CMSHFlexGrid::GetCellForeColor(long r, long c) const {
    const Celula* p = CelulaPtr(r, c);
    if (p && p->corTexto != COR_PADRAO) return p->corTexto;
    return (r < m_nFixasLinhas || c < m_nFixasColunas) ? m_corTextoFixas : m_corTexto;
}

std::uint32_t CMSHFlexGrid::GetCellBackColor(long r, long c) const {
    const Celula* p = CelulaPtr(r, c);
    if (p && p->corFundo != COR_PADRAO) return p->corFundo;
    return (r < m_nFixasLinhas || c < m_nFixasColunas) ? m_corFundoFixas : m_corFundo;
}

void CMSHFlexGrid::SetCellForeColor(long r, long c, std::uint32_t cor) {
    if (Celula* p = CelulaPtr(r, c)) { p->corTexto = cor & 0xFFFFFF; Invalidar(); }
}

void CMSHFlexGrid::SetCellBackColor(long r, long c, std::uint32_t cor) {
    if (Celula* p = CelulaPtr(r, c)) { p->corFundo = cor & 0xFFFFFF; Invalidar(); }
}

// ---- sizes ---------------------------------------------------------------------------------

int CMSHFlexGrid::TwipsParaPixelsX(long n) const { return int((n * logicalDpiX() + 720) / 1440); }
// 1440 twips make an inch, and the added 720 rounds to the nearest pixel: at 96 dpi, 100 twips are
// 6.67 pixels and give 7.
int CMSHFlexGrid::TwipsParaPixelsY(long n) const { return int((n * logicalDpiY() + 720) / 1440); }
// Rounds to the nearest twip in the same way. A round trip need not return the same number: at 96
// dpi, 100 twips become 7 pixels, and those become 105 twips.
long CMSHFlexGrid::PixelsParaTwipsX(int n) const { return (long(n) * 1440 + logicalDpiX() / 2) / logicalDpiX(); }
long CMSHFlexGrid::PixelsParaTwipsY(int n) const { return (long(n) * 1440 + logicalDpiY() / 2) / logicalDpiY(); }

long CMSHFlexGrid::AlturaPadraoTwips() const {
    // Follows the font of the control, with 4 pixels of air and a floor of 16 pixels, which is 240
    // twips at 96 dpi.
    return PixelsParaTwipsY(std::max(fontMetrics().height() + 4, 16));
}

long CMSHFlexGrid::GetColWidth(long c) const {
    if (c < 0 || c >= m_nColunas) return 0;
    long n = m_larguras[size_t(c)];
    // A negative stored width means the default, whereas 0 is a real width that hides the column.
    return n < 0 ? LARGURA_PADRAO : n;
}

void CMSHFlexGrid::SetColWidth(long c, long nTwips) {
    if (c < 0 || c >= m_nColunas) return;
    // Values below -1 become -1 and so restore the default; very wide columns are cut at
    // LARGURA_MAXIMA.
    m_larguras[size_t(c)] = std::clamp(nTwips, -1L, long(LARGURA_MAXIMA));
    Invalidar(true);
}

long CMSHFlexGrid::GetRowHeight(long r) const {
    if (r < 0 || r >= GetRows()) return 0;
    long n = m_linhas[size_t(r)].nAltura;
    if (n < 0) n = AlturaPadraoTwips();
    // The minimum lifts small rows but leaves hidden ones hidden: with a minimum of 300, a height
    // of 200 reads as 300 and a height of 0 stays 0.
    return n == 0 ? 0 : std::max(n, m_nAlturaMinima);
}

void CMSHFlexGrid::SetRowHeight(long r, long nTwips) {
    if (r < 0 || r >= GetRows()) return;
    m_linhas[size_t(r)].nAltura = std::max(-1L, nTwips);
    Invalidar(true);
}

void CMSHFlexGrid::SetRowHeightMin(long nTwips) {
    // Stored heights are not touched; the minimum is applied on reading in GetRowHeight, so
    // lowering it later brings the smaller heights back.
    m_nAlturaMinima = std::max(0L, nTwips);
    Invalidar(true);
}

// Measured from the corner of the control rather than of the viewport, hence the viewport offset.
// The value follows scrolling and can be negative for a column scrolled out to the left.
long CMSHFlexGrid::GetCellLeft() const { return PixelsParaTwipsX(XColuna(m_nColuna) + viewport()->x()); }
long CMSHFlexGrid::GetCellTop() const { return PixelsParaTwipsY(YLinha(m_nLinha) + viewport()->y()); }
long CMSHFlexGrid::GetCellWidth() const { return GetColWidth(m_nColuna); }
long CMSHFlexGrid::GetCellHeight() const { return GetRowHeight(m_nLinha); }

// ---- drawing settings ----------------------------------------------------------------------

void CMSHFlexGrid::SetRedraw(bool b) {
    // While redrawing is off, Invalidar only records what is stale, so long fills cost no bar
    // updates or repaints. Switching it on catches up: limits first, then the scroll bars that
    // depend on them, then one repaint.
    if (b == m_bRedesenhar) return;
    m_bRedesenhar = b;
    if (b) {
        AjustarLimites();
        m_bBarrasPendentes = true;
        AtualizarBarras();
        viewport()->update();
    }
}

void CMSHFlexGrid::SetGridColor(std::uint32_t cor) { m_corLinhas = cor & 0xFFFFFF; Invalidar(); }
void CMSHFlexGrid::SetColor18(std::uint32_t cor) { m_corFundoVazio = cor & 0xFFFFFF; Invalidar(); }
void CMSHFlexGrid::SetFixedBackColor(std::uint32_t cor) { m_corFundoFixas = cor & 0xFFFFFF; Invalidar(); }
void CMSHFlexGrid::SetBackColor(std::uint32_t cor) { m_corFundo = cor & 0xFFFFFF; Invalidar(); }
void CMSHFlexGrid::SetForeColor(std::uint32_t cor) { m_corTexto = cor & 0xFFFFFF; Invalidar(); }

// The result is tested as a bit mask by BordaColunaEm and BordaLinhaEm, which let the user drag
// column and row borders.
void CMSHFlexGrid::SetOption52(long n) { m_nRedimensionar = std::clamp(n, 0L, 3L); }

void CMSHFlexGrid::SetWordWrap(bool b) { m_bQuebrarLinhas = b; Invalidar(); }

short CMSHFlexGrid::GetColAlignment(long c) const {
    return (c >= 0 && c < m_nColunas) ? m_alinhamentos[size_t(c)] : short(ALIGN_GENERAL);
}

void CMSHFlexGrid::SetColAlignment(long c, short n) {
    // AlinhamentoQt splits the stored value into table indices, so values outside the range are
    // ignored instead of stored.
    if (c < 0 || c >= m_nColunas || n < 0 || n > ALIGN_GENERAL) return;
    m_alinhamentos[size_t(c)] = n;
    Invalidar();
}

void CMSHFlexGrid::SetMergeCells(short n) {
    // An unknown mode switches merging off rather than keeping the previous mode.
    m_nModoMesclar = (n >= MERGE_NEVER && n <= MERGE_RESTRICT_ALL) ? n : short(MERGE_NEVER);
    Invalidar();
}

bool CMSHFlexGrid::GetMergeCol(long c) const { return c >= 0 && c < m_nColunas && m_mesclarColunas[size_t(c)]; }
void CMSHFlexGrid::SetMergeCol(long c, bool b) {
    if (c < 0 || c >= m_nColunas) return;
    m_mesclarColunas[size_t(c)] = b;
    Invalidar();
}
bool CMSHFlexGrid::GetMergeRow(long r) const { return r >= 0 && r < GetRows() && m_linhas[size_t(r)].bMesclar; }
void CMSHFlexGrid::SetMergeRow(long r, bool b) {
    if (r < 0 || r >= GetRows()) return;
    m_linhas[size_t(r)].bMesclar = b;
    Invalidar();
}

// ---- merging -------------------------------------------------------------------------------

bool CMSHFlexGrid::MesclaHorizontalDireta(long r, long c) const {
    // Tells whether cell c joins the cell on its left, so column 0 has no answer but false. The
    // same bounds check ends the loops of GetMergedRange at the edges of the grid.
    if (c < 1 || c >= m_nColunas || r < 0 || r >= GetRows()) return false;
    if (m_nModoMesclar != MERGE_FREE && m_nModoMesclar != MERGE_RESTRICT_ROWS && m_nModoMesclar != MERGE_RESTRICT_ALL) return false;
    if (!m_linhas[size_t(r)].bMesclar) return false;
    if ((c - 1 < m_nFixasColunas) != (c < m_nFixasColunas)) return false; // never across the fixed edge
    const std::string& a = m_linhas[size_t(r)].celulas[size_t(c - 1)].texto;
    const std::string& b = m_linhas[size_t(r)].celulas[size_t(c)].texto;
    // Only equal, non-empty texts join; otherwise stretches of blank cells would merge into one
    // block.
    if (a.empty() || a != b) return false;
    // In the restricted modes a row may join only where the merging rows above it join as well.
    // With "A", "B" in row 0 and "X", "X" in row 1, both set to merge, the two X cells stay apart;
    // with MERGE_FREE they join.
    if (m_nModoMesclar != MERGE_FREE)
        for (long k = 0; k < r; ++k)
            if (m_linhas[size_t(k)].bMesclar && !MesclaHorizontalDireta(k, c)) return false;
    return true;
}

bool CMSHFlexGrid::MesclaHorizontal(long r, long c) const { return MesclaHorizontalDireta(r, c); }

bool CMSHFlexGrid::MesclaVertical(long r, long c) const {
    // The same question downwards: whether the cell at r joins the one above it. Row 0 has nothing
    // above.
    if (r < 1 || r >= GetRows() || c < 0 || c >= m_nColunas) return false;
    if (m_nModoMesclar != MERGE_FREE && m_nModoMesclar != MERGE_RESTRICT_COLUMNS && m_nModoMesclar != MERGE_RESTRICT_ALL) return false;
    if (!m_mesclarColunas[size_t(c)]) return false;
    // The last fixed row and the first scrollable row stay apart even with equal texts, because
    // the two bands scroll differently.
    if ((r - 1 < m_nFixasLinhas) != (r < m_nFixasLinhas)) return false;
    const std::string& a = m_linhas[size_t(r - 1)].celulas[size_t(c)].texto;
    const std::string& b = m_linhas[size_t(r)].celulas[size_t(c)].texto;
    if (a.empty() || a != b) return false;
    // A cell already joined sideways stays in its row.
    for (long rr : {r - 1, r})
        if (MesclaHorizontalDireta(rr, c) || MesclaHorizontalDireta(rr, c + 1)) return false;
    // The restricted modes also ask the merging columns to the left: a group in column 1 cannot
    // run on across a row where column 0 starts a new group.
    if (m_nModoMesclar != MERGE_FREE)
        for (long k = 0; k < c; ++k)
            if (m_mesclarColunas[size_t(k)] && !MesclaVertical(r, k)) return false;
    return true;
}

// Gives the whole block that a cell belongs to, at least the cell itself. It widens sideways first
// and tries up and down only when that found nothing, so a block is a strip within one row or one
// column and not a rectangle of several of each.
void CMSHFlexGrid::GetMergedRange(long r, long c, long& r0, long& c0, long& r1, long& c1) const {
    r0 = r1 = r;
    c0 = c1 = c;
    if (!Valida(r, c)) return;
    while (MesclaHorizontal(r, c0)) --c0;
    while (MesclaHorizontal(r, c1 + 1)) ++c1;
    if (c0 == c1) {
        while (MesclaVertical(r0, c)) --r0;
        while (MesclaVertical(r1 + 1, c)) ++r1;
    }
}

// ---- clipboard text, sorting, rows ---------------------------------------------------------

std::string CMSHFlexGrid::GetClip() const {
    std::string texto;
    Intervalo s = Selecao();
    // In a grid without rows or columns the selection still reads as cell 0, 0, which the
    // unchecked indexing below could not fetch.
    if (!Valida(s.r0, s.c0)) return texto;
    for (long r = s.r0; r <= s.r1; ++r) {
        if (r > s.r0) texto += "\r\n";
        for (long c = s.c0; c <= s.c1; ++c) {
            if (c > s.c0) texto += '\t';
            // Hidden rows and columns are copied too. Two by two cells come out as "a\tb\r\nc\td",
            // with no line end after the last row.
            texto += m_linhas[size_t(r)].celulas[size_t(c)].texto;
        }
    }
    return texto;
}

void CMSHFlexGrid::SetSort(short nOrdem) {
    if (nOrdem <= SORT_NONE || nOrdem > SORT_CUSTOM) return;
    Intervalo s = Selecao();
    // Sorts the selected rows only and leaves the fixed ones out even if the selection reaches
    // into them.
    long r0 = std::max(s.r0, m_nFixasLinhas);
    long r1 = std::min(s.r1, GetRows() - 1);
    if (r1 <= r0) return;
    // Row numbers are sorted instead of rows, and the rows are moved once at the end.
    std::vector<long> ordem(size_t(r1 - r0 + 1));
    std::iota(ordem.begin(), ordem.end(), r0);

    // Rows stay where they are while the comparisons run, so a CompareRows handler
    // reads the rows it is given.
    auto comparar = [&](long a, long b) -> int {
        if (nOrdem == SORT_CUSTOM) {
            // Stays 0 if no handler answers, which counts as equal and keeps the existing order.
            short n = 0;
            emit CompareRows(a, b, &n);
            return n;
        }
        // The selected columns are the sort keys from left to right; a later column decides only
        // when the earlier ones tie.
        for (long c = s.c0; c <= s.c1; ++c) {
            const std::string& ta = m_linhas[size_t(a)].celulas[size_t(c)].texto;
            const std::string& tb = m_linhas[size_t(b)].celulas[size_t(c)].texto;
            int n = 0;
            double da = 0, db = 0;
            bool bNumA = LerNumero(ta, da), bNumB = LerNumero(tb, db);
            switch (nOrdem) {
            case 1: case 2: // generic: numbers as numbers, before texts
                if (bNumA && bNumB) n = da < db ? -1 : (db < da ? 1 : 0);
                else if (bNumA != bNumB) n = bNumA ? -1 : 1;
                else n = CompararTexto(ta, tb, true);
                break;
            case 3: case 4:
                // A text that is not a number counts as 0. The reset is needed because LerNumero
                // can leave a partial value behind when it fails.
                if (!bNumA) da = 0;
                if (!bNumB) db = 0;
                n = da < db ? -1 : (db < da ? 1 : 0);
                break;
            case 5: case 6: n = CompararTexto(ta, tb, true); break;
            default: n = CompararTexto(ta, tb, false); break;
            }
            // Even orders are the descending ones. Negating the result turns everything round, so
            // in the generic descending order texts come before numbers.
            if (nOrdem % 2 == 0) n = -n;
            if (n != 0) return n;
        }
        return 0;
    };
    // Stable, so rows that tie in all key columns keep their relative order.
    std::stable_sort(ordem.begin(), ordem.end(), [&](long a, long b) { return comparar(a, b) < 0; });

    std::vector<Linha> ordenadas;
    ordenadas.reserve(ordem.size());
    // Whole rows move, so heights, merge flags and cell formats travel with their texts. The
    // current cell and the selection keep their row numbers.
    for (long r : ordem) ordenadas.push_back(std::move(m_linhas[size_t(r)]));
    std::move(ordenadas.begin(), ordenadas.end(), m_linhas.begin() + r0);
    // Row heights may have changed places, so the positions are stale as well as the picture.
    Invalidar(true);
}

void CMSHFlexGrid::AddRow(std::string_view textos, long nIndice) {
    Linha linha;
    linha.celulas.resize(size_t(m_nColunas));
    size_t inicio = 0;
    // The <= lets a final empty field through after a trailing tab. Fields beyond the last column
    // are dropped, and cells without a field stay empty.
    for (long c = 0; c < m_nColunas && inicio <= textos.size(); ++c) {
        size_t fim = textos.find('\t', inicio);
        if (fim == std::string_view::npos) fim = textos.size();
        linha.celulas[size_t(c)].texto.assign(textos.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    // An index out of range appends the row. One inside the fixed rows is accepted and pushes the
    // last fixed row into the scrollable part, since the fixed count does not change.
    if (nIndice < 0 || nIndice > GetRows()) nIndice = GetRows();
    m_linhas.insert(m_linhas.begin() + nIndice, std::move(linha));
    AjustarLimites();
    Invalidar(true);
}

bool CMSHFlexGrid::RemoveRow(long nLinha) {
    // Fixed rows cannot be removed this way; the caller learns it from the false result.
    if (nLinha < m_nFixasLinhas || nLinha >= GetRows()) return false;
    m_linhas.erase(m_linhas.begin() + nLinha);
    AjustarLimites();
    Invalidar(true);
    return true;
}

// Resets texts together with cell formats; row heights, column widths, alignments and merge flags
// stay.
void CMSHFlexGrid::ClearCells() {
    for (Linha& l : m_linhas)
        for (Celula& c : l.celulas) c = Celula{};
    Invalidar();
}

// ---- geometry ------------------------------------------------------------------------------

void CMSHFlexGrid::Invalidar(bool bGeometria) {
    // The stale marks are set even while redrawing is off; SetRedraw(true) and the next geometry
    // query depend on them.
    if (bGeometria) {
        m_bGeometriaValida = false;
        m_bBarrasPendentes = true;
    }
    if (!m_bRedesenhar) return;
    if (bGeometria) AtualizarBarras();
    // One pending repaint covers every change until it runs (fills put thousands of cells).
    if (m_bPinturaPendente && viewport()->isVisible()) return;
    // Only a visible viewport gets the paintEvent that clears this flag. Setting it while hidden
    // would block the repaints asked for after the grid is shown.
    m_bPinturaPendente = viewport()->isVisible();
    viewport()->update();
}

void CMSHFlexGrid::CalcularGeometria() const {
    // A cache filled from const methods: readers call this first and pay only after a change has
    // cleared the flag.
    if (m_bGeometriaValida) return;
    m_nAlturaPadraoPx = TwipsParaPixelsY(AlturaPadraoTwips());
    // Running sums with one entry more than there are columns: widths 64, 64 and 0 give 0, 64,
    // 128, 128. The last entry is the total width, and a hidden column shows as two equal
    // neighbours.
    m_xColunas.assign(size_t(m_nColunas) + 1, 0);
    for (long c = 0; c < m_nColunas; ++c)
        m_xColunas[size_t(c) + 1] = m_xColunas[size_t(c)] + TwipsParaPixelsX(GetColWidth(c));
    m_yLinhas.assign(m_linhas.size() + 1, 0);
    for (long r = 0; r < GetRows(); ++r)
        m_yLinhas[size_t(r) + 1] = m_yLinhas[size_t(r)] + TwipsParaPixelsY(GetRowHeight(r));
    m_bGeometriaValida = true;
}

int CMSHFlexGrid::LarguraPx(long c) const {
    CalcularGeometria();
    return (c >= 0 && c < m_nColunas) ? m_xColunas[size_t(c) + 1] - m_xColunas[size_t(c)] : 0;
}

int CMSHFlexGrid::AlturaPx(long r) const {
    CalcularGeometria();
    return (r >= 0 && r < GetRows()) ? m_yLinhas[size_t(r) + 1] - m_yLinhas[size_t(r)] : 0;
}

int CMSHFlexGrid::LarguraFixasPx() const { CalcularGeometria(); return m_xColunas[size_t(m_nFixasColunas)]; }
int CMSHFlexGrid::AlturaFixasPx() const { CalcularGeometria(); return m_yLinhas[size_t(m_nFixasLinhas)]; }

// Left edge of a column in viewport pixels. With columns 64 wide, one of them fixed, and column 3
// first in view, column 4 lies at 64 + 256 - 192 = 128. Columns scrolled out land left of the
// fixed band's edge, possibly at negative positions.
int CMSHFlexGrid::XColuna(long c) const {
    CalcularGeometria();
    // One past the last column is allowed and gives the right edge of the last one.
    c = std::clamp(c, 0L, m_nColunas);
    if (c < m_nFixasColunas) return m_xColunas[size_t(c)];
    long esquerda = std::min(m_nColunaEsquerda, m_nColunas);
    return LarguraFixasPx() + m_xColunas[size_t(c)] - m_xColunas[size_t(esquerda)];
}

int CMSHFlexGrid::YLinha(long r) const {
    CalcularGeometria();
    r = std::clamp(r, 0L, GetRows());
    if (r < m_nFixasLinhas) return m_yLinhas[size_t(r)];
    // With all rows fixed the top can equal the row count, which is still a valid index because
    // the positions have one extra entry.
    long topo = std::min(m_nLinhaTopo, GetRows());
    return AlturaFixasPx() + m_yLinhas[size_t(r)] - m_yLinhas[size_t(topo)];
}

// Right edge of a column. The last fixed column needs its own case: XColuna(c + 1) would be the
// first scrollable column, whose position shifts with scrolling and no longer touches the fixed
// band.
int CMSHFlexGrid::XFimColuna(long c) const {
    CalcularGeometria();
    if (c >= 0 && c < m_nFixasColunas) return m_xColunas[size_t(c) + 1];
    return XColuna(c + 1);
}

int CMSHFlexGrid::YFimLinha(long r) const {
    CalcularGeometria();
    if (r >= 0 && r < m_nFixasLinhas) return m_yLinhas[size_t(r) + 1];
    return YLinha(r + 1);
}

long CMSHFlexGrid::TopoMaximo() const {
    CalcularGeometria();
    // Finds the topmost row from which the rest just fits, going back from the end. Ten rows of 20
    // pixels, one fixed, in a viewport of 120 leave 100 pixels, so row 5 is the furthest top.
    const int disponivel = viewport()->height() - AlturaFixasPx();
    const int fim = m_yLinhas.back();
    long t = GetRows();
    while (t > m_nFixasLinhas && fim - m_yLinhas[size_t(t - 1)] <= disponivel) --t;
    // When even the last row is taller than the room, the walk never starts; this bound still lets
    // that row be the top.
    return std::min(t, std::max(m_nFixasLinhas, GetRows() - 1));
}

long CMSHFlexGrid::EsquerdaMaxima() const {
    CalcularGeometria();
    const int disponivel = viewport()->width() - LarguraFixasPx();
    const int fim = m_xColunas.back();
    long e = m_nColunas;
    while (e > m_nFixasColunas && fim - m_xColunas[size_t(e - 1)] <= disponivel) --e;
    return std::min(e, std::max(m_nFixasColunas, m_nColunas - 1));
}

long CMSHFlexGrid::UltimaLinhaVisivel() const {
    // Counts a row that is only partly in view, and returns the row before the top when none is.
    long r = m_nLinhaTopo;
    const int h = viewport()->height();
    while (r < GetRows() && YLinha(r) < h) ++r;
    return r - 1;
}

long CMSHFlexGrid::UltimaColunaVisivel() const {
    long c = m_nColunaEsquerda;
    const int w = viewport()->width();
    while (c < m_nColunas && XColuna(c) < w) ++c;
    return c - 1;
}

void CMSHFlexGrid::AtualizarBarras() {
    if (!m_bRedesenhar || !m_bBarrasPendentes) return;
    m_bBarrasPendentes = false;
    // Setting the range or value of a bar calls scrollContentsBy at once; the flag keeps such
    // calls from scrolling the grid to a half-updated position.
    m_bAjustandoBarras = true;
    long topoMax = std::max(m_nFixasLinhas, TopoMaximo());
    long esqMax = std::max(m_nFixasColunas, EsquerdaMaxima());
    // The bars count rows and columns, not pixels, and their 0 is the first scrollable one, which
    // is why the fixed count is taken off here and added back in scrollContentsBy.
    verticalScrollBar()->setRange(0, int(topoMax - m_nFixasLinhas));
    verticalScrollBar()->setPageStep(int(std::max(1L, UltimaLinhaVisivel() - m_nLinhaTopo)));
    verticalScrollBar()->setValue(int(m_nLinhaTopo - m_nFixasLinhas));
    horizontalScrollBar()->setRange(0, int(esqMax - m_nFixasColunas));
    horizontalScrollBar()->setPageStep(int(std::max(1L, UltimaColunaVisivel() - m_nColunaEsquerda)));
    horizontalScrollBar()->setValue(int(m_nColunaEsquerda - m_nFixasColunas));
    m_bAjustandoBarras = false;
}

void CMSHFlexGrid::scrollContentsBy(int, int) {
    if (m_bAjustandoBarras) return;
    // Reads the values of the bars instead of the pixel distances passed in, since scrolling goes
    // by whole rows and columns.
    MudarRolagem(m_nFixasLinhas + verticalScrollBar()->value(), m_nFixasColunas + horizontalScrollBar()->value());
}

void CMSHFlexGrid::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    m_bBarrasPendentes = true;
    // A larger viewport lowers the furthest scroll position, so the present one is clamped again.
    // If that changes nothing MudarRolagem returns early, and the call below still refreshes page
    // steps and ranges.
    MudarRolagem(m_nLinhaTopo, m_nColunaEsquerda);
    AtualizarBarras();
}

bool CMSHFlexGrid::CelulaEm(const QPoint& ponto, long& nLinha, long& nColuna) const {
    // The point comes in coordinates of the control, while the positions count from the viewport's
    // corner; callers with viewport points add the offset first.
    QPoint p = ponto - viewport()->pos();
    if (p.x() < 0 || p.y() < 0 || p.x() >= viewport()->width() || p.y() >= viewport()->height()) return false;
    CalcularGeometria();
    nLinha = nColuna = -1;
    // Searches one axis, fixed part first, then from the first row or column in view. Positions
    // only grow from there, so the search ends at the first one beyond the point. A hidden entry
    // has size 0 and cannot match.
    auto achar = [](int v, long fixas, long primeira, long n, auto pos, auto tam) -> long {
        for (long i = 0; i < fixas; ++i)
            if (v >= pos(i) && v < pos(i) + tam(i)) return i;
        for (long i = primeira; i < n; ++i) {
            if (pos(i) > v) break;
            if (v < pos(i) + tam(i)) return i;
        }
        return -1;
    };
    nLinha = achar(p.y(), m_nFixasLinhas, m_nLinhaTopo, GetRows(), [this](long i) { return YLinha(i); }, [this](long i) { return AlturaPx(i); });
    nColuna = achar(p.x(), m_nFixasColunas, m_nColunaEsquerda, m_nColunas, [this](long i) { return XColuna(i); }, [this](long i) { return LarguraPx(i); });
    return nLinha >= 0 && nColuna >= 0;
}

// ---- painting ------------------------------------------------------------------------------

int CMSHFlexGrid::AlinhamentoQt(long c, const std::string& texto) const {
    short a = GetColAlignment(c);
    int flags = m_bQuebrarLinhas ? Qt::TextWordWrap : Qt::TextSingleLine;
    // General alignment depends on the content: texts that read as numbers go right, others left.
    if (a == ALIGN_GENERAL) return flags | Qt::AlignVCenter | (Numerico(texto) ? Qt::AlignRight : Qt::AlignLeft);
    static constexpr int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The value is three times the horizontal choice plus the vertical one: 7 gives right (7 / 3 =
    // 2) and centred vertically (7 % 3 = 1).
    return flags | horizontal[a / 3] | vertical[a % 3];
}

QFont CMSHFlexGrid::FonteCelula(const Celula& cel) const {
    // Starts from the font of the control and only adds styles, so a cell without the bold bit is
    // still bold when the control's font is.
    QFont f = font();
    if (cel.estilo & ESTILO_NEGRITO) f.setBold(true);
    if (cel.estilo & ESTILO_ITALICO) f.setItalic(true);
    if (cel.estilo & ESTILO_SUBLINHADO) f.setUnderline(true);
    return f;
}

long CMSHFlexGrid::AlturaTextoLinha(long r) const {
    if (r < 0 || r >= GetRows()) return 0;
    CalcularGeometria();
    int nAltura = 0; // pixels of the tallest cell
    for (long c = 0; c < m_nColunas; ++c) {
        const Celula& cel = m_linhas[size_t(r)].celulas[size_t(c)];
        // A block merged sideways is measured once, at its first cell, with the width of the whole
        // block.
        if (cel.texto.empty() || MesclaHorizontal(r, c)) continue;
        long r0, c0, r1, c1;
        GetMergedRange(r, c, r0, c0, r1, c1);
        const int nLargura = m_xColunas[size_t(c1) + 1] - m_xColunas[size_t(c0)];
        if (nLargura == 0) continue;
        // Measured as the cell is painted: in its text rectangle, on the viewport's device.
        const QRect celula(0, 0, nLargura, 1 << 20); // taller than any text
        const QRect texto = RetanguloTexto(celula);
        const int flags = m_bQuebrarLinhas ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QFontMetrics fm(FonteCelula(cel), viewport());
        const int nTexto = fm.boundingRect(texto, flags, QString::fromStdString(cel.texto)).height();
        // Adds back the vertical margins that RetanguloTexto takes off, so the result is a cell
        // height and not just a text height.
        nAltura = std::max(nAltura, nTexto + celula.height() - texto.height());
    }
    if (nAltura == 0) return 0;
    // Rounding to twips may lose a fraction, and the loop below goes up until the height converts
    // back to at least the pixels needed; otherwise the last line could be cut.
    long nTwips = PixelsParaTwipsY(nAltura);
    while (TwipsParaPixelsY(nTwips) < nAltura) ++nTwips;
    return nTwips;
}

void CMSHFlexGrid::paintEvent(QPaintEvent*) {
    // Cleared before drawing, so that a change made from now on can ask for a new repaint.
    m_bPinturaPendente = false;
    QPainter p(viewport());
    CalcularGeometria();
    const QRect area = viewport()->rect();
    p.fillRect(area, cores::paraQt(m_corFundoVazio));
    if (GetRows() == 0 || m_nColunas == 0) return;

    const int lf = LarguraFixasPx(), af = AlturaFixasPx();
    const long ultLinha = UltimaLinhaVisivel(), ultColuna = UltimaColunaVisivel();
    // Becomes -1 without fixed rows or columns; DesenharRegiao takes that as an empty range and
    // draws nothing.
    const long fr = m_nFixasLinhas - 1, fc = m_nFixasColunas - 1;
    // The scrollable cells first, then the fixed bands over them.
    DesenharRegiao(p, m_nLinhaTopo, ultLinha, m_nColunaEsquerda, ultColuna, QRect(lf, af, area.width() - lf, area.height() - af));
    DesenharRegiao(p, 0, fr, m_nColunaEsquerda, ultColuna, QRect(lf, 0, area.width() - lf, af));
    DesenharRegiao(p, m_nLinhaTopo, ultLinha, 0, fc, QRect(0, af, lf, area.height() - af));
    DesenharRegiao(p, 0, fr, 0, fc, QRect(0, 0, lf, af));
}

void CMSHFlexGrid::DesenharRegiao(QPainter& p, long r0, long r1, long c0, long c1, const QRect& recorte) {
    if (r1 < r0 || c1 < c0 || recorte.isEmpty()) return;
    // A merged block can begin above or left of the region, and without the clip it would paint
    // over the neighbouring band.
    p.setClipRect(recorte);
    for (long r = r0; r <= r1; ++r) {
        if (AlturaPx(r) == 0) continue;
        for (long c = c0; c <= c1; ++c) {
            if (LarguraPx(c) == 0) continue;
            // A merged block is drawn once, from its first cell inside this region.
            if (c > c0 && MesclaHorizontal(r, c)) continue;
            if (r > r0 && MesclaVertical(r, c)) continue;
            Intervalo b;
            // The range includes cells outside the region, so text keeps its place relative to the
            // whole block while the block is partly scrolled out.
            GetMergedRange(r, c, b.r0, b.c0, b.r1, b.c1);
            // A QRect built from two points includes the second one, hence the -1: a column from
            // 64 to 128 covers pixels 64 to 127.
            QRect ret(QPoint(XColuna(b.c0), YLinha(b.r0)), QPoint(XFimColuna(b.c1) - 1, YFimLinha(b.r1) - 1));
            DesenharBloco(p, b, ret);
        }
    }
    p.setClipping(false);
}

void CMSHFlexGrid::DesenharBloco(QPainter& p, const Intervalo& b, const QRect& ret) {
    // The first cell supplies text, font and colours for the whole block.
    const Celula& cel = m_linhas[size_t(b.r0)].celulas[size_t(b.c0)];
    const bool bFixa = b.r0 < m_nFixasLinhas || b.c0 < m_nFixasColunas;
    // The block is current if the current cell lies anywhere inside it, not only at its first
    // cell.
    const bool bAtual = m_nLinha >= b.r0 && m_nLinha <= b.r1 && m_nColuna >= b.c0 && m_nColuna <= b.c1;
    // Fixed cells and the current cell keep their own colours inside a selection.
    const bool bSelecionada = !bFixa && !bAtual && Selecionada(b.r0, b.c0);

    QColor fundo = cores::paraQt(GetCellBackColor(b.r0, b.c0));
    QColor texto = cores::paraQt(GetCellForeColor(b.r0, b.c0));
    if (bSelecionada) {
        fundo = palette().color(QPalette::Highlight);
        texto = palette().color(QPalette::HighlightedText);
    }
    p.fillRect(ret, fundo);

    if (!cel.texto.empty()) {
        p.setFont(FonteCelula(cel));
        p.setPen(texto);
        const QRect rcTexto = RetanguloTexto(ret);
        const QString s = QString::fromStdString(cel.texto);
        int flags = AlinhamentoQt(b.c0, cel.texto);
        // Wrapped text taller than its cell shows its first lines rather than its middle.
        if (m_bQuebrarLinhas && !(flags & Qt::AlignTop) && p.boundingRect(rcTexto, flags, s).height() > rcTexto.height())
            flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        p.drawText(rcTexto, flags, s);
    }

    // Each block draws only its right and bottom line, so neighbours share one line instead of
    // doubling it.
    p.setPen(cores::paraQt(bFixa ? m_corLinhasFixas : m_corLinhas));
    p.drawLine(ret.topRight(), ret.bottomRight());
    p.drawLine(ret.bottomLeft(), ret.bottomRight());
    // Light lines on top and left make fixed cells look raised. They stop one pixel short to leave
    // the corners to the darker lines drawn before.
    if (bFixa) {
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(ret.topLeft(), ret.topRight() - QPoint(1, 0));
        p.drawLine(ret.topLeft(), ret.bottomLeft() - QPoint(0, 1));
    }
    if (bAtual && !bFixa && hasFocus()) {
        QPen caneta(palette().color(QPalette::Text));
        caneta.setStyle(Qt::DotLine);
        p.setPen(caneta);
        // drawRect reaches one pixel beyond the width and height of its rectangle, so -2 puts the
        // dotted frame just inside the grid lines.
        p.drawRect(ret.adjusted(1, 1, -2, -2));
    }
}

// ---- keyboard and mouse --------------------------------------------------------------------

long CMSHFlexGrid::ProximaLinhaVisivel(long r, int passo) const {
    // Steps over hidden rows and returns r when there is no visible one further on. Starting just
    // outside the range, at the fixed count minus 1 or at the row count, finds the first or last
    // visible row.
    for (long i = r + passo; i >= m_nFixasLinhas && i < GetRows(); i += passo)
        if (AlturaPx(i) > 0) return i;
    return r;
}

long CMSHFlexGrid::ProximaColunaVisivel(long c, int passo) const {
    for (long i = c + passo; i >= m_nFixasColunas && i < m_nColunas; i += passo)
        if (LarguraPx(i) > 0) return i;
    return c;
}

void CMSHFlexGrid::keyPressEvent(QKeyEvent* evento) {
    // Without a scrollable cell there is nowhere to go, so the key is left to the parent widget.
    if (GetRows() <= m_nFixasLinhas || m_nColunas <= m_nFixasColunas) {
        evento->ignore();
        return;
    }
    const bool bEstender = evento->modifiers() & Qt::ShiftModifier;
    const bool bCtrl = evento->modifiers() & Qt::ControlModifier;
    // With Shift the step starts from the free end of the selection, and the anchor stays where it
    // is.
    long r = bEstender ? m_nLinhaSel : m_nLinha;
    long c = bEstender ? m_nColunaSel : m_nColuna;
    // From a fixed cell (put there by code) a step lands on the first scrollable one.
    const bool bEntrarLinha = r < m_nFixasLinhas, bEntrarColuna = c < m_nFixasColunas;
    if (bEntrarLinha) r = ProximaLinhaVisivel(m_nFixasLinhas - 1, 1);
    if (bEntrarColuna) c = ProximaColunaVisivel(m_nFixasColunas - 1, 1);
    // One row less than the visible span, so a row of the old page stays in view: with rows 5 to
    // 14 showing, a page is 9 rows.
    const long pagina = std::max(1L, UltimaLinhaVisivel() - m_nLinhaTopo);
    switch (evento->key()) {
    // Entering from a fixed row was already this key's step; moving again would skip the first
    // scrollable row.
    case Qt::Key_Up: if (!bEntrarLinha) r = ProximaLinhaVisivel(r, -1); break;
    case Qt::Key_Down: if (!bEntrarLinha) r = ProximaLinhaVisivel(r, 1); break;
    case Qt::Key_Left: if (!bEntrarColuna) c = ProximaColunaVisivel(c, -1); break;
    case Qt::Key_Right: if (!bEntrarColuna) c = ProximaColunaVisivel(c, 1); break;
    case Qt::Key_Home:
        c = ProximaColunaVisivel(m_nFixasColunas - 1, 1);
        if (bCtrl) r = ProximaLinhaVisivel(m_nFixasLinhas - 1, 1);
        break;
    case Qt::Key_End:
        c = ProximaColunaVisivel(m_nColunas, -1);
        if (bCtrl) r = ProximaLinhaVisivel(GetRows(), -1);
        break;
    case Qt::Key_PageUp:
        // Moves row by row so that hidden rows do not count; at the edge further steps leave r
        // unchanged.
        for (long i = 0; i < pagina; ++i) r = ProximaLinhaVisivel(r, -1);
        break;
    case Qt::Key_PageDown:
        for (long i = 0; i < pagina; ++i) r = ProximaLinhaVisivel(r, 1);
        break;
    default:
        // Keys the grid does not use go on to the parent widget.
        evento->ignore();
        return;
    }
    if (bEstender) MudarSelecao(r, c);
    else MudarCelulaAtual(r, c);
    // Comes after the move, so CellEntered handlers run before the grid scrolls to the new cell.
    GarantirVisivel(r, c);
    evento->accept();
}

bool CMSHFlexGrid::BordaColunaEm(const QPoint& p, long& nColuna) const {
    // Borders can be dragged only within the fixed header rows, and not at all without them.
    if (!(m_nRedimensionar & RESIZE_COLUMNS) || p.y() >= std::max(AlturaFixasPx(), 1) || m_nFixasLinhas == 0) return false;
    // Hidden columns are not offered: their border lies on their neighbour's.
    auto perto = [&](long c) { return LarguraPx(c) > 0 && std::abs(p.x() - XFimColuna(c)) <= MARGEM_BORDA; };
    for (long c = 0; c < m_nFixasColunas; ++c)
        if (perto(c)) { nColuna = c; return true; }
    // Goes from right to left so that the right-hand border wins when two are within reach: a
    // column shrunk to 2 pixels can then be widened again instead of its left neighbour.
    for (long c = UltimaColunaVisivel(); c >= m_nColunaEsquerda; --c)
        if (perto(c)) { nColuna = c; return true; }
    return false;
}

bool CMSHFlexGrid::BordaLinhaEm(const QPoint& p, long& nLinha) const {
    // Mirrors BordaColunaEm: row borders are caught only within the fixed columns, and the lower
    // of two close borders wins.
    if (!(m_nRedimensionar & RESIZE_ROWS) || p.x() >= LarguraFixasPx() || m_nFixasColunas == 0) return false;
    auto perto = [&](long r) { return AlturaPx(r) > 0 && std::abs(p.y() - YFimLinha(r)) <= MARGEM_BORDA; };
    for (long r = 0; r < m_nFixasLinhas; ++r)
        if (perto(r)) { nLinha = r; return true; }
    for (long r = UltimaLinhaVisivel(); r >= m_nLinhaTopo; --r)
        if (perto(r)) { nLinha = r; return true; }
    return false;
}

void CMSHFlexGrid::mousePressEvent(QMouseEvent* evento) {
    const QPoint pv = evento->position().toPoint();
    // The signal and CelulaEm take coordinates of the control, while the border tests take
    // viewport coordinates, so both points are kept.
    const QPoint pg = pv + viewport()->pos();
    short nBotao = 0, nShift = 0;
    if (evento->button() == Qt::LeftButton) nBotao = 1;
    else if (evento->button() == Qt::RightButton) nBotao = 2;
    else if (evento->button() == Qt::MiddleButton) nBotao = 4;
    if (evento->modifiers() & Qt::ShiftModifier) nShift |= 1;
    if (evento->modifiers() & Qt::ControlModifier) nShift |= 2;
    if (evento->modifiers() & Qt::AltModifier) nShift |= 4;
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    // Sent for any button and before the cell or selection changes, so handlers still see the
    // previous current cell.
    emit MouseDown(nBotao, nShift, pg.x(), pg.y());
    evento->accept();
    if (evento->button() != Qt::LeftButton) return;

    // Remembered until the release, which sends Click only if the press happened here.
    m_bPressionadoNaGrade = true;
    long n;
    // Borders are tested before cells because they lie on header cells; a press meant to resize
    // would otherwise select the whole column.
    if (BordaColunaEm(pv, n)) {
        m_arrasto = Arrasto::LarguraColuna;
        m_nIndiceArrasto = n;
        // Keeps the left edge of the column, so while dragging the new width is simply the mouse
        // position minus this value.
        m_nOrigemArrasto = XColuna(n);
        return;
    }
    if (BordaLinhaEm(pv, n)) {
        m_arrasto = Arrasto::AlturaLinha;
        m_nIndiceArrasto = n;
        m_nOrigemArrasto = YLinha(n);
        return;
    }
    long r, c;
    if (!CelulaEm(pg, r, c)) {
        m_arrasto = Arrasto::Nenhum;
        return;
    }
    // With Shift the current cell stays as the anchor and only the free end moves, so header
    // clicks extend over several columns or rows.
    const bool bEstender = nShift & 1;
    if (r < m_nFixasLinhas && c >= m_nFixasColunas && GetRows() > m_nFixasLinhas) {
        // A header cell selects its whole column.
        if (!bEstender) MudarCelulaAtual(m_nFixasLinhas, c);
        MudarSelecao(GetRows() - 1, c);
        m_arrasto = Arrasto::SelecaoColunas;
    } else if (c < m_nFixasColunas && r >= m_nFixasLinhas && m_nColunas > m_nFixasColunas) {
        if (!bEstender) MudarCelulaAtual(r, m_nFixasColunas);
        MudarSelecao(r, m_nColunas - 1);
        m_arrasto = Arrasto::SelecaoLinhas;
    } else if (r >= m_nFixasLinhas && c >= m_nFixasColunas) {
        if (bEstender) MudarSelecao(r, c);
        else MudarCelulaAtual(r, c);
        m_arrasto = Arrasto::Selecao;
    } else {
        // The corner where fixed rows and fixed columns meet selects nothing.
        m_arrasto = Arrasto::Nenhum;
    }
}

void CMSHFlexGrid::ComCelulaSobMouse(const QPoint& pv, bool) {
    CalcularGeometria();
    // Outside the cells the nearest one counts, so dragging past the edge keeps selecting.
    QPoint q(std::clamp(pv.x(), LarguraFixasPx(), std::max(LarguraFixasPx(), viewport()->width() - 1)),
             std::clamp(pv.y(), AlturaFixasPx(), std::max(AlturaFixasPx(), viewport()->height() - 1)));
    long r, c;
    if (!CelulaEm(q + viewport()->pos(), r, c)) {
        r = std::max(m_nFixasLinhas, UltimaLinhaVisivel());
        c = std::max(m_nFixasColunas, UltimaColunaVisivel());
    }
    if (r < m_nFixasLinhas || c < m_nFixasColunas) return;
    switch (m_arrasto) {
    case Arrasto::Selecao: MudarSelecao(r, c); break;
    // After a press on a header the drag changes only the column, and the selection keeps reaching
    // down to the last row.
    case Arrasto::SelecaoColunas: MudarSelecao(GetRows() - 1, c); break;
    case Arrasto::SelecaoLinhas: MudarSelecao(r, m_nColunas - 1); break;
    default: return;
    }
}

void CMSHFlexGrid::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint pv = evento->position().toPoint();
    switch (m_arrasto) {
    case Arrasto::LarguraColuna:
        // The size follows the mouse at each move. Dragging beyond the left edge stops at 0, which
        // hides the column.
        SetColWidth(m_nIndiceArrasto, PixelsParaTwipsX(std::max(0, pv.x() - m_nOrigemArrasto)));
        return;
    case Arrasto::AlturaLinha:
        SetRowHeight(m_nIndiceArrasto, PixelsParaTwipsY(std::max(0, pv.y() - m_nOrigemArrasto)));
        return;
    // With no drag under way, the cursor shows whether a press here would resize.
    case Arrasto::Nenhum: {
        long n;
        if (BordaColunaEm(pv, n)) viewport()->setCursor(Qt::SplitHCursor);
        else if (BordaLinhaEm(pv, n)) viewport()->setCursor(Qt::SplitVCursor);
        else viewport()->unsetCursor();
        return;
    }
    default:
        if (evento->buttons() & Qt::LeftButton) ComCelulaSobMouse(pv, true);
    }
}

void CMSHFlexGrid::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    // Has to be read before the drag state is reset below; finishing a resize does not count as a
    // click.
    const bool bRedimensionou = m_arrasto == Arrasto::LarguraColuna || m_arrasto == Arrasto::AlturaLinha;
    const bool bClique = m_bPressionadoNaGrade && !bRedimensionou;
    m_arrasto = Arrasto::Nenhum;
    m_bPressionadoNaGrade = false;
    // Sent last, so the handler finds the drag state already cleared.
    if (bClique) emit Click();
}

// Qt reports the second press as a double click. Without passing it on, the pressed flag would
// stay false and the second release would send no Click.
void CMSHFlexGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
    // Two fast clicks are two clicks.
    mousePressEvent(evento);
}

void CMSHFlexGrid::focusInEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusInEvent(evento);
    // The dotted frame of the current cell is drawn only with focus, so gaining or losing it needs
    // a repaint.
    viewport()->update();
}

void CMSHFlexGrid::focusOutEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusOutEvent(evento);
    viewport()->update();
}

void CMSHFlexGrid::changeEvent(QEvent* evento) {
    QAbstractScrollArea::changeEvent(evento);
    // Rows of default height take it from the font, so a new font makes the row positions stale.
    if (evento->type() == QEvent::FontChange) Invalidar(true);
}

bool CMSHFlexGrid::viewportEvent(QEvent* evento) {
    return QAbstractScrollArea::viewportEvent(evento);
}
