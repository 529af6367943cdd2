/*
 * Checks the sales statistics from which a supplier order is proposed. Movements booked by a
 * fixture go through a calculation set up with five periods and an order department, which yields
 * one result line per goods item; a separate store can hold the proposed quantity between
 * calculations. Further tests cover the goods list statement with its filters and sorts, the quick
 * search, the suppliers' price line and the CSV export. Stock has to be recalculated after the
 * last movement and before the statistics are read.
 */
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuDati.h"
#include "platform/db/Query.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"
#include "tests/testlib/Golden.h"
#include <QFile>

namespace {

QDate dat(int diena, int men) {
    return QDate(2026, men, diena);
}

// Period 1 is November; periods 2 to 5 are its first day, on which nothing happens.
StatistikasIevade novembris(int nodala, int dienas = 30) {
    StatistikasIevade iv;
    iv.pasutNodala = nodala;
    iv.dienas = dienas;
    iv.sodien = dat(17, 12);
    // Both end days count for sales, yet the span is the plain difference of the dates: 1 November
    // to 1 December makes 30 days. The idle periods below lie inside it and do not lengthen it.
    iv.periodi[0] = {dat(1, 11), dat(1, 12), {}};
    for (int k = 1; k < 5; ++k)
        iv.periodi[size_t(k)] = {dat(1, 11), dat(1, 11), {}};
    return iv;
}

} // namespace

class Statistika : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        // X: 12.5 in A at the start of November, 30 sold in it
        sanemtNo(k1, px, nodA, 42.5, dat(20, 10));
        pardot(px, nodA, 30, dat(25, 10));
        pardot(px, nodA, 30, dat(15, 11));
        // Y: 50 in B only, 10 sold in B in November
        sanemtNo(k2, py, nodB, 50, dat(20, 10));
        pardot(py, nodB, 10, dat(15, 11));
        // Z: 100 in A, 5 sold
        sanemtNo(k2, pz, nodA, 100, dat(20, 10));
        pardot(pz, nodA, 5, dat(15, 11));
        // Recalculated once, after the last movement; the tests of this fixture that book more
        // call it again.
        atlikumi();
    }
};

// The quantity to order: average daily sales over the span times the order days, less the opening
// stock, never negative; sales over every department, stock in the order department alone.
TEST_F(Statistika, QuantityToOrderFromSalesAndOpeningStock) {
    struct Gadijums {
        const char* kas;
        int prece;
        int dienas;
        bool vienaDiena;
        double pardots, sakAtlik, japasuta;
    };
    // X sells 30 in 30 days, so 30 order days need 30, of which 12.5 is in stock. Y needs 10 / 30
    // * 7 = 2.33, rounded up to 3; its 50 lie in B and are not subtracted. Z needs 5 against a
    // stock of 100, so the result stops at 0.
    const Gadijums gadijumi[] = {
        {"ceil(30) - 12.5", px, 30, false, 30, 12.5, 17.5},
        {"ceil(10 / 30 * 7) with the stock of another department left out", py, 7, false, 10, 0, 3},
        {"opening stock above the need", pz, 30, false, 5, 100, 0},
        {"span of no days", px, 30, true, 150, 12.5, 0},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        StatistikasIevade iv = novembris(nodA, g.dienas);
        // A period of one day still counts that day's sale, and five of them give 5 * 30 = 150,
        // while the first and last day coincide and the span is 0. With no days to average over,
        // the quantity is 0 instead of the result of a division by zero.
        if (g.vienaDiena)
            for (StatistikasPeriods& p : iv.periodi)
                p = {dat(15, 11), dat(15, 11), {}};
        StatistikasAprekins a(c(), iv);
        const StatistikasRinda r = a.rinda(g.prece);
        EXPECT_DOUBLE_EQ(r.PardotsKopa, g.pardots);
        EXPECT_DOUBLE_EQ(r.SakAtlik, g.sakAtlik);
        EXPECT_DOUBLE_EQ(r.aprekinats, g.japasuta);
    }
    EXPECT_EQ(StatistikasAprekins(c(), novembris(nodA)).dienas(), 30);
}

TEST_F(Statistika, PeriodsDepartmentsReceiptsAndReturns) {
    sanemtNo(k2, px, nodA, 5, dat(10, 11), 2);
    atgriezt(px, nodA, 1, 5, dat(12, 11));
    sanemtNo(k2, px, nodB, 7, dat(11, 11));
    atlikumi();

    // five identical periods count every sale and receipt five times
    StatistikasIevade visi = novembris(nodA);
    for (StatistikasPeriods& p : visi.periodi)
        p = {dat(1, 11), dat(1, 12), {}};
    StatistikasRinda r = StatistikasAprekins(c(), visi).rinda(px);
    EXPECT_DOUBLE_EQ(r.PardotsKopa, 150);
    EXPECT_DOUBLE_EQ(r.Sanemts[0], 5 + 5 + 7); // the return adds with its sign
    EXPECT_DOUBLE_EQ(r.SanemtsKopa, 5 * 17);
    // The five periods share one span of 30 days, so the daily average is 150 / 30 = 5 and thirty
    // order days need 150.
    EXPECT_DOUBLE_EQ(r.aprekinats, 150 - 12.5);

    // a period's departments narrow its sums and move the stock to the listed departments
    StatistikasIevade b = novembris(nodA);
    // The list holds department keys, each followed by a comma. X was sold only in A, so with B
    // alone the sales are 0, and the 7 received there on 11 November are the whole closing stock.
    b.periodi[0].nodalas = QString::number(nodB) + ",";
    r = StatistikasAprekins(c(), b).rinda(px);
    EXPECT_DOUBLE_EQ(r.Pardots[0], 0);
    EXPECT_DOUBLE_EQ(r.Sanemts[0], 7);
    EXPECT_DOUBLE_EQ(r.SakAtlik, 0);
    EXPECT_DOUBLE_EQ(r.BeiguAtlikums, 7);
    // a key listed twice counts once
    b.periodi[1].nodalas = QString::number(nodB) + "," + QString::number(nodB) + ",";
    // B now stands three times over two periods, yet its stock is 7 and not 14 or 21: the periods'
    // lists are merged into distinct keys.
    EXPECT_DOUBLE_EQ(StatistikasAprekins(c(), b).rinda(px).BeiguAtlikums, 7);
    // a list that is not keys reaches no statement
    b.periodi[2].nodalas = "1) OR (1=1";
    // The constructor itself throws, before any result line is asked for.
    EXPECT_ANY_THROW(StatistikasAprekins(c(), b));
}

TEST_F(Statistika, PriceLastDeliveryAndOpenSupplierOrders) {
    sanemtNo(k2, px, nodA, 24, dat(10, 11), 5.49);
    // The quantity picks out the November receipt and leaves the October one alone. A discount of
    // -10 lowers the price: 5.49 * 0.9 = 4.941, and 24 * 4.941 = 118.584 appears as 118.58 in the
    // delivery text.
    izpildit("UPDATE O_PRECE SET ATLAIDE=-10 WHERE ISPRECE=:P AND DAUDZUMS=24", {{"P", px}});
    const int pieg = pasutijums("P1", dat(1, 11));
    rinda(pieg, px, 9, 1, 0, 21, 5, 2);  // 3 open
    rinda(pieg, px, 9, 1, 0, 21, 4, 4);  // delivered
    rinda(pieg, px, 9, 1, 0, 21, 6, {}); // nothing shipped yet: empty side adds nothing
    izpildit("UPDATE O_PASPRC SET ATKR_DAUDZ=NULL WHERE APSTIPRIN_DAUDZ=6");
    // An order marked PIEGADPIRCEJS=2 is a buyer's; its 8 open pieces must stay out of the 3
    // expected from the supplier order.
    rinda(pasutijums("B1", dat(1, 11), "PIEGADPIRCEJS=2"), px, 9, 1, 0, 21, 8, 0);
    atlikumi();

    const StatistikasRinda r = StatistikasAprekins(c(), novembris(nodA)).rinda(px);
    EXPECT_NEAR(r.Cena, 5.49 * 0.9, 1e-9);
    EXPECT_EQ(r.PedPiegade, "10.11.2026 Daudz=24 Summa=118.58");
    EXPECT_DOUBLE_EQ(r.JauPasutits, 3);
    const int nekad = prece("N-1");
    EXPECT_EQ(StatistikasAprekins(c(), novembris(nodA)).rinda(nekad).PedPiegade, "");
}

// The store keeps a goods item's first quantity and the clerk's typed one until it is cleared,
// whatever the later calculations offer; it holds any number of goods.
TEST_F(Statistika, QuantityStore) {
    JapasutaAtmina m;
    double j = 0;
    // This form of rinda offers its calculated quantity to the store and hands back through j what
    // the store then holds.
    StatistikasAprekins(c(), novembris(nodA, 30)).rinda(px, m, &j);
    EXPECT_DOUBLE_EQ(j, 17.5);
    StatistikasAprekins(c(), novembris(nodA, 60)).rinda(px, m, &j);
    // Sixty order days would give 60 - 12.5 = 47.5, but the first offer stays until the store is
    // cleared.
    EXPECT_DOUBLE_EQ(j, 17.5);
    m.iestatit(px, 4);
    StatistikasAprekins(c(), novembris(nodA, 60)).rinda(px, m, &j);
    EXPECT_DOUBLE_EQ(j, 4);
    m.NotiritJapasutaAtminu();
    StatistikasAprekins(c(), novembris(nodA, 60)).rinda(px, m, &j);
    EXPECT_DOUBLE_EQ(j, 47.5);
    // every calculated goods item has its entry
    StatistikasAprekins(c(), novembris(nodB)).rinda(pz, m, &j);
    EXPECT_TRUE(m.ir(pz));

    JapasutaAtmina liela;
    for (int i = 1; i <= 6000; ++i)
        liela.piedavat(i, i);
    EXPECT_DOUBLE_EQ(liela.dabut(6000), 6000);
    EXPECT_DOUBLE_EQ(liela.dabut(6001), 0);
}

// Surrounding spaces are dropped and a comma serves as decimal sign. The value decides, not the
// way it is written: "7,0" passes as 7, while "7.5" gives no value, and neither do letters or an
// empty text.
TEST(PasutDienas, WholeNumbersOnly) {
    EXPECT_EQ(PasutDienasNoTeksta(" 14 "), 14);
    EXPECT_EQ(PasutDienasNoTeksta("7.5"), std::nullopt);
    EXPECT_EQ(PasutDienasNoTeksta("7,0"), 7);
    EXPECT_EQ(PasutDienasNoTeksta("x"), std::nullopt);
    EXPECT_EQ(PasutDienasNoTeksta(""), std::nullopt);
}

// Sets the four goods apart so that a filter's result shows what it matched: Y is inactive, Z is
// in the second group, X has rank A, and the fourth has an apostrophe in its article and lies
// outside the supplier's goods.
class StatistikasSarakstaSql : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        grupa = ievietot("INSERT INTO N_PRGRUP (GNOS, GRUPKOD) VALUES ('Otrā', 'G2')");
        izpildit("UPDATE N_KLPREC SET NEAKTIVA='T' WHERE ISN=:P", {{"P", py}});
        izpildit("UPDATE N_KLPREC SET NEAKTIVA='F', ISPRGRUPA=:G WHERE ISN=:P", {{"G", grupa}, {"P", pz}});
        izpildit("UPDATE N_KLPREC SET PRIORITATE='A' WHERE ISN=:P", {{"P", px}});
        pw = prece("O'Brien");
        izpildit("UPDATE N_KLPREC SET GNOS='Ābols' WHERE ISN=:P", {{"P", pw}});
        commit();
    }
    QList<int> saraksts(const StatistikasAtlase& a) {
        db::Params p;
        // StatistikasSql fills p while it builds the text, so the query has to be constructed
        // before setParams hands the values over.
        db::Query q(c(), StatistikasSql(a, p));
        q.setParams(p);
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            if (q.field(u"ISPRECE").asInt() != 1) r << q.field(u"ISPRECE").asInt(); // the not-defined goods
        return r;
    }
    int grupa = 0, pw = 0;
};

TEST_F(StatistikasSarakstaSql, Conditions) {
    auto atlase = [](auto f) {
        StatistikasAtlase a;
        f(a);
        return a;
    };
    struct Gadijums {
        const char* kas;
        StatistikasAtlase a;
        QList<int> preces;
    };
    const Gadijums gadijumi[] = {
        {"all, by article", {}, {px, py, pz, pw}},
        {"group alone", atlase([&](auto& a) { a.prGrupa = grupa; }), {pz}},
        {"supplier", atlase([&](auto& a) { a.piegadatajs = k2; }), {px, py}},
        {"active: null, empty or F", atlase([](auto& a) { a.aktivs = 1; }), {px, pz, pw}},
        {"inactive: T", atlase([](auto& a) { a.aktivs = 2; }), {py}},
        {"quick text with an apostrophe",
         atlase([](auto& a) {
             a.filtrs = true;
             a.atrais = " O'B ";
         }),
         {pw}},
        {"quick text by group code",
         atlase([](auto& a) {
             a.filtrs = true;
             a.atrais = "G2";
         }),
         {pz}},
        {"quick text of spaces matches all",
         atlase([](auto& a) {
             a.filtrs = true;
             a.atrais = "   ";
         }),
         {px, py, pz, pw}},
        {"quick text without the filter box", atlase([](auto& a) { a.atrais = "X"; }), {px, py, pz, pw}},
        {"rank",
         atlase([](auto& a) {
             a.rangs = true;
             a.rangsTeksts = "A";
         }),
         {px}},
        {"by name", atlase([](auto& a) { a.kartiba = "N_KLPREC.GNOS"; }), {px, py, pz, pw}},
    };
    // names: Xenons, Yods, Zelts, Ābols; articles X-1, Y-2, Z-3, O'Brien
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        QList<int> r = saraksts(g.a);
        if (g.a.kartiba.isEmpty()) {
            QList<int> gaidits = g.preces;
            // by article O'Brien sorts before X-1
            if (gaidits.contains(pw)) {
                gaidits.removeAll(pw);
                gaidits.prepend(pw);
            }
            EXPECT_EQ(r, gaidits);
        } else {
            // For the sort by name only the number of goods is compared, so the place the
            // collation gives to Ābols does not matter.
            EXPECT_EQ(r.size(), g.preces.size());
        }
    }
}

TEST_F(StatistikasSarakstaSql, OnlyTheWindowsOwnSortsReachTheStatement) {
    EXPECT_EQ(StatistikasKartibaPecLauka("PRECU_GRUPA"), "N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
    EXPECT_EQ(StatistikasKartibaPecLauka("Japasuta"), " N_KLPREC.ARTIKULS, N_KLPREC.GNOS ");
    // An empty sort and two texts that the column mapping does not give all fall back to the
    // article. The four goods still listed show that the statement ran as usual.
    for (const QString& k : {QString(), QStringLiteral("1; DELETE FROM N_KLPREC"),
                             QStringLiteral("(SELECT 1 FROM RDB$DATABASE)")}) {
        StatistikasAtlase a;
        a.kartiba = k;
        db::Params p;
        EXPECT_TRUE(StatistikasSql(a, p).endsWith(" ORDER BY N_KLPREC.ARTIKULS")) << k.toStdString();
        EXPECT_EQ(saraksts(a).size(), 4);
    }
    StatistikasAtlase a;
    a.kartiba = StatistikasKartibaPecLauka("PASUT_SOLIS");
    db::Params p;
    EXPECT_TRUE(
        StatistikasSql(a, p).endsWith("ORDER BY N_KLPREC.PASUT_SOLIS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS "));
}

TEST_F(StatistikasSarakstaSql, QuickSearchRanksAndSuppliersLine) {
    EXPECT_EQ(StatistikasAtraMeklesana(c(), "O'Brien"), pw);
    EXPECT_EQ(StatistikasAtraMeklesana(c(), "Yo"), py);
    EXPECT_EQ(StatistikasAtraMeklesana(c(), "G2"), pz);
    EXPECT_EQ(StatistikasAtraMeklesana(c(), "nekas"), 0);
    EXPECT_TRUE(StatistikasRangi(c()).contains("A"));

    // The newest delivery of each supplier counts: client 2's price 3 of 1 October gives way to 2
    // of 10 November. Prices come with 21 % tax, 2 * 1.21 = 2.42 and 1 * 1.21 = 1.21, and Beta,
    // who delivered last, stands first.
    sanemtNo(k2, px, nodA, 1, QDate(2026, 10, 1), 3);
    sanemtNo(k1, px, nodA, 1, QDate(2026, 10, 20), 1);
    sanemtNo(k2, px, nodB, 1, QDate(2026, 11, 10), 2);
    commit();
    EXPECT_EQ(StatistikasPiegadatajuRinda(c(), px, "Piegādātāji un cenas :"),
              "Piegādātāji un cenas :Beta SIA 2.42,Alfa SIA 1.21,");
    EXPECT_EQ(StatistikasPiegadatajuRinda(c(), pz, "P:"), "P:");
}

// Every caption, hidden ones too; every value followed by ";"; articles kept as text with an
// apostrophe unless empty; code page 1257 with CR LF.
TEST(StatistikasCsvFails, EqualsTheGoldenFile) {
    QTemporaryDir mape;
    DokumentuIzvade::AtskaisuKatalogs = mape.path() + "/";
    const QString cels =
        StatistikasCsv({"Artikuls", "7. Artikuls", "Zovade nosaukums", "Jāpasūta"},
                       {{"0012", "", "Ābols \"Zaļais\"", "3"}, {"", "A'7", "Šķīvis; liels", "0"}}, {0, 1});
    // The folder is a global setting, so it is reset before the checks; a failing ASSERT leaves
    // the test at once and would otherwise keep it pointing to a deleted directory.
    DokumentuIzvade::AtskaisuKatalogs.clear();
    EXPECT_EQ(cels, mape.path() + "/PasutPiegadArStatistiku.CSV");
    QFile f(cels), g(testlib::sourceDir() + "/tests/documents/pasutijumi/piegadatajiem/statistika.csv");
    // Both files must open, because two unopened files would both read as empty and compare equal.
    // Without the Text flag the line ends are compared byte for byte.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), g.readAll());
}
