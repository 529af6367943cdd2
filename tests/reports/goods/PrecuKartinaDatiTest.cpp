#include "tests/reports/goods/KartinasFixture.h"

#include "tests/testlib/KartibasPlans.h"

#include <functional>

namespace {

TEST_F(KartinasTests, EveryKindMovesTheRunningBalanceFromTheDayBefore) {
    const PrecuKartina k = LasitPrecuKartinu(z.conn(), pieprasijums());
    const QStringList gaida{
        "Saņemšana|05.03|10.000||Sāk.atl.=4.000     14.000|A",
        "Pārv. +|08.03|3.000||    17.000|A",
        "Pārv. -|08.03||3.000|    14.000|A",
        "Izrakst.|10.03||2.000|    12.000|A",
        // both counts of the day come after its sale and add up; they replace the counted
        // department's part only, the shop keeps the 3 transferred to it
        "Atlikums|10.03|5.000||     8.000|A",
        "Atlikums|10.03|2.000||    10.000|A",
        "Atgr.+|12.03|1.000||    11.000|A",
        "Izrakst.|15.03||4.000|     7.000|N",
        "Izrakst.|18.03||1.000|     6.000|AN",
        "Izrakst.|18.03||1.000|     5.000|L",
        "Izrakst.|19.03||1.000|     4.000|NL",
        // a line flag of no listed value takes its document's code
        "Izrakst.|19.03||1.000|     3.000|N",
        "Pārcen.|20.03|||     3.000|A",
        // a promotion act shows as approved and, like an order, prints no balance
        "Akcija|21.03||||A",
        "Pasūt.|22.03|6.000|||A",
        "Atgr.-|25.03||1.000|     2.000|A",
    };
    EXPECT_EQ(rindas(k), gaida);
    EXPECT_EQ(k.sql.operacijas, "Visas");
    EXPECT_EQ(k.sql.statuss, "Visas");
    const KartinasKopsummas& t = k.kopsummas;
    EXPECT_EQ((std::vector<double>{t.IevAtlik, t.Sanemts, t.ParvUz, t.ParvNo, t.Izrakst, t.AtgrUz, t.AtgrNo}),
              (std::vector<double>{7, 10, 3, 3, 10, 1, 1}));
    EXPECT_EQ(k.rindas[1].KlientsNodala, "Noliktava Rīga->Veikals Cēsis");
    EXPECT_EQ(k.rindas[2].KlientsNodala, "Noliktava Rīga->Veikals Cēsis");
    EXPECT_EQ(k.rindas[0].NosaukMervieniba, "Maize /kg/");
    // the last purchase price is the receipt's 1.20: opening 4 at the 1st, closing 2 at the 31st
    ASSERT_TRUE(k.sakAtlSumma.has_value());
    EXPECT_NEAR(*k.sakAtlSumma, 4.8, 1e-9);
    EXPECT_NEAR(k.beiguAtlSumma, 2.4, 1e-9);
    EXPECT_EQ(Daudzums10(0), "     0.000");
}

// A receipt line left without its discount by an older import shows its price and values the
// balances at it, as one entered with discount 0 does.
TEST_F(KartinasTests, EmptyDiscountKeepsTheReceiptPrice) {
    exec(QStringLiteral("UPDATE O_PRECE SET ATLAIDE = NULL"));
    const PrecuKartina k = LasitPrecuKartinu(z.conn(), pieprasijums());
    ASSERT_FALSE(k.rindas.empty());
    EXPECT_EQ(k.rindas[0].OperacijaTXT, "Saņemšana");
    EXPECT_NEAR(k.rindas[0].IepCena, 1.2, 1e-9);
    ASSERT_TRUE(k.sakAtlSumma.has_value());
    EXPECT_NEAR(*k.sakAtlSumma, 4.8, 1e-9);
    // closing 2 of both departments (the shop keeps its 3 past the count)
    EXPECT_NEAR(k.beiguAtlSumma, 2.4, 1e-9);
}

TEST_F(KartinasTests, ChoicesPickTheKindsAndTheirCaptions) {
    struct Gadijums {
        const char* nosaukums;
        std::function<void(KartinasPieprasijums&)> iestatit;
        QStringList veidi;
        const char* operacijas;
    } const gadijumi[] = {
        {"by kind",
         [](KartinasPieprasijums& p) { p.Kartosana = 1; },
         {"Saņemšana", "Pārv. +", "Atgr.+", "Pārcen.", "Izrakst.", "Izrakst.", "Izrakst.", "Izrakst.",
          "Izrakst.", "Izrakst.", "Pārv. -", "Atgr.-", "Atlikums", "Atlikums", "Pasūt.", "Akcija"},
         "Visas"},
        {"approved only",
         [](KartinasPieprasijums& p) { p.Apstiprinasana = 1; },
         {"Saņemšana", "Pārv. +", "Pārv. -", "Izrakst.", "Atlikums", "Atlikums", "Atgr.+", "Izrakst.",
          "Izrakst.", "Pārcen.", "Pasūt.", "Atgr.-"},
         "Visas"},
        // the unapproved promotion act is listed, printed as approved
        {"unapproved only",
         [](KartinasPieprasijums& p) { p.Apstiprinasana = 2; },
         {"Izrakst.", "Izrakst.", "Izrakst.", "Akcija"},
         "Visas"},
        {"receipts only",
         [](KartinasPieprasijums& p) { p.Operacijas = 1; },
         {"Saņemšana"},
         "Tikai saņemšana Bez atlikumiem un pārvietošanas"},
        {"sales only",
         [](KartinasPieprasijums& p) { p.Operacijas = 2; },
         {"Izrakst.", "Izrakst.", "Izrakst.", "Izrakst.", "Izrakst.", "Izrakst."},
         "Tikai izrakstīšana Bez atlikumiem un pārvietošanas"},
        {"all but orders",
         [](KartinasPieprasijums& p) { p.Operacijas = 3; },
         {"Saņemšana", "Pārv. +", "Pārv. -", "Izrakst.", "Atlikums", "Atlikums", "Atgr.+", "Izrakst.",
          "Izrakst.", "Izrakst.", "Izrakst.", "Izrakst.", "Pārcen.", "Akcija", "Atgr.-"},
         "Visas bez pasūtījumiem"},
        // only the receipts carry the certificate; repricing, orders and promotions are left out
        {"a certificate", [](KartinasPieprasijums& p) { p.Sertifikats = "Sert-5"; }, {"Saņemšana"}, "Visas"},
        {"a certificate not on file",
         [](KartinasPieprasijums& p) { p.Sertifikats = "O'Brien; --"; },
         {},
         "Visas"},
        // the buyer of the document: no stock-taking or transfers
        {"clients from the document",
         [&](KartinasPieprasijums& p) {
             p.KlientiNoDokumenta = true;
             p.KlientuWhere.add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {pircejs});
         },
         {"Izrakst.", "Pārcen.", "Akcija", "Pasūt."},
         "Visas Bez atlikumiem un pārvietošanas"},
        // the shop alone: its side of the transfer and its sale
        {"one department",
         [&](KartinasPieprasijums& p) {
             p.NodaluWhere = {};
             p.NodaluWhere.add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
         },
         {"Pārv. +", "Izrakst."},
         "Visas"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        KartinasPieprasijums p = pieprasijums();
        g.iestatit(p);
        const PrecuKartina k = LasitPrecuKartinu(z.conn(), p);
        EXPECT_EQ(veidi(k), g.veidi);
        EXPECT_EQ(k.sql.operacijas, g.operacijas);
    }
}

TEST_F(KartinasTests, OpeningBalancesSumTheDepartmentsOrAreLeftOut) {
    KartinasPieprasijums p = pieprasijums();
    p.NodaluWhere = {};
    p.NodaluWhere.add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    // the shop had nothing before March: its first row starts from 0
    EXPECT_EQ(rindas(LasitPrecuKartinu(z.conn(), p)).value(0),
              "Pārv. +|08.03|3.000||Sāk.atl.=0.000      3.000|A");

    p = pieprasijums();
    p.NeveiktAtlikumuAprekinu = true;
    const PrecuKartina k = LasitPrecuKartinu(z.conn(), p);
    EXPECT_EQ(rindas(k).value(0), "Saņemšana|05.03|10.000||    10.000|A");
    EXPECT_FALSE(k.sakAtlSumma.has_value());

    // a period without a line: no rows, totals 0, closing value 0
    p = pieprasijums();
    p.DatumsNo = p.DatumsLidz = QDate(2024, 1, 10);
    const PrecuKartina tuksa = LasitPrecuKartinu(z.conn(), p);
    EXPECT_TRUE(tuksa.rindas.empty());
    EXPECT_EQ(tuksa.beiguAtlSumma, 0);
}

TEST_F(KartinasTests, EachGoodsItemStartsItsOwnRun) {
    // water shares bread's article: its rows must not run in among bread's
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'M-1' WHERE ISN = %1").arg(udens));
    KartinasPieprasijums p = pieprasijums();
    p.PrecuWhere = {};
    p.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::In, {maize, udens});
    QList<qint64> preces;
    int pirmas = 0;
    for (const KartinasRinda& r : LasitPrecuKartinu(z.conn(), p).rindas) {
        if (preces.isEmpty() || preces.back() != r.IsPrece) preces << r.IsPrece;
        pirmas += r.pirmaPrecei;
        if (r.pirmaPrecei) {
            EXPECT_TRUE(r.AtlikumsTXT.startsWith("Sāk.atl.=")) << r.Prece.toStdString();
        }
    }
    EXPECT_EQ(preces, (QList<qint64>{udens, maize}));
    EXPECT_EQ(pirmas, 2);

    // a count that opens a goods item right after the previous item's count of the same day
    // replaces the balance; without opening balances each item starts from 0
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'Z-1' WHERE ISN = %1").arg(udens));
        akts("26.03.2024", "F", {{maize, 4}});
        akts("26.03.2024", "F", {{udens, 9}});
        save.commit();
    }
    p.DatumsNo = QDate(2024, 3, 26);
    p.NeveiktAtlikumuAprekinu = true;
    EXPECT_EQ(rindas(LasitPrecuKartinu(z.conn(), p)),
              (QStringList{"Atlikums|26.03|4.000||     4.000|A", "Atlikums|26.03|9.000||     9.000|A"}));
    p.Kartosana = 0;
    p.NeveiktAtlikumuAprekinu = false;
    p.DatumsNo = marts1;
    p.Operacijas = 2;
    // the sales of both, each from its own opening balance (water: none in the shop or warehouse)
    const QStringList r = rindas(LasitPrecuKartinu(z.conn(), p));
    EXPECT_EQ(r.value(0), "Izrakst.|10.03||2.000|Sāk.atl.=4.000      2.000|A");
}

} // namespace

namespace {

// With goods chosen every branch of the union reaches its lines through an index (the goods
// index of the lines, or the documents' date index where the engine deems that cheaper) and no
// branch reads a whole table of documents or lines.
TEST_F(KartinasTests, WithGoodsChosenNoBranchReadsAWholeTable) {
    for (const char* t :
         {"O_PRECE", "O_PRATL_PRC", "O_PARPRC", "O_PRCOUT", "O_ATGPRC", "O_PARCPR", "O_PASPRC", "O_PAVADZ",
          "O_PRATL_PAV", "O_PARPAV", "O_PAVOUT", "O_ATGPAV", "O_PARCPV", "O_PASPAV"})
        AtjaunotIndeksuStatistiku(z.conn(), QString::fromLatin1(t));
    const KartinasSql s = PrecuKartinasSql(z.conn(), pieprasijums());
    db::Query q(z.conn(), s.teksts + KartinasOrderBy(0));
    const QString plans = q.plan();
    EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << plans.toStdString();
    for (const char* rindas : {"O_PRECE", "O_PRATL_PRC", "O_PARPRC", "O_ATGPRC", "O_PARCPR", "O_PASPRC"})
        EXPECT_TRUE(plans.contains(QStringLiteral("%1 INDEX (%1_ISPRECE)").arg(QString::fromLatin1(rindas))))
            << rindas;
}

} // namespace
