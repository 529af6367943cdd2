/*
 * Checks how a commission text is split into names and members, and how a transfer's other
 * information travels with its header save. The first test works on one plain string. The second
 * saves the same header twice through ParvSaglabatGalvu, first as loaded and then with Citas
 * filled in, and reads the row back after each save.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/parvietosana/ParvVide.h"

namespace {

TEST(ParvKomisijas, NamesAndMembers) {
    // Line ends are mixed on purpose: B's line closes with a carriage return and a line feed, and
    // its member must come out without the carriage return.
    const QString t = QStringLiteral("Komisija A|Vadītājs|Grāmatvede\nB|Noliktavas pārzinis\r\nPēdējā|X|Y");
    EXPECT_EQ(ParvKomisijas(t), (QStringList{"Komisija A", "B", "Pēdējā"}));
    struct Gadijums {
        QString nosaukums;
        QStringList locekli;
    };
    // A name that is not in the text and an empty name both give an empty list.
    const Gadijums g[] = {
        {"Komisija A", {"Vadītājs", "Grāmatvede"}},
        {"B", {"Noliktavas pārzinis"}},
        {"Pēdējā", {}}, // the last line without its line feed
        {"Nav", {}},
        {"", {}},
    };
    for (const Gadijums& x : g)
        EXPECT_EQ(ParvKomisijasLocekli(t, x.nosaukums), x.locekli) << x.nosaukums.toStdString();
    EXPECT_EQ(ParvKomisijas(QString()), QStringList());
}

class ParvCitasZinasTest : public ParvVide {};

// The other information is saved with the header; unticking the sold box drops the sale's link, and
// a header saved without the window keeps it.
TEST_F(ParvCitasZinasTest, SavedWithTheHeaderAndTheSoldLinkDropped) {
    const int t = galva();
    izpildit(QStringLiteral("UPDATE O_PARPAV SET ISPAVOUT = 55, KOMENTARS = 'vecs' WHERE ISN = :T"),
             {{"T", t}});
    commit();
    // The header is loaded after the update and serves both saves, so the first one runs with
    // Citas still as loaded.
    ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(d), t);
    ASSERT_TRUE(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), g, {}, [] {
                    return PZNumuraIzvele::Paturet;
                }).Vertiba == 1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT ISPAVOUT FROM O_PARPAV WHERE ISN = :T"), {{"T", t}}), 55);

    ParvCitasZinas z = ParvLasitCitasZinas(d, t);
    EXPECT_TRUE(z.IzrakstitaVisa);
    EXPECT_EQ(z.Komentars, QStringLiteral("vecs"));
    z.IzrakstitaVisa = false;
    z.AlkPz = true;
    z.RekvizitiFrom = 3;
    z.Komentars = QStringLiteral("jauns");
    z.NorakstKomis = QStringLiteral("Vadītājs\nGrāmatvede");
    z.PrecDeb = QStringLiteral("2310");
    z.IeppvnK = QStringLiteral("5721");
    // From here the save has other information to write. The 55 that survived the first save must
    // now give way, because IzrakstitaVisa went from true to false.
    g.Citas = z;
    ASSERT_EQ(ParvSaglabatGalvu(GalvenaisSavienojums(d), d.LietotajaDati(), g, {},
                                [] { return PZNumuraIzvele::Paturet; })
                  .Vertiba,
              1);
    const ParvCitasZinas pec = ParvLasitCitasZinas(d, t);
    EXPECT_FALSE(pec.IzrakstitaVisa);
    EXPECT_TRUE(pec.AlkPz);
    EXPECT_FALSE(pec.PzBlok);
    EXPECT_EQ(pec.RekvizitiFrom, 3);
    EXPECT_EQ(pec.Komentars, QStringLiteral("jauns"));
    EXPECT_EQ(pec.NorakstKomis, QStringLiteral("Vadītājs\nGrāmatvede"));
    EXPECT_EQ(pec.PrecDeb + pec.IeppvnK, QStringLiteral("23105721"));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT ISPAVOUT FROM O_PARPAV WHERE ISN = :T"), {{"T", t}}), 0);
}

} // namespace
