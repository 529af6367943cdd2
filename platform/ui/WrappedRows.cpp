#include "platform/ui/WrappedRows.h"
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The style's own wrapping breaks only at words: a word wider than the list made the row wider than the
// list, cut at its right side. This one breaks a word that does not fit where it must.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QListView* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const int width = textWidth(o);
        return {width + 2 * margin(o), int(std::ceil(layOut(o.text, o.font, width, nullptr))) + 2};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        p->save();
        p->setPen(
            o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = o.rect.adjusted(margin(o), 1, -margin(o), -1);
        QTextLayout lay(text, o.font);
        layOut(text, o.font, r.width(), &lay);
        lay.draw(p, r.topLeft());
        p->restore();
    }

private:
    static int margin(const QStyleOptionViewItem& o) {
        const QWidget* w = o.widget;
        return (w ? w->style() : QApplication::style())
                   ->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) +
               1;
    }
    int textWidth(const QStyleOptionViewItem& o) const {
        return std::max(20, m_list->viewport()->width() - 2 * margin(o));
    }
    // The text's height wrapped to `width`; laid out into `into` when given.
    static double layOut(const QString& text, const QFont& font, int width, QTextLayout* into) {
        return wrappedSize(text, font, width, into).height();
    }
    QListView* m_list;
};

} // namespace

QSizeF wrappedSize(const QString& text, const QFont& font, int width, QTextLayout* into) {
    QTextLayout own(text, font);
    QTextLayout& lay = into ? *into : own;
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lay.setTextOption(opt);
    lay.beginLayout();
    double y = 0, widest = 0;
    for (QTextLine l = lay.createLine(); l.isValid(); l = lay.createLine()) {
        l.setLineWidth(width);
        l.setPosition(QPointF(0, y));
        y += l.height();
        widest = std::max(widest, double(l.naturalTextWidth()));
    }
    lay.endLayout();
    return {widest, y};
}

void wrapRows(QListView* list) {
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // the room stays the same from the first line on, so rows laid out before the list filled keep to it
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(false);
    list->setItemDelegate(new WrappingDelegate(list));
}

} // namespace ui
