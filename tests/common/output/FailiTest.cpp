/*
 * Tests helpers for files and output: next document numbers, XML split into lines and searched, a
 * key file, numbered copies, zip archives, the local address, generated INSERT statements and
 * export to XLSX. Files live in temporary folders, and two small local functions write and read
 * their bytes, so that line ends and encoding are compared exactly. Besides the good result, many
 * checks look at what a failure gives and leaves behind: an exception, a return value or a
 * message, and no half-made file. The tests on FailiDb need a database as well.
 */
#include "common/output/Faili.h"
#include "platform/core/CodePage.h"
#include "platform/office/SheetReader.h"
#include "platform/proc/Proc.h"
#include "platform/proc/Zip.h"
#include "tests/testlib/Biblioteka2Fixture.h"
#include <QFile>
#include <QFileInfo>

namespace {
// A file that cannot be opened yields "<nav>", which keeps a missing file apart from an empty one.
QByteArray failiSaturs(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nav>");
}
// Replaces the whole content; the file is closed when f goes out of scope. ASSERT_TRUE needs a
// void function, and when it fails it ends this function but not the test that called it.
void failiRakstit(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
} // namespace

// The last run of digits goes up by one, so A1B2 gives A1B3. Leading zeros keep its width, a carry
// may widen it, as 9 gives 10, and a text without digits gets a 0. Then only the first maks
// characters are kept: ABC99 becomes ABC100, and a limit of 5 leaves ABC10, while AB with a limit
// of 2 stays AB.
TEST(Faili, PalielinatNumuruCarriesAndCuts) {
    struct Gadijums {
        const char* numurs;
        int maks;
        const char* gaidits;
    } gadijumi[] = {
        {"A-0099", 20, "A-0100"},
        {"AB9", 20, "AB10"},
        {"12", 20, "13"},
        {"MU", 20, "MU0"},
        {"0999", 20, "1000"},
        {"9", 20, "10"},
        {"ABC99", 5, "ABC10"},
        {"  7 ", 20, "8"},
        {"X0", 20, "X1"},
        {"00", 20, "01"},
        {"099", 20, "100"},
        {"AB", 2, "AB"},
        // digit runs past 32 bits still count on
        {"PZ99999999999", 20, "PZ100000000000"},
        {"A1B2", 20, "A1B3"},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(PalielinatNumuru(g.numurs, g.maks), g.gaidits) << g.numurs;
    // Outer blanks do not count, so nothing is left to raise, and that is an error rather than a
    // new number.
    EXPECT_THROW(PalielinatNumuru("   ", 10), core::Error);
}

// In the first case the cut falls after the closing tag of Id, so the opening Doc tag stays on the
// same line. In the third, 12 has no end on its own line, is joined to the 3 of the next and comes
// out as 123. Empty entries disappear.
TEST(Faili, KopetIerakstuSplitsLinesAtClosingTags) {
    struct Gadijums {
        QStringList ievade, gaidits;
    } gadijumi[] = {
        {{"<Doc><Id>5</Id><Name>X</Name></Doc>"}, {"<Doc><Id>5</Id>", "<Name>X</Name>", "</Doc>"}},
        {{"<?xml version=\"1.0\"?>", "<Doc>", "  <Id>5</Id>", "</Doc>"},
         {"<?xml version=\"1.0\"?>", "<Doc>", "  <Id>5</Id>", "</Doc>"}},
        // a text without ">" takes the next line along
        {{"<A><B>12", "3</B></A>"}, {"<A>", "<B>", "123</B>", "</A>"}},
        {{"<A>1</A>", "", "<B>2</B>"}, {"<A>1</A>", "<B>2</B>"}},
        // a tail that no ">" ends is kept
        {{"<A>1</A>tail"}, {"<A>1</A>", "tail"}},
    };
    for (auto& g : gadijumi) {
        // KopetIerakstu rewrites the list it is given, so a copy keeps the input for the failure
        // message.
        QStringList r = g.ievade;
        KopetIerakstu(r);
        EXPECT_EQ(r, g.gaidits) << g.ievade.join("|").toStdString();
    }
}

TEST(Faili, KopetDatuKopuFindsTheNthElementAndSubElement) {
    const QStringList r = {"<Doc>",
                           "<PmtNr>77</PmtNr>",
                           "<Res_Buyer>",
                           "<InvAmtPaid>1.5</InvAmtPaid>",
                           "<InvAmtPaid>2</InvAmtPaid>",
                           "</Res_Buyer>",
                           "<Res_Buyer>",
                           "<InvAmtPaid>9</InvAmtPaid>",
                           "</Res_Buyer>",
                           "<Late>x</Late>",
                           "<InvAmtPaid>after</InvAmtPaid>",
                           "</Doc>"};
    QString v;
    // Occurrences count from 1. The value is both returned and stored in v.
    EXPECT_EQ(KopetDatuKopu(r, "PmtNr", 1, v), "77");
    EXPECT_EQ(v, "77");
    // The second InvAmtPaid inside the first Res_Buyer: 1.5 is passed over and 2 is found.
    EXPECT_EQ(KopetDatuKopu(r, "Res_Buyer", 1, v, 2, "InvAmtPaid"), "2");
    EXPECT_EQ(KopetDatuKopu(r, "Res_Buyer", 2, v, 1, "InvAmtPaid"), "9");
    // only after the chosen element's closing tag: not found
    EXPECT_EQ(KopetDatuKopu(r, "Res_Buyer", 2, v, 2, "InvAmtPaid"), "");
    // v held 9 from an earlier call, so a miss has to clear it.
    EXPECT_EQ(v, "");
    EXPECT_EQ(KopetDatuKopu(r, "PmtNr", 2, v), "");
    EXPECT_EQ(KopetDatuKopu(r, "Nav", 1, v), "");
}

// GetIniStr is more than a read: in a named folder, a key it does not find is added with the value
// 0, and the file is made if need be.
TEST(Faili, KeyFileReadsAddsAndWritesExactKeys) {
    testlib::TempDir d;
    ui::ScriptedMessages zinas;
    EXPECT_EQ(GetIniStr("", "MUZ_Nr"), "");
    // missing file: made with the key at 0
    EXPECT_EQ(GetIniStr(d.path(), "MUZ_Nr"), "0");
    EXPECT_EQ(failiSaturs(d.file("zuzediduzu.ini")), "MUZ_Nr=0\r\n");

    failiRakstit(d.file("zuzediduzu.ini"), "A=1\r\nMUZ_Nr=12\r\n");
    EXPECT_EQ(GetIniStr(d.path(), "MUZ_Nr"), "12");
    // a key is not found by its beginning
    EXPECT_EQ(GetIniStr(d.path(), "MUZ"), "0");
    EXPECT_EQ(failiSaturs(d.file("zuzediduzu.ini")), "A=1\r\nMUZ_Nr=12\r\nMUZ=0\r\n");
    EXPECT_EQ(GetIniStr(d.path(), "MUZ"), "0");

    // 1 means saved. The line is changed where it stands, so the order of the keys is kept.
    EXPECT_EQ(SetIniStr(d.path(), "MUZ_Nr", "13"), 1);
    EXPECT_EQ(failiSaturs(d.file("zuzediduzu.ini")), "A=1\r\nMUZ_Nr=13\r\nMUZ=0\r\n");
    // A new key goes to the end, and its value is stored in Windows-1257.
    EXPECT_EQ(SetIniStr(d.path(), "Jauns", "Ā"), 1);
    EXPECT_EQ(failiSaturs(d.file("zuzediduzu.ini")),
              "A=1\r\nMUZ_Nr=13\r\nMUZ=0\r\nJauns=" + core::toCp1257(u"Ā") + "\r\n");
    EXPECT_EQ(GetIniStr(d.path(), "Jauns"), "Ā");

    // a key file that cannot be read is left alone (a folder in its place reads as nothing)
    testlib::TempDir d2;
    QDir().mkpath(d2.file("zuzediduzu.ini"));
    // Gives the text of the error, or a fixed phrase when nothing is thrown, so that the
    // comparison then fails with a readable value.
    const auto kluda = [](const QString& katalogs) {
        try {
            GetIniStr(katalogs, "MUZ_Nr");
        } catch (const core::Error& e) {
            return e.message();
        }
        return QStringLiteral("(nav kļūdas)");
    };
    EXPECT_TRUE(kluda(d2.path()).startsWith("Nevaru nolasīt failu "));
    EXPECT_TRUE(QFileInfo(d2.file("zuzediduzu.ini")).isDir());

    // a folder that cannot be written: 0 from the writer, the reader's error for the window to show
    EXPECT_EQ(SetIniStr(d.file("nav/mapes"), "K", "1"), 0);
    EXPECT_TRUE(kluda(d.file("nav/mapes")).startsWith("Nevaru saglabāt failu "));
    // Neither function showed a message itself; telling the user is left to the caller.
    EXPECT_TRUE(zinas.shown.isEmpty());
}

// The copy goes to the folder Kopija beside the source, named by prefix, underscore and number.
// With 1 and 2 taken it gets 3, while another prefix starts its own count at 1.
TEST(Faili, KopetUzKopijuTakesTheFirstFreeNumber) {
    testlib::TempDir d;
    failiRakstit(d.file("Mirdex.txt"), "dati");
    QDir().mkpath(d.file("Kopija"));
    failiRakstit(d.file("Kopija/BAR_1.BAR"), "1");
    failiRakstit(d.file("Kopija/BAR_2.BAR"), "2");
    EXPECT_EQ(KopetUzKopiju(d.file("Mirdex.txt"), "BAR"), QDir(d.file("Kopija")).filePath("BAR_3.BAR"));
    EXPECT_EQ(failiSaturs(d.file("Kopija/BAR_3.BAR")), "dati");
    EXPECT_EQ(KopetUzKopiju(d.file("Mirdex.txt"), "CITS"), QDir(d.file("Kopija")).filePath("CITS_1.BAR"));
    // all 98 taken: the 98th is written again
    for (int n = 4; n <= 98; ++n)
        failiRakstit(d.file(QStringLiteral("Kopija/BAR_%1.BAR").arg(n)), "vecs");
    // New content tells a fresh write of BAR_98 apart from the old "vecs".
    failiRakstit(d.file("Mirdex.txt"), "jauns");
    EXPECT_EQ(KopetUzKopiju(d.file("Mirdex.txt"), "BAR"), QDir(d.file("Kopija")).filePath("BAR_98.BAR"));
    EXPECT_EQ(failiSaturs(d.file("Kopija/BAR_98.BAR")), "jauns");
    EXPECT_THROW(KopetUzKopiju(d.file("nav.txt"), "BAR"), core::Error);
}

TEST(Faili, ArhivetFailusListsTheFilesAndFailsLoudly) {
    testlib::TempDir d;
    failiRakstit(d.file("ZOVADE.FBK"), QByteArray(200000, 'z'));
    failiRakstit(d.file("piezimes"), "bez paplašinājuma");
    EXPECT_EQ(ArhivetFailus(d.file("kopija.zip"), {d.file("ZOVADE.FBK"), d.file("piezimes")}), 1);
    QStringList vardi;
    ASSERT_TRUE(proc::zipEntryNames(d.file("kopija.zip"), vardi));
    // Entries carry the bare file names, without the folder, in the order given.
    EXPECT_EQ(vardi, QStringList({"ZOVADE.FBK", "piezimes"}));
    QByteArray b;
    ASSERT_TRUE(proc::zipReadEntry(d.file("kopija.zip"), "ZOVADE.FBK", b));
    EXPECT_EQ(b, QByteArray(200000, 'z'));
    EXPECT_LT(QFileInfo(d.file("kopija.zip")).size(), 10000); // deflated

    // a missing file, an empty list or an archive that cannot be written: an error, no archive
    EXPECT_THROW(ArhivetFailus(d.file("slikts.zip"), {d.file("ZOVADE.FBK"), d.file("nav.FBK")}), core::Error);
    // The first file of the list exists and could be packed, yet no partial archive may stay
    // behind.
    EXPECT_FALSE(QFileInfo::exists(d.file("slikts.zip")));
    EXPECT_THROW(ArhivetFailus(d.file("tukss.zip"), {}), core::Error);
    EXPECT_FALSE(QFileInfo::exists(d.file("tukss.zip")));
    EXPECT_THROW(ArhivetFailus(d.file("nav/mapes/a.zip"), {d.file("ZOVADE.FBK")}), core::Error);
}

TEST(Faili, LokalaIPAdreseIsAnAddressOrEmpty) {
    const QString ip = LokalaIPAdrese();
    // An empty result is accepted, as the machine may have no network.
    if (!ip.isEmpty()) {
        EXPECT_EQ(ip.count('.'), 3) << ip.toStdString();
        EXPECT_NE(ip, "127.0.0.1");
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FailiDb : public Biblioteka2Db {};

TEST_F(FailiDb, KopetIerakstuSqlListsEveryColumn) {
    // a table of the test's own, so later columns of the firm tables do not change the text
    exec("CREATE TABLE ZV_KOPIJA (ISN INTEGER, GNOS VARCHAR(20), DAT DATE)");
    // Firebird lets a new table be used once its creation is committed.
    c().shared().commitRetaining();
    EXPECT_EQ(KopetIerakstuSQL(c(), "ZV_KOPIJA"),
              "INSERT INTO ZV_KOPIJA ( ISN,GNOS,DAT) VALUES ( :ISN,:GNOS,:DAT ) ");
    // the statement copies a row
    exec("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (50, 'S')");
    // The parameters bear the column names, which is why values are set by ISN and GNOS.
    db::Query q(c(), KopetIerakstuSQL(c(), "N_SERTIF"));
    q.setParam(u"ISN", 51).setParam(u"GNOS", "Kopija");
    q.exec();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_SERTIF WHERE ISN=51"), "Kopija");
    // An argument that holds more than a table name must end in an error and not in a statement.
    EXPECT_THROW(KopetIerakstuSQL(c(), "N_SERTIF WHERE 1=1 --"), core::Error);
}

TEST_F(FailiDb, OutputToXlsxWritesLargeResultsInPages) {
    exec("CREATE TABLE T_LAPAS (ISN INTEGER, GNOS VARCHAR(20), CENA DOUBLE PRECISION)");
    c().shared().commitRetaining();
    // Fills the table on the server in one call: row 1 is "Prece 1", and the last has ISN 25000
    // and CENA 25000 / 4 = 6250, the value checked below.
    c().executeImmediate("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 25000) DO BEGIN "
                         "INSERT INTO T_LAPAS VALUES (:I, 'Prece ' || :I, :I / 4); I = I + 1; END END",
                         &c().shared());
    c().shared().commitRetaining();

    const QString fails = mape.file("lapas.xlsx");
    ASSERT_TRUE(OutputToXLSX(c(), fails, "select ISN, GNOS, CENA FROM T_LAPAS ORDER BY ISN"));
    office::SheetTable lapa;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, "", lapa, &kluda)) << kluda.toStdString();
    EXPECT_EQ(lapa.fieldNames, QStringList({"ISN", "GNOS", "CENA"}));
    ASSERT_EQ(lapa.rows.size(), 25000);
    EXPECT_EQ(lapa.rows[0][0].toInt(), 1);
    EXPECT_EQ(lapa.rows[10000][1].toString(), "Prece 10001"); // no gap or repeat between pages
    EXPECT_EQ(lapa.rows[24999][0].toInt(), 25000);
    EXPECT_DOUBLE_EQ(lapa.rows[24999][2].toDouble(), 6250);

    // a statement that is not a SELECT runs once; no rows: no file and no error
    ASSERT_TRUE(OutputToXLSX(c(), mape.file("with.xlsx"),
                             "WITH X AS (SELECT ISN FROM T_LAPAS WHERE ISN <= 3) SELECT ISN FROM X"));
    ASSERT_TRUE(office::SheetReader::readSheet(mape.file("with.xlsx"), "", lapa, &kluda));
    EXPECT_EQ(lapa.rows.size(), 3);
    ASSERT_TRUE(OutputToXLSX(c(), mape.file("tukss.xlsx"), "SELECT ISN FROM T_LAPAS WHERE ISN < 0"));
    EXPECT_FALSE(QFileInfo::exists(mape.file("tukss.xlsx")));

    // an error: the error file in the current folder and the error report
    EXPECT_FALSE(OutputToXLSX(c(), mape.file("kluda.xlsx"), "SELECT NAV_TADAS FROM T_LAPAS"));
    // The error file is in Windows-1257, so it is decoded before its beginning and end are
    // compared.
    const QString err = core::fromCp1257(failiSaturs(mape.file("OutputToXLSX.err")));
    EXPECT_TRUE(err.startsWith("Nevarēju saglabāt XLSX tabulā !!!\nPaziņojums:")) << err.toStdString();
    EXPECT_TRUE(err.endsWith("SELECT NAV_TADAS FROM T_LAPAS\r\n"));
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_TRUE(zinas.shown.last().contains("OutputToXLSX"));

    // an error on a later page: no file that holds the first pages as if they were all
    EXPECT_FALSE(OutputToXLSX(c(), mape.file("pus.xlsx"),
                              "SELECT ISN, 1 / (ISN - 15000) AS X FROM T_LAPAS ORDER BY ISN"));
    // The divisor is 0 at ISN 15000, so the failure comes after 14999 good rows, and not even
    // those may remain in a file.
    EXPECT_FALSE(QFileInfo::exists(mape.file("pus.xlsx")));
}
