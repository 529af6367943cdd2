// The web shop window's runs that write: the lists (the shop's marks) and the receipt (orders) grey
// for a clerk who may only view them, also after the export kind is changed; enabled for ADMIN.
#include "exchange/eshop/WWWEksportsForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <gtest/gtest.h>

TEST(WWWEksportsTiesibas, TheWritingRunsAreGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    testlib::katramLietotajam(db.conn(), tmp.path(), "97_TFFF17_TFFF", [&](const SesijasVide& v, bool var) {
        TWWWEksports w(nullptr, v);
        testlib::showAndSettle(&w);
        for (int veids : {-1, 1, 2}) {
            if (veids >= 0) {
                w.rdExpTips->setItemIndex(veids);
                w.rdExpTipsClick();
            }
            for (const char* vards : {"btSutitKlasif", "btSanemt"}) {
                auto* b = w.findChild<QPushButton*>(QLatin1String(vards));
                ASSERT_NE(b, nullptr) << vards;
                EXPECT_EQ(b->isEnabled(), var) << vards << " kind " << veids;
            }
        }
        w.close();
    });
}

// The receipt takes the buyers in through the shop exchange before their orders: a clerk who may make
// orders but not work the shop exchange has it grey, as the run would refuse.
TEST(WWWEksportsTiesibas, TheReceiptNeedsTheShopExchangesRightToo) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    const SesijasVide v = testlib::sesijaLietotajam(db.conn(), QStringLiteral("PASUTITAJS"),
                                                    QStringLiteral("97_TFFF17_TTTT"), tmp.path());
    TWWWEksports w(nullptr, v);
    testlib::showAndSettle(&w);
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("btSanemt"))->isEnabled());
    w.close();
}
