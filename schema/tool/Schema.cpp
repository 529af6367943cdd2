#include "schema/tool/Schema.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace schema {

namespace {
const QString kTable = QStringLiteral("SCHEMA_VERSION");

bool hasVersionTable(db::Connection& c) {
    return db::isTable(c, kTable);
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
    auto c = db::Connection::create(cp, QStringLiteral("UTF8"));
    upgrade(*c);
    return c;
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

void fillDemo(db::Connection& c) {
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")) > 0 ||
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")) > 0)
        throw core::Error(QStringLiteral(
            "Datu bāzē jau ir dokumenti: demonstrācijas datus var ielikt tikai jaunā datu bāzē"));
    QFile f(QStringLiteral(":/schema/demo/demo.sql"));
    if (!f.open(QIODevice::ReadOnly)) throw core::Error(QStringLiteral("Nav demonstrācijas datu faila"));
    // the demonstration is put in whole or not at all
    auto tr = c.newTransaction();
    try {
        for (const QString& stmt : splitScript(QString::fromUtf8(f.readAll())))
            c.executeImmediate(stmt, tr.get());
        tr->commit();
    } catch (...) {
        tr->rollback();
        throw;
    }
}

QStringList upgrade(db::Connection& c) {
    auto tr = c.newTransaction();
    if (!hasVersionTable(c)) {
        c.executeImmediate(
            QStringLiteral("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL PRIMARY KEY, "
                           "APPLIED TIMESTAMP)"),
            tr.get());
        tr->commit();
    }
    verifyNotNewer(c);
    const QStringList done = appliedFiles(c);
    QStringList applied;
    for (const FileInfo& f : knownFiles()) {
        if (done.contains(f.name)) continue;
        // Each statement commits before the next, as isql's automatic DDL commit does:
        // later statements of a file may use what earlier ones created.
        for (const QString& stmt : splitScript(fileText(f.name))) {
            if (stmt.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 ||
                stmt.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) == 0)
                continue;
            try {
                c.executeImmediate(stmt, tr.get());
                tr->commit();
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
        tr->commit();
        applied << f.name;
    }
    return applied;
}

} // namespace schema
