// The web shop window's runs that write: the lists (the shop's marks) and the receipt (orders) grey
// for a clerk who may only view them, also after the export kind is changed; enabled for ADMIN.
#include "exchange/eshop/WWWEksportsForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <gtest/gtest.h>

TEST(WWWEksportsTiesibas, TheWritingRunsAreGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    struct Gadijums {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    for (const Gadijums g : {Gadijums{"SKATITAJS", "97_TFFF17_TFFF", false}, Gadijums{"SKATITAJS", "", false},
                             Gadijums{"ADMIN", "", true}}) {
        SCOPED_TRACE(std::string(g.vards) + " '" + g.tiesibas + "'");
        SesijasVide v;
        v.c = &db.conn();
        v.lietotajs.LietotajaVards = QString::fromLatin1(g.vards);
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        v.izvadesMape = tmp.path() + QLatin1Char('/');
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
                EXPECT_EQ(b->isEnabled(), g.var) << vards << " kind " << veids;
            }
        }
        w.close();
    }
}
