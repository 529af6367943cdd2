// The special prices rebuilt in the shop: every source once against a kept dump (new, sale, the
// department's price, the reduced price, a client's prices by kind with a sale price below them, a
// group price), a price number that is none and a client price the department undercuts left out
// and told, a failing read that leaves the old rows, and 2,500 rows in three packages.
#include "exchange/eshop/opencart/OcSpecCenas.h"
#include "platform/core/Error.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

using namespace octest;

// Fills the ERP side with fixed keys so that a run's rows and messages can be compared exactly.
// Department 9001 points at price number 4, which is why most of the products carry PARDCENA4;
// 9002 points at 20, which the run refuses.
void musuCenas(db::Connection& c) {
    // The blanket updates and deletes must stay ahead of the inserts: run later, they would also
    // hide products 9401 to 9406, unmark client 9350 and empty the price rows. Two rows aim at a
    // refusal. 9502 asks for price number 20, while its twin 9501 asks for 7, a column that
    // product 9404 fills with 6.5. For 9405 the department's row 9504 takes 20 percent off 50,
    // giving 40, so the client's 45 in 9505 is undercut. Group row 9601 can reach only 9406, the
    // one product with ISPRGRUPA.
    izpildit(c, {
        "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'", "UPDATE N_KLIENT SET E_KLIENTS = 'F'", "DELETE FROM O_SPECCENAS",
        "DELETE FROM O_CENASPRGRUPAS",
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (9001, 'Veikals', 4) MATCHING (ISN)",
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (9002, 'Nepareiza', 20) MATCHING (ISN)",
        "INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (9410, 'Dārzs', 'F')",
        "INSERT INTO N_KLIENT (ISN, GNOS, E_KLIENTS) VALUES (9350, 'Anna', 'T')",
        "INSERT INTO N_KL_STRV (ISN, ISKLIENT, E_MAIL1) VALUES (9360, 9350, 'anna@veikals.lv')",
        "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, WEB_NEW, WEB_NEW_DATLIDZ, PARDCENA4) VALUES "
        "(9401, 'Jauna', 'F', 'T', '2026-12-31', 10)",
        "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, WEB_SALE, WEB_SALE_DATLIDZ, PARDCENA4, PARDCENA10) VALUES "
        "(9402, 'Izpārdošana', 'F', 'T', '2026-12-20', 9, 7)",
        "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, PARDCENA4, PARDCENA11) VALUES (9403, 'Pazemināta', 'F', 9, 8)",
        "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, WEB_SALE, PARDCENA1, PARDCENA4, PARDCENA7, PARDCENA10) VALUES "
        "(9404, 'Klienta', 'F', 'T', 20, 20, 6.5, 16)",
        "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, PARDCENA1, PARDCENA4) VALUES (9405, 'Nodaļas', 'F', 50, 50)",
        "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, ISPRGRUPA, PARDCENA1) VALUES (9406, 'Grupas', 'F', 9410, 30)",
        "INSERT INTO O_SPECCENAS (ISN, ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1) VALUES (9501, 9404, 9350, 1, 3, 7)",
        "INSERT INTO O_SPECCENAS (ISN, ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1) VALUES (9502, 9404, 9350, 1, 3, 20)",
        "INSERT INTO O_SPECCENAS (ISN, ISPRECE, ISKLIENT, FLAG, ATLAIDE, DAT_NO, DAT_LIDZ) VALUES "
        "(9503, 9404, 9350, 2, -10, '2026-01-01', '2026-06-30')",
        "INSERT INTO O_SPECCENAS (ISN, ISPRECE, ISKLIENT, KLIENTNODALAFLAG, ATLAIDE, DAT_LIDZ) VALUES "
        "(9504, 9405, 9001, 2, -20, '2026-12-31')",
        "INSERT INTO O_SPECCENAS (ISN, ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1) VALUES (9505, 9405, 9350, 1, 1, 45)",
        "INSERT INTO O_CENASPRGRUPAS (ISN, ISPRGRUPA, ISKLIENT, FLAG, ATLAIDE) VALUES (9601, 9410, 9350, 2, -50)",
    });
}

TEST(OcSpecCenas, EverySourceOnceAndTheRefusedRowsTold) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuCenas(c);
    // Customer 7 carries the same e-mail as client 9350 and sits in customer group 5. The single
    // old special price is there to show whether a refused run touches the table.
    jaunsVeikals(QStringLiteral("oc_"), 3, QStringLiteral(
        "INSERT INTO P_customer (customer_id, customer_group_id, firstname, lastname, email, telephone, password, salt, "
        "custom_field, status, token, date_added) VALUES (7, 5, 'Anna', 'B', 'anna@veikals.lv', '', '', '', '', 1, '', "
        "'2026-01-01');\n"
        "INSERT INTO P_product_special (product_special_id, product_id, customer_group_id, price) VALUES (40, 1, 1, 1);\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcSpecCenuIestatijumi i;
    i.nodala = 9002; // its price number is none: refused before the shop is touched
    // A fixed day keeps the result independent of the clock: it lies before the end dates of 9401,
    // 9402 and 9504 and after that of 9503.
    i.sodien = QDate(2026, 12, 15);
    QStringList zinas, statusi;
    OcSpecCenuSaites saites;
    saites.zina = [&](const QString& t) { zinas << t; };
    saites.statuss = [&](const QString& t) { statusi << t; };
    Klusa g;
    EXPECT_THROW(SutitSpecCenasOc(c, testlib::administrators(), *s, i, saites, g), core::Error);
    // The count is still the one seeded row, so the exception came before any delete or insert.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_special")).trimmed(), "1");
    i.nodala = 9001;
    // Drops whatever the refused run may have told, so the exact comparison below covers the
    // second run alone.
    zinas.clear();
    EXPECT_EQ(SutitSpecCenasOc(c, testlib::administrators(), *s, i, saites, g), 10);
    EXPECT_EQ(zinas, (QStringList{"Klienta 9350 speciālajai cenai precei 9404 nav derīga cenas numura, nesūtām",
                                  "Klienta 9350 speciālajai cenai precei 9405 nodaļas cena ir zemāka, nesūtām"}));
    EXPECT_TRUE(testlib::matchesGolden(serveris().dump({QStringLiteral("oc_product_special")}),
                                       QStringLiteral("tests/exchange/eshop/opencart/spec_cenas.dump")));
    db::Query w(c, QStringLiteral("SELECT WEB_ID FROM N_KLIENT WHERE ISN = 9350"));
    w.open();
    // What is kept on the client is the shop's customer group, 5, and not the customer's own id,
    // 7.
    EXPECT_EQ(w.field(0).asInt(), 5);
    // The shop must be open to visitors again once the run has ended.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(), "0");
}

TEST(OcSpecCenas, TwoAndAHalfThousandRowsGoInThreePackages) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuCenas(c);
    // Keeps the departments and client 9350 but hides the six products again, so the bulk rows
    // below are the only source of prices.
    izpildit(c, {"DELETE FROM O_SPECCENAS", "DELETE FROM O_CENASPRGRUPAS", "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'"});
    {
        // One block on the server inserts products 20000 to 21249, each with 8 against the
        // department's 9. The commit has to come before the run, because another transaction would
        // not see the rows.
        db::SaveScope sc(c);
        c.executeImmediate(QStringLiteral(
                               "EXECUTE BLOCK AS DECLARE n INTEGER = 0; BEGIN WHILE (n < 1250) DO BEGIN "
                               "INSERT INTO N_KLPREC (ISN, GNOS, WEB_NESUTIT, PARDCENA4, PARDCENA11) VALUES (20000 + :n, "
                               "'P', 'F', 9, 8); n = n + 1; END END"),
                           &sc.transaction());
        sc.commit();
    }
    jaunsVeikals(QStringLiteral(""), 2, QStringLiteral(
        "INSERT INTO P_customer (customer_id, customer_group_id, firstname, lastname, email, telephone, password, salt, "
        "custom_field, status, token, date_added) VALUES (7, 5, 'Anna', 'B', 'anna@veikals.lv', '', '', '', '', 1, '', "
        "'2026-01-01');\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QString()));
    OcSpecCenuIestatijumi i;
    i.nodala = 9001;
    i.sodien = QDate(2026, 12, 15);
    QStringList pakas;
    OcSpecCenuSaites saites;
    // Other status texts are passed over, so the list holds just the package progress in the order
    // it was reported.
    saites.statuss = [&](const QString& t) {
        if (t.startsWith(QStringLiteral("Ieraksti"))) pakas << t;
    };
    Klusa g;
    // 1,250 products give two rows each, one of them for customer group 5, hence 2,500.
    EXPECT_EQ(SutitSpecCenasOc(c, testlib::administrators(), *s, i, saites, g), 2500);
    // The first number is the total of the whole run and stays the same in each text; only the
    // package number moves.
    EXPECT_EQ(pakas, (QStringList{"Ieraksti: 2500; Paka: 1 no 3", "Ieraksti: 2500; Paka: 2 no 3",
                                  "Ieraksti: 2500; Paka: 3 no 3"}));
    // Equal total and distinct counts show that no id repeats across package borders. The SUM over
    // a comparison counts the rows of group 5, half of them all.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT product_special_id), SUM(customer_group_id = 5) "
                                            "FROM product_special")),
              "2500\t2500\t1250\n");
}

} // namespace
