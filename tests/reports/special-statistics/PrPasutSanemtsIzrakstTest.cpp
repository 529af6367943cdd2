#include "tests/reports/special-statistics/PlanosanasFixture.h"
#include "tests/reports/special-statistics/SpecStatistikaFixture.h"

#include "common/stock/Atlikumi.h"
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class PasutSanemtsTests : public PlanosanasTests {
protected:
    void SetUp() override {
        PlanosanasTests::SetUp();
        forma = std::make_unique<TPrPasutSanemtsIzrakst>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(QDate(2024, 2, 1), QDate(2024, 4, 30));
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodala}));
        forma->UzstaditOpciju(QStringLiteral("AtlikumaNodala"), int(nodala));
        forma->Zinas = &zinas;
        forma->UzstaditVirsrakstu(
            QStringLiteral("PASŪTĪTS, REALIZĒTS, SAŅEMTS MĒNEŠU GRIEZUMĀ 01.02.2024-30.04.2024 "
                           "(grupejot par precēm) "));
    }
    // The printed figures of one line kind of the goods item's block: the three months and the total.
    QStringList bloks(const rep::Document& d, const char* veids, int bloksNr) {
        QStringList r;
        for (const char* m : {"MEN_1_", "MEN_2_", "MEN_3_"})
            r << textsOf(d, QStringLiteral("Gr") + QString::fromLatin1(m) + QString::fromLatin1(veids))
                     .value(bloksNr);
        r << textsOf(d, QStringLiteral("GrKOPA_") + QString::fromLatin1(veids)).value(bloksNr);
        return r;
    }
    int bloksNr(const rep::Document& d, const QString& prece) {
        return int(textsOf(d, "PRECE").indexOf(prece));
    }

    std::unique_ptr<TPrPasutSanemtsIzrakst> forma;
};

// The warehouse's water by months: both kinds of orders, sales approved or not, the February receipt,
// returns from the buyer and to the supplier, and each month's end stock, April's too with only a sale;
// bread has no document in April and still shows its stock there.
TEST_F(PasutSanemtsTests, MonthsOfTheWarehouse) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/special-statistics/golden/pasut_sanemts_izrakst.dump"));
    EXPECT_EQ(textsOf(d, "MEN_1TXT").value(0), QStringLiteral("2.2024"));
    EXPECT_EQ(textsOf(d, "MEN_3TXT").value(0), QStringLiteral("4.2024"));
    EXPECT_EQ(textsOf(d, "MEN_4TXT").value(0), QString());
    const int u = bloksNr(d, QStringLiteral("Ūdens 0,5 l"));
    ASSERT_GE(u, 0);
    EXPECT_EQ(bloks(d, "PAS", u), (QStringList{"40.000", "7.000", "0.000", "47.000"}));
    EXPECT_EQ(bloks(d, "IZR", u), (QStringList{"0.000", "17.000", "1.000", "18.000"}));
    EXPECT_EQ(bloks(d, "SAN", u), (QStringList{"30.000", "0.000", "0.000", "30.000"}));
    EXPECT_EQ(bloks(d, "ATGR", u), (QStringList{"0.000", "4.000", "0.000", "4.000"}));
    // 30 received less 9 sold the year before; 17 sold, one back from the buyer, 3 to the supplier
    // and 4 moved out in March; one sold in April
    EXPECT_EQ(bloks(d, "ATL", u), (QStringList{"21.000", "-2.000", "-3.000", "16.000"}));
    const int m = bloksNr(d, QStringLiteral("Maize"));
    ASSERT_GE(m, 0);
    EXPECT_EQ(bloks(d, "ATL", m), (QStringList{"10.000", "8.000", "8.000", "26.000"}));
    for (const QDate beigas : {QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)})
        EXPECT_EQ(ZovadeAtlikumsProc(z.conn(), nullptr, int(maize), int(nodala), beigas),
                  beigas.month() == 2 ? 10 : 8);
    // the shop's fish and the department's other goods stay out; the summary adds every block
    EXPECT_EQ(bloksNr(d, QStringLiteral("Zivis")), -1);
    EXPECT_EQ(textsOf(d, "KopKOPA_SAN"), QStringList{"40.000"});
}

// The client-group choice restricts what carries a client (orders, sales, returns), not the receipts;
// grouped by goods groups the stock line is 0 throughout.
TEST_F(PasutSanemtsTests, ClientGroupAndGoodsGroups) {
    forma->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"),
                              db::Condition().add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {klGrupas[0]}));
    rep::Document d = testlib::arSesiju(*forma).prepare();
    const int u = bloksNr(d, QStringLiteral("Ūdens 0,5 l"));
    ASSERT_GE(u, 0);
    EXPECT_EQ(bloks(d, "PAS", u), (QStringList{"0.000", "7.000", "0.000", "7.000"}));
    EXPECT_EQ(bloks(d, "IZR", u), (QStringList{"0.000", "10.000", "0.000", "10.000"}));
    EXPECT_EQ(bloks(d, "SAN", u), (QStringList{"30.000", "0.000", "0.000", "30.000"}));
    EXPECT_EQ(bloks(d, "ATGR", u), (QStringList{"0.000", "1.000", "0.000", "1.000"}));

    forma->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), db::Condition());
    forma->UzstaditOpciju(QStringLiteral("Grupesana"), 1);
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/special-statistics/golden/pasut_sanemts_grupas.dump"));
    const int g = bloksNr(d, QStringLiteral("Dzērieni"));
    ASSERT_GE(g, 0);
    EXPECT_EQ(bloks(d, "IZR", g), (QStringList{"0.000", "17.000", "1.000", "18.000"}));
    EXPECT_EQ(textsOf(d, "KopKOPA_ATL"), QStringList{"0.000"});
    EXPECT_EQ(textsOf(d, "ARTIKULS").value(g), QStringLiteral(" "));
}

// The hub refuses a period over twelve calendar months with its message and no report; twelve whole
// months pass, and the tab hands its department by key and its grouping.
TEST_F(SpecStatistikaTests, OrderedByMonthsChecksThePeriod) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    h->Lappuses->setCurrentWidget(h->TabSheet2);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    TAtlaseAtsk* a = h->TabasAtlase(2);
    a->NodaluNosacijumi(AtlasesIzvele{{veikals, nodala}, false, QStringLiteral("Veikals Cēsis, Noliktava")});
    struct Gadijums {
        QDate no, lidz;
        bool atteikts;
    } const gadijumi[] = {{QDate(2024, 1, 1), QDate(2024, 12, 31), false},
                          {QDate(2024, 1, 15), QDate(2025, 1, 10), true},
                          {QDate(2024, 3, 31), QDate(2024, 3, 1), false}};
    int skatits = 0;
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.no.toString().toStdString());
        klerks.clearShown();
        h->DatumsNo->setDate(g.no);
        h->DatumsLidz->setDate(g.lidz);
        klerks.on(h).press(QStringLiteral("btPrintPasutRealizSanemts"));
        if (g.atteikts) {
            EXPECT_EQ(klerks.shown(),
                      QStringList{QStringLiteral("Periods nedrīkst pārsniegt 12 mēnešus !!!")});
            continue;
        }
        EXPECT_EQ(klerks.shown(), QStringList());
        IerakstosaForma* f = forma(QStringLiteral("PrPasutSanemtsIzrakst"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->skatits, ++skatits);
        EXPECT_EQ(f->opcijas["AtlikumaNodala"], QVariant(int(veikals)));
        EXPECT_EQ(f->nosacijumi["NodaluWhere"],
                  QStringLiteral("ISNODALA IN (%1, %2)").arg(veikals).arg(nodala));
        EXPECT_EQ(f->opcijas["Grupesana"], QVariant(0));
        EXPECT_EQ(f->virsraksts,
                  QStringLiteral("PASŪTĪTS, REALIZĒTS, SAŅEMTS MĒNEŠU GRIEZUMĀ %1-%2 (grupejot par "
                                 "precēm) ")
                      .arg(g.no.toString(QStringLiteral("dd.MM.yyyy")),
                           g.lidz.toString(QStringLiteral("dd.MM.yyyy"))));
    }
    // a user who may see only the shop and chose nothing: the shop's stock
    z.dati.LietotajaNodalas = QString::number(veikals);
    a->IestatitLietotajaNodalas();
    a->NodaluNosacijumi(AtlasesIzvele{});
    h->DatumsNo->setDate(marts1);
    h->DatumsLidz->setDate(marts31);
    klerks.on(h).press(QStringLiteral("btPrintPasutRealizSanemts"));
    IerakstosaForma* f = forma(QStringLiteral("PrPasutSanemtsIzrakst"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->opcijas["AtlikumaNodala"], QVariant(int(veikals)));
    EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = %1").arg(veikals));
    z.dati.LietotajaNodalas.clear();
}

} // namespace
