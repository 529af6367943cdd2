// The D365 window for a clerk who may only view the exchange: both runs grey, and a run reached
// anyway says the refusal in the window's log before the service is asked or a row is written.
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/d365/ExpD365Form.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ExpD365Tiesibas, AViewersRunsAreGreyAndRefusedInTheLog) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    for (const char* tiesibas : {"90_TFFF", ""}) {
        SCOPED_TRACE(tiesibas);
        const SesijasVide v = testlib::sesijaLietotajam(db.conn(), QStringLiteral("LIETOTAJS"),
                                                        QString::fromLatin1(tiesibas), tmp.path());
        TExpD365 w(nullptr, v);
        testlib::showAndSettle(&w);
        EXPECT_FALSE(w.btGETDatuApmaina->isEnabled());
        EXPECT_FALSE(w.btPOSTDatuApmaina->isEnabled());
        const testlib::TabuluNospiedums bija = testlib::nospiedums(db.conn());
        w.btGETDatuApmainaClick();
        ASSERT_GT(w.lstProcess->count(), 0);
        EXPECT_TRUE(w.lstProcess->item(w.lstProcess->count() - 1)
                        ->text()
                        .endsWith(AtteikumaZina(RakstitajaVeids::D365, Darbiba::Labot)));
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(db.conn())), QStringList());
    }
}
