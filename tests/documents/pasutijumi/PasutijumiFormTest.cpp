/*
 * Drives the order window as a clerk would, with clicks, typed text and dialog buttons, and checks
 * what the list, header, lines page, registry and database hold afterwards. The tests put orders
 * into the database, commit them and then open the window, which hangs on the globals Pasutijumi,
 * PasutijumiFiltrs and PasutijumiDati. The window driver takes scripts and replies for dialogs in
 * advance, so they are queued before the press that opens the dialog. User rights and settings
 * travel in the fixture's d, which is handed over when the window is fetched. Deleting the window
 * and fetching it again stands for a new run of the program, where state can come back only from
 * what was stored.
 */
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/WindowDriver.h"

#include "common/data/MainFormDati.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Adds the window and its driver to the database fixture. The window is not opened in SetUp,
// because tests first insert orders, change d or write registry values that the opening has to
// pick up.
class PasutijumiLogs : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        testlib::useTestFont();
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, the reverse of the order in which
        // they came up.
        delete Pasutijumi;
        PasutijumuVide::TearDown();
    }
    TPasutijumi* logs() {
        // While a window exists this gives back the same one, so calling logs() twice does not
        // make a second window; a fresh one needs jaunsLogs().
        TPasutijumi* l = GetPasutijumi(nullptr, d);
        testlib::showAndSettle(l);
        return l;
    }
    // Simulates a restart. Pointers taken from the old window dangle after this call, so callers
    // must read Pasutijumi again before touching anything.
    void jaunsLogs() {
        delete Pasutijumi;
        logs();
    }
    // A click on a column title of a grid, as the clerk does it.
    void virsraksts(ui::Grid* g, const QString& teksts) {
        // Header clicks need real geometry, so the title is first turned into a section and the
        // section into a point inside the header's viewport.
        QHeaderView* h = g->horizontalHeader();
        const auto kolonnas = g->columns();
        for (int i = 0; i < int(kolonnas.size()); ++i)
            if (kolonnas[size_t(i)].title == teksts) {
                // The place in columns() is taken as the visual position; the model index and the
                // section geometry below want the logical one, which differs once columns have
                // been moved.
                const int l = h->logicalIndex(i);
                // Section positions are relative to the viewport, so a column scrolled out of
                // sight would give a point outside it and the click would miss.
                g->scrollTo(g->model()->index(0, l));
                // The middle of the section is hit because near its edges a header takes the press
                // as the start of a resize.
                QTest::mouseClick(
                    h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(l) + h->sectionSize(l) / 2, h->height() / 2));
                QApplication::processEvents();
                return;
            }
        // Non-fatal: the test runs on after a wrong title, so later sort checks may fail as well;
        // this message is the one to read first.
        ADD_FAILURE() << "no title " << teksts.toStdString();
    }
    // Clicks the tab itself instead of setting the index, so the page change runs as it does for
    // the user. Tab 0 is the list, tab 1 the lines of the current order.
    void lapa(TPasutijumi* l, int i) {
        QTabBar* b = l->PavadzimesPage->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(i).center());
        QApplication::processEvents();
    }
    // The list's own data set, not a copy: its current record is the order the header fields and
    // the lines page show, so locate() here moves the window too.
    db::DataSet& saraksts() { return PasutijumiDati->O_PAVADZ; }
    QString pasreizejais() { return saraksts().field(u"NR_PAVADZ").asString().trimmed(); }

    testlib::WindowDriver klerks;
};

TEST_F(PasutijumiLogs, ClerkFiltersSortsSearchesAndOpensLines) {
    // This local date hides the fixture's d for the rest of the test; the settings are reached as
    // this->d further down.
    const QDate d = QDate::currentDate();
    pasutijums("A-1", d.addDays(-2));
    const int strv =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'Filiāle Rīgā')", {{"K", k2}});
    // The only order here with D365_ID filled; it is the handed-over one whose lines page must not
    // offer Jauns. It also has its own client and branch, so the header checks cannot pass on
    // another order's values.
    const int b =
        pasutijums("B-2", d.addDays(-1), "ISKLIENT=:K, D365_ID='X', ISKLSTRV=:S", {{"K", k2}, {"S", strv}});
    pasutijums("C-3", d, "PIEGADPIRCEJS=3");
    const int prece =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Sviests', 'SV-1', 1)");
    const int prece2 =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Maize', 'MA-1', 1)");
    // The two lines differ in their closing numbers, 2 and 2 against 4 and 1, which is what the
    // green and red colours are checked on below.
    rinda(b, prece, 2, 3.5, 0, 21, 2, 2);
    rinda(b, prece2, 4, 1, 0, 21, 4, 1);
    commit();

    TPasutijumi* l = logs();
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Pasūtījuma noformēšana"));
    EXPECT_EQ(saraksts().count(), 3);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    // what works on the list page now; saving and the header's choosers wait for a header being entered,
    // the print commands for their parts
    const QStringList ieslegtas = testlib::enabledCommands(l);
    for (const char* k : {"Atlasīt", "Meklēt", "Aizvērt", "Konfigurēšana", "Jauns", "Labot", "Dzēst",
                          "Apmaksāt pasūtījumu", "Citas ziņas", "Nepasūtītās zovade",
                          "Nesamaksātās pavadzīmes klientam", "SMS par pasūtījuma statusu"})
        EXPECT_TRUE(ieslegtas.contains(QString::fromUtf8(k))) << k << ieslegtas.join("|").toStdString();
    for (const char* k : {"Nākošie", "Iepriekšējie", "Saglabāt", "Klients", "Veidot pavadzīmi"})
        EXPECT_FALSE(ieslegtas.contains(QString::fromUtf8(k))) << k;
    // the items built hidden never show
    for (const char* k : {"Pasūtījums piegādātājiem", "Pasūtījuma eksports uz Equinox"})
        EXPECT_FALSE(testlib::commands(l).join('|').contains(QString::fromUtf8(k) + '|')) << k;

    // the header fields follow the list; the mandatory ones in the user's colour
    ASSERT_TRUE(saraksts().locate(u"ISN", b));
    // A user without a valid colour of his own gets NaudasZala(), so the expectation has to choose
    // in the same way.
    for (QWidget* o : {static_cast<QWidget*>(l->shKlients), static_cast<QWidget*>(l->edDatums)})
        EXPECT_EQ(o->palette().color(QPalette::Base),
                  this->d.ObligatoLaukuKrasa.isValid() ? this->d.ObligatoLaukuKrasa : NaudasZala());
    EXPECT_EQ(w.text("cmb_N_KL_STRV"), QStringLiteral("Filiāle Rīgā"));
    EXPECT_EQ(w.text("shKlients"), QStringLiteral("Beta SIA"));
    EXPECT_EQ(w.text("shNodala"), QStringLiteral("Noliktava A"));
    EXPECT_EQ(l->edDatums->date(), d.addDays(-1));

    // the filter by number, then back to all
    klerks.inDialog([](testlib::Window& f) {
        EXPECT_EQ(testlib::clippedTexts(f.widget()), QStringList());
        f.type("NrPavadz", "B-2");
        f.press("btAtlasit");
    });
    // The dialog's steps are queued above because this press opens it; they run while it is open
    // and their btAtlasit ends it.
    w.press("Atlasīt");
    EXPECT_EQ(saraksts().count(), 1);
    EXPECT_EQ(pasreizejais(), QStringLiteral("B-2"));
    klerks.inDialog([](testlib::Window& f) {
        f.type("NrPavadz", "");
        f.press("btAtlasit");
    });
    w.press("Atlasīt");
    EXPECT_EQ(saraksts().count(), 3);
    // the filter lands in its own key and a new filter window reads it
    EXPECT_EQ(PasutijumiFiltrs->Filtrs().NrPavadz, QString());

    // two clicks on the client's title: ascending, then descending, the title bold
    virsraksts(l->grdO_PASPAV, "Klienta nosaukums");
    EXPECT_EQ(l->Kartiba, QStringLiteral("KLIENTS ASCENDING"));
    EXPECT_EQ(w.cell(0, "KLIENTS", "grdO_PASPAV"), QStringLiteral("Alfa SIA"));
    virsraksts(l->grdO_PASPAV, "Klienta nosaukums");
    EXPECT_EQ(l->Kartiba, QStringLiteral("KLIENTS DESCENDING"));
    EXPECT_EQ(w.cell(0, "KLIENTS", "grdO_PASPAV"), QStringLiteral("Beta SIA"));
    EXPECT_EQ(l->TreknieVirsraksti(l->grdO_PASPAV), QStringList{"KLIENTS"});
    // A click on another title replaces the sort instead of adding to it: the client column loses
    // its bold title and the order starts again at ascending, which puts A-1 first.
    virsraksts(l->grdO_PASPAV, "Pasūtījuma Nr.");
    EXPECT_EQ(w.cell(0, "NR_PAVADZ", "grdO_PASPAV"), QStringLiteral("A-1"));
    EXPECT_EQ(l->TreknieVirsraksti(l->grdO_PASPAV), QStringList{"NR_PAVADZ"});

    // the search moves the list onto the order
    klerks.inDialog([](testlib::Window& m) {
        EXPECT_EQ(testlib::clippedTexts(m.widget()), QStringList());
        // Only part of the number is typed, so finding C-3 shows that a fragment is enough.
        m.type("edMeklet", "C-");
        m.tick("Numura", true);
        m.press("btMeklet");
    });
    w.press("&Meklēt");
    EXPECT_EQ(pasreizejais(), QStringLiteral("C-3"));
    // A search that finds nothing leaves its dialog open, so this script closes it itself; the
    // current order must stay where the previous search put it.
    klerks.inDialog([](testlib::Window& m) {
        m.type("edMeklet", "nekas");
        m.press("btMeklet");
        m.press("btAizvert");
    });
    w.press("&Meklēt");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav atrasts !!!"});
    EXPECT_EQ(pasreizejais(), QStringLiteral("C-3"));

    // the lines of the handed-over order: shown, nothing may be added
    ASSERT_TRUE(saraksts().locate(u"ISN", b));
    lapa(l, 1);
    EXPECT_EQ(l->PasutijumaISN, b);
    // The title is checked from its two ends, and the text between them is left out of the
    // comparison.
    EXPECT_TRUE(l->windowTitle().startsWith(QStringLiteral("Pasūtījuma noformēšana \\ ")));
    EXPECT_TRUE(l->windowTitle().endsWith(QStringLiteral("-B-2-Beta SIA-Filiāle Rīgā")))
        << l->windowTitle().toStdString();
    EXPECT_EQ(w.rows("grdO_PASPRC"), 2);
    EXPECT_EQ(w.text("EdArtikuls"), QStringLiteral("SV-1"));
    // the price list offers the line's price with VAT unless the price is entered without it
    EXPECT_EQ(l->CenuIzvele->currentText(), QStringLiteral("4.235"));
    // The line's price is 3.5 with 21 percent VAT: 3.5 * 1.21 = 4.235 was offered before the tick,
    // and the bare 3.500 after it.
    w.tick("shFlagBezPVN", true);
    EXPECT_EQ(l->CenuIzvele->currentText(), QStringLiteral("3.500"));
    EXPECT_EQ(l->cmbDaudzums->currentText(), QStringLiteral("2.000"));
    // the totals as the header keeps them, right-aligned in ten characters
    EXPECT_EQ(w.text("shKopa"), saraksts().field(u"KOPSUMMA").displayText().rightJustified(10));
    // a fully shipped line is green, a partly shipped one red
    QAbstractItemModel* m = l->grdO_PASPRC->model();
    EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    EXPECT_FALSE(testlib::enabledCommands(l).contains(QStringLiteral("Jauns")));
    // The lines page sorts by KartibaO_PRECE, separate from the list's Kartiba. Maize comes before
    // Sviests, although it was entered second.
    virsraksts(l->grdO_PASPRC, "Zovade nosaukums");
    EXPECT_EQ(l->KartibaO_PRECE, QStringLiteral("PRECE ASCENDING"));
    EXPECT_EQ(w.cell(0, "PRECE", "grdO_PASPRC"), QStringLiteral("Maize"));
    EXPECT_EQ(l->TreknieVirsraksti(l->grdO_PASPRC), QStringList{"PRECE"});
    lapa(l, 0);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Pasūtījuma noformēšana"));
    EXPECT_EQ(pasreizejais(), QStringLiteral("B-2"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(PasutijumiLogs, PagesStepBackAndPositioningWidens) {
    // One block on the server makes the 1500 orders, numbered 0 to 1499, instead of 1500 separate
    // inserts. With 1000 orders to a page that gives one full page and one of 500.
    c().executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1500) DO BEGIN "
                       "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                       "ISAPMAKSVEIDS) VALUES (:I, '01.03.2024', %1, %2, %3, %4); I = I + 1; END END")
            .arg(k1)
            .arg(nodA)
            .arg(agents)
            .arg(apmaksa));
    // Dated a year before the others, so the one-day filter below leaves it out; its vehicle lets
    // the later filter name one that really matches.
    const int arpus = pasutijums("ārpus", QDate(2023, 1, 5), "ISMASINA=:M", {{"M", masina}});
    commit();
    PasutijumuFiltrs f;
    // Both ends of the range are the same day and both count, so the orders of 1 March 2024 pass.
    f.DatumsNo = f.DatumsLidz = QDate(2024, 3, 1);
    TPasutijumi* l = logs();
    // Setting the filter does not reload the list; MakeO_PAVADZSQL does. Its first argument is the
    // order to stand on, 0 for none, and the second allows the filter to be widened to reach that
    // order.
    PasutijumiFiltrs->IestatitFiltru(f);
    l->MakeO_PAVADZSQL(0, false);
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(saraksts().count(), 1000);
    w.press("Nākošie");
    EXPECT_EQ(l->LapasNr, 2);
    EXPECT_EQ(saraksts().count(), 500);
    EXPECT_TRUE(testlib::enabledCommands(l).contains(QStringLiteral("Iepriekšējie")));
    // the last page has no next one; a page past the end (the orders went away meanwhile) steps back to
    // the last one, not to the first
    EXPECT_FALSE(testlib::enabledCommands(l).contains(QStringLiteral("Nākošie")));
    // Page 3 would begin after 2000 orders while there are only 1500, so the reload has to settle
    // on page 2.
    l->LapasNr = 3;
    l->MakeO_PAVADZSQL(0, false);
    EXPECT_EQ(l->LapasNr, 2);
    EXPECT_EQ(saraksts().count(), 500);
    w.press("Iepriekšējie");
    EXPECT_EQ(l->LapasNr, 1);
    EXPECT_FALSE(testlib::enabledCommands(l).contains(QStringLiteral("Iepriekšējie")));

    // an order outside the filter: found only with widening, which says so and keeps the vehicle choice
    f.NrPavadz = QStringLiteral("ārpus");
    // Number and vehicle both fit the order, but the dates still say 1 March 2024, so without
    // widening the list comes out empty and nothing is said.
    f.Masina = masina;
    f.chkSoferi = false;
    f.Statusi[3] = true;
    PasutijumiFiltrs->IestatitFiltru(f);
    l->MakeO_PAVADZSQL(arpus, false);
    EXPECT_TRUE(klerks.shown().isEmpty());
    EXPECT_EQ(saraksts().count(), 0);
    l->MakeO_PAVADZSQL(arpus, true);
    EXPECT_EQ(klerks.shown(), QStringList{"Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"});
    EXPECT_EQ(saraksts().field(u"ISN").asInt(), arpus);
    EXPECT_EQ(w.text("shKlients"), QStringLiteral("Alfa SIA"));
    // Widening moves both dates to the order's own day and clears what could still hide it, the
    // number and the status choice; the vehicle and chkSoferi stay as they were set.
    const PasutijumuFiltrs g = PasutijumiFiltrs->Filtrs();
    EXPECT_EQ(g.DatumsNo, QDate(2023, 1, 5));
    EXPECT_EQ(g.DatumsLidz, QDate(2023, 1, 5));
    EXPECT_TRUE(g.NrPavadz.isEmpty());
    EXPECT_FALSE(g.Statusi[3]);
    EXPECT_FALSE(g.chkSoferi);
    EXPECT_EQ(g.Masina, masina);
    EXPECT_EQ(l->LapasNr, 1);
    // a deleted order: nothing said, the filter stays
    klerks.clearShown();
    izpildit("DELETE FROM O_PASPAV WHERE ISN = :H", {{"H", arpus}});
    // With the order gone there is no date to move the filter to, so even with widening allowed
    // the dates from the previous call remain.
    l->MakeO_PAVADZSQL(arpus, true);
    EXPECT_TRUE(klerks.shown().isEmpty());
    EXPECT_EQ(PasutijumiFiltrs->Filtrs().DatumsNo, QDate(2023, 1, 5));
}

TEST_F(PasutijumiLogs, ReopeningKeepsPageAndFilterAndTheRegistryKeepsOptions) {
    for (int i = 0; i < 3; ++i)
        pasutijums(QStringLiteral("N%1").arg(i), QDate::currentDate());
    commit();
    TPasutijumi* l = logs();
    testlib::Window w = klerks.on(l);
    klerks.inDialog([](testlib::Window& f) {
        f.type("NrPavadz", "N1");
        f.press("btAtlasit");
    });
    w.press("Atlasīt");
    // Gives Kartiba a value chosen by a click, so the comparison after the restart has something
    // to prove.
    virsraksts(l->grdO_PASPAV, "Sērija");
    // Closing does not destroy the window: the next fetch returns the same pointer, with the list
    // still filtered.
    l->close();
    // reopened from the menu: the same window, list and filter
    EXPECT_EQ(GetPasutijumi(nullptr, d), l);
    testlib::showAndSettle(l);
    EXPECT_EQ(saraksts().count(), 1);
    EXPECT_EQ(pasreizejais(), QStringLiteral("N1"));

    // options flip on a click and come back in the next run
    QAction* enter = l->Komanda("Opcija3");
    QAction* veidi = l->Komanda("Opcija0");
    ASSERT_TRUE(enter && veidi);
    // Trigger flips the state, so the checked state expected later holds only if the option starts
    // unchecked.
    EXPECT_FALSE(enter->isChecked());
    enter->trigger();
    veidi->trigger();
    l->chkRezervets->click();
    EXPECT_FALSE(l->shRezervets->isHidden());
    // A second connection sees only committed data, so this proves the option has reached the
    // database and does not live in the window alone.
    auto otra = tdb.connect();
    EXPECT_TRUE(LasitVeidsDaudzums(*otra));
    const QString kartiba = l->Kartiba;
    jaunsLogs();
    // The old l was deleted by the call above, so it is fetched again before use, and enter and
    // veidi are not used any more.
    l = Pasutijumi;
    EXPECT_TRUE(l->Komanda("Opcija3")->isChecked());
    EXPECT_TRUE(l->Komanda("Opcija0")->isChecked());
    EXPECT_FALSE(l->Komanda("Opcija4")->isChecked());
    EXPECT_TRUE(l->chkRezervets->isChecked());
    EXPECT_EQ(l->Kartiba, kartiba);
    EXPECT_EQ(l->LastIsNodala, 1);
    EXPECT_EQ(l->PardCenuZimes, 3);
}

TEST_F(PasutijumiLogs, RightsAndUserFlags) {
    pasutijums("N1", QDate::currentDate(), "NELEGALIZ='T'");
    pasutijums("N2", QDate::currentDate());
    commit();
    // One user per row: the name for the failure message, his rights and flags, then what the
    // window must show him, namely the number of orders, the purchase price box and whether
    // VARAIZVIETOT is enabled.
    struct G {
        const char* kas;
        QString lietotajs, tiesibas;
        bool black, neraditIep;
        int rindas;
        bool iepCena, varAizvietot;
    };
    // The rows vary one thing at a time. Of the two orders one has NELEGALIZ='T', so DRIKST_BLACK
    // leaves one in the list; NERADITIEPCENU hides only the price box; the part after !] turns off
    // only VARAIZVIETOT.
    const G g[] = {
        {"ADMIN", "ADMIN", {}, false, false, 2, true, true},
        {"skatītājs", "SKATITAJS", "17_TFFF", false, false, 2, true, true},
        {"DRIKST_BLACK", "JANIS", "17_TTTT", true, false, 1, true, true},
        {"NERADITIEPCENU", "JANIS", "17_TTTT", false, true, 2, false, true},
        {"!]", "JANIS", "17_TTTT!]_FTFF", false, false, 2, true, false},
    };
    for (const G& x : g) {
        // The user is changed before the window is made anew, so a case is judged on a window
        // built with its own rights and keeps nothing from the case before.
        d.LietotajaVards = x.lietotajs;
        d.LietotajaTiesibas = x.tiesibas;
        d.DRIKST_BLACK = x.black;
        d.NERADITIEPCENU = x.neraditIep;
        jaunsLogs();
        TPasutijumi* l = Pasutijumi;
        EXPECT_EQ(saraksts().count(), x.rindas) << x.kas;
        // isVisible() is false for anything on a tab that is not showing, so the lines page must
        // be in front before the price box is checked.
        lapa(l, 1);
        EXPECT_EQ(l->chkIepCena->isVisible(), x.iepCena) << x.kas;
        EXPECT_EQ(l->VARAIZVIETOT->isEnabled(), x.varAizvietot) << x.kas;
        // Expected to be off in each of the five cases, the administrator's included, so the table
        // has no column for it.
        EXPECT_EQ(
            testlib::enabledCommands(l).contains(QStringLiteral("Pašizmaksas aprēķins ar DRN un akcīzi")),
            false)
            << x.kas;
        EXPECT_EQ(testlib::clippedTexts(l), QStringList()) << x.kas;
    }
}

TEST_F(PasutijumiLogs, OrderColoursInTheList) {
    d.PASUTCOLOR1 = 0x0000FF; // red in the settings' order
    d.PASUTCOLOR1FLAG = true;
    d.PASUTCOLOR3 = 0x00FF00;
    d.PASUTCOLOR3FLAG = true;
    // The low byte is red and the high byte blue, the reverse of the usual RGB notation: 0xFF0000
    // is expected below as QColor(0, 0, 255).
    d.PASUTCOLOR2 = 0xFF0000;
    d.PASUTCOLOR2FLAG = true;
    const int strv =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ORDER_1) VALUES (:K, 'V', 'T')", {{"K", k1}});
    pasutijums("sūtīts", QDate(2024, 3, 10), "FTP_STATUSS=1");
    pasutijums("atkrauts", QDate(2024, 3, 10), "ATKR_FLAG=2");
    // 10 March 2024 is a Sunday and 11 March a Monday. Both orders go to the branch with
    // ORDER_1='T', and only the Sunday one takes the colour; the two orders above share the Sunday
    // but have no branch, so their colours come from their own status.
    pasutijums("svētdienā", QDate(2024, 3, 10), "ISKLSTRV=:S", {{"S", strv}});
    pasutijums("pirmdienā", QDate(2024, 3, 11), "ISKLSTRV=:S", {{"S", strv}});
    commit();
    PasutijumuFiltrs f;
    f.DatumsNo = QDate(2024, 3, 1);
    f.DatumsLidz = QDate(2024, 3, 31);
    TPasutijumi* l = logs();
    PasutijumiFiltrs->IestatitFiltru(f);
    l->MakeO_PAVADZSQL(0, false);
    testlib::Window w = klerks.on(l);
    // The invalid QColor() stands for no colour at all: a cell without a foreground value converts
    // to exactly that.
    const std::pair<const char*, QColor> g[] = {{"sūtīts", QColor(255, 0, 0)},
                                                {"atkrauts", QColor(0, 255, 0)},
                                                {"svētdienā", QColor(0, 0, 255)},
                                                {"pirmdienā", QColor()}};
    for (const auto& [nr, krasa] : g) {
        // The row is looked up by number, so the check does not depend on how the list is sorted.
        const int r = w.findRow(QString::fromUtf8(nr), "grdO_PASPAV");
        ASSERT_GE(r, 0) << nr;
        EXPECT_EQ(l->grdO_PASPAV->model()->index(r, 0).data(Qt::ForegroundRole).value<QColor>(), krasa) << nr;
    }
}

TEST_F(PasutijumiLogs, FilterStartsFromItsStoredValuesAndRebuildsGroupsOnShow) {
    pasutijums("N1", QDate::currentDate());
    pasutijums("N2", QDate::currentDate(), "ISKLIENT=:K", {{"K", k2}});
    // Sorted as stored, '|A|Z|' comes before '|Z|G1|'. Reading them in turn gives A, Z, then Z
    // again, which is skipped, then G1. Sorting the single names would give A, G1, Z instead.
    izpildit("INSERT INTO N_DEPART (GNOS, GRUPA) VALUES ('C', '|Z|G1|')");
    izpildit("INSERT INTO N_DEPART (GNOS, GRUPA) VALUES ('D', '|A|Z|')");
    commit();
    {
        // The inner block ends the key's life before the window opens and reads these values.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiFiltrs"), true));
        k.writeInteger(QStringLiteral("Klients"), k2);
        k.writeInteger(QStringLiteral("PasutVeids"), 7);
        k.writeBool(QStringLiteral("StatusNavApstradats"), true);
    }
    // the stored client restricts the list without the dialog being opened; a stored item beyond the
    // group's falls back to the first
    TPasutijumi* l = logs();
    EXPECT_EQ(saraksts().count(), 1);
    EXPECT_EQ(pasreizejais(), QStringLiteral("N2"));
    EXPECT_EQ(PasutijumiFiltrs->rdPasutVeids->itemIndex(), 0);
    EXPECT_TRUE(PasutijumiFiltrs->Statusi[0]->isChecked());

    // shown: groups in order of first appearance of the values sorted as stored, each once; "Visi"
    // drops the client; the approved-only user gets that choice fixed
    d.DRIKST_BLACK = true;
    // The flag is changed on a window that is already open, so the dialog has to take it into
    // account when it is shown, not only when it is built.
    testlib::Window w = klerks.on(l);
    klerks.inDialog([](testlib::Window& f) {
        QStringList grupas;
        for (int i = 0; i < PasutijumiFiltrs->cmbGrupa->count(); ++i)
            grupas << PasutijumiFiltrs->cmbGrupa->itemText(i);
        EXPECT_EQ(grupas, (QStringList{"A", "Z", "G1"}));
        EXPECT_EQ(f.text("shKlients"), QStringLiteral("Beta SIA"));
        EXPECT_FALSE(PasutijumiFiltrs->ApstiprNeapstipr->isEnabled());
        EXPECT_EQ(PasutijumiFiltrs->ApstiprNeapstipr->itemIndex(), 1);
        PasutijumiFiltrs->CheckKlienti->click();
        EXPECT_EQ(f.text("shKlients"), QString());
        EXPECT_EQ(testlib::clippedTexts(PasutijumiFiltrs), QStringList());
        f.press("btAtlasit");
    });
    w.press("Atlasīt");
    EXPECT_EQ(saraksts().count(), 2);
    // The next run is opened without the restriction, so the approval item found in the registry
    // is the one kept from the dialog.
    d.DRIKST_BLACK = false;

    // the next run starts from what was kept: no client, the status and the approval item; the "Visi"
    // box itself is not kept
    delete Pasutijumi;
    // Read between the two runs, so these are the stored values the next window starts from, not
    // the state of a living form.
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiFiltrs"), false));
    EXPECT_EQ(k.readInteger(QStringLiteral("Klients")), 0);
    EXPECT_EQ(k.readInteger(QStringLiteral("Apstipr")), 1);
    EXPECT_FALSE(k.valueExists(QStringLiteral("CheckKlienti")));
    logs();
    EXPECT_FALSE(PasutijumiFiltrs->CheckKlienti->isChecked());
    EXPECT_TRUE(PasutijumiFiltrs->Statusi[0]->isChecked());
}

// An order whose number another order has too: saved untouched it stays as it was, table for table;
// saved with a change it asks about the number, keeps it on No and takes the running number on Yes.
TEST_F(PasutijumiLogs, SavingAnOrderWhoseNumberIsRepeated) {
    const QDate d = QDate::currentDate();
    // Both orders carry number 15 on different days; the earlier one is edited throughout, so a
    // change to the wrong order would show.
    const int a = pasutijums("15", d.addDays(-1));
    pasutijums("15", d);
    commit();
    TPasutijumi* l = logs();
    testlib::Window w = klerks.on(l);
    // Clicks down the list until the wanted order is current, and not at all if it already is. It
    // is repeated before each edit because a save may leave the list elsewhere. The ASSERT leaves
    // only this lambda, not the test.
    const auto uzA = [&] {
        for (int i = 0; i < saraksts().count() && saraksts().field(u"ISN").asInt() != a; ++i)
            w.clickRow(i, QStringLiteral("grdO_PASPAV"));
        ASSERT_EQ(saraksts().field(u"ISN").asInt(), a);
    };
    // Reads the number from the table, so the checks see what was saved and not what the window
    // still displays.
    const auto numurs = [&] {
        return db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN = :H"),
                                   {{"H", a}})
            .trimmed();
    };

    uzA();
    // Taken after the order is selected and just before the edit, so a difference can come only
    // from the edit and the save.
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    w.press("Labot").press("Saglabāt");
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(numurs(), QStringLiteral("15"));
    EXPECT_FALSE(saraksts().editing());

    const QString jautajums = QStringLiteral("Atkārtojas pasūtījuma numurs !!!\nVai dot nākošo ?");
    uzA();
    // The reply is queued first because the question appears during the save and waits for an
    // answer.
    klerks.answer(ui::No);
    w.press("Labot").type("PZ_SERIJA", "S", false).press("Saglabāt");
    EXPECT_EQ(klerks.shown(), QStringList{jautajums});
    EXPECT_EQ(numurs(), QStringLiteral("15"));
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PZ_SERIJA FROM O_PASPAV WHERE ISN = :H"), {{"H", a}})
            .trimmed(),
        QStringLiteral("S"));

    // Without this the first question would still be in the list, and the comparison with a single
    // question below would fail.
    klerks.clearShown();
    uzA();
    klerks.answer(ui::Yes);
    // leaving the series keeps the running number one above the order's: the next free one is 16
    w.press("Labot").type("PZ_SERIJA", "T", false).press("Saglabāt");
    EXPECT_EQ(klerks.shown(), QStringList{jautajums});
    EXPECT_EQ(numurs(), QStringLiteral("16"));
    // 16 has just been given out, so the running number moves on to 17 for the next order.
    EXPECT_EQ(l->TekPZNr, 17);
    // Both replies were used, so the question did come up on each of the two changed saves.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
