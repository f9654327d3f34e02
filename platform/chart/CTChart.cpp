/*
 * Draws line and bar charts from a plain state (series, title lines, fonts, axis, gradient) with
 * Qt Charts. The small sub-objects hold the chart and at most an index; their setters write into
 * that shared state, and those that affect the screen call Alterado, which gathers changes into
 * one deferred Atualizar. Montar turns the state into a QChart and serves the screen, the printer
 * and the clipboard image alike, so a new visual setting belongs there. Desenhar lays such a chart
 * out off screen and scales it into a target rectangle.
 */
#include "platform/chart/CTChart.h"

#include "platform/Impressao.h"
#include "platform/grid/CoresWindows.h"

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QClipboard>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr double kLarguraMinima = 520;
} // namespace

namespace paleta_grafico {
namespace {
// Sixteen colours far apart in hue and lightness, each dark or strong enough to read on the
// white plot; a bar never shares its colour with either neighbour.
constexpr std::uint32_t kPaleta[kCores] = {
    cores::rgb(220, 20, 20),   cores::rgb(0, 128, 0),     cores::rgb(20, 60, 220),   cores::rgb(255, 140, 0),
    cores::rgb(160, 0, 160),   cores::rgb(0, 150, 150),   cores::rgb(128, 0, 0),     cores::rgb(110, 110, 110),
    cores::rgb(218, 165, 32),  cores::rgb(0, 0, 110),     cores::rgb(120, 200, 0),   cores::rgb(255, 90, 170),
    cores::rgb(90, 50, 20),    cores::rgb(0, 170, 230),   cores::rgb(128, 128, 0),   cores::rgb(40, 40, 40),
};
} // namespace

// Wraps round the palette in both directions: with sixteen colours, 17 gives entry 1, and -1 has
// remainder -1, which becomes entry 15.
std::uint32_t Cor(long nIndice) {
    long n = nIndice % kCores;
    if (n < 0) n += kCores;
    return kPaleta[n];
}
} // namespace paleta_grafico

// ====================================================================== sub-objects
bool CTChartSeries::IsValid() const { return m_pGrafico && m_pGrafico->SerieEm(m_nIndice); }

// The point's x is the number of points already there, so values added to an empty series stand at
// 0, 1, 2 and so on. The series is looked up by index at each call because the vector that holds
// the series may move them when one is added. A missing series gives -1.
long CTChartSeries::AddValue(double y, const std::string& rotulo, std::uint32_t cor) {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    if (!s) return -1;
    return AddXY(double(s->pontos.size()), y, rotulo, cor);
}

long CTChartSeries::AddXY(double x, double y, const std::string& rotulo, std::uint32_t cor) {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    if (!s) return -1;
    s->pontos.push_back({x, y, rotulo, cor});
    m_pGrafico->Alterado();
    return long(s->pontos.size()) - 1;
}

void CTChartSeries::Clear() {
    if (auto* s = m_pGrafico->SerieEm(m_nIndice)) {
        s->pontos.clear();
        m_pGrafico->Alterado();
    }
}

long CTChartSeries::GetCount() const {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    return s ? long(s->pontos.size()) : 0;
}

// A position out of range gives 0.0, which looks the same as a stored zero; GetCount tells them
// apart.
double CTChartSeries::GetXValue(long n) const {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    return s && n >= 0 && n < long(s->pontos.size()) ? s->pontos[std::size_t(n)].x : 0.0;
}

double CTChartSeries::GetYValue(long n) const {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    return s && n >= 0 && n < long(s->pontos.size()) ? s->pontos[std::size_t(n)].y : 0.0;
}

std::uint32_t CTChartSeries::GetPointColor(long n) const { return m_pGrafico->CorPonto(m_nIndice, n); }

// In a line chart the title is also the legend text, and a series with an empty title gets no
// legend entry.
void CTChartSeries::SetTitle(const std::string& titulo) {
    if (auto* s = m_pGrafico->SerieEm(m_nIndice)) {
        s->titulo = titulo;
        m_pGrafico->Alterado();
    }
}

std::string CTChartSeries::GetTitle() const {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    return s ? s->titulo : std::string();
}

long CTChartSeries::GetKind() const {
    auto* s = m_pGrafico->SerieEm(m_nIndice);
    return s ? s->nTipo : -1;
}

void CTChartStrings::Clear() {
    m_pGrafico->m_estado.titulo.clear();
    m_pGrafico->Alterado();
}

long CTChartStrings::Add(const std::string& linha) {
    m_pGrafico->m_estado.titulo.push_back(linha);
    m_pGrafico->Alterado();
    return long(m_pGrafico->m_estado.titulo.size()) - 1;
}

long CTChartStrings::GetCount() const { return long(m_pGrafico->m_estado.titulo.size()); }

std::string CTChartStrings::GetItem(long n) const {
    const auto& t = m_pGrafico->m_estado.titulo;
    return n >= 0 && n < long(t.size()) ? t[std::size_t(n)] : std::string();
}

void CTChartFont::SetBold(bool b) {
    m_pGrafico->m_estado.bTituloNegrito = b;
    m_pGrafico->Alterado();
}
bool CTChartFont::GetBold() const { return m_pGrafico->m_estado.bTituloNegrito; }

// Sizes out of reason (a stored form, a caller's slip) are kept within what a page can show.
static long PontosValidos(long n) { return std::clamp(n, 1L, 200L); }

void CTChartFont::SetSize(long n) {
    m_pGrafico->m_estado.nTituloPontos = PontosValidos(n);
    m_pGrafico->Alterado();
}
long CTChartFont::GetSize() const { return m_pGrafico->m_estado.nTituloPontos; }

// This sizes the value axis caption; the tick labels keep the fixed size set in Montar.
void CTChartTextFont::SetSize(long n) {
    m_pGrafico->m_estado.nLegendaEixoPontos = PontosValidos(n);
    m_pGrafico->Alterado();
}
long CTChartTextFont::GetSize() const { return m_pGrafico->m_estado.nLegendaEixoPontos; }

void CTChartAxisTitle::SetCaption(const std::string& texto) {
    m_pGrafico->m_estado.legendaEixo = texto;
    m_pGrafico->Alterado();
}
std::string CTChartAxisTitle::GetCaption() const { return m_pGrafico->m_estado.legendaEixo; }

void CTChartAxis::SetVisible(bool b) {
    m_pGrafico->m_estado.bEixoValoresVisivel = b;
    m_pGrafico->Alterado();
}
bool CTChartAxis::GetVisible() const { return m_pGrafico->m_estado.bEixoValoresVisivel; }

void CTChartGradient::SetVisible(bool b) {
    m_pGrafico->m_estado.bGradiente = b;
    m_pGrafico->Alterado();
}
// The mask keeps the 24 colour bits, so 0x02FF8000 is stored as 0xFF8000.
void CTChartGradient::SetStartColor(std::uint32_t cor) {
    m_pGrafico->m_estado.corInicio = cor & 0xFFFFFF;
    m_pGrafico->Alterado();
}
void CTChartGradient::SetEndColor(std::uint32_t cor) {
    m_pGrafico->m_estado.corFim = cor & 0xFFFFFF;
    m_pGrafico->Alterado();
}
// Kind 1 runs from left to right; Montar draws any other value from top to bottom.
void CTChartGradient::SetKind(long n) {
    m_pGrafico->m_estado.nTipoGradiente = n;
    m_pGrafico->Alterado();
}

void CTChartPart1::SetFlag30(bool b) { m_pGrafico->m_bFlag30 = b; }
void CTChartPart15::SetFlag17(bool b) { m_pGrafico->m_bFlag17 = b; }

// The picture is built anew from the state at the view's current size, so it includes changes that
// the screen has not drawn yet. The argument is ignored.
bool CTChartExport::CopyToClipboard(bool) {
    QClipboard* c = QApplication::clipboard();
    if (!c) return false;
    QImage img = m_pGrafico->Imagem();
    if (img.isNull()) return false;
    c->setImage(img);
    return true;
}

void CTChartPrinter::PrintToDC(CDC& dc, int l, int t, int r, int b) { m_pGrafico->DrawToDC(dc, l, t, r, b); }

// Margins are percentages of the target rectangle. The limit of 45 a side leaves at least a tenth
// of the width and height for the chart. No redraw is asked for, since DrawToDC applies them only
// to a printing device.
void CTChartPrinter::SetMargins(int l, int t, int r, int b) {
    auto pc = [](int n) { return std::clamp(n, 0, 45); };
    m_pGrafico->m_estado.margensImpressao = QMargins(pc(l), pc(t), pc(r), pc(b));
}

// ====================================================================== the chart
CTChart::CTChart(QWidget* pai) : QChartView(pai) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    auto* g = new QChart;
    Montar(*g);
    setChart(g);
}

CTChart::~CTChart() = default;

// Changes made while repainting is off leave m_bPendente set; turning it on draws them at once
// through Atualizar, which clears the flag so that later changes can schedule again.
void CTChart::SetAutoRepaint(bool b) {
    m_bAutoRepaint = b;
    if (b) Atualizar();
}

// Type 5 is drawn as bars and any other type as a line. The returned index is what the other calls
// use to find the series.
long CTChart::AddSeries(long nTipo) {
    m_estado.series.push_back({nTipo, {}, {}});
    Alterado();
    return long(m_estado.series.size()) - 1;
}

void CTChart::RemoveAllSeries() {
    m_estado.series.clear();
    Alterado();
}

// An unknown series or point gives 0, which is also black. A colour given with the point wins over
// the palette; otherwise point 2 of bar series 0 takes palette entry 2, while in line series 1 all
// automatic points take entry 1.
std::uint32_t CTChart::CorPonto(long nSerie, long nPonto) const {
    const Serie* s = SerieEm(nSerie);
    if (!s || nPonto < 0 || nPonto >= long(s->pontos.size())) return 0;
    std::uint32_t c = s->pontos[std::size_t(nPonto)].cor;
    if (c != CTChartSeries::kColorAuto) return c & 0xFFFFFF;
    // A line is drawn in one colour, its series'; bars each in their own.
    return paleta_grafico::Cor(s->nTipo == 5 ? nPonto : nSerie);
}

// The flag is set at the first change and makes the following ones return at once, so adding 500
// points queues a single timer. With repainting off the timer does nothing and the flag stays set
// until Atualizar runs. Passing this as context cancels the call if the chart is destroyed first.
void CTChart::Alterado() {
    if (m_bPendente) return;
    m_bPendente = true;
    // Many changes in a row draw once, when control is back in the event loop.
    QTimer::singleShot(0, this, [this] {
        // The flag may have been cleared by a direct Atualizar since the timer was queued; then
        // there is nothing left to draw.
        if (m_bPendente && m_bAutoRepaint) Atualizar();
    });
}

void CTChart::Atualizar() {
    m_bPendente = false;
    // A new chart each time: nothing of the previous drawing (axes, markers) can stay behind.
    QChart* antigo = chart();
    auto* novo = new QChart;
    Montar(*novo);
    setChart(novo);
    // setChart hands the previous chart back to the caller, so it must be deleted here, and only
    // after the view has let go of it.
    delete antigo;
}

// Lines are joined with line breaks, but none is added while the text is still empty. So "A", "",
// "B" keeps its blank middle line, while "", "A" gives just "A".
std::string CTChart::TituloTexto() const {
    std::string t;
    for (const auto& l : m_estado.titulo) t += (t.empty() ? "" : "\n") + l;
    return t;
}

// Fills a newly made chart from the state without changing the state. It adds axes and series and
// removes none, so a chart must not be passed twice. The value axis is added first, because series
// attach to it, but its range is set last, once the bars or lines have reported their values
// through incluirY.
void CTChart::Montar(QChart& g) const {
    const Estado& e = m_estado;
    g.setTitle(QString::fromStdString(TituloTexto()));
    QFont ft("Arial");
    ft.setPointSize(int(e.nTituloPontos));
    ft.setBold(e.bTituloNegrito);
    g.setTitleFont(ft);
    g.setTitleBrush(QBrush(Qt::black));
    g.setMargins(QMargins(4, 4, 4, 4));
    g.setBackgroundRoundness(0);
    if (e.bGradiente) {
        // In ObjectBoundingMode the coordinates run from 0 to 1 over the background, so the end
        // point (1, 0) means left to right and (0, 1) top to bottom at any chart size.
        QLinearGradient gr(0, 0, e.nTipoGradiente == 1 ? 1 : 0, e.nTipoGradiente == 1 ? 0 : 1);
        gr.setCoordinateMode(QGradient::ObjectBoundingMode);
        gr.setColorAt(0, cores::paraQt(e.corInicio));
        gr.setColorAt(1, cores::paraQt(e.corFim));
        g.setBackgroundBrush(gr);
    } else {
        g.setBackgroundBrush(Qt::white);
    }
    // The plot itself stays white so that the series and grid lines read on any gradient.
    g.setPlotAreaBackgroundBrush(Qt::white);
    g.setPlotAreaBackgroundVisible(true);
    g.legend()->setAlignment(Qt::AlignBottom);
    QFont fl("Arial");
    fl.setPointSize(8);
    g.legend()->setFont(fl);
    // The legend on a pale box of its own, clear of the gradient and of the last x label.
    g.legend()->setBackgroundVisible(true);
    g.legend()->setBrush(QColor(255, 255, 255, 230));
    g.legend()->setPen(QPen(Qt::NoPen));
    g.legend()->setContentsMargins(14, 0, 0, 0);

    QFont fe("Arial");
    fe.setPointSize(int(e.nLegendaEixoPontos));
    QFont fr("Arial");
    fr.setPointSize(8);
    auto* eixoY = new QValueAxis;
    eixoY->setTitleText(QString::fromStdString(e.legendaEixo));
    eixoY->setTitleFont(fe);
    eixoY->setLabelsFont(fr);
    eixoY->setLabelFormat("%.0f");
    eixoY->setVisible(e.bEixoValoresVisivel);
    g.addAxis(eixoY, Qt::AlignLeft);

    // One bar series makes the whole chart a bar chart: the line loop below then has no x axis and
    // skips its series.
    bool bBarras = std::any_of(e.series.begin(), e.series.end(), [](const Serie& s) { return s.nTipo == 5; });
    double yMin = 0, yMax = 0;
    bool bTemY = false;
    // The first finite value sets both ends, so that the initial 0 does not count as data: 120 and
    // 130 give 120 to 130, not 0 to 130.
    auto incluirY = [&](double y) {
        if (!std::isfinite(y)) return;
        if (!bTemY) yMin = yMax = y;
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
        bTemY = true;
    };

    if (bBarras) {
        // One filled outline per colour: each of its bars is a rectangle on the zero line, the
        // outline running along that line between them, so every bar shows in the colour chosen
        // for it and a thousand bars are a few shapes, not a thousand items. Bar i stands at
        // x = i + 1.
        constexpr double kMeiaLargura = 0.4;
        std::map<std::uint32_t, QList<QPointF>> contornos;
        // The map sorts by colour value; this list keeps the order of first appearance, which is
        // the order the areas are added and drawn in.
        std::vector<std::uint32_t> ordem;
        long nPontos = 0;
        for (long si = 0; si < long(e.series.size()); ++si) {
            const Serie& s = e.series[std::size_t(si)];
            if (s.nTipo != 5) continue;
            nPontos = std::max(nPontos, long(s.pontos.size()));
            for (long i = 0; i < long(s.pontos.size()); ++i) {
                // A value that is not finite becomes a bar of height zero, so the bars after it
                // keep their positions.
                const double y = std::isfinite(s.pontos[std::size_t(i)].y) ? s.pontos[std::size_t(i)].y : 0.0;
                const std::uint32_t c = CorPonto(si, i);
                auto [it, bNovo] = contornos.try_emplace(c);
                if (bNovo) ordem.push_back(c);
                const double x = double(i + 1);
                // The third bar (i = 2) with value 7 adds (2.6, 0), (2.6, 7), (3.4, 7) and (3.4,
                // 0), which leaves a gap of 0.2 before the next bar.
                it->second << QPointF(x - kMeiaLargura, 0) << QPointF(x - kMeiaLargura, y) << QPointF(x + kMeiaLargura, y)
                           << QPointF(x + kMeiaLargura, 0);
                incluirY(y);
            }
        }
        auto* eixoBarras = new QValueAxis;
        eixoBarras->setLabelsFont(fr);
        eixoBarras->setLabelFormat("%.0f");
        // Half a unit at both ends gives the first and last bars their full width. Without points
        // the range is 0.5 to 1.5, not an empty one.
        eixoBarras->setRange(0.5, double(std::max(nPontos, 1L)) + 0.5);
        eixoBarras->setTickType(QValueAxis::TicksDynamic);
        eixoBarras->setTickAnchor(1);
        // Ticks start at bar 1. Up to 20 bars are all numbered; beyond that the step is a multiple
        // of 5 that gives about ten labels or fewer: 45 bars give 5 (1, 6, 11 ...) and 120 give
        // 15.
        eixoBarras->setTickInterval(nPontos <= 20 ? 1.0 : std::ceil(double(nPontos) / 10.0 / 5.0) * 5.0);
        eixoBarras->setGridLineVisible(false);
        g.addAxis(eixoBarras, Qt::AlignBottom);
        for (std::uint32_t c : ordem) {
            auto* superior = new QLineSeries;
            superior->replace(contornos[c]);
            auto* area = new QAreaSeries(superior);
            // The area does not own its outline, so the parent link makes the two go together when
            // the chart is deleted.
            superior->setParent(area);
            area->setColor(cores::paraQt(c));
            area->setBorderColor(cores::paraQt(c));
            area->setPen(QPen(Qt::NoPen));
            g.addSeries(area);
            // A series can attach an axis only once both belong to the chart, so this must follow
            // addSeries.
            area->attachAxis(eixoBarras);
            area->attachAxis(eixoY);
        }
        g.legend()->setVisible(false);
    }

    auto* eixoX = bBarras ? nullptr : new QValueAxis;
    double xMin = 0, xMax = 0;
    bool bTemX = false;
    if (eixoX) {
        eixoX->setLabelsFont(fr);
        g.addAxis(eixoX, Qt::AlignBottom);
    }
    bool bLegenda = false;
    for (long si = 0; si < long(e.series.size()); ++si) {
        const Serie& s = e.series[std::size_t(si)];
        if (s.nTipo == 5 || !eixoX) continue;
        auto* l = new QLineSeries;
        l->setName(QString::fromStdString(s.titulo));
        bLegenda = bLegenda || !s.titulo.empty();
        QList<QPointF> pts;
        pts.reserve(qsizetype(s.pontos.size()));
        for (const Ponto& p : s.pontos) {
            // Points that are not finite are left out, and the line joins their neighbours
            // directly.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            pts.append(QPointF(p.x, p.y));
            incluirY(p.y);
            if (!bTemX) xMin = xMax = p.x;
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            bTemX = true;
        }
        l->replace(pts);
        // The index counts all series, as in CorPonto, so both give the same automatic colour.
        QPen caneta(cores::paraQt(paleta_grafico::Cor(si)));
        caneta.setWidthF(2);
        l->setPen(caneta);
        l->setPointsVisible(pts.size() <= 60);
        g.addSeries(l);
        l->attachAxis(eixoX);
        l->attachAxis(eixoY);
    }
    if (eixoX) {
        if (!bTemX) xMax = xMin + 1;
        // A single x value would give an empty range: 2020 alone becomes 2019 to 2021. Without any
        // point the line above has already made the range 0 to 1.
        if (xMax == xMin) {
            xMin -= 1;
            xMax += 1;
        }
        // Whole years on the axis, one tick a year while they fit, else a round step; a little
        // room at both ends keeps the end points and their labels clear of the frame.
        const double span = xMax - xMin;
        // From 1980 to 2025 the span is 45, so the step is 5 and the room at each end 0.9, which
        // gives an axis from 1979.1 to 2025.9. A span of 10 has step 1 and the minimum room of
        // 0.25.
        const double passo = span <= 20 ? 1.0 : std::ceil(span / 10.0 / 5.0) * 5.0;
        const double folga = std::max(0.25, span * 0.02);
        eixoX->setRange(xMin - folga, xMax + folga);
        eixoX->setLabelFormat("%.0f");
        eixoX->setTickType(QValueAxis::TicksDynamic);
        // The anchor is a whole number even when the data start between two: 1980.5 puts it at
        // 1981.
        eixoX->setTickAnchor(std::ceil(xMin));
        eixoX->setTickInterval(passo);
        // Many or long names read best one under the other, beside the plot.
        g.legend()->setAlignment(e.series.size() > 2 ? Qt::AlignRight : Qt::AlignBottom);
        g.legend()->setVisible(bLegenda);
    }
    if (!bTemY) yMax = 1;
    // Bars stand on zero, so values from 40 to 60 give a range from 0 to 60.
    if (bBarras) yMin = std::min(0.0, yMin);
    // Equal ends would leave the axis without height. A flat line at 50 gets 45 to 55; bars that
    // are all zero get 0 to 1.
    if (yMax == yMin) {
        yMax += std::max(1.0, std::abs(yMax) * 0.1);
        if (!bBarras) yMin -= std::max(1.0, std::abs(yMin) * 0.1);
    }
    eixoY->setRange(yMin, yMax);
    // This may widen the range to round tick values, so the label format is chosen after it.
    eixoY->applyNiceNumbers();
    // Whole numbers unless the range is too small for them to tell the ticks apart.
    eixoY->setLabelFormat(eixoY->max() - eixoY->min() < 5 ? "%.2f" : "%.0f");
    // The markers exist only after the series have been added, which is why untitled ones are
    // hidden here at the end.
    for (QLegendMarker* m : g.legend()->markers())
        if (m->label().isEmpty()) m->setVisible(false);
}

void CTChart::Desenhar(QPainter& p, const QRectF& alvo, double dPpp, const QMargins& margens) const {
    if (alvo.width() <= 0 || alvo.height() <= 0) return;
    QRectF r = alvo.adjusted(alvo.width() * margens.left() / 100.0, alvo.height() * margens.top() / 100.0,
                             -alvo.width() * margens.right() / 100.0, -alvo.height() * margens.bottom() / 100.0);
    // At 600 dots per inch the scale is 6.25, so a rectangle 4800 wide is laid out 768 wide. One
    // 2400 wide would come to 384, below the minimum, so its scale drops to about 4.6 and the
    // layout is 520 wide. A resolution of zero or less counts as 96.
    double escala = dPpp > 0 ? dPpp / 96.0 : 1.0;
    // A chart narrower than kLarguraMinima screen pixels is laid out at that width and drawn
    // smaller, so that its title, axes and legend keep their room on a small page rectangle.
    if (r.width() / escala < kLarguraMinima) escala = r.width() / kLarguraMinima;
    // A scene and chart of their own leave the one on screen untouched. The scene owns the chart
    // once it is added and deletes it on return.
    QGraphicsScene cena;
    auto* g = new QChart;
    cena.addItem(g);
    Montar(*g);
    QRectF logico(0, 0, r.width() / escala, r.height() / escala);
    g->setGeometry(logico);
    cena.setSceneRect(logico);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    cena.render(&p, r, logico);
    p.restore();
}

void CTChart::DrawToDC(CDC& dc, int l, int t, int r, int b) {
    QPainter* p = dc.Painter();
    if (!p) return;
    // The corners may come in either order; Desenhar draws nothing for a rectangle without
    // positive width and height, so they are put in order first.
    QRectF alvo = QRectF(QPointF(l, t), QPointF(r, b)).normalized();
    Desenhar(*p, alvo, dc.GetDeviceCaps(LOGPIXELSX), dc.IsPrinting() ? m_estado.margensImpressao : QMargins());
}

QImage CTChart::Imagem(QSize tamanho) const {
    // An empty size falls back to the widget's own, and then to 640 by 480 if the widget has none.
    if (tamanho.isEmpty()) tamanho = size();
    if (tamanho.isEmpty()) tamanho = QSize(640, 480);
    QImage img(tamanho, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    img.fill(Qt::white);
    QPainter p(&img);
    Desenhar(p, QRectF(QPointF(0, 0), QSizeF(tamanho)), 96.0);
    return img;
}
