#pragma once
#include "platform/ui/WrappedRows.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QStringList>
#include <QStyle>
#include <cmath>

namespace testlib {

// The rows of a list that do not show whole: a row wider than the list's room, or one whose text, wrapped
// as the list wraps it (at words, else anywhere), needs more lines than its row has. Each as "row N: text
// (needs W×H, has W×H)"; a wrapped row's need is its widest line and its lines' height. Call with the list
// shown at its window's size, as clippedTexts.
inline QStringList clippedListRows(QListView* list) {
    QStringList out;
    if (!list || !list->model()) return out;
    const int room = list->viewport()->width();
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex i = list->model()->index(r, 0);
        const QString text = i.data(Qt::DisplayRole).toString();
        const QRect vr = list->visualRect(i);
        // the delegate's text margin on each side
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int width = vr.width() - 2 * margin;
        int needW = list->fontMetrics().horizontalAdvance(text), needH = list->fontMetrics().height();
        if (list->wordWrap()) {
            const QSizeF s = ui::wrappedSize(text, list->font(), width);
            needW = int(std::ceil(s.width()));
            needH = int(std::ceil(s.height()));
        }
        const bool wide = vr.left() < 0 || vr.left() + 2 * margin + needW > room;
        if (wide || needH > vr.height())
            out << QStringLiteral("row %1: %2 (needs %3x%4, has %5x%6)")
                       .arg(r)
                       .arg(text.left(60))
                       .arg(needW)
                       .arg(needH)
                       .arg(std::min(room, vr.width()))
                       .arg(vr.height());
    }
    return out;
}

} // namespace testlib
