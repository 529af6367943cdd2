/*
 * Divides a return's total among waybills of its client and takes such shares back. The return's
 * header is read first, and its direction decides which waybill table and date column the later
 * statements use. A share is kept in two places, as a row of O_ATGSADAL and inside the waybill's
 * ATGPRECSUM, so AtgrSadalit and AtgrDzestSadalijumu change both within one SaglabatAtkartojot
 * unit. Both ask for the user's right and check the return's date before that unit starts.
 */
#include "documents/atgriezsana/AtgrSadalijums.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace {

// The defaults are what the callers work with when the return is not found: client 0, direction 1,
// an invalid date and a total of 0.
struct AsGalva {
    int klients = 0, virziens = 1;
    QDate datums;
    double kopsumma = 0;
};

AsGalva asGalva(db::Connection& c, int atgriezsana) {
    db::Query q(
        c, QStringLiteral("SELECT ISKLIENT, FROM_WHAT, DATUMS, KOPSUMMA FROM O_ATGPAV WHERE ISN = :ISN"));
    q.setParam(u"ISN", atgriezsana);
    q.open();
    if (q.eof()) return {};
    return {q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDate(), q.field(3).asDouble()};
}

// The waybill table follows the direction; the only two names that ever reach SQL text.
QString asTabula(int virziens) {
    // Direction 1 alone selects the receiving table; any other value falls to O_PAVOUT.
    return virziens == 1 ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT");
}
QString asDatumaKolonna(int virziens) {
    // Must be given the same direction as asTabula, because the two results are put into one
    // statement and the date column has to belong to that table.
    return virziens == 1 ? QStringLiteral("DAT_SANEM") : QStringLiteral("DATUMS");
}

} // namespace

std::vector<AtgrKlientaPZ> AtgrKlientaPavadzimes(db::Connection& c, int atgriezsana, bool tikaiArAtlikumu,
                                                 AtgrApstiprinajums apstiprinajums) {
    const AsGalva g = asGalva(c, atgriezsana);
    const QString t = asTabula(g.virziens), d = asDatumaKolonna(g.virziens);
    // %1 takes the table and %2 the date column. A payment kind that is null or 0 is read as 1,
    // the same value the struct starts with.
    QString sql = QStringLiteral("SELECT P.ISN, P.%2, P.NR_PAVADZ, P.KOPSUMMA, COALESCE(P.APMAKS_SUM, 0), "
                                 "COALESCE(P.ATGPRECSUM, 0), N.GNOS, COALESCE(NULLIF(P.ISAPMAKSVEIDS, 0), 1) "
                                 "FROM %1 P LEFT JOIN N_DEPART N ON P.ISNODALA = N.ISN WHERE P.ISKLIENT = :K "
                                 "AND P.KOPSUMMA > 0.01")
                      .arg(t, d);
    if (apstiprinajums == AtgrApstiprinajums::Apstiprinatas) sql += QStringLiteral(" AND P.NELEGALIZ = 'F'");
    if (apstiprinajums == AtgrApstiprinajums::Neapstiprinatas)
        sql += QStringLiteral(" AND P.NELEGALIZ = 'T'");
    // Payments and earlier returns both reduce what is open: of 100.00 with 60.00 paid, 39.50
    // returned leaves 0.50 and the waybill is listed, while 40.00 returned leaves nothing and it
    // is not.
    if (tikaiArAtlikumu)
        sql +=
            QStringLiteral(" AND P.KOPSUMMA - COALESCE(P.APMAKS_SUM, 0) - COALESCE(P.ATGPRECSUM, 0) > 0.01");
    sql += QStringLiteral(" ORDER BY P.%1, P.NR_PAVADZ").arg(d);
    db::Query q(c, sql);
    q.setParam(u"K", g.klients);
    std::vector<AtgrKlientaPZ> r;
    // The values are placed by position in AtgrKlientaPZ, whose order differs from the select's:
    // the department name is field 6 but the fourth member.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asDate(), q.field(2).asString(), q.field(6).asString(),
                     q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble(),
                     q.field(7).asInt()});
    return r;
}

// The sum is 0 when there are no split rows, so an unsplit return gives its whole total. A total
// of 100.00 with shares of 30.00 and 25.50 gives 44.50.
double AtgrNesadalitaSumma(db::Connection& c, int atgriezsana) {
    return asGalva(c, atgriezsana).kopsumma -
           db::scalarValue(
               c, QStringLiteral("SELECT COALESCE(SUM(SUMMA), 0) FROM O_ATGSADAL WHERE ISATGPAV = :A"),
               {{"A", atgriezsana}})
               .toDouble();
}

int AtgrSadalit(db::Connection& c, const Lietotajs& l, int atgriezsana, const std::vector<int>& pavadzimes,
                bool lautAr0) {
    PrasitTiesibas(l, RakstitajaVeids::Atgriezsana, Darbiba::Labot);
    const AsGalva g = asGalva(c, atgriezsana);
    // The day tested is the return's own, which is also the date written to the waybills below.
    if (!DienaNavBloketa(c, g.datums))
        throw core::Error(QStringLiteral("Datums ir bloķēts, sadalīšanu izdarīt nedrīkst !!!"));
    const QString t = asTabula(g.virziens), d = asDatumaKolonna(g.virziens);
    int rindas = 0;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Counted from zero on each run of the unit, so that a repeated run does not add to the
        // rows of the one before.
        rindas = 0;
        // the remainder and every open amount are read inside the unit, so a second workstation
        // splitting at the same time waits for this one and then sees what it took
        qint64 atlikums = core::moneyCents(AtgrNesadalitaSumma(c, atgriezsana));
        // A key given twice is read again after its first share was added, so without `lautAr0`
        // the second pass sees only what is still open.
        for (const int pz : pavadzimes) {
            if (atlikums <= 0) break;
            // The client is part of the condition, so a key belonging to another client's waybill
            // finds no row and is passed over.
            db::Query q(c,
                        QStringLiteral("SELECT NR_PAVADZ, %2, KOPSUMMA - COALESCE(APMAKS_SUM, 0) - "
                                       "COALESCE(ATGPRECSUM, 0) FROM %1 WHERE ISN = :ISN AND ISKLIENT = :K "
                                       "WITH LOCK")
                            .arg(t, d));
            q.setParam(u"ISN", pz);
            q.setParam(u"K", g.klients);
            q.open();
            if (q.eof()) continue;
            const QString nr = q.field(0).asString();
            const QDateTime datums = q.field(1).asDateTime();
            const qint64 atverts = core::moneyCents(q.field(2).asDouble());
            q.close();
            // In cents this is the same limit of 0.01 that the waybill list uses.
            if (atverts <= 1 && !lautAr0) continue;
            // With 5000 cents left and waybills open for 3000 and 4000, the first takes 3000, the
            // second 2000, and the loop stops before a third. With `lautAr0` the first takes all
            // 5000, even beyond its open amount.
            const qint64 dala = atlikums < atverts || lautAr0 ? atlikums : atverts;
            const double summa = double(dala) / 100;
            db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, DATUMS, SUMMA, ISPAVADZ) "
                               "VALUES (:A, :NR, :D, :S, :P) RETURNING ISN"),
                {{"A", atgriezsana}, {"NR", nr}, {"D", datums}, {"S", summa}, {"P", pz}});
            // COALESCE is needed because adding to a null ATGPRECSUM would leave it null and lose
            // the share.
            db::Query u(
                c, QStringLiteral("UPDATE %1 SET ATGPRECSUM = COALESCE(ATGPRECSUM, 0) + :S, ATGRPRDAT = :D "
                                  "WHERE ISN = :ISN")
                       .arg(t));
            u.setParam(u"S", summa);
            u.setParam(u"D", g.datums);
            u.setParam(u"ISN", pz);
            u.exec();
            atlikums -= dala;
            ++rindas;
        }
    });
    return rindas;
}

void AtgrDzestSadalijumu(db::Connection& c, const Lietotajs& l, int atgriezsana,
                         const std::vector<int>& rindas) {
    PrasitTiesibas(l, RakstitajaVeids::Atgriezsana, Darbiba::Dzest);
    const AsGalva g = asGalva(c, atgriezsana);
    if (!DienaNavBloketa(c, g.datums))
        throw core::Error(QStringLiteral("Datums ir bloķēts, sadalīšanu izdarīt nedrīkst !!!"));
    rakstitaji::SaglabatAtkartojot(c, [&] {
        for (const int r : rindas) {
            // Asking for the return as well as the row's key keeps a split row of another return
            // untouched. A row already gone, or a key repeated in the list, finds nothing, so its
            // share is not taken off twice.
            db::Query q(c, QStringLiteral(
                               "SELECT ISPAVADZ, SUMMA FROM O_ATGSADAL WHERE ISN = :ISN AND ISATGPAV = :A"));
            q.setParam(u"ISN", r);
            q.setParam(u"A", atgriezsana);
            q.open();
            if (q.eof()) continue;
            const int pz = q.field(0).asInt();
            const double summa = q.field(1).asDouble();
            q.close();
            // The share was read from the row before it is deleted; afterwards there would be no
            // record of how much to take off which waybill.
            AtgrNonemtDalu(c, g.virziens, pz, summa);
            db::Query x(c, QStringLiteral("DELETE FROM O_ATGSADAL WHERE ISN = :ISN"));
            x.setParam(u"ISN", r);
            x.exec();
        }
    });
}

// Starts no unit of its own: the caller has to run it in the same unit as the deletion of the
// split row, or the waybill's sum and its split rows can disagree.
void AtgrNonemtDalu(db::Connection& c, int virziens, int pavadzime, double summa) {
    db::Query u(c, QStringLiteral("UPDATE %1 SET ATGPRECSUM = COALESCE(ATGPRECSUM, 0) - :S WHERE ISN = :ISN")
                       .arg(asTabula(virziens)));
    u.setParam(u"S", summa);
    u.setParam(u"ISN", pavadzime);
    u.exec();
}
