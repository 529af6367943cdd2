/*
 * Runs the goods imports and the catalogue export against a test database and checks the result
 * with SQL. Sheets are written as real .xlsx files, read back through the reader and handed to the
 * import functions, so cell types arrive as they would from a clerk's file. The fixture commits
 * goods A1 and B2 and one department before a test body starts, and the messages reported by
 * callback are gathered in lists. One test goes through the goods window's menu, with the file
 * choices queued beforehand. The stop tests cancel through RecordingProgress and look at what
 * stays in the tables.
 */
#include "Klasifikatori/preces/PrecesImporti.h"
#include "Klasifikatori/preces/ApmainasRindas.h"
#include "Klasifikatori/preces/PrecesApmaina.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/data/Valodas.h"
#include "common/output/Faili.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QTabWidget>

namespace {

class PrecesImportiTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        a = prece("A1");
        b = prece("B2");
        nod = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals')");
        // Committed here so that an import which rolls back undoes only its own rows, not A1, B2
        // and the department.
        commit();
    }
    // The workbook a clerk would give, written and read back as the import reads it.
    QString gramata(const QVector<QVariant>& virsraksti, const QVector<QVector<QVariant>>& rindas) {
        // The counter goes up before use, so the files are g1.xlsx, g2.xlsx and so on. After a
        // call, n is the number of the newest workbook, and the menu test rebuilds the name from
        // it to match an error message.
        const QString f = dir.file(QStringLiteral("g%1.xlsx").arg(++n));
        office::XlsxWriter w(f);
        EXPECT_TRUE(w.addSheet("Sheet1"));
        w.writeRow(virsraksti);
        for (const auto& r : rindas)
            w.writeRow(r);
        EXPECT_TRUE(w.close());
        return f;
    }
    office::SheetTable lapa(const QVector<QVariant>& virsraksti, const QVector<QVector<QVariant>>& rindas) {
        office::SheetTable t;
        QString kl;
        // The imports take the workbook's name beside the sheet, so the path is kept for the call
        // that follows.
        pedeja = gramata(virsraksti, rindas);
        EXPECT_TRUE(office::SheetReader::readSheet(pedeja, "Sheet1", t, &kl)) << kl.toStdString();
        return t;
    }
    PrecesImportaZinas z() {
        PrecesImportaZinas i;
        // The callback captures this, so the returned object must not outlive the fixture.
        // Messages are added to zinas across imports; a test that compares them after a second run
        // has to clear the list first.
        i.zina = [this](const QString& t) { zinas << t; };
        return i;
    }
    // Gives "minimum/maximum" for one goods item in the fixture's department. A NULL column shows
    // as "-", while a missing row gives an empty string, so the tests can tell a limit that was
    // emptied from a row that was deleted.
    QString minimums(int p) {
        return db::scalar<QString>(
            c(),
            "SELECT COALESCE(CAST(DAUDZUMS AS VARCHAR(20)), '-') || '/' || "
            "COALESCE(CAST(MAKSIMUMS AS VARCHAR(20)), '-') FROM O_MINIMUMI WHERE ISPRECE = :P "
            "AND ISNODALA = :N",
            {{"P", p}, {"N", nod}});
    }
    // The condition becomes part of the SQL text and must not be empty, hence "1 = 1" where all
    // rows are counted; keys go in as named parameters.
    int spec(const QString& kur, const db::Params& p = {}) {
        return int(skaitlis("SELECT COUNT(*) FROM O_SPECCENAS WHERE " + kur, p));
    }
    testlib::TempDir dir;
    QStringList zinas;
    QString pedeja; // the workbook lapa() wrote last
    int a = 0, b = 0, nod = 0, n = 0;
};

TEST_F(PrecesImportiTest, MinimumsStoredEmptiedRemovedAndRefused) {
    const office::SheetTable t =
        lapa({"ISNODALA", "ARTIKULS", "MIN", "MAX", "CITS"}, {{nod, "A1", 5.0, 0.0, "x"},
                                                              {nod, "B2", -1.0, 10.0},
                                                              {nod, "NAV", 1.0, 1.0},
                                                              {0, "A1", 1.0, 1.0},
                                                              {nod, QVariant(), 1.0, 1.0},
                                                              {nod, "B2", 7.0, 7.0}});
    // Of six rows five are counted: the two refused ones and the row without an article, which
    // ends the reading. The last row is therefore not reached, and B2 keeps what its first row
    // gave it instead of 7/7.
    const PrecesImportaRezultats r = ImportetMinimumus(d, c(), t, pedeja, z());
    EXPECT_EQ(r.Zina(), "Ieimportēti 5 ieraksti");
    // A limit of 0 or below is stored as NULL: 5 and 0 give "5.…/-", and -1 and 10 give "-/10…".
    // Only the start of each number is compared, since the cast to text also writes the column's
    // decimals.
    EXPECT_EQ(minimums(a).left(2) + minimums(a).section('/', 1), "5.-");
    EXPECT_EQ(minimums(b).section('/', 0, 0) + "/" + minimums(b).section('/', 1).left(2), "-/10");
    // Rinda counts the data rows from 1 without the header: NAV stands in the third, and the row
    // with department 0 is the fourth. The fifth row, without an article, is not reported.
    EXPECT_EQ(zinas, QStringList({"Nav atrasta prece vai nekorekts ieraksts NAV Rinda:3",
                                  "Nav atrasta prece vai nekorekts ieraksts A1 Rinda:4"}));
    // both 0 removes; a sheet without the department column writes nothing, not even its log row
    const auto nulles = lapa({"ARTIKULS", "ISNODALA", "MIN", "MAX"}, {{"A1", nod, 0.0, 0.0}});
    ImportetMinimumus(d, c(), nulles, pedeja, z());
    EXPECT_EQ(minimums(a), QString());
    const auto bezNodalas = lapa({"ARTIKULS", "MIN"}, {{"A1", 3.0}});
    EXPECT_THROW(ImportetMinimumus(d, c(), bezNodalas, pedeja, z()), core::Error);
    // One log row for each of the two imports that ran to their end.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Minimumu imports no XLS faila'"),
              2);
}

// A stop midway undoes the rows written before it: each import is one unit.
TEST_F(PrecesImportiTest, StoppedImportsLeaveTheTablesUnchanged) {
    const auto t =
        lapa({"ISNODALA", "ARTIKULS", "MIN", "MAX"}, {{nod, "A1", 5.0, 6.0}, {nod, "B2", 7.0, 8.0}});
    ui::RecordingProgress minimumi;
    // The stop comes before the row of this number: with 2, A1 is already written when B2's turn
    // comes. A value of 1 would stop before anything was written and prove nothing about the
    // rollback.
    minimumi.cancelAfter = 2;
    EXPECT_THROW(ImportetMinimumus(d, c(), t, pedeja, z(), minimumi), core::Cancelled);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_MINIMUMI"), 0);
    ui::RecordingProgress komentari;
    komentari.cancelAfter = 2;
    EXPECT_THROW(ImportetWebKomentarus(c(), d.LietotajaDati(), {"A1|jauns", "B2|jauns"}, komentari),
                 core::Cancelled);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE WWW_COMENT = 'jauns'"), 0);
}

TEST_F(PrecesImportiTest, SpecialPricesFanOutToAClientGroupAndAreUpdatedNotAdded) {
    const int grupa = ievietot("INSERT INTO N_KLGRUP (GNOS) VALUES ('Skolas')");
    for (const char* k : {"Skola 1", "Skola 2", "Skola 3"})
        ievietot("INSERT INTO N_KLIENT (GNOS, ISKLGRUPA) VALUES (:G, :K)",
                 {{"G", QString::fromUtf8(k)}, {"K", grupa}});
    const int klients = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Veikals A')");
    commit();
    // Expected rows: the two group lines give three clients each, the department and the single
    // client one each, so 3 + 3 + 1 + 1 = 8. The B2 line names neither a client nor a group and is
    // refused. In the third line ISKLIENT carries a department's key, which KLIENTNODALAFLAG 2
    // tells apart from a client's.
    const auto t =
        lapa({"ARTIKULS", "ISKLIENT", "ISKLGRUPA", "ATLAIDE_CENA", "FLAG", "KLIENTNODALAFLAG", "DAT_NO"},
             {{"A1", QVariant(), grupa, 2.5, 1},
              {"A1", QVariant(), grupa, 2.5, 2},
              {"A1", nod, QVariant(), 3.0, 1, 2},
              {"A1", klients, QVariant(), 4.0, 1, 1, QDate(2026, 3, 1)},
              {"B2", QVariant(), QVariant(), 1.0, 1}});
    // The second pass meets the rows of the first and has to find them again; if it added instead,
    // the total would be 16.
    for (int reize = 0; reize < 2; ++reize) {
        zinas.clear();
        EXPECT_EQ(ImportetSpecCenasKlientiem(d, c(), t, "spec.xlsx", z()).Zina(), "Ieimportēti 5 ieraksti");
        EXPECT_EQ(zinas, QStringList{"Nav atrasta prece vai nekorekts ieraksts B2 Rinda:5"});
        // FLAG decides where ATLAIDE_CENA goes: with 1 the 2.5 is the price in CENA_1, with 2 it
        // is the discount in ATLAIDE and the price stays 0. Cells left out of the sheet get
        // defaults, here the client kind 1 and a period from 1900 to 3000.
        EXPECT_EQ(spec("FLAG = 1 AND CENA_1 = 2.5 AND ATLAIDE = 0 AND KLIENTNODALAFLAG = 1 AND DAT_NO = "
                       "'01.01.1900' "
                       "AND DAT_LIDZ = '31.12.3000' AND CENAS_NR = 1"),
                  3);
        EXPECT_EQ(spec("FLAG = 2 AND CENA_1 = 0 AND ATLAIDE = 2.5"), 3);
        EXPECT_EQ(spec("ISKLIENT = :N AND KLIENTNODALAFLAG = 2 AND CENA_1 = 3", {{"N", nod}}), 1);
        EXPECT_EQ(spec("ISKLIENT = :K AND DAT_NO = '01.03.2026' AND CENA_1 = 4", {{"K", klients}}), 1);
        EXPECT_EQ(spec("1 = 1"), 8);
    }
    // a value of 0 deletes the group's prices of that kind only
    const auto nulle = lapa({"ARTIKULS", "ISKLGRUPA", "ATLAIDE_CENA", "FLAG"}, {{"A1", grupa, 0.0, 1}});
    ImportetSpecCenasKlientiem(d, c(), nulle, pedeja, z());
    EXPECT_EQ(spec("FLAG = 1 AND KLIENTNODALAFLAG = 1 AND CENA_1 = 2.5"), 0);
    // Of the 8 rows the group's three prices are gone; its three discounts, the department's price
    // and the single client's price remain.
    EXPECT_EQ(spec("1 = 1"), 5);
    const auto bezFlag = lapa({"ARTIKULS", "ISKLGRUPA"}, {{"A1", grupa}});
    EXPECT_THROW(ImportetSpecCenasKlientiem(d, c(), bezFlag, pedeja, z()), core::Error);
}

TEST_F(PrecesImportiTest, WebCommentsFromAFileInEitherEncoding) {
    // The type is written out because encode() returns a proxy that converts later; with auto it
    // would still point to the temporary encoder after the statement ended.
    const QByteArray cp1257 =
        QStringEncoder("windows-1257").encode(QStringLiteral("A1|\"Ļoti labs\"\r\nB2|daļa|cits"));
    // Splitting keeps the quotes and any further fields. The import is what strips the quotes and
    // takes only the second field, so B2 ends with "daļa" and not "daļa|cits".
    EXPECT_EQ(WebKomentaruRindas(cp1257, "k.csv"), QStringList({"A1|\"Ļoti labs\"", "B2|daļa|cits"}));
    EXPECT_EQ(WebKomentaruRindas("\xEF\xBB\xBF" + QStringLiteral("A1|Ē").toUtf8(), "k.csv"),
              QStringList({"A1|Ē"}));
    // Only the first two lines count. A line without an article, without a comment, with an
    // unknown article or wholly empty changes nothing, and "A1|" in particular does not wipe the
    // comment A1 got two lines earlier.
    EXPECT_EQ(
        ImportetWebKomentarus(c(), d.LietotajaDati(),
                              WebKomentaruRindas(cp1257, "k.csv") + QStringList{"|x", "A1|", "NAV|y", ""}),
        2);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT WWW_COMENT FROM N_KLPREC WHERE ISN = :P", {{"P", a}}),
              "Ļoti labs");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT WWW_COMENT FROM N_KLPREC WHERE ISN = :P", {{"P", b}}), "daļa");
}

// From the goods window's menu, as a clerk; a user without the rights finds the imports grey.
TEST_F(PrecesImportiTest, ImportsFromTheGoodsWindowMenu) {
    testlib::useTestFont();
    testlib::WindowDriver klerks;
    auto* w = new Tn_klprec(nullptr, d);
    testlib::showAndSettle(w);
    const auto darbiba = [w](const char* v) { return w->findChild<QAction*>(QLatin1String(v)); };
    QAction* min = darbiba("Preuminimloatlikumuimportspanodam1");
    ASSERT_TRUE(min && min->isEnabled());
    // The file choice is queued before the action is triggered, because trigger() runs the whole
    // import, dialogs included, before it returns.
    klerks.chooseFile(gramata({"ARTIKULS", "ISNODALA", "MIN", "MAX"}, {{"A1", nod, 4.0, 8.0}}));
    min->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Ieimportēti 1 ieraksti"});
    EXPECT_EQ(minimums(a).left(1), "4");
    // a quantity no stock holds refuses the sheet with the file and the row named, nothing written
    klerks.clearShown();
    // B2 is a good row placed ahead of the bad one, so its missing minimum afterwards shows that
    // the whole sheet was refused. The message counts sheet rows with the header as 1, which makes
    // A1's row the third.
    klerks.chooseFile(
        gramata({"ARTIKULS", "ISNODALA", "MIN", "MAX"}, {{"B2", nod, 1.0, 1.0}, {"A1", nod, 1e308, 8.0}}));
    min->trigger();
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Failā g%1.xlsx 3. rindā: MIN 1e+308").arg(n)))
        << klerks.shown()[0].toStdString();
    EXPECT_EQ(minimums(a).left(1), "4");
    EXPECT_EQ(minimums(b), QString());
    klerks.clearShown();
    const QString csv = dir.file("k.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("B2|Jauns");
    // Closed before the import opens it, so that the buffered bytes are on disk.
    f.close();
    klerks.chooseFile(csv);
    darbiba("WWWkomentralaukaimportsnoCSVfailaatpazanapcartikula1")->trigger();
    EXPECT_EQ(klerks.shown().last(), "No faila k.csv nolasītas 1 rindas, komentārs mainīts 1 precēm.");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT WWW_COMENT FROM N_KLPREC WHERE ISN = :P", {{"P", b}}),
              "Jauns");

    // the rights are read again as the window changes its page
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("00_TFFF");
    // Picks a page other than the current one, as QTabWidget emits no change signal when the index
    // stays the same and the rights would then not be read again.
    w->Lappuses->setCurrentIndex(w->Lappuses->currentIndex() == 0 ? 1 : 0);
    for (const char* v : {"Preuminimloatlikumuimportspanodam1", "SpecilocenuimportsnoXLSfaila1",
                          "WWWkomentralaukaimportsnoCSVfailaatpazanapcartikula1",
                          "PreugrupuimportsnoXLSfaila1", "PreuungrupuimportsnoXLSfailaatpazanapciekjkodaISN1",
                          "N1Attlapievienoanapc1vai7artikula1", "N3Attlaimportspc1vai7artikula1"})
        EXPECT_FALSE(darbiba(v)->isEnabled()) << v;
    QApplication::processEvents();
    delete w;
    // An answer still queued would mean that a dialog the test expected was not opened.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace

namespace {

// Pictures from a folder: by the 1st or 7th article into both goods, the 7th alone, every letter
// case of ".jpg", the last dot ending the article; read-only, hidden, PNG and unreadable files not.
TEST_F(PrecesImportiTest, PicturesFromAFolderByArticle) {
    // A1 is the 7th article of this item and the 1st article of a, so the one file A1.jpg has to
    // reach both.
    const int septitais =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS7) VALUES ('S', 'S1', 'A1')");
    const int punkti = prece("a.b.c");
    commit();
    testlib::TempDir mape;
    QImage i(6, 4, QImage::Format_RGB32);
    i.fill(Qt::green);
    // The format is given explicitly, so S1.png holds JPEG data too: it is passed over for its
    // name and not for its content.
    for (const char* v : {"A1.jpg", "a.b.c.JPG", "B2.Jpg", ".S1.jpg", "S1.png"})
        ASSERT_TRUE(i.save(mape.file(QLatin1String(v)), "JPEG"));
    QFile::setPermissions(mape.file("B2.Jpg"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    QFile nav(mape.file("nav.jpg"));
    ASSERT_TRUE(nav.open(QIODevice::WriteOnly));
    nav.write("nav attēls");
    nav.close();
    QStringList kludas;
    const auto kluda = [&](const QString& f, const QString&) { kludas << f; };
    // The result counts files, not goods: A1.jpg goes to two items and a.b.c.JPG to one, which
    // would make 3. The unreadable nav.jpg is reported and left out of the count.
    EXPECT_EQ(ImportetBildes(c(), d.LietotajaDati(), mape.path(), 1, false, kluda), 2);
    EXPECT_EQ(kludas, QStringList{"nav.jpg"});
    // The column name is put into the text because SQL parameters can stand only for values.
    const auto bilde = [this](const char* kol, int p) {
        return db::scalar<db::Value>(c(), QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P").arg(kol),
                                     {{"P", p}})
            .toBytes();
    };
    // FF D8 are the bytes a JPEG starts with, so the picture is stored as JPEG.
    for (int p : {a, septitais, punkti})
        EXPECT_TRUE(bilde("BILDE", p).startsWith("\xFF\xD8")) << p;
    EXPECT_TRUE(bilde("BILDE", b).isEmpty()); // its file is read-only
    // the 7th article alone, into picture 2: the first article no longer matches
    EXPECT_EQ(ImportetBildes(c(), d.LietotajaDati(), mape.path(), 2, true, kluda), 2);
    EXPECT_TRUE(bilde("BILDE2", septitais).startsWith("\xFF\xD8"));
    EXPECT_TRUE(bilde("BILDE2", a).isEmpty());
    EXPECT_TRUE(bilde("BILDE", a).startsWith("\xFF\xD8"));
}

} // namespace

namespace {

// The catalogue written as "Zovade.XLSX" beside the file chosen, 136 columns read back.
TEST_F(PrecesImportiTest, ExportWritesTheCatalogueBesideTheChosenFile) {
    // No group has the key 424242, so this item drops out where the export joins goods to their
    // groups.
    ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Bez grupas', 'X', 424242)");
    commit();
    const QString fails = PrecuEksportaFails(dir.file("Kopija.XLSX"));
    EXPECT_EQ(fails, dir.file("Zovade.XLSX"));
    // stopped after its first row, the export leaves no file, nor a part of one
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(OutputToXLSX(c(), fails, PrecuEksportaVaicajums(), stop), core::Cancelled);
    // Hidden files are listed as well, so a partly written file under a dotted or suffixed name
    // starting with "Zovade" would be found.
    EXPECT_EQ(QDir(dir.path()).entryList({"Zovade*"}, QDir::Files | QDir::Hidden), QStringList());
    ASSERT_TRUE(OutputToXLSX(c(), fails, PrecuEksportaVaicajums()));
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, QString(), t));
    EXPECT_EQ(t.fieldNames.size(), 136);
    EXPECT_EQ(t.fieldNames.mid(4, 3), QStringList({"ISPRGRUPA", "PRECU_GRUPA", "ISPRKLIENT"}));
    EXPECT_EQ(t.fieldNames.last(), "PRCNEDOTATL16");
    // the goods item without a group is not there
    EXPECT_EQ(t.rows.size(), skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA <> 424242"));
}

// Groups by name: apostrophes become double quotes and are found again, both groups of one name
// updated, a new name added, reading ended by an empty first cell, an unknown column refused by row.
TEST_F(PrecesImportiTest, GroupImportByName) {
    for (int i = 0; i < 2; ++i)
        ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dubults')");
    commit();
    // Five rows, of which three are read: the empty first cell in the fourth ends the walk, so
    // "Nelasīta" is not reached.
    const auto t = lapa({"GNOS", "GRUPKOD", "ISPARENT"}, {{"Piens 'A'", "P1", 0},
                                                          {"Dubults", "D1"},
                                                          {"Jauna", "J1", 1},
                                                          {QVariant(), "X"},
                                                          {"Nelasīta", "N"}});
    QStringList kludas;
    ApmainasZinas z;
    z.kluda = [&](const QString&, const QString& t) { kludas << t; };
    // The second pass looks for the name as it was stored, with double quotes. If it searched for
    // the sheet's apostrophes, it would add a second "Piens" group and the count of 1 below would
    // fail.
    for (int reize = 0; reize < 2; ++reize) {
        const ApmainasRezultats r = ImportetPrecuGrupas(c(), d.LietotajaDati(), t, z);
        EXPECT_EQ(r.rindas, 3);
        EXPECT_EQ(r.kludainas, 0);
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Piens \"A\"' AND GRUPKOD = 'P1'"), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Dubults' AND GRUPKOD = 'D1'"), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS IN ('Jauna', 'Nelasīta')"), 1);
    const ApmainasRezultats r = ImportetPrecuGrupas(
        c(), d.LietotajaDati(), lapa({"GNOS", "NAV_KOLONNA"}, {{"Cita", "x"}, {"Dubults", "y"}}), z);
    // Bad rows do not throw here: "Cita" fails as an insert and "Dubults" as an update, and both
    // are counted and reported.
    EXPECT_EQ(r.kludainas, 2);
    ASSERT_EQ(kludas.size(), 2);
    EXPECT_TRUE(kludas[0].startsWith("Neizdevās pievienot !!!")) << kludas[0].toStdString();
    EXPECT_TRUE(kludas[0].endsWith("Lauki:GNOS,NAV_KOLONNA\nVērtības'Cita','x'")) << kludas[0].toStdString();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GNOS = 'Cita'"), 0);
}

// A stop of the sheet imports: the group import is one unit and keeps nothing; a walk kept in
// batches keeps its whole batches, undoes the running one and says how many rows stay.
TEST_F(PrecesImportiTest, AStopKeepsOnlyWholeBatches) {
    const auto t =
        lapa({"GNOS", "GRUPKOD"}, {{"S1", "STOP"}, {"S2", "STOP"}, {"S3", "STOP"}, {"S4", "STOP"}});
    const auto grupas = [&] { return skaitlis("SELECT COUNT(*) FROM N_PRGRUP WHERE GRUPKOD = 'STOP'"); };
    ApmainasZinas z;
    ui::RecordingProgress visa;
    // Two rows are written before the stop. They must be gone, as the batch part below counts the
    // same GRUPKOD and expects exactly 2.
    visa.cancelAfter = 3;
    EXPECT_THROW(ImportetPrecuGrupas(c(), d.LietotajaDati(), t, z, visa), core::Cancelled);
    EXPECT_EQ(grupas(), 0);

    const QSet<QString> atlautas = apmTabulasKolonnas(c(), "N_PRGRUP");
    ui::RecordingProgress pa2;
    pa2.cancelAfter = 4; // stops before the 4th row: rows 1-2 kept, the 3rd undone
    // Unlike the group import above, this walk returns on a stop instead of throwing, and the
    // result carries the counts. Of the 3 rows handled, the first 2 filled a batch and stay.
    const ApmainasRezultats r =
        apmRindas(c(), t, z, pa2, 2, true, [&](const QVector<QVariant>& sunas, ApmRinda& ar) {
            ar.pievienot("GNOS", apmSuna(sunas[0]));
            ar.pievienot("GRUPKOD", apmSuna(sunas[1]));
            apmIzpildit(c(), "INSERT INTO %1 (%2) VALUES (%3)", "N_PRGRUP", atlautas, ar.kolonnas,
                        ar.vertibas, false, {});
        });
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.rindas, 3);
    EXPECT_EQ(r.saglabatas, 2);
    EXPECT_EQ(grupas(), 2);
    EXPECT_EQ(PartrauktsSaglabatas(r.saglabatas), "Pārtraukts: saglabātas 2 rindas");
}

// Goods by key: updated without touching the key, new with the sheet's key and the generator moved
// past it, new without a key, the group by name or code, zero floors and references left alone.
TEST_F(PrecesImportiTest, GoodsImportByKey) {
    // A value other than 0 is needed beforehand, to show that the "0" in the sheet does not
    // overwrite an existing reference.
    izpildit("UPDATE N_KLPREC SET ISPAPILDGRUP3 = 5 WHERE ISN = :A", {{"A", a}});
    commit();
    const auto t = lapa({"ISN", "GNOS", "SKKASTE", "NODOKLIS", "ISPAPILDGRUP3", "ISPRGRUPA"},
                        {{a, "Jauns nosaukums", -2.0, 0.000001, "0"},
                         {999999, "Ar atslēgu", 6.0, 21.0, QVariant(), "15"},
                         {QVariant(), "Bez atslēgas"}});
    // the first cell ends the reading: the keyless row needs its own first column
    const auto t2 = lapa({"GNOS", "ISN"}, {{"Bez atslēgas", QVariant()}});
    ApmainasZinas z;
    EXPECT_EQ(ImportetPrecesPecISN(c(), d.LietotajaDati(), t, z).kludainas, 0);
    EXPECT_EQ(ImportetPrecesPecISN(c(), d.LietotajaDati(), t2, z).rindas, 1);
    // Multiplying by 1000 before the cast keeps three decimals visible as whole numbers: the -2
    // for SKKASTE must read 0, not -2000.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT GNOS || '|' || CAST(SKKASTE * 1000 AS INTEGER) || '|' || "
                                  "CAST(NODOKLIS * 1000 AS INTEGER) || '|' || ISPAPILDGRUP3 FROM "
                                  "N_KLPREC WHERE ISN = :A",
                                  {{"A", a}}),
              "Jauns nosaukums|0|0|5");
    // The cell "15" matched no group, so it became the name of a new one with parent 0.
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA WHERE K.ISN = 999999 "
            "AND G.GNOS = '15' AND G.ISPARENT = 0"),
        1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE GNOS = 'Bez atslēgas' AND ISPRGRUPA = 1"), 1);
    // A new item takes its key from the generator, which must have passed the 999999 set by the
    // sheet; otherwise later inserts would run into that key.
    EXPECT_GT(prece("PEC"), 999999);
    // a column the goods table has not: every row refused and counted
    const ApmainasRezultats r = ImportetPrecesPecISN(
        c(), d.LietotajaDati(),
        lapa({"ISN", "PRECU_GRUPA"}, {{a, "Piens"}, {b, "Piens"}, {QVariant(), "Piens"}}), z);
    // The third row has no key in its first cell and ends the reading, so two rows are read and
    // both refused.
    EXPECT_EQ(r.rindas, 2);
    EXPECT_EQ(r.kludainas, 2);
}

} // namespace
