/*
 * Checks how the next waybill number is worked out from stored rows, and that the queries behind
 * it are served by indexes. The first test writes a few rows for each case through the fixture's
 * helper, asks NakamaisPZNumurs for a number and compares both the text it returns and the code it
 * passes back. The second stores nothing: it takes the SQL of PZLielakaNumuraSql and reads the
 * plan the database makes for it.
 */
#include "common/numbering/PavadzimjuNumuri.h"
#include "tests/testlib/BibliotekasVide.h"

class PZNumuruIndeksi : public BibliotekasVide {
protected:
    // Only O_ATGPAV is given FROM_WHAT, so noKa has no effect for the other tables. An empty
    // series goes in as a default db::Value, not as an empty text. The table name is put into the
    // SQL itself because a parameter cannot stand for a name.
    void ielikt(const char* tabula, const QString& nr, const QString& serija, int noKa = 1) {
        const QString t = QLatin1String(tabula);
        if (t == QLatin1String("O_ATGPAV"))
            ievietot(
                QStringLiteral("INSERT INTO O_ATGPAV (NR_PAVADZ, PZ_SERIJA, FROM_WHAT) VALUES (:N, :S, :W)"),
                {{"N", nr}, {"S", serija.isEmpty() ? db::Value() : db::Value(serija)}, {"W", noKa}});
        else
            ievietot(QStringLiteral("INSERT INTO %1 (NR_PAVADZ, PZ_SERIJA) VALUES (:N, :S)").arg(t),
                     {{"N", nr}, {"S", serija.isEmpty() ? db::Value() : db::Value(serija)}});
    }
};

// Numbers that are not whole numbers are passed over, whichever way they sort as text.
TEST_F(PZNumuruIndeksi, NextNumberSkipsNumbersThatAreNotWhole) {
    struct Rinda {
        const char* tabula;
        const char* nr;
        const char* serija;
        // Matters for returns without a series: there 40 of kind 2 is left out and 30 of kind 1
        // gives 31, while in series K the 40 of kind 2 counts and gives 41.
        int noKa;
    };
    struct {
        const char* kas;
        std::vector<Rinda> rindas;
        int diapazons;
        const char* serija;
        const char* numurs;
        // 0 goes with a usable number; -10 goes with "0", when no row that counts holds a whole
        // number.
        int atbilde;
    } gadijumi[] = {
        {"an odd number sorts above the whole ones",
         {{"O_PAVOUT", "1000/K", "", 1}, {"O_PAVOUT", "999", "", 1}},
         1,
         "",
         "1000",
         0},
        {"only odd numbers", {{"O_PAVOUT", "1000/K", "", 1}, {"O_PAVOUT", "A7", "", 1}}, 1, "", "0", -10},
        {"numbers, not texts",
         {{"O_PAVOUT", "99", "", 1}, {"O_PAVOUT", "100", "", 1}, {"O_PAVOUT", "0150", "", 1}},
         1,
         "",
         "151",
         0},
        {"odd numbers in the series",
         {{"O_PAVOUT", "1000/K", "K", 1},
          {"O_PAVOUT", "12", "K", 1},
          {"O_PAVOUT", "500", "KK", 1},
          {"O_PAVOUT", "700", "", 1},
          {"O_ATGPAV", "20/K", "K", 2}},
         1,
         "K",
         "13",
         0},
        {"a return of the series counts whatever its kind",
         {{"O_PAVOUT", "12", "K", 1}, {"O_ATGPAV", "40", "K", 2}, {"O_ATGPAV", "90", "L", 1}},
         1,
         "K",
         "41",
         0},
        {"without a series only returns to suppliers",
         {{"O_PAVOUT", "12", "", 1},
          {"O_ATGPAV", "40", "", 2},
          {"O_ATGPAV", "30", "X", 1},
          {"O_ATGPAV", "31X", "", 1}},
         1,
         "",
         "31",
         0},
        {"returns alone", {{"O_PAVOUT", "A1", "", 1}, {"O_ATGPAV", "8", "", 1}}, 1, "", "9", 0},
        {"a series equals its padded form",
         {{"O_PAVOUT", "5", "K", 1}, {"O_PAVOUT", "9", "K1", 1}},
         1,
         "K  ",
         "6",
         0},
        {"transfers",
         {{"O_PARPAV", "1000/K", "P", 1}, {"O_PARPAV", "41", "P", 1}, {"O_PAVOUT", "900", "P", 1}},
         2,
         "P",
         "42",
         0},
        {"transfers without whole numbers", {{"O_PARPAV", "P-1", "", 1}}, 2, "", "0", -10},
    };
    for (const auto& g : gadijumi) {
        // Rows left from the case before would change the result: the 999 of the first case would
        // turn the expected "0" of the second into "1000".
        for (const char* t : {"O_PAVOUT", "O_ATGPAV", "O_PARPAV"})
            izpildit(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const Rinda& r : g.rindas)
            ielikt(r.tabula, QString::fromLatin1(r.nr), QString::fromLatin1(r.serija), r.noKa);
        // No case expects 99, so a call that leaves the code unset fails the check below.
        int atbilde = 99;
        EXPECT_EQ(NakamaisPZNumurs(c(), g.diapazons, QString::fromLatin1(g.serija), atbilde),
                  QString::fromLatin1(g.numurs))
            << g.kas;
        EXPECT_EQ(atbilde, g.atbilde) << g.kas;
    }
}

// Every numbering query reads its expression index rather than sorting the table.
TEST_F(PZNumuruIndeksi, NumberingQueriesUseTheirIndexes) {
    struct {
        int tabula;
        bool serija;
        const char* indekss;
    } gadijumi[] = {
        {1, false, "O_PAVOUT_NR_SKAITLIS"},    {1, true, "O_PAVOUT_SER_NR_SKAITLIS"},
        {2, false, "O_ATGPAV_NR_SKAITLIS"},    {2, true, "O_ATGPAV_SER_NR_SKAITLIS"},
        {3, false, "O_PARPAV_NR_SKAITLIS"},    {3, true, "O_PARPAV_SER_NR_SKAITLIS"},
        {4, false, "O_PASPAV_NR_SKAITLIS"},    {4, true, "O_PASPAV_SER_NR_SKAITLIS"},
        {5, false, "O_PRATL_PAV_NR_SKAITLIS"}, {6, false, "O_PARCPV_NR_SKAITLIS"},
    };
    for (const auto& g : gadijumi) {
        db::Query q(c(), PZLielakaNumuraSql(g.tabula, g.serija));
        const QString plans = q.plan();
        // In a plan, ORDER before the index name means the rows are read in index order; an index
        // used only to filter would not match.
        EXPECT_TRUE(plans.contains(QStringLiteral(" ORDER %1").arg(QLatin1String(g.indekss))))
            << plans.toStdString();
        EXPECT_FALSE(plans.contains(QLatin1String("SORT"))) << plans.toStdString();
    }
}
