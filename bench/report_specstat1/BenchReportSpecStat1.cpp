// The special statistics over March 2024 and over the year 2024 on the shared report data set
// (bench_reportdata): sales by goods and client groups, the turnover structure, sales and balances by
// goods groups, client gross profit, and the LATS chain file's selects, each prepared whole beside bare
// SQL reading the same rows in a read-only snapshot of its own. What they need beyond the data set (six
// client groups over the clients, two chains with member clients and units, a third additional group
// of goods) is committed for the run and taken away at its end (and at its start, after a run that did
// not finish).
// bench_report_specstat1 [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/special-statistics/PrApgrStrukturaForm.h"
#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"
#include "reports/special-statistics/PrReazlizAtlikForm.h"
#include "reports/special-statistics/PrSpecZovadeKlGrupasForm.h"
#include "reports/special-statistics/TikluFailiDati.h"

#include <tuple>

namespace {

// Client groups and chains both start at 9100 but sit in different tables, so the numbers don't
// clash. novakt finds the rows to delete by these numbers alone, so the ranges 9100 to 9105 for
// groups, 9100 to 9101 for chains and everything from 910000 up for units must stay free for the
// run. Adding a group or chain means widening the ranges in novakt too.
constexpr int reizes = 3, pirmaKlGrupa = 9100, pirmaisTikls = 9100, pirmaStrv = 910000;
const char* const bench = "bench_report_specstat1";
using atskaisuDati::izpilditSaglabajot, atskaisuDati::pirmaisKlients, atskaisuDati::pirmaPrece;

// Undoes the setup made in main by key ranges rather than by what a run remembers, so it works the
// same after a finished run, a broken one or none at all. The links in the clients are cleared
// first and the rows they point to deleted afterwards, so no client is left with the number of a
// missing group or chain.
void novakt(db::Connection& c) {
    // A client found by either link loses both. That fits the setup, where the chain members are
    // also among the clients given a group.
    izpilditSaglabajot(c,
                       QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = NULL, ISTIKLS = NULL WHERE ISKLGRUPA "
                                      "BETWEEN %1 AND %2 OR ISTIKLS BETWEEN %3 AND %4")
                           .arg(pirmaKlGrupa)
                           .arg(pirmaKlGrupa + 5)
                           .arg(pirmaisTikls)
                           .arg(pirmaisTikls + 1));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_KLGRUP WHERE ISN BETWEEN %1 AND %2")
                              .arg(pirmaKlGrupa)
                              .arg(pirmaKlGrupa + 5));
    // The units carry the number of a chain, so they go before the chains do. The range has no
    // upper end: each unit from 910000 on is deleted, however many the setup inserts.
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_KL_STRV WHERE ISN >= %1").arg(pirmaStrv));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_TIKLS WHERE ISN BETWEEN %1 AND %2")
                              .arg(pirmaisTikls)
                              .arg(pirmaisTikls + 1));
    // Both fields go back to NULL, not to an earlier value, so this restores the data set only as
    // long as its goods have neither of them filled.
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP3 = NULL, PARDCENA1 = NULL WHERE ISN >= %1")
               .arg(pirmaPrece));
}

// Both dates belong to the period. The name is used for labels and messages only, so a period made
// just for its dates can leave it empty.
struct Periods {
    const char* nosaukums;
    QDate no, lidz;
};

// The selects below name their period parameters in two ways, DAT_NO and DAT_LIDZ or DATNO and
// DATLIDZ, hence the names as arguments. Both values are midnight, so BETWEEN takes in the last
// day for a DATUMS without a time of day.
db::Params DatumuParametri(const Periods& p, const char* no = "DAT_NO", const char* lidz = "DAT_LIDZ") {
    return {{QString::fromLatin1(no), QDateTime(p.no, QTime(0, 0))},
            {QString::fromLatin1(lidz), QDateTime(p.lidz, QTime(0, 0))}};
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        // The reference points into dm, which therefore has to live as long as anything here uses
        // the connection.
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        // The rows below are inserted under fixed numbers, so any left from an earlier run have to
        // be gone before the first INSERT.
        novakt(c);
        // Gives 9100 'Grupa 1' up to 9105 'Grupa 6'. Six is one more than the five columns counted
        // in the client groups check, so the case of a group without a column is met as well.
        for (int g = 0; g < 6; ++g)
            izpilditSaglabajot(c, QStringLiteral("INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (%1, 'Grupa %2')")
                                      .arg(pirmaKlGrupa + g)
                                      .arg(g + 1));
        // Spreads the clients evenly by the remainder of their number: one whose ISN leaves 4 when
        // divided by 6 goes to group 9104. The groups must already exist at this point.
        izpilditSaglabajot(c,
                           QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1 + MOD(ISN, 6) WHERE ISN >= %2")
                               .arg(pirmaKlGrupa)
                               .arg(pirmaisKlients));
        // BONUSS is the percent the LATS selects multiply by. With 2 here and 5 for the second
        // chain, sales of 100.00 give a bonus of 2.00 or 5.00, so a sale put under the wrong chain
        // changes the bonus total.
        izpilditSaglabajot(
            c, QStringLiteral("INSERT INTO N_TIKLS (ISN, GNOS, BONUSS, APJOMA_ATLAIDE, PARD_VEICIN) "
                              "VALUES (%1, 'Tīkls A', 2, 3, 1)")
                   .arg(pirmaisTikls));
        izpilditSaglabajot(c,
                           QStringLiteral("INSERT INTO N_TIKLS (ISN, GNOS, BONUSS) VALUES (%1, 'Tīkls B', 5)")
                               .arg(pirmaisTikls + 1));
        // 100 member clients of chain A, 100 units of chain B of other clients
        izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET ISTIKLS = %1 WHERE ISN BETWEEN %2 AND %3")
                                  .arg(pirmaisTikls)
                                  .arg(pirmaisKlients)
                                  .arg(pirmaisKlients + 99));
        izpilditSaglabajot(
            c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100) DO BEGIN "
                              "INSERT INTO N_KL_STRV (ISN, ISKLIENT, ADRESE, ISTIKLS) VALUES (%1 + :I, "
                              "%2 + :I, 'Veikals ' || :I, %3); I = I + 1; END END")
                   .arg(pirmaStrv)
                   .arg(pirmaisKlients + 100)
                   .arg(pirmaisTikls + 1));
        // Every fiftieth goods item gets additional group 1, which the client gross profit select
        // filters on. The one sales price for all goods gives the stock valuations something to
        // multiply by: 10 pieces come to 24.20.
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP3 = IIF(MOD(ISN, 50) = 0, 1, NULL), "
                              "PARDCENA1 = 2.42 WHERE ISN >= %1")
                   .arg(pirmaPrece));

        // March lies inside the year, so the second pass reads the same rows again among many
        // more. The setup is shared by both passes and isn't changed between them.
        const Periods periodi[] = {{"March 2024", QDate(2024, 3, 1), QDate(2024, 3, 31)},
                                   {"2024", QDate(2024, 1, 1), QDate(2024, 12, 31)}};
        // Each call starts a new transaction. Selects that belong together must share one, so that
        // they all see the same state of the data.
        const auto snap = [&c] { return c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot); };
        // For the reports whose printed totals are plain sums of a select's column. The client
        // groups and the sales and balances need sums worked out row by row, so they do their own
        // check. lapas and rindas are filled in for the caller.
        const auto salidzinot =
            [&](const char* nosaukums, const Periods& p, const std::function<rep::Document()>& forma,
                const std::vector<std::pair<QString, db::Params>>& bare,
                const std::vector<atskaisuDati::Kopsumma>& kopsummas, bool detalas, int& lapas, int& rindas) {
                return atskaisuDati::salidzinatKopsummas(std::string(nosaukums) + ", " + p.nosaukums, reizes,
                                                         c, forma, bare, kopsummas, detalas, lapas, rindas);
            };
        for (const Periods& p : periodi) {
            const QByteArray vards = QByteArray(p.nosaukums);
            if (ietvert("client groups")) {
                std::unique_ptr<TPrSpecZovadeKlGrupas> f(new TPrSpecZovadeKlGrupas(c));
                f->UzstaditPeriodu(p.no, p.lidz);
                // The inner joins leave out clients without a group. The ORDER BY matters for the
                // result, not just for looks: the first five groups met get the columns, so
                // another order could keep other groups and change both totals. The price is built
                // up by percents: CENA 1.00 with PIECENOJ 10 and NODOKLIS 21 gives 1.331 per
                // piece.
                const QString sql = QStringLiteral(
                    "SELECT G.ARTIKULS, G.GNOS, SUM(L.DAUDZUMS), SUM(L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100)*"
                    "(1+L.NODOKLIS/100)*(1+COALESCE(L.SKONTO_ATL,0)/100)), K.ISKLGRUPA, KG.GNOS, L.ISPRECE "
                    "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC G ON G.ISN = "
                    "L.ISPRECE "
                    "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_KLGRUP KG ON KG.ISN = K.ISKLGRUPA "
                    "WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ "
                    "GROUP BY G.ARTIKULS, G.GNOS, K.ISKLGRUPA, KG.GNOS, L.ISPRECE ORDER BY 1, 2, 7, 6");
                // the rows in the report's order, each added to its client group's column; the columns are
                // the first five groups met, and a further group's sales are in no column nor total
                int lapas = 0, rindas = 0;
                double daudzums = 0, summa = 0;
                // Runs once for the check and again for the timing, so it sets its count and sums
                // back to zero itself. The query is declared after the transaction and is
                // therefore destroyed before it.
                const auto bare = [&] {
                    const auto tr = snap();
                    db::Query q(c, sql, tr.get());
                    q.setParams(DatumuParametri(p, "DATNO", "DATLIDZ"));
                    std::vector<qint64> kolonnas;
                    rindas = 0;
                    daudzums = summa = 0;
                    // The texts are read and thrown away so that the bare time includes converting
                    // them.
                    for (q.open(); !q.eof(); q.next(), ++rindas) {
                        (void)q.field(0).asString();
                        (void)q.field(1).asString();
                        (void)q.field(5).asString();
                        const qint64 g = q.field(4).asInt64();
                        if (std::find(kolonnas.begin(), kolonnas.end(), g) == kolonnas.end()) {
                            // Once five groups have a column, a sixth is skipped for all goods
                            // that follow. If the first rows bring 9100, 9101, 9103, 9104 and
                            // 9105, then sales to 9102 never enter the sums. The continue still
                            // passes through ++rindas, so the skipped rows are counted as read.
                            if (kolonnas.size() == 5) continue;
                            kolonnas.push_back(g);
                        }
                        daudzums += q.field(2).asDouble();
                        summa += q.field(3).asDouble();
                    }
                };
                rep::Document d;
                // Keeps the prepared document in d, since the totals are looked up in it after the
                // call.
                const auto forma = [&] {
                    d = f->QuickRep1.prepare();
                    lapas = int(d.pages.size());
                };
                // Both must run before the comparison: until then d is empty and the sums are
                // zero. The list in the loop copies the sums as they stand at that moment.
                forma();
                bare();
                for (const auto& [elements, b] : {std::pair{"KopSkKopa", daudzums}, {"KopSumKopa", summa}}) {
                    const auto v = atskaisuDati::izdrukataisSkaitlis(d, QString::fromLatin1(elements));
                    // Compared in whole cents because sums of doubles added in a different order
                    // can differ in their last digits. A total that isn't found in the document
                    // counts as a mismatch and shows as "none". The quantity goes through the same
                    // rounding.
                    if (!v || core::moneyCents(*v) != core::moneyCents(b))
                        throw std::runtime_error(
                            QStringLiteral(
                                "sales by goods and client groups, %1: total %2 printed %3, bare %4")
                                .arg(QLatin1String(p.nosaukums), QLatin1String(elements),
                                     v ? QString::number(*v, 'f', 2) : QStringLiteral("none"))
                                .arg(b, 0, 'f', 2)
                                .toStdString());
                }
                std::printf("client groups %s: %d rows, %d pages, both totals equal to the bare's\n",
                            p.nosaukums, rindas, lapas);
                const AbuLaiki l = laiki(reizes, forma, bare);
                atskaisuDati::rinda(bench, ("sales by goods and client groups, " + vards).constData(), l);
            }
            if (ietvert("turnover structure")) {
                std::unique_ptr<TPrApgrStruktura> f(new TPrApgrStruktura(c));
                f->UzstaditPeriodu(p.no, p.lidz);
                // The period to compare with is the same dates a year earlier: for March 2024, 1
                // to 31 March 2023. The bare reads it with the same shift below, and the two have
                // to stay alike.
                f->UzstaditOpciju(QStringLiteral("SalDatNo"), p.no.addYears(-1));
                f->UzstaditOpciju(QStringLiteral("SalDatLidz"), p.lidz.addYears(-1));
                const QString sales = QStringLiteral(
                    "SELECT G.ISPRGRUPA, SUM(L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100)*(1+L.NODOKLIS/100)*"
                    "(1+COALESCE(L.SKONTO_ATL,0)/100)) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN "
                    "JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP "
                    "BY 1");
                // the stock over every department as the ledger keeps it: the balance rows and year sums
                // of the years before, the year's own rows, less the rows up to each goods item's
                // latest count in a department and plus that count
                const QString stock = QStringLiteral(
                    "WITH P AS (SELECT L.ISPRECE, A.ISNODALA, "
                    "DATEADD(1 DAY TO CAST(CAST(MAX(A.DATUMS) AS DATE) AS TIMESTAMP)) NAK "
                    "FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN "
                    "WHERE A.DATUMS < :B AND L.ISPRECE IS NOT NULL GROUP BY 1, 2) "
                    "SELECT G.ISPRGRUPA, SUM(S.D * G.PARDCENA1) FROM (SELECT X.ISPRECE, SUM(X.D) D FROM ("
                    "SELECT ISPRECE, DAUDZUMS D FROM O_KUSTIBU_LIDZ WHERE GADS <= :Y "
                    "UNION ALL SELECT ISPRECE, DAUDZUMS FROM O_KUSTIBU_GADI "
                    "WHERE (IEKLAUTS IS NULL OR IEKLAUTS > :Y) AND GADS < :Y "
                    "UNION ALL SELECT ISPRECE, DAUDZUMS FROM O_KUSTIBAS K "
                    "WHERE EXTRACT(YEAR FROM K.DATUMS) = :Y AND K.DATUMS < :B AND K.VEIDS BETWEEN 1 AND 6 "
                    "UNION ALL SELECT K.ISPRECE, -K.DAUDZUMS FROM P JOIN O_KUSTIBAS K "
                    "ON K.ISPRECE = P.ISPRECE AND K.ISNODALA = P.ISNODALA AND K.DATUMS < P.NAK "
                    "WHERE K.VEIDS BETWEEN 1 AND 6 "
                    "UNION ALL SELECT K.ISPRECE, K.DAUDZUMS FROM P JOIN O_KUSTIBAS K "
                    "ON K.ISPRECE = P.ISPRECE AND K.ISNODALA = P.ISNODALA "
                    "AND K.DATUMS >= DATEADD(-1 DAY TO P.NAK) AND K.DATUMS < P.NAK WHERE K.VEIDS = 7) X "
                    "GROUP BY 1) S JOIN N_KLPREC G ON G.ISN = S.ISPRECE GROUP BY 1");
                // B is the first moment after the period and is itself excluded. The year is taken
                // from the last day, not from B: for the whole of 2024 B is 1 January 2025, yet
                // the rows to read are those of 2024.
                const db::Params stockParams{{QStringLiteral("B"), QDateTime(p.lidz.addDays(1), QTime(0, 0))},
                                             {QStringLiteral("Y"), p.lidz.year()}};
                // the stock the way the form read it before, for the record: each department's balance
                // list, which after a count marked optimised reads only what follows it
                const QString nodalas =
                    QStringLiteral("SELECT G.ISPRGRUPA, SUM(A.DAUDZUMS * G.PARDCENA1) FROM "
                                   "ATLSARNODALA(:N, :D) A JOIN N_KLPREC G "
                                   "ON G.ISN = A.ISPRECE GROUP BY 1");
                int lapas = 0, rindas = 0;
                // The totals refer to the selects by position, counted from 0: QRExpr1 to the sum
                // of this year's sales, QRExpr3 to that of the stock, which is third. The sales of
                // the year before are read for the time only, with no total held against them.
                // Putting another select in front means moving these numbers.
                const AbuLaiki l = salidzinot(
                    "turnover structure", p, [&] { return f->QuickRep1.prepare(); },
                    {{sales, DatumuParametri(p)},
                     {sales, DatumuParametri({"", p.no.addYears(-1), p.lidz.addYears(-1)})},
                     {stock, stockParams}},
                    {{"QRExpr1", 0, 1}, {"QRExpr3", 2, 1}}, true, lapas, rindas);
                // Measured once and printed apart. It isn't part of l, and its sums aren't
                // compared with anything.
                const double pirms = sekundes([&] {
                    const auto tr = snap();
                    for (int n = 0; n < atskaisuDati::nodalas; ++n)
                        lasitVisas(c, nodalas,
                                   {{QStringLiteral("N"), qint64(atskaisuDati::pirmaNodala + n)},
                                    {QStringLiteral("D"), QDateTime(p.lidz, QTime(0, 0))}},
                                   tr.get());
                });
                std::printf(
                    "turnover structure %s: the stock through each department's balance list %.1f ms\n",
                    p.nosaukums, pirms * 1000);
                atskaisuDati::rinda(bench, ("turnover structure, " + vards).constData(), l);
            }
            if (ietvert("sales and balances")) {
                std::unique_ptr<TPrReazlizAtlik> f(new TPrReazlizAtlik(c));
                f->UzstaditPeriodu(p.no, p.lidz);
                // Unlike in the two reports above, NODOKLIS is left out of the price here. The
                // purchase sum uses the IEP_CENA stored in the sales line itself.
                const QString sales = QStringLiteral(
                    "SELECT G.ISPRGRUPA, SUM(L.IEP_CENA*L.DAUDZUMS), "
                    "SUM(L.CENA*L.DAUDZUMS*(1+L.PIECENOJ/100)*"
                    "(1+COALESCE(L.SKONTO_ATL,0)/100)) FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN "
                    "JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP "
                    "BY 1");
                // each department's stock per goods item, valued at its latest purchase price there
                const QString stock =
                    QStringLiteral("SELECT A.ISPRECE, G.ISPRGRUPA, A.DAUDZUMS, G.PARDCENA1 * A.DAUDZUMS FROM "
                                   "(SELECT ISPRECE, "
                                   "SUM(DAUDZUMS) DAUDZUMS FROM ATLIKUMUSARAKSTS(:D, :N) GROUP BY ISPRECE) A "
                                   "JOIN N_KLPREC G ON G.ISN = A.ISPRECE");
                // the way the form read it before, for the record: the last receipt per goods item in stock
                const QString before = QStringLiteral(
                    "SELECT G.ISPRGRUPA, SUM(A.DAUDZUMS * G.PARDCENA1), SUM(A.DAUDZUMS * (SELECT FIRST 1 "
                    "R.CENA * (COALESCE(R.ATLAIDE, 0) / 100 + 1) FROM O_PRECE R JOIN O_PAVADZ S ON "
                    "R.ISPAVADZ = "
                    "S.ISN WHERE R.ISPRECE = A.ISPRECE AND S.ISNODALA = :N ORDER BY S.DAT_SANEM DESC, R.ISN "
                    "DESC)) "
                    "FROM (SELECT ISPRECE, SUM(DAUDZUMS) DAUDZUMS FROM ATLIKUMUSARAKSTS(:D, :N) GROUP BY "
                    "ISPRECE) A "
                    "JOIN N_KLPREC G ON G.ISN = A.ISPRECE GROUP BY 1");
                const auto nodala = [&](int n) {
                    return db::Params{{QStringLiteral("N"), qint64(atskaisuDati::pirmaNodala + n)},
                                      {QStringLiteral("D"), QDateTime(p.lidz, QTime(0, 0))}};
                };
                // the sales' purchase and sales sums, each department's stock at sale and at its goods
                // items' latest receipt price
                double iep = 0, realiz = 0, atlPard = 0, atlIep = 0;
                // One snapshot covers the sales and all departments, so the four totals describe
                // the same state. The prices are fetched per department in one go and then looked
                // up in memory.
                const auto bare = [&] {
                    const auto tr = snap();
                    iep = realiz = atlPard = atlIep = 0;
                    {
                        db::Query q(c, sales, tr.get());
                        q.setParams(DatumuParametri(p));
                        for (q.open(); !q.eof(); q.next()) {
                            iep += q.field(1).asDouble();
                            realiz += q.field(2).asDouble();
                        }
                    }
                    for (int n = 0; n < atskaisuDati::nodalas; ++n) {
                        // the latest receipt, or a newer transfer in, whatever its date
                        const QHash<qint64, double> cenas = atskaisuDati::pedejasIepirkumaCenas(
                            c, *tr, atskaisuDati::pirmaNodala + n, QDate(9999, 12, 31),
                            QStringLiteral("L.CENA * (COALESCE(L.ATLAIDE, 0) / 100 + 1)"),
                            QStringLiteral("L.CENA"));
                        db::Query a(c, stock, tr.get());
                        a.setParams(nodala(n));
                        for (a.open(); !a.eof(); a.next()) {
                            atlPard += a.field(3).asDouble();
                            // value() gives 0 for a goods item without a purchase price in this
                            // department, so its stock adds nothing to atlIep but still counts in
                            // atlPard.
                            atlIep += a.field(2).asDouble() * cenas.value(a.field(0).asInt64());
                        }
                    }
                };
                rep::Document d;
                const auto forma = [&] { d = f->QuickRep1.prepare(); };
                forma();
                bare();
                for (const auto& [elements, b] : {std::pair{"KopRealizIep", iep},
                                                  {"KopRealizRealiz", realiz},
                                                  {"KopAtlikPard", atlPard},
                                                  {"KopAtlikIep", atlIep}}) {
                    const auto v = atskaisuDati::izdrukataisSkaitlis(d, QString::fromLatin1(elements));
                    if (!v || core::moneyCents(*v) != core::moneyCents(b))
                        throw std::runtime_error(
                            QStringLiteral("sales and balances, %1: total %2 printed %3, bare %4")
                                .arg(QLatin1String(p.nosaukums), QLatin1String(elements),
                                     v ? QString::number(*v, 'f', 2) : QStringLiteral("none"))
                                .arg(b, 0, 'f', 2)
                                .toStdString());
                }
                std::printf("sales and balances %s: %zu pages, the four totals equal to the bare's\n",
                            p.nosaukums, d.pages.size());
                const AbuLaiki l = laiki(reizes, forma, bare);
                // Left out unless asked for. The variable only has to be set, its value isn't
                // looked at.
                if (qEnvironmentVariableIsSet("ZOVADE_BENCH_PIRMS")) {
                    const double pirms = sekundes([&] {
                        const auto tr = snap();
                        for (int n = 0; n < atskaisuDati::nodalas; ++n)
                            lasitVisas(c, before, nodala(n), tr.get());
                    });
                    std::printf("sales and balances %s: the stock with a lookup per goods item %.1f ms\n",
                                p.nosaukums, pirms * 1000);
                }
                // The joined label is a temporary that lasts until the end of this statement, so
                // its pointer is good for the duration of the call only.
                atskaisuDati::rinda(bench, ("sales and balances by goods groups, " + vards).constData(), l);
            }
            if (ietvert("client gross profit")) {
                std::unique_ptr<TPrBrutoPelnaKlientiem> f(new TPrBrutoPelnaKlientiem(c));
                f->UzstaditPeriodu(p.no, p.lidz);
                f->UzstaditOpciju(QStringLiteral("PapGrupa3"), 1);
                // Put into the select twice, for profit and for sales, so both rest on the same
                // price. CENA 2.00 with PIECENOJ 25 and SKONTO_ATL -10 gives 2.25; bought at 1.50,
                // 4 pieces make a profit of 3.00 on sales of 9.00.
                const QString cena =
                    QStringLiteral("(L.CENA*(1+L.PIECENOJ/100)*(1+COALESCE(L.SKONTO_ATL,0)/100))");
                // Grouped by number as well as name, so two clients of the same name stay two
                // rows, and ordered by number within a name.
                const QString sql =
                    QStringLiteral("SELECT K.ISN, K.GNOS, SUM((%1 - L.IEP_CENA) * L.DAUDZUMS), "
                                   "SUM(%1 * L.DAUDZUMS) FROM N_KLIENT K JOIN O_PAVOUT H ON H.ISKLIENT "
                                   "= K.ISN JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS "
                                   "BETWEEN :DATNO AND :DATLIDZ GROUP BY K.GNOS, K.ISN ORDER BY 2, 1")
                        .arg(cena);
                // Has no dates in it, so it gets an empty parameter list and reads the same rows
                // for either period.
                const QString preces = QStringLiteral("SELECT H.ISKLIENT, G.GNOS, SUM(L.DAUDZUMS) FROM "
                                                      "N_KLPREC G JOIN O_PRCOUT L ON L.ISPRECE = "
                                                      "G.ISN JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                                                      "G.ISPAPILDGRUP3 = 1 GROUP BY 1, 2 ORDER BY 1, 2");
                int lapas = 0, rindas = 0;
                // The two expressions stand the other way round from the columns: QRExpr1 is the
                // sales, column 3, and QRExpr2 the profit, column 2.
                const AbuLaiki l = salidzinot(
                    "client gross profit", p, [&] { return f->QuickRep1.prepare(); },
                    {{sql, DatumuParametri(p, "DATNO", "DATLIDZ")}, {preces, {}}},
                    {{"QRExpr1", 0, 3}, {"QRExpr2", 0, 2}}, true, lapas, rindas);
                atskaisuDati::rinda(bench, ("client gross profit, " + vards).constData(), l);
            }
            if (ietvert("LATS")) {
                TikluFailuPieprasijums t;
                t.no = p.no;
                t.lidz = p.lidz;
                // The fourth column tells the two kinds of member apart, 1 for a client and 2 for
                // a unit, and the fifth holds the unit's number or 0. A client with several units
                // in chains comes out once for each. With only the chains set up here that makes
                // 100 + 100 = 200 rows.
                const QString biedri = QStringLiteral(
                    "SELECT K.GNOS, K.ISN, K.REGNR, 1, 0 FROM N_KLIENT K JOIN N_TIKLS T ON K.ISTIKLS = T.ISN "
                    "UNION ALL SELECT K.GNOS, K.ISN, K.REGNR, 2, S.ISN FROM N_KL_STRV S JOIN N_KLIENT K ON "
                    "K.ISN = "
                    "S.ISKLIENT JOIN N_TIKLS T ON S.ISTIKLS = T.ISN ORDER BY 1, 2, 4, 5");
                QStringList summas;
                // The order of the two loops fixes the positions used in bareKopa: 1 and 2 are the
                // sales through the client and the unit, 3 and 4 the returns in the same order.
                // Position 0 is the member list.
                for (const char* g : {"O_PAVOUT", "O_ATGPAV"})
                    for (const char* k : {"ISKLIENT", "ISKLSTRV"})
                        summas << QStringLiteral(
                                      "SELECT H.%2, SUM(H.BEZPVNSUMMA), SUM(H.BEZPVNSUMMA*T.BONUSS/100) FROM "
                                      "%1 H %3 WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1")
                                      .arg(
                                          QLatin1String(g), QLatin1String(k),
                                          QLatin1String(k) == QLatin1String("ISKLIENT")
                                              ? QStringLiteral(
                                                    "JOIN N_KLIENT K ON H.ISKLIENT = K.ISN JOIN N_TIKLS T ON "
                                                    "K.ISTIKLS = T.ISN")
                                              : QStringLiteral(
                                                    "JOIN N_KL_STRV S ON H.ISKLSTRV = S.ISN JOIN N_TIKLS T "
                                                    "ON S.ISTIKLS = T.ISN"));
                // the file's lines: three of heading, one per member, the total; the bare's members and
                // their sales less returns, through the client and through the unit
                QVector<QStringList> faila;
                atskaisuDati::BareSummas b;
                std::vector<std::pair<QString, db::Params>> bareSql{{biedri, {}}};
                for (const QString& sql : summas)
                    bareSql.emplace_back(sql, DatumuParametri(p));
                const auto musu = [&] { faila = TiklaFailaRindas(c, TiklaFails::Lats, t); };
                const auto tiesi = [&] { b = atskaisuDati::lasitSummejot(c, bareSql); };
                musu();
                tiesi();
                // k is the column, 1 for the sum without VAT and 2 for the bonus. Sales of 1000
                // and 500 with returns of 100 and 50 give 1350.
                const auto bareKopa = [&](int k) {
                    return b.summa(1, k) + b.summa(2, k) - b.summa(3, k) - b.summa(4, k);
                };
                // With an empty file the last line is an empty list, and value() then gives empty
                // texts instead of reading out of range. The comparison below fails on them with
                // its usual message.
                const QStringList kopa = faila.isEmpty() ? QStringList() : faila.back();
                // The texts of the file are compared as they stand, so the bare numbers are put
                // into the same form first: the member count as a whole number, the sums rounded
                // and with two decimals. A file of 204 lines has 200 members.
                for (const auto& [ko, musuTeksts, bare] :
                     {std::tuple{"members", QString::number(faila.size() - 4), double(b.rindas[0])},
                      {"sales without VAT", kopa.value(3), bareKopa(1)},
                      {"bonus", kopa.value(6), bareKopa(2)}})
                    if (musuTeksts != (std::string(ko) == "members"
                                           ? QString::number(qRound64(bare))
                                           : QString::number(core::roundMoney(bare), 'f', 2)))
                        throw std::runtime_error(
                            QStringLiteral("LATS %1: %2 in the file %3, bare %4")
                                .arg(QLatin1String(p.nosaukums), QLatin1String(ko), musuTeksts)
                                .arg(bare, 0, 'f', 2)
                                .toStdString());
                std::printf("LATS %s: %lld lines, the members and totals equal to the bare's\n", p.nosaukums,
                            qint64(faila.size()));
                const AbuLaiki l = laiki(reizes, musu, tiesi);
                atskaisuDati::rinda(bench, ("LATS chain file selects, " + vards).constData(), l);
            }
        }
        // Comes after both periods, since each of them needs the added rows. They were committed,
        // so no rollback would remove them.
        novakt(c);
    });
}
