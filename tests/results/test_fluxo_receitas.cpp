// The working-capital, cash-flow, revenue and accounting-depreciation views on a small study
// whose figures are worked by hand (EstudoResultados.h).
#include "EstudoResultados.h"
#include "model/NumeroTexto.h"
#include "model/TitulosMotor.h"
#include "results/CCalculoCGView.h"
#include "results/CDepreciacaoContabil.h"
#include "results/CFluxoView.h"
#include "results/CReceitasView.h"
#include "support/PromptsRoteirizados.h"
#include "support/ImpressaoPdfTeste.h"
#include "platform/core/Cp1252.h"

#include <QFontMetrics>
#include <QImage>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kBranco = 0xFFFFFF;

struct Celula {
    long r, c;
    const char* szTexto;
};

void ConferirCelulas(const CMSHFlexGrid& g, const std::vector<Celula>& celulas, const char* szCaso = "") {
    for (const Celula& k : celulas) EXPECT_EQ(g.GetCellText(k.r, k.c), k.szTexto) << szCaso << " (" << k.r << ", " << k.c << ")";
}

// The year columns of a horizon: count, headers, widths.
void ConferirAnos(const CMSHFlexGrid& g, int nAnos, long nPrimeira = 2, int nPasso = 1) {
    EXPECT_EQ(g.GetCols(), nPrimeira + long(nPasso) * nAnos);
    for (int y = 0; y < nAnos; ++y) {
        const long c = nPrimeira + long(nPasso) * y + (nPasso - 1);
        EXPECT_EQ(g.GetCellText(0, c), "ano " + std::to_string(y + 1)) << y;
        EXPECT_EQ(g.GetColWidth(c), 1000) << y;
    }
}

// ---------------------------------------------------------------- cash flow
TEST_F(VisaoResultados, FluxoDeCaixaMostraAsLinhasDoMotorCortadas) {
    CFluxoView* v = Abrir<CFluxoView>(&CQuorimexDoc::m_pFrameFluxoCaixa);
    ASSERT_NE(v, nullptr);
    const CMSHFlexGrid& g = v->m_grade;
    const int N = Doc().GetNumAnos(0);
    EXPECT_EQ(N, 14);  // ln 100 / ln 1.4, rounded up
    EXPECT_EQ(Titulo(*v), "Fluxo de Caixa - " + std::string(g_szNomesCenarios[0]));
    EXPECT_EQ(g.GetRows(), 24);
    ConferirAnos(g, N);
    EXPECT_EQ(g.GetFixedRows(), 1);
    EXPECT_EQ(g.GetFixedCols(), 2);
    EXPECT_EQ(g.GetColWidth(0), 200);
    EXPECT_EQ(g.GetColWidth(1), 3200);
    EXPECT_EQ(g.GetColAlignment(1), CMSHFlexGrid::ALIGN_LEFT_CENTER);
    EXPECT_EQ(g.GetFixedBackColor(), CResultadosView::kCorFixas);
    EXPECT_EQ(v->m_nLinhasDados, 23);
    EXPECT_EQ(v->m_nColunasDados, N);
    EXPECT_TRUE(g.GetCellBold(0, 1));
    EXPECT_TRUE(g.GetCellBold(0, 2));
    for (int i = 0; i < NUM_LINHAS_FLUXO_CAIXA; ++i) EXPECT_EQ(g.GetCellText(i + 1, 1), g_szTitulosFluxoCaixa[i]);
    // Year 1: revenue 10 400 + 160, inputs 1 000, depreciation 69 230,77 + 120 000, working
    // capital 2 600 + 250 + 250 - 125; year 2: Leite's prices 10 % up, working capital + 260.
    ConferirCelulas(g, {
        {0, 1, "Descrição"},
        {1, 2, "10.560"}, {2, 2, "10.560"}, {3, 2, "0"}, {5, 2, "1.000"}, {10, 2, "9.560"},
        {14, 2, "189.230"}, {15, 2, "-179.670"}, {17, 2, "0"}, {19, 2, "9.560"}, {20, 2, "2.975"},
        {21, 2, "6.585"}, {22, 2, "90,53%"},
        {2, 3, "11.600"}, {15, 3, "-178.630"}, {20, 3, "260"}, {21, 3, "10.340"},
        {22, 3, "91,37%"},  // 91,379...: cut, not rounded
        {14, 6, "189.230"}, {14, 7, "69.230"}, {14, 14, "69.230"}, {14, 15, "0"},  // machine and building lives
    });
    // Headings and totals grey across the label and year columns; the others as fixed and data cells.
    for (long r = 1; r <= 23; ++r) {
        const bool bCinza = r == 1 || r == 4 || (r >= 8 && r <= 11) || (r >= 13 && r <= 16) || r >= 19;
        for (long c : {1L, 2L, long(N) + 1})
            EXPECT_EQ(g.GetCellBackColor(r, c), bCinza ? CResultadosView::kCorSecao : c == 1 ? CResultadosView::kCorFixas : kBranco)
                << r << ", " << c;
    }
    EXPECT_EQ(g.GetRow(), 1);
    EXPECT_EQ(g.GetCol(), 2);
    EXPECT_EQ(g.GetLeftCol(), 2);
}

// The printout: the study's heading and the view's title over every band of years; the
// labels repeat on each band, the figures are the grid's.
TEST_F(VisaoResultados, FluxoDeCaixaImpressoEmFaixasDeAnos) {
    cp1252::deUtf8("Laticínio Serrano", Registro().szNomeEmpreendimento);
    Registro().bCabecalho = 0;
    CFluxoView* v = Abrir<CFluxoView>(&CQuorimexDoc::m_pFrameFluxoCaixa);
    ASSERT_NE(v, nullptr);
    ImpressaoPdfTeste servico(estudo->m_pasta / "fluxo.pdf");
    {
        ImpressaoInstalada instalada(&servico);
        v->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    ASSERT_GE(v->m_nFaixas, 2);  // 14 years do not fit one A4 width
    const int nPaginas = v->m_nPaginasLinhas * v->m_nFaixas;
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), nPaginas);
    const std::string primeira = servico.Pagina(1), ultima = servico.Pagina(nPaginas);
    for (const std::string& t : {primeira, ultima}) {
        EXPECT_NE(t.find("Empreendimento: Laticínio Serrano"), std::string::npos);
        EXPECT_NE(t.find("Fluxo de Caixa - " + std::string(g_szNomesCenarios[0])), std::string::npos);
        EXPECT_NE(t.find("1. Receita Líquida"), std::string::npos);
    }
    for (const char* s : {"ano 1", "10.560", "90,53%", "-179.670"}) EXPECT_NE(primeira.find(s), std::string::npos) << s;
    EXPECT_NE(ultima.find("ano 14"), std::string::npos);
    EXPECT_EQ(ultima.find("10.560"), std::string::npos);
}

// The spin across the seven scenarios and past both ends: the title, the horizon's columns and
// the figures follow the scenario; the study's own scenario never changes.
TEST_F(VisaoResultados, FluxoDeCaixaPercorreOsCenarios) {
    Registro().nCenario = 1;
    CFluxoView* v = Abrir<CFluxoView>(&CQuorimexDoc::m_pFrameFluxoCaixa);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_nCenario, 1);
    EXPECT_EQ(v->m_spinCenario.GetPos(), 1);
    int nMin = -1, nMax = -1;
    v->m_spinCenario.GetRange(nMin, nMax);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(nMax, 6);
    EXPECT_EQ(v->m_grade.GetCellText(14, 2), "94.615");  // half the replacement cost: half the amounts

    struct Passo { int iDelta, nCenario; long nResultado; };
    const Passo passos[] = {{-1, 0, 0}, {0, 0, -1}, {-1, 0, -1}, {1, 1, 0}, {1, 2, 0}, {5, 3, 0}, {1, 4, 0},
                            {1, 5, 0}, {1, 6, 0}, {1, 6, -1}, {-3, 5, 0}};
    for (const Passo& p : passos) {
        EXPECT_EQ(VisaoResultados::Passo(*v, p.iDelta), p.nResultado) << p.iDelta << " to " << p.nCenario;
        ASSERT_EQ(v->m_nCenario, p.nCenario);
        const int N = Doc().GetNumAnos(p.nCenario);
        EXPECT_EQ(v->m_nAnos, N);
        EXPECT_EQ(v->m_nColunasDados, N);
        ConferirAnos(v->m_grade, N);
        EXPECT_EQ(Titulo(*v), "Fluxo de Caixa - " + std::string(g_szNomesCenarios[p.nCenario]));
        EXPECT_EQ(v->m_grade.GetCellText(2, N + 1), FormatarValor(v->m_tabela[FC_RECEITA_BRUTA][N - 1], 0));
        EXPECT_EQ(v->m_grade.GetCellText(14, 2), p.nCenario == 0 ? "189.230" : p.nCenario == 1 ? "94.615" : "0");
        EXPECT_EQ(v->m_grade.GetCellBackColor(23, N + 1), CResultadosView::kCorSecao);
        EXPECT_EQ(v->m_grade.GetRows(), 24);
    }
    EXPECT_EQ(Doc().GetNumAnos(6), MAX_ANOS);  // a rate below zero: the longest horizon
    EXPECT_EQ(Registro().nCenario, 1);
}

// ---------------------------------------------------------------- working capital
TEST_F(VisaoResultados, CapitalDeGiroEmTresSecoes) {
    CCalculoCGView* v = Abrir<CCalculoCGView>(&CQuorimexDoc::m_pFrameCapitalGiro);
    ASSERT_NE(v, nullptr);
    const CMSHFlexGrid& g = v->m_grade;
    const int N = Doc().GetNumAnos(0);
    EXPECT_EQ(Titulo(*v), "Capital de Giro - " + std::string(g_szNomesCenarios[0]));
    EXPECT_EQ(g.GetRows(), 21);
    ConferirAnos(g, N);
    EXPECT_EQ(v->m_nLinhasDados, 20);
    EXPECT_EQ(v->m_nColunasDados, N);
    std::string vp;
    FormatarValor(vp, Registro().dValorPresenteCapitalGiro, 0);
    ConferirCelulas(g, {
        {1, 1, "Necessidades"}, {2, 1, "1. Insumos Principais em Estoque"}, {10, 1, "Subtotal"},
        {11, 1, "Disponibilidades"}, {16, 1, "Subtotal"}, {17, 1, "Resultados"},
        {20, 1, "3. Valor Presente do Capital de Giro"},
        {2, 2, "250"}, {7, 2, "2.600"}, {8, 2, "0"}, {9, 2, "250"}, {10, 2, "3.100"}, {12, 2, "125"},
        {16, 2, "125"}, {18, 2, "2.975"}, {19, 2, "2.975"},
        {7, 3, "2.860"}, {18, 3, "3.235"}, {19, 3, "260"},
        // the sections carry no figures; the present value only under the first year
        {1, 2, ""}, {11, 3, ""}, {20, 2, vp.c_str()}, {20, 3, ""}, {20, N + 1, ""},
    });
    EXPECT_GT(Registro().dValorPresenteCapitalGiro, 2975 / 1.4);
    // Section labels grey, subtotals grey across, the present value's one cell grey.
    const COLORREF S = CResultadosView::kCorSecao;
    struct Cor { long r, c; COLORREF cor; };
    for (Cor k : {Cor{1, 1, S}, Cor{1, 2, kBranco}, Cor{11, 1, S}, Cor{17, 1, S}, Cor{17, 2, kBranco}, Cor{10, 1, S},
                  Cor{10, N + 1, S}, Cor{16, 2, S}, Cor{16, N + 1, S}, Cor{20, 2, S}, Cor{20, 3, kBranco},
                  Cor{20, 1, CResultadosView::kCorFixas}, Cor{2, 2, kBranco}})
        EXPECT_EQ(g.GetCellBackColor(k.r, k.c), k.cor) << k.r << ", " << k.c;

    // A longer horizon paints the subtotals and heads the new columns; the present value stays
    // in the first column.
    ASSERT_EQ(VisaoResultados::Passo(*v, 1), 0);
    const int N1 = Doc().GetNumAnos(1);
    ASSERT_NE(N1, N);
    ConferirAnos(g, N1);
    EXPECT_EQ(g.GetCellBackColor(10, N1 + 1), S);
    EXPECT_EQ(g.GetCellText(19, 3), "260");
    EXPECT_EQ(g.GetCellText(20, 3), "");
    for (int s : {2, 3, 4, 5, 6}) {
        ASSERT_EQ(VisaoResultados::Passo(*v, 1), 0);
        ConferirAnos(g, Doc().GetNumAnos(s));
        EXPECT_EQ(g.GetCellBackColor(16, Doc().GetNumAnos(s) + 1), S) << s;
    }
}

// ---------------------------------------------------------------- revenues
TEST_F(VisaoResultados, ReceitasPorProdutoEMercado) {
    CReceitasView* v = Abrir<CReceitasView>(&CQuorimexDoc::m_pFrameReceitas);
    ASSERT_NE(v, nullptr);
    const CMSHFlexGrid& g = v->m_grade;
    const int N = Doc().GetNumAnos(0);
    EXPECT_EQ(Titulo(*v), "Receita sobre Produtos - " + std::string(g_szNomesCenarios[0]));
    EXPECT_EQ(g.GetRows(), 12);
    EXPECT_EQ(g.GetCols(), 2 * N + 4);
    EXPECT_EQ(g.GetFixedRows(), 2);
    EXPECT_EQ(g.GetFixedCols(), 2);
    EXPECT_TRUE(g.GetWordWrap());
    EXPECT_EQ(g.GetMergeCells(), CMSHFlexGrid::MERGE_RESTRICT_COLUMNS);
    EXPECT_TRUE(g.GetMergeAllowed(1));
    EXPECT_EQ(v->m_nLinhasDados, 11);
    EXPECT_EQ(v->m_nColunasDados, 2 * N + 2);
    ConferirAnos(g, N, 4, 2);
    const long anLarguras[] = {200, 2853, 1000};
    for (long c : {0L, 1L, 2L}) EXPECT_EQ(g.GetColWidth(c), anLarguras[c]);
    EXPECT_GE(g.TwipsParaPixelsX(g.GetColWidth(3)), QFontMetrics(g.font()).horizontalAdvance("Mercado Externo"));
    // Year 1: Leite 200 / 500 / 300 at 12 and 10; Queijo held to its input's 160; Soro
    // nothing. Year 2 the prices 10 % up; from then on they keep rising (no last year).
    ConferirCelulas(g, {
        {0, 1, "Produtos"}, {0, 2, "Unid."}, {0, 3, "Vendas"}, {1, 4, "Quant."}, {1, 5, "Valor"},
        {2, 1, "Leite"}, {3, 1, "Leite"}, {4, 2, "l"}, {2, 3, "Mercado Externo"}, {3, 3, "Dentro da UF"},
        {4, 3, "Fora da UF"}, {5, 1, "Queijo"}, {7, 2, "kg"}, {8, 1, "Soro"}, {11, 1, "Total"},
        {2, 4, "200"}, {3, 4, "500"}, {4, 4, "300"}, {2, 5, "2.400"}, {3, 5, "5.000"}, {4, 5, "3.000"},
        {5, 4, "0"}, {6, 4, "160"}, {7, 4, "0"}, {6, 5, "160"},
        {8, 4, "0"}, {9, 4, "0"}, {10, 4, "0"}, {9, 5, "0"},
        {11, 5, "10.560"}, {11, 4, ""},
        {2, 6, "200"}, {2, 7, "2.640"}, {3, 7, "5.500"}, {4, 7, "3.300"}, {11, 7, "11.600"},
        {2, 9, "2.904"}, {11, 9, "12.744"},
    });
    for (long c : {1L, 4L, 5L, 2L * N + 3}) EXPECT_EQ(g.GetCellBackColor(11, c), CResultadosView::kCorSecao) << c;
    EXPECT_EQ(g.GetCellBackColor(10, 5), kBranco);
    EXPECT_EQ(g.GetRow(), 2);
    EXPECT_EQ(g.GetCol(), 2);

    // The spin keeps names and markets, and redraws the years of the new horizon.
    ASSERT_EQ(VisaoResultados::Passo(*v, 1), 0);
    const int N1 = Doc().GetNumAnos(1);
    ConferirAnos(g, N1, 4, 2);
    EXPECT_EQ(v->m_nColunasDados, 2 * N1 + 2);
    EXPECT_EQ(g.GetCellBackColor(11, 2L * N1 + 3), CResultadosView::kCorSecao);
    ConferirCelulas(g, {{5, 1, "Queijo"}, {4, 3, "Fora da UF"}, {2, 5, "2.400"}, {11, 7, "11.600"}}, "scenario 1");
    EXPECT_EQ(Titulo(*v), "Receita sobre Produtos - " + std::string(g_szNomesCenarios[1]));
}

// A price growth that stops: from its last year on the price stays.
TEST_F(VisaoResultados, ReceitasComUltimoAnoDoPreco) {
    estudo = std::make_unique<EstudoParaJanela>([](EstudoTeste& e) {
        MontarEstudoResultados(e);
        e.Produto(0).adBase[10] = 3;
    });
    CReceitasView* v = Abrir<CReceitasView>(&CQuorimexDoc::m_pFrameReceitas);
    ASSERT_NE(v, nullptr);
    for (int y : {2, 3, 4, 9})
        ConferirCelulas(v->m_grade, {{2, CReceitasView::ColunaValor(y), "2.904"}, {3, CReceitasView::ColunaValor(y), "6.050"}},
                        std::to_string(y).c_str());
}

// Closing: the revenue and depreciation views free the lists, the year tables keep them; each
// view gives its frame slot back.
TEST_F(VisaoResultados, FecharLiberaOuMantemAsListasEDevolveOSlot) {
    struct Caso {
        const char* szVisao;
        CFrameWnd* CQuorimexDoc::*pSlot;
        bool bMantem;
    };
    const Caso casos[] = {
        {"cash flow", &CQuorimexDoc::m_pFrameFluxoCaixa, true},
        {"working capital", &CQuorimexDoc::m_pFrameCapitalGiro, true},
        {"revenues", &CQuorimexDoc::m_pFrameReceitas, false},
        {"depreciation", &CQuorimexDoc::m_pFrameDepreciacao, false},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(Doc().CarregarListas());
        CResultadosView* v = AbrirNoSlot(c.pSlot);
        ASSERT_NE(v, nullptr) << c.szVisao;
        EXPECT_EQ(Doc().*c.pSlot, frame) << c.szVisao;
        Fechar();
        EXPECT_EQ(Doc().*c.pSlot, nullptr) << c.szVisao;
        EXPECT_EQ(bool(Doc().m_bListasCarregadas), c.bMantem) << c.szVisao;
    }
}

// ---------------------------------------------------------------- accounting depreciation
TEST_F(VisaoResultados, DepreciacaoContabilPorAnoSemListas) {
    Doc().LiberarListas();
    CDepreciacaoContabil* v = Abrir<CDepreciacaoContabil>(&CQuorimexDoc::m_pFrameDepreciacao);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Doc().m_bListasCarregadas);
    const CMSHFlexGrid& g = v->m_grade;
    const int N = Doc().GetNumAnos(0);
    EXPECT_EQ(Titulo(*v), "Depreciação Contábil - " + std::string(g_szNomesCenarios[0]));
    EXPECT_EQ(g.GetRows(), N + 1);
    EXPECT_EQ(g.GetCols(), 3);
    EXPECT_EQ(v->m_nLinhasDados, N);
    EXPECT_EQ(v->m_nColunasDados, 1);
    const long anLarguras[] = {200, 1600, 3200};
    for (long c : {0L, 1L, 2L}) EXPECT_EQ(g.GetColWidth(c), anLarguras[c]);
    EXPECT_TRUE(g.GetCellBold(0, 2));
    EXPECT_TRUE(g.GetCellBold(5, 1));
    // 189 230,769... and 69 230,769...: number text cuts the decimals.
    ConferirCelulas(g, {{0, 1, "Ano"}, {0, 2, "Depreciação"}, {1, 1, "ano 1"}, {1, 2, "189.230,76"},
                        {5, 2, "189.230,76"}, {6, 2, "69.230,76"}, {13, 2, "69.230,76"}, {14, 1, "ano 14"},
                        {14, 2, "0,00"}});
    // Half the replacement cost halves it; no economic value, no depreciation; at the end of the
    // spin the longest horizon.
    ASSERT_EQ(VisaoResultados::Passo(*v, 1), 0);
    EXPECT_EQ(g.GetRows(), Doc().GetNumAnos(1) + 1);
    ConferirCelulas(g, {{1, 2, "94.615,38"}, {6, 2, "34.615,38"}}, "scenario 1");
    for (int s = 2; s <= 6; ++s) ASSERT_EQ(VisaoResultados::Passo(*v, 1), 0);
    EXPECT_EQ(Titulo(*v), "Depreciação Contábil - " + std::string(g_szNomesCenarios[6]));
    EXPECT_EQ(g.GetRows(), MAX_ANOS + 1);
    EXPECT_EQ(v->m_nLinhasDados, MAX_ANOS);
    ConferirCelulas(g, {{1, 2, "0,00"}, {120, 1, "ano 120"}, {120, 2, "0,00"}}, "scenario 6");
    EXPECT_FALSE(Doc().m_bListasCarregadas);
}

// ---------------------------------------------------------------- lists that cannot be read
// The message once; headers (and the cash flow's labels) without figures; the spin moves the
// title and the years and reads nothing; closing still gives the slot back.
TEST_F(VisaoResultados, ListasIlegiveisUmaMensagemENenhumValor) {
    struct Caso { const char* szVisao; CFrameWnd* CQuorimexDoc::*pSlot; };
    for (Caso c : {Caso{"cash flow", &CQuorimexDoc::m_pFrameFluxoCaixa}, Caso{"working capital", &CQuorimexDoc::m_pFrameCapitalGiro},
                   Caso{"revenues", &CQuorimexDoc::m_pFrameReceitas}}) {
        SetUp();
        SemArquivo();
        CResultadosView* v = nullptr;
        {
            PromptsRoteirizados prompts;
            prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
            v = AbrirNoSlot(c.pSlot);
            ASSERT_NE(v, nullptr) << c.szVisao;
            PromptsRoteirizados nenhuma;  // the spin asks nothing
            for (int d : {1, 1, -1}) EXPECT_EQ(VisaoResultados::Passo(*v, d), 0) << c.szVisao;
        }
        const CMSHFlexGrid& g = v->m_grade;
        const int N = Doc().GetNumAnos(1);
        EXPECT_EQ(Titulo(*v).find(g_szNomesCenarios[1]) != std::string::npos, true) << c.szVisao;
        EXPECT_FALSE(Doc().m_bListasCarregadas) << c.szVisao;
        long nValores = 0;
        for (long r = g.GetFixedRows(); r < g.GetRows(); ++r)
            for (long col = 2; col < g.GetCols(); ++col) nValores += g.GetCellText(r, col).empty() ? 0 : 1;
        EXPECT_EQ(nValores, 0) << c.szVisao;
        if (c.pSlot == &CQuorimexDoc::m_pFrameFluxoCaixa) {  // labels without the lists
            EXPECT_EQ(g.GetCellText(23, 1), g_szTitulosFluxoCaixa[22]);
            ConferirAnos(g, N);
        } else if (c.pSlot == &CQuorimexDoc::m_pFrameCapitalGiro) {  // labels only with them
            EXPECT_EQ(g.GetRows(), 21);
            EXPECT_EQ(g.GetCellText(1, 1), "");
            ConferirAnos(g, N);
        } else {
            EXPECT_EQ(g.GetRows(), 3);  // headers without products
            EXPECT_EQ(v->m_nLinhasDados, 2);
            ConferirAnos(g, N, 4, 2);
        }
        Fechar();
        TearDown();
    }
}

// A head whose product count no list can have never sizes the revenue grid.
TEST_F(VisaoResultados, ReceitasComContagemImpossivelNaoDimensionamAGrade) {
    ASSERT_TRUE(estudo->ContagemNoArquivo(QTD_PRODUTOS, 2000000000));
    PromptsRoteirizados prompts;
    prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
    CReceitasView* v = Abrir<CReceitasView>(&CQuorimexDoc::m_pFrameReceitas);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_nProdutos, 0);
    EXPECT_EQ(v->m_grade.GetRows(), 3);
    EXPECT_EQ(v->m_grade.GetCellText(2, 1), "");
}

// Each view drawn on screen: the title line on its pale yellow, the grid's grey section cells
// and the derived views' fixed colour where the grid puts them. With QRX_CAPTURAS set to a
// folder the pictures are also written there to be looked at.
TEST_F(VisaoResultados, VistasDesenhadas) {
    struct Caso {
        const char* szArquivo;
        CFrameWnd* CQuorimexDoc::*pSlot;
        long nLinhaCinza, nColunaCinza; // a grey cell to find in the picture
    };
    const Caso casos[] = {
        {"fluxo_caixa.png", &CQuorimexDoc::m_pFrameFluxoCaixa, 1, 2},
        {"capital_giro.png", &CQuorimexDoc::m_pFrameCapitalGiro, 10, 2},
        {"receitas.png", &CQuorimexDoc::m_pFrameReceitas, 11, 4},
        {"depreciacao_contabil.png", &CQuorimexDoc::m_pFrameDepreciacao, -1, -1},
    };
    auto cor = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)).rgb(); };
    for (const Caso& c : casos) {
        CResultadosView* v = AbrirNoSlot(c.pSlot);
        ASSERT_NE(v, nullptr) << c.szArquivo;
        v->resize(1100, 560);
        v->show();
        QApplication::processEvents();
        const QImage img = v->grab().toImage();
        const QByteArray pasta = qgetenv("QRX_CAPTURAS");
        if (!pasta.isEmpty()) img.save(QString::fromLocal8Bit(pasta) + "/" + c.szArquivo);
        QWidget* titulo = v->m_wndTitulo.GetWidget();
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(img.pixel(titulo->width() - 4, titulo->height() / 2), cor(CResultadosView::kCorTitulo)) << c.szArquivo;
        const QPoint origem = v->m_grade.geometry().topLeft();
        const CMSHFlexGrid& g = v->m_grade;
        // The margin column's first data row: a fixed cell.
        const QPoint fixa = origem + QPoint(g.TwipsParaPixelsX(100), g.TwipsParaPixelsY(g.GetRowHeight(0) * g.GetFixedRows() + 60));
        EXPECT_EQ(img.pixel(fixa), cor(CResultadosView::kCorFixas)) << c.szArquivo;
        if (c.nLinhaCinza >= 0) {
            long x = 0, y = 0;
            for (long k = 0; k < c.nColunaCinza; ++k) x += g.GetColWidth(k);
            for (long k = 0; k < c.nLinhaCinza; ++k) y += g.GetRowHeight(k);
            const QPoint cinza = origem + QPoint(g.TwipsParaPixelsX(x + 300), g.TwipsParaPixelsY(y + 60));
            EXPECT_EQ(img.pixel(cinza), cor(CResultadosView::kCorSecao)) << c.szArquivo;
        }
    }
}

} // namespace
