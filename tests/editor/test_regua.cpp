// The ruler: markers placed from a paragraph format, drags that change the indents, tab stops
// created, moved and removed, the bounds, the scale of each unit, and a ruler that ignores the
// mouse until a unit is known.
#include "editor/CAplicacaoEditor.h"
#include "editor/CReguaBar.h"
#include "platform/richtext/CRichEditCtrl.h"

#include <QDir>
#include <climits>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// A view with a stored paragraph format: what the ruler reads and what it writes back.
class VistaTeste : public CVistaRegua {
public:
    explicit VistaTeste(QWidget* pai) : m_janela(new QWidget(pai)) { m_janela->setMinimumHeight(120); }
    void ObterFormatoParagrafo(PARAFORMAT& pf) override { pf = m_pf; }
    void DefinirFormatoParagrafo(const PARAFORMAT& pf) override {
        m_pf = pf;
        m_escritos.push_back(pf);
    }
    QSize ObterTamanhoPapel() const override { return m_tamPapel; }
    RECT ObterMargensPagina() const override { return m_margens; }
    QWidget* JanelaTexto() const override { return m_janela; }
    QRect ObterRetanguloFormatacao() const override { return QRect(10, 2, 600, 100); }
    int ObterRolagemHorizontal() const override { return m_nRolagem; }

    QWidget* m_janela;
    PARAFORMAT m_pf;
    std::vector<PARAFORMAT> m_escritos;
    QSize m_tamPapel{12240, 15840};
    RECT m_margens{1800, 1440, 1800, 1440}; // text 8 640 twips, page shown 10 440
    int m_nRolagem = 0;
};

PARAFORMAT Formato(int nInicio, int nDeslocamento, int nDireito, std::vector<int> tabs) {
    PARAFORMAT pf;
    pf.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    pf.dxStartIndent = nInicio;
    pf.dxOffset = nDeslocamento;
    pf.dxRightIndent = nDireito;
    pf.cTabCount = static_cast<std::int16_t>(tabs.size());
    for (std::size_t i = 0; i < tabs.size() && i < MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = tabs[i];
    return pf;
}

std::vector<int> Tabs(const PARAFORMAT& pf) { return std::vector<int>(pf.rgxTabs, pf.rgxTabs + pf.cTabCount); }

enum Unidade { POLEGADAS = 0, CENTIMETROS = 1, PONTOS = 2, PAICAS = 3 };

class Regua : public ::testing::Test {
protected:
    void SetUp() override { Montar(); }

    void Montar(bool bComUnidade = true) {
        if (bComUnidade) {
            m_app = std::make_unique<CAplicacaoEditor>();
            m_app->DefinirUnidade(POLEGADAS);
        }
        m_janela = std::make_unique<QWidget>();
        m_janela->resize(800, 200);
        auto* l = new QVBoxLayout(m_janela.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        m_regua = new CReguaBar(true);
        m_regua->Create(m_janela.get());
        l->addWidget(m_regua);
        m_vista = std::make_unique<VistaTeste>(m_janela.get());
        l->addWidget(m_vista->m_janela);
        m_regua->DefinirFonteVista([this] { return m_vista.get(); });
        m_janela->show();
        m_regua->m_nLogX = 96; // 1 440 twips = 96 pixels whatever the screen says
        Atualizar(Formato(0, 0, 0, {}));
    }

    void Atualizar(const PARAFORMAT& pf) {
        m_vista->m_pf = pf;
        m_regua->OnUpdateCmdUI();
    }
    // A point of the ruler's client area at a position in twips and a row of the face.
    QPoint Ponto(int nTwips, int yFace) const {
        return QPoint(m_regua->BordaEsquerda() + m_regua->PixelsDeTwips(nTwips) - m_regua->Rolagem(),
                      yFace + CReguaBar::BORDA_TOPO);
    }
    // Press at one place, move to another, release there; answers what was written.
    std::optional<PARAFORMAT> Arrastar(QPoint de, QPoint para) {
        const std::size_t n = m_vista->m_escritos.size();
        QTest::mousePress(m_regua, Qt::LeftButton, {}, de);
        QTest::mouseMove(m_regua, para);
        QTest::mouseRelease(m_regua, Qt::LeftButton, {}, para);
        if (m_vista->m_escritos.size() == n) return std::nullopt;
        return m_vista->m_escritos.back();
    }

    std::unique_ptr<CAplicacaoEditor> m_app;
    std::unique_ptr<QWidget> m_janela;
    CReguaBar* m_regua = nullptr;
    std::unique_ptr<VistaTeste> m_vista;
};

// Rows of the face (drawing coordinates) that hit each marker.
constexpr int Y_PRIMEIRA = 2, Y_TRIANGULO = 12, Y_BLOCO = 19, Y_TABULACAO = 10, Y_ABAIXO = 30;

TEST_F(Regua, FollowsTheViewAndPlacesTheMarkersFromItsFormatInEveryUnit) {
    for (int u : {POLEGADAS, CENTIMETROS, PONTOS, PAICAS}) {
        SCOPED_TRACE(u);
        m_app->DefinirUnidade(u);
        m_vista->m_nRolagem = 10 * u;
        Atualizar(Formato(360 + u, 720, 1440, {1000, 2000 + u, 3000}));
        EXPECT_EQ(m_regua->m_unidade.m_nTwipsPorUnidade, g_aUnidadesMedida[u].m_nTwipsPorUnidade);
        EXPECT_EQ(m_regua->BordaEsquerda(), 10); // the formatting rectangle's left, the view being at x 0
        EXPECT_EQ(m_regua->Rolagem(), 10 * u);
        EXPECT_EQ(m_regua->m_marcadorEsquerda.Posicao(), 1080 + u);
        EXPECT_EQ(m_regua->m_marcadorPrimeira.Posicao(), 360 + u);
        EXPECT_EQ(m_regua->m_marcadorDireita.Posicao(), 8640 - 1440);
        EXPECT_EQ(m_regua->m_aTabulacoes[1].Posicao(), 2000 + u);
        EXPECT_EQ(m_regua->m_aTabulacoes[3].Posicao(), 0);
        // Centred markers straddle their position; tab stops start at it.
        EXPECT_EQ(m_regua->m_marcadorPrimeira.RetanguloMarcador(),
                  QRect(m_regua->PixelsDeTwips(360 + u) - 4, -1, 9, 8));
        EXPECT_EQ(m_regua->m_aTabulacoes[0].RetanguloMarcador(), QRect(m_regua->PixelsDeTwips(1000), 8, 6, 6));
    }
}

TEST_F(Regua, DragsChangeTheIndentsAsTheMarkerSays) {
    struct Caso {
        const char* nome;
        int yFace, nDe, nPara;
        int nInicio, nDeslocamento, nDireito;
    };
    // Start: first line and left indent at 720, right indent 1440 (right marker at 7 200);
    // inches snap to 90 twips.
    const Caso casos[] = {
        {"the block carries the first line along", Y_BLOCO, 720, 1440, 1440, 0, 1440},
        {"the triangle moves the other lines alone", Y_TRIANGULO, 720, 1440, 720, 720, 1440},
        {"the first line alone", Y_PRIMEIRA, 720, 180, 180, 540, 1440},
        {"the right marker", Y_TRIANGULO, 7200, 7920, 720, 0, 720},
        {"the right marker stops at the larger indent", Y_TRIANGULO, 7200, 0, 720, 0, 8640 - 720},
        {"the first line stops at the right marker", Y_PRIMEIRA, 720, 9000, 7200, -6480, 1440},
        {"no indent goes below 0", Y_TRIANGULO, 720, -2000, 720, -720, 1440},
        {"the right marker stops at the page width", Y_TRIANGULO, 7200, 20000, 720, 0, -1800},
        {"a snapped position: 1 000 twips is 990", Y_TRIANGULO, 720, 1000, 720, 270, 1440},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Atualizar(Formato(720, 0, 1440, {}));
        const auto pf = Arrastar(Ponto(c.nDe, c.yFace), Ponto(c.nPara, c.yFace));
        ASSERT_TRUE(pf);
        EXPECT_EQ(pf->dwMask, PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_TABSTOPS);
        EXPECT_EQ(pf->dxStartIndent, c.nInicio);
        EXPECT_EQ(pf->dxOffset, c.nDeslocamento);
        EXPECT_EQ(pf->dxRightIndent, c.nDireito);
        EXPECT_EQ(m_regua->m_pItemSelecionado, nullptr);
    }
}

TEST_F(Regua, TheBlockStopsWhereEitherPartWouldLeaveItsBounds) {
    // First line at 0, other lines at 1 440: the block can move right, not left.
    Atualizar(Formato(0, 1440, 1440, {}));
    auto pf = Arrastar(Ponto(1440, Y_BLOCO), Ponto(0, Y_BLOCO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->dxStartIndent, 0);
    EXPECT_EQ(pf->dxOffset, 1440);
    // Left at 0, first line at 5 000: right marker at 7 200 stops the first line at 7 200.
    Atualizar(Formato(5000, -5000, 1440, {}));
    pf = Arrastar(Ponto(0, Y_BLOCO), Ponto(4000, Y_BLOCO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->dxStartIndent, 7200);
    EXPECT_EQ(pf->dxOffset, 2200 - 7200);
}

TEST_F(Regua, APressCreatesTabStopsAndDraggingOneOffRemovesIt) {
    Atualizar(Formato(0, 0, 0, {3000}));
    // A press on the face away from the markers: a tab stop at the snapped place.
    auto pf = Arrastar(Ponto(1500, Y_TABULACAO), Ponto(1500, Y_TABULACAO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(Tabs(*pf), (std::vector<int>{1530, 3000}));
    // Below the face: none.
    Atualizar(*pf);
    pf = Arrastar(Ponto(4500, Y_ABAIXO), Ponto(4500, Y_ABAIXO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(Tabs(*pf), (std::vector<int>{1530, 3000}));
    // The tab stop at 3 000 dragged below the face and released there: gone.
    Atualizar(*pf);
    pf = Arrastar(Ponto(3000, Y_TABULACAO), Ponto(3000, Y_ABAIXO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(Tabs(*pf), (std::vector<int>{1530}));
    // Dragged onto another: one tab stop; tab stops come out ascending.
    Atualizar(Formato(0, 0, 0, {4500, 900, 2700}));
    pf = Arrastar(Ponto(4500, Y_TABULACAO), Ponto(900, Y_TABULACAO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(Tabs(*pf), (std::vector<int>{900, 2700}));
    // Dragged to 0 it is free, not a tab stop at 0.
    Atualizar(*pf);
    pf = Arrastar(Ponto(900, Y_TABULACAO), Ponto(-300, Y_TABULACAO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(Tabs(*pf), (std::vector<int>{2700}));
}

TEST_F(Regua, AFormatWithMoreThan32TabStopsIsCappedAndAFullRulerMakesNoMore) {
    PARAFORMAT pf = Formato(0, 0, 0, {});
    for (int i = 0; i < MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = 200 * (i + 1);
    pf.cTabCount = 40;
    Atualizar(pf);
    EXPECT_EQ(m_regua->m_aTabulacoes[31].Posicao(), 6400);
    pf.cTabCount = -3; // a count that makes no sense: no tab stops
    Atualizar(pf);
    EXPECT_EQ(m_regua->m_aTabulacoes[0].Posicao(), 0);

    pf.cTabCount = MAX_TAB_STOPS;
    Atualizar(pf);
    // Every tab stop in use: a press on an empty place does nothing.
    EXPECT_FALSE(Arrastar(Ponto(8000, Y_TABULACAO), Ponto(8000, Y_TABULACAO)));
    EXPECT_EQ(m_regua->m_pItemSelecionado, nullptr);
    EXPECT_EQ(m_regua->m_aTabulacoes[31].Posicao(), 6400);
}

TEST_F(Regua, FiguresFromAFileThatWouldOverflowAreHeldInRange) {
    m_vista->m_tamPapel = QSize(INT_MAX, 100);
    m_vista->m_margens = RECT{INT_MIN, 0, INT_MIN, 0};
    Atualizar(Formato(INT_MAX, INT_MAX, INT_MIN, {}));
    EXPECT_EQ(m_regua->LarguraTexto(), 1 << 24);
    EXPECT_EQ(m_regua->LarguraPagina(), -(1 << 24));
    EXPECT_EQ(m_regua->m_marcadorEsquerda.Posicao(), 1 << 24);
    EXPECT_EQ(m_regua->m_marcadorDireita.Posicao(), 1 << 24);
    m_regua->grab(); // paints without end or overflow
    const auto pf = Arrastar(Ponto(0, Y_TABULACAO), Ponto(0, Y_TABULACAO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->dxRightIndent, 0);
    EXPECT_EQ(pf->cTabCount, 0); // no face to rest on
}

TEST_F(Regua, ScrollingAndTheTextEdgeShiftThePointerAsTheyShiftTheScale) {
    m_vista->m_nRolagem = 40;
    Atualizar(Formato(0, 0, 0, {}));
    ASSERT_EQ(m_regua->Rolagem(), 40);
    const auto pf = Arrastar(Ponto(2880, Y_TABULACAO), Ponto(2880, Y_TABULACAO));
    ASSERT_TRUE(pf);
    EXPECT_EQ(Tabs(*pf), (std::vector<int>{2880}));
}

TEST_F(Regua, TheTrackingLineRunsOverTheViewDuringADrag) {
    Atualizar(Formato(720, 0, 1440, {}));
    QTest::mousePress(m_regua, Qt::LeftButton, {}, Ponto(720, Y_TRIANGULO));
    QTest::mouseMove(m_regua, Ponto(2880, Y_TRIANGULO));
    QWidget* linha = m_regua->m_marcadorEsquerda.m_pDCLinha;
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->parentWidget(), m_vista->m_janela);
    EXPECT_EQ(linha->geometry(), QRect(10 + 192, 0, 1, m_vista->m_janela->height()));
    // The idle update leaves the markers alone while one is dragged.
    Atualizar(Formato(0, 0, 0, {}));
    EXPECT_EQ(m_regua->m_marcadorEsquerda.Posicao(), 2880);
    QTest::mouseRelease(m_regua, Qt::LeftButton, {}, Ponto(2880, Y_TRIANGULO));
    EXPECT_EQ(m_regua->m_marcadorEsquerda.m_pDCLinha, nullptr);
}

TEST_F(Regua, DrawsTheScaleOfEachUnit) {
    struct Marca {
        int nUnidade, nTwips, yTopo, yBase; // a tick drawn from yTopo to yBase - 1
    };
    const Marca marcas[] = {
        {CENTIMETROS, 142, 7, 9}, {CENTIMETROS, 284, 6, 11}, {POLEGADAS, 180, 7, 9}, {POLEGADAS, 720, 6, 11},
        {PONTOS, 120, 7, 9},      {PAICAS, 240, 7, 9},
    };
    for (const Marca& m : marcas) {
        SCOPED_TRACE(m.nTwips);
        m_app->DefinirUnidade(m.nUnidade);
        Atualizar(Formato(5000, 0, 0, {}));
        const QImage img = m_regua->grab().toImage();
        const QColor tinta = m_regua->palette().color(QPalette::Text);
        const int x = Ponto(m.nTwips, 0).x();
        for (int y = 4; y <= 12; ++y)
            EXPECT_EQ(img.pixelColor(x, y + CReguaBar::BORDA_TOPO).rgb() == tinta.rgb(), y >= m.yTopo && y < m.yBase) << y;
    }
    // Points and picas have no medium ticks: 720 twips in points is a number, not a tick.
    m_app->DefinirUnidade(PONTOS);
    Atualizar(Formato(5000, 0, 0, {}));
    const QImage img = m_regua->grab().toImage();
    EXPECT_NE(img.pixelColor(Ponto(360, 0).x(), 6 + CReguaBar::BORDA_TOPO).rgb(),
              m_regua->palette().color(QPalette::Text).rgb());
}

TEST_F(Regua, DefaultTabTicksStartAfterTheLastTabStop) {
    const QColor sombra = m_regua->palette().color(QPalette::Dark);
    auto tique = [&](int nTwips) {
        const QImage img = m_regua->grab().toImage();
        return img.pixelColor(Ponto(nTwips, 16).x(), 16 + CReguaBar::BORDA_TOPO).rgb() == sombra.rgb();
    };
    Atualizar(Formato(5000, 0, 0, {}));
    EXPECT_TRUE(tique(720));
    EXPECT_TRUE(tique(7920));
    Atualizar(Formato(5000, 0, 0, {1000}));
    EXPECT_FALSE(tique(720));
    EXPECT_TRUE(tique(1440));
}

TEST(ReguaSemUnidade, IgnoresTheMouseAndPaintsOnlyItsBorderUntilAUnitIsKnown) {
    ASSERT_EQ(CAplicacaoEditor::Atual(), nullptr);
    QWidget janela;
    janela.resize(800, 200);
    CReguaBar regua(true);
    regua.Create(&janela);
    regua.resize(800, regua.CalcFixedLayout().height());
    VistaTeste vista(&janela);
    vista.m_pf = Formato(720, 0, 0, {});
    regua.DefinirFonteVista([&] { return &vista; });
    janela.show();
    regua.OnUpdateCmdUI();
    EXPECT_EQ(regua.m_unidade.m_nTwipsPorUnidade, 0);
    QTest::mousePress(&regua, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(&regua, QPoint(150, 10));
    QTest::mouseRelease(&regua, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(regua.m_pItemSelecionado, nullptr);
    EXPECT_TRUE(vista.m_escritos.empty());
    const QImage img = regua.grab().toImage();
    for (int x = 0; x < img.width(); x += 7)
        for (int y = 0; y < img.height(); ++y) ASSERT_EQ(img.pixel(x, y), img.pixel(0, 0));
}

// ---------------------------------------------------------------------- with the rich-text control
// The rich-text control as the ruler's view, as the report view will be.
class VistaControle : public CVistaRegua {
public:
    explicit VistaControle(CRichEditCtrl& c) : m_c(c) {}
    void ObterFormatoParagrafo(PARAFORMAT& pf) override { m_c.GetParaFormat(pf); }
    void DefinirFormatoParagrafo(const PARAFORMAT& pf) override { m_c.SetParaFormat(pf); }
    QSize ObterTamanhoPapel() const override { return QSize(11906, 16838); } // A4
    RECT ObterMargensPagina() const override { return RECT{1700, 1440, 1700, 1440}; }
    QWidget* JanelaTexto() const override { return m_c.viewport(); }
    QRect ObterRetanguloFormatacao() const override {
        QRect r;
        m_c.GetRect(r);
        return r;
    }
    int ObterRolagemHorizontal() const override { return m_c.horizontalScrollBar()->value(); }

private:
    CRichEditCtrl& m_c;
};

TEST(ReguaControle, DragsReachTheControlsParagraphsAndTheRulerShowsThem) {
    CAplicacaoEditor app;
    app.DefinirUnidade(CENTIMETROS);
    QWidget janela;
    janela.resize(820, 260);
    auto* l = new QVBoxLayout(&janela);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* regua = new CReguaBar(true);
    regua->Create(&janela);
    l->addWidget(regua);
    auto* controle = new CRichEditCtrl(&janela);
    l->addWidget(controle);
    controle->SetTargetDevice(nullptr, 11906 - 2 * 1700); // wrapped to the ruler: the printed line
    VistaControle vista(*controle);
    regua->DefinirFonteVista([&] { return &vista; });
    janela.show();
    regua->m_nLogX = 96;

    controle->ReplaceSel("Empreendimento:\tLaticínio\tMinas Gerais\r\nUma segunda linha, recuada à esquerda e à "
                         "direita, longa o bastante para quebrar e mostrar o recuo das outras linhas do parágrafo.");
    controle->SetSel(0, -1);
    PARAFORMAT pf = Formato(568, 284, 1136, {1704, 4260});
    controle->SetParaFormat(pf);
    controle->SetSel(0, 0);
    regua->OnUpdateCmdUI();
    EXPECT_EQ(regua->m_marcadorEsquerda.Posicao(), 852);
    EXPECT_EQ(regua->m_aTabulacoes[1].Posicao(), 4260);

    // A press just right of the first tab stop makes a new one (snapped to 142 twips) that
    // lands in the control's paragraph.
    const QPoint p(regua->BordaEsquerda() + regua->PixelsDeTwips(1704) + 10 - regua->Rolagem(), 10 + 4);
    QTest::mousePress(regua, Qt::LeftButton, {}, p);
    QTest::mouseRelease(regua, Qt::LeftButton, {}, p);
    controle->GetParaFormat(pf);
    EXPECT_EQ(Tabs(pf), (std::vector<int>{1704, 1846, 4260}));
    regua->OnUpdateCmdUI();

    if (const QByteArray pasta = qgetenv("QRX_CAPTURAS"); !pasta.isEmpty())
        janela.grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath("regua_controle.png"));
}

} // namespace
