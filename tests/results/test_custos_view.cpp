// The costs and taxes view on small studies saved to a file: its layout, the amounts of a
// study worked by hand, the scenario spin, the shown-value rules and a study whose lists
// cannot be read.
#include "results/CCustosTView.h"
#include "VistaEmArquivo.h"

#include "support/ImpressaoPdfTeste.h"
#include "dataentry/JanelaEdicaoTeste.h"
#include "model/CQuorimexDoc.h"
#include "model/TiposDado.h"
#include "platform/Dialogo.h"
#include "platform/core/Cp1252.h"
#include "support/PromptsRoteirizados.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kCorFixas = RGB(192, 216, 192);
constexpr std::uint32_t kCorCinza = RGB(230, 230, 230);

// The three-year study with every tax (horizon 3 in the basic scenario); the risk variation
// gives the pessimistic scenarios longer horizons: 3, 3, 3, 3, 4, 5 and 7 years.
void EstudoComImpostos(EstudoTeste& e) {
    e.MontarEstudoComImpostos();
    e.Estudo().dVariacaoRisco = 20;
    NomearItem(e.InsumoPrincipal(0), "Minério", "t");
    NomearItem(e.DemaisInsumo(0), "Energia", "MWh");
    NomearItem(*(*e.Doc().m_pCustosVariaveis)[0], "Fretes", "%");
    NomearItem(*(*e.Doc().m_pCustosFixos)[0], "Pessoal", "R$");
}

class Custos : public VistaEmArquivo<CCustosTView> {
protected:
    Custos() : VistaEmArquivo(&CQuorimexDoc::m_pFrameCustoTotal) {}

    // The year columns of a row as shown.
    std::vector<std::string> Anos(long r) const {
        std::vector<std::string> v;
        for (long c = CCustosTView::PRIMEIRA_COLUNA_ANO; c < G().GetCols(); ++c) v.push_back(T(r, c));
        return v;
    }

};

// Rows of the study with one item per list: M = O = V = F = 1.
constexpr long L_INSUMOS = 1, L_MINERIO = 2, L_SUB_INSUMOS = 3, L_DEMAIS = 4, L_ENERGIA = 5, L_SUB_DEMAIS = 6,
               L_TRIBUTOS = 7, L_ICMS = 8, L_SUB_TRIBUTOS = L_ICMS + 25, L_VARIAVEIS = 34, L_FRETES = 35,
               L_SUB_VARIAVEIS = 36, L_FIXOS = 37, L_PESSOAL = 38, L_SUB_FIXOS = 39, L_TOTAL = 40;

TEST_F(Custos, LayoutOfTheGridSectionBySection) {
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    EXPECT_EQ(Titulo(), std::string("Custos Fixos e Variáveis - ") + g_szNomesCenarios[0]);
    EXPECT_EQ(G().GetRows(), L_TOTAL + 1);
    EXPECT_EQ(G().GetCols(), 3 + 3);
    EXPECT_EQ(G().GetFixedRows(), 1);
    EXPECT_EQ(G().GetFixedCols(), 2);
    EXPECT_EQ(view->m_nLinhaTotal, L_TOTAL);
    EXPECT_EQ(view->m_nLinhasDados, L_TOTAL);
    EXPECT_EQ(view->m_nColunasDados, 4);
    const int anSecoes[] = {L_MINERIO, L_SUB_INSUMOS, L_ENERGIA, L_SUB_DEMAIS, L_ICMS, L_SUB_TRIBUTOS,
                            L_FRETES, L_SUB_VARIAVEIS, L_PESSOAL, L_SUB_FIXOS, L_TOTAL};
    for (int k = 0; k < CCustosTView::NUM_LINHAS_SECAO; ++k) EXPECT_EQ(view->m_anLinhasSecao[k], anSecoes[k]) << k;

    EXPECT_EQ(T(0, 1), "Custos Variáves e Fixos");
    EXPECT_EQ(T(0, 2), "Unid.");
    EXPECT_EQ(Anos(0), (std::vector<std::string>{"ano 1", "ano 2", "ano 3"}));
    EXPECT_EQ(G().GetColWidth(0), 200);
    EXPECT_EQ(G().GetColWidth(1), 2853);
    EXPECT_EQ(G().GetColWidth(2), 0);
    EXPECT_EQ(G().GetColWidth(3), 1000);
    EXPECT_EQ(G().GetColWidth(5), 1000);
    EXPECT_TRUE(G().GetCellBold(0, 1));
    EXPECT_TRUE(G().GetCellBold(0, 5));
    EXPECT_GT(G().GetRowHeight(0), G().GetRowHeight(1));

    const struct {
        long r;
        const char* rotulo;
        const char* unidade;
    } linhas[] = {
        {L_INSUMOS, "Insumos Principais", ""}, {L_MINERIO, "Minério", "t"}, {L_SUB_INSUMOS, "Subtotal", ""},
        {L_DEMAIS, "Demais Insumos", ""}, {L_ENERGIA, "Energia", "MWh"}, {L_SUB_DEMAIS, "Subtotal", ""},
        {L_TRIBUTOS, "Tributos", ""}, {L_ICMS, "ICMS", ""}, {L_ICMS + 1, "compras (crédito) na UF", ""},
        {L_ICMS + 5, "vendas no mercado externo", ""}, {L_ICMS + 6, "PIS", ""},
        {L_ICMS + 13, "compras (crédito) mercado externo", ""}, {L_ICMS + 16, "CPMF", ""}, {L_ICMS + 17, "ISS", ""},
        {L_ICMS + 18, "IPI", ""}, {L_ICMS + 22, "vendas fora da UF", ""}, {L_ICMS + 24, "IMPORTAÇÃO", ""},
        {L_SUB_TRIBUTOS, "Subtotal", ""}, {L_VARIAVEIS, "Demais Custos Variáveis", ""}, {L_FRETES, "Fretes", "%"},
        {L_FIXOS, "Custos Fixos", ""}, {L_PESSOAL, "Pessoal", "R$"}, {L_SUB_FIXOS, "Subtotal", ""},
        {L_TOTAL, "Custo Total", ""},
    };
    for (const auto& l : linhas) {
        EXPECT_EQ(T(l.r, 1), l.rotulo) << l.r;
        EXPECT_EQ(T(l.r, 2), l.unidade) << l.r;
    }
    // Title rows carry no amounts.
    for (long r : {L_INSUMOS, L_DEMAIS, L_TRIBUTOS, L_ICMS, L_ICMS + 6, L_ICMS + 11, L_ICMS + 18, L_VARIAVEIS, L_FIXOS})
        EXPECT_EQ(Anos(r), (std::vector<std::string>{"", "", ""})) << r;
}

// Grey on the five subtotals and the total only (label column and every year), the fixed
// colour on the header row and the label columns, the grid's own colour elsewhere: in the
// first costs window and in a later one (the lists already loaded).
TEST_F(Custos, ColoursOfHeaderSubtotalsAndTotalInEveryWindow) {
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    for (int nJanela = 0; nJanela < 2; ++nJanela) {
        SCOPED_TRACE("window " + std::to_string(nJanela + 1));
        if (nJanela > 0) {
            ASSERT_NE(Reabrir(), nullptr);
        }
        const std::uint32_t corDados = G().GetCellBackColor(L_MINERIO, 3);
        EXPECT_NE(corDados, kCorCinza);
        EXPECT_NE(corDados, kCorFixas);
        for (long c = 0; c < G().GetCols(); ++c) EXPECT_EQ(G().GetCellBackColor(0, c), kCorFixas) << c;
        for (long r = 1; r < G().GetRows(); ++r) {
            const bool bCinza = r == L_SUB_INSUMOS || r == L_SUB_DEMAIS || r == L_SUB_TRIBUTOS || r == L_SUB_VARIAVEIS ||
                                r == L_SUB_FIXOS || r == L_TOTAL;
            EXPECT_EQ(G().GetCellBackColor(r, 0), kCorFixas) << r;
            EXPECT_EQ(G().GetCellBackColor(r, 1), bCinza ? kCorCinza : kCorFixas) << r;
            for (long c = 3; c < G().GetCols(); ++c)
                EXPECT_EQ(G().GetCellBackColor(r, c), bCinza ? kCorCinza : corDados) << r;
        }
        // Item names and tax labels are not bold.
        for (long r : {L_MINERIO, L_ENERGIA, L_ICMS, L_ICMS + 24, L_FRETES, L_PESSOAL})
            EXPECT_FALSE(G().GetCellBold(r, 1)) << r;
    }
}

// The study's three years worked by hand (cut to whole reais). The fixed cost is 50 % of 120:
// this view counts a fixed cost at its "% do Custo", where the cash flow takes all 120.
TEST_F(Custos, AmountsOfTheStudyWorkedByHand) {
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    using A = std::vector<std::string>;
    const struct {
        long r;
        A anos;
    } casos[] = {
        {L_MINERIO, {"940", "1.137", "1.501"}},
        {L_SUB_INSUMOS, {"940", "1.137", "1.501"}},
        {L_ENERGIA, {"30", "33", "39"}},
        {L_ICMS + 1, {"100", "120", "159"}},   // ICMS credit inside the state, on 940 and 1 137
        {L_ICMS + 2, {"32", "38", "51"}},
        {L_ICMS + 3, {"245", "283", "357"}},
        {L_ICMS + 4, {"98", "113", "142"}},
        {L_ICMS + 5, {"4", "5", "6"}},
        {L_ICMS + 7, {"13", "16", "21"}},
        {L_ICMS + 8, {"1", "2", "3"}},
        {L_ICMS + 9, {"36", "41", "52"}},
        {L_ICMS + 14, {"165", "191", "241"}},
        {L_ICMS + 16, {"11", "12", "16"}},
        {L_ICMS + 17, {"58", "66", "84"}},
        {L_ICMS + 19, {"26", "32", "42"}},
        {L_ICMS + 21, {"136", "157", "198"}},
        {L_ICMS + 23, {"23", "27", "34"}},
        {L_ICMS + 24, {"13", "15", "21"}},     // import duty, a cost
        {L_SUB_TRIBUTOS, {"626", "710", "878"}},
        {L_FRETES, {"145", "167", "211"}},
        {L_PESSOAL, {"60", "60", "60"}},
        {L_SUB_FIXOS, {"60", "60", "60"}},
        {L_TOTAL, {"1.801", "2.107", "2.689"}},
    };
    for (const auto& c : casos) EXPECT_EQ(Anos(c.r), c.anos) << T(c.r, 1) << " row " << c.r;
}

// The spin walks the seven scenarios and stops at both ends; each horizon brings its own
// year columns, headers, amounts and grey bands, and the rows stay.
TEST_F(Custos, SpinStepsThroughTheSevenScenariosAndStopsAtBothEnds) {
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    const int anAnos[NUM_CENARIOS] = {3, 3, 3, 3, 4, 5, 7};
    const struct {
        int nDelta, nCenario;
    } passos[] = {{-1, 0}, {+1, 1}, {+1, 2}, {+1, 3}, {+1, 4}, {+1, 5}, {+1, 6}, {+1, 6}, {-1, 5}, {-1, 4}, {0, 3}};
    for (const auto& p : passos) {
        Passo(p.nDelta);
        const int s = p.nCenario, n = anAnos[s];
        SCOPED_TRACE("scenario " + std::to_string(s));
        EXPECT_EQ(view->m_nCenario, s);
        EXPECT_EQ(Titulo(), std::string("Custos Fixos e Variáveis - ") + g_szNomesCenarios[s]);
        EXPECT_EQ(view->m_nAnos, n);
        EXPECT_EQ(view->m_nColunasDados, n + 1);
        ASSERT_EQ(G().GetCols(), n + 3);
        EXPECT_EQ(G().GetRows(), L_TOTAL + 1);
        EXPECT_EQ(T(0, n + 2), "ano " + std::to_string(n));
        EXPECT_EQ(G().GetColWidth(n + 2), 1000);
        EXPECT_EQ(T(L_TOTAL, 1), "Custo Total");
        // The scenarios differ only in their horizon: the first years are the basic ones.
        EXPECT_EQ(T(L_TOTAL, 3), "1.801");
        EXPECT_EQ(T(L_PESSOAL, n + 2), "60");
        EXPECT_FALSE(T(L_MINERIO, n + 2).empty());
        EXPECT_EQ(G().GetCellBackColor(L_SUB_TRIBUTOS, n + 2), kCorCinza);
        EXPECT_EQ(G().GetCellBackColor(L_TOTAL, n + 2), kCorCinza);
        EXPECT_NE(G().GetCellBackColor(L_MINERIO, n + 2), kCorCinza);
    }
    // The study's own scenario never changes.
    EXPECT_EQ(estudo->Registro().nCenario, 0);
}

// The view opens on the study's scenario.
TEST_F(Custos, OpensOnTheStudysScenario) {
    ASSERT_NE(Abrir([](EstudoTeste& e) {
                  EstudoComImpostos(e);
                  e.Estudo().nCenario = CENARIO_MAIS_PESSIMISTA;
              }),
              nullptr);
    EXPECT_EQ(view->m_nCenario, CENARIO_MAIS_PESSIMISTA);
    EXPECT_EQ(Titulo(), std::string("Custos Fixos e Variáveis - ") + g_szNomesCenarios[CENARIO_MAIS_PESSIMISTA]);
    EXPECT_EQ(G().GetCols(), 5 + 3);
}

// One main input costing 1 234,9 a year, bought inside the state with 90 % ICMS: it shows
// 1.234 and its credit is 90 % of 1 234 (1 110,6), not of 1 234,9 (1 111,41). Nothing is
// sold, so the credit makes the tax subtotal negative. No fixed costs: "Custos Fixos" is
// followed by its subtotal of 0.
TEST_F(Custos, CreditsOnTheShownCostANegativeTaxSubtotalAndNoFixedCosts) {
    ASSERT_NE(Abrir([](EstudoTeste& e) {
                  RegistroEstudo& r = e.Estudo();
                  r.bPeriodoPelaTMA = 0;
                  r.nAnosPeriodo = 2;
                  e.AdicionarProduto({1});
                  e.Balanco(0).adCoeficiente[0] = 1;
                  RegistroItem& i = e.AdicionarInsumoPrincipal({1000, 0, 1234.9, 0, 0, 0, 0, 100, 0});
                  EstudoTeste::Preencher(i.adImpostos, {90});
              }),
              nullptr);
    const long nTributos = view->m_anLinhasSecao[CCustosTView::SECAO_TRIBUTOS];
    EXPECT_EQ(Anos(view->m_anLinhasSecao[CCustosTView::SECAO_INSUMOS]), (std::vector<std::string>{"1.234", "1.234"}));
    EXPECT_EQ(Anos(nTributos + 1), (std::vector<std::string>{"1.110", "1.110"}));
    EXPECT_EQ(Anos(view->m_anLinhasSecao[CCustosTView::SUBTOTAL_TRIBUTOS]), (std::vector<std::string>{"-1.110", "-1.110"}));
    const long nFixos = view->m_anLinhasSecao[CCustosTView::SUBTOTAL_FIXOS];
    EXPECT_EQ(T(nFixos - 1, 1), "Custos Fixos");
    EXPECT_EQ(T(nFixos, 1), "Subtotal");
    EXPECT_EQ(Anos(nFixos), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(view->m_anLinhasSecao[CCustosTView::SECAO_FIXOS], nFixos); // no fixed-cost rows
    EXPECT_EQ(Anos(view->m_nLinhaTotal), (std::vector<std::string>{"124", "124"}));
}

// A product whose critical input is not one of the main inputs has no capacity: it sells
// nothing and consumes nothing, as the engine counts it, and the other product still sells.
TEST_F(Custos, ACriticalInputOutsideTheMainInputsGivesNoCapacity) {
    ASSERT_NE(Abrir([](EstudoTeste& e) {
                  RegistroEstudo& r = e.Estudo();
                  r.bPeriodoPelaTMA = 0;
                  r.nAnosPeriodo = 2;
                  for (int p = 0; p < 2; ++p) {
                      RegistroItem& it = e.AdicionarProduto({100, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 100, 0});
                      EstudoTeste::Preencher(it.adImpostos, {10});
                      e.Balanco(p).adCoeficiente[0] = 1;
                  }
                  e.Balanco(1).nInsumoCritico = 7;
                  e.AdicionarInsumoPrincipal({1e6, 0, 2, 0, 0, 0, 0, 100, 0});
              }),
              nullptr);
    // Product 0 alone: 100 sold for 1 000, ICMS 100; 100 units of input at 2.
    EXPECT_EQ(Anos(view->m_anLinhasSecao[CCustosTView::SECAO_INSUMOS]), (std::vector<std::string>{"200", "200"}));
    EXPECT_EQ(Anos(view->m_anLinhasSecao[CCustosTView::SECAO_TRIBUTOS] + 3), (std::vector<std::string>{"100", "100"}));
}

// A file whose lists cannot be read: the access message once, the header row alone, nothing
// to print, and the spin changes the title and years without touching the lists again.
TEST_F(Custos, ListsThatCannotBeReadShowTheHeaderAloneAndNeverRebuild) {
    estudo = std::make_unique<EstudoParaJanela>(EstudoComImpostos);
    std::filesystem::resize_file(estudo->Caminho(), sizeof(RegistroEstudo) + 100);
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
        ASSERT_NE(Reabrir(), nullptr);
        EXPECT_EQ(G().GetRows(), 1);
        EXPECT_EQ(G().GetCols(), 6);
        EXPECT_EQ(Anos(0), (std::vector<std::string>{"ano 1", "ano 2", "ano 3"}));
        EXPECT_EQ(view->m_nLinhasDados, 0);
        EXPECT_FALSE(estudo->Doc().m_bListasCarregadas);
        for (int k = 0; k < 6; ++k) Passo(+1); // no further message
    }
    EXPECT_EQ(view->m_nCenario, 6);
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_EQ(G().GetCols(), 7 + 3);
    EXPECT_EQ(T(0, 9), "ano 7");
    EXPECT_EQ(view->m_nLinhasDados, 0);
    EXPECT_FALSE(estudo->Doc().m_bListasCarregadas);
}


// The printout: the title, the headers and every row on one page of one band; after a failed
// load, one page of headings alone.
TEST_F(Custos, PrintsItsRowsAndAfterAFailedLoadOnlyTheHeadings) {
    PastaTemporaria pasta;
    ImpressaoPdfTeste servico(pasta / "custos.pdf");
    ImpressaoInstalada inst(&servico);
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    EXPECT_EQ(view->m_nPaginasLinhas, 1);
    EXPECT_EQ(view->m_nFaixas, 1);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 1);
    if (const QByteArray capturas = qgetenv("QRX_CAPTURAS"); !capturas.isEmpty())
        std::filesystem::copy_file(servico.m_pdf, std::filesystem::path(capturas.toStdString()) / "custos.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(EmOrdem(servico.Pagina(1), {"Custos Fixos e Variáveis - Cenário Básico", "Custos Variáves e Fixos",
                                            "ano 1", "ano 3", "Insumos Principais", "Minério", "940", "1.501",
                                            "IMPORTAÇÃO", "13", "Custo Total", "1.801", "2.689"}));

    Fechar();
    std::filesystem::resize_file(estudo->Caminho(), sizeof(RegistroEstudo) + 100);
    estudo->Doc().LiberarListas();
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
        ASSERT_NE(Reabrir(), nullptr);
    }
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    ASSERT_EQ(servico.Paginas(), 1);
    const std::string t = servico.Pagina(1);
    EXPECT_TRUE(EmOrdem(t, {"Custos Fixos e Variáveis - Cenário Básico", "Custos Variáves e Fixos", "ano 3"}));
    EXPECT_EQ(t.find("Custo Total"), std::string::npos);
}

// A count in the file's head that no list can have sizes nothing.
TEST_F(Custos, ADamagedCountSizesNothing) {
    estudo = std::make_unique<EstudoParaJanela>(EstudoComImpostos);
    ASSERT_TRUE(estudo->ContagemNoArquivo(QTD_CUSTOS_FIXOS, 5'000'000));
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    ASSERT_NE(Reabrir(), nullptr);
    EXPECT_EQ(G().GetRows(), 1);
    EXPECT_EQ(view->m_nLinhasDados, 0);
}

// The window as drawn: the title line on its pale yellow, the fixed columns in their green and
// the grey subtotal rows. With QRX_CAPTURAS set to a folder the picture is written there.
TEST_F(Custos, TheDrawnWindowShowsTitleFixedColumnsAndGreyRows) {
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    QWidget* w = frame->GetWidget();
    w->resize(900, 700);
    w->show();
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    const QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QDir(QString::fromLocal8Bit(pasta)).filePath("custos.png"));
    auto tem = [&](COLORREF cor) {
        const QRgb rgb = qRgb(GetRValue(cor), GetGValue(cor), GetBValue(cor));
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) return true;
        return false;
    };
    EXPECT_TRUE(tem(CResultadosView::kCorTitulo));
    EXPECT_TRUE(tem(kCorFixas));
    EXPECT_TRUE(tem(kCorCinza));
    // The longest horizon, after six steps of the spin.
    for (int k = 0; k < 6; ++k) Passo(+1);
    QApplication::processEvents();
    if (!pasta.isEmpty()) w->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath("custos_pessimista_maximo.png"));
}

TEST_F(Custos, ClosingTheWindowClearsTheStudysSlotAndKeepsTheLists) {
    ASSERT_NE(Abrir(EstudoComImpostos), nullptr);
    ASSERT_EQ(estudo->Doc().m_pFrameCustoTotal, frame);
    Fechar();
    EXPECT_EQ(estudo->Doc().m_pFrameCustoTotal, nullptr);
    EXPECT_TRUE(estudo->Doc().m_bListasCarregadas);
}

} // namespace
