#pragma once
#include "platform/ui/Translatable.h"
#include <QGroupBox>
#include <functional>

class QButtonGroup;
class QGridLayout;

namespace ui {

// A framed group of radio buttons chosen by index, laid out in columns.
class RadioGroup : public QGroupBox, public RadioItems {
public:
    RadioGroup(QWidget* parent, const QString& name, const QString& caption = {},
               const QStringList& items = {}, int columns = 1);

    // New items; the chosen index stays when it still exists.
    void setItems(const QStringList& items);
    QStringList items() const { return m_items; }
    int itemIndex() const; // -1 when none is chosen
    void setItemIndex(int index);
    void setColumns(int columns);

    // The user chose an item (not called for setItemIndex).
    std::function<void(int index)> clicked;

    QStringList radioItems() const override { return m_items; }
    void setRadioItems(const QStringList& items) override;

private:
    void rebuild();
    QStringList m_items;
    int m_columns;
    QButtonGroup* m_group;
    QGridLayout* m_layout;
};

} // namespace ui
