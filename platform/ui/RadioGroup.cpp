/*
 * Shows a list of texts as radio buttons whose ids in the QButtonGroup equal their item indexes,
 * so a choice is read, set and reported by index. A new item count or column count recreates the
 * buttons, which loses the choice, so setItems() and setColumns() read it before rebuild() and set
 * it again afterwards.
 */
#include "platform/ui/RadioGroup.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
                       int columns)
    : QGroupBox(caption, parent), m_columns(qMax(columns, 1)), m_group(new QButtonGroup(this)),
      m_layout(new QGridLayout(this)) {
    setObjectName(name);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (clicked) clicked(id);
    });
    setItems(items);
}

void RadioGroup::setItems(const QStringList& items) {
    const int keep = itemIndex();
    m_items = items;
    rebuild();
    if (keep >= 0 && keep < m_items.size()) setItemIndex(keep);
}

void RadioGroup::setRadioItems(const QStringList& items) {
    if (items.size() != m_items.size()) {
        setItems(items);
        return;
    }
    // With an equal count the buttons stay and only their texts change, so the choice needs no
    // restoring.
    m_items = items;
    for (int i = 0; i < m_items.size(); ++i)
        m_group->button(i)->setText(m_items[i]);
}

void RadioGroup::setColumns(int columns) {
    const int keep = itemIndex();
    m_columns = qMax(columns, 1);
    rebuild();
    // With nothing chosen keep is -1, which matches no button and leaves all unchecked.
    setItemIndex(keep);
}

void RadioGroup::rebuild() {
    // buttons() returns its list by value, so removing buttons does not disturb the loop.
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    // Rounds up: 5 items in 2 columns give 3 rows, and item 3 lands in row 0, column 1.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto b = new QRadioButton(m_items[i], this);
        m_group->addButton(b, i);
        // filled column by column, as radio groups do
        m_layout->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}

int RadioGroup::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // none chosen
    m_group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, hence the switch around
    // this loop.
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

} // namespace ui
