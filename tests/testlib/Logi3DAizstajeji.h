#pragma once
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"
#include <QDialog>
#include <QDynamicPropertyChangeEvent>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace testlib {

// The placement report stand-in of the window list: records each document and kind it is handed as
// "document/kind".
class Atskaite3D : public ui::Form {
public:
    explicit Atskaite3D(QWidget* owner) : ui::Form(owner, QStringLiteral("PrPZ3D")) {}
    QStringList dokumenti;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "DokVeids" &&
            property("DokVeids").isValid()) {
            dokumenti
                << QStringLiteral("%1/%2").arg(property("IsnDok").toInt()).arg(property("DokVeids").toInt());
            setProperty("DokVeids", QVariant()); // so that the same document again is seen
        }
        return ui::Form::event(e);
    }
};

// The one report stand-in of a test run, made on first use; empty of records.
inline Atskaite3D& atskaite3D() {
    static Atskaite3D* a = new Atskaite3D(nullptr);
    return *a;
}

// The window opener for a register's 3D places: the report stand-in and a plain department picker.
inline QWidget* atvert3DLogus(Window w, QWidget* owner) {
    if (w == Window("PrPZ3D")) return &atskaite3D();
    if (w == Window("NodalasSar")) return new ui::Form(owner, QStringLiteral("NodalasSar"));
    return nullptr;
}

// A run of the department list (an answer of ui::ScriptedModal): checks that it stands on `preset` and
// chooses `vieta`; 0 closes it without a choice.
inline std::function<int(QDialog&)> izveletVietu(int preset, int vieta) {
    return [preset, vieta](QDialog& d) {
        EXPECT_EQ(d.property(PickedKeyProperty).toInt(), preset);
        if (vieta == 0) return int(QDialog::Rejected);
        d.setProperty(PickedKeyProperty, vieta);
        return int(QDialog::Accepted);
    };
}

} // namespace testlib
