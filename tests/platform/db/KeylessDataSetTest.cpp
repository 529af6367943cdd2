#include "DbTestTables.h"
#include "platform/db/DataSet.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QSet>

// A list whose select has no key column cannot find its place in the select run again after a save
// ends the shared transaction hard: it reads the rest of its rows before that end instead, so a loop
// that saves each row out of the select meets every row once, and the engine still collects.
class KeylessList : public DbLayer {
protected:
    void SetUp() override {
        DbLayer::SetUp();
        db::Query q(*conn, QStringLiteral("INSERT INTO T (GNOS) VALUES (:G)"));
        for (int i = 0; i < 450; ++i)
            q.setParam(u"G", QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0'))).exec();
        conn->shared().commit();
    }
    qint64 oldestSnapshot() {
        auto other = db::Connection::attach(params());
        return db::scalar<qint64>(*other, QStringLiteral("SELECT MON$OLDEST_SNAPSHOT FROM MON$DATABASE"));
    }
    qint64 current() {
        return db::scalar<qint64>(*conn, QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"));
    }
};

TEST_F(KeylessList, SavesThatTakeReadRowsOutOfTheSelectPassOverNone) {
    for (const char* select : {"SELECT GNOS FROM T WHERE GNOS STARTING WITH 'r' ORDER BY GNOS",
                               "SELECT ISN, GNOS FROM T WHERE GNOS STARTING WITH 'r' ORDER BY GNOS"}) {
        SCOPED_TRACE(select);
        db::Query u(*conn,
                    QStringLiteral("UPDATE T SET GNOS = 'a' || SUBSTRING(GNOS FROM 2) WHERE GNOS = :G"));
        {
            db::SaveScope s(*conn);
            db::Query(*conn, QStringLiteral("UPDATE T SET GNOS = 'r' || SUBSTRING(GNOS FROM 2)")).exec();
            s.commit();
        }
        db::DataSet ds(*conn);
        ds.setSelectSql(QString::fromLatin1(select));
        ds.open();
        ASSERT_EQ(ds.fetchedCount(), db::DataSet::FetchBlock);
        const qint64 first = current();
        // each row approved as it is met: saved out of the list's select
        QStringList seen;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString g = ds.field(u"GNOS").asString();
            seen << g;
            db::SaveScope s(*conn);
            u.setParam(u"G", g).exec();
            s.commit();
        }
        EXPECT_EQ(seen.size(), 450);
        EXPECT_EQ(QSet<QString>(seen.cbegin(), seen.cend()).size(), 450);
        EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS STARTING WITH 'r'")), 0);
        // the saves ended the transaction hard: what they replaced can be collected
        EXPECT_GT(oldestSnapshot(), first);
    }
}

// A refused save rolls back before the keyless list has read on: the rows it wrote never reach the list.
TEST_F(KeylessList, ARefusedSaveLeavesNothingInAKeylessList) {
    db::DataSet ds(*conn);
    // in the table's own order, unsorted: a row written after the open can reach it
    ds.setSelectSql(QStringLiteral("SELECT GNOS FROM T"));
    ds.open();
    ASSERT_FALSE(ds.allFetched());
    EXPECT_THROW(
        {
            db::SaveScope s(*conn);
            db::Query(*conn, QStringLiteral("INSERT INTO T (GNOS) VALUES ('s-refused')")).exec();
            throw core::Error("refused");
        },
        core::Error);
    EXPECT_EQ(ds.count(), 450);
    EXPECT_FALSE(ds.locate(u"GNOS", db::Value(QStringLiteral("s-refused"))));
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS = 's-refused'")), 0);
}
