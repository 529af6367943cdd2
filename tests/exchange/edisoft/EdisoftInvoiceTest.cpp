// The EDI operator's invoice of a sales waybill, byte for byte against golden files under both
// decimal separators: the credit mark, the currency, the parties, the EAN column, several rates.
#include "exchange/edisoft/EdisoftInvoice.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Exports waybills built in a test database and compares the files written, as a whole against
// golden files or by single elements. Each test makes its waybill with pavadzime, adjusts the rows
// around it by SQL, calls ExpEdisoftInvoice and passes the returned path to teksts, which checks
// the file's frame and returns its text. Database and folder belong to one test, but the decimal
// separator lives outside the fixture and has to be put back after each.
class EdisoftInvoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The row is created first if it is missing, because the UPDATE after it would otherwise
        // change nothing and raise no error.
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
        // The ampersand in the name has to be escaped in XML.
        exec(QStringLiteral("UPDATE N_ISI SET ISIREGNR = '40103000002', ISIORGNOS = 'SIA Zovade & Co', "
                            "ISIORGADR = 'Ganību dambis 5; Rīga'"));
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN) VALUES (1) MATCHING (ISN)"));
        exec(QStringLiteral("UPDATE N_ISI2 SET EDISOFT_KL_KODS = '4750000000000'"));
    }
    // Restores the point even when a test stops at a failed assertion; a comma left behind would
    // change the numbers written by later tests in the same process.
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    // Runs in the connection's shared transaction and does not commit.
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
    }
    // A waybill to "A&B_Ltd": 10 at -10 % by 3 at 21 %, then 2.5 by 4 at 12 %.
    int pavadzime(const QString& numurs, const QString& valuta) {
        testlib::ERekinaDati d(db.conn());
        // The name, tax code and address hold &, < and >, so escaping is exercised in several
        // fields of the buyer.
        const int k = d.klients(testlib::EKlients{.nosaukums = QStringLiteral("A&B_Ltd"),
                                                  .pvnKods = QStringLiteral("LV4000&1"),
                                                  .adrese = QStringLiteral("Tirgus iela 2 <2. stāvs>")});
        // EDISOFT_ARTIK_NR picks the goods column used for the EAN; 5 goes with ARTIKULS5, filled
        // below once the goods exist.
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_KLKODS = '4750000000017', IDKODS = 'ID-7', "
                            "EDISOFT_ARTIK_NR = 5 WHERE ISN = :K"),
             {{"K", k}});
        testlib::EPavadzime p;
        p.serija = QStringLiteral("AB");
        p.numurs = numurs;
        p.valuta = valuta;
        // The first line comes to 10 × 0.9 × 3 = 27.00 with 5.67 tax at 21 %, the second to 2.5 ×
        // 4 = 10.00 with 1.20 at 12 %. Two rates in one waybill make the tax summary need more
        // than one entry.
        p.rindas = {
            testlib::ERinda{.prece = QStringLiteral("Ūdens \"Zaļais\""),
                            .mervieniba = QStringLiteral("pud"),
                            .cena = 10,
                            .daudzums = 3,
                            .piecenojums = -10},
            testlib::ERinda{.prece = QStringLiteral("Maize"), .cena = 2.5, .daudzums = 4, .nodoklis = 12}};
        const int pz = d.pavadzime(k, p);
        // Each goods row gets a value with its own ISN, so the two lines cannot be mistaken for
        // each other.
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS5 = 'E5-' || ISN WHERE ISN IN (SELECT ISPRECE FROM "
                            "O_PRCOUT WHERE ISPAVOUT = :P)"),
             {{"P", pz}});
        return pz;
    }
    // A file that cannot be opened reads as empty and fails both checks. They are EXPECT because
    // ASSERT returns without a value and does not compile in a function that returns one.
    QString teksts(const QString& cels) {
        QFile f(cels);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF<?xml"));
        EXPECT_TRUE(b.endsWith("</Document-Invoice>\r\n"));
        return QString::fromUtf8(b);
    }
    testlib::TestDatabase db;
    testlib::TempDir tmp;
};

// A credit invoice in US dollars at 1.25 to a structural unit, its order found; then the same kind of
// waybill in euros without unit under a comma separator.
TEST_F(EdisoftInvoiceTest, InvoiceFilesUnderBothSeparators) {
    const int pz = pavadzime(QStringLiteral("K0042"), QStringLiteral("USD"));
    exec(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '10.01.2026', 1.25)"));
    testlib::ERekinaDati d(db.conn());
    const int klients = db::scalar<int>(
        db.conn(), QStringLiteral("SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = :P"), {{"P", pz}});
    // The unit's code differs from the client's, which ends in 17, so the file shows which of the
    // two was taken.
    const int vieniba =
        d.ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, FTP_KLKODS) VALUES (:K, "
                                  "'Veikals', '4750000000024') RETURNING ISN"),
                   {{"K", klients}});
    // The order is found by its number: NR_PAVADZ here and PASUT_NR on the waybill both hold
    // PAS-9, for the same client.
    d.ievietot(QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA) VALUES ('PAS-9', "
                              "'12.01.2026', :K, 1) RETURNING ISN"),
               {{"K", klients}});
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = :S, PASUT_NR = 'PAS-9' WHERE ISN = :P"),
         {{"S", vieniba}, {"P", pz}});
    QDir(tmp.path()).mkpath(QStringLiteral("edi"));
    // The third argument is the target folder and the fourth the report folder used when the third
    // is empty. The K of K0042 is left out of the file name.
    const QString cels = ExpEdisoftInvoice(db.conn(), pz, tmp.file(QStringLiteral("edi")), tmp.path());
    EXPECT_EQ(cels, QDir(tmp.file(QStringLiteral("edi"))).filePath(QStringLiteral("AB0042.xml")));
    EXPECT_TRUE(testlib::matchesGolden(teksts(cels), "tests/exchange/edisoft/golden/kredits_usd.xml"));

    // Set only after the first file is written, so that one is made with the point and the next
    // with the comma.
    core::setDecimalSeparator(QLatin1Char(','));
    const int otra = pavadzime(QStringLiteral("0043"), QString());
    // an empty folder is the report folder; the file written anew replaces the old
    const QString otrs = ExpEdisoftInvoice(db.conn(), otra, QString(), tmp.path());
    EXPECT_EQ(otrs, QDir(tmp.path()).filePath(QStringLiteral("AB0043.xml")));
    EXPECT_EQ(ExpEdisoftInvoice(db.conn(), otra, QString(), tmp.path()), otrs);
    EXPECT_TRUE(testlib::matchesGolden(teksts(otrs), "tests/exchange/edisoft/golden/eur_komats.xml"));
}

// The credit mark is the capital letter only; an EAN column setting outside 0 to 7 writes nothing.
TEST_F(EdisoftInvoiceTest, CreditMarkAndRefusedColumn) {
    // Each row gives the waybill number, then the expected file name, document code and invoice
    // number. In 12K3 the K stands in the middle and still gives 295, and it is dropped from both
    // names. The slash of 12/3 becomes an underscore in the file name but stays in the invoice
    // number, which also has a dash after the series.
    const struct {
        const char* numurs;
        const char* fails;
        const char* kods;
        const char* rekins;
    } gadijumi[] = {
        {"k0042", "ABk0042.xml", "380", "AB-k0042"},
        {"12K3", "AB123.xml", "295", "AB-123"},
        {"12/3", "AB12_3.xml", "380", "AB-12/3"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.numurs);
        const int pz = pavadzime(QString::fromLatin1(g.numurs), QString());
        const QString t = teksts(ExpEdisoftInvoice(db.conn(), pz, QString(), tmp.path()));
        EXPECT_TRUE(QFile::exists(QDir(tmp.path()).filePath(QString::fromLatin1(g.fails))));
        EXPECT_TRUE(
            t.contains(QStringLiteral("<DocumentNameCode>%1</DocumentNameCode>").arg(QLatin1String(g.kods))));
        EXPECT_TRUE(
            t.contains(QStringLiteral("<InvoiceNumber>%1</InvoiceNumber>").arg(QLatin1String(g.rekins))));
    }
    const int pz = pavadzime(QStringLiteral("0050"), QString());
    // 8 is the first value above the range and replaces the 5 that pavadzime gave this client.
    exec(QStringLiteral(
             "UPDATE N_KLIENT SET EDISOFT_ARTIK_NR = 8 WHERE ISN = (SELECT ISKLIENT FROM O_PAVOUT WHERE "
             "ISN = :P)"),
         {{"P", pz}});
    EXPECT_THROW(ExpEdisoftInvoice(db.conn(), pz, QString(), tmp.path()), core::Error);
    // AB0050.xml is the name this waybill would have got, so the check shows that the refusal
    // leaves no partly written file there.
    EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath(QStringLiteral("AB0050.xml"))));
}

} // namespace
