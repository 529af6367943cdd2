/*
 * Runs the two department check lists against a test database and checks which rows they offer,
 * which rows they tick and how the picked keys come back. Departments are inserted and committed
 * before a window is built. The window is then filled by Aizpildit or by show, boxes are set
 * directly on the list items, and closing stores the choice in a member of the window, and in a
 * dynamic property when the window was called that way. The template test reads the stored text
 * back after a rollback, so only what was committed counts.
 */
#include "Klasifikatori/nodalas/NodaluAtlaseForm.h"
#include "common/data/Accessors.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>
#include <QListWidget>

class NodaluAtlaseTest : public BibliotekasVide {
protected:
    int dep(const QString& nos, const QString& sort = "F", const QString& flag3d = "F") {
        return ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS, FLAG_3D) VALUES (:G, :S, :F)",
                        {{"G", nos}, {"S", sort}, {"F", flag3d}});
    }
    // Keeps the text before the first space and adds a plus sign to ticked rows, so a ticked Beta
    // reads as Beta+ and filter("+") leaves the ticked rows only. A test name with a space in it
    // would be cut to its first word.
    static QStringList rindas(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text().section(QLatin1Char(' '), 0, 0) +
                     (l->item(i)->checkState() == Qt::Checked ? "+" : "");
        return r;
    }
    // Matches by the start of the text, so it changes all rows that begin with it. With two
    // departments named Beta in the list, both would change.
    static void atzimet(QListWidget* l, const QString& sakums, bool jaa = true) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(sakums))
                l->item(i)->setCheckState(jaa ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(NodaluAtlaseTest, AssortmentChecklistKeepsToAssortmentAndTheUsersDepartments) {
    const int a = dep("Alfa", "T"), b = dep("Beta", "T"), c1 = dep("Cits", "T");
    dep("Bez", "F");
    // Gives key 1 an assortment, so its absence from the list shows that the key itself is left
    // out and not that the assortment filter dropped it.
    izpildit("UPDATE N_DEPART SET SORTIMENTS = 'T' WHERE ISN = 1");
    // two departments of one name stay apart by their keys
    const int b2 = dep("Beta", "T");
    commit();
    TNodaluAtlaseSortim w(nullptr, d);
    // The preset is a comma-separated text of keys. It names the second Beta only, which a match
    // by name could not tell from the first.
    w.AtlasitasNodalas = QString("%1,%2").arg(b2).arg(c1);
    w.Aizpildit();
    EXPECT_EQ(w.chkAtlasNodalas->count(), 4); // neither key 1 nor a department without assortment
    EXPECT_EQ(rindas(w.chkAtlasNodalas).filter("+"), QStringList({"Beta+", "Cits+"}));
    // Both Beta rows stand at 1 and 2, in an order the test does not assume. The key in UserRole
    // tells which of them is the preset one.
    const int beta2 = w.chkAtlasNodalas->item(1)->data(Qt::UserRole).toLongLong() == b2 ? 1 : 2;
    EXPECT_EQ(w.chkAtlasNodalas->item(beta2)->checkState(), Qt::Checked);
    w.chkAtlasNodalas->item(0)->setCheckState(Qt::Checked);
    w.reject(); // any close stores the choice
    EXPECT_EQ(w.AtlasitasNodalas, QString("%1,%2,%3").arg(a).arg(b2).arg(c1));

    d.LietotajaVards = "ANNA";
    // The user's departments leave out Alfa and the second Beta, so two of the four rows remain.
    // The text ends with a comma, which must not add an entry.
    d.LietotajaNodalas = QString("%1,%2,").arg(b).arg(c1);
    w.AtlasitasNodalas.clear();
    w.Aizpildit();
    EXPECT_EQ(rindas(w.chkAtlasNodalas).join(' '), "Beta Cits");
    w.accept();
    EXPECT_EQ(w.AtlasitasNodalas, "");
    // With this flag on, ANNA sees all four rows again although her own departments have not
    // changed.
    d.PECKLASIF_VISAS_NOD = true;
    w.Aizpildit();
    EXPECT_EQ(w.chkAtlasNodalas->count(), 4);

    // a caller through the window list hands the text over in the property, both ways
    w.setProperty(PickedKeysProperty, QString::number(c1));
    w.show();
    // Showing the window moves the preset from the property into the member and clears the
    // property, so a later showing does not take it a second time.
    EXPECT_EQ(w.AtlasitasNodalas, QString::number(c1));
    EXPECT_FALSE(w.property(PickedKeysProperty).isValid());
    w.Aizpildit();
    atzimet(w.chkAtlasNodalas, "Alfa");
    w.reject();
    EXPECT_EQ(w.property(PickedKeysProperty).toString(), QString("%1,%2").arg(a).arg(c1));
}

TEST_F(NodaluAtlaseTest, TemplatesSavedTickedAndDeleted) {
    const int a = dep("Alfa"), b = dep("Beta");
    // A department flagged as a 3D place, which this list must not offer.
    dep("Vieta", "F", "T");
    commit();
    TNodaluSarCheck w(nullptr, d);
    w.IzveletasNodalas = {b, a, 0}; // a previous run's keys do not tick
    w.Aizpildit();
    EXPECT_EQ(rindas(w.chkNodaluSaraksts).filter("Vieta"), QStringList());
    // Of the keys b, a, 0 only the first one ends up ticked.
    EXPECT_EQ(rindas(w.chkNodaluSaraksts).filter("+"), QStringList{"Beta+"});

    // An empty name stops both saving and deleting with a message. The stored text checked further
    // down holds no nameless template.
    w.cmbNodaluSabloni->setCurrentText("");
    w.btIezimSaglabatClick();
    w.btDzestSablonuClick();
    EXPECT_EQ(zinas.shown, QStringList({"Nav ievadīts šablona nosaukums !!!", "Nav šablona, ko dzēst !!!"}));

    // Beta is still ticked from the opening, so this template takes both keys. The next one is
    // saved after Alfa is cleared and holds Beta alone.
    atzimet(w.chkNodaluSaraksts, "Alfa");
    w.cmbNodaluSabloni->setCurrentText("Abi");
    w.btIezimSaglabatClick();
    atzimet(w.chkNodaluSaraksts, "Alfa", false);
    w.cmbNodaluSabloni->setCurrentText("Tikai B");
    w.btIezimSaglabatClick();
    EXPECT_EQ(w.cmbNodaluSabloni->currentText(), "Abi"); // the first template is selected again
    // Drops whatever is not committed, so the following read finds the templates only if the save
    // committed them itself.
    c().shared().rollbackRetaining();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NODALUSABLONI FROM N_ISI2"),
              QString("Abi=|%1||%2|\nTikai B=|%2|\n").arg(a).arg(b));

    // Alfa was cleared earlier, so after this no box is ticked and both ticks below can come only
    // from the template.
    atzimet(w.chkNodaluSaraksts, "Beta", false);
    w.cmbNodaluSabloni->setCurrentIndex(0);
    w.btIezimetNoSablonaClick();
    EXPECT_EQ(rindas(w.chkNodaluSaraksts).filter("+"), QStringList({"Alfa+", "Beta+"}));
    w.reject();
    // The keys come back in the order Alfa, Beta with a closing 0, not in the order b, a they were
    // given in.
    EXPECT_EQ(w.IzveletasNodalas, QList<qint64>({a, b, 0}));

    w.cmbNodaluSabloni->setCurrentText("Abi");
    w.btDzestSablonuClick();
    c().shared().rollbackRetaining();
    // Deleting one template rewrites the text without its line and leaves the other line as it
    // was.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NODALUSABLONI FROM N_ISI2"), QString("Tikai B=|%1|\n").arg(b));
}

TEST_F(NodaluAtlaseTest, CheckListThroughTheWindowListTakesThePresetAndHandsTheKeys) {
    const int a = dep("Alfa"), b = dep("Beta");
    commit();
    TNodaluSarCheck w(nullptr, d);
    // The preset goes in as one key in PickedKeyProperty, while the answer comes out as a list in
    // PickedKeysProperty.
    w.setProperty(PickedKeyProperty, b);
    w.show();
    EXPECT_EQ(rindas(w.chkNodaluSaraksts).filter("+"), QStringList{"Beta+"});
    atzimet(w.chkNodaluSaraksts, "Alfa");
    w.btClose->click();
    // The closing 0 of the key list is part of the text handed back, so a caller that splits it
    // gets 0 as the last entry.
    EXPECT_EQ(w.property(PickedKeysProperty).toString(), QString("%1,%2,0").arg(a).arg(b));
    // a later showing without a preset keeps the caller's own list
    w.IzveletasNodalas = {a, 0};
    w.show();
    EXPECT_EQ(rindas(w.chkNodaluSaraksts).filter("+"), QStringList{"Alfa+"});
}
