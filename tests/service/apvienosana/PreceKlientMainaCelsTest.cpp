/*
 * Drives one window of the application the way a clerk would, then checks the result with SQL
 * counts on the same database. A test first reads or inserts the rows it needs, opens the window
 * from the menu, and queues what the next dialog or question should receive before pressing the
 * button that opens it. The fixture's helpers share the connection from c() and the klerks object,
 * which also records the messages shown. Expected totals are taken before a merge or deletion,
 * because afterwards the source rows may have moved or gone.
 */
#include "common/data/DarbaSledzene.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "service/apvienosana/AltasePecParamForm.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/apvienosana/PreceKlientMainaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The menu path handed to Atvert in each test; both captions must match the application's menu
// text exactly, accents included.
const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Preču, klientu, nodaļu, banku maiņa")};

// Adds database shortcuts and the two awkward mouse gestures, the goods picker and the tab click,
// to the base fixture, so the tests read as a sequence of clerk actions.
class PreceKlientMainaCels : public KlerkaDiena {
protected:
    // For queries that yield one integer, either a count or a row key. Values are spliced into the
    // text with arg(), which suits the integers and formatted dates passed here; free text such as
    // a name would need binding, as in jauna.
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    // Commits each statement by itself, so set-up made through it is already stored when the
    // window's next action runs.
    void sql(const QString& s) {
        db::SaveScope save(c());
        db::Query(c(), s).exec();
        save.commit();
    }
    // A table name cannot be a bound parameter, so it is spliced in and should stay a literal from
    // the test. TRIM removes padding, since the result is compared for equality with texts on
    // screen.
    QString nosaukums(const char* tabula, int k) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT TRIM(GNOS) FROM %1 WHERE ISN = %2")
                                            .arg(QString::fromLatin1(tabula))
                                            .arg(k));
    }
    // Inserts a goods item and returns its key. The one text serves as both name and article, and
    // the group is the lowest key above 1: without a group, the inner join in IzveletPreci would
    // find no row for the item.
    int jauna(const QString& nos) {
        db::SaveScope save(c());
        db::Query q(c(),
                    QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES (:G, :G, (SELECT "
                                   "MIN(ISN) FROM N_PRGRUP WHERE ISN > 1)) RETURNING ISN"));
        q.setParams({{"G", nos}});
        q.exec();
        const int k = q.field(0).asInt();
        save.commit();
        return k;
    }
    // The goods window as a picker: the clerk clicks the item's group in the tree, then double-clicks
    // the item in the list.
    void IzveletPreci(int prece) {
        // Both names are looked up now and captured by value, because the lambda runs only when a
        // later button press opens the dialog, after this function has returned. Call this before
        // that press, never after it.
        const QString grupa = db::scalar<QString>(
            c(),
            QStringLiteral("SELECT TRIM(G.GNOS) FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA WHERE "
                           "K.ISN = %1")
                .arg(prece));
        const QString nos = nosaukums("N_KLPREC", prece);
        klerks.inDialog([grupa, nos](testlib::Window& d) {
            auto* koks = d.widget()->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            // An ASSERT inside the lambda leaves only the lambda; the test goes on after the
            // press, so one failed pick can bring further failures behind it.
            ASSERT_TRUE(koks);
            // An item under a collapsed parent has no visible rectangle to click, so the tree is
            // opened first.
            koks->expandAll();
            // Searches all levels for the exact caption; if two groups share a name, the first one
            // found is clicked.
            const QList<QTreeWidgetItem*> m = koks->findItems(grupa, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(m.isEmpty()) << grupa.toStdString();
            // visualItemRect is in viewport coordinates, so the item must be scrolled into view
            // before its centre is a valid place to click.
            koks->scrollToItem(m.first());
            QTest::mouseClick(koks->viewport(), Qt::LeftButton, {}, koks->visualItemRect(m.first()).center());
            // Lets pending events run, so the list has a chance to follow the clicked group before
            // the row is looked for.
            QApplication::processEvents();
            const int r = d.findRow(nos);
            ASSERT_GE(r, 0) << nos.toStdString();
            d.doubleClickRow(r);
        });
    }
    // Clicks the tab itself rather than setting the index. Pages count from 0: goods 0, clients 1,
    // departments 2, banks 3, deletion 4.
    static void Lapa(TPreceKlientMaina* w, int i) {
        QTabBar* b = w->Lappuses->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(i).center());
        QApplication::processEvents();
    }
};

} // namespace

// The clerk merges one goods item into another with the two pickers, after the checks each name what is
// missing; then a client into another on the clients' page. Every line of the source is then the
// target's, and the source is gone where the delete box was ticked.
TEST_F(PreceKlientMainaCels, MergesAGoodsItemAndAClientChosenWithThePickers) {
    // The source is the item with the most lines and the target, below, another with the fewest,
    // so the move is a large one. Key 1 is kept out of both.
    const int s = skaits(QStringLiteral(
        "SELECT FIRST 1 ISPRECE FROM O_PRCOUT WHERE ISPRECE > 1 GROUP BY ISPRECE ORDER BY COUNT(*) DESC"));
    const int t = skaits(QStringLiteral("SELECT FIRST 1 ISPRECE FROM O_PRCOUT WHERE ISPRECE > 1 AND ISPRECE "
                                        "<> %1 GROUP BY ISPRECE ORDER BY COUNT(*)")
                             .arg(s));
    // Lines of both goods together: with 40 on the source and 2 on the target, the target must
    // hold 42 after the merge.
    const int rindas =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE IN (%1, %2)").arg(s).arg(t));
    auto* w = Atvert<TPreceKlientMaina>(kIzvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window k = klerks.on(w);
    // The first of three refusals provoked in turn: nothing chosen, then a source without a
    // target, then the same item on both sides. The messages are compared together further down.
    k.press(QStringLiteral("btMainitZovade"));
    IzveletPreci(s);
    k.press(QStringLiteral("btPreceNo"));
    EXPECT_EQ(k.text(QStringLiteral("shPreceNo")), nosaukums("N_KLPREC", s));
    k.press(QStringLiteral("btMainitZovade"));
    // The source is deliberately picked as its own target here; picking t afterwards replaces it.
    IzveletPreci(s);
    k.press(QStringLiteral("btPreceUz"));
    k.press(QStringLiteral("btMainitZovade"));
    IzveletPreci(t);
    k.press(QStringLiteral("btPreceUz"));
    k.tick(QStringLiteral("chkDzesPreci"), true);
    // the merge names both goods and the stock it moves, and No merges nothing
    const double atlikums = db::scalar<double>(
        c(), QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(s),
        {});
    // The three-argument arg() fills all places in one pass, so a percent sign in a goods name
    // cannot be taken for a place marker.
    const QString jautajums =
        QStringLiteral("Prece \"%1\" tiks apvienota ar preci \"%2\", tās atlikums %3 "
                       "pāries uz to.\nVai veikt apvienošanu ?")
            .arg(nosaukums("N_KLPREC", s), nosaukums("N_KLPREC", t), core::shortestText(atlikums));
    // The answer has to be queued before the press, since the question appears while the press is
    // being handled.
    klerks.answer(ui::No);
    k.press(QStringLiteral("btMainitZovade"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(s)), 1);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btMainitZovade"));
    // Compares the whole record, so an extra or missing message fails too: three refusals, the
    // question once for No and once for Yes, then the completion message.
    EXPECT_EQ(klerks.shown(), (QStringList{QStringLiteral("Nav izvēlēta prece no kuras mainīt !!!"),
                                           QStringLiteral("Nav izvēlēta prece uz kuru mainīt !!!"),
                                           QStringLiteral("Absas zovade nedrīkst būt vienādas !!!"),
                                           jautajums, jautajums, QStringLiteral("Process pabeigts")}));
    EXPECT_NE(atlikums, 0); // the goods chosen has stock, so the question names a real figure
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = %1").arg(t)), rindas);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(s)), 0);

    Lapa(w, 1);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    const int ks = skaits(QStringLiteral(
        "SELECT FIRST 1 ISKLIENT FROM O_PAVOUT WHERE ISKLIENT > 1 GROUP BY ISKLIENT ORDER BY COUNT(*) DESC"));
    const int kt = skaits(QStringLiteral("SELECT FIRST 1 ISKLIENT FROM O_PAVOUT WHERE ISKLIENT > 1 AND "
                                         "ISKLIENT <> %1 GROUP BY ISKLIENT ORDER BY COUNT(*)")
                              .arg(ks));
    const int pav =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISKLIENT IN (%1, %2)").arg(ks).arg(kt));
    // Like IzveletPreci, this is set up ahead of the button that opens the picker.
    klerks.pick(nosaukums("N_KLIENT", ks));
    k.press(QStringLiteral("btKlientsNo"));
    klerks.pick(nosaukums("N_KLIENT", kt));
    k.press(QStringLiteral("btKlientsUz"));
    // the merge asks first, and names an opening balance that goes with the client
    sql(QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = 55.98 WHERE ISN = %1").arg(ks));
    // The balance was stored after both clients were picked, so the question can show 55.98 only
    // if the window reads it when the merge is pressed.
    klerks.answer(ui::No);
    k.press(QStringLiteral("btMainitKlientus"));
    // Only the last message is compared, because the record still holds those from the goods page.
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Klienta, no kura mainīt, sākuma atlikums 55.98 tiks pieskaitīts klientam, uz "
                             "kuru mainīt.\nKlients \"%1\" tiks apvienots ar klientu \"%2\".\nVai veikt "
                             "apvienošanu ?")
                  .arg(nosaukums("N_KLIENT", ks), nosaukums("N_KLIENT", kt)));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISKLIENT = %1").arg(ks)),
              pav - skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISKLIENT = %1").arg(kt)));
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btMainitKlientus"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"));
    // The target now holds the lines of both clients, the total counted before the merge.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISKLIENT = %1").arg(kt)), pav);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = %1").arg(ks)), 1); // kept
}

// The goods without movement, marked in their list, merge into the target after the question with
// their number; nothing marked says so; No merges nothing.
TEST_F(PreceKlientMainaCels, MergesTheGoodsMarkedInTheListWithoutMovement) {
    DemoDiena();
    // New goods, so the rows added below are the ones this test has to follow.
    const int a = jauna(QStringLiteral("Bez kustības A")), b = jauna(QStringLiteral("Bez kustības B"));
    const int t = jauna(QStringLiteral("Paliek"));
    for (int p : {a, b})
        sql(QStringLiteral(
                "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, 2, 'F', 0)")
                .arg(p));
    // A traceable reference: it must still belong to a after No and belong to t after Yes.
    sql(QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA) VALUES (%1, 2)").arg(a));
    auto* w = Atvert<TPreceKlientMaina>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    // Only the target is picked; the sources are to come from the marked list instead of the
    // source picker.
    IzveletPreci(t);
    k.press(QStringLiteral("btPreceUz"));
    // The first visit closes the list with nothing marked, which must lead to the refusal about no
    // selected goods, not the one about a missing source.
    klerks.inDialog([](testlib::Window& d) { d.press(QStringLiteral("btClose")); });
    k.press(QStringLiteral("btAtlasePecParam"));
    k.press(QStringLiteral("btMainitZovade"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav atlasītas zovade, kuras apvienot !!!"));
    QStringList redzamas;
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        for (const QString& n : {QStringLiteral("Bez kustības A"), QStringLiteral("Bez kustības B")}) {
            const int r = d.findRow(n, QStringLiteral("grdZovade"));
            // A failure here leaves the lambda before btClose is pressed.
            ASSERT_GE(r, 0);
            d.markRow(r, QStringLiteral("grdZovade"));
        }
        d.press(QStringLiteral("btClose"));
    });
    k.press(QStringLiteral("btAtlasePecParam"));
    klerks.answer(ui::No);
    k.press(QStringLiteral("btMainitZovade"));
    // Only the end of the question is checked: the number in brackets must be 2, for the two
    // marked goods.
    EXPECT_TRUE(klerks.shown().last().endsWith(QStringLiteral("(2)")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = %1").arg(a)), 1);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btMainitZovade"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = %1").arg(t)), 1);
    // the current stock as its rebuild has it: no row per merged item
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE IN (%1, %2)").arg(a).arg(b)), 0);
    // The target may have one stock row or none; two would mean the rows of a and b were carried
    // over separately.
    EXPECT_LE(skaits(QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(t)), 1);
}

// The deletion page: No deletes nothing; Yes takes the goods nothing refers to and keeps the others,
// the orders before the cut day go and those of the day stay.
TEST_F(PreceKlientMainaCels, TheDeletionPageAsksAndDeletesOnlyTheEmpty) {
    // Guarantees at least one item that nothing refers to, whatever the data already holds.
    const int tukss = jauna(QStringLiteral("Tukša prece"));
    const int preces = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    auto* w = Atvert<TPreceKlientMaina>(kIzvelne);
    ASSERT_TRUE(w);
    Lapa(w, 4);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    testlib::Window k = klerks.on(w);
    klerks.answer(ui::No);
    k.press(QStringLiteral("btDzestZovade"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")), preces);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btDzestZovade"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Zovade, kuras varēja, tika izdzēstas"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(tukss)), 0);
    // every goods item still there is referred to by something
    EXPECT_EQ(Neatsauktie(c(), ApvienosanasVeids::Prece), std::vector<int>());
    // An emptied table would also pass the check above, so this makes sure that goods in use
    // survived.
    EXPECT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")), 10);

    // The cut is the latest day with an order; date() drops the time, so all orders of that day
    // fall on the side that stays.
    const QDate diena = db::scalar<QDateTime>(c(), QStringLiteral("SELECT MAX(DATUMS) FROM O_PASPAV")).date();
    const int dienas = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE DATUMS >= '%1'")
                                  .arg(diena.toString(QStringLiteral("dd.MM.yyyy"))));
    // Without an older order the deletion would have nothing to remove and the count below would
    // prove nothing.
    ASSERT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), dienas);
    w->dtPasutDatNo->setDate(diena);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btDzestPasutijumus"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")), dienas);
    // Order lines must go together with their orders, leaving none that point to a missing one.
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV NOT IN (SELECT ISN FROM O_PASPAV)")),
              0);
}

// "Atlase" with nothing chosen in the window's own selection says so; the page's pop-up menu merges the
// goods sharing a second article into the one with the highest sale price, after the question.
TEST_F(PreceKlientMainaCels, AnEmptySelectionAndTheSecondArticleMerge) {
    // Clears the second article everywhere, so the two goods given Q7 below are the only ones
    // sharing one.
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = NULL"));
    const int a = jauna(QStringLiteral("Otrais A")), b = jauna(QStringLiteral("Otrais B"));
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'Q7', PARDCENA1 = 2 WHERE ISN = %1").arg(a));
    // Price 3 against 2 makes b the item that must remain, and a the one merged into it.
    sql(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'Q7', PARDCENA1 = 3 WHERE ISN = %1").arg(b));
    sql(QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA) VALUES (%1, 2)").arg(a));
    auto* w = Atvert<TPreceKlientMaina>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    IzveletPreci(b);
    k.press(QStringLiteral("btPreceUz"));
    klerks.inDialog([](testlib::Window& d) { d.widget()->close(); });
    k.press(QStringLiteral("btAtlase"));
    k.press(QStringLiteral("btMainitZovade"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav atlasītas zovade, kuras apvienot !!!"));
    // After the refusal the focus must be on the button that opens the selection.
    EXPECT_EQ(w->focusWidget(), w->btAtlase);

    // The same delete box governs the pop-up merge: a has to be gone at the end.
    k.tick(QStringLiteral("chkDzesPreci"), true);
    klerks.answer(ui::Yes);
    testlib::choosePopup(w->Lappuses->widget(0), QStringLiteral("Apvienot ar vienādiem 2. artikuliem"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISPRECE = %1").arg(b)), 1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(a)), 0);
}

// While a data reduction is unfinished a merge is refused before its question, on one pair and on the
// second articles alike, and nothing merges.
TEST_F(PreceKlientMainaCels, AnUnfinishedReductionRefusesTheMergeBeforeItsQuestion) {
    const int a = jauna(QStringLiteral("Pirmā")), b = jauna(QStringLiteral("Otrā"));
    // MATCHING (VEIDS) overwrites an existing row of this kind instead of adding a second one.
    sql(QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, NEPABEIGTS) VALUES "
                       "('DATU_ATTIRISANA', 'Datu attīrīšana uz 01.01.2026', 1) MATCHING (VEIDS)"));
    auto* w = Atvert<TPreceKlientMaina>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    // A complete pair of different goods is chosen, so neither a missing nor an equal item can be
    // the reason for the refusal.
    IzveletPreci(a);
    k.press(QStringLiteral("btPreceNo"));
    IzveletPreci(b);
    k.press(QStringLiteral("btPreceUz"));
    k.press(QStringLiteral("btMainitZovade"));
    testlib::choosePopup(w->Lappuses->widget(0), QStringLiteral("Apvienot ar vienādiem 2. artikuliem"));
    const QString atteikums = NepabeigtaAttirisanaTeksts(QStringLiteral("Datu attīrīšana uz 01.01.2026"));
    // The expected text comes from the application's own function, so its beginning is also
    // checked against a literal.
    EXPECT_TRUE(atteikums.startsWith(QStringLiteral("Datu attīrīšana uz 01.01.2026 netika pabeigta")));
    // Exactly two messages, one per route; a question asked before either refusal would show up
    // here as an extra entry.
    EXPECT_EQ(klerks.shown(), (QStringList{atteikums, atteikums}));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN IN (%1, %2)").arg(a).arg(b)), 2);
}

// The departments' and banks' pages: each merge through its pickers moves the references and, with its
// box ticked, deletes the source; the system row as the source is refused.
TEST_F(PreceKlientMainaCels, MergesADepartmentAndABank) {
    const int n1 = skaits(QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
    const int n2 = skaits(QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > %1").arg(n1));
    // Documents of both departments together, which must all belong to n2 after the merge.
    const int dok =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISNODALA IN (%1, %2)").arg(n1).arg(n2));
    {
        db::SaveScope s(c());
        db::Query(c(), QStringLiteral("INSERT INTO N_BANKA (GNOS) VALUES ('Banka Viens')")).exec();
        db::Query(c(), QStringLiteral("INSERT INTO N_BANKA (GNOS) VALUES ('Banka Divi')")).exec();
        s.commit();
    }
    const int b1 = skaits(QStringLiteral("SELECT ISN FROM N_BANKA WHERE GNOS = 'Banka Viens'"));
    const int b2 = skaits(QStringLiteral("SELECT ISN FROM N_BANKA WHERE GNOS = 'Banka Divi'"));
    // Three clients are pointed at the first bank; the second is new and has none, so it must end
    // with exactly 3.
    sql(QStringLiteral(
            "UPDATE N_KLIENT SET ISBANKA = %1 WHERE ISN IN (SELECT FIRST 3 ISN FROM N_KLIENT WHERE ISN > 1)")
            .arg(b1));
    auto* w = Atvert<TPreceKlientMaina>(kIzvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    Lapa(w, 2);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    klerks.pick(nosaukums("N_DEPART", n1));
    k.press(QStringLiteral("btNodalaNo"));
    klerks.pick(nosaukums("N_DEPART", n2));
    k.press(QStringLiteral("btNodalaUz"));
    k.tick(QStringLiteral("chkDzesNodalu"), true);
    k.press(QStringLiteral("btNodalasMaina"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISNODALA = %1").arg(n2)), dok);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE ISN = %1").arg(n1)), 0);

    Lapa(w, 3);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    klerks.pick(QStringLiteral("Banka Viens"));
    k.press(QStringLiteral("btBankaNo"));
    // Pressed with only the source chosen, to get the refusal for a missing target; the source
    // stays chosen for the real merge that follows.
    k.press(QStringLiteral("btBankaMaina"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēta banka uz kuru mainīt !!!"));
    klerks.pick(QStringLiteral("Banka Divi"));
    k.press(QStringLiteral("btBankaUz"));
    k.press(QStringLiteral("btBankaMaina"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISBANKA = %1").arg(b2)), 3);
    // The delete box was not ticked on this page, so the source bank stays although its clients
    // have moved.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_BANKA WHERE ISN = %1").arg(b1)), 1);
}
