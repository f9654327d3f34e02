// The program: one application object, run by the platform.
#include "shell/CChildFrame.h"
#include "shell/CQuorimexApp.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    // A file that reaches the size limit must fail its write, so the save is reported as
    // failed, instead of the signal ending the program with the study unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qapp(argc, argv);
    QGuiApplication::setDesktopFileName("quorimex");
    LigarJanelasEstudo();
    CQuorimexApp app;
    return ExecutarAplicacao(app);
}
