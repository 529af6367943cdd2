// The consistency suite's recount beside the reports it checks, on the shared report data set
// (bench_reportdata): one department's stock per goods item at a month's end and the month's turnover,
// recounted from the document lines with plain SQL (the newest count of each goods item on or before
// the day, then the later movements), against the balance list the stock reports read and the
// turnover report's query folded into its lines.
// bench_consistency [database]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "reports/stock/InvSalidzinasanasDati.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"

#include <QHash>

namespace {

constexpr int reizes = 3;

// Stock at the close of the day from the lines: each goods item's newest count day, then every
// movement after it (all of them for goods never counted).
int parskaititAtlikumus(db::Connection& c, int nodala, const QDate& diena) {
    QHash<int, QDate> akts;
    QHash<int, double> atl;
    const QDateTime beigas(diena.addDays(1), QTime(0, 0));
    {
        db::Query q(c, QStringLiteral("SELECT L.ISPRECE, A.DATUMS, SUM(L.DAUDZUMS) FROM O_PRATL_PAV A JOIN "
                                      "O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN + 0 WHERE A.ISNODALA = :N AND "
                                      "A.DATUMS < :B GROUP BY 1, 2"));
        q.setParam(u"N", nodala);
        q.setParam(u"B", beigas);
        for (q.open(); !q.eof(); q.next()) {
            const int p = q.field(0).asInt();
            const QDate d = q.field(1).asDate();
            if (!akts.contains(p) || akts[p] < d) akts[p] = d, atl[p] = q.field(2).asDouble();
        }
    }
    db::Query q(
        c, QStringLiteral(
               "SELECT L.ISPRECE, H.DAT_SANEM, L.DAUDZUMS FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = "
               "H.ISN + 0 WHERE H.ISNODALA = :N AND H.DAT_SANEM < :B UNION ALL SELECT L.ISPRECE, "
               "H.DATUMS, -L.DAUDZUMS FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + 0 WHERE "
               "H.ISNODALA = :N AND H.DATUMS < :B UNION ALL SELECT L.ISPRECE, H.DATUMS, L.DAUDZUMS FROM "
               "O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALAUZ = :N AND "
               "H.DATUMS < :B UNION ALL SELECT L.ISPRECE, H.DATUMS, -L.DAUDZUMS FROM O_PARPAV H JOIN "
               "O_PARPRC L ON L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALANO = :N AND H.DATUMS < :B UNION "
               "ALL SELECT L.ISPRECE, H.DATUMS, CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE "
               "-L.DAUDZUMS END FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0 WHERE "
               "H.ISNODALA = :N AND H.FROM_WHAT IN (1, 2) AND H.DATUMS < :B"));
    q.setParam(u"N", nodala);
    q.setParam(u"B", beigas);
    for (q.open(); !q.eof(); q.next()) {
        const int p = q.field(0).asInt();
        const auto a = akts.constFind(p);
        if (a != akts.cend() && q.field(1).asDate() <= *a) continue;
        atl[p] += q.field(2).asDouble();
    }
    return int(atl.size());
}

// The month's movements per goods item and kind from the lines.
int parskaititApgrozijumu(db::Connection& c, int nodala, const QDate& no, const QDate& lidz) {
    db::Query q(
        c, QStringLiteral(
               "SELECT 1, L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN "
               "+ 0 WHERE H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :B GROUP BY 1, 2 "
               "UNION ALL SELECT 2, L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PAVOUT H JOIN O_PRCOUT L ON "
               "L.ISPAVOUT = H.ISN + 0 WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :B GROUP "
               "BY 1, 2 UNION ALL SELECT 3, L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PARPAV H JOIN O_PARPRC L ON "
               "L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND H.DATUMS < :B "
               "GROUP BY 1, 2 UNION ALL SELECT 4, L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PARPAV H JOIN "
               "O_PARPRC L ON L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALANO = :N AND H.DATUMS >= :NO AND "
               "H.DATUMS < :B GROUP BY 1, 2 UNION ALL SELECT 5 + H.FROM_WHAT, L.ISPRECE, SUM(L.DAUDZUMS) "
               "FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0 WHERE H.ISNODALA = :N AND "
               "H.DATUMS >= :NO AND H.DATUMS < :B GROUP BY 1, 2"));
    q.setParam(u"N", nodala);
    q.setParam(u"NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"B", QDateTime(lidz.addDays(1), QTime(0, 0)));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

// The reports' side: the balance list of the department and the turnover report's query folded.
int atskaites(db::Connection& c, int nodala, const QDate& no, const QDate& lidz) {
    const QHash<int, double> atl = InvSalidzinasana::NodalasAtlikumi(c, nullptr, nodala, lidz);
    ApgrozijumaPieprasijums p;
    p.DatNo = no;
    p.DatLidz = lidz;
    p.NodalasWhere.add("ISNODALA", db::Op::Equal, {nodala});
    p.NodalaNoWhere.add("ISNODALANO", db::Op::Equal, {nodala});
    p.NodalaUzWhere.add("ISNODALAUZ", db::Op::Equal, {nodala});
    SakumaBaze b;
    b.optimizets = false;
    const ApgrozijumaSql sql = ApgrozijumaVaicajums(p, b);
    db::Query q(c, sql.teksts);
    q.setParams(sql.parametri);
    QHash<int, ApgrozijumaKolonnas> linijas;
    for (q.open(); !q.eof(); q.next())
        linijas[q.field(u"ISPRECE").asInt()] += SalocitRindu(
            q, false, [](int f, double d, double) { return SalocitApgrozijumu(f, d, 0, 0, 0, 0); });
    return int(atl.size() + linijas.size());
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const QDate no(2024, 6, 1), lidz(2024, 6, 30);
        const int nodala = atskaisuDati::pirmaNodala;
        int parskaits = 0, atsk = 0;
        const AbuLaiki l = laiki(
            reizes, [&] { atsk = atskaites(c, nodala, no, lidz); },
            [&] {
                parskaits = parskaititAtlikumus(c, nodala, lidz) + parskaititApgrozijumu(c, nodala, no, lidz);
            });
        std::printf(
            "one department, June 2024: balance list and turnover report %d rows in %.0f / %.0f ms (min / "
            "median); recount of stock and turnover from the lines %d rows in %.0f / %.0f ms; ratio of "
            "medians %.2f\n",
            atsk, l.minA, l.medA, parskaits, l.minB, l.medB, l.medA / l.medB);
    });
}
