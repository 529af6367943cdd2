#include "KlerkaFixture.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include <QHeaderView>
#include <QTableView>

// A workstation that never made a repricing act: "Jauns" proposes the number after the register's
// greatest (the demonstration firm holds acts 1 and 2), never 0, and the act is saved under it.
TEST_F(KlerkaDiena, NewRepricingActTakesTheRegistersNextNumber) {
    auto* f = Atvert<TParcenosana>({QStringLiteral("Dati"), QStringLiteral("Pārcenošana")});
    ASSERT_TRUE(f);
    testlib::Window w = klerks.on(f);
    w.press(QStringLiteral("BtNew"));
    EXPECT_EQ(w.text(QStringLiteral("EditNR_PAVADZ")), QStringLiteral("3"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FIRST 1 TRIM(NR_PAVADZ) FROM O_PARCPV ORDER BY ISN DESC"),
              QStringLiteral("3"));
}

// The demonstration firm's open order of SIA Skola Plus made into a sales waybill as the clerk does it,
// its number taken from the sales register in series VC, which the firm writes 1 to 4 without zeros:
// the waybill is 5 of VC, and the order no longer says "Nav apstrādāts".
TEST_F(KlerkaDiena, WaybillFromADemoOrderIsNumberedAsItsSeriesAndMarksTheOrder) {
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const QString grid = QStringLiteral("grdO_PASPAV");
    const auto rinda = [&] {
        for (int i = 0; i < w.rows(grid); ++i)
            if (w.cell(i, QStringLiteral("Pasūtījuma Nr."), grid).trimmed() == QLatin1String("2") &&
                w.cell(i, QStringLiteral("Klienta nosaukums"), grid).contains(QStringLiteral("Skola Plus")))
                return i;
        return -1;
    };
    ASSERT_GE(rinda(), 0);
    EXPECT_EQ(w.cell(rinda(), QStringLiteral("Statuss"), grid).trimmed(), QStringLiteral("Nav apstrādāts"));
    w.clickRow(rinda(), grid);
    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("Ņemt numuru no izrakstīšanas :"));
        EXPECT_EQ(d.widget()->findChild<ui::RadioGroup*>(QStringLiteral("rdPZNumursNo"))->itemIndex(), 2);
        d.type(QStringLiteral("edNumurs2"), QStringLiteral("5"));
        d.type(QStringLiteral("edSerija"), QStringLiteral("VC"));
        d.press(QStringLiteral("Apstiprināt"));
    });
    QTableView* g = r->grdO_PASPAV;
    const QRect vieta = g->visualRect(g->model()->index(rinda(), g->horizontalHeader()->logicalIndex(1)));
    testlib::choosePopup(g, QStringLiteral("Veidot pavadzīmi"), vieta.center());
    QApplication::processEvents();
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(
        klerks.shown().last().startsWith(QStringLiteral("Izveidota izrakstīšanas pavadzīme Nr VC 5,")))
        << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LIST(NR_PAVADZ) FROM O_PAVOUT WHERE PZ_SERIJA = 'VC' AND "
                                       "PASUT_NR = '2' AND ISKLIENT = 6"),
              QStringLiteral("5"));
    const int atvertas = db::scalar<int>(
        c(), "SELECT COUNT(*) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE H.NR_PAVADZ = '2' "
             "AND H.PZ_SERIJA = 'PAS' AND L.APSTIPRIN_DAUDZ > L.ATKR_DAUDZ");
    ASSERT_GE(rinda(), 0);
    EXPECT_EQ(w.cell(rinda(), QStringLiteral("Statuss"), grid).trimmed(),
              atvertas > 0 ? QStringLiteral("Daļēja P/Z") : QStringLiteral("Atkrauts"));
}
