/*
 * Checks the files for SAMS 4, Quorion, CHD 5010 and CHD ECRO cash registers byte by byte, with no
 * database or device. Each test builds a small goods list in memory, passes it to a Buvet function
 * and compares the returned job's files, and in most cases its command, with literal text. The
 * decimal separator is state shared by the whole process, so tests that switch it to a comma use a
 * fixture that puts the point back.
 */
#include "exchange/devices/KasuEksporti.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "tests/exchange/devices/IericuTestaSaraksts.h"

#include <gtest/gtest.h>

namespace {

// The expected names must be in code page 1257, where ļ is one byte; the UTF-8 literal holds two,
// so a direct comparison would fail.
QByteArray kcp(const char* utf8) {
    return core::toCp1257(QString::fromUtf8(utf8));
}

class DecimalSep : public ::testing::Test {
protected:
    // Runs even when a fatal ASSERT ends the test body early, so a comma set there can't reach the
    // next test, whose expected prices have a point.
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
};

// Weighed and counted goods, a comma and a long Latvian name, a code of letters and a price of 0.
PrecuSaraksts kasesPreces() {
    // INOS is the name used, and GNOS stands in when it is empty: the first row gives "Maize,
    // balta" and not "x", the second its GNOS text.
    return TestaSaraksts({"ARTIKULS", "INOS", "GNOS", "NODOKLIS", "EXPSVARI", "ARTIKULS3"},
                         {{{"4750001", "Maize, balta", "x", 21.0, "F", "3001"}, 1.25},
                          {{"123", "", "Siers Krievijas ļoti garš nosaukums", 12.0, "T", ""}, 0.29},
                          {{"ABC", "", "Burti", 21.0, "F", ""}, 2.0},
                          {{"555", "", "Bez cenas", 21.0, "F", ""}, 0.0},
                          {{"777", "N", "", 5.0, "F", ""}, 12.5},
                          {{"888", "Nulle", "", 0.0, "F", ""}, 3.0}});
}

} // namespace

TEST_F(DecimalSep, Sams4AndQuorionFilesByArticleNumber) {
    const PrecuSaraksts s = kasesPreces();
    const IericesDarbs d = BuvetSams4(s, QStringLiteral("1"), 21);
    // Prices are in cents, so 1.25 becomes 125. The comma in a name turns into a point because
    // commas part the fields, and the long name is cut to 19 characters. ABC and 555 are absent:
    // one code isn't a number, the other has price 0.
    EXPECT_EQ(Fails(d, "plu.txt"), QByteArray("4750001,125,\"Maize. balta\",1,1,0,1,0, 0, 0, 0\r\n") +
                                       "123,29,\"" + kcp("Siers Krievijas ļot") +
                                       "\",1,1,0,2,0, 0, 0, 0\r\n" + "777,1250,\"N\",1,1,0,4,0, 0, 0, 0\r\n" +
                                       "888,300,\"Nulle\",1,1,0,3,0, 0, 0, 0\r\n");
    EXPECT_EQ(Fails(d, "command.run"), QByteArray("SEND_C.BAT\r\n"));
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(d.komandas.size(), 1u);
    EXPECT_EQ(d.komandas[0].programma, QStringLiteral("SEND.BAT"));

    const QByteArray semi(38, ';');
    // Only the weighed article changes its code: 123 is padded to five digits after 23, giving
    // 2300123. The long name stays whole here.
    const QByteArray quorion = QByteArray("10000;4750001;\"Maize. balta\";;2;;;1.25") + semi + "\r\n" +
                               "10000;2300123;\"" + kcp("Siers Krievijas ļoti garš nosaukums") +
                               "\";;3;;;0.29" + semi + "\r\n" + "10000;777;\"N\";;5;;;12.50" + semi + "\r\n" +
                               "10000;888;\"Nulle\";;4;;;3.00" + semi + "\r\n";
    EXPECT_EQ(Fails(BuvetQuorion(s, QStringLiteral("1")), "ToQurion.txt"), quorion);
    // the regional separator reaches the Quorion price; the SAMS 4 cents carry none
    core::setDecimalSeparator(QLatin1Char(','));
    QByteArray komats = quorion;
    // The point in "Maize. balta" is deliberately not replaced: the separator affects prices, not
    // names.
    komats.replace("1.25", "1,25").replace("0.29", "0,29").replace("12.50", "12,50").replace("3.00", "3,00");
    EXPECT_EQ(Fails(BuvetQuorion(s, QStringLiteral("1")), "ToQurion.txt"), komats);
    EXPECT_EQ(Fails(BuvetSams4(s, QStringLiteral("1"), 21), "plu.txt"), Fails(d, "plu.txt"));
    // the third article column: only the row with a code there
    EXPECT_EQ(Fails(BuvetSams4(s, QStringLiteral("3"), 21), "plu.txt"),
              QByteArray("3001,125,\"Maize. balta\",1,1,0,1,0, 0, 0, 0\r\n"));
    // The list has no ARTIKULS5 column, so no row has a code to send.
    EXPECT_FALSE(IrPrecuRindas(BuvetSams4(s, QStringLiteral("5"), 21), QStringLiteral("plu.txt")));
}

namespace {

PrecuSaraksts chdPreces() {
    PrecuSaraksts s =
        TestaSaraksts({"ARTIKULS", "INOS", "GNOS", "GRUP_KODS", "NODOKLIS", "EXPSVARI", "EXPSVARI2",
                       "DEPOZITATARA", "ISDEPOZITATARA", "DEPOZITATARADAUDZUMS"},
                      {{{"123", "Desa, kūpināta", "", "05", 21.0, "T", "T", "F", 1, 0.0}, 4.99},
                       {{"123", "Desa, kūpināta", "", "05", 21.0, "T", "T", "F", 1, 0.0}, 5.49},
                       {{"4750002", "", "Ūdens", "", 9.0, "F", "F", "F", 1, 0.0}, 1.0},
                       {{"4750003", "Alus \"Gaišais\"", "", "x", 21.0, "F", "F", "F", 7, 2.0}, 0.8}});
    // Only the first row gets this second price; it shows up as 450 in the CHD 5010 file and as
    // 4.5 in the ECRO one.
    s.rindas[0].PardCenas[0] = 4.5;
    return s;
}

PosNodalas chdNodalas() {
    PosNodalas n;
    // Rate 9 has no entry, and goods 4750002 carry it, which is how the empty department field is
    // reached.
    n.pvn = {{0, "9"}, {5, "4"}, {10, "14"}, {12, "15"}, {18, "1"}, {21, "11"}, {22, "16"}};
    n.depozits = "20";
    return n;
}

} // namespace

TEST_F(DecimalSep, Chd5010AndEcroRecords) {
    const PrecuSaraksts s = chdPreces();
    // The barcode made for weighed article 123 has 13 digits: 23, then 000123, then five zeros.
    // Group code 05 is kept as text, while an empty one and "x" both become 1.
    const IericesDarbs d = BuvetChd5010(s, QStringLiteral("1"), QStringLiteral("23"), false, chdNodalas());
    // a short weighed article: the made-up barcode, then the article; the next row of the same goods
    // (another department) gives nothing; an unlisted rate leaves the department empty
    EXPECT_EQ(Fails(d, "PLU.CSV"), QByteArray("2300012300000,499,\"") + kcp("Desa, kūpināta") +
                                       "\",05,1,11,450,0,0,0,1,0,0,0\r\n" + "123,499,\"" +
                                       kcp("Desa, kūpināta") + "\",05,1,11,450,0,0,0,1,0,0,0\r\n" +
                                       "4750002,100,\"" + kcp("Ūdens") + "\",1,1,,0,0,0,0,0,0,0,0\r\n" +
                                       "4750003,80,\"" + kcp("Alus \"Gaišais\"") +
                                       "\",1,1,11,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(Fails(d, "command.run"), QByteArray("SEND5010_C.BAT\r\n"));
    EXPECT_EQ(d.komandas.at(0).programma, QStringLiteral("SEND5010.BAT"));
    // The flag changes only the batch names checked here, to the CLR pair.
    const IericesDarbs t = BuvetChd5010(s, QStringLiteral("1"), QStringLiteral("23"), true, chdNodalas());
    EXPECT_EQ(Fails(t, "command.run"), QByteArray("SEND5010_CLR_C.BAT\r\n"));
    EXPECT_EQ(t.komandas.at(0).programma, QStringLiteral("SEND5010_CLR.BAT"));

    // Stands in for the lookup of a deposit packaging's code. Only 4750003 refers to 7, so it
    // alone gets a line in linkedPlu.txt; an empty answer means no link.
    const auto depozits = [](int isn) { return isn == 7 ? QStringLiteral("1000") : QString(); };
    // Unlike the CHD 5010 file, prices are in whole units without trailing zeros (4.99, 1, 0.8),
    // and in names a comma becomes an underscore and a double quote a single one.
    const QByteArray ecro =
        QByteArray("2300012300000,\"") + kcp("Desa_ kūpināta") + "\",4.99,4.5,0,11,05,0,0,0\r\n" + "123,\"" +
        kcp("Desa_ kūpināta") + "\",4.99,4.5,0,11,05,0,0,0\r\n" + "4750002,\"" + kcp("Ūdens") +
        "\",1,0,0,,1,0,0,0\r\n" + "4750003,\"" + kcp("Alus 'Gaišais'") + "\",0.8,0,0,11,1,0,0,0\r\n";
    const IericesDarbs e = BuvetChdEcro({{&s, "1"}}, QStringLiteral("23"), chdNodalas(), depozits);
    EXPECT_EQ(Fails(e, "PLU.CSV"), ecro);
    EXPECT_EQ(Fails(e, "linkedPlu.txt"), QByteArray("4750003,1000,1000\r\n"));
    EXPECT_EQ(Fails(e, "command.run"), QByteArray("SENDCHD_ECRO_C.BAT\r\n"));
    EXPECT_EQ(e.komandas.at(0).programma, QStringLiteral("SENDCHD_ECRO.BAT"));
    // two passes make one file; a comma separator lands inside the price fields
    core::setDecimalSeparator(QLatin1Char(','));
    // The list has no ARTIKULS2 column, so the second pass adds no rows and the result must equal
    // the single pass apart from the separator.
    const IericesDarbs e2 =
        BuvetChdEcro({{&s, "1"}, {&s, "2"}}, QStringLiteral("23"), chdNodalas(), depozits);
    QByteArray komats = ecro;
    komats.replace("4.99", "4,99").replace("4.5", "4,5").replace("0.8", "0,8");
    EXPECT_EQ(Fails(e2, "PLU.CSV"), komats);
    EXPECT_EQ(e2.komandas.size(), 1u);
}

TEST(ChdEcro, DepositPackagingGoesToItsDepartment) {
    // Rate 21 alone would give department 11; the T in DEPOZITATARA makes it 20, the value of
    // depozits.
    const PrecuSaraksts s = TestaSaraksts(
        {"ARTIKULS", "INOS", "GNOS", "GRUP_KODS", "NODOKLIS", "EXPSVARI", "DEPOZITATARA", "ISDEPOZITATARA"},
        {{{"4750009", "Pudele", "", "3", 21.0, "F", "T", 1}, 0.1}});
    PosNodalas n = chdNodalas();
    const auto bez = [](int) { return QString(); };
    EXPECT_EQ(Fails(BuvetChdEcro({{&s, "1"}}, "23", n, bez), "PLU.CSV"),
              QByteArray("4750009,\"Pudele\",0.1,0,0,20,3,0,0,0\r\n"));
    // a deposit department that is no whole number leaves the row out
    n.depozits = "x";
    // The file must still exist, only empty: Fails reports a failure for a missing one.
    EXPECT_TRUE(Fails(BuvetChdEcro({{&s, "1"}}, "23", n, bez), "PLU.CSV").isEmpty());
}
