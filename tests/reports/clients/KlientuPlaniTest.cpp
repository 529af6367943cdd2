#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrKlBilanceForm.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrKlSalAktsShortForm.h"
#include "reports/clients/PrLigumuForms.h"
#include "reports/clients/PrNorPircSummariForm.h"
#include "reports/clients/PrNorekArPircStruktForm.h"
#include "reports/clients/PrNorekinsArPircForm.h"
#include "reports/clients/PrNorekinsArPircHalvecForm.h"
#include "reports/clients/PrPavUnApmForm.h"
#include "reports/clients/PrPirktspPaMenesiemForm.h"
#include "reports/clients/PrZurnals6IzverstForm.h"
#include "reports/clients/PrZurnals6SummForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

template <class F> QString Vaicajums(db::Connection& c, const std::function<void(F&)>& iestatit = {}) {
    F f(c);
    if (iestatit) iestatit(f);
    f.UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    testlib::arSesiju(f).prepare();
    return f.Vaicajums();
}

// Every period query of the client reports reaches the documents through an index (a client's, a date's
// or a key's), never by reading a whole table of documents.
TEST_F(KlientuTests, PeriodQueriesUseIndexes) {
    const std::pair<const char*, std::function<QString()>> vaicajumi[] = {
        {"PrNorekinsArPirc", [this] { return Vaicajums<TPrNorekinsArPirc>(z.conn()); }},
        {"PrNorPircSummari", [this] { return Vaicajums<TPrNorPircSummari>(z.conn()); }},
        {"PrNorekArPircStrukt", [this] { return Vaicajums<TPrNorekArPircStrukt>(z.conn()); }},
        {"PrNorekinsArPircHalvec", [this] { return Vaicajums<TPrNorekinsArPircHalvec>(z.conn()); }},
        {"PrPavUnApm", [this] { return Vaicajums<TPrPavUnApm>(z.conn()); }},
        {"PrPavUnApmIzversta", [this] { return Vaicajums<TPrPavUnApmIzversta>(z.conn()); }},
        {"PrZurnals6Summ", [this] { return Vaicajums<TPrZurnals6Summ>(z.conn()); }},
        {"PrZurnals6Izverst", [this] { return Vaicajums<TPrZurnals6Izverst>(z.conn()); }},
        {"PrKlBilance", [this] { return Vaicajums<TPrKlBilance>(z.conn()); }},
        {"PrKlSalAkts", [this] { return Vaicajums<TPrKlSalAkts>(z.conn()); }},
        {"PrKlSalAkts valūtā",
         [this] { return Vaicajums<TPrKlSalAkts>(z.conn(), [](TPrKlSalAkts& f) { f.AktsValuta = true; }); }},
        {"PrKlSalAktsShort", [this] { return Vaicajums<TPrKlSalAktsShort>(z.conn()); }},
        {"PrPirktspPaMenesiem", [this] { return Vaicajums<TPrPirktspPaMenesiem>(z.conn()); }},
        {"PrPirktspPaMenesiem rindās",
         [this] {
             return Vaicajums<TPrPirktspPaMenesiem>(z.conn(), [](TPrPirktspPaMenesiem& f) {
                 f.CenuBaze = 4;
                 f.NemtVeraAtgriesanu = true;
             });
         }},
        {"PrLigumuAnalize", [this] { return Vaicajums<TPrLigumuAnalize>(z.conn()); }},
    };
    static const QRegularExpression pilnaTabula(
        QStringLiteral("\\b(O_PAVOUT|O_PAVADZ|O_APMAKS|O_ATGPAV|O_APMPAV|"
                       "O_ATGSADAL|O_PRCOUT) NATURAL"));
    for (const auto& [vards, vaicajums] : vaicajumi) {
        SCOPED_TRACE(vards);
        const QString sql = vaicajums();
        ASSERT_FALSE(sql.isEmpty());
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        if (qEnvironmentVariableIsSet("PLANI")) std::cerr << vards << "\n" << plans.toStdString() << "\n";
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}

// The purchasing power's twelve month columns are summed over one row per buyer and month: the period's
// documents (or lines) are read inside the grouping per buyer and month (Z), itself inside the buyers'
// columns (Y) and their row (X). Summed straight over every line, the thirteen sums of each line took
// half again the engine's time of the year.
TEST_F(KlientuTests, PurchasingPowerSumsMonthsBeforeColumns) {
    for (const int cenuBaze : {2, 4}) {
        SCOPED_TRACE(cenuBaze);
        const QString sql = Vaicajums<TPrPirktspPaMenesiem>(
            z.conn(), [cenuBaze](TPrPirktspPaMenesiem& f) { f.CenuBaze = cenuBaze; });
        const QString plans = db::Query(z.conn(), sql).plan();
        EXPECT_TRUE(plans.contains(QLatin1String("X Y Z D INDEX"))) << plans.toStdString();
    }
}

} // namespace
