// The TikiTaka export writes the registers' exchange marks: its run is grey for a clerk who may only
// view the exchange and enabled for ADMIN, while the other register kinds of its tab stay enabled.
#include "exchange/devices/ExpKaseSvariForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/KomanduLietotaji.h"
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
    testlib::katramLietotajam(db.conn(), tmp.path(), "32_TFFF", [&](const SesijasVide& v, bool var) {
        TExpKaseSvari w(nullptr, v);
        testlib::showAndSettle(&w);
        auto* poga = w.findChild<QPushButton*>(QStringLiteral("btPosMK95_96"));
        ASSERT_NE(poga, nullptr);
        w.findChild<QRadioButton*>(QStringLiteral("rdTikiTakaPay"))->click();
        EXPECT_EQ(poga->isEnabled(), var);
        // a register kind that writes nothing stays offered
        w.findChild<QRadioButton*>(QStringLiteral("rdCHDPos_New"))->click();
        EXPECT_TRUE(poga->isEnabled());
        w.close();
    });
}
