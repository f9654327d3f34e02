// The report window in the running program: the summary written into its view, under the main
// window's format bar, with its ruler; the view's context menu and the page-setup dialog of
// a report without a study. Pictures go to QRX_CAPTURAS.
#include "ProgramaEstudo.h"

#include "editor/CDocChildFrame.h"
#include "editor/CMargensDlg.h"
#include "editor/CRelatorioView.h"
#include "model/EstudoTeste.h"
#include "platform/richtext/CRichEditDoc.h"
#include "resources/Recursos.h"
#include "shell/ResumoEstudo.h"
#include "support/qt/JanelaRelatorio.h"

#include <QDir>
#include <QMenu>
#include <QSet>
#include <QToolBar>

#include <cstring>

namespace {

// Does nothing when QRX_CAPTURAS is unset or empty, so the tests run the same checks with or
// without pictures. The result of the save is not checked.
void Salvar(const QImage& img, const char* nome) {
    QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

// Counts the distinct colours on a grid of every third pixel each way, so the result can fall
// below the true number. A 1100 by 800 image gives 367 by 267 samples. A picture of one flat
// colour gives 1 and an empty image 0, which is how the tests tell a drawn window from a blank
// one.
int Cores(const QImage& img) {
    QSet<QRgb> cores;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) cores.insert(img.pixel(x, y));
    return int(cores.size());
}

class DocRelatorio : public CRichEditDoc {};

class RelatorioJanela : public ProgramaEstudo {
protected:
    void SetUp() override {
        ProgramaEstudo::SetUp();
        RegistroEstudo& r = m_estudo.Estudo();
        // The accented letters are single Latin-1 bytes. A hex escape takes in every hex digit
        // after it; the letters that follow here, n and o, are not hex digits, so the literal
        // needs no splitting.
        std::strcpy(r.szNomeEmpreendimento, "Latic\xEDnio S\xE3o Jos\xE9");
        std::strcpy(r.szDataCriacao, "05/11/2013");
        for (int i = 0; i < 3; ++i) m_estudo.AdicionarProduto({100});
        m_estudo.AdicionarInsumoPrincipal({10});
        for (int i = 0; i < 4; ++i) m_estudo.AdicionarEquipamento({1});
        r.dTaxaRemuneracao = 12;
        r.dTaxaRisco = 2;
        r.nCenario = 1;
        r.bCalculado = 1;
        r.dValorReedicao = 2500000.25;
        m_pFrame = AbrirJanelaRelatorio(m_doc);
        ASSERT_NE(m_pFrame, nullptr);
        m_pFrame->ActivateFrame();
        m_pView = dynamic_cast<CRelatorioView*>(m_pFrame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
        m_doc.SetTitle("Relatorio1");
        m_pFrame->OnEstadoBarras(1, 2);
        // The summary goes straight into the view's control, without the Resultados command, so
        // the view must exist by now.
        CDestinoControle destino(m_pView->GetRichEditCtrl());
        EscreverResumoEstudo(m_estudo.Doc(), destino);
        Principal()->resize(1100, 800);
        QCoreApplication::processEvents();
    }
    // A fatal failure in SetUp skips the test body but still runs TearDown, hence the null check.
    // The window goes before the base takes the program down and before m_doc, a member that lives
    // until the fixture is destroyed.
    void TearDown() override {
        if (m_pFrame) m_pFrame->DestroyWindow();
        QCoreApplication::processEvents();
        ProgramaEstudo::TearDown();
    }
    EstudoTeste m_estudo;
    DocRelatorio m_doc;
    CDocChildFrame* m_pFrame = nullptr;
    CRelatorioView* m_pView = nullptr;
};

TEST_F(RelatorioJanela, PictureOfTheReportWithItsRulerAndFormatBar) {
    CRichEditCtrl& c = m_pView->GetRichEditCtrl();
    // An empty selection at the start keeps highlighting out of the picture.
    c.SetSel(0, 0);
    QCoreApplication::processEvents();
    Principal()->AtualizarBarras();
    m_pFrame->OnIdleUpdateCmdUI();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pFrame->m_wndRegua.isVisible());
    EXPECT_TRUE(Principal()->m_wndFormatacao.m_comboNome.isEnabled()); // the report view is active
    const QImage img = Principal()->grab().toImage();
    EXPECT_GT(Cores(img), 8);
    Salvar(img, "relatorio.png");
    Salvar(m_pFrame->m_wndRegua.grab().toImage(), "relatorio_regua.png");
}

TEST_F(RelatorioJanela, ATextReportHidesTheFormatBarAndTheRulerAndARichOneGetsThemBack) {
    QToolBar* barra = Principal()->Barra(32839);
    ASSERT_NE(barra, nullptr);
    // Calls come in pairs: 0 with the type being left, then 1 with the type taken up. Type 2 has
    // been in force since SetUp.
    m_pFrame->OnEstadoBarras(0, 2);
    m_pFrame->OnEstadoBarras(1, 5);
    // isHidden reads the widget's own state, whether or not its parent is on screen.
    EXPECT_TRUE(barra->isHidden());
    EXPECT_TRUE(m_pFrame->m_wndRegua.isHidden());
    EXPECT_EQ(m_pFrame->IconeAtual(), 201u);
    m_pFrame->OnEstadoBarras(0, 5);
    m_pFrame->OnEstadoBarras(1, 2); // Word 6's layout, saved with both shown
    EXPECT_FALSE(barra->isHidden());
    EXPECT_FALSE(m_pFrame->m_wndRegua.isHidden());
    EXPECT_EQ(m_pFrame->IconeAtual(), 193u);
}

TEST_F(RelatorioJanela, PictureOfTheContextMenu) {
    QMenu menu;
    for (const ItemMenu& it : m_pView->GetContextMenu(SEL_TEXT)) {
        if (it.tipo == ItemMenu::Separador) menu.addSeparator();
        else menu.addAction(QString::fromStdString(it.texto).replace("&", ""));
    }
    // The menu is drawn without being popped up, so it is sized by hand first.
    menu.adjustSize();
    const QImage img = menu.grab().toImage();
    EXPECT_GT(Cores(img), 2);
    Salvar(img, "relatorio_contexto.png");
}

TEST_F(RelatorioJanela, PictureOfTheMarginsDialog) {
    CMargensDlg dlg(m_pView);
    dlg.m_nEsquerda = dlg.m_nDireita = 1700;
    dlg.m_nSuperior = dlg.m_nInferior = 1440;
    // Must be in place before DoModal: the lambda stands in for the user, takes the picture and
    // ends the dialog with Cancel.
    ExecucaoRoteirizada execucao([&](CDialog& d) -> int {
        d.GetWidget()->adjustSize();
        Salvar(d.GetWidget()->grab().toImage(), "relatorio_margens.png");
        return IDCANCEL;
    });
    dlg.DoModal();
}

} // namespace
