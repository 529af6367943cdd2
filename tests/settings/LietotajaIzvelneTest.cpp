/*
 * Checks the menu configuration window on the menu bar of a plain widget. A choice made in its
 * tree is saved in the database under the action's object name and appears as a copy in the user's
 * own menu. The helper struct builds the menus with named actions and counts the runs of one of
 * them, so the test can follow a single choice from the tree, through the stored column, to a
 * click on the copy.
 */
#include "settings/LietotajaIzvelne.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/ZovadeDb.h"
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A window of its own with a small menu: the configuration serves any window's menu, not
// only the main window's.
struct IzvelnesLogs {
    // Member order matters: the bar takes this widget as its parent and both menus are created
    // from the bar, so each initializer needs the ones above it.
    QWidget logs;
    QMenuBar* josla = new QMenuBar(&logs);
    QMenu* dati = josla->addMenu(QStringLiteral("&Dati"));
    QMenu* manas = josla->addMenu(QStringLiteral("Manas izvēlnes"));
    int otraisIzsaukts = 0;
    IzvelnesLogs() {
        dati->setObjectName(QStringLiteral("Dati"));
        manas->menuAction()->setObjectName(QStringLiteral("Manasizvlnes1"));
        pievienot(QStringLiteral("Pirmais1"), QStringLiteral("&Pirmais"));
        QAction* o = pievienot(QStringLiteral("Otrais1"), QStringLiteral("&Otrais"));
        // The counter is tied to the source action, so triggering the copy raises it only if the
        // copy passes the click on.
        QObject::connect(o, &QAction::triggered, [this] { ++otraisIzsaukts; });
        pievienot(QStringLiteral("Treshais1"), QStringLiteral("&Trešais"))->setEnabled(false);
    }
    QAction* pievienot(const QString& vards, const QString& teksts) {
        QAction* a = dati->addAction(teksts);
        a->setObjectName(vards);
        return a;
    }
    QStringList kopijas() const {
        QStringList s;
        for (QAction* a : manas->actions())
            s << IzvelnesTeksts(a);
        return s;
    }
};

QStringList virsotnes(QTreeWidget* t) {
    QStringList s;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        s << t->topLevelItem(i)->text(0);
    return s;
}

} // namespace

TEST(LietotajaIzvelne, ChoiceOfAnyWindowsMenuIsStoredByNameAndCopiesRunTheirSource) {
    testlib::ZovadeDb z;
    ui::ScriptedMessages zinas;
    IzvelnesLogs w;
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(&w.logs, z.conn(), z.dati.LietotajaVards);
    k->Izvelne = w.josla;
    k->Kolonna = QStringLiteral("MENU_MAIN");
    k->FormShow();
    // the disabled item and the user's own menu are not offered
    const auto atrast = [&](const QString& t) {
        const auto v = k->TreeViewNo->findItems(t, Qt::MatchExactly | Qt::MatchRecursive);
        return v.isEmpty() ? nullptr : v.first();
    };
    EXPECT_FALSE(atrast(QStringLiteral("&Trešais")));
    EXPECT_FALSE(atrast(QStringLiteral("Manas izvēlnes")));
    ASSERT_TRUE(atrast(QStringLiteral("&Otrais")));
    k->Izveleties(atrast(QStringLiteral("&Otrais")));
    EXPECT_EQ(virsotnes(k->TreeViewUz), QStringList({"&Otrais"}));
    ASSERT_TRUE(k->btSaveClick());
    // The column holds the object name between bars, not the caption with its ampersand, so
    // rewording a caption does not break a stored choice.
    EXPECT_EQ(db::scalar<QString>(z.conn(), "SELECT MENU_MAIN FROM N_ISI2"), "|Otrais1|");
    EXPECT_EQ(w.kopijas(), QStringList({"&Otrais"}));
    w.manas->actions().at(0)->trigger();
    EXPECT_EQ(w.otraisIzsaukts, 1);
}
