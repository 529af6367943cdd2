/*
 * Checks the export of sales waybills and transfers to a workbook with two sheets, HEAD1 for the
 * documents and DETAIL1 for their lines. Settings in UzDisketesIestatijumi choose the documents,
 * either by a list of keys or by a period with extra conditions, and EksportetPavadzimesXLSX
 * returns the path written, or an empty string after reporting an error. The tests read the file
 * back and compare cells. The last test fills the same settings through the window and checks that
 * its folder is remembered.
 */
#include "tests/testlib/IzvadesFixture.h"

#include "documents/izrakstisana/importi/UzDisketesDati.h"
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "tests/testlib/ZovadeDb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using office::SheetTable;

namespace {

void izpildit(db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    q.exec();
}

// Documents get their keys from the database.
int ievietot(db::Connection& c, const QString& sql) {
    // RETURNING makes the insert hand back its key, so the field can be read straight after exec.
    db::Query q(c, sql + QStringLiteral(" RETURNING ISN"));
    q.exec();
    return q.field(u"ISN").asInt();
}

class UzDisketesTests : public IzvadesTests {
protected:
    // Three sales waybills spread over dates, departments and clients, and one transfer, so that
    // each way of selecting has something to leave out.
    void SetUp() override {
        IzvadesTests::SetUp();
        db::Connection& c = z.conn();
        // The company row is replaced, so the expected name and tax number do not depend on what
        // the database was created with.
        izpildit(c, "DELETE FROM N_ISI");
        izpildit(c, "INSERT INTO N_ISI (ISN, ISIORGNOS, ISIREGNR, ISINOD_NR) VALUES (1, 'SIA Zovade', "
                    "'40003', 'LV40003')");
        izpildit(c, "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS2, MERVIENIBA) VALUES (901, 'Ābolu "
                    "sula', 'A1', 'A1b', 'gab')");
        izpildit(c,
                 "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, MERVIENIBA) VALUES (902, 'Молоко', 'M1', 'l')");
        izpildit(c, "INSERT INTO N_SERTIF (ISN, GNOS) VALUES (905, 'Sert-5')");
        // Two rates for one currency: the waybill of 5 March has to take 0.92, valid from 1 March,
        // and not the older 0.9.
        izpildit(c, "INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (901, 'USD', '01.01.2024', 0.9)");
        izpildit(c,
                 "INSERT INTO N_VALUTA (ISN, INOS, DATUMS, KURSS) VALUES (902, 'USD', '01.03.2024', 0.92)");
        pav12 = ievietot(
            c, "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PAVADZ_VAL, CITAS_IZM, PVN_REVERSS, APM_LIDZ, "
               "ISNODALA, ISKLIENT) VALUES ('05.03.2024', 'A-12', 'USD', 1.5, 'F', '15.03.2024', 1, 7)");
        pav40 = ievietot(c, "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PAVADZ_VAL, ISNODALA, ISKLIENT) "
                            "VALUES ('10.01.2024', 'A-40', 'EUR', 1, 7)");
        // Dated on the last day of the period used below, and the only sales waybill here in
        // department 2 and of client 8.
        ievietot(c, "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, PAVADZ_VAL, ISNODALA, ISKLIENT) "
                    "VALUES ('01.04.2024', 'A-41', 'EUR', 2, 8)");
        const QString p12 = QString::number(pav12), p40 = QString::number(pav40);
        prc100 = ievietot(
            c, "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, IEP_CENA, DAUDZUMS, NODOKLIS, ISSERTIF) "
               "VALUES (" +
                   p12 + ", 901, 2.5, 1.1, 3, 21, 905)");
        // Its certificate key is 1, for which an empty certificate name is expected in the file.
        ievietot(c, "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, IEP_CENA, DAUDZUMS, NODOKLIS, ISSERTIF) "
                    "VALUES (" +
                        p40 + ", 902, 1, 0.5, 2, 21, 1)");
        // This line has no purchase price, and its waybill is found by number because the key was
        // not kept.
        ievietot(
            c, "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS) SELECT ISN, 902, 4, 1, 21 "
               "FROM O_PAVOUT WHERE NR_PAVADZ = 'A-41'");
        parv7 = ievietot(c, "INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) VALUES "
                            "('02.03.2024', 'P-7', 1, 2)");
        ievietot(c,
                 "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF) "
                 "VALUES (" +
                     QString::number(parv7) + ", 901, 4, 1.2, 2.4, 21, 0)");
        // The export reads committed data; the transaction stays open for further use.
        c.shared().commitRetaining();
    }

    // A failed read is recorded with its reason, and the callers' check on the number of sheets
    // then stops the test before any cell is touched.
    QVector<SheetTable> lasit(const QString& cels) {
        QVector<SheetTable> s;
        QString err;
        EXPECT_TRUE(office::SheetReader::read(cels, s, &err)) << err.toStdString();
        return s;
    }

    testlib::ZovadeDb z;
    int pav12 = 0, pav40 = 0, prc100 = 0, parv7 = 0;
};

TEST_F(UzDisketesTests, MarkedSalesWaybillsWithTheirLinesAndEachLinesOwnRate) {
    UzDisketesIestatijumi p;
    // The key list ends with a comma, which the export has to accept.
    p.IezimetasPavadzimes = QStringLiteral("%1,%2,").arg(pav12).arg(pav40);
    p.Katalogs = dir.file(QStringLiteral("PAVADZIMES.XLSX"));
    const QString cels = EksportetPavadzimesXLSX(z.conn(), p);
    // On a mismatch the collected messages are printed, since an export that fails reports its
    // reason there.
    ASSERT_EQ(cels, QDir(dir.path()).filePath(QStringLiteral("PAVADZIMES.XLSX")))
        << zinojumi().join(QLatin1Char('|')).toStdString();
    const auto s = lasit(cels);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].name, QStringLiteral("HEAD1"));
    EXPECT_EQ(s[0].fieldNames, (QStringList{"ISN", "DATUMS", "NR_PAVADZ", "KLIENTS", "REG_NR", "PVN_KODS",
                                            "CITAS_IZM", "CITAS_18", "PIECENOJ", "APM_LIDZ", "PVN_REVERSS"}));
    ASSERT_EQ(s[0].rows.size(), 2);
    // The order of the rows is not assumed: the row of A-12 is found by its key in the first
    // column.
    const auto& h = s[0].rows[s[0].rows[0][0].toInt() == pav12 ? 0 : 1];
    EXPECT_EQ(h[1].toString(), QStringLiteral("05.03.2024"));
    // KLIENTS holds the exporting company's own name, and PVN_KODS its own tax code, not those of
    // the waybill's client.
    EXPECT_EQ(h[3].toString(), QStringLiteral("SIA Zovade"));
    EXPECT_EQ(h[5].toString(), QStringLiteral("LV40003"));
    EXPECT_DOUBLE_EQ(h[6].toDouble(), 1.5);
    EXPECT_EQ(h[9].toString(), QStringLiteral("15.03.2024"));

    EXPECT_EQ(s[1].name, QStringLiteral("DETAIL1"));
    EXPECT_EQ(s[1].fieldNames.size(), 18);
    ASSERT_EQ(s[1].rows.size(), 2);
    const int kurss = s[1].fieldIndex(QStringLiteral("VAL_KURSS"));
    for (const auto& r : s[1].rows) {
        // The first column is the line's key. The line of the USD waybill is told apart by it, and
        // the other one must belong to the EUR waybill.
        const bool usd = r[0].toInt() == prc100;
        // The rate follows the waybill's currency and date, so two lines in one file differ; EUR
        // gives 1.
        EXPECT_DOUBLE_EQ(r[kurss].toDouble(), usd ? 0.92 : 1.0);
        // The lines hold purchase prices of 1.1 and 0.5, but without AriIepCenas the file shows 0.
        EXPECT_DOUBLE_EQ(r[s[1].fieldIndex(QStringLiteral("IEP_CENA"))].toDouble(), 0);
        EXPECT_EQ(r[s[1].fieldIndex(QStringLiteral("SERTIFIKATS"))].toString(),
                  usd ? QStringLiteral("Sert-5") : QString());
        EXPECT_EQ(r[s[1].fieldIndex(QStringLiteral("GNOS"))].toString(),
                  usd ? QStringLiteral("Ābolu sula") : QStringLiteral("Молоко"));
    }
}

TEST_F(UzDisketesTests, PeriodIncludesBothEndsAndPurchasePricesOnRequest) {
    UzDisketesIestatijumi p;
    // A-12 of 5 March and A-41 of 1 April fall inside; A-40 of 10 January falls outside. A-41 lies
    // exactly on the end date, so an end that was left out would lose it.
    p.DatumsNo = QDate(2024, 3, 1);
    p.DatumsLidz = QDate(2024, 4, 1);
    p.AriIepCenas = true;
    // Both clients in use are allowed, so it is the dates alone that drop a waybill here.
    p.AtlasesNosacijumi = db::Condition().add("ISKLIENT", db::Op::In, {7, 8});
    const QString cels = EksportetPavadzimesXLSX(z.conn(), p); // no folder: the report folder
    ASSERT_EQ(cels, QDir(dir.path()).filePath(QStringLiteral("PAVADZIMES.XLSX")))
        << zinojumi().join(QLatin1Char('|')).toStdString();
    const auto s = lasit(cels);
    ASSERT_EQ(s.size(), 2);
    ASSERT_EQ(s[0].rows.size(), 2);
    ASSERT_EQ(s[1].rows.size(), 2);
    for (const auto& r : s[1].rows) {
        // Just this line is checked, because the other was stored without a purchase price.
        if (r[0].toInt() == prc100) {
            EXPECT_DOUBLE_EQ(r[s[1].fieldIndex(QStringLiteral("IEP_CENA"))].toDouble(), 1.1);
        }
    }
}

TEST_F(UzDisketesTests, SelectionConditionsNarrowThePeriod) {
    UzDisketesIestatijumi p;
    // The whole year covers all three sales waybills, so the single row left is the work of the
    // condition.
    p.DatumsNo = QDate(2024, 1, 1);
    p.DatumsLidz = QDate(2024, 12, 31);
    // ISNODALA is a column of the lines too: the condition means the header's
    p.AtlasesNosacijumi = db::Condition().add("ISNODALA", db::Op::Equal, {2});
    const auto s = lasit(EksportetPavadzimesXLSX(z.conn(), p));
    ASSERT_EQ(s.size(), 2) << zinojumi().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(s[0].rows.size(), 1);
    EXPECT_EQ(s[0].rows[0][s[0].fieldIndex(QStringLiteral("NR_PAVADZ"))].toString(), QStringLiteral("A-41"));
    // ISPAVADZ in a line repeats the key of its document, which is how the two sheets are joined.
    for (const auto& r : s[1].rows)
        EXPECT_EQ(r[s[1].fieldIndex(QStringLiteral("ISPAVADZ"))].toString(), s[0].rows[0][0].toString());

    // a column the header table does not have is refused before any file is made
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("PAVADZIMES.XLSX")));
    // GNOS belongs to the goods and client tables. The message names the wrong column and the
    // returned path is empty.
    p.AtlasesNosacijumi = db::Condition().add("GNOS", db::Op::Equal, {"x"});
    EXPECT_EQ(EksportetPavadzimesXLSX(z.conn(), p), QString());
    EXPECT_TRUE(zinojumi().join(QLatin1Char('|')).contains(QStringLiteral("Nepareiza kolonna")));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("PAVADZIMES.XLSX"))));
}

TEST_F(UzDisketesTests, TransfersCarryTheirCostAsPurchasePrice) {
    UzDisketesIestatijumi p;
    // Kind 2 reads the transfer tables instead of the sales ones, while the sheets keep the same
    // column names.
    p.DokumentuVeids = 2;
    p.IezimetasPavadzimes = QString::number(parv7) + QLatin1Char(',');
    const auto s = lasit(EksportetPavadzimesXLSX(z.conn(), p));
    ASSERT_EQ(s.size(), 2) << zinojumi().join(QLatin1Char('|')).toStdString();
    // A transfer has no payment term, so its own date fills the column, and the reverse tax flag
    // is F.
    ASSERT_EQ(s[0].rows.size(), 1);
    EXPECT_EQ(s[0].rows[0][s[0].fieldIndex(QStringLiteral("APM_LIDZ"))].toString(),
              QStringLiteral("02.03.2024"));
    EXPECT_EQ(s[0].rows[0][s[0].fieldIndex(QStringLiteral("PVN_REVERSS"))].toString(), QStringLiteral("F"));
    ASSERT_EQ(s[1].rows.size(), 1);
    const auto& r = s[1].rows[0];
    // The cost 1.2 is written although AriIepCenas is off; for transfers that setting does not
    // hide it.
    EXPECT_DOUBLE_EQ(r[s[1].fieldIndex(QStringLiteral("IEP_CENA"))].toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(r[s[1].fieldIndex(QStringLiteral("PARD_CENA"))].toDouble(), 2.4);
    // Transfers carry no currency: the column holds a single blank, and the rate is 1.
    EXPECT_EQ(r[s[1].fieldIndex(QStringLiteral("VALUTA"))].toString(), QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(r[s[1].fieldIndex(QStringLiteral("VAL_KURSS"))].toDouble(), 1);
}

TEST_F(UzDisketesTests, KeyListsAreIntegersOnly) {
    UzDisketesIestatijumi p;
    // The list starts with a valid key, yet one part that is not an integer refuses all of it. No
    // file is made, instead of an export of the keys that could be read.
    p.IezimetasPavadzimes = QStringLiteral("12,0) OR (1=1,");
    EXPECT_TRUE(EksportetPavadzimesXLSX(z.conn(), p).isEmpty());
    // The error is logged under the window's function name although the export was called
    // directly.
    EXPECT_EQ(funkcijas(), QStringList{QStringLiteral("TUzDisketes::BtNewClick")});
    EXPECT_TRUE(zinojumi()[0].startsWith(QStringLiteral("Datu sagatavošana nenotika korekti !!! Nederīga")));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("PAVADZIMES.XLSX"))));
}

// The file's name is fixed and the setting supplies the folder alone. The last part of a path
// counts as a file name even without an extension, so /dati/eksports gives /dati/PAVADZIMES.XLSX.
// Backslashes are turned into slashes.
TEST(UzDisketesFails, FolderPartOfTheFieldOrTheReportFolder) {
    DokumentuIzvade::AtskaisuKatalogs = QStringLiteral("/atskaites");
    EXPECT_EQ(UzDisketesFails(QString()), QStringLiteral("/atskaites/PAVADZIMES.XLSX"));
    EXPECT_EQ(UzDisketesFails(QStringLiteral("/dati/eksports/PAVADZIMES.XLSX")),
              QStringLiteral("/dati/eksports/PAVADZIMES.XLSX"));
    EXPECT_EQ(UzDisketesFails(QStringLiteral("/dati/eksports")), QStringLiteral("/dati/PAVADZIMES.XLSX"));
    EXPECT_EQ(UzDisketesFails(QStringLiteral("D:\\eksp\\x.xlsx")), QStringLiteral("D:/eksp/PAVADZIMES.XLSX"));
    // The report folder is static and would otherwise carry over into later tests.
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

} // namespace

namespace {

// Makes activated callable, so a test can run what the window does on being shown, without showing
// it.
struct UzDisketesLogs : TUzDisketes {
    explicit UzDisketesLogs(TMainFormDati& dati) : TUzDisketes(nullptr, dati) {}
    using TUzDisketes::activated;
};

TEST_F(UzDisketesTests, WindowChoicesFolderAndExport) {
    reg::setFile(dir.file(QStringLiteral("zovade.ini")));
    {
        // The key is written and closed before the window is created, because the window reads its
        // folder on construction.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\UzDisketes"), true));
        r.writeString(QStringLiteral("Katalogs"), dir.file(QStringLiteral("PAVADZIMES.XLSX")));
    }
    ui::ScriptedFiles faili;
    {
        // The block ends the window's life before the registry is read again below.
        UzDisketesLogs w(z.dati);
        EXPECT_EQ(w.shKatalogs->text(), dir.file(QStringLiteral("PAVADZIMES.XLSX")));
        EXPECT_EQ(w.DatumsNo->date().day(), 1);
        // The kind and the key list are set from outside and take effect in activated, so that
        // call has to follow them.
        w.DokumentuVeids = 2;
        w.activated();
        // With no keys given there is nothing marked to export, so the choice is disabled and the
        // filter is selected. Purchase prices cannot be chosen for transfers.
        EXPECT_FALSE(w.rdIezimetas->isEnabled());
        EXPECT_TRUE(w.rdFiltrs->isChecked());
        EXPECT_TRUE(w.DatumsNo->isEnabled());
        EXPECT_FALSE(w.chkAriIepCenas->isEnabled());

        w.DokumentuVeids = 1;
        w.IezimetasPavadzimes = QStringLiteral("%1,").arg(pav12);
        w.activated();
        EXPECT_TRUE(w.rdIezimetas->isEnabled());
        EXPECT_TRUE(w.rdFiltrs->isChecked()); // the earlier choice stays
        w.rdIezimetas->click();
        // The selection dialog belongs to the filter, so its button is off while marked waybills
        // are chosen.
        EXPECT_FALSE(w.btAtlase->isEnabled());

        faili.answers = {QString(), dir.file(QStringLiteral("cits.xlsx"))};
        w.btkatalogsClick(); // cancelled: the folder stays
        EXPECT_EQ(w.shKatalogs->text(), dir.file(QStringLiteral("PAVADZIMES.XLSX")));
        w.btkatalogsClick();
        // From the answer cits.xlsx the folder is taken and the fixed file name put in place of
        // its own.
        EXPECT_EQ(w.shKatalogs->text(), QDir(dir.path()).filePath(QStringLiteral("PAVADZIMES.XLSX")));
        ASSERT_EQ(faili.asked.size(), 2u);
        EXPECT_EQ(faili.asked[0].title, QStringLiteral("Kur ievietot XLS failu ?"));

        EXPECT_TRUE(w.BtNewClick()) << zinojumi().join(QLatin1Char('|')).toStdString();
        const auto s = lasit(w.shKatalogs->text());
        ASSERT_EQ(s.size(), 2);
        // One waybill was marked, so one row is expected; the window's dates have no say in this
        // mode.
        EXPECT_EQ(s[0].rows.size(), 1);
        // Typed by hand, with a letter outside ASCII and a folder that was not created: the
        // setting is kept as text.
        w.shKatalogs->setText(dir.file(QStringLiteral("vēl/PAVADZIMES.XLSX")));
    }
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\UzDisketes"), false));
    // The text last in the field is stored once the window is gone, even though no export followed
    // the change.
    EXPECT_EQ(r.readString(QStringLiteral("Katalogs")), dir.file(QStringLiteral("vēl/PAVADZIMES.XLSX")));
}

} // namespace
