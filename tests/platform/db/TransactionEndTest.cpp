#include "DbTestTables.h"
#include "platform/db/DataSet.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

// The engine collects no row version an open transaction might still read. A workstation runs all
// day: its transactions must end, not only commit retaining, or nothing another workstation
// replaced or deleted since it began is ever collected.
class TransactionEnd : public DbLayer {
protected:
    qint64 oldestSnapshot() {
        auto other = db::Connection::attach(params());
        return db::scalar<qint64>(*other, QStringLiteral("SELECT MON$OLDEST_SNAPSHOT FROM MON$DATABASE"));
    }
    static qint64 number(db::Connection& c, db::Transaction* tr = nullptr) {
        return db::scalar<qint64>(c, QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"), {}, 0, tr);
    }
    static void write(db::Connection& c, const QString& name) {
        db::Query q(c, QStringLiteral("INSERT INTO T (GNOS) VALUES (:G)"));
        q.setParam(u"G", name).exec();
    }
    static void save(db::Connection& c, const QString& name) {
        db::SaveScope s(c);
        write(c, name);
        s.commit();
    }
    void SetUp() override {
        DbLayer::SetUp();
        for (int i = 0; i < 450; ++i)
            write(*conn, QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0')));
        conn->shared().commit();
    }
};

TEST_F(TransactionEnd, ASaveEndsTheSharedTransactionAndKeepsItsStatementsAndTheDataSetsReading) {
    db::DataSet ds(*conn);
    ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM T WHERE GNOS STARTING WITH 'r' ORDER BY GNOS"));
    ds.open();
    ASSERT_EQ(ds.fetchedCount(), db::DataSet::FetchBlock);
    const qint64 first = number(*conn);
    save(*conn, "a");
    const quint64 prepared = conn->preparedStatements();
    save(*conn, "b");
    EXPECT_GT(oldestSnapshot(), first);
    EXPECT_EQ(conn->preparedStatements(), prepared); // the next save prepared nothing again
    // the list reads on past what it had read, each row once
    EXPECT_EQ(ds.count(), 450);
    ds.last();
    EXPECT_EQ(ds.field(u"GNOS").asString(), "r449");
    // a refused save ends it as well, and leaves nothing of itself
    const qint64 before = number(*conn);
    EXPECT_THROW(
        {
            db::SaveScope s(*conn);
            write(*conn, "refused");
            throw core::Error("refused");
        },
        core::Error);
    EXPECT_GT(oldestSnapshot(), before);
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS = 'refused'")), 0);
}

TEST_F(TransactionEnd, AnOpenCursorOrAHoldKeepsItGoingUntilItIsDone) {
    const qint64 first = number(*conn);
    {
        db::Query q(*conn, QStringLiteral("SELECT GNOS FROM T WHERE GNOS STARTING WITH 'r' ORDER BY GNOS"));
        q.open();
        int read = 0;
        for (; !q.eof(); q.next())
            if (++read % 150 == 0) save(*conn, QStringLiteral("during %1").arg(read));
        EXPECT_EQ(read, 450); // every row, the saves between them retaining
        EXPECT_LE(oldestSnapshot(), first);
        save(*conn, "after"); // read out, the cursor holds nothing: this one ends it
        EXPECT_GT(oldestSnapshot(), first);
    }
    // what a guard keeps in the transaction outlives the saves made while it holds
    const qint64 held = number(*conn);
    {
        db::Transaction::Hold hold(conn->shared());
        db::scalar<int>(*conn, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'X', '1') FROM RDB$DATABASE"));
        save(*conn, "held 1");
        save(*conn, "held 2");
        EXPECT_EQ(db::scalar<QString>(*conn, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_TRANSACTION', 'X') FROM RDB$DATABASE")), "1");
        EXPECT_LE(oldestSnapshot(), held);
    }
    save(*conn, "released");
    EXPECT_GT(oldestSnapshot(), held);
}

TEST_F(TransactionEnd, AnIdleReaderAndASelfCommittingConnectionEndTheirTransactions) {
    const qint64 reading = number(*conn);
    EXPECT_FALSE(conn->shared().endIfIdle(60000)); // not idle that long yet
    EXPECT_LE(oldestSnapshot(), reading);
    EXPECT_TRUE(conn->shared().endIfIdle(0));
    EXPECT_GT(oldestSnapshot(), reading);
    // what was written outside a save waits for the save that takes it
    write(*conn, "pending");
    EXPECT_FALSE(conn->shared().endIfIdle(0));
    {
        db::SaveScope s(*conn);
        EXPECT_FALSE(conn->shared().endIfIdle(0));
        s.commit();
    }
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS = 'pending'")), 1);
    EXPECT_TRUE(conn->shared().endIfIdle(0));

    auto log = db::Connection::attach(params());
    log->setAutoCommit(true);
    const qint64 logFirst = number(*log);
    write(*log, "logged");
    write(*log, "logged");
    EXPECT_GT(oldestSnapshot(), logFirst);
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS = 'logged'")), 2);
}
