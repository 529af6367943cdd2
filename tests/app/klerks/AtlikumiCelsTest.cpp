/*
 * Drives the inventory-act register the way a clerk does, through buttons, pickers, menus and
 * dialogs, and compares the messages and grids with the rows in the database. Rows a test needs at
 * opening are inserted and committed first; then the register is opened and a window driver is
 * taken from klerks.on(). Picks, answers, file choices and dialog steps are queued before the
 * press or trigger that opens the dialog, because that call carries the dialog through to its end.
 * The list in klerks.shown() keeps growing until clearShown(), so comparisons with a whole list or
 * a size count the messages of earlier steps too.
 */
#include "KlerkaFixture.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Fword.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atlikumi/ArtikulaDekodeForm.h"
#include "documents/atlikumi/AtlikumiFiltrsForm.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/DocxVeidne.h"
#include "tests/testlib/Golden.h"
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Adds to the clerk fixture the two things most of these tests share: opening the register from
// the menu and turning the current stock into one comparable text.
class AtlikumiCels : public KlerkaDiena {
protected:
    // Can return null: the check here is an EXPECT because the ASSERT macros of GoogleTest work
    // only in functions returning void. Each caller therefore has to stop on a null pointer itself
    // before using the register.
    TAtlikumi* atvertReģistru() {
        auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
        EXPECT_TRUE(r);
        return r;
    }
    // Gives the current stock as text, one entry for each goods, department and NELEGALIZ
    // combination; 12 units of goods 2 in department 3 marked T begin as "2/3/T=12". Sums within
    // 0.0001 of zero are left out, so a row holding zero and no row at all compare as equal. The
    // inner ordering is there so that two snapshots can be compared as strings.
    QString tek() {
        return db::scalar<QString>(c(),
                                   "SELECT LIST(K, ' ') FROM (SELECT ISPRECE || '/' || ISNODALA || '/' || "
                                   "NELEGALIZ || '=' || SUM(ATLIKUMS) K FROM O_TEKATLIK GROUP BY ISPRECE, "
                                   "ISNODALA, NELEGALIZ HAVING ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1)");
    }
};

// A new act as a clerk enters it: header, department by its picker, two lines scanned by article
// (the second by a weight code), then the approval switched with the current stock recomputed.
TEST_F(AtlikumiCels, JaunsAktsNoRindamLidzApstiprinasanai) {
    {
        // The decoding options are written before the register is opened, and the block ends the
        // key's life before any window comes into play.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\AtlikumiDekode"), true));
        k.writeString(QStringLiteral("Prefix"), QStringLiteral("29"));
        k.writeBool(QStringLiteral("Dekodet"), true);
    }
    // Starts from a rebuilt stock, so a difference found by the later comparisons comes from what
    // the register did with the new act and not from the state of the demo data.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    const QStringList pelēkas = testlib::disabledCommands(r);
    for (const char* t : {"Saglabāt", "Skaits ir kastēs"})
        EXPECT_TRUE(pelēkas.contains(QString::fromUtf8(t))) << t << pelēkas.join('|').toStdString();
    // the demo firm's act of the shop is listed: it can be copied and edited
    const QStringList darbibas = testlib::enabledCommands(r);
    for (const char* t : {"Jauns", "Kopēt", "Labot"})
        EXPECT_TRUE(darbibas.contains(QString::fromUtf8(t))) << t << darbibas.join('|').toStdString();
    // The recompute option stays on for the whole test; it is in this state that the save
    // switching the approval asks its question further down.
    r->ParrekinatAtlikumus->setChecked(true);

    w.press(QStringLiteral("BtNew"));
    EXPECT_FALSE(w.button(QStringLiteral("BtNew"))->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("BtSave"))->isEnabled());
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("INV-7"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodala"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The department key in the condition checks the picker as well: an act saved with any
    // department other than 3 is not found, the default 0 comes back and the next assertion stops
    // the test.
    const int akts =
        db::scalar<int>(c(), "SELECT ISN FROM O_PRATL_PAV WHERE NR_PAVADZ = 'INV-7' AND ISNODALA = 3", {}, 0);
    ASSERT_GT(akts, 0);
    // on to the lines, a new line started
    EXPECT_EQ(r->Lapas->currentWidget(), r->tabZovade);
    EXPECT_EQ(r->AktivaisAkts, akts);
    // Saving a new header does more than store it: the window moves to the lines tab and is
    // already entering the first line, which is why the line's save button is enabled and its new
    // button is not.
    EXPECT_TRUE(r->RindaRedige());
    EXPECT_TRUE(w.button(QStringLiteral("BtSavePR"))->isEnabled());
    EXPECT_FALSE(w.button(QStringLiteral("BtNewPR"))->isEnabled());

    // Enter on the article loads the goods with a quantity of 1 and its prices, so the fields
    // checked next are filled without the clerk touching them.
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000017"), false)
        .enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Piens 2,5% 1 l"));
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("1.000"));
    EXPECT_EQ(w.text(QStringLiteral("PARD_CENA")), QStringLiteral("1.290")); // the department's price 2
    // the shop gets its milk by transfer: the count is valued at what it came in at, not at nothing
    EXPECT_GT(w.text(QStringLiteral("IEP_CENA")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 0.5)
        << w.text(QStringLiteral("IEP_CENA")).toStdString();
    // Enter in the quantity field saves the line and opens the next one. No save button is pressed
    // here, yet the act holds one line of 12 at the end of this step.
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("12"), false).enter(QStringLiteral("DAUDZUMS"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(r->RindaRedige()); // the next line is started at once
    // an unknown article: the message, and the line cannot be saved without goods
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("nav-tada-artikula"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Šāds artikuls nav atrasts !!!")});
    klerks.clearShown();
    // At this point the line has two errors, no goods and an unreadable quantity, and only the
    // quantity is reported. Once "2,5" is typed, which also shows that a decimal comma is
    // accepted, the same button reports the missing goods. The number is thus checked before the
    // goods.
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("12,x"), false);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("'12,x' nav skaitlis")});
    klerks.clearShown();
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("2,5"), false);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav ievadīts zovade nosaukums !!!")});
    klerks.clearShown();
    // The sum is still the 12 of the first line, so neither of the two refused saves left a row
    // behind.
    EXPECT_EQ(
        db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", akts}}),
        12.0);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 1);
    EXPECT_EQ(w.cell(0, QStringLiteral("Daudzums"), QStringLiteral("grdO_PRATL_PRC")).trimmed(),
              QStringLiteral("12.000"));
    // The stock is compared before and after a full rebuild. The register adjusts it line by line
    // while the clerk works, and the rebuild must find nothing to change; a line counted twice or
    // missed would show up as a different text.
    const QString pecRindas = tek();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    EXPECT_EQ(tek(), pecRindas);

    // the approval switched: the question, then the stock of both parts as the rebuild has it
    r->Lapas->setCurrentWidget(r->tabAkti);
    // Lets the tab change be processed before a row of the newly shown grid is clicked.
    QApplication::processEvents();
    w.clickRow(w.findRow(QStringLiteral("INV-7"), QStringLiteral("grdO_PRATL_PAV")),
               QStringLiteral("grdO_PRATL_PAV"));
    w.press(QStringLiteral("BtEdit"));
    // The tick is stored as "T" in NEAPSTIPR, and the act's quantity is then counted in the stock
    // group with the same letter.
    w.tick(QStringLiteral("chkNEAPSTIPR"), true);
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Vai veikt tekošo atlikumu pārrēķinu ?")});
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NEAPSTIPR FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              "T");
    // The same before-and-after comparison as for the lines, now for the approval: the quantity
    // has to leave one group and enter the other exactly as the rebuild would place it. Equality
    // alone would also hold if both were wrong in the same way, so the text is searched for the 12
    // units as well.
    const QString pecApst = tek();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    EXPECT_EQ(tek(), pecApst);
    EXPECT_TRUE(pecApst.contains(QStringLiteral("2/3/T=12"))) << pecApst.toStdString();
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
}

// Sorting by the titles: a second click reverses, the sort column's title is bold, and a stored
// order naming no column of the grid reaches no SQL.
TEST_F(AtlikumiCels, KartosanaUnSaglabataKartiba) {
    {
        // Both stored values are bad on purpose and are in place before the register is opened.
        // The order carries a second SQL statement after a semicolon, and the act number is text
        // where a whole number is expected.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\AtlikumiOrder"), true));
        k.writeString(QStringLiteral("Kartiba"), QStringLiteral("1; DELETE FROM O_PRATL_PAV"));
        k.writeString(QStringLiteral("TekPZNr"), QStringLiteral("nav skaitlis"));
    }
    // The date is derived from the letter of the number: 'A' gives 1 January, 'B' 2 January and
    // 'C' 3 January 2026. Order by date and order by number therefore agree among these three, and
    // C-3 is the newest.
    for (const char* nr : {"A-1", "B-2", "C-3"})
        db::insertReturning(
            c(),
            "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) VALUES "
            "(2, :D, :NR, 'F', 'F') RETURNING ISN",
            {{"D", QDate(2026, 1, 1).addDays(nr[0] - 'A')}, {"NR", QString::fromLatin1(nr)}});
    // In Firebird a retaining commit makes the rows visible to other transactions while this one
    // stays usable, so the register can see them whichever transaction it reads through.
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(r->TekPZNr, 0); // a bad stored value keeps its default
    // the damaged order gives the default: newest first
    EXPECT_EQ(w.cell(0, QStringLiteral("Inv.akta Nr."), QStringLiteral("grdO_PRATL_PAV")),
              QStringLiteral("C-3"));
    // No title is bold while the default order is in force; a title becomes bold only after a
    // click has chosen its column.
    EXPECT_EQ(r->TreknieVirsraksti(r->grdO_PRATL_PAV), QStringList());
    r->grdO_PRATL_PAV->titleClicked(QStringLiteral("DATUMS"));
    EXPECT_EQ(r->Kartiba, QStringLiteral("DATUMS ASCENDING"));
    // the demo firm's act of 31.12.2025 comes first, then A-1
    EXPECT_EQ(w.cell(0, QStringLiteral("Inv.akta Nr."), QStringLiteral("grdO_PRATL_PAV")),
              QStringLiteral("1"));
    EXPECT_EQ(w.cell(1, QStringLiteral("Inv.akta Nr."), QStringLiteral("grdO_PRATL_PAV")),
              QStringLiteral("A-1"));
    EXPECT_EQ(r->TreknieVirsraksti(r->grdO_PRATL_PAV), QStringList{QStringLiteral("DATUMS")});
    // The direction turns with each click even when the column changes: the date click gave
    // ascending, so this first click on the number gives descending. C-3 comes before the demo
    // firm's act "1" because letters sort after digits here.
    r->grdO_PRATL_PAV->titleClicked(QStringLiteral("NR_PAVADZ"));
    EXPECT_EQ(r->Kartiba, QStringLiteral("NR_PAVADZ DESCENDING"));
    EXPECT_EQ(w.cell(0, QStringLiteral("Inv.akta Nr."), QStringLiteral("grdO_PRATL_PAV")),
              QStringLiteral("C-3"));
    // Three inserted acts and the one of the demo firm. Fewer would mean that the statement hidden
    // in the stored order had been executed.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PAV"), 4);
}

// The filter moves to a new act's date with its message; a view-only user gets no writes.
TEST_F(AtlikumiCels, FiltrsPariesUzJaunaAktaDatumu) {
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // The steps are registered first and run when the filter dialog opens on the press below. An
    // ASSERT inside the lambda leaves only the lambda, not the test.
    klerks.inDialog([](testlib::Window& d) {
        auto* f = dynamic_cast<TAtlikumiFiltrs*>(d.widget());
        ASSERT_TRUE(f);
        // January 2020 is chosen because the new act gets today's date and so falls outside the
        // range, which is the condition for the filter to move.
        f->DatumsNo->setDate(QDate(2020, 1, 1));
        f->DatumsLidz->setDate(QDate(2020, 1, 31));
        d.press(QStringLiteral("Apstiprināt atlasi"));
    });
    w.press(QStringLiteral("btFiltrs"));
    // the proposed number (after the demo firm's act, never 0), then a typed whole number moves the
    // next proposal, a text does not
    w.press(QStringLiteral("BtNew"));
    EXPECT_EQ(w.text(QStringLiteral("EditNR_PAVADZ")), QStringLiteral("2"));
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("100"));
    // The next proposal is the typed number plus one, so 100 gives 101. "F-1" is no whole number
    // and leaves the 101 as it was.
    EXPECT_EQ(r->TekPZNr, 101);
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("F-1"));
    EXPECT_EQ(r->TekPZNr, 101);
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!")});
    // Both ends of the range become the act's date, so the filter shrinks to that one day instead
    // of being stretched from 2020 up to today.
    EXPECT_EQ(r->Filtrs()->Vertibas().no, QDate::currentDate());
    EXPECT_EQ(r->Filtrs()->Vertibas().lidz, QDate::currentDate());
    // Saving a new header has moved the window to the lines tab, so the test returns to the acts
    // before looking for the row.
    r->Lapas->setCurrentWidget(r->tabAkti);
    QApplication::processEvents();
    EXPECT_GE(w.findRow(QStringLiteral("F-1"), QStringLiteral("grdO_PRATL_PAV")), 0);
}

// A user with view rights finds the write commands grey although there are acts to work on. The
// act is inserted so that the greyness follows from the rights and not from an empty register, and
// it is committed before the main window is set up for the other user.
TEST_F(AtlikumiCels, SkatitajamNavRakstisanas) {
    db::insertReturning(
        c(), "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (2, '01.02.2026', 'S-1') "
             "RETURNING ISN");
    c().shared().commitRetaining();
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("15_TFFF"));
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    const QStringList pelēkas = testlib::disabledCommands(r);
    for (const char* t :
         {"Jauns", "Labot", "Dzēst", "Saglabāt", "Kopēt", "Apvienot iezīmētos inventarizācijas aktus"})
        EXPECT_TRUE(pelēkas.contains(QString::fromUtf8(t))) << t << pelēkas.join('|').toStdString();
    // what it may still do: look and print
    for (const char* t : {"Atlasīt", "Meklēt", "Aizvērt", "Drukāt", "3 D izvietojuma atskaite"})
        EXPECT_TRUE(testlib::enabledCommands(r).contains(QString::fromUtf8(t))) << t;
}

// The decoding dialog keeps what it showed when it closed, and the register reads it back.
TEST_F(AtlikumiCels, ArtikulaDekodesanasDialogs) {
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    // The steps run inside the modal dialog during the trigger below. Ticking chkSadalit is what
    // the register later holds as Dekodet.
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.type(QStringLiteral("shPrefix"), QStringLiteral("21"));
        d.tick(QStringLiteral("chkSadalit"), true);
        d.press(QStringLiteral("OK"));
    });
    r->Artikuladekodana1->trigger();
    EXPECT_EQ(r->Prefix, QStringLiteral("21"));
    EXPECT_TRUE(r->Dekodet);
    // The fields above show that the open register took the values over; this reads the settings
    // independently of the window, so both the live and the stored copy are covered. The result
    // may be empty and is checked before it is used.
    const auto d = LasitDekodesanu();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->prefix, QStringLiteral("21"));
}

} // namespace

namespace {

// The filter as a table of conditions, and the search by date, number start and department.
TEST_F(AtlikumiCels, FiltrsUnMeklesana) {
    // One act to insert. The number is stored exactly as given, including the blanks around 77
    // that the trimming case relies on.
    struct Akts {
        int nodala;
        QDate datums;
        const char* nr;
    };
    // Every act is stored with the time 15:30. A filter that compared the end date with midnight
    // would lose the act of 1 February from the range ending that day, and the second case would
    // count 1 row instead of 2.
    for (const Akts& a : {Akts{2, QDate(2026, 1, 5), "123"}, Akts{3, QDate(2026, 1, 10), "12"},
                          Akts{2, QDate(2026, 2, 1), " 77 "}, Akts{4, QDate(2026, 3, 1), "9"}})
        db::insertReturning(
            c(), "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (:N, :D, :NR) RETURNING ISN",
            {{"N", a.nodala}, {"D", QDateTime(a.datums, QTime(15, 30))}, {"NR", QString(a.nr)}});
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // One setting of the filter dialog together with the number of acts the grid must then list.
    struct Gadijums {
        QDate no, lidz;
        QString nr;
        int nodala;
        bool visas;
        int rindas;
    };
    // with the demo firm's act of the shop, 31.12.2025
    const Gadijums gadijumi[] = {
        {QDate(1900, 1, 1), QDate(3000, 1, 1), "", 0, false, 5},
        {QDate(2026, 1, 10), QDate(2026, 2, 1), "", 0, false, 2},  // both days whole, whatever the time
        {QDate(1900, 1, 1), QDate(3000, 1, 1), "77", 0, false, 1}, // the number trimmed
        {QDate(1900, 1, 1), QDate(3000, 1, 1), "", 2, false, 2},
        {QDate(1900, 1, 1), QDate(3000, 1, 1), "", 2, true, 5}, // "Visas" overrides the department
    };
    // Each case sets all the fields again, so no value of the previous case remains in the dialog
    // and the order of the table does not matter.
    for (const Gadijums& g : gadijumi) {
        klerks.inDialog([&](testlib::Window& d) {
            auto* f = dynamic_cast<TAtlikumiFiltrs*>(d.widget());
            ASSERT_TRUE(f);
            EXPECT_EQ(testlib::clippedTexts(f), QStringList());
            f->DatumsNo->setDate(g.no);
            f->DatumsLidz->setDate(g.lidz);
            d.type(QStringLiteral("NrPavadz"), g.nr);
            f->FiltraNodala = g.nodala;
            d.tick(QStringLiteral("Visas"), g.visas);
            // The department is assigned again after the box, so that whatever the tick handler
            // does to it cannot change the case being tested. With the box ticked it is left as
            // the handler leaves it.
            if (!g.visas) f->FiltraNodala = g.nodala;
            d.press(QStringLiteral("Apstiprināt atlasi"));
        });
        w.press(QStringLiteral("btFiltrs"));
        EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PAV")), g.rindas) << g.nr.toStdString() << g.nodala;
    }
    // the user's own departments limit the list
    r->AtlautasNodalas = QStringLiteral("3,4");
    // Assigning the allowed departments does not refresh the grid, so the query is rebuilt by
    // hand. Departments 3 and 4 leave acts "12" and "9" and the demo firm's act, which makes three
    // rows.
    r->MakeO_PRATL_PAVSQL(0, false);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PAV")), 3);
    r->AtlautasNodalas.clear();
    // The limit is removed and the list rebuilt, because the searches below look for acts of
    // department 2 too.
    r->MakeO_PRATL_PAVSQL(0, false);

    // by number: "12" finds the first act whose number begins with it in the list's order
    const auto meklet = [&](const std::function<void(testlib::Window&)>& darbs) {
        // Runs the given steps in the search dialog and returns the number of the act that is
        // current afterwards. When nothing is found, the returned value is just the act that is
        // current then, so the last search ignores it and checks the message instead.
        klerks.inDialog([&](testlib::Window& d) { darbs(d); });
        w.press(QStringLiteral("btMeklet"));
        return r->Dati().O_PRATL_PAV.field(u"NR_PAVADZ").asString();
    };
    EXPECT_EQ(meklet([](testlib::Window& d) {
                  EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
                  d.tick(QStringLiteral("Numura"), true);
                  d.type(QStringLiteral("edNumurs"), QStringLiteral("12"));
                  d.press(QStringLiteral("btMeklet"));
              }),
              QStringLiteral("12")); // newest first: 12 (10.01) before 123 (05.01)
    // The date is typed as digits only, day, month and year. The act found is stored with a time
    // of 15:30, so the search goes by the day and not by the exact moment.
    EXPECT_EQ(meklet([](testlib::Window& d) {
                  d.tick(QStringLiteral("Atlikuma datuma"), true);
                  d.type(QStringLiteral("edDatums"), QStringLiteral("05012026"));
                  d.press(QStringLiteral("btMeklet"));
              }),
              QStringLiteral("123"));
    EXPECT_EQ(klerks.shown(), QStringList());
    meklet([](testlib::Window& d) {
        d.tick(QStringLiteral("Numura"), true);
        d.type(QStringLiteral("edNumurs"), QStringLiteral("nav"));
        d.press(QStringLiteral("btMeklet"));
    });
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav atrasts !!!")});
}

} // namespace

namespace {

// The small commands on an act's lines: boxes by the box code (Ctrl+K, twice multiplies twice), all
// lines marked with the current one kept, the automatic mark removed after its question, and the
// marked lines deleted at once, the act no longer complete.
TEST_F(AtlikumiCels, RinduKomandas) {
    {
        // Goods 3 gets 12 units to a box and a box code of its own, which differs from its unit
        // article.
        db::Query u(c(), "UPDATE N_KLPREC SET SKKASTE = 12, EAN_KASTE = '4759999999990' WHERE ISN = 3");
        u.exec();
    }
    // The act starts as complete, with OPTIMIZETS at 'T', so that the 'F' expected after the
    // deletion is a real change.
    const int akts =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                "OPTIMIZETS) VALUES (2, :D, 'K-1', 'F', 'T') RETURNING ISN",
                                {{"D", QDate::currentDate()}}));
    // Goods 4 to 8 give five lines. The odd ones, 5 and 7, carry an automatic mark of 2 and the
    // others a null, so removing the marks is tried on both kinds. Goods 2 and 3 stay free for the
    // lines entered later.
    for (int p = 4; p <= 8; ++p)
        db::insertReturning(
            c(),
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, AUTO_FLAG) VALUES (:A, "
            ":P, 1, 1, :F) RETURNING ISN",
            {{"A", akts}, {"P", p}, {"F", p % 2 ? db::Value(2) : db::Value()}});
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 5);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    // a box code scanned: its quantity in units
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4759999999990"), false)
        .enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Kefīrs 1 l"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"), false);
    // Each trigger multiplies what the field holds at that moment by the box size: 3 × 12 = 36,
    // then 36 × 12 = 432. The command does not remember that it has already been applied.
    r->Skaitsirkasts1->trigger();
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("36.000"));
    r->Skaitsirkasts1->trigger();
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("432.000"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT DAUDZUMS FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND ISPRECE = 3",
                           {{"A", akts}}),
        432);
    w.clickRow(0, QStringLiteral("grdO_PRATL_PRC")); // leaving the new line started by the save
    EXPECT_FALSE(r->RindaRedige());
    EXPECT_FALSE(r->Skaitsirkasts1->isEnabled()); // nothing to count while no line is entered

    // the quantity option: a new line starts at 0 and takes the goods' current stock
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    // With this option on, the 0 is only a start value: choosing the goods replaces it with the
    // stock, whereas without the option a chosen article gave 1.
    r->DaudzumsIr0->setChecked(true);
    w.press(QStringLiteral("BtNewPR"));
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("0.000"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000024"));
    // The expected quantity is asked from the stock function for goods 3 in department 2, marked
    // F, and formatted to three decimals like the field, so the test does not depend on an exact
    // figure in the demo data.
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")),
              QString::number(TekosaisAtlikums(z->dati, 3, 2, "F"), 'f', 3));
    r->DaudzumsIr0->setChecked(false);
    // Clicking another row abandons the unsaved line, so the stock quantity just shown does not
    // become a line of the act.
    w.clickRow(0, QStringLiteral("grdO_PRATL_PRC"));
    EXPECT_FALSE(r->RindaRedige());

    // a goods item with deposit packaging: its packaging line comes along, and after the counted
    // line's quantity is changed the packaging line is put into edit for the clerk to adjust
    {
        // Goods 2 now comes with 2 pieces of packaging, goods 6, per unit. Counting 3 units must
        // therefore add a packaging line of 3 × 2 = 6.
        db::Query u(c(), "UPDATE N_KLPREC SET ISDEPOZITATARA = 6, DEPOZITATARADAUDZUMS = 2 WHERE ISN = 2");
        u.exec();
        c().shared().commitRetaining();
    }
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000017"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("3"), false).enter(QStringLiteral("DAUDZUMS"));
    // The act already has an ordinary line for goods 6 from the setup, with ISSERTIF 1. The
    // packaging line is told apart by its ISSERTIF of 0.
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(),
                           "SELECT DAUDZUMS FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND ISPRECE = 6 "
                           "AND ISSERTIF = 0",
                           {{"A", akts}}),
        6);
    w.clickRow(w.findRow(QStringLiteral("Piens 2,5% 1 l"), QStringLiteral("grdO_PRATL_PRC")),
               QStringLiteral("grdO_PRATL_PRC"));
    w.press(QStringLiteral("BtEditPR"));
    // Raising the goods from 3 to 4 does not recalculate the packaging. The register moves to that
    // line and opens it still showing 6, and the clerk enters the 4 × 2 = 8.
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("4"), false);
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_TRUE(r->RindaRedige());
    EXPECT_EQ(r->Dati().O_PRATL_PRC.field(u"ISPRECE").asInt(), 6);
    EXPECT_EQ(w.text(QStringLiteral("DAUDZUMS")), QStringLiteral("6.000"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("8"), false);
    w.press(QStringLiteral("BtSavePR"));
    // After an edited line is saved no further line is started, unlike after a new one.
    EXPECT_FALSE(r->RindaRedige());
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND ISPRECE = 6 AND "
                              "DAUDZUMS = 8",
                              {{"A", akts}}),
              1);
    EXPECT_EQ(klerks.shown(), QStringList());

    // every line marked, the third still current
    w.clickRow(2, QStringLiteral("grdO_PRATL_PRC"));
    const int treša = r->Dati().O_PRATL_PRC.field(u"ISN").asInt();
    r->Iezmtvisaszovade1->trigger();
    // Five lines from the setup, the box line of goods 3, the milk line and its packaging line
    // make eight.
    EXPECT_EQ(r->grdO_PRATL_PRC->markedRows().size(), 8u);
    EXPECT_EQ(r->Dati().O_PRATL_PRC.field(u"ISN").asInt(), treša);

    klerks.answer(ui::Yes);
    r->Automtskievadapazmesnoemana1->trigger();
    EXPECT_EQ(klerks.shown(),
              (QStringList{QStringLiteral("Vai tiešām vēlaties dzēst automātiskā ievada pazīmi ?"),
                           QStringLiteral("Process veikts")}));
    klerks.clearShown();
    // All eight lines hold 0 afterwards, those that began with a null included, since a null would
    // not meet the condition.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PRC WHERE AUTO_FLAG = 0 AND ISPRATLPAV = :A",
                              {{"A", akts}}),
              8);

    // The lines are marked again just before the deletion, and a single answer covers all of them.
    r->Iezmtvisaszovade1->trigger();
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDeletePR"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", akts}}),
              0);
    // Deleting the lines also changed the header: the act that was inserted as 'T' is no longer
    // complete.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              "F");
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 0);
    EXPECT_FALSE(w.button(QStringLiteral("BtDeletePR"))->isEnabled());
    EXPECT_FALSE(w.button(QStringLiteral("BtEditPR"))->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("BtNewPR"))->isEnabled());
}

} // namespace

namespace {

// A new act proposes the last act's department and the next number; the window's options are
// stored when it goes and read when it is made again.
TEST_F(AtlikumiCels, PiedavajumiUnIestatijumi) {
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    klerks.pick(QStringLiteral("Veikals Jelgava"));
    w.press(QStringLiteral("BtNodala"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Jelgava"));
    w.type(QStringLiteral("EditNR_PAVADZ"), QStringLiteral("41"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // the next act proposes the department and the number after the last
    r->Lapas->setCurrentWidget(r->tabAkti);
    QApplication::processEvents();
    w.press(QStringLiteral("BtNew"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Jelgava"));
    EXPECT_EQ(w.text(QStringLiteral("EditNR_PAVADZ")), QStringLiteral("42"));
    // The proposed act is left without a save, yet its number has already been proposed; the
    // stored counter checked below shows the effect.
    w.clickRow(0, QStringLiteral("grdO_PRATL_PAV")); // leaves the new act unsaved
    EXPECT_FALSE(r->GalvaRedige());

    r->PecArtikSave->setChecked(true);
    // The options are stored as the window is destroyed, so the key can be read only after this.
    // The pointer must not be used from here on.
    delete r;
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\AtlikumiOrder"), false));
    EXPECT_TRUE(k.readBool(QStringLiteral("PecArtikSave")));
    EXPECT_FALSE(k.readBool(QStringLiteral("DaudzumsIr0")));
    EXPECT_EQ(k.readInteger(QStringLiteral("LastIsNodala")), 4);
    // The counter stands at 43 although the last saved act was 41: the proposal 42 went into the
    // number field and moved the next one on, even though that act was abandoned.
    EXPECT_EQ(k.readInteger(QStringLiteral("TekPZNr")), 43);
    // This register is created directly and without a parent, so the test owns it and deletes it
    // itself. It has to pick up the stored options on its own, with no help from the earlier
    // window.
    TAtlikumi* jauns = GetAtlikumi(nullptr, z->dati);
    EXPECT_TRUE(jauns->PecArtikSave->isChecked());
    EXPECT_EQ(jauns->LastIsNodala, 4);
    delete jauns;
}

} // namespace

namespace {

// Two partial counts joined through the menu, then the joined act copied at 50 % from the acts tab.
TEST_F(AtlikumiCels, ApvienosanaUnKopija) {
    const int p = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    // Creates an unapproved act of department 2 dated today with one line of 4 units and returns
    // its key. The two acts differ only in their number.
    const auto akts = [&](const char* nr) {
        const int a =
            int(db::insertReturning(c(),
                                    "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                    "OPTIMIZETS) VALUES (2, :D, :NR, 'F', 'F') RETURNING ISN",
                                    {{"D", QDate::currentDate()}, {"NR", QString::fromLatin1(nr)}}));
        db::insertReturning(
            c(),
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA) VALUES "
            "(:A, :P, 4, 1, 1) RETURNING ISN",
            {{"A", a}, {"P", p}});
        return a;
    };
    const int a1 = akts("DALA-1"), a2 = akts("DALA-2");
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_TRUE(r->Apvienotiezmtosinvenrtarizcijasaktus1->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("BtKopet"))->isEnabled());
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    // the grid marks both acts (the kit has no marking gesture); the current one is the target
    const int rinda1 = w.findRow(QStringLiteral("DALA-1"), QStringLiteral("grdO_PRATL_PAV"));
    const int rinda2 = w.findRow(QStringLiteral("DALA-2"), QStringLiteral("grdO_PRATL_PAV"));
    ASSERT_GE(rinda1, 0);
    ASSERT_GE(rinda2, 0);
    // The click makes DALA-1 the current act and with it the target of the joining. The marks are
    // set afterwards and cover both acts, the target included.
    w.clickRow(rinda1, QStringLiteral("grdO_PRATL_PAV"));
    r->grdO_PRATL_PAV->markRow(rinda1);
    r->grdO_PRATL_PAV->markRow(rinda2);
    klerks.answer(ui::Yes);
    r->Apvienotiezmtosinvenrtarizcijasaktus1->trigger();
    ASSERT_EQ(klerks.shown().size(), 2) << klerks.shown().join('|').toStdString();
    EXPECT_EQ(klerks.shown()[0],
              QStringLiteral("Vai tiešām vēlaties apvienot iezīmētos inventarizācijas aktus ?"));
    EXPECT_EQ(klerks.shown()[1], QStringLiteral("Pavadzīmes apvienotas"));
    // The default of -1 keeps a missing result from passing for the expected count of 0.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PAV WHERE ISN = :A", {{"A", a2}}, -1), 0);
    // The line of the second act is moved over as it is: two lines of 4 units for the same goods
    // remain, and they are not added into one line of 8.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a1}}, 0),
              2);
    EXPECT_EQ(w.findRow(QStringLiteral("DALA-2"), QStringLiteral("grdO_PRATL_PAV")), -1);

    // a percentage out of range is refused before the question; 50 % moves half into the copy
    w.clickRow(w.findRow(QStringLiteral("DALA-1"), QStringLiteral("grdO_PRATL_PAV")),
               QStringLiteral("grdO_PRATL_PAV"));
    // Only one message is added to the log, the refusal. The question about copying does not
    // appear, so no answer is queued for this press.
    w.type(QStringLiteral("shKopProc"), QStringLiteral("150"));
    w.press(QStringLiteral("BtKopet"));
    ASSERT_EQ(klerks.shown().size(), 3);
    EXPECT_EQ(klerks.shown()[2], QStringLiteral("Kopēšanas procentam jābūt no 0 līdz 100 !!!"));
    w.type(QStringLiteral("shKopProc"), QStringLiteral("50"));
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtKopet"));
    ASSERT_EQ(klerks.shown().size(), 4);
    EXPECT_EQ(klerks.shown()[3], QStringLiteral("Vai tiešām vēlaties kopēt šo inventarizācijas aktu ?"));
    EXPECT_EQ(w.text(QStringLiteral("EditNR_PAVADZ")), QStringLiteral("DALA-1-KOPIJA"));
    const int kopija =
        db::scalar<int>(c(), "SELECT ISN FROM O_PRATL_PAV WHERE NR_PAVADZ = 'DALA-1-KOPIJA'", {}, 0);
    // The joined act holds 4 + 4 = 8 units. Half of them end up in the copy and half stay in the
    // source, so copying at a percentage takes from the original instead of duplicating it.
    EXPECT_EQ(db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A",
                                 {{"A", kopija}}, 0),
              4.0);
    EXPECT_EQ(db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A",
                                 {{"A", a1}}, 0),
              4.0);
}

} // namespace

namespace {

// The lines of an act split by purchase prices from the lines' menu, after its warning.
TEST_F(AtlikumiCels, SadalisanaPaIepirkumaCenam) {
    const int p = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    const int a = int(db::insertReturning(c(),
                                          "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                          "OPTIMIZETS) VALUES (2, :D, 'SAD-1', 'F', 'F') RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    // No row is clicked: the act dated today is the newest, and the register opens with the first
    // act of its list as the current one.
    ASSERT_EQ(r->AktivaisAkts, a);
    EXPECT_FALSE(r->Zovadesadaltpaiepirkumucenm1->isEnabled()); // nothing to split
    // Two lines of the same goods that differ only in ISSERTIF, 1 and 7, together 4 units.
    for (const int sert : {1, 7})
        db::insertReturning(
            c(),
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA) VALUES "
            "(:A, :P, 2, :S, 1) RETURNING ISN",
            {{"A", a}, {"P", p}, {"S", sert}});
    c().shared().commitRetaining();
    // The lines were written past the window, so the list has to be queried again and the line
    // commands set anew before the menu command becomes available.
    r->MakeO_PRATL_PRCSQL(0);
    r->IestatitRinduPogas();
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 2);
    ASSERT_TRUE(r->Zovadesadaltpaiepirkumucenm1->isEnabled());
    // The refusal is tried first: the warning appears and the lines stay as they were. It runs
    // before the accepted attempt because the split cannot be undone.
    klerks.answer(ui::No);
    r->Zovadesadaltpaiepirkumucenm1->trigger();
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")), 2);
    klerks.answer(ui::Yes);
    r->Zovadesadaltpaiepirkumucenm1->trigger();
    // Three messages from two attempts: the warning that was refused, the warning that was
    // accepted and the closing report.
    ASSERT_EQ(klerks.shown().size(), 3) << klerks.shown().join('|').toStdString();
    EXPECT_TRUE(
        klerks.shown()[0].startsWith(QStringLiteral("Sadalīšana pa cenām ir neatgriezenisks process")));
    EXPECT_EQ(klerks.shown()[2], QStringLiteral("Process pabeigts !!!"));
    EXPECT_EQ(
        db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}, 0),
        4.0);
    // The line that had ISSERTIF 7 does not keep it: after the split no line goes above 1.
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT MAX(ISSERTIF) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}, 0),
        1);
    // How many lines result depends on the purchase prices in the demo data, so the grid is
    // compared with the table and not with a fixed number. What must hold in any case is the total
    // of 4 checked above.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRATL_PRC")),
              db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}, 0));
}

} // namespace

namespace {

// The act printed from its button and its certificate form from the reports menu, each to preview.
TEST_F(AtlikumiCels, AktaDrukasFormas) {
    const int p = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    const int a = int(db::insertReturning(c(),
                                          "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                          "OPTIMIZETS) VALUES (2, :D, 'DRUKA-1', 'F', 'F') RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    // One counted line and one with a quantity of 0 for the same goods. The first is worth 3 × 1.5
    // = 4.50 at the purchase price; the second is what the certificate form has to leave out.
    for (const double d : {3.0, 0.0})
        db::insertReturning(
            c(),
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA) "
            "VALUES (:A, :P, :D, 1, 2, 1.5) RETURNING ISN",
            {{"A", a}, {"P", p}, {"D", d}});
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("DRUKA-1"), QStringLiteral("grdO_PRATL_PAV")),
               QStringLiteral("grdO_PRATL_PAV"));
    QString lapas;
    // Takes the text of the document while the preview is open. Any other dialog leaves the text
    // empty, and the assertion after the press then lists which dialogs did run.
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* pr = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(pr->document());
    });
    w.press(QStringLiteral("btPrint"));
    ASSERT_FALSE(lapas.isEmpty()) << klerks.dialogsRun().join(", ").toStdString();
    for (const char* t : {"DRUKA-1", "4750000000017", "4.50", "3.000", "Sakārtots ievada secībā"})
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(t))) << t << "\n" << lapas.toStdString();

    // Without clearing, the text of the first form could satisfy the checks of the second. The
    // dialog steps are registered again for the second preview.
    lapas.clear();
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* pr = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(pr->document());
    });
    ASSERT_TRUE(r->AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1->isEnabled());
    r->AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1->trigger();
    ASSERT_FALSE(lapas.isEmpty());
    EXPECT_TRUE(lapas.contains(QStringLiteral("Netiek ietverti ar 0 atlikumu")));
    // The article appears once, so the line with 3 units was printed and the one with 0 was not.
    EXPECT_EQ(lapas.count(QStringLiteral("4750000000017")), 1) << lapas.toStdString();
    // Each form opened to preview leaves an entry in the operations log, so the two forms give two
    // rows.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND PIEZIMES "
                              "STARTING WITH 'PrAtlikumi'",
                              {}, 0),
              2);
}

} // namespace

namespace {

// Collects the paths passed to the replaced file opener. That replacement is a lambda without
// captures, so it reaches the list through this function. The list lives as long as the process
// and has to be emptied before use.
QStringList& atvertieDokumenti() {
    static QStringList l;
    return l;
}

// The places of an act and their counters entered on the "3D Vietas" tab, filled from the department
// tree, marked red until counted, the placement report refused while a line lacks a place, and the
// staff list filled from its template.
TEST_F(AtlikumiCels, Vietas3DUnDarbinieki) {
    // Adds a 3D place with room for 10 under the given department or place and returns its key.
    const auto vieta = [&](const char* nos, int vecaks) {
        return int(db::insertReturning(
            c(),
            "INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, VIETU_SKAITS) VALUES (:G, :P, "
            "'T', 10) RETURNING ISN",
            {{"G", QString::fromUtf8(nos)}, {"P", vecaks}}));
    };
    // Places A and B hang directly under department 2, and B1 under B, so the fill from the tree
    // has to go below the first level to reach it.
    const int va = vieta("Plaukts A", 2), vb = vieta("Plaukts B", 2);
    vieta("Plaukts B1", vb);
    db::insertReturning(c(), "INSERT INTO N_AGENTS (GNOS) VALUES ('Skaitītājs Jānis') RETURNING ISN");
    const int p = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    const int a = int(db::insertReturning(c(),
                                          "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                          "OPTIMIZETS) VALUES (2, :D, 'V3D-1', 'F', 'F') RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    // The line at place A is what makes that place count as done in the colour check; the line
    // after it has no place and holds the report back.
    db::insertReturning(
        c(),
        "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, IS3DVIETA) VALUES (:A, :P, "
        "2, 1, :V) RETURNING ISN",
        {{"A", a}, {"P", p}, {"V", va}});
    const int bezVietas =
        int(db::insertReturning(c(),
                                "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF) "
                                "VALUES (:A, :P, 1, 1) RETURNING ISN",
                                {{"A", a}, {"P", p}}));
    c().shared().commitRetaining();
    TAtlikumi* r = atvertReģistru();
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("V3D-1"), QStringLiteral("grdO_PRATL_PAV")),
               QStringLiteral("grdO_PRATL_PAV"));
    r->Lapas->setCurrentWidget(r->tab3D);
    QApplication::processEvents();
    ASSERT_EQ(r->AktivaisAkts, a);
    EXPECT_TRUE(r->spNew3D->isEnabled());
    EXPECT_FALSE(r->spEdit3D->isEnabled());
    EXPECT_FALSE(r->spAutoAizpild3D->isEnabled()); // no row to take the employee from
    EXPECT_FALSE(r->spSave3D->isEnabled());

    w.press(QStringLiteral("spNew3D"));
    EXPECT_TRUE(r->spSave3D->isEnabled());
    // the department tree shows 3D places only when asked to: the kit chooses by the picked key
    klerks.inDialog([&](testlib::Window& dl) {
        dl.widget()->setProperty("IzveletaAtslega", va);
        static_cast<QDialog*>(dl.widget())->accept();
    });
    w.press(QStringLiteral("bt3D_Vietas_Vieta"));
    klerks.pick(QStringLiteral("Skaitītājs Jānis"));
    w.press(QStringLiteral("btAgents"));
    EXPECT_EQ(w.text(QStringLiteral("sh3DVietas_Vieta")), QStringLiteral("Plaukts A"));
    w.press(QStringLiteral("spSave3D"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(w.rows(QStringLiteral("grdVieta3D")), 1);
    EXPECT_TRUE(r->spSave3D->isEnabled()); // the next new row started at once
    // Raises the grid's entered signal directly, which abandons the new row just as a move into
    // the grid would. The saved row becomes current and supplies the employee for the automatic
    // fill.
    r->grdVieta3D->entered();
    EXPECT_FALSE(r->spSave3D->isEnabled());
    EXPECT_TRUE(r->spAutoAizpild3D->isEnabled());
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("spAutoAizpild3D"));
    const int visas =
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PRATL_3D WHERE ISPRATLPAV = :A", {{"A", a}}, 0);
    // Only a lower bound is given, for A, B and B1, because the department's tree in the demo data
    // may hold other places too. The grid is then compared with the actual count.
    EXPECT_GE(visas, 3);
    EXPECT_EQ(w.rows(QStringLiteral("grdVieta3D")), visas);
    // counted places in the normal colour, the rest red
    const int rindaA = w.findRow(QStringLiteral("Plaukts A"), QStringLiteral("grdVieta3D"));
    const int rindaB = w.findRow(QStringLiteral("Plaukts B1"), QStringLiteral("grdVieta3D"));
    ASSERT_GE(rindaA, 0);
    ASSERT_GE(rindaB, 0);
    const db::DataSet& d = r->Dati().O_PRATL_3D;
    // An empty result means the grid's normal colour. Place A has a line in this act, while B1
    // came in through the fill and has none, so it is red.
    EXPECT_FALSE(r->grdVieta3D->textColour(d, rindaA, QStringLiteral("NODALA")));
    EXPECT_EQ(r->grdVieta3D->textColour(d, rindaB, QStringLiteral("AGENTS")), QColor(Qt::red));

    // the placement report waits until every line has a place
    r->N3Dizvietojumaatskaite1->trigger();
    // The first entry is the question answered for the automatic fill, so the refusal of the
    // report is the second.
    ASSERT_EQ(klerks.shown().size(), 2) << klerks.shown().join('|').toStdString();
    EXPECT_EQ(klerks.shown()[1],
              QStringLiteral("Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!"));

    // the staff list from its template; a cancelled file dialog does nothing
    atvertieDokumenti().clear();
    // The opener is shared by the whole program, so the original is kept and put back after the
    // second trigger. Only EXPECT checks stand in between: an ASSERT that left the test there
    // would leave the replacement in place for later tests.
    const auto atvert = TFWord::AtvertFailu;
    TFWord::AtvertFailu = [](const QString& cels) {
        atvertieDokumenti() << cels;
        return true;
    };
    // No file has been queued, so the file dialog counts as cancelled and no document may be
    // opened.
    r->Piesaisttiedarbinieki1->trigger();
    EXPECT_TRUE(atvertieDokumenti().isEmpty());
    const QString sablons = tmp.file(QStringLiteral("Atlikumi3DDarbinieki.docx"));
    // The template is a table of one row whose cells hold field names in angle brackets. They are
    // written as entities because the text goes straight into the document's XML.
    testlib::makeDocx(
        sablons,
        QStringLiteral("<w:tbl><w:tblPr/><w:tr><w:tc><w:p><w:r><w:t>[###</w:t></w:r></w:p></w:tc>"
                       "<w:tc><w:p><w:r><w:t>&lt;DARBINIEKS&gt;</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r>"
                       "<w:t>&lt;VIETA_3D&gt;</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>"
                       "&lt;VaiApstradats&gt;]</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"),
        QString(), QString());
    klerks.chooseFile(sablons);
    r->Piesaisttiedarbinieki1->trigger();
    TFWord::AtvertFailu = atvert;
    ASSERT_EQ(atvertieDokumenti().size(), 1) << klerks.shown().join('|').toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), atvertieDokumenti().constFirst(), "word/document.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    QString teksts = QString::fromUtf8(unzip.readAllStandardOutput());
    // Turns the XML into plain lines: a row's end becomes a line break and a cell's end a bar, so
    // two cells a and b read "a|b|". The remaining tags are removed last, since removing them
    // first would lose the borders of rows and cells.
    teksts.replace(QRegularExpression(QStringLiteral("</w:tr>")), QStringLiteral("\n"));
    teksts.replace(QStringLiteral("</w:tc>"), QStringLiteral("|"));
    teksts.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    EXPECT_TRUE(testlib::matchesGolden(teksts, "tests/app/klerks/atlikumi_3d_darbinieki.txt"));

    // the line without a place spread from the lines tab; then the report opens
    r->Lapas->setCurrentWidget(r->tabZovade);
    QApplication::processEvents();
    // The line is looked up by its key, since both lines of the act are for the same goods.
    r->grdO_PRATL_PRC->markRow(w.findRow(QString::number(bezVietas), QStringLiteral("grdO_PRATL_PRC")));
    ASSERT_TRUE(r->Zovadesadaltpar3Dvietm1->isEnabled());
    r->Zovadesadaltpar3Dvietm1->trigger();
    // A null or a value below 2 counts as no place. With none left, the report that was refused
    // above can open.
    EXPECT_EQ(
        db::scalar<int>(c(),
                        "SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND (IS3DVIETA IS NULL OR "
                        "IS3DVIETA < 2)",
                        {{"A", a}}, -1),
        0);
    QString lapas;
    klerks.inDialog([&](testlib::Window& dl) {
        if (auto* pr = dynamic_cast<rep::PreviewDialog*>(dl.widget())) lapas = rep::dump(pr->document());
    });
    r->N3Dizvietojumaatskaite1->trigger();
    EXPECT_TRUE(lapas.contains(QStringLiteral("V3D-1"))) << lapas.toStdString();

    // the place and the counter of an edited line from their pickers
    w.clickRow(0, QStringLiteral("grdO_PRATL_PRC"));
    // The key is noted before the edit, so the final query reads this very line whatever row is
    // current after the save.
    const int rindasIsn = r->Dati().O_PRATL_PRC.field(u"ISN").asInt();
    EXPECT_FALSE(r->bt3DVieta->isEnabled());
    w.press(QStringLiteral("BtEditPR"));
    klerks.inDialog([&](testlib::Window& dl) {
        // As with the first place, the choice is made through the dialog's property, this time for
        // place B.
        dl.widget()->setProperty("IzveletaAtslega", vb);
        static_cast<QDialog*>(dl.widget())->accept();
    });
    w.press(QStringLiteral("bt3DVieta"));
    EXPECT_EQ(w.text(QStringLiteral("sh3DVieta")), QStringLiteral("Plaukts B"));
    klerks.pick(QStringLiteral("Skaitītājs Jānis"));
    w.press(QStringLiteral("btDarbinieks"));
    EXPECT_EQ(w.text(QStringLiteral("shDarbinieks")), QStringLiteral("Skaitītājs Jānis"));
    w.press(QStringLiteral("BtSavePR"));
    // Place and employee are read back in one text, so the check fails if either of the two
    // pickers did not reach the saved line.
    EXPECT_EQ(db::scalar<QString>(
                  c(),
                  "SELECT R.IS3DVIETA || '/' || A.GNOS FROM O_PRATL_PRC R JOIN N_AGENTS A ON A.ISN = "
                  "R.ISAGENTS WHERE R.ISN = :R",
                  {{"R", rindasIsn}}),
              QString("%1/Skaitītājs Jānis").arg(vb));
}

} // namespace
