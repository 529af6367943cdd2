// The TikiTaka export writes the registers' exchange marks: its run is grey for a clerk who may only
// view the exchange and enabled for ADMIN, while the other register kinds of its tab stay enabled.
#include "exchange/devices/ExpKaseSvariForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(TikiTakaTiesibas, TheExportIsGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    struct Gadijums {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    for (const Gadijums g : {Gadijums{"SKATITAJS", "32_TFFF", false}, Gadijums{"SKATITAJS", "", false},
                             Gadijums{"ADMIN", "", true}}) {
        SCOPED_TRACE(std::string(g.vards) + " '" + g.tiesibas + "'");
        SesijasVide v;
        v.c = &db.conn();
        v.lietotajs.LietotajaVards = QString::fromLatin1(g.vards);
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        v.izvadesMape = tmp.path() + QLatin1Char('/');
        TExpKaseSvari w(nullptr, v);
        testlib::showAndSettle(&w);
        auto* poga = w.findChild<QPushButton*>(QStringLiteral("btPosMK95_96"));
        ASSERT_NE(poga, nullptr);
        w.findChild<QRadioButton*>(QStringLiteral("rdTikiTakaPay"))->click();
        EXPECT_EQ(poga->isEnabled(), g.var);
        // a register kind that writes nothing stays offered
        w.findChild<QRadioButton*>(QStringLiteral("rdCHDPos_New"))->click();
        EXPECT_TRUE(poga->isEnabled());
        w.close();
    }
}
