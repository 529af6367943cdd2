/*
 * Runs statements against real Firebird databases and checks what comes back: values bound by name
 * and read through fields, and refusals as db::Error, whose message is meant for the user and
 * whose detail keeps the technical text. Most tests work on table T through the fixture's
 * connection. Statements on a connection share the transaction behind shared(), so rows must be
 * committed before another connection can read them, and new tables, generators and procedures
 * before they are used. Tests that need another file, another user or the server open connections
 * of their own.
 */
#include "DbTestTables.h"
#include "platform/core/Texts.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtEndian>
#include <ctime>
#include <gtest/gtest.h>

using db::Query;

// A colon inside single quotes, double quotes, a line comment or a block comment is left alone.
// Each other name becomes a question mark and is listed in upper case, once for every place: :a,
// :B, :A give A, B, A, so the n-th mark always belongs to the n-th name.
TEST(TranslateParams, NamesOutsideStringsAndComments) {
    std::vector<QString> names;
    QByteArray sql = db::translateParams(
        QStringLiteral("SELECT ':NOT', \"x:Y\" FROM T -- :C\nWHERE A = :a AND B = :B /* :D */ OR A = :A"),
        names);
    EXPECT_EQ(sql,
              QByteArray("SELECT ':NOT', \"x:Y\" FROM T -- :C\nWHERE A = ? AND B = ? /* :D */ OR A = ?"));
    EXPECT_EQ(names, (std::vector<QString>{"A", "B", "A"}));
}

TEST_F(DbLayer, ValuesSurviveWriteAndRead) {
    const QString text = QStringLiteral("Ābols ķirbis ŽŪŅ — Жёлтый чай");
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 10));
    Query ins(*conn, QStringLiteral("INSERT INTO T (GNOS, CENA, SUMMA, DATUMS, FLAG, PIEZ, BILDE) "
                                    "VALUES (:G, :C, :S, :D, :F, :P, :B)"));
    // The pattern runs through all 256 byte values, zero included, so a blob handled as text would
    // show. 70000 bytes also pass 65535, the most that one blob segment can hold.
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i % 256)); // spans several blob segments
    ins.setParam(u"G", text).setParam(u"C", 12.345).setParam(u"S", 99.99).setParam(u"D", when);
    ins.setParam(u"F", "T").setParam(u"P", text.repeated(100)).setParam(u"B", bytes);
    ins.exec();
    EXPECT_EQ(ins.rowsAffected(), 1);
    Query nul(*conn, QStringLiteral("INSERT INTO T (GNOS) VALUES (NULL)"));
    nul.exec();

    Query q(*conn, QStringLiteral("SELECT * FROM T ORDER BY ISN"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u"GNOS").asString(), text);
    EXPECT_DOUBLE_EQ(q.field(u"CENA").asDouble(), 12.345);
    EXPECT_DOUBLE_EQ(q.field(u"summa").asDouble(), 99.99);
    EXPECT_EQ(q.field(u"DATUMS").asDateTime(), when);
    EXPECT_EQ(q.field(u"FLAG").asString(), "T");
    EXPECT_EQ(q.field(u"PIEZ").asString(), text.repeated(100));
    EXPECT_EQ(q.field(u"BILDE").asBytes(), bytes);
    // For a text column the size is its width in characters; for a number column it is 0, meaning
    // that there is no text limit.
    EXPECT_EQ(q.fieldSize(q.fieldIndex(u"GNOS")), 60);
    EXPECT_EQ(q.fieldSize(q.fieldIndex(u"CENA")), 0);
    q.next();
    ASSERT_FALSE(q.eof());
    // NULL reads as empty text, 0 and the zero date
    EXPECT_TRUE(q.field(u"CENA").isNull());
    EXPECT_EQ(q.field(u"GNOS").asString(), QString());
    EXPECT_EQ(q.field(u"CENA").asDouble(), 0.0);
    EXPECT_EQ(q.field(u"DATUMS").asDateTime(), db::zeroDateTime());
    q.next();
    EXPECT_TRUE(q.eof());
}

// One statement run again and again with values that change kind and length between runs: each
// run writes its own values, whatever the runs before it sent.
TEST_F(DbLayer, ValuesChangingKindBetweenRuns) {
    // Exactly the full width of GNOS, so this row has to pass, while the same text with one more
    // letter is refused further down.
    const QString garsh = QStringLiteral("Ž").repeated(60);
    // The kinds cross over on purpose: a number goes into the text column (42 reads back as "42")
    // and a text into the number column ("3.5" reads back as 3.5). The all-NULL row stands between
    // filled ones, so a NULL mark left over from it would spoil the row after it. The last member
    // is the row as read back, its three fields joined by bars.
    const struct {
        db::Value gnos, cena, flag;
        QString gaidits;
    } rindas[] = {
        {QStringLiteral("a"), 1.5, "T", "a|1.5|T"},
        {QStringLiteral("ābols ar garāku nosaukumu"), 2.25, "F", "ābols ar garāku nosaukumu|2.25|F"},
        {db::Value(), db::Value(), db::Value(), "|null|"},
        {QStringLiteral("b"), qint64(7), "T", "b|7|T"},
        {garsh, QStringLiteral("3.5"), "", garsh + QStringLiteral("|3.5|")},
        {qint64(42), 4.0, "X", "42|4|X"},
        {QStringLiteral("c"), 5.5, "Y", "c|5.5|Y"},
    };
    Query ins(*conn, QStringLiteral("INSERT INTO T (GNOS, CENA, FLAG) VALUES (:G, :C, :F)"));
    for (const auto& r : rindas) {
        ins.setParam(u"G", r.gnos).setParam(u"C", r.cena).setParam(u"F", r.flag);
        ins.exec();
    }
    // a text longer than its column is refused, and the next run still writes
    ins.setParam(u"G", garsh + QStringLiteral("x")).setParam(u"C", 1.0).setParam(u"F", "T");
    EXPECT_THROW(ins.exec(), db::Error);
    ins.setParam(u"G", QStringLiteral("d")).setParam(u"C", 6.0).setParam(u"F", "Z");
    ins.exec();

    QStringList lasitas;
    // Keys grow with each insert, so ordering by ISN gives the rows in the order they were
    // written. The refused run may use up a key but leaves no row, so it has no entry among the
    // expected ones.
    Query q(*conn, QStringLiteral("SELECT GNOS, CENA, FLAG FROM T ORDER BY ISN"));
    for (q.open(); !q.eof(); q.next())
        lasitas << q.field(0).asString() + QLatin1Char('|') +
                       (q.field(1).isNull() ? QStringLiteral("null")
                                            : QString::number(q.field(1).asDouble())) +
                       QLatin1Char('|') + q.field(2).asString().trimmed();
    QStringList gaiditas;
    for (const auto& r : rindas)
        gaiditas << r.gaidits;
    gaiditas << QStringLiteral("d|6|Z");
    EXPECT_EQ(lasitas, gaiditas);
}

TEST_F(DbLayer, RepeatedAndUnknownParameters) {
    // Three places but two parameters: X has index 0 and N index 1, and the one value of N goes
    // into both CENA and SUMMA.
    Query ins(*conn, QStringLiteral("INSERT INTO T (GNOS, CENA, SUMMA) VALUES (:X, :N, :N)"));
    ins.setParam(u"X", "a").setParam(u"N", 7);
    ins.exec();
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE CENA = 7 AND SUMMA = 7")), 1);
    EXPECT_THROW(ins.setParam(u"NAV", 1), db::Error);
    // by index: a repeated name is one parameter, an index past the names is refused, and a value set
    // once stays for the next runs until it is changed
    ASSERT_EQ(ins.paramIndex(u"n"), 1);
    EXPECT_EQ(ins.paramIndex(u"NAV"), -1);
    // Indexes count distinct names, not places. With X at 0 and N at 1, index 2 is already past
    // the end, although the statement has three places to fill.
    EXPECT_THROW(ins.setParam(2, 1), db::Error);
    ins.setParam(ins.paramIndex(u"X"), "b").setParam(1, 8.5).exec();
    // Only X is set here, so N still holds 8.5 from the run before. That is why the count below
    // finds both the 'b' and the 'c' row.
    ins.setParam(0, "c").exec();
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS IN ('b', 'c') AND CENA = 8.5 AND SUMMA = 8.5")), 2);
    // a new text keeps the values of the names it still uses, and the rest start NULL
    ins.setSql(QStringLiteral("INSERT INTO T (GNOS, CENA, SUMMA) VALUES (:Y, :N, :N)"));
    ins.exec();
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS IS NULL AND CENA = 8.5")), 1);
    // The statement text stays and only the values go: the same insert now writes NULL for N as
    // well.
    ins.clearParams();
    ins.exec();
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS IS NULL AND CENA IS NULL")), 1);
    // dialect 1 divides as real numbers and compares 'dd.mm.yyyy' texts with dates
    EXPECT_DOUBLE_EQ(db::scalar<double>(*conn, QStringLiteral("SELECT 7/2 FROM RDB$DATABASE")), 3.5);
    EXPECT_EQ(db::scalar<int>(
                  *conn,
                  QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE CAST('31.12.2024' AS DATE) = :D"),
                  {{"D", QDate(2024, 12, 31)}}),
              1);
    // No row has this key, so the fallback passed as the last argument is returned instead of an
    // error.
    EXPECT_EQ(db::scalar<QString>(*conn, QStringLiteral("SELECT GNOS FROM T WHERE ISN = -1"), {},
                                  QStringLiteral("nav")),
              "nav");
}

// A mistake in the statement itself, unlike a row refused for its data, keeps the engine's own
// words in the message, with the name that could not be found.
TEST_F(DbLayer, ErrorsCarryFirebirdText) {
    try {
        Query q(*conn, QStringLiteral("SELECT NAV_TADA FROM T"));
        q.open();
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("NAV_TADA")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Column unknown")) << e.message().toStdString();
    }
}

// A row refused for its data reaches the clerk in Latvian, without the statement or the engine's
// words; the error log still gets both, and callers still tell a duplicate key by its code.
TEST_F(DbLayer, RefusedRowsGiveClerkMessages) {
    // L depends on T through IST, which lets the cases below break the reference from both sides:
    // a row pointing at nothing, and the removal of a row that is pointed at.
    conn->executeImmediate(QStringLiteral("CREATE TABLE L (ISN INTEGER NOT NULL PRIMARY KEY, IST INTEGER "
                                          "REFERENCES T (ISN), GNOS VARCHAR(20) NOT NULL)"));
    conn->shared().commit();
    // The row in T must come first, because the row in L refers to it. Neither is committed: a
    // refused statement undoes only its own work, so both are still in place for every case that
    // follows.
    Query(*conn, QStringLiteral("INSERT INTO T (ISN, GNOS) VALUES (11, 'a')")).exec();
    Query(*conn, QStringLiteral("INSERT INTO L (ISN, IST, GNOS) VALUES (1, 11, 'b')")).exec();
    // Each statement breaks a single rule, and the other values are chosen to pass: keys 2, 3 and
    // 4 are free, 25 letters go into 20, and 99999999999 is beyond the 2147483647 that an INTEGER
    // can hold. The refused DELETE names L, the table that holds the reference, not T, from which
    // the row was to be deleted.
    const struct {
        const char* sql;
        const char* message;
        bool duplicate;
    } cases[] = {
        {"INSERT INTO T (ISN, GNOS) VALUES (11, 'c')",
         "Ierakstu nevar saglabāt: tāds ieraksts (ar tādu pašu atslēgu vai unikālu vērtību) jau ir (tabula "
         "T).",
         true},
        {"INSERT INTO L (ISN, IST, GNOS) VALUES (2, 99, 'c')",
         "Ierakstu nevar saglabāt: tas atsaucas uz ierakstu, kura nav (tabula L).", false},
        {"DELETE FROM T WHERE ISN = 11",
         "Ierakstu nevar dzēst vai mainīt: uz to atsaucas citi ieraksti (tabula L).", false},
        {"INSERT INTO L (ISN, IST) VALUES (3, 11)",
         "Ierakstu nevar saglabāt: nav aizpildīts obligāts lauks L.GNOS.", false},
        {"INSERT INTO L (ISN, IST, GNOS) VALUES (4, 11, 'aaaaaaaaaaaaaaaaaaaaaaaaa')",
         "Ierakstu nevar saglabāt: teksts ir par garu laukam (atļauts 20 simbolu).", false},
        {"INSERT INTO L (ISN, IST, GNOS) VALUES (99999999999, 11, 'c')",
         "Ierakstu nevar saglabāt: skaitlis ir ārpus lauka pieļaujamām robežām.", false},
        {"INSERT INTO L (ISN, IST, GNOS) VALUES ('abc', 11, 'c')",
         "Ierakstu nevar saglabāt: vērtība \"abc\" nav derīgs skaitlis vai datums.", false},
    };
    for (const auto& k : cases) {
        try {
            Query(*conn, QString::fromLatin1(k.sql)).exec();
            ADD_FAILURE() << k.sql;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(k.message)) << k.sql;
            // The first ten characters, such as "INSERT INT" or "DELETE FRO", are enough to tell
            // that the statement is kept in the detail.
            EXPECT_TRUE(e.detail().contains(QString::fromLatin1(k.sql).left(10))) << e.detail().toStdString();
            EXPECT_EQ(e.isDuplicateKey(), k.duplicate) << k.sql;
        }
    }
}

// A text typed longer than its column is refused the same way when it comes as a bound value.
TEST_F(DbLayer, BoundTextLongerThanItsColumnGivesAClerkMessage) {
    try {
        Query(*conn, QStringLiteral("INSERT INTO T (ISN, GNOS) VALUES (12, :G)"))
            .setParam(u"G", QString(300, QLatin1Char('x')))
            .exec();
        ADD_FAILURE();
    } catch (const db::Error& e) {
        // The figure told to the user is the column's width, 60, not the 300 characters that were
        // sent.
        EXPECT_EQ(e.message(),
                  QStringLiteral("Ierakstu nevar saglabāt: teksts ir par garu laukam (atļauts 60 simbolu)."));
        EXPECT_TRUE(e.detail().contains(QStringLiteral("INSERT INTO T"))) << e.detail().toStdString();
    }
}

// In an English session the refused row is told in English, with the table's name, though the
// translation reads the very connection the statement failed on while the message is being made.
TEST_F(DbLayer, RefusedRowsAreToldInTheSessionsLanguage) {
    QStringList jautati;
    // The translator gets the Latvian text as its last argument and gives it back for keys it does
    // not know. Its query runs on the connection that has just failed, so whatever the message
    // needs from the failure must have been taken before the translator is asked.
    core::setTranslator([&](const QString& form, const QString& key, const QString& lv) -> QString {
        jautati << form + QLatin1Char('.') + key;
        db::scalar<int>(*conn, QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"));
        if (key == u"Duplicate")
            return QStringLiteral("The record cannot be saved: such a record already exists%1.");
        if (key == u"WhereTable") return QStringLiteral(" (table %1)");
        return lv;
    });
    // The translator is global and its lambda holds references to this test's locals. It has to be
    // removed on every way out, or the next error made in the process would call into variables
    // that no longer exist.
    const auto atpakal = qScopeGuard([] { core::setTranslator({}); });
    Query(*conn, QStringLiteral("INSERT INTO T (ISN, GNOS) VALUES (21, 'a')")).exec();
    try {
        Query(*conn, QStringLiteral("INSERT INTO T (ISN, GNOS) VALUES (21, 'b')")).exec();
        ADD_FAILURE();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("The record cannot be saved: such a record already exists (table T)."));
        EXPECT_TRUE(e.isDuplicateKey());
        EXPECT_TRUE(e.detail().contains(QStringLiteral("INSERT INTO T"))) << e.detail().toStdString();
    }
    // Each text is asked for once and in this order. The table part is a text of its own, put in
    // place of %1 in the first one; a second round of questions would mean that the translator's
    // query had set off another message.
    EXPECT_EQ(jautati, (QStringList{"Db.Duplicate", "Db.WhereTable"}));
}

TEST_F(DbLayer, TwoConnectionsInsertingAtOnceGetTheirOwnKeys) {
    auto other = db::Connection::attach(params());
    const QString sql = QStringLiteral("INSERT INTO T (GNOS) VALUES (:G)");
    // Both transactions are open at the same time and neither sees the other's row. The keys still
    // differ because a generator counts outside transactions.
    qint64 k1 = db::insertReturning(*conn, sql, {{"G", "pirmā"}});
    qint64 k2 = db::insertReturning(*other, sql, {{"G", "otrā"}});
    qint64 k3 = db::insertReturning(*conn, sql, {{"G", "pirmā 2"}});
    EXPECT_NE(k1, k2);
    EXPECT_NE(k2, k3);
    // Both sides have to commit: other, so that its row can be seen at all, and conn, so that its
    // next read starts in a new transaction that can see it.
    conn->shared().commit();
    other->shared().commit();
    EXPECT_EQ(db::scalar<QString>(*conn, "SELECT GNOS FROM T WHERE ISN = :K", {{"K", k2}}), "otrā");
    EXPECT_EQ(db::scalar<QString>(*conn, "SELECT GNOS FROM T WHERE ISN = :K", {{"K", k3}}), "pirmā 2");
}

TEST_F(DbLayer, CommitRetainingKeepsAnOpenCursor) {
    for (int i = 0; i < 10; ++i)
        db::insertReturning(*conn, "INSERT INTO T (CENA) VALUES (:C)", {{"C", i}});
    conn->shared().commitRetaining();
    Query q(*conn, QStringLiteral("SELECT CENA FROM T ORDER BY CENA"));
    q.open();
    q.next();
    q.next();
    // open() stands on the first row and the two next() calls pass CENA 0 and 1, so the cursor is
    // on the third row. The update writes to a row that has already been read, which must not
    // disturb the rows still to come.
    Query upd(*conn, QStringLiteral("UPDATE T SET GNOS = 'x' WHERE CENA = 0"));
    upd.exec();
    conn->shared().commitRetaining();
    int rows = 2;
    for (; !q.eof(); q.next())
        ++rows;
    EXPECT_EQ(rows, 10); // 2 read before, 8 after, and the cursor ends normally
    // a hard commit closes it: reading on is an error, not a silent end
    q.open();
    conn->shared().commit();
    EXPECT_THROW(q.next(), db::Error);
}

TEST_F(DbLayer, RollbackRetainingAfterFailedMultiRowWriteLeavesNothing) {
    Query ins(*conn, QStringLiteral("INSERT INTO T (ISN, GNOS) VALUES (:I, 'x')"));
    // Starts the transaction before the first insert, so that the rollback in the handler covers
    // the whole run of rows.
    conn->shared().ensureStarted();
    try {
        // Keys 1, 2 and 3 go in, then the second 2 meets the primary key. The engine undoes only
        // that last insert, so the first three rows stay until the rollback takes them away.
        for (int i : {1, 2, 3, 2})
            ins.setParam(u"I", i).exec();
        FAIL();
    } catch (const db::Error&) {
        conn->shared().rollbackRetaining();
    }
    EXPECT_EQ(count(*conn), 0);
    // A separate connection sees committed rows only, so its count of 0 shows that none of the
    // three was committed along the way.
    auto other = db::Connection::attach(params());
    EXPECT_EQ(count(*other), 0);
}

namespace {
// Sets the process's zone for its lifetime, as the machine's zone would be.
struct ZoneScope {
    // had is kept beside the old value because qgetenv gives an empty result both for an unset and
    // for an empty variable, and the destructor has to restore whichever it was. tzset makes the C
    // library read TZ again; changing the variable alone need not take effect.
    explicit ZoneScope(const char* tz) : had(qEnvironmentVariableIsSet("TZ")), old(qgetenv("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~ZoneScope() {
        if (had)
            qputenv("TZ", old);
        else
            qunsetenv("TZ");
        tzset();
    }
    bool had;
    QByteArray old;
};
} // namespace

// Moments read are the local date-times a fresh build gives (date, time, zone offset and daylight
// flag), for repeated and many distinct moments, around the changes of daylight time, and in the
// zone of the moment the statement runs.
TEST_F(DbLayer, MomentsReadAsFreshLocalDateTimes) {
    // In Riga the clock jumps from 03:00 to 04:00 on 31 March 2024, so 03:30 does not exist that
    // day; on 27 October it goes back from 04:00 to 03:00, so 03:30 comes twice. In the other
    // zones of this test the same texts are ordinary times.
    const char* const fixed[] = {
        "2024-03-31 02:59:59.9990", "2024-03-31 03:30:00", "2024-03-31 04:00:00",
        "2024-10-27 02:30:00",      "2024-10-27 03:30:00", "2024-10-27 04:00:00",
        "1899-12-30 00:00:00",      "2024-02-29 23:59:59", "2024-06-01 12:00:00.1230"};
    // The nine moments, written twice, take keys 1 to 18. The bulk rows start at 100, so the two
    // sets cannot collide, and ordering by ISN puts these first.
    int isn = 0;
    for (int pass = 0; pass < 2; ++pass) // each moment twice
        for (const char* m : fixed)
            conn->executeImmediate(
                QStringLiteral("INSERT INTO T (ISN, DATUMS) VALUES (%1, CAST('%2' AS TIMESTAMP))")
                    .arg(++isn)
                    .arg(QLatin1String(m)));
    // so many distinct moments that a run stops keeping them, then repeats
    conn->executeImmediate(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 6000) DO BEGIN INSERT INTO T (ISN, "
        "DATUMS) VALUES (100 + :I, CAST('2024-03-25 00:00:00' AS TIMESTAMP) + MOD(:I * 7919, 5000) / 96.0); "
        "I = I + 1; END END"));
    conn->shared().commit();

    // The engine also takes each moment apart itself, which gives a yardstick that does not pass
    // through the date conversion under test.
    Query q(*conn, QStringLiteral(
                       "SELECT DATUMS, EXTRACT(YEAR FROM DATUMS), EXTRACT(MONTH FROM DATUMS), "
                       "EXTRACT(DAY FROM DATUMS), EXTRACT(HOUR FROM DATUMS), EXTRACT(MINUTE FROM "
                       "DATUMS), CAST(EXTRACT(SECOND FROM DATUMS) * 10000 AS INTEGER) FROM T ORDER BY ISN"));
    // The same query is opened again for every check. With buffered set, all rows are fetched
    // before the first is looked at; otherwise each is looked at as it is read, so both ways of
    // reading are compared.
    auto check = [&](bool buffered) {
        int rows = 0, wrong = 0;
        q.open();
        if (buffered) q.fetchAll();
        for (; !q.eof(); q.next(), ++rows) {
            // The seconds come as ten-thousandths: 59.9990 arrives as 599990, becomes 59999 ms,
            // and splits into 59 s and 999 ms.
            const int ms = q.field(6).asInt() / 10; // tenths of a millisecond dropped, as read
            const QDateTime fresh(QDate(q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt()),
                                  QTime(q.field(4).asInt(), q.field(5).asInt(), ms / 1000, ms % 1000));
            const QDateTime got = q.field(0).asDateTime();
            // Equality of two QDateTime values compares the instant only, so they could be equal
            // while showing different clock times. The kind of time, the date, the time, the
            // offset and the daylight flag are therefore compared one by one.
            const bool same = got == fresh && got.timeSpec() == fresh.timeSpec() &&
                              got.date() == fresh.date() && got.time() == fresh.time() &&
                              got.offsetFromUtc() == fresh.offsetFromUtc() &&
                              got.isDaylightTime() == fresh.isDaylightTime();
            // Only the first three wrong rows are printed. Any one of them already fails the test,
            // and a wrong zone could otherwise print thousands.
            if (!same && ++wrong <= 3)
                ADD_FAILURE() << "row " << rows << ": " << got.toString(Qt::ISODateWithMs).toStdString()
                              << " " << got.offsetFromUtc() << " against "
                              << fresh.toString(Qt::ISODateWithMs).toStdString() << " "
                              << fresh.offsetFromUtc();
        }
        EXPECT_EQ(rows, 2 * int(std::size(fixed)) + 6000);
    };
    // Riga comes again after the other zones, so anything remembered from an earlier zone would
    // show up as a wrong offset. The query was made before the loop and serves all four rounds.
    for (const char* tz : {"Europe/Riga", "UTC", "America/New_York", "Europe/Riga"}) {
        SCOPED_TRACE(tz);
        const ZoneScope zone(tz);
        check(false);
        check(true);
        // the zone took: in Riga winter moments are two hours ahead of UTC, summer ones three
        if (QByteArray(tz) == "Europe/Riga") {
            // The first row is 31 March 02:59:59.999, the last moment of winter time. Three steps
            // on is the fourth, 27 October 02:30, which is still summer time.
            q.open();
            EXPECT_EQ(q.field(0).asDateTime().offsetFromUtc(), 2 * 3600);
            for (int i = 0; i < 3; ++i)
                q.next();
            EXPECT_EQ(q.field(0).asDateTime().offsetFromUtc(), 3 * 3600); // 27.10 02:30
        }
    }
}

TEST_F(DbLayer, FetchAllBuffersAndRewinds) {
    for (int i = 0; i < 5; ++i)
        db::insertReturning(*conn, "INSERT INTO T (CENA, PIEZ) VALUES (:C, :P)",
                            {{"C", i}, {"P", QString::number(i)}});
    Query q(*conn, QStringLiteral("SELECT CENA, PIEZ FROM T ORDER BY CENA"));
    q.open();
    // fetchAll returns the number of rows it holds. With all of them in memory, first() can go
    // back to the start, and the second pass below must give the same sum, 0+1+2+3+4 = 10, and the
    // same texts.
    EXPECT_EQ(q.fetchAll(), 5);
    for (int pass = 0; pass < 2; ++pass) {
        double sum = 0;
        QString texts;
        for (q.first(); !q.eof(); q.next()) {
            sum += q.field(u"CENA").asDouble();
            texts += q.field(u"PIEZ").asString();
        }
        EXPECT_EQ(sum, 10);
        EXPECT_EQ(texts, "01234");
    }
}

TEST_F(DbLayer, ProceduresExecutedAndSelected) {
    // SUSPEND hands out a row, which lets the same procedure be used in a SELECT further down as
    // well as executed.
    conn->executeImmediate(QStringLiteral("CREATE PROCEDURE DIVI (A DOUBLE PRECISION, B DOUBLE PRECISION) "
                                          "RETURNS (SUMMA DOUBLE PRECISION, STARPIBA DOUBLE PRECISION) "
                                          "AS BEGIN SUMMA = A + B; STARPIBA = A - B; SUSPEND; END"));
    conn->shared().commit();
    // The arguments are given as B, A while the procedure declares A, B, so they must be matched
    // by name: 5.5 - 2 = 3.5, where matching by position would give -3.5. The procedure's name is
    // accepted in lower case.
    auto r = db::execProcedure(*conn, QStringLiteral("divi"), {{"B", 2}, {"A", 5.5}});
    EXPECT_DOUBLE_EQ(r.value(u"SUMMA").toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(r.value(u"STARPIBA").toDouble(), 3.5);
    EXPECT_THROW(db::execProcedure(*conn, QStringLiteral("NAV"), {}), db::Error);
    // Statement text in place of a procedure name is refused with an error. The plan asked for at
    // the end needs T to be still there.
    EXPECT_THROW(db::execProcedure(*conn, QStringLiteral("DIVI; DROP TABLE T"), {}), db::Error);
    EXPECT_DOUBLE_EQ(db::scalar<double>(*conn, "SELECT SUMMA FROM DIVI(:A, 1)", {{"A", 1}}), 2.0);
    // The plan can be had without opening the query and without a value for :I.
    Query q(*conn, QStringLiteral("SELECT * FROM T WHERE ISN = :I"));
    EXPECT_TRUE(q.plan().contains("T")) << q.plan().toStdString();
}

TEST_F(DbLayer, AutoCommitConnectionWritesAtOnce) {
    auto log = db::Connection::attach(params());
    log->setAutoCommit(true);
    Query ins(*log, QStringLiteral("INSERT INTO T (GNOS) VALUES ('log')"));
    ins.exec();
    // another connection sees it although nobody committed explicitly
    auto other = db::Connection::attach(params());
    EXPECT_EQ(count(*other), 1);
    // and a rollback of the main connection's work does not take it away
    db::insertReturning(*conn, "INSERT INTO T (GNOS) VALUES ('darbs')");
    conn->shared().rollback();
    EXPECT_EQ(count(*other), 1);
}

TEST_F(DbLayer, RefusesMissingPathAndNonDatabase) {
    db::ConnectParams p = params();
    p.database = dir.filePath(QStringLiteral("nav.fdb"));
    try {
        db::Connection::attach(p);
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith("Datu bāzes fails nav atrasts")) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(p.database)); // nothing created by accident
    // This file does exist, so it gets past the check for a missing one and fails only when it is
    // opened as a database. The two cases must give different messages.
    QFile junk(dir.filePath(QStringLiteral("junk.fdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(100000, 'x'));
    junk.close();
    p.database = junk.fileName();
    try {
        db::Connection::attach(p);
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith("Nevaru atvērt datu bāzi")) << e.message().toStdString();
    }
}

// A table's data page that holds another table's rows, as a kill can leave one: reading it, the clerk is
// told the file is damaged and how to get a readable one back, with the engine's words beside.
TEST_F(DbLayer, ADamagedPageNamesTheWayBack) {
    conn->executeImmediate(QStringLiteral("CREATE TABLE U (A INTEGER, B VARCHAR(300), C DOUBLE PRECISION)"));
    conn->shared().commit();
    for (int i = 0; i < 300; ++i) {
        db::Query(*conn, QStringLiteral("INSERT INTO T (GNOS) VALUES ('preces nosaukums')")).exec();
        db::Query(*conn,
                  QStringLiteral("INSERT INTO U (A, B, C) VALUES (%1, LPAD('', 250, 'u'), 1.5)").arg(i))
            .exec();
    }
    conn->shared().commit();
    // A data page carries the number of its table, not the name, so both numbers are read here,
    // while the database can still be queried.
    const int t =
        db::scalar<int>(*conn, "SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T'");
    const int u =
        db::scalar<int>(*conn, "SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'U'");
    // The connection has to be gone before the file is changed by hand: a live one could write its
    // own pages over the change, or go on reading T from its cache.
    conn.reset();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    // The page size is a 16-bit little-endian number in the header page at the start of the file.
    // Every page offset below is a multiple of it.
    const qsizetype lapa = qFromLittleEndian<quint16>(b.constData() + 16);
    // the data pages (type 5) of each table: the relation follows the page header and its sequence
    qsizetype lapaT = -1, lapaU = -1;
    // Starts at 1 because page 0 is the header. The first byte of a page is its type, and only the
    // first data page found for each table is kept.
    for (qsizetype n = 1; n * lapa < b.size(); ++n) {
        const char* p = b.constData() + n * lapa;
        if (p[0] != 5) continue;
        const int rel = qFromLittleEndian<quint16>(p + 20);
        if (rel == t && lapaT < 0) lapaT = n;
        if (rel == u && lapaU < 0) lapaU = n;
    }
    ASSERT_GT(lapaT, 0);
    ASSERT_GT(lapaU, 0);
    // The whole page of U is laid over that of T, and only the page number is changed to suit its
    // new place. The engine then finds the expected page there, but one that belongs to another
    // table.
    QByteArray svesa = b.mid(lapaU * lapa, lapa);
    qToLittleEndian<quint32>(quint32(lapaT), svesa.data() + 12); // the page's own number
    f.seek(lapaT * lapa);
    f.write(svesa);
    f.close();
    conn = db::Connection::attach(params());
    try {
        db::Query q(*conn, QStringLiteral("SELECT ISN, GNOS FROM T"));
        // The body is empty because reading through is the whole point: the error may come from
        // open() or from a later next().
        for (q.open(); !q.eof(); q.next()) {
        }
        FAIL() << "the damaged page was read";
    } catch (const db::Error& e) {
        EXPECT_TRUE(
            e.message().startsWith("Datu bāzes fails ir bojāts: datu bāzes dzinējs nevar nolasīt tā lapu "
                                   "(internal Firebird consistency check"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("(gbak -b -g)")) << e.message().toStdString();
        EXPECT_TRUE(e.detail().contains("consistency check")) << e.detail().toStdString();
    }
}

TEST_F(DbLayer, SecondProcessOpensTheSameFile) {
    db::insertReturning(*conn, "INSERT INTO T (GNOS) VALUES ('x')");
    // Commits the row but leaves this connection attached, so the tool has to open a file that is
    // in use by another process.
    conn->shared().commitRetaining();
    QProcess p;
    p.start(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("check"), path});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Both output streams are joined, so a complaint is seen whichever of them the tool writes it
    // to.
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_TRUE(out.contains("Versija 0")) << out.toStdString();
    EXPECT_FALSE(out.contains("already opened")) << out.toStdString();
}

TEST_F(DbLayer, CodePage1257DatabaseWithoutConnectionCharset) {
    // The fixture's database is not used here; the test makes a file of its own. The charset is
    // left unset in the parameters, so the Latvian letters can only come through whole if the
    // database's own charset is respected.
    conn.reset();
    db::ConnectParams p;
    p.database = dir.filePath(QStringLiteral("win.fdb"));
    {
        // This connection ends with the block. The one opened after it must therefore learn the
        // charset from the file, not from what was passed at creation.
        auto c = db::Connection::create(p, QStringLiteral("WIN1257"));
        c->executeImmediate(QStringLiteral("CREATE TABLE W (GNOS VARCHAR(20))"));
        c->shared().commit();
    }
    auto c = db::Connection::attach(p);
    EXPECT_EQ(c->databaseCharset(), "WIN1257");
    Query ins(*c, QStringLiteral("INSERT INTO W VALUES (:G)"));
    ins.setParam(u"G", QStringLiteral("Ābols ģērbj")).exec();
    EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT GNOS FROM W")), QStringLiteral("Ābols ģērbj"));
}

TEST(DbServer, ConnectsThroughTheServer) {
    const QString server = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    const QString dirPath = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR");
    ASSERT_FALSE(server.isEmpty()) << "run through scripts/test, which starts the server";
    // The form server:path makes this a remote database. The process number in the file name keeps
    // test runs that go on at the same time from sharing a file.
    db::ConnectParams p;
    p.database = server + QLatin1Char(':') + dirPath +
                 QStringLiteral("/server-%1.fdb").arg(QCoreApplication::applicationPid());
    p.password = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    p.charset = QStringLiteral("UTF8");
    ASSERT_TRUE(db::isRemotePath(p.database));
    // declared first, so it runs after every connection of the test is gone
    struct Removal {
        QString file;
        ~Removal() { QFile::remove(file); }
    } removal{dirPath + QStringLiteral("/server-%1.fdb").arg(QCoreApplication::applicationPid())};
    {
        auto c = db::Connection::create(p);
        c->executeImmediate(
            QStringLiteral("CREATE TABLE S (ISN INTEGER NOT NULL PRIMARY KEY, GNOS VARCHAR(20))"));
        c->shared().commit();
        // The generator is committed before the trigger is made, because the trigger's body refers
        // to it.
        c->executeImmediate(QStringLiteral("CREATE GENERATOR SGEN"));
        c->shared().commit();
        c->executeImmediate(QStringLiteral("CREATE TRIGGER S_BI FOR S BEFORE INSERT AS BEGIN IF (NEW.ISN IS "
                                           "NULL) THEN NEW.ISN = GEN_ID(SGEN, 1); END"));
        c->shared().commit();
    }
    // This connection stays attached to the end of the test. It makes the server hold the file,
    // and that is the reason the embedded attach below has to fail.
    auto c = db::Connection::attach(p);
    EXPECT_EQ(c->databaseCharset(), "UTF8");
    qint64 k = db::insertReturning(*c, "INSERT INTO S (GNOS) VALUES (:G)", {{"G", "Ķēķis"}});
    c->shared().commit();
    EXPECT_EQ(db::scalar<QString>(*c, "SELECT GNOS FROM S WHERE ISN = :K", {{"K", k}}), "Ķēķis");
    Query drop(*c, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    drop.open();
    drop.close();
    c->shared().commit();

    // while the server has the file open, the embedded engine cannot: said as that, not as damage
    db::ConnectParams local;
    // The same file without a server name, so the engine built into the process tries to open it.
    local.database = removal.file;
    const QString expected =
        QStringLiteral("Datu bāzes failu %1 šobrīd atvēris cits datu bāzes dzinējs: iebūvētais "
                       "dzinējs (ceļš bez servera) un Firebird serveris (serveris:ceļš) vienu "
                       "failu vienlaikus atvērt nevar. Ja ar datu bāzi strādā vairākas "
                       "darbstacijas, visas to atver caur serveri.")
            .arg(removal.file);
    try {
        db::Connection::attach(local);
        ADD_FAILURE() << "embedded attach beside the server";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.isOpenInOtherMode());
        EXPECT_EQ(e.message(), expected);
    }
    // The tool must stop with exit code 1 and print the same sentence and a line end, with nothing
    // else on either stream.
    QProcess check;
    check.start(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("check"), removal.file});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()),
              expected + QLatin1Char('\n'));
}

// A user without rights hears which right is missing, in Latvian, and no statement text.
TEST_F(DbLayer, MissingRightIsNamedWithoutTheStatement) {
    conn->shared().commit();
    db::ConnectParams p = params();
    p.user = QStringLiteral("ANNA"); // the embedded engine takes the name as given; ANNA has no grants
    auto anna = db::Connection::attach(p);
    // Each message names the missing right and the object it is missing on. In the last case that
    // is the generator TGEN, not the table the statement mentions.
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"SELECT GNOS FROM T WHERE ISN = 1",
         "Datu bāzes lietotājam nav tiesību lasīt (SELECT) tabulu T. Lūdziet datu bāzes administratoram "
         "piešķirt šīs tiesības."},
        {"UPDATE T SET GNOS = 'x'",
         "Datu bāzes lietotājam nav tiesību mainīt (UPDATE) tabulu T. Lūdziet datu bāzes administratoram "
         "piešķirt šīs tiesības."},
        // the key's generator is checked before the table
        {"INSERT INTO T (GNOS) VALUES ('x')",
         "Datu bāzes lietotājam nav tiesību lietot (USAGE) ģeneratoru TGEN. Lūdziet datu bāzes "
         "administratoram piešķirt šīs tiesības."},
    };
    for (const auto& c : cases) {
        try {
            // Made inside the try, so that a refusal is caught whether it comes while the
            // statement is set up or when it runs. A SELECT is run with open(), the writing
            // statements with exec().
            Query q(*anna, QString::fromLatin1(c.sql));
            if (QByteArray(c.sql).startsWith("SELECT"))
                q.open();
            else
                q.exec();
            ADD_FAILURE() << c.sql;
        } catch (const db::Error& e) {
            // The code and the text are checked separately: callers can recognise a missing right
            // without reading the Latvian message.
            EXPECT_TRUE(e.isNoPermission()) << c.sql;
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}
