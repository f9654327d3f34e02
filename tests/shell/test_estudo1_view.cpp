// The study summary view: its rows and columns on a study built here, the adopted value by
// mode, the refresh on a data-changed hint, the format bar's answer and the one-page
// printout read back from a PDF.
#include "shell/CEstudo1View.h"

#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/core/Cp1252.h"
#include "resources/idsComandos.h"
#include "support/ExecutarComando.h"
#include "support/PastaTemporaria.h"

#include <QPrinter>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

namespace {

// Answers the print dialog with a PDF file; the preview draws into another and notes
// whether the view knew it was previewing.
class ImpressaoParaPdf : public ServicoImpressao {
public:
    // Both paths are given up front because printing and preview write separate files, so a test
    // can tell from the file that exists which route the view took.
    ImpressaoParaPdf(std::string pdf, std::string previa) : m_pdf(std::move(pdf)), m_previa(std::move(previa)) {}
    // Stands in for the user accepting the dialog: it redirects the printer the view is about to
    // draw on into the PDF and returns true so that the job goes ahead.
    bool DialogoImprimir(QPrinter& impressora, CPrintInfo&) override {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(m_pdf));
        impressora.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    // The flag is sampled before any drawing, while the view's preview command is still running.
    // The pages then go to a printer made here, not to the one passed in, so the output lands in
    // the preview file.
    void Visualizar(QPrinter&, const std::function<void(QPrinter*)>& desenhar) override {
        if (m_pView) m_bVisualizandoDurante = m_pView->m_bVisualizando;
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(m_previa));
        desenhar(&p);
    }
    std::string m_pdf, m_previa;
    // May stay null: a test that only prints leaves it unset, and the preview then skips the
    // sampling.
    CEstudo1View* m_pView = nullptr;
    // Starts at -1, a value neither flag state has, so a preview that never ran cannot pass for
    // one that saw 0 or 1.
    int m_bVisualizandoDurante = -1;
};

// Keeps a study and an attached summary view ready for each test. A test changes the record
// through Registro(), then calls Atualizar() so that the view reads it again; a changed field does
// not show in the cells by itself. The printing tests also install a service of their own, which
// TearDown takes out.
class Estudo1View : public ::testing::Test {
protected:
    // The record is filled before the view is attached and initialised, so the first filling of
    // the table already has these values. Texts pass through cp1252::deUtf8 because the record
    // keeps Windows-1252 bytes while the literals here are UTF-8.
    void SetUp() override {
        RegistroEstudo& e = estudo.Estudo();
        cp1252::deUtf8("Laticínios São João", e.szNomeEmpreendimento);
        cp1252::deUtf8("Rua das Indústrias", e.szLogradouro);
        cp1252::deUtf8("1500 - Galpão 2", e.szNumero);
        cp1252::deUtf8("Distrito Industrial", e.szBairro);
        cp1252::deUtf8("Maringá", e.szCidade);
        cp1252::deUtf8("PR", e.szUF);
        estudo.AdicionarProduto();
        estudo.AdicionarProduto();
        estudo.AdicionarInsumoPrincipal();
        for (int i = 0; i < 3; ++i) estudo.AdicionarDemaisInsumo();
        // With scenario 1 the risk rate shown is 2 + 0.5 = 2.50, and the TMA compounds the two
        // rates: 1.10 × 1.025 − 1 = 12.75 %.
        e.dTaxaRemuneracao = 10;
        e.dTaxaRisco = 2;
        e.dVariacaoRisco = 0.5;
        e.nCenario = 1;
        e.bPeriodoPelaTMA = 0;
        e.nAnosPeriodo = 15;
        // Seven different values, 1000 to 7000, make the source of a figure recognisable: scenario
        // 1 picks index 1, 2000, and the mean is 28000 / 7 = 4000.
        for (int s = 0; s < 7; ++s) e.adValorEconomico[s] = 1000.0 * (s + 1);
        e.dValorReedicao = 1234567.891;
        e.dFatorValorAdotado = 0.5;
        e.bCalculado = 1;
        e.nModoValorAdotado = 0;
        estudo.Doc().AddView(&view);
        view.OnInitialUpdate();
    }
    // Runs even when a test stops early on a failed ASSERT or a skip. The printing service is a
    // local of the test body and is already gone by now, so its pointer must not stay installed;
    // the view leaves the document while both still exist.
    void TearDown() override {
        impressao::instalar(nullptr);
        estudo.Doc().RemoveView(&view);
    }
    RegistroEstudo& Registro() { return estudo.Estudo(); }
    // The null sender means no view is left out of the notification, so this one gets the hint.
    void Atualizar() { estudo.Doc().UpdateAllViews(nullptr, HINT_DADOS_ALTERADOS); }

    // Declared before the view so that it is destroyed after it: members go in reverse order, and
    // the view refers to this document.
    EstudoTeste estudo;
    CEstudo1View view;
};

TEST_F(Estudo1View, ColumnsAndRowsShowTheStudy) {
    QTreeWidget* lista = view.Lista();
    // These two counts are ASSERTs because the code below dereferences the header and row items
    // directly.
    ASSERT_EQ(lista->columnCount(), 4);
    ASSERT_EQ(lista->topLevelItemCount(), 20);
    const char* titulos[] = {"Descrição", "Conteúdo", "Quantidade", "Valor"};
    const int larguras[] = {180, 250, 95, 120};
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignRight};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(lista->headerItem()->text(c).toStdString(), titulos[c]);
        EXPECT_EQ(lista->columnWidth(c), larguras[c]);
        // The mask drops the vertical bits, which the item's alignment may also carry.
        EXPECT_EQ(Qt::Alignment(lista->topLevelItem(0)->textAlignment(c)) & Qt::AlignHorizontal_Mask, alinhamentos[c]);
    }
    struct Celula {
        int nLinha, nColuna;
        const char* texto;
    };
    // Rows 5, 9, 14 and 19 are the blank separators. The percentages keep their leading blanks,
    // since the format pads the number to six characters: "  2,50" and " 12,75".
    const Celula celulas[] = {
        {0, 0, "Empreendimento"},         {0, 1, "Laticínios São João"},
        {1, 0, "Logradouro"},             {1, 1, "Rua das Indústrias"},
        {2, 0, "Número/Complemento"},     {2, 1, "1500 - Galpão 2"},
        {3, 0, "Bairro"},                 {3, 1, "Distrito Industrial"},
        {4, 0, "Cidade/UF"},              {4, 1, "Maringá/PR"},
        {5, 0, ""},                       {6, 0, "Produtos"},
        {6, 2, "2"},                      {7, 0, "Insumos Principais"},
        {7, 2, "1"},                      {8, 0, "Demais Insumos"},
        {8, 2, "3"},                      {9, 0, ""},
        {10, 0, "Taxa de Remuneração"},   {10, 3, " 10,00 %"},
        {11, 0, "Taxa de Risco"},         {11, 3, "  2,50 %"},
        {12, 0, "TMA"},                   {12, 3, " 12,75 %"},
        {13, 0, "Horizonte do Fluxo"},    {13, 3, "15 anos"},
        {14, 0, ""},                      {15, 0, "Valor Econômico"},
        {15, 1, "Cenário Otimista"},      {15, 3, "2.000,00"},
        {16, 0, "Valor Econômico Médio"}, {16, 3, "4.000,00"},
        {17, 0, "Valor de Reedição"},     {17, 3, "1.234.567,89"},
        {18, 0, "Valor Adotado"},         {18, 3, "2.000,00"},
        {19, 0, ""},
    };
    for (const Celula& c : celulas)
        EXPECT_EQ(view.Texto(c.nLinha, c.nColuna), c.texto) << "row " << c.nLinha << " column " << c.nColuna;
    // Only the table's cells are filled.
    EXPECT_EQ(view.Texto(0, 3), "");
    EXPECT_EQ(view.Texto(6, 1), "");
    EXPECT_EQ(view.Texto(13, 1), "");
    EXPECT_EQ(view.m_bPreenchida, 1);
    EXPECT_EQ(view.m_pDocumento, &estudo.Doc());
}

TEST_F(Estudo1View, RatesRoundAsTheirFormatWithoutThousandsSeparator) {
    // "%6.2f" rounds where number text would cut (12,345 and 3,145 are a little above in
    // binary; the TMA is 15,87825) and groups no thousands.
    struct Caso {
        double dRemuneracao, dRisco;
        const char *remuneracao, *risco, *tma;
    };
    // Scenario 0 leaves the risk rate as entered, although the variation is 1. The second TMA is
    // 13.345 × 1.03145 − 1 = 12.7647, shown as 1276,47 %; numbers wider than six characters simply
    // take more room.
    const Caso casos[] = {
        {12.345, 3.145, " 12,35 %", "  3,15 %", " 15,88 %"},
        {1234.5, 3.145, "1234,50 %", "  3,15 %", "1276,47 %"},
    };
    for (const Caso& c : casos) {
        Registro().dTaxaRemuneracao = c.dRemuneracao;
        Registro().dTaxaRisco = c.dRisco;
        Registro().dVariacaoRisco = 1;
        Registro().nCenario = 0;
        Atualizar();
        EXPECT_EQ(view.Texto(10, 3), c.remuneracao) << c.dRemuneracao;
        EXPECT_EQ(view.Texto(11, 3), c.risco) << c.dRemuneracao;
        EXPECT_EQ(view.Texto(12, 3), c.tma) << c.dRemuneracao;
    }
}

TEST_F(Estudo1View, AdoptedValueAndMeanFollowTheModeAndTheCalculation) {
    struct Caso {
        int nModo;
        int bCalculado;
        const char* media;
        const char* adotado;
    };
    // Mode 0 adopts the chosen scenario's value, 1 the mean, 2 the replacement cost times the
    // factor; the other modes tried, 3 and -1, give zero. Money is cut, not rounded, to cents:
    // 1234567.891 × 0.5 = 617283.9455 shows as 617.283,94.
    const Caso casos[] = {
        {0, 1, "4.000,00", "2.000,00"},
        {1, 1, "4.000,00", "4.000,00"},
        {1, 0, "0,00", "0,00"},          // an uncalculated study has no mean
        {2, 0, "0,00", "617.283,94"},    // replacement cost × factor, calculated or not
        {3, 1, "4.000,00", "0,00"},
        {-1, 1, "4.000,00", "0,00"},
    };
    for (const Caso& c : casos) {
        Registro().nModoValorAdotado = c.nModo;
        Registro().bCalculado = c.bCalculado;
        Atualizar();
        EXPECT_EQ(view.Texto(16, 3), c.media) << "mode " << c.nModo;
        EXPECT_EQ(view.Texto(18, 3), c.adotado) << "mode " << c.nModo;
    }
}

// The row count staying at 20 shows that the refresh reuses the rows instead of appending a second
// set. Scenario 4 takes the variation off the risk rate, 2 − 0.5 = 1.50, and picks index 4 of the
// values, 5000.
TEST_F(Estudo1View, DataChangedHintRewritesTheCellsInPlace) {
    cp1252::deUtf8("Frigorífico Sul", Registro().szNomeEmpreendimento);
    Registro().nCenario = 4;
    Registro().nAnosPeriodo = 30;
    estudo.AdicionarInsumoPrincipal();
    Atualizar();
    EXPECT_EQ(view.Lista()->topLevelItemCount(), 20);
    EXPECT_EQ(view.Texto(0, 0), "Empreendimento");
    EXPECT_EQ(view.Texto(0, 1), "Frigorífico Sul");
    EXPECT_EQ(view.Texto(7, 2), "2");
    EXPECT_EQ(view.Texto(11, 3), "  1,50 %");
    EXPECT_EQ(view.Texto(13, 3), "30 anos");
    EXPECT_EQ(view.Texto(15, 1), "Cenário Pessimista");
    EXPECT_EQ(view.Texto(15, 3), "5.000,00");
}

TEST_F(Estudo1View, SeparatorRowsAreGreyAndValuesBlue) {
    QTreeWidgetItem* valor = view.Lista()->topLevelItem(0);
    EXPECT_EQ(valor->foreground(1).color(), QColor(0, 0, 255));
    EXPECT_FALSE(valor->font(1).bold());
    // Read from the list's own palette, so the expected grey follows whatever style the test runs
    // under.
    QColor cinza = view.Lista()->palette().color(QPalette::Disabled, QPalette::WindowText);
    for (int i : {5, 9, 14, 19}) EXPECT_EQ(view.Lista()->topLevelItem(i)->background(0).color(), cinza) << i;
    EXPECT_EQ(valor->background(0).style(), Qt::NoBrush);
}

TEST_F(Estudo1View, FormatBarGetsTheListsFaceAndApplyChangesNothing) {
    NMFORMATACAO nm;
    long nResultado = 0;
    ASSERT_TRUE(view.OnCmdMsg(ID_BARRA_FORMATACAO, NF_OBTER_FORMATO, &nm, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
    // Heights here are in twips, twenty to a point, so 200 is a 10-point face.
    EXPECT_EQ(nm.cf.yHeight, 200);
    EXPECT_EQ(nm.cf.dwEffects, CFE_AUTOCOLOR);
    EXPECT_EQ(nm.cf.bCharSet, 1);
    // The face name field holds 31 characters and a terminator, so a longer family name is
    // compared only as far as it fits.
    EXPECT_EQ(std::string(nm.cf.szFaceName), view.Lista()->font().family().left(31).toStdString());
    // Cleared so that the 1 expected below can only come from the second call.
    nResultado = 0;
    ASSERT_TRUE(view.OnCmdMsg(ID_BARRA_FORMATACAO, NF_APLICAR_FORMATO, &nm, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
    EXPECT_EQ(view.Texto(0, 1), "Laticínios São João");
}

TEST_F(Estudo1View, PrintsOnePageWithTitlesAndValues) {
    PastaTemporaria pasta;
    ImpressaoParaPdf servico(pasta / "resumo.pdf", pasta / "previa.pdf");
    impressao::instalar(&servico);
    // Switches off the study's own header, leaving the summary's title as the first text looked
    // for.
    Registro().bCabecalho = 0;
    view.OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    ASSERT_TRUE(std::filesystem::exists(servico.m_pdf));
    EXPECT_FALSE(view.m_fonte8.Criada()); // the print fonts live only for the job
    EXPECT_GT(view.m_nAlturaLinha, 0);
    EXPECT_GT(view.m_nLarguraCaractere, 0);
    EXPECT_GT(view.m_nLarguraPagina, 1000);
    // The value column ends inside the page: 130 average characters of the 8-point font.
    EXPECT_LT(130 * view.m_nLarguraCaractere, 1800);
    // Placed after the checks on the file and the view's measurements, so those still run on a
    // machine without the PDF tools.
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    std::string info = Executar("pdfinfo '" + servico.m_pdf + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;
    std::string texto = Executar("pdftotext -layout '" + servico.m_pdf + "' -");
    // Top to bottom: the title, the column titles, the rows, the adopted value.
    const char* ordem[] = {"Avaliações Econômicas", "Descrição", "Conteúdo", "Quantidade", "Valor",
                           "Empreendimento", "Laticínios São João", "Maringá/PR", "Produtos",
                           "Taxa de Remuneração", "10,00 %", "TMA", "12,75 %", "15 anos",
                           "Cenário Otimista", "2.000,00", "1.234.567,89", "Valor adotado - R$ 2.000,00"};
    // Each search starts where the previous text was found, so a text that appears only higher on
    // the page fails. This matters for repeated words such as "Valor", which also begins several
    // row titles.
    std::size_t pos = 0;
    for (const char* t : ordem) {
        std::size_t p = texto.find(t, pos);
        ASSERT_NE(p, std::string::npos) << t << "\n" << texto;
        pos = p;
    }
}

TEST_F(Estudo1View, StudysHeaderPrintsAboveTheSummaryWhenSwitchedOn) {
    PastaTemporaria pasta;
    ImpressaoParaPdf servico(pasta / "resumo.pdf", pasta / "previa.pdf");
    impressao::instalar(&servico);
    Registro().bCabecalho = 1;
    Registro().bRodape = 1;
    cp1252::deUtf8("Laudo de Avaliação", Registro().szTitulo1);
    view.OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    std::string texto = Executar("pdftotext -layout '" + servico.m_pdf + "' -");
    std::size_t titulo = texto.find("Laudo de Avaliação");
    ASSERT_NE(titulo, std::string::npos) << texto;
    EXPECT_LT(titulo, texto.find("Avaliações Econômicas"));
    // Also catches a missing summary title: find would then return npos, the largest value, which
    // passes the comparison above but can never be less than anything here.
    EXPECT_LT(texto.find("Avaliações Econômicas"), texto.find("Valor adotado - R$ 2.000,00"));
}

TEST_F(Estudo1View, PreviewRaisesItsFlagUntilItEnds) {
    PastaTemporaria pasta;
    ImpressaoParaPdf servico(pasta / "resumo.pdf", pasta / "previa.pdf");
    // Lets the service look at the view's flag in the middle of the preview; once the command
    // returns, the flag is already back to 0.
    servico.m_pView = &view;
    impressao::instalar(&servico);
    EXPECT_EQ(view.m_bVisualizando, 0);
    view.OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr, nullptr, nullptr);
    EXPECT_EQ(servico.m_bVisualizandoDurante, 1);
    EXPECT_EQ(view.m_bVisualizando, 0);
    EXPECT_TRUE(std::filesystem::exists(servico.m_previa));
}

} // namespace
