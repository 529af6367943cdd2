// The shop windows' runs that write: grey for a clerk who may only view the shop and the orders,
// enabled for ADMIN, and kept so when the window is activated again.
#include "exchange/etop/WWWE_TopForm.h"
#include "exchange/facepalm/WWWFacepalmForm.h"
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// One shop window of the table below: how to open it for a given session, and the object names of
// the buttons whose runs write. The buttons are looked up by these names, so a renamed button has
// to be renamed here too.
struct TiesibuLogs {
    const char* nosaukums;
    std::function<std::unique_ptr<TSavienotajaLogs>(const SesijasVide&)> atvert;
    std::vector<const char*> rakstosas; // the runs that write
};
} // namespace

// Opens the windows in turn for three rights texts and compares the writing buttons with what the
// user may do. The registry goes to a file in the temporary folder before a window is built, so
// the run leaves the real settings alone.
TEST(SavienotajaTiesibas, TheWritingRunsAreGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    const std::vector<TiesibuLogs> logi = {
        {"WooCommerce",
         [](const SesijasVide& v) { return std::make_unique<TWWWWooCommerce>(nullptr, v); },
         {"btExportZovade", "btExportAtlikumi", "btSanemt"}},
        {"Shopify",
         [](const SesijasVide& v) { return std::make_unique<TWWWShopify>(nullptr, v); },
         {"btExportZovade", "btSanemt"}},
        {"E-Top", [](const SesijasVide& v) { return std::make_unique<TWWWE_Top>(nullptr, v); }, {"btSanemt"}},
        {"PrestaShop",
         [](const SesijasVide& v) { return std::make_unique<TWWWPrestaShop>(nullptr, v); },
         {"btSanemt"}},
        {"Facepalm",
         [](const SesijasVide& v) { return std::make_unique<TWWWFacepalm>(nullptr, v); },
         {"btSanemt"}},
    };
    // var is the state expected of the buttons for this user.
    struct TiesibuLietotajs {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    // view only of the shops' own rights and of the orders; no rights at all; ADMIN
    for (const TiesibuLietotajs l :
         {TiesibuLietotajs{"SKATITAJS", "!V_TFFF!Y_TFFF54_TFFF17_TFFF", false},
          TiesibuLietotajs{"SKATITAJS", "", false}, TiesibuLietotajs{"ADMIN", "", true}}) {
        for (const TiesibuLogs& logs : logi) {
            SCOPED_TRACE(std::string(logs.nosaukums) + " " + l.vards + " '" + l.tiesibas + "'");
            // Declared before the window, so the session outlives the window that was opened with
            // it.
            const SesijasVide v = testlib::sesijaLietotajam(db.conn(), QString::fromLatin1(l.vards),
                                                            QString::fromLatin1(l.tiesibas), tmp.path());
            std::unique_ptr<TSavienotajaLogs> w = logs.atvert(v);
            testlib::showAndSettle(w.get());
            // The first pass sees the buttons as the window was shown, the second as activated()
            // left them. Rights applied only when the window is created would pass at 0 and could
            // fail at 1.
            for (int reize = 0; reize < 2; ++reize) {
                for (const char* vards : logs.rakstosas) {
                    auto* b = w->findChild<QPushButton*>(QLatin1String(vards));
                    // A missing button ends the test here, before the pointer is used on the next
                    // line.
                    ASSERT_NE(b, nullptr) << vards;
                    EXPECT_EQ(b->isEnabled(), l.var) << vards << " activation " << reize;
                }
                w->activated();
            }
            w->close();
        }
    }
}
