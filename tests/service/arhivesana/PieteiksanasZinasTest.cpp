#include "common/data/DarbaSledzene.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// What the login says of a data reduction killed in its middle: the hold once, which names the run and who
// runs it again, and no second line telling to run it again; the way back to its archive copy (the
// database's file, the engine's tools, the copy's path) to the administrator alone. Once the hold is gone
// and the run still unfinished, everyone is told to run it again, the administrator with the way back.
TEST(PieteiksanasZinas, TheHoldIsSaidOnceAndTheWayBackToTheCopyToTheAdministratorAlone) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    const QString vards = QStringLiteral("Datu attīrīšana uz 01.12.2026");
    db::Query(c, QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, AIZTURE, NEPABEIGTS, "
                                "KOPIJA) VALUES ('DATU_ATTIRISANA', :D, 1, 1, '/srv/zovade/ARH2026.FDB') "
                                "MATCHING (VEIDS)"))
        .setParam(u"D", vards)
        .exec();
    c.shared().commitRetaining();
    // the job's own window names the run with its way back, as before
    const QStringList darba = NepabeigtoDarbuZinas(c);
    ASSERT_EQ(darba.size(), 1);
    ASSERT_TRUE(darba[0].startsWith(NepabeigtaDarbaTeksts(vards) + QLatin1Char('\n')));
    const QString kopija = darba[0].section(QLatin1Char('\n'), 1);
    ASSERT_TRUE(kopija.contains(QLatin1String("gfix")) && kopija.contains(QLatin1String("ARH2026.FDB")));

    EXPECT_EQ(PieteiksanasZinas(c, true), (QStringList{AizturetaFirmaTeksts(vards), kopija}));
    EXPECT_EQ(PieteiksanasZinas(c, false), QStringList{AizturetaFirmaTeksts(vards)});

    c.executeImmediate(QStringLiteral("UPDATE O_DARBU_TURETAJI SET AIZTURE = 0"));
    c.shared().commitRetaining();
    EXPECT_EQ(PieteiksanasZinas(c, true),
              QStringList{NepabeigtaDarbaTeksts(vards) + QLatin1Char('\n') + kopija});
    EXPECT_EQ(PieteiksanasZinas(c, false), QStringList{NepabeigtaDarbaTeksts(vards)});
}
