// The firm's own files the program reads by name (the letters of its e-mails, the designer's label
// layouts) are looked for in one place, the folder of the firm's files, on the demonstration firm as
// the clerk meets them; a label layout that is not there is asked for.
#include "KlerkaFixture.h"
#include "common/data/SakumaFaili.h"
#include "common/epasts/RekinaSablons.h"
#include "common/output/Dizainers.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/registry/RegKey.h"
#include "reports/clients/AtskKlientiForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/SakumaMape.h"
#include "tests/testlib/StandIn.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QString lasit(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The reconciliation acts' e-mail letter is looked for beside the invoice letter: in the folder the
// program starts in, as `scripts/run` starts it with the demonstration's files there, and in the folder
// the workstation names for the firm's files once it names one. The question about a missing letter
// names that folder.
TEST_F(KlerkaDiena, TheActsLetterIsLookedForBesideTheInvoiceLetter) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    const QString iepriekseja = QDir::currentPath();
    struct Atpakal {
        QString mape;
        ~Atpakal() { QDir::setCurrent(mape); }
    } atpakal{iepriekseja};
    const QString sakums = tmp.file(QStringLiteral("sakums"));
    QDir().mkpath(sakums);
    ASSERT_TRUE(QFile::copy(
        QDir(testlib::sourceDir()).filePath(QStringLiteral("schema/demo/sakums/RekinsSablons.txt")),
        QDir(sakums).filePath(QStringLiteral("RekinsSablons.txt"))));
    QDir::setCurrent(sakums);
    const QString nosaukta = tmp.file(QStringLiteral("firmas faili"));
    QDir().mkpath(nosaukta);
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
        klerks.answer(ui::No);
        w.press(QStringLiteral("btPrintBilance"));
        const QString akts =
            QDir::toNativeSeparators(QDir(mape).filePath(QStringLiteral("SavstNorSalAkts.txt")));
        ASSERT_FALSE(klerks.shown().isEmpty());
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vēstules teksts nav atrasts vai ir tukšs: %1\n"
                                                        "Sūtīt salīdzināšanas aktus ar tukšu vēstuli?")
                                             .arg(akts));
        EXPECT_EQ(klerks.pendingAnswers(), 0u);
        h->close();
    }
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
