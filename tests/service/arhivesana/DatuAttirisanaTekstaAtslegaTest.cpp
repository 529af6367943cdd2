#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "schema/tool/Schema.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/TestDatabase.h"

// An import has written a waybill number starting with a tab, below every blank-padded comparison with
// an empty text: the run after a stopped one reads its indexes whole and ends, its stock that of a rebuild.
TEST(DatuAttirisanaTekstaAtslega, AWaybillNumberStartingWithATabDoesNotHoldTheRerun) {
    testlib::TestDatabase t;
    auto& c = t.conn();
    schema::fillDemo(c);
    c.shared().commit();
    {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        c.executeImmediate(QStringLiteral("UPDATE O_PAVADZ SET NR_PAVADZ = ASCII_CHAR(9) || NR_PAVADZ WHERE "
                                          "ISN = (SELECT MAX(ISN) FROM O_PAVADZ)"),
                           tr.get());
    }
    ASSERT_EQ(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ STARTING WITH "
                                                "ASCII_CHAR(9)")),
              1);
    AttirisanasParametri p;
    p.datums = QDate(2026, 1, 1);
    attirisana::ApturPieRindas a(QStringLiteral("Dzēšu noliktavas kustības līdz"));
    EXPECT_THROW(Attirit(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, a), core::Cancelled);
    c.shared().commit();
    ui::RecordingProgress atkal;
    try {
        Attirit(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, atkal);
    } catch (const core::Error& e) {
        FAIL() << "the rerun refused: " << e.message().toStdString();
    }
    c.shared().commit();
    EXPECT_EQ(
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
    testlib::atlikumiKaParbuve(c);
}
