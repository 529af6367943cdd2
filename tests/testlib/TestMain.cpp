#include "platform/db/Connection.h"
#include "platform/ui/Application.h"
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// ZOVADE_TEST_DALA="k/n" runs only the k-th of n parts of the program's cases, so that CTest runs a
// long program as n tests side by side. The cases of one parameter (a window of the sweep: its walks,
// a later one reading what an earlier one recorded) stay in one part, in their order; each case, or
// parameter, goes to the part with the fewest cases so far. Every process of the program divides the
// same list alike, and a new case lands in some part by itself.
void tikaiDala() {
    const QByteArray d = qgetenv("ZOVADE_TEST_DALA");
    if (d.isEmpty()) return;
    // a program a case starts (itself, on one case) runs what it is told, in any part
    qunsetenv("ZOVADE_TEST_DALA");
    bool ok1 = false, ok2 = false;
    const QList<QByteArray> kn = d.split('/');
    const int k = kn.value(0).toInt(&ok1), n = kn.size() == 2 ? kn.value(1).toInt(&ok2) : 0;
    if (!ok1 || !ok2 || n < 1 || k < 1 || k > n) {
        std::fprintf(stderr, "ZOVADE_TEST_DALA=%s: expected k/n with 1 <= k <= n\n", d.constData());
        std::exit(2);
    }
    // the groups in the order they first come, each with its cases
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    std::map<std::string, size_t> grupas;
    std::vector<std::vector<std::string>> gadijumi;
    for (int s = 0; s < u.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& ts = *u.GetTestSuite(s);
        for (int t = 0; t < ts.total_test_count(); ++t) {
            const ::testing::TestInfo& ti = *ts.GetTestInfo(t);
            const std::string suite = ti.test_suite_name(), nosaukums = ti.name();
            std::string grupa = suite + '.' + nosaukums;
            if (ti.value_param()) {
                // "Izvelne/AdminaApsekosana.OpensFits…/Apmaksas1": its instantiation and parameter
                const auto a = suite.find('/'), b = nosaukums.rfind('/');
                grupa = (a == std::string::npos ? std::string() : suite.substr(0, a)) + '/' +
                        (b == std::string::npos ? nosaukums : nosaukums.substr(b + 1));
            }
            const auto [it, jauna] = grupas.try_emplace(grupa, gadijumi.size());
            if (jauna) gadijumi.emplace_back();
            gadijumi[it->second].push_back(suite + '.' + nosaukums);
        }
    }
    // each group to the part with the fewest cases so far
    std::vector<size_t> skaits(size_t(n), 0);
    std::string citas;
    for (const std::vector<std::string>& g : gadijumi) {
        const size_t dala = size_t(std::min_element(skaits.begin(), skaits.end()) - skaits.begin());
        skaits[dala] += g.size();
        if (dala == size_t(k - 1)) continue;
        for (const std::string& c : g)
            citas += ':' + c;
    }
    if (citas.empty()) return;
    // the other parts' cases added to the negative patterns of the filter given
    std::string filtrs = GTEST_FLAG_GET(filter);
    if (filtrs.find('-') == std::string::npos)
        filtrs += '-' + citas.substr(1);
    else
        filtrs += citas;
    GTEST_FLAG_SET(filter, filtrs);
}

} // namespace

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
    tikaiDala();
    return RUN_ALL_TESTS();
}
