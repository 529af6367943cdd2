/*
 * Reads the same workbook in two formats and compares each cell, type and value, with one CSV of
 * expected values. Both sides become maps from a sheet and address such as "Dati!B7" to a text
 * with a type prefix, and the maps are compared in both directions, so a missing cell fails as
 * well as an unexpected one.
 */
#include "platform/office/SheetReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QTime>
#include <gtest/gtest.h>

using namespace office;

namespace {

// "Dati!B7" -> expected typed value ("n:2.5", "d:2100-03-01", "s:text", ...), from the CSV the
// fixture workbooks were made with.
QMap<QString, QString> expectedCells() {
    QFile f(QStringLiteral(OFFICE_FIXTURES "/sheets-expected.csv"));
    // A function that returns a value cannot use ASSERT, so a failed open is only recorded here
    // and leaves the map empty, which the test then stops on.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<QString, QString> cells;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Starts at 1 to pass over the CSV's heading line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty()) continue;
        // Only the first two commas split the line, so a value may hold commas: Dati,B7,n:2.5
        // gives the key "Dati!B7" and the value "n:2.5". A value must not hold a line break, as
        // the file is split into lines first.
        const qsizetype a = line.indexOf(QLatin1Char(',')), b = line.indexOf(QLatin1Char(','), a + 1);
        QString value = line.mid(b + 1);
        if (value.startsWith(QLatin1Char('"'))) value = value.mid(1, value.size() - 2).replace("\"\"", "\"");
        cells.insert(line.left(a) + QLatin1Char('!') + line.mid(a + 1, b - a - 1), value);
    }
    return cells;
}

// The prefix keeps types apart, so the number 1 and the text "1" differ. Twelve significant digits
// hide rounding noise in the last places.
QString typed(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
        return QStringLiteral("n:") + QString::number(v.toDouble(), 'g', 12);
    case QMetaType::QDate:
        return QStringLiteral("d:") + v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return QStringLiteral("dt:") + v.toDateTime().toString(Qt::ISODate);
    case QMetaType::QTime:
        return QStringLiteral("t:") + v.toTime().toString(Qt::ISODate);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("b:true") : QStringLiteral("b:false");
    case QMetaType::QString:
        return QStringLiteral("s:") + v.toString();
    default:
        return QStringLiteral("?:") + v.toString();
    }
}

// Puts an expected number through the same formatting as typed, so "n:2.50" in the CSV equals a
// cell read as 2.5.
QString canonical(const QString& expected) {
    if (!expected.startsWith(QLatin1String("n:"))) return expected;
    return QStringLiteral("n:") + QString::number(expected.mid(2).toDouble(), 'g', 12);
}

class SheetFixtures : public ::testing::TestWithParam<const char*> {};

TEST_P(SheetFixtures, EveryCellAsTheSpreadsheetProgramWroteIt) {
    QVector<SheetTable> sheets;
    QString err;
    ASSERT_TRUE(SheetReader::read(QStringLiteral(OFFICE_FIXTURES "/sheets.") + QLatin1String(GetParam()),
                                  sheets, &err))
        << err.toStdString();
    ASSERT_EQ(sheets.size(), 2);
    QMap<QString, QString> got;
    for (const SheetTable& t : sheets) {
        // Titles are no longer among the rows, so they are put back as texts in row 1. The letter
        // arithmetic holds for columns A to Z.
        for (qsizetype c = 0; c < t.fieldNames.size(); ++c)
            got.insert(QStringLiteral("%1!%2%3").arg(t.name).arg(QChar(char16_t(u'A' + c))).arg(1),
                       QStringLiteral("s:") + t.fieldNames[c]);
        // Record 0 is sheet row 2, below the title and counted from 1, hence r + 2.
        for (qsizetype r = 0; r < t.rows.size(); ++r) {
            ASSERT_EQ(t.rows[r].size(), t.fieldNames.size());
            for (qsizetype c = 0; c < t.rows[r].size(); ++c)
                if (t.rows[r][c].isValid())
                    got.insert(
                        QStringLiteral("%1!%2%3").arg(t.name).arg(QChar(char16_t(u'A' + c))).arg(r + 2),
                        typed(t.rows[r][c]));
        }
    }
    QMap<QString, QString> want = expectedCells();
    ASSERT_FALSE(want.isEmpty());
    // A cell that was not read gives an empty text here and so differs from its prefixed
    // expectation.
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(got.value(it.key()).left(200).toStdString(), canonical(it.value()).left(200).toStdString())
            << it.key().toStdString();
    for (auto it = got.begin(); it != got.end(); ++it)
        EXPECT_TRUE(want.contains(it.key()))
            << "unexpected " << it.key().toStdString() << " = " << it.value().left(80).toStdString();
    // The gap row stays a row of its own.
    EXPECT_EQ(sheets[1].rows.size(), 3);
}

// Each parameter is the extension of the fixture file, so both formats answer to the same
// expectations.
INSTANTIATE_TEST_SUITE_P(Formats, SheetFixtures, ::testing::Values("xls", "xlsx"));

} // namespace
