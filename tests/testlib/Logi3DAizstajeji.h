#pragma once
#include "common/data/Accessors.h"
#include "common/output/DrukasFormas.h"
#include "platform/report/Preview.h"
#include "platform/ui/Form.h"
#include <QDialog>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace testlib {

// The placement report stand-in: while it lives, the print form the registers make by name
// ("PrPZ3D") records at each run the document and kind it is handed, as "document/kind", and the
// connection it was made on; a preview is counted, not shown (then the shown preview is back).
class Atskaite3D {
public:
    Atskaite3D() {
        rep::setPreviewRunner([this](rep::PreviewDialog&) { ++prieksskati; });
        const DrukasFormasVeidotajs* bija = ProgrammasDrukasFormas().atrast(QStringLiteral("PrPZ3D"));
        if (bija) m_bija = *bija;
        ProgrammasDrukasFormas().registret(QStringLiteral("PrPZ3D"), [this](db::Connection& c) {
            return std::unique_ptr<TDrukasForma>(std::make_unique<Forma>(c, *this));
        });
    }
    ~Atskaite3D() {
        rep::setPreviewRunner({});
        DrukasFormasVeidotajs v = m_bija;
        // none before: the name makes no form again
        if (!v) v = [](db::Connection&) { return std::unique_ptr<TDrukasForma>(); };
        ProgrammasDrukasFormas().registret(QStringLiteral("PrPZ3D"), v);
    }
    Atskaite3D(const Atskaite3D&) = delete;
    Atskaite3D& operator=(const Atskaite3D&) = delete;

    QStringList dokumenti;
    const db::Connection* savienojums = nullptr;
    int prieksskati = 0;

private:
    class Forma : public TDrukasForma {
    public:
        Forma(db::Connection& c, Atskaite3D& a)
            : TDrukasForma(c, QStringLiteral("PrPZ3D"), QStringLiteral("3D")), m_a(a) {}
        void QuickRep1BeforePrint() override {
            m_a.dokumenti << QStringLiteral("%1/%2")
                                 .arg(Parametrs(QStringLiteral("IsnDok")).toLongLong())
                                 .arg(Parametrs(QStringLiteral("DokVeids")).toInt());
            m_a.savienojums = &Savienojums();
        }

    private:
        Atskaite3D& m_a;
    };
    DrukasFormasVeidotajs m_bija;
};

// The window opener for a register's 3D places: a plain department picker.
inline QWidget* atvert3DLogus(Window w, QWidget* owner) {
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
