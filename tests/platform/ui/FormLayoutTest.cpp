#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A register as windows build it: a grid over its data, and nothing written about keeping either.
class TRegistrs : public ui::Form {
public:
    explicit TRegistrs(QWidget* owner = nullptr) : Form(owner, QStringLiteral("TRegistrs")) {
        dati = std::make_unique<db::MemTable>();
        dati->defineField(QStringLiteral("ISN"), db::FieldType::Integer);
        dati->defineField(QStringLiteral("GNOS"), db::FieldType::Text, 40);
        dati->defineField(QStringLiteral("CENA"), db::FieldType::Real);
        dati->open();
        auto* l = new QVBoxLayout(this);
        grid = new ui::Grid(this, QStringLiteral("grdRegistrs"));
        l->addWidget(grid);
        grid->setColumns({{"GNOS", "Nosaukums", 120}, {"CENA", "Cena", 60}, {"ISN", "Iekšējais Nr.", 50}});
        grid->bind(*dati);
        resize(420, 260);
    }
    // as registers do: their data goes before the form base does
    ~TRegistrs() override {
        grid->setModel(nullptr);
        dati.reset();
    }
    std::unique_ptr<db::MemTable> dati;
    ui::Grid* grid;
};

struct FormLayout : ::testing::Test {
    void SetUp() override { reg::setFile(tmp.file(QStringLiteral("reg.ini"))); }
    static QString stored(const QString& key, const QString& value) {
        reg::RegKey k;
        if (!k.openKey(reg::root() + key, false) || !k.valueExists(value)) return {};
        return k.readString(value);
    }
    testlib::TempDir tmp;
};

} // namespace

TEST(FitIntoScreen, NeverOffTheScreen) {
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        QRect in, out;
    } cases[] = {
        {{100, 50, 600, 400}, {100, 50, 600, 400}},     // inside: as it was
        {{5000, 3000, 600, 400}, {680, 400, 600, 400}}, // left on a larger screen beyond this one
        {{-900, -50, 600, 400}, {0, 0, 600, 400}},
        {{200, 100, 1920, 1080}, {0, 0, 1280, 800}}, // larger than the screen
        {{1000, 700, 600, 400}, {680, 400, 600, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::fitIntoScreen(c.in, screen), c.out) << c.in.x() << "," << c.in.y();
        EXPECT_TRUE(screen.contains(ui::fitIntoScreen(c.in, screen)));
    }
}

// Closed and shown again in a new run, the window is where it was left, its grid as arranged; the
// window wrote nothing of it itself.
TEST_F(FormLayout, SizePlaceAndGridKeptAcrossRuns) {
    QString arranged;
    {
        TRegistrs f;
        f.show();
        f.resize(500, 300);
        f.move(40, 30);
        f.grid->header()->moveSection(2, 0); // ISN first
        f.grid->setColumnWidth(0, 200);      // GNOS
        f.grid->setColumnVisible(2, false);  // CENA, now third
        arranged = f.grid->layoutText();
        f.close();
        EXPECT_EQ(stored(QStringLiteral("\\GridSetup"), QStringLiteral("grdRegistrs")), arranged);
    }
    {
        TRegistrs f;
        f.show();
        EXPECT_EQ(f.size(), QSize(500, 300));
        EXPECT_EQ(f.pos(), QPoint(40, 30));
        EXPECT_EQ(f.grid->layoutText(), arranged);
        EXPECT_EQ(f.grid->columnField(0), QStringLiteral("ISN"));
        EXPECT_FALSE(f.grid->isColumnVisible(2));
        // the program ends with the window open: written as it is destroyed, after the window has
        // let go of its data
        f.grid->setColumnVisible(2, true);
        arranged = f.grid->layoutText();
        f.resize(460, 280);
    }
    EXPECT_EQ(stored(QStringLiteral("\\GridSetup"), QStringLiteral("grdRegistrs")), arranged);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\FormSetup\\TRegistrs"), false));
    EXPECT_EQ(k.readInteger(QStringLiteral("Width")), 460);
    EXPECT_EQ(k.readInteger(QStringLiteral("Height")), 280);
}

// One grid showing one table or another keeps a layout for each under a name of its own.
TEST_F(FormLayout, AGridKeepsALayoutPerTableUnderItsLayoutName) {
    {
        TRegistrs f;
        f.grid->setLayoutName(QStringLiteral("grdRegistrs_N_BANKAS"));
        f.show();
        f.grid->setColumnWidth(0, 230);
        f.close();
    }
    EXPECT_FALSE(stored(QStringLiteral("\\GridSetup"), QStringLiteral("grdRegistrs_N_BANKAS")).isEmpty());
    EXPECT_TRUE(stored(QStringLiteral("\\GridSetup"), QStringLiteral("grdRegistrs")).isEmpty());
    TRegistrs f;
    f.show();
    EXPECT_EQ(f.grid->columns()[0].width, 120); // another table: the designed width
    f.grid->setLayoutName(QStringLiteral("grdRegistrs_N_BANKAS"));
    f.grid->restoreLayout();
    EXPECT_EQ(f.grid->columns()[0].width, 230);
}

// A window made but never shown keeps its hands off what the user stored.
TEST_F(FormLayout, WindowNeverShownWritesNothing) {
    {
        TRegistrs f;
        f.show();
        f.grid->setColumnWidth(0, 210);
        f.resize(480, 290);
    }
    const QString kept = stored(QStringLiteral("\\GridSetup"), QStringLiteral("grdRegistrs"));
    ASSERT_FALSE(kept.isEmpty());
    { TRegistrs f; }
    EXPECT_EQ(stored(QStringLiteral("\\GridSetup"), QStringLiteral("grdRegistrs")), kept);
    TRegistrs f;
    f.show();
    EXPECT_EQ(f.size(), QSize(480, 290));
    EXPECT_EQ(f.grid->columns()[0].width, 210);
}

// A place stored on a larger screen, a size larger than this one, or a damaged value: the window
// comes up whole on this screen.
TEST_F(FormLayout, RestoredGeometryFitsTheScreen) {
    QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_TRUE(s);
    const QRect avail = s->availableGeometry();
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\FormSetup\\TRegistrs"), true));
        k.writeInteger(QStringLiteral("Left"), avail.right() + 3000);
        k.writeInteger(QStringLiteral("Top"), -500);
        k.writeInteger(QStringLiteral("Width"), avail.width() + 700);
        k.writeInteger(QStringLiteral("Height"), 250);
    }
    {
        TRegistrs f;
        f.show();
        EXPECT_TRUE(avail.contains(f.frameGeometry())) << f.x() << "," << f.y() << " " << f.width();
        EXPECT_EQ(f.height(), 250);
    }
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\FormSetup\\TRegistrs"), true));
        k.writeString(QStringLiteral("Width"), QStringLiteral("plats"));
    }
    TRegistrs f;
    f.show();
    EXPECT_TRUE(avail.contains(f.frameGeometry()))
        << f.x() << "," << f.y() << " " << f.width() << "x" << f.height() << " in " << avail.width() << "x"
        << avail.height();
}

// A window that kept its size under a key of its own keeps it there: what users stored counts.
TEST_F(FormLayout, OwnGeometryKeyReadsWhatUsersStored) {
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), true));
        k.writeInteger(QStringLiteral("Height"), 270);
        k.writeInteger(QStringLiteral("Width"), 510);
    }
    {
        TRegistrs f;
        f.setGeometryKey(QStringLiteral("\\ZovadeKlasif"));
        f.show();
        EXPECT_EQ(f.size(), QSize(510, 270));
        f.resize(520, 280);
        f.close();
    }
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), false));
    EXPECT_EQ(k.readInteger(QStringLiteral("Width")), 520);
    EXPECT_EQ(k.readInteger(QStringLiteral("Height")), 280);
    EXPECT_FALSE(k.keyExists(reg::root() + QStringLiteral("\\FormSetup\\TRegistrs")));
}

// A window that keeps its own size gets back only its place: its size, even one wider than the
// screen, stays its own (the title bar brought onto the screen), and closing it writes the place alone.
TEST_F(FormLayout, OwnSizeGetsOnlyItsPlaceBack) {
    QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_TRUE(s);
    const QRect avail = s->availableGeometry();
    const QString key = reg::root() + QStringLiteral("\\FormSetup\\TRegistrs");
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(key, true));
        k.writeInteger(QStringLiteral("Left"), avail.left() + 10);
        k.writeInteger(QStringLiteral("Top"), avail.top() + 20);
        k.writeInteger(QStringLiteral("Width"), 300);
        k.writeInteger(QStringLiteral("Height"), 200);
    }
    {
        TRegistrs f;
        f.keepOwnSize();
        f.resize(avail.width() + 200, 240);
        f.show();
        EXPECT_EQ(f.size(), QSize(avail.width() + 200, 240));
        EXPECT_EQ(f.pos(), QPoint(avail.left(), avail.top() + 20));
        f.move(avail.left() + 5, avail.top() + 30);
        f.close();
    }
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(key, false));
    EXPECT_EQ(k.readInteger(QStringLiteral("Left")), avail.left() + 5);
    EXPECT_EQ(k.readInteger(QStringLiteral("Top")), avail.top() + 30);
    EXPECT_EQ(k.readInteger(QStringLiteral("Width")), 300);
    EXPECT_EQ(k.readInteger(QStringLiteral("Height")), 200);
}
