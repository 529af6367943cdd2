/*
 * Drives the goods overview window as a clerk would, from filters and tabs to sorting, printing
 * and export. The fixture opens the window for March over the test database, and the helpers read
 * grids by the titles on screen. Dialog and file answers are handed to the driver before the
 * action that needs them. Expected figures come from the same bread rows throughout, so a change
 * in the fixture's waybills shows up in the grids, the printed pages and the workbooks alike.
 */
#include "tests/reports/goods/ApriteFixture.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "reports/goods/PrPrecuApriteForm.h"
#include "reports/goods/PrecuApriteForm.h"
#include "tests/reports/ramis/KartosanasZime.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/WindowDriver.h"

#include "tests/testlib/FormasSesija.h"
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>

namespace {

class ApritesLogsTests : public ApriteTests {
protected:
    // Registry settings and report output both go to the test's own directory, so what the window
    // saves stays there. The client flagged as buyer and supplier is the one a later test picks as
    // "SIA Piegādātājs" in the correction buyer's list.
    void SetUp() override {
        ApriteTests::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        saglabat(QStringLiteral("UPDATE N_DEPART SET SORTIMENTS = 'T' WHERE ISN IN (%1, %2)")
                     .arg(nodala)
                     .arg(veikals));
        saglabat(QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN = %1").arg(klients));
        saglabat(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = %1").arg(klients));
    }
    // The report directory and the purchase price switch outlive the window, so they are put back
    // for the next test. A test that has already deleted the window must leave logs null, which
    // makes the delete here harmless.
    void TearDown() override {
        delete logs;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
    }
    // The window is kept in logs, where the helpers and TearDown find it. Both dates are set
    // before it is shown, so it appears with March already chosen. Settings that a test wants in
    // force from the start, such as NERADITIEPCENU, are made before this call.
    TPrecuAprite& atvert() {
        logs = GetPrecuAprite(nullptr, z.dati);
        // the kit sets date pickers directly
        logs->filtrs.DatumsNo->setDate(marts1);
        logs->filtrs.DatumsLidz->setDate(marts31);
        testlib::showAndSettle(logs);
        return *logs;
    }
    // The clerk moves to a tab (the kit has no tab clicks: the tab widget's own switch).
    void cilne(int i) {
        logs->pgDati->setCurrentIndex(i);
        testlib::showAndSettle(logs);
    }
    // Collects one column from top to bottom, found by its title on screen; a grid without rows
    // gives an empty list.
    QStringList kolonna(const QString& grid, const QString& virsraksts) {
        QStringList r;
        testlib::Window w = klerks.on(logs);
        for (int i = 0; i < w.rows(grid); ++i)
            r << w.cell(i, virsraksts, grid);
        return r;
    }
    // The title a grid shows over a field.
    static QString virsraksts(const std::vector<ui::ColumnSpec>& kolonnas, const char* lauks) {
        for (const ui::ColumnSpec& k : kolonnas)
            if (k.field.compare(QLatin1String(lauks), Qt::CaseInsensitive) == 0)
                return k.title.isEmpty() ? k.field : k.title;
        return {};
    }
    QVector<office::SheetTable> lasit(const QString& fails) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(fails), lapas));
        return lapas;
    }
    testlib::WindowDriver klerks;
    TPrecuAprite* logs = nullptr;
};

// A firm whose departments take no part in the assortment has an empty department list: the tab's
// figures are of no department, and the window says so instead of showing bare zeros.
TEST_F(ApritesLogsTests, SaysWhyItsFiguresAreZeroWithoutAnAssortmentDepartment) {
    // Takes back the flags SetUp gave the two departments, and does so before the window is
    // opened.
    saglabat(QStringLiteral("UPDATE N_DEPART SET SORTIMENTS = 'F'"));
    TPrecuAprite& w = atvert();
    klerks.on(&w).select(QStringLiteral("cmbInvPiegadatajs"), QStringLiteral("Inventarizācija"));
    // The first tab has a reason of its own for being empty at the start settings, so the
    // department message is looked for on the second.
    cilne(1);
    EXPECT_TRUE(w.lbStatuss->isVisible());
    EXPECT_EQ(w.lbStatuss->text(), BezNodalasTeksts());
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
}

TEST_F(ApritesLogsTests, ClerkWorksTheThreeTabs) {
    TPrecuAprite& w = atvert();
    testlib::Window k = klerks.on(&w);
    // start settings: "Zovade" reads nothing and says why; nothing to print or export
    EXPECT_TRUE(w.lbStatuss->isVisible());
    EXPECT_EQ(w.lbStatuss->text(), BezAtlasesTeksts());
    EXPECT_EQ(k.rows("grdPrecuApriteZovade"), 0);
    // the closing balance is the stock's own: the window says what else is in it, and where the
    // counts are listed
    EXPECT_TRUE(w.lbBeiguAtlikums->isVisible());
    EXPECT_EQ(k.text(QStringLiteral("lbBeiguAtlikums")),
              QStringLiteral("Beigu atlikumā ir arī pārdotais citiem pircējiem, pārvietotais un "
                             "inventarizācijas (inventarizācijas sk. \"Pavadzīmju atšifrējums\")"));
    EXPECT_EQ(testlib::disabledCommands(&w), (QStringList{"Drukāt", "Eksports uz XLS"}));
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());

    // Both correction clients are picked before the tab is changed, because the figures below
    // depend on them: the supplier takes 3 out of the receipts, and the buyer's 2 are set against
    // it.
    k.select(QStringLiteral("cmbInvPiegadatajs"), QStringLiteral("Inventarizācija"));
    k.select(QStringLiteral("cmbInvPircejs"), QStringLiteral("SIA Piegādātājs"));
    cilne(1);
    EXPECT_FALSE(w.lbStatuss->isVisible());
    EXPECT_EQ(testlib::disabledCommands(&w), QStringList());
    const QString g = QStringLiteral("grdPrecuApritePiegadataji");
    EXPECT_EQ(kolonna(g, "Piegādātājs").size(), 2);
    // one goods item from two suppliers: the same figures on both rows
    EXPECT_EQ(kolonna(g, "Saņemts"), (QStringList{"5.000", "5.000"}));
    // Bread has 3 from the corrections' supplier less 2 sold to the buyer, which gives 1. The
    // closing value below is 7 pieces at 1.50.
    EXPECT_EQ(kolonna(g, "Inv. korekcija"), (QStringList{"1.000", "1.000"}));
    EXPECT_EQ(kolonna(g, "Beigu atlikums - iep.summa"), (QStringList{"10.500", "10.500"}));
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());

    // the print of the tab: its rows, title and figures
    QString lapas;
    // The handler is registered first, since it has to run while the dialog opened by the button
    // is up. Should another kind of dialog appear, lapas stays empty and the text checks fail.
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    k.press(QStringLiteral("btPrintPiegadataji"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("Preču aprite - piegādātāju griezums"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Inventarizācija"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("10.500"))) << lapas.toStdString();

    cilne(2);
    const QString n = QStringLiteral("grdPrecuApriteNodalas");
    EXPECT_EQ(kolonna(n, "Nodaļa"), QStringList{"Noliktava Rīga"});
    // the row's waybills through the grid's pop-up menu
    QStringList veidi;
    klerks.inDialog([&](testlib::Window& d) {
        for (int i = 0; i < d.rows(); ++i)
            veidi << d.cell(i, "Veids").trimmed() + " " + d.cell(i, "Daudzums");
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
    });
    // The menu action works on the current row, so the row is clicked before the action is
    // triggered.
    k.clickRow(0, n);
    w.pavadzmjuatifrjums1->trigger();
    // The return of 1 and the receipts of 3 and 5 are listed. The sale of 2, which is part of the
    // closing stock of 7, is not among them.
    EXPECT_EQ(veidi, (QStringList{"Atgriešana 1.000", "Saņemšana 3.000", "Saņemšana 5.000"}));

    // The file name is given in advance, as the answer to the dialog the export button brings up.
    klerks.chooseFile(dir.file(QStringLiteral("PrecuApriteNodalas.XLSX")));
    k.press(QStringLiteral("btExpNodalasXLS"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown().first().endsWith("PrecuApriteNodalas.XLSX izveidots !!!"));
    ASSERT_EQ(klerks.filesAsked().size(), 1u);
    EXPECT_EQ(klerks.filesAsked()[0].fileName, "PrecuApriteNodalas.XLSX");
    const QVector<office::SheetTable> l = lasit(QStringLiteral("PrecuApriteNodalas.XLSX"));
    ASSERT_EQ(l[0].rows.size(), 1);
    // the titles the clerk sees, and the quantity as a number
    const std::vector<ui::ColumnSpec> kolonnas = w.findChild<ui::Grid*>(n)->columns();
    EXPECT_EQ(l[0].fieldNames.mid(0, 2), (QStringList{kolonnas[0].title, kolonnas[1].title}));
    // The sheet's columns carry the grid's titles, not field names, so the field is translated to
    // its title first.
    const int sanemts = l[0].fieldIndex(virsraksts(kolonnas, "Sanemts"));
    ASSERT_GE(sanemts, 0);
    EXPECT_EQ(l[0].rows[0][sanemts], QVariant(5.0));

    // the inventory-correction clients come back at the next run
    delete logs;
    // Cleared because TearDown deletes logs again. The window has to be gone before the registry
    // is read, as this checks what is left for the next run.
    logs = nullptr;
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\PrecuAprite"), false));
    EXPECT_EQ(r.readInteger("InvPiegadatajs"), korekcija);
    EXPECT_EQ(r.readInteger("InvPircejs"), klients);
}

using testlib::bezKartosanasZimes;
using testlib::kartosanasZime;

TEST_F(ApritesLogsTests, SortSearchAndRestrictedUser) {
    z.dati.NERADITIEPCENU = true;
    TPrecuAprite& w = atvert();
    testlib::Window k = klerks.on(&w);
    // "-1" occurs in all four articles, while the goods item without an article, "Nav noteikts",
    // drops out.
    k.type(QStringLiteral("shAtlaseZovade"), QStringLiteral("-1"), false)
        .enter(QStringLiteral("shAtlaseZovade"));
    const QString g = QStringLiteral("grdPrecuApriteZovade");
    EXPECT_EQ(kolonna(g, "Zovade artikuls"), (QStringList{"A-1", "K-1", "M-1", "T-1"}));
    // the first click on the article keeps it ascending, the second turns it; the sort mark of the
    // article's title turns with it, and a click on a calculated column moves neither
    ui::Grid& rezgis = *w.cilnes[0].grd;
    rezgis.titleClicked("ARTIKULS");
    EXPECT_EQ(kolonna(g, "Zovade artikuls"), (QStringList{"A-1", "K-1", "M-1", "T-1"}));
    const QImage augosi = kartosanasZime(rezgis, "ARTIKULS");
    EXPECT_EQ(kartosanasZime(rezgis, "PRECE"), bezKartosanasZimes(rezgis, "PRECE"));
    EXPECT_NE(augosi, bezKartosanasZimes(rezgis, "ARTIKULS"));
    rezgis.titleClicked("ARTIKULS");
    EXPECT_EQ(kolonna(g, "Zovade artikuls"), (QStringList{"T-1", "M-1", "K-1", "A-1"}));
    const QImage dilstosi = kartosanasZime(rezgis, "ARTIKULS");
    // Two comparisons are needed: the mark must differ from the ascending one and also from a
    // title with no mark at all.
    EXPECT_NE(dilstosi, augosi);
    EXPECT_NE(dilstosi, bezKartosanasZimes(rezgis, "ARTIKULS"));
    rezgis.titleClicked("SANEMTS"); // calculated: order kept
    EXPECT_EQ(kolonna(g, "Zovade artikuls"), (QStringList{"T-1", "M-1", "K-1", "A-1"}));
    EXPECT_EQ(kartosanasZime(rezgis, "ARTIKULS"), dilstosi);
    EXPECT_EQ(kartosanasZime(rezgis, "SANEMTS"), bezKartosanasZimes(rezgis, "SANEMTS"));
    // purchase figures hidden on screen and in the file
    for (int i = 0; i < w.cilnes[0].grd->columnCount(); ++i) {
        const QString f = w.cilnes[0].grd->columnField(i);
        // Checked in both directions: the two purchase columns must be hidden and every other
        // column must stay visible.
        EXPECT_EQ(w.cilnes[0].grd->isColumnVisible(i), f != "IepCena" && f != "BeigAtlikumsSumma")
            << f.toStdString();
    }
    klerks.chooseFile(dir.file(QStringLiteral("PrecuApriteZovade.XLSX")));
    k.press(QStringLiteral("btExpZovadeXLS"));
    const QVector<office::SheetTable> l = lasit(QStringLiteral("PrecuApriteZovade.XLSX"));
    const std::vector<ui::ColumnSpec> kolonnas = w.cilnes[0].grd->columns();
    for (const char* lauks : {"IepCena", "BeigAtlikumsSumma"}) {
        // Without this a misspelt field would pass unnoticed, as an empty title is not found in
        // the sheet either.
        ASSERT_FALSE(virsraksts(kolonnas, lauks).isEmpty()) << lauks;
        EXPECT_EQ(l[0].fieldIndex(virsraksts(kolonnas, lauks)), -1) << lauks;
    }
    // A visible column found by the same lookup shows that the -1 results above mean a column left
    // out, not titles that fail to match.
    EXPECT_GE(l[0].fieldIndex(virsraksts(kolonnas, "Sanemts")), 0);
    EXPECT_EQ(l[0].rows.size(), 4);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
}

} // namespace

namespace {

// The three tabs printed as loaded (the restricted user's purchase figures as "---"), against their
// golden pages, and one as PDF text.
TEST_F(ApritesLogsTests, PrintFormsOfTheThreeTabs) {
    TPrecuAprite& w = atvert();
    klerks.on(&w).select(QStringLiteral("cmbInvPiegadatajs"), QStringLiteral("Inventarizācija"));
    // The search gives the first tab something to print; at the start settings it would hold no
    // rows.
    klerks.on(&w)
        .type(QStringLiteral("shAtlaseZovade"), QStringLiteral("M-1"), false)
        .enter(QStringLiteral("shAtlaseZovade"));
    const struct {
        int cilne;
        std::unique_ptr<TPrPrecuAprite> (*forma)(db::Connection&);
        const char* golden;
    } drukas[] = {{0, &PrPrecuApriteZovade, "tests/reports/goods/golden/aprite_zovade.dump"},
                  {1, &PrPrecuApritePiegadataji, "tests/reports/goods/golden/aprite_piegadataji.dump"},
                  {2, &PrPrecuApriteNodalas, "tests/reports/goods/golden/aprite_nodalas.dump"}};
    for (const auto& d : drukas) {
        // Opening the tab loads the rows that the print form is about to use.
        cilne(d.cilne);
        const std::unique_ptr<TPrPrecuAprite> f = d.forma(z.conn());
        // The form only points at the window's data, so the window has to outlive it.
        f->Dati = &w.cilnes[d.cilne].dati;
        // Only the departments print hides purchase figures, so the golden pages cover both the
        // "---" form and the real amounts.
        f->IepirkumsSlepts = d.cilne == 2;
        // A fixed clock keeps the print time on the page equal to the golden one.
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        EXPECT_TRUE(testlib::matchesGolden(rep::dump(testlib::arSesiju(*f).prepare()),
                                           QString::fromLatin1(d.golden)));
    }
    const QString pdf = dir.file(QStringLiteral("aprite.pdf"));
    const std::unique_ptr<TPrPrecuAprite> piegadataji = PrPrecuApritePiegadataji(z.conn());
    // The second tab's rows are still held from the loop, although the window now stands on the
    // third.
    piegadataji->Dati = &w.cilnes[1].dati;
    testlib::arSesiju(*piegadataji).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The pdftotext program has to be installed: if it cannot start or runs longer than 30
    // seconds, the test ends here.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t :
         {"Preču aprite - piegādātāju griezums", "Inventarizācija", "Inv. korekcija", "10.500"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

} // namespace
