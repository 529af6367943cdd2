#include "tests/reports/special-statistics/PlanosanasFixture.h"
#include "tests/reports/special-statistics/SpecStatistikaFixture.h"

#include "common/stock/Atlikumi.h"
#include "reports/special-statistics/PrApgrPrGrupNodalamForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <memory>

namespace {

// The file byte for byte against a golden file of the source tree (written anew with
// ZOVADE_UPDATE_GOLDEN=1).
::testing::AssertionResult baitiKaZeltaFails(const QByteArray& baiti, const char* cels) {
    QFile f(testlib::sourceDir() + QLatin1Char('/') + QString::fromLatin1(cels));
    if (qEnvironmentVariable("ZOVADE_UPDATE_GOLDEN") == QLatin1String("1")) {
        if (!f.open(QIODevice::WriteOnly) || f.write(baiti) != baiti.size())
            return ::testing::AssertionFailure() << "cannot write " << cels;
        return ::testing::AssertionSuccess();
    }
    if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "no golden file " << cels;
    const QByteArray zelta = f.readAll();
    if (zelta == baiti) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from " << cels << ":\n" << baiti.toStdString();
}

class ApgrNodalamTests : public PlanosanasTests {
protected:
    void SetUp() override {
        PlanosanasTests::SetUp();
        forma = std::make_unique<TPrApgrPrGrupNodalam>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        nodalas({nodala, veikals});
        forma->UzstaditVirsrakstu(QStringLiteral("APGROZĪJUMS PAR PRECĒM/PREČU GRUPĀM PA NODAĻĀM/NOLIKTAVĀM "
                                                 "daudzuma izteiksmē  PAR PERIODU 01.03.2024-31.03.2024"));
    }
    void nodalas(std::vector<db::Value> k) {
        const auto c = [&](const char* kolonna) {
            return k.empty() ? db::Condition()
                             : db::Condition().add(QString::fromLatin1(kolonna), db::Op::In, k);
        };
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), c("ISNODALA"));
        forma->UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), c("ISNODALAUZ"));
        forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), c("ISN"));
    }
    QStringList bloks(const rep::Document& d, const QString& prece, int kolonna) {
        const int i = int(textsOf(d, "PRECE").indexOf(prece));
        QStringList r;
        for (const char* s : {"Atlik_", "Sanemts_", "Atgriezts_", "REALIZ_", "AtlikBeigas_"})
            r << textsOf(d, QString::fromLatin1(s) + QString::number(kolonna)).value(i);
        return r;
    }
    QByteArray teksts() {
        QFile f(dir.file(TPrApgrPrGrupNodalam::TekstaFails));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    std::unique_ptr<TPrApgrPrGrupNodalam> forma;
};

// The warehouse and the shop in quantities: the opening balance at the close of February, March's
// receipts, returns both ways and sales, and the closing balance; the shop's water has nothing and is
// not printed, but each goods item has its fixed-width line in the text file.
TEST_F(ApgrNodalamTests, QuantitiesAndTheTextFile) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/apgr_nodalam.dump"));
    EXPECT_EQ(textsOf(d, "MEN_1TXT").value(0), QStringLiteral("Noliktava Rīga"));
    EXPECT_EQ(textsOf(d, "MEN_2TXT").value(0), QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(textsOf(d, "MEN_3TXT").value(0), QStringLiteral("-"));
    const QString u = QStringLiteral("Ūdens 0,5 l");
    // 30 received less 9 sold a year before; one back from the buyer and 3 to the supplier
    EXPECT_EQ(bloks(d, u, 1), (QStringList{"21.000", "0.000", "4.000", "17.000", "0.000"}));
    EXPECT_EQ(bloks(d, QStringLiteral("Maize"), 1),
              (QStringList{"10.000", "0.000", "1.000", "3.000", "6.000"}));
    EXPECT_EQ(bloks(d, QStringLiteral("Maize"), 2),
              (QStringList{"0.000", "0.000", "0.000", "7.000", "-7.000"}));
    EXPECT_EQ(ZovadeAtlikumsProc(z.conn(), nullptr, int(udens), int(nodala), QDate(2024, 2, 29)), 21.0);
    // goods only sold (fish, meat) are not listed
    EXPECT_FALSE(textsOf(d, "PRECE").contains(QStringLiteral("Zivis")));
    EXPECT_EQ(textsOf(d, "KopREALIZ_1"), QStringList{"20.000"});
    EXPECT_EQ(textsOf(d, "GrAtlikBeigas_2"), (QStringList{"0.000", "-7.000"}));
    EXPECT_TRUE(baitiKaZeltaFails(teksts(), "tests/reports/special-statistics/golden/AtlikumiRealizets.txt"));
    const QList<QByteArray> rindas = teksts().split('\n');
    ASSERT_EQ(rindas.size(), 3);
    EXPECT_EQ(rindas[0].size(), 313 + 1); // and its CR
}

// In sale prices with VAT the opening balance takes the price of the latest document before the period
// (the February receipt at 2.00) and the returns stay in quantity; by goods groups only the group
// footers and the summary print, and the file still has a line per goods item.
TEST_F(ApgrNodalamTests, SalePricesAndGroupsOnly) {
    forma->UzstaditOpciju(QStringLiteral("SummasDaudzums"), 2);
    forma->UzstaditOpciju(QStringLiteral("Detalizacija"), 1);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                       "tests/reports/special-statistics/golden/apgr_nodalam_pard.dump"));
    EXPECT_EQ(textsOf(d, "Atlik_1"), QStringList());
    EXPECT_EQ(textsOf(d, "GRUPA"), (QStringList{"Dzērieni", "Maize"}));
    EXPECT_EQ(textsOf(d, "GrAtlik_1").value(0), QStringLiteral("42.000"));
    EXPECT_EQ(textsOf(d, "GrREALIZ_1").value(0), QStringLiteral("20.570"));
    EXPECT_EQ(textsOf(d, "GrAtgriezts_1").value(0), QStringLiteral("4.000"));
    EXPECT_EQ(textsOf(d, "GrAtlikBeigas_1").value(0), QStringLiteral("17.430"));
    EXPECT_EQ(teksts().count('\n'), 2);

    // in purchase prices without VAT: the receipt's 1.20 for the opening balance, the sales at cost
    forma->UzstaditOpciju(QStringLiteral("SummasDaudzums"), 1);
    forma->UzstaditOpciju(QStringLiteral("Detalizacija"), 0);
    const rep::Document i = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(i),
                                       "tests/reports/special-statistics/golden/apgr_nodalam_iep.dump"));
    EXPECT_EQ(bloks(i, QStringLiteral("Ūdens 0,5 l"), 1),
              (QStringList{"25.200", "0.000", "4.000", "10.200", "11.000"}));

    // the shop alone: its bread, moved in water and counted bread, each part bound to its department
    nodalas({veikals});
    forma->UzstaditOpciju(QStringLiteral("SummasDaudzums"), 0);
    forma->UzstaditOpciju(QStringLiteral("Detalizacija"), 0);
    const rep::Document v = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(bloks(v, QStringLiteral("Maize"), 1),
              (QStringList{"0.000", "0.000", "0.000", "7.000", "-7.000"}));
    EXPECT_EQ(textsOf(v, "MEN_1TXT").value(0), QStringLiteral("Veikals Cēsis"));
    EXPECT_EQ(teksts().count('\n'), 2);
}

// Columns by name, at most ten, never a storage place; a department chosen that no row reaches
// leaves every figure empty, and no row prints while the file keeps its lines.
TEST_F(ApgrNodalamTests, DepartmentColumns) {
    std::vector<db::Value> visas;
    {
        db::SaveScope save(z.conn());
        for (int i = 0; i < 11; ++i)
            visas.emplace_back(
                ins(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Filiāle %1') RETURNING ISN")
                        .arg(i, 2, 10, QLatin1Char('0'))));
        visas.emplace_back(
            ins("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Aaa plaukts', 'T') RETURNING ISN"));
        save.commit();
    }
    nodalas(visas);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(forma->KolonnuNodalas[0], visas[0].toInt64());
    EXPECT_EQ(forma->KolonnuNodalas[9], visas[9].toInt64());
    EXPECT_EQ(forma->QuickRep1.element(QStringLiteral("MEN_10TXT"))->caption, QStringLiteral("Filiāle 09"));
    EXPECT_EQ(textsOf(d, "PRECE"), QStringList());
    EXPECT_EQ(teksts(), QByteArray());
}

// The purchase-price kind is refused to a user who may see no purchase prices; the quantity kind is
// not, and the title names the kind and the period.
TEST_F(SpecStatistikaTests, DepartmentTurnoverRights) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    h->Lappuses->setCurrentWidget(h->TabSheet8);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    z.dati.NERADITIEPCENU = true;
    izvelet(h->rdApgrSummasDaudzums, 1);
    klerks.on(h).press(QStringLiteral("btApgrozZovadeGrupasNodalas"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!")});
    EXPECT_EQ(forma(QStringLiteral("PrApgrPrGrupNodalam")), nullptr);
    izvelet(h->rdApgrSummasDaudzums, 0);
    klerks.on(h).press(QStringLiteral("btApgrozZovadeGrupasNodalas"));
    z.dati.NERADITIEPCENU = false;
    IerakstosaForma* f = forma(QStringLiteral("PrApgrPrGrupNodalam"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts,
              QStringLiteral("APGROZĪJUMS PAR PRECĒM/PREČU GRUPĀM PA NODAĻĀM/NOLIKTAVĀM daudzuma "
                             "izteiksmē  PAR PERIODU 01.03.2024-31.03.2024"));
    EXPECT_EQ(f->opcijas["SummasDaudzums"], QVariant(0));
    for (const char* n : {"NodaluWhere", "NodaluUzWhere", "NodaluIsnWhere"})
        EXPECT_EQ(f->nosacijumi.count(QString::fromLatin1(n)), 1u) << n;
}

} // namespace
