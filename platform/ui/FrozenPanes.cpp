/*
 * Lays three extra views over a table so that its first rows and columns stay in sight while the
 * rest scrolls. One helper object per table, found again by its object name, does the work: each
 * call gives it the counts, and it shares the table's model and selection with the views, copies
 * the section sizes and hides the cells a view must not show. After that, signals of the table's
 * headers and scroll bars and events of its viewport keep sizes, offsets and places in step.
 */
#include "platform/ui/FrozenPanes.h"
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

namespace ui {
namespace {

// The overlays of one table; lives as the table's child and lays the panes out on every resize.
class FrozenPanes : public QObject {
public:
    FrozenPanes(QTableView* t) : QObject(t), m_t(t) {
        setObjectName(QStringLiteral("ui_frozenPanes"));
        // In the order of the enum Top, Left, Corner, as the loop takes a pane's name by its place
        // in m_panes.
        const char* vardi[3] = {"ui_frozenTop", "ui_frozenLeft", "ui_frozenCorner"};
        for (QTableView*& v : m_panes) {
            v = new QTableView(t);
            v->setObjectName(QLatin1String(vardi[&v - m_panes]));
            v->setFocusPolicy(Qt::NoFocus);
            v->horizontalHeader()->hide();
            v->verticalHeader()->hide();
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setFrameShape(QFrame::NoFrame);
            v->setEditTriggers(QAbstractItemView::NoEditTriggers);
            v->setWordWrap(t->wordWrap());
            v->setItemDelegate(t->itemDelegate());
        }
        // the bands follow the table's scrolling along their free direction
        connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, m_panes[Top]->horizontalScrollBar(),
                &QScrollBar::setValue);
        connect(t->verticalScrollBar(), &QScrollBar::valueChanged, m_panes[Left]->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(t->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int w) {
            for (QTableView* v : m_panes)
                v->setColumnWidth(i, w);
            layout();
        });
        connect(t->verticalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int h) {
            for (QTableView* v : m_panes)
                v->setRowHeight(i, h);
            layout();
        });
        // the viewport moves when headers or scroll bars come and go, which the table settles late
        t->viewport()->installEventFilter(this);
        connect(t->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { layout(); });
        connect(t->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { layout(); });
    }

    void set(int rows, int columns) {
        m_rows = rows;
        m_columns = columns;
        for (QTableView* v : m_panes) {
            // setModel gives a view a new selection model of its own, so the table's is put back
            // straight after it; without that a click on a pane would select nothing in the table.
            if (v->model() != m_t->model()) {
                v->setModel(m_t->model());
                v->setSelectionModel(m_t->selectionModel());
            }
            v->setSelectionBehavior(m_t->selectionBehavior());
            v->setSelectionMode(m_t->selectionMode());
        }
        const int nr = m_t->model() ? m_t->model()->rowCount() : 0;
        const int nc = m_t->model() ? m_t->model()->columnCount() : 0;
        for (int k = 0; k < nc; ++k)
            for (QTableView* v : m_panes)
                v->setColumnWidth(k, m_t->columnWidth(k));
        for (int r = 0; r < nr; ++r)
            for (QTableView* v : m_panes)
                v->setRowHeight(r, m_t->rowHeight(r));
        // each pane shows only its own cells
        for (int r = 0; r < nr; ++r) {
            // With rows = 2 and columns = 1 the top pane keeps rows 0 and 1 of every column, the
            // left pane column 0 of every row, and the corner the two cells where they cross.
            m_panes[Top]->setRowHidden(r, r >= rows);
            m_panes[Corner]->setRowHidden(r, r >= rows);
            m_panes[Left]->setRowHidden(r, false);
        }
        for (int k = 0; k < nc; ++k) {
            m_panes[Left]->setColumnHidden(k, k >= columns);
            m_panes[Corner]->setColumnHidden(k, k >= columns);
            m_panes[Top]->setColumnHidden(k, false);
        }
        layout();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Only watches: the base returns false, so the viewport still handles the event itself.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) layout();
        return QObject::eventFilter(o, e);
    }

private:
    enum { Top, Left, Corner };

    void layout() {
        // Cut to the model's present shape, so asking for 3 rows of a model with 2 measures 2.
        const int nr = m_t->model() ? qMin(m_rows, m_t->model()->rowCount()) : 0;
        const int nc = m_t->model() ? qMin(m_columns, m_t->model()->columnCount()) : 0;
        int h = 0, w = 0;
        for (int r = 0; r < nr; ++r)
            h += m_t->rowHeight(r);
        for (int k = 0; k < nc; ++k)
            w += m_t->columnWidth(k);
        const QRect vp = m_t->viewport()->geometry();
        m_panes[Top]->setGeometry(vp.x(), vp.y(), vp.width(), h);
        m_panes[Left]->setGeometry(vp.x(), vp.y(), w, vp.height());
        m_panes[Corner]->setGeometry(vp.x(), vp.y(), w, h);
        m_panes[Top]->setVisible(h > 0);
        m_panes[Left]->setVisible(w > 0);
        m_panes[Corner]->setVisible(h > 0 && w > 0);
        // Set again after the geometry: a scroll bar clamps its value to its range, and the range
        // depends on the pane's size.
        m_panes[Top]->horizontalScrollBar()->setValue(m_t->horizontalScrollBar()->value());
        m_panes[Left]->verticalScrollBar()->setValue(m_t->verticalScrollBar()->value());
        // The corner is raised last because both bands cover the same cells there and would scroll
        // over it.
        m_panes[Left]->raise();
        m_panes[Top]->raise();
        m_panes[Corner]->raise();
    }

    QTableView* m_t;
    QTableView* m_panes[3] = {};
    int m_rows = 0, m_columns = 0;
};

} // namespace

void freezePanes(QTableView* table, int rows, int columns) {
    // The cast rests on the name alone, so no other direct child of a table may carry it. Calling
    // with 0 rows and 0 columns hides the panes but keeps them for the next call.
    auto* p = table->findChild<QObject*>(QStringLiteral("ui_frozenPanes"), Qt::FindDirectChildrenOnly);
    auto* panes = static_cast<FrozenPanes*>(p);
    if (!panes) panes = new FrozenPanes(table);
    panes->set(rows, columns);
}

} // namespace ui
