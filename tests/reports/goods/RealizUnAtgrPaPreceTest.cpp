#include "tests/reports/AtskaisuFixture.h"

#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "reports/goods/RealizUnAtgrPaPreceForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Beyond the report fixture: the fixture's supplier also buys for a structural unit, and a buyer
// returned water without buying anything in March; in April a sale of water only.
class RealizUnAtgrTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        db::SaveScope s(z.conn());
        exec("INSERT INTO N_KL_STRV (ISN, GNOS) VALUES (4, 'Filiāle')");
        const qint64 pz = pavadzime("25.03.2024", nodala, klients, "F");
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = 4 WHERE ISN = %1").arg(pz));
        rinda(pz, maize, 3, 2.00, 1.20);
        exec(QStringLiteral("UPDATE O_PRCOUT SET SKONTO_ATL = -10 WHERE ISPAVOUT = %1").arg(pz));
        atgriezejs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Atgriezējs') RETURNING ISN");
        const qint64 atg =
            ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "FROM_WHAT) VALUES ('14.03.2024', 'A-2', %1, %2, 2) RETURNING ISN")
                    .arg(atgriezejs)
                    .arg(nodala));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ) VALUES (%1, %2, 2, "
                 "1.00, 0)")
                 .arg(atg)
                 .arg(udens));
        exec("UPDATE O_ATGPRC SET PIECENOJ = 0 WHERE PIECENOJ IS NULL");
        s.commit();
    }
    void TearDown() override {
        delete logs;
        AtskaisuTests::TearDown();
    }
    TRealizUnAtgrPaPrece& atvert() {
        logs = GetRealizUnAtgrPaPrece(nullptr, z.dati);
        testlib::showAndSettle(logs);
        // the kit cannot type into date pickers
        logs->DatumsNo->setDate(marts1);
        logs->DatumsLidz->setDate(marts31);
        return *logs;
    }
    QStringList virsraksti() { return logs->grdSaraksts->columnTitles(); }
    QStringList klientaRinda(int r) {
        testlib::Window w = klerks.on(logs);
        QStringList c;
        for (const QString& v : virsraksti())
            c << w.cell(r, v);
        return c;
    }
    testlib::WindowDriver klerks;
    TRealizUnAtgrPaPrece* logs = nullptr;
    qint64 atgriezejs = 0;
};

// A refresh makes three columns per goods item; the rows are the clients and their units, a client with
// returns only among them; returned quantities count over all of a client's units.
TEST_F(RealizUnAtgrTests, ClerkRefreshesForMarch) {
    TRealizUnAtgrPaPrece& w = atvert();
    testlib::Window k = klerks.on(&w);
    EXPECT_EQ(k.rows(), 0); // nothing is read before "Atjaunot"
    k.press(QStringLiteral("Atjaunot"));
    EXPECT_EQ(virsraksti(), (QStringList{"Klients", "Struktūrvienība", "Pārdots EUR", "Atgriezts EUR",
                                         "Izr. Maize", "Atgr. Maize", "Atl. Maize", "Izr. Ūdens 0,5 l",
                                         "Atgr. Ūdens 0,5 l", "Atl. Ūdens 0,5 l"}));
    ASSERT_EQ(k.rows(), 4);
    EXPECT_EQ(klientaRinda(0), (QStringList{"Atgriezējs", "", "0.00", "2.00", "0", "0", "0", "0", "2", "2"}));
    // the supplier without a unit: 5 water and 2 bread sold, 1 bread returned (the fixture's return)
    EXPECT_EQ(klientaRinda(1),
              (QStringList{"SIA Piegādātājs", "", "9.00", "2.00", "2", "1", "-1", "5", "0", "-5"}));
    // its unit: 3 bread less 10 %; the return counts here too, as it does for every unit of the client
    EXPECT_EQ(klientaRinda(2),
              (QStringList{"SIA Piegādātājs", "Filiāle", "5.40", "0.00", "3", "1", "-2", "0", "0", "0"}));
    EXPECT_EQ(klientaRinda(3),
              (QStringList{"SIA Pircējs", "", "10.00", "0.00", "4", "0", "-4", "0", "0", "0"}));
    // whoever reads every cell through the model's text gets the texts the grid shows, the cells of a
    // row read in any order
    const db::DataSetModel& m = *w.grdSaraksts->dataModel();
    for (const int r : {3, 0, 2, 1})
        for (int c = m.columnCount() - 1; c >= 0; --c)
            EXPECT_EQ(m.text(r, c), m.data(m.index(r, c), Qt::DisplayRole).toString())
                << "row " << r << ", column " << c;
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(&w), QStringList());
}

// A second refresh with another period replaces the goods columns.
TEST_F(RealizUnAtgrTests, SecondRefreshReplacesTheGoodsColumns) {
    TRealizUnAtgrPaPrece& w = atvert();
    klerks.on(&w).press(QStringLiteral("Atjaunot"));
    EXPECT_EQ(virsraksti().size(), 4 + 6);
    w.DatumsNo->setDate(QDate(2024, 4, 1));
    w.DatumsLidz->setDate(QDate(2024, 4, 30));
    klerks.on(&w).press(QStringLiteral("Atjaunot"));
    EXPECT_EQ(virsraksti(), (QStringList{"Klients", "Struktūrvienība", "Pārdots EUR", "Atgriezts EUR",
                                         "Izr. Ūdens 0,5 l", "Atgr. Ūdens 0,5 l", "Atl. Ūdens 0,5 l"}));
    EXPECT_EQ(klientaRinda(0), (QStringList{"SIA Piegādātājs", "", "1.00", "0.00", "1", "0", "-1"}));
}

// The selection dialog offers the four pages; a department chosen there narrows the next refresh.
TEST_F(RealizUnAtgrTests, SelectionNarrowsByDepartment) {
    TRealizUnAtgrPaPrece& w = atvert();
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        EXPECT_EQ(testlib::disabledCommands(a), QStringList());
        for (QWidget* lapa : {a->Nodalas, a->PrecuGrupas, a->Klienti, a->Zovade})
            EXPECT_TRUE(a->LapaRedzama(lapa));
        EXPECT_FALSE(a->LapaRedzama(a->Agenti));
        a->Lappuses->setCurrentWidget(a->Nodalas);
        a->treeNodalas->clearSelection();
        const QList<QTreeWidgetItem*> v = a->treeNodalas->findItems(QStringLiteral("Veikals Cēsis"),
                                                                    Qt::MatchContains | Qt::MatchRecursive);
        ASSERT_FALSE(v.isEmpty());
        v[0]->setSelected(true);
        d.press(QStringLiteral("btClose"));
    });
    klerks.on(&w).press(QStringLiteral("&Atlase"));
    klerks.on(&w).press(QStringLiteral("Atjaunot"));
    // the sales of the other department drop out; the returns are listed whatever the selection, but
    // their figures follow the department
    ASSERT_EQ(klerks.on(&w).rows(), 3);
    EXPECT_EQ(klientaRinda(0).mid(0, 4), (QStringList{"Atgriezējs", "", "0.00", "0.00"}));
    EXPECT_EQ(klientaRinda(1).mid(0, 4), (QStringList{"SIA Piegādātājs", "", "0.00", "0.00"}));
    EXPECT_EQ(klientaRinda(2).mid(0, 5), (QStringList{"SIA Pircējs", "", "10.00", "0.00", "4"}));
}

// A condition on the goods card keeps the sales of the goods it names, in the goods columns and in the
// client rows alike (a client or unit whose sales were all other goods drops out); the returns stay.
TEST_F(RealizUnAtgrTests, GoodsCardSelectionNarrowsGoodsAndClients) {
    RealizUnAtgrAtlase a;
    a.no = marts1;
    a.lidz = marts31;
    a.papild3 = db::Condition().add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), db::Op::IsNull);
    QStringList preces;
    for (const RealizUnAtgrPrece& p : RealizUnAtgrPreces(z.conn(), a))
        preces << p.nosaukums;
    EXPECT_EQ(preces, (QStringList{"Maize", "Ūdens 0,5 l"})); // the bread only through its return
    db::DataSet ds(z.conn());
    ds.setSelectSql(RealizUnAtgrKlientuSql(a));
    RealizUnAtgrParametri(ds, a);
    ds.open();
    ds.fetchAll();
    QStringList rindas;
    for (int r = 0; r < ds.fetchedCount(); ++r)
        rindas << ds.value(r, u"KLIENTS").toString() + QLatin1Char('/') +
                      ds.value(r, u"STRUKTURV").toString();
    EXPECT_EQ(rindas, (QStringList{"Atgriezējs/", "SIA Piegādātājs/"}));
}

// A sales line whose goods item has no card counts nowhere, whether its card is read with each line
// or the figures keep the listed goods, with departments alone chosen as with goods conditions.
TEST_F(RealizUnAtgrTests, LinesWithoutAGoodsCardCountNowhere) {
    {
        db::SaveScope s(z.conn());
        rinda(pavadzime("26.03.2024", nodala, klients, "F"), 999999, 7, 3.00, 1.00);
        s.commit();
    }
    for (const bool nodalas : {false, true}) {
        SCOPED_TRACE(nodalas);
        RealizUnAtgrAtlase a;
        a.no = marts1;
        a.lidz = marts31;
        if (nodalas) a.nodalas = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {nodala});
        const std::vector<RealizUnAtgrPrece> preces = RealizUnAtgrPreces(z.conn(), a);
        const RealizUnAtgrSkaitli arKarti = RealizUnAtgrLasitSkaitlus(z.conn(), a);
        const RealizUnAtgrSkaitli pecSaraksta = RealizUnAtgrLasitSkaitlus(z.conn(), a, &preces);
        EXPECT_EQ(pecSaraksta.pardots, arKarti.pardots);
        EXPECT_EQ(pecSaraksta.izrakstits, arKarti.izrakstits);
        EXPECT_EQ(pecSaraksta.atgriezts, arKarti.atgriezts);
        EXPECT_EQ(pecSaraksta.atgrieztsPrecei, arKarti.atgrieztsPrecei);
        EXPECT_FALSE(arKarti.izrakstits.value({klients, 0}).contains(999999));
    }
}

// Every statement of a refresh reads the documents of the period through an index.
TEST_F(RealizUnAtgrTests, QueriesReadThroughIndexes) {
    RealizUnAtgrAtlase a;
    a.no = marts1;
    a.lidz = marts31;
    a.nodalas = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {nodala});
    for (const QString& sql : RealizUnAtgrVaicajumi(a)) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        SCOPED_TRACE(plans.toStdString());
        for (const char* tabula :
             {"O_PAVOUT NATURAL", "O_PRCOUT NATURAL", "O_ATGPAV NATURAL", "O_ATGPRC NATURAL"})
            EXPECT_FALSE(plans.contains(QLatin1String(tabula)));
    }
}

} // namespace
