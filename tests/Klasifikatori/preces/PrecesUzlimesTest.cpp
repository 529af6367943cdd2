/*
 * Drives the label work of the goods window against a test database, from the plain text helpers
 * up to whole windows worked through their menu actions. Each test starts from two goods in one
 * group and a third in its sub-group, and the window tests open the window through logsUz.
 * Dialogs, message boxes and file choosers are scripted: an answer has to be queued before the
 * action that opens the box, and what was shown is read afterwards. Outside programs are replaced
 * by ones that record their arguments in a file, which appears some time after the start and so is
 * waited for.
 */
#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "common/data/SakumaFaili.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class PrecesUzlimes : public ::testing::Test {
protected:
    // The settings file and the report folder both lie in the temporary folder, so a test neither
    // reads nor changes the machine's own. The rows are committed at the end: other transactions
    // see them then, and a rollback inside a test cannot take them away.
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        db.dati.AtskaisuKatalogs = mape.path();
        DokumentuIzvade::AtskaisuKatalogs = mape.path(); // as the session sets it at sign-in
        grupaA = int(db::insertReturning(
            c(), "INSERT INTO N_PRGRUP (GNOS, KODS) VALUES ('Piens', '12') RETURNING ISN"));
        // ISPARENT makes this a child of grupaA. The goods in it shows in later tests whether a
        // command for one group reaches down into its sub-groups.
        apaksgrupa = int(db::insertReturning(
            c(), "INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Siers', :P) RETURNING ISN",
            {{"P", grupaA}}));
        piens = prece("Piens pilnpiena", "A1", grupaA);
        kefirs = prece("Kefīrs", "A2", grupaA);
        siers = prece("Siers krievijas", "A3", apaksgrupa);
        c().shared().commitRetaining();
    }
    // Runs before the members are destroyed, so the window goes while the database object it was
    // built on still exists. The opener and the report folder are not members of the fixture and
    // would carry over into the next test; an opener may also hold references to locals of the
    // test that set it.
    void TearDown() override {
        delete logs;
        proc::setOpenFile({});
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    db::Connection& c() { return db.conn(); }
    // Returns the ISN of the new goods. It does not commit; SetUp does that once for all three.
    int prece(const QString& gnos, const QString& art, int grupa) {
        return int(
            db::insertReturning(c(),
                                "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, MERVIENIBA, PARDCENA1) "
                                "VALUES (:G, :A, :R, 'gab', 1) RETURNING ISN",
                                {{"G", gnos}, {"A", art}, {"R", grupa}}));
    }
    QString sql(const QString& s, const db::Params& p = {}) { return db::scalar<QString>(c(), s, p); }
    // Creates the window on the first call and reuses it after that. The group is picked in the
    // tree before the goods is looked up, because the list then holds the goods of grupaA, and
    // pending events are handled first so that the window is fully shown. The goods of the
    // sub-group is not in that list.
    Tn_klprec* logsUz(const QString& gnos) {
        if (!logs) logs = new Tn_klprec(nullptr, db.dati);
        logs->show();
        QApplication::processEvents();
        logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(grupaA));
        logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", gnos);
        return logs;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file. Tests that
    // depend on a program having written it therefore wait for the file first.
    static QString lasit(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Writes a small one-coloured picture and returns its path. The counter keeps names apart, so
    // a second PNG does not overwrite the first: the third call with JPEG gives a3.jpeg. The
    // format is passed to save as well, so that content and suffix agree. The width of 8 is
    // checked again when a picture is opened large.
    QString attels(const char* formats, Qt::GlobalColor krasa) {
        QImage i(8, 6, QImage::Format_RGB32);
        i.fill(krasa);
        const QString p =
            mape.filePath(QStringLiteral("a%1.%2").arg(++n).arg(QString::fromLatin1(formats).toLower()));
        i.save(p, formats);
        return p;
    }

    // Declared first and so destroyed last: the folder outlives the database object, whose report
    // path points into it.
    QTemporaryDir mape;
    testlib::ZovadeDb db;
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modals;
    // Stays null in tests that never call logsUz; deleting a null pointer in TearDown does
    // nothing.
    Tn_klprec* logs = nullptr;
    int grupaA = 0, apaksgrupa = 0, piens = 0, kefirs = 0, siers = 0, n = 0;
};

// Each entry is wrapped in its own pair of bars, so an empty entry adds "||": A, an empty entry
// and B give "|A|" + "||" + "|B|" = "|A||||B|". Text with line breaks is read as well, but writing
// uses the bar form.
TEST_F(PrecesUzlimes, ExtraArticlesReadBothFormsAndWriteBars) {
    struct {
        QString teksts;
        QStringList rindas;
    } gadijumi[] = {
        {"|A||B|", {"A", "B"}}, {"A\nB", {"A", "B"}}, {"|A||||B|", {"A", "", "B"}}, {"", {}}, {"A", {"A"}}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(PapildusArtikuluRindas(g.teksts), g.rindas) << g.teksts.toStdString();
    EXPECT_EQ(PapildusArtikuluTeksts({"A", "", "B"}), "|A||||B|");

    PrecesKarte k;
    k.set("ARTIKULI_N", "A\nB");
    k.set("AVANSA_ARTIK", "AV1");
    TPapildusArtikuli d;
    // The answer runs while Izvele has the dialog open, so it sees the fields as filled from the
    // card. It ends with Rejected on purpose: both fields are still expected back in the card.
    modals.answers.push_back([&](QDialog&) {
        EXPECT_EQ(d.shArtikuliN->toPlainText(), "A\nB");
        d.AVANSA_ARTIK->setText("AV2");
        return int(QDialog::Rejected);
    });
    d.Izvele(k, true);
    EXPECT_EQ(k.t("ARTIKULI_N"), "|A||B|"); // rewritten in the bar form however it closed
    EXPECT_EQ(k.t("AVANSA_ARTIK"), "AV2");
    // a card that is not edited is left as it was
    modals.answers.push_back([&](QDialog&) {
        d.shArtikuliN->setPlainText("C");
        return int(QDialog::Accepted);
    });
    // The second argument tells whether the card is being edited. With false, neither the typed
    // "C" nor the Accepted result reaches the card, which keeps the text from the call before.
    d.Izvele(k, false);
    EXPECT_EQ(k.t("ARTIKULI_N"), "|A||B|");
}

// The first line ends at a blank if one lies within the maximum: "Piens pilnpiena 2%" at 10 gives
// "Piens", and the rest goes to the second line uncut although it is 12 long. Without such a blank
// the name is cut hard, so "Pilnpienapiens" at 5 gives "Pilnp". A maximum of 0 leaves the first
// line empty.
TEST_F(PrecesUzlimes, LabelNamesSplitWarnAndStoreTheMaxima) {
    struct {
        QString nos;
        int maks;
        QStringList rindas;
    } dalas[] = {{"Piens", 10, {"Piens", ""}},
                 {"Piens pilnpiena 2%", 10, {"Piens", "pilnpiena 2%"}},
                 {"Pilnpienapiens", 5, {"Pilnp", "ienapiens"}},
                 {"Piens", 0, {"", "Piens"}}};
    for (const auto& g : dalas)
        EXPECT_EQ(NosaukumaRindas(g.nos, g.maks), g.rindas) << g.nos.toStdString() << " " << g.maks;

    // The two maxima differ so that the same name takes both ways of splitting: 5 ends just before
    // the blank of "Piens pilnpiena", 10 reaches past it.
    db::Query q(c(), "UPDATE N_ISI2 SET UZLIMEGNOSGAR = 5, PLZIMEGNOSGAR = 10");
    q.exec();
    c().shared().commitRetaining();
    PrecesKarte k;
    k.set("GNOS", "Piens pilnpiena");
    k.set("GNOSUZLIME1", "Vecā");
    TPapNosaukumiUzlim d;
    // Shown here because the scripted answer sets the focus and sends key clicks to its fields.
    d.show();
    modals.answers.push_back([&](QDialog&) {
        EXPECT_EQ(d.UZLIME1->text(), "Vecā");
        EXPECT_EQ(d.shUzlimeMax->text(), "5");
        d.BitBtn1->click();
        EXPECT_EQ(d.UZLIME1->text(), "Piens");
        // At 5 the blank is the sixth character, so the cut is a hard one and the blank stays at
        // the start of the second line. At 10 the blank is inside the maximum and is dropped by
        // the split, yet the first line comes out as "Piens" both times.
        EXPECT_EQ(d.UZLIME2->text(), " pilnpiena"); // no blank within the maximum
        EXPECT_EQ(d.PLZIME1->text(), "Piens");
        // a key in a first line already at the maximum warns and is still taken
        d.UZLIME1->setFocus();
        QTest::keyClick(d.UZLIME1, Qt::Key_X);
        EXPECT_EQ(d.UZLIME1->text(), "Piensx");
        EXPECT_EQ(zinas.shown, QStringList{"Uzlīmes 1. rindas garums pārsniedz pieļaujamo !!!"});
        QTest::keyClick(d.PLZIME1, Qt::Key_Y); // 5 of 10
        EXPECT_EQ(zinas.shown.size(), 1);
        d.shPLZimeMax->setText(" x ");
        QTest::keyClick(d.PLZIME1, Qt::Key_Y); // no number: no warning
        EXPECT_EQ(zinas.shown.size(), 1);
        // One maximum now holds " x " and the other nothing. Neither is a number, and both are
        // expected in the database as 0.
        d.shUzlimeMax->clear();
        return int(QDialog::Rejected); // not "Aizvērt": the lines stay out of the card
    });
    d.Izvele(c(), k, true);
    // Rejecting the dialog treats its two kinds of data differently: the lines do not reach the
    // card, while the maxima are stored.
    EXPECT_EQ(k.t("GNOSUZLIME1"), "Vecā");
    EXPECT_EQ(sql("SELECT UZLIMEGNOSGAR || '/' || PLZIMEGNOSGAR FROM N_ISI2"), "0/0");

    modals.answers.push_back([&](QDialog&) {
        d.BitBtn1->click(); // both maxima 0: the whole name on the second line
        // This button carries the four lines into the card. The empty first line is carried over
        // too, so it replaces the old "Vecā" and does not leave it standing beside the new second
        // line.
        d.btClose->click();
        return int(QDialog::Accepted);
    });
    d.Izvele(c(), k, true);
    EXPECT_EQ(k.t("GNOSUZLIME1"), "");
    EXPECT_EQ(k.t("GNOSUZLIME2"), "Piens pilnpiena");
    EXPECT_EQ(k.t("GNOSPLZIME2"), "Piens pilnpiena");
}

TEST_F(PrecesUzlimes, LabelCountDefaultsToOne) {
    // Text that is no number falls back to 1, and blanks around a number are ignored, so " 3 "
    // gives 3. The answer holds its own copy of the text because it runs later, from inside the
    // dialog.
    for (const auto& [teksts, skaits] : {std::pair{"", 1}, {"x", 1}, {" 3 ", 3}}) {
        modals.answers.push_back([t = QString(teksts)](QDialog& d) {
            if (t.isEmpty()) return int(QDialog::Accepted); // as it came: "1"
            d.findChild<QLineEdit*>("shLabelCount")->setText(t);
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(JautatUzlimjuSkaitu(nullptr), skaits) << teksts;
    }
    EXPECT_EQ(modals.ran.first(), "TECLabelSkaits");
}

// With 7, "Piens pilnpiena" splits at its blank into two label lines; with 40 the whole name fits
// on the first shelf line and the second becomes an empty string. Each pair is judged by itself: a
// pair with even one line filled is left alone, while the other pair of the same goods is still
// written.
TEST_F(PrecesUzlimes, GroupLabelNamesOnlyForEmptyPairsOfTheGroup) {
    db::Query q(c(), "UPDATE N_ISI2 SET UZLIMEGNOSGAR = 7, PLZIMEGNOSGAR = 40");
    q.exec();
    // Only the second shelf line is filled, which has to be enough to protect the whole pair.
    db::Query u(c(), "UPDATE N_KLPREC SET GNOSPLZIME1 = NULL, GNOSPLZIME2 = 'savs' WHERE ISN = :K");
    u.setParam(u"K", kefirs);
    u.exec();
    c().shared().commitRetaining();
    logsUz("Kefīrs");
    // The command asks before it writes. After No, not one goods in the table may have a label
    // name.
    zinas.answers.push_back(ui::No);
    logs->Uzlimes->PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1->trigger();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM N_KLPREC WHERE GNOSUZLIME1 IS NOT NULL"), "0");
    zinas.answers.push_back(ui::Yes);
    logs->Uzlimes->PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1->trigger();
    EXPECT_EQ(zinas.titles.first(), "PLAUKTU ZĪMES");
    EXPECT_EQ(zinas.shown.last(), "Process veikts !!!");
    // Joins the four lines into one text with '-' for NULL, so that a line never written can be
    // told from one written as an empty string: Piens ends in "|" and nothing, Siers is "-|-|-|-".
    const auto rinda = [this](int k) {
        return sql(
            "SELECT COALESCE(GNOSUZLIME1, '-') || '|' || COALESCE(GNOSUZLIME2, '-') || '|' || "
            "COALESCE(GNOSPLZIME1, '-') || '|' || COALESCE(GNOSPLZIME2, '-') FROM N_KLPREC WHERE ISN = :K",
            {{"K", k}});
    };
    EXPECT_EQ(rinda(piens), "Piens|pilnpiena|Piens pilnpiena|");
    // "Kefīrs" has 6 letters and fits into 7, so its second label line is empty and two bars
    // follow each other.
    EXPECT_TRUE(rinda(kefirs).startsWith("Kefīrs||")) << rinda(kefirs).toStdString();
    EXPECT_TRUE(rinda(kefirs).endsWith("|savs")); // its shelf-label pair kept
    EXPECT_EQ(rinda(siers), "-|-|-|-");           // a sub-group's goods are left
}

// The TEC file: transliterated names, numbers with a point under a comma locale, a ";" inside a
// name turned into a blank; the command runs with the file and replaces, never appends.
TEST_F(PrecesUzlimes, TecFileMatchesItsGoldenFormAndRunsTheCommand) {
    db::Query q(
        c(), "UPDATE N_KLPREC SET GNOS = :G, LITRAZA = :L, PARDCENA1 = :C, MERVIENIBA = :M WHERE ISN = :K");
    // One prepared statement serves both goods, so every parameter is set anew before the second
    // run; the last two calls belong together with the key set after them.
    q.setParam(u"G", "Ābolu sula; šķidra").setParam(u"L", 1.0).setParam(u"C", 1234.5).setParam(u"M", "šķ");
    q.setParam(u"K", piens);
    q.exec();
    q.setParam(u"G", "Kefīrs").setParam(u"L", 0.0).setParam(u"C", 0.89).setParam(u"M", "l");
    q.setParam(u"K", kefirs);
    q.exec();
    c().shared().commitRetaining();
    // A default-constructed QLocale is a copy of the current default, kept to be put back after
    // printing.
    const QLocale bija;
    // Latvian writes a decimal comma, so 1234.5 formatted through the default locale would come
    // out with a comma and differ from the golden file.
    QLocale::setDefault(QLocale(QLocale::Latvian, QLocale::Latvia));
    const std::vector<TecPrece> preces = TecPreces(c(), {piens, kefirs});
    ASSERT_EQ(preces.size(), 2u);
    // The recording program writes its arguments to args.txt. Comparing that file with the path of
    // the label file shows that the path is the one argument passed.
    TecIestatijumi i{mape.filePath("barcode.tmp"),
                     testlib::recordingProgram(mape.filePath("prtec.sh"), mape.filePath("args.txt"))};
    DrukatTecUzlimes(preces, 2, i);
    QLocale::setDefault(bija);
    ASSERT_TRUE(testlib::waitForFile(mape.filePath("args.txt")));
    EXPECT_EQ(lasit(mape.filePath("args.txt")).trimmed(), i.fails);
    const QString teksts = lasit(i.fails);
    // Two goods with two labels each still make two lines: the number of labels is a field inside
    // the line, not a repetition of it.
    EXPECT_EQ(teksts.count("\r\n"), 2);
    // Line ends are counted above and then turned into plain "\n" for the comparison with the
    // golden text.
    EXPECT_TRUE(testlib::matchesGolden(QString(teksts).replace("\r\n", "\n"),
                                       "tests/Klasifikatori/preces/tec_uzlimes.txt"));
    // Writes to the same path again with one goods. A single line afterwards shows that the
    // earlier two were replaced.
    DrukatTecUzlimes({preces[1]}, 1, i);
    EXPECT_EQ(lasit(i.fails).count("\r\n"), 1);

    // an unwritable file names its path and runs nothing
    QFile::remove(mape.filePath("args.txt"));
    // The folder "nav" does not exist, so the file cannot be created. The old args.txt was removed
    // beforehand, otherwise its presence would say nothing about this call.
    i.fails = mape.filePath("nav/barcode.tmp");
    try {
        DrukatTecUzlimes(preces, 1, i);
        ADD_FAILURE() << "no error";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), "Nevar ierakstīt uzlīmju failu " + QDir::toNativeSeparators(i.fails) + " !!!");
    }
    // A program that was started by mistake would write its file a moment later, so an immediate
    // check could pass too early.
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(mape.filePath("args.txt")));
}

// With nothing set, the file is a working copy whose name stays the same from call to call, and
// there is no command. Values written afterwards are picked up by the next call, so the settings
// are read anew and not kept from the first one.
TEST_F(PrecesUzlimes, TecSettingsComeFromTheWorkstation) {
    const TecIestatijumi d = LasitTecIestatijumus();
    // a working copy of this run's own in the private folder
    EXPECT_EQ(QFileInfo(d.fails).absolutePath(), DokumentuIzvade::DarbaKopijuMape());
    EXPECT_TRUE(QFileInfo(d.fails).fileName().startsWith("barcode-")) << d.fails.toStdString();
    EXPECT_EQ(LasitTecIestatijumus().fails, d.fails);
    EXPECT_TRUE(d.komanda.isEmpty());
    reg::RegKey r;
    r.openKey("Software\\Tolvern\\Kalnavo\\TECPrinteris", true);
    r.writeString("Fails", mape.filePath("t.txt"));
    r.writeString("Komanda", "/bin/true");
    const TecIestatijumi s = LasitTecIestatijumus();
    EXPECT_EQ(s.fails, mape.filePath("t.txt"));
    EXPECT_EQ(s.komanda, "/bin/true");
}

// Every label command wants marked goods; the TEC command writes the marked goods only.
TEST_F(PrecesUzlimes, LabelCommandsOfTheWindow) {
    db::Query q7(c(), "UPDATE N_KLPREC SET ARTIKULS7 = 'Q' || ISN");
    q7.exec();
    c().shared().commitRetaining();
    logsUz("Kefīrs");
    // Nothing is marked yet. The two commands share one message, hence the list of two equal
    // texts, while the TEC command has its own wording.
    for (QAction* a : {logs->Uzlimes->Druktplauktuzmi1, logs->Uzlimes->Druktuzlmi1})
        a->trigger();
    EXPECT_EQ(zinas.shown, QStringList(2, "Nav iezīmētas zovade, kam drukāt !!!"));
    logs->Uzlimes->DruktatietesuzTECprintera1->trigger();
    EXPECT_EQ(zinas.shown.last(), "Nav iezīmētas zovade, kam drukāt uzlīmes zīmes !!!");

    reg::RegKey r;
    r.openKey("Software\\Tolvern\\Kalnavo\\TECPrinteris", true);
    // Only the file is set; the command stays empty, so this part checks the written file alone.
    r.writeString("Fails", mape.filePath("tec.txt"));
    // Marks the goods in the list, which are the two of grupaA. That is why two lines are expected
    // although the table holds three goods.
    logs->grdN_KLPREC->markAll();
    modals.answers.push_back([](QDialog& d) {
        d.findChild<QLineEdit*>("shLabelCount")->setText("3");
        return int(QDialog::Accepted);
    });
    logs->Uzlimes->DruktatietesuzTECprintera1->trigger();
    const QString tec = lasit(mape.filePath("tec.txt"));
    EXPECT_EQ(tec.count("\r\n"), 2) << tec.toStdString();
    // The third field is the number typed in the dialog, and the name arrives without its long
    // vowel: "Kefīrs" as "Kefirs".
    EXPECT_TRUE(tec.contains("A2;A2;3;Kefirs;")) << tec.toStdString();

    // the outside label program: kind 7, the goods as rows
    db.dati.PL_ZIMES_TIPS = 1;
    const QString arg = mape.filePath("pl.txt");
    db.dati.PL_ZIMES_PATH = testlib::recordingProgram(mape.filePath("pl.sh"), arg);
    logs->Uzlimes->Druktplauktuzmi1->trigger();
    ASSERT_TRUE(testlib::waitForFile(arg));
    // The program receives just the kind as its argument; the goods travel in the CSV file of the
    // send folder.
    EXPECT_EQ(lasit(arg).trimmed(), "7");
    const QString csv = lasit(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath("PlauktuZimes.csv"));
    // arg replaces both places of %1, so goods with ISN 2 would be looked for as "2;1;2;".
    EXPECT_TRUE(csv.contains(QStringLiteral("%1;1;%1;").arg(kefirs))) << csv.toStdString();

    // the designer: the layout by full path; with no labels layout beside the program the clerk is
    // asked for one (cancelled: nothing runs), and the one picked goes to the designer
    db.dati.PL_ZIMES_TIPS = 0;
    // If the layout lay beside the program, the clerk would not be asked and the checks below
    // would have nothing to look at, so the test stops here.
    ASSERT_FALSE(QFileInfo::exists(SakumaFails("Etiketes.qr2")));
    const QString korv = mape.filePath("korvela.txt");
    testlib::recordingProgram(KorvelaFails(), korv);
    // With no answer queued, choosing a file counts as cancelled. The first run therefore only
    // asks, and the second gets a path.
    ui::ScriptedFiles faili;
    logs->Uzlimes->Druktuzlmi1->trigger();
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].title, QStringLiteral("Kur atrodas uzlīmju fails (Etiketes.qr2) ?"));
    // The blank in the name checks that the path reaches the designer whole.
    const QString etiketes = mape.filePath("Manas etiketes.qr2");
    faili.answers = {etiketes};
    logs->Uzlimes->Druktuzlmi1->trigger();
    const bool sagaidits = testlib::waitForFile(korv);
    // The recording program sits at the path the designer is started from, so it is removed by
    // hand, and before the ASSERT, which would leave the test and keep it there.
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(sagaidits);
    EXPECT_TRUE(lasit(korv).contains(etiketes)) << lasit(korv).toStdString();
    // free shelf labels: copies first, then the layout; a cancelled layout prints nothing
    faili.asked.clear();
    // Keeps the number of dialogs so far, so that the one asking for the copies can be counted by
    // itself.
    const int bija = modals.ran.size();
    logs->Uzlimes->Brvsplauktuzmes1->trigger();
    EXPECT_EQ(modals.ran.size(), bija + 1);
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].title, "Kur atrodas plauktu zīmes/uzlīmes fails ?");
    EXPECT_TRUE(QFileInfo::exists(mape.filePath("QR_Code.bmp")));

    // with a layout picked, the designer gets it and each goods item as many times as asked
    QFile::remove(korv);
    testlib::recordingProgram(KorvelaFails(), korv);
    faili.answers = {mape.filePath("Brivas.qr2")};
    modals.answers.push_back([](QDialog& d) {
        d.findChild<QLineEdit*>("shLabelCount")->setText("2");
        return int(QDialog::Accepted);
    });
    logs->Uzlimes->Brvsplauktuzmes1->trigger();
    const bool sagaidits2 = testlib::waitForFile(korv);
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(sagaidits2);
    const QString args = lasit(korv);
    EXPECT_TRUE(args.contains(mape.filePath("Brivas.qr2"))) << args.toStdString();
    // Finds the data file among the designer's arguments: the run of characters around
    // "QRDesign_", bounded by blanks or quotes and without a leading dash. The goods are then
    // counted in the file it names.
    const QRegularExpressionMatch m =
        QRegularExpression("([^\\s\"-][^\\s\"]*QRDesign_[^\\s\"]*)").match(args);
    ASSERT_TRUE(m.hasMatch()) << args.toStdString();
    const QString xml = lasit(m.captured(1));
    // Two copies of two goods give each article twice. The blank before ARTIKULS keeps attributes
    // whose names merely end that way out of the count.
    EXPECT_EQ(xml.count(" ARTIKULS=\"A2\""), 2) << xml.left(2000).toStdString();
    EXPECT_EQ(xml.count(" ARTIKULS=\"A1\""), 2);
}

// Pictures: each slot keeps its own format through a save; a cancelled card keeps the stored one;
// outside an open card nothing is taken; "Attēls MAX" hands a file to the opener.
TEST_F(PrecesUzlimes, PicturesSurviveASaveAndOpenLarge) {
    logsUz("Kefīrs");
    TPrecesUzlimjuDarbi* u = logs->Uzlimes;
    ui::ScriptedFiles faili;
    // No card is open yet, so the refusal has to come before the file chooser: nothing was asked.
    u->AddBilde(1);
    EXPECT_EQ(zinas.shown, QStringList{"Ieraksts neatrodas labošanas/jauns režīmā !!!"});
    EXPECT_TRUE(faili.asked.empty());

    // Switching to this page is what opens the card; the next line makes sure of it before
    // pictures are added.
    logs->Lappuses->setCurrentWidget(u->tabWeb);
    ASSERT_TRUE(logs->KarteAtverta);
    for (QLabel* l : u->Image)
        EXPECT_TRUE(l->pixmap().isNull());
    // every slot but the second: PNG in 1 and the even ones, JPEG in the odd ones from 3
    const auto irJpeg = [](int nr) { return nr % 2 == 1 && nr > 1; };
    faili.answers = {attels("PNG", Qt::red)};
    // The first slot is filled by a click on its picture, the others by calling AddBilde directly.
    // AddBilde counts from 1 and Image from 0, so slot 1 is Image[0].
    QTest::mouseClick(u->Image[0], Qt::LeftButton);
    for (int nr = 3; nr <= 10; ++nr) {
        faili.answers = {irJpeg(nr) ? attels("JPEG", Qt::blue) : attels("PNG", Qt::yellow)};
        u->AddBilde(nr);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(u->Image[i]->pixmap().isNull(), i == 1) << i;
    EXPECT_EQ(faili.asked[0].title, "Kur atrodas zovade attēla fails ?");
    logs->Lappuses->setCurrentWidget(logs->tabDati);
    logs->btSaveDati->click();
    // The one message is still the refusal from the start, so the save itself showed none.
    EXPECT_EQ(zinas.shown.size(), 1) << zinas.shown.join("|").toStdString();
    // Reads the stored bytes from the database, not from the open card. The column name is put
    // into the text because a column cannot be a parameter. Slot 1 is BILDE without a number, the
    // others run from BILDE2 to BILDE10.
    const auto bilde = [this](const char* kol) {
        return db::scalar<db::Value>(c(), QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :K").arg(kol),
                                     {{"K", kefirs}})
            .toBytes();
    };
    // PNG data begins with the byte 89 and "PNG", JPEG data with FF D8, so the first bytes tell
    // whether a picture was stored in the format it came in.
    EXPECT_TRUE(bilde("BILDE").startsWith("\x89PNG"));
    EXPECT_TRUE(bilde("BILDE2").isEmpty());
    for (int nr = 3; nr <= 10; ++nr)
        EXPECT_TRUE(bilde(QStringLiteral("BILDE%1").arg(nr).toLatin1().constData())
                        .startsWith(irJpeg(nr) ? QByteArray("\xFF\xD8") : QByteArray("\x89PNG")))
            << nr;
    // the log row names the picture by its size, not by its bytes
    const QString zurnals =
        sql("SELECT FIRST 1 PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :K "
            "ORDER BY ISN DESC",
            {{"K", kefirs}});
    EXPECT_TRUE(zurnals.contains(QRegularExpression("BILDE:NULL->\\[\\d+ B\\]"))) << zurnals.toStdString();
    EXPECT_FALSE(zurnals.contains("PNG")) << zurnals.toStdString();

    // a picture added and then left with the list page is not stored
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Kefīrs");
    logs->Lappuses->setCurrentWidget(u->tabWeb);
    EXPECT_FALSE(u->Image[2]->pixmap().isNull());
    // A PNG goes into a slot that holds a JPEG. If leaving the card stored it, the first bytes in
    // the database would change.
    faili.answers = {attels("PNG", Qt::green)};
    u->AddBilde(3);
    logs->Lappuses->setCurrentWidget(logs->tabSaraksts);
    EXPECT_TRUE(bilde("BILDE3").startsWith("\xFF\xD8"));
    // a file that is no picture leaves the slot as it was
    logs->Lappuses->setCurrentWidget(u->tabWeb);
    QFile f(mape.filePath("nav.png"));
    f.open(QIODevice::WriteOnly);
    f.write("nav");
    f.close();
    faili.answers = {f.fileName()};
    u->AddBilde(1);
    EXPECT_TRUE(zinas.shown.last().startsWith("Attēlu nevar nolasīt")) << zinas.shown.last().toStdString();
    EXPECT_TRUE(logs->Karte.v("BILDE").toBytes().startsWith("\x89PNG"));

    QStringList atverti;
    // Replaces the system's opener with one that notes the path and reports success, so no viewer
    // is started.
    proc::setOpenFile([&](const QString& p) {
        atverti << p;
        return true;
    });
    // Page 2 is the third slot, which holds a JPEG; the file in the report folder is named after
    // the goods and has the suffix JPG.
    u->pgAttels->setCurrentIndex(2);
    u->MaxBilde->click();
    const QString liels = QDir(mape.path()).filePath(QStringLiteral("BILDE_%1.JPG").arg(kefirs));
    EXPECT_EQ(atverti, QStringList{liels});
    EXPECT_TRUE(QImage(liels).width() == 8);
    // an opener that cannot show it is told
    proc::setOpenFile([](const QString&) { return false; });
    u->MaxBilde->click();
    EXPECT_EQ(zinas.shown.last(), "Attēlu nevar atvērt: " + liels);
    // Page 1 is the slot left empty throughout. The button then only shows a message, and the file
    // made for the other slot is no longer there.
    u->pgAttels->setCurrentIndex(1);
    zinas.clear();
    u->MaxBilde->click();
    EXPECT_EQ(zinas.shown, QStringList{"Nav attēla, ko parādīt !!!"});
    EXPECT_EQ(atverti.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(liels));
}

TEST_F(PrecesUzlimes, PosTabIsSaved) {
    logsUz("Kefīrs");
    TPrecesUzlimjuDarbi* u = logs->Uzlimes;
    logs->Lappuses->setCurrentWidget(u->tabPOSDati);
    ASSERT_TRUE(u->btSavePOS->isEnabled());
    // Typed with a comma, as a clerk would; it is stored as 2.5 and comes back into the box with a
    // point.
    logs->KartesLauki.value("POS2CENASDAUDZ")->setText("2,5");
    logs->KartesLauki.value("POS_KATEGORIJA")->setText("Piena");
    logs->KartesLauki.value("SANEM_D_PERS")->setText("2310");
    logs->KartesPazimes.value("VIRTUVPRINT")->setChecked(true);
    u->dtPosNo->setDate(QDate(2026, 3, 1));
    u->dtPosLidz->setDate(QDate(2026, 3, 31));
    u->btSavePOS->click();
    EXPECT_EQ(zinas.shown, QStringList());
    // All the fields are joined into one text. In SQL a NULL in a join makes the whole result
    // NULL, so a single field left unsaved fails the comparison. The casts fix the number of
    // decimals and the form of the dates.
    EXPECT_EQ(
        sql("SELECT CAST(POS2CENASDAUDZ AS NUMERIC(9, 1)) || '|' || POS_KATEGORIJA || '|' || SANEM_D_PERS || "
            "'|' || VIRTUVPRINT || "
            "'|' || CAST(POSATLDAT_NO AS DATE) || '|' || CAST(POSATLDAT_LIDZ AS DATE) FROM N_KLPREC WHERE "
            "ISN = :K",
            {{"K", kefirs}}),
        "2.5|Piena|2310|T|01-MAR-2026|31-MAR-2026");
    // A successful save returns to the list, so the goods has to be located and the page opened
    // again for the second part.
    EXPECT_EQ(logs->Lappuses->currentWidget(), logs->tabSaraksts);
    // a number box holding no number stops the save
    logs->dati.SqlBrowN_KLPREC.locate(u"GNOS", "Kefīrs");
    logs->Lappuses->setCurrentWidget(u->tabPOSDati);
    EXPECT_EQ(logs->KartesLauki.value("POS2CENASDAUDZ")->text(), "2.5");
    logs->KartesLauki.value("POSATLAIDE")->setText("x");
    u->btSavePOS->click();
    // The first save showed nothing, so this is the full list of messages. It names the box by its
    // caption and repeats the text that was typed.
    EXPECT_EQ(zinas.shown,
              QStringList{"Laukā \"POS atlaide\" jāievada skaitlis; \"x\" nav pareizs skaitlis."});
}

// Only one search mode is ever checked; clicking the checked one keeps it.
TEST_F(PrecesUzlimes, SearchModesAreExclusive) {
    logsUz("Kefīrs");
    // The repeated 0 is the case of interest: triggering a checkable action normally flips it,
    // which would leave no mode checked at all.
    for (int i : {3, 0, 0, 4, 1}) {
        logs->MeklesanasVeidi[i]->trigger();
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(logs->MeklesanasVeidi[j]->isChecked(), j == i) << i << " " << j;
    }
}

// The card's buttons open the two dialogs on the edited card.
TEST_F(PrecesUzlimes, CardButtonsOpenTheDialogsOnTheEditedCard) {
    logsUz("Kefīrs");
    logs->Lappuses->setCurrentWidget(logs->tabDati);
    logs->KartesLauki.value("ARTIKULI_N")->setText("X\nY");
    modals.answers.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QPlainTextEdit*>("shArtikuliN")->toPlainText(), "X\nY");
        return int(QDialog::Accepted);
    });
    // The dialog is filled from what stands in the card's field at that moment, saved or not, and
    // its result goes back into the same field in the bar form.
    logs->Uzlimes->btPapildusArtikuli->click();
    EXPECT_EQ(logs->KartesLauki.value("ARTIKULI_N")->text(), "|X||Y|");
    modals.answers.push_back([](QDialog& d) {
        d.findChild<QLineEdit*>("UZLIME1")->setText("Kef");
        d.findChild<QPushButton*>("btClose")->click();
        return int(QDialog::Accepted);
    });
    logs->Uzlimes->btNosaukUzlimes->click();
    EXPECT_EQ(modals.ran, QStringList({"PapildusArtikuli", "PapNosaukumiUzlim"}));
    // The two dialogs change only the card; this save puts their values into the table, which the
    // query then reads.
    logs->btSaveDati->click();
    EXPECT_EQ(sql("SELECT GNOSUZLIME1 || ARTIKULI_N FROM N_KLPREC WHERE ISN = :K", {{"K", kefirs}}),
              "Kef|X||Y|");
}

} // namespace

namespace {

// The maxima are written only when changed, and a failed write is told.
TEST_F(PrecesUzlimes, LabelMaximaWrittenOnlyWhenChanged) {
    // The exception has to exist and be committed before the trigger that names it. IS DISTINCT
    // FROM also counts a step between NULL and 0 as a change, which a plain comparison would miss,
    // so even writing 0 over an empty maximum would fail.
    for (const char* s :
         {"CREATE EXCEPTION E_UZLIMJU_TESTS 'aizliegts'",
          "CREATE TRIGGER N_ISI2_UZLIMJU_TESTS FOR N_ISI2 BEFORE UPDATE AS BEGIN IF "
          "(NEW.UZLIMEGNOSGAR IS DISTINCT FROM OLD.UZLIMEGNOSGAR) THEN EXCEPTION E_UZLIMJU_TESTS; END"}) {
        db::Query q(c(), QString::fromUtf8(s));
        q.exec();
        c().shared().commitRetaining();
    }
    PrecesKarte k;
    TPapNosaukumiUzlim d;
    // Opened and closed with nothing typed: any write that altered the first maximum would hit the
    // trigger and show a message.
    d.Izvele(c(), k, true);
    EXPECT_EQ(zinas.shown, QStringList());
    modals.answers.push_back([&](QDialog&) {
        d.shUzlimeMax->setText("30");
        return int(QDialog::Rejected);
    });
    d.Izvele(c(), k, true);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].startsWith("Uzlīmju nosaukumu garumi netika saglabāti: "))
        << zinas.shown[0].toStdString();
    // The refused 30 left nothing behind: the lengths read back equal a default-constructed value.
    EXPECT_EQ(LasitUzlimjuGarumus(c()), UzlimjuGarumi{});
}

// The column chooser stores the ticked columns and the list shows exactly those.
TEST_F(PrecesUzlimes, ColumnChoiceIsStoredAndApplied) {
    logsUz("Kefīrs");
    const auto kolonnas = logs->grdN_KLPREC->columns();
    ASSERT_GT(kolonnas.size(), 5u);
    // Two neighbouring columns taken by position, one to stay and one to go. The checks below use
    // the same positions 4 and 5, hence more than five columns are required.
    const QString paliek = kolonnas[4].field, prom = kolonnas[5].field;
    modals.answers.push_back([paliek](QDialog& d) {
        auto* l = d.findChild<QListWidget*>("lstCenas");
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(l->item(i)->data(Qt::UserRole).toString() == paliek ? Qt::Checked
                                                                                          : Qt::Unchecked);
        d.findChild<QPushButton*>("btOK")->click();
        return int(QDialog::Accepted);
    });
    // The choice is expected in two places after this one click: in the settings, as field names
    // between bars, and at once in the open list.
    logs->Uzlimes->btKolonnasRadit->click();
    reg::RegKey r;
    ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\ZovadeKlasif", false));
    EXPECT_EQ(r.readString("SelLaukuRinda"), "|" + paliek + "|");
    EXPECT_TRUE(logs->grdN_KLPREC->isColumnVisible(4));
    EXPECT_FALSE(logs->grdN_KLPREC->isColumnVisible(5)) << prom.toStdString();
}

} // namespace
