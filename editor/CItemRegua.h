#pragma once
// The markers of the ruler: one picture placed at a position in twips from the text's left
// edge, dragged within bounds, with a dotted line over the view that follows it while it is
// dragged. CItemReguaDuplo is the left indent (a block that carries the first-line marker
// along, and a triangle that moves alone); CItemTabulacao a tab stop, free at position 0.
#include "platform/Impressao.h" // TA_LEFT, TA_CENTER: how a marker's picture sits on its position

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class CReguaBar;
class QPainter;
class QPalette;
class QWidget;

class CItemRegua {
public:
    CItemRegua() = default;
    virtual ~CItemRegua();
    CItemRegua(const CItemRegua&) = delete;
    CItemRegua& operator=(const CItemRegua&) = delete;

    // Picture nBitmap and its mask nBitmap + 1 from the resources, tam pixels.
    void CarregarBitmaps(int nBitmap, QSize tam);
    // The same pictures as another marker's (the tab stops share the template's).
    void CopiarBitmaps(const CItemRegua& modelo);
    // The picture in the button colours of a palette (black, dark grey, light grey and white
    // become button text, shadow, face and highlight), with the mask as its transparency.
    virtual void MapearCores(const QPalette& paleta);

    virtual bool TestarPonto(QPoint p) const;
    virtual void Desenhar(QPainter& dc) const;
    virtual void DefinirPosicao(int nTwips);
    virtual void AcompanharPosicao(int nTwips, bool bNaRegua);
    virtual void DefinirAltura(int nY) { m_nY = nY; }
    virtual void DefinirAlinhamento(int nAlinhamento) { m_nAlinhamento = nAlinhamento; }
    virtual void DefinirRegua(CReguaBar* pRegua) { m_pRegua = pRegua; }
    virtual void DefinirLimites(int nMin, int nMax) {
        m_nMin = nMin;
        m_nMax = nMax;
    }

    // Shows (TRUE) or removes the tracking line over the active view.
    void DefinirAcompanhamento(bool bAcompanhar);
    QRect RetanguloMarcador() const;
    int Posicao() const { return m_nX; }
    int Altura() const { return m_tam.height(); }

    QImage m_hbmCor;      // as loaded, in the four button colours
    QImage m_hbmMascara;  // black where the picture is opaque
    QPixmap m_pixDesenho; // mapped to the palette of the moment, mask applied
    QSize m_tam;
    int m_nY = 0;
    int m_nX = 0;
    int m_nAlinhamento = TA_CENTER;
    int m_bAcompanhar = 0;
    CReguaBar* m_pRegua = nullptr;
    QRect m_rectLinha;              // the view's client rectangle while tracking
    QPointer<QWidget> m_pDCLinha;   // the line over the view while tracking, else null
    int m_nMin = 0;
    int m_nMax = 0;

protected:
    // The tracking line moved to the marker's position (or hidden).
    void DesenharLinha();
    // Repaints the marker's rectangle on the ruler.
    void InvalidarMarcador() const;
};

class CItemReguaDuplo : public CItemRegua {
public:
    CItemReguaDuplo();
    bool TestarPonto(QPoint p) const override;
    void Desenhar(QPainter& dc) const override;
    void DefinirPosicao(int nTwips) override;
    void AcompanharPosicao(int nTwips, bool bNaRegua) override;
    void DefinirAltura(int nY) override;
    void DefinirAlinhamento(int nAlinhamento) override;
    void DefinirRegua(CReguaBar* pRegua) override;
    void DefinirLimites(int nMin, int nMax) override;
    void MapearCores(const QPalette& paleta) override;

    CItemRegua m_seta;
    CItemRegua* m_pLigado = nullptr;
    // The last hit was on the block; a hit test is what decides it, hence mutable.
    mutable int m_bDuplo = 1;
};

class CItemTabulacao : public CItemRegua {
public:
    bool TestarPonto(QPoint p) const override;
    void Desenhar(QPainter& dc) const override;
    void AcompanharPosicao(int nTwips, bool bNaRegua) override;
};
