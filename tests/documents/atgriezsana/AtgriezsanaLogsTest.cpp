/*
 * Drives the returns window as a clerk would, with clicks, typed text and scripted dialogs, and
 * compares what it shows, holds, stores in the registry and saves to the database with fixed
 * expectations. Tests insert their returns first and then call logs(), which commits and opens the
 * window on them. Results are read from the window's O_PAVADZ data set, from the grid through
 * numuri(), or by a separate query. A dialog's script is handed to klerks.inDialog() before the
 * press that opens the dialog. Messages gather in klerks.shown(), so a step that expects an exact
 * list needs the earlier ones cleared.
 */
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "documents/atgriezsana/AtgiezsanaCitasZinasForm.h"
#include "documents/atgriezsana/AtgriezsanaFiltrsForm.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class AtgrLogs : public AtgrVide {
protected:
    void SetUp() override {
        AtgrVide::SetUp();
        testlib::useTestFont();
    }
    // The window goes before the base fixture is torn down, because it works on the session and
    // connection set up there. Deleting a null pointer does nothing.
    void TearDown() override {
        delete Atgriezsana;
        AtgrVide::TearDown();
    }
    // Commits what the test has inserted so far and then opens the window, so rows, rights and
    // registry options have to be in place before this call.
    TAtgriezsana* logs() {
        commit();
        TAtgriezsana* l = GetAtgriezsana(nullptr, d);
        testlib::showAndSettle(l);
        return l;
    }
    // Opens the key, creating it if it is absent, and writes QString values as strings and
    // everything else as integers. The ASSERT leaves this helper alone on failure; the calling
    // test carries on.
    void registrs(std::initializer_list<std::pair<const char*, QVariant>> vertibas) {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey("Software\\Tolvern\\Kalnavo\\AtgrOrder", true));
        for (const auto& [v, x] : vertibas)
            x.typeId() == QMetaType::QString ? k.writeString(v, x.toString()) : k.writeInteger(v, x.toInt());
    }
    // Reads the number column from top to bottom, so comparing the joined list checks the filter
    // and the sort order at once.
    QStringList numuri(TAtgriezsana* l) {
        QStringList n;
        testlib::Window w = klerks.on(l);
        for (int r = 0; r < w.rows("grdO_ATGPAV"); ++r)
            n << w.cell(r, "Pavadzīmes Nr", "grdO_ATGPAV");
        return n;
    }
    testlib::WindowDriver klerks;
};

TEST_F(AtgrLogs, OptionsFromTheRegistryAsTheNewReturnProposesThem) {
    const struct {
        const char* kas;
        bool atslega;
        int nodala, agents, numurs;
        int panelis;
        int sagaidaNodala, sagaidaAgents;
        const char* sagaidaNumurs;
        int sagaidaPanelis;
    } gadijumi[] = {
        {"no key at all: after the register's numbers, none yet", false, 0, 0, 0, 0, 0, 0, "1", 360},
        {"stored 0 proposes 1", true, 0, 0, 7, 150, 1, 1, "7", 200},
        {"stored values", true, nodB, agents, 41, 300, nodB, agents, "41", 300},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        // Closing the window writes its options back, so without this the values of one case would
        // be found by the next.
        reg::RegKey().deleteKey("Software\\Tolvern\\Kalnavo\\AtgrOrder");
        if (g.atslega)
            registrs({{"LastIsNodala", g.nodala},
                      {"LastIsAgents", g.agents},
                      {"TekPZNr", g.numurs},
                      {"SadalijumaPanel", g.panelis},
                      {"Serija", QString("AB")}});
        TAtgriezsana* l = logs();
        // The stored width is not taken as it is in every case: 150 comes back as 200, 300 stays
        // 300, and with no key the panel is 360 wide.
        EXPECT_EQ(l->Panel4->width(), g.sagaidaPanelis);
        klerks.on(l).press("BtNew");
        db::DataSet& h = l->Dati()->O_PAVADZ;
        EXPECT_EQ(h.field(u"ISNODALA").asInt(), g.sagaidaNodala);
        EXPECT_EQ(h.field(u"ISAGENTS").asInt(), g.sagaidaAgents);
        EXPECT_EQ(h.field(u"NR_PAVADZ").asString(), g.sagaidaNumurs);
        EXPECT_EQ(h.field(u"PZ_SERIJA").asString(), g.atslega ? "AB" : "");
        // Proposing a number moves the counter on at once: a stored 7 is given to the new return
        // and 8 is kept for the one after.
        EXPECT_EQ(l->TekPZNr, QString(g.sagaidaNumurs).toInt() + 1);
        // Drops the new return, so the window is not closed in the middle of an edit and the next
        // case starts without an extra row.
        h.cancel();
        delete l;
        // written back whole when the window goes
        reg::RegKey k;
        // Opened without creating, so success already shows that the closing window wrote the key,
        // even where the case began without one.
        ASSERT_TRUE(k.openKey("Software\\Tolvern\\Kalnavo\\AtgrOrder", false));
        // The test itself stores five values at most; ten means the window wrote its full set and
        // not just the changed ones.
        EXPECT_EQ(k.valueNames().size(), 10);
        EXPECT_EQ(k.readInteger("TekPZNr"), QString(g.sagaidaNumurs).toInt() + 1);
    }
}

// ADMIN passes with an empty rights string. For JANIS the second letter after the underscore goes
// with editing; the last two are set together in these cases, so the table does not tell creating
// and deleting apart. An exchange mark closes editing and deleting even for ADMIN, while creating
// stays open.
TEST_F(AtgrLogs, RightsAndDynamicsStateAgainstEnabledCommands) {
    const int parasta = atgr("11", QDate(2026, 3, 1));
    const int nosutita = atgr("12", QDate(2026, 3, 2));
    const int arId = atgr("13", QDate(2026, 3, 3));
    // The sent date and the foreign key are put on different returns, so that each is seen to lock
    // its return without the other.
    izpildit("UPDATE O_ATGPAV SET D365_SENT = '04.03.2026' WHERE ISN = :I", {{"I", nosutita}});
    izpildit("UPDATE O_ATGPAV SET D365_ID = 'X-1' WHERE ISN = :I", {{"I", arId}});
    const struct {
        const char* lietotajs;
        const char* tiesibas;
        int atgriezsana;
        bool jauns, labot, dzest;
    } gadijumi[] = {
        {"ADMIN", "", parasta, true, true, true},         {"ADMIN", "", nosutita, true, false, false},
        {"ADMIN", "", arId, true, false, false},          {"JANIS", "16_TTFF", parasta, false, true, false},
        {"JANIS", "16_TFTT", parasta, true, false, true}, {"JANIS", "16_TFFF", arId, false, false, false},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(std::string(g.tiesibas) + " " + std::to_string(g.atgriezsana));
        // Name and rights are set before logs() opens the window, and the window is deleted after
        // each case so that the next opens under its own user.
        d.LietotajaVards = g.lietotajs;
        d.LietotajaTiesibas = g.tiesibas;
        TAtgriezsana* l = logs();
        testlib::Window w = klerks.on(l);
        w.clickRow(w.findRow(db::scalar<QString>(c(), "SELECT NR_PAVADZ FROM O_ATGPAV WHERE ISN = :I",
                                                 {{"I", g.atgriezsana}}),
                             "grdO_ATGPAV"),
                   "grdO_ATGPAV");
        const QStringList ieslegtas = testlib::enabledCommands(l);
        EXPECT_EQ(ieslegtas.contains("Jauns"), g.jauns);
        EXPECT_EQ(ieslegtas.contains("Labot"), g.labot);
        EXPECT_EQ(ieslegtas.contains("Dzēst"), g.dzest);
        // Nothing is being edited after a mere click on a row, so there is nothing to save.
        EXPECT_FALSE(ieslegtas.contains("Saglabāt"));
        delete l;
    }
}

TEST_F(AtgrLogs, RowColoursByExchangeState) {
    d.ATGRCOLOR1 = 0x0000FF; // red as BGR
    d.ATGRCOLOR2 = 0xFF0000; // blue
    // Status 1 and 3 take ATGRCOLOR1 and status 2 takes ATGRCOLOR2. Status 2 is coloured with
    // either flag alone, status 1 without flags stays plain, and status 0 stays plain even with
    // both flags set.
    const struct {
        int statuss;
        bool karogs1, karogs2;
        std::optional<QColor> krasa;
    } gadijumi[] = {
        {0, true, true, std::nullopt},      {1, false, false, std::nullopt},
        {1, true, false, QColor(Qt::red)},  {2, true, false, QColor(Qt::blue)},
        {2, false, true, QColor(Qt::blue)}, {3, false, true, QColor(Qt::red)},
    };
    const int h = atgr("11", QDate(2026, 3, 1));
    TAtgriezsana* l = logs();
    for (const auto& g : gadijumi) {
        izpildit("UPDATE O_ATGPAV SET FTP_STATUSS = :S WHERE ISN = :I", {{"S", g.statuss}, {"I", h}});
        commit();
        d.ATGRCOLOR1FLAG = g.karogs1;
        d.ATGRCOLOR2FLAG = g.karogs2;
        // The colour is worked out from the loaded row, so the list is queried again after the
        // UPDATE; otherwise the status of the previous case would still be there.
        l->MakeO_PAVADZSQL(h, false);
        const db::DataSet& ds = l->Dati()->O_PAVADZ;
        EXPECT_EQ(l->GalvasKrasa(ds, ds.row()), g.krasa) << g.statuss << g.karogs1 << g.karogs2;
    }
}

TEST_F(AtgrLogs, FilterTitleSortWideningSearchAndMarkingAll) {
    atgr("11", QDate(2026, 3, 1));
    atgr("12", QDate(2026, 3, 2));
    atgr("123", QDate(2026, 2, 1));
    TAtgriezsana* l = logs();
    // Before any sorting the newest date comes first: 2 March, 1 March, 1 February.
    EXPECT_EQ(numuri(l).join(' '), "12 11 123");
    testlib::Window w = klerks.on(l);

    // The first click on the title sorts the numbers downwards and makes that title the bold one.
    virsraksts(l->grdO_ATGPAV, "NR_PAVADZ");
    EXPECT_EQ(numuri(l).join(' '), "123 12 11");
    EXPECT_EQ(l->TreknieVirsraksti(), QStringList{"NR_PAVADZ"});

    klerks.inDialog([](testlib::Window& f) {
        EXPECT_EQ(testlib::clippedTexts(f.widget()), QStringList());
        f.type("NrPavadz", "12");
        f.press("btOK");
    });
    w.press("BtFiltrs");
    // The filter compares the whole number: 12 stays and 123 goes, unlike the search further down,
    // which matches the beginning.
    EXPECT_EQ(numuri(l).join(' '), "12");

    // a saved return outside the filter moves the filter onto its day
    klerks.clearShown();
    // A second return numbered 123 on the same day; the list moved onto that day must then show
    // both.
    const int h = atgr("123", QDate(2026, 2, 1));
    Q_UNUSED(h);
    commit();
    w.clickRow(0, "grdO_ATGPAV");
    w.press("BtEdit");
    w.type("KOMENTARS", "labots");
    w.press("BtSave");
    EXPECT_EQ(klerks.shown(), QStringList());
    // With the lower date at 5 March the return of 1 February is out of range. Asking for it by
    // key moves both ends of the filter to 1 February and reports it once.
    l->Filtrs()->DatumsNo->setDate(QDate(2026, 3, 5));
    l->Filtrs()->NrPavadz->clear();
    const int ara = db::scalar<int>(c(), "SELECT MIN(ISN) FROM O_ATGPAV WHERE NR_PAVADZ = '123'");
    l->MakeO_PAVADZSQL(ara, true);
    EXPECT_EQ(klerks.shown(), QStringList{"Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"});
    EXPECT_EQ(l->Filtrs()->DatumsNo->date(), QDate(2026, 2, 1));
    EXPECT_EQ(l->Filtrs()->DatumsLidz->date(), QDate(2026, 2, 1));
    EXPECT_EQ(numuri(l).join(' '), "123 123");
    EXPECT_EQ(l->Dati()->O_PAVADZ.field(u"ISN").asInt(), ara);

    // search by the start of the number in the loaded list; a miss says so
    l->Filtrs()->DatumsNo->setDate(QDate(1900, 1, 1));
    // The widest dates and the emptied number bring back all the returns, so the search has both
    // 12 and 123 to choose from.
    l->Filtrs()->DatumsLidz->setDate(QDate(3000, 1, 1));
    l->MakeO_PAVADZSQL(0, false);
    klerks.inDialog([](testlib::Window& m) {
        EXPECT_EQ(testlib::clippedTexts(m.widget()), QStringList());
        m.tick("PecPavNr", true);
        m.type("MeklNrPavadz", "12", false);
        m.press("btMeklet");
    });
    w.press("BtMeklet");
    // The typed 12 begins both 12 and 123, and the row reached is a 123: an exact match gets no
    // preference.
    EXPECT_EQ(l->Dati()->O_PAVADZ.field(u"NR_PAVADZ").asString(), "123");
    klerks.clearShown();
    klerks.inDialog([](testlib::Window& m) {
        m.tick("PecPavNr", true);
        m.type("MeklNrPavadz", "99", false);
        m.press("btMeklet");
    });
    w.press("BtMeklet");
    EXPECT_EQ(klerks.shown(), QStringList{"Nav atrasts !!!"});

    // marking all keeps the current row
    w.clickRow(1, "grdO_ATGPAV");
    const int tagad = l->Dati()->O_PAVADZ.field(u"ISN").asInt();
    l->Komanda("Iezmtvisaspavadzmes1")->trigger();
    EXPECT_EQ(l->grdO_ATGPAV->markedRows().size(), size_t(w.rows("grdO_ATGPAV")));
    EXPECT_EQ(l->Dati()->O_PAVADZ.field(u"ISN").asInt(), tagad);
}

TEST_F(AtgrLogs, TotalsPanelOnTheLinesTabAndNoClippedText) {
    const int h = atgr("11", QDate(2026, 3, 1));
    rinda(h, preceX, 3, 10, 21);
    TAtgriezsana* l = logs();
    // Checked again at the end, because another tab is in front by then.
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    testlib::Window w = klerks.on(l);
    w.clickRow(0, "grdO_ATGPAV");
    l->PavadzimesPage->setCurrentWidget(l->Zovade);
    QApplication::processEvents();
    // 3 pieces at 10.00 make 30.00, and 21 % adds 6.30. The figure is padded to ten characters, so
    // the leading blanks belong to the expected text.
    EXPECT_EQ(w.text("shKopa"), "     36.30");
    EXPECT_EQ(w.text("shValutBezPVN"), "--.--");
    EXPECT_EQ(w.rows("grdO_ATGPRC"), 1);
    EXPECT_TRUE(l->windowTitle().endsWith("-11-Piegādātājs SIA"));
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
}

} // namespace

namespace {

TEST_F(AtgrLogs, FurtherDataTakesAnAccountSetOnlyWhileEditing) {
    izpildit(
        "INSERT INTO O_ATGRKONTI (GNOS, ISNODALA, PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, PIEG_18_PVN_K) VALUES "
        "('Rīga', :N, '5721', '2110', '5710', '5720')",
        {{"N", nodA}});
    const int h = atgr("11", QDate(2026, 3, 1));
    // A value that is not in the account set, so an untouched field can be told from a filled one.
    izpildit("UPDATE O_ATGPAV SET PREC_DEB = 'u1' WHERE ISN = :I", {{"I", h}});
    TAtgriezsana* l = logs();
    testlib::Window w = klerks.on(l);
    w.clickRow(0, "grdO_ATGPAV");
    // The menu text is built from the inserted row: place, kind of goods, rate and four accounts,
    // followed by 38 blanks that the comparison includes.
    const QString izvele = "Rīga Piegādātā prece 21% D-5721 K-2110 PVND-5710 PVNK-5720" + QString(38, ' ');
    // browsing: the item changes nothing and the fields take no input
    klerks.inDialog([&](testlib::Window& cz) {
        EXPECT_EQ(testlib::clippedTexts(cz.widget()), QStringList());
        auto* f = static_cast<TAtgiezsanaCitasZinas*>(cz.widget());
        ASSERT_EQ(f->Kontejumi->actions().size(), 1);
        EXPECT_EQ(f->Kontejumi->actions().first()->text(), izvele);
        EXPECT_FALSE(f->Lauks("PREC_DEB")->isEnabled());
        f->Kontejumi->actions().first()->trigger();
        cz.press("btClose");
    });
    w.press("BtInfo");
    EXPECT_EQ(l->Dati()->O_PAVADZ.field(u"PREC_DEB").asString(), "u1");

    w.press("BtEdit");
    // The same menu item as before, now with the return in edit mode: it fills the four account
    // fields, and the old u1 is overwritten.
    klerks.inDialog([&](testlib::Window& cz) {
        auto* f = static_cast<TAtgiezsanaCitasZinas*>(cz.widget());
        f->Kontejumi->actions().first()->trigger();
        EXPECT_EQ(cz.text("PRPVN_KRED"), "5720");
        cz.select("INTRA_PIEGADE", "FOB");
        cz.tick("ALK_PZ", true);
        cz.press("btClose");
    });
    w.press("BtInfo");
    w.press("BtSave");
    EXPECT_EQ(klerks.shown(), QStringList());
    // Read back by a query of its own, so the check covers the saved row and not the window's
    // copy.
    db::Query q(
        c(), "SELECT PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED, INTRA_PIEGADE, ALK_PZ FROM O_ATGPAV WHERE "
             "ISN = :I");
    q.setParam(u"I", h);
    q.open();
    // The four accounts run together in column order: 5721, 2110, 5710, 5720.
    EXPECT_EQ(q.field(0).asString() + q.field(1).asString() + q.field(2).asString() + q.field(3).asString(),
              "5721211057105720");
    EXPECT_EQ(q.field(4).asString(), "FOB");
    EXPECT_EQ(q.field(5).asString(), "T");
}

} // namespace

namespace {

TEST_F(AtgrLogs, HeaderKeysCodeAndNumberAsTyped) {
    TAtgriezsana* l = logs();
    testlib::Window w = klerks.on(l);
    w.press("BtNew");
    db::DataSet& h = l->Dati()->O_PAVADZ;
    // Enter moves on as the header's order goes
    w.enter("DATUMS");
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(l->NR_PAVADZ));
    w.enter("NR_PAVADZ");
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(l->BtPiegadatajs));
    // a client that is both buyer and supplier comes as a buyer's return; choosing it again resets that
    w.type("ShIdKods", "ABI01");
    // FROM_WHAT 2 stands for the buyer's return and 1 for the supplier's. The code typed between a
    // semicolon and a question mark finds the same client as the bare one.
    EXPECT_EQ(h.field(u"FROM_WHAT").asInt(), 2);
    EXPECT_EQ(h.field(u"ISKLIENT").asInt(), abi);
    w.tick("Piegādātājam", true);
    EXPECT_EQ(h.field(u"FROM_WHAT").asInt(), 1);
    w.type("ShIdKods", ";ABI01?");
    EXPECT_EQ(h.field(u"FROM_WHAT").asInt(), 2);
    // an unknown code keeps the client and says so
    w.type("ShIdKods", "NAV");
    EXPECT_EQ(klerks.shown(), QStringList{"Klients nav atrasts !!!"});
    EXPECT_EQ(h.field(u"ISKLIENT").asInt(), abi);
    // the number proposes the next one only when it is a whole number
    w.type("NR_PAVADZ", "0417");
    // The leading zero does not count: 0417 is read as 417, so 418 is next, and 12-A leaves that
    // as it was.
    EXPECT_EQ(l->TekPZNr, 418);
    w.type("NR_PAVADZ", "12-A");
    EXPECT_EQ(l->TekPZNr, 418);
    h.cancel();
}

} // namespace
