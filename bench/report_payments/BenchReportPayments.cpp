// The payments register, the cash book, the payments by kinds and the overdue payments, each prepared
// whole (query, figures, pages, workbook) for a month and for a year beside bare SQL reading the same
// rows in a read-only snapshot of its own, on the shared report data set (bench_reportdata). The data
// set holds no payments: 1,000,000 payments over its five years, each linked to a sales waybill, and the
// waybills' due dates are committed for the run and taken away again at its end (and at its start,
// after a run that did not finish).
// bench_report_payments [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"
#include "reports/payment-reports/PrIzdarApmForm.h"
#include "reports/payment-reports/PrKasesGramataForm.h"
#include "reports/payment-reports/PrKavetasApmForm.h"

#include <array>

namespace {

// The bare readers and the reports are compared over reizes repetitions. The total apmaksas bounds
// the inserts in piepildit and is also the figure printed after the fill, so changing it here
// keeps both in step.
constexpr int reizes = 3, apmaksas = 1000000;
const char* const bench = "bench_report_payments";

using atskaisuDati::izpilditSaglabajot;
using atskaisuDati::periodaParametri;
using atskaisuDati::Periods;

// Undoes what piepildit commits. It finds rows by their text marks rather than by remembered keys,
// so it also works in a new process that knows nothing of an earlier fill, and it may run twice
// because a second pass matches nothing.
void novakt(db::Connection& c) {
    // Links carry a mark of their own in NR_PAVADZ, so they are found without looking at their
    // payments. They go first, while the payments they point to still exist.
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMPAV WHERE NR_PAVADZ STARTING WITH 'BENCH-'"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMAKS WHERE APMAKS_DOK STARTING WITH 'BENCH-AP-'"));
    // Waybills get no mark, so the due dates are cleared wherever one is set. This relies on the
    // data set keeping none of its own; the condition spares rows that are already empty.
    izpilditSaglabajot(c, QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = NULL WHERE APM_LIDZ IS NOT NULL"));
}

// Payment I: a day of the five years, a client, a department, one of five kinds, every fourth paid out,
// every tenth with an overpayment and unapproved; linked to one sales waybill, due ten days after it.
void piepildit(db::Connection& c) {
    // Adding a number to a date in Firebird adds days: a waybill of 1 March falls due on 11 March.
    // The overdue report depends on these dates, as a payment on a waybill without one cannot
    // count as late.
    izpilditSaglabajot(c, QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = DATUMS + 10"));
    // With the count below, this turns a payment number into a waybill key: smallest key plus the
    // number modulo the count. If the smallest key were 100 and there were 3 waybills, payments 0
    // to 3 would link to 100, 101, 102 and 100. The keys must therefore run without gaps, and
    // there must be at least one waybill.
    const int pirmaPz = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM O_PAVOUT"));
    const int pz = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
    // Twenty blocks of 50,000 rows keep a single statement from writing the whole million, and
    // std::min stops the last block at the total. RETURNING hands the new payment's key to its
    // link. For example, payment 10 is a received one of kind 1 with the sum 20 and the
    // overpayment 1.5, while its link carries 20 without the overpayment. Qt reads %10 as marker
    // ten, not as marker one followed by a zero.
    for (int no = 0; no < apmaksas; no += 50000)
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE H INTEGER; BEGIN WHILE (I < %2) DO BEGIN "
                "INSERT INTO O_APMAKS (APMAKS_DAT, ISKLIENT, ISNODALA, ISAPMAKSVEIDS, SANEM_IZR, APMAKS_SUM, "
                "PARPALIKUM, NELEGALIZ, APMAKS_DOK) VALUES (DATEADD(MOD(:I * 7, %3) DAY TO CAST('%4' AS "
                "TIMESTAMP)), %5 + MOD(:I * 13, %6), %7 + MOD(:I, %8), 1 + MOD(:I, 5), IIF(MOD(:I, 4) = 0, "
                "1, 2), 10 + MOD(:I, 500), IIF(MOD(:I, 10) = 0, 1.5, 0), IIF(MOD(:I, 10) = 0, 'T', 'F'), "
                "'BENCH-AP-' || :I) RETURNING ISN INTO :H; "
                "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (:H, %9 + MOD(:I, %10), "
                "'BENCH-' || MOD(:I, %10), 10 + MOD(:I, 500)); I = I + 1; END END")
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
    // Firebird does not refresh index selectivity as rows are inserted, so without this the
    // optimizer would plan both sides of the comparison from figures taken before the million
    // payments existed.
    for (const char* i : {"O_APMAKS_APMAKS_DAT", "O_APMAKS_APMAKS_DAT_DESC", "O_APMPAV_ISAPMAKS",
                          "O_APMPAV_ISPAVADZ", "O_APMAKS_ISKLIENT"})
        izpilditSaglabajot(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        atskaisuDati::AtskaisuMape mape;
        db::Connection& c = dm->c();
        // Must come before the fill: rows left from an earlier run would otherwise be counted
        // together with the new ones.
        novakt(c);
        // Set up before piepildit, since the blocks are committed one by one and a failure
        // half-way leaves rows behind. Locals are destroyed in reverse order, so this object goes
        // before dm, whose connection the lambda uses.
        const atskaisuDati::RindasAtdot atdot([&c] { novakt(c); });
        // Times the fill alone, which is reported on a line of its own and stays out of the report
        // comparisons.
        QElapsedTimer t;
        t.start();
        piepildit(c);
        std::printf("%d payments and their links committed in %.1f s\n", apmaksas, t.elapsed() / 1000.0);

        const Periods periodi[] = {{"a month", QDate(2023, 3, 1), QDate(2023, 3, 31)},
                                   {"a year", QDate(2023, 1, 1), QDate(2023, 12, 31)}};
        // The SQL expression for a payment's sum comes from the report class, so the cash book and
        // the kinds add up the same amount on both sides. The statements that take it leave
        // O_APMAKS without an alias, as the period condition below needs too.
        const QString summa = TPrApmaksuAtskaite::Summa();
        // A half-open range: a payment at any hour of the last day can be taken in without naming
        // its last moment, and adjoining periods share no payment.
        const QString periods =
            QStringLiteral("O_APMAKS.APMAKS_DAT >= :DATNO AND O_APMAKS.APMAKS_DAT < :DATBEIGAS");
        // A fresh form is made for each report and period, so no state set for the month is
        // carried into the year.
        for (const Periods& p : periodi) {
            const db::Params pp = periodaParametri(p);
            if (ietvert("register")) {
                TPrIzdarApm f(c);
                // each payment received: its document, client, kind, sum and agent
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "payments register",
                    {"APMAKS_DOK", "GNOS", "ApmaksVeidTXT", "APMAKS_SUM", "AGENTS"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        QStringList out;
                        // The values handed to drukasRinda follow the order of the element names
                        // above, not the order of the SELECT. The left joins keep a payment that
                        // has no agent or no known kind; the generated payments are inserted
                        // without an agent. The kind's name is cut to 30 characters, and the sum
                        // already includes the overpayment.
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT A.APMAKS_DAT, A.APMAKS_DOK, COALESCE(A.APMAKS_SUM, 0) + "
                                     "COALESCE(A.PARPALIKUM, 0), A.PARPALIKUM, A.ISAPMAKSVEIDS, K.GNOS, "
                                     "G.GNOS, "
                                     "A.IEVDAT, A.ISN, V.NOSAUKUMS FROM O_APMAKS A JOIN N_KLIENT K ON K.ISN "
                                     "= "
                                     "A.ISKLIENT LEFT JOIN N_AGENTS G ON G.ISN = A.ISAGENTS LEFT JOIN "
                                     "O_APMKONTI "
                                     "V ON V.ISN = A.ISAPMAKSVEIDS WHERE A.APMAKS_DAT >= :DATNO AND "
                                     "A.APMAKS_DAT < :DATBEIGAS AND A.SANEM_IZR = 2 ORDER BY A.APMAKS_DAT "
                                     "DESC"),
                                 pp, &tr))
                            out << atskaisuDati::drukasRinda(maskas, {r[1].toString(), r[5].toString(),
                                                                      r[9].toString().left(30),
                                                                      r[2].toDouble(), r[6].toString()});
                        return out;
                    });
            }
            if (ietvert("cash book")) {
                TPrKasesGramata f(c);
                // each payment of the period, received or paid out, and the closing balance: the one
                // before the period from every payment before it, and the period's turnover
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "cash book",
                    {"APMAKS_DOK", "GNOS", "SANEMTS", "IZMAKSATS", "Atlikums"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        // An aggregate without GROUP BY returns one row even when no payment
                        // precedes the period, so sakums[0] below exists. The statement names just
                        // :DATNO, hence its own parameter instead of pp. The join to the client
                        // matches the one in the period's read, so both parts of the balance leave
                        // out the same payments.
                        const auto sakums = atskaisuDati::lasitRindas(
                            c,
                            QStringLiteral(
                                "SELECT SUM(IIF(O_APMAKS.SANEM_IZR = 2, %1, 0)), "
                                "SUM(IIF(O_APMAKS.SANEM_IZR = 1, %1, 0)) FROM O_APMAKS JOIN N_KLIENT "
                                "K ON K.ISN = O_APMAKS.ISKLIENT WHERE O_APMAKS.APMAKS_DAT < :DATNO")
                                .arg(summa),
                            {{QStringLiteral("DATNO"), QDateTime(p.no, QTime(0, 0))}}, &tr);
                        // Received less paid out: 500 received and 120 paid out before the period
                        // open it at 380. The loop below then carries the balance on, so a receipt
                        // of 30 gives 410 and a payout of 25 gives 385.
                        double atlikums = sakums[0][0].toDouble() - sakums[0][1].toDouble();
                        QStringList out;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT O_APMAKS.APMAKS_DOK, O_APMAKS.APMAKS_DAT, K.GNOS, %1, "
                                     "O_APMAKS.SANEM_IZR FROM O_APMAKS JOIN N_KLIENT K ON K.ISN = "
                                     "O_APMAKS.ISKLIENT WHERE ")
                                         .arg(summa) +
                                     periods +
                                     QStringLiteral(" ORDER BY O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK"),
                                 pp, &tr)) {
                            const bool izmaksats = r[4].toInt() == 1;
                            const double s = r[3].toDouble();
                            atlikums += izmaksats ? -s : s;
                            // One of the two sum columns holds the amount and the other zero. The
                            // balance stays blank here because it is compared once, on the closing
                            // line.
                            out << atskaisuDati::drukasRinda(maskas, {r[0].toString(), r[2].toString(),
                                                                      izmaksats ? 0.0 : s,
                                                                      izmaksats ? s : 0.0, QString()});
                        }
                        // Built by hand instead of through drukasRinda: four bars stand for the
                        // four empty fields before the balance. A change in the number of elements
                        // must change the bars as well. The line answers to the Summary band
                        // requested in the last argument.
                        out << QStringLiteral("||||") + core::formatFloat(u"0.00", atlikums);
                        return out;
                    },
                    {rep::BandKind::Detail, rep::BandKind::Summary});
            }
            if (ietvert("kinds")) {
                TPrApmaksaPaVeidiem f(c);
                // The three statements below are put together as this FROM, an optional further
                // join, the condition and then the grouping. Each piece begins with a space, which
                // keeps the words apart.
                const QString no =
                    QStringLiteral(" FROM O_APMAKS JOIN N_KLIENT ON N_KLIENT.ISN = O_APMAKS.ISKLIENT");
                const QString kur =
                    QStringLiteral(" WHERE ") + periods + QStringLiteral(" AND O_APMAKS.SANEM_IZR = 2");
                // One name, twelve sums and the total make fourteen fields, so this list and the
                // arrays of twelve below must change together.
                const QStringList lauki{"ShGnos",  "Banka",   "Kase",   "AvKase", "Tara",
                                        "Barters", "AvBanka", "Konign", "Realiz", "Zaudejumi",
                                        "Nav",     "Nav2",    "Nav3",   "Kopa"};
                // a line per client: its sums of the first eleven kinds by key, the rest in the twelfth
                // column, and their total
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "payments by kinds", lauki,
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        // Maps a kind's key to its column index, 0 to 10, in key order. Kinds that
                        // do not occur among the period's received payments take no column, so a
                        // kind's place can differ between the month and the year. With 13 kinds,
                        // the last two get no entry here.
                        QHash<qint64, int> kolonna;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral("SELECT DISTINCT O_APMKONTI.ISN, O_APMKONTI.NOSAUKUMS") + no +
                                     QStringLiteral(
                                         " JOIN O_APMKONTI ON O_APMKONTI.ISN = O_APMAKS.ISAPMAKSVEIDS") +
                                     kur + QStringLiteral(" ORDER BY 1"),
                                 pp, &tr))
                            if (kolonna.size() < 11) kolonna.insert(r[0].toInt64(), int(kolonna.size()));
                        QHash<qint64, std::array<double, 12>> summas;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral("SELECT O_APMAKS.ISKLIENT, O_APMAKS.ISAPMAKSVEIDS, SUM(%1)")
                                         .arg(summa) +
                                     no + kur + QStringLiteral(" GROUP BY 1, 2"),
                                 pp, &tr)) {
                            // A client seen for the first time starts with twelve zeros. A kind
                            // without an entry in kolonna falls to index 11, and the addition
                            // matters there, as several kinds may share that column.
                            auto i = summas.find(r[0].toInt64());
                            if (i == summas.end()) i = summas.insert(r[0].toInt64(), {});
                            (*i)[size_t(kolonna.value(r[1].toInt64(), 11))] += r[2].toDouble();
                        }
                        QStringList out;
                        // Grouping by the key as well as the name keeps two clients with the same
                        // name on separate lines. The same joins and condition as in the sums mean
                        // that a client listed here has its sums in summas.
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.ISN") + no + kur +
                                     QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN ORDER BY 1, 2"),
                                 pp, &tr)) {
                            const std::array<double, 12> s = summas.value(r[1].toInt64());
                            QVariantList v{r[0].toString()};
                            // The total is added up from the twelve columns rather than read
                            // again, so it includes the kinds gathered in the last one.
                            double kopa = 0;
                            for (double x : s) {
                                v << x;
                                kopa += x;
                            }
                            v << kopa;
                            out << atskaisuDati::drukasRinda(maskas, v);
                        }
                        return out;
                    });
            }
            if (ietvert("overdue")) {
                TPrKavetasApm f(c);
                // A copy, because pp is constant and the goods query below, which has no
                // :KAVDIENAS, still uses it. With the threshold at 0, a payment counts from its
                // first whole day late.
                db::Params kp = pp;
                kp.set(QStringLiteral("KAVDIENAS"), 0);
                // each late payment's waybill link: the payment, the waybill, the sum, the days late, the
                // penalty (none printed for a client without a penalty rate) and the waybill's first four
                // goods
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "overdue payments",
                    {"APMAKS_DOK", "NR_PAVADZ", "APMAKS_SUM", "KAV_DIENAS", "KAV_SUMMA", "PrecePavadzime"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        QHash<qint64, std::pair<int, QString>> preces;
                        // DISTINCT matters: a waybill paid by several payments would otherwise
                        // have its goods repeated. Adding 0 to A.ISN keeps Firebird from using
                        // that column's index for the join, which steers it from the period's
                        // payments to their links. Ordering by the line key settles which goods
                        // count as the first four.
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT R.ISPAVOUT, G.GNOS FROM (SELECT DISTINCT L.ISPAVADZ FROM "
                                     "O_APMAKS A "
                                     "JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN + 0 WHERE A.SANEM_IZR = 2 AND "
                                     "A.APMAKS_DAT >= :DATNO AND A.APMAKS_DAT < :DATBEIGAS) W JOIN O_PRCOUT "
                                     "R ON "
                                     "R.ISPAVOUT = W.ISPAVADZ JOIN N_KLPREC G ON G.ISN = R.ISPRECE ORDER BY "
                                     "R.ISPAVOUT, R.ISN"),
                                 pp, &tr)) {
                            // A new waybill starts at a count of zero and an empty text. Six goods
                            // A to F give "A;B;C;D;", with the closing semicolon kept; the lines
                            // past the fourth are still read but add nothing.
                            auto& [n, t] = preces[r[0].toInt64()];
                            if (++n <= 4) t += r[1].toString() + u';';
                        }
                        QStringList out;
                        // FLOOR drops the part of a day: paid 3.5 days after the due date counts
                        // as 3 days, and half a day late is not listed. At a rate of 0.5, a link
                        // of 200 then costs 200 / 100 * 0.5 * 3 = 3.00. A client with a NULL rate
                        // makes the product NULL, which is why the penalty is tested before
                        // printing. The goods text is looked up by the waybill key and cut to 200
                        // characters.
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT A.APMAKS_DAT, A.APMAKS_DOK, L.SUMMA, K.GNOS, L.NR_PAVADZ, "
                                     "P.APM_LIDZ, FLOOR(A.APMAKS_DAT - P.APM_LIDZ), L.SUMMA / 100.00 * "
                                     "K.SODPROC * FLOOR(A.APMAKS_DAT - P.APM_LIDZ), L.ISPAVADZ, A.ISKLIENT, "
                                     "K.KLKOMENT, K.SODPROC, L.ISN FROM O_APMAKS A JOIN O_APMPAV L ON "
                                     "L.ISAPMAKS = A.ISN + 0 JOIN O_PAVOUT P ON P.ISN = L.ISPAVADZ JOIN "
                                     "N_KLIENT K ON K.ISN = A.ISKLIENT WHERE A.SANEM_IZR = 2 AND "
                                     "FLOOR(A.APMAKS_DAT - P.APM_LIDZ) > :KAVDIENAS AND A.APMAKS_DAT >= "
                                     ":DATNO "
                                     "AND A.APMAKS_DAT < :DATBEIGAS ORDER BY K.GNOS, A.ISKLIENT, "
                                     "A.APMAKS_DAT, "
                                     "L.ISN"),
                                 kp, &tr))
                            out << atskaisuDati::drukasRinda(
                                maskas, {r[1].toString(), r[4].toString(), r[2].toDouble(), r[6].toInt64(),
                                         r[7].isNull() ? QVariant(QString()) : QVariant(r[7].toDouble()),
                                         preces.value(r[8].toInt64()).second.left(200)});
                        return out;
                    });
            }
        }
    });
}
