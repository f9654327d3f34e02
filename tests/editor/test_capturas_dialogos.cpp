// The editor's dialogs drawn: every control inside the dialog and none over another (group
// boxes hold theirs). With QRX_CAPTURAS set to a folder the pictures are written there.
#include "AplicacaoTeste.h"
#include "editor/CConfigurarPaginaDlg.h"
#include "editor/CDataHoraDlg.h"
#include "editor/CMargensDlg.h"
#include "editor/CParagrafoDlg.h"
#include "editor/CTabulacaoDlg.h"
#include "model/EstudoTeste.h"
#include "support/ExecucaoRoteirizada.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The dialog is shown first because isVisible() is false for the children of a hidden one, and the
// checks would then run over an empty list. An empty QRX_CAPTURAS counts as unset, so no picture
// is written.
void VerificarDesenho(CDialog& d, const char* nome) {
    d.show();
    QImage img = d.grab().toImage();
    QByteArray pasta = qgetenv("QRX_CAPTURAS");
    if (!pasta.isEmpty()) img.save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
    const QRect area = d.rect();
    std::vector<QWidget*> controles;
    // Only direct children are taken, since geometry() is relative to the parent and can be
    // compared with d.rect() and between siblings only at this level.
    for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) controles.push_back(w);
    for (QWidget* w : controles) {
        EXPECT_TRUE(area.contains(w->geometry())) << nome << ": " << IdControle(w);
        if (qobject_cast<QGroupBox*>(w)) continue;
        for (QWidget* o : controles) {
            if (o != w && !qobject_cast<QGroupBox*>(o)) {
                EXPECT_FALSE(w->geometry().intersects(o->geometry())) << nome << ": " << IdControle(w) << " / " << IdControle(o);
            }
        }
    }
    d.hide();
}

TEST(CapturasDialogos, TheEditorDialogsAreLaidOutInside) {
    AplicacaoTeste app(1);
    EstudoTeste estudo;
    ExecucaoRoteirizada exec([&](CDialog& d) {
        // The string made here lives until the call ends, so the pointer passed as nome stays
        // valid for the whole of VerificarDesenho.
        VerificarDesenho(d, ("dialogo" + std::to_string(d.IdModelo()) + ".png").c_str());
        return IDCANCEL;
    });
    PARAFORMAT pf;
    pf.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    pf.wAlignment = PFA_LEFT;
    pf.dxStartIndent = 1136;
    // A hanging indent: the left indent is 1136 - 568 = 568 twips (1 cm) and the first line starts
    // another 568 further in.
    pf.dxOffset = -568;
    pf.cTabCount = 3;
    pf.rgxTabs[0] = 568;
    pf.rgxTabs[1] = 1420;
    pf.rgxTabs[2] = 2840;
    CParagrafoDlg paragrafo(pf);
    paragrafo.m_nQuebra = 1;
    paragrafo.DoModal();
    CTabulacaoDlg tabulacao(pf);
    tabulacao.DoModal();
    CDataHoraDlg dataHora;
    dataHora.DoModal();
    CMargensDlg margens;
    margens.m_nSuperior = margens.m_nInferior = 1440;
    margens.m_nEsquerda = margens.m_nDireita = 1700;
    margens.DoModal();
    CConfigurarPaginaDlg pagina;
    pagina.m_pDoc = &estudo.Doc();
    pagina.DoModal();
}

} // namespace
