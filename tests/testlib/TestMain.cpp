#include "platform/db/Connection.h"
#include "platform/ui/Application.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test binary runs with a real QApplication on the offscreen platform,
// so widget tests and plain tests share one main(). Weak: a program that must run without a widget
// application brings its own.
__attribute__((weak)) int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // the program's own application object, so events reach windows as they do in the program
    ui::Application app(argc, argv);
    // Each test binary keeps its settings in a file of its own, so binaries running at once never
    // read each other's values and the developer's own settings stay untouched.
    QTemporaryDir iestatijumi;
    // (through the environment, so a test that resets the file and the programs tests start keep it)
    if (qEnvironmentVariableIsEmpty("ZOVADE_REGISTRY_FILE"))
        qputenv("ZOVADE_REGISTRY_FILE", iestatijumi.filePath(QStringLiteral("Kalnavo.ini")).toLocal8Bit());
    // Likewise a temporary folder of its own: files the code puts in the temporary folder under a
    // fixed name (label exports and the like) are never written by two binaries at once. The
    // processes a test starts inherit it.
    QTemporaryDir laicigie;
    // the folder it was made in stays known: files a test hands a program run under another user's id
    // go there, since the binary's own is closed to others
    if (qEnvironmentVariableIsEmpty("ZOVADE_TEST_KOPIGA_TMPDIR"))
        qputenv("ZOVADE_TEST_KOPIGA_TMPDIR", QDir::tempPath().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("ZOVADE_TEST_TMPDIR")) {
        qputenv("ZOVADE_TEST_TMPDIR", laicigie.path().toLocal8Bit());
        qputenv("TMPDIR", laicigie.path().toLocal8Bit());
    }
    // A test's database is a few hundred pages; the configured cache (64 MB an attachment) was cleared
    // and freed at every attach, a third of a database test's time.
    db::setCachePages(128);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
