// main of the GUI tests: one QApplication on the offscreen platform, settings and standard
// folders in test mode, then every GoogleTest case.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("QuorimexTestes");
    QApplication::setApplicationName("Quorimex");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
