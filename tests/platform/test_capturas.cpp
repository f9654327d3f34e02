// The main window and a dialog from a template, drawn: each picture must show its parts
// (menu bar, toolbar pictures, status bar, the controls in their places). With QRX_CAPTURAS
// set to a folder the pictures are also written there to be looked at.
#include "platform/Dialogo.h"
#include "support/qt/JanelasTeste.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using T = TipoControle;
// The lambda is called on the spot, so the template is registered during static initialisation,
// before a test asks for dialog 9002. Positions and sizes are in dialog units, which
// RetanguloDialogo turns into pixels.
RegistroRecurso g_amostra([] {
    ModeloDialogo m;
    m.nId = 9002;
    m.titulo = "Dados do Empreendimento";
    m.cx = 260;
    m.cy = 140;
    // The order counts. The spin control 1105 has UDS_AUTOBUDDY, which takes the control before
    // it, the edit 1104, as its partner, so its own position can stay at 0, 0. WS_GROUP on 1109
    // starts the group that 1110 belongs to.
    m.controles = {
        {1100, T::Grupo, "Empreendimento", 5, 4, 250, 70, 0},
        {1101, T::Texto, "&Nome:", 12, 18, 40, 8, 0},
        {1102, T::Edicao, "Cooperativa Agroindustrial", 55, 16, 190, 12, WS_TABSTOP | WS_BORDER},
        {1103, T::Texto, "Horizonte (anos):", 12, 36, 60, 8, 0},
        {1104, T::Edicao, "20", 75, 34, 30, 12, ES_NUMBER | WS_TABSTOP},
        {1105, T::UpDown, "", 0, 0, 10, 12, UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS},
        {1106, T::Texto, "Cenário:", 120, 36, 35, 8, 0},
        {1107, T::ComboLista, "", 158, 34, 87, 60, WS_TABSTOP},
        {1108, T::Caixa, "Cabeçalho nas páginas", 12, 54, 100, 10, WS_TABSTOP},
        {1109, T::Radio, "Reais", 130, 54, 40, 10, WS_GROUP | WS_TABSTOP},
        {1110, T::Radio, "Dólares", 180, 54, 50, 10, 0},
        {1111, T::TextoCentro, "Taxa de remuneração: 12,00 %", 5, 84, 250, 10, SS_SUNKEN},
        {IDOK, T::BotaoPadrao, "OK", 90, 118, 50, 14, WS_TABSTOP},
        {IDCANCEL, T::Botao, "Cancelar", 145, 118, 50, 14, WS_TABSTOP},
        {1112, T::Botao, "&Ajuda", 200, 118, 50, 14, WS_TABSTOP},
    };
    return m;
}());

void Salvar(const QImage& img, const char* nome) {
    // An unset variable and an empty one are treated alike: nothing is written.
    QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

// Whether a rectangle of the picture holds anything but one colour.
bool TemDesenho(const QImage& img, const QRect& r) {
    // The first pixel is the reference, so r must hold at least one pixel and lie inside the
    // picture. QRect's bottom() and right() are the last row and column inside it, hence the <= in
    // the loops.
    QRgb primeiro = img.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != primeiro) return true;
    return false;
}

TEST(Capturas, MainFrameWithBarsAndAMaximisedChild) {
    janelas_teste::Ambiente amb(9176);
    CMDIFrameWnd& f = *amb.m_pPrincipal;
    f.setWindowTitle("Quorimex");
    ASSERT_NE(f.CriarBarra(59392, 131, "Padrão"), nullptr);
    ASSERT_NE(f.CriarBarra(32853, 198, "Edição"), nullptr);
    ASSERT_NE(f.CriarBarra(32903, 188, "Ferramentas"), nullptr);
    // The first three bars share a row and the fourth starts a new one.
    f.addToolBarBreak();
    ASSERT_NE(f.CriarBarra(32843, 265, "Opções"), nullptr);
    f.CriarBarraStatus({59137, 59138, 59139});
    f.SetMessageText("Pronto");
    f.resize(900, 600);
    // An empty path opens a new document, which gives the frame the active child that the next
    // line maximises.
    amb.m_app.OpenDocumentFile("");
    f.MDIGetActive()->ActivateFrame(SW_SHOWMAXIMIZED);
    // Set after the document is open, because an active child can bring its own menu bar. The four
    // menus counted below are those of menu 131.
    f.DefinirMenu(131);
    // Runs the update handlers, so the toolbar is drawn with its buttons enabled or greyed as they
    // would be in use.
    amb.m_app.OnIdle(0);
    QImage img = f.grab().toImage();
    Salvar(img, "principal.png");
    QToolBar* padrao = f.Barra(59392);
    // The bar's corner is mapped to the frame, since the picture is addressed in the frame's
    // coordinates.
    EXPECT_TRUE(TemDesenho(img, QRect(padrao->mapTo(&f, QPoint(0, 0)), padrao->size())));
    EXPECT_TRUE(TemDesenho(img, QRect(f.menuBar()->pos(), f.menuBar()->size())));
    ASSERT_FALSE(f.statusBar()->isHidden());
    EXPECT_GT(f.statusBar()->y(), f.height() / 2);
    EXPECT_TRUE(TemDesenho(img, QRect(f.statusBar()->pos(), f.statusBar()->size())));
    EXPECT_EQ(f.menuBar()->actions().size(), 4);

    // On a real display, the whole screen with a second, restored child.
    QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty() && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        // Restored from the maximised state, so that both children can be seen at once.
        f.MDIGetActive()->ActivateFrame(SW_SHOWNORMAL);
        amb.m_app.OpenDocumentFile("");
        f.move(0, 0);
        QTest::qWait(300);
        std::system(("import -window root " + pasta.toStdString() + "/tela.png").c_str());
    }
}

TEST(Capturas, SampleDialogFromItsTemplate) {
    CDialog d(9002);
    QImage img;
    // DoModal calls this in place of waiting for a user. The picture is taken inside it, while the
    // dialog is shown, and the value returned stands for the button that ended the dialog.
    auto antes = CDialog::InstalarExecucaoModal([&](CDialog& dlg) {
        // The template carries no items for the combo, so one is added and selected to have text
        // in the picture.
        dlg.Controle<CComboBox>(1107)->AddString("Básico");
        dlg.Controle<CComboBox>(1107)->SetCurSel(0);
        dlg.show();
        img = dlg.grab().toImage();
        dlg.hide();
        return IDCANCEL;
    });
    d.DoModal();
    // The handler is shared by all dialogs and refers to the local img, so it must not stay
    // installed after this test.
    CDialog::InstalarExecucaoModal(antes);
    Salvar(img, "dialogo.png");
    UnidadesBase b = d.Base();
    // The template's 260 x 140 units become pixels through the dialog's base units. grab() returns
    // device pixels, hence the factor for scaled displays.
    EXPECT_EQ(img.size(), RetanguloDialogo(b, 0, 0, 260, 140).size() * img.devicePixelRatio());
    // Each button sits where the template puts it and shows its caption.
    QRect ok = RetanguloDialogo(b, 90, 118, 50, 14);
    EXPECT_EQ(d.ControleFilho(IDOK)->geometry(), ok);
    // Four pixels are cut from each side so that the button's frame does not count as drawing,
    // which leaves the caption.
    EXPECT_TRUE(TemDesenho(img, ok.adjusted(4, 4, -4, -4)));
    EXPECT_TRUE(static_cast<QPushButton*>(d.ControleFilho(IDOK))->isDefault());
}

} // namespace

namespace {

TEST(Capturas, EditBarWithItsBitmapButtons) {
    janelas_teste::Ambiente amb(9176);
    amb.m_app.OpenDocumentFile("");
    CMDIChildWnd* filho = amb.m_pPrincipal->MDIGetActive();
    filho->ActivateFrame(SW_SHOWMAXIMIZED);
    CDialogBar barra;
    ASSERT_TRUE(barra.Create(filho, 257, CBRS_TOP, AFX_IDW_DIALOGBAR));
    // AutoLoad is given just the id and the bar, so the bitmap's name has to stand in the caption
    // before the call, as in MFC.
    for (auto [id, nome] : {std::pair{1111u, "IDB_ENTER1"}, std::pair{1112u, "IDB_ADICIONAR"}, std::pair{1113u, "IDB_EXCLUIR"}}) {
        barra.GetDlgItem(id)->SetWindowText(nome);
        // Lives for one turn of the loop, yet the picture must still be on the button when the bar
        // is drawn further down.
        CBitmapButton b;
        ASSERT_TRUE(b.AutoLoad(id, &barra));
    }
    barra.GetDlgItem(1104)->SetWindowText("Linha 1 - Produto");
    barra.GetDlgItem(1001)->SetWindowText("Farinha de trigo");
    QImage img = barra.grab().toImage();
    Salvar(img, "barra_edicao.png");
    EXPECT_TRUE(TemDesenho(img, barra.ControleFilho(1112)->geometry()));
    // The bar is a local object, and a Qt parent deletes its children. Detaching it keeps the
    // child frame from deleting it.
    barra.setParent(nullptr);
}

} // namespace
