#include "schema/tool/Schema.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedFileGuard.h"
#include "platform/db/Sql.h"
#include "schema/tool/ValoduImports.h"
#include "schema/tool/Vardnica.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace schema {

namespace {
const QString kTable = QStringLiteral("SCHEMA_VERSION");

bool hasVersionTable(db::Connection& c) {
    return db::isTable(c, kTable);
}

// A database without the table is someone else's: nothing of ours goes into it.
void requireVersionTable(db::Connection& c) {
    if (!hasVersionTable(c))
        throw core::Error(QStringLiteral("Šī nav Zovade datu bāze (tajā nav tabulas SCHEMA_VERSION): "
                                         "tajā netiek pievienotas tabulas"));
}

void createVersionTable(db::Connection& c) {
    auto tr = c.newTransaction();
    c.executeImmediate(
        QStringLiteral("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL PRIMARY KEY, "
                       "APPLIED TIMESTAMP)"),
        tr.get());
    tr->commit();
}

// Tests stop the tool dead at a chosen step (a statement, a version row, the final move) with
// ZOVADE_DB_TEST_KILL_AT=N, to show that an interrupted run is finished by the next one.
void stopPoint() {
    static const int at = qEnvironmentVariableIntValue("ZOVADE_DB_TEST_KILL_AT");
    static int step = 0;
    if (at > 0 && ++step == at) ::raise(SIGKILL);
}

// A database being created is built under this name beside its target.
QString creatingPrefix(const QFileInfo& target) {
    return QLatin1Char('.') + target.fileName() + QStringLiteral(".creating-");
}

// An upgraded copy of a local database is built under this name beside it.
QString upgradingPrefix(const QFileInfo& target) {
    return QLatin1Char('.') + target.fileName() + QStringLiteral(".upgrading-");
}

// What killed runs left behind: only files of processes that are gone.
void removeStale(const QFileInfo& target, const QString& prefix) {
    const QDir dir = target.dir();
    for (const QString& n : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool ok = false;
        const int pid = n.mid(prefix.size()).toInt(&ok);
        if (ok && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) QFile::remove(dir.filePath(n));
    }
}

// Moves the finished database into place, never over a file that appeared meanwhile.
bool moveIntoPlace(const QString& from, const QString& to) {
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(f.constData(), t.constData()) != 0) return false;
    ::unlink(f.constData());
    return true;
}

// A whole copy on disk before it is used: the move into place must never publish a partial file. The copy
// takes the file's owner, group and mode, so the server that opens the firm's database as its own user
// (firebird:firebird 0660 as Debian's server makes it) still may once the copy replaces it.
bool copySynced(const QString& from, const QString& to) {
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    struct stat st {};
    if (::fstat(in.handle(), &st) != 0 || ::fchown(out.handle(), st.st_uid, st.st_gid) != 0 ||
        ::fchmod(out.handle(), st.st_mode & 07777) != 0)
        return false;
    QByteArray buf;
    while (!(buf = in.read(1 << 20)).isEmpty())
        if (out.write(buf) != buf.size()) return false;
    out.flush();
    return ::fsync(out.handle()) == 0;
}

// A copy made by another user than the file's owner would take that user as its owner: refused before
// anything is done, naming the server's path form, under which the server upgrades its own file in place.
void requireOwnerCanBeKept(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return; // the attach names a missing file
    if (::geteuid() == 0 || st.st_uid == ::geteuid()) return;
    const struct passwd* pw = ::getpwuid(st.st_uid);
    const QString owner = pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(st.st_uid);
    throw core::Error(
        QStringLiteral("Datu bāzes fails %1 pieder lietotājam %2: šis lietotājs to atjaunot nevar, nemainot "
                       "faila īpašnieku. Atjaunojiet to caur serveri: zovade-db upgrade localhost:%1 "
                       "--password-env ZOVADE_PAROLE")
            .arg(QFileInfo(path).absoluteFilePath(), owner));
}

// Other attachments than our own (the monitoring tables see every local process's too).
int otherAttachments(db::Connection& c) {
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                          "CURRENT_CONNECTION AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"));
}

void refuseWhileUsed(db::Connection& c, const QString& path) {
    const int n = otherAttachments(c);
    if (n <= 0) return;
    // a count ending in 1 (but not 11) takes the singular in Latvian
    const bool viens = n % 10 == 1 && n % 100 != 11;
    throw core::Error(
        (viens ? QStringLiteral("Datu bāzi %1 šobrīd lieto vēl %2 pieslēgums: struktūru var atjaunot, "
                                "kad visas darbstacijas to ir aizvērušas")
               : QStringLiteral("Datu bāzi %1 šobrīd lieto vēl %2 pieslēgumi: struktūru var atjaunot, "
                                "kad visas darbstacijas to ir aizvērušas"))
            .arg(path)
            .arg(n));
}
// The file's engine lock taken alone (db::EmbeddedFileAlone), or the refusal that another program has it
// open, which the count of attachments above can miss.
void refuseWhileOpen(const db::EmbeddedFileAlone& alone, const QString& path) {
    if (!alone.held())
        throw core::Error(QStringLiteral("Datu bāzi %1 šobrīd atvērusi cita programma: struktūru var "
                                         "atjaunot, kad visas darbstacijas to ir aizvērušas")
                              .arg(path));
}
} // namespace

std::vector<FileInfo> knownFiles() {
    static const QRegularExpression re(QStringLiteral("^(\\d{3})_.+\\.sql$"));
    std::vector<FileInfo> out;
    const QStringList names = QDir(QStringLiteral(":/schema")).entryList(QDir::Files, QDir::Name);
    for (const QString& n : names) {
        auto m = re.match(n);
        if (m.hasMatch()) out.push_back({n, m.captured(1).toInt()});
    }
    return out;
}

QString fileText(const QString& name) {
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly)) throw core::Error(QStringLiteral("Nav shēmas faila %1").arg(name));
    return QString::fromUtf8(f.readAll());
}

int knownVersion() {
    auto files = knownFiles();
    return files.empty() ? 0 : files.back().number;
}

QStringList splitScript(const QString& text) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = int(text.size());
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto flush = [&] {
        QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty()) return;
        auto m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << s;
    };
    for (int i = 0; i < n;) {
        QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && !(text[j] == c && !(j + 1 < n && text[j + 1] == c)))
                j += (text[j] == c) ? 2 : 1;
            cur += QStringView(text).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            int j = int(text.indexOf(QLatin1Char('\n'), i));
            i = j < 0 ? n : j; // comments are dropped: they may hold a terminator
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            int j = int(text.indexOf(QLatin1String("*/"), i + 2));
            i = j < 0 ? n : j + 2;
            cur += QLatin1Char(' ');
        } else if (QStringView(text).mid(i).startsWith(term)) {
            i += int(term.size());
            flush();
        } else {
            cur += c;
            ++i;
        }
    }
    flush();
    return out;
}

std::unique_ptr<db::Connection> createDatabase(const db::ConnectParams& p) {
    db::ConnectParams cp = p;
    cp.charset = QStringLiteral("UTF8");
    if (db::isRemotePath(p.database)) {
        // a server's file cannot be moved into place; an interrupted run is finished by "upgrade"
        auto c = db::Connection::create(cp, QStringLiteral("UTF8"));
        createVersionTable(*c);
        upgrade(*c);
        // the build's old system-table versions collected now, not during a clerk's first save
        db::ConnectParams s = cp;
        s.sweep = true;
        db::Connection::attach(s);
        return c;
    }
    const QFileInfo target(p.database);
    if (target.exists())
        throw core::Error(QStringLiteral("Datu bāzes fails jau eksistē: %1").arg(p.database));
    removeStale(target, creatingPrefix(target));
    // built beside the target and moved in only when complete: a killed run leaves no half database
    cp.database = target.dir().filePath(creatingPrefix(target) + QString::number(::getpid()));
    try {
        {
            // a file that is thrown away when the run dies need not wait for the disk at every one
            // of the schema's commits; the firm's database does from its first use
            db::ConnectParams building = cp;
            building.forcedWrites = 0;
            auto c = db::Connection::create(building, QStringLiteral("UTF8"));
            createVersionTable(*c);
            upgrade(*c);
        }
        {
            // swept before it is moved into place: the schema build's old system-table versions are
            // collected here, not by a clerk's first save (where a kill would leave them half done)
            db::ConnectParams finished = cp;
            finished.forcedWrites = 1;
            finished.sweep = true;
            db::Connection::attach(finished);
        }
        stopPoint();
        if (!moveIntoPlace(cp.database, p.database))
            throw core::Error(QStringLiteral("Nevaru pārvietot izveidoto datu bāzi uz %1").arg(p.database));
    } catch (...) {
        QFile::remove(cp.database);
        throw;
    }
    cp.database = p.database;
    return db::Connection::attach(cp);
}

int appliedVersion(db::Connection& c) {
    if (!hasVersionTable(c)) return 0;
    int v = 0;
    for (const QString& f : appliedFiles(c))
        v = std::max(v, f.left(3).toInt());
    return v;
}

QStringList appliedFiles(db::Connection& c) {
    QStringList out;
    if (!hasVersionTable(c)) return out;
    db::Query q(c, QStringLiteral("SELECT FILE_NAME FROM SCHEMA_VERSION ORDER BY FILE_NAME"));
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

void verifyNotNewer(db::Connection& c) {
    int applied = appliedVersion(c);
    // a schema number is no program version: said as what it is, since no program can name the release
    // that will bring a schema it has not seen
    if (applied > knownVersion())
        throw core::Error(
            QStringLiteral("Datu bāzes struktūra (shēmas versija %1) ir jaunāka nekā šī programma (tā zina "
                           "shēmas versijas līdz %2): vajag programmas jaunāku laidienu, kas zina shēmas "
                           "versiju %1. Lūdzu, atjaunojiet programmu !!!")
                .arg(applied)
                .arg(knownVersion()));
}

QStringList pendingFiles(db::Connection& c) {
    const QStringList done = appliedFiles(c);
    QStringList out;
    for (const FileInfo& f : knownFiles())
        if (!done.contains(f.name)) out << f.name;
    return out;
}

void verifyCurrent(db::Connection& c) {
    requireVersionTable(c);
    verifyNotNewer(c);
    const QStringList missing = pendingFiles(c);
    if (missing.isEmpty()) return;
    // a database that lacks a file in the middle (applied out of order) is as old as its first gap
    const int version = std::min(appliedVersion(c), missing.first().left(3).toInt() - 1);
    throw core::Error(
        QStringLiteral("Datu bāzes struktūra (shēmas versija %1) ir vecāka nekā šī programma (shēmas versija "
                       "%2): datu bāzes administrators to atjauno ar komandu \"%3\", kad visas "
                       "darbstacijas no tās ir izgājušas. Līdz tam ar šo programmu tajā strādāt nevar !!!")
            .arg(version)
            .arg(knownVersion())
            .arg(toolCommand(QStringLiteral("upgrade"), c.params().database, c.params().user)));
}

QString toolCommand(const QString& action, const QString& database, const QString& user,
                    const QString& passwordEnv) {
    QString cmd = QStringLiteral("zovade-db %1 %2").arg(action, database);
    // a server wants its user's password, which the tool takes from a variable only
    if (db::isRemotePath(database)) {
        if (!user.isEmpty() && user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) != 0)
            cmd += QStringLiteral(" --user ") + user;
        cmd += QStringLiteral(" --password-env ") +
               (passwordEnv.isEmpty() ? QStringLiteral("ZOVADE_PAROLE") : passwordEnv);
    }
    return cmd;
}

QString firmDataTable(db::Connection& c) {
    // What the program writes by itself into every database (settings rows, translations, its logs,
    // its bookkeeping and what it derives from documents) is no firm's data.
    static const QStringList own = {"SCHEMA_VERSION", "N_ISI",          "N_ISI2",
                                    "N_VALODAS",      "O_LOGON",        "O_OPERACIJAS",
                                    "O_ERRORINFO",    "ZV_AKTU_DIENAS", "ZV_TEKATLIK_APR"};
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    QStringList tables;
    {
        db::Query q(c,
                    QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                   "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            tables << q.field(0).asString();
    }
    for (const QString& t : tables) {
        if (own.contains(t) || !plainName.match(t).hasMatch()) continue;
        if (dictionaryTables().contains(t)) continue; // the builder's dictionary is the program's
        QString where;
        if (t == QLatin1String("O_USERS"))
            where = QStringLiteral(" WHERE GNOS <> 'ADMIN'"); // made at the first login
        else if ((t.startsWith(QLatin1String("N_")) || t == QLatin1String("O_APMKONTI")) &&
                 db::scalar<int>(c,
                                 QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                                "RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = 'ISN'"),
                                 {{QStringLiteral("T"), t}}) > 0)
            where = QStringLiteral(" WHERE ISN <> 1"); // the "not defined" row the program adds
        if (db::scalar<int>(
                c, QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM %1%2)")
                       .arg(t, where)) > 0)
            return t;
    }
    return {};
}

bool hasFirmData(db::Connection& c) {
    return !firmDataTable(c).isEmpty();
}

QDate demoDay() {
    return QDate(2026, 1, 31);
}

QString shiftDemoDates(const QString& script, qint64 days) {
    if (days == 0) return script;
    // a quote, the date, then the literal's end or its time: a text that merely holds digits and dots
    // (a number, a version) is not a date literal and stays
    static const QRegularExpression datums(QStringLiteral("'(\\d{2})\\.(\\d{2})\\.(\\d{4})(?=[' ])"));
    QString r;
    r.reserve(script.size());
    qsizetype no = 0;
    for (auto it = datums.globalMatch(script); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        r += QStringView(script).mid(no, m.capturedStart() - no);
        r += d.isValid() ? QLatin1Char('\'') + d.addDays(days).toString(QStringLiteral("dd.MM.yyyy"))
                         : m.captured();
        no = m.capturedEnd();
    }
    r += QStringView(script).mid(no);
    return r;
}

void fillDemo(db::Connection& c, const QDate& today) {
    if (!hasVersionTable(c) || appliedVersion(c) < knownVersion())
        throw core::Error(QStringLiteral("Datu bāzes struktūra nav jaunākā: vispirms zovade-db upgrade"));
    const QString aizpildita = firmDataTable(c);
    if (!aizpildita.isEmpty())
        throw core::Error(QStringLiteral("Datu bāzē jau ir firmas dati (tabulā %1): demonstrācijas datus var "
                                         "ielikt tikai jaunā datu bāzē")
                              .arg(aizpildita));
    QFile f(QStringLiteral(":/schema/demo/demo.sql"));
    if (!f.open(QIODevice::ReadOnly)) throw core::Error(QStringLiteral("Nav demonstrācijas datu faila"));
    // the demonstration is put in whole or not at all
    auto tr = c.newTransaction();
    try {
        const qint64 nobide = today.isValid() ? demoDay().daysTo(today) : 0;
        for (const QString& stmt : splitScript(shiftDemoDates(QString::fromUtf8(f.readAll()), nobide)))
            c.executeImmediate(stmt, tr.get());
        tr->commit();
    } catch (const db::Error& e) {
        tr->rollback();
        // rows written meanwhile by a workstation: said in one sentence, not as the engine's text
        if (e.isDuplicateKey() || e.isLockConflict())
            throw core::Error(
                QStringLiteral("Demonstrācijas dati nav ielikti: datu bāzē tikko ierakstīti "
                               "firmas dati. Demonstrācijas datus var ielikt tikai jaunā datu bāzē"));
        throw;
    } catch (...) {
        tr->rollback();
        throw;
    }
    IeladetDemoValodas(c);
}

QStringList upgrade(db::Connection& c, int upTo) {
    requireVersionTable(c);
    auto tr = c.newTransaction();
    verifyNotNewer(c);
    const QStringList done = appliedFiles(c);
    QStringList applied;
    for (const FileInfo& f : knownFiles()) {
        if (done.contains(f.name)) continue;
        if (f.number > upTo) break;
        // a file and its version row commit together; every failure names the file, also one
        // that the engine reports only at the commit, where it builds the new tables' keys
        QString stmt;
        try {
            for (const QString& s : splitScript(fileText(f.name))) {
                if (s.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 ||
                    s.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) == 0)
                    continue;
                stmt = s;
                c.executeImmediate(stmt, tr.get());
                stopPoint();
            }
            stmt.clear();
            db::Query ins(c,
                          QStringLiteral("INSERT INTO SCHEMA_VERSION (FILE_NAME, APPLIED) VALUES (:F, :D)"),
                          tr.get());
            ins.setParam(u"F", f.name).setParam(u"D", core::now());
            ins.exec();
            stopPoint();
            tr->commit();
        } catch (const core::Error& e) {
            if (tr->active()) tr->rollback();
            throw core::Error(stmt.isEmpty()
                                  ? QStringLiteral("Shēmas fails %1 neizdevās:\n%2").arg(f.name, e.message())
                                  : QStringLiteral("Shēmas fails %1 neizdevās:\n%2\n%3")
                                        .arg(f.name, stmt.left(300), e.message()));
        }
        applied << f.name;
    }
    return applied;
}

QStringList upgradeDatabase(const db::ConnectParams& p) {
    if (db::isRemotePath(p.database)) {
        // the server finishes or drops a commit by itself, whatever happens to this process; a
        // workstation working meanwhile would write through tables being changed under it
        auto c = db::Connection::attach(p);
        requireVersionTable(*c);
        verifyNotNewer(*c);
        if (pendingFiles(*c).isEmpty()) return {};
        refuseWhileUsed(*c, p.database);
        return upgrade(*c);
    }
    // The embedded engine builds new tables' keys during the commit, before the commit counts: a
    // run killed there leaves their pages and key slots to no table, and every later try stops at
    // "cannot create index". So a local database is upgraded as a copy beside it, moved in whole.
    const QFileInfo target(p.database);
    {
        auto c = db::Connection::attach(p);
        requireVersionTable(*c);
        verifyNotNewer(*c);
        const QStringList done = appliedFiles(*c);
        bool pending = false;
        for (const FileInfo& f : knownFiles())
            pending = pending || !done.contains(f.name);
        if (!pending) return {};
        refuseWhileUsed(*c, p.database);
    }
    refuseWhileOpen(db::EmbeddedFileAlone(p.database), p.database);
    requireOwnerCanBeKept(p.database);
    removeStale(target, upgradingPrefix(target));
    db::ConnectParams cp = p;
    cp.database = target.dir().filePath(upgradingPrefix(target) + QString::number(::getpid()));
    QStringList applied;
    try {
        if (!copySynced(p.database, cp.database))
            throw core::Error(
                QStringLiteral("Nevaru izveidot datu bāzes %1 kopiju atjaunošanai").arg(p.database));
        {
            auto c = db::Connection::attach(cp);
            applied = upgrade(*c);
        }
        {
            // nobody may have started work in the old file meanwhile: it would be lost with it
            auto c = db::Connection::attach(p);
            refuseWhileUsed(*c, p.database);
        }
        // held until the upgraded copy stands in its place, so no program opens the old file meanwhile
        const db::EmbeddedFileAlone alone(p.database);
        refuseWhileOpen(alone, p.database);
        stopPoint();
        const QByteArray from = QFile::encodeName(cp.database), to = QFile::encodeName(p.database);
        if (::rename(from.constData(), to.constData()) != 0)
            throw core::Error(QStringLiteral("Nevaru pārvietot atjaunoto datu bāzi uz %1").arg(p.database));
    } catch (...) {
        QFile::remove(cp.database);
        throw;
    }
    return applied;
}

} // namespace schema
