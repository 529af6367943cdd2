/*
 * Checks how the text of a user's rights decides which items of the main window can be used. The
 * helpers turn menu items into sets of object names, so the tests compare whole sets and notice an
 * item too many as well as one missing. Items that no right controls are found by making the
 * window with an empty text, and they are subtracted before a rights text is judged. One test also
 * compares the menu with IrTiesibas, so that both read the same text alike.
 */
#include "common/data/Tiesibas.h"
#include "GalvenaisFixture.h"
#include "common/data/Lietotajs.h"
#include <QMenu>
#include <QSet>

namespace {

// Asks the rights check and not isEnabled, because an item can be allowed and still be grey for
// another reason.
QSet<QString> atlautie(const TMainForm& f) {
    QSet<QString> s;
    for (const QAction* a : f.VisiItems())
        if (TMainForm::TiesibasAtlauj(a)) s.insert(a->objectName());
    return s;
}

QSet<QString> kopa(std::initializer_list<const char*> v) {
    QSet<QString> s;
    for (const char* n : v)
        s.insert(QString::fromLatin1(n));
    return s;
}

} // namespace

TEST_F(GalvenaisLogsTest, AdminReachesEveryItemPrestashopIncluded) {
    TMainForm& f = Forma();
    // The left side is a set of names, so equality also needs every item to have a name of its
    // own; two items sharing one would make the set smaller.
    EXPECT_EQ(atlautie(f).size(), int(f.VisiItems().size()));
    EXPECT_TRUE(f.Item("PrestashopWWW")->isVisible());
    // items with their own handlers are usable at once, and every exchange window has landed
    EXPECT_TRUE(f.Item("Saglabtoaiuplatumudzana1")->isEnabled());
    EXPECT_TRUE(f.Item("Formuredaktors1")->isEnabled());
    EXPECT_TRUE(f.Item("Atskaitesparprecm1")->isEnabled());
    EXPECT_TRUE(f.Item("DatuapmaiaarD3651")->isEnabled());
    EXPECT_TRUE(f.Item("btInfoPanelis")->isEnabled());
    EXPECT_TRUE(f.Item("Apmaksa1")->isEnabled());
    EXPECT_TRUE(f.Item("btApmaksa")->isEnabled());
}

TEST_F(GalvenaisLogsTest, EmptyRightsLeaveOnlyTheUncontrolledItems) {
    TMainForm& f = Forma("JANIS", "");
    const QSet<QString> brivie = atlautie(f);
    // what no right controls
    for (const char* n : {"Beigtdarbu1", "spBeigtDarbu", "spMimimizet", "btMemoryZovade", "Parsistmu1",
                          "Jaunumi1", "InformcijauzTOLVERN1", "Konfigurana1"})
        EXPECT_TRUE(brivie.contains(n)) << n;
    for (const char* n :
         {"Zovade1", "btZovadeUnGrupas", "Saglabtoaiuplatumudzana1", "Preusaraksts1", "Infopanelis1"})
        EXPECT_FALSE(brivie.contains(n)) << n;
    EXPECT_FALSE(f.Item("PrestashopWWW")->isVisible());
    EXPECT_FALSE(f.Item("Saglabtoaiuplatumudzana1")->isEnabled());
    EXPECT_TRUE(f.Item("Beigtdarbu1")->isEnabled());
    // no right disables a submenu: it is grey only while nothing in it can be chosen
    for (const char* n :
         {"Klasifikatori1", "Brvsformasatskaites1", "Datueksports1", "Datuapmaia1", "Manasizvlnes1"}) {
        // Separators and hidden items do not count as a choice. The submenu must be enabled
        // exactly when at least one entry can be chosen, so the expected value is worked out from
        // its entries.
        bool kads = false;
        for (QAction* a : f.Item(n)->menu()->actions())
            kads = kads || (!a->isSeparator() && a->isVisible() && a->isEnabled());
        EXPECT_EQ(f.Item(n)->isEnabled(), kads) << n;
    }
    EXPECT_TRUE(f.Item("Manasizvlnes1")->isEnabled());
}

struct TiesibuGadijums {
    const char* tiesibas;
    QSet<QString> atlauj;
};

class TiesibuTabula : public GalvenaisLogsTest, public ::testing::WithParamInterface<TiesibuGadijums> {};

TEST_P(TiesibuTabula, RightsTextEnablesExactlyTheMappedItems) {
    // Holds names and not pointers to items, so it stays usable after the next window is made.
    QSet<QString> brivie;
    { brivie = atlautie(Forma("JANIS", "")); }
    TMainForm& f = Forma("JANIS", QString::fromLatin1(GetParam().tiesibas));
    // Only what the text adds is compared. For 00_FFFT the difference must be exactly Zovade1 and
    // btZovadeUnGrupas, so one T among the letters is enough, whichever place it has.
    EXPECT_EQ(atlautie(f) - brivie, GetParam().atlauj);
    EXPECT_FALSE(f.Item("PrestashopWWW")->isVisible());
}

// Sections may follow one another with no separator, and the letters may be fewer than four, as in
// 01_FT. A code with only F adds nothing, like 77 in the long text. Codes that control no item,
// like !Z, are passed over without spoiling the sections after them.
INSTANTIATE_TEST_SUITE_P(
    Gadijumi, TiesibuTabula,
    ::testing::Values(
        TiesibuGadijums{"00_FFFF", {}}, TiesibuGadijums{"00_FFFT", kopa({"Zovade1", "btZovadeUnGrupas"})},
        TiesibuGadijums{"00_FFFF01_FT", kopa({"Klienti1", "btKlienti"})},
        TiesibuGadijums{"!Z_TTTT98_TTTT", {}}, TiesibuGadijums{"63_TFFF", kopa({"Prvietoanaspavadzmes1"})},
        TiesibuGadijums{"11_TFFF18_FTFF!(_FFTF77_FFFF",
                        kopa({"Pavadzmjureistrcija1", "btSanemsana", "Pavadzmjuizrakstana1", "SpIzrakstisana",
                              "Infopanelis1", "btInfoPanelis"})},
        TiesibuGadijums{"49_TTTT45_TFFF!0_FTFF",
                        kopa({"Papildusgrupa11", "Autotransportsunoferi1", "Veikalutkli1"})},
        // codes compare whole and case-sensitively
        TiesibuGadijums{"!v_TTTT0_TTTT", {}}, TiesibuGadijums{"!V_TTTT", kopa({"WooCommerceWWWveikalus"})}));

// The menu and the rights check read one text alike, whatever its shape: a code's items are enabled
// exactly when the check gives the code in some kind.
TEST_F(GalvenaisLogsTest, MenuAndRightsCheckReadTheSameRights) {
    const struct {
        const char* kods;
        const char* izvelne;
    } kodi[] = {{"00", "Zovade1"}, {"01", "Klienti1"}, {"17", "Pasutijumi1"}, {"12", "Apmaksa1"}};
    // The same rights are written with no separator, with a bar and with commas, one of them
    // trailing; the last text ends in a section of a single letter.
    for (const char* teksts :
         {"01_TFFF17_TFFF", "01_TFFF|17_TFFF", "01_TFFF,17_TFFF,", "00_FFFF01_FT", "12_FFFF17_FTFF01_T"}) {
        SCOPED_TRACE(teksts);
        TMainForm& f = Forma("JANIS", QString::fromLatin1(teksts));
        Lietotajs l;
        l.LietotajaVards = QStringLiteral("JANIS");
        l.LietotajaTiesibas = QString::fromLatin1(teksts);
        for (const auto& k : kodi) {
            bool dots = false;
            // The menu has one state per item while the check answers for one kind at a time, so
            // the four answers are joined with OR. The expected value comes from the check itself:
            // the test proves that the two agree.
            for (int veids = 0; veids < 4; ++veids)
                dots = dots || IrTiesibas(l, QString::fromLatin1(k.kods), veids);
            EXPECT_EQ(TMainForm::TiesibasAtlauj(f.Item(k.izvelne)), dots) << k.kods;
        }
    }
}

TEST_F(GalvenaisLogsTest, ARightEnablesAWiredWindowAndItsButton) {
    Vadit("Apmaksa1");
    TMainForm& f = Forma("JANIS", "12_TFFF");
    EXPECT_TRUE(f.Item("Apmaksa1")->isEnabled());
    EXPECT_TRUE(f.Item("btApmaksa")->isEnabled());
    // The text holds only code 12, so an item outside that right must stay disabled.
    EXPECT_FALSE(f.Item("Prvietoana1")->isEnabled());
    // An ordinary item without its right stays visible, unlike PrestashopWWW, which is hidden from
    // such users.
    EXPECT_TRUE(f.Item("Saglabtoaiuplatumudzana1")->isVisible());
}
