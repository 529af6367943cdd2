// The four shop connectors' order imports on two workstations and when a workstation dies in the
// middle: a child process takes in five orders and is held while the third order's header is being
// written; the same import started here meanwhile is refused; the child killed there, a rerun writes
// the three that are missing, and every order stands once with its line.
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/Lietotajs.h"
#include "exchange/etop/ETopDati.h"
#include "exchange/facepalm/FacepalmDati.h"
#include "exchange/prestashop/PrestaShopDati.h"
#include "exchange/shopify/ShopifyDati.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/OtraDarbaVieta.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The two environment variables carry the database path and the shop key from the parent test to
// the child process. The first also tells a process that it is the child.
const char* const kBernaDb = "ZV_VEIKALI_PARTRAUKSANA_DB";
const char* const kBernaVeikals = "ZV_VEIKALI_PARTRAUKSANA_VEIKALS";
const QString kAdrese = QStringLiteral("https://veikals.example");
// Must stay at 3 or more, because the child is held at its third header. The number n of an order
// is also the quantity on its line.
const int kSkaits = 5;

// Runs the statements in order and commits once at the end. The commit matters because the child
// process attaches with a connection of its own and would not see uncommitted rows. The text is
// read as UTF-8 for the Latvian letters.
void izpildit(db::Connection& c, std::initializer_list<const char*> sql) {
    for (const char* s : sql)
        db::Query(c, QString::fromUtf8(s)).exec();
    c.shared().commitRetaining();
}

// One department (its zones hold the E-Top store 17), one goods item every shop's line names, the
// E-Top buyer.
void veikalaDati(db::Connection& c) {
    // The fixed key 9701 is the department the other shops' settings name, while E-Top orders
    // carry store 17. UPDATE OR INSERT lets this work whether or not a row with that key exists.
    izpildit(c, {"UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, WEB_ZONE_ID) VALUES (9701, 'Veikals', '17') "
                 "MATCHING (ISN)",
                 "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS2, ARTIKULS7, NODOKLIS) VALUES "
                 "(97001, 'Krēsls', 'VK-1', '44001', 'VK-1', 21)",
                 "INSERT INTO N_KLIENT (ISKLGRUPA, GNOS, IDKODS, PIRCEJS, ISBANKA) VALUES (1, 'Ābele SIA', "
                 "'K-9', 'T', 1)"});
}

// The first two letters of the shop key in capitals, then the number: shopify and 3 give SH-3,
// etop and 3 give ET-3.
QString numurs(const QString& veikals, int n) {
    return veikals.left(2).toUpper() + QStringLiteral("-%1").arg(n);
}

// The line names the goods by variant 44001, the value the seeded item holds in ARTIKULS2, not by
// VK-1 as the other shops do. The price is text here and a number in the Facepalm and E-Top
// orders.
QJsonArray shopify() {
    QJsonArray r;
    for (int n = 1; n <= kSkaits; ++n)
        r << QJsonObject{{QStringLiteral("id"), 820000 + n},
                         {QStringLiteral("order_number"), numurs(QStringLiteral("shopify"), n)},
                         {QStringLiteral("email"), QStringLiteral("anna@example.lv")},
                         {QStringLiteral("created_at"), QStringLiteral("2024-05-02T10:00:00+03:00")},
                         {QStringLiteral("shipping_address"),
                          QJsonObject{{QStringLiteral("name"), QStringLiteral("Anna Kalna")},
                                      {QStringLiteral("city"), QStringLiteral("Rīga")}}},
                         {QStringLiteral("line_items"),
                          QJsonArray{QJsonObject{{QStringLiteral("variant_id"), 44001},
                                                 {QStringLiteral("title"), QStringLiteral("Krēsls")},
                                                 {QStringLiteral("price"), QStringLiteral("12.10")},
                                                 {QStringLiteral("quantity"), n}}}}};
    return r;
}

QJsonArray facepalm() {
    QJsonArray r;
    for (int n = 1; n <= kSkaits; ++n)
        r << QJsonObject{{QStringLiteral("name"), numurs(QStringLiteral("facepalm"), n)},
                         {QStringLiteral("updated_at"), QStringLiteral("2024-05-02 10:00:00")},
                         {QStringLiteral("user"),
                          QJsonObject{{QStringLiteral("name"), QStringLiteral("Ilze Ozola")},
                                      {QStringLiteral("email"), QStringLiteral("ilze@example.lv")}}},
                         {QStringLiteral("data"),
                          QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("VK-1")},
                                                 {QStringLiteral("name"), QStringLiteral("Krēsls")},
                                                 {QStringLiteral("price"), 12.10},
                                                 {QStringLiteral("quantity"), n}}}}};
    return r;
}

// The total follows the quantity, so order 3 says 36.30 for 3 pieces at 12.10. The client id K-9
// is the IDKODS of the seeded buyer.
QJsonArray etop() {
    QJsonArray r;
    for (int n = 1; n <= kSkaits; ++n)
        r << QJsonObject{
            {QStringLiteral("orderReferenceNumber"), numurs(QStringLiteral("etop"), n)},
            {QStringLiteral("storeId"), 17},
            {QStringLiteral("orderDate"), QStringLiteral("2024-05-16T12:00:00")},
            {QStringLiteral("total"), 12.10 * n},
            {QStringLiteral("paymentDate"), QStringLiteral("0001-01-01T00:00:00")},
            {QStringLiteral("client"), QJsonObject{{QStringLiteral("id"), QStringLiteral("K-9")}}},
            {QStringLiteral("products"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("VK-1")},
                                    {QStringLiteral("amount"), n},
                                    {QStringLiteral("discountedPrice"), 0},
                                    {QStringLiteral("price"), 12.10},
                                    {QStringLiteral("allowReplacement"), true}}}}};
    return r;
}

// The shop's web-service answers of order n, its customer and the customer's address.
QByteArray prestaPasutijums(int n) {
    // One arg call fills both places of %1, so order 4 has id 4 and quantity 4. The price is net:
    // 10 with 21 % VAT is the 12.10 of the other shops.
    return QStringLiteral(
               "<?xml version=\"1.0\"?><prestashop xmlns:xlink=\"http://www.w3.org/1999/xlink\"><order>"
               "<id><![CDATA[%1]]></id><id_customer><![CDATA[7]]></id_customer><current_state><![CDATA[5]]>"
               "</current_state><delivery_date><![CDATA[2024-06-03 00:00:00]]></delivery_date><date_add>"
               "<![CDATA[2024-06-01 09:00:00]]></date_add><associations><order_rows><order_row><id>1</id>"
               "<product_quantity><![CDATA[%1]]></product_quantity><product_name><![CDATA[Krēsls]]>"
               "</product_name><product_reference><![CDATA[VK-1]]></product_reference><unit_price_tax_excl>"
               "<![CDATA[10]]></unit_price_tax_excl></order_row></order_rows></associations></order></"
               "prestashop>")
        .arg(n)
        .toUtf8();
}
// Customer 7 is the id_customer of every order above, and the e-mail is the one importet looks the
// customer up by.
const QByteArray kPrestaPircejs =
    "<?xml version=\"1.0\"?><prestashop><customer><id>7</id><lastname>Liepa</lastname>"
    "<firstname>Marta</firstname><email>marta@example.lv</email></customer></prestashop>";
const QByteArray kPrestaAdrese =
    "<?xml version=\"1.0\"?><prestashop><address><id>7</id><address1>Lazdu iela 9</address1>"
    "<city>Jelgava</city></address></prestashop>";

// Takes in the five orders of `veikals` as its window does: the writer of the connector, or (the
// PrestaShop shop answers one order at a time) each order not in yet.
void importet(db::Connection& c, const Lietotajs& l, const QString& veikals) {
    // Messages are dropped; the tests judge the import by the rows it leaves and by the refusal it
    // raises.
    const auto kluss = [](const QString&) {};
    if (veikals == QLatin1String("shopify")) {
        ShopifyPasutijumuIestatijumi i{.nodala = 9701, .nokPvn = 21, .veikals = kAdrese};
        ImportetShopifyPasutijumus(
            c, l,
            LasitShopifyPasutijumus(
                QJsonDocument(QJsonObject{{QStringLiteral("orders"), shopify()}}).toJson()),
            i, kluss, kluss, ui::noProgress());
    } else if (veikals == QLatin1String("facepalm")) {
        FacepalmIestatijumi i{.nodala = 9701, .nokPvn = 21, .veikals = kAdrese};
        ImportetFacepalmPasutijumus(c, l, LasitFacepalmPasutijumus(QJsonDocument(facepalm()).toJson()), i,
                                    kluss, kluss, kluss, ui::noProgress());
    } else if (veikals == QLatin1String("etop")) {
        ETopIestatijumi i{.veikals = kAdrese, .apmaksasVeids = 110};
        ImportetETopPasutijumus(c, l, LasitETopPasutijumus(QJsonDocument(etop()).toJson()), i, kluss,
                                ui::noProgress());
    } else {
        // Any key not matched above lands here, so a new shop needs its own branch or it would
        // silently test PrestaShop again.
        PrestaShopIestatijumi i{.nodala = 9701, .nokPvn = 21, .veikals = kAdrese};
        // The check for an order already in is made here, order by order, which is what lets a
        // rerun pass over the finished ones. The customer is looked up anew for each order, so one
        // added by an earlier order can be found.
        for (int n = 1; n <= kSkaits; ++n)
            if (!PrestaShopJauIr(c, kAdrese, n))
                ImportetPrestaShopPasutijumu(c, l, n, LasitPrestaShopXml(prestaPasutijums(n)),
                                             LasitPrestaShopXml(kPrestaPircejs),
                                             LasitPrestaShopXml(kPrestaAdrese),
                                             PrestaShopKlients(c, QStringLiteral("marta@example.lv")), i);
    }
}

// Parent and child import with the same full rights, so a refusal in the test cannot come from a
// missing right.
Lietotajs admins() {
    return Lietotajs{.LietotajaVards = QStringLiteral("ADMIN"),
                     .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
}

// Run only in the child process: the import into the database the variable names (on the parent's server).
class PartrauktaImporta : public ::testing::Test {
public:
    // Repeats the registrations of the parent's SetUp, because a new process starts without them.
    // The data is not seeded again: the parent has already committed it to the database attached
    // here.
    void TestBody() override {
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        db::ConnectParams p;
        p.database = qEnvironmentVariable(kBernaDb);
        p.charset = QStringLiteral("UTF8");
        auto c = db::Connection::attach(p);
        importet(*c, l, qEnvironmentVariable(kBernaVeikals));
    }
    Lietotajs l = admins();
    FirmasIestatijumi firma = testlib::EFirma();
};

// Registers the child's test while static objects are initialised, which is before RUN_ALL_TESTS,
// as GoogleTest demands. In an ordinary run the variable is empty and the test does not exist, so
// it cannot run by accident. GoogleTest deletes the object the factory returns; the bool only
// gives the initialiser something to set.
const bool bernsRegistrets = [] {
    if (qEnvironmentVariableIsEmpty(kBernaDb)) return false;
    ::testing::RegisterTest("PartrauktaImporta", "Importet", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new PartrauktaImporta; });
    return true;
}();

// The parameter is the shop key that importet and numurs understand. Each shop gets a fresh
// fixture, with its own database object and newly seeded data.
class PasutijumuPartrauksana : public ::testing::TestWithParam<const char*> {
protected:
    // The seed is committed inside veikalaDati, so it is visible before any child process
    // attaches.
    void SetUp() override {
        RegistretPrecuAprekinus(l, firma);
        RegistretPrecuSaites();
        veikalaDati(db.conn());
    }
    int skaits(const QString& s) { return db::scalar<int>(db.conn(), s); }
    testlib::TestDatabase db;
    Lietotajs l = admins();
    FirmasIestatijumi firma = testlib::EFirma();
};

// Two workstations at once: while the first writes the third order, the second is refused by the
// shop import's lock and writes nothing; the first killed there leaves its first two orders whole.
TEST_P(PasutijumuPartrauksana, ASecondWorkstationIsRefusedAndAKilledFirstIsFinishedByARerun) {
    const QString veikals = QLatin1String(GetParam());
    db::Connection& c = db.conn();
    // the third order's header spins in the database until the child is killed there
    const testlib::OtrasDarbaVietasIznakums otra = testlib::OtraDarbaVieta(
        db, QStringLiteral("O_PASPAV"), "INSERT", 3, QStringLiteral("PartrauktaImporta.*"),
        {{QString::fromLatin1(kBernaDb), db.path()}, {QString::fromLatin1(kBernaVeikals), veikals}}, [&] {
            // Runs here while the child is held and is expected to throw. Coming back normally
            // leads to the marker text, which makes the check of the refusal below fail with a
            // readable reason.
            importet(c, l, veikals);
            return QStringLiteral("(taken in, not refused)");
        });
    // Stops the test if the child was never held at the third header, since the counts below would
    // then prove nothing; the child's output is shown instead.
    ASSERT_TRUE(otra.turets) << otra.izvade;
    EXPECT_TRUE(otra.teksts.startsWith(testlib::kCitaDarbaVieta)) << otra.teksts.toStdString();
    // the two orders before the kill stand whole; nothing of the third
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")), 2);

    // The same five orders again on the parent's connection. Orders 1 and 2 must be recognised as
    // already in and 3 to 5 written, which also needs the killed child's lock to be gone.
    importet(c, l, veikals);
    // numurs with 0 gives SH-0, and cutting the last character leaves the prefix SH-. PrestaShop
    // orders are stored under the bare shop id, so their prefix is empty and order 3 is looked for
    // as 3.
    const QString prefikss =
        veikals == QLatin1String("prestashop") ? QString() : numurs(veikals, 0).chopped(1);
    for (int n = 1; n <= kSkaits; ++n) {
        const QString nr = prefikss + QString::number(n);
        EXPECT_EQ(skaits(QStringLiteral(
                             "SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T' AND NR_PAVADZ = '%1'")
                             .arg(nr)),
                  1)
            << nr.toStdString();
        // The quantity ties the line to its order: order 4 must have exactly one line of 4 pieces.
        // A count of 0 means a header without its line, 2 a line written twice.
        EXPECT_EQ(skaits(QStringLiteral(
                             "SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                             "P.WEB_PASUTIJUMS = 'T' AND P.NR_PAVADZ = '%1' AND R.DAUDZUMS = %2")
                             .arg(nr)
                             .arg(n)),
                  1)
            << nr.toStdString();
    }
    // The loop looks only for the expected numbers; this total also catches an order stored under
    // some other number.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")), kSkaits);
    // and one more run writes nothing
    importet(c, l, veikals);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")), kSkaits);
}

// The shop key becomes the end of the test's name, so it may hold only characters GoogleTest
// accepts there; a hyphen, for example, would not do.
INSTANTIATE_TEST_SUITE_P(Veikali, PasutijumuPartrauksana,
                         ::testing::Values("shopify", "facepalm", "etop", "prestashop"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace
