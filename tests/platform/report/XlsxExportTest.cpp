/*
 * Exports a two-row report to a spreadsheet and reads it back to compare the cells by type and
 * value. It then unpacks the styles from the same file, since the values read back do not show the
 * display formats.
 */
#include "ReportTestUtil.h"

#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "tests/testlib/TempDir.h"

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <gtest/gtest.h>

using namespace rep;

namespace {

// Numbers and dates reach the spreadsheet as numbers and dates in the element's display format;
// texts, even those that look like numbers, stay texts.
TEST(ReportXlsxExport, NumbersAndDatesAreTypedCells) {
    testlib::TempDir dir;
    MemRows rows;
    rows.setFields({QStringLiteral("KODS"), QStringLiteral("NOS"), QStringLiteral("SUMMA"),
                    QStringLiteral("DATUMS"), QStringLiteral("LAIKS")});
    rows.append({QStringLiteral("007"), QStringLiteral("Ābols"), 1.5, QDate(2100, 3, 1),
                 QDateTime(QDate(2024, 6, 15), QTime(13, 45))});
    // The edge cases: a negative amount, a date before the spreadsheet's day count begins, and the
    // last day it can hold.
    rows.append({QStringLiteral("008"), QStringLiteral("Vecs"), -2.25, QDate(1899, 5, 1),
                 QDateTime(QDate(9999, 12, 31), QTime(0, 0))});
    Report r;
    r.rows = &rows;
    r.clock = reptest::fixedNow;
    Band* head = r.addBand(BandKind::Title, "head", 6);
    // The labels stand at the same left edges as the detail fields (0, 20, 60, 90, 120), so each
    // falls in its field's column and is read back as that column's name.
    head->addLabel("h1", 0, 0, 15, 5, "Kods");
    head->addLabel("h2", 20, 0, 30, 5, "Nosaukums");
    head->addLabel("h3", 60, 0, 20, 5, "Summa");
    head->addLabel("h4", 90, 0, 20, 5, "Datums");
    head->addLabel("h5", 120, 0, 30, 5, "Laiks");
    Band* det = r.addBand(BandKind::Detail, "det", 6);
    det->addField("kods", 0, 0, 15, 5, "KODS");
    det->addField("nos", 20, 0, 30, 5, "NOS");
    det->addField("summa", 60, 0, 20, 5, "SUMMA", "0.000 %");
    det->addField("datums", 90, 0, 20, 5, "DATUMS", "dd.mm.yyyy");
    det->addField("laiks", 120, 0, 30, 5, "LAIKS");
    const QString path = dir.file("typed.xlsx");
    r.exportFile(path);

    office::SheetTable t;
    QString err;
    ASSERT_TRUE(office::SheetReader::readSheet(path, QString(), t, &err)) << err.toStdString();
    ASSERT_EQ(t.fieldNames, (QStringList{"Kods", "Nosaukums", "Summa", "Datums", "Laiks"}));
    ASSERT_EQ(t.rows.size(), 2);
    // The leading zeros would be lost if the code had been stored as a number.
    EXPECT_EQ(t.rows[0][0], QVariant(QStringLiteral("007")));
    EXPECT_EQ(t.rows[0][1], QVariant(QStringLiteral("Ābols")));
    EXPECT_EQ(t.rows[0][2], QVariant(1.5));
    EXPECT_EQ(t.rows[0][3], QVariant(QDate(2100, 3, 1)));
    // A spreadsheet keeps the time as a fraction of a day, 13:45 being about 0.5729, and it must
    // come back to the exact minute.
    EXPECT_EQ(t.rows[0][4], QVariant(QDateTime(QDate(2024, 6, 15), QTime(13, 45))));
    EXPECT_EQ(t.rows[1][2], QVariant(-2.25));
    EXPECT_EQ(t.rows[1][3], QVariant(QStringLiteral("01.05.1899"))); // before the spreadsheet's days
    // Midnight has no fraction, so this date and time is read back as a plain date.
    EXPECT_EQ(t.rows[1][4], QVariant(QDate(9999, 12, 31)));

    // The display format travels with the cell: the "%" stays text, not a factor of 100.
    QProcess unzip;
    // With -p the entry goes to standard output and nothing is unpacked to disk. If unzip cannot
    // run, the text is empty and the checks below fail.
    unzip.start("unzip", {"-p", path, "xl/styles.xml"});
    unzip.waitForFinished(30000);
    const QString styles = QString::fromUtf8(unzip.readAllStandardOutput());
    // A bare % in a spreadsheet format would show 1.5 as 150.000 %, hence the quotes around it,
    // written as &quot; in XML.
    EXPECT_TRUE(styles.contains("formatCode=\"0.000&quot; %&quot;\"")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("formatCode=\"dd.mm.yyyy\""));
}

} // namespace
