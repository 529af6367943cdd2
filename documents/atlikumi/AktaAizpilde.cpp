/*
 * Fills a stock act with lines in three ways: from the stock list, with zero amounts for goods
 * that moved, or per goods and certificate. The three share one path: rights and permission to add
 * lines are checked, then in one unit the candidates are collected, those already present are
 * skipped, and the rest are priced and written through AktaRinduRakstitajs. Marking the act and
 * the optional recalculation follow the lines, and commit comes last. The OPTIMIZETS mark of
 * earlier acts links the fills over time, as it decides the stock source or the day from which
 * movements are read.
 */
#include "documents/atlikumi/AktaAizpilde.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/atlikumi/AktaImporti.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>
#include <cmath>
#include <vector>

namespace atlikumi {

namespace {

// Amounts closer to zero than this count as none: 0.0004 does, 0.0006 does not.
constexpr double kNulle = 0.0005;

// Start day when the department has no earlier act marked 'T', early enough to take in its whole
// history.
QDate aaSakums() {
    return QDate(1900, 1, 1);
}

// " AND <selection>" over the goods table K, empty without a selection.
QString aaAtlase(const db::Condition& atlase) {
    // The leading AND means the text can only follow an existing condition. The selection's values
    // are not in it, so the query that takes it also needs `atlase.bind`.
    return atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase.sql(AizpildesAtlasesKolonnas());
}

// The goods of every line of the department's acts dated that day.
QSet<int> aaDienasPreces(db::Connection& c, const AktaInfo& a) {
    QSet<int> r;
    db::Query q(c,
                QStringLiteral("SELECT DISTINCT R.ISPRECE FROM O_PRATL_PRC R JOIN O_PRATL_PAV P ON P.ISN = "
                               "R.ISPRATLPAV WHERE P.DATUMS = :D AND P.ISNODALA = :N"));
    q.setParams({{"D", a.datums}, {"N", a.nodala}});
    for (q.open(); !q.eof(); q.next())
        r.insert(q.field(0).asInt());
    return r;
}

struct AaPreceAtlikums {
    int prece = 0;
    double atlikums = 0;
};

} // namespace

// Maps the names a selection may use to columns of the goods table. The right-hand sides are fixed
// to the alias K, so a query that embeds a selection has to join N_KLPREC under that alias.
db::ColumnList AizpildesAtlasesKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("K.ISPRGRUPA"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("K.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("K.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("K.ISPAPILDGRUP3"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("K.ISN"));
    return k;
}

// Writes one line per goods item with the stock amount summed over the source's rows. The earlier
// act is examined before the unit, so the choice of source and the `lenaMetode` notice happen once
// even if the unit is repeated.
AizpildesRezultats AizpilditAtlikumus(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                      const FirmasIestatijumi& f, const AktaInfo& a,
                                      const db::Condition& atlase, bool parrekinat,
                                      const std::function<void()>& lenaMetode, ui::IProgress& progress) {
    // the fill adds the act's lines
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    ParbauditRinduPievienosanu(sesija, a);
    AizpildesRezultats rez;
    // Descending order with FIRST 1 gives the department's latest act before this date.
    db::Query ieprieks(c,
                       QStringLiteral("SELECT FIRST 1 ISN, OPTIMIZETS FROM O_PRATL_PAV WHERE DATUMS < :D AND "
                                      "ISNODALA = :N ORDER BY DATUMS DESC"));
    ieprieks.setParams({{"D", a.datums}, {"N", a.nodala}});
    ieprieks.open();
    // The slow source is needed when an earlier act exists but its mark does not start with T.
    // With no earlier act at all the flag stays false.
    rez.lenaMetode = !ieprieks.eof() && ieprieks.field(0).asInt() > 0 &&
                     !ieprieks.field(1).asString().trimmed().startsWith(QLatin1Char('T'));
    ieprieks.close();
    if (rez.lenaMetode && lenaMetode) lenaMetode();

    // The two sources take department and date in opposite order; the parameters are bound by
    // name, so the same binding serves both.
    const QString avots =
        rez.lenaMetode ? QStringLiteral("ATLIKUMUSARAKSTS(:D, :N)") : QStringLiteral("ATLSARNODALA(:N, :D)");
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // Starts again from zero, because the unit may be repeated after a conflict.
        rez.rindas = 0;
        db::SaveScope save(c);
        std::vector<AaPreceAtlikums> saraksts;
        {
            // The condition 1 = 1 gives the optional selection something to follow with its AND.
            // Both texts go in through one arg call, so a percent sign inside the selection is not
            // taken for a placeholder.
            db::Query q(
                c, QStringLiteral("SELECT A.ISPRECE, SUM(A.DAUDZUMS) FROM %1 A JOIN N_KLPREC K ON K.ISN = "
                                  "A.ISPRECE WHERE 1 = 1%2 GROUP BY A.ISPRECE")
                       .arg(avots, aaAtlase(atlase)));
            q.setParams({{"D", a.datums}, {"N", a.nodala}});
            atlase.bind(q);
            for (q.open(); !q.eof(); q.next())
                saraksts.push_back({q.field(0).asInt(), q.field(1).asDouble()});
        }
        const QSet<int> ir = aaDienasPreces(c, a);
        AktaRinduRakstitajs w(c, a, l, Darbiba::Jauns, QString());
        progress.setRange(int(saraksts.size()));
        for (const AaPreceAtlikums& p : saraksts) {
            progress.tick();
            // Goods on another act of the same department and day are skipped too, not just those
            // on this act, so the day's stock is not entered twice.
            if (ir.contains(p.prece)) continue;
            AktaRinduRakstitajs::Rinda r;
            r.prece = p.prece;
            r.daudzums = p.atlikums;
            r.pardCena = PiedavatPardCenu(c, l, f, p.prece, a.nodala, a.datums);
            r.iepCena = 0;
            r.autoFlag = 2;
            w.ierakstit(r);
            ++rez.rindas;
        }
        // A fill narrowed by a selection covers just part of the goods, so the act is marked only
        // when there was none.
        if (atlase.isEmpty()) AtzimetOptimizetu(c, l, Darbiba::Jauns, a.isn, 1);
        // Comes after the loop so that the recalculation finds the new lines.
        if (parrekinat) IestatitAktaAtlikumus(c, a.isn, a.nodala);
        save.commit();
    });
    return rez;
}

// Adds lines with amount 0 for goods that appear in the department's documents since the last
// marked act and are not yet on this one. Amounts are not looked up here.
int NonulletAtlikumus(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                      const FirmasIestatijumi& f, const AktaInfo& a, const db::Condition& atlase,
                      bool parrekinat, ui::IProgress& progress) {
    // the fill adds the act's lines
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    ParbauditRinduPievienosanu(sesija, a);
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        skaits = 0;
        db::SaveScope save(c);
        // MAX over no rows gives NULL, which is why the result is read as a value that can be
        // empty and then replaced by the early start day.
        const db::Value pedejais = db::scalar<db::Value>(
            c,
            QStringLiteral("SELECT MAX(DATUMS) FROM O_PRATL_PAV WHERE OPTIMIZETS = 'T' AND DATUMS < :D AND "
                           "ISNODALA = :N"),
            {{"D", a.datums}, {"N", a.nodala}});
        const QDate sakums = pedejais.isNull() ? aaSakums() : pedejais.toDateTime().date();
        const QString at = aaAtlase(atlase);
        // Template for one kind of document: %1 is the line table, %2 its head, %3 the link
        // between them, %4 the department condition and %5 the date column. The start day itself
        // is included.
        const QString dala =
            QStringLiteral("SELECT R.ISPRECE FROM %1 R JOIN %2 H ON H.ISN = R.%3 JOIN N_KLPREC K "
                           "ON K.ISN = R.ISPRECE WHERE %4 AND H.%5 >= :S") +
            at;
        // UNION drops repeats, so goods found in both deliveries and sales come once; the loop
        // below relies on that, as it does not add to `ir`. Transfers count when the department is
        // on either side.
        const QString sql =
            QStringList{dala.arg("O_PRECE", "O_PAVADZ", "ISPAVADZ", "H.ISNODALA = :N", "DAT_SANEM"),
                        dala.arg("O_ATGPRC", "O_ATGPAV", "ISATGPAV", "H.ISNODALA = :N", "DATUMS"),
                        dala.arg("O_PARPRC", "O_PARPAV", "ISPARVPAV",
                                 "(H.ISNODALAUZ = :N OR H.ISNODALANO = :N)", "DATUMS"),
                        dala.arg("O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "H.ISNODALA = :N", "DATUMS"),
                        dala.arg("O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "H.ISNODALA = :N", "DATUMS")}
                .join(QStringLiteral(" UNION "));
        std::vector<int> preces;
        {
            db::Query q(c, sql);
            q.setParams({{"N", a.nodala}, {"S", sakums}});
            atlase.bind(q);
            for (q.open(); !q.eof(); q.next())
                preces.push_back(q.field(0).asInt());
        }
        QSet<int> ir;
        {
            // Here only the lines of this act count as present, unlike the stock fill, which looks
            // at the department's whole day.
            db::Query q(c, QStringLiteral("SELECT ISPRECE FROM O_PRATL_PRC WHERE ISPRATLPAV = :A"));
            q.setParam(u"A", a.isn);
            for (q.open(); !q.eof(); q.next())
                ir.insert(q.field(0).asInt());
        }
        AktaRinduRakstitajs w(c, a, l, Darbiba::Jauns, QString());
        progress.setRange(int(preces.size()));
        for (const int p : preces) {
            progress.tick();
            if (ir.contains(p)) continue;
            AktaRinduRakstitajs::Rinda r;
            r.prece = p;
            r.daudzums = 0;
            r.pardCena = PiedavatPardCenu(c, l, f, p, a.nodala, a.datums);
            r.autoFlag = 1;
            w.ierakstit(r);
            ++skaits;
        }
        // One log row for the fill as a whole, written even when no line was added.
        InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"),
                          (QStringLiteral("ISPRATLPAV=") + QString::number(a.isn)).left(15),
                          QStringLiteral("O_PRATLPRC"), core::today(), 0, QStringLiteral("ATLIK.NONULL"));
        if (atlase.isEmpty()) AtzimetOptimizetu(c, l, Darbiba::Jauns, a.isn, 1);
        if (parrekinat) IestatitAktaAtlikumus(c, a.isn, a.nodala);
        save.commit();
    });
    return skaits;
}

namespace {

// Lines without a certificate read 1 everywhere, except on locked days; one log row per table changed.
void aaNormalizetSertifikatus(db::Connection& c, const QString& lietotajs) {
    struct Tabula {
        const char* rindas;
        const char* galvas;
        const char* saite;
        const char* datums;
    };
    // Each row gives the line table, its head, the link column and the date column; deliveries go
    // by DAT_SANEM, the others by DATUMS.
    const Tabula tabulas[] = {{"O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM"},
                              {"O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "DATUMS"},
                              {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "DATUMS"},
                              {"O_PARPRC", "O_PARPAV", "ISPARVPAV", "DATUMS"},
                              {"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "DATUMS"}};
    for (const Tabula& t : tabulas) {
        // A day is locked when O_DIENAS holds it with FLAG 'T'. Both sides are cast to DATE so
        // that a time of day cannot keep them from matching.
        db::Query u(
            c, QStringLiteral("UPDATE %1 R SET R.ISSERTIF = 1 WHERE (R.ISSERTIF = 0 OR R.ISSERTIF IS NULL) "
                              "AND NOT EXISTS (SELECT 1 FROM %2 H JOIN O_DIENAS B ON CAST(B.DATUMS AS DATE) "
                              "= CAST(H.%4 AS DATE) AND B.FLAG = 'T' WHERE H.ISN = R.%3)")
                   .arg(QLatin1String(t.rindas), QLatin1String(t.galvas), QLatin1String(t.saite),
                        QLatin1String(t.datums)));
        u.exec();
        // A table without changed rows gets no log entry.
        if (const int n = u.rowsAffected(); n > 0)
            InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), QString(), QLatin1String(t.rindas),
                              core::today(), 0, QStringLiteral("ISSERTIF=1 rindām: %1").arg(n));
    }
}

} // namespace

// Works on pairs of goods and certificate, so one goods item can get several lines. `rezims` 1
// leaves out pairs without stock; other values write them with amount 0.
int AizpilditArSertifikatuAtlikumiem(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                     const FirmasIestatijumi& f, const AktaInfo& a, int rezims,
                                     bool parrekinat, ui::IProgress& progress) {
    // the fill adds the act's lines
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    ParbauditRinduPievienosanu(sesija, a);
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        skaits = 0;
        db::SaveScope save(c);
        // Runs first and within the unit, so the queries below already see the changed
        // certificates, and a failure later on undoes the change.
        aaNormalizetSertifikatus(c, l.LietotajaVards);
        const db::Value pedejais = db::scalar<db::Value>(
            c,
            QStringLiteral("SELECT FIRST 1 DATUMS FROM O_PRATL_PAV WHERE ISNODALA = :N AND DATUMS < :D AND "
                           "OPTIMIZETS = 'T' ORDER BY DATUMS DESC"),
            {{"D", a.datums}, {"N", a.nodala}});
        const QDate sakums = pedejais.isNull() ? aaSakums() : pedejais.toDateTime().date();
        // Reads a missing certificate as 1, which is still needed for lines on locked days that
        // were left as they were: 0 becomes NULL and then 1, NULL becomes 1, and 7 stays 7.
        const QString s = QStringLiteral("COALESCE(NULLIF(R.ISSERTIF, 0), 1)");
        // The act lines of the start day stand for the stock at that point, so movements count
        // from the day after it up to the act's date. With a start of 31 January and an act of 28
        // February, a delivery on 31 January is not read but one on 1 February is. UNION ALL keeps
        // repeats, and the outer GROUP BY reduces them to one row per pair.
        const QString sql =
            QStringLiteral(
                "SELECT ISPRECE, S FROM ("
                "SELECT R.ISPRECE, %1 S FROM O_PRECE R JOIN O_PAVADZ H ON H.ISN = R.ISPAVADZ WHERE "
                "H.ISNODALA "
                "= :N AND H.DAT_SANEM > :S AND H.DAT_SANEM <= :D "
                "UNION ALL SELECT R.ISPRECE, %1 FROM O_PRATL_PRC R JOIN O_PRATL_PAV H ON H.ISN = "
                "R.ISPRATLPAV "
                "WHERE H.ISNODALA = :N AND H.DATUMS = :S AND R.DAUDZUMS <> 0 "
                "UNION ALL SELECT R.ISPRECE, %1 FROM O_PARPRC R JOIN O_PARPAV H ON H.ISN = R.ISPARVPAV WHERE "
                "(H.ISNODALAUZ = :N OR H.ISNODALANO = :N) AND H.DATUMS > :S AND H.DATUMS <= :D "
                "UNION ALL SELECT R.ISPRECE, %1 FROM O_ATGPRC R JOIN O_ATGPAV H ON H.ISN = R.ISATGPAV WHERE "
                "H.ISNODALA = :N AND H.DATUMS > :S AND H.DATUMS <= :D "
                "UNION ALL SELECT R.ISPRECE, %1 FROM O_PRCOUT R JOIN O_PAVOUT H ON H.ISN = R.ISPAVOUT WHERE "
                "H.ISNODALA = :N AND H.DATUMS > :S AND H.DATUMS <= :D) GROUP BY ISPRECE, S")
                .arg(s);
        std::vector<std::pair<int, int>> pari;
        {
            db::Query q(c, sql);
            q.setParams({{"N", a.nodala}, {"S", sakums}, {"D", a.datums}});
            for (q.open(); !q.eof(); q.next())
                pari.emplace_back(q.field(0).asInt(), q.field(1).asInt());
        }
        // Compares whole pairs over the department's acts of that day: with goods 10 under
        // certificate 1 present, goods 10 under certificate 5 is still added.
        QSet<QPair<int, int>> ir;
        {
            db::Query q(
                c, QStringLiteral("SELECT R.ISPRECE, %1 FROM O_PRATL_PRC R JOIN O_PRATL_PAV H ON H.ISN = "
                                  "R.ISPRATLPAV WHERE H.DATUMS = :D AND H.ISNODALA = :N")
                       .arg(s));
            q.setParams({{"D", a.datums}, {"N", a.nodala}});
            for (q.open(); !q.eof(); q.next())
                ir.insert({q.field(0).asInt(), q.field(1).asInt()});
        }
        AktaRinduRakstitajs w(c, a, l, Darbiba::Jauns, QString());
        progress.setRange(int(pari.size()));
        for (const auto& [prece, sertif] : pari) {
            progress.tick();
            if (ir.contains({prece, sertif})) continue;
            double atl = ZovadeAtlikumsSertifProc(c, nullptr, prece, a.nodala, sertif, a.datums);
            // Small remainders of either sign become exactly 0, while a real negative stock such
            // as -2 is kept. So 0.0003 is skipped in mode 1 and written as 0 otherwise.
            if (std::fabs(atl) < kNulle) atl = 0;
            if (rezims == 1 && !(std::fabs(atl) > kNulle)) continue;
            AktaRinduRakstitajs::Rinda r;
            r.prece = prece;
            r.sertifikats = sertif;
            r.daudzums = atl;
            r.pardCena = PiedavatPardCenu(c, l, f, prece, a.nodala, a.datums, false);
            r.iepCena = 0;
            r.autoFlag = 2;
            w.ierakstit(r);
            ++skaits;
        }
        // No condition here, as this fill takes no selection and covers the department's goods as
        // a whole.
        AtzimetOptimizetu(c, l, Darbiba::Jauns, a.isn, 1);
        if (parrekinat) IestatitAktaAtlikumus(c, a.isn, a.nodala);
        save.commit();
    });
    return skaits;
}

} // namespace atlikumi
