// The finance system's export writes the exported marks: grey for a clerk who may only view it, even
// with a kind ticked and after the window is activated again; enabled for ADMIN.
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(HorizonTiesibas, TheExportIsGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    testlib::katramLietotajam(db.conn(), tmp.path(), "33_TFFF", [&](const SesijasVide& v, bool var) {
        TExpQuivo w(nullptr, [v] { return v; });
        testlib::showAndSettle(&w);
        w.chkHorizonSanem->setChecked(true);
        EXPECT_EQ(w.btHorizonExports->isEnabled(), var);
        w.chkHorizonIzrakst->setChecked(true);
        EXPECT_EQ(w.btHorizonExports->isEnabled(), var);
        w.close();
    });
}
