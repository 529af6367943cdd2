// The sold goods with clients and certificates (pages and workbook) and the goods-by-clients quantity
// table for 21 clients, both for June 2024 on the shared report data set, each beside bare SQL reading
// the same rows. The data set's clients have no group, which the first report joins: the run lends
// them one and takes it back at its end (and at its start, after a run that stopped half-way).
// bench_report_client_lists [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "reports/goods/PrRealizAtskCrastelForm.h"
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"

#include <QTemporaryDir>

namespace {

constexpr int reizes = 3;

// Reads, in the run's snapshot `tr`, every row of `sql` with the period under both of the forms' names and
// the 21 clients.
int lasit(db::Connection& c, db::Transaction& tr, const QString& sql, const QDate& no, const QDate& lidz,
          int klienti) {
    db::Query q(c, sql, &tr);
    for (const char* p : {"DATNO", "DAT_NO"})
        if (sql.contains(QLatin1Char(':') + QLatin1String(p)))
            q.setParam(QString::fromLatin1(p), QDateTime(no, QTime(0, 0)));
    for (const char* p : {"DATLIDZ", "DAT_LIDZ"})
        if (sql.contains(QLatin1Char(':') + QLatin1String(p)))
            q.setParam(QString::fromLatin1(p), QDateTime(lidz, QTime(0, 0)));
    for (int i = 0; i < klienti; ++i)
        q.setParam(QStringLiteral("KLS%1").arg(i), qint64(atskaisuDati::pirmaisKlients + i));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape(true);
        const QDate jun1(2024, 6, 1), jun30(2024, 6, 30);
        atskaisuDati::KlientuGrupa grupa(c, 990002);
        if (ietvert("sold goods with clients")) {
            std::unique_ptr<TPrRealizAtskCrastel> f(new TPrRealizAtskCrastel(c));
            f->UzstaditPeriodu(jun1, jun30);
            f->QuickRep1.prepare();
            const QString sql = f->Vaicajums();
            int lapas = 0, rindas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                [&] {
                    // a snapshot of its own, as the report reads: its statements are prepared afresh
                    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    rindas = lasit(c, *tr, sql, jun1, jun30, 0);
                });
            std::printf("sold goods with clients: %d lines, %d pages, workbook written\n", rindas, lapas);
            atskaisuDati::rinda("bench_report_client_lists", "sold goods with clients, June 2024", l);
        }
        if (ietvert("goods by 21 clients")) {
            std::unique_ptr<TPrRealizPreceKlientsTab2> f(new TPrRealizPreceKlientsTab2(c));
            f->UzstaditPeriodu(jun1, jun30);
            QVariantList klienti;
            for (int i = 0; i < TPrRealizPreceKlientsTab2::KolonnuSkaits; ++i)
                klienti << qint64(atskaisuDati::pirmaisKlients + i);
            f->UzstaditOpciju(QStringLiteral("KlientuSaraksts"), klienti);
            f->QuickRep1.prepare();
            const QString kolonnas = f->KolonnuVaicajums(), preces = f->Vaicajums();
            int lapas = 0, rindas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                [&] {
                    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    rindas = lasit(c, *tr, kolonnas, jun1, jun30, int(klienti.size())) +
                             lasit(c, *tr, preces, jun1, jun30, int(klienti.size()));
                });
            std::printf("goods by 21 clients: %d rows read, %d pages\n", rindas, lapas);
            atskaisuDati::rinda("bench_report_client_lists", "goods by 21 clients table, June 2024", l);
        }
    });
}
