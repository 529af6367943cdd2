// The MySQL layer against a real MariaDB server of the test's own on 127.0.0.1, reached over TLS.
#include "platform/db/MySql.h"
#include "tests/peers/MariaDbServeris.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kParole = QStringLiteral("Sl3pen4-Parole");

// Both statics are built on the first call and shared by every test in the process. The directory
// is declared before the server, so it is destroyed after it: statics go in reverse order, and the
// server needs its directory until it is gone.
testlib::MariaDbServeris& serveris() {
    static QTemporaryDir mape;
    static testlib::MariaDbServeris s(mape.path(), QStringLiteral("veikals"), QStringLiteral("oc"), kParole);
    return s;
}

// Gives a fresh copy on each call, so a test can spoil one field without touching the next test's
// settings. Asking serveris() for the port and the authority file also creates the server if no
// test has done so yet.
db::MySqlParams parametri() {
    db::MySqlParams p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = serveris().port();
    p.database = QStringLiteral("veikals");
    p.user = QStringLiteral("oc");
    p.password = kParole;
    p.caFile = serveris().ca();
    return p;
}

TEST(MySql, LatvianTextsRoundTripOverVerifiedTls) {
    auto c = db::MySqlConnection::open(parametri());
    EXPECT_FALSE(c->tlsCipher().isEmpty());
    c->execute(QStringLiteral("DROP TABLE IF EXISTS teksti"));
    c->execute(QStringLiteral("CREATE TABLE teksti (id INT PRIMARY KEY, nosaukums VARCHAR(64), cena DECIMAL(15,4), "
                              "laiks DATETIME, dati BLOB) DEFAULT CHARSET=utf8"));
    const QString t = QStringLiteral("Ābolu sula ķēķim, ŅŪĢČŠŽ ēīōū");
    // The byte value is given with its length because it starts with a zero byte: taken as a plain
    // C string it would end there and be stored empty.
    c->execute(QStringLiteral("INSERT INTO teksti VALUES (:ID, :N, :C, :L, :D)"),
               {{"ID", 1}, {"N", t}, {"C", 12.3456}, {"L", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))},
                {"D", QByteArray("\x00\x01\xff", 3)}});
    // The name :N stands in two places but is set once, and as lower-case n: one value fills both
    // places. Column names are likewise found in either case, as NOSAUKUMS below shows.
    db::MySqlQuery q(*c, QStringLiteral("SELECT id, nosaukums, cena, laiks, dati FROM teksti WHERE nosaukums = :N "
                                        "OR nosaukums = :N"));
    q.setParam(u"n", t);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(u"NOSAUKUMS").toString(), t);
    EXPECT_TRUE(q.value(u"id").isInt());
    EXPECT_DOUBLE_EQ(q.value(u"cena").toDouble(), 12.3456);
    EXPECT_EQ(q.value(u"laiks").toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(q.value(u"dati").toBytes(), QByteArray("\x00\x01\xff", 3));
    q.next();
    EXPECT_TRUE(q.eof());
    // the server's side sees the characters, not bytes of another code page
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT CHAR_LENGTH(nosaukums) FROM teksti")).trimmed().toInt(),
              t.size());
}

TEST(MySql, FieldNameProbeAndParameterChecks) {
    auto c = db::MySqlConnection::open(parametri());
    // A missing column is handled in two ways: fieldIndex answers -1, so a caller can probe for
    // it, while value throws.
    db::MySqlQuery q(*c, QStringLiteral("SELECT 1 AS product_id, NULL AS quantity"));
    q.open();
    EXPECT_EQ(q.fieldIndex(u"PRODUCT_ID"), 0);
    EXPECT_EQ(q.fieldIndex(u"quantity"), 1);
    EXPECT_EQ(q.fieldIndex(u"sort_order"), -1);
    EXPECT_TRUE(q.value(u"quantity").isNull());
    EXPECT_THROW(q.value(u"sort_order"), db::Error);
    db::MySqlQuery p(*c, QStringLiteral("SELECT :A"));
    EXPECT_THROW(p.setParam(u"B", 1), db::Error);
    // a value that looks like SQL stays a value
    c->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS vards (v VARCHAR(80))"));
    // Pasted into the statement, the quote in this text would end the literal and let the DROP
    // run. The count after it needs the table to be still there with its one row.
    c->execute(QStringLiteral("INSERT INTO vards VALUES (:V)"), {{"V", "x'); DROP TABLE vards; --"}});
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM vards")).toInt(), 1);
}

TEST(MySql, MultiRowInsertsGoInPackages) {
    auto c = db::MySqlConnection::open(parametri());
    c->execute(QStringLiteral("DROP TABLE IF EXISTS paketes"));
    c->execute(QStringLiteral("CREATE TABLE paketes (id INT PRIMARY KEY, v VARCHAR(20))"));
    // Two values to a row and 1000 rows to a package. The packages go out by themselves at rows
    // 1000 and 2000; the last 500 wait in the inserter until flush sends them as the third.
    db::MySqlInserter ins(*c, QStringLiteral("INSERT INTO paketes (id, v)"), 2, 1000);
    for (int i = 1; i <= 2500; ++i)
        ins.add({i, QStringLiteral("ē%1").arg(i)});
    EXPECT_EQ(ins.packagesSent(), 2);
    ins.flush();
    EXPECT_EQ(ins.packagesSent(), 3);
    EXPECT_EQ(ins.rowsSent(), 2500);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM paketes")).toInt(), 2500);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT v FROM paketes WHERE id = 2500")).toString(), QStringLiteral("ē2500"));
    // a refused package reports the server's reason
    db::MySqlInserter dup(*c, QStringLiteral("INSERT INTO paketes (id, v)"), 2, 1000);
    // Key 1 was written by the first inserter, so the primary key refuses it. One row does not
    // fill a package, so nothing is sent, and no error can come from the server, before flush.
    dup.add({1, "x"});
    EXPECT_THROW(dup.flush(), db::Error);
}

TEST(MySql, RefusedLoginAndWrongAuthorityAreErrorsWithoutThePassword) {
    struct Gadijums {
        const char* ko;
        std::function<void(db::MySqlParams&)> mainit;
    };
    // Each case changes one field of settings that otherwise connect, so the refusal can only come
    // from that field.
    const std::vector<Gadijums> gadijumi{
        {"wrong password", [](db::MySqlParams& p) { p.password = QStringLiteral("nepareiza-parole"); }},
        {"unknown user", [](db::MySqlParams& p) { p.user = QStringLiteral("svesais"); }},
        {"authority that signed nothing", [](db::MySqlParams& p) { p.caFile = serveris().citsCa(); }},
        {"closed port", [](db::MySqlParams& p) { p.port = 1; }},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.ko);
        db::MySqlParams p = parametri();
        g.mainit(p);
        try {
            db::MySqlConnection::open(p);
            ADD_FAILURE() << "connected";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Pieslēgties pie MySQL datu bāzes neizdevās")))
                << e.message().toStdString();
            // p.password is the password that was tried, so in the first case the wrong one is
            // looked for, not the server's real one. Both the message and the detail must be free
            // of it.
            EXPECT_FALSE(e.message().contains(p.password));
            EXPECT_FALSE(e.detail().contains(p.password));
        }
    }
}

} // namespace
