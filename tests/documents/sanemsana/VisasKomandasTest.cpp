/*
 * Tests the commands of the receiving register: the sums of a filtered or marked list and the five
 * purchase price recalculations. The calculations are called directly with their results read from
 * the database, and the register's action and buttons are then worked with scripted answers. Each
 * recalculation is also checked for its log row and for stock that still matches a full recount.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/sanemsana/IepCenuParrekini.h"
#include "documents/sanemsana/SanemSummuInfo.h"
#include "platform/ui/Actions.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

class VisasKomandas : public SanemsanaVide {
protected:
    // The sums window is a separate global window, so it is deleted here, before the base closes
    // the database.
    void TearDown() override {
        delete SanemSummuInfo;
        SanemsanaVide::TearDown();
    }
    // A column name cannot be a bound parameter, so it is put into the text; only the key is
    // bound.
    double kol(const char* k, int isn) {
        return skaitlis(QString("SELECT %1 FROM O_PRECE WHERE ISN = :I").arg(k), {{"I", isn}});
    }
    // Compares the stock as the command left it with the stock counted again from the documents. A
    // command that changes lines but leaves the stock behind fails here.
    void atlikumiSaskan() {
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
};

TEST_F(VisasKomandas, SumsOfTheFilteredListWithAnOverpaidWaybill) {
    galva("S-1", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=121, BEZPVNSUMMA=100, APMAKS_SUM=60.5");
    // A total of 0 gives no ratio for splitting the payment into net and VAT. The 30 paid here is
    // in none of the sums expected below.
    galva("S-2", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=0, BEZPVNSUMMA=0, APMAKS_SUM=30");
    galva("S-3", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=12.1, BEZPVNSUMMA=10, APMAKS_SUM=24.2, ATGPRECSUM=5");
    galva("X-1", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=1000, BEZPVNSUMMA=1000, APMAKS_SUM=0");
    commit();
    db::DataSet ds(c());
    ds.setSelectSql(
        "SELECT ISN, KOPSUMMA, BEZPVNSUMMA, APMAKS_SUM FROM O_PAVADZ WHERE NR_PAVADZ STARTING 'S' "
        "ORDER BY ISN");
    ds.open();
    const SanemSummas s = SaskaititSanemSummas(ds);
    // S-1 and S-3 give 60.5 + 24.2 = 84.7. The net part follows each waybill's own ratio: 60.5 *
    // 100 / 121 = 50 and 24.2 * 10 / 12.1 = 20, together 70, which leaves 14.7 of VAT.
    EXPECT_NEAR(s.ApmArPVN, 84.7, 1e-9);
    EXPECT_NEAR(s.ApmBezPVN, 70, 1e-9);
    EXPECT_NEAR(s.ApmPVN, 14.7, 1e-9);
    // S-3 was paid twice its total: its unpaid part is negative
    EXPECT_NEAR(s.NeapmArPVN, 60.5 - 12.1, 1e-9);
    // Unpaid net is 100 - 50 = 50 for S-1 and 10 - 20 = -10 for S-3. The overpayment lowers the
    // sum and is not cut off at zero.
    EXPECT_NEAR(s.NeapmBezPVN, 50 - 10, 1e-9);
    EXPECT_NEAR(s.NeapmPVN, 10.5 - 2.1, 1e-9);

    TSanemSummuInfo* w = GetSanemSummuInfo(nullptr);
    w->Radit(ds);
    const QStringList redzams = {w->shApmBezPVN->text(),   w->shApmPVN->text(),   w->shApmArPVN->text(),
                                 w->shNeapmBezPVN->text(), w->shNeapmPVN->text(), w->shNeapmArPVN->text()};
    EXPECT_EQ(redzams.join(' '), "70.00 14.70 84.70 40.00 8.40 48.40");

    db::DataSet tukss(c());
    tukss.setSelectSql("SELECT ISN, KOPSUMMA, BEZPVNSUMMA, APMAKS_SUM FROM O_PAVADZ WHERE ISN < 0");
    tukss.open();
    // The same window is filled a second time, so an empty list has to overwrite the earlier
    // figures with 0.00.
    w->Radit(tukss);
    EXPECT_EQ(w->shNeapmArPVN->text(), "0.00");
    EXPECT_EQ(w->shApmBezPVN->text(), "0.00");
}

struct ParrekinaGadijums {
    IepCenuParrekins veids;
    // CENA and VAL_KURSS of the USD, EUR and no-currency lines after the command; CENA_PAP2, CENA_PAP3 of the
    // USD line
    double usdCena, usdKurss, eurCena, bezCena, pap2, pap3;
    const char* logs;
    int logRindas;
};

TEST_F(VisasKomandas, PriceRecalculationsOverLinesInEurForeignCurrencyAndNone) {
    // With the listed rate 0.55 the first kind keeps price over rate: 10 / 0.5 = 20 = 11 / 0.55.
    // The second leaves the rate at 0.5 and turns the price into 10 * 0.5 / 0.55, about 9.09. The
    // third takes the goods' new price 7 for both lines of X, and the last two copy one markup
    // column over the other, 3 to 2 or 2 to 3.
    const ParrekinaGadijums gadijumi[] = {
        {IepCenuParrekins::MainaKursu, 11, 0.55, 10, 10, 2, 3, "D", 1},
        {IepCenuParrekins::NemainaKursu, 10 * 0.5 / 0.55, 0.5, 10, 10, 2, 3, "L", 1},
        {IepCenuParrekins::NoPrecem, 7, 0.5, 10, 7, 2, 3, "L", 1},
        {IepCenuParrekins::Pap3No2, 10, 0.5, 10, 10, 2, 2, "L", 1},
        {IepCenuParrekins::Pap2No3, 10, 0.5, 10, 10, 3, 3, "L", 1},
    };
    // The rate is dated four days before the waybills, so the commands have to find the latest
    // earlier rate, not one of the same day.
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.55)",
             {{"D", QDate(2024, 3, 1)}});
    // the goods X have a new purchase price, Y none: Y's price stays
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA = 7 WHERE ISN = :I", {{"I", preceX}});
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA = NULL WHERE ISN = :I", {{"I", preceY}});
    for (const ParrekinaGadijums& g : gadijumi) {
        SCOPED_TRACE(int(g.veids));
        // Each kind gets a waybill of its own, so the prices changed by one case do not become the
        // starting prices of the next.
        const int h = galva("P-" + QString::number(int(g.veids)), QDate(2024, 3, 5));
        const int usd = rinda(h, preceX, 2, 10, "USD", 0.5);
        const int eur = rinda(h, preceY, 2, 10, "EUR", 1);
        const int bez = rinda(h, preceX, 2, 10, "", 1);
        izpildit("UPDATE O_PRECE SET CENA_PAP2 = 2, CENA_PAP3 = 3 WHERE ISPAVADZ = :H", {{"H", h}});
        commit();
        // Brings the stock in line with the rows just inserted, so that a difference found by
        // atlikumiSaskan() comes from the command itself.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        // The log grows through the whole loop, so the rows of one case are counted as a
        // difference. One row is expected for the command, though the waybill has three lines.
        const int pirms = int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"));
        ASSERT_EQ(ParrekinatIepCenas(d, c(), h, g.veids).nr, 0);
        EXPECT_NEAR(kol("CENA", usd), g.usdCena, 1e-9);
        EXPECT_NEAR(kol("VAL_KURSS", usd), g.usdKurss, 1e-12);
        EXPECT_NEAR(kol("CENA", eur), g.eurCena, 1e-9);
        EXPECT_NEAR(kol("CENA", bez), g.bezCena, 1e-9);
        EXPECT_NEAR(kol("CENA_PAP2", usd), g.pap2, 1e-9);
        EXPECT_NEAR(kol("CENA_PAP3", usd), g.pap3, 1e-9);
        EXPECT_EQ(int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS")) - pirms, g.logRindas);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T AND BAZE = 'O_PRECE'",
                           {{"T", QString::fromLatin1(g.logs)}}) > 0,
                  true);
        atlikumiSaskan();
    }
}

TEST_F(VisasKomandas, RecalculationsRefuseALockedWaybillOrDayWithNothingWritten) {
    // Each waybill has one reason for refusal: this one is locked on an open day, the next is
    // unlocked on a closed day. The differing messages show which check answered.
    const int bloketa = galva("B-1", QDate(2024, 3, 5), 0, 0, "PZ_BLOK='T'");
    const int r1 = rinda(bloketa, preceX, 1, 10, "USD", 0.5);
    const int slegta = galva("B-2", QDate(2024, 3, 9));
    const int r2 = rinda(slegta, preceX, 1, 10, "USD", 0.5);
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2024, 3, 9)}});
    // With a rate present the currency kinds would have something to change, so the unchanged
    // prices below come from the refusal.
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.55)",
             {{"D", QDate(2024, 3, 1)}});
    commit();
    for (const IepCenuParrekins k :
         {IepCenuParrekins::MainaKursu, IepCenuParrekins::NemainaKursu, IepCenuParrekins::NoPrecem,
          IepCenuParrekins::Pap3No2, IepCenuParrekins::Pap2No3}) {
        EXPECT_EQ(ParrekinatIepCenas(d, c(), bloketa, k).teksts,
                  "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!");
        EXPECT_EQ(ParrekinatIepCenas(d, c(), slegta, k).teksts,
                  "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    }
    EXPECT_DOUBLE_EQ(kol("CENA", r1), 10);
    EXPECT_DOUBLE_EQ(kol("CENA", r2), 10);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRECE'"), 0);
}

TEST_F(VisasKomandas, RegisterCommandAsksFirstAndANoWritesNothing) {
    const int h = galva("R-1", QDate(2024, 3, 5));
    const int usd = rinda(h, preceX, 1, 10, "USD", 0.5);
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.55)",
             {{"D", QDate(2024, 3, 1)}});
    To_pavadz* l = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    QAction* a = l->Komandas->action("ParrekinatMainaKursu");
    ASSERT_TRUE(a->isEnabled());
    // The answer is queued before the trigger because the question is asked and answered inside
    // that call.
    zinas.answers.push_back(ui::No);
    a->trigger();
    EXPECT_DOUBLE_EQ(kol("CENA", usd), 10);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRECE'"), 0);
    zinas.answers.push_back(ui::Yes);
    a->trigger();
    EXPECT_NEAR(kol("CENA", usd), 11, 1e-9);
    EXPECT_TRUE(zinas.shown.contains("Vai pārrēķināt valūtas kursu ?"));
}

} // namespace

namespace {

TEST_F(VisasKomandas, SumOfMarkedWaybillsOnTheButton) {
    const int a = galva("M-1", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=121");
    const int b = galva("M-2", QDate(2024, 3, 6), 0, 0, "KOPSUMMA=12.1");
    galva("M-3", QDate(2024, 3, 7), 0, 0, "KOPSUMMA=1000");
    To_pavadz* l = logs();
    // Kept to show that the refusal without marked rows leaves the button's text as it was.
    const QString bija = l->btSummet->text();
    l->btSummet->click();
    EXPECT_EQ(zinas.shown.last(), QString::fromUtf8("Nav iezīmēti ieraksti summēšanai !!!"));
    EXPECT_EQ(l->btSummet->text(), bija);
    db::DataSet* ds = l->grdO_PAVADZ->dataSet();
    // Rows are found by key, so the test does not depend on the register's sort order. M-3 stays
    // unmarked: 121 + 12.1 = 133.10, without its 1000.
    for (const int k : {a, b})
        for (int r = 0; r < ds->fetchedCount(); ++r)
            if (ds->value(r, u"ISN").toInt() == k) l->grdO_PAVADZ->markRow(r);
    l->btSummet->click();
    EXPECT_EQ(l->btSummet->text(), "Summa=133.10");
}

} // namespace
