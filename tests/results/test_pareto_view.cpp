// The Pareto windows of costs and of revenues: the ranked grid, the shares, the charted rows up
// to the threshold and their colours, a refill for another scenario, a total of 0 or below,
// lists that cannot be read, and the printout with its chart page.
#include "results/CParettoCView.h"
#include "results/CParettoRView.h"
#include "results/CResultadosView.h"
#include "VistaEmArquivo.h"

#include "support/ImpressaoPdfTeste.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "model/CQuorimexDoc.h"
#include "model/NumeroTexto.h"
#include "platform/Dialogo.h"
#include "platform/core/Cp1252.h"
#include "support/PromptsRoteirizados.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The study with every tax, a second product, a second fixed cost and a second variable cost,
// so that both grids have rows of several sizes and some of none.
void Estudo(EstudoTeste& e) {
    e.MontarEstudoComImpostos();
    e.Estudo().dVariacaoRisco = 20;
    e.Estudo().dParetoCustos = 95;
    e.Estudo().dParetoReceitas = 90;
    NomearItem(e.Produto(0), "Lingote", "t");
    RegistroItem& p = e.AdicionarProduto({40, 10, 20, 0, 0, 0, 0, 60, 40, 0, 0, 0, 70, 30});
    NomearItem(p, "Chapa", "m2");
    NomearItem(e.InsumoPrincipal(0), "Minério", "t");
    NomearItem(e.DemaisInsumo(0), "Energia", "MWh");
    NomearItem(*(*e.Doc().m_pCustosFixos)[0], "Pessoal", "R$");
    NomearItem(e.AdicionarCustoFixo({10, 300}), "Seguros", "R$");
    NomearItem(*(*e.Doc().m_pCustosVariaveis)[0], "Fretes", "%");
    NomearItem(e.AdicionarCustoVariavel({2}), "Comissões", "%");
}

template <class V>
class Pareto : public VistaEmArquivo<V> {
public:
    using Base = VistaEmArquivo<V>;
    using Base::G;
    using Base::T;
    using Base::view;
    V* Abrir(const std::function<void(EstudoTeste&)>& monta = Estudo) { return Base::Abrir(monta); }

    // Every property of the Pareto pass over the view's item rows, checked against the
    // grid's own values: rows in descending order, the total, each positive row's share and
    // cumulative share, non-positive rows hidden, and rows charted (with the cell of column 0
    // in the point's colour) up to and including the one whose cumulative share first passes
    // dLimite. Returns the number of charted rows.
    long VerificarPassagem(long nUltima, long nColuna, double dLimite, double dTotal) {
        CTChartSeries s1 = view->m_grafico1.GetSeries(0), s2 = view->m_grafico2.GetSeries(0);
        EXPECT_EQ(T(nUltima + 1, nColuna), FormatarValor(dTotal, 0));
        double dAnterior = 1e300, dAcumulado = 0.0;
        long nPonto = 0, nPositivas = 0;
        bool bParou = false;
        for (long r = 1; r <= nUltima; ++r) {
            SCOPED_TRACE(r);
            const double v = CParettoView::LerNumeroGrade(T(r, nColuna));
            EXPECT_LE(v, dAnterior);
            dAnterior = v;
            if (v <= 0) {
                EXPECT_EQ(G().GetRowHeight(r), 0);
                continue;
            }
            ++nPositivas;
            EXPECT_EQ(G().GetRowHeight(r), view->m_nAlturaLinhaGrade);
            const double p = v / dTotal * 100;
            dAcumulado += p;
            EXPECT_EQ(T(r, nColuna + 1), FormatarValor(p, 2));
            EXPECT_EQ(T(r, nColuna + 2), FormatarValor(dAcumulado + 0.005, 2));
            if (!bParou) {
                EXPECT_EQ(s1.GetYValue(nPonto), v);
                EXPECT_EQ(G().GetCellBackColor(r, 0), s1.GetPointColor(nPonto));
                ++nPonto;
            } else {
                EXPECT_EQ(G().GetCellBackColor(r, 0), CParettoView::kCorFixas);
            }
            if (dAcumulado > dLimite) bParou = true;
        }
        EXPECT_EQ(s1.GetCount(), nPonto);
        EXPECT_EQ(s2.GetCount(), nPonto);
        EXPECT_EQ(view->m_nLinhasDados, nPositivas);
        return nPonto;
    }

};

using ParetoCustos = Pareto<CParettoCView>;
using ParetoReceitas = Pareto<CParettoRView>;

// The cost grid as it opens: labels of every kind, the amounts the engine gives, the ranked
// rows and the charted ones; chart 1029 carries each charted row's share.
TEST_F(ParetoCustos, RanksTheCostsAndChartsThemUpToTheThreshold) {
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(view->m_wndTitulo.GetWindowText(), "Diagrama de Paretto Custos - Cenário Básico");
    EXPECT_EQ(view->m_grafico1.TituloTexto(), "Custos");
    EXPECT_EQ(view->m_grafico2.TituloTexto(), "Percentuais");
    // 2 fixed + 2 variable + 1 main + 1 other + 7 taxes, then the total.
    ASSERT_EQ(view->m_nLinhaTotal, 14);
    ASSERT_EQ(G().GetRows(), 15);
    ASSERT_EQ(G().GetCols(), 6);
    EXPECT_EQ(T(0, 3), "Custo do Item");
    EXPECT_EQ(T(14, 1), "Custo Total");
    EXPECT_EQ(G().GetCellBackColor(14, 5), CParettoView::kCorTotal);

    // Every item is there once, whatever its place after the sort.
    std::vector<std::string> itens, unidades;
    for (long r = 1; r <= 13; ++r) {
        itens.push_back(T(r, 1));
        unidades.push_back(T(r, 2));
    }
    for (const char* s : {"Pessoal", "Seguros", "Fretes", "Comissões", "Minério", "Energia", "ICMS", "PIS", "COFINS",
                          "CPMF", "ISS", "IPI", "IMPORTAÇÃO"})
        EXPECT_EQ(std::count(itens.begin(), itens.end(), s), 1) << s;
    EXPECT_EQ(std::count(unidades.begin(), unidades.end(), "Imposto"), 7);
    EXPECT_EQ(std::count(unidades.begin(), unidades.end(), "Custo Fixo"), 2);
    // Fixed costs: "% do Custo" of "Custo".
    for (long r = 1; r <= 13; ++r) {
        if (T(r, 1) == "Pessoal") {
            EXPECT_EQ(T(r, 3), "60");
        }
        if (T(r, 1) == "Seguros") {
            EXPECT_EQ(T(r, 3), "30");
        }
    }

    double dTotal = 0;
    for (long r = 1; r <= 13; ++r) dTotal += CParettoView::LerNumeroGrade(T(r, 3));
    const long n = VerificarPassagem(13, 3, 95, view->m_dTotal);
    EXPECT_GT(n, 0);
    EXPECT_NEAR(CParettoView::LerNumeroGrade(T(14, 3)), dTotal, 13); // the total adds unrounded amounts
    CTChartSeries s1 = view->m_grafico1.GetSeries(0), s2 = view->m_grafico2.GetSeries(0);
    EXPECT_EQ(s2.GetYValue(0), s1.GetYValue(0) / view->m_dTotal * 100);
}

// The threshold cuts the charted rows: 0 charts the first row alone, 100 every positive one;
// equal to a cumulative share does not stop.
TEST_F(ParetoCustos, TheThresholdCutsTheChartedRows) {
    for (double dLimite : {0.0, 30.0, 60.0, 99.0, 100.0}) {
        SCOPED_TRACE(dLimite);
        ASSERT_NE(Abrir([dLimite](EstudoTeste& e) {
                      Estudo(e);
                      e.Estudo().dParetoCustos = dLimite;
                  }),
                  nullptr);
        const long n = VerificarPassagem(13, 3, dLimite, view->m_dTotal);
        if (dLimite == 0) {
            EXPECT_EQ(n, 1);
        }
        if (dLimite == 100) {
            EXPECT_EQ(n, view->m_nLinhasDados);
        }
    }
}

// A scenario step refills the grid: rows hidden before show again when positive, the colours
// of the previous pass are gone from rows no longer charted, and the ends stop the spin.
TEST_F(ParetoReceitas, ASpinStepRefillsTheGridAndTheCharts) {
    ASSERT_NE(Abrir([](EstudoTeste& e) {
                  Estudo(e);
                  e.Estudo().dParetoReceitas = 50;
              }),
              nullptr);
    EXPECT_EQ(view->m_nProdutos, 2);
    ASSERT_EQ(G().GetRows(), 8);
    EXPECT_EQ(T(7, 1), "Receita Total");
    EXPECT_EQ(view->m_grafico1.TituloTexto(), "Valores");
    EXPECT_EQ(view->m_grafico2.TituloTexto(), "Quantidades");
    // Chapa sells nothing abroad: that row is hidden.
    VerificarPassagem(6, 5, 50, view->m_dTotal);
    EXPECT_EQ(view->m_nLinhasDados, 5);
    for (long r = 1; r <= 6; ++r)
        if (T(r, 1) == "Chapa" && T(r, 3) == "Mercado Externo") {
            EXPECT_EQ(G().GetRowHeight(r), 0);
        }
    // The second chart's points are the charted rows' quantities.
    CTChartSeries s2 = view->m_grafico2.GetSeries(0);
    EXPECT_EQ(s2.GetYValue(0), CParettoView::LerNumeroGrade(T(1, 4)));

    for (int k = 0; k < 8; ++k) Passo(+1);
    EXPECT_EQ(view->m_nCenario, 6);
    EXPECT_EQ(view->m_wndTitulo.GetWindowText(), std::string("Diagrama de Paretto Receitas - ") + g_szNomesCenarios[6]);
    EXPECT_EQ(estudo->Registro().nCenario, 0);
    VerificarPassagem(6, 5, 50, view->m_dTotal);
    for (int k = 0; k < 8; ++k) Passo(-1);
    EXPECT_EQ(view->m_nCenario, 0);
    VerificarPassagem(6, 5, 50, view->m_dTotal);
}

// A total of 0 or below (negative rows only can make it) gives no share, not a division by
// zero; the negative rows are hidden, the positive one still charted.
TEST_F(ParetoReceitas, ATotalOfZeroOrBelowGivesSharesOfZero) {
    ASSERT_NE(Abrir(), nullptr);
    for (double dTotal : {0.0, -7.0}) {
        SCOPED_TRACE(dTotal);
        view->m_grafico1.GetSeries(0).Clear();
        view->m_grafico2.GetSeries(0).Clear();
        const char* valores[6] = {"-10", "3", "0", "-1.000", "0", "0"};
        for (long r = 1; r <= 6; ++r) view->m_grade.SetCellText(r, 5, valores[r - 1]);
        view->ExecutarPareto(6, 5, dTotal, 90, [](long, double p) { return p; });
        EXPECT_EQ(T(1, 5), "3");
        EXPECT_EQ(T(1, 6), " ");
        EXPECT_EQ(T(1, 7), "0,00");
        EXPECT_EQ(view->m_grafico1.GetSeries(0).GetCount(), 1);
        EXPECT_EQ(view->m_grafico2.GetSeries(0).GetYValue(0), 0.0);
        EXPECT_EQ(T(6, 5), "-1.000");
        for (long r = 2; r <= 6; ++r) EXPECT_EQ(G().GetRowHeight(r), 0) << r;
        EXPECT_EQ(view->m_nLinhasDados, 1);
    }
}

// Lists that cannot be read: the message once, no rows, empty charts; the spin names the
// scenario without touching the lists, and the printout is the chart page alone.
TEST_F(ParetoCustos, ListsThatCannotBeReadShowTheMessageOnceAndEmptyCharts) {
    estudo = std::make_unique<EstudoParaJanela>(Estudo);
    std::filesystem::resize_file(estudo->Caminho(), sizeof(RegistroEstudo) + 100);
    PastaTemporaria pasta;
    ImpressaoPdfTeste servico(pasta / "pareto.pdf");
    ImpressaoInstalada inst(&servico);
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
        ASSERT_NE(Reabrir(), nullptr);
        EXPECT_EQ(G().GetRows(), 1);
        EXPECT_EQ(view->m_nLinhasDados, 0);
        EXPECT_EQ(view->m_grafico1.GetSeries(0).GetCount(), 0);
        EXPECT_EQ(view->m_grafico2.GetSeries(0).GetCount(), 0);
        for (int k = 0; k < 3; ++k) Passo(+1); // no further message
        view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(view->m_nCenario, 3);
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_FALSE(estudo->Doc().m_bListasCarregadas);
    EXPECT_EQ(view->m_nTotalPaginas, 1);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(servico.Paginas(), 1);
}

// The printout: the grid's positive rows on their pages, then the chart page with the
// title; no positive row leaves the chart page alone.
TEST_F(ParetoCustos, PrintsTheGridPagesAndThenTheChartPage) {
    PastaTemporaria pasta;
    ImpressaoPdfTeste servico(pasta / "pareto.pdf");
    ImpressaoInstalada inst(&servico);
    ASSERT_NE(Abrir(), nullptr);
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    EXPECT_EQ(view->m_nTotalPaginas, 2);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 2);
    if (const QByteArray capturas = qgetenv("QRX_CAPTURAS"); !capturas.isEmpty())
        std::filesystem::copy_file(servico.m_pdf, std::filesystem::path(capturas.toStdString()) / "pareto_custos.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(EmOrdem(servico.Pagina(1), {"Diagrama de Paretto Custos - Cenário Básico", "Item", "Custo do Item",
                                            "% Acum.", "Pessoal"}));
    EXPECT_EQ(servico.Pagina(1).find("Custo Total"), std::string::npos);
    EXPECT_TRUE(EmOrdem(servico.Pagina(2), {"Diagrama de Paretto Custos - Cenário Básico", "Empreendimento:"}));
}

// The preview runs through every page, the chart page last, and the view knows it is open
// only while it is.
TEST_F(ParetoReceitas, PreviewRunsThroughTheGridPagesAndTheChartPage) {
    PastaTemporaria pasta;
    ImpressaoPdfTeste servico(pasta / "previa.pdf");
    ImpressaoInstalada inst(&servico);
    ASSERT_NE(Abrir(), nullptr);
    view->OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr, nullptr, nullptr);
    EXPECT_EQ(view->m_bVisualizando, 0);
    EXPECT_GE(view->m_nTotalPaginas, 2);
    EXPECT_EQ(view->m_nTotalPaginas, view->m_nPaginasLinhas * view->m_nFaixas + 1);
}

// Copy: the grid's selection as text, or a chart's picture when the chart has the focus.
TEST_F(ParetoReceitas, CopiesTheGridTextOrTheFocusedChartsPicture) {
    ASSERT_NE(Abrir(), nullptr);
    view->m_grade.SetRow(1);
    view->m_grade.SetCol(1);
    view->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr, nullptr);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), T(1, 1));
    frame->show();
    view->m_grafico2.setFocus();
    QApplication::processEvents();
    if (!view->m_grafico2.hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
    view->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr, nullptr);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// Unlike the tabular result views, neither window takes a study command or answers the format
// bar; each gives the help context of its own command.
TEST_F(ParetoCustos, TakesNoStudyCommandAndNoFormatRequest) {
    ASSERT_NE(Abrir(), nullptr);
    for (unsigned nId : CResultadosView::kComandosReenviados)
        EXPECT_FALSE(view->OnCmdMsg(nId, CN_COMMAND, nullptr, nullptr, nullptr)) << nId;
    NMFORMATACAO nm{};
    long nResultado = 0;
    EXPECT_FALSE(view->OnCmdMsg(CResultadosView::ID_FORMATACAO, NF_OBTER_FORMATO, &nm, &nResultado, nullptr));
    EXPECT_EQ(view->OnHelpHitTest(), 0x10000u + 32912u);
    EXPECT_EQ(CParettoRView().OnHelpHitTest(), 0x10000u + 32900u);
}

// Both windows as drawn: the title on its pale yellow, the fixed cells in their blue, and the
// first charted row's cell in its bar's colour somewhere in the chart. With QRX_CAPTURAS set
// to a folder the pictures are written there.
template <class V>
void VerificarDesenho(Pareto<V>& t, const char* szArquivo) {
    QWidget* w = t.frame->GetWidget();
    w->resize(1000, 760);
    w->show();
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    if (const QByteArray pasta = qgetenv("QRX_CAPTURAS"); !pasta.isEmpty())
        img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(szArquivo));
    const int nAbaixoDaGrade = t.view->m_grade.geometry().bottom() + 4;
    auto tem = [&](COLORREF cor, int yDe) {
        const QRgb rgb = qRgb(GetRValue(cor), GetGValue(cor), GetBValue(cor));
        for (int y = yDe; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) return true;
        return false;
    };
    EXPECT_TRUE(tem(CParettoView::kCorTitulo, 0));
    EXPECT_TRUE(tem(CParettoView::kCorFixas, 0));
    EXPECT_TRUE(tem(t.view->m_grafico1.GetSeries(0).GetPointColor(0), nAbaixoDaGrade));
}

TEST_F(ParetoCustos, TheDrawnWindowShowsGridAndCharts) {
    ASSERT_NE(Abrir(), nullptr);
    VerificarDesenho(*this, "pareto_custos.png");
}

TEST_F(ParetoReceitas, TheDrawnWindowShowsGridAndCharts) {
    ASSERT_NE(Abrir(), nullptr);
    VerificarDesenho(*this, "pareto_receitas.png");
}

} // namespace
