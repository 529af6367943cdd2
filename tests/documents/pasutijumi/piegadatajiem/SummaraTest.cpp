#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"

// A summary order to the supplier with one line of X, and the buyers' lines behind it.
class Summara : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'Filiāle')", {{"K", k1}});
        summara =
            rinda(pasutijums("S1", QDate(2026, 12, 10), "ISKLIENT=:K", {{"K", k2}}), px, 100, 1, 0, 21, 100);
        commit();
    }
    // A buyer's line of X linked to the summary line; `arVienibu` false: its order has no unit row.
    int pircejs(const QString& nr, int diena, double apstipr, bool arVienibu = true) {
        const int h = pasutijums(nr, QDate(2026, 12, diena), "PIEGADPIRCEJS=2, ISKLSTRV=:S",
                                 {{"S", arVienibu ? strv : 999999}});
        const int l = rinda(h, px, apstipr, 1, 0, 21, apstipr);
        izpildit("UPDATE O_PASPRC SET ISPASPRC_SAIST=:S WHERE ISN=:L", {{"S", summara}, {"L", l}});
        return l;
    }
    double apstipr(int l) {
        return skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:L", {{"L", l}});
    }
    int strv = 0, summara = 0;
};

// The newest order first; the last line takes what makes the total unless the ratio is 1.
TEST_F(Summara, SpreadingAndItsRounding) {
    struct Gadijums {
        const char* kas;
        std::vector<double> pirms;
        double jauns;
        std::vector<double> pec;
    };
    const Gadijums gadijumi[] = {
        {"k = 1.1", {30, 30, 40}, 110, {33, 33, 44}},
        {"thirds", {1, 1, 1}, 2, {1, 1, 0}},
        {"ratio 1 still rounds every line", {2.5, 3.5}, 6, {2, 4}},
        {"zero", {5, 7}, 0, {0, 0}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        izpildit("UPDATE O_PASPRC SET ISPASPRC_SAIST=NULL");
        std::vector<int> l;
        for (size_t i = 0; i < g.pirms.size(); ++i)
            l.push_back(pircejs("B" + QString::number(i), 20 - int(i), g.pirms[i]));
        commit();
        SummaraIzkliedet(c(), d.LietotajaDati(), summara, g.jauns);
        for (size_t i = 0; i < l.size(); ++i)
            EXPECT_DOUBLE_EQ(apstipr(l[i]), g.pec[i]) << i;
        EXPECT_DOUBLE_EQ(apstipr(summara), g.jauns);
        EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISN=:L", {{"L", summara}}), g.jauns);
    }
}

TEST_F(Summara, UnlistedLinesCountAndZeroTotalsAreRefused) {
    const int a = pircejs("A", 20, 30), b = pircejs("B", 19, 30);
    const int bezVienibas = pircejs("C", 18, 40, false);
    commit();
    EXPECT_EQ(SummarasDetalas(c(), summara).size(), 2u);
    SummaraIzkliedet(c(), d.LietotajaDati(), summara, 110);
    // k = 110 / 100: the unlisted line counts in the total but is not changed
    EXPECT_DOUBLE_EQ(apstipr(a), 33);
    EXPECT_DOUBLE_EQ(apstipr(b), 110 - 33);
    EXPECT_DOUBLE_EQ(apstipr(bezVienibas), 40);

    izpildit("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ=0 WHERE ISPASPRC_SAIST=:S", {{"S", summara}});
    commit();
    EXPECT_THROW(SummaraIzkliedet(c(), d.LietotajaDati(), summara, 50), core::Error);
    EXPECT_DOUBLE_EQ(apstipr(summara), 110);
}

// A buyer's quantity re-totals the summary line and spreads again; a second workstation sees the
// result at once, and the log rows follow.
TEST_F(Summara, BuyersQuantityRetotalsAndIsSeenAtOnce) {
    const int viens = pircejs("A", 20, 3);
    commit();
    const double zurnals = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L'");
    SummaraPircejaDaudzums(c(), d.LietotajaDati(), viens, 2.5);
    db::ConnectParams p;
    p.database = tdb.path();
    auto otra = db::Connection::attach(p);
    auto redz = [&](int l) {
        return db::scalar<double>(*otra, "SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:L", {{"L", l}});
    };
    EXPECT_DOUBLE_EQ(redz(summara), 2.5);
    EXPECT_DOUBLE_EQ(redz(viens), 2); // halves to even: the two no longer agree
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L'") - zurnals, 4);
}

TEST(SummarasPaletes, AsksAboutChangesOverThirtyPercent) {
    EXPECT_FALSE(SummaraJautatParPaletem(100, 100));
    EXPECT_TRUE(SummaraJautatParPaletem(150, 100));
    EXPECT_FALSE(SummaraJautatParPaletem(130, 100));
    EXPECT_TRUE(SummaraJautatParPaletem(69, 100));
    EXPECT_TRUE(SummaraJautatParPaletem(50, 0));
}
