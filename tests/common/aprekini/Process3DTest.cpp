/*
 * Checks how TProcess3D splits an amount of goods over storage places, which are N_DEPART rows
 * flagged 'T'. Izvietot fills Novietosana with places to put goods into, and
 * InventarizacijasDaudzums fills Nonemsana with places to take them from; each has its own count
 * of valid entries. What no place can cover goes to place 1 as the last entry. The tests build the
 * stock from receipts, sales, moves and acts, then tie the document lines to places by SQL.
 */
#include "common/aprekini/Process3D.h"
#include "tests/testlib/BibliotekasVide.h"
#include <vector>

namespace {
// An amount and its place, in that order, so an expected {2, tuvu} reads as two units at tuvu.
// Exact comparison of the doubles works because the tests use whole units.
struct Ieraksts {
    double d;
    int v;
    bool operator==(const Ieraksts&) const = default;
};
// Copies only the first n entries, since what the fixed array holds beyond the count is not part
// of the result.
std::vector<Ieraksts> p3dSaraksts(const std::array<TVietasDaudzums, TProcess3D::MaxIeraksti>& s, int n) {
    std::vector<Ieraksts> r;
    for (int i = 0; i < n; ++i)
        r.push_back({s[i].Daudzums, s[i].Vieta});
    return r;
}
// GoogleTest finds this through the type's namespace and uses it to show entries when a comparison
// fails, so it has to stay beside Ieraksts.
void PrintTo(const Ieraksts& i, std::ostream* os) {
    *os << "{" << i.d << ", " << i.v << "}";
}
} // namespace

class Process3DTest : public BibliotekasVide {
protected:
    // The capacity is a db::Value so that a test can also store null.
    int vieta(int vecaks, double attalums, const db::Value& vietas, const char* tips = "") {
        return ievietot(
            QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, ATTALUMS, VIETU_SKAITS, TIPS) "
                           "VALUES ('V', :P, 'T', :A, :S, :T)"),
            {{"P", vecaks}, {"A", attalums}, {"S", vietas}, {"T", tips}});
    }
    // Sets the place on every line of document h. The key column follows from the table, and any
    // table other than the first two is taken to use ISPARVPAV, so act lines are updated directly
    // in the tests.
    void vietai(int h, const char* tabula, const char* kol, int v) {
        izpildit(QStringLiteral("UPDATE %1 SET %2 = :V WHERE %3 = :H")
                     .arg(QLatin1String(tabula), QLatin1String(kol),
                          QLatin1String(QByteArray(tabula) == "O_PRECE"    ? "ISPAVADZ"
                                        : QByteArray(tabula) == "O_PRCOUT" ? "ISPAVOUT"
                                                                           : "ISPARVPAV")),
                 {{"V", v}, {"H", h}});
    }
};

TEST_F(Process3DTest, PutsNearestFirstWithinCapacityAndAllowedTypes) {
    const int p = prece(), n = nodala();
    // A plain level without the 3D flag: the places beneath it must still be found from the
    // department.
    const int rinda =
        ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Rinda', :N)"), {{"N", n}});
    const int talu = vieta(rinda, 30, 5.0, "A");
    const int tuvu = vieta(n, 10, 3.0, "A");
    const int tuvu2 = vieta(rinda, 10, db::Value(), "A"); // empty capacity holds 1
    vieta(n, 1, 100.0, "X");                              // forbidden type
    vieta(n, 2, 100.0);                                   // empty type: " "
    vieta(nodala(), 0, 100.0);                            // another department's place
    izpildit(QStringLiteral("UPDATE N_KLPREC SET AIZL_TIPS_3D = '|X| |' WHERE ISN = :P"), {{"P", p}});
    // one unit already lies at the nearest place
    vietai(sanemt(p, n, 1, QDate(2024, 1, 1)), "O_PRECE", "IS3DVIETA", tuvu);

    TProcess3D t(c());
    // Nearest first: tuvu has room for 3 and holds 1, so it takes 2, tuvu2 takes 1, and the last
    // unit goes to talu.
    t.Izvietot(n, p, 4);
    EXPECT_EQ(p3dSaraksts(t.Novietosana, t.NovietosanasSkaits),
              (std::vector<Ieraksts>{{2, tuvu}, {1, tuvu2}, {1, talu}}));
    t.Izvietot(n, p, 20); // more than there is room for
    // The places take 2 + 1 + 5 = 8, so 12 of the 20 are left for place 1.
    EXPECT_EQ(p3dSaraksts(t.Novietosana, t.NovietosanasSkaits),
              (std::vector<Ieraksts>{{2, tuvu}, {1, tuvu2}, {5, talu}, {12, 1}}));
    t.Izvietot(n, p, 0);
    EXPECT_EQ(t.NovietosanasSkaits, 0);
    t.Izvietot(nodala(), p, 3); // no places below
    EXPECT_EQ(p3dSaraksts(t.Novietosana, t.NovietosanasSkaits), (std::vector<Ieraksts>{{3, 1}}));

    // a sale from the place frees it; an approved count restarts it
    vietai(pardot(p, n, 1, QDate(2024, 1, 2)), "O_PRCOUT", "IS3DVIETA", tuvu);
    // One received and one sold leave the place empty, so all 3 are free.
    EXPECT_DOUBLE_EQ(t.BrivaisDaudzums(tuvu), 3);
    const int a = akts(p, n, 2, QDate(2024, 1, 3));
    izpildit(QStringLiteral("UPDATE O_PRATL_PRC SET IS3DVIETA = :V WHERE ISPRATLPAV = :A"),
             {{"V", tuvu}, {"A", a}});
    // The act counted 2 there, so 3 - 2 = 1 is free, whatever the earlier documents add up to.
    EXPECT_DOUBLE_EQ(t.BrivaisDaudzums(tuvu), 1);
    vietai(sanemt(p, n, 1, QDate(2024, 1, 3)), "O_PRECE", "IS3DVIETA",
           tuvu); // on the act's day: in the count
    EXPECT_DOUBLE_EQ(t.BrivaisDaudzums(tuvu), 1);
}

TEST_F(Process3DTest, TakesFromPlacesHoldingTheGoods) {
    const int p = prece(), n = nodala(), n2 = nodala();
    const int v1 = vieta(n, 1, 100.0), v2 = vieta(n, 2, 100.0);
    sanemt(p, n, 2, QDate(2024, 1, 1)); // no place: key 0 comes first
    vietai(sanemt(p, n, 5, QDate(2024, 1, 1)), "O_PRECE", "IS3DVIETA", v2);
    vietai(sanemt(p, n, 3, QDate(2024, 1, 1)), "O_PRECE", "IS3DVIETA", v1);
    vietai(pardot(p, n, 1, QDate(2024, 1, 2)), "O_PRCOUT", "IS3DVIETA", v1);
    // The move takes one unit out of v2, leaving 5 - 1 = 4; v1 has 3 - 1 = 2 after its sale.
    const int par = parvietot(p, n, n2, 1, QDate(2024, 1, 2));
    izpildit(QStringLiteral("UPDATE O_PARPRC SET IS3DVIETA_NO = :V WHERE ISPARVPAV = :H"),
             {{"V", v2}, {"H", par}});

    TProcess3D t(c());
    t.InventarizacijasDaudzums(n, p, 5);
    EXPECT_EQ(p3dSaraksts(t.Nonemsana, t.NonemsanasSkaits),
              (std::vector<Ieraksts>{{2, 0}, {2, v1}, {1, v2}}));
    // The stock is 2 + 2 + 4 = 8, so the 2 units not found anywhere are put on place 1.
    t.InventarizacijasDaudzums(n, p, 10);
    EXPECT_EQ(p3dSaraksts(t.Nonemsana, t.NonemsanasSkaits),
              (std::vector<Ieraksts>{{2, 0}, {2, v1}, {4, v2}, {2, 1}}));
    t.InventarizacijasDaudzums(n, p, -1);
    EXPECT_EQ(t.NonemsanasSkaits, 0);

    // an approved act restarts the stock from its count
    const int a = akts(p, n, 7, QDate(2024, 1, 5));
    izpildit(QStringLiteral("UPDATE O_PRATL_PRC SET IS3DVIETA = :V WHERE ISPRATLPAV = :A"),
             {{"V", v2}, {"A", a}});
    // Only the 7 counted at v2 remain; the older stock at key 0 and v1 no longer appears, and 9 -
    // 7 = 2 goes to place 1.
    t.InventarizacijasDaudzums(n, p, 9);
    EXPECT_EQ(p3dSaraksts(t.Nonemsana, t.NonemsanasSkaits), (std::vector<Ieraksts>{{7, v2}, {2, 1}}));
}

TEST_F(Process3DTest, AHundredEntriesKeepTheLastForTheRemainder) {
    const int p = prece(), n = nodala();
    for (int i = 0; i < 105; ++i)
        vieta(n, i, 1.0);
    TProcess3D t(c());
    t.Izvietot(n, p, 150);
    ASSERT_EQ(t.NovietosanasSkaits, 100);
    EXPECT_DOUBLE_EQ(t.Novietosana[98].Daudzums, 1);
    EXPECT_EQ(t.Novietosana[99].Vieta, 1);
    // 99 places took one unit each, so the last entry carries 150 - 99 = 51, although six more
    // places had room.
    EXPECT_DOUBLE_EQ(t.Novietosana[99].Daudzums, 51);
}
