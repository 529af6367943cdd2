/*
 * Checks the window appearance helpers against a registry kept in a temporary ini file and an
 * in-memory table: grid layouts and column visibility, the application style, the font of open
 * windows, window height limits and the look of disabled controls. The fixture points the registry
 * at its own file before each test, so stored values don't pass from one test to the next. The
 * style sheet and the window look settings belong to the whole process, and tests that change them
 * reset them at their end. One test stands apart and reads a font setting from a database.
 */
#include "common/logi/Izskats.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <gtest/gtest.h>

struct Izskats : ::testing::Test {
    void SetUp() override {
        // Has to come before any key is opened: write() and the helpers under test then work on
        // this one file.
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        // The order matters, since a field's place here is the column index the tests use: ISN is
        // 0, DAT_SANEM 1 and KOPSUMMA 6. Names starting with DAT become date fields, DATUMS among
        // them, and the rest text.
        for (const char* f :
             {"ISN", "DAT_SANEM", "KLIENTS", "NR_PAVADZ", "PZ_SERIJA", "DAT_PAVADZ", "KOPSUMMA", "DATUMS"})
            t.defineField(QString::fromLatin1(f), QLatin1String(f).startsWith(QLatin1String("DAT"))
                                                      ? db::FieldType::DateTime
                                                      : db::FieldType::Text);
        t.open();
    }
    // A grid whose columns are the table's fields, in that order.
    std::unique_ptr<ui::Grid> grid(const QString& name) {
        auto g = std::make_unique<ui::Grid>(nullptr, name);
        g->bind(t);
        std::vector<ui::ColumnSpec> cols;
        // 50 is the design width that the layout test expects back once the stored layouts are
        // gone.
        for (int i = 0; i < t.fieldCount(); ++i)
            cols.push_back({t.fieldDef(i).name, {}, 50});
        g->setColumns(cols);
        return g;
    }
    // One character per column, 1 for visible, so that a whole state compares as a single string:
    // KOPSUMMA shown alone gives 00000010.
    static QString shown(const ui::Grid& g) {
        QString s;
        for (int c = 0; c < g.columnCount(); ++c)
            s += g.isColumnVisible(c) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // The key need not exist beforehand; tests call this on a registry that is still empty.
    void write(const QString& key, const QString& name, const QString& v) {
        reg::RegKey k;
        k.openKey(reg::root() + key, true);
        k.writeString(name, v);
    }
    testlib::TempDir tmp;
    db::MemTable t;
};

TEST_F(Izskats, GridLayoutsAreKeptAndForgotten) {
    {
        // Saving happens in an inner scope, so these grids are destroyed and the second pair can
        // get its layout only from the registry.
        auto g = grid(QStringLiteral("grdO_PAVADZ"));
        g->setColumnWidth(1, 140);
        SaglabatGridSetup(g.get());
        auto w = grid(QStringLiteral("grdPreces"));
        w->setWrapTitles(true);
        // Moves ISN from the first place to position 3, which the reloaded grid is asked about
        // below.
        w->header()->moveSection(0, 3);
        SaglabatGridKolonnas(w.get());
    }
    auto g = grid(QStringLiteral("grdO_PAVADZ"));
    IeladetGridSetup(g.get());
    EXPECT_EQ(g->columnWidth(1), 140);
    auto w = grid(QStringLiteral("grdPreces"));
    IeladetGridKolonnas(w.get());
    EXPECT_EQ(w->columnField(3), QStringLiteral("ISN"));

    // This key ends up holding an ordinary setting beside a window's Height and Width. The purge
    // must take the two sizes and leave the setting, so one name remains.
    write(QStringLiteral("\\ZovadeKlasif"), QStringLiteral("PardCenuZimjuSkaits"), QStringLiteral("0.0000"));
    {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), true);
        k.writeInteger(QStringLiteral("Height"), 700);
        k.writeInteger(QStringLiteral("Width"), 900);
    }
    DzestGridSetup();
    reg::RegKey k;
    // The key itself must outlive the purge and just hold no values.
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\GridSetup"), false));
    EXPECT_TRUE(k.valueNames().isEmpty());
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), false));
    EXPECT_EQ(k.valueNames(), QStringList{"PardCenuZimjuSkaits"});

    // A grid made after the purge finds no stored width, so the 140 saved above must not come
    // back.
    auto fresh = grid(QStringLiteral("grdO_PAVADZ"));
    IeladetGridSetup(fresh.get());
    // the design, widened only as far as its title needs
    EXPECT_EQ(fresh->columnWidth(1), std::max(50, fresh->header()->minimumTitleWidth(1)));
}

TEST_F(Izskats, VisibleFieldLists) {
    // One grid goes through all the calls, so a later call must also undo an earlier one: the
    // empty list hides KOPSUMMA and the last list has to show it again.
    auto g = grid(QStringLiteral("grdO_PAVADZ"));
    IeladetKolonnuRedzamibu(g.get(), 6, QStringLiteral("\\PavadzOrder"), QStringLiteral("SelLaukiO_PAVADZ"));
    EXPECT_EQ(shown(*g), QStringLiteral("11111111")); // no key: the design stays

    // the window's other settings written, its list not yet chosen: the design still stays, not
    // only the fixed columns (what a restart would otherwise leave of the user's columns)
    write(QStringLiteral("\\PavadzOrder"), QStringLiteral("Kartiba"), QString());
    IeladetKolonnuRedzamibu(g.get(), 6, QStringLiteral("\\PavadzOrder"), QStringLiteral("SelLaukiO_PAVADZ"));
    EXPECT_EQ(shown(*g), QStringLiteral("11111111"));
    // a list chosen empty: columns 1 to 5 counting from 1
    write(QStringLiteral("\\PavadzOrder"), QStringLiteral("SelLaukiO_PAVADZ"), QString());
    IeladetKolonnuRedzamibu(g.get(), 6, QStringLiteral("\\PavadzOrder"), QStringLiteral("SelLaukiO_PAVADZ"));
    // The argument 6 is the first column, counting from 1, that an empty list hides: five ones for
    // columns 1 to 5, then three zeros.
    EXPECT_EQ(shown(*g), QStringLiteral("11111000"));

    // Once the list holds names, the first five columns lose their fixed place and are hidden too
    // unless named. Names stand between bars and are matched whole.
    write(QStringLiteral("\\PavadzOrder"), QStringLiteral("SelLaukiO_PAVADZ"),
          QStringLiteral("|KOPSUMMA||DAT|"));
    IeladetKolonnuRedzamibu(g.get(), 6, QStringLiteral("\\PavadzOrder"), QStringLiteral("SelLaukiO_PAVADZ"));
    EXPECT_EQ(shown(*g), QStringLiteral("00000010")); // DAT is not DATUMS nor DAT_SANEM
}

TEST_F(Izskats, StyleIsReadAppliedAndStored) {
    // Reads the registry afresh at each call, so the checks see what was stored and not just what
    // was returned.
    auto stored = [] {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\Setup"), false);
        return k.readInteger(QStringLiteral("Style"));
    };
    // -1 asks for the stored style. With nothing stored the result is 0, and the style sheet of
    // style 0 is applied.
    EXPECT_EQ(UzstaditStilu(-1), 0); // first start: nothing stored
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(qApp->styleSheet(), SistemasStils());
    // Style 1 is Qt's windows style without a style sheet, so switching to it must also clear the
    // sheet that style 0 had set.
    EXPECT_EQ(UzstaditStilu(1), 1);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(UzstaditStilu(-2), 1); // only reads
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(UzstaditStilu(0), 0);
    EXPECT_EQ(qApp->styleSheet(), SistemasStils());
    qApp->setStyleSheet(QString());
}

TEST_F(Izskats, FontSizeReachesEveryOpenWindow) {
    UzstaditLoguIzskatu({11, false});
    auto a = new ui::Form(nullptr, QStringLiteral("TA"));
    auto label = new QLabel(QStringLiteral("x"), a);
    auto b = new QWidget;
    UzstaditFontu(a);
    // b is a bare QWidget, so the list of open windows isn't limited to ui::Form. Passing it twice
    // must still leave one entry.
    UzstaditFontu(b);
    UzstaditFontu(b);
    // The label was never passed to UzstaditFontu: it has to get the size through its parent.
    EXPECT_EQ(label->font().pointSize(), 11);
    EXPECT_TRUE(ui::openForms().contains(a) && ui::openForms().contains(b));
    EXPECT_EQ(ui::openForms().count(b), 1);
    // Changes the setting while both windows are open; MainitFontuVisamFormam then carries it to
    // them. a is deleted in between, so that pass must cope with a window that has left the list.
    UzstaditLoguIzskatu({15, false});
    delete a; // leaves the list
    EXPECT_FALSE(ui::openForms().contains(a));
    EXPECT_TRUE(ui::openForms().contains(b));
    MainitFontuVisamFormam();
    EXPECT_EQ(b->font().pointSize(), 15);
    delete b;
    EXPECT_FALSE(ui::openForms().contains(b));
    UzstaditLoguIzskatu({});
}

TEST_F(Izskats, RotatedFontAndWorkArea) {
    QFont f(QStringLiteral("DejaVu Sans"), 10);
    // The result is the angle in tenths of a degree, 90 giving 900. The font passed in is itself
    // made bold, while its size and family stay.
    EXPECT_EQ(PagrieztFontu(f, 90), 900);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.pointSize(), 10);
    EXPECT_EQ(f.family(), QStringLiteral("DejaVu Sans"));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(300, 200);
    w.move(10, -20);
    // 500 is the greatest width. 100 is the height kept free for the main window and has no effect
    // until the second look setting is true.
    IestatitFormasAugstumu(&w, 100, 500, 0);
    EXPECT_EQ(w.maximumHeight(), area.height());
    EXPECT_EQ(w.maximumWidth(), 500);
    EXPECT_EQ(w.pos().y(), 0); // only a negative top is corrected
    w.move(10, 40);
    IestatitFormasAugstumu(&w, 100, 500, 0);
    EXPECT_EQ(w.pos().y(), 40);

    UzstaditLoguIzskatu({12, true}); // work windows go below the main window
    // The upper limit for the top edge is now 100 instead of 0: a window at 40 is pushed down to
    // 100, while one at 150 is already below it and stays.
    IestatitFormasAugstumu(&w, 100, 500, 0);
    EXPECT_EQ(w.maximumHeight(), area.height() - 100);
    EXPECT_EQ(w.pos().y(), 100);
    w.move(10, 150);
    IestatitFormasAugstumu(&w, 100, 500, 0);
    EXPECT_EQ(w.pos().y(), 150);
    UzstaditLoguIzskatu({});
}

TEST(IzskatsDb, CyrillicFontFromSettings) {
    testlib::TestDatabase db;
    // An empty settings table is a valid case and gives 186. The flag is compared with case: T
    // gives 204, but t falls back to 186.
    db::Query(db.conn(), QStringLiteral("DELETE FROM N_ISI")).exec();
    EXPECT_EQ(IrKrievuFonts(db.conn()), 186);
    db::Query(db.conn(), QStringLiteral("INSERT INTO N_ISI (ISN, ISIRUSFONT) VALUES (1, 'T')")).exec();
    EXPECT_EQ(IrKrievuFonts(db.conn()), 204);
    db::Query(db.conn(), QStringLiteral("UPDATE N_ISI SET ISIRUSFONT = 't'")).exec();
    EXPECT_EQ(IrKrievuFonts(db.conn()), 186);
}

// The darkest pixel of a widget's rendering: its text.
static int tumsakais(const QImage& img) {
    // Starts from white, so an image without pixels gives 255. With dark text on a light ground,
    // greyed text gives a higher result.
    int m = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            m = std::min(m, qGray(img.pixel(x, y)));
    return m;
}

TEST_F(Izskats, DisabledCommandsLookDisabled) {
    UzstaditStilu(0);
    QWidget w;
    // The caption is the same on all three widgets, so a difference in the darkest pixel doesn't
    // come from different letters.
    auto* ieslegta = new QPushButton(QStringLiteral("Saglabāt"), &w);
    auto* izslegta = new QPushButton(QStringLiteral("Saglabāt"), &w);
    auto* teksts = new QLabel(QStringLiteral("Saglabāt"), &w);
    izslegta->move(0, 40);
    teksts->move(0, 80);
    izslegta->setEnabled(false);
    teksts->setEnabled(false);
    w.resize(200, 120);
    w.show();
    QApplication::processEvents();
    const int ieslegtaT = tumsakais(ieslegta->grab().toImage());
    // The margin of 60 grey levels asks for a difference one can see: if enabled text is at 20,
    // disabled text must be above 80.
    EXPECT_GT(tumsakais(izslegta->grab().toImage()), ieslegtaT + 60);
    EXPECT_GT(tumsakais(teksts->grab().toImage()), ieslegtaT + 60);

    QMenu menu;
    QAction* atvert = menu.addAction(QStringLiteral("Atvērt dokumentu"));
    QAction* dzest = menu.addAction(QStringLiteral("Atvērt dokumentu"));
    dzest->setEnabled(false);
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    // The menu is grabbed once and cut up by actionGeometry, so both entries come from the same
    // rendering.
    const QImage img = menu.grab().toImage();
    const int a = tumsakais(img.copy(menu.actionGeometry(atvert)));
    EXPECT_GT(tumsakais(img.copy(menu.actionGeometry(dzest))), a + 60);
    menu.close();
    qApp->setStyleSheet(QString());
}
