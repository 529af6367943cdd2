// The stock-only price list of 100,000 goods, the packaging tax of both waybill kinds over a quarter
// (totals and per goods item) and the promotions report of 1,000 promotion lines, each prepared whole
// (query, figures, pages) beside bare SQL reading the same rows (the lines printed and the totals
// checked against the bare's before timing), on the shared report data set
// (bench_reportdata). The reports read in snapshots of their own, so what they need beyond the data
// set (a stock row and a price per goods item, packaging quantities, the promotion acts) is committed
// for the run and taken away again at its end (and at its start, after a run that did not finish).
// bench_report_lists [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/goods/IepakojumaDati.h"
#include "reports/goods/PrAkcijasForm.h"
#include "reports/goods/PrIepakojumsArDalijumuForm.h"
#include "reports/goods/PrIepakojumsForm.h"
#include "reports/goods/PrPriceListArKlientuForm.h"

namespace {

// The number of rounds handed to each laiki call. The single runs that check a form against its
// bare read come on top of these and are not timed.
constexpr int reizes = 3;
const char* const bench = "bench_report_lists";
// The bare side beside a form's run reads in a read-only snapshot of its own, as the run does: its
// statements prepared afresh, not kept by the shared transaction from the round before.

using atskaisuDati::izpilditSaglabajot;

// Removes what main commits for the run and is written to work on a database holding all, some or
// none of it: a DELETE or UPDATE that matches nothing changes nothing. main calls it before
// filling, so that leftovers cannot double the stock rows or promotion lines, and again after the
// last section.
void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISNODALA = %1").arg(atskaisuDati::pirmaNodala));
    // The lines go before their headers, because they are found only through the header's number.
    // With the 'BENCH-AK-' headers deleted first, the subquery would be empty and the lines would
    // stay behind.
    izpilditSaglabajot(
        c, QStringLiteral("DELETE FROM O_PARCPR WHERE ISPARCPV IN (SELECT ISN FROM O_PARCPV WHERE "
                          "NR_PAVADZ STARTING WITH 'BENCH-AK-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_PARCPV WHERE NR_PAVADZ STARTING WITH 'BENCH-AK-'"));
    // The goods themselves belong to the shared data set and stay; only the three columns filled
    // for the run go back to NULL. The WHERE is the same as in main's UPDATE, so a column added
    // there has to be cleared here too.
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = NULL, IEPAK_STIKLS = NULL, IEPAK_PET = NULL "
                          "WHERE ISN >= %1")
               .arg(atskaisuDati::pirmaPrece));
}

// Throws unless a form printed as many detail lines as the bare read rows.
void vienadi(const char* kas, const rep::Document& d, int bare) {
    // The count comes from the finished document, not from the form's query, so a row lost or
    // repeated between query and page shows up as a difference. Only the numbers of lines are
    // compared, not what is on them.
    const int izdrukatas = atskaisuDati::izdrukatasDetalas(d);
    if (izdrukatas != bare)
        throw std::runtime_error(QStringLiteral("%1: %2 lines printed, %3 bare")
                                     .arg(QLatin1String(kas))
                                     .arg(izdrukatas)
                                     .arg(bare)
                                     .toStdString());
}

} // namespace

// The fill is done once, before any section and whatever the name filter says, because the
// sections share it: the price list and the promotions both read PARDCENA1, and the packaging tax
// reads the two IEPAK columns. Each section then sets up its form, writes the bare statement and
// hands both to laiki as lambdas. A mismatch found on the way leaves the lambda as an exception.
int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        using atskaisuDati::pirmaNodala, atskaisuDati::pirmaPrece, atskaisuDati::preces;
        // This has to come before the inserts below, which add rows without looking for existing
        // ones.
        novakt(c);
        // every goods item in stock in the first department with a price; glass and polystyrene in
        // each unit
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 2.42, IEPAK_STIKLS = 0.2, IEPAK_PET = 0.05 "
                              "WHERE ISN >= %1")
                   .arg(pirmaPrece));
        // One server-side block inserts a row for each goods item, which spares a round trip per
        // row. The stock runs from 1 to 5 by position: item 7 gets 1 + MOD(7, 5) = 3. No item gets
        // zero, so the stock-only filter of the price list has no reason to drop any of them.
        izpilditSaglabajot(
            c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                              "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                              "(%2 + :I, %3, 'F', 1 + MOD(:I, 5)); I = I + 1; END END")
                   .arg(preces)
                   .arg(pirmaPrece)
                   .arg(pirmaNodala));
        // 50 promotion acts of 20 lines over June 2024 in the first 10 departments
        izpilditSaglabajot(
            c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; "
                              "BEGIN WHILE (I < 50) DO BEGIN INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, "
                              "NR_PAVADZ, DATUMS, AKCIJA_NO, AKCIJA_LIDZ) VALUES (%1 + MOD(:I, 10), 1, "
                              "'BENCH-AK-' || :I, '25.05.2024', '01.06.2024', '30.06.2024') RETURNING ISN "
                              "INTO :H; J = 0; WHILE (J < 20) DO BEGIN INSERT INTO O_PARCPR (ISPARCPV, "
                              "ISPRECE, CENA_UZ, KADA_CENA) VALUES (:H, %2 + MOD(:I * 997 + :J * 4999, %3), "
                              "3.025, 1); J = J + 1; END I = I + 1; END END")
                   .arg(pirmaNodala)
                   .arg(pirmaPrece)
                   .arg(preces));

        // The same condition object restricts the form and supplies the parameters of the bare
        // read, so both sides look at one department. It is the first one, where the stock rows
        // were just put.
        const db::Condition nodala = atskaisuDati::nodalasNo(1);
        if (ietvert("price list")) {
            std::unique_ptr<TPrPriceListArKlientu> f(new TPrPriceListArKlientu(c));
            f->TikaiArAtlikumiem = true;
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodala);
            // The form is prepared once with its filter set before its statement is taken. The
            // bare side then runs that very text, so the timing sets the form's figures and pages
            // against a plain read of the same query.
            f->QuickRep1.prepare();
            const QString sql = f->Vaicajums();
            const db::Params p = nodala.params();
            int lapas = 0, rindas = 0;
            const auto forma = [&] { lapas = int(f->QuickRep1.prepare().pages.size()); };
            // The transaction is a temporary that lives until the end of the full expression, so
            // it covers the whole of lasitVisas and ends with it. Each call therefore opens a new
            // snapshot.
            const auto bare = [&] {
                rindas =
                    lasitVisas(c, sql, p, c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot).get());
            };
            // rindas is filled only by running the bare side, so this call has to precede the
            // check; otherwise the printed lines would be compared with 0.
            bare();
            vienadi("price list", f->QuickRep1.prepare(), rindas);
            // lapas is set by the form's lambda, so the page count printed below is known only
            // after this call.
            const AbuLaiki l = laiki(reizes, forma, bare);
            std::printf("price list of goods in stock: %d rows, %d pages, as many lines printed\n", rindas,
                        lapas);
            atskaisuDati::rinda(bench, "price list, stock only, 100,000 goods", l);
        }
        if (ietvert("packaging tax")) {
            // The selection is kept in one struct because it is used three times: as options of
            // both forms, as factors in the bare SQL, and as input to IepakojumaPrecuSql further
            // down. The rates follow the order of the materials, glass first at 0.5 and the others
            // at 1. A rate changed in only one of these places would make the totals check fail.
            IepakojumaAtlase a;
            a.no = QDate(2024, 4, 1);
            a.lidz = QDate(2024, 6, 30);
            a.veids = 2;
            a.likmes = {0.5, 1, 1, 1, 1, 1};
            std::unique_ptr<TPrIepakojums> k(new TPrIepakojums(c));
            std::unique_ptr<TPrIepakojumsArDalijumu> d(new TPrIepakojumsArDalijumu(c));
            // Both forms are set through their common base, so the totals and the per-goods report
            // get the same period, kind and rates.
            for (TPrIepakojumaForma* f :
                 {static_cast<TPrIepakojumaForma*>(k.get()), static_cast<TPrIepakojumaForma*>(d.get())}) {
                f->UzstaditPeriodu(a.no, a.lidz);
                f->UzstaditOpciju(QStringLiteral("PavadzimjuVeids"), 2);
                for (int m = 0; m < IepakojumaMaterialuSkaits; ++m)
                    f->UzstaditOpciju(QString::fromLatin1(IepakojumaLikmjuOpcijas[m]), a.likmes[size_t(m)]);
            }
            // the bare side: the same twelve figures, written by hand, over both kinds
            QStringList summas;
            // Each material adds two sums, the tax first and then the quantity of the material, so
            // material m sits in columns 2m and 2m + 1. With 10 units sold and 0.2 of glass in
            // each, the quantity is 2 and the tax at 0.5 is 1. COALESCE makes goods without a
            // figure for a material count as 0.
            for (int m = 0; m < IepakojumaMaterialuSkaits; ++m) {
                const QString g = QStringLiteral("L.DAUDZUMS * COALESCE(G.IEPAK_%1, 0)")
                                      .arg(QLatin1String(IepakojumaMaterialuSufiksi[m]));
                summas << g + QStringLiteral(" * %1").arg(a.likmes[size_t(m)]) << g;
            }
            // The separator closes one SUM and opens the next, so a list of a and b becomes
            // SUM(a), SUM(b). The rates are already in the text here and no % markers are left in
            // it, so the later arg calls replace only the table and column names.
            const QString s12 =
                QStringLiteral("SUM(") + summas.join(QStringLiteral("), SUM(")) + QLatin1Char(')');
            const QString kopa =
                QStringLiteral("SELECT ") + s12 +
                QStringLiteral(" FROM %1 H JOIN %2 L ON L.%3 = H.ISN JOIN N_KLPREC G ON G.ISN = "
                               "L.ISPRECE WHERE H.%4 BETWEEN :DAT_NO AND :DAT_LIDZ");
            // Receipts and issues have the same shape under different table and column names,
            // hence one template filled twice. The two dates are not named alike either:
            // DAT_PAVADZ on receipts, DATUMS on issues.
            const QString kopaS = kopa.arg(QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"),
                                           QStringLiteral("ISPAVADZ"), QStringLiteral("DAT_PAVADZ"));
            const QString kopaI = kopa.arg(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
                                           QStringLiteral("ISPAVOUT"), QStringLiteral("DATUMS"));
            const db::Params p{{QStringLiteral("DAT_NO"), QDateTime(a.no, QTime(0, 0))},
                               {QStringLiteral("DAT_LIDZ"), QDateTime(a.lidz, QTime(0, 0))}};
            std::array<double, 2 * IepakojumaMaterialuSkaits> bareSummas{};
            // Both statements run in one snapshot, so the two kinds are read from the same state
            // of the data. The array is cleared first because laiki calls this repeatedly and the
            // figures are added up over the kinds. A SUM without GROUP BY gives one row even when
            // nothing matches, with NULL in it, which is taken as 0.
            const auto kopsummas = [&] {
                const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                bareSummas.fill(0);
                for (const QString& sql : {kopaS, kopaI}) {
                    db::Query q(c, sql, tr.get());
                    q.setParams(p);
                    q.open();
                    for (int i = 0; i < q.fieldCount(); ++i)
                        bareSummas[size_t(i)] += q.field(i).isNull() ? 0.0 : q.field(i).asDouble();
                }
            };
            // each side once, untimed: the twelve printed figures against the bare's
            kopsummas();
            {
                const rep::Document dok = k->QuickRep1.prepare();
                // These names are indexed by the same m as IepakojumaMaterialuSufiksi and the
                // rates, so their order must match: a swapped pair would look up one material's
                // label and compare it with another's sum.
                static const char* const vardi[IepakojumaMaterialuSkaits] = {
                    "Stikls", "Plastmasa", "Pet", "Metals", "PapirsKompon", "Koks"};
                for (int m = 0; m < IepakojumaMaterialuSkaits; ++m)
                    for (const auto& [dala, i] :
                         {std::pair{"Summa", 2 * m}, std::pair{"Daudzums", 2 * m + 1}}) {
                        // For m = 2 this gives lbPetSumma, compared with bareSummas[4], and
                        // lbPetDaudzums, compared with bareSummas[5].
                        const QString e =
                            QStringLiteral("lb%1%2").arg(QLatin1String(vardi[m]), QLatin1String(dala));
                        const auto v = atskaisuDati::izdrukataisSkaitlis(dok, e);
                        // The comparison is in whole cents, since the bare sums are unrounded
                        // doubles and would rarely equal a printed figure exactly. A label that is
                        // absent or holds no number fails as well and is reported as none.
                        if (!v || core::moneyCents(*v) != core::moneyCents(bareSummas[size_t(i)]))
                            throw std::runtime_error(
                                QStringLiteral("packaging tax totals: %1 printed %2, bare %3")
                                    .arg(e, v ? QString::number(*v, 'f', 2) : QStringLiteral("none"))
                                    .arg(bareSummas[size_t(i)], 0, 'f', 2)
                                    .toStdString());
                    }
            }
            std::printf("packaging tax totals: the twelve figures equal to the bare's\n");
            atskaisuDati::rinda(bench, "packaging tax totals, both kinds, Q2 2024",
                                laiki(
                                    reizes, [&] { k->QuickRep1.prepare(); }, kopsummas));
            // The same twelve sums, split by goods item and preceded by its total quantity. The
            // four markers stay open here and are filled at each use, once per kind.
            const QString precuSql =
                QStringLiteral("SELECT G.GNOS, G.ARTIKULS, SUM(L.DAUDZUMS), ") + s12 +
                QStringLiteral(
                    " FROM %1 H JOIN %2 L ON L.%3 = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE "
                    "H.%4 BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY G.GNOS, G.ARTIKULS");
            int rindas = 0, lapas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(d->QuickRep1.prepare().pages.size()); },
                [&] {
                    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    // The two kinds are read one after the other and their row counts added, so a
                    // goods item found in both counts twice. The number printed below is therefore
                    // rows read, not different goods.
                    rindas =
                        lasitVisas(c,
                                   precuSql.arg(QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"),
                                                QStringLiteral("ISPAVADZ"), QStringLiteral("DAT_PAVADZ")),
                                   p, tr.get()) +
                        lasitVisas(c,
                                   precuSql.arg(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
                                                QStringLiteral("ISPAVOUT"), QStringLiteral("DATUMS")),
                                   p, tr.get());
                });
            std::printf("packaging tax per goods item: %d rows, %d pages\n", rindas, lapas);
            atskaisuDati::rinda(bench, "packaging tax per goods, both kinds, Q2 2024", l);
            // the form's own statement without the pages, beside the same bare reads
            db::Params fp;
            // The statement is built from the same selection the forms were given. fp starts empty
            // and receives the parameters that go with the text, so this call has to come before
            // the reads that use it.
            const QString formasSql = IepakojumaPrecuSql(a, fp);
            // Neither side opens a snapshot of its own here, so the difference comes from the
            // statements: one that covers both kinds against two simple ones.
            atskaisuDati::rinda(
                bench, "  its statement alone",
                laiki(
                    reizes, [&] { lasitVisas(c, formasSql, fp); },
                    [&] {
                        lasitVisas(c,
                                   precuSql.arg(QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"),
                                                QStringLiteral("ISPAVADZ"), QStringLiteral("DAT_PAVADZ")),
                                   p);
                        lasitVisas(c,
                                   precuSql.arg(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
                                                QStringLiteral("ISPAVOUT"), QStringLiteral("DATUMS")),
                                   p);
                    }));
        }
        if (ietvert("promotions")) {
            std::unique_ptr<TPrAkcijas> f(new TPrAkcijas(c));
            // The period equals the dates of the seeded acts, 1 to 30 June. The bare WHERE takes
            // acts that cover the whole period, so a period even a day longer on either side would
            // leave out all 50 of them.
            f->UzstaditPeriodu(QDate(2024, 6, 1), QDate(2024, 6, 30));
            // the bare side: the act lines with the department's price, and per line its sales at the
            // promotion price, quantity and amount with VAT, as the report prints them
            const QString pardoti = QStringLiteral(
                "(SELECT SUM(%1) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE L.ISPRECE = "
                "R.ISPRECE AND H.ISNODALA = V.ISNODALA AND H.DATUMS BETWEEN V.AKCIJA_NO AND "
                "V.AKCIJA_LIDZ AND L.CENA * 1.21 BETWEEN R.CENA_UZ - 0.01 AND R.CENA_UZ + 0.01)");
            // Picks the price column by the department's price code. arg replaces both %1 of a
            // branch, so 5 gives WHEN 5 THEN G.PARDCENA5. Codes 0 and 1, an empty code and a
            // department without an N_DEPART row all end in the ELSE, at PARDCENA1, the one price
            // column the fill sets.
            QString cena = QStringLiteral("CASE COALESCE(N.CENKODS, 0)");
            for (int i = 2; i <= 16; ++i)
                cena += QStringLiteral(" WHEN %1 THEN G.PARDCENA%1").arg(i);
            cena += QStringLiteral(" ELSE G.PARDCENA1 END");
            // pardoti goes in twice as a correlated subquery, for quantity and for amount, so
            // sales are looked up two times per promotion line. A sale counts when its price with
            // 21% lies within 0.01 of the promotion price: for 3.025 that is 3.015 to 3.035, so
            // 2.50 matches (3.025) while 2.49 (3.0129) does not. The three texts go in through a
            // single arg call, which fills all markers in one pass.
            const QString sql =
                QStringLiteral(
                    "SELECT V.AKCIJA_NO, V.AKCIJA_LIDZ, G.GNOS, R.ISPRECE, V.ISNODALA, R.CENA_UZ, "
                    "G.ARTIKULS, V.NR_PAVADZ, V.DATUMS, %3, %1, %2 FROM O_PARCPV V JOIN O_PARCPR R ON "
                    "R.ISPARCPV = V.ISN JOIN N_KLPREC G ON G.ISN = R.ISPRECE LEFT JOIN N_DEPART N ON N.ISN = "
                    "V.ISNODALA WHERE "
                    "V.PZ_VEIDS = 1 AND V.AKCIJA_NO <= :DAT_NO AND V.AKCIJA_LIDZ >= :DAT_LIDZ ORDER BY "
                    "V.AKCIJA_NO, V.AKCIJA_LIDZ, G.ARTIKULS")
                    .arg(pardoti.arg(QStringLiteral("L.DAUDZUMS")),
                         pardoti.arg(QStringLiteral(
                             "L.CENA * L.DAUDZUMS * (1 + L.NODOKLIS / 100) * (1 + L.PIECENOJ / 100) * (1 + "
                             "COALESCE(L.SKONTO_ATL, 0) / 100)")),
                         cena);
            const db::Params p{{QStringLiteral("DAT_NO"), QDateTime(QDate(2024, 6, 1), QTime(0, 0))},
                               {QStringLiteral("DAT_LIDZ"), QDateTime(QDate(2024, 6, 30), QTime(0, 0))}};
            int rindas = 0, lapas = 0;
            const auto forma = [&] { lapas = int(f->QuickRep1.prepare().pages.size()); };
            const auto bare = [&] {
                rindas =
                    lasitVisas(c, sql, p, c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot).get());
            };
            bare();
            vienadi("promotions", f->QuickRep1.prepare(), rindas);
            const AbuLaiki l = laiki(reizes, forma, bare);
            std::printf("promotions: %d lines, %d pages, as many lines printed\n", rindas, lapas);
            atskaisuDati::rinda(bench, "promotions report, 1,000 lines, June 2024", l);
            // The form's own statement is run with the bare side's parameters, so it must keep
            // naming them DAT_NO and DAT_LIDZ.
            const QString formasSql = f->Vaicajums();
            atskaisuDati::rinda(
                bench, "  its statement alone",
                laiki(
                    reizes, [&] { lasitVisas(c, formasSql, p); }, [&] { lasitVisas(c, sql, p); }));
        }
        // Cleaning waits until the last section is done, since the sections use the same prices.
        novakt(c);
    });
}
