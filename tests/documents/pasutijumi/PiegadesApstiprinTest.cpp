/*
 * Prints the delivery confirmation of an order from rows put straight into the database and reads
 * the report back by band and by field. One test covers an order with two lines, then uses the
 * same form again for a key under which nothing was stored. The key has to be on the form before
 * each prepare(), and the clock is fixed so that the golden dump is the same on each run.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/PrPiegadesApstiprinForm.h"

namespace {

class PiegadesApstiprinTests : public PasutFormuTesti {};

TEST_F(PiegadesApstiprinTests, OrderedPackedPriceAndPackedSum) {
    const qint64 pas = ins(QStringLiteral("INSERT INTO O_PASPAV (DATUMS, NR_PAVADZ, ISKLIENT) VALUES "
                                          "('05.03.2024', 'P-7', %1) RETURNING ISN")
                               .arg(klients));
    // The last three figures are ordered quantity, packed quantity and price. The first item has
    // 10 ordered but 8 packed, so a column or sum that takes the wrong quantity shows up.
    for (const auto& [prece, vertibas] : {std::pair{udens, "10, 8, 2.5"}, std::pair{maize, "3, 3, 1"}})
        exec(QStringLiteral(
                 "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, ATKR_DAUDZ, CENA) VALUES (%1, %2, %3)")
                 .arg(pas)
                 .arg(prece)
                 .arg(QLatin1String(vertibas)));
    TPrPiegadesApstiprin* f = pasutForma<TPrPiegadesApstiprin>();
    EXPECT_EQ(pasutForma<TPrPiegadesApstiprin>(), f);
    f->IsnPasPav = int(pas);
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 20, 11)); };
    const rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(joslas(d), "PageHeaderBand1 TitleBand1 ColumnHeaderBand1 DetailBand1 DetailBand1 SummaryBand1");
    EXPECT_EQ(textsOf(d, "shISIORGNOS"), QStringList{"SIA Zovade"});
    EXPECT_EQ(textsOf(d, "QRSysData3"), QStringList{"Piegādes apliecinājums "});
    EXPECT_EQ(textsOf(d, "QRSysData4"), QStringList{"Lappuse: 1"});
    EXPECT_EQ(textsOf(d, "QRDBText9"), QStringList{"SIA Piegādātājs"});
    EXPECT_EQ(textsOf(d, "QRDBText10"), QStringList{"P-7"});
    EXPECT_EQ(textsOf(d, "QRDBText11"), QStringList{"05.03.2024"});
    EXPECT_EQ(textsOf(d, "QRDBText1"), (QStringList{"A-1", "M-1"}));
    EXPECT_EQ(textsOf(d, "QRDBText7"), (QStringList{"10.00", "3.00"}));
    EXPECT_EQ(textsOf(d, "QRDBText2"), (QStringList{"8.00", "3.00"}));
    EXPECT_EQ(textsOf(d, "QRDBText3"), (QStringList{"2.50", "1.00"}));
    // Packed quantity times price: 8 x 2.50 = 20.00, where the ordered 10 would give 25.00. The
    // total in QRExpr1 is 20.00 + 3.00 = 23.00.
    EXPECT_EQ(textsOf(d, "QRDBText8"), (QStringList{"20.00", "3.00"}));
    EXPECT_EQ(textsOf(d, "QRExpr2"), QStringList{"13.00"});
    EXPECT_EQ(textsOf(d, "QRExpr3"), QStringList{"11.00"});
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"23.00"});
    // Counted while only one document has been prepared.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPiegadesApstiprin Piegādes apstiprinājums")), 1);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/piegades_apstiprinajums.dump"));

    // An order without lines: headers with empty values and zero totals.
    f->IsnPasPav = 999;
    const rep::Document tukss = f->QuickRep1.prepare();
    EXPECT_EQ(joslas(tukss), "PageHeaderBand1 TitleBand1 ColumnHeaderBand1 SummaryBand1");
    EXPECT_EQ(textsOf(tukss, "QRDBText9"), QStringList{""});
    EXPECT_EQ(textsOf(tukss, "QRExpr1"), QStringList{"0.00"});
}

} // namespace
