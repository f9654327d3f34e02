// The grid printout: rows in pages and columns in bands (all row pages of a band first), the
// title lines and the header row on every page, hidden columns left out, the study's header
// by its switch, and a printable height of fewer than seven lines; with the data grids' three
// fixed columns and with the result views' two.
#include "results/ImpressaoGrade.h"

#include "platform/Afx.h"

#include "support/ImpressaoPdfTeste.h"
#include "model/CQuorimexDoc.h"
#include "model/EstudoTeste.h"
#include "platform/core/Cp1252.h"
#include "platform/grid/CMSHFlexGrid.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// A view that prints its grid through the helper, as the data grids (three fixed columns) and
// the result views (two) do.
class ViewImpressaoTeste : public CView {
public:
    explicit ViewImpressaoTeste(int nFixas = CImpressaoGrade::COLUNAS_FIXAS_DADOS) : m_grade(this), m_impressao(nFixas) {}
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        CView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(MM_LOMETRIC);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        m_impressao.Iniciar(m_pDoc, pDC, pInfo, m_grade, int(m_grade.GetRows()) - 1, int(m_grade.GetCols()) - 1);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        m_impressao.Imprimir(m_pDoc, pDC, pInfo, m_grade, m_szSubtitulo);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override {
        m_nPaginasImpressas = m_impressao.Paginas();
        m_impressao.Terminar();
    }
    CMSHFlexGrid m_grade;
    CImpressaoGrade m_impressao;
    CQuorimexDoc* m_pDoc = nullptr;
    const char* m_szSubtitulo = nullptr;
    int m_nPaginasImpressas = 0;
};

constexpr int kPolegada = 1440;

class ImpressaoGrade : public ::testing::Test {
protected:
    void SetUp() override {
        RegistroEstudo& e = estudo.Estudo();
        cp1252::deUtf8("Usina Boa Vista", e.szNomeEmpreendimento);
        e.nMargemEsquerda = e.nMargemDireita = e.nMargemSuperior = e.nMargemInferior = kPolegada;
        e.bCabecalho = 0;
        e.bRodape = 0;
        view.m_pDoc = &estudo.Doc();
    }
    // nLinhas data rows; nColunas banded columns of 2 000 twips, titled "Coluna j", cells "Cj-Lr".
    void Montar(int nLinhas, int nColunas) {
        CMSHFlexGrid& g = view.m_grade;
        g.SetCols(3 + nColunas);
        g.SetRows(nLinhas + 1);
        g.SetColWidth(0, 200);
        g.SetColWidth(1, 566);
        g.SetColWidth(2, 2000);
        g.SetCellText(0, 1, "Dado");
        g.SetCellText(0, 2, "Produtos");
        for (int c = 0; c < nColunas; ++c) {
            g.SetColWidth(3 + c, 2000);
            g.SetCellText(0, 3 + c, "Coluna " + std::to_string(c));
        }
        for (int r = 1; r <= nLinhas; ++r) {
            g.SetCellText(r, 1, std::to_string(r));
            g.SetCellText(r, 2, "Item " + std::to_string(r));
            for (int c = 0; c < nColunas; ++c)
                g.SetCellText(r, 3 + c, "C" + std::to_string(c) + "-L" + std::to_string(r));
        }
    }
    void Imprimir() {
        ImpressaoInstalada inst(&servico);
        view.OnFilePrint();
    }

    EstudoTeste estudo;
    ViewImpressaoTeste view;
    PastaTemporaria pasta;
    ImpressaoPdfTeste servico{pasta / "grade.pdf"};
};

TEST_F(ImpressaoGrade, BandsOfColumnsFollowTheRowPages) {
    Montar(120, 6);
    Imprimir();
    const CImpressaoGrade& imp = view.m_impressao;
    // A4 less two inches across: the fixed columns and three banded ones fit.
    ASSERT_GT(imp.m_nLinhasPagina, 20);
    const int nPaginasLinhas = (120 + imp.m_nLinhasPagina - 1) / imp.m_nLinhasPagina;
    EXPECT_EQ(imp.m_nPaginasLinhas, nPaginasLinhas);
    EXPECT_EQ(imp.m_nFaixasColunas, 2);
    EXPECT_EQ(view.m_nPaginasImpressas, 2 * nPaginasLinhas);
    EXPECT_FALSE(imp.m_fonte8.Criada());
    int a = 0, b = 0;
    imp.CalcularFaixaColunas(0, a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    imp.CalcularFaixaColunas(1, a, b);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 8);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 2 * nPaginasLinhas);
    const int L = imp.m_nLinhasPagina;
    for (int p = 1; p <= 2 * nPaginasLinhas; ++p) {
        std::string t = servico.Pagina(p);
        const int nFaixa = (p - 1) / nPaginasLinhas;
        const int nPrimeira = ((p - 1) % nPaginasLinhas) * L + 1;
        const int nUltima = std::min(120, nPrimeira + L - 1);
        const int c0 = nFaixa * 3;
        SCOPED_TRACE("page " + std::to_string(p));
        // Title, header row, then the page's rows in order.
        std::size_t pos = t.find("Empreendimento: Usina Boa Vista");
        ASSERT_NE(pos, std::string::npos) << t;
        for (std::string s : {std::string("Dado"), std::string("Produtos"), "Coluna " + std::to_string(c0),
                              "Coluna " + std::to_string(c0 + 2)}) {
            pos = t.find(s, pos);
            ASSERT_NE(pos, std::string::npos) << s << "\n" << t;
        }
        for (int r : {nPrimeira, nUltima}) {
            std::string s = "C" + std::to_string(c0 + 2) + "-L" + std::to_string(r);
            pos = t.find(s, pos);
            ASSERT_NE(pos, std::string::npos) << s << "\n" << t;
        }
        EXPECT_EQ(t.find("Item " + std::to_string(nUltima + 1) + "\n"), std::string::npos);
        EXPECT_EQ(t.find("Coluna " + std::to_string(3 - c0)), std::string::npos) << "the other band";
        EXPECT_EQ(t.find("Balanço"), std::string::npos);
    }
}

TEST_F(ImpressaoGrade, FewerThanSevenLinesStillPrintOneRowPerPage) {
    Montar(3, 1);
    // The margins leave a printable height of about five lines.
    estudo.Estudo().nMargemSuperior = 7000;
    estudo.Estudo().nMargemInferior = 16839 - 7000 - 1000;
    Imprimir();
    EXPECT_EQ(view.m_impressao.m_nLinhasPagina, 1);
    EXPECT_EQ(view.m_nPaginasImpressas, 3);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 3);
    for (int p = 1; p <= 3; ++p) EXPECT_NE(servico.Pagina(p).find("C0-L" + std::to_string(p)), std::string::npos) << p;
}

TEST_F(ImpressaoGrade, HiddenColumnsTakeNoBandAndPrintNothing) {
    Montar(2, 4);
    view.m_grade.SetColWidth(4, 0);
    view.m_szSubtitulo = "Balanço de Massa";
    Imprimir();
    EXPECT_EQ(view.m_impressao.m_nFaixasColunas, 1);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    std::string t = servico.Pagina(1);
    std::size_t titulo = t.find("Empreendimento: Usina Boa Vista");
    ASSERT_NE(titulo, std::string::npos) << t;
    EXPECT_GT(t.find("Balanço de Massa"), titulo);
    EXPECT_EQ(t.find("Coluna 1"), std::string::npos);
    EXPECT_EQ(t.find("C1-L1"), std::string::npos);
    EXPECT_NE(t.find("C3-L2"), std::string::npos);
}

// Margins and widths from a damaged study file: the printout stays in int and its pages are
// what the rules give. Margins of INT_MIN leave a printable width of a whole page's reach (one
// band, one row page); INT_MAX leaves none (a band per column); widths of 1,5e9 twips, of the
// banded columns or of every column, give a band per banded column.
struct CasoDanificado {
    const char* nome;
    int nMargem;        // all four margins (0: the fixture's inch)
    long nLargura;      // banded columns' width (0: the fixture's 2 000 twips)
    bool bFixasLargas;  // the fixed columns too
    int nFaixas;
    bool bItemVisivel;  // the first row's name lands on the page
};

class ImpressaoDanificada : public ImpressaoGrade, public ::testing::WithParamInterface<CasoDanificado> {};

TEST_P(ImpressaoDanificada, PrintsWithoutOverflowInTheBandsTheRulesGive) {
    const CasoDanificado& c = GetParam();
    Montar(3, 4);
    RegistroEstudo& e = estudo.Estudo();
    if (c.nMargem) e.nMargemEsquerda = e.nMargemDireita = e.nMargemSuperior = e.nMargemInferior = c.nMargem;
    e.bCabecalho = e.bRodape = 1;
    for (long col = c.bFixasLargas ? 0 : 3; c.nLargura && col < view.m_grade.GetCols(); ++col)
        view.m_grade.SetColWidth(col, c.nLargura);
    Imprimir();
    const CImpressaoGrade& imp = view.m_impressao;
    EXPECT_EQ(imp.m_nFaixasColunas, c.nFaixas);
    EXPECT_EQ(imp.m_nPaginasLinhas, 1);
    EXPECT_EQ(view.m_nPaginasImpressas, c.nFaixas);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), c.nFaixas);
    EXPECT_EQ(servico.Pagina(1).find("Item 1") != std::string::npos, c.bItemVisivel) << servico.Pagina(1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ImpressaoDanificada,
                         ::testing::Values(CasoDanificado{"margens_int_min", INT_MIN, 0, false, 1, false},
                                           CasoDanificado{"margens_int_max", INT_MAX, 0, false, 4, false},
                                           CasoDanificado{"larguras_1_5e9", 0, 1'500'000'000L, false, 4, true},
                                           CasoDanificado{"todas_1_5e9", 0, 1'500'000'000L, true, 4, false},
                                           CasoDanificado{"int_max_e_1_5e9", INT_MAX, 1'500'000'000L, true, 4, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoGrade, StudysHeaderAndPageNumberFollowTheirSwitches) {
    Montar(2, 1);
    cp1252::deUtf8("Laudo de Avaliação", estudo.Estudo().szTitulo1);
    struct Caso {
        int bCabecalho, bRodape;
        bool bTitulo;
    } casos[] = {{0, 1, false}, {1, 0, true}, {1, 1, true}};
    for (const Caso& c : casos) {
        estudo.Estudo().bCabecalho = BYTE(c.bCabecalho);
        estudo.Estudo().bRodape = BYTE(c.bRodape);
        Imprimir();
        if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
        std::string t = servico.Pagina(1);
        std::size_t titulo = t.find("Laudo de Avaliação");
        EXPECT_EQ(titulo != std::string::npos, c.bTitulo) << c.bCabecalho << c.bRodape << "\n" << t;
        if (c.bTitulo) { EXPECT_LT(titulo, t.find("Empreendimento: Usina Boa Vista")); }
    }
}

// A result table: margin and label columns of 200 + 3 200 twips and nAnos year columns of
// 1 000, titled "Ano-01" ...; rows "Linha r" with cells "A<year>L<row>".
void MontarResultado(CMSHFlexGrid& g, int nLinhas, int nAnos) {
    auto dois = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    g.SetCols(2 + nAnos);
    g.SetRows(nLinhas + 1);
    g.SetColWidth(0, 200);
    g.SetColWidth(1, 3200);
    g.SetCellText(0, 1, "Discriminação");
    for (int a = 1; a <= nAnos; ++a) {
        g.SetColWidth(1 + a, 1000);
        g.SetCellText(0, 1 + a, "Ano-" + dois(a));
    }
    for (int r = 1; r <= nLinhas; ++r) {
        g.SetCellText(r, 1, "Linha " + dois(r));
        for (int a = 1; a <= nAnos; ++a) g.SetCellText(r, 1 + a, "A" + dois(a) + "L" + dois(r));
    }
}

// A4 less 1 700 twips each side: five years a band, so twenty years print in four bands, one
// page each, every page with all 23 rows, both label columns and the view's title line.
TEST_F(ImpressaoGrade, AResultTablePrintsFiveYearsABandUnderItsTwoLabelColumns) {
    ViewImpressaoTeste resultado(2);
    resultado.m_pDoc = &estudo.Doc();
    resultado.m_szSubtitulo = "Fluxo de Caixa - Cenário Básico";
    estudo.Estudo().nMargemEsquerda = estudo.Estudo().nMargemDireita = 1700;
    MontarResultado(resultado.m_grade, 23, 20);
    {
        ImpressaoInstalada inst(&servico);
        resultado.OnFilePrint();
    }
    const CImpressaoGrade& imp = resultado.m_impressao;
    ASSERT_GE(imp.m_nLinhasPagina, 23);
    EXPECT_EQ(imp.m_nFaixasColunas, 4);
    EXPECT_EQ(resultado.m_nPaginasImpressas, 4);
    if (!TemPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    ASSERT_EQ(servico.Paginas(), 4);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::string t = servico.Pagina(p);
        std::size_t pos = t.find("Empreendimento: Usina Boa Vista");
        ASSERT_NE(pos, std::string::npos) << t;
        pos = t.find("Fluxo de Caixa - Cenário Básico", pos);
        ASSERT_NE(pos, std::string::npos) << t;
        const int a0 = 5 * (p - 1) + 1;
        auto dois = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
        for (std::string s : {std::string("Discriminação"), "Ano-" + dois(a0), "Ano-" + dois(a0 + 4), std::string("Linha 01"),
                              "A" + dois(a0 + 4) + "L01", std::string("Linha 23"), "A" + dois(a0) + "L23"}) {
            pos = t.find(s, pos);
            ASSERT_NE(pos, std::string::npos) << s << "\n" << t;
        }
        if (a0 > 1) { EXPECT_EQ(t.find("Ano-" + dois(a0 - 1)), std::string::npos); }
        if (a0 + 5 <= 20) { EXPECT_EQ(t.find("Ano-" + dois(a0 + 5)), std::string::npos); }
    }
}

// A result table without rows still prints one page of its headings; one whose first year is
// wider than the page prints that year alone, then the others, and no page past the last.
TEST_F(ImpressaoGrade, AResultTableWithoutRowsOrWithAWideFirstYearPrintsWhatItHas) {
    struct Caso {
        int nLinhas;
        long nLarguraPrimeiroAno;
        int nPaginas;
    } casos[] = {{0, 1000, 1}, {2, 30000, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nLinhas);
        ViewImpressaoTeste resultado(2);
        resultado.m_pDoc = &estudo.Doc();
        MontarResultado(resultado.m_grade, c.nLinhas, 3);
        resultado.m_grade.SetColWidth(2, c.nLarguraPrimeiroAno);
        PastaTemporaria pastaCaso;
        ImpressaoPdfTeste pdf{pastaCaso / "resultado.pdf"};
        {
            ImpressaoInstalada inst(&pdf);
            resultado.OnFilePrint();
        }
        EXPECT_EQ(resultado.m_nPaginasImpressas, c.nPaginas);
        if (!TemPoppler()) continue;
        ASSERT_EQ(pdf.Paginas(), c.nPaginas);
        const std::string p1 = pdf.Pagina(1), fim = pdf.Pagina(c.nPaginas);
        EXPECT_NE(p1.find("Discriminação"), std::string::npos) << p1;
        EXPECT_NE(fim.find("Ano-02"), std::string::npos) << fim;
        EXPECT_NE(fim.find("Ano-03"), std::string::npos) << fim;
        // The wide year's page holds nothing of the others.
        if (c.nPaginas > 1) { EXPECT_EQ(p1.find("Ano-02"), std::string::npos) << p1; }
    }
}

} // namespace
