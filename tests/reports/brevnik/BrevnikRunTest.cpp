/*
 * Drives the report window as a clerk would and checks what comes out: the browse grid, a CSV
 * file, a workbook or a print preview. The data behind the tests is one waybill with two goods
 * lines, written to the test database before each of them. Most tests let Sagatavot choose
 * columns, a sort and an output kind, queue an answer for the browse on klerks, then press
 * "Atskaite". The answer has to be queued first, because that press opens the browse and returns
 * after it is closed. Results are then read from the state in logs, the messages in klerks and the
 * files under tmp.
 */
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "reports/brevnik/BrevnikBrowse.h"
#include "reports/brevnik/BrevnikIzvade.h"
#include "reports/brevnik/BrevnikMainForm.h"
#include "tests/reports/brevnik/BrevnikFixture.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace brevniks;

namespace {

class RunTests : public BrevnikTests {
protected:
    void SetUp() override {
        BrevnikTests::SetUp();
        z->dati.BrevnikDatuBaze = PiegadataVardnica();
        // two goods sold on one waybill: a name with "%", one with ";" (it must be quoted)
        const qint64 nod = db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO N_DEPART (GNOS, KODS) VALUES ('Noliktava', 'NOL') RETURNING ISN"));
        const qint64 kl = db::insertReturning(
            c(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Pircējs') RETURNING ISN"));
        // The date is written day first, and the CSV and workbook tests expect this same text
        // back, so changing it here means changing it there too.
        const qint64 pz = db::insertReturning(
            c(), QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS) "
                                "VALUES (%1, %2, '1', '05.03.2026') RETURNING ISN")
                     .arg(kl)
                     .arg(nod));
        // Only name and quantity differ between the two lines. The quantities 2.5 and 3 cover a
        // fraction and a whole number, and their sum, 5.5, is what the workbook test expects from
        // SUM(DAUDZUMS).
        for (const auto& [vards, daudz] : {std::pair{QStringLiteral("Maize 50%"), QStringLiteral("2.5")},
                                           std::pair{QStringLiteral("Piens; svaigs"), QStringLiteral("3")}}) {
            const qint64 p = db::insertReturning(
                c(), QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS) VALUES ('%1', 21) RETURNING ISN")
                         .arg(vards));
            db::Query(c(),
                      QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, "
                                     "NODOKLIS) VALUES (%1, %2, %3, 1, 0, 21)")
                          .arg(pz)
                          .arg(p)
                          .arg(daudz))
                .exec();
        }
        // Rows of an open transaction are not visible to other transactions. Once committed, they
        // can be read whichever transaction the report uses.
        c().shared().commit();
    }
    void TearDown() override {
        // The window was built from z->dati, so it is destroyed before the base fixture takes its
        // own things down.
        logs.reset();
        BrevnikTests::TearDown();
    }
    TBrevnikMain& Atvert() {
        // The new window is complete before the assignment destroys the previous one. A reference
        // from an earlier call is dead after that, so a test that opens twice must use the newest
        // result.
        logs = std::make_unique<TBrevnikMain>(nullptr, z->dati, QStringLiteral("D_PRCOUT"), QString(),
                                              z->dati.BrevnikDatuBaze,
                                              QStringLiteral("Izrakstīšanas pavadzīmes"), true);
        testlib::showAndSettle(logs.get());
        return *logs;
    }
    void Lappuse(int i) {
        auto* t = logs->findChild<QTabWidget*>(QStringLiteral("IzvelesLappuses"));
        // Clicking the middle of the tab goes through the same input handling as a user's click.
        // The index counts tabs from zero.
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        QApplication::processEvents();
    }
    // The goods' name, quantity and date, sorted by name, into a file of that output kind.
    testlib::Window Sagatavot(const QString& izvade, const QString& fails) {
        TBrevnikMain& w = Atvert();
        testlib::Window k = klerks.on(&w);
        // The sort list is made of the columns already chosen, so these ticks have to come before
        // the one in chklstKartotPec. The tests also expect the headings in this order.
        for (const char* l : {"Preces nosaukums", "Pārdotais daudzums", "Pavadzīmes datums"})
            k.tickItem(QString::fromUtf8(l), true, QStringLiteral("trLauki"));
        Lappuse(1);
        k.tickItem(QStringLiteral("Preces nosaukums"), true, QStringLiteral("chklstKartotPec"));
        Lappuse(5);
        k.press(izvade);
        k.type(QStringLiteral("NameDBF"), fails);
        // Stops short of pressing "Atskaite", which leaves the test room to queue its dialog
        // answer and fill in more fields.
        return k;
    }
    // A file that can't be opened gives the same empty array as an empty file; where the
    // difference matters, the tests ask QFile::exists.
    static QByteArray Lasit(const QString& cels) {
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    testlib::WindowDriver klerks;
    std::unique_ptr<TBrevnikMain> logs;
};

const QString kCsv = QStringLiteral("Atskaiti veidot CSV eksporta failā");
const QString kXlsx = QStringLiteral("Atskaiti veidot XLSX eksporta failā");

TEST_F(RunTests, TheBrowseShowsTheRowsKeepsConfirmedWidthsAndClosingProducesNothing) {
    const QString csv = tmp.file(QStringLiteral("preces.CSV"));
    testlib::Window k = Sagatavot(kCsv, csv);
    // Starts at a value no grid can report, so a handler that never ran fails the row check
    // instead of passing by luck.
    int rindas = -1;
    QStringList virsraksti, kluditie, pelekie;
    // The grid is examined here, while the dialog is open. The values go out through the captured
    // locals and are checked once the press of "Atskaite" has returned.
    klerks.inDialog([&](testlib::Window& d) {
        rindas = d.rows();
        auto* g = static_cast<ui::Grid*>(d.grid());
        for (const ui::ColumnSpec& s : g->columns())
            virsraksti << s.title;
        kluditie = testlib::clippedTexts(g->window());
        pelekie = testlib::disabledCommands(g->window());
        // The width is changed and the dialog then closed without confirming, which shows that a
        // resize alone does not reach the stored state: pikseli stays 0.
        g->horizontalHeader()->resizeSection(0, 800);
        d.press(QStringLiteral("Aizvērt"));
    });
    k.press(QStringLiteral("Atskaite"));
    EXPECT_EQ(rindas, 2);
    EXPECT_EQ(virsraksti, QStringList({"Preces nosaukums", "Pārdotais daudzums", "Pavadzīmes datums"}));
    EXPECT_EQ(kluditie, QStringList());
    EXPECT_EQ(pelekie, QStringList());
    // closed without confirming: no file, no width
    EXPECT_FALSE(QFile::exists(csv));
    EXPECT_EQ(logs->stavoklis().ailes[0].pikseli, 0);
    EXPECT_EQ(klerks.shown(), QStringList());

    klerks.inDialog([&](testlib::Window& d) {
        d.grid()->horizontalHeader()->resizeSection(0, 800);
        d.grid()->horizontalHeader()->resizeSection(1, 150);
        d.press(QStringLiteral("Apstiprināt"));
    });
    k.press(QStringLiteral("Atskaite"));
    EXPECT_EQ(logs->stavoklis().ailes[0].pikseli, 800);
    EXPECT_EQ(logs->stavoklis().ailes[1].pikseli, 150);
    // In the expected bytes below, a hex escape runs on for as long as hex digits follow. "\xE2"
    // ends at "r" and "\xEE" at "m"; a letter from a to f in that place would be swallowed and
    // need a split literal. The quantity 2.5 comes out with a decimal comma, as 2,5.
    EXPECT_EQ(klerks.shown(), QStringList({"Dati noeksportēti CSV formātā !!!"}));
    // code page 1257, every line ending in ";", "%" of a value made "_", a ";" in a value quoted
    EXPECT_EQ(Lasit(csv), QByteArray("Preces nosaukums;P\xE2rdotais daudzums;Pavadz\xEEmes datums;\r\n"
                                     "Maize 50_;2,5;05.03.2026;\r\n"
                                     "\"Piens; svaigs\";3;05.03.2026;\r\n"));

    // the next browse shows the stored 800 as 600
    int platums = 0, otrs = 0;
    klerks.inDialog([&](testlib::Window& d) {
        platums = d.grid()->columnWidth(0);
        otrs = d.grid()->columnWidth(1);
        d.press(QStringLiteral("Aizvērt"));
    });
    k.press(QStringLiteral("Atskaite"));
    EXPECT_EQ(platums, TBrevnikBrowse::MaxPlatums);
    EXPECT_EQ(otrs, 150);
    // Showing the column at 600 must not write 600 back: the dialog was closed unconfirmed, so the
    // stored width is still 800.
    EXPECT_EQ(logs->stavoklis().ailes[0].pikseli, 800);
    // No queued answer is left over, so each of the three presses really opened a browse.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(RunTests, TheWorkbookHasTypedColumnsAndSumBecomesSumma) {
    const QString xlsx = tmp.file(QStringLiteral("preces.XLSX"));
    testlib::Window k = Sagatavot(kXlsx, xlsx);
    klerks.pressInDialog(QStringLiteral("Apstiprināt"));
    k.press(QStringLiteral("Atskaite"));
    EXPECT_EQ(klerks.shown(), QStringList({"Dati noeksportēti XLSX formātā !!!"}));
    QVector<office::SheetTable> lapas;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::read(xlsx, lapas, &kluda)) << kluda.toStdString();
    // These sizes are asserted, not just expected, because the lines below index into the table.
    // The heading is not among the rows: two goods give two rows.
    ASSERT_EQ(lapas.size(), 1);
    ASSERT_EQ(lapas[0].rows.size(), 2);
    // The percent sign survives here, while the CSV export turns it into "_".
    EXPECT_EQ(lapas[0].rows[0][0].toString(), QStringLiteral("Maize 50%"));
    EXPECT_EQ(lapas[0].rows[0][1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(lapas[0].rows[0][1].toDouble(), 2.5);
    // A date variant would become the ISO text 2026-03-05, so this form shows that the cell is
    // read back as text.
    EXPECT_EQ(lapas[0].rows[1][2].toString(), QStringLiteral("05.03.2026"));

    // "SUM" alone is renamed, a name that only begins with it is not
    const QString summa = tmp.file(QStringLiteral("summa.xlsx"));
    // Firebird calls an unaliased SUM column "SUM", which is the name to be replaced. The alias
    // SUMS guards against a replacement that matches by prefix.
    EksportetXLSX(c(), summa, QStringLiteral("SELECT SUM(DAUDZUMS), COUNT(*) AS SUMS FROM O_PRCOUT"), false);
    lapas.clear();
    ASSERT_TRUE(office::SheetReader::read(summa, lapas, &kluda)) << kluda.toStdString();
    EXPECT_EQ(lapas[0].fieldNames, QStringList({"SUMMA", "SUMS"}));
    EXPECT_DOUBLE_EQ(lapas[0].rows[0][0].toDouble(), 5.5);
}

TEST_F(RunTests, PrintingPreviewsTheReportWithTheBrowsesWidths) {
    testlib::Window k = Sagatavot(QStringLiteral("Atskaiti neveidot eksporta failā"), QString());
    k.type(QStringLiteral("Virsraksts1"), QStringLiteral("Pardotas preces"));
    k.type(QStringLiteral("Paraksts1"), QStringLiteral("Sagatavoja"));
    QString lapas;
    // The runner takes the place of the preview and keeps a text dump of its document, so the test
    // can search the page without a window to close.
    rep::setPreviewRunner([&](rep::PreviewDialog& p) { lapas = rep::dump(p.document()); });
    klerks.inDialog([&](testlib::Window& d) {
        d.grid()->horizontalHeader()->resizeSection(0, 300);
        d.press(QStringLiteral("Apstiprināt"));
    });
    k.press(QStringLiteral("Atskaite"));
    // The runner holds a reference to the local lapas, so it has to be removed before the test
    // returns.
    rep::setPreviewRunner({});
    // Unlike the two exports, printing reports no success message.
    EXPECT_EQ(klerks.shown(), QStringList());
    // 300 px from x=39; the name's slot is the first
    const QString platums = QStringLiteral("%1x").arg(rep::pxToMm(300), 0, 'f', 1);
    EXPECT_TRUE(lapas.contains(QStringLiteral("QRDBText1 \"Maize 50%\" ") +
                               QStringLiteral("%1,").arg(10 + rep::pxToMm(39), 0, 'f', 1)))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(platums)) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"Pardotas preces\"")));
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"Sagatavoja\"")));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Two tables' columns of one name (goods' and clients' GNOS) each show their own values; a number
// shows its field's decimals.
TEST_F(RunTests, TheBrowseShowsColumnsOfOneNameByPosition) {
    // Builds the browse without the main window. Columns are described by ailes in the order of
    // the select list, so entry 0 belongs to N_KLPREC.GNOS and entry 1 to N_KLIENT.GNOS; a lookup
    // by field name could not tell them apart.
    TBrevnikBrowse b(nullptr);
    std::vector<MyRec> ailes(3);
    ailes[0].FIELD_DESC = QStringLiteral("Prece");
    ailes[1].FIELD_DESC = QStringLiteral("Klients");
    ailes[2].FIELD_DESC = QStringLiteral("Daudzums");
    ailes[2].FIELD_TYPE = QStringLiteral("N");
    ailes[2].FIELD_DEC = 2;
    b.Sagatavot(
        c(),
        QStringLiteral("SELECT N_KLPREC.GNOS, N_KLIENT.GNOS, O_PRCOUT.DAUDZUMS FROM O_PRCOUT, O_PAVOUT, "
                       "N_KLPREC, N_KLIENT "
                       "WHERE O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN AND O_PRCOUT.ISPRECE = N_KLPREC.ISN AND "
                       "O_PAVOUT.ISKLIENT = N_KLIENT.ISN ORDER BY 1"),
        ailes);
    testlib::showAndSettle(&b);
    testlib::Window d = klerks.on(&b);
    EXPECT_EQ(d.cell(0, QStringLiteral("Prece")), QStringLiteral("Maize 50%"));
    EXPECT_EQ(d.cell(0, QStringLiteral("Klients")), QStringLiteral("SIA Pircējs"));
    // a number with the decimals of its field, as the printed report writes it
    EXPECT_EQ(d.cell(0, QStringLiteral("Daudzums")), QStringLiteral("2.50"));
}

TEST_F(RunTests, AFailingExportShowsItsErrorAndNoSuccess) {
    struct Gadijums {
        QString izvade, fails;
    };
    // These folders are never created, so neither export can open its target file.
    const QString nav = tmp.file(QStringLiteral("nav/apaksa/"));
    for (const Gadijums& g :
         {Gadijums{kCsv, nav + QStringLiteral("a.CSV")}, Gadijums{kXlsx, nav + QStringLiteral("a.XLSX")}}) {
        // Messages pile up across passes; clearing them makes the count of one below belong to
        // this pass alone.
        klerks.clearShown();
        testlib::Window k = Sagatavot(g.izvade, g.fails);
        klerks.pressInDialog(QStringLiteral("Apstiprināt"));
        k.press(QStringLiteral("Atskaite"));
        EXPECT_FALSE(QFile::exists(g.fails));
        // Asserted because the next line reads the first message. Exactly one means the error is
        // shown once and no success text follows it.
        ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join("|").toStdString();
        EXPECT_FALSE(klerks.shown()[0].contains(QStringLiteral("noeksportēti")));
    }
    // a statement the database refuses: the browse says so, the export after it fails the same way
    klerks.clearShown();
    EXPECT_THROW(
        OutputToCSV(c(), tmp.file(QStringLiteral("x.csv")), QStringLiteral("SELECT NAV FROM O_PRCOUT"), {}),
        core::Error);
    // A refused statement must leave no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("x.csv"))));
}

} // namespace
