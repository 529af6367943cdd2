/*
 * Reads and writes the lock calendar in O_DIENAS and the lock settings in N_ISI and N_ISI2. The
 * functions that change a flag or a setting first ask for the user's right and then do their
 * writes in one save, so a month is stored whole or not at all. Filling the calendar asks for no
 * right: IzveidotDienas leaves that to its caller, as does MenesaDienas, which calls it to add a
 * month's missing rows before reading them.
 */
#include "service/periodi/AtlautasDienasDati.h"

#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QDateTime>

namespace {

// Dates are stored as timestamps and looked up by equality, so every write and lookup must use
// exactly midnight. Another time of day would count as a different row for the same date.
QDateTime Pusnakts(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

const QString Tabula = QStringLiteral("O_DIENAS");

} // namespace

bool KalendarsIzveidots(db::Connection& c) {
    // Only the two marker dates are looked at, so a gap between them is not noticed here;
    // MenesaDienas fills it when that month is listed with `pievienot`.
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE DATUMS = :A OR DATUMS = :B"),
                           {{QStringLiteral("A"), Pusnakts(QDate(1996, 1, 1))},
                            {QStringLiteral("B"), Pusnakts(QDate(2019, 1, 1))}}) >= 2;
}

void IzveidotDienas(db::Connection& c, const QDate& no, const QDate& lidz) {
    // An invalid or reversed range does nothing, while equal dates give one day, as both ends are
    // included in the loop below.
    if (!no.isValid() || !lidz.isValid() || lidz < no) return;
    // the dates go in as literals made here from valid dates: the block's own variables need their
    // colons, which a statement with parameters would take for parameters of its own
    const QString sql =
        QStringLiteral("EXECUTE BLOCK AS DECLARE D TIMESTAMP; BEGIN D = CAST('%1' AS TIMESTAMP); "
                       "WHILE (D <= CAST('%2' AS TIMESTAMP)) DO BEGIN IF (NOT EXISTS (SELECT 1 FROM O_DIENAS "
                       "WHERE DATUMS = :D)) THEN INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'F'); "
                       "D = D + 1; END END")
            .arg(no.toString(Qt::ISODate), lidz.toString(Qt::ISODate));
    // Another workstation filling the same dates holds their rows until it commits: this save waits for
    // them, meets them as duplicates, is undone and goes again, finding them there.
    for (int reize = 0;; ++reize) {
        try {
            // Each attempt has its own transaction, so it can see the rows another workstation has
            // committed since the last one failed.
            db::Transaction tr(c, db::Transaction::Kind::WaitingWrite);
            db::SaveScope save(tr);
            c.executeImmediate(sql, &tr);
            save.commit();
            return;
        } catch (const db::Error& e) {
            // `reize` starts at 0, so the 21st failure goes to the caller. Errors other than a
            // duplicate or a lock conflict go there at once.
            if (reize >= 20 || !(e.isDuplicateKey() || e.isLockConflict())) throw;
        }
    }
}

std::vector<std::pair<int, bool>> MenesaDienas(db::Connection& c, int gads, int menesis, bool pievienot) {
    const QDate pirma(gads, menesis, 1);
    if (!pirma.isValid()) return {};
    const QDate pedeja = pirma.addMonths(1).addDays(-1);
    if (pievienot) IzveidotDienas(c, pirma, pedeja);
    std::vector<std::pair<int, bool>> dienas;
    // The list is made whole before the query, day d at index d - 1, so a day without a row keeps
    // its place and stays open.
    for (int d = 1; d <= pirma.daysInMonth(); ++d)
        dienas.push_back({d, false});
    db::Query q(c, QStringLiteral("SELECT DATUMS, FLAG FROM O_DIENAS WHERE DATUMS >= :NO AND DATUMS < :LIDZ "
                                  "ORDER BY DATUMS"));
    q.setParam(u"NO", Pusnakts(pirma));
    // The upper bound is midnight after the last day and is itself left out, so the last day is
    // covered in full.
    q.setParam(u"LIDZ", Pusnakts(pedeja.addDays(1)));
    for (q.open(); !q.eof(); q.next()) {
        const int d = q.field(0).asDate().day();
        if (d >= 1 && d <= int(dienas.size()))
            dienas[size_t(d - 1)].second = q.field(1).asString() == QLatin1String("T");
    }
    return dienas;
}

std::array<bool, 12> BloketieMenesi(db::Connection& c, int gads) {
    // A month without rows makes no group in the query and so stays false here.
    std::array<bool, 12> r{};
    db::Query q(c, QStringLiteral("SELECT EXTRACT(MONTH FROM DATUMS), COUNT(*), "
                                  "SUM(CASE WHEN FLAG = 'F' THEN 1 ELSE 0 END) FROM O_DIENAS "
                                  "WHERE DATUMS >= :NO AND DATUMS < :LIDZ GROUP BY 1"));
    q.setParam(u"NO", Pusnakts(QDate(gads, 1, 1)));
    q.setParam(u"LIDZ", Pusnakts(QDate(gads + 1, 1, 1)));
    for (q.open(); !q.eof(); q.next()) {
        const int m = q.field(0).asInt();
        // Thirty rows all 'T' give a count of 30 and an open sum of 0: locked. A single 'F' makes
        // the sum 1 and the month open. Days without a row are not counted.
        if (m >= 1 && m <= 12) r[size_t(m - 1)] = q.field(1).asInt() > 0 && q.field(2).asInt() == 0;
    }
    return r;
}

namespace {

// One date's flag and its log row in the caller's save; a date without its row gets one.
void RakstitKarogu(db::Connection& c, db::Transaction& t, const QString& lietotajs, const QDate& datums,
                   bool bloketa) {
    const QString karogs = bloketa ? QStringLiteral("T") : QStringLiteral("F");
    db::Query q(c,
                QStringLiteral("UPDATE OR INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:DATUMS, :FLAG) "
                               "MATCHING (DATUMS)"),
                &t);
    q.setParam(u"DATUMS", Pusnakts(datums));
    q.setParam(u"FLAG", karogs);
    q.exec();
    // The same `karogs` goes to the calendar and the log, so the two cannot differ.
    InsertOperacijaIB(c, lietotajs, QStringLiteral("J"), karogs, Tabula, datums, 0, QString());
}

} // namespace

void SaglabatDienasKarogu(db::Connection& c, const Lietotajs& l, const QDate& datums, bool bloketa) {
    // No result is looked at, so a refusal can only come as an exception; asked first, it stops
    // the call before a save is opened.
    PrasitTiesibas(l, RakstitajaVeids::PerioduBlokesana, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    db::SaveScope save(c);
    RakstitKarogu(c, save.transaction(), lietotajs, datums, bloketa);
    save.commit();
}

void SaglabatMenesaKarogu(db::Connection& c, const Lietotajs& l, int gads, int menesis, bool bloketa) {
    PrasitTiesibas(l, RakstitajaVeids::PerioduBlokesana, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    const QDate pirma(gads, menesis, 1);
    if (!pirma.isValid()) return;
    // One save spans the month: a failure on the 15th also undoes the fourteen days before it.
    db::SaveScope save(c);
    for (int d = 1; d <= pirma.daysInMonth(); ++d)
        RakstitKarogu(c, save.transaction(), lietotajs, QDate(gads, menesis, d), bloketa);
    save.commit();
}

BloketasIestatijumi LasitBloketasIestatijumus(db::Connection& c) {
    BloketasIestatijumi i;
    i.dienas = db::scalar<int>(c, QStringLiteral("SELECT ISIBLOKDIENAS FROM N_ISI"));
    db::Query q(c, QStringLiteral("SELECT ISILAUTAPMAKSAT, LAUTPASUTBLOKDAT FROM N_ISI2"));
    q.open();
    // Without a row in N_ISI2 both permissions keep their default, false.
    if (!q.eof()) {
        i.apmaksat = q.field(0).asString() == QLatin1String("T");
        i.pasutijumi = q.field(1).asString() == QLatin1String("T");
    }
    return i;
}

void SaglabatBloketasIestatijumus(db::Connection& c, const Lietotajs& l, const BloketasIestatijumi& i) {
    PrasitTiesibas(l, RakstitajaVeids::PerioduBlokesana, Darbiba::Labot);
    const auto tf = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    db::SaveScope save(c);
    // Neither update has a WHERE, just as the reading takes the first row it gets: each table is
    // treated as holding a single row. Both run in the save's transaction, so the days and the
    // permissions change together.
    db::Query d(c, QStringLiteral("UPDATE N_ISI SET ISIBLOKDIENAS = :DIENAS"), &save.transaction());
    d.setParam(u"DIENAS", i.dienas);
    d.exec();
    db::Query a(
        c, QStringLiteral("UPDATE N_ISI2 SET ISILAUTAPMAKSAT = :LAUTAPMAKSA, LAUTPASUTBLOKDAT = :LAUTPASUT"),
        &save.transaction());
    a.setParam(u"LAUTAPMAKSA", tf(i.apmaksat));
    a.setParam(u"LAUTPASUT", tf(i.pasutijumi));
    a.exec();
    save.commit();
}
