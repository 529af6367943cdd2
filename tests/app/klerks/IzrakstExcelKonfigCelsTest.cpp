/*
 * Runs the register's column-number dialog twice and reads the saved numbers back through
 * LasitIzrXlsKolonnas. The first run is refused once, corrected in the same window and saved. The
 * second run shows what was stored, then changes a number and closes without saving, so the last
 * read proves that the stored value was left alone.
 */
#include "KlerkaFixture.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include <QAction>

// The spreadsheet column numbers from the register's "Parametri": 1 to 12 before the first save, a
// refusal of equal article and quantity columns, and after the save the saved numbers, a comment
// column of 0 shown as 0.
TEST_F(KlerkaDiena, SalesSpreadsheetColumnsConfigured) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Parametri"), QStringLiteral("EXCEL faila konfigurēšana")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        EXPECT_EQ(d.text(QStringLiteral("Pavadzīmes datuma kolonnas Nr")), QStringLiteral("1"));
        EXPECT_EQ(d.text(QStringLiteral("Zovade komentāra kolonnas Nr")), QStringLiteral("12"));
        // 10 is the number the quantity column still has from the defaults, so this entry makes
        // the two columns clash.
        d.type(QStringLiteral("Zovade artikula kolonnas Nr"), QStringLiteral("10"));
        d.press(QStringLiteral("Saglabāt"));
        EXPECT_EQ(klerks.shown().last(),
                  QStringLiteral("Artikula kolonna nevar būt vienāda ar daudzuma kolonnu !!!"));
        // After the refusal the window stays open with the focus back on the article field, so the
        // script can correct the entry and save again.
        EXPECT_EQ(d.widget()->focusWidget()->objectName(), QStringLiteral("edArtikuls"));
        d.type(QStringLiteral("Zovade artikula kolonnas Nr"), QStringLiteral("3"));
        // The price column gets the same 3 as the article column. The save accepts this: the
        // refusal concerns the article and quantity pair.
        d.type(QStringLiteral("Zovade cenas bez PVN kol. Nr"), QStringLiteral("3"));
        d.type(QStringLiteral("Zovade komentāra kolonnas Nr"), QStringLiteral("0"));
        // A letter is no column number. It does not block the save, and the series column reads
        // back as 0.
        d.type(QStringLiteral("Pavadzīmes sērijas kolonnas Nr"), QStringLiteral("c"));
        d.press(QStringLiteral("Saglabāt"));
    });
    a->trigger();
    // One message in total, the refusal: the second save went through without a word.
    EXPECT_EQ(klerks.shown().size(), 1);
    const IzrXlsKolonnas k = LasitIzrXlsKolonnas();
    EXPECT_EQ(k.Artikuls, 3);
    EXPECT_EQ(k.Cena, 3);
    EXPECT_EQ(k.Komentars, 0);
    EXPECT_EQ(k.Serija, 0);
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(d.text(QStringLiteral("Zovade artikula kolonnas Nr")), QStringLiteral("3"));
        EXPECT_EQ(d.text(QStringLiteral("Zovade komentāra kolonnas Nr")), QStringLiteral("0"));
        EXPECT_EQ(d.text(QStringLiteral("Pavadzīmes sērijas kolonnas Nr")), QStringLiteral("0"));
        d.type(QStringLiteral("Zovade artikula kolonnas Nr"), QStringLiteral("7"));
        // Closing without "Saglabāt" drops the typed 7, so the read after the dialog still gives
        // 3.
        d.press(QStringLiteral("Aizvērt"));
    });
    a->trigger();
    EXPECT_EQ(LasitIzrXlsKolonnas().Artikuls, 3);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
