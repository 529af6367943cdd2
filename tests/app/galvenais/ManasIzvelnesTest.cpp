/*
 * Follows a user's own menu through its whole round. The configuration window offers main menu
 * items in TreeViewNo and gathers the chosen ones in TreeViewUz; saving writes their component
 * names to a column of N_ISI2, and copies of the items appear under Manasizvlnes1. The next main
 * form rebuilds those copies from the stored names. The tests compare the three places, the chosen
 * list, the stored string and the menu, and read vadati to see whether a source item's handler
 * ran.
 */
#include "GalvenaisFixture.h"
#include "settings/LietotajaIzvelne.h"
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// The menu starts with two fixed entries, "Konfigurēšana" and "-", so the copies begin at index 2.
QStringList manasIzvelnes(const TMainForm& f) {
    QStringList s;
    for (QAction* a : f.Item("Manasizvlnes1")->menu()->actions())
        s << IzvelnesTeksts(a);
    return s;
}

// Matches the whole caption, with its "&", at any depth. Where several items share a caption the
// first one is returned, and nullptr when there is none.
QTreeWidgetItem* mezgls(QTreeWidget* t, const QString& teksts) {
    const auto v = t->findItems(teksts, Qt::MatchExactly | Qt::MatchRecursive);
    return v.isEmpty() ? nullptr : v.first();
}

// Reads top-level items only, which is enough because chosen items are listed flat, without their
// parents.
QStringList saraksts(QTreeWidget* t) {
    QStringList s;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        s << t->topLevelItem(i)->text(0);
    return s;
}

// The statement has no WHERE, so the tests treat N_ISI2 as a table of one row.
QString saglabats(db::Connection& c) {
    return db::scalar<QString>(c, "SELECT MENU_MAIN FROM N_ISI2");
}

} // namespace

class ManasIzvelnesTest : public GalvenaisLogsTest {
protected:
    // Izvelne and Kolonna are set before FormShow, which works from them. The window itself is not
    // made visible here; a test that needs real positions on the screen calls show() as well.
    TIzvelnesKonfig* Konfig(TMainForm& f) {
        TIzvelnesKonfig* k = RaditIzvelnesKonfig(&f, z->conn(), z->dati.LietotajaVards);
        k->Izvelne = f.MainMenu1;
        k->Kolonna = "MENU_MAIN";
        k->FormShow();
        return k;
    }
    // A failed ASSERT_TRUE leaves only this helper, so the calling test carries on without the
    // choice.
    void Izveleties(TIzvelnesKonfig* k, const QString& teksts) {
        QTreeWidgetItem* n = mezgls(k->TreeViewNo, teksts);
        ASSERT_TRUE(n) << qPrintable(teksts);
        k->TreeViewNo->setCurrentItem(n);
        k->btIzveletiesClick();
    }
};

TEST_F(ManasIzvelnesTest, ChoiceIsSavedByComponentNamesAndRestoredInMenuOrder) {
    Vadit("Zovade1");
    Vadit("Klienti1");
    TMainForm& f = Forma();
    EXPECT_EQ(manasIzvelnes(f), QStringList({"Konfigurēšana", "-"}));
    TIzvelnesKonfig* k = Konfig(f);
    // every window offered, the menu's own items not
    EXPECT_TRUE(mezgls(k->TreeViewNo, "Atskaites par &precēm"));
    EXPECT_TRUE(mezgls(k->TreeViewNo, "Datu apmaiņa ar D365"));
    EXPECT_FALSE(mezgls(k->TreeViewNo, "Manas izvēlnes"));
    EXPECT_FALSE(mezgls(k->TreeViewNo, "Konfigurēšana"));
    Izveleties(k, "&Klienti");
    Izveleties(k, "&Zovade un preču grupas");
    Izveleties(k, "&Klienti"); // a second choice of the same item keeps one entry
    Izveleties(k, "-");        // separators share a caption: the first of them (N7) is stored
    EXPECT_EQ(saraksts(k->TreeViewUz), QStringList({"&Klienti", "&Zovade un preču grupas", "-"}));
    ASSERT_TRUE(k->btSaveClick());
    // The string keeps the order of choosing, and each name has a bar on both sides, so two
    // neighbours meet as "||". The menu below is in a different order.
    EXPECT_EQ(saglabats(c()), "|Klienti1||Zovade1||N7|");
    // copies stand in menu order: the lists of "&Saraksti" come before the separator of "&Dati"
    EXPECT_EQ(manasIzvelnes(f),
              QStringList({"Konfigurēšana", "-", "&Zovade un preču grupas", "&Klienti", "-"}));
    // a copy runs its source's handler
    f.Item("Manasizvlnes1")->menu()->actions().at(2)->trigger();
    EXPECT_EQ(vadati["Zovade1"], 1);

    // the next start builds the copies from the stored names
    Forma();
    EXPECT_EQ(manasIzvelnes(*forma),
              QStringList({"Konfigurēšana", "-", "&Zovade un preču grupas", "&Klienti", "-"}));
    k = Konfig(*forma);
    // The reloaded list follows the menu, not the order of choosing, so the next save writes
    // Zovade1 before Klienti1.
    EXPECT_EQ(saraksts(k->TreeViewUz), QStringList({"&Zovade un preču grupas", "&Klienti", "-"}));
    // saving again leaves no copy twice
    k->TreeViewUz->setCurrentItem(k->TreeViewUz->topLevelItem(2));
    // Takes back the current item, the separator at index 2, which leaves two names to store.
    k->btAtceltIzveliClick();
    ASSERT_TRUE(k->btSaveClick());
    EXPECT_EQ(saglabats(c()), "|Zovade1||Klienti1|");
    EXPECT_EQ(manasIzvelnes(*forma),
              QStringList({"Konfigurēšana", "-", "&Zovade un preču grupas", "&Klienti"}));
}

TEST_F(ManasIzvelnesTest, ItemsTheRightsDisabledAreNeitherOfferedNorCopied) {
    Vadit("Zovade1");
    Vadit("Klienti1");
    db::Query q(c(), "UPDATE N_ISI2 SET MENU_MAIN = :M");
    // Of the four names, Nezinams1 belongs to no menu item and Zovade1 is disabled by the rights
    // JANIS gets below, so only Dati and Klienti1 give copies.
    q.setParam(u"M", "|Zovade1||Klienti1||Nezinams1||Dati|");
    q.exec();
    TMainForm& f = Forma("JANIS", "01_TFFF");
    // a submenu's title is copied too, but its copy does nothing
    EXPECT_EQ(manasIzvelnes(f), QStringList({"Konfigurēšana", "-", "&Dati", "&Klienti"}));
    // Index 2 is the copy of "&Dati"; a sum of 0 shows that neither handler ran.
    f.Item("Manasizvlnes1")->menu()->actions().at(2)->trigger();
    EXPECT_EQ(vadati["Zovade1"] + vadati["Klienti1"], 0);
    TIzvelnesKonfig* k = Konfig(f);
    EXPECT_FALSE(mezgls(k->TreeViewNo, "&Zovade un preču grupas"));
    EXPECT_EQ(saraksts(k->TreeViewUz), QStringList({"&Dati", "&Klienti"}));
}

TEST_F(ManasIzvelnesTest, OnlyTheFiveUserMenuColumnsAreUsed) {
    TMainForm& f = Forma();
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(&f, z->conn(), z->dati.LietotajaVards);
    k->Izvelne = f.MainMenu1;
    // This value would still read as SQL if it were pasted into a statement as the column. Loading
    // leaves the menu at its two fixed entries, and saving returns false with one message.
    k->Kolonna = "MENU_MAIN FROM N_ISI2; --";
    k->IeladetManasIzvelnes(); // quietly nothing
    EXPECT_EQ(manasIzvelnes(f), QStringList({"Konfigurēšana", "-"}));
    EXPECT_FALSE(k->btSaveClick());
    EXPECT_EQ(msgs.shown.size(), 1);
}

TEST_F(ManasIzvelnesTest, ADropAddsTheNodeUnderTheLastPress) {
    TMainForm& f = Forma();
    TIzvelnesKonfig* k = Konfig(f);
    k->show();
    auto nospiest = [&](const QPoint& p) {
        // Item views receive mouse events on their viewport, so the position is in viewport
        // coordinates, the same ones visualItemRect and itemAt use.
        QMouseEvent e(QEvent::MouseButtonPress, p, k->TreeViewNo->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k->TreeViewNo->viewport(), &e);
    };
    // the drag enters first: the drop goes to the widget that took the entry
    auto nomest = [&] {
        // The data carried is empty, so the drop cannot say which node to add; that comes from the
        // last press on TreeViewNo.
        QMimeData mime;
        QDragEnterEvent ieiet(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k->TreeViewUz->viewport(), &ieiet);
        EXPECT_TRUE(ieiet.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k->TreeViewUz->viewport(), &drop);
    };
    QTreeWidgetItem* n = mezgls(k->TreeViewNo, "&Dati");
    ASSERT_TRUE(n);
    nospiest(k->TreeViewNo->visualItemRect(n).center());
    nomest();
    nomest(); // once only
    EXPECT_EQ(saraksts(k->TreeViewUz), QStringList({"&Dati"}));
    const QPoint tuksa(5, k->TreeViewNo->viewport()->height() - 2);
    ASSERT_FALSE(k->TreeViewNo->itemAt(tuksa) && k->TreeViewNo->itemAt(tuksa)->text(0) == "&Dati");
    k->TreeViewNo->collapseAll(); // leaves empty space below the top-level items
    nospiest(tuksa);
    nomest();
    EXPECT_EQ(saraksts(k->TreeViewUz), QStringList({"&Dati"}));
    k->btCloseClick();
}
