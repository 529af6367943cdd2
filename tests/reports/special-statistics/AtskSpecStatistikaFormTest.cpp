/*
 * Exercises the special statistics hub through its controls: the tests open it, set choices, press
 * buttons and read back control states, stored registry values, files, or what a report form was
 * handed. Tests that look at handed inputs call ierakstit() before opening the hub, so that
 * forma() can return a recording form whose title, period, conditions, captions and options are
 * then compared. The hub is one shared instance: GetAtskSpecStatistika gives back the living one
 * even after it was closed. A test that needs the hub to start afresh therefore has to delete it
 * first.
 */
#include "tests/reports/special-statistics/SpecStatistikaFixture.h"

#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"

#include "tests/testlib/TuretaDiena.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The registry test seeds this key before the hub exists and reads it again after the hub is
// deleted, since the values are read at the start and written at the end.
const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\SpecStatistika");

// The test seeds no registry values, so the states checked here are the ones the hub chooses by
// itself.
TEST_F(SpecStatistikaTests, FirstStartAsDesigned) {
    const testlib::TuretaDiena diena;
    TAtskSpecStatistika* h = GetAtskSpecStatistika(nullptr, &testlib::PieslegtaSesija);
    // Read after the hub has already set its own dates, so both readings must fall in the same
    // month for the comparisons to hold.
    const QDate sodien = core::today();
    // First and last day of the current month: a today of 15 February 2024 gives 1 and 29 February
    // 2024.
    const QDate sakums(sodien.year(), sodien.month(), 1),
        beigas(sodien.year(), sodien.month(), sodien.daysInMonth());
    EXPECT_EQ(h->DatumsNo->date(), sakums);
    EXPECT_EQ(h->DatumsLidz->date(), beigas);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(h->dtProgn_no[i]->date(), sakums) << i;
        EXPECT_EQ(h->dtProgn_lidz[i]->date(), beigas) << i;
    }
    // This default is a fixed date and does not follow today. The registry test expects it again
    // when the stored start is not a date.
    EXPECT_EQ(h->dtApgrStrukt1_no->date(), QDate(1999, 6, 17));
    EXPECT_EQ(h->dtApgrStrukt1_lidz->date(), QDate(1999, 6, 17));
    EXPECT_EQ(LookupAtslega(h->cmbSagadePlanNodala), 0);
    EXPECT_EQ(LookupAtslega(h->cmb3PapGrupa), 0);
    EXPECT_EQ(h->shPasPalielinProc->text(), QStringLiteral("50"));
    EXPECT_EQ(h->shArtikNrPrognoz->text(), QStringLiteral("1"));
    EXPECT_EQ(h->Lappuses->currentWidget(), h->IzrakstPavadz);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Speciālās statistikas atskaites"));
    for (QWidget* t : {h->IzrakstPavadz, h->TabSheet1, h->TabSheet2, h->tabSagadePlanosana, h->TabSheet5,
                       h->TabSheet6, h->TabSheet4, h->TabSheet9})
        EXPECT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(t))) << t->objectName().toStdString();
}

// Each value is read on its own: a missing or mistyped one leaves its control as it was, an empty order
// increase is "50" again; all eighteen values are written when the hub goes.
TEST_F(SpecStatistikaTests, RegistryReadGuardedAndWrittenAtExit) {
    // Inserted before the hub opens, so that a real key can be chosen in the group lookup and
    // later be found in the registry.
    const qint64 grupa3 = ins("INSERT INTO N_PAPILDGRUP3 (GNOS) VALUES ('Ražotājs A') RETURNING ISN");
    {
        // Valid and unusable values are mixed on purpose, to show that one bad value does not stop
        // the reading of the others. The block ends the key's life before the hub is made.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(Atslega, true));
        r.writeInteger(QStringLiteral("AtlaseSagadPlan"), int(veikals));
        // Present but empty, which is a different case from a missing value: the field must come
        // up as "50", not blank.
        r.writeString(QStringLiteral("PasutProc"), QString());
        r.writeDate(QStringLiteral("Progn2_no"), QDate(2024, 1, 1));
        // Text under a name that is read as a date. The third forecast start must then stay on the
        // first of the month, while its neighbours take their stored dates.
        r.writeString(QStringLiteral("Progn3_no"), QStringLiteral("nav datums"));
        r.writeDate(QStringLiteral("Progn6_lidz"), QDate(2024, 6, 30));
        r.writeString(QStringLiteral("ApgrStrukt1_no"), QStringLiteral("x"));
        r.writeDate(QStringLiteral("ApgrStrukt1_lidz"), QDate(2023, 3, 31));
        r.writeString(QStringLiteral("KlBruto3PapGrupa"), QStringLiteral("nav skaitlis"));
    }
    const testlib::TuretaDiena diena;
    TAtskSpecStatistika* h = GetAtskSpecStatistika(nullptr, &testlib::PieslegtaSesija);
    const QDate sodien = core::today();
    EXPECT_EQ(h->cmbSagadePlanNodala->currentText(), QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(h->shPasPalielinProc->text(), QStringLiteral("50"));
    // Registry names count from 1 and the control arrays from 0, so Progn2_no lands in
    // dtProgn_no[1] and Progn6_lidz in dtProgn_lidz[5].
    EXPECT_EQ(h->dtProgn_no[1]->date(), QDate(2024, 1, 1));
    EXPECT_EQ(h->dtProgn_no[2]->date(), QDate(sodien.year(), sodien.month(), 1));
    EXPECT_EQ(h->dtProgn_lidz[5]->date(), QDate(2024, 6, 30));
    EXPECT_EQ(h->dtApgrStrukt1_no->date(), QDate(1999, 6, 17));
    EXPECT_EQ(h->dtApgrStrukt1_lidz->date(), QDate(2023, 3, 31));
    EXPECT_EQ(h->shArtikNrPrognoz->text(), QString()); // a missing text empties its field
    EXPECT_EQ(LookupAtslega(h->cmb3PapGrupa), 0);

    // Three controls are changed to values that differ from the seeded ones, so that the later
    // reads can tell a fresh write from a leftover.
    h->shPasPalielinProc->setText(QStringLiteral("20"));
    IestatitLookupAtslegu(h->cmb3PapGrupa, int(grupa3));
    h->dtApgrStrukt1_no->setDate(QDate(2023, 3, 1));
    // Deleting the hub is what triggers the write. The global pointer must be null afterwards, or
    // the next request for the hub would be given a dead object.
    delete h;
    ASSERT_EQ(AtskSpecStatistika, nullptr);

    reg::RegKey r;
    ASSERT_TRUE(r.openKey(Atslega, false));
    // The test seeded eight of these names, so the other ten can only come from the hub's own
    // write.
    EXPECT_EQ(r.valueNames().size(), 18);
    EXPECT_EQ(r.readString(QStringLiteral("PasutProc")), QStringLiteral("20"));
    EXPECT_EQ(r.readInteger(QStringLiteral("KlBruto3PapGrupa")), int(grupa3));
    EXPECT_EQ(r.readInteger(QStringLiteral("AtlaseSagadPlan")), int(veikals));
    EXPECT_EQ(r.readDate(QStringLiteral("ApgrStrukt1_no")), QDate(2023, 3, 1));
    // Read at the start and never touched in between, so this value shows that an unchanged date
    // survives the round trip.
    EXPECT_EQ(r.readDate(QStringLiteral("Progn2_no")), QDate(2024, 1, 1));
}

// A restricted user finds both approval choices on "approved only" and locked each time the hub is
// activated; for any other user they are free again.
TEST_F(SpecStatistikaTests, ApprovalLockOnEveryActivation) {
    // The value true is the restricting one. It is set before the hub is opened, because the lock
    // is applied on activation.
    z.dati.DRIKST_BLACK = true;
    TAtskSpecStatistika* h = Hubs();
    for (ui::RadioGroup* g : {h->RealPrecKlGrupApstiprin, h->rdVeikTikliApstiprin}) {
        EXPECT_EQ(g->itemIndex(), 1) << g->objectName().toStdString();
        EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
    }
    // Changing the flag does not free the groups by itself; hiding and showing the hub gives the
    // activation that reads it again.
    z.dati.DRIKST_BLACK = false;
    h->hide();
    testlib::showAndSettle(h);
    for (ui::RadioGroup* g : {h->RealPrecKlGrupApstiprin, h->rdVeikTikliApstiprin})
        EXPECT_TRUE(g->isEnabled()) << g->objectName().toStdString();
}

// What each option choice enables, as a table: the detail choice follows the report form, the article
// box the detail (cleared when it goes), the returns box the report kind (its tick kept).
TEST_F(SpecStatistikaTests, OptionDependencies) {
    TAtskSpecStatistika* h = Hubs();
    // Both boxes are ticked beforehand, because a tick that is cleared and a tick that is kept can
    // only be told apart on a box that had one.
    h->chkRealPrecKlGrup->setChecked(true);
    h->chkRealAtlikNemtVeraAtgr->setChecked(true);
    struct Solis {
        // A pointer to member, so the table can name a radio group without holding the hub itself;
        // h->*s.grupa resolves it in the loop.
        ui::RadioGroup* TAtskSpecStatistika::*grupa;
        int items;
        bool detalizacija, artikuls, artikulsIeksets, atgriesana;
    };
    // The steps build on each other, so their order matters. The third disables the article box
    // and clears its tick; the fifth enables the box again, but the tick stays away because
    // nothing restores it.
    const Solis soli[] = {
        {&TAtskSpecStatistika::rdRealizPrecKlGrupForma, 1, false, true, true, true},
        {&TAtskSpecStatistika::rdRealizPrecKlGrupForma, 2, true, true, true, true},
        {&TAtskSpecStatistika::rdPrecKlGrupVeids, 1, true, false, false, true},
        {&TAtskSpecStatistika::rdRealizPrecKlGrupForma, 0, true, false, false, true},
        {&TAtskSpecStatistika::rdPrecKlGrupVeids, 0, true, true, false, true},
        {&TAtskSpecStatistika::rdRealizAtlikAtskVeids, 1, true, true, false, false},
        {&TAtskSpecStatistika::rdRealizAtlikAtskVeids, 0, true, true, false, true},
    };
    int n = 0;
    for (const Solis& s : soli) {
        // The trace number starts at 0, so a failure under trace 2 belongs to the third step.
        SCOPED_TRACE(n++);
        izvelet(h->*s.grupa, s.items);
        EXPECT_EQ(h->rdPrecKlGrupVeids->isEnabled(), s.detalizacija);
        EXPECT_EQ(h->chkRealPrecKlGrup->isEnabled(), s.artikuls);
        EXPECT_EQ(h->chkRealPrecKlGrup->isChecked(), s.artikulsIeksets);
        EXPECT_EQ(h->chkRealAtlikNemtVeraAtgr->isEnabled(), s.atgriesana);
        EXPECT_TRUE(h->chkRealAtlikNemtVeraAtgr->isChecked());
    }
    // the detail's choice stays while it is disabled
    izvelet(h->rdPrecKlGrupVeids, 1);
    izvelet(h->rdRealizPrecKlGrupForma, 1);
    EXPECT_EQ(h->rdPrecKlGrupVeids->itemIndex(), 1);
}

// A report button acts exactly when the program has the form of its tab's choice.
TEST_F(SpecStatistikaTests, ReportButtonsFollowTheForms) {
    // With the recording forms registered, the first ten buttons have a form to call and must be
    // enabled.
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    for (int t = 0; t < 10; ++t)
        EXPECT_TRUE(h->AtskaisuPogas[t]->isEnabled()) << t;
    // The old hub is deleted before the registrations change, so that Hubs() builds one that sees
    // the new set.
    delete h;
    IerakstosaForma::Registret({QStringLiteral("PrKlientiPrecuGrupas")});
    // A null entry makes the program count as lacking this form. Choices 0 and 2 of the first tab
    // lead to it and choice 1 to PrKlientiPrecuGrupas, so only choice 1 enables the button.
    ProgrammasDrukasFormas().registret(QStringLiteral("PrSpecZovadeKlGrupas"), nullptr);
    h = Hubs();
    EXPECT_FALSE(h->AtskaisuPogas[0]->isEnabled());
    izvelet(h->rdRealizPrecKlGrupForma, 1);
    EXPECT_TRUE(h->AtskaisuPogas[0]->isEnabled());
    izvelet(h->rdRealizPrecKlGrupForma, 2);
    EXPECT_FALSE(h->AtskaisuPogas[0]->isEnabled());
}

// The first tab hands its form every input on every run: the selection of its own instance, the agent
// column the box chooses, the captions, the whole-day period, the options and the title of the detail.
TEST_F(SpecStatistikaTests, SalesByClientGroupsHandsEverything) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    // The time of day is there to be dropped: the form must still receive plain 1 March as its
    // start.
    h->DatumsNo->setDateTime(QDateTime(marts1, QTime(13, 5)));
    TAtlaseAtsk* a = h->TabasAtlase(0);
    ASSERT_EQ(a, AtlaseAtsk1);
    // Two keys become a list condition, ISKLGRUPA IN (4, 5), while the single agent key on the
    // next line becomes an equality, ISAGENTS = 9.
    a->KlGrupuNosacijumi(AtlasesIzvele{{4, 5}, false, QStringLiteral("Grupa A, Grupa B")});
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    a->Kartosana->setItemIndex(1);
    // Choice 2 also makes the article box available, which the tick set below relies on.
    izvelet(h->rdRealizPrecKlGrupForma, 2);
    izvelet(h->RealPrecKlGrupApstiprin, 2);
    h->chkRealPrecKlGrup->setChecked(true);
    klerks.on(h).press(QStringLiteral("btPrintRealizZovadeKlientuGrupas"));
    // The pointer is kept for the later runs, where the same object must count a second showing.
    IerakstosaForma* f = forma(QStringLiteral("PrSpecZovadeKlGrupas"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->skatits, 1);
    EXPECT_EQ(f->no, marts1);
    EXPECT_EQ(f->lidz, marts31);
    EXPECT_EQ(f->virsraksts,
              QStringLiteral("REALIZĀCIJA PAR PRECĒM UN KLIENTU GRUPĀM 01.03.2024-31.03.2024"));
    EXPECT_EQ(f->nosacijumi["KlGrupuWhere"], QStringLiteral("ISKLGRUPA IN (4, 5)"));
    EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("ISAGENTS = 9"));
    EXPECT_EQ(f->teksti["KlientuGrupasAtlase"], QStringLiteral("Grupa A, Grupa B"));
    EXPECT_EQ(f->teksti["AgentuAtlase"], QStringLiteral("Aģents Z"));
    EXPECT_EQ(f->kartosana, 1);
    EXPECT_EQ(f->opcijas["Apstiprinasana"], QVariant(2));
    EXPECT_EQ(f->opcijas["ArAtgriesanu"], QVariant(true));
    EXPECT_EQ(f->opcijas["GrupaArtikulaVieta"], QVariant(true));
    EXPECT_EQ(f->opcijas["Detalizacija"], QVariant(0));
    // Nothing was chosen for these, yet they must be handed over, or a form shown again could keep
    // the condition of an earlier run. The check uses count(), because operator[] would itself
    // insert a missing name.
    for (const char* n : {"NodaluWhere", "PrecuWhere", "PrecuGrupuWhere", "KlientuWhere"})
        EXPECT_TRUE(f->nosacijumi.count(QString::fromLatin1(n))) << n;
    for (const char* e : {"NodaluAtlase", "PrecuAtlase", "PrecuGrupuAtlase", "KlientuAtlase"})
        EXPECT_TRUE(f->teksti.count(QString::fromLatin1(e))) << e;

    // the next run by goods groups with the card's agents: each input anew
    h->chkRealizPrecKlgrupAgenti->setChecked(true);
    izvelet(h->rdPrecKlGrupVeids, 1);
    izvelet(h->rdRealizPrecKlGrupForma, 0);
    klerks.on(h).press(QStringLiteral("btPrintRealizZovadeKlientuGrupas"));
    EXPECT_EQ(f->skatits, 2);
    EXPECT_EQ(f->nosacijumi["AgentuWhere"], QStringLiteral("N_KLIENT.ISKLAGENTS = 9"));
    EXPECT_EQ(f->opcijas["ArAtgriesanu"], QVariant(false));
    // Nobody unticked the article box here: choosing detail 1 cleared it, and that cleared state
    // is what reaches the form.
    EXPECT_EQ(f->opcijas["GrupaArtikulaVieta"], QVariant(false));
    EXPECT_EQ(f->opcijas["Detalizacija"], QVariant(1));
    EXPECT_EQ(f->virsraksts,
              QStringLiteral("REALIZĀCIJA PAR PREČU GRUPĀM UN KLIENTU GRUPĀM 01.03.2024-31.03.2024"));

    // clients by goods groups: its own form and title, the sort and detail choices not handed
    izvelet(h->rdRealizPrecKlGrupForma, 1);
    klerks.on(h).press(QStringLiteral("btPrintRealizZovadeKlientuGrupas"));
    IerakstosaForma* k = forma(QStringLiteral("PrKlientiPrecuGrupas"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->virsraksts,
              QStringLiteral("REALIZĀCIJA PAR KLIENTIEM UN PREČU GRUPĀM 01.03.2024-31.03.2024"));
    // The recorder still holds -1, and the detail option is absent rather than zero, which shows
    // that neither was handed over.
    EXPECT_EQ(k->kartosana, -1);
    EXPECT_EQ(k->opcijas.count(QStringLiteral("Detalizacija")), 0u);
    EXPECT_EQ(k->opcijas["Apstiprinasana"], QVariant(2));
    // The first form must not have been shown by this run, so its count stays at 2.
    EXPECT_EQ(f->skatits, 2);
}

// The other tabs with forms: each its instance, its conditions on the columns its form reads, its
// captions, options and title.
TEST_F(SpecStatistikaTests, OtherTabsHandTheirForms) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    struct Gadijums {
        QWidget* TAtskSpecStatistika::*taba;
        const char* poga;
        // Runs after the tab has been brought to the front and before the button is pressed.
        std::function<void()> izvele;
        const char* forma;
        const char* virsraksts;
        QStringList nosacijumi, teksti, opcijas;
    };
    // The first two cases share a tab and a button and differ only in the report kind, so they
    // must stay in this order: the second leaves the kind on 1, which leads to another form.
    const Gadijums gadijumi[] = {
        {&TAtskSpecStatistika::TabSheet1,
         "btPrintRealizUnAtlikumiPrecuGrupas",
         [&] { h->chkRealAtlikNemtVeraAtgr->setChecked(true); },
         "PrReazlizAtlik",
         "REALIZĀCIJA UN ATLIKUMI PAR PREČU GRUPĀM 01.03.2024-31.03.2024",
         {"NodaluWhere", "NodaluIsnWhere", "PrGrupuIsnWhere", "PiegadatajuWhere", "PrecuWhere",
          "PrecuIsnWhere"},
         {"NodaluAtlase", "PrecuGrupuAtlase", "PrecuAtlase", "KlientuAtlase"},
         {"NemtVeraAtgr"}},
        {&TAtskSpecStatistika::TabSheet1,
         "btPrintRealizUnAtlikumiPrecuGrupas",
         [&] { izvelet(h->rdRealizAtlikAtskVeids, 1); },
         "PrApgrozHevanto",
         "APGROZĪJUMS PAR PREČU GRUPĀM AR IESPĒJAMO BRUTTO PEĻŅU 01.03.2024-31.03.2024",
         {"NodaluWhere", "NodaluIsnWhere", "PrGrupuIsnWhere", "NodaluNoWhere", "NodaluUzWhere"},
         {"NodaluAtlase", "PrecuGrupuAtlase"},
         {}},
        {&TAtskSpecStatistika::TabSheet6,
         "btPrintApgrStruktura",
         [&] { h->dtApgrStrukt1_no->setDate(QDate(2023, 3, 1)); },
         "PrApgrStruktura",
         "APGROZĪJUMA STRUKTŪRA PAR PREČU GRUPĀM 01.03.2024-31.03.2024",
         {"NodaluWhere", "NodaluIsnWhere", "PrecuWhere", "PrecuIsnWhere", "PrGrupuIsnWhere",
          "PiegadatajuWhere"},
         {"NodaluAtlase", "PrecuAtlase", "PrecuGrupuAtlase", "KlientuAtlase"},
         {"SalDatNo", "SalDatLidz"}},
        {&TAtskSpecStatistika::TabSheet4,
         "btPrintKlientuBruto",
         [&] { izvelet(h->rdKlientuSpecFiltrs, 1); },
         "PrBrutoPelnaKlientiem",
         "BRUTTO PEĻŅA PAR KLIENTIEM PARĀDOT 3. PAPILDUS GRUPAS ZOVADE PAR PERIODU 01.03.2024-31.03.2024",
         {"NodaluWhere", "KlientuWhere", "KlGrupuWhere", "AgentuWhere"},
         {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "AgentuAtlase", "Papild3GrupuAtlase"},
         {"PapGrupa3", "KlientuAtlasesVeids"}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.forma);
        h->Lappuses->setCurrentWidget(h->*g.taba);
        QCoreApplication::processEvents();
        g.izvele();
        klerks.on(h).press(QString::fromLatin1(g.poga));
        IerakstosaForma* f = forma(QString::fromLatin1(g.forma));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->skatits, 1);
        EXPECT_EQ(f->virsraksts, g.virsraksts);
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
        QStringList n, t, o;
        // Collects the names that were really handed over. They are compared as whole lists, so a
        // superfluous input fails the test just as a missing one does.
        for (const auto& [k, v] : f->nosacijumi)
            n << k;
        for (const auto& [k, v] : f->teksti)
            t << k;
        for (const auto& [k, v] : f->opcijas)
            o << k;
        // Copies, because the table is const and both sides must be sorted before they can be
        // compared.
        QStringList gn = g.nosacijumi, gt = g.teksti, go = g.opcijas;
        gn.sort(), gt.sort(), go.sort();
        EXPECT_EQ(n, gn);
        EXPECT_EQ(t, gt);
        EXPECT_EQ(o, go);
    }
    IerakstosaForma* s = forma(QStringLiteral("PrApgrStruktura"));
    EXPECT_EQ(s->opcijas["SalDatNo"], QVariant(QDate(2023, 3, 1)));
    EXPECT_EQ(forma(QStringLiteral("PrReazlizAtlik"))->opcijas["NemtVeraAtgr"], QVariant(true));
    IerakstosaForma* b = forma(QStringLiteral("PrBrutoPelnaKlientiem"));
    EXPECT_EQ(b->opcijas["KlientuAtlasesVeids"], QVariant(1));
    EXPECT_EQ(b->opcijas["PapGrupa3"], QVariant(0));
    // The name was already found among those handed over, so this checks that an agent selection
    // left open arrives as an empty condition.
    EXPECT_EQ(b->nosacijumi["AgentuWhere"], QString());
}

// Each tab's selection button shows its own instance with the tab's pages; the instances are the ones
// other report windows share.
TEST_F(SpecStatistikaTests, SelectionButtonsShowTheTabsInstances) {
    TAtskSpecStatistika* h = Hubs();
    // Runs parallel to tabas: tab 0 belongs to RaditAtlaseAtsk, tab 5 to RaditAtlaseAtsk7, tab 9
    // to RaditAtlaseAtsk12.
    const AtlasesPieeja gaidita[] = {RaditAtlaseAtsk, RaditAtlaseAtsk2, RaditAtlaseAtsk7, RaditAtlaseAtsk9,
                                     RaditAtlaseAtsk12};
    const int tabas[] = {0, 1, 5, 7, 9};
    for (int i = 0; i < 5; ++i) {
        const int t = tabas[i];
        SCOPED_TRACE(t);
        h->Lappuses->setCurrentIndex(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        TAtlaseAtsk* redzeta = nullptr;
        bool tikli = false, nodalas = false;
        // Set up before the press that opens the dialog. The findings go to outer variables,
        // because a failed ASSERT inside the lambda leaves only the lambda; redzeta then stays
        // null and the comparison below fails.
        klerks.inDialog([&](testlib::Window& d) {
            redzeta = dynamic_cast<TAtlaseAtsk*>(d.widget());
            ASSERT_TRUE(redzeta);
            tikli = redzeta->LapaRedzama(redzeta->VeikaluTikli);
            nodalas = redzeta->LapaRedzama(redzeta->Nodalas);
        });
        klerks.on(h).press(h->AtlasesPogas[t]->objectName());
        EXPECT_EQ(redzeta, gaidita[i](h, z.conn(), z.dati.LietotajaDati()));
        // Only the chain tab offers the page of chains, and it does so in place of the departments
        // page.
        EXPECT_EQ(tikli, t == 9);
        EXPECT_EQ(nodalas, t != 9);
    }
    klerks.on(h).press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
    // Closing only hides the hub; asking for it again must return the same object.
    EXPECT_EQ(GetAtskSpecStatistika(nullptr, &testlib::PieslegtaSesija), h);
}

} // namespace

namespace {

// The chain tab writes the chosen chain's file into the report folder and names it; a choice its
// selects cannot read leaves the earlier file and says that no file was made.
TEST_F(SpecStatistikaTests, ChainTabWritesTheChosenFile) {
    // This setting is static and outlives the test, hence the clear() at the end.
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    TAtskSpecStatistika* h = Hubs();
    h->Lappuses->setCurrentWidget(h->TabSheet9);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h->AtskaisuPogas[9]->isEnabled());
    izvelet(h->rdVeikTikluAtskVeids, 1);
    klerks.on(h).press(QStringLiteral("btPrintVeikTikluAtsk"));
    const QString cels = tmp.file(QStringLiteral("LATSTikls.CSV"));
    ASSERT_EQ(klerks.shown(), QStringList{QStringLiteral("Izveidots fails ") + cels});
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bija = f.readAll();
    // Compared as raw bytes: \xc2 followed by a space is not valid UTF-8, so the expected total
    // line is in a single-byte encoding.
    EXPECT_TRUE(bija.endsWith(";;KOP\xc2 (EUR bez PVN);0.00;0.00;0.00;0.00;\r\n")) << bija.toStdString();
    // Closed so that the hub can use the file in the second run and the same QFile can be opened
    // again afterwards.
    f.close();

    klerks.clearShown();
    // Text that cannot become a number is compared with a key column, which makes the select fail
    // when it runs.
    h->TabasAtlase(9)->AgentsWhere.add(QStringLiteral("ISAGENTS"), db::Op::Equal,
                                       {QStringLiteral("nav skaitlis")});
    klerks.on(h).press(QStringLiteral("btPrintVeikTikluAtsk"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Fails netika izveidots !!! LATSTikls.CSV")});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Byte equality with the first run shows that the failed run neither emptied nor partly
    // rewrote the file.
    EXPECT_EQ(f.readAll(), bija);
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

} // namespace
