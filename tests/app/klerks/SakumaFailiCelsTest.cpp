// The firm's own files the program reads by name (the letters of its e-mails, the designer's label
// layouts) are looked for in one place, the folder of the firm's files, on the demonstration firm as
// the clerk meets them; a label layout that is not there is asked for.
#include "Klasifikatori/preces/PrecesForm.h"
#include "KlerkaFixture.h"
#include "KorvelaCels.h"
#include "common/data/Epasts.h"
#include "common/data/SakumaFaili.h"
#include "common/epasts/RekinaSablons.h"
#include "common/output/Dizainers.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Layout.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "reports/clients/AtskKlientiForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/SakumaMape.h"
#include "tests/testlib/StandIn.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QString lasit(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The start folder as `scripts/run` leaves it: the demonstration firm's files put there by
// `scripts/demo-files`.
bool DemoFaili(const QString& mape) {
    QProcess p;
    p.start(QStringLiteral("bash"), {testlib::sourceDir() + QStringLiteral("/scripts/demo-files"), mape});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// The reconciliation acts' e-mail letter is looked for beside the invoice letter: in the folder the
// program starts in, as `scripts/run` starts it with the demonstration's files there, where it finds
// the firm's letter and mails it; and in the folder the workstation names for the firm's files once it
// names one, where the question about a missing letter names that folder.
TEST_F(KlerkaDiena, TheActsLetterIsLookedForBesideTheInvoiceLetter) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    db::Query(c(), "UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'birojs@kafejnica.lv' WHERE ISN = 5").exec();
    c().shared().commitRetaining();
    IerakstitEpastu pasts;
    const QString iepriekseja = QDir::currentPath();
    struct Atpakal {
        QString mape;
        ~Atpakal() {
            QDir::setCurrent(mape);
            IestatitServisaEpastu(nullptr);
        }
    } atpakal{iepriekseja};
    const QString sakums = tmp.file(QStringLiteral("sakums"));
    ASSERT_TRUE(DemoFaili(sakums));
    QDir::setCurrent(sakums);
    const QString nosaukta = tmp.file(QStringLiteral("firmas faili"));
    QDir().mkpath(nosaukta);
    // the letter as the mail sends it, line by line
    QStringList vestule =
        lasit(QDir(sakums).filePath(QStringLiteral("SavstNorSalAkts.txt"))).split(QLatin1Char('\n'));
    if (vestule.last().isEmpty()) vestule.removeLast();
    for (const QString& mape : {sakums, nosaukta}) {
        SCOPED_TRACE(mape.toStdString());
        if (mape == nosaukta) testlib::IestatitSakumaMapi(mape);
        EXPECT_EQ(QFileInfo(RekinaSablonaCels()).absolutePath(), QFileInfo(mape).absoluteFilePath());
        auto* h =
            Atvert<TAtskKlienti>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par klientiem")});
        ASSERT_TRUE(h);
        h->Lappuses->setCurrentWidget(h->KlientuBilance);
        QCoreApplication::processEvents();
        h->rdbAtskVeids->findChildren<QRadioButton*>().at(1)->click();
        testlib::Window w = klerks.on(h);
        w.tick(QStringLiteral("chkSavstSutitE_mail"), true);
        klerks.clearShown();
        // the main window, made by the first opening, put its own mail sender in place
        IestatitServisaEpastu(&pasts);
        pasts.vestules.clear();
        if (mape == nosaukta) klerks.answer(ui::No);
        w.press(QStringLiteral("btPrintBilance"));
        ASSERT_FALSE(klerks.shown().isEmpty());
        if (mape == sakums) {
            // the firm's letter, no question asked
            ASSERT_EQ(pasts.vestules.size(), 1) << klerks.shown().join(u'|').toStdString();
            EXPECT_GT(vestule.size(), 2);
            EXPECT_EQ(pasts.vestules[0].adresati, QStringLiteral("birojs@kafejnica.lv"));
            EXPECT_EQ(pasts.vestules[0].teksts,
                      vestule.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("nosūtīti e-pasti: 1")))
                << klerks.shown().join(u'|').toStdString();
            // the clients with an act and no address are named, the one that got its act not
            const QStringList izlaisti =
                klerks.shown()
                    .last()
                    .section(QStringLiteral("Nav nosūtīts (klientam nav derīgas e-pasta adreses): "), 1)
                    .split(QStringLiteral(", "));
            EXPECT_TRUE(izlaisti.contains(QStringLiteral("SIA Skola Plus")))
                << izlaisti.join(u'|').toStdString();
            EXPECT_FALSE(izlaisti.contains(QStringLiteral("Kafejnīca Rīts")))
                << izlaisti.join(u'|').toStdString();
        } else {
            const QString akts =
                QDir::toNativeSeparators(QDir(mape).filePath(QStringLiteral("SavstNorSalAkts.txt")));
            EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vēstules teksts nav atrasts vai ir tukšs: %1\n"
                                                            "Sūtīt salīdzināšanas aktus ar tukšu vēstuli?")
                                                 .arg(akts));
            EXPECT_TRUE(pasts.vestules.isEmpty());
        }
        EXPECT_EQ(klerks.pendingAnswers(), 0u);
        h->close();
    }
}

// Labels of the goods window on the demonstration firm as `scripts/run` starts it: the start folder
// holds the firm's label layout, written as the designer writes it, so the labels print at once, no
// layout asked for, each with its goods item's name and its price as money.
TEST_F(KlerkaDiena, DemoLabelsPrintWithTheFirmsLayout) {
    DemoDiena(); // the labels' dates are of today
    // a price whose last zero a bare number would drop
    db::Query(c(), "UPDATE N_KLPREC SET PARDCENA1 = 0.80 WHERE ISN = 2").exec();
    c().shared().commitRetaining();
    const QString iepriekseja = QDir::currentPath();
    struct Atpakal {
        QString mape;
        ~Atpakal() { QDir::setCurrent(mape); }
    } atpakal{iepriekseja};
    const QString sakums = tmp.file(QStringLiteral("sakums"));
    ASSERT_TRUE(DemoFaili(sakums));
    const QString etiketes = QDir(sakums).filePath(QStringLiteral("Etiketes.qr2"));
    QDir::setCurrent(sakums);
    const QString argi = tmp.file(QStringLiteral("korvela.txt"));
    testlib::recordingProgram(KorvelaFails(), argi);

    auto* logs = Atvert<Tn_klprec>(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(logs);
    // the dairy group clicked in the tree
    QTreeWidgetItem* grupa = logs->TreeView1->findKey(3);
    ASSERT_TRUE(grupa);
    logs->TreeView1->scrollToItem(grupa);
    QTest::mouseClick(logs->TreeView1->viewport(), Qt::LeftButton, {},
                      logs->TreeView1->visualItemRect(grupa).center());
    QCoreApplication::processEvents();
    testlib::Window l = klerks.on(logs);
    const QString grid = QStringLiteral("grdN_KLPREC");
    for (const char* nos : {"Piens 2,5% 1 l", "Kefīrs 1 l"}) {
        const int r = l.findRow(QString::fromUtf8(nos), grid);
        ASSERT_GE(r, 0) << nos;
        l.markRow(r, grid);
    }
    const size_t jautats = klerks.filesAsked().size();
    testlib::choosePopup(logs->grdN_KLPREC, QStringLiteral("Drukāt etiķetes"));
    ASSERT_EQ(klerks.filesAsked().size(), jautats) << klerks.filesAsked().back().title.toStdString();
    ASSERT_TRUE(testlib::waitForFile(argi));
    EXPECT_EQ(klerks.shown(), QStringList());
    // the layout as the designer writes it: loaded and saved again it is the same text
    EXPECT_EQ(QString::fromUtf8(rep::layoutXml(*rep::loadLayout(etiketes))), lasit(etiketes));
    const QString args = lasit(argi);
    EXPECT_TRUE(args.startsWith(QStringLiteral("-\"%1\"").arg(QDir::toNativeSeparators(etiketes))))
        << args.toStdString();
    const QString dati = korvelacels::DatuFails(argi);
    ASSERT_FALSE(dati.isEmpty()) << args.toStdString();

    // the designer prints the layout over the rows handed to it
    QString lapas;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) { lapas = rep::dump(p.document()); });
    const bool beigas = korvelacels::Darbinat({"-\"" + etiketes + "\"", "-\"\"", "-\"" + dati + "\"", "-3"});
    rep::setPreviewRunner({});
    EXPECT_TRUE(beigas);
    EXPECT_EQ(klerks.shown(), QStringList());
    for (const char* t :
         {"Nosaukums \"Piens 2,5% 1 l\"", "Cena \"0.80\"", "Nosaukums \"Kefīrs 1 l\"", "Cena \"1.35\"",
          "Valuta \"EUR\"", "Svitrkods [ean13 4750000000017]", "Svitrkods [ean13 4750000000024]"})
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(t))) << t << "\n" << lapas.toStdString();

    // a code that is no EAN-13 (its check digit wrong, or too short) cannot be drawn: the clerk is told
    // which goods' labels go without their barcode
    db::Query(c(), "UPDATE N_KLPREC SET ARTIKULS = '4750000000029' WHERE ISN = 3").exec();
    c().shared().commitRetaining();
    QFile::remove(argi);
    testlib::choosePopup(logs->grdN_KLPREC, QStringLiteral("Drukāt etiķetes"));
    ASSERT_TRUE(testlib::waitForFile(argi));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral(
                                  "Šo preču etiķetēm nebūs svītrkoda, jo preces kods nav derīgs EAN-13 "
                                  "kods (13 cipari ar pareizu kontrolciparu):\nKefīrs 1 l (4750000000029)")});
}

// Labels of a line of the demonstration waybill 1001 through the designer: without "Etiketes.qr2" in
// the start folder the clerk is asked where it is (closing the question prints nothing, a layout
// chosen is the one printed with); with it there, it is taken without a question.
TEST_F(KlerkaDiena, LabelsAskForTheirLayoutWhenItIsNotInTheStartFolder) {
    DemoDiena();
    const QString iepriekseja = QDir::currentPath();
    const QString sakums = tmp.file(QStringLiteral("darbs"));
    QDir().mkpath(sakums);
    QDir::setCurrent(sakums);
    struct Atpakal {
        QString mape;
        ~Atpakal() { QDir::setCurrent(mape); }
    } atpakal{iepriekseja};
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVELA_STANDIN), KorvelaFails()));
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int pz = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(pz, 0);
    w.clickRow(pz, QStringLiteral("grdO_PAVADZ"));
    QTabBar* bar = r->Lapas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_GT(w.rows(QStringLiteral("grdO_PRECE")), 0);
    w.markRow(0, QStringLiteral("grdO_PRECE"));
    const QString args = QDir(sakums).filePath(QStringLiteral("args.txt"));

    const size_t jautats = klerks.filesAsked().size();
    klerks.chooseFile(QString());
    w.press(QStringLiteral("btPrintEtikete"));
    ASSERT_EQ(klerks.filesAsked().size(), jautats + 1);
    EXPECT_EQ(klerks.filesAsked().back().title, QStringLiteral("Kur atrodas uzlīmju fails (Etiketes.qr2) ?"));
    EXPECT_EQ(QFileInfo(klerks.filesAsked().back().dir).absoluteFilePath(),
              QFileInfo(sakums).absoluteFilePath());
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(args)) << "the designer started without a layout";

    const QString izveletais = tmp.file(QStringLiteral("Manas etiķetes.qr2"));
    klerks.chooseFile(izveletais);
    w.press(QStringLiteral("btPrintEtikete"));
    ASSERT_TRUE(testlib::waitForFile(args));
    EXPECT_TRUE(lasit(args).startsWith(QStringLiteral("-\"%1\"").arg(QDir::toNativeSeparators(izveletais))))
        << lasit(args).toStdString();
    QFile::remove(args);

    const QString etiketes = QDir(sakums).filePath(QStringLiteral("Etiketes.qr2"));
    {
        QFile f(etiketes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const size_t pirms = klerks.filesAsked().size();
    w.press(QStringLiteral("btPrintEtikete"));
    ASSERT_TRUE(testlib::waitForFile(args));
    EXPECT_EQ(klerks.filesAsked().size(), pirms);
    EXPECT_TRUE(lasit(args).startsWith(QStringLiteral("-\"%1\"").arg(QDir::toNativeSeparators(etiketes))))
        << lasit(args).toStdString();
}
