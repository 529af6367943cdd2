#include "tests/reports/goods/CenuLapasFixture.h"

#include "reports/goods/PrPriceZeltrikForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>

namespace {

// The firm's price names; stock of bread in two departments, of water 0, of wood below zero.
class ZeltrikTests : public CenuLapasTests {
protected:
    void SetUp() override {
        CenuLapasTests::SetUp();
        QString nos;
        for (int i = 1; i <= 15; ++i)
            nos += QStringLiteral("%1ISICENA%2NOS = 'Cena Nr.%2'").arg(i > 1 ? ", " : "").arg(i);
        saglabat(QStringLiteral("UPDATE N_ISI SET ") + nos + QStringLiteral(", ISIORGTEL = '67000000'"));
        saglabat(QStringLiteral("UPDATE N_KLPREC SET PARDCENA2 = 1.21, PARDCENA5 = 3.025, PARDCENA9 = 12.1 "
                                "WHERE ISN > 1"));
        forma = new TPrPriceZeltrik(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->Sodiena = sodiena;
        forma->UzstaditVirsrakstu(QStringLiteral("CENU LAPA"));
        forma->UzstaditOpciju(QStringLiteral("CenasFormats"), QStringLiteral("0.000"));
    }
    void TearDown() override {
        delete forma;
        CenuLapasTests::TearDown();
    }
    QByteArray csv() {
        QFile f(dir.file(TPrPriceZeltrik::FailaNosaukums));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nav faila)");
    }
    // The file against the kept one, byte for byte.
    ::testing::AssertionResult kaGlabatais(const char* vards) {
        const QString cels = testlib::sourceDir() + QStringLiteral("/tests/reports/goods/golden/") +
                             QString::fromLatin1(vards);
        const QByteArray faktiskais = csv();
        if (qEnvironmentVariable("ZOVADE_UPDATE_GOLDEN") == QLatin1String("1")) {
            QFile f(cels);
            if (f.open(QIODevice::WriteOnly)) f.write(faktiskais);
        }
        QFile f(cels);
        if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no kept file " << vards;
        const QByteArray gaidits = f.readAll();
        if (gaidits == faktiskais) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << vards << " differs:\n" << faktiskais.toStdString();
    }
    TPrPriceZeltrik* forma = nullptr;
};

// Prices 2, 5 and 9 ticked (16 has no column here): their names head the first three slots, the
// rest print empty; the file holds the same rows, each ending with the separator.
TEST_F(ZeltrikTests, ThreeChosenPrices) {
    forma->UzstaditOpciju(QStringLiteral("IzveletasCenas"), QVariantList{9, 2, 5, 16});
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "Virsraksts1QRLabel"), QStringList{"Cena Nr.2"});
    EXPECT_EQ(textsOf(d, "Virsraksts3QRLabel"), QStringList{"Cena Nr.9"});
    EXPECT_EQ(textsOf(d, "Virsraksts4QRLabel"), QStringList{""});
    // every goods item with a stock row in the chosen departments, zero and below included
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize"}));
    EXPECT_EQ(textsOf(d, "ShPardCena3"), (QStringList{"12.100", "12.100", "12.100"}));
    EXPECT_EQ(textsOf(d, "ShPardCena4"), (QStringList{"", "", ""}));
    EXPECT_EQ(textsOf(d, "ATLIKUMS"), (QStringList{"0.00", "-1.00", "8.00"}));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/cenu_lapa_zeltrik.dump"));
    EXPECT_TRUE(kaGlabatais("cenu_lapa_zeltrik_3cenas.csv"));

    // without VAT, each price over 1 + VAT/100 of its goods item
    forma->UzstaditOpciju(QStringLiteral("ArPVN"), false);
    testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(kaGlabatais("cenu_lapa_zeltrik_bez_pvn.csv"));
}

// No price ticked: article, name and stock only; a second run replaces the file with its own rows.
TEST_F(ZeltrikTests, NoPriceAndFileOfTheLastRun) {
    testlib::arSesiju(*forma).prepare();
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({veikals}));
    testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(kaGlabatais("cenu_lapa_zeltrik_bez_cenam.csv"));
    // no rows: the header alone
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("N_KLPREC.ISN"), db::Op::Equal, {udens}));
    testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(csv(), QByteArray("Artikuls;Nosaukums;Atlikums;\r\n"));
}

// Prices from the chosen departments' price lists: one column; a name with the separator is quoted.
TEST_F(ZeltrikTests, PriceListModeAndSeparatorInName) {
    z.dati.PARDCENASAR = true;
    saglabat(QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Maize; rupjā' WHERE ISN = %1").arg(maize));
    saraksts(maize, veikals, 1, 2.42, "01.03.2024", "30.04.2024");
    saraksts(maize, nodala, 1, 9.99, "01.03.2024", "30.04.2024"); // another department
    saraksts(koks, veikals, 1, 6.05, "01.03.2024", "02.04.2024"); // not valid today
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({veikals}));
    forma->UzstaditOpciju(QStringLiteral("ArPVN"), false);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "Virsraksts1QRLabel"), QStringList{"Cena bez PVN"});
    EXPECT_EQ(textsOf(d, "ShPardCena1"), (QStringList{"0.000", "2.000"}));
    EXPECT_TRUE(kaGlabatais("cenu_lapa_zeltrik_saraksts.csv"));
}

} // namespace
