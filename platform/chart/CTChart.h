#pragma once
// The program's chart control, drawn by Qt Charts. The windows speak to it through the
// operations below and the small value wrappers it hands out (series, title, axes, panel
// gradient, export, printer); each wrapper refers to its chart and is valid while the chart
// lives. Colours are Windows RGB values (0x00BBGGRR); kColorAuto lets the chart choose.
//
// Series kinds: 0 a line through (x, y) points; 5 bars, one per point in the order added,
// each point in its own colour (a Pareto diagram's bars). Points added with kColorAuto take
// their colour from a fixed palette by point index (kind 5) or by series index (kind 0), so a
// colour read back with GetPointColor is the same on every run and neighbouring bars differ.
//
// With automatic repaint off, changes are kept and drawn when it is turned on again.
#include <QChartView>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDC;
class CTChart;
class QChart;
class QPainter;

// The chart's own palette, cycled by index.
namespace paleta_grafico {
constexpr int kCores = 16;
std::uint32_t Cor(long nIndice);
} // namespace paleta_grafico

class CTChartSeries {
public:
    static constexpr std::uint32_t kColorAuto = 0x20000000;
    CTChartSeries(CTChart* pGrafico, long nIndice) : m_pGrafico(pGrafico), m_nIndice(nIndice) {}
    bool IsValid() const;
    long AddValue(double y, const std::string& rotulo, std::uint32_t cor);
    long AddXY(double x, double y, const std::string& rotulo, std::uint32_t cor);
    void Clear();
    long GetCount() const;
    double GetXValue(long nPonto) const;
    double GetYValue(long nPonto) const;
    std::uint32_t GetPointColor(long nPonto) const;
    void SetTitle(const std::string& titulo);
    std::string GetTitle() const;
    long GetKind() const;

private:
    CTChart* m_pGrafico;
    long m_nIndice;
};

class CTChartStrings {
public:
    explicit CTChartStrings(CTChart* p) : m_pGrafico(p) {}
    void Clear();
    long Add(const std::string& linha);
    long GetCount() const;
    std::string GetItem(long n) const;

private:
    CTChart* m_pGrafico;
};

class CTChartFont {
public:
    explicit CTChartFont(CTChart* p) : m_pGrafico(p) {}
    void SetBold(bool b);
    bool GetBold() const;
    void SetSize(long nPontos);
    long GetSize() const;

private:
    CTChart* m_pGrafico;
};

class CTChartTitle {
public:
    explicit CTChartTitle(CTChart* p) : m_pGrafico(p) {}
    CTChartStrings GetLines() const { return CTChartStrings(m_pGrafico); }
    CTChartFont GetFont() const { return CTChartFont(m_pGrafico); }

private:
    CTChart* m_pGrafico;
};

class CTChartTextFont {
public:
    explicit CTChartTextFont(CTChart* p) : m_pGrafico(p) {}
    void SetSize(long nPontos);
    long GetSize() const;

private:
    CTChart* m_pGrafico;
};

class CTChartAxisTitle {
public:
    explicit CTChartAxisTitle(CTChart* p) : m_pGrafico(p) {}
    void SetCaption(const std::string& texto);
    std::string GetCaption() const;
    CTChartTextFont GetFont() const { return CTChartTextFont(m_pGrafico); }

private:
    CTChart* m_pGrafico;
};

// The value axis (the left one).
class CTChartAxis {
public:
    explicit CTChartAxis(CTChart* p) : m_pGrafico(p) {}
    CTChartAxisTitle GetAxisTitle() const { return CTChartAxisTitle(m_pGrafico); }
    void SetVisible(bool b);
    bool GetVisible() const;

private:
    CTChart* m_pGrafico;
};

class CTChartAxes {
public:
    explicit CTChartAxes(CTChart* p) : m_pGrafico(p) {}
    CTChartAxis GetValueAxis() const { return CTChartAxis(m_pGrafico); }
    CTChartAxis GetLeft() const { return CTChartAxis(m_pGrafico); }

private:
    CTChart* m_pGrafico;
};

// Gradient kinds: 0 top to bottom, 1 left to right (any other: top to bottom).
class CTChartGradient {
public:
    explicit CTChartGradient(CTChart* p) : m_pGrafico(p) {}
    void SetVisible(bool b);
    void SetStartColor(std::uint32_t cor);
    void SetEndColor(std::uint32_t cor);
    void SetKind(long nTipo);

private:
    CTChart* m_pGrafico;
};

class CTChartPanel {
public:
    explicit CTChartPanel(CTChart* p) : m_pGrafico(p) {}
    CTChartGradient GetGradient() const { return CTChartGradient(m_pGrafico); }

private:
    CTChart* m_pGrafico;
};

class CTChartCanvas {
public:
    // Every capability asked of the drawing surface is there (gradients included).
    bool QueryCapability() const { return true; }
};

class CTChartPart1 {
public:
    explicit CTChartPart1(CTChart* p) : m_pGrafico(p) {}
    void SetFlag30(bool b);

private:
    CTChart* m_pGrafico;
};

class CTChartPart15 {
public:
    explicit CTChartPart15(CTChart* p) : m_pGrafico(p) {}
    void SetFlag17(bool b);

private:
    CTChart* m_pGrafico;
};

class CTChartExport {
public:
    explicit CTChartExport(CTChart* p) : m_pGrafico(p) {}
    // The chart as a picture on the clipboard; false: nothing could be put there.
    bool CopyToClipboard(bool bComoImagem = true);

private:
    CTChart* m_pGrafico;
};

class CTChartPrinter {
public:
    explicit CTChartPrinter(CTChart* p) : m_pGrafico(p) {}
    // The chart drawn into the rectangle of the printer's page (device units).
    void PrintToDC(CDC& dc, int nEsquerda, int nTopo, int nDireita, int nBase);
    // Margins kept inside the rectangle when printing, in percent of its width and height.
    void SetMargins(int nEsquerda, int nTopo, int nDireita, int nBase);

private:
    CTChart* m_pGrafico;
};

class CTChart : public QChartView {
    Q_OBJECT
public:
    // The class a form template names for a chart: the window's CTChart member takes the
    // template control's place (DDX_Control), as the grid does.
    static constexpr const char* kClasseModelo = "Grafico";

    explicit CTChart(QWidget* pai = nullptr);
    ~CTChart() override;

    void SetAutoRepaint(bool b);
    bool GetAutoRepaint() const { return m_bAutoRepaint; }
    long AddSeries(long nTipo);
    void RemoveAllSeries();
    long GetSeriesCount() const { return long(m_estado.series.size()); }
    CTChartSeries GetSeries(long nIndice) { return CTChartSeries(this, nIndice); }
    CTChartTitle GetTitle() { return CTChartTitle(this); }
    CTChartAxes GetAxes() { return CTChartAxes(this); }
    CTChartPanel GetPanel() { return CTChartPanel(this); }
    CTChartCanvas GetCanvas() { return CTChartCanvas(); }
    CTChartPart1 GetPart1() { return CTChartPart1(this); }
    CTChartPart15 GetPart15() { return CTChartPart15(this); }
    CTChartExport GetExport() { return CTChartExport(this); }
    CTChartPrinter GetPrinter() { return CTChartPrinter(this); }
    // The chart drawn into a rectangle of the device context (device units; a preview page).
    void DrawToDC(CDC& dc, int nEsquerda, int nTopo, int nDireita, int nBase);

    // The chart drawn by a painter into a rectangle of its device (device coordinates), as
    // vectors, laid out as on a screen of the device's size at 96 dots per inch.
    void Desenhar(QPainter& p, const QRectF& alvo, double dPontosPorPolegada, const QMargins& margensPorCento = {}) const;
    // The chart as a picture of the given size (the widget's when empty).
    QImage Imagem(QSize tamanho = {}) const;
    // What the chart shows now (tests and the windows' checks).
    std::string TituloTexto() const;
    bool Flag30() const { return m_bFlag30; }
    bool Flag17() const { return m_bFlag17; }
    // Draws pending changes now (when automatic repaint is on).
    void Atualizar();

private:
    friend class CTChartSeries;
    friend class CTChartStrings;
    friend class CTChartFont;
    friend class CTChartTextFont;
    friend class CTChartAxisTitle;
    friend class CTChartAxis;
    friend class CTChartGradient;
    friend class CTChartPart1;
    friend class CTChartPart15;
    friend class CTChartPrinter;

    struct Ponto {
        double x = 0;
        double y = 0;
        std::string rotulo;
        std::uint32_t cor = 0;
    };
    struct Serie {
        long nTipo = 0;
        std::string titulo;
        std::vector<Ponto> pontos;
    };
    struct Estado {
        std::vector<Serie> series;
        std::vector<std::string> titulo;
        bool bTituloNegrito = false;
        long nTituloPontos = 10;
        std::string legendaEixo;
        long nLegendaEixoPontos = 8;
        bool bEixoValoresVisivel = true;
        bool bGradiente = false;
        std::uint32_t corInicio = 0xFFFFFF, corFim = 0xFFFFFF;
        long nTipoGradiente = 0;
        QMargins margensImpressao;
    };

    Serie* SerieEm(long n) { return n >= 0 && n < long(m_estado.series.size()) ? &m_estado.series[std::size_t(n)] : nullptr; }
    const Serie* SerieEm(long n) const { return n >= 0 && n < long(m_estado.series.size()) ? &m_estado.series[std::size_t(n)] : nullptr; }
    std::uint32_t CorPonto(long nSerie, long nPonto) const;
    void Alterado();
    // Fills a chart with what this one holds.
    void Montar(QChart& grafico) const;

    Estado m_estado;
    bool m_bAutoRepaint = true;
    bool m_bPendente = false;
    bool m_bFlag30 = false;
    bool m_bFlag17 = false;
};
