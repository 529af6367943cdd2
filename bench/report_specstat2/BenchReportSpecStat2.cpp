// The special statistics' ordering, planning, forecast, department-turnover and gross-profit forms on
// the shared report data set (bench_reportdata): the turnover by goods over ten departments for March
// 2024, sales and gross profit by groups for 2024 against 2023, ordered-received-issued over the twelve
// months of 2024, forecast form 1 over six periods and procurement planning with a central department,
// each prepared whole beside bare SQL reading the same rows in a read-only snapshot of its own. The
// orders the data set lacks are committed for the run and taken away at its end (and at its start,
// after a run that did not finish).
// bench_report_specstat2 [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"

#include "reports/special-statistics/PrApgrPrGrupNodalamForm.h"
#include "reports/special-statistics/PrPardBruttoForm.h"
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"
#include "reports/special-statistics/PrPrognozesanaForm.h"
#include "reports/special-statistics/PrSagadePlanosanaForm.h"
#include <QMap>
#include <QSet>
#include <tuple>

namespace {

// Shared by the laiki calls of all five sections, so a change here applies to each form and its
// bare alike.
constexpr int reizes = 3;
const char* const bench = "bench_report_specstat2";
using atskaisuDati::izpilditSaglabajot, atskaisuDati::pirmaNodala, atskaisuDati::pirmaPrece;

// Removes the orders the run seeds, found by their BENCH-PS- number prefix alone. main calls it
// before seeding and again after the last section. A section that throws skips the second call,
// and the next run's first call then clears what was left.
void novakt(db::Connection& c) {
    // The lines carry no mark of their own and are found through their headers' numbers, so they
    // have to go while the headers still exist. With the two statements swapped the subselect
    // would find no header and match no line.
    izpilditSaglabajot(
        c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISPASPAV IN (SELECT ISN FROM O_PASPAV WHERE "
                          "NR_PAVADZ STARTING WITH 'BENCH-PS-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'BENCH-PS-'"));
}

// Builds the two date parameters under the names the SQL uses: DATNO and DATLIDZ unless given,
// DAT_NO and DAT_LIDZ for the turnover queries. Both ends are set at midnight. The orders seeded
// in main are dated at midnight too, so one dated on the last day still falls within BETWEEN.
db::Params Periods(const QDate& no, const QDate& lidz, const char* n = "DATNO", const char* l = "DATLIDZ") {
    return {{QString::fromLatin1(n), QDateTime(no, QTime(0, 0))},
            {QString::fromLatin1(l), QDateTime(lidz, QTime(0, 0))}};
}

// The sum of the totals a form printed under `prefikss` 1 to `n` (a total per department or month).
double izdrukataSumma(const rep::Document& d, const char* prefikss, int n) {
    double s = 0;
    // The suffix counts from 1: prefix KopREALIZ_ with n = 10 reads KopREALIZ_1 to KopREALIZ_10.
    // An element with no printed number adds 0, so a missing total shows only as a shortfall of
    // the whole sum against the bare's.
    for (int k = 1; k <= n; ++k)
        s += atskaisuDati::izdrukataisSkaitlis(d, QStringLiteral("%1%2").arg(QLatin1String(prefikss)).arg(k))
                 .value_or(0);
    return s;
}

// Stops the bench at the first printed figure that is not the bare's, to a thousandth.
void salidzinatSkaitlus(const char* forma,
                        const std::vector<std::tuple<const char*, double, double>>& skaitli) {
    // Both sides are rounded to whole thousandths before the comparison, because sums of doubles
    // added in a different order can differ in their last digits. 12.3456 and 12.3461 both become
    // 12346 and pass, while 12.3456 and 12.3466 become 12346 and 12347 and throw.
    for (const auto& [ko, musu, bare] : skaitli)
        if (qRound64(musu * 1000) != qRound64(bare * 1000))
            throw std::runtime_error(QStringLiteral("%1: %2 printed %3, bare %4")
                                         .arg(QLatin1String(forma), QLatin1String(ko))
                                         .arg(musu, 0, 'f', 3)
                                         .arg(bare, 0, 'f', 3)
                                         .toStdString());
    // Reached only when every figure in the list agreed, since the first difference leaves the
    // function by the exception.
    std::printf("%s: the printed totals equal to the bare's\n", forma);
}

} // namespace

// Seeds the orders, runs the sections the filter lets through and clears the orders. Each section
// sets up its form once, runs the form and its bare once to compare their results, and only then
// passes the same two lambdas to laiki. A difference throws before that, so no time is reported
// for figures that disagree.
int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        // c is a reference obtained through dm, so dm has to stay alive for as long as the forms,
        // queries and transactions below use it. They are declared after it and are therefore
        // destroyed before it.
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        // Without this call, orders left by an unfinished run would stay beside the new ones and
        // the month section would read a larger set. In the seeding that follows, order I = 367
        // gets kind 1 + 1 = 2 and, as 367 mod 366 is 1, the date 2 January 2024; 366 is the number
        // of days in that leap year.
        novakt(c);
        // 2,000 orders of 10 lines over 2024, both kinds, in the first department
        izpilditSaglabajot(
            c, QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; "
                   "BEGIN WHILE (I < 2000) DO BEGIN INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, "
                   "NR_PAVADZ, ISKLIENT, ISNODALA) VALUES (1 + MOD(:I, 2), DATEADD(MOD(:I, 366) DAY TO "
                   "CAST('01.01.2024' AS TIMESTAMP)), 'BENCH-PS-' || :I, %1 + MOD(:I, 3000), %2) "
                   "RETURNING ISN INTO :H; J = 0; WHILE (J < 10) DO BEGIN INSERT INTO O_PASPRC "
                   "(ISPASPAV, ISPRECE, DAUDZUMS, CENA) VALUES (:H, %3 + MOD(:I * 997 + :J * 4999, "
                   "%4), 1 + :J, 1); J = J + 1; END I = I + 1; END END")
                   .arg(atskaisuDati::pirmaisKlients)
                   .arg(pirmaNodala)
                   .arg(pirmaPrece)
                   .arg(atskaisuDati::preces));
        // Each call opens a new transaction. A bare run keeps it in tr until the lambda ends, so
        // all queries of that run see one state of the data, and the cost of opening it counts in
        // each run.
        const auto snap = [&c] { return c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot); };
        const QDate marts1(2024, 3, 1), marts31(2024, 3, 31), gads1(2024, 1, 1), gads31(2024, 12, 31);
        // The ten departments appear in three shapes: this condition, the value list k and the SQL
        // text saraksts. They have to name the same departments, or the form and the bare would
        // read different rows.
        const db::Condition desmit = atskaisuDati::nodalasNo(10);

        if (ietvert("department turnover")) {
            // The form is created and given its conditions outside the lambda, so the part that is
            // repeated and timed is prepare alone.
            std::unique_ptr<TPrApgrPrGrupNodalam> f(new TPrApgrPrGrupNodalam(c));
            f->UzstaditPeriodu(marts1, marts31);
            // Holds the ten consecutive keys from pirmaNodala to pirmaNodala + 9.
            std::vector<db::Value> k;
            for (int n = 0; n < 10; ++n)
                k.emplace_back(qint64(pirmaNodala + n));
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), desmit);
            // The same departments need a condition per column name: ISNODALAUZ is the column by
            // which transfers are matched to the department receiving them, and ISN is used where
            // the condition falls on the department's own key.
            f->UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALAUZ"), db::Op::In, k));
            f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"),
                                  db::Condition().add(QStringLiteral("ISN"), db::Op::In, k));
            const QString saraksts = atskaisuDati::sarakstsNo(10);
            // One SELECT for each of four document kinds, dated up to the period's end and with no
            // lower bound, so goods that last came in years earlier are still listed. The tuple
            // supplies the line table, header table, linking column, date column and department
            // column, in the order of %1 to %5.
            QStringList dalas;
            for (const auto& [r, g, saite, datums, nodala] :
                 {std::tuple{"O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM", "ISNODALA"},
                  std::tuple{"O_PARPRC", "O_PARPAV", "ISPARVPAV", "DATUMS", "ISNODALAUZ"},
                  std::tuple{"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "DATUMS", "ISNODALA"},
                  std::tuple{"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "DATUMS", "ISNODALA"}})
                dalas << QStringLiteral(
                             "SELECT L.ISPRECE, G.GNOS, G.ARTIKULS, P.GNOS, G.ISPRGRUPA FROM %1 L JOIN %2 "
                             "H ON H.ISN = L.%3 JOIN N_KLPREC G ON G.ISN = L.ISPRECE JOIN N_PRGRUP P ON "
                             "P.ISN = G.ISPRGRUPA WHERE H.%4 <= :DATLIDZ AND H.%5 IN (%6)")
                             .arg(QLatin1String(r), QLatin1String(g), QLatin1String(saite),
                                  QLatin1String(datums), QLatin1String(nodala), saraksts);
            // UNION drops repeats, so a goods item found in several of the four document kinds
            // gives one row. The order is by group name, group key, goods name and goods key.
            const QString goods =
                dalas.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 4, 5, 2, 1");
            // Template for the three movements of the period: %1 is the header and line join, %2
            // the date column, %3 the departments. The sum is the third column, after goods and
            // department, and the reading loop below relies on that.
            const QString grupets = QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM %1 "
                                                   "WHERE H.%2 BETWEEN :DAT_NO AND :DAT_LIDZ AND "
                                                   "H.ISNODALA IN (%3) GROUP BY 1, 2");
            // The position in this list decides how a result is read: 0 is the goods list, 1 sold,
            // 2 received, 3 returned, and 4 to 13 are the opening stocks of the ten departments.
            // Inserting or moving a query means changing the index arithmetic in bare as well.
            std::vector<std::pair<QString, db::Params>> bareSql{
                {goods, {{QStringLiteral("DATLIDZ"), QDateTime(marts31, QTime(0, 0))}}}};
            for (const auto& [t, d] :
                 {std::pair{"O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN", "DATUMS"},
                  std::pair{"O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN", "DAT_SANEM"},
                  std::pair{"O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN", "DATUMS"}})
                bareSql.emplace_back(grupets.arg(QLatin1String(t), QLatin1String(d), saraksts),
                                     Periods(marts1, marts31, "DAT_NO", "DAT_LIDZ"));
            // The opening stock is taken as of the day before the period, here 29 February 2024,
            // with one query per department. These rows have only two columns, so the quantity is
            // in the second and not the third.
            for (int n = 0; n < 10; ++n)
                bareSql.emplace_back(
                    QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLSARNODALA(:N, :D) GROUP BY 1"),
                    db::Params{{QStringLiteral("N"), qint64(pirmaNodala + n)},
                               {QStringLiteral("D"), QDateTime(marts1.addDays(-1), QTime(0, 0))}});
            // the form's lines are the goods list's: each department's figures summed over its goods only
            rep::Document d;
            // Lives outside the lambda so that the comparison can read it after the bare has run.
            // The bare resets it at its start, as otherwise each repeated run would add to the
            // sums of the run before.
            double summas[4] = {0, 0, 0, 0};
            const auto forma = [&] { d = f->QuickRep1.prepare(); };
            const auto bare = [&] {
                const auto tr = snap();
                QSet<qint64> preces;
                std::fill(std::begin(summas), std::end(summas), 0.0);
                // Query 0 has to run first, because it fills preces and the later queries count
                // only goods found there.
                for (size_t n = 0; n < bareSql.size(); ++n) {
                    db::Query q(c, bareSql[n].first, tr.get());
                    q.setParams(bareSql[n].second);
                    for (q.open(); !q.eof(); q.next()) {
                        const qint64 prece = q.field(0).asInt64();
                        // The goods rows give only their key to the sums. The text columns are
                        // read and dropped, so that the bare also does the work of fetching them.
                        if (n == 0) {
                            (void)q.field(1).asString();
                            (void)q.field(3).asString();
                            preces.insert(prece);
                        } else if (preces.contains(prece)) {
                            // Maps the query to its sum: n = 1, 2, 3 go to slots 0, 1, 2 and take
                            // column 2, while all stock queries share slot 3 and take column 1.
                            // For n = 7, min(6, 3) gives 3.
                            summas[std::min<size_t>(n - 1, 3)] += q.field(n < 4 ? 2 : 1).asDouble();
                        }
                    }
                }
            };
            forma();
            bare();
            // The form prints a total per department and summas holds one figure for all ten, so
            // the printed ones are added up first.
            salidzinatSkaitlus("turnover by goods over ten departments",
                               {{"sold", izdrukataSumma(d, "KopREALIZ_", 10), summas[0]},
                                {"received", izdrukataSumma(d, "KopSanemts_", 10), summas[1]},
                                {"returned", izdrukataSumma(d, "KopAtgriezts_", 10), summas[2]},
                                {"opening stock", izdrukataSumma(d, "KopAtlik_", 10), summas[3]}});
            const AbuLaiki l = laiki(reizes, forma, bare);
            atskaisuDati::rinda(bench, "turnover by goods over ten departments, March", l);
        }

        if (ietvert("gross profit")) {
            std::unique_ptr<TPrPardBrutto> f(new TPrPardBrutto(c));
            f->UzstaditPeriodu(gads1, gads31);
            // Turnover applies both percentages as signed additions, so a discount is a negative
            // number. Price 10, quantity 3, PIECENOJ 20 and SKONTO_ATL -5 give 10 * 3 * 1.2 * 0.95
            // = 34.20; with a purchase price of 7 the cost is 21 and the gross profit 13.20. A
            // null SKONTO_ATL counts as 0. The inner join to N_KLIENT supplies no column but
            // leaves out documents without a matching client.
            const QString sql = QStringLiteral(
                "SELECT P.GNOS, P.ISN, "
                "SUM((L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100))*(1+COALESCE(L.SKONTO_ATL,0)/100)), "
                "SUM(L.DAUDZUMS*L.IEP_CENA), "
                "SUM((L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100))*(1+COALESCE(L.SKONTO_ATL,0)"
                "/100)) - SUM(L.DAUDZUMS*L.IEP_CENA) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN "
                "JOIN "
                "N_KLPREC G "
                "ON G.ISN = L.ISPRECE JOIN N_PRGRUP P ON P.ISN = G.ISPRGRUPA JOIN N_KLIENT K ON K.ISN = "
                "H.ISKLIENT "
                "WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ GROUP BY 1, 2");
            // The same statement runs twice for each year, once for the turnover total and once
            // for the gross profit total. Positions 0 and 1 are 2024, 2 and 3 are 2023, and the
            // comparison below refers to them by these positions.
            const std::vector<std::pair<QString, db::Params>> bareSql{
                {sql, Periods(gads1, gads31)},
                {sql, Periods(gads1, gads31)},
                {sql, Periods(gads1.addYears(-1), gads31.addYears(-1))},
                {sql, Periods(gads1.addYears(-1), gads31.addYears(-1))}};
            rep::Document d;
            atskaisuDati::BareSummas b;
            const auto forma = [&] { d = f->QuickRep1.prepare(); };
            const auto bare = [&] { b = atskaisuDati::lasitSummejot(c, bareSql); };
            forma();
            bare();
            // Each entry pairs a printed total with a query position and a column counted from 0:
            // column 2 is the turnover and column 4 the gross profit. An empty text means no
            // difference was found.
            if (const std::string kluda = atskaisuDati::kopsummuAtskiriba(d, b,
                                                                          {{"KopTek_per_apgr", 0, 2},
                                                                           {"KopBrutto", 1, 4},
                                                                           {"KopPag_per_apgr", 2, 2},
                                                                           {"KopPag_gada_brutto", 3, 4}},
                                                                          b.rindas[0]);
                !kluda.empty())
                throw std::runtime_error("sales and gross profit by groups: " + kluda);
            std::printf("sales and gross profit by groups: the lines and totals equal to the bare's\n");
            const AbuLaiki l = laiki(reizes, forma, bare);
            atskaisuDati::rinda(bench, "sales and gross profit by groups, 2024 and 2023", l);
        }

        if (ietvert("ordered by months")) {
            std::unique_ptr<TPrPasutSanemtsIzrakst> f(new TPrPasutSanemtsIzrakst(c));
            f->UzstaditPeriodu(gads1, gads31);
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), atskaisuDati::nodalasNo(1));
            // The stock department is set as an option apart from the condition on movements. It
            // is the department the bare passes to ATLSARNODALA, and the two have to stay the
            // same.
            f->UzstaditOpciju(QStringLiteral("AtlikumaNodala"), pirmaNodala);
            QStringList dalas;
            // The flag becomes a column of the result and later the index into kopa: 1 ordered, 2
            // issued, 3 received, 4 returned. Receipts are dated by DAT_SANEM, the other three by
            // DATUMS.
            for (const auto& [g, r, s, d, flag] :
                 {std::tuple{"O_PASPAV", "O_PASPRC", "ISPASPAV", "DATUMS", 1},
                  std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", 2},
                  std::tuple{"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM", 3},
                  std::tuple{"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", 4}})
                dalas << QStringLiteral(
                             "SELECT G.ISN, G.GNOS, H.%4, SUM(L.DAUDZUMS), %5, G.ARTIKULS FROM %1 H JOIN "
                             "%2 L ON L.%3 = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE H.%4 "
                             "BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALA = %6 GROUP BY G.ISN, G.GNOS, "
                             "H.%4, G.ARTIKULS")
                             .arg(QLatin1String(g), QLatin1String(r), QLatin1String(s), QLatin1String(d))
                             .arg(flag)
                             .arg(pirmaNodala);
            // UNION loses no quantity here. Within one branch the grouping makes each goods item
            // and date unique, and the flag keeps equal rows of different branches apart.
            const QString sql =
                dalas.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 6, 2, 1, 3");
            // the quantities per kind (ordered, issued, received, returned) and each month end's stock of the
            // goods the lines are of
            double kopa[5] = {0, 0, 0, 0, 0}, atlikumi = 0;
            const auto bare = [&] {
                const auto tr = snap();
                std::fill(std::begin(kopa), std::end(kopa), 0.0);
                atlikumi = 0;
                // Collects the goods that moved at any time in the year. It has to be complete
                // before the stock loop, since an item sold only in November counts in January's
                // stock too.
                QSet<qint64> preces;
                {
                    // The inner block closes this query before the twelve stock queries start,
                    // while the transaction stays open for them.
                    db::Query q(c, sql, tr.get());
                    q.setParams(Periods(gads1, gads31));
                    for (q.open(); !q.eof(); q.next()) {
                        (void)q.field(1).asString();
                        (void)q.field(5).asString();
                        // The flags run from 1 to 4, so slot 0 stays at zero; the clamp keeps the
                        // index within the array. The seeded orders alone bring 2,000 * (1 + 2 +
                        // ... + 10) = 110,000 to slot 1.
                        kopa[std::clamp(q.field(4).asInt(), 0, 4)] += q.field(3).asDouble();
                        preces.insert(q.field(0).asInt64());
                    }
                }
                // Adds up the stock at twelve month ends, so an item standing at 5 all year
                // contributes 60. This is the figure set against the total KopKOPA_ATL.
                for (int m = 1; m <= 12; ++m) {
                    db::Query q(
                        c,
                        QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLSARNODALA(:N, :D) GROUP BY 1"),
                        tr.get());
                    q.setParam(u"N", qint64(pirmaNodala));
                    // The last day comes from the calendar: month 2 gives 29 February 2024.
                    q.setParam(u"D", QDateTime(QDate(2024, m, QDate(2024, m, 1).daysInMonth()), QTime(0, 0)));
                    for (q.open(); !q.eof(); q.next())
                        if (preces.contains(q.field(0).asInt64())) atlikumi += q.field(1).asDouble();
                }
            };
            rep::Document d;
            const auto forma = [&] { d = f->QuickRep1.prepare(); };
            forma();
            bare();
            // A total that was not printed becomes -1 and not 0, so it cannot pass as equal to a
            // bare sum of 0.
            const auto izdrukats = [&](const char* e) {
                return atskaisuDati::izdrukataisSkaitlis(d, QString::fromLatin1(e)).value_or(-1);
            };
            salidzinatSkaitlus("ordered, received, issued over 12 months",
                               {{"ordered", izdrukats("KopKOPA_PAS"), kopa[1]},
                                {"issued", izdrukats("KopKOPA_IZR"), kopa[2]},
                                {"received", izdrukats("KopKOPA_SAN"), kopa[3]},
                                {"returned", izdrukats("KopKOPA_ATGR"), kopa[4]},
                                {"month-end stock", izdrukats("KopKOPA_ATL"), atlikumi}});
            const AbuLaiki l = laiki(reizes, forma, bare);
            atskaisuDati::rinda(bench, "ordered, received, issued over 12 months", l);
        }

        if (ietvert("forecast")) {
            std::unique_ptr<TPrPrognozesana> f(new TPrPrognozesana(c));
            f->UzstaditPeriodu(QDate(2024, 7, 1), QDate(2024, 12, 31));
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), atskaisuDati::nodalasNo(1));
            // Transfers out are matched by the department they leave, ISNODALANO, so they need a
            // condition beside the one for sales.
            f->UzstaditNosacijumu(
                QStringLiteral("NodaluNoWhere"),
                db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::Equal, {qint64(pirmaNodala)}));
            f->UzstaditOpciju(QStringLiteral("Nodalas"), QVariantList{qlonglong(pirmaNodala)});
            f->UzstaditOpciju(QStringLiteral("RaditVisas"), true);
            db::Params p;
            // Sets the six columns of the form and the matching SQL parameters from the same
            // dates, so that both sides cut the periods alike. i = 2 gives 1 to 30 September as
            // column 3, NO3 and LIDZ3. The last month is 7 + 5 = 12, so a seventh period would
            // need a change of year.
            for (int i = 0; i < 6; ++i) {
                const QDate no(2024, 7 + i, 1), lidz(2024, 7 + i, no.daysInMonth());
                f->UzstaditOpciju(QStringLiteral("Aile%1No").arg(i + 1), no);
                f->UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i + 1), lidz);
                p.set(QStringLiteral("NO%1").arg(i + 1), QDateTime(no, QTime(0, 0)));
                p.set(QStringLiteral("LIDZ%1").arg(i + 1), QDateTime(lidz, QTime(0, 0)));
            }
            QStringList dalas;
            for (int i = 1; i <= 6; ++i) {
                // Sales of one period. arg replaces every %1 at once, so the period number lands
                // in column F and in both parameter names. The test for null beside <> 'T' is
                // needed because a comparison with null is not true and would leave out goods
                // whose NEAKTIVA was not filled in.
                dalas << QStringLiteral(
                             "SELECT G.ARTIKULS, G.ISN, G.GNOS, SUM(L.DAUDZUMS) D, %1 F, H.ISNODALA N FROM "
                             "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC G ON G.ISN = "
                             "L.ISPRECE WHERE H.DATUMS BETWEEN :NO%1 AND :LIDZ%1 AND H.ISNODALA = %2 AND "
                             "(G.NEAKTIVA IS NULL OR G.NEAKTIVA <> 'T') GROUP BY 1, 2, 3, 6")
                             .arg(i)
                             .arg(pirmaNodala);
                // Transfers out of the department, with the same columns and period number as the
                // sales, so that the two can be added in one cell later.
                dalas << QStringLiteral(
                             "SELECT G.ARTIKULS, G.ISN, G.GNOS, SUM(L.DAUDZUMS) D, %1 F, H.ISNODALANO N FROM "
                             "O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC G ON G.ISN = "
                             "L.ISPRECE WHERE H.DATUMS BETWEEN :NO%1 AND :LIDZ%1 AND H.ISNODALANO = %2 AND "
                             "(G.NEAKTIVA IS NULL OR G.NEAKTIVA <> 'T') GROUP BY 1, 2, 3, 6")
                             .arg(i)
                             .arg(pirmaNodala);
            }
            // the rows read apart, sales and transfers out alike: a sale and a transfer of one goods item,
            // period and quantity are two movements
            const QString sql = dalas.join(QStringLiteral(" UNION ALL "));
            // per goods item: each period's sales and transfers out, the current stock of the department, the
            // order quantity (the last period raised by the form's 50 %, less the stock) and its value at the
            // newest purchase price; the order totals
            rep::Document d;
            QStringList musu, bareRindas;
            // The order of these names is the order of the cells in every row the bare builds:
            // twelve for a goods item, then the two order totals.
            const QStringList elementi{
                QStringLiteral("ARTIKULS"),     QStringLiteral("shPrece"),       QStringLiteral("MEN_1_IZR"),
                QStringLiteral("MEN_2_IZR"),    QStringLiteral("MEN_3_IZR"),     QStringLiteral("MEN_4_IZR"),
                QStringLiteral("MEN_5_IZR"),    QStringLiteral("MEN_6_IZR"),     QStringLiteral("shIepCena"),
                QStringLiteral("shAtlikums"),   QStringLiteral("Japasuta"),      QStringLiteral("PasutSumma"),
                QStringLiteral("KopaJapasuta"), QStringLiteral("KopaPasutSumma")};
            // The goods rows are read from the group footers and the totals from the summary band.
            const atskaisuDati::Joslas joslas{rep::BandKind::GroupFooter, rep::BandKind::Summary};
            QStringList maskas;
            const auto forma = [&] {
                d = f->QuickRep1.prepare();
                musu = atskaisuDati::izdrukatasRindas(d, elementi, joslas);
                // The masks are taken from the first prepared document and kept. The bare formats
                // its rows with them, so forma has to run once before bare does.
                if (maskas.isEmpty()) maskas = atskaisuDati::izdrukatasMaskas(d, elementi);
            };
            const auto bare = [&] {
                const auto tr = snap();
                struct Prece {
                    QString artikuls, nosaukums;
                    double ailes[6] = {};
                };
                // Keyed by goods, so rows of several periods, and a sale and a transfer within one
                // period, meet in one entry.
                QMap<qint64, Prece> preces;
                for (const auto& v : atskaisuDati::lasitRindas(c, sql, p, tr.get())) {
                    Prece& r = preces[v[1].toInt64()];
                    r.artikuls = v[0].toString();
                    r.nosaukums = v[2].toString().trimmed();
                    // Period 1 to 6 becomes index 0 to 5. The += is what joins sales and
                    // transfers: 30 sold and 10 transferred out in period 6 make ailes[5] = 40.
                    r.ailes[std::clamp(v[4].toInt(), 1, 6) - 1] += v[3].toDouble();
                }
                QHash<qint64, double> atlikumi;
                for (const auto& v : atskaisuDati::lasitRindas(
                         c,
                         QStringLiteral(
                             "SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISNODALA = %1 GROUP "
                             "BY 1")
                             .arg(pirmaNodala),
                         {}, tr.get()))
                    atlikumi.insert(v[0].toInt64(), v[1].toDouble());
                // a goods item's newest purchase price with VAT in the department, up to today
                const auto cenas = atskaisuDati::pedejasIepirkumaCenas(
                    c, *tr, pirmaNodala, QDate::currentDate().addDays(1),
                    QStringLiteral(
                        "L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) * (1 + COALESCE(L.NODOKLIS, 0) / 100)"),
                    QStringLiteral("L.CENA * (1 + COALESCE(L.NODOKLIS, 0) / 100)"));
                // the promotions (kind 1) over the form's period name a goods item's first promotion
                QHash<qint64, QString> akcijas;
                // Takes promotions that overlap the period: one from 20 June to 5 July counts, one
                // that ended on 30 June does not. The dates are written into the text and have to
                // follow the period set on the form. The rows come in the order of R.ISN and a
                // later one does not replace an earlier one, so the first promotion is kept.
                for (const auto& v : atskaisuDati::lasitRindas(
                         c,
                         QStringLiteral(
                             "SELECT R.ISPRECE, A.AKCIJA_NO, A.AKCIJA_LIDZ FROM O_PARCPV A JOIN "
                             "O_PARCPR R ON R.ISPARCPV = A.ISN WHERE A.PZ_VEIDS = 1 AND A.ISNODALA = "
                             "%1 AND A.AKCIJA_NO <= '31.12.2024' AND A.AKCIJA_LIDZ >= '01.07.2024' "
                             "ORDER BY R.ISN")
                             .arg(pirmaNodala),
                         {}, tr.get()))
                    if (!akcijas.contains(v[0].toInt64()))
                        akcijas.insert(v[0].toInt64(),
                                       QStringLiteral(" Akc.") + v[1].toDateTime().toString(u"dd.MM.yyyy") +
                                           QLatin1Char('-') + v[2].toDateTime().toString(u"dd.MM.yyyy"));
                // Fills the cells that a row leaves blank: the totals in a goods row and the goods
                // cells in the totals row.
                const QString t;
                double kopaJapasuta = 0, kopaSumma = 0;
                bareRindas.clear();
                for (const auto& [prece, r] : preces.asKeyValueRange()) {
                    // Goods with no stock row or no purchase price give 0 here, as value returns a
                    // default for a missing key.
                    const double atlikums = atlikumi.value(prece), cena = cenas.value(prece);
                    // With 40 in the last period and a stock of 25 the order is 40 * 1.5 - 25 =
                    // 35, worth 73.50 at a price of 2.10. There is no floor at zero: a stock of
                    // 100 gives -40, which also lowers both totals.
                    const double japasuta = r.ailes[5] * 1.5 - atlikums;
                    kopaJapasuta += japasuta;
                    kopaSumma += japasuta * cena;
                    // The cells follow elementi. Price, stock, order quantity and value are turned
                    // into text here, while the six period quantities are passed on as numbers
                    // together with the masks.
                    bareRindas << atskaisuDati::drukasRinda(
                        maskas,
                        {r.artikuls, r.nosaukums + akcijas.value(prece), r.ailes[0], r.ailes[1], r.ailes[2],
                         r.ailes[3], r.ailes[4], r.ailes[5], core::format(u"%10.3f", {cena}),
                         core::format(u"%10.3f", {atlikums}), core::formatFloat(u"#0.00", japasuta),
                         core::formatFloat(u"#0.00", japasuta * cena), t, t});
                }
                bareRindas << atskaisuDati::drukasRinda(maskas, {t, t, t, t, t, t, t, t, t, t, t, t,
                                                                 core::formatFloat(u"#0.00", kopaJapasuta),
                                                                 core::formatFloat(u"#0.00", kopaSumma)});
                // The rows were built by goods key with the totals last. Sorting them as text
                // makes the order independent of how they were collected, for the comparison with
                // musu.
                bareRindas.sort();
            };
            forma();
            bare();
            // An empty result means the two lists agree; otherwise the text tells where they part
            // and ends the run.
            if (const std::string a = atskaisuDati::atskiriba(musu, bareRindas); !a.empty())
                throw std::runtime_error("forecast form 1: the form's lines and the bare's differ at " + a);
            std::printf("forecast form 1: %d lines equal to the bare's in every figure\n", int(musu.size()));
            const AbuLaiki l = laiki(reizes, forma, bare);
            atskaisuDati::rinda(bench, "forecast form 1 over six periods", l);
        }

        if (ietvert("procurement planning")) {
            std::unique_ptr<TPrSagadePlanosana> f(new TPrSagadePlanosana(c));
            f->UzstaditPeriodu(marts1, marts31);
            // The central department is pirmaNodala and the chosen one is the next, pirmaNodala +
            // 1. The bare below uses the same pair, so changing one here means changing it there.
            f->UzstaditOpciju(QStringLiteral("CentralaNodala"), pirmaNodala);
            f->UzstaditNosacijumu(
                QStringLiteral("NodaluIsnWhere"),
                db::Condition().add(QStringLiteral("ISN"), db::Op::Equal, {qint64(pirmaNodala + 1)}));
            f->UzstaditNosacijumu(
                QStringLiteral("NodaluWhere"),
                db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {qint64(pirmaNodala + 1)}));
            // per goods item with a balance row in the central department or the chosen one: its March sales
            // in the chosen department (quantity, value at the lines' purchase prices), the central stock and
            // its value at the central department's newest purchase price, the chosen department's stock and
            // its value at the card's sale price, its newest receipt there; the three values' totals
            const QString atlikumi = QStringLiteral(
                "SELECT A.ISPRECE, SUM(A.DAUDZUMS), SUM(A.DAUDZUMS*G.PARDCENA1), G.GNOS, G.ARTIKULS, "
                "G.MERVIENIBA FROM ATLSARNODALA(:N, :D) A JOIN N_KLPREC G ON G.ISN = A.ISPRECE JOIN N_PRGRUP "
                "P "
                "ON P.ISN = G.ISPRGRUPA GROUP BY 1, 4, 5, 6");
            const db::Params lidz{{QStringLiteral("DATLIDZ"), QDateTime(marts31, QTime(0, 0))}};
            // Ten cells for a goods item and then three totals, in the order in which the bare
            // fills its rows.
            const QStringList elementi{QStringLiteral("ARTIKULS"),     QStringLiteral("MERVIENIBA"),
                                       QStringLiteral("PRECE"),        QStringLiteral("PardDaudzums"),
                                       QStringLiteral("PardSumma"),    QStringLiteral("Atlik1Daudz"),
                                       QStringLiteral("Atlik1Summa"),  QStringLiteral("AtlikDaudzums"),
                                       QStringLiteral("AtlikSumma"),   QStringLiteral("PedPiegade"),
                                       QStringLiteral("KopPardSumma"), QStringLiteral("KopAtlik1Summa"),
                                       QStringLiteral("KopAtlikSumma")};
            const atskaisuDati::Joslas joslas{rep::BandKind::GroupFooter, rep::BandKind::Summary};
            QStringList musu, bareRindas, maskas;
            const auto forma = [&] {
                // The document is needed only inside the lambda, because the comparison works on
                // musu and maskas, which outlive it.
                const rep::Document d = f->QuickRep1.prepare();
                musu = atskaisuDati::izdrukatasRindas(d, elementi, joslas);
                if (maskas.isEmpty()) maskas = atskaisuDati::izdrukatasMaskas(d, elementi);
            };
            const auto bare = [&] {
                const auto tr = snap();
                struct Prece {
                    QString artikuls, mervieniba, nosaukums;
                    double centra = 0, nodala = 0, nodalasSumma = 0;
                };
                QMap<qint64, Prece> preces;
                // Reads the balances of both departments into one map. An item with a row in only
                // one of them still gets an entry, with the other department's stock left at 0.
                for (const int n : {pirmaNodala, pirmaNodala + 1})
                    for (const auto& v :
                         atskaisuDati::lasitRindas(c, atlikumi,
                                                   {{QStringLiteral("N"), qint64(n)},
                                                    {QStringLiteral("D"), QDateTime(marts31, QTime(0, 0))}},
                                                   tr.get())) {
                        Prece& r = preces[v[0].toInt64()];
                        r.nosaukums = v[3].toString();
                        r.artikuls = v[4].toString();
                        r.mervieniba = v[5].toString();
                        // Of the central department only the quantity is taken, as its stock is
                        // valued at the purchase price further down. The value at PARDCENA1 is
                        // kept for the chosen department alone.
                        if (n == pirmaNodala) {
                            r.centra += v[1].toDouble();
                        } else {
                            r.nodala += v[1].toDouble();
                            r.nodalasSumma += v[2].toDouble();
                        }
                    }
                QHash<qint64, std::pair<double, double>> pardots;
                for (const auto& v : atskaisuDati::lasitRindas(
                         c,
                         QStringLiteral(
                             "SELECT L.ISPRECE, SUM(L.DAUDZUMS), SUM(L.IEP_CENA*L.DAUDZUMS) FROM "
                             "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN "
                             ":DATNO AND :DATLIDZ AND H.ISNODALA = %1 GROUP BY 1")
                             .arg(pirmaNodala + 1),
                         Periods(marts1, marts31), tr.get()))
                    pardots.insert(v[0].toInt64(), {v[1].toDouble(), v[2].toDouble()});
                // There is no lower date bound, so the newest receipt may be from before March.
                QHash<qint64, QDate> piegades;
                for (const auto& v : atskaisuDati::lasitRindas(
                         c,
                         QStringLiteral(
                             "SELECT L.ISPRECE, MAX(H.DAT_SANEM) FROM O_PAVADZ H JOIN O_PRECE L ON "
                             "L.ISPAVADZ = H.ISN WHERE H.DAT_SANEM <= :DATLIDZ AND H.ISNODALA = %1 "
                             "GROUP BY 1")
                             .arg(pirmaNodala + 1),
                         lidz, tr.get()))
                    piegades.insert(v[0].toInt64(), v[1].toDateTime().date());
                // the central department's newest purchase price, up to the period's end
                const auto cenas =
                    atskaisuDati::pedejasIepirkumaCenas(c, *tr, pirmaNodala, marts31.addDays(1),
                                                        QStringLiteral("L.CENA"), QStringLiteral("L.CENA"));
                const QString t;
                double kopa[3] = {};
                bareRindas.clear();
                // The rows come from the goods with a balance row, so sales of an item without one
                // enter neither a row nor the totals.
                for (const auto& [prece, r] : preces.asKeyValueRange()) {
                    // An item with no sales in the period gets a pair of zeros: first is the
                    // quantity, second the value at purchase prices.
                    const auto p = pardots.value(prece);
                    // A central stock of 12 at a newest purchase price of 3.50 gives 42. Without a
                    // known price the value is 0, though the quantity is still printed.
                    const double centraSumma = r.centra * cenas.value(prece);
                    kopa[0] += p.second;
                    kopa[1] += centraSumma;
                    kopa[2] += r.nodalasSumma;
                    // A missing receipt gives an invalid date, which the row below turns into an
                    // empty cell.
                    const QDate d = piegades.value(prece);
                    bareRindas << atskaisuDati::drukasRinda(
                        maskas,
                        {r.artikuls, r.mervieniba, r.nosaukums, p.first, p.second, r.centra, centraSumma,
                         r.nodala, r.nodalasSumma,
                         d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(), t, t, t});
                }
                // The totals row has ten blank cells so that its three figures fall under
                // KopPardSumma, KopAtlik1Summa and KopAtlikSumma.
                bareRindas << atskaisuDati::drukasRinda(
                    maskas, {t, t, t, t, t, t, t, t, t, t, kopa[0], kopa[1], kopa[2]});
                bareRindas.sort();
            };
            forma();
            bare();
            if (const std::string a = atskaisuDati::atskiriba(musu, bareRindas); !a.empty())
                throw std::runtime_error("procurement planning: the form's lines and the bare's differ at " +
                                         a);
            std::printf("procurement planning: %d lines equal to the bare's in every figure\n",
                        int(musu.size()));
            const AbuLaiki l = laiki(reizes, forma, bare);
            atskaisuDati::rinda(bench, "procurement planning with a central department", l);
        }
        // Reached once all sections that ran have agreed with their bares. It takes the seeded
        // orders out again, so the shared data set is left without them for whatever reads it
        // next.
        novakt(c);
    });
}
