// The program: one application object, run by the platform.
#include "shell/CEstudo1View.h"
#include "shell/CQuorimexApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QGuiApplication::setDesktopFileName("quorimex");
    CQuorimexApp::ganchos().pViewEstudo = RUNTIME_CLASS(CEstudo1View);
    CQuorimexApp app;
    return ExecutarAplicacao(app);
}
