#pragma once
#include "platform/db/DbError.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace Firebird {
class IAttachment;
class IStatement;
class ITransaction;
} // namespace Firebird

namespace db {

class Connection;
class Query;
class SaveScope;

struct ConnectParams {
    QString database; // plain path = embedded engine; "host:path" or "host/port:path" = server
    QString user = QStringLiteral("SYSDBA");
    QString password; // never logged
    QString role;
    QString charset; // "UTF8", or empty for none (8-bit text in code page 1257)
    int dialect = 1;
    // 1 or 0 switches the file's forced writes (the engine waits for the disk at every commit)
    // at this attach or create; -1 leaves them as the file has them.
    int forcedWrites = -1;
    // The engine sweeps the file before the attach returns: every record version no transaction can
    // still see is collected now rather than by whichever later statement happens to read it.
    bool sweep = false;
};

// Pages of the engine's cache for every later attachment of this process; 0 (the default) keeps the
// configured size. Each attachment of the embedded engine clears and frees a cache of its own.
void setCachePages(int pages);

// True when the database names a server rather than a local file.
bool isRemotePath(const QString& database);

// The server and TCP port a server path names ("host:path", "host/port:path", "inet://host:port/path");
// the port is Firebird's 3050 when none is given, and the file's path on that server. No host for a local
// path, whose path is the whole.
struct ServerAddress {
    QString host;
    int port = 3050;
    QString path;
};
ServerAddress serverAddress(const QString& database);

// Points the embedded engine at our own configuration (several processes may
// share one file) before the first attach; throws when its folder is not private.
// Safe to call more than once.
void prepareEmbeddedEngine();
// The engine's configuration folder: under XDG_RUNTIME_DIR, else the user's cache folder.
QString embeddedEngineFolder();
// Makes the folder (mode 0700), or accepts an existing one only when it is a real folder of
// this user that nobody else may write; throws otherwise.
void ensurePrivateFolder(const QString& path);

class Transaction {
public:
    // ReadOnlySnapshot: one consistent view for a report's run, so its totals and lookups agree;
    // it writes nothing and waits for no lock. WaitingWrite: read committed like the rest, but a row
    // another transaction holds is waited for (ten seconds at most) instead of failing at once, for a
    // save that expects to meet another workstation's same rows and can go again once they are there.
    // Snapshot: one consistent view that also writes, for work that reads rows and then replaces the
    // same rows (a row committed by another meanwhile is neither read nor touched); a row another
    // transaction changed since it began fails at once as a lock conflict.
    enum class Kind { ReadCommitted, AutoCommit, ReadOnlySnapshot, WaitingWrite, Snapshot };
    Transaction(Connection& c, Kind kind = Kind::ReadCommitted);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void start();
    // The longest a WaitingWrite transaction waits for a held row, in seconds (1 to 255), set before
    // it starts.
    void setLockTimeout(int seconds) { m_lockTimeout = seconds; }
    bool active() const { return m_tr != nullptr; }
    // A save scope is open: work written in it holds its rows until that save ends.
    bool inSave() const { return m_saveScope != nullptr; }
    void commit();
    void rollback();
    void commitRetaining();
    void rollbackRetaining();

    // Keeps the transaction going across the saves that end while it is held (they commit
    // retaining): for what lives in the transaction itself, as a context variable a guard sets for
    // the work of several saves.
    class Hold {
    public:
        explicit Hold(Transaction& t);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Transaction& m_t;
        std::weak_ptr<const int> m_life;
    };
    // Runs `f` before each later hard end (commit or rollback, not retaining) until removed: a data
    // set whose select has no key column reads the rest of its rows there, since a select run again
    // after the end could not tell which of its rows had been read once saves changed them. Not run
    // when the object is destroyed.
    int addBeforeHardEnd(std::function<void()> f);
    void removeBeforeHardEnd(int id) { m_beforeHardEnd.erase(id); }
    // A hard end now would lose something: a hold, or a cursor its reader cannot run again.
    bool mustRetain() const { return m_holds > 0 || m_fixedCursors > 0; }
    // Ends the transaction when it has written nothing since it began or last committed, no save is
    // open, nothing holds it and it began at least minAgeMs ago: the engine collects no row version
    // that an open transaction might still read, and a workstation that only reads ends none.
    bool endIfIdle(qint64 minAgeMs);
    // Starts the transaction when it is not running yet.
    void ensureStarted() {
        if (!active()) start();
    }

    Connection& connection() const { return m_conn; }
    Kind kind() const { return m_kind; }
    Firebird::ITransaction* handle();
    // Changes whenever a hard commit or rollback closes the cursors opened in it.
    quint64 generation() const { return m_generation; }
    // Changes whenever the statements kept for the transaction are freed.
    quint64 statementGeneration() const { return m_statementGeneration; }
    // Expires when this object is destroyed, so a cursor kept open across calls never
    // touches a transaction that is gone.
    std::weak_ptr<const int> lifeToken() const { return m_life; }

private:
    friend class SaveScope;
    friend class Query;
    friend class Connection;
    // keepStatements: the shared transaction's kept statements serve the next one, as they would
    // have served it retained
    void end(bool commit, bool keepStatements = false);
    // How a save of this transaction ends: a transaction of its own hard; the shared one hard as
    // well unless something must outlive it, so that the engine may collect what it no longer needs.
    void endSave(bool commit);
    // After a statement or cursor of this transaction is done: a self-committing one ends there.
    void afterStatement();
    // Statements of finished queries, by their text, for the next query of the same text in
    // this transaction: loops over goods or lines then prepare each statement once. All are
    // freed when the transaction runs DDL or ends hard, except at the shared one's save or idle end,
    // where the transaction after it takes them.
    Firebird::IStatement* takeStatement(const QByteArray& text);
    bool keepStatement(const QByteArray& text, Firebird::IStatement* s); // false: caller frees it
    void dropStatements();
    Connection& m_conn;
    Kind m_kind;
    int m_lockTimeout = 10;
    Firebird::ITransaction* m_tr = nullptr;
    quint64 m_generation = 0;
    quint64 m_statementGeneration = 0;
    int m_holds = 0;
    int m_fixedCursors = 0; // open cursors of queries that cannot run again
    bool m_wrote = false;   // a statement that may write ran since the start or last commit
    QElapsedTimer m_started;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
    SaveScope* m_saveScope = nullptr; // the innermost open save
    QMultiHash<QByteArray, Firebird::IStatement*> m_idle;
    std::map<int, std::function<void()>> m_beforeHardEnd;
    int m_nextBeforeHardEnd = 0;
};

class Connection {
public:
    // Attaches to an existing database; refuses a missing file before asking the engine.
    static std::unique_ptr<Connection> attach(const ConnectParams& p);
    // Creates a new dialect-1 database with the given default character set.
    static std::unique_ptr<Connection> create(const ConnectParams& p, const QString& defaultCharset = "UTF8");
    // A second connection over the attachment of `c`, with a shared transaction and statements of its
    // own (a self-committing connection for the log rows beside the saves). The work of one thread then
    // stays on one attachment: a page one attachment of a process holds is never waited for by
    // another attachment of the same process, which the engine cannot see as a deadlock and would wait
    // out for good. The attachment lasts until the last connection over it goes.
    static std::unique_ptr<Connection> beside(Connection& c);
    // Both work over one attachment (one made beside the other).
    bool sharesAttachment(const Connection& o) const {
        return m_attachment && m_attachment == o.m_attachment;
    }
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The transaction that every query uses when given none.
    Transaction& shared() { return *m_shared; }
    std::unique_ptr<Transaction> newTransaction(Transaction::Kind k = Transaction::Kind::ReadCommitted);
    // Every statement without its own transaction then commits by itself.
    void setAutoCommit(bool on);
    bool autoCommit() const { return m_autoCommit; }

    // RDB$CHARACTER_SET_NAME of the database, trimmed ("UTF8", "WIN1257", "NONE").
    QString databaseCharset();
    const ConnectParams& params() const { return m_params; }
    bool utf8() const { return m_params.charset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0; }
    // Runs one statement without parameters (DDL, PSQL bodies) in the given transaction.
    void executeImmediate(const QString& sql, Transaction* tr = nullptr);

    Firebird::IAttachment* handle() { return m_attachment.get(); }
    // Prepared procedure calls kept for the connection's life, with their input names.
    struct ProcCall {
        std::unique_ptr<Query> query;
        QStringList inputs;
    };
    ProcCall* cachedProcCall(const QString& name);
    ProcCall& cacheProcCall(const QString& name, std::unique_ptr<Query> q, const QStringList& inputs);
    QByteArray encode(const QString& s) const;
    QString decode(const char* data, int len) const;
    // Statements this connection has prepared so far (a statement reused from a transaction's
    // cache is not prepared again).
    quint64 preparedStatements() const { return m_prepared; }
    // Runs `f` after each save of this connection that ends with no other save open on its thread,
    // until removed: what a job keeps beside its saves (its lock's transaction) is renewed between
    // its units there. What `f` throws is its own to handle; it reaches no save.
    int addAfterSave(std::function<void()> f);
    void removeAfterSave(int id) { m_afterSave.erase(id); }

private:
    friend class Query;
    explicit Connection(const ConnectParams& p);
    ConnectParams m_params;
    std::shared_ptr<Firebird::IAttachment> m_attachment; // detaches when its last connection goes
    std::unique_ptr<Transaction> m_shared;
    bool m_autoCommit = false;
    std::map<QString, ProcCall> m_procCalls;
    quint64 m_prepared = 0;
    friend class SaveScope;
    void afterSave();
    std::map<int, std::function<void()>> m_afterSave;
    int m_nextAfterSave = 0;
};

} // namespace db
