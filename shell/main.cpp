// The program: one application object, run by the platform.
#include "shell/CChildFrame.h"
#include "shell/CQuorimexApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QGuiApplication::setDesktopFileName("quorimex");
    LigarJanelasEstudo();
    CQuorimexApp app;
    return ExecutarAplicacao(app);
}
