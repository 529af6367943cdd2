/*
 * Turns raw spreadsheet cells into typed tables. The format functions sort number formats into
 * date, time or plain number, and serialValue turns a serial number into the matching Qt value.
 * Once a sheet's cells are gathered, toTable or toTableByPosition sorts them, measures the table,
 * refuses it past MaxCells and only then allocates the rows. Both empty the RawSheet on success,
 * so a sheet can be turned into a table once.
 */
#include "platform/office/SheetCells.h"
#include "platform/core/NumberFormat.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace office::sheetcells {

// Gathers the format letters of the first section in s, then looks at which occur: "[Red]0.00"
// leaves "0.00", a number; "dd.mm.yyyy hh:mm" has a d, so it is a date although it shows a time as
// well; "[h]:mm" becomes "h:mm", a time.
NumberKind kindOfFormatCode(const QString& code) {
    // Only the first section (positive numbers) decides; quoted text, escapes and [colour] or
    // [$-locale] brackets are not format letters, but [h], [mm], [ss] (elapsed time) are.
    QString s;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char(';')) {
            break;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = code.indexOf(QLatin1Char(']'), i);
            if (end < 0) break;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // The bracket is noted as h even for [mm], whose m alone would read as a month.
            if (!inner.isEmpty() && std::all_of(inner.begin(), inner.end(), [](QChar x) {
                    return x == QLatin1Char('h') || x == QLatin1Char('m') || x == QLatin1Char('s');
                }))
                s += QLatin1Char('h');
            i = end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else {
            s += c.toLower();
        }
    }
    const bool date = s.contains(QLatin1Char('d')) || s.contains(QLatin1Char('y'));
    const bool time = s.contains(QLatin1Char('h')) || s.contains(QLatin1Char('s'));
    if (date) return NumberKind::Date;
    if (time) return NumberKind::Time;
    // "mmm yyyy" without a year is still a month; "mm:ss" was caught above.
    return s.contains(QLatin1Char('m')) ? NumberKind::Date : NumberKind::Number;
}

NumberKind kindOfBuiltinFormat(int id) {
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return NumberKind::Time;
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    return NumberKind::Number;
}

// Splits a serial number into whole days since the system's start and a fraction of a day in
// milliseconds. 45000.5 in the 1900 system gives 45000 days after 30.12.1899 and 43200000 ms:
// 15.03.2023 12:00.
QVariant serialValue(double serial, NumberKind kind, bool date1904) {
    constexpr qint64 msPerDay = 86400000;
    if (kind == NumberKind::Number || !std::isfinite(serial)) return serial;
    if (serial < 0) {
        // Office suites other than the one that set the 1900 system count back from 30.12.1899
        // (01.01.1904) for older dates; 01.01.0001 is the first day a date holds.
        const QDate start = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        const double firstDay = double(QDate(1, 1, 1).daysTo(start));
        if (kind != NumberKind::Date || serial < -firstDay) return serial;
        // floor keeps the time of day positive: -0.25 gives day -1 and 0.75 of a day, so
        // 29.12.1899 18:00.
        const double whole = std::floor(serial);
        const qint64 ms = std::llround((serial - whole) * double(msPerDay));
        const QDate date = start.addDays(qint64(whole) + (ms >= msPerDay ? 1 : 0));
        if (ms == 0 || ms >= msPerDay) return date;
        return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
    }
    if (kind == NumberKind::Time && serial < 1) {
        // A fraction just under 1 can round to a full day, which QTime cannot hold, so it stays at
        // 23:59:59.999.
        const qint64 ms = std::min(std::llround(serial * double(msPerDay)), msPerDay - 1);
        return QTime::fromMSecsSinceStartOfDay(int(ms));
    }
    // The last day is 31.12.9999 in both date systems.
    const double lastDay = date1904 ? 2957003 : 2958465;
    double whole = std::floor(serial);
    // Tested before the cast, since a double too large for qint64 has no defined conversion.
    if (whole > lastDay) return serial;
    auto days = qint64(whole);
    qint64 ms = std::llround((serial - whole) * double(msPerDay));
    // Rounding can complete the day; the carry may also step past the last day, so that is tested
    // again.
    if (ms >= msPerDay) {
        ++days;
        ms -= msPerDay;
        if (double(days) > lastDay) return serial;
    }
    // Day 59 is 28.02.1900 counted from 31.12.1899, and day 61 is 01.03.1900 counted from
    // 30.12.1899: the start moves by one to make up for day 60, which the calendar does not have.
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(days);
    else if (days >= 1 && days < 60) // before the 29.02.1900 that the 1900 system counts
        date = QDate(1899, 12, 31).addDays(days);
    else
        return serial; // day 0 ("00.01.1900") and day 60 are no dates
    if (ms == 0) return date;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// The caller passes the same `found`, false at first, for the sheets of one file: with an empty
// `only` the first sheet sets it and the later ones are turned away.
bool sheetWanted(const QString& name, const QString& only, bool& found) {
    if (!only.isNull() && !(only.isEmpty() ? !found : name.compare(only, Qt::CaseInsensitive) == 0))
        return false;
    found = true;
    return true;
}

QString cellName(int row, int col) {
    QString letters;
    // Letters count from 1 without a zero digit, hence the c - 1: column 26 starts as 27 and gives
    // A, then 1 gives A again, so "AA".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

namespace {
// Empty texts count as no value; 0 and false do count.
bool hasValue(const QVariant& v) {
    if (!v.isValid()) return false;
    return v.typeId() != QMetaType::QString || !v.toString().isEmpty();
}

// Sorts the cells by row and column; the last of several cells at one place wins.
void sortCells(QVector<Cell>& cells) {
    // Stable, so cells at one place keep their reading order and the loop below can let the last
    // one win.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    qsizetype kept = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (kept > 0 && cells[kept - 1].row == cells[i].row && cells[kept - 1].col == cells[i].col)
            cells[kept - 1] = std::move(cells[i]);
        else
            cells[kept++] = std::move(cells[i]);
    }
    cells.resize(kept);
}

QString tooManyCells(qsizetype filledRows, qsizetype width) {
    return QStringLiteral("lapā ir vairāk nekā %1 šūnu (%2 rindas × %3 kolonnas)")
        .arg(MaxCells)
        .arg(filledRows)
        .arg(width);
}

// A value of a column that also holds texts, as text.
QString asText(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
        return core::shortestText(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default:
        return v.toString();
    }
}
} // namespace

QString toTable(RawSheet& raw, QString& name, QStringList& fieldNames, QVector<QVector<QVariant>>& rows) {
    name = raw.name;
    fieldNames.clear();
    rows.clear();
    auto& cells = raw.cells;
    sortCells(cells);

    qsizetype i = 0;
    // The sort puts row 0 first. A column without a title before a titled one gets an empty name:
    // titles in A and C give three names, the middle one empty.
    for (; i < cells.size() && cells[i].row == 0; ++i) {
        if (!hasValue(cells[i].value)) continue;
        while (fieldNames.size() < cells[i].col)
            fieldNames.append(QString());
        fieldNames.append(cells[i].value.toString());
    }
    const auto width = fieldNames.size();
    int lastRow = 0;
    qsizetype filledRows = 0;
    for (qsizetype j = i; j < cells.size(); ++j) {
        const Cell& c = cells[j];
        if (!hasValue(c.value)) continue;
        if (c.col >= width || fieldNames[c.col].isEmpty())
            return QStringLiteral("šūnā %1 ir vērtība, bet kolonnai nav nosaukuma pirmajā rindā")
                .arg(cellName(c.row, c.col));
        if (c.row != lastRow) ++filledRows;
        lastRow = c.row;
    }
    // Gap rows are left out of the count because they share one row of memory; double keeps the
    // product from overflowing.
    if (filledRows > 0 && double(filledRows) * double(width) > double(MaxCells))
        return tooManyCells(filledRows, width);
    // Rows without a value share one empty row, so gaps cost no memory.
    const QVector<QVariant> empty(width);
    // Row 0 held the titles, so 0-based row 5 lands in rows[4] and lastRow is the record count.
    rows.fill(empty, lastRow);
    for (; i < cells.size(); ++i) {
        Cell& c = cells[i];
        if (!hasValue(c.value)) continue;
        rows[c.row - 1][c.col] = std::move(c.value);
    }
    cells.clear();
    cells.squeeze();
    return QString();
}

QString toTableByPosition(RawSheet& raw, QString& name, QStringList& fieldNames,
                          QVector<QVector<QVariant>>& rows) {
    name = raw.name;
    fieldNames.clear();
    rows.clear();
    auto& cells = raw.cells;
    sortCells(cells);
    // Starts at -1 so that row 0 counts as filled and a sheet without values ends with lastRow + 1
    // = 0 records.
    int width = 0, lastRow = -1;
    qsizetype filledRows = 0;
    for (const Cell& c : cells) {
        if (!hasValue(c.value)) continue;
        width = std::max(width, c.col + 1);
        if (c.row != lastRow) ++filledRows;
        lastRow = c.row;
    }
    if (filledRows > 0 && double(filledRows) * double(width) > double(MaxCells))
        return tooManyCells(filledRows, width);
    // which columns hold texts beside other values
    QVector<char> texts(width, 0), others(width, 0);
    for (const Cell& c : cells) {
        if (!hasValue(c.value)) continue;
        (c.value.typeId() == QMetaType::QString ? texts : others)[c.col] = 1;
    }
    for (int i = 0; i < width; ++i)
        fieldNames.append(QStringLiteral("F%1").arg(i + 1));
    const QVector<QVariant> empty(width);
    rows.fill(empty, lastRow + 1);
    for (Cell& c : cells) {
        if (!hasValue(c.value)) continue;
        // The column kinds come from the pass above, made before the first value is moved out: 12
        // beside "12a" becomes the text "12", while a column of numbers alone keeps its doubles.
        rows[c.row][c.col] = texts[c.col] && others[c.col] ? QVariant(asText(c.value)) : std::move(c.value);
    }
    cells.clear();
    cells.squeeze();
    return QString();
}

} // namespace office::sheetcells
