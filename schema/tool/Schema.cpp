#include "schema/tool/Schema.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace schema {

namespace {
const QString kTable = QStringLiteral("SCHEMA_VERSION");

bool hasVersionTable(db::Connection& c) {
    return db::isTable(c, kTable);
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

// What killed runs left behind: only files of processes that are gone.
void removeStaleCreations(const QFileInfo& target) {
    const QString prefix = creatingPrefix(target);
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
        return c;
    }
    const QFileInfo target(p.database);
    if (target.exists())
        throw core::Error(QStringLiteral("Datu bāzes fails jau eksistē: %1").arg(p.database));
    removeStaleCreations(target);
    // built beside the target and moved in only when complete: a killed run leaves no half database
    cp.database = target.dir().filePath(creatingPrefix(target) + QString::number(::getpid()));
    try {
        {
            auto c = db::Connection::create(cp, QStringLiteral("UTF8"));
            createVersionTable(*c);
            upgrade(*c);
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
    if (applied > knownVersion())
        throw core::Error(
            QStringLiteral("Datu bāzes struktūra (versija %1) ir jaunāka nekā šī programma (versija %2). "
                           "Lūdzu, atjaunojiet programmu !!!")
                .arg(applied)
                .arg(knownVersion()));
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

void fillDemo(db::Connection& c) {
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
        for (const QString& stmt : splitScript(QString::fromUtf8(f.readAll())))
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
}

QStringList upgrade(db::Connection& c) {
    if (!hasVersionTable(c))
        throw core::Error(QStringLiteral("Šī nav Zovade datu bāze (tajā nav tabulas SCHEMA_VERSION): "
                                         "tajā netiek pievienotas tabulas"));
    auto tr = c.newTransaction();
    verifyNotNewer(c);
    const QStringList done = appliedFiles(c);
    QStringList applied;
    for (const FileInfo& f : knownFiles()) {
        if (done.contains(f.name)) continue;
        // a file and its version row commit together: an interrupted upgrade leaves nothing of it
        for (const QString& stmt : splitScript(fileText(f.name))) {
            if (stmt.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 ||
                stmt.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) == 0)
                continue;
            try {
                c.executeImmediate(stmt, tr.get());
                stopPoint();
            } catch (const core::Error& e) {
                if (tr->active()) tr->rollback();
                throw core::Error(QStringLiteral("Shēmas fails %1 neizdevās:\n%2\n%3")
                                      .arg(f.name, stmt.left(300), e.message()));
            }
        }
        db::Query ins(c, QStringLiteral("INSERT INTO SCHEMA_VERSION (FILE_NAME, APPLIED) VALUES (:F, :D)"),
                      tr.get());
        ins.setParam(u"F", f.name).setParam(u"D", QDateTime::currentDateTime());
        ins.exec();
        stopPoint();
        tr->commit();
        applied << f.name;
    }
    return applied;
}

} // namespace schema
