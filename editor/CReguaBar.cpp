/*
 * Shows a ruler with indent markers and tab stops for the active view and lets the user drag them.
 * Outside a drag, OnUpdateCmdUI pulls the page, the paragraph format, the text's left edge and the
 * scroll position from the view. A press selects a marker in m_pItemSelecionado, moves snap it to
 * the unit's step, and the release writes the markers back to the view as a paragraph format;
 * while a marker is selected, the pulling stops. Positions are twips from the left margin and
 * become pixels for drawing and hit tests.
 */
#include "editor/CReguaBar.h"

#include "platform/core/MulDiv.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// A line through points, drawn up to but not including the last point.
void Polilinha(QPainter& dc, const QColor& cor, std::initializer_list<QPoint> pontos) {
    dc.setPen(QPen(cor, 1));
    const QPoint* a = nullptr;
    for (const QPoint& b : pontos) {
        if (a) {
            // One step from a towards b on each axis; ending the segment at b - d leaves b
            // undrawn. From (0, 16) to (5, 16) the pixels 0 to 4 are drawn. A segment of one pixel
            // is drawn as a point.
            const QPoint d(b.x() > a->x() ? 1 : b.x() < a->x() ? -1 : 0, b.y() > a->y() ? 1 : b.y() < a->y() ? -1 : 0);
            if (b - d == *a) dc.drawPoint(*a);
            else dc.drawLine(*a, b - d);
        }
        a = &b;
    }
}

// A fill from (l, t) to (r, b), right and bottom edges excluded.
void Preencher(QPainter& dc, int l, int t, int r, int b, const QColor& cor) {
    // A narrow page can give a right edge left of the left one; such a fill is skipped.
    if (r > l && b > t) dc.fillRect(QRect(l, t, r - l, b - t), cor);
}

} // namespace

CReguaBar::CReguaBar(bool bDesenho3D) : CWnd(this), m_bDesenho3D(bDesenho3D ? 1 : 0) {
    m_marcadorEsquerda.CarregarBitmaps(141, QSize(9, 6));
    m_marcadorEsquerda.m_seta.CarregarBitmaps(147, QSize(9, 8));
    m_marcadorEsquerda.m_pLigado = &m_marcadorPrimeira;
    m_marcadorPrimeira.CarregarBitmaps(143, QSize(9, 8));
    m_marcadorDireita.CarregarBitmaps(147, QSize(9, 8));
    m_modeloTabulacao.CarregarBitmaps(145, QSize(6, 6));
    m_marcadorEsquerda.DefinirAltura(9);
    m_marcadorPrimeira.DefinirAltura(-1);
    m_marcadorDireita.DefinirAltura(9);
    MapearCores();

    m_fonteNumeros = QApplication::font();
    m_fonteNumeros.setPixelSize(8);

    if (const QScreen* tela = QGuiApplication::primaryScreen())
        m_nLogX = std::max(1, static_cast<int>(std::lround(tela->logicalDotsPerInchX())));

    // Qt no longer clears the background before painting, so DoPaint must cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(CalcFixedLayout().height());
}

CReguaBar::~CReguaBar() {
    // The markers' tracking lines live on the view; remove any left by an unfinished drag.
    ParaCadaMarcador([](CItemRegua& m) { m.DefinirAcompanhamento(false); });
}

template <class F>
void CReguaBar::ParaCadaMarcador(F f) {
    f(m_marcadorEsquerda);
    f(m_marcadorPrimeira);
    f(m_marcadorDireita);
    for (CItemTabulacao& t : m_aTabulacoes) f(t);
}

bool CReguaBar::Create(QWidget* pPai, unsigned, unsigned nId) {
    setParent(pPai);
    setObjectName(QString("barra%1").arg(nId));
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(false);
    m_marcadorEsquerda.DefinirRegua(this);
    m_marcadorPrimeira.DefinirRegua(this);
    m_marcadorDireita.DefinirRegua(this);
    for (CItemTabulacao& t : m_aTabulacoes) {
        t.DefinirRegua(this);
        t.DefinirAltura(8);
        t.DefinirAlinhamento(TA_LEFT);
        // A starting range; LimitarMarcadores replaces it at each press that picks a marker.
        t.DefinirLimites(0, 100);
    }
    return true;
}

void CReguaBar::MapearCores() {
    const QPalette& paleta = palette();
    m_marcadorEsquerda.MapearCores(paleta);
    m_marcadorPrimeira.MapearCores(paleta);
    m_marcadorDireita.MapearCores(paleta);
    m_modeloTabulacao.MapearCores(paleta);
    // The stops share the look of the model, which therefore has to be recoloured first.
    for (CItemTabulacao& t : m_aTabulacoes) t.CopiarBitmaps(m_modeloTabulacao);
}

void CReguaBar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange) {
        MapearCores();
        update();
    }
    QWidget::changeEvent(e);
}

QSize CReguaBar::CalcFixedLayout() const {
    return QSize(width(), ALTURA_FACE + BORDA_TOPO + BORDA_BASE + LINHA_BORDA);
}

// At 96 dots per inch, 1440 twips are 96 pixels and 720 are 48. The constructor keeps m_nLogX at 1
// or more, so the reverse conversion has no zero divisor.
int CReguaBar::PixelsDeTwips(int nTwips) const { return MulDiv(nTwips, m_nLogX, 1440); }
int CReguaBar::TwipsDePixels(int nPixels) const { return MulDiv(nPixels, 1440, m_nLogX); }

namespace {
// Widths and indents are held within 2^24 twips either way, so that adding or subtracting two of
// them stays within int.
constexpr long long kLarguraMaxima = 1LL << 24;
int LimitarLargura(long long n) { return static_cast<int>(std::clamp(n, -kLarguraMaxima, kLarguraMaxima)); }
} // namespace

// With paper 11906 wide and side margins of 1800, the text is 8306 wide and LarguraPagina gives
// 10106: the page is measured from the left margin, which is the ruler's zero, and the left margin
// itself is not counted.
int CReguaBar::LarguraTexto() const {
    return LimitarLargura(static_cast<long long>(m_tamPapel.width()) - m_rectMargens.left - m_rectMargens.right);
}
int CReguaBar::LarguraPagina() const { return LimitarLargura(static_cast<long long>(LarguraTexto()) + m_rectMargens.right); }

void CReguaBar::InvalidarMarcador(const QRect& r) { update(r.translated(OrigemDesenho())); }

// ---------------------------------------------------------------------- following the view
void CReguaBar::AtualizarPagina(QSize tamPapel, const RECT& rectMargens) {
    if (tamPapel != m_tamPapel || !(rectMargens == m_rectMargens)) {
        m_tamPapel = tamPapel;
        m_rectMargens = rectMargens;
        update();
    }
    if (const CAplicacaoEditor* app = CAplicacaoEditor::Atual()) {
        const CUnidadeMedida& u = app->ObterUnidadeAtual();
        // Units are told apart by their twips per unit alone; two units with the same number would
        // count as one, and the ruler would keep the first.
        if (u.m_nTwipsPorUnidade != m_unidade.m_nTwipsPorUnidade) {
            m_unidade = u;
            update();
        }
    }
}

void CReguaBar::DefinirMarcadores(const PARAFORMAT& pf) {
    // Indents read from a file may be anything; the sums are taken in 64 bits.
    m_marcadorEsquerda.DefinirPosicao(LimitarLargura(static_cast<long long>(pf.dxStartIndent) + pf.dxOffset));
    // The format's start indent is that of the first line, and the offset leads from it to the
    // other lines. A start of 1440 with an offset of -720 puts the first-line marker at 1440 and
    // the left one at 720.
    m_marcadorPrimeira.DefinirPosicao(LimitarLargura(pf.dxStartIndent));
    m_marcadorDireita.DefinirPosicao(LimitarLargura(static_cast<long long>(LarguraTexto()) - pf.dxRightIndent));
    // A count from outside never reaches past the 32 markers.
    const int n = std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS);
    // Position 0 marks a stop as unused, which OnLButtonDown looks for and PreencherParaFormat
    // skips.
    for (int i = 0; i < MAX_TAB_STOPS; ++i) m_aTabulacoes[i].DefinirPosicao(i < n ? pf.rgxTabs[i] : 0);
}

void CReguaBar::OnUpdateCmdUI() {
    // During a drag the view still holds the old format, and reading it would throw the marker
    // back.
    if (m_pItemSelecionado) return;
    CVistaRegua* pVista = VistaAtiva();
    if (!pVista) return;
    AtualizarPagina(pVista->ObterTamanhoPapel(), pVista->ObterMargensPagina());
    PARAFORMAT pf;
    pVista->ObterFormatoParagrafo(pf);
    DefinirMarcadores(pf);
    if (QWidget* pJanela = pVista->JanelaTexto()) {
        // The text's left edge goes through screen coordinates because the view's window and the
        // bar need not share a parent.
        const QPoint p = mapFromGlobal(pJanela->mapToGlobal(pVista->ObterRetanguloFormatacao().topLeft()));
        if (p.x() != m_cxBordaEsquerda) {
            m_cxBordaEsquerda = p.x();
            update();
        }
    }
    const int nRolagem = pVista->ObterRolagemHorizontal();
    if (nRolagem != m_nRolagem) {
        m_nRolagem = nRolagem;
        update();
    }
}

// ---------------------------------------------------------------------- dragging
void CReguaBar::LimitarMarcadores() {
    const int nDireita = m_marcadorDireita.Posicao();
    m_marcadorEsquerda.DefinirLimites(0, nDireita);
    m_marcadorPrimeira.DefinirLimites(0, nDireita);
    // The right marker may go out into the right margin but not left of either indent; the two
    // indents in turn stop at the right marker.
    m_marcadorDireita.DefinirLimites(std::max(m_marcadorEsquerda.Posicao(), m_marcadorPrimeira.Posicao()), LarguraPagina());
    for (CItemTabulacao& t : m_aTabulacoes) t.DefinirLimites(0, LarguraPagina());
}

void CReguaBar::OnLButtonDown(QPoint p) {
    // Without a unit nothing is drawn and no position can be snapped.
    if (m_unidade.m_nTwipsPorUnidade == 0 || m_pItemSelecionado) return;
    // From the widget's pixels to the ruler's, allowing for the scroll and the text's left edge,
    // the same shift OnMouseMove makes.
    const QPoint r(p.x() + m_nRolagem - m_cxBordaEsquerda, p.y() - BORDA_TOPO);
    CItemRegua* pItem = nullptr;
    // The first hit wins, so the indent markers go before the tab stops where they overlap.
    for (CItemRegua* m : {static_cast<CItemRegua*>(&m_marcadorEsquerda), &m_marcadorPrimeira, &m_marcadorDireita})
        if (!pItem && m->TestarPonto(r)) pItem = m;
    for (CItemTabulacao& t : m_aTabulacoes)
        if (!pItem && t.TestarPonto(r)) pItem = &t;
    // A press that hits nothing takes the first unused stop, which is how a new tab is made; with
    // all 32 in use the press does nothing.
    for (CItemTabulacao& t : m_aTabulacoes)
        if (!pItem && t.Posicao() == 0) pItem = &t;
    if (!pItem) return;
    m_pItemSelecionado = pItem;
    m_bCaptura = true;
    grabMouse();
    pItem->DefinirAcompanhamento(true);
    // The limits depend on where the other markers stand now, so they are set before the first
    // move.
    LimitarMarcadores();
    // Brings the marker to the pressed point at once, without waiting for the mouse to move.
    OnMouseMove(p);
}

void CReguaBar::OnMouseMove(QPoint p) {
    if (!m_bCaptura || !m_pItemSelecionado) return;
    const int xRegua = p.x() + m_nRolagem - m_cxBordaEsquerda;
    const int yRegua = p.y() - BORDA_TOPO;
    const bool bNaRegua = xRegua >= 0 && xRegua <= PixelsDeTwips(LarguraPagina()) && yRegua >= 0 && yRegua <= ALTURA_FACE;
    int x = TwipsDePixels(xRegua);
    if (const int nPasso = m_unidade.m_nMovimentoMinimo; nPasso > 0) {
        // Half a step is added and the remainder dropped, which rounds to the nearest step: with a
        // step of 90, 100 becomes 90 and 140 becomes 180.
        x += nPasso / 2;
        x -= x % nPasso; // toward zero for negative values, as the division does
    }
    m_pItemSelecionado->AcompanharPosicao(x, bNaRegua);
    repaint();
}

void CReguaBar::OnLButtonUp(QPoint p) {
    if (!m_bCaptura || !m_pItemSelecionado) return;
    // Takes in the final position, and must run before m_bCaptura is cleared, since OnMouseMove
    // returns without it.
    OnMouseMove(p);
    m_pItemSelecionado->DefinirAcompanhamento(false);
    m_bCaptura = false;
    releaseMouse();
    if (CVistaRegua* pVista = VistaAtiva()) {
        PARAFORMAT pf;
        pVista->ObterFormatoParagrafo(pf);
        PreencherParaFormat(pf);
        pVista->DefinirFormatoParagrafo(pf);
    }
    // Cleared last, so that an OnUpdateCmdUI arriving while the view takes the new format cannot
    // overwrite the markers.
    m_pItemSelecionado = nullptr;
}

// Exchanges positions only; the items stay in their places in the array. Unused stops, at 0, come
// before the set ones.
void CReguaBar::OrdenarTabulacoes() {
    for (int i = 0; i < MAX_TAB_STOPS; ++i)
        for (int j = i + 1; j < MAX_TAB_STOPS; ++j)
            if (m_aTabulacoes[j].m_nX < m_aTabulacoes[i].m_nX) std::swap(m_aTabulacoes[i].m_nX, m_aTabulacoes[j].m_nX);
}

void CReguaBar::PreencherParaFormat(PARAFORMAT& pf) {
    pf.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    pf.dxStartIndent = m_marcadorPrimeira.Posicao();
    // The reverse of DefinirMarcadores: left at 720 and first line at 1440 give an offset of -720.
    pf.dxOffset = m_marcadorEsquerda.Posicao() - m_marcadorPrimeira.Posicao();
    pf.dxRightIndent = LarguraTexto() - m_marcadorDireita.Posicao();
    OrdenarTabulacoes();
    int n = 0;
    for (const CItemTabulacao& t : m_aTabulacoes) {
        // Comparing with the last stop written is enough because the stops are sorted: 0, 0, 720,
        // 720, 1440 give 720 and 1440, with a count of 2.
        if (t.Posicao() == 0 || (n > 0 && pf.rgxTabs[n - 1] == t.Posicao())) continue;
        pf.rgxTabs[n++] = t.Posicao();
    }
    pf.cTabCount = static_cast<std::int16_t>(n);
    std::fill(pf.rgxTabs + n, pf.rgxTabs + MAX_TAB_STOPS, 0);
}

void CReguaBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) OnLButtonDown(e->position().toPoint());
}
void CReguaBar::mouseMoveEvent(QMouseEvent* e) { OnMouseMove(e->position().toPoint()); }
void CReguaBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) OnLButtonUp(e->position().toPoint());
}

// ---------------------------------------------------------------------- painting
void CReguaBar::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    DoPaint(dc);
}

void CReguaBar::DoPaint(QPainter& dc) {
    const QPalette& p = palette();
    dc.fillRect(rect(), p.color(QPalette::Button));
    // Until AtualizarPagina has taken a unit from the application the bar stays blank;
    // DesenharEscala also divides by this number.
    if (m_unidade.m_nTwipsPorUnidade == 0) return;
    // The strip under the face first: the left indent's block hangs over it.
    DesenharBorda(dc);
    dc.save();
    dc.translate(OrigemDesenho());
    DesenharFace(dc);
    DesenharEscala(dc);
    for (const CItemTabulacao& t : m_aTabulacoes) t.Desenhar(dc);
    DesenharTabulacoesPadrao(dc);
    m_marcadorEsquerda.Desenhar(dc);
    m_marcadorPrimeira.Desenhar(dc);
    m_marcadorDireita.Desenhar(dc);
    dc.restore();
}

void CReguaBar::DesenharFace(QPainter& dc) {
    const QPalette& p = palette();
    const QColor janela = p.color(QPalette::Base), face = p.color(QPalette::Button), sombra = p.color(QPalette::Dark),
                 luz = p.color(QPalette::Light), moldura = p.color(QPalette::Shadow);
    // xT is the text's right edge and xP the page's; the part between them, the right margin, is
    // filled in the button colour.
    const int xT = PixelsDeTwips(LarguraTexto()), xP = PixelsDeTwips(LarguraPagina());
    Preencher(dc, 1, 2, xT - 1, 15, janela);
    Preencher(dc, xT + 2, 2, xP - 1, 15, face);
    Polilinha(dc, sombra, {{0, 0}, {xP - 1, 0}, {xP - 1, 15}, {xT - 1, 15}, {xT - 1, 1}, {xT, 1}, {xT, 15}});
    Polilinha(dc, luz, {{xT, 16}, {xP, 16}});
    Polilinha(dc, luz, {{xT + 1, 14}, {xT + 1, 1}, {xP - 1, 1}});
    Polilinha(dc, janela, {{0, 16}, {xT, 16}});
    Polilinha(dc, face, {{1, 15}, {xT - 1, 15}});
    Polilinha(dc, moldura, {{0, 15}, {0, 1}, {xT - 1, 1}});
}

void CReguaBar::DesenharEscala(QPainter& dc) {
    const int nTexto = LarguraTexto(), nPagina = LarguraPagina();
    const int nGrande = m_unidade.m_nDivisaoGrande;
    // Only what can show: the loops stop at the bar's right edge whatever the page says.
    const int xLimite = width() + m_nRolagem - m_cxBordaEsquerda;
    dc.setPen(QPen(palette().color(QPalette::Text), 1));
    auto marcas = [&](int nPasso, int y0, int y1) {
        // A step of zero would keep the loop below from ending.
        if (nPasso <= 0) return;
        for (long long x = nPasso; x < nPagina && PixelsDeTwips(static_cast<int>(x)) <= xLimite; x += nPasso) {
            // Large divisions are left to the numbers, and the text's edge to the line
            // DesenharFace draws there.
            if (x == nTexto || (nGrande > 0 && x % nGrande == 0)) continue;
            const int px = PixelsDeTwips(static_cast<int>(x));
            dc.drawLine(px, y0, px, y1 - 1);
        }
    };
    marcas(m_unidade.m_nDivisaoPequena, 7, 9);
    marcas(m_unidade.m_nDivisaoMedia, 6, 11);
    if (nGrande <= 0) return;
    dc.setFont(m_fonteNumeros);
    const QFontMetrics fm(m_fonteNumeros);
    // The height of the font is allowed as slack, so that a number centred just past the edge
    // still shows its left part.
    for (long long x = nGrande; x < nPagina && PixelsDeTwips(static_cast<int>(x)) - fm.height() <= xLimite; x += nGrande) {
        if (x == nTexto) continue;
        // The label counts units, not divisions: with 1440 twips per unit and a division of 2880
        // the numbers are 2, 4, 6.
        const QString s = QString::number(x / m_unidade.m_nTwipsPorUnidade);
        const int px = PixelsDeTwips(static_cast<int>(x));
        const int w = fm.horizontalAdvance(s);
        dc.drawText(QRect(px - w / 2 - 1, 8 - fm.height() / 2, w + 2, fm.height()), Qt::AlignCenter, s);
    }
}

void CReguaBar::DesenharTabulacoesPadrao(QPainter& dc) {
    int nMaior = 0;
    for (const CItemTabulacao& t : m_aTabulacoes) nMaior = std::max(nMaior, t.Posicao());
    const int xLimite = width() + m_nRolagem - m_cxBordaEsquerda;
    dc.setPen(QPen(palette().color(QPalette::Dark), 1));
    // Default stops begin at the first multiple of 720 beyond the last set stop: after 1000 comes
    // 1440, after 720 also 1440, and with none set 720.
    for (long long x = (nMaior / 720 + 1) * 720LL; x < LarguraTexto() && PixelsDeTwips(static_cast<int>(x)) <= xLimite;
         x += 720) {
        const int px = PixelsDeTwips(static_cast<int>(x));
        dc.drawLine(px, 16, px, 17);
    }
}

void CReguaBar::DesenharBorda(QPainter& dc) {
    const QPalette& p = palette();
    const QColor janela = p.color(QPalette::Base), face = p.color(QPalette::Button), sombra = p.color(QPalette::Dark),
                 luz = p.color(QPalette::Light), moldura = p.color(QPalette::Shadow);
    dc.save();
    // Only the vertical shift is applied, so the border spans the bar's full width whatever the
    // scroll position.
    dc.translate(0, BORDA_TOPO);
    const int l = 0, r = width();
    Preencher(dc, l, 17, r, 19, face);
    Preencher(dc, l, 21, r, 26, janela);
    if (m_bDesenho3D) {
        Polilinha(dc, sombra, {{l, 25}, {l, 19}, {r - 1, 19}});
        Polilinha(dc, moldura, {{l + 1, 25}, {l + 1, 20}, {r - 2, 20}});
        Polilinha(dc, luz, {{r - 1, 19}, {r - 1, 25}});
        Polilinha(dc, face, {{r - 2, 20}, {r - 2, 25}});
    } else {
        Polilinha(dc, sombra, {{l, 19}, {r, 19}});
        Polilinha(dc, moldura, {{l, 20}, {r, 20}});
    }
    dc.restore();
}
