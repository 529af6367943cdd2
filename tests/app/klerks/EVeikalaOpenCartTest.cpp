// The clerk's walk of the e-shop window in an OpenCart kind on the demonstration firm: the shop's own
// MariaDB database on 127.0.0.1 over TLS with a test authority, and its FTP server. A wrong password
// is told and touches nothing; "Sūtīt atlikumus" writes the departments' stock into the shop's
// products and its department option, and leaves the shop out of maintenance; "Saņemt" takes a
// waiting shop order in as a buyer's order with its waybill and tells the shop.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/eshop/WWWEksportsForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/peers/MariaDbServeris.h"
#include "tests/peers/OpenCartDb.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QListWidget>

namespace {

// Gives each test its own installation key file and a way to read the window's process list. The
// servers, the shop's tables and the firm's changes are set up in the test body itself.
class EVeikalaOpenCart : public KlerkaDiena {
protected:
    // The key file path lies in the test's temporary folder and is set before a window opens, so
    // the password protected and checked at the end of the test works with this file.
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
    }
    // The path is emptied only after the base has torn down, so its teardown still sees the test's
    // key file and the next test in the process does not inherit a path into this test's folder.
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    // Drops the first 15 characters of every row so that the rest can be compared as a whole text;
    // QStringList::contains matches entire entries, not parts of them. A row of 15 characters or
    // fewer comes back empty.
    QStringList procesaRindas(TWWWEksports* w) {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text().mid(15);
        return r;
    }
};

// One long chain in which the steps lean on each other: the goods picked first become the shop's
// product ids, the settings typed once serve every later press, and the received order is for the
// first of those goods. A step moved or left out changes what the later checks see.
TEST_F(EVeikalaOpenCart, StockGoesIntoTheShopDatabase) {
    testlib::MariaDbServeris my(tmp.file(QStringLiteral("my")), QStringLiteral("oc"), QStringLiteral("veikals"),
                                QStringLiteral("Db#Parole1"));
    testlib::FtpsServeris ftp(tmp.file(QStringLiteral("ftp")), QStringLiteral("veikals"), QStringLiteral("Ftp#Parole1"),
                              testlib::FtpsServeris::TikaiVienkarss);
    // three goods of the firm with stock, each a product of the shop
    QList<qint64> preces;
    // Runs parallel to preces: summas[i] is the whole stock of preces[i] over its O_TEKATLIK rows.
    QList<double> summas;
    {
        // The COALESCE calls count an unset WEB_NESUTIT as 'F', and the LEFT JOIN keeps goods
        // without a group. A sum above 1 rounds to at least 1, so a product left at its starting
        // quantity of 0 cannot pass the later comparison. The ordering keeps the choice of three
        // the same from run to run.
        db::Query q(c(), QStringLiteral("SELECT FIRST 3 A.ISPRECE, SUM(A.ATLIKUMS) FROM O_TEKATLIK A JOIN N_KLPREC P ON "
                                        "P.ISN = A.ISPRECE LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE "
                                        "COALESCE(P.WEB_NESUTIT, 'F') IN ('F', '') AND COALESCE(G.WEB_NESUTIT, 'F') IN "
                                        "('F', '') GROUP BY A.ISPRECE HAVING SUM(A.ATLIKUMS) > 1 ORDER BY A.ISPRECE"));
        for (q.open(); !q.eof(); q.next()) {
            preces << q.field(0).asInt64();
            summas << q.field(1).asDouble();
        }
    }
    ASSERT_EQ(preces.size(), 3);
    // The table prefix here must be the one typed into edMySQL_Prefix below.
    QString dati = testlib::openCartDdl(QStringLiteral("oc_"), 3) +
                   QStringLiteral("INSERT INTO oc_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv');\n");
    // The shop's product_id is the firm's ISPRECE, which is how the quantities are looked up
    // later. All start at 0.
    for (qint64 p : preces)
        dati += QStringLiteral("INSERT INTO oc_product (product_id, model, quantity) VALUES (%1, 'm', 0);\n").arg(p);
    my.sql(dati);
    {
        db::SaveScope s(c());
        // Each department's shop code becomes its own ISN as text. The order further down relies
        // on this: it carries a department's ISN as its option_value_id.
        db::Query(c(), QStringLiteral("UPDATE N_DEPART SET E_SHOP_KODS = CAST(ISN AS VARCHAR(30))"), &s.transaction()).exec();
        s.commit();
    }

    TWWWEksports* w = KlerkaDiena::Atvert<TWWWEksports>(
        {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
         QStringLiteral("Datu apmaiņa ar Opencart un XML WWW veikalu          ")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Pārtraukt")});
    // Has to be set before the first press that connects, as the server's certificate comes from
    // the test's own authority.
    w->mysqlCaFails = my.ca();
    testlib::Window l = klerks.on(w);
    l.tick(QStringLiteral("OpenCart 3.0"), true);
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:") + QString::number(ftp.port()));
    l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edFTPParole"), QStringLiteral("Ftp#Parole1"));
    l.tick(QStringLiteral("chkAtlautFTP"), true);
    l.type(QStringLiteral("edMySQL_IP"), QStringLiteral("127.0.0.1:") + QString::number(my.port()));
    l.type(QStringLiteral("edMySQL_DB"), QStringLiteral("oc"));
    l.type(QStringLiteral("edMySQLUserName"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edMySQLParole"), QStringLiteral("nepareiza#1"));
    l.type(QStringLiteral("edMySQL_Prefix"), QStringLiteral("oc_"));
    l.type(QStringLiteral("edAtlikAtrib"), QStringLiteral("20"));
    // The answer is prepared before the button that opens the dialog is pressed. It ticks every
    // department, so stock held in any of them can count towards the totals compared below.
    klerks.inDialog([](testlib::Window& d) {
        auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkAtlasNodalas"));
        for (int i = 0; i < saraksts->count(); ++i)
            saraksts->item(i)->setCheckState(Qt::Checked);
        d.press(QStringLiteral("Aizvērt"));
    });
    l.press(QStringLiteral("Atlikuma nodaļas"));
    ASSERT_GT(w->cmbNodalaIn->count(), 0);
    w->cmbNodalaIn->setCurrentIndex(0);

    // a refused login is told, without the password, and the shop is not touched
    l.press(QStringLiteral("Sūtīt atlikumus"));
    const QString teikts = klerks.shown().join('\n');
    EXPECT_TRUE(teikts.contains(QStringLiteral("Pieslēgties pie OpenChart 2/3 datu bāzes neizdevās !!!"))) << teikts.toStdString();
    EXPECT_FALSE(teikts.contains(QStringLiteral("nepareiza#1")));
    EXPECT_FALSE(procesaRindas(w).join('\n').contains(QStringLiteral("nepareiza#1")));
    // Every product began at 0, so a sum still at 0 shows that the refused login wrote no stock.
    EXPECT_EQ(my.sql(QStringLiteral("SELECT SUM(quantity) FROM oc_product")).trimmed(), QStringLiteral("0"));
    // Without this the refusal would still be listed, and the check for no messages after the good
    // login would fail.
    klerks.clearShown();

    l.type(QStringLiteral("edMySQLParole"), QStringLiteral("Db#Parole1"));
    l.press(QStringLiteral("Sūtīt atlikumus"));
    // A successful run opens no box; its outcome is read from the process list instead.
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    const QStringList rindas = procesaRindas(w);
    EXPECT_TRUE(rindas.contains(QStringLiteral("Kopējie atlikumi aizsūtīti"))) << rindas.join('\n').toStdString();
    EXPECT_TRUE(rindas.contains(QStringLiteral("Atlikumi pa nodaļām iesūtīti")));
    // Fractional stock is expected rounded to the nearest whole, halves upwards: 12.4 gives 12 and
    // 12.5 gives 13.
    for (int i = 0; i < preces.size(); ++i)
        EXPECT_EQ(my.sql(QStringLiteral("SELECT quantity FROM oc_product WHERE product_id = %1").arg(preces[i])).trimmed(),
                  QString::number(qRound(summas[i])));
    // Option 20 is the number typed into edAtlikAtrib.
    EXPECT_GT(my.sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_option_value WHERE option_id = 20")).trimmed().toInt(), 0);
    EXPECT_EQ(my.sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(),
              QStringLiteral("0"));

    // the lists in the OpenCart kind: the customers and the special prices, then the clients' balances
    l.tick(QStringLiteral("chkZovade"), false);
    l.tick(QStringLiteral("chkKlienti"), true);
    l.tick(QStringLiteral("chkSpecCenas"), true);
    // The special price for product 1 is there to be removed by the sending. Customer 900 exists
    // only in the shop, so a client of the firm with that e-mail can only have come from there;
    // its salt is filled, which keeps it out of the empty-salt count.
    my.sql(QStringLiteral("INSERT INTO oc_product_special (product_id, customer_group_id, price) VALUES (1, 1, 1);\n"
                          "INSERT INTO oc_country (country_id, name, iso_code_2, iso_code_3) VALUES (117, 'Latvija', 'LV', 'LVA');\n"
                          "INSERT INTO oc_customer (customer_id, customer_group_id, firstname, lastname, email, telephone, "
                          "password, salt, custom_field, status, token, date_added) VALUES (900, 1, 'Veikala', 'Pircējs', "
                          "'pircejs@veikals.lv', '', 'h', 's', '', 1, '', '2026-01-01')"));
    l.press(QStringLiteral("Sūtīt sarakstus"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(my.sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_special WHERE product_id = 1")).trimmed(),
              QStringLiteral("0"));
    // the firm's e-shop buyers with an e-mail are customers of the shop now
    EXPECT_EQ(my.sql(QStringLiteral("SELECT COUNT(*) FROM oc_customer WHERE salt = ''")).trimmed(), QStringLiteral("0"));
    // and the shop's own customer is a client of the firm
    {
        db::Query k(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'pircejs@veikals.lv'"));
        k.open();
        EXPECT_EQ(k.field(0).asInt(), 1);
    }
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\WWWExp"), false));
    EXPECT_TRUE(r.valueExists(QStringLiteral("LastSpecCenasOC_2")));
    l.press(QStringLiteral("Sūtīt pavadzīmju vēsturi/klientu atlik."));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();

    // a guest's waiting order of the first goods, routed by its option value to a department holding
    // its stock, received with the waybill made at once; the shop then sees it taken over
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISNODALA FROM O_TEKATLIK WHERE ISPRECE = :P AND "
                                                           "ATLIKUMS >= 2 ORDER BY ATLIKUMS DESC"),
                                       {{"P", preces[0]}});
    ASSERT_GT(nodala, 0);
    {
        db::SaveScope s(c());
        // Import status 1 is the order_status_id the order below is given, and 'Atkrauts' is the
        // name given there to status 5. Committed before "Saņemt" is pressed.
        db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET WWW_IMPORTSTATUSID = 1, WWW_COMPLETED = 'Atkrauts'"),
                  &s.transaction())
            .exec();
        s.commit();
    }
    // The department is reached in steps: the order's option points to product_option_value_id
    // 900, whose option_value_id is the department's ISN, equal to its E_SHOP_KODS. That row
    // stands under option 21, not the 20 typed for stock, and the order is still expected in that
    // department. QString::arg fills both %1 places with the goods and %2 with the department.
    my.sql(QStringLiteral("INSERT INTO oc_order_status (order_status_id, name) VALUES (5, 'Atkrauts');\n"
                          "INSERT INTO `oc_order` (order_id, customer_id, order_status_id, firstname, lastname, email, "
                          "telephone, custom_field, shipping_firstname, shipping_lastname, shipping_address_1, shipping_city, "
                          "shipping_postcode, shipping_country, shipping_country_id) VALUES (501, 0, 1, 'Ieva', 'Viese', "
                          "'ieva@pircejs.lv', '', '', 'Ieva', 'Viese', 'Skolas 5', 'Rīga', 'LV-1010', 'Latvija', 117);\n"
                          "INSERT INTO oc_order_product (order_product_id, order_id, product_id, model, quantity, price) "
                          "VALUES (1, 501, %1, 'm', 1, 2.42);\n"
                          "INSERT INTO oc_order_option (order_id, order_product_id, product_option_id, "
                          "product_option_value_id, value) VALUES (501, 1, 900, 900, 'x');\n"
                          "INSERT INTO oc_product_option_value (product_option_value_id, product_option_id, product_id, "
                          "option_id, option_value_id, quantity, subtract, price, price_prefix, points, points_prefix, "
                          "weight, weight_prefix) VALUES (900, 900, %1, 21, %2, 0, 1, 0, '+', 0, '+', 0, '+');\n")
               .arg(preces[0])
               .arg(nodala));
    // Ticked before receiving, so the same press also makes the waybill; the shipped quantity of 1
    // checked below depends on it.
    l.tick(QStringLiteral("chkMakeIzrakst"), true);
    l.press(QStringLiteral("Saņemt"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    // The order went in with status 1, so 2 shows that the receiving wrote back to the shop.
    EXPECT_EQ(my.sql(QStringLiteral("SELECT order_status_id FROM oc_order WHERE order_id = 501")).trimmed(),
              QStringLiteral("2"));
    {
        // The shop's order_id becomes the order's NR_PAVADZ, which is how the order is found here
        // and counted after the second press.
        db::Query o(c(), QStringLiteral("SELECT P.ISNODALA, R.ISPRECE, R.ATKR_DAUDZ, P.WEB_PASUTIJUMS FROM O_PASPAV P JOIN "
                                        "O_PASPRC R ON R.ISPASPAV = P.ISN WHERE P.NR_PAVADZ = '501'"));
        o.open();
        ASSERT_FALSE(o.eof());
        EXPECT_EQ(o.field(0).asInt(), nodala);
        EXPECT_EQ(o.field(1).asInt64(), preces[0]);
        EXPECT_EQ(o.field(2).asDouble(), 1); // shipped by the waybill made from it
        EXPECT_EQ(o.field(3).asString(), QStringLiteral("T"));
    }
    // pressed again: nothing new
    l.press(QStringLiteral("Saņemt"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = '501'")), 1);

    // the password is kept protected in the settings row
    db::Query q(c(), QStringLiteral("SELECT FIRST 1 E_SHOP_MYSQL_PASWORD FROM N_ISI2"));
    q.open();
    // The window has not been closed by this point, so the password reached the row during the
    // work and not on closing.
    EXPECT_TRUE(InstalacijasAizsardziba().IrAizsargata(q.field(0).asString()));
}

} // namespace
