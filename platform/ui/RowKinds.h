#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

namespace ui {

// A list whose rows are of kinds its commands treat apart (an order list's supplier orders beside its
// buyers' orders) names the field of its data set that tells the kind; the window sweep then tries each
// command of its pop-up menu on a row of each kind, not only on the first row.
//     ui::setRowKindField(grdO_PASPAV, QStringLiteral("PIEGADPIRCEJS"));
inline void setRowKindField(QObject* list, const QString& field) {
    list->setProperty("zovadeRowKindField", field);
}
inline QString rowKindField(const QObject* list) {
    return list->property("zovadeRowKindField").toString();
}

} // namespace ui
