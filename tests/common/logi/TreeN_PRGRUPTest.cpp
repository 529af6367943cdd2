/*
 * Checks the goods group tree that TTreeN_PRGRUP builds in a QTreeWidget from the rows of
 * N_PRGRUP, on a small set of data filled in before each test. The tree is flattened into a list
 * of indented texts, so its shape, order and captions are compared in one go. Other tests narrow
 * the tree by stock, department or a condition, and the function that makes a node's text is
 * checked on its own with a table of cases.
 */
#include "common/logi/TreeN_PRGRUP.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/ZovadeDb.h"
#include <QTreeWidget>
#include <gtest/gtest.h>

// Goods groups: a chain ten levels deep under 100, a group that is its own parent, a barred group
// with a subgroup; stock of two goods in departments 3 and 8.
class TreeN_PRGRUPTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::Connection& c = db.conn();
        db::SaveScope save(c);
        const auto sql = [&c](const QString& s) {
            db::Query q(c, s);
            q.exec();
        };
        // Clears the tables first, so that the expected trees hold nothing but the groups inserted
        // below.
        for (const char* s : {"DELETE FROM O_TEKATLIK", "DELETE FROM N_KLPREC", "DELETE FROM N_PRGRUP",
                              "DELETE FROM O_USERS"})
            sql(QString::fromLatin1(s));
        // Each row's parent is the row before it: L2 is 101 under 100. L1 has parent 0, which is
        // no group's ISN, and so stands at the top.
        for (int i = 0; i < 10; ++i)
            sql(QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%1, %2, 'L%3')")
                    .arg(100 + i)
                    .arg(i == 0 ? 0 : 99 + i)
                    .arg(i + 1));
        // Good 1 belongs to L3 (102) and good 2 to the self-parented 200. Department 3 holds 0.75
        // of good 1 and 0.25 of good 2, on either side of the 0.5 threshold used later; department
        // 8 holds 5 of good 2.
        for (const char* s : {
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (200, 200, 'Pats sev')",
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (300, NULL, 'Aizliegta')",
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (301, 300, 'Vecs~ Jauns ', "
                 "'K1')",
                 "INSERT INTO N_KLPREC (ISN, GNOS, ISPRGRUPA) VALUES (1, 'Prece 1', 102)",
                 "INSERT INTO N_KLPREC (ISN, GNOS, ISPRGRUPA) VALUES (2, 'Prece 2', 200)",
                 "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (1, 1, 3, 0.75)",
                 "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (2, 2, 8, 5)",
                 "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (3, 2, 3, 0.25)",
             })
            sql(QString::fromUtf8(s));
        // The PRGRUPAS value names group 300 between bars, and this is what bars ANNA from it.
        testlib::lietotajaRinda(c, QStringLiteral("ANNA"), {{"PRGRUPAS", "|300|"}});
        save.commit();
        db.dati.LietotajaVards = QStringLiteral("ANNA");
    }
    // Walks depth first and puts one dot per level before the text, so a child follows its parent
    // directly, as .L2 follows L1.
    static void saraksts(QTreeWidgetItem* m, int dzilums, QStringList& r) {
        r << QString(dzilums, QLatin1Char('.')) + m->text(0);
        for (int i = 0; i < m->childCount(); ++i)
            saraksts(m->child(i), dzilums + 1, r);
    }
    static QStringList koks(const QTreeWidget& t) {
        QStringList r;
        for (int i = 0; i < t.topLevelItemCount(); ++i)
            saraksts(t.topLevelItem(i), 0, r);
        return r;
    }
    testlib::ZovadeDb db;
};

TEST_F(TreeN_PRGRUPTest, PilnsKoks) {
    QTreeWidget t;
    // Pats sev must come out once, at the top and without children, so a row that is its own
    // parent neither loops nor disappears.
    TTreeN_PRGRUP(db.conn(), db.dati.LietotajaVards, &t, {}, true, false, true, 0, QString());
    // nine levels, the tenth missing; the barred group out and its subgroup at the top
    EXPECT_EQ(koks(t), (QStringList{"L1", ".L2", "..L3", "...L4", "....L5", ".....L6", "......L7",
                                    ".......L8", "........L9", "Pats sev", "Jauns"}));
    // The group's ISN is kept as user data on the node, and the first top node is selected after
    // the build.
    EXPECT_EQ(t.topLevelItem(0)->data(0, Qt::UserRole).toLongLong(), 100);
    EXPECT_TRUE(t.topLevelItem(0)->isSelected());
}

TEST_F(TreeN_PRGRUPTest, SamazinatsKoksPecAtlikuma) {
    QTreeWidget t;
    // the threshold is bound: a decimal comma in the workstation's settings cannot break it
    TTreeN_PRGRUP(db.conn(), db.dati.LietotajaVards, &t, {}, false, false, false, 0.5, QStringLiteral("3,7"));
    // Good 1 has 0.75 in department 3, so L3 stays, with L1 and L2 as the path to it. Good 2 has
    // only 0.25 there, and its 5 in department 8 is outside the list 3,7, so Pats sev drops out.
    EXPECT_EQ(koks(t), (QStringList{"L1", ".L2", "..L3"}));

    QTreeWidget visas;
    // An empty department list sets no limit, so the 5 in department 8 counts and Pats sev
    // returns.
    TTreeN_PRGRUP(db.conn(), db.dati.LietotajaVards, &visas, {}, false, false, false, 0.5, QString());
    EXPECT_EQ(koks(visas), (QStringList{"L1", ".L2", "..L3", "Pats sev"}));

    QTreeWidget nekas;
    db::Condition c;
    c.add(QStringLiteral("GNOS"), db::Op::Equal, {QStringLiteral("Nav tādas")});
    TTreeN_PRGRUP(db.conn(), db.dati.LietotajaVards, &nekas, c, false, false, false, 0, QString());
    EXPECT_EQ(nekas.topLevelItemCount(), 0);
}

TEST_F(TreeN_PRGRUPTest, MezglaTeksts) {
    // The first two cases differ in the tilde cut: with it the code K1 is gone as well, without it
    // the code stands in front. The cut goes up to the last tilde, so a~b~ c leaves c. An empty
    // comment still leaves its separating space, while an empty code leaves none.
    struct {
        const char *gnos, *kods, *komentars;
        bool arKodu, arKomentaru, bezTildes;
        const char* teksts;
    } gadijumi[] = {
        {"Vecs~ Jauns ", "K1", "", true, false, true, "Jauns"},
        {"Vecs~ Jauns", "K1", "", true, false, false, "K1 Vecs~ Jauns"},
        {"Piens", "", "", true, false, true, "Piens"},
        {"Piens", "01", "", false, true, false, "Piens "},
        {"a~b~ c", "", "x", false, true, true, "c x"},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(PrGrupasMezglaTeksts(QString::fromUtf8(g.gnos), QString::fromUtf8(g.kods),
                                       QString::fromUtf8(g.komentars), g.arKodu, g.arKomentaru, g.bezTildes),
                  QString::fromUtf8(g.teksts));
}
