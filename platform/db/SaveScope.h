#pragma once
#include "platform/db/Connection.h"
#include <QByteArray>
#include <functional>

namespace db {

// One save: everything written while it lives is kept by commit() or undone when it ends
// without one (an exception or an early return). The outermost scope of a transaction ends
// the transaction's work (retaining, for the connection's shared transaction, so open
// cursors stay); a scope opened inside another is a savepoint, so a refused part (one
// document line) is undone alone while the outer save goes on. On a self-committing
// transaction every statement is kept by itself and the scope has nothing to undo.
//
//     db::SaveScope save(conn);          // the shared transaction
//     ... writes ...
//     save.commit();
//
// A part scope (`db::SaveScope save(conn, db::SaveScope::Part)`) is a savepoint even when it is
// the outermost one: commit() keeps its work uncommitted in the transaction for the caller's own
// save, and leaving without commit undoes only this scope's work, not earlier uncommitted work.
class SaveScope {
public:
    struct PartTag {
        explicit PartTag() = default;
    };
    static constexpr PartTag Part{};

    explicit SaveScope(Connection& c) : SaveScope(c.shared()) {}
    explicit SaveScope(Transaction& tr);
    SaveScope(Connection& c, PartTag) : SaveScope(c.shared(), Part) {}
    SaveScope(Transaction& tr, PartTag);
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

    // Keeps the work. Throws db::Error when the database refuses; the scope then still undoes it.
    void commit();
    // Undoes the work now, before the scope ends.
    void rollback();
    bool nested() const { return m_outer != nullptr; }
    Transaction& transaction() const { return m_tr; }
    // Whether a save of any connection is open on this thread, holding what it wrote.
    static bool openOnThisThread() { return openOnThread() > 0; }

private:
    static int& openOnThread();
    void begin(bool part);
    void finish(bool keep);
    Transaction& m_tr;
    SaveScope* m_outer = nullptr;
    QByteArray m_savepoint;
    bool m_done = false;
    bool m_inert = false;
};

// Marks, on this thread, a unit of work that its caller undoes whole and runs again when another
// workstation's lock refuses a row of it. Inside one, code that meets a held row reports the lock
// conflict at once instead of waiting: a wait there would hold every row the unit wrote before,
// while the caller pauses only after the unit is undone, holding nothing.
class RetryScope {
public:
    RetryScope() { ++depth(); }
    ~RetryScope() { --depth(); }
    RetryScope(const RetryScope&) = delete;
    RetryScope& operator=(const RetryScope&) = delete;
    static bool active() { return depth() > 0; }

private:
    static int& depth() {
        static thread_local int d = 0;
        return d;
    }
};

// The short random pause after attempt `attempt` of a unit a lock conflict undid, longer as attempts
// grow: random, so that two workstations that met do not meet again on the next attempt.
void conflictPause(int attempt);
// The wait itself, which never sleeps while a save is open on the thread; tests replace it to count
// the pauses instead of sleeping.
std::function<void(int ms)>& pause();

} // namespace db
