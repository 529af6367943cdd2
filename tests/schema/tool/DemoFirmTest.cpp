#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

namespace {

int key(db::Connection& c, const char* insert) {
    db::Query q(c, QString::fromLatin1(insert));
    q.open();
    return q.field(0).asInt();
}

} // namespace

// The demo firm writes its rows with their own keys; a clerk's first new row of any kind must still
// get a free key (the first new goods item used to clash with the demo's item 11).
TEST(DemoFirm, FirstNewRowsGetFreeKeys) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    schema::fillDemo(c);
    const struct {
        const char* table;
        const char* insert;
    } cases[] = {
        {"N_KLPREC", "INSERT INTO N_KLPREC (ISPRGRUPA, GNOS) VALUES (2, 'Jauna prece') RETURNING ISN"},
        {"N_KLIENT", "INSERT INTO N_KLIENT (GNOS) VALUES ('Jauns klients') RETURNING ISN"},
        {"N_DEPART", "INSERT INTO N_DEPART (ISPARENT, GNOS) VALUES (0, 'Jauna nodaļa') RETURNING ISN"},
        {"N_AGENTS", "INSERT INTO N_AGENTS (ISPARENT, GNOS) VALUES (0, 'Jauns aģents') RETURNING ISN"},
        {"N_PRGRUP", "INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Jauna grupa') RETURNING ISN"},
    };
    for (const auto& k : cases) {
        const int max =
            db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM %1").arg(QLatin1String(k.table)));
        int isn = 0;
        EXPECT_NO_THROW(isn = key(c, k.insert)) << k.table;
        EXPECT_GT(isn, max) << k.table;
    }
}

// Any generator left behind its table's keys is moved past them; one already ahead stays where it is.
TEST(DemoFirm, GeneratorsMovePastWrittenKeysOnly) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    db::Query(c, QStringLiteral("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (500, 0, 'Importēta')"))
        .exec();
    db::Query(c, QStringLiteral("SET GENERATOR N_AGENTSGEN TO 9000")).exec();
    db::Query(c, QStringLiteral("EXECUTE PROCEDURE GENERATORS_PAST_KEYS")).exec();
    EXPECT_EQ(key(c, "INSERT INTO N_DEPART (ISPARENT, GNOS) VALUES (0, 'Jauna') RETURNING ISN"), 501);
    EXPECT_EQ(key(c, "INSERT INTO N_AGENTS (ISPARENT, GNOS) VALUES (0, 'Jauns') RETURNING ISN"), 9001);
}

// The demo firm prints as a real firm would: its own details and VAT rate, and waybill columns
// with prices and sums; every receiving waybill has its agent, as a saved one does.
TEST(DemoFirm, HasFirmDetailsColumnsAndWholeWaybills) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    schema::fillDemo(c);
    db::Query q(c,
                QStringLiteral("SELECT ISIORGNOS, ISIREGNR, ISINOD_NR, ISIORGADR, ISIBANKNOS, ISIBANKKODS, "
                               "ISINORREKINS, ISIIZRCENABEZPVN, ISIIZRSUMBEZPVN FROM N_ISI"));
    q.open();
    ASSERT_FALSE(q.eof());
    for (int i = 0; i < q.fieldCount(); ++i) {
        EXPECT_FALSE(q.field(i).asString().trimmed().isEmpty()) << i;
        EXPECT_NE(q.field(i).asString(), QStringLiteral("TOLVERN")) << i;
    }
    EXPECT_EQ(q.field(u"ISIIZRCENABEZPVN").asString(), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(db::scalar<double>(c, "SELECT DEF_PVN FROM N_ISI2"), 21.0);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM N_KLPREC WHERE ISN = 1"), 1);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_PAVADZ P JOIN N_AGENTS A ON P.ISAGENTS = A.ISN"),
              db::scalar<int>(c, "SELECT COUNT(*) FROM O_PAVADZ"));
}
