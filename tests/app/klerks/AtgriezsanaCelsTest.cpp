#include "KlerkaFixture.h"
#include "common/output/Fword.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "tests/documents/atgriezsana/SablonaDocx.h"
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// On a register without returns the commands on a return are grey; a new one can be started.
TEST_F(KlerkaDiena, EmptyReturnsRegisterGreysTheCommandsOnAReturn) {
    for (const char* sql : {"DELETE FROM O_ATGPRC", "DELETE FROM O_ATGPAV"})
        db::Query(c(), QString::fromLatin1(sql)).exec();
    c().shared().commitRetaining();
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    ASSERT_EQ(klerks.on(r).rows(), 0);
    const QStringList izslegtas = testlib::disabledCommands(r);
    for (const char* k : {"Labot", "Dzēst", "Saglabāt", "Pārdot visu pavadzīmi"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k << izslegtas.join(", ").toStdString();
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));
}

// The returns register as a clerk works it: a new return to a supplier by the client's code, its
// department, agent and vehicle by their pickers, a check that stops the save, the save, then editing
// it into another department and deleting it; the commands follow each state.
TEST_F(KlerkaDiena, ReturnToASupplierFromNewToDelete) {
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    testlib::Window w = klerks.on(r);
    // the demo firm's return to its dairy supplier is listed and current
    QStringList izslegtas = testlib::disabledCommands(r);
    EXPECT_TRUE(izslegtas.contains(QStringLiteral("Saglabāt"))) << izslegtas.join(", ").toStdString();
    const QStringList darbibas = testlib::enabledCommands(r);
    for (const char* k : {"Jauns", "Labot", "Dzēst"})
        EXPECT_TRUE(darbibas.contains(QString::fromUtf8(k))) << k << darbibas.join(", ").toStdString();

    w.press(QStringLiteral("BtNew"));
    izslegtas = testlib::disabledCommands(r);
    for (const char* k : {"Jauns", "Labot", "Dzēst"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k;
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("0417"));
    w.type(QStringLiteral("PZ_SERIJA"), QStringLiteral("AB"));
    // a card reader's marks around the code
    w.type(QStringLiteral("ShIdKods"), QStringLiteral(";PC?"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Piena Ceļš"));
    klerks.pick(QStringLiteral("Centrālā noliktava"));
    w.press(QStringLiteral("BtNodala"));
    klerks.pick(QStringLiteral("Anna Kalniņa"));
    w.press(QStringLiteral("btAgents"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Nav ievadīts šoferis/auto transporta līdzeklis !!!")});
    klerks.pick(QStringLiteral("Piegādes busiņš"));
    w.press(QStringLiteral("btSoferis"));
    EXPECT_TRUE(w.text(QStringLiteral("shMasina")).startsWith(QStringLiteral("Piegādes busiņš")));
    // a sales waybill holds the number in the series: not saved first, then saved as typed
    db::Query(c(), "INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, DATUMS) VALUES ('0417', 'AB', '01.03.2026')")
        .exec();
    c().shared().commitRetaining();
    klerks.pressInDialog(QStringLiteral("NEsaglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGPAV WHERE NR_PAVADZ='0417'"), 0);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Saglabāt")));
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown().size(), 1) << klerks.shown().join(", ").toStdString();
    const int isn = db::scalar<int>(c(),
                                    "SELECT ISN FROM O_ATGPAV WHERE NR_PAVADZ='0417' AND ISKLIENT=2 AND "
                                    "ISNODALA=2 AND ISAGENTS=2 AND ISMASINA=2 AND FROM_WHAT=1",
                                    {}, 0);
    ASSERT_GT(isn, 0);
    EXPECT_EQ(r->PavadzimesPage->currentIndex(), 1); // on to the lines
    EXPECT_EQ(r->TekPZNr, 418);
    EXPECT_EQ(r->Serija, QStringLiteral("AB")); // a supplier's series is proposed next time

    r->PavadzimesPage->setCurrentIndex(0);
    QApplication::processEvents();
    const int rinda = w.findRow(QStringLiteral("0417"), QStringLiteral("grdO_ATGPAV"));
    ASSERT_GE(rinda, 0);
    EXPECT_EQ(w.cell(rinda, QStringLiteral("Klienta nosaukums"), QStringLiteral("grdO_ATGPAV")),
              QStringLiteral("SIA Piena Ceļš"));
    w.clickRow(rinda, QStringLiteral("grdO_ATGPAV"));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Labot")));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Dzēst")));

    w.press(QStringLiteral("BtEdit"));
    klerks.pick(QStringLiteral("Veikals Centrs"));
    w.press(QStringLiteral("BtNodala"));
    // the number is still the sales waybill's too: the edit asks again
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT ISNODALA FROM O_ATGPAV WHERE ISN=%1").arg(isn)), 3);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND "
                                                  "BAZE='O_ATGPAV' AND ISN_BAZE=%1")
                                       .arg(isn)),
              1);

    klerks.answer(ui::Yes);
    w.press(QStringLiteral("BtDelete"));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV WHERE ISN=%1").arg(isn)), 0);
    EXPECT_EQ(w.findRow(QStringLiteral("0417"), QStringLiteral("grdO_ATGPAV")), -1);

    // a buyer's return: the proposed number, series, department and agent; its own series is not kept
    w.press(QStringLiteral("BtNew"));
    EXPECT_EQ(w.text(QStringLiteral("NR_PAVADZ")), QStringLiteral("418"));
    EXPECT_EQ(w.text(QStringLiteral("PZ_SERIJA")), QStringLiteral("AB"));
    EXPECT_EQ(w.text(QStringLiteral("shNodala")), QStringLiteral("Veikals Centrs")); // the last one saved
    w.type(QStringLiteral("PZ_SERIJA"), QStringLiteral("ZZ"));
    w.type(QStringLiteral("ShIdKods"), QStringLiteral("KR"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("Kafejnīca Rīts"));
    klerks.pick(QStringLiteral("Piegādes busiņš"));
    w.press(QStringLiteral("btSoferis"));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT FROM_WHAT FROM O_ATGPAV WHERE NR_PAVADZ='418' AND PZ_SERIJA='ZZ'"),
              2);
    EXPECT_EQ(r->Serija, QStringLiteral("AB"));
}

// A new return saved at once names every field it still lacks in one message, not one per attempt.
TEST_F(KlerkaDiena, ReturnHeaderNamesEveryMissingFieldAtOnce) {
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int bija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGPAV");
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("NR_PAVADZ"), QStringLiteral("0500"));
    w.press(QStringLiteral("BtSave"));
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join(" | ").toStdString();
    const QStringList rindas = klerks.shown().front().split(QLatin1Char('\n'));
    for (const char* t : {"Nav izvēlēts klients !!!", "Nav ievadīts šoferis/auto transporta līdzeklis !!!"})
        EXPECT_TRUE(rindas.contains(QString::fromUtf8(t))) << t << "\n"
                                                           << klerks.shown().front().toStdString();
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_ATGPAV"), bija);
}

// A user who may only look at returns: every write is grey.
TEST_F(KlerkaDiena, ViewOnlyReturnsOfferNoWrites) {
    c().shared().commitRetaining();
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("16_TFFF"));
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    const QStringList izslegtas = testlib::disabledCommands(r);
    for (const char* k : {"Jauns", "Labot", "Dzēst", "Saglabāt"})
        EXPECT_TRUE(izslegtas.contains(QString::fromUtf8(k))) << k << izslegtas.join(", ").toStdString();
}

// A new user on the demonstration firm prints a return from the register, saves the preview as PDF,
// opens the 9th-price waybill from the reports menu and fills a template invoice.
TEST_F(KlerkaDiena, ReturnPrintedSavedAsPdfAndATemplateFilled) {
    int isn = 0;
    {
        db::SaveScope save(c());
        isn = db::scalar<int>(c(),
                              "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, "
                              "ISMASINA, ISAGENTS, FROM_WHAT) "
                              "VALUES (:D, '0501', 'AB', 2, 2, 2, 2, 1) RETURNING ISN",
                              {{"D", QDateTime(QDate::currentDate(), QTime(0, 0))}});
        db::Query l(c(),
                    "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:A, :P, :D, "
                    ":C, :N)");
        for (const auto& [prece, daudz, cena, pvn] :
             {std::tuple{2, 4.0, 0.82, 12}, std::tuple{5, 2.0, 2.10, 21}}) {
            l.setParams({{"A", isn}, {"P", prece}, {"D", daudz}, {"C", cena}, {"N", pvn}});
            l.exec();
        }
        save.commit();
    }
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("0501"), QStringLiteral("grdO_ATGPAV"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_ATGPAV"));
    for (const char* k : {"Drukāt", "Šablona rēķins"})
        EXPECT_TRUE(testlib::enabledCommands(r).contains(QString::fromUtf8(k))) << k;

    const QString pdf = tmp.file(QStringLiteral("atgriezsana.pdf"));
    klerks.chooseFile(pdf);
    klerks.inDialog([](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) p->saveAs();
    });
    w.press(QStringLiteral("Drukāt"));
    ASSERT_TRUE(QFile::exists(pdf)) << klerks.dialogsRun().join(", ").toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    // 4 × 0.82 + 2 × 2.10 = 7.48 without VAT; VAT 0.3936 + 0.882 rounded once: 1.28
    for (const char* t :
         {"ATGRIEŠANAS PAVADZĪME", "AB-0501", "SIA Piena Ceļš", "Piens 2,5% 1 l", "7.48", "8.76"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();

    // the 9th-price waybill sits above the register: the application opens it by name
    QString devita;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* pv = dynamic_cast<rep::PreviewDialog*>(d.widget())) devita = rep::dump(pv->document());
    });
    QAction* a = testlib::WindowDriver::menuItem(
        r->MainMenu, {QStringLiteral("Atskaites"), QStringLiteral("Pavadzīme ar 9. cenu un summu")});
    ASSERT_TRUE(a);
    a->trigger();
    EXPECT_TRUE(devita.contains(QStringLiteral("Sviests 82% 200 g"))) << devita.toStdString();

    const QString docx = tmp.file(QStringLiteral("AtgrRekins.docx"));
    ASSERT_TRUE(veidotSablonaDocx(docx, "&lt;NR_PAVADZ&gt;: &lt;GNOS&gt;"));
    static QString atverts;
    const auto atvert = TFWord::AtvertFailu;
    TFWord::AtvertFailu = [](const QString& cels) {
        atverts = cels;
        return true;
    };
    klerks.chooseFile(docx);
    w.press(QStringLiteral("Šablona rēķins"));
    TFWord::AtvertFailu = atvert;
    ASSERT_FALSE(atverts.isEmpty()) << klerks.shown().join('|').toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), atverts, QStringLiteral("word/document.xml")});
    ASSERT_TRUE(unzip.waitForFinished(20000));
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QStringLiteral("0501: Piens 2,5% 1 l"))) << xml.toStdString();
}

// A return of 5.00 to the dairy split onto its waybills: pressed with no waybill marked it says what is
// missing and writes nothing; with the demonstration waybill "1001" marked the amount goes onto it.
TEST_F(KlerkaDiena, ReturnSplitAsksForAMarkedWaybill) {
    const int isn = db::scalar<int>(c(),
                                    "INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, "
                                    "ISMASINA, ISAGENTS, FROM_WHAT, KOPSUMMA) "
                                    "VALUES (:D, '0601', 'AB', 2, 2, 2, 2, 1, 5) RETURNING ISN",
                                    {{"D", QDateTime(QDate::currentDate(), QTime(0, 0))}});
    c().shared().commitRetaining();
    auto* r = Atvert<TAtgriezsana>({QStringLiteral("Dati"), QStringLiteral("Atgriešana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("0601"), QStringLiteral("grdO_ATGPAV"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_ATGPAV"));
    QTabBar* lapas = r->PavadzimesPage->tabBar();
    QTest::mouseClick(lapas, Qt::LeftButton, {},
                      lapas->tabRect(r->PavadzimesPage->indexOf(r->SadPaPavadzimem)).center());
    QApplication::processEvents();
    ASSERT_EQ(r->PavadzimesPage->currentWidget(), r->SadPaPavadzimem);
    const int pz = w.findRow(QStringLiteral("1001"), QStringLiteral("grdAtgrNesadalits"));
    ASSERT_GE(pz, 0);
    const auto sadalits = [&] {
        return db::scalar<double>(c(), "SELECT COALESCE(SUM(SUMMA), 0) FROM O_ATGSADAL WHERE ISATGPAV = :A",
                                  {{"A", isn}});
    };

    w.press(QStringLiteral("btSadalit"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Nav iezīmēta neviena pavadzīme, uz kuru sadalīt !!!")});
    EXPECT_EQ(sadalits(), 0.0);

    klerks.clearShown();
    w.markRow(pz, QStringLiteral("grdAtgrNesadalits"));
    w.press(QStringLiteral("btSadalit"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(sadalits(), 5.0);
}
