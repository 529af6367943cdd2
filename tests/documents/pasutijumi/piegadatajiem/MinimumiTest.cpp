/*
 * Checks the proposal of what to order from suppliers, worked out from stock minimums or from past
 * sales. MinimumaAprekins calculates one row for one goods item, and ievade and prece_ supply its
 * input, so most cases need only a few changed fields. The sums of sales and buyers' orders are
 * handed over as maps, and their own queries are tested apart from the calculation. The
 * MinimumuSaraksts tests cover the step before it, the SQL that decides which goods are listed in
 * each mode. The last test covers the search within the shown rows.
 */
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaDati.h"
#include "platform/db/Query.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"

class Minimumi : public PiegadatajuVide {
protected:
    // The input holds pointers to the fixture's two maps, so a test may refill them before
    // calculating, and they outlive each calculator. From 1 to 30 November counts as 29 days, the
    // difference of the dates, so sales of 58 mean 2 a day.
    MinimumaIevade ievade(int rezims) {
        MinimumaIevade iv;
        iv.rezims = rezims;
        iv.nodala = nodA;
        iv.no = QDate(2026, 11, 1);
        iv.lidz = QDate(2026, 11, 30);
        iv.realizets = &realizets;
        iv.pircPasutijumi = &pirc;
        iv.sodien = QDate(2026, 12, 17);
        return iv;
    }
    // A box holds 12 and a pallet 48, the units behind the rounding results expected below.
    MinimumaPrece prece_(double atlikums) {
        MinimumaPrece p;
        p.ISN = px;
        p.ATLIKUMS = atlikums;
        p.SKKASTE = 12;
        p.SKPALETE = 48;
        return p;
    }
    PrecuSummas realizets{{0, 0}}, pirc;
};

// Mode 1: what is missing to the minimum, allowing for open orders both ways.
TEST_F(Minimumi, FromMinimumsWithOpenOrders) {
    // Buyers' open orders raise the need and suppliers' open orders lower it. In rinda the last
    // argument is the part already dealt with, here 0, so the full quantities count.
    rinda(pasutijums("B", QDate(2026, 12, 1), "PIEGADPIRCEJS=2"), px, 3, 1, 0, 21, 3, 0);
    rinda(pasutijums("P", QDate(2026, 12, 1)), px, 5, 1, 0, 21, 5, 0);
    // another department's orders take no part
    rinda(pasutijums("C", QDate(2026, 12, 1), "ISNODALA=:N", {{"N", nodB}}), px, 9, 1, 0, 21, 9, 0);
    MinimumaPrece p = prece_(4);
    p.KLAS_MIMIM = 7;
    {
        MinimumaAprekins a(c(), d, d, ievade(1));
        const PasutMinimumaRinda r = a.rinda(p);
        EXPECT_DOUBLE_EQ(r.Minimums, 7); // the goods' own minimum without a department row
        // Minimum 7, less stock 4, plus 3 owed to buyers, less 5 already on order, leaves 1.
        EXPECT_DOUBLE_EQ(r.Daudzums, 7 - 4 + 3 - 5);
    }
    ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 10)",
             {{"P", px}, {"N", nodA}});
    commit();
    // With the department's minimum the need is 10 - 4 + 3 - 5 = 4. Rounding 0 keeps it, 1 fills a
    // box of 12 and 2 fills a pallet of 48.
    for (auto [apalosana, gaidits] : {std::pair{0, 4.0}, {1, 12.0}, {2, 48.0}}) {
        MinimumaIevade iv = ievade(1);
        iv.apalosana = apalosana;
        MinimumaAprekins a(c(), d, d, iv);
        const PasutMinimumaRinda r = a.rinda(p);
        EXPECT_DOUBLE_EQ(r.Minimums, 10);
        EXPECT_DOUBLE_EQ(r.Daudzums, gaidits) << apalosana;
        EXPECT_DOUBLE_EQ(r.JauPasutits, 5);
        EXPECT_EQ(r.NedeluSkaits, "NA");
        EXPECT_EQ(r.PaleteKaste, "48/12");
        EXPECT_DOUBLE_EQ(*r.DaudzumsPeletes, gaidits / 48);
        EXPECT_FALSE(r.Realizets);
    }
    // whole units round up; a surplus gives 0
    p.GABALPRECE = "T";
    // For goods sold by the piece 10 - 6.75 + 3 - 5 = 1.25 becomes 2. With a stock of 20 the
    // result would be -12 and is held at 0.
    p.ATLIKUMS = 6.75;
    EXPECT_DOUBLE_EQ(MinimumaAprekins(c(), d, d, ievade(1)).rinda(p).Daudzums, 2);
    p.ATLIKUMS = 20;
    EXPECT_DOUBLE_EQ(MinimumaAprekins(c(), d, d, ievade(1)).rinda(p).Daudzums, 0);
}

// Modes 2 to 4: sales scaled to the order period times the coefficient less stock, the minimum
// order and the rounding unit; one table over the Parts' examples.
TEST_F(Minimumi, FromSalesByModeAndRounding) {
    // This supplier order of 6 is present in all cases below, but it lowers the result only where
    // nemtNost is set: 28 - 10 - 6 = 12.
    rinda(pasutijums("P", QDate(2026, 12, 1)), px, 6, 1, 0, 21, 6, 0);
    commit();
    struct Gadijums {
        const char* kas;
        int rezims;
        double realizets, pirc, atlikums;
        QString koef;
        int pasPiegSk;
        double piegsk, minPasut;
        int apalosana;
        bool nemtNost;
        double daudzums;
        // Rows that leave this out use the normal period. The last two set it to the start date,
        // which gives 0 days, and the daily sales must then count as 0 instead of being divided by
        // zero.
        QDate lidz = QDate(2026, 11, 30);
    };
    // The first row in full: 58 / 29 = 2 a day, x 14 days x 1.5 = 42, less stock 10 = 32, which
    // fills 3 boxes = 36. With stock 0 the coefficient becomes 3, so 84. The goods' own period of
    // 14.9 counts as 14 days: 28 - 10 = 18. In mode 4 the buyers' 29 join the sales first: 87 / 29
    // x 14 - 10 = 32.
    const Gadijums gadijumi[] = {
        {"58/29*14*1.5-10 by box", 2, 58, 0, 10, "1,5", 14, 0, 0, 1, false, 36},
        {"decimal point too", 2, 58, 0, 10, "1.5", 14, 0, 0, 1, false, 36},
        {"stock 0 doubles the coefficient", 2, 58, 0, 0, "1,5", 14, 0, 0, 1, false, 84},
        {"negative stock: not doubled, nothing subtracted", 2, 58, 0, -3, "1,5", 14, 0, 0, 1, false, 48},
        {"goods' own period", 2, 58, 0, 10, "1", 0, 14.9, 0, 0, false, 18},
        {"no period: the whole sales", 2, 58, 0, 10, "1,5", 0, 0, 0, 0, false, 77},
        {"raised to the minimum order", 2, 58, 0, 10, "1", 14, 0, 50, 0, false, 50},
        {"0 stays 0 under a minimum order", 2, 0, 0, 10, "1", 14, 0, 50, 0, false, 0},
        {"less what suppliers already have", 2, 58, 0, 10, "1", 14, 0, 0, 0, true, 12},
        {"buyers' orders added in mode 4", 4, 58, 29, 10, "1", 14, 0, 0, 0, false, 32},
        {"buyers' orders ignored in mode 2", 2, 58, 29, 10, "1", 14, 0, 0, 0, false, 18},
        {"text coefficient is 1 even at stock 0", 2, 58, 0, 0, "daudz", 14, 0, 0, 0, false, 28},
        {"mode 3: daily sales times coefficient less negative stock", 3, 58, 0, -5, "3", 0, 0, 0, 0, false,
         11},
        {"mode 3 ignores the minimum order", 3, 58, 0, 0, "1", 0, 0, 50, 1, false, 12},
        {"same start and end: mode 3 gives the negative stock", 3, 58, 0, -5, "1", 0, 0, 0, 0, false, 5,
         QDate(2026, 11, 1)},
        {"same start and end: mode 2 with a period gives 0", 2, 58, 0, 0, "1", 14, 0, 0, 0, false, 0,
         QDate(2026, 11, 1)},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        // The maps are refilled in place, so the pointers that ievade puts into the input see this
        // case's figures.
        realizets = {{px, g.realizets}};
        pirc = {{px, g.pirc}};
        MinimumaIevade iv = ievade(g.rezims);
        iv.lidz = g.lidz;
        iv.koeficients = g.koef;
        iv.pasPiegSk = g.pasPiegSk;
        iv.apalosana = g.apalosana;
        iv.nemtNostJauPasutito = g.nemtNost;
        MinimumaPrece p = prece_(g.atlikums);
        p.PIEGSK = g.piegsk;
        p.MIN_PASUT = g.minPasut;
        MinimumaAprekins a(c(), d, d, iv);
        const PasutMinimumaRinda r = a.rinda(p);
        EXPECT_NEAR(r.Daudzums, g.daudzums, 1e-9);
        EXPECT_DOUBLE_EQ(*r.Realizets, g.realizets);
        // The buyers' figure is present in mode 2 as well, where it does not enter the quantity;
        // only mode 3 leaves it out.
        EXPECT_EQ(r.PasutNoPirc.has_value(), g.rezims != 3);
        EXPECT_DOUBLE_EQ(r.JauPasutits, 6);
    }
}

// The expected "1.0" fits a stock of 29 set against 2 a day over the goods' period of 14 days: 29
// / 28 = 1.04. Without a sales entry there is nothing to divide by, and the text is "NA".
TEST_F(Minimumi, WeeksOfStock) {
    realizets = {{px, 58}};
    MinimumaPrece p = prece_(29);
    p.PIEGSK = 14;
    EXPECT_EQ(MinimumaAprekins(c(), d, d, ievade(2)).rinda(p).NedeluSkaits, "1.0");
    realizets.clear();
    EXPECT_EQ(MinimumaAprekins(c(), d, d, ievade(2)).rinda(p).NedeluSkaits, "NA");
}

// The newest row of the department's price history gives the price (the goods' new purchase price
// when set), the newest order line the article number and the rate.
TEST_F(Minimumi, PriceHistory) {
    izpildit("UPDATE N_KLPREC SET NODOKLIS=21 WHERE ISN=:P", {{"P", px}});
    // The update of the rate runs before the second receipt, so only this first row gets 4. The
    // price with VAT is 4 x 1.21 = 4.84, and 4.84 / 4 = 1.21 in currency.
    sanemtNo(k1, px, nodA, 1, QDate(2026, 10, 1), 4);
    izpildit("UPDATE O_PRECE SET VAL_KURSS=4 WHERE ISPRECE=:P", {{"P", px}});
    sanemtNo(k2, px, nodB, 1, QDate(2026, 12, 1), 9); // another department
    MinimumaPrece p = prece_(0);
    PasutMinimumaRinda r = MinimumaAprekins(c(), d, d, ievade(2)).rinda(p);
    EXPECT_NEAR(r.Cena, 4 * 1.21, 1e-9);
    EXPECT_FALSE(r.ArtikulaNr);
    EXPECT_NEAR(*r.CenaValuta, 1.21, 1e-9);

    // An order line counts as price history too. Dated 1 November, it is newer than the October
    // receipt, so the price moves to 3 x 1.21 and the rate to 2.
    const int l = rinda(pasutijums("P", QDate(2026, 11, 1), "ISKLIENT=:K", {{"K", k2}}), px, 1, 3, 0, 21);
    izpildit("UPDATE O_PASPRC SET VAL_KURSS=2, ARTIKULA_NR=3 WHERE ISN=:L", {{"L", l}});
    r = MinimumaAprekins(c(), d, d, ievade(2)).rinda(p);
    EXPECT_NEAR(r.Cena, 3 * 1.21, 1e-9);
    EXPECT_EQ(r.ArtikulaNr, 3);
    EXPECT_NEAR(*r.CenaValuta, 3 * 1.21 / 2, 1e-9);

    // A new purchase price wins over the whole history, and setting it back to 0 makes the history
    // count again.
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=5 WHERE ISN=:P", {{"P", px}});
    EXPECT_NEAR(MinimumaAprekins(c(), d, d, ievade(2)).rinda(p).Cena, 5 * 1.21, 1e-9);
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=0 WHERE ISN=:P", {{"P", px}});

    // the supplier filter keeps that supplier's rows only
    MinimumaIevade iv = ievade(2);
    // The newer order line belongs to k2, so with k1 chosen the price returns to the October
    // receipt and the article number is gone.
    iv.piegadatajs = k1;
    r = MinimumaAprekins(c(), d, d, iv).rinda(p);
    EXPECT_NEAR(r.Cena, 4 * 1.21, 1e-9);
    EXPECT_FALSE(r.ArtikulaNr);
}

TEST_F(Minimumi, SumsPerGoods) {
    // Sales of 50 on the last day and the transfer of 8 out on the first day both count, so both
    // ends of the period belong to it: 58. The sale one day later, the other department's sale and
    // the transfer in do not.
    pardot(px, nodA, 50, QDate(2026, 11, 30));
    pardot(px, nodA, 7, QDate(2026, 12, 1));
    pardot(px, nodB, 7, QDate(2026, 11, 5));
    parvietot(px, nodA, nodB, 8, QDate(2026, 11, 1));
    parvietot(px, nodB, nodA, 9, QDate(2026, 11, 1));
    rinda(pasutijums("B", QDate(2026, 12, 1), "PIEGADPIRCEJS=2"), px, 5, 1, 0, 21, 5, 2);
    rinda(pasutijums("P", QDate(2026, 12, 1)), px, 4, 1, 0, 21, 4, 0);
    commit();
    const PrecuSummas r = MinimumaRealizets(c(), nodA, QDate(2026, 11, 1), QDate(2026, 11, 30));
    EXPECT_DOUBLE_EQ(r.value(px), 58);
    // Of the buyers' 5 units 2 are already dealt with, which leaves 3; the supplier order for 4 is
    // not a buyers' order.
    EXPECT_DOUBLE_EQ(MinimumaPircPasutijumi(c(), nodA).value(px), 3);
}

// Sets up goods that each meet a different listing rule: px has stock in nodA, py has stock but is
// inactive, pz has its stock in nodB and a minimum in nodA, and pq has no stock, a minimum of 0
// and an open buyers' order.
class MinimumuSaraksts : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        pq = prece("Q-4");
        sanemt(px, nodA, 5, QDate(2026, 11, 1));
        sanemt(py, nodA, 5, QDate(2026, 11, 1));
        sanemt(pz, nodB, 5, QDate(2026, 11, 1));
        izpildit("UPDATE N_KLPREC SET NEAKTIVA='T' WHERE ISN=:P", {{"P", py}});
        ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 5)",
                 {{"P", pz}, {"N", nodA}});
        ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 0)",
                 {{"P", pq}, {"N", nodA}});
        rinda(pasutijums("B", QDate(2026, 12, 1), "PIEGADPIRCEJS=2"), pq, 5, 1, 0, 21, 5, 0);
        atlikumi();
    }
    // MinimumaSql fills p while it builds the text, so the parameters can be set only after it has
    // returned. The ISNs keep the query's order, which lets the tests check sorting as well.
    QList<int> saraksts(const MinimumaAtlase& a) {
        db::Params p;
        db::Query q(c(), MinimumaSql(c(), a, p));
        q.setParams(p);
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(u"ISN").asInt();
        return r;
    }
    MinimumaAtlase atlase(int rezims) {
        MinimumaAtlase a;
        a.rezims = rezims;
        a.nodala = nodA;
        return a;
    }
    int pq = 0;
};

TEST_F(MinimumuSaraksts, PartsPerMode) {
    // Mode 1 adds pz because of its minimum, while a minimum of 0 does not bring in pq. Modes 2
    // and 3 keep to stock in the department, and mode 4 adds pq for its buyers' order.
    EXPECT_EQ(saraksts(atlase(1)), (QList<int>{px, pz}));
    EXPECT_EQ(saraksts(atlase(2)), (QList<int>{px}));
    EXPECT_EQ(saraksts(atlase(3)), (QList<int>{px}));
    EXPECT_EQ(saraksts(atlase(4)), (QList<int>{pq, px})); // by article
    // goods with a stock row elsewhere are no part B goods
    rinda(pasutijums("B2", QDate(2026, 12, 1), "PIEGADPIRCEJS=2"), pz, 5, 1, 0, 21, 5, 0);
    commit();
    EXPECT_EQ(saraksts(atlase(4)), (QList<int>{pq, px}));

    // The search text finds pz despite its leading space.
    MinimumaAtlase a = atlase(1);
    a.filtrs = true;
    a.atrais = " Z";
    EXPECT_EQ(saraksts(a), (QList<int>{pz}));
    a = atlase(1);
    a.kartiba = MinimumaKartibaPecLauka("PRECE");
    EXPECT_EQ(saraksts(a), (QList<int>{px, pz}));
    a.piegadatajs = k2;
    EXPECT_EQ(saraksts(a), (QList<int>{px}));
    // A sort text that is not one of the known orderings is dropped and the default columns 2, 3
    // are used. Sorting by group puts column 11 in place of column 2.
    a.kartiba = "N_KLPREC.GNOS; DELETE FROM N_KLPREC";
    db::Params p;
    EXPECT_TRUE(MinimumaSql(c(), a, p).endsWith(" ORDER BY 2, 3"));
    a.kartotPecGrupas = true;
    EXPECT_TRUE(MinimumaSql(c(), a, p).endsWith(" ORDER BY 11, 3"));
    EXPECT_EQ(saraksts(a).size(), 1);
}

// The groups form a ring: g1 holds g2 and g4, g2 holds g3, and g3 becomes the parent of g1.
// Walking down must stop at a group already visited and return each one once.
TEST_F(MinimumuSaraksts, SubgroupsEndAtACycle) {
    const int g1 = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('G1')");
    const int g2 = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('G2', :P)", {{"P", g1}});
    const int g3 = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('G3', :P)", {{"P", g2}});
    const int g4 = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('G4', :P)", {{"P", g1}});
    // The ring can be closed only by an update, because g3 does not exist yet when g1 is inserted.
    izpildit("UPDATE N_PRGRUP SET ISPARENT=:P WHERE ISN=:G", {{"P", g3}, {"G", g1}});
    izpildit("UPDATE N_KLPREC SET ISPRGRUPA=:G WHERE ISN=:P", {{"G", g3}, {"P", px}});
    commit();
    EXPECT_EQ(MinimumaApaksgrupas(c(), g1), (std::vector<int>{g1, g2, g3, g4}));
    MinimumaAtlase a = atlase(1);
    a.prGrupa = g2;
    // px sits in g3, so choosing g2 alone finds nothing; with subgroups included g3 is reached.
    EXPECT_TRUE(saraksts(a).isEmpty());
    a.apaksgrupas = true;
    EXPECT_EQ(saraksts(a), (QList<int>{px}));
}

// An article has to match as a whole, so "yo" does not stop at "YO-9" but goes on to the names and
// takes the first that starts with it, "Yods" at index 1. No match gives -1.
TEST(MinimumuMeklesana, ArticleFirstThenNameStartCaseIgnored) {
    const QStringList art{"X-1", "Y-2", "YO-9"}, nos{"Xenons", "Yods", "Yogurts"};
    EXPECT_EQ(MinimumaAtrastRindu(art, nos, "yo-9"), 2);
    EXPECT_EQ(MinimumaAtrastRindu(art, nos, "yo"), 1);
    EXPECT_EQ(MinimumaAtrastRindu(art, nos, "nav"), -1);
}
