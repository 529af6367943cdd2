/*
 * Writes rows to the operation log table O_OPERACIJAS and times long runs. Calls come in through
 * the InsertOperacija family, which may first compare a table row with its edited values, and they
 * all end in rakstitRindu, which binds one shared insert statement. The entry points differ in who
 * commits: some write in a transaction of their own, others leave that to the connection they are
 * given. Failures while writing these rows are swallowed, whereas TMylaiks, which inserts a row at
 * the start and updates it at the end, lets database errors through. DrukasZurnals holds the
 * replaceable function through which print runs log.
 */
#include "common/data/Operacijas.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QObject>
#include <cmath>
#include <mutex>

// Matches any part of the name regardless of case, so "Api_Key_2" becomes "API_KEY_2" and hits. A
// hit makes izmainuSaraksts show *** instead of the value.
bool IrSlepenaKolonna(const QString& column) {
    static const QStringList marks = {"PASW",   "PAROL",   "PASSWORD", "PSW",     "SECRET", "TOKEN",
                                      "APIKEY", "API_KEY", "_KEY",     "ATSLEGA", "PINKOD"};
    const QString up = column.toUpper();
    for (const QString& m : marks)
        if (up.contains(m)) return true;
    // a secret whose name says nothing of it (a shop's web-service key named as a client ID)
    return IrSlepenaIestatijumuKolonna(up);
}

namespace {
QString operacijuTeksts(const db::Value& v) {
    if (v.isDouble()) return core::shortestText(v.toDouble());
    // a picture or other binary column is told by its size, never written out as text
    if (v.isBytes()) return QStringLiteral("[%1 B]").arg(v.toBytes().size());
    return v.toString();
}

// The order of the tests matters: null equals only null, so null against empty text counts as a
// change, and it is settled before any conversion. Two numbers compare by value, so integer 5
// equals double 5.0; a number against text falls through to the text comparison.
bool vienadi(const db::Value& a, const db::Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    if ((a.isInt() || a.isDouble()) && (b.isInt() || b.isDouble())) return a.toDouble() == b.toDouble();
    if (a.isDateTime() || b.isDateTime()) return a.toDateTime() == b.toDateTime();
    if (a.isBytes() || b.isBytes()) return a.toBytes() == b.toBytes();
    return a.toString() == b.toString();
}

// Lists the columns whose stored value differs from the edited one, as in "NOS:A->B | ". The old
// values are read from the table here, so it has to run before the edit is visible on this
// connection; afterwards both sides are equal and the list is empty.
QString izmainuSaraksts(db::Connection& c, const QString& table, int rowKey, const LaukuVertibas& edited) {
    QString out;
    try {
        // A table name cannot be a bound parameter, so it is checked here before it becomes part
        // of the SELECT text.
        if (!db::isTable(c, table)) return out;
        db::Query q(c, QStringLiteral("SELECT * FROM %1 WHERE ISN = :ISN").arg(table.trimmed().toUpper()));
        q.setParam(u"ISN", rowKey);
        q.open();
        if (q.eof()) return out;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString name = q.fieldName(i);
            std::optional<db::Value> nv;
            try {
                nv = edited(name);
            } catch (...) {
                // A column whose edited value cannot be had is left out, and the remaining ones
                // are still compared.
                continue;
            }
            // No value at all means the column is not being edited; a null value means it is being
            // cleared, and that is logged.
            if (!nv) continue;
            const db::Value old = q.field(i).value();
            if (vienadi(old, *nv)) continue;
            // A secret column is still listed when it changes, and a null on either side is still
            // shown as NULL; just the contents are masked.
            const bool slepena = IrSlepenaKolonna(name);
            out += name + QLatin1Char(':') +
                   (old.isNull() ? QStringLiteral("NULL")
                    : slepena    ? QStringLiteral("***")
                                 : operacijuTeksts(old)) +
                   QStringLiteral("->") +
                   (nv->isNull() ? QStringLiteral(" NULL ")
                    : slepena    ? QStringLiteral("***")
                                 : operacijuTeksts(*nv)) +
                   QStringLiteral(" | ");
        }
    } catch (...) {
        // a comparison that fails only shortens the list
    }
    return out;
}

// The log row's values into the insert of OperacijasIevietosana, and the row written.
void rakstitRindu(db::Query& q, const QString& user, const QString& key, const QString& number,
                  const QString& table, const QDate& date, int rowKey, const QString& note,
                  const QString& changes, int goodsKey) {
    // Texts are cut to fixed lengths, so a 12-character key keeps its first 10. The change list is
    // bound whole, and an empty one is stored as null.
    q.setParam(u"TAUSTINS", key.left(10));
    q.setParam(u"IEVKODS", user.left(20));
    q.setParam(u"IEVDAT", core::now());
    q.setParam(u"DATUMS", date.isValid() ? db::Value(date) : db::Value());
    q.setParam(u"NUMURS", number.left(15));
    q.setParam(u"BAZE", table.left(20));
    q.setParam(u"ISN_BAZE", rowKey);
    q.setParam(u"PIEZIMES", note.left(100));
    q.setParam(u"ISPRECE", goodsKey);
    q.setParam(u"PIEZIMES2", changes.isEmpty() ? db::Value() : db::Value(changes));
    q.exec();
}

// Opens and commits no transaction, unlike ierakstitPatstavigi, so when the row becomes permanent
// depends on how the connection commits.
void ierakstit(db::Connection& c, const QString& user, const QString& key, const QString& number,
               const QString& table, const QDate& date, int rowKey, const QString& note,
               const LaukuVertibas& edited, int goodsKey, QString changes = {}) {
    try {
        // The comparison replaces whatever change list was passed in; without key L, a table and
        // edited values, the passed list stays.
        if (key == QLatin1String("L") && !table.isEmpty() && edited)
            changes = izmainuSaraksts(c, table, rowKey, edited);
        db::Query q(c, OperacijasIevietosana({":TAUSTINS", ":IEVKODS", ":IEVDAT", ":DATUMS", ":NUMURS",
                                              ":BAZE", ":ISN_BAZE", ":PIEZIMES", ":ISPRECE", ":PIEZIMES2"}));
        rakstitRindu(q, user, key, number, table, date, rowKey, note, changes, goodsKey);
    } catch (...) {
        // the log never stops the operation it records
    }
}

// A row written on `c` in a transaction of its own, committed at once: it never commits, or gets
// rolled back with, the caller's unfinished work, whatever connection the caller works on.
void ierakstitPatstavigi(db::Connection& c, const QString& user, const QString& key, const QString& number,
                         const QString& table, const QDate& date, int rowKey, const QString& note,
                         const QString& changes, int goodsKey) {
    try {
        db::Transaction sava(c);
        sava.start();
        db::SaveScope save(sava);
        // The query must be given this transaction explicitly, otherwise the commit below would
        // not cover its row.
        db::Query q(c,
                    OperacijasIevietosana({":TAUSTINS", ":IEVKODS", ":IEVDAT", ":DATUMS", ":NUMURS", ":BAZE",
                                           ":ISN_BAZE", ":PIEZIMES", ":ISPRECE", ":PIEZIMES2"}),
                    &sava);
        rakstitRindu(q, user, key, number, table, date, rowKey, note, changes, goodsKey);
        save.commit();
    } catch (...) {
        // the log never stops the operation it records
    }
}
} // namespace

void InsertOperacija(db::Connection& c, const QString& user, const QString& key, const QString& number,
                     const QString& table, const QDate& date, int rowKey, const QString& note,
                     const LaukuVertibas& edited, int goodsKey) {
    // The comparison comes before the log's own transaction is started, and its query is not tied
    // to that transaction.
    const QString changes = key == QLatin1String("L") && !table.isEmpty() && edited
                                ? izmainuSaraksts(c, table, rowKey, edited)
                                : QString();
    ierakstitPatstavigi(c, user, key, number, table, date, rowKey, note, changes, goodsKey);
}

// Lets a caller take the list while the row still holds its old values and pass it to
// InsertOperacijaArIzmainam later.
QString IzmainuSaraksts(db::Connection& c, const QString& table, int rowKey, const LaukuVertibas& edited) {
    return edited ? izmainuSaraksts(c, table, rowKey, edited) : QString();
}

void InsertOperacijaArIzmainam(db::Connection& c, const QString& user, const QString& key,
                               const QString& number, const QString& table, const QDate& date, int rowKey,
                               const QString& note, const QString& changes) {
    ierakstitPatstavigi(c, user, key, number, table, date, rowKey, note, changes, 0);
}

// The entries are joined into the statement as they stand and must follow the order of the ten
// columns. rakstitRindu binds by name, so callers that use it must keep the same marker names.
QString OperacijasIevietosana(const QStringList& vertibas) {
    return QStringLiteral(
               "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, ISN_BAZE, "
               "PIEZIMES, ISPRECE, PIEZIMES2) VALUES (%1)")
        .arg(vertibas.join(QStringLiteral(", ")));
}

std::future<void> InsertOperacijaFona(std::shared_ptr<db::Connection> zurnals, db::Connection& c,
                                      const QString& user, const QString& key, const QString& note) {
    // Without a log connection the row is written before returning, and the future returned has no
    // state: check valid() before waiting on it.
    if (!zurnals) {
        ierakstit(c, user, key, QString(), QString(), core::today(), 0, note, {}, 0);
        return {};
    }
    // everything the row needs is taken here, and one connection serves one row at a time
    static std::mutex slegs;
    // A future from std::async waits for its task when destroyed, so the caller has to keep it for
    // the write to run alongside other work.
    return std::async(std::launch::async, [c = std::move(zurnals), key, note, user, today = core::today()] {
        // The lock is one for the whole program, so background rows are written singly even when
        // they hold different connections.
        const std::lock_guard<std::mutex> ciet(slegs);
        ierakstit(*c, user, key, QString(), QString(), today, 0, note, {}, 0);
    });
}

void InsertOperacijaIB(db::Connection& c, const QString& user, const QString& key, const QString& number,
                       const QString& table, const QDate& date, int rowKey, const QString& note,
                       const LaukuVertibas& edited, int goodsKey) {
    ierakstit(c, user, key, number, table, date, rowKey, note, edited, goodsKey);
}

// Milliseconds since midnight: 01:02:03.004 gives 3723004. The largest value, 86399999, fits in 32
// bits. A clock function, when set, replaces the system time.
qint32 TMylaiks::tagad() const {
    const QTime t = pulkstenis ? pulkstenis() : QTime::currentTime();
    return t.hour() * 3600000 + t.minute() * 60000 + t.second() * 1000 + t.msec();
}

void TMylaiks::AtzimetSakumu() {
    Sakums = tagad();
}
void TMylaiks::AtzimetBeigas() {
    Beigas = tagad();
}

// Marks the end itself, so each call measures up to now. For 3725400 ms, s is 3725.4, h is 1, the
// rest 125.4 gives 2 minutes, and the remaining 5.4 is rounded to 5 seconds.
QString TMylaiks::KopejaisLaiks() {
    AtzimetBeigas();
    const double s = (Beigas - Sakums) / 1000.0;
    const double h = std::floor(s / 3600);
    const double r = s - h * 3600;
    const int m = int(r / 60);
    const double r2 = r - std::floor(r / 60) * 60;
    return QStringLiteral("Kopējais laiks %1 stundas %2 minūtes %3 sekundes ")
        .arg(qint64(h))
        .arg(m)
        .arg(qint64(std::llround(r2)));
}

// Only a pointer to the connection is kept, so it must still exist when Beigt runs. The START text
// stands in NUMURS until Beigt overwrites it.
void TMylaiks::Sakt(db::Connection& c, const QString& lietotajs, const QString& forma) {
    AtzimetSakumu();
    m_c = &c;
    db::Transaction sava(c);
    sava.start();
    db::SaveScope save(sava);
    // the row's own key comes back from the insert: another workstation may move the generator
    OperacijasIsn = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, PIEZIMES, IEVDAT, NUMURS) "
                       "VALUES ('ATSKAITE', :IEVKODS, :PIEZIMES, :IEVDAT, 'START')"),
        {{"IEVKODS", lietotajs}, {"PIEZIMES", forma}, {"IEVDAT", core::now()}}, QStringLiteral("ISN"),
        &sava));
    save.commit();
}

void TMylaiks::Beigt() {
    AtzimetBeigas();
    // Without an earlier Sakt there is no row to update, and only the end time is marked.
    if (!m_c) return;
    // The duration is stored in hours: 5400000 ms is 1.5 and is written as "h=1.50000".
    const double e = (Beigas - Sakums) / 1000.0 / 3600.0;
    db::Transaction sava(*m_c);
    sava.start();
    db::SaveScope save(sava);
    db::Query q(*m_c, QStringLiteral("UPDATE O_OPERACIJAS SET NUMURS = :N WHERE ISN = :ISN"), &sava);
    q.setParam(u"N", core::format(QStringLiteral("h=%7.5f"), {e}));
    q.setParam(u"ISN", OperacijasIsn);
    q.exec();
    save.commit();
}

// Returned by reference, so a session can put in its own function and later restore the previous
// one; it is empty until something is assigned.
DrukasZurnalaRinda& DrukasZurnals() {
    static DrukasZurnalaRinda z;
    return z;
}
