#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/goods/PrecuApriteForm.h"
#include "reports/goods/PrecuApritePZAtsifrejumsForm.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "service/pasizmaksa/IepCenSadForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The waybill breakdown of a row of the circulation's grid, as "kind number quantity" lines, opened
// from the grid's pop-up menu as the clerk opens it.
QStringList ApritesAtsifrejums(testlib::WindowDriver& klerks, TPrecuAprite* w, const QString& grid,
                               int rinda) {
    testlib::Window logs = klerks.on(w);
    logs.clickRow(rinda, grid);
    QStringList r;
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_TRUE(dynamic_cast<TPrecuApritePZAtsifrejums*>(d.widget()));
        const QString g = QStringLiteral("grdPavadzAtsifr");
        for (int i = 0; i < d.rows(g); ++i)
            r << d.cell(i, QStringLiteral("Veids"), g).trimmed() + QLatin1Char(' ') +
                     d.cell(i, QStringLiteral("Numurs"), g).trimmed() + QLatin1Char(' ') +
                     d.cell(i, QStringLiteral("Daudzums"), g).trimmed();
        d.press(QStringLiteral("Aizvērt"));
    });
    testlib::choosePopup(w->findChild<ui::Grid*>(grid), QStringLiteral("Pavadzīmju atšifrējums"));
    return r;
}

} // namespace

// A new user on the demonstration firm: the gross profit by departments from its menu, January's sales
// listed, the first department's gross profit added as a column, the list exported.
TEST_F(KlerkaDiena, GrossProfitByDepartmentsFromTheMenu) {
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* w = Atvert<TBrutoPaNodalam>(
        {QStringLiteral("Atskaites"), QStringLiteral("Bruto peļņa precēm nodaļu griezumā")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    // date pickers take their value directly (the kit cannot type into them)
    w->filtrs.DatumsNo->setDate(QDate(2026, 1, 1));
    w->filtrs.DatumsLidz->setDate(QDate(2026, 1, 31));
    logs.press(QStringLiteral("Atjaunot datus"));
    EXPECT_GT(logs.rows(), 0);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    QString ieraksts;
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("lstSaraksts"));
        ASSERT_TRUE(l);
        for (int i = 0; i < l->count() && ieraksts.isEmpty(); ++i)
            if (l->item(i)->data(Qt::UserRole).toString().endsWith(QLatin1String("_BRUTO"))) {
                l->item(i)->setCheckState(Qt::Checked); // the kit ticks check boxes, not list items
                ieraksts = l->item(i)->data(Qt::UserRole).toString();
            }
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.press(QStringLiteral("Aizvērt"));
    });
    logs.press(QStringLiteral("Atvērums"));
    ASSERT_FALSE(ieraksts.isEmpty());
    EXPECT_TRUE(w->IzveletieLauki.contains(QLatin1Char('|') + ieraksts + QLatin1Char('|')));
    EXPECT_TRUE(w->grdBrutoPaNodalam->isColumnVisible(w->grdBrutoPaNodalam->columnCount() - 1));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());

    klerks.chooseFile(tmp.file(QStringLiteral("BrutoPaNodalam.XLSX")));
    logs.press(QStringLiteral("Eksports uz XLSX"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().endsWith(QStringLiteral("BrutoPaNodalam.XLSX izveidots !!!")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("BrutoPaNodalam.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// The goods circulation from its menu on the demonstration firm, whose shops carry an assortment: the
// first shop is the department of the figures; its January receipt listed by department for the
// goods whose article holds "4750" and exported, and the goods it was sent showing their stock.
TEST_F(KlerkaDiena, GoodsCirculationFromTheMenu) {
    const qint64 h = db::insertReturning(
        c(), QStringLiteral(
                 "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, PZ_SERIJA, DAT_PAVADZ, "
                 "DAT_SANEM, NELEGALIZ) VALUES (2, 3, 2, 'VC-1', '', '12.01.2026', '12.01.2026', 'F')"));
    db::Query(c(),
              QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                             "PARD_CENA) VALUES (:H, 2, 10, 0.82, 0, 12, 1.19)"))
        .setParam(u"H", h)
        .exec();
    db::Query(c(), QStringLiteral("EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H)")).setParam(u"H", h).exec();
    c().shared().commitRetaining();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* w = Atvert<TPrecuAprite>({QStringLiteral("Atskaites"), QStringLiteral("Preču aprite")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    w->filtrs.DatumsNo->setDate(QDate(2026, 1, 1));
    w->filtrs.DatumsLidz->setDate(QDate(2026, 1, 31));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    auto* nodalas = w->findChild<QComboBox*>(QStringLiteral("cmbNodalas"));
    ASSERT_TRUE(nodalas);
    EXPECT_EQ(nodalas->count(), 2);
    EXPECT_TRUE(nodalas->currentText().startsWith(QStringLiteral("Veikals Centrs")))
        << nodalas->currentText().toStdString();
    w->pgDati->setCurrentIndex(2); // the kit has no tab clicks
    testlib::showAndSettle(w);
    // the chosen department is a condition of its own: the shop's receipts load at once
    const QString pecNodalam = QStringLiteral("grdPrecuApriteNodalas");
    EXPECT_EQ(logs.rows(pecNodalam), 1);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    logs.type(QStringLiteral("shAtlaseNodalas"), QStringLiteral("4750"), false)
        .enter(QStringLiteral("shAtlaseNodalas"));
    ASSERT_EQ(logs.rows(pecNodalam), 1);
    EXPECT_EQ(logs.cell(0, QStringLiteral("Nodaļa"), pecNodalam), QStringLiteral("Veikals Centrs"));
    EXPECT_EQ(logs.cell(0, QStringLiteral("Saņemts"), pecNodalam), QStringLiteral("10.000"));
    EXPECT_FALSE(w->lbStatuss->isVisible()) << w->lbStatuss->text().toStdString();
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    klerks.chooseFile(tmp.file(QStringLiteral("PrecuApriteNodalas.XLSX")));
    logs.press(QStringLiteral("btExpNodalasXLS"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().endsWith(QStringLiteral("PrecuApriteNodalas.XLSX izveidots !!!")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("PrecuApriteNodalas.XLSX"))));

    // every goods item, with the stock the shop was sent
    w->pgDati->setCurrentIndex(0);
    testlib::showAndSettle(w);
    logs.type(QStringLiteral("shAtlaseZovade"), QStringLiteral("4750"), false)
        .enter(QStringLiteral("shAtlaseZovade"));
    const QString visas = QStringLiteral("grdPrecuApriteZovade");
    ASSERT_GT(logs.rows(visas), 1);
    EXPECT_FALSE(w->lbStatuss->isVisible()) << w->lbStatuss->text().toStdString();
    int arAtlikumu = 0;
    for (int r = 0; r < logs.rows(visas); ++r)
        if (logs.cell(r, QStringLiteral("Beigu atlikums - daudzums"), visas) != QLatin1String("0.000"))
            ++arAtlikumu;
    EXPECT_GT(arAtlikumu, 1);
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// The circulation of the dairy group in the shop, January as it opens, then from December: every
// receipt and return of those months is the central warehouse's, so the shop's rows have none, and the
// breakdown of a row lists the shop's own documents only: its count of the 31st of December.
TEST_F(KlerkaDiena, GoodsCirculationBreakdownHoldsTheRowsDepartment) {
    DemoDiena();
    auto* w = Atvert<TPrecuAprite>({QStringLiteral("Atskaites"), QStringLiteral("Preču aprite")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    EXPECT_EQ(w->filtrs.DatumsNo->date(), QDate(2026, 1, 1));
    auto* grupas = w->findChild<QComboBox*>(QStringLiteral("cmbGrupas"));
    ASSERT_TRUE(grupas);
    QString grupa;
    for (int i = 0; i < grupas->count() && grupa.isEmpty(); ++i)
        if (grupas->itemText(i).startsWith(QStringLiteral("Piena produkti"))) grupa = grupas->itemText(i);
    ASSERT_FALSE(grupa.isEmpty());
    logs.select(QStringLiteral("cmbGrupas"), grupa);
    EXPECT_TRUE(w->findChild<QComboBox*>(QStringLiteral("cmbNodalas"))
                    ->currentText()
                    .startsWith(QStringLiteral("Veikals Centrs")));
    logs.press(QStringLiteral("Atjaunot datus"));
    const QString grid = QStringLiteral("grdPrecuApriteZovade");
    const int piens = logs.findRow(QStringLiteral("Piens 2,5% 1 l"), grid);
    ASSERT_GE(piens, 0);
    EXPECT_EQ(logs.cell(piens, QStringLiteral("Saņemts"), grid), QStringLiteral("0.000"));
    EXPECT_EQ(ApritesAtsifrejums(klerks, w, grid, piens), QStringList());

    // December too: the warehouse's receipt 0950 and its return AT 1 stay out of the shop's rows
    w->filtrs.DatumsNo->setDate(QDate(2025, 12, 1)); // the kit sets date pickers directly
    logs.press(QStringLiteral("Atjaunot datus"));
    const int kefirs = logs.findRow(QStringLiteral("Kefīrs 1 l"), grid);
    ASSERT_GE(kefirs, 0);
    EXPECT_EQ(logs.cell(kefirs, QStringLiteral("Saņemts"), grid), QStringLiteral("0.000"));
    EXPECT_EQ(logs.cell(kefirs, QStringLiteral("Atgriezts"), grid), QStringLiteral("0.000"));
    EXPECT_EQ(ApritesAtsifrejums(klerks, w, grid, kefirs),
              QStringList{QStringLiteral("Inventarizācija 1 14.000")});
    EXPECT_EQ(ApritesAtsifrejums(klerks, w, grid, logs.findRow(QStringLiteral("Piens 2,5% 1 l"), grid)),
              QStringList{QStringLiteral("Inventarizācija 1 6.000")});
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Three rye loaves sold in the sales window this month carry no cost price until the cost-price run:
// the gross profit by departments says so under its list, and the special statistics' gross-profit
// forms under their totals, each naming the run's menu path; they say nothing once the clerk has run it
// and the loaves' cost is in the list.
TEST_F(KlerkaDiena, GrossProfitSaysWhichSalesHaveNoCostYet) {
    DemoDiena();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window pz = klerks.on(r);
    pz.press(QStringLiteral("BtNew"));
    klerks.pick(QStringLiteral("SIA Skola Plus"));
    pz.press(QStringLiteral("Pircējs"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    pz.press(QStringLiteral("Nodaļa/Noliktava"));
    pz.press(QStringLiteral("BtSave"));
    pz.type(QStringLiteral("Artikuls"), QStringLiteral("4750000000055"), false);
    pz.enter(QStringLiteral("Artikuls"));
    pz.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"));
    pz.press(QStringLiteral("btSaglabatPrece"));
    EXPECT_EQ(klerks.shown(), QStringList());
    r->close();
    const QString piezime = QStringLiteral(
        "Pārdošanas rindas bez pašizmaksas: 1 (to iepirkuma summa un bruto peļņa vēl nav pareiza). "
        "Pašizmaksu piešķir Serviss->Pašizmaksas piešķiršana.");

    auto* w = Atvert<TBrutoPaNodalam>(
        {QStringLiteral("Atskaites"), QStringLiteral("Bruto peļņa precēm nodaļu griezumā")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);
    EXPECT_EQ(w->filtrs.DatumsNo->date(), QDate(2026, 1, 1));
    const QString grid = QStringLiteral("grdBrutoPaNodalam");
    const auto iepirkums = [&] {
        const int rudzu = logs.findRow(QStringLiteral("Rudzu maize 800 g"), grid);
        EXPECT_GE(rudzu, 0);
        return logs.cell(rudzu, QStringLiteral("Realiz. iep. summa bez PVN"), grid).toDouble();
    };
    const double bez = iepirkums();
    EXPECT_TRUE(w->lbBezPasizmaksas->isVisible());
    EXPECT_EQ(logs.text(QStringLiteral("lbBezPasizmaksas")), piezime);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());

    // the special statistics' gross profit by clients and its sales with gross profit, this month
    auto* h = Atvert<TAtskSpecStatistika>(
        {QStringLiteral("Atskaites"), QStringLiteral("Speciālās statistikas atskaites")});
    ASSERT_TRUE(h);
    const auto lapas = [&](QWidget* lapa, const char* poga) {
        h->Lappuses->setCurrentWidget(lapa);
        QCoreApplication::processEvents();
        QString t;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            t = rep::dump(p->document());
        });
        klerks.on(h).press(QString::fromLatin1(poga));
        return t;
    };
    for (const auto& [lapa, poga] : {std::pair{h->TabSheet4, "btPrintKlientuBruto"},
                                     std::pair{h->tabPardBrutto, "btPrintPardosanaBrutto"}})
        EXPECT_TRUE(lapas(lapa, poga).contains(QStringLiteral("BezPasizmaksas \"%1\"").arg(piezime))) << poga;

    // the goods reports' gross-profit workbooks, each in its message
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* g = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(g);
    g->Lappuses->setCurrentWidget(g->tabPiecenBruto);
    QCoreApplication::processEvents();
    for (const auto& [veids, fails] : {std::pair{13, "BrutoPelnaPreceGrupasPiegadat.XLSX un "
                                                     "BrutoPelnaPreceGrupasPiegadat.CSV"},
                                       std::pair{15, "BrutoPelnaNodalasAtlikumi.XLSX"}}) {
        g->BruttoAtskVeids->findChildren<QRadioButton*>().at(veids)->click();
        klerks.clearShown();
        klerks.on(g).press(QStringLiteral("btAtskBrutto"));
        EXPECT_EQ(klerks.shown(),
                  QStringList{QStringLiteral("Fails %1 izveidots !!!\n").arg(QString::fromLatin1(fails)) +
                              piezime});
    }

    auto* s = Atvert<TIepCenSad>({QStringLiteral("Serviss"), QStringLiteral("Pašizmaksas piešķiršana")});
    ASSERT_TRUE(s);
    QRadioButton* tikaiBez = s->shIzrakstisana->findChildren<QRadioButton*>().at(1);
    QTest::mouseClick(tikaiBez, Qt::LeftButton, {}, QPoint(4, tikaiBez->height() / 2));
    klerks.on(s).press(QStringLiteral("btPieskirs"));
    s->close();

    logs.press(QStringLiteral("Atjaunot datus"));
    EXPECT_FALSE(w->lbBezPasizmaksas->isVisible()) << w->lbBezPasizmaksas->text().toStdString();
    EXPECT_NEAR(iepirkums() - bez, 3 * 1.20, 0.005);
    EXPECT_FALSE(
        lapas(h->TabSheet4, "btPrintKlientuBruto").contains(QStringLiteral("Pārdošanas rindas bez")));
    klerks.clearShown();
    klerks.on(g).press(QStringLiteral("btAtskBrutto"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Fails BrutoPelnaNodalasAtlikumi.XLSX izveidots !!!")});
    DokumentuIzvade::AtskaisuKatalogs.clear();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
