/*
 * Checks which goods the register and scale exports pick from a real test database, and the prices
 * and numbers they attach to them. The fixture enters one document of each kind for a few goods,
 * so a missing or extra pair of goods and department points to the document kind behind it. A list
 * is made in two steps, first a query from the window's and dialog's choices, then its reading,
 * which also computes the prices. The parsing of price numbers, article numbers and units is
 * checked without a database.
 */
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "exchange/devices/IericuPreces.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/TestDatabase.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Goods received, repriced, moved in, counted and promoted in two departments in March 2024.
class IericuAtlase : public ::testing::Test {
protected:
    // Today is fixed at 15 March 2024 before anything else, so that the promotion from 10 to 20
    // March is running and the February one is over.
    void SetUp() override {
        core::setTodayForTests(QDate(2024, 3, 15));
        for (const char* sql :
             {"UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN)",
              "INSERT INTO N_DEPART (ISN, GNOS) VALUES (2, 'Veikals A')",
              "INSERT INTO N_DEPART (ISN, GNOS) VALUES (3, 'Veikals B')",
              "UPDATE OR INSERT INTO N_KLIENT (ISN, GNOS) VALUES (5, 'Piegādātājs 5') MATCHING (ISN)",
              "UPDATE OR INSERT INTO N_KLIENT (ISN, GNOS) VALUES (6, 'Piegādātājs 6') MATCHING (ISN)",
              "INSERT INTO N_PRGRUP (ISN, GNOS, KODS, SVARUNR) VALUES (3, 'Pārtika', '05', '1,3,')",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS2, EXPSVARI, NODOKLIS, "
              "PARDCENA1, "
              "PARDCENA2, PARDCENA3, NEWCENA1, PRCNEDOTATL) VALUES (10, 3, 'Maize', '4750010', '2010', 'F', "
              "21, 1, "
              "1.1, 1.2, 0.95, 'T')",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EXPSVARI, NODOKLIS, PARDCENA1, "
              "ISPRKLIENT) "
              "VALUES (11, 3, 'Siers', '2000011', 'T', 21, 5, 6)",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EXPSVARI, NODOKLIS, PARDCENA1) "
              "VALUES (12, 3, 'Desa', '', 'T', 21, 4)",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EXPSVARI, NODOKLIS, PARDCENA1) "
              "VALUES (13, 3, 'Kafija', '4750013', 'F', 21, 3)",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EXPSVARI, NODOKLIS, PARDCENA1) "
              "VALUES (14, 3, 'Tēja', '2000014', 'T', 21, 2)",
              "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EXPSVARI, NODOKLIS, PARDCENA1) "
              "VALUES (15, 3, 'Ūdens', '4750015', 'F', 21, 0.5)"})
            exec(QString::fromUtf8(sql));
        // Goods 10 comes in twice: to department 2 from client 5, and a day later to department 3
        // from client 6. That makes the second waybill the newest.
        sanemts(2, 5, day(5), {10, 11});
        sanemts(3, 6, day(6), {10});
        // A plain repricing, kind 0, has no promotion dates, so both are left null.
        const qint64 p = akts(2, day(7), 0, {}, {});
        rinda(p, 12, 0, 0);
        // Goods 15 leaves department 2 for department 3 and is expected in the lists under 3 only.
        const qint64 t =
            id("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS) VALUES (2, 3, :D) RETURNING ISN",
               {{"D", day(8)}});
        exec("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (:H, 15, 1)", {{"H", t}});
        // Goods 14 is counted at quantity 0, which still has to bring it into the scale list.
        const qint64 inv =
            id("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS) VALUES (2, :D) RETURNING ISN", {{"D", day(9)}});
        exec("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (:H, 14, 0)", {{"H", inv}});
        // dated before the period, running in it: for the registers, not for the scales
        rinda(akts(2, QDateTime(QDate(2024, 2, 20), {}), 1, day(10), day(20)), 13, 1, 2.5);
        // dated in the period, started before it: for the scales, not for the registers
        rinda(akts(2, day(12), 1, QDateTime(QDate(2024, 2, 1), {}), QDateTime(QDate(2024, 2, 10), {})), 11, 1,
              4);
        // Commits the rows and keeps the transaction open for the reads of the test.
        c().shared().commitRetaining();
        iz.no = QDate(2024, 3, 1);
        iz.lidz = QDate(2024, 3, 31);
    }
    // The fixed date is shared by the whole process; an empty date gives the real one back.
    void TearDown() override { core::setTodayForTests({}); }

    static QDateTime day(int d) { return QDateTime(QDate(2024, 3, d), QTime(0, 0)); }
    qint64 id(const QString& sql, const db::Params& p = {}) { return db::insertReturning(c(), sql, p); }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(c(), sql);
        q.setParams(p);
        q.exec();
    }
    // The waybill goes in first, because its rows need the key that the insert returns.
    void sanemts(int nodala, int klients, const QDateTime& d, std::initializer_list<int> preces) {
        const qint64 h =
            id("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, DAT_SANEM) VALUES (:N, :K, :D) RETURNING ISN",
               {{"N", nodala}, {"K", klients}, {"D", d}});
        for (int p : preces)
            exec(
                "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, :P, 1, 1, 21)",
                {{"H", h}, {"P", p}});
    }
    // The kind 1 makes the document a promotion that runs from no to lidz; kind 0 is a repricing.
    qint64 akts(int nodala, const QDateTime& d, int veids, const db::Value& no, const db::Value& lidz) {
        return id("INSERT INTO O_PARCPV (ISNODALA, DATUMS, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) "
                  "VALUES (:N, :D, :V, :A, :B) RETURNING ISN",
                  {{"N", nodala}, {"D", d}, {"V", veids}, {"A", no}, {"B", lidz}});
    }
    // The old price is always 1 here; the tests look only at the new one, uz.
    void rinda(qint64 akts, int prece, int kadaCena, double uz) {
        exec("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES (:A, :P, :K, 1, "
             ":U)",
             {{"A", akts}, {"P", prece}, {"K", kadaCena}, {"U", uz}});
    }
    db::Connection& c() { return tdb.conn(); }

    // (goods, department) of every row
    static std::set<std::pair<int, int>> pari(const PrecuSaraksts& s) {
        std::set<std::pair<int, int>> r;
        for (const PrecuRinda& x : s.rindas)
            r.insert({int(s.skaitlis(x, "ISPRECE")), int(s.skaitlis(x, "ISNODALA"))});
        return r;
    }
    // The price numbers go into both steps: the query has to fetch what the reading then turns
    // into prices.
    PrecuSaraksts preces(const CenuNumuri& cenas = {}) {
        return LasitPrecuAtlasi(c(), l, f, SagatavotPrecuAtlasi(c(), iz, a, cenas), cenas, ui::noProgress());
    }
    PrecuSaraksts svari() { return LasitSvaruSQL(c(), l, f, SagatavotSvaruSQL(iz, a), {}, ui::noProgress()); }
    // The result points into the list, so the list has to be kept in a variable for as long as the
    // row is used.
    const PrecuRinda& rindaNo(const PrecuSaraksts& s, int prece, int nodala) {
        for (const PrecuRinda& x : s.rindas)
            if (s.skaitlis(x, "ISPRECE") == prece && s.skaitlis(x, "ISNODALA") == nodala) return x;
        // A missing row fails the test but still has to return something; being static, the empty
        // row outlives the call.
        static PrecuRinda nav;
        ADD_FAILURE() << prece << "/" << nodala;
        return nav;
    }

    testlib::TestDatabase tdb;
    Lietotajs l;
    FirmasIestatijumi f;
    TAtlasesRezultati a;
    IericuAtlasesIzvele iz;
};

using P = std::set<std::pair<int, int>>;

} // namespace

// Each step changes the choices left by the one before, so the order of the steps matters.
TEST_F(IericuAtlase, RowsPerGoodsAndDepartmentByTheWindowsChoices) {
    // every block; one row per goods item and department however many documents moved it
    EXPECT_EQ(pari(preces()), (P{{10, 2}, {10, 3}, {11, 2}, {12, 2}, {13, 2}, {15, 3}}));
    // scales: weighed goods with an article; counted at zero; a promotion dated in the period
    EXPECT_EQ(pari(svari()), (P{{11, 2}, {14, 2}}));
    // one department: the transfer counts for its receiving department
    iz.nodala = 3;
    // Goods 10 comes from the second waybill and goods 15 from the transfer; the rest moved only
    // in department 2.
    EXPECT_EQ(pari(preces()), (P{{10, 3}, {15, 3}}));
    EXPECT_EQ(pari(svari()), P{});
    // the dialog's departments instead
    iz.kopejaAtlase = true;
    AtlasesIzvele d;
    // iz.nodala is still 3, yet the rows below are all from department 2: with the common
    // selection on, the dialog's choice replaces the window's.
    d.atslegas = {2};
    a.NodaluNosacijumi(d);
    EXPECT_EQ(pari(preces()), (P{{10, 2}, {11, 2}, {12, 2}, {13, 2}}));
    // the last supplier: only the newest receiving waybill's client, repricing and the rest ignored
    a = TAtlasesRezultati();
    // The dialog's results are emptied as well, otherwise the department condition would still
    // narrow this step.
    iz = IericuAtlasesIzvele{iz.no, iz.lidz, 1, false, true};
    // The waybill of 6 March is the newest, and it brought goods 10 to department 3.
    EXPECT_EQ(pari(preces()), (P{{10, 3}}));
    // the goods' supplier from the dialog
    iz.pedejaisPiegadatajs = false;
    AtlasesIzvele k;
    // Client 6 is the supplier on the card of goods 11, although its waybill came from client 5.
    // Goods 10 did come from client 6 but has no supplier on its card, so it drops out.
    k.atslegas = {6};
    a.KlientuNosacijumi(k);
    EXPECT_EQ(pari(preces()), (P{{11, 2}}));
    // a period without documents
    a = TAtlasesRezultati();
    iz.no = iz.lidz = QDate(2030, 1, 1);
    EXPECT_TRUE(preces().rindas.empty());
    EXPECT_TRUE(svari().rindas.empty());
}

TEST_F(IericuAtlase, ComputedPricesInBothModes) {
    // The 1 is the main price and the next four fill the further places: 3, then 0 for 99, 0 for
    // x, and 2. The 5 is a fifth further number and is dropped.
    PrecuSaraksts s = preces(LasitCenuNumurus("1,3,99,x,2,5"));
    const PrecuRinda& maize = rindaNo(s, 10, 2);
    EXPECT_DOUBLE_EQ(*maize.PardCena, 1);
    EXPECT_EQ(maize.Akcija, "F");
    // Place 0 holds price number 3, so the value is PARDCENA3; the numbers keep the order in which
    // they were typed.
    EXPECT_DOUBLE_EQ(*maize.PardCenas[0], 1.2);
    EXPECT_DOUBLE_EQ(*maize.PardCenas[1], 0); // 99 names no price column
    EXPECT_DOUBLE_EQ(*maize.PardCenas[2], 0);
    EXPECT_DOUBLE_EQ(*maize.PardCenas[3], 1.1);
    EXPECT_DOUBLE_EQ(*maize.NewPardCena, 0.95);
    EXPECT_EQ(maize.NedotAtlaidi, "T");
    // the promotion running today, marked
    const PrecuRinda& kafija = rindaNo(s, 13, 2);
    // The card says 3, but the promotion to 2.5 covers 15 March.
    EXPECT_DOUBLE_EQ(*kafija.PardCena, 2.5);
    EXPECT_EQ(kafija.Akcija, "T");
    // The card has no value for this flag, which has to read as "F".
    EXPECT_EQ(kafija.NedotAtlaidi, "F");
    // the article columns by number
    EXPECT_EQ(s.teksts(maize, ArtikulaKolonna("2")), "2010");
    // There are article columns for 1 to 7 only, so 8 has none.
    EXPECT_EQ(ArtikulaKolonna("8"), QString());
    // the scale list: the price for its own department
    const PrecuSaraksts sv = svari();
    // The promotion to 4 brought goods 11 into the list by its date but ended on 10 February, so
    // the card's price 5 applies.
    EXPECT_DOUBLE_EQ(*rindaNo(sv, 11, 2).PardCena, 5);
    // price-list mode: the further prices asked the same way, no price-field values
    f.PARDCENASAR = true;
    s = preces(LasitCenuNumurus("1,3"));
    // The row is looked up again, as the references taken above pointed into the list that was
    // just replaced.
    EXPECT_DOUBLE_EQ(*rindaNo(s, 13, 2).PardCena, 2.5);
    EXPECT_EQ(rindaNo(s, 13, 2).Akcija, "T");
    // No value is not the same as 0: in this mode the new price is not read at all.
    EXPECT_FALSE(rindaNo(s, 10, 2).NewPardCena.has_value());
    EXPECT_TRUE(rindaNo(s, 10, 2).NedotAtlaidi.isEmpty());
}

TEST(IericuCenas, PriceNumbersArticleNumbersAndUnits) {
    struct G {
        const char* teksts;
        int p1;
        std::array<int, 4> citi;
    };
    // Numbers from 1 to 16 count. A bad first number becomes 1 and a bad further one 0 in its own
    // place, so "2,x,16,17" gives 2 and then 0, 16, 0, 0. The places behind the fourth further
    // number are ignored.
    for (const G& g :
         {G{"", 1, {}}, G{"x", 1, {}}, G{"0", 1, {}}, G{"17", 1, {}}, G{" 3 ,5", 3, {5, 0, 0, 0}},
          G{"1,2,3,4,5,6", 1, {2, 3, 4, 5}}, G{"2,x,16,17", 2, {0, 16, 0, 0}}}) {
        const CenuNumuri n = LasitCenuNumurus(QString::fromLatin1(g.teksts));
        EXPECT_EQ(n.p1, g.p1) << g.teksts;
        EXPECT_EQ(n.citi, g.citi) << g.teksts;
    }
    // The result is the first forbidden number found, or 0 when there is none.
    EXPECT_EQ(AizliegtsCenasNr("1,2", "|2|"), 2);
    EXPECT_EQ(AizliegtsCenasNr("1,3", "|2|"), 0);
    EXPECT_EQ(AizliegtsCenasNr("x,2", "|2|"), 0); // a part that is no number counts as 1 and ends the walk
    EXPECT_EQ(AizliegtsCenasNr("x", "|1|"), 1);
    // An empty text names no price, so nothing is forbidden, even though it is read as price 1
    // elsewhere.
    EXPECT_EQ(AizliegtsCenasNr("", "|1|"), 0);

    // Each digit is an article number of its own, so 17 means 1 and 7 and not seventeen.
    EXPECT_EQ(LasitArtikuluNumurus("17").numuri, (QStringList{"1", "7"}));
    EXPECT_FALSE(LasitArtikuluNumurus("18").derigi);
    EXPECT_FALSE(LasitArtikuluNumurus("0").derigi);
    EXPECT_EQ(LasitArtikuluNumurus("").numuri, QStringList{"1"});
    // A character that is no digit is passed over and does not make the text invalid.
    EXPECT_EQ(LasitArtikuluNumurus("1a3").numuri, (QStringList{"1", "3"}));

    MervienibuTabula t;
    t.Iestatit(3, {"kg", "T", 7});
    t.Iestatit(4, {"gab", "F", 9});
    t.Iestatit(250, {"l", "F", 11}); // past the first 200 entries
    // Name and flag have to match together; the code is then the entry's number as text.
    EXPECT_EQ(t.MervienibasKods("kg", "T"), "3");
    // A blank flag is taken as "F", and so is an empty one below.
    EXPECT_EQ(t.MervienibasID("gab", " "), 9);
    // There is a gab entry, but with the flag F, so the search fails and gives the general code
    // EA; a failed search for the ID gives 1.
    EXPECT_EQ(t.MervienibasKods("gab", "T"), "EA");
    EXPECT_EQ(t.MervienibasID("m", "F"), 1);
    EXPECT_EQ(t.MervienibasKods("l", ""), "250");
}

TEST_F(IericuAtlase, AStopMidwayLeavesTheListUnread) {
    struct Aptur : ui::IProgress {
        // Counts the steps reported so far. The stop is asked for from the second one on, when the
        // reading has already begun.
        int soli = 0;
        void setRange(int) override {}
        void step(int) override { ++soli; }
        void line(const QString&, bool) override {}
        bool cancelled() const override { return soli >= 2; }
    } p;
    // The stop arrives as an exception and not as a shorter list, so a caller cannot take half of
    // the goods for all of them.
    EXPECT_THROW(LasitPrecuAtlasi(c(), l, f, SagatavotPrecuAtlasi(c(), iz, a, {}), {}, p), core::Cancelled);
}
