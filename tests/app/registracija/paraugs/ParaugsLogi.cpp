#include "common/data/LoguRegistrs.h"
#include "platform/ui/Form.h"

namespace {

ui::Form* Paraugs = nullptr;

ui::Form* GetParaugs(QWidget* owner) {
    if (!Paraugs) {
        Paraugs = new ui::Form(owner, QStringLiteral("Paraugs"));
        QObject::connect(Paraugs, &QObject::destroyed, [] { Paraugs = nullptr; });
    }
    return Paraugs;
}

} // namespace

// Its one window: a menu row and a name other libraries open it by.
ZOVADE_LOGI(test_paraugs_logi, [](LoguRegistrs& r) {
    r.izvelne(QStringLiteral("Paraugs1"), QStringLiteral("TParaugs"),
              [](QWidget* o) -> QWidget* { return GetParaugs(o); });
    r.logs(QStringLiteral("Paraugs"), [](QWidget* o) -> QWidget* { return GetParaugs(o); });
    // a scheduled job, made under the window the timers hand
    r.darbsArRezultatu(QStringLiteral("ParaugsDarbs"), [](const DarbaVide& v) {
        GetParaugs(v.owner)->setProperty("palaists", v.tagad().toString(Qt::ISODate));
        return false;
    });
});
