// Customers into the shop: an empty shop numbers from 2 with a group of each customer's own and a
// description per language; web names, the client's name when there are none and its cut to 32;
// the country by the trimmed code or 0; a long name cut to the shop's 32 in the address too; the password rule (a plain PIN stored as hash:salt first,
// the shop form kept, an empty one a random password); a known e-mail or none skipped; a second run
// creates nothing.
#include "exchange/eshop/opencart/OcKlienti.h"
#include "common/helpers/Kodi.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

using namespace octest;

QString pinkods(db::Connection& c, int k) {
    db::Query q(c, QStringLiteral("SELECT PINKODS FROM N_KLIENT WHERE ISN = :K"));
    q.setParam(u"K", k);
    q.open();
    return q.field(0).asString();
}

TEST(OcKlienti, NewCustomersWithOwnGroupsAndHashedPasswords) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    const QString garss = QStringLiteral("Sabiedrība ar ierobežotu atbildību Ozols"); // 40 characters
    ASSERT_EQ(garss.size(), 40);
    izpildit(c, {"UPDATE N_KLIENT SET E_KLIENTS = 'F'",
                 "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS, PINKODS, VALSTS_KODS, ADRESE, PILSETA, TELEFONS) "
                 "VALUES (9701, 'Anna SIA', 'T', 'T', 'slepens', ' LV ', 'Liela iela 1', 'Rīga', '')",
                 QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS, PINKODS, VALSTS_KODS) VALUES "
                                "(9702, '%1', 'T', 'T', 'aaaabbbbccccddddeeeeffff0000111122223333:123456789', 'XX')")
                     .arg(garss),
                 "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS) VALUES (9703, 'Jānis', 'T', 'T')",
                 "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS, PINKODS) VALUES (9704, 'Otra Anna', 'T', 'T', 'x')",
                 "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS) VALUES (9705, 'Bez pasta', 'T', 'T')",
                 "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, E_KLIENTS) VALUES (9706, 'Nav pircējs', 'F', 'T')",
                 "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1, WEB_FIRSTNAME, TELEFONS1, WEB_ZONE_ID) VALUES "
                 "(9711, 9701, 'anna@veikals.lv', ' Anna ', '2000', 7)",
                 "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1) VALUES (9712, 9702, 'ozols@veikals.lv')",
                 "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1) VALUES (9713, 9703, 'janis@veikals.lv')",
                 "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1) VALUES (9714, 9704, 'anna@veikals.lv')",
                 "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1) VALUES (9715, 9705, '')",
                 "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1) VALUES (9716, 9706, 'nav@veikals.lv')"});
    jaunsVeikals(QStringLiteral("oc_"), 2, QStringLiteral(
        "INSERT INTO P_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv'), (3, 'English', 'en');\n"
        "INSERT INTO P_country (country_id, name, iso_code_2, iso_code_3) VALUES (117, 'Latvija', 'LV', 'LVA');\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    QStringList kludas;
    OcKlientuSaites saites;
    saites.kluda = [&](const QString& t) { kludas << t; };
    Klusa g;
    EXPECT_EQ(SutitKlientusOc(c, testlib::administrators(), *s, QDate(2026, 12, 15), saites, g), 3);
    EXPECT_TRUE(kludas.isEmpty()) << kludas.join('\n').toStdString();
    EXPECT_EQ(serveris().sql(QStringLiteral(
                  "SELECT customer_id, customer_group_id, firstname, lastname, email, address_id, telephone, date_added, "
                  "code FROM oc_customer ORDER BY customer_id")),
              QStringLiteral("2\t2\tAnna\t\tanna@veikals.lv\t1\t2000\t2026-12-15 00:00:00\t-\n"
                             "3\t3\t%1\t\tozols@veikals.lv\t2\t\t2026-12-15 00:00:00\t-\n"
                             "4\t4\tJānis\t\tjanis@veikals.lv\t3\t\t2026-12-15 00:00:00\t-\n")
                  .arg(garss.left(32)));
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT address_id, customer_id, firstname, company, country_id, zone_id FROM "
                                            "oc_address ORDER BY address_id")),
              QStringLiteral("1\t2\tAnna\tAnna SIA\t117\t7\n2\t3\t%1\t%2\t0\t0\n3\t4\tJānis\tJānis\t0\t0\n")
                  .arg(garss.left(32), garss));
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT customer_group_id, language_id, name FROM oc_customer_group_description "
                                            "ORDER BY 1, 2")),
              QStringLiteral("2\t1\tAnna SIA\n2\t3\tAnna SIA\n3\t1\t%1\n3\t3\t%1\n4\t1\tJānis\n4\t3\tJānis\n").arg(garss.left(32)));
    // the shop holds the hash and salt the system now keeps; the plain PIN is gone
    const QString anna = pinkods(c, 9701);
    ASSERT_TRUE(anna.contains(QLatin1Char(':')));
    QString sals = anna.section(QLatin1Char(':'), 1), hash;
    ParolesHash(QStringLiteral("slepens"), sals, hash);
    EXPECT_EQ(anna, hash + QLatin1Char(':') + sals);
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT CONCAT(password, ':', salt) FROM oc_customer WHERE customer_id = 2")).trimmed(),
              anna);
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT CONCAT(password, ':', salt) FROM oc_customer WHERE customer_id = 3")).trimmed(),
              QStringLiteral("aaaabbbbccccddddeeeeffff0000111122223333:123456789"));
    const QString janis = pinkods(c, 9703);
    EXPECT_EQ(janis.section(QLatin1Char(':'), 0, 0).size(), 40);
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT CONCAT(password, ':', salt) FROM oc_customer WHERE customer_id = 4")).trimmed(),
              janis);
    EXPECT_EQ(pinkods(c, 9704), QStringLiteral("x")); // its e-mail was known by then: not sent, not changed
    EXPECT_EQ(SutitKlientusOc(c, testlib::administrators(), *s, QDate(2026, 12, 16), saites, g), 0);
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_customer")).trimmed(), "3");
}

} // namespace
