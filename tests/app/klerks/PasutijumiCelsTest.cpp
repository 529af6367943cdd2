#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The orders register as a new user meets it on the demonstration firm: opened from the menu with its
// orders listed, filtered, sorted by a title, its page commands grey on a single page, and an order's
// lines shown.
TEST_F(KlerkaDiena, OrdersRegisterOpenFilterSortPageAndLines) {
    const QDate d = QDate::currentDate();
    const auto pasutijums = [this, d](const QString& nr, int klients, int dienas) {
        return int(db::insertReturning(
            c(),
            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
            "ISAPMAKSVEIDS, "
            "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES (:NR, :D, :D, :K, 2, 2, 1, 2, 'F', 0) RETURNING ISN",
            {{"NR", nr}, {"D", d.addDays(-dienas)}, {"K", klients}}));
    };
    const int p1 = pasutijums("P-100", 2, 2);
    pasutijums("P-20", 3, 1);
    pasutijums("P-3", 2, 0);
    for (int prece : {2, 7})
        db::insertReturning(
            c(),
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
            "ATLAIDE, NODOKLIS) VALUES (:H, :P, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
            {{"H", p1}, {"P", prece}});
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 3);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    klerks.inDialog([](testlib::Window& f) {
        f.type(QStringLiteral("NrPavadz"), QStringLiteral("P-20"));
        f.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 1);
    klerks.inDialog([](testlib::Window& f) {
        f.type(QStringLiteral("NrPavadz"), QString());
        f.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 3);

    // the number title sorts by value, not as text
    QHeaderView* h = r->grdO_PASPAV->horizontalHeader();
    const int nr = h->logicalIndex(4);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(nr) + h->sectionSize(nr) / 2, h->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(w.cell(0, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")),
              QStringLiteral("P-3"));
    EXPECT_EQ(w.cell(2, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")),
              QStringLiteral("P-100"));

    // one page holds them all: there is no next one to go to
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Nākošie")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Iepriekšējie")));

    w.clickRow(2, QStringLiteral("grdO_PASPAV"));
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(r->PasutijumaISN, p1);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPRC")), 2);
    EXPECT_FALSE(w.text(QStringLiteral("EdArtikuls")).isEmpty());
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    EXPECT_EQ(klerks.shown(), QStringList());
}

// A new order typed in as a clerk does: "Jauns", its number, the client's code, "Saglabāt"; then the
// discount changed through "Labot", and the order deleted after the question.
TEST_F(KlerkaDiena, OrdersNewHeaderEditAndDelete) {
    // a code finds a client of a client group
    db::Query(c(), "UPDATE N_KLIENT SET ISKLGRUPA = (SELECT MIN(ISN) FROM N_KLGRUP) WHERE ISN = 2").exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Klients")));

    w.press(QStringLiteral("BtNew"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Klients")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Jauns")));
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("1200"));
    EXPECT_EQ(r->TekPZNr, 1201);
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("PC"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const int isn = db::scalar<int>(c(), "SELECT MAX(ISN) FROM O_PASPAV WHERE NR_PAVADZ = '1200'");
    ASSERT_GT(isn, 0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISKLIENT FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), 2);
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT DAT_PIEGADE FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}),
              QDate::currentDate().addDays(1));
    // a new header goes on to its lines
    EXPECT_EQ(r->PavadzimesPage->currentWidget(), r->Zovade);

    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    w.press(QStringLiteral("BtEdit"));
    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("-5"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<double>(c(), "SELECT PIECENOJ FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), -5);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), 0);
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE ISN_BAZE = :H AND BAZE = 'O_PASPAV'",
                              {{"H", isn}}),
              3);
}
