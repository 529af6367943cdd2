#pragma once
#include "platform/db/DataSetModel.h"
#include "platform/ui/Translatable.h"
#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace ui {

// One column of a grid as the window designs it.
struct ColumnSpec {
    QString field;
    QString title; // empty: the field name
    int width = 0; // pixels; 0 keeps the default
    int align = 0; // Qt::Alignment; 0: numbers right, the rest left
    QString mask;  // display mask; empty: the data set's own
    bool visible = true;
    qint64 key = 0; // the window's own number for a column it works out (setShownValue)
};

// The lines a column title takes in a column of `width`, broken at blanks: each
// blank separates (two blanks give an empty word); a word goes onto the current
// line after a blank while that fits, else starts the next line; a word wider
// than the column stays whole. The last word is always tried after a blank,
// even on an empty line.
QStringList wrapTitle(const QString& caption, int width, const std::function<int(const QString&)>& textWidth);

// Title row that shows long captions on several lines. Its height is
// (text height + 2) × the most lines any visible column needs + 2, recounted
// whenever a column is resized, moved, hidden or retitled; at most five lines are drawn.
// No title is ever cut: a column is never narrower than its widest title word (wrapped
// titles) or its whole title (single-line titles), whatever width a design, a saved layout
// or a drag gives it.
class WrapHeader : public QHeaderView {
public:
    explicit WrapHeader(QWidget* parent = nullptr);
    void setWrap(bool on);
    bool wraps() const { return m_wrap; }
    int titleLines() const { return m_lines; }
    // Stores the number of lines (at least 1), then counts them again from the captions, as
    // every layout change does; so a value set by hand holds only until then.
    void setTitleLines(int lines);
    int titleHeight() const;
    // The least width that shows the column's title whole at the present font.
    int minimumTitleWidth(int logicalIndex) const;
    void recount();
    // While one lives, column changes count the title row once, when the last one ends: laying out
    // a hundred columns one by one would count every title a hundred times.
    class Batch {
    public:
        explicit Batch(WrapHeader& h) : m_h(h) { ++m_h.m_batch; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        WrapHeader& m_h;
    };
    std::function<void()> heightChanged;
    // After a wrapped title cell is drawn: the column's display position and the cell.
    std::function<void(QPainter* painter, int column, const QRect& cell)> drawTitleCell;

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* e) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void widenToTitles();
    // A text's width at the present font: a grid of a thousand columns measures the same captions
    // and words on every layout change.
    int textWidth(const QString& text) const;
    mutable QHash<QString, int> m_widths;
    bool m_wrap = false;
    bool m_widening = false;
    int m_batch = 0;
    bool m_pending = false;
    QHash<int, int> m_asked;
    int m_lines = 1;
};

class Grid;

// Paints a grid's cells. Over the grid's own model a cell's text is the model's text() itself, not a
// QVariant made of it and read back for every cell shown (a list of a million cells is painted and
// measured cell by cell); its font, alignment, text colour and shade are the model's roles as the
// standard delegate reads them (the model gives no check boxes or icons). Any other model's cells
// are the standard delegate's.
class GridCells : public QStyledItemDelegate {
public:
    explicit GridCells(Grid* grid);
    // The text a cell is painted with (null for a cell that shows none).
    QString text(const QModelIndex& index) const;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // A cell edited in place takes no more characters than its text column holds (the field events
    // say so beside it when it is full).
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    const Grid* m_grid;
};

// A read-only data grid over a data set: whole rows, one current row that
// follows the data set's row, several rows markable, per-row text colours,
// wrapped titles, a title-click hook and a layout kept under GridSetup by the
// grid's object name. Column indexes below are display positions.
class Grid : public QTableView, public ColumnTitles {
public:
    explicit Grid(QWidget* parent = nullptr, const QString& name = {});
    ~Grid() override;

    void bind(db::DataSet& ds);
    // Binds with new columns at once: a data set whose columns change with every refresh is laid
    // out once rather than first with the columns of the one before.
    void bind(db::DataSet& ds, std::vector<ColumnSpec> cols);
    db::DataSet* dataSet() const { return m_ds; }
    db::DataSetModel* dataModel() const { return m_model; }

    void setColumns(std::vector<ColumnSpec> cols);
    // The columns in display order, with their present titles, widths and visibility.
    std::vector<ColumnSpec> columns() const;
    int columnCount() const;
    QString columnField(int column) const;
    bool isColumnVisible(int column) const;
    void setColumnVisible(int column, bool visible);

    // Titles in design order, for translation; a grid with wrapped titles keeps its own.
    bool translatesColumnTitles() const override { return !m_header->wraps(); }
    QStringList columnTitles() const override;
    void setColumnTitle(int column, const QString& title) override;

    void setWrapTitles(bool on);
    WrapHeader* header() const { return m_header; }

    // Several rows markable instead of one: Ctrl+click marks or unmarks a row,
    // Shift+click or Shift+arrows mark a range, a plain click or arrow moves the
    // current row and clears the marks. The current row itself is not marked.
    void setMultiMark(bool on);
    bool multiMark() const { return m_multi; }
    std::vector<int> markedRows() const; // in row order
    std::vector<qint64> markedKeys(QStringView keyField = u"ISN") const;
    // What a command on "the chosen rows" acts on: the marked rows, else the current row alone
    // (a plain click marks nothing, so the row the user stands on is the one meant).
    std::vector<int> markedOrCurrentRows() const;
    std::vector<qint64> markedOrCurrentKeys(QStringView keyField = u"ISN") const;
    void markRow(int row, bool marked = true);
    void markAll();
    void clearMarks();

    // The text colour of a cell (nullopt: the default); asked once per row key and
    // field until the data set is read again or the row is posted.
    std::function<std::optional<QColor>(const db::DataSet&, int row, const QString& field)> textColour;
    void forgetColours() { m_colours.clear(); }
    // The text of a cell worked out when it is shown, for a column whose field the data set does not
    // hold (an invalid QVariant: empty), so a list of thousands of computed columns holds nothing per
    // cell; such a column's alignment is its spec's, else right. The cell comes with its column spec's
    // key, so the window knows what a cell shows without reading the field name; kept across binds.
    void setShownValue(db::ShownValue f);
    // A click on a column title, with the column's field.
    std::function<void(const QString& field)> titleClicked;
    // Marks the column the rows are sorted by (an empty field removes the mark).
    void showSortMark(const QString& field, bool ascending);
    // Titles in bold where `bold` says so of the column's field (the sort columns of a stored order).
    void setBoldTitles(std::function<bool(const QString& field)> bold);
    // The grid receives the focus (windows cancel a pending edit here).
    std::function<void()> entered;

    // The grids of `window` itself (not of the windows it owns), in child order. A grid declares no
    // meta-object of its own, so table views are found and the grids picked out.
    static QList<Grid*> gridsOf(QWidget* window);
    // The list of `window`: the grid it named its list while that one is visible, else its largest
    // visible grid (the first of equals), or null.
    static Grid* listOf(QWidget* window);
    // Names this grid the list of its window, for a window whose list is not its largest grid (a
    // register whose detail grid beside it is larger).
    void setWindowList();
    // Whether the grid has a row to act on: its data set is open with a current row.
    bool hasCurrentRow() const;
    // Calls `f` whenever the grid's rows or its current row may have changed (a read, a scroll, an
    // insert or removal, a new data set bound), for as long as `receiver` lives.
    void whenRowsChange(QObject* receiver, std::function<void()> f);

    // The list of a window (its largest visible grid) says in the window's status line why it
    // shows no row when its data set is open and empty: kNoRows, or kNoMatch when a condition
    // narrows its select (`filtered`, else: the select has a WHERE or a bound parameter). A text
    // the window put there itself is never replaced, and the grid takes its own away when rows come.
    static const QString kNoRows;
    static const QString kNoMatch;
    // A window without a status line (no QStatusBar, no label named "StatusBar…") gets the text on a
    // line of the list's own, a label of this name over the empty rows.
    static const QString kOwnLine;
    std::function<bool()> filtered;
    // Shows or takes away the text now (the grid does so itself on every change of its rows).
    void updateEmptyStatus();

    // The layout as text (our own notation): each column by its field, with its width and
    // visibility, in display order; no title, so a layout set in one language holds in another
    // (an older layout's titles are passed over). Restoring refuses damaged text and a
    // layout with another number of columns, leaving the grid as it is. Restored
    // before bind(), the layout waits for the columns of the bind.
    QString layoutText() const;
    bool restoreLayoutText(const QString& text);
    // Under Software\Tolvern\Kalnavo\GridSetup, value = layoutName(). Silent on any failure.
    // The form the grid is in does both by itself (when first shown, and when closed or destroyed);
    // a window calls them only where it must do so at another moment. Saving after the window has
    // taken the data set away writes the layout the grid showed last.
    void saveLayout() const;
    void restoreLayout();
    // Whether restoreLayout() has run: only such a grid writes its layout when its form closes, so
    // the designed columns of a grid never shown do not overwrite what the user keeps.
    bool layoutRestored() const { return m_layoutRestored; }
    // The value the layout is kept under: the object name, or the name given here for a grid that
    // shows one of several column sets (one per table) and keeps a layout for each. A new name drops
    // a layout still waiting for columns; the window restores the new name's layout once it has set
    // the columns that go with it.
    void setLayoutName(const QString& name);
    QString layoutName() const { return m_layoutName.isEmpty() ? objectName() : m_layoutName; }
    void setModel(QAbstractItemModel* model) override;
    // Columns 0 … fixedCount−2 shown; every later column shown only when "|FIELD|"
    // stands in `bars`. A non-empty list makes fixedCount 1, so the list alone decides.
    void applyVisibleList(const QString& bars, int fixedCount);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void applySpecs();
    void installBoldTitles();
    void followData(db::DataChange c, int row);
    void followCurrent(const QModelIndex& current);
    QVariant colourOf(int row, int column);
    int logical(int column) const;

    db::DataSet* m_ds = nullptr;
    db::DataSetModel* m_model = nullptr;
    std::function<bool(const QString& field)> m_boldTitles;
    WrapHeader* m_header;
    int m_listener = 0;
    bool m_multi = false;
    bool m_syncing = false;
    std::vector<ColumnSpec> m_specs;
    QString m_pendingLayout;
    QString m_detachedLayout;
    bool m_layoutRestored = false;
    QString m_layoutName;
    bool m_windowList = false;
    QHash<QString, std::optional<QColor>> m_colours;
    db::ShownValue m_shownValue;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_rowWatchers;
    QString m_emptyStatus; // the text this grid put into the status line, if any
    QLabel* m_ownLine = nullptr;
};

inline QString GridCells::text(const QModelIndex& index) const {
    const db::DataSetModel* m = m_grid->dataModel();
    if (m && index.model() == m) return m->text(index);
    return index.data(Qt::DisplayRole).toString();
}

} // namespace ui
