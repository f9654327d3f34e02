// The options sheet (each page), the button message box and the colour menu, drawn: each
// picture must show its parts. With QRX_CAPTURAS set to a folder the pictures are written
// there to be looked at.
#include "editor/CCaixaMensagemDlg.h"
#include "editor/CMenuCores.h"
#include "editor/COpcoesSheet.h"
#include "editor/janelas/AmbienteEditor.h"
#include "platform/Prompts.h"
#include "resources/ids.h"
#include "support/ExecucaoRoteirizada.h"

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Windows are drawn into images with grab() and judged by the number of distinct colours and by
// whether the controls fit inside their parent. The dialogs are grabbed inside the scripted modal
// run, after show(), and the menu while it is popped up. Each image then goes to Salvar, which
// writes nothing when QRX_CAPTURAS is unset or empty.
void Salvar(const QImage& img, const QString& nome) {
    QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

// How many colours a picture holds (a blank one has one).
int Cores(const QImage& img) {
    QSet<QRgb> cores;
    // One pixel in four is sampled, so a colour confined to odd rows or columns is not counted.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) cores.insert(img.pixel(x, y));
    return int(cores.size());
}

using Capturas = AmbienteEditor;

TEST_F(Capturas, OptionsSheetEveryPage) {
    m_app.m_opcoesWrite.m_estadoBarras.m_barras = {{59392, false, 4}, {32839, true, 4}, {59393, true, 0}};
    COpcoesSheet s(IDS_OPCOES, nullptr, 0);
    ExecucaoRoteirizada exec([&](CDialog&) {
        s.show();
        for (int i = 0; i < s.GetPageCount(); ++i) {
            EXPECT_TRUE(s.SetActivePage(i));
            QImage img = s.grab().toImage();
            EXPECT_GT(Cores(img), 4) << i;
            // Every control of the page lies inside it.
            const QRect pagina = s.GetPage(i)->rect();
            for (QWidget* w : s.GetPage(i)->findChildren<QWidget*>()) {
                // findChildren also returns nested widgets, whose geometry is relative to their
                // own parent; those without a control id are passed over.
                if (!IdControle(w)) continue;
                EXPECT_TRUE(pagina.contains(w->geometry())) << i << " " << IdControle(w);
            }
            Salvar(img, QString("opcoes_%1.png").arg(i));
        }
        return IDCANCEL;
    });
    s.DoModal();
}

TEST_F(Capturas, MessageBoxWithThreeButtons) {
    ServicoPromptsQt qt;
    ServicoPrompts* pAnterior = prompts::instalar(&qt);
    // Captured by reference, so one script serves both boxes; the name has to be set before each
    // call.
    QString nome;
    {
        ExecucaoRoteirizada exec([&](CDialog& d) {
            auto& c = dynamic_cast<CCaixaMensagemDlg&>(d);
            c.show();
            QImage img = c.grab().toImage();
            EXPECT_GT(Cores(img), 4);
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.rect().contains(c.Botao(i)->geometry())) << i;
            Salvar(img, nome);
            return IDCANCEL;
        });
        nome = "caixa_mensagem.png";
        CCaixaMensagemDlg::ExibirMensagem(
            "O relatório foi aberto no formato Write, que não pode ser gravado.\nEm que formato deseja salvá-lo?",
            "Quorimex", "&Rich Text\n&Word 6\nCancelar", MB_ICONQUESTION, 0, 2);
        std::string longo;
        for (int i = 0; i < 12; ++i) longo += "Este relatório contém objetos e figuras que o formato escolhido não guarda. ";
        nome = "caixa_mensagem_longa.png";
        CCaixaMensagemDlg::ExibirMensagem(longo, "Quorimex", "&Sim\n&Não\nCancelar", MB_ICONEXCLAMATION, 0, 2);
    }
    prompts::instalar(pAnterior);
}

TEST_F(Capturas, ColourMenu) {
    CMenuCores menu;
    QMenu* m = menu.Menu();
    m->popup(QPoint(0, 0));
    // Highlights the tenth item, so the picture shows a selected entry among the plain ones.
    m->setActiveAction(m->actions().at(9));
    QImage img = m->grab().toImage();
    m->hide();
    // Seventeen items at more than 10 pixels each on average make over 170.
    EXPECT_GT(img.height(), 17 * 10);
    EXPECT_GT(Cores(img), 17);
    Salvar(img, "menu_cores.png");
}

} // namespace
