#include "platform/ui/DatePicker.h"
#include <QDateEdit>

namespace ui {

QDateEdit* datePicker(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setMaximumDate(QDate(3000, 12, 31));
    return d;
}

} // namespace ui
