#include "KorvelaCels.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/output/Dizainers.h"
#include "designer/Redaktors.h"
#include "platform/report/Preview.h"
#include "tests/testlib/StandIn.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

// The goods window's labels hand their rows to the designer; on that data file the clerk designs a
// new sheet of labels, saves and previews it, and the same layout then goes to a PDF.
TEST_F(KlerkaDiena, LabelsOfTheGoodsWindowDesignedSavedPreviewedAndWrittenToPdf) {
    const QString argi = tmp.file(QStringLiteral("korvela.txt"));
    const QString iepriekseja = klerkasoli::DizainersIeraksta(tmp, argi);
    auto* logs = Atvert<Tn_klprec>(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(logs);
    testlib::Window l = klerks.on(logs);
    l.markRow(0, QStringLiteral("grdN_KLPREC"));
    l.markRow(1, QStringLiteral("grdN_KLPREC"));
    const QString pirma = logs->grdN_KLPREC->dataSet()->value(0, u"GNOS").toString();
    // no labels layout beside the program: the clerk points to one
    klerks.chooseFile(tmp.file(QStringLiteral("Etiketes.qr2")));
    logs->Uzlimes->Druktuzlmi1->trigger();
    ASSERT_TRUE(testlib::waitForFile(argi));
    QDir::setCurrent(iepriekseja);
    const QString dati = korvelacels::DatuFails(argi);
    ASSERT_FALSE(dati.isEmpty());

    // the designer on a new layout: the wizard, a reserved label, save, preview, close
    const QString qr2 = tmp.file(QStringLiteral("Manas uzlimes.QR2"));
    QString dump;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) { dump = rep::dump(p.document()); });
    klerks.inDialog([&](testlib::Window& r) {
        auto* koks = r.widget()->findChild<QTreeWidget*>(QStringLiteral("Joslas"));
        ASSERT_TRUE(koks && koks->topLevelItemCount() == 1);
        QTest::mouseClick(koks->viewport(), Qt::LeftButton, {},
                          koks->visualItemRect(koks->topLevelItem(0)).center());
        r.select("ElementaVeids", "Teksts");
        r.press("Pievienot elementu");
        r.type("Nosaukums", "SumLatEur");
        r.type("Teksts", "PARDCENA1");
        r.type("NoAugsas", "10");
        r.press("Pielietot");
        klerks.chooseFile(qr2);
        r.press("Saglabāt");
        r.press("Priekšskatīt");
        EXPECT_EQ(testlib::clippedTexts(r.widget()), QStringList());
    });
    klerks.inDialog([](testlib::Window& v) {
        v.select("Veids", "Uzlīmju lapa");
        v.type("Kolonnas", "3");
        v.tickItem("GNOS", true);
        v.tickItem("ARTIKULS", true);
        v.press("Labi");
    });
    const bool beigas = korvelacels::Darbinat({"-\"\"", "-\"\"", "-\"" + dati + "\"", "-3"});
    rep::setPreviewRunner({});
    EXPECT_TRUE(beigas);
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_TRUE(QFile::exists(qr2));
    EXPECT_TRUE(dump.contains(pirma)) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral(" EUR "))) << dump.toStdString();

    // the same layout to a PDF by the real program
    const QString pdf = tmp.file(QStringLiteral("uzlimes.pdf"));
    QProcess k;
    k.start(KORVELA_PROGRAMMA, {"-\"" + qr2 + "\"", "-\"" + pdf + "\"", "-\"" + dati + "\"", "-3"});
    ASSERT_TRUE(k.waitForFinished(60000));
    QProcess t;
    t.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    t.waitForFinished(30000);
    const QString teksts = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(pirma)) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral(" EUR "))) << teksts.toStdString();
}
