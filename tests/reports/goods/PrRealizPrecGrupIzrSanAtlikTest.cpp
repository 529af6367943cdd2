#include "tests/reports/goods/RealizFixture.h"

#include "common/output/Excelexport.h"
#include "reports/goods/PrRealizPrecGrupIzrSanAtlikForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// Receipts in the warehouse: bread before the period and water in it; a receiving waybill dated in
// February but received in March; an unapproved receipt; a return to the supplier, which never counts.
class IzrSanAtlikTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        sanemsana("20.02.2024", maize, 10);
        sanemsana("05.03.2024", udens, 20);
        const qint64 velu = sanemsana("20.03.2024", udens, 4);
        saglabat(
            QStringLiteral("UPDATE O_PAVADZ SET DAT_PAVADZ = '28.02.2024', NELEGALIZ = 'T' WHERE ISN = %1")
                .arg(velu));
        const qint64 piegadatajam =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('13.03.2024', 'A-2', %1, %2, 1) RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        saglabat(
            QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 3, 1)")
                .arg(piegadatajam)
                .arg(udens));
        forma = new TPrRealizPrecGrupIzrSanAtlik(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, QDate(2024, 4, 30));
        forma->UzstaditVirsrakstu(QStringLiteral("SAŅEMTS, REALIZĒTS UN ATLIKUMI 01.03.2024 - 30.04.2024"));
        nodalas({nodala});
    }
    void TearDown() override { delete forma; }

    void nodalas(const std::vector<qint64>& n) {
        QVariantList v;
        std::vector<db::Value> k;
        for (qint64 x : n) {
            v << x;
            k.push_back(x);
        }
        forma->UzstaditOpciju(QStringLiteral("IezimetasNodalas"), v);
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, k));
    }
    // "name [opening/closing] S: received months … R: sold months …", zero months left out.
    static QStringList rindas(const rep::Document& d, const char* josla = "Pr") {
        const QString p = QString::fromLatin1(josla);
        const QStringList nosaukumi = textsOf(d, p == "Pr" ? "Nosaukums" : "KopaGrupaiTeksts");
        const QStringList sak = textsOf(d, p == "Pr" ? "SakAtlik" : "GrSakAtlik");
        const QStringList beig = textsOf(d, p == "Pr" ? "BeigAtlik" : "GrBeigAtlik");
        QStringList r;
        for (int i = 0; i < nosaukumi.size(); ++i) {
            QString s = nosaukumi[i] + QStringLiteral(" [%1/%2]").arg(sak.value(i), beig.value(i));
            for (const char* veids : {"SAN_", "MEN_"}) {
                s += QLatin1Char(' ') + QLatin1String(veids).left(1) + QLatin1Char(':');
                for (int k = 1; k <= 10; ++k) {
                    const QString v = textsOf(d, p + QLatin1String(veids) + QString::number(k)).value(i);
                    if (v != QLatin1String("0.00")) s += QStringLiteral(" %1=%2").arg(k).arg(v);
                }
            }
            r << s;
        }
        return r;
    }
    TPrRealizPrecGrupIzrSanAtlik* forma = nullptr;
};

TEST_F(IzrSanAtlikTests, GoodsLinesOfOneDepartmentWithBalances) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "MEN_1TXT"), QStringList{"3.2024"});
    EXPECT_EQ(textsOf(d, "MEN_3TXT"), QStringList{""});
    // bread: -3 in July, +10 in February; water: received in March (also the late one), 5 sold in
    // March, 1 on 01.04, 3 returned to the supplier
    EXPECT_EQ(rindas(d), (QStringList{"M-1 Maize [7.00/6.00] S: M: 1=2.00",
                                      "A-1 Ūdens 0,5 l [0.00/15.00] S: 1=24.00 M: 1=5.00 2=1.00"}));
    EXPECT_EQ(textsOf(d, "KopSAN_1"), QStringList{"24.00"});
    EXPECT_EQ(textsOf(d, "KopKOPA"), QStringList{"8.00"});
    EXPECT_TRUE(textsOf(d, "GrupaTeksts").isEmpty());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/realiz_izr_san_atlik.dump"));
    EXPECT_EQ(forma->Vaicajums().count(QStringLiteral("ISNODALA = :NOD")), 2); // sales and receipts

    // returns from buyers lower the sales; approval choices keep each part's own documents
    forma->UzstaditOpciju(QStringLiteral("NemtAtgriesanu"), true);
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()).first(), "M-1 Maize [7.00/6.00] S: M: 1=1.00");
    forma->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              QStringList{"A-1 Ūdens 0,5 l [0.00/15.00] S: 1=4.00 M:"});
    forma->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              (QStringList{"M-1 Maize [7.00/6.00] S: M: 1=1.00",
                           "A-1 Ūdens 0,5 l [0.00/15.00] S: 1=20.00 M: 1=5.00 2=1.00"}));
}

// A receipt saved at another workstation while the report runs is in neither its months nor its
// balances: the balances are read in the run's snapshot, so the closing one still follows from the
// opening and the movements printed beside it.
TEST_F(IzrSanAtlikTests, BalancesOfTheRunsSnapshot) {
    const auto cits = z.tdb.connect();
    bool saglabats = false;
    const auto aprekins = forma->ReportSQL.onCalcFields;
    forma->ReportSQL.onCalcFields = [&](db::DataSet& ds) {
        if (!saglabats) {
            saglabats = true;
            db::SaveScope s(*cits);
            const qint64 pz = db::scalar<qint64>(
                *cits,
                QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                               "NELEGALIZ) VALUES (:N, :K, 'S-CITS', '10.03.2024', '10.03.2024', 'F') "
                               "RETURNING ISN"),
                {{"N", nodala}, {"K", klients}}, qint64(0), &cits->shared());
            db::Query q(
                *cits,
                QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                               "PARD_CENA) VALUES (:PZ, :P, 100, 1.20, 0, 21, 2.00)"));
            q.setParam(u"PZ", pz);
            q.setParam(u"P", udens);
            q.exec();
            s.commit();
        }
        aprekins(ds);
    };
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(saglabats);
    EXPECT_EQ(rindas(d), (QStringList{"M-1 Maize [7.00/6.00] S: M: 1=2.00",
                                      "A-1 Ūdens 0,5 l [0.00/15.00] S: 1=24.00 M: 1=5.00 2=1.00"}));
}

TEST_F(IzrSanAtlikTests, DepartmentBlocksGroupSectionsAndGroupLines) {
    // two departments: a block each, the balances of both added
    nodalas({nodala, veikals});
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(forma->Vaicajums().count(QStringLiteral("ISNODALA = :NOD")), 4);
    EXPECT_EQ(rindas(d).first(), "M-1 Maize [7.00/2.00] S: M: 1=6.00");

    // eighteen departments: one block under the department condition
    std::vector<qint64> daudz{nodala, veikals};
    for (int i = 0; i < 16; ++i)
        daudz.push_back(100000 + i);
    nodalas(daudz);
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(forma->Vaicajums().count(QStringLiteral(":NOD")), 0);
    EXPECT_EQ(rindas(d).first(), "M-1 Maize [7.00/2.00] S: M: 1=6.00");

    // goods group sections: each goods item's balance once in the section's line
    nodalas({nodala});
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "GRUPA"), (QStringList{"Dzērieni", "Maizes"}));
    EXPECT_EQ(rindas(d, "Gr"), (QStringList{"Kopā grupai : [0.00/15.00] S: 1=24.00 M: 1=5.00 2=1.00",
                                            "Kopā grupai : [7.00/6.00] S: M: 1=2.00"}));
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/realiz_izr_san_atlik_grupas.dump"));

    // goods group lines: no balances
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 1);
    forma->UzstaditOpciju(QStringLiteral("Grupesana"), 1);
    EXPECT_EQ(
        rindas(testlib::arSesiju(*forma).prepare()),
        (QStringList{"Dzērieni [0.00/0.00] S: 1=24.00 M: 1=5.00 2=1.00", "Maizes [0.00/0.00] S: M: 1=2.00"}));
}

} // namespace
