// Stock of one goods item in one department at a date, on the shared report data set
// (bench_reportdata): ZovadeAtlikumsProc, which reads the stock ledger's month sums and the movements
// of a part-month, against a bare statement over the ledger's rows of the goods item (its newest count
// day, then the movements after it), the two taken in turn; and, for reference, the same figure from
// the document lines as it was read before the ledger (the newest count, its sum, then one statement
// over the five line tables and their headers). All three are checked equal item by item.
// bench_stock_date [database]
#include "../reportdata/ReportData.h"
#include "common/stock/Atlikumi.h"
#include "platform/db/Query.h"

#include <QRandomGenerator>
#include <cmath>
#include <tuple>

namespace {

using Vaicajums = std::tuple<int, int, QDate>;

double tukss(db::Query& q) {
    q.open();
    const double v = q.eof() || q.field(0).isNull() ? 0.0 : q.field(0).asDouble();
    q.close();
    return v;
}

// The bare side: one statement over the ledger rows of the goods item in the department.
class Virsgramata {
public:
    explicit Virsgramata(db::Connection& c)
        : q(c,
            QStringLiteral("SELECT SUM(K.DAUDZUMS) FROM (SELECT ZV_DIENA(MAX(A.DATUMS)) AS AD FROM "
                           "O_KUSTIBAS A WHERE A.ISPRECE = :P AND A.ISNODALA = :N AND A.VEIDS = 7 AND "
                           "A.DATUMS < :B) X JOIN O_KUSTIBAS K ON K.ISPRECE = :P AND K.ISNODALA = :N AND "
                           "K.DATUMS < :B AND ((X.AD IS NULL AND K.VEIDS <> 7) OR (K.VEIDS = 7 AND "
                           "K.DATUMS >= X.AD) OR (K.VEIDS <> 7 AND K.DATUMS >= DATEADD(1 DAY TO X.AD)))")) {}
    double operator()(int p, int n, const QDate& d) {
        q.setParam(u"P", p).setParam(u"N", n).setParam(u"B", QDateTime(d.addDays(1), QTime(0, 0)));
        return tukss(q);
    }

private:
    db::Query q;
};

// The old path: the newest count of the goods, its day's sum, then the five line tables.
class NoDokumentiem {
public:
    explicit NoDokumentiem(db::Connection& c)
        : akts(c, QStringLiteral("SELECT MAX(A.DATUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = "
                                 "L.ISPRATLPAV WHERE L.ISPRECE = :P AND A.ISNODALA = :N AND A.DATUMS < :B")),
          summa(c, QStringLiteral("SELECT SUM(L.DAUDZUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = "
                                  "L.ISPRATLPAV WHERE L.ISPRECE = :P AND A.ISNODALA = :N AND A.DATUMS >= :NO "
                                  "AND A.DATUMS < :LIDZ")),
          kust(c,
               QStringLiteral(
                   "SELECT SUM(Q) FROM (SELECT L.DAUDZUMS Q FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                   "L.ISPAVADZ WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND "
                   "H.DAT_SANEM < :B UNION ALL SELECT -L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                   "H.ISN = L.ISPAVOUT WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DATUMS >= :NO AND "
                   "H.DATUMS < :B UNION ALL SELECT CASE WHEN H.ISNODALAUZ = :N THEN L.DAUDZUMS ELSE 0 END "
                   "- CASE WHEN H.ISNODALANO = :N THEN L.DAUDZUMS ELSE 0 END FROM O_PARPRC L JOIN O_PARPAV "
                   "H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P AND (H.ISNODALANO = :N OR H.ISNODALAUZ "
                   "= :N) AND H.DATUMS >= :NO AND H.DATUMS < :B UNION ALL SELECT CASE H.FROM_WHAT WHEN 2 "
                   "THEN L.DAUDZUMS WHEN 1 THEN -L.DAUDZUMS ELSE 0 END FROM O_ATGPRC L JOIN O_ATGPAV H ON "
                   "H.ISN = L.ISATGPAV WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DATUMS >= :NO AND "
                   "H.DATUMS < :B) K")) {}
    double operator()(int p, int n, const QDate& d) {
        const QDateTime b(d.addDays(1), QTime(0, 0));
        akts.setParam(u"P", p).setParam(u"N", n).setParam(u"B", b);
        akts.open();
        const QDate a = akts.eof() || akts.field(0).isNull() ? QDate() : akts.field(0).asDate();
        akts.close();
        double s = 0;
        QDateTime no(QDate(1, 1, 1), QTime(0, 0));
        if (a.isValid()) {
            no = QDateTime(a.addDays(1), QTime(0, 0));
            summa.setParam(u"P", p)
                .setParam(u"N", n)
                .setParam(u"NO", QDateTime(a, QTime(0, 0)))
                .setParam(u"LIDZ", no);
            s = tukss(summa);
        }
        kust.setParam(u"P", p).setParam(u"N", n).setParam(u"NO", no).setParam(u"B", b);
        return s + tukss(kust);
    }

private:
    db::Query akts, summa, kust;
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const int rindas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS"));
        const int menesi = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI"));
        std::printf("stock_date: ledger %d rows, %d month rows\n", rindas, menesi);

        // goods, departments and days of the data set's five years, the same every run
        QRandomGenerator rng(20240101);
        std::vector<Vaicajums> v;
        for (int i = 0; i < 2000; ++i)
            v.emplace_back(atskaisuDati::pirmaPrece + int(rng.bounded(atskaisuDati::preces)),
                           atskaisuDati::pirmaNodala + int(rng.bounded(atskaisuDati::nodalas)),
                           QDate(2020, 1, 1).addDays(int(rng.bounded(atskaisuDati::dienas))));

        Virsgramata bare(c);
        NoDokumentiem vecais(c);
        int atskiras = 0, nenulles = 0;
        for (const auto& [p, n, d] : v) {
            const double a = ZovadeAtlikumsProc(c, nullptr, p, n, d), b = bare(p, n, d), o = vecais(p, n, d);
            if (std::abs(a - b) > 0.0005 || std::abs(a - o) > 0.0005) {
                if (++atskiras <= 5)
                    std::printf("stock_date: differs %d %d %s: ours %.3f, ledger %.3f, documents %.3f\n", p,
                                n, qPrintable(d.toString(Qt::ISODate)), a, b, o);
            }
            if (std::abs(a) > 0.0005) ++nenulles;
        }
        std::printf("stock_date: %zu items checked, %d not zero, %d differ\n", v.size(), nenulles, atskiras);
        if (atskiras) throw core::Error(QStringLiteral("the three sides differ"));

        const auto musu = [&] {
            for (const auto& [p, n, d] : v)
                ZovadeAtlikumsProc(c, nullptr, p, n, d);
        };
        const auto tiesa = [&] {
            for (const auto& [p, n, d] : v)
                bare(p, n, d);
        };
        const AbuLaiki l = laiki(5, musu, tiesa);
        const double vecs = sekundes([&] {
                                for (const auto& [p, n, d] : v)
                                    vecais(p, n, d);
                            }) *
                            1000.0;
        const double k = double(v.size());
        std::printf(
            "stock_date: one item at a date: ours %.3f ms (median %.3f), bare over the ledger %.3f ms "
            "(median %.3f), %.2fx (medians %.2fx); from the document lines %.3f ms\n",
            l.minA / k, l.medA / k, l.minB / k, l.medB / k, l.minB > 0 ? l.minA / l.minB : 0.0,
            l.medB > 0 ? l.medA / l.medB : 0.0, vecs / k);
    });
}
