/*
 * Checks how the database would execute the SQL that the payment reports build, by reading plans
 * and not result rows. Two templates create a report form, give it a period and a session, run
 * prepare() and hand back its SQL as text; the tests wrap that text in db::Query and search the
 * output of q.plan() for index names and for full scans. Because the plan is compared as plain
 * text, renaming an index or a table means changing the strings here too.
 */
#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "reports/payment-reports/Pr4pielikumsForm.h"
#include "reports/payment-reports/PrApmaksaPaDienamForm.h"
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"
#include "reports/payment-reports/PrDeklarac1000Form.h"
#include "reports/payment-reports/PrIzdarApmForm.h"
#include "reports/payment-reports/PrKasesGramataForm.h"
#include "reports/payment-reports/PrKavetasApmForm.h"
#include "reports/payment-reports/PrRekinsVelkoraForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

// Returns the statements a form runs besides its main one. The order matters: iestatit changes the
// form's public fields after the period is set but before prepare(), so the options can shape the
// SQL. The list is returned by value and outlives the local form.
template <class F>
QStringList papildVaicajumi(db::Connection& c, const QDate& no, const QDate& lidz,
                            std::function<void(F&)> iestatit = {}) {
    F f(c);
    f.UzstaditPeriodu(no, lidz);
    if (iestatit) iestatit(f);
    testlib::arSesiju(f).prepare();
    return f.PapildVaicajumi();
}

// Same sequence as papildVaicajumi, but returns the single main statement. An empty iestatit is
// skipped, since calling an empty std::function would throw.
template <class F>
QString vaicajums(db::Connection& c, const QDate& no, const QDate& lidz,
                  std::function<void(F&)> iestatit = {}) {
    F f(c);
    f.UzstaditPeriodu(no, lidz);
    if (iestatit) iestatit(f);
    testlib::arSesiju(f).prepare();
    return f.Vaicajums();
}

// Every period query of the payment reports drives from the payments' date index (the register from its
// descending twin, for its newest-first order) and reads the allocations and waybills by their keys, never
// a whole table of payments or documents.
TEST_F(ApmaksuAtskaisuTests, PeriodQueriesUseTheDateIndex) {
    db::Connection& c = z.conn();
    struct Gadijums {
        const char* nosaukums;
        QString sql;
    };
    const Gadijums gadijumi[] = {
        {"izvērstā", vaicajums<TPrIzdarApm>(c, marts1, marts31)},
        {"kases grāmata", vaicajums<TPrKasesGramata>(c, marts1, marts31)},
        {"pa dienām", vaicajums<TPrApmaksaPaDienam>(c, marts1, marts31)},
        {"deklarācija", vaicajums<TPrDeklarac1000>(c, marts1, marts31)},
        {"4. pielikums", vaicajums<TPr4pielikums>(c, marts1, marts31)},
        {"pa veidiem", vaicajums<TPrApmaksaPaVeidiem>(c, marts1, marts31)},
        {"pa veidiem un dienām", vaicajums<TPrApmaksaPaVeidiem>(
                                     c, marts1, marts31, [](TPrApmaksaPaVeidiem& f) { f.PaDienam = true; })},
        {"kavētās", vaicajums<TPrKavetasApm>(c, marts1, marts31)},
        {"rēķini", vaicajums<TPrRekinsVelkora>(c, marts1, marts31)},
    };
    // Matches a table whose name starts with O_ and is directly followed by NATURAL, the plan's
    // word for reading without an index. "O_APMAKS NATURAL" matches, while "N_KLIENT NATURAL" does
    // not, so scans of N_ tables are tolerated.
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ASSERT_FALSE(g.sql.isEmpty());
        db::Query q(c, g.sql);
        const QString plans = q.plan();
        // A substring test, so an index whose name merely begins with this text passes as well.
        EXPECT_TRUE(plans.contains(QStringLiteral("O_APMAKS_APMAKS_DAT"))) << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
        // Not every statement reads the allocations; those that name the table must reach it
        // through the payment key.
        if (g.sql.contains(QStringLiteral("O_APMPAV")))
            EXPECT_TRUE(plans.contains(QStringLiteral("O_APMPAV INDEX (O_APMPAV_ISAPMAKS)")))
                << plans.toStdString();
    }
}

// The statements the runs read besides their lines: the cash book's balance before the period and the
// kinds' sums from the payments' date index, the day's sales and returns from their documents' date
// indexes, the lookups by their documents' keys; none walks a whole table of documents or lines.
TEST_F(ApmaksuAtskaisuTests, AuxiliaryQueriesUseTheirIndexes) {
    db::Connection& c = z.conn();
    {
        // These rows must be committed before the table below is initialised, because each helper
        // call in it already runs prepare() on the same connection.
        db::SaveScope save(c);
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '01.03.2024' WHERE ISN = %1").arg(pzApstiprinata));
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (%1, %2, 'P-1', 10)")
                 .arg(a1)
                 .arg(pzApstiprinata));
        save.commit();
    }
    // Each case pairs a form's extra statements with index names or fragments of them, such as
    // _DATUMS, which fits several date indexes.
    struct Gadijums {
        const char* nosaukums;
        QStringList vaicajumi;
        QStringList indeksi;
    };
    const Gadijums gadijumi[] = {
        {"kases grāmatas sākuma atlikums",
         papildVaicajumi<TPrKasesGramata>(c, marts1, marts31),
         {"O_APMAKS_APMAKS_DAT"}},
        {"pa veidiem", papildVaicajumi<TPrApmaksaPaVeidiem>(c, marts1, marts31), {"O_APMAKS_APMAKS_DAT"}},
        {"pa dienām", papildVaicajumi<TPrApmaksaPaDienam>(c, marts1, marts31), {"_DATUMS"}},
        {"4. pielikums", papildVaicajumi<TPr4pielikums>(c, marts1, marts31), {"O_PRECE_ISPAVADZ"}},
        {"kavētās",
         papildVaicajumi<TPrKavetasApm>(c, marts1, marts31,
                                        [](TPrKavetasApm& f) { f.Artikuls = QStringLiteral("SODS"); }),
         {"O_PRCOUT_ISPAVOUT", "N_KLPREC_ARTIKULS", "O_PASPAV_ISKLIENT"}},
    };
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ASSERT_FALSE(g.vaicajumi.isEmpty());
        for (const QString& sql : g.vaicajumi) {
            db::Query q(c, sql);
            const QString plans = q.plan();
            EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << sql.toStdString() << "\n"
                                                              << plans.toStdString();
            // One listed name per statement is enough. The three names of the overdue report
            // belong to different statements, so demanding all of them in each plan would fail.
            bool ir = false;
            for (const QString& i : g.indeksi)
                ir = ir || plans.contains(i);
            EXPECT_TRUE(ir) << sql.toStdString() << "\n" << plans.toStdString();
        }
    }
}

} // namespace
