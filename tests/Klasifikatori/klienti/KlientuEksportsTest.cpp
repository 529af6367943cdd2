/*
 * Checks the client list's exports and imports from end to end: the invoice template sheet, the
 * report filled from a Word template, and the discount import. Most tests call the underlying
 * function first and then trigger the matching menu action of the list form, with scripted message
 * and file dialogs standing in for the user. Files are written to a temporary folder and read
 * back, while imports are judged by the rows they leave. The fixture's client, unit and goods keys
 * are shared by the helpers, and the report test also changes static settings that it has to reset
 * at its end.
 */
#include "Klasifikatori/klienti/KlientuEksports.h"
#include "Klasifikatori/klienti/KlientuImports.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "common/data/Accessors.h"
#include "common/output/Excelexport.h"
#include "common/output/Fword.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/proc/Zip.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Holds one client "K1" with a unit and one article "A1", the codes the sheets refer to. The
// client has no agent or bank, which the report test relies on for its first pass.
class KlientuEksports : public KlientuVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        k = ievietot(
            "INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, LIGNR, KONSIGN) VALUES ('Klients & Co', 'K1', "
            "'LV1', 'L-7', 14)");
        strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (:K, 'Veikals', 'Rīga 1')",
                        {{"K", k}});
        p = ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS6, ISPRGRUPA) VALUES ('Piens', 'A1', 'X6', 1)");
        commit();
    }
    // A template row invoiced in the given months.
    void sablons(int strvAtsl, std::initializer_list<int> menesi, double cena, int dzests = 0) {
        // The column names and the values grow in step, so both lists keep the same length: months
        // 3 and 6 give ", MENESIS_3, MENESIS_6" and ", 1, 1".
        QString kol, vert;
        for (int m : menesi) {
            kol += QStringLiteral(", MENESIS_%1").arg(m);
            vert += QStringLiteral(", 1");
        }
        // A strvAtsl of 0 is stored as null, meaning a template without a unit.
        izpildit(
            QStringLiteral("INSERT INTO O_AUTOREKINI (ISKLIENT, ISKLSTRV, ISPRECE, DAT_NO, DAUDZUMS, CENA, "
                           "DEL_FLAG%1) VALUES (:K, :S, :P, '2026-03-01', 2, :C, :D%2)")
                .arg(kol, vert),
            {{"K", k},
             {"S", strvAtsl ? db::Value(strvAtsl) : db::Value()},
             {"P", p},
             {"C", cena},
             {"D", dzests}});
    }
    // Writes the rows as a sheet in the temporary folder and returns its path; the tests use the
    // first row for headings.
    QString lapa(const QVector<QVector<QVariant>>& rindas) { return rakstitLapu(dir, n, rindas); }
    QString teksts(const QString& sql, const db::Params& par = {}) {
        return db::scalar<QString>(c(), sql, par);
    }

    QTemporaryDir dir;
    int n = 0, k = 0, strv = 0, p = 0;
    QStringList kludas;
    // Collects the row errors an import reports, so a test can tell rows that were merely counted
    // from rows that failed.
    ImportaRindasKluda kluda = [this](const QString& z) { kludas << z; };
};

// Only live templates with a unit; the month columns hold the price of the months invoiced.
TEST_F(KlientuEksports, AutoRekiniLapa) {
    // Just the first of these three templates may appear: the second has no unit and the third is
    // marked deleted.
    sablons(strv, {3, 6}, 12.5);
    sablons(0, {1}, 7);
    sablons(strv, {2}, 9, 1);
    commit();
    const QString f = AutoRekiniUzXLSX(c(), dir.path());
    ASSERT_EQ(f, dir.filePath("AutoRekini.XLSX"));
    office::SheetTable t;
    QString kl;
    ASSERT_TRUE(office::SheetReader::readSheet(f, QString(), t, &kl)) << kl.toStdString();
    // The headings and their order are checked as a whole, so renaming or moving a column in the
    // export fails here.
    QStringList gaidits = {
        "LIGUMA_NR",      "DAT_NO",         "DAT_LIDZ",         "KLIENTA_KODS", "KLIENTA_NOSAUKUMS",
        "KLIENTA_REG_NR", "KONSIGN_DIENAS", "STRV_ADRESE",      "ZOVADE_ISN",   "ARTIKULS",
        "ARTIKULS6",      "ARTIKULS7",      "ZOVADE_NOSAUKUMS", "DAUDZUMS",     "CENA"};
    for (int m = 1; m <= 12; ++m)
        gaidits << QStringLiteral("MENESIS_%1").arg(m);
    EXPECT_EQ(t.fieldNames, gaidits);
    ASSERT_EQ(t.rows.size(), 1);
    const auto& r = t.rows[0];
    // Looks a cell up by its heading, so the checks below do not depend on column positions.
    auto v = [&](const char* kol) { return r.value(t.fieldIndex(QLatin1String(kol))); };
    EXPECT_EQ(v("LIGUMA_NR").toString(), "L-7");
    EXPECT_EQ(v("KLIENTA_NOSAUKUMS").toString(), "Klients & Co");
    // The date is exported as text in day.month.year form, not as a date cell.
    EXPECT_EQ(v("DAT_NO").toString(), "01.03.2026");
    EXPECT_DOUBLE_EQ(v("KONSIGN_DIENAS").toDouble(), 14);
    EXPECT_DOUBLE_EQ(v("ZOVADE_ISN").toDouble(), p);
    EXPECT_EQ(v("STRV_ADRESE").toString(), "Rīga 1");
    EXPECT_EQ(v("ARTIKULS6").toString(), "X6");
    EXPECT_DOUBLE_EQ(v("CENA").toDouble(), 12.5);
    // The month cells hold the unit price 12.5, not the quantity times the price, which would be
    // 25. For the other months an empty cell and a 0 are both accepted.
    for (int m = 1; m <= 12; ++m) {
        const QVariant x = r.value(t.fieldIndex(QStringLiteral("MENESIS_%1").arg(m)));
        if (m == 3 || m == 6)
            EXPECT_DOUBLE_EQ(x.toDouble(), 12.5) << m;
        else
            EXPECT_TRUE(x.isNull() || x.toDouble() == 0) << m;
    }

    // through the list: the fixed name in the folder picked, its path in the message
    ui::ScriptedMessages zinas;
    ui::ScriptedFiles faili;
    // The picked file name is ignored apart from its folder: the export writes AutoRekini.XLSX
    // again, at the same path as the direct call above.
    faili.answers = {dir.filePath("Jauns.xlsx")};
    auto* s = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    ASSERT_NE(s, nullptr);
    s->findChild<QAction*>("miAutoRekiniUzXLSX")->trigger();
    EXPECT_EQ(zinas.shown,
              QStringList({"Automātisko rēķinu eksporta fails izveidots : " + QDir::toNativeSeparators(f)}));
    // The list was created without a parent, so the test has to delete it.
    delete s;
}

// The filled .docx shows the client's fields; a client without agent and bank leaves them empty.
TEST_F(KlientuEksports, SablonaAtskaite) {
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    QStringList atverti;
    // The replacement opener captures nothing, so it reaches the local list through this static
    // pointer. It records the path and reports success without starting a program.
    static QStringList* atvertie = nullptr;
    atvertie = &atverti;
    TFWord::AtvertFailu = [](const QString& c) {
        atvertie->append(c);
        return true;
    };
    const QString sablons = dir.filePath("Ligums.docx");
    // The placeholders are written with escaped angle brackets, because the body is XML. The whole
    // sentence is one run, so no placeholder is split between elements.
    const QString body = QStringLiteral(
        "<w:p><w:r><w:t xml:space=\"preserve\">Klients: &lt;KLIENTS&gt; reģ. &lt;REGNR&gt; aģents "
        "(&lt;AGENTA_KODS&gt;) banka (&lt;BANKA&gt;) līgums &lt;LIGNR&gt;</w:t></w:r></w:p>");
    // Builds a small .docx by hand: the content types, the relationship that points to the main
    // part, and the document itself.
    ASSERT_TRUE(proc::writeZip(
        sablons,
        {proc::ZipEntry{"[Content_Types].xml",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
                        "Extension=\"rels\" "
                        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
                        "Extension=\"xml\" ContentType=\"application/xml\"/><Override "
                        "PartName=\"/word/document.xml\" "
                        "ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
         proc::ZipEntry{
             "_rels/.rels",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
             "Id=\"rId1\" "
             "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
             "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         proc::ZipEntry{"word/document.xml",
                        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                                        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                                        "main\"><w:body>") +
                         body + QStringLiteral("</w:body></w:document>"))
                            .toUtf8()}}));
    // Reads the text of the file opened last by removing the tags. Entities are left as they are,
    // so "&" in the client's name shows as "&amp;" and proves that the filler escaped it.
    auto aizpildits = [&] {
        EXPECT_FALSE(atverti.isEmpty());
        QByteArray xml;
        // The condition keeps last() from being called on an empty list when no file was opened.
        EXPECT_TRUE(atverti.isEmpty() ? false : proc::zipReadEntry(atverti.last(), "word/document.xml", xml));
        return QString::fromUtf8(xml).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed();
    };
    TFWord w;
    {
        db::Query q(c());
        KlientaSablonaVaicajums(q, k);
        w.MakeDOC(sablons, QString(), q);
    }
    // The empty brackets show that the query still returns the client when there is no agent or
    // bank, and that the placeholders are cleared rather than left in the text.
    EXPECT_EQ(aizpildits(), "Klients: Klients &amp; Co reģ. LV1 aģents () banka () līgums L-7");

    const int ag = ievietot("INSERT INTO N_AGENTS (GNOS, KODS, VARDS_UZV) VALUES ('A', 'AG9', 'Jānis')");
    const int b = ievietot("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka X', 'BX')");
    // With both links set, the same template must show the agent's code and the bank's name, not
    // the bank's code "BX".
    izpildit("UPDATE N_KLIENT SET ISKLAGENTS=:A, ISBANKA=:B WHERE ISN=:K", {{"A", ag}, {"B", b}, {"K", k}});
    commit();

    // through the list: a missing template is refused; the filler is kept between reports
    ui::ScriptedMessages zinas;
    ui::ScriptedFiles faili;
    auto* s = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    ASSERT_NE(s, nullptr);
    s->show();
    // The report is made for the current row of the list, so the client has to be located first.
    ASSERT_TRUE(s->MainSql.locate(u"ISN", k));
    // One answer is used per trigger: the missing file for the first and the real template for the
    // second.
    faili.answers = {dir.filePath("nav.docx"), sablons};
    QAction* a = s->findChild<QAction*>("miAtskaitesNoSablona");
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_EQ(zinas.shown, QStringList({"DOC Fails nav atrodams !!!"}));
    // The first dialog already proposes Ligums.docx, before any file has been picked through the
    // list.
    EXPECT_TRUE(faili.asked.front().dir.endsWith("Ligums.docx"));
    const int bija = int(atverti.size());
    a->trigger();
    ASSERT_EQ(atverti.size(), bija + 1);
    EXPECT_EQ(aizpildits(), "Klients: Klients &amp; Co reģ. LV1 aģents (AG9) banka (Banka X) līgums L-7");
    delete s;
    // Both settings are static and outlive the test. The opener in particular must go, since it
    // writes to a list that is local to this function.
    TFWord::AtvertFailu = nullptr;
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// Discounts by position: goods and group rows, existing client rows keep kind and period.
TEST_F(KlientuEksports, AtlaizuImports) {
    // The import finds this group by its code "G1", not by its name.
    const int grupa = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS, GRUPKOD) VALUES (0, 'Piena', 'G1')");
    const int p2 = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Maize', 'A2', 1)");
    // a sale price the client has, and a department row whose key equals the client's
    const int esosa = ievietot("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1, ATLAIDE, DAT_NO, "
                               "DAT_LIDZ) VALUES (:K, :P, 1, 4.5, 0, '2025-01-01', '2025-12-31')",
                               {{"K", k}, {"P", p2}});
    // KLIENTNODALAFLAG 2 marks a department's row. It shares both keys with the client's article
    // A1, so an import that ignored the flag would overwrite its 1 percent.
    const int nodala =
        ievietot("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, ATLAIDE, KLIENTNODALAFLAG) "
                 "VALUES (:K, :P, 2, 1, 2)",
                 {{"K", k}, {"P", p}});
    commit();
    // Columns are client, group, article and percent. The second A1 row replaces 5 with 7.5. The
    // rows with NAV as client, NAVG and NAVA name unknown codes and make up the 3 left out. The
    // row with an empty client ends the import, so the 99 after it never replaces the 3 for A2.
    const QString f = lapa({{"Kods", "Grupa", "Artikuls", "Atlaide"},
                            {"K1", QVariant(), "A1", 5},
                            {"K1", QVariant(), "A1", 7.5},
                            {"K1", QVariant(), "A2", 3},
                            {"K1", "G1", "NAV", "teksts"},
                            {"K1", "G1", QVariant(), 4},
                            {"NAV", QVariant(), "A1", 1},
                            {"K1", "NAVG", QVariant(), 1},
                            {"K1", QVariant(), "NAVA", 1},
                            {QVariant(), QVariant(), "A1", 1},
                            {"K1", QVariant(), "A2", 99}});
    EXPECT_EQ(AtlaidesNoXLS(c(), d.LietotajaDati(), f, kluda).nepievienoti, 3);
    // Unknown codes are counted but not reported as errors; the callback is for failed writes.
    EXPECT_TRUE(kludas.isEmpty());
    auto skaits = [this](const QString& sql, const db::Params& par) { return int(skaitlis(sql, par)); };
    const db::Params kp{{"K", k}, {"P", p}, {"D", QDateTime(QDate::currentDate(), QTime(0, 0))}};
    // Two rows: the department's and the one the import created. The repeated A1 line updated that
    // row and did not add another.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND ISPRECE=:P", {{"K", k}, {"P", p}}), 2);
    // A row created by the import has kind 2, price 0 and a period from today to the end of 2030.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND ISPRECE=:P AND ATLAIDE=7.5 AND "
                     "FLAG=2 AND CENA_1=0 AND DAT_NO=:D AND DAT_LIDZ='2030-12-31' AND "
                     "KLIENTNODALAFLAG IS NULL AND VALUTA IS NULL",
                     kp),
              1);
    // an existing sale price takes only the percent
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISN=:I AND ATLAIDE=3 AND FLAG=1 AND CENA_1=4.5 AND "
               "DAT_LIDZ='2025-12-31'",
               {{"I", esosa}}),
        1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISN=:I AND ATLAIDE=1", {{"I", nodala}}), 1);
    // the group code wins over the article; text in the percent cell is 0, then 4 over it
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K", {{"K", k}}), 1);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K AND ISPRGRUPA=:G AND ATLAIDE=4 AND "
               "FLAG=2 AND CENA_1=0 AND DAT_LIDZ='2030-12-31'",
               {{"K", k}, {"G", grupa}}),
        1);

    // a failed write is reported, counted, and the import goes on
    izpildit("CREATE EXCEPTION TEST_ATL 'test'");
    // The exception is committed before the trigger that refers to it is created.
    commit();
    // The trigger fires on updates alone. The first import already created the G1 row, so writing
    // 9 to it is an update and fails.
    izpildit("CREATE TRIGGER TEST_ATL_TR FOR O_CENASPRGRUPAS BEFORE UPDATE AS BEGIN EXCEPTION TEST_ATL; END");
    commit();
    // The G1 row fails and is counted, while the A1 row after it is still written, as the 8 read
    // back below shows.
    EXPECT_EQ(
        AtlaidesNoXLS(c(), d.LietotajaDati(),
                      lapa({{"a", "b", "c", "d"}, {"K1", "G1", QVariant(), 9}, {"K1", QVariant(), "A1", 8}}),
                      kluda)
            .nepievienoti,
        1);
    ASSERT_EQ(kludas.size(), 1);
    // Only the beginning is compared, since further text about the failure may follow it.
    EXPECT_TRUE(kludas.front().startsWith("Neizdevās atjaunot preču grupu cenu !!! "))
        << kludas.front().toStdString();
    EXPECT_EQ(teksts("SELECT ATLAIDE FROM O_SPECCENAS WHERE ISKLIENT=:K AND ISPRECE=:P AND FLAG=2 AND "
                     "KLIENTNODALAFLAG IS NULL",
                     {{"K", k}, {"P", p}}),
              "8");
    // an empty first row imports nothing
    EXPECT_EQ(AtlaidesNoXLS(c(), d.LietotajaDati(),
                            lapa({{"a", "b", "c", "d"}, {QVariant(), QVariant(), "A1", 1}}), kluda)
                  .nepievienoti,
              0);
}

// The command needs the special-price edit right and counts the rows it left out.
TEST_F(KlientuEksports, AtlaizuImportaKomanda) {
    ui::ScriptedMessages zinas;
    ui::ScriptedFiles faili;
    auto* s = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    ASSERT_NE(s, nullptr);
    QAction* a = s->findChild<QAction*>("miAtlaidesNoXLS");
    ASSERT_NE(a, nullptr);
    // One row that can be imported and one with an unknown client, so the command has both a write
    // and a count to show.
    const QString f = lapa({{"a", "b", "c", "d"}, {"K1", QVariant(), "A1", 5}, {"NAV", QVariant(), "A1", 5}});
    d.LietotajaVards = "JANIS";
    // The list was created before this change, so the refusal shows that the command looks at the
    // current user when it is triggered.
    d.LietotajaTiesibas = "57_TFFF";
    faili.answers = {f};
    a->trigger();
    EXPECT_EQ(zinas.shown, QStringList({"Nav tiesību labot speciālās cenas !!!"}));
    // The right is checked before the file dialog opens, so the scripted answer is still unused
    // and serves the second trigger.
    EXPECT_TRUE(faili.asked.empty());
    // The rights string still lacks the edit right, so it is the name ADMIN that lets the command
    // through.
    d.LietotajaVards = "ADMIN";
    zinas.clear();
    a->trigger();
    // The message gives the number of rows left out, here the one with client NAV; the K1 row is
    // written, as the next check shows.
    EXPECT_EQ(zinas.shown, QStringList({"Nepievienoti: 1"}));
    EXPECT_EQ(
        skaitlis("SELECT ATLAIDE FROM O_SPECCENAS WHERE ISKLIENT=:K AND ISPRECE=:P", {{"K", k}, {"P", p}}),
        5);
    delete s;
}

} // namespace
