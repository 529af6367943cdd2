/*
 * Tests the editing of filter rows and the storing of report settings. The grid cases build a
 * BrevnikStavoklis by hand, run one editing call on it and compare the rows, flattened to words by
 * Kolonna1, together with the cursor index. The settings test keeps its registry in a temporary
 * file, so what RakstitIestatijumus stores is what the next LasitIestatijumus reads. Its steps
 * change the same stored key one after another and must keep their order.
 */
#include "tests/reports/brevnik/BrevnikFixture.h"
#include <functional>

using namespace brevniks;

namespace {

// Fills the field, rec, operator and value, which sets the row apart from a default FiltraRinda,
// the empty row of these cases.
FiltraRinda Nosacijums(const QString& lauks, const QString& vertiba = QStringLiteral("1")) {
    FiltraRinda f;
    f.lauks = lauks;
    f.rec = std::make_shared<MyRec>();
    f.izteiksme = QStringLiteral("Vienāds");
    f.piemers = vertiba;
    return f;
}

// A marker row is told by its izteiksme alone; other rows give their lauks, which is empty for an
// empty row. So {A, OR marker, empty row} becomes "A", "VAI", "".
QStringList Kolonna1(const BrevnikStavoklis& s) {
    QStringList out;
    for (const FiltraRinda& r : s.filtrs)
        out << (r.izteiksme == kVaiMarkieris      ? QStringLiteral("VAI")
                : r.izteiksme == kAtverMarkieris  ? QStringLiteral("(")
                : r.izteiksme == kAizverMarkieris ? QStringLiteral(")")
                                                  : r.lauks);
    return out;
}

TEST(FiltraTikls, OperatorsByTypeAndTheBracketTheButtonInserts) {
    EXPECT_EQ(Operatori(QStringLiteral("C")).size(), 4);
    EXPECT_EQ(Operatori(QStringLiteral("N")).size(), 8);
    EXPECT_EQ(Operatori(QStringLiteral("D")), Operatori(QStringLiteral("X")));
    BrevnikStavoklis s;
    EXPECT_EQ(NakamaIekava(s), kAtverMarkieris);
    // Two opening brackets against one closing leave one open, so a closing one is due; after the
    // change below it is one against two and an opening one is due. Both grids end in a closing
    // bracket, so the last row alone cannot decide.
    s.filtrs = {FiltraRinda{}, FiltraRinda{}, FiltraRinda{}};
    s.filtrs[0].izteiksme = kAtverMarkieris;
    s.filtrs[1].izteiksme = kAtverMarkieris;
    s.filtrs[2].izteiksme = kAizverMarkieris;
    EXPECT_EQ(NakamaIekava(s), kAizverMarkieris);
    s.filtrs[1].izteiksme = kAizverMarkieris;
    EXPECT_EQ(NakamaIekava(s), kAtverMarkieris);
}

TEST(FiltraTikls, MarkerRowsDeletingAndTheFreeRow) {
    struct Gadijums {
        const char* nosaukums;
        std::vector<FiltraRinda> rindas;
        // Zero-based cursor row before the action. The action receives a copy by reference and may
        // move it; tekosaPec is where it must end up.
        int tekosa;
        std::function<void(BrevnikStavoklis&, int&)> darbiba;
        QStringList sagaidams;
        int tekosaPec;
    };
    const FiltraRinda tuksa{};
    // An inserted marker takes the cursor's index: with {A, B, empty} and cursor 1, the OR lands
    // at 1, B moves to 2 and the grid has four rows. With {A, empty, B, empty} the count stays
    // four, so the result ends in B without a free row.
    const std::vector<Gadijums> gadijumi = {
        {"OR on the last, empty row moves it down",
         {Nosacijums("A"), tuksa},
         1,
         [](BrevnikStavoklis& s, int& t) { IevietotMarkieri(s, t, kVaiMarkieris); },
         {"A", "VAI", ""},
         1},
        {"OR on a condition row pushes it down and the grid grows",
         {Nosacijums("A"), Nosacijums("B"), tuksa},
         1,
         [](BrevnikStavoklis& s, int& t) { IevietotMarkieri(s, t, kVaiMarkieris); },
         {"A", "VAI", "B", ""},
         1},
        {"an empty condition row in the middle is taken for the bracket",
         {Nosacijums("A"), tuksa, Nosacijums("B"), tuksa},
         1,
         [](BrevnikStavoklis& s, int& t) { IevietotMarkieri(s, t, kAtverMarkieris); },
         {"A", "(", "", "B"},
         1},
        {"delete on the last row does nothing",
         {Nosacijums("A"), tuksa},
         1,
         [](BrevnikStavoklis& s, int& t) { DzestFiltru(s, t); },
         {"A", ""},
         1},
        {"delete on the first row keeps the cursor there",
         {Nosacijums("A"), Nosacijums("B"), tuksa},
         0,
         [](BrevnikStavoklis& s, int& t) { DzestFiltru(s, t); },
         {"B", ""},
         0},
        {"delete below the first row moves the cursor up",
         {Nosacijums("A"), Nosacijums("B"), tuksa},
         1,
         [](BrevnikStavoklis& s, int& t) { DzestFiltru(s, t); },
         {"A", ""},
         0},
        {"a stored value adds a free row",
         {Nosacijums("A")},
         0,
         [](BrevnikStavoklis& s, int&) { PievienotFiltraRindu(s); },
         {"A", ""},
         0},
        {"an empty last row is already free",
         {Nosacijums("A"), tuksa},
         0,
         [](BrevnikStavoklis& s, int&) { PievienotFiltraRindu(s); },
         {"A", ""},
         0},
        {"an OR row without a value stops the adding",
         {Nosacijums("A"), FiltraRinda{{}, nullptr, kVaiMarkieris, {}}, Nosacijums("B")},
         2,
         [](BrevnikStavoklis& s, int&) { PievienotFiltraRindu(s); },
         {"A", "VAI", "B"},
         2},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        BrevnikStavoklis s;
        s.filtrs = g.rindas;
        int t = g.tekosa;
        g.darbiba(s, t);
        EXPECT_EQ(Kolonna1(s), g.sagaidams);
        EXPECT_EQ(t, g.tekosaPec);
    }
}

class IestatijumuTests : public ::testing::Test {
protected:
    // tmp is constructed with the fixture, before SetUp runs, so the file path is ready here. The
    // first reading in the test relies on this file holding no key yet.
    void SetUp() override { reg::setFile(tmp.file(QStringLiteral("reg.ini"))); }
    testlib::TempDir tmp;
};

TEST_F(IestatijumuTests, TheFourteenValuesComeBackAndAMissingIntegerEndsTheReading) {
    BrevnikIestatijumi i;
    QString kluda;
    EXPECT_FALSE(LasitIestatijumus(i, &kluda)); // no key: the defaults stay
    i.sumNosac = 1;
    i.sumStarpsumma = true;
    // The outer spaces must survive the round trip, as the value read back is compared with this
    // untrimmed text.
    i.virsraksts1 = QStringLiteral(" Pārdošana ");
    i.virsraksts3 = QStringLiteral("3");
    i.paraksts1 = QStringLiteral("Grāmatvede");
    i.vardsDBF = QStringLiteral("atskaite.XLSX");
    i.atskDBF = 1;
    i.decimalzimes = QStringLiteral("3");
    i.lapasFormats = 1;
    i.saveKatalogs = QStringLiteral("/home/janis/atskaites/a.BRV");
    i.height = 700;
    i.width = 900;
    i.izveletieLaukiHeight = 230;
    RakstitIestatijumus(i);
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(BrevnikAtslega(), false));
        // Thirteen fields are assigned above but fourteen names are stored, so a field left alone
        // is written too. A new setting changes this count.
        EXPECT_EQ(r.valueNames().size(), 14);
    }
    BrevnikIestatijumi l;
    EXPECT_TRUE(LasitIestatijumus(l, &kluda));
    EXPECT_TRUE(kluda.isEmpty());
    EXPECT_EQ(l.sumNosac, 1);
    EXPECT_TRUE(l.sumStarpsumma);
    EXPECT_EQ(l.virsraksts1, i.virsraksts1);
    EXPECT_EQ(l.paraksts1, i.paraksts1);
    EXPECT_EQ(l.vardsDBF, i.vardsDBF);
    EXPECT_EQ(l.atskDBF, 1);
    EXPECT_EQ(l.decimalzimes, QStringLiteral("3"));
    EXPECT_EQ(l.lapasFormats, 1);
    EXPECT_EQ(l.saveKatalogs, i.saveKatalogs);
    EXPECT_EQ(l.height, 700);
    EXPECT_EQ(l.izveletieLaukiHeight, 230);

    // a low panel height is raised; a missing AtskDBF ends the reading after the texts before it
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(BrevnikAtslega(), false));
        r.writeInteger(QStringLiteral("IzveletieLaukiHeight"), 100);
        r.deleteValue(QStringLiteral("AtskDBF"));
    }
    // A new object, so that fields the reading does not reach show their defaults and not values
    // from the earlier reading.
    BrevnikIestatijumi d;
    EXPECT_TRUE(LasitIestatijumus(d, &kluda));
    // A reading cut short still returns true and reports through kluda; false is the answer when
    // the key itself is absent.
    EXPECT_FALSE(kluda.isEmpty());
    EXPECT_EQ(d.vardsDBF, i.vardsDBF);
    EXPECT_EQ(d.atskDBF, 0);
    // The folder is read after AtskDBF, so it stays empty although it is still stored.
    EXPECT_TRUE(d.saveKatalogs.isEmpty());
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(BrevnikAtslega(), false));
        r.writeInteger(QStringLiteral("AtskDBF"), 2);
    }
    // Still holds the message of the cut reading; cleared so that the check below speaks for the
    // next reading alone.
    kluda.clear();
    EXPECT_TRUE(LasitIestatijumus(d, &kluda));
    EXPECT_TRUE(kluda.isEmpty());
    // The stored 100 lies under the lowest height and comes back as 220, while the 230 stored
    // earlier came back unchanged.
    EXPECT_EQ(d.izveletieLaukiHeight, 220);
}

} // namespace
