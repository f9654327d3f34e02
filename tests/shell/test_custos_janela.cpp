// The costs and taxes window from the running program: the study window's command 32915
// opens it in the study's slot, and the next window the study opens closes it.
#include "ProgramaEstudo.h"
#include "results/CCustosTView.h"

#include <QPointer>

#include <cstdlib>
#include <string>

namespace {

// ProgramaEstudo supplies the running program, its folder and the study windows; this class just
// gives the tests a suite of their own.
class CustosJanela : public ProgramaEstudo {};

TEST_F(CustosJanela, TheCommandOpensTheViewInItsSlotAndTheNextWindowClosesIt) {
    const char* pasta = std::getenv("QRX_FIXTURES");
    // The study is copied first, so that the shared fixture stays untouched.
    GravarBytes(m_pasta / "itens.qrx", LerBytes(std::string(pasta ? pasta : "tests/fixtures") + "/estudo_2p_1i.qrx"));
    auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(m_pasta / "itens.qrx"));
    ASSERT_NE(doc, nullptr);
    CChildFrame* janela = JanelasEstudo().back();

    CCmdUI ui;
    ui.m_nID = ID_CUSTOS_TOTAL;
    // The command must be enabled before it is sent.
    ASSERT_TRUE(ui.DoUpdate(janela, true));
    EXPECT_TRUE(ui.m_bEnabled);

    janela->SendMessage(WM_COMMAND, ID_CUSTOS_TOTAL);
    ASSERT_NE(doc->m_pFrameCustoTotal, nullptr);
    auto* view = dynamic_cast<CCustosTView*>(doc->m_pFrameCustoTotal->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_wndTitulo.GetWindowText(),
              std::string("Custos Fixos e Variáveis - ") + g_szNomesCenarios[doc->m_pEstudo->nCenario]);
    const int nItens = doc->m_pInsumosPrincipais->GetSize() + doc->m_pDemaisInsumos->GetSize() +
                       doc->m_pCustosVariaveis->GetSize() + doc->m_pCustosFixos->GetSize();
    // One row for each item in the four lists, plus 37 that do not depend on the study's items.
    EXPECT_EQ(view->m_grade.GetRows(), nItens + 37);
    EXPECT_EQ(view->m_grade.GetCellText(view->m_nLinhaTotal, 1), "Custo Total");

    // The QPointer turns null by itself if the widget is deleted. Deletion may come later, so a
    // window already being destroyed passes too, but the document's pointer must be cleared at
    // once.
    QPointer<QWidget> custos(doc->m_pFrameCustoTotal->GetWidget());
    janela->SendMessage(WM_COMMAND, ID_DADOS_PRODUTOS);
    EXPECT_TRUE(custos.isNull() || JanelaDe(custos)->IsDestroying());
    EXPECT_EQ(doc->m_pFrameCustoTotal, nullptr);
    EXPECT_NE(doc->m_pFrameDados, nullptr);
}

} // namespace
