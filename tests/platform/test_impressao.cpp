// Printing: the begin / prepare / page / end protocol, print to PDF read back with pdftotext,
// the preview flag, page counts, and the device context's 0.1 mm and twips coordinates with
// the y axis up and text that is not flipped.
#include "platform/Impressao.h"
#include "platform/Molduras.h"

#include "support/ExecutarComando.h"
#include "support/PastaTemporaria.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>

namespace {



class VisaoImpressa : public CView {
public:
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        m_log.push_back("begin");
        if (m_nPaginas >= 0) pInfo->SetMaxPage(unsigned(m_nPaginas));
        m_fonte.CreatePointFont(100, "Arial", pDC);
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        CView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(MM_LOMETRIC);
        if (pInfo) m_log.push_back("prepare " + std::to_string(pInfo->m_nCurPage));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        m_log.push_back(std::string(pInfo->m_bPreview ? "preview " : "print ") + std::to_string(pInfo->m_nCurPage));
        m_rect = pInfo->m_rectDraw;
        CFont* antes = pDC->SelectObject(&m_fonte);
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        pDC->TextOut(100, -100, "Página " + std::to_string(pInfo->m_nCurPage));
        pDC->TextOut(100, -500, "Avaliação do empreendimento");
        pDC->SetTextAlign(TA_RIGHT | TA_TOP);
        pDC->TextOut(m_rect.right, -100, "direita");
        CPen caneta(PS_SOLID, 7, 0);
        CPen* c0 = pDC->SelectObject(&caneta);
        pDC->MoveTo(0, -200);
        pDC->LineTo(m_rect.right, -200);
        pDC->SelectObject(c0);
        pDC->SelectObject(antes);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override {
        m_log.push_back("end");
        m_fonte.DeleteObject();
    }
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CView* pView) override {
        m_log.push_back("end preview");
        CView::OnEndPrintPreview(pDC, pInfo, pView);
    }
    int m_nPaginas = 3;
    std::vector<std::string> m_log;
    CFont m_fonte;
    Retangulo m_rect;
};

// Answers the print dialog with a PDF file and shows the preview into another.
class ImpressaoParaPdf : public ServicoImpressao {
public:
    explicit ImpressaoParaPdf(std::string pdf, std::string previa) : m_pdf(std::move(pdf)), m_previa(std::move(previa)) {}
    bool DialogoImprimir(QPrinter& impressora, CPrintInfo&) override {
        ++m_nDialogos;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(m_pdf));
        impressora.setPageSize(QPageSize(QPageSize::A4));
        return m_bAceitar;
    }
    void Visualizar(QPrinter&, const std::function<void(QPrinter*)>& desenhar) override {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(m_previa));
        desenhar(&p);
    }
    std::string m_pdf, m_previa;
    bool m_bAceitar = true;
    int m_nDialogos = 0;
};

class Impressao : public ::testing::Test {
protected:
    void SetUp() override { impressao::instalar(&servico); }
    void TearDown() override { impressao::instalar(nullptr); }
    PastaTemporaria pasta;
    ImpressaoParaPdf servico{pasta / "saida.pdf", pasta / "previa.pdf"};
    VisaoImpressa visao;
};

TEST_F(Impressao, PagesPrintToPdfInTheProtocolsOrder) {
    visao.OnFilePrint();
    EXPECT_EQ(servico.m_nDialogos, 1);
    std::vector<std::string> esperado = {"begin",   "prepare 1", "print 1", "prepare 2", "print 2",
                                         "prepare 3", "print 3", "end"};
    EXPECT_EQ(visao.m_log, esperado);
    // The drawing rectangle is the printable area in 0.1 mm, y down from 0 to negative.
    EXPECT_EQ(visao.m_rect.left, 0);
    EXPECT_EQ(visao.m_rect.top, 0);
    EXPECT_GT(visao.m_rect.right, 1800);
    EXPECT_LT(visao.m_rect.bottom, -2600);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    std::string info = Executar("pdfinfo '" + servico.m_pdf + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+3\\n"))) << info;
    std::string texto = Executar("pdftotext -layout '" + servico.m_pdf + "' -");
    auto p1 = texto.find("Página 1"), p2 = texto.find("Página 2"), p3 = texto.find("Página 3");
    ASSERT_NE(p1, std::string::npos) << texto;
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    // Top to bottom on the page: y = -100 comes before y = -500; right-aligned text ends at the edge.
    auto linha1 = texto.substr(0, texto.find('\n'));
    EXPECT_NE(linha1.find("direita"), std::string::npos) << linha1;
    EXPECT_LT(p1, texto.find("Avaliação do empreendimento"));
}

TEST_F(Impressao, CancelledDialogPrintsNothing) {
    servico.m_bAceitar = false;
    visao.OnFilePrint();
    EXPECT_TRUE(visao.m_log.empty());
    EXPECT_FALSE(std::filesystem::exists(servico.m_pdf));
}

TEST_F(Impressao, PreviewSetsItsFlagAndEndsOnce) {
    visao.m_nPaginas = 2;
    visao.OnFilePrintPreview();
    EXPECT_EQ(servico.m_nDialogos, 0) << "the preview asks for no printer";
    std::vector<std::string> esperado = {"begin", "prepare 1", "preview 1", "prepare 2", "preview 2", "end", "end preview"};
    EXPECT_EQ(visao.m_log, esperado);
}

TEST_F(Impressao, PageCountsUnknownAndZero) {
    CPrintInfo semDialogo;
    servico.DialogoImprimir(impressao::Impressora(), semDialogo); // the program's printer writes PDF
    visao.m_nPaginas = -1; // the view sets none: only the first page prints
    visao.OnFilePrintDirect();
    std::vector<std::string> um = {"begin", "prepare 1", "print 1", "prepare 2", "end"};
    EXPECT_EQ(visao.m_log, um);
    visao.m_log.clear();
    visao.m_nPaginas = 0;
    visao.OnFilePrintDirect();
    std::vector<std::string> nada = {"begin", "end"};
    EXPECT_EQ(visao.m_log, nada);
}

TEST(ContextoDispositivo, MappingModesPointYUpAndRoundTrip) {
    QImage img(600, 600, QImage::Format_RGB32);
    img.setDotsPerMeterX(10000); // 254 dpi: one device pixel is 0.1 mm
    img.setDotsPerMeterY(10000);
    img.fill(Qt::white);
    QPainter p(&img);
    CDC dc(&p, &img, true);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 254);
    struct Caso {
        int modo;
        Ponto logico;
        Ponto dispositivo;
    } casos[] = {
        {MM_TEXT, {10, 20}, {10, 20}},
        {MM_LOMETRIC, {100, -100}, {100, 100}},
        {MM_TWIPS, {1440, -720}, {254, 127}},
        {MM_HIMETRIC, {1000, -2000}, {100, 200}},
    };
    for (const Caso& c : casos) {
        dc.SetMapMode(c.modo);
        Ponto pt = c.logico;
        dc.LPtoDP(&pt);
        EXPECT_EQ(pt, c.dispositivo) << c.modo;
        dc.DPtoLP(&pt);
        EXPECT_EQ(pt, c.logico) << c.modo;
    }
    // The window origin moves the logical origin, as a page body drawn inside its margins.
    dc.SetMapMode(MM_LOMETRIC);
    Ponto antes = dc.SetWindowOrg(-50, 30);
    EXPECT_EQ(antes, (Ponto{0, 0}));
    Ponto pt{0, 0};
    dc.LPtoDP(&pt);
    EXPECT_EQ(pt, (Ponto{50, 30}));
    dc.SetWindowOrg(antes);

    // Text placed at y = -100 runs downwards from device row 100, the right way up.
    CFont f;
    f.CreatePointFont(240, "Arial", &dc);
    dc.SelectObject(&f);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_NEAR(tm.tmHeight, 95, 12) << "24 points are about 8.5 mm";
    // The average width weighs the lower-case letters and the space as text does: Arial's
    // 904/2048 em, about 3.7 mm at 24 points (a mean over all glyphs is far wider).
    EXPECT_NEAR(tm.tmAveCharWidth, 37, 2);
    dc.TextOut(100, -100, "TTTT");
    p.end();
    int nPrimeira = -1, nUltima = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (nPrimeira < 0) nPrimeira = y;
                nUltima = y;
                break;
            }
    ASSERT_GE(nPrimeira, 100);
    EXPECT_LT(nUltima, 100 + tm.tmHeight);
    // A "T" is widest at its top: the ink of the first rows spans more than that of the last.
    auto largura = [&](int y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(largura(nPrimeira + 2), 2 * largura(nUltima - 2));
}

TEST(ContextoDispositivo, PrinterGeometryComesFromThePage) {
    QPrinter pr(QPrinter::HighResolution);
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setPageSize(QPageSize(QPageSize::A4));
    pr.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    CDC dc(nullptr, &pr, true);
    int res = dc.GetDeviceCaps(LOGPIXELSX);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH) * 1440.0 / res, 11906, 8) << "A4 is 11906 twips wide (Qt keeps it in whole points)";
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALOFFSETX) * 1440.0 / res, 360, 2) << "a quarter inch";
    EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(PHYSICALWIDTH) - 2 * dc.GetDeviceCaps(PHYSICALOFFSETX), 1);
    CDC semAtributos(nullptr, &pr, true, false);
    EXPECT_FALSE(semAtributos.TemAtributos());
}

} // namespace
