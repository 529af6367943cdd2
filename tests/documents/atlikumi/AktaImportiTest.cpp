/*
 * Exercises the ways of filling the lines of a stock-count act: from a scanner file, from a
 * spreadsheet, from an entered list and from the stock balances. The fixture creates one act in
 * the database, and a test adds goods and movements, commits them, writes any input file into a
 * temporary folder and hands the act to the job under test. The outcome is read back as plain
 * text, one line per row, and compared with the expected rows, log entries and files. Refused and
 * stopped runs go through two helpers that compare the state before and after. The last test
 * compares the complete result of the two file imports with stored CSV files.
 */
#include "documents/atlikumi/AktaImporti.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atlikumi/AktaAizpilde.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/office/XlsxWriter.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/atlikumi/Izmesums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace atlikumi;

namespace {

// Holds one empty act (akts) in one department (nod) on one day (diena), and a folder (dir) where
// the input files lie and where the rejects and copies are looked for. A test may point akts at
// another act; info() and rindas() follow it.
class AktaImportiTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala(2);
        // The act number holds a slash on purpose: the copy of the scanner file is named after the
        // act, so A/7 has to come out as A_7_1.BAR for the first import and A_7_2.BAR for the
        // second.
        akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, :D, 'F', 'F', 'A/7')",
                        {{"N", nod}, {"D", diena}});
        commit();
    }
    // Returns the key of the new goods card. cena2 is the price the tests expect on a line when
    // the input gives none. depozits is the key of the packaging goods, and depDaudz says how many
    // of them go with one unit; 0 there means the same quantity as the goods.
    int precePar(const QString& art, double cena1, double cena2, int depozits = 0, double depDaudz = 0) {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, PARDCENA2, ISDEPOZITATARA, "
            "DEPOZITATARADAUDZUMS) VALUES ('P', :A, 1, :C1, :C2, :D, :DD)",
            {{"A", art}, {"C1", cena1}, {"C2", cena2}, {"D", depozits}, {"DD", depDaudz}});
    }
    // Reads the act anew on each call, so a test that changes the act or reassigns akts gets the
    // current data without keeping a stale AktaInfo.
    AktaInfo info() { return LasitAktu(c(), akts); }
    // Writes the bytes unchanged, without text conversion, so line ends and code page are just
    // what the test spells out. An earlier file of the same name is truncated, which lets a loop
    // reuse SKAN.BAR.
    QString fails(const QString& vards, const QByteArray& baiti) {
        const QString cels = dir.filePath(vards);
        QFile f(cels);
        f.open(QIODevice::WriteOnly);
        f.write(baiti);
        // The local QFile closes and flushes when it goes out of scope here, so the caller can
        // open the complete file at once.
        return cels;
    }
    // A file that can't be opened gives the text <nav> instead of empty bytes, so a missing file
    // and an empty one fail a comparison differently.
    QByteArray lasit(const QString& cels) {
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nav>");
    }
    // The act's lines, the agents and the log rows of this act, one text per row.
    QString rindas() {
        QStringList l;
        // The agent column shows the agent's code when the key is above 1 and found, else the bare
        // key, so "1" means key 1. The last column counts the log rows tied to the line by both
        // line key and goods. A row such as "12,1,00017,2,2.5,-,-,1" reads: goods 12, certificate
        // 1, agent 00017, quantity 2, sale price 2.5, no purchase price, no auto flag, one log
        // row.
        db::Query q(
            c(),
            "SELECT R.ISPRECE, R.ISSERTIF, COALESCE(A.KODS, R.ISAGENTS), R.DAUDZUMS, R.PARD_CENA, "
            "R.IEP_CENA, R.AUTO_FLAG, (SELECT COUNT(*) FROM O_OPERACIJAS O WHERE O.ISN_BAZE = R.ISN "
            "AND O.BAZE = 'O_PRATL_PRC' AND O.ISPRECE = R.ISPRECE) FROM O_PRATL_PRC R LEFT JOIN "
            "N_AGENTS A ON A.ISN = R.ISAGENTS AND R.ISAGENTS > 1 WHERE R.ISPRATLPAV = :A ORDER BY R.ISN");
        q.setParam(u"A", akts);
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            // The bound 8 is the number of selected columns and has to grow with the query. NULL
            // is written as "-" so that it differs from a stored 0, a difference the expected
            // purchase prices depend on.
            for (int i = 0; i < 8; ++i)
                r << (q.field(i).isNull() ? QString("-") : q.field(i).asString());
            l << r.join(',');
        }
        return l.join('\n');
    }
    // The current stock per goods as a text, after a commit.
    QString tekosie() {
        commit();
        QStringList l;
        // Goods whose rows add up to nothing are left out, so a row kept at zero and a row that
        // doesn't exist give the same text. That makes the result comparable before and after a
        // full recalculation.
        db::Query q(c(),
                    "SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1 HAVING ABS(SUM(ATLIKUMS)) > "
                    "0.0001 ORDER BY 1");
        for (q.open(); !q.eof(); q.next())
            l << q.field(0).asString() + "=" + q.field(1).asString();
        return l.join(' ');
    }
    int skaits(const QString& sql) { return int(skaitlis(sql)); }
    // Runs a job that has to fail with a core::Error whose message contains zina, then checks that
    // no line, agent or log row was added and no file left. The counts cover whole tables and are
    // compared with those taken just before, so rows from earlier steps of the test do no harm.
    void parbauditNekas(const std::function<void()>& darbs, const QString& zina) {
        const int r0 = skaits("SELECT COUNT(*) FROM O_PRATL_PRC"),
                  a0 = skaits("SELECT COUNT(*) FROM N_AGENTS"),
                  o0 = skaits("SELECT COUNT(*) FROM O_OPERACIJAS");
        try {
            darbs();
            // ADD_FAILURE records the failure and goes on, so the comparisons below still show
            // what the job that wasn't refused has written.
            ADD_FAILURE() << "expected a refusal: " << zina.toStdString();
        } catch (const core::Error& e) {
            // A fragment is enough, so a case may leave out the file name or the end of the
            // sentence and check only the row and field.
            EXPECT_TRUE(e.message().contains(zina)) << e.message().toStdString();
        }
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC"), r0);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_AGENTS"), a0);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS"), o0);
        // These files must be absent altogether, not just unchanged. A test that had a successful
        // import before this call has to delete the rejects file first.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("NEIEGAJA.BAR")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("NEIEGAJA.TXT")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("Kopija")));
    }
    // Stopped after `soli` steps, the job leaves every table, and the folder, as they were.
    void parbauditApturetu(const std::function<void(ui::IProgress&)>& darbs, int soli) {
        // The fingerprint is taken over the tables before the job, so changed values show up as
        // well as added or removed rows.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        ui::RecordingProgress p;
        p.cancelAfter = soli;
        EXPECT_THROW(darbs(p), core::Cancelled);
        // Shows that the job got as far as the wanted step and did nothing after the stop. soli
        // must not exceed the steps the input gives, or the job ends normally and EXPECT_THROW
        // above fails.
        EXPECT_EQ(p.steps, soli);
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("NEIEGAJA.BAR")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("NEIEGAJA.TXT")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("Kopija")));
    }
    // Dates written as text in the tests depend on this one: the blocked day '10.03.2026' has to
    // equal it, and the special price's period 01.03.2026 to 31.03.2026 has to contain it.
    const QDate diena{2026, 3, 10};
    // Deleted with the fixture, and each test gets a new fixture, so rejects files start empty and
    // copy numbers start at 1.
    QTemporaryDir dir;
    int nod = 0, akts = 0;
};

// One scanner file carries the accepted and the unknown forms of a line together. It is first
// stopped part way, then imported, then imported again, and each stage builds on what the one
// before left.
TEST_F(AktaImportiTest, MirdexFailsAktaRindasAgentiNeatrastieUnKopija) {
    // 3 + 22 = 25 characters. The file below has six more letters after them, so the goods are
    // found only if the article is cut to its first 25.
    const QString art25 = "477" + QString(22, '0');
    const int p1 = precePar("123", 1, 2.5);
    const int tara = precePar("TARA", 0, 0.1);
    // Six packaging units go with each unit, so quantity 2 in the file gives a packaging line of
    // 12. The next goods have 0 here, and quantity 3 gives packaging 3.
    const int p2 = precePar(art25, 1, 3, tara, 6);
    const int p3 = precePar("0777", 1, 4, tara, 0);
    const int p4 = precePar("777", 1, 9);
    commit();
    // The text is turned into code page 1257 because the unknown article has Latvian letters, and
    // the rejects file is later compared byte by byte. Line ends are mixed on purpose.
    const QByteArray saturs = core::toCp1257(
        QString::fromUtf8("00017,A,123,2,9.99\r\n" // operator line: agent 00017 added
                          "00017,B,0123,1\n"       // operator again, found; 0123 tried again as 123
                          "\n   \r\n"              // blank lines skipped
                          "00017,a,0777,3\n"       // lower-case a: no operator, so "a" is the article
                          "x,0777,3\n"             // packaging with quantity 0: the same quantity
                          "x,") +
        art25 +
        QString::fromUtf8("ABCDEF,2\n"        // long article: its first 25 characters
                          "x,ŠĶ-NEZINĀMS,5\n" // unknown: to NEIEGAJA.BAR as read
                          "00018,X,777,1\n"   // X is no operator mark here
                          "x,00777,1\n"       // 00777 tried again as 0777 only
                          "zz,777,1.5\n"));
    const QString cels = fails("SKAN.BAR", saturs);
    // stopped after an agent and lines were written, nothing stays, no copy either
    parbauditApturetu(
        [&](ui::IProgress& p) { ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), cels, true, p); }, 4);
    const ImportaRezultats r = ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), cels, false);
    // The count of 1 also proves that the stopped run took back its agent: had 00017 stayed, this
    // import would have found it and added none.
    EXPECT_EQ(r.agenti, 1);
    // The three are the articles "a", "ŠĶ-NEZINĀMS" and "X". The first and last are really
    // misplaced operator marks, read as articles because only A and B in capitals mark an operator
    // here.
    EXPECT_EQ(r.neatrasti, 3);
    // Six goods lines and three packaging lines, each packaging line right after its goods. The
    // 9.99 in the first record has no effect: the line takes 2.5 from the goods card. Lines
    // without an operator carry agent key 1, and the purchase price stays NULL.
    const QStringList sagaidits = {
        QString("%1,1,00017,2,2.5,-,-,1").arg(p1), QString("%1,1,00017,1,2.5,-,-,1").arg(p1),
        QString("%1,1,1,3,4,-,-,1").arg(p3),       QString("%1,1,1,3,0.1,-,-,1").arg(tara),
        QString("%1,1,1,2,3,-,-,1").arg(p2),       QString("%1,1,1,12,0.1,-,-,1").arg(tara),
        QString("%1,1,1,1,4,-,-,1").arg(p3),       QString("%1,1,1,1,0.1,-,-,1").arg(tara),
        QString("%1,1,1,1.5,9,-,-,1").arg(p4)};
    EXPECT_EQ(rindas(), sagaidits.join('\n'));
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM N_AGENTS WHERE KODS = '00017' AND GNOS = '00017' AND ISPARENT = 0"), 1);
    // Two records name operator 00017, but only the one that added the agent leaves a log row for
    // it.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_AGENTS' AND NUMURS = '00017'"), 1);
    const QByteArray neiegaja = core::toCp1257(u"00017,a,0777,3\nx,ŠĶ-NEZINĀMS,5\n00018,X,777,1\n");
    EXPECT_EQ(lasit(dir.filePath("NEIEGAJA.BAR")), neiegaja);
    EXPECT_EQ(r.kopija, dir.filePath("Kopija/A_7_1.BAR"));
    EXPECT_EQ(lasit(r.kopija), saturs);

    // the same file again doubles the lines and the unknown list, adds no agent
    ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), cels, false);
    // Nine lines from each import: a repeated file is not recognised as a duplicate.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC"), 18);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_AGENTS WHERE KODS = '00017'"), 1);
    EXPECT_EQ(lasit(dir.filePath("NEIEGAJA.BAR")), neiegaja + neiegaja);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Kopija/A_7_2.BAR")));
}

// The cases share the helper that checks for an unchanged state. Their order matters: the day is
// blocked near the end, and from there on the imports for this act are refused for that reason.
TEST_F(AktaImportiTest, AtteiktsFailsNekoNemaina) {
    precePar("123", 1, 2);
    commit();
    struct Gadijums {
        const char* saturs;
        const char* zina;
    };
    // Most cases put a good record before the bad one, so a refusal has to discard that one too.
    // Row numbers count blank lines: in "x,123,2\\n\\nx, ,4" the missing article is reported in
    // row 3. Text with an exponent is no number, while 2000000000 is a number but out of range.
    const Gadijums gadijumi[] = {
        {"x,123,2\nx,123,divi\n", "SKAN.BAR 2. rindā: daudzums \"divi\" nav skaitlis"},
        {"x,123,2\nx,123,\n", "2. rindā: daudzums"},
        {"x,123,2\n00017,A,123\n", "2. rindā: ierakstā trūkst lauku"},
        {"x,123,2\n\nx, ,4\n", "3. rindā: nav artikula"},
        {"x,123,1e308\n", "SKAN.BAR 1. rindā: daudzums \"1e308\" nav skaitlis"},
        {"x,123,2000000000\n", "SKAN.BAR 1. rindā: daudzums 2000000000 ir ārpus"},
        {"x,123,NaN\n", "SKAN.BAR 1. rindā: daudzums \"NaN\" nav skaitlis"},
        {"x,123,31.02.2026\n", "SKAN.BAR 1. rindā: daudzums \"31.02.2026\" nav skaitlis"},
        {"x,123,2\nPK\x03\x04\x01\n", "SKAN.BAR 2. rindā: fails ir nepilnīgs vai nav skenera .BAR"},
        {"x", "SKAN.BAR 1. rindā: fails ir nepilnīgs vai nav skenera .BAR"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.saturs);
        const QString cels = fails("SKAN.BAR", g.saturs);
        parbauditNekas([&] { ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), cels, false); },
                       QString::fromUtf8(g.zina));
    }
    parbauditNekas(
        [&] { ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), dir.filePath("NAV.BAR"), false); },
        "Nevarēju atvērt MIRDEX.BAR failu !!! NAV.BAR");
    // "12,5" is quantity 12 and a price field: fields never hold a comma
    EXPECT_EQ(LasitAktaMirdex("x,123,12,5\n", "S.BAR").ieraksti.at(0).daudzums, 12);
    EXPECT_EQ(LasitAktaMirdex("x,123,12.5\n", "S.BAR").ieraksti.at(0).daudzums, 12.5);
    // a file cut inside its last line is refused whole: the act never lacks the goods after the cut
    try {
        LasitAktaMirdex("x,123,2\nx,123,3\nx,12", "S.BAR");
        ADD_FAILURE() << "a cut file was read";
    } catch (const core::Error& e) {
        // Here the message is checked from its start, so the file name is part of the check, and
        // row 3 is the one that was cut.
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Failā S.BAR 3. rindā: fails ir nepilnīgs vai nav skenera .BAR")))
            << e.message().toStdString();
    }
    // the hostile files every reader must refuse: each within 5 s and 200 MB, with the file named
    QByteArray laba = "00017,A,123,1\n";
    // Quantities run from 1 to 11 and start over, which gives a valid file of 301 records for
    // hostileFiles to work from.
    for (int i = 0; i < 300; ++i)
        laba += "x,123," + QByteArray::number(i % 11 + 1) + "\r\n";
    const QString naidigs = dir.filePath("NAIDIGS.BAR");
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        // The lambda hands back the refusal text, or an empty string if the file was read without
        // complaint; expectHostileRefused judges the result by that.
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, naidigs, [](const QString& f) {
            try {
                LasitAktaMirdex(core::readOuterFile(f, core::OuterFile::Mirdex), f);
                return QString();
            } catch (const core::Error& e) {
                return e.message();
            }
        });
        testlib::expectHostileRefused(h, r, "NAIDIGS.BAR");
        // Files described by a size or a line length stop at the reader check. The others also go
        // through the whole import, to show that tables and folder stay unchanged.
        if (h.size > 0 || h.lineBytes > 0) continue;
        parbauditNekas([&] { ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), naidigs, false); },
                       "NAIDIGS.BAR");
    }
    QFile::remove(naidigs);
    // One known and one unknown article: if the import went ahead, it would write both a line and
    // a rejects file, so the checks for an unchanged state have something to catch.
    const QString labs = fails("SKAN.BAR", "x,123,2\nx,999,1\n");
    parbauditNekas([&] { ImportetMirdexAkta(d, c(), d.LietotajaDati(), AktaInfo{}, labs, false); },
                   "Sākumā jāizveido dokumena galva");
    // Blocks the act's own day. The scanner import, the list and the fill each have to notice it
    // before writing.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('10.03.2026', 'T')");
    commit();
    parbauditNekas([&] { ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), labs, false); },
                   "Datums ir bloķēts, datus ievadīt nedrīkst !!!");
    parbauditNekas(
        [&] {
            IevaditNoSaraksta(d, c(), d.LietotajaDati(), info(), {{1, 1, 1}}, false);
        },
        "Datums ir bloķēts");
    parbauditNekas([&] { AizpilditAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {}, false); },
                   "Datums ir bloķēts");
}

// A database failure in the middle of the unit leaves nothing: no line, agent, log row or file.
TEST_F(AktaImportiTest, KludaVienibasVidūNekoNeatstaj) {
    precePar("123", 1, 2);
    commit();
    izpildit("CREATE EXCEPTION TEST_KLUDA 'neizdevās'");
    // The exception is committed by itself because the trigger created next refers to it by name.
    commit();
    izpildit("CREATE TRIGGER TEST_KLUDA_T FOR O_PRATL_PRC BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 99) THEN "
             "EXCEPTION TEST_KLUDA; END");
    commit();
    // The first record adds an agent and a line, the second sets off the trigger, and the third
    // has an unknown article. By the time of the failure there are rows to roll back, and a
    // rejects file and a copy that must not appear.
    const QString cels = fails("SKAN.BAR", "00017,A,123,2\nx,123,99\nx,zz,1\n");
    parbauditNekas([&] { ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), cels, true); }, "neizdevās");
}

// The sheet import is checked for column lookup, default prices, certificates and unknown
// articles, then for refusals, and last with prices kept per department.
TEST_F(AktaImportiTest, TabulasImportsKolonnasCenasSertifikati) {
    const int p1 = precePar("A1", 1, 2.5);
    const int p2 = precePar("B2", 1, 3);
    izpildit("INSERT INTO N_SERTIF (GNOS) VALUES ('S-OLD')");
    commit();
    const int vecs = skaits("SELECT ISN FROM N_SERTIF WHERE GNOS = 'S-OLD'");
    // Builds a workbook with one sheet, the first row being the header. It has to be closed before
    // the path is returned, since the import opens the file by itself.
    const auto darbgramata = [&](const QString& vards, const QList<QVector<QVariant>>& rindas) {
        const QString cels = dir.filePath(vards);
        office::XlsxWriter w(cels);
        w.addSheet("Lapa");
        for (const auto& r : rindas)
            w.writeRow(r);
        w.close();
        return cels;
    };
    // Columns are found by name, whatever their order and letter case, and column X is ignored.
    // Row 2 keeps its own price 4. Row 3 has no quantity and no sale price, giving 0 and the
    // card's 3, and its text "1,5" is read as 1.5. Row 4 has sale price 0, which also becomes 3.
    // The blank row is skipped, and ŅEZ goes to the rejects.
    const QString cels =
        darbgramata("SKAITS.xlsx", {{"pard_cena", "Daudzums", "X", "artikuls", "iep_cena", "Sertif_Gnos"},
                                    {4.0, 2.0, "x", "A1", 1.25, ""},
                                    {QVariant(), QVariant(), "x", "B2", "1,5", "S-OLD"},
                                    {0.0, -1.0, "x", "B2", QVariant(), "S-NEW"},
                                    {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
                                    {1.0, 3.0, "", "ŅEZ", 0.0, ""}});
    parbauditApturetu(
        [&](ui::IProgress& p) {
            ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), cels, true, p);
        },
        3);
    const ImportaRezultats r =
        ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), cels, false);
    EXPECT_EQ(r.rindas, 3);
    // An unknown certificate name is added with an end date of 31.12.3000, while S-OLD is found
    // and reused. An empty name gives certificate 1.
    const int jauns = skaits("SELECT ISN FROM N_SERTIF WHERE GNOS = 'S-NEW' AND DERIGSLIDZ = '31.12.3000'");
    EXPECT_GT(jauns, 0);
    EXPECT_EQ(rindas(), QString("%1,1,-,2,4,1.25,-,1\n%2,%3,-,0,3,1.5,-,1\n%2,%4,-,-1,3,0,-,1")
                            .arg(p1)
                            .arg(p2)
                            .arg(vecs)
                            .arg(jauns));
    // Unlike the scanner's rejects, which repeat the whole record, this file holds just the
    // article with its own line end.
    EXPECT_EQ(lasit(dir.filePath("NEIEGAJA.TXT")), core::toCp1257(u"ŅEZ\r\n"));

    // each missing required column refuses the file with the Part's message
    for (const char* trukst : {"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"}) {
        SCOPED_TRACE(trukst);
        QVector<QVariant> galva, rinda;
        // The comma joins both appends under one condition, so header and data row leave out the
        // same column and stay aligned.
        for (const char* k : {"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"})
            if (qstrcmp(k, trukst) != 0)
                galva << QString(k), rinda << (qstrcmp(k, "ARTIKULS") ? QVariant(1.0) : "A1");
        // The successful import above left this file, and parbauditNekas requires it to be absent.
        QFile::remove(dir.filePath("NEIEGAJA.TXT"));
        const QString f = darbgramata("T.xlsx", {galva, rinda});
        parbauditNekas(
            [&] { ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), f, false); },
            QString("Nav atrodams lauks %1 !!!\nImports tiek pātraukts").arg(trukst));
    }
    parbauditNekas(
        [&] {
            ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(),
                               darbgramata("D.xlsx", {{"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"},
                                                      {"A1", 1.0, 0.0, 0.0},
                                                      {"A1", "daudz", 0.0, 0.0}}),
                               false);
        },
        "D.xlsx 3. rindā: daudzums \"daudz\" nav skaitlis");
    // a price or quantity that is none, or an absurd one, refuses the sheet with its row
    const struct {
        // QVariant lets a cell be a number, a text or a boolean. The kind decides the message: the
        // number 1e308 is out of range, while the text "1.5e3" is no number at all, although it
        // could be parsed as one.
        QVariant daudzums, cena;
        const char* zina;
    } vertibas[] = {
        {1e308, 0.0, "V.xlsx 2. rindā: daudzums 1e+308 ir ārpus"},
        {"NaN", 0.0, "V.xlsx 2. rindā: daudzums \"NaN\" nav skaitlis"},
        {1.0, "nav", "V.xlsx 2. rindā: iepirkuma cena \"nav\" nav skaitlis"},
        {1.0, "1.5e3", "V.xlsx 2. rindā: iepirkuma cena \"1.5e3\" nav skaitlis"},
        {1.0, "31.02.2026", "V.xlsx 2. rindā: iepirkuma cena \"31.02.2026\" nav skaitlis"},
        {1.0, true, "V.xlsx 2. rindā: iepirkuma cena"},
    };
    for (const auto& v : vertibas) {
        SCOPED_TRACE(v.zina);
        const QString f = darbgramata(
            "V.xlsx", {{"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"}, {"A1", v.daudzums, v.cena, 0.0}});
        parbauditNekas(
            [&] { ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), f, false); },
            QString::fromUtf8(v.zina));
    }
    // the hostile files every reader must refuse: each within 5 s and 200 MB, with the file named
    {
        const QString laba =
            darbgramata("L.xlsx", {{"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"}, {"A1", 1.0, 0.0, 0.0}});
        const QString naidigs = dir.filePath("NAIDIGS.xlsx");
        for (const testlib::HostileFile& h : testlib::hostileFiles(lasit(laba))) {
            const testlib::ChildRead r = testlib::writeAndReadHostile(h, naidigs, [](const QString& f) {
                try {
                    LasitAktaTabulu(f);
                } catch (const core::Error& e) {
                    return e.message();
                }
                return QString();
            });
            testlib::expectHostileRefused(h, r, "NAIDIGS.xlsx");
            if (h.size > 0 || h.lineBytes > 0) continue;
            parbauditNekas(
                [&] {
                    ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), naidigs, false);
                },
                "NAIDIGS.xlsx");
        }
        // Both files are removed so that later checks start from a folder without them.
        QFile::remove(naidigs);
        QFile::remove(laba);
    }

    // an old binary workbook goes through the same reader: its first sheet lacks the article column
    parbauditNekas(
        [&] {
            ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(),
                               testlib::sourceDir() + "/tests/platform/office/fixtures/sheets.xls", false);
        },
        "Nav atrodams lauks ARTIKULS !!!");

    // department prices kept as special prices: an empty sale price takes the one valid that day
    d.PARDCENASAR = true;
    // The price belongs to the department, not to a customer: ISKLIENT holds the department's key.
    // Its period covers the act's day.
    ievietot("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1, DAT_NO, DAT_LIDZ) "
             "VALUES (:P, :N, 2, 1, 7.77, '01.03.2026', '31.03.2026')",
             {{"P", p1}, {"N", nod}});
    // Earlier lines would add to the sum checked at the end.
    izpildit("DELETE FROM O_PRATL_PRC");
    commit();
    ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(),
                       darbgramata("S.xlsx", {{"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"},
                                              {"A1", 1.0, 0.0, QVariant()},
                                              {"B2", 1.0, 0.0, 0.0}}),
                       false);
    // 7.77 + 0: the empty cell of A1 takes the special price, and the 0 of B2 adds nothing. With
    // the earlier setting a 0 was replaced by the card's price 3.
    EXPECT_EQ(skaitlis("SELECT SUM(PARD_CENA) FROM O_PRATL_PRC"), 7.77);
}

// The lines and their log rows bear the user the import is handed, not whoever else is signed in.
TEST_F(AktaImportiTest, RindasParakstaDotaisLietotajs) {
    const int p1 = precePar("A1", 1, 2);
    commit();
    // a stock-taking clerk
    Lietotajs anna =
        testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("ANNA"), QStringLiteral("15_TTTT"));
    EXPECT_EQ(IevaditNoSaraksta(d, c(), anna, info(), {{p1, 3, 5}}, false), 1);
    // LIST(DISTINCT) gives one name only if the lines agree, so this covers the creating and the
    // editing user at once.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LIST(DISTINCT IEVKODS) || '/' || LIST(DISTINCT EDITKODS) "
                                       "FROM O_PRATL_PRC"),
              "ANNA/ANNA");
    // Without DISTINCT the list would read "ANNA,ANNA" for two log rows, so the single name also
    // proves there is just one.
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT LIST(IEVKODS) FROM O_OPERACIJAS WHERE PIEZIMES = 'NO SARAKSTA'"),
        "ANNA");
}

TEST_F(AktaImportiTest, SarakstsLidzBeiguZimei) {
    const int p1 = precePar("A1", 1, 2), p2 = precePar("B2", 1, 2), p3 = precePar("C3", 1, 2);
    // The receipt price 2.0 is the purchase price the list is expected to put on the p1 line; p3
    // was not received and gets 0.
    sanemt(p1, nod, 10, QDate(2026, 1, 1), "F", 2.0);
    commit();
    // stopped at its third entry, the list writes no line
    ui::RecordingProgress stop;
    stop.cancelAfter = 3;
    EXPECT_THROW(IevaditNoSaraksta(d, c(), d.LietotajaDati(), info(), {{p1, 3, 5}, {p2, 0, 5}, {p3, -2, 6}},
                                   true, stop),
                 core::Cancelled);
    EXPECT_EQ(rindas(), QString());
    // An entry is goods, quantity and sale price. Quantity 0 is skipped, a negative one is
    // written, and goods key 0 ends the list, so the last p2 entry isn't read. Two lines remain.
    const int n = IevaditNoSaraksta(d, c(), d.LietotajaDati(), info(),
                                    {{p1, 3, 5}, {p2, 0, 5}, {p3, -2, 6}, {0, 4, 4}, {p2, 4, 4}}, true);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(rindas(), QString("%1,1,-,3,5,2,-,1\n%2,1,-,-2,6,0,-,1").arg(p1).arg(p3));
    const QString tek = tekosie();
    // Keeps the next comparison from passing on two empty texts.
    EXPECT_FALSE(tek.isEmpty());
    // The full recalculation must give the stock already shown, which proves that writing the
    // lines kept the current stock up to date.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(tekosie(), tek);
    // the 5000th entry is read, the one after it is not
    std::vector<SarakstaIeraksts> pilns(kSarakstaGarums + 1, {p2, 0, 1});
    // The other entries have quantity 0 and write nothing, so the sum tells which of the two
    // marked ones was read: 7 for the last allowed entry alone, 15 if the one past the limit
    // counted too.
    pilns[kSarakstaGarums - 1].daudzums = 7;
    pilns[kSarakstaGarums].daudzums = 8;
    EXPECT_EQ(IevaditNoSaraksta(d, c(), d.LietotajaDati(), info(), pilns, false), 1);
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRECE = :P", {{"P", p2}}), 7);
}

class AktaAizpildeTest : public AktaImportiTest {};

// Fills the act from the balances in steps: one selected goods item, a stopped run, the full fill,
// a repeat, and then a later act that has to use the slow method.
TEST_F(AktaAizpildeTest, AizpildeAtraTaLenaUnOtraReize) {
    const int p1 = precePar("A1", 1, 2), p2 = precePar("B2", 1, 3), p3 = precePar("C3", 1, 4),
              p4 = precePar("D4", 1, 5);
    sanemt(p1, nod, 5, QDate(2026, 1, 5));
    sanemt(p2, nod, 2, QDate(2026, 1, 5));
    pardot(p2, nod, 2, QDate(2026, 1, 6)); // balance 0
    pardot(p3, nod, 1, QDate(2026, 1, 6)); // negative
    sanemt(p4, nod, 1, QDate(2026, 1, 5));
    // p4 counted in another act of the department that day
    const int cits = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) "
                              "VALUES (:N, :D, 'F', 'F', 'B')",
                              {{"N", nod}, {"D", diena}});
    izpildit("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:A, :P, 1, 1)",
             {{"A", cits}, {"P", p4}});
    commit();
    // Recalculates the current stock from the movements entered above, before the first fill runs.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    bool zinots = false;
    // a selection of one goods item: only it, the mark stays
    db::Condition viens;
    viens.add("ISPRECE", db::Op::Equal, {p1});
    EXPECT_EQ(AizpilditAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), viens, false,
                                 [&] { zinots = true; })
                  .rindas,
              1);
    // A fill limited by a selection leaves the act unmarked, since goods outside the selection may
    // still be missing.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              "F");
    parbauditApturetu(
        [&](ui::IProgress& p) {
            AizpilditAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {}, true, {}, p);
        },
        2);
    const AizpildesRezultats r = AizpilditAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {},
                                                    true, [&] { zinots = true; });
    EXPECT_FALSE(zinots);
    EXPECT_FALSE(r.lenaMetode);
    // Of the four goods, p1 is already in the act and p4 was counted in another act that day, so
    // only p2 and p3 are new.
    EXPECT_EQ(r.rindas, 2);
    // Goods that have moved are listed even at balance 0, and a negative balance stays negative.
    // Fill lines carry auto flag 2 and have no log row of their own.
    EXPECT_EQ(rindas(),
              QString("%1,1,-,5,2,0,2,0\n%2,1,-,0,3,0,2,0\n%3,1,-,-1,4,0,2,0").arg(p1).arg(p2).arg(p3));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              "T");
    // fill lines equal the per-goods balance
    for (const int p : {p1, p2, p3})
        EXPECT_DOUBLE_EQ(
            skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND ISPRECE = :P",
                     {{"A", akts}, {"P", p}}),
            skaitlis("SELECT ATLIKUMS FROM PRECVALID(:P, :N, :D)", {{"P", p}, {"N", nod}, {"D", diena}}));
    // Goods already in the act are left alone, so a second fill adds nothing.
    EXPECT_EQ(AizpilditAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {}, false).rindas, 0);
    const QString pirms = tekosie();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(tekosie(), pirms);

    // a later act after an incomplete one takes the slow way with its notice
    izpildit("UPDATE O_PRATL_PAV SET OPTIMIZETS = 'F' WHERE ISN = :A", {{"A", akts}});
    // From here info(), and with it the fill, works on this act of 20 March.
    akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                    "(:N, '20.03.2026', 'F', 'F', 'C')",
                    {{"N", nod}});
    commit();
    const AizpildesRezultats l = AizpilditAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {},
                                                    false, [&] { zinots = true; });
    EXPECT_TRUE(zinots);
    EXPECT_TRUE(l.lenaMetode);
    // The counts made on 10 March don't exclude goods on another day, so all four are listed, p4
    // included.
    EXPECT_EQ(l.rindas, 4);
}

// Zeroing lists goods that have any movement in the department, whatever its kind: here a sale, a
// transfer in and a return, one for each of p2, p3 and p4.
TEST_F(AktaAizpildeTest, NonullesanaPecKustibam) {
    const int p1 = precePar("A1", 1, 2), p2 = precePar("B2", 1, 3), p3 = precePar("C3", 1, 4),
              p4 = precePar("D4", 1, 5);
    sanemt(p1, nod, 5, QDate(2026, 1, 5));
    pardot(p2, nod, 1, QDate(2026, 1, 6));
    parvietot(p3, nodala(), nod, 1, QDate(2026, 1, 6));
    atgriezt(p4, nod, 0, 1, QDate(2026, 4, 1)); // after the act's date: still listed
    izpildit("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:A, :P, 3, 1)",
             {{"A", akts}, {"P", p1}}); // counted: skipped
    precePar("F6", 1, 7);               // never moved
    commit();
    parbauditApturetu(
        [&](ui::IProgress& p) {
            NonulletAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {}, true, p);
        },
        2);
    EXPECT_EQ(NonulletAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {}, false), 3);
    // Zero lines differ from fill lines: auto flag 1 instead of 2, and a NULL purchase price
    // instead of 0. The sale price is still filled in.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = " + QString::number(akts) +
                     " AND DAUDZUMS = 0 AND AUTO_FLAG = 1 AND IEP_CENA IS NULL AND PARD_CENA > 0"),
              3);
    // The whole job leaves a single log row, under the table name 'O_PRATLPRC', spelled without
    // the second underscore that the log rows of single lines have.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'ATLIK.NONULL' AND BAZE = 'O_PRATLPRC'"),
        1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              "T");
    // The new lines now count as counted, so a repeat finds nothing to zero.
    EXPECT_EQ(NonulletAtlikumus(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), {}, false), 0);
}

// Balances are kept per pair of goods and certificate. Mode 1 takes pairs that have a balance,
// mode 0 those whose balance counts as zero; 0.0004 and 0.0006 lie on either side of that limit.
TEST_F(AktaAizpildeTest, SertifikatuAizpildeAbiRezimi) {
    const int p1 = precePar("A1", 1, 2), p2 = precePar("B2", 1, 3);
    const int s1 = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S1')");
    const int s2 = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S2')");
    sanemt(p1, nod, 0.0004, QDate(2026, 1, 5), "F", 1, 0, s1);
    sanemt(p1, nod, 0.0006, QDate(2026, 1, 5), "F", 1, 0, s2);
    sanemt(p2, nod, 2, QDate(2026, 1, 5), "F", 1, 0, 0); // certificate 0 reads 1
    sanemt(p2, nod, 1, QDate(2026, 1, 5), "F", 1, 0, s1);
    // p2/s1 already counted in another act of that day
    const int cits = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) "
                              "VALUES (:N, :D, 'F', 'F', 'B')",
                              {{"N", nod}, {"D", diena}});
    izpildit("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:A, :P, 1, :S)",
             {{"A", cits}, {"P", p2}, {"S", s1}});
    commit();
    parbauditApturetu(
        [&](ui::IProgress& p) {
            AizpilditArSertifikatuAtlikumiem(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), 1, true, p);
        },
        2);
    // p1 with s2 (0.0006) and p2 with certificate 1 (2 units) are written. p1 with s1 is too
    // small, and p2 with s1 was counted in the other act.
    EXPECT_EQ(AizpilditArSertifikatuAtlikumiem(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), 1, false),
              2);
    EXPECT_EQ(rindas(), QString("%1,%2,-,0.0006,2,0,2,0\n%3,1,-,2,3,0,2,0").arg(p1).arg(s2).arg(p2));
    // The receipt of p2 was entered with certificate 0, yet the line above shows 1; no O_PRECE row
    // may hold 0 or NULL by now.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRECE WHERE ISSERTIF = 0 OR ISSERTIF IS NULL"), 0);
    EXPECT_EQ(AizpilditArSertifikatuAtlikumiem(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), 0, false),
              1); // the 0.0004 pair, as 0
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = " + QString::number(akts) +
                     " AND ISSERTIF = " + QString::number(s1) + " AND DAUDZUMS = 0"),
              1);
    EXPECT_EQ(AizpilditArSertifikatuAtlikumiem(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), 0, false),
              0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}}),
              "T");
}

} // namespace

namespace {

// Each accepted import's rows as CSV: act lines, agents, certificates, log rows and current stock.
QString importaIzmesums(db::Connection& c, int akts) {
    // Each query has a fixed order, so the text can be compared with a stored file. Keys are part
    // of it, so an extra insert in the test's setup changes the expected CSV. Agents and
    // certificates with key 1 are left out. Only the act lines are limited to the act; the log and
    // stock cover whole tables.
    return Izmesums(
        c, {{"O_PRATL_PRC", QString("SELECT ISN, ISPRECE, ISSERTIF, ISAGENTS, DAUDZUMS, PARD_CENA, "
                                    "IEP_CENA, AUTO_FLAG FROM O_PRATL_PRC WHERE ISPRATLPAV = %1 ORDER BY ISN")
                                .arg(akts)},
            {"N_AGENTS", "SELECT ISN, KODS, GNOS, ISPARENT FROM N_AGENTS WHERE ISN > 1 ORDER BY ISN"},
            {"N_SERTIF", "SELECT ISN, GNOS, DERIGSLIDZ FROM N_SERTIF WHERE ISN > 1 ORDER BY ISN"},
            {"O_OPERACIJAS", "SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE, ISPRECE, PIEZIMES FROM O_OPERACIJAS "
                             "ORDER BY ISN"},
            {"O_TEKATLIK", "SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE "
                           "ABS(ATLIKUMS) > 0.0001 ORDER BY ISPRECE, ISNODALA, NELEGALIZ"}});
}

// Imports the same goods by scanner file and then by sheet, and compares each result with its own
// stored CSV.
TEST_F(AktaImportiTest, PienemtoImportuIzmesumi) {
    const int p1 = precePar("123", 1, 2.5), tara = precePar("TARA", 0, 0.1);
    precePar("456", 1, 3, tara, 6); // deposit goods: a packaging line of 6 each
    sanemt(p1, nod, 5, QDate(2026, 1, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QString bar = fails("SKAN.BAR", "00017,A,123,2\r\nx,456,1\r\nx,NEZINU,4\r\n");
    ImportetMirdexAkta(d, c(), d.LietotajaDati(), info(), bar, true);
    EXPECT_TRUE(
        testlib::matchesGolden(importaIzmesums(c(), akts), "tests/documents/atlikumi/imports_mirdex.csv"));
    // The rejected record keeps the line end it had in the file, here a carriage return and line
    // feed.
    EXPECT_EQ(lasit(dir.filePath("NEIEGAJA.BAR")), QByteArray("x,NEZINU,4\r\n"));
    EXPECT_EQ(lasit(dir.filePath("Kopija/A_7_1.BAR")), lasit(bar));

    izpildit("DELETE FROM O_PRATL_PRC");
    // The log query isn't limited to one act, so the first import's entries would show up in the
    // second CSV. Agent 00017 is not deleted and stays in the N_AGENTS rows.
    izpildit("DELETE FROM O_OPERACIJAS");
    commit();
    // The lines were deleted by plain SQL, so the current stock is recalculated to give the second
    // import the same starting point as the first.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QString xlsx = dir.filePath("SKAITS.xlsx");
    {
        office::XlsxWriter w(xlsx);
        w.addSheet("Lapa");
        w.writeRow({"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA", "SERTIF_GNOS"});
        w.writeRow({"123", 3.0, 1.25, 2.75, "S-JAUNS"});
        w.writeRow({"456", 1.0, 2.0, 3.5, ""});
        w.writeRow({"NEZINU", 1.0, 0.0, 0.0, ""});
        w.close();
    }
    ImportetTabuluAkta(d, c(), d.LietotajaDati(), d.FirmasDati(), info(), xlsx, true);
    EXPECT_TRUE(
        testlib::matchesGolden(importaIzmesums(c(), akts), "tests/documents/atlikumi/imports_tabula.csv"));
    EXPECT_EQ(lasit(dir.filePath("NEIEGAJA.TXT")), QByteArray("NEZINU\r\n"));
}

} // namespace
