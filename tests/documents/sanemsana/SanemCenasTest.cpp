/*
 * Checks what receiving goods does to prices: repricing acts per department, sale prices and
 * supplier in the goods catalogue, dated department prices, and the dialog that picks a price
 * number. The functions under test ask the user through callbacks, so the tests supply scripted
 * answers and record the questions, then compare both the questions and the stored rows. Inside a
 * test the steps build on each other, as later calls rely on the prices, acts and answers left by
 * earlier ones.
 */
#include "documents/sanemsana/SanemCenas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/sanemsana/CenuMainaForm.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <deque>

class SanemCenas : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
    }
    // Scripted answers of the repricing question; the last given one stays in force when sticky.
    struct Atbildes {
        std::deque<ParcenAtbilde> rinda;
        ParcenAtbilde speka = ParcenAtbilde::Nav;
        QStringList jautats;
        // The callbacks keep a pointer to this object, so it must outlive the returned value and
        // must not be copied or moved in between.
        ParcenJautajumi j() {
            ParcenJautajumi p;
            p.speka = [this] { return speka; };
            p.jautat = [this](const QString& a, const QString& b) {
                jautats << a + b;
                // The queued answer also becomes the one in force, which the code under test reads
                // through speka; this is how an answer can carry over to later goods. An empty
                // queue gives Nav, so questions beyond the script are recorded but reprice
                // nothing.
                speka = rinda.empty() ? ParcenAtbilde::Nav : rinda.front();
                if (!rinda.empty()) rinda.pop_front();
                return speka;
            };
            p.veids = [] { return QStringLiteral("Saņemšana"); };
            return p;
        }
    };
    // Counts act lines of the department over all days and goods, so the number grows as the test
    // goes on.
    int aktuRindas(int nodala) {
        return int(skaitlis("SELECT COUNT(*) FROM O_PARCPR R JOIN O_PARCPV A ON A.ISN = R.ISPARCPV WHERE "
                            "A.ISNODALA = :N",
                            {{"N", nodala}}));
    }
    // The column name is joined into the SQL; pass only fixed names of numeric columns.
    double cena(const QString& kol, int prece) {
        return skaitlis("SELECT " + kol + " FROM N_KLPREC WHERE ISN=:P", {{"P", prece}});
    }
};

TEST_F(SanemCenas, ParcenosanasAktsPecAtbildem) {
    const QDate sodien = QDate::currentDate();
    const int nodC = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('C')");
    ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Plaukts', 'T')");
    ievietot("INSERT INTO N_DEPART (GNOS, NEPARCENOT) VALUES ('Ārpus', 'T')");
    izpildit("UPDATE N_KLPREC SET PARDCENA1=2, ARTIKULS='X1' WHERE ISN IN (:X, :Y)",
             {{"X", preceX}, {"Y", preceY}});
    const int h = galva("P1", sodien, nodB);
    rinda(h, preceX, 4); // stock in B only
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // Worked out from the database because the environment brings departments of its own; the 3D
    // place and the excluded department added above are left out.
    const int visas = int(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE COALESCE(FLAG_3D,'F') <> 'T' AND "
                                   "COALESCE(NEPARCENOT,'F') <> 'T'"));
    // This local d hides the fixture's d, which is why the calls below write this->d.
    ParcenDati d{preceX, nodA, sodien, 3, QString()};

    // switched off: nothing
    Atbildes a;
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), d, a.j()),
              0);
    EXPECT_TRUE(a.jautats.isEmpty());
    izpildit("UPDATE N_ISI SET ISIAUTPARC='T'");
    // the same price to the cent: no question
    d.pardCena = 2.004;
    // 2.004 rounds to 2.00, the price already stored in PARDCENA1, so there is nothing to reprice.
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), d, a.j()),
              0);
    EXPECT_TRUE(a.jautats.isEmpty());

    // reprice the first, skip the second, the third is asked; 3D places and excluded ones never
    d.pardCena = 3;
    a.rinda = {ParcenAtbilde::Parcenot, ParcenAtbilde::ParcenotTikaiNodCenu};
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), d, a.j()),
              1);
    // Two answers are queued, but each eligible department is still asked about; the rest get Nav.
    // Only the first answer writes an act line, so the call returns 1.
    EXPECT_EQ(a.jautats.size(), visas);
    EXPECT_TRUE(a.jautats.first().startsWith("Nodaļā "));
    EXPECT_EQ(aktuRindas(1) + aktuRindas(nodA), 1); // the first department the database gives
    EXPECT_EQ(aktuRindas(nodB) + aktuRindas(nodC), 0);

    // only the receiving department, with its own stock; then no further question
    a.jautats.clear();
    a.rinda = {ParcenAtbilde::ParcenotTikaiSanem};
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(),
                                    {preceX, nodB, sodien, 3, {}}, a.j()),
              1);
    EXPECT_EQ(a.jautats.size(), 1);
    // Department B has exactly one act line at this point, so the query gives a single value: the
    // 4 pieces received there.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT R.DAUDZUMS FROM O_PARCPR R JOIN O_PARCPV A ON A.ISN = R.ISPARCPV WHERE "
                              "A.ISNODALA = :N",
                              {{"N", nodB}}),
                     4);

    // "every department" sticks: the next goods go into the same acts without a question
    a.jautats.clear();
    a.rinda = {ParcenAtbilde::ParcenotVisas};
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(),
                                    {preceY, nodA, sodien, 3, {}}, a.j()),
              visas);
    EXPECT_EQ(a.jautats.size(), 1);
    // The answer given for Y is still in force, so X is repriced everywhere and the question count
    // stays at 1. The date is yesterday, so these lines go into new acts.
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(),
                                    {preceX, nodA, sodien.addDays(-1), 5, {}}, a.j()),
              visas);
    EXPECT_EQ(a.jautats.size(), 1);
    // one act per day, department and kind
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARCPV WHERE ISNODALA=:N AND DATUMS=:D",
                       {{"N", nodB}, {"D", sodien}}),
              1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARCPV WHERE ISNODALA=:N", {{"N", nodB}}), 2);
    // "none" sticks too, as does the formula answer
    for (const ParcenAtbilde s : {ParcenAtbilde::NeparcenotNevienu, ParcenAtbilde::ParrekinatKlasif}) {
        // Sets the answer in force directly, as if given for earlier goods. Price 9 differs from
        // the stored 2, so only that answer can be what stops the repricing.
        a.speka = s;
        a.jautats.clear();
        EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(),
                                        {preceY, nodA, sodien, 9, {}}, a.j()),
                  0);
        EXPECT_TRUE(a.jautats.isEmpty());
    }
    // the user's departments only
    a.speka = ParcenAtbilde::Nav;
    a.rinda = {ParcenAtbilde::Parcenot, ParcenAtbilde::Parcenot, ParcenAtbilde::Parcenot};
    a.jautats.clear();
    // The last field limits the departments to B and C. Three answers are queued but only two are
    // used, one for each listed department.
    EXPECT_EQ(SanemsanasParcenosana(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(),
                                    {preceY, nodA, sodien, 11, QString("%1,%2").arg(nodB).arg(nodC)}, a.j()),
              2);
    EXPECT_EQ(a.jautats.size(), 2);
}

TEST_F(SanemCenas, KatalogaCenasUnAizliegtieNumuri) {
    const QDate sodien = QDate::currentDate();
    // Supplier 1 is the value replaced without a question; another supplier brings one, as shown
    // further down.
    izpildit("UPDATE N_KLPREC SET PARDCENA1=4, PARDCENA5=4, ISPRKLIENT=1 WHERE ISN=:P", {{"P", preceX}});
    // CENKODS picks the number of the sale price to change, here 5, and IEPCENANRPRECKLAS the
    // number that takes the purchase price, here 7.
    izpildit("UPDATE N_DEPART SET CENKODS=5, IEPCENANRPRECKLAS=7 WHERE ISN=:N", {{"N", nodA}});
    commit();
    // The last three values are the purchase price 12.1, the markup 25 and the sale price 6; they
    // end up in PARDCENA7, PIECEN5 and PARDCENA5.
    CenuMainasDati d{preceX, piegadatajs, nodA, sodien, "C1", 12.1, 25, 6};
    CenuMainasIestatijumi ie;
    // Forbidden price numbers are listed between bars, so "|1|" forbids number 1.
    ie.aizliegtas = "|1|";
    QStringList jautats;
    QList<int> piedavats;
    CenuMainasJautajumi j;
    j.jautat = [&](const QString& t) {
        jautats << t;
        return true;
    };
    // Receives the numbers on offer and returns the chosen one; 0 means that none was chosen.
    j.izveleties = [&](const QList<int>& n) {
        piedavats = n;
        return n.last();
    };
    // price 5 offered alone (price 1 is forbidden), written with its markup; supplier 1 replaced without
    // asking; the purchase price goes to price 7
    EXPECT_TRUE(UpdateKlasifCenuKlientu(this->d, c(), this->d.LietotajaDati(), d, ie, j));
    EXPECT_EQ(piedavats, QList<int>{5});
    EXPECT_TRUE(jautats.isEmpty());
    EXPECT_DOUBLE_EQ(cena("PARDCENA5", preceX), 6);
    EXPECT_DOUBLE_EQ(cena("PIECEN5", preceX), 25);
    EXPECT_DOUBLE_EQ(cena("PARDCENA1", preceX), 4);
    EXPECT_DOUBLE_EQ(cena("ISPRKLIENT", preceX), piegadatajs);
    EXPECT_DOUBLE_EQ(cena("PARDCENA7", preceX), 12.1);
    EXPECT_GE(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISN_BAZE=:P", {{"P", preceX}}), 3);

    // without questions a forbidden number is still never written
    ie.aizliegtas = "|5|";
    ie.bezJautajuma = true;
    d.pardCena = 8;
    // The callbacks would still agree to a change, but with bezJautajuma the forbidden list alone
    // decides, and the price stays 6 instead of becoming 8.
    EXPECT_FALSE(UpdateKlasifCenuKlientu(this->d, c(), this->d.LietotajaDati(), d, ie, j));
    EXPECT_DOUBLE_EQ(cena("PARDCENA5", preceX), 6);
    // nor by the old price 0 path
    izpildit("UPDATE N_KLPREC SET PARDCENA5=0 WHERE ISN=:P", {{"P", preceX}});
    EXPECT_FALSE(UpdateKlasifCenuKlientu(this->d, c(), this->d.LietotajaDati(), d, ie, j));
    EXPECT_DOUBLE_EQ(cena("PARDCENA5", preceX), 0);

    // price 1: one question; No changes no price, the supplier question still comes
    izpildit("UPDATE N_DEPART SET CENKODS=0, IEPCENANRPRECKLAS=0 WHERE ISN=:N", {{"N", nodA}});
    // The stored supplier now differs from the one on the waybill and is not 1, so the supplier
    // question must come up.
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:K WHERE ISN=:P", {{"K", pircejs}, {"P", preceX}});
    ie = {};
    j.jautat = [&](const QString& t) {
        jautats << t;
        return false;
    };
    EXPECT_FALSE(UpdateKlasifCenuKlientu(this->d, c(), this->d.LietotajaDati(), d, ie, j));
    // The sale price is still 8 from above against the stored 4, so the price question comes
    // first, quoting the old price, and the supplier question follows.
    ASSERT_EQ(jautats.size(), 2);
    EXPECT_EQ(jautats[0], "Vai mainīt klasifikatora 1. pārdošanas cenu ? Vecā cena ir 4.00");
    EXPECT_EQ(jautats[1], "Vai mainīt klasifikatora piegādātāju ?");
    EXPECT_DOUBLE_EQ(cena("PARDCENA1", preceX), 4);
    EXPECT_DOUBLE_EQ(cena("ISPRKLIENT", preceX), pircejs);
    // a sale price of 0 or the same price: no price question
    jautats.clear();
    // 0 means no sale price was given and 4 equals the stored price. Both skip the price question,
    // but each call still asks about the supplier, hence the two identical entries below.
    for (const double p : {0.0, 4.0}) {
        d.pardCena = p;
        EXPECT_FALSE(UpdateKlasifCenuKlientu(this->d, c(), this->d.LietotajaDati(), d, ie, j));
    }
    EXPECT_EQ(jautats, QStringList({"Vai mainīt klasifikatora piegādātāju ?",
                                    "Vai mainīt klasifikatora piegādātāju ?"}));
    // the sale price locked for the user: nothing at all
    jautats.clear();
    // This lock stops the whole update: even the supplier question, which came in each call above,
    // is gone.
    ie.pardCenaBloketa = true;
    EXPECT_FALSE(UpdateKlasifCenuKlientu(this->d, c(), this->d.LietotajaDati(), d, ie, j));
    EXPECT_TRUE(jautats.isEmpty());
}

TEST_F(SanemCenas, NodalasCenasDienaUnNumuri) {
    const QDate sodien = QDate::currentDate();
    const QDate beigas(3000, 12, 31);
    // The goods already have this supplier, so the supplier step has nothing to change and the
    // results below depend on the prices.
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:K WHERE ISN=:P", {{"K", piegadatajs}, {"P", preceX}});
    // A price row open until the year 3000. With KLIENTNODALAFLAG 2 the ISKLIENT column holds a
    // department, here nodA.
    const int vecaRinda = ievietot("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, "
                                   "DAT_NO, DAT_LIDZ, CENA_1, CENAS_NR) "
                                   "VALUES (:P, :N, 2, 1, :A, :B, 3, 1)",
                                   {{"P", preceX}, {"N", nodA}, {"A", sodien.addDays(-10)}, {"B", beigas}});
    commit();
    CenuMainasIestatijumi ie;
    ie.nodalasCenas = true;
    ie.bezJautajuma = true;
    CenuMainasJautajumi j;
    j.jautat = [](const QString&) { return true; };
    j.izveleties = [](const QList<int>&) { return 0; };
    // department CENKODS 0 uses price number 1: the open row ends yesterday, a new one starts today
    EXPECT_TRUE(UpdateKlasifCenuKlientu(d, c(), this->d.LietotajaDati(),
                                        {preceX, piegadatajs, nodA, sodien, "D1", 1, 10, 5}, ie, j));
    // The old row is closed the day before the new one begins, so the two periods neither overlap
    // nor leave a gap.
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT DAT_LIDZ FROM O_SPECCENAS WHERE ISN=:I", {{"I", vecaRinda}}),
              sodien.addDays(-1));
    // a second line the same day updates that row
    EXPECT_TRUE(UpdateKlasifCenuKlientu(d, c(), this->d.LietotajaDati(),
                                        {preceX, piegadatajs, nodA, sodien, "D1", 1, 10, 6}, ie, j));
    // Price 6 replaced 5 in the row that started today; a second row for the same day and number
    // would make the current price ambiguous.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_SPECCENAS WHERE DAT_NO=:D AND CENAS_NR=1", {{"D", sodien}}),
              1);
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT CENA_1 FROM O_SPECCENAS WHERE DAT_NO=:D AND CENAS_NR=1", {{"D", sodien}}), 6);
    // another price number the same day gets its own row
    izpildit("UPDATE N_DEPART SET CENKODS=4 WHERE ISN=:N", {{"N", nodA}});
    EXPECT_TRUE(UpdateKlasifCenuKlientu(d, c(), this->d.LietotajaDati(),
                                        {preceX, piegadatajs, nodA, sodien, "D1", 1, 10, 7}, ie, j));
    // The price itself is in CENA_1 whatever its number, and CENAS_NR tells the rows apart. So
    // number 4 gets its own row with 7, while number 1 keeps 6.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_SPECCENAS WHERE DAT_NO=:D", {{"D", sodien}}), 2);
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT CENA_1 FROM O_SPECCENAS WHERE DAT_NO=:D AND CENAS_NR=1", {{"D", sodien}}), 6);
    // a forbidden number is not written in this mode either
    ie.aizliegtas = "|4|";
    EXPECT_FALSE(UpdateKlasifCenuKlientu(d, c(), this->d.LietotajaDati(),
                                         {preceX, piegadatajs, nodA, sodien, "D1", 1, 10, 9}, ie, j));
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT CENA_1 FROM O_SPECCENAS WHERE DAT_NO=:D AND CENAS_NR=4", {{"D", sodien}}), 7);
}

// The same form object is shown three times, so each run must set its buttons and result anew. One
// scripted answer is queued before each run.
TEST_F(SanemCenas, CenuMainasLogs) {
    QWidget ipasnieks;
    TCenuMaina m(&ipasnieks);
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& d) {
        auto& f = static_cast<TCenuMaina&>(d);
        // The button id is a position in the list, not a price number: button 1 is the second
        // entry of {1, 5}, so 5 is returned.
        f.Izvele->button(1)->click();
        f.btMainit->click();
        return d.result();
    });
    EXPECT_EQ(m.Izveleties({1, 5}), 5);
    modal.answers.push_back([](QDialog& d) {
        static_cast<TCenuMaina&>(d).btNemainit->click();
        return d.result();
    });
    EXPECT_EQ(m.Izveleties({1, 5}), 0);
    // The caller gets 0 both when the change is declined and when nothing was listed; Rezultats
    // tells them apart, with -1 here and 6 in the empty case below.
    EXPECT_EQ(m.Rezultats, -1);
    // nothing listed: "Mainīt" changes nothing
    modal.answers.push_back([](QDialog& d) {
        static_cast<TCenuMaina&>(d).btMainit->click();
        return d.result();
    });
    EXPECT_EQ(m.Izveleties({}), 0);
    EXPECT_EQ(m.Rezultats, 6);
}
