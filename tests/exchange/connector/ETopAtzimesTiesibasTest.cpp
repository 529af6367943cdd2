// The E-Top run marks each waybill and return it reported: the mark asks the exchange's own right.
#include "exchange/etop/ETopDati.h"
#include "platform/db/Sql.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"

// Inserts one waybill and one return, commits them, and hands a mark on each to the refusal helper
// under the ETop writer kind with the Labot action; then marks the return as administrator and
// reads FTP_STATUSS back as 1. The bool given to ETopAtzimetZinotu goes with the table of the key:
// false with O_PAVOUT, true with O_ATGPAV.
TEST(ETopAtzimesTiesibas, TheReportedMarkAsksTheExchangesRight) {
    testlib::TestDatabase db;
    const qint64 pz = db::insertReturning(
        db.conn(),
        QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (1, '01.03.2026') RETURNING ISN"));
    const qint64 atgr = db::insertReturning(
        db.conn(),
        QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, DATUMS) VALUES (1, '01.03.2026') RETURNING ISN"));
    db.conn().shared().commitRetaining();
    testlib::atteiktasRakstisanas(
        db.conn(), testlib::administrators(),
        {{"a waybill reported", RakstitajaVeids::ETop, Darbiba::Labot,
          [&](const Lietotajs& l) { ETopAtzimetZinotu(db.conn(), l, false, int(pz)); }},
         {"a return reported", RakstitajaVeids::ETop, Darbiba::Labot,
          [&](const Lietotajs& l) { ETopAtzimetZinotu(db.conn(), l, true, int(atgr)); }}});
    // The permitted case: with full rights the same call must change the row.
    ETopAtzimetZinotu(db.conn(), testlib::administrators(), true, int(atgr));
    EXPECT_EQ(db::scalar<int>(db.conn(), QStringLiteral("SELECT FTP_STATUSS FROM O_ATGPAV WHERE ISN = :I"),
                              {{"I", atgr}}),
              1);
}
