// The clerk's walk of the E-Top connector window on the demonstration firm against a local stand-in of
// the platform's PublicApi: opened from its menu entry, the settings typed through every check, a
// refused token that ends the exchange quietly, then one whole exchange: the token body, clients
// upserted by their platform id, orders with the payments of paid orders once each, and the waybill
// report whose body equals the kept one, marked only after the platform took it.
#include "common/rakstitaji/TO_paspavTable.h"
#include "exchange/connector/WebPasutijums.h"
#include "exchange/etop/WWWE_TopForm.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/RunasZime.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/peers/ETopServeris.h"
#include "tests/testlib/AizsargataVertiba.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ListRows.h"
#include "tests/testlib/Valoda.h"
#include "tests/testlib/WindowDriver.h"
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>

namespace {

class ETopCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        for (const char* s :
             {"INSERT INTO N_DEPART (ISN, GNOS, WEB_ZONE_ID) VALUES (961, 'E-Top Rīga', '5,17,9')",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS7, NODOKLIS) VALUES "
              "(96101, 1, 'Piens \"Svaigs\"', '4750000000001', 'ET-101', 21)"})
            db::Query(c(), QString::fromUtf8(s)).exec();
        c().shared().commitRetaining();
    }
    // The first buyer made an e-shop client.
    int EVeikalaPircejs() {
        db::Query q(c(), QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN"));
        q.open();
        const int pircejs = q.field(0).asInt();
        q.close();
        db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T' WHERE ISN = %1").arg(pircejs))
            .exec();
        return pircejs;
    }
    // A locked waybill of that client made from the platform's order ET-4999, one line with the discount
    // given: what the exchange reports once the platform takes it.
    int BloketaPavadzime(int pircejs, int piecenojums) {
        db::Query pz(
            c(), QStringLiteral(
                     "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, PZ_BLOK, PASUT_NR) VALUES "
                     "(%1, 961, 'ET-PZ-1', '2024-05-18', 'T', 'ET-4999') RETURNING ISN")
                     .arg(pircejs));
        pz.open();
        const int pavadzime = pz.field(0).asInt();
        pz.close();
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, "
                           "VARAIZVIETOT) VALUES (%1, 96101, 2, 10, 21, %2, 'T')")
                           .arg(pavadzime)
                           .arg(piecenojums))
            .exec();
        return pavadzime;
    }
    TWWWE_Top* Atvert() {
        TWWWE_Top* w = KlerkaDiena::Atvert<TWWWE_Top>({QStringLiteral("Serviss"),
                                                       QStringLiteral("Datu eksports un imports"),
                                                       QStringLiteral("Datu apmaiņa ar E-Top")});
        if (w) {
            w->pulkstenis = [this] { return laiks; };
            w->caFails = srv.sertifikats();
        }
        return w;
    }
    // Opened with every setting typed.
    TWWWE_Top* Gatavs() {
        TWWWE_Top* w = Atvert();
        if (!w) return nullptr;
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edFTPVieta"), srv.adrese());
        l.type(QStringLiteral("edFTPUserName"), QStringLiteral("zovade-klients"));
        l.type(QStringLiteral("edFTPParole"), QStringLiteral("Sl3pens&=x"));
        return w;
    }
    int webPasutijumi() {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'"));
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
    static QJsonObject klients(const QJsonValue& id, bool fiziska, const QString& pilseta) {
        return QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("isIndividual"), fiziska},
            {QStringLiteral("name"), QStringLiteral("Pēteris")},
            {QStringLiteral("surname"), QJsonValue::Null},
            {QStringLiteral("companyName"), QStringLiteral("Ābele SIA")},
            {QStringLiteral("registrationNumber"), QStringLiteral("40003000001")},
            {QStringLiteral("emailAddress"), QStringLiteral("abele@example.lv")},
            {QStringLiteral("phoneNumber"), QStringLiteral("67000000")},
            {QStringLiteral("addresses"),
             QJsonArray{QJsonObject{{QStringLiteral("city"), pilseta},
                                    {QStringLiteral("countryRegion"), QStringLiteral("Latvija")},
                                    {QStringLiteral("street"), QStringLiteral("Ielas")},
                                    {QStringLiteral("house"), QStringLiteral("3")},
                                    {QStringLiteral("zipCode"), QStringLiteral("LV-1001-ABCD")},
                                    {QStringLiteral("country"), QStringLiteral("LV")}}}}};
    }
    static QJsonObject pasutijums(const QString& nr, const QJsonValue& klients, const QString& samaksats,
                                  double kopa, const QJsonValue& daudz = 2) {
        return QJsonObject{{QStringLiteral("orderReferenceNumber"), nr},
                           {QStringLiteral("storeId"), 17},
                           {QStringLiteral("orderDate"), QStringLiteral("2024-05-16T12:00:00")},
                           {QStringLiteral("total"), kopa},
                           {QStringLiteral("deliverTo"), QStringLiteral("2024-05-17T14:30:00")},
                           {QStringLiteral("paymentDate"), samaksats},
                           {QStringLiteral("client"), QJsonObject{{QStringLiteral("id"), klients}}},
                           {QStringLiteral("products"),
                            QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("ET-101")},
                                                   {QStringLiteral("amount"), daudz},
                                                   {QStringLiteral("discountedPrice"), 0},
                                                   {QStringLiteral("price"), 12.10},
                                                   {QStringLiteral("allowReplacement"), true}}}}};
    }
    testlib::ETopServeris srv;
    QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};

TEST_F(ETopCels, ChecksTokenThenOneWholeExchange) {
    TWWWE_Top* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu apmaiņa ar E-Top"));
    EXPECT_EQ(w->edFTPParole->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->edApmaksasVeids->text(), QStringLiteral("110"));
    EXPECT_EQ(w->findChild<ui::RadioGroup*>(QStringLiteral("rdAutoProcess"))->itemIndex(), 0);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window l = klerks.on(w);
    // the platform refuses the credentials first: one line of the run, no run mark
    srv.tokens(400, QStringLiteral(R"({"error":"invalid_client"})"));
    ParbauditSolus(
        klerks, l, QStringLiteral("Datu apmaiņa"),
        {{[] {}, "Nav ievadīta WEB adrese !!!"},
         {[&] { l.type(QStringLiteral("edFTPVieta"), srv.adrese()); }, "Nav ievadīts klienta ID !!!"},
         {[&] { l.type(QStringLiteral("edFTPUserName"), QStringLiteral("zovade-klients")); },
          "Nav ievadīts WEB slēptā atslēga !!!"},
         {[&] { l.type(QStringLiteral("edFTPParole"), QStringLiteral("Sl3pens&=x")); }, nullptr}});
    EXPECT_EQ(ProcesaRindas(w), QStringList{QStringLiteral("Pieslēdzos API ...")});
    {
        reg::RegKey r;
        EXPECT_FALSE(r.openKey(w->registraCels(), false) && r.valueExists(QStringLiteral("LastReceive")));
    }
    // the token body: the credentials form-encoded, so a secret with & and = stays one value
    const QJsonObject tokenaPieprasijums = srv.pieprasijumi().last();
    EXPECT_EQ(tokenaPieprasijums.value(QStringLiteral("body")).toString(),
              QStringLiteral("client_id=zovade-klients&client_secret=Sl3pens%26%3Dx&grant_type=client_"
                             "credentials&access_token="));

    srv.tokens(
        200, QStringLiteral(R"({"access_token":"eyJ-etop-tokens","expires_in":3600,"token_type":"Bearer"})"));
    srv.klienti({klients(QStringLiteral("K-1"), false, QStringLiteral("Rīga")),
                 klients(2002, true, QStringLiteral("Ogre"))});
    srv.pasutijumi({pasutijums(QStringLiteral("ET-5001"), QStringLiteral("K-1"),
                               QStringLiteral("2024-05-16T12:05:00"), 24.20),
                    pasutijums(QStringLiteral("ET-5002"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10),
                    // a quantity that is no number: told, the next order goes on
                    pasutijums(QStringLiteral("ET-5003"), 2002, QStringLiteral("0001-01-01T00:00:00"), 1,
                               QStringLiteral("daudz")),
                    pasutijums(QStringLiteral("ET-5004"), QStringLiteral("nav-tada"),
                               QStringLiteral("0001-01-01T00:00:00"), 0)});
    // a locked waybill of an e-shop client made from an order: reported once the platform takes it
    const int pircejs = EVeikalaPircejs();
    const int pavadzime = BloketaPavadzime(pircejs, -10);
    c().shared().commitRetaining();
    srv.atbilde(QStringLiteral("WaybillOrder"), 500, QStringLiteral(R"({"error":"busy"})"));
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    l.press(QStringLiteral("Datu apmaiņa"));
    // the waybill report the platform refused is told as not taken, not as a run that went
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("E-Top : netika pieņemtas 1 no 1 atskaitēm"));
    EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
    const QString log = ProcesaRindas(w).join(u'\n');
    // the status and every line of the log (an error's words, the report quoted) read whole
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_GE(w->StatusBar1->height(), w->StatusBar1->heightForWidth(w->StatusBar1->width()));
    w->pgLappuses->setCurrentWidget(w->lstProcess->parentWidget());
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedListRows(w->lstProcess), QStringList());
    w->pgLappuses->setCurrentIndex(0);
    EXPECT_TRUE(log.contains(QStringLiteral("Saņemto pasūtījumu skaits :4")));
    EXPECT_TRUE(log.contains(QStringLiteral("Kļūda pie ReceivePasutijumiE_Top-2. Paziņojums :")));
    EXPECT_TRUE(log.contains(QStringLiteral("ReceivePasutijumiE_Top - nav atrasts klients no ID=nav-tada")));
    // every call after the token carries it
    for (const QJsonObject& p : srv.pieprasijumi())
        if (p.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/v1/")))
            EXPECT_EQ(testlib::ETopServeris::galvene(p, QStringLiteral("Authorization")),
                      QStringLiteral("Bearer eyJ-etop-tokens"));
    // clients by their platform id: a company and an individual without surname
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti + 2);
    EXPECT_EQ(vertiba(QStringLiteral("SELECT GNOS || '|' || PILSETA || '|' || ADRESE || '|' || PASTINDEKS "
                                     "FROM N_KLIENT WHERE IDKODS = 'K-1'")),
              QStringLiteral("Ābele SIA|Rīga|  Ielas 3 |LV-1001-AB"));
    EXPECT_EQ(vertiba(QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE IDKODS = '2002'")),
              QStringLiteral("Pēteris "));
    // orders: into the department whose zones hold the store, price without VAT, the paid one with its
    // payment
    db::Query q(
        c(),
        QStringLiteral(
            "SELECT P.NR_PAVADZ, P.ISNODALA, R.CENA, R.DAUDZUMS, R.VARAIZVIETOT, COALESCE(P.APMAKS_SUM, 0) "
            "FROM O_PASPAV P JOIN O_PASPRC R ON R.ISPASPAV = P.ISN WHERE P.WEB_PASUTIJUMS = 'T' ORDER BY "
            "P.NR_PAVADZ"));
    QStringList ir;
    for (q.open(); !q.eof(); q.next())
        ir << QStringLiteral("%1|%2|%3|%4|%5|%6")
                  .arg(q.field(0).asString(), q.field(1).asString())
                  .arg(q.field(2).asDouble(), 0, 'f', 2)
                  .arg(q.field(3).asDouble())
                  .arg(q.field(4).asString())
                  .arg(q.field(5).asDouble(), 0, 'f', 2);
    EXPECT_EQ(ir, (QStringList{QStringLiteral("ET-5001|961|10.00|2|T|24.20"),
                               QStringLiteral("ET-5002|961|10.00|2|T|0.00"),
                               QStringLiteral("ET-5004|961|10.00|2|T|0.00")}));
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_APMAKS WHERE APMAKS_DOK = 'ET-5001' AND ISAPMAKSVEIDS = 110 AND "
                  "APMAKS_SUM = 24.2")),
              1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_APMPAV WHERE NR_PAVADZ = 'ET-5001' AND "
                                    "PASUTIJUMS = 'T' AND SUMMA = 24.2")),
              1);
    // the waybill's body as the platform takes it; refused, so not marked
    QString sutits;
    for (const QJsonObject& p : srv.pieprasijumi())
        if (p.value(QStringLiteral("path")).toString() == QLatin1String("/v1/PublicApi/WaybillOrder"))
            sutits = p.value(QStringLiteral("body")).toString();
    EXPECT_TRUE(testlib::matchesGolden(sutits, "tests/app/klerks/etop_waybillorder.json"));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Kļūda pie izrasktīšanas pavadzīmju iesūtīšanas ar WaybillOrder no pasūtījuma ET-4999")));
    EXPECT_EQ(
        vertiba(
            QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PAVOUT WHERE ISN = %1").arg(pavadzime)),
        QStringLiteral("0"));

    // a buyer's return of one of the two units of order ET-5001, marked for reporting
    const auto ievietot = [&](const QString& sql) {
        db::Query i(c(), sql + QStringLiteral(" RETURNING ISN"));
        i.open();
        const int k = i.field(0).asInt();
        i.close();
        return k;
    };
    const int pz2 = ievietot(
        QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, PASUT_NR) VALUES "
                       "(%1, 961, 'ET-PZ-2', '2024-05-18', 'ET-5001')")
            .arg(pircejs));
    const int atg = ievietot(
        QStringLiteral("INSERT INTO O_ATGPAV (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, FTP_STATUSS, FROM_WHAT) "
                       "VALUES (%1, 961, 'ET-ATG-1', '2024-05-20', 2, 2)")
            .arg(pircejs));
    ievietot(
        QStringLiteral("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, NR_PAVADZ) VALUES (%1, %2, 'ET-PZ-2')")
            .arg(atg)
            .arg(pz2));
    ievietot(
        QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, 96101, 1, 10)")
            .arg(atg));
    c().shared().commitRetaining();
    // the next exchange: the mended order comes in, nothing twice, the waybill reported and marked
    srv.atbilde(QStringLiteral("WaybillOrder"), 200, QStringLiteral("{}"));
    srv.pasutijumi({pasutijums(QStringLiteral("ET-5001"), QStringLiteral("K-1"),
                               QStringLiteral("2024-05-16T12:05:00"), 24.20),
                    pasutijums(QStringLiteral("ET-5003"), 2002, QStringLiteral("0001-01-01T00:00:00"), 1)});
    srv.klienti({klients(QStringLiteral("K-1"), false, QStringLiteral("Jūrmala"))});
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'")), 4);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_APMAKS WHERE APMAKS_DOK = 'ET-5001'")), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti + 2);
    EXPECT_EQ(vertiba(QStringLiteral("SELECT PILSETA FROM N_KLIENT WHERE IDKODS = 'K-1'")),
              QStringLiteral("Jūrmala"));
    EXPECT_EQ(vertiba(QStringLiteral("SELECT FTP_STATUSS FROM O_PAVOUT WHERE ISN = %1").arg(pavadzime)),
              QStringLiteral("1"));
    // the return: the order's line less what came back, marked once the platform took it
    QString atgriesana;
    for (const QJsonObject& p : srv.pieprasijumi())
        if (p.value(QStringLiteral("path")).toString() == QLatin1String("/v1/PublicApi/UpdateOrder"))
            atgriesana = p.value(QStringLiteral("body")).toString();
    EXPECT_TRUE(testlib::matchesGolden(atgriesana, "tests/app/klerks/etop_updateorder.json"));
    EXPECT_EQ(vertiba(QStringLiteral("SELECT FTP_STATUSS FROM O_ATGPAV WHERE ISN = %1").arg(atg)),
              QStringLiteral("1"));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(w->registraCels(), false));
        EXPECT_EQ(r.readDateTime(QStringLiteral("LastReceive")), laiks);
    }
    // neither the secret nor the token is shown or kept
    for (const QString& t : ProcesaRindas(w) + klerks.shown())
        EXPECT_FALSE(t.contains(QStringLiteral("Sl3pens")) || t.contains(QStringLiteral("eyJ-etop")))
            << t.toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'eyJ-etop'")),
              0);
}

TEST_F(ETopCels, SettingsAndTheScheduleAreKeptAcrossAStart) {
    TWWWE_Top* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edApmaksasVeids"), QStringLiteral("120"));
    w->PasutDatumsNo->setDate(QDate(2026, 10, 5));
    w->findChild<ui::RadioGroup*>(QStringLiteral("rdAutoProcess"))->setItemIndex(2);
    l.type(QStringLiteral("edSanemtTime"), QStringLiteral("30"));
    const QString atslega = w->registraCels();
    delete w;
    // the connection in the firm's settings (the secret in its column, as the platform's card keeps it)
    EXPECT_EQ(vertiba(QStringLiteral("SELECT ETOP_HTTP || '|' || ETOP_CLIENTID FROM N_ISI2")),
              srv.adrese() + QStringLiteral("|zovade-klients"));
    EXPECT_TRUE(IrAizsargata(vertiba(QStringLiteral("SELECT ETOP_SECRETKEY FROM N_ISI2")),
                             QStringLiteral("Sl3pens&=x")));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(atslega, false));
        EXPECT_EQ(r.readInteger(QStringLiteral("ApmaksasVeids")), 120);
        EXPECT_EQ(r.readDate(QStringLiteral("PasutDatumsNo")), QDate(2026, 10, 5));
        EXPECT_EQ(r.readInteger(QStringLiteral("AutoSanemt")), 2);
        EXPECT_EQ(r.readString(QStringLiteral("SanemtTime")), QStringLiteral("30"));
    }
    w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edFTPVieta->text(), srv.adrese());
    EXPECT_EQ(w->edFTPUserName->text(), QStringLiteral("zovade-klients"));
    EXPECT_EQ(w->edFTPParole->text(), QStringLiteral("Sl3pens&=x"));
    EXPECT_EQ(w->edFTPParole->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->edApmaksasVeids->text(), QStringLiteral("120"));
    EXPECT_EQ(w->PasutDatumsNo->date(), QDate(2026, 10, 5));
    EXPECT_EQ(w->findChild<ui::RadioGroup*>(QStringLiteral("rdAutoProcess"))->itemIndex(), 2);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edSanemtTime"))->text(), QStringLiteral("30"));
    // a payment kind that is no account number is told before anything is asked
    testlib::Window l2 = klerks.on(w);
    l2.type(QStringLiteral("edApmaksasVeids"), QStringLiteral("nav"));
    const qsizetype pirms = srv.pieprasijumi().size();
    l2.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Apmaksas veidam jābūt apmaksas konta numuram !!!"));
    EXPECT_EQ(srv.pieprasijumi().size(), pirms);
}

TEST_F(ETopCels, AnAnswerThatIsNoJsonAmongGoodOnes) {
    TWWWE_Top* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    // the clients' answer is a page of the proxy: told, the orders still come in
    srv.klientuAtbilde(200, QStringLiteral("<html>Bad gateway</html>"));
    srv.pasutijumi(
        {pasutijums(QStringLiteral("ET-6001"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10)});
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Klientu atbilde nav JSON saraksts - klienti netika ielasīti")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti);
    EXPECT_EQ(webPasutijumi(), 1);
    // now the orders' answer is cut short: the clients come in, no order is written
    srv.klienti({klients(2002, true, QStringLiteral("Ogre"))});
    srv.pasutijumuAtbilde(200, QStringLiteral(R"([{"orderReferenceNumber":"ET-6002")"));
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Pasūtījumu atbilde nav JSON saraksts - pasūtījumi netika ielasīti")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE IDKODS = '2002'")), 1);
    EXPECT_EQ(webPasutijumi(), 1);
    // good answers again: the missed order comes in, the first one stays single
    srv.pasutijumi(
        {pasutijums(QStringLiteral("ET-6001"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10),
         pasutijums(QStringLiteral("ET-6002"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10)});
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(webPasutijumi(), 2);
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'ET-6001' AND WEB_PASUTIJUMS = 'T'")),
              1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti + 1);
}

// Another shop's web order of the same number is another order: E-Top's ET-6101 is written beside
// Shopify's, and a second exchange takes it no second time.
TEST_F(ETopCels, AnotherShopsOrderOfTheNumberIsNoneOfItsOwn) {
    {
        db::SaveScope s(c());
        TO_paspavTable cits(c(), z->dati.LietotajaDati());
        WebPasutijumaGalva(cits, 1, 961, QStringLiteral("ET-6101"), QDate(2024, 5, 1),
                           QStringLiteral("No WWW Shopify"));
        cits.O_PASPAVInsert();
        cits.Saglabat();
        s.commit();
    }
    c().shared().commitRetaining();
    TWWWE_Top* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    srv.klienti({klients(2002, true, QStringLiteral("Ogre"))});
    srv.pasutijumi(
        {pasutijums(QStringLiteral("ET-6101"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10)});
    for (int reize = 0; reize < 2; ++reize) {
        l.press(QStringLiteral("Datu apmaiņa"));
        EXPECT_EQ(skaits(QStringLiteral(
                      "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'ET-6101' AND WEB_PASUTIJUMS = 'T'")),
                  2)
            << ProcesaRindas(w).join(u'\n').toStdString();
    }
}

// An exchange whose order list the platform answers with its error status, a page of HTML or bytes that
// are no JSON with 200, or whose connection closes before its answer or half-way through it: told as
// orders not received, no modal box, the run mark left where it was; the next exchange takes the
// order in once and moves the mark. An order the platform gave that cannot be written is counted in
// the closing line of a run that read the list, and that run moves the mark.
TEST_F(ETopCels, AReceiptThePlatformDidNotAnswerLeavesTheMark) {
    const QDateTime agrak(QDate(2026, 12, 1), QTime(7, 0));
    IestatitZimi(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWWE_Top"), QStringLiteral("LastReceive"),
                 agrak);
    TWWWE_Top* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const auto zime = [&] { return Zime(w->registraCels(), QStringLiteral("LastReceive")); };
    const auto teksts = &ZimesTeksts;
    srv.klienti({klients(2002, true, QStringLiteral("Ogre"))});
    const QString saraksts =
        QString::fromUtf8(QJsonDocument(QJsonArray{pasutijums(QStringLiteral("ET-7001"), 2002,
                                                              QStringLiteral("0001-01-01T00:00:00"), 12.10)})
                              .toJson(QJsonDocument::Compact));
    const int pirms = webPasutijumi();
    const struct {
        int statuss;
        QString teksts;
        const char* kapec;
    } atteikumi[] = {
        {500, QStringLiteral(R"({"error":"busy"})"), "platforma atbildēja ar kļūdu 500"},
        {200, QStringLiteral("<html><body>Apkope</body></html>"), "atbilde nav pasūtījumu saraksts"},
        {200, QStringLiteral("\x01 nav JSON {"), "atbilde nav pasūtījumu saraksts"},
        {-2, QString(), "savienojums ar platformu neizdevās"}, // closed before any answer
        {-3, saraksts, "savienojums ar platformu neizdevās"},  // cut half-way through the list
    };
    for (const auto& a : atteikumi) {
        srv.pasutijumuAtbilde(a.statuss, a.teksts);
        w->lstProcess->clear();
        const qsizetype zinas = klerks.shown().size();
        l.press(QStringLiteral("Datu apmaiņa"));
        const QStringList r = ProcesaRindas(w);
        const QString beigas =
            QStringLiteral("E-Top : pasūtījumi netika saņemti - ") + QString::fromUtf8(a.kapec);
        EXPECT_EQ(r.last(), beigas) << a.statuss << '\n' << r.join(u'\n').toStdString();
        EXPECT_EQ(w->StatusBar1->text(), beigas);
        // the long closing line reads whole in the status bar, which takes its second line
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(w), QStringList()) << a.statuss;
        EXPECT_GE(w->StatusBar1->height(), w->StatusBar1->heightForWidth(w->StatusBar1->width()))
            << a.statuss;
        EXPECT_FALSE(r.contains(QStringLiteral("Pasūtījumi saņemti"))) << a.statuss;
        EXPECT_EQ(klerks.shown().size(), zinas) << a.statuss;
        EXPECT_EQ(zime(), teksts(agrak)) << a.statuss;
        EXPECT_EQ(webPasutijumi(), pirms) << a.statuss;
        EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("Empty reply"))) << a.statuss;
    }
    // libcurl's own words for the closed connection stand in the error row alone
    EXPECT_GE(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'Empty reply from server'")),
              1);
    // the list answers: the order comes in once, the mark moves
    srv.pasutijumuAtbilde(200, saraksts);
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumi saņemti"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Pasūtījumi saņemti !!!"));
    EXPECT_EQ(zime(), teksts(laiks));
    EXPECT_EQ(webPasutijumi(), pirms + 1);
    // read, with one order of two that cannot be written (no number): counted, and the mark moves
    laiks = laiks.addSecs(60);
    srv.pasutijumi({pasutijums(QStringLiteral("ET-7001"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10),
                    pasutijums(QString(), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10)});
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(ProcesaRindas(w).last(),
              QStringLiteral("E-Top : pasūtījumi saņemti, netika ierakstīti 1 no 2"));
    EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
    EXPECT_EQ(zime(), teksts(laiks));
    EXPECT_EQ(webPasutijumi(), pirms + 1);
}

// An address typed without its closing "/" reaches the same calls: the token, the clients and the
// orders, and the order is known as taken in by the same platform.
TEST_F(ETopCels, AnAddressWithoutItsClosingSlashReachesTheSameCalls) {
    TWWWE_Top* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    srv.klienti({klients(2002, true, QStringLiteral("Ogre"))});
    srv.pasutijumi(
        {pasutijums(QStringLiteral("ET-7001"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10)});
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(webPasutijumi(), 1);
    QString bez = srv.adrese();
    bez.chop(1);
    l.type(QStringLiteral("edFTPVieta"), bez);
    srv.pasutijumi(
        {pasutijums(QStringLiteral("ET-7001"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10),
         pasutijums(QStringLiteral("ET-7002"), 2002, QStringLiteral("0001-01-01T00:00:00"), 12.10)});
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_FALSE(ProcesaRindas(w).join(u'\n').contains(QStringLiteral("connect/token")))
        << ProcesaRindas(w).join(u'\n').toStdString();
    EXPECT_EQ(webPasutijumi(), 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'ET-7001'")), 1);
}

// The waybill report to a platform that answers its error status, a page of HTML or bytes that are no
// JSON with 200, for the waybill or for the order's status after it: told as not taken with how many,
// the waybill left unmarked for the next exchange and no run mark.
TEST_F(ETopCels, AReportThePlatformDidNotTakeIsToldAsNotTaken) {
    const int pircejs = EVeikalaPircejs();
    const int pavadzime = BloketaPavadzime(pircejs, 0);
    c().shared().commitRetaining();
    TWWWE_Top* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    // the failure is told in the session's language, its counts in their places
    const struct {
        const char* metode;
        int statuss;
        const char* teksts;
        const char* beigas;
        const char* valoda = "LV";
    } atteikumi[] = {
        {"WaybillOrder", 500, R"({"error":"busy"})", "E-Top : netika pieņemtas 1 no 1 atskaitēm"},
        {"WaybillOrder", 200, "<html><body>Apkope</body></html>",
         "E-Top : netika pieņemtas 1 no 1 atskaitēm"},
        {"WaybillOrder", 200, "\x01 nav JSON {", "E-Top : netika pieņemtas 1 no 1 atskaitēm"},
        {"ChangeOrderStatus", 200, "<html><body>Apkope</body></html>",
         "E-Top : netika pieņemtas 1 no 1 atskaitēm"},
        {"ChangeOrderStatus", 200, "<html><body>Apkope</body></html>",
         "E-Top : 1 of 1 reports were not accepted", "EN"},
    };
    for (const auto& a : atteikumi) {
        srv.atbilde(QStringLiteral("WaybillOrder"), 200, QStringLiteral("{}"));
        srv.atbilde(QLatin1String(a.metode), a.statuss, QString::fromUtf8(a.teksts));
        w->lstProcess->clear();
        testlib::IzveletiesValodu(z->dati, QLatin1String(a.valoda));
        l.press(QStringLiteral("Datu apmaiņa"));
        testlib::IzveletiesValodu(z->dati, QStringLiteral("LV"));
        const QStringList r = ProcesaRindas(w);
        EXPECT_EQ(r.last(), QString::fromUtf8(a.beigas)) << a.teksts << '\n' << r.join(u'\n').toStdString();
        EXPECT_EQ(w->StatusBar1->text(), QString::fromUtf8(a.beigas));
        EXPECT_FALSE(r.contains(QStringLiteral("Pasūtījumi saņemti"))) << a.teksts;
        EXPECT_EQ(vertiba(QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PAVOUT WHERE ISN = %1")
                              .arg(pavadzime)),
                  QStringLiteral("0"));
        reg::RegKey k;
        EXPECT_FALSE(k.openKey(w->registraCels(), false) && k.valueExists(QStringLiteral("LastReceive")));
    }
    // taken as the platform answers: reported, marked, the run ends as it went
    srv.atbilde(QStringLiteral("ChangeOrderStatus"), 200, QStringLiteral("{}"));
    w->lstProcess->clear();
    l.press(QStringLiteral("Datu apmaiņa"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumi saņemti"));
    EXPECT_EQ(vertiba(QStringLiteral("SELECT FTP_STATUSS FROM O_PAVOUT WHERE ISN = %1").arg(pavadzime)),
              QStringLiteral("1"));
}

} // namespace
