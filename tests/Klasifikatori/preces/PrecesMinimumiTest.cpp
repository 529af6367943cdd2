/*
 * Checks the minimum and maximum stock grid of goods per department, and the department choices
 * around it. AtvertMinimumus() only reads: it combines the chosen departments with stored rows and
 * gives key 0 to those not stored yet, and SaglabatMinimumu() then inserts or updates a row by
 * that key. Copying and deleting work on one item's rows and write to the operations log. The
 * remaining tests cover the text forms of chosen departments, barred types and named templates,
 * where each key or type stands between | signs.
 */
#include "Klasifikatori/preces/PrecesMinimumi.h"
#include "Klasifikatori/preces/PrecesNodalas.h"
#include "common/data/Atlase.h"
#include "common/logi/AtlasesSaraksti.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>
#include <QListWidget>

namespace {

class PrecesMinimumiTest : public BibliotekasVide {
protected:
    // FLAG_3D 'T' makes a storage place. Without tips the type is stored as NULL, while an
    // explicit "" is stored as an empty string.
    int dep(const QString& gnos, const QString& f3d = "F", const QString& tips = {}) {
        return ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D, TIPS) VALUES (:G, :F, :T)",
                        {{"G", gnos}, {"F", f3d}, {"T", tips.isNull() ? db::Value() : db::Value(tips)}});
    }
    int minRindas(int p) {
        return db::scalar<int>(c(), "SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = :P", {{"P", p}});
    }
};

TEST_F(PrecesMinimumiTest, RememberedListIsMatchedInOrder) {
    const std::vector<MinimumaNodala> n = {{5, "A"}, {3, "B"}, {9, "C"}, {7, "D"}};
    struct Gadijums {
        QString saraksts;
        std::vector<bool> atzimes;
    };
    const Gadijums gadijumi[] = {
        {"3,7,", {false, true, false, true}},  {"5,9,", {true, false, true, false}},
        {"7,3,", {false, false, false, true}}, // 3 now sorts after 7: it stays first and never matches
        {"", {false, false, false, false}},    {"3,x,", {false, false, false, false}},
    };
    // The result is that of a single pass over the departments. With "7,3," department 3 is passed
    // while 7 is still awaited, so just D is ticked. An entry that is no number voids the whole
    // list, so in "3,x," not even 3 matches.
    for (const auto& g : gadijumi) {
        EXPECT_EQ(AtzimetMinimumuNodalas(n, g.saraksts), g.atzimes) << g.saraksts.toStdString();
    }
    EXPECT_EQ(MinimumuNodaluSaraksts(n, {false, true, false, true}), "3,7,");
    // A tick list shorter than the department list is accepted and counts as nothing ticked.
    EXPECT_EQ(MinimumuNodaluSaraksts(n, {}), "");
}

TEST_F(PrecesMinimumiTest, OpeningWritesNothingAndCopyAndDeleteWork) {
    const int a = dep("Alfa"), b = dep("Beta"), v = dep("Vieta", "T"), g = dep("Gamma");
    const int p = prece(), cita = prece();
    const auto nosaukumi = MinimumuNodalas(c());
    // The test database may already hold departments, so those with a key below Alfa's are added
    // to the three created here.
    ASSERT_EQ(nosaukumi.size(), 3u + db::scalar<size_t>(c(),
                                                        "SELECT COUNT(*) FROM N_DEPART WHERE ISN < :A AND "
                                                        "COALESCE(FLAG_3D, '') <> 'T'",
                                                        {{"A", a}}));
    for (const auto& n : nosaukumi)
        EXPECT_NE(n.isn, v);

    // every checked department shows a row, empty ones unstored (key 0); a storage place never
    auto r = AtvertMinimumus(c(), p, {b, a});
    ASSERT_EQ(r.size(), 2u);
    // Rows come in name order, not in the order of the requested keys {b, a}.
    EXPECT_EQ(r[0].gnos, "Alfa");
    EXPECT_EQ(r[0].isn, 0);
    EXPECT_FALSE(r[0].daudzums.has_value());
    r = AtvertMinimumus(c(), p, {a, b, g, v});
    // Four keys were asked for, but v is a storage place and is left out.
    EXPECT_EQ(r.size(), 3u);
    // nothing checked: every department
    r = AtvertMinimumus(c(), p, {});
    EXPECT_EQ(int(r.size()), int(nosaukumi.size()));
    EXPECT_EQ(minRindas(p), 0);
    // Goods key 0 gives no rows, even though an empty department list otherwise means all of them.
    EXPECT_TRUE(AtvertMinimumus(c(), 0, {}).empty());

    // typing into an empty row stores it for its department; the next save changes that row
    r = AtvertMinimumus(c(), p, {a, b});
    r[0].daudzums = 2;
    // The save writes the new key into the row passed to it. Without that, the next save of the
    // same row would insert again and the count of 2 below would fail.
    SaglabatMinimumu(c(), d.LietotajaDati(), p, r[0]);
    EXPECT_GT(r[0].isn, 0);
    r[0].maksimums = 10;
    SaglabatMinimumu(c(), d.LietotajaDati(), p, r[0]);
    r[1].daudzums = 3;
    SaglabatMinimumu(c(), d.LietotajaDati(), p, r[1]);
    EXPECT_EQ(minRindas(p), 2);
    r = AtvertMinimumus(c(), p, {a, b, g});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].daudzums, 2);
    EXPECT_EQ(r[0].maksimums, 10);
    EXPECT_EQ(r[2].isn, 0);
    for (int n : {b, g}) {
        // The fields are key, department, name, minimum and maximum. The receiving item thus gets
        // 7 and 8 for Beta and Gamma, overlapping the source in Beta alone.
        MinimumaRinda m{0, n, {}, 7, 8};
        SaglabatMinimumu(c(), d.LietotajaDati(), cita, m);
    }

    // The checks come before any copying: key 0 means that no goods item was remembered, and
    // copying an item onto itself is refused.
    EXPECT_EQ(KopetMinimumusNoAtminas(d, c(), 0, cita),
              "Nav ielikta atmiņā prece no kuras kopēt Minumumus un Maksimumus !!!");
    EXPECT_EQ(KopetMinimumusNoAtminas(d, c(), cita, cita),
              "Ielikta atmiņā ir tekošā prece, kopēšanai nav jēgas !!!");
    izpildit("DELETE FROM O_MINIMUMI WHERE ISPRECE = :P AND ISNODALA NOT IN (:A, :B)",
             {{"P", p}, {"A", a}, {"B", b}});
    EXPECT_EQ(KopetMinimumusNoAtminas(d, c(), p, cita), "");
    // Reads one value of the receiving item, with -1 standing for NULL.
    const auto vertiba = [&](int n, const char* kol) {
        return skaitlis(
            QString("SELECT COALESCE(%1, -1) FROM O_MINIMUMI WHERE ISPRECE = :P AND ISNODALA = :N").arg(kol),
            {{"P", cita}, {"N", n}});
    };
    // Alfa was missing and is inserted.
    EXPECT_EQ(vertiba(a, "DAUDZUMS"), 2);
    EXPECT_EQ(vertiba(a, "MAKSIMUMS"), 10);
    EXPECT_EQ(vertiba(b, "DAUDZUMS"), 3);
    // Beta is overwritten in full: the source has no maximum, so the old 8 becomes NULL.
    EXPECT_EQ(vertiba(b, "MAKSIMUMS"), -1);
    // Gamma has no row in the source, so its own values stay.
    EXPECT_EQ(vertiba(g, "DAUDZUMS"), 7);
    EXPECT_EQ(minRindas(cita), 3);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PIEZIMES FROM O_OPERACIJAS WHERE ISPRECE = :P", {{"P", cita}}),
              "Kopēts MIN un MAX no Isprece=" + QString::number(p));

    DzestMinimumus(d, c(), cita);
    EXPECT_EQ(minRindas(cita), 0);
    // Deleting touches the receiving item alone; the source keeps both rows.
    EXPECT_EQ(minRindas(p), 2);
    // the reopened grid shows the checked departments again, empty and unstored
    r = AtvertMinimumus(c(), cita, {g});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].daudzums.has_value());
    EXPECT_EQ(minRindas(cita), 0);

    EXPECT_EQ(MinimumuKrasasNodalasKluda(c(), v), "Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!");
    EXPECT_EQ(MinimumuKrasasNodalasKluda(c(), a), "");
}

TEST_F(PrecesMinimumiTest, CopyOrDeleteThatFailsLeavesNoLogRow) {
    const int a = dep("Alfa");
    const int p = prece(), cita = prece();
    for (int k : {p, cita}) {
        MinimumaRinda m{0, a, {}, 1, {}};
        SaglabatMinimumu(c(), d.LietotajaDati(), k, m);
    }
    // The rows are stored and committed first, since the trigger created next blocks any further
    // write to O_MINIMUMI.
    commit();
    c().executeImmediate("CREATE EXCEPTION ZV_MIN_KLUDA 'injected'");
    c().executeImmediate("CREATE TRIGGER ZV_MIN_TRIG FOR O_MINIMUMI BEFORE INSERT OR UPDATE OR DELETE AS "
                         "BEGIN EXCEPTION ZV_MIN_KLUDA; END");
    commit();
    EXPECT_ANY_THROW(KopetMinimumusNoAtminas(d, c(), p, cita));
    EXPECT_ANY_THROW(DzestMinimumus(d, c(), cita));
    // The row stored before the trigger is still there after both failed calls.
    EXPECT_EQ(minRindas(cita), 1);
    auto cits = tdb.connect(); // the log commits on its own connection: look from outside
    EXPECT_EQ(db::scalar<int>(*cits, "SELECT COUNT(*) FROM O_OPERACIJAS WHERE ISPRECE = :P", {{"P", cita}}),
              0);
}

TEST_F(PrecesMinimumiTest, EnterWalksMinimumMaximumNextRow) {
    // Takes row, column and row count, and returns the next cell. Column 1 is the minimum and
    // column 2 the maximum; after the maximum of the last row it returns to the first, and from
    // column 0 it stays where it is.
    EXPECT_EQ(MinimumuEnterSolis(0, 1, 3), std::make_pair(0, 2));
    EXPECT_EQ(MinimumuEnterSolis(0, 2, 3), std::make_pair(1, 1));
    EXPECT_EQ(MinimumuEnterSolis(2, 2, 3), std::make_pair(0, 1));
    EXPECT_EQ(MinimumuEnterSolis(1, 0, 3), std::make_pair(1, 0));
}

TEST_F(PrecesMinimumiTest, AllowedDepartmentsAndTypesRoundTripWithoutStoragePlaces) {
    const int a = dep("Alfa", "F", "VEIKALS"), b = dep("Beta", "F", "NOLIKTAVA"),
              v = dep("Vieta", "T", "PLAUKTS");
    dep("Gamma", "F", "VEIKALS");
    dep("Delta", "F", "");
    // Alfa's key times ten starts with Alfa's own digits, so a plain substring search without the
    // | signs would tick Alfa by mistake.
    const QString saglabats = "|" + QString::number(b) + "||" + QString::number(a * 10) + "|";
    auto n = AtlautasNodalas(c(), saglabats);
    for (const auto& x : n) {
        EXPECT_NE(x.isn, v);
        EXPECT_EQ(x.atzimeta, x.isn == b) << x.gnos.toStdString();
    }
    for (auto& x : n)
        x.atzimeta = x.isn == a || x.isn == b;
    // Writing the ticks out and reading them back must tick the same departments.
    const QString teksts = AtlautoNodaluTeksts(n);
    EXPECT_EQ(teksts, "|" + QString::number(a) + "||" + QString::number(b) + "|");
    for (const auto& x : AtlautasNodalas(c(), teksts))
        EXPECT_EQ(x.atzimeta, x.isn == a || x.isn == b);
    for (auto& x : n)
        x.atzimeta = false;
    EXPECT_EQ(AtlautoNodaluTeksts(n), "");

    auto t = AizliegtieTipi(c(), "|VEIKALS|");
    // Five departments give three types: VEIKALS is listed once although two have it, and Delta's
    // empty type is left out. PLAUKTS shows that storage places count here.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].tips, "NOLIKTAVA");
    EXPECT_EQ(t[1].tips, "PLAUKTS");
    EXPECT_TRUE(t[2].atzimets);
    t[0].atzimets = true;
    // The text follows the sorted list, so the type ticked later comes first.
    EXPECT_EQ(AizliegtoTipuTeksts(t), "|NOLIKTAVA||VEIKALS|");
}

TEST_F(PrecesMinimumiTest, TemplatesSavedReplacedDeletedAndSharedWithTheCheckList) {
    EXPECT_EQ(SablonaSaglabasanasKluda(""), "Nav ievadīts šablona nosaukums !!!");
    EXPECT_EQ(SablonaDzesanasKluda(""), "Nav šablona, ko dzēst !!!");
    EXPECT_EQ(SablonaSaglabasanasKluda("A"), "");
    const int a = dep("Alfa"), b = dep("Beta");
    QListWidget saraksts;
    for (const auto& n : AtlautasNodalas(c(), {})) {
        // The item text carries both name and key; SablonaAtslegasDala() later takes the |key|
        // part back out of it.
        auto* it = new QListWidgetItem(SablonaSarakstaTeksts(n.gnos, n.isn), &saraksts);
        it->setCheckState(n.isn == a ? Qt::Checked : Qt::Unchecked);
    }
    // Both templates start with Alfa ticked, so the later change to Pirmais can be told apart from
    // Otrais.
    NodaluSabloniSaglabat(c(), "Pirmais", &saraksts);
    NodaluSabloniSaglabat(c(), "Otrais", &saraksts);
    // Moves the tick from Alfa to Beta before Pirmais is saved again under the same name, which
    // replaces it in its old place.
    for (int i = 0; i < saraksts.count(); ++i)
        saraksts.item(i)->setCheckState(
            SablonaAtslegasDala(saraksts.item(i)->text()) == "|" + QString::number(b) + "|" ? Qt::Checked
                                                                                            : Qt::Unchecked);
    NodaluSabloniSaglabat(c(), "Pirmais", &saraksts);
    // committed by themselves: a second connection sees them
    EXPECT_EQ(db::scalar<QString>(*d.fdcZOVADE, "SELECT FIRST 1 NODALUSABLONI FROM N_ISI2"),
              "Pirmais=|" + QString::number(b) + "|\nOtrais=|" + QString::number(a) + "|\n");
    // the department check list's combo reads the same store
    QComboBox combo;
    QStringList atslegas;
    NodaluSabloni(c(), &combo, atslegas);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "Otrais");
    // atslegas runs parallel to the combo's entries. Applying Otrais must tick Alfa and also clear
    // the tick left on Beta.
    IezimetNoSablona(&saraksts, atslegas[1]);
    for (int i = 0; i < saraksts.count(); ++i)
        EXPECT_EQ(saraksts.item(i)->checkState() == Qt::Checked,
                  SablonaAtslegasDala(saraksts.item(i)->text()) == "|" + QString::number(a) + "|");
    // Deleting an unknown name must leave both templates in place.
    NodaluSablonsDzest(c(), "Nav tāda");
    NodaluSablonsDzest(c(), "Pirmais");
    NodaluSabloni(c(), &combo, atslegas);
    // The count is 1 because the second fill replaces the combo's earlier entries instead of
    // adding to them.
    EXPECT_EQ(combo.count(), 1);
}

} // namespace
