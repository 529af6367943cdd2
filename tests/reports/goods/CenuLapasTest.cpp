#include "tests/reports/goods/CenuLapasFixture.h"

#include "reports/goods/PrPriceList1_2ArtikulsForm.h"
#include "reports/goods/PrPriceListArBildiForm.h"
#include "reports/goods/PrPriceListArKlientuForm.h"
#include "reports/goods/PrPriceListTilpIepForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class PriceListTests : public CenuLapasTests {
protected:
    void SetUp() override {
        CenuLapasTests::SetUp();
        forma = new TPrPriceListArKlientu(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->Sodiena = sodiena;
        forma->UzstaditVirsrakstu(QStringLiteral("CENU LAPA UZ 31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        CenuLapasTests::TearDown();
    }
    TPrPriceListArKlientu* forma = nullptr;
};

// In stock in two chosen departments: one row; stock 0 or below, or no goods group: not listed. The
// supplier heads the groups; the price without VAT is the price over 1 + VAT/100.
TEST_F(PriceListTests, StockOnlyBySupplierAndGroup) {
    forma->UzstaditOpciju(QStringLiteral("TikaiArAtlikumiem"), true);
    forma->UzstaditOpciju(QStringLiteral("ArPiegadataju"), true);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), QStringList{"Maize"});
    EXPECT_EQ(textsOf(d, "QRDBTextKlients"), QStringList{"SIA Piegādātājs"});
    EXPECT_EQ(textsOf(d, "ShPardCenaBezPVN"), QStringList{"2.000"});
    EXPECT_EQ(textsOf(d, "shISIORGADR"), QStringList{"Rīga, Brīvības 1"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/cenu_lapa_klienti.dump"));

    // one department: only its stock counts (the shop holds no water, the warehouse no wood)
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({veikals}));
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "PRECE"), QStringList{"Maize"});
    saglabat(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = 2 WHERE ISPRECE = %1").arg(udens));
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), db::Condition());
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "PRECE"), (QStringList{"Ūdens 0,5 l", "Maize"}));
}

// All goods: the department choice has no effect; nothing chosen: no WHERE at all. A goods item
// without a supplier is listed under an empty heading.
TEST_F(PriceListTests, AllGoodsIgnoreDepartments) {
    forma->UzstaditOpciju(QStringLiteral("ArPiegadataju"), true);
    forma->UzstaditKartosanu(1);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_FALSE(forma->Vaicajums().contains(QStringLiteral("WHERE")));
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Kokmateriāli", "Ūdens 0,5 l", "Nav noteikts", "Maize"}));
    EXPECT_EQ(textsOf(d, "QRDBTextKlients"), (QStringList{"", "SIA Piegādātājs"}));
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({veikals}));
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "PRECE").size(), 4);
    // by goods group without the supplier band
    forma->UzstaditOpciju(QStringLiteral("ArPiegadataju"), false);
    const rep::Document g = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(textsOf(g, "QRDBTextKlients").isEmpty());
    EXPECT_EQ(textsOf(g, "QRDBTextGrupa"), (QStringList{"Dzērieni", "Maizes izstrādājumi", "Nav noteikts"}));
}

// The price number: 1 to 16 with blanks around; anything else is reported and builds no query.
TEST_F(PriceListTests, PriceNumberFromOneToSixteen) {
    struct {
        const char* nr;
        QStringList ar, bez;
    } const gadijumi[] = {
        {"16", {"2.420", "2.420", "2.420", "0.000"}, {"2.000", "2.000", "2.000", "0.000"}},
        {" 1 ", {"1.210", "1.210", "2.420", "0.000"}, {"1.000", "1.000", "2.000", "0.000"}},
        {"17", {}, {}},
        {"0", {}, {}},
        {"1,5", {}, {}},
        {"", {}, {}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nr);
        zinas.clear();
        forma->UzstaditOpciju(QStringLiteral("CenasNr"), QString::fromLatin1(g.nr));
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, "ShPardCenaArPVN"), g.ar);
        EXPECT_EQ(textsOf(d, "ShPardCenaBezPVN"), g.bez);
        if (g.ar.isEmpty()) {
            ASSERT_EQ(zinas.shown.size(), 1);
            EXPECT_TRUE(
                zinas.shown[0].contains(QStringLiteral("TPrPriceListArKlientu::QuickRep1BeforePrint")));
            EXPECT_TRUE(
                zinas.shown[0].contains(QStringLiteral("Cenas numuram jābūt veselam skaitlim no 1 līdz 16")));
            EXPECT_TRUE(forma->Vaicajums().isEmpty());
        } else {
            EXPECT_TRUE(zinas.shown.isEmpty());
        }
    }
}

// Prices from the department price lists: the list of the price number valid today (from on or
// before today, to after today), the earliest start first; none: 0.
TEST_F(PriceListTests, PricesFromPriceLists) {
    z.dati.PARDCENASAR = true;
    forma->UzstaditOpciju(QStringLiteral("CenasNr"), QStringLiteral("3"));
    saraksts(maize, nodala, 3, 3.63, "01.04.2024", "30.04.2024");
    saraksts(maize, nodala, 3, 2.42, "01.03.2024", "30.04.2024"); // valid longer: wins
    saraksts(maize, nodala, 2, 9.99, "01.03.2024", "30.04.2024"); // another price number
    saraksts(udens, nodala, 3, 4.84, "01.03.2024", "02.04.2024"); // valid until today: not today
    saraksts(koks, nodala, 3, 6.05, "02.04.2024", "03.04.2024");  // from today
    forma->UzstaditKartosanu(1);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(forma->Vaicajums().contains(QStringLiteral("N_KLPREC.PARDCENA1 PARDCENA1")));
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Kokmateriāli", "Ūdens 0,5 l", "Maize", "Nav noteikts"}));
    EXPECT_EQ(textsOf(d, "ShPardCenaArPVN"), (QStringList{"6.050", "0.000", "2.420", "0.000"}));
    EXPECT_EQ(textsOf(d, "ShPardCenaBezPVN"), (QStringList{"5.000", "0.000", "2.000", "0.000"}));
}

// The other layouts on the same goods: their columns, and the picture list's pictures, each decoded
// from its own row (a goods item without one after one with prints none).
TEST_F(PriceListTests, OtherLayouts) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'X-2' WHERE ISN = %1").arg(maize));
    {
        db::SaveScope save(z.conn());
        db::Query q(z.conn(), QStringLiteral("UPDATE N_KLPREC SET BILDE = :B WHERE ISN = :P"));
        q.setParam(u"B", png(40, 30));
        q.setParam(u"P", koks);
        q.exec();
        save.commit();
    }
    const auto skatit = [](TPrCenuLapa* f, const char* golden) {
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditVirsrakstu(QStringLiteral("CENU LAPA UZ 31.03.2024"));
        f->UzstaditOpciju(QStringLiteral("CenasNr"), QStringLiteral("16"));
        f->UzstaditKartosanu(1);
        const rep::Document d = testlib::arSesiju(*f).prepare();
        EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), QString::fromLatin1(golden)));
        return d;
    };
    std::unique_ptr<TPrPriceListTilpIep> tilp(new TPrPriceListTilpIep(z.conn()));
    tilp->UzstaditOpciju(QStringLiteral("TikaiArAtlikumiem"), true);
    const rep::Document t = skatit(tilp.get(), "tests/reports/goods/golden/cenu_lapa_tilpums.dump");
    EXPECT_EQ(textsOf(t, "LITRAZA"), QStringList{"0.500"});
    EXPECT_EQ(textsOf(t, "BEZPVN"), QStringList{"2.000"});

    std::unique_ptr<TPrPriceList1_2Artikuls> art(new TPrPriceList1_2Artikuls(z.conn()));
    const rep::Document a = skatit(art.get(), "tests/reports/goods/golden/cenu_lapa_artikuli.dump");
    EXPECT_EQ(textsOf(a, "ARTIKULS2"), (QStringList{"", "X-1", "X-2", ""}));
    EXPECT_EQ(textsOf(a, "SKPALETE"), (QStringList{"960", "960", "960", ""}));

    std::unique_ptr<TPrPriceListArBildi> bildes(new TPrPriceListArBildi(z.conn()));
    // the stock choice does not apply to the picture list
    bildes->UzstaditOpciju(QStringLiteral("TikaiArAtlikumiem"), true);
    const rep::Document b = skatit(bildes.get(), "tests/reports/goods/golden/cenu_lapa_bildes.dump");
    EXPECT_EQ(textsOf(b, "PRECE"), (QStringList{"Kokmateriāli", "Ūdens 0,5 l", "Maize", "Nav noteikts"}));
    EXPECT_EQ(textsOf(b, "PARDCENA1"), (QStringList{"2.42", "2.42", "2.42", ""}));
    int bilzu = 0;
    for (const rep::Page& p : b.pages)
        for (const rep::PlacedBand& j : p.bands)
            for (const rep::Item& i : j.items)
                if (i.element == QLatin1String("QRImage1")) ++bilzu;
    EXPECT_EQ(bilzu, 1);
    EXPECT_EQ(textsOf(b, "ISIORGTIRADR"), QStringList{"Rīga, Ostas 5"});
}

} // namespace
