// The E-Top order import keeps what the order says of its delivery: the day and the time of day.
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Lietotajs.h"
#include "exchange/etop/ETopDati.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Builds an order that varies only in its number and in deliverTo, which goes in as raw text so a
// case can leave out the time. Customer K-9 is not inserted by this test, and the total stays 0
// although the line costs 12.10.
QJsonObject etopPasutijums(const QString& nr, const QString& piegade) {
    return QJsonObject{
        {QStringLiteral("orderReferenceNumber"), nr},
        {QStringLiteral("orderDate"), QStringLiteral("2024-05-16T12:00:00")},
        {QStringLiteral("total"), 0},
        {QStringLiteral("deliverTo"), piegade},
        {QStringLiteral("client"), QJsonObject{{QStringLiteral("id"), QStringLiteral("K-9")}}},
        {QStringLiteral("products"), QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("VK-1")},
                                                            {QStringLiteral("amount"), 1},
                                                            {QStringLiteral("discountedPrice"), 0},
                                                            {QStringLiteral("price"), 12.10}}}}};
}

TEST(ETopPasutijumi, TheDeliveryKeepsItsTimeOfDay) {
    testlib::TestDatabase db;
    Lietotajs l{.LietotajaVards = QStringLiteral("ADMIN"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi firma = testlib::EFirma();
    // Both registrations run before the import, and the calculations get the same user the import
    // is called with.
    RegistretPrecuAprekinus(l, firma);
    RegistretPrecuSaites();
    db::Connection& c = db.conn();
    // VK-1 is the product id the order's line names, so the goods item has to stand in the
    // database before the import.
    db::Query(c, QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS7, NODOKLIS) VALUES "
                                "(97101, 'Krēsls', 'VK-1', 'VK-1', 21)"))
        .exec();
    c.shared().commitRetaining();
    // Each case pairs the shop's ISO text with the stored value written as dd.MM.yyyy HH:mm:ss.
    // ET-1 has a real time of day, ET-2 an explicit midnight and ET-3 no time at all; the last two
    // must both end at 00:00:00.
    const struct {
        const char* nr;
        const char* deliverTo;
        const char* glabats;
    } gadijumi[] = {
        {"ET-1", "2024-05-17T14:30:00", "17.05.2024 14:30:00"},
        {"ET-2", "2024-05-18T00:00:00", "18.05.2024 00:00:00"},
        // a day without its time is the day's start, not refused
        {"ET-3", "2024-05-19", "19.05.2024 00:00:00"},
    };
    // All three orders go in as one array, so a delivery text that stopped the run would also show
    // in the count of written orders.
    QJsonArray pasutijumi;
    for (const auto& g : gadijumi)
        pasutijumi << etopPasutijums(QString::fromLatin1(g.nr), QString::fromLatin1(g.deliverTo));
    ETopIestatijumi i{.veikals = QStringLiteral("https://veikals.example"), .apmaksasVeids = 110};
    // The importer's messages are kept only to explain a wrong count below.
    QStringList zinas;
    const ETopIznakums iz = ImportetETopPasutijumus(
        c, l, LasitETopPasutijumus(QJsonDocument(pasutijumi).toJson()), i,
        [&](const QString& z) { zinas << z; }, ui::noProgress());
    EXPECT_EQ(iz.ierakstiti, 3) << zinas.join(u'\n').toStdString();
    for (const auto& g : gadijumi) {
        // Read back as a date and time and compared as text down to the second: a column or a
        // conversion that kept the day alone would turn ET-1 into 17.05.2024 00:00:00 and fail.
        const QDateTime d =
            db::scalar<QDateTime>(c, QStringLiteral("SELECT DAT_PIEGADE FROM O_PASPAV WHERE NR_PAVADZ = '%1'")
                                         .arg(QLatin1String(g.nr)));
        EXPECT_EQ(d.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toStdString(), g.glabats) << g.nr;
    }
}

} // namespace
