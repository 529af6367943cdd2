/*
 * Checks the export of one waybill to an XML file, both the bytes written and the choice of the
 * folder. The set-up stores a seller, a client, a bank and a two-line waybill under a fixed key,
 * and the writer's output is compared with a file kept in the source tree. The export function on
 * top of the writer gets its folder from a callback, so the tests can answer, cancel and count the
 * question.
 */
#include "documents/izrakstisana/importi/InvoiceImport.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include <QFile>

namespace {

// A waybill without series or comment to a client without a postal code, XML specials in names and
// numbers: other costs 10.00, an undiscounted total of 105.00 (one line with a further 10 %) and 100.00
// without VAT give a discount of 15.00.
class InvoiceImportTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit(
            "UPDATE N_ISI SET ISIORGNOS = 'SIA \"Zovade\" & Co', ISIREGNR = '40003999999', ISINOD_NR = "
            "'LV40003999999', ISIORGADR = 'Rīga, <Brīvības> 1', ISIORGTEL = '+371 67000000', ISINORREKINS = "
            "'LV00HABA0000000000001', ISIBANKKODS = 'HABALV22', ISIBANKNOS = 'Banka ''A''', ISIIZRPAVHEAD = "
            "NULL");
        izpildit("INSERT INTO N_BANKA (ISN, GNOS, KODS) VALUES (701, 'Citadele', 'PARXLV22')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, REGNR, PVNKODS, ADRESE, KONTS, ISBANKA) VALUES (401, "
                 "'SIA <Skola> & Plus', '40003000005', 'LV40003000005', 'Jelgava, \"Skolas\" 2', "
                 "'LV12BALT0000000000005', 701)");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, KODS) VALUES (501, 401, 'V-1')");
        pav = ievietot(
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISKLSTRV, DATUMS, APM_LIDZ, NR_PAVADZ, "
            "PZ_SERIJA, NELEGALIZ) VALUES (401, 1, 501, '05.03.2024', '15.03.2024', 'A<1>&2', '', 'F')");
        // the key the hand-written file names
        izpildit("UPDATE O_PAVOUT SET ISN = 4242 WHERE ISN = :P", {{"P", pav}});
        // The key is changed before the lines are inserted, so they are stored under 4242 and need
        // no update of their own.
        pav = 4242;
        const int piens = prece(QStringLiteral("4750<5>"));
        const int maize = prece(QStringLiteral("M-1"));
        izpildit("UPDATE N_KLPREC SET GNOS = 'Piens \"Rīts\" 1l', MERVIENIBA = 'gab' WHERE ISN = :K",
                 {{"K", piens}});
        izpildit("UPDATE N_KLPREC SET GNOS = 'Maize & co', MERVIENIBA = 'kg' WHERE ISN = :K", {{"K", maize}});
        izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, "
                 ":K, 2, 25, "
                 "21, 0)",
                 {{"P", pav}, {"K", piens}});
        // The further 10 % is added on top of the stored price: 2 x 25 = 50 and 50 x 1.10 = 55
        // make the 105. With the other costs, 105 + 10 - 100 = 15.
        izpildit(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, SKONTO_ATL) VALUES "
            "(:P, :K, 1, 50, 21, 0, 10)",
            {{"P", pav}, {"K", maize}});
        // the stored sums as the save leaves them, with other costs
        izpildit(
            "UPDATE O_PAVOUT SET BEZPVNSUMMA = 100, PVNSUMMA = 21, KOPSUMMA = 121, CITAS_IZM = 10, KOMENTARS "
            "= NULL WHERE ISN = :P",
            {{"P", pav}});
        commit();
        // The file must come out the same although the program shows numbers with a comma.
        core::setDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override {
        // The setting lives outside the fixture and would otherwise stay a comma for the tests
        // that run after this one.
        core::setDecimalSeparator(QLatin1Char('.'));
        BibliotekasVide::TearDown();
    }
    // An unreadable file gives a marker text instead of empty bytes, so two missing files or an
    // empty one cannot be mistaken for it in a failure message.
    QByteArray lasit(const QString& cels) {
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nav faila)");
    }
    int pav = 0;
    testlib::TempDir dir;
};

TEST_F(InvoiceImportTests, FileEqualsTheHandWrittenOne) {
    const QString cels = dir.file(QStringLiteral("r.xml"));
    RakstitInvoiceImport(c(), pav, cels);
    const QByteArray gaidits =
        lasit(testlib::sourceDir() + QStringLiteral("/tests/documents/izrakstisana/invoice_import.xml"));
    // Opened without text mode, so line ends are part of the comparison; the decoding just makes a
    // difference readable.
    EXPECT_EQ(QString::fromUtf8(lasit(cels)), QString::fromUtf8(gaidits));
}

// The folder is asked once and kept; a cancelled question writes and keeps nothing; the file is named
// after the number made safe, and a second export replaces it.
TEST_F(InvoiceImportTests, FolderAskedOnceAndTheFileReplaced) {
    int jautats = 0;
    // An empty answer means the question was cancelled: no path comes back, and the next export
    // has to ask again.
    EXPECT_EQ(EksportetInvoiceImport(c(), pav,
                                     [&] {
                                         ++jautats;
                                         return QString();
                                     }),
              QString());
    const QString mape = dir.file(QStringLiteral("efaili"));
    QDir().mkpath(mape);
    // The answer is a path of a file inside the folder; the folder is taken from it and the name
    // "jebkas.xml" is dropped.
    const auto izvele = [&] {
        ++jautats;
        return mape + QStringLiteral("/jebkas.xml");
    };
    const QString cels = EksportetInvoiceImport(c(), pav, izvele);
    EXPECT_EQ(QFileInfo(cels).dir().absolutePath(), QFileInfo(mape).absoluteFilePath());
    // The number is 'A<1>&2', whose angle brackets cannot stay in a file name on Windows.
    EXPECT_FALSE(QFileInfo(cels).fileName().contains(QLatin1Char('<')));
    // A changed comment tells the second export's content from the first.
    izpildit("UPDATE O_PAVOUT SET KOMENTARS = 'Otrreiz' WHERE ISN = :P", {{"P", pav}});
    EXPECT_EQ(EksportetInvoiceImport(c(), pav, izvele), cels);
    // One cancelled and one answered question; the second export used the kept folder.
    EXPECT_EQ(jautats, 2);
    EXPECT_TRUE(lasit(cels).contains("\t\t<Notes>Otrreiz</Notes>\r\n"));
    EXPECT_THROW(RakstitInvoiceImport(c(), 999999, dir.file(QStringLiteral("x.xml"))), core::Error);
}

} // namespace
