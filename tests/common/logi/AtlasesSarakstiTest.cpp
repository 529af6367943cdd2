#include "common/logi/AtlasesSaraksti.h"
#include "common/data/Atlase.h"
#include "platform/core/Error.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

class AtlaseDb : public Biblioteka2Db {
protected:
    QString kolonna(const char* k) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM N_ISI2").arg(k));
    }
    void saraksts(QListWidget& l, std::initializer_list<std::pair<const char*, int>> rindas,
                  std::initializer_list<int> atzimetas) {
        l.clear();
        for (auto [v, k] : rindas) {
            auto* it = new QListWidgetItem(SablonaSarakstaTeksts(v, k), &l);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(std::find(atzimetas.begin(), atzimetas.end(), k) != atzimetas.end()
                                  ? Qt::Checked
                                  : Qt::Unchecked);
        }
    }
};

TEST_F(AtlaseDb, TemplatesAreSavedReplacedListedAndDeleted) {
    QListWidget l;
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {3, 7});
    NodaluSabloniSaglabat("Centrs", &l);
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3||7|\n");
    // kept at once, not left for some later save to commit
    EXPECT_EQ(db::scalar<QString>(*tdb.connect(), QStringLiteral("SELECT NODALUSABLONI FROM N_ISI2")),
              "Centrs=|3||7|\n");

    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {5});
    NodaluSabloniSaglabat("centrs", &l); // another case: another template
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {});
    NodaluSabloniSaglabat("Tukšs", &l);
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {3});
    NodaluSabloniSaglabat("Centrs", &l); // replaced in place
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\ncentrs=|5|\nTukšs=\n");

    QComboBox combo;
    QStringList atslegas;
    NodaluSabloni(&combo, atslegas);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "centrs");
    EXPECT_EQ(atslegas, QStringList({"|3|", "|5|", ""}));
    EXPECT_EQ(combo.currentIndex(), 0);

    // checking from a template; the empty one unchecks all
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}, {"Sigulda", 33}}, {7});
    IezimetNoSablona(&l, "|3||5|");
    EXPECT_EQ(l.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(l.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(l.item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(l.item(3)->checkState(), Qt::Unchecked); // |33| is not |3|
    IezimetNoSablona(&l, "");
    for (int i = 0; i < l.count(); ++i)
        EXPECT_EQ(l.item(i)->checkState(), Qt::Unchecked);

    NodaluSablonsDzest("nav tāda");
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\ncentrs=|5|\nTukšs=\n");
    NodaluSablonsDzest("centrs");
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\nTukšs=\n");

    // the client-group column is separate; a last line without a line feed is still a line
    exec("UPDATE N_ISI2 SET KLGRUPUSABLONI='A=|1|\nbez vienādības\nB=|2|'");
    KlGrupuSabloni(&combo, atslegas);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "");
    EXPECT_EQ(atslegas, QStringList({"|1|", "bez vienādības", "|2|"}));
    KlGrupuSablonsDzest("A");
    EXPECT_EQ(kolonna("KLGRUPUSABLONI"), "bez vienādības\nB=|2|\n");
    saraksts(l, {{"X", 9}}, {9});
    KlGrupuSablonsSaglabat("C", &l);
    EXPECT_EQ(kolonna("KLGRUPUSABLONI"), "bez vienādības\nB=|2|\nC=|9|\n");
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\nTukšs=\n");

    exec("UPDATE N_ISI2 SET NODALUSABLONI=''");
    NodaluSabloni(&combo, atslegas);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

namespace {
QStringList atlaseKoks(const QTreeWidget& t) {
    // "name/parentName" for every node in tree order
    QStringList r;
    for (int i = 0;; ++i) {
        QTreeWidgetItem* it = KokaMezgls(&t, i);
        if (!it) break;
        r << it->text(0) + "/" + (it->parent() ? it->parent()->text(0) : QString());
    }
    return r;
}
} // namespace

TEST_F(AtlaseDb, DepartmentTreeLoadsDepthFirstAndHonoursRestrictions) {
    exec("DELETE FROM N_DEPART");
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (1, 0, 'Nav noteikts')");
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (2, NULL, 'Rīga')");
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (3, 2, 'Centrs')");
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (4, 3, 'Noliktava A')");
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, FLAG_3D) VALUES (5, 3, 'Plaukts 1', 'T')");
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (6, 6, 'Cēsis')"); // its own parent
    exec("INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, ISKLIENT) VALUES (7, 2, 'Klienta noliktava', 9)");

    QTreeWidget koks;
    EXPECT_EQ(KokaMezglaIndekss(&koks, 1), -1);
    IeladetKokuAgentiNodalas("N_DEPART", &koks, 0, 0, true, false);
    // top level by COALESCE(ISPARENT, 0), then name: the row that is its own parent comes last
    EXPECT_EQ(atlaseKoks(koks), QStringList({"Nav noteikts/", "Rīga/", "Centrs/Rīga", "Noliktava A/Centrs",
                                             "Plaukts 1/Centrs", "Klienta noliktava/Rīga", "Cēsis/"}));
    EXPECT_EQ(KokaMezglaIndekss(&koks, 4), 3);
    EXPECT_EQ(KokaMezgls(&koks, 4)->data(0, Qt::UserRole + 1).toLongLong(), 3);

    koks.clear();
    IeladetKokuAgentiNodalas("N_DEPART", &koks, 0, 0, false, false);
    EXPECT_FALSE(atlaseKoks(koks).contains("Plaukts 1/Centrs"));

    // a user restricted to departments: a listed child of an unlisted parent is not shown
    dati.LietotajaNodalas = "3,4,6,";
    koks.clear();
    IeladetKokuAgentiNodalas("N_DEPART", &koks, 0, 0, true, false);
    EXPECT_EQ(atlaseKoks(koks), QStringList({"Cēsis/"}));
    // … unless the tree is a transfer's target and the user may transfer to all
    dati.PARV_VISAS_NOD = true;
    koks.clear();
    IeladetKokuAgentiNodalas("N_DEPART", &koks, 0, 0, true, true);
    EXPECT_EQ(koks.topLevelItemCount(), 3);

    // stored lists go into IN (…) only as numbers
    dati.LietotajaNodalas = "3) OR (1=1";
    koks.clear();
    EXPECT_THROW(IeladetKokuAgentiNodalas("N_DEPART", &koks, 0, 0, true, false), core::Error);
    EXPECT_THROW(IeladetKokuAgentiNodalas("N_DEPART; DROP", &koks, 0, 0, true, false), core::Error);
}

TEST_F(AtlaseDb, AgentLayoutShowsMembersAtTheTopAndUnderTheirGroup) {
    exec("DELETE FROM N_AGENTS");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (10, 0, 'Grupa')");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (11, 10, 'Anna')");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (12, 0, 'Bez grupas')");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (13, 13, 'Pats sev')");
    QTreeWidget koks;
    IeladetKokuAgentiNodalas("DRELMARK_AGENTS", &koks, 0, 0, true, false);
    EXPECT_EQ(atlaseKoks(koks), QStringList({"Anna/", "Bez grupas/", "Pats sev/", "Grupa/", "Anna/Grupa"}));
}
