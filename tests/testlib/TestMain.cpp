#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test binary runs with a real QApplication on the offscreen platform,
// so widget tests and plain tests share one main().
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each test binary keeps its settings in a file of its own, so binaries running at once never
    // read each other's values and the developer's own settings stay untouched.
    QTemporaryDir iestatijumi;
    // (through the environment, so a test that resets the file and the programs tests start keep it)
    if (qEnvironmentVariableIsEmpty("ZOVADE_REGISTRY_FILE"))
        qputenv("ZOVADE_REGISTRY_FILE", iestatijumi.filePath(QStringLiteral("Kalnavo.ini")).toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
