#pragma once
// The sort mark of an analysis window's grid as drawn: the corner of a column's title where the mark
// goes, and that corner as it looks without any mark.
#include "platform/ui/Grid.h"
#include "reports/ramis/AnalizesFiltrs.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <utility>

namespace testlib {

inline QImage kartosanasZime(ui::Grid& g, const char* lauks) {
    for (int i = 0; i < g.columnCount(); ++i)
        if (g.columnField(i) == QLatin1String(lauks)) {
            const int l = g.header()->logicalIndex(i);
            const QRect vieta = KartosanasZimesVieta(QRect(g.header()->sectionViewportPosition(l), 0,
                                                           g.header()->sectionSize(l), g.header()->height()));
            return g.header()->viewport()->grab(vieta).toImage();
        }
    ADD_FAILURE() << "no column " << lauks;
    return {};
}

inline QImage bezKartosanasZimes(ui::Grid& g, const char* lauks) {
    auto zimet = std::exchange(g.header()->drawTitleCell, {});
    const QImage i = kartosanasZime(g, lauks);
    g.header()->drawTitleCell = std::move(zimet);
    return i;
}

} // namespace testlib
