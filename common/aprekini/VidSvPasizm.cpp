/*
 * Works out an average cost as (last cost * stock + value of inflows) / (stock + quantity of
 * inflows). VidejaSvertaPasizmaksa runs the two SQL builders in turn: the last cost fixes where
 * the period starts, and the inflows after that start are blended in. AtlikumsUzDatumu supplies
 * the stock that weights the last cost, from a cached whole list or from PrecValid. The cache mode
 * is a member that each average call sets again, so it also governs later direct calls for stock.
 */
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Proceduras.h"
#include "common/stock/Atlikumi.h"
#include "platform/db/Query.h"

namespace {
const QDate kVidSvNulle(1899, 12, 30);
} // namespace

// UNION ALL keeps two equal lines of one day apart; a plain UNION would merge them and lose
// quantity. A receipt of 10 at 2.00 with ATLAIDE 5 has the value 2 * 10 * 1.05 = 21, and a null
// ATLAIDE counts as 0.
QString VidSvIenakosie(const QString& parvNosacijums) {
    return QStringLiteral(
               "SELECT H.DAT_SANEM AS D, L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) / 100) AS V, "
               "L.DAUDZUMS AS Q FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = :P "
               "AND "
               "H.ISNODALA = :N AND H.DAT_SANEM > :NO AND H.DAT_SANEM < :LIDZ "
               "UNION ALL SELECT H.DATUMS, L.CENA * L.DAUDZUMS, L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H "
               "ON "
               "H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P AND H.ISNODALAUZ = :N AND L.CENA > 0 AND H.DATUMS > "
               ":NO "
               "AND ") +
           parvNosacijums +
           QStringLiteral(
               " UNION ALL SELECT H.DATUMS, L.IEP_CENA * L.DAUDZUMS, L.DAUDZUMS FROM O_ATGPRC L JOIN "
               "O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND "
               "L.IEP_CENA > 0 AND H.FROM_WHAT = 2 AND H.DATUMS > :NO AND H.DATUMS < :LIDZ");
}

QString VidSvPedejaCena() {
    return QStringLiteral(
        "SELECT FIRST 1 D, C, K FROM (SELECT H.DATUMS AS D, L.IEP_CENA AS C, 1 AS K FROM O_PRCOUT L "
        "JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND "
        "L.IEP_CENA <> 0 AND H.DATUMS < :X "
        "UNION ALL SELECT H.DATUMS, L.CENA, 2 FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
        "L.ISPARVPAV WHERE L.ISPRECE = :P AND H.ISNODALANO = :N AND L.CENA <> 0 AND H.DATUMS < :X "
        "UNION ALL SELECT H.DATUMS, L.IEP_CENA, 3 FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = "
        "L.ISPRATLPAV WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND L.IEP_CENA <> 0 AND "
        "H.DATUMS < :X) ORDER BY 1 DESC");
}

double TVidSvPasizm::AtlikumsUzDatumu(int prece, int nodala, const QDateTime& datums) {
    if (!datums.isValid() || datums.date() == kVidSvNulle) return 0;
    if (!IzmantotAtlSarakstus) return PrecValid(*m_c, prece, nodala, datums.date());
    TVidSvAtlikSaraksts* s = nullptr;
    for (TVidSvAtlikSaraksts& e : m_saraksti)
        if (e.Datums == datums) {
            s = &e;
            break;
        }
    if (!s) {
        TVidSvAtlikSaraksts jauns;
        jauns.Datums = datums;
        db::Query q(*m_c, QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) AS DAUDZUMS FROM "
                                         "ATLIKUMUSARAKSTS(:D, 0) GROUP BY ISPRECE, ISNODALA"));
        q.setParam(u"D", datums);
        for (q.open(); !q.eof(); q.next())
            jauns.Saraksts.insert({q.field(0).asInt(), q.field(1).asInt()}, q.field(2).asDouble());
        if (int(m_saraksti.size()) < MaxSaraksti) {
            m_saraksti.push_back(std::move(jauns));
            s = &m_saraksti.back();
            AtlSarakstuSkaits = int(m_saraksti.size());
        } else {
            // With the cache full the lists are replaced in the order they came: the 301st date
            // takes entry 0, the 302nd entry 1, and after entry 299 the index wraps to 0.
            s = &m_saraksti[m_vecakais];
            *s = std::move(jauns);
            m_vecakais = (m_vecakais + 1) % MaxSaraksti;
        }
    }
    const auto it = s->Saraksts.constFind({prece, nodala});
    // A pair missing from the list is not taken as zero stock; PrecValid is asked for it instead.
    if (it != s->Saraksts.constEnd()) return *it;
    return PrecValid(*m_c, prece, nodala, datums.date());
}

double TVidSvPasizm::VidejaSvertaPasizmaksa(int prece, int nodala, bool atlSaraksti, bool tajaPasaDiena,
                                            const QDateTime& datums) {
    IzmantotAtlSarakstus = atlSaraksti;
    db::Connection& c = *m_c;
    // The time of day is dropped here. The last cost must be dated before this day, while inflows
    // run to before the next day and so include it.
    const QDate x = datums.date();

    // the last cost price before the date
    QDateTime dp;
    double pp = 0;
    int kp = 0;
    {
        db::Query q(c, VidSvPedejaCena());
        q.setParam(u"P", prece);
        q.setParam(u"N", nodala);
        q.setParam(u"X", x);
        q.open();
        if (!q.eof()) {
            dp = q.field(0).asDateTime();
            pp = q.field(1).asDouble();
            kp = q.field(2).asInt();
        }
    }
    const bool irPedeja = dp.isValid();

    // the period starts at the last price, else the day before the first incoming movement
    QDateTime s = dp;
    if (!irPedeja) {
        db::Query q(c, QStringLiteral("SELECT MIN(D) FROM (") +
                           VidSvIenakosie(QStringLiteral("H.DATUMS < :LIDZ")) + QStringLiteral(")"));
        q.setParam(u"P", prece);
        q.setParam(u"N", nodala);
        q.setParam(u"NO", QDate(1900, 1, 1));
        q.setParam(u"LIDZ", x.addDays(1));
        q.open();
        // MIN gives one row even over no movements, so null is tested rather than eof. The day
        // before is used because the inflow query takes dates strictly after :NO.
        s = q.field(0).isNull() ? QDateTime(kVidSvNulle.addDays(-1), QTime(0, 0))
                                : q.field(0).asDateTime().addDays(-1);
    }

    double t = 0, daudz = 0, vertibas = 0, ienakosais = 0;
    QDateTime f;
    {
        db::Query q(c, QStringLiteral("SELECT D, SUM(V), SUM(Q) FROM (") +
                           VidSvIenakosie(tajaPasaDiena ? QStringLiteral("H.DATUMS < :X")
                                                        : QStringLiteral("H.DATUMS < :LIDZ")) +
                           QStringLiteral(") GROUP BY D ORDER BY D"));
        q.setParam(u"P", prece);
        q.setParam(u"N", nodala);
        q.setParam(u"NO", s);
        q.setParam(u"LIDZ", x.addDays(1));
        // :X occurs in the text only when the transfers of the day are left out, so it is bound
        // only then.
        if (tajaPasaDiena) q.setParam(u"X", x);
        for (q.open(); !q.eof(); q.next()) {
            // The rows come in date order, so the first one gives the earliest inflow.
            if (!f.isValid()) f = q.field(0).asDateTime();
            vertibas += q.field(1).asDouble();
            ienakosais += q.field(2).asDouble();
        }
    }

    // the stock before the period: after a transfer out, the day before the first movement in
    QDateTime atlDatums = dp;
    // With a transfer out on the 3rd and the first inflow on the 10th, the stock is taken as of
    // the 9th, not the 3rd.
    if (irPedeja && kp == 2 && f.isValid() && f > dp) atlDatums = f.addDays(-1);
    daudz = irPedeja ? AtlikumsUzDatumu(prece, nodala, atlDatums) : 0;
    t = pp * daudz + vertibas;
    daudz += ienakosais;
    // Last cost 2 on a stock of 10 with 5 more worth 20 gives (20 + 20) / 15 = 2.67. With a total
    // quantity of 0 the result is 0, even where a last cost was found.
    return daudz == 0 ? 0 : t / daudz;
}
