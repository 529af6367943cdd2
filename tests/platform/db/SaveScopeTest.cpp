/*
 * Checks which rows survive when a save scope ends by commit, by early return or by exception.
 * Rows go in through the connection under test and are then counted on that connection, which sees
 * its own uncommitted rows, and through a freshly attached one, which does not. The difference
 * between the two counts tells work merely kept in the transaction from work really committed. The
 * cases run from nested scopes and separate transactions to part scopes, which leave the commit to
 * their caller, and the pause that must not sleep during a save.
 */
#include "platform/db/SaveScope.h"
#include "DbTestTables.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// With tr null the row goes into the connection's shared transaction, the one a SaveScope built on
// the connection governs.
void ierakstit(db::Connection& c, const QString& gnos, db::Transaction* tr = nullptr) {
    db::Query q(c, QStringLiteral("INSERT INTO T (GNOS) VALUES (:G)"), tr);
    q.setParam(u"G", gnos).exec();
}

} // namespace

class SaveScopeTest : public DbLayer {
protected:
    // What another workstation sees: only committed rows.
    int redzams(const QString& where = {}) {
        // Attached anew for each count, so its reading starts after whatever the test has just
        // committed and cannot depend on an older snapshot.
        auto other = db::Connection::attach(params());
        return count(*other, where);
    }
};

TEST_F(SaveScopeTest, CommitKeepsAndEveryOtherEndUndoes) {
    {
        db::SaveScope s(*conn);
        ierakstit(*conn, "kept");
        s.commit();
    }
    EXPECT_EQ(redzams(), 1);
    // an early return without commit
    [&] {
        db::SaveScope s(*conn);
        ierakstit(*conn, "returned");
    }();
    // an exception half-way
    EXPECT_THROW(
        {
            db::SaveScope s(*conn);
            ierakstit(*conn, "thrown");
            throw core::Error("refused");
        },
        core::Error);
    // Both counts are needed: the outside one alone would also be 1 if the undone rows were still
    // pending in the shared transaction.
    EXPECT_EQ(count(*conn), 1);
    EXPECT_EQ(redzams(), 1);
    // the shared transaction goes on (retaining): the next save works
    db::SaveScope s(*conn);
    ierakstit(*conn, "next");
    s.commit();
    EXPECT_EQ(redzams(), 2);
}

TEST_F(SaveScopeTest, RefusedInnerPartRollsBackAloneWhileTheOuterGoesOn) {
    {
        db::SaveScope dokuments(*conn);
        ierakstit(*conn, "header");
        for (const char* rinda : {"line1", "bad", "line3"}) {
            try {
                db::SaveScope r(*conn);
                EXPECT_TRUE(r.nested());
                ierakstit(*conn, QString::fromLatin1(rinda));
                // a line written and then refused goes with everything after its scope began
                if (QLatin1String(rinda) == QLatin1String("bad")) {
                    ierakstit(*conn, "bad-extra");
                    throw core::Error("refused line");
                }
                r.commit();
            } catch (const core::Error&) {
            }
        }
        EXPECT_EQ(redzams(), 0); // nothing is visible before the outer commit
        dokuments.commit();
    }
    // header, line1 and line3; bad and bad-extra went with their own scope.
    EXPECT_EQ(redzams(), 3);
    EXPECT_EQ(redzams("WHERE GNOS STARTING WITH 'bad'"), 0);

    // an inner part kept by its own commit is still undone with the outer save
    {
        db::SaveScope dokuments(*conn);
        ierakstit(*conn, "second header");
        {
            db::SaveScope r(*conn);
            ierakstit(*conn, "second line");
            {
                db::SaveScope dzilak(*conn);
                ierakstit(*conn, "third level");
                dzilak.commit();
            }
            r.commit();
        }
    }
    // Still the three rows of the first document: the two inner commits only passed their rows on
    // to the enclosing scope.
    EXPECT_EQ(count(*conn), 3);
    EXPECT_EQ(redzams(), 3);
}

TEST_F(SaveScopeTest, OpenCursorsOfTheSharedTransactionSurviveARollback) {
    for (int i = 0; i < 3; ++i)
        ierakstit(*conn, QString::number(i));
    // Committed before the scope opens, so its rollback leaves 0, 1 and 2 for the cursor to read.
    conn->shared().commitRetaining();
    db::Query q(*conn, QStringLiteral("SELECT GNOS FROM T ORDER BY ISN"));
    q.open();
    {
        db::SaveScope s(*conn);
        ierakstit(*conn, "undone");
    }
    EXPECT_EQ(q.field(0).asString(), "0");
    q.next();
    EXPECT_EQ(q.field(0).asString(), "1");
}

TEST_F(SaveScopeTest, OwnTransactionEndsWholeAndScopesOfTwoTransactionsDoNotNest) {
    auto tr = conn->newTransaction();
    {
        db::SaveScope shared(*conn);
        ierakstit(*conn, "shared");
        // Opened while the shared scope is still open, yet not nested: nesting counts within one
        // transaction, not across the connection.
        db::SaveScope own(*tr);
        EXPECT_FALSE(own.nested());
        ierakstit(*conn, "own", tr.get());
        own.commit();
        EXPECT_FALSE(tr->active()); // its own transaction is committed, not retained
    }
    // The row is "own": the shared scope ended without a commit and took its row with it.
    EXPECT_EQ(redzams(), 1);
    EXPECT_EQ(redzams("WHERE GNOS = 'own'"), 1);
}

TEST_F(SaveScopeTest, OuterCannotEndWhileAnInnerIsOpen) {
    db::SaveScope outer(*conn);
    ierakstit(*conn, "a");
    // On the heap so that the test can end it before the outer scope, which plain block order
    // would not allow here.
    auto inner = std::make_unique<db::SaveScope>(*conn);
    EXPECT_THROW(outer.commit(), db::Error);
    inner.reset();
    // The refused commit left the outer scope usable, and "a" was written before the inner one
    // began, so undoing that does not touch it.
    outer.commit();
    EXPECT_EQ(redzams(), 1);
}

TEST_F(SaveScopeTest, SelfCommittingTransactionKeepsEachStatement) {
    auto pats = db::Connection::attach(params());
    pats->setAutoCommit(true);
    {
        db::SaveScope s(*pats);
        // Committed as soon as it runs, so the scope ending without a commit has nothing left to
        // undo.
        ierakstit(*pats, "logged");
    }
    EXPECT_EQ(redzams(), 1);
}

TEST_F(SaveScopeTest, PartScopeUndoesOnlyItselfAndCommitsNothing) {
    ierakstit(*conn, "earlier"); // uncommitted work of the transaction, before the part
    EXPECT_THROW(
        {
            db::SaveScope dala(*conn, db::SaveScope::Part);
            EXPECT_FALSE(dala.nested());
            ierakstit(*conn, "refused");
            throw core::Error("refused");
        },
        core::Error);
    // The part began no nested scope, yet its rollback reaches back only to its own start, not to
    // the start of the transaction.
    EXPECT_EQ(count(*conn), 1);
    EXPECT_EQ(count(*conn, "WHERE GNOS = 'earlier'"), 1);
    {
        db::SaveScope dala(*conn, db::SaveScope::Part);
        ierakstit(*conn, "kept");
        {
            db::SaveScope ieksa(*conn); // nested in a part: a savepoint, undone alone
            EXPECT_TRUE(ieksa.nested());
            ierakstit(*conn, "inner undone");
        }
        {
            db::SaveScope ieksa(*conn, db::SaveScope::Part);
            ierakstit(*conn, "inner kept");
            ieksa.commit();
        }
        dala.commit();
    }
    // earlier, kept and inner kept.
    EXPECT_EQ(count(*conn), 3);
    EXPECT_EQ(redzams(), 0); // the caller's own save commits
    {
        db::SaveScope save(*conn);
        // Writes nothing itself: its commit takes along all that was pending in the transaction
        // before it opened.
        save.commit();
    }
    EXPECT_EQ(redzams(), 3);
    EXPECT_EQ(redzams("WHERE GNOS = 'inner undone'"), 0);
}

TEST_F(SaveScopeTest, PartScopeInsideASaveIsUndoneWithIt) {
    {
        db::SaveScope save(*conn);
        ierakstit(*conn, "header");
        {
            db::SaveScope dala(*conn, db::SaveScope::Part);
            EXPECT_TRUE(dala.nested());
            ierakstit(*conn, "part");
            dala.commit();
        }
        EXPECT_EQ(redzams(), 0);
    }
    // The part's commit did not protect its row, since the save around it ended without one.
    EXPECT_EQ(count(*conn), 0);
}

// A thread with a save open holds what it wrote: the retry pause does not sleep there, and sleeps
// again once every save of the thread has ended, however it ended.
TEST_F(SaveScopeTest, ThePauseNeverSleepsWhileASaveIsOpen) {
    const auto kavejas = [](int ms) {
        QElapsedTimer t;
        t.start();
        db::pause()(ms);
        return t.elapsed();
    };
    EXPECT_FALSE(db::SaveScope::openOnThisThread());
    // Asks for 60 ms and accepts 50, leaving room for timer inaccuracy.
    EXPECT_GE(kavejas(60), 50);
    {
        db::SaveScope s(*conn);
        ierakstit(*conn, "held");
        {
            db::SaveScope dala(*conn);
            // The wide gap between 2000 asked and 500 allowed keeps a slow machine from failing
            // the check.
            EXPECT_LT(kavejas(2000), 500);
        }
        // The inner scope has ended, but the outer one still counts as open.
        EXPECT_TRUE(db::SaveScope::openOnThisThread());
        EXPECT_LT(kavejas(2000), 500);
        s.commit();
    }
    EXPECT_FALSE(db::SaveScope::openOnThisThread());
    EXPECT_THROW(
        {
            db::SaveScope s(*conn);
            throw core::Error("refused");
        },
        core::Error);
    EXPECT_FALSE(db::SaveScope::openOnThisThread());
    EXPECT_GE(kavejas(60), 50);
}
