#include "SchemaFixture.h"

// Settings rows, not-defined rows and payment kinds are inserted with fixed keys.
TEST_F(SchemaDb, GivenKeysOfSettingsAndClassifiersStick) {
    struct Case {
        const char* table;
        int key;
    } cases[] = {{"N_ISI2", 10}, {"N_PRGRUP", 1}, {"N_KLPREC", 1},    {"N_DEPART", 1},
                 {"N_TIKLS", 1}, {"N_SERTIF", 1}, {"O_APMKONTI", -1}, {"O_APMKONTI", 8}};
    for (const Case& k : cases) {
        const QString t = QString::fromLatin1(k.table);
        exec(QStringLiteral("INSERT INTO %1 (ISN) VALUES (:K)").arg(t), {{"K", k.key}});
        EXPECT_EQ(key(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ISN = :K").arg(t), {{"K", k.key}}), 1)
            << k.table;
    }
}

TEST_F(SchemaDb, InsertsWithoutKeyGetFreshKeysAboveTheFixedOnes) {
    exec("INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (1, 'Nav noteikts')");
    qint64 a = insert("INSERT INTO N_PRGRUP (GNOS) VALUES ('A') RETURNING ISN");
    qint64 b = insert("INSERT INTO N_PRGRUP (GNOS) VALUES ('B') RETURNING ISN");
    EXPECT_GT(a, 10);
    EXPECT_NE(a, b);
    EXPECT_EQ(key("SELECT ISN FROM N_PRGRUP WHERE GNOS = 'B'"), b);
    // the settings row is inserted without a key by the data module
    EXPECT_GT(insert("INSERT INTO N_ISI (ISIORGNOS) VALUES ('TOLVERN') RETURNING ISN"), 10);
}

// Document writers may send a placeholder key (1, 10 or a copied row's key);
// the database gives every document row a key of its own.
TEST_F(SchemaDb, DocumentRowsAlwaysTakeTheirKeyFromTheGenerator) {
    const char* tables[] = {"O_PAVADZ",    "O_PAVOUT", "O_PARPAV",    "O_ATGPAV",
                            "O_PRATL_PAV", "O_APMAKS", "O_OPERACIJAS"};
    for (const char* t : tables) {
        const QString ins =
            QStringLiteral("INSERT INTO %1 (ISN) VALUES (1) RETURNING ISN").arg(QLatin1String(t));
        qint64 a = insert(ins);
        qint64 b = insert(ins);
        EXPECT_GT(a, 10) << t;
        EXPECT_NE(a, b) << t;
        EXPECT_EQ(key(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 2) << t;
    }
}

TEST_F(SchemaDb, ActPlaceRowsGetTheirEntryTimeFromTheDatabase) {
    qint64 a = act(20, day(1, 3), "F");
    exec("INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES (:A, 5, 1)", {{"A", a}});
    db::Query q(c(), "SELECT IEVDAT, IEVLAIKS, IEVKODS FROM O_PRATL_3D");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u"IEVDAT").asDate(), QDate::currentDate());
    EXPECT_EQ(q.field(u"IEVDAT").asDateTime().time(), QTime(0, 0));
    EXPECT_FALSE(q.field(u"IEVLAIKS").isNull());
    EXPECT_FALSE(q.field(u"IEVKODS").asString().isEmpty());
}

// A goods group's change time follows its edit stamp on every path that stamps it, and a statement
// that writes the time itself keeps its own.
TEST_F(SchemaDb, GoodsGroupChangeTimeFollowsItsStamp) {
    const auto laiks = [this](qint64 g) {
        return db::scalar<QString>(c(), "SELECT EDITLAIKS FROM N_PRGRUP WHERE ISN = :G", {{"G", g}});
    };
    const qint64 g = db::insertReturning(
        c(), "INSERT INTO N_PRGRUP (GNOS, EDITDAT) VALUES ('Dārzs', '2026-12-20 07:05:09') RETURNING ISN", {});
    EXPECT_EQ(laiks(g), "07:05:09");
    exec("UPDATE N_PRGRUP SET EDITDAT = '2026-12-21 17:30:00' WHERE ISN = :G", {{"G", g}});
    EXPECT_EQ(laiks(g), "17:30:00");
    exec("UPDATE N_PRGRUP SET GNOS = 'Dārzs 2' WHERE ISN = :G", {{"G", g}});
    EXPECT_EQ(laiks(g), "17:30:00");
    exec("UPDATE N_PRGRUP SET EDITDAT = '2026-12-22', EDITLAIKS = '09:00:00' WHERE ISN = :G", {{"G", g}});
    EXPECT_EQ(laiks(g), "09:00:00");
}
