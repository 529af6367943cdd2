#include "tests/reports/goods/RealizFixture.h"

#include "common/output/Excelexport.h"
#include "reports/goods/PrPrecuPietiekamibaForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The supplier in a client group for water, bread and the packaging; stock in the warehouse (70 water,
// 10 bread) and the shop (7 bread); 3 bread moved from the warehouse to the shop on 28.03, a water
// sale on the end date, packaging sold without stock.
class PietiekamibaTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        const qint64 grupa = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Piegādātāji') RETURNING ISN");
        saglabat(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1 WHERE ISN = %2").arg(grupa).arg(klients));
        saglabat(
            QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1, MIN_PASUT = 12 WHERE ISN IN (%2, %3, %4)")
                .arg(klients)
                .arg(udens)
                .arg(maize)
                .arg(tara));
        for (const auto& [prece, nod, q] : {std::tuple{udens, nodala, 70.0}, std::tuple{maize, nodala, 10.0},
                                            std::tuple{maize, veikals, 7.0}})
            tekosais(prece, nod, q);
        const qint64 parv = ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ) "
                                               "VALUES ('28.03.2024', %1, %2) RETURNING ISN")
                                    .arg(nodala)
                                    .arg(veikals));
        saglabat(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 3)")
                     .arg(parv)
                     .arg(maize));
        db::SaveScope s(z.conn());
        const qint64 beigas = pavadzime("31.03.2024", nodala, pircejs, "F");
        rinda(beigas, udens, 1, 1.00, 0.60);
        rinda(beigas, tara, 2, 0.10, 0.10);
        s.commit();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrPrecuPietiekamiba(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        nodalas({nodala});
        forma->UzstaditVirsrakstu(QStringLiteral("Preču pietiekamības atskaite 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    void nodalas(std::vector<db::Value> n) {
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, n));
        forma->UzstaditNosacijumu(QStringLiteral("NodalaNoWhere"),
                                  db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::In, n));
    }
    // "article stock moved sold sufficiency w3 w2 w1"
    static QStringList rindas(const rep::Document& d) {
        QStringList r;
        const QStringList art = textsOf(d, "ARTIKULS");
        for (int i = 0; i < art.size(); ++i) {
            QStringList s{art[i]};
            for (const char* l : {"ATLIKUMS", "PARV_NO", "IZRAKSTITS", "PIETIEKAMIBA_NEDELAM", "PARVIZRAKST3",
                                  "PARVIZRAKST2", "PARVIZRAKST1"})
                s << textsOf(d, QString::fromLatin1(l)).value(i);
            r << s.join(QLatin1Char(' '));
        }
        return r;
    }
    TPrPrecuPietiekamiba* forma = nullptr;
};

TEST_F(PietiekamibaTests, WeeksOfStockAtThePeriodsRate) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // 30 days: water 70 / (7 × 6 / 30), the end date's sale in no week; bread 10 / (7 × 5 / 30);
    // the packaging without stock rows prints an empty stock and sufficiency
    EXPECT_EQ(rindas(d),
              (QStringList{"A-1 70.000 0.00 6.00 50.00 5.00 0.00 0.00",
                           "M-1 10.000 3.00 2.00 8.57 2.00 0.00 3.00", "T-1  0.00 2.00  0.00 0.00 0.00"}));
    EXPECT_EQ(textsOf(d, "lbIzraksParv1"), QStringList{"Izrakst.+pārviet.no 24.03.2024-30.03.2024 nedēļā"});
    EXPECT_EQ(textsOf(d, "lbIzraksParv3"), QStringList{"Izrakst.+pārviet.no 10.03.2024-16.03.2024 nedēļā"});
    EXPECT_EQ(textsOf(d, "lbDienuSkaits"), QStringList{"Atskaites dienu skiats : 30"});
    EXPECT_TRUE(textsOf(d, "lbTikaiArAtlikumu").isEmpty());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/precu_pietiekamiba.dump"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPrecuPietiekamiba PREČU ABC ATSKAITE")), 1);

    const office::SheetTable t = lapa("PrecuPietiekamiba.XLSX");
    ASSERT_EQ(t.fieldNames.size(), 11);
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[1][7].toString(), "8.57142857142857");
    EXPECT_DOUBLE_EQ(t.rows[1][4].toDouble(), 3);

    // only goods with stock, ordered by sufficiency
    forma->UzstaditOpciju(QStringLiteral("TikaiArAtlikumiem"), true);
    forma->UzstaditOpciju(QStringLiteral("KartosanasSeciba"), 3);
    const rep::Document ar = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(ar, "ARTIKULS"), (QStringList{"M-1", "A-1"}));
    EXPECT_EQ(textsOf(ar, "lbTikaiArAtlikumu"), QStringList{"Tikai zovade ar atlikumu"});
}

TEST_F(PietiekamibaTests, TransfersBetweenChosenDepartmentsShortPeriodsAndOneDay) {
    // the move out of the warehouse counts as outflow; both departments' stock is summed
    nodalas({nodala, veikals});
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("N_KLPREC.ISN"), db::Op::Equal, {maize}));
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              QStringList{"M-1 17.000 3.00 6.00 8.10 6.00 0.00 3.00"});

    // a period shorter than the weeks: the older weeks hold what falls inside it
    forma->UzstaditPeriodu(QDate(2024, 3, 20), marts31);
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              QStringList{"M-1 17.000 3.00 0.00 8.90 0.00 0.00 3.00"});

    // one day: no day count to divide by, an empty sufficiency and no database error
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), {});
    forma->UzstaditPeriodu(marts31, marts31);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(rindas(d).first(), "A-1 70.000 0.00 1.00  0.00 0.00 0.00");
    EXPECT_EQ(textsOf(d, "lbDienuSkaits"), QStringList{"Atskaites dienu skiats : 0"});
    EXPECT_TRUE(zinas.shown.isEmpty());
}

} // namespace
