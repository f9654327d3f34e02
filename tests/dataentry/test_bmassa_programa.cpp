// The mass balance in the running program: while it is the active window the navigation
// bar is hidden; when it closes, the study's summary shows the bar again.
#include "dataentry/CBMassaFrame.h"
#include "dataentry/CBMassaView.h"

#include "model/EstudoTeste.h"
#include "shell/ProgramaEstudo.h"

#include <QTest>

namespace {

class BMassaPrograma : public ProgramaEstudo {};

TEST_F(BMassaPrograma, NavigationBarHiddenWhileTheBalanceIsActive) {
    PastaTemporaria pasta;
    const std::string caminho = pasta / "estudo.qrx";
    {
        EstudoTeste e;
        e.AdicionarProduto({1});
        e.AdicionarInsumoPrincipal({100});
        e.Balanco(0).adCoeficiente[0] = 1;
        e.Balanco(0).dCapacidade = 100;
        ASSERT_TRUE(e.Doc().OnSaveDocument(caminho));
    }
    auto* doc = dynamic_cast<CQuorimexDoc*>(m_pApp->OpenDocumentFile(caminho));
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    CNavegacaoBar* barra = Principal()->BarraNavegacao();
    ASSERT_TRUE(barra->Visivel()) << "the summary is active";
    CBMassaFrame* frame = CBMassaFrame::Abrir(doc);
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Principal()->MDIGetActive(), frame);
    EXPECT_FALSE(barra->Visivel());
    PromptsRoteirizados prompts;
    frame->OnClose();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->IsDestroying());
    EXPECT_TRUE(barra->Visivel());
}

} // namespace
