// The data grid in the running program: the study window's data command opens it for its
// kind; while it is the active window the navigation bar is hidden, and when it closes the
// study's summary shows the bar again.
#include "dataentry/CDadosFrame.h"
#include "dataentry/CExibirDados.h"

#include "model/EstudoTeste.h"
#include "shell/CChildFrame.h"
#include "shell/ProgramaEstudo.h"

#include <QTest>

namespace {

class GradePrograma : public ProgramaEstudo {};

TEST_F(GradePrograma, DataCommandOpensTheGridAndTheNavigationBarHidesWhileItIsActive) {
    PastaTemporaria pasta;
    const std::string caminho = pasta / "estudo.qrx";
    {
        EstudoTeste e;
        e.AdicionarProduto({1});
        e.AdicionarInsumoPrincipal({100});
        ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
    }
    auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(caminho));
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    CNavegacaoBar* barra = Principal()->BarraNavegacao();
    ASSERT_TRUE(barra->Visivel()) << "the summary is active";
    auto* estudoJanela = dynamic_cast<CChildFrame*>(Principal()->MDIGetActive());
    ASSERT_NE(estudoJanela, nullptr);
    estudoJanela->Executar(ID_DADOS_INSUMOS_PRINCIPAIS);
    QCoreApplication::processEvents();
    auto* frame = dynamic_cast<CDadosFrame*>(doc->m_pFrameDados);
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CExibirDados*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nTipoDado, TIPO_DADO_INSUMOS_PRINCIPAIS);
    EXPECT_EQ(Principal()->MDIGetActive(), frame);
    EXPECT_FALSE(barra->Visivel());
    {
        PromptsRoteirizados prompts;
        frame->OnClose();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->IsDestroying());
    EXPECT_EQ(doc->m_pFrameDados, nullptr);
    EXPECT_TRUE(barra->Visivel());
}

} // namespace
