/*
 * Checks the trip reports at three levels: the rows of their queries, the printed pages against
 * golden dumps, and the exported spreadsheet and PDF. The fixture sets up four sales waybills and
 * one transfer on two vehicles, with amounts small enough to work out by hand. Every test starts
 * from the criteria in a, changes them, and passes them to a query builder or a report form. Sales
 * and transfers are separate parts of the same result, with separate conditions, which is why P1
 * is followed through most of the checks.
 */
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/piegade/PrPavadzKopsavForm.h"
#include "documents/izrakstisana/piegade/PrPavadzimjuKopsavAdresesForm.h"
#include "documents/izrakstisana/piegade/PrPrecuSummaraForm.h"
#include "documents/izrakstisana/piegade/PrReisiSummariForm.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Document.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/Golden.h"
#include <QProcess>
#include <QStandardPaths>

namespace {

// Vehicle 301 carries L1, L3 (cash, approved), L2 (cash, unapproved) and transfer P1 to department 102;
// vehicle 302 carries L4 (bank). Goods GAB weighs 50 kg and packaging TARA 1 kg, both in group
// "Dzērieni"; the other goods of L1 have no group and stay out of the goods parts.
class ReisuAtskaitesTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (11, 'Dzērieni')");
        // Clearing all groups first leaves GAB and TARA as the only goods that can reach the goods
        // part.
        izpildit("UPDATE N_KLPREC SET ISPRGRUPA = NULL");
        izpildit("UPDATE N_KLPREC SET ISPRGRUPA = 11, BRUTOSVARS = 50, LITRAZA = 0.5 WHERE ISN = :P",
                 {{"P", gab}});
        tara = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, TARA, BRUTOSVARS) VALUES ('Kaste', "
                        "'TARA', 11, 'T', 1)");
        izpildit(
            "INSERT INTO N_MASINA (ISN, GNOS, VADITAJS, VALSTS_NR) VALUES (302, 'Reiss 2', 'Ivars', 'AB-1')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, ADRESE) VALUES (102, 'Veikals', 'Tirgus 1')");
        izpildit("INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (7, 'Rīga')");
        izpildit("UPDATE N_KLIENT SET ISKLGRUPA = 7, TELEFONS = '2900' WHERE ISN = 401");
        // BANKAKASECITS is 1 for cash and 0 for bank. Account 1 serves L1, L2 and L3, account 2
        // just L4.
        izpildit("UPDATE O_APMKONTI SET BANKAKASECITS = 1 WHERE ISN = 1");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (2, 'Banka', 0)");
        rinda(pav, tara, 10, 0.5);
        const int l2 = pavadzime("L2"), l3 = pavadzime("L3"), l4 = pavadzime("L4");
        rinda(l2, gab, 1, 2);
        rinda(l3, gab, 2, 2);
        rinda(l4, gab, 4, 2);
        // NELEGALIZ 'T' marks L2 as unapproved. Its total agrees with its one line: 1 piece at 2
        // plus 21 % is 2.42.
        izpildit("UPDATE O_PAVOUT SET NELEGALIZ = 'T', KOPSUMMA = 2.42 WHERE ISN = :P", {{"P", l2}});
        izpildit("UPDATE O_PAVOUT SET ISMASINA = 302, ISAPMAKSVEIDS = 2 WHERE ISN = :P", {{"P", l4}});
        // The transfer carries two totals: 7.26 at the sale price and 2 + 0.42 = 2.42 at the
        // purchase price. ParvIepCena chooses between them.
        const int p1 =
            ievietot("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, ISMASINA, DATUMS, NR_PAVADZ, "
                     "KOPSUMMA, IEPBEZPVNSUMMA, IEPPVNSUMMA) VALUES (101, 102, 301, '03.05.2024', 'P1', "
                     "7.26, 2, 0.42)");
        // The line agrees with the header: 2 x 3 x 1.21 = 7.26 at the sale price, 2 x 1 x 1.21 =
        // 2.42 at the purchase price.
        izpildit("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) VALUES (:P, "
                 ":G, 2, "
                 "1, 3, 21)",
                 {{"P", p1}, {"G", gab}});
        commit();
        a.DatumsNo = QDate(2024, 5, 1);
        a.DatumsLidz = QDate(2024, 5, 31);
    }
    // the rows of a query, chosen columns joined by "|", numbers to 3 decimals
    QStringList rindas(const ReisuVaicajums& v, std::initializer_list<const char*> kolonnas) {
        db::Query q(c(), v.sql);
        q.setParams(v.params);
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            QStringList x;
            for (const char* k : kolonnas) {
                const db::Field f = q.field(QString::fromLatin1(k));
                // Columns named here are printed as numbers with three decimals. A numeric column
                // missing from the list would be compared in whatever text form the field gives.
                static const QStringList skaitli{"DAUDZUMS", "KOP_SVARS", "PARD_SUMMA",
                                                 "KOPSUMMA", "LITRAZA",   "BANKAKASECITS"};
                x << (skaitli.contains(QLatin1String(k)) ? QString::number(f.asDouble(), 'f', 3)
                                                         : f.asString().trimmed());
            }
            r << x.join(u'|');
        }
        return r;
    }
    int tara = 0;
    // The tests change these criteria step by step, and a setting stays on until it is reset. The
    // fixture is built anew for each test, so nothing carries over between them.
    ReisuAtskaitesDati a;
};

// GAB for agent Ag on Auto adds up L1, L2 and L3: 10 + 1 + 2 = 13 pieces, 13 x 50 = 650 kg and
// 24.20 + 2.42 + 4.84 = 31.46. The transfer keeps a row of its own.
TEST_F(ReisuAtskaitesTests, GoodsPartPerVehicleAndAgentWithWeights) {
    // the transfer's blank agent sorts before the agents of its vehicle; sale at 3 + 21 % VAT
    EXPECT_EQ(rindas(PrecuDalasVaicajums(a),
                     {"MASINA", "AGENTS", "ARTIKULS", "DAUDZUMS", "KOP_SVARS", "PARD_SUMMA"}),
              (QStringList{"Auto||GAB|2.000|100.000|7.260", "Auto|Ag|GAB|13.000|650.000|31.460",
                           "Auto|Ag|TARA|10.000|10.000|6.050", "Reiss 2|Ag|GAB|4.000|200.000|9.680"}));
    // The purchase price touches the transfer alone, 7.26 becoming 2.42. Approved waybills only
    // means L2 drops out: 13 pieces become 12, and 31.46 becomes 29.04.
    a.ParvIepCena = true;
    a.Apstiprinatas = 1;
    EXPECT_EQ(rindas(PrecuDalasVaicajums(a), {"MASINA", "AGENTS", "ARTIKULS", "DAUDZUMS", "PARD_SUMMA"}),
              (QStringList{"Auto||GAB|2.000|2.420", "Auto|Ag|GAB|12.000|29.040", "Auto|Ag|TARA|10.000|6.050",
                           "Reiss 2|Ag|GAB|4.000|9.680"}));
    // unapproved only: L2 alone; with none in the period, nothing
    a.Apstiprinatas = 2;
    EXPECT_EQ(rindas(PrecuDalasVaicajums(a), {"ARTIKULS", "DAUDZUMS"}), QStringList{"GAB|1.000"});
    // P1 is dated this very day, so the empty result also shows that transfers stay out when just
    // unapproved waybills are asked for.
    a.DatumsNo = a.DatumsLidz = QDate(2024, 5, 3);
    EXPECT_EQ(rindas(PrecuDalasVaicajums(a), {"ARTIKULS"}), QStringList());

    // one vehicle page's weights: goods 500 kg and packaging 10 kg
    ReisaSvari s;
    // The flag is the goods' TARA column: "T" adds to the packaging weight, "F" to the product
    // weight.
    s.pievienot(QStringLiteral("F"), 500);
    s.pievienot(QStringLiteral("T"), 10);
    EXPECT_DOUBLE_EQ(s.ProdSvars, 500);
    EXPECT_DOUBLE_EQ(s.KastesSvars, 10);
    EXPECT_DOUBLE_EQ(s.Pavisam(), 510);
    // Kopa is not the same as Pavisam: with these weights it is larger by the 10 kg of packaging,
    // 520 against 510.
    EXPECT_DOUBLE_EQ(s.Kopa(), 520);
}

TEST_F(ReisuAtskaitesTests, ConditionsReachBothParts) {
    // Sales and transfers take their vehicle condition from different lists. With the first alone,
    // P1 on vehicle 301 would still be in the result.
    a.MasinasWhere.add(QStringLiteral("O_PAVOUT.ISMASINA"), db::Op::Equal, {302});
    a.ParvMasinasWhere.add(QStringLiteral("O_PARPAV.ISMASINA"), db::Op::Equal, {302});
    EXPECT_EQ(rindas(PrecuDalasVaicajums(a), {"MASINA", "ARTIKULS"}), QStringList{"Reiss 2|GAB"});
    // The reset drops the conditions but also the period, so the dates have to be set again.
    a = {};
    a.DatumsNo = QDate(2024, 5, 1);
    a.DatumsLidz = QDate(2024, 5, 31);
    // No client is in group 8, so every sale falls away, while the transfer is chosen by its
    // receiving department and remains.
    a.KlGrupasWhere.add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {8});
    a.ParvNodalasWhere.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {102});
    EXPECT_EQ(rindas(PrecuSummarasVaicajums(a), {"NR_PAVADZ", "ARTIKULS", "DAUDZUMS"}),
              QStringList{"P1|GAB|2.000"});
}

TEST_F(ReisuAtskaitesTests, AddressPartByPaymentKindTransfersLast) {
    // One column list serves both orders, so the two results can be compared row by row. A
    // transfer has payment kind -1, shows the department as the client, and has an address but no
    // approval flag or telephone.
    const std::initializer_list<const char*> k{"MASINA",    "AGENTS",    "BANKAKASECITS", "KLIENTS",
                                               "NR_PAVADZ", "NELEGALIZ", "TELEFONS",      "ADRESE"};
    // by agent: the transfer's blank agent first
    EXPECT_EQ(rindas(AdresuDalasVaicajums(a), k),
              (QStringList{"Auto||-1.000|Veikals|P1|||Tirgus 1", "Auto|Ag|1.000|Alfa|L1|F|2900|",
                           "Auto|Ag|1.000|Alfa|L2|T|2900|", "Auto|Ag|1.000|Alfa|L3|F|2900|",
                           "Reiss 2|Ag|0.000|Alfa|L4|F|2900|"}));
    // by driver only: the transfers form the last payment-kind group of their vehicle
    a.GrupetAdreseTikaiSoferus = true;
    // The same five rows as before; just P1 moves, from ahead of L1 to behind L3, and it still
    // stands before the rows of the next vehicle.
    EXPECT_EQ(rindas(AdresuDalasVaicajums(a), k),
              (QStringList{"Auto|Ag|1.000|Alfa|L1|F|2900|", "Auto|Ag|1.000|Alfa|L2|T|2900|",
                           "Auto|Ag|1.000|Alfa|L3|F|2900|", "Auto||-1.000|Veikals|P1|||Tirgus 1",
                           "Reiss 2|Ag|0.000|Alfa|L4|F|2900|"}));
    a.ParvIepCena = true;
    // At the purchase price the transfer's total is 2 net plus 0.42 VAT.
    EXPECT_EQ(rindas(AdresuDalasVaicajums(a), {"NR_PAVADZ", "KOPSUMMA"}).filter(QStringLiteral("P1")),
              QStringList{"P1|2.420"});

    // Kind -1, used for transfers, has an empty name, so their group prints without one.
    const struct {
        int veids;
        const char* nosaukums;
    } veidi[] = {{0, "Banka"}, {1, "Kase"}, {2, "Cits apmaksas tips"}, {3, "Cits 2 apmaksas tips"}, {-1, ""}};
    for (const auto& v : veidi)
        EXPECT_EQ(ApmTipsNosaukums(v.veids), QString::fromUtf8(v.nosaukums));
    // Approved plus unapproved equals all. With no unapproved waybills the sum is left out and the
    // plain count stands alone.
    EXPECT_EQ(PavadzimjuSkaits(2, 1), QStringLiteral("2+1=3"));
    EXPECT_EQ(PavadzimjuSkaits(3, 0), QStringLiteral("3"));
    // An empty last argument leaves no trace in the text, neither a label nor a trailing blank.
    EXPECT_EQ(ReisaMasina("Reiss 2", "Ivars", "AB-1", ""),
              QStringLiteral("Reiss 2 Aut.vad.:Ivars Valsts Nr.:AB-1"));
    EXPECT_EQ(ReisaAdrese("Veikals", ""), QStringLiteral("Veikals"));
    EXPECT_EQ(ReisaAdrese("Veikals", "2900"), QStringLiteral("Veikals tel.2900"));
}

// The goods summary has a row for each waybill and article, also for goods without a group. In the
// trip summary Auto and Rīga get 35 pieces from L1, 1 from L2 and 2 from L3, 38 in all. Only GAB
// has a volume, so the litres are 13 x 0.5 = 6.5.
TEST_F(ReisuAtskaitesTests, GoodsAndTripSummaries) {
    EXPECT_EQ(rindas(PrecuSummarasVaicajums(a), {"NR_PAVADZ", "ARTIKULS", "DAUDZUMS", "PARD_SUMMA"}),
              (QStringList{"L1|GAB|10.000|24.200", "L1|GAB1|1.000|6.050", "L1|KG|7.000|25.410",
                           "L1|MAZ|5.000|6.050", "L1|PAK|2.000|24.200", "L1|TARA|10.000|6.050",
                           "L2|GAB|1.000|2.420", "L3|GAB|2.000|4.840", "L4|GAB|4.000|9.680",
                           "P1|GAB|2.000|7.260"}));
    // every line of a grouped client counts here, goods groups or not
    EXPECT_EQ(rindas(ReisuSummaruVaicajums(a), {"MASINA", "KL_GRUPA", "DAUDZUMS", "LITRAZA"}),
              (QStringList{"Auto||2.000|1.000", "Auto|Rīga|38.000|6.500", "Reiss 2|Rīga|4.000|2.000"}));
    // The row with the blank client group was the transfer's, and it goes away with this switch.
    a.ArParvietojumiem = false;
    EXPECT_EQ(rindas(ReisuSummaruVaicajums(a), {"MASINA", "KL_GRUPA"}),
              (QStringList{"Auto|Rīga", "Reiss 2|Rīga"}));
}

TEST_F(ReisuAtskaitesTests, TripSummaryPage) {
    TPrReisiSummari f(c());
    f.Firma = QStringLiteral("SIA Kalns");
    f.Dati = a;
    f.QuickRep1.title = QStringLiteral("REISI - SUMMĀRĀ 01.05.2024-31.05.2024");
    // A fixed clock keeps the print time out of the comparison; with the real time the dump would
    // differ on each run.
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 6, 3), QTime(9, 30)); };
    // prepare() builds the pages, so the criteria, title and clock have to be in place before it.
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(f.QuickRep1.prepare()),
                                       "tests/documents/izrakstisana/piegade/reisi_summari.dump"));
    // the run is logged as a report
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE'"), 1);
}

// One page per vehicle and driver: the cash group counts 2+1=3, the transfer prints last with an
// empty kind name; the second vehicle's page has only its own sum and count.
TEST_F(ReisuAtskaitesTests, AddressPartPages) {
    TPrPavadzimjuKopsavAdreses f(c());
    f.Firma = QStringLiteral("SIA Kalns");
    // With this switch on, the agents no longer split a vehicle's pages, and the transfer shares a
    // page with the sales.
    a.GrupetAdreseTikaiSoferus = true;
    f.Dati = a;
    f.Dispecers = QStringLiteral("Jānis");
    f.QuickRep1.title =
        QStringLiteral("PAVADZĪMJU KOPSAVILKUMS (ADREŠU DAĻA) par laika periodu 01.05.2024-31.05.2024");
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 6, 3), QTime(9, 30)); };
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(f.QuickRep1.prepare()),
                                       "tests/documents/izrakstisana/piegade/adresu_dala.dump"));
}

// Goods groups on, two vehicles: each vehicle and agent page sums and weighs its own lines; the
// spreadsheet copy holds every printed line in its 13 columns.
TEST_F(ReisuAtskaitesTests, GoodsPartPagesAndItsCopy) {
    // The folder is a static setting shared by the whole program. It is pointed at the test's own
    // directory before the report runs, so the spreadsheet copy lands there.
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    TPrPavadzKopsav f(c());
    f.Firma = QStringLiteral("SIA Kalns");
    a.StarpsumPrecGrup = true;
    f.Dati = a;
    f.NolParzinis = QStringLiteral("Pārzinis");
    f.QuickRep1.title =
        QStringLiteral("PAVADZĪMJU KOPSAVILKUMS (PREČU DAĻA) par laika periodu 01.05.2024-31.05.2024");
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 6, 3), QTime(9, 30)); };
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(f.QuickRep1.prepare()),
                                       "tests/documents/izrakstisana/piegade/precu_dala.dump"));
    // Called after the pages are prepared: it finishes the copy and returns its file name.
    const QString fails = f.PabeigtKopiju();
    // Cleared ahead of the ASSERT lines, because a failed ASSERT leaves the test at once and would
    // leave the folder set for the tests that follow.
    DokumentuIzvade::AtskaisuKatalogs.clear();
    ASSERT_FALSE(fails.isEmpty());
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, {}, t));
    // the writer keeps column names in capitals
    EXPECT_EQ(t.fieldNames.join(u'|'),
              QStringLiteral("Masina|Agents|Preču_grupa|Artikuls|Zovade_nosaukums|Mērvienība|"
                             "Brutto_svars|Pārdošanas_cena|Vietu_skaits|Skaits_kastē|"
                             "Daudzums|Kopējais_svars|Pārdošanas_summa")
                  .toUpper());
    // The rows follow the print order: the transfer's GAB, the agent's GAB, the agent's TARA, then
    // GAB of the second vehicle. Group subtotals are not copied as rows.
    ASSERT_EQ(t.rows.size(), 4);
    // the packaging line of the first vehicle's agent: 10 at 0.605 weighing 10 kg
    const QVector<QVariant>& r = t.rows[2];
    EXPECT_EQ(r[0].toString(), QStringLiteral("Auto"));
    EXPECT_EQ(r[3].toString(), QStringLiteral("TARA"));
    EXPECT_DOUBLE_EQ(r[10].toDouble(), 10);
    EXPECT_DOUBLE_EQ(r[11].toDouble(), 10);
    // The price includes VAT, 0.5 x 1.21 = 0.605, and ten of them make 6.05. Such decimals have no
    // exact binary form, hence the tolerance, while the whole numbers above are compared directly.
    EXPECT_NEAR(r[7].toDouble(), 0.605, 1e-9);
    EXPECT_NEAR(r[12].toDouble(), 6.05, 1e-9);
}

// The selection bands print only for the dimensions chosen: here the client group and the vehicle.
TEST_F(ReisuAtskaitesTests, GoodsSummaryWithItsSelectionBands) {
    TPrPrecuSummara f(c());
    f.Firma = QStringLiteral("SIA Kalns");
    a.KlGrupasWhere.add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {7});
    a.MasinasWhere.add(QStringLiteral("O_PAVOUT.ISMASINA"), db::Op::Equal, {301});
    f.Dati = a;
    // The conditions hold just the keys 7 and 301, so the readable names for the bands are set
    // separately by whoever opens the report.
    f.QuickRep1.element(QStringLiteral("KlientuGrupuAtlase"))->caption = QStringLiteral("Rīga");
    f.QuickRep1.element(QStringLiteral("SoferuAtlase"))->caption = QStringLiteral("Auto");
    f.QuickRep1.title = QStringLiteral(
        "PAVADZĪMJU KOPSAVILKUMS (SUMMĀRĀ - PREČU DAĻA) par laika periodu 01.05.2024-31.05.2024");
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 6, 3), QTime(9, 30)); };
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(f.QuickRep1.prepare()),
                                       "tests/documents/izrakstisana/piegade/precu_summara.dump"));
}

// The detailed report as one job: the goods part's pages, then the address part's, in one PDF.
TEST_F(ReisuAtskaitesTests, DetailedReportAsOnePdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the tool the test fails instead of being skipped, so a machine that lacks it cannot
    // pass unnoticed.
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is missing: run scripts/setup";
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    TPrPavadzKopsav preces(c());
    TPrPavadzimjuKopsavAdreses adreses(c());
    // Both parts must get the same criteria, or the two halves of the one document would describe
    // different waybills.
    preces.Dati = adreses.Dati = a;
    // Each part has its own title, printed on each of its pages, so counting a title in the text
    // counts the pages of that part.
    preces.QuickRep1.title = QStringLiteral("PRECU DALA");
    adreses.QuickRep1.title = QStringLiteral("ADRESU DALA");
    rep::Composite kopa;
    kopa.title = QStringLiteral("PAVADZIMJU KOPSAVILKUMS");
    // The list order is the page order. The composite holds pointers, so both forms must stay
    // alive until the export is done.
    kopa.reports = {&preces.QuickRep1, &adreses.QuickRep1};
    const QString pdf = dir.file(QStringLiteral("kopsavilkums.pdf"));
    kopa.exportFile(pdf);
    // The goods part writes its spreadsheet copy here too; it is finished while the folder is
    // still set.
    preces.PabeigtKopiju();
    DokumentuIzvade::AtskaisuKatalogs.clear();
    QProcess p;
    // The lone dash sends the text to standard output, where it is read without a second file.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    // three pages each (the first vehicle's transfer and agent apart, the second vehicle), goods first
    EXPECT_EQ(teksts.count(QStringLiteral("PRECU DALA")), 3) << teksts.toStdString();
    EXPECT_EQ(teksts.count(QStringLiteral("ADRESU DALA")), 3) << teksts.toStdString();
    // The last goods page comes before the first address page, so the parts are not mixed.
    EXPECT_LT(teksts.lastIndexOf(QStringLiteral("PRECU DALA")),
              teksts.indexOf(QStringLiteral("ADRESU DALA")));
    EXPECT_TRUE(teksts.contains(QStringLiteral("Produkcijas svars :"))) << teksts.toStdString();
    // The cash group of the first vehicle, L1 and L3 approved and L2 not, shows that the counts
    // also survive the joint export.
    EXPECT_TRUE(teksts.contains(QStringLiteral("2+1=3"))) << teksts.toStdString();
}

} // namespace
