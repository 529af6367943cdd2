/*
 * Fills the CSV and DBF writers and reads the finished files back with the platform's own readers.
 * Both writers work alike: columns are declared, SetValue fills the current row and InsertLine
 * ends it. They differ in when they touch the disk: the CSV writer needs SaveToFile, while the DBF
 * writer already fails on its first InsertLine if the file cannot be created. The inner scopes
 * destroy a writer before its file is examined.
 */
#include "tests/testlib/IzvadesFixture.h"

#include "common/output/Csvexport.h"
#include "common/output/Dbfexport.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/office/CsvWriter.h"
#include "platform/office/DbfFile.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

// A file that cannot be opened gives an empty array, so a missing export fails the prefix and
// suffix checks.
QByteArray lasitBaitus(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(IzvadesTests, CsvHeaderZerosCodePageAndQuoting) {
    {
        TCSVExport c(QStringLiteral("BrutoPelna.CSV"));
        c.AddColumn(QStringLiteral("ARTIKULS"), 1);
        // In the row that sets only ARTIKULS, this column comes out as 0 and the ones added with 1
        // stay empty, which gives "A-1;0;" below.
        c.AddColumn(QStringLiteral("KOPĀ BRUTO PEĻŅA"), 6);
        c.AddColumn(QStringLiteral("Piezīmes;2"), 1);
        c.SetValue(QStringLiteral("ARTIKULS"), QStringLiteral("A-1"));
        c.InsertLine();
        // Separator, quotes and line break in one value: without quoting, the reader would split
        // it into several fields or lines.
        c.SetValue(QStringLiteral("ARTIKULS"), QStringLiteral("Ābols; \"zaļais\"\nRīga"));
        c.SetValue(QStringLiteral("KOPĀ BRUTO PEĻŅA"), QStringLiteral("12,50"));
        // The lookup takes the name as it was declared, although the header writes its semicolon
        // as an underscore. Unlike in the DBF writer, letter case must match.
        EXPECT_TRUE(c.SetValue(QStringLiteral("Piezīmes;2"), QStringLiteral("x")));
        EXPECT_FALSE(c.SetValue(QStringLiteral("artikuls"), QStringLiteral("case matters")));
        c.InsertLine();
        EXPECT_TRUE(c.SaveToFile());
    }
    const QString path = QDir(dir.path()).filePath(QStringLiteral("BrutoPelna.CSV"));
    const QByteArray bytes = lasitBaitus(path);
    EXPECT_TRUE(bytes.startsWith(
        core::toCp1257(QStringLiteral("ARTIKULS;KOPĀ BRUTO PEĻŅA;Piezīmes_2\r\nA-1;0;\r\n"))));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QVector<QStringList> lines = office::readCsv(path);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], (QStringList{QStringLiteral("Ābols; \"zaļais\"\nRīga"), "12,50", "x"}));
}

TEST_F(IzvadesTests, CsvColumnsLateOrTooManyAndUnsavedWriters) {
    const QString path = dir.file(QStringLiteral("a.csv"));
    {
        TCSVExport c(path);
        // A row ended before a column exists still counts and fixes the header as empty; the K
        // columns added later do not appear in it.
        c.InsertLine();
        c.AddColumn(QStringLiteral("K"), 3);
        c.InsertLine();
        // K is the first column and the loop adds 999, so the writer is at 1000 when the next one
        // is refused.
        for (int i = 1; i < 1000; ++i)
            c.AddColumn(QStringLiteral("K%1").arg(i), 1);
        EXPECT_FALSE(c.AddColumn(QStringLiteral("Lieka"), 1));
        EXPECT_FALSE(c.SetValue(QStringLiteral("Lieka"), QStringLiteral("1")));
        EXPECT_TRUE(c.SaveToFile());
    }
    const QVector<QStringList> lines = office::readCsv(path);
    // The header and two rows, one from before the first column and one from after it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringList{QString()}); // the header of no columns
    EXPECT_EQ(lines[2].value(0), QStringLiteral("0"));
    {
        TCSVExport c(path); // never saved: the old file stays
        c.AddColumn(QStringLiteral("X"), 1);
        c.InsertLine();
    }
    EXPECT_EQ(office::readCsv(path).size(), 3);
    // The folder nav does not exist, so saving returns false and reports itself. The refused
    // column and the unsaved writer above add no entry to that list.
    TCSVExport nav(dir.file(QStringLiteral("nav/a.csv")));
    nav.InsertLine();
    EXPECT_FALSE(nav.SaveToFile());
    EXPECT_EQ(funkcijas(), QStringList{QStringLiteral("TCSVExport::SaveToFile")});
}

TEST_F(IzvadesTests, DbfFieldsWidthsAndValuesReadBack) {
    const QString gars(300, QLatin1Char('z'));
    {
        TDBFExport d(QStringLiteral("PASUT.DBF"));
        d.AddColumn(QStringLiteral("Artikuls"), 1, 25);
        d.AddColumn(QStringLiteral("DAUDZUMS"), 6, 0);
        d.AddColumn(QStringLiteral("Skaits"), 3, 0);
        d.AddColumn(QStringLiteral("Datums"), 11, 0);
        // The dot and the space each become an underscore in the stored name, hence IEP__CENA.
        d.AddColumn(QStringLiteral("Iep. cena"), 6, 0);
        d.AddColumn(QStringLiteral("Kļūdas"), 1, 0);
        d.SetValue(QStringLiteral("artikuls"), QStringLiteral("ĀBOLS-ŽŪ"));
        d.SetValue(QStringLiteral("Daudzums"), QStringLiteral("12,5"));
        d.SetValue(QStringLiteral("SKAITS"), QStringLiteral("7"));
        d.SetValue(QStringLiteral("DATUMS"), QStringLiteral("31.12.2024"));
        d.SetValue(QStringLiteral("iep. cena"), QStringLiteral("0.1234"));
        EXPECT_TRUE(d.SetValue(QStringLiteral("Kļūdas"), gars));
        d.InsertLine();
        d.SetValue(QStringLiteral("Artikuls"), gars); // longer than its 25 characters
        d.InsertLine();
        d.SetValue(QStringLiteral("DAUDZUMS"), QStringLiteral("1e30")); // does not fit: reported, left out
        d.InsertLine();
        d.SetValue(QStringLiteral("Datums"), QStringLiteral("32.13.2024"));
        d.InsertLine();
        d.SetValue(QStringLiteral("Artikuls"), QStringLiteral("pēdējā"));
        d.InsertLine();
        EXPECT_EQ(d.Bridinajumi().size(), 2);
        d.SetValue(QStringLiteral("Artikuls"), QStringLiteral("Молоко")); // no such letters in 1257: said
        d.InsertLine();
        ASSERT_EQ(d.Bridinajumi().size(), 3);
        // The record number counts stored rows: this is the sixth InsertLine, but two rows were
        // rejected, so it is record 4.
        EXPECT_EQ(d.Bridinajumi()[2],
                  QStringLiteral("Laukā ARTIKULS ierakstā 4 ir rakstzīmes, ko DBF fails "
                                 "(kodu lapa 1257) nevar saturēt: tās ierakstītas kā \"?\""));
        d.Close();
    }
    // One entry for each rejected row; shortened text and replaced letters do not show up here.
    EXPECT_EQ(funkcijas(), (QStringList{"TDBFExport::InsertLine", "TDBFExport::InsertLine"}));
    EXPECT_TRUE(zinojumi().value(0).startsWith(
        QStringLiteral("Kļūda ievietojot DBF failā !\nRinda:insert into [PASUT.DBF] "
                       "(ARTIKULS,DAUDZUMS,SKAITS,DATUMS,IEP__CENA,KļūDAS)")));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("PASUT.DBF"));
    // Byte 29 of a DBF header holds the language driver, which tells other programs the code page
    // of the text.
    EXPECT_EQ(static_cast<unsigned char>(lasitBaitus(path).at(29)), office::DbfFile::kLanguageDriver1257);
    office::DbfTable t;
    QString err;
    ASSERT_TRUE(office::DbfFile::read(path, t, &err)) << err.toStdString();
    ASSERT_EQ(t.fields.size(), 6);
    const char* nosaukumi[] = {"ARTIKULS", "DAUDZUMS", "SKAITS", "DATUMS", "IEP__CENA", "KļūDAS"};
    const char tipi[] = {'C', 'N', 'N', 'D', 'N', 'C'};
    // Only the first column was given a width. The others, declared with 0, get a length that
    // follows from their type.
    const int garumi[] = {25, 20, 11, 8, 20, 255};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t.fields[i].name, QString::fromUtf8(nosaukumi[i]));
        EXPECT_EQ(t.fields[i].type, tipi[i]);
        EXPECT_EQ(t.fields[i].length, garumi[i]);
    }
    ASSERT_EQ(t.records.size(), 4);
    const auto& r = t.records[0];
    EXPECT_EQ(r[0], QVariant(QStringLiteral("ĀBOLS-ŽŪ")));
    EXPECT_DOUBLE_EQ(r[1].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(r[2].toDouble(), 7);
    EXPECT_EQ(r[3].toDate(), QDate(2024, 12, 31));
    EXPECT_DOUBLE_EQ(r[4].toDouble(), 0.1234);
    EXPECT_EQ(r[5].toString(), QString(255, QLatin1Char('z')));
    const auto& r2 = t.records[1];
    EXPECT_EQ(r2[0].toString(), QString(25, QLatin1Char('z')));
    EXPECT_DOUBLE_EQ(r2[1].toDouble(), 0); // nothing carries over
    // A date that was not set reads back as no value, not as some default date.
    EXPECT_FALSE(r2[3].isValid());
    EXPECT_EQ(t.records[2][0].toString(), QStringLiteral("pēdējā"));
}

TEST_F(IzvadesTests, DbfCannotCreateOrReplace) {
    {
        TDBFExport d(dir.file(QStringLiteral("nav/PASUT.DBF")));
        // Neither the constructor nor AddColumn may throw for a missing folder; the failure
        // belongs to the first InsertLine.
        d.AddColumn(QStringLiteral("A"), 1, 5);
        EXPECT_THROW(d.InsertLine(), core::Error);
    }
    {
        TDBFExport d(QStringLiteral("DUBULTI.DBF"));
        // DBF field names hold ten characters, so both become GARS_NOSAU and the table cannot be
        // created.
        d.AddColumn(QStringLiteral("GARS_NOSAUKUMS1"), 1, 5);
        d.AddColumn(QStringLiteral("GARS_NOSAUKUMS2"), 1, 5); // the same in its first ten characters
        EXPECT_THROW(d.InsertLine(), core::Error);
    }
    // A folder takes the file's name. An exception from either InsertLine or from the destructor
    // would fail the test, and the folder must still be there afterwards.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AIZNEMTS.DBF")));
    {
        TDBFExport d(QStringLiteral("AIZNEMTS.DBF"));
        d.AddColumn(QStringLiteral("A"), 1, 5);
        d.InsertLine();
        d.InsertLine();
    }
    EXPECT_EQ(funkcijas().size(), 2);
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("AIZNEMTS.DBF"))).isDir());
}

} // namespace
