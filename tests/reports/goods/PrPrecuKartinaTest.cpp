/*
 * Tests the standard goods card as a form, from its options to the printed texts and the XLSX
 * sheet. SetUp builds one form for March, two departments and one item, and each test then changes
 * options or user flags and prepares it in a session. The output folder and the user flags live
 * outside the form, so TearDown has to restore them separately.
 */
#include "tests/reports/goods/KartinasFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/goods/PrPrecuKartinaForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class PrecuKartinaFormTests : public KartinasTests {
protected:
    void SetUp() override {
        KartinasTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrPrecuKartina(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditNosacijumu(
            QStringLiteral("NodaluWhere"),
            db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {nodala, veikals}));
        forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                                  db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize}));
        forma->UzstaditVirsrakstu(QStringLiteral("PREČU KARTIŅA 01.03.2024 - 31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    TPrPrecuKartina* forma = nullptr;
};

TEST_F(PrecuKartinaFormTests, PrintsTheCardWithTotalsAndWritesTheSheet) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    const QStringList atlikumi = textsOf(d, "AtlikumsTXT");
    // The size is asserted first, because first() must not be called on an empty list.
    ASSERT_EQ(atlikumi.size(), 16);
    EXPECT_EQ(atlikumi.first(), "Sāk.atl.=4.000     14.000");
    EXPECT_EQ(textsOf(d, "lbStatuss").mid(7, 5), (QStringList{"N", "AN", "L", "NL", "N"}));
    // The card's six sales of 2, 4, 1, 1, 1 and 1 add up to 10, approved or not; the 3 moved
    // between departments are not in it.
    EXPECT_EQ(textsOf(d, "IzrakstTXT"), QStringList{"    10.000"});
    // The opening quantity of 4 at the purchase price of 1.20.
    EXPECT_EQ(textsOf(d, "shSakAtlSumma"), QStringList{"4.800"});
    EXPECT_EQ(textsOf(d, "shBeiguAtlSumma"), QStringList{"2.400"});
    EXPECT_EQ(textsOf(d, "shOperacijas"), QStringList{"Visas"});
    EXPECT_TRUE(textsOf(d, "shBezSakAtlik").isEmpty());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/precu_kartina.dump"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPrecuKartina PREČU KARTIŅAS")), 1);

    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("PrecuKartina.XLSX")), lapas));
    ASSERT_EQ(lapas.size(), 1);
    // the reader gives the column names in upper case
    const QStringList kolonnas{"Operācija",
                               "Artikuls",
                               "Zovade_nosaukums",
                               "Klienta_Nodaļas_nosaukums",
                               "Datums",
                               "Pavadzīmes_Nr",
                               "Iepirkuma_cena_bez_PVN",
                               "Daudzums_ienācis",
                               "Daudzums_izgājis",
                               "Pārdošanas_cena_ar_PVN",
                               "Atlikums",
                               "Statuss"};
    // The names are joined, upper-cased and split again in one go, which works only as long as no
    // column name contains a comma.
    EXPECT_EQ(lapas[0].fieldNames, kolonnas.join(QLatin1Char(',')).toUpper().split(QLatin1Char(',')));
    ASSERT_EQ(lapas[0].rows.size(), 16);
    EXPECT_EQ(lapas[0].rows[0][0].toString(), "Saņemšana");
    EXPECT_EQ(lapas[0].rows[0][10].toString(), "Sāk.atl.=4.000     14.000");
    EXPECT_DOUBLE_EQ(lapas[0].rows[0][7].toDouble(), 10);
}

TEST_F(PrecuKartinaFormTests, HidesPurchasePricesUnderEachFlag) {
    // The item stays marked in all the cases, so the first one also shows that the mark hides
    // nothing until the user's flag is on.
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    struct Gadijums {
        const char* nosaukums;
        bool neradit, neraditTiesibas, iezimetas;
        const char* cena;
        bool summas;
    } const gadijumi[] = {
        {"shown", false, false, false, "1.20000", true},
        {"the card's own flag", true, false, false, "", true},
        {"the user's right", false, true, false, "---", false},
        {"marked goods", false, false, true, "---", false},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // All three switches are set anew in each case, since the same form and user data serve
        // the whole loop and a flag left on would spoil the next case.
        forma->UzstaditOpciju(QStringLiteral("NeraditIepCenu"), g.neradit);
        z.dati.NERADITIEPCENU = g.neraditTiesibas;
        z.dati.NERIEPCENUIEZIM = g.iezimetas;
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, "QRDBText6").value(0), g.cena);
        // The card's own flag blanks the price but keeps the totals, while the other two print
        // dashes and drop them. value(0) gives an empty string for a missing text too, so the
        // check holds whether the total is left out or printed blank.
        EXPECT_EQ(textsOf(d, "shBeiguAtlSumma").value(0), g.summas ? "2.400" : "");
    }
}

TEST_F(PrecuKartinaFormTests, WithoutOpeningBalancesItWarns) {
    forma->UzstaditOpciju(QStringLiteral("NeveiktAtlikumuAprekinu"), true);
    forma->UzstaditOpciju(QStringLiteral("Operacijas"), 2);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "shBezSakAtlik"), QStringList{"Bez sākuma atlikuma !!!"});
    EXPECT_EQ(textsOf(d, "shOperacijas"), QStringList{"Tikai izrakstīšana Bez atlikumiem un pārvietošanas"});
    // With no opening balance the count starts from zero, so the first sale of 2 already takes it
    // to -2.
    EXPECT_EQ(textsOf(d, "AtlikumsTXT").value(0), "    -2.000");
    // One empty text, not an empty list: the field is still printed, only without a sum.
    EXPECT_EQ(textsOf(d, "shSakAtlSumma"), QStringList{""});
}

} // namespace
