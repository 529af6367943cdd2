#pragma once
#include "dialogs/AtlaseAtskForm.h"
#include "platform/report/Preview.h"
#include "tests/testlib/WindowDriver.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

// What the clerk tests of the goods reports hub share: running a report to its preview and choosing
// the demo's central warehouse in a tab's selection dialog.

// Presses a report button and reads the preview it opens; the pages as a dump.
inline QString skatit(testlib::WindowDriver& klerks, QWidget* h, const QString& poga) {
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    klerks.on(h).press(poga);
    return lapas;
}

// Chooses the central warehouse as the tab's only department in its selection dialog, opened by `poga`,
// and, when named, one goods group.
inline void centralaNoliktava(testlib::WindowDriver& klerks, QWidget* h, const QString& poga,
                              const QString& grupa = {}) {
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        EXPECT_EQ(testlib::disabledCommands(a), QStringList());
        a->Lappuses->setCurrentWidget(a->Nodalas);
        a->treeNodalas->clearSelection();
        const QList<QTreeWidgetItem*> v = a->treeNodalas->findItems(QStringLiteral("Centrālā noliktava"),
                                                                    Qt::MatchContains | Qt::MatchRecursive);
        ASSERT_FALSE(v.isEmpty());
        v[0]->setSelected(true);
        if (!grupa.isEmpty()) {
            a->Lappuses->setCurrentWidget(a->PrecuGrupas);
            a->treePrecuGrupas->clearSelection();
            const QList<QTreeWidgetItem*> g =
                a->treePrecuGrupas->findItems(grupa, Qt::MatchContains | Qt::MatchRecursive);
            ASSERT_FALSE(g.isEmpty());
            g[0]->setSelected(true);
        }
        d.press(QStringLiteral("btClose"));
    });
    klerks.on(h).press(poga);
}
