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

// The demo firm has a history every report can show: each document kind of its two months,
// December 2025 and January 2026, a waybill made from an order, cash and bank payments with waybills
// left unpaid. Its lines carry the discount and markup 0 a window stores, so no purchase value comes
// out empty; no stock goes below 0, the current stock is what its documents give, and each
// document's totals are its lines' as the totals procedures compute them.
TEST(DemoFirm, HistoryOfTwoMonthsAgreesWithItself) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    schema::fillDemo(c);
    const struct {
        const char* what;
        const char* sql;
        int count;
    } kinds[] = {
        {"receipts", "SELECT COUNT(*) FROM O_PAVADZ", 6},
        {"sales waybills", "SELECT COUNT(*) FROM O_PAVOUT", 10},
        {"transfers", "SELECT COUNT(*) FROM O_PARPAV", 3},
        {"returns to a supplier", "SELECT COUNT(*) FROM O_ATGPAV WHERE FROM_WHAT = 1", 1},
        {"repricing acts", "SELECT COUNT(*) FROM O_PARCPV WHERE COALESCE(PZ_VEIDS, 0) = 0", 1},
        {"promotions", "SELECT COUNT(*) FROM O_PARCPV WHERE PZ_VEIDS = 1", 1},
        {"stock-taking acts", "SELECT COUNT(*) FROM O_PRATL_PAV", 1},
        {"buyers' orders", "SELECT COUNT(*) FROM O_PASPAV WHERE PIEGADPIRCEJS = 2", 2},
        {"orders made into a waybill",
         "SELECT COUNT(*) FROM O_PASPAV H WHERE H.ATKR_FLAG = 2 AND EXISTS (SELECT 1 FROM O_PAVOUT W "
         "WHERE W.PASUT_NR = H.NR_PAVADZ AND W.ISKLIENT = H.ISKLIENT)",
         1},
        {"cash payments",
         "SELECT COUNT(*) FROM O_APMAKS A JOIN O_APMKONTI K ON K.ISN = A.ISAPMAKSVEIDS WHERE K.BANKAKASECITS "
         "= 1",
         4},
        {"bank payments",
         "SELECT COUNT(*) FROM O_APMAKS A JOIN O_APMKONTI K ON K.ISN = A.ISAPMAKSVEIDS WHERE K.BANKAKASECITS "
         "= 0",
         6},
        {"unpaid sales waybills", "SELECT COUNT(*) FROM O_PAVOUT WHERE COALESCE(APMAKS_SUM, 0) < KOPSUMMA",
         4},
        {"unpaid receipts", "SELECT COUNT(*) FROM O_PAVADZ WHERE COALESCE(APMAKS_SUM, 0) < KOPSUMMA", 3},
        {"documents outside the two months",
         "SELECT (SELECT COUNT(*) FROM O_PAVADZ WHERE DAT_SANEM < '01.12.2025' OR DAT_SANEM >= '01.02.2026') "
         "+ "
         "(SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.12.2025' OR DATUMS >= '01.02.2026') FROM "
         "RDB$DATABASE",
         0},
        {"lines with an empty discount or markup",
         "SELECT (SELECT COUNT(*) FROM O_PRECE WHERE ATLAIDE IS NULL) + (SELECT COUNT(*) FROM O_PRCOUT WHERE "
         "PIECENOJ IS NULL) + (SELECT COUNT(*) FROM O_ATGPRC WHERE PIECENOJ IS NULL) + (SELECT COUNT(*) FROM "
         "O_PASPRC WHERE ATLAIDE IS NULL) FROM RDB$DATABASE",
         0},
        {"lines without a purchase price",
         "SELECT (SELECT COUNT(*) FROM O_PRCOUT WHERE NOT IEP_CENA > 0) + (SELECT COUNT(*) FROM O_PARPRC "
         "WHERE "
         "NOT CENA > 0) + (SELECT COUNT(*) FROM O_PRATL_PRC WHERE NOT IEP_CENA > 0) FROM RDB$DATABASE",
         0},
        // (the unapproved waybill takes its goods from the unapproved stock, which goes below 0 alone)
        {"stock below 0",
         "SELECT COUNT(*) FROM (SELECT ISPRECE, ISNODALA FROM O_TEKATLIK GROUP BY 1, 2 HAVING SUM(ATLIKUMS) "
         "< 0)",
         0},
        {"waybills whose total is not their lines'",
         "SELECT COUNT(*) FROM O_PAVOUT H WHERE ABS(H.BEZPVNSUMMA - (SELECT SUM(L.CENA * L.DAUDZUMS) FROM "
         "O_PRCOUT L WHERE L.ISPAVOUT = H.ISN)) >= 0.005",
         0},
        {"payments not allocated whole",
         "SELECT COUNT(*) FROM O_APMAKS A WHERE ABS(A.APMAKS_SUM - (SELECT SUM(P.SUMMA) FROM O_APMPAV P "
         "WHERE "
         "P.ISAPMAKS = A.ISN)) >= 0.005",
         0},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(db::scalar<int>(c, QString::fromLatin1(k.sql)), k.count) << k.what;

    // the current stock is the rebuild of the documents
    const auto atlikumi = [&] {
        QStringList r;
        db::Query q(c, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE "
                                      "ATLIKUMS <> 0 ORDER BY 1, 2, 3"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asString())
                     .arg(q.field(3).asDouble());
        return r;
    };
    const QStringList ielikti = atlikumi();
    db::Query(c, QStringLiteral("DELETE FROM O_TEKATLIK")).exec();
    for (int n : {2, 3, 4})
        db::Query(c, QStringLiteral("EXECUTE PROCEDURE TEKATLPROCOPTIMIZ(%1)").arg(n)).exec();
    EXPECT_EQ(atlikumi(), ielikti);
    // the shop counted 6 milk against a book of 8 on 31.12.2025
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c, "SELECT SUM(DAUDZUMS) FROM ZV_ATLIKUMU_RINDAS('31.12.2025 23:59', 3, 3) "
                              "WHERE ISPRECE = 2"),
        6.0);

    // the transfer waybill prints its article, name, prices and sums, not the quantity alone
    db::Query q(
        c, QStringLiteral("SELECT ISIPARVART, ISIPARVGNOS, ISIPARVIEPCBZ, ISIPARVIEPSBZ, ISIPARVREALCAR, "
                          "ISIPARVREALSAR FROM N_ISI"));
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i)
        EXPECT_EQ(q.field(i).asString(), QStringLiteral("T")) << i;
}

// Quoted date literals move by whole days, with a time after them too; other quoted digits and an
// impossible date stay as written.
TEST(DemoFirm, DatesShiftAsLiteralsOnly) {
    const struct {
        const char* in;
        qint64 days;
        const char* out;
    } cases[] = {
        {"VALUES ('29.01.2026', 'x')", 333, "VALUES ('28.12.2026', 'x')"},
        {"'31.12.2025 10:30:00'", 1, "'01.01.2026 10:30:00'"},
        {"'01.03.2024'", -1, "'29.02.2024'"},
        {"'1.2.2026', '12.5.2026', '01.02.20261'", 10, "'1.2.2026', '12.5.2026', '01.02.20261'"},
        {"'31.02.2026'", 5, "'31.02.2026'"},
        {"-- 01.12.2025 in a comment", 5, "-- 01.12.2025 in a comment"},
        {"'15.12.2025'", 0, "'15.12.2025'"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(schema::shiftDemoDates(QString::fromUtf8(k.in), k.days), QString::fromUtf8(k.out)) << k.in;
}

// Filled as of another day, the demonstration's documents move with it, as many as ever and with the
// same stock: its last waybill ten days before that day, as the README says, so the report hubs, which
// open on the current month, find it from the month's eleventh day on.
TEST(DemoFirm, DatesFollowTheDayItIsFilledOn) {
    const QDate sodien(2027, 3, 1);
    auto atlikumi = [](db::Connection& c) {
        QStringList r;
        db::Query q(c, QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2 "
                                      "HAVING SUM(ATLIKUMS) <> 0 ORDER BY 1, 2"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1/%2 %3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble());
        return r;
    };
    testlib::TestDatabase rakstita;
    schema::fillDemo(rakstita.conn());
    testlib::TestDatabase nobidita;
    db::Connection& c = nobidita.conn();
    schema::fillDemo(c, sodien);
    const QString robezas = QStringLiteral(
        "SELECT MIN(D), MAX(D), COUNT(*) FROM (SELECT DATUMS D FROM O_PAVOUT UNION ALL SELECT DAT_SANEM FROM "
        "O_PAVADZ UNION ALL SELECT DATUMS FROM O_PARPAV UNION ALL SELECT APMAKS_DAT FROM O_APMAKS)");
    db::Query q(c, robezas);
    q.open();
    db::Query p(rakstita.conn(), robezas);
    p.open();
    const qint64 nobide = schema::demoDay().daysTo(sodien);
    EXPECT_EQ(q.field(0).asDate(), p.field(0).asDate().addDays(nobide));
    EXPECT_EQ(q.field(1).asDate(), p.field(1).asDate().addDays(nobide));
    EXPECT_EQ(q.field(1).asDate(), sodien.addDays(-10));
    EXPECT_EQ(q.field(2).asInt(), p.field(2).asInt());
    EXPECT_EQ(atlikumi(c), atlikumi(rakstita.conn()));
    EXPECT_FALSE(atlikumi(c).isEmpty());
}
