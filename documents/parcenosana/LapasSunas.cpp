/*
 * Reads cells of a sheet row by column number and turns them into text or numbers, with an empty
 * result for whatever doesn't fit.
 */
#include "documents/parcenosana/LapasSunas.h"
#include <QDate>
#include <QDateTime>
#include <cmath>

// Columns count from 1; one outside the row gives an invalid value.
QVariant LapasSuna(const QVector<QVariant>& rinda, int n) {
    return n > 0 && n <= rinda.size() ? rinda.at(n - 1) : QVariant();
}

QString SunasTeksts(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Whole numbers lose their decimals and exponent: 1200000.0 becomes "1200000".
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    default:
        return v.isValid() ? v.toString().trimmed() : QString();
    }
}

std::optional<double> SunasSkaitlis(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    bool ok = false;
    // Text with a decimal comma is accepted: "1,5" gives 1.5.
    const double d = SunasTeksts(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}
