#include "KlerkaFixture.h"
#include "documents/izrakstisana/IzrakstisanaDati.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "tests/peers/PostServeris.h"
#include <QAction>
#include <QCheckBox>
#include <QListWidget>

// With nothing marked, "Omniva" sends the current demo waybill, whose carrier is made a parcel
// machine, to the service's stand-in; the number is stored and the box's state kept by "Aizvērt".
TEST_F(KlerkaDiena, CurrentWaybillSentToAnOmnivaParcelMachine) {
    testlib::PostServeris serviss;
    ASSERT_TRUE(serviss.tls());
    serviss.atbilde(QStringLiteral("POST /api/v01/omx/shipments/business-to-client"), 200,
                    QStringLiteral(R"({"resultCode":"OK","savedShipments":[{"barcode":"CE777EE"}]})"),
                    QStringLiteral("application/json"));
    net::HttpClient klients;
    klients.caFile = serviss.sertifikats();
    klients.httpsOnly = true;
    reg::RegKey k;
    k.openKey(reg::root() + QStringLiteral("\\Omniva"), true);
    k.writeString(QStringLiteral("Adrese"), serviss.adrese());
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    for (const char* sql :
         {"UPDATE N_ISI2 SET OMNIVA_CLIENTID = '555', OMNIVA_PASSWORD = 'slep3ns'",
          "UPDATE N_MASINA SET PAKOMATS = 1, KODS = '9001', UZNEMUMA_VALSTS = 'LV' WHERE ISN = "
          "(SELECT ISMASINA FROM O_PAVOUT WHERE ISN = :P)",
          "UPDATE N_KLIENT SET MOBTELEFONS = '29 000 000' WHERE ISN = (SELECT ISKLIENT FROM "
          "O_PAVOUT WHERE ISN = :P)",
          "UPDATE O_PAVOUT SET TRACKING_NO = NULL WHERE ISN = :P"}) {
        db::Query q(c(), QString::fromLatin1(sql));
        if (QString::fromLatin1(sql).contains(QLatin1String(":P"))) q.setParam(u"P", p);
        q.exec();
    }
    c().shared().commitRetaining();
    QAction* om = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Imports/Eksports"), QStringLiteral("Omniva")});
    ASSERT_TRUE(om && om->isEnabled());
    QStringList process;
    klerks.inDialog([&](testlib::Window& d) {
        auto* o = dynamic_cast<TOmniva*>(d.widget());
        ASSERT_TRUE(o);
        o->Klients = &klients;
        EXPECT_EQ(o->PavadzimjuISN, QString::number(p));
        EXPECT_EQ(testlib::clippedTexts(o), QStringList());
        EXPECT_EQ(testlib::disabledCommands(o), QStringList());
        d.press(QStringLiteral("Iegūt tracking Nr."));
        for (int i = 0; i < o->lstProcess->count(); ++i)
            process << o->lstProcess->item(i)->text();
        d.tick(QStringLiteral("Pēc Tracking uzreiz drukāt"), true);
        d.press(QStringLiteral("Aizvērt"));
    });
    om->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(process.size(), 2) << process.join(u'\n').toStdString();
    EXPECT_TRUE(process[1].endsWith(QStringLiteral(" Tracking # CE777EE")));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT TRACKING_NO FROM O_PAVOUT WHERE ISN = :P"),
                                  {{"P", p}}),
              QStringLiteral("CE777EE"));
    ASSERT_EQ(serviss.pieprasijumi().size(), 1);
    EXPECT_FALSE(process.join(u'\n').contains(QLatin1String("slep3ns")));
    reg::RegKey k2;
    ASSERT_TRUE(k2.openKey(reg::root() + QStringLiteral("\\Omniva"), false));
    EXPECT_TRUE(k2.readBool(QStringLiteral("UzreizDrukat")));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
