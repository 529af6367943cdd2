/*
 * Checks two dialogs that let the user tick columns of a ui::Grid. TBrowFieldSel keeps its choice
 * in the registry, under the key and value name the caller sets, as field names each wrapped in
 * bars; TAtverumsIzvele keeps column titles in the same form in its Atverums field. KolonnuVide
 * gives both tests the same three-column grid, a registry file of their own and scripted answers.
 */
#include "dialogs/KolonnuLogi.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The members are built before the constructor body, so dir already has a path when the registry
// is pointed into it. The destructor body puts the old file back before dir is removed.
struct KolonnuVide {
    KolonnuVide() {
        bija = reg::file();
        reg::setFile(dir.filePath(QStringLiteral("reg.ini")));
        // The closing false hides the third column, so a default taken from the grid ticks just
        // the first two.
        rezgis.setColumns({{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls")},
                           {QStringLiteral("GNOS"), QStringLiteral("Nosaukums")},
                           {QStringLiteral("GNOS2"), QStringLiteral("Nosaukums 2"), 0, 0, {}, false}});
    }
    ~KolonnuVide() { reg::setFile(bija); }
    QStringList atzimetie(const QListWidget* l) const {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    }
    QString bija;
    QTemporaryDir dir;
    ui::Grid rezgis;
    QWidget ipasnieks;
    ui::ScriptedModal modal;
};

} // namespace

TEST(KolonnuLogi, BrowFieldSelGlabaRegistra) {
    KolonnuVide v;
    TBrowFieldSel* s = RaditBrowFieldSel(&v.ipasnieks);
    s->Rezgis = &v.rezgis;
    s->Atslega = QStringLiteral("\\IzrakstOrder");
    s->Vertiba = QStringLiteral("SelLaukiO_PAVOUT");
    s->Lauki = QStringLiteral("|GNOS2|"); // another grid's list from the previous use
    // nothing stored yet: the columns the grid shows
    s->Izvele();
    EXPECT_EQ(v.atzimetie(s->lstCenas), (QStringList{"Artikuls", "Nosaukums"}));
    v.modal.answers.push_back([](QDialog& d) {
        auto& f = static_cast<TBrowFieldSel&>(d);
        // Items 1 and 2 stay ticked, which gives |GNOS||GNOS2|: field names in grid order, not the
        // titles the list shows.
        f.lstCenas->item(0)->setCheckState(Qt::Unchecked);
        f.lstCenas->item(2)->setCheckState(Qt::Checked);
        f.btOK->click();
        return f.result();
    });
    s->Izvele();
    EXPECT_EQ(s->Lauki, QStringLiteral("|GNOS||GNOS2|"));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), false));
    EXPECT_EQ(k.readString(QStringLiteral("SelLaukiO_PAVOUT")), QStringLiteral("|GNOS||GNOS2|"));

    // "|GNOS2|" does not hold GNOS; unticking everything stores an empty list
    k.writeString(QStringLiteral("SelLaukiO_PAVOUT"), QStringLiteral("|GNOS2|"));
    v.modal.answers.push_back([&v](QDialog& d) {
        auto& f = static_cast<TBrowFieldSel&>(d);
        EXPECT_EQ(v.atzimetie(f.lstCenas), QStringList{"Nosaukums 2"});
        f.lstCenas->item(2)->setCheckState(Qt::Unchecked);
        f.btOK->click();
        return f.result();
    });
    s->Izvele();
    // QString compares null and empty as equal, so this holds for either form.
    EXPECT_EQ(k.readString(QStringLiteral("SelLaukiO_PAVOUT")), QString());
}

TEST(KolonnuLogi, AtverumsIzvele) {
    KolonnuVide v;
    TAtverumsIzvele* a = GetAtverumsIzvele(&v.ipasnieks);
    a->Rezgis = &v.rezgis;
    v.modal.answers.push_back([](QDialog& d) {
        static_cast<TAtverumsIzvele&>(d).btClose->click();
        return d.result();
    });
    a->Izvele();
    // The hidden third column is in the list too: without a choice made beforehand, closing yields
    // the titles of all three columns.
    EXPECT_EQ(a->Atverums, QStringLiteral("|Artikuls||Nosaukums||Nosaukums 2|"));
    a->Atverums = QStringLiteral("|Nosaukums 2|");
    // Reloads the ticks from Atverums without showing the dialog. Nosaukums must stay unticked
    // although its text is part of Nosaukums 2; the bars around each title keep the two apart.
    a->IeladetSarakstu();
    EXPECT_EQ(v.atzimetie(a->lstSaraksts), QStringList{"Nosaukums 2"});
}
