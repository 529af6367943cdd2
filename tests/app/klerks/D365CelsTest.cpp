// The clerk's walk of the Dynamics 365 window on the demonstration firm: opened from its menu entry
// with the defaults of a first start, the settings typed, the inventory clients chosen, the GET run
// bringing a vendor and a product from the stand-in and the POST run sending a released waybill.
#include "exchange/d365/ExpD365Form.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/D365Serveris.h"
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

class D365Cels : public KlerkaDiena {
protected:
    TExpD365* Atvert() {
        return KlerkaDiena::Atvert<TExpD365>({QStringLiteral("Serviss"),
                                              QStringLiteral("Datu eksports un imports"),
                                              QStringLiteral("Datu apmaiņa ar D365")});
    }
    // The service's codes on the demonstration goods and clients, and the first waybill with lines of a
    // client other than the store buyer `pircejs` released to go out with the POST run.
    void GatavaPavadzime(int pircejs) {
        db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS5 = 'D365-P' || ISN")).exec();
        db::Query(c(), QStringLiteral(
                           "UPDATE N_KLIENT SET IDKODS = 'D365-C' || ISN WHERE COALESCE(IDKODS, '') = ''"))
            .exec();
        db::Query(
            c(),
            QStringLiteral(
                "UPDATE O_PAVOUT SET D365_READY = 'T', PZ_BLOK = 'F' WHERE ISN = (SELECT MIN(P.ISN) FROM "
                "O_PAVOUT P WHERE EXISTS (SELECT 1 FROM O_PRCOUT R WHERE R.ISPAVOUT = P.ISN) AND "
                "P.ISKLIENT <> :K)"))
            .setParam(u"K", pircejs)
            .exec();
        c().shared().commitRetaining();
    }
    QString teksts(const QString& sql) {
        return db::scalar<QString>(c(), sql, {}, QStringLiteral("<nav>"), &c().shared());
    }
};

TEST_F(D365Cels, SettingsTypedThenTheGetAndPostRunsAgainstTheService) {
    testlib::D365Serveris srv;
    TExpD365* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->Http.caFile = srv.sertifikats();
    w->Http.totalTimeoutSeconds = 10;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("D365 datu apmaiņa"));
    // a first start: the two default addresses, nothing else
    EXPECT_TRUE(w->edLoginHttps->text().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(w->edRESTHttps->text().endsWith(QStringLiteral("/PostDataV3")));
    EXPECT_EQ(w->edClientID->text(), QString());
    EXPECT_EQ(w->edSecretKey->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->cmbKlientiPiegadat->currentIndex(), -1);
    EXPECT_EQ(w->cmbKlientiPircejs->currentIndex(), -1);
    ASSERT_GT(w->cmbKlientiPiegadat->count(), 0);
    ASSERT_GT(w->cmbKlientiPircejs->count(), 0);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // both runs can be started: a missing setting is told when pressed
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    testlib::Window l = klerks.on(w);
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēts piegādātājs !!!"));
    const QString piegadatajs = w->cmbKlientiPiegadat->itemText(0);
    const QString pircejs = w->cmbKlientiPircejs->itemText(0);
    l.select(QStringLiteral("cmbKlientiPiegadat"), piegadatajs);
    l.select(QStringLiteral("cmbKlientiPircejs"), pircejs);
    l.type(QStringLiteral("Login Https"), srv.tokenaAdrese());
    l.type(QStringLiteral("REST Https"), srv.adrese());
    l.type(QStringLiteral("Klienta ID"), QStringLiteral("zovade-app"));
    l.type(QStringLiteral("Slēptā atslēga"), QStringLiteral("Sl3p&en=s+1"));

    const QJsonObject adrese{{QStringLiteral("County"), QStringLiteral("Rīga")},
                             {QStringLiteral("City"), QString()},
                             {QStringLiteral("State"), QString()},
                             {QStringLiteral("Street"), QStringLiteral("Meža 4")},
                             {QStringLiteral("ZipCode"), QStringLiteral("LV-1048")},
                             {QStringLiteral("CountryRegion"), QStringLiteral("LV")}};
    srv.saraksts(QStringLiteral("GetVirselVendors"), QStringLiteral("Vendors"),
                 {QJsonObject{{QStringLiteral("AccountNum"), QStringLiteral("D365-V1")},
                              {QStringLiteral("Name"), QStringLiteral("SIA Dienvidu Piens")},
                              {QStringLiteral("BankAccountNum"), QString()},
                              {QStringLiteral("BankName"), QString()},
                              {QStringLiteral("SWIFTNo"), QString()},
                              {QStringLiteral("IsResident_LV"), true},
                              {QStringLiteral("RegNum"), QStringLiteral("40003111111")},
                              {QStringLiteral("VATNum"), QString()},
                              {QStringLiteral("PrimaryAddress"), adrese},
                              {QStringLiteral("DeliveryAddress"), adrese}}});
    srv.saraksts(QStringLiteral("GetVirselCustomers"), QStringLiteral("Customers"), {});
    srv.saraksts(QStringLiteral("GetCategories"), QStringLiteral("Categories"), {});
    srv.saraksts(QStringLiteral("GetVirselProducts"), QStringLiteral("Products"), {});
    srv.saraksts(QStringLiteral("GetPrices"), QStringLiteral("GetPrices"), {});
    srv.saraksts(QStringLiteral("GetPurchPrices"), QStringLiteral("GetPurchPrices"), {});
    srv.saraksts(QStringLiteral("GetPromoPeriod"), QStringLiteral("GetPromoPeriod"), {});
    srv.saraksts(QStringLiteral("GetPromoPeriodA"), QStringLiteral("GetPromoPeriodA"), {});
    srv.saraksts(QStringLiteral("GetPurchaseOrders"), QStringLiteral("Purchase"), {});
    srv.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"), {});
    srv.saraksts(QStringLiteral("GetTransfers"), QStringLiteral("Transfers"), {});
    srv.saraksts(QStringLiteral("GetCatSort"), QStringLiteral("CatSort"), {});
    srv.saraksts(QStringLiteral("GetItemSort"), QStringLiteral("ItemSort"), {});
    srv.saraksts(QStringLiteral("GetVENDGR"), QStringLiteral("VendorSchedules"), {});
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(teksts(QStringLiteral("SELECT GNOS || '|' || ADRESE FROM N_KLIENT WHERE IDKODS = 'D365-V1'")),
              QStringLiteral("SIA Dienvidu Piens|Rīga,Meža 4,LV-1048"));
    const QString log = [&] {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text();
        return r.join(u'\n');
    }();
    EXPECT_TRUE(log.endsWith(QStringLiteral("GetVENDGR OK"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Sl3p&en")));
    // the vendor joins the supplier list only when the window is made again
    EXPECT_EQ(w->cmbKlientiPiegadat->findText(QStringLiteral("SIA Dienvidu Piens")), -1);

    // a released waybill of the demo firm goes out with the POST run and comes back locked
    GatavaPavadzime(w->cmbKlientiPircejs->currentData().toInt());
    srv.atbilde(QStringLiteral("PostIZR"), 200, QStringLiteral("{\"StatusCode\":1,\"Message\":\"OK\"}"));
    srv.notirit();
    l.press(QStringLiteral("POST Datu apmaiņa"));
    EXPECT_EQ(srv.operacijas(), (QStringList{QStringLiteral("#token"), QStringLiteral("PostIZR")}));
    EXPECT_EQ(teksts(QStringLiteral(
                  "SELECT PZ_BLOK FROM O_PAVOUT WHERE D365_READY = 'T' AND D365_SENT IS NOT NULL")),
              QStringLiteral("T"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    // closing hides the window; the menu shows the same one with its log
    const int rindas = w->lstProcess->count();
    l.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Atvert(), w);
    EXPECT_EQ(w->lstProcess->count(), rindas);
    EXPECT_EQ(w->edClientID->text(), QStringLiteral("zovade-app"));
}

// A released waybill the service does not take (its error status, a page of HTML or bytes that are no
// JSON with 200, its own refusal in the answer, no service at all): the run says how many it did not
// take instead of its "OK", and the waybill stays unsent for the next run.
TEST_F(D365Cels, AWaybillTheServiceDidNotTakeIsToldAsNotTaken) {
    testlib::D365Serveris srv;
    TExpD365* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->Http.caFile = srv.sertifikats();
    w->Http.totalTimeoutSeconds = 10;
    testlib::Window l = klerks.on(w);
    l.select(QStringLiteral("cmbKlientiPiegadat"), w->cmbKlientiPiegadat->itemText(0));
    l.select(QStringLiteral("cmbKlientiPircejs"), w->cmbKlientiPircejs->itemText(0));
    l.type(QStringLiteral("Login Https"), srv.tokenaAdrese());
    l.type(QStringLiteral("Klienta ID"), QStringLiteral("zovade-app"));
    l.type(QStringLiteral("Slēptā atslēga"), QStringLiteral("Sl3p&en=s+1"));
    GatavaPavadzime(w->cmbKlientiPircejs->currentData().toInt());
    const QString prom = [] {
        testlib::D365Serveris beigts;
        return beigts.adrese();
    }();
    const struct {
        int statuss;
        const char* teksts;
    } atbildes[] = {
        {500, "{\"error\":\"Internal Server Error\"}"},
        {200, "<html><body>Apkope</body></html>"},
        {200, "\x01 nav JSON {"},
        {200, "{\"StatusCode\":0,\"Message\":\"Nav tāda klienta\"}"},
        {0, nullptr}, // nothing listens
    };
    for (const auto& a : atbildes) {
        if (a.teksts) srv.atbilde(QStringLiteral("PostIZR"), a.statuss, QString::fromUtf8(a.teksts));
        l.type(QStringLiteral("REST Https"), a.teksts ? srv.adrese() : prom);
        w->lstProcess->clear();
        l.press(QStringLiteral("POST Datu apmaiņa"));
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text().mid(15);
        const std::string kas = a.teksts ? a.teksts : "(prom)";
        EXPECT_TRUE(r.contains(QStringLiteral("PostIZR : netika pieņemtas 1 no 1 pavadzīmēm")))
            << kas << '\n'
            << r.join(u'\n').toStdString();
        EXPECT_FALSE(r.contains(QStringLiteral("PostIZR OK"))) << kas;
        EXPECT_EQ(teksts(QStringLiteral(
                      "SELECT COUNT(*) FROM O_PAVOUT WHERE D365_READY = 'T' AND D365_SENT IS NOT NULL")),
                  QStringLiteral("0"))
            << kas;
    }
    // the service's own success: sent and stamped
    srv.atbilde(QStringLiteral("PostIZR"), 200, QStringLiteral("{\"StatusCode\":1,\"Message\":\"OK\"}"));
    l.type(QStringLiteral("REST Https"), srv.adrese());
    w->lstProcess->clear();
    l.press(QStringLiteral("POST Datu apmaiņa"));
    EXPECT_EQ(teksts(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PAVOUT WHERE D365_READY = 'T' AND D365_SENT IS NOT NULL")),
              QStringLiteral("1"));
}

} // namespace
