// Client balances into the shop's customer transactions: one 'Atlikums' row per customer sent (its
// other rows gone, a balance row of an order kept beside it), customer numbers with leading zeros,
// numbers that are not digits left out, a customer unknown to the shop still given its row, a
// customer of another e-mail skipped and told, and a second run that adds nothing.
#include "exchange/eshop/opencart/OcKlientuAtlikumi.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/numbering/Apmaksa.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

using namespace octest;

TEST(OcKlientuAtlikumi, OneBalanceRowPerCustomerAndAStrangerSkipped) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    const QList<int> k{9301, 9302, 9303, 9304, 9305};
    izpildit(c, {QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'F'")});
    for (int n : k)
        izpildit(c, {QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (%1, 'Klients %1')").arg(n)});
    // their shop numbers and e-mails
    izpildit(c, {
                 QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T', IDKODS = '007', SUBSCRIBE_MAIL = 'anna@veikals.lv' "
                                "WHERE ISN = %1").arg(k[0]),
                 QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T', IDKODS = '12a' WHERE ISN = %1").arg(k[1]),
                 QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T', IDKODS = '40' WHERE ISN = %1").arg(k[2]),
                 QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T', IDKODS = '8', SUBSCRIBE_MAIL = 'janis@veikals.lv' "
                                "WHERE ISN = %1").arg(k[3]),
                 QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T', IDKODS = NULL WHERE ISN = %1").arg(k[4])});
    jaunsVeikals(QStringLiteral("oc_"), 3, QStringLiteral(
        "INSERT INTO P_customer (customer_id, customer_group_id, firstname, lastname, email, telephone, password, salt, "
        "custom_field, status, token, date_added) VALUES (7, 1, 'Anna', 'B', ' Anna@Veikals.lv', '', '', '', '', 1, '', "
        "'2026-01-01'), (8, 1, 'Cits', 'C', 'cits@pasts.lv', '', '', '', '', 1, '', '2026-01-01');\n"
        "INSERT INTO P_customer_transaction (customer_id, order_id, description, amount, date_added) VALUES "
        "(7, 5, 'Atgriezts', 10, '2026-02-01'), (7, 0, 'Bonuss', 3, '2026-02-02'), (7, 0, 'Atlikums', 99, '2026-02-03'), "
        "(7, 9, 'Atlikums', 4, '2026-02-04'), (8, 0, 'Svešs', 1, '2026-02-05');\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    // the shop shows the balance the system holds, its sign turned
    const QDate sodien(2026, 12, 15);
    const auto summa = [&](int klients) {
        return QString::number(core::roundMoney(-(KlientaBilance(c, klients, false, false, db::Condition(),
                                                                 QDateTime(sodien, QTime(0, 0))) +
                                                  PasutijumuApmaksuSumma(c, klients, sodien))),
                               'f', 4);
    };
    const QString gaidits = QStringLiteral("7\t0\tAtlikums\t%1\t2026-02-03 00:00:00\n"
                                           "7\t9\tAtlikums\t4.0000\t2026-02-04 00:00:00\n"
                                           "8\t0\tSvešs\t1.0000\t2026-02-05 00:00:00\n"
                                           "40\t0\tAtlikums\t%2\t2026-12-15 00:00:00\n")
                                .arg(summa(k[0]), summa(k[2]))
                                .replace(QStringLiteral("-0.0000"), QStringLiteral("0.0000"));
    for (int reize = 0; reize < 2; ++reize) {
        QStringList zinas;
        Klusa g;
        const OcKlientuAtlikumuRezultats r = SutitKlientuAtlikumusOc(
            c, testlib::administrators(), *s, sodien, {}, [&](const QString& t) { zinas << t; }, g);
        EXPECT_EQ(r.nosutiti, 2);
        EXPECT_EQ(r.izlaisti, 1);
        EXPECT_EQ(zinas, QStringList{QStringLiteral("Klientam %1 veikala pircējam 8 ir cits e-pasts, atlikumu nesūtām")
                                         .arg(k[3])});
        EXPECT_EQ(serveris().sql(QStringLiteral("SELECT customer_id, order_id, description, amount, date_added FROM "
                                                "oc_customer_transaction ORDER BY customer_id, order_id")),
                  gaidits);
    }
}

} // namespace
