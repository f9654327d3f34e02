// The main-input requirement view: the grid as it opens on the study's scenario, the
// requirement worked by hand (a product held at its critical input's limit, a co-product, a
// critical input outside the main inputs), red above the capacity, the spin through the
// seven scenarios with their horizons, and a failed list load.
#include "results/CCapProcessarView.h"

#include "EstudoCenariosTeste.h"
#include "support/ImpressaoPdfTeste.h"
#include "support/PromptsRoteirizados.h"

#include <climits>

namespace {

using estudo_cenarios::JanelaResultado;

constexpr COLORREF kVermelho = RGB(255, 0, 0);

class Necessidade : public JanelaResultado<CCapProcessarView> {
protected:
    bool AbrirNecessidade() { return Abrir(&CQuorimexDoc::m_pFrameNecessidade); }
    bool Vermelha(long l, long c) { return Grade().GetCellForeColor(l, c) == kVermelho; }
};

TEST_F(Necessidade, OpensOnTheStudysScenarioWithTheRequirementPerYear) {
    ASSERT_TRUE(AbrirNecessidade());
    EXPECT_EQ(Titulo(), "Necessidade de Insumos Principais - Cenário Básico");
    EXPECT_EQ(view->m_spinCenario.GetPos(), 0);
    ASSERT_EQ(Grade().GetRows(), 3 + 1);
    ASSERT_EQ(Grade().GetCols(), 3 + 3);
    EXPECT_EQ(view->m_nAnos, 3);
    EXPECT_EQ(view->m_nLinhasDados, 3);
    EXPECT_EQ(view->m_nColunasDados, 4);
    EXPECT_EQ(Grade().GetFixedRows(), 1);
    EXPECT_EQ(Grade().GetFixedCols(), 2);
    EXPECT_EQ(Grade().GetFixedBackColor(), RGB(192, 216, 192));
    EXPECT_EQ(Grade().GetLeftCol(), 2);
    EXPECT_EQ(Grade().GetRow(), 1);
    EXPECT_EQ(Grade().GetCol(), 2);
    EXPECT_TRUE(Grade().GetWordWrap());
    EXPECT_EQ(Grade().GetColAlignment(1), CMSHFlexGrid::ALIGN_LEFT_CENTER);
    EXPECT_EQ(Grade().GetRowHeight(0), 2 * Grade().GetRowHeight(1));
    const long larguras[] = {200, 2853, 1000, 1000, 1000, 1000};
    for (long c = 0; c < 6; ++c) EXPECT_EQ(Grade().GetColWidth(c), larguras[c]) << c;
    const char* cabecalho[] = {"", "Insumos Principais", "Unid.", "ano 1", "ano 2", "ano 3"};
    for (long c = 0; c < 6; ++c) {
        EXPECT_EQ(Celula(0, c), cabecalho[c]) << c;
        if (c > 0) { EXPECT_TRUE(Grade().GetCellBold(0, c)) << c; }
    }

    // Year 1: Queijo 800, Manteiga 900. Year 2: Queijo wants 1 600 but its limit is 1 000.
    struct Linha {
        const char* nome;
        const char* unidade;
        const char* anos[3];
        bool abVermelho[3];
    };
    const Linha linhas[] = {
        // 0,5 x 800 + 0,5 x 900; then 0,5 x 1 000 + 0,5 x 900 (not 1 250): within 1 000
        {"Leite", "l", {"850", "950", "950"}, {false, false, false}},
        // above the capacity of 1 500
        {"Creme", "l", {"1.700", "1.900", "1.900"}, {true, true, true}},
        // Queijo's co-product costs nothing: 2 x 900 only
        {"Sal", "kg", {"1.800", "1.800", "1.800"}, {false, false, false}},
    };
    for (long q = 0; q < 3; ++q) {
        const Linha& ln = linhas[q];
        EXPECT_EQ(Celula(q + 1, 1), ln.nome);
        EXPECT_EQ(Celula(q + 1, 2), ln.unidade);
        for (long y = 0; y < 3; ++y) {
            EXPECT_EQ(Celula(q + 1, y + 3), ln.anos[y]) << ln.nome << " " << y;
            EXPECT_EQ(Vermelha(q + 1, y + 3), ln.abVermelho[y]) << ln.nome << " " << y;
        }
    }
    // The figures are the engine's consumption.
    for (int q = 0; q < 3; ++q)
        for (int y = 0; y < 3; ++y) {
            double dSoma = 0;
            for (int p = 0; p < 2; ++p) {
                const RegistroBalancoMassa& b = *(*estudo.Doc().m_pBalancoMassa)[p];
                dSoma += estudo.Doc().GetQuantidadeVendida(y, p) * (b.abCoproduto[q] ? 0.0 : b.adCoeficiente[q]);
            }
            EXPECT_EQ(estudo.Doc().GetConsumoInsumoPrincipal(y, q), dSoma) << q << " " << y;
        }
    Capturar("necessidade_basico.png", 700, 200);
}

TEST_F(Necessidade, TheSpinFollowsEachScenarioAndItsHorizon) {
    ASSERT_TRUE(AbrirNecessidade());
    struct Passo {
        int nDelta;
        int s;
        int nAnos;
        const char* leite;  // year 1, capacity 1 000
        const char* creme;  // year 1, capacity 1 500
        bool bCremeVermelho;
        const char* cremeAno2;
    };
    const Passo passos[] = {
        {-1, 0, 3, "850", "1.700", true, "1.900"}, // the first already
        {+1, 1, 3, "935", "1.870", true, "1.990"},
        // Manteiga wants 1 080: held at 1 000
        {+1, 2, 3, "980", "1.960", true, "2.000"},
        // both held at 1 000: Leite at exactly its capacity is not above it
        {+1, 3, 3, "1.000", "2.000", true, "2.000"},
        {+1, 4, 4, "765", "1.530", true, "1.810"},
        // back under the capacity: the normal colour again
        {+1, 5, 4, "680", "1.360", false, "1.720"},
        {+1, 6, 4, "595", "1.190", false, "1.630"},
        {+1, 6, 4, "595", "1.190", false, "1.630"}, // the last already
        {-1, 5, 4, "680", "1.360", false, "1.720"},
        {-1, 4, 4, "765", "1.530", true, "1.810"},
        {-1, 3, 3, "1.000", "2.000", true, "2.000"},
    };
    for (const Passo& p : passos) {
        Girar(p.nDelta);
        EXPECT_EQ(view->m_nCenario, p.s);
        EXPECT_EQ(Titulo(), std::string("Necessidade de Insumos Principais - ") + g_szNomesCenarios[p.s]);
        EXPECT_EQ(view->m_nAnos, p.nAnos) << p.s;
        EXPECT_EQ(view->m_nColunasDados, p.nAnos + 1) << p.s;
        ASSERT_EQ(Grade().GetCols(), p.nAnos + 3) << p.s;
        EXPECT_EQ(Celula(0, p.nAnos + 2), "ano " + std::to_string(p.nAnos)) << p.s;
        EXPECT_EQ(Grade().GetColWidth(p.nAnos + 2), 1000) << p.s;
        EXPECT_EQ(Celula(1, 3), p.leite) << p.s;
        EXPECT_FALSE(Vermelha(1, 3)) << p.s;
        EXPECT_EQ(Celula(2, 3), p.creme) << p.s;
        EXPECT_EQ(Vermelha(2, 3), p.bCremeVermelho) << p.s;
        EXPECT_EQ(Celula(2, 4), p.cremeAno2) << p.s;
        EXPECT_TRUE(Vermelha(2, 4)) << p.s;
        EXPECT_EQ(Celula(1, 1), "Leite");
        EXPECT_EQ(Grade().GetRow(), 1);
        EXPECT_EQ(Grade().GetCol(), 2);
        if (p.s == CENARIO_MAIS_PESSIMISTA) Capturar("necessidade_mais_pessimista.png", 800, 200);
    }
    EXPECT_EQ(estudo.Registro().nCenario, 0);
}

TEST_F(Necessidade, OpensOnTheStudysOwnScenario) {
    estudo.Registro().nCenario = CENARIO_MAIS_PESSIMISTA;
    ASSERT_TRUE(AbrirNecessidade());
    EXPECT_EQ(Titulo(), "Necessidade de Insumos Principais - Cenário Mais Pessimista");
    EXPECT_EQ(view->m_spinCenario.GetPos(), CENARIO_MAIS_PESSIMISTA);
    EXPECT_EQ(Grade().GetCols(), 4 + 3);
    EXPECT_EQ(Celula(2, 3), "1.360");
}

// A product whose critical input is not one of the main inputs has no capacity: it sells
// nothing, so it requires nothing, whatever its coefficients.
TEST_F(Necessidade, ACriticalInputOutsideTheMainInputsHoldsTheProductAtZero) {
    for (int nCritico : {3, -1, INT_MAX}) {
        CQuorimexDoc& d = estudo.Doc();
        ASSERT_TRUE(d.CarregarListas());
        (*d.m_pBalancoMassa)[1]->nInsumoCritico = nCritico; // Manteiga
        d.InvalidarCacheMotor();
        ASSERT_TRUE(d.OnSaveDocument(estudo.Caminho()));
        d.LiberarListas();
        ASSERT_TRUE(AbrirNecessidade());
        const char* esperado[] = {"400", "800", "0"}; // Queijo's share alone
        for (long q = 0; q < 3; ++q) EXPECT_EQ(Celula(q + 1, 3), esperado[q]) << nCritico << " " << q;
        EXPECT_FALSE(Vermelha(2, 3)) << nCritico;
        Fechar();
    }
}

// The unit column prints as the first data column, the years after it, under the study's
// page header and the view's title.
TEST_F(Necessidade, PrintsTheUnitAndEveryYearOfTheScenarioShown) {
    ASSERT_TRUE(AbrirNecessidade());
    for (int s = 0; s < CENARIO_PESSIMISTA; ++s) Girar(+1);
    ImpressaoPdfTeste servico(estudo.m_pasta / "necessidade.pdf");
    ImpressaoInstalada inst(&servico);
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    ASSERT_EQ(servico.Paginas(), 1);
    const std::string t = servico.Pagina(1);
    for (const char* s : {"Empreendimento: Laticínio Vale", "Necessidade de Insumos Principais - Cenário Pessimista",
                          "Insumos Principais", "Unid.", "ano 1", "ano 4", "Leite", "Creme", "Sal", "1.530", "1.810"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

class NecessidadeSemListas : public Necessidade, public ::testing::WithParamInterface<int> {};

TEST_P(NecessidadeSemListas, ShowsTheHeadersAloneAndAStillSpin) {
    ASSERT_TRUE(estudo.ContagemNoArquivo(GetParam(), INT_MAX));
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
        ASSERT_TRUE(AbrirNecessidade());
    }
    EXPECT_FALSE(estudo.Doc().m_bListasCarregadas);
    EXPECT_EQ(Grade().GetRows(), 1);
    EXPECT_EQ(Grade().GetCols(), 3 + 3);
    EXPECT_EQ(view->m_nLinhasDados, 0);
    EXPECT_EQ(Celula(0, 3), "ano 1");
    {
        PromptsRoteirizados nada;
        for (int n = 0; n < 5; ++n) Girar(+1);
    }
    EXPECT_EQ(view->m_nCenario, 0);
    EXPECT_EQ(Titulo(), "Necessidade de Insumos Principais - Cenário Básico");
    EXPECT_EQ(Grade().GetCols(), 3 + 3);
}

INSTANTIATE_TEST_SUITE_P(Contagens, NecessidadeSemListas, ::testing::Values(QTD_PRODUTOS, QTD_INSUMOS_PRINCIPAIS));

} // namespace
