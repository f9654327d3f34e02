// The study's page layout on a PDF printer: the printable rectangle from the margins and the
// printer's offsets, and the header and footer read back from the printed page.
#include "results/LayoutPagina.h"

#include "model/CQuorimexDoc.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Relogio.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kPolegada = 1440; // twips

struct Palavra {
    std::string texto;
    double x0, y0, x1, y1; // points from the page's top-left corner
};

class LayoutPaginaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_doc.m_pEstudo = new RegistroEstudo;
        InicializarRegistroEstudo(*m_doc.m_pEstudo, MargensPagina{});
        Estudo().nMargemEsquerda = Estudo().nMargemSuperior = kPolegada;
        Estudo().nMargemDireita = Estudo().nMargemInferior = kPolegada;
        Estudo().bCabecalho = Estudo().bRodape = Estudo().bDataSistema = 1;
        cp1252::deUtf8("Avaliação da Indústria", Estudo().szTitulo1);
        cp1252::deUtf8("Laudo técnico", Estudo().szTitulo2);
        m_localeTempo = std::setlocale(LC_TIME, nullptr);
        std::setlocale(LC_TIME, "C");
        std::tm dia{};
        dia.tm_year = 2025 - 1900;
        dia.tm_mon = 2;
        dia.tm_mday = 3;
        dia.tm_hour = 12;
        relogio::fixar(std::mktime(&dia));
    }
    void TearDown() override {
        relogio::fixar(0);
        std::setlocale(LC_TIME, m_localeTempo.c_str());
    }

    RegistroEstudo& Estudo() { return *m_doc.m_pEstudo; }

    // A Letter PDF printer (8.5 × 11 inches) whose printable area starts offX / offY inches
    // from the page's top-left corner.
    static void Configurar(QPrinter& p, double offX, double offY, bool bPaisagem = false) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::Letter));
        p.setPageOrientation(bPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(offX, offY, 0, 0), QPageLayout::Inch);
    }

    // Prints page nPagina as a study view does and reads its words back.
    std::vector<Palavra> ImprimirPagina(unsigned nPagina, bool bPreview = false) {
        QString pdf = m_dir.filePath("pagina.pdf");
        {
            QPrinter impressora(QPrinter::HighResolution);
            Configurar(impressora, 0.25, 0.25);
            impressora.setOutputFileName(pdf);
            QPainter p(&impressora);
            CDC dc(&p, &impressora, true, true);
            dc.SetMapMode(MM_LOMETRIC);
            CPrintInfo info;
            info.m_nCurPage = nPagina;
            info.m_bPreview = bPreview;
            Ponto antes = IniciarPaginaEstudo(&m_doc, &dc, &info);
            m_rectDraw = info.m_rectDraw;
            m_origem = dc.GetWindowOrg();
            dc.SetWindowOrg(antes);
        }
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
        EXPECT_TRUE(pdftotext.waitForFinished(20000));
        QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        static const QRegularExpression re(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        std::vector<Palavra> palavras;
        for (auto it = re.globalMatch(html); it.hasNext();) {
            auto m = it.next();
            palavras.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        return palavras;
    }

    // Draws on a white Letter page image at 100 dots per inch, standing in for the preview
    // page, with a printer of the same geometry (no offsets) as the DC's attribute device.
    void DesenharEmImagem(QImage& img, bool bAtributos, const std::function<void(CDC&)>& desenhar) {
        img = QImage(850, 1100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QPrinter impressora;
        impressora.setResolution(100);
        Configurar(impressora, 0, 0);
        impressora.setOutputFileName(m_dir.filePath("imagem.pdf"));
        CDC dc(&p, &impressora, false, bAtributos);
        dc.SetMapMode(MM_LOMETRIC);
        desenhar(dc);
    }

    static const Palavra* Achar(const std::vector<Palavra>& ps, const std::string& texto) {
        for (const auto& p : ps)
            if (p.texto == texto) return &p;
        return nullptr;
    }

    static std::string Textos(const std::vector<Palavra>& ps) {
        std::string s;
        for (const auto& p : ps) s += p.texto + " ";
        return s;
    }

    QTemporaryDir m_dir;
    CQuorimexDoc m_doc;
    std::string m_localeTempo;
    Retangulo m_rectDraw;
    Ponto m_origem;
};

// ---------------------------------------------------------------- printable rectangle

struct CasoArea {
    const char* nome;
    int nResolucao;         // printer dots per inch
    double offX, offY;      // printable area's offsets, inches
    bool bPaisagem;
    bool bAtributos;        // the DC has its printer's physical page
    int margens[4];         // left, top, right, bottom (twips)
    Retangulo esperado;     // twips, relative to the printable area
};

const CasoArea kCasosArea[] = {
    // An inch of margin with a quarter inch the printer cannot reach: the margins lose it.
    {"polegada_offset_quarto", 1200, 0.25, 0.25, false, true, {1440, 1440, 1440, 1440},
     {1080, 1080, 12240 - 1800, 15840 - 1800}},
    {"sem_offset", 1200, 0, 0, false, true, {1440, 720, 2160, 1080}, {1440, 720, 12240 - 2160, 15840 - 1080}},
    {"offsets_diferentes", 1200, 0.5, 0.25, false, true, {720, 720, 720, 720},
     {0, 360, 12240 - 720 - 720, 15840 - 720 - 360}},
    // A margin narrower than the offset reaches outside the printable area; nothing adjusts it.
    {"margem_menor_que_offset", 1200, 0.25, 0.25, false, true, {0, 180, 0, 0}, {-360, -180, 12240 - 360, 15840 - 360}},
    {"paisagem", 1200, 0.25, 0.25, true, true, {1440, 1440, 1440, 1440}, {1080, 1080, 15840 - 1800, 12240 - 1800}},
    {"resolucao_de_tela", 96, 0.25, 0.25, false, true, {1440, 1440, 1440, 1440}, {1080, 1080, 12240 - 1800, 15840 - 1800}},
    // Without an attribute device there is no physical page: every figure of it reads 0.
    {"sem_atributos", 1200, 0.25, 0.25, false, false, {1440, 720, 2160, 1080}, {1440, 720, -2160, -1080}},    // Margins from a damaged file: each edge stops at what a page can hold, in every unit.
    {"margens_int_min", 1200, 0.25, 0.25, false, true, {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
     {-kTwipsMaximoPagina, -kTwipsMaximoPagina, kTwipsMaximoPagina, kTwipsMaximoPagina}},
    {"margens_int_max", 1200, 0.25, 0.25, false, true, {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
     {kTwipsMaximoPagina, kTwipsMaximoPagina, -kTwipsMaximoPagina, -kTwipsMaximoPagina}},
    {"margens_mistas", 96, 0.25, 0.25, true, true, {INT_MAX, 1440, INT_MIN, 1440},
     {kTwipsMaximoPagina, 1080, kTwipsMaximoPagina, 12240 - 1800}},
};

class AreaImpressaoTest : public LayoutPaginaTest, public ::testing::WithParamInterface<CasoArea> {};

TEST_P(AreaImpressaoTest, MargensMenosOffsetsEmTwipsEEmUnidadesLogicas) {
    const CasoArea& c = GetParam();
    Estudo().nMargemEsquerda = c.margens[0];
    Estudo().nMargemSuperior = c.margens[1];
    Estudo().nMargemDireita = c.margens[2];
    Estudo().nMargemInferior = c.margens[3];
    QPrinter impressora;
    impressora.setResolution(c.nResolucao);
    Configurar(impressora, c.offX, c.offY, c.bPaisagem);
    impressora.setOutputFileName(m_dir.filePath("area.pdf"));
    CDC dc(nullptr, &impressora, true, c.bAtributos);

    for (int modo : {MM_TEXT, MM_LOMETRIC, MM_TWIPS}) {
        dc.SetMapMode(modo);
        EXPECT_EQ(GetAreaImpressao(&m_doc, &dc, true), c.esperado) << c.nome << " modo " << modo;
    }

    // In 0.1 mm the y axis points up: top and bottom come out negative.
    dc.SetMapMode(MM_LOMETRIC);
    Retangulo r = GetAreaImpressao(&m_doc, &dc, false);
    auto lometrico = [](int twips) { return twips * 254.0 / 1440.0; };
    // Two roundings (to the printer's dots, then to 0.1 mm) cost at most a dot.
    double tol = 254.0 / c.nResolucao + 1;
    EXPECT_NEAR(r.left, lometrico(c.esperado.left), tol) << c.nome;
    EXPECT_NEAR(r.right, lometrico(c.esperado.right), tol) << c.nome;
    EXPECT_NEAR(r.top, -lometrico(c.esperado.top), tol) << c.nome;
    EXPECT_NEAR(r.bottom, -lometrico(c.esperado.bottom), tol) << c.nome;

    // In device pixels: the twips at the printer's resolution, y down.
    dc.SetMapMode(MM_TEXT);
    Retangulo px = GetAreaImpressao(&m_doc, &dc, false);
    EXPECT_NEAR(px.left, c.esperado.left * c.nResolucao / 1440.0, 1) << c.nome;
    EXPECT_NEAR(px.bottom, c.esperado.bottom * c.nResolucao / 1440.0, 1) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, AreaImpressaoTest, ::testing::ValuesIn(kCasosArea),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- header and footer

TEST_F(LayoutPaginaTest, CabecalhoComTitulosDataENumeroNoLugar) {
    auto ps = ImprimirPagina(12);
    const Palavra* t1 = Achar(ps, "Avaliação");
    const Palavra* t2 = Achar(ps, "Laudo");
    const Palavra* dia = Achar(ps, "03");
    const Palavra* ano = Achar(ps, "2025");
    const Palavra* pagina = Achar(ps, "12");
    ASSERT_TRUE(t1 && t2 && dia && ano && pagina) << Textos(ps);
    EXPECT_TRUE(Achar(ps, "Indústria") && Achar(ps, "técnico") && Achar(ps, "Mar")) << Textos(ps);

    // Page in points: Letter 612 × 792, margins of an inch = 72 points from each edge.
    const double tol = 3;
    EXPECT_NEAR(t1->x0, 72, tol);
    EXPECT_NEAR(t2->x0, 72, tol);
    EXPECT_LT(t1->y1, t2->y0 + 1) << "the first title sits above the second";
    // The header hangs from the top of the printable area (a quarter inch down), inside the
    // top margin, a line height per title.
    EXPECT_GT(t1->y0, 18 + 5);
    EXPECT_LT(t2->y1, 72);
    // The date ends on the right margin, on the first title's line.
    EXPECT_NEAR(ano->x1, 612 - 72, tol);
    EXPECT_NEAR(dia->y0, t1->y0, 1.5);
    // The page number: centred between the margins, just below the bottom margin.
    EXPECT_NEAR((pagina->x0 + pagina->x1) / 2, 306, tol);
    EXPECT_GT(pagina->y0, 792 - 72);
    EXPECT_LT(pagina->y1, 792 - 72 + 20);
}

TEST_F(LayoutPaginaTest, ChavesDoCabecalhoEDoRodape) {
    struct Caso {
        BYTE bCabecalho, bRodape, bDataSistema;
        bool bTitulos, bData, bNumero;
    };
    const Caso casos[] = {
        {1, 1, 1, true, true, true},
        {1, 1, 0, true, false, true},
        {1, 0, 1, true, true, false},
        {1, 0, 0, true, false, false},
        {0, 1, 1, false, false, false}, // no header: no footer either, whatever bRodape says
        {0, 0, 1, false, false, false},
    };
    for (const Caso& c : casos) {
        Estudo().bCabecalho = c.bCabecalho;
        Estudo().bRodape = c.bRodape;
        Estudo().bDataSistema = c.bDataSistema;
        auto ps = ImprimirPagina(7);
        std::string caso = "cabecalho " + std::to_string(c.bCabecalho) + " rodape " + std::to_string(c.bRodape) +
                           " data " + std::to_string(c.bDataSistema) + ": " + Textos(ps);
        EXPECT_EQ(Achar(ps, "Avaliação") != nullptr, c.bTitulos) << caso;
        EXPECT_EQ(Achar(ps, "Laudo") != nullptr, c.bTitulos) << caso;
        EXPECT_EQ(Achar(ps, "2025") != nullptr, c.bData) << caso;
        EXPECT_EQ(Achar(ps, "7") != nullptr, c.bNumero) << caso;
        if (!c.bCabecalho) {
            EXPECT_TRUE(ps.empty()) << caso;
        }
    }
}

TEST_F(LayoutPaginaTest, TitulosVaziosNaoImprimemNada) {
    Estudo().szTitulo1[0] = '\0';
    Estudo().szTitulo2[0] = '\0';
    Estudo().bDataSistema = 0;
    auto ps = ImprimirPagina(3);
    ASSERT_EQ(ps.size(), 1u) << Textos(ps);
    EXPECT_EQ(ps[0].texto, "3");
}

// The two rules run from margin to margin even with empty titles, and the caller's pen and font
// are selected again afterwards (the routine's own die with it).
TEST_F(LayoutPaginaTest, RegrasSemTitulosEObjetosDoChamadorDeVolta) {
    Estudo().szTitulo1[0] = '\0';
    Estudo().szTitulo2[0] = '\0';
    Estudo().bDataSistema = 0;
    Estudo().bRodape = 0;
    QImage img;
    DesenharEmImagem(img, true, [&](CDC& dc) {
        CPen minhaCaneta(PS_DASH, 3, RGB(255, 0, 0));
        CFont minhaFonte;
        minhaFonte.CreatePointFont(120, "Times New Roman", &dc);
        dc.SelectObject(&minhaCaneta);
        dc.SelectObject(&minhaFonte);
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);

        DesenharCabecalhoRodape(&m_doc, &dc, 5, GetAreaImpressao(&m_doc, &dc));
        EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), &minhaCaneta);
        EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(nullptr)), &minhaFonte);
        EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    });

    // Rows of the top inch dark at both margins and in the middle: the rules, and nothing else.
    auto escuro = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    int nLinhas = 0, nGrupos = 0;
    bool bAnterior = false;
    for (int y = 0; y < 100; ++y) {
        bool bRegra = escuro(102, y) && escuro(425, y) && escuro(748, y);
        nLinhas += bRegra;
        nGrupos += bRegra && !bAnterior;
        bAnterior = bRegra;
    }
    EXPECT_EQ(nGrupos, 2) << "the thick rule and the thin one";
    EXPECT_GE(nLinhas, 3);
    // Nothing beyond the margins.
    for (int y = 0; y < 100; ++y) EXPECT_FALSE(escuro(95, y) || escuro(755, y)) << y;
}

TEST_F(LayoutPaginaTest, PaginaDesenhaDaMargemEDevolveAOrigem) {
    ImprimirPagina(1);
    // The page body's origin is the margins' top-left corner; the rectangle is the page's.
    EXPECT_EQ(m_origem.x, -m_rectDraw.left);
    EXPECT_EQ(m_origem.y, -m_rectDraw.top);
    EXPECT_GT(m_rectDraw.left, 0);
    EXPECT_LT(m_rectDraw.top, 0);
    EXPECT_LT(m_rectDraw.bottom, m_rectDraw.top);
}

// A study page with margins no page can have still starts, header and footer included, on a
// rectangle within a page's reach (0.1 mm of kTwipsMaximoPagina twips, and a dot).
TEST_F(LayoutPaginaTest, MargensDanificadasDesenhamDentroDoAlcanceDeUmaPagina) {
    const double dLimite = kTwipsMaximoPagina * 254.0 / 1440.0 + 1;
    for (int m : {INT_MIN, INT_MAX}) {
        Estudo().nMargemEsquerda = Estudo().nMargemSuperior = Estudo().nMargemDireita = Estudo().nMargemInferior = m;
        ImprimirPagina(12, true);
        for (int v : {m_rectDraw.left, m_rectDraw.top, m_rectDraw.right, m_rectDraw.bottom})
            EXPECT_LE(std::abs(v), dLimite) << m;
        EXPECT_EQ(m_origem.x, -m_rectDraw.left) << m;
        EXPECT_EQ(m_origem.y, -m_rectDraw.top) << m;
    }
}

// The margin lines run across the page on a DC with its printer; without one nothing draws.
TEST_F(LayoutPaginaTest, MargensSoComDispositivoDeAtributos) {
    QImage img;
    auto pintados = [&](bool bAtributos) {
        DesenharEmImagem(img, bAtributos, [&](CDC& dc) { DesenharMargens(&m_doc, &dc); });
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != qRgb(255, 255, 255);
        // The left margin line, an inch in, runs dotted down the page.
        int nEsquerda = 0;
        for (int y = 200; y < 900; ++y) nEsquerda += img.pixel(100, y) != qRgb(255, 255, 255);
        return std::pair{n, nEsquerda > 100 && nEsquerda < 600};
    };
    auto [nCom, bEsquerda] = pintados(true);
    EXPECT_GT(nCom, 1000);
    EXPECT_TRUE(bEsquerda);
    EXPECT_EQ(pintados(false).first, 0);
}

} // namespace
