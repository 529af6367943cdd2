#include "tests/reports/special-statistics/PlanosanasFixture.h"
#include "tests/reports/special-statistics/SpecStatistikaFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/special-statistics/PrSagadePlanosanaForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class SagadePlanosanaTests : public PlanosanasTests {
protected:
    void SetUp() override {
        PlanosanasTests::SetUp();
        forma = std::make_unique<TPrSagadePlanosana>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditOpciju(QStringLiteral("CentralaNodala"), int(nodala));
        izveletNodalas({nodala, veikals});
        forma->UzstaditVirsrakstu(QStringLiteral("SAGĀDES PLĀNOŠANAS ATSKAITE 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        PlanosanasTests::TearDown();
    }
    void izveletNodalas(std::vector<db::Value> nodalas) {
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, nodalas));
        forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"),
                                  db::Condition().add(QStringLiteral("ISN"), db::Op::In, nodalas));
    }
    // The footer's texts of one goods item's line, by element.
    QString lauks(const rep::Document& d, const QString& prece, const char* elements) {
        return textsOf(d, QString::fromLatin1(elements)).value(int(textsOf(d, "PRECE").indexOf(prece)));
    }
    office::SheetTable lapa() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("SagadePlanosana.XLSX")), lapas));
        return lapas.value(0);
    }
    static QVariant suna(const office::SheetTable& t, int rinda, const char* kolonna) {
        return t.rows.value(rinda).value(t.fieldIndex(QString::fromLatin1(kolonna)));
    }

    std::unique_ptr<TPrSagadePlanosana> forma;
};

// The warehouse as the central department and also chosen with the shop: water has three rows (central,
// chosen warehouse, chosen shop) and one line with its sales, central value, the chosen stock at sale
// price 1 and its last delivery; fish, only in the shop and never delivered, shows no date, in the
// workbook too, whose lines are the printed ones.
TEST_F(SagadePlanosanaTests, CentralAndChosenDepartments) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/special-statistics/golden/sagade_planosana.dump"));
    EXPECT_EQ(textsOf(d, "shAtl1").value(0), QStringLiteral("Atl. Noliktava Rīga"));
    const QString u = QStringLiteral("Ūdens 0,5 l");
    // 17 sold in the warehouse at 0.60; -2 in the warehouse at the receipt's 1.20; -2 + 4 at 1.00
    EXPECT_EQ(lauks(d, u, "PardDaudzums"), QStringLiteral("17.00"));
    EXPECT_EQ(lauks(d, u, "PardSumma"), QStringLiteral("10.20"));
    EXPECT_EQ(lauks(d, u, "Atlik1Daudz"), QStringLiteral("-2.00"));
    EXPECT_EQ(lauks(d, u, "Atlik1Summa"), QStringLiteral("-2.40"));
    EXPECT_EQ(lauks(d, u, "AtlikDaudzums"), QStringLiteral("2.00"));
    EXPECT_EQ(lauks(d, u, "AtlikSumma"), QStringLiteral("2.00"));
    EXPECT_EQ(lauks(d, u, "PedPiegade"), QStringLiteral("20.02.2024"));
    EXPECT_EQ(lauks(d, QStringLiteral("Maize"), "PedPiegade"), QStringLiteral("29.02.2024"));
    EXPECT_EQ(lauks(d, QStringLiteral("Zivis"), "PedPiegade"), QString());
    EXPECT_EQ(lauks(d, QStringLiteral("Zivis"), "Atlik1Daudz"), QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "PRECE").count(u), 1);

    const office::SheetTable t = lapa();
    const QStringList preces = textsOf(d, "PRECE");
    ASSERT_EQ(t.rows.size(), preces.size());
    for (int i = 0; i < preces.size(); ++i) {
        EXPECT_EQ(suna(t, i, "PRECE").toString(), preces[i]);
        EXPECT_NEAR(suna(t, i, "ATLIKSUMMA").toDouble(), textsOf(d, "AtlikSumma")[i].toDouble(), 0.005);
        EXPECT_EQ(suna(t, i, "PEDPIEGAD").toString(), textsOf(d, "PedPiegade")[i]);
    }
    EXPECT_EQ(suna(t, int(preces.indexOf(u)), "PARDSUMMA").toDouble(), 10.2);
}

// What hides and what stays per flag: a user who may see no purchase prices gets "---" in the purchase
// valued columns and their totals and empty cells in the workbook; the stock at sale price stays.
TEST_F(SagadePlanosanaTests, PurchasePricesHidden) {
    z.dati.NERADITIEPCENU = true;
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    for (const char* e : {"PardSumma", "Atlik1Summa", "KopPardSumma", "KopAtlik1Summa"})
        for (const QString& t : textsOf(d, QString::fromLatin1(e)))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    EXPECT_NE(textsOf(d, "KopAtlikSumma").value(0), QStringLiteral("---"));
    const office::SheetTable t = lapa();
    ASSERT_FALSE(t.rows.isEmpty());
    for (int i = 0; i < t.rows.size(); ++i) {
        EXPECT_FALSE(suna(t, i, "PARDSUMMA").isValid());
        EXPECT_FALSE(suna(t, i, "ATLIK1SUMM").isValid());
        EXPECT_TRUE(suna(t, i, "ATLIKSUMMA").isValid());
    }
}

// Only the shop chosen: water's only delivery went to the warehouse, so its line has no date, and the
// warehouse's sales are not the shop's; the inactive-only choice lists what is marked inactive.
TEST_F(SagadePlanosanaTests, ShopChosenAndInactiveOnly) {
    izveletNodalas({veikals});
    rep::Document d = testlib::arSesiju(*forma).prepare();
    const QString u = QStringLiteral("Ūdens 0,5 l");
    EXPECT_EQ(lauks(d, u, "PedPiegade"), QString());
    EXPECT_EQ(lauks(d, u, "PardDaudzums"), QStringLiteral("0.00"));
    EXPECT_EQ(lauks(d, QStringLiteral("Maize"), "PardDaudzums"), QStringLiteral("7.00"));
    EXPECT_EQ(lauks(d, QStringLiteral("Maize"), "AtlikDaudzums"), QStringLiteral("5.00"));

    saglabat(QStringLiteral("UPDATE N_KLPREC SET NEAKTIVA = 'T' WHERE ISN = %1").arg(maize));
    forma->UzstaditOpciju(QStringLiteral("TikaiNeaktivas"), true);
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), QStringList{"Maize"});
}

// The tab refuses to start without a department and hands the central one from its lookup box.
TEST_F(SpecStatistikaTests, PlanningNeedsADepartment) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabSagadePlanosana);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    klerks.on(h).press(QStringLiteral("btSagadePlanosana"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Jāatlasa vismaz viena nodaļa !!!")});
    EXPECT_EQ(forma(QStringLiteral("PrSagadePlanosana")), nullptr);

    klerks.clearShown();
    h->TabasAtlase(3)->NodaluNosacijumi(AtlasesIzvele{{veikals}, false, QStringLiteral("Veikals Cēsis")});
    IestatitLookupAtslegu(h->cmbSagadePlanNodala, int(nodala));
    h->chkSagadePlan->setChecked(true);
    klerks.on(h).press(QStringLiteral("btSagadePlanosana"));
    EXPECT_EQ(klerks.shown(), QStringList());
    IerakstosaForma* f = forma(QStringLiteral("PrSagadePlanosana"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->skatits, 1);
    EXPECT_EQ(f->opcijas["CentralaNodala"], QVariant(int(nodala)));
    EXPECT_EQ(f->opcijas["TikaiNeaktivas"], QVariant(true));
    EXPECT_EQ(f->nosacijumi["NodaluIsnWhere"], QStringLiteral("ISN = %1").arg(veikals));
    EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(f->virsraksts, QStringLiteral("SAGĀDES PLĀNOŠANAS ATSKAITE 01.03.2024-31.03.2024"));
}

} // namespace
