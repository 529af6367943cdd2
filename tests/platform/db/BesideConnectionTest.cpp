#include "DbTestTables.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

// A connection beside another works over the same attachment in transactions of its own: a row it
// commits stays whatever the other's save does, the other's unfinished work stays out of its sight,
// and the attachment lasts while either connection does.
class BesideConnection : public DbLayer {
protected:
    int attachments() {
        auto other = db::Connection::attach(params());
        return db::scalar<int>(*other, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE "
                                                      "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND "
                                                      "MON$SYSTEM_FLAG = 0"));
    }
    static qint64 attachment(db::Connection& c) {
        return db::scalar<qint64>(c, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    }
    static void write(db::Connection& c, const char* name) {
        db::Query q(c, QStringLiteral("INSERT INTO T (GNOS) VALUES (:G)"));
        q.setParam(u"G", QString::fromLatin1(name)).exec();
    }
};

TEST_F(BesideConnection, SharesTheAttachmentButNotTheTransactions) {
    auto log = db::Connection::beside(*conn);
    log->setAutoCommit(true);
    EXPECT_TRUE(log->sharesAttachment(*conn));
    EXPECT_EQ(attachment(*log), attachment(*conn));
    EXPECT_EQ(attachments(), 1);
    {
        db::SaveScope save(*conn);
        write(*conn, "save");
        // the unfinished save is not seen beside it, and the row written beside it commits by itself
        EXPECT_EQ(count(*log, QStringLiteral("WHERE GNOS = 'save'")), 0);
        write(*log, "log");
        // the save is given up: the log row stays
    }
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS = 'save'")), 0);
    EXPECT_EQ(count(*conn, QStringLiteral("WHERE GNOS = 'log'")), 1);
    // a connection attached anew is an attachment of its own
    auto own = db::Connection::attach(params());
    EXPECT_FALSE(own->sharesAttachment(*conn));
    EXPECT_NE(attachment(*own), attachment(*conn));
}

TEST_F(BesideConnection, TheAttachmentLastsWhileEitherConnectionDoes) {
    auto log = db::Connection::beside(*conn);
    log->setAutoCommit(true);
    write(*conn, "main, never committed");
    conn.reset();
    // the first connection's unfinished work went with it, its attachment stays for the second
    EXPECT_EQ(count(*log), 0);
    write(*log, "after");
    EXPECT_EQ(attachments(), 1);
    log.reset();
    EXPECT_EQ(attachments(), 0);
    auto again = db::Connection::attach(params());
    EXPECT_EQ(count(*again, QStringLiteral("WHERE GNOS = 'after'")), 1);
}
