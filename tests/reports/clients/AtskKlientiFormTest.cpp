#include "tests/reports/clients/KlientuFixture.h"

#include "dialogs/AtlaseAtskForm.h"

#include "tests/testlib/TuretaDiena.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString Atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtskKlienti");

// The first start: the current month, the supplier tab, every kind at its first item, the paid filter
// disabled, every kind with its form and every report button enabled.
TEST_F(KlientuTests, FirstStartAsDesigned) {
    const testlib::TuretaDiena diena;
    ierakstit();
    TAtskKlienti* h = GetAtskKlienti(nullptr, &testlib::PieslegtaSesija);
    const QDate sodien = core::today();
    EXPECT_EQ(h->DatumsNo->date(), QDate(sodien.year(), sodien.month(), 1));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    EXPECT_EQ(h->Lappuses->currentWidget(), h->Zurnals6);
    EXPECT_EQ(h->Lappuses->count(), 7);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Atskaites par klientiem"));
    EXPECT_FALSE(h->Zurn6Apsiprin->isEnabled());
    EXPECT_TRUE(h->rdNorekPircKartotPec->isEnabled());
    EXPECT_EQ(h->rdKavetasDienasUz->itemIndex(), 0);
    EXPECT_FALSE(h->chkSavstElPazinojums->isChecked());
    for (int t = 0; t < 7; ++t)
        EXPECT_TRUE(h->AtskaisuPogas[t]->isEnabled()) << t;
    const QList<QRadioButton*> bilance = h->rdbAtskVeids->findChildren<QRadioButton*>();
    ASSERT_EQ(bilance.size(), 8);
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(bilance[k]->isEnabled()) << k;
}

// Only the overdue-day choice and the e-signature notice are kept, written when the hub goes; a
// mistyped notice leaves it unchecked and the rest of the start goes on.
TEST_F(KlientuTests, RegistryRoundTrip) {
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(Atslega, true));
        r.writeInteger(QStringLiteral("KavetDienasUz"), 1);
        r.writeString(QStringLiteral("SavstElPazinojums"), QStringLiteral("nav"));
    }
    TAtskKlienti* h = GetAtskKlienti(nullptr, &testlib::PieslegtaSesija);
    EXPECT_EQ(h->rdKavetasDienasUz->itemIndex(), 1);
    EXPECT_FALSE(h->chkSavstElPazinojums->isChecked());
    EXPECT_EQ(h->Lappuses->currentWidget(), h->Zurnals6);
    h->rdKavetasDienasUz->setItemIndex(0);
    h->chkSavstElPazinojums->setChecked(true);
    h->DatumsNo->setDate(QDate(2020, 1, 1));
    delete h;
    ASSERT_EQ(AtskKlienti, nullptr);
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(Atslega, false));
    EXPECT_EQ(r.valueNames().size(), 2);
    EXPECT_EQ(r.readInteger(QStringLiteral("KavetDienasUz")), 0);
    EXPECT_TRUE(r.readBool(QStringLiteral("SavstElPazinojums")));
}

// A restricted user finds every approval choice of the window on approved only and locked, the paid
// filter on "only paid" and locked also for the expanded form; for another user they are free again.
TEST_F(KlientuTests, ApprovalLockOnEveryActivation) {
    z.dati.DRIKST_BLACK = true;
    TAtskKlienti* h = Hubs();
    EXPECT_EQ(h->KlBilApstiprin->itemIndex(), 1);
    EXPECT_FALSE(h->KlBilApstiprin->isEnabled());
    for (QCheckBox* c : {h->Zurn6Apstiprin, h->NorPircApstiprin, h->PirktspPaMenApstiprin}) {
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_EQ(h->Zurn6Apsiprin->itemIndex(), 1);
    izvelet(h->Zurn6Veids, 1);
    EXPECT_FALSE(h->Zurn6Apsiprin->isEnabled());

    z.dati.DRIKST_BLACK = false;
    h->hide();
    testlib::showAndSettle(h);
    EXPECT_TRUE(h->KlBilApstiprin->isEnabled());
    for (QCheckBox* c : {h->Zurn6Apstiprin, h->NorPircApstiprin, h->PirktspPaMenApstiprin})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(h->Zurn6Apsiprin->isEnabled());
}

// What each click enables, as a table; a disabled option keeps its value.
TEST_F(KlientuTests, OptionDependencies) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Zurn6Apsiprin->setItemIndex(2);
    struct Solis {
        ui::RadioGroup* TAtskKlienti::*grupa;
        int items;
        bool apmaksas, kartot, summet, kavetas;
    };
    const Solis soli[] = {
        {&TAtskKlienti::Zurn6Veids, 1, true, true, true, true},
        {&TAtskKlienti::KlBilanceVeids, 2, true, true, true, true},
        {&TAtskKlienti::Zurn6Veids, 0, false, true, true, true},
        {&TAtskKlienti::KlBilanceVeids, 1, false, true, true, true},
        {&TAtskKlienti::NorPircVeids, 3, false, false, true, true},
        {&TAtskKlienti::NorPircVeids, 0, false, true, true, true},
        {&TAtskKlienti::rdbAtskVeids, 0, false, true, true, true},
    };
    int n = 0;
    for (const Solis& s : soli) {
        SCOPED_TRACE(n++);
        izvelet(h->*s.grupa, s.items);
        EXPECT_EQ(h->Zurn6Apsiprin->isEnabled(), s.apmaksas);
        EXPECT_EQ(h->Zurn6Apsiprin->itemIndex(), 2);
        EXPECT_EQ(h->rdNorekPircKartotPec->isEnabled(), s.kartot);
        EXPECT_EQ(h->rdSummetKlBilance->isEnabled(), s.summet);
        EXPECT_EQ(h->rdKavetasDienasUz->isEnabled(), s.kavetas);
    }
    // the act kinds set the dependent options as the Part has them
    for (const auto& [k, summet, kavetas] : {std::tuple{1, true, false}, std::tuple{2, false, false},
                                             std::tuple{7, false, false}, std::tuple{0, true, true}}) {
        h->rdbAtskVeids->setItemIndex(k);
        h->rdbAtskVeidsClick();
        EXPECT_EQ(h->rdSummetKlBilance->isEnabled(), summet) << k;
        EXPECT_EQ(h->rdKavetasDienasUz->isEnabled(), kavetas) << k;
    }
    h->chkAriBezRealizac->click();
    EXPECT_TRUE(h->chkPirktspDruk0->isChecked());
    h->chkPirktspDruk0->setChecked(false);
    h->chkAriBezRealizac->click();
    EXPECT_FALSE(h->chkPirktspDruk0->isChecked());
}

// Showing a tab prepares its own selection instance, and for a user who may see only some
// departments sets its department condition back to them.
TEST_F(KlientuTests, EachTabItsOwnSelection) {
    TAtskKlienti* h = Hubs();
    const std::pair<QWidget*, TAtlaseAtsk**> tabas[] = {
        {h->Zurnals6, &AtlaseAtsk1},      {h->NorPirc, &AtlaseAtsk2},   {h->KlientuBilance, &AtlaseAtsk3},
        {h->tabPirktspeja, &AtlaseAtsk4}, {h->tabLigumi, &AtlaseAtsk5}, {h->TabPasivKl, &AtlaseAtsk6},
        {h->tabKlSpecCenas, &AtlaseAtsk7}};
    for (const auto& [t, a] : tabas) {
        h->Lappuses->setCurrentWidget(t);
        EXPECT_TRUE(*a) << t->objectName().toStdString();
        EXPECT_EQ(h->TabasAtlase(h->Lappuses->indexOf(t)), *a);
    }
}

} // namespace
