// The shop connection and the stock into an OpenCart database, against a real MariaDB server with
// the shop's tables under a prefix: the address and prefix rules, both passes dumped against kept
// dumps in both layouts (plain, all-goods mode with grouping), a second run that inserts nothing,
// and a shop error half-way that still leaves the shop open.
#include "exchange/eshop/opencart/OcAtlikumi.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/core/Error.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

using namespace octest;

// Each refusal is told apart by its error text where that matters, so those cases use try and
// catch. ADD_FAILURE marks the case where nothing was thrown.
TEST(OcSavienojums, AddressSplitsAtTheFirstColonAndBadPrefixesAreRefused) {
    // Only the first colon splits, so h:1:2 gives the server h and the port text 1:2, which the
    // split passes on as it stands. No colon and a colon at the end both give an empty port.
    const struct {
        const char* adrese;
        const char* serveris;
        const char* ports;
    } adreses[] = {{"192.168.0.1:3306", "192.168.0.1", "3306"},
                   {"veikals.lv", "veikals.lv", ""},
                   {"10.0.0.2:", "10.0.0.2", ""},
                   {"h:1:2", "h", "1:2"}};
    for (const auto& a : adreses) {
        const OcAdrese r = SadalitOcAdresi(QString::fromUtf8(a.adrese));
        EXPECT_EQ(r.serveris, QString::fromUtf8(a.serveris)) << a.adrese;
        EXPECT_EQ(r.ports, QString::fromUtf8(a.ports)) << a.adrese;
    }
    // An empty prefix is valid and means tables without one; the stock test below runs two of its
    // shops that way.
    for (const char* p : {"", "oc_", "Shop1_"})
        EXPECT_TRUE(DerigsOcPrefikss(QString::fromUtf8(p))) << p;
    // The prefix becomes part of table names inside SQL text, so a hyphen, a space, a backquote
    // and a letter outside ASCII are each refused.
    for (const char* p : {"oc-", "oc_ product", "x`; DROP TABLE y; --", "ā_"})
        EXPECT_FALSE(DerigsOcPrefikss(QString::fromUtf8(p))) << p;
    // refused before it connects: no server listens on port 1
    OcIestatijumi i = iestatijumi(QStringLiteral("oc`"));
    i.adrese = QStringLiteral("127.0.0.1:1");
    try {
        OcSavienojums::Pieslegties(i);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("MySQL datu bāzes prefiksā"))) << e.message().toStdString();
    }
    // Every case starts from fresh settings, so just one value is wrong at a time.
    i = iestatijumi(QStringLiteral("oc_"));
    i.adrese += QLatin1Char('x');
    EXPECT_THROW(OcSavienojums::Pieslegties(i), core::Error);
    i = iestatijumi(QStringLiteral("oc_"));
    i.parole = QStringLiteral("nepareiza");
    try {
        OcSavienojums::Pieslegties(i);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Pieslēgties pie OpenChart 2/3 datu bāzes neizdevās !!!")));
        // The password looked for is the one just tried. It must stay out of both the message and
        // the detail, since either may be shown or logged.
        EXPECT_FALSE(e.message().contains(QStringLiteral("nepareiza")));
        EXPECT_FALSE(e.detail().contains(QStringLiteral("nepareiza")));
    }
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("shop1_")));
    // T puts the prefix before the name and quotes order, which without a prefix would be a
    // reserved word of SQL.
    EXPECT_EQ(s->T(u"product"), QStringLiteral("shop1_product"));
    EXPECT_EQ(s->T(u"order"), QStringLiteral("`shop1_order`"));
}

// Departments 9001 (shop 31), 9002 (shop 32) and 9003 (no shop number); goods 9101 and 9102 share
// a 7th article, 9103 has no stock, 9104 is held back, 9105 has a negative stock.
void musuDati(db::Connection& c) {
    // The goods already there are held back first, so the new rows decide the result. Goods 9101
    // have 2 + 3 = 5 over two departments, and 9102 add 0.5 under the same 7th article KR. The
    // code ' 32' has a leading space on purpose, and goods 9105 have an attribute without a group
    // number. The departments may exist already, hence the update or insert by ISN.
    izpildit(c, {
        "DELETE FROM O_TEKATLIK", "DELETE FROM O_ATRIBUTI", "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'",
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, E_SHOP_KODS) VALUES (9001, 'Rīgas noliktava', '31') MATCHING (ISN)",
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, E_SHOP_KODS) VALUES (9002, 'Cēsu veikals', ' 32') MATCHING (ISN)",
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, E_SHOP_KODS) VALUES (9003, 'Bez koda', '') MATCHING (ISN)",
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS7, WEB_NESUTIT) VALUES (9101, 'Krēsls sarkans', 'K1', 'KR', 'F')",
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS7) VALUES (9102, 'Krēsls zils', 'K2', 'KR')",
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, WEB_NESUTIT) VALUES (9103, 'Galds', 'G1', 'F')",
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, WEB_NESUTIT) VALUES (9104, 'Slēpts', 'S1', 'T')",
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, WEB_NESUTIT) VALUES (9105, 'Lampa', 'L1', 'F')",
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9101, 9001, 2)",
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9101, 9002, 3)",
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9102, 9001, 0.5)",
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9104, 9001, 4)",
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9105, 9002, -3)",
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (9105, 9003, 6)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9201, 9101, 'Krāsa', '5', 'Sarkans', 1)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9202, 9102, 'Krāsa', '5', 'Zils', 1)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9203, 9105, 'Krāsa', '', 'x', 1)",
    });
}

// The shop's product numbers are the goods' own ISN. Products 9103 and 9104 start with the
// quantities 7 and 9, although the system has no stock for the first and holds back the second, so
// the dump shows what the run does to each. Only option 5 is on the products here; rows of the
// stock option 20 can come only from the run.
void veikals(const QString& prefikss, int versija) {
    jaunsVeikals(prefikss, versija, QStringLiteral(
        "INSERT INTO P_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv'), (2, 'English', 'en');\n"
        "INSERT INTO P_product (product_id, model, quantity) VALUES (9101, 'K1', 0), (9102, 'K2', 0), (9103, 'G1', 7), "
        "(9104, 'S1', 9), (9105, 'L1', 0);\n"
        "INSERT INTO P_product_option (product_option_id, product_id, option_id, value, required) VALUES "
        "(1, 9101, 5, '', 1), (2, 9102, 5, '', 1);\n"
        "INSERT INTO P_product_option_value (product_option_value_id, product_option_id, product_id, option_id, "
        "option_value_id, quantity, subtract, price, price_prefix, points, points_prefix, weight, weight_prefix) VALUES "
        "(1, 1, 9101, 5, 51, 0, 1, 0, '+', 0, '+', 0, '+'), (2, 2, 9102, 5, 52, 0, 1, 0, '+', 0, '+', 0, '+');\n"));
}

// The setting table is among them, so the dump also holds the maintenance value as the run leaves
// it.
const QStringList kTabulas{"setting", "product", "product_option", "product_option_value", "option_value",
                           "option_value_description"};

QString izgaztuve(const QString& prefikss) {
    QStringList t;
    for (const QString& n : kTabulas)
        t << prefikss + n;
    QString d = serveris().dump(t);
    // The prefix is cut only right after a backquote, so `shop1_product` becomes `product` while
    // the same letters inside a value stay. An empty prefix changes nothing. This lets shops with
    // different prefixes share one kept dump.
    return d.replace(QLatin1Char('`') + prefikss, QStringLiteral("`"));
}

TEST(OcAtlikumi, BothPassesInBothLayoutsThenASecondRunInsertsNothing) {
    testlib::TestDatabase db;
    musuDati(db.conn());
    // Each kept dump serves two cases that differ in both layout and prefix, so a result that
    // depends on either fails one of the pair.
    const struct {
        int versija;
        const char* prefikss;
        bool visas, grupet;
        const char* golden;
    } gadijumi[] = {
        {2, "oc_", false, false, "tests/exchange/eshop/opencart/atlikumi_parasti.dump"},
        {3, "", false, false, "tests/exchange/eshop/opencart/atlikumi_parasti.dump"},
        {3, "shop1_", true, true, "tests/exchange/eshop/opencart/atlikumi_visas_grupetas.dump"},
        {2, "", true, true, "tests/exchange/eshop/opencart/atlikumi_visas_grupetas.dump"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(std::string(g.golden) + " " + g.prefikss + " " + std::to_string(g.versija));
        const QString pref = QString::fromUtf8(g.prefikss);
        // The shop is made anew for each case, while the system's database is shared by all four,
        // so a send that changed the stock data there would upset the cases after it.
        veikals(pref, g.versija);
        auto s = OcSavienojums::Pieslegties(iestatijumi(pref));
        OcAtlikumuIestatijumi i;
        // Department 9003 has no shop number and is listed all the same, with the stock 6 of goods
        // 9105 in it.
        i.nodalas = {9001, 9002, 9003};
        i.visasPreces = g.visas;
        i.grupetPec7 = g.grupet;
        // The spaces around the number must not matter; the next test shows that other text after
        // the digits is refused.
        i.atlikumaOpcija = QStringLiteral(" 20 ");
        QStringList zinas, kludas;
        OcAtlikumuSaites saites;
        saites.zina = [&](const QString& t) { zinas << t; };
        saites.kluda = [&](const QString& t) { kludas << t; };
        // the shop is in maintenance while the run writes
        serveris().sql(QStringLiteral("CREATE TRIGGER %1mer BEFORE UPDATE ON %1product FOR EACH ROW SET NEW.model = "
                                      "CONCAT(NEW.model, (SELECT IF(value = '1', '', '!') FROM %1setting WHERE `key` = "
                                      "'config_maintenance'))")
                           .arg(pref));
        Klusa k;
        SutitAtlikumusOc(db.conn(), testlib::administrators(), *s, i, saites, k);
        // The list is compared whole and in order: the totals go first, then the stock by
        // department.
        EXPECT_EQ(zinas, (QStringList{"Kopējie atlikumi aizsūtīti", "Sāku atlikumu sūtīšanu pa nodaļām ...",
                                      "Atlikumi pa nodaļām iesūtīti"}));
        EXPECT_TRUE(kludas.isEmpty());
        // An update made outside maintenance would have left its mark in the data, turning model
        // K1 into K1!, and the kept dump would no longer match. Dropping the trigger does not
        // remove such marks.
        serveris().sql(QStringLiteral("DROP TRIGGER %1mer").arg(pref));
        const QString pirma = izgaztuve(pref);
        EXPECT_TRUE(testlib::matchesGolden(pirma, QString::fromUtf8(g.golden)));
        // Comparing the whole dump, not just row counts, also catches a second run that changes a
        // value or replaces a row with one of another number.
        SutitAtlikumusOc(db.conn(), testlib::administrators(), *s, i, saites, k);
        EXPECT_EQ(izgaztuve(pref), pirma);
    }
}

// The steps use one shop and one settings object in turn, so their order matters: the stock option
// is first empty, then bad, then 20, and each trigger must be gone before the next step that it
// would stop.
TEST(OcAtlikumi, NoStockOptionEndsAfterTheTotalsAndAShopErrorLeavesTheShopOpen) {
    testlib::TestDatabase db;
    musuDati(db.conn());
    veikals(QStringLiteral("oc_"), 3);
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcAtlikumuIestatijumi i;
    i.nodalas = {9001, 9002};
    QStringList zinas;
    OcAtlikumuSaites saites;
    saites.zina = [&](const QString& t) { zinas << t; };
    Klusa k;
    SutitAtlikumusOc(db.conn(), testlib::administrators(), *s, i, saites, k);
    // An empty stock option is not an error: the run ends normally after the totals and says why.
    EXPECT_EQ(zinas, (QStringList{"Kopējie atlikumi aizsūtīti",
                                  "Nav ievadīts atlikuma atribūts, atlikumus pa nodaļām nesūtām"}));
    // These are the two rows the shop was made with, so no department row was added.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_option_value")).trimmed(), "2");
    // a stock option that is not a number is refused before the shop is touched
    i.atlikumaOpcija = QStringLiteral("20; DELETE");
    // The bad option is expected as core::Error, the type used for settings that are refused,
    // while an error from the shop itself is expected as db::Error below.
    EXPECT_THROW(SutitAtlikumusOc(db.conn(), testlib::administrators(), *s, i, saites, k), core::Error);
    // the shop refuses an update half-way: the error goes on, the maintenance mode is off again
    i.atlikumaOpcija = QStringLiteral("20");
    // The body of the trigger has semicolons of its own, so the delimiter is changed around it. A
    // BEFORE UPDATE trigger fires for a matched row even when its values stay the same, so it
    // still refuses goods 9105 although the first run has already sent the totals.
    serveris().sql(QStringLiteral("DELIMITER //\nCREATE TRIGGER atteikt BEFORE UPDATE ON oc_product FOR EACH ROW "
                                  "BEGIN IF NEW.product_id = 9105 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                  "'atteikts'; END IF; END//\nDELIMITER ;\n"));
    EXPECT_THROW(SutitAtlikumusOc(db.conn(), testlib::administrators(), *s, i, saites, k), db::Error);
    // The value is read after the exception has left the run, so the maintenance mode has to be
    // ended on the error path as well as on the normal one.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(),
              "0");
    // with the box ticked the run never touches the setting table
    serveris().sql(QStringLiteral("DROP TRIGGER atteikt; CREATE TRIGGER sargs BEFORE UPDATE ON oc_setting FOR EACH ROW "
                                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'setting'"));
    // The choice belongs to the connection's settings, not to those of the stock run, so a second
    // connection is needed. The trigger refuses each update of a setting row, and a run that still
    // switched the maintenance mode by an update would throw.
    OcIestatijumi bez = iestatijumi(QStringLiteral("oc_"));
    bez.neliktServisaRezimu = true;
    auto s2 = OcSavienojums::Pieslegties(bez);
    EXPECT_NO_THROW(SutitAtlikumusOc(db.conn(), testlib::administrators(), *s2, i, saites, k));
    serveris().sql(QStringLiteral("DROP TRIGGER sargs"));
}

} // namespace
