/*
 * Runs the return list, its totals panel and its account sets against a database filled anew for
 * each test, and compares the texts, row orders and SQL they give with fixed expectations. The
 * list tests build a condition from filter, user rights and selection, open it into the shared
 * data set `dati->O_PAVADZ` and read the rows back, so a later opening replaces the rows of an
 * earlier one. The account tests call the menu, parsing and filling functions directly. The last
 * test looks at query plans instead of rows, to see which index serves an order.
 */
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "documents/atgriezsana/AtgrKontejumi.h"
#include "documents/atgriezsana/AtgrSummas.h"
#include "platform/core/Rounding.h"
#include "tests/testlib/KartibasPlans.h"
#include <algorithm>

namespace {

// Return 123 is stored last yet dated first, so key, date and number give three different orders:
// 11 12 13 14 123 by key, 14 13 12 11 123 by newest date, 123 14 13 12 11 by highest number. A
// sort on the wrong column therefore shows up in the joined numbers.
class AtgrSaraksts : public AtgrVide {
protected:
    // Returns: 11 and 12 in A to the supplier, 13 unapproved in B, 14 from the buyer in A, 123 in B.
    void SetUp() override {
        AtgrVide::SetUp();
        r11 = atgr("11", QDate(2026, 3, 1));
        r12 = atgr("12", QDate(2026, 3, 2));
        // `atgr` puts the supplier in place of a zero client and department A in place of a zero
        // department. The closing 'T' is what makes this return unapproved.
        r13 = atgr("13", QDate(2026, 3, 3), 1, nodB, 0, "T");
        r14 = atgr("14", QDate(2026, 3, 4), 2, nodA, pircejs);
        r123 = atgr("123", QDate(2026, 2, 1), 1, nodB);
        // One split row ties the number S-77 to return 12, so a search by split number has exactly
        // one return to find.
        izpildit("INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, SUMMA) VALUES (:A, 'S-77', 5)", {{"A", r12}});
        commit();
    }
    // Gives the numbers in the order the rows arrive, which is what the sort checks compare. A
    // failed opening marks the test as failed but does not stop it; the rows the data set then
    // holds are still read.
    QStringList numuri(const db::Condition& n, const QString& kartiba = {}) {
        db::DataSet& ds = dati->O_PAVADZ;
        EXPECT_TRUE(AtgrAtvertSarakstu(ds, n, kartiba, {}, {}));
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next())
            l << ds.field(u"NR_PAVADZ").asString();
        return l;
    }
    int r11 = 0, r12 = 0, r13 = 0, r14 = 0, r123 = 0;
};

TEST_F(AtgrSaraksts, FiltersAsATable) {
    db::Condition kl;
    kl.add("ISKLIENT", db::Op::Equal, {pircejs});
    db::Condition nod;
    nod.add("O_ATGPAV.ISNODALA", db::Op::In, {qint64(nodB)});
    const struct {
        const char* kas;
        // The values are, in order, first date, last date, number, split number and approval (1
        // approved, 2 unapproved). Both dates belong to the range: 2 to 3 March gives 13 and 12.
        // The number is trimmed and compared whole, so " 12 " finds 12 and leaves 123 out. A split
        // number that no row carries is dropped, and the list stays full.
        AtgrFiltrs f;
        // First a comma-separated list of department keys, then a flag that limits the user to
        // approved returns. The flag overrides the filter: with approval 2 asked for, the user
        // still gets 14 12 11 123 and not 13. A text of one character, such as "9", sets no
        // department limit.
        AtgrLietotajs l;
        db::Condition atlase;
        // Expected numbers joined by blanks, newest return first, since the loop passes no order.
        const char* sagaidams;
    } gadijumi[] = {
        {"defaults", {}, {}, {}, "14 13 12 11 123"},
        {"dates, whole last day", {QDate(2026, 3, 2), QDate(2026, 3, 3)}, {}, {}, "13 12"},
        {"number trimmed", {{1900, 1, 1}, {3000, 1, 1}, " 12 "}, {}, {}, "12"},
        {"split number", {{1900, 1, 1}, {3000, 1, 1}, {}, "S-77"}, {}, {}, "12"},
        {"split number nobody carries adds nothing",
         {{1900, 1, 1}, {3000, 1, 1}, {}, "NAV"},
         {},
         {},
         "14 13 12 11 123"},
        {"client condition", {}, {}, kl, "14"},
        {"department condition", {}, {}, nod, "13 123"},
        {"approved only", {{1900, 1, 1}, {3000, 1, 1}, {}, {}, 1}, {}, {}, "14 12 11 123"},
        {"unapproved only", {{1900, 1, 1}, {3000, 1, 1}, {}, {}, 2}, {}, {}, "13"},
        {"user sees approved only whatever the item",
         {{1900, 1, 1}, {3000, 1, 1}, {}, {}, 2},
         {"", true},
         {},
         "14 12 11 123"},
        {"allowed departments", {}, {QString::number(nodB) + ",99"}, {}, "13 123"},
        {"one character allows all", {}, {"9"}, {}, "14 13 12 11 123"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        EXPECT_EQ(numuri(AtgrSarakstaNosacijums(c(), g.atlase, g.f, g.l)).join(' '),
                  QString::fromUtf8(g.sagaidams));
    }
}

TEST_F(AtgrSaraksts, TitleSortsAndBoldTitles) {
    // Return 11 moves to the date of 12, so the date order needs its second key: by descending
    // number 12 comes before 11.
    izpildit("UPDATE O_ATGPAV SET DATUMS = '02.03.2026', KOPSUMMA = 7 WHERE ISN = :I", {{"I", r11}});
    // This sets 123 to 3 as well, so the next statement has to come after it. The totals end as 7
    // for 11, 1 for 123 and 3 for the rest, which makes 123 the single lowest.
    izpildit("UPDATE O_ATGPAV SET KOPSUMMA = 3 WHERE ISN <> :I", {{"I", r11}});
    izpildit("UPDATE O_ATGPAV SET KOPSUMMA = 1 WHERE ISN = :I", {{"I", r123}});
    commit();
    const QStringList lauki{"DATUMS", "KLIENTS", "NR_PAVADZ", "KOPSUMMA", "AGENTS", "ISN"};
    const struct {
        const char* lauks;
        // The exact order text a title click must give. Padding the number with zeros to 20
        // characters makes text compare like a number: 123 comes above 14, whereas plain text
        // would put 14 first.
        const char* kartiba;
        // A null pointer skips the check of the rows. It is used where returns share a client or
        // an agent, so their order among themselves is not defined.
        const char* numuri;
        // Titles to show in bold, in the order of `lauki`. A click on the split numbers sorts by
        // the return's own number, so NR_PAVADZ is the bold one there.
        const char* trekni;
    } gadijumi[] = {
        {"DATUMS", "O_ATGPAV.DATUMS DESCENDING, LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING",
         "14 13 12 11 123", "DATUMS NR_PAVADZ"},
        {"NR_PAVADZ", "LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING", "123 14 13 12 11", "NR_PAVADZ"},
        {"SadalPZNr", "LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING", "123 14 13 12 11", "NR_PAVADZ"},
        {"KLIENTS", "N_KLIENT.GNOS", nullptr, "KLIENTS"},
        {"AGENTS", "N_AGENTS.GNOS", nullptr, "AGENTS"},
        {"ISN", "O_ATGPAV.ISN", "11 12 13 14 123", "ISN"},
        {"KOPSUMMA", "KOPSUMMA", "123", "KOPSUMMA"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.lauks);
        const QString k = AtgrKartibaPecKlikska(g.lauks);
        EXPECT_EQ(k, QString::fromUtf8(g.kartiba));
        const QStringList n = numuri({}, k);
        if (QString(g.lauks) == "KOPSUMMA") {
            // Returns 12, 13 and 14 tie at 3, so their order is open and just the first row is
            // certain.
            EXPECT_EQ(n.first(), "123");
        } else if (g.numuri) {
            EXPECT_EQ(n.join(' '), QString::fromUtf8(g.numuri));
        }
        EXPECT_EQ(AtgrTreknieLauki(lauki, k).join(' '), QString::fromUtf8(g.trekni));
    }
    // a stored text that is none of those reaches no SQL: the default order, newest first
    for (const char* slikts :
         {"N_KLIENT.GNOS; DELETE FROM O_ATGPAV", "1", "KOPSUMMA DESC", "(SELECT 1 FROM RDB$DATABASE)",
          "NEZINAMS ASCENDING", "O_ATGPAV.DATUMS DESCENDING, O_ATGPAV.ISN"}) {
        SCOPED_TRACE(slikts);
        // A familiar beginning does not help: `KOPSUMMA DESC` and a known date order with an extra
        // column are refused whole, and so is the bare column position 1.
        EXPECT_EQ(AtgrKartibasSql(slikts), " ORDER BY O_ATGPAV.DATUMS DESCENDING");
    }
    // An accepted column comes back qualified with its table and keeps its direction. DATUMS
    // without a direction still ends as newest first.
    EXPECT_EQ(AtgrKartibasSql("KOPSUMMA DESCENDING"), " ORDER BY O_ATGPAV.KOPSUMMA DESCENDING");
    EXPECT_EQ(AtgrKartibasSql("DATUMS"), " ORDER BY O_ATGPAV.DATUMS DESCENDING");
}

// A return without an agent (made from an order that had none) is listed with an empty agent, also
// when the list is ordered by the agent, under the title click's order and under the stored one.
TEST_F(AtgrSaraksts, ReturnWithoutAgentIsListed) {
    const int bezAgenta = atgr("15", QDate(2026, 3, 5));
    const int nezinams = atgr("16", QDate(2026, 3, 6));
    // Two ways of having no agent are covered: a null key here and a key of 0 in the next
    // statement.
    izpildit("UPDATE O_ATGPAV SET ISAGENTS = NULL WHERE ISN = :I", {{"I", bezAgenta}});
    izpildit("UPDATE O_ATGPAV SET ISAGENTS = 0 WHERE ISN = :I", {{"I", nezinams}});
    commit();
    // The default order, the click's text, a stored descending text and the bare column name; the
    // join to the agent must keep both returns under each of them.
    for (const QString& kartiba : {QString(), AtgrKartibaPecKlikska("AGENTS"),
                                   QString("N_AGENTS.GNOS DESCENDING"), QString("AGENTS")}) {
        SCOPED_TRACE(kartiba.toStdString());
        const QStringList n = numuri({}, kartiba);
        // Five returns from the fixture and the two added here. A join that demanded an agent
        // would give five.
        EXPECT_EQ(n.size(), 7) << n.join(' ').toStdString();
        EXPECT_TRUE(n.contains("15") && n.contains("16")) << n.join(' ').toStdString();
    }
    // The stored table column is replaced in the sort by the list's own AGENTS column, and the
    // direction is kept.
    EXPECT_TRUE(AtgrKartibasSql("N_AGENTS.GNOS DESCENDING").endsWith("AGENTS DESCENDING"));
    db::DataSet& ds = dati->O_PAVADZ;
    // The data set still holds the rows of the loop's last opening, so both returns can be located
    // without opening it again.
    ASSERT_TRUE(ds.locate(u"ISN", bezAgenta));
    EXPECT_EQ(ds.field(u"AGENTS").asString(), "");
    ASSERT_TRUE(ds.locate(u"ISN", r11));
    EXPECT_EQ(ds.field(u"AGENTS").asString(), "Aģents");
    // the agent's order puts the named agent's returns apart from those without one
    const QStringList n = numuri({}, AtgrKartibaPecKlikska("AGENTS"));
    const auto bez = [&](const QString& nr) { return nr == "15" || nr == "16"; };
    // Returns without an agent must stand together, but whether they come first or last is left
    // open, hence the check from both sides.
    EXPECT_TRUE(std::is_partitioned(n.begin(), n.end(), bez) ||
                std::is_partitioned(n.begin(), n.end(), [&](const QString& nr) { return !bez(nr); }))
        << n.join(' ').toStdString();
}

TEST_F(AtgrSaraksts, AFailingQueryKeepsTheRightsConditions) {
    // a selection condition the database cannot compare
    db::Condition slikta;
    slikta.add("O_ATGPAV.ISNODALA", db::Op::Equal, {QStringLiteral("nav skaitlis")});
    const AtgrLietotajs l{QString::number(nodA) + "," + QString::number(nodB), true};
    QString kluda;
    db::DataSet& ds = dati->O_PAVADZ;
    // The rights go in twice, inside the condition and as a separate argument. After the failure
    // the data set is open on the rows that satisfy the rights alone, so the broken selection
    // neither empties the list nor shows returns outside those rights.
    EXPECT_FALSE(AtgrAtvertSarakstu(ds, AtgrSarakstaNosacijums(c(), slikta, {}, l), {}, l,
                                    [&](const QString& k) { kluda = k; }));
    EXPECT_FALSE(kluda.isEmpty());
    QStringList n;
    for (ds.first(); !ds.eof(); ds.next())
        n << ds.field(u"NR_PAVADZ").asString();
    // Sorted as text, hence 123 before 14; the row order is not under test here.
    n.sort();
    EXPECT_EQ(n.join(' '), "11 12 123 14"); // the unapproved 13 stays out
    // These rights admit unapproved returns, so both 13 and 123 of department B remain. With an
    // empty callback, the return value is the sign of failure.
    const AtgrLietotajs tikaiB{QString::number(nodB) + ",99", false};
    EXPECT_FALSE(AtgrAtvertSarakstu(ds, AtgrSarakstaNosacijums(c(), slikta, {}, tikaiB), {}, tikaiB, {}));
    EXPECT_EQ(ds.count(), 2);
}

TEST_F(AtgrSaraksts, SplitColumnsAndWideningDate) {
    izpildit("UPDATE O_ATGPAV SET KOPSUMMA = 100 WHERE ISN = :I", {{"I", r11}});
    // Four rows of 10.25 make 41, and 100 − 41 leaves the 59 expected below. The number column
    // stops after three numbers while the sum still counts the fourth row: three rows would leave
    // 69.25.
    for (const char* nr : {"S-1001", "S-1002", "S-1003", "S-1004"})
        izpildit("INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, SUMMA) VALUES (:A, :N, 10.25)",
                 {{"A", r11}, {"N", QString(nr)}});
    commit();
    db::DataSet& ds = dati->O_PAVADZ;
    ASSERT_TRUE(AtgrAtvertSarakstu(ds, {}, {}, {}, {}));
    ASSERT_TRUE(ds.locate(u"ISN", r11));
    EXPECT_EQ(ds.field(u"SadalPZNr").asString(), "S-1001,S-1002,S-1003");
    EXPECT_DOUBLE_EQ(ds.field(u"NesadalSumma").asDouble(), 59);
    // This return has neither lines nor split rows, which must give an empty text and a remainder
    // of 0.
    ASSERT_TRUE(ds.locate(u"ISN", r14));
    EXPECT_EQ(ds.field(u"SadalPZNr").asString(), "");
    EXPECT_DOUBLE_EQ(ds.field(u"NesadalSumma").asDouble(), 0);

    EXPECT_EQ(AtgrDatums(c(), r123), QDate(2026, 2, 1));
    // A key that no return has gives an invalid date rather than some default day.
    EXPECT_FALSE(AtgrDatums(c(), 999999).isValid());
}

TEST_F(AtgrSaraksts, TriggerTotalsEqualTheLinesAmounts) {
    const int h = atgr("60", QDate(2026, 3, 5));
    // 3 × 0.335 = 1.005 and its VAT 0.21105: ties and near-ties of the money rule
    const int a = rinda(h, preceX, 3, 0.335, 21);
    rinda(h, preceY, 2, 1.25, 12);
    // The change comes after both inserts, so the totals have to follow an update too. The net
    // amount becomes 3 × 0.335 × 0.98 + 2 × 1.25 = 3.4849, rounded to 3.48. VAT becomes 0.9849 ×
    // 0.21 + 2.5 × 0.12 = 0.506829, rounded to 0.51.
    izpildit("UPDATE O_ATGPRC SET PIECENOJ = -2 WHERE ISN = :A", {{"A", a}});
    commit();
    // Adds up unrounded line amounts, because the header rounds once, on the sum, and not line by
    // line.
    const double bez = skaitlis(
        "SELECT SUM(CENA * DAUDZUMS * (1 + PIECENOJ / 100)) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", h}});
    const double pvn = skaitlis("SELECT SUM(CENA * DAUDZUMS * (1 + PIECENOJ / 100) * NODOKLIS / 100) FROM "
                                "O_ATGPRC WHERE ISATGPAV = :H",
                                {{"H", h}});
    EXPECT_DOUBLE_EQ(skaitlis("SELECT BEZPVNSUMMA FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}),
                     core::roundMoney(bez));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT PVNSUMMA FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}),
                     core::roundMoney(pvn));
    // The grand total adds the two amounts already rounded, here 3.48 + 0.51 = 3.99, so the three
    // stored figures add up.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT KOPSUMMA FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}),
                     core::roundMoney(core::roundMoney(bez) + core::roundMoney(pvn)));
    izpildit("DELETE FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", h}});
    EXPECT_DOUBLE_EQ(skaitlis("SELECT KOPSUMMA FROM O_ATGPAV WHERE ISN = :H", {{"H", h}}), 0);
}

TEST_F(AtgrSaraksts, TotalsPanelFormats) {
    // The rate is dated 1 March and the returns 5 March, so a rate need not be of the same day to
    // apply.
    izpildit("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2026', 0.9)");
    const int eiro = atgr("61", QDate(2026, 3, 5));
    rinda(eiro, preceX, 3, 10, 21);
    const int usd = atgr("62", QDate(2026, 3, 5));
    // 9 × 10 = 90 before VAT, and 90 / 0.9 = 100.00 in dollars. With VAT it is 108.90 / 0.9 =
    // 121.00.
    rinda(usd, preceX, 9, 10, 21, "USD");
    const int maza = atgr("63", QDate(2026, 3, 5));
    rinda(maza, preceX, 1, 0.125, 0, "");
    const int tuksa = atgr("64", QDate(2026, 3, 5));
    commit();
    const struct {
        int isn;
        // The first three texts are right-aligned in ten characters; the currency texts are not
        // padded and show dashes when there is no foreign amount. The tie 0.125 shows as 0.12.
        const char *bez, *pvn, *kopa, *valBez, *valAr;
    } gadijumi[] = {
        {eiro, "     30.00", "      6.30", "     36.30", "--.--", "--.--"},
        {usd, "     90.00", "     18.90", "    108.90", "100.00", "121.00"},
        {maza, "      0.12", "      0.00", "      0.12", "--.--", "--.--"},
        {tuksa, "      0.00", "      0.00", "      0.00", "--.--", "--.--"},
    };
    for (const auto& g : gadijumi) {
        const AtgrSummuTeksti t = AtgrSummas(c(), g.isn);
        EXPECT_EQ(t.bezPvn, g.bez) << g.isn;
        EXPECT_EQ(t.pvn, g.pvn) << g.isn;
        EXPECT_EQ(t.kopa, g.kopa) << g.isn;
        EXPECT_EQ(t.valutaBezPvn, g.valBez) << g.isn;
        EXPECT_EQ(t.valutaArPvn, g.valAr) << g.isn;
    }
}

TEST_F(AtgrSaraksts, AccountSetMenuAndCaptionParsing) {
    // The columns of group 18 appear in the menu as 21%. An entry is listed when at least one of
    // its accounts is filled, so the VAT credit 9 alone is enough for the 12% entry. The 0%
    // entries have no VAT parts.
    izpildit(
        "INSERT INTO O_ATGRKONTI (GNOS, ISNODALA, PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, PIEG_18_PVN_K, "
        "PIEG_0_D, IZR_12_PVN_K, PIEGVAL_0_K) VALUES ('Rīga', :N, '5721', '2110', '5710', '', '7110', '9', "
        "'8')",
        {{"N", nodA}});
    // A set with no filled account adds no line to the menu.
    izpildit("INSERT INTO O_ATGRKONTI (GNOS, PIEG_12_D) VALUES ('Tukšā', '')");
    const QString b(38, ' ');
    EXPECT_EQ(AtgrKontejumuIzvelne(c()),
              QStringList({"Rīga Piegādātā prece 21% D-5721 K-2110 PVND-5710 PVNK-" + b,
                           "Rīga Piegādātā prece 0% D-7110 K-" + b,
                           "Rīga Izrakstītā prece 12% D- K- PVND- PVNK-9" + b,
                           "Rīga Piegādātā prece valūtā 0% D- K-8" + b}));
    const struct {
        const char* teksts;
        // In the order goods debit, goods credit, VAT debit, VAT credit. A value runs from its
        // mark to the next blank, so `D- K-` gives an empty debit. Since the first mark counts,
        // the goods `D-` is met before the one inside `PVND-`.
        AtgrKonti konti;
    } gadijumi[] = {
        {"Rīga Piegādātā prece 21% D-5721 K-2110 PVND-5710 PVNK-5720   ", {"5721", "2110", "5710", "5720"}},
        {"Rīga Piegādātā prece 0% D-7110 K-2110   ", {"7110", "2110", "", ""}},
        {"Rīga Izrakstītā prece 12% D- K- PVND- PVNK-9   ", {"", "", "", "9"}},
        // the first "D-" and "K-" count, even inside the set's name
        {"AD-K Piegādātā prece 0% D-1 K-2   ", {"K", "2", "", ""}},
    };
    for (const auto& g : gadijumi) {
        const AtgrKonti k = AtgrKontiNoTeksta(QString::fromUtf8(g.teksts));
        EXPECT_EQ(k.precDeb, g.konti.precDeb) << g.teksts;
        EXPECT_EQ(k.precKred, g.konti.precKred) << g.teksts;
        EXPECT_EQ(k.pvnDeb, g.konti.pvnDeb) << g.teksts;
        EXPECT_EQ(k.pvnKred, g.konti.pvnKred) << g.teksts;
    }
}

TEST_F(AtgrSaraksts, AutomaticAccountFillByRates) {
    // The letters tell the rate groups apart: a for 18, b for 12, c for 5 and d for 0, which has
    // no VAT accounts.
    izpildit(
        "INSERT INTO O_ATGRKONTI (GNOS, ISNODALA, PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, PIEG_18_PVN_K, "
        "PIEG_12_D, PIEG_12_K, PIEG_12_PVN_D, PIEG_12_PVN_K, PIEG_5_D, PIEG_5_K, PIEG_5_PVN_D, PIEG_5_PVN_K, "
        "PIEG_0_D, PIEG_0_K) VALUES ('A', :N, 'a1', 'a2', 'a3', 'a4', 'b1', 'b2', 'b3', 'b4', 'c1', 'c2', "
        "'c3', 'c4', 'd1', 'd2')",
        {{"N", nodA}});
    // HEAD_NEPIESKIRT set to 'T' switches the fill off for department B, so 'x' must not reach a
    // return there.
    izpildit(
        "INSERT INTO O_ATGRKONTI (GNOS, ISNODALA, PIEG_18_D, HEAD_NEPIESKIRT) VALUES ('B', :N, 'x', 'T')",
        {{"N", nodB}});
    // Joins the four accounts with bars, so `d1|d2||` means two filled and two empty.
    const auto konti = [&](int h) {
        db::Query q(c(), "SELECT PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED FROM O_ATGPAV WHERE ISN = :H");
        q.setParam(u"H", h);
        q.open();
        return QStringList{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                           q.field(3).asString()}
            .join('|');
    };
    // Fills the four accounts beforehand, so that untouched (`u1|u2|u3|u4`) can be told from
    // emptied (`|||`).
    const auto ievadits = [&](int h) {
        izpildit("UPDATE O_ATGPAV SET PREC_DEB = 'u1', PREC_KRED = 'u2', PRPVN_DEB = 'u3', PRPVN_KRED = 'u4' "
                 "WHERE "
                 "ISN = :H",
                 {{"H", h}});
    };
    const struct {
        const char* kas;
        // One line is stored per rate. Two lines at 21 count as one rate; 22 and 18.5 go to group
        // 18, and 9 goes to group 5. Differing rates or no lines empty the accounts.
        std::vector<double> likmes;
        int virziens;
        bool nodalaB;
        const char* konti;
        bool zina;
    } gadijumi[] = {
        {"21 %", {21, 21}, 1, false, "a1|a2|a3|a4", false},
        {"22 % is the standard group", {22}, 1, false, "a1|a2|a3|a4", false},
        {"18.5 % taken whole", {18.5}, 1, false, "a1|a2|a3|a4", false},
        {"12 %", {12}, 1, false, "b1|b2|b3|b4", false},
        {"9 % reduced", {9}, 1, false, "c1|c2|c3|c4", false},
        {"0 %", {0}, 1, false, "d1|d2||", false},
        {"two rates empty them with the message", {21, 12}, 1, false, "|||", true},
        {"no lines", {}, 1, false, "|||", true},
        {"from a buyer untouched", {21}, 2, false, "u1|u2|u3|u4", false},
        {"fill switched off", {21}, 1, true, "u1|u2|u3|u4", false},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        // The number 70 repeats from case to case; the key `h` keeps the cases apart. Direction 2
        // also needs the buyer as its client.
        const int h =
            atgr("70", QDate(2026, 3, 5), g.virziens, g.nodalaB ? nodB : nodA, g.virziens == 2 ? pircejs : 0);
        for (double l : g.likmes)
            rinda(h, preceX, 1, 10, l);
        ievadits(h);
        QStringList zinas;
        AtgrIeliekNodalasKontejumus(c(), h, [&](const QString& z) { zinas << z; });
        EXPECT_EQ(konti(h), QString::fromUtf8(g.konti));
        EXPECT_EQ(zinas,
                  g.zina
                      ? QStringList{"Dzēšu pavadzīmes kontēšanu, jo vairāk par vienu PVN likmi pavadzīmē !!!"}
                      : QStringList{});
    }
    // the message only when all four were filled
    const int h = atgr("71", QDate(2026, 3, 5));
    rinda(h, preceX, 1, 10, 21);
    rinda(h, preceX, 1, 10, 0);
    // The rates 21 and 0 differ, so the accounts are cleared, but with one of the four filled
    // beforehand this happens silently.
    izpildit("UPDATE O_ATGPAV SET PREC_DEB = 'u1' WHERE ISN = :H", {{"H", h}});
    int zinas = 0;
    AtgrIeliekNodalasKontejumus(c(), h, [&](const QString&) { ++zinas; });
    EXPECT_EQ(zinas, 0);
    EXPECT_EQ(konti(h), "|||");
}

} // namespace

namespace {

// The list's opening order and the number's and key's title clicks read an index, so a register of
// many returns shows its first rows without sorting them all.
TEST_F(AtgrSaraksts, ListOrdersReadAnIndex) {
    // The planner weighs indexes by their statistics, so the register first needs many rows. They
    // take the client, department and agent of return 11 and are dated in steps of three days from
    // 1 January 2022.
    c().executeImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO "
                                        "BEGIN INSERT INTO O_ATGPAV (NR_PAVADZ, "
                                        "DATUMS, ISKLIENT, ISNODALA, ISAGENTS, NELEGALIZ, FROM_WHAT) SELECT "
                                        ":I, CAST('01.01.2022' AS TIMESTAMP) + "
                                        ":I * 3, ISKLIENT, ISNODALA, ISAGENTS, 'F', 1 FROM O_ATGPAV WHERE "
                                        "NR_PAVADZ = '11'; I = I + 1; END END"));
    commit();
    // Renewed after the rows are committed, so that the statistics describe the filled table.
    AtjaunotIndeksuStatistiku(c(), "O_ATGPAV");
    commit();
    const struct {
        QString kartiba;
        // Compared as a prefix, because Firebird ends the name of a primary key's index with a
        // number.
        const char* indekss;
    } gadijumi[] = {
        {QString(), "O_ATGPAV_DATUMS_DESC"},
        {AtgrKartibaPecKlikska("NR_PAVADZ"), "O_ATGPAV_NR_LPAD_DESC"},
        {AtgrKartibaPecKlikska("ISN"), "RDB$PRIMARY"},
    };
    for (const auto& g : gadijumi) {
        db::Params p;
        QString sql = AtgrSarakstaSql(AtgrSarakstaNosacijums(c(), {}, {}, {}), g.kartiba, p);
        EXPECT_TRUE(KartibasIndekss(c(), sql).startsWith(QString::fromLatin1(g.indekss)))
            << g.kartiba.toStdString() << " " << KartibasIndekss(c(), sql).toStdString();
    }
    // a month reads the same index for its range and its order
    AtgrFiltrs menesis;
    // March 2022 lies inside the generated dates, so the range covers a small part of the
    // register.
    menesis.no = QDate(2022, 3, 1);
    menesis.lidz = QDate(2022, 3, 31);
    db::Params p;
    EXPECT_EQ(KartibasIndekss(c(), AtgrSarakstaSql(AtgrSarakstaNosacijums(c(), {}, menesis, {}), {}, p)),
              "O_ATGPAV_DATUMS_DESC");
}

} // namespace
