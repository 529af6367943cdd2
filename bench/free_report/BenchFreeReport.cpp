// A free report over the year 2024 of the shared report data set (bench_reportdata), goods with their
// summed quantities and amounts, to the browse's first block and to the CSV file; and the nine
// default-sized info panel tiles over the same year. Each beside bare SQL reading the same rows in a
// read-only snapshot of its own.
// bench_free_report [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "reports/brevnik/BrevnikBrowse.h"
#include "reports/brevnik/BrevnikIzvade.h"
#include "reports/infopanelis/InfopanelisDati.h"

namespace {
const char* const bench = "bench_free_report";
constexpr int reizes = 3;
} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        const auto snap = [&] { return c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot); };
        // the statement the builder writes for goods name, summed quantity and amount over a year
        const QString sql = QStringLiteral(
            "SELECT N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS), SUM(O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA)\n"
            "  FROM N_KLPREC, O_PRCOUT, O_PAVOUT\n  WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN AND "
            "O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN  AND ( O_PAVOUT.DATUMS >= '01.01.2024' AND O_PAVOUT.DATUMS <= "
            "'31.12.2024' )\n  GROUP BY N_KLPREC.GNOS\n  ORDER BY 1");
        std::vector<MyRec> ailes(3);
        ailes[0].FIELD_DESC = QStringLiteral("Preces nosaukums");
        ailes[1].FIELD_DESC = QStringLiteral("Pārdotais daudzums");
        ailes[2].FIELD_DESC = QStringLiteral("Summa");
        if (ietvert("browse")) {
            TBrevnikBrowse b(nullptr);
            const AbuLaiki l = laiki(
                reizes, [&] { b.Sagatavot(c, sql, ailes); },
                [&] {
                    const auto tr = snap();
                    db::Query q(c, sql, tr.get());
                    q.open();
                    for (int n = 0; n < db::DataSet::FetchBlock && !q.eof(); ++n)
                        q.next();
                });
            atskaisuDati::rinda(bench, "free report to the browse's first block", l);
        }
        if (ietvert("CSV")) {
            const QString fails = QStringLiteral("brivaatskaite.csv");
            int rindas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { OutputToCSV(c, fails, sql, ailes); },
                [&] {
                    const auto tr = snap();
                    rindas = lasitVisas(c, sql, {}, tr.get());
                });
            std::printf("free report CSV: %d rows\n", rindas);
            atskaisuDati::rinda(bench, "free report to CSV", l);
        }
        if (ietvert("tiles")) {
            Flizes f = NoklusetasFlizes(QDate(2024, 6, 1));
            for (int i = 0; i < FlizuSkaits; ++i) {
                f[size_t(i)].veids = i + 1;
                f[size_t(i)].no = QDate(2024, 1, 1);
                f[size_t(i)].lidz = QDate(2024, 12, 31);
            }
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    KrasuGenerators k(1);
                    for (const FlizesIestatijumi& x : f) {
                        chart::Model m;
                        VeidotGrafiku(c, x, m, k);
                    }
                },
                [&] {
                    const auto tr = snap();
                    const db::Params p{{QStringLiteral("DAT_NO"), QDateTime(QDate(2024, 1, 1), QTime(0, 0))},
                                       {QStringLiteral("DAT_LIDZ"), QDateTime(QDate(2024, 12, 31), QTime(0, 0))}};
                    for (const FlizesIestatijumi& x : f) {
                        const GrafikaSQL s = VeidotGrafikaSQL(VeidaKods(VeidaTeksts(x.veids)), {}, {});
                        for (const QString& t : {s.galvenais, s.serijas, s.periodi})
                            if (!t.isEmpty()) lasitVisas(c, t, p, tr.get());
                    }
                });
            atskaisuDati::rinda(bench, "nine info panel tiles over a year", l);
        }
    });
}
