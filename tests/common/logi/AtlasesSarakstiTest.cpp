/*
 * Exercises, on a test database and real Qt widgets, the saved check-mark templates, the
 * department and agent trees, and the visible part of list texts that carry a hidden key.
 * Templates go from a checked list into one text column of N_ISI2 and back into a combo box with a
 * parallel list of keys. Trees go from table rows into a QTreeWidget, which the helpers here
 * flatten into string lists so that order and nesting can be compared at once. Table rows are
 * replaced at the start of each tree test, and widgets are cleared or created anew where a load
 * must start from nothing.
 */
#include "common/logi/AtlasesSaraksti.h"
#include "common/data/Atlase.h"
#include "platform/core/Error.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

// Adds two helpers to the library fixture: one reads a template column back, the other builds the
// checked list that the save functions take.
class AtlaseDb : public Biblioteka2Db {
protected:
    // The column name is put into the SQL text because a name cannot be bound as a parameter.
    // There is no WHERE, so the helper counts on N_ISI2 holding a single row.
    QString kolonna(const char* k) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM N_ISI2").arg(k));
    }
    // The last argument lists the keys to check, not row numbers. Each item belongs to the list
    // widget, which deletes it on the next clear().
    void saraksts(QListWidget& l, std::initializer_list<std::pair<const char*, int>> rindas,
                  std::initializer_list<int> atzimetas) {
        // Without this the rows of an earlier call would stay and their check marks would be saved
        // too.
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
    // A template is one line: the name, an equals sign, and each checked key between its own bars.
    // Keys 3 and 7 give |3||7|.
    NodaluSabloniSaglabat(c(), "Centrs", &l);
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3||7|\n");
    // kept at once, not left for some later save to commit
    EXPECT_EQ(db::scalar<QString>(*tdb.connect(), QStringLiteral("SELECT NODALUSABLONI FROM N_ISI2")),
              "Centrs=|3||7|\n");

    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {5});
    NodaluSabloniSaglabat(c(), "centrs", &l); // another case: another template
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {});
    NodaluSabloniSaglabat(c(), "Tukšs", &l);
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}}, {3});
    NodaluSabloniSaglabat(c(), "Centrs", &l); // replaced in place
    // "Centrs" was saved last but keeps its first place, and a template with nothing checked keeps
    // its line with no keys after the equals sign.
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\ncentrs=|5|\nTukšs=\n");

    QComboBox combo;
    QStringList atslegas;
    // Combo rows and keys run in parallel: row 1 is "centrs" and its keys are at index 1, so
    // neither may be sorted or filtered alone. The first row is selected after loading.
    NodaluSabloni(c(), &combo, atslegas);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "centrs");
    EXPECT_EQ(atslegas, QStringList({"|3|", "|5|", ""}));
    EXPECT_EQ(combo.currentIndex(), 0);

    // checking from a template; the empty one unchecks all
    saraksts(l, {{"Rīga", 3}, {"Cēsis", 5}, {"Ogre", 7}, {"Sigulda", 33}}, {7});
    // The template replaces the marks instead of adding to them: key 7 was checked before and ends
    // unchecked.
    IezimetNoSablona(&l, "|3||5|");
    EXPECT_EQ(l.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(l.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(l.item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(l.item(3)->checkState(), Qt::Unchecked); // |33| is not |3|
    IezimetNoSablona(&l, "");
    for (int i = 0; i < l.count(); ++i)
        EXPECT_EQ(l.item(i)->checkState(), Qt::Unchecked);

    // Deleting a name that does not exist leaves the column as it was.
    NodaluSablonsDzest(c(), "nav tāda");
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\ncentrs=|5|\nTukšs=\n");
    NodaluSablonsDzest(c(), "centrs");
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\nTukšs=\n");

    // the client-group column is separate; a last line without a line feed is still a line
    exec("UPDATE N_ISI2 SET KLGRUPUSABLONI='A=|1|\nbez vienādības\nB=|2|'");
    // The combo and key list still hold the department templates; a count of 3 shows they are
    // replaced, not extended. A line without an equals sign gets an empty name and is kept whole
    // as its key.
    KlGrupuSabloni(c(), &combo, atslegas);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "");
    EXPECT_EQ(atslegas, QStringList({"|1|", "bez vienādības", "|2|"}));
    KlGrupuSablonsDzest(c(), "A");
    // Rewriting the column also ends the last line with a line feed, which it lacked before.
    EXPECT_EQ(kolonna("KLGRUPUSABLONI"), "bez vienādības\nB=|2|\n");
    saraksts(l, {{"X", 9}}, {9});
    KlGrupuSablonsSaglabat(c(), "C", &l);
    EXPECT_EQ(kolonna("KLGRUPUSABLONI"), "bez vienādības\nB=|2|\nC=|9|\n");
    EXPECT_EQ(kolonna("NODALUSABLONI"), "Centrs=|3|\nTukšs=\n");

    exec("UPDATE N_ISI2 SET NODALUSABLONI=''");
    NodaluSabloni(c(), &combo, atslegas);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

namespace {
// Goes by index through KokaMezgls, so it checks that function's numbering as well; the loop ends
// only when an index past the last node gives null.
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
    // A key that is not in the tree gives -1.
    EXPECT_EQ(KokaMezglaIndekss(&koks, 1), -1);
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, true, false);
    // top level by COALESCE(ISPARENT, 0), then name: the row that is its own parent comes last
    EXPECT_EQ(atlaseKoks(koks), QStringList({"Nav noteikts/", "Rīga/", "Centrs/Rīga", "Noliktava A/Centrs",
                                             "Plaukts 1/Centrs", "Klienta noliktava/Rīga", "Cēsis/"}));
    // Indexes count from 0 in display order: Nav noteikts, Rīga and Centrs come before Noliktava
    // A.
    EXPECT_EQ(KokaMezglaIndekss(&koks, 4), 3);
    // The role after Qt::UserRole holds the key of the parent, here Centrs.
    EXPECT_EQ(KokaMezgls(&koks, 4)->data(0, Qt::UserRole + 1).toLongLong(), 3);

    koks.clear();
    // With the seventh argument false, rows flagged FLAG_3D are left out.
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, false, false);
    EXPECT_FALSE(atlaseKoks(koks).contains("Plaukts 1/Centrs"));

    // a user restricted to departments: a listed child of an unlisted parent is not shown
    dati.LietotajaNodalas = "3,4,6,";
    koks.clear();
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, true, false);
    // Keys 3 and 4 are listed, but the way to them leads through 2, which is not. Key 6 is its own
    // parent and so counts as top level.
    EXPECT_EQ(atlaseKoks(koks), QStringList({"Cēsis/"}));
    // … unless the tree is a transfer's target and the user may transfer to all
    dati.PARV_VISAS_NOD = true;
    koks.clear();
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, true, true);
    // Nav noteikts, Rīga and Cēsis: the list of departments no longer limits the tree.
    EXPECT_EQ(koks.topLevelItemCount(), 3);

    // stored lists go into IN (…) only as numbers
    dati.LietotajaNodalas = "3) OR (1=1";
    koks.clear();
    EXPECT_THROW(IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, true, false),
                 core::Error);
    EXPECT_THROW(
        IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART; DROP", &koks, 0, 0, true, false),
        core::Error);
}

// This layout reads N_AGENTS under another table argument. Four rows make five nodes, since Anna
// stands both at the top and under Grupa; a key is therefore not unique in this tree. Rows without
// members come first by name, then the groups.
TEST_F(AtlaseDb, AgentLayoutShowsMembersAtTheTopAndUnderTheirGroup) {
    exec("DELETE FROM N_AGENTS");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (10, 0, 'Grupa')");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (11, 10, 'Anna')");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (12, 0, 'Bez grupas')");
    exec("INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (13, 13, 'Pats sev')");
    QTreeWidget koks;
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "DRELMARK_AGENTS", &koks, 0, 0, true, false);
    EXPECT_EQ(atlaseKoks(koks), QStringList({"Anna/", "Bez grupas/", "Pats sev/", "Grupa/", "Anna/Grupa"}));
}

namespace {
// "depth|ISN|ISPARENT|name" for every node in tree order
QStringList atlaseKokaRindas(const QTreeWidget& t) {
    QStringList r;
    // The iterator takes a non-const tree, hence the cast; the tree is only read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&t)); *it; ++it) {
        int dzilums = 0;
        for (QTreeWidgetItem* v = (*it)->parent(); v; v = v->parent())
            ++dzilums;
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(dzilums)
                 .arg((*it)->data(0, Qt::UserRole).toLongLong())
                 .arg((*it)->data(0, Qt::UserRole + 1).toLongLong())
                 .arg((*it)->text(0));
    }
    return r;
}

// The tree as it was once loaded: one query per node, level by level.
void atlaseVecaisVeids(db::Connection& c, const Lietotajs& l, const QString& tabula, qint64 vecaks,
                       int dzilums, qint64 klients, bool ar3D, QStringList& r, QSet<qint64>& zinami) {
    // Asks for the direct children of one node. Calling itself right after adding a row gives
    // depth-first order, the order in which the tree widget is walked.
    for (const KokaMezglaRinda& k : KokaRindas(c, l, tabula, vecaks, klients, ar3D, false)) {
        if (zinami.contains(k.isn)) continue;
        // Must come before the recursive call: a row that is its own parent could otherwise turn
        // up among its own children without end.
        zinami.insert(k.isn);
        // Same format as atlaseKokaRindas, so the two lists can be compared directly.
        r << QStringLiteral("%1|%2|%3|%4").arg(dzilums).arg(k.isn).arg(k.isparent).arg(k.gnos);
        atlaseVecaisVeids(c, l, tabula, k.isn, dzilums + 1, klients, ar3D, r, zinami);
    }
}
} // namespace

TEST_F(AtlaseDb, DeepDepartmentTreeLoadsAsLevelByLevel) {
    exec("DELETE FROM N_DEPART");
    // 6 warehouses x 8 sections x 10 places; names not in key order, every tenth place 3D, some
    // warehouses and sections a client's; plus a row that is its own parent, a NULL parent, an orphan and a
    // loop
    c().executeImmediate(R"(EXECUTE BLOCK AS
DECLARE N INTEGER = 0; DECLARE S INTEGER; DECLARE V INTEGER; DECLARE K INTEGER = 100;
DECLARE PN INTEGER; DECLARE PS INTEGER;
BEGIN
  WHILE (N < 6) DO BEGIN
    K = K + 1; PN = K;
    INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, ISKLIENT)
    VALUES (:K, 0, 'Noliktava ' || (5 - :N), IIF(MOD(:N, 2) = 0, 9, NULL));
    S = 0;
    WHILE (S < 8) DO BEGIN
      K = K + 1; PS = K;
      INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, ISKLIENT)
      VALUES (:K, :PN, 'Sekcija ' || MOD(:S * 5, 8), IIF(MOD(:S, 3) = 0, 9, NULL));
      V = 0;
      WHILE (V < 10) DO BEGIN
        K = K + 1;
        INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, FLAG_3D, ISKLIENT)
        VALUES (:K, :PS, 'Vieta ' || MOD(:V * 3, 10), IIF(MOD(:V, 10) = 4, 'T', 'F'), 9);
        V = V + 1;
      END
      S = S + 1;
    END
    N = N + 1;
  END
  INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (1, 1, 'Pats sev');
  INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (2, 1, 'Zem sevis');
  INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (3, NULL, 'Bez vecāka');
  INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (4, 99999, 'Bārenis');
  INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (5, 6, 'Cilpa A');
  INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (6, 5, 'Cilpa B');
END)");
    struct Gadijums {
        qint64 klients;
        bool ar3D;
        const char* nodalas;
        // Expected number of nodes, worked out by hand from the block above.
        int mezgli;
    };
    // Each section has one 3D place, so 480 places drop to 432. The extra 3 are keys 1, 2 and 3;
    // the orphan and the loop hang under nothing that is reached. Client 9 has 3 warehouses, 3
    // sections in each and all 10 places in those: 3 + 9 + 90. In the last case the listed keys
    // are the first warehouse, its first section, two places there, and key 1; key 2 is not
    // listed, so 5 remain.
    for (const Gadijums& g :
         {Gadijums{0, true, "", 6 + 48 + 480 + 3}, Gadijums{0, false, "", 6 + 48 + 432 + 3},
          Gadijums{9, true, "", 3 + 9 + 90}, Gadijums{0, true, "101,102,103,104,1,", 5}}) {
        SCOPED_TRACE(QStringLiteral("klients %1, 3D %2, nodaļas %3")
                         .arg(g.klients)
                         .arg(g.ar3D)
                         .arg(g.nodalas)
                         .toStdString());
        dati.LietotajaNodalas = g.nodalas;
        QStringList gaidits;
        QSet<qint64> zinami;
        // Builds the expected list from parent 0 with an empty set of known keys, under the same
        // restrictions as the tree below.
        atlaseVecaisVeids(c(), dati.LietotajaDati(), "N_DEPART", 0, 0, g.klients, g.ar3D, gaidits, zinami);
        QTreeWidget koks;
        IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, g.klients, g.ar3D, false);
        EXPECT_EQ(atlaseKokaRindas(koks), gaidits);
        // Equal lists alone would also pass if both loaders missed the same rows, so the count is
        // checked against the hand-made number.
        EXPECT_EQ(gaidits.size(), g.mezgli);
    }
    // The loads below need the whole tree, so the last case's restriction must go.
    dati.LietotajaNodalas.clear();

    // a subtree added under a node already shown; keys already there are not added twice
    QTreeWidget koks;
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, true, false);
    const QStringList pilns = atlaseKokaRindas(koks);
    // Key 102 is the first section of the first warehouse and already has its places; neither this
    // call nor the full load after it may change the tree.
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 102, 0, true, false);
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &koks, 0, 0, true, false);
    EXPECT_EQ(atlaseKokaRindas(koks), pilns);
    QTreeWidget dala;
    auto* v = new QTreeWidgetItem(&dala, QStringList{"Sekcija"});
    // The loader finds the node to fill by the key in this role; the text plays no part.
    v->setData(0, Qt::UserRole, 102);
    IeladetKokuAgentiNodalas(c(), dati.LietotajaDati(), "N_DEPART", &dala, 102, 0, true, false);
    ASSERT_EQ(v->childCount(), 10);
    EXPECT_EQ(v->child(0)->text(0), "Vieta 0");
    // The fourth place inserted is named 9, from 3 * 3, but stands last: children are sorted by
    // name, not by key.
    EXPECT_EQ(v->child(9)->text(0), "Vieta 9");
}

// What a list with hidden keys draws: the name before the blanks, whatever the key's form; a text
// without such a run stays whole, bars and all.
TEST(SarakstaRedzamaisTeksts, NameBeforeTheBlanksOtherTextsWhole) {
    // Two run lengths that must both count as the gap before a key; the gaps of two or three
    // blanks in the cases below must not.
    const QString b50(50, QLatin1Char(' ')), b100(100, QLatin1Char(' '));
    // The first case takes its text from SablonaSarakstaTeksts, which ties the function that
    // writes the gap to the one that cuts at it. In "SIA Rīts" the bars before the long run are
    // part of the visible text, so the cut goes by blanks and not by the first bar.
    const std::pair<QString, QString> gadijumi[] = {
        {SablonaSarakstaTeksts(QStringLiteral("Centrālā noliktava"), 2),
         QStringLiteral("Centrālā noliktava")},
        {QStringLiteral("Kase") + b50 + QStringLiteral("|2|"), QStringLiteral("Kase")},
        {QStringLiteral("Maize   ") + b100 + QStringLiteral("|15"), QStringLiteral("Maize")}, // a padded name
        {QStringLiteral("SIA Rīts  |Centrs   |12.50") + b100 + QStringLiteral("|7"),
         QStringLiteral("SIA Rīts  |Centrs   |12.50")},
        {QStringLiteral("A | B |3|"), QStringLiteral("A | B |3|")},
        {QString(), QString()},
    };
    for (const auto& [teksts, redzams] : gadijumi)
        EXPECT_EQ(SarakstaRedzamaisTeksts(teksts), redzams) << teksts.toStdString();
}
