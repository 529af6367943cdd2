/*
 * Drives the register and scale export window as a clerk would and checks the files written, the
 * tools run, the messages shown and the settings kept. The export tests plant test tools in a
 * temporary folder, press an export button, then read the exported files, the tools' log and the
 * clerk's messages. The log grows through a test, so a later step looks past the earlier entries
 * or checks that the count has not moved. A scale program that is worked through its window is
 * replaced by a recording fake, and it has to be registered before the export is pressed.
 */
#include "common/data/SlepenasKolonnas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "exchange/devices/ExpKaseSvariForm.h"
#include "exchange/devices/IericuFaili.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/IericuRiki.h"
#include "tests/testlib/AizsargataVertiba.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

const QStringList kIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                           QStringLiteral("Uz kases, svaru u.c. aparātiem")};

// The assertion ends only this helper, not the test that called it; the failure is still recorded
// against that test.
void Riks(const QString& mape, const QString& vards) {
    ASSERT_TRUE(testlib::IericesRiks(mape, vards)) << vards.toStdString();
}

// An entry reads folder|tool|arguments, with nothing after the last bar when the tool got no
// arguments. Entries stay in the order of the runs, which is how the tests tell a second export
// from the first.
QStringList Zurnals(const QString& mape) {
    return testlib::IericesRikuZurnals(mape);
}

// A file that cannot be opened reads as empty, the same as an empty file. Where a file's mere
// presence matters the tests ask QFile::exists instead.
QByteArray Saturs(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the control of other programs' windows: nothing is started and no key is sent, both are
// only noted in notikumi in the order they were asked for.
class FakeLogi : public ILoguVadiba {
public:
    // Whether the scale program's window can be found. A test sets it to false to play a program
    // that is not running.
    bool ir = true;
    QStringList notikumi;
    bool irLogs(const QString& v) override { return ir && v == QLatin1String("RLS1000"); }
    // Notes the program and its arguments joined by spaces, as in "RLS1000.exe DEMO.L32". The
    // first parameter is not recorded, so a test cannot check it.
    bool palaist(const QString&, const QString& p, const QStringList& a) override {
        notikumi << p + QLatin1Char(' ') + a.join(QLatin1Char(' '));
        // A started program has a window from now on, so the export can go on to send its key. A
        // test that wants it absent again has to clear the flag after each start.
        ir = true;
        return true;
    }
    // Noted as window title and key, so key 9 to RLS1000 becomes "RLS1000 F9".
    void nospiestFTaustinu(const QString& v, int f) override {
        notikumi << v + QStringLiteral(" F%1").arg(f);
    }
};

// A clerk's day on demo data with a device folder of its own, so the files and tool logs of one
// test cannot be mistaken for another's.
class IericuCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        DemoDiena();
        mape = tmp.file(QStringLiteral("ierice"));
        // The folder has to exist before a tool is planted in it or an export writes to it.
        QDir().mkpath(mape);
    }
    void TearDown() override {
        // The scale test registers a fake that lives on its own stack and is gone when its body
        // ends. Clearing the pointer here keeps the next test from calling into it.
        IestatitLoguVadibu(nullptr);
        KlerkaDiena::TearDown();
    }
    // A window that did not open is recorded as a failure but still returned as null, so the tests
    // assert on the result before they use it.
    TExpKaseSvari* Atvert() {
        auto* w = KlerkaDiena::Atvert<TExpKaseSvari>(kIzvelne);
        EXPECT_TRUE(w);
        return w;
    }
    // The whole demo history, so every receiving waybill counts.
    void VissPeriods(testlib::Window& w) {
        w.type(QStringLiteral("DatumsNo"), QStringLiteral("01.01.2020"));
        w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.12.2027"));
    }
    // The clerk opens the next selection dialog, checks the tabs it offers and clicks one goods group
    // in it (an empty name clicks none: the selection is cleared).
    void IzveletiesGrupu(const QString& grupa) {
        // The handler is only queued here and runs when a dialog opens, so this method is called
        // before the button that opens the dialog is pressed. The group name is captured by value
        // because the handler outlives this call.
        klerks.inDialog([grupa](testlib::Window& d) {
            // The cast makes sure that the dialog that came up is the selection dialog and not a
            // message. On a failure only the handler ends.
            auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
            ASSERT_TRUE(a);
            for (QWidget* l : {a->Nodalas, a->PrecuGrupas, a->Klienti, a->Zovade})
                EXPECT_TRUE(a->LapaRedzama(l));
            // The agents' tab has no part in these exports and must stay hidden.
            EXPECT_FALSE(a->LapaRedzama(a->Agenti));
            a->Lappuses->setCurrentWidget(a->PrecuGrupas);
            // The tab just switched to is laid out by the pending events; measuring for clipped
            // texts earlier would see the old sizes.
            QCoreApplication::processEvents();
            EXPECT_EQ(testlib::clippedTexts(a), QStringList());
            auto* koks = a->treePrecuGrupas;
            // Clearing first means that one click leaves exactly one group chosen, whatever the
            // dialog opened with, and that an empty name leaves none.
            koks->clearSelection();
            if (!grupa.isEmpty()) {
                // The name is looked for on all levels of the tree and as a part of the item's
                // text. Two hits would make the click ambiguous, so exactly one is demanded.
                const auto atrasts = koks->findItems(grupa, Qt::MatchRecursive | Qt::MatchContains);
                ASSERT_EQ(atrasts.size(), 1);
                // The click goes to a point in the visible area, so an item further down has to be
                // scrolled into it first.
                koks->scrollToItem(atrasts.first());
                QTest::mouseClick(koks->viewport(), Qt::LeftButton, {},
                                  koks->visualItemRect(atrasts.first()).center());
            }
            d.press(QStringLiteral("btClose"));
        });
    }
    QString mape;
};

} // namespace

// A folder typed into the register's path is the folder the files go to, not its parent, whether it
// ends with a separator or not.
TEST_F(IericuCels, ATypedFolderTakesTheRegisterFiles) {
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    Riks(mape, QStringLiteral("SEND.BAT"));
    VissPeriods(w);
    // The same folder is tried twice, once as it stands and once with a slash at its end.
    for (const QString& teksts : {mape, mape + QLatin1Char('/')}) {
        SCOPED_TRACE(teksts.toStdString());
        // Without this the second pass could be satisfied by the file that the first one left.
        QFile::remove(QDir(mape).filePath(QStringLiteral("plu.txt")));
        w.type(QStringLiteral("shSAMS4Dir"), teksts);
        w.press(QStringLiteral("BtExpKase"));
        EXPECT_TRUE(Saturs(QDir(mape).filePath(QStringLiteral("plu.txt"))).contains("4750000000017,"));
        // The temporary directory is the parent of the device folder; a path cut at its last
        // separator would have put the file there.
        EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("plu.txt"))));
    }
}

// One window is taken through the register export and the cases that stop it. The tool log reaches
// two entries, one for the standard tool and one for the configured program, and must stay at two
// through the wrong article number, the empty period and the stopped job.
TEST_F(IericuCels, RegisterExportFromTheMenuWithItsSendTool) {
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    // A tab has to be the current one, with its events processed, before its texts have their real
    // sizes, so the tabs are checked one at a time.
    for (QWidget* t : {h->KaseExport, h->SvariExport, h->TabPOS, h->tabPOS_95_96, h->tabConfig}) {
        SCOPED_TRACE(t->objectName().toStdString());
        h->Lappuses->setCurrentWidget(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    }
    h->Lappuses->setCurrentWidget(h->KaseExport);
    QCoreApplication::processEvents();
    // every command of the register tab can act at the start
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    // a folder that names none is refused before anything is read
    w.press(QStringLiteral("BtExpKase"));
    // With no message at all the index is -1 and value() gives an empty string, so the comparison
    // fails cleanly instead of reading outside the list.
    EXPECT_EQ(klerks.shown().value(klerks.shown().size() - 1),
              QStringLiteral("Nav norādīts ierīces katalogs !!!"));

    Riks(mape, QStringLiteral("SEND.BAT"));
    // Here the path names the file itself, while the test above types only the folder; both lead
    // to the same plu.txt.
    w.type(QStringLiteral("shSAMS4Dir"), QDir(mape).filePath(QStringLiteral("plu.txt")));
    VissPeriods(w);
    w.press(QStringLiteral("BtExpKase"));
    const QByteArray plu = Saturs(QDir(mape).filePath(QStringLiteral("plu.txt")));
    EXPECT_TRUE(plu.contains("4750000000017,")) << plu.constData();
    EXPECT_TRUE(plu.endsWith("0, 0, 0, 0\r\n"));
    // with no department chosen the goods moved in several departments are sent once each, and the
    // clerk is told what was written where
    const QList<QByteArray> rindas = plu.trimmed().split('\n');
    // A set drops equal rows, so equal sizes mean that no row was sent twice. The trim before the
    // split removes the last line break, which would otherwise count as one more, empty row in the
    // message checked below.
    EXPECT_EQ(QSet<QByteArray>(rindas.begin(), rindas.end()).size(), rindas.size()) << plu.constData();
    EXPECT_EQ(klerks.shown().value(klerks.shown().size() - 1),
              QStringLiteral("Failā %1 ierakstītas %2 preces")
                  .arg(QDir(mape).filePath(QStringLiteral("plu.txt")))
                  .arg(rindas.size()));
    // command.run names the tool with _C put before its extension: SEND.BAT becomes SEND_C.BAT.
    EXPECT_EQ(Saturs(QDir(mape).filePath(QStringLiteral("command.run"))), QByteArray("SEND_C.BAT\r\n"));
    EXPECT_EQ(Zurnals(mape), QStringList{QDir(mape).absolutePath() + QStringLiteral("|SEND.BAT|")});
    // a configured program stands for the vendor's tool, run in the same folder
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true));
        k.writeString(QStringLiteral("Riks_SEND.BAT"), QStringLiteral("mans_riks"));
    }
    Riks(mape, QStringLiteral("mans_riks"));
    w.press(QStringLiteral("BtExpKase"));
    // Entry 0 is the first export's SEND.BAT, so the configured program is expected as entry 1.
    EXPECT_EQ(Zurnals(mape).value(1), QDir(mape).absolutePath() + QStringLiteral("|mans_riks|"));
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true));
        k.deleteValue(QStringLiteral("Riks_SEND.BAT"));
    }

    // an article number outside 1 to 7 exports nothing
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("18"));
    // The field is read digit by digit: 18 means the articles 1 and 8, and the 8 is out of range.
    // One bad digit refuses the whole export, although article 1 alone would do.
    w.press(QStringLiteral("BtExpKase"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Kāds no artikuliem nav starp 1 un 7 !!!"));
    EXPECT_EQ(Zurnals(mape).size(), 2);

    // a period without documents: no file written over the register's goods, no tool run
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("1"));
    w.type(QStringLiteral("DatumsNo"), QStringLiteral("01.01.2030"));
    w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.01.2030"));
    w.press(QStringLiteral("BtExpKase"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav preču, ko eksportēt !!!"));
    EXPECT_EQ(Zurnals(mape).size(), 2);
    // The file still has to hold the goods of the earlier export byte for byte; an empty result
    // must not truncate it.
    EXPECT_EQ(Saturs(QDir(mape).filePath(QStringLiteral("plu.txt"))), plu);

    // stopped midway: nothing run, and no word that there were no goods
    VissPeriods(w);
    // The earlier messages are dropped, so that an empty list below speaks for the stopped export
    // alone.
    klerks.clearShown();
    // The stop has to be arranged before the button is pressed, as the job runs within the press.
    klerks.cancelJobAfter(1);
    w.press(QStringLiteral("BtExpKase"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(Zurnals(mape).size(), 2);

    // OPTIMA has no export: its button is grey
    w.press(QStringLiteral("OPTIMA bez 6. artik."));
    EXPECT_TRUE(testlib::disabledCommands(h).join(QLatin1Char('|')).contains(QStringLiteral("Eksportēt")));
    w.press(QStringLiteral("Quorion"));
    // Picking a register type that does export has to bring the button back; the grey state
    // follows the choice.
    EXPECT_FALSE(testlib::disabledCommands(h).join(QLatin1Char('|')).contains(QStringLiteral("Eksportēt")));
}

// The goods group is chosen in the same dialog for registers and for scales, but the two choices
// are kept apart. The test narrows one, then the other, and returns to the first to see that it
// was not disturbed.
TEST_F(IericuCels, SelectionDialogNarrowsTheRegisterAndScaleGoods) {
    // These two goods become the weighed ones of the demo data, which is why the statistics
    // further down expect a total of 2.
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET EXPSVARI = 'T' WHERE ISN IN (2, 3)")).exec();
    c().shared().commitRetaining();
    const int grupa =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA = 3"));
    const int visas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    // The dairy group has to hold some goods but not all of them, otherwise the narrowing could
    // not show in the row counts.
    ASSERT_GT(grupa, 0);
    ASSERT_LT(grupa, visas);
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    Riks(mape, QStringLiteral("SEND.BAT"));
    w.type(QStringLiteral("shSAMS4Dir"), QDir(mape).filePath(QStringLiteral("plu.txt")));
    const QString plu = QDir(mape).filePath(QStringLiteral("plu.txt"));
    w.press(QStringLiteral("BtExpKase"));
    // Every row ends with a line break, so counting them counts the rows. This is the figure
    // without a selection that the narrowed export is measured against.
    const qsizetype bez = Saturs(plu).count('\n');
    // only the dairy group: fewer goods, none of another group
    IzveletiesGrupu(QStringLiteral("Piena produkti"));
    w.press(QStringLiteral("btAtkaseKase"));
    w.press(QStringLiteral("BtExpKase"));
    const qsizetype ar = Saturs(plu).count('\n');
    EXPECT_GT(ar, 0);
    EXPECT_LT(ar, bez);
    // One tool run for the full export and one for the narrowed one.
    EXPECT_EQ(Zurnals(mape).size(), 2);

    // the scale tab has a selection of its own: the dairy goods are the weighed ones
    h->Lappuses->setCurrentWidget(h->SvariExport);
    QCoreApplication::processEvents();
    // only the chosen scale type's folder can be picked
    EXPECT_EQ(testlib::disabledCommands(h), QStringList(4, QStringLiteral("Katalogs")));
    w.press(QStringLiteral("btSvaruStatistika"));
    EXPECT_EQ(w.text(QStringLiteral("shSveramKopa")), QStringLiteral("2"));
    // The number with the selection depends on the demo documents, so it is remembered and not
    // fixed; it only must not be zero, or the return to it below would prove nothing.
    const QString visiSveramie = w.text(QStringLiteral("shSveramaArAtlasi"));
    EXPECT_NE(visiSveramie, QStringLiteral("0"));
    IzveletiesGrupu(QStringLiteral("Maize"));
    w.press(QStringLiteral("btAtlaseSvari"));
    w.press(QStringLiteral("btSvaruStatistika"));
    // Neither weighed item is in the bread group, so the selection leaves none.
    EXPECT_EQ(w.text(QStringLiteral("shSveramaArAtlasi")), QStringLiteral("0"));
    IzveletiesGrupu(QStringLiteral("Piena produkti"));
    w.press(QStringLiteral("btAtlaseSvari"));
    w.press(QStringLiteral("btSvaruStatistika"));
    EXPECT_EQ(w.text(QStringLiteral("shSveramaArAtlasi")), visiSveramie);
    // the register's selection was left as chosen
    h->Lappuses->setCurrentWidget(h->KaseExport);
    QCoreApplication::processEvents();
    w.press(QStringLiteral("BtExpKase"));
    // The scale tab went through bread and dairy in the meantime; the register export still gives
    // the row count of its own dairy choice.
    EXPECT_EQ(Saturs(plu).count('\n'), ar);
    // Nothing that was prepared for the clerk to answer may be left over, as that would mean an
    // expected dialog never opened.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// With article numbers "12" the 5th series makes a pass for article 1 and a pass for article 2,
// rewriting PLU.CSV and running its tool each time. ECRO puts both articles into a single file and
// runs its tool once.
TEST_F(IericuCels, ChdRegistersOncePerArticleNumberOrOnceForAll) {
    // the first goods carry a second article code
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = '2' || ISN WHERE ISN IN (2, 3)")).exec();
    c().shared().commitRetaining();
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("12"));
    Riks(mape, QStringLiteral("SEND5010_CLR.BAT"));
    Riks(mape, QStringLiteral("SENDCHD_ECRO.BAT"));
    w.press(QStringLiteral("CHD 5. sērija"));
    // Clearing the register first is done by another tool, hence SEND5010_CLR.BAT in the log.
    w.tick(QStringLiteral("chkAttiritCHD5010"), true);
    // the folder button makes the chosen file's folder the PLU.CSV path
    klerks.chooseFile(QDir(mape).filePath(QStringLiteral("kaut.kas")));
    w.press(QStringLiteral("btCHD5010Dir"));
    // Only the folder of the chosen file counts: picking kaut.kas still gives PLU.CSV beside it.
    EXPECT_EQ(w.text(QStringLiteral("shCHD5010Dir")), QDir(mape).filePath(QStringLiteral("PLU.CSV")));
    w.press(QStringLiteral("BtExpKase"));
    const QString m = QDir(mape).absolutePath();
    // Two equal entries, one for each of the article numbers 1 and 2.
    EXPECT_EQ(Zurnals(mape), (QStringList{m + "|SEND5010_CLR.BAT|", m + "|SEND5010_CLR.BAT|"}));
    // the second pass's file: the second article codes
    EXPECT_TRUE(Saturs(QDir(mape).filePath(QStringLiteral("PLU.CSV"))).startsWith("2"));
    EXPECT_EQ(Saturs(QDir(mape).filePath(QStringLiteral("command.run"))),
              QByteArray("SEND5010_CLR_C.BAT\r\n"));

    w.press(QStringLiteral("CHD ECRO"));
    w.type(QStringLiteral("shCHD_ECRODir"), QDir(mape).filePath(QStringLiteral("PLU.CSV")));
    w.press(QStringLiteral("BtExpKase"));
    EXPECT_EQ(Zurnals(mape).mid(2), QStringList{m + "|SENDCHD_ECRO.BAT|"});
    const QByteArray plu = Saturs(QDir(mape).filePath(QStringLiteral("PLU.CSV")));
    // The item with ISN 2 got the second code '2' || 2, that is 22, and it has to start a row. The
    // barcode is a first article code, so finding both shows that the one file carries both
    // numbers.
    EXPECT_TRUE(plu.contains("\n22,") && plu.contains("4750000000017,")) << plu.constData();
    EXPECT_TRUE(QFile::exists(QDir(mape).filePath(QStringLiteral("linkedPlu.txt"))));
}

// The price numbers are shared by the register and the scale tab, so one forbidden number has to
// stop the exports of both before a tool runs.
TEST_F(IericuCels, ForbiddenPriceNumberStopsEveryExport) {
    // The forbidden numbers are held between bars, so that 2 is matched as |2| and not inside 12.
    z->dati.AizliegtasCenas = QStringLiteral("|2|");
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    Riks(mape, QStringLiteral("SEND.BAT"));
    w.type(QStringLiteral("shSAMS4Dir"), QDir(mape).filePath(QStringLiteral("plu.txt")));
    VissPeriods(w);
    // The main price 1 is allowed; the forbidden 2 as a further price is enough for the refusal.
    w.type(QStringLiteral("shCenasNr"), QStringLiteral("1,2"));
    w.press(QStringLiteral("BtExpKase"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Jums nav atļauts strādāt ar šo cenu !!!"));
    EXPECT_TRUE(Zurnals(mape).isEmpty());
    h->Lappuses->setCurrentWidget(h->SvariExport);
    w.press(QStringLiteral("btSvariExport"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Jums nav atļauts strādāt ar šo cenu !!!"));
    w.type(QStringLiteral("shCenasNr"), QStringLiteral("1,3"));
    w.press(QStringLiteral("BtExpKase"));
    // With 1,3 the export goes through. A single entry also shows that neither refused attempt had
    // run a tool.
    EXPECT_EQ(Zurnals(mape).size(), 1);
}

// Goes through the scale types in one window, each with its own file names, tools and way of
// sending. The goods stay the same, so the differences come from the type chosen; the empty period
// at the end is tried with a type not used before.
TEST_F(IericuCels, ScaleExportsRunTheirToolsInTheScaleFolder) {
    // two goods weighed on scales 1 and 3 of their group
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET EXPSVARI = 'T', DERDIENAS = 5 WHERE ISN IN (2, 3)"))
        .exec();
    // The list ends with a comma, as the group stores it. It names the scales 1 and 3, and the
    // files expected below carry these numbers.
    db::Query(c(), QStringLiteral("UPDATE N_PRGRUP SET SVARUNR = '1,3,' WHERE ISN = 3")).exec();
    c().shared().commitRetaining();
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->SvariExport);
    QCoreApplication::processEvents();
    testlib::Window w = klerks.on(h);
    VissPeriods(w);

    // the scale-type switch: only the chosen type's folder can be worked
    w.press(QStringLiteral("TEC"));
    EXPECT_FALSE(w.field(QStringLiteral("shDIGIDir"))->isEnabled());
    EXPECT_FALSE(h->ChSvari[0]->isEnabled());
    EXPECT_TRUE(w.field(QStringLiteral("shTECSvariDir"))->isEnabled());
    Riks(mape, QStringLiteral("s_tc_sv.bat"));
    // x.txt is never looked for: its folder is what counts, and the exports use file names of
    // their own.
    w.type(QStringLiteral("shTECSvariDir"), QDir(mape).filePath(QStringLiteral("x.txt")));
    w.press(QStringLiteral("btSvariExport"));
    const QList<QByteArray> tec = Saturs(QDir(mape).filePath(QStringLiteral("UZSVARI.TXT"))).split('\n');
    // Splitting at the line feed leaves the carriage return on the row, so the expected header
    // ends with it.
    EXPECT_EQ(tec.value(0), "SCALE;99;99;99;99;99;;\r");
    // A file that ends in a line break splits into one more, empty part. Three parts therefore
    // stand for the header and at least one goods row.
    EXPECT_GE(tec.size(), 3);
    // Both goods belong to the group with scales 1 and 3, so the two scales get the same content.
    EXPECT_EQ(Saturs(QDir(mape).filePath(QStringLiteral("UZSVARI3.TXT"))),
              Saturs(QDir(mape).filePath(QStringLiteral("UZSVARI1.TXT"))));
    EXPECT_EQ(Zurnals(mape), QStringList{QDir(mape).absolutePath() + QStringLiteral("|s_tc_sv.bat|")});

    // DIGI: the two tools per ticked scale, by argument list
    w.press(QStringLiteral("DIGI 300"));
    EXPECT_TRUE(h->ChSvari[0]->isEnabled());
    // The scale numbers of the tick boxes start at 1: ticking 3 gives sm03 in the first tool's
    // arguments and a plain 3 in the second's.
    w.tick(QStringLiteral("Ch3svari"), true);
    Riks(mape, QStringLiteral("trsm90.exe"));
    Riks(mape, QStringLiteral("clientw"));
    w.type(QStringLiteral("shDIGIDir"), QDir(mape).filePath(QStringLiteral("x.txt")));
    w.press(QStringLiteral("btSvariExport"));
    const QString m = QDir(mape).absolutePath();
    // The first entry is the TEC run. After it the order matters: trsm90.exe has to come before
    // clientw.
    EXPECT_EQ(Zurnals(mape).mid(1),
              (QStringList{m + "|trsm90.exe|uzsvari.txt sm03f25.dat", m + "|clientw|f25.dat 3"}));
    EXPECT_TRUE(QFile::exists(QDir(mape).filePath(QStringLiteral("UZSV_300_3.TXT"))));

    // CAS: the group's list "1,3," names no file of its own: the goods files, a log line, the tool
    Riks(mape, QStringLiteral("send_cas.bat"));
    w.press(QStringLiteral("CAS"));
    w.type(QStringLiteral("shCASDir"), QDir(mape).filePath(QStringLiteral("x.txt")));
    w.press(QStringLiteral("btSvariExport"));
    // one line per goods item and department in every file
    const qsizetype cas = Saturs(QDir(mape).filePath(QStringLiteral("UZSVARI.TXT"))).count('\n');
    EXPECT_GE(cas, 2);
    // The files differ in layout but list the same goods, so their row counts have to agree with
    // UZSVARI.TXT.
    for (const char* f :
         {"UZSVARI.PL2", "UZSVARI.PL3", "UZSVARI.PL4", "UZSVARI.PL5", "PLU6.PLU", "UZSVARI.PL6"})
        EXPECT_EQ(Saturs(QDir(mape).filePath(QLatin1String(f))).count('\n'), cas) << f;
    EXPECT_EQ(Zurnals(mape).last(), m + QStringLiteral("|send_cas.bat|"));
    // The group's scale list is reported once for the export, not once for each of the two weighed
    // goods.
    EXPECT_EQ(db::scalar<int>(c(),
                              QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = "
                                             "'TExpKaseSvari::ExpCasSvari'"),
                              {}, 0),
              1);

    // RONGTA through the scale program's window: F8, with clearing F9; no window: send by hand
    FakeLogi logi;
    // Registered before the type is exported, since the export asks this object whether the scale
    // program is open.
    IestatitLoguVadibu(&logi);
    w.press(QStringLiteral("RONGTA"));
    w.type(QStringLiteral("shRongtaSvariDir"), QDir(mape).filePath(QStringLiteral("x.TXP")));
    w.press(QStringLiteral("btSvariExport"));
    w.tick(QStringLiteral("chkRongtaAttirit"), true);
    w.press(QStringLiteral("btSvariExport"));
    // The first press comes without the clearing box and gives F8, the second with it and gives
    // F9. The window was found both times, so no start is noted.
    EXPECT_EQ(logi.notikumi, (QStringList{"RLS1000 F8", "RLS1000 F9"}));
    EXPECT_EQ(Saturs(QDir(mape).filePath(QStringLiteral("rtPLU_EN.TXP"))),
              Saturs(QDir(mape).filePath(QStringLiteral("rtPLU_EN.TXU"))));
    // not running: started from the folder, then told to send
    logi.ir = false;
    // An empty file is enough, as the fake only notes the start; what the export needs is to find
    // the program in the folder.
    QFile(QDir(mape).filePath(QStringLiteral("RLS1000.exe"))).open(QIODevice::WriteOnly);
    w.press(QStringLiteral("btSvariExport"));
    // The clearing box is still ticked, so the key after the start is F9 again.
    EXPECT_EQ(logi.notikumi.mid(2), (QStringList{"RLS1000.exe DEMO.L32", "RLS1000 F9"}));
    QFile::remove(QDir(mape).filePath(QStringLiteral("RLS1000.exe")));
    // The fake start above set the flag, so it has to be cleared once more; now there is neither a
    // window nor a program to start.
    logi.ir = false;
    w.press(QStringLiteral("btSvariExport"));
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Nav atrodams palaistastā svaru programma, jāveic iesūtīšana rokas režīmā !!!"));

    // no weighed goods in the period: nothing written, nothing run
    w.type(QStringLiteral("DatumsNo"), QStringLiteral("01.01.2030"));
    w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.01.2030"));
    w.press(QStringLiteral("BIZERBA"));
    w.type(QStringLiteral("shBiZebraSvariDir"), QDir(mape).filePath(QStringLiteral("x.txt")));
    w.press(QStringLiteral("btSvariExport"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav sveramo preču, ko eksportēt !!!"));
    EXPECT_FALSE(QFile::exists(QDir(mape).filePath(QStringLiteral("PLST.txt"))));
    // the statistics count the weighed goods
    w.press(QStringLiteral("btSvaruStatistika"));
    // The total ignores the period and still counts both weighed goods, while the figure with the
    // selection follows the period and drops to 0.
    EXPECT_EQ(w.text(QStringLiteral("shSveramKopa")), QStringLiteral("2"));
    EXPECT_EQ(w.text(QStringLiteral("shSveramaArAtlasi")), QStringLiteral("0"));
}

// Follows the settings through a whole life: defaults, changes by the clerk, saving, what lands in
// the registry and the database, and a second window that has to come up as the first was left.
TEST_F(IericuCels, SettingsKeepOneChoiceAndAskBeforeAPathChanges) {
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    // first opening: the defaults and the current month
    EXPECT_EQ(w.text(QStringLiteral("shCenasNr")), QStringLiteral("1"));
    EXPECT_EQ(w.text(QStringLiteral("shSvaruPrefix")), QStringLiteral("23"));
    // The default period runs from the first day of the month to the first day of the next one,
    // here 1 January to 1 February.
    EXPECT_EQ(h->DatumsNo->date(), QDate(2026, 1, 1));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(2026, 2, 1));
    EXPECT_EQ(h->rdDecimalzimes->itemIndex(), 0);
    EXPECT_EQ(h->shKasesTips->itemIndex(), 0);
    EXPECT_EQ(h->cmbNodala->currentData().toInt(), 1);
    // The last days replace the default period: it ends on 31 January and starts 7 days earlier,
    // 31 - 7 = 24.
    w.type(QStringLiteral("edPedDienas"), QStringLiteral("7"));
    EXPECT_EQ(h->DatumsNo->date(), QDate(2026, 1, 24));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(2026, 1, 31));
    // A text that is no number takes the start back to the first of the month.
    w.type(QStringLiteral("edPedDienas"), QStringLiteral("x"));
    EXPECT_EQ(h->DatumsNo->date(), QDate(2026, 1, 1));

    // one point-of-sale choice in the whole window
    h->Lappuses->setCurrentWidget(h->TabPOS);
    // Qt keeps radio buttons exclusive only among those with the same parent. These two are picked
    // on different tabs, so the window itself has to release the first when the second is chosen.
    w.press(QStringLiteral("rdCHDPos"));
    h->Lappuses->setCurrentWidget(h->tabPOS_95_96);
    w.press(QStringLiteral("rdAlPos"));
    int izveleti = 0;
    for (QRadioButton* r : h->PosVeidi)
        izveleti += r->isChecked() ? 1 : 0;
    EXPECT_EQ(izveleti, 1);
    // The position in PosVeidi is the number that is stored: 6 here is the POSTips read from the
    // registry below.
    EXPECT_TRUE(h->PosVeidi[6]->isChecked());

    // the path change is asked; No keeps the old one
    h->Lappuses->setCurrentWidget(h->SvariExport);
    w.type(QStringLiteral("shDIGIDir"), QStringLiteral("/svari/digi/a.txt"));
    // The answer is queued after the first path and before the second, because the question comes
    // up while the second is being entered.
    klerks.answer(ui::No);
    w.type(QStringLiteral("shDIGIDir"), QStringLiteral("/cits/a.txt"));
    EXPECT_EQ(w.text(QStringLiteral("shDIGIDir")), QStringLiteral("/svari/digi/a.txt"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Vai tiešām vēlaties mainīt katalogu ?"));

    // Ticked before TEC is pressed, as that type greys the scale boxes. The mark has to survive
    // the switch and be saved all the same.
    w.tick(QStringLiteral("Ch5svari"), true);
    w.press(QStringLiteral("TEC"));
    // Takes the first department other than the default 1 whose FLAG_3D is not set; a missing flag
    // counts as not set.
    const QString nodala =
        db::scalar<QString>(c(),
                            QStringLiteral("SELECT FIRST 1 GNOS FROM N_DEPART WHERE ISN > 1 "
                                           "AND COALESCE(FLAG_3D, 'F') <> 'T' ORDER BY ISN"),
                            {}, QString());
    w.select(QStringLiteral("cmbNodala"), nodala);
    const int nodalasIsn = h->cmbNodala->currentData().toInt();
    EXPECT_GT(nodalasIsn, 1);
    w.type(QStringLiteral("shCenasNr"), QStringLiteral("3,5"));
    h->Lappuses->setCurrentWidget(h->tabConfig);
    w.type(QStringLiteral("TIKITAKAPASSWORD"), QStringLiteral("slepens"));
    w.press(QStringLiteral("btSave"));
    // The column is compared through IrAizsargata, since the stored value is not expected to be
    // the typed text itself.
    EXPECT_TRUE(
        IrAizsargata(db::scalar<QString>(c(), QStringLiteral("SELECT FIRST 1 TIKITAKAPASSWORD FROM N_ISI2"),
                                         {}, QString()),
                     QStringLiteral("slepens")));
    EXPECT_EQ(static_cast<QLineEdit*>(w.field(QStringLiteral("TIKITAKAPASSWORD")))->echoMode(),
              QLineEdit::Password);
    w.press(QStringLiteral("shClose"));

    reg::RegKey k;
    ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), false));
    EXPECT_EQ(k.readInteger(QStringLiteral("POSTips")), 6);
    EXPECT_EQ(k.readInteger(QStringLiteral("SvaruTips")), 2);
    // The box for scale 5 is stored under its own number but sits at ChSvari[4], because the array
    // counts from 0.
    EXPECT_EQ(k.readInteger(QStringLiteral("DIGISVARI_5")), 1);
    // The path refused with No must not reach the registry either.
    EXPECT_EQ(k.readString(QStringLiteral("DIGIDir")), QStringLiteral("/svari/digi/a.txt"));
    EXPECT_EQ(k.readString(QStringLiteral("CenasNumurs")), QStringLiteral("3,5"));

    // opened again in a new run: as left, the scale type's controls switched
    delete h;
    TExpKaseSvari* h2 = Atvert();
    ASSERT_TRUE(h2);
    testlib::Window w2 = klerks.on(h2);
    EXPECT_EQ(w2.text(QStringLiteral("shCenasNr")), QStringLiteral("3,5"));
    EXPECT_EQ(h2->cmbNodala->currentData().toInt(), nodalasIsn);
    EXPECT_TRUE(h2->PosVeidi[6]->isChecked());
    EXPECT_TRUE(h2->ChSvari[4]->isChecked());
    EXPECT_TRUE(w2.field(QStringLiteral("shTECSvariDir"))->isEnabled());
    EXPECT_FALSE(w2.field(QStringLiteral("shDIGIDir"))->isEnabled());
    // a stored kind of no choice checks none; an unreadable decimals value gives "3"
    k.writeInteger(QStringLiteral("POSTips"), 10);
    k.writeString(QStringLiteral("CenasZimesAizKomata"), QStringLiteral("x"));
    // The stored values are read again into the open window, so the odd entries can be tried
    // without opening a third one.
    h2->IeladetIestatijumus();
    for (QRadioButton* r : h2->PosVeidi)
        EXPECT_FALSE(r->isChecked());
    // An unreadable value does not fall back to the first opening's choice 0 but to choice 1.
    EXPECT_EQ(h2->rdDecimalzimes->itemIndex(), 1);
}

namespace {

// A workstation without the installation's key file: the window says which file to copy, the
// Tiki-Taka password's field stays empty and closed, and a save of the other settings keeps the
// password as stored.
TEST_F(IericuCels, WithoutTheKeyFileThePasswordIsKeptAsStored) {
    // A first key file is set so that the password can be stored in its protected form; the window
    // is later opened with another path.
    IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("pirma.atslega")));
    db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET TIKITAKAPASSWORD = :P"))
        .setParam(u"P", AizsargatSlepenu(c(), QStringLiteral("slepens")))
        .exec();
    c().shared().commitRetaining();
    // Reads the column as stored, without turning it back into the password, so that before and
    // after can be compared exactly.
    const auto parole = [this] {
        return db::scalar<QString>(c(), QStringLiteral("SELECT FIRST 1 TIKITAKAPASSWORD FROM N_ISI2"), {},
                                   QString());
    };
    const QString glabata = parole();
    const QString otra = tmp.file(QStringLiteral("otra.atslega"));
    // The path names a file that does not exist and has to be set before the window opens, because
    // the check is made on opening.
    IestatitInstalacijasAtslegasFailu(otra);
    klerks.clearShown();
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(otra)) << klerks.shown()[0].toStdString();
    testlib::Window w = klerks.on(h);
    h->Lappuses->setCurrentWidget(h->tabConfig);
    EXPECT_FALSE(w.field(QStringLiteral("TIKITAKAPASSWORD"))->isEnabled());
    EXPECT_EQ(w.text(QStringLiteral("TIKITAKAPASSWORD")), QString());
    w.type(QStringLiteral("TIKITAKAUSERNAME"), QStringLiteral("veikals2"));
    w.press(QStringLiteral("btSave"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT FIRST 1 TIKITAKAUSERNAME FROM N_ISI2"), {},
                                  QString()),
              QStringLiteral("veikals2"));
    // The save has written the user name, yet the empty password field must not have replaced the
    // stored value.
    EXPECT_EQ(parole(), glabata);
    // Neither opening nor saving may create a key file at the missing path; a new key could not
    // read what the old one protected.
    EXPECT_FALSE(QFile::exists(otra));
    // The path is shared by the whole process, so it is put back for the tests that follow.
    IestatitInstalacijasAtslegasFailu({});
}

} // namespace
