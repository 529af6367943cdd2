// The clerk takes orders that partners posted at the document-exchange service into the order
// register: from a new order with its department and agent, through the service's window, against a
// local stand-in that answers as the service's REST interface does and logs every request.
#include "KlerkaFixture.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/MainFormDati.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "exchange/dravex/FromDravexForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/peers/PostServeris.h"
#include "tests/testlib/AtceltDarbu.h"
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace {

class FromDravexCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        ASSERT_GT(servis.port(), 0);
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\Dravex"), true);
        k.writeString(QStringLiteral("Adrese"), servis.adrese());
        k.writeString(QStringLiteral("Sertifikati"), servis.sertifikats());
        db::Query(c(),
                  QStringLiteral("UPDATE N_ISI2 SET DRAVEX_USERNAME = 'firma', DRAVEX_USERPASW = 'p&w=1'"))
            .exec();
        db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET FTP_KLKODS = 'DX-K', KONSIGN = 14 WHERE ISN = 2"))
            .exec();
        c().shared().commitRetaining();
        artikuls =
            db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 2"), {});
        servis.atbilde(QStringLiteral("POST /token"), 200, QStringLiteral("{\"access_token\":\"t-7\"}"),
                       QStringLiteral("application/json"));
        servis.atbilde(
            QStringLiteral("GET /dravex/getdataheaders"), 200,
            QStringLiteral(
                "{\"Headers\":[{\"Isn\":101,\"DocNo\":\"DX-101\",\"DocSerija\":\"AB\",\"DocDate\":"
                "\"2026-12-20T00:00:00\",\"ClientName\":\"SIA Pircējs\"},{\"Isn\":102,\"DocNo\":"
                "\"DX-102\",\"DocSerija\":null,\"DocDate\":\"2026-12-21\",\"ClientName\":\"Cits\"}]}"),
            QStringLiteral("application/json"));
        for (const char* id : {"101", "102"})
            servis.atbilde(QStringLiteral("PUT /dravex/updatesendflag/") + QLatin1String(id), 200, QString(),
                           QStringLiteral("application/json"));
    }
    // A document of the client "DX-K" whose lines are given as JSON objects.
    void dokuments(const char* id, const QString& numurs, const QString& rindas,
                   const QString& apmaksa = QStringLiteral("2026-12-20")) {
        servis.atbilde(QStringLiteral("GET /dravex/getdatadetails/") + QLatin1String(id), 200,
                       QStringLiteral("{\"DocNo\":\"%1\",\"DocSerija\":\"AB\",\"DocDate\":\"2026-12-20\","
                                      "\"ClientCode\":\"DX-K\",\"PayDue\":\"%2\",\"Details\":[%3]}")
                           .arg(numurs, apmaksa, rindas),
                       QStringLiteral("application/json"));
    }
    QString rinda(const QString& art, double daudz, double cena,
                  const QString& nos = QStringLiteral("Prece")) {
        return QStringLiteral("{\"Article\":\"%1\",\"Name\":\"%2\",\"Measure\":\"gab\",\"Quantity\":%3,"
                              "\"Discount\":0,\"Price\":%4,\"VAT\":21}")
            .arg(art, nos)
            .arg(daudz)
            .arg(cena);
    }
    // Opens the register, starts a new order with a department and an agent, and works the window.
    TPasutijumi* sanemt(const std::function<void(testlib::Window&)>& darbs) {
        auto* r =
            registrs ? registrs : Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        registrs = r;
        if (!r) return nullptr;
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        klerks.pick(QStringLiteral("Veikals Centrs"));
        w.press(QStringLiteral("BtNodala"));
        klerks.pick(QStringLiteral("Ēriks Ozols"));
        w.press(QStringLiteral("BtAgents"));
        klerks.inDialog(darbs);
        r->Komanda(QStringLiteral("NoDravex"))->trigger();
        QApplication::processEvents();
        return r;
    }
    static void atzimetVisus(testlib::Window& d) {
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("chkPavadzimes"));
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Checked);
    }
    int pasutijumi(const QString& kur) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE ") + kur, {});
    }
    QStringList cels(const QString& metode) {
        QStringList r;
        for (const QJsonObject& p : servis.pieprasijumi())
            if (p.value("method").toString() == metode) r << p.value("path").toString();
        return r;
    }
    testlib::PostServeris servis;
    QString artikuls;
    TPasutijumi* registrs = nullptr;
};

// The list for the period, two ticked documents written as orders of the client with the new
// order's department and agent, a missing article's goods created, each document confirmed; taken
// again, nothing new is written, the clerk is told and the service is told again.
TEST_F(FromDravexCels, TickedDocumentsBecomeOrdersOnceAndAreConfirmed) {
    dokuments("101", QStringLiteral("DX-101"),
              rinda(artikuls, 3, 1.5) + QLatin1Char(',') +
                  rinda(QStringLiteral("DX-JAUNA"), 2, 4.25, QStringLiteral("Jauna \\\"prece\\\"")));
    // an empty article ends the lines; a due date after the order date stays
    dokuments("102", QStringLiteral("DX-102"),
              rinda(artikuls, 1, 2) + QLatin1Char(',') + rinda(QString(), 1, 1) + QLatin1Char(',') +
                  rinda(artikuls, 9, 9),
              QStringLiteral("2026-12-30"));
    auto* r = sanemt([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_TRUE(testlib::disabledCommands(d.widget()).contains(QStringLiteral("Ielasīt pavadzīmēs")));
        d.press(QStringLiteral("Ielasīt no Dravex"));
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("chkPavadzimes"));
        ASSERT_EQ(l->count(), 2);
        EXPECT_TRUE(l->item(0)->text().startsWith(QStringLiteral("DX-101     AB    20.12.2026 SIA Pircējs")));
        EXPECT_TRUE(l->item(0)->text().endsWith(QStringLiteral("|101")));
        EXPECT_EQ(d.status().left(13), QStringLiteral("Dati ielasīti"));
        atzimetVisus(d);
        EXPECT_FALSE(testlib::disabledCommands(d.widget()).contains(QStringLiteral("Ielasīt pavadzīmēs")));
        d.press(QStringLiteral("Ielasīt pavadzīmēs"));
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(klerks.shown(), QStringList()) << klerks.shown().join(u'|').toStdString();
    const QList<QJsonObject> p = servis.pieprasijumi();
    ASSERT_GE(p.size(), 2);
    EXPECT_TRUE(p[1].value("path").toString().startsWith(
        QStringLiteral("/dravex/getdataheaders?DocType=1&SendFlag=1&DateFrom=")));
    EXPECT_FALSE(p[1].value("path").toString().contains(QStringLiteral("DepartmentCode")));
    EXPECT_EQ(testlib::PostServeris::galvene(p[1], "Authorization"), QStringLiteral("Bearer t-7"));
    EXPECT_EQ(cels(QStringLiteral("PUT")), (QStringList{QStringLiteral("/dravex/updatesendflag/101"),
                                                        QStringLiteral("/dravex/updatesendflag/102")}));

    const int nodala =
        db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM N_DEPART WHERE GNOS = 'Veikals Centrs'"), {});
    db::Query q(c(),
                QStringLiteral("SELECT H.NR_PAVADZ, H.ISKLIENT, H.ISNODALA, H.PIEGADPIRCEJS, H.APM_LIDZ, "
                               "L.DAUDZUMS, L.CENA, K.ARTIKULS, K.GNOS FROM O_PASPAV H JOIN O_PASPRC L ON "
                               "L.ISPASPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE H.NR_PAVADZ "
                               "STARTING 'DX-' ORDER BY H.NR_PAVADZ, L.ISN"));
    QStringList rindas;
    for (q.open(); !q.eof(); q.next())
        rindas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                      .arg(q.field(0).asString())
                      .arg(q.field(1).asInt())
                      .arg(q.field(2).asInt() == nodala)
                      .arg(q.field(3).asInt())
                      .arg(q.field(5).asDouble())
                      .arg(q.field(6).asDouble())
                      .arg(q.field(7).asString(), q.field(8).asString());
    EXPECT_EQ(
        rindas,
        (QStringList{
            QStringLiteral("DX-101|2|1|2|3|1.5|%1|").arg(artikuls) +
                db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = 2"), {}),
            QStringLiteral("DX-101|2|1|2|2|4.25|DX-JAUNA|Jauna \"prece\""),
            QStringLiteral("DX-102|2|1|2|1|2|%1|").arg(artikuls) +
                db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = 2"), {})}));
    EXPECT_EQ(db::scalar<QDate>(
                  c(),
                  QStringLiteral("SELECT CAST(APM_LIDZ AS DATE) FROM O_PASPAV WHERE NR_PAVADZ = 'DX-102'"),
                  {}),
              QDate(2026, 12, 30));
    // a due date on the order date is the client's payment days after it
    EXPECT_EQ(db::scalar<QDate>(
                  c(),
                  QStringLiteral("SELECT CAST(APM_LIDZ AS DATE) FROM O_PASPAV WHERE NR_PAVADZ = 'DX-101'"),
                  {}),
              QDate(2027, 1, 3));

    klerks.clearShown();
    sanemt([&](testlib::Window& d) {
        d.press(QStringLiteral("Ielasīt no Dravex"));
        atzimetVisus(d);
        d.press(QStringLiteral("Ielasīt pavadzīmēs"));
    });
    EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ STARTING 'DX-'")), 2);
    EXPECT_EQ(
        klerks.shown(),
        (QStringList{QStringLiteral("Pasūtījums ar numuru DX-101 un datumu 20.12.2026 jau ievadīts !!!"),
                     QStringLiteral("Pasūtījums ar numuru DX-102 un datumu 20.12.2026 jau ievadīts !!!")}));
    EXPECT_EQ(cels(QStringLiteral("PUT")).size(), 4);
    for (const QJsonObject& x : servis.pieprasijumi())
        EXPECT_FALSE(x.value("path").toString().contains(QStringLiteral("p&w")));
}

// What the service answers that is not its own yes, to the document asked for or to its confirmation:
// an error status, a page of HTML or bytes that are no JSON with 200, or no answer at all. A document
// not read is not written, one not confirmed is written once; either is told as not taken, with how
// many, and the window stays open; the service answering as it does takes them and the run ends done.
TEST_F(FromDravexCels, WhatTheServiceDidNotTakeIsToldAsNotTaken) {
    dokuments("101", QStringLiteral("DX-101"), rinda(artikuls, 3, 1.5));
    struct Atbilde {
        int statuss;
        const char* saturs;
        const char* tips;
    };
    const Atbilde nepienemtas[] = {
        {500, "{\"Message\":\"Kļūda\"}", "application/json"},
        {200, "<html><body><h1>Serviss tiek atjaunots</h1></body></html>", "text/html"},
        {200, "\x01\x02 nav JSON {", "application/json"},
        {-2, "", "application/json"},
    };
    const QString karogs = QStringLiteral("PUT /dravex/updatesendflag/101");
    const QString dokuments102 = QStringLiteral("GET /dravex/getdatadetails/102");
    bool aizverts = false;
    sanemt([&](testlib::Window& d) {
        const auto ielasit = [&] {
            d.press(QStringLiteral("Ielasīt no Dravex"));
            atzimetVisus(d);
            d.press(QStringLiteral("Ielasīt pavadzīmēs"));
        };
        for (const QString& kam : {dokuments102, karogs}) {
            for (const Atbilde& a : nepienemtas) {
                servis.atbilde(kam, a.statuss, QString::fromUtf8(a.saturs), QLatin1String(a.tips));
                ielasit();
                const std::string kas = kam.toStdString() + ": " + std::to_string(a.statuss) + " " + a.saturs;
                EXPECT_TRUE(d.widget()->isVisible()) << kas;
                EXPECT_TRUE(d.status().startsWith(QStringLiteral("Netika pieņemti 1 no 2 dokumentiem. ")))
                    << d.status().toStdString() << " / " << kas;
                EXPECT_FALSE(d.status().contains(QStringLiteral("Apstrāde pabeigta"))) << kas;
                EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ = 'DX-102'")), kam == karogs ? 1 : 0) << kas;
            }
            if (kam == dokuments102) dokuments("102", QStringLiteral("DX-102"), rinda(artikuls, 1, 2));
        }
        servis.atbilde(karogs, 200, QString(), QStringLiteral("application/json"));
        ielasit();
        aizverts = !d.widget()->isVisible();
        EXPECT_EQ(d.status(), QStringLiteral("Apstrāde pabeigta !!!"));
    });
    EXPECT_TRUE(aizverts);
    EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ = 'DX-101'")), 1);
    EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ = 'DX-102'")), 1);
    EXPECT_EQ(cels(QStringLiteral("PUT")).count(QStringLiteral("/dravex/updatesendflag/101")), 9);
    EXPECT_EQ(cels(QStringLiteral("PUT")).count(QStringLiteral("/dravex/updatesendflag/102")), 5);
}

// A stop pressed while the ticked documents are written ends the job at once between two documents:
// the first an order and confirmed, the second neither; the window stays open saying so.
TEST_F(FromDravexCels, AStopEndsTheWriteBetweenWholeDocuments) {
    dokuments("101", QStringLiteral("DX-101"), rinda(artikuls, 3, 1.5));
    dokuments("102", QStringLiteral("DX-102"), rinda(artikuls, 1, 2));
    sanemt([&](testlib::Window& d) {
        d.press(QStringLiteral("Ielasīt no Dravex"));
        atzimetVisus(d);
        testlib::CancelLateJob stop(2);
        d.press(QStringLiteral("Ielasīt pavadzīmēs"));
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
        EXPECT_EQ(d.status(), QStringLiteral("Pārtraukts"));
        EXPECT_TRUE(d.widget()->isVisible());
    });
    EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ = 'DX-101'")), 1);
    EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ = 'DX-102'")), 0);
    EXPECT_EQ(cels(QStringLiteral("PUT")), QStringList{QStringLiteral("/dravex/updatesendflag/101")});
}

// A document without a line's price and one whose line the database refuses leave no order and are
// not confirmed; the window stays open with the failure on its status bar.
TEST_F(FromDravexCels, AFailingDocumentLeavesNoOrderAndNoConfirmation) {
    dokuments("101", QStringLiteral("DX-101"),
              QStringLiteral("{\"Article\":\"%1\",\"Name\":\"A\",\"Measure\":\"gab\",\"Quantity\":1,"
                             "\"Discount\":0,\"VAT\":21}")
                  .arg(artikuls));
    dokuments("102", QStringLiteral("DX-102"),
              rinda(artikuls, 1, 2) + QLatin1Char(',') + rinda(artikuls, 1, 13.13));
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_DX_KLUDA 'rinda atteikta'"));
    c().shared().commit();
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_DX_RINDA FOR O_PASPRC BEFORE INSERT POSITION 32000 AS "
                       "BEGIN IF (NEW.CENA = 13.13) THEN EXCEPTION ZV_DX_KLUDA; END"));
    c().shared().commit();
    bool atverts = false;
    sanemt([&](testlib::Window& d) {
        d.press(QStringLiteral("Ielasīt no Dravex"));
        atzimetVisus(d);
        d.press(QStringLiteral("Ielasīt pavadzīmēs"));
        atverts = d.widget()->isVisible();
        EXPECT_FALSE(d.status().contains(QStringLiteral("Apstrāde pabeigta")));
        EXPECT_TRUE(d.status().contains(QStringLiteral("rinda atteikta")) ||
                    d.status().contains(QStringLiteral("Kļūda")))
            << d.status().toStdString();
        d.press(QStringLiteral("Aizvērt"));
    });
    EXPECT_TRUE(atverts);
    EXPECT_EQ(pasutijumi(QStringLiteral("NR_PAVADZ STARTING 'DX-'")), 0);
    EXPECT_EQ(cels(QStringLiteral("PUT")), QStringList());
}

// With the price from the goods catalogue the line gets the catalogue's sale price without VAT.
TEST_F(FromDravexCels, PriceFromTheGoodsCatalogue) {
    dokuments("101", QStringLiteral("DX-101"), rinda(artikuls, 3, 1.5));
    sanemt([&](testlib::Window& d) {
        d.press(QStringLiteral("Preču klasifikatora"));
        d.press(QStringLiteral("Ielasīt no Dravex"));
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("chkPavadzimes"));
        ASSERT_EQ(l->count(), 2);
        l->item(0)->setCheckState(Qt::Checked);
        d.press(QStringLiteral("Ielasīt pavadzīmēs"));
    });
    // the client's sale price of the goods on the order date, as the catalogue gives it, without VAT
    const Lietotajs l = z->dati.LietotajaDati();
    const FirmasIestatijumi f = z->dati.FirmasDati();
    TN_KlprecInfo info(c(), l, f, artikuls, 1);
    info.ISKLIENT = 2;
    info.KLIENTNODALAFLAG = 1;
    info.ISNODALA =
        db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM N_DEPART WHERE GNOS = 'Veikals Centrs'"), {});
    info.DATUMS = QDate(2026, 12, 20).startOfDay();
    const double gaidita = info.Cena() / (1 + info.NODOKLIS / 100);
    EXPECT_GT(std::abs(gaidita - 1.5), 0.01);
    EXPECT_NEAR(db::scalar<double>(c(),
                                   QStringLiteral("SELECT L.CENA FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                                                  "L.ISPASPAV WHERE H.NR_PAVADZ = 'DX-101'"),
                                   {}),
                gaidita, 1e-6);
    EXPECT_EQ(cels(QStringLiteral("PUT")), QStringList{QStringLiteral("/dravex/updatesendflag/101")});
}

} // namespace
