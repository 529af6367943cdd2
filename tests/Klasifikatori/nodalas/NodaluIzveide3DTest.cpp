/*
 * Checks how storage places are made in bulk from three ranges, for row, section and shelf, and
 * how the department card starts that work. The data tests call Vietas3DIzveidot directly and read
 * the new departments back by parent, so a parent number of its own keeps a case's places apart
 * from the rest. They cover the order and naming of places, reruns, the input check and the
 * undoing of a failed run. The last test goes through the card and its modal window with a
 * scripted answer.
 */
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DDati.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

class NodaluIzveide3DTest : public BibliotekasVide {
protected:
    // Returns the names of the places under a parent in the order they were made and checks each
    // row on the way. The code must be D and the key padded to six digits, so key 42 gives
    // D000042, while a seven-digit key is kept whole.
    QStringList vietas(int vecaks) {
        QStringList r;
        db::Query q(c(), "SELECT GNOS, KODS, ISN, FLAG_3D FROM N_DEPART WHERE ISPARENT = :P ORDER BY ISN");
        q.setParam(u"P", vecaks);
        for (q.open(); !q.eof(); q.next()) {
            EXPECT_EQ(q.field(1).asString(),
                      QString("D%1").arg(q.field(2).asInt64(), 6, 10, QLatin1Char('0')));
            EXPECT_EQ(q.field(3).asString(), "T");
            r << q.field(0).asString();
        }
        return r;
    }
};

TEST_F(NodaluIzveide3DTest, RangesOfLettersAndNumbers) {
    // The six texts are pairs of from and to for row, section and shelf. The shelf would run
    // fastest and the row slowest: A to C with sections 1 to 2 gives A-1, A-2, B-1 and so on, each
    // with shelf 1.
    struct {
        Vietas3DDiapazoni d;
        QStringList gaidits;
    } gadijumi[] = {
        {{"A", "C", "1", "2", "1", "1"},
         {"B1 A-1-1", "B1 A-2-1", "B1 B-1-1", "B1 B-2-1", "B1 C-1-1", "B1 C-2-1"}},
        {{"a", "b", "1", "1", "1", "1"}, {"B1 a-1-1", "B1 b-1-1"}},
        {{"8", "12", "1", "1", "2", "2"}, {"B1 8-1-2", "B1 9-1-2", "B1 10-1-2", "B1 11-1-2", "B1 12-1-2"}},
        {{"A", "AB", "X", "X", "1", "1"}, {"B1 A-X-1"}}, // only the first letter counts
        {{"A", "3", "1", "1", "1", "1"}, {}},            // 65 to 3: a number range with nothing in it
    };
    int vecaks = 100;
    for (const auto& g : gadijumi) {
        // A fresh parent for each case, because places that already exist under a parent are not
        // made again and would change the count.
        ++vecaks;
        EXPECT_EQ(Vietas3DIzveidot(c(), "B1", vecaks, g.d, d.LietotajaDati()), g.gaidits.size());
        EXPECT_EQ(vietas(vecaks), g.gaidits) << vietas(vecaks).join('|').toStdString();
    }
}

TEST_F(NodaluIzveide3DTest, ARerunAndAWiderRangeCreateOnlyNewPlaces) {
    ievietot(
        "INSERT INTO N_DEPART (GNOS, ISPARENT, RINDA, SEKCIJA, STAVS) VALUES ('Cits', 7, 'A', '2', '1')");
    // Pushes new keys to seven digits, one more than the padding in the code, so the check in
    // vietas would catch a cut key.
    izpildit("SET GENERATOR N_DEPARTGEN TO 1234567");
    EXPECT_EQ(Vietas3DIzveidot(c(), "V", 5, {"A", "A", "1", "1", "1", "1"}, d.LietotajaDati()), 1);
    EXPECT_EQ(Vietas3DIzveidot(c(), "V", 5, {"A", "A", "1", "1", "1", "1"}, d.LietotajaDati()), 0);
    // the same place under another parent does not stop creation under this one
    EXPECT_EQ(Vietas3DIzveidot(c(), "V", 5, {"A", "A", "1", "2", "1", "1"}, d.LietotajaDati()), 1);
    EXPECT_EQ(vietas(5), QStringList({"V A-1-1", "V A-2-1"})); // seven-digit keys keep every digit
    // Three runs were made, and the one that created nothing left no log row.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND PIEZIMES = '3D automātiskā "
                 "izveidošana'"),
        2);
}

TEST_F(NodaluIzveide3DTest, MissingEndsAndAFailedRunLeaveNothing) {
    // The number is the position of the first bad entry: 1 for the name, 2 to 7 for the six range
    // ends, 0 when all pass. An empty third end therefore gives 4. The text x1 passes, while 0 and
    // a dash are refused.
    struct {
        QString gnos;
        Vietas3DDiapazoni d;
        int kluda;
    } gadijumi[] = {
        {"", {"A", "A", "1", "1", "1", "1"}, 1},   {"V", {"0", "A", "1", "1", "1", "1"}, 2},
        {"V", {"A", "-", "1", "1", "1", "1"}, 3},  {"V", {"A", "A", "", "1", "1", "1"}, 4},
        {"V", {"A", "A", "1", "x1", "1", "1"}, 0}, {"V", {"A", "A", "1", "1", "1", "0"}, 7},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(Vietas3DParbaude(g.gnos, g.d), g.kluda) << g.kluda;
    // a name over the column's length fails on the second place: the first goes too
    const QString gars(54, QLatin1Char('N'));
    // The name has 54 letters. Shelves 1 to 9 add six characters and make 60, shelf 10 adds seven
    // and makes 61. The empty list below shows that the places inserted before the failure are
    // undone as well.
    EXPECT_ANY_THROW(Vietas3DIzveidot(c(), gars, 9, {"1", "1", "1", "1", "1", "10"}, d.LietotajaDati()));
    EXPECT_EQ(vietas(9), QStringList());
}

TEST_F(NodaluIzveide3DTest, TheCardHandsItsPlaceToTheWindowWhichReloadsTheTree) {
    const int nol = ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Noliktava', 0)");
    const int v =
        ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, RINDA, SEKCIJA, STAVS) VALUES ('Plaukts', "
                 ":P, 'T', 'A', '1', '1')",
                 {{"P", nol}});
    commit();
    TNodalasSar* sar = CreateNodalasSar(nullptr, d);
    sar->ensureCreated();
    Tn_departEdit* karte = CreateN_departEdit(nullptr, d);
    // The key has to be set before FormShow, which loads the card from it.
    karte->NodalasISN = v;
    karte->FormShow();
    EXPECT_TRUE(karte->btVeidot3D->isEnabled());
    ui::ScriptedModal m;
    // The answer runs in place of the user while the window is open. Inside it, d is the window
    // and hides the fixture's d.
    m.answers.push_back([&](QDialog& dlg) {
        auto& d = dynamic_cast<TNodaluIzveide3D&>(dlg);
        EXPECT_EQ(d.NodalasGNOS, "Plaukts");
        EXPECT_EQ(d.NodalasISPARENT, nol);
        EXPECT_EQ(d.edRindaNo->text() + d.edRindaLidz->text() + d.edStavsLidz->text(), "AA1");
        // The start of the row range is fixed to the card's own place, and the end can be moved.
        EXPECT_FALSE(d.edRindaNo->isEnabled());
        // The range becomes A to B. A-1-1 is already held by Plaukts itself, so the place to look
        // for is B-1-1. It is made under the parent of Plaukts, beside it and not below it.
        d.edRindaLidz->setText("B");
        d.btVeidot->click();
        return d.result();
    });
    karte->btVeidot3DClick();
    EXPECT_EQ(m.ran, QStringList{"NodaluIzveide3D"});
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE ISPARENT = :P AND GNOS = 'Plaukts B-1-1'",
                       {{"P", nol}}),
              1);
    // Clearing the 3D box turns the button off at once, without a save.
    karte->FLAG_3D->setChecked(false);
    EXPECT_FALSE(karte->btVeidot3D->isEnabled());
    delete karte;
    delete sar;
}
