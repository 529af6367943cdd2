/*
 * Calls the payment timer's handler directly, so neither test waits for a QTimer to fire, and
 * checks what the tick leaves behind in local HTTP servers, the message list and a test database.
 * Settings go into a registry file inside a temporary folder, and the jobs are registered on the
 * processes object before the first tick. The registry file, the fixed date and the windows behind
 * the getters outlive a single object, so each test undoes what it set before it returns.
 */
#include "app/AutomatiskieProcesi.h"
#include "app/Logi.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/peers/HorizonServeris.h"
#include "tests/platform/net/VietejaisHttp.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"

#include <QTimer>

#include <gtest/gtest.h>

// The Horizon import as the main window's timer runs it: the registered worker runs the window's
// import without a box, a failed request goes to the error log, and the timer is on again after it.
TEST(HorizonTaimeris, DarbsBezLodzinaUnTaimerisAtkalIeslegts) {
    testlib::TempDir mape;
    reg::setFile(mape.file("Kalnavo.ini"));
    testlib::ZovadeDb z;
    testlib::VietejaisHttp serveris;
    {
        // The block ends the key's life before any job runs and reads these settings.
        reg::RegKey r;
        r.openKey(reg::root() + "\\ApmaksHorizonRest", true);
        r.writeString("RestAdrese", serveris.adrese() + "/rest/");
        r.writeString("UserName", "lietotajs");
        r.writeString("Pasword", "parole");
    }
    // Stands in for message boxes from here on, so a box raised during the tick would land in
    // shown and fail the check below.
    ui::ScriptedMessages lodzini;
    TAutomatiskieProcesi p;
    RegistretAutomatiskosDarbus(p, nullptr);
    ASSERT_TRUE(p.IrDarbs("TApmaksHorizonRest::ProcessImports"));
    p.tmrHorizonApmaksasTimer();
    EXPECT_TRUE(lodzini.shown.isEmpty()) << lodzini.shown.join('|').toStdString();
    // Exactly one request: the failed import is not repeated within the same tick.
    EXPECT_EQ(serveris.pieprasijumi().size(), 1);
    EXPECT_TRUE(p.tmrHorizonApmaksas->isActive());
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = :T",
                              {{"T", "TApmaksHorizonRest::ProcessImports"}}, 0),
              1);
    // The window was given this test's z.dati, so it is deleted while z still lives, and a later
    // test does not meet a window tied to an old database.
    delete GetApmaksHorizonRest(nullptr, z.dati);
    reg::setFile(QString());
}

// The Horizon export after the import, as the timer runs it when asked to at start-up: the accounting
// export window is made hidden, a document the service refuses is told in the error log, not in a box,
// the timer is on again, and the next tick sends the waybill.
TEST(HorizonTaimeris, EksportsPecImportaBezLodzina) {
    testlib::TempDir mape;
    reg::setFile(mape.file("Kalnavo.ini"));
    // The waybill below is dated 05.03.2026, five days before this fixed day, so the outcome does
    // not depend on when the test is run.
    core::setTodayForTests(QDate(2026, 3, 10));
    testlib::ZovadeDb z;
    // The import and the export get separate servers, so the paths read from serveris later hold
    // the export's requests only.
    testlib::VietejaisHttp imports;
    testlib::HorizonServeris serveris;
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\ApmaksHorizonRest", true);
        r.writeString("RestAdrese", imports.adrese() + "/rest/");
        r.writeString("UserName", "lietotajs");
        r.writeString("Pasword", "parole");
        r.openKey(reg::root() + "\\QuivoExp", true);
        r.writeString("HorizonAdrese", serveris.adrese());
        r.writeString("HorizonUserName", testlib::HorizonServeris::Lietotajs());
        r.writeString("HorizonPasword", testlib::HorizonServeris::Parole());
        // Of the three document switches only HorizonIzrakst is on, matching the single waybill
        // inserted below.
        r.writeBool("HorizonSanem", false);
        r.writeBool("HorizonIzrakst", true);
        r.writeBool("HorizonAtgr", false);
        r.writeBool("HorizonKopaArApmaksam", true);
    }
    db::Connection& c = z.conn();
    const auto ins = [&c](const char* sql) { return int(db::insertReturning(c, QString::fromUtf8(sql))); };
    const int nodala =
        ins("INSERT INTO N_DEPART (GNOS, KODS, HORIZON_ID) VALUES ('Noliktava', 'NOL', '5') RETURNING ISN");
    const int klients = ins(
        "INSERT INTO N_KLIENT (GNOS, REGNR, HORIZON_ID) VALUES ('SIA Pircējs', '40002', 8) RETURNING ISN");
    const int grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Pārtika') RETURNING ISN");
    const int prece = int(db::insertReturning(
        c, QStringLiteral(
               "INSERT INTO N_KLPREC (GNOS, NODOKLIS, ISPRGRUPA) VALUES ('Maize', 21, %1) RETURNING ISN")
               .arg(grupa)));
    // Starts as ready but not sent: HORIZON_READY 'T', QUIVO_EXPORT 'F', and no HORIZON_ID given.
    // The checks after each tick follow the last two.
    const int pz = int(db::insertReturning(
        c, QStringLiteral(
               "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, HORIZON_READY, QUIVO_EXPORT) "
               "VALUES (%1, %2, '1', '05.03.2026', 'T', 'F') RETURNING ISN")
               .arg(klients)
               .arg(nodala)));
    db::Query(c, QStringLiteral(
                     "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES "
                     "(%1, %2, 1, 10, 0, 21)")
                     .arg(pz)
                     .arg(prece))
        .exec();
    // TIPS '61' is the same number as in the template path expected below, and the 21% in the name
    // matches the tax of the goods line.
    db::Query(
        c, QString::fromUtf8("INSERT INTO O_QUIVOKONTI (ISN, GNOS, ISNODALA, TIPS, PAMATS, OPERACIJA) VALUES "
                             "(GEN_ID(O_QUIVOKONTIGEN, 1), 'Izrakstīšana - Pārdošanas cenās ar 21% PVN', 1, "
                             "'61', '81', '1')"))
        .exec();
    // Commits the rows yet keeps the transaction context open, so c can go on being used for the
    // checks.
    c.shared().commitRetaining();
    // The 500 makes the service refuse the template request on the first tick.
    serveris.Dokumenti("TNdmPvzSale/", "61", 500);

    ui::ScriptedMessages lodzini;
    TAutomatiskieProcesi p;
    // Set before the tick; the first test leaves it alone and exercises the import only.
    p.HorizonKopaArApmaksam = true;
    RegistretAutomatiskosDarbus(p, nullptr);
    ASSERT_TRUE(p.IrDarbs("TExpQuivo::btHorizonExportsClick"));
    p.tmrHorizonApmaksasTimer();
    EXPECT_TRUE(lodzini.shown.isEmpty()) << lodzini.shown.join('|').toStdString();
    EXPECT_TRUE(p.tmrHorizonApmaksas->isActive());
    ASSERT_TRUE(ExpQuivo);
    EXPECT_FALSE(ExpQuivo->isVisible());
    // The list has one entry, so after the refused template nothing more is sent for the document.
    EXPECT_EQ(serveris.Celi(), QStringList{"POST /rest/TNdmPvzSale/template/61"});
    EXPECT_EQ(
        db::scalar<QString>(c, "SELECT CAST(PIEZIMES AS VARCHAR(2000)) FROM O_ERRORINFO WHERE LOGA_NOS = "
                               "'TExpQuivo::ExpHorizon'"),
        QString::fromUtf8("Horizon kļūda pievienojot jaunu ierakstu !!!\nPavadzīme Nr 1 Datums 05.03.2026\n"
                          "Paziņojums Servera kļūda"));
    // A refused waybill keeps its 'F', which leaves it to be picked up by the next tick.
    EXPECT_EQ(
        db::scalar<QString>(c, QStringLiteral("SELECT QUIVO_EXPORT FROM O_PAVOUT WHERE ISN = %1").arg(pz)),
        "F");

    // Without the error status the same path now answers normally, and the second tick runs with
    // the export window left from the first.
    serveris.Dokumenti("TNdmPvzSale/", "61");
    p.tmrHorizonApmaksasTimer();
    EXPECT_TRUE(lodzini.shown.isEmpty()) << lodzini.shown.join('|').toStdString();
    // Joins both columns into one value: 'T' for sent and 12 as the HORIZON_ID, which the insert
    // left out and the export filled in. Were the id still NULL, the whole joined value would be
    // NULL and the check would fail.
    EXPECT_EQ(
        db::scalar<QString>(
            c, QStringLiteral("SELECT QUIVO_EXPORT || HORIZON_ID FROM O_PAVOUT WHERE ISN = %1").arg(pz)),
        "T12");
    EXPECT_TRUE(p.tmrHorizonApmaksas->isActive());
    // Both windows go before the database and servers they worked with, which are destroyed at the
    // end of the test.
    delete ExpQuivo;
    delete GetApmaksHorizonRest(nullptr, z.dati);
    core::setTodayForTests({});
    reg::setFile(QString());
}
