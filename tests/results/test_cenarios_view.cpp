// The scenario-data view: the three sections as they open for the scenario the command set,
// the items' own colours and styles, the spin through the seven scenarios and at both ends,
// a failed list load, and what closing gives back to the document.
#include "results/CCenariosView.h"

#include "EstudoCenariosTeste.h"
#include "support/ImpressaoPdfTeste.h"
#include "support/PromptsRoteirizados.h"

#include <climits>

namespace {

using estudo_cenarios::JanelaResultado;

class Cenarios : public JanelaResultado<CCenariosView> {
protected:
    // The scenario the opening command writes into the document.
    bool AbrirCenario(int s) {
        estudo.Doc().m_nCenarioTabelas = s;
        return Abrir(&CQuorimexDoc::m_pFrameCenarios);
    }
};

// Grid rows of the fixture: products header 1 (items 2-3), spacer 4, main inputs header 5
// (items 6-8), spacer 9, other inputs header 10 (item 11), empty row 12.
constexpr long kProdutos = 1, kInsumos = 5, kDemais = 10;

TEST_F(Cenarios, OpensTheScenarioTheCommandSetWithThreeSections) {
    ASSERT_TRUE(AbrirCenario(CENARIO_PESSIMISTA));
    EXPECT_EQ(Titulo(), "Cenário Pessimista");
    EXPECT_EQ(view->m_nCenario, CENARIO_PESSIMISTA);
    EXPECT_EQ(estudo.Doc().m_nCenarioTabelas, CENARIO_PESSIMISTA);
    ASSERT_EQ(Grade().GetRows(), 2 + 3 + 1 + 7);
    ASSERT_EQ(Grade().GetCols(), 18);
    EXPECT_EQ(Grade().GetFixedRows(), 1);
    EXPECT_EQ(Grade().GetFixedCols(), 2);
    EXPECT_EQ(Grade().GetFixedBackColor(), RGB(192, 216, 192));
    EXPECT_TRUE(Grade().GetWordWrap());
    EXPECT_EQ(view->m_nLinhasDados, 11);
    EXPECT_EQ(view->m_nColunasDados, 16);
    EXPECT_EQ(view->LinhaCabecalho(0), kProdutos);
    EXPECT_EQ(view->LinhaCabecalho(1), kInsumos);
    EXPECT_EQ(view->LinhaCabecalho(2), kDemais);

    const RegistroEstudo& r = estudo.Registro();
    const long larguras[] = {200, 600, r.anLarguraNome[0], r.anLarguraUnidade[0]};
    for (long c = 0; c < 18; ++c) EXPECT_EQ(Grade().GetColWidth(c), c < 4 ? larguras[c] : 1400) << c;
    // Row 0 and the spacers at half a line; the headers tall enough for their wrapped titles.
    const long nAltura = Grade().GetRowHeight(2);
    for (long l : {0L, 4L, 9L}) EXPECT_EQ(Grade().GetRowHeight(l), nAltura / 2) << l;
    for (long l : {kProdutos, kInsumos, kDemais}) {
        EXPECT_GT(Grade().GetRowHeight(l), nAltura) << l;
        EXPECT_GE(Grade().GetRowHeight(l), Grade().AlturaTextoLinha(l)) << l;
    }

    // Headers: the kinds' titles and column titles, bold, tinted as fixed cells from column 2.
    struct Cabecalho {
        long l;
        const char* titulo;
        const char* primeira;
        const char* ultima;
        long nUltima;
    };
    for (const Cabecalho& h : {Cabecalho{kProdutos, "Produtos", "Produção 1o. ano", "% Vendas fora da UF", 17},
                               Cabecalho{kInsumos, "Insumos Principais", "Cap. Processar", "% Compras fora da UF", 12},
                               Cabecalho{kDemais, "Demais Insumos", "Quant.", "% Compras fora da UF", 12}}) {
        EXPECT_EQ(Celula(h.l, 1), "Dado") << h.l;
        EXPECT_EQ(Celula(h.l, 2), h.titulo) << h.l;
        EXPECT_EQ(Celula(h.l, 3), "Unid.") << h.l;
        EXPECT_EQ(Celula(h.l, 4), h.primeira) << h.l;
        EXPECT_EQ(Celula(h.l, h.nUltima), h.ultima) << h.l;
        if (h.nUltima < 17) { EXPECT_EQ(Celula(h.l, h.nUltima + 1), "") << h.l; }
        for (long c = 1; c < 18; ++c) EXPECT_TRUE(Grade().GetCellBold(h.l, c)) << h.l << " " << c;
        for (long c = 2; c < 18; ++c) EXPECT_EQ(Grade().GetCellBackColor(h.l, c), RGB(192, 216, 192)) << h.l << " " << c;
    }

    // Item rows: marker, number per section, name, unit, the scenario's values.
    struct Linha {
        long l;
        const char* textos[8]; // columns 0-7
    };
    for (const Linha& ln : {
             // Pessimistic: production -10 %, the share inside the state 60 - 20 points.
             Linha{2, {" ", "   1", "Queijo", "kg", "720,00", "100,00%", "0,00%", "0,00%"}},
             Linha{3, {"*", "   2", "Manteiga", "kg", "810,00", "0,00%", "0,00%", "0,00%"}},
             Linha{6, {" ", "   1", "Leite", "l", "1.000,00", "1,00", "2,00", "3,00"}},
             Linha{8, {" ", "   3", "Sal", "kg", "2.000,00", "1,00", "2,00", "3,00"}},
             // The other input follows the products' volume: 100 x 1 530 / 1 700.
             Linha{11, {" ", "   1", "Embalagem", "un", "90,00", "1,00", "1,00", "1,00"}},
         })
        for (long c = 0; c < 8; ++c) EXPECT_EQ(Celula(ln.l, c), ln.textos[c]) << ln.l << " " << c;
    EXPECT_EQ(Celula(2, 4 + 12), "40,00%");  // % Vendas na UF
    EXPECT_EQ(Celula(2, 4 + 11), "10,00%");
    EXPECT_EQ(Celula(2, 4 + 7), "50,00");    // price, no "%"
    EXPECT_EQ(Celula(2, 4 + 9), "1,00%");    // price change
    EXPECT_EQ(Celula(6, 4 + 4), "5,00%");    // cost change
    EXPECT_EQ(Celula(6, 4 + 6), "30,00%");
    EXPECT_EQ(Celula(6, 4 + 9), "");         // inputs have nine columns
    for (long l : {4L, 9L, 12L})
        for (long c = 0; c < 18; ++c) EXPECT_EQ(Celula(l, c), "") << l << " " << c;

    // The items' own styles: name and unit, and data columns 0-9 (products) or 0-7 (inputs).
    EXPECT_EQ(Grade().GetCellForeColor(2, 2), RGB(200, 0, 0));
    EXPECT_TRUE(Grade().GetCellBold(2, 2));
    EXPECT_FALSE(Grade().GetCellItalic(2, 2));
    EXPECT_TRUE(Grade().GetCellItalic(2, 3));
    EXPECT_EQ(Grade().GetCellForeColor(2, 4 + 7), RGB(0, 0, 200));
    EXPECT_TRUE(Grade().GetCellItalic(2, 4 + 7));
    EXPECT_FALSE(Grade().GetCellBold(2, 4 + 12));
    EXPECT_EQ(Grade().GetCellForeColor(2, 4 + 12), Grade().GetForeColor());
    EXPECT_TRUE(Grade().GetCellUnderline(7, 4 + 7));
    EXPECT_FALSE(Grade().GetCellUnderline(7, 4 + 8));
    EXPECT_EQ(Grade().GetCellForeColor(3, 2), Grade().GetForeColor());
    EXPECT_FALSE(Grade().GetCellBold(3, 2));

    EXPECT_EQ(Grade().GetRow(), 1);
    EXPECT_EQ(Grade().GetCol(), 2);
    EXPECT_EQ(view->OnHelpHitTest(), 0x10000u + 32870u);
    Capturar("cenarios_pessimista.png");
}

TEST_F(Cenarios, TheSpinStepsThroughTheSevenScenariosAndStopsAtBothEnds) {
    ASSERT_TRUE(AbrirCenario(CENARIO_BASICO));
    struct Passo {
        int nDelta;
        int s;
        const char* producao;  // Queijo, first-year production
        const char* fatia;     // Queijo, share inside the state (kept within 0-100)
        const char* embalagem; // the other input, after the products' volume
    };
    const Passo passos[] = {
        {-1, 0, "800,00", "60,00%", "100,00"}, // already the first: nothing moves
        {+1, 1, "880,00", "80,00%", "110,00"},  {+1, 2, "960,00", "100,00%", "120,00"},
        {+1, 3, "1.040,00", "100,00%", "130,00"}, {+1, 4, "720,00", "40,00%", "90,00"},
        {+1, 5, "640,00", "20,00%", "80,00"},   {+1, 6, "560,00", "0,00%", "70,00"},
        {+1, 6, "560,00", "0,00%", "70,00"},    // already the last
        {-1, 5, "640,00", "20,00%", "80,00"},   {0, 4, "720,00", "40,00%", "90,00"}, // 0 steps down
    };
    for (const Passo& p : passos) {
        Girar(p.nDelta);
        EXPECT_EQ(view->m_nCenario, p.s) << p.s;
        EXPECT_EQ(Titulo(), g_szNomesCenarios[p.s]);
        EXPECT_EQ(estudo.Doc().m_nCenarioTabelas, p.s);
        EXPECT_EQ(Celula(2, 4), p.producao) << p.s;
        EXPECT_EQ(Celula(2, 4 + 12), p.fatia) << p.s;
        EXPECT_EQ(Celula(11, 4), p.embalagem) << p.s;
        // Names, numbers and styles stay.
        EXPECT_EQ(Celula(3, 0), "*");
        EXPECT_EQ(Celula(3, 2), "Manteiga");
        EXPECT_EQ(Grade().GetCellForeColor(2, 2), RGB(200, 0, 0));
    }
    // The study's own scenario is never written by the view.
    EXPECT_EQ(estudo.Registro().nCenario, 0);
}

TEST_F(Cenarios, ClosingFreesTheListsAndTheDocumentsSlot) {
    ASSERT_TRUE(AbrirCenario(CENARIO_OTIMISTA_MAXIMO));
    EXPECT_EQ(Titulo(), "Cenário Otimista Máximo");
    EXPECT_TRUE(estudo.Doc().m_bListasCarregadas);
    EXPECT_EQ(estudo.Doc().m_pFrameCenarios, frame.data());
    frame->DestroyWindow();
    janelas_teste::Ambiente::Esvaziar();
    EXPECT_FALSE(estudo.Doc().m_bListasCarregadas);
    EXPECT_EQ(estudo.Doc().m_pFrameCenarios, nullptr);
}

// A count in the file's head that no list can have: the lists never load, the grid keeps the
// skeleton of three empty sections, the message shows once, and the spin rebuilds nothing.
class CenariosSemListas : public Cenarios, public ::testing::WithParamInterface<int> {};

TEST_P(CenariosSemListas, ShowTheSkeletonAndAStillSpin) {
    ASSERT_TRUE(estudo.ContagemNoArquivo(GetParam(), INT_MAX));
    {
        PromptsRoteirizados prompts;
        prompts.EsperarMensagem(IDP_ACESSO_NEGADO);
        ASSERT_TRUE(AbrirCenario(CENARIO_PESSIMISTA));
        ASSERT_EQ(prompts.m_mensagens.size(), 1u);
        EXPECT_EQ(prompts.m_mensagens[0].texto, "Acesso ao arquivo negado !");
    }
    EXPECT_FALSE(estudo.Doc().m_bListasCarregadas);
    EXPECT_EQ(Titulo(), "Resultados");
    ASSERT_EQ(Grade().GetRows(), 7);
    EXPECT_EQ(view->m_nLinhasDados, 5);
    EXPECT_EQ(view->m_nProdutos + view->m_nInsumosPrincipais + view->m_nDemaisInsumos, 0);
    EXPECT_EQ(Celula(1, 2), "Produtos");
    EXPECT_EQ(Celula(3, 2), "Insumos Principais");
    EXPECT_EQ(Celula(5, 2), "Demais Insumos");
    {
        PromptsRoteirizados nada; // no further message
        Girar(+1);
        Girar(-1);
    }
    EXPECT_EQ(Titulo(), "Resultados");
    EXPECT_EQ(view->m_nCenario, 0);
    EXPECT_EQ(Grade().GetRows(), 7);
    Capturar("cenarios_sem_listas.png");
    // The printout holds the three headers and nothing else.
    ImpressaoPdfTeste servico(estudo.m_pasta / "cenarios.pdf");
    ImpressaoInstalada inst(&servico);
    view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    ASSERT_GE(servico.Paginas(), 1);
    const std::string t = servico.Pagina(1);
    for (const char* s : {"Resultados", "Produtos", "Insumos Principais", "Demais Insumos"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_EQ(t.find("Queijo"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Contagens, CenariosSemListas, ::testing::Values(QTD_PRODUTOS, QTD_DEMAIS_INSUMOS));

} // namespace
