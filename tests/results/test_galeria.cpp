// The chart gallery on the small calculated study of EstudoResultados.h: the six charts'
// series against the engine's rows, the scenario spin, lists that cannot be read, copy as a
// picture, the printed page and the pictures of every chart.
#include "EstudoResultados.h"
#include "JanelaResultadoTeste.h"
#include "model/TitulosMotor.h"
#include "results/CGaleriaGraficos.h"
#include "support/ImpressaoPdfTeste.h"
#include "support/PromptsRoteirizados.h"
#include "platform/core/Cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include <string>
#include <vector>

namespace {

using G = CGaleriaGraficos;

class Galeria : public VisaoResultados {
protected:
    G* AbrirGaleria() { return Abrir<G>(&CQuorimexDoc::m_pFrameGaleria); }
    static void Escolher(G& v, int n) {
        v.m_comboGrafico.SetCurSel(n);
        v.OnSelchangeGrafico();
    }
    // The chart n of scenario s as the engine's table gives it: each series' points (x, y).
    std::vector<std::vector<std::pair<double, double>>> Esperado(int n, int s) {
        const G::Grafico& g = G::kGraficosGaleria[n];
        CTabelaPeriodos t;
        t.SetSize(g.bFluxoCaixa ? NUM_LINHAS_FLUXO_CAIXA : NUM_LINHAS_CAPITAL_GIRO);
        EXPECT_TRUE(g.bFluxoCaixa ? Doc().CalcularFluxoCaixa(s, t) : Doc().CalcularCapitalGiro(s, t));
        std::vector<std::vector<std::pair<double, double>>> series(std::size_t(g.nSeries));
        for (int i = g.nPrimeiroAno; i < Doc().GetNumAnos(s); ++i)
            for (int k = 0; k < g.nSeries; ++k) {
                double v = 0;
                for (int l = 0; l < g.series[k].nLinhas; ++l) v += t[g.series[k].anLinhas[l]][i];
                series[std::size_t(k)].push_back({i + g.nDeslocamentoX, v});
            }
        return series;
    }
    void ConferirGrafico(G& v, int n, int s) {
        const auto esperado = Esperado(n, s);
        ASSERT_EQ(v.m_grafico.GetSeriesCount(), long(esperado.size())) << n;
        EXPECT_EQ(v.m_grafico.TituloTexto(), G::kGraficosGaleria[n].szNome);
        EXPECT_EQ(v.m_grafico.GetAxes().GetValueAxis().GetAxisTitle().GetCaption(), G::kGraficosGaleria[n].szLegendaEixo);
        for (long k = 0; k < long(esperado.size()); ++k) {
            CTChartSeries serie = v.m_grafico.GetSeries(k);
            const auto& pts = esperado[std::size_t(k)];
            ASSERT_EQ(serie.GetCount(), long(pts.size())) << n << " series " << k;
            for (long i = 0; i < long(pts.size()); ++i) {
                EXPECT_EQ(serie.GetXValue(i), pts[std::size_t(i)].first) << n << "/" << k << "/" << i;
                EXPECT_DOUBLE_EQ(serie.GetYValue(i), pts[std::size_t(i)].second) << n << "/" << k << "/" << i;
            }
        }
    }
};

// Every chart of the combo, in two scenarios, equals the engine's rows: names, series, years.
TEST_F(Galeria, SeisGraficosIguaisAsLinhasDoMotor) {
    G* v = AbrirGaleria();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->m_comboGrafico.GetCount(), 6);
    EXPECT_EQ(v->m_wndTitulo.GetWindowText(), "Renda Líquida - Cenário Básico");
    const int N = Doc().GetNumAnos(0);
    ASSERT_GE(N, 3);
    for (int n = 0; n < 6; ++n) {
        Escolher(*v, n);
        EXPECT_EQ(v->m_wndTitulo.GetWindowText(), std::string(G::kGraficosGaleria[n].szNome) + " - Cenário Básico");
        ConferirGrafico(*v, n, 0);
    }
    // The series of the first chart and the sum of the four cost rows, by name.
    Escolher(*v, 0);
    EXPECT_EQ(v->m_grafico.GetSeries(3).GetTitle(), "Custos");
    EXPECT_EQ(v->m_grafico.GetSeries(0).GetXValue(0), 1);
    // Chart 4 starts at x = 0; charts 3 and 5 leave year 0 out.
    Escolher(*v, 4);
    EXPECT_EQ(v->m_grafico.GetSeries(0).GetXValue(0), 0);
    EXPECT_EQ(v->m_grafico.GetSeries(0).GetCount(), N);
    for (int n : {3, 5}) {
        Escolher(*v, n);
        EXPECT_EQ(v->m_grafico.GetSeries(0).GetCount(), N - 1) << n;
        EXPECT_EQ(v->m_grafico.GetSeries(0).GetXValue(0), 2) << n;
    }
    // One step up: scenario 1, its own horizon; the study keeps its scenario.
    EXPECT_EQ(Passo(*v, 1), 0);
    EXPECT_EQ(v->m_nCenario, 1);
    EXPECT_EQ(v->m_wndTitulo.GetWindowText(), std::string(G::kGraficosGaleria[5].szNome) + " - Cenário Otimista");
    ConferirGrafico(*v, 5, 1);
    Escolher(*v, 0);
    ConferirGrafico(*v, 0, 1);
    EXPECT_EQ(Registro().nCenario, 0);
    // Down past 0 changes nothing.
    Passo(*v, -1);
    EXPECT_EQ(Passo(*v, -1), -1);
    EXPECT_EQ(v->m_nCenario, 0);
    // The format bar is told Arial.
    EXPECT_STREQ(v->m_cfFormato.szFaceName, "Arial");
    // The engine's table is emptied after each build.
    EXPECT_EQ(v->m_tabela.GetSize(), 0);
}

TEST_F(Galeria, AbreNoCenarioDoEstudoEFecharLiberaAsListas) {
    Registro().nCenario = 3;
    G* v = AbrirGaleria();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_wndTitulo.GetWindowText(), "Renda Líquida - Cenário Otimista Máximo");
    ConferirGrafico(*v, 0, 3);
    for (int i = 0; i < 5; ++i) Passo(*v, 1);
    EXPECT_EQ(v->m_nCenario, 6);
    EXPECT_TRUE(Doc().m_bListasCarregadas);
    Fechar();
    EXPECT_FALSE(Doc().m_bListasCarregadas);
    EXPECT_EQ(Doc().m_pFrameGaleria, nullptr);
}

// Lists that cannot be read: one message, empty charts, and neither the spin nor the chart
// choice asks the engine (the lists stay unloaded).
TEST_F(Galeria, ListasIlegiveisUmaMensagemEGraficosVazios) {
    SemArquivo();
    G* v = nullptr;
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
        v = AbrirGaleria();
        ASSERT_NE(v, nullptr);
    }
    PromptsRoteirizados nenhuma;
    for (int n = 0; n < 6; ++n) {
        Escolher(*v, n);
        EXPECT_EQ(v->m_grafico.GetSeriesCount(), 0) << n;
        EXPECT_EQ(v->m_grafico.TituloTexto(), G::kGraficosGaleria[n].szNome);
    }
    EXPECT_EQ(Passo(*v, 1), 0);
    EXPECT_EQ(v->m_wndTitulo.GetWindowText(), std::string(G::kGraficosGaleria[5].szNome) + " - Cenário Otimista");
    EXPECT_EQ(v->m_grafico.GetSeriesCount(), 0);
    EXPECT_FALSE(Doc().m_bListasCarregadas);
}

TEST_F(Galeria, CopiarPoeAImagemDoGrafico) {
    G* v = AbrirGaleria();
    ASSERT_NE(v, nullptr);
    v->resize(900, 500);
    QApplication::clipboard()->setText("antes");
    v->m_comboGrafico.GetWidget()->setFocus(); // whichever control has the focus
    v->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr, nullptr);
    const QImage img = QApplication::clipboard()->image();
    EXPECT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), v->m_grafico.size());
}

TEST_F(Galeria, ImpressaoDeUmaPaginaComOGrafico) {
    cp1252::deUtf8("Laticínio Serrano", Registro().szNomeEmpreendimento);
    G* v = AbrirGaleria();
    ASSERT_NE(v, nullptr);
    Escolher(*v, 5);
    ImpressaoPdfTeste servico(estudo->m_pasta / "galeria.pdf");
    {
        ImpressaoInstalada instalada(&servico);
        v->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(servico.Paginas(), 1);
    const std::string t = servico.Pagina(1);
    // Name and scenario above the enterprise line; the chart's own title, caption and legend
    // below, printed as text.
    EXPECT_TRUE(EmOrdem(t, {"Disponibilidades de Capital de Giro", "Cenário Básico", "Empreendimento: Laticínio Serrano",
                            "Disponibilidades de Capital de Giro", "Compra Insumos Principais"}))
        << t;
    EXPECT_NE(t.find("Valor"), std::string::npos);
    // The preview draws the same page, the chart through its preview drawing.
    {
        ImpressaoInstalada instalada(&servico);
        v->OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(v->m_bVisualizando, 0);
    ImpressaoPdfTeste previa(servico.m_pdf + ".previa.pdf");
    EXPECT_EQ(previa.Paginas(), 1);
    EXPECT_TRUE(EmOrdem(previa.Pagina(1), {"Disponibilidades de Capital de Giro", "Empreendimento: Laticínio Serrano",
                                           "Compra Insumos Principais"}));
    const QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty())
        Executar("pdftoppm -png -r 100 -singlefile '" + servico.m_pdf + "' '" + pasta.toStdString() + "/galeria_impressa'");
}

// Each chart drawn on screen; with QRX_CAPTURAS set to a folder the pictures are written there.
TEST_F(Galeria, GraficosDesenhados) {
    G* v = AbrirGaleria();
    ASSERT_NE(v, nullptr);
    v->resize(1000, 620);
    v->show();
    for (int n = 0; n < 6; ++n) {
        Escolher(*v, n);
        QApplication::processEvents();
        const QImage img = v->grab().toImage();
        const QByteArray pasta = qgetenv("QRX_CAPTURAS");
        if (!pasta.isEmpty()) img.save(QString::fromLocal8Bit(pasta) + "/galeria_" + QString::number(n) + ".png");
        // The chart fills the window below the title line.
        EXPECT_EQ(v->m_grafico.geometry().bottom(), v->height() - 1);
        EXPECT_EQ(v->m_grafico.geometry().top(), v->m_wndTitulo.GetWidget()->height());
    }
}

// The seventeen study commands go to the study window as from the result views; the four
// variation commands keep their state on update.
class GaleriaNoEstudo : public resultados_teste::JanelaResultado {};

TEST_F(GaleriaNoEstudo, ComandosDoEstudoVaoParaAJanelaDoEstudo) {
    ASSERT_NE(Abrir<G>(&CQuorimexDoc::m_pFrameGaleria), nullptr);
    for (unsigned id : CResultadosView::kComandosReenviados) {
        SCOPED_TRACE(id);
        m_pEstudo->m_recebidos.clear();
        ASSERT_TRUE(m_pResultado->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr, nullptr));
        QCoreApplication::processEvents();
        EXPECT_EQ(m_pEstudo->m_recebidos, std::vector<unsigned>{id});
    }
    for (unsigned id : {32799u, 32868u, 32869u, 32877u}) {
        SCOPED_TRACE(id);
        CCmdUI ui;
        ui.m_nID = id;
        ui.m_bEnabled = false;
        EXPECT_TRUE(ui.DoUpdate(m_pResultado));
        EXPECT_FALSE(ui.m_bEnableChanged);
    }
    // The format bar's question is answered with Arial, and nothing is applied.
    NMFORMATACAO nm;
    long nResultado = 0;
    ASSERT_TRUE(m_pResultado->OnCmdMsg(CResultadosView::ID_FORMATACAO, NF_OBTER_FORMATO, &nm, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
    EXPECT_STREQ(nm.cf.szFaceName, "Arial");
}

} // namespace
