#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuEksports.h"
#include "documents/pasutijumi/PasutijumuSutisana.h"
#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/StandIn.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An order of today in department 2 by client 2 of the kind, with lines of (goods, quantity confirmed).
int pasutijums(db::Connection& c, const QString& nr, int veids,
               const std::vector<std::pair<int, double>>& rindas) {
    const int h = int(db::insertReturning(
        c,
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES (:NR, :D, :D, 2, 2, 2, 1, :V, 'F', 0) RETURNING ISN",
        {{"NR", nr}, {"D", QDate::currentDate()}, {"V", veids}}));
    for (const auto& [prece, daudz] : rindas)
        db::insertReturning(
            c,
            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, "
            "ATLAIDE, NODOKLIS) VALUES (:H, :P, :Q, :Q, 0, 1.5, 0, 21) RETURNING ISN",
            {{"H", h}, {"P", prece}, {"Q", daudz}});
    c.shared().commitRetaining();
    return h;
}

} // namespace

// Sales waybills from two marked buyers' orders as a clerk: the numbering dialog, the shortage window
// for goods the stock cannot cover, the list back on the last marked order; then a supplier order
// received on its delivery term and a return that refuses a second run.
TEST_F(KlerkaDiena, WaybillsFromOrders) {
    db::Query u(c(), "UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=2");
    u.exec();
    const int h1 = pasutijums(c(), "PZ-1", 2, {{2, 3}});
    const int h2 = pasutijums(c(), "PZ-2", 2, {{2, 1}, {7, 999999}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    // the list's pop-up menu is not among the commands the kit walks: its actions are read directly
    const QStringList pzKomandas = {QStringLiteral("VeidotPZ"), QStringLiteral("VeidotPZArDatumu"),
                                    QStringLiteral("VeidotPZArTerminu"),
                                    QStringLiteral("VeidotPZParvIepCena"), QStringLiteral("VeidotIzrGalvu")};
    for (const QString& k : pzKomandas)
        EXPECT_TRUE(r->Komanda(k)->isEnabled()) << k.toStdString();
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    for (int i = 0; i < w.rows(QStringLiteral("grdO_PASPAV")); ++i)
        if (w.cell(i, QStringLiteral("Pasūtījuma Nr."), QStringLiteral("grdO_PASPAV")).startsWith("PZ-"))
            r->grdO_PASPAV->markRow(i);
    klerks.inDialog([](testlib::Window& d) {
        d.widget()->findChild<ui::RadioGroup*>(QStringLiteral("rdPZNumursNo"))->setItemIndex(0);
        d.type(QStringLiteral("edNumurs1"), QStringLiteral("501"));
        d.type(QStringLiteral("edSerija"), QString());
        d.press(QStringLiteral("Apstiprināt"));
    });
    QStringList pietrukums;
    klerks.inDialog([&pietrukums](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        auto* g = d.widget()->findChild<QTableWidget*>(QStringLiteral("grdPietrukums"));
        for (int i = 0; g && i < g->rowCount(); ++i)
            pietrukums << g->item(i, 2)->text();
        d.press(QStringLiteral("Aizvērt"));
    });
    const double noliktava = db::scalar<double>(
        c(), "SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE=7 AND ISNODALA=2");
    QAction* a = r->Komanda(QStringLiteral("VeidotPZ"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
    // the clerk is told what was made and what stays open
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Izveidotas izrakstīšanas pavadzīmes Nr 501, 502, "
                                         "rindas: 3.\nNeatkrautas palika pasūtījuma rindas: 1.")});
    // goods 7 ships what the demonstration stock holds and the rest is short
    ASSERT_EQ(pietrukums.size(), 1);
    EXPECT_DOUBLE_EQ(pietrukums[0].toDouble(), 999999 - std::max(0.0, noliktava));
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT LIST(NR_PAVADZ) FROM (SELECT NR_PAVADZ FROM O_PAVOUT WHERE PASUT_NR "
                                 "STARTING WITH 'PZ-' ORDER BY ISN)"),
        QStringLiteral("501,502"));
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H AND ATKR_DAUDZ=3", {{"H", h1}}),
        1);
    // the list stands on the last marked order
    EXPECT_EQ(PasutijumiDati->O_PAVADZ.field(u"ISN").asInt(), h2);

    // a supplier order received on its delivery term
    const int s = pasutijums(c(), "PS-1", 1, {{7, 2}});
    db::Query t(c(), "UPDATE O_PASPAV SET DAT_PIEGADE=:D WHERE ISN=:H");
    t.setParam(u"D", QDate::currentDate().addDays(3));
    t.setParam(u"H", s);
    t.exec();
    c().shared().commitRetaining();
    r->MakeO_PAVADZSQL(s, false);
    r->grdO_PASPAV->clearMarks();
    r->Komanda(QStringLiteral("VeidotPZArTerminu"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT DAT_SANEM FROM O_PAVADZ WHERE PASUT_NR='PS-1'"),
              QDate::currentDate().addDays(3));

    // a return order: the second run is refused with a message
    const int atg = pasutijums(c(), "PR-1", 4, {{7, 1}});
    r->MakeO_PAVADZSQL(atg, false);
    r->Komanda(QStringLiteral("VeidotPZ"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGPAV WHERE NR_PAVADZ='PR-1'"), 1);
    r->Komanda(QStringLiteral("VeidotPZ"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("No šī pasūtījuma atgriešana jau ir izveidota !!!"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGPAV WHERE NR_PAVADZ='PR-1'"), 1);

    // an empty list has no order to make a waybill from
    klerks.inDialog([](testlib::Window& f) {
        f.type(QStringLiteral("NrPavadz"), QStringLiteral("NAV-TADA"));
        f.press(QStringLiteral("btAtlasit"));
    });
    w.press(QStringLiteral("Atlasīt"));
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PASPAV")), 0);
    for (const QString& k : pzKomandas)
        EXPECT_FALSE(r->Komanda(k)->isEnabled()) << k.toStdString();
}

// Two marked orders merged into the current one, the result copied with "Kopēt", then the copy and
// another order moved into transfers from department 1 through the transfer dialog.
TEST_F(KlerkaDiena, OrdersMergedCopiedAndMoved) {
    const int a = pasutijums(c(), "AP-1", 2, {{2, 1}});
    const int b = pasutijums(c(), "AP-2", 2, {{2, 2}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const auto rinda = [&w](const QString& nr) { return w.findRow(nr, QStringLiteral("grdO_PASPAV")); };
    w.clickRow(rinda("AP-1"), QStringLiteral("grdO_PASPAV"));
    r->grdO_PASPAV->markRow(rinda("AP-1"));
    r->grdO_PASPAV->markRow(rinda("AP-2"));
    klerks.answer(ui::Yes);
    QAction* apv = r->Komanda(QStringLiteral("Apvienot"));
    ASSERT_TRUE(apv->isEnabled());
    apv->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pasūtījumi apvienoti !!!"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV WHERE ISN=:B", {{"B", b}}), 0);
    EXPECT_EQ(db::scalar<double>(c(), "SELECT SUM(DAUDZUMS) FROM O_PASPRC WHERE ISPASPAV=:A", {{"A", a}}), 3);

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("Kopēt"));
    const int kopija = db::scalar<int>(c(), "SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ='AP-1-KOPIJA'");
    ASSERT_GT(kopija, 0);
    EXPECT_EQ(PasutijumiDati->O_PAVADZ.field(u"ISN").asInt(), kopija);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    r->grdO_PASPAV->clearMarks();
    r->grdO_PASPAV->markRow(rinda("AP-1"));
    r->grdO_PASPAV->markRow(rinda("AP-1-KOPIJA"));
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        auto* n = d.widget()->findChild<QComboBox*>(QStringLiteral("cmbNodalas"));
        ASSERT_TRUE(n);
        n->setCurrentIndex(n->findData(1));
        d.type(QStringLiteral("edPZ_Numurs"), QStringLiteral("700"));
        d.press(QStringLiteral("Pārvietot"));
    });
    r->Komanda(QStringLiteral("Parvietot"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pārvietošana veikta !!!"));
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT LIST(NR_PAVADZ) FROM (SELECT NR_PAVADZ FROM O_PARPAV WHERE PASUT_NR "
                                 "STARTING WITH 'AP-1' ORDER BY ISN)"),
        QStringLiteral("700,701"));
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PASPAV WHERE ISN IN (:A, :K) AND PIEGADPIRCEJS=3 AND "
                              "ISNODALA=1 AND ISNODALAUZ=2",
                              {{"A", a}, {"K", kopija}}),
              2);
}

// A supplier order from the current order with a currency picked in the dialog, left in edit mode for
// the supplier; the summary command refuses goods without a supplier by name.
TEST_F(KlerkaDiena, SupplierOrdersFromOrders) {
    db::Query v(c(), "INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.01.2026', 1)");
    v.exec();
    db::Query p(c(), "UPDATE N_KLPREC SET ISPRKLIENT=NULL WHERE ISN=2");
    p.exec();
    const int h = pasutijums(c(), "SP-1", 2, {{2, 4}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    r->MakeO_PAVADZSQL(h, false);
    QAction* a = r->Komanda(QStringLiteral("PasPiegValuta"));
    ASSERT_TRUE(a->isEnabled());
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.select(QStringLiteral("cmbValutas"), QStringLiteral("USD"));
        d.press(QStringLiteral("OK"));
    });
    a->trigger();
    QApplication::processEvents();
    const int jauns = PasutijumiDati->O_PAVADZ.field(u"ISN").asInt();
    EXPECT_NE(jauns, h);
    EXPECT_TRUE(PasutijumiDati->O_PAVADZ.editing());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT VALUTA || ':' || DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H",
                                  {{"H", jauns}}),
              QStringLiteral("USD:4.000000000000000"));
    PasutijumiDati->O_PAVADZ.cancel();
    r->IestatitPasutijumaPogas();

    r->MakeO_PAVADZSQL(h, false);
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("SP-1"), QStringLiteral("grdO_PASPAV")));
    r->Komanda(QStringLiteral("PasPiegSadalijums"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral(
        "Iezīmētajos pasūtījumos sastopamas zovade bez piegādātāja, pasūtījums netiks veidots !!!\n")));
}

// "e-mail grupu menedžeriem" from the reports menu opens one message per group with managers.
TEST_F(KlerkaDiena, MailToGroupManagers) {
    db::Query a(c(), "UPDATE N_AGENTS SET MAIL='vaditajs@x.lv' WHERE ISN=2");
    a.exec();
    db::Query g(c(),
                "UPDATE N_PRGRUP SET MANAGER='2,' WHERE ISN=(SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN=2)");
    g.exec();
    const int h = pasutijums(c(), "EM-1", 2, {{2, 1}});
    QStringList atvertas;
    proc::setOpenLink([&atvertas](const QString& s) {
        atvertas << s;
        return true;
    });
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    QAction* m = testlib::WindowDriver::menuItem(
        r->MainMenu1, {QStringLiteral("Atskaites"), QStringLiteral("e-mail grupu menedžeriem")});
    ASSERT_TRUE(m && m->isEnabled());
    m->trigger();
    QApplication::processEvents();
    proc::setOpenLink({});
    ASSERT_EQ(atvertas.size(), 1);
    EXPECT_TRUE(atvertas[0].startsWith("mailto:vaditajs@x.lv?Subject=Izdarits%20pasutijums%20Nr.EM-1%20"))
        << atvertas[0].toStdString();
}

// Two marked orders sent to their clients' partners after the question, through recording senders;
// the list stands on the last marked order afterwards.
TEST_F(KlerkaDiena, OrdersExportedToPartners) {
    db::Query k(c(), "UPDATE N_KLIENT SET FTP_TIPS=1 WHERE ISN=2");
    k.exec();
    const int a = pasutijums(c(), "EX-1", 1, {{2, 1}});
    const int b = pasutijums(c(), "EX-2", 1, {{2, 1}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    // in place of the program's own senders, which the main window sets up as it opens
    IerakstitPasutijumuSutisanu sutitaji;
    IestatitPasutijumuSutitajus(&sutitaji);
    testlib::Window w = klerks.on(r);
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("EX-1"), QStringLiteral("grdO_PASPAV")));
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("EX-2"), QStringLiteral("grdO_PASPAV")));
    klerks.answer(ui::Yes);
    klerks.answer(ui::No);
    r->Komanda(QStringLiteral("EksportsDravex"))->trigger();
    QApplication::processEvents();
    IestatitPasutijumuSutitajus(nullptr);
    EXPECT_EQ(sutitaji.sutitie, QStringList{QStringLiteral("Dravex %1").arg(a)});
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Vai tiešām vēlaties eksportēt ")));
    EXPECT_EQ(PasutijumiDati->O_PAVADZ.field(u"ISN").asInt(), b);
}

// A new user prints an order's delivery confirmation from the reports menu and saves it from the
// preview as PDF: the PDF names the order and its goods.
TEST_F(KlerkaDiena, DeliveryConfirmationSavedAsPdf) {
    const int h = pasutijums(c(), "PA-77", 2, {{2, 3}});
    const QString prece = db::scalar<QString>(c(), "SELECT GNOS FROM N_KLPREC WHERE ISN=2").trimmed();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("apliecinajums.pdf"));
    int lapas = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        lapas = p.pageCount();
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        EXPECT_TRUE(p.saveTo(pdf));
    });
    QAction* a = testlib::WindowDriver::menuItem(r->MainMenu1,
                                                 {QStringLiteral("Atskaites"), QStringLiteral("Pasūtījumi"),
                                                  QStringLiteral("Piegādes apliecinājums")});
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
    rep::setPreviewRunner({});
    EXPECT_EQ(lapas, 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(QStringLiteral("PA-77"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(prece)) << prece.toStdString() << "\n" << teksts.toStdString();
}

// With senders in place: one marked order opens the e-mail sender, two go by WhatsApp without a
// window, none marked is refused.
TEST_F(KlerkaDiena, OrdersSentToClients) {
    IerakstitDokumentuSutisanu sutitaji;
    const int a = pasutijums(c(), "SU-1", 2, {{2, 1}});
    pasutijums(c(), "SU-2", 2, {{2, 1}});
    // after the main window, which sets the program's own senders at its start, and before the register
    Galvenais();
    IestatitDokumentuSutitajus(&sutitaji);
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const auto izvelne = [r](const QStringList& cels) {
        QAction* x = testlib::WindowDriver::menuItem(r->MainMenu1, cels);
        EXPECT_TRUE(x && x->isEnabled()) << cels.join('/').toStdString();
        if (x) x->trigger();
        QApplication::processEvents();
    };
    const QStringList epasts = {
        QStringLiteral("Atskaites"), QStringLiteral("Rēķini"),
        QStringLiteral("Rēķins ar \"elektroniskā dokumenta paziņojumu\" sūtīšana uz e-mail")};
    izvelne(epasts);
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav iezīmēti pasūtījumi, kam sūtīt !!!"));
    r->grdO_PASPAV->markRow(w.findRow(QStringLiteral("SU-1"), QStringLiteral("grdO_PASPAV")));
    izvelne(epasts);
    // the send reloaded the list: both marked anew
    std::vector<qint64> abi;
    for (const char* nr : {"SU-1", "SU-2"})
        r->grdO_PASPAV->markRow(w.findRow(QString::fromLatin1(nr), QStringLiteral("grdO_PASPAV")));
    abi = r->grdO_PASPAV->markedKeys();
    izvelne({QStringLiteral("Atskaites"), QStringLiteral("Rēķini"),
             QStringLiteral("Rēķins ar \"elektroniskā dokumenta paziņojumu\" sūtīšana uz Whatsapp")});
    IestatitDokumentuSutitajus(nullptr);
    QStringList gaidits = {QStringLiteral("Radit 1 %1").arg(a)};
    for (qint64 k : abi)
        gaidits << QStringLiteral("Sutit 2 %1").arg(k);
    EXPECT_EQ(sutitaji.darbi, gaidits);
    EXPECT_EQ(sutitaji.darbi.size(), 3);
}

// Labels of the marked lines go to the outside label program, each line as many as it was ordered.
TEST_F(KlerkaDiena, OrderLineLabelsToTheLabelProgram) {
    const int h = pasutijums(c(), "UZ-1", 2, {{2, 3}, {7, 2}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    testlib::Window w = klerks.on(r);
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {}, lapas->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PASPRC")), 2);
    for (int i = 0; i < w.rows(QStringLiteral("grdO_PASPRC")); ++i)
        r->grdO_PASPRC->markRow(i);
    // the firm's outside label program, set after the start-up read the settings
    QTemporaryDir d;
    const QString args = d.filePath(QStringLiteral("args.txt"));
    z->dati.PL_ZIMES_TIPS = 1;
    z->dati.PL_ZIMES_PATH = testlib::recordingProgram(d.filePath(QStringLiteral("pl.sh")), args);
    ASSERT_TRUE(r->btUzlimes->isEnabled());
    w.press(QStringLiteral("btUzlimes"));
    ASSERT_TRUE(testlib::waitForFile(args)) << klerks.shown().join("\n").toStdString();
    z->dati.PL_ZIMES_TIPS = 0;
    QFile a(args);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << klerks.shown().join("\n").toStdString();
    EXPECT_EQ(QString::fromUtf8(a.readAll()).trimmed(), QStringLiteral("6"));
    QFile csv(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath(QStringLiteral("PlauktuZimes.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString teksts = QString::fromLatin1(csv.readAll());
    EXPECT_TRUE(teksts.contains(QStringLiteral("2;3;"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("7;2;"))) << teksts.toStdString();
}

// With the option "Pēc pavadzīmes izveidošanas drukāt "Parāda apstiprinājumu"" ticked, a waybill made
// from a buyer's order is followed by the preview of the order's debt notice; without it, by none.
TEST_F(KlerkaDiena, DebtNoticeAfterWaybillFromOrder) {
    db::Query u(c(), "UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=2");
    u.exec();
    const int h = pasutijums(c(), "PN-1", 2, {{2, 3}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    const auto veidot = [&] {
        QStringList nosaukumi;
        rep::setPreviewRunner([&](rep::PreviewDialog& p) {
            nosaukumi << p.document().title;
            EXPECT_FALSE(p.document().pages.empty());
        });
        klerks.inDialog([](testlib::Window& d) {
            ASSERT_TRUE(dynamic_cast<TGetNumursSerija*>(d.widget()));
            d.widget()->findChild<ui::RadioGroup*>(QStringLiteral("rdPZNumursNo"))->setItemIndex(0);
            d.type(QStringLiteral("edNumurs1"), QStringLiteral("701"));
            d.press(QStringLiteral("Apstiprināt"));
        });
        r->Komanda(QStringLiteral("VeidotPZ"))->trigger();
        QApplication::processEvents();
        rep::setPreviewRunner({});
        return nosaukumi;
    };
    EXPECT_EQ(veidot(), QStringList());
    QAction* opcija = testlib::WindowDriver::menuItem(
        r->MainMenu1, {QStringLiteral("Parametri"),
                       QStringLiteral("Pēc pavadzīmes izveidošanas drukāt \"Parāda apstiprinājumu\"")});
    ASSERT_TRUE(opcija && opcija->isEnabled());
    opcija->trigger();
    ASSERT_TRUE(opcija->isChecked());
    db::Query v(c(), "UPDATE O_PASPRC SET ATKR_DAUDZ=0 WHERE ISPASPAV=:H");
    v.setParam(u"H", h);
    v.exec();
    c().shared().commitRetaining();
    const QStringList nosaukumi = veidot();
    EXPECT_EQ(nosaukumi, QStringList{QStringLiteral("Parāda apstiprinājums")});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR='PN-1'"), 2);
    opcija->trigger();
}

// "Veidot pavadzīmi" from the list's pop-up menu tells the clerk what it made, or why it made nothing,
// for each order kind; the order's lines carry what was shipped while its status is left to the clerk.
TEST_F(KlerkaDiena, WaybillFromOrderSaysWhatWasMade) {
    const int bezAtlikuma = db::scalar<int>(
        c(), "SELECT FIRST 1 P.ISN FROM N_KLPREC P WHERE COALESCE(P.PAKALPOJ, 'F') <> 'T' AND NOT EXISTS "
             "(SELECT 1 FROM O_TEKATLIK A WHERE A.ISPRECE = P.ISN AND A.ISNODALA = 2 AND A.ATLIKUMS > 0) "
             "ORDER BY P.ISN");
    ASSERT_GT(bezAtlikuma, 0);
    const int pieg = pasutijums(c(), "PS-7", 1, {{7, 2}, {2, 1}});
    pasutijums(c(), "PP-7", 3, {{7, 0}});
    const int pirc = pasutijums(c(), "PB-7", 2, {{bezAtlikuma, 4}});
    const int atgr = pasutijums(c(), "PR-7", 4, {{7, 1}});
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const auto veidot = [&](const QString& nr) {
        const int rinda = w.findRow(nr, QStringLiteral("grdO_PASPAV"));
        EXPECT_GE(rinda, 0) << nr.toStdString();
        w.clickRow(rinda, QStringLiteral("grdO_PASPAV"));
        klerks.clearShown();
        QTableView* g = r->grdO_PASPAV;
        const QRect vieta = g->visualRect(g->model()->index(rinda, g->horizontalHeader()->logicalIndex(1)));
        testlib::choosePopup(g, QStringLiteral("Veidot pavadzīmi"), vieta.center());
        QApplication::processEvents();
        return klerks.shown();
    };

    EXPECT_EQ(veidot(QStringLiteral("PS-7")),
              QStringList{QStringLiteral("Izveidota saņemšanas pavadzīme Nr PS-7, rindas: 2.")});
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV = :H AND ATKR_DAUDZ = "
                              "APSTIPRIN_DAUDZ AND ISPASPRC_SAIST > 0",
                              {{"H", pieg}}),
              2);
    // received in full: the order says so ("Atkrauts") instead of "Nav apstrādāts"
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ATKR_FLAG FROM O_PASPAV WHERE ISN = :H", {{"H", pieg}}), 2);
    // received in full: a second run still makes the header, and says it has no lines
    EXPECT_EQ(veidot(QStringLiteral("PS-7")),
              QStringList{QStringLiteral("Izveidota saņemšanas pavadzīme Nr PS-7, rindas: 0.\nPasūtījumā nav "
                                         "neatkrautu rindu.")});

    EXPECT_EQ(veidot(QStringLiteral("PP-7")),
              QStringList{QStringLiteral("Pavadzīme netika izveidota: pasūtījumā nav neatkrautu rindu !!!")});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PARPAV WHERE PASUT_NR = 'PP-7'"), 0);

    // goods without stock: the numbering, the shortage window, then the word why nothing was made
    klerks.inDialog([](testlib::Window& d) {
        d.tick(QStringLiteral("Ņemt numuru no pasūtījuma"), true);
        d.press(QStringLiteral("Apstiprināt"));
    });
    klerks.inDialog([](testlib::Window& d) { d.press(QStringLiteral("Aizvērt")); });
    EXPECT_EQ(veidot(QStringLiteral("PB-7")),
              QStringList{QStringLiteral("Pavadzīme netika izveidota: pasūtītajām precēm nav atlikuma !!!")});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT WHERE PASUT_NR = 'PB-7'"), 0);
    EXPECT_EQ(db::scalar<double>(c(), "SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", pirc}}),
              0);
    // nothing shipped: the order is still "Nav apstrādāts"
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ATKR_FLAG FROM O_PASPAV WHERE ISN = :H", {{"H", pirc}}), 0);

    EXPECT_EQ(veidot(QStringLiteral("PR-7")),
              QStringList{QStringLiteral("Izveidota atgriešanas pavadzīme Nr PR-7, rindas: 1.")});
    EXPECT_EQ(db::scalar<double>(c(), "SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISPASPAV = :H", {{"H", atgr}}),
              1);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
