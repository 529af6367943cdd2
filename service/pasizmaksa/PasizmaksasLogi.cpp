/*
 * Hooks the cost-price window and the report of unpriced lines into the window registry, the
 * print-form list and the report's opener slot. The window, opener and timer callbacks hold a copy
 * of `sesija` and call it when they run, so they work on the session of that moment, not of
 * registration. The timer job and the menu row both get their window from GetIepCenSad.
 */
#include "service/pasizmaksa/PasizmaksasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "reports/ramis/AtskHubs.h"
#include "service/pasizmaksa/IepCenSadForm.h"
#include "service/pasizmaksa/PrBeziepCenasForm.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

// The opener's form, living as long as the window that opened it, so it never outlives its
// connection: each window keeps one form for its openings.
class BeziepCenasTuretajs : public QObject {
public:
    explicit BeziepCenasTuretajs(QWidget* owner) : QObject(owner) {
        setObjectName(QStringLiteral("PrBeziepCenasTuretajs"));
    }
    std::unique_ptr<TPrBeziepCenas> forma;
    db::Connection* savienojums = nullptr;
};

} // namespace

void RegistretPasizmaksasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetIepCenSad(o, sesija()); };
    r.izvelne("Paizmaksaspieirana1", "TIepCenSad", logs);
    r.tulkojams(
        "IepCenSad", [] { return IepCenSad != nullptr; }, logs);
    ProgrammasDrukasFormas().registret(QStringLiteral("PrBeziepCenas"),
                                       [](db::Connection& c) { return std::make_unique<TPrBeziepCenas>(c); });
    PrBeziepCenasAtvertajs() = [sesija](QWidget* owner) -> TAtskaitesForma* {
        const SesijasVide s = sesija();
        if (!s.c || !owner) return nullptr;
        // Only direct children are searched, so a holder belonging to a window nested in this one
        // is not taken by mistake.
        auto* t = owner->findChild<BeziepCenasTuretajs*>(QStringLiteral("PrBeziepCenasTuretajs"),
                                                         Qt::FindDirectChildrenOnly);
        if (!t) t = new BeziepCenasTuretajs(owner);
        // The form is bound to its connection when constructed, so another connection needs a new
        // form. That destroys the earlier one: a pointer from a previous opening must not be kept.
        if (!t->forma || t->savienojums != s.c) {
            t->forma = std::make_unique<TPrBeziepCenas>(*s.c);
            t->savienojums = s.c;
        }
        UzstaditSesiju(*t->forma, s.lietotajs, s.firma);
        return t->forma.get();
    };
    // the timer's assignment of purchase prices, on the timers' clock, in the window made hidden
    r.darbsArRezultatu(QStringLiteral("TIepCenSad::AutoPieskirt"), [sesija](const DarbaVide& v) {
        return PasizmaksasAutomatiskiPieskirt(v.owner, sesija(), v.tagad);
    });
}

bool PasizmaksasAutomatiskiPieskirt(QWidget* owner, const SesijasVide& s,
                                    std::function<QDateTime()> pulkstenis) {
    TIepCenSad* w = GetIepCenSad(owner, s);
    // The clock has to be set before the run starts, and it stays on the window afterwards.
    w->Pulkstenis = std::move(pulkstenis);
    return w->AutoPieskirt();
}

ZOVADE_LOGI(service_pasizmaksa, [](LoguRegistrs& r) { RegistretPasizmaksasLogus(r, r.Sesija()); });
