/*
 * Tests the localisation table N_VALODAS from the pure functions that build its query up to the
 * window that lists, edits, collects, exports and imports its rows. The fixture empties the table
 * and points settings and reports at a temporary directory, so counts start from zero and files
 * stay inside it. Window tests set a filter and then call the handler that would follow, because
 * the handler is what reopens the list. Workbook tests go through export or a hand-written sheet,
 * then import, and compare the table afterwards. Several tests change the login's name, rights or
 * language, which a window or an import started later then follows.
 */
#include "common/data/Valodas.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "settings/ValodasDati.h"
#include "settings/n_valodasForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/Valoda.h"
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

// The direction depends on the previous direction alone, not on the previous column. An empty
// order gives ASCENDING, ASCENDING gives DESCENDING and DESCENDING gives ASCENDING, so FORM_NAME
// clicked after "LV ASCENDING" starts descending.
TEST(ValodasKartiba, ClicksFlipAndOnlyGridFieldsReachTheOrder) {
    EXPECT_EQ(ValodasKartibaPecKlikska({}, "LV"), "LV ASCENDING");
    EXPECT_EQ(ValodasKartibaPecKlikska("LV ASCENDING", "LV"), "LV DESCENDING");
    EXPECT_EQ(ValodasKartibaPecKlikska("LV DESCENDING", "LV"), "LV ASCENDING");
    // whichever column came before
    EXPECT_EQ(ValodasKartibaPecKlikska("LV ASCENDING", "FORM_NAME"), "FORM_NAME DESCENDING");

    const QString noklusetais = QStringLiteral(" ORDER BY PROGRAM, FORM_NAME, COMPONENT_NAME");
    struct Gadijums {
        QString kartiba, beigas;
    };
    // An order is used just when it is a known grid field followed by a valid direction. A missing
    // direction, an unknown word, a field such as ISN or extra SQL text falls back to the default
    // order, so the stored string cannot carry other SQL into the query.
    const Gadijums g[] = {
        {"", noklusetais},
        {"FORM_NAME", noklusetais},
        {"LV DESCENDING", " ORDER BY LV DESCENDING"},
        {"NOT_UPDATE ASCENDING", " ORDER BY NOT_UPDATE ASCENDING"},
        {"SHEN ASCENDING", " WHERE ISN > 0"}, // a preview field: unsorted
        {"LV; DELETE FROM N_VALODAS ASCENDING", noklusetais},
        {"ISN ASCENDING", noklusetais},
        {"LV SIDEWAYS", noklusetais},
    };
    for (const Gadijums& x : g) {
        const ValodasVaicajums v = VeidotValodasVaicajumu({}, {}, x.kartiba);
        EXPECT_TRUE(v.sql.endsWith(x.beigas)) << x.kartiba.toStdString() << " -> " << v.sql.toStdString();
        EXPECT_TRUE(v.bezKartibas.endsWith(" WHERE ISN > 0"));
    }
    // Filter values enter the query as named parameters, so "A" and "B" do not appear in the
    // conditions themselves.
    const ValodasVaicajums f = VeidotValodasVaicajumu("A", "B", {});
    EXPECT_TRUE(f.bezKartibas.endsWith("AND FORM_NAME = :FORM_NAME AND COMPONENT_NAME = :COMPONENT_NAME"));
    // Sorting by the preview of a long text highlights two columns, the preview and the short text
    // it belongs to.
    EXPECT_EQ(ValodasIzceltieLauki("SHLV_LONG ASCENDING"), (QStringList{"LV", "SHLV_LONG"}));

    // C4 81 is valid UTF-8 for one letter, ā. E9 74 E9 is not valid UTF-8, so each byte becomes
    // one character instead: three bytes give the three characters of "été".
    EXPECT_EQ(TekstsNoBaitiem(QByteArray("\xC4\x81ra\nb")), QString::fromUtf8("āra\nb"));
    EXPECT_EQ(TekstsNoBaitiem(QByteArray("\xE9t\xE9")), QString::fromLatin1("\xE9t\xE9"));
    EXPECT_EQ(TekstsNoBaitiem(QByteArray("\xE9t\xE9")).size(), 3);
}

namespace {

class Valodas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        // Rows already in the table would upset the exact counts and lists below, so the tests
        // start from an empty one.
        izpildit("DELETE FROM N_VALODAS");
        commit();
    }
    void TearDown() override {
        // The report directory is a static that outlives the fixture; left set, it would name a
        // temporary directory that later tests do not own.
        DokumentuIzvade::AtskaisuKatalogs.clear();
        BibliotekasVide::TearDown();
    }
    int rinda(const QString& forma, const QString& komp, const QString& lv, const QString& en = {},
              const db::Value& lvLong = {}, const QString& atzime = "F") {
        // PROGRAM is fixed to KV, so form and component tell the rows apart. The commit makes the
        // row independent of whatever transaction the window or an import uses afterwards.
        const int isn =
            ievietot("INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, LV_LONG, "
                     "NOT_UPDATE) VALUES ('KV', :F, :C, :L, :E, :LL, :N)",
                     {{"F", forma}, {"C", komp}, {"L", lv}, {"E", en}, {"LL", lvLong}, {"N", atzime}});
        commit();
        return isn;
    }
    // Every row as text, for comparing the table before and after.
    QString tabula() {
        QStringList r;
        // The long text is read as raw bytes and written in hex, so a change of encoding or line
        // break shows up. ISN is included, so a row deleted and inserted again counts as a
        // difference even with equal texts.
        db::Query q(
            c(), "SELECT ISN, PROGRAM, FORM_NAME, COMPONENT_NAME, LV, CAST(LV_LONG AS BLOB SUB_TYPE 0), EN, "
                 "RU, ADD_1, ADD_2, ADD_3, NOT_UPDATE FROM N_VALODAS ORDER BY ISN");
        for (q.open(); !q.eof(); q.next()) {
            QStringList l;
            for (int i = 0; i < q.fieldCount(); ++i)
                l << (q.field(i).value().isBytes() ? QString::fromLatin1(q.field(i).asBytes().toHex())
                                                   : q.field(i).asString());
            r << l.join('|');
        }
        return r.join('\n');
    }
    // Gives "form.component" for each row in the order the window lists them, so one comparison
    // checks both the filter and the sorting.
    QStringList formas(const Tn_valodas& w) {
        QStringList r;
        for (int i = 0; i < w.qN_VALODAS.count(); ++i)
            r << w.qN_VALODAS.value(i, u"FORM_NAME").toString() + "." +
                     w.qN_VALODAS.value(i, u"COMPONENT_NAME").toString();
        return r;
    }
    testlib::TempDir tmp;
};

TEST_F(Valodas, FiltersSortingAndTheLongTexts) {
    rinda("B", "x", "Bx");
    rinda("A", "y", "Ay", "zzz");
    rinda("A", "x", "Ax", "aaa");
    const int ne = rinda("C", "z", "Cz", {}, QString::fromUtf8("āra"));
    Tn_valodas w(nullptr, d);
    EXPECT_EQ(formas(w), (QStringList{"A.x", "A.y", "B.x", "C.z"}));
    // At least four entries: the one for all forms, plus A, B and C.
    ASSERT_GE(w.cmbForma->count(), 4);
    EXPECT_EQ(w.cmbForma->itemText(0), "Visas formas");

    // a form, then a component of it
    w.cmbForma->setEditText("A");
    // Changing the edit text alone does not refilter the list; the handler has to be called after
    // it, as it would be when the drop-down closes.
    w.cmbFormaCloseUp();
    EXPECT_EQ(formas(w), (QStringList{"A.x", "A.y"}));
    // Form A has two components, x and y; the third entry is not one of them.
    EXPECT_EQ(w.cmbComponentName->count(), 3);
    w.cmbComponentName->setEditText("y");
    w.cmbComponentNameCloseUp();
    EXPECT_EQ(formas(w), QStringList{"A.y"});
    // no such form: nothing listed, no components; "Visas formas" lifts the condition
    w.cmbComponentName->setEditText({});
    w.cmbForma->setEditText("NAV");
    w.cmbFormaCloseUp();
    EXPECT_TRUE(formas(w).isEmpty());
    EXPECT_EQ(w.cmbComponentName->count(), 1); // only the text typed, no items
    w.cmbForma->setEditText("Visas formas");
    w.cmbFormaCloseUp();
    EXPECT_EQ(w.qN_VALODAS.count(), 4);

    // title clicks flip the order; a preview column opens unsorted
    w.grdN_VALODASTitleClick("SHEN");
    EXPECT_EQ(w.Kartiba, "SHEN ASCENDING");
    EXPECT_EQ(w.qN_VALODAS.count(), 4);
    EXPECT_EQ(w.IzceltieLauki, QStringList{"SHEN"});
    w.grdN_VALODASTitleClick("LV");
    // The previous order was "SHEN ASCENDING", so the first click on LV already sorts downwards:
    // Cz, Bx, Ay, Ax.
    EXPECT_EQ(w.Kartiba, "LV DESCENDING");
    EXPECT_EQ(formas(w), (QStringList{"C.z", "B.x", "A.y", "A.x"}));

    // (a UTF8 database refuses invalid bytes; how they would show is tested on TekstsNoBaitiem)
    // a long text with line breaks is stored as UTF-8 and shown back unchanged
    ASSERT_TRUE(w.qN_VALODAS.locate(u"ISN", ne));
    EXPECT_EQ(w.mLV_LONG->toPlainText(), QString::fromUtf8("āra"));
    EXPECT_FALSE(w.mLV_LONG->isEnabled());
    w.BtEditClick();
    EXPECT_TRUE(w.BtSave->isEnabled());
    const QString garss = QString::fromUtf8("Pirmā rinda\nOtrā – ēūī");
    w.mLV_LONG->setPlainText(garss);
    w.mEN->setPlainText("English");
    w.BtSaveClick();
    EXPECT_FALSE(w.qN_VALODAS.editing());
    // Reading the column as a binary blob compares the stored bytes themselves, without a
    // character set conversion that could hide a wrong encoding.
    EXPECT_EQ(db::scalarValue(c(), "SELECT CAST(LV_LONG AS BLOB SUB_TYPE 0) FROM N_VALODAS WHERE ISN=:I",
                              {{"I", ne}})
                  .toBytes(),
              garss.toUtf8());
    w.AtjaunotSarakstu(0);
    EXPECT_EQ(w.qN_VALODAS.field(u"ISN").asInt(), ne); // back on the same row
    EXPECT_EQ(w.mLV_LONG->toPlainText(), garss);
    EXPECT_EQ(w.qN_VALODAS.field(u"SHEN").asString(), "English");

    // a filter change drops an unsaved edit
    w.BtEditClick();
    w.mEN->setPlainText("changed");
    // The filter text is still the same here: running the handler is enough to cancel the edit,
    // and the table keeps "English".
    w.cmbFormaCloseUp();
    EXPECT_FALSE(w.qN_VALODAS.editing());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT EN FROM N_VALODAS WHERE ISN=:I", {{"I", ne}}), "English");
}

TEST_F(Valodas, SortOrderComesBackAndEditNeedsRight61) {
    rinda("A", "x", "Ax");
    {
        // The inner block destroys the first window before the second is built, so the order found
        // there must have been stored outside the window. It also survives the change of login in
        // between.
        Tn_valodas w(nullptr, d);
        w.grdN_VALODASTitleClick("FORM_NAME");
    }
    d.LietotajaVards = "ANNA";
    d.LietotajaTiesibas = "61_TFFF";
    Tn_valodas w(nullptr, d);
    EXPECT_EQ(w.Kartiba, "FORM_NAME ASCENDING");
    // The right is read as the window is built, so the letters have to be set before the
    // constructor runs.
    EXPECT_FALSE(w.VarLabot);
    EXPECT_FALSE(w.BtEdit->isEnabled());
}

// Windows for the collection: a caption, a label, radio items, a plain grid and a wrapped one.
class ValTestaLogs : public ui::Form {
public:
    // Object names become the COMPONENT_NAME keys checked below, and the caption is filed under
    // "Title". TranslateForm comes last, when the children it has to walk already exist.
    explicit ValTestaLogs(QWidget* owner) : ui::Form(owner, QStringLiteral("ValTestaLogs")) {
        setWindowTitle("Testa logs");
        auto* l = new QLabel("Virsraksts", this);
        l->setObjectName("lblVirsraksts");
        new ui::RadioGroup(this, "rgVeids", "Veids", {"Viens", "Divi"});
        auto* g = new ui::Grid(this, "grdParasts");
        g->setColumns({{"A", "Programma"}});
        auto* gw = new ui::Grid(this, "grdAplauzts");
        gw->setColumns({{"B", "Aplauzts"}});
        // This is the one difference in kind between the two grids: titles of a wrapped grid are
        // not collected, so "Aplauzts" gets no row.
        gw->setWrapTitles(true);
        TranslateForm(this);
    }
};
class ValOtraisLogs : public ui::Form {
public:
    explicit ValOtraisLogs(QWidget* owner) : ui::Form(owner, QStringLiteral("ValOtraisLogs")) {
        setWindowTitle("Otrais");
        // Repeats the label text of the other window on purpose of the duplicate check: one
        // Latvian text gets one row, under the first component met.
        auto* b = new QPushButton("Virsraksts", this);
        b->setObjectName("btKopa");
        TranslateForm(this);
    }
};
// The registry and the getters share these pointers. They are filled when a window is created and
// are null again once its owner is destroyed, which the collection test checks.
ValTestaLogs* valTestaLogs = nullptr;
ValOtraisLogs* valOtraisLogs = nullptr;
ValTestaLogs* GetValTestaLogs(QWidget* o) {
    return ui::getOrCreate(valTestaLogs, o);
}
ValOtraisLogs* GetValOtraisLogs(QWidget* o) {
    return ui::getOrCreate(valOtraisLogs, o);
}

TEST_F(Valodas, CollectionAddsRowsOnlyForANonLatvianLoginOnUtf8) {
    // Registration passes the form name, the pointer and the getter, so the collection can tell
    // whether a window exists and create it if not.
    ProgrammasLogi().tulkojams("ValTestaLogs", valTestaLogs, &GetValTestaLogs);
    ProgrammasLogi().tulkojams("ValOtraisLogs", valOtraisLogs, &GetValOtraisLogs);
    ASSERT_TRUE(d.DbUTF8);
    // Counts rows of the two test windows alone, since the collection may also visit other
    // registered windows.
    auto rindas = [this] {
        return int(skaitlis("SELECT COUNT(*) FROM N_VALODAS WHERE FORM_NAME LIKE 'Val%'"));
    };
    {
        Tn_valodas w(nullptr, d);
        w.Visuformudatuielasana1Click();
        EXPECT_EQ(zinas.shown.last(), "Lokalizācijas dati sagatavoti !!!");
        EXPECT_NE(valTestaLogs, nullptr);
        // The windows are built even under a Latvian login; what is left out is the writing of
        // rows.
        EXPECT_EQ(rindas(), 0); // Latvian login
    }                           // the windows go with their owner
    EXPECT_EQ(valTestaLogs, nullptr);

    testlib::IzveletiesValodu(d, "EN");
    Tn_valodas w(nullptr, d);
    w.Visuformudatuielasana1Click();
    auto lv = [this](const QString& forma, const QString& komp) {
        return db::scalar<QString>(c(), "SELECT LV FROM N_VALODAS WHERE FORM_NAME=:F AND COMPONENT_NAME=:C",
                                   {{"F", forma}, {"C", komp}}, "<none>");
    };
    EXPECT_EQ(lv("ValTestaLogs", "Title"), "Testa logs");
    // walked in name order: the text stands first under ValOtraisLogs, so the label gets no row
    EXPECT_EQ(lv("ValOtraisLogs", "btKopa"), "Virsraksts");
    EXPECT_EQ(lv("ValTestaLogs", "lblVirsraksts"), "<none>");
    // A list of items does not go into LV: that holds the marker ".Items", while the items stand
    // in LV_LONG, one per line.
    EXPECT_EQ(lv("ValTestaLogs", "rgVeids.Items"), ".Items");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LV_LONG FROM N_VALODAS WHERE COMPONENT_NAME='rgVeids.Items'"),
              "Viens\nDivi");
    // The key of a grid title is the grid's name, "Caption" and the title text itself, so a
    // changed title makes a new key.
    EXPECT_EQ(lv("ValTestaLogs", "grdParasts.Caption.Programma"), "Programma");
    EXPECT_EQ(lv("ValTestaLogs", "grdAplauzts.Caption.Aplauzts"), "<none>");
    EXPECT_EQ(lv("ValOtraisLogs", "Title"), "Otrais");
    // Two checks in one string: "F" from NOT_UPDATE followed by "KV" from PROGRAM.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT MIN(NOT_UPDATE) || MAX(PROGRAM) FROM N_VALODAS"), "FKV");
    const int pec = rindas();
    // Five rows are named above, so the collection must have made at least one more.
    EXPECT_GT(pec, 5);
    // a second run constructs nothing and adds nothing
    ValTestaLogs* pirmais = valTestaLogs;
    w.Visuformudatuielasana1Click();
    EXPECT_EQ(valTestaLogs, pirmais);
    EXPECT_EQ(rindas(), pec);
    EXPECT_EQ(valTestaLogs->parent(), &w);
}

TEST_F(Valodas, ExportReadBackByEitherImportLeavesTheTable) {
    rinda("A", "x", "Ax", "With | bar? no", QByteArray("line one\nline two"));
    rinda("A", "y", "Ay", "Second", {}, "T");
    rinda("B", "z", "Bz", {});
    izpildit("UPDATE N_VALODAS SET RU='Второй', ADD_1='Papild' WHERE COMPONENT_NAME='y'");
    // Replaces the text with a bar before the snapshot is taken. The import turns a bar into a
    // line break, so a literal bar would not come back unchanged.
    izpildit("UPDATE N_VALODAS SET EN='One' WHERE COMPONENT_NAME='x'");
    commit();
    const QString pirms = tabula();
    Tn_valodas w(nullptr, d);
    // the export asks where, offering its usual name; a cancelled question writes nothing
    ui::ScriptedFiles faili;
    const QString fails = tmp.file("kur/tulkojumi.xlsx");
    QDir().mkpath(QFileInfo(fails).path());
    const qsizetype pirmsZinam = zinas.shown.size();
    // No answer is scripted yet, which stands for a cancelled dialog: it is asked once and no
    // message follows.
    w.EksportsuzXLSX1Click();
    EXPECT_EQ(zinas.shown.size(), pirmsZinam);
    ASSERT_EQ(faili.asked.size(), 1u);
    EXPECT_EQ(faili.asked[0].kind, "save");
    EXPECT_EQ(faili.asked[0].fileName, "n_valodas.XLSX");
    // One path for each of the two exports through the window; the direct call with a path between
    // them asks nothing.
    faili.answers = {fails, fails};
    w.EksportsuzXLSX1Click();
    EXPECT_EQ(zinas.shown.last(), "Izveidots eksporta fails " + QDir::toNativeSeparators(fails));
    office::SheetTable lapa;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, {}, lapa));
    ASSERT_EQ(lapa.rows.size(), 3);
    // The column RU of the table is headed RUS in the sheet, so a reader must look it up by that
    // name.
    EXPECT_EQ(lapa.fieldNames.value(6), "RUS");
    // Line breaks travel as bars inside a cell; the import reverses this.
    EXPECT_EQ(lapa.rows[0][lapa.fieldIndex("LV_LONG")].toString(), "line one|line two");
    // stopped midway, the export leaves no file
    const QString aptureti = tmp.file("kur/aptureti.xlsx");
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(EksportetValodas(w.qN_VALODAS, aptureti, stop), core::Cancelled);
    // Hidden files are listed as well, so a temporary file left behind by the stopped export would
    // be noticed.
    EXPECT_EQ(QDir(QFileInfo(fails).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"tulkojumi.xlsx"});

    for (int rezims : {1, 2}) {
        ImportetValodas(c(), d.LietotajaDati(), fails, rezims);
        // The snapshot includes ISN, so both modes must match the existing rows by key and leave
        // them in place rather than add them anew.
        EXPECT_EQ(tabula(), pirms) << rezims;
    }

    // an empty list still writes the header row
    w.cmbForma->setEditText("NAV");
    w.cmbFormaCloseUp();
    w.EksportsuzXLSX1Click();
    ASSERT_TRUE(office::SheetReader::readSheet(fails, {}, lapa));
    EXPECT_TRUE(lapa.rows.isEmpty());
    // Eleven headings are written even with no rows, so an empty export has the full set of
    // columns.
    EXPECT_EQ(lapa.fieldNames.size(), 11);
}

TEST_F(Valodas, ImportModesAndBatches) {
    rinda("A", "x", "Ax", "old");
    const QString fails = tmp.file("imp.xlsx");
    {
        office::XlsxWriter x(fails);
        ASSERT_TRUE(x.addSheet("Sheet1"));
        x.writeRow({"PROGRAM", "FORM_NAME", "COMPONENT_NAME", "LV_LONG", "LV", "EN", "RUS", "ADD_1", "ADD_2",
                    "ADD_3", "NOT_UPDATE"});
        // the Latvian texts change only in mode 2; an empty cell never clears a text
        x.writeRow({"KV", "A", "x", "a|b", "Jauns LV", "new|line", QVariant(), QVariant(), QVariant(),
                    QVariant(), "T"});
        // no key: mode 1 adds nothing, mode 2 adds the row
        x.writeRow({"KV", "A", "new", QVariant(), "L", "E", QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant()});
        // only Latvian cells: nothing at all in mode 1
        x.writeRow({"KV", "A", "lv", QVariant(), "LVonly", QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), "T"});
        // With the three lines above this makes 1200 data lines, enough for two full batches and a
        // remainder.
        for (int i = 0; i < 1197; ++i)
            x.writeRow({"KV", "B", QString::number(i), QVariant(), QVariant(), "e", QVariant(), QVariant(),
                        QVariant(), QVariant(), QVariant()});
        ASSERT_TRUE(x.close());
    }
    std::vector<int> komiti;
    // The result counts lines read, not rows changed: 1200 here, although mode 1 leaves the table
    // with its single row.
    EXPECT_EQ(ImportetValodas(c(), d.LietotajaDati(), fails, 1, [&](int r) { komiti.push_back(r); }), 1200);
    // The callback gets the running total at each commit: 499, then 500 more for 999, then the
    // last 201 for 1200.
    EXPECT_EQ(komiti, (std::vector<int>{499, 999, 1200}));
    auto val = [this](const QString& kol, const QString& komp) {
        return db::scalar<QString>(c(), "SELECT " + kol + " FROM N_VALODAS WHERE COMPONENT_NAME=:C",
                                   {{"C", komp}}, "<none>");
    };
    EXPECT_EQ(val("EN", "x"), "new\nline");
    EXPECT_EQ(val("LV", "x"), "Ax");
    EXPECT_EQ(val("NOT_UPDATE", "x"), "T");
    EXPECT_EQ(val("LV", "new"), "<none>");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_VALODAS"), 1.0);

    // stopped during its first batch, mode 2 keeps the 499 lines committed and writes no more
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    komiti.clear();
    EXPECT_THROW(ImportetValodas(
                     c(), d.LietotajaDati(), fails, 2, [&](int r) { komiti.push_back(r); }, stop),
                 core::Cancelled);
    EXPECT_EQ(komiti, std::vector<int>{499});
    // The first line updates the existing row A.x and the other 498 are added, so 1 + 498 gives
    // 499 rows.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_VALODAS"), 499.0);

    // Running again after a stop is how the import is completed: the lines already committed are
    // matched by key, and the total ends at 1200 without duplicates.
    ImportetValodas(c(), d.LietotajaDati(), fails, 2);
    // The row already carried NOT_UPDATE "T" from the mode 1 run, so that mark does not hold back
    // an import in mode 2.
    EXPECT_EQ(val("LV", "x"), "Jauns LV");
    EXPECT_EQ(val("LV_LONG", "x"), "a\nb");
    EXPECT_EQ(val("EN", "new"), "E");
    EXPECT_EQ(val("LV", "lv"), "LVonly");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_VALODAS"), 1200.0);

    // imports need the edit letter of right 61
    d.LietotajaVards = "ANNA";
    d.LietotajaTiesibas = "61_TFFF";
    // The rights come in with the login data of the call, so the refusal does not depend on any
    // window being open.
    EXPECT_THROW(ImportetValodas(c(), d.LietotajaDati(), fails, 1), core::Error);
}

TEST_F(Valodas, ScriptOfAFilteredListMatchesItsGoldenFile) {
    rinda("n_valodas", "FillFormsCmb", "Visas formas", "All forms");
    // The apostrophes in the key and in the text must be escaped in the script, or they would end
    // the SQL string early.
    rinda("n_valodas", "It's", "Tas ir 'citāts'", {}, {}, "T");
    rinda("n_valodas", "OnlyLong", {}, {}, QByteArray("garš"), "T"); // no statement
    // A row of another form; it must be absent because the script follows the filtered list, not
    // the whole table.
    rinda("Cits", "x", "Cits");
    Tn_valodas w(nullptr, d);
    w.cmbForma->setEditText("n_valodas");
    w.cmbFormaCloseUp();
    const QString cels = tmp.file("valodas.sql");
    ui::ScriptedFiles faili;
    faili.answers = {cels};
    w.ValodasuzClipboard1Click();
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saturs = f.readAll();
    EXPECT_TRUE(saturs.startsWith("\xEF\xBB\xBF"));
    const QString zelts = testlib::sourceDir() + "/tests/settings/valodas.sql";
    // With this variable set, the golden file is rewritten from the current output first, so the
    // comparison below then passes whatever the output is. The new file has to be read through
    // before it is kept.
    if (qEnvironmentVariableIntValue("ZOVADE_UPDATE_GOLDEN")) {
        QFile g(zelts);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(saturs);
    }
    QFile g(zelts);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // Compares bytes, not text, so the byte order mark and the line ends count too.
    EXPECT_EQ(saturs, g.readAll());
    // a second run writes the same file without asking
    QFile::remove(cels);
    w.ValodasuzClipboard1Click();
    // Still one question after two runs; since the file was removed in between, its presence shows
    // that the second run wrote it.
    EXPECT_EQ(faili.asked.size(), 1u);
    EXPECT_TRUE(QFile::exists(cels));
}

} // namespace

// The program's English and Russian texts, kept as the window's workbooks, import into a firm's
// table from the localisation window; importing them again changes nothing.
TEST_F(Valodas, ShippedTranslationsImportOnceAndAgainAlike) {
    for (const char* valoda : {"EN", "RU"}) {
        const QString fails = testlib::sourceDir() + "/schema/demo/valodas/" + valoda + ".xlsx";
        ASSERT_TRUE(QFile::exists(fails)) << valoda;
        EXPECT_GT(ImportetValodas(c(), d.LietotajaDati(), fails, 2), 0) << valoda;
    }
    const QString pirms = tabula();
    // The two workbooks must meet in the same rows: the second import fills its own language and
    // leaves the first one standing.
    EXPECT_GT(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_VALODAS WHERE EN <> '' AND RU <> ''"), 0);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_VALODAS WHERE LV = '' OR LV IS NULL"), 0);
    // The order is reversed this time, so the check also shows that the result does not depend on
    // which language comes last.
    for (const char* valoda : {"RU", "EN"})
        ImportetValodas(c(), d.LietotajaDati(),
                        testlib::sourceDir() + "/schema/demo/valodas/" + valoda + ".xlsx", 2);
    EXPECT_EQ(tabula(), pirms);
}

// The stop message of a batched import agrees with its count in Latvian and reads in the login's
// language from the shipped rows, with the count in its place.
TEST_F(Valodas, StopMessageOfABatchedImportFollowsTheLogin) {
    for (const char* valoda : {"EN", "RU"})
        ImportetValodas(c(), d.LietotajaDati(),
                        testlib::sourceDir() + "/schema/demo/valodas/" + valoda + ".xlsx", 2);
    const QString bija = d.Valoda;
    // Restores the language when the test ends, also when an exception or a failed assertion
    // leaves it early.
    const auto atjaunot = qScopeGuard([&] { testlib::IzveletiesValodu(d, bija); });
    testlib::IzveletiesValodu(d, "LV");
    // Latvian takes the singular for 21 but the plural for 11, so testing the last digit alone
    // would give the wrong form for 11.
    for (const auto& [n, zina] :
         {std::pair{2, "Pārtraukts: saglabātas 2 rindas"}, std::pair{21, "Pārtraukts: saglabāta 21 rinda"},
          std::pair{11, "Pārtraukts: saglabātas 11 rindas"}})
        EXPECT_EQ(PartrauktsSaglabatas(n), QString::fromUtf8(zina));
    const int rindas = db::scalar<int>(c(), "SELECT COUNT(*) FROM N_VALODAS");
    for (const auto& [valoda, vards] : {std::pair{"EN", "Stopped"}, std::pair{"RU", "Прервано"}}) {
        testlib::IzveletiesValodu(d, valoda);
        // 1 and 21 take the singular wording, 11 and 2 the plural, so both source texts are looked
        // up in each language.
        for (const int n : {1, 21, 11, 2}) {
            const QString zina = PartrauktsSaglabatas(n);
            EXPECT_TRUE(zina.startsWith(QString::fromUtf8(vards))) << valoda << n << zina.toStdString();
            EXPECT_TRUE(zina.endsWith(QString::number(n))) << zina.toStdString();
        }
    }
    // both wordings were found: no untranslated row was added for either
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_VALODAS"), rindas);
}
