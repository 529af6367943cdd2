/*
 * Reads the dictionary tables from tab-separated resource files and writes them into a database.
 * createDictionary chooses the way: a database it can attach to goes through writeDictionary,
 * otherwise a new one is created and filled with writeDictionaryTable. Both ways take the names
 * from dictionaryTables and the rows from dictionaryRows, and end in insertRows, which leaves the
 * commit to its caller. Table names become part of the SQL text, so they pass checkTableName
 * before a table is written.
 */
#include "schema/tool/Vardnica.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <unistd.h>

namespace schema {

namespace {
const QString kFolder = QStringLiteral(":/schema/dictionary/");

// A table name cannot be bound as a parameter, so this pattern limits what is joined into CREATE,
// INSERT and DELETE. D_ and 1 to 28 further characters make a name of at most 30; lower case is
// refused.
void checkTableName(const QString& table) {
    static const QRegularExpression re(QStringLiteral("^D_[A-Z0-9_]{1,28}$"));
    if (!re.match(table).hasMatch())
        throw core::Error(QStringLiteral("Nederīgs vārdnīcas tabulas vārds: %1").arg(table));
}
} // namespace

QStringList dictionaryTables() {
    QStringList out;
    for (const QString& f : QDir(kFolder).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        out << f.chopped(4);
    return out;
}

QList<QStringList> dictionaryRows(const QString& table) {
    QFile f(kFolder + table + QStringLiteral(".tsv"));
    if (!f.open(QIODevice::ReadOnly))
        throw core::Error(QStringLiteral("Nav vārdnīcas tabulas %1").arg(table));
    QList<QStringList> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // A line of nothing but tabs is dropped too, since trimming removes them.
        if (line.trimmed().isEmpty()) continue;
        QStringList cells = line.split(QLatin1Char('\t'));
        // Short lines are padded and long ones cut, so callers can count on nine cells: a line
        // with four gets five empty ones.
        while (cells.size() < kDictionaryColumns.size())
            cells << QString();
        rows << cells.mid(0, kDictionaryColumns.size());
    }
    return rows;
}

namespace {
void insertRows(db::Connection& c, db::Transaction& tr, const QString& table,
                const QList<QStringList>& rows) {
    db::Query q(
        c,
        QStringLiteral("INSERT INTO %1 (FIELD_NAME, FIELD_DESC, FIELD_TYPE, FIELD_LEN, FIELD_DEC, "
                       "FIELD_MAST, FIELD_NUM, FILE_RELA, CALL_KLASF) VALUES (:N, :D, :T, :L, :C, :M, "
                       ":U, :R, :K)")
            .arg(table),
        &tr);
    for (const QStringList& r : rows) {
        // An empty text is stored as NULL, while an empty number cell becomes 0 through toInt.
        auto text = [&](int i) -> db::Value {
            const QString s = r.value(i);
            return s.isEmpty() ? db::Value() : db::Value(s);
        };
        q.setParam(u"N", text(0)).setParam(u"D", text(1)).setParam(u"T", text(2));
        q.setParam(u"L", r.value(3).toInt()).setParam(u"C", r.value(4).toInt());
        q.setParam(u"M", text(5)).setParam(u"U", r.value(6).toInt());
        q.setParam(u"R", text(7)).setParam(u"K", text(8));
        q.exec();
    }
}
} // namespace

void writeDictionaryTable(db::Connection& c, const QString& table, const QList<QStringList>& rows) {
    checkTableName(table);
    {
        // Firebird lets a new table be used only once its creation is committed, so the rows go in
        // under a second transaction.
        auto ddl = c.newTransaction();
        c.executeImmediate(
            QStringLiteral("CREATE TABLE %1 (FIELD_NAME VARCHAR(250), FIELD_DESC VARCHAR(100), "
                           "FIELD_TYPE VARCHAR(1), FIELD_LEN INTEGER, FIELD_DEC INTEGER, "
                           "FIELD_MAST VARCHAR(10), FIELD_NUM INTEGER, FILE_RELA VARCHAR(60), "
                           "CALL_KLASF VARCHAR(250))")
                .arg(table),
            ddl.get());
        ddl->commit();
    }
    auto tr = c.newTransaction();
    insertRows(c, *tr, table, rows);
    tr->commit();
}

bool hasDictionary(db::Connection& c) {
    for (const QString& t : dictionaryTables())
        if (db::isTable(c, t)) return true;
    return false;
}

void writeDictionary(db::Connection& c) {
    // a firm's database of ours, or a dictionary database made earlier
    if (!db::isTable(c, QStringLiteral("SCHEMA_VERSION")) && !hasDictionary(c))
        throw core::Error(QStringLiteral("Šī nav Zovade datu bāze (tajā nav tabulas SCHEMA_VERSION): brīvo "
                                         "atskaišu vārdnīcu tajā neliek"));
    for (const QString& t : dictionaryTables()) {
        if (!db::isTable(c, t)) {
            writeDictionaryTable(c, t, dictionaryRows(t));
            continue;
        }
        // the rows are the program's: an older program's rows are replaced whole, in one transaction
        checkTableName(t);
        auto tr = c.newTransaction();
        try {
            c.executeImmediate(QStringLiteral("DELETE FROM %1").arg(t), tr.get());
            insertRows(c, *tr, t, dictionaryRows(t));
            tr->commit();
        } catch (...) {
            // After the rollback this table has its old rows again, while tables replaced before
            // it keep their new ones.
            if (tr->active()) tr->rollback();
            throw;
        }
    }
}

void createDictionary(const db::ConnectParams& p) {
    db::ConnectParams cp = p;
    cp.charset.clear();
    const bool local = !db::isRemotePath(p.database);
    const QFileInfo target(p.database);
    // the firm's own database takes the dictionary beside its data, read on the main connection's terms
    std::unique_ptr<db::Connection> esosa;
    if (local && target.exists()) {
        esosa = db::Connection::attach(p);
    } else if (!local) {
        // A remote path cannot be looked up on disk, so attaching is the test: a refused login is
        // passed on, and other database errors are taken to mean that the database has yet to be
        // created.
        try {
            esosa = db::Connection::attach(p);
        } catch (const db::Error& e) {
            if (e.isLoginRefused()) throw;
        }
    }
    if (esosa) {
        writeDictionary(*esosa);
        return;
    }
    if (local) {
        if (target.exists())
            throw core::Error(QStringLiteral("Datu bāzes fails jau eksistē: %1").arg(p.database));
        // The working file lies in the target's own folder, so the later rename stays within one
        // directory; process 4711 building vard.fdb works on .veido-vard.fdb.4711.
        cp.database = target.dir().filePath(QStringLiteral(".veido-") + target.fileName() + QLatin1Char('.') +
                                            QString::number(::getpid()));
        cp.forcedWrites = 0;
    }
    try {
        {
            // The connection ends with this inner block, before the file is renamed.
            auto c = db::Connection::create(cp, QStringLiteral("WIN1257"));
            for (const QString& t : dictionaryTables())
                writeDictionaryTable(*c, t, dictionaryRows(t));
        }
        // QFile::rename does not overwrite, so a target that appeared meanwhile is kept and the
        // run fails here.
        if (local && !QFile::rename(cp.database, p.database))
            throw core::Error(QStringLiteral("Nevaru pārvietot izveidoto datu bāzi uz %1").arg(p.database));
    } catch (...) {
        if (local) QFile::remove(cp.database);
        throw;
    }
}

} // namespace schema
