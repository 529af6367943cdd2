// An order import killed in the middle of an order by a second workstation: every order stays either
// whole (header, lines, shipping line, buyer and import record) or absent, and the next run brings in
// the rest once each.
#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "exchange/woocommerce/WooPasutijumi.h"
#include "platform/core/Cancelled.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/NogalinamsBerns.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

const char* const kBernaDb = "ZV_WOO_BERNS_DB";
const char* const kBernaPasutijumi = "ZV_WOO_BERNA_PASUTIJUMI";

QJsonObject pasutijums(int i) {
    const QJsonObject pircejs{{"first_name", "Pircējs"},
                              {"last_name", QString::number(i)},
                              {"email", QStringLiteral("pircejs%1@piemers.lv").arg(i)},
                              {"address_1", "Iela 1"},
                              {"city", "Rīga"},
                              {"postcode", "1010"}};
    return QJsonObject{
        {"number", QStringLiteral("K%1").arg(i)},
        {"date_created", "2026-12-10T14:03:00"},
        {"payment_method", "bacs"},
        {"shipping_total", "3.00"},
        {"billing", pircejs},
        // the second line names an article not in the catalogue: the writer makes the goods item
        {"line_items", QJsonArray{QJsonObject{{"product_id", 900},
                                              {"variation_id", 0},
                                              {"sku", "X"},
                                              {"name", "Zābaki"},
                                              {"quantity", 2},
                                              {"total", "20.00"},
                                              {"total_tax", "4.20"}},
                                  QJsonObject{{"product_id", 900 + i},
                                              {"variation_id", 0},
                                              {"sku", QStringLiteral("KILL-%1").arg(i)},
                                              {"name", "Jauna prece"},
                                              {"quantity", 1},
                                              {"total", "5.00"},
                                              {"total_tax", "1.05"}}}},
        {"shipping_lines",
         QJsonArray{QJsonObject{{"method_id", "flat_rate"}, {"total", "2.48"}, {"total_tax", "0.52"}}}}};
}

QJsonArray pieciPasutijumi() {
    QJsonArray a;
    for (int i = 1; i <= 5; ++i)
        a << pasutijums(i);
    return a;
}

WooPasutijumuIestatijumi iestatijumi() {
    WooPasutijumuIestatijumi i;
    i.nodala = 1;
    i.veikalaId = QStringLiteral("https://veikals.piemers.lv");
    return i;
}

// Run only in the child process: the orders of the file the variable names, imported as the window does.
class WooImportaBerns : public BernaDarbstacija {
public:
    WooImportaBerns() : BernaDarbstacija(kBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        RegistretPrecuSaites();
        QFile f(qEnvironmentVariable(kBernaPasutijumi));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ImportetWooPasutijumus(
            *d.ZOVADE_DB, d.LietotajaDati(), QJsonDocument::fromJson(f.readAll()).array(), iestatijumi(),
            [](const QString&) {}, ui::noProgress());
    }
};

const bool bernsRegistrets = RegistretBernu<WooImportaBerns>(kBernaDb, "WooImportaBerns", "Importet");

class WooPasutijumuNogalinasana : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        RegistretPrecuSaites();
        izpildit(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL"));
        izpildit(QStringLiteral(
            "UPDATE N_KLPREC SET ARTIKULS7 = '900:0' WHERE ISN = (SELECT MIN(ISN) FROM N_KLPREC)"));
        commit();
    }
    // What is in of order i, as one line: headers, lines, import records, buyers, goods made for it.
    static QString pasutijumaStavoklis(db::Connection& c, int i) {
        const db::Params nr{{"NR", QStringLiteral("K%1").arg(i)}};
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = :NR"), nr))
            .arg(db::scalar<int>(
                c,
                QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV "
                               "WHERE P.NR_PAVADZ = :NR"),
                nr))
            .arg(db::scalar<int>(
                c, QStringLiteral("SELECT COUNT(*) FROM O_WEB_IMPORTI WHERE PASUTIJUMS = :NR"), nr))
            .arg(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE SUBSCRIBE_MAIL = :E"),
                                 {{"E", QStringLiteral("pircejs%1@piemers.lv").arg(i)}}))
            .arg(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = :A"),
                                 {{"A", QStringLiteral("KILL-%1").arg(i)}}));
    }
};

// The child is held in the header insert of the third order, where a trigger spins, and killed there.
TEST_F(WooPasutijumuNogalinasana, AnImportKilledInAnOrderLeavesOrdersWholeOrAbsentAndTheNextRunEndsIt) {
    testlib::apturetRakstot(c(), QStringLiteral("O_PASPAV"), "INSERT", 3);
    QTemporaryDir mape;
    const QString fails = mape.filePath(QStringLiteral("pasutijumi.json"));
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(pieciPasutijumi()).toJson());
    }
    auto cits = tdb.connect();
    testlib::NogalinamsBerns berns(
        QStringLiteral("WooImportaBerns.*"),
        {{QString::fromLatin1(kBernaDb), tdb.path()}, {QString::fromLatin1(kBernaPasutijumi), fails}});
    ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= 3; })) << berns.izvade();
    const qint64 pid = berns.pid();
    cits.reset();
    // the server may still be spinning in the dead workstation's statement: its attachment is ended,
    // so that the order it held is given up before the next run writes it
    {
        auto mon = tdb.connect();
        db::Query(*mon, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$REMOTE_PID = %1").arg(pid))
            .exec();
        mon->shared().commit();
    }

    auto jauns = tdb.connect();
    EXPECT_EQ(pasutijumaStavoklis(*jauns, 1), QStringLiteral("1 3 1 1 1"));
    EXPECT_EQ(pasutijumaStavoklis(*jauns, 2), QStringLiteral("1 3 1 1 1"));
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(pasutijumaStavoklis(*jauns, i), QStringLiteral("0 0 0 0 0")) << i;
    jauns.reset();

    // the next run: the two kept orders found, the three others written, each once and whole
    const WooPasutijumuIznakums iz = ImportetWooPasutijumus(
        c(), d.LietotajaDati(), pieciPasutijumi(), iestatijumi(),
        [](const QString& z) { ADD_FAILURE() << z.toStdString(); }, ui::noProgress());
    EXPECT_EQ(iz.atrasti, 2);
    EXPECT_EQ(iz.ierakstiti, 3);
    EXPECT_EQ(iz.kludaini, 0);
    auto pec = tdb.connect();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(pasutijumaStavoklis(*pec, i), QStringLiteral("1 3 1 1 1")) << i;
}

} // namespace

namespace {

// A stop asked after the second order leaves what a kill between two orders leaves: the first two
// whole, the rest absent; the next run writes only those.
TEST_F(WooPasutijumuNogalinasana, AStopFallsBetweenTwoWholeOrders) {
    ui::RecordingProgress gaita;
    gaita.cancelAfter = 2;
    EXPECT_THROW(ImportetWooPasutijumus(
                     c(), d.LietotajaDati(), pieciPasutijumi(), iestatijumi(),
                     [](const QString& z) { ADD_FAILURE() << z.toStdString(); }, gaita),
                 core::Cancelled);
    auto pec = tdb.connect();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(pasutijumaStavoklis(*pec, i),
                  i <= 2 ? QStringLiteral("1 3 1 1 1") : QStringLiteral("0 0 0 0 0"))
            << i;
    const WooPasutijumuIznakums iz = ImportetWooPasutijumus(
        c(), d.LietotajaDati(), pieciPasutijumi(), iestatijumi(), [](const QString&) {}, ui::noProgress());
    EXPECT_EQ(iz.atrasti, 2);
    EXPECT_EQ(iz.ierakstiti, 3);
}

} // namespace
