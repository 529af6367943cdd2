/*
 * Checks how customer orders are offered for a supplier's waybill and turned into its lines. The
 * fixture prepares an excluded goods group and two vehicles with different payers; pasutijums and
 * pasRinda then build orders, and numuri condenses the offered list into short texts. The first
 * test takes orders through the selection form, the second calls the writing function directly on
 * a locked waybill. Both ask numuri again afterwards, because an order leaves the list only once
 * its link is stored.
 */
#include "documents/sanemsana/SanemNoPasutijumiem.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/ImportuParbaudes.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QLineEdit>
#include <QListWidget>

namespace {

class SanemNoPasutijumiem : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0) izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
        // Goods of group 77 are left out of orders; koks is moved into that group so that its
        // lines can be told apart from those of preceX and preceY.
        izpildit("UPDATE N_ISI2 SET ISKOKMATPRECGRUP1 = 77");
        koks = prece("KOKS");
        izpildit("UPDATE N_KLPREC SET ISPRGRUPA = 77 WHERE ISN = :P", {{"P", koks}});
        // An order belongs to a supplier through the payer of its vehicle, not through ISKLIENT,
        // which is pircejs for each order made here.
        masina =
            ievietot("INSERT INTO N_MASINA (GNOS, ISMAKSATAJS) VALUES ('Auto', :K)", {{"K", piegadatajs}});
        cita = ievietot("INSERT INTO N_MASINA (GNOS, ISMAKSATAJS) VALUES ('Cits', :K)", {{"K", pircejs}});
        commit();
    }
    int pasutijums(const QString& nr, const QDate& d, int mas) {
        return ievietot(
            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISMASINA, MARSRUTS_NO, MARSRUTS_UZ) "
            "VALUES (:NR, :D, :K, :M, 'Rīga | osta', 'Liepāja')",
            {{"NR", nr}, {"D", d}, {"K", pircejs}, {"M", mas}});
    }
    void pasRinda(int p, int prece, double daudz, double cena, double pvn = 12) {
        ievietot(
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:P, :G, :Q, :C, :N)",
            {{"P", p}, {"G", prece}, {"Q", daudz}, {"C", cena}, {"N", pvn}});
    }
    QStringList numuri() {
        QStringList l;
        // Keeps the order of the query's result, so comparisons also check the sorting: the later
        // O4 comes before O1.
        for (const SanemamsPasutijums& p : PasutijumiSanemsanai(c(), piegadatajs))
            l << QString("%1=%2").arg(p.numurs).arg(p.summa);
        return l;
    }
    int koks = 0, masina = 0, cita = 0;
};

TEST_F(SanemNoPasutijumiem, OffersUnlinkedOrdersAndWritesLinesStockAndLinkAsOne) {
    const int o1 = pasutijums("O1", QDate(2026, 12, 5), masina);
    // O1 comes to 2 * 5 + 1 * 0.5 = 10.5; with the excluded line it would be 110.5.
    pasRinda(o1, preceX, 2, 5);
    pasRinda(o1, koks, 1, 100); // the excluded group counts for nothing
    pasRinda(o1, preceX, 1, 0.5);
    pasRinda(pasutijums("O2", QDate(2026, 12, 6), cita), preceX, 1, 1); // another payer's vehicle
    pasRinda(pasutijums("O3", QDate(2026, 12, 7), masina), preceY, 1, 1);
    pasRinda(pasutijums("O4", QDate(2026, 12, 8), masina), preceY, 1, 2.5);
    pasRinda(pasutijums("O5", QDate(2026, 12, 9), masina), koks, 1, 1); // only excluded lines
    pasutijums("O6", QDate(2026, 12, 9), 0);                            // no vehicle
    // Links are order numbers between bars, several in one text. This one takes O3 off the list,
    // while the link to O4 below sits on another supplier's waybill and leaves O4 on offer.
    galva("A1", QDate(2026, 12, 1), 0, 0, "PIESAIST_PASUT='|X||O3|'");
    galva("B1", QDate(2026, 12, 1), 0, bloketais, "PIESAIST_PASUT='|O4|'"); // another supplier's link
    const int h = galva("W1", QDate(2026, 12, 10));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(numuri(), QStringList({"O4=2.5", "O1=10.5"}));

    TPasutAtlaseSanemSummari* w = GetPasutAtlaseSanemSummari(nullptr, d);
    w->Sagatavot(c(), h, piegadatajs);
    ASSERT_EQ(w->chkPasutSaraksts->count(), 2);
    w->chkPasutSaraksts->item(0)->setCheckState(Qt::Checked);
    w->chkPasutSaraksts->item(1)->setCheckState(Qt::Checked);
    // The total follows the ticks: 2.5 + 10.5 = 13.00, then 10.50 once O4 at index 0 is unticked.
    EXPECT_EQ(w->shSumma->text(), "13.00");
    w->chkPasutSaraksts->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->shSumma->text(), "10.50");
    ASSERT_TRUE(w->btSaveClick());
    EXPECT_EQ(w->Rindas, 2);
    // The two X1 lines of O1 stay separate instead of being merged, and both keep the order's tax
    // rate of 12.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = :X AND NODOKLIS = 12",
                       {{"H", h}, {"X", preceX}}),
              2);
    EXPECT_EQ(skaitlis("SELECT SUM(CENA * DAUDZUMS) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 10.5);
    db::Query q(c(), "SELECT PIESAIST_PASUT FROM O_PAVADZ WHERE ISN = :H");
    q.setParam(u"H", h);
    q.open();
    EXPECT_EQ(q.field(0).asString(), "|O1|");
    ImportaAtlikumiSaskan(d, [this] { return tekAtlikumi(); });
    EXPECT_EQ(numuri(), QStringList({"O4=2.5"}));

    // nothing ticked: nothing written, the link untouched
    w->Sagatavot(c(), h, piegadatajs);
    ASSERT_TRUE(w->btSaveClick());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 2);
    // The form was created without a parent, so the test has to delete it.
    delete w;
}

TEST_F(SanemNoPasutijumiem, LockedWaybillTakesNothing) {
    const int o1 = pasutijums("O1", QDate(2026, 12, 5), masina);
    pasRinda(o1, preceX, 2, 5);
    const int h = galva("W1", QDate(2026, 12, 10), 0, 0, "PZ_BLOK='T'");
    commit();
    // The orders are read before the attempt, so the exception comes from the writing step.
    // Afterwards O1 must still be offered at 2 * 5 = 10.
    const auto p = PasutijumiSanemsanai(c(), piegadatajs);
    EXPECT_THROW(SanemtNoPasutijumiem(d, c(), d.LietotajaDati(), d.FirmasDati(), h, p), core::Error);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), 0);
    EXPECT_EQ(numuri(), QStringList({"O1=10"}));
}

} // namespace
