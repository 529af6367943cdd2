#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/MinimumuFixture.h"

#include "common/stock/TekAtlikumi.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class AtlikumiUnRealizTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        forma = new TPrAtlikumiUnRealizPaNodalam(z.conn());
        forma->QuickRep1.clock = pulkstenis;
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditKartosanu(1);
    }
    void TearDown() override {
        delete forma;
        MinimumuTests::TearDown();
    }
    qint64 jaunaNodala(const QString& nosaukums) {
        db::SaveScope save(z.conn());
        const qint64 n =
            ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('%1') RETURNING ISN").arg(nosaukums));
        save.commit();
        return n;
    }
    QStringList virsraksti() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("AtlikumiRealizets.XLSX")), lapas));
        // the writer keeps its column names in capitals
        QStringList r;
        for (const QString& n : lapas.isEmpty() ? QStringList() : lapas[0].fieldNames)
            r << n.toLower();
        return r;
    }
    TPrAtlikumiUnRealizPaNodalam* forma = nullptr;
};

// Three chosen departments and a 3D place: the departments by name get the first three columns
// (the rest print "-" and zeros), the place none; balances at 31.03 over the sales of March. The
// goods come from the lines that bring stock: a sale alone brings none, an act line by DatumsLidz
// does, a later one not.
TEST_F(AtlikumiUnRealizTests, ThreeDepartmentsFromStockBringingLines) {
    const qint64 filiale = jaunaNodala(QStringLiteral("Filiāle"));
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("20.03.2024", nodala, klients, "F"), koks, 1, 5.00, 4.00);
        akts("31.03.2024", "F", {{tara, 2}}, veikals);
        akts("01.04.2024", "F", {{koks, 4}}, veikals);
        save.commit();
    }
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals, filiale, vietaA}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/stock/golden/atlikumi_un_realiz_pa_nodalam.dump"));
    EXPECT_EQ(teksts(d, "PRECE"), "Depozīta pudele|Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "MEN_1TXT"), "Filiāle");
    EXPECT_EQ(teksts(d, "MEN_2TXT"), "Noliktava Rīga");
    EXPECT_EQ(teksts(d, "MEN_3TXT"), "Veikals Cēsis");
    EXPECT_EQ(teksts(d, "MEN_4TXT"), "-");
    EXPECT_EQ(teksts(d, "MEN_2"), "0.000|5.000|10.000");
    EXPECT_EQ(teksts(d, "REALIZ_2"), "0.000|2.000|7.000");
    EXPECT_EQ(teksts(d, "MEN_3"), "2.000|-1.000|0.000");
    EXPECT_EQ(teksts(d, "REALIZ_3"), "0.000|4.000|0.000");
    EXPECT_EQ(teksts(d, "MEN_4"), "0.000|0.000|0.000");
    // the last purchase price with VAT: the receipt at 0.40, the transfer in at 1.00 (+ 21 %)
    EXPECT_EQ(teksts(d, "QRDBText3"), "0.000|1.210|0.484");

    const auto l = lapa("AtlikumiRealizets.XLSX");
    QStringList sagaidits{"Artikuls",
                          "Zovade_Nosaukums",
                          "Zovade_Grupa",
                          "Iepirkuma_Cena",
                          "Pard_Cena",
                          QStringLiteral("Atlik_%1").arg(filiale),
                          QStringLiteral("Realiz_%1").arg(filiale),
                          QStringLiteral("Atlik_%1").arg(nodala),
                          QStringLiteral("Realiz_%1").arg(nodala),
                          QStringLiteral("Atlik_%1").arg(veikals),
                          QStringLiteral("Realiz_%1").arg(veikals)};
    for (QString& n : sagaidits)
        n = n.toLower();
    EXPECT_EQ(virsraksti(), sagaidits);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1][1].toString(), "Maize");
    EXPECT_DOUBLE_EQ(l[1][3].toDouble(), 1.21);
    EXPECT_DOUBLE_EQ(l[1][7].toDouble(), 5);
    EXPECT_DOUBLE_EQ(l[1][9].toDouble(), -1);
    EXPECT_DOUBLE_EQ(l[1][10].toDouble(), 4);
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrAtlikumiUnRealizPaNodalam REALIZĀCIJA UN ATLIKUMI PA "
                                                 "NODAĻĀM")),
        1);
}

// 35 chosen departments: the first 30 by name get columns, ten of them on paper; the other five
// appear nowhere.
TEST_F(AtlikumiUnRealizTests, ThirtyOfThirtyFiveDepartments) {
    QList<qint64> visas;
    for (int i = 1; i <= 35; ++i)
        visas << jaunaNodala(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')));
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(visas));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "MEN_10TXT"), "N10");
    const QStringList k = virsraksti();
    ASSERT_EQ(k.size(), 5 + 60);
    EXPECT_EQ(k[5], QStringLiteral("atlik_%1").arg(visas[0]));
    EXPECT_EQ(k.last(), QStringLiteral("realiz_%1").arg(visas[29]));
}

// The comparison prints the goods the compared department has while a printed department has
// none: a 0 among 3 and -2 prints, 3 and -2 alone do not, a compared 0 never does. The compared
// department may be outside the choice (its balance at DatumsLidz) or one of the columns.
TEST_F(AtlikumiUnRealizTests, ComparisonFilter) {
    QList<qint64> kolonnas;
    for (const char* n : {"Kol A", "Kol B", "Kol C"})
        kolonnas << jaunaNodala(QString::fromLatin1(n));
    const qint64 centrs = jaunaNodala(QStringLiteral("Centrs"));
    qint64 g[3];
    {
        db::SaveScope save(z.conn());
        for (int i = 0; i < 3; ++i)
            g[i] = prece("Prece", QByteArray::number(i + 1).constData(), "", "gab", 0, "F");
        akts("31.03.2024", "F", {{g[0], 5}, {g[1], 5}, {g[2], 0}}, centrs);
        akts("31.03.2024", "F", {{g[0], 3}, {g[1], 3}, {g[2], 3}}, kolonnas[0]);
        akts("31.03.2024", "F", {{g[0], 0}, {g[1], -2}, {g[2], 0}}, kolonnas[1]);
        akts("31.03.2024", "F", {{g[0], -2}, {g[1], -2}, {g[2], 3}}, kolonnas[2]);
        save.commit();
    }
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(kolonnas));
    forma->UzstaditKartosanu(0);
    const struct {
        qint64 nodala;
        const char* artikuli;
    } gadijumi[] = {{0, "1|2|3"}, {centrs, "1"}, {kolonnas[0], "1|3"}};
    for (const auto& c : gadijumi) {
        forma->UzstaditOpciju(QStringLiteral("SalidzinamaNodala"), int(c.nodala));
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(teksts(d, "QRDBText1"), QString::fromLatin1(c.artikuli)) << c.nodala;
        EXPECT_EQ(lapa("AtlikumiRealizets.XLSX").size(), teksts(d, "QRDBText1").count('|') + 1);
    }
}

// Current balances (the water's sale of 01.04 counted) beside the sales of March; sorted by
// article, and by group then name.
TEST_F(AtlikumiUnRealizTests, CurrentBalancesAndSortChoices) {
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala}));
    forma->UzstaditOpciju(QStringLiteral("NemtTekAtlikumus"), true);
    forma->UzstaditKartosanu(0);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(teksts(d, "QRDBText1"), "A-1|M-1");
    EXPECT_EQ(teksts(d, "MEN_1"), "9.000|5.000");
    EXPECT_EQ(teksts(d, "REALIZ_1"), "7.000|2.000");
    forma->UzstaditKartosanu(2);
    EXPECT_EQ(teksts(testlib::arSesiju(*forma).prepare(), "PRECE"), "Maize|Ūdens 0,5 l");
}

} // namespace
