// A whole study made in the running program as a user makes it: File New, every data kind
// filled through its grid (the product typed cell by cell, the rest pasted from a
// spreadsheet's clipboard text with bare line feeds), the mass balance typed and its
// critical input chosen from its list, each window saved or closed with Sim, Calcular with
// both presses, the study closed and reopened. Its economic values must be the ones the
// engine computes on the same rows built in memory.
#include "dataentry/EstudoCompleto.h"

namespace {

TEST_F(EstudoCompleto, TypedPastedCalculatedAndReopenedValuesAsTheEngineOnTheSameRows) {
    Novo("completo.qrx");
    if (HasFatalFailure()) return;

    // ---- the product, typed cell by cell; Enter moves right, empty cells are passed over
    {
        CExibirDados* v = AbrirGrade(ID_DADOS_PRODUTOS);
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->m_nLinhas, 1) << "an empty kind opens with its first blank row";
        CMSHFlexGrid& g = v->Grade();
        EXPECT_EQ(g.GetRow(), 1);
        EXPECT_EQ(g.GetCol(), 2);
        const Linha& l = kProdutoDigitado.linhas[0];
        Digitar(g, v->Editor(), l.szNome);
        Digitar(g, v->Editor(), l.szUnidade);
        const char* digitados[14] = {"1.000", "10", "20", "", "", "", "", "30,5", "25", "5", "", "20", "50", "30"};
        for (int i = 0; i < 14; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(g.GetCol(), i + 4);
            if (!*digitados[i]) {
                g.setFocus();
                QTest::keyClick(&g, Qt::Key_Return);
                QCoreApplication::processEvents();
                continue;
            }
            Digitar(g, v->Editor(), digitados[i], i < 13);
        }
        EXPECT_EQ(v->m_nLinhas, 1) << "the last cell is committed without adding a row";
        EXPECT_EQ(g.GetCellText(1, 2), "Leite");
        EXPECT_EQ(g.GetCellText(1, 4), "1.000,00");
        EXPECT_EQ(g.GetCellText(1, 11), "30,50");
        EXPECT_EQ(g.GetCellText(1, 17), "30,00%");
        FecharGrade(true);
    }

    // ---- every other kind pasted from the menu, each grid saved before Fechar
    for (const Bloco& b : kColados) {
        ColarBloco(b, false, true);
        if (HasFatalFailure()) return;
    }

    // ---- the mass balance: coefficients and maximum share typed, the critical input chosen
    {
        CBMassaView* v = AbrirBalanco();
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->m_nInsumos, 2);
        CMSHFlexGrid& g = v->m_wndGrade;
        g.SetRow(1);
        g.SetCol(4);
        Digitar(g, v->Editor(), "2");
        Digitar(g, v->Editor(), "0,5");
        ASSERT_EQ(g.GetCol(), v->ColunaPercMaximo());
        Digitar(g, v->Editor(), "80");
        EscolherInsumoCritico(*v, 1, kBalancoDigitado.nInsumoCritico);
        EXPECT_EQ(g.GetCellText(1, v->ColunaInsumoCritico()), "Soro");
        EXPECT_EQ(g.GetCellText(1, v->ColunaRendimento()), "2,0000");
        EXPECT_EQ(g.GetCellText(1, v->ColunaCapacidade()), "8.000");
        FecharBalanco();
    }

    Calcular();
    EstudoTeste ref;
    std::vector<const Bloco*> blocos = {&kProdutoDigitado};
    for (const Bloco& b : kColados) blocos.push_back(&b);
    MontarReferencia(ref, m_novo, blocos, {kBalancoDigitado});
    ReabrirEComparar(ref);
    EXPECT_GT(ref.Estudo().dValorReedicao, 0);
}

TEST_F(EstudoCompleto, PastedWithCtrlVClosedWithSimCalculatedAndReopenedAsTheEngine) {
    Novo("colado.qrx");
    if (HasFatalFailure()) return;
    PreencherSegundoEstudo();
    if (HasFatalFailure()) return;
    Calcular();
    EstudoTeste ref;
    std::vector<const Bloco*> blocos;
    for (const Bloco& b : kSegundoEstudo) blocos.push_back(&b);
    MontarReferencia(ref, m_novo, blocos, {std::begin(kBalancoColado), std::end(kBalancoColado)});
    ReabrirEComparar(ref);
}

} // namespace
