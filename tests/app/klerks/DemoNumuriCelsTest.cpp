#include "KlerkaFixture.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include <QHeaderView>
#include <QTableView>

namespace {

// The orders register's row of order `nr` of `klients`, -1 when it is not listed.
int pasutijumaRinda(testlib::Window& w, const QString& nr, const QString& klients) {
    const QString grid = QStringLiteral("grdO_PASPAV");
    for (int i = 0; i < w.rows(grid); ++i)
        if (w.cell(i, QStringLiteral("Pasūtījuma Nr."), grid).trimmed() == nr &&
            w.cell(i, QStringLiteral("Klienta nosaukums"), grid).contains(klients))
            return i;
    return -1;
}

// "Veidot pavadzīmi" chosen from the pop-up menu of that row, as the clerk right-clicks it.
void veidotPavadzimi(TPasutijumi* r, int rinda) {
    QTableView* g = r->grdO_PASPAV;
    const QRect vieta = g->visualRect(g->model()->index(rinda, g->horizontalHeader()->logicalIndex(1)));
    testlib::choosePopup(g, QStringLiteral("Veidot pavadzīmi"), vieta.center());
    QApplication::processEvents();
}

} // namespace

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
    const auto rinda = [&] { return pasutijumaRinda(w, QStringLiteral("2"), QStringLiteral("Skola Plus")); };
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
    veidotPavadzimi(r, rinda());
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

// The demonstration firm's open order of SIA Skola Plus made into a sales waybill with the numbering
// dialog confirmed as it opened on a new workstation: both its numbers are the sales register's next,
// 4 of ZV (the newest waybill's series, written 1 to 3 without zeros), and the waybill is made so.
TEST_F(KlerkaDiena, OrderToWaybillDialogProposesTheSeriesNextNumber) {
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = pasutijumaRinda(w, QStringLiteral("2"), QStringLiteral("Skola Plus"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PASPAV"));
    QStringList piedavats;
    klerks.inDialog([&](testlib::Window& d) {
        for (const char* lauks : {"edNumurs1", "edSerija", "edNumurs2"})
            piedavats << d.text(QLatin1String(lauks));
        d.press(QStringLiteral("Apstiprināt"));
    });
    veidotPavadzimi(r, rinda);
    EXPECT_EQ(piedavats, (QStringList{"4", "ZV", "4"}));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(
        klerks.shown().first().startsWith(QStringLiteral("Izveidota izrakstīšanas pavadzīme Nr ZV 4,")))
        << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE PZ_SERIJA = 'ZV' AND NR_PAVADZ = '4' "
                                   "AND PASUT_NR = '2' AND ISKLIENT = 6"),
              1);
}

// The demonstration firm's supplier order PP 4 of AS Maizes Nams (no pay-by date, a supplier without
// terms) received as the clerk does it: the waybill has no pay-by date, and the receiving register as
// it opens lists it and finds it by its number, as it lists one an older writer left with day 0.
TEST_F(KlerkaDiena, ReceivingWaybillFromADemoOrderIsInTheRegister) {
    db::Query(c(), "UPDATE O_PAVADZ SET APM_LIDZ = '30.12.1899' WHERE NR_PAVADZ = 'ML-77'").exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = pasutijumaRinda(w, QStringLiteral("4"), QStringLiteral("Maizes Nams"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PASPAV"));
    veidotPavadzimi(r, rinda);
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Izveidota saņemšanas pavadzīme Nr 4, rindas: 2.")});
    klerks.clearShown();
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = '4' AND ISKLIENT = 3 AND "
                                   "APM_LIDZ IS NULL"),
              1);

    auto* s =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(s);
    testlib::Window sw = klerks.on(s);
    const QString grid = QStringLiteral("grdO_PAVADZ");
    EXPECT_GE(sw.findRow(QStringLiteral("ML-77"), grid), 0);
    const int jauna = sw.findRow(QStringLiteral("4"), grid);
    ASSERT_GE(jauna, 0);
    EXPECT_EQ(sw.cell(jauna, QStringLiteral("Apmaksāt līdz"), grid), QString());
    sw.clickRow(sw.findRow(QStringLiteral("0950"), grid), grid);
    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("Pavadzīmes Nr."));
        d.type(QStringLiteral("MeklNrPavadz"), QStringLiteral("4"));
        d.press(QStringLiteral("btMeklet"));
    });
    sw.press(QStringLiteral("btMeklet"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(sw.cell(s->grdO_PAVADZ->currentIndex().row(), QStringLiteral("Pavadzīmes Nr."), grid).trimmed(),
              QStringLiteral("4"));
}

// "Jauns" in each numbered register on a new workstation proposes the next number of its series in the
// series' own style: plain where the demonstration firm writes 1, 2, 3, with zeros in front where the
// series' numbers were written so.
TEST_F(KlerkaDiena, EveryRegisterProposesItsNextNumberInItsSeriesStyle) {
    struct Gadijums {
        const char* izvelne;
        const char* numuraLauks;
        const char* arNullem; // the register's numbers written with zeros in front first, or null
        const char* gaidits;
    } registri[] = {
        {"Pārvietošana", "EditNR_PAVADZ", nullptr, "4"},
        {"Atgriešana", "NR_PAVADZ", "UPDATE O_ATGPAV SET NR_PAVADZ = LPAD(NR_PAVADZ, 6, '0')", "000002"},
        {"Pasūtījumi", "NR_PAVADZ", "UPDATE O_PASPAV SET NR_PAVADZ = LPAD(NR_PAVADZ, 6, '0')", "000005"},
        {"Inventarizācijas dati", "EditNR_PAVADZ", nullptr, "2"},
        {"Pārcenošana", "EditNR_PAVADZ", "UPDATE O_PARCPV SET NR_PAVADZ = LPAD(TRIM(NR_PAVADZ), 6, '0')",
         "000003"},
        {"Izrakstīšana", "NR_PAVADZ", nullptr, "4"},
    };
    for (const Gadijums& g : registri)
        if (g.arNullem) db::Query(c(), QLatin1String(g.arNullem)).exec();
    c().shared().commitRetaining();
    for (const Gadijums& g : registri) {
        SCOPED_TRACE(g.izvelne);
        QWidget* f = Atvert({QStringLiteral("Dati"), QString::fromUtf8(g.izvelne)});
        ASSERT_TRUE(f);
        testlib::Window w = klerks.on(f);
        w.press(QStringLiteral("BtNew"));
        EXPECT_EQ(w.text(QLatin1String(g.numuraLauks)), QLatin1String(g.gaidits));
        EXPECT_EQ(klerks.shown(), QStringList());
    }
}
