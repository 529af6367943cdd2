/*
 * Tests the report hub as a window: its start values, what it reads from and writes to its
 * registry key, the approval lock of a restricted user, and the walk over its fifteen tabs.
 * Registry values are planted before GetAtskZovade is first called, because the new hub takes them
 * over then, and the save is provoked by deleting it. Tests that run a report start from Hubs,
 * which sets March 2024, and read the handed options back from the recording forms. Between tests
 * the fixture deletes the hub through its global pointer.
 */
#include "tests/reports/atskzovade/AtskZovadeFixture.h"

#include "tests/testlib/TuretaDiena.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtskZovade");

// The hub comes straight from GetAtskZovade, since Hubs would overwrite the two period dates
// checked here. The default period is the whole current month: for a day in February 2024 it runs
// from the 1st to the 29th.
TEST_F(AtskZovadeTests, FirstStartAsDesigned) {
    const testlib::TuretaDiena diena;
    TAtskZovade* h = GetAtskZovade(nullptr, &testlib::PieslegtaSesija);
    const QDate sodien = core::today();
    EXPECT_EQ(h->DatumsNo->date(), QDate(sodien.year(), sodien.month(), 1));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    EXPECT_EQ(h->dtPardAtskPasutNo->date(), QDate(sodien.year(), 1, 1));
    EXPECT_EQ(h->SertDatumsNo->date(), QDate(1900, 1, 1));
    EXPECT_EQ(h->SertDatumsLidz->date(), QDate(3000, 12, 31));
    EXPECT_EQ(h->shZimjuSkaits->text(), QStringLiteral("Pārdošanas cenas formāts : 0.000000"));
    EXPECT_EQ(h->shArtikNrMinAtl->text(), QStringLiteral("1"));
    EXPECT_EQ(h->rdApstPrKartina->itemIndex(), 1);
    EXPECT_EQ(h->Lappuses->currentWidget(), h->ApgrAtskaite);
    EXPECT_EQ(h->cmbBrutoPret->currentIndex(), 0);
    EXPECT_EQ(h->cmbCenuLapaKlient->currentData().toInt(), 1);
    EXPECT_FALSE(h->chkDaudzumsAr5Zimem->isChecked());
}

// Each value is read on its own: a missing or mistyped one leaves its control as designed (a missing text
// empties its field); the price format is kept as stored; all eleven are written when the hub goes.
TEST_F(AtskZovadeTests, RegistryValuesReadGuardedAndWrittenAtExit) {
    {
        // The block ends the life of this key object before the hub is made and reads the same
        // key.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(Atslega, true));
        // Text where a flag belongs: its control chkKartAtlikumi must stay unticked.
        r.writeString(QStringLiteral("NeraditAtlik"), QStringLiteral("nav karogs"));
        r.writeBool(QStringLiteral("KartinaKlPircejs"), true);
        r.writeBool(QStringLiteral("DaudzumsAr5Zimem"), true);
        r.writeString(QStringLiteral("BrutoAgentaFlag"), QStringLiteral("x"));
        // The department is stored by its key, while the combo box is checked further down by the
        // department's name.
        r.writeInteger(QStringLiteral("MinAtlCentrIsnodala"), int(veikals));
        // Two decimals differ from the designed six, so a kept value can be told from the default.
        r.writeString(QStringLiteral("PardCenuZimjuSkaits"),
                      QStringLiteral("Pārdošanas cenas formāts : 0.00"));
    }
    TAtskZovade* h = GetAtskZovade(nullptr, &testlib::PieslegtaSesija);
    EXPECT_FALSE(h->chkKartAtlikumi->isChecked());
    EXPECT_TRUE(h->chkKartinaKlPircejs->isChecked());
    EXPECT_TRUE(h->chkDaudzumsAr5Zimem->isChecked());
    EXPECT_EQ(h->rdBrutoAgentaVeids->itemIndex(), 0);
    EXPECT_EQ(h->shArtikNrMinAtl->text(), QString()); // missing text
    EXPECT_EQ(h->cmbMinAtlCentrNoliktava->currentText(), QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(h->shZimjuSkaits->text(), QStringLiteral("Pārdošanas cenas formāts : 0.00"));

    // These changes replace a mistyped flag, a missing text and a mistyped number, so the save has
    // to store a proper value for each.
    h->chkKartAtlikumi->setChecked(true);
    h->shArtikNrMinAtl->setText(QStringLiteral("3"));
    h->rdBrutoAgentaVeids->setItemIndex(2);
    // Deleting the hub makes it write its values. The global pointer must be null afterwards, or
    // TearDown would delete the same object again.
    delete h;
    ASSERT_EQ(AtskZovade, nullptr);

    reg::RegKey r;
    ASSERT_TRUE(r.openKey(Atslega, false));
    // Six names were planted above, so the other five must come from the save itself.
    EXPECT_EQ(r.valueNames().size(), 11);
    EXPECT_TRUE(r.readBool(QStringLiteral("NeraditAtlik")));
    EXPECT_EQ(r.readString(QStringLiteral("ArtikNrMinAtl")), QStringLiteral("3"));
    EXPECT_EQ(r.readInteger(QStringLiteral("BrutoAgentaFlag")), 2);
    EXPECT_EQ(r.readInteger(QStringLiteral("MinAtlCentrIsnodala")), int(veikals));
    // saved as it stands, no decimal added at each exit
    EXPECT_EQ(r.readString(QStringLiteral("PardCenuZimjuSkaits")),
              QStringLiteral("Pārdošanas cenas formāts : 0.00"));
}

// A stored format without the label in front is not kept: "0.00" gives way to the designed text
// with six decimals, while the full label with two decimals survives in the test above.
TEST_F(AtskZovadeTests, ShortPriceFormatReplaced) {
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(Atslega, true));
        r.writeString(QStringLiteral("PardCenuZimjuSkaits"), QStringLiteral("0.00"));
    }
    EXPECT_EQ(GetAtskZovade(nullptr, &testlib::PieslegtaSesija)->shZimjuSkaits->text(),
              QStringLiteral("Pārdošanas cenas formāts : 0.000000"));
}

TEST_F(AtskZovadeTests, UnrestrictedUserChoosesApproval) {
    TAtskZovade* h = Hubs();
    EXPECT_TRUE(h->rdApstApgrAtsk->isEnabled());
    EXPECT_EQ(h->rdApstApgrAtsk->itemIndex(), 0);
    // Item 2 differs from the start item 0, so the 2 found in the form can only come from this
    // click.
    izvelet(h->rdApstApgrAtsk, 2);
    izvelet(h->CenuVeids, 1);
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->opcijas["ApstiprinasanasVeids"], QVariant(2));
}

// A restricted user finds the five approval choices on "approved only" and locked, after tab changes too.
TEST_F(AtskZovadeTests, RestrictedUserApprovalLocked) {
    // The restriction is set before the hub is made, and no click on the five groups follows: item
    // 1 has to come from the hub.
    z.dati.DRIKST_BLACK = true;
    TAtskZovade* h = Hubs();
    for (int t : {3, 6, 0}) {
        h->Lappuses->setCurrentIndex(t);
        QCoreApplication::processEvents();
        // All five groups are checked after each tab change, whichever tab is showing, so a tab
        // handler that unlocks or resets one of them is caught.
        for (ui::RadioGroup* g : {h->rdApstApgrAtsk, h->BruttoApstiprin, h->rdApstPrKartina,
                                  h->RealizPrecGrupApstiprin, h->rdApstInvAkts}) {
            SCOPED_TRACE(g->objectName().toStdString());
            EXPECT_EQ(g->itemIndex(), 1);
            EXPECT_FALSE(g->isEnabled());
        }
    }
    izvelet(h->CenuVeids, 1);
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    // The locked choice must also reach the report, not only show on the screen.
    EXPECT_EQ(forma(DrukasFormasVards("PrApgrIzversta"))->opcijas["ApstiprinasanasVeids"], QVariant(1));
}

// Every tab shown through its tab, its selection dialog opened with its button on its own instance with
// the tab's pages; closing hides the hub and keeps its choices for the next opening.
TEST_F(AtskZovadeTests, WalkTheTabsAndTheirSelections) {
    TAtskZovade* h = Hubs();
    for (int t = 0; t < 15; ++t) {
        SCOPED_TRACE(t);
        h->Lappuses->setCurrentIndex(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        // the reports of the other tabs come with their tabs
        // (the price lists' second report, the gross-profit tab's sales file as well)
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        TAtlaseAtsk* redzeta = nullptr;
        bool nodalas = false, klienti = false;
        // The handler is handed over before the press that opens the dialog. It copies what it
        // sees into the outer variables, as the checks on them run after the dialog has closed.
        klerks.inDialog([&](testlib::Window& d) {
            redzeta = dynamic_cast<TAtlaseAtsk*>(d.widget());
            // A failed ASSERT leaves only this lambda; the ASSERT after the press stops the test
            // itself.
            ASSERT_TRUE(redzeta);
            nodalas = redzeta->LapaRedzama(redzeta->Nodalas);
            klienti = redzeta->LapaRedzama(redzeta->Klienti);
            EXPECT_EQ(testlib::clippedTexts(redzeta), QStringList());
            EXPECT_EQ(testlib::disabledCommands(redzeta), QStringList());
        });
        klerks.on(h).press(h->AtlasesPogas[t]->objectName());
        ASSERT_TRUE(redzeta);
        // The globals are read anew after each press, so an instance made by that press counts. Up
        // to index 9 the number is the index plus one (9 gives AtlaseAtsk10); from index 10 it is
        // the index plus two (10 gives AtlaseAtsk12).
        TAtlaseAtsk* const gaidita[15] = {AtlaseAtsk1,  AtlaseAtsk2,  AtlaseAtsk3,  AtlaseAtsk4,
                                          AtlaseAtsk5,  AtlaseAtsk6,  AtlaseAtsk7,  AtlaseAtsk8,
                                          AtlaseAtsk9,  AtlaseAtsk10, AtlaseAtsk12, AtlaseAtsk13,
                                          AtlaseAtsk14, AtlaseAtsk15, AtlaseAtsk16};
        EXPECT_EQ(redzeta, gaidita[t]);
        EXPECT_EQ(nodalas, t != 3);
        // The clients' page is absent at indexes 8, 10, 11 and 13 only. Index 3 is the one tab
        // with clients but without departments.
        EXPECT_EQ(klienti, t != 3 ? (t <= 7 || t == 9 || t == 12 || t == 14) : true);
    }
    EXPECT_EQ(AtlaseAtsk11, nullptr);

    h->shArtikNrMinAtl->setText(QStringLiteral("5"));
    klerks.on(h).press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
    // The same pointer must come back, with the typed number and the period untouched by the
    // second opening.
    EXPECT_EQ(GetAtskZovade(nullptr, &testlib::PieslegtaSesija), h);
    EXPECT_EQ(h->shArtikNrMinAtl->text(), QStringLiteral("5"));
    EXPECT_EQ(h->DatumsNo->date(), marts1);
}

} // namespace
