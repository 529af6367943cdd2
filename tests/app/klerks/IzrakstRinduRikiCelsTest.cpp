/*
 * Checks the register's commands that rework existing waybills in bulk: split, move, clear, lock
 * and reprice, and the greying of commands by user rights. State is read from the database before
 * and after a command, and an answer is queued ahead of trigger() where a question is expected.
 * For the split and the move the stock snapshot must not change, since lines only pass from one
 * waybill to another. Rights are checked by closing the register and the main form and opening
 * them again as another user.
 */
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "KlerkaFixture.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QAction>
#include <QTabWidget>

// ADMIN splits the register's current demo waybill by its goods' reverse-charge kinds, then remembers
// a line of the new waybill from the lines' pop-up menu and moves it back; the stock stays equal to
// its rebuild.
TEST_F(KlerkaDiena, SalesWaybillSplitByReverseChargeAndALineMovedBack) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // Kept in a variable because the register's current waybill changes during the test, and the
    // lines must come back to this one.
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    // Trimmed because the new waybill's number is built on it, and trailing blanks would end up
    // before the suffix.
    const QString nr =
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"), {{"P", p}})
            .trimmed();
    const int rindas =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}});
    // With a single line the split could leave nothing behind on the old waybill.
    ASSERT_GE(rindas, 2);
    {
        // the first line's goods become reverse-charge goods of kind 1
        db::Query q(c(),
                    QStringLiteral("UPDATE N_KLPREC SET PVN_REVERSS = 1 WHERE ISN = (SELECT FIRST 1 ISPRECE "
                                   "FROM O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN)"));
        q.setParam(u"P", p);
        q.exec();
        c().shared().commitRetaining();
    }
    // The stock is rebuilt before the snapshot is taken, so a difference found later comes from
    // the split or the move and not from figures that were already out of step.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    c().shared().commitRetaining();
    const QStringList krajums = IzrKrajums(c());

    QAction* dalit = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Sadalīt pavadzīmi reversā PVN likmēs")});
    ASSERT_TRUE(dalit && dalit->isEnabled());
    klerks.answer(ui::Yes);
    dalit->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Vai tiešām vēlaties sadalīt pa reversā PVN likmēm ?"});
    // The suffix is added first and the result then cut to 15 characters: "Z-1" gives "Z-1-R1",
    // while a number of 13 characters keeps just "-R" of its suffix.
    const qint64 jauna = db::scalar<qint64>(
        c(), QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = :N AND PVN_REVERSS = 'T'"),
        {{"N", (nr + QStringLiteral("-R1")).left(15)}});
    ASSERT_GT(jauna, 0);
    const int parvietotas = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", jauna}});
    // The kind was set on the goods, not on the line, so several lines with the same goods can
    // move. The number is therefore read and not taken to be one.
    EXPECT_GE(parvietotas, 1);
    // No line may be lost or doubled: of 5 lines with 2 moved, 3 stay.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), {{"P", p}}),
        rindas - parvietotas);
    // The split must not carry the clerk over to the new waybill.
    EXPECT_EQ(r->Dati->TekosaPavadzime(), p);
    EXPECT_EQ(IzrKrajums(c()), krajums);

    // the new waybill's lines: all marked (the kit has no Ctrl+click), remembered from the pop-up menu
    testlib::Window w = klerks.on(r);
    // The lines grid follows the current waybill, so the new one is located first; the row count
    // below confirms that the grid shows its lines before they are marked.
    ASSERT_TRUE(r->Dati->O_PAVADZ.locate(u"ISN", jauna));
    r->Lappuses->setCurrentWidget(r->Zovade);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PRCOUT")), parvietotas);
    r->grdO_PRCOUT->markAll();
    auto* atmina = r->Darbiba(IzvelnesVards(QStringLiteral("Iezīmētās zovade ielikt atmiņā")));
    ASSERT_TRUE(atmina && atmina->isEnabled());
    atmina->trigger();
    EXPECT_EQ(int(r->IezimetasRindas.size()), parvietotas);
    // their goods went into the goods memory list with the lines' quantities; the list is not shown
    ASSERT_TRUE(MemoryZovade);
    EXPECT_FALSE(MemoryZovade->isVisible());
    EXPECT_EQ(MemoryZovade->cdsSaraksts.count(), parvietotas);
    // Totals are compared, so the order of rows in the memory list does not matter.
    double atminaDaudz = 0;
    for (int i = 0; i < MemoryZovade->cdsSaraksts.count(); ++i)
        atminaDaudz += MemoryZovade->cdsSaraksts.value(i, u"DAUDZUMS").toDouble();
    EXPECT_DOUBLE_EQ(atminaDaudz,
                     db::scalar<double>(c(),
                                        QStringLiteral("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE "
                                                       "ISPAVOUT = :P"),
                                        {{"P", jauna}}));

    // back on the split waybill, the move asks and takes the lines home
    r->Lappuses->setCurrentWidget(r->Pavadzimes);
    // The move goes to whichever waybill is current, so the old one has to be current before the
    // command runs. The remembered lines must outlast this change of waybill.
    ASSERT_TRUE(r->Dati->O_PAVADZ.locate(u"ISN", p));
    r->Lappuses->setCurrentWidget(r->Zovade);
    auto* parvietot = r->Darbiba(IzvelnesVards(QStringLiteral("Pārvietot iezīmētās uz tekošo pavadzīmi")));
    ASSERT_TRUE(parvietot && parvietot->isEnabled());
    // The split's question is still in the list, and the check below compares the list as a whole.
    klerks.clearShown();
    klerks.answer(ui::Yes);
    parvietot->trigger();
    EXPECT_EQ(klerks.shown(),
              QStringList{"Vai tiešām vēlaties pārvietot iezīmētās zovade uz šo pavadzīmi ?"});
    // The grid itself must show the returned lines, without the test refreshing it.
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PRCOUT")), rindas);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"),
                              {{"P", jauna}}),
              0);
    EXPECT_EQ(IzrKrajums(c()), krajums);
    // The snapshot matched the stock as the two commands left it; after a rebuild it must match
    // again, which shows that the running figures and the recalculated ones agree.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z->dati), z->dati.TRAN_APREKINS());
    EXPECT_EQ(IzrKrajums(c()), krajums);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A marked waybill (not the current one): its checked quantities cleared after the question, then it
// alone is locked (Ctrl+G); a user who may only view the register gets the lock grey.
TEST_F(KlerkaDiena, MarkedSalesWaybillsClearedAndLocked) {
    {
        // Fills the checked quantity on the lines of every waybill, so that clearing the marked
        // one can be told apart from clearing the whole table.
        db::Query q(c(), QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS_PARB = DAUDZUMS"));
        q.exec();
        c().shared().commitRetaining();
    }
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    ASSERT_GE(r->Dati->O_PAVADZ.count(), 2);
    // the kit has no Ctrl+click: the row is marked on the grid
    r->grdO_PAVOUT->markRow(1);
    const std::vector<qint64> iezimetas = r->grdO_PAVOUT->markedKeys();
    ASSERT_EQ(iezimetas.size(), 1u);
    ASSERT_NE(iezimetas[0], r->Dati->TekosaPavadzime());
    const QString saraksts = QString::number(iezimetas[0]);
    QAction* attirit = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Attīrīt pārbaudes daudzumu")});
    ASSERT_TRUE(attirit && attirit->isEnabled());
    klerks.answer(ui::Yes);
    attirit->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Vai tīešām vēlaties dzēst pārbaudes daudzumu ?"});
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE DAUDZUMS_PARB <> 0 AND "
                                            "ISPAVOUT IN (%1)")
                                 .arg(saraksts)),
        0);
    // Other waybills still hold their checked quantities, so the command kept to the marked one.
    EXPECT_GT(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE DAUDZUMS_PARB <> 0")),
              0);

    // Marked again, so the lock does not depend on what the clearing did with the marks.
    r->grdO_PAVOUT->markRow(1);
    QAction* bloket = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Bloķēt iezīmētās pavadzīmes labošanai")});
    ASSERT_TRUE(bloket && bloket->isEnabled());
    bloket->trigger();
    // the marked waybill alone, not the current one
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE PZ_BLOK = 'T'")), 1);
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = %1").arg(saraksts)),
        QStringLiteral("T"));
    // Still just the question about clearing: the lock asks nothing, and no answer was queued for
    // it.
    EXPECT_EQ(klerks.shown().size(), 1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    // The register is deleted while its pointer is surely valid; were the main form to own it,
    // resetting the form first would leave r dangling.
    delete r;
    forma.reset();

    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("18_TFFF"));
    auto* s = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(s);
    const QStringList pelekas = testlib::disabledCommands(s);
    for (const char* k : {"Bloķēt iezīmētās pavadzīmes labošanai", "Mainīt pārdošanas cenu no preču saraksta",
                          "Sadalīt pavadzīmi reversā PVN likmēs"})
        EXPECT_TRUE(pelekas.contains(QString::fromUtf8(k))) << k;
}

// The current waybill's lines repriced from the goods list after the question.
TEST_F(KlerkaDiena, SalesWaybillRepricedFromTheGoodsList) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // the warehouse's first waybill, priced apart from the goods list
    testlib::Window w = klerks.on(r);
    KliksUzRindas(w, QStringLiteral("ZV"), QStringLiteral("grdO_PAVOUT"));
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    // The warehouse's CENKODS picks one of 16 price columns: 3 means PARDCENA3. Values outside 1
    // to 16 fall back to 1, and so does NULL, because BETWEEN is then not true.
    const int cenasNr =
        db::scalar<int>(c(),
                        QStringLiteral("SELECT IIF(D.CENKODS BETWEEN 1 AND 16, D.CENKODS, 1) "
                                       "FROM O_PAVOUT H JOIN N_DEPART D ON D.ISN = H.ISNODALA "
                                       "WHERE H.ISN = :P"),
                        {{"P", p}});
    // How far the lines are from the goods list. The list price contains the tax, so it is divided
    // by one plus the rate: 12.10 at 21 % gives 10.00. ABS keeps a dearer and a cheaper line from
    // cancelling out, and 100.00 keeps the division from being done in whole numbers.
    const auto starpiba = [&] {
        return db::scalar<double>(
            c(),
            QStringLiteral("SELECT COALESCE(SUM(ABS(L.CENA - G.PARDCENA%1 / (1 + G.NODOKLIS / 100.00))), 0) "
                           "FROM O_PRCOUT L JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE L.ISPAVOUT = :P")
                .arg(cenasNr),
            {{"P", p}});
    };
    // Without a difference beforehand the check after the command would prove nothing. A waybill
    // without lines gives 0 and is stopped here as well.
    ASSERT_GT(starpiba(), 0.001);
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(),
        {QStringLiteral("Operācijas"), QStringLiteral("Mainīt pārdošanas cenu no preču saraksta")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.answer(ui::Yes);
    a->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Vai pārrēķināt pārdošanas cenas no preču saraksta ?"});
    // A small tolerance instead of zero, as the sum is read as a floating-point number after a
    // division.
    EXPECT_LT(starpiba(), 1e-6);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), p);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// "No pasūtījumiem summāri" and the spreadsheet imports only add lines or waybills: ADMIN is offered
// them on the current waybill's lines; a viewer and a user who may edit but not add find them grey,
// and their walk to them writes nothing.
TEST_F(KlerkaDiena, SalesCommandsThatOnlyAddAreGreyForAViewerAndAUserWithoutNew) {
    const QString summari = QStringLiteral("No pasūtījumiem summāri");
    const QStringList importi = {QStringLiteral("Preču Imports no XLS faila vienā pavadzīmē"),
                                 QStringLiteral("Preču Imports no XLS faila ar dalījumu par klientiem un "
                                                "pavadzīmēm")};
    const auto atvert = [&] {
        auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
        // An ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
        // here and the caller asserts on the returned pointer.
        EXPECT_TRUE(r);
        if (r) {
            klerks.on(r).clickRow(0, QStringLiteral("grdO_PAVOUT"));
            r->Lappuses->setCurrentWidget(r->Zovade);
        }
        return r;
    };
    {
        TIzrakstisana* r = atvert();
        ASSERT_TRUE(r);
        // The same captions must be found enabled for ADMIN first, so that a user's grey command
        // below is a matter of rights and not of the command being grey for everybody.
        EXPECT_TRUE(testlib::enabledPopupCommands(r->grdO_PRCOUT).contains(summari));
        for (const QString& k : importi)
            EXPECT_TRUE(testlib::enabledCommands(r).contains(k)) << k.toStdString();
        delete r;
        forma.reset();
    }
    for (const char* burti : {"TFFF", "TTFT"}) {
        SCOPED_TRACE(burti);
        Galvenais(QStringLiteral("SKATITAJS"), VisasTiesibas(QString::fromLatin1(burti)));
        // Taken once the user's main form is up but before the register opens, so the comparison
        // covers opening it, clicking a row and changing the page, and not the start of the
        // program.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        TIzrakstisana* r = atvert();
        ASSERT_TRUE(r);
        EXPECT_TRUE(testlib::disabledPopupCommands(r->grdO_PRCOUT).contains(summari))
            << testlib::popupCommands(r->grdO_PRCOUT).join(u'|').toStdString();
        for (const QString& k : importi)
            EXPECT_TRUE(testlib::disabledCommands(r).contains(k)) << k.toStdString();
        // An empty list of differences means that the walk left the tables as they were.
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        delete r;
        forma.reset();
    }
}
