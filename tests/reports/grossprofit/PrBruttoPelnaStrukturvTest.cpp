/*
 * Checks the gross-profit report by client and client unit, both as printed and as the workbook
 * that preparing it writes. The fixture adds two units with a waybill each to the common sales,
 * then sets up the form with a fixed clock and the March period. The tests prepare it, compare the
 * printed texts, and read the workbook back from the test's own directory. Element names starting
 * with S hold the unit lines and those starting with P the client lines, each indexed in printing
 * order.
 */
#include "tests/reports/grossprofit/BrutoFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The supplier client buys under no unit (the fixture's waybill), under "Filiāle Ogre" (water,
// 2 at 1.50 with weights) and under "Veikals Tukums" (water given at no cost); the buyer under none.
class BruttoPelnaStrukturvTests : public BrutoTests {
protected:
    // The base fixture has to run first: the client, the department, the goods and the connection
    // used here come from it.
    void SetUp() override {
        BrutoTests::SetUp();
        {
            // The units, weights and waybills are committed together before the form is made.
            db::SaveScope save(z.conn());
            ogre = ins(QStringLiteral(
                           "INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, 'Filiāle Ogre') RETURNING ISN")
                           .arg(klients));
            tukums =
                ins(QStringLiteral(
                        "INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, 'Veikals Tukums') RETURNING ISN")
                        .arg(klients));
            // Weights are per piece, so the report's figures are these times the quantity.
            exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS = 0.55, NETTO = 0.5 WHERE ISN = %1")
                     .arg(udens));
            const qint64 a = pavadzime("18.03.2024", nodala, klients, "F");
            // pavadzime takes no unit, so the waybill is tied to its unit afterwards.
            exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = %1 WHERE ISN = %2").arg(ogre).arg(a));
            rinda(a, udens, 2, 1.50, 0.60);
            const qint64 b = pavadzime("19.03.2024", nodala, klients, "F");
            exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = %1 WHERE ISN = %2").arg(tukums).arg(b));
            // A price of 1.00 with cost 0 gives a row whose mark-up has no cost to be divided by.
            rinda(b, udens, 1, 1.00, 0);
            save.commit();
        }
        // The directory is a static setting, so it outlives the test and TearDown has to clear it.
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrBruttoPelnaStrukturv(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("BRUTTO PEĻŅA PA STRUKTŪRVIENĪBĀM"));
    }
    // Both price-hiding flags go back to false, whichever of them a test has set.
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    TPrBruttoPelnaStrukturv* forma = nullptr;
    // Keys of the two units, filled in by SetUp.
    qint64 ogre = 0, tukums = 0;
};

TEST_F(BruttoPelnaStrukturvTests, UnitAndClientLinesAndSheet) {
    // Preparing the report also writes the workbook read further down; there is no separate export
    // call.
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/grossprofit/golden/bruto_strukturv.dump"));
    // Four unit lines for two clients: sales without a unit form a line of their own, which
    // carries just the client's name and comes before the named units.
    EXPECT_EQ(textsOf(d, "QRLabel10"),
              (QStringList{"Kopā SIA Piegādātājs", "Kopā SIA Piegādātājs struktūrv.Filiāle Ogre",
                           "Kopā SIA Piegādātājs struktūrv.Veikals Tukums", "Kopā SIA Pircējs"}));
    EXPECT_EQ(textsOf(d, "lbKopaGrupa"), (QStringList{"Kopā SIA Piegādātājs", "Kopā SIA Pircējs"}));
    // the free water: no mark-up on its row, while its unit's line has none either and the client's
    // line has one from its sums
    EXPECT_EQ(textsOf(d, "SPiecenProc")[2], "");
    // Index 2 is the Tukums unit, whose only sale is the free water: its cost prints as zero,
    // while its mark-up is empty.
    EXPECT_EQ(textsOf(d, "SshIepSumma")[2], "0.000");
    EXPECT_EQ(textsOf(d, "PBRUTTO")[0], "4.400"); // 5 + 2 + 1 waters of 0.55
    // the supplier client: 5.00 + 4.00 + 3.00 + 1.00 against 3.00 + 2.40 + 1.20 + 0
    EXPECT_EQ(textsOf(d, "PshRealizetaSumma")[0], "13.000");
    // (13.00 - 6.60) / 6.60 = 96.970 %. The free water counts in the sales and adds nothing to the
    // cost.
    EXPECT_EQ(textsOf(d, "PPiecenProc")[0], "96.970");

    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("BrutoPelnaStrukturv.XLSX")), lapas));
    const QStringList& lauki = lapas[0].fieldNames;
    ASSERT_EQ(lauki.size(), 12);
    // Six rows: two without a unit, one for each named unit and two for the buyer. Row 2 is
    // therefore the Ogre one.
    ASSERT_EQ(lapas[0].rows.size(), 6);
    EXPECT_EQ(lapas[0].rows[2][lauki.indexOf("STRUKTURVIENIBA")].toString(), QStringLiteral("Filiāle Ogre"));
    // Two waters of 0.5 net.
    EXPECT_DOUBLE_EQ(lapas[0].rows[2][lauki.indexOf("NETTO")].toDouble(), 1.0);
}

TEST_F(BruttoPelnaStrukturvTests, HiddenFiguresAndClientAgent) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    saglabat(QStringLiteral("UPDATE N_KLIENT SET ISKLAGENTS = 42 WHERE ISN = %1").arg(pircejs));
    // This flag hides the purchase figures of just the goods marked above, so timber keeps its
    // own.
    z.dati.NERIEPCENUIEZIM = true;
    // Agent 42 is set on the buyer alone, which leaves out the supplier client and its units.
    forma->UzstaditNosacijumu(
        QStringLiteral("KlAgentuWhere"),
        db::Condition().add(QStringLiteral("N_KLIENT.ISKLAGENTS"), db::Op::Equal, {42}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Kokmateriāli", "Maize"}));
    EXPECT_EQ(textsOf(d, "shIepSumma"), (QStringList{"3.000", "---"}));
    // The unit of measure is masked along with the cost on the marked row.
    EXPECT_EQ(textsOf(d, "MERVIENIBA"), (QStringList{"m3", "---"}));
    // The total still includes the hidden cost: 3.00 for timber + 4.80 for bread.
    EXPECT_EQ(textsOf(d, "KopashIepSumma"), QStringList{"7.800"});
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("BrutoPelnaStrukturv.XLSX")), lapas));
    const QStringList& lauki = lapas[0].fieldNames;
    // The workbook carries no dashes: the hidden cost reads as 0 and the unit of measure as an
    // empty text.
    EXPECT_EQ(lapas[0].rows[1][lauki.indexOf("IEP_SUMMA_BEZ_PVN")].toDouble(), 0);
    EXPECT_EQ(lapas[0].rows[1][lauki.indexOf("MERVIENIBA")].toString(), QString());
}

} // namespace
