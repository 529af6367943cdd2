#include "GalvenaisFixture.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/WindowDriver.h"
#include <QMenuBar>
#include <QTest>

namespace {

// The goods names the list shows.
QStringList precuNosaukumi(testlib::Window& w) {
    QStringList n;
    for (int r = 0; r < w.rows(QStringLiteral("grdN_KLPREC")); ++r)
        n << w.cell(r, QStringLiteral("GNOS"), QStringLiteral("grdN_KLPREC"));
    n.sort();
    return n;
}

} // namespace

// A new user opening the goods window on the demo firm sees goods at once, not the empty "not
// defined" group; the next time the window opens on the group the user looked at last.
TEST_F(GalvenaisLogsTest, GoodsWindowOpensOnGoodsThenOnTheGroupLastSeen) {
    testlib::useTestFont();
    schema::fillDemo(c());
    c().shared().commitRetaining();
    TMainForm& f = Forma();
    {
        testlib::WindowDriver clerk;
        QWidget* w = clerk.openFromMenu(f.MainMenu1, {"Dati", "Saraksti", "Zovade un preču grupas"});
        ASSERT_NE(w, nullptr);
        Tn_klprec* logs = CreateN_klprec(nullptr, z->dati);
        ASSERT_EQ(w, logs);
        testlib::Window l(w);
        ASSERT_NE(logs->TreeView1->currentItem(), nullptr);
        EXPECT_NE(ui::Tree::key(logs->TreeView1->currentItem()), 1);
        const QStringList pirmie = precuNosaukumi(l);
        EXPECT_FALSE(pirmie.isEmpty());
        EXPECT_FALSE(pirmie.contains(QStringLiteral("Nav noteikts")));
        EXPECT_EQ(testlib::clippedTexts(w), QStringList());

        // the clerk goes to the bread group and closes the program
        QTreeWidgetItem* maize = logs->TreeView1->findKey(4);
        ASSERT_NE(maize, nullptr);
        logs->TreeView1->scrollToItem(maize);
        QTest::mouseClick(logs->TreeView1->viewport(), Qt::LeftButton, {},
                          logs->TreeView1->visualItemRect(maize).center());
        EXPECT_EQ(precuNosaukumi(l),
                  QStringList({"Baltmaize 500 g", "Rudzu maize 800 g", "Saldskābmaize 600 g"}));
        delete logs;
    }
    testlib::WindowDriver clerk;
    QWidget* w = clerk.openFromMenu(f.MainMenu1, {"Dati", "Saraksti", "Zovade un preču grupas"});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ui::Tree::key(CreateN_klprec(nullptr, z->dati)->TreeView1->currentItem()), 4);
    testlib::Window l(w);
    EXPECT_EQ(precuNosaukumi(l),
              QStringList({"Baltmaize 500 g", "Rudzu maize 800 g", "Saldskābmaize 600 g"}));
    delete w;
}
