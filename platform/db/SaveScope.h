#pragma once
#include "platform/db/Connection.h"
#include <QByteArray>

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

private:
    void begin(bool part);
    void finish(bool keep);
    Transaction& m_tr;
    SaveScope* m_outer = nullptr;
    QByteArray m_savepoint;
    bool m_done = false;
    bool m_inert = false;
};

} // namespace db
