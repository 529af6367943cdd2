// Orders of one number from different shops on the demonstration firm: WooCommerce's, Shopify's,
// Facepalm's and PrestaShop's order 7001 received through their windows against the local stand-ins,
// each written once, and the orders a shop sent before the import record was kept still taken as that
// shop's.
#include "common/data/LietotajaAizsardziba.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "exchange/connector/WebPasutijums.h"
#include "exchange/facepalm/WWWFacepalmForm.h"
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "platform/db/SaveScope.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/peers/FacepalmServeris.h"
#include "tests/peers/PrestaShopServeris.h"
#include "tests/peers/ShopifyServeris.h"
#include "tests/peers/WooServeris.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>

namespace {

// Sets up one receiving department, 981, which the four shop windows choose by its name, and holds
// what they share: the fixed clock, the older orders and the JSON of a shop's order. Orders are
// told apart in the last check by number alone, so one number counted several times means several
// shops.
class VeikaluNumuri : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
        db::Query(c(), QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (981, 'Veikalu noliktava')"))
            .exec();
        // Commits and keeps the transaction open, so that the department is visible to work done
        // in other transactions while this one can go on being used.
        c().shared().commitRetaining();
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        // Clears the key file path once the base class has finished, since the path lies in this
        // test's temporary folder and must not stay set for the test that runs next.
        IestatitInstalacijasAtslegasFailu({});
    }
    template <class T> T* Atvert(const char* izvelne) {
        T* w = KlerkaDiena::Atvert<T>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                       QString::fromUtf8(izvelne)});
        // The lambda reads laiks through this, so the window may ask for the time only while the
        // fixture exists. A window that did not open comes back as null, which the test asserts
        // on.
        if (w) w->pulkstenis = [this] { return laiks; };
        return w;
    }
    // A web order as the program wrote it before the import record was kept: the operations log's note
    // of its creation names its shop; without a note, that row is gone (the log cleared).
    void pirmsIeraksta(const char* numurs, const char* piezime) {
        db::SaveScope s(c());
        TO_paspavTable w(c(), z->dati.LietotajaDati());
        // A null note still needs some text for the order to be written with, hence the dash; the
        // log row of this order is deleted further down, which leaves an order with no trace of
        // its shop.
        WebPasutijumaGalva(w, 1, 981, QString::fromLatin1(numurs), QDate(2024, 3, 1),
                           piezime ? QString::fromUtf8(piezime) : QStringLiteral("-"));
        w.O_PASPAVInsert();
        w.Saglabat();
        s.commit();
        // Runs after the commit, because the order and its log row are written by then and
        // w.ISPASPAV holds the key of the new order. The condition on that key keeps the log rows
        // of other orders in place.
        if (!piezime)
            db::Query(c(),
                      QStringLiteral("DELETE FROM O_OPERACIJAS WHERE BAZE = 'O_PASPAV' AND ISN_BAZE = %1")
                          .arg(w.ISPASPAV))
                .exec();
        c().shared().commitRetaining();
    }
    // The web orders of each number, as "7001:4".
    QStringList numuri() {
        QStringList r;
        // The prefix covers 7001 to 7006, the numbers used here, and the sort by number gives the
        // list a fixed order to compare. A number with no order is absent from the list, not shown
        // as zero.
        db::Query q(c(), QStringLiteral("SELECT NR_PAVADZ, COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T' "
                                        "AND NR_PAVADZ STARTING WITH '700' GROUP BY 1 ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + QLatin1Char(':') + QString::number(q.field(1).asInt());
        return r;
    }
    static QJsonObject shopify(int numurs) {
        // The id and the order number differ, 887001 against 7001 for example, so a window that
        // took the id for the number would be noticed in numuri.
        return QJsonObject{
            {"id", double(880000 + numurs)},
            {"order_number", numurs},
            {"created_at", "2026-12-10T14:03:00+02:00"},
            {"email", "anna@example.lv"},
            {"billing_address", QJsonObject{{"name", "Anna Bērziņa"}, {"address1", "Liepu iela 3"}}},
            {"line_items", QJsonArray{QJsonObject{{"variant_id", 1},
                                                  {"product_id", 2},
                                                  {"title", "Sula"},
                                                  {"price", "2.00"},
                                                  {"quantity", 1}}}}};
    }
    static QJsonObject woo(int numurs) {
        return QJsonObject{
            {"number", QString::number(numurs)},
            {"date_created", "2026-12-10T14:03:00"},
            {"payment_method", "bacs"},
            {"billing",
             QJsonObject{{"first_name", "Jānis"}, {"last_name", "Kalns"}, {"email", "janis@example.lv"}}},
            {"line_items", QJsonArray{QJsonObject{{"product_id", 120},
                                                  {"variation_id", 0},
                                                  {"sku", "X"},
                                                  {"name", "Zābaki"},
                                                  {"quantity", 1},
                                                  {"total", "20.00"},
                                                  {"total_tax", "4.20"}}}}};
    }

    const QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};

// WooCommerce takes its orders 7001 and 7002 first; Shopify's, Facepalm's and PrestaShop's 7001 are
// other orders and are written all the same, while a second receipt of a shop takes none twice. Of
// the orders written before the record was kept, one the log names as Shopify's is Shopify's alone,
// and one whose shop can no longer be told counts as taken for every shop.
TEST_F(VeikaluNumuri, EachShopTakesItsOwnOrderOfANumberOnce) {
    // These two have to be in place before the first window runs. 7005 keeps its log note and so
    // its shop, 7006 loses it, and the counts below depend on that difference.
    pirmsIeraksta("7005", "No WWW Shopify");
    pirmsIeraksta("7006", nullptr);

    testlib::WooServeris woo;
    woo.lapa(1, QJsonArray{VeikaluNumuri::woo(7001), VeikaluNumuri::woo(7002), VeikaluNumuri::woo(7005),
                           VeikaluNumuri::woo(7006)});
    TWWWWooCommerce* ww = Atvert<TWWWWooCommerce>("Datu apmaiņa ar WooCommerce WWW veikalu");
    ASSERT_NE(ww, nullptr);
    // Set before the button is pressed, so that the connection over HTTPS accepts the local
    // server's own certificate.
    ww->caFails = woo.sertifikats();
    testlib::Window lw = klerks.on(ww);
    lw.type(QStringLiteral("edWebAdrese"), woo.adrese());
    lw.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_A"));
    lw.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_B"));
    lw.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Veikalu noliktava"));
    lw.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // Four orders are offered: 7001, 7002 and 7005 are written, since the older 7005 belongs to
    // another shop, and 7006 counts as already there. That gives 3 and 1.
    EXPECT_TRUE(ProcesaRindas(ww).contains(
        QStringLiteral("E-veikals : 1 pasūtījumi ierakstīti 3, jau bija 1, ar kļūdu 0")))
        << ProcesaRindas(ww).join(u'\n').toStdString();

    testlib::ShopifyServeris shopify;
    shopify.lapa(1, QJsonArray{VeikaluNumuri::shopify(7001), VeikaluNumuri::shopify(7002),
                               VeikaluNumuri::shopify(7005), VeikaluNumuri::shopify(7006)});
    TWWWShopify* ws = Atvert<TWWWShopify>("Datu apmaiņa ar Shopify WWW veikalu");
    ASSERT_NE(ws, nullptr);
    ws->caFails = shopify.sertifikats();
    testlib::Window ls = klerks.on(ws);
    ls.type(QStringLiteral("edWebAdrese"), shopify.adrese());
    ls.type(QStringLiteral("edAPIKEY"), QStringLiteral("shpka_1"));
    ls.type(QStringLiteral("edAPIParole"), QStringLiteral("shppa_Sl3pena"));
    ls.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Veikalu noliktava"));
    ls.press(QStringLiteral("Pasūtījumu saņemšana"));
    // The same four numbers give 2 and 2 here: 7001 and 7002 are new to this shop although
    // WooCommerce has just brought them in, 7005 is its own older order and 7006 is taken for
    // every shop.
    EXPECT_TRUE(ProcesaRindas(ws).contains(QStringLiteral("Pasūtījumi ierakstīti 2, jau bija 2, ar kļūdu 0")))
        << ProcesaRindas(ws).join(u'\n').toStdString();
    EXPECT_EQ(ProcesaRindas(ws).last(), QStringLiteral("Pasūtījumu saņemti"));
    // the same shop's orders again: each is in already
    ls.press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_TRUE(
        ProcesaRindas(ws).contains(QStringLiteral("Pasūtījumi ierakstīti 0, jau bija 4, ar kļūdu 0")));

    testlib::FacepalmServeris facepalm{QStringLiteral("fp_1")};
    facepalm.pasutijumi(QJsonArray{QJsonObject{
        {"name", "7001"},
        {"updated_at", "2026-12-10 10:00:00"},
        {"user", QJsonObject{{"name", "Ilze Ozola"}, {"email", "ilze@example.lv"}}},
        {"data",
         QJsonArray{QJsonObject{{"id", "FP-1"}, {"name", "Cepure"}, {"price", 3}, {"quantity", 1}}}}}});
    TWWWFacepalm* wf = Atvert<TWWWFacepalm>("Datu apmaiņa ar Facepalm WWW veikalu");
    ASSERT_NE(wf, nullptr);
    wf->caFails = facepalm.sertifikats();
    testlib::Window lf = klerks.on(wf);
    lf.type(QStringLiteral("edFTPVieta"), facepalm.adrese());
    lf.type(QStringLiteral("edFTPUserName"), QStringLiteral("fp_1"));
    lf.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Veikalu noliktava"));
    // Presses the button twice with a different line expected each time. The process list is not
    // cleared in between, so the texts have to differ or the first run's line would satisfy the
    // second check.
    for (const char* beigas : {"Pasūtījumi ierakstīti 1, jau bija 0, ar kļūdu 0",
                               "Pasūtījumi ierakstīti 0, jau bija 1, ar kļūdu 0"}) {
        lf.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
        EXPECT_TRUE(ProcesaRindas(wf).contains(QString::fromUtf8(beigas)))
            << ProcesaRindas(wf).join(u'\n').toStdString();
    }

    testlib::PrestaShopServeris presta{QStringLiteral("PS_1")};
    presta.klients(7, QStringLiteral("Liepa"), QStringLiteral("Marta"), QStringLiteral("marta@example.lv"));
    presta.pasutijums(
        7001, QStringLiteral("5"), 7, QStringLiteral("2026-12-10 00:00:00"),
        {{QStringLiteral("PS-1"), QStringLiteral("Galds"), QStringLiteral("100"), QStringLiteral("1")}});
    TWWWPrestaShop* wp = Atvert<TWWWPrestaShop>("Datu apmaiņa ar Prestashop WWW veikalu");
    ASSERT_NE(wp, nullptr);
    wp->caFails = presta.sertifikats();
    testlib::Window lp = klerks.on(wp);
    lp.type(QStringLiteral("edFTPVieta"), presta.adrese());
    lp.type(QStringLiteral("edFTPUserName"), QStringLiteral("PS_1"));
    lp.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Veikalu noliktava"));
    // contains matches a whole line of the list, so the count at the end of the text is compared
    // exactly.
    for (const char* beigas : {"Pasūtījumi ierakstīti 1", "Pasūtījumi ierakstīti 0"}) {
        lp.press(QStringLiteral("Pasūtījumu datu saņemšana"));
        EXPECT_TRUE(ProcesaRindas(wp).contains(QString::fromUtf8(beigas)))
            << ProcesaRindas(wp).join(u'\n').toStdString();
    }

    // 7001 of each of the four shops, 7005 the older Shopify one and WooCommerce's, 7006 the older alone
    EXPECT_EQ(numuri(), (QStringList{QStringLiteral("7001:4"), QStringLiteral("7002:2"),
                                     QStringLiteral("7005:2"), QStringLiteral("7006:1")}));
}

} // namespace
