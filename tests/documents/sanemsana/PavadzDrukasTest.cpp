/*
 * Checks what the print menu and label buttons of the received waybills window hand over: labels
 * to an outside program or to the designer, a waybill through a chosen template, and the cash
 * order. The fixture adds a scripted modal dialog and small programs that record their arguments
 * in a file to the database and window of SanemsanaVide. A test makes rows, opens the window with
 * logs(), triggers a command and then reads the message, the recorded arguments, the CSV file or
 * the flags in O_PRECE. Programs run on their own, so their record has to be awaited before it is
 * read.
 */
#include "common/output/Excelexport.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/SakumaMape.h"
#include "tests/testlib/StandIn.h"

#include "common/output/Dizainers.h"
#include "common/output/Fword.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzSablons.h"
#include "documents/sanemsana/PavadzUzlimes.h"
#include "platform/proc/Zip.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

namespace {

class PavadzDrukasTests : public SanemsanaVide {
protected:
    // The cash order window is held in a global pointer and outlives its modal run, so it is freed
    // here before the base class takes the environment down. For tests that did not open it the
    // pointer is null and delete does nothing.
    void TearDown() override {
        delete KasesIzdOrderis;
        SanemsanaVide::TearDown();
    }
    ui::ScriptedModal modals;

    // Puts a program at cels that writes its arguments to zime. The result is the path to start,
    // but the designer tests ignore it because KorvelaFails() already fixes the place.
    static QString programma(const QString& cels, const QString& zime) {
        return testlib::recordingProgram(cels, zime);
    }
    static bool gaidit(const QString& p) { return testlib::waitForFile(p); }
    // Gives an empty string when the file cannot be opened, so a missing record shows up as a
    // failed comparison. Latin-1 maps byte to character, which is enough for the ASCII texts
    // compared here.
    static QString lasit(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // A waybill with two lines, both marked on the goods page.
    To_pavadz* atzimetasRindas() {
        // The quantities 3 and 0 differ from each other and from 1, so a label count taken from
        // the quantity can be told from the fixed count of one label.
        const int h = galva("N8", QDate::currentDate());
        r1 = rinda(h, preceX, 3);
        r2 = rinda(h, preceY, 0);
        To_pavadz* l = logs();
        // The goods page comes first, because markAll works on the lines the grid holds at that
        // moment.
        l->Lapas->setCurrentWidget(l->tabPreces);
        l->grdO_PRECE->markAll();
        return l;
    }
    // Joins the label flags of the lines in ISN order, with a dash for NULL. Two untouched lines
    // give "--", two flagged ones "TT", and a flag on the first line alone would give "T-".
    QString karogi() {
        return db::scalar<QString>(c(), QStringLiteral("SELECT LIST(COALESCE(FLAG_PLZIME, '-'), '') FROM "
                                                       "(SELECT FLAG_PLZIME FROM O_PRECE ORDER BY ISN)"));
    }
    // Keys of the two lines, kept because the CSV rows are expected to carry them.
    int r1 = 0, r2 = 0;
};

// The print commands are on; the cash order is filled from the current waybill's supplier.
TEST_F(PavadzDrukasTests, PrintCommandsAreConnected) {
    // The total is given as 12.5 and must appear in the cash order with two decimals, as 12.50.
    const int h = galva("N7", QDate::currentDate(), nodA, 0, "KOPSUMMA=12.5");
    To_pavadz* l = logs();
    EXPECT_TRUE(l->btPrint->isEnabled());
    // The command name is streamed into the failure text, as the loop would otherwise not tell
    // which of them is off.
    for (const char* k : {"ArPrecuGrupu", "ArSertifikatu", "ArSkaituKaste", "BezPardCenam",
                          "SaisinataPardCenas", "SaisinataIepCenas", "SaisinataAtlikumi", "StingrasUzskaites",
                          "Invoice2Pap", "MaterialoVertibu", "KasesIzdevumaOrderis", "SanemtaSalidzinajums"})
        EXPECT_TRUE(l->Komandas->action(QString::fromLatin1(k))->isEnabled()) << k;
    EXPECT_EQ(PavadzDrukasIsn(l), h);

    // The scripted modal returns without a user, and the window object stays alive afterwards, so
    // its fields can still be read below.
    l->Komandas->action(QStringLiteral("KasesIzdevumaOrderis"))->trigger();
    ASSERT_NE(KasesIzdOrderis, nullptr);
    EXPECT_EQ(modals.ran, QStringList({"KasesIzdOrderis"}));
    EXPECT_EQ(KasesIzdOrderis->shSanemNos->text(), "Piegādātājs SIA");
    EXPECT_EQ(KasesIzdOrderis->shSumma[0]->text(), "12.50");
}

TEST_F(PavadzDrukasTests, ComparisonWithoutMarkedWaybillsSaysSo) {
    // The waybill is the current row but carries no mark. The comparison must go by marks and not
    // fall back to the current row.
    galva("N7", QDate::currentDate());
    To_pavadz* l = logs();
    l->Komandas->action(QStringLiteral("SanemtaSalidzinajums"))->trigger();
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_EQ(zinas.shown.last(), "Nav atzīmētas pavadzīmes izdrukai !!!");
}

// The outside label program gets the rows and the argument 1; the flag only after a hand-over.
TEST_F(PavadzDrukasTests, LabelsThroughTheOutsideProgram) {
    To_pavadz* l = atzimetasRindas();
    ASSERT_EQ(l->grdO_PRECE->markedKeys().size(), 2u);
    // With 1 the labels go to the program in PL_ZIMES_PATH, while the designer test sets 0. The
    // file nav.sh is not created, so the first attempt must end in a message and leave the flags
    // alone.
    d.PL_ZIMES_TIPS = 1;
    d.PL_ZIMES_PATH = mape.filePath(QStringLiteral("nav.sh"));
    l->Komandas->action(QStringLiteral("PlauktuZimes"))->trigger();
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_TRUE(zinas.shown.last().startsWith("Nav atrodams alternatīvās plauktu zīmes palaižamais fails"));
    EXPECT_EQ(karogi(), "--");

    const QString arg = mape.filePath(QStringLiteral("args.txt"));
    d.PL_ZIMES_PATH = programma(mape.filePath(QStringLiteral("pl.sh")), arg);
    // The button asks for one label per line whatever the quantity: the line of 3 pieces is
    // written with 1 in the second column. Two line ends for two goods lines also show that the
    // CSV has no heading row.
    l->btPrintEtikete->click();
    ASSERT_TRUE(gaidit(arg));
    EXPECT_EQ(lasit(arg).trimmed(), "1");
    EXPECT_EQ(karogi(), "--"); // labels set no flag
    const QString csv =
        lasit(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath(QStringLiteral("PlauktuZimes.csv")));
    EXPECT_EQ(csv.count(QLatin1Char('\n')), 2) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("%1;1;%2;").arg(preceX).arg(r1))) << csv.toStdString();

    // The old record has to go first, otherwise the wait below would end at once on the file left
    // by the button.
    QFile::remove(arg);
    l->Komandas->action(QStringLiteral("PlauktuZimes"))->trigger();
    ASSERT_TRUE(gaidit(arg));
    EXPECT_EQ(karogi(), "TT");
    const QString pecDaudzuma =
        lasit(QDir(DokumentuIzvade::SavaNodosanasMape()).filePath(QStringLiteral("PlauktuZimes.csv")));
    // The menu command takes the label count from the quantity, so the same line now has 3 instead
    // of 1. The line with quantity 0 is still written, with 0, and gets its flag as well.
    EXPECT_TRUE(pecDaudzuma.contains(QStringLiteral("%1;3;%2;").arg(preceX).arg(r1)))
        << pecDaudzuma.toStdString();
    EXPECT_TRUE(pecDaudzuma.contains(QStringLiteral("%1;0;%2;").arg(preceY).arg(r2)))
        << pecDaudzuma.toStdString();
}

// The designer path: a cancelled layout dialog or a missing designer hands nothing over and sets no flag.
TEST_F(PavadzDrukasTests, LabelsThroughTheDesigner) {
    To_pavadz* l = atzimetasRindas();
    d.PL_ZIMES_TIPS = 0;
    // No answers are scripted, so the file dialog counts as cancelled. It still records its title,
    // which proves that it was asked.
    ui::ScriptedFiles faili;
    l->Komandas->action(QStringLiteral("BrivasPlauktuZimes"))->trigger();
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].title, "Kur atrodas plauktu zīmes/uzlīmes fails ?");
    EXPECT_EQ(karogi(), "--");

    // The absence is asserted first for two reasons: the next call must meet a missing designer,
    // and the recording program written to this path later must not replace an existing file.
    ASSERT_FALSE(QFileInfo::exists(KorvelaFails()));
    EXPECT_FALSE(DrukatPavadzUzlimes(l, PavadzUzlimjuVeids::PlauktuZimes, true));
    EXPECT_EQ(karogi(), "--");

    const QString arg = mape.filePath(QStringLiteral("korvela.txt"));
    programma(KorvelaFails(), arg);
    // Puts the named layout into the start folder, so the designer must be called with the full
    // path of this file.
    testlib::IestatitSakumaMapi(mape.path(), {QStringLiteral("PlauktuZimes.qr2")});
    // Both results are kept in variables and checked after the removal, since a failed ASSERT
    // leaves the test at once and would leave the recorder at the designer's path.
    const bool nodotas = DrukatPavadzUzlimes(l, PavadzUzlimjuVeids::PlauktuZimes, false);
    const bool sagaidits = gaidit(arg);
    QFile::remove(KorvelaFails());
    EXPECT_TRUE(nodotas);
    ASSERT_TRUE(sagaidits);
    const QString args = lasit(arg);
    EXPECT_TRUE(args.contains(mape.filePath("PlauktuZimes.qr2"))) << args.toStdString();
    EXPECT_TRUE(args.trimmed().endsWith("-3 -LV")) << args.toStdString();
    EXPECT_EQ(karogi(), "TT");
}

TEST_F(PavadzDrukasTests, LabelsWithoutMarkedLinesSaySo) {
    galva("N9", QDate::currentDate());
    To_pavadz* l = logs();
    // The waybill has no lines at all, so nothing can be marked. The call must return false and
    // explain why instead of starting a print with no rows.
    EXPECT_FALSE(DrukatPavadzUzlimes(l, PavadzUzlimjuVeids::Etiketes, false));
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_EQ(zinas.shown.last(), "Nav iezīmētas zovade, kam drukāt !!!");
}

// A .docx template of one paragraph.
void pdsDocx(const QString& cels, const QString& teksts) {
    // The package holds just the content types, the root relationship and the document body. The
    // text goes into the XML as it is, so the caller must escape angle brackets and ampersands.
    const QVector<proc::ZipEntry> dalas = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
         "Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {"word/document.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
         "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>" +
             teksts.toUtf8() + "</w:t></w:r></w:p></w:body></w:document>"},
    };
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // a missing file.
    ASSERT_TRUE(proc::writeZip(cels, dalas));
}

// Stands in for opening the filled document and reports success, so no word processor is started
// during the test.
bool pdsNeatvert(const QString&) {
    return true;
}

// The path follows the extension: .docx filled, .doc refused by the filler, .qr2 to the designer.
TEST_F(PavadzDrukasTests, WaybillFromATemplate) {
    const int h = galva("N10", QDate::currentDate());
    rinda(h, preceX, 2);
    To_pavadz* l = logs();
    ui::ScriptedFiles faili;
    TFWord::AtvertFailu = &pdsNeatvert;

    // The file does not exist, so a path that comes back from the dialog must still be checked
    // before use.
    faili.answers = {mape.filePath(QStringLiteral("nav.docx"))};
    EXPECT_TRUE(DrukatPavadzNoSablona(l).isEmpty());
    EXPECT_EQ(zinas.shown.last(), "DOC vai QR2 Fails nav atrodams !!!");
    EXPECT_EQ(faili.asked[0].title, "Izvēlaties rēķina/pasūtījuma šablonu");
    EXPECT_TRUE(faili.asked[0].filter.contains("*.docx"));

    const QString docx = mape.filePath(QStringLiteral("Sanemsana.docx"));
    // The escaped brackets become <NR_PAVADZ> and <KLIENTS> in the document text. Filling must
    // replace them, brackets included, with N10 and the supplier's name.
    pdsDocx(docx, QStringLiteral("Pavadzīme &lt;NR_PAVADZ&gt; no &lt;KLIENTS&gt;"));
    faili.answers = {docx};
    const QString aizpildits = DrukatPavadzNoSablona(l);
    ASSERT_FALSE(aizpildits.isEmpty()) << zinas.shown.join("|").toStdString();
    // The document part is unpacked to standard output with the unzip program, which therefore has
    // to be installed where the tests run.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), aizpildits, QStringLiteral("word/document.xml")});
    ASSERT_TRUE(unzip.waitForFinished(20000));
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains("Pavadzīme N10 no Piegādātājs SIA")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("NR_PAVADZ")) << xml.toStdString();

    const QString doc = mape.filePath(QStringLiteral("Vecs.doc"));
    {
        // The inner block closes the file, so its bytes are on disk before the template is used.
        QFile f(doc);
        f.open(QIODevice::WriteOnly);
        f.write("\xD0\xCF\x11\xE0 vecs");
    }
    // Clearing first makes sure that the message checked below comes from the .doc case and not
    // from the missing file above.
    zinas.clear();
    faili.answers = {doc};
    EXPECT_TRUE(DrukatPavadzNoSablona(l).isEmpty());
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_TRUE(zinas.shown.last().contains(".doc formātā")) << zinas.shown.last().toStdString();

    // The extension is in capitals to show that the choice of path ignores case. The file stays
    // empty, because here it is passed on by name.
    const QString qr2 = mape.filePath(QStringLiteral("Sanemsana.QR2"));
    QFile(qr2).open(QIODevice::WriteOnly);
    const QString arg = mape.filePath(QStringLiteral("sablons.txt"));
    programma(KorvelaFails(), arg);
    faili.answers = {qr2};
    const QString datuFails = DrukatPavadzNoSablona(l);
    const bool sagaidits = gaidit(arg);
    // Removed before the checks, so a failed one does not leave the recorder behind for other
    // tests.
    QFile::remove(KorvelaFails());
    EXPECT_FALSE(datuFails.isEmpty());
    ASSERT_TRUE(sagaidits);
    EXPECT_TRUE(lasit(arg).contains(qr2)) << lasit(arg).toStdString();
}

} // namespace
