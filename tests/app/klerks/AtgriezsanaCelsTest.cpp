#include "KlerkaFixture.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QTabWidget>

// The returns register as a clerk works it: a new return to a supplier by the client's code, its
// department, agent and vehicle by their pickers, a check that stops the save, the save, then editing
// it into another department and deleting it; the commands follow each state.
TEST_F(KlerkaDiena, ReturnToASupplierFromNewToDelete) {
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    testlib::Window w = klerks.on(r);
    QStringList izslegtas = testlib::disabledCommands(r);
    for (const char* k : {"Labot", "Dzēst", "Saglabāt", "Pārdot visu pavadzīmi"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k << izslegtas.join(", ").toStdString();
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));

    w.press(QStringLiteral("BtNew"));
    izslegtas = testlib::disabledCommands(r);
    for (const char* k : {"Jauns", "Labot", "Dzēst"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k;
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("0417"));
    w.type(QStringLiteral("PZ_SERIJA"), QStringLiteral("AB"));
    // a card reader's marks around the code
    w.type(QStringLiteral("ShIdKods"), QStringLiteral(";PC?"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("BtNodala"));
    klerks.pick(QStringLiteral("Anna Kalniņa"));
    w.press(QStringLiteral("btAgents"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Nav ievadīts šoferis/auto transporta līdzeklis !!!")});
    klerks.pick(QStringLiteral("Piegādes busiņš"));
    w.press(QStringLiteral("btSoferis"));
    EXPECT_TRUE(w.text(QStringLiteral("shMasina")).startsWith(QStringLiteral("Piegādes busiņš")));
    // a sales waybill holds the number in the series: not saved first, then saved as typed
    db::Query(c(), "INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, DATUMS) VALUES ('0417', 'AB', '01.03.2026')")
        .exec();
    c().shared().commitRetaining();
    klerks.pressInDialog(QStringLiteral("NEsaglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGPAV WHERE NR_PAVADZ='0417'"), 0);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown().size(), 1) << klerks.shown().join(", ").toStdString();
    const int isn = db::scalar<int>(c(),
                                    "SELECT ISN FROM O_ATGPAV WHERE NR_PAVADZ='0417' AND ISKLIENT=2 AND "
                                    "ISNODALA=2 AND ISAGENTS=2 AND ISMASINA=2 AND FROM_WHAT=1",
                                    {}, 0);
    ASSERT_GT(isn, 0);
    EXPECT_EQ(r->PavadzimesPage->currentIndex(), 1); // on to the lines
    EXPECT_EQ(r->TekPZNr, 418);
    EXPECT_EQ(r->Serija, QStringLiteral("AB")); // a supplier's series is proposed next time

    r->PavadzimesPage->setCurrentIndex(0);
    QApplication::processEvents();
    const int rinda = w.findRow(QStringLiteral("0417"), QStringLiteral("grdO_ATGPAV"));
    ASSERT_GE(rinda, 0);
    EXPECT_EQ(w.cell(rinda, QStringLiteral("Klienta nosaukums"), QStringLiteral("grdO_ATGPAV")),
              QStringLiteral("SIA Piena Ceļš"));
    w.clickRow(rinda, QStringLiteral("grdO_ATGPAV"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Labot")));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Dzēst")));

    w.press(QStringLiteral("BtEdit"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodala"));
    // the number is still the sales waybill's too: the edit asks again
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT ISNODALA FROM O_ATGPAV WHERE ISN=%1").arg(isn)), 3);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND "
                                                  "BAZE='O_ATGPAV' AND ISN_BAZE=%1")
                                       .arg(isn)),
              1);

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV WHERE ISN=%1").arg(isn)), 0);
    EXPECT_EQ(w.findRow(QStringLiteral("0417"), QStringLiteral("grdO_ATGPAV")), -1);

    // a buyer's return: the proposed number, series, department and agent; its own series is not kept
    w.press(QStringLiteral("BtNew"));
    EXPECT_EQ(w.text(QStringLiteral("NR_PAVADZ")), QStringLiteral("418"));
    EXPECT_EQ(w.text(QStringLiteral("PZ_SERIJA")), QStringLiteral("AB"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs")); // the last one saved
    w.type(QStringLiteral("PZ_SERIJA"), QStringLiteral("ZZ"));
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("KR"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("Kafejnīca Rīts"));
    klerks.pick(QStringLiteral("Piegādes busiņš"));
    w.press(QStringLiteral("btSoferis"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT FROM_WHAT FROM O_ATGPAV WHERE NR_PAVADZ='418' AND PZ_SERIJA='ZZ'"),
              2);
    EXPECT_EQ(r->Serija, QStringLiteral("AB"));
}

// A user who may only look at returns: every write is grey.
TEST_F(KlerkaDiena, ViewOnlyReturnsOfferNoWrites) {
    c().shared().commitRetaining();
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("16_TFFF"));
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    const QStringList izslegtas = testlib::disabledCommands(r);
    for (const char* k : {"Jauns", "Labot", "Dzēst", "Saglabāt"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k << izslegtas.join(", ").toStdString();
}
