/*
 * Runs a picker window as a modal dialog, passing values through its properties, and exposes the
 * window registry's map.
 */
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"
#include <QVariant>

int PickKey(Window w, QWidget* owner, int preset, const QString& kind) {
    QWidget* logs = OpenWindow(w, owner);
    auto* forma = dynamic_cast<ui::Form*>(logs);
    if (!forma) return 0;
    // Set before showing, as the picker reads it on opening; it also overwrites an earlier choice.
    forma->setProperty(PickedKeyProperty, preset);
    forma->setProperty("IzveletaisVeids", kind);
    if (forma->showModal(owner) != QDialog::Accepted) return 0;
    return forma->property(PickedKeyProperty).toInt();
}

const std::map<QString, RegisteredWindow>& RegisteredWindows() {
    return ProgrammasLogi().tulkojamie();
}
