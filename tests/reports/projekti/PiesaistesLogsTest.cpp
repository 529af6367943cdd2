#include "tests/reports/projekti/ProjektiFixture.h"

#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Tree.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The window on the attaching tab over March 2024, the project selected.
TProjektuFinVadiba* atvert(TMainFormDati& dati, qint64 projekts) {
    TProjektuFinVadiba* w = GetProjektuFinVadiba(nullptr, dati);
    w->PiesaisteDatumsNo->setDate(QDate(2024, 3, 1));
    w->PiesaisteDatumsLidz->setDate(QDate(2024, 3, 31));
    w->DatumsNo->setDate(QDate(2024, 3, 1));
    w->DatumsLidz->setDate(QDate(2024, 3, 31));
    testlib::showAndSettle(w);
    w->trProjekti->setCurrentItem(w->trProjekti->findKey(projekts));
    w->PageControl1->setCurrentWidget(w->tsIzmaksuPiesaiste);
    return w;
}

} // namespace

// The clerk attaches a payment wholly and an order by an amount; the payment moves to "Jau
// piesaistītie" with the project's name, and the first tab's totals show both.
TEST_F(ProjektuTests, AttachFromTheCandidateList) {
    const qint64 p = projekts("Māja");
    const qint64 a = apmaksa("05.03.2024", 2, 1000, 0, "A-1");
    const qint64 o = pasutijums("06.03.2024", 1, 300, "P-1");
    TProjektuFinVadiba* w = atvert(z.dati, p);
    EXPECT_EQ(w->windowTitle(), "Projektu finansu vadība. Projekts :Māja");
    ASSERT_EQ(w->Kandidati().size(), 2u);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    // sorted by date: the payment first
    w->grdIzmPiesaiste->selectRow(0);
    ASSERT_EQ(w->Kandidati()[0].isn, a);
    klerks.on(w).press("btPievienotPostenim100");
    ASSERT_EQ(w->Kandidati().size(), 1u);
    EXPECT_EQ(w->Kandidati()[0].isn, o);
    EXPECT_EQ(w->edSumma->text(), "300.00");
    w->edSumma->setText("300.01");
    klerks.on(w).press("btPievienotArSummu");
    EXPECT_EQ(klerks.shown().last(), "Summa pārsniedz nepiesaistītās summas lielumu !!!");
    w->edSumma->setText("abc");
    klerks.on(w).press("btPievienotArSummu");
    EXPECT_EQ(klerks.shown().last(), "Nav ievdīta summa, ko sadalīt !!!");
    w->edSumma->setText("120");
    klerks.on(w).press("btPievienotArSummu");
    EXPECT_DOUBLE_EQ(w->Kandidati()[0].nepiesaistits(), 180);

    w->rgAtlase->setItemIndex(1);
    w->AtlasitApmaksasUnPasutijumus();
    ASSERT_EQ(w->Kandidati().size(), 2u);
    EXPECT_EQ(w->Kandidati()[0].projekts, "Māja");

    w->PageControl1->setCurrentWidget(w->tsProjekti);
    EXPECT_EQ(w->Piesaistitie().size(), 2u);
    EXPECT_EQ(w->shIenakumiFakts->text(), "1000.00");
    EXPECT_EQ(w->shIzdevumiProj->text(), "120.00");
    EXPECT_EQ(w->shPelnaProcentiFakts->text(), "100.0");
    EXPECT_EQ(w->shPelnaProcentiProj->text(), "");
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The pop-up menu of the attached list: memorise, move to the selected project, set and clear the
// standing project of the rows' clients.
TEST_F(ProjektuTests, AttachedListPopUp) {
    const qint64 p = projekts("P");
    const qint64 cits = projekts("Cits");
    piesaistit(p, "O_APMAKS", apmaksa("05.03.2024", 2, 100), 0, 100);
    TProjektuFinVadiba* w = atvert(z.dati, p);
    w->PageControl1->setCurrentWidget(w->tsProjekti);
    ASSERT_EQ(w->Piesaistitie().size(), 1u);
    testlib::choosePopup(w->grdIzmaksasSum, "Iezīmētajiem ielikt - \"Vienmēr uz šo posteni\"");
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISPROJFIN_CONST FROM N_KLIENT WHERE ISN = %1").arg(klients)), p);
    testlib::choosePopup(w->grdIzmaksasSum, "Iezīmētajiem izņemt - \"Vienmēr uz šo posteni\"");
    EXPECT_EQ(skaits(QStringLiteral("SELECT ISPROJFIN_CONST FROM N_KLIENT WHERE ISN = %1").arg(klients)), 0);

    testlib::choosePopup(w->grdIzmaksasSum, "Iezīmētajiem piesaistījumiem mainīt projektu uz tekošo");
    EXPECT_EQ(klerks.shown().last(), "Nav atlasīti piesasitījumi, kuriem mainīt projektu !!!");
    w->grdIzmaksasSum->markRow(0);
    testlib::choosePopup(w->grdIzmaksasSum, "Iezīmēto sadalījumu ielikt \"atmiņā\"");
    EXPECT_EQ(w->AtminasPiesaistes.size(), 1);
    w->trProjekti->setCurrentItem(w->trProjekti->findKey(cits));
    klerks.answer(ui::Yes);
    testlib::choosePopup(w->grdIzmaksasSum, "Iezīmētajiem piesaistījumiem mainīt projektu uz tekošo");
    EXPECT_EQ(skaits("SELECT ISPROJEKTS FROM O_PROJ_IZM"), cits);
    EXPECT_EQ(w->Piesaistitie().size(), 1u);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Attaching, detaching, moving and standing projects need the edit right; without it the command is
// grey, and reached anyway (a state left stale) it writes nothing and tells the clerk why.
TEST_F(ProjektuTests, AttachingNeedsTheEditRight) {
    const qint64 p = projekts("P");
    apmaksa("05.03.2024", 2, 100);
    z.dati.LietotajaVards = QStringLiteral("ANNA");
    struct Gadijums {
        const char* tiesibas;
        int rindas;
    } const gadijumi[] = {{"47_TTFF", 1}, {"47_TFTT", 0}, {"47_TFFF", 0}};
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.tiesibas);
        saglabat("DELETE FROM O_PROJ_IZM");
        z.dati.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        TProjektuFinVadiba* w = atvert(z.dati, p);
        w->grdIzmPiesaiste->selectRow(0);
        klerks.clearShown();
        EXPECT_EQ(w->btPievienotPostenim100->isEnabled(), g.rindas > 0);
        if (g.rindas > 0)
            klerks.on(w).press("btPievienotPostenim100");
        else
            w->btPievienotPostenim100Click();
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PROJ_IZM"), g.rindas);
        if (g.rindas == 0) EXPECT_EQ(klerks.shown(), QStringList{"Jums projekta labošana nav atļauta !!!"});
        delete w;
    }
}
