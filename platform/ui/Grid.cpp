/*
 * Shows a data set as a table whose titles wrap, and keeps its current row, marks, text colours,
 * column layout and empty-list message in step with it. Binding puts a model over the data set;
 * from then on changes of the data arrive in followData and moves in the view in followCurrent,
 * and m_syncing stops one from setting off the other. The header recounts its title lines when
 * titles, widths or fonts change, once for a whole Batch of changes. Layouts travel as JSON text
 * to and from the registry, and are noted early when the data goes before the window does.
 */
#include "platform/ui/Grid.h"
#include "platform/core/Texts.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <utility>

namespace ui {

// Fills each line with as many words as fit and never breaks a word, so a word wider than `width`
// gets a line to itself. With one unit per letter and width 6, "Nr un datums" gives "Nr un" (5)
// and "datums", as the three together take 12. The result holds at least one line, even for an
// empty caption, and paintSection divides by that count.
QStringList wrapTitle(const QString& caption, int width,
                      const std::function<int(const QString&)>& textWidth) {
    const QStringList words = caption.split(QLatin1Char(' '));
    QStringList lines;
    QString cur;
    for (int i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        const bool lastWord = i == words.size() - 1;
        if (!lastWord && cur.isEmpty()) {
            cur = w;
        } else if (textWidth(cur + QLatin1Char(' ') + w) > width) {
            if (!cur.isEmpty()) lines << cur;
            cur = w;
        } else {
            cur += QLatin1Char(' ') + w;
        }
    }
    lines << cur;
    return lines;
}

// --- WrapHeader ---

WrapHeader::WrapHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // A size of 0, which hiding a section reports, is not noted, so the width asked for outlives
    // the time the column is hidden.
    connect(this, &QHeaderView::sectionResized, this, [this](int l, int, int size) {
        // the width the owner or the user asked for; shown wider only while the title needs it
        if (!m_widening && size > 0) m_asked[l] = size;
        // widening is part of a recount, which counts the lines once it has widened every column
        if (!m_widening) recount();
    });
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { recount(); });
}

void WrapHeader::setWrap(bool on) {
    m_wrap = on;
    recount();
}

void WrapHeader::setTitleLines(int lines) {
    m_lines = qMax(lines, 1);
    recount();
}

int WrapHeader::titleHeight() const {
    // Two pixels between lines and two more for the whole: three lines of a font 16 high give 18 *
    // 3 + 2 = 56.
    return (fontMetrics().height() + 2) * m_lines + 2;
}

// The narrowest width that cuts no word: the widest word when titles wrap, the whole caption when
// they do not, plus the style's margin on both sides. Words of 30, 55 and 40 with a margin of 4
// need 55 + 8 = 63. Without a model or a caption the answer is 0, which asks for nothing.
int WrapHeader::minimumTitleWidth(int logicalIndex) const {
    if (!model()) return 0;
    const QString caption = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (caption.isEmpty()) return 0;
    int need = 0;
    if (m_wrap) {
        for (const QString& w : caption.split(QLatin1Char(' ')))
            need = qMax(need, textWidth(w));
    } else {
        need = textWidth(caption);
    }
    return need + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

void WrapHeader::widenToTitles() {
    if (m_widening || !model()) return;
    // resizeSection reports back through sectionResized; the flag keeps a widened size from being
    // noted as the one asked for, and keeps recount from being entered again for each column.
    m_widening = true;
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    for (int l = 0; l < count(); ++l) {
        // hidden columns keep their size; a column of width 0 is hidden by its owner
        if (isSectionHidden(l) || sectionSize(l) <= 0) continue;
        // Worked out from the width asked for, not from the present one, so widening can be
        // undone. A column asked to be 40 with a word needing 63 is shown at 63, and returns to 40
        // once its title needs no more than that.
        const int asked = m_asked.value(l, sectionSize(l));
        // a title that fits whole in the asked width needs nothing wider, whatever its words: its
        // words are measured only when it does not, as the line count measures only titles that wrap
        const QString caption = model()->headerData(l, orientation(), Qt::DisplayRole).toString();
        const int want = textWidth(caption) + margins <= asked ? asked : qMax(asked, minimumTitleWidth(l));
        if (sectionSize(l) != want) resizeSection(l, want);
    }
    m_widening = false;
}

WrapHeader::Batch::~Batch() {
    // Batches may nest: only the end of the outermost one recounts, and only if a recount was
    // asked for meanwhile.
    if (--m_h.m_batch == 0 && m_h.m_pending) {
        m_h.m_pending = false;
        m_h.recount();
    }
}

void WrapHeader::recount() {
    if (m_batch > 0) {
        m_pending = true;
        return;
    }
    // Widening comes first, since the lines are counted against the widths the sections end up
    // with.
    widenToTitles();
    int lines = 1;
    if (m_wrap && model()) {
        auto measure = [this](const QString& s) { return textWidth(s); };
        for (int l = 0; l < count(); ++l) {
            if (isSectionHidden(l)) continue;
            const QString caption = model()->headerData(l, orientation(), Qt::DisplayRole).toString();
            // a title that fits whole takes one line: words and partial lines are measured only for
            // the titles that wrap, which a list of thousands of goods columns would otherwise pay
            // for every one of them
            if (textWidth(caption) <= sectionSize(l)) continue;
            lines = qMax(lines, int(wrapTitle(caption, sectionSize(l), measure).size()));
        }
    }
    // The table is laid out anew only when the line count differs; a recount that changes nothing
    // costs it just a repaint.
    if (lines != m_lines) {
        m_lines = lines;
        updateGeometry();
        if (heightChanged) heightChanged();
    }
    viewport()->update();
}

// Widths are remembered by text alone, so they hold for one font only and changeEvent empties
// them. The limit grows with the columns: up to 12 500 columns it is 100 000 texts, for 20 000
// columns it is 160 000.
int WrapHeader::textWidth(const QString& text) const {
    auto it = m_widths.constFind(text);
    if (it != m_widths.constEnd()) return *it;
    // bounded, yet holding what one recount of every title measures: a cache cleared midway would
    // measure the titles of a list of thousands of columns anew at every change
    if (m_widths.size() > std::max<qsizetype>(100000, 8 * qsizetype(count()))) m_widths.clear();
    const int w = fontMetrics().horizontalAdvance(text);
    m_widths.insert(text, w);
    return w;
}

void WrapHeader::changeEvent(QEvent* e) {
    QHeaderView::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // Emptied before the recount, which would otherwise wrap the titles by the old font's
        // widths.
        m_widths.clear();
        const int before = m_lines;
        recount();
        if (before == m_lines && heightChanged) heightChanged(); // same lines, new text height
    }
}

QSize WrapHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    if (m_wrap) s.setHeight(titleHeight());
    return s;
}

// Every section reports the same height, that of the title with the most lines, so short and long
// titles share one header row.
QSize WrapHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (m_wrap) s.setHeight(titleHeight());
    return s;
}

void WrapHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!m_wrap || !model()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    // The style draws only the section's frame and background here; the text is drawn below, as
    // the style's own label would not wrap by wrapTitle.
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    painter->setClipRect(rect);
    const QString caption = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QFontMetrics fm = fontMetrics();
    const int hAlign = int(defaultAlignment() & Qt::AlignHorizontal_Mask);
    const int flags = hAlign | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    if (fm.horizontalAdvance(caption) < rect.width()) {
        painter->drawText(rect.adjusted(1, 1, 0, 0), flags, caption);
    } else {
        const QStringList lines =
            wrapTitle(caption, rect.width(), [&fm](const QString& s) { return fm.horizontalAdvance(s); });
        // At most five lines are drawn, each with an equal share of the height: three lines in 56
        // pixels get 18 each. Further lines of a very long title are left out.
        const int n = qMin(int(lines.size()), 5);
        const int lineHeight = rect.height() / n;
        for (int i = 0; i < n; ++i)
            painter->drawText(
                QRect(rect.left() + 1, rect.top() + i * lineHeight, rect.width() - 1, lineHeight), flags,
                lines[i]);
    }
    painter->restore();
    // Called after restore, so the callback draws with the painter as it was handed in, without
    // the clip. It gets the column's place on the screen, not its index in the model.
    if (drawTitleCell) drawTitleCell(painter, visualIndex(logicalIndex), rect);
}

// --- Grid ---

GridCells::GridCells(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

// Stops typing at the size declared for a Text field, so a field of size 10 takes no eleventh
// character. Editors that are not line edits, and columns with no field in the data set, keep the
// base's behaviour.
QWidget* GridCells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
    auto* le = qobject_cast<QLineEdit*>(e);
    const db::DataSetModel* m = m_grid->dataModel();
    const db::DataSet* ds = m_grid->dataSet();
    if (!le || !m || !ds) return e;
    // the grid's own model, or a proxy over it that keeps its columns
    const int f = ds->fieldIndex(m->fieldOf(index.column()));
    if (f < 0) return e;
    const db::FieldDef& def = ds->fieldDef(f);
    if (def.type == db::FieldType::Text && def.size > 0) le->setMaxLength(def.size);
    return e;
}

void GridCells::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const {
    const db::DataSetModel* m = m_grid->dataModel();
    // An index of another model, such as a proxy's, goes the base's way, because text() below is
    // asked with an index of the grid's own model.
    if (!m || index.model() != m) {
        QStyledItemDelegate::initStyleOption(o, index);
        return;
    }
    // Filled by hand for the grid's own model: just font, alignment, colours and text are fetched,
    // so the model is not asked for icons or check marks in every painted cell.
    o->index = index;
    QVariant v = index.data(Qt::FontRole);
    if (v.isValid()) {
        // resolve keeps what the role's font sets itself and takes the rest from the view's, so a
        // bold cell still follows the chosen font size. The metrics are renewed with it, as they
        // belong to one font.
        o->font = qvariant_cast<QFont>(v).resolve(o->font);
        o->fontMetrics = QFontMetrics(o->font);
    }
    v = index.data(Qt::TextAlignmentRole);
    if (v.isValid()) o->displayAlignment = Qt::Alignment(v.toInt());
    v = index.data(Qt::ForegroundRole);
    if (v.canConvert<QBrush>()) o->palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(v));
    o->text = m->text(index);
    // a field's cell always shows its text (empty or not); a computed one only the text it has
    if (!o->text.isNull() || (index.row() < m->rowCount() && m->dataFieldOf(index.column()) >= 0))
        o->features |= QStyleOptionViewItem::HasDisplay;
    o->backgroundBrush = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    o->styleObject = nullptr;
}

Grid::Grid(QWidget* parent, const QString& name) : QTableView(parent), m_header(new WrapHeader(this)) {
    if (!name.isEmpty()) setObjectName(name);
    setItemDelegate(new GridCells(this));
    setHorizontalHeader(m_header);
    m_header->setSectionsMovable(true);
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    // The table places its viewport below the header by the header's height, so it must lay itself
    // out again when titles take more or fewer lines.
    m_header->heightChanged = [this] { updateGeometries(); };
    // Passes on the field and not the index, so the receiver does not depend on how the columns
    // are arranged.
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int l) {
        if (titleClicked && m_model) titleClicked(m_model->fieldOf(l));
    });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

Grid::~Grid() {
    // The listener holds a pointer to this grid and the data set may live longer. When the data
    // set goes first, followData has already set m_ds to null and there is nothing to remove.
    if (m_ds) m_ds->removeListener(m_listener);
}

// Moves the grid to a data set, also from an earlier one. The steps depend on each other: the old
// listener goes while its data set is still known, the old model is deleted only once the view has
// the new one, and the current row is taken over last, when the columns exist.
void Grid::bind(db::DataSet& ds) {
    WrapHeader::Batch once(*m_header);
    if (m_ds) m_ds->removeListener(m_listener);
    auto old = m_model;
    m_ds = &ds;
    m_model = new db::DataSetModel(ds, this);
    m_model->roleHook = [this](int row, int column, int role) -> QVariant {
        if (role == Qt::ForegroundRole && textColour) return colourOf(row, column);
        // with marks the current row is not selected, so it is shown by its own shade
        if (role == Qt::BackgroundRole && m_multi && m_ds && row == m_ds->row())
            return QColor(0xDC, 0xE6, 0xF5);
        return {};
    };
    m_model->shownValue = m_shownValue;
    installBoldTitles();
    // m_model already names the new model here, so setModel does not take this for the data going
    // away and notes no detached layout.
    setModel(m_model);
    delete old;
    connect(m_model, &QAbstractItemModel::headerDataChanged, m_header, [this] { m_header->recount(); });
    // Connected anew in every bind, because setModel gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) { followCurrent(cur); });
    m_listener = ds.addListener([this](db::DataChange c, int row) { followData(c, row); });
    m_colours.clear();
    applySpecs();
    followData(db::DataChange::Scrolled, ds.row());
}

// Kept on the grid as well as on the model, since each bind makes a new model that has to receive
// it.
void Grid::setShownValue(db::ShownValue f) {
    m_shownValue = std::move(f);
    if (m_model) m_model->shownValue = m_shownValue;
}

void Grid::bind(db::DataSet& ds, std::vector<ColumnSpec> cols) {
    m_specs = std::move(cols);
    bind(ds);
}

void Grid::setColumns(std::vector<ColumnSpec> cols) {
    m_specs = std::move(cols);
    applySpecs();
}

void Grid::applySpecs() {
    if (!m_model) return;
    WrapHeader::Batch once(*m_header);
    std::vector<db::ModelColumn> mc;
    for (const ColumnSpec& s : m_specs)
        mc.push_back({s.field.toUpper(), s.title, s.align, s.mask, s.key});
    m_model->setColumns(mc);
    // Undoes the moves of earlier columns, so that place and index agree again as in the specs.
    // From the order 2, 0, 1 the first step gives 0, 2, 1 and the second 0, 1, 2; a section
    // already put in place is not disturbed by the later ones.
    for (int i = 0; i < m_header->count(); ++i)
        m_header->moveSection(m_header->visualIndex(i), i);
    for (int i = 0; i < int(m_specs.size()); ++i) {
        if (m_specs[size_t(i)].width > 0) setColumnWidth(i, m_specs[size_t(i)].width);
        // Shown first even if the spec hides it: setColumnVisible notes a column's width only when
        // it passes from shown to hidden.
        setColumnHidden(i, false);
        if (!m_specs[size_t(i)].visible) setColumnVisible(i, false);
    }
    m_header->recount();
    if (!m_pendingLayout.isEmpty()) {
        // Emptied as it is taken, so a layout handed over before the first bind is applied once
        // and does not override later columns.
        const QString text = std::exchange(m_pendingLayout, QString());
        restoreLayoutText(text);
    }
}

// Turns a place on the screen, counted from the left with hidden columns included, into the
// model's index; -1 when there is no such place. The specs and the model go by index, while most
// methods taking a `column` mean the place.
int Grid::logical(int column) const {
    return m_header->logicalIndex(column);
}

int Grid::columnCount() const {
    return m_model ? m_model->columnCount() : int(m_specs.size());
}

QString Grid::columnField(int column) const {
    if (!m_model)
        return column >= 0 && column < int(m_specs.size()) ? m_specs[size_t(column)].field : QString();
    return m_model->fieldOf(logical(column));
}

bool Grid::isColumnVisible(int column) const {
    const int l = logical(column);
    return l >= 0 && !m_header->isSectionHidden(l);
}

void Grid::setColumnVisible(int column, bool visible) {
    const int l = logical(column);
    if (l < 0) return;
    if (size_t(l) < m_specs.size()) {
        // A hidden section reports width 0, so the width is noted just before hiding. A column 120
        // wide is noted as 120 and gets that back below if it returns with width 0.
        if (!visible && !m_header->isSectionHidden(l)) m_specs[size_t(l)].width = columnWidth(l);
        m_specs[size_t(l)].visible = visible;
    }
    setColumnHidden(l, !visible);
    if (visible && size_t(l) < m_specs.size() && m_specs[size_t(l)].width > 0 && columnWidth(l) == 0)
        setColumnWidth(l, m_specs[size_t(l)].width);
    m_header->recount();
}

std::vector<ColumnSpec> Grid::columns() const {
    std::vector<ColumnSpec> out;
    if (!m_model) return m_specs;
    // Walks the columns as they stand on the screen, hidden ones included; layoutText relies on
    // this, as the order of its list is all that records the arrangement.
    for (int v = 0; v < m_model->columnCount(); ++v) {
        const int l = logical(v);
        ColumnSpec s = size_t(l) < m_specs.size() ? m_specs[size_t(l)] : ColumnSpec{m_model->fieldOf(l)};
        s.title = m_model->headerData(l, Qt::Horizontal, Qt::DisplayRole).toString();
        s.visible = !m_header->isSectionHidden(l);
        // For a hidden column the width noted in its spec stays, since the header would give 0.
        if (s.visible) s.width = columnWidth(l);
        out.push_back(s);
    }
    return out;
}

QStringList Grid::columnTitles() const {
    QStringList out;
    if (m_model)
        for (int l = 0; l < m_model->columnCount(); ++l)
            out << m_model->headerData(l, Qt::Horizontal, Qt::DisplayRole).toString();
    else
        for (const ColumnSpec& s : m_specs)
            out << (s.title.isEmpty() ? s.field : s.title);
    return out;
}

// Here `column` is the index in the model and the specs, not the place on the screen. The spec is
// changed too, so the title is still there when applySpecs hands the columns to a model again.
void Grid::setColumnTitle(int column, const QString& title) {
    if (column >= 0 && size_t(column) < m_specs.size()) m_specs[size_t(column)].title = title;
    if (m_model) m_model->setTitle(column, title);
}

void Grid::setWrapTitles(bool on) {
    m_header->setWrap(on);
    updateGeometries();
}

void Grid::setBoldTitles(std::function<bool(const QString& field)> bold) {
    // kept on the grid: a window may set it before its first bind, and every bind makes a new model
    m_boldTitles = std::move(bold);
    installBoldTitles();
}

void Grid::installBoldTitles() {
    if (!m_model || !m_boldTitles) return;
    m_model->headerHook = [this](int col, int role) -> QVariant {
        if (role != Qt::FontRole || !m_boldTitles(m_model->fieldOf(col))) return {};
        QFont f = horizontalHeader()->font();
        f.setBold(true);
        return f;
    };
}

void Grid::setMultiMark(bool on) {
    m_multi = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Empty unless marking is on, although the single-selection grid has its current row selected.
// Sorted, because the selection lists rows in no promised order and callers get them from top to
// bottom.
std::vector<int> Grid::markedRows() const {
    std::vector<int> rows;
    if (!m_multi || !selectionModel()) return rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<qint64> Grid::markedKeys(QStringView keyField) const {
    std::vector<qint64> keys;
    if (!m_ds) return keys;
    const int k = m_ds->fieldIndex(keyField);
    if (k < 0) return keys;
    for (int r : markedRows()) {
        const db::Value v = m_ds->value(r, k);
        // Rows without a key value are left out, so there may be fewer keys than marked rows.
        if (!v.isNull()) keys.push_back(v.toInt64());
    }
    return keys;
}

// Marks win; the current row stands in only when nothing is marked, and only if it is a row
// already fetched. The result can still be empty, for instance on an empty list.
std::vector<int> Grid::markedOrCurrentRows() const {
    std::vector<int> rows = markedRows();
    if (rows.empty() && m_ds && m_ds->active() && m_ds->row() >= 0 && m_ds->row() < m_ds->fetchedCount())
        rows.push_back(m_ds->row());
    return rows;
}

std::vector<qint64> Grid::markedOrCurrentKeys(QStringView keyField) const {
    std::vector<qint64> keys;
    if (!m_ds) return keys;
    const int k = m_ds->fieldIndex(keyField);
    if (k < 0) return keys;
    for (int r : markedOrCurrentRows()) {
        const db::Value v = m_ds->value(r, k);
        if (!v.isNull()) keys.push_back(v.toInt64());
    }
    return keys;
}

void Grid::markRow(int row, bool marked) {
    if (!m_model || !m_multi || row < 0 || row >= m_model->rowCount()) return;
    // Adds or removes this one row and leaves the other marks and the current row as they are.
    selectionModel()->select(m_model->index(row, 0),
                             (marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

void Grid::markAll() {
    if (!m_multi) return;
    if (m_ds) m_ds->fetchAll(); // every row of the select, not only those read so far
    selectAll();
}

void Grid::clearMarks() {
    if (selectionModel()) selectionModel()->clearSelection();
}

// Asks textColour once for each record and field and remembers the answer under the record's key,
// so it stays right when rows change places. "No colour" is remembered too, as an empty optional.
// A row whose key is null or whose key field is not found is asked about at every painting.
QVariant Grid::colourOf(int row, int column) {
    if (!m_ds || !m_model) return {};
    const QString field = m_model->fieldOf(column);
    const int k = m_ds->fieldIndex(m_ds->keyField());
    QString key;
    if (k >= 0) {
        const db::Value v = m_ds->value(row, k);
        if (!v.isNull()) key = v.toString() + QLatin1Char('\x1f') + field;
    }
    std::optional<QColor> c;
    auto it = key.isEmpty() ? m_colours.end() : m_colours.find(key);
    if (it != m_colours.end()) {
        c = *it;
    } else {
        c = textColour(*m_ds, row, field);
        if (!key.isEmpty()) m_colours.insert(key, c);
    }
    return c ? QVariant(*c) : QVariant();
}

void Grid::showSortMark(const QString& field, bool ascending) {
    const int l = m_model ? m_model->columnOf(field) : -1;
    // A field the grid does not show takes the mark away, rather than leaving it on the column
    // sorted before.
    m_header->setSortIndicatorShown(l >= 0);
    if (l >= 0) m_header->setSortIndicator(l, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Works in two passes: the first brings the grid's own row, colours and layout up to date, the
// second tells the watchers, who so find the grid already in its new state.
void Grid::followData(db::DataChange c, int row) {
    switch (c) {
    case db::DataChange::EndReset:
        m_colours.clear();
        m_header->recount();
        [[fallthrough]];
    case db::DataChange::Scrolled:
        if (!m_syncing && m_model && m_ds && m_ds->row() >= 0 && m_model->columnCount() > 0) {
            // Moving the current index calls followCurrent, which would set the data set's row in
            // turn; the flag makes it return at once.
            m_syncing = true;
            const QModelIndex idx = m_model->index(m_ds->row(), qMax(0, logical(0)));
            if (m_multi) {
                // With marks the current index moves alone, as selecting the row would wipe out
                // what the user has marked. The repaint is needed because the shade of the current
                // row comes from the data set's row.
                selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
                viewport()->update();
            } else
                selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
            m_syncing = false;
        }
        break;
    case db::DataChange::Destroyed:
        // kept for the form's save: the columns' titles may come from the data set going now
        if (m_model && QTableView::model() == m_model && m_header->count() == m_model->columnCount())
            m_detachedLayout = layoutText();
        m_ds = nullptr;
        m_colours.clear();
        break;
    case db::DataChange::RowChanged:
        if (row < 0 || !m_ds) {
            m_colours.clear();
        } else {
            const int k = m_ds->fieldIndex(m_ds->keyField());
            if (k >= 0) {
                // The separator ends the key, so a change to record 1 drops the colours stored for
                // "1" and leaves those of record 12 alone.
                const QString prefix = m_ds->value(row, k).toString() + QLatin1Char('\x1f');
                for (auto it = m_colours.begin(); it != m_colours.end();)
                    it = it.key().startsWith(prefix) ? m_colours.erase(it) : std::next(it);
            }
        }
        break;
    default:
        break;
    }
    switch (c) {
    case db::DataChange::EndReset:
    case db::DataChange::EndInsert:
    case db::DataChange::EndRemove:
    case db::DataChange::Scrolled:
    case db::DataChange::Fetched:
    case db::DataChange::Destroyed:
        for (size_t i = 0; i < m_rowWatchers.size(); ++i)
            if (m_rowWatchers[i].first) m_rowWatchers[i].second();
        // a data set going away goes with its window, whose status line is no longer looked at
        if (c != db::DataChange::Destroyed) updateEmptyStatus();
        break;
    default:
        break;
    }
}

QList<Grid*> Grid::gridsOf(QWidget* window) {
    QList<Grid*> out;
    // The search also goes down into dialogs owned by this window, whose grids report another
    // window() and are left out. Table views that are not grids, such as the frozen panes, fall
    // out at the cast.
    for (QTableView* t : window->findChildren<QTableView*>())
        if (auto* g = dynamic_cast<Grid*>(t); g && g->window() == window) out << g;
    return out;
}

// Picks the grid that speaks for the window: the first visible one named by setWindowList, else
// the largest visible one. 600 x 300 (180 000) wins over 400 x 400 (160 000), and of equal ones
// the first found stays. Null when no grid is visible.
Grid* Grid::listOf(QWidget* window) {
    Grid* largest = nullptr;
    int area = -1;
    for (Grid* g : gridsOf(window)) {
        if (!g->isVisibleTo(window)) continue;
        if (g->m_windowList) return g;
        if (g->width() * g->height() > area) {
            largest = g;
            area = g->width() * g->height();
        }
    }
    return largest;
}

void Grid::setWindowList() {
    // Set before the others are asked, because each of them finds out through listOf whether it is
    // still the list.
    m_windowList = true;
    // a grid that spoke as the list takes its text back before this one speaks
    for (Grid* g : gridsOf(window()))
        if (g != this) g->updateEmptyStatus();
    updateEmptyStatus();
}

bool Grid::hasCurrentRow() const {
    return m_ds && m_ds->active() && m_ds->row() >= 0;
}

void Grid::whenRowsChange(QObject* receiver, std::function<void()> f) {
    // Entries whose receiver has gone are swept out at each new registration; until then
    // followData passes over them.
    std::erase_if(m_rowWatchers, [](const auto& w) { return !w.first; });
    m_rowWatchers.emplace_back(receiver, std::move(f));
}

const QString Grid::kNoRows = QStringLiteral("Nav neviena ieraksta");
const QString Grid::kNoMatch = QStringLiteral("Nav ierakstu, kas atbilst atlasei");
// Starts like the labels updateEmptyStatus takes for a status line, so that search leaves it out
// by name; otherwise a grid would take its own line for the window's.
const QString Grid::kOwnLine = QStringLiteral("StatusBarSaraksts");

namespace {

// Whether a select is narrowed by a condition: a WHERE of its own (not of a sub-select) or a bound
// parameter; texts in quotes are passed over.
bool narrowed(const QString& sql) {
    // "select * from A where X = 1" is narrowed; "select (select Y from B where Z = 1) from A" is
    // not, as its WHERE stands at depth 1. A parameter such as ":id" counts at any depth.
    int depth = 0;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        if (!quote.isNull()) {
            // A doubled quote inside a text closes it and opens it again at once, so the text is
            // still passed over to its real end.
            if (ch == quote) quote = QChar();
            continue;
        }
        if (ch == u'\'' || ch == u'"')
            quote = ch;
        else if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        else if (ch == u':' && i + 1 < sql.size() && (sql[i + 1].isLetter() || sql[i + 1] == u'_'))
            return true;
        else if (depth == 0 && (ch == u'W' || ch == u'w') && (i == 0 || !sql[i - 1].isLetterOrNumber()) &&
                 sql.mid(i, 5).compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0 &&
                 (i + 5 == sql.size() || !sql[i + 5].isLetterOrNumber()))
            return true;
    }
    return false;
}

} // namespace

// Writes the empty-list text in the first place found: the window's status bar, a label named like
// one, or a line over the grid's own rows. m_emptyStatus holds what this grid last wrote. A text
// equal to it counts as the grid's and may be replaced or cleared, while any other text belongs to
// the window and is left standing.
void Grid::updateEmptyStatus() {
    // most calls are a row move over a list with rows: nothing to say and nothing to take back,
    // so the window's widgets are not searched on every scroll
    if (!(m_ds && m_ds->active() && m_ds->isEmpty()) && m_emptyStatus.isEmpty()) return;
    QWidget* w = window();
    QStatusBar* bar = nullptr;
    for (QStatusBar* s : w->findChildren<QStatusBar*>())
        if (s->window() == w && !bar) bar = s;
    QLabel* label = nullptr;
    if (!bar)
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->window() == w && !label &&
                l->objectName().startsWith(QLatin1String("StatusBar"), Qt::CaseInsensitive) &&
                l->objectName() != kOwnLine)
                label = l;
    QString want;
    if (m_ds && m_ds->active() && m_ds->isEmpty() && isVisibleTo(w)) {
        // only the window's list speaks
        const bool list = listOf(w) == this;
        if (list)
            want = (filtered ? filtered() : narrowed(m_ds->selectSql()))
                       ? core::tl(QStringLiteral("Grid"), QStringLiteral("kNoMatch"), kNoMatch)
                       : core::tl(QStringLiteral("Grid"), QStringLiteral("kNoRows"), kNoRows);
    }
    if (!bar && !label) {
        // a window without a status line: the list says it on a line of its own over its empty rows
        if (!m_ownLine && want.isEmpty()) return;
        if (!m_ownLine) {
            m_ownLine = new QLabel(viewport());
            m_ownLine->setObjectName(kOwnLine);
        }
        m_ownLine->setText(want);
        m_ownLine->setProperty(core::kTranslatedText, true);
        // broken into lines where the list is narrower than the text
        m_ownLine->setWordWrap(true);
        // Four pixels are left free on each side: a viewport 300 wide gives a line of 292, and one
        // narrower than 48 still gets 40.
        const int platums = qMax(viewport()->width() - 8, 40);
        m_ownLine->setGeometry(4, 4, platums, m_ownLine->heightForWidth(platums));
        m_ownLine->setVisible(!want.isEmpty());
        m_emptyStatus = want;
        return;
    }
    if (bar) {
        bool own = false; // the window's own labels in the bar hold a text
        for (QLabel* l : bar->findChildren<QLabel*>())
            if (!l->text().isEmpty()) own = true;
        const QString now = bar->currentMessage();
        const bool ours = !m_emptyStatus.isEmpty() && now == m_emptyStatus;
        if (!now.isEmpty() && !ours) return; // a message of the window's
        // A message covers the bar's ordinary labels while it is shown, so nothing is written over
        // labels that hold a text, and an earlier message of the grid's is taken back.
        if (own || want.isEmpty()) {
            if (ours) bar->clearMessage();
            m_emptyStatus.clear();
        } else if (now != want) {
            bar->showMessage(want);
            m_emptyStatus = want;
        }
        return;
    }
    const QString now = label->text();
    const bool ours = !m_emptyStatus.isEmpty() && now == m_emptyStatus;
    if (!now.isEmpty() && !ours) {
        label->setProperty(core::kTranslatedText, false); // the window's own text
        return;
    }
    if (want.isEmpty()) {
        if (ours) label->clear();
        m_emptyStatus.clear();
    } else if (now != want) {
        label->setText(want);
        m_emptyStatus = want;
    }
    // the text is the list's own, already in the user's language: a window's translation pass must
    // not take it for a Latvian caption of the window
    label->setProperty(core::kTranslatedText, !m_emptyStatus.isEmpty());
}

void Grid::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    // Being visible decides which grid is the list, so a grid first shown later, as on another tab
    // page, has to look again now.
    updateEmptyStatus();
}

// Takes a move in the view to the data set. Moves that followData started, and those to the row
// already current, end here at once.
void Grid::followCurrent(const QModelIndex& current) {
    if (m_syncing || !m_ds || !current.isValid() || current.row() == m_ds->row()) return;
    // Held during setRow so that the data set's own report of the move does not set the view's
    // current index again meanwhile.
    m_syncing = true;
    try {
        m_ds->setRow(current.row()); // posts a pending edit first
    } catch (const core::Error& e) {
        msg().show(e.message(), {}, Icon::Error);
    }
    m_syncing = false;
    // When the move failed or ended elsewhere, the view goes back to the data set's row. This has
    // to follow the release of m_syncing, or followData would leave the view where it is.
    if (m_ds->row() != current.row()) followData(db::DataChange::Scrolled, m_ds->row());
    if (m_multi) viewport()->update();
}

QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index,
                                                           const QEvent* event) const {
    if (!m_multi) return QTableView::selectionCommand(index, event);
    Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    bool press = false;
    if (event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            press = true;
            [[fallthrough]];
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            mods = static_cast<const QMouseEvent*>(event)->modifiers();
            break;
        case QEvent::KeyPress:
            press = true;
            mods = static_cast<const QKeyEvent*>(event)->modifiers();
            break;
        default:
            break;
        }
    }
    if (mods & (Qt::ShiftModifier | Qt::ControlModifier)) return QTableView::selectionCommand(index, event);
    // With marks on, a plain click or key makes a row current and clears the marks without marking
    // that row. Releasing or dragging the mouse changes nothing; marking takes Ctrl or Shift,
    // which go the table's usual way above.
    return press ? QItemSelectionModel::Clear : QItemSelectionModel::NoUpdate;
}

void Grid::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void Grid::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    if (entered) entered();
}

// Columns stand in their order on the screen, such as
// {"columns":[{"field":"NOS","visible":true,"width":80}]}. A hidden column carries the width it
// had when it was last shown.
QString Grid::layoutText() const {
    QJsonArray cols;
    for (const ColumnSpec& s : columns()) {
        QJsonObject o;
        // by field, never by title: a title is in the language of the login that showed it
        o.insert(QStringLiteral("field"), s.field);
        o.insert(QStringLiteral("width"), s.width);
        o.insert(QStringLiteral("visible"), s.visible);
        cols.append(o);
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("columns"), cols}}).toJson(QJsonDocument::Compact));
}

// Applies a saved layout wholly or not at all: every field is matched to a column before the first
// one is moved, so a false result leaves the grid as it was. True is also returned when the text
// is only put aside for the coming bind.
bool Grid::restoreLayoutText(const QString& text) {
    if (!m_model) {
        m_pendingLayout = text; // applied when the grid is bound
        return true;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonArray cols = doc.object().value(QStringLiteral("columns")).toArray();
    const int n = m_model->columnCount();
    if (cols.size() != n || n == 0) return false; // saved before columns were added or removed
    WrapHeader::Batch once(*m_header);
    // each saved field takes the first column of its name not yet taken; the columns of a name are
    // queued once, as a grid of tens of thousands of columns cannot search them all for every field
    QHash<QString, std::vector<int>> byName;
    // Filled from the last column down, so that back() yields the lowest index left. Two columns
    // of one field at 2 and 5 are queued as 5, 2; the first saved entry takes 2 and the second 5.
    for (int l = n - 1; l >= 0; --l)
        byName[m_model->fieldOf(l).toCaseFolded()].push_back(l);
    std::vector<int> logicals;
    for (const QJsonValue& v : cols) {
        const auto it = byName.find(v.toObject().value(QStringLiteral("field")).toString().toCaseFolded());
        if (it == byName.end() || it->empty()) return false;
        logicals.push_back(it->back());
        it->pop_back();
    }
    for (int i = 0; i < n; ++i) {
        const QJsonObject o = cols[i].toObject();
        const int l = logicals[size_t(i)];
        m_header->moveSection(m_header->visualIndex(l), i);
        // the title an older layout carries is left out: it holds the language that layout was saved
        // in, while the grid already shows the titles of this login's
        const int w = o.value(QStringLiteral("width")).toInt();
        const bool visible = o.value(QStringLiteral("visible")).toBool(true);
        // Shown and sized before it may be hidden, so that setColumnVisible notes the saved width
        // for the day the column returns. That call takes the place i, where column l has just
        // been put. A width of 0 or none leaves the present one.
        setColumnHidden(l, false);
        if (w > 0) setColumnWidth(l, w);
        setColumnVisible(i, visible);
    }
    m_header->recount();
    return true;
}

namespace {
QString gridSetupKey() {
    return reg::root() + QStringLiteral("\\GridSetup");
}
} // namespace

void Grid::setModel(QAbstractItemModel* model) {
    // a window lets go of its data before its grids are saved: what they showed is kept for that
    if (m_model && QTableView::model() == m_model && model != m_model) m_detachedLayout = layoutText();
    QTableView::setModel(model);
}

void Grid::setLayoutName(const QString& name) {
    m_layoutName = name;
    // A layout still waiting for a bind belongs to the former name and must not be applied under
    // the new one.
    m_pendingLayout.clear();
}

void Grid::saveLayout() const {
    if (layoutName().isEmpty() || !m_model) return;
    // The live columns are trusted only while data, model and header belong together; otherwise
    // the layout noted when they parted is written. If none was noted, what the registry holds
    // stays untouched.
    const bool attached =
        m_ds && QTableView::model() == m_model && m_header->count() == m_model->columnCount();
    const QString text = attached ? layoutText() : m_detachedLayout;
    if (text.isEmpty()) return;
    try {
        reg::RegKey k;
        if (k.openKey(gridSetupKey(), true)) k.writeString(layoutName(), text);
    } catch (...) {
        // a layout not kept costs the user nothing but the arrangement
    }
}

void Grid::restoreLayout() {
    // Set before any return, so a grid with nothing stored counts as restored too: the form then
    // does not restore it again, and its later save includes this grid.
    m_layoutRestored = true;
    if (layoutName().isEmpty()) return;
    try {
        reg::RegKey k;
        if (!k.openKey(gridSetupKey(), false) || !k.valueExists(layoutName())) return;
        restoreLayoutText(k.readString(layoutName()));
    } catch (...) {
        // the designed columns stay
    }
}

// Takes either a list of fields or a count. With bars "|KODS|CENA|" every column is shown or
// hidden by the list, whatever the count. With empty bars and fixedCount 4 the first three columns
// are shown and all later ones hidden, as an empty list contains no field.
void Grid::applyVisibleList(const QString& bars, int fixedCount) {
    WrapHeader::Batch once(*m_header);
    if (!bars.isEmpty()) fixedCount = 1;
    const int n = columnCount();
    for (int c = 0; c <= fixedCount - 2 && c < n; ++c)
        setColumnVisible(c, true);
    // The bars on both sides make the whole name count: "|KOD|" is not found in "|KODS|". Hiding a
    // column does not change its place, so c goes on meaning the same column throughout the loop.
    for (int c = qMax(fixedCount - 1, 0); c < n; ++c)
        setColumnVisible(c, bars.contains(QLatin1Char('|') + columnField(c) + QLatin1Char('|')));
}

} // namespace ui
