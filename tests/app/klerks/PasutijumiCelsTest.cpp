#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QAction>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The orders register as a new user meets it on the demonstration firm: opened from the menu with its
// orders listed, filtered, sorted by a title, its page commands grey on a single page, and an order's
// lines shown.
TEST_F(KlerkaDiena, OrdersRegisterOpenFilterSortPageAndLines) {
    const QDate d = QDate::currentDate();
    const auto pasutijums = [this, d](const QString& nr, int klients, int dienas) {
        return int(db::insertReturning(
            c(),
            "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
            "ISAPMAKSVEIDS, "
            "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES (:NR, :D, :D, :K, 2, 2, 1, 2, 'F', 0) RETURNING ISN",
            {{"NR", nr}, {"D", d.addDays(-dienas)}, {"K", klients}}));
    };
    const int p1 = pasutijums("P-100", 2, 2);
    pasutijums("P-20", 3, 1);
    pasutijums("P-3", 2, 0);
    for (int prece : {2, 7})
        db::insertReturning(
            c(),
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
            "ATLAIDE, NODOKLIS) VALUES (:H, :P, 3, 3, 0, 1.5, 0, 21) RETURNING ISN",
            {{"H", p1}, {"P", prece}});
    c().shared().commitRetaining();

    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // these three and the demo firm's orders: the buyers' "1" and "2", the bakery's summary "4"
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 6);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    klerks.inDialog([](testlib::Window& f) {
        f.type(QStringLiteral("NrPavadz"), QStringLiteral("P-20"));
        f.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 1);
    klerks.inDialog([](testlib::Window& f) {
        f.type(QStringLiteral("NrPavadz"), QString());
        f.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("Atlasīt"));
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 6);

    // the number title sorts by value, not as text
    QHeaderView* h = r->grdO_PASPAV->horizontalHeader();
    const int nr = h->logicalIndex(4);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(nr) + h->sectionSize(nr) / 2, h->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(w.cell(0, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")),
              QStringLiteral("1"));
    // the demo's plain numbers first, then the lettered ones by their value
    EXPECT_EQ(w.cell(2, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")),
              QStringLiteral("4"));
    EXPECT_EQ(w.cell(3, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")),
              QStringLiteral("P-3"));
    EXPECT_EQ(w.cell(5, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")),
              QStringLiteral("P-100"));

    // one page holds them all: there is no next one to go to
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Nākošie")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Iepriekšējie")));

    w.clickRow(5, QStringLiteral("grdO_PASPAV"));
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(r->PasutijumaISN, p1);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPRC")), 2);
    EXPECT_FALSE(w.text(QStringLiteral("EdArtikuls")).isEmpty());
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    EXPECT_EQ(klerks.shown(), QStringList());
}

// A new order typed in as a clerk does: "Jauns", its number, the client's code, "Saglabāt"; then the
// discount changed through "Labot", and the order deleted after the question.
TEST_F(KlerkaDiena, OrdersNewHeaderEditAndDelete) {
    // a code finds a client of a client group
    db::Query(c(), "UPDATE N_KLIENT SET ISKLGRUPA = (SELECT MIN(ISN) FROM N_KLGRUP) WHERE ISN = 2").exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Klients")));

    w.press(QStringLiteral("BtNew"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Klients")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Jauns")));
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("1200"));
    EXPECT_EQ(r->TekPZNr, 1201);
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("PC"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const int isn = db::scalar<int>(c(), "SELECT MAX(ISN) FROM O_PASPAV WHERE NR_PAVADZ = '1200'");
    ASSERT_GT(isn, 0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISKLIENT FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), 2);
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT DAT_PIEGADE FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}),
              QDate::currentDate().addDays(1));
    // a new header goes on to its lines
    EXPECT_EQ(r->PavadzimesPage->currentWidget(), r->Zovade);

    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    w.press(QStringLiteral("BtEdit"));
    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("-5"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<double>(c(), "SELECT PIECENOJ FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), -5);
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), 0);
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE ISN_BAZE = :H AND BAZE = 'O_PASPAV'",
                              {{"H", isn}}),
              3);
}

// The client chosen after the clerk typed a discount, by his code or with "Klients", leaves that
// discount; an order whose discount was not typed takes the client's, also when it is edited again
// after a typed one was saved.
TEST_F(KlerkaDiena, OrdersClientChosenAfterATypedDiscountKeepsIt) {
    // a code finds a client of a client group
    db::Query(c(),
              "UPDATE N_KLIENT SET ATLAIDE = 7.5, ISKLGRUPA = (SELECT MIN(ISN) FROM N_KLGRUP) WHERE ISN = 2")
        .exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    // the orders are all the same client's of one day: each save after the first asks and is let through
    const QString vel =
        QStringLiteral("Uz šo klientu jau saņemt pasūtījums.\n Vai vēlaties saņemt vēlreiz ?");
    const auto saglabat = [&](bool otrs) {
        const qsizetype no = klerks.shown().size();
        if (otrs) klerks.answer(ui::Yes);
        w.press(QStringLiteral("BtSave"));
        EXPECT_EQ(klerks.shown().mid(no), otrs ? QStringList{vel} : QStringList());
    };
    const auto atlaide = [this](const char* nr) {
        return db::scalar<double>(c(), "SELECT PIECENOJ FROM O_PASPAV WHERE NR_PAVADZ = :NR",
                                  {{"NR", QString::fromLatin1(nr)}});
    };
    struct Gadijums {
        const char* nr;
        const char* ierakstita; // what the clerk typed before choosing; nullptr: nothing
        bool arPogu;            // chosen with "Klients" rather than by code
        double sagaidama;
    } gadijumi[] = {{"1305", "", false, 7.5},
                    {"1302", nullptr, false, 7.5},
                    {"1304", nullptr, true, 7.5},
                    {"1303", "-2", true, -2},
                    {"1301", "4", false, 4}};
    for (const Gadijums& k : gadijumi) {
        SCOPED_TRACE(k.nr);
        QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
        QApplication::processEvents();
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("NR_PAVADZ"), QString::fromLatin1(k.nr));
        if (k.ierakstita) {
            // "" is a discount typed and wiped again: no discount of the clerk's
            if (!*k.ierakstita) w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("9"));
            w.type(QStringLiteral("pzPIECENOJ"), QString::fromLatin1(k.ierakstita));
        }
        if (k.arPogu) {
            klerks.pick(QStringLiteral("SIA Piena Ceļš"));
            w.press(QStringLiteral("Klients"));
        } else
            w.type(QStringLiteral("ShIdKods"), QStringLiteral("PC"));
        EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
        saglabat(&k != gadijumi);
        EXPECT_EQ(atlaide(k.nr), k.sagaidama) << "the discount saved with the client chosen";
    }

    // the discount typed last was that order's: edited again, the client chosen anew proposes his
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    KliksUzRindas(w, QStringLiteral("1301"), QStringLiteral("grdO_PASPAV"));
    w.press(QStringLiteral("BtEdit"));
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("PC"));
    saglabat(true);
    EXPECT_EQ(atlaide("1301"), 7.5) << "the discount after the client was chosen again on edit";
}

// Ctrl+F6: the department picked first gives its own number and series; the agent chosen with its
// button; a paid order refuses to be deleted.
TEST_F(KlerkaDiena, OrdersDepartmentNumberedOrderAndPickers) {
    db::Query(c(), "UPDATE N_DEPART SET PASUTPZNR_1 = ' 41 ', PASUTPZSERIJA_1 = 'RG' WHERE ISN = 3").exec();
    db::Query(c(), "UPDATE N_KLIENT SET ISKLGRUPA = 1 WHERE ISN = 2").exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);

    klerks.pick(QStringLiteral("Veikals Centrs"));
    QTest::keyClick(r, Qt::Key_F6, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.text(QStringLiteral("NR_PAVADZ")), QStringLiteral("41"));
    EXPECT_EQ(w.text(QStringLiteral("PZ_SERIJA")), QStringLiteral("RG"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs"));
    // the department's number moved on at once
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PASUTPZNR_1 FROM N_DEPART WHERE ISN = 3"),
              QStringLiteral("42"));

    w.type(QStringLiteral("ShIdKods"), QStringLiteral("PC"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
    klerks.pick(QStringLiteral("Ēriks Ozols"));
    w.press(QStringLiteral("BtAgents"));
    EXPECT_EQ(w.text(QStringLiteral("shAgents")), QStringLiteral("Ēriks Ozols"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    db::Query q(c(), "SELECT ISNODALA, ISAGENTS, PZ_SERIJA, ISKLIENT FROM O_PASPAV WHERE NR_PAVADZ = '41'");
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asInt(), 3);
    EXPECT_EQ(q.field(1).asInt(), 3);
    EXPECT_EQ(q.field(2).asString(), QStringLiteral("RG"));
    EXPECT_EQ(q.field(3).asInt(), 2);
    const int isn = db::scalar<int>(c(), "SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = '41'");
    q.close();

    db::Query(c(), "UPDATE O_PASPAV SET APMAKS_SUM = 0.01 WHERE NR_PAVADZ = '41'").exec();
    c().shared().commitRetaining();
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Pasūtījums Nr41 ir apmaksāts. Ar apmaksu dzēst nedrīkst !!!"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), 1);
}

// The header's Enter walk and the date fields handing their values over when left.
TEST_F(KlerkaDiena, OrdersHeaderEnterWalkAndDates) {
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    for (const auto& [no, uz] :
         {std::pair{"edDatums", "NR_PAVADZ"}, std::pair{"NR_PAVADZ", "ShIdKods"},
          std::pair{"dtDatPiegade", "APM_LIDZ"}, std::pair{"KOMENTARS", "NR_PAVADZ"}}) {
        w.enter(QString::fromLatin1(no));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(uz)) << no;
    }
    // the kit types whole texts badly into sectioned pickers (Tab walks their sections): the value is
    // set in the focused picker, which is then left by a click into the number field
    const auto ievadit = [r](QDateTimeEdit* e, const QDateTime& v) {
        e->setFocus(Qt::MouseFocusReason);
        e->setDateTime(v);
        QTest::mouseClick(r->NR_PAVADZ, Qt::LeftButton);
        r->NR_PAVADZ->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    };
    ievadit(r->edDatums, QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    ievadit(r->dtDatPiegade, QDateTime(QDate(2025, 3, 7), QTime(0, 0)));
    ievadit(r->dtDatPiegadeTime, QDateTime(QDate(2000, 1, 1), QTime(14, 30)));
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    EXPECT_EQ(g.field(u"DATUMS").asDateTime(), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    EXPECT_EQ(g.field(u"DAT_PIEGADE").asDateTime(), QDateTime(QDate(2025, 3, 7), QTime(14, 30)));

    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
}

// The marked orders without an agent dealt to the two agents ticked in the agent choice, fewest lines
// first.
TEST_F(KlerkaDiena, OrdersDealtToAgentsForPicking) {
    const auto pasutijums = [this](const QString& nr, int rindas) {
        const int h = int(
            db::insertReturning(c(),
                                "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, "
                                "ISAPMAKSVEIDS, PIEGADPIRCEJS, "
                                "NELEGALIZ, ATKR_FLAG) VALUES (:NR, :D, 2, 2, 1, 1, 1, 'F', 0) RETURNING ISN",
                                {{"NR", nr}, {"D", QDate::currentDate()}}));
        for (int i = 0; i < rindas; ++i)
            db::insertReturning(
                c(),
                "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, 2, 1, "
                "1, 21) RETURNING ISN",
                {{"H", h}});
        return h;
    };
    const int a = pasutijums("A", 3), b = pasutijums("B", 1), d = pasutijums("D", 2);
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // the item of the list's context menu
    const auto sadalit = [r] {
        QAction* a = r->Komanda(QStringLiteral("SadalitAgentiem"));
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        QApplication::processEvents();
    };
    sadalit();
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Nav iezīmēti pasūtījumi, kurus sadalīt pa aģentiem !!!"));
    for (int i = 0; i < w.rows(QStringLiteral("grdO_PASPAV")); ++i)
        r->grdO_PASPAV->markRow(i);
    klerks.inDialog([](testlib::Window& f) {
        auto* l = f.widget()->findChild<QListWidget*>(QStringLiteral("chkAtlasaAgenti"));
        ASSERT_TRUE(l);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().contains(QStringLiteral("Anna")) ||
                l->item(i)->text().contains(QStringLiteral("Ēriks")))
                l->item(i)->setCheckState(Qt::Checked);
        f.press(QStringLiteral("btSave"));
    });
    sadalit();
    const auto agents = [this](int h) {
        return db::scalar<int>(c(), "SELECT ISAGENTS FROM O_PASPAV WHERE ISN = :H", {{"H", h}});
    };
    // 1, 2 and 3 lines: Anna, Ēriks, Anna
    EXPECT_EQ(agents(b), 2);
    EXPECT_EQ(agents(d), 3);
    EXPECT_EQ(agents(a), 2);
}

// An order's lines as a clerk enters them: "Jauns", the article, the quantity, "Saglabāt" (the next line
// starts at once), the quantity in boxes, a marked line deleted after the question; the totals follow
// the lines; then the order paid with Ctrl+A in the payment dialog.
TEST_F(KlerkaDiena, OrdersLinesEnteredDeletedAndOrderPaid) {
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, PIECENOJ) VALUES ('L-1', :D, :D, 2, 2, 2, 1, 1, 'F', 0, 0) "
        "RETURNING ISN",
        {{"D", QDate::currentDate()}}));
    db::Query(c(), "UPDATE N_KLPREC SET SKKASTE = 6 WHERE ISN = 7").exec();
    c().shared().commitRetaining();
    const QString art2 = db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 2").trimmed();
    const QString art7 = db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 7").trimmed();
    ASSERT_FALSE(art2.isEmpty());
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("L-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(r->PasutijumaISN, h);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_EQ(w.text(QStringLiteral("shKopa")), QStringLiteral("      0.00"));

    w.press(QStringLiteral("BtNewPR"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Dzēst")));
    w.type(QStringLiteral("EdArtikuls"), art2);
    EXPECT_FALSE(w.text(QStringLiteral("shPrece")).isEmpty());
    // with "Pēc daudzuma ievadā ENTER - uzreiz saglabāt" Enter in the quantity saves the line
    r->CenuIzvele->setEditText(QStringLiteral("2.42"));
    r->Iestatijumi.ENTER_Saglabat = true;
    w.type(QStringLiteral("cmbDaudzums"), QStringLiteral("3"), false);
    w.enter(QStringLiteral("cmbDaudzums"));
    r->Iestatijumi.ENTER_Saglabat = false;
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}}), 1);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}}), 3);
    // the next new line has started
    EXPECT_EQ(PasutijumiDati->O_PRECE.state(), db::DataSet::State::Insert);

    // 2 boxes of 6 by the "kastēs" button, saved once converted; the line's own goods agent
    w.type(QStringLiteral("EdArtikuls"), art7);
    klerks.pick(QStringLiteral("Ēriks Ozols"));
    w.press(QStringLiteral("btPrecAgents"));
    EXPECT_EQ(w.text(QStringLiteral("shPrecAgents")), QStringLiteral("Ēriks Ozols"));
    w.type(QStringLiteral("cmbDaudzums"), QStringLiteral("2"));
    w.press(QStringLiteral("btKastes"));
    r->CenuIzvele->setEditText(QStringLiteral("1"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(),
                                        "SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV = :H AND ISPRECE = 7",
                                        {{"H", h}}),
                     12);
    const QString kopa = db::scalar<QString>(
        *z->tdb.connect(), "SELECT CAST(KOPSUMMA AS NUMERIC(15,2)) FROM O_PASPAV WHERE ISN = :H", {{"H", h}});
    EXPECT_EQ(w.text(QStringLiteral("shKopa")).trimmed(), kopa);

    // into the grid: the unsaved line goes; with nothing marked the current line is deleted after the
    // question (marked lines: TekosaRindaCelsTest)
    r->grdO_PASPRC->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPRC")), 2);
    // the quick search finds a line by its article on Enter
    w.type(QStringLiteral("shMeklet"), art7, false);
    w.enter(QStringLiteral("shMeklet"));
    EXPECT_EQ(PasutijumiDati->O_PRECE.field(u"ISPRECE").asInt(), 7);
    ASSERT_TRUE(r->grdO_PASPRC->markedKeys().empty());
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDeletePR"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", h}}), 1);
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H AND ISPRECE = 7", {{"H", h}}),
        0);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PASPRC")), 1);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    // Ctrl+A on the order page: the dialog offers the unpaid rest, paid in one amount
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    const double rest = db::scalar<double>(
        c(), "SELECT KOPSUMMA - COALESCE(APMAKS_SUM, 0) FROM O_PASPAV WHERE ISN = :H", {{"H", h}});
    ASSERT_GT(rest, 0);
    QString piedavats;
    klerks.inDialog([&](testlib::Window& d) {
        piedavats = d.text(QStringLiteral("shSumma1"));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("btApmaksat"));
    });
    QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(piedavats.toDouble(), rest);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), "SELECT KOPSUMMA - APMAKS_SUM FROM O_PASPAV WHERE ISN = :H", {{"H", h}}), 0);
    // paid in full: the menu item now only says so
    ASSERT_TRUE(r->Komanda(QStringLiteral("Apmaksat"))->isEnabled());
    r->Komanda(QStringLiteral("Apmaksat"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pasūtījums jau ir apmaksāts !!!"))
        << klerks.dialogsRun().join("|").toStdString() << " " << klerks.shown().join("|").toStdString();
}

// The split-payment terms entered through "Dalīt.maks." on a header being edited and saved with it; the
// line's status and its ordered-from-supplier date taken from the goods page's fields.
TEST_F(KlerkaDiena, OrdersSplitPaymentTermsAndLineFields) {
    db::Query(c(), "UPDATE N_ISI2 SET PASPRCSTATUS = 'Jauns' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Gaida'")
        .exec();
    const int h = int(db::insertReturning(
        c(),
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, PIECENOJ) VALUES ('T-1', :D, :D, 2, 2, 2, 1, 1, 'F', 0, 0) "
        "RETURNING ISN",
        {{"D", QDate::currentDate()}}));
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.clickRow(w.findRow(QStringLiteral("T-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Dalīt.maks.")));

    // while only browsed the dialog shows the terms and changes nothing
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_FALSE(d.button(QStringLiteral("btPievienot"))->isEnabled());
        d.widget()->close();
    });
    w.press(QStringLiteral("btDalitMaks"));
    w.press(QStringLiteral("BtEdit"));
    klerks.inDialog([](testlib::Window& d) {
        auto* datums = d.widget()->findChild<QDateEdit*>(QStringLiteral("edDatums"));
        datums->setDate(QDate(2026, 1, 15));
        // the percentage fills the sum from the order's total (none yet); the clerk types the sum after
        d.type(QStringLiteral("edProcenti"), QStringLiteral("50"));
        EXPECT_EQ(d.text(QStringLiteral("edSumma")), QStringLiteral("0.00"));
        d.type(QStringLiteral("edSumma"), QStringLiteral("50.00"));
        d.type(QStringLiteral("edKomentars"), QStringLiteral("Avanss"));
        d.press(QStringLiteral("btPievienot"));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("btAizvert"));
    });
    w.press(QStringLiteral("btDalitMaks"));
    w.press(QStringLiteral("BtSave"));
    const QString termini =
        db::scalar<QString>(c(), "SELECT APMNOTTERMINI FROM O_PASPAV WHERE ISN = :H", {{"H", h}});
    EXPECT_EQ(termini, QStringLiteral("15.01.2026|     50.00|        50|") +
                           QStringLiteral("Avanss").leftJustified(50) + QLatin1Char('\n'));

    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(1).center());
    QApplication::processEvents();
    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"),
           db::scalar<QString>(c(), "SELECT ARTIKULS FROM N_KLPREC WHERE ISN = 2").trimmed());
    // with "Daudzums logs = Veids + daudzums veidā" the quantity is asked as kinds times quantity per kind
    r->Komanda(QStringLiteral("Opcija0"))->trigger();
    klerks.inDialog([](testlib::Window& d) {
        d.type(QStringLiteral("edVeiduSkaits"), QStringLiteral("2"));
        d.type(QStringLiteral("edDaudzumsVeida"), QStringLiteral("0.5"));
        d.press(QStringLiteral("btOK"));
    });
    r->EdArtikuls->setFocus(Qt::MouseFocusReason);
    r->cmbDaudzums->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(klerks.dialogsRun().last(), QStringLiteral("VeiduIevads"));
    EXPECT_EQ(w.text(QStringLiteral("shPiezimes")), QStringLiteral("VEIDU.SK=2|SK.VEIDĀ=0.5"));
    r->Komanda(QStringLiteral("Opcija0"))->trigger();
    w.select(QStringLiteral("cmbStatus"), QStringLiteral("Gaida"));
    r->dtPasutPiegadat->setFocus(Qt::MouseFocusReason);
    r->dtPasutPiegadat->setDate(QDate(2026, 2, 3));
    QTest::keyClick(r->dtPasutPiegadat, Qt::Key_Return);
    QApplication::processEvents();
    r->CenuIzvele->setEditText(QStringLiteral("1"));
    w.press(QStringLiteral("BtSavePR"));
    EXPECT_EQ(klerks.shown(), QStringList());
    db::Query q(c(),
                "SELECT STATUS, DAT_PASUTITS_PIEGADAT, DAUDZUMS, PIEZIMES FROM O_PASPRC WHERE ISPASPAV = :H");
    q.setParam(u"H", h);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asInt(), 1);
    EXPECT_EQ(q.field(1).asDate(), QDate(2026, 2, 3));
    EXPECT_EQ(q.field(2).asDouble(), 1);
    EXPECT_EQ(q.field(3).asString(), QStringLiteral("VEIDU.SK=2|SK.VEIDĀ=0.5"));
}

// On an empty list "Labot", "Dzēst" and "Kopēt" are grey; a new order's client,
// department and agent, picked with their buttons, show at once and stay shown while the clerk goes on
// typing (the window coming back to the front after each picker); once saved the order can be edited
// and deleted, and deleting the last one greys them again.
TEST_F(KlerkaDiena, OrdersPickedFieldsShowAtOnceAndCommandsFollowTheList) {
    // a firm that has taken no order yet: the demo's buyers' orders taken away
    for (const char* sql : {"DELETE FROM O_PASPRC", "DELETE FROM O_PASPAV"})
        db::Query(c(), QString::fromLatin1(sql)).exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 0);
    const QStringList rindasKomandas = {QStringLiteral("Kopēt"), QStringLiteral("Labot"),
                                        QStringLiteral("Dzēst")};
    for (const QString& k : rindasKomandas)
        EXPECT_TRUE(testlib::disabledCommands(r).contains(k)) << k.toStdString();
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));

    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("700"));
    const auto redzams = [&](const char* solis) {
        EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš")) << solis;
        EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs")) << solis;
        EXPECT_EQ(w.text(QStringLiteral("shAgents")), QStringLiteral("Ēriks Ozols")) << solis;
    };
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("Nodaļa"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs"));
    klerks.pick(QStringLiteral("SIA Piena Ceļš"));
    w.press(QStringLiteral("Klients"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs"));
    klerks.pick(QStringLiteral("Ēriks Ozols"));
    w.press(QStringLiteral("Aģents"));
    redzams("agent picked");
    w.type(QStringLiteral("KOMENTARS"), QStringLiteral("Zvanit pirms"));
    w.type(QStringLiteral("pzPIECENOJ"), QStringLiteral("-3"));
    redzams("typing on");
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    db::Query q(c(), "SELECT ISN, ISKLIENT, ISNODALA, ISAGENTS FROM O_PASPAV WHERE NR_PAVADZ = '700'");
    q.open();
    ASSERT_FALSE(q.eof());
    const int isn = q.field(0).asInt();
    EXPECT_EQ(q.field(1).asInt(), 2);
    EXPECT_EQ(q.field(2).asInt(), 3);
    EXPECT_EQ(q.field(3).asInt(), 3);
    q.close();

    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(0).center());
    QApplication::processEvents();
    redzams("saved");
    for (const QString& k : rindasKomandas)
        EXPECT_TRUE(testlib::enabledCommands(r).contains(k)) << k.toStdString();
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE ISN = :H", {{"H", isn}}), 0);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 0);
    for (const QString& k : rindasKomandas)
        EXPECT_TRUE(testlib::disabledCommands(r).contains(k)) << k.toStdString();
}

// A stray "Jauns" in the order's agent picker: the new agent's card closed unsaved leaves no agent
// (in the database or the tree) and the order keeps its agent; a card that is saved keeps its agent.
TEST_F(KlerkaDiena, OrdersAgentPickerNewCardClosedUnsaved) {
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int agenti = db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS");
    w.press(QStringLiteral("BtNew"));
    const QString agents = w.text(QStringLiteral("shAgents"));

    int mezgli = -1, mezgliPec = -1;
    klerks.inDialog([&](testlib::Window& d) {
        auto* koks = d.widget()->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        ASSERT_TRUE(koks);
        const auto skaits = [koks] {
            int n = 0;
            for (QTreeWidgetItemIterator it(koks); *it; ++it)
                ++n;
            return n;
        };
        mezgli = skaits();
        klerks.inDialog([](testlib::Window& karte) {
            karte.type(QStringLiteral("edGNOS"), QStringLiteral("Nejauss"));
            karte.press(QStringLiteral("Aizvērt"));
        });
        d.press(QStringLiteral("Jauns"));
        mezgliPec = skaits();
        d.press(QStringLiteral("Aizvērt"));
    });
    w.press(QStringLiteral("Aģents"));
    EXPECT_EQ(klerks.dialogsRun(),
              (QStringList{QStringLiteral("AgentiSar"), QStringLiteral("n_agentsEdit")}));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS"), agenti);
    EXPECT_EQ(mezgliPec, mezgli);
    EXPECT_EQ(w.text(QStringLiteral("shAgents")), agents);

    // the same card saved keeps the agent it made
    klerks.inDialog([&](testlib::Window& d) {
        klerks.inDialog([](testlib::Window& karte) {
            karte.type(QStringLiteral("edGNOS"), QStringLiteral("Anna Kalna"));
            karte.press(QStringLiteral("Saglabāt"));
        });
        d.press(QStringLiteral("Jauns"));
        d.press(QStringLiteral("Aizvērt"));
    });
    w.press(QStringLiteral("Aģents"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS"), agenti + 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS WHERE GNOS = 'Anna Kalniņa'"), 1);
    EXPECT_EQ(klerks.shown(), QStringList());
}

// With no order in the register none hands over a department: ordering from sales, chosen in the
// list's pop-up menu, waits for the clerk to pick one in its box and says so.
TEST_F(KlerkaDiena, OrderingFromSalesOnAnEmptyRegisterWaitsForADepartment) {
    for (const char* sql : {"DELETE FROM O_PASPRC", "DELETE FROM O_PASPAV"})
        db::Query(c(), QString::fromLatin1(sql)).exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    bool atverts = false;
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = dynamic_cast<TPasutPiegNoMinimuma*>(d.widget());
        ASSERT_TRUE(l);
        atverts = true;
        EXPECT_EQ(d.rows(QStringLiteral("grdPasPiegPrecSar")), 0);
        EXPECT_EQ(d.status(), QStringLiteral("Nav izvēlēta nodaļa: izvēlieties to lodziņā \"Nodaļa\""));
        EXPECT_TRUE(testlib::disabledCommands(l).contains(QStringLiteral("Uz pasūtījumu automātiski")));
        d.press(QStringLiteral("&Aizvērt"));
    });
    testlib::choosePopup(r->grdO_PASPAV, QStringLiteral("Pasūtījums piegādātājiem no realizācijas"));
    EXPECT_TRUE(atverts);
}

// The quantity-by-kind option is the firm's, kept for every workstation: a user who may only look at
// orders finds it grey and writes nothing through it; one who may edit orders can switch it.
TEST_F(KlerkaDiena, OrdersFirmOptionIsNotAViewersToSwitch) {
    const QString opcija = QStringLiteral("Daudzums logs = Veids + daudzums veidā");
    const auto skaits = [&] {
        return db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_ISI2'");
    };
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("17_TFFF"));
    auto* w = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(w);
    EXPECT_TRUE(testlib::disabledCommands(w).contains(opcija))
        << testlib::disabledCommands(w).join(", ").toStdString();
    w->Komanda(QStringLiteral("Opcija0"))->trigger();
    EXPECT_EQ(skaits(), 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT COALESCE(MAX(PAS_VEIDS_DAUDZ), '') FROM N_ISI2"), QString());
    delete w;

    forma.reset();
    auto* a = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(a);
    EXPECT_TRUE(testlib::enabledCommands(a).contains(opcija));
    a->Komanda(QStringLiteral("Opcija0"))->trigger();
    EXPECT_EQ(skaits(), 1);
}
