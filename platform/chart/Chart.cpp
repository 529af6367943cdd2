/*
 * Turns a Model into a Qt chart inside a widget. The view keeps its own copy of the model, and
 * draw builds a whole new chart from it, at construction and after every setModel, instead of
 * changing the old one. The kind of the first series decides how all of them are drawn: pies, bars
 * or, for any other kind, lines.
 */
#include "platform/chart/Chart.h"
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace chart {

QString markText(double v) {
    QString t = QString::number(v, 'f', 3);
    // The test for a point stops the cutting once the fraction is gone, so 100.000 ends as "100"
    // and not "1"; 12.500 gives "12.5".
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    // A small negative value such as -0.0001 is cut down to "-0" and shown as "0".
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

View::View(QWidget* parent, const QString& name) : QWidget(parent), m_view(new QChartView(this)) {
    if (!name.isEmpty()) setObjectName(name);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
    m_view->setRenderHint(QPainter::Antialiasing);
    draw();
}

void View::setModel(const Model& m) {
    m_model = m;
    draw();
}

void View::draw() {
    auto* c = new QChart;
    c->setTitle(m_model.title.join(QLatin1Char('\n')));
    QFont f = c->titleFont();
    f.setBold(true);
    c->setTitleFont(f);
    c->legend()->setVisible(m_model.legend);
    const bool pie = !m_model.series.empty() && m_model.series.front().kind == SeriesKind::Pie;
    // Labels of all series, without repeats, in the order they first appear; bar values and the
    // category axis both follow this list.
    QStringList labels;
    for (const Series& s : m_model.series)
        for (const Point& p : s.points)
            if (!labels.contains(p.label)) labels << p.label;
    if (pie) {
        const int n = int(m_model.series.size());
        for (int i = 0; i < n; ++i) {
            const Series& s = m_model.series[size_t(i)];
            auto* ps = new QPieSeries;
            ps->setName(s.title);
            // The pies share the width evenly: two get a size of 0.45 and centres at 0.25 and
            // 0.75.
            ps->setPieSize(0.9 / n);
            ps->setHorizontalPosition((i + 0.5) / n);
            for (const Point& p : s.points) {
                // A slice cannot be negative, so -5 is drawn as 0, while its label still shows -5.
                QPieSlice* sl = ps->append(p.label, qMax(0.0, p.y));
                sl->setColor(p.colour);
                sl->setLabelVisible(s.marks);
                sl->setLabel(p.label + QLatin1Char(' ') + markText(p.y));
            }
            c->addSeries(ps);
        }
    } else if (!m_model.series.empty() && m_model.series.front().kind == SeriesKind::Bar) {
        auto* bs = new QBarSeries;
        for (const Series& s : m_model.series) {
            auto* set = new QBarSet(s.title);
            set->setColor(s.colour.isValid() ? s.colour : (s.points.empty() ? QColor() : s.points.front().colour));
            // One value per label in axis order, so the nth bar stands over the nth label. A label
            // this series lacks gives 0, and of repeated labels the last point counts.
            for (const QString& l : labels) {
                double y = 0;
                for (const Point& p : s.points)
                    if (p.label == l) y = p.y;
                *set << y;
            }
            bs->append(set);
        }
        // Value labels belong to the whole bar series, so the first series' marks flag decides for
        // all.
        bs->setLabelsVisible(!m_model.series.empty() && m_model.series.front().marks);
        bs->setLabelsFormat(QStringLiteral("@value"));
        c->addSeries(bs);
        auto* ax = new QBarCategoryAxis;
        ax->append(labels);
        // Series and axis must both be in the chart before they are attached to each other.
        c->addAxis(ax, Qt::AlignBottom);
        bs->attachAxis(ax);
        auto* ay = new QValueAxis;
        c->addAxis(ay, Qt::AlignLeft);
        bs->attachAxis(ay);
    } else {
        // A model without series also comes here and shows empty axes. Points are placed by their
        // x, and categories sit at 0, 1, 2, so x = 1 stands over the second label.
        auto* ax = new QBarCategoryAxis;
        ax->append(labels);
        auto* ay = new QValueAxis;
        c->addAxis(ax, Qt::AlignBottom);
        c->addAxis(ay, Qt::AlignLeft);
        // Starting at 0 keeps the zero line within the range, also when all values lie above or
        // below it.
        double lo = 0, hi = 0;
        for (const Series& s : m_model.series) {
            auto* ls = new QLineSeries;
            ls->setName(s.title);
            QPen pen(s.colour.isValid() ? s.colour : (s.points.empty() ? QColor(Qt::darkBlue) : s.points.front().colour));
            pen.setWidth(s.penWidth);
            ls->setPen(pen);
            for (const Point& p : s.points) {
                ls->append(p.x, p.y);
                lo = qMin(lo, p.y);
                hi = qMax(hi, p.y);
            }
            ls->setPointLabelsVisible(s.marks);
            ls->setPointLabelsFormat(QStringLiteral("@yPoint"));
            c->addSeries(ls);
            ls->attachAxis(ax);
            ls->attachAxis(ay);
        }
        // When no value is above 0 and none below, the range would have no height, so it becomes 0
        // to 1.
        ay->setRange(lo, hi > lo ? hi : lo + 1);
    }
    // setChart takes ownership of the new chart and hands the previous one back to the caller, so
    // it is deleted here, after the swap.
    QChart* old = m_view->chart();
    m_view->setChart(c);
    delete old;
}

} // namespace chart
