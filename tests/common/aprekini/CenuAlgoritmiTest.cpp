/*
 * Price formulas are tested at three depths: the rounding helper alone, one formula string worked
 * out by SpecialaCena, and a TCenuAlgoritmuAprekins object that reads the formulas of a goods row
 * and writes their results back to it. The database tests start from a goods row with known
 * figures, put formula texts into its columns, run the calculation and read the columns back.
 * Prices are worked out in number order, so a later formula sees what an earlier one has just
 * written. The last test covers the number of decimals taken from the registry.
 */
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"

class CenuAlgoritmiTest : public BibliotekasVide {
protected:
    // Inserts a goods row whose figures feed the tokens: <JIC> reads NEWIEPCENA (10), <PVN> reads
    // NODOKLIS (21) and <PCENA2> reads PARDCENA2 (2). PIECEN1 is a percentage, and <PIEC_1> yields
    // it as a factor, so 20 becomes 1.2. The expected values below depend on these numbers.
    int preceArFormulam() {
        const int p = prece();
        izpildit(
            QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 10, PIECEN1 = 20, NODOKLIS = 21, PARDCENA1 = 1, "
                           "PARDCENA2 = 2, PARDCENA3 = 3, NEWCENA1 = 5 WHERE ISN = :P"),
            {{"P", p}});
        return p;
    }
    // The column name is put into the statement text because SQL can bind values but not names.
    // Pass literal column names here.
    double kol(int p, const QString& k) {
        return skaitlis(QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(k), {{"P", p}});
    }
    // Sets one column of the goods row, whether a formula text, a rounding code or a plain number
    // such as NET_CENA. The change is not committed here.
    void formula(int p, const QString& k, const db::Value& v) {
        izpildit(QStringLiteral("UPDATE N_KLPREC SET %1 = :V WHERE ISN = :P").arg(k), {{"V", v}, {"P", p}});
    }
};

// Code 11 rounds to the decimals in d first and then away from zero to the next 0.05: 12.31 gives
// 12.35 and -12.31 gives -12.35, while 12.304 becomes 12.30 first and stays there. Code 0 rounds
// to d decimals. Codes 2, 3, -1 and -2 are themselves the number of decimals and override d.
// Halves go to the even digit, so 2.5 gives 2, 3.5 gives 4 and 25 by code -1 gives 20.
TEST_F(CenuAlgoritmiTest, RoundingCodes) {
    struct {
        double v;
        int kods, d;
        double rez;
    } gadijumi[] = {
        {12.31, 11, 2, 12.35},  {12.34, 11, 2, 12.35}, {12.35, 11, 2, 12.35}, {12.36, 11, 2, 12.4},
        {12.30, 11, 2, 12.3},   {12.96, 11, 2, 13},    {12.304, 11, 2, 12.3}, {-12.31, 11, 2, -12.35},
        {2.5, 0, 0, 2},         {3.5, 0, 0, 4},        {14.525, 0, 2, 14.52}, {2.675, 2, 0, 2.68},
        {1.23456, 3, 2, 1.235}, {123.4, -1, 2, 120},   {25, -1, 2, 20},       {1250, -2, 2, 1200},
    };
    for (const auto& g : gadijumi)
        EXPECT_DOUBLE_EQ(TCenuAlgoritmuAprekins::Noapalot(g.v, g.kods, g.d), g.rez) << g.v << " " << g.kods;
}

// The purchase price token is read on the connection the formula is worked out on, so data code
// without a session gets it too.
TEST_F(CenuAlgoritmiTest, PurchasePriceTokenReadsTheConnectionHanded) {
    const int p = preceArFormulam();
    sanemt(p, nodala(), 5, core::today().addDays(-1), "F", 2, 10);
    // The receiving has price 2 and percentage 10, so <PIC> is 2 * 1.10 = 2.2 and the formula
    // gives 4.4. Had the token read NEWIEPCENA, the result would be 20.
    EXPECT_NEAR(SpecialaCena(c(), QStringLiteral("<PIC>*2"), p, 0, 0), 4.4, 1e-9);
}

TEST_F(CenuAlgoritmiTest, TokensOverridesAndErrors) {
    const int p = preceArFormulam();
    const QString f = QStringLiteral("<JIC>*<PIEC_1>*(1+<PVN>/100)");
    // 10 * 1.2 * 1.21 = 14.52.
    EXPECT_NEAR(SpecialaCena(c(), f, p, 0, 0), 14.52, 1e-9);
    // The last two arguments replace markup 1 by 50 per cent for this call: 10 * 1.5 * 1.21 =
    // 18.15.
    EXPECT_NEAR(SpecialaCena(c(), f, p, 1, 50), 18.15, 1e-9);
    // A leading minus and spaces around the operators are accepted: -5 + 2 * 5 = 5.
    EXPECT_NEAR(SpecialaCena(c(), QStringLiteral(" - 5 + <PCENA2> * 5 "), p, 0, 0), 5, 1e-9);
    EXPECT_DOUBLE_EQ(SpecialaCena(c(), QStringLiteral("-5+10"), p, 0, 0), 0); // no token, no value
    EXPECT_DOUBLE_EQ(SpecialaCena(c(), QStringLiteral("<PIC>"), p, 0, 0), 0); // never received

    // tiny and huge values are written plainly: an exponent's sign would split the formula
    formula(p, QStringLiteral("NET_CENA"), 0.000002);
    formula(p, QStringLiteral("AKCIZNOD"), 1e16);
    EXPECT_NEAR(SpecialaCena(c(), QStringLiteral("<NET>*1000000"), p, 0, 0), 2, 1e-9);
    EXPECT_NEAR(SpecialaCena(c(), QStringLiteral("<AKCIZNOD>/1000000000000000"), p, 0, 0), 10, 1e-9);
    // The separator is a setting outside the call, so it is put back right after the check. Under
    // a comma both the literal 0,5 and the value put in for <NET> must still be read correctly:
    // 0.000002 * 1000000 + 0.5 = 2.5.
    core::setDecimalSeparator(QLatin1Char(','));
    EXPECT_NEAR(SpecialaCena(c(), QStringLiteral("<NET>*1000000+0,5"), p, 0, 0), 2.5, 1e-9);
    core::setDecimalSeparator(QLatin1Char('.'));

    // each broken formula ends at once
    for (const char* zla : {"<PCENA 1>", "<PCENA+1>", "<PCENA01x>", "<PCENA17>", "<PIEC_", "<JIC>/0"})
        EXPECT_THROW(SpecialaCena(c(), QString::fromLatin1(zla), p, 0, 0), core::Error) << zla;
    // These formulas do not throw. They report one message through the callback and still return a
    // number.
    for (const char* zla : {"<JIC>+<NEZINAMS>", "(<JIC>+1", "<JIC>+x"}) {
        QStringList zinas;
        // With an unknown token or an unclosed bracket the result is 0, but "<JIC>+x" keeps the 10
        // worked out before the unreadable part.
        EXPECT_DOUBLE_EQ(
            SpecialaCena(c(), QString::fromLatin1(zla), p, 0, 0, [&](const QString& t) { zinas << t; }),
            QByteArray(zla) == "<JIC>+x" ? 10 : 0)
            << zla;
        // An ASSERT, because the next check reads zinas[0] and needs the element to exist.
        ASSERT_EQ(zinas.size(), 1) << zla;
        EXPECT_TRUE(zinas[0].startsWith(QStringLiteral("Nav korekta izteiksme cenu algoritmam no "))) << zla;
    }
}

TEST_F(CenuAlgoritmiTest, RecalculationWritesRoundedPricesInOrder) {
    const int p = preceArFormulam();
    formula(p, QStringLiteral("CENA1ALGORITM"), QStringLiteral("<JIC>*<PIEC_1>*(1+<PVN>/100)"));
    formula(p, QStringLiteral("CENA2ALGORITM"), QStringLiteral("<PCENA1>*2")); // sees the new price 1
    formula(p, QStringLiteral("CENA1ALGORAPAL"), 11);
    formula(p, QStringLiteral("CENA3ALGORITM"), QStringLiteral("<PCENA6>"));      // 0: left alone
    formula(p, QStringLiteral("CENA4ALGORITM"), QStringLiteral("12"));            // no token: left alone
    formula(p, QStringLiteral("CENA5ALGORITM"), QStringLiteral("<NULL>"));        // deletes
    formula(p, QStringLiteral("NEWCENA1ALGORITM"), QStringLiteral("<PCENA1>+1")); // sees the new price 1
    formula(p, QStringLiteral("MINCENAALGORITM"), QStringLiteral("<JIC>/3"));
    formula(p, QStringLiteral("NETCENAALGORITM"), QStringLiteral("<NULL>"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA4 = 4, PARDCENA5 = 5, NET_CENA = 7 WHERE ISN = :P"),
             {{"P", p}});

    TCenuAlgoritmuAprekins a(c(), d.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    // Set by hand, so the expected prices do not depend on the goods window format in the
    // registry.
    a.ZimjuSkaits = 2;
    // With the last argument true the PARDCENA columns stay as they are, so the new price is
    // worked out from the old price 1: 1 + 1 = 2.
    a.ParrekinatCenasPecAlgoritma(p, 1, 1, true); // only new prices
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA1")), 1);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("NEWCENA1")), 2);

    // The full range from 1 to 16 now writes both kinds. Price 1 is 14.52 raised to 14.55, price 2
    // is 14.55 * 2 = 29.1 and the new price 1 is 14.55 + 1 = 15.55.
    a.ParrekinatCenasPecAlgoritma(p, 1, 16, false);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA1")), 14.55); // 14.52 by code 11
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA2")), 29.1);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA3")), 3);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA4")), 4);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA5")), 0);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("NEWCENA1")), 15.55);

    a.ParrekinatMinCenu(p);
    a.ParrekinatNetCenu(p);
    EXPECT_NEAR(kol(p, QStringLiteral("MINCENA")), 10.0 / 3, 1e-12); // unrounded
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("NET_CENA")), 7);         // "<NULL>" deletes no NET price

    // a broken formula ends the recalculation; what it wrote before stays in the transaction
    formula(p, QStringLiteral("CENA2ALGORITM"), QStringLiteral("<PCENA1>/0"));
    formula(p, QStringLiteral("CENA1ALGORITM"), QStringLiteral("<JIC>"));
    EXPECT_THROW(a.ParrekinatCenasPecAlgoritma(p, 1, 16, false), core::Error);
    EXPECT_DOUBLE_EQ(kol(p, QStringLiteral("PARDCENA1")), 10);
    a.ParrekinatCenasPecAlgoritma(999999, 1, 16, false); // no goods: nothing
}

// A run keeps one object over many goods: each goods item and each formula changed between the
// calls is read afresh, and a save ended in between leaves the object working.
TEST_F(CenuAlgoritmiTest, OneObjectServesARunOfGoods) {
    const int p1 = preceArFormulam(), p2 = preceArFormulam();
    // The second goods item gets another purchase price, so a value kept over from the first would
    // show: the prices must be 20 and 8, the minimum prices 11 and 5.
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 4 WHERE ISN = :P"), {{"P", p2}});
    for (int p : {p1, p2}) {
        formula(p, QStringLiteral("CENA1ALGORITM"), QStringLiteral("<JIC>*2"));
        formula(p, QStringLiteral("MINCENAALGORITM"), QStringLiteral("<JIC>+1"));
    }
    TCenuAlgoritmuAprekins a(c(), d.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    a.ZimjuSkaits = 2;
    a.ParrekinatCenasPecAlgoritma(p1, 1, 2, false);
    a.ParrekinatMinCenu(p1);
    // Ends the transaction between two goods items. The object's next calls must work in the new
    // one.
    commit();
    a.ParrekinatCenasPecAlgoritma(p2, 1, 2, false);
    a.ParrekinatMinCenu(p2);
    EXPECT_DOUBLE_EQ(kol(p1, QStringLiteral("PARDCENA1")), 20);
    EXPECT_DOUBLE_EQ(kol(p2, QStringLiteral("PARDCENA1")), 8);
    EXPECT_DOUBLE_EQ(kol(p1, QStringLiteral("MINCENA")), 11);
    EXPECT_DOUBLE_EQ(kol(p2, QStringLiteral("MINCENA")), 5);

    // another formula and other columns written by the same object
    formula(p1, QStringLiteral("CENA1ALGORITM"), QStringLiteral("<JIC>*3"));
    formula(p1, QStringLiteral("CENA2ALGORITM"), QStringLiteral("<PCENA1>+1"));
    // 10 * 3 = 30 for price 1, and price 2, which had no formula in the earlier runs, becomes 30 +
    // 1 = 31.
    a.ParrekinatCenasPecAlgoritma(p1, 1, 2, false);
    EXPECT_DOUBLE_EQ(kol(p1, QStringLiteral("PARDCENA1")), 30);
    EXPECT_DOUBLE_EQ(kol(p1, QStringLiteral("PARDCENA2")), 31);
}

TEST_F(CenuAlgoritmiTest, DefaultPrecisionFromTheGoodsWindowFormat) {
    // Expects no stored format, in which case two decimals apply. With a stored format, the digits
    // after its point are counted: "0.0000" gives 4 and "0" gives 0.
    EXPECT_EQ(TCenuAlgoritmuAprekins::FormatasZimjuSkaits(), 2);
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), true));
    k.writeString(QStringLiteral("PardCenuZimjuSkaits"), QStringLiteral("0.0000"));
    EXPECT_EQ(TCenuAlgoritmuAprekins::FormatasZimjuSkaits(), 4);
    k.writeString(QStringLiteral("PardCenuZimjuSkaits"), QStringLiteral("0"));
    EXPECT_EQ(TCenuAlgoritmuAprekins::FormatasZimjuSkaits(), 0);
    // The registry is outside the database transaction, so the value is removed by hand. Left
    // behind, it would break the first check of the next run.
    k.deleteValue(QStringLiteral("PardCenuZimjuSkaits"));
}
