/*
 * Checks how the database would read the reports' statements, not what the reports print. The
 * statements come from forms that have been prepared for March, or for the stock read straight
 * from the function that builds the SQL. Each goes into a db::Query whose plan() text is searched
 * for the index names that must appear and for NATURAL, the mark of a full table scan. The
 * expected texts spell out table, alias and index names, so renaming one of these in a statement
 * or in the schema means changing them here too.
 */
#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "reports/special-statistics/GrupuAtlikumiDati.h"
#include "reports/special-statistics/PrApgrStrukturaForm.h"
#include "reports/special-statistics/PrApgrozHevantoForm.h"
#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"
#include "reports/special-statistics/PrKlientiPrecuGrupasForm.h"
#include "reports/special-statistics/PrReazlizAtlikForm.h"
#include "reports/special-statistics/PrSpecZovadeKlGrupasForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

// Every period query of the special statistics drives from its documents' date index and reads the
// lines by their document, never a whole table of documents or lines.
TEST_F(SpecDatiTests, PeriodQueriesUseTheDateIndexes) {
    struct Gadijums {
        const char* nosaukums;
        // Builds and prepares its form only when the loop calls it, and returns the statement by
        // value, so the text outlives the form.
        std::function<QString()> vaicajums;
        QStringList indeksi;
    };
    // A function that makes the case's function: the flag is captured by value because the inner
    // lambda runs later, in the loop. The name hides the fixture's klGrupas array within this
    // test.
    const auto klGrupas = [this](bool atgriesana) {
        return [this, atgriesana] {
            TPrSpecZovadeKlGrupas f(z.conn());
            f.UzstaditPeriodu(marts1, marts31);
            f.ArAtgriesanu = atgriesana;
            testlib::arSesiju(f).prepare();
            return f.Vaicajums();
        };
    };
    const Gadijums gadijumi[] = {
        {"klientu grupas",
         klGrupas(false),
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        {"klientu grupas ar atgriešanu",
         klGrupas(true),
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_ATGPAV INDEX (O_ATGPAV_DATUMS)",
          "O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)"}},
        {"klienti un preču grupas",
         [this] {
             TPrKlientiPrecuGrupas f(z.conn());
             f.UzstaditPeriodu(marts1, marts31);
             testlib::arSesiju(f).prepare();
             return f.Vaicajums();
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        {"klientu brutto ar klientiem bez realizācijas",
         [this] {
             TPrBrutoPelnaKlientiem f(z.conn());
             f.UzstaditPeriodu(marts1, marts31);
             f.UzstaditOpciju(QStringLiteral("KlientuAtlasesVeids"), 1);
             testlib::arSesiju(f).prepare();
             return f.Vaicajums();
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        {"apgrozījuma struktūra",
         [this] {
             TPrApgrStruktura f(z.conn());
             f.UzstaditPeriodu(marts1, marts31);
             testlib::arSesiju(f).prepare();
             // Only this form's sales statement is examined here.
             return f.RealizacijasVaicajums();
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
    };
    // Matches document and line tables such as O_PAVOUT NATURAL but not N_ tables, so a full read
    // of a lookup table like N_KLIENT is allowed.
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const QString sql = g.vaicajums();
        ASSERT_FALSE(sql.isEmpty());
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        // The closing bracket is part of the expected text, so the table must be read through that
        // index alone; a plan that lists a second index after it would not match.
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}

// The goods-group reports' grouped reads: sales, returns, receipts and both sides of the transfers, each
// from its header's date index, with the department and goods choices in place.
TEST_F(SpecDatiTests, GroupedReadsOfTheGroupReportsUseTheDateIndexes) {
    // One condition per column name the reads use: a transfer has a giving and a receiving
    // department, ISNODALANO and ISNODALAUZ, so each side needs its own.
    db::Condition n, nIsn, pr, no, uz;
    n.add(QStringLiteral("ISNODALA"), db::Op::In, {nodala, veikals});
    nIsn.add(QStringLiteral("ISN"), db::Op::In, {nodala, veikals});
    pr.add(QStringLiteral("ISPRECE"), db::Op::In, {udens, maize});
    no.add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodala});
    uz.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {nodala});
    for (bool atlase : {false, true}) {
        SCOPED_TRACE(atlase ? "ar atlasi" : "bez atlases");
        // New forms in each pass, so the pass without choices can't inherit conditions from
        // another one.
        TPrReazlizAtlik r(z.conn());
        r.UzstaditPeriodu(marts1, marts31);
        r.UzstaditOpciju(QStringLiteral("NemtVeraAtgr"), true);
        TPrApgrozHevanto h(z.conn());
        h.UzstaditPeriodu(marts1, marts31);
        if (atlase) {
            r.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
            r.UzstaditNosacijumu(QStringLiteral("PrecuWhere"), pr);
            h.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
            h.UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), no);
            h.UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), uz);
        }
        testlib::arSesiju(r).prepare();
        testlib::arSesiju(h).prepare();
        // The counts matter because PerioduPlani loops over the list it gets: an empty list would
        // pass without checking a single plan.
        EXPECT_EQ(r.GrupetieVaicajumi().size(), 2);
        EXPECT_EQ(h.GrupetieVaicajumi().size(), 4);
        PerioduPlani(z.conn(), r.GrupetieVaicajumi() + h.GrupetieVaicajumi());
    }
}

// The stock reads: over every department the ledger through its year index and, for the rows up to each
// count, its goods index, never the whole ledger.
TEST_F(SpecDatiTests, StockReadsUseTheLedgerIndexes) {
    db::Condition pr;
    pr.add(QStringLiteral("N_KLPREC.ISN"), db::Op::In, {udens, maize});
    // The empty condition stands for all goods, the second for two chosen ones; both must lead to
    // the same indexes.
    for (const db::Condition& c : {db::Condition{}, pr}) {
        db::Query visas(z.conn(), VisuNodaluAtlikumuSql(c));
        const QString plans = visas.plan();
        for (const char* i : {"K INDEX (O_KUSTIBAS_GADS)", "K INDEX (O_KUSTIBAS_PRECE)"})
            EXPECT_TRUE(plans.contains(QLatin1String(i))) << i << "\n" << plans.toStdString();
        // The ledger appears in the plan under its alias K, so the search is for the alias and not
        // for the O_ table name.
        EXPECT_FALSE(plans.contains(QLatin1String("K NATURAL"))) << plans.toStdString();
    }
}

} // namespace
