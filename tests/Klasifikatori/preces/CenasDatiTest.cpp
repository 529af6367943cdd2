/*
 * Runs the price queries and loaders against a test database and compares what they return with
 * rows inserted just before. One test reads a single price number of one goods item, first from
 * the goods row and then from the price list. The other two build a query with its parameters, run
 * it, and flatten each row into a short string, so that content and order are compared together.
 * Every test inserts its own goods, departments and documents through the shared base class.
 */
#include "Klasifikatori/preces/CenasDati.h"
#include "platform/db/Query.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class CenasDatuSaraksti : public BibliotekasVide {
protected:
    // The purchase list's receiving departments and transfer targets as "S:<dept>" / "P:<dept>".
    QStringList saraksts(int p, int n, qint64 nodala, bool tikai) {
        // The builder returns the SQL text and its parameters as a pair; both must come from the
        // same call, and the parameters are set before the query is opened.
        const CenasDatuVaicajums v = IepirkumaCenuSql(c(), p, n, nodala, tikai);
        db::Query q(c(), v.sql);
        q.setParams(v.params);
        QStringList r;
        // A first field starting with "Saņ" marks a receipt, and other text counts as a transfer.
        // Only the day of the date is kept, so the test's documents must all fall in one month to
        // stay distinguishable.
        for (q.open(); !q.eof(); q.next())
            r << (q.field(0).asString().startsWith(QStringLiteral("Saņ")) ? "S:" : "P:") +
                     q.field(7).asString() + "@" + q.field(4).asDate().toString("dd");
        return r;
    }
    int nod(const QString& gnos, int cenkods) {
        return ievietot("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES (:G, :C)",
                        {{"G", gnos}, {"C", cenkods}});
    }
};

TEST_F(CenasDatuSaraksti, StoredPriceOfOneNumberInBothModes) {
    // Price number 1 uses the column name without a suffix; other numbers append themselves.
    EXPECT_EQ(NedotAtlaidiLauks(1), "PRCNEDOTATL");
    EXPECT_EQ(NedotAtlaidiLauks(12), "PRCNEDOTATL12");
    const int p =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA12, PIECEN12, "
                 "NEWCENA12, NEWCENDAT, CENA12ALGORITM, PRCNEDOTATL12, PRCNEDOTATL) VALUES ('Sula', "
                 "'77', 1, 21, 12.1, 25, 15, '02.03.2026', '<JIC>*<PIEC_12>', 'T', 'F')");
    // With false as the last argument the values come from the goods row itself, with true from
    // O_SPECCENAS. The name is filled in both modes.
    CenasDatuRinda r = LasitCenasDatus(c(), p, 12, false);
    EXPECT_TRUE(r.atrasta);
    EXPECT_EQ(r.gnos, "Sula");
    EXPECT_EQ(r.artikuls, "77");
    EXPECT_DOUBLE_EQ(r.cena, 12.1);
    EXPECT_DOUBLE_EQ(r.piecen, 25);
    EXPECT_DOUBLE_EQ(r.jaunaCena, 15);
    // The stored text is read day first: 2 March, not 3 February.
    EXPECT_EQ(r.jaunaNo, QDate(2026, 3, 2));
    EXPECT_EQ(r.algoritms, "<JIC>*<PIEC_12>");
    EXPECT_TRUE(r.nedotAtlaidi);
    // Same goods, other number: number 1 reads PRCNEDOTATL, stored as 'F', while number 12 reads
    // its own 'T'.
    EXPECT_FALSE(LasitCenasDatus(c(), p, 1, false).nedotAtlaidi);
    // price list: the newest row of the number; no new price, no flag
    EXPECT_FALSE(LasitCenasDatus(c(), p, 12, true).atrasta);
    // The newest row is inserted second of three, so neither the first nor the last inserted row
    // gives the expected price of 6.
    for (const auto& [dat, cena] : {std::pair{"01.01.2026", 5.0}, {"01.02.2026", 6.0}, {"01.01.2025", 4.0}})
        ievietot("INSERT INTO O_SPECCENAS (ISPRECE, CENAS_NR, CENA_1, PIECENOJUMS, CENASALGORITMS, DAT_NO) "
                 "VALUES (:P, 12, :C, 10, 'F', :D)",
                 {{"P", p}, {"C", cena}, {"D", QDate::fromString(dat, "dd.MM.yyyy")}});
    r = LasitCenasDatus(c(), p, 12, true);
    EXPECT_DOUBLE_EQ(r.cena, 6);
    EXPECT_DOUBLE_EQ(r.piecen, 10);
    EXPECT_DOUBLE_EQ(r.jaunaCena, 0);
    EXPECT_EQ(r.algoritms, "F");
    EXPECT_FALSE(r.nedotAtlaidi);
    EXPECT_EQ(r.gnos, "Sula");
    // An unknown goods key is reported through the flag and does not throw.
    EXPECT_FALSE(LasitCenasDatus(c(), 999999, 1, false).atrasta);
    EXPECT_EQ(ZimjuFormatsNoTeksta("P_c_form:  0.00 "), "0.00");
}

TEST_F(CenasDatuSaraksti, PurchaseListLimitedByPriceNumberOrDepartment) {
    const int p = prece("1");
    // The second argument is the department's price number: A sells at 2, B and C at 3.
    const int a = nod("A", 2), b = nod("B", 3), cc = nod("C", 3);
    sanemt(p, a, 1, QDate(2026, 1, 1));
    sanemt(p, b, 1, QDate(2026, 1, 2), "F", 8, -10);
    sanemt(p, cc, 1, QDate(2026, 1, 3));
    parvietot(p, a, b, 1, QDate(2026, 1, 4));
    parvietot(p, b, a, 1, QDate(2026, 1, 5));
    // Other goods received on the 6th: if the goods filter were lost, this line would head the
    // unrestricted lists as S:B@06.
    sanemt(prece("2"), b, 1, QDate(2026, 1, 6));
    const struct {
        int n;
        qint64 nodala;
        bool tikai;
        QStringList sagaida;
    } gadijumi[] = {
        // departments selling at price 3: their receipts, every transfer, newest first
        {3, 0, true, {"P:A@05", "P:B@04", "S:C@03", "S:B@02"}},
        // nobody sells at price 7: every receipt
        {7, 0, true, {"P:A@05", "P:B@04", "S:C@03", "S:B@02", "S:A@01"}},
        // one department: its receipts and the transfers into it
        {3, a, true, {"P:A@05", "S:A@01"}},
        // the box off: every line
        {3, a, false, {"P:A@05", "P:B@04", "S:C@03", "S:B@02", "S:A@01"}},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(saraksts(p, g.n, g.nodala, g.tikai), g.sagaida) << g.n << " " << g.nodala;
    // purchase prices net of the discount, with and without VAT
    const CenasDatuVaicajums v = IepirkumaCenuSql(c(), p, 3, b, true);
    db::Query q(c(), v.sql);
    q.setParams(v.params);
    q.open();
    q.next(); // the transfer into B on the 4th comes first
    // B's receipt was priced 8 with a 10 % discount: 8 * 0.9 = 7.2 net, and 7.2 * 1.21 = 8.712
    // with VAT.
    EXPECT_NEAR(q.field(2).asDouble(), 7.2, 1e-9);
    EXPECT_NEAR(q.field(1).asDouble(), 7.2 * 1.21, 1e-9);
}

TEST_F(CenasDatuSaraksti, PromotionLinesOfThePriceNumberNewestFirst) {
    const int p = prece("1"), n = nod("A", 1);
    // The February promotion is for price number 3. Without the filter on the number it would
    // stand between A03 and A01.
    for (const auto& [no, kada] : {std::pair{"01.01.2026", 2}, {"01.03.2026", 2}, {"01.02.2026", 3}}) {
        const int h = ievietot("INSERT INTO O_PARCPV (ISNODALA, AKCIJA_NO) VALUES (:N, :D)",
                               {{"N", n}, {"D", QDate::fromString(no, "dd.MM.yyyy")}});
        ievietot(
            "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (:H, :P, :K, 2, 1)",
            {{"H", h}, {"P", p}, {"K", kada}});
    }
    const CenasDatuVaicajums v = CenasAkcijuSql(p, 2);
    db::Query q(c(), v.sql);
    q.setParams(v.params);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString() + q.field(1).asDate().toString("MM");
    EXPECT_EQ(r, QStringList({"A03", "A01"}));
}

} // namespace
