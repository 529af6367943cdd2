#pragma once
#include <QStringList>

// What the window translation pass needs of list-like controls besides their caption.
namespace ui {

// A radio group: its items are translated as one multi-line text.
class RadioItems {
public:
    virtual ~RadioItems() = default;
    virtual QStringList radioItems() const = 0;
    virtual void setRadioItems(const QStringList& items) = 0;
};

// A data grid: each column title is translated under the grid's name and the title.
// A grid with wrapped titles takes no part, as its titles are set by its window.
class ColumnTitles {
public:
    virtual ~ColumnTitles() = default;
    virtual bool translatesColumnTitles() const { return true; }
    virtual QStringList columnTitles() const = 0;
    virtual void setColumnTitle(int column, const QString& title) = 0;
};

} // namespace ui
