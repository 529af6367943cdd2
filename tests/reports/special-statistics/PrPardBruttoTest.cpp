#include "tests/reports/special-statistics/PlanosanasFixture.h"
#include "tests/reports/special-statistics/SpecStatistikaFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/special-statistics/PrPardBruttoForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class PardBruttoTests : public PlanosanasTests {
protected:
    void SetUp() override {
        PlanosanasTests::SetUp();
        forma = std::make_unique<TPrPardBrutto>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        PlanosanasTests::TearDown();
    }
    static QString lauks(const rep::Document& d, const char* grupa, const char* elements) {
        return textsOf(d, QString::fromLatin1(elements))
            .value(int(textsOf(d, "GNOS").indexOf(QString::fromUtf8(grupa))));
    }
    office::SheetTable lapa() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("PardosanaBruto.XLSX")), lapas));
        return lapas.value(0);
    }
    std::unique_ptr<TPrPardBrutto> forma;
};

// Drinks in March 2024 against March 2023 and the two years; the totals' ratios are ratios of the
// totals; bread sold nothing a year earlier and its ratio against it is empty; the workbook's rows are
// the printed lines.
TEST_F(PardBruttoTests, PeriodYearAndThePreviousYear) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/pard_brutto.dump"));
    EXPECT_EQ(forma->QuickRep1.title, QStringLiteral("Pārdošanas atskaite par 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(textsOf(d, "shGads").value(0), QStringLiteral("2024"));
    EXPECT_EQ(textsOf(d, "shPagGads").value(0), QStringLiteral("2023"));
    struct Gadijums {
        const char *lauks, *vertiba;
    } const udens[] = {
        {"Tek_per_apgr", "17.00"},   {"Tek_per_attiec", "283.33"},
        {"APGROZIJUMS", "18.00"},    {"Tek_gads_attiec", "200.00"},
        {"Tek_per_brutto", "6.80"},  {"Tek_per_brutto_attiec", "40.00"},
        {"Brutto", "7.20"},          {"Tek_gads_brutto_attiec", "40.00"},
        {"Pag_per_apgr", "6.00"},    {"Pag_gada_apgr", "9.00"},
        {"Pag_per_brutto", "3.00"},  {"Pag_per_brutto_attiec", "50.00"},
        {"Pag_gada_brutto", "4.50"}, {"Pag_gada_brutto_attiec", "50.00"},
    };
    for (const Gadijums& g : udens)
        EXPECT_EQ(lauks(d, "Dzērieni", g.lauks), QString::fromLatin1(g.vertiba)) << g.lauks;
    EXPECT_EQ(lauks(d, "Maize", "Tek_per_attiec"), QString());
    EXPECT_EQ(lauks(d, "Maize", "Pag_per_brutto_attiec"), QString());
    // shares of the year add up to the whole; the summary's margin is the totals' ratio
    double dalas = 0;
    for (const QString& t : textsOf(d, "Kop_apgr_attiec"))
        dalas += t.toDouble();
    EXPECT_NEAR(dalas, 100, 0.05);
    const double kopBrutto = textsOf(d, "KopBrutto").value(0).toDouble(),
                 kopApgr = textsOf(d, "KopAPGROZIJUMS").value(0).toDouble();
    EXPECT_NEAR(textsOf(d, "KopTek_gads_brutto_attiec").value(0).toDouble(), kopBrutto / kopApgr * 100, 0.01);

    const office::SheetTable t = lapa();
    ASSERT_EQ(t.rows.size(), textsOf(d, "GNOS").size());
    for (int i = 0; i < t.rows.size(); ++i) {
        EXPECT_EQ(t.rows[i].value(0).toString(), textsOf(d, "GNOS")[i]);
        EXPECT_NEAR(t.rows[i].value(t.fieldIndex(QStringLiteral("Bruto_Gads_Periods"))).toDouble(),
                    textsOf(d, "Brutto")[i].toDouble(), 0.005);
    }
}

// Grouped by the third additional group: its own names, the same figures for water's group.
TEST_F(PardBruttoTests, ThirdAdditionalGroup) {
    saglabat(QStringLiteral("INSERT INTO N_PAPILDGRUP3 (ISN, GNOS) VALUES (8, 'Avoti')"));
    forma->UzstaditOpciju(QStringLiteral("GrupesanasVeids"), 3);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/special-statistics/golden/pard_brutto_pap3.dump"));
    EXPECT_EQ(textsOf(d, "GNOS"), QStringList{"Avoti"});
    EXPECT_EQ(lauks(d, "Avoti", "Tek_per_apgr"), QStringLiteral("17.00"));
}

// A 29 February bound of a leap year is the 28th a year earlier: the one day's sales of 2023 are the
// previous period; the day itself sold nothing, so its margin is empty and its ratio 0.
TEST_F(PardBruttoTests, LeapDayAYearEarlier) {
    EXPECT_EQ(TPrPardBrutto::GaduAgrak(QDate(2024, 2, 29)), QDate(2023, 2, 28));
    forma->UzstaditPeriodu(QDate(2024, 2, 29), QDate(2024, 2, 29));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(lauks(d, "Dzērieni", "Pag_per_apgr"), QStringLiteral("3.00"));
    EXPECT_EQ(lauks(d, "Dzērieni", "Tek_per_apgr"), QStringLiteral("0.00"));
    EXPECT_EQ(lauks(d, "Dzērieni", "Tek_per_attiec"), QStringLiteral("0.00"));
    EXPECT_EQ(lauks(d, "Dzērieni", "Tek_per_brutto_attiec"), QString());
    EXPECT_EQ(textsOf(d, "KopTek_per_brutto_attiec").value(0), QString());
}

// Masking per flag: the four gross-profit amounts and their totals print "---" and stay empty in the
// workbook; sales and margins stay. The client group and the agent restrict by the waybill.
TEST_F(PardBruttoTests, HiddenGrossProfitAndClientGroups) {
    z.dati.NERADITIEPCENU = true;
    rep::Document d = testlib::arSesiju(*forma).prepare();
    for (const char* e : {"Tek_per_brutto", "Brutto", "Pag_per_brutto", "Pag_gada_brutto",
                          "KopTek_per_brutto", "KopBrutto", "KopPag_per_brutto", "KopPag_gada_brutto"})
        for (const QString& t : textsOf(d, QString::fromLatin1(e)))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    EXPECT_EQ(lauks(d, "Dzērieni", "Tek_per_brutto_attiec"), QStringLiteral("40.00"));
    const office::SheetTable t = lapa();
    ASSERT_FALSE(t.rows.isEmpty());
    for (const char* k : {"Bruto_Tek_Periods", "Bruto_Gads_Periods", "Pag_per_brutto", "Pag_gada_brutto"})
        for (const auto& r : t.rows)
            EXPECT_FALSE(r.value(t.fieldIndex(QString::fromLatin1(k))).isValid()) << k;

    forma->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"),
                              db::Condition().add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {klGrupas[0]}));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(lauks(d, "Dzērieni", "Tek_per_apgr"), QStringLiteral("10.00"));
    forma->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), db::Condition());
    forma->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                              db::Condition().add(QStringLiteral("ISAGENTS"), db::Op::Equal, {99}));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(d.pages.empty());
}

// The tab hands its grouping, the client groups and the agents of its own selection.
TEST_F(SpecStatistikaTests, GrossProfitTabHandsItsChoices) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabPardBrutto);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    h->TabasAtlase(8)->KlGrupuNosacijumi(AtlasesIzvele{{4}, false, QStringLiteral("Grupa A")});
    izvelet(h->rdPardBruttoDati, 2);
    klerks.on(h).press(QStringLiteral("btPrintPardosanaBrutto"));
    IerakstosaForma* f = forma(QStringLiteral("PrPardBrutto"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->opcijas["GrupesanasVeids"], QVariant(2));
    EXPECT_EQ(f->nosacijumi["KlGrupuWhere"], QStringLiteral("ISKLGRUPA = 4"));
    EXPECT_EQ(f->virsraksts, QStringLiteral("REALIZĀCIJA UN BRUTTO PEĻŅA 01.03.2024-31.03.2024"));
}

} // namespace
