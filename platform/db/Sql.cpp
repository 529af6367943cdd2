/*
 * Builds SQL text, runs small statements through Query and reads the Firebird system tables. Row
 * and key helpers return statement text with :NAME places, which the caller binds before running
 * it. Procedure calls go through a per-connection cache, so the system tables are read only on the
 * first call of a name. The helpers that cut ORDER BY share one scanner, and key lists are read in
 * blocks by one statement whose text stays the same. Failures are thrown as Error.
 */
#include "platform/db/Sql.h"
#include <QRegularExpression>
#include <algorithm>

namespace db {

// `key` must be among the returned columns, as the result is read by that name. With key ISN,
// "INSERT INTO T (A) VALUES (:A);" runs as "INSERT INTO T (A) VALUES (:A) RETURNING ISN".
qint64 insertReturning(Connection& c, const QString& insertSql, const Params& p, const QString& key,
                       Transaction* tr) {
    static const QRegularExpression returning(QStringLiteral("\\bRETURNING\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString sql = insertSql.trimmed();
    // A closing semicolon would otherwise stand before the appended RETURNING.
    if (sql.endsWith(QLatin1Char(';'))) sql.chop(1);
    if (!returning.match(sql).hasMatch()) sql += QStringLiteral(" RETURNING ") + key;
    Query q(c, sql, tr);
    q.setParams(p);
    q.exec();
    if (q.eof() || q.fieldCount() == 0) throw Error(QStringLiteral("Ieraksts netika pievienots"));
    return q.field(key).asInt64();
}

// ISN is left out of the written columns and handed back instead: T with ISN, A, B gives "INSERT
// INTO T (A, B) VALUES (:A, :B) RETURNING ISN". The match is case-sensitive, and at least one
// other column is needed for valid SQL.
QString rowInsertSql(const QString& table, const QStringList& columns) {
    QStringList names, places;
    for (const QString& c : columns) {
        if (c == QLatin1String("ISN")) continue;
        names << c;
        places << QLatin1Char(':') + c;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
        .arg(table, names.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
}

// The row is found through :OLD_ISN, which the caller binds besides the column values: T with ISN,
// A gives "UPDATE T SET A = :A WHERE ISN = :OLD_ISN".
QString rowUpdateSql(const QString& table, const QStringList& columns) {
    QStringList set;
    for (const QString& c : columns)
        if (c != QLatin1String("ISN")) set << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE %1 SET %2 WHERE ISN = :OLD_ISN").arg(table, set.join(QStringLiteral(", ")));
}

namespace detail {
// `found` tells a missing row from a row whose first column is NULL; the returned Value alone does
// not.
Value scalarOrMissing(Connection& c, const QString& sql, const Params& p, Transaction* tr, bool& found) {
    Query q(c, sql, tr);
    q.setParams(p);
    q.open();
    found = !q.eof() && q.fieldCount() > 0;
    return found ? q.field(0).value() : Value();
}
} // namespace detail

Value scalarValue(Connection& c, const QString& sql, const Params& p, Transaction* tr) {
    bool found = false;
    return detail::scalarOrMissing(c, sql, p, tr, found);
}

Value ProcResult::value(QStringView name) const {
    // Case is ignored and the first match wins; an absent name throws rather than reading as NULL.
    for (const auto& [n, v] : values)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    throw Error(QStringLiteral("Procedūrai nav izejas parametra %1").arg(name.toString()));
}

ProcResult execProcedure(Connection& c, const QString& name, const Params& in, Transaction* tr) {
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    // The name is pasted into the EXECUTE PROCEDURE text, where no parameter can stand, so only a
    // plain identifier passes.
    if (!ident.match(name).hasMatch())
        throw Error(QStringLiteral("Nepareizs procedūras nosaukums: %1").arg(name));
    const QString proc = name.toUpper();
    // the call is prepared once per connection: procedures are called for every line of a document
    Connection::ProcCall* pc = c.cachedProcCall(proc);
    if (!pc) {
        Query meta(
            c,
            QStringLiteral(
                "SELECT TRIM(RDB$PARAMETER_NAME) FROM RDB$PROCEDURE_PARAMETERS "
                "WHERE RDB$PROCEDURE_NAME = :P AND RDB$PARAMETER_TYPE = 0 ORDER BY RDB$PARAMETER_NUMBER"),
            tr);
        meta.setParam(u"P", proc);
        meta.open();
        QStringList inputs;
        for (; !meta.eof(); meta.next())
            inputs << meta.field(0).asString();
        // An empty list means either a procedure without inputs or no such procedure; only this
        // case costs a second query to tell them apart.
        if (inputs.isEmpty() &&
            scalar<int>(c,
                        QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :P"),
                        {{QStringLiteral("P"), proc}}, 0, tr) == 0)
            throw Error(QStringLiteral("Datu bāzē nav procedūras %1").arg(proc));
        QStringList marks;
        for (const QString& p : inputs)
            marks << QLatin1Char(':') + p;
        // Inputs A and B of procedure P give "EXECUTE PROCEDURE P(:A, :B)"; without inputs the
        // brackets are left out.
        QString sql = QStringLiteral("EXECUTE PROCEDURE ") + proc;
        if (!marks.isEmpty()) sql += QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        pc = &c.cacheProcCall(proc, std::make_unique<Query>(c, sql), inputs);
    }
    // Names are checked before the cached query is touched, and the error can name the procedure
    // too.
    for (const auto& [n, v] : in.items())
        if (!pc->inputs.contains(n.toUpper()))
            throw Error(QStringLiteral("Procedūrai %1 nav parametra %2").arg(proc, n.toUpper()));
    Query& q = *pc->query;
    // The cached query outlives this call, so the transaction is set every time; null selects the
    // connection's shared one.
    q.setTransaction(tr);
    // Without this, an input the caller omits would keep the value of the previous call.
    q.clearParams();
    for (const auto& [n, v] : in.items())
        q.setParam(n, v);
    q.exec();
    ProcResult r;
    for (int i = 0; i < q.fieldCount(); ++i)
        r.values.emplace_back(q.fieldName(i), q.field(i).value());
    q.close();
    return r;
}

QString sqlDate(const QDate& d) {
    return QLatin1Char('\'') + d.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

QString sqlQuote(const QString& s) {
    QString t = s;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

namespace {

const QRegularExpression& pageOfSelect() {
    static const QRegularExpression page(QStringLiteral(R"(^\s*SELECT\s+FIRST\s+\d+(\s+SKIP\s+\d+)?\s)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return page;
}

// Where the statement's own ORDER BY begins (not one inside brackets or quotes), -1 when it has none.
qsizetype orderByAt(const QString& s) {
    int depth = 0;
    qsizetype order = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        // Jumps to the matching quote. A doubled quote inside a string reads as two adjacent
        // strings, so it needs no case of its own.
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const qsizetype end = s.indexOf(ch, i + 1);
            if (end < 0) break;
            i = end;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && (ch == QLatin1Char('O') || ch == QLatin1Char('o')) &&
                   (i == 0 || !s[i - 1].isLetterOrNumber()) &&
                   s.mid(i, 5).compare(QLatin1String("ORDER"), Qt::CaseInsensitive) == 0) {
            qsizetype j = i + 5;
            while (j < s.size() && s[j].isSpace())
                ++j;
            // At least one space must follow ORDER, and BY must come next; a column whose name
            // merely starts with ORDER does not count.
            if (j > i + 5 && s.mid(j, 2).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0) order = i;
        }
    }
    return order;
}

} // namespace

// Gives the whole row set, for uses where neither order nor page matters: "SELECT FIRST 10 SKIP 20
// A FROM T ORDER BY A" becomes "SELECT A FROM T". Everything after ORDER BY goes too, a ROWS
// clause included.
QString withoutOrderAndPage(const QString& select) {
    QString s = select;
    if (const auto m = pageOfSelect().match(s); m.hasMatch())
        s.replace(0, m.capturedLength(), QStringLiteral("SELECT "));
    const qsizetype order = orderByAt(s);
    return order < 0 ? s : s.left(order).trimmed();
}

// Unlike withoutOrderAndPage, a paged statement comes back unchanged, because its order decides
// which rows are on the page.
QString withoutOrder(const QString& select) {
    if (pageOfSelect().match(select).hasMatch()) return select;
    const qsizetype order = orderByAt(select);
    if (order < 0) return select;
    static const QRegularExpression rows(QStringLiteral(R"(\bROWS\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (rows.match(select, order).hasMatch()) return select;
    return select.left(order).trimmed();
}

bool isTable(Connection& c, const QString& table) {
    return scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                       {{QStringLiteral("T"), table.trimmed().toUpper()}}) > 0;
}

bool isColumn(Connection& c, const QString& table, const QString& column) {
    return scalar<int>(c,
                       QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                      "WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :F"),
                       {{QStringLiteral("T"), table.trimmed().toUpper()},
                        {QStringLiteral("F"), column.trimmed().toUpper()}}) > 0;
}

// Returns the trimmed upper-case form, not the spelling held in `allowed`.
QString checkedIdentifier(const QString& name, const QSet<QString>& allowed) {
    const QString up = name.trimmed().toUpper();
    for (const QString& a : allowed)
        if (a.toUpper() == up) return up;
    throw Error(QStringLiteral("Nepieļaujams nosaukums: %1").arg(name));
}

// Empty parts are skipped but a part of spaces throws: "1,,3" gives 1 and 3, while "1, ,3" is
// refused.
std::vector<qint64> parseKeyList(const QString& list, QChar sep) {
    std::vector<qint64> out;
    for (const QString& part : list.split(sep, Qt::SkipEmptyParts)) {
        bool ok = false;
        qint64 v = part.trimmed().toLongLong(&ok);
        if (!ok) throw Error(QStringLiteral("Nepareizs atslēgu saraksts: %1").arg(list));
        out.push_back(v);
    }
    return out;
}

QString keyListSql(const std::vector<qint64>& keys) {
    QStringList parts;
    for (qint64 k : keys)
        parts << QString::number(k);
    return parts.join(QLatin1Char(','));
}

// A count of 3 gives ":K0, :K1, :K2", the names bindKeys fills.
QString boundKeysSql(qsizetype count) {
    QString s;
    for (qsizetype i = 0; i < count; ++i)
        s += (i ? QStringLiteral(", :K") : QStringLiteral(":K")) + QString::number(i);
    return s;
}

namespace {

// Places past the end repeat the last key, which adds no rows to an IN list. With 5 keys, from 3
// and count 3, K0 gets keys[3] and K1 and K2 both get keys[4]. `keys` must not be empty.
template <class Keys> void bindKeyBlock(Query& q, const Keys& keys, qsizetype from, qsizetype count) {
    const qsizetype last = qsizetype(keys.size()) - 1;
    for (qsizetype i = 0; i < count; ++i)
        q.setParam(QStringLiteral("K%1").arg(i),
                   keys[static_cast<typename Keys::size_type>(std::min(from + i, last))]);
}

} // namespace

void bindKeys(Query& q, const QList<int>& keys, qsizetype from, qsizetype count) {
    bindKeyBlock(q, keys, from, count);
}

void bindKeys(Query& q, const std::vector<qint64>& keys, qsizetype from, qsizetype count) {
    bindKeyBlock(q, keys, from, count);
}

// `sql` holds %1 where the key places go. Rows arrive block by block, so an ORDER BY in it holds
// only within one block. `row` sees the query on its current row and must copy what it keeps.
void eachRowOfKeys(Connection& c, Transaction* tr, const QString& sql, const QSet<int>& keys, const Params& p,
                   const std::function<void(const Query&)>& row) {
    if (keys.isEmpty()) return;
    QList<int> a(keys.begin(), keys.end());
    // A QSet has no fixed order; sorting makes the blocks the same on every run.
    std::sort(a.begin(), a.end());
    // Fewer keys than a block shorten the list; otherwise each block uses the full size and the
    // last one is padded by bindKeys.
    const qsizetype n = std::min(KeyBlock, a.size());
    Query q(c, sql.arg(boundKeysSql(n)), tr);
    for (qsizetype from = 0; from < a.size(); from += KeyBlock) {
        q.close();
        q.setParams(p);
        // Bound after `p`, so a parameter of `p` named K0, K1 and so on would be overwritten.
        bindKeys(q, a, from, n);
        for (q.open(); !q.eof(); q.next())
            row(q);
    }
}

} // namespace db

namespace db {

// Lengths are in characters, not bytes. Columns without a character length are absent, and an
// unknown table gives an empty hash. The name is upper-cased but not trimmed.
QHash<QString, int> textColumnLengths(Connection& c, const QString& table) {
    QHash<QString, int> out;
    Query q(c, QStringLiteral(
                   "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                   "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                   "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$CHARACTER_LENGTH IS NOT NULL"));
    q.setParam(u"T", table.toUpper());
    for (q.open(); !q.eof(); q.next())
        out.insert(q.field(0).asString(), q.field(1).asInt());
    return out;
}

} // namespace db
