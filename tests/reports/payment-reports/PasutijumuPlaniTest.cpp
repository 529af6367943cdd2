/*
 * Checks how the database would read the order reports' queries rather than what the reports
 * print. Query texts are collected from the forms for March, either after a prepared run or
 * straight after the period is set, and gathered into one table with the index each must use. A
 * single loop then asks the connection for every text's plan and searches that plan as plain text.
 */
#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "reports/payment-reports/PrKlientPasutNepasutForm.h"
#include "reports/payment-reports/PrNeizpildPasutijumiForm.h"
#include "reports/payment-reports/PrPasutAtlikRealizForm.h"
#include "reports/payment-reports/PrPasutGadsForm.h"
#include "reports/payment-reports/PrPasutMenesisForm.h"
#include "reports/payment-reports/PrPasutSarakstiForm.h"
#include "reports/payment-reports/PrPasutTerminiForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>

namespace {

template <class F> QString pasutVaicajums(db::Connection& c, const QDate& no, const QDate& lidz) {
    F f(c);
    f.UzstaditPeriodu(no, lidz);
    // The text is read only after the session has prepared the form; the forms built directly in
    // the test are asked once their period is set.
    testlib::arSesiju(f).prepare();
    return f.Vaicajums();
}

// Every period query of the order reports reads the orders from their date index and their lines by the
// order's key; the department's issued and received quantities read their documents' date indexes; none
// walks a whole table of documents or lines.
TEST_F(ApmaksuAtskaisuTests, OrderPeriodQueriesUseTheDateIndex) {
    db::Connection& c = z.conn();
    TPrPasutAtlikRealiz atlikumi(c);
    atlikumi.UzstaditPeriodu(marts1, marts31);
    const QStringList sani = atlikumi.SanuVaicajumi();
    TPrPasutGads gads(c);
    gads.UzstaditPeriodu(marts1, marts31);
    TPrPasutMenesis dienas(c);
    dienas.UzstaditPeriodu(marts1, marts31);
    const QStringList d = dienas.DienuVaicajumi();
    struct Gadijums {
        const char* nosaukums;
        QString sql, indekss;
    };
    // The index is matched as a substring, so "O_PASPAV_" accepts any index with that prefix,
    // while "O_PASPAV_DATUMS" demands that one. List entries are picked by position, so reordering
    // a form's queries pairs them with the wrong index.
    const Gadijums gadijumi[] = {
        {"klienti", pasutVaicajums<TPrKlientPasutNepasut>(c, marts1, marts31), "O_PASPAV_"},
        {"neizpildītie", pasutVaicajums<TPrNeizpildPasutijumi>(c, marts1, marts31), "O_PASPAV_DATUMS"},
        {"ar aģentu", pasutVaicajums<TPrPasutArAgentu>(c, marts1, marts31), "O_PASPAV_DATUMS"},
        {"ar komentāru", pasutVaicajums<TPrPasutArKomentUnKl>(c, marts1, marts31), "O_PASPAV_DATUMS"},
        {"termiņi", pasutVaicajums<TPrPasutTermini>(c, marts1, marts31), "O_PASPAV_PIEGADE"},
        {"mēneši", gads.MenesuVaicajums(), "O_PASPAV_PIEGADE"},
        {"dienas", d.value(0), "O_PASPAV_PIEGADE"},
        {"dienas ar komentāru", d.value(1), "O_PASPAV_PIEGADE"},
        {"pasūtītās preces", d.value(2), "O_PASPAV_PIEGADE"},
        {"izrakstītais", sani.value(2), "O_PAVOUT_DATUMS"},
        {"saņemtais", sani.value(3), "DAT_SANEM"},
    };
    // NATURAL marks a table read without an index. Only names starting with O_ count, so "N_KLIENT
    // NATURAL" passes.
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // QStringList::value gives an empty string past the list's end, so a missing query stops
        // the test here.
        ASSERT_FALSE(g.sql.isEmpty());
        db::Query q(c, g.sql);
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(g.indekss)) << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
        if (g.sql.contains(QStringLiteral("JOIN O_PASPRC")))
            EXPECT_TRUE(plans.contains(QStringLiteral("O_PASPRC INDEX (O_PASPRC_ISPASPAV)")))
                << plans.toStdString();
    }
}

} // namespace
