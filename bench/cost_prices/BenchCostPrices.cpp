// The cost-price runs on the shared report data set (bench_reportdata): the FIFO run and the average
// run over June 2024 for every department, transfers and sales priced again (mode 2), beside bare SQL
// reading the same lines and writing the same number of updates by key, three rounds in turn, medians.
// The bare does no costing (no balance, no FIFO layers, no average): it bounds what the writes alone
// cost, not what a set-based costing giving the same costs would. Every write happens inside a
// save that is never committed, so the kept data set stays as it was (the runs' own batches are
// savepoints inside it).
// bench_cost_prices [database]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadDati.h"

namespace {

// The bare work: the period's transfer and sales lines read with their date, department and goods,
// and each given a cost by its key.
int bare(db::Connection& c, const QDate& no, const QDate& lidz) {
    int n = 0;
    const char* const kopas[][2] = {
        {"SELECT L.ISN, H.DATUMS, H.ISNODALANO, L.ISPRECE, L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON "
         "H.ISN = L.ISPARVPAV WHERE H.DATUMS >= :NO AND H.DATUMS < :PEC ORDER BY H.DATUMS, L.ISN",
         "UPDATE O_PARPRC SET CENA = :C WHERE ISN = :ISN"},
        {"SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON "
         "H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :NO AND H.DATUMS < :PEC ORDER BY H.DATUMS, L.ISN",
         "UPDATE O_PRCOUT SET IEP_CENA = :C WHERE ISN = :ISN"}};
    for (const auto& k : kopas) {
        db::Query q(c, QString::fromLatin1(k[0]));
        q.setParam(u"NO", QDateTime(no, QTime(0, 0)));
        q.setParam(u"PEC", QDateTime(lidz.addDays(1), QTime(0, 0)));
        q.open();
        q.fetchAll();
        db::Query u(c, QString::fromLatin1(k[1]));
        for (q.first(); !q.eof(); q.next(), ++n) {
            u.setParam(u"C", 1.0 + q.field(4).asDouble() / 1000);
            u.setParam(u"ISN", q.field(0).asInt64());
            u.exec();
        }
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        IepCenSadParametri p;
        p.no = QDate(2024, 6, 1);
        p.lidz = QDate(2024, 6, 30);
        p.parvietosana = p.izrakstisana = 2;
        p.lietotajs = QStringLiteral("BENCH");
        db::SaveScope s(c); // never committed
        int rindas = 0;
        for (const bool fifo : {true, false}) {
            const AbuLaiki l = laiki(
                3,
                [&] {
                    if (fifo)
                        PieskirtFIFO(c, p, ui::noProgress());
                    else
                        PieskirtVidejo(c, p, ui::noProgress());
                },
                [&] { rindas = bare(c, p.no, p.lidz); });
            std::printf(
                "%s run over June 2024, every department: %d lines; %.1f ms, bare (writes only) %.1f ms, "
                "medians of 3 rounds in turn; ratio %.2f\n",
                fifo ? "FIFO" : "average", rindas, l.medA, l.medB, l.medA / l.medB);
        }
    });
}
