/*
 * Exercises the payment routines against a real test database: saving, splitting, deleting,
 * editing, checking and relinking payments, and spending what was overpaid. A typical case writes
 * debts through the fixture's helpers, commits, builds a payment with jauna, stores it with
 * saglabat, and then reads the amounts back from the payment, the link rows in O_APMPAV and the
 * documents. These three places must agree, so saglabat checks the invariants after each save, and
 * several cases check them again after a delete, edit or move. Expected figures depend on the
 * fixture's first buyer owing an opening balance of 50 from 2025-01-01.
 */
#include "common/data/MainFormDati.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <gtest/gtest.h>

using ApmaksuDati = ApmaksuVide;

// Allocation over the opening balance, then the list order, a partly paid last document.
TEST_F(ApmaksuDati, SadalaSakumaAtlikumuUnParadusSarakstaSecibaa) {
    // W1 and W2 are the two ordinary debts of 50. Together with the opening balance of 50 they
    // make 150 payable, which is the figure the cases below are built around.
    const int vecaka = izrakstita(pircejs, 50, QDate(2025, 2, 1), "W1");
    const int jaunaka = izrakstita(pircejs, 50, QDate(2025, 2, 10), "W2");
    // Dated before the client's opening balance of 2025-01-01, so this waybill must receive
    // nothing even when money is left over.
    const int pirmsSakuma = izrakstita(pircejs, 40, QDate(2024, 12, 1), "W0");
    // Returned goods of 100 cancel the whole total of 100. The waybill has no debt although its
    // APMAKS_SUM is 0, so a split that looked only at paid sums would wrongly pay it.
    const int atgriezta = izrakstita(pircejs, 100, QDate(2025, 2, 20), "W3", 100);
    commit();
    // Each row gives the amount paid and where it must land. For 130 the opening balance takes 50,
    // W1 takes 50 and W2 the last 30. For 200 the three debts take 150 and the remaining 50
    // becomes the overpayment.
    const struct {
        double summa;
        double sakuma, w1, w2, parp;
    } gadijumi[] = {
        {30, 30, 0, 0, 0},
        {130, 50, 50, 30, 0},
        {200, 50, 50, 50, 50},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.summa);
        const int k = saglabat(jauna(pircejs, g.summa));
        EXPECT_DOUBLE_EQ(saite(k, SakumaAtlikumaIsn), g.sakuma);
        EXPECT_DOUBLE_EQ(saite(k, vecaka), g.w1);
        EXPECT_DOUBLE_EQ(saite(k, jaunaka), g.w2);
        EXPECT_DOUBLE_EQ(saite(k, pirmsSakuma), 0);
        EXPECT_DOUBLE_EQ(saite(k, atgriezta), 0);
        EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k, "PARPALIKUM"), g.parp);
        // Linked part and overpayment must add up to the amount entered, so no money appears or
        // vanishes in the split.
        EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k, "APMAKS_SUM") + lauks("O_APMAKS", k, "PARPALIKUM"), g.summa);
        // Only the last case rows reach W2, and a waybill that received money carries the document
        // number of the payment, here the default from jauna.
        if (g.w2 > 0) {
            EXPECT_EQ(teksts("SELECT APMAKS_DOK FROM O_PAVOUT WHERE ISN = :I", {{"I", jaunaka}}), "B1");
        }
        // undo, so the next case starts from the same debts
        DzestApmaksu(c(), d.LietotajaDati(), k);
        // Deleting must give back the paid sums of the documents and of the client as well as
        // remove the links. If it did only one of these, this check would fail before the next
        // case runs.
        parbauditInvariantus();
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV"), 0);
    }
    // W2 must look as if it had never been paid: sum back to 0, document number empty and payment
    // date NULL, after two of the three cases had paid it.
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", jaunaka, "APMAKS_SUM"), 0);
    EXPECT_TRUE(teksts("SELECT APMAKS_DOK FROM O_PAVOUT WHERE ISN = :I", {{"I", jaunaka}}).isEmpty());
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN = :I AND APMAKS_DAT IS NULL", {{"I", jaunaka}}),
              1);
}

// Covers what widens the list of debts: the order tick, the group tick and the receiving side. The
// three payments build on each other, since the second one finds the first buyer's opening balance
// and waybill already paid.
TEST_F(ApmaksuDati, PasutijumiGrupaUnSanemsana) {
    const int w = izrakstita(pircejs, 20, QDate(2025, 2, 1), "W1");
    const int cita = izrakstita(pircejs2, 30, QDate(2025, 1, 15), "W9");
    const int pas = pasutijums(pircejs, 40, QDate(2025, 2, 5), "P1");
    const int san = sanemta(piegadatajs, 70, QDate(2025, 2, 1), "S1");
    commit();
    // orders ticked: waybill, then order; the opening balance goes first
    ParaduOpcijas o;
    o.pasutijumi = true;
    // The 100 is used up in order: 50 on the opening balance, 20 on W1, and the last 30 on the
    // order of 40, which stays partly paid.
    const int k = saglabat(jauna(pircejs, 100), SaglabasRezims::VisiDokumenti, o);
    EXPECT_DOUBLE_EQ(saite(k, SakumaAtlikumaIsn), 50);
    EXPECT_DOUBLE_EQ(saite(k, w), 20);
    EXPECT_DOUBLE_EQ(saitePas(k, pas), 30);
    // The link to an order carries PASUTIJUMS = 'T'. Without that mark it could be taken for a
    // waybill with the same key, since both tables number their rows separately.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = :P AND PASUTIJUMS = 'T'", {{"P", pas}}),
              1);
    // W9 is older than W1 but belongs to the other buyer of the group, so without the group tick
    // it is passed over.
    EXPECT_DOUBLE_EQ(saite(k, cita), 0);
    // the group tick pays the other buyer's waybill too
    ParaduOpcijas g;
    g.visaGrupa = true;
    // The order still owes 10, but the order tick is off in these options, so the whole 30 goes to
    // W9.
    const int k2 = saglabat(jauna(pircejs, 30), SaglabasRezims::VisiDokumenti, g);
    EXPECT_DOUBLE_EQ(saite(k2, cita), 30);
    // receiving side pays the supplier's receiving waybill
    const int k3 = saglabat(jauna(piegadatajs, 100, 1));
    EXPECT_DOUBLE_EQ(saite(k3, san), 70);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k3, "PARPALIKUM"), 30);
}

TEST_F(ApmaksuDati, ValutasKarogsUzIzrakstitasPavadzimes) {
    // Written out here because the izrakstita helper sets neither a currency nor a rate on the
    // waybill.
    const int w =
        ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, "
                                "APMAKS_SUM, PAVADZ_VAL, VAL_KURSS, NELEGALIZ) VALUES (:K, :N, :D, 'V1', 90, "
                                "0, 'USD', 0.9, 'F')"),
                 {{"K", pircejs2}, {"N", nod}, {"D", QDate(2025, 2, 1)}});
    commit();
    // 60 USD at a rate of 0.9: 54.00 in the base currency
    Apmaksa a = jauna(pircejs2, 54);
    a.valuta = QStringLiteral("USD");
    a.kurss = 0.9;
    // The last argument is the currency flag, which ParbauditApmaksu reports when it has converted
    // an amount. The sum passed in is already in the base currency, so the link must hold 54, not
    // 54 multiplied by the rate again.
    const int k = saglabat(a, SaglabasRezims::VisiDokumenti, {}, {}, true);
    EXPECT_NEAR(saite(k, w), 54, 1e-9);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 54);
}

// Marked rows of clients A, A, B: one row per client, the last keeps the rest.
TEST_F(ApmaksuDati, IezimetoSadalijumsPaKlientiem) {
    const int a1 = izrakstita(pircejs, 10, QDate(2025, 2, 1), "A1");
    const int a2 = izrakstita(pircejs, 20, QDate(2025, 2, 2), "A2");
    const int b1 = izrakstita(pircejs2, 30, QDate(2025, 2, 3), "B1");
    // A large unmarked debt of the first client. If the save ignored the marks, this waybill would
    // swallow the rest of the 100 and no overpayment would be left.
    izrakstita(pircejs, 500, QDate(2025, 2, 4), "A3");
    commit();
    ParaduOpcijas o;
    o.visaGrupa = true;
    std::vector<ParadaRinda> iez;
    // The rows are taken from the real debt list, with the group shown, because the save expects
    // rows as that list produces them, including the client they belong to.
    for (const ParadaRinda& r : ParaduRindas(c(), 2, pircejs, o))
        if (r.isn == a1 || r.isn == a2 || r.isn == b1) iez.push_back(r);
    ASSERT_EQ(iez.size(), 3u);
    // Client A needs 10 + 20 = 30 and gets a payment of exactly that. The remaining 70 goes to
    // client B, where 30 is linked and 40 stays as the overpayment. The key returned is that of
    // the last payment written.
    const int pedeja = saglabat(jauna(pircejs, 100), SaglabasRezims::Iezimetie, o, iez);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 2);
    // Keys grow with each insert, so the smallest one belongs to the payment written first.
    const int pirma = skaits("SELECT MIN(ISN) FROM O_APMAKS");
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", pirma, "APMAKS_SUM"), 30);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", pirma, "PARPALIKUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", pedeja, "APMAKS_SUM"), 30);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", pedeja, "PARPALIKUM"), 40);
    EXPECT_EQ(skaits("SELECT ISKLIENT FROM O_APMAKS WHERE ISN = :I", {{"I", pedeja}}), pircejs2);
    // Client A still owes an opening balance of 50, yet a save by marked rows links only those
    // rows and leaves the balance alone.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV WHERE NR_PAVADZ = '*******'"), 0);
    // One log row for each payment created, not one for the whole split.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J'"), 2);
    // the split always writes the last row's amounts, even when nothing could be linked
    std::vector<ParadaRinda> apmaksata{iez.back()};
    const int tuksa = saglabat(jauna(pircejs, 25), SaglabasRezims::Iezimetie, o, apmaksata);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", tuksa, "APMAKS_SUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", tuksa, "PARPALIKUM"), 25);
}

// Two kinds of payment that link to nothing although the buyer owes both an opening balance and a
// waybill of 500: an advance, and a negative amount saved in the ordinary mode.
TEST_F(ApmaksuDati, AvanssUnNegativaSummaPaliekParpalikuma) {
    izrakstita(pircejs, 500, QDate(2025, 2, 1), "W1");
    commit();
    // The save mode alone makes this an advance. The payment kind used by jauna is the one stored
    // with AVANSS = 'F'.
    const int av = saglabat(jauna(pircejs, 100), SaglabasRezims::Avanss);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", av, "APMAKS_SUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", av, "PARPALIKUM"), 100);
    // The log note holds the linked sum, 0.00 here, not the 100 entered. The number is formatted
    // with the default locale on both sides, so the comparison holds whatever decimal sign the
    // machine uses.
    EXPECT_EQ(
        teksts("SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND ISN_BAZE = :I", {{"I", av}}),
        QStringLiteral("Summa=%1 Isapmaksveids=%2 Avanss=T").arg(QLocale().toString(0.0, 'f', 2)).arg(veids));
    const int neg = saglabat(jauna(pircejs, -40));
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", neg, "APMAKS_SUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", neg, "PARPALIKUM"), -40);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV"), 0);
    // a negative overpayment is refused like a zero one
    EXPECT_EQ(IzlietotParpalikumu(c(), d.LietotajaDati(), neg, false, {}, {}),
              QStringLiteral("Nav pārpalikuma summas, ko izlietot !!!"));
}

// Shows how AtceltPiesaistes lowers paid sums that no longer cover the links being removed. The
// data is put out of balance on purpose, so the invariant check cannot be used once the sums have
// been changed by hand.
TEST_F(ApmaksuDati, AtceltPiesaistesNekadNenolaizZemNulles) {
    const int w = izrakstita(pircejs2, 100, QDate(2025, 2, 1), "W1");
    const int s = sanemta(piegadatajs, 100, QDate(2025, 2, 1), "S1");
    commit();
    const int k = saglabat(jauna(pircejs2, 60));
    const int ks = saglabat(jauna(piegadatajs, 60, 1));
    // someone else lowered the paid sums below the links
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 50 WHERE ISN = :I"), {{"I", w}});
    izpildit(QStringLiteral("UPDATE O_PAVADZ SET APMAKS_SUM = -5 WHERE ISN = :I"), {{"I", s}});
    // The same for the opening balance: 30 covered against the link of 50 inserted below would
    // give -20, and must stop at 0.
    izpildit(QStringLiteral("UPDATE N_KLIENT SET SAKATLAPM = 30 WHERE ISN = :I"), {{"I", pircejs2}});
    izpildit(
        QStringLiteral(
            "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (:A, 10, '*******', 50)"),
        {{"A", k}});
    AtceltPiesaistes(c(), k);
    AtceltPiesaistes(c(), ks);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 0);
    // Cancelling clears the payment date and the document number but keeps the payment kind. The
    // number becomes an empty string, not NULL, which is why it is compared with ''.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN = :I AND APMAKS_DAT IS NULL AND APMAKS_DOK = '' AND "
               "ISAPMAKSVEIDS = :V",
               {{"I", w}, {"V", veids}}),
        1);
    EXPECT_DOUBLE_EQ(lauks("N_KLIENT", pircejs2, "SAKATLAPM"), 0);
    // a receiving waybill with a negative paid sum is left alone
    EXPECT_DOUBLE_EQ(lauks("O_PAVADZ", s, "APMAKS_SUM"), -5);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV"), 0);
}

// An edited payment passes its new document number on only to waybills that no other payment
// touches.
TEST_F(ApmaksuDati, LabotaApmaksaPavadzimesSekoKamNavCitasApmaksas) {
    const int w1 = izrakstita(pircejs2, 50, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs2, 50, QDate(2025, 2, 2), "W2");
    commit();
    // The 70 pays W1 in full and puts 20 on W2. The second payment then adds the missing 30 to W2,
    // so W2 has two payments and W1 just one.
    const int k1 = saglabat(jauna(pircejs2, 70, 2, "A1"));
    const int k2 = saglabat(jauna(pircejs2, 30, 2, "A2"));
    EXPECT_DOUBLE_EQ(saite(k2, w2), 30);
    Apmaksa a = *LasitApmaksu(c(), k1);
    // Taken before the fields are changed, because the save compares old with new values to find
    // and log the differences.
    const Maksajums vecais = Maksajums::no(a);
    a.dok = QStringLiteral("A1-labots");
    a.datums = QDate(2025, 3, 5);
    a.summa = 999; // amounts are never written by the edit
    SaglabatLabotoApmaksu(c(), d.LietotajaDati(), a, vecais);
    parbauditInvariantus();
    // W1 follows the edit. W2 keeps the number of the later payment, since overwriting it would
    // hide a payment that still stands.
    EXPECT_EQ(teksts("SELECT APMAKS_DOK FROM O_PAVOUT WHERE ISN = :I", {{"I", w1}}), "A1-labots");
    EXPECT_EQ(teksts("SELECT APMAKS_DOK FROM O_PAVOUT WHERE ISN = :I", {{"I", w2}}), "A2");
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", k1, "APMAKS_SUM"), 70);
    const QString l =
        teksts("SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :I", {{"I", k1}});
    // The log records each change as field, old value and new value, so the old number can still
    // be traced after the edit.
    EXPECT_TRUE(l.contains(QStringLiteral("APMAKS_DOK:A1->A1-labots"))) << l.toStdString();
}

// The checks, in their order, each with its message, window name, key and focus.
TEST_F(ApmaksuDati, ParbauzuTabula) {
    // One blocked day, used by the case that moves the payment to 2025-03-02. The default payment
    // date, 2025-03-01, stays open.
    izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2025-03-02', 'T')"));
    izpildit(QStringLiteral("UPDATE N_KLIENT SET ATLAUTIEAGENTI = '3,17,' WHERE ISN = :I"),
             {{"I", pircejs2}});
    commit();
    // Each case spoils a payment that would otherwise pass, and names the step that must stop it.
    // Step numbers are identifiers, not positions: 16 is expected between 7 and 9.
    const struct {
        int solis;
        std::function<void(Apmaksa&, ParbaudesVide&)> mainit;
        const char *zina, *logs, *atslega, *fokuss;
    } gadijumi[] = {
        {1, [](Apmaksa& a, ParbaudesVide&) { a.datums = {}; }, "Nav ievadīts apmaksas datums !!!", "Apmaksas",
         "BtSaveClick1", "APMAKS_DAT"},
        {2, [](Apmaksa& a, ParbaudesVide&) { a.datums = QDate(1899, 12, 31); },
         "Datums nevar būt mazāks par 01.01.1900 !!!", "Parcenosana", "BtSaveClick1", ""},
        {3,
         [](Apmaksa& a, ParbaudesVide& v) {
             // Two things are wrong here: the date is not today's, as the loop sets today to
             // 2025-03-10, and the document number is empty. Step 3 must answer, which proves that
             // it runs before step 4.
             v.tikaiSodien = true;
             a.dok.clear();
         },
         "Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!", "ApmaksatPasutijumu", "btApmaksatClick2",
         ""},
        {4, [](Apmaksa& a, ParbaudesVide&) { a.dok = QStringLiteral("  "); },
         "Nav ievadīts apmaksad dokumenta Nr !!!", "Apmaksas", "BtSaveClick3", "APMAKS_DOK"},
        {5, [](Apmaksa& a, ParbaudesVide&) { a.klients = 0; }, "Nav izvēlēts klients !!!", "IzrakstitVisu",
         "btIzrakstitClick1", "BtKlients"},
        {6, [](Apmaksa& a, ParbaudesVide&) { a.nodala = 0; }, "Nav ievadīta nodaļa/noliktava !!!",
         "Parcenosana", "BtSaveClick3", "BtNodala"},
        {7, [](Apmaksa& a, ParbaudesVide&) { a.agents = 0; }, "Nav ievadīts aģents !!!",
         "PasutPiegArStatistiku", "btNewPasutClick1", "BtAgents"},
        {16, [](Apmaksa& a, ParbaudesVide&) { a.veids = 0; }, "Nav izvēlēts apmaksas veids !!!", "Apmaksas",
         "BtSaveClick13", "ISAPMAKSVEIDS"},
        {16, [](Apmaksa& a, ParbaudesVide&) { a.veids = 999; }, "Nav izvēlēts apmaksas veids !!!", "Apmaksas",
         "BtSaveClick13", "ISAPMAKSVEIDS"},
        {9, [](Apmaksa& a, ParbaudesVide&) { a.summa = 0; }, "Nav ievadīta apmaksas summa !!!", "Apmaksas",
         "BtSaveClick5", "APMAKS_SUM"},
        {10, [](Apmaksa& a, ParbaudesVide&) { a.puse = 0; },
         "Nav ievadīts ko apmaksā (Saņemtās P/Z vai Izrakstītās P/Z)", "Apmaksas", "BtSaveClick6",
         "APMAKS_DOK"},
        {11, [](Apmaksa& a, ParbaudesVide&) { a.puse = 1; },
         "Pircējs nevar apmaksāt saņemšanas pavadzīmi !!!", "Apmaksas", "BtSaveClick7", ""},
        {12, [this](Apmaksa& a, ParbaudesVide&) { a.klients = piegadatajs; },
         "Piegādātājs nevar apmaksāt izrakstīto pavadzīmi !!!", "Apmaksas", "BtSaveClick8", ""},
        {13, [this](Apmaksa& a, ParbaudesVide&) { a.klients = pircejs2; },
         "Šim klientam nevar izrakstīt pavadzīmi uz šo aģentu !!!", "Apmaksas", "BtSaveClick9", ""},
        {14, [](Apmaksa& a, ParbaudesVide&) { a.datums = QDate(2025, 3, 2); },
         "Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!", "ApmaksatPasutijumu", "btApmaksatClick1", ""},
        {15, [](Apmaksa&, ParbaudesVide& v) { v.lietotajaNodalas = QStringLiteral("9999,8888"); },
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", "Parcenosana", "BtSaveClick6", "BtNodala"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.solis);
        Apmaksa a = jauna(pircejs, 10);
        ParbaudesVide v;
        // Fixed, so that the result of the today-only case does not depend on the day the tests
        // are run.
        v.sodien = QDate(2025, 3, 10);
        g.mainit(a, v);
        bool valuta = false;
        const std::optional<Parbaude> p = ParbauditApmaksu(c(), a, v, valuta);
        // A hard stop, because the lines after it read through p, and an empty optional has
        // nothing to read.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->solis, g.solis);
        // Messages hold Latvian letters and are decoded as UTF-8. The window names, keys and focus
        // names are plain ASCII, for which Latin-1 is enough.
        EXPECT_EQ(p->zina, QString::fromUtf8(g.zina));
        EXPECT_EQ(p->logs, QString::fromLatin1(g.logs));
        EXPECT_EQ(p->atslega, QString::fromLatin1(g.atslega));
        EXPECT_EQ(p->fokuss, QString::fromLatin1(g.fokuss));
    }
    Apmaksa labs = jauna(pircejs2, 10);
    // The list is compared as text with a trailing comma: '3,17,' admits agent 17, '3,17' does
    // not. The first buyer, for whom no list is set, passes this step in the cases for 14 and 15.
    labs.agents = 17;
    izpildit(QStringLiteral("UPDATE N_KLIENT SET ATLAUTIEAGENTI = '3,17,' WHERE ISN = :I"),
             {{"I", pircejs2}});
    bool valuta = false;
    // agent 17 is on the list only while its comma follows it
    EXPECT_FALSE(ParbauditApmaksu(c(), labs, {}, valuta).has_value());
    izpildit(QStringLiteral("UPDATE N_KLIENT SET ATLAUTIEAGENTI = '3,17' WHERE ISN = :I"), {{"I", pircejs2}});
    EXPECT_EQ(ParbauditApmaksu(c(), labs, {}, valuta)->solis, 13);
}

// A payment in a foreign currency is converted during the checks, and that must happen once even
// when a later check rejects the payment and the user tries again.
TEST_F(ApmaksuDati, ValutaKonverteVienreiz) {
    // Dated two days before the payment, so the conversion has to use the latest earlier rate and
    // not insist on one for the day itself.
    izpildit(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '2025-02-27', 0.9)"));
    commit();
    Apmaksa a = jauna(pircejs, 33.33);
    a.valuta = QStringLiteral("USD");
    QStringList zinas, jautajumi;
    ParbaudesVide v;
    // The two callbacks stand in for the dialogs and record what was shown, so the test can count
    // how often the user would be disturbed. The question is always answered with yes.
    v.pazinot = [&](const QString& t) { zinas << t; };
    v.jautat = [&](const QString& t) {
        jautajumi << t;
        return true;
    };
    bool valuta = false;
    a.summa = 33.33;
    a.puse = 0; // rejected after the conversion
    EXPECT_EQ(ParbauditApmaksu(c(), a, v, valuta)->solis, 10);
    EXPECT_TRUE(valuta);
    // 33.33 * 0.9 = 29.997, rounded to 30.00. The stored rate is then worked back from the rounded
    // sum, 30.00 / 33.33, so that rate and amounts agree.
    EXPECT_DOUBLE_EQ(a.summa, 30.00);
    EXPECT_DOUBLE_EQ(a.kurss, 30.00 / 33.33);
    EXPECT_EQ(zinas.size(), 1);
    EXPECT_EQ(jautajumi.size(), 1);
    a.puse = 2;
    // The second pass must leave 30.00 alone; converting again would make it 27.00. The flag was
    // true on entry and is false afterwards, so it tells about the latest call only.
    EXPECT_FALSE(ParbauditApmaksu(c(), a, v, valuta).has_value());
    EXPECT_FALSE(valuta);
    EXPECT_DOUBLE_EQ(a.summa, 30.00);
    EXPECT_EQ(jautajumi.size(), 1);
    // the base currency converts nothing and asks nothing
    Apmaksa e = jauna(pircejs, 12);
    e.valuta = QStringLiteral("EUR");
    EXPECT_FALSE(ParbauditApmaksu(c(), e, v, valuta).has_value());
    EXPECT_EQ(jautajumi.size(), 1);
    EXPECT_DOUBLE_EQ(e.summa, 12);
    // a currency with no rate at all is refused before anything is converted or asked
    Apmaksa x = jauna(pircejs, 12);
    x.valuta = QStringLiteral("xxx");
    const std::optional<Parbaude> p = ParbauditApmaksu(c(), x, v, valuta);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->zina, QStringLiteral("Valūta \"xxx\" nav atrodama valūtu kursos !!!"));
    EXPECT_EQ(p->fokuss, QStringLiteral("VALUTA"));
    // The refusal must leave the amount as typed, and the counts of messages and questions below
    // stay at one from the first conversion.
    EXPECT_DOUBLE_EQ(x.summa, 12);
    EXPECT_EQ(zinas.size(), 1);
    EXPECT_EQ(jautajumi.size(), 1);
}

// A failing statement inside the save leaves no payment, no link and no log row behind.
TEST_F(ApmaksuDati, NeizdevusiesSaglabasaNeatstajNeko) {
    // The debt is needed for the test to work: without something to link, no row would go into
    // O_APMPAV and the trigger would never fire.
    const int w = izrakstita(pircejs2, 50, QDate(2025, 2, 1), "W1");
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION APM_TESTS 'tests'"));
    commit();
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER APM_TESTS_BI FOR O_APMPAV BEFORE INSERT AS BEGIN EXCEPTION "
                       "APM_TESTS; END"));
    commit();
    Apmaksa a = jauna(pircejs2, 20);
    // Called directly and not through saglabat, because the exception is the expected outcome and
    // there is no key to return.
    EXPECT_THROW(
        SaglabatJaunuApmaksu(c(), d.LietotajaDati(), a, SaglabasRezims::VisiDokumenti, {}, false, {}),
        std::exception);
    // A link needs the key of its payment, so the payment row already existed when the trigger
    // fired. Finding none shows that the whole save was undone, not just the failed insert.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMPAV"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_APMAKS'"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 0);
}

// Deletes three payments in a row where the second one fails. Each delete stands by itself: the
// finished one stays done, the failed one leaves no trace, and the third is not reached.
TEST_F(ApmaksuDati, VairakuDzesanaApstajasPieKludas) {
    const int w = izrakstita(pircejs2, 300, QDate(2025, 2, 1), "W1");
    commit();
    const int k1 = saglabat(jauna(pircejs2, 10));
    const int k2 = saglabat(jauna(pircejs2, 20));
    const int k3 = saglabat(jauna(pircejs2, 30));
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION APM_TESTS 'tests'"));
    commit();
    // The trigger blocks one key only. That key is written into the text because a DDL statement
    // takes no parameters.
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER APM_TESTS_BD FOR O_APMAKS BEFORE DELETE AS BEGIN IF (OLD.ISN = "
                       "%1) THEN EXCEPTION APM_TESTS; END")
            .arg(k2));
    commit();
    int dzestas = 0;
    try {
        for (int k : {k1, k2, k3}) {
            DzestApmaksu(c(), d.LietotajaDati(), k);
            ++dzestas;
        }
    } catch (const std::exception&) {
    }
    EXPECT_EQ(dzestas, 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_APMAKS"), 2);
    // The payments put 10 + 20 + 30 = 60 on the waybill. Only the first was removed, leaving 50,
    // so the failed delete did not keep its reduction of 20.
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 50);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D'"), 1);
    parbauditInvariantus();
}

// Two workstations paying one waybill at once: the second waits for no one and fails instead of
// paying the debt a second time.
TEST_F(ApmaksuDati, DivasDarbstacijasNeparmaksa) {
    const int w = izrakstita(pircejs2, 50, QDate(2025, 2, 1), "W1");
    commit();
    // A second connection to the same database plays the other workstation, with a transaction of
    // its own.
    std::unique_ptr<db::Connection> otra = db::Connection::attach(c().params());
    Apmaksa a = jauna(pircejs2, 50);
    // The payment row is inserted and committed beforehand, so the only thing still uncommitted
    // during the clash is the first workstation's work on the waybill.
    a.isn =
        ievietot(QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, SANEM_IZR, APMAKS_SUM) VALUES (:K, 2, 0)"),
                 {{"K", pircejs2}});
    commit();
    // the first has linked but not committed yet
    EXPECT_DOUBLE_EQ(ApmaksatDokumentu(c(), Maksajums::no(a), w, false, 0, false, 50), 50);
    Apmaksa b = a;
    b.isn =
        int(db::insertReturning(*otra,
                                QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, SANEM_IZR) VALUES (:K, 2) "
                                               "RETURNING ISN"),
                                {{"K", pircejs2}}));
    EXPECT_THROW(ApmaksatDokumentu(*otra, Maksajums::no(b), w, false, 0, false, 50), std::exception);
    // Ends the failed transaction and drops the second payment row with it. The next call on this
    // connection then starts after the first one's commit and can see the waybill as paid.
    otra->shared().rollback();
    commit();
    // after the first committed, the second finds nothing unpaid
    EXPECT_DOUBLE_EQ(ApmaksatDokumentu(*otra, Maksajums::no(b), w, false, 0, false, 50), 0);
    otra->shared().rollback();
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w, "APMAKS_SUM"), 50);
}

// Follows one advance of 100 while it is spent: refusals first, then 50 on a marked waybill, then
// 30 on the remaining one, which leaves 20.
TEST_F(ApmaksuDati, ParpalikumaIzlietosana) {
    // Removes the opening balance, which would otherwise be a debt of its own and take part of the
    // overpayment.
    izpildit(QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = 0 WHERE ISN = :I"), {{"I", pircejs}});
    commit();
    const int av = saglabat(jauna(pircejs, 100), SaglabasRezims::Avanss);
    const int w1 = izrakstita(pircejs, 30, QDate(2025, 3, 2), "W1");
    const int w2 = izrakstita(pircejs, 50, QDate(2025, 3, 3), "W2");
    const int cits = izrakstita(pircejs2, 50, QDate(2025, 3, 3), "C1");
    commit();
    ParaduOpcijas o;
    o.visaGrupa = true;
    // Showing the whole group is refused at once, since the list could then hold waybills of other
    // clients than the payer.
    EXPECT_TRUE(IzlietotParpalikumu(c(), d.LietotajaDati(), av, false, {}, o)
                    .contains(QStringLiteral("Rādīt visu klientu grupu")));
    const std::vector<ParadaRinda> grupa = ParaduRindas(c(), 2, pircejs, o);
    std::vector<ParadaRinda> iez;
    for (const ParadaRinda& r : grupa)
        if (r.isn == w2 || r.isn == cits) iez.push_back(r);
    // every marked row's client is compared, not only the current one
    EXPECT_EQ(IzlietotParpalikumu(c(), d.LietotajaDati(), av, true, iez, {}),
              QStringLiteral(
                  "Pārpalikumu izlietot uz atlasītajām pavadzīmēm nevar, jo tās ir no cita klienta !!!"));
    iez.pop_back();
    if (iez.back().isn == cits) iez.erase(iez.begin());
    ASSERT_EQ(iez.size(), 1u);
    // W2 takes 50 of the 100. W1 is older but not marked, so it must stay unpaid.
    EXPECT_EQ(IzlietotParpalikumu(c(), d.LietotajaDati(), av, true, iez, {}), QString());
    parbauditInvariantus();
    EXPECT_DOUBLE_EQ(saite(av, w2), 50);
    EXPECT_DOUBLE_EQ(saite(av, w1), 0);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", av, "PARPALIKUM"), 50);
    // a viewer of payments, and one who may add but not change them, spend nothing
    for (const char* tiesibas : {"12_TFFF", "12_TFTT"}) {
        Lietotajs l = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("LIETOTAJS"),
                                             QString::fromLatin1(tiesibas));
        EXPECT_EQ(IzlietotParpalikumu(c(), l, av, false, {}, {}),
                  QStringLiteral("Jums nav tiesību labot apmaksas !!!"))
            << tiesibas;
        EXPECT_DOUBLE_EQ(saite(av, w1), 0) << tiesibas;
    }
    // With nothing marked, the rest goes to the client's open debts. W1 takes its 30 out of the 50
    // left.
    EXPECT_EQ(IzlietotParpalikumu(c(), d.LietotajaDati(), av, false, {}, {}), QString());
    parbauditInvariantus();
    EXPECT_DOUBLE_EQ(saite(av, w1), 30);
    EXPECT_DOUBLE_EQ(lauks("O_APMAKS", av, "APMAKS_SUM") + lauks("O_APMAKS", av, "PARPALIKUM"), 100);
    // Reads the newest entry, the one for the last use. It notes the overpayment before and after,
    // 50.00 and 20.00, in the number format of the default locale.
    EXPECT_EQ(teksts("SELECT FIRST 1 PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS = 'PARP' ORDER BY ISN DESC"),
              QStringLiteral("SakumaPārpal=%1 BeiguPārpalik=%2")
                  .arg(QLocale().toString(50.0, 'f', 2), QLocale().toString(20.0, 'f', 2)));
    // a locked day refuses the use as it refuses an edit
    izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2025-03-01', 'T')"));
    EXPECT_EQ(IzlietotParpalikumu(c(), d.LietotajaDati(), av, false, {}, {}),
              QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
}

// Moves a link from one waybill to another. Both paid sums must change together with the link, and
// the target has to belong to the same client.
TEST_F(ApmaksuDati, PiesaistesParvietosana) {
    const int w1 = izrakstita(pircejs2, 40, QDate(2025, 2, 1), "W1");
    const int w2 = izrakstita(pircejs2, 60, QDate(2025, 2, 2), "W2");
    const int sveska = izrakstita(pircejs, 60, QDate(2025, 2, 2), "X1");
    commit();
    const int k = saglabat(jauna(pircejs2, 40));
    // The payment of 40 fits into W1 exactly, so it has a single link and the query gives one key.
    const int s = skaits("SELECT ISN FROM O_APMPAV WHERE ISAPMAKS = :A", {{"A", k}});
    const auto saraksts = KlientaPavadzimes(c(), pircejs2, 2);
    ASSERT_EQ(saraksts.size(), 2u);
    // The display text begins with the waybill's key padded to six characters and then a bar.
    EXPECT_TRUE(saraksts[0].teksts().startsWith(QString::number(w1).leftJustified(6) + "| "));
    // The target belongs to the other buyer. The invariants and the log count checked further down
    // also show that this refused move changed nothing.
    EXPECT_FALSE(PartvietotPiesaisti(c(), d.LietotajaDati(), s, sveska).isEmpty());
    EXPECT_EQ(PartvietotPiesaisti(c(), d.LietotajaDati(), s, w2), QString());
    parbauditInvariantus();
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w1, "APMAKS_SUM"), 0);
    EXPECT_DOUBLE_EQ(lauks("O_PAVOUT", w2, "APMAKS_SUM"), 40);
    // The link row keeps its key and takes over the number of the new waybill.
    EXPECT_EQ(teksts("SELECT NR_PAVADZ FROM O_APMPAV WHERE ISN = :I", {{"I", s}}), "W2");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'O_APMPAV'"), 1);
    // an opening-balance link stays
    const int ks = saglabat(jauna(pircejs, 10));
    const int ss = skaits("SELECT ISN FROM O_APMPAV WHERE ISAPMAKS = :A", {{"A", ks}});
    EXPECT_FALSE(PartvietotPiesaisti(c(), d.LietotajaDati(), ss, sveska).isEmpty());
    parbauditInvariantus();
}

// Checks which documents count as debts, how the list is ordered and filtered, and how its rows
// add up to a balance. Paid sums are set by hand without links, so the invariant check is not used
// here.
TEST_F(ApmaksuDati, ParaduSarakstsSlieksniUnBilance) {
    const int pilna = izrakstita(pircejs, 100, QDate(2025, 2, 1), "A");
    // Paid and returned amounts both reduce the debt: 100 - 30 - 20 = 50. The list shows the two
    // together as paid.
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 30, ATGPRECSUM = 20 WHERE ISN = :I"),
             {{"I", pilna}});
    const int samaksata = izrakstita(pircejs, 100, QDate(2025, 2, 1), "B");
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 100, ATGPRECSUM = NULL WHERE ISN = :I"),
             {{"I", samaksata}});
    // The limit lies between these two: a remainder of 0.004 is treated as paid, while a full cent
    // still is a debt.
    const int tikko = izrakstita(pircejs, 100.004, QDate(2025, 2, 1), "C");
    const int centa = izrakstita(pircejs, 100.01, QDate(2025, 2, 1), "D");
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 100 WHERE ISN IN (:A, :B)"),
             {{"A", tikko}, {"B", centa}});
    // Leaves the paid sum, returned sum, department and NELEGALIZ unset. The waybill must still be
    // listed, so a NULL sum counts as 0 and a NULL mark does not hide the row.
    const int tuksa =
        ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, NR_PAVADZ, KOPSUMMA) VALUES (:K, "
                                "'2025-02-05', 'E', 12.345)"),
                 {{"K", pircejs}});
    // One day older than the opening balance date, so it is left out of the list.
    izrakstita(pircejs, 70, QDate(2024, 12, 31), "vecs");
    const int neapst = izrakstita(pircejs, 5, QDate(2025, 2, 6), "N");
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = 'T' WHERE ISN = :I"), {{"I", neapst}});
    commit();
    auto isn = [](const std::vector<ParadaRinda>& v) {
        std::vector<int> out;
        for (const auto& r : v)
            out.push_back(r.isn);
        return out;
    };
    const auto rindas = ParaduRindas(c(), 2, pircejs, {});
    // A is missing no part of this order: A and D share the first date, then come E and N by date.
    // B and C are paid and the old one is too early.
    EXPECT_EQ(isn(rindas), (std::vector<int>{pilna, centa, tuksa, neapst}));
    EXPECT_DOUBLE_EQ(rindas[0].apmaksats, 50);
    EXPECT_DOUBLE_EQ(rindas[0].paradSumma(), 50);
    // 12.345 is shown as 12.34, not 12.35, and the balance further down relies on the same figure.
    EXPECT_DOUBLE_EQ(rindas[2].paradSumma(), 12.34);
    ParaduOpcijas apst;
    // Value 1 leaves out rows with NELEGALIZ = 'T' but keeps the one where it is NULL; value 2
    // keeps only those marked 'T'. With the default both kinds are listed.
    apst.apstiprinajums = 1;
    EXPECT_EQ(isn(ParaduRindas(c(), 2, pircejs, apst)), (std::vector<int>{pilna, centa, tuksa}));
    apst.apstiprinajums = 2;
    EXPECT_EQ(isn(ParaduRindas(c(), 2, pircejs, apst)), (std::vector<int>{neapst}));
    // ordered by number descending through a list column; a stored text carrying SQL gives the default
    ParaduOpcijas k;
    k.kartiba = QStringLiteral("NR_PAVADZ DESCENDING");
    EXPECT_EQ(isn(ParaduRindas(c(), 2, pircejs, k)), (std::vector<int>{neapst, tuksa, centa, pilna}));
    EXPECT_EQ(ParaduKartiba(QStringLiteral("1; DELETE FROM O_APMAKS")), QStringLiteral(" ORDER BY 8, 3"));
    EXPECT_EQ(ParaduKartiba(QStringLiteral("ISN) UNION SELECT")), QStringLiteral(" ORDER BY 8, 3"));
    // A bare column number is trimmed and gets an explicit direction. A known column name is
    // turned into its number, as a union can only be sorted by columns of its result.
    EXPECT_EQ(ParaduKartiba(QStringLiteral(" 4 ")), QStringLiteral(" ORDER BY 4 ASCENDING"));
    EXPECT_EQ(ParaduKartiba(QStringLiteral("N_KLIENT.GNOS")), QStringLiteral(" ORDER BY 1 ASCENDING"));
    // the union with orders and the department choice
    const int pas = pasutijums(pircejs, 40, QDate(2025, 2, 7), "P");
    commit();
    ParaduOpcijas ar;
    ar.pasutijumi = true;
    ar.nodalas.add(QStringLiteral("ISNODALA"), db::Op::In, {nod});
    // Side 1 asks for received waybills, and this buyer has none, so the order is the only row.
    // Its flag of 2 tells it apart from a waybill.
    const auto arPas = ParaduRindas(c(), 1, pircejs, ar);
    ASSERT_EQ(arPas.size(), 1u);
    EXPECT_EQ(arPas[0].isn, pas);
    EXPECT_EQ(arPas[0].flag, 2);
    // balance lines: opening balance 50 and the listed documents
    const ParaduBilance b = AprekinatBilanci(c(), pircejs, rindas);
    EXPECT_EQ(b.datums, QDate(2025, 1, 1));
    EXPECT_DOUBLE_EQ(b.sakuma, 50);
    EXPECT_NEAR(b.dokumenti, 100 + 100.01 + 12.34 + 5, 1e-9);
    // Paid and returned 50 on A plus 100 on D. The balance is then 50 + 217.35 - 150 = 117.35.
    EXPECT_NEAR(b.apmaksats, 150, 1e-9);
    EXPECT_NEAR(b.atlikums(), 50 + 217.35 - 150, 1e-9);
}
