#include "tests/reports/clients/KlientuFixture.h"

#include "common/aprekini/KlientaBilance.h"
#include "reports/clients/PrLigumuForms.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/ReportTexts.h"

namespace {

// Beyond the fixture: the first buyer's waybill due on the 30th, the second's due on the 31st, a
// card with a limit, a term and contracts, and a card with nothing at all.
class LigumiTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        db::SaveScope save(z.conn());
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '30.03.2024' WHERE ISN = %1").arg(pzApstiprinata));
        exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '31.03.2024' WHERE ISN = %1")
                 .arg(pzNeapstiprinata));
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET MAXPARADS = 1234.5, KONSIGN = 14, LIGNO = '01.01.2024', LIGLIDZ = "
                 "'31.12.2024', UZTURLIGNO = '01.02.2024', UZTURLIGNOTXT = 'Atbalsts no', PROGR_1 = 'X', "
                 "PROGR_1TXT = 'Noliktava' WHERE ISN = %1")
                 .arg(klients));
        tukss = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Tukšs') RETURNING ISN");
        save.commit();
    }
    qint64 tukss = 0;
};

// The balance at the date of every client, its card's figures, and the unpaid waybills due before the
// date (not on it); an empty card left out; the sums to three decimals; the workbook.
TEST_F(LigumiTests, AnalysisAsPrinted) {
    TPrLigumuAnalize f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("KLIENTU LĪGUMU ANALĪZE 31.03.2024"));
    rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/ligumu_analize.dump"));
    EXPECT_EQ(textsOf(d, "GNOS"), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    EXPECT_EQ(textsOf(d, "NOKAVETS"), (QStringList{"10.89", "0.00"}));
    const QStringList atl = textsOf(d, "Atlikums");
    for (const auto& [i, k] : {std::pair{0, klients}, std::pair{1, pircejs}})
        EXPECT_EQ(atl.value(i), QString::asprintf("%.2f", KlientaBilance(z.conn(), int(k), false, false, {},
                                                                         QDateTime(marts31, QTime(0, 0)))));
    EXPECT_EQ(textsOf(d, "SumNOKAVETS"), QStringList{"10.890"});
    const auto lapas = lasit(tmp.file(QStringLiteral("LigumuAnalize.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    ASSERT_EQ(lapas[0].rows.size(), 2);
    EXPECT_EQ(lapas[0].rows[0].value(lapas[0].fieldIndex(QStringLiteral("KONSIGN"))).toInt(), 14);

    // a waybill returned in part and paid for the rest owes nothing; a card with only a contract end prints
    saglabat(
        QStringLiteral("UPDATE O_PAVOUT SET ATGPRECSUM = 3.00, APMAKS_SUM = KOPSUMMA - 3.00 WHERE ISN = %1")
            .arg(pzApstiprinata));
    saglabat(QStringLiteral("UPDATE N_KLIENT SET LIGLIDZ = '01.06.2024' WHERE ISN = %1").arg(tukss));
    d = testlib::arSesiju(f).prepare();
    EXPECT_EQ(textsOf(d, "NOKAVETS").value(0), QStringLiteral("0.00"));
    EXPECT_TRUE(textsOf(d, "GNOS").contains(QStringLiteral("SIA Tukšs")));
}

// The contract dates with the column titles of the first card; titles once named stay.
TEST_F(LigumiTests, DatesAndTheirTitles) {
    TPrLigumuDatumi f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditVirsrakstu(QStringLiteral("KLIENTU LĪGUMU DATUMI "));
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                         db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {tukss}));
    rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_EQ(textsOf(d, "UZTURLIGNOTitle"), QStringList{"Uzturēšanas līgums NO"});
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                         db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {klients}));
    d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/ligumu_datumi.dump"));
    EXPECT_EQ(textsOf(d, "UZTURLIGNOTitle"), QStringList{"Atbalsts no"});
    EXPECT_EQ(textsOf(d, "PROGR_1Title"), QStringList{"Noliktava"});
    EXPECT_EQ(textsOf(d, "PROGR_2Title"), QStringList{"Korvela"});
    EXPECT_EQ(textsOf(d, "LIGLIDZ"), QStringList{"31.12.2024"});
    const auto lapas = lasit(tmp.file(QStringLiteral("LigumuDatumi.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    ASSERT_EQ(lapas[0].rows.size(), 1);
    EXPECT_EQ(lapas[0].rows[0].value(lapas[0].fieldIndex(QStringLiteral("LIGNO"))).toDate(),
              QDate(2024, 1, 1));
}

// From the hub: both forms with the tab's selection and their titles; the dates report's ends with a blank.
TEST_F(LigumiTests, HubHandsBothForms) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabLigumi);
    h->TabasAtlase(4)->KlientuNosacijumi(
        AtlasesIzvele{{qint64(klients)}, false, QStringLiteral("SIA Piegādātājs")});
    klerks.on(h).press(QStringLiteral("btPrintLigumaAtsk"));
    IerakstosaForma* f = forma(QStringLiteral("PrLigumuAnalize"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("KLIENTU LĪGUMU ANALĪZE 31.03.2024"));
    EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("N_KLIENT.ISN = %1").arg(klients));
    EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Piegādātājs"));
    izvelet(h->rdLigumuAtskForma, 1);
    klerks.on(h).press(QStringLiteral("btPrintLigumaAtsk"));
    f = forma(QStringLiteral("PrLigumuDatumi"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("KLIENTU LĪGUMU DATUMI "));
}

} // namespace
