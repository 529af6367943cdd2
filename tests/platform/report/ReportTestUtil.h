/*
 * Gives the report tests a clock that stands still, a one-line picture of the bands placed on each
 * page, and a small table of sales rows.
 */
#pragma once
#include "platform/report/Report.h"

#include "tests/testlib/QtPrint.h"
#include "tests/testlib/ReportTexts.h"

#include <QStringList>

namespace reptest {
using ::textsOf;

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
        // Pages count from 1. The names are filled in last, so a % mark in a band name is not
        // taken for a placeholder.
        pages << QStringLiteral("p%1: %2").arg(++n).arg(names.join(QLatin1Char(' ')));
    }
    return pages.join(QStringLiteral(" | "));
}

// A small sales table: group, name, quantity, amount.
inline void fillSales(rep::MemRows& rows) {
    rows.setFields(
        {QStringLiteral("GRUPA"), QStringLiteral("NOS"), QStringLiteral("DAUDZ"), QStringLiteral("SUMMA")});
    // Rows are in group order, as group breaks need. SUMMA comes to 3.75 for A, 10 for B and 1.333
    // for C, 15.083 in all.
    rows.append({QStringLiteral("A"), QStringLiteral("Ābols"), 2, 1.5});
    rows.append({QStringLiteral("A"), QStringLiteral("Bumbieris"), 1, 2.25});
    rows.append({QStringLiteral("B"), QStringLiteral("Ķirsis"), 3, 10.0});
    rows.append({QStringLiteral("C"), QStringLiteral("Груша"), 1, 0.333});
    rows.append({QStringLiteral("C"), QStringLiteral("Žāvēts"), 4, 1.0});
}

} // namespace reptest
