#include "app/Logi.h"
#include "common/data/Accessors.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of a library in a folder of its own reaches the main menu's table and opens by its name,
// though nothing in app/ names it: linking the library is all it takes.
TEST(Registracija, ALibrarysWindowReachesTheMenuWithoutTheShellNamingIt) {
    VisiLogi();
    const std::vector<QString> b = RegistretasBibliotekas();
    EXPECT_NE(std::find(b.begin(), b.end(), QStringLiteral("test_paraugs_logi")), b.end());
    // the shell's libraries register themselves the same way
    for (const char* v : {"documents_sanemsana", "exchange_warehouse", "service_riki"})
        EXPECT_NE(std::find(b.begin(), b.end(), QString::fromLatin1(v)), b.end()) << v;

    LogaIeraksts* rinda = AtrastLogu(QStringLiteral("Paraugs1"));
    ASSERT_TRUE(rinda && rinda->pieeja);
    EXPECT_EQ(rinda->logs, QStringLiteral("TParaugs"));
    const std::unique_ptr<QWidget> w(rinda->pieeja(nullptr));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("Paraugs"));
    // a lower library opens it by name, and gets the same window
    RegistretLogusZemakajiem();
    EXPECT_EQ(OpenWindow(Window("Paraugs"), nullptr), w.get());
}

} // namespace
