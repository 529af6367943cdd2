#include "platform/db/Connection.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileAccess.h"
#include "platform/core/PrivateFolder.h"
#include "platform/core/Texts.h"
#include "platform/db/EmbeddedFileGuard.h"
#include "platform/db/Fb.h"
#include "platform/db/Query.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

using namespace Firebird;

bool isRemotePath(const QString& database) {
    // "C:\x" style drive letters never occur here; a colon after a host part means a server.
    if (database.startsWith(QLatin1String("inet://"))) return true;
    int colon = int(database.indexOf(QLatin1Char(':')));
    // "host:path" or "host/port:path"; a local path starts with "/" or "." and a drive letter is one
    // character
    if (colon <= 1) return false;
    const QString host = database.left(colon);
    return !host.startsWith(QLatin1Char('/')) && !host.startsWith(QLatin1Char('.'));
}

ServerAddress serverAddress(const QString& database) {
    ServerAddress a;
    if (!isRemotePath(database)) {
        a.path = database;
        return a;
    }
    if (database.startsWith(QLatin1String("inet://"))) {
        const QString rest = database.mid(7);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        const QString hostPort = rest.left(slash);
        a.path = rest.mid(slash + 1);
        const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
        a.host = colon < 0 ? hostPort : hostPort.left(colon);
        if (colon >= 0) a.port = hostPort.mid(colon + 1).toInt();
        return a;
    }
    const qsizetype kols = database.indexOf(QLatin1Char(':'));
    const QString hostPort = database.left(kols);
    a.path = database.mid(kols + 1);
    const qsizetype slash = hostPort.indexOf(QLatin1Char('/'));
    a.host = slash < 0 ? hostPort : hostPort.left(slash);
    if (slash >= 0) a.port = hostPort.mid(slash + 1).toInt();
    return a;
}

QString embeddedEngineFolder() {
    // never the shared temporary folder: another local user could plant a library or configuration there
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base + QStringLiteral("/zovade-firebird");
}

void ensurePrivateFolder(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    core::makePrivatePath(path);
    struct stat st {};
    const bool ok = ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                    (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (!ok)
        throw Error(QStringLiteral("Datu bāzes dzinēja mape %1 nav droša: tai jābūt šī lietotāja mapei, kurā "
                                   "citi nevar rakstīt. Izdzēsiet to vai izlabojiet tās tiesības un "
                                   "palaidiet programmu vēlreiz.")
                        .arg(path));
}

QString fb::serverOf(const Connection& c) {
    return isRemotePath(c.params().database) ? serverAddress(c.params().database).host : QString();
}

namespace {
// Written under a new name and moved in place: a process starting at the same time never
// reads half a file, and nothing left in the folder before is kept. A file already the same
// is left alone, so a start does not copy and sync the engine's files every time.
void writeFresh(const QString& path, const QByteArray& content) {
    QFile cur(path);
    if (!QFileInfo(path).isSymLink() && cur.size() == content.size() && cur.open(QIODevice::ReadOnly) &&
        cur.readAll() == content)
        return;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit())
        throw Error(QStringLiteral("Nevaru ierakstīt datu bāzes dzinēja failu %1").arg(path));
}

void linkFresh(const QString& target, const QString& link) {
    const QString tmp = link + QStringLiteral(".%1").arg(::getpid());
    QFile::remove(tmp);
    if (!QFile::link(target, tmp))
        throw Error(QStringLiteral("Nevaru izveidot datu bāzes dzinēja saiti %1").arg(link));
    const QByteArray from = QFile::encodeName(tmp), to = QFile::encodeName(link);
    if (::rename(from.constData(), to.constData()) != 0) {
        // a real folder in the link's place is not ours to keep
        QDir(link).removeRecursively();
        if (::rename(from.constData(), to.constData()) != 0) {
            QFile::remove(tmp);
            throw Error(QStringLiteral("Nevaru izveidot datu bāzes dzinēja saiti %1").arg(link));
        }
    }
}
} // namespace

void prepareEmbeddedEngine() {
    static bool done = false;
    if (done) return;
    // SuperClassic lets several local processes (two workstations, a backup) open one file.
    const QString root = embeddedEngineFolder();
    ensurePrivateFolder(root);
    ensurePrivateFolder(root + QStringLiteral("/lock"));
    // A report's sort of wide name columns outgrows the classic modes' 8 MB of sort memory and goes
    // to temporary files; 64 MB keeps the usual report in memory. The lock manager frees the locks of
    // a killed workstation only when a waiting request has waited the deadlock timeout: 2 s instead of
    // 10 lets the next workstation take over a killed one's job within seconds.
    writeFresh(
        root + QStringLiteral("/firebird.conf"),
        "ServerMode = SuperClassic\nDefaultDbCachePages = 4096\nTempCacheLimit = 64M\nDeadlockTimeout = 2\n");
    // Everything else of the installation (character sets, messages, plugins) is
    // reached through links, since FIREBIRD moves the engine's whole root.
    QString sysRoot = qEnvironmentVariable("ZOVADE_FIREBIRD_ROOT", QStringLiteral(ZOVADE_FIREBIRD_ROOT));
    const QStringList entries = QDir(sysRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e == QLatin1String("firebird.conf") || e == QLatin1String("lock")) continue;
        if (e == QLatin1String("intl")) {
            // the engine refuses a character-set module reached through a link: copy it
            const QString dst = root + QStringLiteral("/intl");
            if (QFileInfo(dst).isSymLink()) QFile::remove(dst);
            ensurePrivateFolder(dst);
            const QString src = sysRoot + QStringLiteral("/intl/");
            for (const QString& f : QDir(src).entryList(QDir::Files)) {
                QFile in(src + f);
                if (in.open(QIODevice::ReadOnly)) writeFresh(dst + QLatin1Char('/') + f, in.readAll());
            }
            continue;
        }
        linkFresh(sysRoot + QLatin1Char('/') + e, root + QLatin1Char('/') + e);
    }
    qputenv("FIREBIRD", QFile::encodeName(root));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(root + QStringLiteral("/lock")));
    done = true;
}

// ---- Transaction

Transaction::Transaction(Connection& c, Kind kind) : m_conn(c), m_kind(kind) {}

Transaction::~Transaction() {
    m_beforeHardEnd.clear(); // their readers may be going too
    if (m_tr) {
        try {
            rollback();
        } catch (...) {
        }
    }
    dropStatements();
}

namespace {
// Enough for the statements of one save or recalculation loop; past it statements are freed.
constexpr int kMaxIdleStatements = 128;
} // namespace

IStatement* Transaction::takeStatement(const QByteArray& text) {
    auto it = m_idle.find(text);
    if (it == m_idle.end()) return nullptr;
    IStatement* s = it.value();
    m_idle.erase(it);
    return s;
}

bool Transaction::keepStatement(const QByteArray& text, IStatement* s) {
    if (!m_tr || m_idle.size() >= kMaxIdleStatements) return false;
    m_idle.insert(text, s);
    return true;
}

void Transaction::dropStatements() {
    ++m_statementGeneration;
    fb::Status st;
    for (IStatement* s : std::as_const(m_idle)) {
        try {
            s->free(&st);
        } catch (...) {
            s->release();
        }
    }
    m_idle.clear();
}

ITransaction* Transaction::handle() {
    ensureStarted();
    return m_tr;
}

void Transaction::start() {
    if (m_tr) return;
    // read committed, record versions, no wait: the model every window relies on
    unsigned char tpb[] = {isc_tpb_version3,    isc_tpb_write,  isc_tpb_read_committed,
                           isc_tpb_rec_version, isc_tpb_nowait, isc_tpb_autocommit};
    unsigned len = m_kind == Kind::AutoCommit ? sizeof tpb : sizeof tpb - 1;
    static const unsigned char snapshot[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency,
                                             isc_tpb_nowait};
    static const unsigned char writeSnapshot[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                                  isc_tpb_nowait};
    const unsigned char waiting[] = {isc_tpb_version3,
                                     isc_tpb_write,
                                     isc_tpb_read_committed,
                                     isc_tpb_rec_version,
                                     isc_tpb_wait,
                                     isc_tpb_lock_timeout,
                                     1,
                                     (unsigned char)std::clamp(m_lockTimeout, 1, 255)};
    const unsigned char* p = tpb;
    if (m_kind == Kind::ReadOnlySnapshot) {
        p = snapshot;
        len = sizeof snapshot;
    } else if (m_kind == Kind::WaitingWrite) {
        p = waiting;
        len = sizeof waiting;
    } else if (m_kind == Kind::Snapshot) {
        p = writeSnapshot;
        len = sizeof writeSnapshot;
    }
    fb::Status st;
    m_tr = fb::call([&] { return m_conn.handle()->startTransaction(&st, len, p); }, {}, fb::serverOf(m_conn));
    m_started.start();
    m_wrote = false;
}

int Transaction::addBeforeHardEnd(std::function<void()> f) {
    m_beforeHardEnd.emplace(++m_nextBeforeHardEnd, std::move(f));
    return m_nextBeforeHardEnd;
}

void Transaction::end(bool commit, bool keepStatements) {
    if (!m_tr) return;
    // each reads the rest of its rows in this transaction, and removes itself once read out
    for (auto it = m_beforeHardEnd.begin(); it != m_beforeHardEnd.end();) {
        const int id = it->first;
        try {
            std::function<void()> f = it->second;
            f();
        } catch (...) {
            // the commit or rollback still goes on: the reader finds its cursor gone and says so
        }
        it = m_beforeHardEnd.upper_bound(id);
    }
    // statements read in this transaction must not hold its tables past it
    if (!keepStatements) dropStatements();
    fb::Status st;
    fb::call(
        [&] {
            if (commit)
                m_tr->commit(&st);
            else
                m_tr->rollback(&st);
        },
        {}, fb::serverOf(m_conn));
    m_tr = nullptr; // commit/rollback release the interface
    ++m_generation;
    m_fixedCursors = 0; // all of them closed with it
    m_wrote = false;
}

void Transaction::endSave(bool commit) {
    if (&m_conn.shared() != this)
        end(commit);
    else if (mustRetain() || (!commit && !m_beforeHardEnd.empty()))
        // a list without a key reads on in it: a rolled-back save's rows must not reach it first
        commit ? commitRetaining() : rollbackRetaining();
    else
        // A transaction committed retaining keeps the engine's oldest snapshot where it first began,
        // so while a workstation runs no row version another has replaced since would ever be
        // collected. The data sets' cursors run again past the rows they read.
        end(commit, true);
}

void Transaction::afterStatement() {
    // The engine commits such a transaction retaining after each statement, which would keep its
    // oldest snapshot where the connection's first statement found it.
    if (m_kind == Kind::AutoCommit && m_tr && !mustRetain()) end(true, true);
}

bool Transaction::endIfIdle(qint64 minAgeMs) {
    if (!m_tr || m_wrote || m_saveScope || mustRetain() || m_started.elapsed() < minAgeMs) return false;
    end(true, &m_conn.shared() == this);
    return true;
}

Transaction::Hold::Hold(Transaction& t) : m_t(t), m_life(t.lifeToken()) {
    ++m_t.m_holds;
}

Transaction::Hold::~Hold() {
    if (!m_life.expired()) --m_t.m_holds;
}

void Transaction::commit() {
    end(true);
}
void Transaction::rollback() {
    end(false);
}

void Transaction::commitRetaining() {
    if (!m_tr) return;
    fb::Status st;
    fb::call([&] { m_tr->commitRetaining(&st); }, {}, fb::serverOf(m_conn));
    m_wrote = false;
}

void Transaction::rollbackRetaining() {
    if (!m_tr) return;
    fb::Status st;
    fb::call([&] { m_tr->rollbackRetaining(&st); }, {}, fb::serverOf(m_conn));
    m_wrote = false;
}

// ---- Connection

namespace {
std::atomic<int> cachePages{0};

QByteArray dpbFor(const ConnectParams& p, bool creating, const QString& defaultCharset) {
    fb::Status st;
    IXpbBuilder* b = fb::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    b->insertString(&st, isc_dpb_user_name, p.user.toUtf8().constData());
    if (!p.password.isEmpty()) b->insertString(&st, isc_dpb_password, p.password.toUtf8().constData());
    if (!p.role.isEmpty()) b->insertString(&st, isc_dpb_sql_role_name, p.role.toUtf8().constData());
    if (!p.charset.isEmpty()) b->insertString(&st, isc_dpb_lc_ctype, p.charset.toUtf8().constData());
    b->insertInt(&st, isc_dpb_sql_dialect, p.dialect);
    if (cachePages > 0) b->insertInt(&st, isc_dpb_num_buffers, cachePages);
    if (p.forcedWrites >= 0) b->insertInt(&st, isc_dpb_force_write, p.forcedWrites);
    if (p.sweep && !creating) b->insertInt(&st, isc_dpb_sweep, isc_dpb_records);
    if (creating) {
        b->insertInt(&st, isc_dpb_set_db_sql_dialect, p.dialect);
        b->insertString(&st, isc_dpb_set_db_charset, defaultCharset.toUtf8().constData());
        b->insertInt(&st, isc_dpb_page_size, 16384);
    }
    QByteArray out(reinterpret_cast<const char*>(b->getBuffer(&st)), int(b->getBufferLength(&st)));
    b->dispose();
    return out;
}
} // namespace

void setCachePages(int pages) {
    cachePages = pages;
}

namespace {
// `mark`, an embedded file's mark against other engine folders, is held by the attachment, and so by
// every connection over it: it goes only after the detach, with the last of them.
std::shared_ptr<IAttachment> owned(IAttachment* a, std::shared_ptr<const EmbeddedFileMark> mark = {}) {
    return std::shared_ptr<IAttachment>(a, [mark = std::move(mark)](IAttachment* att) {
        fb::Status st;
        try {
            att->detach(&st);
        } catch (...) {
            att->release();
        }
    });
}
} // namespace

Connection::Connection(const ConnectParams& p) : m_params(p) {}

int Connection::addAfterSave(std::function<void()> f) {
    m_afterSave.emplace(++m_nextAfterSave, std::move(f));
    return m_nextAfterSave;
}

void Connection::afterSave() {
    if (m_afterSave.empty()) return;
    // a copy: a hook may remove itself or another
    const auto hooks = m_afterSave;
    for (const auto& [id, f] : hooks) {
        try {
            f();
        } catch (...) {
            // the save has ended as it should; what keeps the hook's own state is the hook's
        }
    }
}

std::unique_ptr<Connection> Connection::attach(const ConnectParams& p) {
    if (!isRemotePath(p.database)) {
        // a file the OS user may not read (or reach) is there: told so, never as one not found
        if (core::readDenied(p.database))
            throw Error(core::tl(QStringLiteral("Db"), QStringLiteral("NoReadRight"),
                                 QStringLiteral("Datu bāzes failu %1 nevar nolasīt: operētājsistēmas "
                                                "lietotājam nav tiesību to lasīt (vai mapi, kurā tas ir)."))
                            .arg(p.database));
        if (!QFileInfo(p.database).isFile())
            throw Error(core::tl(QStringLiteral("Db"), QStringLiteral("NoFile"),
                                 QStringLiteral("Datu bāzes fails nav atrasts: %1"))
                            .arg(p.database));
    }
    std::shared_ptr<const EmbeddedFileMark> mark;
    if (!isRemotePath(p.database)) {
        prepareEmbeddedEngine();
        // a refused attach below gives the mark up again
        mark = guardEmbeddedFile(p.database, embeddedEngineFolder() + QStringLiteral("/lock"));
    }
    std::unique_ptr<Connection> c(new Connection(p));
    QByteArray dpb = dpbFor(p, false, {});
    fb::Status st;
    IAttachment* a = nullptr;
    try {
        a = fb::provider()->attachDatabase(&st, p.database.toUtf8().constData(), unsigned(dpb.size()),
                                           reinterpret_cast<const unsigned char*>(dpb.constData()));
    } catch (const FbException& e) {
        try {
            fb::rethrow(e, core::tl(QStringLiteral("Db"), QStringLiteral("CannotOpen"),
                                    QStringLiteral("Nevaru atvērt datu bāzi %1"))
                               .arg(p.database));
        } catch (const Error& err) {
            if (err.isNetworkError() && isRemotePath(p.database)) {
                // the engine names neither the port nor what to look at: a workstation refused by a
                // server that listens on its own machine's loopback only reads the same "refused"
                const ServerAddress a = serverAddress(p.database);
                throw Error(
                    core::tl(QStringLiteral("Db"), QStringLiteral("ServerUnreachable"),
                             QStringLiteral("Nevaru pieslēgties datu bāzes serverim %1, TCP portam %2. "
                                            "Pārbaudiet, vai serveris ir ieslēgts un Firebird tajā darbojas, "
                                            "vai tas klausās tīklā, ne tikai uz 127.0.0.1 (firebird.conf: "
                                            "RemoteBindAddress), un vai ugunsmūris atļauj TCP portu %2."))
                        .arg(a.host)
                        .arg(a.port),
                    err.gdsCode(), err.detail());
            }
            if (!err.isOpenInOtherMode()) throw;
            // held alone by a program of this machine that is no server: an upgrade's last step, a check
            const EmbeddedFileHolder holder =
                isRemotePath(p.database) ? EmbeddedFileHolder{} : embeddedFileHolder(p.database);
            if (!holder.command.isEmpty() && !holder.command.startsWith(QLatin1String("firebird")) &&
                !holder.command.startsWith(QLatin1String("fb_")))
                throw Error(QStringLiteral("Datu bāzes failu %1 šobrīd viena pati tur atvērtu cita programma "
                                           "(%2, procesa numurs %3), piemēram, tās struktūras atjaunošana: "
                                           "kamēr tā strādā, failu atvērt nevar. Mēģiniet vēlreiz, kad tā "
                                           "būs beigusies.")
                                .arg(p.database, holder.command)
                                .arg(holder.pid),
                            err.gdsCode());
            throw Error(
                QStringLiteral("Datu bāzes failu %1 šobrīd atvēris cits datu bāzes dzinējs: iebūvētais "
                               "dzinējs (ceļš bez servera) un Firebird serveris (serveris:ceļš) vienu "
                               "failu vienlaikus atvērt nevar. Ja ar datu bāzi strādā vairākas "
                               "darbstacijas, visas to atver caur serveri.")
                    .arg(p.database),
                err.gdsCode());
        }
    }
    c->m_attachment = owned(a, std::move(mark));
    c->m_shared = std::make_unique<Transaction>(*c);
    return c;
}

std::unique_ptr<Connection> Connection::beside(Connection& other) {
    std::unique_ptr<Connection> c(new Connection(other.m_params));
    c->m_attachment = other.m_attachment;
    c->m_shared = std::make_unique<Transaction>(*c);
    return c;
}

std::unique_ptr<Connection> Connection::create(const ConnectParams& p, const QString& defaultCharset) {
    if (!isRemotePath(p.database)) {
        if (QFileInfo::exists(p.database))
            throw Error(core::tl(QStringLiteral("Db"), QStringLiteral("FileExists"),
                                 QStringLiteral("Datu bāzes fails jau eksistē: %1"))
                            .arg(p.database));
        prepareEmbeddedEngine();
    }
    std::unique_ptr<Connection> c(new Connection(p));
    QByteArray dpb = dpbFor(p, true, defaultCharset);
    fb::Status st;
    IAttachment* a = nullptr;
    try {
        a = fb::provider()->createDatabase(&st, p.database.toUtf8().constData(), unsigned(dpb.size()),
                                           reinterpret_cast<const unsigned char*>(dpb.constData()));
    } catch (const FbException& e) {
        fb::rethrow(e, core::tl(QStringLiteral("Db"), QStringLiteral("CannotCreate"),
                                QStringLiteral("Nevaru izveidot datu bāzi %1"))
                           .arg(p.database));
    }
    c->m_attachment = owned(a);
    c->m_shared = std::make_unique<Transaction>(*c);
    return c;
}

Connection::ProcCall* Connection::cachedProcCall(const QString& name) {
    auto it = m_procCalls.find(name);
    return it == m_procCalls.end() ? nullptr : &it->second;
}

Connection::ProcCall& Connection::cacheProcCall(const QString& name, std::unique_ptr<Query> q,
                                                const QStringList& inputs) {
    ProcCall& pc = m_procCalls[name];
    pc.query = std::move(q);
    pc.inputs = inputs;
    return pc;
}

Connection::~Connection() {
    m_procCalls.clear(); // prepared statements go before the attachment
    if (m_shared) {
        try {
            m_shared->rollback();
        } catch (...) {
        }
        m_shared.reset();
    }
    m_attachment.reset();
}

std::unique_ptr<Transaction> Connection::newTransaction(Transaction::Kind k) {
    return std::make_unique<Transaction>(*this, k);
}

void Connection::setAutoCommit(bool on) {
    if (on == m_autoCommit) return;
    m_shared->commit();
    m_shared = std::make_unique<Transaction>(*this, on ? Transaction::Kind::AutoCommit
                                                       : Transaction::Kind::ReadCommitted);
    m_autoCommit = on;
}

void Connection::executeImmediate(const QString& sql, Transaction* tr) {
    Transaction& t = tr ? *tr : shared();
    // DDL may change what a kept statement reads, or need its tables free
    static const QRegularExpression savepoint(
        QStringLiteral("^\\s*(SAVEPOINT|RELEASE\\s+SAVEPOINT|ROLLBACK\\s+TO)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!savepoint.match(sql).hasMatch()) t.dropStatements();
    QByteArray text = encode(sql);
    fb::Status st;
    fb::call(
        [&] {
            handle()->execute(&st, t.handle(), unsigned(text.size()), text.constData(),
                              unsigned(m_params.dialect), nullptr, nullptr, nullptr, nullptr);
        },
        {}, fb::serverOf(*this));
    t.m_wrote = true;
    t.afterStatement();
}

QString Connection::databaseCharset() {
    // The attach may have no character set yet: read the name as plain ASCII.
    static const char sql[] = "SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE";
    fb::Status st;
    return fb::call([&]() -> QString {
        IMessageMetadata* meta = nullptr;
        IStatement* stmt = handle()->prepare(&st, shared().handle(), 0, sql, unsigned(m_params.dialect),
                                             IStatement::PREPARE_PREFETCH_METADATA);
        meta = stmt->getOutputMetadata(&st);
        QByteArray buf(int(meta->getMessageLength(&st)), 0);
        IResultSet* rs = stmt->openCursor(&st, shared().handle(), nullptr, nullptr, meta, 0);
        QString name;
        if (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            const char* p = buf.constData() + meta->getOffset(&st, 0);
            short isNull = *reinterpret_cast<const short*>(buf.constData() + meta->getNullOffset(&st, 0));
            if (!isNull) {
                unsigned type = meta->getType(&st, 0) & ~1u;
                if (type == SQL_VARYING)
                    name = QString::fromLatin1(p + 2, *reinterpret_cast<const short*>(p));
                else
                    name = QString::fromLatin1(p, int(meta->getLength(&st, 0)));
            }
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        return name.trimmed().isEmpty() ? QStringLiteral("NONE") : name.trimmed();
    });
}

QByteArray Connection::encode(const QString& s) const {
    // without UTF8 on the connection texts are 8-bit, in code page 1257
    return utf8() ? s.toUtf8() : core::toCp1257(s);
}

QString Connection::decode(const char* data, int len) const {
    return utf8() ? QString::fromUtf8(data, len) : core::fromCp1257(QByteArray(data, len));
}

} // namespace db
