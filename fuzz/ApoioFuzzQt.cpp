#include "fuzz/ApoioFuzzQt.h"

#include "fuzz/ApoioFuzz.h"

#include <QApplication>
#include <QStandardPaths>

namespace fuzz {

void IniciarQt(char** argv) {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static int nArgs = 1;
    // Never destroyed: the fuzzer ends the process with exit(), after which Qt cannot
    // take its windows down in order.
    new QApplication(nArgs, argv);
    SemPerguntas();
}

} // namespace fuzz
