/*
 * Exercises the common report frame through a small sales list that supplies only its SQL,
 * columns, sort orders and spreadsheet rows. A test sets conditions and options on the form and
 * runs it, mostly by prepare() on what testlib::arSesiju returns. It then compares the printed
 * texts, the exported sheet, the log rows and the messages shown. Export errors arrive through a
 * global handler and gather in kludas, while the form's own messages go to the fixture's zinas.
 * The period has to be set before a run, which SetUp does for the shared form.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "common/output/DrukasSesija.h"
#include "common/output/Excelexport.h"
#include "platform/db/Connection.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Columns.h"
#include "platform/report/Preview.h"
#include "platform/ui/Modal.h"
#include "reports/ramis/PrAtskaite.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>

namespace {

// A sales-lines list on the frame, as a report form writes it.
class TPrFrameSales : public TPrAtskaite {
public:
    // Each field must match a column name or alias in BazesSql, such as KLIENTS for the client's
    // GNOS. The names QRDBText1 and Kopa are what the tests use to find the printed texts.
    explicit TPrFrameSales(db::Connection& c)
        : TPrAtskaite(c, QStringLiteral("PrFrameSales"), QStringLiteral("PĀRDOŠANA")) {
        rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                        {{.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
                         {.caption = "Prece", .field = "GNOS", .width = 60, .name = "QRDBText1"},
                         {.caption = "Klients", .field = "KLIENTS", .width = 50},
                         {.caption = "Daudzums",
                          .field = "DAUDZUMS",
                          .width = 25,
                          .align = Qt::AlignRight,
                          .mask = "0.00",
                          .sum = "Kopa",
                          .sumMask = "0.00"}});
    }
    // Set by a test before the run; it adds a condition on a column that does not exist, so that
    // the query fails.
    bool bojataVaicajums = false;
    int bojataRinda = -1; // the spreadsheet row, from 0, whose amount is no number
    // Number of the row being exported, counted from 0 again in each run.
    int rindas = 0;
    // Never reset, so it tells how many runs the form has prepared.
    int sagatavosanas = 0;

protected:
    QString BazesSql() const override {
        // The text ends inside the WHERE clause, so further conditions can be appended with " AND
        // ". The BETWEEN already holds one " AND ", which the counting test allows for. The LEFT
        // JOIN keeps documents that have no client.
        return QStringLiteral(
                   "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLIENT.GNOS KLIENTS, O_PRCOUT.DAUDZUMS "
                   "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                   "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
                   "LEFT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                   "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
               (bojataVaicajums ? QStringLiteral(" AND NAV_TADAS_KOLONNAS = 1") : QString());
    }
    db::ColumnList Kolonnas() const override {
        // Translates the names used in conditions to qualified SQL columns. A condition on a name
        // not listed here makes the run throw.
        db::ColumnList k;
        k.add("ISNODALA", "O_PAVOUT.ISNODALA")
            .add("ISPRECE", "O_PRCOUT.ISPRECE")
            .add("ISKLIENT", "O_PAVOUT.ISKLIENT")
            .add("ISPAPILDGRUP3", "N_KLPREC.ISPAPILDGRUP3");
        return k;
    }
    QString OrderBy(int kartosana) const override {
        // Indexes without a case of their own, such as 1 and 4, sort by the goods' name. The
        // line's ISN comes last in every order, so equal names always print in the same sequence.
        switch (kartosana) {
        case 0:
            return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, O_PRCOUT.ISN");
        case 3:
            return QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PRCOUT.ISN");
        default:
            return QStringLiteral(" ORDER BY N_KLPREC.GNOS, O_PRCOUT.ISN");
        }
    }
    void Sagatavot() override {
        ++sagatavosanas;
        // Restarting here makes bojataRinda mean the same row in every run of a kept form.
        rindas = 0;
    }
    QString EksportaFails() const override { return QStringLiteral("FrameSales.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override {
        // The names given here are the keys that EksportaRinda fills, so the two must change
        // together.
        e.AddColumn(QStringLiteral("ARTIKULS"), 1);
        e.AddColumn(QStringLiteral("PRECE"), 1);
        e.AddColumn(QStringLiteral("DAUDZUMS"), 6);
    }
    void EksportaRinda(TExcelExport& e) override {
        e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
        e.SetValue(QStringLiteral("PRECE"), ReportSQL.field(u"GNOS").asString());
        // The counter must advance on every row, and the comparison uses its value before the
        // increment: with bojataRinda 1 the second row gets "x". The default of -1 never matches.
        e.SetValue(QStringLiteral("DAUDZUMS"),
                   rindas++ == bojataRinda ? QStringLiteral("x") : ReportSQL.field(u"DAUDZUMS").asString());
    }
};

// Lives outside the fixture because the error handler captures nothing; SetUp empties it, or one
// test's errors would count in the next.
QStringList kludas;

class PrAtskaiteTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        // The export goes into the test's own directory, where fails() looks for it.
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        kludas.clear();
        forma.Zinas = &zinas;
        DokumentuIzvade::MyErrorHandle = [](const QString& f, const QString& z) { kludas << f + ": " + z; };
        forma.UzstaditPeriodu(marts1, marts31);
        forma.UzstaditVirsrakstu(QStringLiteral("PĀRDOŠANA 01.03.2024 - 31.03.2024"));
    }
    void TearDown() override {
        // Both settings are global and would otherwise reach into later tests, with the handler
        // still filling kludas.
        DokumentuIzvade::AtskaisuKatalogs.clear();
        DokumentuIzvade::MyErrorHandle = nullptr;
    }
    QString fails() const { return dir.file(QStringLiteral("FrameSales.XLSX")); }
    // Gives the first sheet's rows, or none if the file cannot be read. Check the size before
    // indexing into the result.
    QVector<QVector<QVariant>> lapa() {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(fails(), lapas));
        return lapas.isEmpty() ? QVector<QVector<QVariant>>{} : lapas[0].rows;
    }
    int zurnals() { return atskaitesRindas(z.conn(), QStringLiteral("PrFrameSales PĀRDOŠANA")); }
    QStringList hronometrs() {
        db::Query q(z.conn(), QStringLiteral("SELECT NUMURS FROM O_OPERACIJAS WHERE TAUSTINS='ATSKAITE' AND "
                                             "PIEZIMES='PrFrameSales' ORDER BY ISN"));
        q.open();
        QStringList r;
        // Only the first two characters are kept, so the tests compare the "h=" and not what
        // follows it.
        for (; !q.eof(); q.next())
            r << q.field(u"NUMURS").asString().left(2);
        return r;
    }

    // Built with the fixture object, before SetUp runs; this works because the base class, and
    // with it z, is constructed first.
    TPrFrameSales forma{z.conn()};
};

// The conditions a hub hands over, each against what the report must list.
TEST_F(PrAtskaiteTests, ConditionsAndSortBuildTheQuery) {
    struct Gadijums {
        const char* nosaukums;
        std::function<void(TPrFrameSales&)> izvele;
        int kartosana;
        QStringList preces;
        int atlasesUn; // " AND "s the choice adds
    };
    const std::vector<Gadijums> gadijumi = {
        {"nothing chosen", [](TPrFrameSales&) {}, 0, {"Ūdens 0,5 l", "Maize", "Maize"}, 0},
        {"only the third extra grouping",
         [](TPrFrameSales& f) {
             // The first name picks the place the condition fills, while the name inside the
             // condition is looked up in Kolonnas.
             f.UzstaditNosacijumu("Papild3GrupuWhere",
                                  db::Condition().add("ISPAPILDGRUP3", db::Op::Equal, {7}));
         },
         1,
         {"Maize", "Maize"},
         1},
        {"reversed department choice",
         [this](TPrFrameSales& f) {
             // Of the three lines one is left, the one from another department; the next case,
             // with the department chosen directly, lists the other two.
             f.UzstaditNosacijumu("NodaluWhere", db::Condition().add("ISNODALA", db::Op::NotIn, {nodala}));
         },
         1,
         {"Maize"},
         1},
        {"two conditions in member order",
         [this](TPrFrameSales& f) {
             f.UzstaditNosacijumu("PrecuWhere", db::Condition().add("ISPRECE", db::Op::In, {maize, udens}));
             f.UzstaditNosacijumu("NodaluWhere", db::Condition().add("ISNODALA", db::Op::Equal, {nodala}));
         },
         0,
         {"Ūdens 0,5 l", "Maize"},
         2},
        {"by client", [](TPrFrameSales&) {}, 3, {"Ūdens 0,5 l", "Maize", "Maize"}, 0},
        {"unknown sort index gives the default",
         [](TPrFrameSales&) {},
         4,
         {"Maize", "Maize", "Ūdens 0,5 l"},
         0},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // A new form for each case, so that no condition carries over from the one before. It
        // therefore needs its own period.
        TPrFrameSales f(z.conn());
        f.UzstaditPeriodu(marts1, marts31);
        g.izvele(f);
        f.UzstaditKartosanu(g.kartosana);
        const rep::Document d = testlib::arSesiju(f).prepare();
        EXPECT_EQ(textsOf(d, "QRDBText1"), g.preces);
        // The 1 is the BETWEEN's own. Two conditions must give 3, so each adds exactly one " AND
        // ".
        EXPECT_EQ(f.Vaicajums().count(QStringLiteral(" AND ")), 1 + g.atlasesUn);
        // The check hangs on the case's title: only one that starts with "reversed" may produce
        // NOT IN, so renaming that case breaks the test.
        EXPECT_EQ(f.Vaicajums().contains(QStringLiteral("NOT IN")),
                  std::string(g.nosaukums).starts_with("reversed"));
    }
    EXPECT_TRUE(zinas.shown.isEmpty());
}

// Nothing a condition holds reaches the SQL text: values are bound.
TEST_F(PrAtskaiteTests, TextValuesAreBoundAndUnknownNamesRefused) {
    // Pasted into the SQL, this value would show up as OR '1' in the text and widen the choice; as
    // a bound value it leaves the list empty.
    forma.UzstaditNosacijumu(
        "KlientuWhere", db::Condition().add("ISKLIENT", db::Op::Equal, {QStringLiteral("1' OR '1'='1")}));
    const rep::Document d = testlib::arSesiju(forma).prepare();
    EXPECT_FALSE(forma.Vaicajums().contains(QStringLiteral("OR '1'")));
    EXPECT_TRUE(textsOf(d, "QRDBText1").isEmpty());
    // Unknown names are refused by the setters at once, whereas the wrong column further down is
    // noticed only when the query is built in prepare().
    EXPECT_THROW(forma.UzstaditNosacijumu("NavTadaWhere", {}), core::Error);
    EXPECT_THROW(forma.UzstaditOpciju("NavTadas", true), core::Error);
    EXPECT_THROW(forma.UzstaditAtlasesTekstu("NavTadaAtlase", "x"), core::Error);
    forma.UzstaditNosacijumu("NodaluWhere",
                             db::Condition().add("GNOS", db::Op::Equal, {QStringLiteral("x")}));
    EXPECT_THROW(testlib::arSesiju(forma).prepare(), core::Error); // a column the form does not list
}

// Each run logs twice, stops its stopwatch, writes the file anew, and reads in its own snapshot.
TEST_F(PrAtskaiteTests, EveryRunLogsTimesAndWritesTheSheet) {
    forma.UzstaditAtlasesTekstu("NodaluAtlase", QStringLiteral("Noliktava Rīga"));
    rep::Document d = testlib::arSesiju(forma).prepare();
    EXPECT_EQ(textsOf(d, "NodaluAtlase"), QStringList{"Noliktava Rīga"});
    // not filled by the opener: nothing of the layout's own prints as a selection
    for (const QString& t : textsOf(d, "PrecuAtlase"))
        EXPECT_EQ(t.trimmed(), QString());
    EXPECT_EQ(textsOf(d, "shISIORGNOS"), QStringList{"SIA Zovade"});
    EXPECT_EQ(textsOf(d, "Kopa"), QStringList{"11.00"});
    EXPECT_EQ(zurnals(), 1);
    EXPECT_EQ(hronometrs(), (QStringList{"h="}));
    // An ASSERT, because the next line indexes into the rows. Three rows for three sales lines:
    // the sheet has no heading row, so row 0 is already the first article.
    ASSERT_EQ(lapa().size(), 3);
    EXPECT_EQ(lapa()[0][1].toString(), QStringLiteral("Ūdens 0,5 l"));
    EXPECT_FALSE(z.conn().shared().active() && z.conn().shared().inSave());

    // a second preview of the kept form: new log rows, the same stopwatch, the file anew
    TMylaiks* const pulkstenis = forma.Hronometrs();
    saglabat(QStringLiteral("DELETE FROM O_PRCOUT WHERE ISPRECE = %1").arg(udens));
    ui::ScriptedModal modal;
    // Answers the one dialog that the preview opens; without a scripted answer Skatit would wait
    // for a user.
    modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    forma.Skatit(nullptr);
    EXPECT_EQ(forma.Hronometrs(), pulkstenis);
    EXPECT_EQ(zurnals(), 2);
    EXPECT_EQ(hronometrs(), (QStringList{"h=", "h="}));
    // One line was deleted, so 2 rows are right; a file that was added to would hold 5.
    EXPECT_EQ(lapa().size(), 2);
    EXPECT_EQ(forma.sagatavosanas, 2);
}

// A run that cannot read says so once and prints nothing; its end step runs all the same.
TEST_F(PrAtskaiteTests, FailingQueryShowsTheErrorAndEndsTheRun) {
    forma.bojataVaicajums = true;
    const rep::Document d = testlib::arSesiju(forma).prepare();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].startsWith(QStringLiteral("Nevaru izveidot atskaiti !!!\n")));
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("NAV_TADAS_KOLONNAS")));
    EXPECT_TRUE(d.pages.empty());
    // The stopwatch row is there although the query failed, which shows that the end step ran.
    EXPECT_EQ(hronometrs(), (QStringList{"h="}));
    EXPECT_FALSE(QFile::exists(fails())); // no row, no file

    // made with no window about it (a headless print): the run ends the same, telling nobody
    zinas.clear();
    // A null Zinas is allowed. The list was cleared just before, so anything in it afterwards
    // would come from this run.
    forma.Zinas = nullptr;
    EXPECT_TRUE(testlib::arSesiju(forma).prepare().pages.empty());
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
}

// A failed row stops the rows of its run only; a file held open is reported, not overwritten.
TEST_F(PrAtskaiteTests, SpreadsheetFailures) {
    forma.bojataRinda = 1;
    testlib::arSesiju(forma).prepare();
    // One error and one row: the first row was written, the second failed, and the third was not
    // tried.
    EXPECT_EQ(kludas.size(), 1);
    EXPECT_TRUE(forma.EksportaApturets());
    EXPECT_EQ(lapa().size(), 1);

    // The stop belongs to a single run, so the same form exports all three rows again.
    forma.bojataRinda = -1;
    testlib::arSesiju(forma).prepare();
    EXPECT_EQ(lapa().size(), 3) << "the next run writes again";

    kludas.clear();
    // The file must go first, since a directory cannot take a name in use. With the directory in
    // place the export has nothing it can overwrite.
    QFile::remove(fails());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("FrameSales.XLSX"))); // cannot be replaced
    testlib::arSesiju(forma).prepare();
    EXPECT_EQ(kludas.size(), 1);
    EXPECT_TRUE(QFileInfo(fails()).isDir());
}

// The run reads in a read-only snapshot and never commits the shared transaction.
TEST_F(PrAtskaiteTests, RunLeavesTheSharedTransactionAlone) {
    db::Query q(z.conn(), QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Rudzu maize' WHERE ISN = :ISN"));
    q.setParam(u"ISN", maize);
    q.exec(); // pending in the shared transaction
    testlib::arSesiju(forma).prepare();
    // Had the run committed the shared transaction, the new name would survive this rollback and
    // the comparison below would fail.
    z.conn().shared().rollback();
    EXPECT_EQ(db::scalar<QString>(z.conn(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN=:ISN"),
                                  {{QStringLiteral("ISN"), maize}}),
              QStringLiteral("Maize"));
    EXPECT_EQ(zurnals(), 1); // the log rows went through their own connection
}

TEST_F(PrAtskaiteTests, NameColumnFollowsTheRussianFontSetting) {
    // One form is run for all three values, so the setting must be read in each run. F after T
    // shows that 204 does not stick, and an empty setting counts as F.
    for (const auto& [vertiba, kodlapa] :
         std::vector<std::pair<QString, int>>{{"T", 204}, {"F", 186}, {"", 186}}) {
        saglabat(QStringLiteral("UPDATE N_ISI SET ISIRUSFONT = '%1'").arg(vertiba));
        testlib::arSesiju(forma).prepare();
        EXPECT_EQ(forma.QuickRep1.element(QStringLiteral("QRDBText1"))->charset, kodlapa)
            << vertiba.toStdString();
    }
}

TEST_F(PrAtskaiteTests, PurchasePriceFlags) {
    struct {
        // The first flag hides the price everywhere, the second only where the mark is set: with
        // iezimetas alone, a marked item is hidden and an unmarked one is shown.
        bool visas, iezimetas, atzime, slepts;
    } const gadijumi[] = {{false, false, true, false},
                          {true, false, false, true},
                          {false, true, true, true},
                          {false, true, false, false}};
    // the user handed to the form decides, whatever the signed-in one may see
    z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    // The signed-in user is allowed everything, so any hidden price must come from the user given
    // to the form.
    for (const auto& g : gadijumi) {
        Lietotajs l;
        l.NERADITIEPCENU = g.visas;
        l.NERIEPCENUIEZIM = g.iezimetas;
        UzstaditSesiju(forma, l, {});
        EXPECT_EQ(forma.IepirkumaCenaSlepta(g.atzime), g.slepts);
    }
}

} // namespace
