#pragma once
#include "platform/report/Report.h"

#include "tests/testlib/QtPrint.h"

#include <QStringList>

namespace reptest {

inline QDateTime fixedNow() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 20, 11));
}

// "p1: PageHeader Title ColumnHeader Detail ... | p2: ..." by band names.
inline QString bandSequence(const rep::Document& doc) {
    QStringList pages;
    int n = 0;
    for (const rep::Page& p : doc.pages) {
        QStringList names;
        for (const rep::PlacedBand& b : p.bands)
            names << b.name;
        pages << QStringLiteral("p%1: %2").arg(++n).arg(names.join(QLatin1Char(' ')));
    }
    return pages.join(QStringLiteral(" | "));
}

// Every printed text of an element, in page order.
inline QStringList textsOf(const rep::Document& doc, const QString& element) {
    QStringList out;
    for (const rep::Page& p : doc.pages)
        for (const rep::PlacedBand& b : p.bands)
            for (const rep::Item& it : b.items)
                if (it.element == element) out << it.text;
    return out;
}

// A small sales table: group, name, quantity, amount.
inline void fillSales(rep::MemRows& rows) {
    rows.setFields(
        {QStringLiteral("GRUPA"), QStringLiteral("NOS"), QStringLiteral("DAUDZ"), QStringLiteral("SUMMA")});
    rows.append({QStringLiteral("A"), QStringLiteral("Ābols"), 2, 1.5});
    rows.append({QStringLiteral("A"), QStringLiteral("Bumbieris"), 1, 2.25});
    rows.append({QStringLiteral("B"), QStringLiteral("Ķirsis"), 3, 10.0});
    rows.append({QStringLiteral("C"), QStringLiteral("Груша"), 1, 0.333});
    rows.append({QStringLiteral("C"), QStringLiteral("Žāvēts"), 4, 1.0});
}

} // namespace reptest
