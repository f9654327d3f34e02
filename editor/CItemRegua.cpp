/*
 * Places, draws, hit-tests and drags the ruler's markers. A marker keeps its position in twips and
 * works out its pixel rectangle on demand, so painting, hit testing and repainting agree. A drag
 * enters through AcompanharPosicao, which applies the bounds and calls the virtual DefinirPosicao;
 * that repaints the old and new places and moves the tracking line. Pictures must be loaded before
 * MapearCores builds the pixmap that Desenhar paints.
 */
#include "editor/CItemRegua.h"

#include "editor/CReguaBar.h"
#include "platform/Aplicacao.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

// The dotted line that follows a dragged marker over the view: a one-pixel child of the
// view's window, so that moving it repaints two one-pixel strips and nothing else.
class CLinhaAcompanhamento : public QWidget {
public:
    explicit CLinhaAcompanhamento(QWidget* pai) : QWidget(pai) {
        // Mouse events pass through to the view below, so the line never takes them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen caneta(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(caneta);
        p.drawLine(0, 0, 0, height() - 1);
    }
};

QColor CorMapeada(QRgb c, const QPalette& paleta) {
    // The mask drops the alpha byte, which is 0xFF in an RGB32 pixel and would keep every case
    // from matching.
    switch (c & 0xFFFFFF) {
    case 0x000000: return paleta.color(QPalette::ButtonText);
    case 0x808080: return paleta.color(QPalette::Dark);
    case 0xC0C0C0: return paleta.color(QPalette::Button);
    case 0xFFFFFF: return paleta.color(QPalette::Light);
    default: return QColor(c);
    }
}

} // namespace

// The view's window owns the line as its parent; if it went first, the QPointer is null and this
// delete does nothing.
CItemRegua::~CItemRegua() { delete m_pDCLinha.data(); }

void CItemRegua::CarregarBitmaps(int nBitmap, QSize tam) {
    InicializarRecursosQt();
    m_hbmCor = QImage(QString(":/bitmaps/regua%1.png").arg(nBitmap)).convertToFormat(QImage::Format_RGB32);
    m_hbmMascara = QImage(QString(":/bitmaps/regua%1.png").arg(nBitmap + 1)).convertToFormat(QImage::Format_RGB32);
    m_tam = tam;
}

void CItemRegua::CopiarBitmaps(const CItemRegua& modelo) {
    m_hbmCor = modelo.m_hbmCor;
    m_hbmMascara = modelo.m_hbmMascara;
    m_pixDesenho = modelo.m_pixDesenho;
    m_tam = modelo.m_tam;
}

void CItemRegua::MapearCores(const QPalette& paleta) {
    QImage img(m_tam, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < m_tam.height(); ++y)
        for (int x = 0; x < m_tam.width(); ++x) {
            // A picture smaller than m_tam, or one that failed to load, leaves the uncovered
            // pixels transparent.
            const bool bOpaco = m_hbmMascara.valid(x, y) && qGray(m_hbmMascara.pixel(x, y)) < 128;
            if (bOpaco && m_hbmCor.valid(x, y)) img.setPixelColor(x, y, CorMapeada(m_hbmCor.pixel(x, y), paleta));
        }
    m_pixDesenho = QPixmap::fromImage(img);
}

QRect CItemRegua::RetanguloMarcador() const {
    int x = m_pRegua ? m_pRegua->PixelsDeTwips(m_nX) : m_nX;
    // Centred, a picture 9 pixels wide at x 100 starts at 96; with any alignment but left and
    // centre it starts at 91 and ends just before x.
    if (m_nAlinhamento == TA_CENTER) x -= m_tam.width() / 2;
    else if (m_nAlinhamento != TA_LEFT) x -= m_tam.width();
    return QRect(x, m_nY, m_tam.width(), m_tam.height());
}

bool CItemRegua::TestarPonto(QPoint p) const { return RetanguloMarcador().contains(p); }

void CItemRegua::Desenhar(QPainter& dc) const { dc.drawPixmap(RetanguloMarcador().topLeft(), m_pixDesenho); }

void CItemRegua::InvalidarMarcador() const {
    if (m_pRegua) m_pRegua->InvalidarMarcador(RetanguloMarcador());
}

void CItemRegua::DefinirPosicao(int nTwips) {
    if (nTwips == m_nX) return;
    // The rectangle is computed from m_nX, so the old place must be invalidated before the
    // assignment and the new one after it.
    InvalidarMarcador();
    m_nX = nTwips;
    InvalidarMarcador();
    DesenharLinha();
}

// The upper bound is applied last and wins if the bounds cross.
void CItemRegua::AcompanharPosicao(int nTwips, bool) { DefinirPosicao(std::min(std::max(nTwips, m_nMin), m_nMax)); }

void CItemRegua::DefinirAcompanhamento(bool bAcompanhar) {
    // Removing the old line first means a repeated call never leaves two.
    delete m_pDCLinha.data();
    m_bAcompanhar = bAcompanhar;
    if (!bAcompanhar || !m_pRegua) return;
    CVistaRegua* pVista = m_pRegua->VistaAtiva();
    QWidget* pJanela = pVista ? pVista->JanelaTexto() : nullptr;
    if (!pJanela) return;
    m_rectLinha = pJanela->rect();
    m_pDCLinha = new CLinhaAcompanhamento(pJanela);
    DesenharLinha();
    m_pDCLinha->show();
}

void CItemRegua::DesenharLinha() {
    if (!m_pDCLinha || !m_pRegua) return;
    // The line's x on the ruler, carried over to the view.
    const int x = m_pRegua->PixelsDeTwips(m_nX) + m_pRegua->BordaEsquerda() - m_pRegua->Rolagem();
    QWidget* pJanela = m_pDCLinha->parentWidget();
    // The ruler and the view are different widgets, so x travels through global coordinates.
    const int xVista = pJanela->mapFromGlobal(m_pRegua->mapToGlobal(QPoint(x, 0))).x();
    m_pDCLinha->setGeometry(xVista, m_rectLinha.top(), 1, m_rectLinha.height());
}

// ---------------------------------------------------------------------- left indent
CItemReguaDuplo::CItemReguaDuplo() = default;

bool CItemReguaDuplo::TestarPonto(QPoint p) const {
    // The block is tested first and wins where the two pictures overlap; the result stays in
    // m_bDuplo and decides what the following moves carry along.
    if (CItemRegua::TestarPonto(p)) {
        m_bDuplo = 1;
        return true;
    }
    m_bDuplo = 0;
    return m_seta.TestarPonto(p);
}

void CItemReguaDuplo::Desenhar(QPainter& dc) const {
    CItemRegua::Desenhar(dc);
    m_seta.Desenhar(dc);
}

void CItemReguaDuplo::DefinirPosicao(int nTwips) {
    // The shift needs the old m_nX, so the base call comes last: going from 720 to 1000 takes a
    // linked marker at 1080 to 1360. This applies outside a drag too, as m_bDuplo starts at 1 and
    // keeps the last hit's value.
    if (m_bDuplo && m_pLigado) m_pLigado->DefinirPosicao(m_pLigado->Posicao() + (nTwips - m_nX));
    m_seta.DefinirPosicao(nTwips);
    CItemRegua::DefinirPosicao(nTwips);
}

void CItemReguaDuplo::AcompanharPosicao(int nTwips, bool) {
    // With m_nX 720, the linked marker at 360 and both lower bounds 0, the block can go left by
    // min(720, 360), so nMin becomes 360 and the linked marker stops at 0.
    int nMin = m_nMin, nMax = m_nMax;
    if (m_bDuplo && m_pLigado) {
        // Both move by the same amount, so neither may leave its own bounds.
        nMin = m_nX - std::min(m_nX - m_nMin, m_pLigado->Posicao() - m_pLigado->m_nMin);
        nMax = m_nX + std::min(m_nMax - m_nX, m_pLigado->m_nMax - m_pLigado->Posicao());
    }
    DefinirPosicao(std::min(std::max(nTwips, nMin), nMax));
}

void CItemReguaDuplo::DefinirAltura(int nY) {
    m_seta.DefinirAltura(nY);
    // The block sits directly under the triangle, whose size must already be loaded or its height
    // counts as 0.
    CItemRegua::DefinirAltura(nY + m_seta.Altura());
}

void CItemReguaDuplo::DefinirAlinhamento(int nAlinhamento) {
    m_seta.DefinirAlinhamento(nAlinhamento);
    CItemRegua::DefinirAlinhamento(nAlinhamento);
}

void CItemReguaDuplo::DefinirRegua(CReguaBar* pRegua) {
    m_seta.DefinirRegua(pRegua);
    CItemRegua::DefinirRegua(pRegua);
}

void CItemReguaDuplo::DefinirLimites(int nMin, int nMax) {
    m_seta.DefinirLimites(nMin, nMax);
    CItemRegua::DefinirLimites(nMin, nMax);
}

void CItemReguaDuplo::MapearCores(const QPalette& paleta) {
    m_seta.MapearCores(paleta);
    CItemRegua::MapearCores(paleta);
}

// ---------------------------------------------------------------------- tab stop
bool CItemTabulacao::TestarPonto(QPoint p) const { return m_nX != 0 && CItemRegua::TestarPonto(p); }

void CItemTabulacao::Desenhar(QPainter& dc) const {
    // DefinirPosicao(0) invalidates the old rectangle, and skipping the picture here is what
    // erases it.
    if (m_nX != 0) CItemRegua::Desenhar(dc);
}

void CItemTabulacao::AcompanharPosicao(int nTwips, bool bNaRegua) {
    // Off the face it is free, whatever the bounds say (a page of no width has bounds below 0).
    if (!bNaRegua) DefinirPosicao(0);
    else CItemRegua::AcompanharPosicao(nTwips, bNaRegua);
}
