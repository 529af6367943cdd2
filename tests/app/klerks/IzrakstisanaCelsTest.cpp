#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include <QTabWidget>

namespace {

// A new sales waybill to SIA Skola Plus from the register: number proposed, buyer and department by
// their pickers, saved. Returns the number it proposed.
QString jaunaPavadzime(KlerkaDiena& t, testlib::WindowDriver& klerks, testlib::Window& w) {
    w.press(QStringLiteral("BtNew"));
    const QString numurs = w.text(QStringLiteral("NR_PAVADZ"));
    klerks.pick(QStringLiteral("SIA Skola Plus"));
    w.press(QStringLiteral("Pircējs"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("Nodaļa/Noliktava"));
    (void)t;
    return numurs;
}

} // namespace

// The sales register as a clerk works it: the next number of the series, the header by its pickers
// (each keeping what was picked before it), the header saved, two lines, the list shows it.
TEST_F(KlerkaDiena, SalesWaybillFromNewToSavedLines) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));

    const QString numurs = jaunaPavadzime(*this, klerks, w);
    EXPECT_EQ(numurs, QStringLiteral("4")); // series ZV holds 1 to 3, written without zeros in front
    EXPECT_EQ(w.text(QStringLiteral("PZ_SERIJA")), QStringLiteral("ZV"));
    EXPECT_EQ(w.text(QStringLiteral("shPircejs")), QStringLiteral("SIA Skola Plus"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Centrālā noliktava"));
    klerks.pick(QStringLiteral("Ēriks Ozols"));
    w.press(QStringLiteral("Aģents"));
    EXPECT_EQ(w.text(QStringLiteral("shPircejs")), QStringLiteral("SIA Skola Plus"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Centrālā noliktava"));
    EXPECT_EQ(w.text(QStringLiteral("shAgents")), QStringLiteral("Ēriks Ozols"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));

    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ='4' AND PZ_SERIJA='ZV' "
                                   "AND ISKLIENT=6 AND ISNODALA=2 AND ISAGENTS=3"),
              1);
    // the lines page with a line started
    w.type(QStringLiteral("Artikuls"), QStringLiteral("4750000000055"), false);
    w.enter(QStringLiteral("Artikuls"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Rudzu maize 800 g"));
    w.press(QStringLiteral("btSaglabatPrece"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRCOUT l JOIN O_PAVOUT h ON h.ISN = l.ISPAVOUT "
                                   "WHERE h.NR_PAVADZ='4' AND l.ISPRECE = 6 AND l.DAUDZUMS = 3"),
              1);
}

// Another workstation takes the number meanwhile. The number the register proposed is replaced by the
// next free one of the series without a word; a number the clerk typed is put to the question, which
// names it, and each of its answers does what it says, the program going on.
TEST_F(KlerkaDiena, SalesNumberTakenMeanwhileEachAnswer) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    auto otra = z->tdb.connect();
    const auto aiznemt = [&](const QString& nr) {
        db::Query q(*otra,
                    QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, "
                                   "PZ_SERIJA, NELEGALIZ) VALUES (5, 2, 2, '15.01.2026', :NR, 'ZV', 'F')"));
        q.setParam(u"NR", nr);
        q.exec();
        otra->shared().commitRetaining();
    };
    const auto skaits = [&](const char* nr) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE PZ_SERIJA='ZV' AND "
                                                   "NR_PAVADZ='%1'")
                                        .arg(QLatin1String(nr)));
    };
    const auto jauna = [&](const char* ierakstit) {
        r->Lappuses->setCurrentWidget(r->Pavadzimes);
        const QString nr = jaunaPavadzime(*this, klerks, w);
        if (ierakstit) w.type(QStringLiteral("NR_PAVADZ"), QLatin1String(ierakstit));
        return ierakstit ? QString::fromLatin1(ierakstit) : nr;
    };

    // proposed and taken: the next free number, no question; the next waybill keeps the series
    QString nr = jauna(nullptr);
    ASSERT_EQ(nr, QStringLiteral("4"));
    aiznemt(nr);
    const qsizetype dialogi = klerks.dialogsRun().size();
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(klerks.dialogsRun().size(), dialogi) << klerks.dialogsRun().join(", ").toStdString();
    EXPECT_EQ(skaits("4"), 1);
    EXPECT_EQ(skaits("5"), 1);
    nr = jauna(nullptr);
    EXPECT_EQ(nr, QStringLiteral("6"));
    EXPECT_EQ(w.text(QStringLiteral("PZ_SERIJA")), QStringLiteral("ZV"));
    r->Dati->O_PAVADZ.cancelPending();
    r->IestatitPavadzimesPogas();

    // typed and taken, NEsaglabāt: nothing stored, the header stays to be changed
    nr = jauna("20");
    aiznemt(nr);
    QString jautajums;
    klerks.inDialog([&](testlib::Window& d) {
        jautajums = d.text(QStringLiteral("lbJautajums"));
        EXPECT_EQ(d.widget()->windowTitle(), QStringLiteral("Atkārtojas pavadzīmju numuri"));
        d.press(QStringLiteral("NEsaglabāt"));
    });
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(jautajums, QStringLiteral("Pavadzīme ar numuru ZV 20 jau ir ievadīta. Ko darīt?"));
    EXPECT_EQ(skaits("20"), 1);
    EXPECT_EQ(r->Dati->O_PAVADZ.state(), db::DataSet::State::Insert);

    // Dot pēdējo pavadzīmes numuru: the next free number, written as the series writes its numbers
    klerks.clearShown();
    klerks.pressInDialog(QStringLiteral("Dot pēdējo pavadzīmes numuru"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(skaits("21"), 1) << w.text(QStringLiteral("NR_PAVADZ")).toStdString();
    EXPECT_EQ(r->Dati->O_PRECE.state(), db::DataSet::State::Insert); // the first line started

    // Saglabāt: kept as it is, beside the other workstation's
    nr = jauna("30");
    aiznemt(nr);
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(skaits("30"), 2);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    EXPECT_TRUE(r->isVisible());
}

// The sales waybill's print preview has the lines' prices and sums and the totals.
TEST_F(KlerkaDiena, SalesPrintPreviewHasPricesAndTotals) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    KliksUzRindas(w, QStringLiteral("Kafejnīca Rīts"), QStringLiteral("grdO_PAVOUT"));
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Drukāt"));
    ASSERT_FALSE(lapas.isEmpty()) << klerks.dialogsRun().join(", ").toStdString();
    // the buyer's first waybill, the shop's of 08.12.2025: milk at 1.15 without VAT
    EXPECT_TRUE(lapas.contains(QStringLiteral("Piens 2,5% 1 l")));
    for (const char* t : {"1.150", "13.800", "1.290", "7.740", "39.40", "44.13"})
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(t))) << t << "\n" << lapas.toStdString();
}

// ADMIN opens the stock card of a demo goods item from the lines of a demo sales waybill: the card of
// the line's goods in the waybill's department, up to the waybill's date, in preview.
TEST_F(KlerkaDiena, StockCardOfADemoLineFromTheSalesWaybill) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    r->Lappuses->setCurrentWidget(r->Zovade);
    QCoreApplication::processEvents();
    db::DataSet* l = r->grdO_PRCOUT->dataSet();
    ASSERT_TRUE(l && l->active() && !l->isEmpty());
    const QString prece = db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :P"),
                                              {{"P", l->field(u"ISPRECE").asInt()}});
    rep::Document d;
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) { d = dlg.document(); });
    QAction* a = r->Darbiba(IzvelnesVards(QStringLiteral("Preču kartiņa")));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    rep::setPreviewRunner({});
    QStringList virsraksti, preces;
    for (const rep::Page& p : d.pages)
        for (const rep::PlacedBand& b : p.bands)
            for (const rep::Item& it : b.items) {
                if (it.element == QLatin1String("QRSysData3")) virsraksti << it.text;
                if (it.element == QLatin1String("PrecuAtlase")) preces << it.text;
            }
    ASSERT_FALSE(virsraksti.isEmpty());
    EXPECT_TRUE(virsraksti.first().startsWith(QStringLiteral("PREČU KARTIŅA 01.01.1900-")))
        << virsraksti.first().toStdString();
    EXPECT_EQ(preces, QStringList({prece}));
}
