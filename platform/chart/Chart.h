#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QChartView;

namespace chart {

enum class SeriesKind { Bar, Pie, Line, FastLine };

struct Point {
    double x = 0;
    double y = 0;
    QString label;
    QColor colour;
};

struct Series {
    SeriesKind kind = SeriesKind::Bar;
    QString title;
    QColor colour;
    bool marks = true; // each point's value shown beside it
    int penWidth = 1;
    std::vector<Point> points;
};

// What a chart shows: title lines, a legend of series, a three-dimensional look and the series.
// Built without a window, so what a chart will draw can be read and compared.
struct Model {
    QStringList title;
    bool legend = false;
    bool view3D = true;
    std::vector<Series> series{Series{}};
};

// Draws a model over Qt Charts: bars side by side per label, one pie per series, lines over the
// points' order; the labels along the X axis, the marks as value labels in "##0.###".
class View : public QWidget {
public:
    explicit View(QWidget* parent = nullptr, const QString& name = {});
    void setModel(const Model& m);
    const Model& model() const { return m_model; }

private:
    void draw();
    Model m_model;
    QChartView* m_view;
};

// A value as a mark shows it: up to three decimals, no trailing zeros.
QString markText(double v);

} // namespace chart
