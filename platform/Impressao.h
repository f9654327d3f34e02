#pragma once
// Drawing and printing: a device context over QPainter with the mapping modes the views use
// (pixels, 0.1 mm and twips with the y axis up; text is never flipped), fonts, pens and
// brushes, the print information and the begin / prepare / page / end protocol of printing
// and preview. Print and preview dialogs go through a service a test answers.
#include "platform/Janela.h"

#include <QFont>
#include <QPen>
#include <QBrush>

#include <functional>
#include <string>

class QPainter;
class QPaintDevice;
class QPrinter;
class CView;

struct Ponto {
    int x = 0;
    int y = 0;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};
// No page is wider or taller than this many twips (about 18 m): page geometry kept within it
// stays far inside int in twips, in printer dots and in 0.1 mm.
constexpr int kTwipsMaximoPagina = 1 << 20;

struct Tamanho {
    int cx = 0;
    int cy = 0;
};

enum : int { MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5, MM_TWIPS = 6 };
enum : int { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90,
             PHYSICALWIDTH = 110, PHYSICALHEIGHT = 111, PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113 };
enum : unsigned { TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24 };
enum : unsigned { DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8, DT_WORDBREAK = 0x10,
                  DT_SINGLELINE = 0x20, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
                  DT_END_ELLIPSIS = 0x8000 };
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { FW_NORMAL = 400, FW_BOLD = 700 };

struct TEXTMETRIC {
    int tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
    int tmAveCharWidth = 0, tmMaxCharWidth = 0;
};

struct LOGFONT {
    int lfHeight = 0; // logical units; negative: character height, positive: cell height
    int lfWidth = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    int lfCharSet = 1;
    std::string lfFaceName;
};

class CDC;

class CFont {
public:
    // Size in tenths of a point.
    bool CreatePointFont(int nPointSize, const std::string& face, CDC* pDC = nullptr);
    bool CreatePointFontIndirect(const LOGFONT* lf, CDC* pDC = nullptr); // lfHeight in tenths of a point
    bool CreateFontIndirect(const LOGFONT* lf);
    bool CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, bool bItalic,
                    bool bUnderline, bool bStrikeOut, int nCharSet, int, int, int, int, const std::string& face);
    void DeleteObject() { m_bCriada = false; }
    bool Criada() const { return m_bCriada; }
    int GetLogFont(LOGFONT* lf) const { *lf = m_lf; return 1; }
    // The Qt font for a device context (sizes resolved for its resolution and mapping).
    QFont Realizar(const CDC& dc) const;

private:
    LOGFONT m_lf;
    int m_nDecimosPonto = 0; // point font: size in tenths of a point; 0: m_lf.lfHeight applies
    bool m_bCriada = false;
};

class CPen {
public:
    CPen() = default;
    CPen(int nStyle, int nWidth, COLORREF cor) { CreatePen(nStyle, nWidth, cor); }
    bool CreatePen(int nStyle, int nWidth, COLORREF cor) { m_nEstilo = nStyle; m_nLargura = nWidth; m_cor = cor; return true; }
    int m_nEstilo = PS_SOLID;
    int m_nLargura = 0; // logical units; 0: one device pixel
    COLORREF m_cor = 0;
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF cor) { CreateSolidBrush(cor); }
    bool CreateSolidBrush(COLORREF cor) { m_cor = cor; m_bNulo = false; return true; }
    COLORREF m_cor = RGB(255, 255, 255);
    bool m_bNulo = false;
};

class CDC {
public:
    // A context on a painter. pDispositivo gives the resolution and the page; with
    // bAtributos false the context has no attribute device (no physical page).
    CDC(QPainter* p, QPaintDevice* pDispositivo, bool bImprimindo = false, bool bAtributos = true);
    CDC(QPainter* p, QWidget* pJanela) : CDC(p, static_cast<QPaintDevice*>(pJanela), false, true) {}

    bool IsPrinting() const { return m_bImprimindo; }
    bool TemAtributos() const { return m_bAtributos; }
    QPainter* Painter() const { return m_p; }

    int SetMapMode(int nModo);
    int GetMapMode() const { return m_nModo; }
    Ponto SetWindowOrg(int x, int y);
    Ponto SetWindowOrg(Ponto p) { return SetWindowOrg(p.x, p.y); }
    Ponto GetWindowOrg() const { return m_origemJanela; }
    Ponto SetViewportOrg(int x, int y);
    Ponto GetViewportOrg() const { return m_origemVisor; }
    void DPtoLP(Ponto* p, int n = 1) const;
    void LPtoDP(Ponto* p, int n = 1) const;
    void DPtoLP(Retangulo* r) const;
    void LPtoDP(Retangulo* r) const;
    int GetDeviceCaps(int nIndex) const;

    CFont* SelectObject(CFont* f);
    CPen* SelectObject(CPen* p);
    CBrush* SelectObject(CBrush* b);
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const { return m_corTexto; }
    COLORREF SetBkColor(COLORREF c);
    int SetBkMode(int n);
    unsigned SetTextAlign(unsigned n);
    unsigned GetTextAlign() const { return m_nAlinhamento; }

    bool GetTextMetrics(TEXTMETRIC* tm) const;
    Tamanho GetTextExtent(const std::string& texto) const;
    bool TextOut(int x, int y, const std::string& texto);
    int DrawText(const std::string& texto, Retangulo* r, unsigned nFormato);
    Ponto MoveTo(int x, int y);
    bool LineTo(int x, int y);
    void FillSolidRect(const Retangulo& r, COLORREF c);
    bool Rectangle(int l, int t, int r, int b);

    // Logical units to device pixels and back, for widths.
    double EscalaX() const;
    double EscalaY() const;
    QPointF ParaDispositivo(int x, int y) const;
    QFont FonteAtual() const;

private:
    QPen PenQt() const;
    QPainter* m_p;
    QPaintDevice* m_pDisp;
    bool m_bImprimindo;
    bool m_bAtributos;
    int m_nModo = MM_TEXT;
    Ponto m_origemJanela, m_origemVisor, m_atual;
    CFont* m_pFonte = nullptr;
    CPen* m_pCaneta = nullptr;
    CBrush* m_pPincel = nullptr;
    CFont m_fontePadrao;
    CPen m_canetaPadrao;
    CBrush m_pincelPadrao;
    COLORREF m_corTexto = 0, m_corFundo = RGB(255, 255, 255);
    int m_nModoFundo = OPAQUE;
    unsigned m_nAlinhamento = TA_LEFT | TA_TOP;
};

class CPrintInfo {
public:
    void SetMinPage(unsigned n) { m_nMinPage = n; }
    void SetMaxPage(unsigned n) { m_nMaxPage = n; }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }
    unsigned GetFromPage() const { return m_nFromPage ? m_nFromPage : m_nMinPage; }
    unsigned GetToPage() const { return m_nToPage ? m_nToPage : m_nMaxPage; }

    bool m_bPreview = false;
    bool m_bDirect = false;         // print without the dialog
    bool m_bContinuePrinting = true;
    unsigned m_nCurPage = 1;
    unsigned m_nNumPreviewPages = 1;
    Retangulo m_rectDraw;           // logical units of the page being printed
    unsigned m_nFromPage = 0, m_nToPage = 0; // the range chosen in the dialog (0: all)
    static constexpr unsigned kPaginasDesconhecidas = 0xFFFF;

private:
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = kPaginasDesconhecidas;
};

// The print and preview dialogs: the program's shows Qt's dialogs; a test answers them.
class ServicoImpressao {
public:
    virtual ~ServicoImpressao() = default;
    // The print dialog on the printer; false: cancelled.
    virtual bool DialogoImprimir(QPrinter& impressora, CPrintInfo& info);
    // Shows the preview; desenhar paints every page on the printer it is given.
    virtual void Visualizar(QPrinter& impressora, const std::function<void(QPrinter*)>& desenhar);
    // The printer setup dialog.
    virtual bool ConfigurarImpressora(QPrinter& impressora);
    // The page-setup dialog on a printer, its margins (left, top, right, bottom) in hundredths
    // of a millimetre (bMilimetros) or in thousandths of an inch, given and, on OK, taken back.
    // Falhou: the dialog cannot run (no printer is installed).
    enum class RespostaPagina { Ok, Cancelada, Falhou };
    virtual RespostaPagina ConfigurarPagina(QPrinter& impressora, Retangulo& margens, bool bMilimetros);
};
namespace impressao {
ServicoImpressao* instalar(ServicoImpressao* s); // null: the Qt dialogs
ServicoImpressao& atual();
// The program's printer (the one the dialogs configure).
QPrinter& Impressora();
// Prints the view's pages on a printer by the protocol (the view prepared the info).
void ImprimirPaginas(CView* pView, QPrinter* pImpressora, CPrintInfo& info);
} // namespace impressao
