// A printed waybill goes to its buyer's exchange; an order the clerk exports goes to its supplier's.
// The clerk exports an order to a supplier that takes the exchange service: its XML file reaches the
// service's FTP server (a real one on 127.0.0.1) and the order is marked sent; with the server down
// the clerk is told, the order stays unsent and goes with the next export.
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "tests/peers/PostServeris.h"
#include "tests/peers/PyFtpServeris.h"
#include <QApplication>
#include <QDir>
#include <memory>

namespace {

TEST_F(KlerkaDiena, OrderExportedToTheExchangeServiceByFtp) {
    auto ftp = std::make_unique<testlib::PyFtpServeris>(tmp.file(QStringLiteral("ftp")),
                                                        QStringLiteral("firma"), QStringLiteral("s&l=1"));
    ASSERT_GT(ftp->port(), 0);
    QDir(ftp->sakne()).mkpath(QStringLiteral("Order"));
    const int ports = ftp->port();
    db::Query(c(),
              QStringLiteral("UPDATE N_ISI2 SET DRAVEX_HOST = '127.0.0.1:%1', DRAVEX_USERNAME = 'firma', "
                             "DRAVEX_USERPASW = 's&l=1', DRAVEX_PASUTDIR = 'Order'")
                  .arg(ports))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 1, FTP_KLKODS = 'PIEG-2' WHERE ISN = 2"))
        .exec();
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('DX-1', :D, :D, 2, 2, 2, 1, 1, 'F', 0) RETURNING ISN",
        {{"D", core::today()}}));
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
        "ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
        {{"H", h}});
    c().shared().commitRetaining();
    const auto atzime = [&] {
        return db::scalar<int>(
            c(), QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H"), {{"H", h}});
    };
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const auto eksportet = [&] {
        r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("DX-1"), QStringLiteral("grdO_PASPAV")));
        klerks.answer(ui::Yes);
        r->Komanda(QStringLiteral("EksportsDravex"))->trigger();
        QApplication::processEvents();
    };

    ftp->stop();
    eksportet();
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("FTP ")))
        << klerks.shown().join(u'|').toStdString();
    EXPECT_FALSE(klerks.shown().last().contains(QStringLiteral("s&l=1")));
    EXPECT_EQ(atzime(), 0);

    ftp = std::make_unique<testlib::PyFtpServeris>(tmp.file(QStringLiteral("ftp2")), QStringLiteral("firma"),
                                                   QStringLiteral("s&l=1"));
    QDir(ftp->sakne()).mkpath(QStringLiteral("Order"));
    db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET DRAVEX_HOST = '127.0.0.1:%1'").arg(ftp->port())).exec();
    c().shared().commitRetaining();
    klerks.clearShown();
    eksportet();
    EXPECT_TRUE(QFile::exists(QDir(ftp->sakne()).filePath(QStringLiteral("Order/ORDER_DX-1.XML"))))
        << klerks.shown().join(u'|').toStdString();
    EXPECT_EQ(atzime(), 1);
}

// The clerk prints the register's current waybill: for a buyer on the exchange service it is posted
// to the service, for a buyer on the EDI operator its invoice file lands in the buyer's folder.
TEST_F(KlerkaDiena, PrintedWaybillGoesToTheBuyersExchange) {
    testlib::PostServeris servis;
    ASSERT_GT(servis.port(), 0);
    servis.atbilde(QStringLiteral("POST /token"), 200, QStringLiteral("{\"access_token\":\"t-1\"}"),
                   QStringLiteral("application/json"));
    servis.atbilde(QStringLiteral("POST /dravex/insertdata"), 200, QStringLiteral("{}"),
                   QStringLiteral("application/json"));
    {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\Dravex"), true);
        k.writeString(QStringLiteral("Adrese"), servis.adrese());
        k.writeString(QStringLiteral("Sertifikati"), servis.sertifikats());
    }
    db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET DRAVEX_USERNAME = 'firma', DRAVEX_USERPASW = 'x'"))
        .exec();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    // no folder of the client's own: the report folder
    const QString edi = DokumentuIzvade::Katalogs();
    const auto klients = [&](int tips) {
        db::Query q(c(), QStringLiteral(
                             "UPDATE N_KLIENT SET FTP_TIPS = :T, FTP_KLKODS = 'KL-1', "
                             "FTP_TODIR = NULL WHERE ISN = (SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = :P)"));
        q.setParam(u"T", tips).setParam(u"P", p);
        q.exec();
        c().shared().commitRetaining();
    };
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
    testlib::Window w = klerks.on(r);
    klients(1);
    w.press(QStringLiteral("BtPrint"));
    klients(3);
    w.press(QStringLiteral("BtPrint"));
    rep::setPreviewRunner({});
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    const QList<QJsonObject> pieprasijumi = servis.pieprasijumi();
    ASSERT_EQ(pieprasijumi.size(), 2);
    EXPECT_EQ(pieprasijumi[1].value("path").toString(), "/dravex/insertdata");
    QString numurs = db::scalar<QString>(
        c(), QStringLiteral("SELECT COALESCE(PZ_SERIJA, '') || NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"),
        {{"P", p}});
    EXPECT_TRUE(QFile::exists(QDir(edi).filePath(numurs.remove(QLatin1Char('K')) + QStringLiteral(".xml"))))
        << QDir(edi).entryList(QDir::Files).join(u'|').toStdString();
}

// A printed waybill the service did not take, answered with an error status, a page of HTML or bytes
// that are no JSON with 200, or no answer at all, is told to the clerk as not taken; its own answer
// (200 with a JSON body) is taken without a word.
TEST_F(KlerkaDiena, WhatTheServiceDidNotTakeIsToldAsNotTaken) {
    testlib::PostServeris servis;
    ASSERT_GT(servis.port(), 0);
    servis.atbilde(QStringLiteral("POST /token"), 200, QStringLiteral("{\"access_token\":\"t-1\"}"),
                   QStringLiteral("application/json"));
    {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\Dravex"), true);
        k.writeString(QStringLiteral("Adrese"), servis.adrese());
        k.writeString(QStringLiteral("Sertifikati"), servis.sertifikats());
    }
    db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET DRAVEX_USERNAME = 'firma', DRAVEX_USERPASW = 'x'"))
        .exec();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    db::Query q(c(), QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 1, FTP_KLKODS = 'KL-1' WHERE ISN = "
                                    "(SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = :P)"));
    q.setParam(u"P", p);
    q.exec();
    c().shared().commitRetaining();
    struct Atbilde {
        int statuss;
        const char* saturs;
        const char* tips;
        const char* zina; // the start of what the clerk is told; empty: nothing
    };
    const Atbilde atbildes[] = {
        {500, "{\"Message\":\"Kļūda\"}", "application/json", "Kalnavo API Statusa koda kļūda 500"},
        {200, "<html><body><h1>Serviss tiek atjaunots</h1></body></html>", "text/html",
         "Kalnavo API nepieņēma pavadzīmi"},
        {200, "\x01\x02 nav JSON {", "application/json", "Kalnavo API nepieņēma pavadzīmi"},
        {-2, "", "application/json", "Kalnavo API Kļūda pie dravex/insertdata."},
        {200, "{\"Isn\":7}", "application/json", ""},
    };
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
    testlib::Window w = klerks.on(r);
    for (const Atbilde& a : atbildes) {
        servis.atbilde(QStringLiteral("POST /dravex/insertdata"), a.statuss, QString::fromUtf8(a.saturs),
                       QLatin1String(a.tips));
        klerks.clearShown();
        w.press(QStringLiteral("BtPrint"));
        const QStringList teikts = klerks.shown();
        const std::string kas =
            std::to_string(a.statuss) + " " + a.saturs + ": " + teikts.join(u'|').toStdString();
        if (*a.zina) {
            ASSERT_EQ(teikts.size(), 1) << kas;
            EXPECT_TRUE(teikts[0].startsWith(QString::fromUtf8(a.zina))) << kas;
        } else {
            EXPECT_TRUE(teikts.isEmpty()) << kas;
        }
    }
    rep::setPreviewRunner({});
    int sutitas = 0;
    for (const QJsonObject& x : servis.pieprasijumi())
        sutitas += x.value("path").toString() == QStringLiteral("/dravex/insertdata");
    EXPECT_EQ(sutitas, 5);
}

// The clerk exports an order to a supplier on the EDI operator: its order file lands in the order
// folder of the workstation's settings and the order is marked sent.
TEST_F(KlerkaDiena, OrderExportedToTheEdiFolder) {
    const QString mape = tmp.file(QStringLiteral("edi"));
    QDir().mkpath(mape);
    {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\Edisoft"), true);
        k.writeString(QStringLiteral("KatalogsPasutOut"), mape);
    }
    db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 3, FTP_KLKODS = 'PIEG-2', FTP_HOST = NULL "
                                  "WHERE ISN = 2"))
        .exec();
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
        "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES ('ED-1', 'PA', :D, :D, 2, 2, 2, 1, 1, "
        "'F', 0) "
        "RETURNING ISN",
        {{"D", core::today()}}));
    db::insertReturning(
        c(),
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
        "ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
        {{"H", h}});
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("ED-1"), QStringLiteral("grdO_PASPAV")));
    klerks.answer(ui::Yes);
    r->Komanda(QStringLiteral("EksportsDravex"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(QDir(mape).filePath(QStringLiteral("PAED-1.xml"))))
        << klerks.shown().join(u'|').toStdString();
    EXPECT_EQ(db::scalar<int>(c(),
                              QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H"),
                              {{"H", h}}),
              1);
}

} // namespace
