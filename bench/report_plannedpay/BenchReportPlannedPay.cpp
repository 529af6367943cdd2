// The planned payments of issued waybills and buyers' orders for a month, the buyers' payment-term
// analysis at a year's end and the payments by goods of one goods group for a month, each prepared whole
// (query, figures, pages, workbook) beside bare SQL reading the same rows in a read-only snapshot of its
// own, on the shared report data set (bench_reportdata). The data set holds no payments, orders or
// waybill totals: 200,000 payments each linked to a sales waybill, 20,000 buyers' orders, the waybills'
// totals (every fifth with added costs), due dates and the clients' buyer mark are committed for the run
// and taken away again at its end (and at its start, after a run that did not finish).
// bench_report_plannedpay [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/payment-reports/PrApmParPrecForm.h"
#include "reports/payment-reports/PrPirctermAnalizeForm.h"
#include "reports/payment-reports/PrPlanApmaksForm.h"

#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// apmaksas is split into blocks of 50,000 by piepildit, whose last block is cut to the count, so
// it need not be a multiple of that. Both counts also appear in the line printed after the fill.
constexpr int reizes = 3, apmaksas = 200000, pasutijumi = 20000;
const char* const bench = "bench_report_plannedpay";

using atskaisuDati::izpilditSaglabajot;

// Finds the run's rows by the prefixes piepildit writes, so a prefix changed there must change
// here too. The links' mark is 'BENCHPP-' while their payments carry 'BENCH-PP-', and the links go
// first because they point at the payments. With nothing left over, the deletes match no row, so
// it can run at both ends.
void novakt(db::Connection& c) {
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMPAV WHERE NR_PAVADZ STARTING WITH 'BENCHPP-'"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMAKS WHERE APMAKS_DOK STARTING WITH 'BENCH-PP-'"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'BENCH-PS-'"));
    // Waybills carry no mark of the run, so the three columns are emptied wherever any of them is
    // set. That relies on the data set holding no totals, costs or due dates of its own. The
    // condition leaves untouched rows unwritten.
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = NULL, CITAS_IZM = NULL, APM_LIDZ = NULL "
                          "WHERE KOPSUMMA IS NOT NULL OR CITAS_IZM IS NOT NULL OR APM_LIDZ IS NOT NULL"));
    izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = NULL WHERE ISN >= %1 AND ISN < %2")
                              .arg(atskaisuDati::pirmaisKlients)
                              .arg(atskaisuDati::pirmaisKlients + atskaisuDati::klienti));
}

// The waybills' totals from their lines with VAT, every fifth with 5.00 of added costs, due in two
// weeks; payment I on a day of the five years by a client, linked to one sales waybill; order I from a
// buyer, every tenth closed.
void piepildit(db::Connection& c) {
    // The sum is rounded once per waybill, after its lines are added, and the costs go on top
    // without VAT. With lines worth 100.00 before VAT, waybill 10 gets 121.00 + 5 = 126.00 and
    // waybill 11 gets 121.00. A waybill without lines keeps a null total, since SUM over no rows
    // is null.
    izpilditSaglabajot(c, QStringLiteral("UPDATE O_PAVOUT H SET CITAS_IZM = IIF(MOD(H.ISN, 5) = 0, 5, 0), "
                                         "APM_LIDZ = H.DATUMS + 14, KOPSUMMA = ROUND((SELECT SUM(L.CENA * "
                                         "L.DAUDZUMS * 1.21) FROM O_PRCOUT L WHERE L.ISPAVOUT = H.ISN), 2) + "
                                         "IIF(MOD(H.ISN, 5) = 0, 5, 0)"));
    // The term analysis below reads only clients marked 'T' here. The range is half open and the
    // same as in novakt, so exactly the clients marked are unmarked again.
    izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN >= %1 AND ISN < %2")
                              .arg(atskaisuDati::pirmaisKlients)
                              .arg(atskaisuDati::pirmaisKlients + atskaisuDati::klienti));
    const int pirmaPz = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM O_PAVOUT"));
    const int pz = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
    for (int no = 0; no < apmaksas; no += 50000)
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE H INTEGER; BEGIN WHILE (I < %2) DO BEGIN "
                "INSERT INTO O_APMAKS (APMAKS_DAT, ISKLIENT, ISNODALA, ISAPMAKSVEIDS, SANEM_IZR, APMAKS_SUM, "
                "PARPALIKUM, NELEGALIZ, APMAKS_DOK) VALUES (DATEADD(MOD(:I * 7, %3) DAY TO CAST('%4' AS "
                "TIMESTAMP)), %5 + MOD(:I * 13, %6), %7 + MOD(:I, %8), 1, 2, 5 + MOD(:I, 50), 0, 'F', "
                "'BENCH-PP-' || :I) RETURNING ISN INTO :H; "
                "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (:H, %9 + MOD(:I, %10), "
                "'BENCHPP-' || MOD(:I, %10), 5 + MOD(:I, 50)); I = I + 1; END END")
                .arg(no)
                .arg(std::min(no + 50000, apmaksas))
                .arg(atskaisuDati::dienas)
                .arg(QLatin1String(atskaisuDati::sakums))
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::klienti)
                .arg(atskaisuDati::pirmaNodala)
                .arg(atskaisuDati::nodalas)
                .arg(pirmaPz)
                .arg(pz));
    // Both dates use the same MOD, which puts the due date exactly seven days after the order's.
    // Order 310 gets the sum 20 + 10 = 30 and, as a multiple of ten, ATKR_FLAG 2, which the
    // planned payments leave out; PIEGADPIRCEJS 2 is what they ask for.
    izpilditSaglabajot(
        c, QStringLiteral(
               "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
               "INSERT INTO O_PASPAV (DATUMS, APM_LIDZ, NR_PAVADZ, ISKLIENT, ISNODALA, KOPSUMMA, "
               "PIEGADPIRCEJS, ATKR_FLAG, NELEGALIZ) VALUES (DATEADD(MOD(:I * 11, %2) DAY TO CAST('%3' "
               "AS TIMESTAMP)), DATEADD(MOD(:I * 11, %2) + 7 DAY TO CAST('%3' AS TIMESTAMP)), "
               "'BENCH-PS-' || :I, %4 + MOD(:I * 17, %5), %6 + MOD(:I, %7), 20 + MOD(:I, 300), 2, "
               "IIF(MOD(:I, 10) = 0, 2, 0), 'F'); I = I + 1; END END")
               .arg(pasutijumi)
               .arg(atskaisuDati::dienas)
               .arg(QLatin1String(atskaisuDati::sakums))
               .arg(atskaisuDati::pirmaisKlients)
               .arg(atskaisuDati::klienti)
               .arg(atskaisuDati::pirmaNodala)
               .arg(atskaisuDati::nodalas));
    // Firebird keeps an index's selectivity as it was last computed, and mass inserts do not
    // refresh it. Without this step the optimizer could plan both the forms' and the bare
    // statements by figures from before the fill.
    for (const char* i : {"O_APMAKS_APMAKS_DAT", "O_APMPAV_ISAPMAKS", "O_APMPAV_ISPAVADZ",
                          "O_APMAKS_ISKLIENT", "O_PASPAV_DATUMS", "O_PAVOUT_DATUMS"})
        izpilditSaglabajot(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
}

} // namespace

// The fill is shared by the three comparisons, each of which sets up a form, then gives salidzinat
// the names of the printed elements and a function that makes the same lines from bare SQL. The
// values of a bare line must stand in the order of those names, as the masks are matched by
// position.
int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        atskaisuDati::AtskaisuMape mape;
        // A reference into dm, which is declared before the clean-up guard and so is destroyed
        // after it: the guard's function still needs this connection.
        db::Connection& c = dm->c();
        // Clears first, so that rows left by an unfinished run are not counted beside the new
        // ones.
        novakt(c);
        // Set up before the fill, so that a fill that fails halfway is covered as well as a
        // comparison that throws.
        const atskaisuDati::RindasAtdot atdot([&c] { novakt(c); });
        QElapsedTimer t;
        t.start();
        piepildit(c);
        std::printf("%d payments, %d orders and the waybills' totals committed in %.1f s\n", apmaksas,
                    pasutijumi, t.elapsed() / 1000.0);
        const QDate no(2023, 3, 1), lidz(2023, 3, 31);

        if (ietvert("planned payments with orders")) {
            // These settings decide which documents the form reads. The bare statement has the
            // same choice written into its conditions, so a change to one needs the matching
            // change to the other.
            TPrPlanApmaks f(c);
            f.UzstaditPeriodu(no, lidz);
            f.PavadzVeids = 3;
            f.ArPasutijumiem = true;
            // Seven columns that open both halves of the union, so the document's own columns
            // start at r[7]. Adding one here shifts every index read below and the column numbers
            // in ORDER BY.
            const QString klients =
                QStringLiteral("K.GNOS, K.ISN, K.REGNR, K.ADRESE, K.TELEFONS, K.MAXPARADS, G.GNOS");
            // A null ATGPRECSUM makes the first debt test unknown, so the second branch is what
            // lets such a waybill in. The payments are summed up to the period's end only and are
            // not part of that test, so fully paid waybills still come back. The last column tells
            // the halves apart, 2 for a waybill and 3 for an order, and the sort is by client
            // name, client key, date and document key.
            const QString vaicajums =
                QStringLiteral(
                    "SELECT %1, H.NR_PAVADZ, H.PZ_SERIJA, H.DATUMS, H.APM_LIDZ, H.KOPSUMMA, H.ATGPRECSUM, "
                    "H.ISN, "
                    "(SELECT SUM(L.SUMMA) FROM O_APMPAV L JOIN O_APMAKS A ON A.ISN = L.ISAPMAKS WHERE "
                    "L.ISPAVADZ = H.ISN AND A.SANEM_IZR = 2 AND A.APMAKS_DAT < :DATBEIGAS), CAST(H.PASUT_NR "
                    "AS "
                    "VARCHAR(100)), 2 FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN "
                    "N_AGENTS G "
                    "ON G.ISN = K.ISKLAGENTS WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATBEIGAS AND "
                    "(H.KOPSUMMA - "
                    "0.005 > H.ATGPRECSUM OR (H.KOPSUMMA > 0.01 AND (H.APMAKS_SUM IS NULL OR H.ATGPRECSUM IS "
                    "NULL))) UNION ALL SELECT %1, '----------', ' ', O.DATUMS, O.APM_LIDZ, O.KOPSUMMA, 0, "
                    "O.ISN, "
                    "CAST(NULL AS DOUBLE PRECISION), CAST(O.NR_PAVADZ AS VARCHAR(100)), 3 FROM O_PASPAV O "
                    "JOIN "
                    "N_KLIENT K ON K.ISN = O.ISKLIENT LEFT JOIN N_AGENTS G ON G.ISN = K.ISKLAGENTS WHERE "
                    "O.ATKR_FLAG <> 2 AND O.PIEGADPIRCEJS = 2 AND O.DATUMS >= :DATNO AND O.DATUMS < "
                    ":DATBEIGAS "
                    "ORDER BY 1, 2, 10, 14")
                    .arg(klients);
            // each waybill or order of the period with a debt: its number, order, sum, paid (none for
            // an order), returned (nothing printed where none is written down), the debt (the rounded
            // sum less both, not below nought) and the debt past its due date
            atskaisuDati::salidzinat(
                bench, reizes, c, f, "planned payments with orders, a month",
                {"ShNrPavadz", "PASUT_NR", "KOPSUMMA", "ApmaksSumma", "ATGPRECSUM", "Parads", "NoilgParads"},
                [&](db::Transaction& tr, const QStringList& maskas) {
                    QStringList out;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c, vaicajums, atskaisuDati::periodaParametri(no, lidz), &tr)) {
                        const bool pasutijums = r[16].toInt() == 3;
                        // A total of 126.00 with 28.00 paid and nothing returned leaves 98.00. One
                        // overpaid with 140.00 would give -14.00 and is raised to 0, so it cannot
                        // show as a negative debt.
                        const double apmaksats = r[14].toDouble(),
                                     parads = std::max(core::roundMoney(r[11].toDouble()) - apmaksats -
                                                           r[12].toDouble(),
                                                       0.0);
                        // Drops the paid documents, which the statement could not leave out
                        // because its condition does not look at the linked payments.
                        if (parads < 0.005) continue;
                        // An order has a single space for its series. Trimming makes it empty, and
                        // the number is then printed without a leading space.
                        const QString serija = r[8].toString().trimmed();
                        const QDateTime termins = r[10].toDateTime();
                        // The last value depends on the day of the run: it is 0 only while the due
                        // date is still ahead. A document due today, or one without a due date,
                        // counts in full as past due.
                        out << atskaisuDati::drukasRinda(
                            maskas,
                            {(serija.isEmpty() ? serija : serija + u' ') + r[7].toString(), r[15].toString(),
                             r[11].toDouble(), pasutijums ? QVariant(QString()) : QVariant(apmaksats),
                             atskaisuDati::drukasVertiba(r[12]), parads,
                             termins.isValid() && termins.date() > core::today() ? 0.0 : parads});
                    }
                    return out;
                });
        }
        if (ietvert("term analysis")) {
            TPrPirctermAnalize f(c);
            const QDate datums(2023, 12, 31);
            f.UzstaditPeriodu(datums, datums);
            // The day after the date at midnight, compared with "less than", so documents with a
            // time on 31 December still count. The balance statements name only this parameter; d
            // below adds the one for the due dates.
            const db::Params b = {{QStringLiteral("DATBEIGAS"), QDateTime(datums.addDays(1), QTime(0, 0))}};
            // One statement for four kinds of documents: %1 is the sum, %2 the table, %3 its date
            // column and %4 a further condition. Documents count from the day after the client's
            // opening date, and without one from 31.12.1899.
            const QString bilance = QStringLiteral(
                "SELECT D.ISKLIENT, SUM(%1) FROM %2 D JOIN N_KLIENT K ON K.ISN = D.ISKLIENT WHERE D.%3 >= "
                "COALESCE(K.SAKATLDAT, CAST('30.12.1899' AS TIMESTAMP)) + 1 AND D.%3 < :DATBEIGAS %4 GROUP "
                "BY 1");
            const db::Params d = {{QStringLiteral("DATBEIGAS"), QDateTime(datums.addDays(1), QTime(0, 0))},
                                  {QStringLiteral("DATLIDZ"), QDateTime(datums, QTime(0, 0))}};
            const auto dienas = [](int n) {
                QStringList d;
                for (int i = 1; i <= n; ++i)
                    d << QStringLiteral("dtDiena%1").arg(i);
                return d;
            };
            // each buyer owing anything: its balance at the date (its opening, the sales, less its
            // payments and returns, each rounded to cents; under half a cent nought), and its open
            // waybills' remainders by the days past their due date in the eight columns of 30 days
            atskaisuDati::salidzinat(
                bench, reizes, c, f, "term analysis at a date",
                QStringList{"ShKlients", "Atlikums"} + dienas(8),
                [&](db::Transaction& tr, const QStringList& maskas) {
                    // Starts every client at its opening sum, to which the four movements below
                    // are added. A client with an opening date stops the run, so the comparison
                    // never goes on under a rule the bare lines leave out.
                    QHash<qint64, double> bilances;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c, QStringLiteral("SELECT ISN, SAKATLSUM, SAKATLDAT FROM N_KLIENT"), {}, &tr)) {
                        if (!r[2].isNull())
                            throw std::runtime_error("the bare does not follow an opening date");
                        bilances.insert(r[0].toInt64(), r[1].toDouble());
                    }
                    // The first two statements exclude each other by PIEGADAT, so a client's sales
                    // side comes either from O_PAVOUT or from O_PAVADZ, never both. The null test
                    // is needed because NULL <> 'T' is unknown and would drop the client. Payments
                    // and returns carry -1: an opening of 0, sales of 126.00 and payments of 28.00
                    // give 98.00. Payments of clients with PIEGADAT 'T' are added unrounded.
                    for (const auto& [sql, zime] :
                         {std::pair{
                              bilance.arg(QStringLiteral("ROUND_MONEY(COALESCE(D.KOPSUMMA, 0))"),
                                          QStringLiteral("O_PAVOUT"), QStringLiteral("DATUMS"),
                                          QStringLiteral("AND (K.PIEGADAT IS NULL OR K.PIEGADAT <> 'T')")),
                              1.0},
                          std::pair{bilance.arg(QStringLiteral("ROUND_MONEY(COALESCE(D.KOPSUMMA, 0))"),
                                                QStringLiteral("O_PAVADZ"), QStringLiteral("DAT_SANEM"),
                                                QStringLiteral("AND K.PIEGADAT = 'T'")),
                                    1.0},
                          std::pair{bilance.arg(
                                        QStringLiteral("IIF(K.PIEGADAT = 'T', COALESCE(D.APMAKS_SUM, 0) + "
                                                       "COALESCE(D.PARPALIKUM, 0), "
                                                       "ROUND_MONEY(COALESCE(D.APMAKS_SUM, 0) + "
                                                       "COALESCE(D.PARPALIKUM, 0)))"),
                                        QStringLiteral("O_APMAKS"), QStringLiteral("APMAKS_DAT"), QString()),
                                    -1.0},
                          std::pair{bilance.arg(QStringLiteral("ROUND_MONEY(COALESCE(D.KOPSUMMA, 0))"),
                                                QStringLiteral("O_ATGPAV"), QStringLiteral("DATUMS"),
                                                QString()),
                                    -1.0}})
                        for (const auto& r : atskaisuDati::lasitRindas(c, sql, b, &tr))
                            bilances[r[0].toInt64()] += zime * r[1].toDouble();
                    // Seven upper bounds, each included in its column, make eight columns, the
                    // last being everything over 210 days.
                    const std::array<int, 7> robezas{{30, 60, 90, 120, 150, 180, 210}};
                    // An empty optional means that no waybill fell into the column, which prints
                    // as blank; a column whose waybills add up to nought still holds a number.
                    QHash<qint64, std::array<std::optional<double>, 8>> ailes;
                    const QDateTime diena(datums, QTime(0, 0));
                    // Only payments made by the waybill's own client are counted, unlike in the
                    // planned payments. The "+ 0" keeps Firebird from using an index on ISKLIENT,
                    // so payments are reached through the waybill's links. A waybill due on the
                    // date itself is not yet past due and stays out.
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             QStringLiteral(
                                 "SELECT H.ISKLIENT, H.APM_LIDZ, H.KOPSUMMA - COALESCE(H.ATGPRECSUM, 0), "
                                 "(SELECT SUM(L.SUMMA) FROM O_APMPAV L JOIN O_APMAKS A ON A.ISN = "
                                 "L.ISAPMAKS WHERE L.ISPAVADZ = H.ISN AND A.ISKLIENT + 0 = H.ISKLIENT AND "
                                 "A.APMAKS_DAT < :DATBEIGAS) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = "
                                 "H.ISKLIENT WHERE H.APM_LIDZ < :DATLIDZ AND K.PIRCEJS = 'T'"),
                             d, &tr)) {
                        const double summa = r[2].toDouble();
                        // A waybill without a positive sum is of interest only if something was
                        // paid on it; its remainder then comes out negative or nought and lowers
                        // the column.
                        if (r[3].isNull() && summa <= 0) continue;
                        const QDateTime termins = r[1].toDateTime();
                        if (!termins.isValid()) continue;
                        // Whole days: due on 1 December 2023 gives 30 and the first column, due on
                        // 30 November gives 31 and the second.
                        const qint64 vecums = termins.secsTo(diena) / 86400;
                        size_t aile = 0;
                        // Stops at the first bound not exceeded: 95 days passes 30, 60 and 90 and
                        // stops at 120, which is index 3, printed as dtDiena4. Past the last bound
                        // the index is 7, still within the eight columns.
                        while (aile < robezas.size() && vecums > robezas[aile])
                            ++aile;
                        std::optional<double>& v = ailes[r[0].toInt64()][aile];
                        // Remainders are added as they are, without raising negative ones to 0, so
                        // an overpaid waybill lowers its column.
                        v = v.value_or(0) + summa - r[3].toDouble();
                    }
                    QStringList out;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             QStringLiteral(
                                 "SELECT K.ISN, K.GNOS, K.LIGLIDZ, K.KONSIGN, K.REGNR, K.IDKODS, G.GNOS "
                                 "FROM N_KLIENT K LEFT JOIN N_AGENTS G ON G.ISN = K.ISKLAGENTS WHERE "
                                 "K.PIRCEJS = 'T' ORDER BY K.GNOS, K.ISN"),
                             {}, &tr)) {
                        const qint64 k = r[0].toInt64();
                        double bilance = bilances.value(k);
                        // Adding and subtracting doubles can leave a tiny remainder; setting it to
                        // 0 keeps it from being printed with a minus sign.
                        if (std::fabs(bilance) < 0.005) bilance = 0;
                        const auto a = ailes.value(k);
                        // A buyer is listed if its balance or any one column reaches half a cent.
                        // One whose balance cancels out is therefore still printed when it has
                        // waybills past due.
                        bool ir = std::fabs(bilance) >= 0.005;
                        QVariantList v{r[1].toString().trimmed() + QStringLiteral(" / ") + r[4].toString(),
                                       bilance};
                        for (const std::optional<double>& x : a) {
                            ir = ir || std::fabs(x.value_or(0)) >= 0.005;
                            v << (x ? QVariant(*x) : QVariant(QString()));
                        }
                        if (ir) out << atskaisuDati::drukasRinda(maskas, v);
                    }
                    return out;
                });
        }
        if (ietvert("payments by goods")) {
            TPrApmParPrec f(c);
            f.UzstaditPeriodu(no, lidz);
            // The same group as in grupa below; the two must be changed together.
            f.PrecuGrupuWhere = db::Condition().add(QStringLiteral("ISPRGRUPA"), db::Op::Equal,
                                                    {qint64(atskaisuDati::pirmaGrupa)});
            // A line's sale value, the three percentages applied one after another and a missing
            // one taken as 0. A price of 10 and quantity of 2 with 21 in NODOKLIS give 24.20.
            // SKONTO_ATL is added like the others, so it lowers the value only when negative.
            const QString pard =
                QStringLiteral("L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, 0) / 100) * "
                               "(1 + COALESCE(L.NODOKLIS, 0) / 100) * (1 + COALESCE(L.SKONTO_ATL, "
                               "0) / 100)");
            const QString izm = QStringLiteral("(COALESCE(H.CITAS_IZM, 0) + COALESCE(H.CITAS_18, 0) + "
                                               "COALESCE(H.CITAS2_IZM, 0) + COALESCE(H.CITAS2_18, 0))");
            // Spreads a waybill's added costs over its lines in proportion to their value. With a
            // total of 126.00 and costs of 5.00 the factor is 1 + 5 / 121, which lifts lines worth
            // 121.00 to 126.00. A total that is missing, nought or equal to the costs gives 1,
            // which avoids dividing by nought.
            const QString faktors =
                QStringLiteral("IIF(COALESCE(H.KOPSUMMA, 0) <> 0 AND COALESCE(H.KOPSUMMA, 0) - "
                               "%1 <> 0, 1 + %1 / (H.KOPSUMMA - %1), 1)")
                    .arg(izm);
            const QString grupa = QStringLiteral(" AND G.ISPRGRUPA = %1").arg(atskaisuDati::pirmaGrupa);
            // Ends in WHERE, so each use has to add its date condition first and only then grupa,
            // which begins with AND.
            const QString pardosana =
                QStringLiteral(
                    "SELECT L.ISPRECE, SUM(L.DAUDZUMS), SUM(L.DAUDZUMS * COALESCE(L.IEP_CENA, 0)), "
                    "SUM(%1 * %2) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC G "
                    "ON G.ISN = L.ISPRECE JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE ")
                    .arg(pard, faktors);
            // A payment settles the same share of every line of its waybill: 28 paid of 126 is
            // 2/9, so a line with a quantity of 9 counts as 2. The test for a total other than 0
            // guards that division. IS DISTINCT FROM keeps links where PASUTIJUMS is null, which a
            // plain <> would drop.
            const QString apmaksa =
                QStringLiteral(
                    "SELECT L.ISPRECE, SUM(L.DAUDZUMS * P.SUMMA / H.KOPSUMMA), SUM(L.DAUDZUMS * "
                    "COALESCE(L.IEP_CENA, 0) * P.SUMMA / H.KOPSUMMA), SUM(%1 * %2 * P.SUMMA / "
                    "H.KOPSUMMA) FROM O_APMAKS A JOIN O_APMPAV P ON P.ISAPMAKS = A.ISN JOIN O_PAVOUT H "
                    "ON H.ISN = P.ISPAVADZ JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC G ON "
                    "G.ISN = L.ISPRECE JOIN N_KLIENT K ON K.ISN = A.ISKLIENT WHERE A.SANEM_IZR = 2 AND "
                    "P.PASUTIJUMS IS DISTINCT FROM 'T' AND H.KOPSUMMA <> 0 AND ")
                    .arg(pard, faktors);
            const db::Params p = atskaisuDati::periodaParametri(no, lidz);
            const db::Params sakums = {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))}};
            // Two names and four groups of three figures, 14 in all, in the order in which the
            // values are appended to v below.
            QStringList elementi{"ARTIKULS", "PRECE"};
            for (const char* aile : {"SakAtl", "Izrakst", "Apmaks", "BeigAtl"})
                for (const char* rinda : {"Daudz", "Iep", "Pard"})
                    elementi << QLatin1String(aile) + QLatin1String(rinda);
            // each goods item of the group sold up to the period's end with anything in its figures: the
            // quantity, purchase and sale sums open before the period (sold less paid), sold and paid in
            // it, and open at its end
            atskaisuDati::salidzinat(
                bench, reizes, c, f, "payments by goods of a group, a month", elementi,
                [&](db::Transaction& tr, const QStringList& maskas) {
                    using Trijnieks = std::array<double, 3>;
                    QHash<qint64, std::array<Trijnieks, 3>> skaitli; // before, sold, paid
                    // Each entry holds a statement, its parameters, the slot it fills and its
                    // sign. Slot 0 is filled twice, with what was sold before the period and,
                    // negative, what was paid before it, which leaves the part still open. The
                    // sums are joined by goods key, so the entries may run in any order.
                    for (const auto& [sql, parametri, aile, zime] :
                         {std::tuple{pardosana + QStringLiteral("H.DATUMS < :DATNO") + grupa, sakums, 0, 1.0},
                          std::tuple{pardosana +
                                         QStringLiteral("H.DATUMS >= :DATNO AND H.DATUMS < :DATBEIGAS") +
                                         grupa,
                                     p, 1, 1.0},
                          std::tuple{apmaksa + QStringLiteral("A.APMAKS_DAT < :DATNO") + grupa, sakums, 0,
                                     -1.0},
                          std::tuple{apmaksa +
                                         QStringLiteral("A.APMAKS_DAT >= :DATNO AND A.APMAKS_DAT < "
                                                        ":DATBEIGAS") +
                                         grupa,
                                     p, 2, 1.0}})
                        for (const auto& r : atskaisuDati::lasitRindas(c, sql + QStringLiteral(" GROUP BY 1"),
                                                                       parametri, &tr)) {
                            Trijnieks& t = skaitli[r[0].toInt64()][size_t(aile)];
                            for (size_t i = 0; i < 3; ++i)
                                t[i] += zime * r[i + 1].toDouble();
                        }
                    QStringList out;
                    // The list is drawn from the sales, and grouping turns an item's many waybill
                    // lines into one row. Sorting is by article, name and key, the key settling
                    // items that share the first two.
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             QStringLiteral(
                                 "SELECT G.ISN, G.ARTIKULS, G.GNOS, R.GNOS, R.ISN FROM O_PAVOUT H JOIN "
                                 "O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
                                 "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_PRGRUP R ON R.ISN = "
                                 "G.ISPRGRUPA WHERE H.DATUMS < :DATBEIGAS") +
                                 grupa + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 3, 1"),
                             {{QStringLiteral("DATBEIGAS"), QDateTime(lidz.addDays(1), QTime(0, 0))}}, &tr)) {
                        const std::array<Trijnieks, 3> s = skaitli.value(r[0].toInt64());
                        bool ir = false;
                        // The limit is finer than the half cent used for money above, since
                        // quantities are tested here too. It is enough for one figure to reach it:
                        // an item sold and fully paid within the month is printed although nothing
                        // stays open.
                        for (const Trijnieks& t : s)
                            for (double x : t)
                                ir = ir || std::fabs(x) >= 0.0005;
                        if (!ir) continue;
                        QVariantList v{r[1].toString(), r[2].toString()};
                        for (const Trijnieks& t : s)
                            for (double x : t)
                                v << x;
                        // The closing figures are not read but worked out: 10 open before, 4 sold
                        // and 6 paid leave 10 + 4 - 6 = 8. The same holds for the quantity, the
                        // purchase sum and the sale sum.
                        for (size_t i = 0; i < 3; ++i)
                            v << s[0][i] + s[1][i] - s[2][i];
                        out << atskaisuDati::drukasRinda(maskas, v);
                    }
                    return out;
                });
        }
    });
}
