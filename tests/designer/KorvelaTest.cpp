#include "common/output/Dizainers.h"
#include "designer/KorvelaMain.h"
#include "designer/Redaktors.h"
#include "platform/core/Texts.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Layout.h"
#include "platform/report/Preview.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

[[maybe_unused]] QByteArray lasit(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pdfTeksts(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A data file as the main program writes it: goods with a sum, a currency and a date.
struct Ieraksts {
    const char* nos;
    const char* artikuls;
    double summa;
    QDate datums;
};
void datuFails(const QString& cels, const std::vector<Ieraksts>& rindas) {
    db::MemTable t;
    t.defineField("NOS", db::FieldType::Text, 40);
    t.defineField("ARTIKULS", db::FieldType::Text, 20);
    t.defineField("KOPSUMMA", db::FieldType::Real);
    t.defineField("VALUTA", db::FieldType::Text, 3);
    t.defineField("DATUMS", db::FieldType::DateTime, 0, true);
    t.open();
    for (const Ieraksts& r : rindas) {
        t.append();
        t.field(u"NOS").setValue(QString::fromUtf8(r.nos));
        t.field(u"ARTIKULS").setValue(QString::fromLatin1(r.artikuls));
        t.field(u"KOPSUMMA").setValue(r.summa);
        t.field(u"VALUTA").setValue(QStringLiteral("EUR"));
        t.field(u"DATUMS").setValue(QDateTime(r.datums, QTime(0, 0)));
        t.post();
    }
    t.saveToFile(cels);
}
const std::vector<Ieraksts> kDivi = {{"Ābolu sula", "4750000000001", 125.50, QDate(2024, 1, 5)},
                                     {"Rudzu maize", "4006381333931", 3.07, QDate(2025, 8, 31)}};

// A list layout: the fields, the amount and the date in words of each record, set in Arial.
void izkartojums(const QString& cels) {
    rep::Report r;
    r.title = QStringLiteral("Saraksts");
    rep::Band* g = r.addBand(rep::BandKind::ColumnHeader, QStringLiteral("Galva"), 6);
    g->addLabel(QStringLiteral("Virsraksts"), 0, 0, 80, 5, QStringLiteral("Preču saraksts"));
    rep::Band* d = r.addBand(rep::BandKind::Detail, QStringLiteral("Rinda"), 12);
    d->addField(QStringLiteral("Nos"), 0, 0, 50, 5, QStringLiteral("NOS"));
    d->addField(QStringLiteral("Summa"), 50, 0, 25, 5, QStringLiteral("KOPSUMMA"), QStringLiteral("0.00"));
    d->addLabel(QStringLiteral("SumLatEur"), 0, 6, 120, 5, QStringLiteral("KOPSUMMA"));
    d->addLabel(QStringLiteral("DatLat1"), 120, 6, 60, 5, QStringLiteral("DATUMS"));
    for (const auto& e : d->elements())
        e->font.setFamily(QStringLiteral("Arial"));
    rep::saveLayout(r, cels);
}

QStringList argumenti(const QString& qr2, const QString& pdf, const QString& dati,
                      const QString& rezims = "3") {
    return {"-\"" + qr2 + "\"", "-\"" + pdf + "\"", "-\"" + dati + "\"", "-" + rezims};
}

} // namespace

TEST(KorvelaArgumenti, MinusSignAndOnePairOfQuotesOffMissingOnesEmpty) {
    struct Gadijums {
        QStringList a;
        korvela::Argumenti g;
    };
    const Gadijums gadijumi[] = {
        {{}, {}},
        {{"-\"C:\\a b\\x.QR2\"", "-\"\"", "-\"/home/janis/d.xml\"", "-3"},
         {"C:\\a b\\x.QR2", "", "/home/janis/d.xml", "3"}},
        {{"-/x.QR2", "-", "-d.xml", "-4"}, {"/x.QR2", "", "d.xml", "4"}},
        // no minus sign: the first character goes all the same
        {{"C:\\x.QR2"}, {":\\x.QR2", "", "", ""}},
        // only one pair of quotes comes off; a lone quote stays
        {{"-\"\"x\"\"", "-\"y"}, {"\"x\"", "\"y", "", ""}},
        {{"-a", "-b", "-c", "-zz", "-extra"}, {"a", "b", "c", "zz"}},
    };
    for (const auto& x : gadijumi) {
        const korvela::Argumenti a = korvela::LasitArgumentus(x.a);
        EXPECT_EQ(a.qr2, x.g.qr2) << x.a.join(' ').toStdString();
        EXPECT_EQ(a.pdf, x.g.pdf) << x.a.join(' ').toStdString();
        EXPECT_EQ(a.dati, x.g.dati) << x.a.join(' ').toStdString();
        EXPECT_EQ(a.rezims, x.g.rezims) << x.a.join(' ').toStdString();
    }
}

class KorvelaDarbs : public ::testing::Test {
protected:
    void SetUp() override {
        datuFails(dati, kDivi);
        izkartojums(qr2);
    }
    void TearDown() override { rep::setPreviewRunner({}); }
    // The job as the program does it once its form is shown; the messages it gave.
    QStringList darbs(const QStringList& a) {
        klerks.clearShown();
        TKorvelaMain f(a);
        bool beigas = false;
        f.setBeigas([&] { beigas = true; });
        f.Darbs();
        EXPECT_TRUE(beigas);
        return klerks.shown();
    }
    testlib::TempDir mape;
    testlib::WindowDriver klerks;
    const QString dati = mape.file("QRDesign 30_12_2026.xml"); // a blank in the path
    const QString qr2 = mape.file("Mans saraksts.QR2");
    const QString pdf = mape.file("izeja dok.pdf");
};

TEST_F(KorvelaDarbs, ArgumentTableGivesThePartsMessagesAndNoPdfWhereNoneIsWritten) {
    const QString nav = mape.file("nav.QR2");
    struct Gadijums {
        QStringList a;
        QString zina; // empty: none
        bool pdfs;
    };
    const Gadijums gadijumi[] = {
        {{}, "XML datu fails nav atrasts ", false},
        {argumenti(qr2, pdf, mape.file("nav.xml")), "XML datu fails nav atrasts " + mape.file("nav.xml"),
         false},
        {argumenti(qr2, pdf, ""), "XML datu fails nav atrasts ", false},
        {argumenti(nav, pdf, dati), "QR2 ails nav atrasts " + nav, false},
        {argumenti(nav, "", dati, "4"), "QR2 ails nav atrasts " + nav, false},
        // without its minus sign the layout's path loses its first character and is missing
        {{qr2, "-" + pdf, "-" + dati, "-3"}, "QR2 ails nav atrasts " + qr2.mid(1), false},
        {argumenti(qr2, pdf, dati, "3"), "", true},
        {argumenti(qr2, pdf, dati, "4"), "", true},
        {argumenti(qr2, pdf, dati, "kas cits"), "", true},
    };
    for (const auto& g : gadijumi) {
        QFile::remove(pdf);
        const QStringList z = darbs(g.a);
        EXPECT_EQ(z, g.zina.isEmpty() ? QStringList() : QStringList{g.zina}) << g.a.join(' ').toStdString();
        EXPECT_EQ(QFileInfo::exists(pdf), g.pdfs) << g.a.join(' ').toStdString();
    }
    // the data file stays as it was
    EXPECT_TRUE(QFileInfo::exists(dati));

    // a layout or a data file that does not read is told in the loader's words; no PDF
    const QString bojats = mape.file("bojats.QR2");
    const QString bojati = mape.file("bojati.xml");
    for (const QString& f : {bojats, bojati}) {
        QFile x(f);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write("<nav/>");
    }
    QFile::remove(pdf);
    QStringList z = darbs(argumenti(bojats, pdf, dati));
    ASSERT_EQ(z.size(), 1);
    EXPECT_TRUE(z[0].startsWith("Izkārtojuma failu " + bojats + " nevar ielādēt")) << z[0].toStdString();
    z = darbs(argumenti(qr2, pdf, bojati));
    ASSERT_EQ(z.size(), 1);
    EXPECT_FALSE(z[0].isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(KorvelaDarbs, EmptyLayoutOpensTheEditorWithTheWizardAndClosingItEndsTheRun) {
    bool vednis = false;
    klerks.inDialog([](testlib::Window& r) { EXPECT_EQ(r.widget()->objectName(), "TKorvelaRedaktors"); });
    klerks.inDialog([&](testlib::Window& v) { vednis = v.widget()->objectName() == "TJaunsIzkartojums"; });
    EXPECT_EQ(darbs(argumenti("", "", dati)), QStringList());
    EXPECT_EQ(klerks.dialogsRun().mid(0, 1), QStringList{"TKorvelaRedaktors"});
    EXPECT_TRUE(vednis);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(KorvelaDarbs, WithoutPdfThePreviewShowsTheLayoutOverTheDataAndClosingEndsTheRun) {
    QString dump;
    bool atverts = false;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        dump = rep::dump(p.document());
        atverts = true;
    });
    TKorvelaMain f(argumenti(qr2, "", dati));
    bool beigas = false;
    f.setBeigas([&] { beigas = true; });
    f.show();
    for (int i = 0; i < 50 && !beigas; ++i)
        QTest::qWait(20);
    EXPECT_TRUE(atverts);
    EXPECT_TRUE(beigas);
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(f.size(), QSize(10, 10));
    EXPECT_EQ(f.windowTitle(), "KorvelaMain");
    EXPECT_TRUE(testlib::matchesGolden(dump, "tests/designer/golden/korvela_prieksskatijums.dump"));
    // said outright: each record's amount and date in words
    EXPECT_TRUE(dump.contains(QStringLiteral("Viens simts divdesmit pieci EUR piecdesmit centi")));
    EXPECT_TRUE(dump.contains(QStringLiteral("2025. gada 31. augustā")));
}

// The program's run shows no window of its own while the preview stands, and Qt's own buttons speak
// Latvian as its messages do; the run ends when the preview closes.
TEST_F(KorvelaDarbs, TheRunShowsNoCornerWindowAndLatvianButtons) {
    QStringList redzami;
    QString labi;
    rep::setPreviewRunner([&](rep::PreviewDialog&) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && dynamic_cast<TKorvelaMain*>(w)) redzami << w->windowTitle();
        // the text Qt's standard OK button takes, read from its translation without making a box
        labi = QCoreApplication::translate("QPlatformTheme", "OK");
    });
    EXPECT_EQ(korvela::Palaist(argumenti(qr2, "", dati)), 0);
    rep::setPreviewRunner({});
    EXPECT_EQ(redzami, QStringList());
    EXPECT_FALSE(labi.isEmpty());
    EXPECT_NE(labi.remove(QLatin1Char('&')), QStringLiteral("OK"));
    EXPECT_EQ(klerks.shown(), QStringList());
}

// The real program, as the main program starts it.
TEST_F(KorvelaDarbs, TheProgramWritesThePdfWithoutAWindowAndTwoRunsAtOnceKeepApart) {
    const QString dati2 = mape.file("otrs.xml");
    datuFails(dati2, {{"Siers", "5901234123457", 7.00, QDate(2026, 3, 10)}});
    const QString pdf2 = mape.file("otrs.pdf");
    QProcess a, b;
    a.start(KORVELA_PROGRAMMA, argumenti(qr2, pdf, dati));
    b.start(KORVELA_PROGRAMMA, argumenti(qr2, pdf2, dati2, "4"));
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0);
    const QString t = pdfTeksts(pdf), t2 = pdfTeksts(pdf2);
    for (const char* s :
         {"Ābolu sula", "Rudzu maize", "125.50", "3.07", "Viens simts divdesmit pieci EUR piecdesmit centi",
          "2024. gada 05. janvārī", "2025. gada 31. augustā"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(t2.contains(QStringLiteral("Siers")));
    EXPECT_TRUE(t2.contains(QStringLiteral("2026. gada 10. martā")));
    EXPECT_FALSE(t2.contains(QStringLiteral("Ābolu")));
    EXPECT_FALSE(t.contains(QStringLiteral("Siers")));
    // Arial is written as Times New Roman's metric twin
    QProcess f;
    f.start(QStringLiteral("pdffonts"), {pdf});
    f.waitForFinished(30000);
    EXPECT_TRUE(f.readAllStandardOutput().contains("Serif"));
    EXPECT_TRUE(QFileInfo::exists(dati) && QFileInfo::exists(dati2));

    // a missing data file: nothing written (the message goes to a box nobody sees here)
    QFile::remove(pdf);
    QProcess c;
    c.start(KORVELA_PROGRAMMA, argumenti(qr2, pdf, mape.file("nav.xml")));
    c.waitForStarted(30000);
    QTest::qWait(1500);
    c.kill();
    c.waitForFinished(10000);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

class KorvelaNoZovades : public Biblioteka2Db {};

TEST_F(KorvelaNoZovades, QrDesignReportStartsTheRealProgramAndThePdfShowsEachRecord) {
    // the program is looked up beside the running one first, then in the current folder
    EXPECT_EQ(KorvelaFails(), mape.file("Korvela"));
    const QString blakus = QDir(QCoreApplication::applicationDirPath()).filePath("Korvela");
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, blakus));
    EXPECT_EQ(KorvelaFails(), blakus);
    ASSERT_TRUE(QFile::remove(blakus));
    ASSERT_TRUE(QFile::copy(KORVELA_PROGRAMMA, KorvelaFails()));
    izkartojums(mape.file("Saraksts.QR2"));
    exec("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES (100, 1, 'Ābolu sula', "
         "'4750000000001', 125.5)");
    UzlimjuVaicajums v;
    v.sql = "SELECT GNOS AS NOS, ARTIKULS, PARDCENA1 AS KOPSUMMA, CAST('EUR' AS VARCHAR(3)) AS VALUTA, "
            "CAST('2024-01-05' AS TIMESTAMP) AS DATUMS FROM N_KLPREC WHERE ISN=:K";
    v.parametri.set("K", 100);
    const QString pdf = mape.file("uzlimes.pdf");
    const QString dati = QRDesignReport(
        c(), v, nullptr, 2, false, 0, 0, mape.file("Saraksts.QR2"), pdf, false,
        [](const QString& t) { ui::msg().show(t); }, true);
    ASSERT_FALSE(dati.isEmpty());
    EXPECT_EQ(zinas.shown, QStringList());
    // the data file holds client data: its owner alone reads it
    EXPECT_EQ(QFileInfo(dati).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    const QString t = pdfTeksts(pdf);
    EXPECT_EQ(t.count(QStringLiteral("Ābolu sula")), 2) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Viens simts divdesmit pieci EUR piecdesmit centi")));
    EXPECT_TRUE(t.contains(QStringLiteral("2024. gada 05. janvārī")));
}

TEST(KorvelaSaites, TheLinkCheckRefusesALibraryOutsideDesignerAndPlatform) {
    auto parbaude = [](const QByteArray& komanda) {
        QProcess p;
        p.start(testlib::sourceDir() + "/scripts/check-designer-links", {"-"});
        p.write(komanda);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return p.exitCode();
    };
    EXPECT_EQ(parbaude("clang++ -o app/Korvela designer/libdesigner.a platform/db/libplatform_db.a "
                       "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6"),
              0);
    EXPECT_EQ(parbaude("clang++ -o app/Korvela designer/libdesigner.a common/output/libcommon_output.a "
                       "platform/db/libplatform_db.a"),
              1);
    EXPECT_EQ(parbaude("clang++ -o app/zovade app/libapp.a"), 1);
}

// Started from an English session, the editor, its wizard and its file dialog speak English from the
// rows the session left beside the data file; started alone afterwards, the designer keeps that
// language and those rows as its own.
TEST_F(KorvelaDarbs, TheSessionsLanguageReachesTheEditorAndStaysForARunAlone) {
    // the user's settings in a folder of their own, apart from the working copies
    const QString bija = reg::file();
    const auto atpakal = qScopeGuard([&bija] { reg::setFile(bija); });
    ASSERT_TRUE(QDir(mape.path()).mkdir(QStringLiteral("iestatijumi")));
    reg::setFile(mape.file(QStringLiteral("iestatijumi/reg.ini")));
    ASSERT_TRUE(core::writeTextRows(
        mape.file("Korvela.EN.tsv"),
        {{"TKorvelaRedaktors", "Title", "Korvela — izkārtojuma redaktors", "Korvela — layout editor"},
         {"TKorvelaRedaktors", "Atvert", "Atvērt", "Open"},
         {"TKorvelaRedaktors", "Īpašības", "Īpašības", "Properties"},
         {"TKorvelaRedaktors", "Atvērt izkārtojumu", "Atvērt izkārtojumu", "Open layout"},
         {"TKorvelaRedaktors", "Izkārtojumi", "Izkārtojumi", "Layouts"},
         {"TJaunsIzkartojums", "Title", "Jauns izkārtojums", "New layout"}}));
    QStringList redzets;
    const auto redaktors = [&](testlib::Window& r) {
        redzets << r.widget()->windowTitle() << r.widget()->findChild<QPushButton*>("Atvert")->text()
                << r.widget()->findChild<QGroupBox*>()->title();
        r.press(QStringLiteral("Atvert"));
    };
    const auto vednis = [&](testlib::Window& v) { redzets << v.widget()->windowTitle(); };
    klerks.inDialog(redaktors).inDialog(vednis);
    EXPECT_EQ(darbs(argumenti("", "", dati) << "-EN"), QStringList());
    EXPECT_EQ(redzets, (QStringList{"New layout", "Korvela — layout editor", "Open", "Properties"}));
    ASSERT_FALSE(klerks.filesAsked().empty());
    EXPECT_EQ(klerks.filesAsked().back().title, QStringLiteral("Open layout"));
    EXPECT_EQ(klerks.filesAsked().back().filter, QStringLiteral("Layouts|*.QR2"));

    // alone: no language handed in, and the session's rows beside the data file are gone
    QFile::remove(mape.file("Korvela.EN.tsv"));
    redzets.clear();
    klerks.inDialog(redaktors).inDialog(vednis);
    EXPECT_EQ(darbs(argumenti("", "", dati)), QStringList());
    EXPECT_EQ(redzets, (QStringList{"New layout", "Korvela — layout editor", "Open", "Properties"}));

    // a Latvian session puts the designer back to Latvian
    redzets.clear();
    klerks.inDialog(redaktors).inDialog(vednis);
    EXPECT_EQ(darbs(argumenti("", "", dati) << "-LV"), QStringList());
    EXPECT_EQ(redzets,
              (QStringList{"Jauns izkārtojums", "Korvela — izkārtojuma redaktors", "Atvērt", "Īpašības"}));
    EXPECT_EQ(klerks.filesAsked().back().filter, QStringLiteral("Izkārtojumi|*.QR2"));
}
