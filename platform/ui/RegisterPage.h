#pragma once
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace ui {

// A page of a register's tab widget with its row of tool buttons on top: `layout` is the page's own,
// `row` the button row in it.
QWidget* addRegisterPage(QTabWidget* tabs, const char* name, const QString& title, QVBoxLayout*& layout,
                         QHBoxLayout*& row);

// Buttons from a table, each stored where `into` points, named and captioned (UTF-8), added to `row`.
struct ButtonSpec {
    QPushButton** into;
    const char* name;
    const char* caption;
};
void addButtons(QWidget* parent, QLayout* row, std::initializer_list<ButtonSpec> buttons);

} // namespace ui
