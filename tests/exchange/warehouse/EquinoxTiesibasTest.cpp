// The Equinox orders' export writes the orders' sent marks: grey for a clerk who may only view the
// exchange, enabled for ADMIN.
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <gtest/gtest.h>

TEST(EquinoxTiesibas, TheOrdersExportIsGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    testlib::katramLietotajam(db.conn(), tmp.path(), "!=_TFFF", [&](const SesijasVide& v, bool var) {
        TExpEquinox w(nullptr, [v] { return v; });
        testlib::showAndSettle(&w);
        EXPECT_EQ(w.btSanemsana->isEnabled(), var);
        w.close();
    });
}
