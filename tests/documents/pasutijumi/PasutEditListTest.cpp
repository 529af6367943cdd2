/*
 * Checks the list of order lines by delivery date, in which a clerk edits approved quantities. The
 * fixture fills three lines that can be listed and one without a delivery date. The first test
 * asks PasutEditListRindas for rows under different filters and sort texts; the second drives the
 * window and reads the stored quantity through a second connection, so a value counts as saved
 * only once it is committed.
 */
#include "documents/pasutijumi/PasutEditListForm.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class PasutEditListTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Piens')");
        const auto p = [this](const char* art, const char* nos, int g) {
            return ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES (:N, :A, :G)",
                            {{"N", QString::fromUtf8(nos)}, {"A", QString::fromLatin1(art)}, {"G", g}});
        };
        pA = p("A10", "Siers", grupa);
        pB = p("B20", "Maize", 1);
        // A small letter sorts after the capitals here: the expected order is A10, B20, a30, while
        // a sort ignoring case would give A10, a30, B20.
        pC = p("a30", "Sviests", grupa);
        izpildit("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN IN (:A, :B)", {{"A", k1}, {"B", k2}});
        const QDate d = QDate::currentDate();
        // 15:30 and midnight on the same day must both fall in a filter from today to today, so
        // the time part may not cut an order off.
        h1 = pasutijums("E-1", d, "DAT_PIEGADE = :D", {{"D", QDateTime(d, QTime(15, 30))}});
        // an order to a supplier is listed too; only the buyer filter narrows to one client
        h2 = pasutijums("E-2", d, "DAT_PIEGADE = :D, ISKLIENT = :K, PIEGADPIRCEJS = 1",
                        {{"D", QDateTime(d, QTime())}, {"K", k2}});
        const int bezDatuma = pasutijums("E-3", d);
        r1 = rinda(h1, pA, 5, 10, 0, 21, 4);
        r2 = rinda(h1, pB, 2);
        r3 = rinda(h2, pC, 7);
        rinda(bezDatuma, pA, 1);
        commit();
    }
    QStringList artikuli(const PasutEditListAtlase& a, const QString& k = PasutEditListSakumaKartiba()) {
        QStringList r;
        for (const PasutEditListRinda& x : PasutEditListRindas(c(), a, k))
            r << x.artikuls;
        return r;
    }
    int grupa = 0, pA = 0, pB = 0, pC = 0, h1 = 0, h2 = 0, r1 = 0, r2 = 0, r3 = 0;
};

TEST_F(PasutEditListTests, FiltersAndSortToggle) {
    const QDate d = QDate::currentDate();
    PasutEditListAtlase a{d, d};
    EXPECT_EQ(artikuli(a), (QStringList{"A10", "B20", "a30"})); // no delivery date: never listed
    a.grupa = grupa;
    EXPECT_EQ(artikuli(a), (QStringList{"A10", "a30"}));
    a.pircejs = k2;
    EXPECT_EQ(artikuli(a), (QStringList{"a30"}));
    a = {d, d, 0, 0, QStringLiteral("S")};
    EXPECT_EQ(artikuli(a), (QStringList{"A10", "a30"}));
    a.nosaukums = QStringLiteral("Sv");
    EXPECT_EQ(artikuli(a), (QStringList{"a30"}));
    // Bound as a value, this is merely a name that no goods have; joined into the SQL, its OR
    // could list every line.
    a.nosaukums = QStringLiteral("x' OR 1=1 --");
    EXPECT_EQ(artikuli(a), QStringList());
    EXPECT_EQ(artikuli({d.addDays(1), d.addDays(2)}), QStringList());

    // "Pircējs" twice: ascending by client name then article, then descending by article within it
    QString k = PasutEditListKartiba(PasutEditListSakumaKartiba(), "KLIENTS");
    EXPECT_EQ(k, "N_KLIENT.GNOS, N_KLPREC.ARTIKULS ASCENDING");
    EXPECT_EQ(artikuli({d, d}, k), (QStringList{"A10", "B20", "a30"}));
    k = PasutEditListKartiba(k, "KLIENTS");
    EXPECT_EQ(k, "N_KLIENT.GNOS, N_KLPREC.ARTIKULS DESCENDING");
    // DESCENDING belongs to the article column alone. Clients stay ascending, so B20 and A10 of
    // the first client still come before a30 of the second.
    EXPECT_EQ(artikuli({d, d}, k), (QStringList{"B20", "A10", "a30"}));
    EXPECT_EQ(PasutEditListKartiba(k, "DAUDZUMS"), "DAUDZUMS ASCENDING");
    // The direction is the opposite of the one the previous text ends with, even when the column
    // changes: "X ASCENDING" leads to DESCENDING.
    EXPECT_EQ(PasutEditListKartiba("X ASCENDING", "IDKODS"), "N_KLIENT.IDKODS, N_KLPREC.ARTIKULS DESCENDING");
    // a column outside the list never reaches the SQL
    EXPECT_EQ(PasutEditListKartiba(k, "1; DROP TABLE O_PASPRC"), k);
    EXPECT_EQ(artikuli({d, d}, PasutEditListKartiba(k, "DAUDZUMS")), (QStringList{"B20", "A10", "a30"}));
}

// The clerk types an approved quantity; leaving the row stores it and another workstation sees it.
TEST_F(PasutEditListTests, ClerkEditsApprovedQuantityPerRow) {
    testlib::useTestFont();
    TPasutEditList* f = GetPasutEditList(nullptr, d);
    testlib::showAndSettle(f);
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_EQ(testlib::disabledCommands(f), QStringList());
    QTableWidget* t = f->grdPasutLabosanaSaraksts;
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(0, 4)->text(), "4");
    EXPECT_FALSE(t->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->item(0, 4)->flags() & Qt::ItemIsEditable);
    auto otra = tdb.connect();
    // A NULL quantity would read as -1, so the 0 expected below is a stored zero.
    const auto apstiprinats = [&](int r) {
        return db::scalar<double>(*otra, "SELECT COALESCE(APSTIPRIN_DAUDZ, -1) FROM O_PASPRC WHERE ISN=:R",
                                  {{"R", r}}, 0.0);
    };
    t->setCurrentCell(1, 4);
    t->item(1, 4)->setText("3,5");
    // The typed text is still in the grid alone, because row 1 is still current.
    EXPECT_DOUBLE_EQ(apstiprinats(r2), 0);
    t->setCurrentCell(2, 4); // leaving the row stores it
    EXPECT_DOUBLE_EQ(apstiprinats(r2), 3.5);
    t->item(2, 4)->setText("nav");
    t->setCurrentCell(0, 4);
    EXPECT_EQ(t->item(2, 4)->text(), "0");
    EXPECT_DOUBLE_EQ(apstiprinats(r3), 0);

    // the article box moves the row (case kept); the name box rebuilds after every key
    testlib::Window w(f);
    // setText raises no key event, so the key handler is called by hand; the name box further down
    // needs no such call, as its list follows the text change.
    f->shArtikuls->setText("a3");
    f->shArtikulsKeyUp();
    EXPECT_EQ(t->currentRow(), 2);
    f->shArtikuls->setText("zz");
    f->shArtikulsKeyUp();
    EXPECT_EQ(t->currentRow(), 2);
    f->shZovadeNos->setText("Mai");
    EXPECT_EQ(t->rowCount(), 1);
    f->btClearAtlaseClick();
    EXPECT_EQ(f->shZovadeNos->text(), "");
    EXPECT_EQ(t->rowCount(), 3);
    // a title click sorts, a second one turns the order
    QHeaderView* h = t->horizontalHeader();
    const auto virsraksts = [&](int k) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(k) + h->sectionSize(k) / 2, h->height() / 2));
        QApplication::processEvents();
    };
    virsraksts(3);
    // Column 3 holds the ordered quantities 5, 2 and 7: ascending puts B20 with 2 on top,
    // descending a30 with 7.
    EXPECT_EQ(t->item(0, 1)->text(), "B20");
    virsraksts(3);
    EXPECT_EQ(t->item(0, 1)->text(), "a30");
    delete PasutEditList;
}

} // namespace
