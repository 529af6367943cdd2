/*
 * Drives the free-form report builder window through simulated clicks, ticks and key input, then
 * checks both its widgets and the report definition behind them. A test opens the window on a data
 * set of the shipped dictionary or of one it writes itself, acts through the window driver, and
 * compares lists, filter cells, messages and files. File choices are queued with the driver before
 * the button that asks for them is pressed, and messages pile up there until they are cleared. The
 * window works on the fixture's database and settings, so it has to be destroyed before them.
 */
#include "common/output/Excelexport.h"
#include "reports/brevnik/BrevnikMainForm.h"
#include "tests/reports/brevnik/BrevnikFixture.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace brevniks;

namespace {

// Page numbers count from 0: the tests use 0 for the field tree, 2 for sums, 4 for the filter grid
// and 5 for headings and output. A widget on another page is not visible, so a test turns to the
// page before it clicks there.
class LogaTests : public BrevnikTests {
protected:
    void SetUp() override {
        BrevnikTests::SetUp();
        z->dati.BrevnikDatuBaze = PiegadataVardnica();
    }
    // The window was built on z->dati, which the base class destroys, so the window has to go
    // first.
    void TearDown() override {
        logs.reset();
        BrevnikTests::TearDown();
    }
    // The new window is fully built before the assignment destroys the previous one. A test that
    // needs the old window closed first, for instance to see what it left in the settings, must
    // reset logs itself.
    TBrevnikMain& Atvert(const QString& tabula = QStringLiteral("D_PRCOUT")) {
        logs = std::make_unique<TBrevnikMain>(nullptr, z->dati, tabula, QString(), z->dati.BrevnikDatuBaze,
                                              QStringLiteral("Izrakstīšanas pavadzīmes"), true);
        testlib::showAndSettle(logs.get());
        return *logs;
    }
    // Looks a widget up by object name and type. It gives null when either does not match, and the
    // callers use the result unchecked, so renaming a widget in the form breaks these tests at
    // once.
    template <class T> T* Dala(const char* vards) { return logs->findChild<T*>(QString::fromLatin1(vards)); }
    void Lappuse(int i) {
        auto* t = Dala<QTabWidget>("IzvelesLappuses");
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        // The page change has to settle before a test clicks on or asks for the visibility of
        // something on the new page.
        QApplication::processEvents();
    }
    // A click on a cell of the filter grid, as the clerk chooses it.
    void Suna(int rinda, int kolonna) {
        auto* t = Dala<QTableWidget>("FiltraTikls");
        // The rectangle is in viewport coordinates, hence the click goes to the viewport and not
        // to the table. It lands just inside the bottom right corner: a cell starting at x = 100
        // and 80 wide has right() = 179 and is clicked at 176.
        const QRect r = t->visualRect(t->model()->index(rinda, kolonna));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 3, r.bottom() - 2));
        QApplication::processEvents();
    }
    // A cell without an item reads as empty text, so the tests cannot tell it from a cell holding
    // an empty string.
    QString Teksts(int rinda, int kolonna) const {
        auto* t = logs->findChild<QTableWidget*>(QStringLiteral("FiltraTikls"));
        return t->item(rinda, kolonna) ? t->item(rinda, kolonna)->text() : QString();
    }
    // Names the filter editors now on screen, in the fixed order of the list below. isVisible()
    // also needs every parent shown, so the result is empty whenever the filter page is not the
    // current one.
    QStringList Redzamie() {
        QStringList out;
        for (const char* n : {"cboLauks", "cboIzteksme", "cboPiemers", "DBLPiemers", "edPiemers"})
            if (logs->findChild<QWidget*>(QString::fromLatin1(n))->isVisible()) out << QString::fromLatin1(n);
        return out;
    }
    static QStringList Ieraksti(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // A ticked row gets " +" after its text, so one comparison covers both order and ticks. A row
    // without a check box reads like an unticked one.
    static QStringList Saraksts(QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text() +
                       (l->item(i)->checkState() == Qt::Checked ? QStringLiteral(" +") : QString());
        return out;
    }

    testlib::WindowDriver klerks;
    std::unique_ptr<TBrevnikMain> logs;
};

TEST_F(LogaTests, TheFieldTreeFillsOnceAndTicksKeepTheFourListsInStep) {
    TBrevnikMain& w = Atvert();
    EXPECT_TRUE(testlib::clippedTexts(&w).isEmpty()) << testlib::clippedTexts(&w).join('\n').toStdString();
    EXPECT_LE(w.frameGeometry().height(), 800);
    EXPECT_LE(w.frameGeometry().width(), 1280);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Brīvās formas atskaites - Izrakstīšanas pavadzīmes"));
    auto* koks = Dala<QTreeWidget>("trLauki");
    // the data set's heading first, then the waybills', their clients' and departments', the goods'
    QStringList virsraksti;
    for (int i = 0; i < koks->topLevelItemCount(); ++i) {
        virsraksti << koks->topLevelItem(i)->text(0);
        // A null check state means that the heading has no check box at all, which differs from an
        // unticked one.
        EXPECT_TRUE(koks->topLevelItem(i)->data(0, Qt::CheckStateRole).isNull());
    }
    EXPECT_EQ(virsraksti, QStringList({"Izrakstīšanas pavadzīmju rindas", "Izrakstīšanas pavadzīmes",
                                       "Klienti", "Nodaļas", "Preces"}));
    // Counts the nodes of all levels. Activating, hiding and showing the window again must leave
    // this number unchanged; a second fill would raise it.
    const int mezgli =
        int(koks->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive).size());
    testlib::activate(&w);
    w.hide();
    testlib::showAndSettle(&w);
    EXPECT_EQ(int(koks->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive).size()),
              mezgli);

    testlib::Window k = klerks.on(&w);
    EXPECT_EQ(testlib::disabledCommands(&w), QStringList());
    auto* tabi = Dala<QTabWidget>("IzvelesLappuses");
    // With no field chosen there is nothing to group, sum or sort, so the page stays closed until
    // the first tick.
    EXPECT_FALSE(tabi->isTabEnabled(1));
    k.tickItem(QStringLiteral("Preces nosaukums"), true, QStringLiteral("trLauki"));
    k.tickItem(QStringLiteral("Pārdotais daudzums"), true, QStringLiteral("trLauki"));
    k.tickItem(QStringLiteral("Pavadzīmes datums"), true, QStringLiteral("trLauki"));
    EXPECT_TRUE(tabi->isTabEnabled(1) && tabi->isTabEnabled(2) && tabi->isTabEnabled(3));
    EXPECT_EQ(Saraksts(Dala<QListWidget>("lstAtlasesEkrans")),
              QStringList({"Preces nosaukums", "Pārdotais daudzums", "Pavadzīmes datums"}));
    // Of the three ticked fields only the quantity is a number, so it alone can be summed, while
    // grouping takes all three. The missing " +" shows that a field enters the sum list unticked.
    EXPECT_EQ(Saraksts(Dala<QListWidget>("chklstSumet")), QStringList({"Pārdotais daudzums"}));
    EXPECT_EQ(Saraksts(Dala<QListWidget>("chklstGrupet")).size(), 3);
    Lappuse(2);
    k.tickItem(QStringLiteral("Pārdotais daudzums"), true, QStringLiteral("chklstSumet"));
    EXPECT_TRUE(w.stavoklis().sumet[0].atzimets);
    Lappuse(0);
    // The field is removed while its sum is still ticked. It must leave the sum list too, which
    // empties that list and closes page 2, and the other two fields keep their order in the sort
    // list.
    k.tickItem(QStringLiteral("Pārdotais daudzums"), false, QStringLiteral("trLauki"));
    EXPECT_EQ(Saraksts(Dala<QListWidget>("chklstSumet")), QStringList());
    EXPECT_FALSE(tabi->isTabEnabled(2));
    EXPECT_EQ(Saraksts(Dala<QListWidget>("chklstKartotPec")),
              QStringList({"Preces nosaukums", "Pavadzīmes datums"}));
    // the space bar on a heading ticks it and toggles it like a field
    k.tickItem(QStringLiteral("Klienti"), true, QStringLiteral("trLauki"));
    EXPECT_EQ(Saraksts(Dala<QListWidget>("lstAtlasesEkrans")).last(), QStringLiteral("Klienti"));
    EXPECT_EQ(klerks.shown(), QStringList());
}

TEST_F(LogaTests, FilterCellsOfferTheEditorOfTheirFieldAndMarkerRowsNone) {
    TBrevnikMain& w = Atvert();
    testlib::Window k = klerks.on(&w);
    Lappuse(4);
    // The only row is still the blank one for new input, and that row cannot be deleted.
    EXPECT_EQ(testlib::disabledCommands(&w), QStringList({"Dzēst rindu"}));
    // The columns are field, operator and value, and each needs those to its left. Clicking ahead
    // opens no editor and puts the reason in the status bar.
    Suna(0, 1);
    EXPECT_TRUE(Redzamie().isEmpty());
    EXPECT_EQ(k.text(QStringLiteral("StatusBar1")),
              QStringLiteral("Pirms 'Izteiksmes' izvēles jāizvēlas 'Atskaites lauks'"));
    Suna(0, 2);
    EXPECT_EQ(k.text(QStringLiteral("StatusBar1")),
              QStringLiteral("Pirms 'Piemēra' izvēles jāizvēlas 'Atskaites lauks' un 'Izteksme'"));
    Suna(0, 0);
    EXPECT_EQ(Redzamie(), QStringList({"cboLauks"}));
    k.select(QStringLiteral("cboLauks"), QStringLiteral("Mērvienība"));
    EXPECT_EQ(Teksts(0, 0), QStringLiteral("Mērvienība"));
    Suna(0, 1);
    EXPECT_EQ(Redzamie(), QStringList({"cboIzteksme"}));
    EXPECT_EQ(Ieraksti(Dala<QComboBox>("cboIzteksme")), Operatori(QStringLiteral("C")));
    k.select(QStringLiteral("cboIzteksme"), QStringLiteral("Nav vienāds"));
    Suna(0, 2);
    EXPECT_EQ(Redzamie(), QStringList({"cboPiemers"}));
    EXPECT_EQ(Ieraksti(Dala<QComboBox>("cboPiemers")), QStringList({"gab", "kg", "l", "m"}));
    k.select(QStringLiteral("cboPiemers"), QStringLiteral("kg"));
    EXPECT_EQ(Teksts(0, 2), QStringLiteral("kg"));
    // A filled row is followed by a fresh blank one, so the count is the filled rows plus one: 2
    // here, 3 after the next row.
    EXPECT_EQ(Dala<QTableWidget>("FiltraTikls")->rowCount(), 2);

    // a number field offers eight operators and a free value
    Suna(1, 0);
    k.select(QStringLiteral("cboLauks"), QStringLiteral("Pārdotais daudzums"));
    Suna(1, 1);
    EXPECT_EQ(Ieraksti(Dala<QComboBox>("cboIzteksme")).size(), 8);
    k.select(QStringLiteral("cboIzteksme"), QStringLiteral("Lielāks"));
    Suna(1, 2);
    EXPECT_EQ(Redzamie(), QStringList({"edPiemers"}));
    // The value keeps its decimal comma in the cell, just as it was typed.
    k.type(QStringLiteral("edPiemers"), QStringLiteral("2,5"));
    EXPECT_EQ(Teksts(1, 2), QStringLiteral("2,5"));
    EXPECT_EQ(Dala<QTableWidget>("FiltraTikls")->rowCount(), 3);

    // a classifier field offers the names of its table
    Suna(2, 0);
    k.select(QStringLiteral("cboLauks"), QStringLiteral("Nodaļas nosaukums"));
    Suna(2, 1);
    k.select(QStringLiteral("cboIzteksme"), QStringLiteral("Vienāds"));
    Suna(2, 2);
    EXPECT_EQ(Redzamie(), QStringList({"DBLPiemers"}));
    auto* nodalas = Dala<QComboBox>("DBLPiemers");
    ASSERT_GT(nodalas->count(), 0);
    // The name is taken from the list itself, so the test does not depend on which departments the
    // database holds.
    const QString nodala = nodalas->itemText(0);
    k.select(QStringLiteral("DBLPiemers"), nodala);
    EXPECT_EQ(Teksts(2, 2), nodala);

    // OR on row 2 pushes the classifier row down; its cells then show nothing to edit
    Suna(1, 0);
    k.press(QStringLiteral("VAI"));
    // The marker takes index 1 from the current row, so the quantity row moves from 1 to 2 and the
    // department row from 2 to 3.
    EXPECT_EQ(Teksts(1, 1), kVaiMarkieris);
    EXPECT_EQ(Teksts(2, 0), QStringLiteral("Pārdotais daudzums"));
    Suna(1, 2);
    EXPECT_TRUE(Redzamie().isEmpty());
    // A marker row needs no field, so unlike the blank row it gives no hint about choosing one
    // first.
    EXPECT_TRUE(k.text(QStringLiteral("StatusBar1")).isEmpty());
    k.press(QStringLiteral("Iekava"));
    EXPECT_EQ(Teksts(1, 1), kAtverMarkieris);
    const int rindas = Dala<QTableWidget>("FiltraTikls")->rowCount();
    k.press(QStringLiteral("Dzēst rindu"));
    EXPECT_EQ(Dala<QTableWidget>("FiltraTikls")->rowCount(), rindas - 1);
    EXPECT_EQ(Teksts(1, 1), kVaiMarkieris);
    // With n rows before the deletion n - 1 remain, so n - 2 is the index of the last one, the
    // blank row, where deleting is disabled again.
    Suna(rindas - 2, 0);
    EXPECT_EQ(testlib::disabledCommands(&w), QStringList({"Dzēst rindu"}));
    EXPECT_TRUE(testlib::clippedTexts(&w).isEmpty()) << testlib::clippedTexts(&w).join('\n').toStdString();
}

TEST_F(LogaTests, SavingAndLoadingThroughTheButtonsAndTheirRefusals) {
    TBrevnikMain& w = Atvert();
    testlib::Window k = klerks.on(&w);
    k.tickItem(QStringLiteral("Preces nosaukums"), true, QStringLiteral("trLauki"));
    Lappuse(5);
    k.type(QStringLiteral("Virsraksts1"), QStringLiteral("Pardotas preces"));
    k.type(QStringLiteral("Decimālzīmju skaits"), QStringLiteral("2"));
    // An empty name stands for a file dialog closed without a choice.
    klerks.chooseFile(QString());
    k.press(QStringLiteral("Saglabāt"));
    EXPECT_EQ(klerks.shown(), QStringList({"Saglabāšana nenotiks !!!"}));
    const QString cels = tmp.file(QStringLiteral("preces"));
    // The name is given without an extension; the window adds .BRV and remembers the full name.
    // This file holds one column and no filter, which the later load relies on.
    klerks.chooseFile(cels);
    k.press(QStringLiteral("Saglabāt"));
    ASSERT_TRUE(QFile::exists(cels + QStringLiteral(".BRV")));
    EXPECT_EQ(w.atceretaisFails(), cels + QStringLiteral(".BRV"));

    // a number value that is no number is refused and nothing is written
    Lappuse(4);
    Suna(0, 0);
    k.select(QStringLiteral("cboLauks"), QStringLiteral("Pārdotais daudzums"));
    Suna(0, 1);
    k.select(QStringLiteral("cboIzteksme"), QStringLiteral("Mazāks"));
    Suna(0, 2);
    // Two commas cannot be read as one number. The refusal comes before the file is created, and
    // the same text goes to the message and to the status bar.
    k.type(QStringLiteral("edPiemers"), QStringLiteral("1,234,5"));
    klerks.clearShown();
    const QString slikts = tmp.file(QStringLiteral("slikts.BRV"));
    klerks.chooseFile(slikts);
    k.press(QStringLiteral("Saglabāt"));
    EXPECT_FALSE(QFile::exists(slikts));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("jābūt skaitlim")));
    EXPECT_EQ(k.text(QStringLiteral("StatusBar1")), klerks.shown()[0]);

    klerks.clearShown();
    klerks.chooseFile(QString());
    k.press(QStringLiteral("Lasīt"));
    EXPECT_EQ(klerks.shown(), QStringList({"Nolasīšana nenotiks !!!"}));
    const QString tuks = tmp.file(QStringLiteral("tuks.BRV"));
    // Opening for writing is enough to create an empty file, and the temporary object closes it at
    // the end of the statement.
    QFile(tuks).open(QIODevice::WriteOnly);
    klerks.clearShown();
    klerks.chooseFile(tuks);
    k.press(QStringLiteral("Lasīt"));
    EXPECT_EQ(klerks.shown(), QStringList({"Nolasīšana nenotiks, nevarēju atvērt izvēlēto failu !!!"}));
    // A refused load leaves the current definition as it was, here with its one column.
    EXPECT_EQ(w.stavoklis().ailes.size(), 1u);

    klerks.clearShown();
    klerks.chooseFile(cels + QStringLiteral(".BRV"));
    k.press(QStringLiteral("Lasīt"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(Saraksts(Dala<QListWidget>("lstAtlasesEkrans")), QStringList({"Preces nosaukums"}));
    // Loading replaces the filter instead of adding to it: the bad quantity row is gone and only
    // the blank row is left.
    EXPECT_EQ(Dala<QTableWidget>("FiltraTikls")->rowCount(), 1);
    EXPECT_EQ(k.text(QStringLiteral("Virsraksts1")), QStringLiteral("Pardotas preces"));
    EXPECT_EQ(Dala<QTreeWidget>("trLauki")
                  ->findItems(QStringLiteral("Preces nosaukums"), Qt::MatchRecursive)[0]
                  ->checkState(0),
              Qt::Checked);

    // the settings stay for the next window
    logs.reset();
    TBrevnikMain& otrs = Atvert(QStringLiteral("D_PRECE"));
    EXPECT_EQ(klerks.on(&otrs).text(QStringLiteral("Virsraksts1")), QStringLiteral("Pardotas preces"));
    EXPECT_EQ(otrs.atceretaisFails(), cels + QStringLiteral(".BRV"));
    klerks.chooseFile(cels + QStringLiteral(".BRV"));
    // The file was saved for D_PRCOUT and this window shows D_PRECE, so the load is refused with
    // both names in the message.
    klerks.on(&otrs).press(QStringLiteral("Lasīt"));
    EXPECT_EQ(klerks.shown(),
              QStringList({"Failā atrodas cita veida informācija. Jābūt D_PRECE, bet irD_PRCOUT"}));
    // Each queued file choice has been used up, so no button skipped its dialog.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(LogaTests, ColumnsMoveByDragAndTheOutputKindRenamesTheFile) {
    TBrevnikMain& w = Atvert();
    testlib::Window k = klerks.on(&w);
    for (const char* l : {"Preces nosaukums", "Pārdotais daudzums", "Pavadzīmes datums"})
        k.tickItem(QString::fromUtf8(l), true, QStringLiteral("trLauki"));
    // the dragged column lands where it is dropped, and the definition follows the new order
    auto* ailes = Dala<QListWidget>("lstAtlasesEkrans");
    // Moves the row in the list's model rather than with the mouse. Index 2 goes before index 0,
    // which turns goods, quantity, date into date, goods, quantity.
    ASSERT_TRUE(ailes->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    EXPECT_EQ(Saraksts(ailes), QStringList({"Pavadzīmes datums", "Preces nosaukums", "Pārdotais daudzums"}));
    ASSERT_EQ(w.stavoklis().ailes.size(), 3u);
    EXPECT_EQ(w.stavoklis().ailes[0].FIELD_NAME, QStringLiteral("O_PAVOUT.DATUMS"));
    EXPECT_TRUE(BrevnikSQL(w.stavoklis(), w.vardnica())
                    .rindas[1]
                    .startsWith(QStringLiteral("SELECT O_PAVOUT.DATUMS, N_KLPREC.GNOS, ")));

    Lappuse(5);
    k.type(QStringLiteral("NameDBF"), QStringLiteral("atskaite.gada.csv"));
    // Only the part after the last dot is replaced, so "atskaite.gada.csv" keeps its inner dot. A
    // name without a dot, as tried below, stays as typed.
    k.press(QStringLiteral("Atskaiti veidot XLSX eksporta failā"));
    EXPECT_EQ(k.text(QStringLiteral("NameDBF")), QStringLiteral("atskaite.gada.XLSX"));
    k.press(QStringLiteral("Atskaiti veidot CSV eksporta failā"));
    EXPECT_EQ(k.text(QStringLiteral("NameDBF")), QStringLiteral("atskaite.gada.CSV"));
    k.type(QStringLiteral("NameDBF"), QStringLiteral("atskaite"));
    k.press(QStringLiteral("Atskaiti veidot XLSX eksporta failā"));
    EXPECT_EQ(k.text(QStringLiteral("NameDBF")), QStringLiteral("atskaite"));
    // a run's temporary definition goes to the user's report folder
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    EXPECT_EQ(PagaiduDefinicija(), tmp.file(QStringLiteral("W_TmpBrivAtsk.BRV")));
    // The folder is a static shared by the whole test program, so it is emptied again before the
    // temporary folder disappears.
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

TEST_F(LogaTests, ACraftedDictionaryPlacesItsRowsAndReportsWhatItCannotRead) {
    db::ConnectParams p;
    p.database = tmp.file(QStringLiteral("crafted.gdb"));
    {
        // The inner block ends this connection before the window opens the same file.
        auto c = db::Connection::create(p, QStringLiteral("WIN1257"));
        // Five rows for five cases: a field before any heading, a heading (number 0), a field
        // under it, a field not offered because its mark is empty, and a relation row without a
        // description that leads to another table.
        schema::writeDictionaryTable(
            *c, QStringLiteral("D_X"),
            {Rinda(QStringLiteral("O_PRCOUT.DAUDZUMS"), QStringLiteral("Pirms virsraksta"),
                   QStringLiteral("N")),
             Rinda(QStringLiteral("D_X"), QStringLiteral("Rindas"), {}, {}, {}, QStringLiteral("X"), 0),
             Rinda(QStringLiteral("O_PRCOUT.CENA"), QStringLiteral("Cena"), QStringLiteral("N")),
             Rinda(QStringLiteral("O_PRCOUT.IEP_CENA"), QStringLiteral("Slēpts"), QStringLiteral("N"), {}, {},
                   {}),
             Rinda(QStringLiteral("O_PRCOUT.ISPAVOUT"), {}, QStringLiteral("N"),
                   QStringLiteral("O_PAVOUT.ISN"), {}, {})});
    }
    // Built directly because Atvert always passes the shipped dictionary, while this test needs
    // its own.
    logs = std::make_unique<TBrevnikMain>(nullptr, z->dati, QStringLiteral("D_X"), QString(), p.database,
                                          QStringLiteral("X"), true);
    testlib::showAndSettle(logs.get());
    auto* koks = Dala<QTreeWidget>("trLauki");
    // A field met before the first heading has no parent and becomes a top-level node with a check
    // box. The two rows that are not offered get no node.
    ASSERT_EQ(koks->topLevelItemCount(), 2);
    EXPECT_EQ(koks->topLevelItem(0)->text(0), QStringLiteral("Pirms virsraksta"));
    EXPECT_EQ(koks->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(koks->topLevelItem(1)->text(0), QStringLiteral("Rindas"));
    ASSERT_EQ(koks->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(koks->topLevelItem(1)->child(0)->text(0), QStringLiteral("Cena"));
    // The combo box lists the same offered rows by name, while the tree keeps the dictionary's
    // order.
    EXPECT_EQ(Ieraksti(Dala<QComboBox>("cboLauks")), QStringList({"Cena", "Pirms virsraksta", "Rindas"}));
    // the related table is missing from this dictionary: said once, the rest stays usable
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(
        QStringLiteral("Radušās problēmas ar sākuma datu ielasīšanu - tabula D_PAVOUT !!! ")));
    testlib::activate(logs.get());
    logs->hide();
    testlib::showAndSettle(logs.get());
    // Showing the window again must neither repeat the message nor read the dictionary a second
    // time.
    EXPECT_EQ(klerks.shown().size(), 1);
    EXPECT_EQ(koks->topLevelItemCount(), 2);
    // All five rows stay in the loaded dictionary, including the two that neither the tree nor the
    // combo box shows.
    EXPECT_EQ(logs->vardnica().rindas.size(), 5u);
}

} // namespace
