// The clerk's walk of the Shopify connector window on the demonstration firm against a local stand-in
// of the shop: opened from its menu entry, the settings typed through every parameter check and kept,
// orders read over linked pages once each, stock and prices sent, groups and goods created and then
// updated with their ids kept, and the shop's refusals shown.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/shopify/ShopifyDati.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/RunasZime.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/app/klerks/ShopifyLogaCels.h"
#include "tests/peers/PostServeris.h"
#include "tests/peers/ShopifyServeris.h"
#include "tests/testlib/AizsargataVertiba.h"
#include "tests/testlib/Golden.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>

namespace {

class ShopifyCels : public ShopifyLogaCels {
protected:
    void SetUp() override {
        ShopifyLogaCels::SetUp();
        // only this test's groups and goods go to the shop
        sql("UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'");
        sql("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'");
        sql("INSERT INTO N_DEPART (ISN, GNOS) VALUES (931, 'Shopify noliktava')");
        sql("INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (931, 'Sulas un ūdens', 'F')");
        sql("INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (932, 'Krekli \"Premium\"', 'F')");
        c().shared().commitRetaining();
    }
    void sql(const char* s) { db::Query(c(), QString::fromUtf8(s)).exec(); }
    // Two more groups to send, Cepumi and Tēja, and eight goods items Cepums 1..8 (93141..93148) in Cepumi.
    void CepumiUnTeja() {
        sql("INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (933, 'Cepumi', 'F')");
        sql("INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (934, 'Tēja', 'F')");
        for (int i = 1; i <= 8; ++i)
            db::Query(
                c(), QStringLiteral("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES "
                                    "(%1, 933, 'Cepums %2', 'CP%2', 1.5)")
                         .arg(93140 + i)
                         .arg(i))
                .exec();
        c().shared().commitRetaining();
    }
    int skaits(const QString& s) {
        db::Query q(c(), s);
        q.open();
        return q.field(0).asInt();
    }
    QString vertiba(const QString& s) {
        db::Query q(c(), s);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    // The logged requests as "METHOD path" (the base address taken off) with their bodies.
    QList<std::pair<QString, QString>> pieprasijumi() {
        QList<std::pair<QString, QString>> r;
        for (const QJsonObject& p : srv.pieprasijumi()) {
            EXPECT_TRUE(p.value(QStringLiteral("auth")).toBool());
            r << std::pair{
                p.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                    p.value(QStringLiteral("path")).toString().remove(QStringLiteral("/admin/api/2024-01/")),
                p.value(QStringLiteral("body")).toString()};
        }
        return r;
    }
    void bezNoslepumiem(TWWWShopify* w) {
        for (const QString& t : ProcesaRindas(w) + klerks.shown())
            EXPECT_FALSE(t.contains(QStringLiteral("Sl3pena"))) << t.toStdString();
        EXPECT_EQ(
            skaits(QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'Sl3pena'")),
            0);
    }
    static QJsonObject pasutijums(int id, int numurs, const QString& epasts, const QString& datums,
                                  const QJsonArray& rindas, const QJsonValue& piegade = QJsonValue::Null) {
        return QJsonObject{{QStringLiteral("id"), double(id)},
                           {QStringLiteral("order_number"), numurs},
                           {QStringLiteral("created_at"), datums},
                           {QStringLiteral("email"), epasts},
                           {QStringLiteral("phone"), QStringLiteral("+37120000000")},
                           {QStringLiteral("shipping_address"), piegade},
                           {QStringLiteral("billing_address"),
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("Anna Bērziņa")},
                                        {QStringLiteral("company"), QJsonValue::Null},
                                        {QStringLiteral("address1"), QStringLiteral("Liepu iela 3")},
                                        {QStringLiteral("city"), QStringLiteral("Cēsis")},
                                        {QStringLiteral("zip"), QStringLiteral("LV-4101")},
                                        {QStringLiteral("country"), QStringLiteral("Latvia")}}},
                           {QStringLiteral("line_items"), rindas}};
    }
    static QJsonObject rinda(const QJsonValue& variants, double produkts, const QString& nosaukums,
                             const QString& cena, int daudz) {
        return QJsonObject{{QStringLiteral("variant_id"), variants},
                           {QStringLiteral("product_id"), produkts},
                           {QStringLiteral("title"), nosaukums},
                           {QStringLiteral("price"), cena},
                           {QStringLiteral("quantity"), daudz}};
    }
    int webPasutijumi() {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'"));
    }
};

TEST_F(ShopifyCels, ChecksInTurnThenSettingsAndOptionsAreKept) {
    TWWWShopify* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu apmaiņa ar Shopify WWW"));
    // a first start: every default
    for (const char* g : {"rdKlasifikatori", "rdAtlikumi", "rdSanemt"})
        EXPECT_EQ(w->findChild<ui::RadioGroup*>(QLatin1String(g))->itemIndex(), 0) << g;
    EXPECT_EQ(w->rdDraftActive->itemIndex(), 0);
    for (QCheckBox* b : {w->chkPause, w->chkZovadeNewEdit, w->chkAugstumsPlatumsGarums})
        EXPECT_FALSE(b->isChecked());
    for (QLineEdit* e : {w->edFTPVieta, w->edFTPUserName, w->edFTPParole, w->edFTPDir})
        EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(w->edAPIParole->echoMode(), QLineEdit::Password);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // every job can be started: a missing setting is told when pressed
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    testlib::Window l = klerks.on(w);
    // a check that fails logs nothing; the entry that runs shows no message
    const int pirms = w->lstProcess->count();
    const qsizetype zinas = klerks.shown().size() + 4;
    ParbauditSolus(
        klerks, l, QStringLiteral("Pasūtījumu saņemšana"),
        {{[] {}, "Nav ievadīta WEB adrese !!!"},
         {[&] { l.type(QStringLiteral("edWebAdrese"), srv.adrese()); }, "Nav ievadīta API atslēga !!!"},
         {[&] { l.type(QStringLiteral("edAPIKEY"), QStringLiteral("shpka_1")); },
          "Nav ievadīts API parole !!!"},
         // a password of one blank passes the check
         {[&] { l.type(QStringLiteral("edAPIParole"), QStringLiteral(" ")); },
          "Nav ievadīta nodaļa/noliktava !!!"},
         {[&] { l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Shopify noliktava")); }, nullptr}},
        [&](bool skrien) {
            if (!skrien) {
                EXPECT_EQ(w->lstProcess->count(), pirms);
                return;
            }
            EXPECT_EQ(klerks.shown().size(), zinas);
            // the stand-in refused the blank password: told as orders not received
            EXPECT_EQ(
                ProcesaRindas(w).last(),
                QStringLiteral("Pasūtījumi netika saņemti: veikals atbildēja ar kļūdu 401. Ierakstīti 0, "
                               "netika ierakstīti 0"));
            EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
        });
    // its answer is logged, nothing written
    EXPECT_TRUE(
        ProcesaRindas(w).join(QLatin1Char('\n')).contains(QStringLiteral("Kļūda 401 ielasot pasūtījumus")));
    // the button saved the connection fields
    EXPECT_EQ(vertiba(QStringLiteral("SELECT SHOPIFY_HTTP FROM N_ISI2")), srv.adrese());
    EXPECT_TRUE(IrAizsargata(vertiba(QStringLiteral("SELECT SHOPIFY_APIKEY FROM N_ISI2")),
                             QStringLiteral("shpka_1")));
    EXPECT_TRUE(
        IrAizsargata(vertiba(QStringLiteral("SELECT SHOPIFY_APIPASSWORD FROM N_ISI2")), QStringLiteral(" ")));
    EXPECT_EQ(vertiba(QStringLiteral("SELECT E_SHOP_ISNODALA_IN FROM N_ISI2")), QStringLiteral("931"));
    {
        // a refusal is no receipt: no run mark
        reg::RegKey r;
        EXPECT_FALSE(r.openKey(w->registraCels(), false) && r.valueExists(QStringLiteral("LastReceive")));
    }

    // the options and schedules, kept in the key when the program ends and read back at the next start
    l.tick(QStringLiteral("chkPause"), true);
    l.tick(QStringLiteral("chkAugstumsPlatumsGarums"), true);
    w->rdDraftActive->setItemIndex(1);
    w->findChild<ui::RadioGroup*>(QStringLiteral("rdAtlikumi"))->setItemIndex(2);
    l.type(QStringLiteral("edAtlikumiTime"), QStringLiteral("45"));
    w->PasutDatumsNo->setDate(QDate(2026, 11, 2));
    delete w;
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWWShopify"), false));
        EXPECT_EQ(r.readInteger(QStringLiteral("AutoAtlikumi")), 2);
        EXPECT_EQ(r.readString(QStringLiteral("AtlikumiTime")), QStringLiteral("45"));
        EXPECT_TRUE(r.readBool(QStringLiteral("Pause")));
        EXPECT_FALSE(r.readBool(QStringLiteral("ZovadeNewEdit")));
        EXPECT_EQ(r.readInteger(QStringLiteral("DraftActive")), 1);
    }
    w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edWebAdrese->text(), srv.adrese());
    EXPECT_EQ(w->edAPIParole->text(), QStringLiteral(" "));
    EXPECT_EQ(w->cmbNodalaIn->currentText(), QStringLiteral("Shopify noliktava"));
    EXPECT_TRUE(w->chkPause->isChecked());
    EXPECT_TRUE(w->chkAugstumsPlatumsGarums->isChecked());
    EXPECT_FALSE(w->chkZovadeNewEdit->isChecked());
    EXPECT_EQ(w->rdDraftActive->itemIndex(), 1);
    EXPECT_EQ(w->findChild<ui::RadioGroup*>(QStringLiteral("rdAtlikumi"))->itemIndex(), 2);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edAtlikumiTime"))->text(), QStringLiteral("45"));
    EXPECT_EQ(w->PasutDatumsNo->date(), QDate(2026, 11, 2));
    // plain http to another host is refused before the key pair travels
    testlib::Window l2 = klerks.on(w);
    l2.type(QStringLiteral("edWebAdrese"), QStringLiteral("http://veikals.example/admin/api/2024-01/"));
    srv.aizmirstPieprasijumus();
    l2.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("WEB adresei jāsākas ar https:// - nekas netika sūtīts")));
    EXPECT_TRUE(srv.pieprasijumi().isEmpty());
}

TEST_F(ShopifyCels, OrdersOfLinkedPagesAreWrittenOnceEach) {
    // goods the shop knows by their variant id
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (93101, 931, "
        "'Ābolu sula', "
        "'SULA1', '40001', 21)");
    c().shared().commitRetaining();
    const QJsonArray vienaRinda{
        rinda(40001.0, 30001, QStringLiteral("Ābolu sula"), QStringLiteral("12.3456"), 2)};
    const QJsonObject uznemums{{QStringLiteral("name"), QStringLiteral("Jānis Kalns")},
                               {QStringLiteral("company"), QStringLiteral(" Kalns SIA ")},
                               {QStringLiteral("address1"), QStringLiteral("Rīgas iela 1")},
                               {QStringLiteral("city"), QStringLiteral("Rīga")},
                               {QStringLiteral("zip"), QStringLiteral("LV-1010")},
                               {QStringLiteral("country"), QStringLiteral("Latvia")}};
    srv.lapa(1,
             {pasutijums(5001, 1001, QStringLiteral("anna@example.lv"),
                         QStringLiteral("2024-03-05T10:20:30+02:00"), vienaRinda),
              pasutijums(
                  5002, 1002, QStringLiteral("janis@example.lv"), QStringLiteral("2024-03-06T08:00:00-05:00"),
                  {rinda(QJsonValue::Null, 30077, QStringLiteral("Nezināma prece"), QStringLiteral("5"), 1)},
                  uznemums)});
    // a failing order (no date) among good ones: reported, the next goes on
    srv.lapa(2, {pasutijums(5003, 1003, QStringLiteral("anna@example.lv"), QStringLiteral("bez datuma"),
                            vienaRinda),
                 pasutijums(5004, 1004, QStringLiteral("anna@example.lv"),
                            QStringLiteral("2024-03-07T00:00:00Z"), vienaRinda)});
    srv.lapa(3, {pasutijums(5005, 1005, QString(), QStringLiteral("2024-03-08T00:00:00Z"), vienaRinda)});
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    klerks.on(w).press(QStringLiteral("Pasūtījumu saņemšana"));
    // the one it could not write is counted in the closing line; the answer was read, so the mark moves
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumi saņemti, netika ierakstīti 1 no 5"));
    EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(w->registraCels(), false));
        EXPECT_EQ(k.readDateTime(QStringLiteral("LastReceive")), laiks);
    }
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti 4, jau bija 0, ar kļūdu 1")))
        << ProcesaRindas(w).join(u'\n').toStdString();
    EXPECT_TRUE(ProcesaRindas(w).join(u'\n').contains(QStringLiteral("Pasūtījums 1003 netika ierakstīts")));
    // all three pages were asked, the next two by the shop's links
    QStringList celi;
    for (const auto& [cels, kermenis] : pieprasijumi())
        celi << cels;
    EXPECT_EQ(celi, (QStringList{QStringLiteral("GET orders.json"),
                                 QStringLiteral("GET orders.json?limit=50&page_info=2"),
                                 QStringLiteral("GET orders.json?limit=50&page_info=3")}));
    EXPECT_EQ(webPasutijumi(), 4);
    // the rows of the orders as they should stand
    db::Query q(
        c(),
        QStringLiteral(
            "SELECT P.NR_PAVADZ, P.DATUMS, P.ISNODALA, P.PIEGADPIRCEJS, P.KOMENTARS, K.GNOS, "
            "K.SANEMPERSONA, K.SUBSCRIBE_MAIL, R.CENA, R.DAUDZUMS, R.APSTIPRIN_DAUDZ, N.GNOS, N.ISN "
            "FROM O_PASPAV P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT JOIN O_PASPRC R ON R.ISPASPAV = "
            "P.ISN JOIN N_KLPREC N ON N.ISN = R.ISPRECE WHERE P.WEB_PASUTIJUMS = 'T' ORDER BY P.NR_PAVADZ"));
    QStringList ir;
    for (q.open(); !q.eof(); q.next()) {
        QStringList r;
        for (int i = 0; i < 12; ++i)
            r << q.field(i).asString();
        r[1] = q.field(1).asDate().toString(Qt::ISODate);
        r[8] = QString::number(q.field(8).asDouble() * 1.21, 'f', 2); // the price with VAT again
        ir << r.join(QLatin1Char('|'));
    }
    EXPECT_EQ(
        ir,
        (QStringList{
            QStringLiteral("1001|2024-03-05|931|2|NO WWW PASUTIJUMA|Anna Bērziņa|Anna "
                           "Bērziņa|anna@example.lv|12.35|2|2|Ābolu sula"),
            QStringLiteral("1002|2024-03-06|931|2|NO WWW PASUTIJUMA|Kalns SIA|Jānis "
                           "Kalns|janis@example.lv|5.00|1|1|Nezināma prece"),
            QStringLiteral("1004|2024-03-07|931|2|NO WWW PASUTIJUMA|Anna Bērziņa|Anna "
                           "Bērziņa|anna@example.lv|12.35|2|2|Ābolu sula"),
            QStringLiteral(
                "1005|2024-03-08|931|2|NO WWW PASUTIJUMA|Anna Bērziņa|Anna Bērziņa||12.35|2|2|Ābolu sula"),
        }));
    // the goods the shop's product id named was made by the writer under that article
    EXPECT_EQ(vertiba(QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE GNOS = 'Nezināma prece'")),
              QStringLiteral("30077"));
    // three buyers: two e-mails, and the one without an e-mail
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti + 3);

    // a rerun writes nothing; the failed order, mended in the shop, comes in now
    srv.lapa(2, {pasutijums(5003, 1003, QStringLiteral("anna@example.lv"),
                            QStringLiteral("2024-03-07T09:00:00Z"), vienaRinda),
                 pasutijums(5004, 1004, QStringLiteral("anna@example.lv"),
                            QStringLiteral("2024-03-07T00:00:00Z"), vienaRinda)});
    klerks.on(w).press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti 1, jau bija 4, ar kļūdu 0")));
    EXPECT_EQ(webPasutijumi(), 5);
    klerks.on(w).press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti 0, jau bija 5, ar kļūdu 0")));
    EXPECT_EQ(webPasutijumi(), 5);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_WEB_IMPORTI WHERE PARTNERIS = 'SHOPIFY'")), 5);
    bezNoslepumiem(w);
}

TEST_F(ShopifyCels, AnAnswerThatIsNoJsonOrAForeignLinkStopsTheRun) {
    const QJsonArray r{rinda(QJsonValue::Null, 30001, QStringLiteral("Prece"), QStringLiteral("1.00"), 1)};
    srv.lapa(1, {pasutijums(6001, 2001, QStringLiteral("a@example.lv"),
                            QStringLiteral("2024-03-05T00:00:00Z"), r)});
    srv.lapa(2, {pasutijums(6002, 2002, QStringLiteral("a@example.lv"),
                            QStringLiteral("2024-03-05T00:00:00Z"), r)});
    srv.ka(2, QStringLiteral("text"), QStringLiteral("<html>Bad gateway</html>"));
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Pasūtījumu atbilde nav JSON ar pasūtījumu sarakstu - saņemšana pārtraukta")));
    EXPECT_EQ(webPasutijumi(), 1);
    // the page answers again: its order comes in, the first stays once
    srv.ka(2, {}, {});
    l.press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_EQ(webPasutijumi(), 2);
    // a link to another host is not followed: the key pair goes to the shop's own address only
    srv.lapa(3, {pasutijums(6003, 2003, QStringLiteral("a@example.lv"),
                            QStringLiteral("2024-03-05T00:00:00Z"), r)});
    srv.saisuHosts(QStringLiteral("https://citur.example"));
    srv.aizmirstPieprasijumus();
    l.press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Nākamā pasūtījumu lapa nav šī veikala adresē - netika ielasīta")));
    EXPECT_EQ(srv.pieprasijumi().size(), 1);
    EXPECT_EQ(webPasutijumi(), 2);
}

// A receipt whose page the shop answers with its error status, a page of HTML or bytes that are no
// JSON with 200, or whose connection closes before its answer or half-way through it: told as orders
// not received with the orders written meanwhile, no modal box, the run mark left where it was; the
// run after it takes every order in once and moves the mark.
TEST_F(ShopifyCels, AReceiptTheShopDidNotAnswerLeavesTheMark) {
    const QJsonArray r{rinda(QJsonValue::Null, 30001, QStringLiteral("Prece"), QStringLiteral("1.00"), 1)};
    srv.lapa(1, {pasutijums(7001, 3001, QStringLiteral("a@example.lv"),
                            QStringLiteral("2024-03-05T00:00:00Z"), r)});
    srv.lapa(2, {pasutijums(7002, 3002, QStringLiteral("a@example.lv"),
                            QStringLiteral("2024-03-05T00:00:00Z"), r)});
    const QDateTime agrak(QDate(2026, 12, 1), QTime(7, 0));
    IestatitZimi(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWWShopify"), QStringLiteral("LastReceive"),
                 agrak);
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const auto zime = [&] { return Zime(w->registraCels(), QStringLiteral("LastReceive")); };
    const auto teksts = &ZimesTeksts;
    const int pirms = webPasutijumi();
    const struct {
        int lapa;
        const char* veids;
        QJsonValue vertiba;
        const char* kapec;
        int ierakstiti;
    } atteikumi[] = {
        {1, "status", 500, "veikals atbildēja ar kļūdu 500", 0},
        {1, "text", QStringLiteral("<html><body>Veikals slēgts</body></html>"),
         "veikala atbilde nav pasūtījumu saraksts", 0},
        {1, "text", QStringLiteral("\x01 nav JSON {"), "veikala atbilde nav pasūtījumu saraksts", 0},
        {1, "closed", {}, "savienojums ar veikalu neizdevās", 0},
        {1, "half", {}, "savienojums ar veikalu neizdevās", 0},
        // the first page read, the second not: its order is written once, the run is still no whole one
        {2, "status", 500, "veikals atbildēja ar kļūdu 500", 1},
        {2, "half", {}, "savienojums ar veikalu neizdevās", 0},
    };
    for (const auto& a : atteikumi) {
        srv.ka(a.lapa, QString::fromUtf8(a.veids), a.vertiba);
        w->lstProcess->clear();
        const qsizetype zinas = klerks.shown().size();
        l.press(QStringLiteral("Pasūtījumu saņemšana"));
        srv.ka(a.lapa, {}, {});
        const QStringList rindas = ProcesaRindas(w);
        const QString beigas =
            QStringLiteral("Pasūtījumi netika saņemti: %1. Ierakstīti %2, netika ierakstīti 0")
                .arg(QString::fromUtf8(a.kapec))
                .arg(a.ierakstiti);
        EXPECT_EQ(rindas.last(), beigas) << a.lapa << a.veids << '\n' << rindas.join(u'\n').toStdString();
        EXPECT_EQ(w->StatusBar1->text(), beigas);
        EXPECT_FALSE(rindas.contains(QStringLiteral("Pasūtījumu saņemti"))) << a.veids;
        EXPECT_EQ(klerks.shown().size(), zinas) << a.veids;
        EXPECT_EQ(zime(), teksts(agrak)) << a.lapa << a.veids;
        EXPECT_EQ(webPasutijumi(), pirms + (a.lapa == 2 ? 1 : 0)) << a.lapa << a.veids;
    }
    // both pages answer: the second page's order comes in, the first stays once, the mark moves
    l.press(QStringLiteral("Pasūtījumu saņemšana"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumu saņemti"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Pasūtījumi saņemti !!!"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti 1, jau bija 1, ar kļūdu 0")));
    EXPECT_EQ(zime(), teksts(laiks));
    EXPECT_EQ(webPasutijumi(), pirms + 2);
    bezNoslepumiem(w);
}

TEST_F(ShopifyCels, StockAndPricesGoWithTheirIds) {
    // ids as the goods export keeps them: bare, a list of extra articles, a lone bar, none, no digits
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93111, 931, 'Sula A', 'A1', '777', '77', 12.5)");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93112, 931, 'Sula B', 'B1', '555', '|55|66|', 3)");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93113, 931, 'Sula C', 'C1', '999', '|', 4)");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93114, 931, 'Sula D', 'D1', '', '88', 5)");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93115, 931, 'Sula E', 'E1', '12/3', '89', 6)");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93116, 931, 'Sula F', 'F1', '444', '44', 7)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93111, 931, 'F', 2)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93111, 931, 'T', 0.6)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93112, 931, 'F', -1)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93113, 931, 'F', 1)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93114, 931, 'F', 1)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93115, 931, 'F', 1)");
    // stock elsewhere only: not sent at all
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93116, 1, 'F', 9)");
    c().shared().commitRetaining();
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    srv.aizmirstPieprasijumus();
    klerks.on(w).press(QStringLiteral("Sūtīt atlikumus un cenas"));
    // the prices of the three variants the shop does not know were not taken: told so, not as sent
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Atlikumi un cenas netika pieņemti (3 no 6)"));
    EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
    // the paths and bodies in the order sent, one request a line (method, path, tab, body): a lone bar
    // sends no stock yet the price; a variant id that is no id sends the stock, not the price
    QString sutits;
    for (const auto& [cels, kermenis] : pieprasijumi())
        sutits += cels + QLatin1Char('\t') + kermenis + QLatin1Char('\n');
    EXPECT_TRUE(testlib::matchesGolden(sutits, "tests/app/klerks/shopify_atlikumi_cenas.txt"));
    const QString log = ProcesaRindas(w).join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Lokācijas ID=655441491")));
    // the variant ids the stand-in does not know: one line each, the run goes on
    EXPECT_TRUE(log.contains(QStringLiteral("Kļūda 404 iesūtot cenu precei A1 Sula A")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Varianta ID nav skaitlis - cena netika sūtīta precei E1 Sula E")));
    bezNoslepumiem(w);
}

// The shop's location not given (its error status): no stock can go, and each stock left unsent is
// counted with the prices in the closing line, no run mark; once the shop names its location, both go.
TEST_F(ShopifyCels, StockWithoutTheShopsLocationIsCountedAsNotSent) {
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93111, 931, 'Sula A', 'A1', '777', '77', 12.5)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93111, 931, 'F', 2)");
    c().shared().commitRetaining();
    const QString api = QStringLiteral("/admin/api/2024-01/");
    srv.atbilde(QStringLiteral("PUT ") + api + QStringLiteral("variants/777.json"), 200,
                QStringLiteral(R"({"variant":{"id":777,"price":"12.50"}})"));
    srv.atbilde(QStringLiteral("GET ") + api + QStringLiteral("locations.json"), 500,
                QStringLiteral(R"({"errors":"Internal Server Error"})"));
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    srv.aizmirstPieprasijumus();
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    QStringList celi;
    for (const auto& [cels, kermenis] : pieprasijumi())
        celi << cels;
    EXPECT_EQ(celi,
              (QStringList{QStringLiteral("GET locations.json"), QStringLiteral("PUT variants/777.json")}));
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("Nav lokācijas ID - atlikumi netiks sūtīti, tikai cenas")));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Atlikumi un cenas netika pieņemti (1 no 2)"))
        << ProcesaRindas(w).join(u'\n').toStdString();
    EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
    {
        reg::RegKey k;
        EXPECT_FALSE(k.openKey(w->registraCels(), false) && k.valueExists(QStringLiteral("LastAtlikumi")));
    }
    srv.atbilde(QStringLiteral("GET ") + api + QStringLiteral("locations.json"), 200,
                QStringLiteral(R"({"locations":[{"id":655441491,"name":"Noliktava"}]})"));
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Atlikumi un cenas aizsūtīti"));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(w->registraCels(), false));
    EXPECT_EQ(k.readDateTime(QStringLiteral("LastAtlikumi")), laiks);
}

TEST_F(ShopifyCels, GroupsAndGoodsAreCreatedThenUpdatedWithTheirIds) {
    // one goods item alone, a family of three with attributes, one kept from the web
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS2, PARDCENA1, WWW_COMENT) VALUES "
        "(93121, 931, 'Ūdens \"Avots\"', 'UD1', '4750000000011', 1.2, 'Dzidrs\r\nno \"avota\"')");
    for (const auto& [isn, art, izm] :
         {std::tuple{93122, "KR-S", "S"}, std::tuple{93123, "KR-M", "M"}, std::tuple{93124, "KR-L", "L"}}) {
        db::Query(c(),
                  QStringLiteral(
                      "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS7, PARDCENA1, AUGSTUMS, "
                      "PLATUMS, GARUMS) VALUES (%1, 932, 'Krekls', '%2', 'KR', 9.99, 12.4, 30, 200.6)")
                      .arg(isn)
                      .arg(QLatin1String(art)))
            .exec();
        db::Query(
            c(), QStringLiteral("INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, VERTIBA) VALUES (%1, 'Izmērs', '%2')")
                     .arg(isn)
                     .arg(QLatin1String(izm)))
            .exec();
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, VERTIBA) VALUES (%1, 'Krāsa', 'Zila')")
                           .arg(isn))
            .exec();
    }
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, WEB_NESUTIT) VALUES (93125, 931, 'Slēpts', "
        "'SL1', 'T')");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93121, 931, 'F', 2.6)");
    c().shared().commitRetaining();
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    srv.aizmirstPieprasijumus();
    testlib::Window l = klerks.on(w);
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Zovade un grupas aizsūtītas"));
    QList<std::pair<QString, QString>> p = pieprasijumi();
    ASSERT_EQ(p.size(), 4) << ProcesaRindas(w).join(u'\n').toStdString();
    EXPECT_EQ(
        p[0],
        (std::pair{
            QStringLiteral("POST smart_collections.json"),
            QStringLiteral(
                R"({"smart_collection":{"id":931,"title":"Sulas un ūdens","handle":"Sulas-un-udens","rules":[{"column":"type","relation":"equals","condition":"Sulas un ūdens"}]}})")}));
    EXPECT_EQ(
        p[1].second,
        QStringLiteral(
            R"({"smart_collection":{"id":932,"title":"Krekli \"Premium\"","handle":"Krekli-\"Premium\"","rules":[{"column":"type","relation":"equals","condition":"Krekli \"Premium\""}]}})"));
    EXPECT_EQ(
        p[2],
        (std::pair{
            QStringLiteral("POST products.json"),
            QStringLiteral(
                R"({"product":{"title":"Ūdens \"Avots\"","body_html":"Dzidrsno avota","product_type":"Sulas un ūdens","status":"draft","variants":[{"sku":"UD1","barcode":"4750000000011","price":"1.20","inventory_quantity":3,"inventory_management":"shopify"}]}})")}));
    EXPECT_EQ(
        p[3],
        (std::pair{
            QStringLiteral("POST products.json"),
            QStringLiteral(
                R"({"product":{"title":"Krekls","product_type":"Krekli \"Premium\"","status":"draft","variants":[)"
                R"({"option1":"S","option2":"Zila","sku":"KR-S","price":"9.99","inventory_quantity":0,"inventory_management":"shopify"},)"
                R"({"option1":"M","option2":"Zila","sku":"KR-M","price":"9.99","inventory_quantity":0,"inventory_management":"shopify"},)"
                R"({"option1":"L","option2":"Zila","sku":"KR-L","price":"9.99","inventory_quantity":0,"inventory_management":"shopify"}],)"
                R"("options":[{"name":"Izmērs","values":["L","M","S"]},{"name":"Krāsa","values":["Zila"]}]}})")}));
    // the ids the shop gave: collections in GRUPKOD, products, variants and inventory items by sku
    const QString g1 = vertiba(QStringLiteral("SELECT GRUPKOD FROM N_PRGRUP WHERE ISN = 931"));
    const QString g2 = vertiba(QStringLiteral("SELECT GRUPKOD FROM N_PRGRUP WHERE ISN = 932"));
    EXPECT_TRUE(ShopifyId(g1) && ShopifyId(g2) && g1 != g2);
    db::Query q(c(), QStringLiteral("SELECT ARTIKULS6, ARTIKULS5, ARTIKULI_N FROM N_KLPREC WHERE ISN BETWEEN "
                                    "93122 AND 93124 ORDER BY ISN"));
    QStringList produkti, varianti;
    for (q.open(); !q.eof(); q.next()) {
        produkti << q.field(0).asString();
        varianti << q.field(1).asString();
        EXPECT_TRUE(ShopifyId(q.field(2).asString()));
    }
    ASSERT_EQ(produkti.size(), 3);
    EXPECT_EQ(produkti.count(produkti[0]), 3);
    EXPECT_EQ(QSet<QString>(varianti.begin(), varianti.end()).size(), 3);
    for (const QString& v : varianti)
        EXPECT_TRUE(ShopifyId(v));

    // the second run updates all with PUT and their ids, product type and status no longer sent
    srv.aizmirstPieprasijumus();
    l.tick(QStringLiteral("chkAugstumsPlatumsGarums"), true);
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    p = pieprasijumi();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].first, QStringLiteral("PUT smart_collections/") + g1 + QStringLiteral(".json"));
    EXPECT_EQ(p[1].first, QStringLiteral("PUT smart_collections/") + g2 + QStringLiteral(".json"));
    EXPECT_EQ(p[3].first, QStringLiteral("PUT products/") + produkti[0] + QStringLiteral(".json"));
    EXPECT_EQ(
        p[3].second,
        QStringLiteral(
            R"({"product":{"id":%1,"title":"Krekls","variants":[)"
            R"({"id":%2,"option1":"12","option2":"30","option3":"201","sku":"KR-S","price":"9.99","inventory_quantity":0},)"
            R"({"id":%3,"option1":"12","option2":"30","option3":"201","sku":"KR-M","price":"9.99","inventory_quantity":0},)"
            R"({"id":%4,"option1":"12","option2":"30","option3":"201","sku":"KR-L","price":"9.99","inventory_quantity":0}],)"
            R"("options":[{"name":"biezums","values":["12"]},{"name":"platums","values":["30"]},{"name":"garums","values":["201"]}]}})")
            .arg(produkti[0], varianti[0], varianti[1], varianti[2]));
    EXPECT_EQ(vertiba(QStringLiteral("SELECT GRUPKOD FROM N_PRGRUP WHERE ISN = 931")), g1);

    // the shop refuses the key pair: the body and the answer shown for each product, one line each
    srv.atslegas(QStringLiteral("shpka_1"), QStringLiteral("cita"));
    const qsizetype zinas = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    ASSERT_EQ(klerks.shown().size(), zinas + 2);
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Sūtīju :{\"product\":{\"id\":")));
    EXPECT_TRUE(
        klerks.shown().last().contains(QStringLiteral("\nAtbilde :{\"errors\":\"[API] Invalid API key")));
    EXPECT_TRUE(
        ProcesaRindas(w).join(u'\n').contains(QStringLiteral("Kļūda 401 precei Krekls Paziņojums :")));
    EXPECT_TRUE(
        ProcesaRindas(w).join(u'\n').contains(QStringLiteral("Kļūda 401 preču grupai Sulas un ūdens")));
    // a rejected body (400) is shown the same way
    srv.atslegas(QStringLiteral("shpka_1"), QStringLiteral("shppa_Sl3pena"));
    srv.atbilde(QStringLiteral("PUT /admin/api/2024-01/products/") + produkti[0] + QStringLiteral(".json"),
                400, QStringLiteral(R"({"errors":{"variants":"bad"}})"));
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_TRUE(
        klerks.shown().last().endsWith(QStringLiteral("\nAtbilde :{\"errors\":{\"variants\":\"bad\"}}")));
    bezNoslepumiem(w);
}

// A goods send whose connection closes: a failure of that request alone, told in the process log by the
// item's name and never in a modal box; the run goes on with every other group and goods item, counts
// each the shop did not take in its closing line and leaves no run mark, and the next run sends them.
TEST_F(ShopifyCels, ACutConnectionFailsThatRequestAndTheRunGoesOn) {
    CepumiUnTeja();
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const QString api = QStringLiteral("/admin/api/2024-01/");
    // the first group's connection closes before the answer; every product's half-way through it
    srv.partraukt(QStringLiteral("POST ") + api + QStringLiteral("smart_collections.json"),
                  QStringLiteral("closed"), 1);
    srv.partraukt(QStringLiteral("POST ") + api + QStringLiteral("products.json"), QStringLiteral("half"));
    srv.aizmirstPieprasijumus();
    const qsizetype zinas = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(klerks.shown().size(), zinas);
    QStringList celi;
    for (const auto& [cels, kermenis] : pieprasijumi())
        celi << cels;
    EXPECT_EQ(celi.count(QStringLiteral("POST smart_collections.json")), 4) << celi.join(u' ').toStdString();
    EXPECT_EQ(celi.count(QStringLiteral("POST products.json")), 8);
    const QStringList r = ProcesaRindas(w);
    EXPECT_EQ(r.last(),
              QStringLiteral("Zovade netika pieņemtas (8 no 8), preču grupas netika pieņemtas (1 no 4)"))
        << r.join(u'\n').toStdString();
    EXPECT_EQ(w->StatusBar1->text(), r.last());
    EXPECT_TRUE(r.contains(
        QStringLiteral("Preču grupa Sulas un ūdens netika nosūtīta: savienojums ar veikalu neizdevās")));
    // libcurl's own words stand in the error row, never in the clerk's list
    EXPECT_GE(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'Empty reply from server'")),
              1);
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("Empty reply"))) << r.join(u'\n').toStdString();
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(r.contains(
            QStringLiteral("Prece Cepums %1 netika nosūtīta: savienojums ar veikalu neizdevās").arg(i)))
            << i;
    EXPECT_EQ(vertiba(QStringLiteral("SELECT COALESCE(GRUPKOD, '') FROM N_PRGRUP WHERE ISN = 931")),
              QString());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE ISN IN (932, 933, 934) AND "
                                    "GRUPKOD IS NOT NULL")),
              3);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN BETWEEN 93141 AND 93148 AND "
                                    "ARTIKULS6 IS NOT NULL")),
              0);
    {
        reg::RegKey k;
        EXPECT_FALSE(k.openKey(w->registraCels(), false) && k.valueExists(QStringLiteral("LastZovade")));
    }
    // the line holds again: what the cut run did not send goes now, and the run is marked
    srv.partraukt(QStringLiteral("POST ") + api + QStringLiteral("products.json"), {});
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Zovade un grupas aizsūtītas"));
    EXPECT_TRUE(ShopifyId(vertiba(QStringLiteral("SELECT GRUPKOD FROM N_PRGRUP WHERE ISN = 931"))));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN BETWEEN 93141 AND 93148 AND "
                                    "ARTIKULS6 IS NOT NULL")),
              8);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(w->registraCels(), false));
    EXPECT_EQ(k.readDateTime(QStringLiteral("LastZovade")), laiks);
    bezNoslepumiem(w);
}

// A shop that answers 200 with an empty object where it names what it made: the answer is not the
// shop's, so that request alone is not taken, told in the process log by the item's name and never in
// a box; the run goes on with every other group and goods item, counts what was not taken in its
// closing line as a cut connection does and leaves no run mark, and the next run sends what is left.
TEST_F(ShopifyCels, AnAnswerThatIsNotTheShopsFailsThatRequestAndTheRunGoesOn) {
    CepumiUnTeja();
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const QString api = QStringLiteral("/admin/api/2024-01/");
    // the first group's and the first product's answers are an empty object
    srv.atbilde(QStringLiteral("POST ") + api + QStringLiteral("smart_collections.json"), 200,
                QStringLiteral("{}"), 1);
    srv.atbilde(QStringLiteral("POST ") + api + QStringLiteral("products.json"), 200, QStringLiteral("{}"),
                1);
    srv.aizmirstPieprasijumus();
    const qsizetype zinas = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(klerks.shown().size(), zinas) << klerks.shown().join(u'\n').toStdString();
    QStringList celi;
    for (const auto& [cels, kermenis] : pieprasijumi())
        celi << cels;
    EXPECT_EQ(celi.count(QStringLiteral("POST smart_collections.json")), 4) << celi.join(u' ').toStdString();
    EXPECT_EQ(celi.count(QStringLiteral("POST products.json")), 8) << celi.join(u' ').toStdString();
    const QStringList r = ProcesaRindas(w);
    EXPECT_EQ(r.last(),
              QStringLiteral("Zovade netika pieņemtas (1 no 8), preču grupas netika pieņemtas (1 no 4)"))
        << r.join(u'\n').toStdString();
    EXPECT_EQ(w->StatusBar1->text(), r.last());
    // a success status without the shop's answer is told as not taken, never as an error of that status
    EXPECT_TRUE(r.contains(QStringLiteral("Preču grupa Sulas un ūdens netika pieņemta: veikala atbilde (200) "
                                          "nav apstiprinājums. Paziņojums :{}")))
        << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral(
        "Prece Cepums 1 netika pieņemta: veikala atbilde (200) nav apstiprinājums. Paziņojums :{}")))
        << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.filter(QStringLiteral("Kļūda 200")).isEmpty()) << r.join(u'\n').toStdString();
    EXPECT_EQ(vertiba(QStringLiteral("SELECT COALESCE(GRUPKOD, '') FROM N_PRGRUP WHERE ISN = 931")),
              QString());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE ISN IN (932, 933, 934) AND "
                                    "GRUPKOD IS NOT NULL")),
              3);
    EXPECT_EQ(vertiba(QStringLiteral("SELECT COALESCE(ARTIKULS6, '') FROM N_KLPREC WHERE ISN = 93141")),
              QString());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN BETWEEN 93142 AND 93148 AND "
                                    "ARTIKULS6 IS NOT NULL")),
              7);
    {
        reg::RegKey k;
        EXPECT_FALSE(k.openKey(w->registraCels(), false) && k.valueExists(QStringLiteral("LastZovade")));
    }
    // the shop answers as its interface does: what it did not take goes now, and the run is marked
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Zovade un grupas aizsūtītas"));
    EXPECT_TRUE(ShopifyId(vertiba(QStringLiteral("SELECT GRUPKOD FROM N_PRGRUP WHERE ISN = 931"))));
    EXPECT_TRUE(ShopifyId(vertiba(QStringLiteral("SELECT ARTIKULS6 FROM N_KLPREC WHERE ISN = 93141"))));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(w->registraCels(), false));
    EXPECT_EQ(k.readDateTime(QStringLiteral("LastZovade")), laiks);
    bezNoslepumiem(w);
}

TEST_F(ShopifyCels, OnlyGoodsChangedSinceTheLastRunWithTheOption) {
    // in the shop already: its product and variant ids kept
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULS6, EDITDAT) VALUES (93131, "
        "931, "
        "'Veca', 'V1', '4101', '4201', '2026-12-01 10:00:00')");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EDITDAT) VALUES (93132, 931, 'Jauna', 'J1', "
        "'2026-12-16 10:00:00')");
    c().shared().commitRetaining();
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWWShopify"), true));
        r.writeDateTime(QStringLiteral("LastZovade"), QDateTime(QDate(2026, 12, 10), QTime(8, 0)));
    }
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.tick(QStringLiteral("chkZovadeNewEdit"), true);
    srv.aizmirstPieprasijumus();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    QStringList produkti;
    for (const auto& [cels, kermenis] : pieprasijumi())
        if (cels.contains(QStringLiteral("products")))
            produkti << QJsonDocument::fromJson(kermenis.toUtf8())
                            .object()
                            .value(QStringLiteral("product"))
                            .toObject()
                            .value(QStringLiteral("title"))
                            .toString();
    EXPECT_EQ(produkti, QStringList{QStringLiteral("Jauna")});
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("Sūta zovade, kas labotas pēc 10.12.2026 08:00:00")));
}

// A shop that answers its error status, a page of HTML, bytes that are no JSON or an empty object with
// 200, or is gone: the groups, goods, stock and prices sent are told as not taken, with how many, never
// as sent; no id is kept and no run mark left.
TEST_F(ShopifyCels, WhatTheShopDidNotTakeIsToldAsNotTaken) {
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES (93121, 931, 'Ūdens', "
        "'UD1', 1.2)");
    sql("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, PARDCENA1) VALUES "
        "(93111, 931, 'Sula A', 'A1', '777', '77', 12.5)");
    sql("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (93111, 931, 'F', 2)");
    c().shared().commitRetaining();
    testlib::PostServeris veikals;
    ASSERT_TRUE(veikals.tls());
    const QString api = QStringLiteral("/admin/api/2024-01/");
    const QString prom = [&] {
        testlib::PostServeris beigts;
        return beigts.adrese() + api;
    }();
    const struct {
        int statuss;
        const char* saturs;
        const char* tips;
    } atbildes[] = {
        {500, "{\"errors\":\"Internal Server Error\"}", "application/json"},
        {200, "<html><body>Veikals slēgts</body></html>", "text/html"},
        {200, "\x01 nav JSON {", "application/json"},
        {200, "{}", "application/json"}, // JSON, but none of the shop's answers
        {0, nullptr, nullptr},           // nothing listens
    };
    TWWWShopify* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->caFails = veikals.sertifikats();
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edAPIKEY"), QStringLiteral("shpka_1"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("shppa_Sl3pena"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Shopify noliktava"));
    for (const auto& a : atbildes) {
        if (a.saturs)
            for (const char* cels :
                 {"GET locations.json", "POST inventory_levels/set.json", "PUT variants/777.json",
                  "POST smart_collections.json", "POST products.json"}) {
                const QString c = QString::fromUtf8(cels);
                veikals.atbilde(c.section(u' ', 0, 0) + QLatin1Char(' ') + api + c.section(u' ', 1),
                                a.statuss, QString::fromUtf8(a.saturs), QLatin1String(a.tips));
            }
        l.type(QStringLiteral("edWebAdrese"), a.saturs ? veikals.adrese() + api : prom);
        const std::string kas = a.saturs ? a.saturs : "(prom)";
        for (const auto& [poga, beigas, sutits] :
             {std::tuple{"Sūtīt zovade un grupas", "Zovade netika pieņemtas (",
                         "Zovade un grupas aizsūtītas"},
              std::tuple{"Sūtīt atlikumus un cenas", "Atlikumi un cenas netika pieņemti (",
                         "Atlikumi un cenas aizsūtīti"}}) {
            w->lstProcess->clear();
            l.press(QString::fromUtf8(poga));
            const QStringList r = ProcesaRindas(w);
            EXPECT_TRUE(w->StatusBar1->text().startsWith(QString::fromUtf8(beigas)))
                << kas << ' ' << poga << '\n'
                << r.join(u'\n').toStdString();
            EXPECT_EQ(r.last(), w->StatusBar1->text()) << kas;
            EXPECT_FALSE(r.contains(QString::fromUtf8(sutits))) << kas;
        }
    }
    EXPECT_EQ(vertiba(QStringLiteral("SELECT COALESCE(GRUPKOD, '') FROM N_PRGRUP WHERE ISN = 931")),
              QString());
    EXPECT_EQ(vertiba(QStringLiteral("SELECT COALESCE(ARTIKULS6, '') FROM N_KLPREC WHERE ISN = 93121")),
              QString());
    reg::RegKey k;
    if (k.openKey(reg::root() + QStringLiteral("\\WWWWShopify"), false))
        for (const char* zime : {"LastZovade", "LastAtlikumi"})
            EXPECT_FALSE(k.valueExists(QLatin1String(zime))) << zime;
    bezNoslepumiem(w);
}

} // namespace
