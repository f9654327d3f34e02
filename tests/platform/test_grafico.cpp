// The chart control: series and points, the palette of colours the chart chooses, title and
// axis caption, the picture on the clipboard, and drawing into a rectangle of a PDF page.
#include "platform/chart/CTChart.h"
#include "platform/Impressao.h"
#include "platform/grid/CoresWindows.h"
#include "support/ExecutarComando.h"
#include "support/PastaTemporaria.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <set>

namespace {
constexpr std::uint32_t kAuto = CTChartSeries::kColorAuto;

TEST(Grafico, SeriesFromZeroHoldTheirPointsUntilClearedOrRemoved) {
    CTChart g;
    EXPECT_EQ(g.AddSeries(0), 0);
    EXPECT_EQ(g.AddSeries(0), 1);
    CTChartSeries s = g.GetSeries(1);
    EXPECT_EQ(s.AddXY(1, 10.5, "", kAuto), 0);
    EXPECT_EQ(s.AddXY(2, -3, "", kAuto), 1);
    s.SetTitle("Receita Bruta");
    EXPECT_EQ(s.GetCount(), 2);
    EXPECT_EQ(s.GetXValue(1), 2);
    EXPECT_EQ(s.GetYValue(1), -3);
    EXPECT_EQ(s.GetTitle(), "Receita Bruta");
    EXPECT_EQ(g.GetSeries(0).GetCount(), 0);

    // AddValue places the point at the next index.
    g.AddSeries(5);
    CTChartSeries b = g.GetSeries(2);
    b.AddValue(7, "", kAuto);
    b.AddValue(4, "", kAuto);
    EXPECT_EQ(b.GetXValue(0), 0);
    EXPECT_EQ(b.GetXValue(1), 1);
    EXPECT_EQ(b.GetKind(), 5);

    s.Clear();
    EXPECT_EQ(s.GetCount(), 0);
    g.RemoveAllSeries();
    EXPECT_EQ(g.GetSeriesCount(), 0);
    // A wrapper of a series that is gone answers as an empty one and adds nothing.
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.AddXY(1, 1, "", kAuto), -1);
    EXPECT_EQ(s.GetPointColor(0), 0u);
    EXPECT_EQ(g.GetSeries(-1).GetCount(), 0);
    g.Atualizar(); // draws an empty chart without complaint
}

TEST(Grafico, ColoursChosenByTheChartAreStableAndNeighboursDiffer) {
    CTChart a, b;
    for (CTChart* g : {&a, &b}) {
        g->SetAutoRepaint(false);
        g->AddSeries(5);
        for (int i = 0; i < 1000; ++i) g->GetSeries(0).AddValue(1000 - i, "", kAuto);
        g->SetAutoRepaint(true);
    }
    std::set<std::uint32_t> distintas;
    for (long i = 0; i < 1000; ++i) {
        std::uint32_t c = a.GetSeries(0).GetPointColor(i);
        EXPECT_EQ(c, b.GetSeries(0).GetPointColor(i)) << i;
        EXPECT_EQ(c, paleta_grafico::Cor(i));
        if (i > 0) {
            EXPECT_NE(c, a.GetSeries(0).GetPointColor(i - 1)) << i;
        }
        distintas.insert(c);
    }
    EXPECT_EQ(int(distintas.size()), paleta_grafico::kCores);
    // A colour given keeps; a line's points are drawn in its series' colour.
    a.GetSeries(0).AddValue(1, "", cores::rgb(1, 2, 3));
    EXPECT_EQ(a.GetSeries(0).GetPointColor(1000), cores::rgb(1, 2, 3));
    a.AddSeries(0);
    a.GetSeries(1).AddXY(0, 1, "", kAuto);
    a.GetSeries(1).AddXY(1, 2, "", kAuto);
    EXPECT_EQ(a.GetSeries(1).GetPointColor(0), paleta_grafico::Cor(1));
    EXPECT_EQ(a.GetSeries(1).GetPointColor(1), paleta_grafico::Cor(1));
}

TEST(Grafico, TitleAxisCaptionGradientAndFlagsAreKept) {
    CTChart g;
    g.GetTitle().GetLines().Add("velho");
    g.GetTitle().GetLines().Clear();
    g.GetTitle().GetLines().Add("Renda Líquida");
    g.GetTitle().GetFont().SetBold(true);
    g.GetTitle().GetFont().SetSize(12);
    g.GetAxes().GetValueAxis().GetAxisTitle().SetCaption("Valores");
    g.GetAxes().GetValueAxis().GetAxisTitle().GetFont().SetSize(14);
    g.GetPanel().GetGradient().SetVisible(true);
    g.GetPanel().GetGradient().SetStartColor(0xFFFFFF);
    g.GetPanel().GetGradient().SetKind(1);
    EXPECT_TRUE(g.GetCanvas().QueryCapability());
    g.GetPanel().GetGradient().SetEndColor(cores::rgb(50, 100, 200));
    g.GetPart1().SetFlag30(true);
    g.GetPart15().SetFlag17(true);
    g.Atualizar();
    EXPECT_EQ(g.TituloTexto(), "Renda Líquida");
    EXPECT_EQ(g.GetTitle().GetLines().GetCount(), 1);
    EXPECT_TRUE(g.GetTitle().GetFont().GetBold());
    EXPECT_EQ(g.GetTitle().GetFont().GetSize(), 12);
    EXPECT_EQ(g.GetAxes().GetValueAxis().GetAxisTitle().GetCaption(), "Valores");
    EXPECT_EQ(g.GetAxes().GetValueAxis().GetAxisTitle().GetFont().GetSize(), 14);
    EXPECT_TRUE(g.Flag30() && g.Flag17());
    EXPECT_EQ(g.chart()->title(), QString::fromUtf8("Renda Líquida"));
    // Sizes out of reason are kept within a page's reach.
    g.GetTitle().GetFont().SetSize(-5);
    EXPECT_EQ(g.GetTitle().GetFont().GetSize(), 1);
    g.GetTitle().GetFont().SetSize(100000);
    EXPECT_EQ(g.GetTitle().GetFont().GetSize(), 200);
}

TEST(Grafico, CopyPutsThePictureOnTheClipboard) {
    CTChart g;
    g.resize(400, 300);
    g.AddSeries(5);
    for (int i = 0; i < 30; ++i) g.GetSeries(0).AddValue(30 - i, "", kAuto);
    QApplication::clipboard()->setText("antes");
    ASSERT_TRUE(g.GetExport().CopyToClipboard(true));
    QImage img = QApplication::clipboard()->image();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(400, 300));
    const QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QString::fromLocal8Bit(pasta) + "/grafico_barras.png");
    // The first bar's colour is in the picture.
    QColor primeira = cores::paraQt(g.GetSeries(0).GetPointColor(0));
    bool achou = false;
    for (int y = 0; y < img.height() && !achou; y += 2)
        for (int x = 0; x < img.width() && !achou; x += 2) achou = img.pixelColor(x, y) == primeira;
    EXPECT_TRUE(achou);
}

TEST(Grafico, DrawsIntoARectangleOfAPdfPageAsText) {
    PastaTemporaria pasta;
    std::string pdf = pasta / "grafico.pdf";
    CTChart g;
    g.GetTitle().GetLines().Add("Capital de Giro");
    g.GetAxes().GetValueAxis().GetAxisTitle().SetCaption("Valor");
    g.AddSeries(0);
    g.GetSeries(0).SetTitle("Serie Um");
    for (int i = 0; i < 120; ++i) g.GetSeries(0).AddXY(i + 1, i * i, "", kAuto);
    {
        QPdfWriter w(QString::fromStdString(pdf));
        w.setResolution(1200);
        QPainter p(&w);
        CDC dc(&p, &w, true);
        int l = 1200, t = 2400, r = l + 4252, b = t + 2835; // 9 x 6 cm at 1200 dpi
        g.GetPrinter().PrintToDC(dc, l, t, r, b);
    }
    // Vector text, not a picture: the title, the caption and the legend read back.
    std::string texto = Executar("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(texto.find("Capital de Giro"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Valor"), std::string::npos);
    EXPECT_NE(texto.find("Serie Um"), std::string::npos);
    // Drawn inside its rectangle: the title's box lies within 1.0 .. 4.6 inches from the left.
    std::string caixa = Executar("pdftotext -bbox '" + pdf + "' - | grep -m1 'Capital'");
    auto pos = caixa.find("xMin=\"");
    ASSERT_NE(pos, std::string::npos) << caixa;
    double xMin = std::stod(caixa.substr(pos + 6));
    EXPECT_GT(xMin, 72.0);
    EXPECT_LT(xMin, 72.0 * 4.6);
}
} // namespace
