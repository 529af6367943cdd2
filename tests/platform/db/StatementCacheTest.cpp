#include "DbTestTables.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

using db::Query;

namespace {
const QString kCacheSelect = QStringLiteral("SELECT GNOS FROM T WHERE CENA >= :C ORDER BY ISN");

QStringList cacheNames(db::Connection& c, double from, db::Transaction* tr = nullptr) {
    Query q(c, kCacheSelect, tr);
    q.setParam(u"C", from);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

void cacheInsert(db::Connection& c, const QString& name, double price) {
    Query q(c, QStringLiteral("INSERT INTO T (GNOS, CENA) VALUES (:G, :C)"));
    q.setParam(u"G", name).setParam(u"C", price);
    q.exec();
}
} // namespace

TEST_F(DbLayer, RepeatedStatementIsPreparedOnceInATransaction) {
    cacheInsert(*conn, "a", 1);
    cacheNames(*conn, 0);
    const quint64 before = conn->preparedStatements();
    for (int i = 0; i < 50; ++i) {
        cacheInsert(*conn, QStringLiteral("r%1").arg(i), 2);
        EXPECT_EQ(cacheNames(*conn, 0).size(), i + 2);
    }
    EXPECT_EQ(conn->preparedStatements(), before);
    // two queries of one text open at once each have a statement of their own
    Query a(*conn, kCacheSelect), b(*conn, kCacheSelect);
    a.setParam(u"C", 0);
    b.setParam(u"C", 2);
    a.open();
    b.open();
    EXPECT_EQ(a.field(0).asString(), "a");
    EXPECT_EQ(b.field(0).asString(), "r0");
    a.next();
    EXPECT_EQ(a.field(0).asString(), "r0");
}

TEST_F(DbLayer, CachedStatementReadsTheSameAfterCommitAndRollback) {
    cacheInsert(*conn, "a", 1);
    {
        db::SaveScope save(*conn);
        cacheInsert(*conn, "b", 2);
        EXPECT_EQ(cacheNames(*conn, 0), (QStringList{"a", "b"}));
        save.commit(); // the statements stay for the transaction after it
    }
    conn->shared().commit();
    EXPECT_EQ(cacheNames(*conn, 0), (QStringList{"a", "b"}));
    cacheInsert(*conn, "c", 3);
    EXPECT_EQ(cacheNames(*conn, 0), (QStringList{"a", "b", "c"}));
    conn->shared().rollback();
    EXPECT_EQ(cacheNames(*conn, 0), (QStringList{"a", "b"}));
    EXPECT_EQ(cacheNames(*conn, 2), (QStringList{"b"}));

    // a query kept across the end of its transaction still runs, and others after it too
    Query kept(*conn, kCacheSelect);
    kept.setParam(u"C", 0);
    kept.open();
    conn->shared().commit();
    kept.open();
    EXPECT_EQ(kept.field(0).asString(), "a");
    kept.close();
    EXPECT_EQ(cacheNames(*conn, 0), (QStringList{"a", "b"}));

    // DDL in the transaction: a statement read before it sees the new column after it
    Query wide(*conn, QStringLiteral("SELECT * FROM T WHERE ISN = (SELECT MIN(ISN) FROM T)"));
    wide.open();
    const int cols = wide.fieldCount();
    wide.close();
    wide.setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    conn->executeImmediate(QStringLiteral("ALTER TABLE T ADD JAUNA INTEGER"));
    conn->shared().commit();
    Query again(*conn, QStringLiteral("SELECT * FROM T WHERE ISN = (SELECT MIN(ISN) FROM T)"));
    again.open();
    EXPECT_EQ(again.fieldCount(), cols + 1);
    again.close();

    // nor does a kept statement hold a table that is dropped
    conn->executeImmediate(QStringLiteral("CREATE TABLE U (X INTEGER)"));
    conn->shared().commit();
    EXPECT_EQ(db::scalar<int>(*conn, QStringLiteral("SELECT COUNT(*) FROM U")), 0);
    EXPECT_NO_THROW({
        conn->executeImmediate(QStringLiteral("DROP TABLE U"));
        conn->shared().commit();
    });
}

TEST_F(DbLayer, CachedStatementIsNotSharedBetweenConnectionsOrTransactions) {
    cacheInsert(*conn, "a", 1);
    conn->shared().commit();
    auto other = db::Connection::attach(params());
    EXPECT_EQ(cacheNames(*conn, 0), QStringList{"a"});
    const quint64 before = other->preparedStatements();
    EXPECT_EQ(cacheNames(*other, 0), QStringList{"a"});
    EXPECT_EQ(other->preparedStatements(), before + 1);
    // the first connection gone, the second still runs its own statement
    conn.reset();
    cacheInsert(*other, "b", 2);
    EXPECT_EQ(cacheNames(*other, 0), (QStringList{"a", "b"}));

    // a transaction of its own reads with its own statement, and sees only committed rows
    auto tr = other->newTransaction();
    EXPECT_EQ(cacheNames(*other, 0, tr.get()), QStringList{"a"});
    other->shared().commit();
    EXPECT_EQ(cacheNames(*other, 0, tr.get()), (QStringList{"a", "b"}));
    tr->commit();
    tr.reset();
    EXPECT_EQ(cacheNames(*other, 0), (QStringList{"a", "b"}));
}
