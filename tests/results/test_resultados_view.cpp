// The result-view base: layout, colours and fonts, the format bar's answer, copying, the study
// commands handed to the study window, the scenario spin, and the printout in row pages and
// column bands read back from PDF.
#include "JanelaResultadoTeste.h"

#include "support/ImpressaoPdfTeste.h"
#include "platform/Fontes.h"
#include "platform/core/Cp1252.h"
#include "support/PastaTemporaria.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>

#include <functional>
#include <string>
#include <vector>

using namespace resultados_teste;

namespace {

// A derived view as the year tables are: 200 + 3200 twips of fixed columns, then one
// 1000-twip column per year; the spin steps its scenario and rebuilds the title.
class VistaTeste : public CResultadosView {
public:
    // Read once, when the view opens, so a test that wants another size must set them before
    // AbrirVista. They are static because the view is created through Abrir<VistaTeste>() with no
    // arguments; SetUp puts 23 and 20 back, or one test's size would leak into the next.
    static inline int s_nLinhas = 23;
    static inline int s_nAnos = 20;

    void OnInitialUpdate() override {
        CResultadosView::OnInitialUpdate();
        IniciarSpinCenario(m_nCenario);
        // One heading row and two fixed columns come on top of the data: 23 rows and 20 years make
        // a 24 by 22 grid. With no data rows the grid is left with its heading row alone.
        m_grade.SetRows(s_nLinhas + 1);
        m_grade.SetCols(s_nAnos + 2);
        m_grade.SetFixedRows(1);
        m_grade.SetFixedCols(2);
        m_grade.SetColWidth(0, 200);
        m_grade.SetColWidth(1, 3200);
        m_grade.SetCellText(0, 1, "Descrição");
        for (int a = 0; a < s_nAnos; ++a) {
            m_grade.SetColWidth(a + 2, 1000);
            m_grade.SetCellText(0, a + 2, "ano " + std::to_string(a + 1));
        }
        // Each cell names its own place, so text read back from the PDF tells which row and year
        // were printed: row 2, year 3 is "L2A3" and sits in grid column 4, after the two fixed
        // ones.
        for (int l = 1; l <= s_nLinhas; ++l) {
            m_grade.SetCellText(l, 1, "linha " + std::to_string(l));
            for (int a = 0; a < s_nAnos; ++a)
                m_grade.SetCellText(l, a + 2, "L" + std::to_string(l) + "A" + std::to_string(a + 1));
        }
        Reconstruir();
        // Counts of data only, without the heading row and the two fixed columns. The page and
        // band counts the print tests expect follow from these two numbers.
        m_nLinhasDados = s_nLinhas;
        m_nColunasDados = s_nAnos;
    }
    void Reconstruir() {
        // Counts rebuilds so that a test can tell a step that moved from one that was refused. The
        // opening itself rebuilds once, so tests compare with a count taken after it.
        ++m_nConstrucoes;
        DefinirTitulo(std::string("Teste - ") + g_szNomesCenarios[m_nCenario]);
    }

    int m_nCenario = 0;
    int m_nConstrucoes = 0;

protected:
    // The spin steps the view's own scenario through this pointer, which leaves nCenario in the
    // study record alone.
    int* CenarioSpin() override { return &m_nCenario; }
    // The argument can be ignored because m_nCenario already holds the new scenario when the call
    // comes; Reconstruir reads it from there for the title.
    void OnCenarioMudou(int) override { Reconstruir(); }
};

// A PDF printer on A4 with no printable-area offset.
class ImpressaoA4 : public ImpressaoPdfTeste {
public:
    using ImpressaoPdfTeste::ImpressaoPdfTeste;
    bool DialogoImprimir(QPrinter& impressora, CPrintInfo& info) override {
        // The base goes first so that the page settings below have the last word. In full-page
        // mode Qt puts the origin at the paper's corner, so the study's margins count from the
        // paper edge.
        ImpressaoPdfTeste::DialogoImprimir(impressora, info);
        impressora.setFullPage(true);
        impressora.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return true;
    }
};

class ResultadosView : public JanelaResultado {
protected:
    void SetUp() override {
        JanelaResultado::SetUp();
        VistaTeste::s_nLinhas = 23;
        VistaTeste::s_nAnos = 20;
        RegistroEstudo& r = estudo.Estudo();
        cp1252::deUtf8("Usina Boa Vista", r.szNomeEmpreendimento);
        // In twips: 1700 on each side of A4's 11906 leaves 11906 - 3400 = 8506 for the columns,
        // the width the band test expects.
        r.nMargemEsquerda = r.nMargemDireita = 1700;
        r.nMargemSuperior = r.nMargemInferior = 1440;
        r.bCabecalho = r.bRodape = 0;
    }
    VistaTeste* AbrirVista() {
        VistaTeste* v = Abrir<VistaTeste>();
        // A function that returns a value cannot use ASSERT_NE, which returns void. The failure is
        // recorded here and each caller still has to stop on null itself.
        EXPECT_NE(v, nullptr);
        return v;
    }
    void Imprimir(VistaTeste* v) {
        // Must live until the command returns, since printing runs inside OnCmdMsg. The command
        // goes straight to the view here, not through the frame.
        ImpressaoInstalada inst(&servico);
        v->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    // Top and bottom margins that leave a printable height of dLinhas printed lines, from the
    // line height of a first printout (0.1 mm); six of them go to the headings.
    void AlturaEmLinhas(VistaTeste* v, double dLinhas) {
        // The line height is known only after a print job, so one runs with the margins as they
        // are. The caller prints again with the new margins, and that second printout is the one
        // its page checks read.
        Imprimir(v);
        const int h = v->m_nAlturaLinha;
        // A fatal failure leaves only this helper, not the test that called it; the margins then
        // stay as they were.
        ASSERT_GT(h, 0);
        // From 0.1 mm to twips: an inch is 254 of the first and 1440 of the second. With a line
        // height of 42, say, 54.5 lines are 2289 tenths of a millimetre, or 12976 twips, and the
        // bottom margin becomes 16838 - 720 - 12976 = 3142.
        const int nTwips = int(h * dLinhas * 1440 / 254);
        const int nPagina = 16838; // A4 height, twips
        estudo.Estudo().nMargemSuperior = 720;
        estudo.Estudo().nMargemInferior = nPagina - 720 - nTwips;
    }
    // Room for nLinhas data rows a page, and half a line to spare.
    void MargensParaLinhas(VistaTeste* v, int nLinhas) { AlturaEmLinhas(v, nLinhas + 6.5); }

    // Must stay declared before servico, whose initialiser uses it. Members are destroyed in
    // reverse order, so the folder also outlives the printer service that writes into it.
    PastaTemporaria pasta;
    ImpressaoA4 servico{pasta / "resultado.pdf"};
};

TEST_F(ResultadosView, TitleSpinAndGridFillTheWindow) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    v->resize(640, 420);
    QWidget* titulo = v->m_wndTitulo.GetWidget();
    QWidget* spin = v->m_spinCenario.GetWidget();
    ASSERT_TRUE(titulo && spin);
    const int th = titulo->height(), sw = spin->width();
    ASSERT_GT(th, 2);
    // The spin's width is taken from the title, plus two pixels: the title ends where the spin
    // starts, and the two pixels remain free at the right edge. The spin is also one pixel short
    // of the title at top and bottom.
    EXPECT_EQ(titulo->geometry(), QRect(0, 0, 640 - sw - 2, th));
    EXPECT_EQ(spin->geometry(), QRect(640 - sw - 2, 1, sw, th - 2));
    EXPECT_EQ(v->m_grade.geometry(), QRect(0, th, 640, 420 - th));
    EXPECT_TRUE(v->m_grade.isVisible());
    EXPECT_EQ(v->m_wndTitulo.GetWindowText(), "Teste - Cenário Básico");
}

TEST_F(ResultadosView, TitleColoursAndGridColours) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    auto* titulo = v->m_wndTitulo.GetWidget();
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->autoFillBackground());
    EXPECT_EQ(titulo->palette().color(QPalette::Window), QColor(250, 250, 219));
    EXPECT_TRUE(titulo->font().bold());
    EXPECT_EQ(titulo->font().pixelSize(), 12);
    EXPECT_EQ(titulo->font().family().toStdString(), FamiliaReal("Arial"));
    if (auto* l = qobject_cast<QLabel*>(titulo)) {
        EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
    }
    EXPECT_EQ(v->m_grade.GetFixedBackColor(), RGB(157, 201, 236));
    EXPECT_EQ(v->m_grade.GetGridColor(), GetSysColor(COLOR_INACTIVEBORDER));
    EXPECT_EQ(v->m_grade.GetColor18(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(v->m_grade.GetOption52(), CMSHFlexGrid::RESIZE_COLUMNS);
}

TEST_F(ResultadosView, FormatBarSeesTheGridFontAtTenPointsAndChangesNothing) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    const std::string face = v->m_grade.GetFont().GetName();
    ASSERT_FALSE(face.empty());
    EXPECT_EQ(v->m_strFonteGrade, face);

    NMFORMATACAO nm;
    long nResultado = 0;
    // Through the frame's routing, as the format bar's notification reaches the active view.
    ASSERT_TRUE(m_pResultado->OnCmdMsg(CResultadosView::ID_FORMATACAO, NF_OBTER_FORMATO, &nm, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
    // The face field holds 32 characters with its terminator, so a longer font name arrives cut to
    // 31.
    EXPECT_EQ(std::string(nm.cf.szFaceName), face.substr(0, 31));
    // Twips, 20 to the point: 200 is ten points. The 480 chosen further down is 24 points, clearly
    // different from the grid's own size.
    EXPECT_EQ(nm.cf.yHeight, 200);
    EXPECT_EQ(nm.cf.dwEffects, CFE_AUTOCOLOR);
    EXPECT_EQ(nm.cf.bCharSet, DEFAULT_CHARSET);
    // Compared with the whole mask because a bare AND would already be true with one of the three
    // bits set.
    EXPECT_TRUE((nm.cf.dwMask & (CFM_FACE | CFM_SIZE | CFM_CHARSET)) == (CFM_FACE | CFM_SIZE | CFM_CHARSET));

    NMFORMATACAO escolha;
    escolha.cf.dwMask = CFM_FACE | CFM_SIZE;
    CopiarFaceFormato(escolha.cf.szFaceName, "Courier New");
    escolha.cf.yHeight = 480;
    // Cleared so that the 1 left by the first request cannot pass for an answer to this one.
    nResultado = 0;
    ASSERT_TRUE(m_pResultado->OnCmdMsg(CResultadosView::ID_FORMATACAO, NF_APLICAR_FORMATO, &escolha, &nResultado, nullptr));
    EXPECT_EQ(nResultado, 1);
    EXPECT_EQ(v->m_grade.GetFont().GetName(), face);
    NMFORMATACAO depois;
    m_pResultado->OnCmdMsg(CResultadosView::ID_FORMATACAO, NF_OBTER_FORMATO, &depois, &nResultado, nullptr);
    // A byte comparison also covers padding and whatever follows the face's terminator, so it
    // relies on every NMFORMATACAO starting out with the same bytes.
    EXPECT_EQ(std::memcmp(&depois.cf, &nm.cf, sizeof nm.cf), 0);
}

TEST_F(ResultadosView, CopyPutsTheSelectionOnTheClipboardAsTabbedText) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    // Row and Col anchor the selection and RowSel and ColSel set the opposite corner, in that
    // order, because on the FlexGrid control moving the anchor collapses the selection. Rows 1 to
    // 2 and columns 1 to 3 give the description and the first two years.
    v->m_grade.SetRow(1);
    v->m_grade.SetCol(1);
    v->m_grade.SetRowSel(2);
    v->m_grade.SetColSel(3);
    ASSERT_TRUE(m_pResultado->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr, nullptr));
    // CR LF separates the rows and none follows the last one.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "linha 1\tL1A1\tL1A2\r\nlinha 2\tL2A1\tL2A2");
}

TEST_F(ResultadosView, SeventeenStudyCommandsGoToTheStudyWindowAndTheOthersAreDisabled) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(m_pEstudo, nullptr);
    const std::vector<unsigned> reenviados = {32877, 32798, 32797, 32796, 32807, 32883, 32894, 32886, 32885,
                                              32884, 32899, 32817, 32868, 32799, 32869, 32879, 32882};
    for (unsigned id : reenviados) {
        SCOPED_TRACE(id);
        // Emptied for each command, so the comparison below proves that exactly one arrived and
        // that it was this one.
        m_pEstudo->m_recebidos.clear();
        // Routed from the result window, as its menu and toolbars do while it is active.
        ASSERT_TRUE(m_pResultado->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr, nullptr));
        EXPECT_TRUE(m_pEstudo->m_recebidos.empty()); // posted, not sent
        QCoreApplication::processEvents();
        EXPECT_EQ(m_pEstudo->m_recebidos, std::vector<unsigned>{id});
    }
    // The other study commands have no handler here: disabled while the result view is active.
    for (unsigned id : {32892u, 32895u, 32915u, 32923u, 32889u, 32898u, 32905u, 32930u}) {
        SCOPED_TRACE(id);
        CCmdUI ui;
        ui.m_nID = id;
        // Starts enabled, so the disabled state checked below can only come from the update.
        ui.Enable(true);
        EXPECT_FALSE(ui.DoUpdate(m_pResultado));
        EXPECT_FALSE(ui.m_bEnabled);
    }
}

TEST_F(ResultadosView, FourVariationCommandsKeepTheirStateOnUpdate) {
    ASSERT_NE(AbrirVista(), nullptr);
    for (unsigned id : {32799u, 32868u, 32869u, 32877u}) {
        // Both starting states are needed: with the enabled one alone, a handler that simply
        // enabled the command would pass too.
        for (bool bHabilitado : {false, true}) {
            SCOPED_TRACE(std::to_string(id) + (bHabilitado ? " enabled" : " disabled"));
            CCmdUI ui;
            ui.m_nID = id;
            ui.m_bEnabled = bHabilitado;
            ui.m_nCheck = 1;
            // True means a handler was found. MFC would normally enable such a command by itself,
            // so keeping a disabled state takes a handler that prevents it.
            EXPECT_TRUE(ui.DoUpdate(m_pResultado));
            EXPECT_FALSE(ui.m_bEnableChanged);
            EXPECT_EQ(ui.m_bEnabled, bHabilitado);
            EXPECT_EQ(ui.m_nCheck, 1);
        }
    }
    // A re-posted command without that rule is simply enabled.
    CCmdUI ui;
    ui.m_nID = 32796;
    EXPECT_TRUE(ui.DoUpdate(m_pResultado));
    EXPECT_TRUE(ui.m_bEnabled);
}

// A preview that looks at the view and the bar while it is open.
class PreviaObservada : public ImpressaoA4 {
public:
    using ImpressaoA4::ImpressaoA4;
    void Visualizar(QPrinter& p, const std::function<void(QPrinter*)>& desenhar) override {
        // Runs before the base shows anything, while the view's preview command is still on the
        // stack. The test for an empty function matters because calling one throws.
        if (m_aoAbrir) m_aoAbrir();
        ImpressaoA4::Visualizar(p, desenhar);
    }
    std::function<void()> m_aoAbrir;
};

TEST_F(ResultadosView, NavigationBarHidesWhileTheViewIsActiveOrItsPreviewOpen) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    Esvaziar();
    // Records what was asked of the bar, newest last: true to show it, false to hide it. The
    // reference stays valid when the list is cleared between steps.
    auto& nav = m_pPrincipal->m_navegacao;
    ASSERT_FALSE(nav.empty());
    EXPECT_FALSE(nav.back()); // activated: hidden

    // The preview keeps it hidden, and the view knows its preview is open meanwhile.
    PreviaObservada previa{pasta / "previa.pdf"};
    bool bAberta = false;
    previa.m_aoAbrir = [&] {
        // Proves that the hook ran; without it, a preview that never opened would skip the checks
        // in here unnoticed.
        bAberta = true;
        EXPECT_EQ(v->m_bVisualizando, 1);
        // Tells the view it is losing activation, as opening a preview does. With m_bVisualizando
        // set it must not ask for the bar, so the newest entry stays false.
        static_cast<CView*>(v)->OnActivateView(false, nullptr, v);
        EXPECT_FALSE(nav.back());
    };
    {
        ImpressaoInstalada inst(&previa);
        m_pResultado->OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr, nullptr, nullptr);
    }
    EXPECT_TRUE(bAberta);
    EXPECT_EQ(v->m_bVisualizando, 0);

    // Another window activated: the view lets the bar show again.
    nav.clear();
    static_cast<CMDIChildWnd*>(m_pEstudo)->MDIActivate();
    Esvaziar();
    ASSERT_FALSE(nav.empty());
    // The first entry after the clear is the one looked at, because it is the view's own release
    // of the bar; entries that may follow are not judged.
    EXPECT_TRUE(nav.front());
    nav.clear();
    static_cast<CMDIChildWnd*>(m_pResultado)->MDIActivate();
    Esvaziar();
    ASSERT_FALSE(nav.empty());
    EXPECT_FALSE(nav.back());
}

TEST(PassoCenario, StepsWithinTheSevenScenarios) {
    // Only the sign of the delta counts: 4 from 3 gives 4 and -5 from 3 gives 2. Zero counts as a
    // step down, so 0 from 3 also gives 2. At either end, 0 or 6, the scenario stays and the
    // result is false.
    struct Caso {
        int iDelta, s, sDepois;
        bool bMudou;
    } casos[] = {
        {1, 0, 1, true},   {-1, 1, 0, true},   {0, 3, 2, true},   {-5, 3, 2, true}, {4, 3, 4, true},
        {1, 6, 6, false},  {-1, 0, 0, false},  {0, 0, 0, false},  {1, 5, 6, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.iDelta) + " from " + std::to_string(c.s));
        int s = c.s;
        EXPECT_EQ(CResultadosView::PassoCenario(c.iDelta, s), c.bMudou);
        EXPECT_EQ(s, c.sDepois);
    }
}

TEST_F(ResultadosView, SpinStepsTheScenarioAndRebuildsOnlyWhenItMoves) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    auto* spin = dynamic_cast<ControleUpDown*>(v->m_spinCenario.GetWidget());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Minimo(), 0);
    EXPECT_EQ(spin->Maximo(), 6);
    // Opening the view has already rebuilt it, so the checks below count from here: six moves add
    // six, and the refused steps at both ends add nothing.
    const int nAntes = v->m_nConstrucoes;
    spin->Passo(-1); // already at the first scenario
    EXPECT_EQ(v->m_nCenario, 0);
    EXPECT_EQ(v->m_nConstrucoes, nAntes);
    for (int s = 1; s <= 6; ++s) {
        spin->Passo(+1);
        EXPECT_EQ(v->m_nCenario, s);
        EXPECT_EQ(spin->Posicao(), s);
        EXPECT_EQ(v->m_wndTitulo.GetWindowText(), std::string("Teste - ") + g_szNomesCenarios[s]);
    }
    EXPECT_EQ(v->m_nConstrucoes, nAntes + 6);
    spin->Passo(+1); // the last one
    EXPECT_EQ(v->m_nCenario, 6);
    EXPECT_EQ(v->m_nConstrucoes, nAntes + 6);
    spin->Passo(-1);
    EXPECT_EQ(v->m_nCenario, 5);
    EXPECT_EQ(estudo.Estudo().nCenario, 0); // the study's own scenario is never written
}

// ---------------------------------------------------------------- printing

// The page's text holds each of the texts in order.
::testing::AssertionResult EmOrdem(const std::string& pagina, const std::vector<std::string>& textos) {
    // The search resumes after each match, so "ano 1" then "ano 2" in "ano 1 ano 2" is found at 0
    // and 6, while the reverse order fails. Matching is by substring, and other text may stand
    // between the items.
    std::size_t pos = 0;
    for (const std::string& t : textos) {
        const std::size_t p = pagina.find(t, pos);
        if (p == std::string::npos) return ::testing::AssertionFailure() << "\"" << t << "\" missing after " << pos;
        pos = p + t.size();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ResultadosView, FiveYearsABandAndAllRowsOnEveryPage) {
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    MargensParaLinhas(v, 48);
    Imprimir(v);
    // A4 is 11906 twips wide (the PDF printer makes it 595 points, 11900 twips): about 8506
    // between the margins, where 3400 + 5 × 1000 fit and a sixth column does not.
    EXPECT_NEAR(v->m_nLarguraUtil, 8506, 6);
    EXPECT_EQ(v->m_nLarguraFixas, 3400);
    // The page was given 48 + 6.5 = 54.5 lines; the half is dropped and six go to the headings.
    // All 23 rows fit on one page, and 20 years at five a band make four bands.
    EXPECT_EQ(v->m_nLinhasPorPagina, 48);
    EXPECT_EQ(v->m_nPaginasLinhas, 1);
    EXPECT_EQ(v->m_nFaixas, 4);
    EXPECT_FALSE(v->m_fontTexto.Criada()); // every print job makes its fonts afresh
    // With QRX_CAPTURAS set to a folder, the printout is kept there to be looked at.
    if (const QByteArray pasta = qgetenv("QRX_CAPTURAS"); !pasta.isEmpty())
        QFile::copy(QString::fromStdString(servico.m_pdf), QDir(QString::fromLocal8Bit(pasta)).filePath("resultados_bandas.pdf"));
    // Comes after the checks on the view's own numbers, so those still run where the PDF cannot be
    // read back.
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 4);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string t = servico.Pagina(p);
        std::vector<std::string> ordem = {"Empreendimento: Usina Boa Vista", "Teste - Cenário Básico", "Descrição"};
        // Page p carries years 5(p - 1) + 1 to 5p: page 2 has 6 to 10.
        for (int a = 5 * (p - 1) + 1; a <= 5 * p; ++a) ordem.push_back("ano " + std::to_string(a));
        for (int l = 1; l <= 23; ++l) {
            ordem.push_back("linha " + std::to_string(l));
            for (int a = 5 * (p - 1) + 1; a <= 5 * p; ++a) ordem.push_back("L" + std::to_string(l) + "A" + std::to_string(a));
        }
        EXPECT_TRUE(EmOrdem(t, ordem));
        // A sixth year would stand last on the heading line, hence the line break in the search.
        // The check after it looks for the last year of the band before, such as L1A5 on page 2.
        EXPECT_EQ(t.find("ano " + std::to_string(5 * p + 1) + "\n"), std::string::npos);
        if (p > 1) {
            EXPECT_EQ(t.find("L1A" + std::to_string(5 * (p - 1)) + " "), std::string::npos);
        }
    }
}

TEST_F(ResultadosView, RowPagesOfABandComeBeforeTheNextBand) {
    VistaTeste::s_nAnos = 10;
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    MargensParaLinhas(v, 10);
    Imprimir(v);
    EXPECT_EQ(v->m_nLinhasPorPagina, 10);
    // 23 rows at ten a page need three pages, the last with three rows; ten years make two bands,
    // so six pages in all.
    EXPECT_EQ(v->m_nPaginasLinhas, 3);
    EXPECT_EQ(v->m_nFaixas, 2);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 6);
    struct Pagina {
        // The row pages run out before the band changes: pages 1 to 3 carry years 1 to 5, pages 4
        // to 6 years 6 to 10.
        int nPrimeiraLinha, nUltimaLinha, nPrimeiroAno;
    } paginas[6] = {{1, 10, 1}, {11, 20, 1}, {21, 23, 1}, {1, 10, 6}, {11, 20, 6}, {21, 23, 6}};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::string t = servico.Pagina(p + 1);
        const Pagina& e = paginas[p];
        std::vector<std::string> ordem = {"ano " + std::to_string(e.nPrimeiroAno), "ano " + std::to_string(e.nPrimeiroAno + 4)};
        for (int l = e.nPrimeiraLinha; l <= e.nUltimaLinha; ++l)
            ordem.push_back("L" + std::to_string(l) + "A" + std::to_string(e.nPrimeiroAno + 4));
        EXPECT_TRUE(EmOrdem(t, ordem));
        // The neighbouring rows must be absent, except before row 1 and after row 23, where there
        // are none. The space after the number keeps a longer number from matching.
        if (e.nPrimeiraLinha > 1) {
            EXPECT_EQ(t.find("linha " + std::to_string(e.nPrimeiraLinha - 1) + " "), std::string::npos);
        }
        if (e.nUltimaLinha < 23) {
            EXPECT_EQ(t.find("linha " + std::to_string(e.nUltimaLinha + 1) + " "), std::string::npos);
        }
    }
}

TEST_F(ResultadosView, APageTooShortForSevenLinesPrintsOneRowAPage) {
    VistaTeste::s_nLinhas = 3;
    VistaTeste::s_nAnos = 5;
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    // Room for five lines: fewer than the six heading lines and one row.
    AlturaEmLinhas(v, 5);
    Imprimir(v);
    // Five lines less six for the headings would be -1; the count is held at one, so printing
    // still advances and three rows take three pages.
    EXPECT_EQ(v->m_nLinhasPorPagina, 1);
    EXPECT_EQ(v->m_nPaginasLinhas, 3);
    EXPECT_EQ(v->m_nFaixas, 1);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 3);
    for (int p = 1; p <= 3; ++p) EXPECT_NE(servico.Pagina(p).find("L" + std::to_string(p) + "A5"), std::string::npos);
}

TEST_F(ResultadosView, NoDataRowsPrintOnePageOfHeadings) {
    VistaTeste::s_nLinhas = 0;
    VistaTeste::s_nAnos = 3;
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    Imprimir(v);
    // Zero rows would divide into zero pages; the count is held at one so that the headings still
    // come out.
    EXPECT_EQ(v->m_nPaginasLinhas, 1);
    EXPECT_EQ(v->m_nFaixas, 1);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 1);
    EXPECT_TRUE(EmOrdem(servico.Pagina(1), {"Empreendimento: Usina Boa Vista", "Teste - Cenário Básico", "Descrição", "ano 3"}));
}

TEST_F(ResultadosView, TheStudyHeaderPrintsWhenItsSwitchIsSet) {
    VistaTeste::s_nAnos = 3;
    RegistroEstudo& r = estudo.Estudo();
    r.bCabecalho = 1;
    r.bRodape = 1;
    r.bDataSistema = 0;
    // The record keeps its text in code page 1252, one byte a character, while the PDF is read
    // back and compared as UTF-8.
    cp1252::deUtf8("Laudo de Avaliação", r.szTitulo1);
    VistaTeste* v = AbrirVista();
    ASSERT_NE(v, nullptr);
    Imprimir(v);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 1);
    EXPECT_TRUE(EmOrdem(servico.Pagina(1), {"Laudo de Avaliação", "Empreendimento: Usina Boa Vista", "linha 23", "1"}));
}

} // namespace
