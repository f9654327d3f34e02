// The reference and cost dialogs: the Ross–Heidecke table's texts, the replacement cost's parts
// and shares, and the maintenance cost against the ideal one, read from a study on disk.
#include "dataentry/JanelaEdicaoTeste.h"
#include "model/Depreciacao.h"
#include "model/NumeroTexto.h"
#include "results/CCustoManutencaoDlg.h"
#include "results/CCustoReedicaoDlg.h"
#include "results/CTabelaRossDlg.h"
#include "support/ExecucaoRoteirizada.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Linhas = std::vector<std::vector<std::string>>;

// The list's rows as the dialog shows them, while it runs.
Linhas LerLista(CListCtrl& l) {
    // The row count and the column count both come from the control, so a missing or extra row or
    // column makes a comparison with the expected table fail.
    Linhas r;
    for (int i = 0; i < l.GetItemCount(); ++i) {
        r.emplace_back();
        for (int c = 0; c < l.GetColumnCount(); ++c) r.back().push_back(l.GetItemText(i, c));
    }
    return r;
}

// Every column of the list shows whole inside it.
void ColunasCabem(CListCtrl& l) {
    auto* w = qobject_cast<QTreeWidget*>(l.GetWidget());
    ASSERT_NE(w, nullptr);
    int nLargura = 0;
    for (int c = 0; c < l.GetColumnCount(); ++c) nLargura += l.GetColumnWidth(c);
    // A frame is drawn on the left and on the right, so two frame widths come off the widget's
    // width. Columns summing to more than that would overflow the visible area.
    EXPECT_LE(nLargura, w->width() - 2 * w->frameWidth());
}

// Runs a dialog modally and returns the rows of its m_lista. The reading sits in the hook because
// it must happen while the dialog is running; DoModal returns only after the hook has answered. A
// null pTotal means the caller does not want the total line.
template <class D>
Linhas Executar(D& dlg, std::string* pTotal = nullptr) {
    Linhas linhas;
    ExecucaoRoteirizada hook([&](CDialog&) {
        // A fatal assertion in ColunasCabem leaves only that function, so the rows are still read
        // and the dialog still ends with IDOK.
        ColunasCabem(dlg.m_lista);
        linhas = LerLista(dlg.m_lista);
        // The requires test is settled at compile time, which lets the template accept dialogs
        // that have no m_wndTotal member.
        if constexpr (requires { dlg.m_wndTotal; })
            if (pTotal) *pTotal = dlg.m_wndTotal.GetWindowText();
        return IDOK;
    });
    dlg.DoModal();
    return linhas;
}

TEST(TabelaRoss, FixedTextsOfTheNineStates) {
    CTabelaRossDlg dlg;
    std::vector<std::string> linhas;
    ExecucaoRoteirizada hook([&](CDialog&) {
        for (long r = 0; r < dlg.m_grade.GetRows(); ++r) {
            std::string s;
            // The bar after each cell keeps the column limits visible: an empty first cell gives a
            // leading "|", and a text shifted to a neighbouring column no longer matches.
            for (long c = 0; c < dlg.m_grade.GetCols(); ++c) s += dlg.m_grade.GetCellText(r, c) + "|";
            linhas.push_back(s);
        }
        return IDOK;
    });
    dlg.DoModal();
    // One header row and nine states, from 1,0 to 5,0 in steps of 0,5. The half steps leave the
    // first column empty, so their lines begin with the bar.
    const std::vector<std::string> esperado = {
        "Condições Físicas|Classificação|Est.|Coef.|",
        "Não sofreu nem requer reparos|ÓTIMO|1,0|0,00%|",
        "|MUITO BOM|1,5|0,32%|",
        "Requer/recebeu pequenos reparos|BOM|2,0|2,52%|",
        "|INTERMÉDIO|2,5|8,09%|",
        "Requer reparos simples|REGULAR|3,0|18,10%|",
        "|DEFICIENTE|3,5|33,20%|",
        "Requer reparos importantes|MAU|4,0|52,60%|",
        "|MUITO MAU|4,5|75,20%|",
        "Valor de demolição (residual)|DEMOLIÇÃO|5,0|100,00%|",
    };
    EXPECT_EQ(linhas, esperado);
    // From here on the grid is read after DoModal has returned, so these checks depend on the grid
    // object keeping its layout and formats once the dialog has ended.
    EXPECT_EQ(dlg.m_grade.GetFixedRows(), 1);
    EXPECT_EQ(dlg.m_grade.GetColWidth(0), 2752);
    EXPECT_EQ(dlg.m_grade.GetColWidth(1), 1200);
    for (long c = 0; c < 4; ++c) EXPECT_TRUE(dlg.m_grade.GetCellBold(0, c));
    EXPECT_FALSE(dlg.m_grade.GetCellBold(1, 0));
    EXPECT_EQ(dlg.m_grade.GetGridColor(), GetSysColor(COLOR_INACTIVEBORDER));
}

// The whole table shows inside its grid: no column or row is cut off.
TEST(TabelaRoss, TheTableFitsItsGrid) {
    CTabelaRossDlg dlg;
    ExecucaoRoteirizada hook([&](CDialog&) {
        CMSHFlexGrid& g = dlg.m_grade;
        long nLargura = 0, nAltura = 0;
        for (long c = 0; c < g.GetCols(); ++c) nLargura += g.GetColWidth(c);
        for (long r = 0; r < g.GetRows(); ++r) nAltura += g.GetRowHeight(r);
        // Widths are added up in twips and converted to pixels once, so the rounding of single
        // columns does not pile up.
        EXPECT_LE(g.TwipsParaPixelsX(nLargura), g.width() - 2 * g.frameWidth());
        EXPECT_LE(g.TwipsParaPixelsY(nAltura), g.height() - 2 * g.frameWidth());
        return IDOK;
    });
    dlg.DoModal();
}

// The coefficients the improvements' depreciation uses, shown as the table shows them.
TEST(TabelaRoss, CoefficientsAreTheDepreciationTable) {
    CTabelaRossDlg dlg;
    std::vector<std::string> coeficientes;
    ExecucaoRoteirizada hook([&](CDialog&) {
        // Row 0 holds the headings, so rows 1 to 9 match entries 0 to 8 of the coefficient array;
        // column 3 is "Coef.".
        for (long r = 1; r < 10; ++r) coeficientes.push_back(dlg.m_grade.GetCellText(r, 3));
        return IDOK;
    });
    dlg.DoModal();
    ASSERT_EQ(coeficientes.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        char esperado[16];
        // Two decimals and a literal percent sign: 100 gives "100.00%", seven characters, well
        // within the buffer.
        std::snprintf(esperado, sizeof esperado, "%.2f%%", g_adCoeficientesHeidecke[i]);
        std::string s = esperado;
        // The table shows a decimal comma, so the point is swapped before comparing: "8.09%"
        // becomes "8,09%".
        for (char& ch : s)
            if (ch == '.') ch = ',';
        EXPECT_EQ(coeficientes[std::size_t(i)], s);
    }
}

class CustoReedicao : public ::testing::Test {
protected:
    // Sets the inputs of the five parts. Land is 1000 × 50 = 50 000, buildings are 90 % of 800 000
    // = 720 000 and the remaining 80 000 are installations; with 200 000 of equipment and no
    // "Enxoval" they add up to 1 050 000. R is stored separately as the total and is not derived
    // from the parts.
    void Montar(bool bCalculado, double R) {
        RegistroEstudo& r = estudo.Estudo();
        r.dAreaTerreno = 1000;
        r.dPrecoTerreno = 50;
        r.dValorEquipamentos = 200000;
        r.dValorBenfeitorias = 800000;
        r.dPercEdificacoes = 90;
        r.dValorEnxoval = 0;
        r.bCalculado = bCalculado ? 1 : 0;
        r.dValorReedicao = R;
    }
    EstudoTeste estudo;
};

TEST_F(CustoReedicao, PartsSharesAndTotal) {
    Montar(true, 1050000);
    CCustoReedicaoDlg dlg;
    // The document has to be set before DoModal, since the rows are read while the dialog runs.
    dlg.m_pDoc = &estudo.Doc();
    std::string total;
    const Linhas linhas = Executar(dlg, &total);
    // 19,0476... and 7,6190... are cut, not rounded: 19,04 and 7,61.
    const Linhas esperado = {{"Terreno", "50.000,00", "4,76"},
                             {"Equipamentos", "200.000,00", "19,04"},
                             {"Edificações", "720.000,00", "68,57"},
                             {"Instalações", "80.000,00", "7,61"},
                             {"Enxoval", "0,00", "0,00"}};
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(total, "1.050.000,00");
    EXPECT_EQ(dlg.m_lista.GetColumnWidth(0), 140);
    EXPECT_EQ(dlg.m_lista.GetColumnWidth(1), 120);
    EXPECT_EQ(dlg.m_lista.GetColumnWidth(2), 80);
    EXPECT_EQ(dlg.m_lista.GetColumnFormat(0), LVCFMT_LEFT);
    EXPECT_EQ(dlg.m_lista.GetColumnFormat(1), LVCFMT_RIGHT);
    EXPECT_EQ(dlg.m_lista.GetColumnFormat(2), LVCFMT_RIGHT);
}

// Three ways to have no usable total: the calculated flag off despite a good value, a total of
// zero and a negative one. The amounts still appear, because they come from the study's inputs;
// only the share column is blank and the total gives way to a text.
TEST_F(CustoReedicao, WithoutAValidValuationNoShares) {
    for (auto [bCalculado, R] : {std::pair{false, 1050000.0}, std::pair{true, 0.0}, std::pair{true, -5.0}}) {
        SCOPED_TRACE(std::to_string(bCalculado) + " " + std::to_string(R));
        Montar(bCalculado, R);
        CCustoReedicaoDlg dlg;
        dlg.m_pDoc = &estudo.Doc();
        std::string total;
        const Linhas linhas = Executar(dlg, &total);
        EXPECT_EQ(total, "Valores não Calculados");
        // Fatal on purpose: the next line indexes the second row.
        ASSERT_EQ(linhas.size(), 5u);
        EXPECT_EQ(linhas[1][1], "200.000,00");
        for (const auto& l : linhas) EXPECT_EQ(l[2], "");
    }
}

class CustoManutencao : public ::testing::Test {
protected:
    // A study on disk with the equipment rows given as (new cost, CF).
    void Montar(bool bCalculado, std::vector<std::pair<double, double>> equipamentos, double dRealizado) {
        // The lambda captures Montar's parameters by reference, so it is valid only until Montar
        // returns. Assigning the pointer replaces any earlier study, which lets one test call
        // Montar repeatedly.
        arquivo = std::make_unique<EstudoParaJanela>([&](EstudoTeste& e) {
            for (auto [custo, cf] : equipamentos) {
                RegistroItem& it = e.AdicionarEquipamento();
                it.adBase[7] = custo;
                it.adBase[8] = cf;
            }
            e.Estudo().bCalculado = bCalculado ? 1 : 0;
            e.Estudo().dCustoManutencaoRealizado = dRealizado;
        });
    }
    Linhas Executar() {
        CCustoManutencaoDlg dlg;
        dlg.m_pDoc = &arquivo->Doc();
        // The global qualifier is needed because this member function hides the template of the
        // same name.
        return ::Executar(dlg);
    }
    std::unique_ptr<EstudoParaJanela> arquivo;
};

// The ideal is 30 % of 100 000 = 30 000, so 15 000 realised is 50 %, and the last row is what is
// left to 100 %.
TEST_F(CustoManutencao, RealisedAgainstIdeal) {
    Montar(true, {{100000, 30}}, 15000);
    const Linhas linhas = Executar();
    const Linhas esperado = {{"Custo realizado c/Manutenção", "15.000,00", ""},
                             {"Custo ideal c/Manutenção", "30.000,00", ""},
                             {"% Realizado / Ideal", "", "50,00 %"},
                             {"% Não realizado c/ Manutenção", "", "50,00 %"}};
    EXPECT_EQ(linhas, esperado);
    // The lists it loaded are freed again.
    EXPECT_FALSE(arquivo->Doc().m_bListasCarregadas);
}

TEST_F(CustoManutencao, SeveralEquipmentAddUp) {
    // Ideal 100 000 × 30 % + 50 000 × 10 % = 35 000; 14 000 realised is 40 %.
    Montar(true, {{100000, 30}, {50000, 10}}, 14000);
    const Linhas linhas = Executar();
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[1][1], "35.000,00");
    EXPECT_EQ(linhas[2][2], "40,00 %");
    EXPECT_EQ(linhas[3][2], "60,00 %");
}

// The ideal cost is zero in both cases: in the first the flag is off although equipment exists, in
// the second the flag is on with an empty list. With no ideal to divide by, both percentages show
// zero, so "Não realizado" is not 100 % here.
TEST_F(CustoManutencao, NotCalculatedOrNoEquipmentGivesZeros) {
    for (bool bCalculado : {false, true}) {
        SCOPED_TRACE(bCalculado);
        if (bCalculado) Montar(true, {}, 15000);
        else Montar(false, {{100000, 30}}, 15000);
        const Linhas linhas = Executar();
        ASSERT_EQ(linhas.size(), 4u);
        EXPECT_EQ(linhas[0][1], "15.000,00");
        EXPECT_EQ(linhas[1][1], "0,00");
        EXPECT_EQ(linhas[2][2], "0,00 %");
        EXPECT_EQ(linhas[3][2], "0,00 %");
    }
}

TEST_F(CustoManutencao, ListsThatCannotBeReadShowTheRealisedCostAlone) {
    Montar(true, {{100000, 30}}, 15000);
    // The file's count of equipment now promises more rows than it holds.
    ASSERT_TRUE(arquivo->ContagemNoArquivo(QTD_EQUIPAMENTOS, 5000));
    const Linhas linhas = Executar();
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0][1], "15.000,00");
    // Joining the amount and percentage columns checks both at once: the result is empty only if
    // both are. Blank cells set a failed load apart from a true ideal of zero, which shows "0,00".
    for (int i = 1; i < 4; ++i) EXPECT_EQ(linhas[std::size_t(i)][1] + linhas[std::size_t(i)][2], "");
    EXPECT_FALSE(arquivo->Doc().m_bListasCarregadas);
}

} // namespace
