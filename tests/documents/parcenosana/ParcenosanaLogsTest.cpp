/*
 * Drives the repricing windows as a clerk would: it types, presses buttons and menu commands,
 * answers questions, and then checks the database, the grids and the stored settings. Each test
 * puts its acts in first, opens the window through logs() or its getter, and works through the
 * driver klerks. Answers and dialog scripts are queued before the press that needs them, because
 * the question or dialog comes up while that press is still running. Messages pile up in
 * klerks.shown(), so tests clear them before comparing a fresh list. Settings reach the windows
 * through a registry file private to the test and through z.dati, both filled before the window
 * opens.
 */
#include "common/data/Accessors.h"
#include "common/output/Excelexport.h"
#include "tests/documents/parcenosana/ParcenosanaFixture.h"
#include "tests/testlib/SakumaMape.h"

#include "common/output/Dizainers.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaArAtlasiForm.h"
#include "documents/parcenosana/ParcenosanaFiltrsForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/parcenosana/druka/PrParcen1RepForm.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/WindowDriver.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>

#include "platform/ui/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Adds a private registry file, the test font and the clerk driver to the repricing data.
class ParcenosanaLogiTests : public ParcenosanaTests {
protected:
    void SetUp() override {
        // The registry is pointed at a file in the test's directory before any key is opened, so
        // neither the settings below nor those the windows store reach the real one.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        ParcenosanaTests::SetUp();
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\ParcenOrder"), true);
        r.writeInteger(QStringLiteral("LastIsNodala"), int(nodala));
        // The next act number: a new act takes 15 and the counter then moves to 16.
        r.writeInteger(QStringLiteral("TekPZNr"), 15);
    }
    void TearDown() override {
        // The getter returns the window that is already open, so deleting its result closes what
        // the test left behind. It happens before the base TearDown clears the hooks the windows
        // use.
        delete GetParcenosana(nullptr, z.dati);
        delete GetAkcijuAutoParcenosana(nullptr, z.dati);
        ParcenosanaTests::TearDown();
    }
    // Opens the acts window, or returns the one already open, and lets it settle so that the grids
    // and commands can be checked.
    TParcenosana* logs() {
        TParcenosana* f = GetParcenosana(nullptr, z.dati);
        testlib::showAndSettle(f);
        return f;
    }
    // Presses and types for the clerk, supplies the queued answers and keeps the messages shown.
    testlib::WindowDriver klerks;
};

// Follows one act through its whole life: created as a repricing, given a line, turned into a
// promotion, given another line and deleted. The steps depend on each other, so a failure early on
// can cause later ones.
TEST_F(ParcenosanaLogiTests, ClerkEntersARepricingActAndItsLineThroughTheWindow) {
    TParcenosana* f = logs();
    // A second call must return the same window, which TearDown relies on.
    EXPECT_EQ(GetParcenosana(nullptr, z.dati), f);
    testlib::Window w = klerks.on(f);
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    // an empty list: only a new act can be made
    EXPECT_TRUE(testlib::enabledCommands(f).contains(QStringLiteral("Jauns")));
    for (const char* c : {"Labot", "Dzēst", "Saglabāt"})
        EXPECT_TRUE(testlib::disabledCommands(f).contains(QString::fromUtf8(c))) << c;

    w.press(QStringLiteral("BtNew"));
    // 15 is the TekPZNr value that SetUp wrote to the registry.
    EXPECT_EQ(w.text(QStringLiteral("EditNR_PAVADZ")), QStringLiteral("15"));
    EXPECT_EQ(w.text(QStringLiteral("DATUMS")), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(f->AKCIJA_NO->isEnabled()); // a repricing act has no period to enter
    for (const char* c : {"Jauns", "Labot", "Dzēst"})
        EXPECT_TRUE(testlib::disabledCommands(f).contains(QString::fromUtf8(c))) << c;
    w.type(QStringLiteral("KOMENTARS"), QStringLiteral("Cenu maina"), false);
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The table was empty before, so the highest key is the act just saved.
    const qint64 akts = db::scalar<qint64>(z.conn(), QStringLiteral("SELECT MAX(ISN) FROM O_PARCPV"));
    // The number is stored right-aligned in 15 characters, here 13 blanks and "15", so that
    // sorting it as text follows the numeric order.
    EXPECT_EQ(db::scalar<QString>(z.conn(),
                                  QStringLiteral("SELECT NR_PAVADZ FROM O_PARCPV WHERE ISN = %1").arg(akts)),
              QString(13, QLatin1Char(' ')) + QStringLiteral("15"));
    // the new act leads straight to its first line, with the department's price number
    EXPECT_EQ(f->Lappuses->currentWidget(), f->Zovade);
    EXPECT_EQ(f->KADA_CENA->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(testlib::enabledCommands(f).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(f->NocenProcents->isVisible());
    EXPECT_EQ(f->lbCENA_UZ->text(), QStringLiteral("Jaunā pārdošanas cena ar PVN"));

    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("a-1"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Ūdens 0,5 l"));
    // The old price is price 3 of the water, 1.30, because the act's department sells with price
    // number 3; price 1 would give 1.10.
    EXPECT_EQ(w.text(QStringLiteral("CENA_NO")), QStringLiteral("1.30000"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("4"));
    w.type(QStringLiteral("NocenProcents"), QStringLiteral("-10"));
    // Ten percent off: 1.30 * 0.90 = 1.17.
    EXPECT_EQ(w.text(QStringLiteral("CENA_UZ")), QStringLiteral("1.17000"));
    // The new price 1.17 differs from 1.30 in force, so saving asks whether to change the goods'
    // price. Yes writes it, which the check of price 3 below confirms.
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList{"Vai mainīt klasifikatora pārdošanas cenu ? Vecā cena ir 1.30"});
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.17);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 1);
    EXPECT_EQ(w.cell(0, QStringLiteral("Zovade nosaukums"), QStringLiteral("grdO_PARCPR")),
              QStringLiteral("Ūdens 0,5 l"));
    // The difference covers the whole quantity: (1.17 - 1.30) * 4 = -0.52.
    EXPECT_EQ(w.cell(0, QStringLiteral("Starpība"), QStringLiteral("grdO_PARCPR")),
              QStringLiteral("-0.52000"));
    // Saving ends the editing: Save turns grey and Edit becomes available again.
    EXPECT_TRUE(testlib::disabledCommands(f).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::enabledCommands(f).contains(QStringLiteral("Labot")));
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());

    // a line without goods is refused with its message and stays open
    klerks.clearShown();
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("1"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList{"Nav ievadīts zovade nosaukums !!!"});
    // Save stays enabled because the line is still being edited after the refusal.
    EXPECT_TRUE(testlib::enabledCommands(f).contains(QStringLiteral("Saglabāt")));
    f->grdO_PARCPR->setFocus(); // entering the grid drops the unsaved line
    QApplication::processEvents();

    // the line is deleted after one question
    klerks.clearShown();
    // A single Yes is enough, since deleting a line asks one question.
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDeletePR"));
    EXPECT_EQ(klerks.shown(), QStringList{"Vai tiešām vēlaties dzēst šo ierakstu ?"});
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 0);
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.17); // deleting sets no price back

    // back on the acts page the act is listed; editing it makes it a promotion with its period
    f->Lappuses->setCurrentWidget(f->Pavadzimes);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 1);
    w.press(QStringLiteral("BtEdit"));
    w.press(QStringLiteral("Akcija"));
    EXPECT_TRUE(f->AKCIJA_NO->isEnabled());
    // A promotion must have both dates, so emptying the end date makes the save fail with the
    // message below. The act stays open for editing and the date can then be filled in.
    w.type(QStringLiteral("AKCIJA_LIDZ"), QString());
    klerks.clearShown();
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList{"Akcijām noteikti jāievada laika periods !!!"});
    w.type(QStringLiteral("AKCIJA_LIDZ"), QStringLiteral("31.12.2030"));
    w.press(QStringLiteral("BtSave"));
    // PZ_VEIDS tells the kinds of act apart: 0 for a repricing and 1 for a promotion.
    EXPECT_EQ(
        db::scalar<int>(z.conn(), QStringLiteral("SELECT PZ_VEIDS FROM O_PARCPV WHERE ISN = %1").arg(akts)),
        1);
    EXPECT_EQ(w.cell(0, QStringLiteral("Akcija līdz"), QStringLiteral("grdO_PARCPV")),
              QStringLiteral("31.12.2030"));

    // a promotion act's line: quantity 1, no markdown, no price change
    f->Lappuses->setCurrentWidget(f->Zovade);
    w.press(QStringLiteral("BtNewPR"));
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("1"));
    EXPECT_FALSE(f->NocenProcents->isVisible());
    EXPECT_EQ(f->lbCENA_UZ->text(), QStringLiteral("Akcijas cena ar PVN"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("M-1"));
    w.type(QStringLiteral("CENA_UZ"), QStringLiteral("1.99"));
    klerks.clearShown();
    w.press(QStringLiteral("BtSavePR"));
    // No question appears although 1.99 differs from the price 2.30, and price 3 of the bread
    // stays as it was. Saving a promotion line does not touch the goods.
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.30);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 1);

    // deleting the act takes its lines with it
    f->Lappuses->setCurrentWidget(f->Pavadzimes);
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 0);
    // The act still had the bread line, so zero lines proves that they went with it.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 0);
    EXPECT_TRUE(testlib::disabledCommands(f).contains(QStringLiteral("Labot")));
}

// Covers search, filter and sorting over three acts: repricings 125 and 12, and promotion 7. The
// list opens newest first.
TEST_F(ParcenosanaLogiTests, FilterAndSearchMoveTheList) {
    akts("05.03.2024", "          125", nodala);
    akts("04.03.2024", "           12", otra);
    akts("01.02.2024", "            7", nodala, 1, "01.02.2024", "10.02.2024");
    commit();
    TParcenosana* f = logs();
    testlib::Window w = klerks.on(f);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 3);
    // searching by 12 finds the first act in list order whose number begins with it
    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("PecPavNr"));
        d.type(QStringLiteral("MeklNrPavadz"), QStringLiteral("12"));
        d.press(QStringLiteral("btMeklet"));
    });
    // The script above is queued first and runs inside the search dialog that this press opens.
    w.press(QStringLiteral("BtMeklet"));
    // Both 125 and 12 begin with "12"; 125 is dated a day later, so it stands higher in the list
    // and is found first.
    EXPECT_EQ(f->Dati->O_PARCPV.field(u"NR_PAVADZ").asString().trimmed(), QStringLiteral("125"));
    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("PecPavNr"));
        d.type(QStringLiteral("MeklNrPavadz"), QStringLiteral("99"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("BtMeklet"));
    // No act number begins with 99, so the search reports that nothing was found.
    EXPECT_EQ(klerks.shown(), QStringList{"Nav atrasts !!!"});

    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("Akcijas"));
        d.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("BtFiltrs"));
    // Just one of the three acts is a promotion, the one that starts on 01.02.2024.
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 1);
    EXPECT_EQ(w.cell(0, QStringLiteral("Akcija no"), QStringLiteral("grdO_PARCPV")),
              QStringLiteral("01.02.2024"));
    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("Pārcenošanas akti"));
        // Quotes in the typed number must be taken as part of the text. No act has such a number,
        // so the list is empty; if the quotes changed the condition, the repricing acts could show
        // up.
        d.type(QStringLiteral("NrPavadz"), QStringLiteral("12' OR ''='"));
        d.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("BtFiltrs"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 0);
    EXPECT_TRUE(testlib::disabledCommands(f).contains(QStringLiteral("Labot")));

    // the filter and the order are kept between runs
    klerks.inDialog([](testlib::Window& d) {
        // Emptying the number leaves the kind of act chosen in the dialog before, so the two
        // repricing acts return and the promotion stays out.
        d.type(QStringLiteral("NrPavadz"), QString());
        d.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("BtFiltrs"));
    // Clicking the title sorts by number, so 12 now comes before 125, the reverse of the date
    // order.
    f->grdO_PARCPV->titleClicked(QStringLiteral("NR_PAVADZ"));
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 2);
    EXPECT_EQ(w.cell(0, QStringLiteral("Pārcen.akta Nr."), QStringLiteral("grdO_PARCPV")).trimmed(),
              QStringLiteral("12"));
    // The window is deleted before the registry is read, so what is checked is what outlives it.
    delete f;
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\ParcenOrder"), false));
    EXPECT_EQ(r.readString(QStringLiteral("Kartiba")), QStringLiteral("NR_PAVADZ ASCENDING"));
    r.closeKey();
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\ParcenFiltrs"), false));
    // This is the filter's own choice, where 1 stands for the repricing acts picked last. Do not
    // mix it up with PZ_VEIDS in the table, where 1 marks a promotion.
    EXPECT_EQ(r.readInteger(QStringLiteral("PzVeids")), 1);
}

// Runs the automatic repricing for a promotion that starts on the clock's day, then checks that an
// unreadable department filter stops it and that the settings are stored on closing.
TEST_F(ParcenosanaLogiTests, AutomaticRepricingWindowRunsItsChecksAndKeepsItsValues) {
    // The promotion lasts from 10 to 14 May 2024, and its line takes the water from 1.30 to 0.99
    // at price number 3.
    const qint64 a = akts("01.05.2024", "A", nodala, 1, "10.05.2024", "14.05.2024");
    rinda(a, udens, 3, 1.30, 0.99);
    commit();
    reg::RegKey r;
    // These settings are written before the window is made; the ticked box and the department
    // filter must come from them.
    r.openKey(reg::root() + QStringLiteral("\\AkcijuAutoParcen"), true);
    r.writeBool(QStringLiteral("ManitNedotAtladi"), true);
    r.writeString(QStringLiteral("NodaluFiltrs"), QStringLiteral(" ISNODALA IN(%1) ").arg(nodala));
    r.closeKey();
    TAkcijuAutoParcenosana* f = GetAkcijuAutoParcenosana(nullptr, z.dati);
    // The window's clock is replaced by a fixed date, the first day of the promotion. With the
    // real date the act would no longer be due.
    f->Pulkstenis = [] { return QDate(2024, 5, 10); };
    testlib::showAndSettle(f);
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_TRUE(f->chkManitNedotAtladi->isChecked());
    testlib::Window w = klerks.on(f);
    w.press(QStringLiteral("btParbAkcPardCenas"));
    ASSERT_EQ(f->lstProcess->count(), 4);
    // The third progress line names the act being applied, here number A.
    EXPECT_EQ(f->lstProcess->item(2)->text(), QStringLiteral("Pārcenoju akcijai NrA"));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 0.99);
    // With the box ticked, the run also sets the no-discount flag that belongs to the changed
    // price number, here 3.
    EXPECT_EQ(db::scalar<QString>(
                  z.conn(), QStringLiteral("SELECT PRCNEDOTATL3 FROM N_KLPREC WHERE ISN = %1").arg(udens)),
              QStringLiteral("T"));

    // a stored filter that is not a key list refuses the check until a filter is chosen again
    f->rdPeriodiskums->setItemIndex(1);
    f->NodaluFiltrs = LasitAkcijuNodaluFiltru(QStringLiteral(" ISNODALA IN(1) OR 1=1 "));
    w.press(QStringLiteral("btParbAkcPardCenas"));
    EXPECT_EQ(klerks.shown(),
              QStringList{"Saglabātais nodaļu filtrs nav nolasāms, izvēlieties nodaļas vēlreiz !!!"});
    // The four lines of the first run are gone as well, so a refused check leaves no old progress
    // on view.
    EXPECT_EQ(f->lstProcess->count(), 0);
    // The second member turns the key list into an exclusion: with true, the key of otra is stored
    // as NOT IN, as the last check shows.
    f->NodaluFiltrs = AkcijuNodaluFiltrs{{qint64(otra)}, true};
    w.press(QStringLiteral("btClose"));
    r.openKey(reg::root() + QStringLiteral("\\AkcijuAutoParcen"), false);
    EXPECT_EQ(r.readInteger(QStringLiteral("AutoPieskir")), 1);
    EXPECT_EQ(r.readString(QStringLiteral("NodaluFiltrs")),
              QStringLiteral(" ISNODALA NOT IN(%1) ").arg(otra));
}

} // namespace

namespace {

// Checks that a box barcode turns boxes into pieces, and that the quantity-only mode keeps the
// other fields of a line closed.
TEST_F(ParcenosanaLogiTests, BoxBarcodeQuantityAndEditingOnlyTheQuantity) {
    // One box holds 12 pieces and has its own barcode.
    exec(QStringLiteral("UPDATE N_KLPREC SET EAN_KASTE = '4750001', SKKASTE = 12 WHERE ISN = %1").arg(udens));
    const qint64 a = akts("05.03.2024", "1", nodala);
    commit();
    TParcenosana* f = logs();
    testlib::Window w = klerks.on(f);
    f->Lappuses->setCurrentWidget(f->Zovade);
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750001"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Ūdens 0,5 l"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("2"));
    // Two boxes of 12 make 24 pieces; the field is converted as soon as the quantity is entered.
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("24"));
    // 1.30 equals the goods' price 3, so there is nothing to change and saving must not ask.
    w.type(QStringLiteral("CENA_UZ"), QStringLiteral("1.30"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList()); // the price in force: no question
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(z.conn(),
                           QStringLiteral("SELECT DAUDZUMS FROM O_PARCPR WHERE ISPARCPV = %1").arg(a)),
        24);

    // "Labot tikai daudzumu": an edited line opens only its quantity and purchase prices
    f->Darbiba(QStringLiteral("Labottikaidaudzumu1"))->trigger();
    w.press(QStringLiteral("BtEditPR"));
    EXPECT_FALSE(f->EdArtikuls->isEnabled());
    EXPECT_FALSE(f->CENA_UZ->isEnabled());
    EXPECT_FALSE(f->PrIzvele->isEnabled());
    EXPECT_TRUE(f->DAUDZUMS->isEnabled());
    EXPECT_TRUE(f->NEWIEPCENA->isEnabled());
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("5"));
    w.press(QStringLiteral("BtSavePR"));
    // The 5 is stored as typed. No box barcode was entered in this edit, so it is not multiplied
    // by 12.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(z.conn(),
                           QStringLiteral("SELECT DAUDZUMS FROM O_PARCPR WHERE ISPARCPV = %1").arg(a)),
        5);
}

// A user without write rights can open both pages and see the line, but finds the writing commands
// disabled on each.
TEST_F(ParcenosanaLogiTests, AViewOnlyUserFindsEveryWriteGrey) {
    akts("05.03.2024", "1", nodala);
    rinda(db::scalar<qint64>(z.conn(), QStringLiteral("SELECT MAX(ISN) FROM O_PARCPV")), udens, 3, 1.3, 1.2);
    commit();
    // Name and rights are set before logs() makes the window, so that it opens for this user.
    z.dati.LietotajaVards = QStringLiteral("SKATITAJS");
    z.dati.LietotajaTiesibas = QStringLiteral("14_TFFF");
    TParcenosana* f = logs();
    for (const char* c : {"Jauns", "Labot", "Dzēst", "Saglabāt"})
        EXPECT_TRUE(testlib::disabledCommands(f).contains(QString::fromUtf8(c))) << c;
    f->Lappuses->setCurrentWidget(f->Zovade);
    EXPECT_EQ(klerks.on(f).rows(QStringLiteral("grdO_PARCPR")), 1);
    // The list is checked again because the lines page has commands of its own, among them the
    // switch for quantities in boxes.
    for (const char* c : {"Jauns", "Labot", "Dzēst", "Saglabāt", "Daudzums ir kastēs"})
        EXPECT_TRUE(testlib::disabledCommands(f).contains(QString::fromUtf8(c))) << c;
}

} // namespace

namespace {

// Checks the search by date and by department, and the text colour of goods that are in a
// promotion at the time of the act.
TEST_F(ParcenosanaLogiTests, PromotedGoodsColouredAndSearchByDateAndDepartment) {
    const qint64 parcen = akts("05.03.2024", "1", nodala);
    rinda(parcen, udens, 3, 1.3, 1.2);
    rinda(parcen, maize, 3, 2.3, 2.2);
    // The promotion is for the same department and runs from 1 to 10 March, so the repricing act
    // of 5 March falls inside it. It contains the bread but not the water.
    const qint64 akcija = akts("01.03.2024", "A", nodala, 1, "01.03.2024", "10.03.2024");
    rinda(akcija, maize, 3, 2.3, 1.99);
    akts("04.03.2024", "2", otra);
    commit();
    z.dati.PARCENCOLOR1FLAG = true;
    // The red part is in the lowest byte, the opposite of Qt's 0xRRGGBB, where this number would
    // be blue.
    z.dati.PARCENCOLOR1 = 0x0000FF; // red, as the settings store it
    TParcenosana* f = logs();
    testlib::Window w = klerks.on(f);

    klerks.inDialog([](testlib::Window& d) {
        // The date is typed as digits without dots and means 05.03.2024.
        d.type(QStringLiteral("MeklDatSanem"), QStringLiteral("05032024"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("BtMeklet"));
    EXPECT_EQ(f->Dati->TekosaisAkts(), int(parcen));
    f->Meklet->MekletNodala = int(otra); // as picked with "Nodaļa"
    klerks.inDialog([](testlib::Window& d) {
        d.press(QStringLiteral("PecNodalas"));
        d.press(QStringLiteral("btMeklet"));
    });
    w.press(QStringLiteral("BtMeklet"));
    EXPECT_EQ(f->Dati->O_PARCPV.field(u"NR_PAVADZ").asString().trimmed(), QStringLiteral("2"));

    // The searches left act 2 of the other department current, so the list goes back to the act
    // whose lines are checked.
    f->Dati->O_PARCPV.locate(u"ISN", parcen);
    f->Lappuses->setCurrentWidget(f->Zovade);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 2);
    const db::DataSet& ds = f->Dati->O_PARCPR;
    // Row 0 is the water, which has no promotion and keeps the default colour; row 1 is the bread
    // and must be red.
    EXPECT_FALSE(f->grdO_PARCPR->textColour(ds, 0, QStringLiteral("PRECE")).has_value());
    EXPECT_EQ(f->grdO_PARCPR->textColour(ds, 1, QStringLiteral("PRECE")), QColor(Qt::red));
}

// A long run through the menu: merge two acts, reverse the result, reprice by selection and from
// the line memory, hand lines over for labels, and print. Row counts and prices carry over from
// one step to the next.
TEST_F(ParcenosanaLogiTests, ClerkMergesReversesAndRepricesBySelection) {
    // Both acts belong to one department and change the water from 1.00 to 1.30, with quantities 2
    // and 3.
    const int pirmais = int(akts("05.03.2024", "5", nodala));
    const int otrais = int(akts("06.03.2024", "6", nodala));
    rinda(pirmais, udens, 3, 1.00, 1.30, 2);
    rinda(otrais, udens, 3, 1.00, 1.30, 3);
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 4)")
             .arg(udens)
             .arg(nodala));
    commit();
    TParcenosana* f = logs();
    testlib::Window w = klerks.on(f);
    auto* izvelne = f->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    // Finds a command in the operations menu by its text. A missing or disabled command fails the
    // test but is not triggered, so the null pointer is never used.
    auto komanda = [&](const char* nosaukums) {
        QAction* a = testlib::WindowDriver::menuItem(
            izvelne, {QStringLiteral("Operācijas"), QString::fromUtf8(nosaukums)});
        EXPECT_TRUE(a && a->isEnabled()) << nosaukums;
        if (a && a->isEnabled()) a->trigger();
    };
    for (const char* c :
         {"Atgriezeniskā pārcenošana", "Akciju iekšējo numuru dzēšana",
          "Apvienot iezīmētos pārcenosanas aktus", "Kopēt visam nodaļu koka zaram (bez cenas Nr maiņas)"})
        EXPECT_TRUE(testlib::enabledCommands(f).contains(QString::fromUtf8(c))) << c;

    // nothing marked: the merge says so
    komanda("Apvienot iezīmētos pārcenosanas aktus");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iezīmēti pārcenosanas akti !!!"});
    klerks.clearShown();
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 2); // newest first
    f->grdO_PARCPV->markRow(0);
    f->grdO_PARCPV->markRow(1);
    komanda("Apvienot iezīmētos pārcenosanas aktus");
    EXPECT_EQ(klerks.shown(), QStringList{"Dati veiksmīgi apvienoti !!!"});
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 1);
    // Of the two merged acts the later one, dated 06.03.2024, remains and is current.
    EXPECT_EQ(f->Dati->TekosaisAkts(), otrais);

    // the reverse act, prices left alone
    klerks.clearShown();
    // The answers are used in order: Yes makes the reverse act, No keeps the goods' prices.
    klerks.answer(ui::Yes).answer(ui::No);
    komanda("Atgriezeniskā pārcenošana");
    EXPECT_EQ(klerks.shown().size(), 2);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPV")), 2);
    const int atgriezts = f->Dati->TekosaisAkts();
    EXPECT_EQ(f->Dati->O_PARCPV.field(u"NR_PAVADZ").asString(),
              QString(13, QLatin1Char(' ')) + QStringLiteral("15"));
    // The reverse act took number 15, so the counter moved on by one.
    EXPECT_EQ(f->TekPZNr, 16);
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);

    // its lines page: reprice the chosen goods by ten percent down
    f->Lappuses->setCurrentWidget(f->Zovade);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 1);
    TAtlaseAtsk* atlase = RaditAtlaseAtsk(nullptr, z.conn(), z.dati.LietotajaDati());
    // The goods choice is put straight into the selection window, which the repricing dialog takes
    // its goods from.
    atlase->PrecuNosacijumi({{udens}, false, QStringLiteral("Ūdens 0,5 l")}); // as marked on its goods page
    QAction* parcenot = nullptr;
    // This command is on the grid's own menu, so it is looked up among the grid's actions by
    // object name.
    for (QAction* a : f->grdO_PARCPR->actions())
        if (a->objectName() == QLatin1String("Prcenotaratlasi1")) parcenot = a;
    ASSERT_TRUE(parcenot && parcenot->isEnabled());
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.select(QStringLiteral("cmbCenasNr"), QStringLiteral("3"));
        // With no percentage the first press only gives a message and the dialog stays open, so
        // the same script can type -10 and press again.
        d.press(QStringLiteral("Pārcenot")); // no change typed yet
        d.type(QStringLiteral("edNocenojums"), QStringLiteral("-10"));
        d.press(QStringLiteral("Pārcenot"));
    });
    parcenot->trigger();
    // The two questions of the reverse act are still in the list, so just the last message is
    // compared.
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav ievadīts nocenojuma/uzcenojuma % !!!"));
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 2);
    // 1.30 less ten percent is 1.17, now written to the goods; the next check finds the same price
    // on one line of the reverse act.
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.17);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE ISPARCPV = %1 AND CENA_UZ = 1.17")
                         .arg(atgriezts)),
              1);

    // the line memory: empty at first, then every line of the act repriced once more into it
    auto rindasKomanda = [&](const char* nosaukums) {
        // Unlike komanda, this searches the grid's actions by their visible text, and a text that
        // is not found fails the test.
        for (QAction* a : f->grdO_PARCPR->actions())
            if (a->text() == QString::fromUtf8(nosaukums)) {
                EXPECT_TRUE(a->isEnabled()) << nosaukums;
                a->trigger();
                return;
            }
        ADD_FAILURE() << nosaukums;
    };
    klerks.clearShown();
    rindasKomanda("Pārcenot no atmiņā ieliktām precēm");
    EXPECT_EQ(klerks.shown(), QStringList{"Atmiņā nav ielikta neviena prece !!!"});
    rindasKomanda("Visas zovade Ielikt zovade atmiņā (pārcenošanai)");
    rindasKomanda("Pārcenot no atmiņā ieliktām precēm");
    // The act had two lines and both went into the memory, so repricing from it adds two more.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 4);
    // the marked lines' goods and quantities into the goods memory list, for the act's department
    static std::vector<std::tuple<int, int, double>> atmina;
    // A static vector outlives the test, so it is emptied in case the test is run more than once
    // in a process.
    atmina.clear();
    SetMemoryZovadeAdder([](QWidget*, int nodala, const std::vector<std::pair<int, double>>& preces) {
        for (const auto& [p, q] : preces)
            atmina.emplace_back(nodala, p, q);
    });
    f->grdO_PARCPR->markRow(0);
    f->grdO_PARCPR->markRow(2);
    rindasKomanda("Iezīmētās zovade ielikt atmiņā - etiķetēm/plauktu zīmēm");
    // The adder is a global hook and is removed as soon as the command has run.
    SetMemoryZovadeAdder(nullptr);
    ASSERT_EQ(atmina.size(), 2u);
    // Grid rows 0 and 2 were marked, so entries 0 and 1 of the list must match them in that order,
    // with the act's department on each.
    for (const int i : {0, 2}) {
        const auto& [nodala, p, q] = atmina[i == 0 ? 0 : 1];
        EXPECT_EQ(nodala, f->Dati->O_PARCPV.field(u"ISNODALA").asInt());
        EXPECT_EQ(p, f->Dati->O_PARCPR.value(i, u"ISPRECE").toInt());
        EXPECT_DOUBLE_EQ(q, f->Dati->O_PARCPR.value(i, u"DAUDZUMS").toDouble());
    }
    f->grdO_PARCPR->clearMarks();
    // and prints the act
    f->Lappuses->setCurrentWidget(f->Pavadzimes);
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        // The pages are read while the preview is open. If another dialog comes up, lapas stays
        // empty and the checks below fail.
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Drukāt"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("PĀRCENOŠANA Nr. 15-"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"1.17000\""))) << lapas.toStdString();

    // the act report with the third article number, chosen from the menu
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS3 = 'U-333' WHERE ISN = %1").arg(udens));
    commit();
    klerks.inDialog([](testlib::Window& d) {
        d.select(QStringLiteral("cmbNumurs"), QStringLiteral("3"));
        d.press(QStringLiteral("OK"));
    });
    lapas.clear();
    // Two scripts are now queued and serve the dialogs in order: the first picks article number 3,
    // this one reads the preview that follows.
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    QAction* atskaite = testlib::WindowDriver::menuItem(
        izvelne, {QStringLiteral("Atskaites"),
                  QStringLiteral("Pārcenošanas akts/akcijas atskaite ar artikula Nr izvēli")});
    ASSERT_TRUE(atskaite && atskaite->isEnabled());
    atskaite->trigger();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"U-333\""))) << lapas.toStdString();
    // An answer left over would mean that an expected question never came up.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    // TearDown does not close this window, so the test does it here.
    delete GetParcenosanaArAtlasi(nullptr, z.dati);
}

// Each label command hands the marked lines to the outside label program or to the designer.
TEST_F(ParcenosanaLogiTests, LabelCommandsHandTheMarkedLinesOver) {
    const int a = int(akts("05.03.2024", "5", nodala));
    // The line key is kept because the label file must name it.
    const qint64 r1 = rinda(a, udens, 3, 1.30, 1.17, 4);
    rinda(a, maize, 3, 2.30, 2.50, 2);
    commit();
    TParcenosana* f = logs();
    testlib::Window w = klerks.on(f);
    f->Lappuses->setCurrentWidget(f->Zovade);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), 2);
    // An unreadable file gives an empty text, so the comparison fails with a message instead of
    // stopping the test.
    auto lasit = [](const QString& p) {
        QFile x(p);
        return x.open(QIODevice::ReadOnly) ? QString::fromLatin1(x.readAll()) : QString();
    };
    auto komanda = [&](const char* nos) {
        QAction* d = f->Darbiba(QString::fromLatin1(nos));
        // ASSERT leaves just this lambda, not the test, but it does keep a null action from being
        // triggered.
        ASSERT_TRUE(d && d->isEnabled()) << nos;
        d->trigger();
    };
    // nothing marked
    komanda("btPrintPlZime");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav iezīmētas zovade, kam drukāt !!!"});
    f->grdO_PARCPR->markRow(0);

    const QString arg = dir.file(QStringLiteral("args.txt"));
    // Type 1 sends labels to the outside program at PL_ZIMES_PATH, here a script that records its
    // arguments; type 0, set further down, uses the designer.
    z.dati.PL_ZIMES_TIPS = 1;
    z.dati.PL_ZIMES_PATH = testlib::recordingProgram(dir.file(QStringLiteral("pl.sh")), arg);
    // Two of the commands write the line's quantity as the label count, the other two write 1
    // whatever the quantity is.
    const struct {
        const char* komanda;
        int skaits; // the count written for water (quantity 4)
    } gadijumi[] = {{"btPrintBrivPlZime", 4},
                    {"Uzlmesarpavadzmuzrdtoskaitu1", 4},
                    {"btAkcijasPlakats", 1},
                    {"btPrintPlZime", 1}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.komanda);
        // The record of the command before must go, or the wait below would end at once on the old
        // file.
        QFile::remove(arg);
        komanda(g.komanda);
        ASSERT_TRUE(testlib::waitForFile(arg));
        EXPECT_EQ(lasit(arg).trimmed(), QStringLiteral("5"));
        const QString csv =
            lasit(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath(QStringLiteral("PlauktuZimes.csv")));
        // One line in the file means that the marked water was written and the unmarked bread left
        // out.
        EXPECT_EQ(csv.count(QLatin1Char('\n')), 1) << csv.toStdString();
        // The line starts with goods key, label count and line key, so btPrintBrivPlZime gives the
        // water's key, 4 and r1.
        EXPECT_TRUE(csv.contains(QStringLiteral("%1;%2;%3;").arg(udens).arg(g.skaits).arg(r1)))
            << csv.toStdString();
    }

    // the designer gets the layout by full path in preview mode
    z.dati.PL_ZIMES_TIPS = 0;
    const QString korvela = dir.file(QStringLiteral("korvela.txt"));
    // The recording script is put where the designer program is expected, so the command starts it
    // in the designer's place.
    testlib::recordingProgram(KorvelaFails(), korvela);
    testlib::IestatitSakumaMapi(dir.path(), {QStringLiteral("PlauktuZimes2.qr2")});
    komanda("btPrintPlZime");
    const bool sagaidits = testlib::waitForFile(korvela);
    // The script is removed before the assertion, because a failed ASSERT ends the test and would
    // leave it there for later ones.
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(sagaidits);
    const QString args = lasit(korvela);
    EXPECT_TRUE(args.contains(dir.file(QStringLiteral("PlauktuZimes2.qr2")))) << args.toStdString();
    EXPECT_TRUE(args.trimmed().endsWith("-3 -LV")) << args.toStdString();
}

} // namespace
