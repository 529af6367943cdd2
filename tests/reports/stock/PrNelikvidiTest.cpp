#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/MinimumuFixture.h"

#include "common/stock/TekAtlikumi.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class NelikvidiTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        forma = new TPrNelikvidiCrastel(z.conn());
        forma->QuickRep1.clock = pulkstenis; // today 02.04.2024
        forma->UzstaditPeriodu(marts1, marts31);
    }
    void TearDown() override {
        delete forma;
        MinimumuTests::TearDown();
    }
    qint64 jaunaNodala(const QString& nosaukums) {
        return ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN").arg(nosaukums));
    }
    // A transfer of the goods item from the warehouse into the department.
    void parvietot(const char* datums, qint64 uz, qint64 prece, double daudzums) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                               "NELEGALIZ) VALUES ('%1', 'PV', %2, %3, 'F') RETURNING ISN")
                    .arg(QString::fromLatin1(datums))
                    .arg(nodala)
                    .arg(uz));
        exec(QStringLiteral(
                 "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, %3, 2.50)")
                 .arg(p)
                 .arg(prece)
                 .arg(daudzums));
    }
    TPrNelikvidiCrastel* forma = nullptr;
};

// Days since the last sale per department (the bread 23 days in the warehouse, its -1 in the shop
// no count), since a transfer in for goods never sold there (the timber's 30 days), the per-goods
// figures on the goods line, and a balance of 0.004 neither printed nor exported.
TEST_F(NelikvidiTests, DayCountsAndGoodsFigures) {
    {
        db::SaveScope save(z.conn());
        parvietot("03.03.2024", veikals, koks, 2);
        akts("31.03.2024", "F", {{tara, 0.004}}, veikals);
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals, vietaA}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/nelikvidi_crastel.dump"));
    EXPECT_EQ(teksts(d, "MEN_1TXT"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "MEN_2TXT"), "Veikals Cēsis");
    EXPECT_EQ(teksts(d, "MEN_3TXT"), "");
    EXPECT_EQ(teksts(d, "QRDBText2"), "A-1|M-1");
    EXPECT_EQ(teksts(d, "QRExpr1"), "1|23");
    EXPECT_EQ(teksts(d, "QRExpr2"), "0|0");
    EXPECT_EQ(teksts(d, "QRDBText3"), "7|6");       // sold in March in both
    EXPECT_EQ(teksts(d, "QRDBText4"), "9|4");       // current balance
    EXPECT_EQ(teksts(d, "QRDBText5"), "3.60|4.00"); // at the last purchase price
    EXPECT_EQ(teksts(d, "QRDBText6"), "0.2258|0.1935");
    EXPECT_EQ(teksts(d, "QRDBText7"), "8|18"); // the last receipt or sale before 31.03

    const auto l = lapa("Nelikvidi.XLSX");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1][1].toString(), "M-1");
    EXPECT_DOUBLE_EQ(l[1][4].toDouble(), 4);
    EXPECT_EQ(l[1][6].toInt(), 18);
    EXPECT_DOUBLE_EQ(l[1][7].toDouble(), 23);
    const auto s = lapa("NelikvidiNodaluSar.XLSX");
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[1][1].toString(), "Veikals Cēsis");
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrNelikvidiCrastel NELIKVĪDI AR ATLIKUMIM PAR NODAĻĀM")),
        1);

    // the timber, only in the shop now: 30 days since it came in
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({veikals}));
    const rep::Document v = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(v, "QRDBText2"), "K-1");
    EXPECT_EQ(teksts(v, "QRExpr1"), "30");

    // a department and a goods item chosen by bound values each keep their own
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals}));
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {koks}));
    const rep::Document m = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(m, "QRDBText2"), "K-1");
    EXPECT_EQ(teksts(m, "QRExpr1"), "30");
    EXPECT_EQ(teksts(m, "QRDBText4"), "2");
}

// The average per day over the period's days, both ends counted; a period without days has none.
TEST_F(NelikvidiTests, TurnoverPerDay) {
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala}));
    const struct {
        QDate no, lidz;
        const char* apgrozamiba;
        double xlsx;
    } gadijumi[] = {{QDate(2024, 3, 10), QDate(2024, 3, 10), "5.0000|2.0000", 2},
                    {QDate(2024, 3, 10), QDate(2024, 3, 11), "2.5000|1.0000", 1},
                    {QDate(2024, 3, 11), QDate(2024, 3, 10), "|", 0}};
    for (const auto& g : gadijumi) {
        forma->UzstaditPeriodu(g.no, g.lidz);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(teksts(d, "QRDBText6"), QString::fromLatin1(g.apgrozamiba))
            << g.no.toString().toStdString();
        const auto l = lapa("Nelikvidi.XLSX");
        ASSERT_EQ(l.size(), 2);
        EXPECT_DOUBLE_EQ(l[1][5].toDouble(), g.xlsx);
    }
}

// Thirty departments: 25 in the list file, fourteen printed, the columns 15 to 25 only in the
// spreadsheet; a goods item never sold nor received where it lies counts from day 0. Goods of
// one group sharing an article each print one line.
TEST_F(NelikvidiTests, TwentyFiveColumnsAndSharedArticles) {
    QList<qint64> visas;
    qint64 otra = 0;
    {
        db::SaveScope save(z.conn());
        for (int i = 1; i <= 30; ++i)
            visas << jaunaNodala(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')));
        otra = prece("Maize 2", "M-1", "", "kg", 0, "F");
        akts("31.03.2024", "F", {{maize, 3}, {otra, 4}}, visas[19]);
        akts("31.03.2024", "F", {{maize, 1}, {otra, 2}}, visas[0]);
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(visas));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "MEN_14TXT"), "N14");
    EXPECT_EQ(lapa("NelikvidiNodaluSar.XLSX").size(), 25);
    EXPECT_EQ(teksts(d, "QRDBText4"), "4|6");
    const int noNulles = int(QDate(1899, 12, 30).daysTo(QDate(2024, 4, 2)));
    EXPECT_EQ(teksts(d, "QRExpr1"), QStringLiteral("%1|%1").arg(noNulles));
    const auto l = lapa("Nelikvidi.XLSX");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].size(), 7 + 25);
    EXPECT_DOUBLE_EQ(l[0][7 + 19].toDouble(), noNulles);
    EXPECT_DOUBLE_EQ(l[1][7 + 19].toDouble(), noNulles);
    EXPECT_DOUBLE_EQ(l[1][7 + 1].toDouble(), 0);
}

} // namespace
