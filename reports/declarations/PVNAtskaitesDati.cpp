/*
 * Builds and reads the rows of a VAT report on one of two bases: waybills by the date they were
 * received, or money paid to suppliers. PVNAtskaitesRindas fetches the default VAT rate, has
 * PVNAtskaitesVaicajums compose the statement and bind its parameters, then derives the declared
 * amounts of each row. Both bases return the same twelve columns, so one loop reads either. The
 * two methods also share a convention: key 0 marks an allocation of an earlier payment.
 */
#include "reports/declarations/PVNAtskaitesDati.h"

#include "reports/declarations/DeklaracijuSql.h"

#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QDateTime>

// With `pamats` 0 the rate is not used, as the waybills carry their own net and VAT; the three PZ
// columns are typed NULLs there, to keep the column list equal. Both statements sort by column
// number, so moving a column changes the order of the rows.
QString PVNAtskaitesVaicajums(const PVNAtskaitesPieprasijums& p, double likme, db::Params& parametri) {
    DeklPeriods(p.no, p.lidz, parametri);
    if (p.pamats == 0)
        return QStringLiteral(
                   "SELECT N_KLIENT.ISN KLISN, N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ, "
                   "O_PAVADZ.DAT_SANEM, "
                   "N_KLIENT.PVNKODS, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.ISN, "
                   "O_PAVADZ.KOPSUMMA, "
                   "CAST(NULL AS DOUBLE PRECISION) PZBEZPVN, CAST(NULL AS DOUBLE PRECISION) PZPVN, "
                   "CAST(NULL AS DOUBLE PRECISION) PZKOP "
                   "FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
                   "WHERE O_PAVADZ.DAT_SANEM >= :DATNO AND O_PAVADZ.DAT_SANEM < :DATPEC "
                   "AND (N_KLIENT.NAVAPGRNOD = 'F' OR N_KLIENT.NAVAPGRNOD IS NULL)") +
               DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVADZ")) +
               DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas}, QStringLiteral("O_PAVADZ"), QString(),
                          QStringLiteral("ATL"), parametri) +
               QStringLiteral(" ORDER BY 2, 1, 4, 3, 8");

    // Bound only on this path, since the waybill statement has no :LIKME.
    parametri.set(QStringLiteral("LIKME"), likme);
    // the money paid to a supplier that pays VAT: the period's payments with what they settle, and the
    // earlier payments' allocations to waybills of the period
    const QString summa =
        QStringLiteral("(COALESCE(O_APMAKS.APMAKS_SUM, 0) + COALESCE(O_APMAKS.PARPALIKUM, 0))");
    // The common tail of both selects. %1 takes an additional join or nothing, and the text ends
    // in AND, so a date condition has to follow directly.
    const QString kopejais = QStringLiteral(
        " FROM O_APMAKS JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN%1 "
        "WHERE O_APMAKS.SANEM_IZR = 1 AND N_KLIENT.PIEGADAT = 'T' AND N_KLIENT.NAVAPGRNOD = 'F' AND ");
    // Sums one column over the waybills linked to the payment. It takes the waybills' full
    // amounts, not the part allocated to them, which is why PVNAtskaitesRindas scales the result;
    // a payment with no linked waybill gets NULL.
    const auto pazimes = [](const char* lauks) {
        return QStringLiteral(
                   "(SELECT SUM(O_PAVADZ.%1) FROM O_APMPAV JOIN O_PAVADZ ON O_PAVADZ.ISN = O_APMPAV.ISPAVADZ "
                   "WHERE O_APMPAV.ISAPMAKS = O_APMAKS.ISN)")
            .arg(QString::fromLatin1(lauks));
    };
    // The tax is taken out of the gross amount: 121 paid at a rate of 21 gives 121 * 100 / 121 =
    // 100 net and 21 VAT. The second select reads payments made before the period whose
    // allocations carry a waybill date inside it, and it returns 0 as the key and the allocated
    // sum as the gross. As payments inside the period come only from the first select, no payment
    // is met by both. The selection is added to each select, with its own prefix, ATL or ATG.
    return QStringLiteral("SELECT N_KLIENT.ISN KLISN, N_KLIENT.GNOS KLIENTS, O_APMAKS.APMAKS_DOK NR_PAVADZ, "
                          "O_APMAKS.APMAKS_DAT DAT_SANEM, N_KLIENT.PVNKODS, %1 * 100 / (100 + CAST(:LIKME AS "
                          "DOUBLE PRECISION)) BEZPVNSUMMA, "
                          "%1 * CAST(:LIKME AS DOUBLE PRECISION) / (100 + CAST(:LIKME AS DOUBLE PRECISION)) "
                          "PVNSUMMA, O_APMAKS.ISN, %1 KOPSUMMA, %2 PZBEZPVN, %3 PZPVN, "
                          "%4 PZKOP")
               .arg(summa, pazimes("BEZPVNSUMMA"), pazimes("PVNSUMMA"), pazimes("KOPSUMMA")) +
           kopejais.arg(QString()) +
           QStringLiteral("O_APMAKS.APMAKS_DAT >= :DATNO AND O_APMAKS.APMAKS_DAT < :DATPEC") +
           DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_APMAKS")) +
           DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas}, QStringLiteral("O_APMAKS"), QString(),
                      QStringLiteral("ATL"), parametri) +
           QStringLiteral(
               " UNION ALL SELECT N_KLIENT.ISN, N_KLIENT.GNOS, O_APMAKS.APMAKS_DOK, O_APMAKS.APMAKS_DAT, "
               "N_KLIENT.PVNKODS, O_APMPAV.SUMMA * 100 / (100 + CAST(:LIKME AS DOUBLE PRECISION)), "
               "O_APMPAV.SUMMA * CAST(:LIKME AS DOUBLE PRECISION) / (100 + CAST(:LIKME AS DOUBLE "
               "PRECISION)), 0, O_APMPAV.SUMMA, "
               "CAST(NULL AS DOUBLE PRECISION), CAST(NULL AS DOUBLE PRECISION), "
               "CAST(NULL AS DOUBLE PRECISION)") +
           kopejais.arg(QStringLiteral(" JOIN O_APMPAV ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS")) +
           QStringLiteral("O_APMAKS.APMAKS_DAT < :DATNO AND O_APMPAV.DAT_PAVADZ >= :DATNO AND "
                          "O_APMPAV.DAT_PAVADZ < :DATPEC") +
           DeklApstiprinasana(p.apstiprinasana, QStringLiteral("O_APMAKS")) +
           DeklAtlase({&p.nodalas, &p.klienti, &p.klientuGrupas}, QStringLiteral("O_APMAKS"), QString(),
                      QStringLiteral("ATG"), parametri) +
           QStringLiteral(" ORDER BY 2, 1, 3, 4, 8");
}

// Every row keeps the amounts of the statement in bezPvn and pvn, and next to them the amounts
// that count in shBezPvn and shPvn. The two pairs can differ only for payments made within the
// period.
std::vector<PVNAtskaitesRinda> PVNAtskaitesRindas(db::Connection& c, db::Transaction& lasisana,
                                                  const PVNAtskaitesPieprasijums& p) {
    const double likme = db::scalar<double>(
        c, QStringLiteral("SELECT FIRST 1 DEF_PVN FROM N_ISI2 ORDER BY ISN"), {}, 0, &lasisana);
    db::Params parametri;
    // Has to run before setParams, because it fills `parametri` while it composes the text.
    const QString sql = PVNAtskaitesVaicajums(p, likme, parametri);
    db::Query q(c, sql, &lasisana);
    q.setParams(parametri);
    std::vector<PVNAtskaitesRinda> rindas;
    for (q.open(); !q.eof(); q.next()) {
        PVNAtskaitesRinda r;
        r.klients = q.field(u"KLISN").asInt64();
        r.nosaukums = q.field(u"KLIENTS").asString();
        r.numurs = q.field(u"NR_PAVADZ").asString();
        r.datums = q.field(u"DAT_SANEM").asDate();
        r.pvnKods = q.field(u"PVNKODS").asString();
        r.bezPvn = q.field(u"BEZPVNSUMMA").asDouble();
        r.pvn = q.field(u"PVNSUMMA").asDouble();
        r.isn = q.field(u"ISN").asInt64();
        r.kopsumma = q.field(u"KOPSUMMA").asDouble();
        // Waybills and allocations of earlier payments (key 0) count with their own amounts.
        if (p.pamats == 0 || r.isn < 1) {
            r.shBezPvn = r.bezPvn;
            r.shPvn = r.pvn;
        } else {
            // a payment counts the waybills it settles, scaled to what it paid when their gross differs
            const double kop = q.field(u"PZKOP").asDouble();
            double koeficients = 1;
            // A payment of 60.50 for a waybill of 121 gross, 100 net and 21 VAT, has the factor
            // 0.5 and counts 50 and 10.50. When both gross amounts are the same money the factor
            // stays exactly 1, so the waybills' figures pass unchanged; the test for zero prevents
            // a division by zero when nothing is settled.
            if (!core::sameMoney(kop, r.kopsumma) && kop != 0) koeficients = r.kopsumma / kop;
            r.shBezPvn = q.field(u"PZBEZPVN").asDouble() * koeficients;
            r.shPvn = q.field(u"PZPVN").asDouble() * koeficients;
        }
        rindas.push_back(r);
    }
    return rindas;
}
