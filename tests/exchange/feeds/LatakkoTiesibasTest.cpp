// The feeds window's status import rewrites the goods' statuses and its save the goods already in
// the catalogue: both grey for a clerk who may add goods and receiving waybills but not edit goods,
// and for a viewer; enabled for ADMIN.
#include "exchange/feeds/LatakkoImportsForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <gtest/gtest.h>

TEST(LatakkoTiesibas, TheStatusImportAndTheSaveNeedTheGoodsEditRight) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    struct Gadijums {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    for (const Gadijums g : {Gadijums{"PIEVIENOTAJS", "00_TFTF11_TTTT", false},
                             Gadijums{"SKATITAJS", "00_TFFF11_TFFF", false}, Gadijums{"ADMIN", "", true}}) {
        SCOPED_TRACE(std::string(g.vards) + " '" + g.tiesibas + "'");
        const SesijasVide v = testlib::sesijaLietotajam(db.conn(), QString::fromLatin1(g.vards),
                                                        QString::fromLatin1(g.tiesibas), tmp.path());
        TLatakkoImports w(nullptr, v);
        testlib::showAndSettle(&w);
        for (const char* poga : {"btImportTarvikStatusi", "btSave"}) {
            auto* b = w.findChild<QPushButton*>(QLatin1String(poga));
            ASSERT_NE(b, nullptr) << poga;
            EXPECT_EQ(b->isEnabled(), g.var) << poga;
        }
        w.close();
    }
}
