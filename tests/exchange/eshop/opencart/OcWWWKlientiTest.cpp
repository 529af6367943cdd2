// The shop's buyers as clients: two waiting orders of one guest give one client with a unit per new
// delivery address, a registered customer's units come from its address book, a customer without
// addresses gets the Latvian country and no unit, the registration number from the custom field,
// the stored password form, and a second run adds nothing. The address key as a table.
#include "exchange/eshop/opencart/OcWWWKlienti.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

using namespace octest;

TEST(OcWWWKlienti, AddressKey) {
    EXPECT_EQ(SaliktAdresi("Brīvības 1", "", "Latvija", "LV-1010"), QStringLiteral("Brīvības 1,Latvija,LV-1010"));
    EXPECT_EQ(SaliktAdresi("", "Rīga", "", ""), QStringLiteral(",Rīga"));
    EXPECT_EQ(SaliktAdresi(QString(70, QLatin1Char('x')), "Rīga", "", "").size(), 60);
}

QString klienti(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT K.GNOS, K.SUBSCRIBE_MAIL, K.IDKODS, K.PINKODS, K.VALSTS_KODS, K.REGNR, "
                                  "(SELECT COUNT(*) FROM N_KL_STRV S WHERE S.ISKLIENT = K.ISN) FROM N_KLIENT K WHERE "
                                  "K.SUBSCRIBE_MAIL LIKE '%@pirceji.lv' ORDER BY K.SUBSCRIBE_MAIL"));
    QString r;
    for (q.open(); !q.eof(); q.next()) {
        QStringList l;
        for (int i = 0; i < q.fieldCount(); ++i)
            l << q.field(i).asString();
        r += l.join(QLatin1Char('|')) + QLatin1Char('\n');
    }
    return r;
}

TEST(OcWWWKlienti, BuyersBecomeClientsOnceWithTheirUnits) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    izpildit(c, {"UPDATE N_ISI2 SET WWW_IMPORTSTATUSID = 0"});
    jaunsVeikals(QStringLiteral("oc_"), 3, QStringLiteral(
        "INSERT INTO P_country (country_id, name, iso_code_2, iso_code_3) VALUES (117, 'Latvija', 'LV', 'LVA'), "
        "(81, 'Vācija', 'DE', 'DEU');\n"
        "INSERT INTO P_customer (customer_id, customer_group_id, firstname, lastname, email, telephone, password, salt, "
        "custom_field, status, token, date_added) VALUES (51, 1, 'Ilze', 'Ozola', 'ilze@pirceji.lv', '2911', "
        "'', '', '', 1, '', '2026-01-01'), "
        "(52, 1, 'Bez', 'Adresēm', 'tuksa@pirceji.lv', '', '0123456789012345678901234567890123456789', 'abcdefghi', "
        "'{\"2\":\"LV40003\"}', 1, '', '2026-01-01');\n"
        "INSERT INTO P_address (customer_id, firstname, lastname, company, address_1, address_2, city, postcode, "
        "country_id, zone_id, custom_field) VALUES (51, 'Ilze', 'Ozola', '', 'Lielā 1', '', 'Cēsis', 'LV-4101', 117, 3, ''), "
        "(51, 'Ilze', 'Ozola', 'Ozols &amp; Co', 'Berlīnes 2', '', 'Berlin', '10115', 81, 0, '');\n"
        "INSERT INTO `P_order` (customer_id, order_status_id, firstname, lastname, email, telephone, custom_field, "
        "shipping_firstname, shipping_lastname, shipping_address_1, shipping_city, shipping_postcode, "
        "shipping_country_id) VALUES "
        "(0, 1, 'Pēteris', 'Viesis', 'peteris@pirceji.lv', '2000', '', 'Pēteris', 'Viesis', 'Skolas 5', 'Rīga', 'LV-1010', 117), "
        "(0, 1, 'Pēteris', 'Viesis', 'peteris@pirceji.lv', '2000', '', 'Pēteris', 'Viesis', 'Dārza 9', 'Rīga', 'LV-1011', 117), "
        "(0, 2, '', '', 'vecs@pirceji.lv', '', '', '', '', 'X', 'Y', 'Z', 117), "
        "(51, 1, 'Ilze', 'Ozola', 'ilze@pirceji.lv', '', '', 'Ilze', 'Ozola', 'Cita 3', 'Rīga', 'LV-1', 117);\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcWWWKlientuVide v;
    v.lietotajs = testlib::administrators();
    v.sodien = QDate(2026, 12, 15);
    // the orders only: the guest and the registered buyer of a waiting order
    EXPECT_EQ(IevietotWWWKlientu(c, *s, true, v), 2);
    // (a buyer read from its order brings no password or custom field)
    EXPECT_EQ(klienti(c), QStringLiteral("Ilze Ozola|ilze@pirceji.lv|51||LV||2\n"
                                         "Pēteris Viesis|peteris@pirceji.lv|||LV||2\n"));
    // with the customers: the one without addresses joins, nothing else is added
    EXPECT_EQ(IevietotWWWKlientu(c, *s, false, v), 1);
    EXPECT_EQ(IevietotWWWKlientu(c, *s, false, v), 0);
    EXPECT_EQ(klienti(c), QStringLiteral(
                              "Ilze Ozola|ilze@pirceji.lv|51||LV||2\n"
                              "Pēteris Viesis|peteris@pirceji.lv|||LV||2\n"
                              "Bez Adresēm|tuksa@pirceji.lv|52|0123456789012345678901234567890123456789:abcdefghi|LV|LV40003|0\n"));
    db::Query u(c, QStringLiteral("SELECT S.GNOS, S.ADRESE FROM N_KL_STRV S JOIN N_KLIENT K ON K.ISN = S.ISKLIENT WHERE "
                                  "K.SUBSCRIBE_MAIL = 'ilze@pirceji.lv' ORDER BY S.ISN"));
    QStringList vienibas;
    for (u.open(); !u.eof(); u.next())
        vienibas << u.field(0).asString() + QLatin1Char('|') + u.field(1).asString();
    EXPECT_EQ(vienibas, (QStringList{"Ilze Ozola|Lielā 1,Cēsis,Latvija,LV-4101", "Ozols & Co|Berlīnes 2,Berlin,Vācija,10115"}));

    // an order's client: its address decides between the units of the e-mail; an unknown address gives
    // the first unit; a client known by its subscription e-mail only comes without a unit
    const OcPasutitajs berlin = AtrastKlientuPecEpasta(c, "ilze@pirceji.lv", "Berlīnes 2,Berlin,Vācija,10115");
    const OcPasutitajs cita = AtrastKlientuPecEpasta(c, "ilze@pirceji.lv", "Nekur 1");
    EXPECT_GT(berlin.klients, 0);
    EXPECT_EQ(cita.klients, berlin.klients);
    EXPECT_LT(cita.vieniba, berlin.vieniba);
    const OcPasutitajs tuksa = AtrastKlientuPecEpasta(c, "tuksa@pirceji.lv", "");
    EXPECT_GT(tuksa.klients, 0);
    EXPECT_EQ(tuksa.vieniba, 0);
    EXPECT_EQ(AtrastKlientuPecEpasta(c, " ilze@pirceji.lv", "").klients, 0); // compared as given
}

} // namespace
