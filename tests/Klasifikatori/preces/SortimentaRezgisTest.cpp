/*
 * Checks the assortment grid, where groups are rows and departments are columns, from its data
 * functions up to its window. The fixture seeds and commits groups, departments and goods; the
 * tests then add assortment rows, call a function or drive the window, and read the table back
 * through small query helpers. One table holds two levels: FLAG=1 rows give a group's kind in a
 * department, FLAG=2 rows the kind of a goods item, with both keys in the same column. Saving a
 * cell changes rows of both levels.
 */
#include "Klasifikatori/preces/SortimentaRezgisDati.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "common/data/Accessors.h"
#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

TEST(SortimentaVeidi, Saraksts) {
    EXPECT_EQ(SortimentaVeiduSaraksts(QStringLiteral("A\r\nB\r\nC")), QStringList({"A", "B", "C"}));
    EXPECT_EQ(SortimentaVeiduSaraksts(QStringLiteral("A\r\nB\r\n")), QStringList({"A", "B"}));
    // Text that was never set still gives one entry, an empty one, so the list's size is not a
    // count of real kinds.
    EXPECT_EQ(SortimentaVeiduSaraksts(QString()), QStringList({""}));
}

// Two groups and three departments take part in the assortment, one group does not. The insert
// order differs from the name order, which tells sorting by name from sorting by key: Rīga is d1,
// yet Cēsis comes first in the grid.
class SortimentaRezgisTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit("UPDATE N_ISI2 SET SORTIM_SHORT='A\r\nB\r\nI'");
        gPiens = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS, SORTIMENTS) VALUES (0, 'Piens', 'T')");
        gMaize = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS, SORTIMENTS) VALUES (0, 'Maize', 'T')");
        ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS, SORTIMENTS) VALUES (0, 'Citi', 'F')");
        d1 = ievietot("INSERT INTO N_DEPART (GNOS, KODS, SORTIMENTS) VALUES ('Rīga', 'R', 'T')");
        d2 = ievietot("INSERT INTO N_DEPART (GNOS, KODS, SORTIMENTS) VALUES ('Cēsis', 'C', 'T')");
        d3 = ievietot("INSERT INTO N_DEPART (GNOS, KODS, SORTIMENTS) VALUES ('Ogre', 'O', 'T')");
        p1 = preceGrupa(gPiens);
        p2 = preceGrupa(gPiens);
        p3 = preceGrupa(gPiens);
        pCits = preceGrupa(gMaize);
        commit();
    }
    int preceGrupa(int g) {
        return ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('P', :G)", {{"G", g}});
    }
    // The key k is a group's when flag is 1 and a goods item's when it is 2. The caller commits.
    void rinda(int flag, int n, int k, const char* veids) {
        ievietot("INSERT INTO O_SORTIMENTS (FLAG, ISNODALA, ISPRGRUPA_PRECE, VEIDS) VALUES (:F, :N, :K, :V)",
                 {{"F", flag}, {"N", n}, {"K", k}, {"V", QString::fromLatin1(veids)}});
    }
    // The department's goods rows as "goods:kind", by goods key.
    QString preces(int n) {
        // LIST promises no order of its own, so the inner select sorts by goods key; otherwise
        // equal contents could compare as different.
        return db::scalar<QString>(
            c(),
            "SELECT LIST(ISPRGRUPA_PRECE || ':' || VEIDS, ',') FROM (SELECT ISPRGRUPA_PRECE, "
            "VEIDS FROM O_SORTIMENTS WHERE FLAG=2 AND ISNODALA=:N ORDER BY ISPRGRUPA_PRECE)",
            {{"N", n}});
    }
    // LIST over no rows gives NULL, read here as an empty string, so "" stands for a missing group
    // row as well as a blank kind.
    QString grupa(int n, int g) {
        return db::scalar<QString>(
            c(),
            "SELECT LIST(VEIDS, ',') FROM O_SORTIMENTS WHERE FLAG=1 AND ISNODALA=:N AND ISPRGRUPA_PRECE=:G",
            {{"N", n}, {"G", g}});
    }
    // Builds the text that preces returns, such as 12:A,13:I. Pairs are joined in the order given,
    // so they must be listed by rising goods key.
    QString pv(std::initializer_list<std::pair<int, const char*>> r) {
        QStringList l;
        for (const auto& [k, v] : r)
            l << QStringLiteral("%1:%2").arg(k).arg(QLatin1String(v));
        return l.join(',');
    }
    int gPiens = 0, gMaize = 0, d1 = 0, d2 = 0, d3 = 0, p1 = 0, p2 = 0, p3 = 0, pCits = 0;
};

TEST_F(SortimentaRezgisTest, AizpilditUnEksports) {
    rinda(1, d2, gPiens, "A");
    commit();
    QString grupas, nodalas;
    // Both lists go in empty, which means no narrowing, and by reference: grupas comes back with
    // the keys of the two groups shown.
    const SortimentaRezgis r = AizpilditRezgi(c(), grupas, nodalas);
    ASSERT_EQ(r.grupas.size(), 2u);
    EXPECT_EQ(r.grupas[0].gnos, "Maize");
    ASSERT_EQ(r.nodalas.size(), 3u);
    EXPECT_EQ(r.nodalas[0].gnos, "Cēsis");
    EXPECT_EQ(r.sunas[1][0], "A");
    EXPECT_EQ(r.sunas[0][0], "");
    EXPECT_EQ(r.veidi, QStringList({"", "A", "B", "I"}));
    EXPECT_EQ(grupas.split(',').size(), 2);
    // a chosen list narrows; a key that no longer takes part shows nothing
    QString viena = QString::number(gMaize), nav = QStringLiteral("999");
    const SortimentaRezgis r2 = AizpilditRezgi(c(), viena, nav);
    EXPECT_EQ(r2.grupas.size(), 1u);
    EXPECT_TRUE(r2.nodalas.empty());

    QTemporaryDir dir;
    const QString f = SortimentaRezgisUzXLSX(r, dir.filePath("SortimentaRezgis.XLSX"));
    ASSERT_FALSE(f.isEmpty());
    office::SheetTable t;
    QString kl;
    ASSERT_TRUE(office::SheetReader::readSheet(f, QString(), t, &kl)) << kl.toStdString();
    // the writer names its columns upper case
    EXPECT_EQ(t.fieldNames, QStringList({"PREČU_GRUPA", "IEKŠĒJAIS_NR", "NODAĻA_3", "NODAĻA_4", "NODAĻA_5"}));
    // Three head rows (name, key, code) stand before the two groups, 3 + 2 = 5, so Maize is row 3
    // and Piens row 4. Departments start at index 2, the third column.
    ASSERT_EQ(t.rows.size(), 5);
    EXPECT_EQ(t.rows[0].value(0).toString(), "Nodaļa");
    EXPECT_EQ(t.rows[0].value(1).toString(), "Iekš Nr");
    EXPECT_EQ(t.rows[0].value(2).toString(), "Cēsis");
    EXPECT_EQ(t.rows[1].value(2).toString(), QString::number(d2));
    EXPECT_EQ(t.rows[2].value(0).toString(), "Kods");
    EXPECT_EQ(t.rows[2].value(2).toString(), "C");
    EXPECT_EQ(t.rows[4].value(0).toString(), "Piens");
    EXPECT_EQ(t.rows[4].value(2).toString(), "A");
}

// The save cascade, checked on the table.
TEST_F(SortimentaRezgisTest, SaglabatSunu) {
    // Rīga has goods rows of its own; Cēsis and Ogre carry kind B for some of the group's goods
    rinda(2, d1, p1, "A");
    rinda(2, d1, p2, "I");
    rinda(2, d2, p3, "B");
    rinda(2, d3, p3, "B");
    rinda(2, d3, p2, "B");
    rinda(2, d2, pCits, "B");
    commit();
    // a first kind keeps the department's goods rows and copies in those of that kind, once each
    SaglabatSunu(c(), d.LietotajaDati(), d1, gPiens, "B");
    EXPECT_EQ(grupa(d1, gPiens), "B");
    EXPECT_EQ(preces(d1), pv({{p1, "A"}, {p2, "I"}, {p3, "B"}}));
    // the same value twice changes nothing
    SaglabatSunu(c(), d.LietotajaDati(), d1, gPiens, "B");
    EXPECT_EQ(preces(d1), pv({{p1, "A"}, {p2, "I"}, {p3, "B"}}));
    // another kind: the goods rows go (not "I"), those of the new kind come from elsewhere
    rinda(2, d2, p1, "A");
    commit();
    // Going from B to A deletes p1:A and p3:B and keeps p2:I; p1:A then returns as a copy of the
    // row just added to d2.
    SaglabatSunu(c(), d.LietotajaDati(), d1, gPiens, "A");
    EXPECT_EQ(grupa(d1, gPiens), "A");
    EXPECT_EQ(preces(d1), pv({{p1, "A"}, {p2, "I"}}));
    // emptied: the group row and the goods rows but "I"
    SaglabatSunu(c(), d.LietotajaDati(), d1, gPiens, "");
    EXPECT_EQ(grupa(d1, gPiens), "");
    EXPECT_EQ(preces(d1), pv({{p2, "I"}}));
    // other groups and departments untouched
    EXPECT_EQ(preces(d2), pv({{p1, "A"}, {p3, "B"}, {pCits, "B"}}));

    // whole or not at all
    izpildit("CREATE EXCEPTION TEST_SORT 'test'");
    commit();
    // The trigger lets a group row in and raises on a goods row, so the save fails while copying
    // p3:B from d2. A group row stored on its own would then leave B in the cell.
    izpildit(QStringLiteral(
        "CREATE TRIGGER TEST_SORT_TR FOR O_SORTIMENTS BEFORE INSERT AS BEGIN IF (NEW.FLAG=2) THEN "
        "EXCEPTION TEST_SORT; END"));
    commit();
    EXPECT_ANY_THROW(SaglabatSunu(c(), d.LietotajaDati(), d1, gPiens, "B"));
    EXPECT_EQ(grupa(d1, gPiens), "");
}

} // namespace

namespace {

// The window: header rows, a picked kind stored at once, the same kind again storing nothing.
TEST_F(SortimentaRezgisTest, Logs) {
    TSortimentaRezgis f(nullptr, d);
    f.AizpilditRezgi();
    QTableWidget* g = f.grdSortiments;
    ASSERT_EQ(g->rowCount(), 5);
    ASSERT_EQ(g->columnCount(), 5);
    EXPECT_EQ(g->item(0, 1)->text(), "Iekš Nr");
    EXPECT_EQ(g->item(1, 2)->text(), QString::number(d2));
    EXPECT_EQ(g->item(4, 0)->text(), "Piens");
    EXPECT_FALSE(f.cmbDati->isVisible());
    // three head rows and two name columns stay in view
    auto* sturis = g->findChild<QTableView*>(QStringLiteral("ui_frozenCorner"));
    ASSERT_TRUE(sturis);
    EXPECT_EQ(sturis->height(), 54 + 18 + 18);
    EXPECT_EQ(sturis->width(), 250 + 30);
    g->setCurrentCell(4, 2);
    EXPECT_EQ(f.AktivaRinda, 4);
    EXPECT_EQ(f.cmbDati->count(), 4);
    f.cmbDati->setCurrentIndex(f.cmbDati->findText("B"));
    // Qt emits activated for a user's pick, not for an index set from code, so the test sends it
    // itself.
    emit f.cmbDati->activated(f.cmbDati->currentIndex());
    EXPECT_EQ(grupa(d2, gPiens), "B");
    EXPECT_EQ(g->item(4, 2)->text(), "B");
    // The rows go behind the window's back: if picking B again wrote anything, it would show in
    // the table below.
    izpildit("DELETE FROM O_SORTIMENTS");
    commit();
    emit f.cmbDati->activated(f.cmbDati->currentIndex());
    EXPECT_EQ(grupa(d2, gPiens), "");
    // a chosen group list narrows the rows
    f.GrupuSaraksts = QString::number(gMaize);
    f.AizpilditRezgi();
    EXPECT_EQ(g->rowCount(), 4);

    ui::ScriptedMessages zinas;
    QTemporaryDir dir;
    ui::ScriptedFiles faili;
    faili.answers.push_back(dir.filePath("SortimentaRezgis"));
    f.btExpXLSClick();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].endsWith("SortimentaRezgis.XLSX izveidots !!!"));
    EXPECT_TRUE(QFile::exists(dir.filePath("SortimentaRezgis.XLSX")));
}

// "Nodaļu atlase": the department list goes to the choice window and the chosen one narrows the columns;
// without the window nothing changes.
TEST_F(SortimentaRezgisTest, NodaluAtlase) {
    TSortimentaRezgis f(nullptr, d);
    f.NodaluSaraksts = QString::number(d1);
    f.AizpilditRezgi();
    ASSERT_EQ(f.grdSortiments->columnCount(), 3);
    auto* poga = f.findChild<QPushButton*>("btNodalas");
    ASSERT_TRUE(poga);
    poga->click();
    EXPECT_EQ(f.NodaluSaraksts, QString::number(d1));

    // One form serves repeated calls. QPointer turns null when the form's owner deletes it, so a
    // later call makes a new form instead of returning a dangling pointer.
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        if (w != Window("NodaluAtlaseSortim")) return nullptr;
        static QPointer<ui::Form> logs;
        if (!logs) logs = new ui::Form(o, "NodaluAtlaseSortim");
        return logs;
    });
    ui::ScriptedModal modali;
    const QString izvele = QString::number(d2) + "," + QString::number(d3);
    // The keys travel both ways through one property: d1 on opening, the new list on closing. The
    // dialog returns Rejected and the list is still taken over, so the result code does not
    // decide.
    modali.answers.push_back([&](QDialog& d) {
        EXPECT_EQ(d.property(PickedKeysProperty).toString(), QString::number(d1));
        d.setProperty(PickedKeysProperty, izvele);
        return int(QDialog::Rejected);
    });
    poga->click();
    SetWindowOpener(nullptr);
    EXPECT_EQ(modali.ran, QStringList({"NodaluAtlaseSortim"}));
    EXPECT_EQ(f.NodaluSaraksts, izvele);
    ASSERT_EQ(f.grdSortiments->columnCount(), 4);
    EXPECT_EQ(f.grdSortiments->item(0, 2)->text(), "Cēsis");
    EXPECT_EQ(f.grdSortiments->item(0, 3)->text(), "Ogre");
}

} // namespace
