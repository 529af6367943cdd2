/*
 * Checks the data side of payments for received waybills: the purpose text, the saving of an
 * amount over the marked waybills, the next document number and the list of unpaid waybills. The
 * rows passed to the first two are built in memory, and the results are read back from O_MAKSDOK
 * and O_PAVADZ. Numbers come either from the year's saved documents or, once a path is set in
 * N_ISI2, from a file that connections share.
 */
#include "documents/sanemsana/MaksUzdDati.h"
#include "SanemsanaVide.h"
#include "common/output/Faili.h"
#include <QFile>

namespace {

class MaksUzdDatiT : public SanemsanaVide {
protected:
    // Builds the row in memory only; an isn of 0 means that no waybill in the database stands
    // behind it.
    MaksUzdRinda muRinda(int isn, int nodala, const QString& nos, const QString& nr, double parads,
                         const QString& serija = "AA") {
        MaksUzdRinda r;
        r.isn = isn;
        r.nodala = nodala;
        r.nodalasNos = nos;
        r.serija = serija;
        r.numurs = nr;
        r.sanem = QDate(2024, 3, 5);
        r.parads = parads;
        return r;
    }
    int muRindas(int pavadz) {
        return int(skaitlis("SELECT COUNT(*) FROM O_MAKSDOK WHERE ISPAVADZ = :P", {{"P", pavadz}}));
    }
};

TEST_F(MaksUzdDatiT, PurposeGroupsOptionsIncomeTaxAndReturnsNote) {
    const int h1 = galva("N1", QDate(2024, 3, 5));
    // Both returns are tied to the same waybill with the same sum and differ in FROM_WHAT. Only
    // R-5, with 1, the value a return from price differences carries, may appear in the text.
    const int atg = ievietot("INSERT INTO O_ATGPAV (NR_PAVADZ, DATUMS, FROM_WHAT) VALUES ('R-5', :D, 1)",
                             {{"D", QDate(2024, 3, 9)}});
    ievietot("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, SUMMA) VALUES (:A, :P, 5)",
             {{"A", atg}, {"P", h1}});
    const int citaAtg = ievietot("INSERT INTO O_ATGPAV (NR_PAVADZ, DATUMS, FROM_WHAT) VALUES ('R-6', :D, 0)",
                                 {{"D", QDate(2024, 3, 9)}});
    ievietot("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, SUMMA) VALUES (:A, :P, 5)",
             {{"A", citaAtg}, {"P", h1}});
    // The departments come in the order 1, 2, 1, so the expected text has to bring N1 and N3
    // together ahead of N2.
    const QList<MaksUzdRinda> rr = {muRinda(h1, 1, "A", "N1", 100), muRinda(0, 2, "B", "N2", 50.5),
                                    muRinda(0, 1, "A", "N3", 30)};
    MaksUzdIespejas o;
    MaksUzdPamatojums p = MaksUzdSastadit(c(), rr, o);
    EXPECT_EQ(p.pamats, "Par PPR :  AA N1;(Atgr.pr.R-5)  AA N3; AA N2;");
    // 100 + 50.5 + 30 = 180.50, padded on the left to ten characters.
    EXPECT_EQ(p.summasTeksts, "    180.50");
    o.arNodalam = o.arDatumu = o.arSummu = true;
    p = MaksUzdSastadit(c(), {rr[0], rr[1]}, o);
    EXPECT_EQ(p.pamats,
              "Par PPR :  A AA N1 no 05.03.2024  Summa 100.00 ;(Atgr.pr.R-5)  B AA N2 no 05.03.2024  "
              "Summa 50.50 ;");
    MaksUzdIespejas iin;
    iin.iin = true;
    p = MaksUzdSastadit(c(), {muRinda(0, 1, "A", "N9", 200, "S")}, iin);
    // Of the 200.00 owed, 10.00 is held back as tax, and summa is what remains to be paid, 190.
    EXPECT_EQ(p.pamats, "Par PPR :  S N9(200.00-IIN 10.00),");
    EXPECT_EQ(p.summa, 190);
}

TEST_F(MaksUzdDatiT, AmountSplitInTheOrderOfTheMarksOrOneRowWithout) {
    const int a = galva("A", QDate(2024, 3, 5)), b = galva("B", QDate(2024, 3, 5)),
              cc = galva("C", QDate(2024, 3, 5), nodB);
    commit();
    MaksUzdGalva g{"12", QDate(2024, 4, 2), "Par PPR : x", piegadatajs, "", 1};
    // 120 is dealt out in the order of the marks, not of the keys: B takes its full 100, A the
    // remaining 20, and nothing is left for C. The result is the number of rows written, here 2.
    const auto n = MaksUzdSaglabat(
        c(), d.LietotajaDati(), g,
        {muRinda(b, nodA, "A", "B", 100), muRinda(a, nodA, "A", "A", 50), muRinda(cc, nodB, "B", "C", 30)},
        "120.00");
    ASSERT_EQ(n.value_or(-1), 2);
    EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_MAKSDOK WHERE ISPAVADZ = :P", {{"P", b}}), 100);
    EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_MAKSDOK WHERE ISPAVADZ = :P", {{"P", a}}), 20);
    EXPECT_EQ(muRindas(cc), 0);
    // A partly paid waybill is flagged too; C received nothing and stays unflagged.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT MUPRNFLAG FROM O_PAVADZ WHERE ISN = :P", {{"P", a}}), "T");
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT MUPRNFLAG FROM O_PAVADZ WHERE ISN = :P", {{"P", cc}}).isEmpty());
    // The number is stored right-aligned in 15 characters, 13 spaces and "12".
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FIRST 1 NUMURS FROM O_MAKSDOK"), QString(13, ' ') + "12");
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_MAKSDOK WHERE SANEM_REKVIZ_2 = 1 AND FLAG = 'MU' AND IR_APMAKSA = "
                 "'F' AND ISNODALA = :N",
                 {{"N", nodA}}),
        2);
    // An amount that is not a number gives no value. Below, a valid amount without marks gives a
    // single row with waybill and department 0.
    EXPECT_FALSE(MaksUzdSaglabat(c(), d.LietotajaDati(), g, {}, "7x"));
    ASSERT_EQ(MaksUzdSaglabat(c(), d.LietotajaDati(), g, {}, "75").value_or(-1), 1);
    EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_MAKSDOK WHERE ISPAVADZ = 0 AND ISNODALA = 0"), 75);
    // Spaces around the number do not matter, and the calendar year does: 12 was saved in April
    // 2024, so it is taken until 31 December and free on the next day.
    EXPECT_TRUE(MaksUzdNumursAiznemts(c(), " 12", QDate(2024, 12, 31)));
    EXPECT_FALSE(MaksUzdNumursAiznemts(c(), "12", QDate(2025, 1, 1)));
    EXPECT_FALSE(MaksUzdNumursAiznemts(c(), "13", QDate(2024, 5, 1)));
}

TEST_F(MaksUzdDatiT, NumbersFromTheSharedFileAcrossTwoConnectionsOrTheYearsMaximum) {
    const QDate sodien(2024, 6, 1);
    EXPECT_EQ(MaksUzdNakamaisNumurs(c(), sodien), "1");
    MaksUzdGalva g{"9", QDate(2024, 2, 1), "", piegadatajs, "", 0};
    MaksUzdSaglabat(c(), d.LietotajaDati(), g, {}, "1");
    g.numurs = "10";
    MaksUzdSaglabat(c(), d.LietotajaDati(), g, {}, "1");
    g.numurs = "77";
    g.datums = QDate(2023, 12, 31);
    MaksUzdSaglabat(c(), d.LietotajaDati(), g, {}, "1");
    // Inserted directly with just these three columns, this row is not expected to count, although
    // its number is the highest of the year.
    izpildit("INSERT INTO O_MAKSDOK (NUMURS, FLAG, DATUMS) VALUES ('99', 'MU', :D)",
             {{"D", QDate(2024, 3, 1)}});
    // The highest number that counts for 2024 is 10; 77 belongs to 2023. A year without documents
    // starts again at 1.
    EXPECT_EQ(MaksUzdNakamaisNumurs(c(), sodien), "11");
    EXPECT_EQ(MaksUzdNakamaisNumurs(c(), QDate(2025, 1, 2)), "1");

    izpildit("UPDATE N_ISI2 SET ISIMU_NR_PATH = :P", {{"P", mape.path()}});
    // The second connection has to see the path, so the change is committed first.
    commit();
    SetIniStr(mape.path(), "MUZ_Nr", "0007");
    db::Connection& otra = *d.fdcZOVADE;
    // With a path set the file decides and the table's numbers no longer matter. The leading zeros
    // are kept through the carry from 0009 to 0010, and the two connections take turns without
    // repeating a number.
    EXPECT_EQ(MaksUzdNakamaisNumurs(c(), sodien), "0008");
    EXPECT_EQ(MaksUzdNakamaisNumurs(otra, sodien), "0009");
    EXPECT_EQ(MaksUzdNakamaisNumurs(c(), sodien), "0010");
    // The file holds the last number given out, not the next one.
    EXPECT_EQ(GetIniStr(mape.path(), "MUZ_Nr"), "0010");
    // Without digits at the end there is nothing to raise, so a 0 is appended.
    SetIniStr(mape.path(), "MUZ_Nr", "MU");
    EXPECT_EQ(MaksUzdNakamaisNumurs(otra, sodien), "MU0");
}

TEST_F(MaksUzdDatiT, ListOfUnpaidApprovedWaybillsWithCheckedSortAndBoundRange) {
    galva("A", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=100, APM_LIDZ=:L", {{"L", QDate(2024, 4, 1)}});
    // 0.004 is still owed, less than half a cent, and the waybill counts as paid.
    galva("Apmaksata", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=100, APMAKS_SUM=99.996");
    galva("Neapst", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=100, NELEGALIZ='T'");
    // A NULL in NELEGALIZ keeps the waybill out just as 'T' does.
    galva("Null", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=100, NELEGALIZ=NULL");
    // The return is taken off the debt: 300 - 10 = 290.
    galva("B", QDate(2024, 3, 5), nodB, 0, "KOPSUMMA=300, ATGPRECSUM=10, APM_LIDZ=:L",
          {{"L", QDate(2024, 5, 1)}});
    galva("Cits", QDate(2024, 3, 5), 0, pircejs, "KOPSUMMA=100");
    commit();
    auto saraksts = [&](const MaksUzdFiltrs& f) {
        db::Params p;
        // Building the SQL also fills p, so the query has to be constructed before the parameters
        // are passed to it.
        db::Query q(c(), MaksUzdSarakstaSql(f, p));
        q.setParams(p);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << QString("%1:%2")
                     .arg(q.field(u"NR_PAVADZ").asString())
                     .arg(q.field(u"PARADASUMMA").asDouble());
        return l.join(' ');
    };
    MaksUzdFiltrs f;
    f.klients = piegadatajs;
    f.kartiba = "PARADASUMMA DESCENDING";
    EXPECT_EQ(saraksts(f), "B:290 A:100");
    // Each click here names another column, and the direction expected goes from descending to
    // ascending and back.
    f.kartiba = MaksUzdKartibaPecKlikska("NODALA", f.kartiba);
    EXPECT_EQ(f.kartiba, "NODALA ASCENDING");
    f.kartiba = MaksUzdKartibaPecKlikska("PARADASUMMA", f.kartiba);
    EXPECT_EQ(f.kartiba, "PARADASUMMA DESCENDING");
    // A text that is not a plain column and direction must still give a list that runs and holds
    // both waybills.
    f.kartiba = "ISN; DELETE FROM O_PAVADZ";
    EXPECT_EQ(saraksts(f).split(' ').size(), 2);
    f.nodala = nodB;
    EXPECT_EQ(saraksts(f), "B:290");
    // Department 0 lifts the filter again. The date range applies once visiDatumi is false: A, due
    // on 1 April, lies within 20 March to 10 April, and B, due on 1 May, does not.
    f.nodala = 0;
    f.visiDatumi = false;
    f.apmNo = QDate(2024, 3, 20);
    f.apmLidz = QDate(2024, 4, 10);
    EXPECT_EQ(saraksts(f), "A:100");
}

} // namespace
