/*
 * Splits the text by form feed, newline and tab in turn, and gives each cell a type from its first
 * character. Nothing is refused: a marked cell that does not parse stays as text, mark included,
 * so "#7" becomes 7.0 and "#x" stays "#x".
 */
#include "tests/fuzz/SheetText.h"
#include <QDate>
#include <QStringList>
#include <cmath>

namespace fuzz {

namespace {
QVariant cell(const QString& t) {
    if (t.isEmpty()) return {};
    if (t.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const double d = t.mid(1).toDouble(&ok);
        if (ok && std::isfinite(d)) return d; // a workbook holds no NaN or infinity
    }
    if (t.startsWith(QLatin1Char('@'))) {
        const QDate d = QDate::fromString(t.mid(1), Qt::ISODate);
        if (d.isValid()) return d;
    }
    if (t == QLatin1String("!")) return true;
    return t;
}
} // namespace

QVector<office::SheetTable> sheetsFromText(const QByteArray& data) {
    QVector<office::SheetTable> sheets;
    for (const QString& sheet : QString::fromUtf8(data).split(QLatin1Char('\f'))) {
        const QStringList lines = sheet.split(QLatin1Char('\n'));
        office::SheetTable t;
        t.name = lines.value(0).trimmed();
        if (lines.size() > 1) t.fieldNames = lines.at(1).split(QLatin1Char('\t'));
        for (int i = 2; i < lines.size(); ++i) {
            QVector<QVariant> r;
            // Rows are not fitted to the header's width. A newline at the end of a sheet adds a
            // row with one missing cell.
            for (const QString& s : lines.at(i).split(QLatin1Char('\t')))
                r << cell(s);
            t.rows << r;
        }
        sheets << t;
    }
    return sheets;
}

} // namespace fuzz
