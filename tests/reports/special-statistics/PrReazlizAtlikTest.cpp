#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"
#include "reports/special-statistics/PrReazlizAtlikForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>
#include <optional>

namespace {

class ReazlizAtlikTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        forma = std::make_unique<TPrReazlizAtlik>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(
            QStringLiteral("REALIZĀCIJA UN ATLIKUMI PAR PREČU GRUPĀM 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        KrajumuTests::TearDown();
    }
    std::unique_ptr<TPrReazlizAtlik> forma;
};

// Every goods group, also one without goods (zeros and an empty markup); water's sales at purchase and
// sale prices without VAT, its end stock at the last receipt's price in the warehouse (the storage
// place never counts); bread never received has a sale-price stock value only.
TEST_F(ReazlizAtlikTests, SalesAndStockByGroups) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/realiz_atlik.dump"));
    const QStringList grupas = textsOf(d, "GNOS");
    ASSERT_EQ(grupas.size(), 9); // with the schema's own "Nav noteikts"
    EXPECT_EQ(grupas[0], QStringLiteral("Aaa tukša"));
    EXPECT_EQ(textsOf(d, "RealizUzcenojums")[0], QString());
    ASSERT_EQ(grupas[2], QStringLiteral("Dzērieni"));
    // water 17 sold at 0.60 and 1.00; -1 left at 1.20
    EXPECT_EQ(textsOf(d, "RealizIep")[2], QStringLiteral("10.20"));
    EXPECT_EQ(textsOf(d, "RealizRealiz")[2], QStringLiteral("17.00"));
    EXPECT_EQ(textsOf(d, "RealizBrutto")[2], QStringLiteral("6.80"));
    EXPECT_EQ(textsOf(d, "RealizUzcenojums")[2], QStringLiteral("66.67"));
    EXPECT_EQ(textsOf(d, "AtlikIep")[2], QStringLiteral("-1.20"));
    EXPECT_EQ(textsOf(d, "AtlikPard")[2], QStringLiteral("-1.00"));
    ASSERT_EQ(grupas[4], QStringLiteral("Maize"));
    EXPECT_EQ(textsOf(d, "AtlikIep")[4], QStringLiteral("0.00"));
    EXPECT_NE(textsOf(d, "AtlikPard")[4], QStringLiteral("0.00"));
}

// With returns the water given back comes off at its own prices; a user without purchase prices sees
// "---" in both purchase columns, the gross profit and the markup and their totals, the rest as computed.
TEST_F(ReazlizAtlikTests, ReturnsAndHiddenPurchasePrices) {
    forma->UzstaditOpciju(QStringLiteral("NemtVeraAtgr"), true);
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "RealizIep")[2], QStringLiteral("9.60"));
    EXPECT_EQ(textsOf(d, "RealizRealiz")[2], QStringLiteral("16.00"));
    EXPECT_EQ(textsOf(d, "QRLabel12"), QStringList{"Ņemt vērā atgriešanu"});

    // the gross profit and markup beside the sales would give the purchase sums away
    const rep::Document redzams = d;
    z.dati.NERADITIEPCENU = true;
    d = testlib::arSesiju(*forma).prepare();
    for (const char* e : {"RealizIep", "AtlikIep", "RealizBrutto", "RealizUzcenojums", "KopRealizIep",
                          "KopAtlikIep", "KopRealizBrutto", "KopRealizUzcenojums"}) {
        ASSERT_FALSE(textsOf(d, e).isEmpty()) << e;
        for (const QString& t : textsOf(d, e))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    }
    for (const char* e : {"RealizRealiz", "AtlikPard", "KopRealizRealiz", "KopAtlikPard"})
        EXPECT_EQ(textsOf(d, e), textsOf(redzams, e)) << e;
}

// The department choice limits the sales by the document's department and the stock by the department
// rows; the goods choice limits the lines and the stock goods.
TEST_F(ReazlizAtlikTests, DepartmentAndGoodsChoices) {
    db::Condition nod, nodIsn, pr, prIsn;
    nod.add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    nodIsn.add(QStringLiteral("ISN"), db::Op::Equal, {veikals});
    pr.add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize});
    prIsn.add(QStringLiteral("N_KLPREC.ISN"), db::Op::Equal, {maize});
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nod);
    forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), nodIsn);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), pr);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuIsnWhere"), prIsn);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // bread in the shop: 4 × 2.50 of the base and 3 × 2.00 to the nameless group; 7 gone at 2.00
    EXPECT_EQ(textsOf(d, "KopRealizRealiz"), QStringList{"16.00"});
    EXPECT_EQ(textsOf(d, "KopAtlikPard"), QStringList{"-14.00"});
    EXPECT_EQ(textsOf(d, "KopRealizIep"), QStringList{"8.40"});
}

// The purchase value of the stock, read for each department at once, is what the last purchase price
// of each goods item in that department gives one lookup at a time: of two receipts on one day the
// newer line, a receipt with a price adjustment, one after the day asked for, a transfer in newer than
// the department's last receipt (its price counts) and goods given back by a buyer.
TEST_F(ReazlizAtlikTests, StockAtTheLatestReceiptOfEachDepartment) {
    {
        db::SaveScope save(z.conn());
        sanemsana("02.03.2024", maize, 5, 1.10);
        sanemsana("02.03.2024", maize, 3, 1.30);
        sanemsana("10.04.2024", piens, 2, 0.90);
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                               "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'S-V', '03.03.2024', "
                               "'03.03.2024', 'F') RETURNING ISN")
                    .arg(veikals)
                    .arg(klients));
        exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) "
                            "VALUES (%1, %2, 6, 4.00, 10, 21)")
                 .arg(pz)
                 .arg(zivis));
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) "
                               "VALUES ('20.03.2024', 'PV-1', %1, %2) RETURNING ISN")
                    .arg(nodala)
                    .arg(veikals));
        for (const qint64 prece : {udens, maize})
            exec(QStringLiteral(
                     "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 2, 9.99)")
                     .arg(p)
                     .arg(prece));
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                               "VALUES ('22.03.2024', 'A-V', %1, %2, 2) RETURNING ISN")
                    .arg(klienti[2])
                    .arg(veikals));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA) "
                            "VALUES (%1, %2, 1, 5.00, 4.00)")
                 .arg(a)
                 .arg(zivis));
        save.commit();
    }
    const qint64 visas[7] = {udens, maize, koks, tara, piens, gala, zivis};
    // the one lookup of a goods item's last purchase price in a department, whatever the date
    const auto viena = [&](qint64 prece, qint64 nod) -> std::optional<double> {
        const double c =
            PedejaIepirkumaCena(z.conn(), int(prece), int(nod), QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                QStringLiteral("CENA"), QDate(9999, 12, 30));
        if (c != 0) return c;
        return std::nullopt;
    };
    for (const qint64 nod : {nodala, veikals}) {
        const std::unordered_map<qint64, double> cenas =
            NodalasPedejasSanemsanasCenas(z.conn(), nullptr, nod);
        for (const qint64 prece : visas) {
            const auto v = viena(prece, nod);
            const auto c = cenas.find(prece);
            ASSERT_EQ(c != cenas.end(), v.has_value()) << nod << " " << prece;
            if (v) EXPECT_DOUBLE_EQ(c->second, *v) << nod << " " << prece;
        }
    }
    const auto cenas = NodalasPedejasSanemsanasCenas(z.conn(), nullptr, nodala);
    EXPECT_DOUBLE_EQ(cenas.at(maize), 1.30);
    EXPECT_DOUBLE_EQ(cenas.at(piens), 0.90);
    EXPECT_DOUBLE_EQ(NodalasPedejasSanemsanasCenas(z.conn(), nullptr, veikals).at(zivis), 4.40);
    // a shop that got the water only by transfer values it at the transfer's price, not at nothing
    EXPECT_DOUBLE_EQ(NodalasPedejasSanemsanasCenas(z.conn(), nullptr, veikals).at(udens), 9.99);

    for (const QDate& d : {marts31, QDate(2024, 3, 14)}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const std::map<qint64, GrupasAtlikums> a = GrupuAtlikumi(z.conn(), nullptr, d, {}, {});
        for (int i = 0; i < 7; ++i) {
            double daudzums = 0, iepirkums = 0;
            for (const qint64 nod : {nodala, veikals}) {
                const double q = ZovadeAtlikumsProc(z.conn(), nullptr, int(visas[i]), int(nod), d);
                daudzums += q;
                if (const auto v = viena(visas[i], nod)) iepirkums += q * *v;
            }
            const auto r = a.find(prGrupas_[size_t(i)]);
            const GrupasAtlikums g = r != a.end() ? r->second : GrupasAtlikums{};
            EXPECT_NEAR(g.daudzums, daudzums, 1e-9) << i;
            EXPECT_NEAR(g.iepSumma, iepirkums, 1e-9) << i;
        }
    }
}

} // namespace
