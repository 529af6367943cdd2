/*
 * Runs the activation report against the fixture's database and checks its printed texts, its
 * stored dump and the effect of its filters. SetUp dates the sales lines first and then builds one
 * form, which the test reconfigures through its setters between runs. Settings stay in force from
 * one run to the next, so the order of the steps in the test matters.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "reports/goods/PrAktivizetasZovadeForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// Activations in March on two of the fixture's sales lines; the third line was never activated.
class AktivizetasTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        saglabat(QStringLiteral(
                     "UPDATE O_PRCOUT SET AKTIVIZ_DAT = '20.03.2024' WHERE ISPAVOUT = %1 AND ISPRECE = %2")
                     .arg(pzApstiprinata)
                     .arg(maize));
        saglabat(QStringLiteral("UPDATE O_PRCOUT SET AKTIVIZ_DAT = '25.03.2024' WHERE ISPAVOUT = %1")
                     .arg(pzNeapstiprinata));
        forma = new TPrAktivizetasZovade(z.conn());
        // A fixed clock keeps the time of the run from changing the output compared with the
        // stored dump.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditOpciju(QStringLiteral("AktivizNo"), QDate(2024, 3, 15));
        forma->UzstaditOpciju(QStringLiteral("AktivizLidz"), QDate(2024, 3, 31));
        forma->UzstaditVirsrakstu(QStringLiteral("AKTIVIZĒTĀS ZOVADE 01.03.2024 - 31.03.2024"));
    }
    void TearDown() override { delete forma; }
    TPrAktivizetasZovade* forma = nullptr;
};

TEST_F(AktivizetasTests, ListsActivatedLinesOfThePeriod) {
    forma->UzstaditKartosanu(3);
    forma->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Visas"));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Maize", "Maize"}));
    EXPECT_EQ(textsOf(d, "KLIENTS"), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/aktivizetas.dump"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAktivizetasZovade AKTIVIZĒTĀS ZOVADE")), 1);

    // a condition on the client's key, and an activation period without activations: headers only
    forma->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                              db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {pircejs}));
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "KLIENTS"), QStringList{"SIA Pircējs"});
    // The activations are dated the 20th and the 25th, so a range of the 15th to the 16th leaves
    // no line. The client condition from the run before still applies, but the dates alone are
    // enough to empty the report. The column caption must print all the same.
    forma->UzstaditOpciju(QStringLiteral("AktivizLidz"), QDate(2024, 3, 16));
    const rep::Document tuksa = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(textsOf(tuksa, "PRECE").isEmpty());
    EXPECT_EQ(textsOf(tuksa, "PRECECaption"), QStringList{"Zovade nosaukums"});
}

} // namespace
