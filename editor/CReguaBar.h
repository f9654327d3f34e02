#pragma once
// The ruler across the top of a report window: the page width of the active view in the
// current measurement unit, the selection's indents and tab stops as markers to drag, a press
// on an empty place for a new tab stop, and a tab stop dragged off the face removed. On release
// it writes the indents and tab stops into the selection's paragraph format; at every idle
// update (OnUpdateCmdUI) it follows the view.
#include "editor/CAplicacaoEditor.h"
#include "editor/CItemRegua.h"
#include "platform/FormatoCaracteres.h"
#include "platform/Janela.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <functional>

// What the ruler asks of the view it follows. The report view implements it; lengths are in
// twips, pixels are in the coordinates of JanelaTexto().
class CVistaRegua {
public:
    virtual ~CVistaRegua() = default;
    // The paragraph format of the selection (what is uniform over it, in dwMask).
    virtual void ObterFormatoParagrafo(PARAFORMAT& pf) = 0;
    // Sets a paragraph format on the whole selection.
    virtual void DefinirFormatoParagrafo(const PARAFORMAT& pf) = 0;
    // Paper width and height.
    virtual QSize ObterTamanhoPapel() const = 0;
    // Page margins: left, top, right, bottom.
    virtual RECT ObterMargensPagina() const = 0;
    // The window the text is drawn in: its client rectangle is where the tracking line runs.
    virtual QWidget* JanelaTexto() const = 0;
    // The formatting rectangle (EM_GETRECT) in JanelaTexto()'s coordinates.
    virtual QRect ObterRetanguloFormatacao() const = 0;
    // The horizontal scroll position in pixels.
    virtual int ObterRolagemHorizontal() const = 0;
};

class CReguaBar : public QWidget, public CWnd {
public:
    enum : unsigned { ID_BARRA = 32840 };
    enum : int { ALTURA_FACE = 17, BORDA_TOPO = 4, BORDA_BASE = 4, LINHA_BORDA = 2 };

    explicit CReguaBar(bool bDesenho3D = true);
    ~CReguaBar() override;

    // The window under pPai with the bar's id.
    bool Create(QWidget* pPai, unsigned nEstilo = 0, unsigned nId = ID_BARRA);
    // Where the ruler finds the view it follows (the frame's active view); none: no view.
    void DefinirFonteVista(std::function<CVistaRegua*()> obterVista) { m_obterVista = std::move(obterVista); }
    CVistaRegua* VistaAtiva() const { return m_obterVista ? m_obterVista() : nullptr; }

    QSize CalcFixedLayout() const;
    QSize sizeHint() const override { return CalcFixedLayout(); }
    QSize minimumSizeHint() const override { return QSize(0, CalcFixedLayout().height()); }

    // Idle update: page, unit, the selection's format, the text's left edge and the scroll.
    void OnUpdateCmdUI();
    void AtualizarPagina(QSize tamPapel, const RECT& rectMargens);
    void DefinirMarcadores(const PARAFORMAT& pf);
    void PreencherParaFormat(PARAFORMAT& pf);
    void OrdenarTabulacoes();
    void LimitarMarcadores();

    // Mouse, in the ruler's client coordinates.
    void OnLButtonDown(QPoint p);
    void OnMouseMove(QPoint p);
    void OnLButtonUp(QPoint p);

    // Conversions with the screen's pixels per inch (nearest integer).
    int PixelsDeTwips(int nTwips) const;
    int TwipsDePixels(int nPixels) const;
    // The origin of the ruler's drawing in client coordinates.
    QPoint OrigemDesenho() const { return QPoint(m_cxBordaEsquerda - m_nRolagem, BORDA_TOPO); }
    int BordaEsquerda() const { return m_cxBordaEsquerda; }
    int Rolagem() const { return m_nRolagem; }
    // Text width = paper width less both margins; the page shown adds the right margin back.
    // Figures from a file may be anything: both are kept within +-2^24 twips (3 km of paper).
    int LarguraTexto() const;
    int LarguraPagina() const;
    // A marker's rectangle (drawing coordinates) repainted.
    void InvalidarMarcador(const QRect& r);

    int m_bDesenho3D;
    CUnidadeMedida m_unidade{0, 0, 0, 0, 0, 0, 0};
    CItemRegua* m_pItemSelecionado = nullptr;
    QFont m_fonteNumeros;
    CItemReguaDuplo m_marcadorEsquerda;
    CItemRegua m_marcadorPrimeira;
    CItemRegua m_marcadorDireita;
    CItemRegua m_modeloTabulacao;
    std::array<CItemTabulacao, MAX_TAB_STOPS> m_aTabulacoes;
    QSize m_tamPapel{0, 0};
    RECT m_rectMargens;
    int m_nLogX = 96;
    int m_nRolagem = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void DoPaint(QPainter& dc);
    void DesenharFace(QPainter& dc);
    void DesenharEscala(QPainter& dc);
    void DesenharTabulacoesPadrao(QPainter& dc);
    void DesenharBorda(QPainter& dc);
    void MapearCores();
    template <class F>
    void ParaCadaMarcador(F f);

    std::function<CVistaRegua*()> m_obterVista;
    int m_cxBordaEsquerda = 0;
    bool m_bCaptura = false;
};
