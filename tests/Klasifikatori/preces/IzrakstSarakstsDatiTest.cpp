/*
 * Checks the data side of the goods picking list without opening its window. The fixture stores a
 * small set of goods, groups and stock rows; the tests then run the list query under different
 * filters, and the helpers that compute minimum, purchase price, sales and shown price for one
 * goods item. The later tests cover the in-memory selection: filling it up to the minimum,
 * cancelling a fill, and counting its entries. Expected values depend on the exact fixture rows,
 * so changing one of them shifts many expectations.
 */
#include "Klasifikatori/preces/IzrakstSarakstsDati.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "tests/testlib/BibliotekasVide.h"
#include <map>

namespace {

class IzrakstSarakstsDatiTest : public BibliotekasVide {
protected:
    // The base class is set up first because every insert below needs its connection. The closing
    // commit comes after all rows are in.
    void SetUp() override {
        BibliotekasVide::SetUp();
        // groups: g1 > g2 > g3 > g1 (a cycle), g4 apart
        g1 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'A grupa')");
        g2 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:P, 'B grupa')", {{"P", g1}});
        g3 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:P, 'C grupa')", {{"P", g2}});
        // The cycle can only be closed by an update, since g3 does not exist yet when g1 is
        // inserted.
        izpildit("UPDATE N_PRGRUP SET ISPARENT=:P WHERE ISN=:G", {{"P", g3}, {"G", g1}});
        g4 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'D grupa')");
        n2 = nodala();
        n3 = nodala();
        kl = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs')");
        //        article name      group  price1 price3 width neakt neaktPard supplier
        a = preceAr("A1", "Skrūve", g1, 1.5, 3.5, 10, "F", "F", kl);
        b = preceAr("B2", "Uzgrieznis", g2, 2.5, 4.5, 12, "T", "F", 0);
        cc = preceAr("C3", "Atslēga", g3, 7, 8, 10, "F", "T", 0);
        dd = preceAr("D4", "Zāģis", g4, 9, 9, 0, "F", "F", 0);
        // This item gets no stock row, so it must stay out of every list; its key is not needed
        // and is dropped.
        preceAr("E5", "Bez atlikuma", g4, 1, 1, 0, "F", "F", 0);
        atlikums(a, n2, 5);
        // With 5 in the other department the sum is 3. Keeping only positive stock rows drops this
        // one and shows 5, which proves that the filter works on rows and not on the total.
        atlikums(a, n3, -2);
        // A row with zero stock still puts the goods on the list, unlike having no row at all.
        atlikums(b, n2, 0);
        atlikums(cc, n3, 4);
        atlikums(dd, n2, 1);
        commit();
    }
    // Each item gets a minimum of 2 and 21 % VAT; the minimum and price tests below rely on both.
    // A supplier of 0 stands for none.
    int preceAr(const char* art, const char* nos, int grupa, double c1, double c3, double platums,
                const char* neakt, const char* neaktPard, int piegad) {
        return ievietot("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA, PARDCENA1, PARDCENA3, PLATUMS, "
                        "NEAKTIVA, NEAKTIVA_PARD, ISPRKLIENT, MINIMUMS, NODOKLIS) VALUES (:A, :G, :P, :C1, "
                        ":C3, :W, :N, :NP, :K, 2, 21)",
                        {{"A", art},
                         {"G", nos},
                         {"P", grupa},
                         {"C1", c1},
                         {"C3", c3},
                         {"W", platums},
                         {"N", neakt},
                         {"NP", neaktPard},
                         {"K", piegad}});
    }
    void atlikums(int p, int n, double q) {
        izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', :Q)",
                 {{"P", p}, {"N", n}, {"Q", q}});
    }
    // "article=stock@price" per row, in the list's order
    QStringList saraksts(const IzrakstSarakstaFiltrs& f) {
        const IzrakstSarakstaSql s = IzrakstSarakstaVaicajums(c(), f);
        db::Query q(c(), s.sql);
        q.setParams(s.params);
        QStringList r;
        // The chosen price is returned under the name PARDCENA1 whatever its number: with price
        // number 3, A1 reads 3.5 from this field.
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1=%2@%3")
                     .arg(q.field(u"ARTIKULS").asString())
                     .arg(q.field(u"ATLIKUMS").asDouble())
                     .arg(q.field(u"PARDCENA1").asDouble());
        return r;
    }
    int g1 = 0, g2 = 0, g3 = 0, g4 = 0, n2 = 0, n3 = 0, kl = 0, a = 0, b = 0, cc = 0, dd = 0;
};

TEST_F(IzrakstSarakstsDatiTest, SarakstaVaicajumsPecFiltriem) {
    // Each case changes a default filter and so states only what differs from it; the text in kas
    // is printed when the case fails.
    struct Gadijums {
        const char* kas;
        std::function<void(IzrakstSarakstaFiltrs&)> iestatit;
        QStringList gaidits;
    };
    // Some cases traced: from g2 the sub-groups lead to g3, then g1, whose child is g2 again, so
    // the walk has to stop there and yields A1, B2 and C3. The search text " zāģ " is trimmed and
    // matches the name "Zāģis" regardless of case. The width "10,0" equals the stored 10, so A1
    // and C3 match while B2 with 12 does not. Search text with a quote finds nothing, because it
    // is matched as plain text.
    const std::vector<Gadijums> gadijumi = {
        {"department 0 sums all, goods without a stock row never listed",
         [](auto&) {},
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7", "D4=1@9"}},
        {"department 1 sums all too",
         [](auto& f) { f.NodalaISN = 1; },
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7", "D4=1@9"}},
        {"another department only its own", [this](auto& f) { f.NodalaISN = n3; }, {"A1=-2@1.5", "C3=4@7"}},
        {"only positive stock rows",
         [](auto& f) { f.TikaiAtlikumi = true; },
         {"A1=5@1.5", "C3=4@7", "D4=1@9"}},
        {"no group chosen: empty", [](auto& f) { f.VisasGrupas = false; }, {}},
        {"one group", [this](auto& f) { f.VisasGrupas = false, f.PrecuGrupaISN = g2; }, {"B2=0@2.5"}},
        {"sub-groups through a cycle",
         [this](auto& f) { f.VisasGrupas = false, f.PrecuGrupaISN = g2, f.IeklautApaksgrupas = true; },
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7"}},
        {"supplier", [this](auto& f) { f.PiegadatajsISN = kl; }, {"A1=3@1.5"}},
        {"search article or name", [](auto& f) { f.RaditAtlasi = true, f.Meklet = " zāģ "; }, {"D4=1@9"}},
        {"search off ignores the text",
         [](auto& f) { f.Meklet = "zāģ"; },
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7", "D4=1@9"}},
        {"search that would break the SQL",
         [](auto& f) { f.RaditAtlasi = true, f.Meklet = "x' OR 1=1 --"; },
         {}},
        {"width with a comma", [](auto& f) { f.Platums = "10,0"; }, {"A1=3@1.5", "C3=4@7"}},
        {"mode 1 leaves out inactive", [](auto& f) { f.Rezims = 1; }, {"A1=3@1.5", "C3=4@7", "D4=1@9"}},
        {"mode 4 leaves out inactive", [](auto& f) { f.Rezims = 4; }, {"A1=3@1.5", "C3=4@7", "D4=1@9"}},
        {"mode 3 leaves out inactive for sale",
         [](auto& f) { f.Rezims = 3; },
         {"A1=3@1.5", "B2=0@2.5", "D4=1@9"}},
        {"mode 2 and 5 leave nothing out",
         [](auto& f) { f.Rezims = 5; },
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7", "D4=1@9"}},
        {"order by name",
         [](auto& f) { f.Kartiba = KartibaPecKolonas("GNOS"); },
         {"C3=4@7", "A1=3@1.5", "B2=0@2.5", "D4=1@9"}},
        {"order by stock",
         [](auto& f) { f.Kartiba = KartibaPecKolonas("ATLIKUMS"); },
         {"B2=0@2.5", "D4=1@9", "A1=3@1.5", "C3=4@7"}},
        {"order by group then name",
         [](auto& f) { f.Kartiba = KartibaPecKolonas("PRECGRUP"); },
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7", "D4=1@9"}},
        {"a stored order of SQL text is the default",
         [](auto& f) { f.Kartiba = "N_KLPREC.GNOS; DELETE FROM N_KLPREC"; },
         {"A1=3@1.5", "B2=0@2.5", "C3=4@7", "D4=1@9"}},
        {"price number 3", [](auto& f) { f.CenasNumurs = 3; }, {"A1=3@3.5", "B2=0@4.5", "C3=4@8", "D4=1@9"}},
        {"price order is the price number's column",
         [](auto& f) { f.CenasNumurs = 3, f.Kartiba = KartibaPecKolonas("Cena"); },
         {"A1=3@3.5", "B2=0@4.5", "C3=4@8", "D4=1@9"}},
    };
    for (const auto& g : gadijumi) {
        // A fresh filter for each case keeps settings from leaking into the next one.
        IzrakstSarakstaFiltrs f;
        g.iestatit(f);
        EXPECT_EQ(saraksts(f), g.gaidits) << g.kas;
    }
    // price numbers outside 1..15 (16 included) show price 1
    for (int n : {-1, 0, 16, 17}) {
        IzrakstSarakstaFiltrs f;
        f.CenasNumurs = n;
        EXPECT_EQ(saraksts(f).first(), "A1=3@1.5") << n;
    }
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(NormetCenasNumuru(n), n);
}

TEST_F(IzrakstSarakstsDatiTest, IzmersNavSkaitlis) {
    IzrakstSarakstaFiltrs f;
    f.IeksDiam = "abc";
    // Caught by hand because the message itself is compared: it names the field by its screen
    // label and repeats the typed text. The error already comes from building the query, before
    // anything is opened.
    try {
        IzrakstSarakstaVaicajums(c(), f);
        FAIL();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), "Laukā \"Iekš.diam.\" jāievada skaitlis: abc");
    }
}

TEST_F(IzrakstSarakstsDatiTest, ApaksgrupasDzilumaSecibaUnCikls) {
    // The walk goes down from g1 to g2 to g3 and leaves out the starting group when the cycle
    // returns to it. Each part begins with OR, so the result is meant to follow a condition on the
    // group itself; a group without children adds nothing.
    EXPECT_EQ(ApaksgrupuNosacijums(c(), g1),
              QStringLiteral(" OR ISPRGRUPA = %1  OR ISPRGRUPA = %2 ").arg(g2).arg(g3));
    EXPECT_EQ(ApaksgrupuNosacijums(c(), g4), "");
}

TEST_F(IzrakstSarakstsDatiTest, AprekinatasKolonas) {
    // minimum: the department's row, else the goods' own
    ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 7)",
             {{"P", a}, {"N", n2}});
    // The last argument is the goods' own minimum, returned when the department has no row: n2
    // gives its 7, n3 falls back to 2.
    EXPECT_EQ(SarakstaMinimums(c(), a, n2, 2), 7);
    EXPECT_EQ(SarakstaMinimums(c(), a, n3, 2), 2);

    // purchase price: the newest receipt of the department with discount and VAT (21 %)
    EXPECT_EQ(SarakstaIepirkumaCena(c(), a, n2, 0), 0);
    // Receipts are entered out of date order. The newest of n2 is the one of 1 May: 20 * 0.9 *
    // 1.21 = 21.78. The June receipt is newer but belongs to n3.
    sanemt(a, n2, 1, QDate(2026, 3, 1), "F", 10, 0);
    sanemt(a, n2, 1, QDate(2026, 5, 1), "F", 20, -10);
    sanemt(a, n2, 1, QDate(2026, 4, 1), "F", 30, 0);
    sanemt(a, n3, 1, QDate(2026, 6, 1), "F", 40, 0);
    EXPECT_NEAR(SarakstaIepirkumaCena(c(), a, n2, 0), 20 * 0.9 * 1.21, 1e-9);
    // a supplier narrows to its waybills
    const int h = sanemt(a, n2, 1, QDate(2026, 2, 1), "F", 50, 0);
    izpildit("UPDATE O_PAVADZ SET ISKLIENT=:K WHERE ISN=:H", {{"K", kl}, {"H", h}});
    EXPECT_NEAR(SarakstaIepirkumaCena(c(), a, n2, kl), 50 * 1.21, 1e-9);

    // sales in the period, both days included whatever the time of day
    pardot(a, n2, 3, QDate(2026, 3, 1));
    pardot(a, n2, 4, QDate(2026, 3, 31));
    // Moves the sale of the last day to 18:30. A comparison with midnight of 31 March would lose
    // it and give 3 instead of 3 + 4 = 7.
    izpildit("UPDATE O_PAVOUT SET DATUMS=:D WHERE DATUMS=:V",
             {{"D", QDateTime(QDate(2026, 3, 31), QTime(18, 30))}, {"V", QDate(2026, 3, 31)}});
    // The quantities of 100 lie outside the period or the department; counting either would push
    // the sum past 100.
    pardot(a, n2, 100, QDate(2026, 4, 1));
    pardot(a, n3, 100, QDate(2026, 3, 15));
    EXPECT_EQ(RealizacijaParPeriodu(c(), a, n2, QDate(2026, 3, 1), QDate(2026, 3, 31)), 7);
    EXPECT_EQ(RealizacijaParPeriodu(c(), dd, n2, QDate(2026, 3, 1), QDate(2026, 3, 31)), 0);

    // shown price by kind
    EXPECT_EQ(SarakstaCena(c(), d, d, CenasVeidsPard, a, 3.5, 0, n2, 0), 3.5);
    // This kind keeps the price passed in even when a client is given, while CenasVeidsPard below
    // replaces it with the client's price. The purchase kind ignores the 3.5 and looks up the
    // receipts.
    EXPECT_EQ(SarakstaCena(c(), d, d, CenasVeidsPard1, a, 3.5, kl, n2, 0), 3.5);
    EXPECT_NEAR(SarakstaCena(c(), d, d, CenasVeidsIep, a, 3.5, 0, n2, 0), 20 * 0.9 * 1.21, 1e-9);
    // the client's price is the goods object's price for that client
    izpildit("UPDATE N_KLIENT SET CENUGRUPA=3 WHERE ISN=:K", {{"K", kl}});
    // Client, flag and date are set before the goods are loaded, and the price is asked for last.
    // Price group 3 makes it 3.5, so the 1.5 passed to SarakstaCena below must be replaced.
    TN_KlprecInfo info(c(), d, d, a);
    info.ISKLIENT = kl;
    info.KLIENTNODALAFLAG = 1;
    info.DATUMS = QDateTime(QDate::currentDate(), QTime());
    info.IeladetPecISN();
    const double klientam = info.Cena();
    EXPECT_EQ(klientam, 3.5);
    EXPECT_EQ(SarakstaCena(c(), d, d, CenasVeidsPard, a, 1.5, kl, n2, 0), klientam);
}

TEST_F(IzrakstSarakstsDatiTest, AizpildisanaLidzMinimumam) {
    // open in orders of the department: approved minus loaded, other departments apart
    auto pasutit = [&](int nodala, double apst, double atkr) {
        const int h = ievietot("INSERT INTO O_PASPAV (ISNODALA) VALUES (:N)", {{"N", nodala}});
        ievietot(
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, APSTIPRIN_DAUDZ, ATKR_DAUDZ) VALUES (:H, :P, :A, :K)",
            {{"H", h}, {"P", a}, {"A", apst}, {"K", atkr}});
    };
    EXPECT_EQ(AtvertieDaudzumiPasutijumos(c(), a, n2), 0);
    pasutit(n2, 5, 1);
    pasutit(n2, 1, 2);
    pasutit(n3, 50, 0);
    // (5 - 1) + (1 - 2) = 3: a line loaded beyond its approved quantity lowers the sum and is not
    // cut off at zero. The 50 of n3 is left out.
    EXPECT_EQ(AtvertieDaudzumiPasutijumos(c(), a, n2), 3);

    // minimum 10, stock 4: 6; with 3 open: 3; with 6 open: left as typed; stock at the minimum: kept
    const std::vector<MinimumaRindaSaraksta> rindas{{1, 10, 4, 1.5}, {2, 10, 4, 2}, {3, 5, 5, 3}};
    const std::map<int, double> atverti{{1, 3}, {2, 6}, {3, 0}};
    TIzveletasPreces l;
    // With 1 as the second argument the call stores quantity and price; with 2 it only reads the
    // quantity back.
    l.IerakstitSaraksta(2, 1, 1, 9);
    l.IerakstitSaraksta(3, 1, 7, 9);
    AizpilditLidzMinimumam(l, rindas);
    EXPECT_EQ(l.IerakstitSaraksta(1, 2), 6);
    // A computed quantity replaces the typed one: 10 - 4 = 6 overwrites the 1.
    EXPECT_EQ(l.IerakstitSaraksta(2, 2), 6);
    EXPECT_EQ(l.IerakstitSaraksta(3, 2), 7);
    TIzveletasPreces l2;
    l2.IerakstitSaraksta(2, 1, 1, 9);
    // The callback supplies the open order quantity for each goods key. It is subtracted too, so
    // goods 2 comes to 10 - 4 - 6 = 0 and keeps the typed 1.
    AizpilditLidzMinimumam(l2, rindas, [&](int p) { return atverti.at(p); });
    EXPECT_EQ(l2.IerakstitSaraksta(1, 2), 3);
    // Index 1, because goods 2 was entered first and keeps index 0. The price comes from the row.
    EXPECT_EQ(l2.Izvele()[1].Cena, 1.5);
    EXPECT_EQ(l2.IerakstitSaraksta(2, 2), 1);
    // An empty set of rows leaves existing entries alone.
    AizpilditLidzMinimumam(l2, {});
    EXPECT_EQ(l2.Izvele().size(), 2u);
    // stopped at the second row, the list keeps what it had
    TIzveletasPreces l3;
    l3.IerakstitSaraksta(2, 1, 1, 9);
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(AizpilditLidzMinimumam(
                     l3, rindas, [&](int p) { return atverti.at(p); }, stop),
                 core::Cancelled);
    // Goods 1 had a quantity to fill before the stop, yet it is missing here: results may reach
    // the list only once all rows are worked through.
    EXPECT_EQ(l3.Izvele().size(), 1u);
    EXPECT_EQ(l3.IerakstitSaraksta(2, 2), 1);
}

TEST(IzrakstSarakstsIzvele, CenasVeidsUnSkaititajs) {
    // none chosen: purchase price, unless purchase prices are hidden
    EXPECT_EQ(IzmantojamaisCenasVeids(-1, false), CenasVeidsIep);
    EXPECT_EQ(IzmantojamaisCenasVeids(-1, true), CenasVeidsPard);
    EXPECT_EQ(IzmantojamaisCenasVeids(CenasVeidsIep, true), CenasVeidsPard);
    EXPECT_EQ(IzmantojamaisCenasVeids(CenasVeidsPard1, true), CenasVeidsPard1);

    TIzveletasPreces l;
    EXPECT_EQ(l.IerakstitSaraksta(30, 1, 2, 1.5), 2);
    EXPECT_EQ(l.IerakstitSaraksta(10, 1, 5, 2), 5);
    // A negative quantity is stored and returned but not counted, so three entries give a count of
    // 2.
    EXPECT_EQ(l.IerakstitSaraksta(20, 1, -1, 2), -1);
    EXPECT_EQ(l.RinduArDaudzumu(), 2);
    // back to 0 keeps its place and lowers the counter; a new quantity keeps the first place
    l.IerakstitSaraksta(30, 1, 0, 1.5);
    EXPECT_EQ(l.RinduArDaudzumu(), 1);
    l.IerakstitSaraksta(30, 1, 4, 1.75);
    EXPECT_EQ(l.IerakstitSaraksta(30, 2), 4);
    // Reading goods that were never entered gives 0 and adds no entry; the size below is still 3.
    EXPECT_EQ(l.IerakstitSaraksta(99, 2), 0);
    ASSERT_EQ(l.Izvele().size(), 3u);
    EXPECT_EQ(l.Izvele()[0].ZovadeISN, 30);
    EXPECT_EQ(l.Izvele()[0].Cena, 1.75);
    EXPECT_EQ(l.Izvele()[1].ZovadeISN, 10);
    // no 5,000 limit
    for (int i = 1000; i < 7000; ++i)
        l.IerakstitSaraksta(i, 1, 1, 1);
    // 6000 new entries plus goods 30 and 10; goods 20 with -1 is still not counted.
    EXPECT_EQ(l.RinduArDaudzumu(), 6002);
    l.NotiritSarakstu();
    EXPECT_TRUE(l.Izvele().empty());

    // Exactly at the limit is still allowed, one more is too many, and a limit of 0 switches the
    // check off.
    EXPECT_FALSE(ParakDaudzRindu(50, 50));
    EXPECT_TRUE(ParakDaudzRindu(51, 50));
    EXPECT_FALSE(ParakDaudzRindu(51, 0));
    EXPECT_EQ(IzrakstSarakstaVirsraksts(3), "Izrakstīšana no saraksta");
    // A mode without a title gives an empty text.
    EXPECT_EQ(IzrakstSarakstaVirsraksts(6), "");
}

} // namespace
