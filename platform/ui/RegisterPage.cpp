/*
 * Builds tab pages topped by a row for buttons, and fills a row from a table while handing each
 * new widget back through the caller's pointers.
 */
#include "platform/ui/RegisterPage.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

QWidget* addRegisterPage(QTabWidget* tabs, const char* name, const QString& title, QVBoxLayout*& layout,
                         QHBoxLayout*& row) {
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, title);
    layout = new QVBoxLayout(page);
    // Created without a parent; addLayout() puts it under the page's layout.
    row = new QHBoxLayout;
    layout->addLayout(row);
    return page;
}

void addButtons(QWidget* parent, QLayout* row, std::initializer_list<ButtonSpec> buttons) {
    for (const ButtonSpec& b : buttons) {
        *b.into = new QPushButton(QString::fromUtf8(b.caption), parent);
        (*b.into)->setObjectName(QLatin1String(b.name));
        row->addWidget(*b.into);
    }
}

} // namespace ui
