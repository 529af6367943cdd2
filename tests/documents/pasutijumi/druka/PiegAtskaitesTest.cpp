/*
 * Tests the reports on orders to a supplier: goods ordered, by goods or by department, goods not
 * ordered, and two lists printed from tables in memory. SetUp gives one supplier the bread and the
 * water and puts two departments into groups; the tests add orders, stock or sales, call saglabat
 * and then prepare a form. The order reports print the approved quantity, the last argument of
 * rinda, rather than the ordered one. Packages are that quantity divided by SKKASTE, which is 4
 * for the water and 0 for the bread.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselNodalaForm.h"
#include "documents/pasutijumi/druka/PrNepasutitsVirselForm.h"
#include "documents/pasutijumi/druka/PrPasutPiegadForm.h"
#include "documents/pasutijumi/druka/PrPasutVirselSortimForm.h"
#include "platform/db/MemTable.h"

namespace {

// A supplier with goods in two departments' groups, and orders of every kind in March 2024.
class PiegAtskaitesTests : public PasutDrukasTests {
protected:
    void SetUp() override {
        // The base fixture comes first: the department and goods it creates are changed by the
        // lines below.
        PasutDrukasTests::SetUp();
        piegadatajs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Dārzeņi') RETURNING ISN");
        // GRUPA holds entries between bars, and KARTIBA puts this department after the one created
        // next. Sorting by name or by key would give the opposite order.
        exec(QStringLiteral("UPDATE N_DEPART SET GRUPA='|Rīga|', KARTIBA=2 WHERE ISN=%1").arg(nodala));
        otra = ins("INSERT INTO N_DEPART (GNOS, GRUPA, KARTIBA) VALUES ('Veikals Ogre', '|Reģions|Ogre|', 1) "
                   "RETURNING ISN");
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ISPRKLIENT=%1, SKKASTE=4, GNOS4='Plaukts 3' WHERE ISN IN (%2, %3)")
                 .arg(piegadatajs)
                 .arg(maize)
                 .arg(udens));
        // the bread has no package size
        exec(QStringLiteral("UPDATE N_KLPREC SET SKKASTE=0 WHERE ISN=%1").arg(maize));
    }
    void TearDown() override {}
    // kam goes into ISKLIENT for every kind of order, whether it is the supplier or a buyer. The
    // default date lies within the March period that the reports are given.
    qint64 orderis(int veids, qint64 kam, qint64 nod, const char* datums = "05.03.2024") {
        return ins(
            QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                           "VALUES (%1, '%2', '1', %3, %4) RETURNING ISN")
                .arg(veids)
                .arg(QString::fromLatin1(datums))
                .arg(kam)
                .arg(nod));
    }
    // Stock by a receiving waybill of the department.
    void atlikums(qint64 prece, qint64 nod, double daudz) {
        // Each call adds a waybill of its own, so repeated calls for the same goods and department
        // add up.
        const qint64 h =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA) VALUES "
                               "('S-1', '01.03.2024', %1, %2) RETURNING ISN")
                    .arg(piegadatajs)
                    .arg(nod));
        exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, %3, 1)")
                 .arg(h)
                 .arg(prece)
                 .arg(daudz));
    }
    // A prece of 0 stands for all goods and an empty grupa for all departments. The period is
    // always March, so an order is kept out by its own date.
    TPrIzdarPasutVirsel* izdaritie(int prece, int rezims, const QString& grupa = {}) {
        TPrIzdarPasutVirsel* f = pasutForma<TPrIzdarPasutVirsel>();
        f->ZovadeIsn = prece;
        f->KlientaIsn = int(piegadatajs);
        f->KlientuAtlase = rezims;
        f->NodaluGrupa = grupa;
        f->DatumsNo = QDate(2024, 3, 1);
        f->DatumsLidz = QDate(2024, 3, 31);
        f->QuickRep1.clock = drukasPulkstenis;
        return f;
    }
    // Filled by SetUp, which runs anew for each test.
    qint64 piegadatajs = 0, otra = 0;
};

// Supplier mode 0 takes every order kind holding the supplier's goods, mode 1 only the orders whose
// client is the supplier; goods by goods on pages of their own, departments in their order, packages
// only with a package size; a group takes only its departments; one goods alone.
TEST_F(PiegAtskaitesTests, OrdersMadeByGoods) {
    // The four orders differ in one respect each: kind 1 for the supplier, kind 2 for a buyer in
    // the other department, kind 3, and one like the first but dated after the period.
    const qint64 uz = orderis(1, piegadatajs, nodala), no = orderis(2, klients, otra);
    const qint64 parv = orderis(3, klients, nodala), velak = orderis(1, piegadatajs, nodala, "02.04.2024");
    rinda(uz, udens, 10, 1, 21, 0, 8);
    rinda(uz, maize, 5, 1, 21, 0, 5);
    rinda(no, udens, 3, 1, 21, 0, 2);
    rinda(parv, udens, 1, 1, 21, 0, 1);
    rinda(uz, koks, 7, 1, 21, 0, 7); // another supplier's goods
    rinda(velak, udens, 99, 1, 21, 0, 99);
    saglabat();

    rep::Document d = izdaritie(0, 0)->QuickRep1.prepare();
    EXPECT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(teksts(d, "PRECE"), "Maize|Ūdens 0,5 l");
    // The first name belongs to the bread and the other three to the water, where the second
    // department leads because its KARTIBA is lower.
    EXPECT_EQ(teksts(d, "NODALA"), "Noliktava Rīga|Veikals Ogre|Noliktava Rīga|Noliktava Rīga");
    EXPECT_EQ(teksts(d, "APSTIPRIN_DAUDZ"), "5.00|2.00|8.00|1.00");
    // The bread's package value is blank on its line, but its total further down is printed as
    // 0.00. For the water 2, 8 and 1 divided by 4 give 0.50, 2.00 and 0.25.
    EXPECT_EQ(teksts(d, "Iepakojums"), "|0.50|2.00|0.25");
    EXPECT_EQ(teksts(d, "KopaDaudzums"), "5.00|11.00");
    EXPECT_EQ(teksts(d, "KopaIepakojums"), "0.00|2.75");
    EXPECT_EQ(teksts(d, "lbPiegadatajs"), "SIA Dārzeņi|SIA Dārzeņi");
    EXPECT_EQ(teksts(d, "lbPeriods"), "01.03.2024-31.03.2024|01.03.2024-31.03.2024");
    EXPECT_EQ(teksts(d, "GNOS4"), "Plaukts 3|Plaukts 3");
    EXPECT_EQ(teksts(d, "OtraiNoliktavaiCap"), "<nav>"); // no balances unless asked
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/izdaritie.dump"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrIzdarPasutVirsel Izdarītie pasūtījumi")), 1);

    // Mode 1 goes by the order's client and not by the goods' supplier. The 7 of the other
    // supplier's goods therefore appears, while the 2 and the 1 from the buyer's orders drop out.
    d = izdaritie(0, 1)->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "APSTIPRIN_DAUDZ"), "7.00|5.00|8.00");
    // Ogre is the second entry in the department's GRUPA, so an entry is found wherever it stands
    // in the list.
    d = izdaritie(int(udens), 0, QStringLiteral("Ogre"))->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "NODALA"), "Veikals Ogre");
    // a group is a whole entry: "Ogr" names no department
    d = izdaritie(0, 0, QStringLiteral("Ogr"))->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "NODALA"), "<nav>");
}

// The balances under a goods: both departments' stock today, and the approved quantity of the second
// group's departments less the second stock, never below 0.
TEST_F(PiegAtskaitesTests, DepartmentBalances) {
    const qint64 uz = orderis(1, piegadatajs, otra);
    rinda(uz, udens, 10, 1, 21, 0, 10);
    atlikums(udens, nodala, 6);
    atlikums(udens, otra, 3);
    saglabat();
    TPrIzdarPasutVirsel* f = izdaritie(int(udens), 0);
    // Switches on the block that the previous test finds absent by default.
    f->ArAtlikumiem = true;
    f->Nodala1 = int(nodala);
    f->Nodala2 = int(otra);
    // This group decides whose approved quantities count towards the need, while Nodala2 decides
    // whose stock is taken off.
    f->NodaluGrupa2 = QStringLiteral("Ogre");
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "Atlikums1Cap"), "Atlikums Noliktava Rīga");
    EXPECT_EQ(teksts(d, "Atlikums1Daudzums"), "6.00");
    EXPECT_EQ(teksts(d, "Atlikums1Iepak"), "1.50");
    EXPECT_EQ(teksts(d, "Atlikums2Daudzums"), "3.00");
    EXPECT_EQ(teksts(d, "OtraiNoliktavaiCap"), "PASŪTĪJUMS otrai NOLIKTAVAI");
    // 10 approved less 3 in stock is 7, and 7 / 4 is 1.75 packages.
    EXPECT_EQ(teksts(d, "OtraiNoliktavaiDaudzums"), "7.00");
    EXPECT_EQ(teksts(d, "OtraiNoliktavaiIepak"), "1.75");
    // the saved page reads as the report: the goods, its balances and the second warehouse's need
    const QString pdf = dir.file(QStringLiteral("izdaritie.pdf"));
    f->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    for (const char* v :
         {"Pasūtītās zovade", "Ūdens 0,5 l", "Atlikums Veikals Ogre", "PASŪTĪJUMS otrai NOLIKTAVAI", "7.00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(v))) << v;

    // The second stock rises to 23 against 10 approved; the difference of -13 is printed as 0.00.
    // The same form is prepared again and must read the stock anew.
    atlikums(udens, otra, 20);
    saglabat();
    d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "OtraiNoliktavaiDaudzums"), "0.00");
    // without a package size every package value is 0.00
    exec(QStringLiteral("UPDATE N_KLPREC SET SKKASTE=0 WHERE ISN=%1").arg(udens));
    d = f->QuickRep1.prepare();
    // Here a missing package size gives 0.00, unlike the goods lines of the report, where the
    // value stays blank.
    EXPECT_EQ(teksts(d, "Atlikums1Iepak"), "0.00");
}

// By department: only orders to suppliers, each department on its own page, goods by article.
TEST_F(PiegAtskaitesTests, OrdersMadeByDepartment) {
    const qint64 a = orderis(1, piegadatajs, nodala), b = orderis(1, piegadatajs, otra);
    // A buyer's order for the same goods and department. If it were counted, the first total would
    // be 14 and not 13.
    const qint64 pirc = orderis(2, klients, nodala);
    rinda(a, udens, 10, 1, 21, 0, 8);
    rinda(a, maize, 5, 1, 21, 0, 5);
    rinda(b, udens, 3, 1, 21, 0, 2);
    rinda(pirc, udens, 1, 1, 21, 0, 1);
    saglabat();
    TPrIzdarPasutVirselNodala* f = pasutForma<TPrIzdarPasutVirselNodala>();
    f->KlientaIsn = int(piegadatajs);
    f->DatumsNo = QDate(2024, 3, 1);
    f->DatumsLidz = QDate(2024, 3, 31);
    f->QuickRep1.clock = drukasPulkstenis;
    rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(d.pages.size(), 2u);
    // The departments do not follow KARTIBA here, which would put the second one first.
    EXPECT_EQ(teksts(d, "NODALA"), "Noliktava Rīga|Veikals Ogre");
    EXPECT_EQ(teksts(d, "ARTIKULS"), "A-1|M-1|A-1");
    EXPECT_EQ(teksts(d, "KopaDaudzums"), "13.00|2.00");
    // The bread's 5 add nothing for want of a package size, so the first total is 8 / 4 alone.
    EXPECT_EQ(teksts(d, "KopaIepakojums"), "2.00|0.50");
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/izdaritie_nodala.dump"));
    // Up to here no department was set and both were printed; a key limits the report to that one.
    f->NodalaIsn = int(otra);
    d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "NODALA"), "Veikals Ogre");
}

// The supplier's active goods without an order line in the period; an inactive one never.
TEST_F(PiegAtskaitesTests, GoodsNotOrdered) {
    // Both new goods get the same supplier and no order line. They differ only in NEAKTIVA, so
    // that flag alone keeps the second one off the list.
    const qint64 burkani = prece("Burkāni", "B-1", "", "kg", 0, "F");
    const qint64 vecs = prece("Vecs", "V-1", "", "kg", 0, "F");
    exec(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT=%1 WHERE ISN IN (%2, %3)")
             .arg(piegadatajs)
             .arg(burkani)
             .arg(vecs));
    exec(QStringLiteral("UPDATE N_KLPREC SET NEAKTIVA='T' WHERE ISN=%1").arg(vecs));
    // A buyer's order is enough to count the water as ordered.
    rinda(orderis(2, klients, nodala), udens, 1, 1, 21);
    // This order is to the supplier but dated before the period, so the bread still counts as not
    // ordered.
    rinda(orderis(1, piegadatajs, nodala, "01.02.2024"), maize, 1, 1, 21);
    saglabat();
    TPrNepasutitsVirsel* f = pasutForma<TPrNepasutitsVirsel>();
    // Filled by position: supplier key, start, end, and the name to print.
    f->Ievade = {int(piegadatajs), QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("SIA Dārzeņi")};
    f->QuickRep1.clock = drukasPulkstenis;
    const rep::Document d = f->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "PRECE"), "Burkāni|Maize");
    EXPECT_EQ(teksts(d, "lbPiegadatajs"), "SIA Dārzeņi");
    EXPECT_EQ(teksts(d, "lbPeriods"), "01.03.2024-31.03.2024");
}

// The two window lists print as the windows hold them, from the first row, and the windows' cursors
// stay; the suggestion adds what all departments sold of each goods in the period.
TEST_F(PiegAtskaitesTests, WindowListsAsShown) {
    // The sale belongs to the second department and falls within the period.
    const qint64 pz =
        ins(QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA) VALUES "
                           "('P-1', '10.03.2024', %1, %2) RETURNING ISN")
                .arg(klients)
                .arg(otra));
    // The quantities are written with a decimal point because the elements of a braced list must
    // share one type; a plain 1 would make a different pair and the loop would not compile.
    for (const auto& [g, q] : {std::pair{udens, 4.5}, std::pair{udens, 1.0}, std::pair{maize, 2.0}})
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, %3, 1)")
                 .arg(pz)
                 .arg(g)
                 .arg(q));
    saglabat();
    db::MemTable saraksts;
    // The fields are defined before open. ISN is a Real field here, which is why the key is stored
    // below as a double.
    for (const char* l : {"ISN", "Daudzums", "DaudzumsPeletes", "Cena"})
        saraksts.defineField(QString::fromLatin1(l), db::FieldType::Real);
    for (const char* l : {"ARTIKULS", "PRECE", "PaleteKaste"})
        saraksts.defineField(QString::fromLatin1(l), db::FieldType::Text, 50);
    saraksts.open();
    for (const auto& [g, art, q] : {std::tuple{udens, "A-1", 12.0}, std::tuple{maize, "M-1", 3.5}}) {
        saraksts.append();
        saraksts.field(u"ISN").setValue(double(g));
        saraksts.field(u"ARTIKULS").setValue(QString::fromLatin1(art));
        saraksts.field(u"Daudzums").setValue(q);
        // A tenth of the quantity gives 1.2 and 0.35, the 1.550 in the total of pallets.
        saraksts.field(u"DaudzumsPeletes").setValue(q / 10);
        saraksts.post();
    }
    // Leaves the cursor on the second row. A report that began at the current row would miss the
    // first, and one that did not put the cursor back would fail the check after the run.
    saraksts.setRow(1);
    TPrPasutPiegad* p = pasutForma<TPrPasutPiegad>();
    // The input holds the address of the table, so the table must live until prepare has finished.
    // The period is passed as dates and once more as a text.
    p->Ievade = {&saraksts,
                 QDate(2024, 3, 1),
                 QDate(2024, 3, 31),
                 QStringLiteral("Dārzeņi"),
                 QStringLiteral("SIA Dārzeņi"),
                 QStringLiteral("01.03.2024-31.03.2024"),
                 QStringLiteral("1.5")};
    p->QuickRep1.clock = drukasPulkstenis;
    rep::Document d = p->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "ARTIKULS"), "A-1|M-1");
    // These figures are not in the window's table. The report adds them up from the sales waybills
    // by goods key: 4.5 + 1 for the water and 2 for the bread.
    EXPECT_EQ(teksts(d, "IzdotsVisas"), "5.500|2.000");
    EXPECT_EQ(teksts(d, "Daudzums"), "12.000|3.500");
    EXPECT_EQ(teksts(d, "KopaDaudzums"), "15.500");
    EXPECT_EQ(teksts(d, "KopaPaletes"), "1.550");
    EXPECT_EQ(teksts(d, "shKoefic"), "1.5");
    EXPECT_EQ(saraksts.row(), 1);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/pasut_pieg.dump"));
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrPasutPiegad PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĒTĀ")), 1);

    // A table with other fields for the second list; the comment field stays unset in its single
    // row.
    db::MemTable sortim;
    for (const char* l : {"PREC_NOS", "PR_GRUPA", "SORTIM_KOMENT"})
        sortim.defineField(QString::fromLatin1(l), db::FieldType::Text, 50);
    sortim.defineField(QStringLiteral("NEWIEPCENA"), db::FieldType::Real);
    sortim.open();
    sortim.append();
    sortim.field(u"PREC_NOS").setValue(QStringLiteral("Ūdens 0,5 l"));
    sortim.field(u"PR_GRUPA").setValue(QStringLiteral("Dzērieni"));
    // Three decimals, so that rounding to two shows in the printed 0.46.
    sortim.field(u"NEWIEPCENA").setValue(0.456);
    sortim.post();
    TPrPasutVirselSortim* s = pasutForma<TPrPasutVirselSortim>();
    s->Ievade = {&sortim, QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("Noliktava Rīga"),
                 QStringLiteral("SIA Dārzeņi")};
    s->QuickRep1.clock = drukasPulkstenis;
    d = s->QuickRep1.prepare();
    // The title is built from the two dates of the input, as no text for the period is passed to
    // this form.
    EXPECT_EQ(d.title, "Pasūtījums no sortimenta 01.03.2024 - 31.03.2024");
    EXPECT_EQ(teksts(d, "PREC_NOS"), "Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "PR_GRUPA"), "Dzērieni");
    EXPECT_EQ(teksts(d, "NEWIEPCENA"), "0.46");
    EXPECT_EQ(teksts(d, "lbPiegadatajs"), "SIA Dārzeņi");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/virsel_sortim.dump"));
}

} // namespace
