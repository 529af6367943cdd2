/*
 * Runs the merge, split, join and sum operations on sales waybills against a test database and
 * compares what is left in the tables. SetUp adds further waybills and payments to the base
 * fixture's waybill and then rebuilds the stock, so a test starts from stock that matches the
 * lines. Tests of a refusal or a failure take a snapshot with stavoklis() before the call and need
 * an equal one after it. A test that adds its own waybill with lines has to commit and rebuild the
 * stock again before it calls the operation.
 */
#include "documents/izrakstisana/operacijas/IzrakstPZApvienosana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <algorithm>

namespace {

// Besides `pav` (order A1): L2 (order B2, a piece of GAB) and L3 (approval "T", 2 KG) with buyer
// payments of client 401 of kind 1: 10.00 on L2, 5.00 on L3, 3.00 on L2 and another waybill;
// and a payment of another client on L2.
class IzrakstApvienosanaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (402, 'Beta')");
        izpildit("UPDATE O_PAVOUT SET PASUT_NR='A1' WHERE ISN=:P", {{"P", pav}});
        l2 = pavadzime("L2");
        // The paid sums are written straight into the headers, 13 here and 5 on L3; the merge test
        // expects their total of 18 on the target.
        izpildit("UPDATE O_PAVOUT SET PASUT_NR='B2', APMAKS_SUM=13 WHERE ISN=:P", {{"P", l2}});
        rinda(l2, gab, 1, 4);
        // L3 is dated a day after L1 and L2, so the locked-day case can lock the date of one
        // marked waybill alone.
        l3 = pavadzime("L3", 401, QDate(2024, 5, 3));
        izpildit("UPDATE O_PAVOUT SET NELEGALIZ='T', APMAKS_SUM=5 WHERE ISN=:P", {{"P", l3}});
        rinda(l3, kg, 2, 3);
        cita = pavadzime("C9");
        p10 = maksajums(401, 10, {{l2, 10}});
        p5 = maksajums(401, 5, {{l3, 5}});
        // This payment is split 1 + 2 over two waybills, so it cannot be folded into another
        // payment when L2 is merged.
        p3 = maksajums(401, 3, {{l2, 1}, {cita, 2}});
        pCits = maksajums(402, 7, {{l2, 7}});
        for (int p : {l2, l3, cita})
            PavadzimesSummuProc(c(), p);
        commit();
        // The rebuild derives the stock from the documents, so it has to come after the lines are
        // inserted and committed; run earlier, it would leave out L2 and L3.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // Inserts one payment of kind 1 and a link row for each {waybill, amount} pair, and returns
    // the payment's key. The total is not checked against the links, so the caller has to keep
    // them equal.
    int maksajums(int klients, double summa, std::vector<std::pair<int, double>> saites) {
        const int a =
            ievietot("INSERT INTO O_APMAKS (ISKLIENT, APMAKS_SUM, SANEM_IZR, ISAPMAKSVEIDS) VALUES (:K, :S, "
                     "2, 1)",
                     {{"K", klients}, {"S", summa}});
        for (const auto& [p, s] : saites)
            ievietot("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA) VALUES (:A, :P, :S)",
                     {{"A", a}, {"P", p}, {"S", s}});
        return a;
    }
    // Gives the links of one payment as "waybill key:amount" in the order they were inserted, so a
    // test sees both a re-pointed link and a lost one.
    QStringList saites(int apmaksa) {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT ISPAVADZ, SUMMA FROM O_APMPAV WHERE ISAPMAKS=:A ORDER BY ISN"));
        q.setParam(u"A", apmaksa);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2").arg(q.field(0).asInt()).arg(q.field(1).asDouble());
        return r;
    }
    int l2 = 0, l3 = 0, cita = 0, p10 = 0, p5 = 0, p3 = 0, pCits = 0;
};

TEST_F(IzrakstApvienosanaTests, MergeMovesLinesStockPaymentsAndOrderNumbers) {
    QString jautajums;
    // The target is in the marked list too, yet the result is 2: only the waybills merged into it
    // are counted.
    EXPECT_EQ(ApvienotPavadzimes(c(), d, pav, {pav, l2, l3},
                                 [&](const QString& q) {
                                     jautajums = q;
                                     return true;
                                 }),
              2);
    EXPECT_EQ(jautajums, QStringLiteral("Vai tiešām vēlaties apvienot iezīmētās pavadzīmes ?"));
    // The lines of L2 and L3 are added after the target's own five. The moved GABx1 stays a
    // separate line beside GABx10, as a merge does not join equal goods.
    EXPECT_EQ(rindas(pav), (QStringList{"GABx10", "KGx7", "GAB1x1", "PAKx2", "MAZx5", "GABx1", "KGx2"}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN IN (:A, :B)", {{"A", l2}, {"B", l3}}), 0);
    // Each order number is added with a space before it, which explains the leading one. L3 has no
    // order number and adds nothing.
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PASUT_NR FROM O_PAVOUT WHERE ISN=:P"), {{"P", pav}}),
        QStringLiteral(" A1 B2"));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APMAKS_SUM FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 18);
    // the two payments of kind 1 paying only the target are one now; the shared one and the other
    // client's keep what they were
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APMAKS_SUM FROM O_APMAKS WHERE ISN=:P", {{"P", p10}}), 15);
    EXPECT_EQ(saites(p10), (QStringList{QStringLiteral("%1:10").arg(pav), QStringLiteral("%1:5").arg(pav)}));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS WHERE ISN=:P", {{"P", p5}}), 0);
    // Only the part that paid L2 now points to the target; the 2.00 on the other waybill stays
    // where it was.
    EXPECT_EQ(saites(p3), (QStringList{QStringLiteral("%1:1").arg(pav), QStringLiteral("%1:2").arg(cita)}));
    EXPECT_EQ(saites(pCits), QStringList{QStringLiteral("%1:7").arg(l2)});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS IN ('APVIEN', 'D PIE APV')"), 4);
    vienotiba();
}

TEST_F(IzrakstApvienosanaTests, MergeRefusalsChangeNothing) {
    // One refusal: a name for the failure trace, the statement that brings the obstacle about, and
    // the exact message expected.
    struct Gadijums {
        const char* nosaukums;
        const char* sql;
        QString zina;
    };
    // The locked day is the date of L3 only. The target L1 is checked for a lock although the call
    // does not list it among the marked waybills. In the last case two order numbers of 60
    // characters each fit alone, but together they pass the limit of 100.
    const Gadijums g[] = {
        {"locked day", "INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '03.05.2024', 'T')",
         "Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!"},
        {"locked marked", "UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE NR_PAVADZ='L2'",
         "Apvienot nedrīkst, jo ir bloķētās pavadzīmes :\n L2 no 02.05.2024\n"},
        {"locked target", "UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE NR_PAVADZ='L1'",
         "Apvienot nedrīkst, jo ir bloķētās pavadzīmes :\n L1 no 02.05.2024\n"},
        {"exported", "UPDATE O_PAVOUT SET D365_ID='X' WHERE NR_PAVADZ='L3'", EksportetaPavadzimeZina},
        {"long order numbers",
         "UPDATE O_PAVOUT SET PASUT_NR=LPAD('', 60, 'x') WHERE NR_PAVADZ IN ('L1', 'L2')",
         "Pasūtījumu numuri kopā pārsniedz 100 zīmes, apvienot nedrīkst !!!"},
    };
    for (const Gadijums& x : g) {
        SCOPED_TRACE(x.nosaukums);
        izpildit(QString::fromLatin1(x.sql));
        commit();
        // Taken after the obstacle is in place, so a difference later can only come from the
        // refused call.
        const QStringList pirms = stavoklis();
        try {
            ApvienotPavadzimes(c(), d, pav, {l2, l3}, {});
            // Without this a merge that goes through would pass unnoticed, since the message is
            // compared only in the handler.
            ADD_FAILURE() << "not refused";
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), x.zina);
        }
        EXPECT_EQ(stavoklis(), pirms);
        // Removes every obstacle before the next case; one left behind could cause the refusal in
        // place of the one being tested.
        izpildit("DELETE FROM O_DIENAS");
        izpildit("UPDATE O_PAVOUT SET PZ_BLOK=NULL, D365_ID=NULL, PASUT_NR=NULL");
        commit();
    }
    EXPECT_THROW(ApvienotPavadzimes(c(), d, 0, {l2}, {}), core::Error);
    // A "no" to the question is not an error: the call returns 0 and L2 keeps its line.
    EXPECT_EQ(ApvienotPavadzimes(c(), d, pav, {l2}, [](const QString&) { return false; }), 0);
    EXPECT_EQ(rindas(l2), QStringList{"GABx1"});
}

TEST_F(IzrakstApvienosanaTests, SplitIntoPiecesMovesOnlyTheRoundingDifference) {
    const int w = pavadzime("S1");
    rinda(w, gab, 2.6, 2);
    rinda(w, gab1, 2.4, 5);
    rinda(w, kg, 1, 3);
    PavadzimesSummuProc(c(), w);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // 2.6 GAB are rounded to three pieces and 2.4 GAB1 to two, so the sold quantities change by
    // +0.4 and -0.4. The KG line of 1 is left as it is, and the result counts the two lines that
    // were split.
    EXPECT_EQ(SadalitRindasPaGabalam(c(), d, d.LietotajaDati(), d.FirmasDati(), w), 2);
    QStringList r = rindas(w);
    // Sorted because the test does not fix the order in which the new pieces are stored.
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, (QStringList{"GAB1x1", "GAB1x1", "GABx1", "GABx1", "GABx1", "KGx1"}));
    // All three GAB pieces carry the price of the line they came from.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT=:P AND CENA=2", {{"P", w}}), 3);
    vienotiba();

    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE ISN=:P", {{"P", pav}});
    commit();
    const QStringList pirms = stavoklis();
    EXPECT_THROW(SadalitRindasPaGabalam(c(), d, d.LietotajaDati(), d.FirmasDati(), pav), core::Error);
    EXPECT_EQ(stavoklis(), pirms);

    // the second new piece fails: the pieces and their log rows go with it
    const int x = pavadzime("S2");
    rinda(x, gab, 3, 2);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // Committed before the trigger is created, because the trigger refers to this exception by
    // name.
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_SAD 'apturēts'"));
    commit();
    // The waybill starts with one line of 3. The first new piece finds one row and passes; the
    // second finds two and raises the exception, so the split fails halfway.
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_SAD_BI FOR O_PRCOUT BEFORE INSERT AS BEGIN IF ((SELECT "
                       "COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = NEW.ISPAVOUT) >= 2) THEN "
                       "EXCEPTION ZV_SAD; END"));
    commit();
    const QStringList bija = stavoklis();
    const double zurnals = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS");
    EXPECT_ANY_THROW(SadalitRindasPaGabalam(c(), d, d.LietotajaDati(), d.FirmasDati(), x));
    EXPECT_EQ(stavoklis(), bija);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), zurnals);
}

TEST_F(IzrakstApvienosanaTests, JoinKeepsDifferentCertificatesDiscountsAndZeroTotals) {
    const int w = pavadzime("J1");
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (5, 'S5')");
    rinda(w, gab, 2, 1);
    // The price differs from the line above by 0.0000001, which counts as equal, so these two are
    // joined into 2 + 3 = 5.
    rinda(w, gab, 3, 1.0000001);
    const int citsSert = rinda(w, gab, 1, 1);
    izpildit("UPDATE O_PRCOUT SET ISSERTIF=5 WHERE ISN=:P", {{"P", citsSert}});
    rinda(w, gab, 4, 1, -10);
    rinda(w, kg, 2, 3);
    // Together with the line above this would total 0, so both KG lines are kept.
    rinda(w, kg, -2, 3);
    PavadzimesSummuProc(c(), w);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // One line disappears. The line with a certificate and the one with a discount of -10 stay
    // apart although goods and price match.
    EXPECT_EQ(ApvienotAtkartojososArtikulus(c(), d.LietotajaDati(), w), 1);
    EXPECT_EQ(rindas(w), (QStringList{"GABx5", "GABx1", "GABx4", "KGx2", "KGx-2"}));
    vienotiba();
}

TEST_F(IzrakstApvienosanaTests, SumOfMarkedWaybills) {
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA=10.5 WHERE ISN=:P", {{"P", pav}});
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA=20 WHERE ISN=:P", {{"P", l2}});
    izpildit("UPDATE O_PAVOUT SET KOPSUMMA=30.25 WHERE ISN=:P", {{"P", l3}});
    // 10.5 + 20 + 30.25 = 60.75, taken from the stored header totals, which were just set without
    // regard to the lines. An empty selection is an error, not a sum of 0.
    EXPECT_DOUBLE_EQ(SummetIezimetas(c(), {pav, l2, l3}), 60.75);
    EXPECT_THROW(SummetIezimetas(c(), {}), core::Error);
}

} // namespace
