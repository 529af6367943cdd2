#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "reports/payment-reports/Pr4pielikumsForm.h"
#include "reports/payment-reports/PrApmaksaPaDienamForm.h"
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"
#include "reports/payment-reports/PrDeklarac1000Form.h"
#include "reports/payment-reports/PrIzdarApmForm.h"
#include "reports/payment-reports/PrKasesGramataForm.h"
#include "reports/payment-reports/PrKavetasApmForm.h"
#include "reports/payment-reports/PrRekinsVelkoraForm.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

template <class F>
QString vaicajums(db::Connection& c, const QDate& no, const QDate& lidz,
                  std::function<void(F&)> iestatit = {}) {
    F f(c);
    f.UzstaditPeriodu(no, lidz);
    if (iestatit) iestatit(f);
    f.QuickRep1.prepare();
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
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ASSERT_FALSE(g.sql.isEmpty());
        db::Query q(c, g.sql);
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(QStringLiteral("O_APMAKS_APMAKS_DAT"))) << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
        if (g.sql.contains(QStringLiteral("O_APMPAV")))
            EXPECT_TRUE(plans.contains(QStringLiteral("O_APMPAV INDEX (O_APMPAV_ISAPMAKS)")))
                << plans.toStdString();
    }
}

} // namespace
