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
