/*
 * Checks that a list grid's column order and widths are stored under the grid's name and return on
 * a new grid of that name. The first half saves from one widget, destroys it and loads into
 * another. The second writes unusable texts straight into the settings and expects the default
 * layout.
 */
#include "documents/pasutijumi/apstrade/ApstradesLogi.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

#include <QHeaderView>
#include <QTableWidget>
#include <memory>

namespace {

class ApstradesLogiTests : public PasutijumuVide {};

TEST_F(ApstradesLogiTests, ListGridKeepsColumnOrderAndWidthsByItsName) {
    const QStringList virsraksti{"A", "B", "C"};
    {
        std::unique_ptr<QTableWidget> t(ApRezgis(nullptr, "grdTests", virsraksti));
        ApIeladetIzkartojumu(t.get()); // nothing stored: sized to the texts
        EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
        // Under ResizeToContents the header sets the widths itself, and the 77 below would not
        // hold.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        t->horizontalHeader()->moveSection(0, 2);
        t->horizontalHeader()->resizeSection(1, 77);
        ApSaglabatIzkartojumu(t.get());
    }
    std::unique_ptr<QTableWidget> t(ApRezgis(nullptr, "grdTests", virsraksti));
    ApIeladetIzkartojumu(t.get());
    EXPECT_EQ(t->horizontalHeader()->visualIndex(0), 2);
    EXPECT_EQ(t->horizontalHeader()->sectionSize(1), 77);
    // another grid's name, another column count or a damaged text leave the design
    for (const char* teksts : {"0:10;1:20", "x:1;1:2;2:3", "0:10;0:20;9:30"}) {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\GridSetup"), true));
        // In turn: two entries for three columns, a column that is no number, and column 0 twice
        // beside a column 9 that does not exist.
        k.writeString(QStringLiteral("grdCits"), QString::fromLatin1(teksts));
        std::unique_ptr<QTableWidget> c(ApRezgis(nullptr, "grdCits", virsraksti));
        ApIeladetIzkartojumu(c.get());
        EXPECT_EQ(c->horizontalHeader()->visualIndex(0), 0) << teksts;
        EXPECT_EQ(c->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents) << teksts;
    }
}

} // namespace
