#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/MinimumuFixture.h"

#include "common/stock/TekAtlikumi.h"
#include "platform/ui/Modal.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The limits of one department as the goods-group card writes them.
TEST(GrupuLimiti, LimitOfADepartment) {
    const struct {
        const char* teksts;
        int nodala;
        double limits;
    } gadijumi[] = {{"1103,500|103,200|", 103, 200},
                    {"1103,500|103,200|", 3, 0},
                    {"1103,500|103,200|", 1103, 500},
                    {"103,1500|104,2000|", 104, 2000},
                    {"103, 12.5 |", 103, 12.5},
                    {"103,12,5|", 103, 12.5},
                    {"103,abc|", 103, 0},
                    {"103,7", 103, 0},
                    {"", 103, 0},
                    {"13,5|3,6|", 3, 6}};
    for (const auto& g : gadijumi)
        EXPECT_DOUBLE_EQ(TPrGrupuLimitiAtskaite::GrupasLimits(QString::fromLatin1(g.teksts), g.nodala),
                         g.limits)
            << g.teksts << " " << g.nodala;
}

// Groups under their parents: water under drinks (limits 3 in the warehouse and 7 in the shop,
// drinks 50 in the warehouse), bread and timber in top-level groups, which print under the root.
class GrupuLimitiTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        db::SaveScope save(z.conn());
        exec("UPDATE OR INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD) VALUES (1, 'Sakne', '00') MATCHING (ISN)");
        exec(
            QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS) VALUES (10, 0, "
                           "'Dzērieni', '01', '%1,50|')")
                .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, MAX_ATLIKUMS) VALUES (11, 10, "
                 "'Ūdeņi', '0101', '%1,3|%2,7|')")
                 .arg(nodala)
                 .arg(veikals));
        exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (12, 0, 'Maizes', '02')");
        exec("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (13, 1, 'Koki', '03')");
        for (const auto& [prece, grupa] : {std::pair{udens, 11}, std::pair{maize, 12}, std::pair{koks, 13}})
            exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN = %2").arg(grupa).arg(prece));
        save.commit();
    }
    template <class F> F* sagatavot(F* f) {
        f->Zinas = &zinas;
        f->QuickRep1.clock = pulkstenis;
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
        return f;
    }
    // The rows of a run's data set, every read column with its name: read as sets, or by the
    // form's statement; `atbilde` answers the question of an optimised act.
    template <class F> QStringList rindas(F* f, bool arVaicajumu, ui::Btn atbilde = ui::Yes) {
        const auto lasit = f->ReportSQL.loadRows;
        if (arVaicajumu) f->ReportSQL.loadRows = nullptr;
        zinas.clear();
        zinas.answers = {atbilde};
        testlib::arSesiju(*f).prepare();
        f->ReportSQL.loadRows = lasit;
        QStringList r;
        db::DataSet& ds = f->ReportSQL;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList v;
            for (int i = 0; i < ds.fieldCount(); ++i)
                if (!ds.fieldDef(i).calculated)
                    v << ds.fieldDef(i).name + u'=' +
                             (ds.field(i).type() == db::FieldType::Real
                                  ? QString::number(ds.field(i).asDouble(), 'f', 4)
                                  : ds.field(i).asString());
            r << v.join(u' ');
        }
        return r;
    }
};

// No act on or before DatumsNo: no question, every document since 1900 builds the stock; the
// limits of the first department by key; an act on DatumsLidz adds the timber's group with no
// value; the spreadsheet's group and parent lines.
TEST_F(GrupuLimitiTests, LimitsFromOneBaseDate) {
    {
        db::SaveScope save(z.conn());
        akts("31.03.2024", "F", {{koks, 4}});
        save.commit();
    }
    TPrPrecuGrupuLimiti* f = sagatavot(new TPrPrecuGrupuLimiti(z.conn()));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(f->LimituNodala, nodala);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/precu_grupu_limiti.dump"));
    EXPECT_EQ(teksts(d, "QRDBText2"), "Sakne|Dzērieni");
    EXPECT_EQ(teksts(d, "QRDBText5"), "Maizes|Koki|Ūdeņi");
    EXPECT_EQ(teksts(d, "QRDBText4_1"), "7.200|0.000|3.800");
    EXPECT_EQ(teksts(d, "QRDBText4_2"), "13||33");
    EXPECT_EQ(teksts(d, "QRDBText4_3"), "3.000|0.000|4.200");
    EXPECT_EQ(teksts(d, "QRDBText4_4"), "0.00|0.00|3.00");
    EXPECT_EQ(teksts(d, "QRDBText4_5"), "3.00|0.00|1.20");
    EXPECT_EQ(teksts(d, "QRDBText9"), "0.00|50.00");
    EXPECT_EQ(teksts(d, "QRDBText6_5"), "3.00|-45.80");
    EXPECT_EQ(teksts(d, "QRExpr2"), "19.64");
    EXPECT_EQ(teksts(d, "QRExpr4"), "3.00");
    const auto l = lapa("PrecuGrupuLimiti.XLSX");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[1][3].toString(), "Koki");
    EXPECT_EQ(l[1][5].toString(), ""); // no sales: no turnover
    EXPECT_EQ(l[3][5].toString(), "33");
    EXPECT_DOUBLE_EQ(l[3][7].toDouble(), 3);
    EXPECT_DOUBLE_EQ(l[4][10].toDouble(), 50);
    EXPECT_DOUBLE_EQ(l[4][11].toDouble(), 4.2 - 50);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPrecuGrupuLimiti PREČU GRUPU LIMITI")), 1);
    delete f;
}

// An optimised act before the period: the question, asked on every run. Yes: the act's date is
// the base of all goods (its water 15 at 1.20 and the receipts after it); No: each goods item from
// its own latest act (the water's act of 20.03 ends its receipts); the bread, without acts, the same
// in both, its receipt on DatumsLidz counted in both.
TEST_F(GrupuLimitiTests, OptimisedActQuestion) {
    {
        db::SaveScope save(z.conn());
        akts("29.02.2024", "T", {{udens, 15}});
        sanemsana("31.03.2024", maize, 2, 1.00);
        save.commit();
    }
    TPrPrecuGrupuLimiti* f = sagatavot(new TPrPrecuGrupuLimiti(z.conn()));
    const struct {
        ui::Btn atbilde;
        bool pecPrecem;
        const char* atlikumi;
    } gadijumi[] = {{ui::Yes, false, "5.000|22.200"}, {ui::No, true, "5.000|14.200"}};
    for (const auto& g : gadijumi) {
        zinas.clear();
        zinas.answers.push_back(g.atbilde);
        const rep::Document d = testlib::arSesiju(*f).prepare();
        EXPECT_EQ(zinas.shown, QStringList{"Vai izmantot optimizētos atlikumus ?"});
        EXPECT_EQ(f->PecPrecem, g.pecPrecem);
        EXPECT_EQ(teksts(d, "QRDBText4_3"), QString::fromLatin1(g.atlikumi)) << int(g.atbilde);
    }
    delete f;
}

// The rows the report reads as sets are the rows of its one statement, in every base and approval
// choice: the water's own latest act before the period is 28.02, not the earlier one of 10.02 nor the
// one after the period; the sale on the act's own day does not count, the next day's does; the
// timber's act in the shop is the shop's base only; the bread has no act and counts every document.
TEST_F(GrupuLimitiTests, RowsReadAsSetsAreTheStatements) {
    {
        db::SaveScope save(z.conn());
        akts("10.02.2024", "F", {{udens, 40}});
        akts("28.02.2024", "T", {{udens, 15}});
        akts("05.04.2024", "F", {{udens, 99}, {maize, 99}});
        akts("10.03.2024", "F", {{koks, 6}}, veikals, "T");
        rinda(pavadzime("28.02.2024", nodala, klients, "F"), udens, 4, 1.00, 0.40);
        rinda(pavadzime("29.02.2024", nodala, klients, "T"), udens, 1, 1.00, 0.40);
        rinda(pavadzime("12.03.2024", veikals, pircejs, "F"), koks, 2, 5.00, 4.00);
        sanemsana("31.03.2024", maize, 2, 1.00);
        save.commit();
    }
    TPrPrecuGrupuLimiti* f = sagatavot(new TPrPrecuGrupuLimiti(z.conn()));
    for (const int apstiprinasana : {0, 1, 2})
        for (const ui::Btn atbilde : {ui::Yes, ui::No}) {
            f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
            const QStringList kopas = rindas(f, false, atbilde);
            EXPECT_EQ(kopas, rindas(f, true, atbilde)) << apstiprinasana << " " << int(atbilde);
            EXPECT_FALSE(kopas.isEmpty());
        }
    // over all documents: from the act of 28.02 for all goods, the water's receipt of 01.03 counts;
    // per goods item the water's act of 20.03 ends it: 15 at 1.20 less 1 sold on 29.02 and 7 in the
    // period; the timber's act of 10.03 is no base, its sale there counts in both
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 0);
    for (const auto& [atbilde, atlikumi] :
         {std::pair{ui::Yes, "5.000|-8.000|21.800"}, std::pair{ui::No, "5.000|-8.000|13.800"}}) {
        zinas.clear();
        zinas.answers = {atbilde};
        const rep::Document d = testlib::arSesiju(*f).prepare();
        EXPECT_EQ(teksts(d, "QRDBText5"), "Maizes|Koki|Ūdeņi");
        EXPECT_EQ(teksts(d, "QRDBText4_1"), "7.200|8.000|3.800");
        EXPECT_EQ(teksts(d, "QRDBText4_3"), QString::fromLatin1(atlikumi)) << int(atbilde);
    }
    delete f;
}

// The approval choice filters the documents by bound values; its caption heads the page. An empty
// result prints nothing but leaves its log rows and a workbook of column names.
TEST_F(GrupuLimitiTests, ApprovalChoiceAndEmptyResult) {
    TPrPrecuGrupuLimiti* f = sagatavot(new TPrPrecuGrupuLimiti(z.conn()));
    const struct {
        int apstiprinasana;
        const char* statuss;
        const char* realizets;
    } gadijumi[] = {{0, "Visas operācijas", "7.200|3.800"},
                    {1, "Tikai apstiprinātās operācijas", "2.400|3.000"},
                    {2, "Tikai neapstiprinātās operācijas", "4.800|0.800"}};
    for (const auto& g : gadijumi) {
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), g.apstiprinasana);
        const rep::Document d = testlib::arSesiju(*f).prepare();
        EXPECT_EQ(teksts(d, "lbApstiprin"), QString::fromUtf8(g.statuss));
        EXPECT_EQ(teksts(d, "QRDBText4_1"), QString::fromLatin1(g.realizets));
        EXPECT_TRUE(f->Vaicajums().contains(QStringLiteral(":APST")) == (g.apstiprinasana != 0));
    }
    const qint64 tuksa = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Tukša') RETURNING ISN");
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({tuksa}));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(joslas(d), "");
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("PrecuGrupuLimiti.XLSX")), lapas));
    EXPECT_EQ(lapas[0].fieldNames.size(), 12);
    EXPECT_TRUE(lapas[0].rows.isEmpty());
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPrecuGrupuLimiti PREČU GRUPU LIMITI")), 4);
    delete f;
}

// Per department: current stock at the latest receiving price in the department, else in any
// (the shop's bread at the warehouse's 1.00), else 0 (the timber never received); stock without
// sales (empty turnover) and sales without a stock row (stock 0); each line its own department's
// limit, the group line their sum.
TEST_F(GrupuLimitiTests, LimitsByDepartment) {
    {
        db::SaveScope save(z.conn());
        akts("31.03.2024", "F", {{koks, 4}});
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("20.03.2024", veikals, klients, "F"), koks, 1, 5.00, 4.00);
        save.commit();
    }
    TPrPrecuGrLimitiNodalas* f = sagatavot(new TPrPrecuGrLimitiNodalas(z.conn()));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/precu_gr_limiti_nodalas.dump"));
    EXPECT_EQ(teksts(d, "QRDBText5"), "Maizes|Maizes|Koki|Koki|Ūdeņi");
    EXPECT_EQ(teksts(d, "QRDBText12"),
              "Noliktava Rīga|Veikals Cēsis|Noliktava Rīga|Veikals Cēsis|Noliktava Rīga");
    EXPECT_EQ(teksts(d, "QRDBText4_1"), "2.400|4.800|0.000|4.000|3.800");
    EXPECT_EQ(teksts(d, "QRDBText4_2"), "63|-6||0|28");
    EXPECT_EQ(teksts(d, "QRDBText4_3"), "5.000|-1.000|0.000|0.000|3.600");
    EXPECT_EQ(teksts(d, "QRDBText4_4"), "0.00|0.00|0.00|0.00|3.00");
    EXPECT_EQ(teksts(d, "QRDBText11_3"), "4.000|0.000|3.600");
    EXPECT_EQ(teksts(d, "QRExpr4"), "3.00");
    const auto l = lapa("PrecuGrupuLimiti.XLSX");
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[7][0].toString(), "");
    EXPECT_DOUBLE_EQ(l[7][9].toDouble(), 3.6);
    EXPECT_DOUBLE_EQ(l[7][10].toDouble(), 50);
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrPrecuGrLimitiNodalas PREČU GRUPU LIMITI PA NODAĻĀM")), 1);
    delete f;
}

// By department too the rows read as sets are the statement's, in every approval choice and with
// the goods of one supplier: the stock rows give their groups' lines only for the chosen goods.
TEST_F(GrupuLimitiTests, ByDepartmentRowsReadAsSetsAreTheStatements) {
    {
        db::SaveScope save(z.conn());
        akts("31.03.2024", "F", {{koks, 4}});
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("20.03.2024", veikals, klients, "T"), koks, 1, 5.00, 4.00);
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN IN (%2, %3)")
                 .arg(klients)
                 .arg(udens)
                 .arg(koks));
        save.commit();
    }
    TPrPrecuGrLimitiNodalas* f = sagatavot(new TPrPrecuGrLimitiNodalas(z.conn()));
    for (const bool piegadatajs : {false, true})
        for (const int apstiprinasana : {0, 1, 2}) {
            f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
            f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"),
                                  piegadatajs ? db::Condition().add(QStringLiteral("ISPRKLIENT"), db::Op::In,
                                                                    {db::Value(klients)})
                                              : db::Condition());
            const QStringList kopas = rindas(f, false);
            EXPECT_EQ(kopas, rindas(f, true)) << piegadatajs << " " << apstiprinasana;
            EXPECT_FALSE(kopas.isEmpty());
            EXPECT_EQ(kopas.filter(QStringLiteral("PRGRUPA=Maizes")).isEmpty(), piegadatajs);
        }
    delete f;
}

// Goods chosen by an extra grouping: a group's stock in a department is valued over those goods
// only, its other goods (the bread moved into the waters' group) left out as they are out of the lines.
TEST_F(GrupuLimitiTests, LimitsByDepartmentOfChosenGoods) {
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = 11, ISPAPILDGRUP1 = 8 WHERE ISN = %1")
                 .arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP1 = 7 WHERE ISN = %1").arg(udens));
        save.commit();
    }
    TPrPrecuGrLimitiNodalas* f = sagatavot(new TPrPrecuGrLimitiNodalas(z.conn()));
    f->UzstaditNosacijumu(
        QStringLiteral("Papild1GrupuWhere"),
        db::Condition().add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), db::Op::In, {db::Value(qint64(7))}));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(teksts(d, "QRDBText5"), "Ūdeņi");
    EXPECT_EQ(teksts(d, "QRDBText4_3"), "3.600");
    delete f;
}

// Each of the four prints purchase-price values: a user barred from them gets the message and no run.
TEST_F(GrupuLimitiTests, BarredUser) {
    z.dati.NERADITIEPCENU = true;
    const std::vector<TPrKrajumuAtskaite*> formas{
        new TPrAtlikumiUnRealizPaNodalam(z.conn()), new TPrNelikvidiCrastel(z.conn()),
        new TPrPrecuGrupuLimiti(z.conn()), new TPrPrecuGrLimitiNodalas(z.conn())};
    ui::ScriptedModal modal;
    for (TPrKrajumuAtskaite* f : formas) {
        zinas.clear();
        f->Zinas = &zinas;
        testlib::sesijai(*f).Skatit(nullptr);
        EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"})
            << f->FormasVards().toStdString();
        delete f;
    }
    EXPECT_TRUE(modal.ran.isEmpty());
    EXPECT_EQ(db::scalar<int>(z.conn(),
                              QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='ATSKAITE'")),
              0);
}

} // namespace

namespace {

// The main query of each report over two departments: the documents and current stock by their
// department and date indexes, goods and groups by key.
TEST_F(GrupuLimitiTests, MainQueriesReadByIndex) {
    struct Gadijums {
        const char* nosaukums;
        TPrKrajumuAtskaite* forma;
        std::vector<const char*> avoti;
    };
    std::vector<Gadijums> gadijumi{
        {"sales and balances",
         new TPrAtlikumiUnRealizPaNodalam(z.conn()),
         {"O_PAVADZ INDEX", "O_PARPAV INDEX", "O_PRATL_PAV INDEX", "O_ATGPAV INDEX"}},
        {"illiquid", new TPrNelikvidiCrastel(z.conn()), {"O_TEKATLIK_ISNODALA"}},
        {"limits", new TPrPrecuGrupuLimiti(z.conn()), {"H INDEX"}},
        {"limits by department", new TPrPrecuGrLimitiNodalas(z.conn()), {"H INDEX", "T INDEX"}},
    };
    for (Gadijums& g : gadijumi) {
        std::unique_ptr<TPrKrajumuAtskaite> f(g.forma);
        sagatavot(f.get());
        testlib::arSesiju(*f).prepare();
        db::Query q(z.conn(), f->Vaicajums());
        const QString plans = q.plan();
        for (const char* a : g.avoti)
            EXPECT_TRUE(plans.contains(QString::fromLatin1(a))) << g.nosaukums << plans.toStdString();
        for (const char* t : {"N_KLPREC NATURAL", "N_PRGRUP NATURAL", "N_PARENT NATURAL", "H NATURAL"})
            EXPECT_FALSE(plans.contains(QString::fromLatin1(t))) << g.nosaukums << plans.toStdString();
    }
}

} // namespace
