#include "tests/reports/grossprofit/BrutoFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// March sales: water 5 for 5.00 at cost 3.00 and bread 2 for 4.00 (cost 2.40) to the supplier
// client, bread 4 for 9.00 (10 % off, cost 4.80, unapproved) in the shop and timber 3 at its cost
// 3.00 to the buyer; 1 bread (2.00, cost 1.20) returned by the supplier client.
class BruttoPelnaTests : public BrutoTests {
protected:
    void SetUp() override {
        BrutoTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrBruttoPelna(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("PREČU BRUTTO PEĻŅA 01.03.2024 - 31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    void iestatit(int veids, bool atgriesana, int kartosana = 0, int cena = 0) {
        forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), veids);
        forma->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), atgriesana);
        forma->UzstaditOpciju(QStringLiteral("BrutoPret"), cena);
        forma->UzstaditKartosanu(kartosana);
    }
    QVector<QVector<QVariant>> lapa(QStringList* lauki = nullptr) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("BrutoPelna.XLSX")), lapas));
        if (lapas.isEmpty()) return {};
        if (lauki) *lauki = lapas[0].fieldNames;
        return lapas[0].rows;
    }
    TPrBruttoPelna* forma = nullptr;
};

db::Condition uz(const char* kolonna, std::vector<db::Value> atslegas) {
    db::Condition c;
    c.add(QString::fromLatin1(kolonna), db::Op::In, std::move(atslegas));
    return c;
}

// Each kind once, with returns on and off, every ordering and the line's cost, sale price 5 and the
// NET price as the cost: the pages against kept dumps, the row order and the first figures by hand.
TEST_F(BruttoPelnaTests, KindsOrderingsAndCostPrices) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA5 = 1.21, NET_CENA = 0.5"));
    // a deposit bottle returned without a sale in the period, from a goods item without a group
    saglabat(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, PIECENOJ) "
                            "VALUES (%1, %2, 2, 0.10, 0.10, 0)")
                 .arg(atgriezta)
                 .arg(tara));
    struct Gadijums {
        int veids;
        bool atgriesana;
        int kartosana, cena;
        const char* fails;
        QStringList nosaukumi; // PRECE of the printed rows, or the group lines' names
        const char* grupasElements;
        QString kopaIzmaksas; // the summary's cost
    } const gadijumi[] = {
        {1, false, 0, 0, "bruto_1", {"Ūdens 0,5 l", "Kokmateriāli", "Maize"}, "", "13.200"},
        // the bottle's own row (negative), bread net of its return; ordered by profit, ties by article
        {1,
         true,
         3,
         0,
         "bruto_1_atgr",
         {"Kokmateriāli", "Depozīta pudele", "Ūdens 0,5 l", "Maize"},
         "",
         "11.800"},
        // sale price 5 without VAT: 1.00 a unit; the bottle's return keeps its own cost
        {2, true, 0, 5, "bruto_2", {"", "Būvmateriāli", "Ēdieni"}, "QRDBText1", "12.600"},
        {3, false, 1, 17, "bruto_3", {"SIA Piegādātājs"}, "QRDBText1", "5.500"},
        {4, true, 2, 0, "bruto_4", {"SIA Piegādātājs", "SIA Pircējs"}, "QRDBText1", "11.800"},
        {5, true, 4, 0, "bruto_5", {"Depozīta pudele", "Ūdens 0,5 l", "Maize"}, "", "8.800"},
        {6, true, 5, 0, "bruto_6", {"SIA Piegādātājs", "SIA Pircējs"}, "QRDBText1", "11.800"},
        {9, false, 0, 0, "bruto_9", {"Ūdens 0,5 l", "Maize"}, "", "10.200"},
        {12,
         true,
         1,
         5,
         "bruto_12",
         {"Depozīta pudele", "Maize", "Ūdens 0,5 l", "Kokmateriāli", "Maize"},
         "",
         "12.600"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.fails);
        iestatit(g.veids, g.atgriesana, g.kartosana, g.cena);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, *g.grupasElements ? g.grupasElements : "PRECE"), g.nosaukumi);
        EXPECT_EQ(textsOf(d, "KopashIepSumma"), QStringList{g.kopaIzmaksas});
        EXPECT_TRUE(testlib::matchesGolden(
            rep::dump(d), QStringLiteral("tests/reports/grossprofit/golden/%1.dump").arg(g.fails)));
    }
}

TEST_F(BruttoPelnaTests, ReturnsNetTheRowButNotTheReportPercentages) {
    iestatit(1, true);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), uz("ISPRECE", {maize}));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // sold 6 for 13.00 at cost 7.20, 1 returned for 2.00 at cost 1.20
    EXPECT_EQ(textsOf(d, "shSkaits"), QStringList{"5.000"});
    EXPECT_EQ(textsOf(d, "shRealizetaSumma"), QStringList{"11.000"});
    EXPECT_EQ(textsOf(d, "shIepSumma"), QStringList{"6.000"});
    EXPECT_EQ(textsOf(d, "PiecenProc"), QStringList{"83.333"});
    // the report's mark-up over the sums before the return: 13.00 / 7.20
    EXPECT_EQ(textsOf(d, "KopaPiecenProc"), QStringList{"80.556"});
    EXPECT_EQ(textsOf(d, "DaudzumaProcents"), QStringList{"83.333"}); // 5 of the 6 sold
}

// A client chosen as supplier with returns counted, and the client's agent with returns counted:
// both run, and the matched returns follow the same choice.
TEST_F(BruttoPelnaTests, ClientAsSupplierAndClientAgentWithReturns) {
    const qint64 agents = 42;
    saglabat(QStringLiteral("UPDATE N_KLIENT SET ISKLAGENTS = %1 WHERE ISN = %2").arg(agents).arg(klients));
    iestatit(1, true);
    forma->UzstaditOpciju(QStringLiteral("KlientiPiegadataji"), true);
    forma->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), uz("ISPRKLIENT", {klients}));
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Maize"}));
    EXPECT_EQ(textsOf(d, "shSkaits"), (QStringList{"5.000", "5.000"}));

    forma->UzstaditOpciju(QStringLiteral("KlientiPiegadataji"), false);
    forma->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), {});
    forma->UzstaditNosacijumu(QStringLiteral("KlAgentuWhere"), uz("N_KLIENT.ISKLAGENTS", {agents}));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('\n').toStdString();
    // only the agent's client bought: water and bread, bread net of that client's return
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Maize"}));
    EXPECT_EQ(textsOf(d, "shSkaits"), (QStringList{"5.000", "1.000"}));
}

// A client-group condition in the kinds that group by client: on the buyer it keeps that buyer's rows,
// on the supplier the rows of the goods it supplies, named as without the condition.
TEST_F(BruttoPelnaTests, ClientGroupConditionInTheKindsByClient) {
    const qint64 pirceji = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Pircēji') RETURNING ISN");
    const qint64 piegadataji = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Piegādātāji') RETURNING ISN");
    saglabat(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1 WHERE ISN = %2").arg(pirceji).arg(pircejs));
    saglabat(
        QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1 WHERE ISN = %2").arg(piegadataji).arg(klients));
    struct Gadijums {
        int veids;
        bool piegadataji;
        qint64 grupa;
        QStringList preces, skaiti, klienti; // the rows and the group lines' names
    } const gadijumi[] = {
        {12, false, pirceji, {"Kokmateriāli", "Maize"}, {"3.000", "4.000"}, {"SIA Pircējs"}},
        {12, false, piegadataji, {"Ūdens 0,5 l", "Maize"}, {"5.000", "2.000"}, {"SIA Piegādātājs"}},
        // the client chosen as buyer names the supplier column too
        {5, false, pirceji, {"Kokmateriāli", "Maize"}, {"3.000", "4.000"}, {"SIA Pircējs"}},
        {5, true, piegadataji, {"Ūdens 0,5 l", "Maize"}, {"5.000", "6.000"}, {"SIA Piegādātājs"}},
        {5, true, pirceji, {}, {}, {}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(g.veids).arg(g.piegadataji).arg(g.grupa).toStdString());
        iestatit(g.veids, false);
        forma->UzstaditOpciju(QStringLiteral("KlientiPiegadataji"), g.piegadataji);
        forma->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), uz("ISKLGRUPA", {g.grupa}));
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('\n').toStdString();
        EXPECT_EQ(textsOf(d, "PRECE"), g.preces);
        EXPECT_EQ(textsOf(d, "shSkaits"), g.skaiti);
        EXPECT_EQ(textsOf(d, "QRDBText1"), g.klienti);
    }
}

// Returns of one goods item from two buyers come off its row together, and off each buyer's row
// alone; a goods-group condition reaches the sales and the returns; lines of a goods item without a
// card print nothing.
TEST_F(BruttoPelnaTests, ReturnsOfSeveralBuyersGroupConditionAndLinesWithoutCard) {
    const qint64 bezKartes = 999999;
    saglabat(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA) "
                            "VALUES (%1, %2, 1, 2.00, 1.20)")
                 .arg(atgriezta)
                 .arg(bezKartes));
    {
        db::SaveScope save(z.conn());
        const qint64 otra =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "FROM_WHAT) VALUES ('16.03.2024', 'A-2', %1, %2, 2) RETURNING ISN")
                    .arg(pircejs)
                    .arg(veikals));
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA) "
                            "VALUES (%1, %2, 2, 2.50, 1.20)")
                 .arg(otra)
                 .arg(maize));
        rinda(pavadzime("18.03.2024", nodala, pircejs, "F"), bezKartes, 7, 1.00, 0.50);
        save.commit();
    }
    iestatit(1, true);
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize"}));
    // bread: 6 sold, 1 and 2 returned
    EXPECT_EQ(textsOf(d, "shSkaits"), (QStringList{"5.000", "3.000", "3.000"}));

    iestatit(12, true);
    d = testlib::arSesiju(*forma).prepare();
    // by buyer: the supplier client bought water and 2 bread (1 returned), the buyer timber and 4
    // bread (2 returned)
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Maize", "Kokmateriāli", "Maize"}));
    EXPECT_EQ(textsOf(d, "shSkaits"), (QStringList{"5.000", "1.000", "3.000", "2.000"}));

    forma->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), uz("ISPRGRUPA", {augsta}));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), QStringList{"Kokmateriāli"});
    forma->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), uz("ISPRGRUPA", {grupa}));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "shSkaits"), (QStringList{"5.000", "1.000", "2.000"}));
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('\n').toStdString();
}

// A sale on a waybill whose client row is gone still counts in the plain list, so its goods' return
// comes off that row and gets no row of its own besides.
TEST_F(BruttoPelnaTests, ReturnOfASaleToAMissingClientComesOffTheSale) {
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("18.03.2024", nodala, 999998, "F"), tara, 3, 0.10, 0.10);
        exec(QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA) "
                            "VALUES (%1, %2, 2, 0.10, 0.10)")
                 .arg(atgriezta)
                 .arg(tara));
        save.commit();
    }
    iestatit(1, true);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"}));
    EXPECT_EQ(textsOf(d, "shSkaits"), (QStringList{"5.000", "3.000", "5.000", "1.000"}));
}

TEST_F(BruttoPelnaTests, SheetRowsPerRowOrPerGroupAndDepartmentStock) {
    iestatit(2, false);
    testlib::arSesiju(*forma).prepare();
    QStringList lauki;
    auto rindas = lapa(&lauki);
    ASSERT_EQ(lauki.size(), 15);
    ASSERT_EQ(rindas.size(), 2); // one per goods group
    EXPECT_EQ(rindas[1][lauki.indexOf("PRECU_GRUPA")].toString(), QStringLiteral("Ēdieni"));
    EXPECT_DOUBLE_EQ(rindas[1][lauki.indexOf("DAUDZUMS")].toDouble(), 11);
    EXPECT_DOUBLE_EQ(rindas[1][lauki.indexOf("IEP_SUMMA_BEZ_PVN")].toDouble(), 10.2);
    EXPECT_DOUBLE_EQ(rindas[1][lauki.indexOf("PASIZMAKSA")].toDouble(), 10.2);
    EXPECT_DOUBLE_EQ(rindas[1][lauki.indexOf("REALIZ_SUM_PROC")].toDouble(), 85.714);

    // kind 9: one stock column per department, by name; with none chosen all of them
    const qint64 trese = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Aizkraukle') RETURNING ISN");
    saglabat(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) VALUES (%1, %2, 7, 'F')")
                 .arg(udens)
                 .arg(veikals));
    iestatit(9, false);
    testlib::arSesiju(*forma).prepare();
    rindas = lapa(&lauki);
    const int visas = db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM N_DEPART"));
    EXPECT_EQ(lauki.size(), 15 + visas);
    // the hub hands the same departments on N_DEPART.ISN too
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), uz("ISNODALA", {nodala, veikals, trese}));
    forma->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), uz("ISN", {nodala, veikals, trese}));
    testlib::arSesiju(*forma).prepare();
    rindas = lapa(&lauki);
    ASSERT_EQ(lauki.size(), 18);
    EXPECT_EQ(
        lauki.mid(15),
        (QStringList{TExcelExport::CleanName(QStringLiteral("Aizkraukle_%1").arg(trese)).toUpper(),
                     TExcelExport::CleanName(QStringLiteral("Noliktava Rīga_%1").arg(nodala)).toUpper(),
                     TExcelExport::CleanName(QStringLiteral("Veikals Cēsis_%1").arg(veikals)).toUpper()}));
    ASSERT_FALSE(rindas.isEmpty());
    EXPECT_EQ(rindas[0][lauki.indexOf("NOSAUKUMS")].toString(), QStringLiteral("Ūdens 0,5 l"));
    EXPECT_DOUBLE_EQ(rindas[0][17].toDouble(), 7);
}

// Who may see purchase figures, in rows and in the group-only kinds: "---" in print, no value in
// the file; bread is marked.
TEST_F(BruttoPelnaTests, HiddenPurchaseFiguresPerFlag) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    struct {
        bool visas, iezimetas;
        int veids;
        QStringList izmaksas; // the cost cells printed: rows, or group footers
        QString kopa;
        QList<bool> failaIzmaksas;
    } const gadijumi[] = {
        {false, false, 1, {"3.000", "3.000", "7.200"}, "13.200", {true, true, true}},
        {false, true, 1, {"3.000", "3.000", "---"}, "13.200", {true, true, false}},
        {true, false, 1, {"---", "---", "---"}, "---", {false, false, false}},
        // the food group holds bread: its cost figures hidden from the marked-goods user
        {false, true, 2, {"3.000", "---"}, "13.200", {true, false}},
        {true, false, 2, {"---", "---"}, "---", {false, false}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids * 10 + g.visas * 2 + g.iezimetas);
        z.dati.NERADITIEPCENU = g.visas;
        z.dati.NERIEPCENUIEZIM = g.iezimetas;
        iestatit(g.veids, false);
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, g.veids == 1 ? "shIepSumma" : "G1shIepSumma"), g.izmaksas);
        EXPECT_EQ(textsOf(d, g.veids == 1 ? "shStarpiba" : "G1shStarpiba").count("---"),
                  g.izmaksas.count("---"));
        EXPECT_EQ(textsOf(d, "KopashIepSumma"), QStringList{g.kopa});
        EXPECT_FALSE(textsOf(d, "KopashRealizetaSumma").contains("---"));
        QStringList lauki;
        const auto rindas = lapa(&lauki);
        ASSERT_EQ(rindas.size(), g.failaIzmaksas.size());
        for (int i = 0; i < rindas.size(); ++i) {
            EXPECT_EQ(rindas[i][lauki.indexOf("STARPIBA")].toDouble() != 0 ||
                          rindas[i][lauki.indexOf("IEP_SUMMA_BEZ_PVN")].toDouble() != 0,
                      g.failaIzmaksas[i])
                << i;
            EXPECT_NE(rindas[i][lauki.indexOf("REALIZ_SUMMA")].toDouble(), 0);
        }
    }
}

// Profit cancelling out to 0: every share of the profit empty; a zero cost prints no mark-up.
TEST_F(BruttoPelnaTests, ZeroTotalsLeaveSharesEmpty) {
    iestatit(2, false);
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), uz("ISPRECE", {koks}));
    rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "G1StarpibasProcents"), QStringList{""});
    EXPECT_EQ(textsOf(d, "G1DaudzumaProcents"), QStringList{"100.000"});
    saglabat(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = NULL WHERE ISPRECE = %1").arg(koks));
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "G1PiecenProc"), QStringList{""});
    EXPECT_EQ(textsOf(d, "G1PelnasProc"), QStringList{"100.000"});
    EXPECT_EQ(textsOf(d, "KopaPiecenProc"), QStringList{""});
}

} // namespace
